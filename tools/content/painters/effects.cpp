// The effects and drops sheet of walk scenes: explosions, smoke, sparks, splashes, flames,
// muzzle blasts, gas, mud, blood, debris and fireworks, and the ground pictures of every
// item that can lie on the ground, each under the animation number the game asks for; and
// the thrown sheet beside it: grenades in flight, the pieces a blast flings and the sparkle.
#include <cmath>
#include <map>

#include "content/painters/kit.h"
#include "content/painters/paint.h"
#include "content/painters/walk_art.h"

namespace painters {

namespace {

using writers::Rgba;
// Cells are 64 px square. The effects sheet is 16 columns by 8 rows, which gives 128 frames. The
// item icons start at frame 64 and there are 56 of them, so the last one is frame 119, and frames
// 120 to 127 stay empty.
constexpr int kCell = 64, kCols = 16, kRows = 8;

// Fills a circle of radius r with a radial gradient: colour 0 at the centre, colour 1 at the rim.
// Every caller passes a rim alpha of 0, so each blob fades out at its edge. The pattern can be
// destroyed right after the fill because cairo_set_source keeps its own reference.
void Radial(cairo_t* cr, double x, double y, double r, double r0, double g0, double b0, double a0, double r1, double g1,
            double b1, double a1) {
    cairo_pattern_t* g = cairo_pattern_create_radial(x, y, 0, x, y, r);
    cairo_pattern_add_color_stop_rgba(g, 0, r0, g0, b0, a0);
    cairo_pattern_add_color_stop_rgba(g, 1, r1, g1, b1, a1);
    Circle(cr, x, y, r);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
}

// Scatters n soft blobs around the centre, at evenly spaced angles turned by `salt` radians. Each
// blob's distance cycles through 0.35, 0.5 and 0.65 of r by (k + salt) % 3. With salt 0: k=0 sits
// at 0.35r and k=1 at 0.5r. Each blob is a little lighter than `grey` in its middle and fades to
// clear.
void Puffs(cairo_t* cr, double cx, double cy, double r, int n, double grey, double alpha, int salt) {
    for (int k = 0; k < n; ++k) {
        const double a = k * 2 * kPi / n + salt, d = r * (0.35 + 0.15 * ((k + salt) % 3));
        Radial(cr, cx + std::cos(a) * d, cy + std::sin(a) * d, r * 0.6, grey + 0.15, grey + 0.15, grey + 0.13, alpha,
               grey, grey, grey - 0.02, 0);
    }
}

// Frame k of an n-frame explosion, where t runs from 0 to 1, so n must be at least 2. The radius
// grows with sqrt(t): at size 30, frame 0 has r = 7.5 and frame 7 has r = 28.5. The layers come
// and go by t: the fireball lasts while t < 0.7, the white core while t < 0.5, smoke appears once
// t > 0.25, and sparks show while t < 0.6.
void Explosion(cairo_t* cr, double cx, double cy, double size, int k, int n) {
    const double t = (double)k / (n - 1);
    const double r = size * (0.25 + 0.7 * std::sqrt(t));
    if (t < 0.7) Radial(cr, cx, cy, r, 1, 1, 0.8, 1 - t, 1, 0.45, 0.05, 0);
    if (t < 0.5) Radial(cr, cx, cy, r * 0.6, 1, 1, 1, 1 - 2 * t, 1, 0.8, 0.2, 0);
    if (t > 0.25) Puffs(cr, cx, cy, r, 7, 0.25 + 0.2 * t, 0.8 * (1.1 - t), k);
    // Eight sparks at angles 0.3, 1.1, 1.9 and so on, alternating between 0.9r and 1.1r so the
    // ring looks ragged. They fade with 1 - t.
    for (int j = 0; j < 8 && t < 0.6; ++j) { // flying sparks
        const double a = j * 0.8 + 0.3, d = r * (0.9 + 0.2 * (j % 2));
        Circle(cr, cx + std::cos(a) * d, cy + std::sin(a) * d, 1.5);
        cairo_set_source_rgba(cr, 1, 0.8, 0.3, 1 - t);
        cairo_fill(cr);
    }
}

// Five tongues spaced 0.28r apart, all based at cy + 0.4r. Each height swings with `phase` and the
// tongue's index, so consecutive phases flicker. The green rises from 0.35 to 0.75 across them,
// turning red to yellow from left to right, and a glow is laid over the base last.
void Flame(cairo_t* cr, double cx, double cy, double r, int phase) {
    for (int k = 0; k < 5; ++k) {
        // h ranges from 0.75r to 1.45r, since the sine term spans ±0.35.
        const double x = cx + (k - 2) * r * 0.28, h = r * (1.1 + 0.35 * std::sin(phase * 2.1 + k * 1.7));
        cairo_move_to(cr, x - r * 0.3, cy + r * 0.4);
        cairo_curve_to(cr, x - r * 0.35, cy - h * 0.3, x - r * 0.05, cy - h * 0.6, x, cy - h);
        cairo_curve_to(cr, x + r * 0.1, cy - h * 0.6, x + r * 0.35, cy - h * 0.3, x + r * 0.3, cy + r * 0.4);
        cairo_close_path(cr);
        cairo_set_source_rgba(cr, 1, 0.35 + 0.1 * k, 0.05, 0.85);
        cairo_fill(cr);
    }
    Radial(cr, cx, cy, r * 0.6, 1, 1, 0.7, 0.9, 1, 0.7, 0.2, 0);
}

// Builds a closed star with 2 × points vertices that alternate between radius r and r × inner. The
// first vertex points right, at angle 0, and each step turns kPi / points.
void Star_Burst(cairo_t* cr, double cx, double cy, double r, int points, double inner, double cr_, double cg,
                double cb, double a) {
    cairo_move_to(cr, cx + r, cy);
    for (int k = 1; k < points * 2; ++k) {
        const double ang = k * kPi / points, rr = k % 2 ? r * inner : r;
        cairo_line_to(cr, cx + std::cos(ang) * rr, cy + std::sin(ang) * rr);
    }
    cairo_close_path(cr);
    cairo_set_source_rgba(cr, cr_, cg, cb, a);
    cairo_fill(cr);
}

// ---- item pictures ----

void Long_Gun(cairo_t* cr, double cx, double cy, Rgba stock, double len, bool drum) {
    // Tilts the gun by -0.5 rad so the barrel rises to the right. The stock takes the first 40% of
    // len and the barrel the last 62%, so the two overlap slightly. The optional drum hangs under
    // the middle. save/restore keeps the tilt from leaking into the next item.
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, -0.5);
    Rounded_Rect(cr, -len / 2, -3, len * 0.4, 7, 2);
    Fill_Inked(cr, stock, 1.5);
    cairo_rectangle(cr, -len / 2 + len * 0.38, -2, len * 0.62, 3.5);
    Fill_Inked(cr, Rgba{60, 62, 66, 255}, 1.5);
    if (drum) {
        Circle(cr, -len * 0.02, 5, 5);
        Fill_Inked(cr, Rgba{70, 72, 76, 255}, 1.5);
    }
    cairo_restore(cr);
}

// Lays coins three to a row, each row 6 px higher than the last. With n=6, the rows sit at cy+6
// and cy, with x at cx-8, cx and cx+8. The vertical 0.6 scale squashes each coin into an ellipse.
// The restore comes before Fill_Inked, so the path keeps its flattened shape while the fill and
// ink are drawn in the unscaled transform.
void Coins(cairo_t* cr, double cx, double cy, int n) {
    for (int k = 0; k < n; ++k) {
        const double x = cx - 8 + (k % 3) * 8, y = cy + 6 - (k / 3) * 6;
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_scale(cr, 1, 0.6);
        Circle(cr, 0, 0, 6);
        cairo_restore(cr);
        Fill_Inked(cr, Rgba{232, 190, 60, 255}, 1.5);
    }
}

// Draws the ground picture for game animation number `anim` in the cell whose top-left corner is
// (x, y). The shadow comes first so the item lies over it. Numbers with no case of their own, such
// as 41 or 46, fall to the default gem, which is coloured by its number.
void Item_Icon(cairo_t* cr, int anim, double x, double y) {
    const double cx = x + kCell / 2.0, cy = y + kCell / 2.0;
    // a shadow under every item so it reads as lying on the ground
    cairo_save(cr);
    // The shadow is offset 2 px right and 12 px down, toward the item's foot. It is a 32 px circle
    // squashed to about 11 px high.
    cairo_translate(cr, cx + 2, cy + 12);
    cairo_scale(cr, 1, 0.35);
    Circle(cr, 0, 0, 16);
    cairo_restore(cr);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.3);
    cairo_fill(cr);
    switch (anim) {
    case 13: Coins(cr, cx, cy, 6); break;                              // gold
    case 57: Coins(cr, cx, cy, 3);                                     // gun parts
        cairo_rectangle(cr, cx - 4, cy - 14, 14, 5);
        Fill_Inked(cr, Rgba{90, 92, 96, 255}, 1.5);
        break;
    case 19: case 8: Long_Gun(cr, cx, cy, Rgba{120, 78, 42, 255}, 46, false); break; // rifles
    case 43: case 44: Long_Gun(cr, cx, cy, Rgba{90, 60, 34, 255}, 40, false); break; // shotguns
    case 33: Long_Gun(cr, cx, cy, Rgba{70, 70, 74, 255}, 44, true); break;           // machine gun
    case 20: case 42: case 7: case 60:                                               // pistols
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        cairo_rectangle(cr, -10, -6, 20, 6);
        Fill_Inked(cr, Rgba{60, 62, 66, 255}, 1.5);
        cairo_rectangle(cr, -10, -1, 6, 11);
        Fill_Inked(cr, anim == 60 ? Rgba{170, 140, 60, 255} : Rgba{100, 70, 40, 255}, 1.5);
        cairo_restore(cr);
        break;
    case 9: case 16: case 21: case 31: {                                             // ammunition boxes
        // The box is red for 31, khaki for 21 and olive otherwise. The four brass rounds stand
        // above its top edge.
        const Rgba box = anim == 31 ? Rgba{170, 50, 40, 255} : anim == 21 ? Rgba{90, 90, 60, 255} : Rgba{96, 110, 60, 255};
        cairo_rectangle(cr, cx - 12, cy - 8, 24, 16);
        Fill_Inked(cr, box, 1.5);
        for (int k = 0; k < 4; ++k) {
            cairo_rectangle(cr, cx - 10 + k * 6, cy - 12, 4, 6);
            Fill_Inked(cr, Rgba{220, 180, 70, 255}, 1.5);
        }
        break;
    }
    case 38: case 40 + 100: break;
    case 22: case 25: case 62:                                                       // helmets
        Circle(cr, cx, cy, 12);
        Fill_Inked(cr, anim == 62 ? Rgba{150, 150, 160, 255} : Rgba{96, 112, 60, 255}, 1.5);
        Circle(cr, cx - 3, cy - 3, 5);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.25);
        cairo_fill(cr);
        break;
    case 4: case 26:                                                                 // boxers
        cairo_move_to(cr, cx - 12, cy - 8);
        cairo_line_to(cr, cx + 12, cy - 8);
        cairo_line_to(cr, cx + 13, cy + 9);
        cairo_line_to(cr, cx + 2, cy + 9);
        cairo_line_to(cr, cx, cy + 2);
        cairo_line_to(cr, cx - 2, cy + 9);
        cairo_line_to(cr, cx - 13, cy + 9);
        cairo_close_path(cr);
        Fill_Inked(cr, anim == 26 ? Rgba{200, 60, 60, 255} : Rgba{220, 220, 230, 255}, 1.5);
        break;
    case 5:                                                                          // medal
        cairo_rectangle(cr, cx - 5, cy - 14, 10, 10);
        Fill_Inked(cr, Rgba{180, 40, 40, 255}, 1.5);
        Star_Burst(cr, cx, cy + 4, 10, 5, 0.45, 0.95, 0.78, 0.2, 1);
        break;
    case 6: case 48:                                                                 // apples
        Circle(cr, cx, cy + 2, 10);
        Fill_Inked(cr, anim == 48 ? Rgba{240, 200, 60, 255} : Rgba{200, 40, 30, 255}, 1.5);
        cairo_move_to(cr, cx, cy - 8);
        cairo_line_to(cr, cx + 3, cy - 13);
        Ink(cr, 1.5);
        break;
    case 17:                                                                         // tin of beans
        cairo_rectangle(cr, cx - 9, cy - 11, 18, 22);
        Fill_Inked(cr, Rgba{170, 170, 176, 255}, 1.5);
        cairo_rectangle(cr, cx - 9, cy - 4, 18, 8);
        Fill_Inked(cr, Rgba{200, 80, 40, 255}, 1.5);
        break;
    case 27:                                                                         // fish
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        cairo_scale(cr, 1.6, 0.8);
        Circle(cr, 0, 0, 8);
        cairo_restore(cr);
        Fill_Inked(cr, Rgba{120, 150, 170, 255}, 1.5);
        break;
    case 61:                                                                         // bread
        Rounded_Rect(cr, cx - 14, cy - 7, 28, 14, 7);
        Fill_Inked(cr, Rgba{200, 150, 80, 255}, 1.5);
        break;
    case 24: case 40:                                                                // book
        cairo_rectangle(cr, cx - 10, cy - 13, 20, 26);
        Fill_Inked(cr, anim == 40 ? Rgba{60, 80, 150, 255} : Rgba{120, 50, 40, 255}, 1.5);
        break;
    case 34: case 55: case 56:                                                       // watches, gas mask
        Circle(cr, cx, cy, 10);
        Fill_Inked(cr, anim == 55 ? Rgba{80, 90, 70, 255} : Rgba{220, 200, 120, 255}, 1.5);
        Circle(cr, cx, cy, 6);
        Fill_Inked(cr, Rgba{240, 240, 230, 255}, 1.5);
        break;
    case 45:                                                                         // card
        Rounded_Rect(cr, cx - 9, cy - 13, 18, 26, 3);
        Fill_Inked(cr, Rgba{240, 236, 224, 255}, 1.5);
        Star_Burst(cr, cx, cy, 6, 4, 0.4, 0.8, 0.1, 0.1, 1);
        break;
    default: {                                                                       // valuables: gems
        // The hue comes from the number: for 41, 41 × 37 = 1517, so the hue is 0.17 and the colour
        // is (0.502, 0.715, 0.732). Different numbers thus give differently coloured gems.
        const double hue = (anim * 37 % 100) / 100.0;
        cairo_move_to(cr, cx, cy - 12);
        cairo_line_to(cr, cx + 11, cy - 2);
        cairo_line_to(cr, cx, cy + 12);
        cairo_line_to(cr, cx - 11, cy - 2);
        cairo_close_path(cr);
        cairo_set_source_rgb(cr, 0.4 + 0.6 * hue, 0.3 + 0.5 * (1 - hue), 0.6 + 0.4 * std::fabs(0.5 - hue));
        // fill_preserve keeps the diamond path so that Ink can outline it.
        cairo_fill_preserve(cr);
        Ink(cr, 1.5);
        break;
    }
    }
}

