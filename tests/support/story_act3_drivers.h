// The third act played at a person's pace (the eyes and hand of support/human_hand.h), in
// either control scheme: the story in steps, each in its scene, taken up again from the tent
// after a fall; the commander behind the headquarters door, people spoken to once their guards
// are beaten, the trader's shop, a night in the camp's tent, exits reached through enemy
// ground. The camp's and the farms' layout is what a person who has walked them remembers;
// people and enemies are acted on only while they are drawn in the view.
#pragma once

#include "support/human_player.h"
#include "support/story_act3_places.h"

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "common/codes.h"
#include "common/game_state.h"
#include "common/scene_state.h"
#include "common/story_state.h"
#include "hud/hud.h"
#include "hud/player_stats.h"
#include "platform/timer.h"

class Act3_Player : public HumanPlayer, protected Act3_Places {
protected:
    // The part's name in the log and the trace ("act3", "finale") and the scheme's.
    std::string stage_label = "act3";
    const char* Scheme() const { return mouse_only_ ? "mouse_only" : "keyboard"; }

    // Logs where the story stands (scene, virtual time, health) and puts it in the trace.
    void Stage(const std::string& what) {
        char line[512];
        std::snprintf(line, sizeof line, "[pace %s] %-44s %d/%d  t=%.0f s  health %d", stage_label.c_str(),
                      what.c_str(), episode, scene, TimerGetTime() / 1000.0, p1_id != -1 ? sprite[p1_id].score : -1);
        std::printf("%s\n", line);
        std::fflush(stdout);
        if (FILE* f = Trace_File()) {
            std::fprintf(f, "%s\n", line);
            std::fflush(f);
        }
    }

    // One step of the story, played in scene e/s: true once done. A step that ends in a fall
    // is played again where the tent's bicycle brings him back (the scene keeps those he had
    // beaten, so each try gets further); a step he falls at again and again without bringing
    // anyone down fails the part.
    int shots_ = 0;
    // Whether a fall with the trader's help in reach (Rearm_Wanted) takes him by the trader's.
    bool rearm_after_fall_ = false;
    int boxes_after_fall_ = 1; // boxes of handgun rounds he buys then, at least
    struct Step {
        int e, s;
        std::string what;
        std::function<bool()> act;
        // Done once for good (a captive freed): not there to be done again on the way back
        // from the camp, so a fall after it is taken up where he fell, not from the trader's.
        bool once = false;
    };
    // The game time a try at a step may take (a walk through a place and its fights, or the
    // way back from the tent) before the part counts as stalled and fails, naming the step;
    // and the real time, for a player who turns in a loop while the game's clock stands.
    static constexpr int kStepStallMs = 15 * 60 * 1000, kStepStallWallMinutes = 10;
    void Play(const std::vector<Step>& steps) {
        int falls = 0, idle = 0, kills = player_kill_count;
        size_t at = 0;
        stall_report_ = [&] {
            Stage("stalled during \"" + steps[at].what + "\" " + Where());
            return "no headway at \"" + steps[at].what + "\" in " + std::to_string(kStepStallMs / 60000) +
                   " minutes of play (" + std::to_string(falls) + " falls before); " + Where();
        };
        struct Disarm {
            ~Disarm() {
                stall_at_ = -1, stall_report_ = nullptr;
                Stall_Watchdog::Disarm();
            }
        } disarm;
        for (size_t i = 0; i < steps.size();) {
            const Step& st = steps[i];
            at = i;
            stall_at_ = Now() + kStepStallMs;
            Stall_Watchdog::Arm("no headway at \"" + st.what + "\" in " + std::to_string(kStepStallWallMinutes) +
                                    " minutes, the try begun " + Where(),
                                std::chrono::minutes(kStepStallWallMinutes));
            ASSERT_TRUE(Run_Until([&] { return Settled_In(st.e, st.s); }, 30000))
                << "step \"" << st.what << "\" wants " << st.e << "/" << st.s << "; " << Where();
            Rest();
            Shot(stage_label + "_" + Scheme() + "_" + std::to_string(shots_++)); // with VARNOTH_SHOT_DIR set
            const bool done = st.act();
            if (HasFatalFailure()) return;
            if (done) {
                Stage(st.what);
                ++i;
                falls = idle = 0;
                kills = player_kill_count;
                continue;
            }
            ASSERT_TRUE(Fallen()) << "step \"" << st.what << "\" failed; " << Where() << " (the pointer at " << hand_.x
                                  << "," << hand_.y << ")";
            ++falls;
            idle = player_kill_count > kills ? 0 : idle + 1;
            kills = player_kill_count;
            Stage("fell during \"" + st.what + "\" " + Where());
            Shot(stage_label + "_" + Scheme() + "_" + std::to_string(shots_++) + "_fallen");
            ASSERT_LT(idle, 3) << "he falls again and again at \"" << st.what << "\" and brings no one down";
            ASSERT_LT(falls, 24) << "he falls again and again at \"" << st.what << "\"";
            // Fallen with the trader having what he lacks (Rearm_Wanted), he goes out into the
            // camp and by the trader's before he sets off again (where a part asks); else the
            // tent's bicycle takes him back to the scene he fell in.
            bool way_from_camp_clear = true; // the steps from the camp to here can be played again
            for (size_t k = i; k-- > 0 && !(steps[k].e == 2 && steps[k].s == 10);)
                if (steps[k].once) way_from_camp_clear = false;
            const bool rearm = rearm_after_fall_ && way_from_camp_clear && Rearm_Wanted();
            ASSERT_TRUE(Back_From_Tent(rearm));
            if (rearm && Settled_In(2, 10)) {
                Stock_Up(boxes_after_fall_)();
                if (HasFatalFailure()) return;
                Stage("rearmed at the trader's");
            }
            // On from the first step played where he now stands; from the camp, the last
            // step before that.
            size_t j = i;
            while (!(rearm && Settled_In(2, 10)) && j < steps.size() && !Settled_In(steps[j].e, steps[j].s)) ++j;
            if (j == steps.size() || (rearm && Settled_In(2, 10)))
                for (j = i; j-- > 0 && !Settled_In(steps[j].e, steps[j].s);) {
                }
            ASSERT_LT(j, steps.size()) << "no step of this leg is played " << Where();
            i = j;
        }
    }

