// The story's second mission as a person plays it, in each control scheme, taken up from the
// record the first hour kept: from the title's Start Game and his record (clicked twice) to the
// camp with the radio masts' orders, out by the gate and east along the outer road to the
// beach, along the coast road and across the dunes by the arrow to the masts, both brought down
// through their garrison, the wreck's scene at dusk, back the way he came to the camp, the
// report to the commander and the third mission (the bunkers) offered and taken. The person
// (support/person.h) sees only what is drawn and moves with a person's limits; he may fall and
// take the fight up again from the tent, three times at most in one fight and ten in the act.
// The game's state is read here only to check what he did (and to tell when he is off the
// beach). Escape then saves the game, and the record is kept for the scheme's next part.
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
        him.Remember_Spot("road in");
        // He came in by the coast road, running on east.
        him.Arrives_On_Road(0.0);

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

        // ---- The masts down: he cheers, and the scene of their wreck at dusk brings him back ----
        ASSERT_TRUE(Check(Run_Until([&] { return !him.On_Foot(); }, 20000), "the masts' wreck at dusk"));
        ASSERT_TRUE(Check(him.Through_Pages(60000), "the beach again"));
        EXPECT_TRUE(In(3, 3)) << Where();

        // ---- Back to the camp, the report ----
        // No arrow shows now; the soldier says where to go ("I should report back to summer
        // camp."): back the way he came, over the ground he walked to where he came in by the
        // coast road, and west along it off the beach, fighting whoever shows on the way.
        EXPECT_TRUE(him.Saw_Text("report_back")) << "nothing told him where to go";
        // Off the beach: the road's travel page back to the camp, or the camp.
        const auto off_the_beach = [] { return In(1, 56) || In(2, 0); };
        {
            const int before_falls = him.Falls();
            const person::Person::Outcome outcome =
                him.Fight_Back("road in", kWest, "the way back", off_the_beach, 240000);
            RecordProperty("falls the way back", him.Falls() - before_falls);
            ASSERT_EQ(outcome, person::Person::Outcome::Done)
                << (outcome == person::Person::Outcome::Gave_Up ? "he gave up" : "out of time") << " on the way back; "
                << Where();
            Trace("the beach left");
        }
        ASSERT_TRUE(Check(him.Through_Pages(90000), "the camp again"));
        EXPECT_TRUE(In(2, 0)) << Where();
        // Along the road he came by to the gate, in by it, and up the arrow to the commander.
        him.In_Place("camp");
        ASSERT_TRUE(Check(him.Go_To_Spot("gate", [] { return false; }, 180000), "in by the gate"));
        ASSERT_TRUE(Check(him.Talk_To_Arrowed(180000), "the commander's page for the report"));
        him.Converse();
        ASSERT_TRUE(Check(him.Through_Pages(30000), "back in the camp after the report"));
        EXPECT_EQ(main_mission[2], 3) << "the masts not reported";
        // She has more for him: the bunkers, offered on her page and accepted, their orders.
        ASSERT_TRUE(Check(him.Talk_To_Arrowed(150000), "the commander's page for the bunkers"));
        him.Converse({true});
        ASSERT_TRUE(Check(him.Through_Pages(30000), "the camp with mission 3"));
        EXPECT_EQ(main_mission[3], 2) << "the bunkers not given";
        EXPECT_TRUE(In(2, 0)) << Where();

        EXPECT_LE(him.Falls(), 9) << "more falls than a person takes in an act";
        Finish(chain + "_beach");
    }
};

TEST_F(Person_Story_Beach, MouseOnly) { Play(true, "test_person_story_mouse_only"); }

TEST_F(Person_Story_Beach, MouseAndKeyboard) { Play(false, "test_person_story_keyboard"); }

} // namespace