// Frames of the effect sequences on the sheet.
constexpr int kExplosion = 0, kBlast = 8, kSplash = 13, kFlame = 17, kShotgunBlast = 20, kSpark = 22, kSmoke = 25,
              kGas = 29, kDust = 32, kMudSplat = 36, kMudDrip = 38, kRocket = 41, kMarker = 43, kBurning = 45,
              kBlood = 51, kDebris = 54, kFirework = 58, kStar = 62, kSparkle = 63, kIcons = 64;

// Item pictures by the animation numbers the game gives ground items.
constexpr int kItemAnims[] = {4,  5,  6,  7,  8,  9,  13, 16, 17, 19, 20, 21, 22, 24, 25, 26, 31, 33, 34, 40, 41, 42,
                              43, 44, 45, 46, 48, 49, 50, 51, 52, 53, 55, 56, 57, 60, 61, 62, 66, 67, 68, 69, 70, 71,
                              72, 73, 74, 75, 77, 78, 79, 80, 81, 82, 83, 84};

// Finds the sequence whose frame range holds f and passes the offset within that range. The ranges
// run unbroken from 0 through the icons. Frames past the last icon match nothing and are left
// blank.
void Draw_Effect_Cell(cairo_t* cr, int f, double x, double y) {
    const double cx = x + kCell / 2.0, cy = y + kCell / 2.0;
    // A half-open range check: the frames first to first + n - 1.
    auto in = [&](int first, int n) { return f >= first && f < first + n; };
    // The big explosion takes 8 frames at size 30. The blast reuses the same drawing at size 20
    // over 5 frames, so it also runs from t = 0 to 1.
    if (in(kExplosion, 8)) Explosion(cr, cx, cy, 30, f - kExplosion, 8);
    else if (in(kBlast, 5)) Explosion(cr, cx, cy, 20, f - kBlast, 5);
    else if (in(kSplash, 4)) {
        // Eight drops move out 6 px per frame and lift 6 px in the first two frames. They shrink
        // and fade as they go: at k=3 they sit 24 px out with radius 1.7 and alpha 0.3.
        const int k = f - kSplash;
        for (int j = 0; j < 8; ++j) {
            const double a = j * kPi / 4, d = 6 + k * 6;
            Circle(cr, cx + std::cos(a) * d, cy + std::sin(a) * d * 0.7 - (k < 2 ? 6 : 0), 3.5 - k * 0.6);
            cairo_set_source_rgba(cr, 0.8, 0.9, 1, 0.9 - k * 0.2);
            cairo_fill(cr);
        }
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        // The ring is flattened to 0.6 height, then restored before the stroke so its 2 px line is
        // not squashed.
        cairo_scale(cr, 1, 0.6);
        Circle(cr, 0, 0, 8 + k * 6);
        cairo_restore(cr);
        cairo_set_source_rgba(cr, 0.9, 0.95, 1, 0.8 - k * 0.18);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    } else if (in(kFlame, 3)) Flame(cr, cx, cy + 6, 14, f - kFlame);
    else if (in(kShotgunBlast, 2)) {
        // A nine-pointed flash that shrinks from radius 26 to 20 over its two frames, with a hot
        // centre glow on top.
        Star_Burst(cr, cx, cy, 26 - (f - kShotgunBlast) * 6, 9, 0.4, 1, 0.8, 0.3, 0.95);
        Radial(cr, cx, cy, 12, 1, 1, 0.9, 1, 1, 0.7, 0.2, 0);
    } else if (in(kSpark, 3)) {
        const int k = f - kSpark;
        // The spark shrinks from radius 12 to 9 to 6 while its alpha drops from 1 to 0.75 to 0.5.
        Star_Burst(cr, cx, cy, 12 - k * 3, 6, 0.3, 1, 0.95, 0.6, 1 - k * 0.25);
    } else if (in(kSmoke, 4)) Puffs(cr, cx, cy - (f - kSmoke) * 3, 12 + (f - kSmoke) * 2, 5, 0.45, 0.55, f);
    else if (in(kGas, 3)) {
        // Six green clouds around the centre. The whole ring turns 0.7 rad per frame, so the gas
        // seems to swirl.
        for (int j = 0; j < 6; ++j) {
            const double a = j + f * 0.7;
            Radial(cr, cx + std::cos(a) * 12, cy + std::sin(a) * 10, 16, 0.6, 0.85, 0.3, 0.6, 0.5, 0.7, 0.2, 0);
        }
    } else if (in(kDust, 4)) Puffs(cr, cx, cy, 8 + (f - kDust) * 4, 5, 0.62, 0.7 - (f - kDust) * 0.15, f);
    else if (in(kMudSplat, 2) || in(kMudDrip, 3)) {
        // The splat and the drip share one drawing. k is the offset within whichever range holds
        // f, so the first frame of each looks the same.
        const int k = f - (in(kMudSplat, 2) ? kMudSplat : kMudDrip);
        for (int j = 0; j < 6; ++j) {
            Circle(cr, cx + std::cos(j * 1.1 + k) * (8 + k * 4), cy + std::sin(j * 1.1) * (5 + k * 3), 3);
            cairo_set_source_rgba(cr, 0.3, 0.22, 0.12, 0.9);
            cairo_fill(cr);
        }
    } else if (in(kRocket, 2)) {
        // A rocket body with a small flame at its left end. The flame's phase alternates between
        // the two frames.
        Rounded_Rect(cr, cx - 12, cy - 3, 22, 6, 3);
        cairo_set_source_rgb(cr, 0.35, 0.38, 0.3);
        cairo_fill(cr);
        Flame(cr, cx - 16, cy + 2, 6, f - kRocket);
    } else if (in(kMarker, 2)) {
        // A red target ring that shrinks from radius 14 to 11, so the two frames pulse.
        Circle(cr, cx, cy, 14 - (f - kMarker) * 3);
        cairo_set_source_rgba(cr, 1, 0.2, 0.1, 0.8);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    } else if (in(kBurning, 6)) {
        // The flames shrink from 18 to 8 over frames 0 to 4, and frame 5 has only smoke. The smoke
        // grows and thickens from alpha 0.15 to 0.55 as the fire dies.
        const int k = f - kBurning;
        if (k < 5) Flame(cr, cx, cy + 8, 18 - k * 2.5, k);
        Puffs(cr, cx, cy - 10, 8 + k * 2, 4, 0.2, 0.15 + k * 0.08, k);
    } else if (in(kBlood, 3)) {
        // The spatter widens each frame while its drops shrink from radius 4 to 2.
        const int k = f - kBlood;
        for (int j = 0; j < 7; ++j) {
            Circle(cr, cx + std::cos(j * 0.9) * (4 + k * 6), cy + std::sin(j * 1.3) * (3 + k * 5), 4 - k);
            cairo_set_source_rgba(cr, 0.6, 0.02, 0.02, 0.9);
            cairo_fill(cr);
        }
    } else if (in(kDebris, 4)) {
        // Six chips fly out 7 px further each frame. Each is turned by j + k radians, so they seem
        // to spin, and they fade by 0.2 per frame.
        const int k = f - kDebris;
        for (int j = 0; j < 6; ++j) {
            cairo_save(cr);
            cairo_translate(cr, cx + std::cos(j * 1.05) * (5 + k * 7), cy + std::sin(j * 1.05) * (5 + k * 7));
            cairo_rotate(cr, j + k);
            cairo_rectangle(cr, -4, -2, 8, 4);
            cairo_restore(cr);
            cairo_set_source_rgba(cr, 0.45, 0.3, 0.16, 1 - k * 0.2);
            cairo_fill(cr);
        }
    } else if (in(kFirework, 4)) {
        // Twelve sparks on a widening ring. Their colours cycle with j % 3 between reddish (1,
        // 0.4, 0.3), greenish (0.5, 1, 0.3) and bluish (0.5, 0.4, 1).
        const int k = f - kFirework;
        for (int j = 0; j < 12; ++j) {
            const double a = j * kPi / 6, d = 6 + k * 7;
            Circle(cr, cx + std::cos(a) * d, cy + std::sin(a) * d, 2.5 - k * 0.4);
            cairo_set_source_rgba(cr, j % 3 == 0 ? 1 : 0.5, j % 3 == 1 ? 1 : 0.4, j % 3 == 2 ? 1 : 0.3, 1 - k * 0.2);
            cairo_fill(cr);
        }
    } else if (f == kStar) Star_Burst(cr, cx, cy, 14, 5, 0.45, 1, 0.9, 0.3, 1);
    else if (f == kSparkle) Star_Burst(cr, cx, cy, 10, 4, 0.25, 1, 1, 0.9, 1);
    else if (f >= kIcons && f - kIcons < (int)(sizeof kItemAnims / sizeof *kItemAnims)) Item_Icon(cr, kItemAnims[f - kIcons], x, y);
}

