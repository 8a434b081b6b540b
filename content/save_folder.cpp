#include "content/save_folder.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <vector>

#include "common/fresh_state.h"
#include "content/config.h"
#include "content/record_files.h"
#include "content/save_slots.h"
#include "content/stored_file.h"
#include "platform/platform.h"

namespace fs = std::filesystem;

namespace {

// Beside the content: the slots and the settings in data/save, the snapshots in the working
// folder's scene/ (an empty folder is the working folder).
std::string save_folder = "data/save";
std::string snapshot_folder;
// The settings file's path in the save folder, which CFG_PATH names once the folder moves.
std::string cfg_path;
KEEP_FRESH(save_folder, snapshot_folder, cfg_path);

// The longest folder the game's names fit after: file names are 256-byte strings, and the
// longest name the game makes in the folder is a snapshot's half-written file,
// "/scene/episode3/scene37.tmp.part.99" (the last temporary name past others in the way).
constexpr size_t MAX_FOLDER_LENGTH = 200;

// The save folder's list of the old folders whose records have been copied, one a line.
constexpr const char* COPIED_LIST = "records_copied_from";

// The lock the running game holds on its save folder, so that a second copy leaves the
// folder to it: the open lock file and the folder it lies in.
int lock_fd = -1;
std::string lock_folder;
KEEP_FRESH(lock_fd, lock_folder);
constexpr const char* LOCK_FILE = "varnoth.lock";

// The home folder: HOME, else the user's account.
std::string Home_Folder() {
    if (const char* home = std::getenv("HOME"); home && home[0] == '/') return home;
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_dir &&
        found->pw_dir[0] == '/')
        return found->pw_dir;
    return "";
}

// An absolute folder named by an environment variable, else "".
std::string Absolute_Env(const char* name) {
    const char* value = std::getenv(name);
    return value && value[0] == '/' ? value : "";
}

// The files of the save folder an earlier version kept beside the content.
std::vector<std::string> Record_Names() {
    std::vector<std::string> names{"varnoth.cfg"};
    for (int slot = 0; slot < SAVE_SLOTS; ++slot) {
        names.push_back("savefile" + std::to_string(slot) + ".sav");
        names.push_back("savefile" + std::to_string(slot) + ".sav.damaged");
    }
    return names;
}

// The longest file the first copy takes: a save file is about 3 KB, the settings less.
constexpr size_t MAX_RECORD_BYTES = 1024 * 1024;

std::vector<std::string> Copied_Folders() {
    std::vector<std::string> folders;
    std::string text;
    if (Read_Stored_File(save_folder + "/" + COPIED_LIST, MAX_RECORD_BYTES, text, links::refuse) != stored_file::ok)
        return folders;
    for (size_t at = 0; at < text.size();) {
        size_t end = text.find('\n', at);
        if (end == std::string::npos) end = text.size();
        if (end > at) folders.push_back(text.substr(at, end - at));
        at = end + 1;
    }
    return folders;
}

// Writes `text` as `name` in the folder: to a temporary file made anew, on disk before it is
// renamed into place, so that a write cut short never stands as the file. With `replace`,
// what stands at the name (an older file, a link, never what a link points at) is replaced;
// without it a name that is taken is left as it is and the write fails. False with `why`.
bool Write_Record(Record_Folder& into, const std::string& name, const std::string& text, bool replace,
                  std::string& why) {
    std::string made;
    std::FILE* out = into.Create(name + ".tmp", made);
    if (!out) {
        why = into ? System_Error(errno) : into.Problem();
        return false;
    }
    int error = 0;
    errno = 0;
    if (std::fwrite(text.data(), 1, text.size(), out) != text.size()) error = errno ? errno : EIO;
    int closing = 0;
    if (!Finish_New_File(out, closing) && !error) error = closing;
    if (!error && !(replace ? into.Rename(made, name) : into.Rename_No_Replace(made, name))) error = errno;
    if (error) {
        why = System_Error(error);
        into.Remove(made);
        return false;
    }
    return true;
}

