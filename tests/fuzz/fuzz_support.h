// Shared by the reader fuzzers: each input is written to a file of this process and read
// back through the reader under test; message boxes are kept, not shown, and forgotten at
// the next input. (Run with -close_fd_mask=2: the lines the readers write on standard error
// for each input they refuse would drown the fuzzer's own, whose reports still show.)
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// The folder the fuzzers write their files in: memory (/dev/shm) where there is one, so that
// the saves' syncs to disk cost nothing; /tmp otherwise.
std::string Fuzz_Folder();

// Writes the input to <base><ending> and returns <base> (a path of this process).
std::string Fuzz_File(const uint8_t* data, size_t size, const char* ending);

// Removes `path` (a file or a folder of this process) when the fuzzer ends its run.
void Fuzz_Remove_At_Exit(const std::string& path);
