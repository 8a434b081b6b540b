// A game saved and taken up again as a player does it: into the camp, Escape (which saves to
// the slot and opens the pause page), "Quit^and_save" back to the menu, then Start, the same
// slot opened again and the saved camp, inventory and gold as they were. No message box.
#include "support/played_game.h"

#include <array>
#include <vector>
#include <filesystem>
#include <string>

#include "common/scene_state.h"
#include "common/story_state.h"
#include "content/save_slots.h"
#include "hud/derived_state.h"
#include "hud/inventory.h"
#include "main/messages.h"
#include "main/window.h"

namespace {

class Walk_Saved_Game : public PlayedGame {
protected:
    // Escape in a walk: the game is saved to its slot and the pause page opens; its
    // "Quit^and_save" leads back to the menu.
    void Save_And_Quit_To_The_Menu() {
        const std::string file = "data/save/savefile" + std::to_string(current_file) + ".sav";
        Tap(platform::VK_ESCAPE);
        ASSERT_TRUE(Settle_On(1, 53, 3000)) << Box_Texts();
        EXPECT_TRUE(std::filesystem::exists(file)) << file;
        Run(600);
        Click(View_X(-0.35f), View_Y(-0.13f)); // "Quit^and_save"
        ASSERT_TRUE(Run_Until([] { return In(0, 1) && title_sequence >= 6 && stop_camera; }, 30000))
            << "menu not reached: " << episode << "/" << scene << Box_Texts();
    }

