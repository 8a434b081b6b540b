// The coast's first fight as a person fights it, in each control scheme: a new game played to
// the radio masts' orders and down the coast road onto the beach (the story's player of
// support/human_player.h), then from the arrival on the beach to the first mast brought down
// by a person (support/person.h): he sees only what is drawn, reacts, moves the pointer, aims
// and clicks as a person does, and after a fall goes back from the tent by Cycle to Last
// mission. A person does not fall more than twice there; the referee on the message queue
// fails the test on anything faster than his limits.
#include "support/human_player.h"
#include "support/person.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

class Person_Coast_Fight : public HumanPlayer {
protected:
    void Play(bool mouse_only) {
        mouse_only_ = mouse_only;
        To_Mission_One_Reported();
        if (HasFatalFailure()) return;
        ASSERT_EQ(main_mission[2], 2) << "the masts not given";
        Camp_To_Beach();
        if (HasFatalFailure()) return;
        Trace("on the beach");
        const int arrived = Now();

        // From here on the person plays, at his own limits.
        ref_.person = true;
        const int fight_episode = episode, fight_scene = scene;
        person::Person him(mouse_only, 50, ref_.x, ref_.y, [=](const std::string& what) {
            Trace_Line("[story] %s (scene %d/%d, t=%d, health %d)", what.c_str(), fight_episode, fight_scene, Now(),
                       p1_id != -1 ? sprite[p1_id].score : -1);
        });
        const auto mast_down = [] { return sprite[kMastWest].score <= 0 || sprite[kMastEast].score <= 0; };
        const person::Person::Outcome outcome = him.Fight_To("antenna", "the coast's first fight", mast_down, 240000);

        RecordProperty("falls", him.Falls());
        RecordProperty("shots", him.Shots());
        RecordProperty("seconds", (Now() - arrived) / 1000);
        const std::vector<int>& r = him.Reactions();
        if (!r.empty()) {
            std::vector<int> sorted = r;
            std::sort(sorted.begin(), sorted.end());
            RecordProperty("reaction_median_ms", sorted[sorted.size() / 2]);
            // The reactions are a person's: the median near a third of a second, few under a
            // fifth, some past half a second once there are enough of them.
            EXPECT_GE(sorted[sorted.size() / 2], 250);
            EXPECT_LE(sorted[sorted.size() / 2], 400);
        }
        EXPECT_EQ(outcome, person::Person::Outcome::Done)
            << (outcome == person::Person::Outcome::Gave_Up ? "he gave up" : "out of time")
            << " in the coast's first fight (" << fight_episode << "/" << fight_scene << "), the first mast standing, after "
            << him.Falls() << " falls; now " << Where();
        EXPECT_LE(him.Falls(), 2) << "more falls than a person takes in the coast's first fight";
        EXPECT_EQ(ref_.breaches, 0);
    }
};

// Mouse Only: he fights the masts' garrison with a click on each man and a plain click (the
// knife) on one at his side, and brings the first mast down; after a fall he comes back by
// Cycle to Last mission. STORY_TRACE=1 prints his every step.
TEST_F(Person_Coast_Fight, MouseOnly) { Play(true); }

// Mouse and Keyboard: the gun filled first, a click on each man in the pistol's rhythm as he
// hears it, Space with the pointer on one at his side.
TEST_F(Person_Coast_Fight, MouseAndKeyboard) { Play(false); }

} // namespace
