// The armoured boss and the late walk maps' props, seen from above; see ep3b_art.h.
#include "content/painters/ep3b_art.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "content/painters/kit.h"
#include "content/painters/paint.h"

namespace painters {

namespace {

using writers::Rgba;
using writers::SheetLayout;

// The shared palette; every colour is fully opaque, and translucency is added per call where
// needed.
const Rgba kArmour{96, 104, 96, 255}, kArmourDark{58, 64, 60, 255}, kRust{132, 78, 44, 255},
    kConcrete{150, 148, 138, 255}, kSteel{88, 100, 114, 255}, kOlive{88, 104, 58, 255}, kRed{178, 44, 36, 255},
    kYellow{222, 184, 48, 255}, kWood{152, 108, 62, 255}, kSkin{222, 180, 140, 255}, kBlack{24, 24, 22, 255};

// Puts n rivets along each edge of the rectangle, 4n in all, at t = (k + 0.5) / n so they sit at
// the middle of n equal segments and never on a corner: n = 4 gives t = 0.125, 0.375, 0.625,
// 0.875. With n = 0 the loop body never runs, so nothing is drawn and nothing is divided.
void Rivets(cairo_t* cr, double x, double y, double w, double h, int n) {
    cairo_set_source_rgba(cr, 0.15, 0.15, 0.14, 0.8);
    for (int k = 0; k < n; ++k) {
        const double t = (k + 0.5) / n;
        // Each rivet is filled on its own. The fill clears the path and leaves no current point,
        // so the next cairo_arc adds no joining line from the last rivet that would be filled as a
        // sliver.
        for (auto [px, py] : {std::pair{x + w * t, y}, {x + w * t, y + h}, {x, y + h * t}, {x + w, y + h * t}}) {
            cairo_arc(cr, px, py, 1.6, 0, 2 * kPi);
            cairo_fill(cr);
        }
    }
}
// Black soot and orange embers over a wreck.
void Scorch(cairo_t* cr, double cx, double cy, double r, int seed) {
    // Seven soot blobs at angles seed * 1.7 + k * 0.9, at distances cycling 0.2r, 0.3r, 0.4r, 0.5r
    // with k % 4. The seed turns the whole pattern so that wrecks drawn with different seeds do
    // not match.
    for (int k = 0; k < 7; ++k) {
        const double a = seed * 1.7 + k * 0.9, d = r * (0.2 + 0.1 * (k % 4));
        Ellipse(cr, cx + std::cos(a) * d, cy + std::sin(a) * d, r * 0.35, r * 0.28);
        cairo_set_source_rgba(cr, 0.05, 0.04, 0.03, 0.55);
        cairo_fill(cr);
    }
    for (int k = 0; k < 5; ++k) {
        // The ember distance is r * 0.3 * (k % 3), which gives 0, 0.3r, 0.6r, 0, 0.3r, so embers 0
        // and 3 both sit on the centre.
        const double a = seed * 2.3 + k * 1.3, d = r * 0.3 * (k % 3);
        // A radial gradient from radius 0 to 0.22r, bright orange in the middle and fading out.
        cairo_pattern_t* g = cairo_pattern_create_radial(cx + std::cos(a) * d, cy + std::sin(a) * d, 0,
                                                         cx + std::cos(a) * d, cy + std::sin(a) * d, r * 0.22);
        // cairo_paint covers the whole clip, but the last stop's alpha of 0 is what limits it to a
        // disc: gradients pad beyond their end with the final colour, which here is transparent.
        cairo_pattern_add_color_stop_rgba(g, 0, 1, 0.8, 0.3, 0.95);
        cairo_pattern_add_color_stop_rgba(g, 1, 0.9, 0.2, 0, 0);
        cairo_set_source(cr, g);
        cairo_paint(cr);
        // The source keeps its own reference, so the pattern can be released right after it is
        // set.
        cairo_pattern_destroy(g);
    }
}
// A muzzle or exhaust flash: a star of yellow and white.
void Flash(cairo_t* cr, double cx, double cy, double r, double angle) {
    // A 14-point star that starts at radius r on `angle`. Odd points dip to 0.4r. Even points
    // reach r where k % 4 == 0 (points 4, 8, 12, and the start) and 0.7r otherwise (2, 6, 10), so
    // long and short rays alternate.
    cairo_move_to(cr, cx + std::cos(angle) * r, cy + std::sin(angle) * r);
    for (int k = 1; k < 14; ++k) {
        const double a = angle + k * 2 * kPi / 14, d = k % 2 ? r * 0.4 : r * (k % 4 ? 0.7 : 1.0);
        cairo_line_to(cr, cx + std::cos(a) * d, cy + std::sin(a) * d);
    }
    cairo_close_path(cr);
    cairo_set_source_rgba(cr, 1, 0.85, 0.3, 0.95);
    cairo_fill(cr);
    // A white core of 0.3r is laid over the star after the star is filled.
    cairo_arc(cr, cx, cy, r * 0.3, 0, 2 * kPi);
    cairo_set_source_rgba(cr, 1, 1, 0.9, 1);
    cairo_fill(cr);
}
void Smoke(cairo_t* cr, double cx, double cy, double r) {
    for (int k = 0; k < 6; ++k) {
        const double a = k * 1.05;
        Ellipse(cr, cx + std::cos(a) * r * 0.5, cy + std::sin(a) * r * 0.5, r * 0.45, r * 0.45);
        cairo_set_source_rgba(cr, 0.8, 0.8, 0.78, 0.45);
        cairo_fill(cr);
    }
}
// Fills the rectangle yellow and lays black slanted bands across it. The save and clip keep both
// inside the rectangle, and the restore lifts the clip again for the caller.
void Hazard_Stripes(cairo_t* cr, double x, double y, double w, double h) {
    cairo_save(cr);
    cairo_rectangle(cr, x, y, w, h);
    cairo_clip(cr);
    Set_Rgb(cr, kYellow);
    cairo_paint(cr);
    Set_Rgb(cr, kBlack);
    // Bands are 6 wide with a 12 pitch. Each band leans by h over the height h, which is a 45°
    // slant. Starting s at -h and running to w + h covers the corners where a band enters or
    // leaves only partly.
    for (double s = -h; s < w + h; s += 12) {
        cairo_move_to(cr, x + s, y + h);
        cairo_line_to(cr, x + s + 6, y + h);
        cairo_line_to(cr, x + s + 6 + h, y);
        cairo_line_to(cr, x + s + h, y);
        cairo_close_path(cr);
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

// ---- The boss's parts ----
// Each look draws state k of its sheet; `dead` looks are the burning wreck (animation 1 of
// every part is its wreck, played when the part dies).

void Silo(cairo_t* cr, int k, double x, double y, double w, double h, bool wreck) {
    // For a 128 by 128 cell, r = 51.2. The silo shadow is offset by (5, 7).
    const double cx = x + w / 2, cy = y + h / 2, r = std::min(w, h) * 0.4;
    Oval_Shadow(cr, cx + 5, cy + 7, r, r, 0.3);
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    // A wreck uses the darker armour for the drum.
    Fill_Shaded(cr, cairo_pattern_create_radial(cx - r * 0.4, cy - r * 0.4, 2, cx, cy, r), wreck ? kArmourDark : kArmour,
                1.3f, 0.55f);
    Ink(cr, 2.5, kSoot);
    cairo_arc(cr, cx, cy, r * 0.72, 0, 2 * kPi);
    Ink(cr, 1.5, kSoot);
    // Only state 4 of the living silo shows the hatch open and firing. A wreck never does.
    const bool open = !wreck && k == 4;
    if (open) { // the hatch thrown back, the round leaving in smoke and flame
        cairo_arc(cr, cx, cy, r * 0.6, 0, 2 * kPi);
        Set_Rgb(cr, kBlack);
        cairo_fill(cr);
        Flash(cr, cx, cy, r * 0.55, 0.3);
        Smoke(cr, cx + r * 0.3, cy - r * 0.3, r * 0.6);
    } else {
        // Two leaves, each 0.56r wide and r tall. Their left edges are at cx - 0.58r and cx +
        // 0.02r, which leaves a thin seam just right of centre.
        for (int s = 0; s < 2; ++s) { // two hatch leaves
            cairo_rectangle(cr, cx - r * 0.58 + s * r * 0.6, cy - r * 0.5, r * 0.56, r);
            Lit(cr, cx - r, cy - r, cx + r, cy + r, wreck ? kRust : kSteel, 2, kSoot);
        }
        Hazard_Stripes(cr, cx - r * 0.5, cy + r * 0.52, r, r * 0.12);
        // Odd states of the living silo carry scorch, seeded with k.
        if (!wreck && k % 2 == 1) Scorch(cr, cx, cy, r, k); // the animation after the rest: dying
    }
    Rivets(cr, cx - r * 0.7, cy - r * 0.7, r * 1.4, r * 1.4, 4);
    // The wreck's scorch is wider (1.1r) and seeded with k + 3, so it differs from the dying
    // states' scorch.
    if (wreck) Scorch(cr, cx, cy, r * 1.1, k + 3);
}

void Gun(cairo_t* cr, int k, double x, double y, double w, double h, bool front) {
    const double cx = x + w / 2, cy = y + h * 0.55, r = std::min(w, h) * 0.3;
    // State 1 is the dead turret. States 4, 5 and 7 upward draw raised barrels; 0, 2, 3 and 6 draw
    // them lowered.
    const bool dead = k == 1, raised = k >= 4 && k != 6 ? true : false;
    Oval_Shadow(cr, cx + 4, cy + 6, r * 1.1, r * 1.05, 0.3);
    // The barrels: up the screen; the front gun's sideways burst points left and right.
    const int barrels = front ? 2 : 1;
    // A raised barrel is 1.6r long and a lowered one 0.9r. The flashes further down are placed
    // from the same len.
    const double len = raised ? r * 1.6 : r * 0.9;
    // Draws one barrel in a frame turned about the turret centre. At angle 0 it runs from the
    // centre straight up the screen (negative y), offset sideways by `off`.
    auto barrel = [&](double a, double off) {
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        cairo_rotate(cr, a);
        cairo_rectangle(cr, off - r * 0.09, -len, r * 0.18, len);
        Lit(cr, -r, -len, r, 0, kArmourDark, 2, kSoot);
        cairo_restore(cr);
    };
    // Only state 12 of the front gun swings its barrels out to both sides.
    const bool sideways = front && k == 12;
    for (int b = 0; b < barrels; ++b) {
        // The front gun's two barrels sit at ±0.22r. The back gun's single barrel is centred.
        const double off = barrels == 1 ? 0 : (b ? r * 0.22 : -r * 0.22);
        // In the sideways burst each barrel is drawn twice, at -π/2 + 0.2 and π/2 - 0.2. Since
        // cairo turns clockwise on screen, these point left and right, tilted a little upward.
        if (sideways) {
            barrel(-kPi / 2 + 0.2, off);
            barrel(kPi / 2 - 0.2, off);
        } else
            barrel(0, off);
    }
    // The turret body is drawn after the barrels so that it hides their bases.
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    Fill_Shaded(cr, cairo_pattern_create_radial(cx - r * 0.3, cy - r * 0.4, 1, cx, cy, r), front ? kOlive : kArmour, 1.3f,
                0.55f);
    Ink(cr, 2.5, kSoot);
    cairo_rectangle(cr, cx - r * 0.35, cy - r * 0.2, r * 0.7, r * 0.45);
    Lit(cr, cx - r, cy - r, cx + r, cy + r, Dark(kArmour, 0.8), 2, kSoot);
    Rivets(cr, cx - r * 0.6, cy - r * 0.6, r * 1.2, r * 1.2, 3);
    // The back gun fires in state 5 and the front gun in states 11 and 12. Only 12 is sideways.
    const bool firing = (!front && k == 5) || (front && (k == 11 || k == 12));
    if (firing) {
        if (sideways) {
            // The two side flashes sit len + 0.1r out on either side and 0.2 len up, roughly at
            // the tips of the swung barrels.
            Flash(cr, cx - len - r * 0.1, cy - len * 0.2, r * 0.45, 0.2);
            Flash(cr, cx + len + r * 0.1, cy - len * 0.2, r * 0.45, 0.5);
        } else
            Flash(cr, cx, cy - len - r * 0.2, r * 0.5, 0.4);
    }
    if (dead) Scorch(cr, cx, cy, r * 1.2, 7);
}

void Cover(cairo_t* cr, int k, double x, double y, double w, double h, bool wreck) {
    // The margin is 8% of the shorter side, so a 192 by 128 cell gives m = 10.24, and plate
    // corners are rounded by 2m.
    const double m = std::min(w, h) * 0.08;
    cairo_save(cr);
    // The shadow is the same rounded plate drawn under a (5, 7) translation. The restore undoes
    // the shift before the real plate is drawn.
    cairo_translate(cr, 5, 7);
    Rounded_Rect(cr, x + m, y + m, w - 2 * m, h - 2 * m, m * 2);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.3);
    cairo_fill(cr);
    cairo_restore(cr);
    Rounded_Rect(cr, x + m, y + m, w - 2 * m, h - 2 * m, m * 2);
    Lit(cr, x, y, x + w, y + h, wreck ? kRust : kArmour, 2, kSoot);
    // Three seams at the quarters of the inner height split the cover into four plates.
    for (int p = 1; p < 4; ++p) { // armour plates
        cairo_move_to(cr, x + m, y + m + p * (h - 2 * m) / 4);
        cairo_line_to(cr, x + w - m, y + m + p * (h - 2 * m) / 4);
    }
    Ink(cr, 1.5, kSoot);
    Rivets(cr, x + m * 1.6, y + m * 1.6, w - 3.2 * m, h - 3.2 * m, 6);
    // Only an intact cover carries the warning stripe.
    if (!wreck) Hazard_Stripes(cr, x + w * 0.3, y + h * 0.42, w * 0.4, h * 0.1);
    // The wreck and state 1 both show the torn hole. The scorch seed k + 11 keeps it apart from
    // the other parts' scorch.
    if (wreck || k == 1) {
        // torn open: the glow of the core beneath
        cairo_arc(cr, x + w / 2, y + h / 2, std::min(w, h) * 0.22, 0, 2 * kPi);
        Set_Rgb(cr, kBlack);
        cairo_fill(cr);
        Scorch(cr, x + w / 2, y + h / 2, std::min(w, h) * 0.35, k + 11);
    }
}

void Launcher(cairo_t* cr, int k, double x, double y, double w, double h) {
    const double cx = x + w / 2, cy = y + h / 2, s = std::min(w, h);
    Oval_Shadow(cr, cx + 5, cy + 7, s * 0.42, s * 0.38, 0.3);
    Rounded_Rect(cr, cx - s * 0.38, cy - s * 0.34, s * 0.76, s * 0.68, s * 0.06);
    // State 6 is the rusted launcher; it is also scorched below, together with state 1.
    Lit(cr, x, y, x + w, y + h, k == 6 ? kRust : kSteel, 2, kSoot);
    for (int t = 0; t < 4; ++t) { // four launch tubes
        // The tubes form a 2 by 2 grid: t % 2 picks the column at ±0.2s and t / 2 picks the row at
        // ±0.16s.
        const double tx = cx - s * 0.2 + (t % 2) * s * 0.4, ty = cy - s * 0.16 + (t / 2) * s * 0.32;
        cairo_arc(cr, tx, ty, s * 0.12, 0, 2 * kPi);
        Set_Rgb(cr, kBlack);
        cairo_fill_preserve(cr);
        Ink(cr, 1.5, kSoot);
        // State 5 shows all four tubes loaded. State 7 shows tubes 1 to 3 loaded while tube 0
        // fires.
        if (k == 5 || (k == 7 && t != 0)) { // loaded: the red noses
            cairo_arc(cr, tx, ty, s * 0.07, 0, 2 * kPi);
            Set_Rgb(cr, kRed);
            cairo_fill(cr);
        }
        if (k == 7 && t == 0) Flash(cr, tx, ty, s * 0.16, 0.7);
    }
    if (k == 6 || k == 1) Scorch(cr, cx, cy, s * 0.45, 5);
}

void Core(cairo_t* cr, int k, double x, double y, double w, double h) {
    const double cx = x + w / 2, cy = y + h / 2, r = std::min(w, h) * 0.36;
    const bool dead = k == 1;
    // The glow reaches 1.3r, past the ring at r, and fades to zero alpha there. The dead core
    // swaps it for a dark smudge.
    cairo_pattern_t* g = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r * 1.3);
    if (dead) {
        cairo_pattern_add_color_stop_rgba(g, 0, 0.2, 0.15, 0.1, 0.9);
        cairo_pattern_add_color_stop_rgba(g, 1, 0.1, 0.1, 0.1, 0);
    } else {
        cairo_pattern_add_color_stop_rgba(g, 0, 0.7, 1.0, 0.9, 1);
        cairo_pattern_add_color_stop_rgba(g, 0.5, 0.2, 0.8, 0.6, 0.7);
        cairo_pattern_add_color_stop_rgba(g, 1, 0.1, 0.4, 0.3, 0);
    }
    cairo_set_source(cr, g);
    cairo_arc(cr, cx, cy, r * 1.3, 0, 2 * kPi);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    // Six ribs at 60° steps, turned by 0.3 rad, run from half the radius out to the ring.
    for (int s = 0; s < 6; ++s) { // the reactor's ribs
        const double a = s * kPi / 3 + 0.3;
        cairo_move_to(cr, cx + std::cos(a) * r * 0.5, cy + std::sin(a) * r * 0.5);
        cairo_line_to(cr, cx + std::cos(a) * r, cy + std::sin(a) * r);
    }
    // The ribs are stroked first. The ring is then built as a new path and stroked on its own.
    Ink(cr, 3, kSoot);
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    Ink(cr, 3, kSoot);
    if (dead) Scorch(cr, cx, cy, r, 2);
}

// ---- Props ----

void Lever(cairo_t* cr, int k, double x, double y, double w, double h) {
    // Odd states are switched on.
    const bool on = k % 2 == 1;
    // The shadow is the base plate offset by (4, 6).
    Rounded_Rect(cr, x + w * 0.12 + 4, y + h * 0.1 + 6, w * 0.76, h * 0.8, 6);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.3);
    cairo_fill(cr);
    Rounded_Rect(cr, x + w * 0.12, y + h * 0.1, w * 0.76, h * 0.8, 6);
    Lit(cr, x, y, x + w, y + h, kSteel, 2, kSoot);
    cairo_rectangle(cr, x + w * 0.42, y + h * 0.22, w * 0.16, h * 0.56); // the slot
    Set_Rgb(cr, kBlack);
    cairo_fill(cr);
    // The knob sits near the top of the slot when on (0.28h) and near the bottom when off (0.72h).
    // The shaft runs from the middle of the plate to the knob.
    const double ky = on ? y + h * 0.28 : y + h * 0.72;
    cairo_move_to(cr, x + w / 2, y + h / 2);
    cairo_line_to(cr, x + w / 2, ky);
    Set_Rgb(cr, Rgba{200, 200, 190, 255});
    // The shaft width scales with the cell: a 64-wide lever gets 5.12.
    cairo_set_line_width(cr, w * 0.08);
    cairo_stroke(cr);
    cairo_arc(cr, x + w / 2, ky, w * 0.13, 0, 2 * kPi);
    Set_Rgb(cr, on ? Rgba{60, 190, 70, 255} : kRed);
    cairo_fill_preserve(cr);
    Ink(cr, 1.5, kSoot);
    cairo_arc(cr, x + w * 0.25, y + h * 0.17, w * 0.06, 0, 2 * kPi); // the lamp
    Set_Rgb(cr, on ? Rgba{120, 255, 120, 255} : Rgba{80, 40, 40, 255});
    cairo_fill(cr);
}

void Console(cairo_t* cr, int k, double x, double y, double w, double h) {
    // The shadow rectangle sits 4 right and 8 down from the body at x + 4.
    Rounded_Rect(cr, x + 8, y + h * 0.2 + 8, w - 10, h * 0.7, 5);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.3);
    cairo_fill(cr);
    Rounded_Rect(cr, x + 4, y + h * 0.2, w - 10, h * 0.7, 5);
    Lit(cr, x, y, x + w, y + h, Rgba{118, 128, 124, 255}, 2, kSoot);
    cairo_rectangle(cr, x + w * 0.12, y + h * 0.28, w * 0.4, h * 0.3); // the screen
    // Odd states light the screen brighter.
    Set_Rgb(cr, k % 2 ? Rgba{40, 120, 60, 255} : Rgba{20, 60, 34, 255});
    cairo_fill_preserve(cr);
    Ink(cr, 1.5, kSoot);
    for (int l = 0; l < 3; ++l) {
        cairo_move_to(cr, x + w * 0.15, y + h * (0.34 + l * 0.08));
        // Each text line ends at 0.30, 0.36 or 0.42 of the width, chosen by (l + k) % 3, so the
        // lines change length from state to state. All three are stroked together in one pass.
        cairo_line_to(cr, x + w * (0.3 + 0.06 * ((l + k) % 3)), y + h * (0.34 + l * 0.08));
    }
    cairo_set_source_rgba(cr, 0.6, 1, 0.6, 0.9);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    const Rgba lamps[] = {kRed, kYellow, Rgba{70, 200, 90, 255}, Rgba{80, 140, 230, 255}};
    // Eight lamps in two rows of four. Colour comes from b % 4, and a lamp is drawn through
    // Dark(…, 0.4) wherever (b + k) % 3 == 0. In state 0 that is lamps 0, 3 and 6, and the set
    // moves with k.
    for (int b = 0; b < 8; ++b) {
        cairo_arc(cr, x + w * (0.6 + 0.09 * (b % 4)), y + h * (0.34 + 0.14 * (b / 4)), w * 0.03, 0, 2 * kPi);
        Set_Rgb(cr, (b + k) % 3 ? lamps[b % 4] : Dark(lamps[b % 4], 0.4));
        cairo_fill(cr);
    }
}

