// The varnoth executable.
#include "main/game_folders.h"
#include "platform/platform.h"

// Enters the game folders under the program's folder, then runs WinMain; exits with 1 when that
// fails.
int WinMain();
int main() {
    if (!Enter_Game_Folders(platform::ProgramFolder())) return 1;
    return WinMain();
}