// Copies the regular file `from` as `name` in the folder, never replacing a file there (a link
// the game's own name holds is no record of the player's: it is replaced).
bool Copy_Record(Record_Folder& into, const fs::path& from, const std::string& name, std::string& why) {
    std::string text;
    const stored_file read = Read_Stored_File(from.string(), MAX_RECORD_BYTES, text, links::refuse);
    if (read != stored_file::ok) {
        why = "the old file " + Stored_File_Problem(read, MAX_RECORD_BYTES);
        return false;
    }
    return Write_Record(into, name, text, into.Kind(name) == record_entry::link, why);
}

// Why `folder` cannot keep the records, or "" when it can: it is made (private, when the game
// makes it) with the folders above it, unless `existing` is given, a folder above it that must
// be there already (a home folder is never made).
std::string Folder_Problem(const std::string& folder, const std::string& existing) {
    if (folder.empty()) return "no folder is named";
    if (folder.size() > MAX_FOLDER_LENGTH)
        return "its path is longer than " + std::to_string(MAX_FOLDER_LENGTH) + " characters";
    std::error_code ec;
    if (!existing.empty() && !fs::is_directory(existing, ec)) return "the home folder " + existing + " does not exist";
    const fs::path parent = fs::path(folder).parent_path();
    if (!parent.empty()) fs::create_directories(parent, ec);
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST)
        return "it could not be made (" + System_Error(errno) + ")";
    if (!fs::is_directory(folder, ec)) return "it is not a folder";
    if (::access(folder.c_str(), W_OK | X_OK) != 0) return "it cannot be written (" + System_Error(errno) + ")";
    return "";
}

// A folder of the shared temporary folder is the player's only when it is his own folder, not
// a link, and closed to others: anyone may have made one of that name first.
std::string Private_Folder_Problem(const std::string& folder) {
    struct stat st {};
    if (::lstat(folder.c_str(), &st) != 0) return "it could not be made (" + System_Error(errno) + ")";
    if (!S_ISDIR(st.st_mode)) return "it is not a folder";
    if (st.st_uid != ::geteuid()) return "it belongs to another user";
    if ((st.st_mode & 077) != 0) return "others may write in it";
    return "";
}

} // namespace

const std::string& Save_Folder() { return save_folder; }

void Snapshot_Path(char (&out)[256], int e, int s) {
    if (snapshot_folder.empty())
        std::snprintf(out, sizeof out, "scene/episode%i/scene%i.tmp", e, s);
    else
        std::snprintf(out, sizeof out, "%s/scene/episode%i/scene%i.tmp", snapshot_folder.c_str(), e, s);
}

size_t Record_Root_Length(const std::string& folder) {
    size_t longest = std::string::npos;
    for (const std::string& root : {save_folder, snapshot_folder}) {
        if (root.empty() || folder.compare(0, root.size(), root) != 0) continue;
        if (folder.size() != root.size() && folder[root.size()] != '/' && root.back() != '/') continue;
        if (longest == std::string::npos || root.size() > longest) longest = root.size();
    }
    if (longest != std::string::npos) return longest;
    // The snapshots' folders under the working folder, where the tests and the tools keep them.
    if (snapshot_folder.empty() && (folder == "scene" || folder.compare(0, 6, "scene/") == 0)) return 0;
    return folder.size();
}

std::string Player_Data_Folder() {
    // A relative XDG_DATA_HOME is not valid and is passed over, as an empty one is.
    if (const std::string data = Absolute_Env("XDG_DATA_HOME"); !data.empty())
        return (fs::path(data) / "varnoth").lexically_normal().string();
    const std::string home = Home_Folder();
    if (home.empty()) return "";
    return (fs::path(home) / ".local/share/varnoth").lexically_normal().string();
}

namespace {

// Moves the records to `path` (no slash at its end), which can keep them.
void Move_Save_Folder(const std::string& path) {
    if (path != lock_folder) Unlock_Save_Folder();
    save_folder = path;
    snapshot_folder = path;
    cfg_path = path + "/varnoth.cfg";
    CFG_PATH = cfg_path.c_str();
}

std::string Trimmed(const std::string& folder) {
    std::string path = folder;
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    return path;
}

} // namespace

