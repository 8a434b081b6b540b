/*
 * Paints the story pictures with cairo: a wide battlefield panorama, a credits card, two small
 * animated sheets (an alarm lamp and a padlock being cut) and a burning or steaming warship. Each
 * public painter reads its options from an Arg_Reader. The panorama, credits and warship draw into
 * one Paint surface and pass it to Save_Picture. The alarm and lock instead hand Write_Sheet a
 * lambda that draws one frame per cell. Scatter comes from Dice seeded by the image name, so the
 * order of Next() calls fixes the picture: adding, removing or moving one draw shifts every later
 * shape.
 */
#include "content/painters/story_art.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "content/painters/cut_art.h"
#include "content/painters/kit.h"
#include "content/painters/paint.h"
#include "content/writers/art.h"

namespace painters {

namespace {

// The full turn these pictures' circles are drawn with, a hair over 2 pi (kTau): kept as it
// was, so that they come out as they always have.
constexpr double kStoryTurn = 6.28318530718;

using writers::Rgba;
using writers::SheetLayout;

// Shared colours: kInk for outlines, wire and film edges; kPaper for credit names; kGold for
// titles and roles; kRust for the lock's rim.
const Rgba kInk{22, 24, 20, 255}, kPaper{236, 226, 198, 255}, kGold{226, 182, 64, 255}, kRust{120, 64, 36, 255};

// A small fixed-seed generator: the same picture on every run.
struct Dice : Seeded_Rng {
    // The base is built with zeros and its state s is then replaced by the hash of the seed
    // string, so the sequence depends only on that string and two pictures with the same name
    // share it.
    explicit Dice(const std::string& seed) : Seeded_Rng(0, 0) { s = Name_Hash(seed); }
};

// Fills the band y0..y1 across width w with a vertical blend; the 0-255 channels are divided down
// to cairo's 0-1 range and the Rgba alpha is not used.
void Gradient(cairo_t* cr, double y0, double y1, double w, Rgba top, Rgba bottom) {
    cairo_pattern_t* g = cairo_pattern_create_linear(0, y0, 0, y1);
    cairo_pattern_add_color_stop_rgb(g, 0, top.r / 255.0, top.g / 255.0, top.b / 255.0);
    cairo_pattern_add_color_stop_rgb(g, 1, bottom.r / 255.0, bottom.g / 255.0, bottom.b / 255.0);
    cairo_rectangle(cr, 0, y0, w, y1 - y0);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
}

// A ridge of rolling land from the left edge to the right at about height y.
void Ridge(cairo_t* cr, Dice& d, double w, double h, double y, double rough, Rgba c) {
    // Starting at the bottom-left corner and ending at the bottom-right lets close_path fill
    // everything under the ridge line down to h.
    cairo_move_to(cr, 0, h);
    // Points run every 16 px to past w + 16, so the line always reaches the right edge; each point
    // uses two draws, one for the sine phase and one for the added bump, so wider pictures use
    // more draws.
    for (double x = 0; x <= w + 16; x += 16)
        cairo_line_to(cr, x, y + std::sin(x * 0.011 + d.Next() * 0.3) * rough * 0.6 + d.Next() * rough * 0.4);
    cairo_line_to(cr, w, h);
    cairo_close_path(cr);
    Set_Rgb(cr, c);
    cairo_fill(cr);
}

// A burnt-out tank in silhouette, facing left, its gun drooping.
void Wrecked_Tank(cairo_t* cr, double x, double y, double s, Rgba c) {
    // x is the left end of the hull and y the ground line; s sets the length, and every part
    // scales with it.
    Set_Rgb(cr, c);
    Rounded_Rect(cr, x, y - s * 0.28, s, s * 0.28, s * 0.08);
    cairo_fill(cr);
    Rounded_Rect(cr, x + s * 0.25, y - s * 0.48, s * 0.45, s * 0.22, s * 0.06);
    cairo_fill(cr);
    cairo_set_line_width(cr, s * 0.05);
    cairo_move_to(cr, x + s * 0.28, y - s * 0.38);
    // The gun runs from the turret at height 0.38s down to 0.22s, ending 0.3s beyond the hull's
    // left end, which gives the droop.
    cairo_line_to(cr, x - s * 0.3, y - s * 0.22);
    cairo_stroke(cr);
    for (int k = 0; k < 5; ++k) { // road wheels
        // Wheel centres run from x + 0.12s to x + 0.88s (0.12 + 4 × 0.19), all 0.06s above the
        // ground.
        cairo_arc(cr, x + s * (0.12 + k * 0.19), y - s * 0.06, s * 0.07, 0, kStoryTurn);
        cairo_fill(cr);
    }
}

// A shelled church: a nave with a broken roof and a tower with a hole.
void Ruined_Church(cairo_t* cr, double x, double y, double s, Rgba c) {
    Set_Rgb(cr, c);
    // The nave spans x to x + 0.7s; its jagged roof peaks at 0.75s above y.
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x, y - s * 0.5);
    cairo_line_to(cr, x + s * 0.3, y - s * 0.75);
    cairo_line_to(cr, x + s * 0.42, y - s * 0.55);
    cairo_line_to(cr, x + s * 0.55, y - s * 0.62);
    cairo_line_to(cr, x + s * 0.7, y - s * 0.5);
    cairo_line_to(cr, x + s * 0.7, y);
    cairo_close_path(cr);
    cairo_fill(cr);
    // The tower stands against the nave's right wall, 0.24s wide and 1.2s tall, and the spire
    // above it overhangs it by 0.02s on each side.
    cairo_rectangle(cr, x + s * 0.7, y - s * 1.2, s * 0.24, s * 1.2);
    cairo_fill(cr);
    cairo_move_to(cr, x + s * 0.68, y - s * 1.2);
    cairo_line_to(cr, x + s * 0.82, y - s * 1.5);
    cairo_line_to(cr, x + s * 0.96, y - s * 1.2);
    cairo_fill(cr);
    // Drawn last and translucent, so the warm spot tints the tower rather than cutting through it.
    cairo_set_source_rgba(cr, 1, 0.8, 0.5, 0.55); // light through the shell hole
    cairo_arc(cr, x + s * 0.82, y - s * 0.9, s * 0.06, 0, kStoryTurn);
    cairo_fill(cr);
}

// A line of bare, splintered trees.
void Dead_Tree(cairo_t* cr, Dice& d, double x, double y, double s, Rgba c) {
    Set_Rgb(cr, c);
    // The round cap is not reset here, so later strokes on this context keep it.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, s * 0.06);
    cairo_move_to(cr, x, y);
    // The trunk's top leans by up to 0.05s either side of x.
    cairo_line_to(cr, x + (d.Next() - 0.5) * s * 0.1, y - s);
    cairo_stroke(cr);
    cairo_set_line_width(cr, s * 0.025);
    for (int k = 0; k < 3; ++k) {
        // Branches leave the trunk at 0.45s, 0.63s and 0.81s up, going left, right and then left
        // again.
        const double by = y - s * (0.45 + k * 0.18), side = (k % 2) ? 1 : -1;
        cairo_move_to(cr, x, by);
        cairo_line_to(cr, x + side * s * (0.18 + d.Next() * 0.12), by - s * 0.2);
        cairo_stroke(cr);
    }
}

} // namespace