// A missile's body seen from above, lying along x from x0 to x1 about the line y = cy, its
// nose at x1: white with black roll bands, a red nose cone and four fins at its tail (two
// seen flat, two end on), lit from the upper left.
void Rocket_Body(cairo_t* cr, double x0, double x1, double cy, double r) {
    // The nose cone takes the last 20% of the length.
    const double len = x1 - x0, nose = len * 0.2;
    // the fins at the tail, seen flat either side
    for (int s = -1; s <= 1; s += 2) {
        cairo_move_to(cr, x0 + len * 0.02, cy + s * r);
        cairo_line_to(cr, x0 - len * 0.04, cy + s * r * 2.3);
        cairo_line_to(cr, x0 + len * 0.12, cy + s * r * 2.3);
        cairo_line_to(cr, x0 + len * 0.2, cy + s * r);
        cairo_close_path(cr);
        Lit(cr, x0, cy - r * 2, x0 + len * 0.2, cy + r * 2, kRed, 1.5, kSoot);
    }
    // the body
    cairo_new_path(cr);
    cairo_move_to(cr, x0, cy - r);
    cairo_line_to(cr, x1 - nose, cy - r);
    // Two curves meet at the tip (x1, cy) and round the nose from the upper side to the lower
    // side.
    cairo_curve_to(cr, x1 - nose * 0.4, cy - r, x1, cy - r * 0.3, x1, cy);
    cairo_curve_to(cr, x1, cy + r * 0.3, x1 - nose * 0.4, cy + r, x1 - nose, cy + r);
    cairo_line_to(cr, x0, cy + r);
    cairo_close_path(cr);
    // The vertical gradient is light along the top edge and darker toward the bottom.
    cairo_pattern_t* g = cairo_pattern_create_linear(0, cy - r, 0, cy + r);
    cairo_pattern_add_color_stop_rgb(g, 0, 0.98, 0.98, 0.96);
    cairo_pattern_add_color_stop_rgb(g, 0.35, 0.9, 0.9, 0.88);
    cairo_pattern_add_color_stop_rgb(g, 1, 0.52, 0.54, 0.54);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    cairo_save(cr);
    // The clip keeps the bands and the red nose inside the body outline. The restore lifts it
    // before the nozzle and end-on fin, which lie outside the body.
    cairo_clip_preserve(cr);
    for (int b = 0; b < 3; ++b) { // the roll bands, and the nose cone in red
        // Three bands, each 5% of the length, start at 24%, 40% and 56% along the body.
        cairo_rectangle(cr, x0 + len * (0.24 + 0.16 * b), cy - r, len * 0.05, 2 * r);
        Set_Rgb(cr, kBlack, 0.85);
        cairo_fill(cr);
    }
    cairo_rectangle(cr, x1 - nose, cy - r, nose, 2 * r);
    cairo_set_source_rgba(cr, kRed.r / 255.0, kRed.g / 255.0, kRed.b / 255.0, 0.9);
    cairo_fill(cr);
    cairo_restore(cr);
    Ink(cr, 2, kSoot);
    cairo_rectangle(cr, x0 - len * 0.03, cy - r * 0.6, len * 0.03, r * 1.2); // the nozzle
    Fill_Inked(cr, Dark(kSteel, 0.7), 1.5, kSoot);
    // The end-on fin is a single stroke along the axis from 2% to 20% of the length, a quarter of
    // r wide.
    cairo_move_to(cr, x0 + len * 0.02, cy); // the fin seen end on
    cairo_line_to(cr, x0 + len * 0.2, cy);
    Set_Rgb(cr, Dark(kRed, 0.7));
    cairo_set_line_width(cr, r * 0.25);
    cairo_stroke(cr);
}

