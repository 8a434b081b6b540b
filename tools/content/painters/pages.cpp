#include "content/painters/pages.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <tuple>
#include <vector>

#include <fontconfig/fontconfig.h>

#include "content/painters/camp_art.h"
#include "content/painters/kit.h"
#include "content/painters/page_art.h"
#include "content/painters/paint.h"
#include "content/painters/people.h"
#include "content/painters/picture_facts.h"
#include "content/painters/registry.h"
#include "content/writers/art.h"

namespace painters {

namespace {

using writers::Rgba;
using writers::SheetLayout;

const Rgba kInk{22, 24, 20, 255}, kPaper{230, 218, 186, 255}, kGold{226, 182, 64, 255}, kOlive{92, 108, 58, 255},
    kOliveDark{46, 56, 30, 255}, kRed{168, 42, 34, 255}, kSteel{78, 92, 108, 255}, kSand{206, 186, 140, 255},
    kSkin{222, 180, 140, 255}, kWhite{244, 242, 232, 255};

// A small fixed-seed generator: the same pictures on every run.
struct Rng : Seeded_Rng {
    explicit Rng(uint32_t seed) : Seeded_Rng(seed, 12345u) {}
};


// The game's text codes in a label: '^' a new line, '_' a blank.
std::vector<std::string> Label_Lines(const std::string& text) {
    std::vector<std::string> lines(1);
    for (char c : text) {
        if (c == '^') lines.emplace_back();
        else lines.back() += (c == '_') ? ' ' : c;
    }
    return lines;
}

// Label lines centred in a box, the size shrunk until the widest line fits. Gives the box
// the ink of the lines covers, in pixels (empty when every line is blank).
Frac_Rect Label(cairo_t* cr, const std::string& text, double x, double y, double w, double h, double size,
                Rgba colour, bool bold = true, bool shadow = true) {
    const std::vector<std::string> lines = Label_Lines(text);
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL,
                           bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    for (;; size -= 1.0) {
        cairo_set_font_size(cr, size);
        double widest = 0;
        for (const std::string& l : lines) {
            cairo_text_extents_t e;
            cairo_text_extents(cr, l.c_str(), &e);
            widest = std::max(widest, e.x_advance);
        }
        if ((widest <= w * 0.9 && size * 1.2 * lines.size() <= h * 0.92) || size <= 8) break;
    }
    const double step = size * 1.2, top = y + (h - step * lines.size()) / 2 + size * 0.95;
    Frac_Rect ink{1e9, 1e9, -1e9, -1e9};
    for (size_t k = 0; k < lines.size(); ++k) {
        if (shadow) {
            Set_Rgb(cr, kInk, 0.8);
            Text_Centred(cr, lines[k], x + w / 2 + 2, top + k * step + 2, size, bold);
        }
        Set_Rgb(cr, colour);
        Text_Centred(cr, lines[k], x + w / 2, top + k * step, size, bold);
        cairo_text_extents_t e;
        cairo_text_extents(cr, lines[k].c_str(), &e);
        if (e.width <= 0 || e.height <= 0) continue;
        const double left = x + w / 2 - e.x_advance / 2 + e.x_bearing, base = top + k * step;
        ink.x0 = std::min(ink.x0, left);
        ink.x1 = std::max(ink.x1, left + e.width + (shadow ? 2 : 0));
        ink.y0 = std::min(ink.y0, base + e.y_bearing);
        ink.y1 = std::max(ink.y1, base + e.y_bearing + e.height + (shadow ? 2 : 0));
    }
    if (ink.x0 > ink.x1) return Frac_Rect{0, 0, 0, 0};
    return ink;
}

// A pixel box as fractions of a w x h picture.
Frac_Rect Fractions(const Frac_Rect& px, double w, double h) {
    return Frac_Rect{px.x0 / w, px.y0 / h, px.x1 / w, px.y1 / h};
}

// Notes the words painted at pixel box `px` of a w x h picture, and the board, if any.
void Note_Words(const std::string& image, const std::string& text, const Frac_Rect& px, double w, double h,
                const Frac_Rect* board_px = nullptr) {
    Picture_Facts f;
    if (px.x1 > px.x0) f.words.push_back({Fractions(px, w, h), text});
    if (board_px) {
        f.has_board = true;
        f.board = Fractions(*board_px, w, h);
    }
    Note_Picture(image, f);
}

Rgba Colour_Named(const std::string& n) {
    if (n == "red") return kRed;
    if (n == "steel") return kSteel;
    if (n == "gold") return kGold;
    if (n == "sand") return kSand;
    if (n == "paper") return kPaper;
    return kOlive;
}

void Vertical_Gradient(cairo_t* cr, double y0, double y1, Rgba top, Rgba bottom) {
    // From y0 down: later bands paint over earlier.
    Gradient_Rect(cr, 0, y0, 1 << 14, 1 << 14, y0, y1, top, bottom);
}

// A ridge of hills across the picture at height `base` (pixels from the top).
void Hills(cairo_t* cr, Rng& rng, double w, double h, double base, double amp, Rgba colour) {
    const double p1 = rng.Next() * 6.28, p2 = rng.Next() * 6.28, f1 = 2 + rng.Next() * 3, f2 = 7 + rng.Next() * 5;
    cairo_move_to(cr, 0, h);
    for (int x = 0; x <= (int)w; x += 4)
        cairo_line_to(cr, x, base - amp * (0.6 * std::sin(p1 + f1 * x / w) + 0.4 * std::sin(p2 + f2 * x / w)));
    cairo_line_to(cr, w, h);
    cairo_close_path(cr);
    Set_Rgb(cr, colour);
    cairo_fill(cr);
}

void Stars(cairo_t* cr, Rng& rng, double w, double h, int n) {
    for (int k = 0; k < n; ++k) {
        Set_Rgb(cr, kWhite, 0.4 + 0.6 * rng.Next());
        cairo_arc(cr, rng.Next() * w, rng.Next() * h, 0.6 + rng.Next() * 1.2, 0, 6.2832);
        cairo_fill(cr);
    }
}

void Tent(cairo_t* cr, double cx, double base, double s, Rgba c) {
    Tent_Side(cr, cx, base, s, c, {0, 0.9, 0.18, 0.45f});
}

void Wire(cairo_t* cr, double w, double y) {
    Set_Rgb(cr, kInk);
    cairo_set_line_width(cr, 2);
    for (double x = 10; x < w; x += 60) {
        cairo_move_to(cr, x, y + 24);
        cairo_line_to(cr, x + 2, y - 10);
        cairo_stroke(cr);
    }
    for (int k = 0; k < 3; ++k) {
        cairo_move_to(cr, 0, y + k * 8);
        for (double x = 0; x <= w; x += 15) cairo_line_to(cr, x, y + k * 8 + ((int)(x / 15) % 2 ? 3 : -3));
        cairo_stroke(cr);
    }
}

// Night over a picture: a dark blue veil and a few stars.
void Night(cairo_t* cr, Rng& rng, double w, double h) {
    cairo_set_source_rgba(cr, 0.02, 0.04, 0.14, 0.62);
    cairo_paint(cr);
    Stars(cr, rng, w, h * 0.4, 50);
}

// A searchlight's beam from (x0, y0) toward (x1, y1): a narrow wedge that widens as it
// goes, brightest at the lamp and fading out toward its far end.
void Beam(cairo_t* cr, double x0, double y0, double x1, double y1, double w0, double w1, double alpha) {
    const double dx = x1 - x0, dy = y1 - y0, len = std::sqrt(dx * dx + dy * dy);
    const double nx = -dy / len, ny = dx / len;
    cairo_move_to(cr, x0 + nx * w0 / 2, y0 + ny * w0 / 2);
    cairo_line_to(cr, x1 + nx * w1 / 2, y1 + ny * w1 / 2);
    cairo_line_to(cr, x1 - nx * w1 / 2, y1 - ny * w1 / 2);
    cairo_line_to(cr, x0 - nx * w0 / 2, y0 - ny * w0 / 2);
    cairo_close_path(cr);
    cairo_pattern_t* g = cairo_pattern_create_linear(x0, y0, x1, y1);
    cairo_pattern_add_color_stop_rgba(g, 0, 0.92, 0.92, 0.8, alpha);
    cairo_pattern_add_color_stop_rgba(g, 0.55, 0.85, 0.88, 0.85, alpha * 0.45);
    cairo_pattern_add_color_stop_rgba(g, 1, 0.8, 0.85, 0.9, 0);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
}

// A bomber seen from below, flying toward the upper right: wings, body and tail in one
// dark shape, `s` across the wings.
void Bomber(cairo_t* cr, double cx, double cy, double s, Rgba c) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, -0.5);
    cairo_move_to(cr, 0, -s * 0.42); // the nose
    cairo_line_to(cr, s * 0.05, -s * 0.12);
    cairo_line_to(cr, s * 0.5, -s * 0.02); // the right wing
    cairo_line_to(cr, s * 0.5, s * 0.06);
    cairo_line_to(cr, s * 0.05, s * 0.06);
    cairo_line_to(cr, s * 0.04, s * 0.3);
    cairo_line_to(cr, s * 0.18, s * 0.36); // the tail
    cairo_line_to(cr, s * 0.18, s * 0.42);
    cairo_line_to(cr, -s * 0.18, s * 0.42);
    cairo_line_to(cr, -s * 0.18, s * 0.36);
    cairo_line_to(cr, -s * 0.04, s * 0.3);
    cairo_line_to(cr, -s * 0.05, s * 0.06);
    cairo_line_to(cr, -s * 0.5, s * 0.06); // the left wing
    cairo_line_to(cr, -s * 0.5, -s * 0.02);
    cairo_line_to(cr, -s * 0.05, -s * 0.12);
    cairo_close_path(cr);
    Set_Rgb(cr, c);
    cairo_fill(cr);
    cairo_restore(cr);
}

// A long thin cloud across the night sky, moonlit along its top: soft puffs along a gently
// wavering line, thickest in its middle, their lit crowns over their dark bellies.
void Night_Cloud(cairo_t* cr, Rng& rng, double x, double y, double w, double h) {
    const int puffs = 40;
    auto puff = [&](double cx, double cy, double r, Rgba c, double a) {
        cairo_pattern_t* g = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
        cairo_pattern_add_color_stop_rgba(g, 0, c.r / 255.0, c.g / 255.0, c.b / 255.0, a);
        cairo_pattern_add_color_stop_rgba(g, 0.6, c.r / 255.0, c.g / 255.0, c.b / 255.0, a * 0.6);
        cairo_pattern_add_color_stop_rgba(g, 1, c.r / 255.0, c.g / 255.0, c.b / 255.0, 0);
        cairo_set_source(cr, g);
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        cairo_scale(cr, 3.2, 1.0); // drawn out along the wind
        cairo_translate(cr, -cx, -cy);
        cairo_arc(cr, cx, cy, r, 0, 6.2832);
        cairo_restore(cr);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
    };
    std::vector<std::tuple<double, double, double>> at;
    for (int k = 0; k < puffs; ++k) {
        const double t = (k + rng.Next()) / puffs;
        const double thick = std::sin(t * 3.1416);
        at.push_back({x + w * t, y + h * 0.35 * std::sin(t * 7.0 + rng.Next()),
                      h * (0.5 + 0.9 * thick) * (0.75 + 0.5 * rng.Next())});
    }
    for (auto [cx, cy, r] : at) puff(cx, cy + r * 0.2, r, Rgba{40, 46, 70, 255}, 0.55);
    for (auto [cx, cy, r] : at) puff(cx, cy - r * 0.3, r * 0.55, Rgba{118, 126, 156, 255}, 0.3);
}

// The main menu's backdrop in one picture two views tall (1024 x 1280 for 2.4 x 3 units):
// the night sky the view glides down through, then the dusk over the hills and the wire.
// The glide shows the sky for a few seconds, so the sky is a picture of its own at every
// height: the moon behind thin clouds and a flight of bombers high up, three searchlights
// rising from behind the hills and crossing over the title, the stars thinning toward the
// glow of the dusk. One picture, so that no join between two shows as a line across the view.
bool Menu_Backdrop(const std::string& root, const std::string& image) {
    const double W = 1024, H = 1280, half = 640;
    Paint p((int)W, (int)H);
    cairo_t* cr = p.cr();
    Rng rng(Name_Hash(image));
    Vertical_Gradient(cr, 0, half, Rgba{6, 8, 22, 255}, Rgba{38, 44, 72, 255});
    // a faint band of the galaxy from the upper left down to the right
    for (int k = 0; k < 900; ++k) {
        const double t = rng.Next(), off = (rng.Next() + rng.Next() + rng.Next() - 1.5) * 90;
        Set_Rgb(cr, kWhite, 0.1 + 0.25 * rng.Next());
        cairo_arc(cr, W * (0.02 + 0.9 * t) + off * 0.5, half * (0.05 + 0.8 * t) - off, 0.6 + rng.Next() * 0.7, 0,
                  6.2832);
        cairo_fill(cr);
    }
    Stars(cr, rng, W, half * 0.6, 200);
    Stars(cr, rng, W, half, 120);
    // the moon with its halo, high on the right, and the thin clouds drifting across it
    const double mx = W * 0.76, my = half * 0.3, mr = 46;
    cairo_pattern_t* halo = cairo_pattern_create_radial(mx, my, mr, mx, my, mr * 5);
    cairo_pattern_add_color_stop_rgba(halo, 0, 0.85, 0.86, 0.8, 0.28);
    cairo_pattern_add_color_stop_rgba(halo, 1, 0.85, 0.86, 0.8, 0);
    cairo_set_source(cr, halo);
    cairo_paint(cr);
    cairo_pattern_destroy(halo);
    Circle(cr, mx, my, mr);
    Fill(cr, Rgba{238, 234, 208, 255});
    for (auto [dx, dy, r] : {std::tuple{-14.0, -10.0, 9.0}, {12.0, 8.0, 12.0}, {-4.0, 20.0, 6.0}, {18.0, -16.0, 5.0}}) {
        Circle(cr, mx + dx, my + dy, r);
        Fill(cr, Rgba{200, 196, 170, 255}, 0.6);
    }
    Night_Cloud(cr, rng, W * 0.5, my + 30, W * 0.48, 26);
    Night_Cloud(cr, rng, W * 0.02, half * 0.64, W * 0.44, 22);
    // the dusk below, over the hills and the wire
    Vertical_Gradient(cr, half, half + 640 * 0.7, Rgba{38, 44, 72, 255}, Rgba{196, 120, 72, 255});
    cairo_save(cr);
    cairo_translate(cr, 0, half);
    Stars(cr, rng, W, 640 * 0.3, 60);
    cairo_restore(cr);
    // the searchlights: from behind the hills on both sides up across the sky, crossing high
    // over the title; a third one far out on the right
    Beam(cr, W * 0.06, half + 410, W * 0.72, half * 0.1, 8, 110, 0.24);
    Beam(cr, W * 0.95, half + 400, W * 0.24, half * 0.04, 8, 120, 0.22);
    Beam(cr, W * 0.86, half + 420, W * 1.02, half * 0.3, 6, 80, 0.16);
    // a flight of bombers above where the two beams cross, the leader caught in the light
    Bomber(cr, W * 0.56, half * 0.47, 52, Rgba{70, 72, 84, 255});
    Bomber(cr, W * 0.5, half * 0.54, 42, Rgba{20, 22, 34, 255});
    Bomber(cr, W * 0.62, half * 0.58, 42, Rgba{20, 22, 34, 255});
    Bomber(cr, W * 0.2, half * 0.28, 28, Rgba{14, 16, 28, 255});
    Bomber(cr, W * 0.27, half * 0.34, 24, Rgba{14, 16, 28, 255});
    cairo_save(cr);
    cairo_translate(cr, 0, half);
    Hills(cr, rng, W, 640, 640 * 0.62, 44, Rgba{62, 58, 52, 255});
    Hills(cr, rng, W, 640, 640 * 0.74, 32, Rgba{34, 40, 26, 255});
    Wire(cr, W, 640 * 0.86);
    cairo_restore(cr);
    Note_Words(image, "", Frac_Rect{0, 0, 0, 0}, W, H);
    return Save_Picture(p, root, image, false);
}

