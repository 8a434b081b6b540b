// The story's first part at a person's pace, in each control scheme: from the menu's Start
// through the first three missions (the welcome and the night in the tent, the training with
// its nine targets, the radio masts on the beach, the two bunkers retaken from their
// garrisons; a soldier who falls wakes in his tent and goes again), each reported to the
// commander; then, standing in the camp, Escape saves the game for the next part of the
// scheme's chain. Every look and every press goes through the paced eyes and hand of
// support/human_hand.h (a referee fails the test on anything faster than a person); the
// fights see the enemy only where he is drawn.
#include "support/human_player.h"

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

namespace {

class Human_Pace_Story_Act1a : public HumanPlayer {
protected:
    // The beach (3/3): the ways into bunkers A and C; a bunker's way back out to the beach.
    static constexpr int kBunkerA = 27, kBunkerC = 29, kBunkerExit = 30;

    static int Count_Of(int code) {
        int n = 0;
        for (int i = 0; i < 16; ++i) n += player_inv[i] == code;
        return n;
    }
    static bool Pistol_In_Hand() {
        return current_weapon >= 0 && current_weapon < 16 && player_inv[current_weapon] == 10;
    }
    static bool Shotgun_In_Hand() {
        return current_weapon >= 0 && current_weapon < 16 &&
               (player_inv[current_weapon] == 33 || player_inv[current_weapon] == 34);
    }

    // From the camp down the coast road (the arrow shows it) onto the beach, rested first
    // when the last try left its marks, the pistol in hand.
    void Rested_To_Beach() {
        if (Life() < 1.0f) Night_In_Tent();
        if (HasFatalFailure()) return;
        if (!Pistol_In_Hand()) Take_Out(1);
        if (Weapon_Rounds() < 5) Reload();
        Trace("to the beach");
        Camp_To_Beach();
    }

    // Inside a bunker: its garrison fought down where it shows, the shotgun in hand (the
    // counter on the screen tells how many are left); with nobody in sight he waits a moment
    // by the door for those who come, then goes toward the radar's nearest red mark. True
    // once the counter stands at 0; false when he fell or broke off hurt.
    bool Clear_The_Bunker() {
        if (Count_Of(33) + Count_Of(34) > 0 && !Shotgun_In_Hand()) Take_Out(2);
        const auto cleared = [] { return enemy_count == 0; };
        Forget_Looked();
        int quiet_since = Now(), topped_up = -100000;
        for (const int until = Now() + 300000; Now() < until;) {
            if (cleared()) return true;
            if (Fallen() || Scene_Requested()) return false;
            if (!Walking()) {
                Run(100);
                continue;
            }
            if (Enemy_In_Sight() != -1) {
                if (Fight_In_Sight(cleared) == Fought::hurt) return false;
                Pick_Up_In_Sight(cleared);
                quiet_since = Now();
                continue;
            }
            if (Weapon_Rounds() < 4 && !reloading && Now() > topped_up + 8000) {
                topped_up = Now();
                Reload();
                continue;
            }
            if (Now() - quiet_since < 2500) {
                Run(100);
                continue;
            }
            if (!Seek_Enemy(cleared) && !Search_Unseen(cleared)) Look_Round();
            quiet_since = Now() - 2000;
        }
        return cleared();
    }