// Returns n consecutive frame numbers starting at first; for example, Seq(kRocket, 2) is {41, 42}.
std::vector<int> Seq(int first, int n) {
    std::vector<int> v;
    for (int k = 0; k < n; ++k) v.push_back(first + k);
    return v;
}

// Builds one frame list for each animation number from 0 to 99, every one starting as the single
// sparkle frame. The item numbers then get their icon frame, kIcons + index, so 4 maps to 64 and
// 84 maps to 119. The map below is written last, so an effect number that was also an item number
// would show the effect.
std::vector<std::vector<int>> Effect_Anims() {
    std::vector<std::vector<int>> a(100, std::vector<int>{kSparkle});
    // The highest item number is 84, so every index stays below 100.
    for (size_t k = 0; k < sizeof kItemAnims / sizeof *kItemAnims; ++k) a[kItemAnims[k]] = {kIcons + (int)k};
    const std::map<int, std::vector<int>> effects = {
        {0, {kSparkle}},          {1, Seq(kRocket, 2)},     {2, Seq(kMudSplat, 2)},  {3, Seq(kDust, 4)},
        {11, Seq(kMarker, 2)},    {12, Seq(kSpark, 3)},     {18, Seq(kMudDrip, 3)},  {27, Seq(kSmoke, 4)},
        {35, Seq(kSmoke, 2)},     {36, Seq(kFlame, 3)},     {37, Seq(kExplosion, 8)}, {38, Seq(kBlast, 5)},
        {39, Seq(kSplash, 4)},    {47, Seq(kBurning, 6)},   {54, Seq(kDebris, 4)},   {58, Seq(kFirework, 4)},
        {59, Seq(kBlood, 3)},     {65, Seq(kBlood, 3)},     {76, Seq(kShotgunBlast, 2)}, {85, Seq(kExplosion, 8)},
        {86, Seq(kBlast, 5)},     {87, Seq(kDebris, 4)},    {89, Seq(kGas, 3)},      {90, {kStar}},
    };
    // Overwrites each listed animation with its effect's frames. Several numbers share a sequence:
    // 37 and 85 both play the 8-frame explosion.
    for (const auto& [n, frames] : effects) a[n] = frames;
    return a;
}

