// The third act's machine-paced drivers of the played story (the check that every link is
// reachable): the story played in steps, each in its scene,
// taken up again from the tent after a fall; walks out by exits through enemy ground, the
// commander's conversations behind the headquarters door, people spoken to once their guards
// are beaten, a night's sleep in the camp's tent. Like the shared fixture they only move the
// pointer, click, press keys and wait; the game's state is read, never written.
#pragma once

#include "support/story_act3_places.h"
#include "support/story_player.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "camp/shop_screen.h"
#include "common/codes.h"
#include "common/game_state.h"
#include "common/scene_state.h"
#include "common/story_state.h"
#include "hud/hud.h"
#include "hud/inventory.h"
#include "hud/player_stats.h"
#include "hud/weapons.h"
#include "platform/timer.h"

class Act3_Machine_Player : public StoryGame, protected Act3_Places {
protected:
    // The name the stages are logged (and their screenshots filed) under.
    static inline std::string stage_label = "act3";

    // Logs where the story stands (scene, virtual time, health), so a failure says how far
    // it got, and puts it in the trace; with VARNOTH_SHOT_DIR set, each stage is also a
    // screenshot.
    static void Stage(const std::string& what) {
        char line[512];
        std::snprintf(line, sizeof line, "[story %s] %-44s %d/%d  t=%.0f s  health %d", stage_label.c_str(),
                      what.c_str(), episode, scene, TimerGetTime() / 1000.0, p1_id != -1 ? sprite[p1_id].score : -1);
        std::printf("%s\n", line);
        std::fflush(stdout);
        if (FILE* f = Trace_File()) {
            std::fprintf(f, "%s\n", line);
            std::fflush(f);
        }
        static int n = 0;
        char name[48];
        std::snprintf(name, sizeof name, "%s_%02d", stage_label.c_str(), n++);
        Shot(name);
    }

    // One step of the story, played in scene e/s: true once done. A step that ends with the
    // player fallen is played again where the revival's bicycle brings him back (the scene
    // keeps those he had beaten, so each try gets further). A player takes a step again while
    // his tries bring enemies down (where patrols keep coming, as on the farms, a try ends
    // when a group catches him in the open, and another gets through); a step he falls at
    // again and again without bringing anyone down, or very often, fails the part.
    struct Step {
        int e, s;
        std::string what;
        std::function<bool()> act;
        // Where the step is fought for long, what a player does after a fall once his gold
        // buys a rifle: out of the tent into the camp, the trader's, and back to the step's
        // scene (true once there); none: straight back from the tent.
        std::function<bool()> refit = {};
    };
    void Play(const std::vector<Step>& steps) {
        int falls = 0, idle = 0, kills = player_kill_count; // at the step being played
        for (size_t i = 0; i < steps.size();) {
            const Step& st = steps[i];
            ASSERT_TRUE(Run_Until([&] { return Settled_In(st.e, st.s); }, 30000))
                << "step \"" << st.what << "\" wants " << st.e << "/" << st.s << "; " << Where();
            Rest();
            const bool done = st.act();
            if (HasFatalFailure()) return;
            if (done) {
                Stage(st.what);
                ++i;
                falls = idle = 0;
                kills = player_kill_count;
                continue;
            }
            ASSERT_TRUE(Fallen()) << "step \"" << st.what << "\" failed; " << Where();
            ++falls;
            idle = player_kill_count > kills ? 0 : idle + 1;
            kills = player_kill_count;
            Stage("fell during \"" + st.what + "\" " + Where());
            ASSERT_LT(idle, 3) << "the player falls again and again at \"" << st.what << "\" and brings no one down";
            ASSERT_LT(falls, 48) << "the player falls again and again at \"" << st.what << "\"";
            const bool refit = st.refit && Rifle_In_Reach();
            ASSERT_TRUE(Back_From_The_Tent(refit));
            if (refit) {
                Trace("out to the trader's for a rifle");
                ASSERT_TRUE(st.refit()) << "the way back to \"" << st.what << "\" from the trader's; " << Where();
            }
            // On from the first step that is played where he now stands; out of the tent into
            // the camp (no way back to the mission), from the last step before that is.
            size_t j = i;
            while (j < steps.size() && !Settled_In(steps[j].e, steps[j].s)) ++j;
            if (j == steps.size())
                for (j = i; j-- > 0 && !Settled_In(steps[j].e, steps[j].s);) {}
            ASSERT_LT(j, steps.size()) << "no step of this leg is played " << Where();
            i = j;
        }
    }

