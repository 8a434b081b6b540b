// The second part of act one at a person's pace, in each control scheme: the save the first
// part of the same chain left taken up through the menu, then the spy on the cliffs and his
// errand aboard the battleship (mission 4), the Professor's laboratory (mission 5), the convoy
// to the forward depot and the submarine pen (mission 6), the wounds of each trip slept off in
// the tent, to the act-two camp, where the game is saved with Escape and kept for the next
// part. Every look and press goes through the paced eyes and hand of support/human_hand.h.
#include "support/story_act1b_drivers.h"

namespace {

class Human_Pace_Story_Act1b : public Act1bHumanPlayer {};

TEST_F(Human_Pace_Story_Act1b, MouseOnly) {
    ASSERT_TRUE(gl_);
    mouse_only_ = true;
    Play_Act1b("test_human_pace_story_mouse_only");
    RecordProperty("clicks", hand_.clicks);
    EXPECT_EQ(ref_.breaches, 0);
}

TEST_F(Human_Pace_Story_Act1b, MouseAndKeyboard) {
    ASSERT_TRUE(gl_);
    mouse_only_ = false;
    Play_Act1b("test_human_pace_story_keyboard");
    RecordProperty("clicks", hand_.clicks);
    EXPECT_EQ(ref_.breaches, 0);
}

} // namespace
