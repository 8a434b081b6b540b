// How far a unit's fire reaches by its class (`sector`), what it stands on (`onDeath_action`)
// and its orders (`sector_action`): shared by the unit AI's target search and the content
// checks, which judge who can fire on a soldier where he arrives.
#pragma once

#include "common/codes.h"

inline float Class_Fire_Range(int unit_class, int on_death_action, int sector_action) {
    float range = 0.52f;
    switch (unit_class) {
    case UNIT_SKELETON: range = 0.1f; break;
    case DUCK: range = 0.6f; break;
    case UNIT_SHOTGUN: range = 0.5f; break;
    case UNIT_DEAD_CHIEF: range = 0.4f; break;
    case BOMBER: range = (on_death_action == TURRET || on_death_action == TANK_TOP) ? 0.7f : 0.6f; break;
    case UNIT_MORTAR: range = 0.6f; break;
    case UNIT_MORTAR1: range = 1.2f; break;
    case CHIEF: range = 0.52f; break;
    case SAILOR: range = 0.48f; break;
    case UNIT_SHARK: range = 0.1f; break;
    case MONKEY: range = 0.15f; break;
    case DOG: range = 0.18f; break;
    default: break;
    }
    if (sector_action == AI_BUDDY) range = 0.7f;
    return range;
}