    // Mission 3: down to the beach, the arrow followed to the way into the bunker still held
    // (whoever shows on the way fought), the garrison fought down inside, and out; after both,
    // back to the camp. Hurt with nothing left to eat, he goes back to rest; a fall sends
    // him from the tent to try again.
    void Retake_The_Bunkers() {
        left_alone_.clear();
        int topped_up = -100000;
        for (int attempt = 0; main_mission[3] == 2; ++attempt) {
            ASSERT_LT(attempt, 30) << "the bunkers are still held; " << Where();
            if (Fallen()) Up_Again();
            if (HasFatalFailure()) return;
            if (!In(3, 3)) Rested_To_Beach();
            if (HasFatalFailure()) return;
            Trace("on the beach for the bunkers");
            const auto inside = [] { return Scene_Requested() || !In(3, 3); };
            bool hurt = false;
            for (int round = 0; round < 200 && !inside() && !Fallen() && !hurt; ++round) {
                Note("to the bunkers: arrow to " + std::to_string(arrow_point) + ", enemy in sight " +
                     std::to_string(Enemy_In_Sight()) + ", walking " + std::to_string(Walking()) + ", fade " +
                     std::to_string(fade) + " mode " + std::to_string(game_mode) + " lock " +
                     std::to_string(lock_player));
                if (!Walking()) {
                    Run(200);
                    continue;
                }
                if (Enemy_In_Sight() != -1) {
                    hurt = Fight_In_Sight(inside) == Fought::hurt;
                    if (!hurt) Pick_Up_In_Sight(inside);
                    continue;
                }
                if (Weapon_Rounds() < 5 && !reloading && Now() > topped_up + 10000) {
                    topped_up = Now();
                    Reload();
                    continue;
                }
                // No arrow here: the bunker still held, where the radar's blinking mark shows a
                // bunker (else the one he has not yet been in), its way in walked into.
                float mx = 0, my = 0;
                int door = global_objective[0] == 1 ? kBunkerC : kBunkerA;
                if (Radar_Mark(mx, my))
                    door = std::hypot(o_x(kBunkerA) - mx, o_y(kBunkerA) - my) <
                                   std::hypot(o_x(kBunkerC) - mx, o_y(kBunkerC) - my)
                               ? kBunkerA
                               : kBunkerC;
                const auto busy = [&] { return inside() || Fallen() || Enemy_In_Sight() != -1; };
                // Too hurt to take on a garrison, with nothing to eat: back to rest first.
                if (Life() < 0.5f && Food_Slot() == -1) {
                    hurt = true;
                    continue;
                }
                float x = 0, y = 0;
                Exit_Spot(door, x, y);
                // Just out of the other bunker, on its doorstep: a step clear of it first.
                if (Way_To_Cell([to = Cell_Of(x, y)](int c) { return c == to; }, door).size() < 2) Step_Clear(door);
                Note("to the way into bunker " + std::to_string(door) + " at " + std::to_string(x) + "," +
                     std::to_string(y));
                if (!Walk_Toward(x, y, 0.02f, busy, door) && !busy()) {
                    Walk_Toward(o_x(door), o_y(door), 0.02f, busy, door);
                    Run_Until(inside, 500);
                }
            }
            if (hurt) {
                Note("hurt on the beach: back to the camp");
                Beach_To_Camp(true);
                if (HasFatalFailure()) return;
                continue;
            }
            Run_Until([] { return Fallen() || (episode == 3 && (scene == 5 || scene == 7) && Settled_In(3, scene)); },
                      10000);
            if (Fallen()) continue;
            ASSERT_TRUE(episode == 3 && (scene == 5 || scene == 7) && Settled_In(3, scene))
                << "no bunker entered: " << Where();
            const int bunker = scene;
            const float door_x = PX(), door_y = PY();
            Trace("in bunker " + std::to_string(bunker));
            const bool cleared = Clear_The_Bunker();
            if (Fallen()) continue;
            if (cleared) {
                Trace("bunker " + std::to_string(bunker) + " retaken");
                Pick_Up_In_Sight([] { return false; });
                // After the second the cheer, its short story scene and back in the bunker.
                if (global_objective[0] == 1 && global_objective[2] == 1) {
                    ASSERT_TRUE(Run_Until([] { return Requested(1, 127) || In(1, 127); }, 10000)) << Where();
                    ASSERT_TRUE(Run_Until([=] { return Settled_In(3, bunker); }, 15000)) << Where();
                    EXPECT_EQ(main_mission[3], 1);
                }
            }
            // Out the way he came in, back onto the beach.
            const auto out = [] { return Scene_Requested() || (!In(3, 5) && !In(3, 7)); };
            for (int k = 0; k < 4 && !out() && !Fallen(); ++k) {
                if (!Walking()) {
                    Run_Until(out, 500);
                    continue;
                }
                float x = 0, y = 0;
                Exit_Spot(kBunkerExit, x, y);
                if (Distance_To(door_x, door_y) > 0.3f)
                    Walk_Toward(door_x, door_y, 0.2f, [&] { return out() || Fallen(); });
                Walk_Toward(
                    x, y, 0.02f, [&] { return out() || Fallen(); }, kBunkerExit);
                Run_Until(out, 500);
            }
            if (Fallen()) continue;
            ASSERT_TRUE(Run_Until([] { return Settled_In(3, 3); }, 15000)) << "the beach not reached: " << Where();
            // Hurt: back to the camp to rest; still fit, on to the other bunker.
            if (main_mission[3] == 2 && Life() < 0.6f) {
                Beach_To_Camp(true);
                if (HasFatalFailure()) return;
            }
        }
        EXPECT_EQ(global_objective[0], 1);
        EXPECT_EQ(global_objective[2], 1);
        ASSERT_EQ(main_mission[3], 1);
        if (Fallen()) Up_Again();
        if (HasFatalFailure()) return;
        if (!In(2, 0)) Beach_To_Camp();
    }

