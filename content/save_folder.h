// Where the game keeps what it writes: the save slots (savefile<N>.sav), the settings
// (varnoth.cfg) and the snapshots of the scenes visited in this run
// (scene/episode<E>/scene<S>.tmp).
//
// Until the game is told otherwise they lie beside the content, in the working folder:
// data/save/ and scene/. The game a player starts keeps them in his data folder
// (Player_Data_Folder); the tests and the tools keep the working folder, a scratch folder of
// their own, so they never touch the player's records.
#pragma once

#include <string>

// The folder of the save slots and the settings.
const std::string& Save_Folder();
// The snapshot of episode e, scene s: scene/episode<e>/scene<s>.tmp under the snapshots' folder.
void Snapshot_Path(char (&out)[256], int e, int s);

// The player's data folder: $XDG_DATA_HOME/varnoth, else ~/.local/share/varnoth (the home
// folder from HOME, else from the user's account); "" when no home is known.
std::string Player_Data_Folder();

// From now on the slots, the settings and the snapshots go in `folder` (made, with the folders
// above it, when missing). False, with nothing changed and standard error saying why, when
// the folder cannot be made or its path is too long for the game's file names.
bool Use_Save_Folder(const std::string& folder);

// Copies what an earlier version of the game kept in `old_folder` (data/save beside the
// content) into the save folder: the settings, the slots and the damaged slots kept aside.
// Each old folder is taken once (the save folder keeps a list of those taken, so a slot the
// player deletes later does not come back); a file the save folder already holds is not
// replaced. The old files are left where they are. Standard error names what was copied.
void Copy_Old_Records(const std::string& old_folder);
