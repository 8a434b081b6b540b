// The story played at a person's pace: the StoryGame's planning helpers (the way over the
// ground, who is an enemy) with a hand and eyes that keep to what a person can do.
//
// - Eyes: a thing is acted on only while it is drawn inside the view (on the window, not
//   under the HUD, not faded out) and once it has been in sight for kReactMs.
// - Hand: the pointer glides at most kPointerPxPerMs (no jumps: one step a tick), a button
//   goes down at most once in kClickGapMs and only where the pointer already is, a key is
//   held at least kKeyHoldMs.
//
// The hand paces itself; a referee between the message queue and the game checks every
// message the game takes against the same limits and fails the test on any breach, so no
// step, whoever posted it, can go faster than a person.
#pragma once

#include "support/story_player.h"

#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "hud/gauges.h"
#include "main/messages.h"

// What the referee knows of the input so far (the pointer starts in the middle of the
// 1024 x 768 view).
struct Pace_Referee {
    int x = 512, y = 384;              // where the pointer is
    int moved_at = 0;                  // when it last moved
    int last_down = -100000;           // the last button press
    std::map<uint64_t, int> keys_down; // key -> when it went down
    int breaches = 0;
};

// Where the hand has put the pointer and when it last pressed a button.
struct Pace_Hand {
    int x = 512, y = 384; // where it has put the pointer
    int last_down = -100000;
    int clicks = 0;
};

class HumanGame : public StoryGame {
protected:
    static constexpr int kReactMs = 250;           // sight to action
    static constexpr int kClickGapMs = 250;        // four clicks a second at most
    static constexpr int kKeyHoldMs = 100;         // the shortest tap
    static constexpr float kPointerPxPerMs = 2.0f; // 2,000 pixels a second
    static constexpr int kTickMs = 5;              // the loop's step on the virtual clock
    static constexpr int kClickHoldMs = 80;        // a button held as a finger holds it

    void SetUp() override {
        StoryGame::SetUp();
        ref_ = Referee{};
        hand_ = Hand{};
        platform::SetWndProc(Refereed);
    }

    // ---- The referee: every input message the game takes, checked ----
    using Referee = Pace_Referee;
    static inline Referee ref_;
    static void Breach(const std::string& what) {
        if (++ref_.breaches <= 10) ADD_FAILURE() << "faster than a person at t=" << Now() << ": " << what;
    }
    static long Refereed(const platform::MSG& m) {
        using namespace platform;
        const int now = Now();
        const int x = (int16_t)LoWord((uint64_t)m.lParam), y = (int16_t)HiWord((uint64_t)m.lParam);
        switch (m.message) {
        case WM_MOUSEMOVE: {
            const float d = std::hypot((float)(x - ref_.x), (float)(y - ref_.y));
            if (d > kPointerPxPerMs * (float)(now - ref_.moved_at) + 0.5f)
                Breach("the pointer jumped " + std::to_string((int)d) + " px in " + std::to_string(now - ref_.moved_at) + " ms");
            if (x < 0 || y < 0 || x >= kW || y >= kH) Breach("the pointer left the window");
            ref_.x = x, ref_.y = y, ref_.moved_at = now;
            break;
        }
        case WM_LBUTTONDOWN:
        case WM_RBUTTONDOWN:
        case WM_MBUTTONDOWN:
            if (now - ref_.last_down < kClickGapMs)
                Breach("two clicks " + std::to_string(now - ref_.last_down) + " ms apart");
            ref_.last_down = now;
            [[fallthrough]];
        case WM_LBUTTONUP:
        case WM_RBUTTONUP:
        case WM_MBUTTONUP:
            if (x != ref_.x || y != ref_.y) Breach("a button where the pointer is not");
            break;
        case WM_KEYDOWN:
            if (!ref_.keys_down.count(m.wParam)) ref_.keys_down[m.wParam] = now;
            break;
        case WM_KEYUP: {
            const auto k = ref_.keys_down.find(m.wParam);
            if (k != ref_.keys_down.end() && now - k->second < kKeyHoldMs)
                Breach("key " + std::to_string(m.wParam) + " held " + std::to_string(now - k->second) + " ms");
            if (k != ref_.keys_down.end()) ref_.keys_down.erase(k);
            break;
        }
        default: break;
        }
        return WndProc(m);
    }

    // ---- The hand ----
    using Hand = Pace_Hand;
    static inline Hand hand_;

