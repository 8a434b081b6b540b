// The level events of the fortress interior (library, vaults, dungeon) and of the missile
// complex (airfield, control rooms, silos with their lever puzzles).
#include "scripts/level_events.h"

#include "combat/combat.h"
#include "common/codes.h"
#include "common/game_state.h"
#include "common/input.h"
#include "common/scene_state.h"
#include "common/sound_requests.h"
#include "common/story_state.h"
#include "common/world_state.h"
#include "hud/hud.h"
#include "hud/speech.h"
#include "platform/timer.h"
#include "scripts/level_event_tools.h"
#include "scripts/level_helpers.h"
#include "world/turning.h"

namespace {

// A guard of the vaults walking between two points while alive and unaware of the player.
struct vault_guard {
    int sprite;
    // a and b are the two patrol points the guard walks between; record points at the shared
    // patrol variable that is compared with them before each Check_Patrol call.
    int a;
    int b;
    int* record;
};

// Sprite indices of the dungeon's prisoner and jailer, used only by Dungeon_Event.
constexpr int PRISONER = 11;
constexpr int JAILER = 14;

// Turns unit k to face direction dir and heads it toward its own target.
void Face(int k, int dir) {
    // Units that are not in the level are skipped, so sprite[k] is never touched for them.
    if (!In_Level(k)) return;
    Convert_Dir_To_Angle(k, dir);
    Set_Heading(k, sprite[k].mov_x, sprite[k].mov_y, false);
}

// The markers of a scene of the missile complex: the points cleared, then with mission 13
// accepted point_open while the story flag is 0 and point_done while it is 1 (any other
// value when done_on_any); a flag of -1 gives point_open; always_on sets it without the mission.
struct silo_markers {
    // flag is read with Story_Flag; cleared, flag, point_open and point_done hold NO_ENTRY where
    // the scene has no such entry.
    int scene;
    int cleared[2];
    int flag;
    int point_open;
    int point_done;
    bool done_on_any;
    bool always_on;
};

constexpr int NO_ENTRY = -1;
// Flags 55 and 56 are also the lever puzzles' flags, so solving the puzzle of scene 33 or 35
// changes the markers of scenes 32 and 34 too. For scene 32 with flag 55 at 2, done_on_any shows
// point 3; for scene 31 with flag 54 at 2, neither point is shown.
constexpr silo_markers silo_marker_table[] = {
    {31, {2, 3}, 54, 2, 3, false, false},
    {32, {2, 3}, 55, 2, 3, true, false},
    {34, {2, 3}, 56, 2, 3, true, false},
    {36, {NO_ENTRY, NO_ENTRY}, NO_ENTRY, 8, NO_ENTRY, false, true},
    {37, {2, NO_ENTRY}, NO_ENTRY, 2, NO_ENTRY, false, false},
    {33, {1, 2}, 55, 1, 2, true, false},
    {35, {1, NO_ENTRY}, 56, 1, 2, true, false},
};

// The first row whose scene matches is applied, and then the loop stops; a scene with no row
// changes nothing.
void Silo_Markers(int s) {
    for (const silo_markers& m : silo_marker_table) {
        if (m.scene != s) continue;
        Clear_Points({m.cleared[0], m.cleared[1]});
        if (m.always_on) {
            Set_Objective_Marker(m.point_open, true);
        } else if (Mission_Accepted(MISSION_SILO)) {
            // A row without a flag (scene 37) counts as 0, so point_open is shown whenever the
            // mission is accepted.
            int f = m.flag < 0 ? 0 : Story_Flag(m.flag);
            if (f == 0) Set_Objective_Marker(m.point_open, true);
            else if (f == 1 || m.done_on_any) Set_Objective_Marker(m.point_done, true);
        }
        return;
    }
}

// A lever puzzle: its story flag and the solved pattern of levers 43, 44, 45.
struct lever_puzzle {
    int scene;
    int flag;
    bool on[3];
};
constexpr lever_puzzle lever_puzzles[] = {{33, 55, {true, false, true}}, {35, 56, {true, true, false}}};
constexpr int LEVERS[3] = {43, 44, 45};

// A lever is on one frame past its base animation and off at the base; any other frame counts as
// neither, which blocks the solved check.
bool Lever_On(int k) { return sprite[k].anim == sprite[k].base_anim + 1; }
bool Lever_Off(int k) { return sprite[k].anim == sprite[k].base_anim; }

}  // namespace

