// The cut-scenes' pictures. A scene is stacked from a whole-view sky (plain), a whole-view
// land (soft-edged: the sky shows above its horizon), vehicles and figures (soft-edged sheets,
// for the plain animated slot kind 2: a keyed outline blown up to the view shows its steps) and a
// foreground strip, so a vehicle can stand on the land and sink behind the hedge in front of
// it. Every picture is drawn from a seed taken from its name: the same on every run.
#include "content/painters/cut_art.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#include "content/painters/kit.h"
#include "content/painters/page_art.h"
#include "content/painters/paint.h"
#include "content/writers/art.h"

namespace painters {

namespace {

using writers::Rgba;
using writers::SheetLayout;

constexpr double W = 1024, H = 640; // whole-view pictures: the 2.4 x 1.5 units of the widest view

const Rgba kInk{20, 22, 18, 255}, kWhite{244, 242, 232, 255}, kSkin{222, 180, 140, 255},
    kOlive{92, 108, 58, 255}, kSteelGrey{96, 104, 112, 255}, kRust{150, 70, 40, 255},
    kSand{214, 192, 140, 255}, kRoof{150, 60, 44, 255};

struct Rng : Seeded_Rng {
    explicit Rng(uint32_t seed) : Seeded_Rng(seed, 97u) {}
};

Rgba Colour(const std::string& n) {
    if (n == "grey") return kSteelGrey;
    if (n == "sand") return Rgba{176, 150, 96, 255};
    if (n == "red") return Rgba{150, 44, 36, 255};
    if (n == "blue") return Rgba{60, 80, 120, 255};
    return kOlive;
}

void Gradient(cairo_t* cr, double x0, double y0, double x1, double y1, Rgba top, Rgba bottom) {
    Gradient_Rect(cr, x0, y0, x1 - x0, y1 - y0, y0, y1, top, bottom);
}

// A rectangle, an ellipse or a rounded rectangle filled in one colour.
void Fill_Rect(cairo_t* cr, double x, double y, double w, double h, Rgba c, double a = 1.0) {
    cairo_rectangle(cr, x, y, w, h);
    Set_Rgb(cr, c, a);
    cairo_fill(cr);
}
void Fill_Ellipse(cairo_t* cr, double cx, double cy, double rx, double ry, Rgba c, double a = 1.0) {
    Ellipse(cr, cx, cy, rx, ry);
    Set_Rgb(cr, c, a);
    cairo_fill(cr);
}
void Fill_Rounded(cairo_t* cr, double x, double y, double w, double h, double r, Rgba c) {
    Rounded_Rect(cr, x, y, w, h, r);
    Set_Rgb(cr, c);
    cairo_fill(cr);
}

void Disc(cairo_t* cr, double x, double y, double r, Rgba c, double a = 1.0) {
    Set_Rgb(cr, c, a);
    cairo_arc(cr, x, y, r, 0, 2 * kPi);
    cairo_fill(cr);
}

void Line(cairo_t* cr, double x0, double y0, double x1, double y1, double w, Rgba c) {
    Set_Rgb(cr, c);
    cairo_set_line_width(cr, w);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    cairo_stroke(cr);
}

// A ridge filled down to the bottom, its crest at `base` (pixels from the top).
void Ridge(cairo_t* cr, Rng& rng, double base, double amp, Rgba c, double x0 = 0, double x1 = W) {
    const double p1 = rng.Next() * 6.28, p2 = rng.Next() * 6.28, f1 = 2 + rng.Next() * 3, f2 = 7 + rng.Next() * 6;
    // A ridge that stops short of the picture's side slopes down there below its lowest point
    // (into the ground or the sea drawn in front of it) rather than ending in a straight drop.
    const double low = base + amp + 2, taper = W * 0.08;
    cairo_move_to(cr, x0, H);
    for (double x = x0; x <= x1 + 3.9; x += 4) {
        const double at = std::min(x, x1);
        double t = 1.0;
        if (x0 > 0) t = std::min(t, (at - x0) / taper);
        if (x1 < W) t = std::min(t, (x1 - at) / taper);
        t = std::clamp(t, 0.0, 1.0);
        t = t * t * (3 - 2 * t);
        const double top = base - amp * (0.6 * std::sin(p1 + f1 * at / W) + 0.4 * std::sin(p2 + f2 * at / W));
        cairo_line_to(cr, at, low + (top - low) * t);
    }
    cairo_line_to(cr, x1, H);
    cairo_close_path(cr);
    Set_Rgb(cr, c);
    cairo_fill(cr);
}

void Pine(cairo_t* cr, double x, double base, double h, Rgba c) {
    Line(cr, x, base, x, base - h * 0.2, h * 0.05, writers::Shade(kRust, 0.5f));
    for (int k = 0; k < 3; ++k) {
        const double top = base - h * (0.45 + k * 0.25), bottom = base - h * (0.12 + k * 0.22), half = h * (0.3 - k * 0.07);
        cairo_move_to(cr, x - half, bottom);
        cairo_line_to(cr, x, top);
        cairo_line_to(cr, x + half, bottom);
        cairo_close_path(cr);
        Set_Rgb(cr, writers::Shade(c, 1.0f + k * 0.1f));
        cairo_fill(cr);
    }
}

void Leafy_Tree(cairo_t* cr, Rng& rng, double x, double base, double h, Rgba c) {
    Line(cr, x, base, x, base - h * 0.45, h * 0.07, writers::Shade(kRust, 0.45f));
    for (int k = 0; k < 6; ++k)
        Disc(cr, x + rng.In(-0.22, 0.22) * h, base - h * rng.In(0.5, 0.85), h * rng.In(0.16, 0.24),
             writers::Shade(c, (float)rng.In(0.8, 1.15)));
}

void Poplar(cairo_t* cr, double x, double base, double h, Rgba c) {
    Line(cr, x, base, x, base - h * 0.15, h * 0.04, writers::Shade(kRust, 0.45f));
    Fill_Ellipse(cr, x, base - h * 0.55, h * 0.09, h * 0.45, c);
    Fill_Ellipse(cr, x - h * 0.03, base - h * 0.6, h * 0.04, h * 0.35, writers::Shade(c, 1.2f));
}

void Dead_Tree(cairo_t* cr, double x, double base, double h) {
    const Rgba c{46, 40, 34, 255};
    Line(cr, x, base, x + h * 0.03, base - h, h * 0.06, c);
    Line(cr, x + h * 0.01, base - h * 0.6, x - h * 0.2, base - h * 0.85, h * 0.03, c);
    Line(cr, x + h * 0.02, base - h * 0.75, x + h * 0.22, base - h * 0.95, h * 0.025, c);
}

void House(cairo_t* cr, double x, double base, double w, double h, Rgba wall, bool broken) {
    Fill_Rect(cr, x, base - h, w, h, wall);
    cairo_move_to(cr, x - w * 0.08, base - h);
    if (broken) {
        cairo_line_to(cr, x + w * 0.3, base - h * 1.5);
        cairo_line_to(cr, x + w * 0.55, base - h * 1.2);
        cairo_line_to(cr, x + w * 0.7, base - h * 1.35);
    } else {
        cairo_line_to(cr, x + w * 0.5, base - h * 1.6);
    }
    cairo_line_to(cr, x + w * 1.08, base - h);
    cairo_close_path(cr);
    Set_Rgb(cr, broken ? Rgba{70, 60, 54, 255} : kRoof);
    cairo_fill(cr);
    for (int k = 0; k < 2; ++k) { // windows
        Fill_Rect(cr, x + w * (0.18 + k * 0.44), base - h * 0.75, w * 0.2, h * 0.25, Rgba{40, 44, 50, 255});
    }
    Fill_Rect(cr, x + w * 0.4, base - h * 0.4, w * 0.2, h * 0.4, Rgba{90, 56, 34, 255});
}

void Church(cairo_t* cr, double x, double base, double s) {
    const Rgba stone{176, 166, 144, 255};
    House(cr, x, base, s * 1.4, s * 0.7, stone, false);
    Fill_Rect(cr, x + s * 1.4, base - s * 1.4, s * 0.4, s * 1.4, writers::Shade(stone, 0.9f));
    cairo_move_to(cr, x + s * 1.36, base - s * 1.4);
    cairo_line_to(cr, x + s * 1.6, base - s * 2.1);
    cairo_line_to(cr, x + s * 1.84, base - s * 1.4);
    cairo_close_path(cr);
    Set_Rgb(cr, Rgba{70, 80, 90, 255});
    cairo_fill(cr);
}

void Tent(cairo_t* cr, double cx, double base, double s, Rgba c) {
    Tent_Side(cr, cx, base, s, c, {0.1, 0.8, 0.2, 0.4f});
}

void Flag_Pole(cairo_t* cr, double x, double base, double h) {
    Line(cr, x, base, x, base - h, 3, Rgba{200, 196, 180, 255});
    cairo_move_to(cr, x, base - h);
    cairo_curve_to(cr, x + h * 0.15, base - h * 1.02, x + h * 0.2, base - h * 0.86, x + h * 0.32, base - h * 0.9);
    cairo_line_to(cr, x + h * 0.3, base - h * 0.72);
    cairo_curve_to(cr, x + h * 0.2, base - h * 0.7, x + h * 0.12, base - h * 0.8, x, base - h * 0.76);
    cairo_close_path(cr);
    Set_Rgb(cr, Rgba{170, 40, 36, 255});
    cairo_fill(cr);
}

// A road running from the bottom of the picture to a vanishing point on the horizon.
void Road(cairo_t* cr, double vx, double vy, double bottom_x, double bottom_w, Rgba c) {
    cairo_move_to(cr, vx - 3, vy);
    cairo_line_to(cr, vx + 3, vy);
    cairo_line_to(cr, bottom_x + bottom_w / 2, H);
    cairo_line_to(cr, bottom_x - bottom_w / 2, H);
    cairo_close_path(cr);
    Fill_Shaded(cr, cairo_pattern_create_linear(0, vy, 0, H), c, 0.9f, 1.1f, false);
    for (int k = 0; k < 9; ++k) { // ruts
        const double t0 = std::pow(k / 9.0, 2), t1 = std::pow((k + 0.5) / 9.0, 2);
        const double y0 = vy + (H - vy) * t0, y1 = vy + (H - vy) * t1;
        const double x0 = vx + (bottom_x - vx) * t0, x1 = vx + (bottom_x - vx) * t1;
        Line(cr, x0, y0, x1, y1, 1 + 5 * t1, writers::Shade(c, 1.25f));
    }
}

// A post-and-rail fence across the picture at `y`, open from gap_x0 to gap_x1 where a road
// goes through it, a stouter gatepost on either side of the gap.
void Fence(cairo_t* cr, double y, double spacing, Rgba c, double gap_x0 = -1, double gap_x1 = -1) {
    const double rise = spacing * 0.45;
    for (double x = 8; x < W; x += spacing)
        if (x < gap_x0 - 8 || x > gap_x1 + 8) Line(cr, x, y, x, y - rise, 4, c);
    auto rails = [&](double x0, double x1) {
        if (x1 <= x0) return;
        Line(cr, x0, y - spacing * 0.32, x1, y - spacing * 0.32, 2, c);
        Line(cr, x0, y - spacing * 0.16, x1, y - spacing * 0.16, 2, c);
    };
    if (gap_x1 <= gap_x0) {
        rails(0, W);
        return;
    }
    rails(0, gap_x0);
    rails(gap_x1, W);
    for (double x : {gap_x0, gap_x1}) Line(cr, x, y + 2, x, y - rise * 1.5, 8, writers::Shade(c, 0.85f));
}

// Where a road from (vx, vy) down to the picture's foot at bottom_x, bottom_w wide, crosses
// the line at height y: its left and right edges there.
std::pair<double, double> Road_At(double vx, double vy, double bottom_x, double bottom_w, double y) {
    const double t = (y - vy) / (H - vy), cx = vx + (bottom_x - vx) * t, half = 3 + (bottom_w / 2 - 3) * t;
    return {cx - half, cx + half};
}

void Wire(cairo_t* cr, Rng& rng, double y, double h) {
    const Rgba c{50, 46, 42, 255};
    for (double x = 10; x < W; x += 90) Line(cr, x, y, x + 6, y - h, 4, c);
    Set_Rgb(cr, c);
    cairo_set_line_width(cr, 1.5);
    for (double x = 0; x < W; x += 14) {
        cairo_arc(cr, x, y - h * 0.5 + rng.In(-4, 4), h * 0.35, 0, 2 * kPi);
        cairo_stroke(cr);
    }
}

void Sandbags(cairo_t* cr, double y, double bag, Rgba c) {
    for (int row = 0; row < 3; ++row)
        for (double x = -bag + (row % 2) * bag / 2; x < W + bag; x += bag) {
            Rounded_Rect(cr, x + 1, y - (row + 1) * bag * 0.42, bag - 2, bag * 0.44, bag * 0.18);
            Fill_Shaded(cr, cairo_pattern_create_linear(0, y - (row + 1) * bag * 0.42, 0, y - row * bag * 0.42), c,
                        1.2f, 0.75f, false);
        }
}

void Crater(cairo_t* cr, double x, double y, double r, Rgba ground) {
    Fill_Ellipse(cr, x, y, r, r * 0.3, writers::Shade(ground, 0.55f));
    Fill_Ellipse(cr, x, y - r * 0.06, r * 0.8, r * 0.2, writers::Shade(ground, 0.38f));
}

void Waves(cairo_t* cr, Rng& rng, double y0, double y1, Rgba far, Rgba near) {
    Gradient(cr, 0, y0, W, y1, far, near);
    for (int k = 0; k < 180; ++k) {
        const double t = rng.Next(), y = y0 + (y1 - y0) * t * t;
        const double len = 8 + 50 * t;
        Set_Rgb(cr, kWhite, 0.25 + 0.35 * t);
        cairo_set_line_width(cr, 1 + 2 * t);
        const double x = rng.Next() * W;
        cairo_move_to(cr, x, y);
        cairo_curve_to(cr, x + len * 0.3, y - 2 - 3 * t, x + len * 0.7, y - 2 - 3 * t, x + len, y);
        cairo_stroke(cr);
    }
}

// Three crates in a row and one on top, each framed and braced and inked round, the top one
// in the light.
void Crates(cairo_t* cr, double x, double base, double s) {
    const Rgba wood{150, 110, 64, 255};
    auto crate = [&](double cx, double cy, Rgba c) {
        Fill_Rect(cr, cx, cy, s, s, c);
        Set_Rgb(cr, writers::Shade(c, 0.6f));
        cairo_set_line_width(cr, 3);
        cairo_rectangle(cr, cx + 4, cy + 4, s - 8, s - 8);
        cairo_move_to(cr, cx + 4, cy + 4);
        cairo_line_to(cr, cx + s - 4, cy + s - 4);
        cairo_stroke(cr);
        cairo_rectangle(cr, cx, cy, s, s);
        Set_Rgb(cr, kInk);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    };
    for (int k = 0; k < 3; ++k) crate(x + k * s * 1.05, base - s, wood);
    crate(x + s * 0.5, base - s * 2, writers::Shade(wood, 1.15f));
}

// Lays the picture's light over it (nothing for plain daylight).
void Light_Up(cairo_t* cr, const Daylight* light) {
    if (light != nullptr) Light_Over(cr, *light);
}

// ---- The land ----

// ---- The lands, one picture each (several lands that share their drawing pass the name on) ----

constexpr double kHorizon = H * 0.5; // the horizon: view y 0
const Rgba kGrass{104, 132, 64, 255}, kFarHill{120, 140, 130, 255}, kMud{96, 80, 56, 255};

// The windows of a picture that light up after dark: the land's painter names them here while
// it draws them as dark glass, and the layer lights them over the night it lays on the land.
const cairo_user_data_key_t kLitWindows{};
struct Window_Pane {
    double x, y, w, h;
};
void Window_Glass(cairo_t* cr, double x, double y, double w, double h) {
    Fill_Rect(cr, x, y, w, h, Rgba{44, 48, 56, 255});
    cairo_rectangle(cr, x, y, w, h);
    Set_Rgb(cr, kInk, 0.7);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    if (auto* lit = static_cast<std::vector<Window_Pane>*>(cairo_get_user_data(cr, &kLitWindows)))
        lit->push_back({x, y, w, h});
}
// Lights every window named while drawing: warm glass, its bars, and a glow round it.
void Light_Windows(cairo_t* cr, const std::vector<Window_Pane>& panes) {
    for (const Window_Pane& p : panes) {
        const double cx = p.x + p.w / 2, cy = p.y + p.h / 2, r = std::max(p.w, p.h) * 1.6;
        cairo_pattern_t* g = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
        cairo_pattern_add_color_stop_rgba(g, 0, 1.0, 0.78, 0.38, 0.35);
        cairo_pattern_add_color_stop_rgba(g, 1, 1.0, 0.7, 0.3, 0.0);
        cairo_set_source(cr, g);
        cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
        cairo_rectangle(cr, p.x, p.y, p.w, p.h);
        cairo_pattern_t* glass = cairo_pattern_create_linear(0, p.y, 0, p.y + p.h);
        cairo_pattern_add_color_stop_rgb(glass, 0, 1.0, 0.86, 0.5);
        cairo_pattern_add_color_stop_rgb(glass, 1, 0.92, 0.62, 0.26);
        cairo_set_source(cr, glass);
        cairo_fill(cr);
        cairo_pattern_destroy(glass);
        Line(cr, cx, p.y, cx, p.y + p.h, std::max(1.0, p.w * 0.12), Rgba{70, 46, 26, 255});
        Line(cr, p.x, p.y + p.h * 0.45, p.x + p.w, p.y + p.h * 0.45, std::max(1.0, p.w * 0.12), Rgba{70, 46, 26, 255});
    }
}

// The enemy's headquarters: a manor at the end of the village street behind its railings, the
// black-crossed flag over its door and the wireless mast on its roof, a sentry box and a lamp
// on each gate post where the road goes in, the village's cottages off to the side.
void Manor(cairo_t* cr, Rng& rng, double gate_x0, double gate_x1) {
    const Rgba stone{184, 172, 150, 255}, slate{62, 68, 80, 255}, iron{34, 34, 38, 255};
    for (int k = 0; k < 3; ++k) // the village's cottages down the street
        House(cr, 30 + k * 110, kHorizon + 26 + k * 4, 64, 40, Rgba{196, 182, 152, 255}, false);
    const double cx = W * 0.62, base = kHorizon + 14, mw = W * 0.3, mh = 92;
    const double x0 = cx - mw / 2;
    // the forecourt
    Fill_Ellipse(cr, cx, base + 10, mw * 0.75, 16, Rgba{150, 138, 112, 255});
    // the wireless mast behind the roof, its stays
    const double mast_x = cx + mw * 0.3, mast_top = base - mh - 150;
    Line(cr, mast_x, base - mh - 40, mast_x, mast_top, 3, iron);
    for (int k = 1; k <= 3; ++k) Line(cr, mast_x - 12, mast_top + k * 28, mast_x + 12, mast_top + k * 28, 2, iron);
    Line(cr, mast_x, mast_top, mast_x - 70, base - mh - 30, 1, iron);
    Line(cr, mast_x, mast_top, mast_x + 60, base - mh - 24, 1, iron);
    // the two corner towers, their pointed slate roofs
    for (int side = -1; side <= 1; side += 2) {
        const double tw = 54, tx = side < 0 ? x0 - tw * 0.6 : x0 + mw - tw * 0.4, th = mh + 26;
        cairo_rectangle(cr, tx, base - th, tw, th);
        Fill_Shaded(cr, cairo_pattern_create_linear(tx, 0, tx + tw, 0), stone, 1.1f, 0.8f, false);
        cairo_move_to(cr, tx - 6, base - th);
        cairo_line_to(cr, tx + tw / 2, base - th - 70);
        cairo_line_to(cr, tx + tw + 6, base - th);
        cairo_close_path(cr);
        Fill_Shaded(cr, cairo_pattern_create_linear(tx, 0, tx + tw, 0), slate, 1.25f, 0.75f, true);
        Set_Rgb(cr, kInk, 0.8);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
        Line(cr, tx + tw / 2, base - th - 70, tx + tw / 2, base - th - 84, 2, iron);
        for (int row = 0; row < 2; ++row)
            Window_Glass(cr, tx + tw * 0.32, base - th + 22 + row * 46, tw * 0.36, 26);
        cairo_rectangle(cr, tx, base - th, tw, th);
        Set_Rgb(cr, kInk, 0.8);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
    }
    // the main block under its mansard roof and dormers
    cairo_rectangle(cr, x0, base - mh, mw, mh);
    Fill_Shaded(cr, cairo_pattern_create_linear(0, base - mh, 0, base), stone, 1.1f, 0.85f, false);
    cairo_move_to(cr, x0 - 8, base - mh);
    cairo_line_to(cr, x0 + 14, base - mh - 44);
    cairo_line_to(cr, x0 + mw - 14, base - mh - 44);
    cairo_line_to(cr, x0 + mw + 8, base - mh);
    cairo_close_path(cr);
    Fill_Shaded(cr, cairo_pattern_create_linear(0, base - mh - 44, 0, base - mh), slate, 1.3f, 0.8f, true);
    Set_Rgb(cr, kInk, 0.8);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    for (int k = 0; k < 5; ++k) { // dormers
        const double dx = x0 + mw * (0.14 + 0.18 * k);
        cairo_move_to(cr, dx - 10, base - mh - 8);
        cairo_line_to(cr, dx - 10, base - mh - 26);
        cairo_line_to(cr, dx, base - mh - 36);
        cairo_line_to(cr, dx + 10, base - mh - 26);
        cairo_line_to(cr, dx + 10, base - mh - 8);
        cairo_close_path(cr);
        Set_Rgb(cr, writers::Shade(stone, 0.9f));
        cairo_fill(cr);
        Window_Glass(cr, dx - 5, base - mh - 26, 10, 16);
    }
    // a cornice, two rows of tall windows, the door under its porch
    Fill_Rect(cr, x0 - 4, base - mh, mw + 8, 5, writers::Shade(stone, 1.15f));
    Fill_Rect(cr, x0 - 2, base - mh * 0.5, mw + 4, 3, writers::Shade(stone, 0.8f));
    for (int row = 0; row < 2; ++row)
        for (int k = 0; k < 8; ++k) {
            if (row == 1 && (k == 3 || k == 4)) continue; // the door's place
            Window_Glass(cr, x0 + mw * (0.05 + 0.118 * k), base - mh + 14 + row * 44, mw * 0.06, 28);
        }
    Fill_Rect(cr, cx - 26, base - 40, 52, 40, Rgba{74, 50, 34, 255}); // the door
    Fill_Rect(cr, cx - 36, base - 48, 72, 8, writers::Shade(stone, 1.2f));
    for (int k = 0; k < 2; ++k) Fill_Rect(cr, cx - 34 + k * 62, base - 40, 6, 40, writers::Shade(stone, 1.2f));
    cairo_rectangle(cr, x0, base - mh, mw, mh);
    Set_Rgb(cr, kInk, 0.8);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    // the enemy's flag over the door: red, its black cross on a white disc
    const double fx = cx, ftop = base - mh - 86;
    Line(cr, fx, base - mh - 36, fx, ftop, 3, Rgba{200, 196, 180, 255});
    cairo_move_to(cr, fx, ftop);
    cairo_curve_to(cr, fx + 22, ftop - 6, fx + 40, ftop + 6, fx + 62, ftop);
    cairo_line_to(cr, fx + 62, ftop + 38);
    cairo_curve_to(cr, fx + 40, ftop + 44, fx + 22, ftop + 32, fx, ftop + 38);
    cairo_close_path(cr);
    Set_Rgb(cr, Rgba{160, 28, 26, 255});
    cairo_fill(cr);
    Disc(cr, fx + 31, ftop + 19, 11, Rgba{236, 230, 216, 255});
    Line(cr, fx + 24, ftop + 12, fx + 38, ftop + 26, 4, kInk);
    Line(cr, fx + 38, ftop + 12, fx + 24, ftop + 26, 4, kInk);
    // the railings along the front, open where the road goes in, a lamp and a sentry box at
    // each gate post
    const double rail_y = base + 34;
    for (double x = 0; x < W; x += 9) {
        if (x > gate_x0 - 30 && x < gate_x1 + 30) continue;
        Line(cr, x, rail_y, x, rail_y - 26, 2, iron);
    }
    Line(cr, 0, rail_y - 22, gate_x0 - 30, rail_y - 22, 2, iron);
    Line(cr, gate_x1 + 30, rail_y - 22, W, rail_y - 22, 2, iron);
    for (int side = 0; side < 2; ++side) {
        const double px = side == 0 ? gate_x0 - 40 : gate_x1 + 24;
        cairo_rectangle(cr, px, rail_y - 44, 16, 48);
        Fill_Shaded(cr, cairo_pattern_create_linear(px, 0, px + 16, 0), stone, 1.15f, 0.8f, false);
        Window_Glass(cr, px + 3, rail_y - 60, 10, 14); // its lamp
        const double bx = side == 0 ? px - 44 : px + 28; // the sentry box, striped
        cairo_rectangle(cr, bx, rail_y - 56, 30, 58);
        Set_Rgb(cr, Rgba{120, 30, 28, 255});
        cairo_fill(cr);
        for (int k = 0; k < 3; ++k) Fill_Rect(cr, bx, rail_y - 46 + k * 18, 30, 7, Rgba{30, 28, 28, 255});
        cairo_move_to(cr, bx - 4, rail_y - 56);
        cairo_line_to(cr, bx + 15, rail_y - 70);
        cairo_line_to(cr, bx + 34, rail_y - 56);
        cairo_close_path(cr);
        Set_Rgb(cr, slate);
        cairo_fill(cr);
    }
    for (int k = 0; k < 4; ++k) { // poplars either side of the house
        const double x = k < 2 ? x0 - 90 - k * 40 : x0 + mw + 90 + (k - 2) * 40;
        Poplar(cr, x + rng.In(-6, 6), base + 6, 150 + rng.In(-10, 10), Rgba{60, 84, 48, 255});
    }
}

// The sea, a beach or a harbour: the far coast, the waves, what stands on the near shore.
void Coast(cairo_t* cr, Rng& rng, const std::string& land) {
    Ridge(cr, rng, kHorizon - 6, 10, Rgba{110, 120, 110, 255}, 0, W * 0.45); // the far coast
    if (land == "harbour") {
        Ridge(cr, rng, kHorizon - 4, 6, Rgba{90, 96, 92, 255}, W * 0.55, W);
        for (int k = 0; k < 4; ++k) House(cr, W * 0.62 + k * 80, kHorizon, 52, 30, Rgba{150, 144, 130, 255}, false);
    }
    Waves(cr, rng, kHorizon, H, Rgba{70, 104, 130, 255}, Rgba{30, 62, 90, 255});
    if (land == "beach") {
        cairo_move_to(cr, 0, H * 0.74);
        cairo_curve_to(cr, W * 0.3, H * 0.68, W * 0.6, H * 0.8, W, H * 0.72);
        cairo_line_to(cr, W, H);
        cairo_line_to(cr, 0, H);
        cairo_close_path(cr);
        Fill_Shaded(cr, cairo_pattern_create_linear(0, H * 0.7, 0, H), kSand, 1.1f, 0.8f, false);
        for (int k = 0; k < 7; ++k) { // steel hedgehogs on the sand
            const double x = 60 + k * 140 + rng.In(-20, 20), y = H * 0.86 + rng.In(-10, 20);
            Line(cr, x - 22, y, x + 22, y - 36, 6, Rgba{60, 58, 56, 255});
            Line(cr, x + 22, y, x - 22, y - 36, 6, Rgba{60, 58, 56, 255});
            Line(cr, x, y + 4, x, y - 40, 6, Rgba{80, 76, 70, 255});
        }
    }
    if (land == "harbour") { // the quay in front
        cairo_rectangle(cr, W * 0.6, H * 0.78, W * 0.4, H * 0.22);
        Fill_Shaded(cr, cairo_pattern_create_linear(0, H * 0.78, 0, H), Rgba{120, 116, 108, 255}, 1.1f, 0.7f,
                    false);
        for (double x = W * 0.62; x < W; x += 70) Line(cr, x, H * 0.78, x, H * 0.74, 10, Rgba{50, 46, 42, 255});
    }
}

// A road, the woods, the camp or a village: hills, the green, what lines the road.
void Country(cairo_t* cr, Rng& rng, const std::string& land) {
    Ridge(cr, rng, kHorizon - 10, 16, kFarHill);
    Ridge(cr, rng, kHorizon + 4, 8, writers::Shade(kGrass, 0.85f));
    Gradient(cr, 0, kHorizon + 8, W, H, Rgba{112, 140, 70, 255}, Rgba{70, 96, 40, 255});
    if (land == "woods") {
        for (int k = 0; k < 34; ++k) Pine(cr, rng.Next() * W, kHorizon + 10 + rng.Next() * 20, 90 + rng.Next() * 60,
                                          Rgba{40, 70, 44, 255});
        Road(cr, W * 0.5, kHorizon + 20, W * 0.45, W * 0.5, Rgba{120, 100, 70, 255});
        for (int k = 0; k < 8; ++k) {
            const double x = k < 4 ? rng.In(0, W * 0.18) : rng.In(W * 0.82, W);
            Pine(cr, x, H * 0.7 + rng.Next() * H * 0.2, 200 + rng.Next() * 80, Rgba{30, 56, 34, 255});
        }
    } else {
        Road(cr, W * 0.62, kHorizon + 8, W * 0.4, W * 0.42, Rgba{150, 128, 92, 255});
        if (land == "road")
            for (int k = 0; k < 9; ++k) {
                const double t = std::pow((k + 1) / 10.0, 1.6), x = W * 0.62 + (W * 0.4 - W * 0.62) * t;
                Poplar(cr, x - W * 0.24 * t - 20, kHorizon + 8 + (H - kHorizon) * t * 0.5, 40 + 180 * t, Rgba{70, 100, 50, 255});
            }
        const auto [gate_x0, gate_x1] = Road_At(W * 0.62, kHorizon + 8, W * 0.4, W * 0.42, H * 0.82);
        if (land == "camp") {
            for (int k = 0; k < 5; ++k) Tent(cr, 90 + k * 110, kHorizon + 40 + k * 6, 46, Rgba{150, 142, 100, 255});
            Flag_Pole(cr, W * 0.78, kHorizon + 50, 110);
            Fence(cr, H * 0.82, 60, Rgba{110, 84, 56, 255}, gate_x0 - 6, gate_x1 + 6);
        }
        if (land == "drill") { // the training ground: its walls, the net, the tyres and the flag
            const Rgba plank{140, 100, 60, 255};
            for (int k = 0; k < 3; ++k) {
                const double x = 60 + k * 120, y = kHorizon + 30 + k * 8;
                Fill_Rect(cr, x, y - 44, 70, 44, plank);
                for (int b = 1; b < 4; ++b)
                    Line(cr, x, y - b * 11, x + 70, y - b * 11, 1.5, writers::Shade(plank, 0.7f));
                cairo_rectangle(cr, x, y - 44, 70, 44);
                Set_Rgb(cr, kInk);
                cairo_set_line_width(cr, 1.5);
                cairo_stroke(cr);
            }
            const double nx = W * 0.72, ny = kHorizon + 56; // the scramble net on its frame
            Line(cr, nx, ny, nx, ny - 110, 5, Rgba{110, 80, 50, 255});
            Line(cr, nx + 150, ny, nx + 150, ny - 110, 5, Rgba{110, 80, 50, 255});
            Line(cr, nx - 4, ny - 108, nx + 154, ny - 108, 6, Rgba{110, 80, 50, 255});
            for (int k = 0; k <= 8; ++k) {
                Line(cr, nx + k * 150 / 8.0, ny - 106, nx + k * 150 / 8.0 - 10, ny, 1.5, Rgba{90, 76, 52, 255});
                Line(cr, nx, ny - 106 + k * 13, nx + 150, ny - 106 + k * 13, 1.5, Rgba{90, 76, 52, 255});
            }
            for (int k = 0; k < 5; ++k) { // the tyres laid out in two rows
                const double tx = W * 0.08 + k * 46 + (k % 2) * 10, ty = H * 0.7 + (k % 2) * 18;
                cairo_save(cr);
                cairo_translate(cr, tx, ty);
                cairo_scale(cr, 1.0, 0.45);
                cairo_arc(cr, 0, 0, 20, 0, 2 * kPi);
                cairo_restore(cr);
                Set_Rgb(cr, Rgba{30, 30, 30, 255});
                cairo_set_line_width(cr, 7);
                cairo_stroke(cr);
            }
            Flag_Pole(cr, W * 0.93, kHorizon + 60, 120);
            Fence(cr, H * 0.82, 60, Rgba{110, 84, 56, 255}, gate_x0 - 6, gate_x1 + 6);
        }
        if (land == "manor") Manor(cr, rng, gate_x0, gate_x1);
        if (land == "village") {
            for (int k = 0; k < 5; ++k)
                House(cr, 40 + k * 120, kHorizon + 30, 70, 44, Rgba{200, 186, 156, 255}, k == 2);
            Church(cr, W * 0.75, kHorizon + 26, 60);
            for (int k = 0; k < 5; ++k) Leafy_Tree(cr, rng, rng.In(0, W), kHorizon + 60 + rng.Next() * 40, 80,
                                                  Rgba{70, 100, 50, 255});
        }
    }
}

// Farms or an orchard.
void Fields(cairo_t* cr, Rng& rng, const std::string& land) {
    Ridge(cr, rng, kHorizon - 10, 14, kFarHill);
    Gradient(cr, 0, kHorizon, W, H, Rgba{150, 150, 80, 255}, Rgba{100, 110, 50, 255});
    const Rgba fields[] = {{176, 156, 80, 255}, {120, 140, 64, 255}, {150, 120, 70, 255}, {190, 170, 90, 255}};
    for (int k = 0; k < 6; ++k) { // the patchwork, in perspective
        const double y0 = kHorizon + std::pow(k / 6.0, 1.8) * (H - kHorizon), y1 = kHorizon + std::pow((k + 1) / 6.0, 1.8) * (H - kHorizon);
        for (double x = -rng.Next() * 200; x < W; x += 180 + k * 60) {
            Fill_Rect(cr, x, y0, 170 + k * 60, y1 - y0 - 2, fields[(int)(rng.Next() * 4)]);
            Set_Rgb(cr, kInk, 0.12);
            cairo_set_line_width(cr, 1);
            for (double fy = y0 + 4; fy < y1; fy += 3 + k * 2) {
                cairo_move_to(cr, x, fy);
                cairo_line_to(cr, x + 170 + k * 60, fy);
            }
            cairo_stroke(cr);
        }
    }
    if (land == "farms") {
        House(cr, W * 0.15, kHorizon + 40, 110, 60, Rgba{150, 60, 40, 255}, false); // the barn
        // the windmill
        Fill_Rect(cr, W * 0.7, kHorizon - 40, 34, 90, Rgba{220, 210, 190, 255});
        for (int k = 0; k < 4; ++k) {
            const double a = k * kPi / 2 + 0.4;
            Line(cr, W * 0.7 + 17, kHorizon - 40, W * 0.7 + 17 + 70 * std::cos(a), kHorizon - 40 + 70 * std::sin(a), 8,
                 Rgba{120, 100, 80, 255});
        }
        for (int k = 0; k < 8; ++k) { // hay bales
            const double x = rng.In(0, W), y = kHorizon + 60 + rng.Next() * 160;
            Fill_Ellipse(cr, x, y, 14 + (y - kHorizon) * 0.08, 10 + (y - kHorizon) * 0.05, Rgba{214, 184, 90, 255});
        }
    } else {
        for (int row = 0; row < 4; ++row)
            for (int k = 0; k < 9; ++k)
                Leafy_Tree(cr, rng, 50 + k * 120 + row * 30, kHorizon + 30 + row * 45, 60 + row * 24,
                           Rgba{80, 120, 50, 255});
        House(cr, W * 0.8, kHorizon + 20, 80, 50, Rgba{210, 200, 170, 255}, false);
    }
    Fence(cr, H * 0.9, 70, Rgba{110, 84, 56, 255});
}

// The front or a trench.
void Front_Line(cairo_t* cr, Rng& rng, const std::string& land) {
    Ridge(cr, rng, kHorizon - 6, 10, Rgba{96, 92, 84, 255});
    Gradient(cr, 0, kHorizon, W, H, Rgba{110, 96, 70, 255}, kMud);
    for (int k = 0; k < 22; ++k) {
        const double y = kHorizon + 10 + rng.Next() * (H - kHorizon - 20);
        Crater(cr, rng.Next() * W, y, 10 + (y - kHorizon) * 0.2, kMud);
    }
    for (int k = 0; k < 7; ++k) Dead_Tree(cr, rng.Next() * W, kHorizon + 10 + rng.Next() * 40, 60 + rng.Next() * 60);
    House(cr, W * 0.55, kHorizon + 12, 70, 40, Rgba{160, 150, 130, 255}, true);
    Wire(cr, rng, kHorizon + 70, 22);
    if (land == "trench") {
        Fill_Rect(cr, 0, H * 0.7, W, H * 0.3, Rgba{70, 56, 40, 255}); // the trench floor and its far wall
        for (double x = 0; x < W; x += 26) { // revetment planks
            Fill_Rect(cr, x, H * 0.7, 22, H * 0.12, Rgba{120, 92, 60, 255});
        }
        Sandbags(cr, H * 0.7, 60, Rgba{170, 150, 110, 255});
        for (double x = 30; x < W; x += 150) { // duckboards
            Fill_Rect(cr, x, H * 0.9, 120, 14, Rgba{140, 110, 70, 255});
        }
    }
}

// Far below an aeroplane: hills and a patchwork.
void Hills_From_Above(cairo_t* cr, Rng& rng, const std::string&) {
    Ridge(cr, rng, H * 0.66, 24, Rgba{110, 130, 120, 255});
    Ridge(cr, rng, H * 0.76, 18, Rgba{90, 116, 70, 255});
    Ridge(cr, rng, H * 0.88, 14, Rgba{70, 96, 50, 255});
    for (int k = 0; k < 40; ++k) {
        cairo_rectangle(cr, rng.Next() * W, H * 0.8 + rng.Next() * H * 0.18, 30 + rng.Next() * 40, 6);
        Set_Rgb(cr, Rgba{150, 150, 80, 255}, 0.8);
        cairo_fill(cr);
    }
}

// A Nissen hut end-on: a half drum of corrugated iron with a dark door in its end wall.
void Nissen_Hut(cairo_t* cr, double cx, double base, double r, Rgba iron) {
    cairo_arc(cr, cx, base, r, kPi, 2 * kPi);
    cairo_close_path(cr);
    Fill_Shaded(cr, cairo_pattern_create_linear(cx - r, 0, cx + r, 0), iron, 1.2f, 0.75f, false);
    Set_Rgb(cr, writers::Shade(iron, 0.7f), 0.6);
    cairo_set_line_width(cr, 1.5);
    for (int k = 1; k < 6; ++k) {
        cairo_arc(cr, cx, base, r * k / 6.0, kPi, 2 * kPi);
        cairo_stroke(cr);
    }
    Fill_Rect(cr, cx - r * 0.3, base - r * 0.55, r * 0.6, r * 0.55, Rgba{36, 36, 32, 255});
}

// A lattice mooring mast, its foot at (x, base) and its head `h` above.
void Mooring_Mast(cairo_t* cr, double x, double base, double h) {
    const Rgba steel{64, 66, 70, 255};
    Line(cr, x - h * 0.09, base, x - h * 0.02, base - h, 3, steel);
    Line(cr, x + h * 0.09, base, x + h * 0.02, base - h, 3, steel);
    for (int k = 0; k < 9; ++k) { // its cross bracing
        const double t0 = k / 9.0, t1 = (k + 1) / 9.0, w0 = h * (0.09 - 0.07 * t0), w1 = h * (0.09 - 0.07 * t1);
        Line(cr, x - w0, base - h * t0, x + w1, base - h * t1, 1.5, steel);
        Line(cr, x + w0, base - h * t0, x - w1, base - h * t1, 1.5, steel);
    }
    Fill_Rect(cr, x - h * 0.04, base - h - h * 0.03, h * 0.08, h * 0.05, steel);
}

// Ammunition boxes stacked in a block, olive with a yellow band, `cols` by `rows`.
void Ammo_Stack(cairo_t* cr, double x, double base, double s, int cols, int rows) {
    for (int row = 0; row < rows; ++row)
        for (int k = 0; k < cols - row; ++k) {
            const double bx = x + k * s * 1.02 + row * s * 0.5, by = base - (row + 1) * s * 0.62;
            Fill_Rect(cr, bx, by, s, s * 0.6, Rgba{74, 84, 58, 255});
            Fill_Rect(cr, bx, by + s * 0.2, s, s * 0.08, Rgba{200, 170, 60, 255});
            Set_Rgb(cr, kInk, 0.5);
            cairo_set_line_width(cr, 1.5);
            cairo_rectangle(cr, bx, by, s, s * 0.6);
            cairo_stroke(cr);
        }
}

// A depot: its huts along the horizon, the mooring mast at the left, the yard in front with
// the crates and ammunition stacked to the sides, the middle left free for what drives in.
void Depot(cairo_t* cr, Rng& rng, const std::string&) {
    Ridge(cr, rng, kHorizon - 14, 10, Rgba{104, 106, 100, 255});
    Gradient(cr, 0, kHorizon, W, H, Rgba{124, 116, 98, 255}, Rgba{84, 78, 62, 255});
    for (int k = 0; k < 4; ++k) Nissen_Hut(cr, 250 + k * 190, kHorizon + 14, 70, Rgba{112, 120, 106, 255});
    Mooring_Mast(cr, 124, kHorizon + 20, 222);
    for (int k = 0; k < 40; ++k) { // tyre tracks and puddles in the yard
        const double y = kHorizon + 30 + rng.Next() * (H - kHorizon - 30), x = rng.Next() * W;
        Fill_Ellipse(cr, x, y, 10 + (y - kHorizon) * 0.1, 2 + (y - kHorizon) * 0.015, Rgba{70, 64, 50, 255}, 0.5);
    }
    Crates(cr, W * 0.76, H * 0.74, 56);
    Ammo_Stack(cr, 30, H * 0.74, 52, 5, 3);
}

// The shooting gallery: a fairground booth as wide as the view, its back wall with the two
// rails the ducks ride along, under a striped awning.
void Range(cairo_t* cr, Rng&, const std::string&) {
    Fill_Rect(cr, 0, H * 0.2, W, H * 0.46, Rgba{52, 74, 56, 255});
    for (int k = 0; k < 18; ++k) { // stars painted on the back wall
        const double sx = (k + 0.5) * W / 18, sy = H * (k % 2 ? 0.3 : 0.58);
        cairo_save(cr);
        cairo_translate(cr, sx, sy);
        for (int p = 0; p < 10; ++p) {
            const double a = p * kPi / 5 - kPi / 2, rr = p % 2 ? 5 : 12;
            if (p == 0)
                cairo_move_to(cr, rr * std::cos(a), rr * std::sin(a));
            else
                cairo_line_to(cr, rr * std::cos(a), rr * std::sin(a));
        }
        cairo_close_path(cr);
        cairo_restore(cr);
        Set_Rgb(cr, Rgba{220, 190, 90, 255}, 0.55);
        cairo_fill(cr);
    }
    for (double ry : {0.394, 0.513}) { // the rails the ducks ride, in their slots
        Fill_Rect(cr, 0, H * ry - 2, W, 12, Rgba{26, 34, 28, 255});
        Line(cr, 0, H * ry, W, H * ry, 5, Rgba{196, 166, 70, 255});
    }
    cairo_rectangle(cr, 0, H * 0.08, W, H * 0.13); // the awning
    Fill_Shaded(cr, cairo_pattern_create_linear(0, H * 0.08, 0, H * 0.21), Rgba{230, 222, 200, 255}, 1.05f, 0.8f,
                false);
    for (int k = 0; k < 16; k += 2) Fill_Rect(cr, k * W / 16, H * 0.08, W / 16, H * 0.13, Rgba{190, 44, 36, 255});
    Fill_Rect(cr, 0, H * 0.66, W, H * 0.34, Rgba{92, 60, 36, 255}); // the floor behind the counter
}

struct Named_Land {
    const char* name;
    void (*draw)(cairo_t*, Rng&, const std::string&);
};
const Named_Land kLands[] = {
    {"sea", Coast},        {"beach", Coast},       {"harbour", Coast},          {"road", Country}, {"woods", Country},
    {"camp", Country},     {"drill", Country},     {"village", Country},        {"manor", Country},          {"farms", Fields}, {"orchard", Fields},
    {"front", Front_Line}, {"trench", Front_Line}, {"hills", Hills_From_Above}, {"depot", Depot},  {"range", Range},
};

void Land(cairo_t* cr, Rng& rng, const std::string& land, std::string& error) {
    for (const Named_Land& l : kLands)
        if (land == l.name) return l.draw(cr, rng, land);
    error = "unknown land '" + land + "'";
}

// ---- Vehicles ----

void Wheel(cairo_t* cr, double x, double y, double r, int f) {
    Disc(cr, x, y, r, kInk);
    Disc(cr, x, y, r * 0.55, Rgba{120, 116, 100, 255});
    for (int k = 0; k < 3; ++k) {
        const double a = k * kPi / 3 + f * kPi / 6;
        Line(cr, x - r * 0.5 * std::cos(a), y - r * 0.5 * std::sin(a), x + r * 0.5 * std::cos(a),
             y + r * 0.5 * std::sin(a), 2, kInk);
    }
}

// A head of radius r at (x, y) under a helmet: the upper half of a disc of radius `helmet_r`
// centred at (x, helmet_y).
void Helmeted_Head(cairo_t* cr, double x, double y, double r, double helmet_y, double helmet_r, Rgba helmet) {
    Disc(cr, x, y, r, kSkin);
    cairo_arc(cr, x, helmet_y, helmet_r, kPi, 2 * kPi);
    Set_Rgb(cr, helmet);
    cairo_fill(cr);
}

// Whose vehicle is being painted: an enemy's carries this key on the cairo context it is
// painted on (each painting thread has its own context).
const cairo_user_data_key_t kEnemyVehicle{};

// The vehicle's mark: our roundel, or the enemy's black cross on white.
void Star_Mark(cairo_t* cr, double x, double y, double r) {
    if (cairo_get_user_data(cr, &kEnemyVehicle) != nullptr) {
        Fill_Rect(cr, x - r, y - r, 2 * r, 2 * r, kWhite);
        Fill_Rect(cr, x - r * 0.8, y - r * 0.25, r * 1.6, r * 0.5, Rgba{20, 20, 22, 255});
        Fill_Rect(cr, x - r * 0.25, y - r * 0.8, r * 0.5, r * 1.6, Rgba{20, 20, 22, 255});
        return;
    }
    Disc(cr, x, y, r, kWhite);
    Disc(cr, x, y, r * 0.7, Rgba{50, 60, 120, 255});
    Disc(cr, x, y, r * 0.3, kWhite);
}

// ---- The vehicles, one picture each: cell f of the sheet in (x, y, w, h), its paint `body`, shaded
// `dark` and `light`. ----

void Lorry(cairo_t* cr, int f, double x, double y, double w, double h, Rgba body, Rgba dark, Rgba) {
    Rounded_Rect(cr, x + w * 0.04, y + h * 0.2, w * 0.6, h * 0.5, 10); // the canvas back
    Fill_Shaded(cr, cairo_pattern_create_linear(0, y + h * 0.2, 0, y + h * 0.7), Rgba{150, 140, 100, 255}, 1.2f,
                0.8f, false);
    for (int k = 1; k < 4; ++k) Line(cr, x + w * (0.04 + k * 0.15), y + h * 0.22, x + w * (0.04 + k * 0.15),
                                     y + h * 0.68, 2, Rgba{110, 100, 70, 255});
    Fill_Rect(cr, x + w * 0.66, y + h * 0.3, w * 0.2, h * 0.4, body); // the cab
    Fill_Rect(cr, x + w * 0.86, y + h * 0.46, w * 0.1, h * 0.24, dark); // the bonnet
    Fill_Rect(cr, x + w * 0.72, y + h * 0.34, w * 0.1, h * 0.14, Rgba{150, 190, 210, 255}); // window
    Fill_Rect(cr, x + w * 0.03, y + h * 0.68, w * 0.94, h * 0.06, dark);
    Star_Mark(cr, x + w * 0.76, y + h * 0.58, h * 0.07);
    for (double wx : {0.16, 0.36, 0.82}) Wheel(cr, x + w * wx, y + h * 0.78, h * 0.14, f);
}

void Jeep(cairo_t* cr, int f, double x, double y, double w, double h, Rgba body, Rgba dark, Rgba) {
    cairo_move_to(cr, x + w * 0.1, y + h * 0.72);
    cairo_line_to(cr, x + w * 0.1, y + h * 0.5);
    cairo_line_to(cr, x + w * 0.62, y + h * 0.5);
    cairo_line_to(cr, x + w * 0.66, y + h * 0.56);
    cairo_line_to(cr, x + w * 0.92, y + h * 0.58);
    cairo_line_to(cr, x + w * 0.92, y + h * 0.72);
    cairo_close_path(cr);
    Fill_Shaded(cr, cairo_pattern_create_linear(0, y + h * 0.5, 0, y + h * 0.72), body, 1.2f, 0.8f, false);
    Line(cr, x + w * 0.62, y + h * 0.5, x + w * 0.58, y + h * 0.28, 4, kInk); // windscreen
    Helmeted_Head(cr, x + w * 0.46, y + h * 0.34, h * 0.07, y + h * 0.32, h * 0.08, dark); // the driver
    Fill_Rounded(cr, x + w * 0.4, y + h * 0.4, w * 0.1, h * 0.12, 3, body);
    Star_Mark(cr, x + w * 0.3, y + h * 0.61, h * 0.06);
    for (double wx : {0.24, 0.8}) Wheel(cr, x + w * wx, y + h * 0.76, h * 0.15, f);
}

void Tank(cairo_t* cr, int f, double x, double y, double w, double h, Rgba body, Rgba dark, Rgba) {
    Fill_Rounded(cr, x + w * 0.06, y + h * 0.62, w * 0.86, h * 0.26, h * 0.13, Rgba{50, 50, 46, 255}); // tracks
    for (int k = 0; k < 6; ++k) Wheel(cr, x + w * (0.16 + k * 0.134), y + h * 0.75, h * 0.08, f);
    for (double tx = x + w * 0.08 + (f ? 6 : 0); tx < x + w * 0.9; tx += 12)
        Line(cr, tx, y + h * 0.62, tx, y + h * 0.65, 3, Rgba{90, 90, 84, 255});
    cairo_move_to(cr, x + w * 0.04, y + h * 0.62);
    cairo_line_to(cr, x + w * 0.12, y + h * 0.46);
    cairo_line_to(cr, x + w * 0.86, y + h * 0.46);
    cairo_line_to(cr, x + w * 0.96, y + h * 0.62);
    cairo_close_path(cr);
    Fill_Shaded(cr, cairo_pattern_create_linear(0, y + h * 0.46, 0, y + h * 0.62), body, 1.2f, 0.8f, false);
    Rounded_Rect(cr, x + w * 0.32, y + h * 0.3, w * 0.3, h * 0.18, 8); // turret
    Fill_Shaded(cr, cairo_pattern_create_linear(0, y + h * 0.3, 0, y + h * 0.48), body, 1.3f, 0.8f, false);
    Line(cr, x + w * 0.6, y + h * 0.38, x + w * 0.98, y + h * 0.36, 7, dark);
    Star_Mark(cr, x + w * 0.47, y + h * 0.39, h * 0.06);
}

void Plane(cairo_t* cr, int f, double x, double y, double w, double h, Rgba body, Rgba dark, Rgba light) {
    // the far wing, the fuselage, the near wing, the tail
    Fill_Ellipse(cr, x + w * 0.5, y + h * 0.42, w * 0.2, h * 0.05, dark);
    cairo_move_to(cr, x + w * 0.06, y + h * 0.42);
    cairo_curve_to(cr, x + w * 0.3, y + h * 0.36, x + w * 0.7, y + h * 0.36, x + w * 0.86, y + h * 0.44);
    cairo_curve_to(cr, x + w * 0.88, y + h * 0.52, x + w * 0.86, y + h * 0.6, x + w * 0.8, y + h * 0.62);
    cairo_curve_to(cr, x + w * 0.6, y + h * 0.64, x + w * 0.3, y + h * 0.56, x + w * 0.06, y + h * 0.48);
    cairo_close_path(cr);
    Fill_Shaded(cr, cairo_pattern_create_linear(0, y + h * 0.36, 0, y + h * 0.64), body, 1.3f, 0.7f, false);
    cairo_move_to(cr, x + w * 0.06, y + h * 0.44); // fin
    cairo_line_to(cr, x + w * 0.1, y + h * 0.18);
    cairo_line_to(cr, x + w * 0.2, y + h * 0.2);
    cairo_line_to(cr, x + w * 0.22, y + h * 0.42);
    cairo_close_path(cr);
    Set_Rgb(cr, body);
    cairo_fill(cr);
    Fill_Ellipse(cr, x + w * 0.62, y + h * 0.38, w * 0.08, h * 0.06, Rgba{160, 200, 220, 255}); // canopy
    Fill_Ellipse(cr, x + w * 0.52, y + h * 0.56, w * 0.24, h * 0.06, light);
    Star_Mark(cr, x + w * 0.36, y + h * 0.5, h * 0.06);
    // the propeller: a blade by turns upright and a blur
    if (f == 0) Line(cr, x + w * 0.88, y + h * 0.22, x + w * 0.88, y + h * 0.8, 5, kInk);
    else {
        Fill_Ellipse(cr, x + w * 0.88, y + h * 0.51, w * 0.012, h * 0.3, Rgba{90, 90, 90, 255}, 0.6);
    }
    Disc(cr, x + w * 0.885, y + h * 0.51, h * 0.04, Rgba{170, 40, 36, 255});
}

// A landing craft full of helmets
void Landing_Craft(cairo_t* cr, int f, double x, double y, double w, double h, Rgba, Rgba, Rgba) {
    cairo_move_to(cr, x + w * 0.04, y + h * 0.45);
    cairo_line_to(cr, x + w * 0.86, y + h * 0.45);
    cairo_line_to(cr, x + w * 0.96, y + h * 0.36);
    cairo_line_to(cr, x + w * 0.92, y + h * 0.76);
    cairo_line_to(cr, x + w * 0.1, y + h * 0.76);
    cairo_close_path(cr);
    Fill_Shaded(cr, cairo_pattern_create_linear(0, y + h * 0.36, 0, y + h * 0.76), Rgba{110, 118, 120, 255},
                1.2f, 0.7f, false);
    for (int k = 0; k < 7; ++k) {
        const double hx = x + w * (0.2 + k * 0.09), hy = y + h * 0.43 + ((k + f) % 2) * 2;
        cairo_arc(cr, hx, hy, h * 0.06, kPi, 2 * kPi);
        Set_Rgb(cr, kOlive);
        cairo_fill(cr);
    }
    for (int k = 0; k < 6; ++k) { // the wake and the bow wave
        // the wake's last puff whole inside the cell
        const double sx = x + h * 0.08 + w * (0.02 + k * 0.05), sy = y + h * (0.76 + ((k + f) % 2) * 0.03);
        Disc(cr, sx, sy, h * (0.05 + 0.01 * ((k + f) % 3)), kWhite, 0.9);
    }
    Disc(cr, x + w * (0.93 + f * 0.01), y + h * 0.74, h * 0.06, kWhite, 0.9);
    Disc(cr, x + w * 0.9, y + h * (0.78 - f * 0.02), h * 0.05, kWhite, 0.9);
}

void Submarine(cairo_t* cr, int f, double x, double y, double w, double h, Rgba, Rgba, Rgba) {
    const double wl = y + h * 0.66; // the waterline
    Ellipse(cr, x + w * 0.5, wl, w * 0.46, h * 0.14);
    Fill_Shaded(cr, cairo_pattern_create_linear(0, wl - h * 0.14, 0, wl + h * 0.14), Rgba{70, 78, 84, 255}, 1.3f,
                0.6f, false);
    cairo_move_to(cr, x + w * 0.38, wl - h * 0.1); // the conning tower
    cairo_line_to(cr, x + w * 0.41, wl - h * 0.34);
    cairo_line_to(cr, x + w * 0.56, wl - h * 0.34);
    cairo_line_to(cr, x + w * 0.6, wl - h * 0.1);
    cairo_close_path(cr);
    Fill_Shaded(cr, cairo_pattern_create_linear(0, wl - h * 0.34, 0, wl), Rgba{80, 88, 94, 255}, 1.3f, 0.7f,
                false);
    Line(cr, x + w * 0.5, wl - h * 0.34, x + w * 0.5, wl - h * 0.54, 3, kInk); // periscope
    Line(cr, x + w * 0.5, wl - h * 0.54, x + w * 0.53, wl - h * 0.54, 3, kInk);
    Line(cr, x + w * 0.62, wl - h * 0.12, x + w * 0.72, wl - h * 0.14, 4, kInk); // deck gun
    cairo_rectangle(cr, x, wl + h * 0.02, w, h * 0.4); // the sea closes over the hull below the waterline
    Set_Rgb(cr, Rgba{44, 76, 102, 255}, 0.75);
    cairo_save(cr);
    cairo_clip(cr);
    Ellipse(cr, x + w * 0.5, wl, w * 0.47, h * 0.15);
    cairo_fill(cr);
    cairo_restore(cr);
    for (int k = 0; k < 7; ++k) { // foam along the hull
        const double fx = x + w * (0.1 + k * 0.13) + (f % 2) * 5;
        Set_Rgb(cr, kWhite, 0.85);
        cairo_set_line_width(cr, 3);
        cairo_move_to(cr, fx - 12, wl + 2);
        cairo_curve_to(cr, fx - 4, wl - 3, fx + 4, wl - 3, fx + 12, wl + 2);
        cairo_stroke(cr);
    }
    if (f > 0) // spray from the vents, higher with each cell
        for (int k = 0; k < 4 + f * 2; ++k) {
            const double t = k / (3.0 + f * 2);
            Disc(cr, x + w * (0.2 + 0.06 * std::sin(k * 2.0)), wl - h * (0.1 + 0.14 * f * t), h * (0.05 - 0.02 * t),
                 kWhite, 0.9);
            Disc(cr, x + w * (0.8 - 0.06 * std::sin(k * 2.0)), wl - h * (0.1 + 0.12 * f * t), h * (0.04 - 0.015 * t),
                 kWhite, 0.9);
        }
}

void Tractor(cairo_t* cr, int f, double x, double y, double w, double h, Rgba body, Rgba dark, Rgba) {
    cairo_rectangle(cr, x + w * 0.3, y + h * 0.44, w * 0.5, h * 0.2);
    Fill_Shaded(cr, cairo_pattern_create_linear(0, y + h * 0.44, 0, y + h * 0.64), body, 1.2f, 0.8f, false);
    Fill_Rect(cr, x + w * 0.22, y + h * 0.24, w * 0.14, h * 0.24, dark);
    Line(cr, x + w * 0.7, y + h * 0.44, x + w * 0.7, y + h * 0.26, 6, kInk); // exhaust
    Disc(cr, x + w * 0.3, y + h * 0.18, h * 0.06, kSkin);
    Wheel(cr, x + w * 0.28, y + h * 0.7, h * 0.24, f);
    Wheel(cr, x + w * 0.76, y + h * 0.78, h * 0.13, f);
}

// A motorcycle with its sidecar
void Motorcycle(cairo_t* cr, int f, double x, double y, double w, double h, Rgba body, Rgba dark, Rgba) {
    Ellipse(cr, x + w * 0.38, y + h * 0.6, w * 0.16, h * 0.1); // sidecar
    Fill_Shaded(cr, cairo_pattern_create_linear(0, y + h * 0.5, 0, y + h * 0.7), body, 1.3f, 0.7f, false);
    Line(cr, x + w * 0.5, y + h * 0.56, x + w * 0.76, y + h * 0.54, 8, dark);
    Line(cr, x + w * 0.7, y + h * 0.54, x + w * 0.78, y + h * 0.36, 4, kInk);
    Disc(cr, x + w * 0.6, y + h * 0.3, h * 0.07, kSkin); // the rider
    Line(cr, x + w * 0.6, y + h * 0.36, x + w * 0.6, y + h * 0.52, 10, body);
    Disc(cr, x + w * 0.36, y + h * 0.4, h * 0.06, kSkin); // the passenger
    for (double wx : {0.3, 0.52, 0.82}) Wheel(cr, x + w * wx, y + h * 0.76, h * 0.12, f);
}

struct Named_Vehicle {
    const char* name;
    void (*draw)(cairo_t*, int, double, double, double, double, Rgba, Rgba, Rgba);
};
const Named_Vehicle kVehicles[] = {
    {"lorry", Lorry},
    {"jeep", Jeep},
    {"tank", Tank},
    {"plane", Plane},
    {"boat", Landing_Craft},
    {"sub", Submarine},
    {"tractor", Tractor},
    {"bike", Motorcycle},
};


const Named_Vehicle* Find_Vehicle(const std::string& kind) {
    for (const Named_Vehicle& v : kVehicles)
        if (kind == v.name) return &v;
    return nullptr;
}

void Vehicle_Cell(cairo_t* cr, const Named_Vehicle& v, int f, double x, double y, double w, double h, Rgba body) {
    const Rgba dark = writers::Shade(body, 0.7f), light = writers::Shade(body, 1.25f);
    v.draw(cr, f, x, y, w, h, body, dark, light);
}

// ---- Figures ----

void Bird(cairo_t* cr, double cx, double cy, double s, bool up, bool gull) {
    const Rgba body = gull ? kWhite : Rgba{130, 134, 150, 255};
    Fill_Ellipse(cr, cx, cy, s * 0.32, s * 0.12, body);
    Disc(cr, cx + s * 0.3, cy - s * 0.06, s * 0.1, gull ? kWhite : Rgba{90, 110, 110, 255});
    cairo_move_to(cr, cx + s * 0.38, cy - s * 0.06);
    cairo_line_to(cr, cx + s * 0.48, cy - s * 0.03);
    cairo_line_to(cr, cx + s * 0.38, cy - s * 0.01);
    Set_Rgb(cr, Rgba{230, 170, 50, 255});
    cairo_fill(cr);
    Disc(cr, cx + s * 0.33, cy - s * 0.08, s * 0.02, kInk);
    cairo_move_to(cr, cx - s * 0.3, cy); // tail
    cairo_line_to(cr, cx - s * 0.46, cy - s * 0.06);
    cairo_line_to(cr, cx - s * 0.46, cy + s * 0.06);
    Set_Rgb(cr, writers::Shade(body, 0.8f));
    cairo_fill(cr);
    const double tip = up ? -0.42 : 0.36; // the wing
    cairo_move_to(cr, cx - s * 0.1, cy - s * 0.02);
    cairo_curve_to(cr, cx - s * 0.1, cy + s * tip * 0.6, cx - s * 0.05, cy + s * tip, cx - s * 0.2, cy + s * tip);
    cairo_line_to(cr, cx + s * 0.14, cy - s * 0.02);
    cairo_close_path(cr);
    Set_Rgb(cr, writers::Shade(body, gull ? 0.85f : 0.7f));
    cairo_fill(cr);
    if (gull) Line(cr, cx - s * 0.2, cy + s * tip, cx - s * 0.12, cy + s * tip * 0.8, 3, kInk);
}

// A sailor in a dark jersey and a white cap; `rise` 0 hidden below the hatch rim to 1 out to
// the waist; `wave` the arm's angle.
void Sailor(cairo_t* cr, double x, double y, double w, double h, double rise, double wave) {
    const double rim = y + h * 0.86, cx = x + w * 0.5;
    cairo_save(cr);
    cairo_rectangle(cr, x, y, w, rim - y);
    cairo_clip(cr);
    const double top = rim - h * 0.8 * rise;
    Fill_Rounded(cr, cx - w * 0.24, top + h * 0.26, w * 0.48, h * 0.6, w * 0.1, Rgba{40, 48, 70, 255});
    Disc(cr, cx, top + h * 0.16, w * 0.17, kSkin);
    Disc(cr, cx - w * 0.06, top + h * 0.15, w * 0.025, kInk);
    Disc(cr, cx + w * 0.06, top + h * 0.15, w * 0.025, kInk);
    // the open mouth
    Fill_Ellipse(cr, cx, top + h * 0.23, w * 0.06, w * 0.04 + wave * w * 0.02, Rgba{110, 30, 30, 255});
    Fill_Ellipse(cr, cx, top + h * 0.06, w * 0.2, h * 0.05, kWhite); // cap
    const double ax = cx + w * 0.22, ay = top + h * 0.32;
    Line(cr, ax, ay, ax + w * 0.22 * std::cos(wave), ay - h * 0.24 * std::sin(wave), w * 0.1,
         Rgba{40, 48, 70, 255});
    Disc(cr, ax + w * 0.22 * std::cos(wave), ay - h * 0.24 * std::sin(wave), w * 0.06, kSkin);
    cairo_restore(cr);
    Fill_Ellipse(cr, cx, rim, w * 0.36, h * 0.04, Rgba{60, 66, 70, 255}); // the hatch rim
}

void Bubble(cairo_t* cr, double x, double y, double w, double h, double s) {
    cairo_save(cr);
    cairo_translate(cr, x + w * 0.75, y + h * 0.95); // grows from the tip of its tail
    cairo_scale(cr, s, s);
    cairo_translate(cr, -(x + w * 0.75), -(y + h * 0.95));
    Ellipse(cr, x + w * 0.5, y + h * 0.42, w * 0.46, h * 0.36);
    cairo_move_to(cr, x + w * 0.62, y + h * 0.68);
    cairo_line_to(cr, x + w * 0.75, y + h * 0.95);
    cairo_line_to(cr, x + w * 0.74, y + h * 0.64);
    cairo_close_path(cr);
    Set_Rgb(cr, kWhite);
    cairo_fill_preserve(cr);
    Set_Rgb(cr, kInk);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    Ellipse(cr, x + w * 0.5, y + h * 0.42, w * 0.46, h * 0.36);
    cairo_stroke(cr);
    Fill_Ellipse(cr, x + w * 0.5, y + h * 0.42, w * 0.44, h * 0.34, kWhite); // cover the stroke where the tail joins
    cairo_restore(cr);
}

void Crate(cairo_t* cr, double cx, double cy, double s, double angle) {
    const Rgba wood{170, 120, 66, 255};
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, angle);
    Fill_Rect(cr, -s / 2, -s / 2, s, s, wood);
    Set_Rgb(cr, writers::Shade(wood, 0.55f));
    cairo_set_line_width(cr, s * 0.07);
    cairo_rectangle(cr, -s * 0.46, -s * 0.46, s * 0.92, s * 0.92);
    cairo_move_to(cr, -s * 0.46, -s * 0.46);
    cairo_line_to(cr, s * 0.46, s * 0.46);
    cairo_stroke(cr);
    for (int k = -1; k <= 1; k += 2) Line(cr, -s * 0.46, k * s * 0.15, s * 0.46, k * s * 0.15, s * 0.02,
                                          writers::Shade(wood, 0.75f));
    Set_Rgb(cr, Rgba{30, 30, 30, 255});
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    Text_Centred(cr, "SUPPLY", 0, s * 0.32, s * 0.14, true);
    cairo_restore(cr);
}

void Duck_Target(cairo_t* cr, double cx, double base, double s, double tilt) {
    Line(cr, cx, base, cx, base - s * 0.45, s * 0.05, Rgba{120, 90, 50, 255});
    cairo_save(cr);
    cairo_translate(cr, cx, base - s * 0.45);
    cairo_rotate(cr, tilt);
    Fill_Ellipse(cr, 0, -s * 0.16, s * 0.36, s * 0.16, Rgba{230, 190, 40, 255});
    Disc(cr, s * 0.26, -s * 0.38, s * 0.13, Rgba{230, 190, 40, 255});
    cairo_move_to(cr, s * 0.36, -s * 0.4);
    cairo_line_to(cr, s * 0.5, -s * 0.36);
    cairo_line_to(cr, s * 0.36, -s * 0.32);
    Set_Rgb(cr, Rgba{220, 90, 30, 255});
    cairo_fill(cr);
    Disc(cr, s * 0.3, -s * 0.42, s * 0.025, kInk);
    for (int r = 3; r >= 1; --r) Disc(cr, -s * 0.04, -s * 0.16, s * 0.04 * r, r % 2 ? Rgba{200, 40, 30, 255} : kWhite);
    cairo_restore(cr);
}

// A column of smoke from the foot of its cell, fading out before the top: cell f of four,
// the puffs moving up the same sway.
void Smoke(cairo_t* cr, double x, double y, double w, double h, int f) {
    Seeded_Rng rng(7u, 11u);
    const double r0 = w * 0.16, r1 = w * 0.4;
    Smoke_Plume(cr, rng, x + w * 0.5, y + h - r0 - 2, x + w * 0.54, y + r1 + 2, r0, r1, Rgba{60, 56, 52, 255}, 0.95,
                0.15, f / 4.0);
}

// Flames licking up from the foot of the cell, cell f of four: tongues of fire that rise and
// fall by turns over a glow, inside the cell.
void Fire(cairo_t* cr, double x, double y, double w, double h, int f) {
    const double base = y + h * 0.96;
    cairo_pattern_t* glow = cairo_pattern_create_radial(x + w / 2, base, 0, x + w / 2, base, w * 0.48);
    cairo_pattern_add_color_stop_rgba(glow, 0, 1, 0.6, 0.2, 0.7);
    cairo_pattern_add_color_stop_rgba(glow, 1, 1, 0.4, 0.1, 0);
    cairo_set_source(cr, glow);
    cairo_arc(cr, x + w / 2, base, w * 0.48, kPi, kTau);
    cairo_fill(cr);
    cairo_pattern_destroy(glow);
    const Rgba tones[] = {{200, 60, 20, 255}, {250, 140, 30, 255}, {255, 220, 110, 255}};
    for (int layer = 0; layer < 3; ++layer)
        for (int k = 0; k < 5; ++k) {
            const double cx = x + w * (0.2 + 0.15 * k), half = w * (0.11 - layer * 0.03);
            const double tall = h * (0.35 + 0.45 * std::fabs(std::sin(k * 1.7 + f * 1.3))) * (1 - layer * 0.28);
            cairo_move_to(cr, cx - half, base);
            cairo_curve_to(cr, cx - half, base - tall * 0.5, cx + half * 0.6, base - tall * 0.6, cx + half * 0.2,
                           base - tall);
            cairo_curve_to(cr, cx + half * 1.2, base - tall * 0.55, cx + half, base - tall * 0.3, cx + half, base);
            cairo_close_path(cr);
            Set_Rgb(cr, tones[layer], 0.92);
            cairo_fill(cr);
        }
}

// ---- Foreground ----

// ---- The foreground strips, one each ----

// Grass or reeds (`kind` tells which) along the foot.
void Grass_Strip(cairo_t* cr, Rng& rng, const std::string& kind) {
    for (int k = 0; k < 700; ++k) {
        const double x = rng.Next() * W, hgt = (kind == "reeds" ? 50 : 24) + rng.Next() * 50;
        const double lean = rng.In(-14, 14);
        const Rgba c = kind == "reeds" ? Rgba{(uint8_t)rng.In(120, 170), (uint8_t)rng.In(120, 150), 70, 255}
                                       : Rgba{(uint8_t)rng.In(50, 90), (uint8_t)rng.In(90, 130), 40, 255};
        Set_Rgb(cr, c);
        cairo_move_to(cr, x - 3, H);
        cairo_curve_to(cr, x - 2, H - hgt * 0.5, x + lean * 0.5, H - hgt * 0.8, x + lean, H - hgt);
        cairo_curve_to(cr, x + lean * 0.5, H - hgt * 0.7, x + 2, H - hgt * 0.5, x + 3, H);
        cairo_close_path(cr);
        cairo_fill(cr);
    }
}

void Hedge_Strip(cairo_t* cr, Rng& rng, const std::string&) {
    const double top = H * 0.86;
    for (int k = 0; k < 140; ++k)
        Disc(cr, rng.Next() * W, top + rng.Next() * (H - top), 18 + rng.Next() * 24,
             Rgba{(uint8_t)rng.In(40, 70), (uint8_t)rng.In(80, 110), (uint8_t)rng.In(34, 50), 255});
}

void Sandbag_Strip(cairo_t* cr, Rng&, const std::string&) { Sandbags(cr, H + 10, 90, Rgba{180, 160, 116, 255}); }

void Rock_Strip(cairo_t* cr, Rng& rng, const std::string&) {
    for (int k = 0; k < 30; ++k) {
        const double x = rng.Next() * W, r = 20 + rng.Next() * 40;
        Ellipse(cr, x, H - r * 0.3, r, r * 0.6);
        Fill_Shaded(cr, cairo_pattern_create_linear(0, H - r, 0, H), Rgba{110, 104, 96, 255}, 1.3f, 0.6f, false);
    }
}

void Wire_Strip(cairo_t* cr, Rng& rng, const std::string&) { Wire(cr, rng, H - 6, 70); }

// The front of the shooting booth: its striped counter along the foot, the posts and the
// drawn-back curtains at both sides the ducks come out from behind and go in behind, and
// the scalloped edge of the awning across the top.
void Booth_Strip(cairo_t* cr, Rng&, const std::string&) {
    cairo_rectangle(cr, 0, H * 0.66, W, H * 0.34);
    Fill_Shaded(cr, cairo_pattern_create_linear(0, H * 0.66, 0, H), Rgba{140, 86, 48, 255}, 1.15f, 0.7f, false);
    for (int k = 0; k < 10; ++k) Fill_Rect(cr, k * W / 10, H * 0.72, W / 20, H * 0.28, Rgba{200, 50, 40, 255}, 0.6);
    Fill_Rect(cr, 0, H * 0.66, W, H * 0.03, Rgba{200, 170, 80, 255});
    for (int side = 0; side < 2; ++side) {
        const double x0 = side ? W * 0.9 : 0, x1 = side ? W : W * 0.1;
        cairo_move_to(cr, x0, H * 0.18); // the curtain, gathered toward the post
        cairo_curve_to(cr, side ? x0 + 30 : x1 - 30, H * 0.4, side ? x0 - 10 : x1 + 10, H * 0.5,
                       side ? x0 + 20 : x1 - 20, H * 0.67);
        cairo_line_to(cr, side ? W : 0, H * 0.67);
        cairo_line_to(cr, side ? W : 0, H * 0.18);
        cairo_close_path(cr);
        Fill_Shaded(cr, cairo_pattern_create_linear(x0, 0, x1, 0), Rgba{150, 30, 36, 255}, side ? 0.8f : 1.2f,
                    side ? 1.2f : 0.8f, false);
        const double post = side ? W * 0.985 : W * 0.015;
        Fill_Rect(cr, post - 10, H * 0.1, 20, H * 0.58, Rgba{120, 84, 44, 255});
    }
    for (int k = 0; k < 32; ++k) { // the scallops of the awning
        cairo_arc(cr, (k + 0.5) * W / 32, H * 0.19, W / 64, 0, kPi);
        Set_Rgb(cr, k % 2 ? Rgba{190, 44, 36, 255} : Rgba{230, 222, 200, 255});
        cairo_fill(cr);
    }
    Fill_Rect(cr, 0, H * 0.17, W, H * 0.025, Rgba{200, 170, 80, 255});
}

struct Named_Strip {
    const char* name;
    void (*draw)(cairo_t*, Rng&, const std::string&);
};
const Named_Strip kStrips[] = {
    {"grass", Grass_Strip}, {"reeds", Grass_Strip}, {"hedge", Hedge_Strip}, {"sandbags", Sandbag_Strip},
    {"rocks", Rock_Strip},  {"wire", Wire_Strip},   {"booth", Booth_Strip},
};

void Fore(cairo_t* cr, Rng& rng, const std::string& kind, std::string& error) {
    for (const Named_Strip& n : kStrips)
        if (kind == n.name) return n.draw(cr, rng, kind);
    error = "unknown foreground '" + kind + "'";
}

// ---- The figure sheets, one each; `anims` animations, the last copied to fill them ----

std::vector<std::vector<int>> Copies(std::vector<std::vector<int>> a, int anims) {
    while ((int)a.size() < anims) a.push_back(a.back());
    return a;
}

// Animation 0 flying to the right, 1 to the left.
bool Bird_Sheet(const std::string& root, const std::string& image, const Arg_Reader&, const std::string& kind,
                int anims, const Daylight* light) {
    const bool gull = kind == "gull";
    return Write_Sheet(root, image, SheetLayout{128, 128, 4, 1}, false,
                       [&](cairo_t* cr, int f, double x, double y, double w, double h) {
                           if (f >= 2) {
                               cairo_translate(cr, 2 * x + w, 0);
                               cairo_scale(cr, -1, 1);
                           }
                           Bird(cr, x + w / 2, y + h / 2, w * 0.9, f % 2 == 0, gull);
                           Light_Up(cr, light);
                       },
                       Copies({{0, 1}, {2, 3}}, anims), 0.5f, 0.5f, 140);
}

// Three soldiers marching to the right, painted as the story pages paint people, each a
// step apart from the next.
bool Squad_Sheet(const std::string& root, const std::string& image, const Arg_Reader&, const std::string&, int anims,
                 const Daylight* light) {
    return Write_Sheet(
        root, image, SheetLayout{256, 128, 2, 1}, false,
        [&](cairo_t* cr, int f, double x, double y, double w, double h) {
            for (int k = 0; k < 3; ++k)
                Draw_Page_Figure(cr, "friend", "march", f + k, x + w * (0.02 + k * 0.31), y + h * 0.02, w * 0.34,
                                 h * 0.97, false);
            Light_Up(cr, light);
        },
        Copies({{0, 1}}, anims), 1.0f, 0.5f, 260);
}

// A sailor climbing out of a hatch (animation 0), then waving.
bool Sailor_Sheet(const std::string& root, const std::string& image, const Arg_Reader&, const std::string&, int anims,
                  const Daylight* light) {
    return Write_Sheet(root, image, SheetLayout{128, 128, 4, 2}, false,
                       [&](cairo_t* cr, int f, double x, double y, double w, double h) {
                           if (f < 4) Sailor(cr, x, y, w, h, (f + 1) / 4.0, 0.2);
                           else Sailor(cr, x, y, w, h, 1.0, 0.5 + 0.45 * (f - 4));
                           Light_Up(cr, light);
                       },
                       Copies({{0, 1, 2, 3}, {4, 5, 6, 7, 6, 5}, {4, 5, 6, 7, 6, 5}}, anims), 0.5f, 0.5f, 120);
}

// A speech bubble: still in animations 0 and 1, popping up in 2.
bool Bubble_Sheet(const std::string& root, const std::string& image, const Arg_Reader&, const std::string&, int anims,
                  const Daylight* light) {
    return Write_Sheet(root, image, SheetLayout{256, 128, 4, 1}, false,
                       [&](cairo_t* cr, int f, double x, double y, double w, double h) {
                           Bubble(cr, x, y, w, h, f == 2 ? 0.45 : f == 3 ? 0.8 : 1.0);
                           Light_Up(cr, light);
                       },
                       Copies({{0}, {1}, {2, 3, 0}}, anims), 1.0f, 0.5f, 90);
}

// A crate tumbling.
bool Crate_Sheet(const std::string& root, const std::string& image, const Arg_Reader&, const std::string&, int anims,
                 const Daylight* light) {
    // Painted large and soft-edged (for the plain animated slot kind 2): the crate is flung at
    // the viewer and fills much of the view, where a small keyed picture shows its steps.
    return Write_Sheet(root, image, SheetLayout{384, 384, 4, 1}, false,
                       [&](cairo_t* cr, int f, double x, double y, double w, double h) {
                           Crate(cr, x + w / 2, y + h / 2, w * 0.62, f * kPi / 8);
                           Light_Up(cr, light);
                       },
                       Copies({{0, 1, 2, 3}}, anims), 0.5f, 0.5f, 70);
}

// A duck target swinging on its stick.
bool Target_Sheet(const std::string& root, const std::string& image, const Arg_Reader&, const std::string&, int anims,
                  const Daylight* light) {
    return Write_Sheet(root, image, SheetLayout{128, 128, 2, 1}, false,
                       [&](cairo_t* cr, int f, double x, double y, double w, double h) {
                           Duck_Target(cr, x + w / 2, y + h * 0.98, w, f ? 0.08 : -0.08);
                           Light_Up(cr, light);
                       },
                       Copies({{0, 1}}, anims), 0.5f, 0.5f, 200);
}

// Flames flickering.
bool Fire_Sheet(const std::string& root, const std::string& image, const Arg_Reader&, const std::string&, int anims,
                const Daylight*) {
    return Write_Sheet(
        root, image, SheetLayout{128, 128, 4, 1}, false,
        [&](cairo_t* cr, int f, double x, double y, double w, double h) { Fire(cr, x, y, w, h, f); },
        Copies({{0, 1, 2, 3}}, anims), 0.5f, 0.5f, 110);
}

// A rising column of smoke.
bool Smoke_Sheet(const std::string& root, const std::string& image, const Arg_Reader&, const std::string&, int anims,
                 const Daylight* light) {
    return Write_Sheet(
        root, image, SheetLayout{128, 256, 4, 1}, false,
        [&](cairo_t* cr, int f, double x, double y, double w, double h) {
            Smoke(cr, x, y, w, h, f);
            Light_Up(cr, light);
        },
        Copies({{0, 1, 2, 3}}, anims), 0.5f, 1.0f, 200);
}

struct Named_Figure {
    const char* name;
    bool (*paint)(const std::string& root, const std::string& image, const Arg_Reader& r, const std::string& kind,
                  int anims, const Daylight* light);
};
const Named_Figure kFigures[] = {
    {"pigeon", Bird_Sheet},   {"gull", Bird_Sheet},     {"squad", Squad_Sheet},
    {"sailor", Sailor_Sheet}, {"bubble", Bubble_Sheet}, {"crate", Crate_Sheet},
    {"target", Target_Sheet}, {"smoke", Smoke_Sheet},   {"fire", Fire_Sheet},
};

} // namespace

