// Opening the files the game reads: its settings, its save slots and snapshots, and the scene
// files and pictures of its content. Only a regular file is opened: a FIFO in a file's place
// would hold the game before it could show anything, and a device such as /dev/zero never
// ends. A reader takes no more bytes than such a file can hold.
#pragma once

#include <cstddef>
#include <cstdio>
#include <string>

// What became of an attempt to read a file.
enum class stored_file { ok, missing, not_regular, too_large, unreadable };

// Opens `path` for reading when it is a regular file; nullptr otherwise, with `why` (when
// given) saying what stood in the way. Opening never waits on a FIFO.
std::FILE* Open_Regular_File(const char* path, stored_file* why = nullptr);

// Reads the whole of the regular file `path` into `text`, refusing a file longer than
// `max_bytes`. `text` holds what was read only when the result is ok.
stored_file Read_Stored_File(const std::string& path, std::size_t max_bytes, std::string& text);

// Words for a message that follow the file's path: "does not exist", "is not a regular
// file", ...; `max_bytes` is the limit a too-large file went past.
std::string Stored_File_Problem(stored_file why, std::size_t max_bytes = 0);
