// The upkeep that opens each AI step: camera, healing, grenade throw, reload, explosion chain,
// walk counters, spawning by distance, camera path, light points and the timers, on the
// virtual clock.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "combat/awareness.h"
#include "combat/combat.h"
#include "combat/upkeep.h"
#include "common/call_trace.h"
#include "common/codes.h"
#include "common/game_state.h"
#include "common/input.h"
#include "common/scene_state.h"
#include "common/sound_requests.h"
#include "common/story_state.h"
#include "common/world_state.h"
#include "content/level_table.h"
#include "content/object_setup.h"
#include "content/scene_loader.h"
#include "hud/hud.h"
#include "main/frame_loop.h"
#include "main/keyboard.h"
#include "main/messages.h"
#include "main/startup.h"
#include "platform/timer.h"
#include "support/virtual_clock.h"

namespace {

// Sprite index of the player; SetUp points p1_id at it, and P() returns this record.
constexpr int PLAYER = 0;

// Each test starts with a 150 by 150 map, walking mode and a full-health player at the origin.
// AI_Upkeep's helper calls are recorded through call_trace into trace, so a test can check which
// helpers a step reached.
class Upkeep : public ::testing::Test {
protected:
    // Names pushed through call_trace while the test runs. Count searches this list, so it holds
    // only the calls from the current test.
    std::vector<std::string> trace;

