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

// Places the pointer again from where it last stood in the window, with the zoom and the
// camera of this moment: the view may have moved under a resting pointer (the camera follows
// the soldier, glides along a path, shakes, jumps at a load), and what the pointer is over,
// where a click walks and where a shot goes are the point drawn under it. Nothing happens
// before the pointer has first moved.
void Pointer_Follows_View();
