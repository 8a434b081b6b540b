// A newcomer's play of act one's first missions at a person's pace (see human_hand.h), in
// either control scheme: the menu to the camp, finding people by the yellow arrow, the
// radar's marks and sight, talking, the tent, the training ground, the fight for the radio
// masts on the beach. The ground's layout (walls, hedges, roads) is scenery a person sees and
// remembers; people, targets and enemies are read only while they are drawn in the view.
#pragma once

#include "support/human_hand.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "camp/gallery.h"
#include "combat/combat.h"
#include "common/codes.h"
#include "common/game_state.h"
#include "common/scene_state.h"
#include "hud/derived_state.h"
#include "hud/hud.h"
#include "hud/player_stats.h"

class HumanPlayer : public HumanGame {
protected:
    // The camp (2/0): the commander, the drill sergeant, the player's tent and its door, the
    // road east to the coast.
    static constexpr int kCommander = 140, kDrill = 43, kMyTent = 0, kTentDoor = 123, kCoastRoad = 73;
    // The training ground (3/1): the sergeant, the nine targets, the road back to the camp.
    static constexpr int kSarge = 68, kBackToCamp = 9;
    // The beach (3/3): the two radio masts.
    static constexpr int kMastWest = 177, kMastEast = 178;
    static constexpr int kTargets[] = {10, 11, 12, 13, 14, 15, 16, 17, 18};

    bool mouse_only_ = true;

    static void Note(const std::string& what) {
        if (std::getenv("STORY_TRACE"))
            std::fprintf(stderr, "[pace] t=%d %d/%d %s (clicks %d)\n", Now(), episode, scene, what.c_str(), hand_.clicks);
    }
    static bool Walking() { return game_mode == MODE_WALK && p1_id != -1 && fade >= 1.0f && !next_scene; }

    // ---- The front pages ----
    // From the title: Start, the first (empty) record opened, the name typed, the scheme
    // chosen, Go!; the opening skipped, the camp page and the briefing: standing in the camp.
    void New_Game_Into_Camp(const char* name) {
        Boot_To_Menu();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(Press_Button(22)) << Where(); // Start
        ASSERT_TRUE(Settle_On(0, 2, 5000)) << "the service records not reached: " << Where();
        ASSERT_TRUE(Click_Page(3)); // the first record chosen
        ASSERT_EQ(file_selected, 3);
        ASSERT_TRUE(Press_Button(3)) << Where(); // and opened: empty, so the name page
        ASSERT_TRUE(Settle_On(0, 5, 5000)) << "the name page not reached: " << Where();
        Wait(kReactMs + 150); // the box seen, then typing
        for (const char* c = name; *c; ++c) Tap_Key(*c >= 'a' && *c <= 'z' ? *c - 'a' + 'A' : *c);
        Wait(200);
        if (mouse_only_) ASSERT_TRUE(Click_Page(25)); // Mouse Only
        else ASSERT_TRUE(Click_Page(24));             // Mouse and Keyboard
        Wait(100);
        ASSERT_EQ(CONTROL_SCHEME, mouse_only_);
        ASSERT_TRUE(Press_Button(3)) << Where(); // Go!
        EXPECT_STREQ(player_name, name) << "the letters typed";
        ASSERT_TRUE(Settle_On(1, 102, 5000)) << "the opening not started: " << Where();
        ASSERT_TRUE(Press_Button(2)) << Where(); // Skip Intro
        ASSERT_TRUE(Settle_On(1, 5, 40000)) << "the camp page not reached: " << Where();
        const int briefing = mouse_only_ ? 139 : 118;
        ASSERT_TRUE(Settle_On(1, briefing, 60000)) << "the briefing not reached: " << Where();
        ASSERT_TRUE(Press_Button(1)) << Where(); // Start the fight!
        ASSERT_TRUE(Run_Until([] { return Settled_In(2, 0); }, 12000)) << "the camp not reached: " << Where();
        Note("in the camp");
    }

    // ---- Walking ----
    // One leg toward (x, y), a spot drawn in the view: Mouse Only, a click on it (the soldier
    // walks there); Mouse and Keyboard, the pointer on it and W held until he is there (the
    // pointer kept on the spot as the view moves). True once stop() holds.
    bool Leg_To(float x, float y, const std::function<bool()>& stop, bool any_look = false) {
        if (mouse_only_) {
            const bool clicked = any_look ? Click_On([=](int& px, int& py) { return Ground_Sight(x, y, px, py); }, [] { return true; }, stop, 2500)
                                          : Click_Ground(x, y, stop);
            if (!clicked) return stop();
            Run_Until([&] { return stop() || !Walking() || Distance_To(x, y) < 0.05f || !sprite[p1_id].moving; }, 3000);
            return stop();
        }
        const Sight spot = [=](int& px, int& py) { return Ground_Sight(x, y, px, py); };
        if (!Click_On(spot, [] { return true; }, stop, 2500, 0)) return stop(); // the pointer onto it, no click
        Key_Down('W');
        const int down = Now();
        float best = Distance_To(x, y);
        int best_at = Now(), looked = Now(), ax = hand_.x, ay = hand_.y;
        while (Now() - down < 4000) {
            if (stop() || !Walking()) break;
            const float d = Distance_To(x, y);
            if (d < best - 0.01f) best = d, best_at = Now();
            if ((d < 0.07f || Now() - best_at > 300) && Now() - down >= kKeyHoldMs) break;
            // The hand rests ahead of him; a look a reaction time later puts it back on the
            // spot where the view has moved it away.
            int px = 0, py = 0;
            if (Now() - looked >= kReactMs) {
                looked = Now();
                if (Ground_Sight(x, y, px, py) && std::hypot((float)(px - ax), (float)(py - ay)) > 10.0f) ax = px, ay = py;
            }
            if (hand_.x != ax || hand_.y != ay) Glide_Step(ax, ay);
            else Run(kTickMs);
        }
        while (Now() - down < kKeyHoldMs + 5) Run(kTickMs);
        Key_Up('W');
        Run(30);
        return stop();
    }
    // Walks toward (x, y) over the ground as a person sees it: along the way round walls and
    // huts, a leg at a time to a spot on the screen up to six cells on. True once within
    // `near` or stop() holds; `exit` is a way out he means to take (its box is no obstacle).
    bool Walk_Toward(float x, float y, float near, const std::function<bool()>& stop, int exit = -1) {
        const int to = Cell_Of(x, y);
        // Spots where the pointer showed no walk look (a door's reach over the grass before
        // it, something it offered): another spot is clicked instead.
        std::vector<int> refused;
        for (int leg = 0; leg < 80; ++leg) {
            if (stop()) return true;
            if (!Walking()) return stop();
            if (Distance_To(x, y) < near) return true;
            if (keep_clear_of_men_) Note_Men_Seen();
            const std::vector<int> way = Way_For_Walk(to, exit);
            if (way.size() < 2) break;
            size_t pick = 0;
            for (size_t j = 1; j < way.size() && j <= 6; ++j) {
                int px = 0, py = 0;
                if (Ground_Sight(Cell_X(way[j]), Cell_Y(way[j]), px, py) && !Offers_Something(way[j]) &&
                    std::find(refused.begin(), refused.end(), way[j]) == refused.end())
                    pick = j;
            }
            // Clicks on the next steps have all failed (the pointer showed a hand there: the
            // ground before a cottage's door, which a click would open): the nearest spot in
            // sight further along the way where it may show the walk look instead.
            if (pick == 0 && std::find(refused.begin(), refused.end(), way[1]) != refused.end())
                for (size_t j = 7; j < way.size() && pick == 0; ++j) {
                    int px = 0, py = 0;
                    if (Ground_Sight(Cell_X(way[j]), Cell_Y(way[j]), px, py) && !Offers_Something(way[j]) &&
                        std::find(refused.begin(), refused.end(), way[j]) == refused.end())
                        pick = j;
                }
            if (pick == 0) pick = std::min<size_t>(1, way.size() - 1);
            if (std::getenv("STORY_TRACE")) {
                int px = 0, py = 0;
                const bool seen = Ground_Sight(Cell_X(way[pick]), Cell_Y(way[pick]), px, py);
                std::fprintf(stderr, "    way %zu pick %zu at %.2f,%.2f px %d,%d seen %d hand %d,%d\n", way.size(), pick, Cell_X(way[pick]), Cell_Y(way[pick]), px, py, (int)seen, hand_.x, hand_.y);
            }
            const float from_x = PX(), from_y = PY();
            if (Leg_To(Cell_X(way[pick]), Cell_Y(way[pick]), stop, exit != -1)) return true;
            if (Walking() && std::hypot(PX() - from_x, PY() - from_y) < 0.02f) refused.push_back(way[pick]);
        }
        return stop() || Distance_To(x, y) < near;
    }

    // Follows the yellow arrow (drawn round the middle of the view, toward what the mission
    // needs next) until stop() holds: each leg to the spot on the screen, reachable over open
    // ground, that lies furthest the way the arrow points. False when the arrow is gone
    // (what it points at is in the middle of the view) or no step leads on.
    bool Follow_Arrow(const std::function<bool()>& stop, int legs = 40) {
        for (int leg = 0; leg < legs; ++leg) {
            if (stop()) return true;
            if (!Walking()) return false;
            const object& arrow = hud[HUD_TARGET_ARROW];
            if (arrow.alpha <= 0.0f) return stop();
            const float a = arrow.angle * 3.14f / 180.0f, dx = std::cos(a), dy = std::sin(a);
            // The ground in sight reachable from where he stands.
            const int from = Cell_Of(PX(), PY());
            std::vector<int> came(GRID_CELLS, -1);
            std::deque<int> queue{from};
            came[from] = from;
            int best = -1;
            float best_gain = 0.15f;
            while (!queue.empty()) {
                const int c = queue.front();
                queue.pop_front();
                const float gain = (Cell_X(c) - PX()) * dx + (Cell_Y(c) - PY()) * dy;
                const float side = std::fabs(-(Cell_X(c) - PX()) * dy + (Cell_Y(c) - PY()) * dx);
                if (gain - 0.3f * side > best_gain && !Offers_Something(c)) best_gain = gain - 0.3f * side, best = c;
                for (const auto& [dc, dr] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
                    const int n = Cell_Index(Cell_Column_Of(c) + dc, Cell_Row_Of(c) + dr);
                    int px = 0, py = 0;
                    if (n < 0 || came[n] != -1 || !Walkable(n) || !Ground_Sight(Cell_X(n), Cell_Y(n), px, py)) continue;
                    came[n] = c;
                    queue.push_back(n);
                }
            }
            Note("arrow at " + std::to_string(arrow.angle) + ": leg to " + (best == -1 ? std::string("nowhere") : std::to_string(Cell_X(best)) + "," + std::to_string(Cell_Y(best))) + " from " + std::to_string(PX()) + "," + std::to_string(PY()));
            if (best == -1 || best_gain < 0.35f) {
                // Nothing in sight leads on that way (a fence, a hut): the way round, as the
                // camp's streets are seen and remembered, toward ground a good step further
                // the way the arrow points.
                const float here = PX() * dx + PY() * dy;
                std::vector<int> way;
                for (float step : {2.5f, 1.0f, 0.5f})
                    if (way.size() < 2)
                        way = Way_To_Cell([&](int c) { return Cell_X(c) * dx + Cell_Y(c) * dy > here + step && Walkable(c); });
                Note("round the way: " + std::to_string(way.size()) + " cells");
                if (way.size() < 2) {
                    Look_Round();
                    continue;
                }
                // Walked to its end: the arrow is followed again only from there.
                if (Walk_Toward(Cell_X(way.back()), Cell_Y(way.back()), 0.15f, stop)) return true;
                continue;
            }
            if (Walk_Toward(Cell_X(best), Cell_Y(best), 0.1f, stop)) return true;
        }
        return stop();
    }

    // Gets person or prop i to open its page (e, s): found by the arrow while out of sight,
    // clicked once drawn in the view (Mouse Only: he walks up to it; Mouse and Keyboard: W
    // walks him up to it after the click).
    bool Meet(int i, int e, int s) {
        const auto opened = [=] { return Requested(e, s) || In(e, s); };
        return Use_Thing(i, opened) && Settle_On(e, s, 8000);
    }
    // The same for anything the use hand offers (a person, a lever): until done() holds.
    bool Use_Thing(int i, const std::function<bool()>& opened) {
        // The spots of the drawn body pointed at, from near, before the page opened: a person
        // who rests the pointer on someone a step away gets the use hand there at once.
        int pointed = 0;
        for (const int until = Now() + 240000; Now() < until && !opened();) {
            if (!Walking()) {
                Run_Until(opened, 500);
                continue;
            }
            if (std::getenv("STORY_TRACE") && i < no_sprites)
                std::fprintf(stderr, "  object %d at px %d,%d alpha %.2f off %d on screen %d\n", i, Pixel_X(sprite[i].x + sprite[i].width / 2),
                             Pixel_Y(sprite[i].y + sprite[i].height / 2), sprite[i].alpha, (int)sprite[i].turn_off,
                             (int)On_Screen(sprite[i].x + sprite[i].width / 2, sprite[i].y + sprite[i].height / 2));
            Note("meeting " + std::to_string(i) + (Drawn(i) ? " in sight" : " out of sight") + ", arrow " +
                 std::to_string(hud[HUD_TARGET_ARROW].alpha) + " at " + std::to_string(hud[HUD_TARGET_ARROW].angle));
            if (!Drawn(i)) {
                if (!Follow_Arrow([i, &opened] { return opened() || Drawn(i); }, 6) && !Drawn(i)) Run(300);
                continue;
            }
            // Close by first (a step beside him), then the click.
            if (Distance_To(i) > 0.3f) {
                const float x = Box_X(i), y = Box_Y(i);
                const std::vector<int> way = Way_To_Cell([&](int c) {
                    return std::hypot(Cell_X(c) - x, Cell_Y(c) - y) < 0.22f && Walkable(c);
                });
                if (way.size() >= 2) Walk_Toward(Cell_X(way.back()), Cell_Y(way.back()), 0.08f, opened);
                if (opened()) break;
            }
            const int before = pointed_;
            const bool clicked = Click_Thing(i, opened);
            pointed += pointed_ - before;
            if (!clicked) continue;
            if (mouse_only_) {
                Run_Until(opened, 5000);
            } else {
                // W walks him up to it, round what stands between (a dais, a desk) when open
                // ground lies within arm's reach of it.
                const float x = Box_X(i), y = Box_Y(i);
                std::vector<int> way =
                    Way_To_Cell([&](int c) { return std::hypot(Cell_X(c) - x, Cell_Y(c) - y) < 0.1f && Walkable(c); });
                // None that near (a lever between others, a crate before it): the open ground
                // beside it, from where W leans him the last bit in.
                if (way.empty())
                    way = Way_To_Cell(
                        [&](int c) { return std::hypot(Cell_X(c) - x, Cell_Y(c) - y) < 0.12f && Walkable(c); });
                if (way.size() >= 2) Walk_Toward(Cell_X(way.back()), Cell_Y(way.back()), 0.04f, opened);
                Leg_To(Box_X(i), Box_Y(i), opened);
                Run_Until(opened, 500);
            }
        }
        EXPECT_LE(pointed, 2) << "object " << i << " offered its page only after " << pointed
                              << " spots of its drawn body were pointed at";
        return opened();
    }