    // The machine-paced helpers post messages of their own: not for this player.
    static void Click(int, int) = delete;
    static void Tap(int) = delete;
    static void Key(int, bool) = delete;
    static void Pointer(int, int) = delete;
    static void Click_Sprite(int) = delete;
    static bool Click_At(float, float, const std::function<bool()>&) = delete;
    static void Point_At(float, float) = delete;
    static void Right_Click_At(float, float) = delete;
    static bool Press_Page_Button(int) = delete;
    static bool Visit(int, const std::function<bool()>&) = delete;
    static bool Walk_To(float, float, float, const std::function<bool()>&) = delete;
    static bool Take_Exit(int) = delete;

    // One tick: the pointer a step (at most the glide's reach) toward (tx, ty).
    static void Glide_Step(int tx, int ty) {
        const float dx = (float)(tx - hand_.x), dy = (float)(ty - hand_.y), d = std::hypot(dx, dy);
        if (d > 0.5f) {
            const float reach = kPointerPxPerMs * kTickMs - 0.8f; // rounding stays within the limit
            const float k = d > reach ? reach / d : 1.0f;
            hand_.x += (int)std::lround(dx * k);
            hand_.y += (int)std::lround(dy * k);
            platform::PostMessage(platform::MSG{platform::WM_MOUSEMOVE, 0, platform::MakeLParam(hand_.x, hand_.y)});
        }
        Run(kTickMs);
    }
    // The pointer glided back to the middle of the view (the view stops leaning), then a
    // moment's look.
    static void Look_Round() {
        for (int k = 0; k < 200 && (hand_.x != kW / 2 || hand_.y != kH / 2); ++k) Glide_Step(kW / 2, kH / 2);
        Run(300);
    }
    // Runs the game for ms (the hand at rest); true once stop() holds.
    static bool Wait(int ms, const std::function<bool()>& stop = [] { return false; }) { return Run_Until(stop, ms); }

    // A place on the screen: where a thing is drawn (window pixels), or false while it is not
    // drawn inside the view.
    using Sight = std::function<bool(int&, int&)>;

    // Glides onto what `sight` shows and, once it has been in sight kReactMs, the pointer is on
    // it and `ready` holds (the pointer shows it can be used), clicks there (button `down`; 0
    // leaves the pointer resting there without a click).
    // True once clicked, or once stop() holds; false after `ms` without a click.
    static bool Click_On(const Sight& sight, const std::function<bool()>& ready, const std::function<bool()>& stop, int ms,
                         unsigned down = platform::WM_LBUTTONDOWN) {
        int seen = -1;
        const int until = Now() + ms;
        while (Now() < until) {
            if (stop()) return true;
            int tx = 0, ty = 0;
            if (!sight(tx, ty)) {
                // Not in sight: the pointer back toward the middle, as a person looks
                // round (the view leans toward the pointer).
                seen = -1;
                Glide_Step(kW / 2, kH / 2);
                continue;
            }
            if (seen < 0) seen = Now();
            if (std::abs(tx - hand_.x) > 5 || std::abs(ty - hand_.y) > 5) {
                Glide_Step(tx, ty);
                continue;
            }
            if (Now() - seen < kReactMs || Now() - hand_.last_down < kClickGapMs || !ready()) {
                Run(kTickMs);
                continue;
            }
            if (down != 0) Press(down); // 0: only the pointer brought there
            return true;
        }
        if (std::getenv("STORY_TRACE")) {
            int tx = 0, ty = 0;
            const bool seen_now = sight(tx, ty);
            std::fprintf(stderr, "    no click: target %d,%d seen %d since %d, hand %d,%d, ready %d\n", tx, ty, (int)seen_now, seen, hand_.x, hand_.y, (int)ready());
        }
        return stop();
    }
    // A press and release where the pointer is.
    static void Press(unsigned down = platform::WM_LBUTTONDOWN) {
        const int64_t at = platform::MakeLParam(hand_.x, hand_.y);
        platform::PostMessage(platform::MSG{down, 0, at});
        hand_.last_down = Now();
        ++hand_.clicks;
        Run(kClickHoldMs);
        platform::PostMessage(platform::MSG{down + 1, 0, at});
        Run(kTickMs * 2);
    }
    // A key held `hold` ms (at least a tap's length).
    static void Tap_Key(int vk, int hold = kKeyHoldMs + 20) {
        platform::PostMessage(platform::MSG{platform::WM_KEYDOWN, (uint64_t)vk, 0});
        Run(std::max(hold, kKeyHoldMs + 5));
        platform::PostMessage(platform::MSG{platform::WM_KEYUP, (uint64_t)vk, 0});
        Run(60);
    }
    static void Key_Down(int vk) { platform::PostMessage(platform::MSG{platform::WM_KEYDOWN, (uint64_t)vk, 0}); }
    static void Key_Up(int vk) { platform::PostMessage(platform::MSG{platform::WM_KEYUP, (uint64_t)vk, 0}); }

