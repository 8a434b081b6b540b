// The reset of play state at scene load: requests, constants, music presets, rain, cosines.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "combat/combat.h"
#include "common/codes.h"
#include "common/game_state.h"
#include "common/input.h"
#include "common/scene_state.h"
#include "common/sound_requests.h"
#include "common/story_state.h"
#include "common/world_state.h"
#include "content/content_state.h"
#include "content/object_setup.h"
#include "content/scene_reset.h"
#include "hud/hud.h"
#include "main/frame_loop.h"
#include "main/messages.h"
#include "main/scene_transition.h"
#include "main/tick_services.h"
#include "world/sprite_construction.h"

// Every field is set away from its reset value first, so each check below passes only if
// Reset_Play_State writes that field itself; episode 2, scene 3 picks the scene being reset.
TEST(SceneReset, PendingRequestsAndSelectionsAreCleared) {
    pick_up_sfx = true;
    button7_snd = true;
    KEY_FORWARD = true;
    wound_sfx_counter = 3;
    p1_id = 5;
    no_fx = 17;
    dialog_active = 4;
    next_scene_delay = 1234;
    lock_player = true;
    tunnel_timer = 99;
    current_buddy[1] = 7;
    text_select = true;
    flash_on = 12;
    episode = 2;
    scene = 3;
    Reset_Play_State();
    EXPECT_EQ(flash_on, -1);  // no target flash, and no sprite 0 blinking
    EXPECT_FALSE(pick_up_sfx);
    EXPECT_FALSE(button7_snd);
    EXPECT_FALSE(KEY_FORWARD);
    EXPECT_EQ(wound_sfx_counter, 0);
    EXPECT_EQ(p1_id, -1);
    EXPECT_EQ(no_fx, 0);
    EXPECT_EQ(dialog_active, -1);
    EXPECT_EQ(next_scene_delay, 0);
    EXPECT_FALSE(lock_player);
    EXPECT_EQ(tunnel_timer, -1);
    EXPECT_EQ(current_buddy[1], -1);
    EXPECT_FALSE(text_select);
    // bet_size, total_doors_count, menu_item and bullet_alpha are not set here, so these checks
    // pass only if the reset assigns these values whatever earlier tests left.
    EXPECT_EQ(bet_size, 100);
    EXPECT_EQ(total_doors_count, 1000);
    EXPECT_EQ(menu_item, 1);
    EXPECT_FLOAT_EQ(bullet_alpha, 1.0f);
}

// What the music step relies on: every track stopped, the crossfade started from the old song.
TEST(SceneReset, MusicPresets) {
    // The song, loop and volume that were playing (4, 9 and 0.6) should become the old song, old
    // loop and fade-out volume.
    current_song = 4;
    music_loop = 9;
    music_volume = 0.6f;
    lnd_sfx = 2;
    end_sfx = 2;
    deathscreen_sfx = 5;
    episode = 2;
    scene = 0;
    Reset_Play_State();
    EXPECT_EQ(old_song, 4);
    EXPECT_EQ(old_music_loop, 9);
    EXPECT_FLOAT_EQ(fade_out_volume, 0.6f);
    EXPECT_FLOAT_EQ(fade_in_volume, 0.0f);
    EXPECT_FLOAT_EQ(fade_increment, 0.0f);
    EXPECT_TRUE(music_fade);
    // Every listed track variable must read 3 after the reset, including the three set to other
    // values above.
    for (int t : {end_sfx, jet_sfx, war_sfx, lnd_sfx, crd_sfx, army_sfx, fight_sfx, sad_sfx, intro_sfx, mini_sfx,
                  urgency_sfx, teddy_roar_sfx, dgnb_sfx, final_sfx, dangers_sfx, fanfare_sfx, fanfare2_sfx,
                  deathscreen_sfx})
        EXPECT_EQ(t, 3);
}