bool Use_Save_Folder(const std::string& folder, std::string* why) {
    const std::string path = Trimmed(folder);
    const std::string problem = Folder_Problem(path, "");
    if (!problem.empty()) {
        std::fprintf(stderr, "The folder for the game's records, %s, cannot be used: %s.\n", folder.c_str(),
                     problem.c_str());
        if (why) *why = problem;
        return false;
    }
    Move_Save_Folder(path);
    return true;
}

bool Use_Player_Data_Folder() {
    // The data folder: under XDG_DATA_HOME, which is made when missing, else under the home
    // folder, which must be there.
    const bool from_home = Absolute_Env("XDG_DATA_HOME").empty();
    const std::string home = Home_Folder();
    const std::string data = Trimmed(Player_Data_Folder());
    std::string why = data.empty() ? "no home folder is known" : Folder_Problem(data, from_home ? home : "");
    if (why.empty()) {
        Move_Save_Folder(data);
        return true;
    }
    // The message box below tells it (on standard error too).
    const std::string named = data.empty() ? std::string("The folder for your records") : data;

    // A folder the game can write instead: the player's cache, else his folder in the
    // temporary folder (which the system may empty).
    std::vector<std::string> instead;
    if (const std::string cache = Absolute_Env("XDG_CACHE_HOME"); !cache.empty())
        instead.push_back((fs::path(cache) / "varnoth").lexically_normal().string());
    else if (!home.empty())
        instead.push_back((fs::path(home) / ".cache/varnoth").lexically_normal().string());
    std::string temporary = Absolute_Env("TMPDIR");
    if (temporary.empty()) temporary = "/tmp";
    const std::string private_temporary =
        (fs::path(temporary) / ("varnoth-" + std::to_string(::geteuid()))).lexically_normal().string();
    instead.push_back(private_temporary);

    for (const std::string& candidate : instead) {
        const std::string folder = Trimmed(candidate);
        std::string problem = Folder_Problem(folder, candidate == private_temporary ? "" : home);
        if (problem.empty() && candidate == private_temporary) problem = Private_Folder_Problem(folder);
        if (!problem.empty()) {
            std::fprintf(stderr, "%s cannot keep the game's records either: %s.\n", folder.c_str(), problem.c_str());
            continue;
        }
        Move_Save_Folder(folder);
        const std::string text =
            named + " cannot keep your records and settings: " + why + ".\n\nThey are kept in " + folder + " instead.";
        platform::MessageBox(text.c_str(), "Varnoth", platform::MB_OK | platform::MB_ICONEXCLAMATION);
        return true;
    }
    std::error_code ec;
    const std::string here = (fs::current_path(ec) / save_folder).lexically_normal().string();
    const std::string text = named + " cannot keep your records and settings: " + why +
                             ".\n\nNo other folder could be written; they are kept beside the game, in " + here +
                             ", if it can be written.";
    platform::MessageBox(text.c_str(), "Varnoth", platform::MB_OK | platform::MB_ICONEXCLAMATION);
    return false;
}