// ---- the thrown sheet: grenades in flight, debris pieces and their shadows, the sparkle ----

constexpr int kThrownCols = 8, kThrownRows = 2;
// Frames of the thrown sheet.
constexpr int kStick = 0, kGlint = 2, kShard = 6, kThrownShadow = 8, kRag = 9, kLidPiece = 11, kBone = 12,
              kFur = 13;

// A stick grenade lying along the cell, head to the right; `shine` moves the light on its head.
void Stick_Grenade(cairo_t* cr, double cx, double cy, int shine) {
    // Tilted -0.35 rad. save/restore keeps both the move to the centre and the tilt inside this
    // picture.
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, -0.35);
    Rounded_Rect(cr, -26, -3.5, 30, 7, 3);                            // the wooden handle
    Lit(cr, -26, -4, -26, 4, Rgba{150, 108, 62, 255}, 1.5);
    cairo_rectangle(cr, -27, -2.5, 3, 5);                             // the cap at its end
    Fill_Inked(cr, Rgba{90, 92, 96, 255}, 1.2);
    Rounded_Rect(cr, 2, -8.5, 22, 17, 4);                             // the head
    Lit(cr, 2, -9, 2, 9, Rgba{84, 96, 62, 255}, 1.8);
    cairo_rectangle(cr, 2, -8.5, 3, 17);                              // the collar
    Fill_Inked(cr, Rgba{64, 70, 54, 255}, 1.2);
    // The highlight moves 6 px along the head between shine 0 and shine 1, which makes the two
    // flight frames seem to turn.
    Rounded_Rect(cr, 8 + shine * 6, -6.5, 6, 3, 1.5);                 // light on the head
    cairo_set_source_rgba(cr, 1, 1, 0.9, 0.45);
    cairo_fill(cr);
    cairo_restore(cr);
}

