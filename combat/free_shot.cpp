/*
 * Resolves one shot or knife strike by a shooter sprite toward a target point.
 * TestSpriteToShootPly charges the player's ammo, turns the player, sets the shooter's firing or
 * knife state and sound, then scans the visible sprites for anything close enough to the strike
 * point to take a hit through Man_Shot. A shotgun spread instead hands the whole hit to
 * Shell_Landed. Afterwards a round's landing effect (Round_Lands) and its effect on the tile under
 * the point (Tile_Hit) follow. Both run even when the shot itself was refused.
 */
#include "combat/free_shot.h"

#include <cmath>
#include <string>

#include "combat/combat.h"
#include "combat/cooldowns.h"
#include "combat/damage.h"
#include "combat/firing.h"
#include "combat/ordnance.h"
#include "common/call_trace.h"
#include "common/codes.h"
#include "common/game_state.h"
#include "common/input.h"
#include "common/scene_state.h"
#include "common/sound_requests.h"
#include "common/story_state.h"
#include "common/world_state.h"
#include "hud/hud.h"
#include "platform/timer.h"
#include "render/draw.h"
#include "world/effects.h"
#include "world/particles.h"
#include "world/turning.h"

namespace {

// Effect kinds stored in an effect's state, so later code can tell a flash, smoke, fire or gas
// effect apart.
constexpr int FX_KIND_FLASH = 24, FX_KIND_SMOKE = 35, FX_KIND_FIRE = 36, FX_KIND_GAS = 37;

// Works out to 0.09 world units: the knife's strike point sits this far from the shooter along the
// aim.
constexpr float KNIFE_REACH = 1.2f * 0.075f;
// Per-axis half-width of the square around the knife's strike point; it is wider than the reach
// itself.
constexpr float KNIFE_WINDOW = 0.1f;
// A round fired at a point strikes a sprite whose centre lies this close to it, as an aimed
// shot does: with the pointer on an enemy the point is his centre, so the click hits him.
// (With no window at all a round could strike nobody, and with Mouse and Keyboard nothing but
// the knife could ever hit.)
constexpr float ROUND_WINDOW = 0.05f;

constexpr int TILE_EXPLOSIVE = 14, TILE_EXPLOSIVE_SPENT = 15;
constexpr int TILE_WATER_FIRST = 480, TILE_WATER_LAST = 483;
constexpr int TILE_GLASS = 502, TILE_BOTTLE = 504;
constexpr int LEVEL_BOTTLES = 9;
constexpr int DROP_MARKED_BOTTLE = 13;
constexpr int FLAG_BOTTLE_DROP_TAKEN = 7;

// Raises the sound flag matching the class of the equipped weapon; other weapons raise none.
void Weapon_Sound() {
    const int code = Equipped_Code();
    if (Is_Rifle(code)) {
        sniperply_sfx = true;
    } else if (Is_Shotgun(code)) {
        // The double-barrel sound is used only when the current weapon slot's value is 0 and the
        // double barrel is owned.
        if (player_inv_value[current_weapon] == 0 && has_double_barrel)
            shotgun1_sfx = true;
        else
            shotgun_sfx = true;
    } else if (Is_Machine_Gun(code)) {
        mount_sfx = true;
    } else if (code == 29 || code == 30 || Is_Pistol(code)) {
        death_sfx = true;
    }
}

// Where a round of the player lands: a splash on water, fire or gas from upgraded rounds,
// else a ricochet with smoke.
void Round_Lands(float mx, float my) {
    // Cell_Of returns -1 off the map, where nothing lands.
    const int cell = Cell_Of(mx, my);
    if (cell == -1) return;
    const object& p = sprite[p1_id];
    const int tile = tiles[cell];
    // Tiles 480 to 483 are water; a splash there overrides fire and gas rounds.
    if (tile >= TILE_WATER_FIRST && tile <= TILE_WATER_LAST) {
        New_FX({.x = mx - 0.07f, .y = my - 0.06f, .w = p.w, .z = p.z, .anim = 39, .anim_state = ANIM_ONCE,
                .box_width = 0.15f, .box_height = 0.2f, .width = 0.15f, .height = 0.2f, .priority = 2, .type = GFX,
                .tex_id = TEX_EFFECTS});
        water_sfx = true;
    } else if (has_pistol_equipped && st_fire_rounds >= 1 && st_fire_rounds <= 3) {
        struct flame {
            float dx, dy, w, h;
        };
        constexpr flame flames[3] = {{0.06f, 0.07f, 0.12f, 0.14f}, {0.08f, 0.09f, 0.16f, 0.18f},
                                     {0.1f, 0.11f, 0.2f, 0.22f}};
        // The upgrade level 1 to 3 picks the flame size. For level 2 the flame is 0.16 by 0.18 and
        // is offset by 0.08 and 0.09, which centres it on the point.
        const flame& f = flames[st_fire_rounds - 1];
        New_FX({.x = mx - f.dx, .y = my - f.dy, .w = mx - f.dx, .z = my - f.dy, .anim = 36, .anim_state = ANIM_LOOP,
                .box_width = f.w, .box_height = f.h, .width = f.w, .height = f.h, .priority = 2, .type = GFX,
                .state = FX_KIND_FIRE, .tex_id = TEX_EFFECTS});
    } else if (has_shotgun_equipped && st_gas >= 1 && st_gas <= 3) {
        New_FX({.x = mx - 0.1f, .y = my - 0.11f, .w = mx - 0.1f, .z = my - 0.11f, .anim = 89,
                .anim_state = ANIM_LOOP, .box_width = 0.2f, .box_height = 0.22f, .width = 0.2f, .height = 0.22f,
                .priority = 2, .type = GFX, .alpha = 0.6f, .state = FX_KIND_GAS, .tex_id = TEX_EFFECTS});
    } else {
        // A ricochet makes a one-shot spark (animation 12) and a looping smoke effect at the same
        // spot.
        ric_sfx = true;
        New_FX({.x = mx - 0.07f, .y = my - 0.06f, .w = p.w, .z = p.z, .anim = 12, .anim_state = ANIM_ONCE,
                .box_width = 0.15f, .box_height = 0.2f, .width = 0.15f, .height = 0.2f, .priority = 2, .type = GFX,
                .tex_id = TEX_EFFECTS});
        New_FX({.x = mx - 0.07f, .y = my - 0.06f, .w = p.w, .z = p.z, .anim = 27, .anim_state = ANIM_LOOP,
                .box_width = 0.15f, .box_height = 0.2f, .width = 0.15f, .height = 0.2f, .priority = 2, .type = GFX,
                .alpha = 0.8f, .state = FX_KIND_SMOKE, .tex_id = TEX_EFFECTS});
    }
}

// Glass and bottles break, an explosive tile goes off.
void Tile_Hit(int no_test, float x2, float y2) {
    const int cell = Cell_Of(x2, y2);
    if (cell == -1) return;
    const int tile = tiles[cell];
    // Each breakable tile advances to the next code (its broken form). Only 502 and 504 play the
    // glass sound and count toward the bottle level.
    if (tile == 502 || tile == 504 || tile == 506 || tile == 508 || tile == 510) {
        if (tile == TILE_GLASS || tile == TILE_BOTTLE) {
            glass_sfx = true;
            if (Level == LEVEL_BOTTLES) {
                ++bottle_count;
                // The marked drop comes only from plain glass whose map_set is 1, while story flag
                // 7 is still clear, and only for a valid shooter.
                if (tile == TILE_GLASS && map_set[cell] == 1 && global_objects[FLAG_BOTTLE_DROP_TAKEN] == 0 &&
                    Valid_Sprite(no_test))
                    Spawn_Pickup(no_test, DROP_MARKED_BOTTLE);
            }
        }
        tiles[cell] = tile + 1;
    } else if (tile == TILE_EXPLOSIVE) {
        // The tile is marked spent before the blast, so it cannot go off twice. The blast has no
        // shooter and a frame rate of 1.
        tiles[cell] = TILE_EXPLOSIVE_SPENT;
        Bomb_Run(x2, y2, -1, 1);
    }
}

} // namespace

