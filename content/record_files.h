// Writing and removing the player's own files: the save slots, the settings, the list of the
// folders whose records were copied, the scene snapshots and the folders that hold them.
//
// Each operation opens the folder chain from the folder the records are kept in (the save
// folder, or the snapshots' folder) down to the file's own folder one part at a time, never
// following a symbolic link: a link, or anything that is no folder, where a folder of the
// game's should be stops the operation, is left alone and is named on standard error. At a
// temporary name (a file that is written and then renamed into place) a link, a folder or
// anything else that is not a regular file is stepped over for another temporary name
// ("<name>.1", "<name>.2", ...), so no leftover blocks a write; a regular file there is a
// leftover of a stopped game and goes. A file is removed only when it is a regular file.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

// What stands at a name in a folder, without following a link.
enum class record_entry { none, file, link, folder, other };

// The folder that holds a file of the player's, opened without following a link below the
// folder the records are kept in.
class Record_Folder {
public:
    // Opens the folder holding `file_path` (its path without the last part); with `make`, the
    // folders missing on the way are made. On failure errno-like error() says why (ELOOP for a
    // link in the chain, which standard error names).
    Record_Folder(const std::string& file_path, bool make);
    ~Record_Folder();
    Record_Folder(const Record_Folder&) = delete;
    Record_Folder& operator=(const Record_Folder&) = delete;

    explicit operator bool() const { return fd_ >= 0; }
    int error() const { return error_; }
    // The open folder's descriptor (-1 when it could not be opened); it stays the folder's own.
    int Fd() const { return fd_; }
    // The system's words for error(), naming the part of the chain that stood in the way.
    std::string Problem() const;
    // The folder's path as given ("" is the working folder), and `name`'s path in it.
    const std::string& Path() const { return path_; }
    std::string Path_Of(const std::string& name) const;

    record_entry Kind(const std::string& name) const;
    // The names in the folder.
    std::vector<std::string> Names() const;

    // Creates a new file for writing at `name`, or at the first of "<name>.1", "<name>.2", ...
    // not taken by a link, a folder or another thing that is no regular file; `made` is the
    // name used. nullptr, with errno, when none can be made.
    std::FILE* Create(const std::string& name, std::string& made);
    // Renames `from` over `to` in this folder. False with errno when it fails.
    bool Rename(const std::string& from, const std::string& to);
    // Renames `from` to `to` only when nothing stands at `to`: false with errno EEXIST otherwise.
    bool Rename_No_Replace(const std::string& from, const std::string& to);
    // Removes `name` when it is a regular file; a link or anything else there is left (a link
    // is named on standard error). True when no regular file is left at the name.
    bool Remove(const std::string& name);
    // Removes the regular files at `name` and at the names stepped over for it ("<name>.<n>").
    void Remove_Temporaries(const std::string& name);

private:
    int fd_ = -1;
    int error_ = 0;
    std::string path_;
    std::string stopped_at_; // the part of the chain that stood in the way
};

// The last part of a path ("savefile3.sav" of "data/save/savefile3.sav").
std::string Record_Name(const std::string& path);

// Removes the regular file at `path` (see Record_Folder::Remove). True only when one was there
// and is gone: a missing file, a link or a folder there is no removal.
bool Remove_Record_File(const std::string& path);
// Removes the regular files at the temporary name `path` and the names stepped over for it.
void Remove_Record_Temporaries(const std::string& path);

// Names on standard error, once a run, a link or another thing left alone where the game
// keeps a file or a folder of its own.
void Tell_Left_Alone(const std::string& path, record_entry kind);
