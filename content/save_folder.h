// Where the game keeps what it writes: the save slots (savefile<N>.sav), the settings
// (varnoth.cfg) and the snapshots of the scenes visited in this run
// (scene/episode<E>/scene<S>.tmp).
//
// Until the game is told otherwise they lie beside the content, in the working folder:
// data/save/ and scene/. The game a player starts keeps them in his data folder
// (Player_Data_Folder, or a folder that can be written when that cannot); the tests and the
// tools keep the working folder, a scratch folder of their own, so they never touch the
// player's records. Everything written or removed there goes through content/record_files.h.
#pragma once

#include <cstddef>
#include <string>

// The folder of the save slots and the settings.
const std::string& Save_Folder();
// The snapshot of episode e, scene s: scene/episode<e>/scene<s>.tmp under the snapshots' folder.
void Snapshot_Path(char (&out)[256], int e, int s);

// The player's data folder: $XDG_DATA_HOME/varnoth, else ~/.local/share/varnoth (the home
// folder from HOME, else from the user's account); "" when no home is known.
std::string Player_Data_Folder();

// How much of `folder` (a folder path the game writes or removes in) is the folder its
// records are kept in, reached as the system finds it; below that, no part of the path is
// followed when it is a link (content/record_files.h). The whole path for a folder that is
// neither the save folder nor the snapshots' folder nor below them.
size_t Record_Root_Length(const std::string& folder);

// From now on the slots, the settings and the snapshots go in `folder` (made, with the folders
// above it, when missing). False, with nothing changed and standard error (and `why`, when
// given) saying why, when the folder cannot be made or written or its path is too long for
// the game's file names.
bool Use_Save_Folder(const std::string& folder, std::string* why = nullptr);

// Run by the program at start: keeps the records in the player's data folder
// (Player_Data_Folder; the folders above it are made, but never the home folder itself). When
// it cannot be made or written, a message box names it, the system's reason and the folder
// the records are kept in instead: the player's cache folder ($XDG_CACHE_HOME/varnoth, else
// ~/.cache/varnoth), else his own private folder in the temporary folder
// ($TMPDIR or /tmp, varnoth-<uid>). False, the records left beside the content, when none of
// them can be used.
bool Use_Player_Data_Folder();

// One game at a time per save folder: takes the lock of the save folder (an flock on
// varnoth.lock in it) for this run. False when another copy of the game holds it, which a
// message box tells ("Varnoth is already running ..."); then nothing may be written. A
// folder where the lock cannot be made at all (a read-only one) keeps no copy out. Taking it
// again in the same run is no error.
bool Lock_Save_Folder();
// Lets the lock go (at shutdown; it goes with the process too).
void Unlock_Save_Folder();

// Copies what an earlier version of the game kept in `old_folder` (data/save beside the
// content) into the save folder: the settings, the slots and the damaged slots kept aside.
// Each old folder is taken once (the save folder keeps a list of those taken, so a slot the
// player deletes later does not come back); a file the save folder already holds is not
// replaced. The old files are left where they are. Standard error names what was copied.
// Each file is written as a save is (a temporary file made anew, renamed into place), and a
// folder whose copy failed in part is tried again at the next start.
void Copy_Old_Records(const std::string& old_folder);
