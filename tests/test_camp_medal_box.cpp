// The medal box (episode 1 scene 24): entry, medal captions by layer, the layer buttons and
// the way back to the tent.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "camp/medal_box.h"
#include "combat/medals.h"
#include "common/game_state.h"
#include "common/input.h"
#include "common/scene_state.h"
#include "common/sound_requests.h"
#include "common/story_state.h"
#include "common/world_state.h"
#include "hud/hud.h"
#include "main/startup.h"
#include "support/virtual_clock.h"
#include "test_camp_fixture.h"

namespace {

// Medal slot 0 to 11 -> its sprite, and the animation of a won medal.
constexpr int slot_sprite[12] = {6, 3, 9, 10, 7, 4, 11, 12, 8, 5, 13, 14};
// Indexed like slot_sprite, so a won medal in slot 7 puts sprite 12 at animation 11, and any slot
// whose medal is not won is expected at animation 0.
constexpr int won_anim[12] = {2, 3, 4, 5, 8, 9, 10, 11, 14, 15, 16, 17};

// Looping tests call SetUp and TearDown themselves for each case, because gtest runs the fixture's
// SetUp only once per TEST_F.
class MedalBoxTest : public Camp_Screen_Test {
protected:
    void SetUp() override {
        // Every following step resets a global that Run_Medals reads or writes, so no case sees
        // what an earlier one left behind.
        Use_Test_Clock();
        Lay_Sprite_Row(20, -2.0f, 1.0f, false);
        // The return and layer buttons are armed by the scene file.
        for (int i : {1, 15, 16, 17}) sprite[i].grab_switch = true;
        game_mode = 4;
        episode = 1;
        scene = 24;
        // A title_sequence of 0 marks a fresh entry: the first Run_Medals does the entry work and
        // sets it to 1, and later runs skip that work.
        title_sequence = 0;
        next_scene = false;
        // Layer one is the default page, and locked layer buttons are expected to leave it at 1.
        medal_page = 1;
        current_act = 1;
        // With this flag false, the return button leads to the tent (episode 1, scene 25).
        medal_box_from_camp = false;
        // Every medal starts unwon, and each layer holds twelve entries: layer L, slot s reads
        // entry (L-1)*12+s, so layer two slot 7 is entry 19 and layer three slot 11 is entry 35.
        std::memset(global_medals, 0, sizeof global_medals);
        // counter[5].length is checked as the size of the caption box: 1 for names and button
        // captions, 4 for a feat's text, 0 for "Locked".
        std::memset(counter, 0, sizeof counter);
        mouseleft = msg_left = false;
        // Sound flags are cleared so each check sees only sounds requested by this test's own
        // runs.
        radio_sfx = click_sfx = switch_n_sfx = false;
        button_snd = button1_snd = button2_snd = button3_snd = false;
        // With the pointer over nothing, Tip() is empty until a test calls Over.
        Off();
    }
};

TEST_F(MedalBoxTest, EntryShowsTheWonMedalsOfTheShownLayer) {
    medal_page = 2;
    current_act = 3;
    global_medals[12] = 1;  // layer two, slot 0
    global_medals[19] = 2;  // layer two, slot 7: any value but 0 is won
    global_medals[1] = 1;   // layer one: not shown
    // With act 3 both layer buttons unlock on entry, so their ids move from 4 and 5 to 6 and 8;
    // under act 2 only sprite 16 changes.
    sprite[16].id = 4;
    sprite[17].id = 5;

    Run_Medals(16);

    EXPECT_EQ(title_sequence, 1);
    for (int s = 0; s < 12; ++s) {
        const int expected = (s == 0 || s == 7) ? won_anim[s] : 0;
        EXPECT_EQ(sprite[slot_sprite[s]].anim, expected) << "slot " << s;
    }
    EXPECT_EQ(sprite[16].id, 6);
    EXPECT_EQ(sprite[17].id, 8);
    // A second run with title_sequence already 1 must not redo the entry work.
    Run_Medals(16);
    EXPECT_EQ(sprite[16].id, 6);  // once per entry
    EXPECT_EQ(sprite[17].id, 8);
}

TEST_F(MedalBoxTest, ActTwoUnlocksOnlyLayerTwo) {
    current_act = 2;
    sprite[16].id = 4;
    sprite[17].id = 5;
    Run_Medals(16);
    EXPECT_EQ(sprite[16].id, 6);
    EXPECT_EQ(sprite[17].id, 5);
}

TEST_F(MedalBoxTest, CaptionsShowTheNameOnceWonElseTheLayersFeat) {
    struct Case {
        int layer, slot;
        int won_entry;  // entry of global_medals set to 1, -1 none
        const char* caption;
        int box;
    } cases[] = {
        {1, 2, 2, "GOLD^STAR", 1},
        {2, 2, 2, "-NO_MEDAL-^Kill_atleast^50^village^mortars!", 4},  // won on layer one only
        {2, 2, 14, "GOLD^STAR", 1},
        {1, 0, -1, "-NO_MEDAL-^Kill_atleast^100^enemies!", 4},
        {1, 11, -1, "-NO_MEDAL-^Smash_all^the_bottles^at_pebble^beach!", 4},
        {2, 3, -1, "-NO_MEDAL-^Kill_the^enemy^genenal^Mauser!", 4},
        {3, 4, -1, "-NO_MEDAL-^Contact^agent^Biggs!", 4},
        {3, 11, -1, "-NO_MEDAL-^Collect^every^cigarette^card!", 4},
        {3, 11, 35, "PERFECT^CROSS", 1},
        {3, 7, 31, "PERFECT^HEART", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "layer " << c.layer << " slot " << c.slot);
        SetUp();
        medal_page = c.layer;
        // Act 4 keeps every layer open, so only the page and the won entry decide the caption.
        current_act = 4;
        if (c.won_entry >= 0) global_medals[c.won_entry] = 1;
        Over(slot_sprite[c.slot]);
        Run_Medals(16);
        EXPECT_EQ(Tip(), c.caption);
        EXPECT_EQ(counter[5].length, c.box);
        EXPECT_TRUE(msg_left);
        EXPECT_EQ(hud[6].alpha, 1.0f);  // the tooltip box is placed and shown
        // Unlike the buttons, a medal leaves the click unconsumed and opens no scene.
        mouseleft = true;
        Run_Medals(16);                 // clicking a medal does nothing
        EXPECT_FALSE(next_scene);
        EXPECT_TRUE(mouseleft);
        TearDown();
    }
}

// The first run completes the entry. Hovering a medal then plays radio_sfx once, and staying on it
// plays nothing more. Moving off clears the tip, and hovering again replays the sound.
TEST_F(MedalBoxTest, HoverSoundOncePerEntryOntoAMedal) {
    Run_Medals(16);
    Over(slot_sprite[5]);
    Run_Medals(16);
    EXPECT_TRUE(radio_sfx);
    radio_sfx = false;
    Run_Medals(16);
    EXPECT_FALSE(radio_sfx);
    Off();
    Run_Medals(16);
    EXPECT_EQ(Tip(), "");
    Over(slot_sprite[5]);
    Run_Medals(16);
    EXPECT_TRUE(radio_sfx);
}

TEST_F(MedalBoxTest, LayerButtonsByAct) {
    struct Case {
        int act, button;
        const char* caption;
        int box;
        bool opens;
        int layer;
    } cases[] = {
        {1, 15, "Layer^One", 1, true, 1}, {1, 16, "Locked", 0, false, 0},
        {1, 17, "Locked", 0, false, 0},   {2, 16, "Layer^Two", 1, true, 2},
        {2, 17, "Locked", 0, false, 0},   {3, 17, "Layer^Three", 1, true, 3},
        {4, 16, "Layer^Two", 1, true, 2}, {4, 17, "Layer^Three", 1, true, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "act " << c.act << " button " << c.button);
        SetUp();
        current_act = c.act;
        // Button 15 starts from page 3, so opening layer one must really change the page to 1
        // rather than leave it there.
        medal_page = c.button == 15 ? 3 : 1;
        // The entry run comes first, so the next run sees the hover as new and plays its sound.
        Run_Medals(16);
        Over(c.button);
        Run_Medals(16);
        EXPECT_EQ(Tip(), c.caption);
        EXPECT_EQ(counter[5].length, c.box);
        EXPECT_TRUE(msg_left);
        // Locked buttons still light up and play the hover sound; only the click differs.
        EXPECT_EQ(sprite[c.button].anim, 1);
        EXPECT_TRUE(radio_sfx);
        radio_sfx = false;

        // Every click on an armed button plays click_sfx and consumes mouseleft, but next_scene is
        // set and the page changes only when the layer is unlocked.
        mouseleft = true;
        Run_Medals(16);
        EXPECT_FALSE(radio_sfx);  // one hover sound per entry
        EXPECT_TRUE(click_sfx);
        EXPECT_FALSE(mouseleft);
        EXPECT_EQ(next_scene, c.opens);
        EXPECT_EQ(medal_page, c.opens ? c.layer : 1);
        TearDown();
    }
}

// With grab_switch off, a button ignores both hover and click: no tip, no highlight, no sound, and
// the click stays unconsumed.
TEST_F(MedalBoxTest, ButtonsWaitForTheirArmingFlag) {
    for (int i : {1, 15, 16, 17}) {
        SCOPED_TRACE(i);
        SetUp();
        current_act = 4;
        sprite[i].grab_switch = false;
        Run_Medals(16);
        Over(i);
        mouseleft = true;
        Run_Medals(16);
        EXPECT_EQ(Tip(), "");
        EXPECT_EQ(sprite[i].anim, 0);
        EXPECT_FALSE(radio_sfx);
        EXPECT_FALSE(click_sfx);
        EXPECT_FALSE(next_scene);
        EXPECT_TRUE(mouseleft);
        TearDown();
    }
}

TEST_F(MedalBoxTest, ReturnButtonGoesBackToTheTent) {
    Run_Medals(16);
    Over(1);
    Run_Medals(16);
    EXPECT_EQ(Tip(), "Return^to_Tent");
    EXPECT_EQ(counter[5].length, 1);
    // The return button, unlike the medals and layer buttons, does not set msg_left.
    EXPECT_FALSE(msg_left);
    EXPECT_EQ(sprite[1].anim, 1);
    EXPECT_TRUE(radio_sfx);
    EXPECT_TRUE(button_snd);
    mouseleft = true;
    Run_Medals(16);
    EXPECT_TRUE(next_scene);
    EXPECT_EQ(episode, 1);
    EXPECT_EQ(scene, 25);
    EXPECT_TRUE(switch_n_sfx);
    EXPECT_FALSE(mouseleft);
}

// Opened from its board in the camp, the box leads back to the camp (the act's own), where the
// soldier stood below the headquarters; from the tent, back to the tent.
TEST_F(MedalBoxTest, ReturnButtonLeadsBackWhereTheBoxWasOpened) {
    struct Case {
        bool from_camp;
        int act;
        const char* caption;
        int episode, scene;
    };
    const Case cases[] = {
        {true, 1, "Return^to_camp", 2, 0}, {true, 2, "Return^to_camp", 2, 3}, {false, 1, "Return^to_Tent", 1, 25}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption + std::to_string(c.act));
        SetUp();
        medal_box_from_camp = c.from_camp;
        current_act = c.act;
        // The spawn starts at 7, so reading 4 afterwards shows that the camp return sets it.
        current_spawn = 7;
        Run_Medals(16);
        Over(1);
        Run_Medals(16);
        EXPECT_EQ(Tip(), c.caption);
        mouseleft = true;
        Run_Medals(16);
        EXPECT_TRUE(next_scene);
        EXPECT_EQ(episode, c.episode);
        EXPECT_EQ(scene, c.scene);
        if (c.from_camp) EXPECT_EQ(current_spawn, 4);
        // The flag is cleared on every return, so the next opening starts from the tent unless it
        // is set again.
        EXPECT_FALSE(medal_box_from_camp);
    }
}

// A layer number outside the three shows the nearest layer and never reads past the tables.
TEST_F(MedalBoxTest, LayerOutsideTheBoxShowsTheNearestLayer) {
    // Page 4 is clamped to 3, and entry 35 is layer three slot 11, so both its caption and its won
    // animation appear.
    medal_page = 4;
    global_medals[35] = 1;
    Over(slot_sprite[11]);
    Run_Medals(16);
    EXPECT_EQ(medal_page, 3);
    EXPECT_EQ(Tip(), "PERFECT^CROSS");
    EXPECT_EQ(sprite[slot_sprite[11]].anim, won_anim[11]);

    SetUp();
    // Page -1 is clamped to 1, whose unwon slot 0 shows its feat.
    medal_page = -1;
    Over(slot_sprite[0]);
    Run_Medals(16);
    EXPECT_EQ(medal_page, 1);
    EXPECT_EQ(Tip(), "-NO_MEDAL-^Kill_atleast^100^enemies!");
}

} // namespace
