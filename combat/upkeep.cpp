// The chores that open every AI step, in their fixed order.
#include "combat/upkeep.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "combat/awareness.h"
#include "combat/combat.h"
#include "combat/cooldowns.h"
#include "combat/firing.h"
#include "combat/medals.h"
#include "combat/ordnance.h"
#include "combat/spawning.h"
#include "common/codes.h"
#include "common/game_state.h"
#include "common/input.h"
#include "common/scene_state.h"
#include "common/sound_requests.h"
#include "common/story_state.h"
#include "common/view_place.h"
#include "common/world_state.h"
#include "content/level_table.h"
#include "content/object_setup.h"
#include "content/scene_loader.h"
#include "hud/hud.h"
#include "platform/timer.h"
#include "world/animate.h"
#include "world/contact_tests.h"
#include "world/effects.h"
#include "world/particles.h"
#include "world/unit_animation.h"
#include "world/world_services.h"

namespace {

// Effects in use, never more than the array holds.
int Fx_Count() { return std::clamp(no_fx, 0, Fx ? MAX_FX : 0); }

// The view glides after the soldier by time, not by frames: it closes half its gap to the
// soldier (shifted by the pointer's lean) every CAMERA_HALF_GAP_MS, at any frame rate, so a
// walk's end leaves it no long drift that carries a person the player points at away from
// the pointer. However it glides and leans, the middle of the soldier's figure stays within
// the middle of the view (CAMERA_LEASH of the half view across, CAMERA_LEASH_UP_DOWN up and
// down), as far as the map's edges let the view go; only a scripted camera path takes the
// view further from him.
constexpr float CAMERA_HALF_GAP_MS = 200.0f;
constexpr float CAMERA_LEASH = 0.4f;
constexpr float CAMERA_LEASH_UP_DOWN = 0.35f;

// Gives the share of the gap closed over f_rate ms: 1 - 0.5^(f_rate/200). So 200 gives 0.5, 400
// gives 0.75 and 16 gives about 0.054; a negative time gives 0.
float Camera_Share(int f_rate) { return 1.0f - std::pow(0.5f, (float)std::max(f_rate, 0) / CAMERA_HALF_GAP_MS); }

void Camera_Follow(const object& p, int f_rate) {
    // Pointer coordinates get the old camera added now and the new one taken off at the end. This
    // shifts them by the camera's movement this step before Get_Mouse_Row reads them.
    mouseX += camX;
    mouseY += camY;
    hud_mouseX += camX;
    hud_mouseY += camY;

    const view_place::Spot rest = view_place::Camera_On(p.x, p.y, p.width);
    const float tx = rest.x + camX_OFFSET;
    const float ty = rest.y + camY_OFFSET;
    // The angle points from the rest spot to the camera, so subtracting along it moves the camera
    // toward the rest spot by its share of camDistance.
    const float angle = std::atan2(camY - ty, camX - tx);
    camDistance = std::sqrt((camX - tx) * (camX - tx) + (camY - ty) * (camY - ty));
    const float step = camDistance * Camera_Share(f_rate);
    camX -= std::cos(angle) * step;
    camY -= std::sin(angle) * step;

    if (!cam_moving) {
        // Camera coordinates are the negated world position, hence the minus on the figure's
        // centre. The leash scales with zoom, and its up-down part also scales with sc_ratio.
        const float bx = -(p.x + p.width / 2), by = -(p.y + p.height / 2);
        const float lx = CAMERA_LEASH * zoom_factor, ly = CAMERA_LEASH_UP_DOWN * zoom_factor * sc_ratio;
        camX = std::clamp(camX, bx - lx, bx + lx);
        camY = std::clamp(camY, by - ly, by + ly);
    }

    // The map hold is applied last, so the map's edges win over the leash.
    const view_place::Spot held =
        view_place::Hold_On_Map({camX, camY}, zoom_factor, sc_ratio, map_startX, map_startY, MAP_WIDTH, MAP_HEIGHT);
    camX = held.x;
    camY = held.y;

    mouseX -= camX;
    mouseY -= camY;
    hud_mouseX -= camX;
    hud_mouseY -= camY;
    Get_Mouse_Row();
}

void Walking_Scene_Chores(int f_rate, int now) {
    // Effect-to-effect tests run every 200 ms, and only for effects of sectors 32 and 36.
    if (now > Fx_check_timer) {
        const int n = Fx_Count();
        for (int i = 0; i < n; ++i)
            if (!Fx[i].turn_off && (Fx[i].sector == 32 || Fx[i].sector == 36)) Test_Fx_to_Fx(i, f_rate);
        Fx_check_timer = now + 200;
    }
    // A raised alarm waits until alarm_raised_timer passes, then fires once.
    if (alarm_raised && now > alarm_raised_timer) {
        Raise_Alarm();
        alarm_raised = false;
    }
    if (hud) {
        hud[52].alpha = 0.0f;
        hud[53].alpha = 0.0f;
        hud[37].alpha = 0.0f;
        // This uses party_power from the previous step, since it is recomputed below.
        const int anim = party_power ? 9 : 7;
        Set_Sprite(37, anim, ANIM_ONCE, ANIM_ARRAY_HUD, false);
        Set_Sprite(53, anim, ANIM_ONCE, ANIM_ARRAY_HUD, false);
        Set_Sprite(52, anim, ANIM_ONCE, ANIM_ARRAY_HUD, false);
    }
    if (!Player_Present()) return;
    object& p = sprite[p1_id];
    // Party power means the third healthkit is active and the soldier is at full vitality. While
    // he moves in that state, a trail effect is made every 300 ms.
    party_power = current_healthkit == 3 && p.score == PLY_VITALITY;
    if (!ply_dead && p.moving && current_healthkit == 3 && p.score == PLY_VITALITY && now > speed_timer) {
        New_FX({.x = p.x + 0.075f, .y = p.y, .w = p.w, .z = p.z, .anim = 65, .anim_state = ANIM_ONCE,
                .box_width = 0.15f, .box_height = 0.2f, .width = 0.15f, .height = 0.2f, .priority = 2, .type = GFX,
                .tex_id = 2});
        speed_timer = now + 300;
    }
    if (!party_power && now > bump_player_timer) bump_player = false;
}

// While party power lasts, bump_player is on for 100 ms and off for 750 ms, an 850 ms cycle.
void Party_Bounce(int now) {
    if (now <= party_player_timer) return;
    if (!bump_player) {
        bump_player = true;
        party_player_timer = now + 100;
    } else {
        bump_player = false;
        party_player_timer = now + 750;
    }
}

// Every 150 ms the soldier flashes. healup_count cycles 0 to 3, so the heal sound, and the bump
// without party power, come every fourth tick.
void Healing(object& p, int now) {
    if (now > healup_timer && p.score < PLY_VITALITY) {
        // A pending kit removal is taken once, on the first tick after healing starts.
        if (remove_healthkit && current_healthkit > 0) {
            current_healthkit--;
            remove_healthkit = false;
        }
        p.flash_target = true;
        p.flash_timer = now + 8;
        if (healup_count == 0) {
            healup_sfx = true;
            if (!party_power) {
                bump_player_timer = now + 100;
                bump_player = true;
            }
        }
        healup_count = (healup_count + 1) % 4;
        healup_timer = now + 150;
    }
    if (now > start_healing_timer && p.score < PLY_VITALITY) {
        Calculate_Health(1);
        Calculate_Lifebar();
        // Each point healed shortens the wait by 4 ms, down to 40 ms. A wait of 100 ms goes to 96,
        // then 92, and so on.
        start_healing_timer = now + healup_addition;
        healup_addition = std::max(40, healup_addition - 4);
        if (p.score >= PLY_VITALITY) Display_Message(p1_id, MSG_HEALING);
    }
}

void Player_Block(int f_rate, int now) {
    object& p = sprite[p1_id];
    // Under the keyboard scheme, a held key keeps acceleration at 1. Without a key it drops by
    // f_rate × 3e-07 per step, and at zero the walk stops and the soldier goes idle.
    if (!CONTROL_SCHEME && p.status == STATUS_WALK) {
        if (KEY_FORWARD || KEY_BACKWARD || KEY_LEFTWARD || KEY_RIGHTWARD) {
            ply_accel = 1.0f;
        } else {
            ply_accel -= f_rate * 3e-07f;
            if (ply_accel < 0.0f) {
                ply_accel = 0.0f;
                p.moving = false;
                p.turning = false;
                ShotIdle(p1_id);
            }
        }
    }
    // Healing runs only while idle and not reloading; any other state clears both flags, so a heal
    // that has started stops.
    if (!(p.status == STATUS_IDLE && !reloading)) {
        start_healing = false;
        remove_healthkit = false;
    }
    if (start_healing) Healing(p, now);
}

void Mission_Outcome(int now) {
    // Reaching the success count in training main 1 puts the soldier in a 1500 ms cheer that
    // Status_Blocks later ends. Resetting success_condition keeps it from firing twice.
    if (!lock_player && success_condition >= total_success_condition && Level == LVL_TRAINING &&
        current_main == 1 && main_mission[1] != 1 && !mission_accomplished_active && Player_Present()) {
        object& p = sprite[p1_id];
        p.status = STATUS_CHEER;
        p.update = true;
        p.anim_state = 0;
        p.moving = false;
        p.all_timer = now + 1500;
        success_condition = 0;
    }
    if (!lock_player && fail_condition >= total_fail_condition) mission_objective = 101;
}

// AI_Upkeep calls this only when the soldier faces his target angle, his reload has passed and he
// is not already knifing or throwing.
void Throw_Grenade(object& p) {
    const float cx = p.x + p.width / 2;
    const float cy = p.y + p.height / 2;
    New_FX({.x = cx, .y = cy, .w = p.w, .z = p.z, .anim_state = ANIM_LOOP, .box_width = p.box_width,
            .box_height = p.box_height, .width = p.width, .height = p.height, .type = GFX, .i_value = -1,
            .i_type = 2, .state = 27, .linked_sprite = p1_id, .tex_id = 27});
    New_FX({.x = cx, .y = cy, .w = p.w, .z = p.z, .anim = 37, .anim_state = ANIM_LOOP, .box_width = p.box_width,
            .box_height = p.box_height, .width = p.width, .height = p.height, .type = GFX, .i_value = -1,
            .i_type = 2, .state = 28, .linked_sprite = p1_id, .tex_id = 8});
    chop_sfx = true;
    p.status = STATUS_THROWING;
    p.anim_state = 0;
    p.update = true;
    Rank_Timer(p1_id, STATUS_THROWING);
    // The held stack loses one grenade; without a held slot there is no stack to take from.
    if (Valid_Inventory_Slot(current_weapon)) {
        // When the stack reaches zero, the slot and all its values are cleared and no weapon is
        // held.
        player_inv_value[current_weapon]--;
        if (player_inv_value[current_weapon] <= 0) {
            player_inv[current_weapon] = 0;
            player_inv_value[current_weapon] = 0;
            player_inv_value1[current_weapon] = 0;
            player_inv_value2[current_weapon] = 0;
            current_weapon = -1;
            Calculate_Inventory();
        }
    }
    throw_grenade = false;
}

// The weapon family (its pickup code) of a held inventory code, or -1 for other codes.
int Weapon_Family(int code) {
    switch (code) {
        case 6: case 7: case 8: return RIFLE;
        case 28: case 29: case 30: return STICK_GRENADE;
        case 33: case 34: case 35: return SHOTGUN;
        case 38: case 39: case 40: return MACHINEGUN;
        case 10: case 11: return PISTOL;
        default: return -1;
    }
}

// Stick grenades and unknown families get -1, so a reload of them draws no rounds.
int Ammunition_Of(int family) {
    switch (family) {
        case RIFLE: return RIFLE_AMMO;
        case PISTOL: return PISTOL_AMMO;
        case SHOTGUN: return SHELLS;
        case MACHINEGUN: return BULLETS;
        default: return -1;
    }
}

// The second slot of a two-slot weapon is the slot before the one held.
bool Two_Slot_Code(int code) {
    return code == 7 || code == 8 || code == 34 || code == 35 || code == 39 || code == 40;
}

// Reload_Step has already checked current_weapon, so cw indexes a valid slot. weapon_type changes
// only for a known family and otherwise keeps its last value.
void Finish_Reload(object& p) {
    const int cw = current_weapon;
    reloading = false;
    if (player_inv_value2[cw] < GUN_CAPACITY) cash_up_sfx = true;
    const int code = player_inv[cw];
    const int family = Weapon_Family(code);
    if (family != -1) weapon_type = family;

    // An unlimited pistol whose slot value is 0 or 4 is refilled to 24 without drawing rounds.
    if (has_unlimited && weapon_type == PISTOL && (player_inv_value[cw] == 0 || player_inv_value[cw] == 4)) {
        player_inv_value2[cw] = 24;
    } else {
        const int ammo = Ammunition_Of(weapon_type);
        int needed = GUN_CAPACITY - player_inv_value2[cw];
        int taken = 0;
        // Rounds come from matching stacks in slots 0 to 15, in order, until the magazine is full.
        // With 5 needed and stacks of 3 and 10, the first is emptied and cleared and the second
        // drops to 8, giving 5 rounds.
        for (int s = 0; s < 16 && needed > 0 && ammo != -1; ++s) {
            if (player_inv[s] != ammo) continue;
            // A stack recorded with no rounds gives none and is cleared like an emptied one.
            const int take = std::max(0, std::min(player_inv_value[s], needed));
            player_inv_value[s] -= take;
            needed -= take;
            taken += take;
            if (player_inv_value[s] <= 0) {
                player_inv[s] = 0;
                player_inv_value[s] = 0;
            }
        }
        player_inv_value2[cw] += taken;
        // A two-slot weapon's other slot gets the same rounds.
        if (Two_Slot_Code(code) && Valid_Inventory_Slot(cw - 1)) player_inv_value2[cw - 1] += taken;
    }
    Calculate_Inventory();
    Calculate_Bullets();
    // After reloading, a moving soldier walks on with his target dropped; a standing one goes
    // idle.
    if (Player_Present() && player_type == 0 && !ply_dead) {
        if (p.moving) {
            p.status = STATUS_WALK;
            p.anim_state = 0;
            p.update = true;
            p.fire_target = -1;
        } else {
            ShotIdle(p1_id);
        }
    }
}

void Reload_Step(int now) {
    if (!reloading || !Valid_Inventory_Slot(current_weapon) || !Player_Present() || ply_dead || player_type != 0) return;
    object& p = sprite[p1_id];
    if (p.score <= 0) return;
    if (now > ply_reload_timer) Finish_Reload(p);
    // The tick sound plays every 1000 ms while reloading, and once more on the step that finishes
    // it.
    if (now > reload_count) {
        potion_up_sfx = true;
        reload_count = now + 1000;
    }
}

// Each blast rearms the chain for 500 ms, but from the fourth blast on the wait is 200 ms. The
// chain stops after the seventeenth blast.
void Explosion_Chain(int now) {
    if (exploding_id == -1 || now <= exploding_timer) return;
    // The chain's centre comes from scene scripts; one that names no sprite ends the chain.
    if (!sprite || exploding_id < 0 || exploding_id >= MAX_SPRITES) {
        exploding_id = -1;
        exploding_count = 0;
        return;
    }
    exploding_timer = now + 500;
    exploding_count++;
    Create_Explosion(exploding_id);
    if (exploding_count >= 4) exploding_timer = now + 200;
    if (exploding_count >= 17) {
        exploding_id = -1;
        exploding_count = 0;
        if (Player_Present() && current_main == 2 && global_objects[18] == 1 && global_objects[19] == 1)
            Display_Message(p1_id, 41);
    }
}

// Effects of sectors 1, 24 and 25 that are 1.0 or more from the soldier's centre are turned off;
// this runs when range_timer passes, which Tail rearms every 250 ms.
void Far_Effects() {
    if (!Player_Present()) return;
    const object& p = sprite[p1_id];
    const float px = p.w + p.box_width / 2;
    const float py = p.z + p.box_height / 2;
    const int n = Fx_Count();
    for (int i = 0; i < n; ++i) {
        object& e = Fx[i];
        if (e.sector != 1 && e.sector != 24 && e.sector != 25) continue;
        const float dx = e.x - px, dy = e.y - py;
        if (std::sqrt(dx * dx + dy * dy) >= 1.0f) e.turn_off = true;
    }
}

// In water, steps wrap past 199 with no credit. On land, every 140 step units count as one walked
// unit, and 3281 walked units make a mile.
void Walk_Counters() {
    if (player_in_water) {
        if (step_traveled > 199) step_traveled = 0;
    } else if (step_traveled > 139) {
        step_traveled = 0;
        player_walked++;
    }
    if (player_walked > 3280) {
        player_walked = 0;
        player_miles++;
    }
}

bool No_Spawn_Level() {
    switch (Level) {
        case LVL_TRAINING: case LVL_BASE: case LVL_TEST: case LVL_ROADWAY: case LVL_ORCHARD:
        case LVL_BOOT_ROAD: case LVL_BEACH_ROAD: case LVL_AIRFIELD:
            return true;
        default:
            return false;
    }
}

void Spawn_By_Distance() {
    // A spawn needs 1.4 of distance travelled. The random code is drawn before the level check.
    if (in_dungeon || spawn_level_number == 0 || distance_traveled < 1.4f) return;
    int code = 1;
    if (spawn_group == spawn_level_number) code = Level == LVL_SUPPLIES ? rand() % 3 + 3 : rand() % 6 + 4;
    if (No_Spawn_Level()) return;
    // A failed spawn keeps the distance, so it is tried again on the next step.
    if (!Spawn_A_Guy(code, -1, false)) return;
    spawn_group++;
    distance_traveled = 0;
    // With spawn_level_number 2, spawn_group runs 0, 1, 2, 3 and then wraps to 0. Group 2 is the
    // one given a random code.
    if (spawn_group > spawn_level_number + 1) spawn_group = 0;
}

void Follow_Point() {
    if (distance_traveled < 0.03f || !Player_Present() || player_type != 0) return;
    const object& p = sprite[p1_id];
    // The soldier's centre is offset by 5 and scaled by 10 into whole numbers: a centre x of 1.23
    // gives 62.
    follow_x = (int)((p.w + p.box_width / 2 + 5) * 10);
    follow_y = (int)((p.z + p.box_height / 2 + 5) * 10);
}

void Camera_Path(int f_rate) {
    // The path's next point comes from scene scripts; one outside the scene's points ends the path.
    if (next_cam < 0 || next_cam >= std::clamp(no_points, 0, MAX_POINTS)) {
        cam_moving = false;
        return;
    }
    // Speeds are 0.0005, 0.0003 or 0.0002 per ms of frame. At cam_speed 1 and f_rate 16, the
    // camera moves 0.00576 per step.
    const float rate = cam_speed == 2 ? 0.0005f : cam_speed == 1 ? 0.0003f : 0.0002f;
    const float speed = f_rate * rate;
    const a_point& target = points[next_cam];
    // Arrival is tested before the step, within 0.05 on both axes, and the step is still taken on
    // the step of arrival.
    const bool arrived = std::fabs(-camX - target.x) < 0.05f && std::fabs(-camY - target.y) < 0.05f;
    const float angle = std::atan2(-camY - target.y, -camX - target.x);
    camX += std::cos(angle) * 1.2f * speed;
    camY += std::sin(angle) * 1.2f * speed;
    if (arrived) cam_moving = false;
}

void Expire_Light_Points(int now) {
    no_points = std::clamp(no_points, 0, MAX_POINTS);
    for (int i = 0; i < no_points; ++i) {
        // A light point whose score time has passed is removed by shifting the later points down
        // over it.
        if (points[i].c1 != LIGHT_PNT || now < points[i].score) continue;
        for (int j = i; j < no_points - 1; ++j) {
            a_point& to = points[j];
            const a_point& from = points[j + 1];
            to.x = from.x;
            to.y = from.y;
            to.score = from.score;
            to.active = from.active;
            to.speed = from.speed;
            to.c1 = from.c1;
            to.c2 = from.c2;
            to.c3 = from.c3;
            to.c4 = from.c4;
        }
        no_points--;
    }
}

}  // namespace