bool Story_Panorama(const std::string& root, const std::string& image, const Arg_Reader& r) {
    // The width comes from the w option; the height is fixed at 320 whatever the width.
    const int W = r.Int("w", 2048, 512, 4096);
    const bool night = r.Int("night", 0, 0, 1) == 1;
    const std::string time = r.Str("time", "dawn");
    // Any time but dawn or dusk records an error on the reader and saves nothing.
    if (time != "dawn" && time != "dusk") {
        r.error = "panorama time=" + time + ": write dawn or dusk";
        return false;
    }
    const bool dusk = time == "dusk";
    const double H = 320;
    Paint p(W, (int)H);
    cairo_t* cr = p.cr();
    Dice d(image);
    // Dawn sky, lighter towards the sea on the right; at dusk red over the land, the guns
    // flashing along it.
    cairo_pattern_t* sky = cairo_pattern_create_linear(0, 0, dusk ? 0 : W, H * 0.6);
    if (dusk) {
        cairo_pattern_add_color_stop_rgb(sky, 0, 0.2, 0.16, 0.3);
        cairo_pattern_add_color_stop_rgb(sky, 0.7, 0.7, 0.32, 0.22);
        cairo_pattern_add_color_stop_rgb(sky, 1, 0.9, 0.5, 0.26);
    } else {
        cairo_pattern_add_color_stop_rgb(sky, 0, 0.16, 0.18, 0.32);
        cairo_pattern_add_color_stop_rgb(sky, 0.6, 0.62, 0.46, 0.42);
        cairo_pattern_add_color_stop_rgb(sky, 1, 0.95, 0.72, 0.46);
    }
    cairo_rectangle(cr, 0, 0, W, H * 0.62);
    cairo_set_source(cr, sky);
    cairo_fill(cr);
    cairo_pattern_destroy(sky);
    // The sun coming up over the sea and the sea itself on the far right.
    cairo_pattern_t* sun = cairo_pattern_create_radial(W * 0.9, H * 0.52, 4, W * 0.9, H * 0.52, H * 0.5);
    cairo_pattern_add_color_stop_rgba(sun, 0, 1, 0.92, 0.7, 0.9);
    cairo_pattern_add_color_stop_rgba(sun, 1, 1, 0.8, 0.5, 0);
    cairo_set_source(cr, sun);
    cairo_paint(cr);
    cairo_pattern_destroy(sun);
    Set_Rgb(cr, Rgba{70, 96, 124, 255});
    // The sea fills the right 22% between 0.52H and 0.62H, just under the sky's lower edge.
    cairo_rectangle(cr, W * 0.78, H * 0.52, W * 0.22, H * 0.1);
    cairo_fill(cr);
    // Smoke columns rising from the line.
    for (int k = 0; k < W / 260; ++k) {
        const double x = 120 + k * 260 + d.Next() * 80;
        for (int puff = 0; puff < 7; ++puff) {
            cairo_set_source_rgba(cr, 0.2, 0.2, 0.22, 0.22 - puff * 0.025);
            cairo_arc(cr, x + puff * 9 + d.Next() * 6, H * 0.55 - puff * 22, 14 + puff * 5, 0, kStoryTurn);
            cairo_fill(cr);
        }
    }
    if (dusk)
        for (double x = 90; x < W; x += 150 + d.Next() * 120) { // gun flashes on the horizon
            cairo_pattern_t* f = cairo_pattern_create_radial(x, H * 0.5, 2, x, H * 0.5, 26);
            cairo_pattern_add_color_stop_rgba(f, 0, 1, 0.95, 0.7, 0.95);
            cairo_pattern_add_color_stop_rgba(f, 1, 1, 0.6, 0.2, 0);
            cairo_set_source(cr, f);
            cairo_arc(cr, x, H * 0.5, 26, 0, kStoryTurn);
            cairo_fill(cr);
            cairo_pattern_destroy(f);
        }
    // Three bands of land.
    Ridge(cr, d, W, H, H * 0.5, 18, dusk ? Rgba{58, 46, 52, 255} : Rgba{78, 74, 76, 255});
    // Churches go only across the left three quarters, leaving the sea side clear.
    for (double x = 200; x < W * 0.75; x += 380) Ruined_Church(cr, x + d.Next() * 120, H * 0.56, 60, Rgba{58, 54, 58, 255});
    Ridge(cr, d, W, H, H * 0.6, 12, Rgba{86, 80, 54, 255});
    for (double x = 40; x < W; x += 90 + d.Next() * 60)
        Dead_Tree(cr, d, x, H * 0.64 + d.Next() * 6, 40 + d.Next() * 30, Rgba{44, 38, 30, 255});
    // The foreground band starts at 0.68H and runs to the bottom, covering the lower parts of both
    // ridges.
    Gradient(cr, H * 0.68, H, W, Rgba{104, 92, 56, 255}, Rgba{58, 50, 32, 255});
    // Shell craters and the muddy road winding through.
    for (int k = 0; k < W / 60; ++k) {
        // Craters stay in the lower part, their centres from 0.74H down to 0.98H.
        const double cx = d.Next() * W, cy = H * (0.74 + d.Next() * 0.24);
        Set_Rgb(cr, Rgba{46, 38, 26, 255});
        Ellipse(cr, cx, cy, 16 + d.Next() * 18, 5 + d.Next() * 4);
        cairo_fill(cr);
        Set_Rgb(cr, Rgba{130, 116, 78, 255}, 0.6);
        Ellipse(cr, cx, cy - 4, 18, 3);
        cairo_fill(cr);
    }
    // The road is 30 px wide and swings 18 px about 0.84H, with a sine period of about 1571 px (2π
    // / 0.004).
    cairo_set_line_width(cr, 30);
    Set_Rgb(cr, Rgba{120, 100, 70, 255});
    cairo_move_to(cr, 0, H * 0.86);
    for (double x = 0; x <= W; x += 64) cairo_line_to(cr, x, H * 0.84 + std::sin(x * 0.004) * 18);
    cairo_stroke(cr);
    cairo_set_line_width(cr, 2);
    Set_Rgb(cr, Rgba{80, 64, 44, 255});
    // The ruts follow the same curve 9 px either side of its centre, inside the road's 15-px
    // half-width.
    for (double off : {-9.0, 9.0}) { // wheel ruts
        cairo_move_to(cr, 0, H * 0.86 + off);
        for (double x = 0; x <= W; x += 64) cairo_line_to(cr, x, H * 0.84 + std::sin(x * 0.004) * 18 + off);
        cairo_stroke(cr);
    }
    // Tanks every 520 px from 300, jittered right by up to 100 × a draw, standing on the road's
    // zone at 0.74H.
    for (double x = 300; x < W; x += 520) Wrecked_Tank(cr, x + d.Next() * 100, H * 0.74, 70, Rgba{36, 34, 30, 255});
    // Barbed wire along the front edge.
    cairo_set_line_width(cr, 1.2);
    Set_Rgb(cr, kInk);
    // Posts every 70 px, from 8 px above the bottom to 40 px; the coil circles of radius 6,
    // centred every 6 px at H - 26, overlap into a continuous tangle.
    for (double x = 0; x < W; x += 70) {
        cairo_move_to(cr, x, H - 8);
        cairo_line_to(cr, x, H - 40);
        cairo_stroke(cr);
    }
    for (double x = 0; x < W; x += 6) {
        cairo_arc(cr, x, H - 26, 6, 0, kStoryTurn);
        cairo_stroke(cr);
    }
    // Night is a translucent blue wash over the finished dawn or dusk picture, so the scatter is
    // the same with or without it.
    if (night) {
        cairo_set_source_rgba(cr, 0.02, 0.04, 0.14, 0.6);
        cairo_paint(cr);
    }
    return Save_Picture(p, root, image, false);
}