// A silo from above with its missile standing ready: the shaft's square frame in the floor,
// hazard-striped, its two heavy doors slid back to either side, the dark shaft and the missile
// in it (its nose cone, the fins below it, the gantry's arms reaching in); the warning lamp on
// the frame red (animation 0) or green (1, the firing chain cut).
void Missile(cairo_t* cr, int k, double x, double y, double w, double h) {
    // On a 256 cell, s is about 117.8 and r is about 87.1. The frame, doors and shaft are all
    // sized from these two.
    const double cx = x + w / 2, cy = y + h / 2, s = std::min(w, h) * 0.46, r = s * 0.74;
    Box_Shadow(cr, cx - s + 6, cy - s + 8, 2 * s, 2 * s, 6, 0.35);
    // Doors for d = -1 and d = 1, centred 0.9s either side. Each is 0.36s wide with five
    // cross-bars 0.4s apart, starting 0.8s above the centre.
    for (int d = -1; d <= 1; d += 2) { // the doors, slid back
        cairo_rectangle(cr, cx + d * s * 0.9 - s * 0.18, cy - s * 0.96, s * 0.36, s * 1.92);
        Lit(cr, cx - s, cy - s, cx + s, cy + s, kArmour, 2, kSoot);
        for (int b = 0; b < 5; ++b) {
            cairo_move_to(cr, cx + d * s * 0.9 - s * 0.14, cy - s * 0.8 + b * s * 0.4);
            cairo_line_to(cr, cx + d * s * 0.9 + s * 0.14, cy - s * 0.8 + b * s * 0.4);
        }
        Ink(cr, 1.5, kSoot);
    }
    // The frame is drawn after the doors, so it covers their inner edges.
    Rounded_Rect(cr, cx - s * 0.7, cy - s * 0.92, s * 1.4, s * 1.84, 6); // the frame
    Fill_Inked(cr, kConcrete, 2, kSoot);
    // Stripes run along the frame's top and bottom edges.
    Hazard_Stripes(cr, cx - s * 0.7, cy - s * 0.92, s * 1.4, s * 0.12);
    Hazard_Stripes(cr, cx - s * 0.7, cy + s * 0.8, s * 1.4, s * 0.12);
    cairo_arc(cr, cx, cy, r * 0.86, 0, 2 * kPi); // the shaft, dark to its depths
    // Dark at the centre and lighter at the rim, so the shaft reads as depth.
    cairo_pattern_t* g = cairo_pattern_create_radial(cx, cy, r * 0.2, cx, cy, r * 0.86);
    cairo_pattern_add_color_stop_rgb(g, 0, 0.02, 0.02, 0.02);
    cairo_pattern_add_color_stop_rgb(g, 1, 0.22, 0.22, 0.2);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    Ink(cr, 3, kSoot);
    // Four fins on the diagonals, from 0.3r to 0.66r, stroked together in one pass.
    for (int f = 0; f < 4; ++f) { // the fins, far below
        const double a = f * kPi / 2 + kPi / 4;
        cairo_move_to(cr, cx + std::cos(a) * r * 0.3, cy + std::sin(a) * r * 0.3);
        cairo_line_to(cr, cx + std::cos(a) * r * 0.66, cy + std::sin(a) * r * 0.66);
    }
    Set_Rgb(cr, Dark(kRed, 0.7));
    cairo_set_line_width(cr, r * 0.09);
    cairo_stroke(cr);
    // At angles 0 and π the sine is zero, so both arms are horizontal. They run from the shaft rim
    // at 0.86r in to 0.36r on the left and right.
    for (int f = 0; f < 2; ++f) { // the gantry's arms holding it
        const double a = f * kPi;
        cairo_move_to(cr, cx + std::cos(a) * r * 0.86, cy);
        cairo_line_to(cr, cx + std::cos(a) * r * 0.36, cy);
    }
    Set_Rgb(cr, kYellow);
    cairo_set_line_width(cr, r * 0.1);
    cairo_stroke(cr);
    // The white body is drawn at 0.42r and the red nose cone at 0.2r on top of it, over the fins
    // and arms.
    cairo_arc(cr, cx, cy, r * 0.42, 0, 2 * kPi); // the body, and its nose cone
    Fill_Shaded(cr, cairo_pattern_create_radial(cx - r * 0.15, cy - r * 0.15, 1, cx, cy, r * 0.42),
                Rgba{236, 236, 230, 255}, 1.15f, 0.55f);
    Ink(cr, 2, kSoot);
    cairo_arc(cr, cx, cy, r * 0.2, 0, 2 * kPi);
    Fill_Shaded(cr, cairo_pattern_create_radial(cx - r * 0.07, cy - r * 0.07, 1, cx, cy, r * 0.2), kRed, 1.25f, 0.6f);
    Ink(cr, 1.5, kSoot);
    // The lamp sits at the frame's upper right. Odd states are green, even states red.
    cairo_arc(cr, cx + s * 0.55, cy - s * 0.8, s * 0.07, 0, 2 * kPi); // the warning lamp
    Fill_Inked(cr, k % 2 ? Rgba{90, 220, 90, 255} : Rgba{240, 60, 40, 255}, 1.5, kSoot);
}

