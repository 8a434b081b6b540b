// The furniture of the underground places and the ship, seen from above; see furniture_art.h.
#include "content/painters/furniture_art.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "content/painters/kit.h"
#include "content/painters/paint.h"

namespace painters {

namespace {

using writers::Rgba;

// Palette shared by the looks below. Every entry has alpha 255, so the transparency in a picture
// comes only from the explicit cairo_set_source_rgba calls.
const Rgba kWood{150, 104, 60, 255}, kDarkWood{96, 62, 36, 255}, kBurlap{190, 164, 112, 255},
    kFlour{226, 220, 204, 255}, kIron{60, 62, 64, 255}, kSteel{118, 126, 132, 255}, kStone{150, 146, 136, 255},
    kRed{176, 40, 32, 255}, kOlive{92, 104, 62, 255}, kPaper{232, 224, 200, 255}, kBrass{196, 160, 70, 255},
    kBlanket{96, 100, 86, 255}, kLinen{226, 226, 214, 255}, kBlack{26, 24, 22, 255};

// Builds a rounded plank surface, then marks the joints between `planks` equal strips. With
// `across` set, the joints run vertically and split the width; otherwise they run horizontally and
// split the height. Example: planks 4 and h 89.6 put joints at 22.4, 44.8 and 67.2 below y. With
// planks 1 the loop never runs, so the board has no joints.
void Board(cairo_t* cr, double x, double y, double w, double h, Rgba c, int planks, bool across) {
    Rounded_Rect(cr, x, y, w, h, 3);
    Lit(cr, x, y, x + w, y + h, c, 1.5, kUmber, 1.2f, 0.75f);
    // Joint lines stop 2 px short of each end so they stay inside the 3 px rounded corners.
    for (int k = 1; k < planks; ++k) {
        if (across) {
            cairo_move_to(cr, x + w * k / planks, y + 2);
            cairo_line_to(cr, x + w * k / planks, y + h - 2);
        } else {
            cairo_move_to(cr, x + 2, y + h * k / planks);
            cairo_line_to(cr, x + w - 2, y + h * k / planks);
        }
    }
    // A single stroke after the loop draws every joint at once, in one translucent brown at width
    // 1.
    cairo_set_source_rgba(cr, 0.15, 0.08, 0.03, 0.45);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}
// A chair from above: its seat and its back toward `back` (0 up, 1 right, 2 down, 3 left).
void Chair(cairo_t* cr, double cx, double cy, double s, int back) {
    // The shadow is offset by (5, 6). Every look in this document uses that same offset, so all
    // pieces seem lit from one side.
    Box_Shadow(cr, cx - s / 2 + 5, cy - s / 2 + 6, s, s, 3, 0.32);
    Rounded_Rect(cr, cx - s / 2, cy - s / 2, s, s, 3);
    // The bounds handed to Lit are twice the seat's size, centred on it, rather than the whole
    // picture the larger looks pass.
    Lit(cr, cx - s, cy - s, cx + s, cy + s, kWood, 1.5, kUmber, 1.2f, 0.75f);
    // The back bar is 22% of the seat's side. Example: s 28.8 gives a bar about 6.3 px deep along
    // the side chosen by `back`.
    const double b = s * 0.22;
    if (back == 0) cairo_rectangle(cr, cx - s / 2, cy - s / 2, s, b);
    if (back == 2) cairo_rectangle(cr, cx - s / 2, cy + s / 2 - b, s, b);
    if (back == 1) cairo_rectangle(cr, cx + s / 2 - b, cy - s / 2, b, s);
    if (back == 3) cairo_rectangle(cr, cx - s / 2, cy - s / 2, b, s);
    Lit(cr, cx - s, cy - s, cx + s, cy + s, kDarkWood, 1, kUmber, 1.2f, 0.75f);
}
// A sack lying with its tied neck toward angle a.
void Sack(cairo_t* cr, double cx, double cy, double rx, double ry, double a, Rgba c, bool mark) {
    // The save here and the restore at the end keep the translate and rotate local, so the
    // caller's matrix is unchanged afterwards.
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, a);
    // The shadow is drawn after the rotation, so its (5, 6) offset turns with the sack instead of
    // staying fixed on the page.
    Ellipse(cr, 5, 6, rx, ry);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.28);
    cairo_fill(cr);
    // A corner radius of 0.9·ry makes the two short ends almost fully round.
    Rounded_Rect(cr, -rx, -ry, rx * 2, ry * 2, ry * 0.9);
    Fill_Shaded(cr, cairo_pattern_create_radial(-rx * 0.3, -ry * 0.4, 1, 0, 0, rx * 1.2), c, 1.15f, 0.72f);
    Ink(cr, 1.4, kUmber);
    // the tied neck
    cairo_move_to(cr, rx - 2, -ry * 0.35);
    cairo_line_to(cr, rx + ry * 0.5, -ry * 0.2);
    cairo_line_to(cr, rx + ry * 0.5, ry * 0.2);
    cairo_line_to(cr, rx - 2, ry * 0.35);
    cairo_close_path(cr);
    Set_Rgb(cr, writers::Shade(c, 0.85f));
    cairo_fill_preserve(cr);
    Ink(cr, 1.2, kUmber);
    // the seam and a weave of light threads
    cairo_move_to(cr, -rx * 0.8, 0);
    cairo_line_to(cr, rx * 0.7, 0);
    cairo_set_source_rgba(cr, 0.3, 0.22, 0.1, 0.35);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    // The mark is a small filled rectangle on the upper half of the body, in the rotated frame so
    // it tilts with the sack. The flour look turns it on.
    if (mark) {
        cairo_rectangle(cr, -rx * 0.35, -ry * 0.55, rx * 0.5, ry * 0.35);
        cairo_set_source_rgba(cr, 0.2, 0.3, 0.6, 0.7);
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

// ---- The looks ----

void Sacks(cairo_t* cr, double w, double h, Rgba c, bool mark) {
    // Sizes come from the shorter side so sacks keep their proportions on a non-square picture.
    // Positions come from w and h separately. Example: 160×128 gives s 128, sacks of 30.72 by
    // 20.48, and the first one centred at (48, 38.4).
    const double s = std::min(w, h);
    struct S {
        double x, y, a;
    };
    // Each entry is a centre as a share of w and h plus a turn in radians. The fifth sack sits in
    // the middle and is drawn last, so it overlaps the other four.
    const S pile[] = {{0.3, 0.3, 0.3}, {0.68, 0.28, -0.2}, {0.25, 0.7, -0.1}, {0.62, 0.68, 0.25}, {0.46, 0.48, 0.05}};
    for (const S& p : pile) Sack(cr, w * p.x, h * p.y, s * 0.24, s * 0.16, p.a, c, mark);
    // spilt grain or flour at the foot of the pile
    for (int k = 0; k < 26; ++k) {
        // Grain k lies at angle k·2.4 rad. (k·7)%5 cycles 0, 2, 4, 1, 3, so its distance varies
        // between 0.3·s and 0.412·s. The x offset is stretched by 1.2 into an oval. Example: s 128
        // spreads the grains 38.4 to 52.7 px out.
        const double a = k * 2.4, d = s * (0.3 + 0.14 * ((k * 7) % 5) / 5.0);
        // Starting a new sub-path keeps each dot from being joined to the previous one by a line,
        // so the one fill at the end paints 26 separate dots.
        cairo_new_sub_path(cr);
        cairo_arc(cr, w * 0.5 + std::cos(a) * d * 1.2, h * 0.55 + std::sin(a) * d, 1.1, 0, 2 * kPi);
    }
    Set_Rgb(cr, writers::Shade(c, 1.1f), 0.8);
    cairo_fill(cr);
}

void Millstone(cairo_t* cr, double w, double h) {
    // The stone's radius is 0.42 of the shorter side, which leaves room for the shadow inside the
    // picture.
    const double cx = w / 2, cy = h / 2, r = std::min(w, h) * 0.42;
    Oval_Shadow(cr, cx + 5, cy + 6, r, r, 0.32);
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    Fill_Shaded(cr, cairo_pattern_create_radial(cx - r * 0.4, cy - r * 0.4, 2, cx, cy, r), kStone, 1.2f, 0.62f);
    Ink(cr, 2, kUmber);
    for (int k = 0; k < 10; ++k) { // the dressing's furrows
        // There are ten furrows 36° apart. Each runs from a quarter of the radius out to 0.92·r,
        // with its outer end 0.35 rad further round, so the furrows slant the same way like the
        // dressing on a real stone.
        const double a = k * kPi / 5;
        cairo_move_to(cr, cx + std::cos(a) * r * 0.25, cy + std::sin(a) * r * 0.25);
        cairo_line_to(cr, cx + std::cos(a + 0.35) * r * 0.92, cy + std::sin(a + 0.35) * r * 0.92);
    }
    cairo_set_source_rgba(cr, 0.25, 0.24, 0.22, 0.6);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    // The band is stroked 3 px wide at 0.97·r, so it straddles the stone's rim.
    cairo_arc(cr, cx, cy, r * 0.97, 0, 2 * kPi); // the iron band
    Set_Rgb(cr, kIron);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    cairo_rectangle(cr, cx - r * 0.12, cy - r * 0.12, r * 0.24, r * 0.24); // the eye
    Set_Rgb(cr, kBlack);
    cairo_fill(cr);
}

void Bunk(cairo_t* cr, double w, double h) {
    // The insets here are fixed pixels, not shares, so the frame always keeps a 6 px side margin
    // and a 4 px end margin whatever the picture size.
    Box_Shadow(cr, 6 + 5, 4 + 6, w - 12, h - 8, 4, 0.32);
    Rounded_Rect(cr, 6, 4, w - 12, h - 8, 4); // the frame
    Lit(cr, 0, 0, w, h, kDarkWood, 1.5, kUmber, 1.2f, 0.75f);
    // The mattress sits 5 px inside the frame, so its bottom edge is at h − 9.
    Rounded_Rect(cr, 11, 9, w - 22, h - 18, 5); // the mattress
    Lit(cr, 0, 0, w, h, Rgba{176, 166, 140, 255}, 1, kUmber, 1.2f, 0.75f);
    Rounded_Rect(cr, 15, 13, w - 30, h * 0.16, 6); // the pillow
    Lit(cr, 0, 0, w, h, kLinen, 1, kUmber, 1.2f, 0.75f);
    // The blanket starts at 0.3·h and is 0.7·h − 9 tall, so it ends at h − 9, flush with the
    // mattress bottom. Example: 192 tall gives a blanket from 57.6 to 183.
    cairo_rectangle(cr, 11, h * 0.3, w - 22, h * 0.7 - 9); // the blanket, its top folded back
    Lit(cr, 0, h * 0.3, w, h, kBlanket, 1, kUmber, 1.2f, 0.75f);
    // A strip 6% of the height, lighter than the blanket, marks the folded-back top edge.
    cairo_rectangle(cr, 11, h * 0.3, w - 22, h * 0.06);
    Set_Rgb(cr, writers::Shade(kBlanket, 1.25f));
    cairo_fill(cr);
    // Creases for k 1 and 2 lie near 0.62·h and 0.79·h. Their control points sit slightly above
    // and below the ends, which gives each a shallow S.
    for (int k = 1; k < 3; ++k) { // creases
        cairo_move_to(cr, 14, h * (0.45 + 0.17 * k));
        cairo_curve_to(cr, w * 0.4, h * (0.43 + 0.17 * k), w * 0.6, h * (0.48 + 0.17 * k), w - 14, h * (0.45 + 0.17 * k));
    }
    cairo_set_source_rgba(cr, 0, 0, 0, 0.18);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
}

void Stove(cairo_t* cr, double w, double h) {
    // The body covers the middle 76% of the picture in both directions.
    Box_Shadow(cr, w * 0.12 + 5, h * 0.12 + 6, w * 0.76, h * 0.76, 6, 0.32);
    Rounded_Rect(cr, w * 0.12, h * 0.12, w * 0.76, h * 0.76, 6);
    Lit(cr, 0, 0, w, h, kIron, 2, kUmber, 1.2f, 0.75f);
    // The plates sit at 0.34·w and 0.66·w, both at 0.42·h. Only k 1 (the right one) gets the
    // orange rim; k 0 gets a lighter iron rim.
    for (int k = 0; k < 2; ++k) { // the hot plates, one glowing at its rim
        const double cx = w * (0.34 + 0.32 * k), cy = h * 0.42, r = w * 0.13;
        cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
        Set_Rgb(cr, writers::Shade(kIron, 0.6f));
        cairo_fill_preserve(cr);
        Set_Rgb(cr, k ? Rgba{200, 80, 30, 255} : writers::Shade(kIron, 1.4f));
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
    }
    cairo_arc(cr, w * 0.5, h * 0.74, w * 0.09, 0, 2 * kPi); // the flue pipe
    // This pattern runs diagonally across the whole picture, not just across the small pipe.
    Fill_Shaded(cr, cairo_pattern_create_linear(0, 0, w, h), kSteel, 1.3f, 0.6f);
    Ink(cr, 1.2, kUmber);
    // The kettle shares the right plate's centre with a smaller radius (0.08·w against 0.13·w), so
    // a ring of the hot plate still shows round it.
    cairo_arc(cr, w * 0.66, h * 0.42, w * 0.08, 0, 2 * kPi); // a kettle on the hot plate
    Fill_Shaded(cr, cairo_pattern_create_radial(w * 0.64, h * 0.4, 1, w * 0.66, h * 0.42, w * 0.08), kBrass, 1.3f,
                0.6f);
    Ink(cr, 1, kUmber);
}

void Table_And_Chairs(cairo_t* cr, double w, double h) {
    // Example at 192×160: table at (38.4, 35.2), 115.2 by 89.6, with chairs of side s 28.8.
    const double tx = w * 0.2, ty = h * 0.22, tw = w * 0.6, th = h * 0.56, s = std::min(w, h) * 0.18;
    // Chairs come before the table so the table covers their inner edges. Each centre lies 0.15·s
    // outside a table edge, so 0.35·s of the seat ends up under the board.
    Chair(cr, w * 0.36, ty - s * 0.15, s, 0);
    Chair(cr, w * 0.64, ty - s * 0.15, s, 0);
    Chair(cr, w * 0.36, ty + th + s * 0.15, s, 2);
    Chair(cr, w * 0.64, ty + th + s * 0.15, s, 2);
    // Only the left end gets a chair; its back faces left (3). The right end stays open.
    Chair(cr, tx - s * 0.2, h * 0.5, s, 3);
    Box_Shadow(cr, tx + 5, ty + 6, tw, th, 4, 0.32);
    Board(cr, tx, ty, tw, th, kWood, 4, false);
    // cards dealt, a tin mug, a candle stub
    for (int k = 0; k < 5; ++k) {
        cairo_save(cr);
        cairo_translate(cr, tx + tw * (0.25 + 0.1 * k), ty + th * (0.4 + 0.08 * (k % 2)));
        cairo_rotate(cr, -0.3 + 0.15 * k);
        cairo_rectangle(cr, -4, -6, 8, 12);
        Set_Rgb(cr, kLinen);
        cairo_fill_preserve(cr);
        Ink(cr, 0.8, kUmber);
        cairo_restore(cr);
    }
    cairo_arc(cr, tx + tw * 0.82, ty + th * 0.3, 5, 0, 2 * kPi);
    Set_Rgb(cr, kSteel);
    cairo_fill_preserve(cr);
    Ink(cr, 1, kUmber);
    // The candle is a wax disc of radius 4 with a flame dot of radius 1.6 on the same centre,
    // drawn after it.
    cairo_arc(cr, tx + tw * 0.15, ty + th * 0.72, 4, 0, 2 * kPi);
    Set_Rgb(cr, Rgba{236, 226, 190, 255});
    cairo_fill(cr);
    cairo_arc(cr, tx + tw * 0.15, ty + th * 0.72, 1.6, 0, 2 * kPi);
    Set_Rgb(cr, Rgba{255, 200, 80, 255});
    cairo_fill(cr);
}

void Desk(cairo_t* cr, double w, double h) {
    // Example at 192×128: s is 35.84, and the chair sits centred at (96, 107.52) below the desk
    // with its back downward.
    const double s = std::min(w, h) * 0.28;
    Chair(cr, w * 0.5, h * 0.84, s, 2);
    Box_Shadow(cr, w * 0.06 + 5, h * 0.08 + 6, w * 0.88, h * 0.62, 4, 0.32);
    // With planks 1, Board draws no joints, and the green top covers most of the surface anyway.
    Board(cr, w * 0.06, h * 0.08, w * 0.88, h * 0.62, kDarkWood, 1, false);
    Rounded_Rect(cr, w * 0.1, h * 0.12, w * 0.8, h * 0.54, 2); // a green leather top
    Set_Rgb(cr, Rgba{60, 86, 60, 255});
    cairo_fill(cr);
    // Three sheets fan out from left to right, each a little lower and turned 0.18 rad more than
    // the last. Each carries four lines of writing 0.05·h apart. Its own save/restore keeps the
    // rotation local.
    for (int k = 0; k < 3; ++k) { // papers
        cairo_save(cr);
        cairo_translate(cr, w * (0.28 + 0.08 * k), h * (0.36 + 0.04 * k));
        cairo_rotate(cr, -0.2 + 0.18 * k);
        cairo_rectangle(cr, -w * 0.08, -h * 0.13, w * 0.16, h * 0.26);
        Set_Rgb(cr, kPaper);
        cairo_fill_preserve(cr);
        Ink(cr, 0.8, kUmber);
        for (int l = 0; l < 4; ++l) {
            cairo_move_to(cr, -w * 0.06, -h * 0.08 + l * h * 0.05);
            cairo_line_to(cr, w * 0.05, -h * 0.08 + l * h * 0.05);
        }
        cairo_set_source_rgba(cr, 0.2, 0.2, 0.3, 0.5);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
        cairo_restore(cr);
    }
    // the telephone and the lamp
    Rounded_Rect(cr, w * 0.66, h * 0.2, w * 0.14, h * 0.16, 3);
    Lit(cr, 0, 0, w, h, kBlack, 1, kUmber, 1.2f, 0.75f);
    cairo_arc(cr, w * 0.73, h * 0.28, w * 0.04, 0, 2 * kPi);
    Set_Rgb(cr, Rgba{200, 190, 160, 255});
    cairo_fill(cr);
    // The lamp's round shade sits on the lower right of the desk top.
    cairo_arc(cr, w * 0.8, h * 0.54, w * 0.07, 0, 2 * kPi);
    Fill_Shaded(cr, cairo_pattern_create_radial(w * 0.79, h * 0.53, 1, w * 0.8, h * 0.54, w * 0.07), kOlive, 1.3f, 0.6f);
    Ink(cr, 1, kUmber);
}

void Radio(cairo_t* cr, double w, double h) {
    Box_Shadow(cr, w * 0.12 + 5, h * 0.18 + 6, w * 0.76, h * 0.6, 4, 0.32);
    Rounded_Rect(cr, w * 0.12, h * 0.18, w * 0.76, h * 0.6, 4);
    Lit(cr, 0, 0, w, h, kOlive, 2, kUmber, 1.2f, 0.75f);
    // Three dials sit at 0.3, 0.5 and 0.7 of the width, each filled black and then ringed in
    // linen.
    for (int k = 0; k < 3; ++k) { // the dials
        cairo_arc(cr, w * (0.3 + 0.2 * k), h * 0.38, w * 0.06, 0, 2 * kPi);
        Set_Rgb(cr, kBlack);
        cairo_fill_preserve(cr);
        Set_Rgb(cr, kLinen);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
    }
    cairo_rectangle(cr, w * 0.22, h * 0.54, w * 0.56, h * 0.1); // the tuning scale
    Set_Rgb(cr, Rgba{220, 200, 120, 255});
    cairo_fill_preserve(cr);
    Ink(cr, 1, kUmber);
    // The lead starts at 0.78·h, the set's bottom edge (0.18 + 0.6), and curves down to the first
    // earpiece.
    cairo_move_to(cr, w * 0.3, h * 0.78); // the headphones' lead
    cairo_curve_to(cr, w * 0.2, h * 0.95, w * 0.5, h * 0.98, w * 0.62, h * 0.9);
    Set_Rgb(cr, kBlack);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    // The earpieces are two black discs at 0.6·w and 0.74·w, on the line's end height of 0.9·h.
    for (int k = 0; k < 2; ++k) {
        cairo_arc(cr, w * (0.6 + 0.14 * k), h * 0.9, w * 0.05, 0, 2 * kPi);
        Set_Rgb(cr, kBlack);
        cairo_fill(cr);
    }
}

void Workbench(cairo_t* cr, double w, double h) {
    Box_Shadow(cr, w * 0.04 + 5, h * 0.15 + 6, w * 0.92, h * 0.7, 3, 0.32);
    // The bench top is three planks with joints running lengthwise.
    Board(cr, w * 0.04, h * 0.15, w * 0.92, h * 0.7, kWood, 3, false);
    // the vice at the left end
    cairo_rectangle(cr, w * 0.06, h * 0.28, w * 0.1, h * 0.44);
    Lit(cr, 0, 0, w, h, kIron, 1, kUmber, 1.2f, 0.75f);
    // The vice handle starts at 0.02·w, left of the bench's own edge at 0.04·w, so it sticks out
    // past the bench.
    cairo_move_to(cr, w * 0.02, h * 0.5);
    cairo_line_to(cr, w * 0.08, h * 0.5);
    Set_Rgb(cr, kSteel);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // a hammer, a saw, a spanner and shavings
    auto tool = [&](double x0, double y0, double x1, double y1, double wd, Rgba c) {
        cairo_move_to(cr, x0, y0);
        cairo_line_to(cr, x1, y1);
        Set_Rgb(cr, c);
        cairo_set_line_width(cr, wd);
        cairo_stroke(cr);
    };
    // The hammer is a wooden handle. The next call lays a short, thick iron head across its upper
    // end.
    tool(w * 0.25, h * 0.7, w * 0.38, h * 0.35, 3, kWood);
    tool(w * 0.35, h * 0.38, w * 0.41, h * 0.3, 6, kIron);
    // The saw blade is a four-sided steel shape. Its wooden grip is the short thick line drawn
    // right after, at the blade's left end.
    cairo_move_to(cr, w * 0.5, h * 0.3);
    cairo_line_to(cr, w * 0.7, h * 0.34);
    cairo_line_to(cr, w * 0.7, h * 0.46);
    cairo_line_to(cr, w * 0.5, h * 0.4);
    cairo_close_path(cr);
    Set_Rgb(cr, kSteel);
    cairo_fill_preserve(cr);
    Ink(cr, 1, kUmber);
    tool(w * 0.46, h * 0.34, w * 0.5, h * 0.36, 5, kDarkWood);
    tool(w * 0.76, h * 0.66, w * 0.9, h * 0.5, 2.5, kSteel);
    // There are eight curls of 270° each, stepping 0.03·w to the right. Their height cycles
    // through three values by k%3.
    for (int k = 0; k < 8; ++k) {
        cairo_arc(cr, w * (0.58 + 0.03 * k), h * (0.62 + 0.03 * (k % 3)), 2, 0, kPi * 1.5);
        cairo_set_source_rgba(cr, 0.9, 0.78, 0.5, 0.9);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
    }
}

void Explosives(cairo_t* cr, double w, double h) {
    // Each crate has vertical joints (across is true). A red band covers its middle 24% of height,
    // and a yellow triangle spans 0.41 to 0.59 of the height, so the flame sits inside the band.
    auto crate = [&](double x, double y, double cw, double ch) {
        Box_Shadow(cr, x + 5, y + 6, cw, ch, 2, 0.32);
        Board(cr, x, y, cw, ch, Rgba{132, 110, 70, 255}, 3, true);
        cairo_rectangle(cr, x + 2, y + ch * 0.38, cw - 4, ch * 0.24); // the danger band
        Set_Rgb(cr, kRed);
        cairo_fill(cr);
        cairo_move_to(cr, x + cw * 0.5, y + ch * 0.41); // a flame mark
        cairo_line_to(cr, x + cw * 0.56, y + ch * 0.59);
        cairo_line_to(cr, x + cw * 0.44, y + ch * 0.59);
        cairo_close_path(cr);
        Set_Rgb(cr, Rgba{250, 220, 90, 255});
        cairo_fill(cr);
    };
    // Three crates take three quarters of the picture; the lower right quarter is left for the
    // sticks and the cable.
    crate(w * 0.05, h * 0.06, w * 0.42, h * 0.4);
    crate(w * 0.52, h * 0.08, w * 0.42, h * 0.4);
    crate(w * 0.08, h * 0.52, w * 0.42, h * 0.4);
    // a bundle of sticks tied with wire, and the coil of the firing cable
    for (int k = 0; k < 4; ++k) {
        Rounded_Rect(cr, w * 0.6, h * (0.54 + 0.06 * k), w * 0.3, h * 0.055, 3);
        Lit(cr, 0, 0, w, h, Rgba{196, 70, 50, 255}, 1, kUmber, 1.2f, 0.75f);
    }
    // The wire is a single black line down across all four sticks.
    cairo_move_to(cr, w * 0.74, h * 0.52);
    cairo_line_to(cr, w * 0.74, h * 0.8);
    Set_Rgb(cr, kBlack);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    // The coil is three rings about one centre with radii 0.04, 0.06 and 0.08 of the width.
    // Example: at 160×128 they are 6.4, 9.6 and 12.8 px round (115.2, 115.2).
    for (int k = 0; k < 3; ++k) {
        cairo_arc(cr, w * 0.72, h * 0.9, w * (0.04 + 0.02 * k), 0, 2 * kPi);
        Set_Rgb(cr, Rgba{60, 40, 30, 255});
        cairo_set_line_width(cr, 1.4);
        cairo_stroke(cr);
    }
}

void Plunger(cairo_t* cr, double w, double h) {
    Box_Shadow(cr, w * 0.2 + 5, h * 0.25 + 6, w * 0.6, h * 0.55, 3, 0.32);
    Rounded_Rect(cr, w * 0.2, h * 0.25, w * 0.6, h * 0.55, 3);
    Lit(cr, 0, 0, w, h, kDarkWood, 1.5, kUmber, 1.2f, 0.75f);
    // Both strokes of the T go into one path and are stroked together. The width is 0.08·w, so the
    // handle's thickness scales with the picture.
    cairo_move_to(cr, w * 0.5, h * 0.5); // the T-handle
    cairo_line_to(cr, w * 0.5, h * 0.12);
    cairo_move_to(cr, w * 0.28, h * 0.12);
    cairo_line_to(cr, w * 0.72, h * 0.12);
    Set_Rgb(cr, kIron);
    cairo_set_line_width(cr, w * 0.08);
    cairo_stroke(cr);
    cairo_arc(cr, w * 0.32, h * 0.68, w * 0.05, 0, 2 * kPi);
    cairo_arc(cr, w * 0.68, h * 0.68, w * 0.05, 0, 2 * kPi);
    Set_Rgb(cr, kBrass);
    cairo_fill(cr);
}

void Cask(cairo_t* cr, double w, double h) {
    // Example at 160×96: the body is 140.8 by 72.96 at (9.6, 11.52), with a corner radius of about
    // 29.2.
    const double x = w * 0.06, y = h * 0.12, cw = w * 0.88, ch = h * 0.76;
    // The cradle's feet are drawn first and reach 4 px above and below the body, so only their
    // ends show past the cask.
    for (int k = 0; k < 2; ++k) { // the cradle's feet
        cairo_rectangle(cr, x + cw * (0.18 + 0.56 * k), y - 4, cw * 0.08, ch + 8);
        Lit(cr, 0, 0, w, h, kDarkWood, 1, kUmber, 1.2f, 0.75f);
    }
    // A corner radius of 0.4·ch rounds the ends deeply enough to read as a barrel lying on its
    // side.
    Box_Shadow(cr, x + 5, y + 6, cw, ch, ch * 0.4, 0.32);
    Rounded_Rect(cr, x, y, cw, ch, ch * 0.4);
    Fill_Shaded(cr, cairo_pattern_create_linear(0, y, 0, y + ch), Rgba{140, 90, 50, 255}, 1.3f, 0.55f);
    Ink(cr, 2, kUmber);
    // Five stave lines split the height into sixths. Each bows 2 px upward between its ends and
    // stops 6 px short of the rounded ends.
    for (int k = 1; k < 6; ++k) { // the staves
        cairo_move_to(cr, x + 6, y + ch * k / 6);
        cairo_curve_to(cr, x + cw * 0.3, y + ch * k / 6 - 2, x + cw * 0.7, y + ch * k / 6 - 2, x + cw - 6,
                       y + ch * k / 6);
    }
    cairo_set_source_rgba(cr, 0.2, 0.1, 0.05, 0.5);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    // The hoops are vertical bands of 4 px at four shares of the length, two near each end.
    for (double u : {0.12, 0.3, 0.7, 0.88}) { // the hoops
        cairo_rectangle(cr, x + cw * u - 2, y + 1, 4, ch - 2);
        Set_Rgb(cr, kIron);
        cairo_fill(cr);
    }
    // The tap starts 2 px inside the right end and reaches 5 px past it.
    cairo_rectangle(cr, x + cw - 2, y + ch * 0.44, 7, ch * 0.12); // the tap
    Set_Rgb(cr, kBrass);
    cairo_fill_preserve(cr);
    Ink(cr, 1, kUmber);
}

void Reading_Table(cairo_t* cr, double w, double h) {
    // Example at 256×160: s is 32. The three chairs per side sit at 61.44, 128 and 194.56 px
    // across.
    const double s = std::min(w, h) * 0.2;
    for (int k = 0; k < 3; ++k) {
        Chair(cr, w * (0.24 + 0.26 * k), h * 0.12, s, 0);
        Chair(cr, w * (0.24 + 0.26 * k), h * 0.88, s, 2);
    }
    Box_Shadow(cr, w * 0.06 + 5, h * 0.22 + 6, w * 0.88, h * 0.56, 4, 0.32);
    Board(cr, w * 0.06, h * 0.22, w * 0.88, h * 0.56, Rgba{120, 74, 40, 255}, 1, false);
    // open books and closed ones, and the green-shaded reading lamp in the middle
    for (int k = 0; k < 3; ++k) {
        // The open books alternate rows: even k at 0.3·h, odd k lower at 0.52·h. A spine line runs
        // down the middle of each.
        const double bx = w * (0.16 + 0.26 * k), by = h * (k % 2 ? 0.52 : 0.3);
        cairo_rectangle(cr, bx, by, w * 0.16, h * 0.18);
        Set_Rgb(cr, kPaper);
        cairo_fill_preserve(cr);
        Ink(cr, 1, kUmber);
        cairo_move_to(cr, bx + w * 0.08, by);
        cairo_line_to(cr, bx + w * 0.08, by + h * 0.18);
        cairo_set_source_rgba(cr, 0.3, 0.25, 0.2, 0.6);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
    }
    // The two closed books lie diagonally apart: k 0 low on the left at (0.3·w, 0.56·h), and k 1
    // high on the right at (0.6·w, 0.32·h).
    const Rgba covers[] = {Rgba{120, 30, 30, 255}, Rgba{40, 60, 110, 255}};
    for (int k = 0; k < 2; ++k) {
        cairo_rectangle(cr, w * (0.3 + 0.3 * k), h * (0.56 - 0.24 * k), w * 0.09, h * 0.14);
        Lit(cr, 0, 0, w, h, covers[k], 1, kUmber, 1.2f, 0.75f);
    }
    // The lamp shade is 0.45·s round at the table's centre. The small pale disc drawn after it
    // marks its light.
    cairo_arc(cr, w * 0.5, h * 0.5, s * 0.45, 0, 2 * kPi);
    Fill_Shaded(cr, cairo_pattern_create_radial(w * 0.49, h * 0.48, 1, w * 0.5, h * 0.5, s * 0.45),
                Rgba{40, 120, 70, 255}, 1.4f, 0.6f);
    Ink(cr, 1, kUmber);
    cairo_arc(cr, w * 0.5, h * 0.5, s * 0.12, 0, 2 * kPi);
    Set_Rgb(cr, Rgba{255, 240, 170, 255});
    cairo_fill(cr);
}

void Globe(cairo_t* cr, double w, double h) {
    const double cx = w / 2, cy = h / 2, r = std::min(w, h) * 0.36;
    Oval_Shadow(cr, cx + 5, cy + 6, r, r, 0.32);
    // The ring is stroked at 1.12·r before the ball is filled, so the ball covers nothing of it
    // and it shows as a band round the globe.
    cairo_arc(cr, cx, cy, r * 1.12, 0, 2 * kPi); // the brass meridian ring
    Set_Rgb(cr, kBrass);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    Fill_Shaded(cr, cairo_pattern_create_radial(cx - r * 0.4, cy - r * 0.4, 1, cx, cy, r), Rgba{70, 120, 150, 255},
                1.4f, 0.55f);
    Ink(cr, 1.2, kUmber);
    // The clip confines the land patches to the ball. The restore lifts the clip again so later
    // drawing isn't cut off.
    cairo_save(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    cairo_clip(cr);
    // Each row is a centre offset and a radius as shares of r. The patch's height is 0.7 of its
    // width.
    const double land[][3] = {{-0.3, -0.2, 0.35}, {0.35, 0.1, 0.3}, {0.0, 0.45, 0.2}};
    for (auto& l : land) {
        Ellipse(cr, cx + r * l[0], cy + r * l[1], r * l[2], r * l[2] * 0.7);
        Set_Rgb(cr, Rgba{196, 176, 110, 255});
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

void Rug(cairo_t* cr, double w, double h) {
    // The rug is built in layers: red field, gold border line, blue centre panel, gold diamond,
    // and finally the fringes on the two short edges.
    Rounded_Rect(cr, w * 0.04, h * 0.06, w * 0.92, h * 0.88, 3);
    Set_Rgb(cr, Rgba{130, 36, 34, 255});
    cairo_fill(cr);
    Rounded_Rect(cr, w * 0.1, h * 0.16, w * 0.8, h * 0.68, 2);
    Set_Rgb(cr, Rgba{200, 160, 80, 255});
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    Rounded_Rect(cr, w * 0.16, h * 0.26, w * 0.68, h * 0.48, 2);
    Set_Rgb(cr, Rgba{40, 50, 90, 255});
    cairo_fill(cr);
    cairo_move_to(cr, w * 0.5, h * 0.3); // the medallion
    cairo_line_to(cr, w * 0.66, h * 0.5);
    cairo_line_to(cr, w * 0.5, h * 0.7);
    cairo_line_to(cr, w * 0.34, h * 0.5);
    cairo_close_path(cr);
    Set_Rgb(cr, Rgba{200, 160, 80, 255});
    cairo_fill(cr);
    // Threads run every 5 px across the top and bottom edges, outside the field that spans 0.06 to
    // 0.94 of the height. Example: 192 wide gives 35 threads per edge, from 9.6 to 179.6.
    for (double x = w * 0.05; x < w * 0.95; x += 5) { // the fringes
        cairo_move_to(cr, x, h * 0.02);
        cairo_line_to(cr, x, h * 0.06);
        cairo_move_to(cr, x, h * 0.94);
        cairo_line_to(cr, x, h * 0.98);
    }
    Set_Rgb(cr, kLinen);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}

// A flight of steps going up toward the bottom of the picture, out of the room: each step
// lit on its nose, the flight darker as it climbs away under the ceiling.
void Stairs(cairo_t* cr, double w, double h) {
    // The dark fill shows through wherever the steps and walls don't reach.
    cairo_rectangle(cr, 0, 0, w, h);
    Set_Rgb(cr, Rgba{58, 54, 50, 255});
    cairo_fill(cr);
    const int steps = 8;
    for (int k = 0; k < steps; ++k) {
        // Step k's light drops from 1 at the top of the picture to 0.475 at k 7. Each step is h/8
        // tall: 16 px at 128 high.
        const double y0 = h * k / steps, sh = h / steps, light = 1.0 - 0.6 * k / steps;
        cairo_rectangle(cr, w * 0.1, y0, w * 0.8, sh);
        Set_Rgb(cr, writers::Shade(kStone, (float)(0.95 * light)));
        cairo_fill(cr);
        // A 2 px brighter strip at each step's top edge is its nose. The 3 px dark strip at its
        // bottom separates it from the next.
        cairo_rectangle(cr, w * 0.1, y0, w * 0.8, 2);
        Set_Rgb(cr, writers::Shade(kStone, (float)(1.25 * light)));
        cairo_fill(cr);
        cairo_rectangle(cr, w * 0.1, y0 + sh - 3, w * 0.8, 3);
        cairo_set_source_rgba(cr, 0, 0, 0, 0.35);
        cairo_fill(cr);
    }
    // The walls cover the outer 10% on each side, where the steps stop.
    for (int s = 0; s < 2; ++s) { // the side walls
        cairo_rectangle(cr, s ? w * 0.9 : 0, 0, w * 0.1, h);
        Fill_Shaded(cr, cairo_pattern_create_linear(0, 0, 0, h), writers::Shade(kStone, 0.8f), 1.1f, 0.4f, false);
    }
}

// A ladder up to a hatch, seen from above: two rails and their rungs.
void Ladder(cairo_t* cr, double w, double h) {
    // Rails sit at 0.2·w and 0.72·w, each 0.08·w wide. The rungs start at 0.28·w and span 0.44·w,
    // so they run exactly between the rails' inner edges.
    for (int s = 0; s < 2; ++s) {
        cairo_rectangle(cr, w * (s ? 0.72 : 0.2), 2, w * 0.08, h - 4);
        Lit(cr, 0, 0, w, h, kWood, 1, kUmber, 1.2f, 0.75f);
    }
    // Rungs are h/9 apart from 0.08·h, and the loop stops before h − 4. Example: at 64×128 they
    // start at 10.24, 14.22 px apart, giving eight rungs.
    for (double y = h * 0.08; y < h - 4; y += h / 9) {
        cairo_rectangle(cr, w * 0.28, y, w * 0.44, 3);
        Lit(cr, 0, 0, w, h, writers::Shade(kWood, 0.9f), 0.8, kUmber, 1.2f, 0.75f);
    }
}

// A stone pillar holding up the vault: its square base and round shaft.
void Pillar(cairo_t* cr, double w, double h) {
    Box_Shadow(cr, w * 0.12 + 5, h * 0.12 + 6, w * 0.76, h * 0.76, 3, 0.32);
    cairo_rectangle(cr, w * 0.12, h * 0.12, w * 0.76, h * 0.76);
    Lit(cr, 0, 0, w, h, writers::Shade(kStone, 0.9f), 1.5, kUmber, 1.2f, 0.75f);
    // The shaft's radius uses w only, so on a non-square picture it follows the width.
    cairo_arc(cr, w / 2, h / 2, w * 0.3, 0, 2 * kPi);
    Fill_Shaded(cr, cairo_pattern_create_radial(w * 0.4, h * 0.4, 1, w / 2, h / 2, w * 0.3), kStone, 1.3f, 0.6f);
    Ink(cr, 1.5, kUmber);
}

// Shells for the guns standing in their rack, and cartridge boxes.
void Shells(cairo_t* cr, double w, double h) {
    Box_Shadow(cr, w * 0.05 + 5, h * 0.1 + 6, w * 0.9, h * 0.8, 3, 0.32);
    Board(cr, w * 0.05, h * 0.1, w * 0.9, h * 0.8, kDarkWood, 1, false);
    // Eighteen shells stand in three rows of six, 0.144·w apart from 0.14·w, so the last column is
    // at 0.86·w. Example at 160×96: each is 6.72 px round.
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 6; ++c) {
            const double cx = w * (0.14 + 0.144 * c), cy = h * (0.28 + 0.22 * r), rr = std::min(w, h) * 0.07;
            cairo_arc(cr, cx, cy, rr, 0, 2 * kPi);
            Fill_Shaded(cr, cairo_pattern_create_radial(cx - rr * 0.3, cy - rr * 0.3, 1, cx, cy, rr), kBrass, 1.4f,
                        0.6f);
            Ink(cr, 1, kUmber);
            cairo_arc(cr, cx, cy, rr * 0.45, 0, 2 * kPi);
            // The primer is red where r + c is a multiple of 4: (0,0), (0,4), (1,3) and (2,2). All
            // other primers are olive.
            Set_Rgb(cr, (r + c) % 4 ? Rgba{90, 96, 70, 255} : kRed);
            cairo_fill(cr);
        }
}

// A row of steel lockers against the wall, one standing open.
void Lockers(cairo_t* cr, double w, double h) {
    // A single shadow lies under the whole row. The four lockers abut, each 0.235·w wide from
    // 0.03·w, ending at 0.97·w.
    Box_Shadow(cr, w * 0.03 + 5, h * 0.15 + 6, w * 0.94, h * 0.7, 2, 0.32);
    for (int k = 0; k < 4; ++k) {
        const double x = w * (0.03 + 0.235 * k);
        cairo_rectangle(cr, x, h * 0.15, w * 0.235, h * 0.7);
        Lit(cr, 0, 0, w, h, Rgba{96, 110, 96, 255}, 1.2, kUmber, 1.2f, 0.75f);
        for (int l = 0; l < 3; ++l) { // vents
            cairo_rectangle(cr, x + w * 0.05, h * (0.25 + 0.08 * l), w * 0.12, 2);
            cairo_set_source_rgba(cr, 0, 0, 0, 0.4);
            cairo_fill(cr);
        }
        // The third locker (k 2) is open. Its dark inside is inset 0.03·w, has a shelf at 0.42·h,
        // and shows a lighter door edge from x + 0.205·w to x + 0.23·w, its right side.
        if (k == 2) { // standing open: the dark inside with a shelf, the door's edge at its side
            cairo_rectangle(cr, x + w * 0.03, h * 0.2, w * 0.175, h * 0.6);
            Set_Rgb(cr, Rgba{30, 34, 30, 255});
            cairo_fill(cr);
            cairo_rectangle(cr, x + w * 0.03, h * 0.42, w * 0.175, 3);
            Set_Rgb(cr, Rgba{70, 80, 70, 255});
            cairo_fill(cr);
            cairo_rectangle(cr, x + w * 0.205, h * 0.16, w * 0.025, h * 0.68);
            Set_Rgb(cr, Rgba{128, 146, 128, 255});
            cairo_fill(cr);
        }
    }
}

// A ship's bollard: two iron posts on their base plate, a mooring line round them.
void Bollard(cairo_t* cr, double w, double h) {
    Box_Shadow(cr, w * 0.1 + 5, h * 0.3 + 6, w * 0.8, h * 0.4, 6, 0.32);
    Rounded_Rect(cr, w * 0.1, h * 0.3, w * 0.8, h * 0.4, 6);
    Lit(cr, 0, 0, w, h, kIron, 1.5, kUmber, 1.2f, 0.75f);
    for (int k = 0; k < 2; ++k) {
        // The posts sit at 0.3·w and 0.7·w with a radius of 0.15 of the shorter side, inside the
        // base plate that spans 0.1 to 0.9 of the width.
        const double cx = w * (0.3 + 0.4 * k), cy = h * 0.5, r = std::min(w, h) * 0.15;
        cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
        Fill_Shaded(cr, cairo_pattern_create_radial(cx - r * 0.4, cy - r * 0.4, 1, cx, cy, r), kSteel, 1.3f, 0.5f);
        Ink(cr, 1.2, kUmber);
    }
    // Each curve runs from the top of one post to the bottom of the other, so the two cross
    // between the posts. Both are stroked together at 3 px.
    cairo_move_to(cr, w * 0.3, h * 0.35); // the mooring line in a figure of eight
    cairo_curve_to(cr, w * 0.55, h * 0.2, w * 0.45, h * 0.8, w * 0.7, h * 0.65);
    cairo_move_to(cr, w * 0.7, h * 0.35);
    cairo_curve_to(cr, w * 0.45, h * 0.2, w * 0.55, h * 0.8, w * 0.3, h * 0.65);
    Set_Rgb(cr, Rgba{200, 180, 130, 255});
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
}

// A ventilator cowl on deck, its mouth turned to the wind.
void Ventilator(cairo_t* cr, double w, double h) {
    // The cowl's centre is at 0.55·h, a little below the middle, leaving room above for the mouth.
    const double cx = w / 2, cy = h * 0.55, r = std::min(w, h) * 0.3;
    Oval_Shadow(cr, cx + 5, cy + 6, r, r, 0.32);
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    Fill_Shaded(cr, cairo_pattern_create_radial(cx - r * 0.4, cy - r * 0.4, 1, cx, cy, r), Rgba{190, 190, 182, 255},
                1.2f, 0.6f);
    Ink(cr, 1.5, kUmber);
    // The mouth's ellipse is raised 0.55·r. The smaller red ellipse inside it, raised a little
    // more, is its open throat.
    Ellipse(cr, cx, cy - r * 0.55, r * 0.75, r * 0.5); // the bell mouth
    Fill_Shaded(cr, cairo_pattern_create_linear(0, cy - r, 0, cy), Rgba{200, 200, 192, 255}, 1.2f, 0.7f);
    Ink(cr, 1.2, kUmber);
    Ellipse(cr, cx, cy - r * 0.6, r * 0.5, r * 0.3);
    Set_Rgb(cr, kRed);
    cairo_fill(cr);
}

// A lifebuoy hung on the rail: a red and white ring.
void Lifebuoy(cairo_t* cr, double w, double h) {
    const double cx = w / 2, cy = h / 2, r = std::min(w, h) * 0.36;
    Oval_Shadow(cr, cx + 5, cy + 6, r, r, 0.32);
    // Each of the eight 45° pieces is an outer arc forward, then the inner arc back with
    // arc_negative, closed into one band sector. Even k is red and odd k linen. Example at 64×64:
    // r is 23.04 and the inner edge 12.67.
    for (int k = 0; k < 8; ++k) {
        cairo_arc(cr, cx, cy, r, k * kPi / 4, (k + 1) * kPi / 4);
        cairo_arc_negative(cr, cx, cy, r * 0.55, (k + 1) * kPi / 4, k * kPi / 4);
        cairo_close_path(cr);
        Set_Rgb(cr, k % 2 ? kLinen : Rgba{210, 60, 40, 255});
        cairo_fill(cr);
    }
    // The outline is two full circles. new_sub_path keeps cairo from drawing a line joining the
    // outer circle to the inner one.
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, r * 0.55, 0, 2 * kPi);
    Ink(cr, 1.2, kUmber);
}

// A way up out of a room, seen from above, climbing toward the bottom of the picture: what
// its treads are made of, where its light comes from (the dark under the ceiling, or the day
// through the door at its top), and what else is on it.
enum class Tread { Stone, Wood, Brick, Concrete, Steel };
// kLooks builds these by aggregate initialization in member order (tread, day, sand, rail, chute,
// ramp); unnamed fields keep false. Example: {Tread::Wood, true, false, true} is a wooden flight,
// lit by day, with a handrail.
struct Flight {
    Tread tread;
    bool day = false;   // lit from the open door at the top instead of darkening under the roof
    bool sand = false;  // sand blown in on the top steps
    bool rail = false;  // a handrail down the right side
    bool chute = false; // two timber rails down the left third for sliding casks
    bool ramp = false;  // no steps: a sloping runway with cleats for trolleys
};

// Stone has no case of its own and takes the default kStone.
Rgba Tread_Colour(Tread t) {
    switch (t) {
    case Tread::Wood: return Rgba{138, 100, 62, 255};
    case Tread::Brick: return Rgba{150, 84, 62, 255};
    case Tread::Concrete: return Rgba{162, 160, 152, 255};
    case Tread::Steel: return Rgba{112, 118, 122, 255};
    default: return kStone;
    }
}

void Way_Up(cairo_t* cr, double w, double h, const Flight& f) {
    // The picture is filled first with the tread colour at 0.38. That shows in any margin the
    // treads, rail, chute and walls leave.
    const Rgba base = Tread_Colour(f.tread);
    cairo_rectangle(cr, 0, 0, w, h);
    Set_Rgb(cr, writers::Shade(base, 0.38f));
    cairo_fill(cr);
    // The treads run from x0 to x1. A chute moves the left edge to 0.36·w to leave room for the
    // slide; a rail pulls the right edge in to 0.84·w.
    const double x0 = f.chute ? w * 0.36 : w * 0.1, x1 = f.rail ? w * 0.84 : w * 0.9;
    // How lit a place a share t of the way up is.
    auto light = [&](double t) { return f.day ? 0.7 + 0.55 * t : 1.0 - 0.6 * t; };
    // A ramp takes the loop once: it draws the whole runway and then breaks before the step code
    // below.
    const int steps = f.ramp ? 1 : 9;
    for (int k = 0; k < steps; ++k) {
        // t is the middle of step k as a share of the height. At 160 high each step is 17.78 px.
        const double y0 = h * k / steps, sh = h / steps, t = (k + 0.5) / steps;
        if (f.ramp) {
            cairo_rectangle(cr, x0, 0, x1 - x0, h);
            cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, h);
            // The two stops use light at the foot (0) and top (1) of the picture, giving one
            // smooth gradient instead of per-step bands.
            cairo_pattern_add_color_stop_rgb(g, 0, base.r / 255.0 * light(0), base.g / 255.0 * light(0),
                                             base.b / 255.0 * light(0));
            cairo_pattern_add_color_stop_rgb(g, 1, base.r / 255.0 * light(1), base.g / 255.0 * light(1),
                                             base.b / 255.0 * light(1));
            cairo_set_source(cr, g);
            cairo_fill(cr);
            cairo_pattern_destroy(g);
            // Cleats are 3 px bars every h/14 from 0.06·h, each shaded for its own height.
            // Example: 160 high gives 14 cleats, from 9.6 to 158.2.
            for (double y = h * 0.06; y < h; y += h / 14) { // the cleats across it
                cairo_rectangle(cr, x0 + 2, y, x1 - x0 - 4, 3);
                Set_Rgb(cr, writers::Shade(base, (float)(0.6 * light(y / h))));
                cairo_fill(cr);
            }
            // The plank runways are drawn over the cleats, at 0.32·w and 0.62·w, each 0.1·w wide.
            for (double rx : {0.32, 0.62}) { // the plank runways the trolleys' wheels take
                cairo_rectangle(cr, w * rx, 0, w * 0.1, h);
                Set_Rgb(cr, writers::Shade(kWood, 0.8f));
                cairo_fill_preserve(cr);
                Ink(cr, 1, kUmber);
            }
            break;
        }
        cairo_rectangle(cr, x0, y0, x1 - x0, sh);
        Set_Rgb(cr, writers::Shade(base, (float)(0.95 * light(t))));
        cairo_fill(cr);
        // A wooden tread gets two board joints, at a third and two thirds of its depth.
        if (f.tread == Tread::Wood) // the boards of each tread
            for (int b = 1; b < 3; ++b) {
                cairo_rectangle(cr, x0, y0 + sh * b / 3, x1 - x0, 1);
                Set_Rgb(cr, writers::Shade(base, (float)(0.7 * light(t))));
                cairo_fill(cr);
            }
        // Brick joints are 1 px lines every fifth of the tread's width, reaching 45% of the way
        // down the tread from its nose.
        if (f.tread == Tread::Brick) // bricks on edge along each nose
            for (double bx = x0; bx < x1; bx += (x1 - x0) / 5) {
                cairo_rectangle(cr, bx, y0, 1, sh * 0.45);
                Set_Rgb(cr, writers::Shade(base, (float)(0.6 * light(t))));
                cairo_fill(cr);
            }
        // Chequer dashes are 3 by 1.5 px, 7 px apart across and 6 px apart down. Alternate rows
        // shift 3 px: (by − y0)/6 gives row 0 at 4 px and row 1 at 10 px.
        if (f.tread == Tread::Steel) // the chequer of the plate
            for (double bx = x0 + 4; bx < x1 - 3; bx += 7)
                for (double by = y0 + 4; by < y0 + sh - 4; by += 6) {
                    cairo_rectangle(cr, bx + ((int)((by - y0) / 6) % 2) * 3, by, 3, 1.5);
                    Set_Rgb(cr, writers::Shade(base, (float)(1.25 * light(t))));
                    cairo_fill(cr);
                }
        cairo_rectangle(cr, x0, y0, x1 - x0, 2); // the nose catching the light
        // (under a dark roof the noses stand out the more, so that the flight reads by lamplight)
        Set_Rgb(cr, writers::Shade(f.tread == Tread::Concrete ? kSteel : base, (float)((f.day ? 1.25 : 1.5) * light(t))));
        cairo_fill(cr);
        cairo_rectangle(cr, x0, y0 + sh - 3, x1 - x0, 3);
        // The shadow under each tread is deeper (0.6) on steel or unlit flights and lighter (0.35)
        // on day-lit ones of the other treads.
        cairo_set_source_rgba(cr, 0, 0, 0, f.tread == Tread::Steel || !f.day ? 0.6 : 0.35);
        cairo_fill(cr);
    }
    // The glow covers the lower 55% of the treads, fading from clear at 0.45·h to half-strength
    // warm white at the bottom edge, where the door is.
    if (f.day) { // the day falling in through the door at the top
        cairo_pattern_t* g = cairo_pattern_create_linear(0, h * 0.45, 0, h);
        cairo_pattern_add_color_stop_rgba(g, 0, 1, 0.96, 0.84, 0);
        cairo_pattern_add_color_stop_rgba(g, 1, 1, 0.96, 0.84, 0.5);
        cairo_set_source(cr, g);
        cairo_rectangle(cr, x0, h * 0.45, x1 - x0, h * 0.55);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
    }
    // Sand lies only on steps 5 to 8, the four nearest the top. Its edge rests on each tread's
    // riser, 3 px above the tread's end, and its depth grows from 0.25 to 0.49 of a step. Example:
    // at 160 high, k 5 has its riser at 103.67 and is 4.44 px deep.
    if (f.sand) // sand blown in down the top steps, drifted against each riser and the walls
        for (int k = 5; k < 9; ++k) {
            const double sh = h / 9, riser = h * (k + 1) / 9 - 3, depth = sh * (0.25 + 0.08 * (k - 5));
            cairo_move_to(cr, x0, riser - sh * 0.9);
            // The upper edge is two curves from x0 to x1. The middle height alternates by k%2 so
            // no two drifts match. The path is closed back along the riser.
            cairo_curve_to(cr, x0 + (x1 - x0) * 0.2, riser - depth * 1.4, x0 + (x1 - x0) * 0.35, riser - depth * 0.5,
                           x0 + (x1 - x0) * 0.55, riser - depth * (0.6 + 0.2 * (k % 2)));
            cairo_curve_to(cr, x0 + (x1 - x0) * 0.75, riser - depth * 0.7, x0 + (x1 - x0) * 0.9, riser - depth * 0.3,
                           x1, riser - depth * 0.5);
            cairo_line_to(cr, x1, riser);
            cairo_line_to(cr, x0, riser);
            cairo_close_path(cr);
            cairo_pattern_t* g = cairo_pattern_create_linear(0, riser - depth * 1.4, 0, riser);
            cairo_pattern_add_color_stop_rgba(g, 0, 0.88, 0.8, 0.58, 0.55);
            cairo_pattern_add_color_stop_rgba(g, 1, 0.8, 0.7, 0.48, 0.95);
            cairo_set_source(cr, g);
            cairo_fill(cr);
            cairo_pattern_destroy(g);
            // The grain positions come from fmod, so they are the same on every run and stay
            // inside the drift's width and 90% of its depth.
            for (int i = 0; i < 14; ++i) { // its grains
                const double gx = x0 + std::fmod(i * 37.0 + k * 11.0, x1 - x0),
                             gy = riser - std::fmod(i * 5.3 + k * 2.0, depth * 0.9);
                cairo_rectangle(cr, gx, gy, 1, 1);
                cairo_set_source_rgba(cr, 0.55, 0.46, 0.3, 0.7);
                cairo_fill(cr);
            }
        }
    // The slide fills 0.04 to 0.34 of the width, left of the treads, which begin at 0.36·w when
    // chute is set. Its rails sit at 0.07·w and 0.24·w.
    if (f.chute) { // the cask slide: a trough of two timber rails
        cairo_rectangle(cr, w * 0.04, 0, w * 0.3, h);
        Set_Rgb(cr, writers::Shade(kStone, 0.45f));
        cairo_fill(cr);
        for (double rx : {0.07, 0.24}) {
            cairo_rectangle(cr, w * rx, 0, w * 0.07, h);
            Lit(cr, 0, 0, w, 0, kDarkWood, 1, kUmber, 1.3f, 0.8f);
        }
    }
    if (f.rail) { // the handrail on its posts
        // The posts are squares of side 0.06·w at 0.87·w, every quarter of the height from 0.1·h.
        // Example: 160 high gives four posts, at 16, 56, 96 and 136.
        for (double y = h * 0.1; y < h; y += h / 4) {
            cairo_rectangle(cr, w * 0.87, y, w * 0.06, w * 0.06);
            Set_Rgb(cr, kIron);
            cairo_fill(cr);
        }
        // The rail bar spans 0.885 to 0.915 of the width, centred on the posts at 0.9·w. It is
        // wood only on wooden flights.
        cairo_rectangle(cr, w * 0.885, 0, w * 0.03, h);
        Set_Rgb(cr, f.tread == Tread::Wood ? kDarkWood : kSteel);
        cairo_fill(cr);
    }
    // The walls come last, over the outer 6% on each side. The day setting swaps the two shading
    // factors used for the dark case.
    for (int s = 0; s < 2; ++s) { // the side walls
        cairo_rectangle(cr, s ? w * 0.94 : 0, 0, w * 0.06, h);
        Fill_Shaded(cr, cairo_pattern_create_linear(0, 0, 0, h), writers::Shade(base, 0.7f), f.day ? 0.8f : 1.1f,
                    f.day ? 1.2f : 0.4f, false);
    }
}

// A squared timber post holding up the floor above, seen from above: its end grain and the
// iron strap round its head.
void Post(cairo_t* cr, double w, double h) {
    // The post covers the middle 60% of the picture.
    Box_Shadow(cr, w * 0.2 + 5, h * 0.2 + 6, w * 0.6, h * 0.6, 2, 0.32);
    cairo_rectangle(cr, w * 0.2, h * 0.2, w * 0.6, h * 0.6);
    Lit(cr, 0, 0, w, h, kWood, 1.5, kUmber, 1.25f, 0.7f);
    // Three rings of radius 0.07, 0.14 and 0.21 of the width are centred slightly left of and
    // below the middle.
    for (int k = 1; k < 4; ++k) { // the end grain's rings
        cairo_arc(cr, w * 0.46, h * 0.54, w * 0.07 * k, 0, 2 * kPi);
        cairo_set_source_rgba(cr, 0.3, 0.18, 0.08, 0.45);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
    }
    // The strap spans 0.17 to 0.83 of the width, crossing the post and reaching 0.03·w past it on
    // both sides.
    cairo_rectangle(cr, w * 0.17, h * 0.3, w * 0.66, h * 0.08); // the strap
    Set_Rgb(cr, kIron);
    cairo_fill(cr);
}

// A grey steel junction box on the wall, its conduits running off along it.
void Fusebox(cairo_t* cr, double w, double h) {
    // Two conduits run the full width at 0.3·h and 0.6·h. They are drawn first so the box covers
    // their middle and they appear to run out of it.
    for (double y : {0.3, 0.6}) {
        cairo_rectangle(cr, 0, h * y, w, h * 0.07);
        Set_Rgb(cr, kIron);
        cairo_fill(cr);
    }
    Box_Shadow(cr, w * 0.22 + 4, h * 0.16 + 5, w * 0.56, h * 0.66, 3, 0.32);
    Rounded_Rect(cr, w * 0.22, h * 0.16, w * 0.56, h * 0.66, 3);
    Lit(cr, 0, 0, w, h, writers::Shade(kSteel, 0.85f), 1.5, kUmber, 1.25f, 0.7f);
    // The black plate fills the upper box. The red handle, drawn after, stands on its right and
    // hangs below it.
    cairo_rectangle(cr, w * 0.3, h * 0.26, w * 0.4, h * 0.18); // the switch's handle and its plate
    Set_Rgb(cr, kBlack);
    cairo_fill(cr);
    cairo_rectangle(cr, w * 0.58, h * 0.28, w * 0.1, h * 0.3);
    Set_Rgb(cr, kRed);
    cairo_fill(cr);
    // The zigzag has three segments, stroked with the shared Stroke helper in yellow at 2 px.
    cairo_move_to(cr, w * 0.34, h * 0.58); // the lightning flash of the warning sign
    cairo_line_to(cr, w * 0.46, h * 0.5);
    cairo_line_to(cr, w * 0.44, h * 0.62);
    cairo_line_to(cr, w * 0.56, h * 0.56);
    Stroke(cr, Rgba{230, 196, 60, 255}, 2);
}

// Rifles standing upright in a short rack on the wall: their butts in the trough, muzzles in
// the notched bar.
void Rifle_Rack(cairo_t* cr, double w, double h) {
    Box_Shadow(cr, w * 0.06 + 4, h * 0.2 + 5, w * 0.88, h * 0.6, 2, 0.3);
    Board(cr, w * 0.06, h * 0.2, w * 0.88, h * 0.6, kDarkWood, 1, false);
    // Five rifles stand 0.17·w apart from 0.16·w to 0.84·w. Each barrel is drawn after its butt,
    // and because the barrel runs from 0.22·h down to 0.52·h, it overlaps the butt's top at 0.5·h.
    for (int k = 0; k < 5; ++k) {
        const double x = w * (0.16 + 0.17 * k);
        cairo_rectangle(cr, x - w * 0.035, h * 0.5, w * 0.07, h * 0.26); // the butt
        Set_Rgb(cr, kWood);
        cairo_fill_preserve(cr);
        Ink(cr, 1, kUmber);
        cairo_rectangle(cr, x - w * 0.012, h * 0.22, w * 0.024, h * 0.3); // the barrel
        Set_Rgb(cr, kIron);
        cairo_fill(cr);
    }
}

// An opened crate of rifles packed in straw.
void Rifle_Crate(cairo_t* cr, double w, double h) {
    Box_Shadow(cr, w * 0.08 + 4, h * 0.08 + 5, w * 0.84, h * 0.84, 2, 0.32);
    Board(cr, w * 0.08, h * 0.08, w * 0.84, h * 0.84, kWood, 1, false);
    // The straw fills the crate's inside, 0.08 of the picture inside its own walls on each side.
    cairo_rectangle(cr, w * 0.16, h * 0.16, w * 0.68, h * 0.68);
    Set_Rgb(cr, Rgba{200, 172, 96, 255});
    cairo_fill(cr);
    // Three rifles lie across the straw at 0.3, 0.5 and 0.7 of the height. The stock covers the
    // left half and the barrel the right.
    for (int k = 0; k < 3; ++k) {
        const double y = h * (0.3 + 0.2 * k);
        cairo_rectangle(cr, w * 0.2, y - h * 0.04, w * 0.3, h * 0.08); // the stock
        Set_Rgb(cr, kDarkWood);
        cairo_fill_preserve(cr);
        Ink(cr, 1, kUmber);
        cairo_rectangle(cr, w * 0.5, y - h * 0.015, w * 0.3, h * 0.03); // the barrel
        Set_Rgb(cr, kIron);
        cairo_fill(cr);
    }
}

// name is what the look argument must match. w and h are the picture's pixel size and are also
// what draw receives, so every fraction inside draw is a share of the full picture.
struct Look {
    const char* name;
    int w, h;
    void (*draw)(cairo_t*, double, double);
};

// Lambdas without captures convert to the plain function pointer draw expects, so variants like
// flour and the ways up can be written inline. A lookup takes the first entry whose name matches.
const Look kLooks[] = {
    {"sacks", 160, 128, [](cairo_t* cr, double w, double h) { Sacks(cr, w, h, kBurlap, false); }},
    {"flour", 160, 128, [](cairo_t* cr, double w, double h) { Sacks(cr, w, h, kFlour, true); }},
    {"millstone", 128, 128, Millstone},
    {"bunk", 96, 192, Bunk},
    {"stove", 96, 96, Stove},
    {"table_chairs", 192, 160, Table_And_Chairs},
    {"desk", 192, 128, Desk},
    {"radio", 96, 96, Radio},
    {"workbench", 192, 96, Workbench},
    {"explosives", 160, 128, Explosives},
    {"plunger", 64, 64, Plunger},
    {"cask", 160, 96, Cask},
    {"reading_table", 256, 160, Reading_Table},
    {"globe", 80, 80, Globe},
    {"rug", 192, 128, Rug},
    {"stairs", 96, 128, Stairs},
    // the ways up, each 3 by 5 as the stairs' footprint is
    {"stairs_mill", 96, 160, [](cairo_t* cr, double w, double h) { Way_Up(cr, w, h, {Tread::Wood, true, false, true}); }},
    {"stairs_timber", 96, 160, [](cairo_t* cr, double w, double h) { Way_Up(cr, w, h, {Tread::Wood, false, false, true}); }},
    {"stairs_brick", 96, 160, [](cairo_t* cr, double w, double h) { Way_Up(cr, w, h, {Tread::Brick, true}); }},
    {"stairs_beach", 96, 160, [](cairo_t* cr, double w, double h) { Way_Up(cr, w, h, {Tread::Concrete, true, true}); }},
    {"stairs_bunker", 96, 160, [](cairo_t* cr, double w, double h) { Way_Up(cr, w, h, {Tread::Concrete, true, false, true}); }},
    {"stairs_steel", 96, 160, [](cairo_t* cr, double w, double h) { Way_Up(cr, w, h, {Tread::Steel, true, false, true}); }},
    {"stairs_cask", 96, 160, [](cairo_t* cr, double w, double h) { Way_Up(cr, w, h, {Tread::Stone, false, false, false, true}); }},
    {"ramp", 96, 160, [](cairo_t* cr, double w, double h) { Way_Up(cr, w, h, {Tread::Concrete, false, false, false, false, true}); }},
    {"post", 64, 64, Post},
    {"fusebox", 64, 64, Fusebox},
    {"rifle_rack", 96, 64, Rifle_Rack},
    {"rifle_crate", 64, 64, Rifle_Crate},
    {"ladder", 64, 128, Ladder},
    {"pillar", 64, 64, Pillar},
    {"shells", 160, 96, Shells},
    {"lockers", 192, 96, Lockers},
    {"bollard", 96, 64, Bollard},
    {"ventilator", 80, 80, Ventilator},
    {"lifebuoy", 64, 64, Lifebuoy},
};

} // namespace

// Joins every look name in table order, with ", " before each name except the first. Example:
// "sacks, flour, millstone, ...".
std::string Furniture_Looks() {
    std::string s;
    for (const Look& l : kLooks) s += (s.empty() ? "" : ", ") + std::string(l.name);
    return s;
}

bool Furniture(const std::string& root, const std::string& image, const Arg_Reader& r) {
    // An empty or absent look matches no entry, so it ends with the unknown-look error below.
    const std::string name = r.Str("look", "");
    for (const Look& l : kLooks) {
        if (name != l.name) continue;
        // `top=`, `right=`, `bottom=`, `left=`: the share (per cent) of the picture along that side
        // left clear, the furniture drawn in the rest (a thing standing against a wall its object's
        // rectangle reaches over).
        const int top = r.Int("top", 0, 0, 80), right = r.Int("right", 0, 0, 80), bottom = r.Int("bottom", 0, 0, 80),
                  left = r.Int("left", 0, 0, 80);
        // Each side is read separately, but the two pairs are also checked together. Example: top
        // 50 and bottom 40 is rejected because only 10% of the height would be left.
        if (top + bottom > 80 || left + right > 80) r.error = "furniture: the clear sides leave too little";
        // This also stops on any error the earlier reads of r left behind, before any painting is
        // done.
        if (!r.error.empty()) return false;
        // The canvas always has the look's full size. The clear sides only shrink where the
        // furniture is drawn inside it.
        Paint p(l.w, l.h);
        cairo_t* cr = p.cr();
        // Example: the desk at 192×128 with top=25 gives dw 192 and dh 96. The translate moves
        // down 32 px and the scale squeezes the height by 0.75.
        const double dw = l.w * (100 - left - right) / 100.0, dh = l.h * (100 - top - bottom) / 100.0;
        cairo_save(cr);
        cairo_translate(cr, l.w * left / 100.0, l.h * top / 100.0);
        // draw still receives the full l.w and l.h, so its share-based layout fits the smaller
        // rectangle unchanged. Its fixed pixel sizes, such as shadow offsets and line widths,
        // shrink with the scale too.
        cairo_scale(cr, dw / l.w, dh / l.h);
        l.draw(cr, l.w, l.h);
        // The restore undoes the translate and scale before the picture is saved.
        cairo_restore(cr);
        return Save_Picture(p, root, image, false);
    }
    // When nothing matches, the error lists every known look so the bad name can be corrected from
    // the message alone.
    r.error = "furniture: unknown look \"" + name + "\" (known: " + Furniture_Looks() + ")";
    return false;
}

} // namespace painters