    // The test clock and the records come first, because the later steps write into sprite and the
    // last one advances that clock.
    void SetUp() override {
        Use_Test_Clock();
        Allocate_Records();
        call_trace = &trace;
        // 150 cells each way, so MAP_TILES is 150 * 150 = 22500. A start of 7.5 puts the map's 15
        // units across centred on the origin, which gives the camera bounds used further down.
        MAP_WIDTH = MAP_HEIGHT = 150;
        MAP_TILES = 22500;
        map_startX = map_startY = 7.5f;
        // With an empty collision map, no cell blocks a move or carries a mark.
        std::memset(map_col, 0, sizeof(map_col));
        game_mode = MODE_WALK;
        Level = 2;
        zoom_factor = 1.0f;
        // The vertical camera limits scale by this ratio, which is why camY stops at 6.75 where
        // camX stops at 6.5.
        sc_ratio = 0.75f;
        p1_id = PLAYER;
        player_type = 0;
        PLY_VITALITY = 100;
        object& p = sprite[PLAYER];
        p.type = UNT;
        p.score = 100;
        p.status = 3;
        // The box is one cell wide and the figure 0.2. The camera aims at the figure's middle, x +
        // width / 2, not at the box.
        p.box_width = p.box_height = 0.1f;
        p.width = p.height = 0.2f;
        p.w = p.x = 0.0f;
        p.z = p.y = 0.0f;
        p.reached_node = -1;
        p.fire_target = -1;
        // The player is the only live sprite, so nothing else takes part in the step.
        no_sprites = 1;
        // A fade timer of zero means the medal check is not held back;
        // MedalsAreCheckedOnlyAfterTheFade sets it to a later time.
        fade_timer = 0;
        Advance_Ms(1);
    }
    void TearDown() override {
        // call_trace is detached before the records are freed and before trace is destroyed, so
        // nothing after the test pushes into a dead vector.
        call_trace = nullptr;
        Free_Records();
    }
    // Counts how often a helper ran, for example Calculate_Inventory after the last grenade leaves
    // its slot.
    int Count(const std::string& name) const { return (int)std::count(trace.begin(), trace.end(), name); }
    static object& P() { return sprite[PLAYER]; }
};

// ---- Camera -------------------------------------------------------------------------------

// The view closes half its gap to the soldier every 200 ms, whatever the frame rate: a walk's
// end leaves it no long glide.
TEST_F(Upkeep, CameraGlidesByTimeNotByFrames) {
    object& p = P();
    p.x = 0.1f;
    p.width = 0.2f;
    p.y = 0.1f;
    // The glide aims the view at -(x + width / 2) = -0.2 across and at -y = -0.1 up and down.
    const float tx = -(0.1f + 0.1f), ty = -0.1f;
    // Frame lengths from 4 to 40 ms must all reach the same point, because the glide is timed in
    // ms and not counted in frames.
    for (int frame_ms : {4, 10, 16, 40}) {
        SCOPED_TRACE(frame_ms);
        camX = camY = 0.0f;
        camX_OFFSET = camY_OFFSET = 0.0f;
        for (int t = 0; t < 400; t += frame_ms) AI_Upkeep(frame_ms);
        // 400 ms (give or take a frame): a quarter of the gap is left.
        const float left = std::pow(0.5f, (float)((400 + frame_ms - 1) / frame_ms * frame_ms) / 200.0f);
        // Each frame length here divides 400, so exactly 400 ms pass and the gap halves twice:
        // left is 0.25, and camX should be 0.75 of -0.2, which is -0.15.
        EXPECT_NEAR(camX, tx * (1.0f - left), 1e-4f);
        EXPECT_NEAR(camY, ty * (1.0f - left), 1e-4f);
        // A looser ratio check that stays meaningful even if a frame length overshoots 400 ms.
        EXPECT_NEAR(camX / tx, 0.75f, 0.04f);
    }
}

// However far the soldier runs ahead of the glide or the pointer's lean pulls, the middle of
// his figure stays within the middle of the view: 0.4 of the half view across, 0.35 up and
// down. The pointer keeps its place on the screen as the view moves.
TEST_F(Upkeep, CameraKeepsTheSoldierWellInsideTheView) {
    object& p = P();
    p.width = 0.2f;
    // The figure's middle is at (x + 0.1, y + 0.15), the offsets used in the band checks below.
    p.height = 0.3f;
    struct Case { const char* name; float px, py, lean_x, lean_y; };
    const Case cases[] = {
        {"ran off to the right", 1.0f, 0.5f, 0.0f, 0.0f},
        {"ran off to the left and down", -1.5f, -0.8f, 0.0f, 0.0f},
        {"pointer's lean at its most", 0.0f, 0.0f, 0.7f, -0.6f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        p.x = c.px;
        p.y = c.py;
        // Each case starts with the view at the origin, so the band has to pull it the whole way
        // on the first frames.
        camX = camY = 0.0f;
        camX_OFFSET = c.lean_x;
        camY_OFFSET = c.lean_y;
        // The pointer is set in world coordinates. The final checks show it moves with the view,
        // so mouseX + camX keeps its screen place of 0.25.
        mouseX = 0.25f;
        mouseY = -0.1f;
        for (int k = 0; k < 100; ++k) {
            // The band is checked after every frame, not only at the end. In the first case the
            // middle is at 1.1, so -camX must reach at least 0.7 after the first 16 ms.
            AI_Upkeep(16);
            // The view's centre is (-camX, -camY); the figure's middle (x + width/2, y + height/2).
            ASSERT_LE(std::fabs(-camX - (c.px + 0.1f)), 0.4f * zoom_factor + 1e-5f) << k;
            // The vertical band is 0.35 * zoom_factor * sc_ratio, which is 0.2625 here.
            ASSERT_LE(std::fabs(-camY - (c.py + 0.15f)), 0.35f * zoom_factor * sc_ratio + 1e-5f) << k;
        }
        EXPECT_NEAR(mouseX + camX, 0.25f, 1e-5f);
        EXPECT_NEAR(mouseY + camY, -0.1f, 1e-5f);
    }
    // The lean is cleared so that it cannot push the scripted path check that follows.
    camX_OFFSET = camY_OFFSET = 0.0f;
    // A scripted camera path takes the view where it goes.
    p.x = p.y = 0.0f;
    // With the player at the origin, the band would keep camX at -0.5 or above. Ending below -1.5
    // shows that a moving camera path is not held by the band.
    camX = -2.0f;
    camY = 0.0f;
    cam_moving = true;
    AI_Upkeep(16);
    EXPECT_LT(camX, -1.5f);
    cam_moving = false;
}

TEST_F(Upkeep, CameraStaysInsideTheMap) {
    struct Case { float px, py; float cam_x, cam_y; };
    // Map 150 x 150 cells centred on the origin: camX within [1 - 7.5, 7.5 - 1],
    // camY within [0.75 - 7.5, 7.5 - 0.75].
    const Case cases[] = {
        {-50.0f, -50.0f, 6.5f, 6.75f},   // far to the lower left
        {50.0f, 50.0f, -6.5f, -6.75f},   // far to the upper right
    };
    for (const Case& c : cases) {
        P().x = c.px;
        P().y = c.py;
        // The view starts already on the far player, so only the clamp moves it. A player at -50
        // would want camX 50, which is cut to 6.5.
        camX = -c.px;
        camY = -c.py;
        AI_Upkeep(16);
        EXPECT_FLOAT_EQ(camX, c.cam_x) << c.px;
        EXPECT_FLOAT_EQ(camY, c.cam_y) << c.py;
    }
}

TEST_F(Upkeep, NoCameraFollowOnSlowFramesOrOutsideWalking) {
    P().x = 2.0f;
    camX = camY = 0.0f;
    // A 100 ms frame leaves the view where it is while the mode is still walking.
    AI_Upkeep(100);
    EXPECT_FLOAT_EQ(camX, 0.0f);
    // Cutscene mode does not follow either, even at a normal frame length.
    game_mode = MODE_CINE;
    AI_Upkeep(16);
    EXPECT_FLOAT_EQ(camX, 0.0f);
}

TEST_F(Upkeep, CameraPathMovesTowardItsPointAndStopsThere) {
    points[0] = a_point{};
    points[0].x = 1.0f;
    points[0].y = 0.0f;
    no_points = 1;
    next_cam = 0;
    cam_moving = true;
    // Cutscene mode turns the follow off, so only the path moves the view.
    game_mode = MODE_CINE;  // no follow
    camX = camY = 0.0f;
    struct Case { int speed; float per_ms; };
    for (const Case& c : {Case{0, 0.0002f}, Case{1, 0.0003f}, Case{2, 0.0005f}}) {
        camX = camY = 0.0f;
        cam_speed = c.speed;
        AI_Upkeep(10);
        // Movement is 1.2 * 10 ms * rate, so speed 2 moves 0.006 toward x = 1 and leaves camY
        // alone.
        EXPECT_NEAR(-camX, 1.2f * 10 * c.per_ms, 1e-6f) << "speed " << c.speed;
        EXPECT_NEAR(camY, 0.0f, 1e-6f);
        EXPECT_TRUE(cam_moving);
    }
    // This puts the view 0.04 short of the point, inside the 0.05 stop distance, so the path ends.
    camX = -0.96f;  // within 0.05 of the point
    AI_Upkeep(10);
    EXPECT_FALSE(cam_moving);
}

TEST_F(Upkeep, ACameraPathToAPointThatDoesNotExistEnds) {
    // -1, no_points itself and a value past MAX_POINTS all name no point. The path ends and the
    // camera stays where it was.
    for (int next : {-1, 5, MAX_POINTS + 3}) {
        no_points = 5;
        next_cam = next;
        cam_moving = true;
        camX = camY = 0.0f;
        game_mode = MODE_CINE;
        AI_Upkeep(10);
        EXPECT_FALSE(cam_moving) << next;
        EXPECT_FLOAT_EQ(camX, 0.0f);
    }
}

// ---- Healing ------------------------------------------------------------------------------

TEST_F(Upkeep, HealingSpeedsUpByFourMsPerPointDownToForty) {
    object& p = P();
    p.score = 20;
    start_healing = true;
    healup_addition = 60;
    current_healthkit = 2;
    remove_healthkit = true;
    std::vector<int> heal_times;
    // Runs one frame per ms until health is full, for at most 6000 frames.
    for (int t = 0; t < 6000 && p.score < 100; ++t) {
        const int before = p.score;
        AI_Upkeep(1);
        if (p.score > before) heal_times.push_back(Now());
        Advance_Ms(1);
    }
    // At least 8 heal ticks are needed for the seven intervals below.
    ASSERT_GE(heal_times.size(), 8u);
    // Intervals of 60, 56, 52, 48, 44, 40, 40 ... (plus the one ms of "past due").
    const int expected[] = {61, 57, 53, 49, 45, 41, 41};
    // Each interval is healup_addition plus the one ms between frames: 60 + 1, then 4 less each
    // time, down to the floor of 40 + 1.
    for (int i = 0; i < 7; ++i) EXPECT_EQ(heal_times[i + 1] - heal_times[i], expected[i]) << i;
    EXPECT_EQ(healup_addition, 40);
    EXPECT_EQ(p.score, 100);
    // Healing from 20 to 100 uses one of the two kits and clears remove_healthkit.
    EXPECT_EQ(current_healthkit, 1) << "one kit used up";
    EXPECT_FALSE(remove_healthkit);
    EXPECT_EQ(old_message, MSG_HEALING);
    EXPECT_TRUE(healup_sfx);
}

TEST_F(Upkeep, HealingStopsWhenThePlayerActs) {
    object& p = P();
    p.score = 50;
    start_healing = true;
    remove_healthkit = true;
    // Status 29 counts as acting: healing stops and the pending kit removal is cancelled, with no
    // health gained.
    p.status = 29;
    AI_Upkeep(16);
    EXPECT_FALSE(start_healing);
    EXPECT_FALSE(remove_healthkit);
    EXPECT_EQ(p.score, 50);
    p.status = 3;
    start_healing = true;
    // A reload in progress also ends healing.
    reloading = true;
    AI_Upkeep(16);
    EXPECT_FALSE(start_healing);
}

TEST_F(Upkeep, HealingFlashesAndBumpsEveryFourthTick) {
    object& p = P();
    p.score = 10;
    start_healing = true;
    // A very large interval means no heal point ever comes due, so only the flash and bump cadence
    // shows.
    healup_addition = 100000;  // only the flash ticks matter here
    int bumps = 0;
    for (int tick = 0; tick < 8; ++tick) {
        healup_sfx = false;
        AI_Upkeep(1);
        EXPECT_TRUE(p.flash_target);
        if (healup_sfx) {
            bumps++;
            EXPECT_TRUE(bump_player);
        }
        // Calls 151 ms apart. Two sound-and-bump ticks out of eight means one in every four.
        Advance_Ms(151);
    }
    EXPECT_EQ(bumps, 2);
}

// ---- Party power and momentum -------------------------------------------------------------

TEST_F(Upkeep, PartyPowerNeedsThreeKitsAndFullHealthAndBouncesThePlayer) {
    current_healthkit = 3;
    // Three kits at 99 health are not enough; full health is also needed.
    P().score = 99;
    AI_Upkeep(16);
    EXPECT_FALSE(party_power);
    P().score = 100;
    AI_Upkeep(16);
    EXPECT_TRUE(party_power);
    // On the frame party power starts, slot 37 still shows 7. The slots read 9 only from the next
    // frame.
    EXPECT_EQ(hud[37].anim, 7) << "the HUD slots follow from the next frame";
    AI_Upkeep(16);
    EXPECT_EQ(hud[37].anim, 9);
    EXPECT_EQ(hud[52].anim, 9);
    EXPECT_EQ(hud[53].anim, 9);
    std::vector<std::pair<int, bool>> changes;
    bool last = bump_player;
    for (int t = 0; t < 2000; ++t) {
        Advance_Ms(1);
        AI_Upkeep(1);
        if (bump_player != last) changes.push_back({Now(), bump_player});
        last = bump_player;
    }
    ASSERT_GE(changes.size(), 3u);
    // The bump flag changes are seen one ms late, so an on phase measures 101 ms and an off phase
    // 751 ms. The expected gap follows the state at each change.
    EXPECT_EQ(changes[1].first - changes[0].first, changes[0].second ? 101 : 751);
    EXPECT_EQ(changes[2].first - changes[1].first, changes[1].second ? 101 : 751);
}

TEST_F(Upkeep, KeyboardMomentumFadesAndStopsThePlayer) {
    CONTROL_SCHEME = false;
    object& p = P();
    p.status = 27;
    p.moving = true;
    KEY_FORWARD = true;
    AI_Upkeep(16);
    // Holding forward sets the keyboard momentum to full.
    EXPECT_FLOAT_EQ(ply_accel, 1.0f);
    KEY_FORWARD = false;
    AI_Upkeep(50);
    // Released, the momentum fades by 3e-7 per ms: 50 ms takes off 1.5e-5.
    EXPECT_NEAR(ply_accel, 1.0f - 50 * 3e-07f, 1e-7f);
    ply_accel = 1e-6f;
    AI_Upkeep(50);
    // From 1e-6, a 50 ms fade would go below zero. It stops at 0, and the walker is halted and set
    // back to status 3.
    EXPECT_FLOAT_EQ(ply_accel, 0.0f);
    EXPECT_FALSE(p.moving);
    EXPECT_EQ(p.status, 3);
}

// ---- Grenade throw ------------------------------------------------------------------------

TEST_F(Upkeep, AGrenadeWaitsUntilThePlayerHasTurned) {
    object& p = P();
    player_inv[4] = 28;
    player_inv_value[4] = 2;
    current_weapon = 4;
    throw_grenade = true;
    p.angle = 1.0f;
    // The player is not yet facing the throw, so the grenade stays pending and no effect is
    // spawned.
    p.tar_angle = 2.0f;
    AI_Upkeep(16);
    EXPECT_TRUE(throw_grenade);
    EXPECT_EQ(no_fx, 0);
    p.angle = 2.0f;
    AI_Upkeep(16);
    EXPECT_FALSE(throw_grenade);
    EXPECT_EQ(p.status, 67);
    EXPECT_TRUE(chop_sfx);
    // The throw spawns two effects, ids 27 and 8, and takes one grenade from the stack of 2. The
    // weapon stays selected while grenades remain.
    ASSERT_EQ(no_fx, 2);
    EXPECT_EQ(Fx[0].sector, 27);
    EXPECT_EQ(Fx[1].sector, 28);
    EXPECT_EQ(Fx[0].id, 27);
    EXPECT_EQ(Fx[1].id, 8);
    EXPECT_EQ(player_inv_value[4], 1);
    EXPECT_EQ(current_weapon, 4);
}

TEST_F(Upkeep, TheLastGrenadeEmptiesItsSlot) {
    player_inv[4] = 28;
    player_inv_value[4] = 1;
    player_inv_value1[4] = 3;
    player_inv_value2[4] = 1;
    current_weapon = 4;
    throw_grenade = true;
    AI_Upkeep(16);
    // The last grenade clears the slot's code and all three of its counters, deselects the weapon
    // and recalculates the inventory.
    EXPECT_EQ(player_inv[4], 0);
    EXPECT_EQ(player_inv_value[4], 0);
    EXPECT_EQ(player_inv_value1[4], 0);
    EXPECT_EQ(player_inv_value2[4], 0);
    EXPECT_EQ(current_weapon, -1);
    EXPECT_GE(Count("Calculate_Inventory"), 1);
}

TEST_F(Upkeep, AGrenadeWithoutAHeldSlotTouchesNoSlot) {
    current_weapon = -1;
    throw_grenade = true;
    // Every slot is set to 5, so any count taken from any slot would show.
    for (int s = 0; s < 16; ++s) player_inv_value[s] = 5;
    AI_Upkeep(16);
    // With no slot held, the throw still happens.
    EXPECT_EQ(P().status, 67);
    for (int s = 0; s < 16; ++s) EXPECT_EQ(player_inv_value[s], 5) << s;
}

TEST_F(Upkeep, NoThrowWhileBusyDeadOrLocked) {
    struct Case { const char* what; int status; bool dead; bool locked; bool scene_change; };
    const Case cases[] = {
        {"knifing", 54, false, false, false}, {"throwing", 67, false, false, false},
        {"dead", 3, true, false, false},      {"locked", 3, false, true, false},
        {"leaving", 3, false, false, true},
    };
    // Each case sets all five blockers again, so exactly one of them holds back the throw and
    // nothing is spawned.
    for (const Case& c : cases) {
        P().status = c.status;
        ply_dead = c.dead;
        lock_player = c.locked;
        next_scene = c.scene_change;
        throw_grenade = true;
        AI_Upkeep(16);
        EXPECT_TRUE(throw_grenade) << c.what;
        EXPECT_EQ(no_fx, 0) << c.what;
    }
}

// ---- Reload -------------------------------------------------------------------------------

TEST_F(Upkeep, AReloadTakesFromSeveralStacksAndFillsTheOtherSlotOfATwoSlotWeapon) {
    GUN_CAPACITY = 10;
    player_inv[2] = 6;  // rifle, left slot
    player_inv[3] = 7;  // rifle, right slot (held)
    player_inv_value2[2] = 2;
    player_inv_value2[3] = 2;
    player_inv[5] = RIFLE_AMMO;
    player_inv_value[5] = 3;
    player_inv[6] = PISTOL_AMMO;
    player_inv_value[6] = 50;
    player_inv[9] = RIFLE_AMMO;
    player_inv_value[9] = 20;
    current_weapon = 3;
    reloading = true;
    // The reload is due 100 ms from now; until then nothing is loaded.
    ply_reload_timer = Now() + 100;
    AI_Upkeep(16);
    EXPECT_TRUE(reloading);
    Advance_Ms(101);
    AI_Upkeep(16);
    EXPECT_FALSE(reloading);
    EXPECT_TRUE(cash_up_sfx);
    EXPECT_EQ(weapon_type, 5);
    // The held slot needs 8 rounds: 3 come from slot 5, which is then cleared, and 5 from slot 9,
    // which drops 20 to 15. The pistol stack is not touched, and the left slot also reads 10.
    EXPECT_EQ(player_inv_value2[3], 10);
    EXPECT_EQ(player_inv_value2[2], 10);
    EXPECT_EQ(player_inv[5], 0) << "the first stack is used up and cleared";
    EXPECT_EQ(player_inv_value[5], 0);
    EXPECT_EQ(player_inv_value[9], 15);
    EXPECT_EQ(player_inv_value[6], 50);
    EXPECT_EQ(P().status, 3);
    // The bullet display is recalculated after the load.
    EXPECT_GE(Count("Calculate_Bullets"), 1);
}

TEST_F(Upkeep, ReloadFamiliesTakeTheirOwnAmmunition) {
    struct Case { int code; int family; int ammo; };
    const Case cases[] = {{8, 5, RIFLE_AMMO},   {10, 9, PISTOL_AMMO}, {11, 9, PISTOL_AMMO},
                          {33, 32, SHELLS},     {35, 32, SHELLS},     {38, 37, BULLETS},
                          {40, 37, BULLETS}};
    // Each case clears the inventory first, so only that case's gun and stack are present.
    for (const Case& c : cases) {
        std::memset(player_inv, 0, sizeof(player_inv));
        std::memset(player_inv_value, 0, sizeof(player_inv_value));
        std::memset(player_inv_value2, 0, sizeof(player_inv_value2));
        GUN_CAPACITY = 6;
        player_inv[1] = c.code;
        player_inv_value[1] = 1;
        player_inv[8] = c.ammo;
        player_inv_value[8] = 10;
        current_weapon = 1;
        reloading = true;
        // A timer of 0 makes the reload due at once.
        ply_reload_timer = 0;
        has_unlimited = false;
        AI_Upkeep(16);
        EXPECT_EQ(weapon_type, c.family) << "code " << c.code;
        EXPECT_EQ(player_inv_value2[1], 6) << "code " << c.code;
        // An empty gun of capacity 6 takes 6 of the 10 rounds, whichever family it belongs to.
        EXPECT_EQ(player_inv_value[8], 4) << "code " << c.code;
    }
}

TEST_F(Upkeep, AnUnlimitedPistolLoadsTwentyFourWithoutAmmunition) {
    GUN_CAPACITY = 8;
    has_unlimited = true;
    player_inv[1] = 10;
    player_inv_value[1] = 4;
    player_inv[8] = PISTOL_AMMO;
    player_inv_value[8] = 10;
    current_weapon = 1;
    reloading = true;
    AI_Upkeep(16);
    // An unlimited pistol loads 24 with capacity 8, and its ammunition stack stays at 10.
    EXPECT_EQ(player_inv_value2[1], 24);
    EXPECT_EQ(player_inv_value[8], 10);
}

TEST_F(Upkeep, AStackRecordedWithoutRoundsGivesNoneAndIsCleared) {
    GUN_CAPACITY = 6;
    player_inv[1] = 10;
    player_inv_value[1] = 1;
    player_inv[4] = PISTOL_AMMO;
    // A negative count gives no rounds. The stack is cleared, and loading goes on to slot 8.
    player_inv_value[4] = -5;
    player_inv[8] = PISTOL_AMMO;
    player_inv_value[8] = 3;
    current_weapon = 1;
    reloading = true;
    AI_Upkeep(16);
    // Slot 8's 3 rounds are all taken, short of 6, which empties that slot and clears it.
    EXPECT_EQ(player_inv_value2[1], 3);
    EXPECT_EQ(player_inv[4], 0);
    EXPECT_EQ(player_inv_value[4], 0);
    EXPECT_EQ(player_inv[8], 0);
}

TEST_F(Upkeep, AReloadTicksEverySecondAndEndsWalkingWhenMoving) {
    GUN_CAPACITY = 6;
    // Keyboard momentum would idle the walker again, which would hide the walking status checked
    // at the end.
    CONTROL_SCHEME = true;  // no keyboard momentum to idle the walker again
    player_inv[1] = 10;
    current_weapon = 1;
    reloading = true;
    reload_count = 0;
    ply_reload_timer = Now() + 2500;
    int ticks = 0;
    for (int t = 0; t <= 2600; ++t) {
        potion_up_sfx = false;
        // The player starts moving shortly before the reload ends, so the end of the reload sees a
        // moving player.
        if (t == 2400) P().moving = true;
        AI_Upkeep(1);
        ticks += potion_up_sfx;
        Advance_Ms(1);
    }
    EXPECT_FALSE(reloading);
    // The tick sound plays every 1000 ms from the first frame, seen one ms late at each second.
    EXPECT_EQ(ticks, 3) << "at 1, 1002 and 2003 ms";
    // A reload that ends while moving puts the player back to walking and drops any fire target.
    EXPECT_EQ(P().status, 27);
    EXPECT_EQ(P().fire_target, -1);
}

TEST_F(Upkeep, AReloadWithAWeaponSlotOutsideTheInventoryIsLeftPending) {
    // 16, 99 and -7 fall outside the 16 inventory slots. The reload stays pending, with no slot
    // read.
    for (int slot : {16, 99, -7}) {
        current_weapon = slot;
        reloading = true;
        AI_Upkeep(16);
        EXPECT_TRUE(reloading) << slot;
    }
}

// ---- Explosion chain ----------------------------------------------------------------------

TEST_F(Upkeep, TheExplosionChainFiresSeventeenBlastsOnItsSchedule) {
    exploding_id = 0;
    // A timer already past makes the first blast fire on the first frame.
    exploding_timer = Now() - 1;
    exploding_count = 0;
    current_main = 2;
    global_objects[18] = global_objects[19] = 1;
    const int start = Now();
    std::vector<int> blasts;
    for (int t = 0; t < 6000; ++t) {
        const int before = exploding_count;
        const int id_before = exploding_id;
        AI_Upkeep(1);
        // A blast is either a change in the count or the frame the chain ends. The last blast
        // clears exploding_id rather than moving the count.
        if (exploding_count != before || (id_before != -1 && exploding_id == -1)) blasts.push_back(Now() - start);
        Advance_Ms(1);
    }
    ASSERT_EQ(blasts.size(), 17u);
    EXPECT_EQ(blasts[0], 0);
    EXPECT_EQ(blasts[1], 501);
    EXPECT_EQ(blasts[2], 1002);
    EXPECT_EQ(blasts[3], 1503);
    // The chain has 17 blasts: three gaps of 501 ms, then 13 of 201 ms, each one ms late because
    // of the frame step.
    for (int i = 4; i < 17; ++i) EXPECT_EQ(blasts[i] - blasts[i - 1], 201) << i;
    EXPECT_EQ(exploding_id, -1);
    EXPECT_EQ(exploding_count, 0);
    EXPECT_EQ(old_message, 41);
}

TEST_F(Upkeep, AnExplosionChainOnANonSpriteEnds) {
    // An id past the sprite array ends the chain at once: both fields are reset and no effect is
    // spawned.
    exploding_id = MAX_SPRITES + 5;
    exploding_count = 3;
    AI_Upkeep(16);
    EXPECT_EQ(exploding_id, -1);
    EXPECT_EQ(exploding_count, 0);
    EXPECT_EQ(no_fx, 0);
}

// ---- Counters, spawning, follow point -----------------------------------------------------

TEST_F(Upkeep, WalkCountersCountStepsAndMiles) {
    player_walked = 0;
    player_miles = 0;
    // Each frame with 140 step units counts a step and zeroes step_traveled. After 3281 such steps
    // the mile counter reads 1 and player_walked is back at 0.
    for (int i = 0; i < 3281; ++i) {
        step_traveled = 140.0f;
        AI_Upkeep(16);
        EXPECT_FLOAT_EQ(step_traveled, 0.0f);
    }
    EXPECT_EQ(player_miles, 1);
    EXPECT_EQ(player_walked, 0);

    player_in_water = true;
    lock_player = true;  // keeps the crouch check from reading the dry map under the player
    step_traveled = 150.0f;
    AI_Upkeep(16);
    // In water, 150 units are not yet a step and are kept; 200 units are.
    EXPECT_FLOAT_EQ(step_traveled, 150.0f) << "wading steps are longer";
    step_traveled = 200.0f;
    AI_Upkeep(16);
    EXPECT_FLOAT_EQ(step_traveled, 0.0f);
    EXPECT_EQ(player_walked, 0);
}

TEST_F(Upkeep, NoSpawningByDistanceOnQuietLevels) {
    spawn_level_number = 3;
    // None of these levels spawns by distance: both distance_traveled and the group are left as
    // they were.
    for (int level : {LVL_TRAINING, LVL_BASE, LVL_TEST, LVL_ROADWAY, LVL_ORCHARD, LVL_BOOT_ROAD,
                      LVL_BEACH_ROAD, LVL_AIRFIELD}) {
        Level = level;
        distance_traveled = 2.0f;
        spawn_group = 1;
        AI_Upkeep(16);
        EXPECT_FLOAT_EQ(distance_traveled, 2.0f) << level;
        EXPECT_EQ(spawn_group, 1) << level;
    }
    Level = LVL_VILLAGE;
    // Inside a dungeon, the village does not spawn either.
    in_dungeon = true;
    AI_Upkeep(16);
    EXPECT_FLOAT_EQ(distance_traveled, 2.0f) << "dungeon";
}

TEST_F(Upkeep, ARefusedSpawnIsRetriedNextFrame) {
    Level = LVL_VILLAGE;  // no ground that units spawn on: every attempt is refused
    spawn_level_number = 1;
    spawn_group = 1;
    distance_traveled = 1.5f;
    AI_Upkeep(16);
    AI_Upkeep(16);
    // A refused spawn keeps the distance and the group, so the next frame tries again.
    EXPECT_FLOAT_EQ(distance_traveled, 1.5f);
    EXPECT_EQ(spawn_group, 1);
}

TEST_F(Upkeep, ASpawnResetsTheDistanceAndCyclesTheGroup) {
    // Tile 416 everywhere gives every attempt ground to spawn on.
    std::fill(std::begin(tiles), std::end(tiles), 416);  // spawnable ground everywhere
    Level = LVL_VILLAGE;
    spawn_level_number = 1;
    spawn_group = 0;
    distance_traveled = 1.5f;
    AI_Upkeep(16);
    ASSERT_FLOAT_EQ(distance_traveled, 0.0f);
    EXPECT_EQ(spawn_group, 1);
    distance_traveled = 1.5f;
    AI_Upkeep(16);
    ASSERT_FLOAT_EQ(distance_traveled, 0.0f);
    EXPECT_EQ(spawn_group, 2);
    distance_traveled = 1.5f;
    AI_Upkeep(16);
    ASSERT_FLOAT_EQ(distance_traveled, 0.0f);
    // With spawn_level_number 1, the group runs 0, 1, 2 and then wraps to 0. Each spawn resets the
    // distance.
    EXPECT_EQ(spawn_group, 0) << "back to 0 once above spawn_level_number + 1";
}

TEST_F(Upkeep, TheFollowPointIsThePlayersCell) {
    P().w = 1.0f;
    P().z = -2.0f;
    distance_traveled = 0.02f;
    AI_Upkeep(16);
    // At 0.02 the follow point is not moved yet. At 0.05 it moves.
    EXPECT_EQ(follow_x, 0);
    distance_traveled = 0.05f;
    AI_Upkeep(16);
    // The cell is (w + 0.05 + 5) * 10, cut to an integer: 60 across and 30 for z = -2.
    EXPECT_EQ(follow_x, (int)((1.05f + 5) * 10));
    EXPECT_EQ(follow_y, (int)((-1.95f + 5) * 10));
}

// ---- Light points, timers and outcomes ----------------------------------------------------

TEST_F(Upkeep, ExpiredLightPointsAreRemovedAndTheNextLooksAgainNextFrame) {
    for (int i = 0; i < 4; ++i) {
        points[i] = a_point{};
        points[i].x = (float)i;
        points[i].anim = 100 + i;
        points[i].c1 = LIGHT_PNT;
        points[i].score = 1000000;
    }
    // Point 3 is not a light, so it never expires here.
    points[3].c1 = 1;
    points[1].score = Now();  // reached
    points[2].score = Now();  // reached, moves into the freed place
    no_points = 4;
    AI_Upkeep(16);
    // Only one expired light goes per frame. Point 2 moves into the freed place and is not looked
    // at again until the next frame.
    ASSERT_EQ(no_points, 3);
    EXPECT_FLOAT_EQ(points[1].x, 2.0f);
    // Position fields shift down, but anim stays with its index.
    EXPECT_EQ(points[1].anim, 101) << "animation fields stay in place";
    EXPECT_FLOAT_EQ(points[2].x, 3.0f);
    EXPECT_EQ(points[2].c1, 1);
    AI_Upkeep(16);
    ASSERT_EQ(no_points, 2);
    EXPECT_FLOAT_EQ(points[1].x, 3.0f);
}

TEST_F(Upkeep, TheTurnClockTicksEveryFifteenMs) {
    int ticks = 0;
    for (int t = 0; t < 160; ++t) {
        AI_Upkeep(1);
        ticks += run_angle_check;
        Advance_Ms(1);
    }
    // The flag is raised once every 15 ms: 160 one-ms frames give 10.
    EXPECT_EQ(ticks, 10);
}

TEST_F(Upkeep, TunnelChangesTheSceneWhenDue) {
    tunnel_timer = Now() + 10;
    next_scene1 = 7;
    next_episode1 = 2;
    AI_Upkeep(16);
    // The tunnel is not due yet, so the scene stays.
    EXPECT_FALSE(next_scene);
    Advance_Ms(11);
    AI_Upkeep(16);
    EXPECT_TRUE(next_scene);
    EXPECT_EQ(scene, 7);
    EXPECT_EQ(episode, 2);
    // When due, the scene and episode are taken from next_scene1 and next_episode1, and the timer
    // is disarmed to -1.
    EXPECT_EQ(tunnel_timer, -1);
}

TEST_F(Upkeep, TrainingSuccessAndMissionFailure) {
    Level = LVL_TRAINING;
    current_main = 1;
    main_mission[1] = 2;
    success_condition = total_success_condition = 5;
    AI_Upkeep(16);
    // Meeting all training conditions sets status 69 for 1500 ms and resets the counter.
    EXPECT_EQ(P().status, 69);
    EXPECT_EQ(P().all_timer, Now() + 1500);
    EXPECT_EQ(success_condition, 0);

    fail_condition = total_fail_condition = 3;
    mission_objective = -1;
    lock_player = true;
    AI_Upkeep(16);
    // While the player is locked, failure is not reported.
    EXPECT_EQ(mission_objective, -1) << "locked";
    lock_player = false;
    AI_Upkeep(16);
    EXPECT_EQ(mission_objective, 101);
}

TEST_F(Upkeep, MedalsAreCheckedOnlyAfterTheFade) {
    player_kill_count = 100;
    fade_timer = Now() + 50;
    AI_Upkeep(16);
    // Before the fade ends, no medal is awarded, even with 100 kills.
    EXPECT_EQ(global_medals[0], 0);
    Advance_Ms(51);
    AI_Upkeep(16);
    EXPECT_EQ(global_medals[0], 1);
}

TEST_F(Upkeep, FarEffectsAreSwitchedOff) {
    no_fx = 3;
    Fx[0].sector = 1;
    Fx[0].x = 1.2f;
    Fx[1].sector = 24;
    Fx[1].x = 0.3f;
    Fx[2].sector = 5;
    Fx[2].x = 3.0f;
    AI_Upkeep(16);
    // With the player at the origin, a kind 1 effect at 1.2 is switched off and one of kind 24 at
    // 0.3 is kept. The kind 5 effect at 3.0 stays, showing the check is by kind.
    EXPECT_TRUE(Fx[0].turn_off);
    EXPECT_FALSE(Fx[1].turn_off);
    EXPECT_FALSE(Fx[2].turn_off) << "other kinds stay";
}

TEST_F(Upkeep, TheStepEndsWithListsClearedAndRefreshesTheNoise) {
    music_danger_volume = 0.3f;
    light_count = 4;
    draw_light_count = 2;
    no_lights_on = 6;
    alert_enemies = true;
    check_timer = 0;
    AI_Upkeep(16);
    // The end of the step zeroes the danger volume and the light counters and clears the alert.
    // With check_timer at 0, noise_maker is refreshed to 2.
    EXPECT_FLOAT_EQ(music_danger_volume, 0.0f);
    EXPECT_EQ(light_count, 0);
    EXPECT_EQ(draw_light_count, 0);
    EXPECT_EQ(no_lights_on, 0);
    EXPECT_FALSE(alert_enemies);
    EXPECT_EQ(noise_maker, 2);
}

}  // namespace