// The great missile of the super-silo from above: a round shaft under a ring of gantry
// platforms, its core's nose cone and four strap-on boosters round it, the lamps red
// (animation 0) or green (1).
void Great_Missile(cairo_t* cr, int k, double x, double y, double w, double h) {
    const double cx = x + w / 2, cy = y + h / 2, r = std::min(w, h) * 0.45;
    // The shadow is the full disc offset by (8, 10).
    cairo_arc(cr, cx + 8, cy + 10, r, 0, 2 * kPi);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.35);
    cairo_fill(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi); // the rim, hazard-striped
    Fill_Inked(cr, kConcrete, 2.5, kSoot);
    cairo_save(cr);
    // An outer circle drawn forward and an inner one at 0.88r drawn with cairo_arc_negative wind
    // opposite ways. Under the default nonzero fill rule the inside cancels, so the clip is just
    // the ring.
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    cairo_arc_negative(cr, cx, cy, r * 0.88, 2 * kPi, 0);
    cairo_clip(cr);
    // Every other 10° wedge of 36, which makes 18 yellow wedges that alternate with the concrete.
    // The wedges run out to 1.1r so that the clip, not the wedge ends, trims them.
    for (int s = 0; s < 36; s += 2) {
        cairo_move_to(cr, cx, cy);
        cairo_arc(cr, cx, cy, r * 1.1, s * kPi / 18, (s + 1) * kPi / 18);
        cairo_close_path(cr);
    }
    Set_Rgb(cr, kYellow);
    cairo_fill(cr);
    cairo_restore(cr);
    cairo_arc(cr, cx, cy, r * 0.88, 0, 2 * kPi); // the shaft
    cairo_pattern_t* g = cairo_pattern_create_radial(cx, cy, r * 0.2, cx, cy, r * 0.88);
    cairo_pattern_add_color_stop_rgb(g, 0, 0.02, 0.02, 0.02);
    cairo_pattern_add_color_stop_rgb(g, 1, 0.24, 0.24, 0.22);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    Ink(cr, 3, kSoot);
    // Four platforms on the diagonals span 0.52r to 0.9r, crossing the shaft edge at 0.88r onto
    // the rim.
    for (int a = 0; a < 4; ++a) { // the gantry platforms reaching in
        const double t = a * kPi / 2 + kPi / 4;
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        cairo_rotate(cr, t);
        cairo_rectangle(cr, r * 0.52, -r * 0.07, r * 0.38, r * 0.14);
        Lit(cr, r * 0.5, -r * 0.1, r * 0.9, r * 0.1, kSteel, 1.5, kSoot);
        cairo_restore(cr);
    }
    // Boosters at 0°, 90°, 180° and 270°, 0.33r out with radius 0.17r. Their inner edges reach
    // 0.16r, so the core drawn next at 0.28r overlaps all four.
    for (int b = 0; b < 4; ++b) { // the boosters, then the core
        const double t = b * kPi / 2, bx = cx + std::cos(t) * r * 0.33, by = cy + std::sin(t) * r * 0.33;
        cairo_arc(cr, bx, by, r * 0.17, 0, 2 * kPi);
        Fill_Shaded(cr, cairo_pattern_create_radial(bx - r * 0.06, by - r * 0.06, 1, bx, by, r * 0.17),
                    Rgba{226, 226, 218, 255}, 1.15f, 0.55f);
        Ink(cr, 1.5, kSoot);
        cairo_arc(cr, bx, by, r * 0.07, 0, 2 * kPi);
        Fill_Inked(cr, kRed, 1, kSoot);
    }
    cairo_arc(cr, cx, cy, r * 0.28, 0, 2 * kPi);
    Fill_Shaded(cr, cairo_pattern_create_radial(cx - r * 0.1, cy - r * 0.1, 1, cx, cy, r * 0.28),
                Rgba{240, 240, 234, 255}, 1.15f, 0.55f);
    Ink(cr, 2, kSoot);
    cairo_arc(cr, cx, cy, r * 0.14, 0, 2 * kPi);
    Fill_Shaded(cr, cairo_pattern_create_radial(cx - r * 0.05, cy - r * 0.05, 1, cx, cy, r * 0.14), kRed, 1.25f, 0.6f);
    Ink(cr, 1.5, kSoot);
    // The four lamps sit at 0.94r, inside the striped ring, on the right, bottom, left and top.
    // Odd states are green.
    for (int l = 0; l < 4; ++l) { // the warning lamps on the rim
        const double t = l * kPi / 2;
        cairo_arc(cr, cx + std::cos(t) * r * 0.94, cy + std::sin(t) * r * 0.94, r * 0.035, 0, 2 * kPi);
        Fill_Inked(cr, k % 2 ? Rgba{90, 220, 90, 255} : Rgba{240, 60, 40, 255}, 1, kSoot);
    }
}