    // A portrait page's conversation followed as a person follows it: each line read (shown
    // a moment) and Skip text clicked; a question answered by the next of `answers` (true:
    // Accept). The lines shown.
    std::vector<std::string> Converse(std::vector<bool> answers = {}) {
        std::vector<std::string> lines;
        int seen = -1;
        const int e = episode, s = scene;
        const auto closing = [e, s] { return Scene_Requested() || episode != e || scene != s; };
        for (int guard = 0; guard < 200 && !closing() && !::done; ++guard) {
            const bool moved = Run_Until(
                [&] { return closing() || decision == 3 || (text_queue != seen && (counter[0].word[0] || counter[1].word[0])); },
                12000);
            if (closing()) break;
            if (!moved) {
                ADD_FAILURE() << "the conversation on " << episode << "/" << scene << " stands at line " << text_queue;
                break;
            }
            const int shown_at = Now();
            if (decision == 3) {
                if (answers.empty()) {
                    ADD_FAILURE() << "an unexpected question on " << episode << "/" << scene;
                    break;
                }
                const bool yes = answers.front();
                answers.erase(answers.begin());
                seen = -1;
                while (Now() - shown_at < kReactMs + 150) Run(kTickMs);
                Click_On(Page_Sprite(yes ? 0 : 6), [] { return true; }, closing, 3000);
                Run_Until(closing, 300);
            } else {
                seen = text_queue;
                for (int slot = 0; slot < 2; ++slot)
                    if (counter[slot].word[0]) lines.push_back(counter[slot].word), Note(std::string("line ") + counter[slot].word);
                while (Now() - shown_at < kReactMs + 150) Run(kTickMs); // read
                Click_On(Page_Sprite(7), [] { return true; }, closing, 3000); // Skip text
            }
        }
        return lines;
    }
    std::vector<std::string> Talk(int i, int e, int s, std::vector<bool> answers = {}) {
        if (!Meet(i, e, s)) {
            ADD_FAILURE() << "the page " << e << "/" << s << " of object " << i << " did not open; " << Where();
            return {};
        }
        return Converse(std::move(answers));
    }
    bool Back_In(int e, int s) { return Run_Until([=] { return Settled_In(e, s); }, 15000); }

    // Into the tent by its door (found by the arrow, then the door below the tent's picture
    // walked into), to sleep on the cot, and out again into the camp.
    void Night_In_Tent() {
        const auto inside = [] { return Requested(1, 25) || In(1, 25); };
        for (int tries = 0; tries < 6 && !inside(); ++tries) {
            // The arrow shows it only when the mission sends him to bed; otherwise he goes where
            // he knows it stands, at the west end of the upper row.
            if (!Drawn(kMyTent) && arrow_point == kTentDoor)
                Follow_Arrow([&] { return inside() || Drawn(kMyTent); }, 8);
            else if (!Drawn(kMyTent))
                Walk_Toward(
                    o_x(kTentDoor), o_y(kTentDoor), 0.3f, [&] { return inside() || Drawn(kMyTent); }, kTentDoor);
            if (inside()) break;
            if (!Drawn(kMyTent)) continue;
            float x = 0, y = 0;
            Exit_Spot(kTentDoor, x, y);
            Note("to the tent door at " + std::to_string(x) + "," + std::to_string(y));
            Shot("pace_tent_in_sight");
            Walk_Toward(x, y, 0.02f, inside, kTentDoor);
            Run_Until(inside, 1500);
        }
        if (!inside()) Shot("pace_tent_missed");
        ASSERT_TRUE(inside()) << "the tent not entered: " << Where();
        Sleep_On_The_Cot(2, 0);
    }
    // In the tent: a night on the cot, then Leave Tent, out into the camp e/s.
    void Sleep_On_The_Cot(int e, int s) {
        ASSERT_TRUE(Settle_On(1, 25, 10000)) << Where();
        ASSERT_TRUE(Click_Page(6)); // the cot
        ASSERT_TRUE(Run_Until([] { return was_sleeping; }, 3000)) << Where();
        ASSERT_TRUE(Settle_On(1, 25, 20000)) << Where();
        ASSERT_TRUE(Press_Button(13)) << Where(); // Leave Tent
        ASSERT_TRUE(Back_In(e, s)) << Where();
    }

    // Out by exit `t` (an invisible box on a road's end, a door): the arrow followed until
    // the road's end is in sight, then walked into.
    bool Into_Exit(int t) {
        const int e = episode, s = scene;
        const auto left = [e, s] { return Scene_Requested() || episode != e || scene != s; };
        const object& o = sprite[t];
        const float x = o.w + o.box_width / 2, y = o.z + o.box_height / 2;
        int px = 0, py = 0;
        if (!Ground_Sight(x, y, px, py)) Follow_Arrow([&] { return left() || Ground_Sight(x, y, px, py); }, 6);
        if (!left() && Ground_Sight(x, y, px, py)) Walk_Toward(x, y, 0.02f, left, t);
        return left() || Run_Until(left, 1000);
    }

    // ---- The training ground ----
    static float Col(int c) { return c * 0.1f + 0.05f - 3.5f; }
    static float Row(int r) { return (69 - r) * 0.1f + 0.05f - 3.5f; }

    // Reloads (the right button, the pointer beside the soldier) when the rounds shown on
    // the HUD are out. With no gun in hand (the grenades he held when he fell, say: the game
    // reloads nothing then) the best gun is taken out instead. The eyes stay on the field
    // while the hands reload: a grenade seen coming (where he runs from them) ends the wait,
    // for him to run while the reload goes on.
    void Reload() {
        if (reloading || p1_id == -1) return;
        if (current_weapon < 0 || current_weapon >= 16 || Grenade_In_Hand() ||
            Key_Of(player_inv[current_weapon]) == 0) {
            Arm_Best_Gun();
            return;
        }
        const Sight beside = [](int& px, int& py) { return Ground_Sight(PX() + 0.2f, PY(), px, py); };
        Click_On(beside, [] { return true; }, [] { return false; }, 2000, platform::WM_RBUTTONDOWN);
        Run_Until([] { return !reloading || Grenade_Coming(); }, 4000);
    }
    // Shoots target i (in sight) until it falls: Mouse Only, a click on it; Mouse and
    // Keyboard, the pointer on it and a click.
    bool Shoot_Target(int i, int ms = 30000) {
        const int until = Now() + ms;
        while (Now() < until && sprite[i].score > 0 && !lock_player) {
            if (Weapon_Rounds() <= 0) Reload();
            if (!Drawn(i)) {
                Run(50);
                continue;
            }
            const int rounds = Weapon_Rounds();
            const bool clicked = Click_Thing(i, [] { return lock_player; }, 2000);
            Note("shot at " + std::to_string(i) + ": clicked " + std::to_string(clicked) + ", rounds " + std::to_string(rounds) +
                 ", its health " + std::to_string(sprite[i].score) + ", " + std::to_string(Distance_To(i)) + " away, weapon " +
                 std::to_string(current_weapon));
            Run_Until([=] { return Weapon_Rounds() != rounds || sprite[i].score <= 0; }, 600);
        }
        return sprite[i].score <= 0 || lock_player;
    }
    // The spot to walk to for going out by exit t: the cell of its box nearest the player where
    // the pointer offers nobody (a tent's door lies before its canvas).
    static void Exit_Spot(int t, float& x, float& y) {
        const object& o = sprite[t];
        x = o.w + o.box_width / 2, y = o.z + o.box_height / 2;
        float best = 1e9f;
        for (float fx = o.w + 0.02f; fx < o.w + o.box_width; fx += 0.05f)
            for (float fy = o.z + 0.02f; fy < o.z + o.box_height; fy += 0.05f) {
                const int c = Cell_Of(fx, fy);
                if (c < 0 || Offers_Something(c) || !Walkable(c, t) || Distance_To(fx, fy) >= best) continue;
                best = Distance_To(fx, fy), x = fx, y = fy;
            }
    }
    static float o_x(int t) { return sprite[t].w + sprite[t].box_width / 2; }
    static float o_y(int t) { return sprite[t].z + sprite[t].box_height / 2; }
    // Whether sprite t is one of the scene's ways out (an exit's box at a road's end or a door).
    static bool Is_Exit(int t) {
        for (int k = 0; k < trigger_counter; ++k)
            if (trigger_list[k] == t) return true;
        return false;
    }
    // Goes where the yellow arrow points until stop() holds: along it while it shows; once it
    // hides (what it points at lies in the middle of the view), into the exit or up to the
    // person there.
    bool Go_By_Arrow(const std::function<bool()>& stop, int ms = 400000) {
        const int until = Now() + ms;
        while (Now() < until && !stop()) {
            if (!Walking()) {
                Run_Until(stop, 200);
                continue;
            }
            const int t = arrow_point;
            if (Is_Exit(t)) {
                // A way out: the road or the door it points at is scenery, followed to its end.
                float x = 0, y = 0;
                Exit_Spot(t, x, y);
                Walk_Toward(x, y, 0.02f, stop, t);
                if (Run_Until(stop, 500)) break;
                // Still here: on into the middle of its box.
                Walk_Toward(o_x(t), o_y(t), 0.02f, stop, t);
                Run_Until(stop, 500);
                continue;
            }
            if (hud[HUD_TARGET_ARROW].alpha > 0.0f) {
                Follow_Arrow(stop, 3);
                continue;
            }
            if (t < 0 || t >= no_sprites) {
                Look_Round();
                continue;
            }
            const object& o = sprite[t];
            const float x = o.w + o.box_width / 2, y = o.z + o.box_height / 2;
            int px = 0, py = 0;
            if (!Ground_Sight(x, y, px, py)) {
                Look_Round();
                continue;
            }
            Walk_Toward(x, y, 0.02f, stop, t);
            Run_Until(stop, 500);
        }
        return stop();
    }

    // Where he came into the scene he is in: with no arrow to show it, the way back out is the
    // way he came in, as a person remembers it.
    bool came_in_ = false;
    float came_x_ = 0.0f, came_y_ = 0.0f;
    void Remember_Way_In() { came_in_ = true, came_x_ = PX(), came_y_ = PY(); }
    // Back out the way he came in until stop() holds: over the remembered ground to the spot he
    // arrived at, then into the way out nearest it (the road he came by, running off the map's
    // edge there). False when he never arrived here or the time runs out.
    bool Go_Back_The_Way_In(const std::function<bool()>& stop, int ms) {
        if (!came_in_) return false;
        int exit = -1;
        for (int k = 0; k < trigger_counter; ++k) {
            const int t = trigger_list[k];
            if (t < 0 || t >= no_sprites) continue;
            if (exit == -1 || std::hypot(o_x(t) - came_x_, o_y(t) - came_y_) < std::hypot(o_x(exit) - came_x_, o_y(exit) - came_y_)) exit = t;
        }
        if (exit == -1) return false;
        const int until = Now() + ms;
        while (Now() < until && !stop()) {
            if (!Walking()) {
                Run_Until(stop, 200);
                continue;
            }
            float x = 0, y = 0;
            Exit_Spot(exit, x, y);
            int px = 0, py = 0;
            if (Distance_To(came_x_, came_y_) > 0.3f && !Ground_Sight(x, y, px, py)) {
                Note("back the way he came, to " + std::to_string(came_x_) + "," + std::to_string(came_y_));
                if (!Walk_Toward(came_x_, came_y_, 0.25f, stop)) Look_Round();
                continue;
            }
            Note("out by the way he came in");
            Walk_Toward(x, y, 0.02f, stop, exit);
            if (Run_Until(stop, 500)) break;
            Walk_Toward(o_x(exit), o_y(exit), 0.02f, stop, exit);
            Run_Until(stop, 500);
        }
        return stop();
    }

    // Mission 1: out of the camp by the road the arrow shows to the training ground, the
    // sergeant's word, the course, the range and his verdict; then back to the camp.
    void Training() {
        const auto away = [] { return Scene_Requested() || !In(2, 0); };
        ASSERT_TRUE(Go_By_Arrow(away)) << "the camp not left: " << Where();
        // The road's page (skipped) or straight onto the training ground.
        for (int k = 0; k < 3 && !Settled_In(3, 1); ++k) {
            Run_Until([] { return Settled_In(3, 1) || Settled_In(1, 59); }, 15000);
            if (Settled_In(1, 59)) Press_Button(2); // Skip
        }
        ASSERT_TRUE(Back_In(3, 1)) << Where();
        Note("on the training ground");
        const std::vector<std::string> first = Talk(kSarge, 1, 1);
        EXPECT_TRUE(Said(first, "(Received_Weston^Pistol!)"));
        for (int k = 0; k < 4 && !Settled_In(3, 1); ++k) {
            Run_Until([] { return Settled_In(3, 1) || Settled_In(1, 119) || Settled_In(1, 120); }, 10000);
            if (Settled_In(1, 119) || Settled_In(1, 120)) Press_Button(1); // Skip Page, Start the fight!
        }
        ASSERT_TRUE(Back_In(3, 1)) << Where();
        ASSERT_TRUE(Run_Until([] { return title_sequence == 1; }, 5000));
        ASSERT_NE(current_weapon, -1) << "no pistol";
        const int pistol = player_inv[current_weapon];
        // Round the two walls of the course and onto the firing line.
        for (const auto& [c, r] : {std::pair{37, 34}, {37, 29}, {33, 27}, {33, 21}, {35, 13}})
            ASSERT_TRUE(Walk_Toward(Col(c), Row(r), 0.1f, [] { return false; })) << "the course at " << c << "," << r << "; " << Where();
        // The range: the nearest standing target in sight shot from the firing line in front
        // of it; with none in sight, along the line (west first) until one shows.
        const auto in_sight = [] {
            int best = -1;
            for (int t : kTargets)
                if (sprite[t].score > 0 && Drawn(t) && (best == -1 || Distance_To(t) < Distance_To(best))) best = t;
            return best;
        };
        float dir = -1.0f;
        for (int round = 0; round < 60 && !lock_player; ++round) {
            const int t = in_sight();
            if (t != -1) {
                if (t == kTargets[4]) Shot("pace_range");
                Walk_Toward(Box_X(t), Row(12), 0.1f, [t] { return lock_player || Distance_To(t) < 0.42f; });
                if (lock_player) continue;
                EXPECT_TRUE(Shoot_Target(t)) << "target " << t << " stands; " << Where();
                continue;
            }
            float nx = PX() + dir * 0.6f;
            if (nx < Col(8) || nx > Col(62)) dir = -dir, nx = PX() + dir * 0.6f;
            Walk_Toward(nx, Row(12), 0.1f, [&] { return lock_player || in_sight() != -1; });
        }
        // The nine targets down, with the sergeant's pistol in hand.
        if (In(3, 1)) {
            for (int t : kTargets) EXPECT_LE(sprite[t].score, 0) << "target " << t;
        }
        EXPECT_TRUE(current_weapon >= 0 && player_inv[current_weapon] == pistol) << "not the pistol in hand";
        ASSERT_TRUE(Run_Until([] { return Requested(1, 125) || In(1, 125); }, 8000)) << Where();
        ASSERT_TRUE(Back_In(3, 1)) << Where();
        ASSERT_TRUE(Run_Until([] { return main_mission[1] == 1; }, 5000)) << "mission 1 is " << main_mission[1];
        Note("the course passed");
        const std::vector<std::string> verdict = Talk(kSarge, 1, 1);
        EXPECT_TRUE(Said(verdict, "Alright_you_passed^but_I&ve_got_my^eye_on_you."));
        ASSERT_TRUE(Back_In(3, 1)) << Where();
        // Down the road to its south end (the arrow points there) and out.
        const auto left = [] { return Scene_Requested() || !In(3, 1); };
        Go_By_Arrow(left);
        ASSERT_TRUE(Back_In(2, 0)) << "the camp not reached: " << Where();
    }

