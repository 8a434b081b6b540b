// The bunkers on the beach as a person retakes them, in each control scheme: a new game played
// by the story's player (support/human_player.h) through the first two missions, the bunkers'
// orders taken from the commander and down the coast road onto the beach; from there the
// person (support/person.h) plays on what he sees alone: toward the radar's blinking mark, in
// by the doorway whose caption reads Bunker, the garrison fought down inside by sight, by where
// he last saw a man and by the radar's red dots, the counter on the screen read, back to where
// he came in and out by the steps whose caption names the beach; until both are retaken. He
// falls at most twice in one bunker and ten times in all; the referee on the message queue
// fails the test on anything faster than his limits. The test's own checks read the game.
#include "support/human_player.h"
#include "support/person.h"
#include "main/mouse_code.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

class Person_Bunkers : public HumanPlayer {
protected:
    void Play(bool mouse_only) {
        mouse_only_ = mouse_only;
        // The story's player: the first two missions played and reported, the bunkers'
        // orders taken from the commander (the shotgun and its shells), the shotgun in hand.
        To_Mission_Two_Reported();
        if (HasFatalFailure()) return;
        const std::vector<std::string> lines = Talk(kCommander, 1, 0, {true});
        ASSERT_FALSE(lines.empty()) << Where();
        ASSERT_TRUE(Back_In(2, 0)) << Where();
        ASSERT_EQ(main_mission[3], 2) << "the bunkers not given";
        Take_Out(2);
        if (Weapon_Rounds() < 5) Reload();
        Camp_To_Beach();
        if (HasFatalFailure()) return;
        Trace("on the beach for the bunkers");
        const int arrived = Now();

        ref_.person = true;
        person::Person him(mouse_only, 51, ref_.x, ref_.y, [](const std::string& what) {
            Trace_Line("[story] %s (scene %d/%d, t=%d, health %d)", what.c_str(), episode, scene, Now(),
                       p1_id != -1 ? sprite[p1_id].score : -1);
        });
        // Inside a bunker the counter beside the radar is drawn, and reads as the garrison left.
        int counter_checks = 0;
        const auto retaken = [&] {
            if (game_mode == MODE_WALK && (In(3, 5) || In(3, 7)) && fade >= 1.0f && counter[3].alpha > 0.0f &&
                ++counter_checks % 200 == 0) {
                EXPECT_EQ(person::Person::Counter_Shown(), enemy_count) << "the counter as drawn";
            }
            static int looks = 0;
            if (In(3, 3) && hud && hud[1].anim == 2 && looks < 15 && Now() % 1000 < 5) {
                ++looks;
                std::fprintf(stderr, "DEBUG use look: sel %d stored %d type %d score %d at %.2f %.2f p1 %.2f %.2f\n", on_selected_man, stored_target,
                             stored_target >= 0 ? sprite[stored_target].type : -1, stored_target >= 0 ? sprite[stored_target].score : -1,
                             stored_target >= 0 ? o_x(stored_target) : 0.f, stored_target >= 0 ? o_y(stored_target) : 0.f, PX(), PY());
            }
            static int shots = 0;
            if (In(3, 3) && Now() > 124000 + shots * 20000 && shots < 3) {
                ++shots;
                Shot("bunker_probe" + std::to_string(shots));
                std::fprintf(stderr, "DEBUG p1 %.2f %.2f; 27 %.2f %.2f %d; 29 %.2f %.2f; 165 %.2f %.2f; 30 %.2f %.2f\n", PX(), PY(), o_x(27), o_y(27), sprite[27].type, o_x(29), o_y(29), o_x(165), o_y(165), o_x(30), o_y(30));
                const object& o = sprite[p1_id];
                std::fprintf(stderr, "DEBUG hud3 %.3f %.3f %.3f %.3f map %d %d start %.3f %.3f p1wz %.3f %.3f box %.3f %.3f zoom %.3f\n", hud[3].x, hud[3].y, hud[3].width, hud[3].height, MAP_WIDTH, MAP_HEIGHT, map_startX, map_startY, o.w, o.z, o.box_width, o.box_height, zoom_factor);
                for (int k = 0; k < map_pnt_counter && k < 20; ++k) { const a_point& p = points[map_pnt_list[k]]; std::fprintf(stderr, "DEBUG point %.3f %.3f c1 %d active %d\n", p.x, p.y, p.c1, (int)p.active); }
            }
            return main_mission[3] == 1 && In(3, 3) && Walking();
        };
        const person::Person::Outcome outcome = him.Clear_Places("Bunker", "Beach", "the bunkers", retaken, 900000);

        std::string falls;
        for (const auto& [place, n] : him.Falls_By_Place()) falls += place + ": " + std::to_string(n) + "; ";
        RecordProperty("falls", him.Falls());
        RecordProperty("falls_by_place", falls);
        RecordProperty("seconds", (Now() - arrived) / 1000);
        Trace_Line("[story] falls %d (%s)", him.Falls(), falls.c_str());
        EXPECT_EQ(outcome, person::Person::Outcome::Done)
            << (outcome == person::Person::Outcome::Gave_Up ? "he gave up" : "out of time") << " after " << him.Falls()
            << " falls (" << falls << "); bunker A " << global_objective[0] << ", C " << global_objective[2]
            << "; now " << Where();
        EXPECT_EQ(global_objective[0], 1) << "bunker A held";
        EXPECT_EQ(global_objective[2], 1) << "bunker C held";
        EXPECT_EQ(main_mission[3], 1);
        for (const auto& [place, n] : him.Falls_By_Place()) EXPECT_LE(n, 2) << place;
        EXPECT_LE(him.Falls(), 10);
        EXPECT_GT(counter_checks, 0) << "never inside a bunker";
        EXPECT_EQ(ref_.breaches, 0);
    }
};

TEST_F(Person_Bunkers, MouseOnly) { Play(true); }

TEST_F(Person_Bunkers, MouseAndKeyboard) { Play(false); }

} // namespace
