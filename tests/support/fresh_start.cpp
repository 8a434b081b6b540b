// Every test starts from the state a fresh process has, whatever the tests before it in the
// same executable did: Reset_Game_State runs before each test's fixture is even built.
#include <gtest/gtest.h>

#include "common/fresh_state.h"
#include "content/painters/pages.h"
#include "support/story_act1b_drivers.h"
#include "support/perception.h"
#include "support/story_act2_drivers.h"

namespace {

// What the played story's player remembers (the eyes' last frame, the hand's place, the men
// seen and left alone, what a part set for its fights) is a process's globals as the game's
// are: registered with the same reset, so that a test never plays on what an earlier one saw.
struct Player_Memory : Act1bHumanPlayer {
    static void Register() {
        Stall_Watchdog::Keep_Fresh();
        static const fresh_state::Registrar eyes_kept(__FILE__,
            "drawing, last, frames_kept, window_height, drawn_since, pictures, gathered, hud_shown", eyes::drawing,
            eyes::last, eyes::frames_kept, eyes::window_height, eyes::drawn_since, eyes::pictures, eyes::gathered,
            eyes::hud_shown);
        static const fresh_state::Registrar plan_kept(__FILE__, "wade_out_of_water, rifle_first",
            HumanPlan::wade_out_of_water, HumanPlan::rifle_first);
        static const fresh_state::Registrar hand_kept(__FILE__,
            "ref_, hand_, look_out_at_, seen_bodies_, scatter_, pointed_, hold_off_the_hud_, hud_known_",
            HumanGame::ref_, HumanGame::hand_, HumanGame::look_out_at_, HumanGame::seen_bodies_, HumanGame::scatter_,
            HumanGame::pointed_, HumanGame::hold_off_the_hud_, HumanGame::hud_known_);
        static const fresh_state::Registrar player_kept(__FILE__,
            "break_off_below_, shots_over_sandbags_, seen_, keep_clear_of_men_, men_seen_, left_alone_, no_throw_, "
            "grenades_kept_, space_, knock_down_, down_until_, in_sight_since_, last_round_at_, wasted_shots_count_, "
            "unhurt_by_, dodge_grenades_, throws_, throwing_, grenades_seen_, fight_on_walks_, pick_up_after_fights_, "
            "fought_in_, look_when_hit_, looked_",
            HumanPlayer::break_off_below_, HumanPlayer::shots_over_sandbags_, HumanPlayer::seen_,
            HumanPlayer::keep_clear_of_men_, HumanPlayer::men_seen_, HumanPlayer::left_alone_, HumanPlayer::no_throw_,
            HumanPlayer::grenades_kept_, HumanPlayer::space_, HumanPlayer::knock_down_, HumanPlayer::down_until_,
            HumanPlayer::in_sight_since_, HumanPlayer::last_round_at_, HumanPlayer::wasted_shots_count_,
            HumanPlayer::unhurt_by_, HumanPlayer::dodge_grenades_, HumanPlayer::throws_, HumanPlayer::throwing_,
            HumanPlayer::grenades_seen_, HumanPlayer::fight_on_walks_, HumanPlayer::pick_up_after_fights_,
            HumanPlayer::fought_in_, HumanPlayer::look_when_hit_, HumanPlayer::looked_);
        static const fresh_state::Registrar drivers_kept(__FILE__,
            "boat_x_, boat_y_, boat_vx_, boat_vy_, boat_at_, boat_by_, front_last_, waiting_since_",
            Act1bHumanPlayer::boat_x_, Act1bHumanPlayer::boat_y_, Act1bHumanPlayer::boat_vx_,
            Act1bHumanPlayer::boat_vy_, Act1bHumanPlayer::boat_at_, Act1bHumanPlayer::boat_by_,
            Act1bHumanPlayer::front_last_, Act1bHumanPlayer::waiting_since_);
    }
};
struct Act2_Memory : Act2_Player {
    static void Register() {
        static const fresh_state::Registrar kept(__FILE__, "fight_within_", Act2_Player::fight_within_);
    }
};

class Fresh_Start : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override { Reset_Game_State(); }
};

// The painters' text goes through cairo and fontconfig, whose caches live to the end; they are
// let go when the tests have run, as the generator lets them go when it has written the content.
class Release_Painters_At_End : public ::testing::Environment {
    void TearDown() override { painters::Release_Painters(); }
};

const bool installed = [] {
    Player_Memory::Register();
    Act2_Memory::Register();
    perception::Keep_Fresh();
    ::testing::UnitTest::GetInstance()->listeners().Append(new Fresh_Start);
    ::testing::AddGlobalTestEnvironment(new Release_Painters_At_End);
    return true;
}();

} // namespace

// The leak check runs as a test executable ends. By then SDL has closed the GL and audio
// libraries, and they have unloaded the drivers they opened: what a driver still held would be
// reported as leaked, with no frame left to say whose it is. In the tests no shared library is
// ever unloaded (this definition stands in for the C library's for every library of the
// process), so what the drivers hold stays reachable and the check reports the game's own leaks.
extern "C" int dlclose(void*) { return 0; }