    // ---- Fighting ----
    // A fight as a person fights it: the men of the other side are known by their uniform
    // where the view draws them, and each stands where his picture shows; the soldier is the
    // picture near the middle. The hand aims at the drawn upper body of a man, a few pixels off
    // (its scatter). Mouse Only: a click on a man within the gun's reach (about a quarter of
    // the screen's width, a little less to be sure) fires; beyond it, Space held and a click.
    // Mouse and Keyboard: the button held with the sight on him. The life bar read off the HUD
    // says when to eat (first aid from the inventory) and when to go back and rest.

    // How far a Mouse Only click on a man fires, in pixels of the screen: a little inside
    // a quarter of its width.
    static constexpr int kShotReachPx = kW * 22 / 100;
    // The life bar's share below which he eats what he carries, and below which, with nothing
    // left to eat, he breaks off the fight.
    static constexpr float kEatBelow = 0.5f, kBreakOffBelow = 0.35f;

    // Mouse Only: the pause after a shot before the next click, as a person clicks a gun that
    // fires a round a click, at its rhythm.
    static constexpr int kGunRhythmMs = 320;
    // A man nearer than this (pixels of the screen) shoots at a soldier who turns his back.
    static constexpr float kCloseGapPx = 330.0f;
    // Below this share of the life bar, with nothing left to eat, a fight or a walk breaks
    // off (for the caller to take him out of the scene to rest); 0: never. A part sets its own.
    static inline float break_off_below_ = kBreakOffBelow;
    // Hurt too much to go on, with nothing left to eat.
    static bool Too_Hurt() { return Life() < break_off_below_ && Food_Slot() == -1; }
    // How a fight ended.
    enum class Fought { clear, stopped, hurt, fallen, timed_out };