    // ---- The eyes ----
    // A world position drawn on the map part of the view (not under the HUD, clear of the
    // window's edge).
    static bool Ground_Sight(float wx, float wy, int& px, int& py) {
        px = Pixel_X(wx), py = Pixel_Y(wy);
        return px > 16 && px < kW - 16 && py > 16 && py < kH - 16 && !Under_Hud(px, py);
    }
    // Whether a window pixel lies under a shown HUD panel, button or gauge (what travels with
    // the pointer, the caption's box and the enemy's bar, and the arrow hide nothing for long).
    static bool Under_Hud(int px, int py) {
        if (!hud) return false;
        const float vx = px * 2.0f / kW - 1.0f, vy = 0.75f - py * 1.5f / kH;
        for (int k = 2; k < 75; ++k) {
            if (k == 6 || k == HUD_ENEMYBAR || k == HUD_TARGET_ARROW) continue;
            const object& h = hud[k];
            if (h.alpha <= 0.0f || h.mouseover || h.width <= 0.0f || h.width > 1.5f) continue;
            if (vx > h.x - 0.02f && vx < h.x + h.width + 0.02f && vy > h.y - 0.02f && vy < h.y + h.height + 0.02f) return true;
        }
        return false;
    }
    // Whether sprite i is drawn in the view: shown, and its picture's middle on the map part.
    static bool Drawn(int i) {
        if (i < 0 || i >= no_sprites) return false;
        const object& o = sprite[i];
        if (o.turn_off || o.alpha < 0.3f || o.status == 44) return false;
        int px = 0, py = 0;
        return Ground_Sight(o.x + o.width / 2, o.y + o.height / 2, px, py);
    }
    // A button or picture of a front page: drawn once the page has faded in.
    static Sight Page_Sprite(int i) {
        return [i](int& px, int& py) {
            if (i >= no_sprites || fade < 1.0f || sprite[i].alpha < 0.5f) return false;
            px = Pixel_X(Box_X(i)), py = Pixel_Y(Box_Y(i));
            return px >= 0 && px < kW && py >= 0 && py < kH;
        };
    }
    // The pointer's look: it offers sprite i (the usable or aiming look, over him).
    static bool Offered(int i) {
        return stored_target == i && on_selected_man != 0 && hud && hud[HUD_CURSOR].anim != 0 && hud[HUD_CURSOR].anim != 1;
    }
    // The pointer over bare ground: it offers nothing.
    static bool Offers_Nothing() { return stored_target == -1 && on_selected_man == 0; }

    // ---- What a person does with them ----
    // Clicks a page's button once it is shown (again, as a person does, while the page stays:
    // a page arms its buttons a moment after it opens); true once the page asks for another.
    static bool Press_Button(int i, int ms = 6000) {
        const int e = episode, s = scene;
        const auto left = [e, s] { return Scene_Requested() || episode != e || scene != s; };
        const int until = Now() + ms;
        while (Now() < until && !left()) Click_On(Page_Sprite(i), [] { return true; }, left, until - Now());
        return left();
    }
    // Clicks sprite i of a page once (a choice on the page, not a way out of it).
    static bool Click_Page(int i, int ms = 6000) { return Click_On(Page_Sprite(i), [] { return true; }, [] { return false; }, ms); }

    // Sprite i of a walk scene clicked where the pointer offers it, while it is drawn in the
    // view: the pointer glides over its body (above its feet, then higher and lower) until
    // the look shows it is offered. True once clicked or stop() holds.
    static bool Click_Thing(int i, const std::function<bool()>& stop, int ms = 4000) {
        const int until = Now() + ms;
        for (int k = 0; Now() < until; k = (k + 1) % 5) {
            if (stop()) return true;
            // The middle of its picture first (a shot flies to the pointer), then over its
            // feet and higher.
            const Sight over = [i, k](int& px, int& py) {
                if (!Drawn(i)) return false;
                const object& o = sprite[i];
                static constexpr float kAt[] = {0.0f, 1.5f, 2.5f, 0.7f, 3.3f};
                const float y = k == 0 ? o.y + o.height / 2 : o.z + o.box_height * kAt[k];
                return Ground_Sight(o.w + o.box_width / 2, y, px, py);
            };
            if (Click_On(over, [i] { return Offered(i); }, stop, std::min(1500, until - Now()))) return true;
        }
        return stop();
    }
    // Clicks the ground at (wx, wy) while it is drawn and the pointer offers nothing there.
    static bool Click_Ground(float wx, float wy, const std::function<bool()>& stop, int ms = 2500) {
        return Click_On([=](int& px, int& py) { return Ground_Sight(wx, wy, px, py); }, Offers_Nothing, stop, ms);
    }
};