// A glint that flashes up and fades: step k of 4.
void Glint(cairo_t* cr, double cx, double cy, int k) {
    // The size and brightness peak at step 1 and then fade out. k must be 0 to 3. The outer radius
    // 28 × size comes to 19.6, 28, 22.4 and 14.
    static const double size[4] = {0.7, 1.0, 0.8, 0.5};
    static const double alpha[4] = {0.8, 1.0, 0.85, 0.5};
    const double r = 28 * size[k];
    Radial(cr, cx, cy, r * 0.8, 1, 1, 0.85, 0.7 * alpha[k], 1, 0.9, 0.4, 0);
    // A thin four-pointed star, then a smaller one turned 45 degrees so its spikes fall between
    // the first star's. A white core is drawn on top.
    Star_Burst(cr, cx, cy, r, 4, 0.14, 1, 1, 0.92, alpha[k]);
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, kPi / 4);
    Star_Burst(cr, 0, 0, r * 0.55, 4, 0.18, 1, 0.95, 0.7, alpha[k]);
    cairo_restore(cr);
    Circle(cr, cx, cy, 3 * size[k] + 1);
    cairo_set_source_rgba(cr, 1, 1, 1, alpha[k]);
    cairo_fill(cr);
}

// A jagged shard of the grenade's iron, turned by `turn`.
void Shard(cairo_t* cr, double cx, double cy, double turn) {
    // Eight fixed outline points, drawn around `turn`. The two frames differ only by a 1.3 rad
    // turn, so the shard tumbles.
    static const double pts[][2] = {{-20, -6}, {-6, -16}, {4, -10}, {20, -14}, {14, 2}, {22, 12}, {0, 10}, {-14, 16}};
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, turn);
    cairo_move_to(cr, pts[0][0], pts[0][1]);
    for (const auto& p : pts) cairo_line_to(cr, p[0], p[1]);
    cairo_close_path(cr);
    Lit(cr, -20, -16, 20, 16, Rgba{92, 90, 84, 255}, 1.8);
    cairo_move_to(cr, -8, -8);
    cairo_line_to(cr, 10, -6);
    cairo_set_source_rgba(cr, 1, 0.75, 0.35, 0.8); // still glowing along the break
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    cairo_restore(cr);
}