bool TestSpriteToShootPly(int no_test, float x1, float y1, float x2, float y2, bool hulk, int target_id,
                          int f_rate, bool shotgun_attack) {
    Trace_Call("TestSpriteToShootPly");
    if (call_trace)
        call_trace->push_back("TestSpriteToShootPly flag=" + std::to_string((int)hulk) + " target=" +
                              std::to_string(target_id) + " spread=" + std::to_string((int)shotgun_attack));
    double_shot = false;
    // Without the sprite array nothing happens at all: no sound and no landing effect.
    if (!sprite) return false;
    // A shooter that names no sprite cannot fire; where its round lands still counts.
    bool goes_ahead = Valid_Sprite(no_test);

    // Only player 1, in player type 0, holding a weapon and not using the knife pays ammo. If
    // Player_Ammo_Use refuses, the shot is cancelled.
    if (goes_ahead && !hulk && current_weapon != -1 && no_test == p1_id && player_type == 0) {
        // A player firing with no direction key held stops walking.
        if (!KEY_FORWARD && !KEY_BACKWARD && !KEY_LEFTWARD && !KEY_RIGHTWARD) sprite[p1_id].moving = false;
        goes_ahead = Player_Ammo_Use();  // counted whatever the distance
    }

    if (goes_ahead && Valid_Sprite(p1_id)) {
        Set_Heading(p1_id, x2, y2, false);
        // Copying the target angle makes the turn instant instead of gradual.
        sprite[p1_id].angle = sprite[p1_id].tar_angle;
        if (!hulk) {
            const object& s = sprite[no_test];
            New_FX({.x = s.x + s.width / 2, .y = s.y + s.height / 2, .w = s.w, .z = s.z,
                    .anim = has_shotgun_equipped ? 76 : 36, .anim_state = ANIM_LOOP, .box_width = s.width,
                    .box_height = s.height, .width = s.box_width, .height = s.box_height, .type = GFX,
                    .state = FX_KIND_FLASH, .linked_sprite = no_test, .tex_id = TEX_FLASHES});
        }
    }

    if (goes_ahead) {
        object& s = sprite[no_test];
        s.status = hulk ? STATUS_KNIFE : STATUS_FIRING;
        // Resetting anim_state restarts the firing or knife animation from its first frame.
        s.anim_state = 0;
        s.update = true;
        if (no_test == p1_id) {
            if (hulk) {
                chop_sfx = true;
            } else {
                shot_fired = 0;
                Weapon_Sound();
            }
        }
        // Rank_Timer is given the status just set.
        Rank_Timer(no_test, s.status);
    }

    // The angle is only used to place the knife's strike point.
    const float angle = std::atan2(y2 - y1, x2 - x1);
    float px = x2, py = y2, window = ROUND_WINDOW;
    if (hulk) {
        px = x1 + std::cos(angle) * KNIFE_REACH;
        py = y1 + std::sin(angle) * KNIFE_REACH;
        window = KNIFE_WINDOW;
    }

    bool engaged = false;
    if (!shotgun_attack && goes_ahead) {
        // The visible count is clamped to 0 through VISIBLE_MAX before var5 is indexed.
        const int visible = new_no_sprites < 0 ? 0 : (new_no_sprites > VISIBLE_MAX ? VISIBLE_MAX : new_no_sprites);
        for (int i = 0; i < visible; ++i) {
            const int id = var5[i];
            if (!Valid_Sprite(id)) continue;
            if (in_dungeon) {
                const int cell = Cell_Of(px, py);
                // In a dungeon, a strike point on a shoot-through solid cell ends the whole scan,
                // so no sprite is hit.
                if (cell != -1 && map_col[cell] == COL_SOLID_SHOOTTHRU) break;
            }
            if (id == no_test) continue;
            const object& o = sprite[id];
            // The window is tested per axis, so a target's box centre must lie inside a square of
            // side twice the window.
            const bool in_window = std::fabs(Box_Centre_X(o) - px) < window && std::fabs(Box_Centre_Y(o) - py) < window;
            bool strike = false;
            // Units and bags must be visible, live, grabbable, active, not linked the same as the
            // shooter, and not of death action 3. Doors need only score, grab_switch and a
            // priority other than 3.
            if (o.type == UNT || o.type == BAG)
                strike = !o.mouseover && o.status != STATUS_AS_OBJECT && o.grab_switch && o.score > 0 &&
                         o.linked_sprite != sprite[no_test].linked_sprite && !o.turn_off && o.onDeath_action != 3 &&
                         in_window;
            else if (o.type == DOR)
                strike = o.score > 0 && o.grab_switch && o.priority != 3 && in_window;
            if (strike) {
                Man_Shot(sprite[no_test].status, id, no_test, SHOT_ORDINARY, f_rate);
                // Knife strikes deal damage but never count as engaging.
                if (!hulk) engaged = true;
            }
        }
    }

    // A spread skips the sprite scan, so it always returns false. It raises two dust clouds, three
    // with gas level 2 and four with gas level 3.
    if (shotgun_attack) {
        Shell_Landed(x2, y2, no_test, f_rate, BLAST_KIND_SPREAD);
        Create_Dust_Effect(x2, y2, true);
        Create_Dust_Effect(x2, y2, true);
        if (st_gas > 1) Create_Dust_Effect(x2, y2, true);
        if (st_gas == 3) Create_Dust_Effect(x2, y2, true);
    }

    // The knife leaves no landing effect or tile damage.
    if (!hulk && Valid_Sprite(p1_id)) Round_Lands(x2, y2);
    if (!hulk) Tile_Hit(no_test, x2, y2);
    // True only when an ordinary round struck at least one sprite.
    return engaged;
}