bool Story_Credits(const std::string& root, const std::string& image, const Arg_Reader& r) {
    // Both options default to empty; an empty title skips the title and rule.
    const std::string title = r.Str("title", ""), text = r.Str("text", "");
    const double W = 512, H = 384;
    Paint p((int)W, (int)H);
    cairo_t* cr = p.cr();
    // Dark velvet with a soft light in the middle.
    Gradient(cr, 0, H, W, Rgba{40, 12, 16, 255}, Rgba{14, 4, 8, 255});
    cairo_pattern_t* spot = cairo_pattern_create_radial(W / 2, H * 0.45, 10, W / 2, H * 0.45, W * 0.55);
    cairo_pattern_add_color_stop_rgba(spot, 0, 1, 0.85, 0.6, 0.18);
    cairo_pattern_add_color_stop_rgba(spot, 1, 1, 0.85, 0.6, 0);
    cairo_set_source(cr, spot);
    cairo_paint(cr);
    cairo_pattern_destroy(spot);
    // Film-strip edges with their sprocket holes.
    for (double x : {0.0, W - 28}) {
        Set_Rgb(cr, kInk);
        cairo_rectangle(cr, x, 0, 28, H);
        cairo_fill(cr);
        Set_Rgb(cr, Rgba{180, 170, 150, 255});
        for (double y = 8; y < H; y += 24) {
            Rounded_Rect(cr, x + 8, y, 12, 12, 2);
            cairo_fill(cr);
        }
    }
    // The title in gold over a rule.
    double y = 30;
    if (!title.empty()) {
        Caption(cr, title, 40, 14, W - 80, 50, 34, kGold, true, true);
        Set_Rgb(cr, kGold);
        cairo_set_line_width(cr, 2);
        cairo_move_to(cr, W * 0.25, 70);
        cairo_line_to(cr, W * 0.75, 70);
        cairo_stroke(cr);
        y = 84;
    }
    // The lines: "Role:Name" as a small gold role over the name.
    std::vector<std::string> lines(1);
    for (char c : text) {
        if (c == '^') lines.emplace_back();
        else lines.back() += (c == '_') ? ' ' : c;
    }
    double need = 0;
    // Heights: 46 for a role line, 14 for a blank, 28 for a plain line.
    for (const std::string& l : lines) need += l.find(':') != std::string::npos ? 46 : l.empty() ? 14 : 28;
    // The lines shrink only when they overflow the space left above a 16-px bottom margin. Under a
    // title that is 384 - 84 - 16 = 284; ten role lines need 460, so scale ≈ 0.62 and every size
    // and step shrinks by it.
    const double scale = need > H - y - 16 ? (H - y - 16) / need : 1.0;
    // Spare height centres the block: one role line under a title starts at 84 + (284 - 46) / 2 =
    // 203.
    y += std::max(0.0, (H - y - 16 - need * scale) / 2);
    for (const std::string& l : lines) {
        // Only the first colon splits; any later colon stays in the name.
        const size_t colon = l.find(':');
        if (colon != std::string::npos) {
            Set_Rgb(cr, kGold);
            Text_Centred(cr, l.substr(0, colon), W / 2, y + 14 * scale, 14 * scale, false);
            Set_Rgb(cr, kPaper);
            Text_Centred(cr, l.substr(colon + 1), W / 2, y + 38 * scale, 22 * scale, true);
            y += 46 * scale;
        } else if (l.empty()) {
            y += 14 * scale;
        } else {
            Set_Rgb(cr, kPaper);
            Text_Centred(cr, l, W / 2, y + 22 * scale, 20 * scale, true);
            y += 28 * scale;
        }
    }
    return Save_Picture(p, root, image, false);
}

