/*
 * Shared cairo drawing helpers for the content painters: colour mixing, filled and inked paths,
 * circles and shadows, and larger motifs such as tree crowns, heaped clouds and smoke plumes. Most
 * helpers act on the context's current path, so a caller builds it (often with Circle, which opens
 * a fresh sub-path) and then calls Fill, Stroke or Ink, which consume it; Fill_Keep and the fill
 * inside Fill_Inked keep it for a following stroke. A static table of named daylights supplies the
 * colours that Heaped_Cloud and Light_Over read, and Find_Daylight and Sky_Daylight hand out
 * pointers into it. The motifs take every random choice from a Seeded_Rng, either their own or the
 * caller's, in a fixed order.
 */
#include "content/painters/kit.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "content/painters/paint.h"

namespace painters {

using writers::Rgba;

// Strokes and consumes the current path in the ink tone, so the path must already be built;
// callers that fill first must preserve it.
void Ink(cairo_t* cr, double width, const Ink_Tone& tone) {
    cairo_set_source_rgba(cr, tone.r, tone.g, tone.b, tone.a);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

// The fill keeps the path so that Ink can outline the same shape and then clear it.
void Fill_Inked(cairo_t* cr, Rgba c, double width, const Ink_Tone& tone) {
    Set_Rgb(cr, c);
    cairo_fill_preserve(cr);
    Ink(cr, width, tone);
}

void Lit(cairo_t* cr, double x0, double y0, double x1, double y1, Rgba c, double width, const Ink_Tone& tone,
         float hi, float lo) {
    // The shading runs along the line from (x0,y0) to (x1,y1); the icon's seal passes a vertical
    // line down the V so its top gets the hi shade.
    Fill_Shaded(cr, cairo_pattern_create_linear(x0, y0, x1, y1), c, hi, lo);
    Ink(cr, width, tone);
}

void Box_Shadow(cairo_t* cr, double x, double y, double w, double h, double r, double alpha) {
    Rounded_Rect(cr, x, y, w, h, r);
    cairo_set_source_rgba(cr, 0, 0, 0, alpha);
    cairo_fill(cr);
}

void Oval_Shadow(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha) {
    Ellipse(cr, cx, cy, rx, ry);
    cairo_set_source_rgba(cr, 0, 0, 0, alpha);
    cairo_fill(cr);
}

// Each channel, alpha included, moves the fraction t from a toward b, rounded and clamped to
// 0..255, so a t outside 0..1 cannot wrap. Example: red 100 toward 200 at t = 0.25 gives 125.
Rgba Mix(Rgba a, Rgba b, double t) {
    auto m = [t](int x, int y) { return (uint8_t)std::clamp((int)std::lround(x + (y - x) * t), 0, 255); };
    return Rgba{m(a.r, b.r), m(a.g, b.g), m(a.b, b.b), m(a.a, b.a)};
}

// f is how much of c survives: 1 returns c, 0 returns the near-black tone. Example: a channel of
// 92 at f = 0.28 becomes 92 + (24 − 92) × 0.72 ≈ 43.
Rgba Dark(Rgba c, double f) { return Mix(c, Rgba{24, 24, 22, 255}, 1.0 - f); }

void Fill(cairo_t* cr, Rgba c, double a) {
    Set_Rgb(cr, c, a);
    cairo_fill(cr);
}

void Fill_Keep(cairo_t* cr, Rgba c, double a) {
    Set_Rgb(cr, c, a);
    cairo_fill_preserve(cr);
}

void Stroke(cairo_t* cr, Rgba c, double width, double a) {
    Set_Rgb(cr, c, a);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

void Circle(cairo_t* cr, double cx, double cy, double r) {
    // Starting a new sub-path stops cairo_arc from drawing a line from the previous point, so
    // several circles can share one path and be filled together.
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
}

void Tree_Crown(cairo_t* cr, double cx, double cy, double r, Crown kind, uint32_t seed, Rgba leaf) {
    // An alpha of zero in leaf means no colour was chosen, and each kind gets its own default
    // green.
    if (leaf.a == 0)
        leaf = kind == Crown::Pine     ? Rgba{44, 90, 68, 255}
               : kind == Crown::Bush   ? Rgba{92, 134, 58, 255}
               : kind == Crown::Picked ? Rgba{118, 134, 78, 255}
                                       : Rgba{72, 124, 50, 255};
    // Every random draw below comes from this one generator in a fixed order, so adding or
    // reordering a draw changes every later shape and fleck of the crown.
    Seeded_Rng rng(seed, 0x7ee5u);
    const bool pine = kind == Crown::Pine;
    // The clumps of the crown's outline round its round middle, in units of r from the centre:
    // a few big ones for a broadleaf, many small ones for a pine's boughs.
    struct Piece {
        double a, d, w; // direction, reach, width
    };
    std::vector<Piece> rim;
    // Kinds other than Pine and Bush, Fruit among them, take the nine-clump broadleaf path.
    const int n = pine ? 15 : kind == Crown::Bush ? 7 : 9;
    // A random turn rotates the whole ring, so crowns with the same kind do not line up their
    // clumps.
    const double turn = rng.In(0, kTau);
    for (int k = 0; k < n; ++k) {
        const double a = turn + k * kTau / n + rng.In(-0.12, 0.12);
        if (pine)
            rim.push_back({a, rng.In(0.74, 0.8), rng.In(0.22, 0.27)});
        else
            rim.push_back({a, rng.In(0.5, 0.6), kind == Crown::Bush ? rng.In(0.38, 0.46) : rng.In(0.36, 0.46)});
    }
    const double middle = pine ? 0.74 : 0.62;
    auto piece_path = [&](const Piece& p, double grow) {
        cairo_new_path(cr);
        Circle(cr, cx + std::cos(p.a) * p.d * r, cy + std::sin(p.a) * p.d * r, p.w * r + grow);
    };
    // Every piece of the outline filled with the current source, pieces one by one (their
    // outlines need not turn the same way).
    auto fill_all = [&](double grow) {
        // grow enlarges every circle by the same number of pixels, which is how the dark rim below
        // is made.
        cairo_new_path(cr);
        Circle(cr, cx, cy, r * middle + grow);
        cairo_fill(cr);
        for (const Piece& p : rim) {
            piece_path(p, grow);
            cairo_fill(cr);
        }
    };
    // Its shadow on the ground, cast to the lower right, and the ink round it.
    cairo_push_group(cr);
    cairo_translate(cr, r * 0.3, r * 0.34);
    cairo_set_source_rgb(cr, 0, 0, 0);
    fill_all(0);
    // Undoing the offset before drawing on keeps the crown itself at (cx, cy).
    cairo_translate(cr, -r * 0.3, -r * 0.34);
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, 0.3);
    Set_Rgb(cr, Dark(leaf, 0.28));
    // The crown drawn next at grow 0 covers all but a rim of this width, which stays as the dark
    // ink line; at r = 40 that rim is 1.4 pixels.
    fill_all(std::max(1.2, r * 0.035));
    // The crown lit from the upper left.
    auto lit = [&](double x, double y, double rr, Rgba c, float hi, float lo) {
        // The bright focus sits up and to the left of the centre and the gradient ends just past
        // rr, giving a rounded ball lit from the upper left. The caller owns the returned pattern
        // and must destroy it.
        cairo_pattern_t* g = cairo_pattern_create_radial(x - rr * 0.4, y - rr * 0.44, rr * 0.05, x, y, rr * 1.05);
        const Rgba a = writers::Shade(c, hi), b = writers::Shade(c, lo);
        cairo_pattern_add_color_stop_rgb(g, 0, a.r / 255.0, a.g / 255.0, a.b / 255.0);
        cairo_pattern_add_color_stop_rgb(g, 1, b.r / 255.0, b.g / 255.0, b.b / 255.0);
        return g;
    };
    cairo_pattern_t* g = lit(cx, cy, r, leaf, 1.3f, 0.6f);
    cairo_set_source(cr, g);
    fill_all(0);
    cairo_pattern_destroy(g);
    if (pine) {
        // Needles radiating from the top in two tiers, lit on the upper left and dark on
        // the lower right, and the leader at the top.
        for (int tier = 0; tier < 2; ++tier)
            for (int k = 0; k < 40; ++k) {
                const double a = k * kTau / 40 + rng.In(-0.06, 0.06) + tier * 0.08;
                // The outer tier runs from about 0.4 r to 0.92 r and the inner from about 0.08 r
                // to 0.5 r, turned 0.08 rad so its needles fall between the outer ones.
                const double d0 = r * (tier ? 0.08 : 0.4) * rng.In(0.8, 1.2),
                             d1 = r * (tier ? 0.5 : 0.92) * rng.In(0.85, 1.0);
                cairo_move_to(cr, cx + std::cos(a) * d0, cy + std::sin(a) * d0);
                cairo_line_to(cr, cx + std::cos(a) * d1, cy + std::sin(a) * d1);
                const double light = std::cos(a - 3.93); // 1 toward the upper left
                Set_Rgb(cr,
                        light > 0 ? Mix(leaf, Rgba{214, 236, 196, 255}, 0.16 + 0.22 * light)
                                  : Dark(leaf, 0.75 + 0.2 * light),
                        0.75);
                cairo_set_line_width(cr, std::max(0.7, r * 0.022));
                cairo_stroke(cr);
            }
        Circle(cr, cx - r * 0.03, cy - r * 0.04, r * 0.1);
        Fill(cr, Mix(leaf, Rgba{224, 236, 196, 255}, 0.3));
    } else {
        // The clumps' own light and shade, the shaded ones first so that those on the lit
        // side overlap them, and a clump at the top of the crown in the light.
        std::vector<Piece> order = rim;
        // Sorting by how far each clump faces the light draws the shaded ones first, so the lit
        // ones end up on top.
        std::sort(order.begin(), order.end(),
                  [](const Piece& p, const Piece& q) { return std::cos(p.a - 3.93) < std::cos(q.a - 3.93); });
        for (const Piece& p : order) {
            // Drawing at 92% of the reach and 86% of the width keeps each clump inside the outline
            // and its ink rim.
            const double x = cx + std::cos(p.a) * p.d * r * 0.92, y = cy + std::sin(p.a) * p.d * r * 0.92,
                         rr = p.w * r * 0.86;
            const double lift = std::cos(p.a - 3.93); // clumps toward the light lighter
            Circle(cr, x, y, rr);
            // Only clumps facing the light are lifted, by up to 10% toward pale; shaded ones keep
            // the leaf colour.
            g = lit(x, y, rr, Mix(leaf, Rgba{250, 250, 210, 255}, std::max(0.0, 0.1 * lift)), 1.22f, 0.74f);
            cairo_set_source(cr, g);
            cairo_fill(cr);
            cairo_pattern_destroy(g);
        }
        const double rr = r * (kind == Crown::Bush ? 0.4 : 0.36), x = cx - r * 0.12, y = cy - r * 0.14;
        Circle(cr, x, y, rr);
        g = lit(x, y, rr, Mix(leaf, Rgba{250, 250, 210, 255}, 0.12), 1.28f, 0.82f);
        cairo_set_source(cr, g);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
        // Leaves: small flecks inside the crown, light on its lit side and dark on its shaded one.
        cairo_save(cr);
        cairo_new_path(cr);
        Circle(cr, cx, cy, r * middle);
        for (const Piece& p : rim) Circle(cr, cx + std::cos(p.a) * p.d * r, cy + std::sin(p.a) * p.d * r, p.w * r);
        cairo_clip(cr);
        for (int k = 0; k < 170; ++k) {
            // The square root of the draw spreads flecks evenly over the disc's area instead of
            // crowding them at the centre.
            const double a = rng.In(0, kTau), d = r * std::sqrt(rng.Next()) * 1.05;
            const double x = cx + std::cos(a) * d, y = cy + std::sin(a) * d;
            const double side = ((cx - x) + (cy - y)) / (r * 1.4); // 1 up on the left
            // The chance of a light fleck is 0.5 at the centre; at (cx − 0.7 r, cy − 0.7 r) side
            // is 1, giving 0.95, and at the opposite point 0.05.
            const bool light = rng.Next() < 0.5 + 0.45 * side;
            Circle(cr, x, y, std::max(0.6, r * rng.In(0.022, 0.04)));
            Fill(cr, light ? Mix(leaf, Rgba{236, 246, 196, 255}, 0.32) : Dark(leaf, 0.6), 0.5);
        }
        cairo_restore(cr);
    }
    if (kind == Crown::Fruit)
        for (int k = 0; k < 11; ++k) {
            // Fruit is drawn after the else branch, so a Fruit crown keeps its broadleaf clumps
            // and flecks and gets eleven red fruits on top, each with a pale highlight up and to
            // the left.
            const double a = rng.In(0, kTau), d = r * rng.In(0.25, 0.82);
            const double x = cx + std::cos(a) * d, y = cy + std::sin(a) * d, fr = std::max(1.4, r * 0.065);
            Circle(cr, x, y, fr);
            Fill(cr, Rgba{176, 34, 28, 255});
            Circle(cr, x - fr * 0.35, y - fr * 0.35, fr * 0.4);
            Fill(cr, Rgba{250, 170, 150, 255});
        }
}

namespace {

// clang-format off
constexpr Daylight kDaylights[] = {
    // name        sky top              sky low               cloud lit             cloud shade           shadow               share glow                  share
    {"day",       {64, 118, 196, 255}, {192, 214, 232, 255}, {252, 252, 246, 255}, {176, 190, 212, 255}, {0, 0, 0, 255},      0.0,  {255, 255, 255, 255}, 0.0},
    {"morning",   {98, 150, 210, 255}, {222, 226, 214, 255}, {255, 248, 232, 255}, {190, 186, 204, 255}, {0, 0, 0, 255},      0.0,  {255, 234, 196, 255}, 0.10},
    {"afternoon", {76, 128, 196, 255}, {236, 212, 170, 255}, {255, 246, 226, 255}, {196, 178, 170, 255}, {0, 0, 0, 255},      0.0,  {255, 206, 140, 255}, 0.14},
    {"dawn",      {86, 104, 164, 255}, {250, 198, 156, 255}, {255, 214, 196, 255}, {160, 140, 170, 255}, {100, 90, 140, 255}, 0.22, {255, 190, 160, 255}, 0.12},
    {"dusk",      {34, 30, 76, 255},   {240, 128, 62, 255},  {255, 176, 124, 255}, {104, 70, 104, 255},  {60, 36, 76, 255},   0.36, {255, 136, 64, 255},  0.16},
    {"night",     {4, 6, 20, 255},     {24, 36, 66, 255},    {84, 96, 128, 255},   {30, 36, 58, 255},    {8, 13, 41, 255},    0.62, {0, 0, 0, 255},       0.0},
    {"overcast",  {116, 124, 136, 255}, {198, 200, 198, 255}, {214, 216, 218, 255}, {144, 148, 158, 255}, {118, 124, 134, 255}, 0.30, {0, 0, 0, 255},     0.0},
    {"storm",     {44, 48, 58, 255},   {126, 130, 132, 255}, {132, 134, 140, 255}, {62, 64, 74, 255},    {40, 46, 58, 255},   0.42, {0, 0, 0, 255},       0.0},
    {"smoke",     {38, 30, 30, 255},   {204, 100, 44, 255},  {124, 100, 90, 255},  {50, 40, 40, 255},    {46, 32, 28, 255},   0.36, {255, 120, 40, 255},  0.14},
};
// A storm by night: black, its clouds lit only at their edges.
constexpr Daylight kStormByNight =
    {"storm",     {6, 8, 16, 255},     {34, 42, 58, 255},    {72, 80, 100, 255},   {16, 18, 26, 255},    {8, 13, 41, 255},    0.62, {0, 0, 0, 255},       0.0};
// clang-format on

void Set_Tone(cairo_pattern_t* g, double at, Rgba c, double a) {
    // Channels go from 0–255 to cairo's 0–1; alpha is given separately so one colour can fade
    // across stops.
    cairo_pattern_add_color_stop_rgba(g, at, c.r / 255.0, c.g / 255.0, c.b / 255.0, a);
}

} // namespace

// Returns a pointer into the static table, valid for the whole run, or null for an unknown name.
const Daylight* Find_Daylight(const std::string& name) {
    for (const Daylight& d : kDaylights)
        if (name == d.name) return &d;
    return nullptr;
}

const Daylight* Sky_Daylight(const std::string& time, bool night) {
    // The night storm is kept out of the table, so it is reachable only this way and not listed by
    // Daylight_Names; night makes no difference for any other name.
    if (time == "storm" && night) return &kStormByNight;
    return Find_Daylight(time);
}

std::string Daylight_Names() {
    std::string out;
    // Names are joined with ", " in table order, with no separator before the first.
    for (const Daylight& d : kDaylights) out += (out.empty() ? "" : ", ") + std::string(d.name);
    return out;
}

void Light_Over(cairo_t* cr, const Daylight& d) {
    cairo_save(cr);
    // ATOP paints only where something is already drawn and keeps that alpha, so the tint darkens
    // or warms the drawing without filling its transparent parts.
    cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
    // Shadow goes first and glow over it; a share of zero skips that layer, as for night, which
    // only darkens.
    if (d.shadow_share > 0) {
        Set_Rgb(cr, d.shadow, d.shadow_share);
        cairo_paint(cr);
    }
    if (d.glow_share > 0) {
        Set_Rgb(cr, d.glow, d.glow_share);
        cairo_paint(cr);
    }
    cairo_restore(cr);
}

void Heaped_Cloud(cairo_t* cr, Seeded_Rng& rng, double cx, double base, double w, double h, const Daylight& d,
                  double sun_x, double flat, bool whole) {
    struct Lobe {
        double x, y, r;
    };
    std::vector<Lobe> lobes;
    // A row of lobes along the base, swelling toward the middle; shoulders on it and a
    // crown of two or three on top.
    const int row = 6 + (int)(rng.Next() * 3 + flat * 4);
    for (int k = 0; k < row; ++k) {
        const double t = (k + 0.5) / row, swell = std::sin(t * kPi);
        // The sine swell makes the middle lobes biggest, up to 0.4 h with flat 0; flat halves that
        // swell at 1.
        const double r = h * (0.16 + 0.24 * swell * (1 - flat * 0.5)) * rng.In(0.85, 1.15);
        // Each lobe's centre sits 0.6 r above the base, so its lower part hangs below the base and
        // is clipped off unless whole is set.
        lobes.push_back({cx + (t - 0.5) * w * 0.82 + rng.In(-0.02, 0.02) * w, base - r * 0.6, r});
    }
    for (int side = -1; side <= 1; side += 2) {
        const double r = h * rng.In(0.22, 0.27);
        lobes.push_back({cx + side * w * rng.In(0.2, 0.28), base - h * 0.5, r});
    }
    // There are always at least two crowns, so the division by crowns − 1 below never divides by
    // zero.
    const int crowns = 2 + (int)(rng.Next() * 1.8);
    for (int k = 0; k < crowns; ++k) { // their tops at the cloud's height, their feet in the row
        const double r = h * rng.In(0.36, 0.44) * (k % 2 ? 0.85 : 1.0);
        const double x = cx + w * ((k / (crowns - 1.0) - 0.5) * 0.32 + rng.In(-0.04, 0.04));
        // Adding r puts each crown's top at the cloud's full height, or at 0.9 h for the smaller
        // odd ones.
        lobes.push_back({x, base - h * (k % 2 ? 0.9 : 1.0) + r, r});
    }
    if (whole) // the underside: a row of smaller lobes under the base row, so it ends round
        for (int k = 0; k < row - 2; ++k) {
            const double t = (k + 1.0) / (row - 1), r = h * 0.16 * std::sin(t * kPi) * rng.In(0.85, 1.15) + h * 0.05;
            lobes.push_back({cx + (t - 0.5) * w * 0.7 + rng.In(-0.02, 0.02) * w, base - r * 0.2, r});
        }
    auto silhouette = [&] {
        for (const Lobe& l : lobes) Circle(cr, l.x, l.y, l.r);
        if (whole) return;
        cairo_new_sub_path(cr);
        // Without an underside, this strip fills the gaps between the base row's lobes so the
        // cloud sits on a flat base.
        cairo_rectangle(cr, cx - w * 0.34, base - h * 0.2, w * 0.68, h * 0.2);
    };
    cairo_save(cr);
    // The clip ends at the base, or h below it when whole, so the hanging parts of the row are cut
    // flat.
    cairo_rectangle(cr, cx - w, base - h * 2, w * 2, h * (whole ? 3 : 2)); // nothing below the base
    cairo_clip(cr);
    cairo_push_group(cr);
    // Winding fill makes overlapping lobes add into one solid shape instead of cancelling where
    // they overlap.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    // The body: lit at the crown, shaded toward the base.
    silhouette();
    cairo_pattern_t* body = cairo_pattern_create_linear(0, base - h, 0, base);
    Set_Tone(body, 0, d.cloud_lit, 1);
    Set_Tone(body, 0.5, Mix(d.cloud_lit, d.cloud_shade, 0.45), 1);
    Set_Tone(body, 1, d.cloud_shade, 1);
    cairo_set_source(cr, body);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(body);
    // Clipping to the silhouette keeps the fold and light paints below inside the cloud; popping
    // the group undoes this clip along with the rest of the group's state.
    cairo_clip(cr);
    // Each lobe rounded by the light on its sunward top and the shade in the fold below it.
    for (const Lobe& l : lobes) {
        cairo_pattern_t* fold = cairo_pattern_create_radial(l.x, l.y + l.r * 0.7, 0, l.x, l.y + l.r * 0.7, l.r);
        Set_Tone(fold, 0, d.cloud_shade, 0.35);
        Set_Tone(fold, 1, d.cloud_shade, 0);
        cairo_set_source(cr, fold);
        cairo_paint(cr);
        cairo_pattern_destroy(fold);
    }
    for (const Lobe& l : lobes) {
        // sun_x shifts each highlight sideways toward the sun, in units of 0.3 of the lobe's
        // radius, and it sits 0.4 r above the centre.
        const double lx = l.x + sun_x * l.r * 0.3, ly = l.y - l.r * 0.4;
        cairo_pattern_t* lit = cairo_pattern_create_radial(lx, ly, 0, lx, ly, l.r * 1.05);
        Set_Tone(lit, 0, d.cloud_lit, 0.95);
        Set_Tone(lit, 0.55, d.cloud_lit, 0.5);
        Set_Tone(lit, 1, d.cloud_lit, 0);
        cairo_set_source(cr, lit);
        Circle(cr, l.x, l.y, l.r);
        cairo_fill(cr);
        cairo_pattern_destroy(lit);
    }
    // The underside in shade.
    cairo_pattern_t* under = cairo_pattern_create_linear(0, base - h * 0.3, 0, base + (whole ? h * 0.2 : 0));
    Set_Tone(under, 0, d.cloud_shade, 0);
    Set_Tone(under, 1, d.cloud_shade, 0.85);
    cairo_set_source(cr, under);
    cairo_paint(cr);
    cairo_pattern_destroy(under);
    cairo_pop_group_to_source(cr);
    // The cloud is composited once as a single layer, so its lobes do not show through one
    // another.
    cairo_paint_with_alpha(cr, 0.97);
    cairo_restore(cr);
}

void Smoke_Plume(cairo_t* cr, Seeded_Rng& rng, double x0, double y0, double x1, double y1, double r0, double r1, Rgba c,
                 double a0, double a1, double phase) {
    const double len = std::hypot(x1 - x0, y1 - y0);
    // Puffs are spaced about 0.3 of the mean diameter apart: a plume 120 long with radii 10 and 30
    // gets 10 puffs, never fewer than 3.
    const int puffs = std::max(3, (int)(len / ((r0 + r1) * 0.3)));
    // A zero-length plume gets no sideways direction, so all its puffs sit on its start point.
    const double nx = len > 0 ? -(y1 - y0) / len : 0, ny = len > 0 ? (x1 - x0) / len : 0; // across the plume
    const double sway = rng.Next() * kTau;
    const Rgba pale = Mix(c, Rgba{150, 148, 146, 255}, 0.45);
    for (int k = 0; k < puffs; ++k) {
        // phase slides the puffs along the plume; t is clamped to 1 so a shifted last puff stays
        // at the plume's end.
        const double t = std::min(1.0, (k + phase) / (puffs - 1.0));
        const double r = r0 + (r1 - r0) * t;
        // The sideways sway is capped at 0.35 of the smaller of the radius and 5% of the length,
        // so a short plume stays nearly straight.
        const double off = std::sin(sway + t * 5.0) * std::min(r, len * 0.05) * 0.35; // within the plume's width
        const double px = x0 + (x1 - x0) * t + nx * off, py = y0 + (y1 - y0) * t + ny * off;
        const Rgba tone = Mix(c, pale, t);
        // The alpha runs from a0 to a1 and is cut to 55% at the foot, rising to full by t = 0.2;
        // at t = 0.1 the factor is 0.775.
        const double a = (a0 + (a1 - a0) * t) * (0.55 + 0.45 * std::min(1.0, t / 0.2)); // thin at its very foot
        cairo_pattern_t* g = cairo_pattern_create_radial(px - r * 0.2, py - r * 0.25, 0, px, py, r);
        Set_Tone(g, 0, Mix(tone, Rgba{255, 255, 255, 255}, 0.12), a);
        Set_Tone(g, 0.6, tone, a * 0.8);
        Set_Tone(g, 1, tone, 0);
        cairo_set_source(cr, g);
        Circle(cr, px, py, r);
        // Each puff is composited on its own, so where puffs overlap the smoke grows denser.
        cairo_fill(cr);
        cairo_pattern_destroy(g);
    }
}

} // namespace painters
