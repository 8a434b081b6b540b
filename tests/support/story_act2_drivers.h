// The second act played at a person's pace, in either control scheme, on the human player
// (support/human_player.h): the act-two camp's ways out, doors and tent, the roads to the
// village and the fortress, the pages between (the trench gallery's rounds among them), the
// trader's shop and the fights on the way. The camp's and the roads' layout is scenery a
// person has walked and remembers (where the exits, the doors and the trader stand); people,
// enemies, guns and targets are acted on only while they are drawn in the view.
#pragma once

#include "support/human_player.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "camp/gallery.h"
#include "common/codes.h"
#include "common/scene_state.h"
#include "common/story_state.h"
#include "content/level_table.h"
#include "hud/inventory.h"
#include "hud/player_stats.h"
#include "scripts/cut_scenes.h"
#include "world/world_clock.h"

class Act2_Player : public HumanPlayer {
protected:
    // The act-two camp (2/3) and the village (2/2).
    static constexpr int kCampE = 2, kCampS = 3;

    // The exit of the scene he stands in that leads to level `sector` (a road's end or a door,
    // as he has walked them); -1 none.
    static int Exit_To(int sector) {
        for (int i = 0; i < no_sprites; ++i)
            if ((sprite[i].type == TRI || sprite[i].type == LAD) && sprite[i].sector == sector) return i;
        return -1;
    }
    static bool Left_Scene(int e, int s) { return Scene_Requested() || episode != e || scene != s || Fallen(); }

    // ---- The pages between ----
    // Plays the pages that follow one another (picture pages skipped by their button, the
    // briefings started, conversations followed, a question answered Accept, the gallery's
    // rounds shot, the tent left, a death page skipped) until walk scene e/s is on and bright.
    bool Pass_Pages(int e, int s, int ms = 120000) {
        const int until = Now() + ms;
        while (Now() < until && !::done) {
            if (Settled_In(e, s)) return true;
            if (Scene_Requested() || fade < 1.0f) {
                Run_Until([] { return !Scene_Requested() && fade >= 1.0f; }, 100);
                continue;
            }
            if (game_mode == MODE_WALK) {
                if (p1_id == -1 || Fallen())
                    Run(100);
                else
                    return false; // another walk scene: the caller's way went elsewhere
                continue;
            }
            if (In(0, 1)) return false; // the main menu: nothing here leads back
            if (episode == 1 && gallery_mode_active) {
                Note("a gallery round");
                Shoot_Gallery_Round();
                Note("gallery round over");
                continue;
            }
            if (In(1, 25)) { // the tent (where a fallen soldier wakes): out into the camp
                // Leave Tent; when the pointer does not get it (it keeps losing the button on
                // the way there), a night on the cot first, and from there to it again.
                if (!Press_Button(13)) Click_Page(6);
                continue;
            }
            if (episode == 0 && (scene == 8 || (scene >= 14 && scene <= 17))) {
                Note("fallen: the death page");
                if (!Press_Button(4, 4000)) Run_Until(Scene_Requested, 30000);
                continue;
            }
            if (episode == 1 && (scene == 118 || scene == 139)) { // a briefing: Start the fight!
                Press_Button(1);
                continue;
            }
            if (episode == 1 && hud_sequence > 0) { // a portrait page: the talk followed
                Converse({true, true});
                continue;
            }
            if (episode == 1) {
                const cut_scene* cs = Find_Cut_Scene(scene);
                if (cs && !(cs->flags & CUT_NO_BUTTON)) {
                    Note("page " + std::to_string(scene) + ": its button");
                    Press_Button(cs->button, 3000);
                    continue;
                }
            }
            Run(100);
        }
        return Settled_In(e, s);
    }

    // ---- Ways out ----
    // How near a man who has turned on him comes before a walk stops to fight him; 0: any man
    // the view draws (a part sets it where it means to get past the men rather than fight
    // them all).
    static inline float fight_within_ = 0.0f;
    static int Foe_On_The_Way() { return fight_within_ > 0.0f ? Threat_In_Sight(fight_within_) : Foe_In_Sight(); }
    // Out by exit t (a road's end, a door) of the scene he stands in: over the ground he
    // remembers to the spot of its box nearest him, fighting what comes into sight on the
    // way; true once the scene asks for the next one.
    bool Out_By(int t, int ms = 240000) {
        const int e = episode, s = scene;
        const auto left = [e, s] { return Left_Scene(e, s); };
        // With no round left for any gun he carries there is no fight to stop for: he walks on.
        const auto fights = [&] { return fight_on_walks_ && !Out_Of_Rounds() && Foe_On_The_Way() != -1; };
        const auto busy = [&] { return left() || fights(); };
        const int until = Now() + ms;
        while (Now() < until && !left()) {
            Run(kTickMs); // a look round before each step
            if (!Walking()) {
                Run_Until(left, 200);
                continue;
            }
            if (fights()) {
                if (fight_within_ > 0.0f)
                    Fight_Act2([&] { return left() || Foe_On_The_Way() == -1; }, 20000);
                else
                    Fight_Act2(left, 20000);
                continue;
            }
            float x = 0, y = 0;
            Exit_Spot(t, x, y);
            Walk_Toward(x, y, 0.02f, busy, t);
            if (busy()) continue;
            Walk_Toward(o_x(t), o_y(t), 0.02f, busy, t);
            Run_Until(left, 400);
        }
        return Scene_Requested() || episode != e || scene != s;
    }
    // Out by the exit to level `sector` and through the pages after it into walk scene e/s.
    bool Go(int sector, int e, int s) {
        const int exit = Exit_To(sector);
        if (exit == -1) {
            Note("no way out to level " + std::to_string(sector));
            return false;
        }
        Note("out to level " + std::to_string(sector));
        if (!Out_By(exit) || Fallen()) return false;
        return Pass_Pages(e, s);
    }
    // Back into the act-two camp from the roadway, the village or the fortress (or his tent
    // after a fall), by the roads.
    bool Back_To_Camp() {
        for (int k = 0; k < 8; ++k) {
            if (Settled_In(kCampE, kCampS)) return true;
            if (Fallen() || game_mode != MODE_WALK)
                Pass_Pages(kCampE, kCampS);
            else if (In(2, 2))
                Go(LVL_TRANS_FORK1, 2, 4);
            else if (In(2, 4))
                Go(LVL_TRANS_CAMP, kCampE, kCampS);
            else if (In(2, 8))
                Go(LVL_ROADWAY, 2, 4);
            else
                Run(500);
        }
        return Settled_In(kCampE, kCampS);
    }

