// What a person perceives of a fight inside a bunker, read off the frames drawn: the radar's
// dots (red the garrison, dark a fallen man) and the counter beside the radar, as the person's
// eyes (support/perception.h) take them in, checked against the game's own state.
#include "support/played_game.h"
#include "support/perception.h"
#include "support/person.h"

#include <algorithm>
#include <vector>

#include "combat/damage.h"
#include "common/codes.h"
#include "common/game_state.h"
#include "common/scene_state.h"
#include "common/story_state.h"
#include "common/world_state.h"
#include "content/snapshots.h"

namespace {

class Person_Perception : public PlayedGame {
protected:
    void TearDown() override {
        perception::Close();
        PlayedGame::TearDown();
    }
    // Bunker A entered from the beach with its garrison in place, the bunkers' mission on.
    void Into_Bunker_A() {
        CONTROL_SCHEME = true;
        Init_Player();
        Start_Game();
        current_act = 1;
        current_main = 3;
        main_mission[3] = 2;
        global_objective[0] = global_objective[2] = 0;
        Enter_Scene(3, 3, 0);
        Remove_Temps(0);
        Enter_Scene(3, 5, 1);
    }
    struct Seen_Dots {
        int red = 0, dark = 0, other = 0;
    };
    static Seen_Dots Dots() {
        Seen_Dots n;
        for (const perception::Dot& d : perception::Radar_Dots()) {
            if (d.r > 110 && d.g <= d.r / 2) ++n.red;
            else if (d.r < 60 && d.g < 80 && d.b < 60) ++n.dark;
            else ++n.other;
        }
        return n;
    }
};

// Each of the garrison the radar shows is a red dot round the soldier's mark and the counter beside the
// radar reads how many are left; a man brought down turns dark and the counter falls with him.
// Outside the bunker the HUD's figures (the rounds at the foot on the right) are not taken for
// a counter.
TEST_F(Person_Perception, TheGarrisonShowsOnTheRadarAndTheCounterBesideIt) {
    ASSERT_TRUE(gl_);
    Into_Bunker_A();
    if (HasFatalFailure()) return;
    ASSERT_NE(p1_id, -1);
    std::vector<int> garrison;
    for (int i = 0; i < no_sprites; ++i)
        if (i != p1_id && sprite[i].type == UNT && sprite[i].linked_sprite != player_type && sprite[i].score > 0)
            garrison.push_back(i);
    ASSERT_EQ((int)garrison.size(), 4);
    // The radar leaves out a man the pointer offers to talk to (the officer, who may plead).
    int on_radar = 0;
    for (int i : garrison) on_radar += !sprite[i].mouseover;
    ASSERT_GE(on_radar, 2);
    int shot = -1;
    for (int i : garrison)
        if (!sprite[i].mouseover && shot == -1) shot = i;

    perception::Open(512, 384);
    ASSERT_TRUE(perception::Wait(300));
    Seen_Dots seen = Dots();
    EXPECT_EQ(seen.red, on_radar);
    EXPECT_EQ(seen.dark, 0);
    EXPECT_EQ(person::Person::Counter_Shown(), 4);
    // The dots lie on the radar, round the soldier's own mark.
    const std::vector<perception::Mark> marks = perception::Radar_Marks();
    ASSERT_FALSE(marks.empty());
    for (const perception::Dot& d : perception::Radar_Dots()) {
        EXPECT_LT(std::abs(d.x - marks.back().x), 120) << d.x << "," << d.y;
        EXPECT_LT(std::abs(d.y - marks.back().y), 120) << d.x << "," << d.y;
    }

    sprite[shot].score = 1;
    Man_Shot(54, shot, p1_id, 5, 5); // blown apart
    ASSERT_TRUE(perception::Wait(300));
    seen = Dots();
    EXPECT_EQ(seen.red, on_radar - 1);
    EXPECT_EQ(seen.dark, 1);
    EXPECT_EQ(person::Person::Counter_Shown(), 3);

    perception::Close();
    Enter_Scene(3, 3, 1);
    perception::Open(512, 384);
    ASSERT_TRUE(perception::Wait(300));
    EXPECT_EQ(person::Person::Counter_Shown(), -1) << "a counter on the beach";
}

} // namespace
