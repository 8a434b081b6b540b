// The story played at a person's pace: the planning helpers (support/human_plan.h: the way
// over the ground, who is an enemy) with a hand and eyes that keep to what a person can do.
//
// - Eyes: what the last frame drew (support/person_eyes.h): a person, a target or a door is
//   found by the pixels its picture shows on the map part of the window, and acted on once
//   it has been in sight for kReactMs; the pointer's look is the picture the pointer shows.
//   Nothing the screen does not show (a hover box, what the game holds under the pointer)
//   decides a look or a click.
// - Hand: the pointer glides at most kPointerPxPerMs (no jumps: one step a tick) to a point
//   of what it aims at, a few pixels off where the eye put it (a fixed seed), and then
//   rests there; it looks again a reaction time later. A button goes down at most once in
//   kClickGapMs, only where the pointer already is and only while the pointer shows the use
//   hand or the sight over the thing (the walk look over the ground); a key is held at
//   least kKeyHoldMs.
//
// The hand paces itself; a referee between the message queue and the game checks every
// message the game takes against the same limits and fails the test on any breach, so no
// step, whoever posted it, can go faster than a person.
#pragma once

#include "support/person_eyes.h"
#include "support/human_plan.h"

#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "hud/gauges.h"
#include "hud/overlays.h"
#include "main/messages.h"

// What the referee knows of the input so far (the pointer starts in the middle of the
// 1024 x 768 view).
struct Pace_Referee {
    int x = 512, y = 384;              // where the pointer is
    int moved_at = 0;                  // when it last moved
    int last_down = -100000;           // the last button press
    std::map<uint64_t, int> keys_down; // key -> when it went down
    int breaches = 0;
    // A person's limits besides (the person of support/person.h keeps them): each movement of
    // the pointer no faster than Fitts' law allows a mouse at its best, and no press on a
    // figure or thing drawn for less than a tenth of a second.
    bool person = false;
    int move_x = 512, move_y = 384, move_start = 0; // where and when the current movement began
};

// Where the hand has put the pointer and when it last pressed a button.
struct Pace_Hand {
    int x = 512, y = 384; // where it has put the pointer
    int last_down = -100000;
    int clicks = 0;
};

class HumanGame : public HumanPlan {
protected:
    static constexpr int kReactMs = 250;           // sight to action
    static constexpr int kClickGapMs = 250;        // four clicks a second at most
    static constexpr int kKeyHoldMs = 100;         // the shortest tap
    static constexpr float kPointerPxPerMs = 2.0f; // 2,000 pixels a second
    static constexpr int kTickMs = 5;              // the loop's step on the virtual clock
    static constexpr int kClickHoldMs = 80;        // a button held as a finger holds it
    // A person's limits (Pace_Referee::person): a mouse's best throughput in published
    // measures, the widest target a pointer is aimed at, and the least time a thing must have
    // shown before a press on it.
    static constexpr double kBestBitsPerS = 4.9;
    static constexpr double kWidestTargetPx = 64.0;
    static constexpr int kLeastShownMs = 100;
    static constexpr int kSetOffMs = 150;
    // The least time Fitts' law gives a movement of `far` pixels (no time of its own at the
    // start: a hand at its very best).
    static int Fitts_Least_Ms(double far) {
        return (int)(1000.0 * std::log2(far / kWidestTargetPx + 1.0) / kBestBitsPerS);
    }

    void SetUp() override {
        HumanPlan::SetUp();
        ref_ = Referee{};
        hand_ = Hand{};
        scatter_.seed(39);
        seen_bodies_.clear();
        platform::SetWndProc(Refereed);
        eyes::Open(kH);
    }
    void TearDown() override {
        eyes::Close();
        HumanPlan::TearDown();
    }