    // Where no enemy is about, he waits for his wounds to heal (the regeneration he has
    // bought); whoever comes up meanwhile is fought.
    static void Rest() {
        if (st_regen <= 0 || game_mode != MODE_WALK) return;
        const auto healed = [] { return p1_id == -1 || sprite[p1_id].score >= PLY_VITALITY * 9 / 10; };
        for (int round = 0; round < 6 && !healed() && !Fallen() && !Scene_Requested(); ++round) {
            if (Dodge()) continue;
            if (Enemy_Close(0.8f)) {
                Fight_Hard([] { return Scene_Requested() || !Enemy_Close(0.95f); }, 20000);
                continue;
            }
            Run_Until([&] { return healed() || Fallen() || Enemy_Close(0.8f) || Grenade_Coming(); }, 90000);
        }
    }

    // Steps: out by exit `exit` and on, through whatever pages lie between, to scene e/s.
    static std::function<bool()> Go(int exit, int e, int s) {
        return [=] {
            return Fight_To_Exit(exit) && Run_Until([=] { return Settled_In(e, s) || Fallen(); }, 30000) &&
                   Settled_In(e, s);
        };
    }
    // The same through ground where patrols shoot from afar: every enemy who comes within
    // a shot's reach with a clear line is fought on the way.
    static std::function<bool()> Fight_Through(int exit, int e, int s) {
        return [=] {
            return Fight_Through_To_Exit(exit) && Run_Until([=] { return Settled_In(e, s) || Fallen(); }, 30000) &&
                   Settled_In(e, s);
        };
    }
    static bool Fight_Through_To_Exit(int t) {
        const float x = Box_X(t), y = Box_Y(t);
        const int e = episode, s = scene;
        const auto left = [e, s] { return Scene_Requested() || episode != e || scene != s; };
        constexpr float kReach = 0.65f;
        for (int leg = 0; leg < 40 && !left(); ++leg) {
            if (p1_id == -1 || sprite[p1_id].score <= 0) return left();
            if (Enemy_Close(kReach)) {
                Fight_Hard([&] { return left() || !Enemy_Close(kReach + 0.15f); }, 20000);
                Reload_If_Low();
                Rest();
                continue;
            }
            const int to = Cell_Of(x, y);
            const std::vector<int> way = Way_To_Cell([to](int c) { return c == to; }, t);
            if (way.empty()) {
                ADD_FAILURE() << "no open way to exit " << t << "; " << Where();
                return false;
            }
            Walk_Way(way, 0.0f, [&] { return left() || Enemy_Close(kReach); });
            if (!left() && !Enemy_Close(kReach)) Run_Until(left, 500);
        }
        return left();
    }

