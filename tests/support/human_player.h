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
#include <string>
#include <vector>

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
        int refused = -1; // a spot the pointer would not take for the ground (it offered something)
        for (int leg = 0; leg < 80; ++leg) {
            if (stop()) return true;
            if (!Walking()) return stop();
            if (Distance_To(x, y) < near) return true;
            const std::vector<int> way = Way_To_Cell([to](int c) { return c == to; }, exit);
            if (way.size() < 2) break;
            size_t pick = 0;
            for (size_t j = 1; j < way.size() && j <= 6; ++j) {
                int px = 0, py = 0;
                if (Ground_Sight(Cell_X(way[j]), Cell_Y(way[j]), px, py) && !Offers_Something(way[j]) &&
                    way[j] != refused)
                    pick = j;
            }
            if (pick == 0) pick = std::min<size_t>(1, way.size() - 1);
            if (std::getenv("STORY_TRACE")) {
                int px = 0, py = 0;
                const bool seen = Ground_Sight(Cell_X(way[pick]), Cell_Y(way[pick]), px, py);
                std::fprintf(stderr, "    way %zu pick %zu at %.2f,%.2f px %d,%d seen %d hand %d,%d\n", way.size(), pick, Cell_X(way[pick]), Cell_Y(way[pick]), px, py, (int)seen, hand_.x, hand_.y);
            }
            const float bx = PX(), by = PY();
            if (Leg_To(Cell_X(way[pick]), Cell_Y(way[pick]), stop, exit != -1)) return true;
            if (Walking() && std::hypot(PX() - bx, PY() - by) < 0.02f) refused = way[pick];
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
                const std::vector<int> way =
                    Way_To_Cell([&](int c) { return std::hypot(Cell_X(c) - x, Cell_Y(c) - y) < 0.1f && Walkable(c); });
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
            if (!Drawn(kMyTent)) Follow_Arrow([&] { return inside() || Drawn(kMyTent); }, 8);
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
    // the HUD are out.
    void Reload() {
        if (reloading || p1_id == -1) return;
        const Sight beside = [](int& px, int& py) { return Ground_Sight(PX() + 0.2f, PY(), px, py); };
        Click_On(beside, [] { return true; }, [] { return false; }, 2000, platform::WM_RBUTTONDOWN);
        Run_Until([] { return !reloading; }, 4000);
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
        if (In(3, 1))
            for (int t : kTargets) EXPECT_LE(sprite[t].score, 0) << "target " << t;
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
    // The nearest enemy drawn in the view.
    static int Enemy_In_Sight() {
        int best = -1;
        for (int i = 0; i < no_sprites; ++i)
            if (Enemy(i) && Drawn(i) && Now() >= Left_Until(i) && (best == -1 || Distance_To(i) < Distance_To(best))) best = i;
        return best;
    }
    // An enemy he cannot get at from here (across water, behind a wall) is left alone a while.
    static inline std::map<int, int> left_alone_;
    static int Left_Until(int i) {
        const auto k = left_alone_.find(i);
        return k == left_alone_.end() ? 0 : k->second;
    }
    // Something to eat from the inventory when the life bar (read off the HUD) runs low: a
    // click on its slot.
    void Eat_When_Low() {
        if (p1_id == -1 || sprite[p1_id].score > PLY_VITALITY / 2) return;
        for (int n = 0; n < 16; ++n) {
            const int code = player_inv[n];
            if (code != 3 && code != 4 && code != 23 && code != 26 && code != 45) continue;
            const Sight slot = [n](int& px, int& py) {
                const object& h = hud[11 + n];
                const int64_t at = Pixels(h.x + h.width / 2, h.y + h.height / 2);
                px = (int16_t)platform::LoWord((uint64_t)at), py = (int16_t)platform::HiWord((uint64_t)at);
                return h.alpha > 0.0f;
            };
            Click_On(slot, [] { return true; }, [] { return false; }, 2000);
            Note("ate from slot " + std::to_string(n));
            return;
        }
    }
    // Fights what comes into sight until stop() holds or none is drawn in the view: the
    // nearest one clicked (Mouse Only: the soldier shoots what is clicked; Mouse and
    // Keyboard: the round flies where the pointer is, on him), walked toward when he stands
    // beyond a shot's reach, the gun reloaded when the HUD shows it empty.
    void Fight_In_Sight(const std::function<bool()>& stop, int ms = 60000) {
        const int until = Now() + ms;
        int misses = 0, aimed = -1, aimed_since = 0;
        while (Now() < until && !stop() && Walking() && sprite[p1_id].score > 0) {
            Eat_When_Low();
            const int e = Enemy_In_Sight();
            if (e == -1) return;
            if (Weapon_Rounds() <= 0) Reload();
            // Mouse Only: a click on a man beyond a shot's reach walks the soldier up to him; with
            // Mouse and Keyboard the round goes where the pointer is, however far.
            if (mouse_only_ && (Distance_To(e) > 0.45f || !Line_Of_Fire(Box_X(e), Box_Y(e)))) {
                // Beyond a shot's reach: up to him, the way round what stands between.
                const float ex = Box_X(e), ey = Box_Y(e);
                const std::vector<int> way = Way_To_Cell([&](int c) { return std::hypot(Cell_X(c) - ex, Cell_Y(c) - ey) < 0.4f && Walkable(c); });
                if (way.size() < 2 || way.size() > 40) {
                    left_alone_[e] = Now() + 15000;
                    continue;
                }
                const float before = Distance_To(e);
                const int set_off = Now();
                Walk_Toward(Cell_X(way.back()), Cell_Y(way.back()), 0.08f,
                            [&] { return stop() || !Enemy(e) || (Distance_To(e) < 0.42f && Line_Of_Fire(Box_X(e), Box_Y(e))); });
                // No step taken toward him, or none that brought him closer: he is left alone a
                // while.
                if (Now() == set_off || (Distance_To(e) > before - 0.05f && Distance_To(e) > 0.45f)) left_alone_[e] = Now() + 15000;
                continue;
            }
            const int rounds = Weapon_Rounds(), health = sprite[e].score;
            // Mouse Only: a click, and the shot awaited (a click before it comes stops him
            // short). Mouse and Keyboard: the button held on him; a man who has been in sight
            // since the last hold needs no new look.
            const int since = aimed == e ? aimed_since : -1;
            if (aimed != e) aimed = e, aimed_since = Now();
            const auto gone = [e] { return !Enemy(e) || !Drawn(e); };
            const auto done_firing = [e] { return !Enemy(e) || Weapon_Rounds() <= 0; };
            if (mouse_only_)
                Click_Thing(e, gone, 1500);
            else
                Hold_On(e, done_firing, 4000, since);
            Run_Until([=] { return Weapon_Rounds() != rounds || sprite[e].score != health || !Enemy(e); }, 500);
            Note("fired at " + std::to_string(e) + ": its health " + std::to_string(sprite[e].score) + ", " + std::to_string(Distance_To(e)) + " away");
            if (Weapon_Rounds() == rounds && sprite[e].score == health && Enemy(e) && ++misses >= 4) {
                left_alone_[e] = Now() + 10000;
                misses = 0;
            }
        }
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
        ASSERT_TRUE(Run_Until([] { return episode == 0 && (scene == 8 || (scene >= 14 && scene <= 17)) && !next_scene; }, 20000)) << Where();
        Press_Button(4); // Skip scene
        ASSERT_TRUE(Settle_On(1, 25, 20000)) << "not revived in the tent: " << Where();
        ASSERT_TRUE(Press_Button(13)) << Where(); // Leave Tent
        ASSERT_TRUE(Back_In(2, 0)) << Where();
    }

    // Mission 2: down the coast road (the arrow shows it) to the beach, the two radio masts
    // found by the arrow and shot down, whoever comes into sight fought; then back to the
    // camp by the arrow. A fall sends him from the tent to try again.
    void Radio_Masts() {
        left_alone_.clear();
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
                ASSERT_TRUE(Go_By_Arrow([] { return Scene_Requested() || !In(2, 0); })) << "the camp not left: " << Where();
                for (int k = 0; k < 3 && !Settled_In(3, 3); ++k) {
                    Run_Until([] { return Settled_In(3, 3) || Settled_In(1, 59) || Fallen(); }, 20000);
                    if (Settled_In(1, 59)) Press_Button(2); // Skip
                }
                ASSERT_TRUE(Run_Until([] { return Settled_In(3, 3); }, 20000)) << "the beach not reached: " << Where();
                Remember_Way_In();
                Note("on the beach");
            }
            const auto done = [] { return Fallen() || Requested(1, 126) || In(1, 126) || main_mission[2] != 2; };
            for (int round = 0; round < 200 && !done(); ++round) {
                if (!Walking() || lock_player) {
                    Run(200);
                    continue;
                }
                Note("on the beach: enemy in sight " + std::to_string(Enemy_In_Sight()) + ", masts " + std::to_string(sprite[kMastWest].score) + "/" +
                     std::to_string(sprite[kMastEast].score) + " drawn " + std::to_string(Drawn(kMastWest)) + std::to_string(Drawn(kMastEast)));
                if (Enemy_In_Sight() != -1) {
                    Fight_In_Sight(done);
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
            Run_Until([] { return Requested(1, 126) || In(1, 126) || Fallen(); }, 6000);
            if (Fallen()) continue;
            if (Requested(1, 126) || In(1, 126)) {
                ASSERT_TRUE(Back_In(3, 3)) << Where();
                Note("the masts are down");
            }
        }
        // Back to the camp where the arrow leads.
        for (int k = 0; k < 4 && !Settled_In(2, 0); ++k) {
            if (Fallen()) {
                Up_Again();
                if (HasFatalFailure()) return;
                break;
            }
            const auto away = [] { return Scene_Requested() || !In(3, 3) || Fallen(); };
            const auto on = [&] { return away() || Enemy_In_Sight() != -1; };
            for (const int until = Now() + 300000; In(3, 3) && !away();) {
                ASSERT_LT(Now(), until) << "no way back to the camp found from the beach: " << Where();
                Note("on the way back: arrow to " + std::to_string(arrow_point) + (hud[HUD_TARGET_ARROW].alpha > 0.0f ? " (shown)" : "") + ", enemy in sight " +
                     std::to_string(Enemy_In_Sight()) + ", walking " + std::to_string(Walking()));
                if (Enemy_In_Sight() != -1) Fight_In_Sight(away);
                else if (arrow_point >= 0 || !came_in_) Go_By_Arrow(on, 60000);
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
    // ---- Saved games, the perk page, the shop, the tent after a fall (act3) ----
    // From the title: Start, the record of save slot `slot` (it bears his name) clicked to
    // choose it and again to open it; the game then starts where a loaded game starts.
    void Take_Up_Saved_Game(int slot) {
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
    }
    // Escape in a walk scene: the game saves itself into his record and the pause page opens.
    void Save_With_Escape() {
        ASSERT_EQ(game_mode, MODE_WALK) << Where();
        Tap_Key(platform::VK_ESCAPE);
        ASSERT_TRUE(Settle_On(1, 53, 5000)) << "the pause page did not open: " << Where();
    }
    // The level-up points spent on his health: Tab opens the perk page, the heart (more life)
    // clicked, then regeneration, and Return to game.
    bool Spend_Points_On_Health() {
        if (level_up_points <= 0) return true;
        const int e = episode, s = scene;
        Tap_Key(platform::VK_TAB);
        if (!Settle_On(1, 141, 8000)) {
            ADD_FAILURE() << "the perk page did not open; " << Where();
            return false;
        }
        constexpr int kHeart = 6, kRegen = 9, kBack = 1;
        for (int tries = 0; tries < 8 && level_up_points > 0; ++tries) {
            const int before = level_up_points;
            Click_Page(st_heart == 0 || st_regen >= 3 ? kHeart : kRegen);
            Wait(kReactMs, [=] { return level_up_points != before; });
        }
        Press_Button(kBack);
        if (!Back_In(e, s)) {
            ADD_FAILURE() << "not back from the perk page; " << Where();
            return false;
        }
        return true;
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

    // ---- Fighting (act3) ----
    // The best gun he has rounds for in hand (as the HUD's inventory shows them), by its key.
    void Arm_Best_Gun() {
        if (Grenade_In_Hand() || next_weapon != -1) {
            if (next_weapon != -1) Wait(2000, [] { return next_weapon == -1; });
        }
        const int key = Best_Gun_Key();
        if (current_weapon >= 0 && current_weapon < 16 && Key_Of(player_inv[current_weapon]) == key) return;
        Tap_Key('0' + key);
        Wait(2000, [] { return next_weapon == -1 && !reloading; });
    }
    // The gun reloaded in a quiet moment when the HUD shows it less than half full.
    void Top_Up_Gun() {
        if (current_weapon < 0 || current_weapon >= 16 || reloading || Enemy_In_Sight() != -1) return;
        const int code = player_inv[current_weapon];
        const int full = code == 10 ? 10 : code == 38 || code == 39 ? 30 : 6;
        if (Weapon_Rounds() * 2 < full) Reload();
    }
    // Fights whoever shows in the view until stop() holds or nobody is in sight: the best gun
    // taken out, the fight itself Fight_In_Sight's, the gun topped up after.
    void Fight_Around(const std::function<bool()>& stop, int ms = 60000) {
        // Those he left alone were men of the place he left them in: another place, other men.
        static int fought_in = -1;
        if (fought_in != episode * 1000 + scene) left_alone_.clear(), fought_in = episode * 1000 + scene;
        const int until = Now() + ms;
        while (Now() < until && !stop() && Walking() && sprite[p1_id].score > 0 && Enemy_In_Sight() != -1) {
            Arm_Best_Gun();
            Eat_When_Low();
            const int e = Enemy_In_Sight();
            if (mouse_only_ && Distance_To(e) > 0.45f && Line_Of_Fire(Box_X(e), Box_Y(e))) {
                // Mouse Only, a man beyond the gun's reach with nothing between: Space held
                // and a click on him, a shot from where the soldier stands.
                if (Weapon_Rounds() <= 0) Reload();
                const int rounds = Weapon_Rounds(), health = sprite[e].score;
                Key_Down(platform::VK_SPACE);
                const int down = Now();
                Click_Thing(
                    e, [e] { return !Enemy(e) || !Drawn(e); }, 1500, true);
                while (Now() - down < kKeyHoldMs + 5) Run(kTickMs);
                Key_Up(platform::VK_SPACE);
                Run_Until([=] { return Weapon_Rounds() != rounds || sprite[e].score != health || !Enemy(e); }, 400);
                Note("shot from afar at " + std::to_string(e) + ": its health " + std::to_string(sprite[e].score));
                continue;
            }
            Fight_In_Sight(stop, std::min(1500, until - Now()));
        }
        if (Walking() && !stop()) Top_Up_Gun();
    }
    // Out by exit t (a road's end, a door) over the ground he knows, fighting whoever comes
    // into sight on the way; true once the scene asks for the next.
    bool Fight_To_The_Exit(int t) {
        const int e = episode, s = scene;
        const auto left = [e, s] { return Scene_Requested() || episode != e || scene != s; };
        for (int round = 0; round < 60 && !left(); ++round) {
            if (!Walking()) {
                if (Fallen()) return false;
                Run_Until(left, 300);
                continue;
            }
            Eat_When_Low();
            if (Enemy_In_Sight() != -1) {
                Fight_Around(left);
                continue;
            }
            float x = 0, y = 0;
            Exit_Spot(t, x, y);
            Walk_Toward(
                x, y, 0.02f, [&] { return left() || Enemy_In_Sight() != -1; }, t);
            if (left() || Enemy_In_Sight() != -1) continue;
            Walk_Toward(
                o_x(t), o_y(t), 0.02f, [&] { return left() || Enemy_In_Sight() != -1; }, t);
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
};
