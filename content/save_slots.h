// Save slots: the player's progress in savefile<N>.sav in the save folder (content/save_folder.h).
//
// A slot is a text file of 931 lines, one value per line, in 16 blocks each closed by a
// check line computed from the block's values, plus one master check line over the block
// checks. The layout and the check formulas are fixed: files written by earlier runs must
// stay readable.
//
// Reading is all or nothing: the whole file is parsed and checked before any value reaches
// the game state. A file that is not a regular file (a symbolic link included), is
// truncated, too long, holds a line that is not a number, a value outside the range the game
// can use for its field, a name longer than its field or with a byte the name field does not
// type, or a check line that does not match is refused with a message box and changes
// nothing. Writing never refuses what the game holds: every state play produces lies in the
// reader's ranges, and a value beyond them (none that play reaches) is saved at the nearer
// end of its range, so the file always reads back. It goes to a temporary file beside the
// slot, created anew (never written through a link or an old file), that is renamed over the
// old one once it is complete, so a failed write leaves the previous save as it was and its
// message gives the system's reason. An old file the reader refuses is first moved aside to
// "<slot>.sav.damaged.<n>", a name of its own (the last few kept, the oldest dropped), which
// standard error tells, so that a new game started in a damaged slot loses nothing.
#pragma once

#include "common/records.h"

constexpr int SAVE_SLOTS = 12;        // slot numbers 0 to 11
constexpr int SAVE_FILE_LINES = 931;  // lines of a save file
constexpr int PLAYER_NAME_SIZE = 12;  // bytes of player_name, the terminating zero included
// The largest counter of play a slot takes (kills, hours played, experience, ...): nine digits.
constexpr int SAVED_COUNT_MAX = 999999999;

// File-select entry filled by a peek: the entry's sprite and its slot number.
inline int file_check_id = 0;
inline int hud_name_id = 0;
// The names shown on the file-select entries, one per slot.
inline char file_names[SAVE_SLOTS][12];

// "<save folder>/savefile<slot>", the path of a slot without its ending.
sString Save_Slot_Path(int slot);

// Removes the temporary files a save stopped in its tracks (a killed game) left beside the
// slots, "savefile<N>.sav.tmp". Called at start-up.
void Remove_Save_Temps();

// Writes sfilename + ".sav" from the current game state, replacing any old file. False (with
// a message box giving the system's reason) when the file cannot be written; the old file is
// then left untouched.
bool SaveLevel(sString sfilename);

// True when sfilename + ".sav" is there to be read (anything but a missing file: a file that
// is there but cannot be read is refused, with its message, by LoadLevel).
bool Save_File_Exists(sString sfilename);

// Reads sfilename + ".sav" into the game state. startup true is the peek of the file-select
// screen (fills the entry file_check_id / hud_name_id with the slot's rank and name); false
// is the full load that starts the saved game. True only when the file opened and every
// value and check line was sound; otherwise nothing is changed. A missing file is silent in
// a peek (an empty slot) and reported with a message box in a full load.
bool LoadLevel(sString sfilename, bool startup);

// Leaves a running level for the pause page (episode 1 scene 53), saving the open slot
// first in a walk scene outside episode 0. The argument is not read.
void Quit_Code(bool quit_active);

// The pause page's way back: the scene it was opened from, the player where he stood.
void Pause_Return();

// True on the pause page.
bool On_Pause_Page();
