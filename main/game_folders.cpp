/*
 * Locates the folder holding the game's content and makes it the working folder before start-up.
 * Find_Content_Folder tries three places in a fixed order (the installed folder worked out from
 * the program's folder, then the working folder, then a "game" folder beside the program), and
 * Holds_Content tests each one. Enter_Game_Folders then takes the save-folder lock and copies the
 * earlier records only when Use_Player_Data_Folder returned true.
 */
#include "main/game_folders.h"

#include <cstdio>
#include <filesystem>

#include "content/save_folder.h"

namespace fs = std::filesystem;

bool Holds_Content(const std::string& folder) {
    // The error code keeps filesystem calls from throwing, so an unreadable path simply tests
    // false.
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
    // If the current path cannot be read, the working folder is skipped.
    if (!ec && Holds_Content(working.string())) return working.string();
    if (!program_folder.empty()) {
        const fs::path built = fs::path(program_folder) / "game";
        if (Holds_Content(built.string())) return built.string();
    }
    return "";
}

bool Enter_Game_Folders(const std::string& program_folder) {
    const std::string content = Find_Content_Folder(program_folder);
    std::error_code ec;
    if (!content.empty()) fs::current_path(content, ec);
    // A missing content folder or a failed change of folder only prints a warning, and start-up
    // carries on in the present folder.
    if (content.empty() || ec)
        std::fprintf(stderr, "The game's content was not found beside the program (%s) nor in the working folder.\n",
                     program_folder.c_str());
    const bool players_folder = Use_Player_Data_Folder();
    // A second copy leaves the folder to the first before it writes anything.
    if (!Lock_Save_Folder()) return false;
    // Before this version the records lay beside the content.
    if (players_folder) Copy_Old_Records("data/save");
    return true;
}