bool Story_Alarm(const std::string& root, const std::string& image, const Arg_Reader&) {
    // Frame 0 dark; frames 1 to 4 the beam turning; frame 5 a steady glow.
    return Write_Sheet(root, image, SheetLayout{64, 64, 3, 2}, true,
                       [&](cairo_t* cr, int f, double x, double y, double w, double h) {
                           // Called once for each of the six frames, with that frame's cell.
                           const double cx = x + w / 2, cy = y + h * 0.5;
                           if (f >= 1 && f <= 4) { // the beam sweeping round
                               // Each frame turns the beam a quarter turn: frames 1 to 4 point
                               // right, down, left and up (cairo's y grows downwards). The wedge
                               // spans 0.9 radians.
                               const double a = (f - 1) * kStoryTurn / 4;
                               cairo_move_to(cr, cx, cy);
                               cairo_arc(cr, cx, cy, w * 0.45, a - 0.45, a + 0.45); // its round end inside the cell
                               cairo_close_path(cr);
                               cairo_set_source_rgba(cr, 1, 0.25, 0.1, 0.85);
                               cairo_fill(cr);
                           }
                           // Beam and halo are drawn before the lamp so the bracket and dome cover
                           // their centres.
                           if (f == 5) { // a steady halo (solid: the sheet is keyed)
                               cairo_arc(cr, cx, cy + h * 0.06, w * 0.3, 0, kStoryTurn);
                               cairo_set_source_rgba(cr, 1, 0.55, 0.3, 0.8);
                               cairo_fill(cr);
                           }
                           // The bracket and the base.
                           Set_Rgb(cr, Rgba{60, 62, 66, 255});
                           cairo_rectangle(cr, cx - w * 0.22, cy + h * 0.12, w * 0.44, h * 0.12);
                           cairo_fill(cr);
                           cairo_rectangle(cr, cx - w * 0.05, cy + h * 0.24, w * 0.1, h * 0.24);
                           cairo_fill(cr);
                           // The dome: dull when dark, bright red when lit.
                           cairo_arc(cr, cx, cy + h * 0.12, w * 0.18, kStoryTurn / 2, kStoryTurn);
                           cairo_close_path(cr);
                           // Only frame 0 is dull; frames 1 to 5 all show the lit dome.
                           Set_Rgb(cr, f == 0 ? Rgba{110, 30, 26, 255} : Rgba{255, 70, 50, 255});
                           cairo_fill_preserve(cr);
                           Set_Rgb(cr, kInk);
                           cairo_set_line_width(cr, 1.5);
                           cairo_stroke(cr);
                           cairo_set_source_rgba(cr, 1, 1, 1, f == 0 ? 0.2 : 0.7); // glint
                           Ellipse(cr, cx - w * 0.06, cy + h * 0.02, w * 0.04, h * 0.025);
                           cairo_fill(cr);
                       },
                       {{0}, {1, 2, 3, 4}, {5}}, 0.1f, 0.1f, 90);
}

