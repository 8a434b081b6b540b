// Where the game a player starts finds its content and keeps his records.
#pragma once

#include <string>

// Whether `folder` holds the game's content (its pictures and the boot scene).
bool Holds_Content(const std::string& folder);

// Where the installed content lies for a program in `program_folder`: <prefix>/share/varnoth
// for <prefix>/bin (as the build installs them).
std::string Installed_Content_Folder(const std::string& program_folder);

// The content folder of the program in `program_folder`: the installed content beside it
// (<prefix>/share/varnoth beside <prefix>/bin), else the working folder when it holds the
// content, else the build's content (`game` beside the program); "" when none holds it.
std::string Find_Content_Folder(const std::string& program_folder);

// Run by the program before start-up: enters the content folder and keeps the records, the
// settings and the snapshots in the player's data folder (or the folder a message box names
// when that cannot be written), where the records an earlier version kept beside the content
// are copied once. False, with nothing written, when another copy of the game runs on that
// folder (a message box says so): the program then ends.
bool Enter_Game_Folders(const std::string& program_folder);