void Soldier(cairo_t* cr, int f, double x, double y, double w, double h, Rgba uniform) {
    const double cx = x + w / 2, step = (f % 4 == 1) ? 3 : (f % 4 == 3) ? -3 : 0;
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    Set_Rgb(cr, writers::Shade(uniform, 0.6f));
    cairo_set_line_width(cr, w * 0.1);
    cairo_move_to(cr, cx - w * 0.08, y + h * 0.62);
    cairo_line_to(cr, cx - w * 0.08 + step, y + h * 0.94);
    cairo_move_to(cr, cx + w * 0.08, y + h * 0.62);
    cairo_line_to(cr, cx + w * 0.08 - step, y + h * 0.94);
    cairo_stroke(cr);
    Rounded_Rect(cr, cx - w * 0.18, y + h * 0.3, w * 0.36, h * 0.36, w * 0.06);
    Set_Rgb(cr, uniform);
    cairo_fill(cr);
    Set_Rgb(cr, kSkin);
    cairo_arc(cr, cx, y + h * 0.21, w * 0.13, 0, 6.2832);
    cairo_fill(cr);
    Set_Rgb(cr, writers::Shade(uniform, 0.75f));
    cairo_arc(cr, cx, y + h * 0.17, w * 0.15, 3.1416, 6.2832);
    cairo_fill(cr);
    const double arm = (f % 4) * 0.06;
    Set_Rgb(cr, uniform);
    cairo_set_line_width(cr, w * 0.07);
    cairo_move_to(cr, cx + w * 0.16, y + h * 0.36);
    cairo_line_to(cr, cx + w * 0.36, y + h * (0.5 - arm));
    cairo_stroke(cr);
    Set_Rgb(cr, kInk);
    cairo_set_line_width(cr, w * 0.05);
    cairo_move_to(cr, cx + w * 0.1, y + h * 0.46);
    cairo_line_to(cr, cx + w * 0.46, y + h * 0.42);
    cairo_stroke(cr);
}

// ---- The backdrops' themes, one picture each (themes that share their drawing pass the name on);
// each returns the face of its board in pixels, where it has one ----

// Dusk over the hills, wire in the foreground.
Frac_Rect Dusk(cairo_t* cr, Rng& rng, double W, double H, const std::string&, const Arg_Reader&) {
    Vertical_Gradient(cr, 0, H * 0.7, Rgba{38, 44, 72, 255}, Rgba{196, 120, 72, 255});
    Stars(cr, rng, W, H * 0.3, 40);
    Hills(cr, rng, W, H, H * 0.62, 22, Rgba{62, 58, 52, 255});
    Hills(cr, rng, W, H, H * 0.74, 16, Rgba{34, 40, 26, 255});
    Wire(cr, W, H * 0.86);
    return Frac_Rect{0, 0, 0, 0};
}

// Open night sky, darkening upward, to stand above a dusk picture.
Frac_Rect Night_Sky(cairo_t* cr, Rng& rng, double W, double H, const std::string&, const Arg_Reader&) {
    Vertical_Gradient(cr, 0, H, Rgba{6, 8, 22, 255}, Rgba{38, 44, 72, 255});
    Stars(cr, rng, W, H, 140);
    return Frac_Rect{0, 0, 0, 0};
}

// Night over the hills under the moon; the camp's tents below them for camp_night.
Frac_Rect Night_Hills(cairo_t* cr, Rng& rng, double W, double H, const std::string& theme, const Arg_Reader&) {
    Vertical_Gradient(cr, 0, H, Rgba{8, 12, 30, 255}, Rgba{30, 40, 60, 255});
    Stars(cr, rng, W, H * 0.6, 120);
    Set_Rgb(cr, Rgba{236, 232, 200, 255});
    cairo_arc(cr, W * 0.8, H * 0.16, 18, 0, 6.2832);
    cairo_fill(cr);
    Hills(cr, rng, W, H, H * 0.7, 14, Rgba{16, 22, 18, 255});
    if (theme == "camp_night")
        for (int k = 0; k < 4; ++k) Tent(cr, 70 + k * 120, H * 0.82, 44, Rgba{40, 48, 34, 255});
    return Frac_Rect{0, 0, 0, 0};
}

// The camp by day: the tents in the meadow.
Frac_Rect Camp_Day(cairo_t* cr, Rng& rng, double W, double H, const std::string&, const Arg_Reader&) {
    Vertical_Gradient(cr, 0, H * 0.6, Rgba{120, 160, 200, 255}, Rgba{220, 214, 180, 255});
    Hills(cr, rng, W, H, H * 0.58, 12, Rgba{110, 130, 80, 255});
    Vertical_Gradient(cr, H * 0.6, H, Rgba{120, 140, 70, 255}, Rgba{70, 90, 40, 255});
    Hills(cr, rng, W, H, H * 0.62, 4, Rgba{96, 118, 58, 255});
    for (int k = 0; k < 4; ++k) Tent(cr, 70 + k * 120, H * 0.8, 48, Rgba{150, 140, 96, 255});
    return Frac_Rect{0, 0, 0, 0};
}

// The camp at dusk: the tents in the meadow under the evening sky, the first stars out.
Frac_Rect Camp_Dusk(cairo_t* cr, Rng& rng, double W, double H, const std::string&, const Arg_Reader&) {
    Vertical_Gradient(cr, 0, H * 0.6, Rgba{46, 56, 96, 255}, Rgba{214, 132, 80, 255});
    Stars(cr, rng, W, H * 0.25, 30);
    Hills(cr, rng, W, H, H * 0.58, 12, Rgba{70, 66, 62, 255});
    Vertical_Gradient(cr, H * 0.6, H, Rgba{62, 70, 40, 255}, Rgba{30, 38, 22, 255});
    Hills(cr, rng, W, H, H * 0.62, 4, Rgba{54, 62, 36, 255});
    for (int k = 0; k < 4; ++k) Tent(cr, 70 + k * 120, H * 0.8, 48, Rgba{120, 104, 80, 255});
    return Frac_Rect{0, 0, 0, 0};
}

// The sea under a pale sky; the coast's dunes in front for coast.
Frac_Rect Sea(cairo_t* cr, Rng& rng, double W, double H, const std::string& theme, const Arg_Reader&) {
    Vertical_Gradient(cr, 0, H * 0.5, Rgba{150, 180, 210, 255}, Rgba{230, 222, 200, 255});
    cairo_rectangle(cr, 0, H * 0.5, W, H * 0.5);
    Set_Rgb(cr, Rgba{52, 88, 120, 255});
    cairo_fill(cr);
    for (int k = 0; k < 60; ++k) {
        Set_Rgb(cr, kWhite, 0.3);
        const double y = H * 0.52 + rng.Next() * H * 0.45;
        cairo_rectangle(cr, rng.Next() * W, y, 8 + rng.Next() * 20, 1.5);
        cairo_fill(cr);
    }
    if (theme == "coast") Hills(cr, rng, W, H, H * 0.82, 10, Rgba{214, 196, 150, 255});
    return Frac_Rect{0, 0, 0, 0};
}

// The pistol range at the far end of a drill field: a bank of earth with round targets on
// posts before it, each with its rings and a few holes, a numbered board under it.
void Pistol_Range(cairo_t* cr, Rng& rng, double W, double y) {
    cairo_move_to(cr, W * 0.3, y + 4);
    for (double x = W * 0.3; x <= W + 8; x += 8) cairo_line_to(cr, x, y - 14 - 3 * std::sin(x * 0.05) - rng.Next());
    cairo_line_to(cr, W + 8, y + 4);
    cairo_close_path(cr);
    Set_Rgb(cr, Rgba{132, 104, 62, 255});
    cairo_fill(cr);
    for (int k = 0; k < 6; ++k) {
        const double cx = W * 0.36 + k * W * 0.12, top = y - 20;
        Set_Rgb(cr, Rgba{86, 62, 36, 255});
        cairo_rectangle(cr, cx - 1.5, top, 3, 22);
        cairo_fill(cr);
        const Rgba rings[] = {kWhite, kInk, kWhite, kRed};
        for (int ring = 0; ring < 4; ++ring) {
            Set_Rgb(cr, rings[ring]);
            cairo_arc(cr, cx, top, 9 - ring * 2.2, 0, 6.2832);
            cairo_fill(cr);
        }
        Set_Rgb(cr, kInk, 0.85);
        for (int h = 0; h < 3; ++h) {
            cairo_arc(cr, cx + rng.In(-6, 6), top + rng.In(-6, 6), 0.9, 0, 6.2832);
            cairo_fill(cr);
        }
        Set_Rgb(cr, kPaper);
        cairo_rectangle(cr, cx - 4, y + 2, 8, 6);
        cairo_fill(cr);
    }
}

// The assault course at the far end of a drill field: straw dummies hung from a timber frame
// and a log wall between its posts to climb.
void Assault_Course(cairo_t* cr, Rng& rng, double W, double y) {
    const Rgba timber{96, 70, 40, 255}, straw{204, 176, 98, 255}, sacking{150, 124, 78, 255};
    Set_Rgb(cr, timber);
    const double x0 = W * 0.42, x1 = W * 0.72, top = y - 30;
    for (double x : {x0, (x0 + x1) / 2, x1}) {
        cairo_rectangle(cr, x - 2, top, 4, 32);
        cairo_fill(cr);
    }
    cairo_rectangle(cr, x0 - 4, top - 2, x1 - x0 + 8, 4);
    cairo_fill(cr);
    for (int k = 0; k < 4; ++k) {
        const double cx = x0 + (k + 0.5) * (x1 - x0) / 4 + rng.In(-2, 2);
        Set_Rgb(cr, kInk, 0.8);
        cairo_set_line_width(cr, 1);
        cairo_move_to(cr, cx, top + 2);
        cairo_line_to(cr, cx, top + 6);
        cairo_stroke(cr);
        Rounded_Rect(cr, cx - 5, top + 6, 10, 20, 4);
        Set_Rgb(cr, k % 2 ? sacking : straw);
        cairo_fill_preserve(cr);
        Set_Rgb(cr, kInk, 0.5);
        cairo_stroke(cr);
        Set_Rgb(cr, kRed);
        cairo_arc(cr, cx, top + 13, 2, 0, 6.2832); // the mark to strike
        cairo_fill(cr);
    }
    const double wx = W * 0.79, ww = W * 0.13;
    for (double px : {wx - 2, wx + ww - 2}) { // the log wall's posts
        Set_Rgb(cr, writers::Mix(timber, kInk, 0.3f));
        cairo_rectangle(cr, px, y - 32, 4, 34);
        cairo_fill(cr);
    }
    for (int k = 0; k < 4; ++k) {
        Rounded_Rect(cr, wx, y - 8 - k * 6, ww, 6, 3);
        Set_Rgb(cr, writers::Mix(timber, Rgba{140, 104, 62, 255}, k % 2 ? 0.6f : 0.2f));
        cairo_fill_preserve(cr);
        Set_Rgb(cr, kInk, 0.5);
        cairo_stroke(cr);
    }
}

// A field of stubble under a summer sky; `course=` range (a pistol range) or assault (an
// assault course) at its far end for the drill field of a recruit's first day.
Frac_Rect Field(cairo_t* cr, Rng& rng, double W, double H, const std::string&, const Arg_Reader& r) {
    const std::string course = r.Str("course", "");
    if (!course.empty() && course != "range" && course != "assault") {
        r.error = "course= takes range or assault, not '" + course + "'";
        return Frac_Rect{0, 0, 0, 0};
    }
    Vertical_Gradient(cr, 0, H * 0.5, Rgba{170, 190, 210, 255}, Rgba{236, 226, 196, 255});
    Hills(cr, rng, W, H, H * 0.5, 10, Rgba{150, 150, 96, 255});
    Vertical_Gradient(cr, H * 0.55, H, Rgba{170, 150, 80, 255}, Rgba{110, 96, 50, 255});
    Hills(cr, rng, W, H, H * 0.56, 3, Rgba{164, 146, 78, 255});
    if (course == "range") Pistol_Range(cr, rng, W, H * 0.6);
    if (course == "assault") Assault_Course(cr, rng, W, H * 0.6);
    Wire(cr, W, H * 0.8);
    return Frac_Rect{0, 0, 0, 0};
}

// A dark ridge with crosses on it; red for death.
Frac_Rect Dark_Ridge(cairo_t* cr, Rng& rng, double W, double H, const std::string& theme, const Arg_Reader&) {
    Vertical_Gradient(cr, 0, H, theme == "death" ? Rgba{60, 10, 8, 255} : Rgba{20, 22, 24, 255},
                      Rgba{6, 6, 6, 255});
    Hills(cr, rng, W, H, H * 0.8, 10, Rgba{12, 12, 10, 255});
    for (int k = 0; k < 5; ++k) { // crosses on the ridge
        const double x = 60 + k * 95 + rng.Next() * 20, y = H * 0.78 - rng.Next() * 8;
        Set_Rgb(cr, Rgba{40, 34, 30, 255});
        cairo_rectangle(cr, x - 2, y - 30, 4, 34);
        cairo_rectangle(cr, x - 10, y - 24, 20, 4);
        cairo_fill(cr);
    }
    return Frac_Rect{0, 0, 0, 0};
}

