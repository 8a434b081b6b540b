// The coast's first fight as a person fights it, in each control scheme: a new game played to
// the radio masts' orders and down the coast road onto the beach (the story's player of
// support/human_player.h), then from the arrival on the beach to the first mast brought down
// by a person (support/person.h): he sees only what is drawn, reacts, moves the pointer, aims
// and clicks as a person does, and after a fall goes back from the tent by Cycle to Last
// mission. A person does not fall more than twice there; the referee on the message queue
// fails the test on anything faster than his limits.
#include "support/human_player.h"
#include "support/pass_watch.h"
#include "support/person.h"

#include <algorithm>
#include <string>
#include <vector>

#include "combat/firing.h"
#include "world/turning.h"

namespace {

class Person_Coast_Fight : public HumanPlayer {
protected:
    // The men of the other side standing, up and within their reach of the soldier.
    static std::vector<int> Men_In_Reach() {
        std::vector<int> men;
        if (p1_id == -1) return men;
        const object& p = sprite[p1_id];
        for (int i = 0; i < no_sprites; ++i) {
            const object& u = sprite[i];
            if (i == p1_id || u.type != UNT || u.score <= 0 || u.linked_sprite == p.linked_sprite ||
                u.status == STATUS_DYING || u.status == STATUS_BODY || u.status == STATUS_BODY_FADING)
                continue;
            if (Node_Distance1(u.w + u.box_width / 2, u.z + u.box_height / 2, p.w + p.box_width / 2,
                               p.z + p.box_height / 2) < Firing_Range(i))
                men.push_back(i);
        }
        return men;
    }

    // What the test's watch saw of a fall it brought and the return after it.
    struct Return_Watch {
        bool fell = false, away = false, back = false;
        int back_at = -1, health_back = 0, least_health = 1 << 30;
        std::vector<int> in_reach_back; // men within reach of the arrival at the first frame back
    };

    // `fall`: once the first men have him in reach, the test leaves the soldier one hit from
    // falling (set-up, not the person's doing); he falls, comes back by Cycle to Last mission
    // and fights on. The return is watched frame by frame: nobody within reach of the arrival
    // at the first frame, no hit in the first second and a half.
    void Play(bool mouse_only, bool fall = false) {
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
        Return_Watch w;
        pass_watch::Scoped watch([&w, fall, fight_episode, fight_scene] {
            if (!fall) return;
            const bool here = In(fight_episode, fight_scene) && game_mode == MODE_WALK && p1_id != -1;
            if (!w.fell) {
                if (ply_dead) {
                    w.fell = true;
                } else if (here && !Men_In_Reach().empty()) {
                    sprite[p1_id].score = std::min(sprite[p1_id].score, 1); // one hit from falling
                }
                return;
            }
            if (!w.away) {
                w.away = !In(fight_episode, fight_scene);
                return;
            }
            if (!here) return;
            if (!w.back) {
                w.back = true;
                w.back_at = Now();
                w.health_back = sprite[p1_id].score;
                w.in_reach_back = Men_In_Reach();
            }
            if (Now() - w.back_at <= 1500) w.least_health = std::min(w.least_health, sprite[p1_id].score);
        });
        const person::Person::Outcome outcome = him.Fight_To("antenna", "the coast's first fight", mast_down, 240000);
        if (fall) {
            EXPECT_TRUE(w.fell) << "the fall the test set up did not come";
            EXPECT_TRUE(w.back) << "no return to " << fight_episode << "/" << fight_scene << " after the fall";
            if (w.back) {
                EXPECT_TRUE(w.in_reach_back.empty())
                    << w.in_reach_back.size() << " men within reach of the arrival at the first frame back, the first "
                    << w.in_reach_back.front();
                EXPECT_EQ(w.least_health, w.health_back) << "hit within 1.5 s of the return";
                RecordProperty("health_back", w.health_back);
            }
        }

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

// A fall in the fight and the return after it: he comes back where nobody has him in reach,
// nothing hits him in the first moments, and he brings the mast down, one more fall at most.
// In the fight after the return the men he has dropped lie at the soldier's side while the
// garrison's next men come on: he turns from the fallen to the men still up. With Mouse Only
// the straight way from the arrival meets the garrison in the open, three or four men coming on
// together, among them a shotgunner whose bar a pistol hit shortens by a tenth: he meets a
// group still a good way off, and the shotgunner once he has seen his shots hardly hurt him,
// with grenades taken from the HUD's tray, and takes his pistol back from it after.
TEST_F(Person_Coast_Fight, MouseOnlyReturnAfterAFall) { Play(true, true); }
TEST_F(Person_Coast_Fight, MouseAndKeyboardReturnAfterAFall) { Play(false, true); }

} // namespace