    // ---- The camp ----
    // Through the commander's door into his page, the talk followed (a question answered
    // Accept), and back in the camp.
    void Visit_Commander() {
        const int door = Exit_To(LVL_BETSY);
        ASSERT_NE(door, -1) << "no door to the commander: " << Where();
        ASSERT_TRUE(Out_By(door)) << "the commander's door not reached: " << Where();
        ASSERT_TRUE(Settle_On(1, 65, 10000)) << "the commander's page did not open: " << Where();
        const std::vector<std::string> lines = Converse({true});
        Note("the commander said " + std::to_string(lines.size()) + " lines");
        ASSERT_TRUE(Pass_Pages(kCampE, kCampS)) << "not back in the camp: " << Where();
    }
    // Into his tent by its door, a night on the cot (full health; hours on), out again.
    void Sleep_In_Tent() {
        const int door = Exit_To(LVL_TENT);
        ASSERT_NE(door, -1) << Where();
        ASSERT_TRUE(Out_By(door)) << "the tent's door not reached: " << Where();
        ASSERT_TRUE(Settle_On(1, 25, 10000)) << Where();
        ASSERT_TRUE(Click_Page(6)) << Where(); // the cot
        ASSERT_TRUE(Run_Until([] { return was_sleeping; }, 3000)) << Where();
        ASSERT_TRUE(Settle_On(1, 25, 20000)) << Where();
        ASSERT_TRUE(Press_Button(13)) << Where(); // Leave Tent
        ASSERT_TRUE(Pass_Pages(kCampE, kCampS)) << "not out of the tent: " << Where();
        Note("slept: health " + std::to_string(sprite[p1_id].score) + " at " + std::to_string(hours) + ":" +
             std::to_string(minutes));
    }
    // Whether the night is on (from a quarter past ten) with some hours of it left.
    static bool Night_Ahead() { return (hours == 22 && minutes > 14) || hours >= 23 || hours <= 3; }

    // ---- Shopping ----
    // Up to the trader (where he stands in the camp), through his greeting into his shop.
    void Open_Trader_Shop() {
        const int trader = Object_Of_Kind(OBJ_DODGYDAN);
        ASSERT_NE(trader, -1) << Where();
        // Mouse and Keyboard: a click with the grenades in hand (he fell with them, say)
        // throws one, whatever it is on: the gun out first.
        if (!mouse_only_ && Grenade_In_Hand()) Arm_Best_Gun();
        Walk_Toward(Box_X(trader), Box_Y(trader), 0.6f, [trader] { return Drawn(trader); });
        ASSERT_TRUE(Meet(trader, 1, 27)) << "the trader's page did not open: " << Where();
        Converse({true});
        ASSERT_TRUE(Settle_On(1, 7, 6000)) << "the shop did not open: " << Where();
    }
    // A good of the shown list bought: its row clicked, the box's OK. False when it is not
    // on the list.
    bool Buy(int code) {
        if (!In(1, 7)) return false;
        int row = -1;
        for (int k = 0; k < 8; ++k)
            if (shop[shop_row + k] == code) row = k;
        if (row == -1) {
            Note("shop: " + std::to_string(code) + " not in stock");
            return false;
        }
        const int gold = current_gold != -1 ? player_inv_value[current_gold] : 0;
        Click_Page(7 + row);
        const Sight ok = [](int& px, int& py) { return eyes::Drawn_Middle(HUD_RECORD_BASE + 40, px, py, kW); };
        Click_On(
            ok, [] { return true; }, [] { return false; }, 3000);
        Run(300);
        const int now = current_gold != -1 ? player_inv_value[current_gold] : 0;
        Note("shop: " + std::to_string(code) + (now != gold ? " bought" : " not bought"));
        return now != gold;
    }
    void Leave_Shop() {
        ASSERT_TRUE(Press_Button(2)) << Where(); // Return to camp
        ASSERT_TRUE(Pass_Pages(kCampE, kCampS)) << Where();
    }
};