// A sheet of paper on a desk; a map's lines for map.
Frac_Rect Paper(cairo_t* cr, Rng&, double W, double H, const std::string&, const Arg_Reader&) {
    Vertical_Gradient(cr, 0, H, Rgba{90, 70, 48, 255}, Rgba{50, 38, 26, 255});
    const Frac_Rect board = {36, 20, W - 36, H - 20};
    Rounded_Rect(cr, 36, 20, W - 72, H - 40, 6);
    Set_Rgb(cr, kPaper);
    cairo_fill(cr);
    return board;
}

// A closed wobbly ring round (cx, cy): a hill's contour, a wood's edge, a lake.
void Blob_Path(cairo_t* cr, Rng& rng, double cx, double cy, double rx, double ry, double wobble) {
    const int n = 9;
    double px[n], py[n];
    for (int k = 0; k < n; ++k) {
        const double a = k * 6.2832 / n, f = 1.0 + wobble * (rng.Next() * 2 - 1);
        px[k] = cx + std::cos(a) * rx * f;
        py[k] = cy + std::sin(a) * ry * f;
    }
    cairo_move_to(cr, (px[n - 1] + px[0]) / 2, (py[n - 1] + py[0]) / 2);
    for (int k = 0; k < n; ++k) {
        const int j = (k + 1) % n;
        cairo_curve_to(cr, px[k], py[k], px[k], py[k], (px[k] + px[j]) / 2, (py[k] + py[j]) / 2);
    }
    cairo_close_path(cr);
}

// The briefing's map table: a field map pinned on a wooden table, with its grid, the sea along
// one side, hills in contours, woods, a river, roads and villages, and the front drawn over
// it in red and blue grease pencil.
Frac_Rect Map_Table(cairo_t* cr, Rng& rng, double W, double H, const std::string&, const Arg_Reader&) {
    // The table: planks of dark wood.
    Vertical_Gradient(cr, 0, H, Rgba{96, 64, 38, 255}, Rgba{58, 38, 22, 255});
    for (int k = 0; k < 9; ++k) {
        const double y = k * H / 8;
        cairo_move_to(cr, 0, y);
        cairo_line_to(cr, W, y + (rng.Next() - 0.5) * 2);
        Set_Rgb(cr, kInk, 0.35);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
        for (int g = 0; g < 3; ++g) { // the grain
            const double gy = y + 6 + rng.Next() * (H / 8 - 12), gx = rng.Next() * W;
            cairo_move_to(cr, gx, gy);
            cairo_curve_to(cr, gx + 30, gy - 2, gx + 60, gy + 2, gx + 90 + rng.Next() * 60, gy);
            Set_Rgb(cr, Rgba{40, 26, 14, 255}, 0.25);
            cairo_set_line_width(cr, 1);
            cairo_stroke(cr);
        }
    }
    const double x0 = 36, y0 = 20, x1 = W - 36, y1 = H - 20;
    const Frac_Rect board = {x0, y0, x1, y1};
    // The map's shadow on the table, then the paper.
    cairo_rectangle(cr, x0 + 4, y0 + 5, x1 - x0, y1 - y0);
    Set_Rgb(cr, kInk, 0.45);
    cairo_fill(cr);
    cairo_rectangle(cr, x0, y0, x1 - x0, y1 - y0);
    Set_Rgb(cr, Rgba{222, 212, 176, 255});
    cairo_fill(cr);
    cairo_save(cr);
    cairo_rectangle(cr, x0, y0, x1 - x0, y1 - y0);
    cairo_clip(cr);
    // The sea along the right-hand edge, its coast curving in and out, with the shallows.
    auto coast = [&](double off) {
        cairo_move_to(cr, x1 + 10, y0 - 10);
        double cx = W * 0.80 + off;
        cairo_line_to(cr, cx, y0 - 10);
        for (int k = 0; k < 6; ++k) {
            const double ya = y0 + (k + 0.5) * (y1 - y0) / 6, yb = y0 + (k + 1) * (y1 - y0) / 6 + 10 * (k == 5);
            const double nx = W * 0.78 + off + (rng.Next() - 0.5) * 36;
            cairo_curve_to(cr, cx + (rng.Next() - 0.5) * 30, ya, nx, ya, nx, yb);
            cx = nx;
        }
        cairo_line_to(cr, x1 + 10, y1 + 10);
        cairo_close_path(cr);
    };
    Rng sea_rng = rng;
    coast(0);
    Set_Rgb(cr, Rgba{150, 176, 184, 255});
    cairo_fill(cr);
    rng = sea_rng;
    coast(10);
    Set_Rgb(cr, Rgba{120, 150, 164, 255});
    cairo_fill(cr);
    // Hills: three or four rings each, in brown.
    for (int h = 0; h < 3; ++h) {
        const double cx = x0 + 40 + rng.Next() * (W * 0.62 - x0), cy = y0 + 30 + rng.Next() * (y1 - y0 - 60);
        const double r0 = 26 + rng.Next() * 18;
        for (int ring = 0; ring < 4; ++ring) {
            Blob_Path(cr, rng, cx, cy, r0 * (1 - ring * 0.22), r0 * 0.7 * (1 - ring * 0.22), 0.12);
            Set_Rgb(cr, Rgba{150, 112, 70, 255}, 0.7);
            cairo_set_line_width(cr, ring == 0 ? 1.2 : 0.8);
            cairo_stroke(cr);
        }
    }
    // Woods: green patches with their trees' rings.
    for (int wd = 0; wd < 4; ++wd) {
        const double cx = x0 + 30 + rng.Next() * (W * 0.68 - x0), cy = y0 + 24 + rng.Next() * (y1 - y0 - 48);
        Blob_Path(cr, rng, cx, cy, 18 + rng.Next() * 16, 12 + rng.Next() * 10, 0.25);
        Set_Rgb(cr, Rgba{128, 160, 104, 255}, 0.7);
        cairo_fill_preserve(cr);
        Set_Rgb(cr, Rgba{70, 104, 60, 255}, 0.8);
        cairo_set_line_width(cr, 0.8);
        cairo_stroke(cr);
        for (int t = 0; t < 6; ++t) {
            Circle(cr, cx + (rng.Next() - 0.5) * 24, cy + (rng.Next() - 0.5) * 14, 2);
            Set_Rgb(cr, Rgba{70, 104, 60, 255}, 0.8);
            cairo_stroke(cr);
        }
    }
    // A river from the top edge down to the sea.
    cairo_move_to(cr, W * 0.3, y0);
    cairo_curve_to(cr, W * 0.38, H * 0.3, W * 0.5, H * 0.45, W * 0.56, H * 0.55);
    cairo_curve_to(cr, W * 0.62, H * 0.65, W * 0.7, H * 0.62, W * 0.82, H * 0.7);
    Set_Rgb(cr, Rgba{90, 126, 160, 255});
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    // Roads (double lines) joining the villages (small black blocks).
    const double vx[] = {W * 0.16, W * 0.42, W * 0.66, W * 0.26, W * 0.56};
    const double vy[] = {H * 0.3, H * 0.22, H * 0.36, H * 0.74, H * 0.8};
    const int roads[][2] = {{0, 1}, {1, 2}, {0, 3}, {3, 4}, {4, 2}, {1, 4}};
    for (const auto& rd : roads) {
        const double ax = vx[rd[0]], ay = vy[rd[0]], bx = vx[rd[1]], by = vy[rd[1]];
        const double mx = (ax + bx) / 2 + (rng.Next() - 0.5) * 30, my = (ay + by) / 2 + (rng.Next() - 0.5) * 30;
        for (int pass = 0; pass < 2; ++pass) {
            cairo_move_to(cr, ax, ay);
            cairo_curve_to(cr, mx, my, mx, my, bx, by);
            Set_Rgb(cr, pass == 0 ? Rgba{110, 84, 60, 255} : Rgba{226, 200, 140, 255});
            cairo_set_line_width(cr, pass == 0 ? 3.2 : 1.6);
            cairo_stroke(cr);
        }
    }
    for (int v = 0; v < 5; ++v)
        for (int b = 0; b < 4; ++b) {
            cairo_rectangle(cr, vx[v] - 6 + (b % 2) * 7 + rng.Next() * 2, vy[v] - 6 + (b / 2) * 7 + rng.Next() * 2, 4, 4);
            Set_Rgb(cr, kInk, 0.85);
            cairo_fill(cr);
        }
    // The grid, with its squares' letters and numbers along the edges.
    Set_Rgb(cr, Rgba{110, 100, 80, 255}, 0.35);
    cairo_set_line_width(cr, 0.7);
    for (double gx = x0 + 40; gx < x1; gx += 40) {
        cairo_move_to(cr, gx, y0);
        cairo_line_to(cr, gx, y1);
    }
    for (double gy = y0 + 40; gy < y1; gy += 40) {
        cairo_move_to(cr, x0, gy);
        cairo_line_to(cr, x1, gy);
    }
    cairo_stroke(cr);
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, 7);
    Set_Rgb(cr, Rgba{90, 80, 60, 255}, 0.8);
    for (int k = 0; x0 + 40 * k + 16 < x1; ++k) {
        const char label[2] = {(char)('A' + k), 0};
        cairo_move_to(cr, x0 + 40 * k + 17, y1 - 3);
        cairo_show_text(cr, label);
    }
    for (int k = 0; y0 + 40 * k + 20 < y1; ++k) {
        const std::string label = std::to_string(k + 1);
        cairo_move_to(cr, x0 + 3, y0 + 40 * k + 23);
        cairo_show_text(cr, label.c_str());
    }
    // The front: a red line with its teeth toward the enemy, and the blue arrows of the
    // advance pointing at it.
    cairo_move_to(cr, W * 0.5, y0);
    cairo_curve_to(cr, W * 0.56, H * 0.35, W * 0.48, H * 0.6, W * 0.6, y1);
    Set_Rgb(cr, Rgba{176, 36, 30, 255}, 0.85);
    cairo_set_line_width(cr, 2.2);
    cairo_set_dash(cr, std::vector<double>{7, 4}.data(), 2, 0);
    cairo_stroke(cr);
    cairo_set_dash(cr, nullptr, 0, 0);
    auto arrow = [&](double ax, double ay, double bx, double by, Rgba c) {
        const double dx = bx - ax, dy = by - ay, len = std::sqrt(dx * dx + dy * dy), ux = dx / len, uy = dy / len;
        cairo_move_to(cr, ax, ay);
        cairo_curve_to(cr, ax + dx * 0.4 - uy * 12, ay + dy * 0.4 + ux * 12, ax + dx * 0.7 - uy * 8,
                       ay + dy * 0.7 + ux * 8, bx - ux * 8, by - uy * 8);
        Set_Rgb(cr, c, 0.85);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
        cairo_move_to(cr, bx, by);
        cairo_line_to(cr, bx - ux * 11 - uy * 6, by - uy * 11 + ux * 6);
        cairo_line_to(cr, bx - ux * 11 + uy * 6, by - uy * 11 - ux * 6);
        cairo_close_path(cr);
        cairo_fill(cr);
    };
    arrow(W * 0.16, H * 0.62, W * 0.44, H * 0.5, Rgba{40, 70, 150, 255});
    arrow(W * 0.2, H * 0.2, W * 0.46, H * 0.24, Rgba{40, 70, 150, 255});
    // Pins with coloured heads where the objectives are.
    for (int k = 0; k < 3; ++k) {
        const double px = W * (0.6 + 0.08 * k), py = H * (0.3 + 0.2 * k);
        Circle(cr, px + 1.5, py + 2, 4);
        Set_Rgb(cr, kInk, 0.4);
        cairo_fill(cr);
        Circle(cr, px, py, 4);
        Set_Rgb(cr, k == 1 ? Rgba{40, 70, 150, 255} : Rgba{190, 40, 34, 255});
        cairo_fill_preserve(cr);
        Set_Rgb(cr, kInk);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
    // The map's edge, and its fold lines.
    cairo_rectangle(cr, x0, y0, x1 - x0, y1 - y0);
    Set_Rgb(cr, Rgba{120, 100, 70, 255});
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    // A fold is a crease, not a line: a soft shade on its one side fading into the paper and
    // a soft light on the other, so that drawn large it reads as the paper's bend rather than
    // a hairline across the page.
    auto crease = [&](double ax, double ay, double bx, double by, double nx, double ny) {
        for (int side = 0; side < 2; ++side) {
            const double sx = side ? nx : -nx, sy = side ? ny : -ny;
            cairo_pattern_t* p = cairo_pattern_create_linear(ax, ay, ax + sx * 5, ay + sy * 5);
            const Rgba tone = side ? kWhite : kInk;
            cairo_pattern_add_color_stop_rgba(p, 0, tone.r / 255.0, tone.g / 255.0, tone.b / 255.0, side ? 0.16 : 0.10);
            cairo_pattern_add_color_stop_rgba(p, 1, tone.r / 255.0, tone.g / 255.0, tone.b / 255.0, 0);
            cairo_move_to(cr, ax, ay);
            cairo_line_to(cr, bx, by);
            cairo_line_to(cr, bx + sx * 5, by + sy * 5);
            cairo_line_to(cr, ax + sx * 5, ay + sy * 5);
            cairo_close_path(cr);
            cairo_set_source(cr, p);
            cairo_fill(cr);
            cairo_pattern_destroy(p);
        }
    };
    crease(W / 2, y0 + 1, W / 2, y1 - 1, 1, 0);
    crease(x0 + 1, (y0 + y1) / 2, x1 - 1, (y0 + y1) / 2, 0, 1);
    return board;
}

// The inside of a tent.
Frac_Rect Tent_Inside(cairo_t* cr, Rng&, double W, double H, const std::string&, const Arg_Reader&) {
    Vertical_Gradient(cr, 0, H, Rgba{120, 100, 64, 255}, Rgba{60, 48, 30, 255});
    Set_Rgb(cr, Rgba{80, 64, 40, 255});
    cairo_set_line_width(cr, 6);
    cairo_move_to(cr, W / 2, 0);
    cairo_line_to(cr, 0, H * 0.6);
    cairo_move_to(cr, W / 2, 0);
    cairo_line_to(cr, W, H * 0.6);
    cairo_stroke(cr);
    cairo_rectangle(cr, 0, H * 0.78, W, H * 0.22);
    Set_Rgb(cr, Rgba{70, 58, 40, 255});
    cairo_fill(cr);
    return Frac_Rect{0, 0, 0, 0};
}

