// The story's first hour as a person plays it, in each control scheme: from the title's Start
// Game through the welcome, the night in the tent, the training with its nine targets and its
// report, to the second mission's orders taken (Start the fight!). The person (support/
// person.h) sees only what is drawn, reads the words on the screen, hears the sounds, and
// moves and clicks with a person's reaction, speed and aim; what he knows of the way is what
// the README's walk through the first mission tells a newcomer and what he has seen and walked
// himself. The game's state is read here only to check what he did; the referee on the
// message queue fails the test on anything faster than a person. Standing in the camp at the
// end, Escape saves the game, and the record is kept for the scheme's next part.
#include "support/person_story_part.h"

#include <string>
#include <vector>

namespace {

class Person_Story_First_Hour : public Person_Story_Part {
protected:
    static bool Lines_Hold(const std::vector<std::string>& lines, const std::string& words) {
        for (const std::string& l : lines)
            if (l.find(words) != std::string::npos) return true;
        return false;
    }

    void Play(bool mouse_only, const std::string& part) {
        Begin(mouse_only, 51);
        if (HasFatalFailure()) return;
        person::Person& him = *him_;

        // ---- A new game: Start Game, the first record twice, the name, the scheme, Go! ----
        ASSERT_TRUE(Check(him.Press("btn_start", 90000), "Start Game"));
        ASSERT_TRUE(Check(him.Wait_For("btn_delete", 8000), "the service records"));
        // The top record, empty: clicked twice.
        ASSERT_TRUE(him.Press("file_empty", 5000));
        ASSERT_TRUE(him.Press("file_empty", 5000));
        ASSERT_TRUE(Check(him.Wait_For("name_field", 6000), "the name page"));
        him.Type("sam");
        ASSERT_TRUE(him.Press(mouse_only ? "ctl_mouse" : "ctl_keys", 5000));
        ASSERT_TRUE(him.Press("btn_go", 5000));
        ASSERT_TRUE(Check(him.Through_Pages(150000), "the camp"));
        EXPECT_STREQ(player_name, "sam");
        EXPECT_EQ((bool)CONTROL_SCHEME, mouse_only);
        EXPECT_TRUE(In(2, 0)) << Where();

        // ---- The welcome: the commander, up and to the right of where he arrives ----
        him.In_Place("camp");
        ASSERT_TRUE(Check(him.Talk_To_Arrowed(120000), "the commander's page"));
        const std::vector<std::string> welcome = him.Converse();
        ASSERT_FALSE(welcome.empty());
        EXPECT_EQ(welcome.front(), "So_ye&re^sam_then?");
        ASSERT_TRUE(Check(him.Through_Pages(15000), "back in the camp after the welcome"));
        EXPECT_EQ(global_objects[60], 2) << "the welcome sends him to his tent";

        // ---- The night in the tent ----
        ASSERT_TRUE(Check(him.Night_In_Tent(180000), "the night in the tent"));
        EXPECT_EQ(global_objects[60], 1) << "he did not sleep";
        // Out of the tent at the gate: the spot remembered.
        him.Remember_Spot("gate");

        // ---- Mission 1 from the commander, up the arrow ----
        ASSERT_TRUE(Check(him.Talk_To_Arrowed(150000), "the commander's page for the training"));
        him.Converse();
        ASSERT_TRUE(Check(him.Through_Pages(15000), "back in the camp with the training"));
        EXPECT_EQ(main_mission[1], 2) << "the training not given";

        // ---- Out by the gate, west along the outer road to the training ground ----
        ASSERT_TRUE(Check(him.Go_To_Spot("gate", [] { return false; }, 120000), "back at the gate"));
        const int arrivals = him.Arrivals();
        const auto left_camp = [&] { return !him.On_Foot() || him.Arrivals() != arrivals; };
        // Through the gate (south), then west.
        Out_Through_The_Gate(left_camp);
        him.Remember_Spot("outside the gate");
        // On the outer road the arrow shows its west end.
        ASSERT_TRUE(Check(him.Walk_By_Arrow(left_camp, 180000), "the camp left by the outer road"));
        ASSERT_TRUE(Check(him.Through_Pages(30000), "the training ground"));
        EXPECT_TRUE(In(3, 1)) << Where();

        // ---- The sergeant, the course, the range ----
        him.In_Place("training ground");
        him.Remember_Spot("road in");
        ASSERT_TRUE(Check(him.Talk_To_Arrowed(120000), "the sergeant's page"));
        const std::vector<std::string> first = him.Converse();
        EXPECT_TRUE(Lines_Hold(first, "(Received_Weston^Pistol!)")) << first.size();
        ASSERT_TRUE(Check(him.Through_Pages(30000), "the start of the course"));
        EXPECT_NE(current_weapon, -1) << "no pistol";
        // Up the lane round its two walls to the firing line (the range's sign ahead).
        him.Remember_Spot("course gate");
        const auto on_line = [&] {
            person::Seen s;
            return him.Picture_Shown("props/target", s);
        };
        // The lane as it shows at its gate: a fence about four of the radar's pixels either side.
        ASSERT_TRUE(Check(him.Walk_Lane("course gate", 4, on_line, 120000), "the firing line"));
        const auto passed = [&] { return !him.On_Foot(); }; // "Training passed!" on its page
        ASSERT_TRUE(Check(him.Shoot_Targets(passed, 300000), "the nine targets"));
        for (int t : kTargets) EXPECT_LE(sprite[t].score, 0) << "target " << t;
        ASSERT_TRUE(Check(him.Through_Pages(30000), "back on the range"));
        EXPECT_EQ(main_mission[1], 1) << "the training not passed";

        // Back down the lane to the sergeant for his verdict.
        him.Go_To_Spot("course gate", [] { return false; }, 120000);
        ASSERT_TRUE(Check(him.Talk_To_Arrowed(120000), "the sergeant's verdict"));
        const std::vector<std::string> verdict = him.Converse();
        EXPECT_TRUE(Lines_Hold(verdict, "Alright_you_passed^but_I&ve_got_my^eye_on_you.")) << verdict.size();
        ASSERT_TRUE(Check(him.Through_Pages(15000), "back on the training ground"));

        // ---- Down the road to the camp, east to the gate, the report ----
        // The road's south end, where the arrow points (with none shown, the end lies close
        // by: on down the road).
        const int on_ground = him.Arrivals();
        const auto left_ground = [&] { return !him.On_Foot() || him.Arrivals() != on_ground; };
        ASSERT_TRUE(Check(him.Walk_By_Arrow(left_ground, 180000) || him.Walk_Way(kDown, left_ground, 60000),
                          "the training ground left"));
        ASSERT_TRUE(Check(him.Through_Pages(30000), "the camp again"));
        EXPECT_TRUE(In(2, 0)) << Where();
        him.In_Place("camp");
        ASSERT_TRUE(Check(him.Go_To_Spot("gate", [] { return false; }, 180000), "in by the gate"));
        ASSERT_TRUE(Check(him.Talk_To_Arrowed(150000), "the commander's page for the report"));
        him.Converse();
        // The next orders on their page: Start the fight!
        ASSERT_TRUE(Check(him.Press("btn_fight", 15000), "the orders of mission 2"));
        ASSERT_TRUE(Check(him.Through_Pages(15000), "the camp with mission 2"));
        EXPECT_EQ(main_mission[1], 3);
        EXPECT_EQ(main_mission[2], 2) << "the masts not given";
        EXPECT_TRUE(In(2, 0)) << Where();

        // Standing in the camp: the figures, the record and his memory for the next evening.
        Finish(part);
    }
};

TEST_F(Person_Story_First_Hour, MouseOnly) { Play(true, "test_person_story_mouse_only_first_hour"); }

TEST_F(Person_Story_First_Hour, MouseAndKeyboard) { Play(false, "test_person_story_keyboard_first_hour"); }

} // namespace