    // The whole part in the scheme set: the menu to the masts reported, the bunkers' orders
    // taken, the bunkers retaken and reported; Escape saves in the camp, and the save is kept
    // for the next part as `part`.
    void Play(const std::string& part) {
        ASSERT_TRUE(gl_);
        To_Mission_Two_Reported();
        if (HasFatalFailure()) return;
        Trace("mission 2 reported");

        // Mission 3 offered and accepted: the shotgun and its shells.
        std::vector<std::string> lines = Talk(kCommander, 1, 0, {true});
        ASSERT_FALSE(lines.empty()) << Where();
        EXPECT_EQ(lines.front(), "Och!_The_enemy^is_holding_our^bunkers.");
        ASSERT_TRUE(Back_In(2, 0)) << Where();
        ASSERT_EQ(main_mission[3], 2) << "the bunkers not given";
        EXPECT_GE(Count_Of(33) + Count_Of(34), 1) << "no shotgun given";
        Trace("sent to the bunkers");

        Retake_The_Bunkers();
        if (HasFatalFailure()) return;

        // The report of mission 3.
        Talk(kCommander, 1, 0);
        ASSERT_TRUE(Back_In(2, 0)) << Where();
        EXPECT_EQ(main_mission[1], 3);
        EXPECT_EQ(main_mission[2], 3);
        EXPECT_EQ(main_mission[3], 3);
        Trace("mission 3 reported");

        // Escape saves the game into its record and opens the pause page.
        const std::string file = "data/save/savefile" + std::to_string(current_file) + ".sav";
        std::filesystem::remove(file);
        Wait(kReactMs);
        Tap_Key(platform::VK_ESCAPE);
        ASSERT_TRUE(Settle_On(1, 53, 5000)) << "the pause page did not open: " << Where();
        EXPECT_TRUE(std::filesystem::exists(file)) << file;
        Keep_Story_Save(part);
    }
    // The hand's account, however far the part got: the clicks it made, and no input faster
    // than a person's.
    void TearDown() override {
        RecordProperty("clicks", hand_.clicks);
        EXPECT_GT(hand_.clicks, 0);
        EXPECT_EQ(ref_.breaches, 0);
        HumanPlayer::TearDown();
    }
};

TEST_F(Human_Pace_Story_Act1a, MouseOnly) {
    mouse_only_ = true;
    Play("test_human_pace_story_mouse_only_act1a");
}

TEST_F(Human_Pace_Story_Act1a, MouseAndKeyboard) {
    mouse_only_ = false;
    Play("test_human_pace_story_keyboard_act1a");
}

} // namespace