    // From the main menu: Start, then the saved game in slot 3 (a click picks it, a second opens it).
    void Open_The_Saved_Slot() {
        Click_Sprite(22); // Start
        ASSERT_TRUE(Settle_On(0, 2, 5000)) << "save slots not reached";
        Click_Sprite(3);
        ASSERT_EQ(file_selected, 3);
        Click_Sprite(3);
    }
};

TEST_F(Walk_Saved_Game, AGameSavedFromTheCampIsTakenUpAgainFromItsSlot) {
    ASSERT_TRUE(Written(1, 53)) << "the pause page is not generated";
    New_Game_Into_The_Camp();
    if (HasFatalFailure()) return;
    const int slot = current_file;
    ASSERT_NE(slot, -1);

    // What the recruit carries: gold, a rifle with its rounds, grenades.
    ASSERT_TRUE(Calculate_Item(250, GOLD, -1, 0, 0));
    ASSERT_TRUE(Calculate_Item(1, RIFLE, -1, 0, 0));
    ASSERT_TRUE(Calculate_Item(40, RIFLE_AMMO, -1, 0, 0));
    ASSERT_TRUE(Calculate_Item(3, STICK_GRENADE, -1, 0, 0));
    main_mission[1] = 3; // the training reported
    main_mission[2] = 1; // the next one done, not yet reported
    main_mission[3] = 2; // one accepted: it stays accepted
    current_main = 2;
    const std::array<int, 16> inv = std::to_array(player_inv), values = std::to_array(player_inv_value);
    ASSERT_NE(current_gold, -1);
    const int gold = player_inv_value[current_gold];
    EXPECT_EQ(gold, 250);

    // Escape saves the game and opens the pause page; its "Quit^and_save" leads to the menu.
    std::filesystem::remove("data/save/savefile" + std::to_string(slot) + ".sav");
    Save_And_Quit_To_The_Menu();
    if (HasFatalFailure()) return;

    // What was carried is forgotten here, as in a new process...
    for (int i = 0; i < 16; ++i) player_inv[i] = player_inv_value[i] = 0;
    current_gold = current_weapon = -1;
    main_mission[1] = main_mission[2] = main_mission[3] = 0;
    current_main = 0;

    // ...and comes back with the slot.
    Open_The_Saved_Slot(); // a full slot: the saved game, opened on the camp page
    if (HasFatalFailure()) return;
    ASSERT_TRUE(Settle_On(1, 5, 15000)) << "camp page not reached: " << episode << "/" << scene << Box_Texts();
    ASSERT_TRUE(Run_Until([] { return (In(2, 0) && fade >= 1.0f && p1_id != -1) || In(1, 118) || In(1, 139); }, 60000))
        << "the camp did not come back: " << episode << "/" << scene << Box_Texts();
    if (!In(2, 0)) { // the briefing
        Run(700);
        Click_Sprite(1);
        ASSERT_TRUE(Run_Until([] { return In(2, 0) && fade >= 1.0f && p1_id != -1; }, 10000))
            << "the camp did not come back: " << episode << "/" << scene << Box_Texts();
    }
    EXPECT_EQ(game_mode, MODE_WALK);
    EXPECT_EQ(current_file, slot);
    EXPECT_EQ(std::to_array(player_inv), inv);
    EXPECT_EQ(std::to_array(player_inv_value), values);
    ASSERT_NE(current_gold, -1);
    EXPECT_EQ(player_inv_value[current_gold], gold);
    EXPECT_EQ(main_mission[1], 3);
    EXPECT_EQ(main_mission[2], 1);
    EXPECT_EQ(main_mission[3], 2);
    EXPECT_EQ(current_main, 2);
    Shot("saved_game_taken_up");
    EXPECT_TRUE(Boxes().empty()) << Box_Texts();
}

// The mission in hand when the game was saved is in hand when it is taken up again: the camp
// shows its mark and the arrow toward its way out, and on the beach the arrow leads to the
// radio masts it is about.
TEST_F(Walk_Saved_Game, TheMissionInHandStaysInHandWhenTheGameIsTakenUpAgain) {
    ASSERT_TRUE(Written(1, 53)) << "the pause page is not generated";
    New_Game_Into_The_Camp();
    if (HasFatalFailure()) return;
    const int slot = current_file;
    ASSERT_NE(slot, -1);
    // He has slept, reported the training and been handed the masts on the beach.
    global_objects[60] = 1;
    global_objects[29] = global_objects[95] = 1;
    main_mission[1] = 3;
    main_mission[2] = 2;
    current_main = 2;

    Save_And_Quit_To_The_Menu();
    if (HasFatalFailure()) return;
    main_mission[2] = 0; // forgotten, as in a new process
    current_main = 0;

    Open_The_Saved_Slot(); // the saved game: the alarm orders, then the camp
    if (HasFatalFailure()) return;
    ASSERT_TRUE(Settle_On(1, 51, 15000)) << "orders page not reached: " << episode << "/" << scene << Box_Texts();
    ASSERT_TRUE(Run_Until([] { return In(2, 0) && fade >= 1.0f && p1_id != -1; }, 30000))
        << "the camp did not come back: " << episode << "/" << scene << Box_Texts();
    EXPECT_EQ(main_mission[2], 2);
    EXPECT_EQ(current_main, 2);
    Run(500);
    EXPECT_EQ(arrow_point, 73) << "the camp's arrow toward the beach road";
    EXPECT_GT(hud[56].alpha, 0.0f) << "the arrow drawn";
    EXPECT_TRUE(points[26].active) << "the mission's mark on the radar";

    Enter_Scene(3, 3, 0);
    Run(500);
    EXPECT_EQ(arrow_point, 178) << "the beach's arrow toward a mast";
    EXPECT_GT(hud[56].alpha, 0.0f) << "the arrow drawn";
    EXPECT_TRUE(points[15].active && points[16].active);
    EXPECT_TRUE(Boxes().empty()) << Box_Texts();
}


// The camp left for the pause page a moment after "Start the fight!" (the traffic under way)
// and taken up again with "Return to game": every record shows the picture it showed, the
// men, doors and lamps stand where they stood, and everything else stands where the camp
// first put it; no tent stands anywhere but at its own pitch.
TEST_F(Walk_Saved_Game, TheCampComesBackFromThePausePageWithEveryPictureInItsPlace) {
    ASSERT_TRUE(Written(1, 53)) << "the pause page is not generated";
    New_Game_Into_The_Camp(true);
    if (HasFatalFailure()) return;
    struct look {
        int type, id;
        float x, y;
        bool off;
    };
    const auto looks = [] {
        std::vector<look> v;
        for (int i = 0; i < no_sprites; ++i)
            v.push_back({sprite[i].type, sprite[i].id, sprite[i].x, sprite[i].y, sprite[i].turn_off});
        return v;
    };
    const std::vector<look> first = looks();
    const int own = no_sprites;
    global_objects[60] = 1;
    main_mission[1] = 3;
    main_mission[2] = 2;
    current_main = 2;
    for (int after : {500, 2000, 4000, 6000}) {
        SCOPED_TRACE("left " + std::to_string(after) + " ms after the orders");
        Enter_Scene(1, 139); // the orders of mission 2
        Run(700);
        Click_Sprite(1); // Start the fight!
        ASSERT_TRUE(Run_Until([] { return In(2, 0) && fade >= 1.0f && p1_id != -1; }, 10000));
        Run(after);
        const std::vector<look> left = looks();
        const int player = p1_id;
        Tap(platform::VK_ESCAPE);
        ASSERT_TRUE(Settle_On(1, 53, 3000)) << Box_Texts();
        Run(600);
        Click_Sprite(2); // Return to game
        ASSERT_TRUE(Run_Until([] { return In(2, 0) && fade >= 1.0f && p1_id != -1; }, 10000))
            << "the camp did not come back: " << episode << "/" << scene;
        ASSERT_EQ(no_sprites, (int)left.size());
        EXPECT_EQ(p1_id, player);
        for (int i = 0; i < no_sprites; ++i) {
            if (i == player) continue;
            const object& o = sprite[i];
            const look& was = left[i];
            SCOPED_TRACE("record " + std::to_string(i));
            EXPECT_EQ(o.type, was.type);
            EXPECT_EQ(o.id, was.id) << "another picture";
            const bool kept = o.type == UNT || o.type == DOR || o.type == BAG ||
                              (o.type == OBJ && o.sector_action == OBJ_LIGHT1);
            const look& place = kept || i >= own ? was : first[i];
            EXPECT_NEAR(o.x, place.x, 0.001f);
            EXPECT_NEAR(o.y, place.y, 0.001f);
            if (i < own && o.id == first[0].id) { // a tent
                EXPECT_NEAR(o.x, first[i].x, 0.001f) << "a tent off its pitch";
                EXPECT_NEAR(o.y, first[i].y, 0.001f) << "a tent off its pitch";
            }
        }
    }
}

// The same camp left 0.5 and 4 s after "Start the fight!" with the rifle in hand (the soldier's
// picture is the rifle sheet), saved with "Quit^and_save" and taken up again in the same
// process: the camp comes back as a fresh load of it would show it. The gate guard stands at
// his post with the camp figures' picture, every person and figure shows its own picture, and
// the tent's picture is on the tents alone (a man drawn with it would stand there as a tent).
TEST_F(Walk_Saved_Game, TheCampTakenUpAgainAfterAQuitShowsEveryoneWithHisOwnPicture) {
    ASSERT_TRUE(Written(1, 53)) << "the pause page is not generated";
    New_Game_Into_The_Camp(true);
    if (HasFatalFailure()) return;
    constexpr int kGateGuard = 16, kTentPicture = 12, kFiguresPicture = 29;
    const int own = no_sprites;
    struct look {
        int type, id;
        float x, y;
    };
    std::vector<look> fresh;
    for (int i = 0; i < own; ++i) fresh.push_back({sprite[i].type, sprite[i].id, sprite[i].x, sprite[i].y});
    ASSERT_EQ(fresh[kGateGuard].type, UNT);
    ASSERT_EQ(fresh[kGateGuard].id, kFiguresPicture);
    global_objects[60] = 1;
    main_mission[1] = 3;
    main_mission[2] = 2;
    current_main = 2;
    ASSERT_TRUE(Calculate_Item(1, RIFLE, -1, 0, 0));
    ASSERT_TRUE(Calculate_Item(40, RIFLE_AMMO, -1, 0, 0));
    for (int after : {500, 4000}) {
        SCOPED_TRACE("left " + std::to_string(after) + " ms after the orders");
        Enter_Scene(1, 139); // the orders of mission 2
        Run(700);
        Click_Sprite(1); // Start the fight!
        ASSERT_TRUE(Run_Until([] { return In(2, 0) && fade >= 1.0f && p1_id != -1; }, 10000));
        Tap('5'); // the rifle
        Run(after);
        Save_And_Quit_To_The_Menu();
        if (HasFatalFailure()) return;
        Open_The_Saved_Slot(); // the saved game: the alarm orders, then the camp
        if (HasFatalFailure()) return;
        ASSERT_TRUE(Run_Until([] { return (In(2, 0) && fade >= 1.0f && p1_id != -1) || In(1, 51) || In(1, 139); },
                              60000))
            << "at " << episode << "/" << scene << Box_Texts();
        if (!In(2, 0)) {
            Run(700);
            Click_Sprite(1); // Start the fight!
            ASSERT_TRUE(Run_Until([] { return In(2, 0) && fade >= 1.0f && p1_id != -1; }, 10000))
                << "the camp did not come back: " << episode << "/" << scene << Box_Texts();
        }
        Run(1000);
        ASSERT_GE(no_sprites, own);
        for (int i = 0; i < own; ++i) {
            if (i == p1_id) continue;
            SCOPED_TRACE("record " + std::to_string(i));
            EXPECT_EQ(sprite[i].type, fresh[i].type);
            EXPECT_EQ(sprite[i].id, fresh[i].id) << "another picture";
        }
        const object& guard = sprite[kGateGuard];
        EXPECT_EQ(guard.id, kFiguresPicture);
        EXPECT_FALSE(guard.turn_off);
        EXPECT_GT(guard.alpha, 0.0f) << "the gate guard is gone";
        EXPECT_NEAR(guard.x, fresh[kGateGuard].x, 0.001f) << "the gate guard left his post";
        EXPECT_NEAR(guard.y, fresh[kGateGuard].y, 0.001f) << "the gate guard left his post";
        for (int i = 0; i < no_sprites; ++i) {
            const object& o = sprite[i];
            if (o.id != kTentPicture || o.turn_off || o.alpha <= 0.0f) continue;
            EXPECT_TRUE(o.type == OBJ && i < own && fresh[i].id == kTentPicture)
                << "record " << i << " (type " << o.type << ") shows the tent's picture at " << o.x << ", " << o.y;
        }
        EXPECT_EQ(sprite[p1_id].id, 16) << "the soldier's rifle picture";
        EXPECT_TRUE(Boxes().empty()) << Box_Texts();
    }
}

// A game saved while the recruit was on the obstacle course (the sergeant had sent him round
// it) and taken up again: back on the training ground the course stands open to him as it
// stood when he left, without asking the sergeant again.
TEST_F(Walk_Saved_Game, TheCourseStaysOpenToARecruitWhoseGameIsTakenUpAgain) {
    ASSERT_TRUE(Written(1, 53)) << "the pause page is not generated";
    New_Game_Into_The_Camp();
    if (HasFatalFailure()) return;
    ASSERT_NE(current_file, -1);
    // He has slept, been given the training and sent round the course by the sergeant.
    global_objects[60] = 1;
    global_objects[11] = 1;
    main_mission[1] = 2;
    current_main = 1;
    global_objective[3] = 1;
    on_course = true; // as the briefing's Start the fight! sends him
    Enter_Scene(3, 1, 6);
    Run(500);
    EXPECT_LT(sprite[73].alpha, 0.5f) << "the course is not open to start with";

    Save_And_Quit_To_The_Menu();
    if (HasFatalFailure()) return;

    Open_The_Saved_Slot(); // the saved game: the alarm orders, then the camp
    if (HasFatalFailure()) return;
    ASSERT_TRUE(Run_Until([] { return In(2, 0) && fade >= 1.0f && p1_id != -1; }, 45000))
        << "the camp did not come back: " << episode << "/" << scene << Box_Texts();
    EXPECT_EQ(main_mission[1], 2);
    EXPECT_EQ(current_main, 1);
    EXPECT_EQ(global_objective[3], 1);

    // Down the road to the training ground, as from the camp.
    Enter_Scene(3, 1, 1);
    ASSERT_TRUE(Run_Until([] { return fade >= 1.0f && title_sequence == 1; }, 5000));
    Run(100);
    for (int gate : {73, 74}) {
        EXPECT_LT(sprite[gate].alpha, 0.5f) << "the course gate " << gate << " is shut";
        EXPECT_FALSE(sprite[gate].grab_switch) << "the course gate " << gate << " still bars the way";
    }
    EXPECT_GT(sprite[76].alpha, 0.5f) << "the course's walls are gone";
    EXPECT_TRUE(Boxes().empty()) << Box_Texts();
}

} // namespace