// The service record's board in the tent: green baize with a brass tack in each corner, the
// soldier's keepsakes pinned down its left margin, where the record's columns leave room in
// every screen mode: his photograph from home, his dog tags on their bead chain and his bar
// of ribbons.
void Record_Keepsakes(cairo_t* cr, Rng& rng, double W, double H) {
    for (int k = 0; k < 1400; ++k) { // the baize's nap
        const double x = 32 + rng.Next() * (W - 64), y = 18 + rng.Next() * (H - 36), a = rng.Next() * kPi;
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x + std::cos(a) * 2.5, y + std::sin(a) * 2.5);
        Set_Rgb(cr, rng.Next() < 0.5 ? Rgba{60, 96, 70, 255} : Rgba{16, 34, 24, 255}, 0.35);
        cairo_set_line_width(cr, 0.6);
        cairo_stroke(cr);
    }
    auto tack = [&](double x, double y, Rgba c) {
        Circle(cr, x + 0.8, y + 1.2, 3.2);
        Set_Rgb(cr, kInk, 0.4);
        cairo_fill(cr);
        cairo_pattern_t* g = cairo_pattern_create_radial(x - 1, y - 1, 0.3, x, y, 3.2);
        cairo_pattern_add_color_stop_rgb(g, 0, 1, 1, 0.9);
        cairo_pattern_add_color_stop_rgb(g, 1, c.r / 255.0, c.g / 255.0, c.b / 255.0);
        Circle(cr, x, y, 3);
        cairo_set_source(cr, g);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
    };
    const Rgba brass{190, 150, 60, 255}, red{180, 40, 36, 255};
    for (double x : {38.0, W - 38})
        for (double y : {24.0, H - 24}) tack(x, y, brass);
    const double mx = W * 0.142; // the middle of the margin
    // the photograph: a white-bordered print, a little askew, of him in his helmet at home
    cairo_save(cr);
    cairo_translate(cr, mx, 72);
    cairo_rotate(cr, -0.07);
    cairo_rectangle(cr, -19 + 1.5, -25 + 2, 38, 50);
    Set_Rgb(cr, kInk, 0.35);
    cairo_fill(cr);
    cairo_rectangle(cr, -19, -25, 38, 50);
    Set_Rgb(cr, Rgba{236, 230, 212, 255});
    cairo_fill(cr);
    cairo_rectangle(cr, -15, -21, 30, 36);
    cairo_pattern_t* sky = cairo_pattern_create_linear(0, -21, 0, 15);
    cairo_pattern_add_color_stop_rgb(sky, 0, 0.78, 0.7, 0.55);
    cairo_pattern_add_color_stop_rgb(sky, 1, 0.5, 0.42, 0.3);
    cairo_set_source(cr, sky);
    cairo_fill(cr);
    cairo_pattern_destroy(sky);
    Circle(cr, 0, -4, 6.5); // his head, helmet and shoulders in sepia
    Set_Rgb(cr, Rgba{214, 184, 150, 255});
    cairo_fill(cr);
    cairo_arc(cr, 0, -6, 8.5, kPi, 2 * kPi);
    cairo_close_path(cr);
    Set_Rgb(cr, Rgba{92, 84, 60, 255});
    cairo_fill(cr);
    cairo_move_to(cr, -14, 15);
    cairo_curve_to(cr, -12, 5, -6, 3, 0, 3);
    cairo_curve_to(cr, 6, 3, 12, 5, 14, 15);
    cairo_close_path(cr);
    Set_Rgb(cr, Rgba{110, 98, 66, 255});
    cairo_fill(cr);
    cairo_restore(cr);
    tack(mx, 49, red);
    // the dog tags, hanging on their bead chain from a pin
    const double chain_top = 118;
    for (int k = 0; k < 26; ++k) {
        const double t = k / 25.0, a = t * 2 * kPi;
        Circle(cr, mx + std::sin(a) * 9, chain_top + (1 - std::cos(a)) * 22, 0.9);
        Set_Rgb(cr, Rgba{190, 190, 196, 255});
        cairo_fill(cr);
    }
    for (int k = 0; k < 2; ++k) {
        cairo_save(cr);
        cairo_translate(cr, mx - 3 + k * 7, chain_top + 52 + k * 4);
        cairo_rotate(cr, -0.15 + k * 0.3);
        Rounded_Rect(cr, -8, -12, 16, 24, 5);
        cairo_pattern_t* g = cairo_pattern_create_linear(-8, -12, 8, 12);
        cairo_pattern_add_color_stop_rgb(g, 0, 0.88, 0.88, 0.9);
        cairo_pattern_add_color_stop_rgb(g, 1, 0.5, 0.52, 0.56);
        cairo_set_source(cr, g);
        cairo_fill_preserve(cr);
        cairo_pattern_destroy(g);
        Set_Rgb(cr, kInk, 0.6);
        cairo_set_line_width(cr, 0.8);
        cairo_stroke(cr);
        for (int l = 0; l < 3; ++l) { // the stamped lines
            cairo_move_to(cr, -5, -4 + l * 4);
            cairo_line_to(cr, 4 - l, -4 + l * 4);
        }
        Set_Rgb(cr, kInk, 0.45);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
        cairo_restore(cr);
    }
    tack(mx, chain_top, brass);
    // the bar of ribbons
    const Rgba ribbons[] = {{170, 40, 40, 255}, {40, 70, 150, 255}, {200, 170, 50, 255}};
    for (int k = 0; k < 3; ++k) {
        cairo_rectangle(cr, mx - 18 + k * 12, 222, 12, 9);
        Set_Rgb(cr, ribbons[k]);
        cairo_fill(cr);
        cairo_rectangle(cr, mx - 18 + k * 12 + 5, 222, 2, 9);
        Set_Rgb(cr, Rgba{240, 236, 220, 255}, 0.8);
        cairo_fill(cr);
    }
    cairo_rectangle(cr, mx - 18, 222, 36, 9);
    Set_Rgb(cr, kInk, 0.7);
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
    tack(mx, 226, brass);
}

// A slate in a wooden frame, for pages of written text, on a wall of planks. `wall=tent`
// hangs a record board of green baize on a tent's canvas by lamplight (its seams, a pole and
// the lamp's warm pool over the board), the soldier's keepsakes pinned down its margin; `ruled=1` rules it for a tally: three columns and chalked tallies.
Frac_Rect Slate(cairo_t* cr, Rng& rng, double W, double H, const std::string&, const Arg_Reader& r) {
    const std::string wall = r.Str("wall", "planks");
    if (wall != "planks" && wall != "tent") {
        r.error = "wall= takes planks or tent, not '" + wall + "'";
        return Frac_Rect{0, 0, 0, 0};
    }
    const bool ruled = r.Int("ruled", 0, 0, 1) == 1;
    if (wall == "tent") {
        Vertical_Gradient(cr, 0, H, Rgba{128, 112, 72, 255}, Rgba{74, 62, 38, 255});
        Set_Rgb(cr, Rgba{90, 76, 48, 255}, 0.8);
        cairo_set_line_width(cr, 1.5);
        for (double x = 12; x < W; x += 64) { // the canvas's seams
            cairo_move_to(cr, x, 0);
            cairo_line_to(cr, x + 6, H);
            cairo_stroke(cr);
        }
        for (double x : {10.0, W - 18}) { // the tent's poles either side
            cairo_rectangle(cr, x, 0, 8, H);
            Set_Rgb(cr, Rgba{96, 70, 40, 255});
            cairo_fill(cr);
        }
    } else {
        for (int k = 0; k < 16; ++k) {
            cairo_rectangle(cr, 0, k * 20, W, 20);
            Set_Rgb(cr, writers::Mix(Rgba{110, 76, 44, 255}, Rgba{84, 58, 34, 255}, (k * 7 % 5) / 5.0f));
            cairo_fill_preserve(cr);
            Set_Rgb(cr, Rgba{46, 30, 18, 255});
            cairo_set_line_width(cr, 1);
            cairo_stroke(cr);
        }
    }
    const Frac_Rect board = {30, 16, W - 30, H - 16};
    Rounded_Rect(cr, 26, 12, W - 52, H - 24, 8); // the frame
    Set_Rgb(cr, wall == "tent" ? Rgba{120, 84, 46, 255} : Rgba{70, 46, 26, 255});
    cairo_fill(cr);
    Rounded_Rect(cr, 30, 16, W - 60, H - 32, 6);
    Set_Rgb(cr, ruled ? Rgba{30, 36, 42, 255} : wall == "tent" ? Rgba{30, 58, 42, 255} : Rgba{34, 52, 40, 255});
    cairo_fill_preserve(cr);
    Set_Rgb(cr, kInk, 0.6);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    if (wall == "tent") Record_Keepsakes(cr, rng, W, H);
    for (int k = 0; k < (wall == "tent" ? 0 : 40); ++k) { // chalk dust
        Set_Rgb(cr, kWhite, 0.03 + 0.03 * rng.Next());
        const double dx = 40 + rng.Next() * (W - 80), dy = 24 + rng.Next() * (H - 48), len = 10 + rng.Next() * 30;
        cairo_set_line_width(cr, 2 + rng.Next() * 4);
        cairo_move_to(cr, dx, dy);
        cairo_line_to(cr, dx + len, dy + len * 0.2 * (rng.Next() - 0.5));
        cairo_stroke(cr);
    }
    if (ruled) {
        Set_Rgb(cr, kWhite, 0.16);
        cairo_set_line_width(cr, 1.5);
        for (double x : {W * 0.43, W * 0.67}) { // between the page's three columns
            cairo_move_to(cr, x, 28);
            cairo_line_to(cr, x + 1, H - 28);
        }
        cairo_stroke(cr);
        for (int g = 0; g < 3; ++g) { // tallies in fives, down in the corner
            const double gx = 72 + g * 22, gy = H - 40;
            for (int k = 0; k < 4; ++k) {
                cairo_move_to(cr, gx + k * 4, gy);
                cairo_line_to(cr, gx + k * 4 + 1, gy + 12);
            }
            cairo_move_to(cr, gx - 3, gy + 9);
            cairo_line_to(cr, gx + 16, gy + 2);
            Set_Rgb(cr, kWhite, 0.3);
            cairo_stroke(cr);
        }
    }
    if (wall == "tent") { // the lamp's warm pool over the slate from the upper left
        cairo_pattern_t* g = cairo_pattern_create_radial(W * 0.2, 0, 10, W * 0.2, 0, W * 0.8);
        cairo_pattern_add_color_stop_rgba(g, 0, 1.0, 0.85, 0.5, 0.22);
        cairo_pattern_add_color_stop_rgba(g, 1, 1.0, 0.85, 0.5, 0.0);
        cairo_set_source(cr, g);
        cairo_paint(cr);
        cairo_pattern_destroy(g);
    }
    return board;
}

// The camp at night, its tents burning.
// A tongue of flame from (x, base) up to `fh`, `fw` wide at its foot, over its own glow.
void Flame(cairo_t* cr, double x, double base, double fw, double fh) {
    cairo_pattern_t* glow = cairo_pattern_create_radial(x, base - fh * 0.4, 0, x, base - fh * 0.4, fh * 1.1);
    cairo_pattern_add_color_stop_rgba(glow, 0, 1, 0.6, 0.2, 0.45);
    cairo_pattern_add_color_stop_rgba(glow, 1, 1, 0.45, 0.1, 0);
    cairo_set_source(cr, glow);
    cairo_arc(cr, x, base - fh * 0.4, fh * 1.1, 0, 6.2832);
    cairo_fill(cr);
    cairo_pattern_destroy(glow);
    for (int layer = 0; layer < 2; ++layer) {
        const double k = layer ? 0.55 : 1.0;
        cairo_move_to(cr, x - fw * k / 2, base);
        cairo_curve_to(cr, x - fw * k * 0.6, base - fh * k * 0.5, x - fw * k * 0.1, base - fh * k * 0.6, x,
                       base - fh * k);
        cairo_curve_to(cr, x + fw * k * 0.15, base - fh * k * 0.55, x + fw * k * 0.6, base - fh * k * 0.45,
                       x + fw * k / 2, base);
        cairo_close_path(cr);
        Set_Rgb(cr, layer ? Rgba{255, 226, 120, 255} : Rgba{240, 120, 32, 255});
        cairo_fill(cr);
    }
}