// Uses frames 0 to 13 of the 16 cells (8 by 2). Frames 14 and 15 match nothing and stay blank.
void Draw_Thrown_Cell(cairo_t* cr, int f, double x, double y) {
    const double cx = x + kCell / 2.0, cy = y + kCell / 2.0;
    if (f == kStick || f == kStick + 1) Stick_Grenade(cr, cx, cy, f - kStick);
    else if (f >= kGlint && f < kGlint + 4) Glint(cr, cx, cy, f - kGlint);
    else if (f == kShard || f == kShard + 1) Shard(cr, cx, cy, (f - kShard) * 1.3);
    else if (f == kThrownShadow) {
        // The shadow is darkest at the centre (0.55), holds 0.35 out to 70% of the radius, and
        // clears at the rim.
        cairo_pattern_t* g = cairo_pattern_create_radial(cx, cy, 0, cx, cy, 24);
        cairo_pattern_add_color_stop_rgba(g, 0, 0, 0, 0, 0.55);
        cairo_pattern_add_color_stop_rgba(g, 0.7, 0, 0, 0, 0.35);
        cairo_pattern_add_color_stop_rgba(g, 1, 0, 0, 0, 0);
        cairo_save(cr);
        // The scale is taken about the centre: the gradient is flattened along with the circle
        // because cairo_set_source is called inside the scaled transform. The result is a soft 48
        // by about 29 px ellipse.
        cairo_translate(cr, cx, cy);
        cairo_scale(cr, 1, 0.6);
        cairo_translate(cr, -cx, -cy);
        Circle(cr, cx, cy, 24);
        cairo_set_source(cr, g);
        cairo_fill(cr);
        cairo_restore(cr);
        cairo_pattern_destroy(g);
    } else if (f == kRag || f == kRag + 1) { // a torn scrap of uniform, flapping
        // k is 0 or 1 and shifts the top and bottom edges, so the two frames flap. A dark red
        // stroke is drawn across the cloth.
        const double k = f - kRag;
        cairo_move_to(cr, cx - 20, cy - 10 + k * 4);
        cairo_curve_to(cr, cx - 6, cy - 20, cx + 6, cy - 6 - k * 6, cx + 20, cy - 14);
        cairo_line_to(cr, cx + 14, cy + 2);
        cairo_line_to(cr, cx + 20, cy + 12);
        cairo_curve_to(cr, cx + 4, cy + 18 - k * 4, cx - 8, cy + 8, cx - 18, cy + 14);
        cairo_line_to(cr, cx - 12, cy + 2);
        cairo_close_path(cr);
        Lit(cr, cx - 20, cy - 20, cx + 20, cy + 20, Rgba{104, 112, 70, 255}, 1.8);
        cairo_move_to(cr, cx - 6, cy - 4);
        cairo_line_to(cr, cx + 8, cy + 4);
        cairo_set_source_rgba(cr, 0.5, 0.05, 0.04, 0.8);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
    } else if (f == kLidPiece) { // an officer's cap, flung off
        // The brim is the wide lower ellipse, then the crown above it, then a red band over their
        // join.
        Ellipse(cr, cx, cy + 4, 22, 10);
        Lit(cr, cx - 22, cy - 6, cx + 22, cy + 14, Rgba{60, 62, 66, 255}, 1.8);
        Ellipse(cr, cx, cy - 2, 16, 11);
        Lit(cr, cx - 16, cy - 13, cx + 16, cy + 9, Rgba{96, 100, 104, 255}, 1.8);
        cairo_rectangle(cr, cx - 15, cy + 2, 30, 4);
        Fill_Inked(cr, Rgba{160, 40, 36, 255}, 1.2);
    } else if (f == kBone) {
        // The shaft is a rectangle with two circles at each end, each circle its own sub-path.
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        cairo_rotate(cr, -0.5);
        cairo_rectangle(cr, -16, -3.5, 32, 7);
        for (double e : {-16.0, 16.0}) {
            cairo_new_sub_path(cr);
            cairo_arc(cr, e, -4, 5, 0, 2 * kPi);
            cairo_new_sub_path(cr);
            cairo_arc(cr, e, 4, 5, 0, 2 * kPi);
        }
        // With the winding rule, the overlapping circles and shaft fill as one solid shape instead
        // of leaving holes where they cross. The restore below also resets the fill rule.
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
        // Inked before it is filled, so that only the outline of the whole bone shows.
        cairo_set_source_rgba(cr, kSepia.r, kSepia.g, kSepia.b, kSepia.a);
        cairo_set_line_width(cr, 3);
        cairo_stroke_preserve(cr);
        Fill(cr, Rgba{232, 224, 200, 255});
        cairo_restore(cr);
    } else if (f == kFur) {
        // Nine strands curl out from a point just below the centre, at angles 0 to 5.6 rad. Their
        // brown shade cycles through three tones.
        for (int j = 0; j < 9; ++j) {
            const double a = j * 0.7;
            cairo_move_to(cr, cx, cy + 4);
            cairo_curve_to(cr, cx + std::cos(a) * 8, cy + std::sin(a) * 6, cx + std::cos(a) * 16,
                           cy - 4 + std::sin(a) * 10, cx + std::cos(a) * 20, cy - 8 + std::sin(a) * 14);
            cairo_set_source_rgba(cr, 0.45 + 0.05 * (j % 3), 0.3, 0.16, 1);
            cairo_set_line_width(cr, 4);
            cairo_stroke(cr);
        }
    }
}