    // Brings down a standing target (a mast) where guards keep watch: whoever comes within a
    // shot's reach is fought first, from where he stands, and the wounds left to heal; then
    // up to it along the way round hedges and fences, and the gun at it. Patrols come out of
    // the fields as he walks (every stretch walked brings more), so nobody is chased out of
    // sight, and the gun is filled again in every quiet moment. A mast falls to a few rounds;
    // the grenades are kept for the patrols, who come in twos and threes.
    static bool Take_Down(int i) {
        constexpr float kReach = 0.7f;
        std::vector<int> tried; // spots from where no shot at it could be taken
        for (int round = 0; round < 30 && sprite[i].score > 0; ++round) {
            if (Fallen() || Scene_Requested()) return false;
            Heal_When_Low();
            if (Dodge()) continue;
            if (Enemy_Close(kReach)) {
                Hold_Fight([] { return Scene_Requested() || !Enemy_Close(kReach + 0.15f); }, 20000);
                Pick_Up_Drops(0.6f);
                Top_Up();
                Rest();
                continue;
            }
            Top_Up();
            const float tx = Box_X(i), ty = Box_Y(i);
            if (Distance_To(i) > 0.47f || !Line_Of_Fire(tx, ty) || !Shows(i, 0, 0)) {
                // A spot within a shot's reach of it, from where it shows on the screen (not
                // under the HUD) where the view follows him there, not tried before; any spot
                // within reach not tried when there is none. A spot he could not get to, or
                // from where it did not show, is tried no more.
                const auto within = [&](int c) {
                    const float d = std::hypot(Cell_X(c) - tx, Cell_Y(c) - ty);
                    return d > 0.3f && d < 0.44f && Walkable(c) &&
                           std::find(tried.begin(), tried.end(), c) == tried.end();
                };
                std::vector<int> way =
                    Way_To_Cell([&](int c) { return within(c) && Shows(i, PX() - Cell_X(c), PY() - Cell_Y(c)); });
                if (way.empty()) way = Way_To_Cell(within);
                if (way.empty()) return false;
                const int spot = way.back();
                Walk_Way(way, 0.06f, [&] { return Enemy_Close(kReach) || Fallen() || Grenade_Coming(); });
                if (Enemy_Close(kReach) || Fallen() || Grenade_Coming()) continue; // that first
                if (Distance_To(Cell_X(spot), Cell_Y(spot)) > 0.08f || !Shows(i, 0, 0) || !Line_Of_Fire(tx, ty)) {
                    tried.push_back(spot);
                    if (Distance_To(i) > 0.47f || !Shows(i, 0, 0)) continue;
                }
            }
            Arm_Best();
            Shoot_Down(i, 12);
        }
        return sprite[i].score <= 0;
    }
    // Whether a point of object i where the pointer may take it (see Find_Pick) lies on the
    // screen, with the view shifted by (dx, dy).
    static bool Shows(int i, float dx, float dy) {
        const object& o = sprite[i];
        for (const float fy : {0.5f, 1.5f, 2.5f})
            if (On_Screen(o.w + o.box_width / 2 + dx, o.z + o.box_height * fy + dy)) return true;
        return false;
    }
    // Fights from where he stands until won() holds: the nearest man in sight shot at (a
    // grenade for a bunch or a strong one), a man out of sight waited for, not sought out; a
    // grenade thrown at him run away from.
    static bool Hold_Fight(const std::function<bool()>& won, int ms) {
        const int until = Now() + ms;
        while (Now() < until && !won()) {
            if (Fallen() || Scene_Requested()) break;
            if (Dodge()) continue;
            Arm_Best();
            Fight([&] { return won() || Grenade_Coming(); }, 1500, true, false);
        }
        return won();
    }
    // A grenade thrown by an enemy that lands, or has landed, within its blast of him (the
    // farms' grenadiers throw from beyond a shot's reach; a blast takes half a life or more).
    // Its index among the effects, -1 none; (lx, ly) where it lands.
    static int Grenade_Near(float& lx, float& ly) {
        constexpr int kGrenade = 27;     // a thrown grenade in flight or lying
        constexpr float kFlight = 0.35f; // how far it flies before it lands
        if (p1_id == -1) return -1;
        for (int k = 0; k < no_fx; ++k) {
            const object& f = Fx[k];
            if (f.turn_off || f.sector != kGrenade) continue;
            if (f.grab_switch && Now() > f.action_timer + 300) continue; // lying spent
            const int from = f.linked_sprite;
            if (from < 0 || from >= no_sprites || from == p1_id || sprite[from].linked_sprite == player_type) continue;
            const float left = std::max(0.0f, kFlight - f.distance) * 1.2f;
            lx = f.w + f.box_width / 2 + std::cos(f.spin) * left;
            ly = f.z + f.box_height / 2 + std::sin(f.spin) * left * sc_ratio;
            if (Distance_To(lx, ly) < 0.4f) return k;
        }
        return -1;
    }
    // Whether a grenade comes down near him that he can still run from.
    static inline int no_way_off_until = 0; // no open ground to run to: he fights on meanwhile
    static bool Grenade_Coming() {
        float x = 0, y = 0;
        return Now() > no_way_off_until && Grenade_Near(x, y) != -1;
    }
    // A grenade coming down near him: a run away from where it lands, onto open ground he
    // can see (straight away first, else at a slant). True when he ran.
    static bool Dodge() {
        float lx = 0, ly = 0;
        if (!Grenade_Coming() || Grenade_Near(lx, ly) == -1) return false;
        const float away = std::atan2(PY() - ly, PX() - lx);
        Trace_Line("  a grenade lands %.2f away from (%.2f, %.2f): off out of its blast", Distance_To(lx, ly), PX(),
                   PY());
        for (const float turn : {0.0f, 0.6f, -0.6f, 1.2f, -1.2f, 1.7f, -1.7f})
            for (const float reach : {0.45f, 0.35f}) {
                const float x = PX() + std::cos(away + turn) * reach, y = PY() + std::sin(away + turn) * reach;
                const int cell = Cell_Of(x, y);
                if (cell < 0 || !Walkable(cell) || Offers_Something(cell) || !On_Screen(x, y) || !Clear_Line(x, y) ||
                    std::hypot(x - lx, y - ly) < 0.4f)
                    continue;
                // The button held until he sets off (a soldier reeling from a hit takes no
                // orders for a moment).
                const int64_t at = platform::MakeLParam(Pixel_X(x), Pixel_Y(y));
                platform::PostMessage(platform::MSG{platform::WM_MOUSEMOVE, 0, at});
                platform::PostMessage(platform::MSG{platform::WM_LBUTTONDOWN, 0, at});
                Run_Until([] { return sprite[p1_id].moving || Fallen(); }, 500);
                platform::PostMessage(platform::MSG{platform::WM_LBUTTONUP, 0, at});
                Run_Until([&] { return !sprite[p1_id].moving || Fallen() || !Grenade_Coming(); }, 1500);
                return true;
            }
        no_way_off_until = Now() + 1500;
        return false;
    }
    // A quiet moment (no enemy in sight): the gun in hand reloaded when it is not full and
    // rounds for it are left in the pack.
    static void Top_Up() {
        if (current_weapon < 0 || current_weapon >= 16 || reloading || next_weapon != -1 || p1_id == -1) return;
        if (Target_Enemy() != -1 || Grenade_In_Hand()) return;
        const int code = player_inv[current_weapon];
        const int in_pack = code == 10                 ? Rounds_For({10}, 13)
                            : code == 6 || code == 7   ? Rounds_For({6, 7}, 2)
                            : code == 33 || code == 34 ? Rounds_For({33, 34}, 36)
                            : code == 38 || code == 39 ? Rounds_For({38, 39}, 41)
                                                       : 0;
        if (Weapon_Rounds() >= GUN_CAPACITY || in_pack <= Weapon_Rounds()) return;
        Right_Click_At(PX() + 0.2f, PY());
        Run_Until([] { return !reloading; }, 4000);
    }

