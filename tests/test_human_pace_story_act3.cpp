// The story's third part at a person's pace, in each control scheme: the game the second part
// of the same scheme's chain saved is taken up again from the menu; in the act-three camp the
// commander takes the second act's last report and gives her first two missions (the captive
// agent under the windmill, the radar masts on the farms), each walked to, fought through and
// reported. A night in the tent before each, and from the trader's the rifle and rounds. A
// fall is taken up again from the tent. The part ends in the camp with the game saved by
// Escape, kept for the finale. Every look and press goes through the paced eyes and hand.
#include "support/story_act3_drivers.h"

#include <cstring>
#include <string>
#include <vector>

#include "common/codes.h"
#include "common/game_state.h"
#include "common/scene_state.h"

namespace {

class Human_Pace_Story_Act3 : public Act3_Player {
protected:
    // The commander greets him by the first seven letters of the name on his record.
    static std::string Greeting() {
        return std::string(player_name, strnlen(player_name, 7)) + "_I&m^so_glad_te_see^ye!";
    }
    void Play_Act3() {
        ASSERT_TRUE(gl_);
        rifle_first = true; // the rifle, once he has one, before the shotgun on open ground
        // The trader here sells rounds only for the pistol, so what the fallen leave is picked
        // up after each fight.
        pick_up_after_fights_ = true;
        // The farms' grenadiers: a grenade thrown at him is run from (Mouse and Keyboard).
        dodge_grenades_ = !mouse_only_;
        // Mouse and Keyboard: the farms' men shoot over the fences and sandbags, and so does
        // he rather than walk round them under fire; hit on a walk by a man the view does not
        // show, he looks toward the radar's red mark.
        shots_over_sandbags_ = look_when_hit_ = !mouse_only_;
        // A man the gun in hand does not reach (the shotgun across the farms' fields) is left
        // alone a while after four shots that did not touch him.
        wasted_shots_count_ = !mouse_only_;
        // After a fall, by the trader's when he has the gold for the Thompson or his guns are
        // dry (Mouse and Keyboard), or when he is short of handgun rounds (Mouse Only).
        rearm_after_fall_ = true;
        const std::string before = std::string("test_human_pace_story_") + Scheme() + "_act2";
        Restore_Story_Save(before);
        if (HasFatalFailure()) return;
        ASSERT_NO_FATAL_FAILURE(Take_Up_Record(Kept_Slot(before)));
        ASSERT_EQ(current_act, 3);
        ASSERT_TRUE(Run_Until([] { return Settled_In(2, 10); }, 15000)) << Where();
        ASSERT_EQ(CONTROL_SCHEME, mouse_only_) << "the save is of the other scheme's chain";
        Stage("the act-three camp");

        // The rescue reported, when the second act left it accomplished.
        if (main_mission[10] == 1)
            Play({{2, 10, "mission 10 reported",
                   Commander(
                       {}, [](const auto&) {}, 65)}});
        if (HasFatalFailure()) return;
        ASSERT_EQ(main_mission[10], 3) << "mission 10 not reported";

        // ---- Mission 11: the agent under the windmill ----
        Play({
            {2, 10, "a night's sleep", Sleep()},
            {2, 10, "rounds bought", Stock_Up()},
            {2, 10, "mission 11 offered and accepted", Commander({true}, expect_said(Greeting()))},
            {2, 10, "to the roadway", Go(kRoadwayExit, 2, 4)},
            {2, 4, "to the farms", Go(kRoadwayToFarms, 2, 9)},
            {2, 9, "into the windmill's store", Go(kFarmsToMill, 3, 0)},
            {3, 0, "the captive freed", Person(kCaptive, 86, 3, 12), true},
            {3, 12, "up to the farms", Go(kBasementStairs, 2, 9)},
            {2, 9, "to the roadway", Go(kFarmsToRoadway, 2, 4)},
            {2, 4, "home to the camp", Go(kRoadwayToCamp, 2, 10)},
            {2, 10, "mission 11 reported", Commander({}, [](const auto&) {})},
        });
        if (HasFatalFailure()) return;
        ASSERT_EQ(main_mission[11], 3) << "mission 11 not reported";

        // ---- Mission 12: the three radio masts on the farms ----
        Play({
            {2, 10, "a night's sleep", Sleep()},
            {2, 10, "rounds bought", Stock_Up()},
            {2, 10, "mission 12 offered and accepted", Commander({true}, expect_said("What_are_my^orders_Betsy?"))},
            {2, 10, "to the roadway", Go(kRoadwayExit, 2, 4)},
            {2, 4, "to the farms", Go(kRoadwayToFarms, 2, 9)},
            {2, 9, "the masts down",
             [this] {
                 if (!Spend_Points()) return false;
                 // The nearest standing mast first (the radar's marks show where they stand).
                 for (int tries = 0; tries < 8 && !Fallen(); ++tries) {
                     int mast = -1;
                     for (const int m : kMasts)
                         if (sprite[m].score > 0 && (mast == -1 || Distance_To(m) < Distance_To(mast))) mast = m;
                     if (mast == -1) break;
                     Rest();
                     Bring_Down_Thing(mast, Fallen);
                 }
                 if (Fallen() || !Run_Until([] { return main_mission[12] == 1 || Fallen(); }, 5000) || Fallen())
                     return false;
                 // The cheer and the short scene of the masts' fall, then the farms again.
                 Run_Until([] { return Requested(1, 136) || In(1, 136) || Fallen(); }, 8000);
                 return Run_Until([] { return Settled_In(2, 9) || Fallen(); }, 20000) && !Fallen();
             }},
            {2, 9, "to the roadway", Go(kFarmsToRoadway, 2, 4)},
            {2, 4, "home to the camp", Go(kRoadwayToCamp, 2, 10)},
            {2, 10, "mission 12 reported", Commander({}, [](const auto&) {})},
        });
        if (HasFatalFailure()) return;
        ASSERT_EQ(main_mission[12], 3) << "mission 12 not reported";

        ASSERT_TRUE(Settled_In(2, 10)) << Where();
        ASSERT_NO_FATAL_FAILURE(Save_With_Escape());
        Keep_Story_Save(std::string("test_human_pace_story_") + Scheme() + "_act3");
        RecordProperty("clicks", hand_.clicks);
        EXPECT_EQ(ref_.breaches, 0);
    }
};

TEST_F(Human_Pace_Story_Act3, MouseOnly) {
    mouse_only_ = true;
    Play_Act3();
}

TEST_F(Human_Pace_Story_Act3, MouseAndKeyboard) {
    mouse_only_ = false;
    Play_Act3();
}

} // namespace