bool Lock_Save_Folder() {
    if (lock_fd >= 0 && lock_folder == save_folder) return true;
    Unlock_Save_Folder();
    Record_Folder folder(save_folder + "/" + LOCK_FILE, true);
    if (!folder) {
        std::fprintf(stderr, "The game's lock in %s could not be taken (%s); another copy is not kept out.\n",
                     save_folder.c_str(), folder.Problem().c_str());
        return true;
    }
    const int fd =
        ::openat(folder.Fd(), LOCK_FILE, O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0600);
    struct stat st {};
    if (fd < 0 || ::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        const record_entry kind = folder.Kind(LOCK_FILE);
        if (kind == record_entry::link || kind == record_entry::folder || kind == record_entry::other)
            Tell_Left_Alone(folder.Path_Of(LOCK_FILE), kind);
        else
            std::fprintf(stderr, "The game's lock in %s could not be taken (%s); another copy is not kept out.\n",
                         save_folder.c_str(), System_Error(errno).c_str());
        if (fd >= 0) ::close(fd);
        return true;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        ::close(fd);
        if (error != EWOULDBLOCK) {
            std::fprintf(stderr, "The game's lock in %s could not be taken (%s); another copy is not kept out.\n",
                         save_folder.c_str(), System_Error(error).c_str());
            return true;
        }
        const std::string text = "Varnoth is already running: another copy of the game keeps its records in " +
                                 save_folder + ".\n\nOnly one copy can run at a time.";
        platform::MessageBox(text.c_str(), "Varnoth", platform::MB_OK | platform::MB_ICONEXCLAMATION);
        return false;
    }
    lock_fd = fd;
    lock_folder = save_folder;
    return true;
}

void Unlock_Save_Folder() {
    if (lock_fd >= 0) ::close(lock_fd); // closing the file lets the lock go
    lock_fd = -1;
    lock_folder.clear();
}

namespace {
const fresh_state::Released_By fresh_registrar_save_lock(Unlock_Save_Folder);
} // namespace

void Copy_Old_Records(const std::string& old_folder) {
    std::error_code ec;
    const fs::path old = fs::canonical(old_folder, ec);
    if (ec || !fs::is_directory(old, ec)) return;
    const fs::path now = fs::canonical(save_folder, ec);
    if (ec || now == old) return;
    for (const std::string& taken : Copied_Folders())
        if (taken == old.string()) return;
    Record_Folder into(save_folder + "/" + COPIED_LIST, false);
    if (!into) {
        std::fprintf(stderr, "The records of %s could not be copied to %s: %s.\n", old.c_str(), now.c_str(),
                     into.Problem().c_str());
        return;
    }
    // What a copy stopped in its tracks left half-written.
    into.Remove_Temporaries(std::string(COPIED_LIST) + ".tmp");
    for (const std::string& name : Record_Names()) into.Remove_Temporaries(name + ".tmp");

    std::string copied, kept, failed;
    auto add = [](std::string& list, const std::string& name) { list += (list.empty() ? "" : ", ") + name; };
    for (const std::string& name : Record_Names()) {
        // Only a regular file is a record; a link or anything else in its place is left.
        const fs::path from = old / name;
        if (!fs::is_regular_file(fs::symlink_status(from, ec))) continue;
        const record_entry there = into.Kind(name);
        if (there == record_entry::file) {
            add(kept, name);
            continue;
        }
        std::string why;
        if (there == record_entry::folder || there == record_entry::other) {
            Tell_Left_Alone(into.Path_Of(name), there);
            add(failed, name + " (" + into.Path_Of(name) + " is in the way)");
        } else if (Copy_Record(into, from, name, why)) {
            add(copied, name);
        } else {
            add(failed, name + " (" + why + ")");
        }
    }
    if (copied.empty() && kept.empty() && failed.empty()) return;
    if (!copied.empty())
        std::fprintf(stderr, "Your records were copied from %s to %s: %s. The old files are left as they were.\n",
                     old.c_str(), now.c_str(), copied.c_str());
    if (!kept.empty())
        std::fprintf(stderr, "%s already holds %s; the old files of those names are left in %s, not copied.\n",
                     now.c_str(), kept.c_str(), old.c_str());
    if (!failed.empty()) {
        // Tried again at the next start.
        std::fprintf(stderr, "These records could not be copied from %s to %s: %s.\n", old.c_str(), now.c_str(),
                     failed.c_str());
        return;
    }
    std::string list;
    for (const std::string& taken : Copied_Folders()) list += taken + "\n";
    list += old.string() + "\n";
    std::string why;
    if (!Write_Record(into, COPIED_LIST, list, true, why))
        std::fprintf(stderr, "The list of the folders whose records were copied, %s, could not be written: %s.\n",
                     into.Path_Of(COPIED_LIST).c_str(), why.c_str());
}