    // ---- The referee: every input message the game takes, checked ----
    using Referee = Pace_Referee;
    static inline Referee ref_;
    static void Breach(const std::string& what) {
        if (++ref_.breaches <= 10) ADD_FAILURE() << "faster than a person at t=" << Now() << ": " << what;
    }
    // A person's movement of the pointer, from where it set off to where it came to rest (or
    // to a press), takes at least the time Fitts' law gives it.
    static void Judge_Movement() {
        const double far = std::hypot((double)(ref_.x - ref_.move_x), (double)(ref_.y - ref_.move_y));
        const int took = ref_.moved_at - ref_.move_start, least = Fitts_Least_Ms(far);
        if (far >= 1.0 && took + kTickMs < least)
            Breach("the pointer moved " + std::to_string((int)far) + " px in " + std::to_string(took) +
                   " ms, Fitts' law asks " + std::to_string(least));
        ref_.move_x = ref_.x, ref_.move_y = ref_.y, ref_.move_start = ref_.moved_at;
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
            if (ref_.person && now - ref_.moved_at > 4 * kTickMs) {
                // The pointer sets off from rest: the movement it ended is judged whole.
                Judge_Movement();
                // A hand that sets off speeds up from nothing: its first tenth of a second or
                // so moves the pointer by less than a pixel, so the movement is taken to have
                // begun up to kSetOffMs before its first message.
                ref_.move_x = ref_.x, ref_.move_y = ref_.y, ref_.move_start = std::max(ref_.moved_at, now - kSetOffMs);
            }
            ref_.x = x, ref_.y = y, ref_.moved_at = now;
            break;
        }
        case WM_LBUTTONDOWN:
        case WM_RBUTTONDOWN:
        case WM_MBUTTONDOWN:
            if (now - ref_.last_down < kClickGapMs)
                Breach("two clicks " + std::to_string(now - ref_.last_down) + " ms apart");
            ref_.last_down = now;
            if (ref_.person) {
                Judge_Movement();
                ref_.move_x = ref_.x, ref_.move_y = ref_.y, ref_.move_start = now;
                // The figure or thing under the pointer (the pictures of the map, the topmost).
                int under = -1;
                for (const eyes::Drawn& d : eyes::last.quads)
                    if (d.quad.record >= 0 && d.quad.record < FX_ID_BASE && eyes::Alpha_At(d.quad, x, y) >= 128)
                        under = d.quad.record;
                const auto since = eyes::drawn_since.find(under);
                if (under != -1 && since != eyes::drawn_since.end() && now - since->second < kLeastShownMs)
                    Breach("a press on what showed " + std::to_string(now - since->second) + " ms");
            }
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

    // The fixture's own helpers post messages at no person's pace: not for this player.
    static void Click(int, int) = delete;
    static void Tap(int) = delete;
    static void Key(int, bool) = delete;
    static void Pointer(int, int) = delete;
    static void Click_Sprite(int) = delete;