    // The share of his full health the life bar shows.
    static float Life() { return p1_id == -1 ? 0.0f : (float)sprite[p1_id].score / (float)PLY_VITALITY; }
    // Where the soldier shows on the screen: the middle of his drawn body (the middle of the
    // view when he is hidden, under a roof say).
    static void Soldier_At(int& px, int& py) {
        if (p1_id != -1 && Drawn(p1_id))
            px = Body(p1_id).cx, py = Body(p1_id).cy;
        else
            px = Pixel_X(PX()), py = Pixel_Y(PY());
    }
    // The ground a window pixel shows (where the eye puts a spot of the map).
    static void Ground_At(int px, int py, float& wx, float& wy) {
        wx = ((float)px * 2.0f / (float)sc_width - 1.0f) * zoom_factor - camX;
        wy = (1.0f - (float)py * 2.0f / (float)sc_height) * zoom_factor * sc_ratio - camY;
    }
    // How far man i's drawn body stands from the soldier's on the screen, in pixels; 1e9 when
    // he is not drawn.
    static float Gap_Px(int i) {
        if (!Drawn(i)) return 1e9f;
        int sx = 0, sy = 0;
        Soldier_At(sx, sy);
        return std::hypot((float)(Body(i).cx - sx), (float)(Body(i).cy - sy));
    }
    // Where man i stands on the ground, as his drawn body shows it.
    static void Seen_At(int i, float& wx, float& wy) { Ground_At(Body(i).cx, Body(i).cy, wx, wy); }
    // Whether nothing solid of the scenery (a wall, sandbags) stands between the soldier and
    // man i as drawn.
    static bool Open_Shot(int i) {
        float x = 0, y = 0;
        Seen_At(i, x, y);
        // indoors a shot carries over the sandbags
        return in_dungeon || Line_Of_Fire(x, y) || (shots_over_sandbags_ && Line_Over_Sandbags(x, y));
    }
    // ---- Low cover (a part that counts on it sets the flag) ----
    // Out in the open a shot carries over sandbags too, as the men behind them show by
    // shooting over them: a person who has seen that shoots back over them rather than walk
    // round.
    static inline bool shots_over_sandbags_ = false;
    static bool Line_Over_Sandbags(float x, float y) {
        const float d = Distance_To(x, y);
        for (float t = 0.05f; t < d - 0.1f; t += 0.05f) {
            const int cell = Cell_Of(PX() + (x - PX()) * t / d, PY() + (y - PY()) * t / d);
            if (cell < 0 || map_col[cell] == COL_SOLID) return false;
        }
        return true;
    }
    // ---- end of low cover ----
    // The nearest enemy drawn in the view (one left alone a while aside).
    static int Enemy_In_Sight() {
        int best = -1;
        for (int i = 0; i < no_sprites; ++i)
            if (Enemy(i) && Drawn(i)) {
                Glimpse& g = seen_[i];
                Seen_At(i, g.x, g.y);
                g.at = Now();
                if (Now() >= Left_Until(i) && (best == -1 || Gap_Px(i) < Gap_Px(best))) best = i;
            }
        return best;
    }
    // Where each man was last drawn (the ground his body showed) and when: a man who slips out
    // of sight (behind a panel of the HUD, past the screen's edge) is still there for a person.
    struct Glimpse {
        float x = 0, y = 0;
        int at = 0;
    };
    static inline std::map<int, Glimpse> seen_;
    static constexpr int kRememberMs = 4000;
    // ---- Keeping clear of men left standing (a part that counts on it sets the flag) ----
    // Where the men of each place stood when he last saw them (one seen to fall, or gone from
    // a spot in plain view, is forgotten): his walks there keep clear of them rather than
    // lead him into a bunch he left behind, and his fights on the way are with those who
    // turn on him.
    static inline bool keep_clear_of_men_ = false;
    static constexpr float kClearOfMen = 1.3f, kThreatRange = 1.2f;
    static inline std::map<int, std::map<int, Glimpse>> men_seen_;
    static void Note_Men_Seen() {
        if (p1_id == -1 || game_mode != MODE_WALK) return;
        std::map<int, Glimpse>& men = men_seen_[episode * 1000 + scene];
        for (int i = 0; i < no_sprites; ++i) {
            if (i == p1_id || sprite[i].type != UNT || !Drawn(i)) continue;
            if (!Enemy(i)) {
                men.erase(i);
                continue;
            }
            Glimpse& g = men[i];
            Seen_At(i, g.x, g.y);
            g.at = Now();
        }
        for (auto k = men.begin(); k != men.end();) {
            const int px = Pixel_X(k->second.x), py = Pixel_Y(k->second.y);
            const bool in_plain_view = px > 80 && px < kW - 80 && py > 80 && py < kH - 80 && !Near_Hud(px, py);
            k = !Drawn(k->first) && in_plain_view ? men.erase(k) : std::next(k);
        }
    }
    // A man to fight on a walk: with keep_clear_of_men_, the nearest who has turned on him;
    // otherwise the nearest in sight.
    static int Foe_In_Sight() {
        if (!keep_clear_of_men_) return Enemy_In_Sight();
        Note_Men_Seen();
        return Threat_In_Sight(kThreatRange);
    }
    // The way to cell `to` for a walk (see Way_To_Cell); with keep_clear_of_men_ one that
    // keeps kClearOfMen from where men were left standing, when neither end lies that near
    // them and it is not much longer.
    static std::vector<int> Way_For_Walk(int to, int exit) {
        std::vector<int> plain = Way_To_Cell([to](int c) { return c == to; }, exit);
        if (!keep_clear_of_men_ || plain.size() < 2) return plain;
        const std::map<int, Glimpse>& men = men_seen_[episode * 1000 + scene];
        const auto near_men = [&](int c) {
            for (const auto& [i, g] : men)
                if (std::hypot(Cell_X(c) - g.x, Cell_Y(c) - g.y) < kClearOfMen) return true;
            return false;
        };
        const int from = plain.front();
        if (men.empty() || near_men(from) || near_men(to)) return plain;
        std::vector<int> came(GRID_CELLS, -1);
        std::deque<int> open{from};
        came[from] = from;
        while (!open.empty() && came[to] == -1) {
            const int c = open.front();
            open.pop_front();
            for (const auto& [dc, dr] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
                const int n = Cell_Index(Cell_Column_Of(c) + dc, Cell_Row_Of(c) + dr);
                if (n < 0 || came[n] != -1 || (n != to && !Walkable(n, exit)) || near_men(n)) continue;
                came[n] = c;
                open.push_back(n);
            }
        }
        if (came[to] == -1) return plain;
        std::vector<int> round{to};
        while (round.back() != from) round.push_back(came[round.back()]);
        if (round.size() > plain.size() * 5 / 2) return plain;
        std::reverse(round.begin(), round.end());
        return round;
    }
    static void Remember_Drawn() {
        for (int i = 0; i < no_sprites; ++i)
            if (Enemy(i) && Drawn(i)) {
                Glimpse& g = seen_[i];
                Seen_At(i, g.x, g.y);
                g.at = Now();
            }
    }
    // A live man seen close a moment ago and not drawn now: the nearest such, -1 when none. A man
    // seen to fall is not remembered (he no longer stands).
    static int Remembered_Close() {
        Remember_Drawn();
        int sx = 0, sy = 0;
        Soldier_At(sx, sy);
        int best = -1;
        float best_gap = kCloseGapPx;
        for (const auto& [i, g] : seen_) {
            if (!Enemy(i) || Drawn(i) || Now() - g.at > kRememberMs || Now() < Left_Until(i)) continue;
            const float gap = std::hypot((float)(Pixel_X(g.x) - sx), (float)(Pixel_Y(g.y) - sy));
            if (gap < best_gap) best_gap = gap, best = i;
        }
        return best;
    }
    // Facing where a remembered man went (the pointer out that way), food eaten when low, until
    // he or another shows, stop() holds or the memory of him fades. True when a man shows.
    bool Face_Remembered(int i, const std::function<bool()>& stop) {
        const Glimpse g = seen_[i];
        Note("facing where " + std::to_string(i) + " went");
        Eat_When_Low();
        const auto shows = [&] {
            return stop() || Fallen() || Enemy_In_Sight() != -1 || Now() - g.at > kRememberMs || !Enemy(i);
        };
        Look_Toward(g.x, g.y, shows);
        Run_Until(shows, kRememberMs);
        return Enemy_In_Sight() != -1;
    }
    // An enemy he cannot get at from here (across water, behind a wall) is left alone a while.
    static inline std::map<int, int> left_alone_;
    static int Left_Until(int i) {
        const auto k = left_alone_.find(i);
        return k == left_alone_.end() ? 0 : k->second;
    }
    // Whether he carries something to eat (first aid): cans, apples, fish, bread.
    static int Food_Slot() {
        for (int n = 0; n < 16; ++n) {
            const int code = player_inv[n];
            if (code == 3 || code == 4 || code == 23 || code == 26 || code == 43 || code == 45) return n;
        }
        return -1;
    }
    // Something to eat from the inventory when the life bar runs low: a click on its slot.
    void Eat_When_Low() {
        if (p1_id == -1 || Life() > kEatBelow) return;
        const int n = Food_Slot();
        if (n == -1) return;
        const Sight slot = [n](int& px, int& py) {
            const object& h = hud[11 + n];
            const int64_t at = Pixels(h.x + h.width / 2, h.y + h.height / 2);
            px = (int16_t)platform::LoWord((uint64_t)at), py = (int16_t)platform::HiWord((uint64_t)at);
            return h.alpha > 0.0f;
        };
        const int before = sprite[p1_id].score;
        Click_On(
            slot, [] { return true; }, [] { return false; }, 2000);
        Run_Until([before] { return p1_id == -1 || sprite[p1_id].score != before; }, 300);
        Note("ate from slot " + std::to_string(n));
    }
    // The weapon of number key `digit` taken out (the key pressed as a person presses it): 1
    // pistol, 2 shotgun, 3 grenades, 4 machine gun, 5 rifle.
    static void Take_Out(int digit) {
        Run_Until([] { return next_weapon == -1 && !reloading; }, 2000); // a switch under way ends first
        Tap_Key('0' + digit);
        Run_Until([] { return next_weapon == -1 && !reloading; }, 2000);
    }
    // Men a grenade would not go at a moment ago (no throw came of the click), until when.
    static inline std::map<int, int> no_throw_;
    static int No_Throw_Until(int e) {
        const auto k = no_throw_.find(e);
        return k == no_throw_.end() ? 0 : k->second;
    }
    // Grenades kept back whatever the fight (the later fights count on a few; a part sets
    // its own, say one for each gun still standing).
    static inline int grenades_kept_ = 1;
    // Whether a grenade is the answer to man e: a strong one (the bar over him, while the
    // pointer is on him, shows much health) or one of a bunch, neither right next to the
    // soldier nor beyond a throw.
    static bool Grenade_For(int e) {
        if (INV_GRENADE_COUNT <= grenades_kept_ || !Drawn(e) || Now() < No_Throw_Until(e)) return false;
        const float gap = Gap_Px(e);
        if (gap < 130.0f || gap > 420.0f) return false;
        int bunch = 0;
        for (int i = 0; i < no_sprites; ++i)
            if (Enemy(i) && Drawn(i) &&
                std::hypot((float)(Body(i).cx - Body(e).cx), (float)(Body(i).cy - Body(e).cy)) < 160.0f)
                ++bunch;
        return sprite[e].score >= 40 || bunch >= 3;
    }
    // A grenade thrown at man e: grenades taken out (3), a click on him, the throw waited
    // for, and the weapon he had back in hand.
    void Throw_Grenade_On(int e) {
        const int back = current_weapon >= 0 && current_weapon < 16 ? Key_Of(player_inv[current_weapon]) : 1;
        const int count = INV_GRENADE_COUNT;
        Take_Out(3);
        Click_Thing(
            e, [e, count] { return !Enemy(e) || !Drawn(e) || Fallen() || INV_GRENADE_COUNT < count; }, 1500, false);
        Run_Until([count] { return INV_GRENADE_COUNT < count || Fallen(); }, 1000);
        Run(400);
        Note("grenade at " + std::to_string(e) + ": " + std::to_string(INV_GRENADE_COUNT) + " left");
        // No throw left his hand: the gun on this man for a while rather than try again.
        if (INV_GRENADE_COUNT == count) no_throw_[e] = Now() + 10000;
        if (!Fallen() && back > 0 && back != 3) Take_Out(back);
    }
    // ---- Space in Mouse Only (a part that counts on it says how far) ----
    // A plain click on a man who stands on the soldier (within a step) is a stroke of the
    // knife, and it strikes only the way the soldier faces; with Space held the click fires the
    // gun at him wherever he stands. A person who has seen the knife miss holds Space for such
    // a man too (kOnHim). With Space held the button also works as in the other scheme: held on
    // a man, the gun fires as fast as it goes (a plain click fires one round); a person who has
    // found that holds Space and the button on every man (kHeld).
    enum class Space { kForFarShots, kOnHim, kHeld };
    static inline Space space_ = Space::kForFarShots;
    static constexpr float kOnHimPx = 60.0f;
    // Whether the machine gun is the weapon in hand.
    static bool Machine_Gun_In_Hand() {
        return current_weapon >= 0 && current_weapon < 16 && Key_Of(player_inv[current_weapon]) == 4;
    }
    // A shot at enemy e as the scheme fires it. Mouse Only: within reach a click on him,
    // further a click with Space held (a man in reach gets the plain click: it keeps the sight
    // on him), the machine gun Space and the button held on him; Mouse and Keyboard: the
    // button held on him while the gun fires. `since`: when he came into sight, if the eye
    // has followed him since.
    void Fire_On(int e, int since = -1) {
        const auto gone = [e] { return !Enemy(e) || !Drawn(e) || Fallen(); };
        if (!mouse_only_) {
            Hold_On(
                e, [e] { return !Enemy(e) || Weapon_Rounds() <= 0 || Fallen() || Grenade_Coming(); }, 4000, since);
            return;
        }
        // The machine gun fires on while the button stays down on him (a click gives one
        // round): Space held, whatever the distance (a plain click near by walks up to knife).
        if (space_ == Space::kHeld || Machine_Gun_In_Hand()) {
            Hold_With_Space(
                e, [] { return false; }, since);
            return;
        }
        if (Gap_Px(e) <= kShotReachPx && !(space_ == Space::kOnHim && Gap_Px(e) < kOnHimPx)) {
            Click_Thing(e, gone, 1500, true, since);
            return;
        }
        Key_Down(platform::VK_SPACE);
        const int down = Now();
        Click_Thing(e, gone, 1500, true, since);
        while (Now() - down < kKeyHoldMs + 5) Run(kTickMs);
        Key_Up(platform::VK_SPACE);
        Run(kTickMs);
    }
    // Mouse Only, Space held: the button held on man e fires the gun as fast as it goes, as in
    // the other scheme (a plain click fires one round), until stop() holds, he is down or the
    // clip is empty.
    void Hold_With_Space(int e, const std::function<bool()>& stop, int since = -1) {
        Key_Down(platform::VK_SPACE);
        const int down = Now(), first = Weapon_Rounds();
        Hold_On(
            e, [&] { return stop() || Fallen() || !Enemy(e) || Weapon_Rounds() <= 0; }, 3000, since);
        Note("held on " + std::to_string(e) + " with Space: its health " + std::to_string(sprite[e].score) +
             ", rounds " + std::to_string(first) + " -> " + std::to_string(Weapon_Rounds()));
        while (Now() - down < kKeyHoldMs + 5) Run(kTickMs);
        Key_Up(platform::VK_SPACE);
        Run(kTickMs);
    }
    // ---- Knocking men down (Mouse and Keyboard; a part that counts on it sets the flag) ----
    // A shot in a man's legs knocks him down for a few seconds, a shotgunner too, and he fires
    // no more until he is up; a hit higher up only makes him reel a moment (a shotgunner not
    // even that). A person who has seen that fires at the legs of each man who comes near and
    // stands, nearest first, and finishes the men on the ground in between: one whose bar
    // shows no more than a hit's worth gets a shot in the body, a man alone shots in the body
    // and the legs by turns (the next shot comes before he is up again). The gun is filled
    // while all of them are down. Monkeys and dogs are too low for it: shot where they show.
    static inline bool knock_down_ = false;
    static constexpr int kDownMs = 2700; // how long a man seen knocked down stays down
    // When each man he saw go down gets up again, and since when each man has been in sight.
    static inline std::map<int, int> down_until_;
    static inline std::map<int, std::pair<int, int>> in_sight_since_;
    static inline int last_round_at_ = -100000; // when the last round left the gun
    static int Down_Until(int i) {
        const auto k = down_until_.find(i);
        return k == down_until_.end() ? 0 : k->second;
    }
    // When man i came into sight (the eye on him since; looked at now and a moment before).
    static int Sighted_Since(int i) {
        auto& [first, last] = in_sight_since_[i];
        if (last == 0 || Now() - last > 600) first = Now();
        last = Now();
        return first;
    }
    static bool Too_Low_To_Knock_Down(int i) { return sprite[i].sector == MONKEY || sprite[i].sector == DOG; }
    // The lowest rows of man i's drawn body (his boots), where the pointer goes for a shot at
    // his legs: the shown pixel there nearest the middle, off by the hand's scatter sideways.
    static Sight Legs_Of(int i, int sx) {
        return [i, sx](int& px, int& py) {
            if (!Drawn(i)) return false;
            const Seen_Body& b = Body(i);
            int best = 1 << 30;
            for (auto [x, y] : eyes::Shown_Pixels(i, 2, kW, Least_Seen(i))) {
                if (y < b.bottom - 3 || Near_Hud(x, y)) continue;
                const int d = std::abs(x - (b.cx + sx)) + 4 * std::abs(y - (b.bottom - 1));
                if (d < best) best = d, px = x, py = y;
            }
            return best != 1 << 30;
        };
    }
    // One shot of such a fight (or the gun filled); false when no man is near.
    bool Knock_Down_Shot(const std::function<bool()>& stop) {
        std::vector<int> near;
        for (int i = 0; i < no_sprites; ++i)
            if (Enemy(i) && Drawn(i) && Now() >= Left_Until(i) && Open_Shot(i)) {
                Sighted_Since(i);
                near.push_back(i);
            }
        if (near.empty()) return false;
        const auto standing = [](int i) { return Too_Low_To_Knock_Down(i) || Down_Until(i) < Now() + 500; };
        // Whoever stands (or is about to get up), the nearest (a man knocked down far off comes
        // no nearer for a while); else the man on the ground whose bar shows least.
        int pick = -1;
        for (int i : near)
            if (standing(i) && (pick == -1 || Gap_Px(i) < Gap_Px(pick))) pick = i;
        bool legs = pick != -1;
        if (pick == -1) {
            // All of them down for a while yet: the gun filled now rather than when it runs dry.
            bool long_down = true;
            for (int i : near) long_down &= Down_Until(i) > Now() + GUN_RELOAD + 600;
            if (long_down && Half_Spent()) {
                Reload();
                return true;
            }
            for (int i : near)
                if (pick == -1 || sprite[i].score < sprite[pick].score) pick = i;
            legs = sprite[pick].score > PLY_FIREPOWER && !(near.size() == 1 && Down_Until(pick) > Now() + 1500);
        }
        if (Too_Low_To_Knock_Down(pick)) legs = false;
        // Legs hidden (behind a panel of the HUD, past the screen's edge): the body.
        int lx = 0, ly = 0;
        if (legs && !Legs_Of(pick, 0)(lx, ly)) legs = false;
        const int rounds = Weapon_Rounds(), health = sprite[pick].score;
        const auto [sx, sy] = Scatter();
        const Sight spot = legs ? Legs_Of(pick, sx) : Aim_At(pick, sx, sy, true);
        // The gun fires at its own pace: the click once the last round has had its time.
        const auto ready = [pick] { return Offered(pick) && Now() - last_round_at_ >= GUN_FIRERATE; };
        const auto gone = [&, pick] { return stop() || Fallen() || !Enemy(pick) || !Drawn(pick); };
        ++pointed_;
        if (!Click_On(spot, ready, gone, 1000, platform::WM_LBUTTONDOWN, Sighted_Since(pick))) {
            left_alone_[pick] = Now() + 4000; // the pointer does not offer him: another first
            return true;
        }
        if (Run_Until([=] { return Weapon_Rounds() != rounds || Fallen(); }, 150)) last_round_at_ = Now();
        Run_Until([=] { return sprite[pick].score != health || Fallen(); }, 100);
        // He sees him go down (or only reel).
        if (sprite[pick].status == STATUS_HIT_HARD)
            down_until_[pick] = Now() + kDownMs;
        else if (sprite[pick].score != health)
            down_until_.erase(pick);
        Note(std::string(legs ? "at the legs of " : "at ") + std::to_string(pick) + ": its health " +
             std::to_string(sprite[pick].score) + (Down_Until(pick) > Now() ? ", down" : "") + ", " +
             std::to_string((int)Gap_Px(pick)) + " px away, " + std::to_string(near.size()) + " near");
        return true;
    }
    // ---- end of knocking men down ----
    // Whether shots that left the man as he was, fired or not, count toward leaving him alone
    // across the whole fight (Fight_Around fights in short spells; he stands beyond the reach
    // of the gun in hand, say). A part sets it.
    static inline bool wasted_shots_count_ = false;
    static inline std::map<int, int> unhurt_by_; // shots in a row that left each man as he was
    // ---- Grenades thrown at him (a part that meets grenadiers sets the flag) ----
    // A man of the other side throws a grenade a fixed way, a throw's reach toward the one
    // he throws at; it lies a moment before it goes off, and the blast takes everything
    // within a quarter of a cell each way (half a life or more). A person who sees a man of
    // the other side swing his arm runs out of where it will come down; once he sees the
    // grenade itself fly (small, but drawn), he goes by it: it comes down a throw's reach from
    // where it left the hand, the way it flies, and goes off where it lies.
    static inline bool dodge_grenades_ = false;
    static constexpr float kBlastReach = 0.25f, kThrowReach = 0.42f;
    static constexpr int kGrenadeMs = 1500; // from the throw to the blast
    static constexpr float kClearOf = 0.07f; // how far beyond the blast's reach he makes for
    struct Throw_Seen {
        float x = 0, y = 0; // where it comes down
        int at = 0;         // when the throw was seen
    };
    static inline std::map<int, Throw_Seen> throws_;   // by the man who threw
    static inline std::map<int, bool> throwing_;        // whether each man was last seen throwing
    // A grenade of the other side drawn in the view: where it was first seen and where last,
    // and when first seen. It flies for about half a second, then lies (its picture turning
    // where it lies) until it goes off.
    struct Grenade_Seen {
        float x0 = 0, y0 = 0, x = 0, y = 0;
        int first = 0;
    };
    static constexpr int kFlightMs = 550;
    static inline std::map<int, Grenade_Seen> grenades_seen_; // by the man who threw it
    // The grenades drawn in the last frame (the thrown sheet's grenade), his own aside, taken
    // in; a grenade no longer drawn where it was has gone off.
    static void See_Grenades() {
        std::set<int> live;
        for (int k = 0; k < no_fx; ++k) {
            const object& f = Fx[k];
            if (f.sector != 27 || f.turn_off || f.type != GFX || f.linked_sprite == p1_id) continue;
            int px = 0, py = 0;
            if (!eyes::Drawn_Middle(FX_ID_BASE + k, px, py, kW) || Under_Hud(px, py)) continue;
            float wx = 0, wy = 0;
            Ground_At(px, py, wx, wy);
            live.insert(f.linked_sprite);
            auto [g, fresh] = grenades_seen_.try_emplace(f.linked_sprite);
            if (fresh || Now() - g->second.first > kGrenadeMs + 500)
                g->second = Grenade_Seen{wx, wy, wx, wy, Now()};
            else
                g->second.x = wx, g->second.y = wy;
        }
        for (auto k = grenades_seen_.begin(); k != grenades_seen_.end();)
            k = live.count(k->first) ? std::next(k) : grenades_seen_.erase(k);
    }
    // Where a grenade seen comes down: where it lies once its flight is over; in flight a
    // throw's reach from where it was first seen, the way it has flown once it has flown far
    // enough to tell (the view's height squeezes the way across the ground).
    static bool Grenade_Lands(const Grenade_Seen& g, float& lx, float& ly) {
        if (Now() - g.first >= kFlightMs) {
            lx = g.x, ly = g.y;
            return true;
        }
        const float dx = g.x - g.x0, dy = (g.y - g.y0) / sc_ratio, d = std::hypot(dx, dy);
        if (d < 0.08f) return false;
        lx = g.x0 + dx / d * kThrowReach, ly = g.y0 + dy / d * kThrowReach * sc_ratio;
        return true;
    }
    // Takes in the throws of the men drawn in the view: a man seen to start one (his throwing
    // pose) throws at the soldier as he stands.
    static void See_Throws() {
        for (int i = 0; i < no_sprites; ++i) {
            if (!Enemy(i) || !Drawn(i)) {
                throwing_.erase(i);
                continue;
            }
            const bool now_throwing = sprite[i].status == STATUS_THROWING;
            bool& was = throwing_[i];
            if (now_throwing && !was) {
                float tx = 0, ty = 0;
                Seen_At(i, tx, ty);
                const float d = std::hypot(PX() - tx, PY() - ty);
                if (d > 0.01f)
                    throws_[i] = Throw_Seen{tx + (PX() - tx) / d * kThrowReach,
                                            ty + (PY() - ty) / d * kThrowReach * sc_ratio, Now()};
            }
            was = now_throwing;
        }
        for (auto k = throws_.begin(); k != throws_.end();) k = Now() - k->second.at > kGrenadeMs ? throws_.erase(k) : std::next(k);
    }
    // The nearest grenade coming down within its blast's reach of him, its throw seen a
    // reaction time ago: where it comes down and when the throw was seen. -1 when none.
    static int Grenade_Coming(float& lx, float& ly, int& since) {
        See_Throws();
        See_Grenades();
        int best = -1;
        float best_d = 1e9f;
        const auto weigh = [&](int i, float x, float y, int at) {
            if (Now() - at < kReactMs) return;
            const float d = std::max(std::fabs(x - PX()), std::fabs(y - PY()));
            if (d < kBlastReach + kClearOf && d < best_d) best_d = d, best = i, lx = x, ly = y, since = at;
        };
        // The grenade seen fly is followed rather than the arm's swing that threw it.
        for (const auto& [i, g] : grenades_seen_)
            if (float x = 0, y = 0; Grenade_Lands(g, x, y)) weigh(i, x, y, g.first);
        for (const auto& [i, t] : throws_)
            if (!grenades_seen_.count(i) || Now() - grenades_seen_[i].first < kReactMs) weigh(i, t.x, t.y, t.at);
        return best;
    }
    static bool Grenade_Coming() {
        if (!dodge_grenades_ || p1_id == -1) return false;
        float x = 0, y = 0;
        int since = 0;
        return Grenade_Coming(x, y, since) != -1;
    }
    // Out of a coming grenade's reach: the pointer onto open ground in sight beyond it (the
    // shortest way out of the square it takes, else at a slant) and W held until he stands
    // clear or it has gone off. True when he ran.
    bool Dodge_Grenade() {
        float lx = 0, ly = 0;
        int since = 0;
        if (!dodge_grenades_ || p1_id == -1 || !Walking() || Grenade_Coming(lx, ly, since) == -1) return false;
        const float ox = PX() - lx, oy = PY() - ly;
        const float sx = ox < 0 ? -1.0f : 1.0f, sy = oy < 0 ? -1.0f : 1.0f;
        // Along the axis he is already furthest out on first, then the other, then slants.
        std::vector<std::pair<float, float>> ways = {{sx, 0.0f}, {0.0f, sy}, {sx, sy}, {-sx, 0.0f}, {0.0f, -sy}};
        if (std::fabs(oy) > std::fabs(ox)) std::swap(ways[0], ways[1]);
        const auto clear = [&] { return std::max(std::fabs(PX() - lx), std::fabs(PY() - ly)) >= kBlastReach + kClearOf; };
        const auto gone = [] {
            float x = 0, y = 0;
            int t = 0;
            return Fallen() || !Walking() || Grenade_Coming(x, y, t) == -1;
        };
        for (const auto& [dx, dy] : ways) {
            // A step beyond the square's side that way, where he stands along the other.
            const float x = dx != 0 ? lx + dx * (kBlastReach + 0.2f) : PX(), y = dy != 0 ? ly + dy * (kBlastReach + 0.2f) : PY();
            const int cell = Cell_Of(x, y);
            int px = 0, py = 0;
            if (cell < 0 || !Walkable(cell) || Offers_Something(cell) || !Ground_Sight(x, y, px, py) || Near_Hud(px, py) ||
                !Line_Of_Fire(x, y))
                continue;
            Note("a grenade coming down at " + std::to_string(lx) + "," + std::to_string(ly) + ": off to " + std::to_string(x) +
                 "," + std::to_string(y));
            const Sight spot = [=](int& qx, int& qy) { return Ground_Sight(x, y, qx, qy); };
            if (!Click_On(spot, [] { return true; }, [&] { return gone() || clear(); }, 1000, 0, since) || gone() || clear()) {
                Run(kTickMs);
                return true;
            }
            Key_Down('W');
            const int down = Now();
            while (Now() - down < 1500 && !gone() && !clear()) {
                int qx = 0, qy = 0;
                if (spot(qx, qy) && (std::abs(qx - hand_.x) > 6 || std::abs(qy - hand_.y) > 6)) Glide_Step(qx, qy);
                else Run(kTickMs);
            }
            while (Now() - down < kKeyHoldMs + 5) Run(kTickMs);
            Key_Up('W');
            Run(kTickMs);
            return true;
        }
        return false;
    }
    // ---- end of grenades ----
    // Fights what comes into sight until stop() holds or nobody is drawn in the view: the
    // nearest man shot at where he shows (Fire_On), walked toward the way round what stands
    // between when no shot gets through to him, the gun reloaded when the HUD shows it empty,
    // food eaten when the life bar runs low. Breaks off (hurt) when the bar is low with
    // nothing left to eat, for the caller to take him back to rest.
    Fought Fight_In_Sight(const std::function<bool()>& stop, int ms = 60000) {
        const int until = Now() + ms;
        int misses = 0, aimed = -1, aimed_since = 0;
        while (Now() < until) {
            if (Fallen()) return Fought::fallen;
            if (stop()) return Fought::stopped;
            if (!Walking()) return Fought::stopped;
            if (Dodge_Grenade()) continue;
            Eat_When_Low();
            const int e = Enemy_In_Sight();
            if (e == -1) {
                // A man who just went out of sight close by is not gone: faced until he shows.
                const int r = Remembered_Close();
                // Nobody near, seen or remembered: the time to break off when hurt.
                if (r == -1) return Too_Hurt() ? Fought::hurt : Fought::clear;
                Face_Remembered(r, stop);
                continue;
            }
            // Hurt with nothing to eat: he breaks off only once nobody is in sight (a man in
            // sight shoots him in the back as he goes): until then the man is fought.
            // Nothing loaded: the gun filled; nothing left for it either: another gun he has
            // rounds for, else he breaks off (a dry gun only wins him time to be shot).
            if (Weapon_Rounds() <= 0) {
                if (reloading) Run(kTickMs); // the reload under way (he ran from a grenade in it)
                else if (!Gun_Dry()) Reload();
                else if (Out_Of_Rounds()) return Fought::hurt;
                else Arm_For_Fight();
                continue;
            }
            if (knock_down_ && !mouse_only_ && Knock_Down_Shot(stop)) continue;
            if (!Open_Shot(e)) {
                // Behind something solid: up to him, the way round it.
                float ex = 0, ey = 0;
                Seen_At(e, ex, ey);
                const std::vector<int> way = Way_To_Cell([&](int c) { return std::hypot(Cell_X(c) - ex, Cell_Y(c) - ey) < 0.4f && Walkable(c); });
                if (way.size() < 2 || way.size() > 40) {
                    left_alone_[e] = Now() + 15000;
                    continue;
                }
                const float before = Gap_Px(e);
                const int set_off = Now();
                Walk_Toward(Cell_X(way.back()), Cell_Y(way.back()), 0.08f,
                            [&] { return stop() || Fallen() || !Enemy(e) || (Drawn(e) && Open_Shot(e)); });
                // No step taken, or none that brought him nearer: he is left alone a while.
                if (Now() == set_off || (Gap_Px(e) > before - 20.0f && !Open_Shot(e))) left_alone_[e] = Now() + 15000;
                continue;
            }
            if (Grenade_For(e)) {
                Throw_Grenade_On(e);
                continue;
            }
            const int rounds = Weapon_Rounds(), health = sprite[e].score;
            const int since = aimed == e ? aimed_since : -1;
            if (aimed != e) aimed = e, aimed_since = Now(), misses = 0;
            Fire_On(e, since);
            if (mouse_only_ && !Machine_Gun_In_Hand()) {
                // A click fires once the gun is ready again and does nothing before: the round
                // goes a moment after the click or not at all, and the next click keeps to the
                // gun's rhythm (a shot about every half second).
                if (Run_Until([=] { return Weapon_Rounds() != rounds || !Enemy(e) || Fallen(); }, 200))
                    Run_Until([=] { return !Enemy(e) || Fallen(); }, kGunRhythmMs);
            } else {
                Run_Until([=] { return Weapon_Rounds() != rounds || sprite[e].score != health || !Enemy(e) || Fallen() || Grenade_Coming(); },
                          500);
            }
            Note("fired at " + std::to_string(e) + ": its health " + std::to_string(sprite[e].score) + ", " +
                 std::to_string((int)Gap_Px(e)) + " px away");
            if (wasted_shots_count_ && Enemy(e)) {
                // Shots at him that left him as he was (whether the gun fired or not), counted
                // across the fight: four in a row and he is left alone a while, as below.
                int& unhurt = unhurt_by_[e];
                unhurt = sprite[e].score == health ? unhurt + 1 : 0;
                if (unhurt >= 4 && !(Drawn(e) && Gap_Px(e) < kCloseGapPx)) {
                    unhurt = 0;
                    left_alone_[e] = Now() + 10000;
                    Note("out of reach: left alone " + std::to_string(e) + " at " + std::to_string((int)Gap_Px(e)) + " px");
                }
            }
            // Four shots in a row at one man that came to nothing: he is left alone a while,
            // unless he stands close (a man that close shoots back, and turning from him is
            // worse than shooting on).
            if (Weapon_Rounds() == rounds && sprite[e].score == health && Enemy(e) && ++misses >= 4) {
                misses = 0;
                if (Drawn(e) && Gap_Px(e) < kCloseGapPx) continue;
                left_alone_[e] = Now() + 10000;
                Note("left alone " + std::to_string(e) + " at " + std::to_string((int)Gap_Px(e)) + " px");
            }
        }
        return Fought::timed_out;
    }
    // The nearest enemy's mark on the radar (red: the radar shows the whole place in small);
    // false when it shows none.
    static bool Radar_Enemy(float& x, float& y) {
        int best = -1;
        for (int i = 0; i < no_sprites; ++i)
            if (Enemy(i) && (best == -1 || Distance_To(i) < Distance_To(best))) best = i;
        if (best == -1) return false;
        x = Box_X(best), y = Box_Y(best);
        return true;
    }
    // What the fallen dropped (food, rounds, gold), lying drawn on the ground near the
    // soldier, picked up: the pointer on it until it shows the pick-up hand, a click (Mouse
    // Only: he walks there; Mouse and Keyboard: then W walks him onto it). Stops when a man
    // comes into sight or stop() holds.
    void Pick_Up_In_Sight(const std::function<bool()>& stop) {
        std::set<int> tried;
        for (int round = 0; round < 8; ++round) {
            if (stop() || Fallen() || !Walking() || Enemy_In_Sight() != -1) return;
            int best = -1, bx = 0, by = 0;
            float best_gap = 300.0f;
            int sx = 0, sy = 0;
            Soldier_At(sx, sy);
            for (int k = 0; k < no_fx; ++k) {
                const object& f = Fx[k];
                if (f.type != PKU || f.mouseover || f.turn_off || tried.count(k)) continue;
                int px = 0, py = 0;
                if (!eyes::Drawn_Middle(FX_ID_BASE + k, px, py, kW) || px < 16 || py < 16 || px > kW - 16 ||
                    py > kH - 16 || Under_Hud(px, py))
                    continue;
                const float gap = std::hypot((float)(px - sx), (float)(py - sy));
                if (gap < best_gap) best_gap = gap, best = k, bx = px, by = py;
            }
            if (best == -1) return;
            tried.insert(best);
            const int k = best;
            const auto taken = [k] { return Fx[k].type != PKU || Fx[k].turn_off || Fx[k].mouseover; };
            const auto done = [&] { return taken() || stop() || Fallen() || Enemy_In_Sight() != -1; };
            const Sight item = [k](int& px, int& py) {
                return eyes::Drawn_Middle(FX_ID_BASE + k, px, py, kW) && !Under_Hud(px, py);
            };
            Note("picking up drop " + std::to_string(k));
            if (!Click_On(item, Look_Offers, done, 2000)) continue;
            if (mouse_only_) {
                Run_Until(done, 3000);
            } else {
                float wx = 0, wy = 0;
                Ground_At(bx, by, wx, wy);
                Leg_To(wx, wy, done);
                Run_Until(done, 500);
            }
        }
    }
    // The pointer glided out from the soldier toward ground at (x, y), near the screen's edge
    // that way (clear of the HUD), and held there a moment: the view leans toward it. True
    // once stop() holds.
    static bool Look_Toward(float x, float y, const std::function<bool()>& stop) {
        int sx = 0, sy = 0;
        Soldier_At(sx, sy);
        const float dx = (float)(Pixel_X(x) - sx), dy = (float)(Pixel_Y(y) - sy), d = std::hypot(dx, dy);
        if (d < 1.0f) return stop();
        int tx = std::clamp(sx + (int)(dx / d * 340.0f), 40, kW - 40),
            ty = std::clamp(sy + (int)(dy / d * 300.0f), 40, kH - 40);
        for (int k = 0; k < 6 && Under_Hud(tx, ty); ++k) tx = (tx + sx) / 2, ty = (ty + sy) / 2;
        for (int k = 0; k < 200 && (hand_.x != tx || hand_.y != ty); ++k) {
            if (stop()) return true;
            Glide_Step(tx, ty);
        }
        return Run_Until(stop, 600);
    }
    // With nobody in sight, toward the nearest red mark of the radar until a man is drawn in
    // the view or stop() holds; false when the radar shows nobody or no way leads there.
    bool Seek_Enemy(const std::function<bool()>& stop) {
        float x = 0, y = 0;
        if (!Radar_Enemy(x, y)) return false;
        const std::vector<int> way =
            Way_To_Cell([&](int c) { return std::hypot(Cell_X(c) - x, Cell_Y(c) - y) < 0.35f && Walkable(c); });
        if (way.size() < 2) return false;
        // A look that way first: the pointer out toward it leans the view there.
        if (Look_Toward(x, y, [&] { return stop() || Fallen() || Enemy_In_Sight() != -1; })) return true;
        Note("toward the radar's red mark at " + std::to_string(x) + "," + std::to_string(y));
        Walk_Toward(Cell_X(way.back()), Cell_Y(way.back()), 0.1f,
                    [&] { return stop() || Fallen() || Enemy_In_Sight() != -1; });
        return true;
    }
    // The mission's mark on the radar nearest the soldier's own (where the radar shows it).
    static bool Radar_Mark(float& x, float& y) {
        float best = 1e9f;
        for (int k = 0; k < map_pnt_counter && k < 20; ++k) {
            const int q = map_pnt_list[k];
            if (q < 0 || q >= MAX_POINTS) continue;
            const a_point& p = points[q];
            if (!p.active || (p.c1 != GLOBAL_MAP_PNT && p.c1 != GLOBAL_SIDE_PNT) || Distance_To(p.x, p.y) >= best) continue;
            best = Distance_To(p.x, p.y), x = p.x, y = p.y;
        }
        return best < 1e9f;
    }
    // After a fall: the death page skipped (its button, once seen), the revival in the tent,
    // and out into the camp.
    void Up_Again() {
        Note("fallen");
        Trace("fallen");
        ASSERT_TRUE(Run_Until([] { return episode == 0 && (scene == 8 || (scene >= 14 && scene <= 17)) && !next_scene; }, 20000)) << Where();
        Press_Button(4); // Skip scene
        ASSERT_TRUE(Settle_On(1, 25, 20000)) << "not revived in the tent: " << Where();
        ASSERT_TRUE(Press_Button(13)) << Where(); // Leave Tent
        ASSERT_TRUE(Back_In(2, 0)) << Where();
    }

