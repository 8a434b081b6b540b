// The window procedure: turns window messages into the input globals.
#pragma once

#include "platform/platform.h"

long WndProc(const platform::MSG& msg);

// A key or left-button press released before the game saw it is held until it has been seen:
// the frame loop calls Keys_Seen after each keyboard step and Clicks_Seen after each main tick,
// and takes no further message while Press_Waits_To_Be_Seen.
void Keys_Seen();
void Clicks_Seen();
bool Press_Waits_To_Be_Seen();