// A missile lying on its transport trailer, seen from above, nose to the right: the trailer's
// frame and wheels, the missile on its cradles (animation 1: the same with its warning
// placard red).
void Rocket(cairo_t* cr, int k, double x, double y, double w, double h) {
    // The trailer spans 8% to 94% of the width. For a 256 by 96 cell the missile radius is 15.36.
    const double cy = y + h / 2, x0 = x + w * 0.08, x1 = x + w * 0.94, r = h * 0.16;
    Box_Shadow(cr, x0 + 6, cy - h * 0.3 + 8, x1 - x0, h * 0.6, 6, 0.3);
    // Three axles at 12%, 42% and 72% of the trailer, with a wheel at ±0.3h on each. The wheels
    // mostly stand outside the bed drawn next, which only reaches ±0.24h.
    for (int a = 0; a < 3; ++a) // the axles' wheels
        for (int s = -1; s <= 1; s += 2) {
            Rounded_Rect(cr, x0 + (x1 - x0) * (0.12 + 0.3 * a), cy + s * h * 0.3 - h * 0.07, w * 0.09, h * 0.14, 3);
            Fill_Inked(cr, kBlack, 1.5, kSoot);
        }
    cairo_rectangle(cr, x0, cy - h * 0.24, x1 - x0, h * 0.48); // the trailer's bed
    Lit(cr, x0, cy - h * 0.3, x0, cy + h * 0.3, kOlive, 2, kSoot);
    for (int c = 0; c < 2; ++c) { // the cradles
        cairo_rectangle(cr, x0 + (x1 - x0) * (0.25 + 0.4 * c), cy - h * 0.28, w * 0.04, h * 0.56);
        Fill_Inked(cr, Dark(kOlive, 0.7), 1.5, kSoot);
    }
    // The missile is inset 6% of the width from the trailer's tail and 2% from its front, with the
    // nose to the right.
    Rocket_Body(cr, x0 + w * 0.06, x1 - w * 0.02, cy, r);
    // The placard is drawn after the missile, so it sits on top of the tail. Odd states turn it
    // red.
    Rounded_Rect(cr, x0 + w * 0.02, cy - h * 0.2, w * 0.05, h * 0.14, 2); // the placard
    Fill_Inked(cr, k % 2 ? kRed : kYellow, 1, kSoot);
}

// A launch board on its stand, seen from above at a slant: the missile's plot on a dark
// screen, a row of lamps and the countdown; the lamps red (animation 0) or green (1).
void Board(cairo_t* cr, int k, double x, double y, double w, double h) {
    Box_Shadow(cr, x + w * 0.08 + 5, y + h * 0.1 + 6, w * 0.84, h * 0.78, 5, 0.35);
    Rounded_Rect(cr, x + w * 0.06, y + h * 0.08, w * 0.88, h * 0.8, 5);
    Lit(cr, x, y, x, y + h, kSteel, 2, kSoot);
    cairo_rectangle(cr, x + w * 0.12, y + h * 0.16, w * 0.5, h * 0.5); // the screen
    Fill_Inked(cr, Rgba{16, 40, 28, 255}, 1.5, kSoot);
    cairo_set_source_rgba(cr, 0.4, 1.0, 0.5, 0.85); // the plot: a missile and its arc
    cairo_set_line_width(cr, 1.5);
    // The plot's arc rises from the screen's lower left and comes down at its right. The small
    // closed shape that follows is the missile icon at the arc's start.
    cairo_move_to(cr, x + w * 0.15, y + h * 0.6);
    cairo_curve_to(cr, x + w * 0.28, y + h * 0.2, x + w * 0.46, y + h * 0.2, x + w * 0.58, y + h * 0.5);
    cairo_stroke(cr);
    cairo_move_to(cr, x + w * 0.2, y + h * 0.62);
    cairo_line_to(cr, x + w * 0.2, y + h * 0.42);
    cairo_line_to(cr, x + w * 0.22, y + h * 0.38);
    cairo_line_to(cr, x + w * 0.24, y + h * 0.42);
    cairo_line_to(cr, x + w * 0.24, y + h * 0.62);
    cairo_close_path(cr);
    cairo_fill(cr);
    for (int l = 0; l < 4; ++l) { // the lamps
        // The lamps form a 2 by 2 block, with columns chosen by l % 2 and rows by l / 2.
        cairo_arc(cr, x + w * (0.72 + 0.06 * (l % 2)), y + h * (0.24 + 0.12 * (l / 2)), w * 0.025, 0, 2 * kPi);
        Fill_Inked(cr, k % 2 ? Rgba{90, 220, 90, 255} : Rgba{240, 60, 40, 255}, 1, kSoot);
    }
    cairo_rectangle(cr, x + w * 0.67, y + h * 0.52, w * 0.2, h * 0.14); // the countdown
    Fill_Inked(cr, kBlack, 1, kSoot);
    // Three digit blocks inside the countdown box, green in odd states and orange in even ones.
    for (int d = 0; d < 3; ++d) {
        cairo_rectangle(cr, x + w * (0.69 + 0.06 * d), y + h * 0.545, w * 0.04, h * 0.09);
        Set_Rgb(cr, k % 2 ? Rgba{90, 220, 90, 255} : Rgba{250, 120, 40, 255});
        cairo_fill(cr);
    }
    Rivets(cr, x + w * 0.06, y + h * 0.08, w * 0.88, h * 0.8, 5);
}

void Plane(cairo_t* cr, int k, double x, double y, double w, double h, bool fighter) {
    const double cx = x + w / 2;
    const Rgba body = fighter ? Rgba{120, 126, 100, 255} : Rgba{150, 156, 150, 255};
    cairo_save(cr);
    // The shadow is the whole outline (nose, wings to 2% and 98%, tailplane) traced as one
    // polygon, shifted by (10, 14) and filled at 30% black before any of the plane is drawn.
    cairo_translate(cr, 10, 14); // the shadow on the ground
    cairo_move_to(cr, cx, y + h * 0.05);
    cairo_line_to(cr, cx + w * 0.06, y + h * 0.3);
    cairo_line_to(cr, x + w * 0.98, y + h * 0.42);
    cairo_line_to(cr, x + w * 0.98, y + h * 0.5);
    cairo_line_to(cr, cx + w * 0.06, y + h * 0.52);
    cairo_line_to(cr, cx + w * 0.04, y + h * 0.82);
    cairo_line_to(cr, cx + w * 0.2, y + h * 0.9);
    cairo_line_to(cr, cx - w * 0.2, y + h * 0.9);
    cairo_line_to(cr, cx - w * 0.04, y + h * 0.82);
    cairo_line_to(cr, cx - w * 0.06, y + h * 0.52);
    cairo_line_to(cr, x + w * 0.02, y + h * 0.5);
    cairo_line_to(cr, x + w * 0.02, y + h * 0.42);
    cairo_line_to(cr, cx - w * 0.06, y + h * 0.3);
    cairo_close_path(cr);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.3);
    cairo_fill(cr);
    cairo_restore(cr);
    // wings, tailplane, fuselage
    Rounded_Rect(cr, x + w * 0.02, y + h * 0.38, w * 0.96, h * 0.13, h * 0.04);
    Lit(cr, x, y, x + w, y + h, body, 2, kSoot);
    Rounded_Rect(cr, cx - w * 0.2, y + h * 0.8, w * 0.4, h * 0.08, h * 0.03);
    Lit(cr, x, y, x + w, y + h, body, 2, kSoot);
    // The fuselage ellipse is centred at 0.47h with half-height 0.44h, so it runs from 0.03h to
    // 0.91h.
    Ellipse(cr, cx, y + h * 0.47, w * 0.075, h * 0.44);
    Lit(cr, cx - w * 0.1, y, cx + w * 0.1, y + h, Mix(body, kBlack, 0.1), 2, kSoot);
    Ellipse(cr, cx, y + h * 0.22, w * 0.04, h * 0.07); // cockpit
    Set_Rgb(cr, Rgba{110, 170, 210, 255});
    cairo_fill(cr);
    // Roundels sit on the wings at ±0.32w, black on the fighter and red otherwise. Only the
    // non-fighter gets the two engines at ±0.18w, ahead of the wing.
    for (int s : {-1, 1}) { // roundels and engines
        cairo_arc(cr, cx + s * w * 0.32, y + h * 0.445, h * 0.04, 0, 2 * kPi);
        Set_Rgb(cr, fighter ? kBlack : kRed);
        cairo_fill(cr);
        if (!fighter) {
            Ellipse(cr, cx + s * w * 0.18, y + h * 0.37, w * 0.04, h * 0.07);
            Lit(cr, x, y, x + w, y + h, kArmourDark, 2, kSoot);
        }
    }
    // the propeller: blurred while it turns (animation 1)
    if (k % 2) {
        cairo_arc(cr, cx, y + h * 0.04, w * 0.12, 0, 2 * kPi);
        cairo_set_source_rgba(cr, 0.9, 0.9, 0.9, 0.35);
        cairo_fill(cr);
    } else {
        cairo_move_to(cr, cx - w * 0.12, y + h * 0.04);
        cairo_line_to(cr, cx + w * 0.12, y + h * 0.04);
        Ink(cr, 4, kSoot);
    }
}

