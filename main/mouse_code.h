// Mouse code of the main tick: what lies under the pointer, dropping the item on the
// pointer, the enemy health bar, the control scheme, the pointer animation and the camera
// look-ahead.
#pragma once

// One mouse step; f_rate is the main tick's step in milliseconds.
void Mouse_Code(int f_rate);

// Hover state, rebuilt every tick (on_selected_man, the kind of target, the aim zone and the
// hover margins are in common/input.h).
inline int stored_target = -1;    // sprite under the pointer, -1 none
inline bool on_pickup = false;    // the pointer is over a ground item or a usable object

// Food lying in view (the ammunition in view, read by the HUD, is in common/ground_items.h).
inline int INV_HEALTH_ADD = 0;