    // One tick: the pointer a step (at most the glide's reach) toward (tx, ty).
    static void Glide_Step(int tx, int ty) {
        if (Glide_Next(tx, ty, hand_.x, hand_.y))
            platform::PostMessage(platform::MSG{platform::WM_MOUSEMOVE, 0, platform::MakeLParam(hand_.x, hand_.y)});
        Run(kTickMs);
    }
    // Where the next step of a glide toward (tx, ty) puts the pointer (x, y: from where it is);
    // false when it is there already.
    static bool Glide_Next(int tx, int ty, int& x, int& y) {
        const float dx = (float)(tx - hand_.x), dy = (float)(ty - hand_.y), d = std::hypot(dx, dy);
        if (d <= 0.5f) return false;
        const float reach = kPointerPxPerMs * kTickMs - 0.8f; // rounding stays within the limit
        const float k = d > reach ? reach / d : 1.0f;
        x = hand_.x + (int)std::lround(dx * k), y = hand_.y + (int)std::lround(dy * k);
        return true;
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

    // Where the pointer waits while what it looks for is out of sight: the middle of the view,
    // unless a part sets another spot (the pointer out toward a thing the leaned view shows at
    // its edge only: back at the middle, the view would lose it for good).
    static inline std::optional<std::pair<int, int>> look_out_at_;

    // Glides onto what `sight` shows and, once it has been in sight kReactMs, the pointer is on
    // it and `ready` holds (the pointer's look), clicks there (button `down`; 0 leaves the
    // pointer resting there without a click). The pointer rests once it is there: it follows
    // the spot only when the spot moves (a person's eye follows a man who walks).
    // True once clicked, or once stop() holds; false after `ms` without a click.
    // `seen_since`: when the eye first saw the thing, if it has been in sight since (the
    // reaction time runs from then).
    static bool Click_On(const Sight& sight, const std::function<bool()>& ready, const std::function<bool()>& stop,
                         int ms, unsigned down = platform::WM_LBUTTONDOWN, int seen_since = -1) {
        int seen = -1, ax = -1, ay = -1;
        const int until = Now() + ms;
        while (Now() < until) {
            if (stop()) return true;
            {
                int tx = 0, ty = 0;
                if (!sight(tx, ty)) {
                    // Not in sight: the pointer back toward the middle, as a person looks
                    // round (or to the spot set for it).
                    seen = ax = ay = seen_since = -1;
                    if (look_out_at_)
                        Glide_Step(look_out_at_->first, look_out_at_->second);
                    else
                        Glide_Step(kW / 2, kH / 2);
                    continue;
                }
                if (seen < 0) seen = seen_since >= 0 ? std::min(seen_since, Now()) : Now();
                tx = std::clamp(tx, 1, kW - 2), ty = std::clamp(ty, 1, kH - 2); // the hand stays in the window
                if (ax < 0 || std::abs(tx - ax) > 4 || std::abs(ty - ay) > 4) ax = tx, ay = ty;
            }
            if (hand_.x != ax || hand_.y != ay) {
                Glide_Step(ax, ay);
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
            std::fprintf(stderr, "    no click: target %d,%d seen %d since %d, hand %d,%d, ready %d, look %d\n", tx, ty,
                         (int)seen_now, seen, hand_.x, hand_.y, (int)ready(), Pointer_Look());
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
    // Each window pixel's answer to Under_Hud with the frame it was given for (twice the
    // frame's number, plus one when the pixel shows the HUD); empty until first asked.
    static inline std::vector<uint32_t> hud_known_;
    // Whether a window pixel shows the HUD (a panel, its buttons, the inventory's slots). The
    // eye asks this of the same pixels again and again within a frame: each answer is kept
    // until the next frame.
    static bool Under_Hud(int px, int py) {
        if (px < 0 || py < 0 || px >= kW || py >= kH) return Hud_Shown_At(px, py);
        if (hud_known_.empty()) hud_known_.assign((size_t)kW * kH, ~0u);
        const uint32_t frame = (eyes::frames_kept & 0x7fffffffu) << 1;
        uint32_t& k = hud_known_[(size_t)py * kW + px];
        if ((k & ~1u) != frame) k = frame | (Hud_Shown_At(px, py) ? 1u : 0u);
        return (k & 1u) != 0;
    }
    static bool Hud_Shown_At(int px, int py) {
        if (eyes::Hud_At(px, py)) return true;
        // The Quit button takes a click anywhere in its frame, its soft edge too.
        const eyes::Drawn* quit = eyes::Of(HUD_RECORD_BASE + HUD_QUIT_BUTTON);
        if (!quit) return false;
        const eyes::Rect b = eyes::Bounds(quit->quad);
        return px >= b.x0 - 3 && px <= b.x1 + 3 && py >= b.y0 - 3 && py <= b.y1 + 3;
    }
    // Whether it lies on the HUD or within a finger's breadth of it.
    static bool Near_Hud(int px, int py) {
        for (auto [dx, dy] : {std::pair{0, 0}, {-16, 0}, {16, 0}, {0, -16}, {0, 16}})
            if (Under_Hud(px + dx, py + dy)) return true;
        return false;
    }
    // A world position drawn on the map part of the view (not under the HUD, clear of the
    // window's edge).
    static bool Ground_Sight(float wx, float wy, int& px, int& py) {
        px = Pixel_X(wx), py = Pixel_Y(wy);
        return px > 16 && px < kW - 16 && py > 16 && py < kH - 16 && !Under_Hud(px, py);
    }
    // What of sprite i's picture the last frame showed on the map part of the window (not
    // through a panel of the HUD): the middle of it, its top and bottom rows, and how many
    // pixels (every fourth each way).
    struct Seen_Body {
        int frame = -1, count = 0, cx = 0, cy = 0, top = 0, bottom = 0;
    };
    static inline std::map<int, Seen_Body> seen_bodies_;
    // The least alpha of a drawn pixel the eye makes out on sprite i: a man in the dark is
    // drawn faint (as dim as the light where he stands), and a person still sees him move.
    static int Least_Seen(int i) { return i >= 0 && i < no_sprites && sprite[i].type == UNT ? 64 : 128; }
    static const Seen_Body& Body(int i) {
        Seen_Body& b = seen_bodies_[i];
        if (b.frame == eyes::last.time) return b;
        b = Seen_Body{};
        b.frame = eyes::last.time;
        long sx = 0, sy = 0;
        for (auto [x, y] : eyes::Shown_Pixels(i, 4, kW, Least_Seen(i))) {
            if (x <= 16 || x >= kW - 16 || y <= 16 || y >= kH - 16 || (game_mode == MODE_WALK && Under_Hud(x, y)))
                continue;
            if (b.count == 0 || y < b.top) b.top = y;
            if (b.count == 0 || y > b.bottom) b.bottom = y;
            sx += x, sy += y, ++b.count;
        }
        if (b.count > 0) b.cx = (int)(sx / b.count), b.cy = (int)(sy / b.count);
        return b;
    }
    // Whether sprite i shows in the view: a dozen pixels of its picture at least.
    static bool Drawn(int i) { return i >= 0 && i < no_sprites && Body(i).count >= 12; }
    // A point of what shows of sprite i, where a person's eye puts it: the middle of it.
    static bool Body_Sight(int i, int& px, int& py) {
        if (!Drawn(i)) return false;
        px = Body(i).cx, py = Body(i).cy;
        // The middle of a ring-shaped picture may show the ground: the nearest pixel of it.
        const eyes::Drawn* d = eyes::Of(i);
        if (d && (!eyes::Shows(*d, px, py, Least_Seen(i)) || (game_mode == MODE_WALK && Under_Hud(px, py)))) {
            int best = 1 << 30;
            for (auto [x, y] : eyes::Shown_Pixels(i, 2, kW, Least_Seen(i))) {
                if (game_mode == MODE_WALK && Under_Hud(x, y)) continue;
                const int dd = (x - Body(i).cx) * (x - Body(i).cx) + (y - Body(i).cy) * (y - Body(i).cy);
                if (dd < best) best = dd, px = x, py = y;
            }
        }
        return true;
    }
    // A button or picture of a front page: drawn once the page has faded in.
    static Sight Page_Sprite(int i) {
        return [i](int& px, int& py) { return fade >= 1.0f && Body_Sight(i, px, py); };
    }
    // The pointer's look: the picture the last frame drew for the pointer (the cell of its
    // sheet), -1 when it drew none.
    static int Pointer_Look() {
        const eyes::Drawn* d = eyes::Of(HUD_RECORD_BASE + HUD_CURSOR);
        if (!d) return -1;
        float u = 1.0f, v = 0.0f;
        for (int k = 0; k < 4; ++k) u = std::min(u, d->quad.uv[2 * k]), v = std::max(v, d->quad.uv[2 * k + 1]);
        return (int)std::lround(u * 8.0f) + 8 * (int)std::lround((1.0f - v) * 2.0f);
    }
    // The looks that offer what the pointer is over: the use hand (also on its light disc),
    // the pick-up hand, the sights and the knife.
    static bool Look_Offers() {
        const int look = Pointer_Look();
        return look == 2 || look == 3 || look == 4 || look == 5 || look == 6 || look == 9 || look == 10 || look == 11;
    }
    // The pointer offers sprite i: a look that offers, over its picture.
    static bool Offered(int i) {
        const eyes::Drawn* d = eyes::Of(i);
        return Look_Offers() && d && eyes::Shows(*d, hand_.x, hand_.y, Least_Seen(i));
    }
    // Mouse Only, before a click, the walk look over a thing offers it too: the click goes to
    // it (up to a man to strike him). (With the button held it is only the look of the button
    // down over the ground.)
    static bool Offered_To_Click(int i) {
        const eyes::Drawn* d = eyes::Of(i);
        return (Look_Offers() || (CONTROL_SCHEME && Pointer_Look() == 1)) && d &&
               eyes::Shows(*d, hand_.x, hand_.y, Least_Seen(i));
    }
    // Whether a person, a door or another thing the pointer would offer shows at the ground
    // of `cell` (or a few pixels round it): a person clicks the ground beside it instead.
    static bool Offers_Something(int cell) {
        const int px = Pixel_X(Cell_X(cell)), py = Pixel_Y(Cell_Y(cell));
        for (const eyes::Drawn& d : eyes::last.quads) {
            const int r = d.quad.record;
            if (r < 0 || r >= no_sprites || r == p1_id) continue;
            const object& o = sprite[r];
            if (o.type != OBJ && o.type != UNT && o.type != BAG && o.type != DOR && o.type != LAD) continue;
            if (o.type == OBJ && o.sector_action <= 0) continue;
            const eyes::Rect b = eyes::Bounds(d.quad);
            // A step round it too: the view follows a soldier who walks, and a button held on
            // the ground right beside a man slides onto him and takes him for its target.
            if (px < b.x0 - 48 || px > b.x1 + 48 || py < b.y0 - 48 || py > b.y1 + 48) continue;
            for (auto [dx, dy] :
                 {std::pair{0, 0}, {-12, 0}, {12, 0}, {0, -12}, {0, 12}, {-48, 0}, {48, 0}, {0, -48}, {0, 48}})
                if (eyes::Shows(d, px + dx, py + dy)) return true;
        }
        return false;
    }
    // The pointer over bare ground: the walk look.
    static bool Offers_Nothing() {
        const int look = Pointer_Look();
        return look == 1 || look == 7;
    }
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

    // The hand's aim: a few pixels off where the eye puts the point, fixed for one try.
    static inline std::mt19937 scatter_;
    // Spots of a thing's drawn body the hand has rested on to click it, all told.
    static inline int pointed_ = 0;
    static std::pair<int, int> Scatter() {
        std::uniform_int_distribution<int> d(-4, 4);
        const int dx = d(scatter_);
        return {dx, d(scatter_)};
    }
    // Where the hand puts the pointer on sprite i: the middle of what shows of it or, `upper`,
    // the upper part of a man, where a shot tells most (the pointer shows the sight there);
    // off by the hand's scatter (sx, sy), on a pixel of the picture still.
    static Sight Aim_At(int i, int sx, int sy, bool upper) {
        return [i, sx, sy, upper](int& px, int& py) {
            if (!Body_Sight(i, px, py)) return false;
            const eyes::Drawn* d = eyes::Of(i);
            const auto shows = [d, i](int x, int y) {
                return d && eyes::Shows(*d, x, y, Least_Seen(i)) && !Under_Hud(x, y);
            };
            const Seen_Body& b = Body(i);
            const int hx = b.cx + sx, hy = b.top + (b.cy - b.top) * 2 / 5 + sy;
            if (upper && shows(hx, hy))
                px = hx, py = hy;
            else if (shows(px + sx, py + sy))
                px += sx, py += sy;
            // A spot on or right beside a panel (its buttons) is not aimed at: a press or a
            // release there works the panel. A man half behind a panel is aimed at where he
            // shows clear of it, the nearest such spot of him.
            if (!(game_mode == MODE_WALK && Near_Hud(px, py))) return true;
            int best = 1 << 30, bx = 0, by = 0;
            for (auto [x, y] : eyes::Shown_Pixels(i, 2, kW, Least_Seen(i))) {
                if (x <= 16 || x >= kW - 16 || y <= 16 || y >= kH - 16 || Near_Hud(x, y)) continue;
                const int dd = (x - px) * (x - px) + (y - py) * (y - py);
                if (dd < best) best = dd, bx = x, by = y;
            }
            if (best == 1 << 30) return false;
            px = bx, py = by;
            return true;
        };
    }
    // Sprite i of a walk scene clicked where the pointer offers it, while it is drawn in the
    // view: the pointer onto its picture (as Aim_At puts it), and the click once the pointer's
    // look offers it there. A look that does not come is another try at another point of it.
    // True once clicked or stop() holds.
    static bool Click_Thing(int i, const std::function<bool()>& stop, int ms = 4000, bool upper = false,
                            int seen_since = -1) {
        const int until = Now() + ms;
        const auto offered = [i] { return Offered_To_Click(i); };
        while (Now() < until) {
            if (stop()) return true;
            const auto [sx, sy] = Scatter();
            ++pointed_;
            if (Click_On(Aim_At(i, sx, sy, upper), offered, stop, std::min(1200, until - Now()),
                         platform::WM_LBUTTONDOWN, seen_since))
                return true;
            seen_since = -1;
        }
        return stop();
    }
    // Whether a held button is let go before the hand's next step would take it onto the HUD
    // (a part that counts on it sets it).
    static inline bool hold_off_the_hud_ = false;
    // Mouse and Keyboard: the button pressed on sprite i where the pointer offers it and held
    // there, the hand following what shows of it (the gun fires as fast as it can while the
    // button is down, the stagger of a hit taken aside); let go once stop() holds, the pointer
    // has stopped offering it for a reaction time, or `ms` have passed. True once pressed.
    static bool Hold_On(int i, const std::function<bool()>& stop, int ms, int seen_since = -1) {
        const int until = Now() + ms;
        const auto [sx, sy] = Scatter();
        const Sight over = Aim_At(i, sx, sy, true);
        const auto offered = [i] { return Offered(i); };
        if (!Click_On(over, offered, stop, std::min(1500, until - Now()), 0, seen_since) || stop()) return false;
        platform::PostMessage(platform::MSG{platform::WM_LBUTTONDOWN, 0, platform::MakeLParam(hand_.x, hand_.y)});
        hand_.last_down = Now();
        ++hand_.clicks;
        const int down = Now();
        int ax = hand_.x, ay = hand_.y, lost = -1;
        while (Now() < until && !stop()) {
            if (Offered(i))
                lost = -1;
            else if (lost < 0)
                lost = Now();
            else if (Now() - lost >= kReactMs)
                break;
            int px = 0, py = 0;
            if (Now() - down >= kReactMs && over(px, py) && (std::abs(px - ax) > 4 || std::abs(py - ay) > 4))
                ax = px, ay = py;
            // A man who walks on behind a panel of the HUD is let go: a button held over the
            // HUD works it (over the Quit button, the game is saved and paused). With
            // `hold_off_the_hud_` so is one the hand would follow across a panel, before it
            // gets there.
            if (Under_Hud(ax, ay) || Under_Hud(hand_.x, hand_.y)) break;
            if (int nx = 0, ny = 0; hold_off_the_hud_ && Glide_Next(ax, ay, nx, ny) && Under_Hud(nx, ny)) break;
            if (hand_.x != ax || hand_.y != ay)
                Glide_Step(ax, ay);
            else
                Run(kTickMs);
        }
        while (Now() - down < kClickHoldMs) Run(kTickMs);
        platform::PostMessage(platform::MSG{platform::WM_LBUTTONUP, 0, platform::MakeLParam(hand_.x, hand_.y)});
        Run(kTickMs * 2);
        return true;
    }
    // Clicks the ground at (wx, wy) while it is drawn and the pointer offers nothing there.
    static bool Click_Ground(float wx, float wy, const std::function<bool()>& stop, int ms = 2500) {
        return Click_On([=](int& px, int& py) { return Ground_Sight(wx, wy, px, py); }, Offers_Nothing, stop, ms);
    }
};
