// The unit AI driver. A unit has no decision routine of its own: its behaviour is its
// `status` plus a set of absolute deadlines in its record, and this step moves it from
// status to status when those deadlines pass, with movement, shooting and searching run
// under fixed gates. Blocks run in a fixed order; later blocks see what earlier ones wrote.
#include "combat/unit_ai.h"

#include <cmath>
#include <cstdlib>

#include "combat/ambient.h"
#include "combat/awareness.h"
#include "combat/combat.h"
#include "combat/cooldowns.h"
#include "combat/firing.h"
#include "combat/movement.h"
#include "combat/ordnance.h"
#include "combat/sight.h"
#include "combat/upkeep.h"
#include "common/call_trace.h"
#include "common/codes.h"
#include "common/game_state.h"
#include "common/input.h"
#include "common/scene_state.h"
#include "common/sound_requests.h"
#include "common/story_state.h"
#include "common/world_state.h"
#include "hud/hud.h"
#include "hud/missions.h"
#include "hud/player_stats.h"
#include "hud/speech.h"
#include "platform/timer.h"
#include "world/collision.h"
#include "world/contact_tests.h"
#include "world/sprite_construction.h"
#include "world/turning.h"
#include "world/unit_animation.h"

namespace {

// A deadline is due once the clock has passed it.
bool Due(int stamp) { return Now() > stamp; }

// Every index taken from player_list, a record or a script is checked against this before it is
// used to index sprite.
bool Sprite_Index_Valid(int index) { return index >= 0 && index < MAX_SPRITES; }
bool Walking_Scene() { return game_mode == MODE_WALK; }

// Units of these two classes come back after their body fades, so their body and fading stages are
// given shorter deadlines.
bool Is_Riser(int unit_class) { return unit_class == UNIT_SKELETON || unit_class == UNIT_DEAD_CHIEF; }
// Defenders are the only units that look around while idle and whose spotted flag lapses on its
// own.
bool Is_Defender(const object& u) { return u.sector_action == AI_DEFEND || u.sector_action == AI_BUDDY; }
// Static guns are kept out of walking, idle-to-walk promotion and the chase after a shot.
bool Is_Static_Gun(int unit_class) { return unit_class == MOUNTED || unit_class == UNIT_MORTAR; }

// A plain linear scan; an empty list gives false.
bool Status_In(int status, std::initializer_list<int> list) {
    for (int s : list)
        if (status == s) return true;
    return false;
}

// Texture slot a unit takes from its class once, or -1 to keep its own.
int Class_Texture(int unit_class) {
    // Two classes share one slot; any class not listed keeps the id already in its record.
    switch (unit_class) {
    case GUNNER: return 18;
    case SHIELD: return 19;
    case CHIEF: return 20;
    case MONKEY: return 20;
    case DOG: return 25;
    case UNIT_MORTAR1: return 28;
    case SAILOR: return 23;
    case UNIT_SHOTGUN: return 33;
    default: return -1;
    }
}

// A target index read from a record names a sprite or nothing; anything else is dropped so
// that no later block reads outside the sprite array.
void Sanitise_Target(object& u) {
    // The turn is cancelled as well, so no turn keeps running toward an index that has been
    // dropped.
    if (u.fire_target != -1 && !Sprite_Index_Valid(u.fire_target)) {
        u.fire_target = -1;
        u.turning = false;
    }
}

// Back to walking after an attack or a hit when a move order is still open.
void Resume_Walk(object& u) {
    // The move order's mov_x and mov_y are left as they were, so the unit walks on to the same
    // destination; anim_state 0 restarts the walk animation.
    u.status = STATUS_WALK;
    u.turning = false;
    u.anim_state = 0;
    u.update = true;
}

// Called only for idle, standing defenders whose ai_timer has passed. The message has a
// one-in-four chance when the unit is spotted and hud[2] is fully transparent, and never for the
// four listed classes.
void Look_Around(int loop) {
    object& u = sprite[loop];
    if (u.sector != UNIT_SKELETON && u.sector != MONKEY && u.sector != DOG && u.sector != UNIT_DEAD_CHIEF &&
        hud && hud[2].alpha == 0.0f && u.spotted && rand() % 4 == 0)
        Display_Message(loop, u.linked_sprite != player_type ? MSG_LOST : 133);
    // r runs from 0 to 5, so the look angle runs from -3 to 2 radians; with r = 5 the point is 2
    // units off at 2 radians.
    int r = rand() % 6;
    float look = (float)(r - 3);
    u.mov_x = u.w + u.box_width / 2 + 2 * std::cos(look);
    u.mov_y = u.y + 2 * std::sin(look);
    ShotIdle(loop);
    // A spotted unit looks again after 1000 ms and an unspotted one after 4000 ms, which sets how
    // often this routine runs for the unit.
    sprite[loop].ai_timer = Now() + (sprite[loop].spotted ? 1000 : 4000);
    // One in three of these looks sends a player-side non-buddy unit walking.
    if (rand() % 3 == 0 && sprite[loop].linked_sprite == player_type && sprite[loop].sector_action != AI_BUDDY)
        NPC_Walk(loop);
}

// Resolves a unit whose last-chance deadline has passed. While no_buddies is above zero nothing is
// decided, but the deadline still moves 500 ms on, so the unit is tested again every 500 ms.
void Last_Chance(int loop) {
    object& u = sprite[loop];
    if (no_buddies <= 0) {
        // One time in four the unit revives with a score of 5 and no mercy flag; otherwise it dies
        // on the spot.
        if (rand() % 4 == 0) {
            u.score = 5;
            u.mercy = false;
            ShotIdle(loop);
        } else {
            if (in_dungeon && u.linked_sprite != player_type) enemy_count -= 1;
            if (Level == LVL_CELLAR) cellar_kill_count += 1;
            u.score = 0;
            u.mercy = false;
            // The map cell under the unit's centre is freed so others can pass; a negative cell
            // from Cell_Of is skipped.
            int cell = Cell_Of(u.w + u.box_width / 2, u.z + u.box_height / 2);
            if (cell >= 0) map_col[cell] = COL_FREE;
            u.status = STATUS_BODY;
            // A unit marked TANK_TOP keeps its draw priority as a body.
            if (u.onDeath_action != TANK_TOP) u.priority = 3;
        }
    }
    if (u.on_mud) u.depth = 0;
    u.update = true;
    u.anim_state = 0;
    u.all_timer = Now() + 500;
}

// Brings a riser back once its fading body's deadline passes. Setting emy_shoot to 0 makes the
// shooting gate in Late_Blocks due at once.
void Rise_Again(int loop) {
    object& u = sprite[loop];
    u.anim_state = 1;
    u.status = STATUS_RISING;
    u.fire_target = -1;
    u.emy_shoot = 0;
    Reposition_Unit(loop);
    if (!sprite[loop].mouseover) drown_sfx = true;
    Animation_System(loop, false, false, false, false);
    // The record is read again after Reposition_Unit and Animation_System have run on it.
    object& r = sprite[loop];
    // Score comes back from rank: rank 3 gives 60, and a chief or dead chief of rank 3 gets 90.
    r.score = r.rank * 20;
    if (r.sector == CHIEF || r.sector == UNIT_DEAD_CHIEF) r.score = (int)(r.score * 1.5f);
    r.priority = 2;
}

// Ends the player's cheer pose. Main missions 2, 3, 8, 10 and 12 always open the debrief; main 1
// opens it only once, while training is not done, and global_objects[98] records that it has.
void Mission_Pose_Over() {
    lock_player = false;
    Convert_Dir_To_Angle(p1_id, 2);
    ShotIdle(p1_id);
    // Once the debrief is active, the player is unlocked and faced but no second debrief is
    // started.
    if (mission_accomplished_active) return;
    bool debrief = current_main == 2 || current_main == 3 || current_main == 8 || current_main == 10 ||
                   current_main == 12;
    if (!debrief && current_main == 1 && global_objects[98] == 0 && !mission_training_is_done) {
        global_objects[98] = 1;
        debrief = true;
    }
    if (debrief) {
        mission_accomplished_active = true;
        Mission_Accomplished(true);
    }
}

// Chooses what follows a beaten boss from the mission number. Clearing mission for every case
// leaves no branch to match when the status deadline comes due again, so each transition fires
// once.
void Boss_Beaten(int loop) {
    object& u = sprite[loop];
    if (mission == 5) {
        episode = 2;
        scene = 1;
        current_spawn = 7;
        next_scene = true;
        // The 6000 ms deadline holds back the next call while the scene change is pending.
        u.all_timer = Now() + 6000;
    } else if (mission == 6 || mission == 3) {
        episode = 2;
        scene = 0;
        current_spawn = 14;
        next_scene = true;
        u.all_timer = Now() + 6000;
    } else if (mission == 1) {
        Display_Message(p1_id, 41);
        lock_player = false;
        mission_objective = 102;
        Convert_Dir_To_Angle(p1_id, 2);
        ShotIdle(p1_id);
        sprite[loop].all_timer = Now() + 500;
    }
    mission = 0;
}

bool Movement_Key_Held() { return KEY_FORWARD || KEY_BACKWARD || KEY_RIGHTWARD || KEY_LEFTWARD; }

// The steps that run for every entry before the walk-mode unit gate.
void Early_Blocks(int loop, int f_rate) {
    // Runs for every entry in player_list, including bags, doors and other non-unit sprites.
    if (sprite[loop].type == UNT) Run_Mud_Check(loop);
    Ambient_Objects(loop, f_rate);

    object& u = sprite[loop];
    if (Walking_Scene()) {
        // Only units that are alive or dying, and bags and doors that still have a score, are
        // tested against effects.
        bool hit_able = (u.type == UNT && (u.score > 0 || u.status == STATUS_DYING)) || (u.type == BAG &&
            u.score > 0) ||
                        (u.type == DOR && u.score > 0);
        if (hit_able) Test_Sprite_to_Fx(loop, f_rate);
    }
    Ambient_Movers(loop, f_rate);

    object& v = sprite[loop];
    // A one-time setup per unit: setting onDeath_action to -1 marks it done, so later steps skip
    // it. Posing units, sharks, mortars and bombers are left out.
    if (v.type == UNT && v.status != STATUS_POSE && v.sector != UNIT_SHARK && v.sector != UNIT_MORTAR &&
        v.sector != BOMBER &&
        v.onDeath_action != -1) {
        int tex = Class_Texture(v.sector);
        if (tex != -1) v.id = tex;
        // fx_id is read only when the id falls inside the texture-slot table.
        if (v.id >= 0 && v.id < MAX_TEXTURE_SLOTS) v.fx_id = animation_fx[v.id];
        v.onDeath_action = -1;
    }

    // Turning runs only on steps where AI_Upkeep has raised run_angle_check, which is at most once
    // every 15 ms. Statuses that hold their facing during an action are excluded.
    if (v.type == UNT && v.sector != UNIT_VEHICLE && v.score > 0 && !Status_In(v.status, {STATUS_POSE, STATUS_FIRING,
        STATUS_KNIFE, STATUS_THROWING, STATUS_DOWNED, STATUS_LAST_CHANCE, STATUS_RISING}) &&
        v.angle != v.tar_angle && run_angle_check)
        Turn_Unit(loop, f_rate);

    Ambient_Scroll_Cut_Select(loop, f_rate);

    object& d = sprite[loop];
    if (d.type != UNT) return;
    // The 8000 ms that the chase in Action_Blocks puts on spotted_timer runs out here, and the
    // defender counts as unspotted again.
    if (Walking_Scene() && d.score > 0 && loop != p1_id && d.spotted && Is_Defender(d) && Due(d.spotted_timer)) {
        d.spotted_timer = 0;
        d.spotted = false;
    }
    if (Walking_Scene() && Is_Defender(d) && d.score > 0 && d.status == STATUS_IDLE && !d.moving && loop != p1_id &&
        Due(d.ai_timer))
        Look_Around(loop);

    object& m = sprite[loop];
    // A unit left idle while its moving flag is still set is put back into walking. This also
    // covers units whose hit or attack recovery sent them to idle.
    if (m.score > 0 && !Is_Static_Gun(m.sector) && !m.bagging && m.status == STATUS_IDLE && m.moving && loop != p1_id) {
        m.status = STATUS_WALK;
        m.anim_state = 0;
        m.turning = false;
    }
}

// Status changes on due deadlines: deaths, bodies, risers, downed units, scene outcomes.
void Status_Blocks(int loop) {
    object& u = sprite[loop];
    bool player = Player_Present();

    // Clearing emy_shooting reopens the shooting gate in Late_Blocks for an idle unit whose
    // deadline has passed.
    if (u.status == STATUS_IDLE && Due(u.all_timer)) u.emy_shooting = false;

    // Only non-player units fall straight to dead; the player's fall is left to other code.
    if (player && loop != p1_id && u.status == STATUS_FALLING && Due(u.all_timer)) {
        u.status = STATUS_DEAD;
        u.update = true;
        u.turn_off = true;
    }

    // Body time is 1500 ms for risers and 6000 ms for others. The full riser chain is dying, then
    // 1500 ms of body, then 500 ms of fading, then rising.
    if (u.status == STATUS_DYING && Due(u.all_timer)) {
        u.score = 0;
        u.status = STATUS_BODY;
        u.death_flash = false;
        if (u.onDeath_action != TANK_TOP) u.priority = 3;
        if (u.on_mud) u.depth = 0;
        u.update = true;
        u.anim_state = 0;
        u.all_timer = Now() + (Is_Riser(u.sector) ? 1500 : 6000);
    }

    // A downed unit gets 4000 ms of last chance before Last_Chance decides its fate.
    if (u.status == STATUS_DOWNED && Due(u.all_timer)) {
        u.status = STATUS_LAST_CHANCE;
        u.all_timer = Now() + 4000;
    }

    if (u.status == STATUS_LAST_CHANCE && Due(u.all_timer)) Last_Chance(loop);

    object& b = sprite[loop];
    if (b.status == STATUS_BODY && Due(b.all_timer)) {
        b.status = STATUS_BODY_FADING;
        b.update = true;
        b.anim_state = 0;
        // Risers fade in 500 ms and keep their look. Others fade for 8000 ms, lose mouseover and
        // take their light value as alpha.
        if (Is_Riser(b.sector)) {
            b.all_timer = Now() + 500;
        } else {
            b.all_timer = Now() + 8000;
            Animation_System(loop, false, false, false, false);
            sprite[loop].mouseover = false;
            sprite[loop].alpha = sprite[loop].light;
        }
    }

    object& f = sprite[loop];
    // The two fading outcomes are exclusive on Is_Riser: others end turned off, and risers rise.
    if (!Is_Riser(f.sector) && f.status == STATUS_BODY_FADING && Due(f.all_timer)) {
        f.status = STATUS_DEAD;
        f.update = true;
        f.turn_off = true;
    }
    if (Is_Riser(f.sector) && f.status == STATUS_BODY_FADING && Due(f.all_timer)) Rise_Again(loop);

    // While the cheer lasts, lock_player is forced on each step. The pose ends only when no scene
    // change is pending.
    if (player && !next_scene && sprite[loop].status == STATUS_CHEER &&
        Due(sprite[loop].all_timer)) Mission_Pose_Over();
    if (player && sprite[loop].status == STATUS_CHEER) lock_player = true;

    if (player && sprite[loop].status == STATUS_BOSS_BEATEN && Due(sprite[loop].all_timer)) Boss_Beaten(loop);
}

// Recovery after hits and attacks, and the chase after a shot.
void Action_Blocks(int loop) {
    // While the player is locked, no unit recovers from hits, attacks or pauses, and none chases.
    if (lock_player) return;
    bool player = Player_Present();
    object& u = sprite[loop];

    // After a hit, a unit with an open move order walks on; otherwise it goes idle.
    if (u.score > 0 && u.status != STATUS_FALLING && (u.status == STATUS_HIT || u.status == STATUS_HIT_HARD) &&
        Due(u.all_timer)) {
        if (u.moving) Resume_Walk(u);
        else ShotIdle(loop);
    }

    object& c = sprite[loop];
    if (c.score > 0 && c.status == STATUS_CAUGHT && Due(c.all_timer)) {
        // A Mouse Only soldier knocked down on his way (a lorry of the camp's traffic ran into
        // him) gets up and walks on to where he was sent, as he does after a hit: the walk
        // order is not lost to the fall, and the person need not click it again.
        if (loop == p1_id && CONTROL_SCHEME && c.moving && !is_a_stealth_mission) Resume_Walk(c);
        else ShotIdle(loop);
        // Being caught in a stealth mission fails it and queues the failure scene, whichever way
        // the unit recovers.
        if (is_a_stealth_mission) {
            scene = 76;
            episode = 1;
            next_scene = true;
            failed_stealth = true;
        }
    }

    // Non-player attacks end in a pause rather than straight in idle. Rank_Timer is handed the new
    // pause status.
    if (player && loop != p1_id) {
        object& a = sprite[loop];
        if (a.score > 0 && a.status == STATUS_FIRING && Due(a.all_timer)) {
            a.status = STATUS_SHOT_PAUSE;
            a.anim_state = 0;
            Rank_Timer(loop, STATUS_SHOT_PAUSE);
        }
        object& g = sprite[loop];
        if (g.score > 0 && g.status == STATUS_THROWING && Due(g.all_timer)) {
            g.status = STATUS_THROW_PAUSE;
            g.anim_state = 0;
            Rank_Timer(loop, STATUS_THROW_PAUSE);
        }
        object& p = sprite[loop];
        // A pausing unit that still has a move order walks on with all_timer 2000 ms ahead. The
        // walking check below then keeps emy_shooting set for those 2 s.
        if (p.score > 0 && Status_In(p.status, {STATUS_SHOT_PAUSE, STATUS_KNIFE, STATUS_THROW_PAUSE}) &&
            Due(p.all_timer)) {
            if (p.moving) {
                p.emy_shooting = false;
                p.all_timer = Now() + 2000;
                Resume_Walk(p);
            } else {
                ShotIdle(loop);
            }
        }
    }

    // For the player, a finished attack cancels the move order instead of resuming it. moving is
    // cleared after ShotIdle, so the player stands still.
    if (loop == p1_id) {
        object& p = sprite[loop];
        if (p.score > 0 && Due(p.all_timer) && Status_In(p.status, {STATUS_FIRING, STATUS_KNIFE, STATUS_THROWING})) {
            if (p.moving) {
                p.emy_shooting = false;
                ShotIdle(loop);
                object& q = sprite[loop];
                q.moving = false;
                q.turning = false;
                q.anim_state = 0;
                q.update = true;
            } else {
                ShotIdle(loop);
            }
        }
    }

    object& w = sprite[loop];
    if (w.status == STATUS_WALK && Due(w.all_timer)) w.emy_shooting = false;

    object& h = sprite[loop];
    // Every pausing mobile unit keeps its destination on the player's centre and stays spotted for
    // 8 s. A shooter that finds the player beyond 0.8 leaves the pause and walks or idles at once.
    if (player && loop != p1_id && h.score > 0 && (h.status == STATUS_SHOT_PAUSE || h.status == STATUS_THROW_PAUSE) &&
        !h.bagging &&
        !Is_Static_Gun(h.sector)) {
        const object& pl = sprite[p1_id];
        h.mov_x = h.end_x = pl.w + pl.box_width / 2;
        h.mov_y = h.end_y = pl.z + pl.box_height / 2;
        h.spotted_timer = Now() + 8000;
        h.spotted = true;
        if (h.status == STATUS_SHOT_PAUSE && !Is_Guy_In_Range(loop, p1_id, 0.8f)) {
            if (h.moving) {
                h.emy_shooting = false;
                h.all_timer = Now() + 2000;
                Resume_Walk(h);
            } else {
                ShotIdle(loop);
            }
        }
    }
}

// Movement, heading, shooting, hearing, the mouse player's fire and regeneration.
void Late_Blocks(int loop, int f_rate) {
    bool player = Player_Present();
    object& u = sprite[loop];

    // Frames longer than 99 skip movement. The player may also move while firing as long as a
    // movement key is held.
    if (f_rate <= 99 && !lock_player && u.score > 0 && !u.turning && u.status != STATUS_RISING &&
        u.status != STATUS_FALLING &&
        (u.status == STATUS_WALK || (loop == p1_id && u.status == STATUS_FIRING && Movement_Key_Held())) && u.moving &&
            !u.bagging &&
        !Is_Static_Gun(u.sector))
        Moving_Code(loop, u.mov_x, u.mov_y, f_rate);

    object& h = sprite[loop];
    // Heading follows mov_x and mov_y for units not in an action that holds facing; a mov_x of
    // 10001 gets no heading.
    if (!lock_player && h.score > 0 && !h.turning && !Status_In(h.status, {STATUS_FALLING, STATUS_POSE, STATUS_FIRING,
        STATUS_KNIFE, STATUS_THROWING, STATUS_DOWNED, STATUS_LAST_CHANCE, STATUS_RISING}) &&
        h.mov_x != 10001)
        Set_Heading(loop, h.mov_x, h.mov_y, false);

    object& s = sprite[loop];
    Sanitise_Target(s);
    // A unit passes this gate at most once every 100 ms. Birds, generals and rescue units skip
    // Shoot_Test but still look for enemies.
    if (!lock_player && player && loop != p1_id && !(s.status == STATUS_POSE && s.anim == 0) && !s.emy_shooting &&
        !Status_In(s.status, {STATUS_HIT, STATUS_HIT_HARD, STATUS_FIRING, STATUS_DYING, STATUS_SHOT_PAUSE,
            STATUS_THROW_PAUSE, STATUS_FALLING, STATUS_DEAD, STATUS_RISING, STATUS_DOWNED, STATUS_LAST_CHANCE}) &&
            !s.turn_off && s.score > 0 &&
        Due(s.emy_shoot)) {
        s.emy_shoot = Now() + 100;
        if (s.sector != UNIT_BIRD && s.sector != UNIT_GENERAL && s.sector != UNIT_RESCUE) Shoot_Test(loop, f_rate);
        object& t = sprite[loop];
        // Shoot_Test may write fire_target, so it is checked again before the enemy search reads
        // it.
        Sanitise_Target(t);
        if (Due(t.reload_timer) && t.fire_target == -1) AI_Check_For_Enemies(loop);
    }

    object& n = sprite[loop];
    // While noise_maker is non-zero, every living, free, non-player unit runs Alert_Enemies in
    // every step.
    if (noise_maker != 0 && player && !ply_dead && loop != p1_id && n.score > 0 && !n.bagging && !n.turn_off)
        Alert_Enemies(-1, loop);

    // The rest concerns the player's own entry only.
    if (loop != p1_id) return;
    object& p = sprite[loop];
    Sanitise_Target(p);
    // The pointer scheme fires on its own: with shot_fired 1 it fires whenever reload allows, and
    // with 2 only when a target is held.
    if (CONTROL_SCHEME && !KEY_SPACE && !lock_player && !ply_dead && !player_in_water && player_type == 0 &&
        p.status != STATUS_FALLING && p.status != STATUS_HIT && p.score > 0 && Due(p.reload_timer) && hud_corner &&
        (shot_fired == 1 || (shot_fired == 2 && p.fire_target != -1)))
        Shoot_Test(loop, f_rate);

    object& r = sprite[loop];
    // A st_regen of 1 heals one point every 1500 ms, 2 every 1000 ms, and any other non-zero value
    // every 500 ms.
    if (!ply_dead && st_regen != 0 && Due(r.heal_timer)) {
        r.heal_timer = Now() + (st_regen == 1 ? 1500 : st_regen == 2 ? 1000 : 500);
        Calculate_Health(1);
    }
}

// Block order matters: each later block reads the statuses and timers that the earlier ones wrote
// in the same step.
void Unit_Entry(int loop, int f_rate) {
    Early_Blocks(loop, f_rate);
    // Only units in a walking scene go past the early blocks.
    if (!Walking_Scene() || sprite[loop].type != UNT) return;

    object& u = sprite[loop];
    // Triggers and object tests may rewrite fire_target, so it is checked before each read.
    Sanitise_Target(u);
    if (!lock_player && !u.turn_off) Test_sprite_to_trigger(loop);

    object& o = sprite[loop];
    Sanitise_Target(o);
    // The player's target is tested as an object only when it is one, or acts as one, and is not
    // under the pointer.
    if (!lock_player && loop == p1_id && o.fire_target != -1) {
        const object& t = sprite[o.fire_target];
        if ((t.type == OBJ || t.status == STATUS_AS_OBJECT) && !t.mouseover) Test_sprite_to_Obj(loop, o.fire_target);
    }

    object& b = sprite[loop];
    if (b.bombs_away && Due(b.bomb_timer)) {
        b.bombs_away = false;
        Bomb_Run(b.shell_x, b.shell_y, loop, 1);
    }

    object& t = sprite[loop];
    Sanitise_Target(t);
    // Targets with no score or falling are dropped; the player keeps a target that is still dying.
    if (Player_Present() && t.score > 0 && t.status != STATUS_RISING && t.fire_target != -1) {
        const object& target = sprite[t.fire_target];
        bool gone = target.score <= 0 || target.status == STATUS_FALLING;
        if (loop == p1_id && target.status == STATUS_DYING) gone = false;
        if (gone) {
            t.fire_target = -1;
            t.turning = false;
        }
    }

    Status_Blocks(loop);
    Action_Blocks(loop);
    Late_Blocks(loop, f_rate);
}

// Global deadlines that are rearmed once per step after all units have run.
void Tail(int f_rate) {
    (void)f_rate;
    if (Due(sinking_timer)) sinking_timer = Now() + 75;
    if (Due(squash_timer)) squash_timer = Now() + 150;

    if (!Walking_Scene()) return;
    // A game condition of 1 or 2 restarts the game when reset_map_timer passes; the condition
    // becomes 3 first, so the restart runs once.
    if ((game_condition == 1 || game_condition == 2) && Due(reset_map_timer)) {
        game_condition = 3;
        Start_Game();
    }
    if (Due(reduce_fog_timer)) reduce_fog_timer = Now() + 50;

    // The target flash: the marked sprite or effect blinks until the flash ends.
    object* f = nullptr;
    bool effect = false;
    // flash_on names a sprite below MAX_SPRITES, or an effect offset by FX_ID_BASE; any other
    // value flashes nothing.
    if (flash_on >= 0 && flash_on < MAX_SPRITES && sprite) {
        f = &sprite[flash_on];
    } else if (flash_on >= FX_ID_BASE && flash_on < FX_ID_BASE + MAX_FX && Fx) {
        f = &Fx[flash_on - FX_ID_BASE];
        effect = true;
    }
    if (f && !f->flash_target && f->dflash_timer == 0) {
        if (Due(target_flash_timer)) {
            target_flash_timer = Now() + 50;
            // Every 50 ms, alpha swaps between 1 and 0, or between 1 and 0.01 for an effect. When
            // the flash ends, alpha is set back to 1.
            f->alpha = f->alpha == 1.0f ? (effect ? 0.01f : 0.0f) : 1.0f;
        }
        if (Due(target_flash_mtimer)) {
            f->alpha = 1.0f;
            flash_on = -1;
        }
    }

    if (Due(range_timer)) range_timer = Now() + 250;
    // AI_Upkeep raises noise_maker to 2 when check_timer passes and clears alert_enemies. This
    // block then resets it in the same step, so the alert reaches the units for one step only.
    if (Due(check_timer)) {
        check_timer = Now() + 500;
        if (!alert_enemies) noise_maker = 0;
    }
}

} // namespace

void AI(int f_rate) {
    Trace_Call("AI");
    // A zero or negative frame time is treated as 1.
    if (f_rate <= 0) f_rate = 1;
    guys_mine_count = 0;

    AI_Upkeep(f_rate);

    if (sprite) {
        // The list count is clamped to the list's size: a count of -3 runs no entries, and entries
        // that are not valid sprite indices are skipped.
        int count = player_counter < 0 ? 0 : (player_counter > PLAYER_LIST_SIZE ? PLAYER_LIST_SIZE : player_counter);
        for (int i = 0; i < count; ++i) {
            int loop = player_list[i];
            if (!Sprite_Index_Valid(loop)) continue;
            Unit_Entry(loop, f_rate);
        }
    }

    // Tail runs after every entry, so the deadlines it rearms are the ones the units saw this
    // step.
    Tail(f_rate);
}
