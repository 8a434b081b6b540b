// A newcomer plays act one at a person's pace in the Mouse Only scheme: from the menu's Start
// to the second mission reported (the welcome, the night in the tent, the training, the
// radio masts on the beach). The planning helpers of support/human_plan.h find the way; every
// look and every press goes through the paced eyes and hand of support/human_hand.h.
#include "support/human_player.h"

#include <string>
#include <vector>

namespace {

class Human_Pace_Mouse_Only : public HumanPlayer {};

TEST_F(Human_Pace_Mouse_Only, ANewcomerTrainsBringsDownTheMastsAndReports) {
    ASSERT_TRUE(gl_);
    mouse_only_ = true;
    To_Mission_Two_Reported();
    if (HasFatalFailure()) return;
    RecordProperty("clicks", hand_.clicks);
    EXPECT_EQ(ref_.breaches, 0);
}

} // namespace