void Truck(cairo_t* cr, int k, double x, double y, double w, double h) {
    // One shadow rectangle covers both the cab and the tank.
    Rounded_Rect(cr, x + w * 0.15 + 6, y + h * 0.05 + 8, w * 0.7, h * 0.9, 6);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.3);
    cairo_fill(cr);
    Rounded_Rect(cr, x + w * 0.15, y + h * 0.32, w * 0.7, h * 0.62, 5); // the tank on the back
    // Any nonzero state draws the rusted, scorched truck, not just state 1.
    Lit(cr, x, y, x + w, y + h, k ? kRust : Rgba{170, 160, 120, 255}, 2, kSoot);
    // Three seams across the tank, 0.155h apart.
    for (int r = 1; r < 4; ++r) {
        cairo_move_to(cr, x + w * 0.15, y + h * (0.32 + r * 0.155));
        cairo_line_to(cr, x + w * 0.85, y + h * (0.32 + r * 0.155));
    }
    Ink(cr, 1.2, kSoot);
    Rounded_Rect(cr, x + w * 0.2, y + h * 0.06, w * 0.6, h * 0.24, 6); // the cab
    Lit(cr, x, y, x + w, y + h, kOlive, 2, kSoot);
    cairo_rectangle(cr, x + w * 0.28, y + h * 0.08, w * 0.44, h * 0.06);
    Set_Rgb(cr, Rgba{110, 170, 210, 255});
    cairo_fill(cr);
    if (k) Scorch(cr, x + w / 2, y + h / 2, w * 0.4, 9);
}

void Crate_Or_Barrel(cairo_t* cr, int k, double x, double y, double w, double h, bool barrel) {
    // Odd states draw the broken crate or barrel and return early. Even states draw it whole.
    const bool broken = k % 2 == 1;
    if (broken) { // splinters or a burst drum on the ground
        // Seven pieces at angles p × 0.9, each 0.25w out and turned by 1.7 times its angle so that
        // the pieces lie unevenly. The scorch seed k varies between broken states.
        for (int p = 0; p < 7; ++p) {
            const double a = p * 0.9, d = w * 0.25;
            cairo_save(cr);
            cairo_translate(cr, x + w / 2 + std::cos(a) * d, y + h / 2 + std::sin(a) * d);
            cairo_rotate(cr, a * 1.7);
            cairo_rectangle(cr, -w * 0.14, -h * 0.04, w * 0.28, h * 0.08);
            Lit(cr, -w, -h, w, h, barrel ? kRust : kWood, 2, kSoot);
            cairo_restore(cr);
        }
        Scorch(cr, x + w / 2, y + h / 2, w * 0.3, k);
        return;
    }
    if (barrel) {
        Oval_Shadow(cr, x + w / 2 + 4, y + h / 2 + 6, w * 0.36, h * 0.36, 0.3);
        cairo_arc(cr, x + w / 2, y + h / 2, w * 0.36, 0, 2 * kPi);
        Fill_Shaded(cr, cairo_pattern_create_radial(x + w * 0.4, y + h * 0.4, 1, x + w / 2, y + h / 2, w * 0.36),
                    kRed, 1.3f, 0.55f);
        Ink(cr, 2, kSoot);
        // The inner ring at 0.24w marks the drum's lid rim inside its 0.36w outline.
        cairo_arc(cr, x + w / 2, y + h / 2, w * 0.24, 0, 2 * kPi);
        Ink(cr, 1.5, kSoot);
        Hazard_Stripes(cr, x + w * 0.36, y + h * 0.46, w * 0.28, h * 0.08);
        return;
    }
    // The crate's shadow is offset by (4, 6). The two diagonals drawn after the box are its cross
    // braces.
    cairo_rectangle(cr, x + w * 0.14 + 4, y + h * 0.14 + 6, w * 0.72, h * 0.72);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.3);
    cairo_fill(cr);
    cairo_rectangle(cr, x + w * 0.14, y + h * 0.14, w * 0.72, h * 0.72);
    Lit(cr, x, y, x + w, y + h, kWood, 2, kSoot);
    cairo_move_to(cr, x + w * 0.14, y + h * 0.14);
    cairo_line_to(cr, x + w * 0.86, y + h * 0.86);
    cairo_move_to(cr, x + w * 0.86, y + h * 0.14);
    cairo_line_to(cr, x + w * 0.14, y + h * 0.86);
    Ink(cr, 3, kSoot);
    cairo_rectangle(cr, x + w * 0.3, y + h * 0.42, w * 0.4, h * 0.16);
    Set_Rgb(cr, kOlive);
    cairo_fill(cr);
}

void Boat(cairo_t* cr, int k, double x, double y, double w, double h) {
    const double cx = x + w / 2;
    // Builds the closed hull outline from the bow at 0.04h to the stern at 0.96h with two mirrored
    // curves. It is shared by the sinking and afloat states.
    auto hull = [&]() {
        cairo_move_to(cr, cx, y + h * 0.04);
        cairo_curve_to(cr, x + w * 0.95, y + h * 0.3, x + w * 0.9, y + h * 0.9, cx, y + h * 0.96);
        cairo_curve_to(cr, x + w * 0.1, y + h * 0.9, x + w * 0.05, y + h * 0.3, cx, y + h * 0.04);
        cairo_close_path(cr);
    };
    // The clip keeps only the top 45% of the hull. The foam ring is stroked at that cut line, and
    // the function returns before the thwarts are drawn.
    if (k % 2) { // sinking: only the bow and a ring of foam show
        cairo_save(cr);
        cairo_rectangle(cr, x, y, w, h * 0.45);
        cairo_clip(cr);
        hull();
        Lit(cr, x, y, x + w, y + h, Dark(kWood, 0.6), 2, kSoot);
        cairo_restore(cr);
        Ellipse(cr, cx, y + h * 0.45, w * 0.42, h * 0.08);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.7);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
        return;
    }
    hull();
    Lit(cr, x, y, x + w, y + h, Rgba{170, 130, 80, 255}, 2, kSoot);
    // Three thwarts at the quarters of the height, stroked together.
    for (int t = 1; t < 4; ++t) { // thwarts
        cairo_move_to(cr, x + w * 0.25, y + h * t / 4.0);
        cairo_line_to(cr, x + w * 0.75, y + h * t / 4.0);
    }
    Ink(cr, 2, kSoot);
}

void Emplacement(cairo_t* cr, int k, double x, double y, double w, double h) {
    const double cx = x + w / 2, cy = y + h / 2, r = std::min(w, h) * 0.42;
    // Ten sandbags 36° apart on a ring at 0.8r.
    for (int b = 0; b < 10; ++b) { // a ring of sandbags
        const double a = b * 2 * kPi / 10;
        Ellipse(cr, cx + std::cos(a) * r * 0.8, cy + std::sin(a) * r * 0.8, r * 0.24, r * 0.16);
        Lit(cr, x, y, x + w, y + h, Rgba{176, 158, 110, 255}, 2, kSoot);
    }
    // State 2 is the wreck: scorch plus a short bent stroke in place of the gun. It returns before
    // the gun is drawn.
    if (k == 2) { // wrecked
        Scorch(cr, cx, cy, r * 0.8, 4);
        cairo_move_to(cr, cx - r * 0.2, cy);
        cairo_line_to(cr, cx + r * 0.5, cy - r * 0.5);
        Ink(cr, 5, kSoot);
        return;
    }
    cairo_arc(cr, cx, cy, r * 0.4, 0, 2 * kPi);
    Lit(cr, x, y, x + w, y + h, kArmourDark, 2, kSoot);
    // The barrel points straight up from the centre to 0.95r.
    cairo_move_to(cr, cx, cy);
    cairo_line_to(cr, cx, cy - r * 0.95);
    Set_Rgb(cr, kBlack);
    cairo_set_line_width(cr, r * 0.16);
    cairo_stroke(cr);
    // State 1 adds a flash just up the barrel.
    if (k == 1) Flash(cr, cx, cy - r * 0.3, r * 0.35, 0.1); // rocked by a hit
}