const Daylight* Light_Arg(const Arg_Reader& r) {
    std::string name = r.Str("light", "day");
    if (r.Str("night", "0") == "1") name = "night";
    const Daylight* d = Find_Daylight(name);
    if (d == nullptr) r.error = "unknown light '" + name + "' (lights: " + Daylight_Names() + ")";
    return d == nullptr || d->shadow_share + d->glow_share == 0 ? nullptr : d;
}

namespace {

// Where the sun (or the moon) stands at each time, as shares of the picture, and how big it
// is; a radius of 0: none shows (the overcast, the storm).
struct Sun_Place {
    const char* time;
    double x, y, r;
    Rgba disc, glow;
};
constexpr Sun_Place kSuns[] = {
    {"day", 0.82, 0.14, 30, {255, 250, 222, 255}, {255, 246, 210, 255}},
    {"morning", 0.16, 0.33, 36, {255, 240, 200, 255}, {255, 236, 190, 255}},
    {"afternoon", 0.8, 0.24, 32, {255, 238, 190, 255}, {255, 226, 170, 255}},
    {"dawn", 0.26, 0.47, 44, {255, 214, 150, 255}, {255, 200, 150, 255}},
    {"dusk", 0.32, 0.44, 46, {255, 190, 110, 255}, {255, 150, 80, 255}},
    {"night", 0.8, 0.14, 34, {236, 232, 200, 255}, {160, 170, 200, 255}},
    {"smoke", 0.7, 0.3, 30, {230, 110, 60, 255}, {200, 80, 40, 255}},
};

// How many clouds a time has and how flat they lie (0 heaped, 1 a low bank).
struct Cloud_Cover {
    const char* time;
    int count;
    double flat;
};
constexpr Cloud_Cover kCovers[] = {
    {"day", 5, 0.0},   {"morning", 4, 0.1},  {"afternoon", 4, 0.0}, {"dawn", 5, 0.35}, {"dusk", 5, 0.3},
    {"night", 3, 0.3}, {"overcast", 0, 0.0}, {"storm", 0, 0.0},     {"smoke", 0, 0.0},
};

// A forked bolt of lightning from the cloud base at (x, y) down toward the horizon.
void Lightning(cairo_t* cr, Rng& rng, double x, double y, double bottom) {
    std::vector<std::pair<double, double>> pts{{x, y}};
    while (pts.back().second < bottom)
        pts.push_back({pts.back().first + rng.In(-18, 18), pts.back().second + rng.In(14, 30)});
    for (double width : {7.0, 2.5}) {
        Set_Rgb(cr, width > 3 ? Rgba{170, 180, 255, 255} : kWhite, width > 3 ? 0.35 : 1.0);
        cairo_set_line_width(cr, width);
        cairo_move_to(cr, pts[0].first, pts[0].second);
        for (const auto& p : pts) cairo_line_to(cr, p.first, p.second);
        cairo_stroke(cr);
    }
    const size_t fork = pts.size() / 2;
    cairo_move_to(cr, pts[fork].first, pts[fork].second);
    cairo_line_to(cr, pts[fork].first + 30, pts[fork].second + 40);
    cairo_line_to(cr, pts[fork].first + 26, pts[fork].second + 70);
    Stroke(cr, kWhite, 1.5, 0.8);
}

// A soft bank of low cloud from y0 down to y1: wide smudges, shaded below, catching the
// light along their tops, the nearer (higher) ones bigger and darker.
void Cloud_Bank(cairo_t* cr, Rng& rng, double y0, double y1, const Daylight& d, int smudges) {
    for (int k = 0; k < smudges; ++k) {
        const double t = rng.Next(), y = y1 - (y1 - y0) * t; // t 0 far (low), 1 near (high)
        const double rx = rng.In(110, 200) * (0.6 + t), ry = rx * rng.In(0.14, 0.22);
        const double x = rng.Next() * W;
        const Rgba body = Mix(d.cloud_lit, d.cloud_shade, 0.35 + 0.5 * t);
        for (int layer = 0; layer < 2; ++layer) { // the body, then the light on its top
            const double oy = layer ? -ry * 0.35 : 0, s = layer ? 0.7 : 1.0;
            cairo_save(cr);
            cairo_translate(cr, x, y + oy);
            cairo_scale(cr, rx * s, ry * s);
            cairo_pattern_t* g = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
            const Rgba c = layer ? d.cloud_lit : body;
            const double a = layer ? 0.35 * (1 - t * 0.5) : 0.85;
            cairo_pattern_add_color_stop_rgba(g, 0, c.r / 255.0, c.g / 255.0, c.b / 255.0, a);
            cairo_pattern_add_color_stop_rgba(g, 0.6, c.r / 255.0, c.g / 255.0, c.b / 255.0, a * 0.7);
            cairo_pattern_add_color_stop_rgba(g, 1, c.r / 255.0, c.g / 255.0, c.b / 255.0, 0);
            cairo_set_source(cr, g);
            cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
            cairo_fill(cr);
            cairo_pattern_destroy(g);
            cairo_restore(cr);
        }
    }
}

// Paints the sky of `time` (a storm by night when `night`), its sun at `sun_share` of the
// width (-1: the time's own place) and `clouds` heaped clouds (-1: the time's own count).
// False with the reason in `error` for an unknown time.
bool Paint_Sky(cairo_t* cr, Rng& rng, const std::string& time, bool night, int sun_share, int clouds_wanted,
               std::string& error) {
    const bool storm_night = time == "storm" && night;
    const Daylight* light = Sky_Daylight(time, storm_night);
    if (light == nullptr) {
        error = "unknown sky time '" + time + "' (times: " + Daylight_Names() + ")";
        return false;
    }
    const Daylight& d = *light;
    // Laid on an opaque ground: the soft edges where two bands meet leave no seam to see through.
    Fill_Rect(cr, 0, 0, W, H, d.low);
    Gradient(cr, 0, 0, W, H * 0.52, d.top, d.low);
    Fill_Rect(cr, 0, H * 0.52, W, H * 0.48, d.low);
    // A haze along the horizon.
    cairo_pattern_t* haze = cairo_pattern_create_linear(0, H * 0.32, 0, H * 0.52);
    cairo_pattern_add_color_stop_rgba(haze, 0, 1, 1, 1, 0);
    cairo_pattern_add_color_stop_rgba(haze, 1, d.low.r / 255.0, d.low.g / 255.0, d.low.b / 255.0, 0.6);
    cairo_set_source(cr, haze);
    cairo_paint(cr);
    cairo_pattern_destroy(haze);
    if (time == "night") // the stars, which the clouds then cover
        for (int k = 0; k < 260; ++k)
            Disc(cr, rng.Next() * W, rng.Next() * H * 0.46, 0.6 + rng.Next() * 1.6, kWhite, 0.3 + 0.7 * rng.Next());
    double sun_x = 0.5, sun_y = -1000;
    for (const Sun_Place& s : kSuns)
        if (time == s.time && !storm_night) {
            const double sx = (sun_share >= 0 ? sun_share / 100.0 : s.x) * W, sy = s.y * H;
            sun_x = sx / W;
            sun_y = sy;
            cairo_pattern_t* g = cairo_pattern_create_radial(sx, sy, s.r * 0.3, sx, sy, s.r * 4.5);
            cairo_pattern_add_color_stop_rgba(g, 0, s.glow.r / 255.0, s.glow.g / 255.0, s.glow.b / 255.0, 0.75);
            cairo_pattern_add_color_stop_rgba(g, 1, s.glow.r / 255.0, s.glow.g / 255.0, s.glow.b / 255.0, 0);
            cairo_set_source(cr, g);
            cairo_paint(cr);
            cairo_pattern_destroy(g);
            Disc(cr, sx, sy, s.r, s.disc);
            if (time == "night") { // the moon's seas
                Disc(cr, sx - s.r * 0.3, sy - s.r * 0.25, s.r * 0.2, Rgba{204, 200, 172, 255});
                Disc(cr, sx + s.r * 0.25, sy + s.r * 0.15, s.r * 0.14, Rgba{204, 200, 172, 255});
            }
        }
    const double lit_side = sun_x < 0.5 ? -1.0 : 1.0;
    if (time == "overcast" || time == "storm") { // the cloud ceiling, in banks down to the horizon
        cairo_pattern_t* deck = cairo_pattern_create_linear(0, 0, 0, H * 0.36);
        cairo_pattern_add_color_stop_rgba(deck, 0, d.cloud_shade.r / 255.0, d.cloud_shade.g / 255.0,
                                          d.cloud_shade.b / 255.0, 1);
        cairo_pattern_add_color_stop_rgba(deck, 1, d.cloud_shade.r / 255.0, d.cloud_shade.g / 255.0,
                                          d.cloud_shade.b / 255.0, 0);
        cairo_set_source(cr, deck);
        cairo_paint(cr);
        cairo_pattern_destroy(deck);
        Cloud_Bank(cr, rng, H * 0.02, H * 0.46, d, time == "storm" ? 90 : 70);
    }
    if (time == "smoke") // billows of smoke rolling up from the horizon
        for (int k = 0; k < 7; ++k) {
            const double cx = (k + rng.In(0.2, 0.8)) * W / 7, base = H * rng.In(0.3, 0.5);
            Heaped_Cloud(cr, rng, cx, base, rng.In(200, 320), rng.In(180, 260), d, lit_side, 0.0, true);
        }
    int count = 0;
    double flat = 0;
    for (const Cloud_Cover& c : kCovers)
        if (time == c.time) count = c.count, flat = c.flat;
    if (clouds_wanted >= 0) count = clouds_wanted;
    // The far clouds low over the horizon first, smaller; the near ones high up, bigger.
    struct Placed {
        double cx, base, w, h;
    };
    std::vector<Placed> clouds;
    for (int k = 0; k < count; ++k) {
        const double yf = rng.In(0.12, 0.4), size = 0.55 + 1.5 * (0.42 - yf);
        const double w = rng.In(170, 290) * size * (1 + flat * 0.6), h = w * rng.In(0.38, 0.5) * (1 - flat * 0.4);
        Placed c{(k + rng.In(0.1, 0.9)) * W / count, std::max(yf * H, h + H * 0.03), w, h}; // its crown in the picture
        if (std::fabs(c.cx - sun_x * W) < w * 0.6 && sun_y > c.base - h && sun_y < c.base + 40) // clear of the sun
            c.cx += (c.cx < sun_x * W ? -1 : 1) * w * 0.7;
        clouds.push_back(c);
    }
    std::sort(clouds.begin(), clouds.end(), [](const Placed& a, const Placed& b) { return a.base > b.base; });
    for (const Placed& c : clouds) Heaped_Cloud(cr, rng, c.cx, c.base, c.w, c.h, d, lit_side, flat);
    if (storm_night) Lightning(cr, rng, W * rng.In(0.55, 0.75), H * 0.2, H * 0.5);
    if (time == "storm") // rain slanting in the wind
        for (int k = 0; k < 320; ++k) {
            const double x = rng.Next() * W, y = rng.Next() * H;
            Set_Rgb(cr, Mix(d.cloud_lit, kWhite, 0.4), 0.35 + 0.3 * rng.Next());
            cairo_set_line_width(cr, 1);
            cairo_move_to(cr, x, y);
            cairo_line_to(cr, x - 7, y + 24);
            cairo_stroke(cr);
        }
    return true;
}

// A whole-view layer, keyed, drawn by draw(cr, rng, kind, error) from the picture's seed;
// `light=` lays a time of day's light over it (`night=1` the night's). With `sky=` a time
// the sky of that time is painted behind it, the whole picture plain (for a scene that
// shows it in place of its sky and land, as by night).
bool Keyed_Layer(const std::string& root, const std::string& image, const Arg_Reader& r, const std::string& kind,
                 void (*draw)(cairo_t*, Rng&, const std::string&, std::string&)) {
    const Daylight* light = Light_Arg(r);
    if (!r.error.empty()) return false;
    const std::string sky = r.Str("sky", "");
    Paint p((int)W, (int)H);
    cairo_t* cr = p.cr();
    Rng rng(Name_Hash(image));
    cairo_push_group(cr);
    std::vector<Window_Pane> windows;
    cairo_set_user_data(cr, &kLitWindows, &windows, nullptr);
    draw(cr, rng, kind, r.error);
    cairo_set_user_data(cr, &kLitWindows, nullptr, nullptr);
    if (!r.error.empty()) return false;
    Light_Up(cr, light);
    if (light != nullptr && std::string(light->name) == "night") Light_Windows(cr, windows);
    cairo_pattern_t* land = cairo_pop_group(cr);
    const bool sky_painted = sky.empty() || Paint_Sky(cr, rng, sky, r.Str("night", "0") == "1", -1, -1, r.error);
    cairo_set_source(cr, land);
    cairo_paint(cr);
    cairo_pattern_destroy(land);
    // Without a sky the layer is written with soft edges, for a plain slot: its outline against
    // the sky behind it is smooth however far the view blows it up.
    return sky_painted && Save_Picture(p, root, image, false);
}

} // namespace