    // The level-up points he has spent on his health as a player does: Tab opens the perk
    // page, a click on the heart perk (more life) and then on regeneration, and the page's
    // button back to the game.
    static bool Spend_Points_On_Health() {
        if (level_up_points <= 0) return true;
        const int e = episode, s = scene;
        Tap(platform::VK_TAB);
        if (!Run_Until([] { return Settled_In(1, 141); }, 8000)) {
            ADD_FAILURE() << "the perk page did not open; " << Where();
            return false;
        }
        Run(800);
        constexpr int kHeart = 6, kRegen = 9, kBack = 1;
        for (int tries = 0; tries < 6 && level_up_points > 0; ++tries) {
            const int perk = st_heart == 0 || st_regen >= 3 ? kHeart : kRegen;
            const int before = level_up_points;
            Click_Sprite(perk);
            Run_Until([=] { return level_up_points != before; }, 1000);
            Run(200);
        }
        for (int tries = 0; tries < 3 && In(1, 141); ++tries) {
            Click_Sprite(kBack);
            Run_Until([] { return !In(1, 141); }, 1000);
        }
        if (!Run_Until([=] { return Settled_In(e, s); }, 10000)) {
            ADD_FAILURE() << "not back from the perk page; " << Where();
            return false;
        }
        return true;
    }
    // The commander's page through the headquarters door, her conversation played through
    // with `answers`, back in the camp; `check` on the lines she said.
    static std::function<bool()> Commander(std::vector<bool> answers,
                                           std::function<void(const std::vector<std::string>&)> check, int page = 83) {
        return [=] {
            if (!Fight_To_Exit(kHqDoor)) return false;
            EXPECT_TRUE(Run_Until([=] { return Settled_In(1, page); }, 8000)) << Where();
            const std::vector<std::string> lines = Follow_Page(answers);
            check(lines);
            EXPECT_TRUE(Run_Until([] { return Settled_In(2, 10); }, 8000)) << Where();
            return true;
        };
    }
    // A page opened by a person (walked up to and clicked once the scene's enemies are
    // beaten), its conversation played through, until scene e/s is on.
    static std::function<bool()> Person(int who, int page, int e, int s) {
        return [=] {
            // Indoors every guard of the room is beaten first (they stand in the doorways).
            if (!Fight_Hard([] { return Standing_Enemies() == 0 || (!in_dungeon && !Enemy_Close(1.5f)); }, 180000))
                return false;
            Rest();
            if (!Visit(who, Scene_Requested)) return false;
            // A shot from a guard still about may fell him as he speaks to the captive; when
            // the page has been asked for all the same, it is the page that comes.
            const auto page_asked = [=] { return Requested(1, page) || In(1, page); };
            Run_Until([=] { return Settled_In(1, page) || (Fallen() && !page_asked()); }, 8000);
            if (!Settled_In(1, page) && Fallen()) return false;
            EXPECT_TRUE(Settled_In(1, page)) << Where();
            Follow_Page({});
            return Run_Until([=] { return Settled_In(e, s); }, 60000);
        };
    }
    static std::function<void(const std::vector<std::string>&)> expect_said(const char* first) {
        return [=](const std::vector<std::string>& lines) {
            EXPECT_TRUE(Said(lines, first)) << "the commander did not say \"" << first << "\"";
        };
    }
    // The trader's in the camp: his page talked through to his shop, what he sells that
    // helps bought with the gold he has, back to the camp.
    static std::function<bool()> Stock_Up() {
        return [] {
            const int trader = Object_Of_Kind(OBJ_DODGYDAN);
            if (trader == -1) {
                ADD_FAILURE() << "no trader in the camp; " << Where();
                return false;
            }
            if (!Visit(trader, [] { return Requested(1, 27) || In(1, 27); })) return false;
            EXPECT_TRUE(Run_Until([] { return Settled_In(1, 27); }, 8000)) << Where();
            Follow_Page({});
            if (!Run_Until([] { return Settled_In(1, 7); }, 8000)) {
                ADD_FAILURE() << "the shop did not open; " << Where();
                return false;
            }
            Buy_What_Helps();
            Trace("stocked up");
            Leave_Shop();
            return Run_Until([] { return Settled_In(2, 10); }, 10000);
        };
    }
    static int Gold() { return current_gold != -1 ? player_inv_value[current_gold] : 0; }
    static bool Has_Rifle() { return Carried(6) || Carried(7); }
    // The Enfield rifle's price, and what the trader gives for the farmer's shotgun (half
    // what he asks for one).
    static constexpr int kRiflePrice = 1000, kShotgunSale = 375;
    // Whether his gold, with what his shotgun fetches, buys a rifle he has not got.
    static bool Rifle_In_Reach() { return !Has_Rifle() && Gold() + (Carried(33) ? kShotgunSale : 0) >= kRiflePrice; }
    // In the shop: in this act he sells handgun rounds and guns (no shells, no first aid).
    // The Enfield rifle once it is in reach (a shot to the head from it fells a patrol's man
    // where the pistol takes three), the shotgun sold for it when the gold alone does not
    // reach it (no shells for it are to be had here); then a box of handgun rounds (a row is
    // sold out for the visit once bought).
    static void Buy_What_Helps() {
        if (Rifle_In_Reach() && Gold() < kRiflePrice) Sell_In_Shop(2); // Farmers Shotgun
        if (!Has_Rifle() && Gold() >= kRiflePrice) Buy_In_Shop(1);     // Enfield Rifle
        if (Gold() >= 50) Buy_In_Shop(9);                              // Handgun Ammo, 50 rounds
    }
    // In the shop: "Sell Item", the row of good `code` sold (the box answered OK), and back
    // to "Buy Item".
    static void Sell_In_Shop(int code) {
        constexpr int kBuyButton = 0, kSellButton = 3;
        Click(View_X(Box_X(kSellButton)), View_Y(Box_Y(kSellButton)));
        Run(800);
        for (int k = 0; k < 8; ++k)
            if (shop[shop_row + k] == code) {
                Click_Shop_Row(k);
                break;
            }
        Trace("shop: sold " + std::to_string(code));
        Click(View_X(Box_X(kBuyButton)), View_Y(Box_Y(kBuyButton)));
        Run(800);
    }
    // A night's sleep in the camp's tent, the points he has earned spent on his health first.
    static std::function<bool()> Sleep() {
        return [] { return Spend_Points_On_Health() && Sleep_In_The_Tent(kCampTentDoor, 2, 10); };
    }
};