    // Whether walks stop to fight what comes into sight.
    static inline bool fight_on_walks_ = true;
    // The nearest man drawn within `range` who has turned on him (his gun toward him).
    static int Threat_In_Sight(float range) {
        int best = -1;
        for (int i = 0; i < no_sprites; ++i)
            if (Enemy(i) && Drawn(i) && Now() >= Left_Until(i) && Distance_To(i) < range &&
                (sprite[i].spotted || sprite[i].fire_target == p1_id) &&
                (best == -1 || Distance_To(i) < Distance_To(best)))
                best = i;
        return best;
    }
    // Men drawn within a short step of enemy e, he included.
    static int Bunch_Around(int e) {
        int n = 0;
        for (int i = 0; i < no_sprites; ++i)
            n += Enemy(i) && Drawn(i) && std::hypot(Box_X(i) - Box_X(e), Box_Y(i) - Box_Y(e)) < 0.45f;
        return n;
    }
    // A grenade thrown at sprite g drawn in the view a few steps off (a man, a field gun):
    // key 3, the pointer on it where the pointer offers it, a click; the gun back in hand.
    // True once a grenade left his hand.
    bool Grenade_At(int g) {
        const int before = INV_GRENADE_COUNT;
        if (before <= 0 || !Drawn(g)) return false;
        if (!Grenade_In_Hand()) Take_Out(3);
        const auto thrown = [before] { return INV_GRENADE_COUNT != before; };
        Click_Thing(g, thrown, 3000);
        Run_Until(thrown, 1500);
        Note("grenade at " + std::to_string(g) + (thrown() ? ": thrown" : ": not thrown") + " from " +
             std::to_string(Distance_To(g)));
        Run(300);
        Arm_Best_Gun();
        return thrown();
    }
    // Fights what comes into sight until stop() holds or none is drawn: the best gun in hand,
    // a grenade first at a strong man (the jailer) or a bunch of three still a few steps
    // off, then the shots of Fight_In_Sight; once none is left in sight, what they dropped
    // picked up.
    void Fight_Act2(const std::function<bool()>& stop, int ms = 60000) {
        const int until = Now() + ms;
        while (Now() < until && !stop() && Walking() && !Fallen() && !Too_Hurt()) {
            // Mouse Only: the men who have turned on him (see Foe_In_Sight); nobody left, the gun
            // filled and what the fallen dropped picked up.
            const int e = mouse_only_ ? Foe_In_Sight() : Enemy_In_Sight();
            if (e == -1) {
                if (!mouse_only_) break;
                Top_Up();               // the gun filled while nobody is in sight
                Pick_Up_In_Sight(stop); // what the fallen dropped: rounds, food, grenades
                return;
            }
            Arm_Best_Gun();
            if (INV_GRENADE_COUNT > grenades_kept_ && (sprite[e].score > 200 || Bunch_Around(e) >= 3) &&
                Distance_To(e) > 0.55f && Distance_To(e) < 1.0f && Grenade_At(e))
                continue;
            const int before = Now();
            const Fought fought =
                Fight_In_Sight([&] { return stop() || (keep_clear_of_men_ && Foe_In_Sight() == -1); }, 3000);
            // Nothing left to fire with any gun he carries (or hurt with nothing to eat): the
            // fight is over for him, and the caller takes him on or back.
            if (fought == Fought::hurt) break;
            if (Now() == before) Run(kTickMs); // nothing he could do this moment: a moment passes
        }
        // Mouse and Keyboard: nobody left in sight, what the fallen dropped (rounds, shells
        // for the shotgun, gold, food) is picked up and the gun filled before the next man
        // shows.
        if (!mouse_only_ && Walking() && !Fallen() && !stop() && Enemy_In_Sight() == -1) {
            Pick_Up_In_Sight(stop);
            Top_Up();
        }
    }
    // Fights man e (the one the fight is for: the dungeon's jailer) until he falls, the soldier
    // falls or `ms` pass: toward where he stands until someone shows, then Fight_Act2 on
    // whoever does. The walk there does not stop to fight: the fight is where it ends.
    void Fight_Down(int e, int ms) {
        const bool fight_on_walks = fight_on_walks_;
        fight_on_walks_ = false;
        for (const int until = Now() + ms; Now() < until && sprite[e].score > 0 && !Fallen();) {
            const int before = Now();
            if (Enemy_In_Sight() != -1)
                Fight_Act2([] { return Fallen(); }, 20000);
            else
                Walk_Toward(Box_X(e), Box_Y(e), 0.5f, [] { return Enemy_In_Sight() != -1; });
            if (Now() == before) Run(kTickMs); // nothing he could do this moment: a moment passes
        }
        fight_on_walks_ = fight_on_walks;
    }
    // Blows up sprite g (a field gun) with a grenade: up to a few steps from where it stands
    // (as he has seen it), fighting who comes into sight, then the throw. A grenade flies
    // the same short way whatever the pointer's distance (less far up or down the screen)
    // and its blast reaches a little round where it falls: thrown from one to two of the
    // soldier's own lengths off the gun, no further. True once it is down.
    bool Blow_Up(int g, const std::function<bool()>& stop, int ms = 120000) {
        // Who is fought before the next step: Mouse Only, a man who has turned on him a few
        // steps off; Mouse and Keyboard, any man the view draws (the pointer fires as far as
        // the view shows, a man's rifle reaches half as far: one shot as he shows never comes
        // near enough to fire back).
        const auto foe = [&](float range) { return mouse_only_ ? Threat_In_Sight(range) : Enemy_In_Sight(); };
        const int until = Now() + ms;
        while (Now() < until && sprite[g].score > 0 && !stop() && !Fallen()) {
            Run(kTickMs); // a look round before each step
            if (!Walking()) {
                Run(200);
                continue;
            }
            if (Too_Hurt()) return false;
            // With no round left for any gun a fight is no use: on to the throw.
            if (foe(0.7f) != -1 && !Out_Of_Rounds()) {
                Fight_Act2([&] { return stop() || Too_Hurt() || foe(0.7f) == -1; }, 20000);
                continue;
            }
            if (INV_GRENADE_COUNT <= 0) return false;
            // A grenade carries a little over half a step: thrown from further it falls short.
            // Mouse Only throws from the far end of that (a click on a man right next to the
            // soldier is no throw), Mouse and Keyboard from nearer.
            const float throw_far = mouse_only_ ? 0.62f : 0.55f, from_lo = mouse_only_ ? 0.4f : 0.35f,
                        from_hi = mouse_only_ ? 0.55f : 0.5f;
            if (!Drawn(g) || Distance_To(g) > throw_far || Distance_To(g) < 0.3f) {
                const float x = Box_X(g), y = Box_Y(g);
                const std::vector<int> way = Way_To_Cell([&](int c) {
                    const float d = std::hypot(Cell_X(c) - x, Cell_Y(c) - y);
                    return d > from_lo && d < from_hi && Walkable(c);
                });
                if (way.size() < 2) {
                    Look_Round();
                    continue;
                }
                Walk_Toward(Cell_X(way.back()), Cell_Y(way.back()), 0.06f, [&] {
                    return stop() || Too_Hurt() || foe(0.6f) != -1 ||
                           (Drawn(g) && Distance_To(g) < (mouse_only_ ? 0.58f : 0.5f) &&
                            Distance_To(g) > (mouse_only_ ? 0.35f : 0.33f));
                });
                continue;
            }
            Grenade_At(g);
            Run_Until([g] { return sprite[g].score <= 0; }, 2500);
        }
        return sprite[g].score <= 0;
    }
    // Whether the gun in hand is spent: nothing loaded and nothing carried for it (the HUD's
    // two counts).
    static bool Gun_Dry() {
        if (current_weapon < 0 || current_weapon >= 16) return true;
        const int code = player_inv[current_weapon];
        if (code == 10) return Rounds_For({10}, 13) <= 0;
        if (code == 33 || code == 34) return Rounds_For({33, 34}, 36) <= 0;
        if (code == 6 || code == 7) return Rounds_For({6, 7}, 2) <= 0;
        if (code == 38 || code == 39) return Rounds_For({38, 39}, 41) <= 0;
        return true; // grenades or nothing in hand: a gun wanted
    }
    // The best gun he has rounds for in hand (its number key), when the one in hand is spent
    // or is not a gun; the gun reloaded when it is empty.
    void Arm_For_Fight() {
        if (p1_id == -1 || !Walking()) return;
        if (Gun_Dry() && !Out_Of_Rounds()) {
            const int key = Best_Gun_Key();
            Take_Out(key);
            Note("took out the gun of key " + std::to_string(key));
        }
        if (Weapon_Rounds() <= 0 && !Gun_Dry()) Reload();
    }
    // In a quiet moment (nobody in sight) a gun less than half full is filled, before the next
    // fight rather than in it.
    void Top_Up() {
        if (p1_id == -1 || !Walking() || reloading || Enemy_In_Sight() != -1) return;
        if (Half_Spent()) Reload();
    }
    // Whether the gun in hand is less than half full and the pack holds more rounds for it.
    static bool Half_Spent() {
        if (Gun_Dry()) return false;
        const int code = player_inv[current_weapon];
        const int full = code == 10 ? 10 : code == 38 || code == 39 ? 30 : 6;
        return Weapon_Rounds() * 2 < full && Rounds_For({code}, code == 10                 ? 13
                                                                : code == 33 || code == 34 ? 36
                                                                : code == 6 || code == 7   ? 2
                                                                                           : 41) > Weapon_Rounds();
    }
    // A grenade for a tough one (an officer: his coat tells him) who stands a few steps off:
    // 3 takes the grenades out, a click on him throws, and the gun is taken out again.
    void Grenade_For_An_Officer() {
        const int e = Enemy_In_Sight();
        if (e == -1 || sprite[e].score < 60 || INV_GRENADE_COUNT <= 0 || Distance_To(e) < 0.5f || Distance_To(e) > 1.0f)
            return;
        Throw_Grenade_On(e);
    }
    // Mouse Only: an enemy in sight beyond the gun's reach for a plain click (which would walk
    // the soldier up to him) shot from where he stands: Space held and a click on him for
    // each shot (or, with Space::kHeld, the button held on him), while he stays in sight
    // and the gun has rounds.
    // True when a round went. `since`: when he came into sight, if the eye has followed him
    // since. `on_the_beat`: a click the gun did not answer (it was still between two shots)
    // is followed by the next as soon as the hand may, as one who knows the gun's beat
    // clicks.
    bool Shoot_From_Afar(int e, const std::function<bool()>& stop, int since = -1, bool on_the_beat = false) {
        const int first = Weapon_Rounds();
        if (space_ == Space::kHeld) {
            Hold_With_Space(e, stop);
            return Weapon_Rounds() != first;
        }
        Key_Down(platform::VK_SPACE);
        const int down = Now();
        bool fired = false;
        for (int shots = 0; shots < 6 && !stop() && !Fallen() && Enemy(e) && Drawn(e) && Weapon_Rounds() > 0; ++shots) {
            const int rounds = Weapon_Rounds(), health = sprite[e].score;
            Click_Thing(
                e, [e] { return !Enemy(e) || !Drawn(e) || Fallen(); }, 1500, true, since);
            Run_Until([=] { return Weapon_Rounds() != rounds || sprite[e].score != health || !Enemy(e) || Fallen(); },
                      on_the_beat ? 120 : 500);
            if (on_the_beat && !fired && Weapon_Rounds() == first) continue; // the gun was not ready yet
            fired |= Weapon_Rounds() != first;
            if (!fired) break;
            Note("from afar at " + std::to_string(e) + ": its health " + std::to_string(sprite[e].score) + ", " +
                 std::to_string(Distance_To(e)) + " away");
        }
        while (Now() - down < kKeyHoldMs + 5) Run(kTickMs);
        Key_Up(platform::VK_SPACE);
        Run(30);
        return fired;
    }
    // Fights whoever is in sight (see Fight_In_Sight) with a gun that has rounds; false on a
    // fall.
    bool Fight_Through(const std::function<bool()>& stop, int ms = 60000) {
        const int until = Now() + ms;
        while (Now() < until && !stop() && !Fallen() && Walking() && Enemy_In_Sight() != -1) {
            Grenade_For_An_Officer();
            Arm_For_Fight();
            if (const int e = Enemy_In_Sight(); mouse_only_ && e != -1 && Weapon_Rounds() > 0 &&
                                                Distance_To(e) > 0.45f && Distance_To(e) < 1.3f &&
                                                Line_Of_Fire(Box_X(e), Box_Y(e))) {
                if (Shoot_From_Afar(e, stop)) continue;
            }
            Eat_When_Low();
            Fight_In_Sight([&] { return stop() || Fallen() || Gun_Dry(); }, std::min(20000, until - Now()));
            if (Gun_Dry() && Out_Of_Rounds()) break;
        }
        return !Fallen();
    }
    // Waits where he stands until ready() holds, fighting whoever comes into sight.
    bool Wait_Fighting(const std::function<bool()>& ready, int ms) {
        const int until = Now() + ms;
        while (Now() < until && !ready() && !Fallen()) {
            if (Walking() && Enemy_In_Sight() != -1)
                Fight_Through(ready, until - Now());
            else
                Run_Until(ready, 200);
        }
        return ready();
    }
    // A figure of the shooting gallery standing up (or a prize or the boss's shot that can be
    // hit), drawn on the page.
    static bool Gallery_Figure(int i) {
        const object& o = sprite[i];
        if (i >= 10 && i <= 11) return o.alpha == 1.0f && o.grab_switch && Drawn(i);
        if (i >= 33 && i <= 35)
            return gallery_scene == 7 && o.alpha == 1.0f && o.grab_switch && o.width > 0.6f &&
                   o.y + o.height / 2 < 0.6f && Drawn(i);
        if (i == 32) return gallery_scene == 11 && o.grab_switch && Drawn(i);
        return o.type == MNE && o.sector_action != 23 && o.alpha == 1.0f && o.grab_switch && o.score > 0 &&
               o.status != 30 && Drawn(i);
    }
    // A round of the shooting gallery as a person shoots it, until it asks for another page:
    // a cannon's ball on its way down at him, else the figure that stood up first (the one
    // about to fire) clicked, the eye on it from when it showed; the right button when the
    // clip shows empty, or half spent while none stands.
    void Shoot_Gallery_Round(int ms = 300000) {
        const int e = episode, s = scene;
        const auto left = [e, s] { return Scene_Requested() || episode != e || scene != s || ::done; };
        const Sight here = [](int& px, int& py) { return px = hand_.x, py = hand_.y, true; };
        std::map<int, int> up_since; // figure -> when it was first seen standing
        const auto look = [&] {
            for (int i = 0; i < no_sprites && i < 40; ++i) {
                if (!Gallery_Figure(i))
                    up_since.erase(i);
                else if (!up_since.count(i))
                    up_since[i] = Now();
            }
        };
        for (const int until = Now() + ms; Now() < until && !left();) {
            look();
            if (!gallery_reloading && (gallery_clip <= 0 || (up_since.empty() && gallery_clip <= 3))) {
                Click_On(
                    here, [] { return true; }, left, 1000, platform::WM_RBUTTONDOWN);
                Run_Until([&] { return left() || !gallery_reloading; }, 2000);
                continue;
            }
            // A cannon's ball coming down at him first (it hits him whatever else stands),
            // then the figure that stood up first.
            const auto ball = [](int i) { return i >= 33 && i <= 35 && gallery_scene == 7; };
            int target = -1;
            for (const auto& [i, since] : up_since)
                if (target == -1 || (ball(i) && !ball(target)) || (ball(i) == ball(target) && since < up_since[target]))
                    target = i;
            if (target == -1) {
                Run_Until(left, 20);
                continue;
            }
            const int clip = gallery_clip;
            Click_On([target](int& px, int& py) { return Gallery_Figure(target) && Body_Sight(target, px, py); },
                     [] { return true; }, [&] { return left() || !Gallery_Figure(target); }, 1500,
                     platform::WM_LBUTTONDOWN, up_since[target]);
            Run_Until([&] { return left() || gallery_clip != clip; }, 60);
        }
    }
    // The best gun he has rounds for in hand (as the HUD's inventory shows them), by its key.
    void Arm_Best_Gun() {
        if (next_weapon != -1) Wait(2000, [] { return next_weapon == -1; });
        const int key = Best_Gun_Key();
        if (current_weapon >= 0 && current_weapon < 16 && Key_Of(player_inv[current_weapon]) == key) return;
        Take_Out(key);
    }
    // Whether what the fallen dropped is picked up after each fight on a walk (Fight_Around,
    // Travel_To; a part that counts on their rounds, gold and food sets it).
    static inline bool pick_up_after_fights_ = false;
    // The place (episode * 1000 + scene) of the last fight: the men left alone, seen, not
    // thrown at and shot in vain are those of that place.
    static inline int fought_in_ = -1;
    // Fights whoever shows in the view until stop() holds or nobody is in sight: the best gun
    // taken out, the fight itself Fight_In_Sight's, the gun topped up after.
    void Fight_Around(const std::function<bool()>& stop, int ms = 60000) {
        // Those he left alone were men of the place he left them in: another place, other men.
        if (fought_in_ != episode * 1000 + scene)
            left_alone_.clear(), seen_.clear(), no_throw_.clear(), unhurt_by_.clear(), fought_in_ = episode * 1000 + scene;
        const int until = Now() + ms;
        int aimed = -1, aimed_since = 0; // the man the eye follows, and since when
        // Once fallen (as the game has him), he fights no more, whatever his bar shows.
        while (Now() < until && !stop() && Walking() && !Fallen() && Foe_To_Fight()) {
            Arm_Best_Gun();
            Eat_When_Low();
            const int e = Enemy_In_Sight();
            if (e != aimed) aimed = e, aimed_since = Now();
            if (mouse_only_ && Distance_To(e) > 0.45f && Line_Of_Fire(Box_X(e), Box_Y(e))) {
                // Mouse Only, a man beyond the gun's reach with nothing between: shots from
                // where the soldier stands, on the gun's beat.
                if (Weapon_Rounds() <= 0) Reload();
                const bool fired = Shoot_From_Afar(e, stop, aimed_since, true);
                if (!Drawn(e)) aimed = -1;
                if (fired) continue;
            }
            // All his guns dry (Mouse and Keyboard fights on while any man is in sight): no
            // fight left in him, the way on instead.
            if (Fight_In_Sight(stop, std::min(1500, until - Now())) == Fought::hurt) break;
            aimed = -1;
        }
        if (Walking() && !stop()) Top_Up();
        // What the fallen left (rounds for the guns he is short of, gold) picked up before
        // walking on, where a part asks for it: once nobody is in sight or, in Mouse Only,
        // when his guns are dry (the men still about are walked past).
        if (pick_up_after_fights_ && Walking() && !stop() && (Enemy_In_Sight() == -1 || (mouse_only_ && Out_Of_Rounds())))
            Pick_Up_In_Sight(stop);
    }