void Library_Event(int) {
    if (!Untimed_Step(0)) return;
    Clear_Points({4});
    if (Mission_Accepted(MISSION_FORTRESS)) Set_Objective_Marker(4, true);
    // Setting title_sequence to 1 moves on from step 0, so this setup runs only once.
    title_sequence = 1;
}

void Vaults_Event(int) {
    if (Untimed_Step(0)) {
        // The patrol records are reset so that each guard's first Check_Patrol calls start from a
        // known state.
        patroling1 = patroling2 = patroling3 = 0;
        Clear_Points({12});
        if (Mission_Accepted(MISSION_FORTRESS)) Set_Objective_Marker(12, true);
        Face(102, 8);
        Face(121, 5);
        title_sequence = 1;
    }
    if (!Untimed_Step(1)) return;
    // The turn_off test hides sprite 126 only once after flag 35 reaches 1.
    if (Story_Flag(35) == 1 && In_Level(126) && !sprite[126].turn_off) {
        Footprint(126, true);
        sprite[126].turn_off = true;
    }
    const bool open = Story_Flag(35) == 0;
    // Sprite 128 moves while flag 35 is 0 and can be grabbed once it is set.
    Set_Moving(128, open);
    Set_Grab(128, !open);
    const vault_guard guards[] = {{37, 8, 11, &patroling2}, {112, 10, 9, &patroling1}, {103, 6, 7, &patroling3}};
    for (const vault_guard& g : guards) {
        // Dead guards (score 0 or below) and guards that have spotted the player stop patrolling.
        if (!In_Level(g.sprite) || sprite[g.sprite].score <= 0 || sprite[g.sprite].spotted) continue;
        if (*g.record != g.a) Check_Patrol(g.sprite, g.a, g.b);
        if (*g.record != g.b) Check_Patrol(g.sprite, g.b, g.a);
    }
}

void Dungeon_Event(int) {
    const bool jailer = In_Level(JAILER);
    if (Untimed_Step(0)) {
        Face(JAILER, 3);
        // If the prisoner was already freed on an earlier visit, he is rescuable at once.
        if (In_Level(PRISONER)) sprite[PRISONER].sector_action = Story_Flag(44) == 1 ? OBJ_RESCUE : 0;
        title_sequence = 1;
    }
    if (Untimed_Step(1)) {
        if (jailer && sprite[JAILER].score > 0) Display_Message(PRISONER, MSG_HELPME);
        // The timer is set by hand, so steps 1 and 2 alternate and the plea repeats about every
        // four seconds while the jailer lives.
        title_timer = Now() + 4000;
        title_sequence = 2;
    }
    if (Timed_Step(2)) title_sequence = 1;
    // This runs on every call, whatever the step; flag 44 makes the success happen only once.
    if (Story_Flag(44) == 0 && jailer && sprite[JAILER].score <= 0) {
        Mission_Success_Pose(1000);
        Set_Story_Flag(44, 1);
        if (In_Level(PRISONER)) sprite[PRISONER].sector_action = OBJ_RESCUE;
    }
}

void Airfield_Event(int) {
    wind_sfx = true;
    stop_woods_sfx = 1;
    Clear_Points({1});
    // Without the mission, sprites 23, 22 and 1 take mouseover and footprint, and 23 cannot be
    // grabbed; with it, the reverse.
    const bool silo = Mission_Accepted(MISSION_SILO);
    if (silo) {
        Set_Objective_Marker(1, true);
        arrow_point = 23;
    }
    Set_Grab(23, silo);
    for (int k : {23, 22, 1}) {
        Set_Mouseover(k, !silo);
        Footprint(k, !silo);
    }
}