bool Story_Lock(const std::string& root, const std::string& image, const Arg_Reader&) {
    // Frame 0 locked; 1 and 2 the cutter biting; 3 the shackle open. Drawn in a cell of 64
    // units, four pixels to the unit: the page shows it large.
    constexpr double kScale = 4;
    return Write_Sheet(root, image, SheetLayout{256, 256, 4, 1}, false,
                       [&](cairo_t* cr, int f, double cell_x, double cell_y, double, double) {
                           // The shapes use 64-unit coordinates: translating to the cell and
                           // scaling by 4 makes them fill the 256-px cell, line widths included (3
                           // units draw 12 px). The passed cell size is not used.
                           cairo_translate(cr, cell_x, cell_y);
                           cairo_scale(cr, kScale, kScale);
                           const double x = 0, y = 0, w = 64, h = 64;
                           const double cx = x + w / 2;
                           // The chain through the shackle.
                           Set_Rgb(cr, Rgba{120, 124, 128, 255});
                           cairo_set_line_width(cr, 3);
                           for (int k = 0; k < 4; ++k) { // its last links whole inside the cell
                               // Link centres at 8, 15.5, 23 and 30.5 units from each side,
                               // mirrored.
                               Ellipse(cr, x + 8 + k * 7.5, y + h * 0.3, 5, 3);
                               cairo_stroke(cr);
                               Ellipse(cr, x + w - 8 - k * 7.5, y + h * 0.3, 5, 3);
                               cairo_stroke(cr);
                           }
                           // The shackle: closed, or sprung up and turned when open.
                           cairo_set_line_width(cr, w * 0.07);
                           Set_Rgb(cr, Rgba{176, 180, 186, 255});
                           // When open the shackle rises 0.12h (7.68 units) and shifts 0.1w right,
                           // so one leg leaves the body.
                           const double lift = f == 3 ? h * 0.12 : 0;
                           // A closed shackle's legs end at 0.42h, the body's top edge, where the
                           // body drawn next covers them.
                           cairo_arc(cr, cx + (f == 3 ? w * 0.1 : 0), y + h * 0.42 - lift, w * 0.15, kStoryTurn / 2, kStoryTurn);
                           cairo_stroke(cr);
                           // The body.
                           Rounded_Rect(cr, cx - w * 0.22, y + h * 0.42, w * 0.44, h * 0.38, w * 0.05);
                           Set_Rgb(cr, Rgba{196, 150, 60, 255});
                           cairo_fill_preserve(cr);
                           Set_Rgb(cr, kRust);
                           cairo_set_line_width(cr, 1.5);
                           cairo_stroke(cr);
                           Set_Rgb(cr, kInk);
                           // The keyhole is a dot at 0.58h with a slot below it.
                           cairo_arc(cr, cx, y + h * 0.58, w * 0.04, 0, kStoryTurn);
                           cairo_fill(cr);
                           cairo_rectangle(cr, cx - w * 0.015, y + h * 0.58, w * 0.03, h * 0.1);
                           cairo_fill(cr);
                           if (f == 1 || f == 2) { // the bolt-cutter's jaws on the shackle
                               // The jaws sit 0.08w (5.12 units) either side of the cut in frame 1
                               // and 0.03w (1.92) in frame 2, closing on it; both handles meet at
                               // cx - 0.42w.
                               const double close = f == 2 ? w * 0.03 : w * 0.08;
                               Set_Rgb(cr, Rgba{40, 40, 44, 255});
                               cairo_set_line_width(cr, w * 0.06);
                               cairo_move_to(cr, cx - w * 0.15 - close, y + h * 0.18);
                               cairo_line_to(cr, cx - w * 0.42, y + h * 0.02);
                               cairo_move_to(cr, cx - w * 0.15 + close, y + h * 0.3);
                               cairo_line_to(cr, cx - w * 0.42, y + h * 0.42);
                               cairo_stroke(cr);
                               if (f == 2) { // sparks
                                   Set_Rgb(cr, Rgba{255, 220, 120, 255});
                                   for (int k = 0; k < 6; ++k) {
                                       // Six 8-unit spokes, 60 degrees apart, round the cut point,
                                       // drawn with one stroke.
                                       const double a = k * kStoryTurn / 6;
                                       cairo_move_to(cr, cx - w * 0.15, y + h * 0.25);
                                       cairo_line_to(cr, cx - w * 0.15 + std::cos(a) * 8, y + h * 0.25 + std::sin(a) * 8);
                                   }
                                   cairo_set_line_width(cr, 1.5);
                                   cairo_stroke(cr);
                               }
                           }
                       },
                       {{0}, {1, 2}, {3}}, 0.1f, 0.1f, 150);
}

