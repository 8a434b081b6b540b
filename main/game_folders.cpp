#include "main/game_folders.h"

#include <cstdio>
#include <filesystem>

#include "content/save_folder.h"

namespace fs = std::filesystem;

bool Holds_Content(const std::string& folder) {
    std::error_code ec;
    return fs::is_directory(fs::path(folder) / "Data", ec) &&
           fs::is_regular_file(fs::path(folder) / "scene/episode10/scene0.dat", ec);
}

std::string Installed_Content_Folder(const std::string& program_folder) {
    return (fs::path(program_folder) / VARNOTH_CONTENT_FROM_PROGRAM).lexically_normal().string();
}

std::string Find_Content_Folder(const std::string& program_folder) {
    if (!program_folder.empty()) {
        const std::string installed = Installed_Content_Folder(program_folder);
        if (Holds_Content(installed)) return installed;
    }
    std::error_code ec;
    const fs::path working = fs::current_path(ec);
    if (!ec && Holds_Content(working.string())) return working.string();
    if (!program_folder.empty()) {
        const fs::path built = fs::path(program_folder) / "game";
        if (Holds_Content(built.string())) return built.string();
    }
    return "";
}

void Enter_Game_Folders(const std::string& program_folder) {
    const std::string content = Find_Content_Folder(program_folder);
    std::error_code ec;
    if (!content.empty()) fs::current_path(content, ec);
    if (content.empty() || ec)
        std::fprintf(stderr, "The game's content was not found beside the program (%s) nor in the working folder.\n",
                     program_folder.c_str());
    const std::string data = Player_Data_Folder();
    if (data.empty() || !Use_Save_Folder(data)) {
        const fs::path here = fs::current_path(ec) / Save_Folder();
        std::fprintf(stderr, "Your records and settings are kept in %s.\n", here.c_str());
        return;
    }
    // Before this version the records lay beside the content.
    Copy_Old_Records("data/save");
}