    // A man in sight he can fight: one of his guns must have a round left (loaded or
    // carried); with none, he walks on past them.
    bool Foe_To_Fight() const { return Enemy_In_Sight() != -1 && !Out_Of_Rounds(); }
    // Whether a walk to a way out stops when he is hit by a man out of sight, to look for him
    // (a part that counts on it sets the flag).
    static inline bool look_when_hit_ = false;
    // Out by exit t (a road's end, a door) over the ground he knows, fighting whoever comes
    // into sight on the way (see Foe_To_Fight); true once the scene asks for the next.
    bool Fight_To_The_Exit(int t) {
        const int e = episode, s = scene;
        const auto left = [e, s] { return Scene_Requested() || episode != e || scene != s; };
        int looked_at = -100000; // when he last looked for a man out of sight who hit him
        for (int round = 0; round < 60 && !left(); ++round) {
            if (!Walking()) {
                if (Fallen()) return false;
                Run_Until(left, 300);
                continue;
            }
            Eat_When_Low();
            if (Foe_To_Fight()) {
                Fight_Around(left);
                continue;
            }
            // Mouse and Keyboard: hit on the way by a man he cannot see (beyond the view's
            // edge), he stops and leans the view toward the radar's nearest red mark.
            int last = sprite[p1_id].score;
            bool hit = false;
            const auto stop = [&] {
                if (left() || Foe_To_Fight()) return true;
                if (look_when_hit_ && !mouse_only_ && p1_id != -1 && sprite[p1_id].score < last &&
                    Now() - looked_at > 4000)
                    hit = true;
                if (p1_id != -1) last = sprite[p1_id].score;
                return hit;
            };
            float x = 0, y = 0;
            Exit_Spot(t, x, y);
            Walk_Toward(x, y, 0.02f, stop, t);
            if (!hit && !left() && !Foe_To_Fight()) Walk_Toward(o_x(t), o_y(t), 0.02f, stop, t);
            if (hit && !left() && !Foe_To_Fight() && Walking() && Radar_Enemy(x, y)) {
                Note("hit by a man out of sight: a look toward the radar's mark at " + std::to_string(x) + "," +
                     std::to_string(y));
                looked_at = Now();
                Look_Toward(x, y, [&] { return left() || Fallen() || Foe_To_Fight(); });
                continue;
            }
            if (left() || Foe_To_Fight()) continue;
            Run_Until(left, 500);
        }
        return left();
    }
    // Brings down a standing thing i (a mast): up to within a shot's reach of it where it shows,
    // the gun at it; whoever comes into sight is fought first. True once it is down.
    bool Bring_Down_Thing(int i, const std::function<bool()>& stop) {
        for (int round = 0; round < 40 && sprite[i].score > 0 && !stop(); ++round) {
            if (!Walking()) return false;
            Eat_When_Low();
            if (Enemy_In_Sight() != -1) {
                Fight_Around([&] { return stop() || sprite[i].score <= 0; });
                continue;
            }
            if (Distance_To(i) > 0.42f || !Drawn(i) || !Line_Of_Fire(Box_X(i), Box_Y(i))) {
                const float x = Box_X(i), y = Box_Y(i);
                const std::vector<int> way = Way_To_Cell([&](int c) {
                    const float d = std::hypot(Cell_X(c) - x, Cell_Y(c) - y);
                    return d > 0.2f && d < 0.38f && Walkable(c);
                });
                if (way.size() < 2) return false;
                Walk_Toward(Cell_X(way.back()), Cell_Y(way.back()), 0.06f, [&] {
                    return stop() || Enemy_In_Sight() != -1 ||
                           (Distance_To(i) < 0.4f && Drawn(i) && Line_Of_Fire(x, y));
                });
                continue;
            }
            Arm_Best_Gun();
            if (mouse_only_)
                Shoot_Target(i, 6000);
            else
                Hold_On(
                    i, [&] { return stop() || sprite[i].score <= 0 || Weapon_Rounds() <= 0 || Enemy_In_Sight() != -1; },
                    4000);
            if (Weapon_Rounds() <= 0) Reload();
        }
        return sprite[i].score <= 0;
    }

