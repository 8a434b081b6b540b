// The settings file, read where the game reads it (data/save/varnoth.cfg of the working
// folder, here a folder of this process). Whatever the reader takes must save and read back
// to the same file: the settings a player keeps do not drift from one start to the next.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "content/config.h"
#include "fuzz_support.h"
#include "platform/platform.h"

namespace {

std::string Read_All(const char* path) {
    std::string text;
    if (std::FILE* f = std::fopen(path, "rb")) {
        char buf[4096];
        size_t n;
        while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) text.append(buf, n);
        std::fclose(f);
    }
    return text;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool ready = false;
    if (!ready) {
        const std::string folder = Fuzz_Folder() + "/varnoth_fuzz_settings_" + std::to_string(getpid());
        std::filesystem::create_directories(folder + "/" + std::filesystem::path(CFG_PATH).parent_path().string());
        if (chdir(folder.c_str()) != 0) std::abort();
        Fuzz_Remove_At_Exit(folder);
        platform::SetRecordMessageBoxes(true);
        platform::SetDesktopResolution(1920, 1200);
        ready = true;
    }
    if (std::FILE* f = std::fopen(CFG_PATH, "wb")) {
        if (size) std::fwrite(data, 1, size, f);
        std::fclose(f);
    }
    LoadCFG();
    SaveCFG();
    const std::string first = Read_All(CFG_PATH);
    LoadCFG();
    SaveCFG();
    if (Read_All(CFG_PATH) != first) std::abort();
    platform::ClearRecordedMessageBoxes();
    return 0;
}
