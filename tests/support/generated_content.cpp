/*
 * Finds the generated content tree and lays it out in the working folder. Each step after the
 * check uses an error_code instead of exceptions, and the first failure it reports becomes the
 * returned message.
 */
#include "support/generated_content.h"

#include <cstdlib>
#include <filesystem>

namespace fs = std::filesystem;

std::string Generated_Content_Dir() {
    // An empty VARNOTH_CONTENT_DIR counts as unset.
    if (const char* dir = std::getenv("VARNOTH_CONTENT_DIR"); dir && *dir) return dir;
    return std::string(VARNOTH_BINARY_DIR) + "/game";
}

std::string Use_Generated_Content() {
    const std::string content = Generated_Content_Dir();
    // The Data folder and one late scene file are taken as the sign that the build has written the
    // tree.
    if (!fs::is_directory(content + "/Data") || !fs::exists(content + "/scene/episode10/scene0.dat"))
        return "no generated content in " + content +
               " (the build writes it, and CTest's content fixture: ninja -C <build> content)";
    std::error_code ec;
    fs::create_directories("data", ec);
    fs::create_symlink(content + "/Data", "Data", ec);
    // Each later step runs only while the one before it left ec clear.
    if (!ec) fs::create_symlink(content + "/data/SFX", "data/SFX", ec);
    if (!ec) fs::copy(content + "/data/save", "data/save", fs::copy_options::recursive, ec);
    if (!ec)
        fs::copy(content + "/scene", "scene", fs::copy_options::recursive | fs::copy_options::overwrite_existing, ec);
    if (ec) return "cannot lay out the generated content from " + content + ": " + ec.message();
    return "";
}
