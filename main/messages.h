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

// A double click belongs to what its first press was on. When that press changed the scene
// and the new one is the field (a page's button that leads into it, most of all), the second
// press, coming within a double click's time of the first and where it was, would be an
// order to the soldier on a scene the player had not yet seen: a shot or a walk he never
// meant. The scene loader's caller reports each load, and such a press is not taken.
// Likewise a press the player made before he could see the field at all: one still held
// from the scene before when the field's load ends, or one made while the load ran (it waits
// in the queue and is taken before the field's first frame). The frame loop reports the
// start of each frame's work, after which the field is on and presses are orders again.
inline constexpr int DOUBLE_CLICK_MS = 500, DOUBLE_CLICK_PIXELS = 4;
void Clicks_Scene_Loaded();
void Clicks_Frame_Begun();

// Places the pointer again from where it last stood in the window, with the zoom and the
// camera of this moment: the view may have moved under a resting pointer (the camera follows
// the soldier, glides along a path, shakes, jumps at a load), and what the pointer is over,
// where a click walks and where a shot goes are the point drawn under it. Nothing happens
// before the pointer has first moved.
void Pointer_Follows_View();