    // Where nobody is in sight, he waits for his wounds to heal (the regeneration he has
    // bought); whoever comes into sight meanwhile is fought.
    void Rest() {
        if (st_regen <= 0 || !Walking()) return;
        const auto healed = [] { return p1_id == -1 || sprite[p1_id].score >= PLY_VITALITY * 9 / 10; };
        for (int round = 0; round < 6 && !healed() && !Fallen() && !Scene_Requested(); ++round) {
            if (Enemy_In_Sight() != -1) {
                Fight_Around(Scene_Requested);
                continue;
            }
            // Hit by someone he cannot see (a man under a tree's crown, behind a hut): no
            // standing still there to heal, on with the way instead.
            int last = sprite[p1_id].score;
            bool was_hit = false;
            const auto hit = [&] {
                if (p1_id == -1) return false;
                was_hit = sprite[p1_id].score < last;
                last = sprite[p1_id].score;
                return was_hit;
            };
            Run_Until([&] { return healed() || Fallen() || Enemy_In_Sight() != -1 || hit(); }, 90000);
            if (was_hit && Enemy_In_Sight() == -1) return;
        }
    }

    // Steps: out by exit `exit` and on, through whatever pages lie between, to scene e/s.
    std::function<bool()> Go(int exit, int e, int s) {
        return [=, this] {
            return Fight_To_The_Exit(exit) && Run_Until([=] { return Settled_In(e, s) || Fallen(); }, 30000) &&
                   Settled_In(e, s);
        };
    }
    // The commander's page through the headquarters door, her conversation followed with
    // `answers`, back in the camp; `check` on the lines she said.
    std::function<bool()> Commander(std::vector<bool> answers,
                                    std::function<void(const std::vector<std::string>&)> check, int page = 83) {
        return [=, this] {
            if (!Fight_To_The_Exit(kHqDoor)) return false;
            EXPECT_TRUE(Settle_On(1, page, 8000)) << Where();
            check(Converse(answers));
            EXPECT_TRUE(Back_In(2, 10)) << Where();
            return true;
        };
    }
    static std::function<void(const std::vector<std::string>&)> expect_said(const std::string& first) {
        return [=](const std::vector<std::string>& lines) {
            EXPECT_TRUE(Said(lines, first)) << "the commander did not say \"" << first << "\"";
        };
    }
    // A person's page (walked up to and clicked once the guards in sight are beaten), talked
    // through, until scene e/s is on.
    std::function<bool()> Person(int who, int page, int e, int s) {
        return [=, this] {
            for (int round = 0; round < 20 && Enemy_In_Sight() != -1 && Walking(); ++round)
                Fight_Around(Scene_Requested);
            if (Fallen()) return false;
            const auto asked = [=] { return Requested(1, page) || In(1, page); };
            // Where he was told to find him, till he shows; his guards there fought first.
            for (int round = 0; round < 10 && !Drawn(who) && Walking(); ++round) {
                Toward_Until_Drawn(who);
                if (Enemy_In_Sight() != -1) Fight_Around(Scene_Requested);
            }
            for (int round = 0; round < 20 && Enemy_In_Sight() != -1 && Walking(); ++round)
                Fight_Around(Scene_Requested);
            if (Fallen()) return false;
            if (!Use_Thing(who, [=] { return asked() || Fallen(); }) || Fallen()) return false;
            if (!Settle_On(1, page, 8000)) return false;
            Converse();
            return Run_Until([=] { return Settled_In(e, s); }, 60000);
        };
    }
    // Walks toward where thing i stands (he has seen it there before) until it is drawn in
    // the view.
    void Toward_Until_Drawn(int i) {
        if (Drawn(i)) return;
        const float x = Box_X(i), y = Box_Y(i);
        const std::vector<int> way =
            Way_To_Cell([&](int c) { return std::hypot(Cell_X(c) - x, Cell_Y(c) - y) < 0.3f && Walkable(c); });
        if (way.size() >= 2)
            Walk_Toward(Cell_X(way.back()), Cell_Y(way.back()), 0.1f,
                        [i] { return Drawn(i) || Scene_Requested() || Enemy_In_Sight() != -1; });
        Note("toward " + std::to_string(i) + ": " + Where());
    }