void Door(cairo_t* cr, int k, double x, double y, double w, double h, bool cell) {
    // Odd states are open.
    const bool open = k % 2 == 1;
    cairo_rectangle(cr, x, y + h * 0.25, w, h * 0.5); // the frame in the wall
    Set_Rgb(cr, Dark(kConcrete, 0.6));
    cairo_fill(cr);
    if (cell) {
        // Seven bars, 0.14w apart from 0.08w. When the door is open the loop stops after bar 1,
        // leaving two bars in view. Since positions only increase, the break ends the loop.
        for (int b = 0; b < 7; ++b) {
            const double bx = x + w * (0.08 + 0.14 * b);
            if (open && b > 1) break;
            cairo_rectangle(cr, bx, y + h * 0.28, w * 0.05, h * 0.44);
            Set_Rgb(cr, kSteel);
            cairo_fill(cr);
        }
        return;
    }
    // An open door pulls each leaf back by 0.42w. The right leaf's left edge moves right by the
    // gap.
    const double gap = open ? w * 0.42 : 0;
    for (int s = 0; s < 2; ++s) {
        const double lx = s ? x + w / 2 + gap : x + w * 0.04 + (open ? -gap * 0.08 : 0);
        // The leaf width is 0.46w minus 0.9 times the gap, but never less than 4. For w = 128, a
        // shut leaf is 58.88 wide and an open one about 10.5.
        cairo_rectangle(cr, s ? lx : x + w * 0.04, y + h * 0.3, (w * 0.46 - gap * 0.9 > 4 ? w * 0.46 - gap * 0.9 : 4),
                        h * 0.4);
        Lit(cr, x, y, x + w, y + h, kArmour, 2, kSoot);
    }
    // Only shut blast doors show the stripe across the seam.
    if (!open) Hazard_Stripes(cr, x + w * 0.1, y + h * 0.46, w * 0.8, h * 0.08);
}

void Hatch(cairo_t* cr, int k, double x, double y, double w, double h, bool open_first) {
    // With open_first, state 0 becomes the open look 2 and every other state becomes the shut look
    // 0. So a deck hatch's first animation draws open and its second draws shut.
    if (open_first) k = k == 0 ? 2 : 0;
    const double cx = x + w / 2, cy = y + h / 2, r = std::min(w, h) * 0.4;
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    Lit(cr, x, y, x + w, y + h, kConcrete, 2, kSoot);
    cairo_arc(cr, cx, cy, r * 0.75, 0, 2 * kPi);
    Set_Rgb(cr, kBlack);
    cairo_fill(cr);
    // Look 0 covers the opening with the lid.
    if (k == 0) { // shut: a round steel lid with its wheel
        cairo_arc(cr, cx, cy, r * 0.74, 0, 2 * kPi);
        Lit(cr, x, y, x + w, y + h, kSteel, 2, kSoot);
        cairo_arc(cr, cx, cy, r * 0.35, 0, 2 * kPi);
        Ink(cr, 3, kSoot);
    } else { // the lid thrown back, the ladder's rungs inside
        cairo_save(cr);
        // Look 1 draws the lid half raised: 0.4r out and 0.6r wide. Looks 2 and up draw it thrown
        // further back: 0.9r out and narrowed to 0.35r, as if seen more edge on.
        cairo_translate(cr, cx + r * (k == 1 ? 0.4 : 0.9), cy - r * 0.2);
        Ellipse(cr, 0, 0, r * (k == 1 ? 0.6 : 0.35), r * 0.72);
        Lit(cr, -r, -r, r, r, kSteel, 2, kSoot);
        cairo_restore(cr);
        // Four rungs, 0.28r apart, stroked together.
        for (int g = 0; g < 4; ++g) {
            cairo_move_to(cr, cx - r * 0.3, cy - r * 0.45 + g * r * 0.28);
            cairo_line_to(cr, cx + r * 0.15, cy - r * 0.45 + g * r * 0.28);
        }
        Set_Rgb(cr, Rgba{160, 150, 120, 255});
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
    }
}

void Radar(cairo_t* cr, int k, double x, double y, double w, double h) {
    const double cx = x + w / 2, cy = y + h / 2, r = std::min(w, h) * 0.4;
    Oval_Shadow(cr, cx + 6, cy + 8, r, r * 0.8, 0.3);
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    // Each state turns the dish by a further 0.8 rad, so state 2 is at 1.6 rad. The dish and its
    // feed arm turn together, and the restore leaves the red hub unrotated.
    cairo_rotate(cr, k * 0.8);
    Ellipse(cr, 0, 0, r, r * 0.55);
    Fill_Shaded(cr, cairo_pattern_create_linear(-r, 0, r, 0), Rgba{200, 204, 200, 255}, 1.2f, 0.6f);
    Ink(cr, 2, kSoot);
    cairo_move_to(cr, 0, 0);
    cairo_line_to(cr, 0, -r * 0.7);
    Ink(cr, 3, kSoot);
    cairo_restore(cr);
    cairo_arc(cr, cx, cy, r * 0.15, 0, 2 * kPi);
    Set_Rgb(cr, kRed);
    cairo_fill(cr);
}

void Table(cairo_t* cr, int k, double x, double y, double w, double h) {
    cairo_rectangle(cr, x + w * 0.08 + 5, y + h * 0.15 + 7, w * 0.84, h * 0.7);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.3);
    cairo_fill(cr);
    cairo_rectangle(cr, x + w * 0.08, y + h * 0.15, w * 0.84, h * 0.7);
    Lit(cr, x, y, x + w, y + h, kWood, 2, kSoot);
    cairo_rectangle(cr, x + w * 0.16, y + h * 0.22, w * 0.6, h * 0.5); // a chart on it
    Set_Rgb(cr, Rgba{226, 214, 176, 255});
    cairo_fill_preserve(cr);
    Ink(cr, 1, kSoot);
    cairo_move_to(cr, x + w * 0.2, y + h * 0.6);
    cairo_curve_to(cr, x + w * 0.35, y + h * 0.3, x + w * 0.5, y + h * 0.65, x + w * 0.72, y + h * 0.3);
    cairo_set_source_rgba(cr, 0.2, 0.4, 0.7, 0.9);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    for (int p = 0; p < 3; ++p) {
        // The pins have a fixed radius of 3 whatever the cell size. Each sits at 0.4h or 0.48h by
        // (p + k) % 2, so alternate states make the pins hop.
        cairo_arc(cr, x + w * (0.3 + 0.15 * p), y + h * (0.4 + 0.08 * ((p + k) % 2)), 3, 0, 2 * kPi);
        Set_Rgb(cr, kRed);
        cairo_fill(cr);
    }
}

// A prisoner in rags, seen from above, sitting (animation 0) or waving (animation 1).
void Prisoner(cairo_t* cr, int k, double x, double y, double w, double h) {
    const double cx = x + w / 2, cy = y + h * 0.55;
    Oval_Shadow(cr, cx + 3, cy + 5, w * 0.26, h * 0.2, 0.3);
    Ellipse(cr, cx, cy, w * 0.24, h * 0.2);
    Lit(cr, x, y, x + w, y + h, Rgba{140, 130, 110, 255}, 2, kSoot);
    for (int s : {-1, 1}) {
        // Only the right arm (s = 1) rises in odd states, to 0.36h above the body. The left arm
        // always rests.
        const bool up = k % 2 == 1 && s == 1;
        cairo_move_to(cr, cx + s * w * 0.18, cy - h * 0.04);
        cairo_line_to(cr, cx + s * w * (up ? 0.32 : 0.3), cy + (up ? -h * 0.36 : h * 0.12));
        Set_Rgb(cr, kSkin);
        cairo_set_line_width(cr, w * 0.08);
        cairo_stroke(cr);
    }
    // The head is drawn last so that it covers the shoulders where the arms start.
    cairo_arc(cr, cx, cy - h * 0.12, w * 0.13, 0, 2 * kPi);
    Lit(cr, x, y, x + w, y + h, Rgba{90, 70, 50, 255}, 2, kSoot);
}

void Gangway(cairo_t* cr, int k, double x, double y, double w, double h) {
    cairo_rectangle(cr, x + w * 0.25, y, w * 0.5, h);
    Lit(cr, x, y, x + w, y + h, Rgba{140, 120, 90, 255}, 2, kSoot);
    // Nine slats at tenths of the height across the deck, which spans 0.25w to 0.75w.
    for (int r = 1; r < 10; ++r) {
        cairo_move_to(cr, x + w * 0.25, y + h * r / 10.0);
        cairo_line_to(cr, x + w * 0.75, y + h * r / 10.0);
    }
    Ink(cr, 1.2, kSoot);
    // Two rails just outside the deck, at 0.22w and 0.78w, stroked together in one pass. Any
    // nonzero state draws them red.
    for (int s : {0, 1}) {
        cairo_move_to(cr, x + w * (s ? 0.78 : 0.22), y);
        cairo_line_to(cr, x + w * (s ? 0.78 : 0.22), y + h);
    }
    Set_Rgb(cr, k ? kRed : Rgba{220, 220, 210, 255});
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
}