    // Out of the camp by the arrow, the travel page skipped, onto the beach; the way in kept.
    void Camp_To_Beach() {
        ASSERT_TRUE(Go_By_Arrow([] { return Scene_Requested() || !In(2, 0); })) << "the camp not left: " << Where();
        for (int k = 0; k < 3 && !Settled_In(3, 3); ++k) {
            Run_Until([] { return Settled_In(3, 3) || Settled_In(1, 59) || Fallen(); }, 20000);
            if (Settled_In(1, 59)) Press_Button(2); // Skip
        }
        ASSERT_TRUE(Run_Until([] { return Settled_In(3, 3); }, 20000)) << "the beach not reached: " << Where();
        Remember_Way_In();
    }

    // ---- Act one's missions ----
    // Mission 2: down the coast road (the arrow shows it) to the beach, the two radio masts
    // found by the arrow and shot down, whoever comes into sight fought; then back to the
    // camp by the arrow. A fall sends him from the tent to try again.
    void Radio_Masts() {
        left_alone_.clear();
        seen_.clear();
        no_throw_.clear();
        int topped_up = -100000;
        for (int attempt = 0; main_mission[2] == 2; ++attempt) {
            ASSERT_LT(attempt, 6) << "the masts still stand; " << Where();
            if (Fallen()) Up_Again();
            if (HasFatalFailure()) return;
            if (!In(3, 3)) {
                // Rested first when the last try left its marks.
                if (sprite[p1_id].score < PLY_VITALITY) Night_Before_Beach();
                if (HasFatalFailure()) return;
                // The gun reloaded before setting off when the HUD shows it half spent.
                if (Weapon_Rounds() < 5) Reload();
                Camp_To_Beach();
                if (HasFatalFailure()) return;
                Note("on the beach");
            }
            const auto done = [] { return Fallen() || Requested(1, 126) || In(1, 126) || main_mission[2] != 2; };
            bool hurt = false;
            for (int round = 0; round < 200 && !done() && !hurt; ++round) {
                if (!Walking() || lock_player) {
                    Run(200);
                    continue;
                }
                Note("on the beach: enemy in sight " + std::to_string(Enemy_In_Sight()) + ", masts " + std::to_string(sprite[kMastWest].score) + "/" +
                     std::to_string(sprite[kMastEast].score) + " drawn " + std::to_string(Drawn(kMastWest)) + std::to_string(Drawn(kMastEast)));
                if (Enemy_In_Sight() != -1 || Remembered_Close() != -1) {
                    hurt = Fight_In_Sight(done) == Fought::hurt;
                    continue;
                }
                // Nobody in sight: the gun reloaded when the HUD shows it half spent, before the
                // next fight rather than in it.
                if (Weapon_Rounds() < 5 && !reloading && Now() > topped_up + 10000) {
                    topped_up = Now();
                    Reload();
                    continue;
                }
                int mast = -1;
                for (int m : {kMastWest, kMastEast})
                    if (sprite[m].score > 0 && Drawn(m) && (mast == -1 || Distance_To(m) < Distance_To(mast))) mast = m;
                float mx = 0, my = 0;
                if (mast == -1 && hud[HUD_TARGET_ARROW].alpha <= 0.0f && Radar_Mark(mx, my)) {
                    // No arrow here: the radar's blinking mark shows where the mission's
                    // target lies.
                    Note("to the radar's mark at " + std::to_string(mx) + "," + std::to_string(my));
                    const std::vector<int> way = Way_To_Cell([&](int c) { return std::hypot(Cell_X(c) - mx, Cell_Y(c) - my) < 0.35f && Walkable(c); });
                    if (way.size() < 2) {
                        Look_Round();
                        continue;
                    }
                    Walk_Toward(Cell_X(way.back()), Cell_Y(way.back()), 0.1f, [&] { return done() || Enemy_In_Sight() != -1 || (sprite[kMastWest].score > 0 && Drawn(kMastWest)) ||
                                                        (sprite[kMastEast].score > 0 && Drawn(kMastEast)); });
                    continue;
                }
                if (mast == -1) {
                    Go_By_Arrow([&] { return done() || Enemy_In_Sight() != -1 || (sprite[kMastWest].score > 0 && Drawn(kMastWest)) ||
                                             (sprite[kMastEast].score > 0 && Drawn(kMastEast)); }, 20000);
                    continue;
                }
                if (Distance_To(mast) > 0.45f) {
                    const float x = Box_X(mast), y = Box_Y(mast);
                    const std::vector<int> way = Way_To_Cell([&](int c) { return std::hypot(Cell_X(c) - x, Cell_Y(c) - y) < 0.4f && Walkable(c); });
                    if (way.size() >= 2) Walk_Toward(Cell_X(way.back()), Cell_Y(way.back()), 0.06f, [&] { return done() || Enemy_In_Sight() != -1 || Distance_To(mast) < 0.42f; });
                    continue;
                }
                Shot("pace_mast");
                // Mouse and Keyboard: the button held on it, as on a man.
                const auto down_or_busy = [&] {
                    return done() || sprite[mast].score <= 0 || Weapon_Rounds() <= 0 || Enemy_In_Sight() != -1;
                };
                if (mouse_only_)
                    Shoot_Target(mast, 8000);
                else
                    Hold_On(mast, down_or_busy, 4000);
            }
            if (hurt) {
                // Too hurt to go on, nothing left to eat: back to the camp to rest.
                Note("hurt: back to the camp");
                Beach_To_Camp(true);
                if (HasFatalFailure()) return;
                continue;
            }
            Run_Until([] { return Requested(1, 126) || In(1, 126) || Fallen(); }, 6000);
            if (Fallen()) continue;
            if (Requested(1, 126) || In(1, 126)) {
                ASSERT_TRUE(Back_In(3, 3)) << Where();
                Note("the masts are down");
            }
        }
        Beach_To_Camp();
    }
    // From the beach back to the camp where the arrow leads (or the way he came), fighting
    // whoever comes into sight on the way; a fall ends in the camp too.
    // `way_in`: the way he came onto the beach, whatever the arrow shows (it points on at the
    // mission's goal until the mission is done). Too hurt to fight, he walks on past them.
    void Beach_To_Camp(bool way_in = false) {
        for (int k = 0; k < 4 && !Settled_In(2, 0); ++k) {
            if (Fallen()) {
                Up_Again();
                if (HasFatalFailure()) return;
                break;
            }
            const auto away = [] { return Scene_Requested() || !In(3, 3) || Fallen(); };
            bool fleeing = false;
            const auto on = [&] { return away() || (!fleeing && Enemy_In_Sight() != -1); };
            for (const int until = Now() + 300000; In(3, 3) && !away();) {
                fleeing = Too_Hurt() && Enemy_In_Sight() == -1 && Remembered_Close() == -1;
                ASSERT_LT(Now(), until) << "no way back to the camp found from the beach: " << Where();
                Note("on the way back: arrow to " + std::to_string(arrow_point) + (hud[HUD_TARGET_ARROW].alpha > 0.0f ? " (shown)" : "") + ", enemy in sight " +
                     std::to_string(Enemy_In_Sight()) + ", walking " + std::to_string(Walking()));
                if (!fleeing && (Enemy_In_Sight() != -1 || Remembered_Close() != -1))
                    Fight_In_Sight(away);
                else if (!(way_in && came_in_) && (arrow_point >= 0 || !came_in_))
                    Go_By_Arrow(on, 60000);
                else Go_Back_The_Way_In(on, 60000);
            }
            Run_Until([] { return Settled_In(2, 0) || Settled_In(1, 59) || Fallen(); }, 20000);
            if (Settled_In(1, 59)) Press_Button(2);
        }
        ASSERT_TRUE(Back_In(2, 0)) << "the camp not reached: " << Where();
    }
    // A night in the tent to heal before the beach.
    void Night_Before_Beach() {
        Night_In_Tent();
    }

    // From the menu's Start to the training reported: the welcome, the night in the tent, the
    // orders, the training, the report and the next orders' page.
    void To_Mission_One_Reported() {
        New_Game_Into_Camp("sam");
        if (HasFatalFailure()) return;
        std::vector<std::string> lines = Talk(kCommander, 1, 0);
        ASSERT_FALSE(lines.empty()) << Where();
        EXPECT_EQ(lines.front(), "So_ye&re^sam_then?");
        ASSERT_TRUE(Back_In(2, 0)) << Where();
        ASSERT_EQ(global_objects[60], 2) << "the welcome sends him to his tent";
        Night_In_Tent();
        if (HasFatalFailure()) return;
        ASSERT_EQ(global_objects[60], 1);
        Note("slept");
        Shot("pace_slept");
        Talk(kCommander, 1, 0);
        ASSERT_TRUE(Back_In(2, 0)) << Where();
        ASSERT_EQ(main_mission[1], 2) << "the training not given";
        Training();
        if (HasFatalFailure() || IsSkipped()) return;
        Note("back in the camp");
        Talk(kCommander, 1, 0);
        ASSERT_TRUE(Run_Until([] { return Requested(1, 121) || In(1, 121); }, 8000)) << Where();
        EXPECT_EQ(main_mission[1], 3);
        EXPECT_EQ(main_mission[2], 2);
        ASSERT_TRUE(Settle_On(1, 121, 6000)) << Where();
        ASSERT_TRUE(Press_Button(1)) << Where(); // Start the fight!
        ASSERT_TRUE(Back_In(2, 0)) << Where();
        Note("mission 1 reported");
    }
    // On from there to the radio masts reported: the beach, the report and the next page.
    void To_Mission_Two_Reported() {
        To_Mission_One_Reported();
        if (HasFatalFailure()) return;
        Radio_Masts();
        if (HasFatalFailure()) return;
        const std::vector<std::string> lines = Talk(kCommander, 1, 0);
        EXPECT_TRUE(Said(lines, "Great_job_ye&ve^done_sam!^Without_radio^They&re_totally^exposed!")) << lines.size();
        ASSERT_TRUE(Run_Until([] { return Requested(1, 124) || In(1, 124); }, 8000)) << Where();
        EXPECT_EQ(main_mission[2], 3);
        ASSERT_TRUE(Settle_On(1, 124, 6000)) << Where();
        ASSERT_TRUE(Press_Button(1)) << Where(); // Start the fight!
        ASSERT_TRUE(Back_In(2, 0)) << Where();
        Note("mission 2 reported");
    }