void Get_Closest_Node(int) {}

void Group_Command() {}

void AI_Upkeep(int f_rate) {
    const int now = Now();
    const bool walking = game_mode == MODE_WALK;
    const bool present = Player_Present();
    const bool alive = !ply_dead;

    // The camera follows only on frames of 99 or less, like unit movement.
    if (walking && present && f_rate <= 99) Camera_Follow(sprite[p1_id], f_rate);
    if (walking) Walking_Scene_Chores(f_rate, now);
    if (party_power && !lock_player && alive && present && walking) Party_Bounce(now);
    if (!lock_player && alive && present && walking) Player_Block(f_rate, now);
    if (alive && walking && now > fade_timer) Medal_Check();
    if (alive && walking && ply_special_attack != -1) Special_Attack(ply_special_attack);

    // A tunnel_timer of -1 means no tunnel is pending. The stored scene and episode are used only
    // when both are set, but a scene change is raised either way.
    if (tunnel_timer != -1 && now > tunnel_timer) {
        tunnel_timer = -1;
        if (next_scene1 != -1 && next_episode1 != -1) {
            scene = next_scene1;
            episode = next_episode1;
        }
        next_scene = true;
    }

    no_lights_on = 0;
    Get_Closest_Node(0);
    Mission_Outcome(now);
    if (!lock_player && alive && Player_Present() && walking) Check_Crouch(p1_id);

    // A queued grenade is thrown only on a step when the soldier can act; otherwise throw_grenade
    // stays set for a later step.
    if (!lock_player && alive && !next_scene && Player_Present() && player_type == 0 && throw_grenade) {
        object& p = sprite[p1_id];
        if (p.score > 0 && p.status != STATUS_KNIFE && p.status != STATUS_THROWING && now > p.reload_timer &&
            p.angle == p.tar_angle)
            Throw_Grenade(p);
    }
    Reload_Step(now);

    // run_angle_check is true only on steps where angle_timer has passed, once every 15 ms;
    // Early_Blocks reads it to gate unit turning.
    run_angle_check = false;
    if (now > angle_timer) {
        angle_timer = now + 15;
        run_angle_check = true;
        Group_Command();
    }

    if (walking) Explosion_Chain(now);
    if (walking && now > range_timer) Far_Effects();
    if (walking) Walk_Counters();
    Spawn_By_Distance();
    Follow_Point();
    if (f_rate <= 99 && cam_moving) Camera_Path(f_rate);
    Expire_Light_Points(now);

    music_danger_volume = 0.0f;
    light_count = 0;
    // The flags raised here make every unit run Alert_Enemies in Late_Blocks in this step, before
    // Tail resets noise_maker.
    if (now > check_timer && alert_enemies) {
        alert_enemies = false;
        noise_maker = 2;
    }
    draw_light_count = 0;
}
