// Opening the files the game reads: its settings, its save slots and snapshots, and the scene
// files and pictures of its content. Only a regular file is opened: a FIFO in a file's place
// would hold the game before it could show anything, and a device such as /dev/zero never
// ends. A reader takes no more bytes than such a file can hold. The player's own files (the
// settings and the save slots) are not read through a symbolic link either; every file the
// game writes is created anew, never written through a name or a link that was there before
// (content/record_files.h).
#pragma once

#include <cstddef>
#include <cstdio>
#include <string>

// What became of an attempt to read a file.
enum class stored_file { ok, missing, not_regular, link, too_large, unreadable };

// Whether a symbolic link in the file's own place is followed (content, which an installer
// may lay out with links) or refused (the player's own files).
enum class links { follow, refuse };

// Opens `path` for reading when it is a regular file; nullptr otherwise, with `why` (when
// given) saying what stood in the way. Opening never waits on a FIFO.
std::FILE* Open_Regular_File(const char* path, stored_file* why = nullptr, links l = links::follow);

// Reads the whole of the regular file `path` into `text`, refusing a file longer than
// `max_bytes`. `text` holds what was read only when the result is ok.
stored_file Read_Stored_File(const std::string& path, std::size_t max_bytes, std::string& text,
                             links l = links::follow);

// Flushes, syncs to disk and closes a file made anew for writing (Record_Folder::Create). False, with `error`
// holding the system's error number, when any of it failed (a full disk); the file is closed
// either way. A file system that cannot sync is no error.
bool Finish_New_File(std::FILE* f, int& error);

// The system's words for an error number ("No space left on device").
std::string System_Error(int error);

// Words for a message that follow the file's path: "does not exist", "is not a regular
// file", ...; `max_bytes` is the limit a too-large file went past.
std::string Stored_File_Problem(stored_file why, std::size_t max_bytes = 0);

// What is wrong with a file name that a content file gives (a picture of a texture list), or
// empty: a name is relative to the content folder and stays inside it, so it neither starts
// with '/' nor has a ".." part.
std::string Content_Name_Problem(const std::string& name);