    // ---- Taking up a saved game, going places (act1b) ----
    // From the title: Start, the record of save slot `slot` (it bears the player's name)
    // clicked twice; the saved game comes back through its pages (a briefing's button
    // clicked once shown) into its walk scene.
    void Take_Up_Record(int slot) {
        Boot_To_Menu();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(Press_Button(22)) << Where(); // Start
        ASSERT_TRUE(Settle_On(0, 2, 5000)) << "the service records not reached: " << Where();
        int entry = -1;
        for (int i = 0; i < no_sprites; ++i)
            if (sprite[i].type == fe_type::FILE && sprite[i].sector_action == slot) entry = i;
        ASSERT_NE(entry, -1) << "no record of slot " << slot << " on the page";
        ASSERT_TRUE(Click_Page(entry)); // chosen
        ASSERT_EQ(file_selected, entry);
        ASSERT_TRUE(Press_Button(entry)) << "the record did not open: " << Where(); // and opened
        ASSERT_EQ(current_file, slot);
        for (int guard = 0; guard < 8; ++guard) {
            if (Run_Until([] { return Walking(); }, 15000)) return;
            if (game_mode != MODE_WALK && Drawn(1)) Press_Button(1); // Start the fight!, Skip Page
        }
        FAIL() << "the saved game did not come back: " << Where();
    }
    // Waits until scene e/s is on and faded in; a perk page opened on the way (the rank
    // button clicked in a fight) has its points spent and is left.
    bool Arrive(int e, int s, int ms = 20000) {
        const int until = Now() + ms;
        while (Now() < until) {
            if (Run_Until([=] { return Settled_In(e, s) || (Settled_In(1, 141) && !(e == 1 && s == 141)); },
                          until - Now()) &&
                Settled_In(1, 141) && !(e == 1 && s == 141)) {
                Points_On_Perk_Page();
                continue;
            }
            break;
        }
        return Settled_In(e, s);
    }
    // On the perk page: the points go to the heart (more life, then regeneration), then back
    // to the game.
    void Points_On_Perk_Page() {
        Settle_On(1, 141, 5000);
        Wait(kReactMs + 150);
        for (int k = 0; k < 6 && level_up_points > 0; ++k) Click_Page(st_heart < 3 ? 6 : 9, 3000);
        Press_Button(1); // Return to game
        Run_Until([] { return Walking(); }, 10000);
        Note("points spent: heart " + std::to_string(st_heart));
    }
    // Points won with a rank: the perk page opened by Tab, spent, and back. False when the
    // page did not open or the game did not come back.
    bool Spend_Points() {
        if (level_up_points <= 0 || !Walking()) return true;
        Tap_Key(platform::VK_TAB, 300);
        if (!Run_Until([] { return Settled_In(1, 141); }, 5000)) return false;
        Points_On_Perk_Page();
        return Walking();
    }
    // Walks toward (x, y) as Walk_Toward does, fighting whoever comes into sight on the way.
    // True once within `near` or stop() holds; false on a fall or when no step leads on.
    bool Travel_To(float x, float y, float near, const std::function<bool()>& stop, int exit = -1, int ms = 400000) {
        const int until = Now() + ms;
        for (int stuck = 0; Now() < until;) {
            if (stop()) return true;
            if (Fallen()) return false;
            if (!Walking()) {
                if (Settled_In(1, 141))
                    Points_On_Perk_Page();
                else
                    Run_Until(stop, 200);
                continue;
            }
            if (Distance_To(x, y) < near) return true;
            Eat_When_Low();
            // With every gun dry there is nothing to fight with: he walks on past them.
            const auto foe = [] { return Enemy_In_Sight() != -1 && !Out_Of_Rounds(); };
            if (foe()) {
                Fight_Through(stop);
                if (pick_up_after_fights_ && !Fallen() && !stop()) Pick_Up_In_Sight(stop);
                continue;
            }
            Arm_For_Fight();
            Top_Up();
            // Standing by a way out he does not mean to take (come up from a tunnel, say), no
            // way leads on from here: first a step clear of it, onto ground in sight.
            const int to = Cell_Of(x, y);
            if (Way_To_Cell([to](int c) { return c == to; }, exit).size() < 2) Step_Clear(exit);
            const float before = Distance_To(x, y);
            Walk_Toward(
                x, y, near, [&] { return stop() || Fallen() || foe(); }, exit);
            if (Distance_To(x, y) > before - 0.02f && !foe() && !stop()) {
                if (++stuck > 6) return false;
                Look_Round();
            } else {
                stuck = 0;
            }
        }
        return stop();
    }
    // A step to the nearest open ground in sight from which ways lead on (clear of every way
    // out but `exit`).
    bool Step_Clear(int exit) {
        const int from = Cell_Of(PX(), PY());
        int best = -1;
        float best_d = 1e9f;
        for (int dc = -6; dc <= 6; ++dc)
            for (int dr = -6; dr <= 6; ++dr) {
                const int c = Cell_Index(Cell_Column_Of(from) + dc, Cell_Row_Of(from) + dr);
                int px = 0, py = 0;
                if (c < 0 || !Walkable(c, exit) || Offers_Something(c) || !Ground_Sight(Cell_X(c), Cell_Y(c), px, py)) continue;
                const float d = Distance_To(Cell_X(c), Cell_Y(c));
                if (d > 0.12f && d < best_d) best_d = d, best = c;
            }
        if (best == -1) return false;
        Note("a step clear of the ways out");
        return Leg_To(Cell_X(best), Cell_Y(best), [] { return Scene_Requested(); });
    }
    // Out by exit or ladder t, a way out he knows (a road's end, a door, a hatch): over the
    // ground toward it, fighting on the way, and into its box. True once the scene asks for
    // another (or the ladder takes him down).
    bool Out_By(int t) {
        const int e = episode, s = scene;
        const bool ladder = sprite[t].type == LAD;
        const auto left = [e, s, ladder] {
            return Scene_Requested() || episode != e || scene != s || (ladder && lock_player && tunnel_timer > 0);
        };
        for (int k = 0; k < 5 && !left() && !Fallen(); ++k) {
            float x = 0, y = 0;
            Exit_Spot(t, x, y);
            Note("out by " + std::to_string(t) + " at " + std::to_string(x) + "," + std::to_string(y));
            Travel_To(x, y, 0.03f, left, t);
            if (Run_Until(left, 400)) break;
            Travel_To(o_x(t), o_y(t), 0.03f, left, t);
            Run_Until(left, 500);
        }
        return left();
    }
    // A night in the tent from anywhere in the act-one camp: over the camp's streets until
    // the tent shows, then in by its door, to sleep and out again.
    void Rest_In_Tent() {
        Spend_Points();
        float x = 0, y = 0;
        Exit_Spot(kTentDoor, x, y);
        if (!Drawn(kMyTent)) Travel_To(x, y, 0.3f, [] { return Drawn(kMyTent); }, kTentDoor);
        Night_In_Tent();
    }

    // A place a page's picture shows that has no picture of its own over it (the camp drawn on
    // the tunnels' map): the middle of the box that answers a click there.
    static Sight Page_Spot(int i) {
        return [i](int& px, int& py) {
            const int64_t at = Pixels(Box_X(i), Box_Y(i));
            px = (int16_t)platform::LoWord((uint64_t)at), py = (int16_t)platform::HiWord((uint64_t)at);
            return fade >= 1.0f;
        };
    }
    // Clicks such a place of a page (again while the page stays); true once the page asks for
    // another.
    static bool Press_Spot(int i, int ms = 6000) {
        const int e = episode, s = scene;
        const auto left = [e, s] { return Scene_Requested() || episode != e || scene != s; };
        const int until = Now() + ms;
        while (Now() < until && !left()) Click_On(Page_Spot(i), [] { return true; }, left, until - Now());
        return left();
    }

    // ---- Saved games, the perk page, the shop, the tent after a fall (act3) ----
    // Escape in a walk scene: the game saves itself into his record and the pause page opens.
    void Save_With_Escape() {
        ASSERT_EQ(game_mode, MODE_WALK) << Where();
        Tap_Key(platform::VK_ESCAPE);
        ASSERT_TRUE(Settle_On(1, 53, 5000)) << "the pause page did not open: " << Where();
    }
    // A panel of the HUD (item k) where it is drawn: the middle of its picture.
    static Sight Hud_Item(int k) {
        return [k](int& px, int& py) {
            const eyes::Drawn* d = eyes::Of(HUD_RECORD_BASE + k);
            if (!d) return false;
            const eyes::Rect b = eyes::Bounds(d->quad);
            px = (b.x0 + b.x1) / 2, py = (b.y0 + b.y1) / 2;
            return true;
        };
    }
    // In the shop (1/7): the shown row that offers good `code` clicked and the box that asks
    // answered OK. False when no row shows it.
    bool Shop_Row(int code) {
        if (!Settle_On(1, 7, 3000)) return false;
        int row = -1;
        for (int k = 0; k < 8; ++k)
            if (shop[shop_row + k] == code) row = k;
        if (row == -1) return false;
        Click_Page(7 + row);
        Click_On(
            Hud_Item(40), [] { return true; }, [] { return false; }, 3000); // OK
        Wait(300);
        return true;
    }
    // Good `code` box after box while more(box) holds (box: how many were bought so far). A
    // row bought from shows sold until "Buy Item" is clicked again: so before each box after
    // the first. Stops when no row offers it.
    void Shop_Boxes(int code, const std::function<bool(int)>& more) {
        for (int box = 0; more(box); ++box) {
            if (box > 0) Click_Page(0), Wait(300); // Buy Item
            if (!Shop_Row(code)) break;
        }
    }
    // Someone met where he stood when last seen: over the ground there until he shows, then
    // met (Meet) and his page followed.
    std::vector<std::string> Talk_There(int i, int e, int s, std::vector<bool> answers = {}) {
        const auto opened = [=] { return Requested(e, s) || In(e, s); };
        if (!Drawn(i)) Travel_To(Box_X(i), Box_Y(i), 0.4f, [&] { return opened() || Drawn(i) || Fallen(); });
        if (Fallen()) return {};
        return Talk(i, e, s, std::move(answers));
    }
    // Handgun rounds from the act-one camp's trader: in the camp with fewer than `want` he
    // goes to the trader by his tent and buys boxes of them (row 9, up to three at a visit)
    // while his gold lasts; back in the camp.
    void Rounds_From_Trader(int want) {
        const int gold = current_gold != -1 ? player_inv_value[current_gold] : 0;
        if (!In(2, 0) || Rounds_For({10}, 13) >= want || gold < 50) return;
        const int trader = Object_Of_Kind(OBJ_DODGYDAN);
        if (trader == -1) return;
        Talk_There(trader, 1, 27);
        if (Fallen() || !Settle_On(1, 7, 8000)) return;
        Shop_Boxes(9, [&](int box) {
            return box < 3 && Rounds_For({10}, 13) < want && player_inv_value[current_gold] >= 50;
        });
        Note("rounds bought: " + std::to_string(Rounds_For({10}, 13)));
        Press_Button(2); // Return to camp
        Back_In(2, 0);
    }
    // Selling: "Sell Item", the row, back to "Buy Item".
    bool Shop_Sell(int code) {
        Click_Page(3);
        Wait(300);
        const bool sold = Shop_Row(code);
        Click_Page(0);
        Wait(300);
        return sold;
    }
    // After a fall: the death page skipped, the revival in the tent and a night on its cot;
    // then the red button back to the mission (when the tent shows it and `to_camp` is not
    // asked), else out into the camp. True once walking again.
    bool Back_From_Tent(bool to_camp = false) {
        Note("fallen");
        if (Run_Until([] { return episode == 0 && (scene == 8 || (scene >= 14 && scene <= 17)) && !next_scene; },
                      20000))
            Press_Button(4); // Skip scene
        if (!Settle_On(1, 25, 60000)) {
            ADD_FAILURE() << "no revival in the tent; " << Where();
            return false;
        }
        Click_Page(6); // Go to sleep
        if (!Run_Until([] { return Scene_Requested(); }, 3000) || !Settle_On(1, 25, 10000)) {
            ADD_FAILURE() << "no sleep after the revival; " << Where();
            return false;
        }
        constexpr int kCycle = 35, kLeave = 13;
        Wait(kReactMs);
        Press_Button(!to_camp && Drawn(kCycle) ? kCycle : kLeave);
        return Run_Until([] { return Walking(); }, 30000);
    }

    // ---- Searching a place the counter says is still held (act1a) ----
    // The men of a garrison show only once the view comes near them, and the radar marks
    // none it has not shown: with men left on the counter and nobody in sight or on the
    // radar, a person walks on to the ground he has not yet had in view.
    // The cells of this scene the view has shown since Forget_Looked().
    static inline std::vector<char> looked_;
    static void Forget_Looked() { looked_.assign(GRID_CELLS, 0); }
    static void Note_Looked() {
        if ((int)looked_.size() != GRID_CELLS) Forget_Looked();
        float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        Ground_At(0, 0, x0, y0);
        Ground_At(kW - 1, kH - 1, x1, y1);
        for (int col = Cell_Column(std::min(x0, x1)); col <= Cell_Column(std::max(x0, x1)); ++col)
            for (int row = Cell_Row(std::min(y0, y1)); row <= Cell_Row(std::max(y0, y1)); ++row) {
                const int c = Cell_Index(col, row);
                int px = 0, py = 0;
                if (c >= 0 && !looked_[c] && Ground_Sight(Cell_X(c), Cell_Y(c), px, py)) looked_[c] = 1;
            }
    }
    // On toward the nearest ground he can walk to that the view has not yet shown, until a
    // man is drawn or stop() holds. False once the view has shown all of it (he looks it all
    // over again the next time). A spot he gets no nearer to (the pointer offers no walk
    // there) counts as seen.
    bool Search_Unseen(const std::function<bool()>& stop) {
        Note_Looked();
        const std::vector<int> way =
            Way_To_Cell([](int c) { return !looked_[c] && Walkable(c) && !Offers_Something(c); });
        if (way.size() < 2) {
            Forget_Looked();
            return false;
        }
        const float x = Cell_X(way.back()), y = Cell_Y(way.back()), before = Distance_To(x, y);
        Note("on to ground not yet seen at " + std::to_string(x) + "," + std::to_string(y));
        const int set_off = Now();
        Walk_Toward(x, y, 0.1f, [&] {
            Note_Looked();
            return stop() || Fallen() || Enemy_In_Sight() != -1 || Now() - set_off > 8000;
        });
        if (Distance_To(x, y) > before - 0.05f) looked_[way.back()] = 1;
        return true;
    }
};