// Animations of the thrown sheet by the numbers the game asks for: 0 a grenade in flight, 3
// the sparkle over a glinting or picked-up item, 4 and 6 a grenade's fragment and its shadow,
// 10 the shadow of a body part, 11 to 14 body parts (a skeleton's bone, a scrap of uniform, an
// officer's cap, a tuft of fur). The rest show the sparkle's brightest frame.
std::vector<std::vector<int>> Thrown_Anims() {
    // Each of the 15 animations starts as frame 3, the brightest glint, which is the step where
    // the glint's tables peak. Numbers 1, 2, 5, 7, 8 and 9 keep that default. Animation 0 becomes
    // frames {0, 1}, 3 becomes {2, 3, 4, 5} and 4 becomes {6, 7}.
    std::vector<std::vector<int>> a(15, std::vector<int>{kGlint + 1});
    a[0] = Seq(kStick, 2);
    a[3] = Seq(kGlint, 4);
    a[4] = Seq(kShard, 2);
    a[6] = {kThrownShadow};
    a[10] = {kThrownShadow};
    a[11] = {kBone};
    a[12] = Seq(kRag, 2);
    a[13] = {kLidPiece};
    a[14] = {kFur};
    return a;
}

} // namespace

// Paints the 8 by 2 grid of 64 px cells through Draw_Thrown_Cell, hands over the thrown
// animations, and returns Write_Sheet's result. The lambda ignores the last two values Write_Sheet
// gives it.
bool Write_Thrown_Sheet(const std::string& root, const std::string& name) {
    return Write_Sheet(
        root, name, writers::SheetLayout{kCell, kCell, kThrownCols, kThrownRows}, false,
        [](cairo_t* cr, int f, double x, double y, double, double) { Draw_Thrown_Cell(cr, f, x, y); },
        Thrown_Anims(), 0.1f, 0.1f, 90);
}

// Works the same way as the thrown sheet but on the 16 by 8 grid, with Draw_Effect_Cell and
// Effect_Anims. Its last argument is 80 where the thrown sheet passes 90.
bool Write_Effects_Sheet(const std::string& root, const std::string& name) {
    return Write_Sheet(
        root, name, writers::SheetLayout{kCell, kCell, kCols, kRows}, false,
        [](cairo_t* cr, int f, double x, double y, double, double) { Draw_Effect_Cell(cr, f, x, y); }, Effect_Anims(),
        0.1f, 0.1f, 80);
}

} // namespace painters