bool Story_Warship(const std::string& root, const std::string& image, const Arg_Reader& r) {
    // Tilt runs -30 to 30 degrees, fire defaults on, and a light may be chosen.
    const int tilt = r.Int("tilt", 0, -30, 30);
    const bool burning = r.Int("fire", 1, 0, 1) == 1;
    const Daylight* light = Light_Arg(r);
    // Any of the three reads may have recorded an error; then nothing is drawn.
    if (!r.error.empty()) return false;
    const double W = 512, H = 256;
    Paint p((int)W, (int)H);
    cairo_t* cr = p.cr();
    Dice d(image);
    // The hull, turrets and flames are drawn about the point (W/2, 0.7H), rotated by the tilt in
    // degrees; restore puts the smoke and sea back level.
    cairo_save(cr);
    cairo_translate(cr, W / 2, H * 0.7);
    cairo_rotate(cr, tilt * kStoryTurn / 360);
    // The hull: a long bow on the left, the stern cut square.
    cairo_move_to(cr, -W * 0.46, -H * 0.12);
    cairo_line_to(cr, W * 0.42, -H * 0.12);
    cairo_line_to(cr, W * 0.4, H * 0.1);
    cairo_line_to(cr, -W * 0.36, H * 0.1);
    cairo_close_path(cr);
    Set_Rgb(cr, Rgba{70, 76, 86, 255});
    cairo_fill_preserve(cr);
    Set_Rgb(cr, kInk);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // Superstructure, bridge, funnels and the gun turrets.
    Set_Rgb(cr, Rgba{88, 94, 104, 255});
    cairo_rectangle(cr, -W * 0.12, -H * 0.3, W * 0.26, H * 0.18);
    cairo_fill(cr);
    cairo_rectangle(cr, -W * 0.06, -H * 0.44, W * 0.1, H * 0.14);
    cairo_fill(cr);
    Set_Rgb(cr, Rgba{50, 52, 58, 255});
    for (double fx : {0.08, 0.16}) {
        cairo_rectangle(cr, W * fx, -H * 0.42, W * 0.04, H * 0.3);
        cairo_fill(cr);
    }
    for (double tx : {-0.32, -0.22, 0.28}) {
        Rounded_Rect(cr, W * tx, -H * 0.2, W * 0.08, H * 0.08, 4);
        cairo_fill(cr);
        cairo_set_line_width(cr, 4);
        // The forward turrets (tx < 0) fire from their left edge towards the bow, the aft one from
        // its right edge towards the stern; all barrels rise slightly.
        cairo_move_to(cr, W * (tx + (tx < 0 ? 0.0 : 0.08)), -H * 0.17);
        cairo_line_to(cr, W * (tx + (tx < 0 ? -0.08 : 0.16)), -H * 0.2);
        cairo_stroke(cr);
    }
    // Portholes.
    Set_Rgb(cr, Rgba{200, 190, 140, 255});
    for (double x = -W * 0.3; x < W * 0.36; x += W * 0.05) {
        cairo_arc(cr, x, -H * 0.02, 2.5, 0, kStoryTurn);
        cairo_fill(cr);
    }
    // Fire on deck and black smoke rising; or, under way, a wake and grey smoke.
    for (int k = 0; k < (burning ? 6 : 0); ++k) {
        const double fx = W * (-0.2 + d.Next() * 0.5), fy = -H * 0.12;
        cairo_move_to(cr, fx - 12, fy);
        cairo_curve_to(cr, fx - 8, fy - 30, fx + 4, fy - 20, fx, fy - 46 - d.Next() * 20);
        cairo_curve_to(cr, fx + 8, fy - 24, fx + 14, fy - 20, fx + 12, fy);
        cairo_close_path(cr);
        cairo_set_source_rgba(cr, 1, 0.55 + d.Next() * 0.3, 0.1, 1);
        cairo_fill(cr);
    }
    cairo_restore(cr);
    // The smoke blows back from the funnels and thins out before the top of the picture.
    Seeded_Rng puffs(Name_Hash(image), 3u);
    if (burning)
        Smoke_Plume(cr, puffs, W * 0.57, H * 0.4, W * 0.82, 44, 14, 40, Rgba{28, 28, 32, 255}, 0.95, 0.15);
    else
        Smoke_Plume(cr, puffs, W * 0.6, H * 0.42, W * 0.3, 36, 10, 32, Rgba{110, 110, 114, 255}, 0.8, 0.0);
    // The sea closing over the waterline of a sinking ship; a wake behind one under way.
    if (burning) { // the hull below the water's line seen darkly through the sea, foam along the line
        cairo_save(cr);
        // ATOP keeps the surface's existing alpha, so the dark band and foam colour only what is
        // already painted below 0.78H, such as the hull, and leave empty pixels untouched.
        cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
        cairo_rectangle(cr, 0, H * 0.78, W, H * 0.22);
        cairo_set_source_rgba(cr, 0.09, 0.16, 0.26, 0.88);
        cairo_fill(cr);
        cairo_rectangle(cr, 0, H * 0.78 - 2, W, 4);
        cairo_set_source_rgba(cr, 0.9, 0.92, 0.94, 0.7);
        cairo_fill(cr);
        cairo_restore(cr);
    } else {
        // The wake is five ellipses 0.16W apart fading from 0.7 to 0.3 alpha; it stays level at
        // the waterline whatever the tilt.
        for (int k = 0; k < 5; ++k) {
            cairo_set_source_rgba(cr, 1, 1, 1, 0.7 - k * 0.1);
            Ellipse(cr, W * (0.1 + k * 0.16), H * 0.78, W * 0.08, H * 0.02);
            cairo_fill(cr);
        }
    }
    // The light goes last, over the ship, smoke and sea, and only when a light was chosen.
    if (light != nullptr) Light_Over(cr, *light);
    return Save_Picture(p, root, image, false);
}

} // namespace painters