// The camp burning, seen from the fields below it at night: the dark hills, the row of tents
// and huts with the watchtower and the flag, the fires eating them, the glow over the camp and
// the smoke rising from each fire and thinning out into the sky under a night sky dark with
// smoke. With `sky=0` the sky is left clear, so that the picture rises into view under a
// page's own smoky sky without an edge: the camp comes up over the horizon, not a second sky
// over the first.
Frac_Rect Camp_Burning(cairo_t* cr, Rng& rng, double W, double H, const std::string&, const Arg_Reader& r) {
    const double horizon = H * 0.52, base = H * 0.66;
    if (r.Str("sky", "1") != "0") Vertical_Gradient(cr, 0, horizon, Rgba{20, 10, 12, 255}, Rgba{70, 30, 22, 255});
    // the glow of the fires on the smoke over the camp, fading upward into the clear sky
    cairo_pattern_t* glow = cairo_pattern_create_linear(0, H * 0.3, 0, horizon);
    cairo_pattern_add_color_stop_rgba(glow, 0, 0.75, 0.28, 0.1, 0);
    cairo_pattern_add_color_stop_rgba(glow, 1, 0.8, 0.32, 0.12, 0.7);
    cairo_set_source(cr, glow);
    cairo_rectangle(cr, 0, H * 0.3, W, horizon - H * 0.3 + 2);
    cairo_fill(cr);
    cairo_pattern_destroy(glow);
    Hills(cr, rng, W, H, horizon, 10, Rgba{40, 24, 20, 255});
    const Rgba dark{26, 18, 14, 255};
    // the watchtower on the left, the flagpole with its torn flag on the right
    cairo_set_line_width(cr, 3);
    Set_Rgb(cr, dark);
    for (double dx : {-12.0, 12.0}) {
        cairo_move_to(cr, 46 + dx, base);
        cairo_line_to(cr, 46 + dx * 0.6, base - 92);
    }
    cairo_move_to(cr, 34, base - 30);
    cairo_line_to(cr, 58, base - 60);
    cairo_move_to(cr, 58, base - 30);
    cairo_line_to(cr, 34, base - 60);
    cairo_stroke(cr);
    cairo_rectangle(cr, 30, base - 108, 32, 18);
    cairo_fill(cr);
    cairo_move_to(cr, 26, base - 108);
    cairo_line_to(cr, 46, base - 122);
    cairo_line_to(cr, 66, base - 108);
    cairo_close_path(cr);
    cairo_fill(cr);
    cairo_rectangle(cr, W - 62, base - 110, 3, 110);
    cairo_fill(cr);
    cairo_move_to(cr, W - 59, base - 108);
    cairo_line_to(cr, W - 30, base - 102);
    cairo_line_to(cr, W - 38, base - 96);
    cairo_line_to(cr, W - 28, base - 88);
    cairo_line_to(cr, W - 59, base - 90);
    cairo_close_path(cr);
    Set_Rgb(cr, Rgba{60, 40, 70, 255});
    cairo_fill(cr);
    // a hut and the tents along the camp road, the fires rising from behind them and out of
    // their roofs, the smoke from each fire
    struct Fire {
        double x, top, w, h;
    };
    const Fire fires[] = {{110, base - 22, 40, 56},
                          {250, base - 22, 44, 64},
                          {335, base - 58, 60, 76},
                          {420, base - 20, 34, 48},
                          {46, base - 100, 22, 30}};
    for (const Fire& f : fires)
        Smoke_Plume(cr, rng, f.x, f.top - f.h * 0.7, f.x + 40 + rng.Next() * 30, H * 0.04, 10, 44,
                    Rgba{52, 44, 44, 255}, 0.75, 0.0);
    for (const Fire& f : fires) { // the flames behind the roofs
        Flame(cr, f.x - f.w * 0.25, f.top + 6, f.w * 0.6, f.h * 0.8);
        Flame(cr, f.x + f.w * 0.2, f.top + 6, f.w * 0.5, f.h * 0.65);
        Flame(cr, f.x, f.top + 6, f.w * 0.7, f.h);
    }
    const Rgba canvas{66, 44, 30, 255};
    cairo_rectangle(cr, 300, base - 44, 70, 44);
    Set_Rgb(cr, Rgba{52, 36, 26, 255});
    cairo_fill(cr);
    cairo_move_to(cr, 292, base - 44);
    cairo_line_to(cr, 335, base - 60);
    cairo_line_to(cr, 378, base - 44);
    cairo_close_path(cr);
    cairo_fill(cr);
    cairo_rectangle(cr, 316, base - 32, 12, 12); // its window, lit by the fire inside
    cairo_rectangle(cr, 342, base - 32, 12, 12);
    Set_Rgb(cr, Rgba{255, 170, 60, 255});
    cairo_fill(cr);
    for (double cx : {110.0, 190.0, 250.0, 420.0}) {
        Tent(cr, cx, base, 34, canvas);
        cairo_move_to(cr, cx - 34, base); // the side toward the fire lit
        cairo_line_to(cr, cx, base - 34 * 0.9);
        Set_Rgb(cr, Rgba{230, 120, 50, 255}, 0.6);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
    }
    for (const Fire& f : fires) // small flames licking the canvas in front
        if (f.top > base - 30) Flame(cr, f.x + f.w * 0.3, base - 2, f.w * 0.35, f.h * 0.35);
    // the ground in front, over the foot of the camp
    Hills(cr, rng, W, H, base + 4, 2, Rgba{30, 20, 14, 255});
    Vertical_Gradient(cr, base + 6, H, Rgba{34, 22, 16, 255}, Rgba{16, 10, 8, 255});
    for (int k = 0; k < 60; ++k) { // sparks flying up from the fires
        const Fire& f = fires[k % 5];
        Set_Rgb(cr, Rgba{255, 200, 90, 255}, 0.5 + 0.5 * rng.Next());
        cairo_arc(cr, f.x + (rng.Next() - 0.3) * 50, f.top - f.h - rng.Next() * 60, 0.8 + rng.Next(), 0, 6.2832);
        cairo_fill(cr);
    }
    // a lorry burnt out on the track below the camp, on the right
    cairo_rectangle(cr, W * 0.66, H * 0.78, 70, 26);
    cairo_rectangle(cr, W * 0.66 + 70, H * 0.78 + 8, 22, 18);
    Set_Rgb(cr, Rgba{22, 16, 12, 255});
    cairo_fill(cr);
    for (double wx : {W * 0.66 + 14, W * 0.66 + 56, W * 0.66 + 82}) {
        Circle(cr, wx, H * 0.78 + 28, 8);
        Fill(cr, Rgba{12, 10, 8, 255});
    }
    Flame(cr, W * 0.66 + 30, H * 0.78 + 2, 26, 30);
    Smoke_Plume(cr, rng, W * 0.66 + 30, H * 0.78 - 20, W * 0.66 + 60, H * 0.2, 6, 30, Rgba{46, 40, 40, 255}, 0.6, 0.0);
    Wire(cr, W, H * 0.9);
    for (int r = 0; r < 2; ++r) // a heap of sandbags in the foreground on the left
        for (int k = 0; k < 5 - r; ++k) {
            cairo_save(cr);
            cairo_translate(cr, 14 + k * 26 + r * 13, H * 0.97 - r * 12);
            cairo_scale(cr, 14, 7);
            cairo_arc(cr, 0, 0, 1, 0, 6.2832);
            cairo_restore(cr);
            Set_Rgb(cr, Rgba{58, 46, 34, 255});
            cairo_fill_preserve(cr);
            Set_Rgb(cr, kInk);
            cairo_set_line_width(cr, 1);
            cairo_stroke(cr);
        }
    return Frac_Rect{0, 0, 0, 0};
}

// Cloth lining, `colour=` red, steel or olive.
Frac_Rect Velvet(cairo_t* cr, Rng&, double W, double H, const std::string&, const Arg_Reader& r) {
    const Rgba c = r.Str("colour", "red") == "steel" ? Rgba{40, 56, 90, 255}
                   : r.Str("colour", "red") == "olive" ? Rgba{40, 70, 40, 255}
                                                      : Rgba{110, 24, 30, 255};
    Vertical_Gradient(cr, 0, H, Rgba{110, 76, 44, 255}, Rgba{60, 40, 22, 255});
    const Frac_Rect board = {24, 14, W - 24, H - 14};
    cairo_rectangle(cr, 24, 14, W - 48, H - 28);
    Fill_Shaded(cr, cairo_pattern_create_radial(W / 2, H / 2, 10, W / 2, H / 2, W * 0.6), c, 1.3f, 0.6f, false);
    for (int k = 0; k < 30; ++k) { // the nap of the cloth
        Set_Rgb(cr, kInk, 0.08);
        cairo_set_line_width(cr, 1);
        const double y = 20 + k * (H - 40) / 30;
        cairo_move_to(cr, 26, y);
        cairo_line_to(cr, W - 26, y + 3);
        cairo_stroke(cr);
    }
    return board;
}

struct Named_Theme {
    const char* name;
    Frac_Rect (*draw)(cairo_t*, Rng&, double, double, const std::string&, const Arg_Reader&);
};
const Named_Theme kThemes[] = {
    {"dusk", Dusk},     {"sky", Night_Sky},       {"night", Night_Hills}, {"camp_night", Night_Hills},
    {"camp", Camp_Day}, {"camp_dusk", Camp_Dusk}, {"sea", Sea},           {"coast", Sea},
    {"field", Field},   {"dark", Dark_Ridge},     {"death", Dark_Ridge},  {"paper", Paper},
    {"map", Map_Table}, {"tent", Tent_Inside},    {"board", Slate},       {"camp_fire", Camp_Burning},
    {"velvet", Velvet},
};

} // namespace

// ---- The page painters (the registry names them) ----

// A whole-view backdrop: 512 x 320 (the 2.4 x 1.5 units of the widest view), plain.
// With `sharp=1` the backdrop is painted at twice the size (1024 x 640), for a page whose
// drawing stands out sharp on the wide screens. With `edge=left` the picture is a page that
// slides in over another from the right: a margin a twentieth of its width wide on its left
// holds the page's deckled paper rim and the shadow it casts on the page below, so its edge
// reads as a page's and not as a seam (the scene widens the object by as much, to the left).
bool Backdrop(const std::string& root, const std::string& image, const Arg_Reader& r) {
    const std::string theme = r.Str("theme", "dusk");
    if (theme == "menu") return Menu_Backdrop(root, image);
    const std::string title = r.Str("title", "");
    const int scale = r.Int("sharp", 0, 0, 1) ? 2 : 1;
    const std::string edge = r.Str("edge", "");
    if (!edge.empty() && edge != "left") r.error = "edge= takes left, not '" + edge + "'";
    if (!r.error.empty()) return false;
    const double W = 512, H = 320, margin = edge.empty() ? 0 : W * 0.05;
    Paint p((int)((W + margin) * scale), (int)(H * scale));
    cairo_t* cr = p.cr();
    cairo_scale(cr, scale, scale);
    Rng rng(Name_Hash(image));
    const Named_Theme* drawn = nullptr;
    for (const Named_Theme& t : kThemes)
        if (theme == t.name) drawn = &t;
    if (drawn == nullptr) {
        r.error = "unknown backdrop theme '" + theme + "'";
        return false;
    }
    if (margin > 0) {
        cairo_save(cr);
        cairo_translate(cr, margin, 0);
        cairo_rectangle(cr, 0, 0, W, H);
        cairo_clip(cr);
    }
    const Frac_Rect board = drawn->draw(cr, rng, W, H, theme, r); // its face in pixels, where it has one
    if (r.Str("night", "0") == "1") Night(cr, rng, W, H);
    Frac_Rect words = title.empty() ? Frac_Rect{0, 0, 0, 0} : Label(cr, title, 0, 14, W, 60, 36, kGold);
    Frac_Rect face = board;
    if (margin > 0) {
        for (Frac_Rect* f : {&words, &face})
            if (f->x1 > f->x0) f->x0 += margin, f->x1 += margin;
        cairo_restore(cr);
        Page_Edge(cr, margin, H, margin, -1);
    }
    Note_Words(image, title, words, W + margin, H, face.x1 > face.x0 ? &face : nullptr);
    return Save_Picture(p, root, image, false);
}

// A button sheet: rest, lit (the hover look), selected and pressed, one animation each.
// With `choice=1` the button is one of a set of choices: a round lamp left of its caption is
// dark, and in the selected look lit green with a tick, so which choice holds can be told
// without comparing colours.
// With `tip=left` (or `right`) the caption the game shows on hover stands on that side of the
// pointer: the button's own caption is painted on the other side and a sign (`icon=` skip,
// back, fight or go) on the tooltip's side, so a pointer resting in the middle of the button
// leaves its caption in sight.
bool Button(const std::string& root, const std::string& image, const Arg_Reader& r) {
    const std::string text = r.Str("text", "");
    const int w = r.Int("w", 256, 32, 512), h = r.Int("h", 64, 16, 256);
    const bool choice = r.Int("choice", 0, 0, 1) == 1;
    const std::string tip = r.Str("tip", ""), icon = r.Str("icon", "go");
    if (!tip.empty() && tip != "left" && tip != "right") {
        r.error = "tip= takes left or right, not '" + tip + "'";
        return false;
    }
    if (icon != "go" && icon != "skip" && icon != "back" && icon != "fight") {
        r.error = "unknown button icon '" + icon + "'";
        return false;
    }
    const Rgba base = Colour_Named(r.Str("colour", "olive"));
    Picture_Facts facts;
    facts.button = true;
    const bool ok = Write_Sheet(root, image, SheetLayout{w, h, 1, 4}, true,
                       [&](cairo_t* cr, int f, double x, double y, double cw, double ch) {
                           const Rgba plate = f == 1 ? writers::Shade(base, 1.35f)
                                              : f == 2 ? writers::Mix(base, kGold, 0.5f)
                                              : f == 3 ? writers::Shade(base, 0.7f)
                                                       : base;
                           Rounded_Rect(cr, x + 3, y + 3, cw - 6, ch - 6, ch * 0.2);
                           Set_Rgb(cr, kInk);
                           cairo_fill(cr);
                           Rounded_Rect(cr, x + 6, y + 6, cw - 12, ch - 12, ch * 0.16);
                           Set_Rgb(cr, plate);
                           cairo_fill_preserve(cr);
                           Set_Rgb(cr, f == 1 || f == 2 ? kGold : writers::Shade(base, 1.5f));
                           cairo_set_line_width(cr, f == 1 || (choice && f == 2) ? 4 : 2);
                           cairo_stroke(cr);
                           double left = x + 8, right = x + cw - 8;
                           if (!tip.empty()) {
                               // The sign in a dark round well on the tooltip's side.
                               const double r0 = ch * 0.3;
                               const double cx = tip == "left" ? x + cw * 0.2 : x + cw * 0.8, cy = y + ch / 2;
                               cairo_arc(cr, cx, cy, r0, 0, 6.2832);
                               Set_Rgb(cr, writers::Shade(plate, 0.55f));
                               cairo_fill_preserve(cr);
                               Set_Rgb(cr, kInk);
                               cairo_set_line_width(cr, 2);
                               cairo_stroke(cr);
                               Set_Rgb(cr, f == 1 ? kWhite : kPaper);
                               const double s0 = r0 * 0.55;
                               auto chevron = [&](double ax, double dir) {
                                   cairo_move_to(cr, ax - dir * s0 * 0.5, cy - s0);
                                   cairo_line_to(cr, ax + dir * s0 * 0.5, cy);
                                   cairo_line_to(cr, ax - dir * s0 * 0.5, cy + s0);
                                   cairo_close_path(cr);
                                   cairo_fill(cr);
                               };
                               if (icon == "skip") {
                                   chevron(cx - s0 * 0.45, 1);
                                   chevron(cx + s0 * 0.45, 1);
                               } else if (icon == "back") {
                                   chevron(cx, -1);
                               } else if (icon == "fight") { // a five-pointed star
                                   for (int k = 0; k < 10; ++k) {
                                       const double a = -1.5708 + k * 0.6283, rr = k % 2 ? s0 * 0.45 : s0 * 1.1;
                                       if (k == 0) cairo_move_to(cr, cx + rr * std::cos(a), cy + rr * std::sin(a));
                                       else cairo_line_to(cr, cx + rr * std::cos(a), cy + rr * std::sin(a));
                                   }
                                   cairo_close_path(cr);
                                   cairo_fill(cr);
                               } else {
                                   chevron(cx, 1);
                               }
                               // The caption clear of the tooltip: right of 0.46 of the width, or
                               // left of 0.64 (a tooltip right of the pointer starts 0.11 beyond it).
                               if (tip == "left") left = x + cw * 0.46;
                               else right = x + cw * 0.64;
                           }
                           if (choice) {
                               const double r0 = ch * 0.24, cx = x + 10 + r0, cy = y + ch / 2;
                               cairo_arc(cr, cx, cy, r0, 0, 6.2832);
                               Set_Rgb(cr, kInk);
                               cairo_fill(cr);
                               cairo_arc(cr, cx, cy, r0 - 2.5, 0, 6.2832);
                               Set_Rgb(cr, f == 2 ? Rgba{70, 200, 70, 255} : Rgba{52, 48, 40, 255});
                               cairo_fill(cr);
                               if (f == 2) { // the tick
                                   cairo_move_to(cr, cx - r0 * 0.5, cy);
                                   cairo_line_to(cr, cx - r0 * 0.12, cy + r0 * 0.42);
                                   cairo_line_to(cr, cx + r0 * 0.55, cy - r0 * 0.45);
                                   Set_Rgb(cr, kWhite);
                                   cairo_set_line_width(cr, r0 * 0.28);
                                   cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
                                   cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
                                   cairo_stroke(cr);
                               }
                               left = cx + r0 + 2;
                           }
                           const Frac_Rect ink =
                               Label(cr, text, left, y + 6, right - left, ch - 12, ch * 0.42, f == 1 ? kWhite : kPaper);
                           // The caption's place on the button, for the check of what a tooltip hides.
                           if (f == 0 && ink.x1 > ink.x0)
                               facts.words = {{Frac_Rect{(ink.x0 - x) / cw, (ink.y0 - y) / ch, (ink.x1 - x) / cw,
                                                         (ink.y1 - y) / ch},
                                               text}};
                       },
                       {{0}, {1}, {2}, {3}}, 0.4f, 0.1f);
    Note_Picture(image, facts);
    return ok;
}