bool Cut_Sky(const std::string& root, const std::string& image, const Arg_Reader& r) {
    Paint p((int)W, (int)H);
    Rng rng(Name_Hash(image));
    const int sun = r.Int("sun", -1, 0, 100), clouds = r.Int("clouds", -1, 0, 16);
    if (!r.error.empty()) return false;
    if (!Paint_Sky(p.cr(), rng, r.Str("time", "day"), r.Str("night", "0") == "1", sun, clouds, r.error)) return false;
    return Save_Picture(p, root, image, false);
}

bool Cut_Land(const std::string& root, const std::string& image, const Arg_Reader& r) {
    return Keyed_Layer(root, image, r, r.Str("land", "road"), Land);
}

bool Cut_Vehicle(const std::string& root, const std::string& image, const Arg_Reader& r) {
    const std::string kind = r.Str("kind", "lorry");
    const Named_Vehicle* vehicle = Find_Vehicle(kind);
    if (vehicle == nullptr) {
        r.error = "unknown vehicle '" + kind + "'";
        return false;
    }
    const Rgba body = Colour(r.Str("colour", "olive"));
    const bool flip = r.Str("flip", "0") == "1";
    const std::string side = r.Str("side", "friend");
    if (side != "friend" && side != "enemy") r.error = "unknown vehicle side '" + side + "' (friend or enemy)";
    const Daylight* light = Light_Arg(r);
    if (!r.error.empty()) return false;
    const int anims = r.Int("anims", 2, 1, 16);
    const int cells = kind == "sub" ? 4 : 2;
    std::vector<std::vector<int>> a(anims, std::vector<int>{0, 1});
    if (kind == "sub") {
        a.assign(anims, std::vector<int>{0});
        a[0] = {0, 1, 2, 3, 2, 1, 0};
    }
    const bool enemy = side == "enemy";
    // Painted at twice the cell's drawing size and soft-edged, for a plain animated slot: a
    // vehicle stands half the view wide, so its outline must not show the steps of its pixels.
    const bool written = Write_Sheet(
        root, image, SheetLayout{512, 256, cells, 1}, false,
        [&](cairo_t* cr, int f, double x, double y, double w, double h) {
            cairo_save(cr);
            cairo_scale(cr, 2, 2);
            x /= 2, y /= 2, w /= 2, h /= 2;
            if (flip) {
                cairo_translate(cr, 2 * x + w, 0);
                cairo_scale(cr, -1, 1);
            }
            if (enemy) cairo_set_user_data(cr, &kEnemyVehicle, cr, nullptr);
            Vehicle_Cell(cr, *vehicle, f, x, y, w, h, body);
            cairo_set_user_data(cr, &kEnemyVehicle, nullptr, nullptr);
            Light_Up(cr, light);
            cairo_restore(cr);
        },
        a, 1.0f, 0.5f, kind == "sub" ? 180 : 110);
    return written;
}

bool Cut_Figure(const std::string& root, const std::string& image, const Arg_Reader& r) {
    const std::string kind = r.Str("kind", "pigeon");
    const int anims = r.Int("anims", 3, 1, 16);
    const Daylight* light = Light_Arg(r);
    if (!r.error.empty()) return false;
    for (const Named_Figure& n : kFigures)
        if (kind == n.name) return n.paint(root, image, r, kind, anims, light);
    r.error = "unknown figure '" + kind + "'";
    return false;
}

bool Cut_Fore(const std::string& root, const std::string& image, const Arg_Reader& r) {
    return Keyed_Layer(root, image, r, r.Str("kind", "grass"), Fore);
}

} // namespace painters