    // ---- The camp ----
    static int Gold() { return current_gold != -1 ? player_inv_value[current_gold] : 0; }
    static bool Has_Rifle() { return Carried(6) || Carried(7); }
    // The Enfield rifle's price, and what the trader gives for the farmer's shotgun.
    static constexpr int kRiflePrice = 1000, kShotgunSale = 375;
    static bool Rifle_In_Reach() { return !Has_Rifle() && Gold() + (Carried(33) ? kShotgunSale : 0) >= kRiflePrice; }
    // The Thompson's price; a hundred and fifty rounds come with it.
    static constexpr int kThompsonPrice = 1000;
    static bool Has_Thompson() { return Carried(38) || Carried(39); }
    // Mouse and Keyboard: the Thompson, held on a man, fells him before he gets many shots
    // off, and this shop sells it with its rounds (none for the rifle or the shotgun): bought
    // once the gold is there, the farmer's shotgun sold toward it when it has no shells left.
    void Rearm_With_Thompson() {
        if (Has_Thompson()) return;
        const bool dry_shotgun = Dry_Shotgun();
        if (Gold() < kThompsonPrice && dry_shotgun && Gold() + kShotgunSale >= kThompsonPrice) Shop_Sell(2);
        if (Gold() >= kThompsonPrice) Shop_Row(3);
        Note("the Thompson " + std::string(Has_Thompson() ? "bought" : "out of reach") + ", gold " + std::to_string(Gold()));
    }
    // Whether the trader has something for him that he lacks: the Thompson, now in reach,
    // rounds when all his guns are dry, or handgun rounds when he is short of them (in Mouse
    // and Keyboard, with no Thompson rounds left) and has the gold for a box. A part may want
    // other things of him.
    virtual bool Rearm_Wanted() const {
        if (mouse_only_) return Short_Of_Rounds();
        const bool dry_shotgun = Dry_Shotgun();
        return (!Has_Thompson() && Gold() + (dry_shotgun ? kShotgunSale : 0) >= kThompsonPrice) ||
               (Out_Of_Rounds() && (Gold() >= kBoxPrice || dry_shotgun)) ||
               (Short_Of_Rounds() && Rounds_For({38, 39}, 41) <= 0);
    }
    // The farmer's shotgun carried with no shells for it, loaded or in the pack.
    static bool Dry_Shotgun() { return Carried(33) && Rounds_For({33, 34}, 36) <= 0; }
    // The handgun rounds (loaded and carried) Mouse Only sets out on a mission with when his
    // gold allows, and below which he goes to the trader for more after a fall (so does Mouse
    // and Keyboard without a Thompson round left); a box holds 50 and costs 50.
    static constexpr int kRoundsWanted = 150, kRoundsLow = 60, kBoxPrice = 50;
    static bool Short_Of_Rounds() { return Rounds_For({10}, 13) < kRoundsLow && Gold() >= kBoxPrice; }
    // The trader's in the camp: his page talked through to his shop; the rifle once it is in
    // reach (the shotgun, with no shells to be had, sold toward it), then `boxes` boxes of
    // handgun rounds (as far as his gold goes); back to the camp.
    std::function<bool()> Stock_Up(int boxes = 1) {
        return [this, boxes] {
            const int trader = Object_Of_Kind(OBJ_DODGYDAN);
            if (trader == -1) {
                ADD_FAILURE() << "no trader in the camp; " << Where();
                return false;
            }
            Toward_Until_Drawn(trader);
            if (!Meet(trader, 1, 27)) {
                ADD_FAILURE() << "the trader's page did not open; " << Where();
                return false;
            }
            Converse();
            if (!Settle_On(1, 7, 8000)) {
                ADD_FAILURE() << "the shop did not open; " << Where();
                return false;
            }
            // The shop's rows: 1 the Enfield Rifle, 2 the Farmers Shotgun, 3 the Thompson, 9
            // Handgun Ammo.
            if (!mouse_only_) Rearm_With_Thompson();
            if (Rifle_In_Reach() && Gold() < kRiflePrice) Shop_Sell(2);
            // Mouse and Keyboard: the farmer's shotgun with no shells left (this shop has none
            // for it) is sold for handgun rounds when he is short of them and his gold does not
            // run to the boxes he wants.
            if (!mouse_only_ && Dry_Shotgun() && Rounds_For({10}, 13) < 100 && Gold() < 3 * kBoxPrice) {
                Shop_Sell(2);
                Note("the dry shotgun sold for rounds, gold " + std::to_string(Gold()));
            }
            if (!Has_Rifle() && Gold() >= kRiflePrice) Shop_Row(1);
            // At least `boxes` boxes of handgun rounds, more while he is short: Mouse and
            // Keyboard, whose pistol is what is left when the bigger guns run dry (this shop has
            // no rounds for them), a box or two more below 100 rounds; Mouse Only, up to four
            // boxes until he carries kRoundsWanted.
            Shop_Boxes(9, [&](int box) {
                if (Gold() < kBoxPrice) return false;
                if (box < boxes) return true;
                return mouse_only_ ? box < 4 && Rounds_For({10}, 13) < kRoundsWanted
                                   : box < boxes + 2 && Rounds_For({10}, 13) < 100;
            });
            Note("stocked up");
            Press_Button(2); // Return to camp
            return Back_In(2, 10);
        };
    }
    // A night in the camp's tent, the points he has earned spent on his health first.
    std::function<bool()> Sleep() {
        return [this] {
            if (!Spend_Points()) return false;
            const auto inside = [] { return Requested(1, 25) || In(1, 25); };
            float x = 0, y = 0;
            Exit_Spot(kCampTentDoor, x, y);
            for (int tries = 0; tries < 4 && !inside(); ++tries) {
                Walk_Toward(x, y, 0.02f, inside, kCampTentDoor);
                Walk_Toward(o_x(kCampTentDoor), o_y(kCampTentDoor), 0.02f, inside, kCampTentDoor);
                Run_Until(inside, 1000);
            }
            if (!inside()) {
                ADD_FAILURE() << "the tent not entered; " << Where();
                return false;
            }
            Sleep_On_The_Cot(2, 10);
            return !HasFatalFailure();
        };
    }
};