// A static keyed picture with text: a paper plate, a dark plate or bare text. With `posts=P`
// the plate is a signboard: the lower P percent of the picture holds the two wooden posts it
// is nailed to, down to the ground it stands on.
bool Plate(const std::string& root, const std::string& image, const Arg_Reader& r) {
    const std::string text = r.Str("text", ""), look = r.Str("look", "paper");
    const int w = r.Int("w", 512, 16, 1024), full_h = r.Int("h", 128, 16, 1024), size = r.Int("size", 28, 8, 120);
    const double posts = r.Int("posts", 0, 0, 90) / 100.0;
    if (posts > 0 && look == "bare") r.error = "posts= is for a paper or dark plate";
    if (!r.error.empty()) return false;
    const int h = (int)std::lround(full_h * (1 - posts));
    Paint p(w, full_h);
    cairo_t* cr = p.cr();
    if (posts > 0)
        for (double x : {w * 0.2, w * 0.8 - 14}) {
            cairo_rectangle(cr, x, h - 12, 14, full_h - h + 10);
            Set_Rgb(cr, kInk);
            cairo_fill(cr);
            cairo_rectangle(cr, x + 2, h - 12, 10, full_h - h + 8);
            Set_Rgb(cr, Rgba{120, 84, 50, 255});
            cairo_fill(cr);
            cairo_rectangle(cr, x + 2, h - 12, 4, full_h - h + 8);
            Set_Rgb(cr, Rgba{150, 110, 68, 255});
            cairo_fill(cr);
        }
    Rgba ink = kPaper;
    if (look == "paper" || look == "dark") {
        Rounded_Rect(cr, 2, 2, w - 4, h - 4, 12);
        Set_Rgb(cr, kInk);
        cairo_fill(cr);
        Rounded_Rect(cr, 6, 6, w - 12, h - 12, 10);
        Set_Rgb(cr, look == "paper" ? kPaper : Rgba{40, 44, 36, 255});
        cairo_fill_preserve(cr);
        Set_Rgb(cr, kGold);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        ink = look == "paper" ? kInk : kPaper;
    } else if (look != "bare") {
        r.error = "unknown plate look '" + look + "'";
        return false;
    }
    // With `gauge=F` the words stand in the left F of the plate and the rest is a sunken
    // groove, from 0.25 to 0.75 of the height and to 3% short of the right end, that a bar is
    // laid in (a gauge's frame).
    const double gauge = r.Int("gauge", 0, 0, 90) / 100.0;
    double text_w = w - 20;
    if (gauge > 0) {
        text_w = w * gauge - 14;
        Rounded_Rect(cr, w * gauge, h * 0.25, w * (0.97 - gauge), h * 0.5, h * 0.1);
        Set_Rgb(cr, Rgba{18, 20, 16, 255});
        cairo_fill_preserve(cr);
        Set_Rgb(cr, kInk);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    }
    const Frac_Rect words = Label(cr, text, 10, 8, text_w, h - 16, size,
                                  look == "bare" ? Colour_Named(r.Str("colour", "paper")) : ink, true, look != "paper");
    Note_Words(image, text, words, w, full_h);
    // Bare words are written soft-edged, for a plain slot: keyed, their anti-aliased rims and
    // their shadow would be cut to a jagged outline.
    return Save_Picture(p, root, image, look != "bare");
}

// A figure sheet: 8 cells; animation k steps through two cells (k, k + 4) so every
// animation number the pages ask for exists.
bool Figure(const std::string& root, const std::string& image, const Arg_Reader& r) {
    const int anims = r.Int("anims", 5, 1, 32), size = r.Int("size", 64, 16, 256);
    const Rgba uniform = Colour_Named(r.Str("colour", "olive"));
    std::vector<std::vector<int>> a;
    for (int k = 0; k < anims; ++k) a.push_back({k % 4, k % 4 + 4});
    return Write_Sheet(root, image, SheetLayout{size, size, 4, 2}, true,
                       [&](cairo_t* cr, int f, double x, double y, double w, double h) {
                           Soldier(cr, f, x, y, w, h, uniform);
                       },
                       a, 0.25f, 0.25f, 220);
}

// A vehicle seen from the side, two cells of rolling wheels.
bool Vehicle(const std::string& root, const std::string& image, const Arg_Reader& r) {
    const Rgba body = Colour_Named(r.Str("colour", "olive"));
    const int anims = r.Int("anims", 2, 1, 16);
    std::vector<std::vector<int>> a(anims, std::vector<int>{0, 1});
    return Write_Sheet(root, image, SheetLayout{256, 128, 1, 2}, true,
                       [&](cairo_t* cr, int f, double x, double y, double w, double h) {
                           Rounded_Rect(cr, x + w * 0.08, y + h * 0.45, w * 0.84, h * 0.3, 10);
                           Set_Rgb(cr, body);
                           cairo_fill(cr);
                           Rounded_Rect(cr, x + w * 0.3, y + h * 0.22, w * 0.36, h * 0.26, 8);
                           Set_Rgb(cr, writers::Shade(body, 0.8f));
                           cairo_fill(cr);
                           cairo_set_line_width(cr, 8);
                           cairo_move_to(cr, x + w * 0.62, y + h * 0.32);
                           cairo_line_to(cr, x + w * 0.95, y + h * 0.28);
                           cairo_stroke(cr);
                           for (int k = 0; k < 5; ++k) {
                               const double cx = x + w * (0.16 + k * 0.17), cy = y + h * 0.8;
                               Set_Rgb(cr, kInk);
                               cairo_arc(cr, cx, cy, h * 0.1, 0, 6.2832);
                               cairo_fill(cr);
                               Set_Rgb(cr, kSand);
                               cairo_arc(cr, cx + (f ? 3 : -3), cy, h * 0.03, 0, 6.2832);
                               cairo_fill(cr);
                           }
                       },
                       a, 0.6f, 0.3f, 120);
}

// A lamp (or any two-state light): off and on, then `anims` flickers. A hanging lamp's cell
// is `drop` times as tall as it is wide, its cord running from the cell's top to the shade,
// so that the lamp can hang from a ceiling well above it.
bool Lamp(const std::string& root, const std::string& image, const Arg_Reader& r) {
    const int anims = r.Int("anims", 2, 2, 16);
    const std::string look = r.Str("look", "bulb");
    const int drop = r.Int("drop", 1, 1, 4);
    if (look != "bulb" && look != "hanging" && look != "wall" && look != "lantern")
        r.error = "unknown lamp look '" + look + "' (bulb, hanging, wall or lantern)";
    if (look != "hanging" && drop != 1) r.error = "drop= is for the hanging lamp";
    if (!r.error.empty()) return false;
    std::vector<std::vector<int>> a = {{0}, {1}};
    for (int k = 2; k < anims; ++k) a.push_back({1, k % 4 + 2, 1});
    if (look == "hanging")
        // A lamp hanging from the ridge on its cord, seen from the side: an enamel shade over
        // the bulb, lit by the bulb's glow when it is on.
        return Write_Sheet(
            root, image, SheetLayout{64, 64 * drop, 4, 2}, true,
            [&](cairo_t* cr, int f, double x, double y, double w, double h) {
                const double top = y + h - w; // the square that holds the lamp
                const double cx = x + w / 2, bulb = top + w * 0.6;
                if (f != 0) {
                    const double glow = 0.45 + 0.1 * (f % 4);
                    cairo_pattern_t* g = cairo_pattern_create_radial(cx, bulb, 2, cx, bulb + w * 0.05, w * 0.48);
                    cairo_pattern_add_color_stop_rgba(g, 0, 1, 0.9, 0.55, glow);
                    cairo_pattern_add_color_stop_rgba(g, 1, 1, 0.9, 0.55, 0);
                    cairo_set_source(cr, g);
                    cairo_rectangle(cr, x, top, w, w);
                    cairo_fill(cr);
                    cairo_pattern_destroy(g);
                }
                cairo_rectangle(cr, cx - 1, y, 2, top - y + w * 0.34); // the cord
                Set_Rgb(cr, kInk);
                cairo_fill(cr);
                cairo_arc(cr, cx, bulb, w * 0.09, 0, 6.2832); // the bulb
                Set_Rgb(cr, f ? Rgba{255, 236, 160, 255} : Rgba{150, 146, 126, 255});
                cairo_fill_preserve(cr);
                Set_Rgb(cr, kInk);
                cairo_set_line_width(cr, 1.2);
                cairo_stroke(cr);
                cairo_move_to(cr, cx - w * 0.07, top + w * 0.33); // the shade
                cairo_line_to(cr, cx + w * 0.07, top + w * 0.33);
                cairo_line_to(cr, cx + w * 0.25, top + w * 0.56);
                cairo_line_to(cr, cx - w * 0.25, top + w * 0.56);
                cairo_close_path(cr);
                cairo_pattern_t* s = cairo_pattern_create_linear(cx - w * 0.25, 0, cx + w * 0.25, 0);
                cairo_pattern_add_color_stop_rgb(s, 0, 0.36, 0.44, 0.32);
                cairo_pattern_add_color_stop_rgb(s, 0.35, 0.52, 0.62, 0.46);
                cairo_pattern_add_color_stop_rgb(s, 1, 0.22, 0.28, 0.2);
                cairo_set_source(cr, s);
                cairo_fill_preserve(cr);
                cairo_pattern_destroy(s);
                Set_Rgb(cr, kInk);
                cairo_set_line_width(cr, 1.5);
                cairo_stroke(cr);
            },
            a, 0.1f, 0.1f * drop, 120);
    if (look == "wall" || look == "lantern")
        // A lamp on a wall seen from above: the iron bracket on the wall at the top, its arm,
        // the glass in its wire cage, and when it is on the pool of its light round it. The
        // lantern hangs from the same bracket: a storm lantern's brass cap over its glass, the
        // flame inside, and a warmer, redder light.
        return Write_Sheet(
            root, image, SheetLayout{64, 64, 4, 2}, false,
            [&](cairo_t* cr, int f, double x, double y, double w, double h) {
                const bool lantern = look == "lantern";
                const double cx = x + w / 2, cy = y + h * 0.58, r = w * 0.15;
                if (f != 0) {
                    const double glow = 0.55 + 0.08 * (f % 4);
                    cairo_pattern_t* g = cairo_pattern_create_radial(cx, cy, r, cx, cy, w * 0.48);
                    if (lantern) {
                        cairo_pattern_add_color_stop_rgba(g, 0, 1, 0.78, 0.38, glow);
                        cairo_pattern_add_color_stop_rgba(g, 1, 1, 0.62, 0.25, 0);
                    } else {
                        cairo_pattern_add_color_stop_rgba(g, 0, 1, 0.88, 0.55, glow);
                        cairo_pattern_add_color_stop_rgba(g, 1, 1, 0.8, 0.45, 0);
                    }
                    cairo_set_source(cr, g);
                    cairo_arc(cr, cx, cy, w * 0.48, 0, 6.2832);
                    cairo_fill(cr);
                    cairo_pattern_destroy(g);
                }
                Rounded_Rect(cr, cx - w * 0.16, y + h * 0.08, w * 0.32, h * 0.12, 2); // the bracket
                Set_Rgb(cr, Rgba{54, 54, 58, 255});
                cairo_fill_preserve(cr);
                Set_Rgb(cr, kInk);
                cairo_set_line_width(cr, 1.5);
                cairo_stroke(cr);
                cairo_rectangle(cr, cx - 1.5, y + h * 0.2, 3, cy - r - y - h * 0.2); // its arm
                Set_Rgb(cr, kInk);
                cairo_fill(cr);
                cairo_arc(cr, cx, cy, r, 0, 6.2832); // the glass
                if (lantern)
                    Set_Rgb(cr, f ? Rgba{255, 214, 130, 255} : Rgba{150, 150, 140, 255});
                else
                    Set_Rgb(cr, f ? Rgba{255, 236, 160, 255} : Rgba{170, 166, 146, 255});
                cairo_fill_preserve(cr);
                Set_Rgb(cr, kInk);
                cairo_set_line_width(cr, 1.5);
                cairo_stroke(cr);
                if (lantern) {
                    if (f != 0) { // the flame, seen from above through the glass
                        cairo_arc(cr, cx, cy, r * 0.45, 0, 6.2832);
                        Set_Rgb(cr, Rgba{255, 150, 50, 255});
                        cairo_fill(cr);
                        cairo_arc(cr, cx, cy, r * 0.22, 0, 6.2832);
                        Set_Rgb(cr, Rgba{255, 246, 200, 255});
                        cairo_fill(cr);
                    }
                    cairo_arc(cr, cx, cy, r * 0.62, 0, 6.2832); // the brass cap over the chimney
                    cairo_arc_negative(cr, cx, cy, r * 0.38, 6.2832, 0);
                    Set_Rgb(cr, Rgba{176, 136, 60, 255});
                    cairo_fill_preserve(cr);
                    Set_Rgb(cr, kInk, 0.8);
                    cairo_set_line_width(cr, 1);
                    cairo_stroke(cr);
                    return;
                }
                cairo_move_to(cr, cx - r, cy); // the cage's wires
                cairo_line_to(cr, cx + r, cy);
                cairo_move_to(cr, cx, cy - r);
                cairo_line_to(cr, cx, cy + r);
                Set_Rgb(cr, kInk, 0.7);
                cairo_set_line_width(cr, 1);
                cairo_stroke(cr);
            },
            a, 0.1f, 0.1f, 120);
    return Write_Sheet(root, image, SheetLayout{64, 64, 4, 2}, true,
                       [&](cairo_t* cr, int f, double x, double y, double w, double h) {
                           const double glow = f == 0 ? 0 : 0.5 + 0.1 * (f % 4);
                           if (glow > 0) {
                               cairo_pattern_t* g = cairo_pattern_create_radial(x + w / 2, y + h / 2, 2, x + w / 2,
                                                                                y + h / 2, w / 2);
                               cairo_pattern_add_color_stop_rgba(g, 0, 1, 0.9, 0.5, glow);
                               cairo_pattern_add_color_stop_rgba(g, 1, 1, 0.9, 0.5, 0);
                               cairo_set_source(cr, g);
                               cairo_paint(cr);
                               cairo_pattern_destroy(g);
                           }
                           Set_Rgb(cr, f ? Rgba{255, 230, 140, 255} : Rgba{90, 90, 80, 255});
                           cairo_arc(cr, x + w / 2, y + h / 2, w * 0.16, 0, 6.2832);
                           cairo_fill(cr);
                           Set_Rgb(cr, kInk);
                           cairo_rectangle(cr, x + w * 0.44, y, w * 0.12, h * 0.34);
                           cairo_fill(cr);
                       },
                       a, 0.1f, 0.1f, 120);
}