void Pump(cairo_t* cr, int k, double x, double y, double w, double h) {
    const double cx = x + w / 2, cy = y + h / 2, r = std::min(w, h) * 0.38;
    Oval_Shadow(cr, cx + 4, cy + 6, r, r, 0.3);
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    Fill_Shaded(cr, cairo_pattern_create_radial(cx - r * 0.3, cy - r * 0.3, 1, cx, cy, r), kSteel, 1.3f, 0.6f);
    Ink(cr, 2, kSoot);
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    // The rotor turns 0.6 rad per state. Each spoke adds a further quarter turn before it is
    // drawn, so the four sit 90° apart starting from k × 0.6 + π/2.
    cairo_rotate(cr, k * 0.6);
    for (int s = 0; s < 4; ++s) {
        cairo_rotate(cr, kPi / 2);
        cairo_move_to(cr, 0, 0);
        cairo_line_to(cr, r * 0.7, 0);
    }
    Ink(cr, 4, kSoot);
    cairo_restore(cr);
    // The outlet pipe is drawn after the restore, so it does not turn with the rotor and always
    // runs right to the cell edge.
    cairo_move_to(cr, cx + r, cy);
    cairo_line_to(cr, x + w, cy);
    Ink(cr, 6, kSoot);
}

void Tank(cairo_t* cr, int k, double x, double y, double w, double h) {
    const double cx = x + w / 2, cy = y + h / 2, r = std::min(w, h) * 0.44;
    Oval_Shadow(cr, cx + 6, cy + 8, r, r, 0.3);
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    // Any nonzero state draws the rusted tank.
    Fill_Shaded(cr, cairo_pattern_create_radial(cx - r * 0.4, cy - r * 0.4, 1, cx, cy, r),
                k ? kRust : Rgba{200, 196, 180, 255}, 1.2f, 0.6f);
    Ink(cr, 2.5, kSoot);
    // Three rings at 0.3r, 0.5r and 0.7r, each stroked on its own.
    for (int s = 0; s < 3; ++s) {
        cairo_arc(cr, cx, cy, r * (0.3 + 0.2 * s), 0, 2 * kPi);
        Ink(cr, 1, kSoot);
    }
    Hazard_Stripes(cr, cx - r * 0.5, cy - r * 0.08, r, r * 0.16);
}

// One sheet entry. `name` is matched against the "look" argument, cell_w and cell_h size each cell
// of the sheet, and `draw` paints state k into a cell's rectangle.
struct Look {
    const char* name;
    int cell_w, cell_h;
    std::function<void(cairo_t*, int, double, double, double, double)> draw;
};

// Built once, on first call, as a function-local static and handed back by reference. The table
// order is the order in which names appear in the unknown-look error.
const std::vector<Look>& Machine_Looks() {
    static const std::vector<Look> looks = {
        {"silo", 128, 128, [](cairo_t* cr, int k, double x, double y, double w, double h) { Silo(cr, k, x, y, w, h, false); }},
        {"silo_wreck", 128, 128, [](cairo_t* cr, int k, double x, double y, double w, double h) { Silo(cr, k, x, y, w, h, true); }},
        {"gun", 96, 128, [](cairo_t* cr, int k, double x, double y, double w, double h) { Gun(cr, k, x, y, w, h, false); }},
        {"front_gun", 128, 128, [](cairo_t* cr, int k, double x, double y, double w, double h) { Gun(cr, k, x, y, w, h, true); }},
        {"cover", 192, 128, [](cairo_t* cr, int k, double x, double y, double w, double h) { Cover(cr, k, x, y, w, h, false); }},
        {"cover_wreck", 192, 128, [](cairo_t* cr, int k, double x, double y, double w, double h) { Cover(cr, k, x, y, w, h, true); }},
        {"launcher", 128, 128, Launcher},
        {"core", 128, 128, Core},
        {"flash", 64, 64, [](cairo_t* cr, int k, double x, double y, double w, double h) {
             // Each state turns the star by a further radian from 0.3.
             Flash(cr, x + w / 2, y + h / 2, std::min(w, h) * 0.45, 0.3 + k);
         }},
    };
    return looks;
}

// Built once, on first call, like the machine table. The lambdas fix the flag that tells related
// looks apart, so each entry keeps the same six-argument draw shape.
const std::vector<Look>& Prop_Looks() {
    static const std::vector<Look> looks = {
        {"lever", 64, 96, Lever},
        {"console", 128, 96, Console},
        {"missile", 256, 256, Missile},
        {"great_missile", 256, 256, Great_Missile},
        {"rocket", 256, 96, Rocket},
        {"board", 128, 96, Board},
        {"plane", 256, 256,
         [](cairo_t* cr, int k, double x, double y, double w, double h) { Plane(cr, k, x, y, w, h, false); }},
        {"fighter", 192, 192,
         [](cairo_t* cr, int k, double x, double y, double w, double h) { Plane(cr, k, x, y, w, h, true); }},
        {"truck", 96, 160, Truck},
        {"crate", 64, 64,
         [](cairo_t* cr, int k, double x, double y, double w, double h) { Crate_Or_Barrel(cr, k, x, y, w, h, false); }},
        {"barrel", 64, 64,
         [](cairo_t* cr, int k, double x, double y, double w, double h) { Crate_Or_Barrel(cr, k, x, y, w, h, true); }},
        {"boat", 96, 160, Boat},
        {"emplacement", 128, 128, Emplacement},
        {"blast_door", 128, 64,
         [](cairo_t* cr, int k, double x, double y, double w, double h) { Door(cr, k, x, y, w, h, false); }},
        {"cell_door", 128, 64,
         [](cairo_t* cr, int k, double x, double y, double w, double h) { Door(cr, k, x, y, w, h, true); }},
        {"hatch", 96, 96,
         [](cairo_t* cr, int k, double x, double y, double w, double h) { Hatch(cr, k, x, y, w, h, false); }},
        // A deck hatch: animation 0 open, 1 shut.
        {"deck_hatch", 96, 96,
         [](cairo_t* cr, int k, double x, double y, double w, double h) { Hatch(cr, k, x, y, w, h, true); }},
        {"radar", 128, 128, Radar},
        {"table", 128, 96, Table},
        {"prisoner", 64, 64, Prisoner},
        {"gangway", 64, 192, Gangway},
        {"pump", 96, 96, Pump},
        {"tank", 128, 128, Tank},
    };
    return looks;
}

// One cell per animation: animation k shows cell k. Rows are kept to 1, 2, 4 or 8.
bool Write_Look(const std::string& root, const std::string& image, const Arg_Reader& r, const std::vector<Look>& looks,
                const char* painter) {
    // The look name and the number of animations are read from the arguments. "anims" has a
    // default of 1 and bounds of 1 and 16.
    const std::string name = r.Str("look", "");
    const int anims = r.Int("anims", 1, 1, 16);
    // Returns on the first entry whose name matches. The names in each table are distinct, so at
    // most one entry can match.
    for (const Look& l : looks) {
        if (name != l.name) continue;
        // Up to 4 animations use one row, up to 8 use two, and 9 to 16 use four. The columns round
        // up, so 6 animations give a 2 by 3 sheet and 9 give a 4 by 3 sheet with three spare
        // cells.
        const int rows = anims <= 4 ? 1 : anims <= 8 ? 2 : 4;
        const int cols = (anims + rows - 1) / rows;
        std::vector<std::vector<int>> a;
        // Every animation is a single frame, and animation k's frame is cell k.
        for (int k = 0; k < anims; ++k) a.push_back({k});
        return Write_Sheet(root, image, SheetLayout{l.cell_w, l.cell_h, cols, rows}, false,
                           [&](cairo_t* cr, int f, double x, double y, double w, double h) {
                               // Cells past the last animation, such as the three spare cells for
                               // 9 animations, are left blank.
                               if (f < anims) l.draw(cr, f, x, y, w, h);
                           },
                           a, l.cell_w / 640.0f, l.cell_h / 640.0f);
    }
    // Reached only when no look matched. The error lists every known name, comma-separated, in
    // table order, after the painter's name.
    std::string known;
    for (const Look& l : looks) known += (known.empty() ? "" : ", ") + std::string(l.name);
    r.error = std::string(painter) + ": unknown look \"" + name + "\" (known: " + known + ")";
    return false;
}

} // namespace

// Draws a sheet of the boss's parts, with "ep3b_machine" leading any error.
bool Ep3b_Machine(const std::string& root, const std::string& image, const Arg_Reader& r) {
    return Write_Look(root, image, r, Machine_Looks(), "ep3b_machine");
}

// Draws a sheet of the map props, with "ep3b_prop" leading any error.
bool Ep3b_Prop(const std::string& root, const std::string& image, const Arg_Reader& r) {
    return Write_Look(root, image, r, Prop_Looks(), "ep3b_prop");
}

} // namespace painters
