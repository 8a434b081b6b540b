/*
 * Gives the fuzzers one file path per process, under memory when it can be written and /tmp
 * otherwise, and removes what they register when the process exits. Fuzz_File turns message boxes
 * into records on its first call, drops the records left by the last input, and writes each input
 * over the same file for its ending.
 */
#include "fuzz_support.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <unistd.h>
#include <vector>

#include "platform/platform.h"

namespace {
// A function-local static exists from its first call, so it is ready even when called from another
// file's static initializer.
std::vector<std::string>& Leftovers() {
    static std::vector<std::string> paths;
    return paths;
}
} // namespace

void Fuzz_Remove_At_Exit(const std::string& path) {
    // The handler goes in only with the first path; it reads the list as it stands at exit, so
    // paths added later are removed too.
    if (Leftovers().empty())
        std::atexit([] {
            std::error_code ec;
            // The error_code overload keeps a failed removal from throwing while the process
            // exits.
            for (const std::string& p : Leftovers()) std::filesystem::remove_all(p, ec);
        });
    Leftovers().push_back(path);
}

std::string Fuzz_Folder() { return access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp"; }

std::string Fuzz_File(const uint8_t* data, size_t size, const char* ending) {
    static const bool quiet = [] {
        platform::SetRecordMessageBoxes(true);
        return true;
    }();
    (void)quiet;
    platform::ClearRecordedMessageBoxes(); // the last input's

    // The process id keeps parallel fuzzing jobs apart, each with its own files.
    static const std::string base = Fuzz_Folder() + "/varnoth_fuzz_" + std::to_string(getpid());
    const std::string path = base + ending;
    static std::vector<std::string> made;
    // Each ending is registered for removal once, however many inputs are written to it.
    if (std::find(made.begin(), made.end(), path) == made.end()) {
        made.push_back(path);
        Fuzz_Remove_At_Exit(path);
    }
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (f) {
        // An empty input still truncates the file, so the reader sees an empty slot.
        if (size) std::fwrite(data, 1, size, f);
        std::fclose(f);
    }
    return base;
}