// A wall switch: up and down.
bool Switch(const std::string& root, const std::string& image, const Arg_Reader&) {
    return Write_Sheet(root, image, SheetLayout{32, 64, 2, 1}, true,
                       [&](cairo_t* cr, int f, double x, double y, double w, double h) {
                           Rounded_Rect(cr, x + 4, y + 4, w - 8, h - 8, 4);
                           Set_Rgb(cr, kSand);
                           cairo_fill(cr);
                           Set_Rgb(cr, kInk);
                           cairo_rectangle(cr, x + w * 0.35, f ? y + h * 0.5 : y + h * 0.2, w * 0.3, h * 0.3);
                           cairo_fill(cr);
                       },
                       {{0}, {1}}, 0.06f, 0.12f);
}

// Numbers 0 to 15 as cells; animation k shows k.
bool Digits(const std::string& root, const std::string& image, const Arg_Reader& r) {
    const std::string prefix = r.Str("prefix", "");
    std::vector<std::vector<int>> a;
    for (int k = 0; k < 16; ++k) a.push_back({k});
    return Write_Sheet(root, image, SheetLayout{128, 64, 4, 4}, true,
                       [&](cairo_t* cr, int f, double x, double y, double w, double h) {
                           Label(cr, prefix + std::to_string(f), x, y, w, h, h * 0.6, kGold);
                       },
                       a, 0.2f, 0.1f);
}

// A perk icon: its symbol with 0 to 3 pips lit (animations 0 to 3 are levels 0 to 3).
bool Icon(const std::string& root, const std::string& image, const Arg_Reader& r) {
    const std::string glyph = r.Str("glyph", "star");
    const Rgba tint = Colour_Named(r.Str("colour", "gold"));
    Picture_Facts facts;
    facts.button = true;
    Note_Picture(image, facts);
    return Write_Sheet(root, image, SheetLayout{64, 64, 2, 2}, true,
                       [&](cairo_t* cr, int f, double x, double y, double w, double h) {
                           const double cx = x + w / 2, cy = y + h * 0.45;
                           Set_Rgb(cr, kInk);
                           cairo_arc(cr, cx, cy, w * 0.4, 0, 6.2832);
                           cairo_fill(cr);
                           Set_Rgb(cr, writers::Shade(tint, 0.5f));
                           cairo_arc(cr, cx, cy, w * 0.36, 0, 6.2832);
                           cairo_fill(cr);
                           std::string sym = glyph == "heart" ? "+" : glyph.substr(0, 1);
                           for (char& c : sym) c = (char)std::toupper((unsigned char)c);
                           Label(cr, sym, x + w * 0.15, y + h * 0.1, w * 0.7, h * 0.7, h * 0.42, kWhite);
                           for (int k = 0; k < 3; ++k) {
                               Set_Rgb(cr, k < f ? kGold : Rgba{60, 60, 60, 255});
                               cairo_arc(cr, cx + (k - 1) * w * 0.2, y + h * 0.9, w * 0.06, 0, 6.2832);
                               cairo_fill(cr);
                           }
                       },
                       {{0}, {1}, {2}, {3}}, 0.16f, 0.16f);
}

// The perk page's locked perk. The page puts it in the texture slot of the HUD's panels,
// and the caption box under the pointer (the HUD's tooltip backing) draws the same frame
// as the locked perks, stretched over the caption: so the frame is the caption box's look,
// a dark plate in an ink rim, with a faint "?" coin on it, which reads as a locked perk on
// the button and keeps the caption's white letters readable.
bool Locked_Perk(const std::string& root, const std::string& image) {
    Picture_Facts facts;
    facts.button = true;
    Note_Picture(image, facts);
    return Write_Sheet(root, image, SheetLayout{64, 64, 2, 2}, true,
                       [&](cairo_t* cr, int, double x, double y, double w, double h) {
                           Rounded_Rect(cr, x + 3, y + 3, w - 6, h - 6, 11); // clear of the cell's rim
                           Set_Rgb(cr, kInk);
                           cairo_fill(cr);
                           Rounded_Rect(cr, x + 6, y + 6, w - 12, h - 12, 8);
                           Set_Rgb(cr, Rgba{40, 44, 36, 255});
                           cairo_fill(cr);
                           cairo_arc(cr, x + w / 2, y + h / 2, w * 0.3, 0, 6.2832);
                           Set_Rgb(cr, Rgba{54, 58, 48, 255});
                           cairo_fill(cr);
                           Label(cr, "?", x + w * 0.2, y + h * 0.15, w * 0.6, h * 0.7, h * 0.4, Rgba{84, 90, 76, 255});
                       },
                       {{0}, {1}, {2}, {3}}, 0.16f, 0.16f);
}

// The main menu's logo: the name, lit, and a glow cycle (animation 2). With `unlit=1` the
// name is not there until it lights: animation 0 is empty and the glow cycle ends on the
// lit name (the page lights its logo when the view has come down to it).
bool Logo(const std::string& root, const std::string& image, const Arg_Reader& r) {
    const std::string text = r.Str("text", "VARNOTH");
    const bool unlit = r.Int("unlit", 0, 0, 1) != 0;
    if (!r.error.empty()) return false;
    std::vector<std::vector<int>> anims = {{0}, {1}, {1, 2, 3, 2, 1, 0}};
    if (unlit) anims = {{0}, {1}, {1, 2, 3, 2, 1}};
    return Write_Sheet(
        root, image, SheetLayout{512, 128, 1, 4}, true,
        [&](cairo_t* cr, int f, double x, double y, double w, double h) {
            if (unlit && f == 0) return;
            if (f > 0) {
                cairo_pattern_t* g = cairo_pattern_create_radial(x + w / 2, y + h / 2, 4, x + w / 2, y + h / 2, w / 2);
                cairo_pattern_add_color_stop_rgba(g, 0, 1, 0.85, 0.4, 0.12 * f);
                cairo_pattern_add_color_stop_rgba(g, 1, 1, 0.85, 0.4, 0);
                cairo_set_source(cr, g);
                cairo_paint(cr);
                cairo_pattern_destroy(g);
            }
            Label(cr, text, x, y, w, h, h * 0.7, writers::Shade(kGold, 0.85f + 0.12f * f));
        },
        anims, 1.0f, 0.25f, 90);
}

// A bullet hole: nothing, then the hole.
bool Hole(const std::string& root, const std::string& image, const Arg_Reader&) {
    return Write_Sheet(root, image, SheetLayout{32, 32, 2, 1}, true,
                       [](cairo_t* cr, int f, double x, double y, double w, double h) {
                           if (!f) return;
                           Set_Rgb(cr, Rgba{60, 56, 50, 255});
                           cairo_arc(cr, x + w / 2, y + h / 2, w * 0.3, 0, 6.2832);
                           cairo_fill(cr);
                           Set_Rgb(cr, kInk);
                           cairo_arc(cr, x + w / 2, y + h / 2, w * 0.17, 0, 6.2832);
                           cairo_fill(cr);
                       },
                       {{0}, {1}}, 0.06f, 0.06f);
}

// A branch reaching in from the right edge with its autumn leaves: still (animation 0) and
// swaying (animation 1).
bool Branch(const std::string& root, const std::string& image, const Arg_Reader&) {
    return Write_Sheet(root, image, SheetLayout{256, 128, 1, 2}, false,
                       [](cairo_t* cr, int f, double x, double y, double w, double h) {
                           const double sway = f * 0.04;
                           const Rgba bark{64, 46, 30, 255};
                           cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
                           auto twig = [&](double x0, double y0, double cx, double cy, double x1, double y1,
                                           double width) {
                               cairo_move_to(cr, x + w * x0, y + h * y0);
                               cairo_curve_to(cr, x + w * cx, y + h * (cy + sway), x + w * cx, y + h * (cy + sway),
                                              x + w * x1, y + h * (y1 + sway * 2));
                               Set_Rgb(cr, kInk);
                               cairo_set_line_width(cr, width + 2);
                               cairo_stroke_preserve(cr);
                               Set_Rgb(cr, bark);
                               cairo_set_line_width(cr, width);
                               cairo_stroke(cr);
                           };
                           twig(1.02, 0.3, 0.7, 0.32, 0.08, 0.55, 9);
                           twig(0.62, 0.36, 0.5, 0.15, 0.38, 0.12, 4);
                           twig(0.4, 0.46, 0.3, 0.7, 0.22, 0.78, 4);
                           twig(0.82, 0.33, 0.75, 0.6, 0.66, 0.72, 3);
                           const double leaves[][3] = {{0.1, 0.55, 0.2}, {0.18, 0.48, 1.1}, {0.24, 0.8, 2.4},
                                                       {0.3, 0.62, 0.6}, {0.38, 0.1, 1.7}, {0.45, 0.2, 2.9},
                                                       {0.52, 0.44, 0.3}, {0.66, 0.74, 2.0}, {0.7, 0.22, 1.4},
                                                       {0.78, 0.56, 0.9}, {0.88, 0.24, 2.6}};
                           for (int k = 0; k < 11; ++k) {
                               const Rgba c = k % 3 == 0   ? Rgba{196, 120, 40, 255}
                                              : k % 3 == 1 ? Rgba{170, 60, 36, 255}
                                                           : Rgba{150, 150, 60, 255};
                               cairo_save(cr);
                               cairo_translate(cr, x + w * leaves[k][0], y + h * (leaves[k][1] + sway * 2));
                               cairo_rotate(cr, leaves[k][2]);
                               cairo_move_to(cr, 0, 0);
                               cairo_curve_to(cr, h * 0.08, -h * 0.07, h * 0.16, -h * 0.02, h * 0.2, 0);
                               cairo_curve_to(cr, h * 0.16, h * 0.02, h * 0.08, h * 0.07, 0, 0);
                               Set_Rgb(cr, kInk);
                               cairo_set_line_width(cr, 1.5);
                               cairo_stroke_preserve(cr);
                               Set_Rgb(cr, c);
                               cairo_fill(cr);
                               cairo_restore(cr);
                           }
                       },
                       {{0}, {0, 1}}, 0.4f, 0.2f, 300);
}

// A falling leaf turning: animations 0 to 2 are three turns.
bool Leaf(const std::string& root, const std::string& image, const Arg_Reader&) {
    return Write_Sheet(root, image, SheetLayout{32, 32, 2, 2}, false,
                       [](cairo_t* cr, int f, double x, double y, double w, double h) {
                           const double squeeze = 0.3 + 0.25 * f;
                           cairo_save(cr);
                           cairo_translate(cr, x + w / 2, y + h / 2);
                           cairo_rotate(cr, 0.6 + f * 0.5);
                           cairo_scale(cr, 1.0, squeeze + 0.3);
                           cairo_move_to(cr, -w * 0.42, 0);
                           cairo_curve_to(cr, -w * 0.1, -h * 0.3, w * 0.2, -h * 0.3, w * 0.42, 0);
                           cairo_curve_to(cr, w * 0.2, h * 0.3, -w * 0.1, h * 0.3, -w * 0.42, 0);
                           cairo_restore(cr);
                           Set_Rgb(cr, kInk);
                           cairo_set_line_width(cr, 1);
                           cairo_stroke_preserve(cr);
                           Set_Rgb(cr, Rgba{196, 120, 40, 255});
                           cairo_fill(cr);
                       },
                       {{0}, {1}, {2}}, 0.06f, 0.06f);
}

// A conversation portrait or a room behind one (people.cpp).
bool Portrait(const std::string& root, const std::string& image, const Arg_Reader& r) {
    return Paint_Portrait(root, image, r.a, r.error);
}
bool Room_Art(const std::string& root, const std::string& image, const Arg_Reader& r) {
    return Paint_Room(root, image, r.a, r.error);
}
bool Banner(const std::string& root, const std::string& image, const Arg_Reader& r) {
    return Paint_Banner(root, image, r.a, r.error);
}

// The title's seal: round, then pressed with its ring (animation 1).
bool Seal(const std::string& root, const std::string& image, const Arg_Reader&) {
    return Write_Sheet(root, image, SheetLayout{128, 128, 2, 1}, true,
                       [](cairo_t* cr, int f, double x, double y, double w, double h) {
                           const double cx = x + w / 2, cy = y + h / 2;
                           Set_Rgb(cr, kRed);
                           cairo_arc(cr, cx, cy, w * 0.42, 0, 6.2832);
                           cairo_fill(cr);
                           Set_Rgb(cr, writers::Shade(kRed, 1.3f));
                           cairo_set_line_width(cr, 4);
                           cairo_arc(cr, cx, cy, w * 0.34, 0, 6.2832);
                           cairo_stroke(cr);
                           Label(cr, "V", x + w * 0.2, y + h * 0.2, w * 0.6, h * 0.6, h * 0.4, kPaper);
                           if (f) {
                               Set_Rgb(cr, kPaper, 0.6);
                               cairo_set_line_width(cr, 3);
                               cairo_arc(cr, cx, cy, w * 0.46, 0, 6.2832);
                               cairo_stroke(cr);
                           }
                       },
                       {{0}, {1, 0}}, 0.3f, 0.3f, 150);
}

