// Effect upkeep and screen shake.
#pragma once

// Healing food on the ground, 45 per item, recounted on every pass of the effect upkeep (the
// ammunition counts are in common/ground_items.h).
inline int FX_HEALTH_COUNT = 0;

// One pass over Fx: ground-item counts, sparkles, the per-kind motion, fading and growth,
// effects that follow their sprite, delayed charges, and the removal of finished effects.
// f_rate is the milliseconds since the previous main tick.
void Run_Fx_Upkeep(int f_rate);
// Ends a timed camera shake once its time is up (the long shake, 6, is not ended here).
void Run_Shake_Upkeep();
