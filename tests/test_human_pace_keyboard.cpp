// A newcomer plays act one at a person's pace in the Mouse and Keyboard scheme: from the
// menu's Start to the second mission reported (the welcome, the night in the tent, the
// training with its nine targets shot with the pistol, the radio masts on the beach). W
// walks toward the pointer, a click fires where it points (held on a man, again as fast as the
// gun allows). The planning helpers of support/human_plan.h find the way; every look and every
// press goes through the paced eyes and hand of support/human_hand.h.
#include "support/human_player.h"

namespace {

class Human_Pace_Keyboard : public HumanPlayer {};

TEST_F(Human_Pace_Keyboard, ANewcomerTrainsBringsDownTheMastsAndReports) {
    ASSERT_TRUE(gl_);
    mouse_only_ = false;
    To_Mission_Two_Reported();
    if (HasFatalFailure()) return;
    RecordProperty("clicks", hand_.clicks);
    EXPECT_EQ(ref_.breaches, 0);
}

} // namespace