// A five-pointed mark that pops (animation 0; with `anims=` every animation pops).
bool Star(const std::string& root, const std::string& image, const Arg_Reader& r) {
    const std::vector<std::vector<int>> a(r.Int("anims", 1, 1, 32), std::vector<int>{0, 1, 0});
    return Write_Sheet(root, image, SheetLayout{64, 64, 2, 1}, true,
                       [](cairo_t* cr, int f, double x, double y, double w, double h) {
                           const double cx = x + w / 2, cy = y + h / 2, rr = f ? w * 0.42 : w * 0.36;
                           for (int k = 0; k < 10; ++k) {
                               const double a = -1.5708 + k * 0.6283, r2 = (k % 2) ? rr * 0.45 : rr;
                               if (k == 0) cairo_move_to(cr, cx + r2 * std::cos(a), cy + r2 * std::sin(a));
                               else cairo_line_to(cr, cx + r2 * std::cos(a), cy + r2 * std::sin(a));
                           }
                           cairo_close_path(cr);
                           Set_Rgb(cr, kGold);
                           cairo_fill_preserve(cr);
                           Set_Rgb(cr, kInk);
                           cairo_set_line_width(cr, 2);
                           cairo_stroke(cr);
                       },
                       a, 0.12f, 0.12f, 120);
}

// A plain gold strip. With `anims=` a sheet of that many animations: the gold strip, but
// animation 14 green and 15 red (the tent's life bar: health, and health running low).
bool Bar(const std::string& root, const std::string& image, const Arg_Reader& r) {
    const int anims = r.Int("anims", 0, 0, 32);
    if (anims > 0) {
        std::vector<std::vector<int>> a(anims, std::vector<int>{0});
        if (anims > 14) a[14] = {1};
        if (anims > 15) a[15] = {2};
        return Write_Sheet(root, image, SheetLayout{256, 32, 1, 4}, true, // rows: 1, 2, 4 or 8
                           [](cairo_t* cr, int f, double x, double y, double w, double h) {
                               const Rgba c = f == 1 ? Rgba{70, 190, 60, 255} : f == 2 ? kRed : kGold;
                               cairo_rectangle(cr, x, y + 4, w, h - 8);
                               Fill_Shaded(cr, cairo_pattern_create_linear(0, y, 0, y + h), c, 1.4f, 0.6f, false);
                           },
                           a, 0.5f, 0.06f);
    }
    Paint p(256, 16);
    Set_Rgb(p.cr(), kGold);
    cairo_rectangle(p.cr(), 0, 4, 256, 8);
    cairo_fill(p.cr());
    return Save_Picture(p, root, image, true);
}

// The camp screens' own pictures (camp_art.h).
bool Camp_Piece(const std::string& root, const std::string& image, const Arg_Reader& r) {
    return Paint_Camp_Piece(root, image, r.Str("piece", ""), r.Int("size", 128, 32, 256), r.error);
}
bool Tent_Room(const std::string& root, const std::string& image, const Arg_Reader&) {
    return Paint_Tent_Room(root, image);
}
bool Medals(const std::string& root, const std::string& image, const Arg_Reader&) {
    return Paint_Medal_Sheet(root, image);
}
bool Tunnel_Map(const std::string& root, const std::string& image, const Arg_Reader& r) {
    return Paint_Tunnel_Map(root, image, r.Int("network", 1, 1, 3));
}
bool Album(const std::string& root, const std::string& image, const Arg_Reader& r) {
    return Paint_Album_Sheet(root, image, r.Int("album", 1, 1, 3));
}

// Playing cards: `collect=k` draws collectible card k (one picture); without it the sheet
// of the card table, the back (animation 0) and the faces ace to king (animations 1 to 13).
// With `empty=1` animation 0 is an empty place on the baize instead of the back.
bool Card(const std::string& root, const std::string& image, const Arg_Reader& r) {
    const int collect = r.Int("collect", 0, 0, 36);
    const bool empty = r.Int("empty", 0, 0, 1) == 1;
    static const char* const faces[14] = {"", "A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
    auto draw = [&](cairo_t* cr, int f, double x, double y, double w, double h) {
        if (collect == 0 && f == 0 && empty) { // a chalked outline where a card will lie
            const double dash[] = {6, 4};
            Rounded_Rect(cr, x + 6, y + 6, w - 12, h - 12, 7);
            Set_Rgb(cr, kPaper, 0.55);
            cairo_set_dash(cr, dash, 2, 0);
            cairo_set_line_width(cr, 2);
            cairo_stroke(cr);
            cairo_set_dash(cr, nullptr, 0, 0);
            return;
        }
        Rounded_Rect(cr, x + 3, y + 3, w - 6, h - 6, 8);
        Set_Rgb(cr, kInk);
        cairo_fill(cr);
        Rounded_Rect(cr, x + 5, y + 5, w - 10, h - 10, 7);
        if (collect == 0 && f == 0) { // the back
            Set_Rgb(cr, kRed);
            cairo_fill(cr);
            Set_Rgb(cr, kGold);
            cairo_set_line_width(cr, 2);
            Rounded_Rect(cr, x + 12, y + 12, w - 24, h - 24, 5);
            cairo_stroke(cr);
            return;
        }
        Set_Rgb(cr, kPaper);
        cairo_fill(cr);
        // the face's value large, its suit below and in the corners
        static const char* const suits[4] = {"\u2665", "\u2660", "\u2666", "\u2663"};
        const Rgba ink = f % 2 ? kRed : kInk;
        const std::string suit = suits[(f % 2 ? 0 : 1) + 2 * ((f / 2) % 2)];
        Label(cr, faces[f % 14], x, y + h * 0.14, w, h * 0.42, h * 0.34, ink, true, false);
        Label(cr, suit, x, y + h * 0.52, w, h * 0.34, h * 0.3, ink, false, false);
        Label(cr, suit, x + 4, y + 6, w * 0.3, h * 0.18, h * 0.14, ink, false, false);
        Label(cr, suit, x + w * 0.7 - 4, y + h * 0.82 - 6, w * 0.3, h * 0.18, h * 0.14, ink, false, false);
    };
    if (collect > 0) return Paint_Collect_Card(root, image, collect - 1);
    std::vector<std::vector<int>> a;
    for (int k = 0; k < 14; ++k) a.push_back({k});
    // Drawn in cells of 64 x 96 units at three pixels to the unit: the album's page shows a
    // card at half the view's height.
    constexpr double kScale = 3;
    return Write_Sheet(root, image, SheetLayout{192, 288, 8, 2}, true,
                       [&](cairo_t* cr, int f, double x, double y, double, double) {
                           cairo_translate(cr, x, y);
                           cairo_scale(cr, kScale, kScale);
                           draw(cr, f, 0, 0, 64, 96);
                       },
                       a, 0.12f, 0.18f);
}

namespace {

// ---- Plan pictures ----

// The effects sheet: 64 cells of 32 pixels; 40 animations, among them 13 (a sale pickup's
// glow) and 35 (the puff of a bullet hole on the menu).
bool Effects(const std::string& root, const std::string& image) {
    std::vector<std::vector<int>> a;
    for (int k = 0; k < 40; ++k) a.push_back({(k * 3) % 48, (k * 3 + 1) % 48, (k * 3 + 2) % 48});
    a[13] = {48, 49, 50, 51};
    a[35] = {56, 57, 58, 59, 60, 61, 62, 63};
    return Write_Sheet(root, image, SheetLayout{32, 32, 8, 8}, true,
                       [](cairo_t* cr, int f, double x, double y, double w, double h) {
                           const double cx = x + w / 2, cy = y + h / 2;
                           if (f >= 56) { // smoke puff growing and thinning
                               const int k = f - 56;
                               Set_Rgb(cr, Rgba{200, 196, 186, 255}, 0.9 - k * 0.1);
                               cairo_arc(cr, cx, cy, 3 + k * 1.6, 0, 6.2832);
                               cairo_fill(cr);
                               return;
                           }
                           if (f >= 48) { // glow
                               Set_Rgb(cr, kGold, 0.5 + 0.12 * (f - 48));
                               cairo_arc(cr, cx, cy, 6 + (f - 48) * 2, 0, 6.2832);
                               cairo_fill(cr);
                               return;
                           }
                           Set_Rgb(cr, writers::Mix(kGold, kRed, (f % 8) / 8.0f)); // sparks
                           for (int k = 0; k < 5; ++k) {
                               const double ang = k * 1.2566 + f * 0.3, len = 4 + (f % 6) * 1.5;
                               cairo_move_to(cr, cx, cy);
                               cairo_line_to(cr, cx + std::cos(ang) * len, cy + std::sin(ang) * len);
                           }
                           cairo_set_line_width(cr, 2);
                           cairo_stroke(cr);
                       },
                       a, 0.1f, 0.1f, 80);
}

// A save slot's look: an index card (empty, saved, saved in the last act) at rest, lit and
// selected. The selected look of the empty card is also the tooltip's tag on the save-slot
// page (the tooltip's box takes animation 2 of the page's texture slot 8, the empty card),
// so it is a plain card without its tab and stamp, on which a caption reads. The page writes
// the saved name from a little past a third of the card, so its left third holds the tab (a
// saved card) or the stamp (an empty one): the tag a hover shows stands right of the pointer
// and so never hides the stamp.
bool File_Look(const std::string& root, const std::string& image, int look) {
    const Rgba card = look == 0 ? Rgba{150, 144, 126, 255} : look == 1 ? kPaper : Rgba{214, 190, 150, 255};
    Picture_Facts facts;
    facts.button = true;
    if (look == 0) facts.words.push_back({Frac_Rect{0.03, 0.2, 0.34, 0.8}, "UNUSED"});
    Note_Picture(image, facts);
    return Write_Sheet(root, image, SheetLayout{256, 64, 1, 4}, true,
                       [&](cairo_t* cr, int f, double x, double y, double w, double h) {
                           Rounded_Rect(cr, x + 3, y + 3, w - 6, h - 6, 6);
                           Set_Rgb(cr, kInk);
                           cairo_fill(cr);
                           Rounded_Rect(cr, x + 6, y + 6, w - 12, h - 12, 5);
                           Set_Rgb(cr, f == 1 ? writers::Shade(card, 1.1f) : f == 2 ? writers::Mix(card, kGold, 0.5f)
                                                                                    : card);
                           cairo_fill(cr);
                           if (look == 0 && f == 2) return;
                           if (look == 0) { // an empty card: "unused" stamped on its left third
                               cairo_save(cr);
                               cairo_translate(cr, x + w * 0.185, y + h / 2);
                               cairo_rotate(cr, -0.1);
                               Rounded_Rect(cr, -w * 0.14, -h * 0.22, w * 0.28, h * 0.44, 3);
                               Set_Rgb(cr, kRed, 0.6);
                               cairo_set_line_width(cr, 2);
                               cairo_stroke(cr);
                               Set_Rgb(cr, kRed, 0.65);
                               Text_Centred(cr, "UNUSED", 0, h * 0.1, h * 0.24, true);
                               cairo_restore(cr);
                               return;
                           }
                           // a saved card: a red tab with a white band, like a file's index tab
                           Rounded_Rect(cr, x + 14, y + 14, w * 0.22, h - 28, 3);
                           Set_Rgb(cr, kRed);
                           cairo_fill(cr);
                           cairo_rectangle(cr, x + 14, y + h / 2 - 3, w * 0.22, 6);
                           Set_Rgb(cr, kPaper, 0.8);
                           cairo_fill(cr);
                           if (look == 2) {
                               Set_Rgb(cr, kGold);
                               cairo_arc(cr, x + w - 28, y + h / 2, 12, 0, 6.2832);
                               cairo_fill(cr);
                           }
                       },
                       {{0}, {1}, {2}, {3}}, 0.5f, 0.12f);
}

bool Options_Box(const std::string& root, const std::string& image) {
    return Write_Sheet(root, image, SheetLayout{256, 256, 2, 1}, true,
                       [](cairo_t* cr, int f, double x, double y, double w, double h) {
                           Rounded_Rect(cr, x + 4, y + 4, w - 8, h - 8, 14);
                           Set_Rgb(cr, kInk);
                           cairo_fill(cr);
                           Rounded_Rect(cr, x + 9, y + 9, w - 18, h - 18, 11);
                           Set_Rgb(cr, Rgba{52, 60, 44, 255});
                           cairo_fill_preserve(cr);
                           Set_Rgb(cr, kGold);
                           cairo_set_line_width(cr, 2);
                           cairo_stroke(cr);
                           Label(cr, f ? "MULTI^PLAYER" : "OPTIONS", x, y + 12, w, h * 0.3, 26, kGold);
                       },
                       {{0}, {1}}, 0.6f, 0.6f);
}


} // namespace

void Caption(cairo_t* cr, const std::string& text, double x, double y, double w, double h, double size, Rgba colour,
             bool bold, bool shadow) {
    (void)Label(cr, text, x, y, w, h, size, colour, bold, shadow);
}

void Release_Painters() {
    cairo_debug_reset_static_data();
    FcFini();
}

bool Paint_Plan_Art(const std::string& root) {
    bool ok = writers::Make_Dirs(root + "/Data/front");
    ok = Effects(root, "Data/front/effects") && ok;
    ok = File_Look(root, "Data/front/file_empty", 0) && ok;
    ok = File_Look(root, "Data/front/file_full", 1) && ok;
    ok = File_Look(root, "Data/front/file_act4", 2) && ok;
    ok = Options_Box(root, "Data/front/options_box") && ok;
    std::string error;
    const std::pair<const char*, const char*> perks[] = {
        {"Data/front/perk_regen", "regen"}, {"Data/front/perk_gas", "gas"},
        {"Data/front/perk_gold", "gold"},   {"Data/front/perk_exp", "exp"},     {"Data/front/perk_kill", "kill"},
        {"Data/front/perk_ice", "ice"}};
    for (auto [image, glyph] : perks)
        ok = Paint_Art(root, image, {{"painter", "icon"}, {"glyph", glyph}}, error) && ok;
    ok = Locked_Perk(root, "Data/front/perk_locked") && ok;
    return ok;
}

} // namespace painters