TEST(SceneReset, RainScheduleWrapsPastMidnight) {
    weather = 0;
    hours = 23;
    // Find a seed whose first draw is 0 modulo 5.
    unsigned seed = 1;
    for (;; ++seed) {
        std::srand(seed);
        if (std::rand() % 5 == 0) break;
    }
    // Reseeding with the found value makes the reset's first rand() call give that same draw, so
    // the rain hour is fixed.
    std::srand(seed);
    episode = 2;
    scene = 0;
    Reset_Play_State();
    // The checks below show the rain hour is the current hour plus 1 to 5; here 23 + 1 + 0 gives
    // 24, which wraps to 0.
    EXPECT_EQ(next_rain, 0);

    // This call draws again without reseeding, so only the range is checked: 10 plus 1 to 5 gives
    // 11 to 15.
    hours = 10;
    Reset_Play_State();
    EXPECT_GE(next_rain, 11);
    EXPECT_LE(next_rain, 15);

    // When it is already raining, the reset leaves next_rain alone, shown by 77 surviving.
    weather = 1;
    next_rain = 77;
    Reset_Play_State();
    EXPECT_EQ(next_rain, 77);
}

// Episode 3, scene 1 on the training level expects nine success conditions and one fail condition,
// keeps on_course and the rain, and sets stop_waves_sfx to 1.
TEST(SceneReset, AmbienceAndMissionCountsByArea) {
    episode = 3;
    scene = 1;
    Level = LVL_TRAINING;
    current_main = 1;
    on_course = true;
    in_dungeon = false;
    weather = 1;
    stop_waves_sfx = 0;
    Reset_Play_State();
    EXPECT_EQ(total_success_condition, 9);
    EXPECT_EQ(total_fail_condition, 1);
    EXPECT_TRUE(on_course);
    EXPECT_EQ(stop_waves_sfx, 1);
    EXPECT_EQ(weather, 1);

    // A dungeon scene on the supplies level instead gives 1000 success conditions, clears
    // on_course, leaves stop_waves_sfx at 0 and stops the rain.
    episode = 3;
    scene = 3;
    Level = LVL_SUPPLIES;
    current_main = 2;
    in_dungeon = true;
    stop_waves_sfx = 0;
    Reset_Play_State();
    EXPECT_EQ(total_success_condition, 1000);
    EXPECT_FALSE(on_course);
    EXPECT_EQ(stop_waves_sfx, 0);
    EXPECT_EQ(weather, 0);
}

TEST(SceneReset, CosineTableOnlyOnTheTitleScene) {
    // Filling the table with -5 makes any write visible: episode 1 must leave it untouched, and
    // episode 0 must refill it, starting at cos 0 = 1.
    for (float& c : cos_table) c = -5.0f;
    episode = 1;
    scene = 0;
    Reset_Play_State();
    EXPECT_FLOAT_EQ(cos_table[0], -5.0f);
    episode = 0;
    scene = 0;
    Reset_Play_State();
    EXPECT_FLOAT_EQ(cos_table[0], 1.0f);
    EXPECT_NEAR(cos_table[19], std::cos(1.4915f), 1e-5);
}

TEST(SceneReset, ListsAreCleared) {
    // Reset_Scene_Lists is checked on its own: cam_list, cpatrol_list and logo_sprite go back to
    // -1, while the other lists, counts and map_light go back to 0.
    cam_list[2] = 3;
    trigger_list[4] = 9;
    trigger_counter = 5;
    cpatrol_list[0] = 2;
    cpatrol_count = 1;
    player_list[0] = 8;
    player_counter = 1;
    map_light[100] = 50;
    bullethole[3] = 4;
    bullet_hole_count = 4;
    light_count = draw_light_count = 2;
    logo_sprite = 3;
    Reset_Scene_Lists();
    EXPECT_EQ(cam_list[2], -1);
    EXPECT_EQ(trigger_list[4], 0);
    EXPECT_EQ(trigger_counter, 0);
    EXPECT_EQ(cpatrol_list[0], -1);
    EXPECT_EQ(cpatrol_count, 0);
    EXPECT_EQ(player_list[0], 0);
    EXPECT_EQ(player_counter, 0);
    EXPECT_EQ(map_light[100], 0);
    EXPECT_EQ(bullethole[3], 0);
    EXPECT_EQ(bullet_hole_count, 0);
    EXPECT_EQ(light_count, 0);
    EXPECT_EQ(draw_light_count, 0);
    EXPECT_EQ(logo_sprite, -1);
}
