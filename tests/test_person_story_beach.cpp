// The story's second mission as a person plays it, in each control scheme, taken up from the
// record the first hour kept: from the title's Start Game and his record (clicked twice) to the
// camp with the radio masts' orders, down the coast road by the arrow to the beach, both masts
// brought down through their garrison, back to the camp by the arrow, the report to the
// commander and the third mission's orders taken (Start the fight!). The person (support/
// person.h) sees only what is drawn and moves with a person's limits; he may fall and take the
// fight up again from the tent, three times at most in one fight and ten in the act. The
// game's state is read here only to check what he did. Escape then saves the game, and the
// record is kept for the scheme's next part.
#include "support/person_story_part.h"

#include <string>
#include <utility>
#include <vector>

namespace {

class Person_Story_Beach : public Person_Story_Part {
protected:
    void Play(bool mouse_only, const std::string& chain) {
        // What he remembers of the camp from the evening before comes with the record.
        Begin(mouse_only, 52, chain + "_first_hour");
        if (HasFatalFailure()) return;
        person::Person& him = *him_;

        // ---- His record taken up: Start Game, the saved record clicked twice ----
        ASSERT_TRUE(Check(him.Press("btn_start", 90000), "Start Game"));
        ASSERT_TRUE(Check(him.Wait_For("btn_delete", 8000), "the service records"));
        ASSERT_TRUE(him.Press("file_full", 5000));
        ASSERT_TRUE(him.Press("file_full", 5000));
        ASSERT_TRUE(Check(him.Through_Pages(60000), "the camp taken up"));
        EXPECT_TRUE(In(2, 0)) << Where();
        ASSERT_EQ((bool)CONTROL_SCHEME, mouse_only) << "the record of the first hour is of the other scheme";
        ASSERT_EQ(main_mission[2], 2) << "the masts not given";

        // ---- Out by the gate and east along the outer road to the coast ----
        // The camp as he remembers it from the evening before: down to the gate over the
        // ground he walked, through it (south), then east along the road.
        him.In_Place("camp");
        ASSERT_TRUE(Check(him.Go_To_Spot("gate", [] { return false; }, 150000), "down at the gate"));
        const int in_camp = him.Arrivals();
        const auto left_camp = [&] { return !him.On_Foot() || him.Arrivals() != in_camp; };
        Out_Through_The_Gate(left_camp);
        ASSERT_TRUE(Check(him.Walk_Way(0.0, left_camp, 240000), "the camp left by the outer road's east end"));
        ASSERT_TRUE(Check(him.Through_Pages(60000), "the beach"));
        EXPECT_TRUE(In(3, 3)) << Where();
        him.In_Place("beach");

        // ---- The two masts, each a fight of its own ----
        const auto one_down = [] { return sprite[kMastWest].score <= 0 || sprite[kMastEast].score <= 0; };
        const auto both_down = [] { return sprite[kMastWest].score <= 0 && sprite[kMastEast].score <= 0; };
        std::vector<std::pair<std::string, int>> falls;
        const auto fight = [&](const std::string& name, const std::function<bool()>& done) {
            const int before_falls = him.Falls();
            const person::Person::Outcome outcome = him.Fight_To("antenna", name, done, 300000);
            falls.emplace_back(name, him.Falls() - before_falls);
            RecordProperty("falls " + name, him.Falls() - before_falls);
            EXPECT_EQ(outcome, person::Person::Outcome::Done)
                << (outcome == person::Person::Outcome::Gave_Up ? "he gave up" : "out of time") << " in " << name
                << " after " << him.Falls() - before_falls << " falls there; now " << Where();
            EXPECT_LE(him.Falls() - before_falls, 2) << "more falls than a person takes in " << name;
            return outcome == person::Person::Outcome::Done;
        };
        ASSERT_TRUE(fight("the first mast", one_down));
        ASSERT_TRUE(fight("the second mast", both_down));
        EXPECT_LE(sprite[kMastWest].score, 0);
        EXPECT_LE(sprite[kMastEast].score, 0);

        // ---- Back to the camp by the arrow, the report ----
        const int on_beach = him.Arrivals();
        const auto gone = [&] { return !him.On_Foot() || him.Arrivals() != on_beach; };
        ASSERT_TRUE(Check(him.Walk_By_Arrow(gone, 240000), "the beach left"));
        ASSERT_TRUE(Check(him.Through_Pages(90000), "the camp again"));
        EXPECT_TRUE(In(2, 0)) << Where();
        // Along the road he came by to the gate, in by it, and up the arrow to the commander.
        him.In_Place("camp");
        ASSERT_TRUE(Check(him.Go_To_Spot("gate", [] { return false; }, 180000), "in by the gate"));
        ASSERT_TRUE(Check(him.Talk_To_Arrowed(180000), "the commander's page for the report"));
        him.Converse();
        ASSERT_TRUE(Check(him.Press("btn_fight", 15000), "the orders of mission 3"));
        ASSERT_TRUE(Check(him.Through_Pages(15000), "the camp with mission 3"));
        EXPECT_EQ(main_mission[2], 3) << "the masts not reported";
        EXPECT_EQ(main_mission[3], 2) << "the bunkers not given";
        EXPECT_TRUE(In(2, 0)) << Where();

        EXPECT_LE(him.Falls(), 9) << "more falls than a person takes in an act";
        Finish(chain + "_beach");
    }
};

TEST_F(Person_Story_Beach, MouseOnly) { Play(true, "test_person_story_mouse_only"); }

TEST_F(Person_Story_Beach, MouseAndKeyboard) { Play(false, "test_person_story_keyboard"); }

} // namespace