void Control_Event(int) {
    if (!Untimed_Step(0)) return;
    Clear_Points({8, 9});
    for (int k = 79; k <= 83; ++k) Set_Mouseover(k, false);
    // Flag 54 records whether the control room is done, and it also drives scene 31's markers.
    const int done = Story_Flag(54);
    if (Mission_Accepted(MISSION_SILO)) {
        if (done == 0) Set_Objective_Marker(8, true);
        if (done == 1) Set_Objective_Marker(9, true);
    }
    if (done == 1) {
        for (int k = 79; k <= 83; ++k) Set_Mouseover(k, true);
        for (int k = 84; k <= 88; ++k) {
            if (!In_Level(k)) continue;
            Reposition_Unit(k);
            object& u = sprite[k];
            u.turn_off = false;
            u.mouseover = false;
            u.grab_switch = true;
            // Restored units get 20 score per rank, and a CHIEF gets half as much again: rank 3
            // gives 60, or 90 for a chief.
            u.score = u.rank * 20;
            if (u.sector == CHIEF) u.score = (int)(u.score * 1.5f);
        }
    } else {
        for (int k = 84; k <= 88; ++k) {
            if (!In_Level(k)) continue;
            Footprint(k, true);
            object& u = sprite[k];
            // Until the flag is 1, units 84 to 88 are hidden, inert and have 0 score.
            u.turn_off = true;
            u.mouseover = true;
            u.grab_switch = false;
            u.score = 0;
        }
    }
    title_sequence = 1;
}

void Silo_Marker_Event(int) {
    if (!Untimed_Step(0)) return;
    Silo_Markers(scene);
    title_sequence = 1;
}

void Lever_Puzzle_Event(int) {
    const lever_puzzle* p = nullptr;
    // If no row matches, the event returns before step 0, and title_sequence is left unchanged.
    for (const lever_puzzle& x : lever_puzzles)
        if (x.scene == scene) p = &x;
    if (!p) return;
    bool levers = true;
    // All three levers must be present; otherwise only the markers and step 0 run.
    for (int k : LEVERS) levers = levers && In_Level(k);
    if (Untimed_Step(0)) {
        Silo_Markers(scene);
        if (levers) {
            const int solved = Story_Flag(p->flag);
            for (int i = 0; i < 3; ++i) {
                // An unsolved puzzle starts with every lever off; a solved one shows its pattern
                // and zeroes the levers' score.
                if (solved == 0) Play_Anim(LEVERS[i], 0, ANIM_ONCE, true);
                if (solved == 1) {
                    Play_Anim(LEVERS[i], p->on[i] ? 1 : 0, ANIM_ONCE, true);
                    sprite[LEVERS[i]].score = 0;
                }
            }
        }
        title_sequence = 1;
    }
    if (!levers) return;
    for (int k : LEVERS) {
        object& l = sprite[k];
        // A lever's moving flag is cleared after one toggle, so each time the flag is set it flips
        // the lever once between frame 0 and frame 1.
        if (!l.moving) continue;
        click_sfx = true;
        mouseleft = false;
        l.moving = false;
        Play_Anim(k, Lever_Off(k) ? 1 : 0, ANIM_ONCE, true);
    }
    // Once the flag is set, the pattern is no longer checked.
    if (Story_Flag(p->flag) != 0) return;
    for (int i = 0; i < 3; ++i)
        if (p->on[i] ? !Lever_On(LEVERS[i]) : !Lever_Off(LEVERS[i])) return;
    for (int k : LEVERS) sprite[k].score = 0;
    Set_Story_Flag(p->flag, 1);
    // With no player unit (p1_id is -1), the message and the pose are skipped, but the puzzle
    // still counts as solved.
    if (p1_id != -1) {
        Display_Message(p1_id, MSG_BROKEN);
        Mission_Success_Pose(4000);
    }
    // Point 1 is the point_open of both puzzle scenes.
    Set_Objective_Marker(1, false);
}
