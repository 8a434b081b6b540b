// Items lying on the ground, counted by kind: what the effect upkeep finds among the effects
// and what the mouse code finds in view. The drop rules and the HUD read them.
#pragma once

// Rifle ammunition on the ground, recounted on every pass of the effect upkeep.
inline int FX_RIFLE_COUNT = 0;
// Shotgun, machine-gun and pistol ammunition on the ground, read by the drop rules; the effect
// upkeep recounts only rifle ammunition and food, so these stay 0 unless another counter fills
// them.
inline int FX_SHOTGUN_COUNT = 0, FX_MACHINE_COUNT = 0, FX_PISTOL_COUNT = 0;

// Ammunition lying in view, by kind, counted by the mouse code (read by the HUD).
inline int INV_PISTOL_ADD = 0;
inline int INV_RIFLE_ADD = 0;
inline int INV_SHOTGUN_ADD = 0;
inline int INV_MACHINE_ADD = 0;
