// Keyboard handler: text entry, movement flags, weapon keys, the perk and pause pages, the
// full-screen toggle and the timing line.
#pragma once

#include "common/records.h"

// Turns the held keys into game actions once per frame. display is the sprite array and
// f_rate the milliseconds since the previous call (neither is read). Returns 0 when the
// window could not be re-created after F1 (the remaining keys wait for the next call),
// else 1.
int Key_Handler(bool* keys, object* display, int f_rate);

// The text field: at most input_cap characters are typed into lvl_text (12 at start; the
// player-name page sets 7). The buffer bounds it as well.
inline int input_cap = 12;
inline bool shift_key = false;   // Shift held during this call
inline bool capital_key = false; // Caps Lock on during this call
