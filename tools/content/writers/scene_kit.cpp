#include "content/writers/scene_kit.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "content/writers/art.h"
#include "content/painters/pages.h"
#include "content/painters/registry.h"
#include "content/painters/walk_art.h"
#include "content/writers/font_sheet.h"

namespace writers {

namespace {

std::string ScenePath(const std::string& root, int e, int s) {
    return root + "/scene/episode" + std::to_string(e) + "/scene" + std::to_string(s);
}

std::vector<std::vector<int>> OneFrameEach(int n, int frames) {
    std::vector<std::vector<int>> a;
    for (int k = 0; k < n; ++k) a.push_back({k % frames});
    return a;
}

const Rgba kOlive{96, 110, 60, 255}, kOliveDark{52, 62, 34, 255}, kSand{200, 184, 140, 255},
    kInk{24, 26, 22, 255}, kWhite{240, 240, 232, 255}, kGold{226, 182, 52, 255}, kRed{200, 44, 36, 255},
    kGreen{70, 176, 64, 255}, kBlue{64, 120, 214, 255}, kGrey{130, 134, 128, 255};

// ---- HUD pictures ----

// The pointer, one look per animation the game sets (cells of 64 pixels; the game centres
// a look on the mouse, except the pointer shapes 0, 1, 6 and 7, whose point it puts a third
// of the cell in from the upper left):
// 0 the arrow (pages, HUD panels); 1 walk there (the button held on open ground, the radar,
// a ladder): boot prints over rungs; 2 act on what lies under it (use a door, the body of an
// enemy, a gallery target): a large pointing hand in heavy gold corner brackets that fill the
// cell, so that it reads at once against grass or floor as "this can be used"; 3 the same
// pressed; 4 use a prop (talk to one of the camp's people, read a board, throw a switch): the
// same hand and brackets on a light disc, 5 the same in blue; 6 pick up a ground item: a
// grabbing hand over a down arrow; 7 aim or move on open ground: an open sight; 8 reloading:
// a clip in a turning arrow; 9 a shot at the head or the legs: the red sight with its dot;
// 10 a shot at the body: the red sight; 11 a stroke of the knife: a blade point down at the point.
void DrawCursor(Canvas& c, int f, int x, int y, int w, int) {
    const float s = w / 64.0f;
    auto X = [&](float px) { return x + px * s; };
    auto Y = [&](float py) { return y + py * s; };
    auto P = [&](float px, float py) { return std::pair<float, float>{X(px), Y(py)}; };
    auto line = [&](float x0, float y0, float x1, float y1, float t, Rgba col) {
        c.Line(X(x0), Y(y0), X(x1), Y(y1), t * s, col);
    };
    auto inked_line = [&](float x0, float y0, float x1, float y1, float t, Rgba col) {
        line(x0, y0, x1, y1, t + 2.5f, kInk);
        line(x0, y0, x1, y1, t, col);
    };
    // A gloved hand pointing up with its fingertip at (px, py), k times its small size.
    auto hand = [&](float px, float py, Rgba glove, float k = 1.0f) {
        auto box = [&](float bx, float by, float bw, float bh, float r, Rgba col) {
            c.RoundRect((int)X(px + bx * k), (int)Y(py + by * k), (int)(bw * k * s), (int)(bh * k * s), r * k * s, col);
        };
        box(-8, 15, 22, 20, 6, kInk);
        box(-6, 17, 18, 16, 5, glove);
        box(-4, 0, 9, 22, 4, kInk);
        box(-2, 2, 5, 19, 2.5f, glove);
        line(px + 6 * k, py + 21 * k, px + 6 * k, py + 27 * k, 1.5f * k, Shade(glove, 0.6f));
        line(px + 10 * k, py + 21 * k, px + 10 * k, py + 27 * k, 1.5f * k, Shade(glove, 0.6f));
    };
    // Heavy corner brackets at the cell's corners, in `col`.
    auto brackets = [&](Rgba col) {
        for (int k = 0; k < 4; ++k) {
            const float cx = k % 2 ? 59 : 5, cy = k / 2 ? 59 : 5, sx = k % 2 ? -1.0f : 1.0f, sy = k / 2 ? -1.0f : 1.0f;
            inked_line(cx, cy, cx + sx * 16, cy, 5.0f, col);
            inked_line(cx, cy, cx, cy + sy * 16, 5.0f, col);
        }
    };
    // A sight centred on (cx, cy): a ring and four ticks; `dot` marks its middle.
    auto sight = [&](float cx, float cy, float r, Rgba col, bool dot) {
        c.Ring(X(cx), Y(cy), r * s, 7.0f * s, kInk);
        c.Ring(X(cx), Y(cy), r * s, 3.5f * s, col);
        for (int k = 0; k < 4; ++k) {
            const float dx = k == 0 ? 1.0f : k == 1 ? -1.0f : 0.0f, dy = k == 2 ? 1.0f : k == 3 ? -1.0f : 0.0f;
            inked_line(cx + dx * (r - 6), cy + dy * (r - 6), cx + dx * (r + 8), cy + dy * (r + 8), 3.5f, col);
        }
        if (dot) {
            c.Disc(X(cx), Y(cy), 4.5f * s, kInk);
            c.Disc(X(cx), Y(cy), 3.0f * s, col);
        }
    };
    switch (f) {
    case 1: // walk there: a ladder's rungs behind two boot prints stepping on toward the point
        for (int k = 0; k < 3; ++k) inked_line(36, 30 + k * 12.0f, 58, 30 + k * 12.0f, 3.0f, kSand);
        inked_line(36, 24, 36, 62, 3.0f, kSand);
        inked_line(58, 24, 58, 62, 3.0f, kSand);
        for (int k = 0; k < 2; ++k) {
            const float bx = k ? 36 : 20, by = k ? 30 : 26;
            c.RoundRect((int)X(bx - 2), (int)Y(by - 2), (int)(16 * s), (int)(18 * s), 7 * s, kInk);
            c.RoundRect((int)X(bx), (int)Y(by), (int)(12 * s), (int)(14 * s), 6 * s, kGold);
            c.RoundRect((int)X(bx - 1), (int)Y(by + 17), (int)(14 * s), (int)(11 * s), 4 * s, kInk);
            c.RoundRect((int)X(bx + 1), (int)Y(by + 19), (int)(10 * s), (int)(7 * s), 3 * s, kGold);
            for (int t = 0; t < 3; ++t) line(bx + 2, by + 4 + t * 3.5f, bx + 10, by + 4 + t * 3.5f, 1.2f, Shade(kGold, 0.6f));
        }
        c.Disc(X(21.3f), Y(21.3f), 4.0f * s, kInk);
        c.Disc(X(21.3f), Y(21.3f), 2.5f * s, kWhite);
        return;
    case 2:
    case 3: // act on it: a large hand in heavy brackets
        brackets(kGold);
        hand(29, 9, f == 3 ? kGold : kWhite, 1.45f);
        return;
    case 4:
    case 5: { // use it: the hand and brackets on a light disc
        const Rgba rim = f == 5 ? kBlue : kGold;
        c.Disc(X(32), Y(32), 25.0f * s, kInk);
        c.Disc(X(32), Y(32), 22.5f * s, Rgba{250, 244, 214, 200});
        brackets(rim);
        hand(29, 9, f == 5 ? Mix(kBlue, kWhite, 0.5f) : kGold, 1.45f);
        return;
    }
    case 6: // pick up: a hand reaching down, the arrow under it at the point
        c.Polygon({P(12, 8), P(30, 8), P(21, 22)}, kInk);
        c.Polygon({P(15, 10), P(27, 10), P(21, 19)}, kGold);
        c.RoundRect((int)X(22), (int)Y(26), (int)(26 * s), (int)(24 * s), 7 * s, kInk);
        c.RoundRect((int)X(24), (int)Y(28), (int)(22 * s), (int)(20 * s), 6 * s, kSand);
        for (int k = 0; k < 4; ++k) {
            c.RoundRect((int)X(22 + k * 6.5f), (int)Y(42), (int)(7 * s), (int)(18 * s), 3 * s, kInk);
            c.RoundRect((int)X(23.5f + k * 6.5f), (int)Y(43), (int)(4 * s), (int)(15 * s), 2 * s, kSand);
        }
        return;
    case 7: // aim or move: the open sight, its middle at the point
        sight(21.3f, 21.3f, 12, kWhite, false);
        c.Disc(X(21.3f), Y(21.3f), 2.5f * s, kInk);
        c.Disc(X(21.3f), Y(21.3f), 1.4f * s, kWhite);
        return;
    case 8: { // reloading: a clip in a turning arrow
        for (int k = 0; k < 26; ++k) { // the arrow's arc, three quarters round
            const float a = 0.5f + k * 0.19f;
            c.Disc(X(32 + std::cos(a) * 22), Y(32 + std::sin(a) * 22), 4.5f * s, kInk);
        }
        for (int k = 0; k < 26; ++k) {
            const float a = 0.5f + k * 0.19f;
            c.Disc(X(32 + std::cos(a) * 22), Y(32 + std::sin(a) * 22), 2.6f * s, kGold);
        }
        const float a = 0.5f + 25 * 0.19f, hx = 32 + std::cos(a) * 22, hy = 32 + std::sin(a) * 22;
        c.Polygon({P(hx - 8, hy - 6), P(hx + 8, hy - 6), P(hx, hy + 6)}, kInk);
        c.Polygon({P(hx - 5, hy - 4), P(hx + 5, hy - 4), P(hx, hy + 3)}, kGold);
        c.RoundRect((int)X(25), (int)Y(20), (int)(14 * s), (int)(26 * s), 3 * s, kInk);
        c.RoundRect((int)X(27), (int)Y(22), (int)(10 * s), (int)(22 * s), 2 * s, kGrey);
        for (int k = 0; k < 3; ++k) c.Fill((int)X(28), (int)Y(24 + k * 6.5f), (int)(8 * s), (int)(3 * s), kGold);
        return;
    }
    case 9: // a shot at the head or the legs: the red sight with its dot, centred on the point
        sight(32, 32, 17, kRed, true);
        return;
    case 10: // a shot at the body: the red sight, centred on the point
        sight(32, 32, 17, kRed, false);
        return;
    case 11: { // a stroke of the knife: the blade slanting down to its tip at the point
        c.Polygon({P(30, 34), P(50, 12), P(56, 16), P(36, 38)}, kInk);          // the blade's outline
        c.Polygon({P(33, 33), P(51, 15), P(53, 17), P(35, 35)}, kWhite);        // the steel
        c.Polygon({P(30, 34), P(36, 38), P(32, 32)}, kInk);
        inked_line(46, 8, 60, 22, 4.0f, kGold);                                   // the guard
        inked_line(53, 15, 60, 8, 6.0f, Rgba{110, 70, 40, 255});                // the grip
        c.Disc(X(32), Y(32), 3.0f * s, kRed);
        return;
    }
    case 0: // the arrow, its tip at the point
        c.Polygon({P(19, 18), P(19, 56), P(29, 47), P(36, 62), P(44, 58), P(37, 44), P(50, 44)}, kInk);
        c.Polygon({P(22, 25), P(22, 49), P(29, 42), P(36, 56), P(40, 54), P(33, 41), P(43, 41)}, kWhite);
        return;
    default: return; // the sheet's spare cells
    }
}

// The message panel's frames, painted at twice the size they were first laid out for (a
// frame 64 pixels high), so that a bubble stretched over a fifth of the view keeps a smooth
// outline. The speech bubbles (frames 1 and 2) carry no inner line: the game writes their
// text close to the plate's rim, and a line there would run through the letters; nor a tail:
// the game draws it from whichever side of the bubble faces the speaker.
void DrawPanel(Canvas& c, int f, int x, int y, int w, int h) {
    const float s = h / 64.0f;
    const Rgba tint = f == 9 ? Rgba{150, 60, 50, 255} : Mix(kOliveDark, kSand, (f % 4) * 0.12f);
    const bool speech = f == 1 || f == 2;
    const int rim = (int)std::lround(1 * s), plate = (int)std::lround(3 * s);
    c.RoundRect(x + rim, y + rim, w - 2 * rim, h - 2 * rim, 8.0f * s, kInk);
    c.RoundRect(x + plate, y + plate, w - 2 * plate, h - 2 * plate, 6.0f * s, tint);
    if (speech) { // a soft light along the plate's upper rim, clear of the letters
        c.Fill(x + plate + (int)(6 * s), y + plate + (int)s, w - 2 * plate - (int)(12 * s), (int)std::max(1.0f, s),
               Shade(tint, 1.25f));
    } else {
        const int in = (int)std::lround(7 * s);
        c.Frame(x + in, y + in, w - 2 * in, h - 2 * in, (int)std::max(1.0f, s), Shade(tint, 1.4f));
    }
}

void DrawFace(Canvas& c, int f, int x, int y, int w, int, Rgba skin, Rgba helmet) {
    const int expr = f % 6, band = (f / 6) % 3;
    const float cx = x + w / 2.0f, cy = y + w * 0.55f, r = w * 0.34f;
    c.Disc(cx, cy, r + 1.5f, kInk);
    c.Disc(cx, cy, r, expr == 5 ? Shade(skin, 0.6f) : skin);
    // helmet
    for (int j = 0; j < (int)(r * 0.9f); ++j) {
        const float yy = cy - r * 0.15f - j;
        const float half = std::sqrt(std::max(0.0f, (r + 3) * (r + 3) - (cy - yy) * (cy - yy)));
        c.Fill((int)(cx - half), (int)yy, (int)(2 * half), 1, helmet);
    }
    c.Fill((int)(cx - r - 4), (int)(cy - r * 0.2f), (int)(2 * r + 8), 3, Shade(helmet, 0.7f));
    // eyes
    const float ey = cy + r * 0.1f, ex = r * 0.38f;
    if (expr == 5) {
        for (float s : {-1.0f, 1.0f}) {
            c.Line(cx + s * ex - 3, ey - 3, cx + s * ex + 3, ey + 3, 1.5f, kInk);
            c.Line(cx + s * ex - 3, ey + 3, cx + s * ex + 3, ey - 3, 1.5f, kInk);
        }
    } else {
        const float er = expr == 2 ? 1.5f : 2.5f;
        c.Disc(cx - ex, ey, er, kInk);
        c.Disc(cx + ex, ey, er, kInk);
        if (expr == 3) { // frown
            c.Line(cx - ex - 4, ey - 5, cx - ex + 3, ey - 3, 1.5f, kInk);
            c.Line(cx + ex + 4, ey - 5, cx + ex - 3, ey - 3, 1.5f, kInk);
        }
    }
    // mouth
    const float my = cy + r * 0.55f;
    if (expr == 1)
        for (int k = -6; k <= 6; ++k) c.Disc(cx + k, my + (36 - k * k) / 18.0f, 1.0f, kInk);
    else if (expr == 2 || expr == 3)
        c.Line(cx - 5, my + 2, cx + 5, my + 2, 2.0f, kInk);
    else if (expr == 4)
        c.Disc(cx, my + 1, 2.5f, kInk);
    else
        c.Line(cx - 5, my, cx + 5, my, 1.5f, kInk);
    // bruises and blood by health band
    if (band >= 1) c.Disc(cx + r * 0.5f, cy + r * 0.35f, 3.0f, Rgba{120, 70, 110, 255});
    if (band >= 2) c.Line(cx - r * 0.6f, cy - r * 0.1f, cx - r * 0.4f, cy + r * 0.5f, 2.5f, kRed);
}

void DrawRounds(Canvas& c, int f, int x, int y, int w, int h) {
    const int family = f / 4, rounds = 4 - f % 4;
    for (int k = 0; k < rounds; ++k) {
        const int bx = x + 3 + k * (w - 6) / 4, bw = (w - 6) / 4 - 3;
        switch (family) {
        case 3: // grenades: one per frame, centred
            if (k == 0) {
                c.Disc(x + w / 2.0f, y + h / 2.0f + 1, h * 0.38f, kOliveDark);
                c.Fill(x + w / 2 - 2, y + 1, 4, 3, kGrey);
            }
            break;
        case 2: // shells
            c.Fill(bx, y + 3, bw, h - 6, kRed);
            c.Fill(bx, y + h - 6, bw, 3, kGold);
            break;
        default: // cartridges
            c.RoundRect(bx, y + 2, bw, h - 4, 2.5f, family == 4 ? Shade(kGold, 0.8f) : kGold);
            c.Fill(bx, y + h / 2, bw, h / 2 - 2, Shade(kGold, 0.6f));
            break;
        }
    }
}

void DrawBar(Canvas& c, int f, int x, int y, int w, int h) {
    static const Rgba colours[16] = {kGreen, kRed,  kBlue, kGold,  kGrey, kSand, kOlive, kWhite,
                                     kGreen, kBlue, kGold, kRed,   kGrey, kBlue, kGreen, kRed};
    c.Fill(x, y, w, h, kInk);
    c.VGradient(x + 1, y + 1, w - 2, h - 2, Shade(colours[f], 1.3f), Shade(colours[f], 0.7f));
}

void DrawIcon(Canvas& c, int f, int x, int y, int w, int h) {
    if (f == 0) return; // an empty slot
    static const Rgba tints[8] = {kGold, kRed, kGreen, kBlue, kGrey, kSand, kWhite, kOlive};
    const Rgba t = tints[(f / 8) % 8];
    const float cx = x + w / 2.0f, cy = y + h / 2.0f, r = w * 0.36f;
    switch (f % 8) {
    case 0: c.Disc(cx, cy, r, t); c.Ring(cx, cy, r * 0.65f, 1.5f, kInk); break;
    case 1: c.RoundRect(x + 5, y + 9, w - 10, h - 18, 3.0f, t); c.Fill(x + 8, y + 12, w - 16, 2, kInk); break;
    case 2: c.Polygon({{cx, cy - r}, {cx + r, cy}, {cx, cy + r}, {cx - r, cy}}, t); break;
    case 3: c.Fill((int)(cx - 3), (int)(cy - r), 6, (int)(2 * r), t); c.Fill((int)(cx - r), (int)(cy - 3), (int)(2 * r), 6, t); break;
    case 4: c.Line(cx - r, cy + r, cx + r, cy - r, 4.0f, t); c.Disc(cx + r * 0.7f, cy - r * 0.7f, 3.0f, kInk); break;
    case 5: c.Disc(cx, cy + 2, r * 0.8f, t); c.Fill((int)(cx - 2), (int)(cy - r), 4, 6, kGrey); break;
    case 6: c.RoundRect(x + 8, y + 4, w - 16, h - 8, 3.0f, t); c.Frame(x + 8, y + 4, w - 16, h - 8, 1, kInk); break;
    default: c.Ring(cx, cy, r * 0.8f, 3.0f, t); break;
    }
}

// The last cell of the misc sheet holds the cloud layer's picture (HUD item 57), the cells
// before it the rain (0) and the target arrow's looks (1 and on).
constexpr int kCloudFrame = 7;

void DrawMisc(Canvas& c, int f, int x, int y, int w, int h) {
    if (f == 0) { // rain: slanting cyan streaks, translucent once keyed
        // Laid out on a grid of 128 by 128, each of its points a square of the cell's pixels.
        const int s = std::max(1, w / 128);
        for (int k = 0; k < 40; ++k) {
            const int sx = (k * 37) % 128, sy = (k * 53) % 128;
            for (int j = 0; j < 10; ++j) c.Fill(x + (sx + j / 4) * s, y + (sy + j) * s, s, s, kShadow);
        }
        return;
    }
    if (f == kCloudFrame) { // cloud shadows: a few soft-rimmed banks of overlapping puffs
        struct Puff {
            float x, y, r;
        };
        static constexpr Puff puffs[] = {{0.22f, 0.25f, 0.10f}, {0.32f, 0.22f, 0.12f}, {0.42f, 0.27f, 0.09f},
                                         {0.30f, 0.31f, 0.08f}, {0.70f, 0.58f, 0.11f}, {0.80f, 0.54f, 0.09f},
                                         {0.62f, 0.62f, 0.08f}, {0.74f, 0.66f, 0.07f}, {0.24f, 0.78f, 0.08f},
                                         {0.33f, 0.80f, 0.06f}};
        for (const Puff& p : puffs) {
            c.HardDisc(x + p.x * w, y + p.y * h, p.r * w, kShadow);
            c.HardDisc(x + p.x * w, y + p.y * h, p.r * w * 0.7f, kShadowDark);
        }
        return;
    }
    // target arrow pointing right, brighter with the frame number
    const float cx = x + w / 2.0f, cy = y + h / 2.0f, r = w * 0.4f;
    const Rgba col = Mix(kGold, kRed, (f - 1) / 6.0f);
    c.Polygon({{cx - r, cy - r * 0.2f}, {cx + r * 0.2f, cy - r * 0.2f}, {cx + r * 0.2f, cy - r * 0.55f}, {cx + r, cy},
               {cx + r * 0.2f, cy + r * 0.55f}, {cx + r * 0.2f, cy + r * 0.2f}, {cx - r, cy + r * 0.2f}},
              col);
}

// The walk HUD's geometry on the wide screens (view units, y up), shared by the layout and
// by the panel pictures drawn to fit it: the inventory's tray with its sixteen slots, the
// quit button beside it, the ammunition panel at the foot on the right. The tray keeps close
// round its two rows of eight slots and stands with the quit button in the top right-hand
// corner, so that it covers as little of the map as it can.
struct Box {
    float x, y, w, h;
};
constexpr float kSlotSize = 0.07f, kSlotStep = 0.076f, kTrayPad = 0.01f;
constexpr float kTrayW = 7 * kSlotStep + kSlotSize + 2 * kTrayPad, kTrayH = kSlotStep + kSlotSize + 2 * kTrayPad;
constexpr float kQuitW = 0.12f, kQuitGap = 0.012f, kQuitRight = 1.175f, kTrayTop = 0.712f;
constexpr Box kQuit{kQuitRight - kQuitW, kTrayTop - kTrayH, kQuitW, kTrayH};
constexpr Box kTray{kQuit.x - kQuitGap - kTrayW, kTrayTop - kTrayH, kTrayW, kTrayH};
constexpr float kSlotLeft = kTray.x + kTrayPad, kSlotTop = kTrayTop - kTrayPad;
constexpr Box kAmmoPanel{0.84f, -0.715f, 0.34f, 0.17f};
// What the ammunition panel holds moves up against it on 1280 x 800 and 1024 x 768 (by up to
// 0.07), so it is drawn on a strip of its own that moves with it (item 30): the experience
// bar's groove with its name, a cartridge, and the dark window of the count. The panel is as
// tall as the main bar and the strip keeps inside the panel's gold line in every mode: low on
// 1280 x 768, in the middle on 1280 x 800, high on 1024 x 768. The face and the life bar move
// the same way on the main bar, which is as tall for them.
constexpr Box kAmmoStrip{0.862f, -0.694f, 0.296f, 0.06f};
constexpr Box kExpBar{0.905f, -0.674f, 0.05f, 0.02f};
// The count's window holds any count from 0 to 9999: the game steps the number left by 0.02 a
// digit while its glyphs advance 0.036, so a longer number also reaches further right (four
// digits span 0.04 to 0.188 right of the anchor).
constexpr float kCountWindowLeft = 0.985f, kCountWindowRight = 1.152f, kCartridgeLeft = 0.955f;
// The count's anchor: the number stands 0.075 above z, level with the strip's middle.
constexpr float kCountAnchorX = 0.96f, kCountAnchorY = kAmmoStrip.y + kAmmoStrip.h / 2 - 0.075f;

Box Slot_Box(int k) {
    return {kSlotLeft + (k % 8) * kSlotStep, kSlotTop - kSlotSize - (k / 8) * kSlotStep, kSlotSize, kSlotSize};
}

// Where each piece lies on the static HUD panels picture (pixels, from the top left).
struct Pix {
    int x, y, w, h;
};
constexpr int kPanelsSize = 512;
constexpr Pix kPixMainBar{0, 0, 256, 64}, kPixSquare{0, 64, 128, 64}, kPixTooltip{128, 64, 128, 64},
    kPixShadow{0, 128, 256, 64}, kPixEndPlate{0, 192, 256, 64}, kPixAmmoPanel{256, 0, 256, 112},
    kPixRadar{256, 112, 128, 112}, kPixQuit{384, 112, 80, 112}, kPixTray{0, 256, 512, 136},
    kPixAmmoStrip{0, 416, 256, 48};

// A dark plate with a gold line inside its rim, lit along the top: the look of every frame.
void Plate(Canvas& c, const Pix& p, float radius) {
    c.RoundRect(p.x, p.y, p.w, p.h, radius, kInk);
    c.RoundRect(p.x + 3, p.y + 3, p.w - 6, p.h - 6, radius - 2, Rgba{44, 50, 34, 255});
    c.VGradient(p.x + 8, p.y + 6, p.w - 16, std::min(10, p.h / 6), Shade(kOlive, 0.9f), Rgba{44, 50, 34, 255});
    c.Frame(p.x + 7, p.y + 7, p.w - 14, p.h - 14, 1, kGold);
}

// A sunken well: dark inside, shadowed along the top and left, lit along the bottom and right.
void Well(Canvas& c, int x, int y, int w, int h) {
    c.Fill(x - 1, y - 1, w + 2, h + 2, kInk);
    c.Fill(x, y, w, h, Rgba{30, 36, 28, 255});
    c.Fill(x, y, w, 3, Rgba{18, 20, 16, 255});
    c.Fill(x, y, 3, h, Rgba{18, 20, 16, 255});
    c.Fill(x, y + h - 2, w, 2, Rgba{92, 100, 70, 255});
    c.Fill(x + w - 2, y, 2, h, Rgba{92, 100, 70, 255});
}

void Centred_Text(Canvas& c, const std::string& s, int cx, int baseline, int size, Rgba col) {
    const int w = Canvas::TextWidth(s, size, true);
    c.Text(s, cx - w / 2 + 1, baseline + 1, size, kInk, true);
    c.Text(s, cx - w / 2, baseline, size, col, true);
}

// The inventory's tray: a see-through plate (the map shows through it, a little darkened)
// inside a thin gold line, and a faint outline where each of the sixteen slots lies, so that
// a newcomer finds where his inventory is while it holds nothing. It keeps close round the
// slots: what it covers of the world cannot be clicked.
void Tray(Canvas& c) {
    const Pix& p = kPixTray;
    c.RoundRect(p.x, p.y, p.w, p.h, 10.0f, kInk);
    c.RoundRect(p.x + 2, p.y + 2, p.w - 4, p.h - 4, 8.0f, Shade(kGold, 0.8f));
    // The see-through inside, hard-edged: a soft edge would mix the key colour into the rim.
    const float r = 6.0f, x0 = p.x + 4, y0 = p.y + 4, x1 = p.x + p.w - 4, y1 = p.y + p.h - 4;
    for (int y = (int)y0; y < (int)y1; ++y)
        for (int x = (int)x0; x < (int)x1; ++x) {
            const float dx = std::max({x0 + r - (x + 0.5f), x + 0.5f - (x1 - r), 0.0f});
            const float dy = std::max({y0 + r - (y + 0.5f), y + 0.5f - (y1 - r), 0.0f});
            if (dx * dx + dy * dy <= r * r) c.Put(x, y, kShadow);
        }
    const float sx = p.w / kTray.w, sy = p.h / kTray.h;
    const Rgba line{112, 118, 92, 255}, lit{150, 156, 120, 255};
    for (int k = 0; k < 16; ++k) {
        const Box b = Slot_Box(k);
        const int x = p.x + (int)std::lround((b.x - kTray.x) * sx);
        const int y = p.y + (int)std::lround((kTray.y + kTray.h - b.y - b.h) * sy);
        const int w = (int)std::lround(b.w * sx), h = (int)std::lround(b.h * sy);
        // two pixels, dark along the top and left, lit along the foot and right: a shallow well
        c.Fill(x, y, w, 2, line);
        c.Fill(x, y, 2, h, line);
        c.Fill(x, y + h - 2, w, 2, lit);
        c.Fill(x + w - 2, y, 2, h, lit);
    }
}

// The radar's glass: a dark green screen with a grid and rings round its centre, so that it
// reads as a radar while nothing moves on it.
void Radar(Canvas& c) {
    const Pix& p = kPixRadar;
    c.RoundRect(p.x, p.y, p.w, p.h, 8.0f, kInk);
    c.RoundRect(p.x + 4, p.y + 4, p.w - 8, p.h - 8, 6.0f, Rgba{22, 48, 30, 255});
    const Rgba grid{44, 86, 52, 255};
    for (int k = 1; k < 4; ++k) {
        c.Fill(p.x + 8 + k * (p.w - 16) / 4, p.y + 8, 1, p.h - 16, grid);
        c.Fill(p.x + 8, p.y + 8 + k * (p.h - 16) / 4, p.w - 16, 1, grid);
    }
    const float cx = p.x + p.w / 2.0f, cy = p.y + p.h / 2.0f;
    for (float r : {14.0f, 28.0f, 42.0f}) c.Ring(cx, cy, r, 1.2f, Rgba{60, 120, 70, 255});
    c.Frame(p.x + 6, p.y + 6, p.w - 12, p.h - 12, 2, kGold);
}

// The ammunition panel's strip (kAmmoStrip): "EXP" and the groove the experience bar fills,
// a cartridge, and the window the count of rounds is written in.
void Ammo_Strip(Canvas& c) {
    const Pix& p = kPixAmmoStrip;
    const float sx = p.w / kAmmoStrip.w, sy = p.h / kAmmoStrip.h;
    auto px = [&](float vx) { return p.x + (int)std::lround((vx - kAmmoStrip.x) * sx); };
    auto py = [&](float vy) { return p.y + (int)std::lround((kAmmoStrip.y + kAmmoStrip.h - vy) * sy); };
    c.RoundRect(p.x, p.y, p.w, p.h, 8.0f, Rgba{36, 40, 28, 255});
    const int mid = p.y + p.h / 2;
    c.Text("EXP", p.x + 3, mid + 5, 12, kSand, true);
    const int gx0 = px(kExpBar.x) - 3, gx1 = px(kExpBar.x + kExpBar.w) + 3;
    const int gy0 = py(kExpBar.y + kExpBar.h) - 3, gy1 = py(kExpBar.y) + 3;
    Well(c, gx0, gy0, gx1 - gx0, gy1 - gy0);
    // the cartridge, upright
    const int bx = px(kCartridgeLeft) + 7, bw = 10;
    c.RoundRect(bx, mid - 15, bw, 20, 5.0f, kGold);
    c.Fill(bx, mid - 2, bw, 16, Shade(kGold, 0.75f));
    c.Fill(bx - 1, mid + 12, bw + 2, 3, Shade(kGold, 0.55f));
    const int wx0 = px(kCountWindowLeft), wx1 = px(kCountWindowRight);
    Well(c, wx0, p.y + 4, wx1 - wx0, p.h - 8);
}

// The quit button: a door with the way out, and its word.
void Quit_Button(Canvas& c) {
    const Pix& p = kPixQuit;
    c.RoundRect(p.x, p.y, p.w, p.h, 10.0f, kInk);
    c.RoundRect(p.x + 3, p.y + 3, p.w - 6, p.h - 6, 8.0f, Rgba{120, 36, 30, 255});
    c.VGradient(p.x + 8, p.y + 6, p.w - 16, 12, Rgba{170, 70, 56, 255}, Rgba{120, 36, 30, 255});
    c.Frame(p.x + 7, p.y + 7, p.w - 14, p.h - 14, 1, kGold);
    // the door frame and the door swung open
    const int dw = 34, dh = 46, dx = p.x + (p.w - dw) / 2, dy = p.y + 16;
    c.Fill(dx, dy, dw, dh, kInk);
    c.Fill(dx + 3, dy + 3, dw - 6, dh - 3, Rgba{250, 226, 150, 255});
    c.Polygon({{(float)dx + 3, (float)dy + 3}, {(float)dx + 24, (float)dy + 10}, {(float)dx + 24, (float)dy + dh + 6},
               {(float)dx + 3, (float)dy + dh}},
              Rgba{110, 72, 40, 255});
    c.Disc(dx + 18, dy + dh / 2.0f + 4, 2.5f, kGold);
    Centred_Text(c, "QUIT", p.x + p.w / 2, p.y + p.h - 16, 20, kWhite);
}

// The effects slot 8 shows in the world, in the foot row's last cells, which no panel covers
// (the ammunition strip ends at the row's middle): 61 the flash at a shooter's muzzle, 62 the
// one at the player's shotgun, wider and redder, 63 the shadow under a grenade in flight; 60 stays
// clear for the animations nothing asks for. The flashes spin as they fade, so all three are
// round, and each keeps a few pixels off its cell's edge. The picture is keyed: the shadow is
// the loader's two translucent blacks, the flashes solid.
constexpr int kPanelsCell = kPanelsSize / PANELS_SHEET_COLS;
constexpr int kCellClear = 60, kCellFlash = 61, kCellShotgunFlash = 62, kCellGrenadeShadow = 63;

std::vector<std::pair<float, float>> Star(float cx, float cy, int points, float outer, float inner, float turn) {
    std::vector<std::pair<float, float>> pts;
    for (int k = 0; k < 2 * points; ++k) {
        const float a = turn + (float)k * 3.14159265f / points, r = k % 2 ? inner : outer;
        pts.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
    }
    return pts;
}

void Panels_Effects(Canvas& c) {
    const auto centre = [](int cell) {
        return std::pair<float, float>{(cell % PANELS_SHEET_COLS + 0.5f) * kPanelsCell,
                                       (cell / PANELS_SHEET_COLS + 0.5f) * kPanelsCell};
    };
    {
        const auto [x, y] = centre(kCellFlash);
        c.Polygon(Star(x, y, 8, 26, 9, 0.0f), Rgba{250, 160, 50, 255});
        c.Polygon(Star(x, y, 8, 17, 7, 0.39f), Rgba{255, 222, 110, 255});
        c.Disc(x, y, 6, Rgba{255, 252, 232, 255});
    }
    {
        const auto [x, y] = centre(kCellShotgunFlash);
        c.Polygon(Star(x, y, 12, 28, 15, 0.0f), Rgba{236, 110, 40, 255});
        c.Polygon(Star(x, y, 12, 20, 11, 0.26f), Rgba{255, 190, 80, 255});
        c.Disc(x, y, 9, Rgba{255, 240, 190, 255});
    }
    {
        const auto [x, y] = centre(kCellGrenadeShadow);
        c.HardDisc(x, y, 22, kShadow);
        c.HardDisc(x, y, 14, kShadowDark);
    }
}

AnimDef Panels_Sheet() {
    AnimDef d;
    d.width = 0.1f;
    d.height = 0.1f;
    d.column = PANELS_SHEET_ROWS;
    d.frames = PANELS_SHEET_COLS * PANELS_SHEET_ROWS;
    d.delay.assign((size_t)d.frames, 100);
    d.anims.assign(PANELS_ANIM_SHOTGUN_FLASH + 1, std::vector<int>{kCellClear});
    d.anims[PANELS_ANIM_FLASH] = {kCellFlash};
    d.anims[PANELS_ANIM_GRENADE_SHADOW] = {kCellGrenadeShadow};
    d.anims[PANELS_ANIM_SHOTGUN_FLASH] = {kCellShotgunFlash};
    return d;
}

// The HUD panels picture, 512 x 512, keyed: the main bar's backing, the square frame
// (the weapon), the tooltip's backing, a shadow strip, the bar's end plate, the ammunition
// panel, the radar, the quit button and the inventory's tray (kPix... above); with its sheet
// (Panels_Sheet) it is also the sheet of slot 8's effects.
bool WritePanels(const std::string& root) {
    Canvas c(kPanelsSize, kPanelsSize, kClear);
    Plate(c, kPixMainBar, 10.0f);
    // the square frame (the weapon): a sunken dark glass in a gold frame
    c.RoundRect(0, 64, 128, 64, 8.0f, kInk);
    c.RoundRect(4, 68, 120, 56, 6.0f, Rgba{30, 40, 30, 255});
    c.Frame(8, 72, 112, 48, 2, kGold);
    c.RoundRect(128, 64, 128, 64, 8.0f, kInk);
    c.RoundRect(131, 67, 122, 58, 6.0f, Rgba{40, 44, 36, 255});
    c.Fill(0, 128, 256, 64, kShadowDark);
    // the end plate: olive with a sand rim
    c.RoundRect(0, 192, 256, 64, 10.0f, kInk);
    c.RoundRect(3, 195, 250, 58, 8.0f, kOlive);
    c.Frame(8, 200, 240, 48, 1, kSand);
    Plate(c, kPixAmmoPanel, 10.0f);
    Radar(c);
    Quit_Button(c);
    Tray(c);
    Ammo_Strip(c);
    Panels_Effects(c);
    return Save_Canvas(root + "/Data/hud/panels.tga", c, true) &&
           Write_Anim_Def(root + "/Data/hud/panels.dat", Panels_Sheet());
}

bool WriteFaces(const std::string& root, const std::string& name, Rgba skin, Rgba helmet) {
    return Write_Sheet(root, name, SheetLayout{64, 64, 8, 4}, true,
                       [&](Canvas& c, int f, int x, int y, int w, int h) { DrawFace(c, f, x, y, w, h, skin, helmet); },
                       OneFrameEach(32, 32), 0.16f, 0.16f);
}

// ---- HUD layout ----

// A record drawn at (x, y) with its collision box over the same rectangle.
ObjectRec Placed(float x, float y, float w, float h, int slot, int anim, int anim_state, int priority) {
    ObjectRec r;
    r.x = x;
    r.y = y;
    r.width = w;
    r.height = h;
    r.w = x;
    r.z = y;
    r.box_width = w;
    r.box_height = h;
    r.id = slot;
    r.anim = anim;
    r.anim_state = anim_state;
    r.priority = priority;
    r.light = 1.0f;
    return r;
}

ObjectRec Item(float x, float y, float w, float h, int slot, int anim, float alpha, int priority) {
    ObjectRec r = Placed(x, y, w, h, slot, anim, 2, priority);
    r.alpha = alpha;
    return r;
}

ObjectRec Panel(float x, float y, float w, float h, const Pix& p, float alpha, int priority) {
    ObjectRec r = Item(x, y, w, h, 8, 0, alpha, priority);
    r.anim_state = 3;
    Set_UV(r, p.x, p.y, p.w, p.h, kPanelsSize, kPanelsSize);
    return r;
}
ObjectRec Panel(const Box& b, const Pix& p, float alpha, int priority) {
    return Panel(b.x, b.y, b.w, b.h, p, alpha, priority);
}

} // namespace

void Set_UV(ObjectRec& r, int x, int y, int w, int h, int pic_w, int pic_h) {
    const float u0 = (float)x / pic_w, u1 = (float)(x + w) / pic_w;
    const float v0 = 1.0f - (float)(y + h) / pic_h, v1 = 1.0f - (float)y / pic_h;
    r.u[0] = u0; r.v[0] = v0;
    r.u[1] = u1; r.v[1] = v0;
    r.u[2] = u1; r.v[2] = v1;
    r.u[3] = u0; r.v[3] = v1;
}

std::vector<TextureSlot> Hud_Texture_Slots() {
    return {{0, "Data/hud/font"},  {3, "Data/hud/cursor"}, {0, "Data/hud/font2"}, {3, "Data/hud/message"},
            {3, "Data/hud/faces"}, {3, "Data/hud/rounds"}, {3, "Data/hud/bars"},  {3, "Data/hud/icons"},
            {4, "Data/hud/panels"}, {3, "Data/hud/misc"}};
}

bool Write_Hud_Textures(const std::string& root) {
    bool ok = Make_Dirs(root + "/Data/hud");
    ok = Write_Font_Sheet(root, "Data/hud/font") && ok;
    ok = Write_Font_Sheet(root, "Data/hud/font2", 16) && ok;
    ok = Write_Sheet(root, "Data/hud/cursor", SheetLayout{64, 64, 8, 2}, true, DrawCursor, OneFrameEach(12, 12), 0.06f,
                     0.06f) && ok;
    ok = Write_Sheet(root, "Data/hud/message", SheetLayout{256, 128, 4, 4}, true, DrawPanel, OneFrameEach(16, 16), 0.6f,
                     0.3f) &&
         ok;
    ok = WriteFaces(root, "Data/hud/faces", Rgba{222, 180, 140, 255}, kOlive) && ok;
    ok = WriteFaces(root, "Data/hud/faces1", Rgba{190, 150, 120, 255}, Rgba{90, 90, 96, 255}) && ok;
    ok = WriteFaces(root, "Data/hud/faces2", Rgba{160, 112, 80, 255}, Rgba{110, 84, 50, 255}) && ok;
    ok = WriteFaces(root, "Data/hud/faces3", Rgba{236, 200, 170, 255}, Rgba{60, 80, 52, 255}) && ok;
    ok = Write_Sheet(root, "Data/hud/rounds", SheetLayout{64, 16, 4, 8}, true, DrawRounds, OneFrameEach(32, 32), 0.06f,
                     0.05f) && ok;
    ok = Write_Sheet(root, "Data/hud/bars", SheetLayout{128, 16, 2, 8}, true, DrawBar, OneFrameEach(16, 16), 0.3f,
                     0.03f) && ok;
    ok = Write_Sheet(root, "Data/hud/icons", SheetLayout{32, 32, 16, 8}, true, DrawIcon, OneFrameEach(150, 128), 0.08f,
                     0.08f) && ok;
    ok = WritePanels(root) && ok;
    // Cells of 256 pixels: the cloud layer spreads its cell over the whole view, about five
    // of the screen's pixels to one of the picture's, fine enough for its rims to read as soft.
    ok = Write_Sheet(root, "Data/hud/misc", SheetLayout{256, 256, 4, 2}, true, DrawMisc, OneFrameEach(8, 8), 0.1f,
                     0.1f) && ok;
    return ok;
}

std::vector<ObjectRec> Hud_Layout() {
    std::vector<ObjectRec> h(HUD_ITEMS, Item(0, 0, 0.05f, 0.05f, 8, 0, 0.0f, 3));
    for (ObjectRec& r : h) Set_UV(r, kPixShadow.x, kPixShadow.y, kPixShadow.w, kPixShadow.h, kPanelsSize, kPanelsSize);
    // The walk HUD is laid out for the wide screens (the view 1.2 either side); on 1024 x 768
    // the scene loader moves the main bar's items (0, 3, 4, 5, 29, 33, 36) 0.2 right and the
    // right-hand ones (30, 38, 46, 49, 50, the inventory) 0.2 left, the frames a little down
    // and what they hold a little up (and on 1280 x 800 the face, the bars, the weapon icon
    // and the ammunition count up too): each item keeps inside its frame in every mode. The
    // rounds (7 to 10) and the grenade icon (37) stay where they are in every mode, on the
    // part of the main bar that both placings share.
    //
    // Three frames hold everything: the main bar at the foot on the left (the radar, the
    // face, the life bar, the rounds, the weapon), the ammunition panel at the foot on the
    // right (49: the rounds carried for the weapon in hand, and the experience bar) and the
    // inventory's tray at the top on the right (50: a well under each slot), with the quit
    // button at its end.
    h[0] = Panel(-1.18f, -0.715f, 0.78f, 0.19f, kPixMainBar, 1.0f, 5);         // main bar backing
    h[1] = Item(0.0f, 0.0f, 0.06f, 0.06f, 1, 0, 1.0f, 0);                        // pointer
    h[2] = Item(-0.3f, 0.1f, 0.6f, 0.3f, 3, 0, 0.0f, 1);                         // message panel
    h[3] = Panel(-1.165f, -0.695f, 0.17f, 0.15f, kPixRadar, 1.0f, 4);          // radar box
    h[4] = Item(-0.985f, -0.70f, 0.09f, 0.09f, 4, 1, 1.0f, 3);                   // face
    h[5] = Item(-0.88f, -0.653f, 0.26f, 0.03f, 6, 14, 1.0f, 3);                  // life bar
    // The tooltip backing: as wide as a caption of a dozen letters (0.0216 a letter) and no
    // wider, so that a caption put beside the pointer leaves the pointer and what it points at
    // in sight: one at its left starts 0.34 left of the pointer and so ends short of the
    // pointer's picture (0.03 either side of it).
    h[6] = Panel(0.45f, -0.74f, 0.31f, 0.12f, kPixTooltip, 0.0f, 2);
    // The rounds, under the life bar: right of where the radar stands at 1024 x 768 and left
    // of the weapon's frame on the wide screens.
    for (int k = 0; k < 4; ++k) h[7 + k] = Item(-0.795f + k * 0.0475f, -0.712f, 0.045f, 0.05f, 5, 0, 1.0f, 3);
    for (int k = 0; k < 16; ++k) { // inventory slots, each over its well in the tray
        const Box b = Slot_Box(k);
        h[11 + k] = Item(b.x, b.y, b.w, b.h, 7, 0, 0.0f, 3);
    }
    h[27] = Item(0.0f, 0.0f, 0.08f, 0.08f, 7, 0, 0.0f, 0);  // held item
    h[28] = Item(0.08f, 0.0f, 0.08f, 0.08f, 7, 0, 0.0f, 0); // its right half
    h[29] = Panel(-0.45f, -0.70f, 0.04f, 0.16f, kPixEndPlate, 1.0f, 5);        // the bar's end plate
    // The ammunition count: the game writes the number right-aligned against the corner of
    // item 30's box (w, z), 0.075 above it, into the window of the strip item 30 draws.
    h[30] = Panel(kAmmoStrip, kPixAmmoStrip, 1.0f, 4);
    h[30].w = kCountAnchorX;
    h[30].z = kCountAnchorY;
    h[30].box_width = kAmmoStrip.x + kAmmoStrip.w - h[30].w;
    h[30].box_height = kAmmoStrip.y + kAmmoStrip.h - h[30].z;
    h[33] = Panel(-0.60f, -0.70f, 0.14f, 0.15f, kPixSquare, 1.0f, 4);          // weapon frame (stats)
    h[36] = Item(-0.585f, -0.695f, 0.07f, 0.07f, 7, 1, 1.0f, 3);               // weapon icon
    h[37] = Item(-0.51f, -0.69f, 0.05f, 0.05f, 7, 5, 1.0f, 3);                 // grenade icon
    h[38] = Item(kExpBar.x, kExpBar.y, kExpBar.w, kExpBar.h, 6, 13, 1.0f, 3);  // experience bar
    h[39] = Item(-1.0f, -0.75f, 2.0f, 1.5f, 9, 0, 0.0f, 5);                    // rain layer
    h[51] = Item(-1.0f, -0.75f, 2.0f, 1.5f, 9, 0, 0.0f, 5);                    // second rain layer
    // The cloud layer: the shadows of clouds over the whole of a walk's view in every mode
    // (the walk zooms out 0.1 beyond the screen's own view: 1.3 either side on the wide
    // screens, 1.1 by 0.825 on 1024 x 768). Like every item the game shows by itself, it
    // needs a place of its own: the default is a small square of shadow at the view's middle.
    h[57] = Item(-1.3f, -0.825f, 2.6f, 1.65f, 9, kCloudFrame, 0.0f, 5);
    // The box's two buttons (OK or yes, cancel or no), side by side along the panel's foot.
    h[40] = Item(-0.2f, 0.115f, 0.16f, 0.08f, 3, 4, 0.0f, 0);
    h[41] = Item(0.04f, 0.115f, 0.16f, 0.08f, 3, 5, 0.0f, 0);
    h[42] = Item(-0.2f, 0.1f, 0.4f, 0.03f, 6, 3, 0.0f, 1);                     // effects volume
    h[43] = Item(-0.2f, 0.0f, 0.4f, 0.03f, 6, 2, 0.0f, 1);                     // music volume
    h[45] = Item(-0.1f, 0.66f, 0.2f, 0.02f, 6, 14, 0.0f, 1);                   // enemy bar
    // The quit button, right of the inventory's row (clear of its slots) in every mode.
    h[46] = Panel(kQuit, kPixQuit, 1.0f, 4);
    h[49] = Panel(kAmmoPanel, kPixAmmoPanel, 1.0f, 5);                         // ammunition panel
    h[50] = Panel(kTray, kPixTray, 1.0f, 5);                                   // inventory's tray
    // The keys and the map (hidden while walking, as is the grenade icon) where the grenade is.
    h[52] = Item(-0.51f, -0.69f, 0.05f, 0.05f, 7, 2, 0.0f, 3);
    h[53] = Item(-0.51f, -0.69f, 0.05f, 0.05f, 7, 4, 0.0f, 3);
    // The target arrow circles the view's middle, where the speech bubbles stand: it is drawn
    // before them (a lower layer than the bubble's 1), so a bubble is read whole.
    h[56] = Item(-0.05f, 0.3f, 0.1f, 0.1f, 9, 1, 0.0f, 2);                     // target arrow
    for (int k = 42; k <= 43; ++k) h[k].box_width = h[k].width;
    return h;
}

Hud_Window Ammo_Count_Window() {
    // The well Ammo_Strip paints: 4 pixels in from the strip's top and foot.
    const float inset = 4.0f / kPixAmmoStrip.h;
    return {(kCountWindowLeft - kAmmoStrip.x) / kAmmoStrip.w, inset, (kCountWindowRight - kAmmoStrip.x) / kAmmoStrip.w,
            1.0f - inset};
}

bool Write_Hud_Layout(const std::string& root) {
    const std::vector<ObjectRec> h = Hud_Layout();
    SceneHeader head;
    head.game_mode = 3;
    Make_Dirs(root + "/scene/episode0");
    return Write_Object_File(root + "/scene/episode0/scene3.dat", head, h);
}

// ---- Scenes ----

bool Write_Scene(const std::string& root, int episode, int scene, const SceneFiles& s) {
    const std::string base = ScenePath(root, episode, scene);
    bool ok = Make_Dirs(root + "/scene/episode" + std::to_string(episode));
    ok = Write_Texture_List(base + ".txd", s.textures) && ok;
    ok = Write_Points(base + ".pt", s.points) && ok;
    ok = Write_Points(base + ".nde", s.nodes) && ok;
    ok = Write_Dialogue(base + ".txt", s.dialogue) && ok;
    if (s.has_map) ok = Write_Tile_Map(base + ".bg", s.map) && ok;
    ok = Write_Object_File(base + ".dat", s.header, s.objects) && ok;
    return ok;
}

namespace {

// Loading indicator: 16 cells of 256 x 32 in two rows; cell k shows k of 8 segments lit
// (cells 9 to 15 repeat the full bar). Animation k runs from k to k + 1 segments.
void DrawLoading(Canvas& c, int f, int x, int y, int w, int h) {
    const int lit = std::min(f, 8);
    c.RoundRect(x + 2, y + 4, w - 4, h - 8, 6.0f, kInk);
    const int seg_w = (w - 20) / 8;
    for (int k = 0; k < 8; ++k) {
        const Rgba col = k < lit ? Mix(kOlive, kGold, k / 7.0f) : Rgba{52, 54, 48, 255};
        c.RoundRect(x + 10 + k * seg_w + 1, y + 9, seg_w - 3, h - 18, 2.0f, col);
    }
}

bool WriteBootArt(const std::string& root) {
    bool ok = Make_Dirs(root + "/Data/boot");
    std::vector<std::vector<int>> anims;
    for (int k = 0; k < 8; ++k) anims.push_back({k, k + 1});
    ok = Write_Sheet(root, "Data/boot/loading", SheetLayout{256, 32, 8, 2}, false, DrawLoading, anims, 1.0f, 0.125f,
                     120) && ok;
    // Backdrop: the night over the hills, as wide as the widest view, drawn plain.
    std::string why;
    ok = painters::Paint_Art(root, "Data/boot/backdrop", {{"painter", "backdrop"}, {"theme", "night"}}, why) && ok;
    // Title, keyed: "VARNOTH" over a soft shadow band.
    Canvas title(512, 128, kClear);
    const int tw = Canvas::TextWidth("VARNOTH", 88, true);
    title.Text("VARNOTH", (512 - tw) / 2 + 4, 104, 88, kInk, true);
    title.Text("VARNOTH", (512 - tw) / 2, 100, 88, kGold, true);
    ok = Save_Canvas(root + "/Data/boot/title.tga", title, true) && ok;
    return ok;
}

} // namespace

ObjectRec Sprite(float x, float y, float w, float h, int slot, int anim, int anim_state, int priority) {
    ObjectRec r = Placed(x, y, w, h, slot, anim, anim_state, priority);
    r.type = 3; // a prop
    r.linked_sprite = 0;
    r.alpha = 1.0f;
    return r;
}

bool Write_Boot_Scene(const std::string& root) {
    bool ok = WriteBootArt(root);
    SceneFiles s;
    s.textures = Hud_Texture_Slots();
    const int loading = (int)s.textures.size(), backdrop = loading + 1, title = loading + 2;
    s.textures.push_back({2, "Data/boot/loading"});
    s.textures.push_back({0, "Data/boot/backdrop"});
    s.textures.push_back({1, "Data/boot/title"});
    s.header.game_mode = 2; // a cut-scene page: the screen is cleared, the HUD hidden
    s.objects.push_back(Sprite(-1.2f, -0.75f, 2.4f, 1.5f, backdrop, 0, 3, 6)); // the widest view
    s.objects.push_back(Sprite(-0.6f, 0.05f, 1.2f, 0.3f, title, 0, 3, 5));
    s.objects.push_back(Sprite(-0.5f, -0.45f, 1.0f, 0.125f, loading, 0, 3, 1)); // sprite 2
    return Write_Scene(root, 10, 0, s) && ok;
}

bool Write_Core_Content(const std::string& root) {
    bool ok = Write_Hud_Textures(root);
    ok = Write_Hud_Layout(root) && ok;
    ok = Write_Boot_Scene(root) && ok;
    return ok;
}

} // namespace writers
