// The configuration file varnoth.cfg in the save folder (content/save_folder.h): volumes and
// video settings.
#pragma once

// Reads the configuration, or chooses defaults from the desktop size when there is none. The
// eleven lines are taken as a whole: a file that is not eleven numbers of their kinds (or not
// a regular file, or too long to be one) gives the defaults of a first run too, and standard
// error says why. A window position where the window cannot be seen becomes 0, 0; a colour
// depth other than 16, 24 or 32 becomes 32, a render rate outside 1 to 100 becomes 10. A symbolic
// link in the file's place is refused as a damaged file is.
void LoadCFG();
// Removes the temporary file a settings write stopped in its tracks left. Called at start-up.
void Remove_Config_Temp();
// First run: the screen size by the desktop's shape (4:3, 16:10, 5:3); any other shape keeps it.
void Size_From_Desktop(int horizontal, int vertical);
// Writes the configuration (through a temporary file, flushed to disk before it takes the
// old file's place, so a failed write or a stop loses nothing).
void SaveCFG();
// The screen shape of new_sc_width by new_sc_height: sc_ratio, screen_mode (0 1024 x 768,
// 1 1280 x 768, 2 1280 x 800; another size keeps the mode) and the zoom it starts at.
void Set_Screen_Ratio();
// The desktop's size in pixels.
void GetDesktopResolution(int& horizontal, int& vertical);

// The settings file, in the save folder; it moves with the folder (Use_Save_Folder).
inline const char* CFG_PATH = "data/save/varnoth.cfg";

// The render rate of the configuration, read and written with it (nothing else reads it).
inline int sc_render_rate = 1;
// The render rates a file may hold; another is read as a first run's 10.
constexpr int RENDER_RATE_MIN = 1, RENDER_RATE_MAX = 100;
