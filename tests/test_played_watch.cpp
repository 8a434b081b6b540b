// The watch a played part keeps on its own headway. Armed with a deadline on the game's clock,
// the loop that runs past it ends the play with the words it was given (once: it is disarmed
// then); unarmed, or with the deadline still ahead, the loop runs its time. The watchdog on
// the real clock ends a process whose player turns in a loop while the game's clock stands.
#include "support/played_game.h"

#include <chrono>
#include <string>

namespace {

class Played_Watch : public PlayedGame {
protected:
    void TearDown() override {
        stall_at_ = -1;
        stall_report_ = nullptr;
        Stall_Watchdog::Disarm();
        PlayedGame::TearDown();
    }
};

TEST_F(Played_Watch, TheGameClockPastTheDeadlineEndsThePlayWithItsReport) {
    Enter_Scene(2, 0);
    if (HasFatalFailure()) return;
    EXPECT_NO_THROW(Run(200)) << "nothing armed";
    const int start = Now();
    stall_at_ = start + 1000;
    stall_report_ = [] { return std::string("no headway at the gate"); };
    EXPECT_NO_THROW(Run(500)) << "the deadline still ahead";
    try {
        Run(5000);
        ADD_FAILURE() << "the loop ran past the deadline";
    } catch (const Stalled& stalled) {
        EXPECT_STREQ(stalled.what(), "no headway at the gate");
    }
    EXPECT_GE(Now(), start + 1000);
    EXPECT_LT(Now(), start + 1100) << "the play went on past the deadline";
    EXPECT_EQ(stall_at_, -1);
    EXPECT_NO_THROW(Run(200)) << "the watch fired once";
}

TEST_F(Played_Watch, TheWatchdogEndsALoopWhileTheGameClockStands) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            Stall_Watchdog::Arm("no headway at the gate", std::chrono::seconds(1));
            for (volatile bool turning = true; turning;) {
            }
        },
        testing::ExitedWithCode(1), "stalled: no headway at the gate");
    // Disarmed, it ends nothing.
    Stall_Watchdog::Arm("no headway at the gate", std::chrono::seconds(1));
    Stall_Watchdog::Disarm();
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    SUCCEED();
}

} // namespace
