/*
 * Paints the artwork of a shooting-gallery game with cairo: 1024 by 640 backdrops (a battleship's
 * deck, trenches, an airship's back, woods, open skies and the statistics page's places), 1024 by
 * 160 cover strips, single pictures for the cannon ball and the debris, and animated sheets for
 * targets, props, the cannon, the gondola, blasts, the finale's airship, fallers, the plane, the
 * fortress and hit effects. Each Gal_ entry point reads its options through Arg_Reader. On an
 * unknown option value it sets r.error and returns false before anything is saved. Backdrops draw
 * straight onto a Paint and save with Save_Picture, while sheets hand a per-frame callback and
 * their animation tables to Write_Sheet. Scenes and strips seed their Rng from Name_Hash of the
 * image name, sheet cells from a constant plus the frame, and most helpers build a path and fill
 * or stroke it, so call order decides what covers what.
 */
#include "content/painters/gallery_art.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "content/painters/kit.h"
#include "content/painters/paint.h"
#include "content/painters/people.h"
#include "content/writers/art.h"

namespace painters {

namespace {

using writers::Rgba;
using writers::SheetLayout;

// Shared colours as 0-255 channels with alpha last; kRedEmblem is used by Emblem, the funnel's
// band and the fortress banner alike.
const Rgba kInk{22, 24, 20, 255}, kWhite{244, 242, 232, 255}, kBlack{12, 12, 14, 255}, kRedEmblem{170, 30, 30, 255};

// Every picture in this file uses this Rng, which fixes Seeded_Rng's second constructor argument
// at 977 so that callers pass only the seed.
struct Rng : Seeded_Rng {
    explicit Rng(uint32_t seed) : Seeded_Rng(seed, 977u) {}
};

// The current path filled with a vertical gradient from top to bottom colour.
void Fill_V(cairo_t* cr, double y0, double y1, Rgba top, Rgba bottom, bool keep = false) {
    // The gradient runs along y only, with x fixed at 0, so it looks the same at any width. Rows
    // outside y0..y1 hold the end colours because cairo pads linear gradients by default.
    cairo_pattern_t* g = cairo_pattern_create_linear(0, y0, 0, y1);
    // Channels are scaled from 0-255 to cairo's 0-1 range; for example, 128 becomes about 0.502.
    cairo_pattern_add_color_stop_rgba(g, 0, top.r / 255.0, top.g / 255.0, top.b / 255.0, top.a / 255.0);
    cairo_pattern_add_color_stop_rgba(g, 1, bottom.r / 255.0, bottom.g / 255.0, bottom.b / 255.0, bottom.a / 255.0);
    cairo_set_source(cr, g);
    // keep=true fills but leaves the path in place, which is how the outlined shapes below fill
    // and then Stroke from one path.
    if (keep) cairo_fill_preserve(cr);
    else cairo_fill(cr);
    // cairo_set_source holds its own reference to the pattern, so dropping this one while it is
    // still the source is allowed.
    cairo_pattern_destroy(g);
}
void Box_V(cairo_t* cr, double x, double y, double w, double h, Rgba top, Rgba bottom) {
    // The gradient spans exactly the box, so the top colour sits at row y and the bottom colour at
    // y + h.
    cairo_rectangle(cr, x, y, w, h);
    Fill_V(cr, y, y + h, top, bottom);
}
// A soft round glow (lamp light, fire, sun).
void Glow(cairo_t* cr, double cx, double cy, double r, Rgba c, double a) {
    // Alpha goes from `a` at the centre to zero at radius r, and the disc filled has the same
    // radius, so nothing is painted past r. Only c's red, green and blue are used; c.a is ignored
    // in favour of `a`.
    cairo_pattern_t* g = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
    cairo_pattern_add_color_stop_rgba(g, 0, c.r / 255.0, c.g / 255.0, c.b / 255.0, a);
    cairo_pattern_add_color_stop_rgba(g, 1, c.r / 255.0, c.g / 255.0, c.b / 255.0, 0);
    cairo_set_source(cr, g);
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
}
// ---- Shared scenery ------------------------------------------------------------------------

// A heaped cloud `w` wide sitting on (cx, cy) in the light of the gallery's sky (day, noon,
// morning, afternoon, dawn, dusk, sunset, evening or grey); `a` how much of the sky shows
// through it. A cloud seen from the airship's height floats free (`whole`): it is rounded
// underneath too, so one passing in front of another never shows a straight cut.
void Cloud(cairo_t* cr, Rng& rng, double cx, double cy, double w, const std::string& light, double a,
           bool whole = false) {
    // Maps the gallery's light names onto Find_Daylight's: noon becomes day, sunset and evening
    // become dusk, and grey becomes overcast. Every other name, such as dawn, morning, afternoon
    // or day, passes through unchanged.
    const std::string time = light == "noon"                           ? "day"
                             : light == "sunset" || light == "evening" ? "dusk"
                             : light == "grey"                         ? "overcast"
                                                                       : light;
    // If the lookup finds nothing, the day entry is used instead.
    const Daylight* found = Find_Daylight(time);
    const Daylight& d = found != nullptr ? *found : *Find_Daylight("day");
    // The cloud is drawn into a group and then painted with one alpha, so however its parts
    // overlap inside, it fades as one shape. The +0.15 raises the given alpha, clamped at 1: a =
    // 0.85 paints at 1.0 and a = 0.6 at 0.75.
    cairo_push_group(cr);
    // The cloud's base sits 6% of its width below cy (12 for w = 200), and it is 0.42 w tall; the
    // other numbers go to Heaped_Cloud as they stand.
    Heaped_Cloud(cr, rng, cx, cy + w * 0.06, w, w * 0.42, d, 0.5, 0.0, whole);
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, std::min(1.0, a + 0.15));
}

// Smoke rising in a leaning column.
void Smoke(cairo_t* cr, Rng& rng, double x, double y, double h, double lean, Rgba c, double a) {
    // The plume's end point is (x + lean*h, y - h): lean 0.8 with h 180 ends 144 to the right and
    // 180 up. The two size arguments are 8 and 8 + 0.18h (40.4 for h 180), and the end alpha is
    // 30% of `a`.
    Smoke_Plume(cr, rng, x, y, x + lean * h, y - h, 8, 8 + h * 0.18, c, a, a * 0.3);
}

// The Black Army's emblem: a red disc with a black jagged cross.
void Emblem(cairo_t* cr, double cx, double cy, double r) {
    // The disc is filled, then its white edge is stroked from the same path, a tenth of r wide but
    // at least 1.
    Circle(cr, cx, cy, r);
    Fill_Keep(cr, kRedEmblem);
    Stroke(cr, kWhite, std::max(1.0, r * 0.1));
    // Four arms, one per quarter turn, offset by 45 degrees so the cross stands diagonal. Each arm
    // is a notched point running from near the centre out to 0.78 r.
    for (int k = 0; k < 4; ++k) {
        // save and restore keep each arm's translate and rotate separate. cairo keeps the path
        // across restore, so the Fill after it paints the arm as rotated.
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        cairo_rotate(cr, k * kPi / 2 + kPi / 4);
        cairo_move_to(cr, 0, -r * 0.1);
        cairo_line_to(cr, r * 0.78, -r * 0.2);
        cairo_line_to(cr, r * 0.64, 0);
        cairo_line_to(cr, r * 0.78, r * 0.2);
        cairo_line_to(cr, 0, r * 0.1);
        cairo_close_path(cr);
        cairo_restore(cr);
        Fill(cr, kBlack);
    }
}

// A light name not matched below keeps the default pair. So day and noon share it, and an unknown
// name draws a day sky rather than failing. The names are distinct, so at most one `if` applies.
void Sky(cairo_t* cr, double W, double h, const std::string& light) {
    Rgba top{96, 140, 200, 255}, low{206, 220, 230, 255};
    // Each `if` sets both colours with the comma operator under one condition.
    if (light == "dawn") top = Rgba{90, 100, 150, 255}, low = Rgba{240, 190, 150, 255};
    if (light == "dusk" || light == "sunset" || light == "evening") top = Rgba{50, 52, 96, 255}, low = Rgba{236, 140, 80, 255};
    if (light == "grey" || light == "afternoon") top = Rgba{130, 150, 170, 255}, low = Rgba{214, 210, 196, 255};
    if (light == "morning") top = Rgba{120, 170, 220, 255}, low = Rgba{236, 230, 200, 255};
    // Only rows 0 to h are painted; callers lay their ground over the rest.
    Box_V(cr, 0, 0, W, h, top, low);
}

// ---- The battleship -----------------------------------------------------------------------

void Sea_Band(cairo_t* cr, Rng& rng, double W, double y, double h) {
    // A gradient band, then 50 thin glints at 35% white.
    Box_V(cr, 0, y, W, h, Rgba{64, 100, 136, 255}, Rgba{34, 62, 92, 255});
    // Each glint takes three rng draws (x, row, length 8 to 32), so the band uses 150 draws and
    // shifts everything drawn after it from the same rng. Glints near the right end run past W and
    // are cut off by the surface's edge.
    for (int k = 0; k < 50; ++k) {
        cairo_rectangle(cr, rng.Next() * W, y + rng.Next() * h, 8 + rng.Next() * 24, 1.5);
        Fill(cr, kWhite, 0.35);
    }
}

// A hull 100 s long and 2 s deep with three blocks on top. All four subpaths go into one path and
// one Fill, so they paint as one flat silhouette; for example, s = 1.2 gives a ship 120 long.
void Ship_Silhouette(cairo_t* cr, double x, double y, double s, Rgba c) {
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x + 6 * s, y + 2 * s);
    cairo_line_to(cr, x + 94 * s, y + 2 * s);
    cairo_line_to(cr, x + 100 * s, y);
    cairo_close_path(cr);
    cairo_rectangle(cr, x + 30 * s, y - 12 * s, 30 * s, 12 * s);
    cairo_rectangle(cr, x + 40 * s, y - 24 * s, 6 * s, 12 * s);
    cairo_rectangle(cr, x + 62 * s, y - 8 * s, 20 * s, 8 * s);
    Fill(cr, c);
}

void Deck_Floor(cairo_t* cr, double W, double H, double top) {
    Box_V(cr, 0, top, W, H - top, Rgba{150, 120, 86, 255}, Rgba{112, 86, 58, 255});
    for (int k = -12; k <= 12; ++k) { // planks running away from the viewer
        // The lines fan out from a spacing of 20 at the deck's top edge to 110 at the bottom,
        // centred on W/2, which gives the perspective. k from -12 to 12 makes 25 lines.
        cairo_move_to(cr, W / 2 + k * 20, top);
        cairo_line_to(cr, W / 2 + k * 110, H);
        Stroke(cr, Rgba{80, 58, 36, 255}, 1.5, 0.7);
    }
    for (int k = 1; k < 6; ++k) {
        // Cross seams are spaced by k squared over 36, so they crowd towards the far edge. With
        // top 332.8 and H 640, k = 1 to 5 gives rows of about 341, 367, 410, 469 and 546.
        const double y = top + (H - top) * (k * k) / 36.0;
        cairo_move_to(cr, 0, y);
        cairo_line_to(cr, W, y);
        Stroke(cr, Rgba{80, 58, 36, 255}, 1, 0.4);
    }
}

void Funnel(cairo_t* cr, Rng& rng, double x, double top, double bottom, double w) {
    cairo_rectangle(cr, x, top, w, bottom - top);
    // A horizontal gradient with a light stop at 40% across gives the round stack a highlight left
    // of its centre.
    cairo_pattern_t* g = cairo_pattern_create_linear(x, 0, x + w, 0);
    cairo_pattern_add_color_stop_rgb(g, 0, 0.25, 0.26, 0.28);
    cairo_pattern_add_color_stop_rgb(g, 0.4, 0.55, 0.56, 0.58);
    cairo_pattern_add_color_stop_rgb(g, 1, 0.2, 0.21, 0.22);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    // A black cap over the top 12% of the height, then a red band from 20% to 26% of it.
    cairo_rectangle(cr, x, top, w, (bottom - top) * 0.12);
    Fill(cr, kBlack);
    cairo_rectangle(cr, x, top + (bottom - top) * 0.2, w, (bottom - top) * 0.06);
    Fill(cr, kRedEmblem);
    // The smoke always rises 180 from the top centre and drifts 144 to the right, whatever the
    // funnel's size, and it draws from the shared rng.
    Smoke(cr, rng, x + w / 2, top, 180, 0.8, Rgba{60, 60, 64, 255}, 0.55);
}

void Turret(cairo_t* cr, double cx, double base, double s) {
    // A trapezoid 180 s wide at the base, narrowing to 140 s at 50 s up.
    cairo_move_to(cr, cx - 90 * s, base);
    cairo_line_to(cr, cx - 70 * s, base - 50 * s);
    cairo_line_to(cr, cx + 70 * s, base - 50 * s);
    cairo_line_to(cr, cx + 90 * s, base);
    cairo_close_path(cr);
    Fill_V(cr, base - 50 * s, base, Rgba{150, 156, 160, 255}, Rgba{90, 94, 98, 255});
    for (int k = 0; k < 2; ++k) { // the barrels, towards the sea on the right
        // The upper barrel (k 0) runs from 38 s to 60 s above the base and the lower one (k 1)
        // from 22 s to 46 s; both are 200 s long in x, so each rises slightly to the right.
        cairo_move_to(cr, cx + 40 * s, base - (38 - k * 16) * s);
        cairo_line_to(cr, cx + 240 * s, base - (60 - k * 14) * s);
        Stroke(cr, Rgba{70, 74, 78, 255}, 10 * s);
    }
    // A dark slit across the turret's face at 60% black.
    cairo_rectangle(cr, cx - 50 * s, base - 36 * s, 40 * s, 8 * s);
    Fill(cr, kBlack, 0.6);
}

// The raised platform amidships that every deck view shows in the middle of the range: a
// deckhouse standing on the deck with a gallery on its roof. The ranges set their upper rail
// (and the figure behind it) along the gallery's edge, at picture rows 200 to 239 between
// columns 381 and 643, so the rail stands on the roof rather than in the sky.
void Deckhouse(cairo_t* cr, double W, double H) {
    // With W 1024 and H 640, x0 is 394.24, x1 629.76, roof 238.72 and foot 332.8. So the foot
    // meets the deck top that Gal_Deck passes to Deck_Floor (H*0.52).
    const double x0 = W * 0.385, x1 = W * 0.615, roof = H * 0.373, foot = H * 0.52;
    cairo_rectangle(cr, x0, roof, x1 - x0, foot - roof);
    Fill_V(cr, roof, foot, Rgba{158, 164, 168, 255}, Rgba{104, 108, 112, 255});
    cairo_rectangle(cr, x0, roof, x1 - x0, 10); // the shadow under the gallery
    Fill(cr, kBlack, 0.3);
    for (int k = 0; k < 4; ++k) { // portholes, a door in the middle
        // Slots 1 and 2 are skipped, leaving portholes at slots 0 and 3, about 15% and 85% across
        // the wall (x 429.6 and 594.2 on the 1024 picture). The door takes the middle.
        if (k == 1 || k == 2) continue;
        Circle(cr, x0 + (x1 - x0) * (0.15 + 0.233 * k), roof + (foot - roof) * 0.45, 8);
        Fill_Keep(cr, Rgba{60, 70, 84, 255});
        Stroke(cr, Rgba{190, 194, 196, 255}, 2);
    }
    // The door is 36 wide, centred on W/2, and runs from 30% down the wall to its foot.
    cairo_rectangle(cr, W * 0.5 - 18, roof + (foot - roof) * 0.3, 36, (foot - roof) * 0.7);
    Fill_V(cr, roof + (foot - roof) * 0.3, foot, Rgba{120, 124, 128, 255}, Rgba{84, 88, 92, 255});
    // The gallery's floor, overhanging the deckhouse on both sides, on two brackets each.
    const double g0 = W * 0.362, g1 = W * 0.638;
    // g0 is 370.7 and g1 653.3 on the 1024 picture, so the floor sticks out about 23.5 past each
    // wall. It runs from 5 above the roof to 4 below it.
    cairo_rectangle(cr, g0, roof - 5, g1 - g0, 9);
    Fill_V(cr, roof - 5, roof + 4, Rgba{176, 180, 182, 255}, Rgba{96, 100, 104, 255});
    for (int side = 0; side < 2; ++side) {
        // Each pass strokes one strut for its side, from 4 inside the gallery floor's end, just
        // under the floor, in to the wall 30 below the roof.
        const double edge = side == 0 ? x0 : x1, out = side == 0 ? g0 + 4 : g1 - 4;
        cairo_move_to(cr, out, roof + 4);
        cairo_line_to(cr, edge, roof + 30);
        Stroke(cr, Rgba{84, 88, 92, 255}, 4);
    }
}

} // namespace

bool Gal_Deck(const std::string& root, const std::string& image, const Arg_Reader& r) {
    // The view is checked before any drawing, so an unknown value writes nothing. r is const yet
    // r.error is assigned, so that member must be mutable.
    const std::string view = r.Str("view", "guns");
    if (view != "guns" && view != "boats" && view != "bridge") {
        r.error = "unknown deck view '" + view + "'";
        return false;
    }
    // A fixed 1024 by 640 canvas. The rng seeded from the image name feeds the clouds, sea glints
    // and funnel smoke in this order, so reordering those calls changes every picture.
    const double W = 1024, H = 640;
    Paint p((int)W, (int)H);
    cairo_t* cr = p.cr();
    Rng rng(Name_Hash(image));
    // Each view has its light: the bridge at dusk, boats under grey, guns by day. The sky covers
    // the top 42% (268.8 rows), and the sea band from 40% overlaps its foot.
    Sky(cr, W, H * 0.42, view == "bridge" ? "dusk" : view == "boats" ? "grey" : "day");
    // Four clouds about 260 apart from x 100, each jittered up to 60 to the right and placed 60 to
    // 140 down. The same light name goes to Cloud so that clouds and sky agree.
    for (int k = 0; k < 4; ++k)
        Cloud(cr, rng, 100 + k * 260 + rng.Next() * 60, 60 + rng.Next() * 80, 200,
              view == "bridge"  ? "dusk"
              : view == "boats" ? "grey"
                                : "day",
              0.85);
    // The sea runs from row 256 to row 332.8, so its bottom edge meets the deck top.
    Sea_Band(cr, rng, W, H * 0.4, H * 0.12);
    // Two distant ships on the sea: the left one 120 long at x 61.4, the right one 80 long at x
    // 716.8.
    Ship_Silhouette(cr, W * 0.06, H * 0.41, 1.2, Rgba{70, 80, 96, 255});
    Ship_Silhouette(cr, W * 0.7, H * 0.405, 0.8, Rgba{80, 90, 104, 255});
    // The deck is drawn after the sea and ships and before anything standing on it, so those later
    // shapes overlap it.
    Deck_Floor(cr, W, H, H * 0.52);
    // The bridge view brings its own superstructure and has no deckhouse.
    if (view != "bridge") Deckhouse(cr, W, H);
    if (view == "guns") {
        // The near turret is larger (1.6) and lower; the far one is smaller (1.1) and slightly
        // higher.
        Turret(cr, W * 0.3, H * 0.55, 1.6);
        Turret(cr, W * 0.72, H * 0.54, 1.1);
        // A funnel near the right edge, 60 wide, from row 64 down to the deck.
        Funnel(cr, rng, W * 0.86, H * 0.1, H * 0.52, 60);
    } else if (view == "boats") {
        // Two funnels, from rows 38.4 and 64 down to the deck.
        Funnel(cr, rng, W * 0.22, H * 0.06, H * 0.52, 80);
        Funnel(cr, rng, W * 0.64, H * 0.1, H * 0.52, 76);
        for (int k = 0; k < 3; k += 2) { // lifeboats on their davits either side of the deckhouse
            // k takes only 0 and 2, so x is 51.2 and 727.04 and y is 230.4. Each boat is 180 wide,
            // and its keel curve dips 30 below y, three quarters of the 40 in its control points.
            const double x = W * (0.05 + 0.33 * k), y = H * 0.36;
            cairo_move_to(cr, x, y);
            cairo_curve_to(cr, x + 30, y + 40, x + 150, y + 40, x + 180, y);
            cairo_close_path(cr);
            Fill_V(cr, y, y + 40, kWhite, Rgba{170, 170, 160, 255});
            // Two davits per boat, at x + 10 and x + 170. Each rises from the deck to 30 above the
            // boat and bends inward, to x + 30 and x + 150.
            for (int d = 0; d < 2; ++d) {
                cairo_move_to(cr, x + 10 + d * 160, H * 0.52);
                cairo_line_to(cr, x + 10 + d * 160, y - 30);
                cairo_line_to(cr, x + 30 + d * 120, y - 30);
                Stroke(cr, Rgba{60, 64, 68, 255}, 6);
            }
        }
        for (int k = 0; k < 4; ++k) { // ventilators
            // Ventilators at x 122.9, 368.6, 614.4 and 860.2. Each is a 14-wide pipe, 44.8 tall
            // from row 294.4, under a half-disc cowl: the arc from pi to 2 pi is the upper half in
            // cairo's downward y.
            const double x = W * (0.12 + 0.24 * k);
            cairo_rectangle(cr, x, H * 0.46, 14, H * 0.07);
            Fill(cr, Rgba{200, 196, 180, 255});
            cairo_arc(cr, x + 7, H * 0.46, 18, kPi, 2 * kPi);
            Fill(cr, Rgba{180, 40, 34, 255});
        }
    } else { // the admiral's bridge, his pennant flying
        // The bridge block spans 30% to 70% of the width and rows 51.2 to 345.6, reaching just
        // past the deck top.
        cairo_rectangle(cr, W * 0.3, H * 0.08, W * 0.4, H * 0.46);
        Fill_V(cr, H * 0.08, H * 0.54, Rgba{170, 174, 176, 255}, Rgba{110, 114, 118, 255});
        // A wider band across the block at 20% height, overhanging each side by 4% of the width.
        cairo_rectangle(cr, W * 0.26, H * 0.2, W * 0.48, H * 0.05);
        Fill(cr, Rgba{96, 100, 104, 255});
        for (int k = 0; k < 8; ++k) { // the bridge windows, lit
            // Eight windows, each 30.7 wide, at a step of 46.1, from x 327.7 to 681.0, inside the
            // block's 307.2 to 716.8.
            cairo_rectangle(cr, W * 0.32 + k * W * 0.045, H * 0.12, W * 0.03, H * 0.05);
            Fill(cr, Rgba{250, 220, 140, 255});
        }
        // The mast runs from the block's top to the picture's top edge.
        cairo_move_to(cr, W * 0.5, H * 0.08);
        cairo_line_to(cr, W * 0.5, 0);
        Stroke(cr, Rgba{60, 60, 64, 255}, 5);
        for (int k = 0; k < 10; ++k) { // signal flags on their lines
            // Flag k hangs k*24 lower and k*50 further out on each side of the mast, as a 14-wide
            // triangle pointing outward. The colours cycle by k mod 3. At k 0 both flags sit on
            // the mast pointing opposite ways; at k 9 they are at x 62 and 962, row 224.
            const double x0 = W * 0.5 - k * 50, y0 = 8 + k * 24, x1 = W * 0.5 + k * 50;
            const Rgba c = k % 3 == 0 ? Rgba{200, 40, 30, 255} : k % 3 == 1 ? Rgba{240, 210, 60, 255} : Rgba{40, 70, 160, 255};
            cairo_move_to(cr, x0, y0);
            cairo_line_to(cr, x0 - 14, y0 + 8);
            cairo_line_to(cr, x0, y0 + 16);
            Fill(cr, c);
            cairo_move_to(cr, x1, y0);
            cairo_line_to(cr, x1 + 14, y0 + 8);
            cairo_line_to(cr, x1, y0 + 16);
            Fill(cr, c);
        }
        // Radius 34, centred on row 264.
        Emblem(cr, W * 0.5, H * 0.4125, 34); // on the bridge's face between the two railings
        Glow(cr, W * 0.2, H * 0.46, 60, Rgba{255, 240, 200, 255}, 0.6); // searchlights
        Glow(cr, W * 0.8, H * 0.46, 60, Rgba{255, 240, 200, 255}, 0.6);
    }
    // Every full-frame scene passes false as the last argument; Gal_Ball and Gal_Debris pass true.
    return Save_Picture(p, root, image, false);
}

// ---- The trenches -------------------------------------------------------------------------

bool Gal_Trench(const std::string& root, const std::string& image, const Arg_Reader& r) {
    // Only four lights are accepted here, although Sky and Cloud know more.
    const std::string light = r.Str("light", "day");
    if (light != "dawn" && light != "day" && light != "dusk" && light != "grey") {
        r.error = "unknown trench light '" + light + "'";
        return false;
    }
    // The battery is on only for the exact string "1"; any other value, "true" included, leaves it
    // off.
    const bool battery = r.Str("battery", "0") == "1";
    const double W = 1024, H = 640;
    Paint p((int)W, (int)H);
    cairo_t* cr = p.cr();
    Rng rng(Name_Hash(image));
    // The sky covers the top half; the ridge and the ground overwrite its lower rows.
    Sky(cr, W, H * 0.5, light);
    // Three clouds 330 apart at 0.6, which Cloud paints at 0.75 alpha.
    for (int k = 0; k < 3; ++k) Cloud(cr, rng, 150 + k * 330, 70 + rng.Next() * 60, 260, light, 0.6);
    cairo_move_to(cr, 0, H * 0.42); // the far ridge
    // 17 points, 64 apart, each at a random row between 243.2 and 268.8. Then the path drops to
    // row 320 and closes.
    for (int k = 0; k <= 16; ++k) cairo_line_to(cr, k * W / 16, H * (0.38 + 0.04 * rng.Next()));
    cairo_line_to(cr, W, H * 0.5);
    cairo_line_to(cr, 0, H * 0.5);
    cairo_close_path(cr);
    Fill(cr, Rgba{90, 86, 74, 255});
    for (int k = 0; k < 7; ++k) { // shattered trees
        // Each tree is a trunk 60 to 140 tall from row 294.4, its top swaying up to 10 either
        // side, with one branch to the right at 60% of its height. Each tree takes five rng draws.
        const double x = rng.Next() * W, b = H * 0.46, h = 60 + rng.Next() * 80;
        cairo_move_to(cr, x, b);
        cairo_line_to(cr, x + (rng.Next() - 0.5) * 20, b - h);
        Stroke(cr, Rgba{50, 42, 34, 255}, 5 + rng.Next() * 4);
        cairo_move_to(cr, x, b - h * 0.6);
        cairo_line_to(cr, x + 24, b - h * 0.8);
        Stroke(cr, Rgba{50, 42, 34, 255}, 3);
    }
    // Three smoke columns about 380 apart, rising 160 from the ground line and leaning right by
    // 0.4.
    for (int k = 0; k < 3; ++k) Smoke(cr, rng, 120 + k * 380 + rng.Next() * 80, H * 0.46, 160, 0.4, Rgba{90, 90, 90, 255}, 0.35);
    Box_V(cr, 0, H * 0.46, W, H * 0.54, Rgba{110, 92, 66, 255}, Rgba{70, 56, 40, 255}); // no-man's land
    for (int k = 0; k < 16; ++k) { // shell craters
        // Craters lower in the picture are larger: rx is 30 plus up to 50 times cy/H. So a crater
        // at 0.95H can reach 77.5, while one at 0.5H tops out at 55.
        const double cx = rng.Next() * W, cy = H * (0.5 + 0.45 * rng.Next()), rx = 30 + rng.Next() * 50 * (cy / H);
        // The circle is squashed to 30% height inside a saved state, and the path keeps the squash
        // after restore. The gradient is then set in plain picture rows, cy ± 0.3 rx, which match
        // the ellipse's top and bottom.
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        cairo_scale(cr, 1, 0.3);
        Circle(cr, 0, 0, rx);
        cairo_restore(cr);
        Fill_V(cr, cy - rx * 0.3, cy + rx * 0.3, Rgba{50, 40, 30, 255}, Rgba{120, 100, 70, 255});
        // Every third crater (k 0, 3, 6, 9, 12 and 15: six of sixteen) holds water in a smaller,
        // flatter ellipse.
        if (k % 3 == 0) {
            cairo_save(cr);
            cairo_translate(cr, cx, cy + rx * 0.05);
            cairo_scale(cr, 1, 0.25);
            Circle(cr, 0, 0, rx * 0.6);
            cairo_restore(cr);
            Fill(cr, Rgba{80, 90, 96, 255}, 0.8); // rain water in the bottom
        }
    }
    for (int row = 0; row < 2; ++row) { // barbed wire on its pickets
        // The two rows sit at 339.2 and 403.2.
        const double y = H * (0.53 + 0.1 * row);
        // 14 pickets spaced W/13 apart, so the last stands at x 1024 on the right edge. The back
        // row's pickets are 10 taller.
        for (int k = 0; k < 14; ++k) {
            const double x = k * W / 13;
            cairo_move_to(cr, x, y);
            cairo_line_to(cr, x + 4, y - 36 - row * 10);
            Stroke(cr, Rgba{60, 50, 40, 255}, 3);
        }
        cairo_move_to(cr, 0, y - 20);
        // The wire zigzags through 60 points, alternately 14 above and 10 below its line, and the
        // second row's line sits 6 higher.
        for (int k = 0; k < 60; ++k) cairo_line_to(cr, k * W / 59, y - 20 - row * 6 + ((k % 2) ? -14 : 10));
        Stroke(cr, Rgba{50, 46, 42, 255}, 1.5, 0.9);
    }
    if (battery) { // the enemy's gun line: earthworks and camouflage nets
        for (int k = 0; k < 3; ++k) {
            // Three emplacements, at x 204.8, 512 and 819.2 on row 320. Each is an earth mound 240
            // wide with a net line peaked 70 above it and 12 leaf blobs along the net.
            const double cx = W * (0.2 + 0.3 * k), y = H * 0.5;
            cairo_move_to(cr, cx - 120, y + 10);
            cairo_curve_to(cr, cx - 90, y - 40, cx + 90, y - 40, cx + 120, y + 10);
            cairo_close_path(cr);
            Fill(cr, Rgba{86, 76, 54, 255});
            cairo_move_to(cr, cx - 110, y - 20);
            cairo_line_to(cr, cx, y - 70);
            cairo_line_to(cr, cx + 110, y - 20);
            Stroke(cr, Rgba{70, 84, 50, 255}, 3);
            for (int n = 0; n < 12; ++n) {
                // Blob n rises by 40*(1 - |n - 5.5|/6). The two middle blobs (n 5 and 6) sit 36.7
                // above the base line, the end ones (n 0 and 11) only 3.3.
                Circle(cr, cx - 100 + n * 18, y - 26 - 40 * (1 - std::fabs(n - 5.5) / 6), 9);
                Fill(cr, Rgba{74, 92, 52, 255}, 0.85);
            }
        }
    }
    // Flares appear only at dusk, drawn last so that they glow over everything.
    if (light == "dusk") { // flares over the line
        Glow(cr, W * 0.3, H * 0.2, 90, Rgba{255, 230, 160, 255}, 0.8);
        Glow(cr, W * 0.78, H * 0.28, 70, Rgba{255, 120, 90, 255}, 0.7);
    }
    return Save_Picture(p, root, image, false);
}

// ---- The airship --------------------------------------------------------------------------

namespace {

// The blade disc is seen edge-on: a circle squashed to 30% of its width and faintly filled. A
// blade line is then turned by phase*0.8 radians inside the squashed frame, so each phase shows
// the blade at a new slant across the ellipse; phase 0 is upright.
void Propeller_Disc(cairo_t* cr, double cx, double cy, double r, int phase) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, 0.3, 1);
    Circle(cr, 0, 0, r);
    // Restoring before the fill drops the squash from the CTM while the path keeps the ellipse.
    cairo_restore(cr);
    Fill(cr, Rgba{200, 200, 210, 255}, 0.25);
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, 0.3, 1);
    cairo_rotate(cr, phase * 0.8);
    cairo_move_to(cr, 0, -r);
    cairo_line_to(cr, 0, r);
    // Restoring before the Stroke keeps the squashed, turned line but draws it with an unsquashed
    // pen width of 5.
    cairo_restore(cr);
    Stroke(cr, Rgba{60, 50, 40, 255}, 5, 0.7);
}

void Engine_Pod(cairo_t* cr, double x, double y, double w, double h, int phase) {
    // A capsule, its corner radius half its height, filled with keep=true so the outline follows
    // the same path. The propeller sits 6 left of the pod at mid-height, with a radius of 0.9 of
    // the pod's height.
    Rounded_Rect(cr, x, y, w, h, h / 2);
    Fill_V(cr, y, y + h, Rgba{170, 170, 160, 255}, Rgba{90, 90, 86, 255}, true);
    Stroke(cr, kInk, 2, 0.7);
    Propeller_Disc(cr, x - 6, y + h / 2, h * 0.9, phase);
}

} // namespace

bool Gal_Airship_View(const std::string& root, const std::string& image, const Arg_Reader& r) {
    // The view is validated before drawing, so a bad value writes nothing.
    const std::string view = r.Str("view", "hull");
    if (view != "hull" && view != "fins" && view != "engines" && view != "gondola") {
        r.error = "unknown airship view '" + view + "'";
        return false;
    }
    const double W = 1024, H = 640;
    Paint p((int)W, (int)H);
    cairo_t* cr = p.cr();
    Rng rng(Name_Hash(image));
    // Here the sky fills the whole picture, since the view is from the air.
    Sky(cr, W, H, view == "fins" ? "dawn" : view == "gondola" ? "dusk" : "day");
    // Seven free-floating clouds anywhere across, 15% to 95% down and 160 to 360 wide. The hull
    // drawn later covers those below its edge.
    for (int k = 0; k < 7; ++k)
        Cloud(cr, rng, rng.Next() * W, H * (0.15 + 0.8 * rng.Next()), 160 + rng.Next() * 200,
              view == "fins"      ? "dawn"
              : view == "gondola" ? "dusk"
                                  : "day",
              0.7, true);
    const Rgba girder{70, 74, 80, 255};
    if (view == "gondola") { // the belly of the hull overhead, the clouds far below
        // The belly is built twice, once to fill and once to clip, so a lambda keeps the two paths
        // identical. It runs 60 past each side so no end shows, and closes along row -10 above the
        // picture.
        auto belly = [&] {
            cairo_move_to(cr, -60, 0);
            cairo_curve_to(cr, W * 0.2, H * 0.3, W * 0.8, H * 0.3, W + 60, 0);
            cairo_line_to(cr, W + 60, -10);
            cairo_line_to(cr, -60, -10);
            cairo_close_path(cr);
        };
        belly();
        // The gradient covers rows 0 to 147.2. The curve's lowest point, at mid-width, is 0.75 of
        // H*0.3, which is 144, so the belly lies within the gradient.
        Fill_V(cr, 0, H * 0.23, Rgba{150, 154, 160, 255}, Rgba{92, 96, 104, 255});
        // The clip sits inside a save so the rings and girders stay within the fabric; the restore
        // drops it before the outline is stroked.
        cairo_save(cr);
        belly();
        cairo_clip(cr);
        for (int k = -2; k <= 14; ++k) { // the rings, bowing toward the middle, inside the fabric
            // k from -2 to 14 puts rings every 85.3 from x -170.7 to 1194.7, past both edges. Each
            // foot is shifted by (k - 6)*6, so the ring at x 512 stands upright and the others'
            // feet move up to 48 outward.
            cairo_move_to(cr, k * W / 12, -10);
            cairo_line_to(cr, k * W / 12 + (k - 6) * 6, H * 0.3);
            Stroke(cr, girder, 2, 0.6);
        }
        for (int k = 1; k < 4; ++k) { // and the long girders along it
            // Each girder follows the belly's curve, raised by k*14 at the ends and by k*18 at the
            // control points, so all three lie inside the fabric above its edge.
            cairo_move_to(cr, -60, -k * 14.0);
            cairo_curve_to(cr, W * 0.2, H * 0.3 - k * 18, W * 0.8, H * 0.3 - k * 18, W + 60, -k * 14.0);
            Stroke(cr, girder, 1.5, 0.45);
        }
        cairo_restore(cr);
        // After the clip is gone, only the curve is redrawn, so just the lower edge is stroked and
        // not the closing line above the picture.
        cairo_move_to(cr, -60, 0);
        cairo_curve_to(cr, W * 0.2, H * 0.3, W * 0.8, H * 0.3, W + 60, 0);
        Stroke(cr, Rgba{60, 62, 68, 255}, 3);
        for (int k = 0; k < 2; ++k) { // the struts the gondola hangs from, out of the belly
            // The struts run from rows 121.6 to 256. The first goes from x 368.6 to 430.1 and the
            // second from 655.4 to 593.9, so both lean inward.
            cairo_move_to(cr, W * (0.36 + 0.28 * k), H * 0.19);
            cairo_line_to(cr, W * (0.42 + 0.16 * k), H * 0.4);
            Stroke(cr, Rgba{50, 50, 54, 255}, 6);
        }
        // The gondola view ends here; the hull-back drawing below serves the other three views.
        return Save_Picture(p, root, image, false);
    }
    // On the back of the hull: a vast silver curve from its crest in the middle of the view
    // down past both sides, its girders showing through the fabric.
    const double top = H * 0.5;
    // The crest is a parabola: row 320 at mid-width, falling 64 lower at both edges. For example,
    // x 256 gives 320 + 64*0.25 = 336.
    auto edge = [&](double x) { return top + H * 0.1 * std::pow((x - W / 2) / (W / 2), 2.0); };
    // The outline is built from 128 line steps 8 wide, then runs down to the bottom corners. The
    // same lambda fills and clips, so the two match exactly.
    auto hull = [&] {
        cairo_move_to(cr, 0, edge(0));
        for (double x = 8; x <= W; x += 8) cairo_line_to(cr, x, edge(x));
        cairo_line_to(cr, W, H);
        cairo_line_to(cr, 0, H);
        cairo_close_path(cr);
    };
    hull();
    // The gradient starts at the crest's row, 320; the edges, which start at 384, are already a
    // little darker.
    Fill_V(cr, top, H, Rgba{200, 204, 210, 255}, Rgba{110, 114, 124, 255});
    cairo_save(cr);
    hull();
    cairo_clip(cr);
    for (int k = -8; k <= 8; ++k) { // the rings, running down and out from the crest
        // Ring tops are 70 apart along the crest, starting 2 above its edge so no gap shows, and
        // the rings fan out to 150 apart at the bottom. k ±8 starts at x -48 and 1072, already
        // past the edges.
        cairo_move_to(cr, W / 2 + k * 70, edge(W / 2 + k * 70) - 2);
        cairo_line_to(cr, W / 2 + k * 150, H);
        Stroke(cr, Rgba{130, 134, 140, 255}, 2, 0.7);
    }
    for (int k = 1; k < 5; ++k) { // the long girders, following the curve down the flanks
        // The drop grows faster than linearly: k 1 to 4 gives 40, 92, 156 and 232, so the girders
        // lie close together near the crest and spread out lower down.
        const double drop = k * 34.0 + k * k * 6.0;
        cairo_move_to(cr, 0, edge(0) + drop);
        for (double x = 8; x <= W; x += 8)
            cairo_line_to(cr, x, edge(x) + drop * (1 + 0.6 * std::pow((x - W / 2) / (W / 2), 2.0)));
        Stroke(cr, Rgba{130, 134, 140, 255}, 1.5, 0.6);
    }
    cairo_restore(cr);
    cairo_move_to(cr, 0, edge(0)); // the hull's outline against the sky
    for (double x = 8; x <= W; x += 8) cairo_line_to(cr, x, edge(x));
    Stroke(cr, Rgba{80, 84, 90, 255}, 3);
    for (double x = W * 0.08; x <= W * 0.92; x += 36) { // the catwalk's rail along the crest, on the hull
        // Rail posts every 36 from x 81.92, each running from 2 to 14 below the edge, on the
        // hull's side of the outline.
        cairo_move_to(cr, x, edge(x) + 14);
        cairo_line_to(cr, x, edge(x) + 2);
        Stroke(cr, Rgba{60, 60, 64, 255}, 2.5);
    }
    // The rail's top bar runs 3 below the edge over the same span as the posts.
    cairo_move_to(cr, W * 0.08, edge(W * 0.08) + 3);
    for (double x = W * 0.08; x <= W * 0.92; x += 8) cairo_line_to(cr, x, edge(x) + 3);
    Stroke(cr, Rgba{60, 60, 64, 255}, 3);
    if (view == "fins") { // the tail fin standing up from the hull at the right
        // The fin's base runs along the hull 12 below the edge, from x 563.2 to 1003.5. Its top
        // edge goes from (716.8, 38.4) to (921.6, 51.2).
        const double x0 = W * 0.55, x1 = W * 0.98;
        cairo_move_to(cr, x0, edge(x0) + 12);
        cairo_line_to(cr, W * 0.7, H * 0.06);
        cairo_line_to(cr, W * 0.9, H * 0.08);
        cairo_line_to(cr, x1, edge(x1) + 12);
        cairo_close_path(cr);
        // keep=true so the girder-coloured outline follows the fin's path.
        Fill_V(cr, H * 0.06, top, Rgba{180, 184, 190, 255}, Rgba{130, 134, 140, 255}, true);
        Stroke(cr, girder, 3);
        // The emblem sits on the fin at (819.2, 160).
        Emblem(cr, W * 0.8, H * 0.25, 50);
    } else if (view == "engines") {
        for (int k = 0; k < 2; ++k) { // the engine pods out on their struts from the flanks
            // For k 0 the pod is at x 81.9 with its strut's foot at 221.9; for k 1 the pod is at
            // 757.8 with its foot at 837.8. Both pods are at row 192 and measure 200 by 70.
            const double x = W * (0.08 + 0.66 * k), y = H * 0.3, foot = x + 140 - 60 * k;
            // The strut runs from under the pod's middle, 40 down, to 16 below the hull edge.
            cairo_move_to(cr, x + 100, y + 40);
            cairo_line_to(cr, foot, edge(foot) + 16);
            Stroke(cr, Rgba{60, 60, 64, 255}, 8);
            // The pod's index k is its propeller phase, so the two blades stand at different
            // angles.
            Engine_Pod(cr, x, y, 200, 70, k);
            // The exhaust leaves the pod's right end and trails steeply: 144 sideways over 120 of
            // rise.
            Smoke(cr, rng, x + 200, y + 30, 120, 1.2, Rgba{80, 80, 84, 255}, 0.3);
        }
    } else { // below the strip of the crest that the far targets rise behind (it covers this)
        // The emblem is centred on row 460, below the crest.
        Emblem(cr, W * 0.5, top + 140, 56);
    }
    return Save_Picture(p, root, image, false);
}

// ---- The woods -----------------------------------------------------------------------------

namespace {

void Pine(cairo_t* cr, double x, double base, double h, Rgba c) {
    // A trunk 6% of h wide and 15% tall, under four stacked triangles. Each triangle is 0.32h
    // tall, narrower than the last (half-widths 0.32h down to 0.14h) and darkened 10% more, so the
    // tip stands 1.07h above the base.
    cairo_rectangle(cr, x - h * 0.03, base - h * 0.15, h * 0.06, h * 0.15);
    Fill(cr, Rgba{70, 50, 34, 255});
    for (int k = 0; k < 4; ++k) {
        const double t = base - h * 0.12 - k * h * 0.21, w = h * (0.32 - k * 0.06);
        cairo_move_to(cr, x - w, t);
        cairo_line_to(cr, x, t - h * 0.32);
        cairo_line_to(cr, x + w, t);
        cairo_close_path(cr);
        Fill(cr, Mix(c, kBlack, 0.1 * k));
    }
}

void Oak(cairo_t* cr, Rng& rng, double x, double base, double h, Rgba c) {
    // A trunk 10% of h wide and 45% tall, under seven overlapping leaf circles. Their centres sit
    // 55% to 90% of h above the base, each lightened by up to 12%, and each circle takes four rng
    // draws.
    cairo_rectangle(cr, x - h * 0.05, base - h * 0.45, h * 0.1, h * 0.45);
    Fill(cr, Rgba{80, 58, 40, 255});
    for (int k = 0; k < 7; ++k) {
        Circle(cr, x + (rng.Next() - 0.5) * h * 0.6, base - h * (0.55 + 0.35 * rng.Next()), h * (0.18 + 0.1 * rng.Next()));
        Fill(cr, Mix(c, kWhite, 0.12 * rng.Next()));
    }
}

} // namespace

bool Gal_Woods(const std::string& root, const std::string& image, const Arg_Reader& r) {
    // The light is checked before drawing; the trap is checked further down.
    const std::string light = r.Str("light", "morning");
    if (light != "morning" && light != "noon" && light != "afternoon" && light != "evening") {
        r.error = "unknown woods light '" + light + "'";
        return false;
    }
    const double W = 1024, H = 640;
    Paint p((int)W, (int)H);
    cairo_t* cr = p.cr();
    Rng rng(Name_Hash(image));
    // noon is mapped to day for Sky. Cloud does the same mapping itself, so it gets the light
    // unchanged.
    Sky(cr, W, H * 0.6, light == "noon" ? "day" : light);
    // Evening puts a large, low sun on the right; the other lights put a smaller sun high on the
    // left.
    if (light == "evening") Glow(cr, W * 0.75, H * 0.42, 120, Rgba{255, 200, 120, 255}, 0.9);
    else Glow(cr, W * 0.2, H * 0.12, 70, Rgba{255, 250, 220, 255}, 0.9);
    for (int k = 0; k < 3; ++k) Cloud(cr, rng, 160 + k * 340, 60 + rng.Next() * 50, 220, light, 0.8);
    const Rgba far{58, 92, 66, 255}, near{40, 74, 44, 255};
    // 26 pines on row 358.4, about W/25 apart with up to 20 of jitter and 140 to 200 tall. The
    // grass box from row 352 then covers their feet.
    for (int k = 0; k < 26; ++k) Pine(cr, k * W / 25 + rng.Next() * 20, H * 0.56, 140 + rng.Next() * 60, far);
    Box_V(cr, 0, H * 0.55, W, H * 0.45, Rgba{130, 160, 84, 255}, Rgba{84, 118, 50, 255});
    // k 0 and 1 put oaks at x 40 and 160, and k 2 and 3 at 864 and 984, all 260 tall on row 480,
    // so the middle of the clearing stays open.
    for (int k = 0; k < 4; ++k) Oak(cr, rng, k < 2 ? 40 + k * 120 : W - 160 + (k - 2) * 120, H * 0.75, 260, near);
    for (int k = 0; k < 200; ++k) { // grass
        // Blades lower in the picture are taller, 6 + 10*y/H: about 11.8 at the grass's top row
        // and 16 at the bottom.
        const double x = rng.Next() * W, y = H * (0.58 + 0.42 * rng.Next());
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x + (rng.Next() - 0.5) * 6, y - 6 - 10 * (y / H));
        Stroke(cr, Rgba{60, 100, 40, 255}, 1.5, 0.7);
    }
    // The trap house the pigeons are thrown from, low in the clearing (`trap=` left, centre or
    // right).
    const std::string trap = r.Str("trap", "centre");
    // The trap is read and checked only after the scenery is drawn, but a bad value still returns
    // false before saving, so nothing is written.
    if (trap != "left" && trap != "centre" && trap != "right") {
        r.error = "unknown trap place '" + trap + "'";
        return false;
    }
    // tx is 143.4 for left, 716.8 for right and 430.1 otherwise; the house is 163.8 wide and 64
    // tall from row 486.4.
    const double tx = W * (trap == "left" ? 0.14 : trap == "right" ? 0.70 : 0.42), ty = H * 0.76, tw = W * 0.16,
                 th = H * 0.1;
    // A trapezoid that flares 20 wider on each side at its foot.
    cairo_move_to(cr, tx - 20, ty + th);
    cairo_line_to(cr, tx, ty);
    cairo_line_to(cr, tx + tw, ty);
    cairo_line_to(cr, tx + tw + 20, ty + th);
    cairo_close_path(cr);
    Fill_V(cr, ty, ty + th, Rgba{170, 166, 150, 255}, Rgba{110, 106, 96, 255});
    // The dark opening takes the middle 60% of the width, starting 30% down.
    cairo_rectangle(cr, tx + tw * 0.2, ty + th * 0.3, tw * 0.6, th * 0.18);
    Fill(cr, kBlack, 0.8);
    cairo_move_to(cr, tx - 10, ty); // a grassy roof
    cairo_line_to(cr, tx + tw + 10, ty);
    Stroke(cr, Rgba{90, 130, 60, 255}, 8);
    for (int k = 0; k < 2; ++k) { // a white marker post each side
        // The posts stand at x 204.8 and 798.7 wherever the trap is, each 8 by 40 from row 460.8,
        // topped with a coloured 10.
        cairo_rectangle(cr, W * (0.2 + 0.58 * k), H * 0.72, 8, 40);
        Fill(cr, kWhite);
        cairo_rectangle(cr, W * (0.2 + 0.58 * k), H * 0.72, 8, 10);
        Fill(cr, Rgba{200, 40, 30, 255});
    }
    // The evening tint goes over the finished picture, so it tints the sky, sun and clouds too.
    if (light == "evening") {
        cairo_rectangle(cr, 0, 0, W, H);
        Fill(cr, Rgba{60, 30, 40, 255}, 0.25);
    }
    return Save_Picture(p, root, image, false);
}

// ---- The finale's skies ---------------------------------------------------------------------

bool Gal_Sky(const std::string& root, const std::string& image, const Arg_Reader& r) {
    // The light is not checked: Sky falls back to its day colours for a name it doesn't know, and
    // Cloud falls back to the day entry.
    const std::string light = r.Str("light", "day"), ground = r.Str("ground", "none");
    if (ground != "none" && ground != "fields" && ground != "hills") {
        r.error = "unknown sky ground '" + ground + "'";
        return false;
    }
    const double W = 1024, H = 640;
    Paint p((int)W, (int)H);
    cairo_t* cr = p.cr();
    Rng rng(Name_Hash(image));
    Sky(cr, W, H, light);
    // The low sun glow appears only for sunset and dusk.
    if (light == "sunset" || light == "dusk") Glow(cr, W * 0.8, H * 0.7, 200, Rgba{255, 190, 110, 255}, 0.8);
    // Nine free-floating clouds over the whole height, 140 to 360 wide.
    for (int k = 0; k < 9; ++k)
        Cloud(cr, rng, rng.Next() * W, H * (0.1 + 0.85 * rng.Next()), 140 + rng.Next() * 220, light, 0.75, true);
    if (ground == "fields") { // far below: a patchwork of fields and a river
        // A low rise starts at row 512 at both sides and bows up to 492.8 at mid-width.
        cairo_move_to(cr, 0, H * 0.8);
        cairo_curve_to(cr, W * 0.3, H * 0.76, W * 0.7, H * 0.76, W, H * 0.8);
        cairo_line_to(cr, W, H);
        cairo_line_to(cr, 0, H);
        cairo_close_path(cr);
        Fill_V(cr, H * 0.76, H, Rgba{120, 140, 110, 255}, Rgba{90, 120, 70, 255});
        // 30 field patches, 30-90 by 6-16. Each takes five rng draws, the last picking one of two
        // colours at even odds.
        for (int k = 0; k < 30; ++k) {
            cairo_rectangle(cr, rng.Next() * W, H * (0.8 + 0.18 * rng.Next()), 30 + rng.Next() * 60, 6 + rng.Next() * 10);
            Fill(cr, rng.Next() < 0.5 ? Rgba{170, 160, 90, 255} : Rgba{80, 110, 60, 255}, 0.7);
        }
        // The river runs from the bottom edge, 10% across, to row 499.2 at 90% across.
        cairo_move_to(cr, W * 0.1, H);
        cairo_curve_to(cr, W * 0.3, H * 0.85, W * 0.6, H * 0.9, W * 0.9, H * 0.78);
        Stroke(cr, Rgba{110, 150, 190, 255}, 5, 0.8);
    } else if (ground == "hills") { // the enemy's country under a smoky sky
        for (int layer = 0; layer < 3; ++layer) {
            // Ridge bases at 396.8, 460.8 and 524.8, the back one lifted a further 40. The Mix
            // weight layer/2.0 gives 0, 0.5 and 1 from back to front.
            const double base = H * (0.62 + 0.1 * layer);
            // Each ridge starts at the bottom-left corner and rises straight to its first point;
            // 13 points follow, W/12 apart.
            cairo_move_to(cr, 0, H);
            for (int k = 0; k <= 12; ++k) cairo_line_to(cr, k * W / 12, base - 30 * rng.Next() - (layer == 0 ? 40 : 0));
            cairo_line_to(cr, W, H);
            cairo_close_path(cr);
            Fill(cr, Mix(Rgba{96, 92, 110, 255}, Rgba{60, 70, 40, 255}, layer / 2.0));
        }
    }
    return Save_Picture(p, root, image, false);
}

// ---- Cover strips ----------------------------------------------------------------------------

namespace {

// The cover strips, one picture each (kinds that share their drawing pass the name on).

void Rail_Cover(cairo_t* cr, Rng&, double W, double H, const std::string& kind) {
    // Gal_Cover only calls this for rail or bulwark, and any name but bulwark draws the rail.
    // These strips use no randomness, so the Rng goes unnamed.
    if (kind == "bulwark") { // a steel bulwark with a wooden capping rail
        // With H 160, the steel face runs from row 40, rivets sit every 52 on row 64, and the
        // capping rail covers rows 28.8 to 48.
        cairo_rectangle(cr, 0, H * 0.25, W, H * 0.75);
        Fill_V(cr, H * 0.25, H, Rgba{150, 154, 158, 255}, Rgba{90, 94, 98, 255});
        for (int k = 0; k < 20; ++k) {
            Circle(cr, 20 + k * 52, H * 0.4, 4);
            Fill(cr, Rgba{100, 104, 108, 255});
        }
        cairo_rectangle(cr, 0, H * 0.18, W, H * 0.12);
        Fill_V(cr, H * 0.18, H * 0.3, Rgba{170, 130, 84, 255}, Rgba{110, 80, 50, 255});
        for (int k = 0; k < 3; ++k) { // life rings
            // Rings at x 153.6, 512 and 870.4 on row 99.2. Filling two circles with the even-odd
            // rule leaves the inner radius 20 hollow; winding is restored straight after so later
            // fills are unaffected.
            const double cx = W * (0.15 + 0.35 * k), cy = H * 0.62;
            Circle(cr, cx, cy, 38);
            Circle(cr, cx, cy, 20);
            cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
            Fill(cr, kWhite);
            cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
            for (int q = 0; q < 4; ++q) {
                // Four arcs of 0.5 radians, one from each quarter turn, on radius 29 with width
                // 18, which covers exactly the band from 20 to 38.
                cairo_arc(cr, cx, cy, 29, q * kPi / 2, q * kPi / 2 + 0.5);
                Stroke(cr, Rgba{200, 40, 30, 255}, 18);
            }
        }
    } else { // stanchions and three wires
        for (int k = 0; k < 12; ++k) {
            // 12 stanchions every 92 from x 10, the last at 1022, inside the 1024 width. The three
            // wires run on rows 19.2, 67.2 and 115.2.
            cairo_rectangle(cr, 10 + k * 92, H * 0.1, 8, H * 0.9);
            Fill(cr, Rgba{70, 74, 78, 255});
        }
        for (int k = 0; k < 3; ++k) {
            cairo_move_to(cr, 0, H * (0.12 + 0.3 * k));
            cairo_line_to(cr, W, H * (0.12 + 0.3 * k));
            Stroke(cr, Rgba{60, 64, 68, 255}, 5);
        }
        // A steel edge over the bottom quarter covers the stanchions' feet.
        cairo_rectangle(cr, 0, H * 0.75, W, H * 0.25);
        Fill_V(cr, H * 0.75, H, Rgba{130, 134, 138, 255}, Rgba{90, 94, 98, 255});
    }
}

void Sandbag_Cover(cairo_t* cr, Rng& rng, double W, double H, const std::string& kind) {
    // sandbags gets one bag colour; enemy_bags, or any other kind that reaches here, gets the
    // other.
    const Rgba bag = kind == "sandbags" ? Rgba{186, 164, 116, 255} : Rgba{120, 110, 90, 255};
    // Whole bags from end to end, every other row set in by half a bag: the wall ends in its
    // own bags where a scene shows a short piece of it.
    const double bw = (W - 8) / 12;
    // bw is 84.67 for W 1024. A dark backing fills the lower 40% from half a bag in on each side,
    // so it shows in the gaps between bags but not past the wall's ends.
    cairo_rectangle(cr, bw / 2, H * 0.6, W - bw, H * 0.4);
    Fill(cr, Mix(bag, kBlack, 0.45));
    for (int row = 0; row < 3; ++row)
        for (int k = 0; k < 12 - row % 2; ++k) {
            // Rows 0 and 2 hold 12 bags from x 4, and row 1 holds 11, set in by half a bag. Each
            // bag is 4 narrower than its step and jittered ±2. Rows start at 24, 68.8 and 113.6
            // and are 48 tall, so each lower row covers the foot of the one above.
            const double x = 4 + (row % 2 ? bw / 2 : 0) + k * bw + (rng.Next() - 0.5) * 4, y = H * (0.15 + 0.28 * row);
            Rounded_Rect(cr, x, y, bw - 4, H * 0.3, 16);
            // keep=true so the outline follows the rounded bag.
            Fill_V(cr, y, y + H * 0.3, Mix(bag, kWhite, 0.15), Mix(bag, kBlack, 0.3), true);
            Stroke(cr, Mix(bag, kBlack, 0.5), 2);
        }
    if (kind == "sandbags") { // our parapet: the revetment's boards peep through
        for (int k = 0; k < 6; ++k) {
            // Six boards every 180 from x 60, drawn over the bags on rows 8 to 56.
            cairo_rectangle(cr, 60 + k * 180, H * 0.05, 10, H * 0.3);
            Fill(cr, Rgba{100, 76, 50, 255});
        }
    }
}

// The rise of the airship's back, with its catwalk rail
void Hull_Cover(cairo_t* cr, Rng&, double W, double H, const std::string&) {
    // A single Bezier hump from corner to corner; its crest reaches row 64 at mid-width.
    cairo_move_to(cr, 0, H);
    cairo_curve_to(cr, W * 0.25, H * 0.2, W * 0.75, H * 0.2, W, H);
    cairo_close_path(cr);
    // Lit at its crest, its foot the tone of the hull's back where it stands on it.
    Fill_V(cr, H * 0.2, H, Rgba{214, 218, 224, 255}, Rgba{186, 190, 197, 255});
    for (int k = 0; k < 16; ++k) {
        // 16 posts, W/15 (68.3) apart. Their row follows a parabola from 0.2H at the middle to H
        // at the edges, plus 4. For example, k 7 (x 477.9) gives about 36.6, and x 0 gives 164,
        // below the strip.
        const double x = k * W / 15, y = H * (0.2 + 0.8 * std::pow(std::fabs(x - W / 2) / (W / 2), 2.0)) + 4;
        cairo_rectangle(cr, x, y - 30, 5, 30);
        Fill(cr, Rgba{60, 60, 64, 255});
    }
    // The rail's curve runs from row 128 at both ends up to row 26 at mid-width.
    cairo_move_to(cr, 0, H * 0.8);
    cairo_curve_to(cr, W * 0.25, H * -0.05, W * 0.75, H * -0.05, W, H * 0.8);
    Stroke(cr, Rgba{60, 60, 64, 255}, 4);
}

void Hedge_Cover(cairo_t* cr, Rng& rng, double W, double H, const std::string&) {
    // 40 leaf clumps, W/39 apart, radius 30-46, centred on rows 72 to 104. The solid base from row
    // 96 then hides their lower parts.
    for (int k = 0; k < 40; ++k) {
        Circle(cr, k * W / 39, H * (0.45 + 0.2 * rng.Next()), 30 + rng.Next() * 16);
        Fill(cr, Mix(Rgba{50, 90, 40, 255}, kWhite, 0.15 * rng.Next()));
    }
    cairo_rectangle(cr, 0, H * 0.6, W, H * 0.4);
    Fill(cr, Rgba{44, 80, 36, 255});
}

// One row of Gal_Cover's lookup table. The name is also handed to draw, so one function can serve
// two kinds.
struct Named_Cover {
    const char* name;
    void (*draw)(cairo_t*, Rng&, double, double, const std::string&);
};
// Gal_Cover keeps the last matching entry, so a repeated name would hide the earlier row.
const Named_Cover kCovers[] = {
    {"rail", Rail_Cover},
    {"bulwark", Rail_Cover},
    {"sandbags", Sandbag_Cover},
    {"enemy_bags", Sandbag_Cover},
    {"hull", Hull_Cover},
    {"hedge", Hedge_Cover},
};

} // namespace

bool Gal_Cover(const std::string& root, const std::string& image, const Arg_Reader& r) {
    const std::string kind = r.Str("kind", "rail");
    // The strip is 1024 by 160, much shorter than the scenes.
    const double W = 1024, H = 160;
    Paint p((int)W, (int)H);
    cairo_t* cr = p.cr();
    Rng rng(Name_Hash(image));
    const Named_Cover* drawn = nullptr;
    // A linear search with no break, so the last matching entry wins.
    for (const Named_Cover& n : kCovers)
        if (kind == n.name) drawn = &n;
    if (drawn == nullptr) {
        r.error = "unknown cover kind '" + kind + "'";
        return false;
    }
    // The rng is seeded from the image name, but only the sandbag and hedge drawers take draws
    // from it.
    drawn->draw(cr, rng, W, H, kind);
    // A strip is written as one picture plus an animation file of unit width and height with a
    // single animation holding frame 0.
    writers::AnimDef d;
    d.width = 1.0f;
    d.height = 1.0f;
    d.anims = {{0}};
    // Both files go under root with the image's name. && short-circuits, so the .dat is written
    // only if the .tga save succeeds.
    return p.Save(root + "/" + image + ".tga", true) && writers::Write_Anim_Def(root + "/" + image + ".dat", d);
}

// ---- Pop-up targets ------------------------------------------------------------------------

namespace {

// The plywood board with the person painted on it, its foot at the cell's foot; `rise` is how
// much of it shows above the slot (1 all), `tilt` leans it back (radians), `hole` a shot
// through it, `flash` a muzzle flash, `gun` the gun that points at the player.
struct Board_Pose {
    // rise, tilt and squash set Board's transform. The board slides down by (1 - rise) of the
    // cell's height, and its height is multiplied by squash*cos(tilt); tilt 1.45 keeps about 12%.
    double rise = 1.0, tilt = 0.0, squash = 1.0;
    // face picks which portrait cell Draw_Portrait_Cell paints on the board.
    int face = 0;
    // Flags for the overlays Board paints over the portrait; lean turns the board by -0.08 radians
    // about its foot.
    bool hole = false, cracks = false, flash = false, gun = false, lean = false;
};

// Paints one board into the cell (x, y, w, h), clipped to it so a lowered or tipped board never
// spills into neighbouring cells. It returns Draw_Portrait_Cell's result, with any message left in
// `error`.
bool Board(cairo_t* cr, const Art_Args& look, const Board_Pose& b, double x, double y, double w, double h,
           std::string& error) {
    cairo_save(cr);
    cairo_rectangle(cr, x, y, w, h);
    cairo_clip(cr);
    const double foot = y + h;
    // The transform pivots at the foot's middle: translate there (pushed down by shift), lean,
    // scale the height, then move up by h. The board is then drawn in local 0..w, 0..h and shrinks
    // toward its foot. For example, rise 0.3 gives a shift of 0.7h, and the cell's clip hides
    // everything below its foot.
    const double shift = (1.0 - b.rise) * h;
    cairo_translate(cr, x + w / 2, foot + shift);
    if (b.lean) cairo_rotate(cr, -0.08);
    cairo_scale(cr, 1.0, b.squash * std::cos(b.tilt));
    cairo_translate(cr, -w / 2, -h);
    cairo_rectangle(cr, w * 0.45, h * 0.8, w * 0.1, h * 0.2); // the stick
    Fill_V(cr, h * 0.8, h, Rgba{130, 96, 60, 255}, Rgba{90, 64, 40, 255});
    Rounded_Rect(cr, w * 0.05, h * 0.03, w * 0.9, h * 0.8, w * 0.18); // the board
    // The gradient spans the board's height. keep=true so the edge is stroked on the same path,
    // w/60 wide but at least 2.
    Fill_V(cr, 0, h * 0.83, Rgba{214, 190, 140, 255}, Rgba{170, 140, 96, 255}, true);
    Stroke(cr, Rgba{110, 80, 50, 255}, std::max(2.0, w / 60));
    Rounded_Rect(cr, w * 0.09, h * 0.06, w * 0.82, h * 0.74, w * 0.15);
    Stroke(cr, Rgba{200, 40, 30, 255}, std::max(1.5, w / 90)); // the painted red edge
    // The portrait is clipped to the red edge's inner shape inside its own save. The clip ends at
    // the restore, so the overlays can paint over the edge.
    cairo_save(cr);
    Rounded_Rect(cr, w * 0.09, h * 0.06, w * 0.82, h * 0.74, w * 0.15);
    cairo_clip(cr);
    // The portrait fills 80% of the board. Its result is kept, and the overlays and restores still
    // run when it fails, so the cairo state is always put back.
    const bool ok = Draw_Portrait_Cell(cr, look, b.face, w * 0.1, h * 0.05, w * 0.8, h * 0.8, error);
    cairo_restore(cr);
    if (b.gun) { // the muzzle of his gun, pointing out of the board at the player
        // The overlays use fixed fractions of the board so they line up from frame to frame: the
        // muzzle at (0.72w, 0.58h), the hole at (0.42w, 0.3h).
        Circle(cr, w * 0.72, h * 0.58, w * 0.07);
        Fill_Keep(cr, Rgba{50, 52, 56, 255});
        Stroke(cr, Rgba{20, 20, 20, 255}, 2);
        Circle(cr, w * 0.72, h * 0.58, w * 0.035);
        Fill(cr, kBlack);
    }
    if (b.flash) {
        for (int k = 0; k < 10; ++k) {
            // Ten rays every 36 degrees, long (0.22w) for even k and short (0.12w) for odd k.
            const double a = k * kPi / 5, len = (k % 2 ? 0.12 : 0.22) * w;
            cairo_move_to(cr, w * 0.72, h * 0.58);
            cairo_line_to(cr, w * 0.72 + std::cos(a) * len, h * 0.58 + std::sin(a) * len);
            Stroke(cr, Rgba{255, 200, 60, 255}, w * 0.03);
        }
        Glow(cr, w * 0.72, h * 0.58, w * 0.16, Rgba{255, 240, 180, 255}, 1.0);
    }
    if (b.hole) {
        Circle(cr, w * 0.42, h * 0.3, w * 0.04);
        Fill(cr, kBlack);
    }
    if (b.cracks) {
        for (int k = 0; k < 8; ++k) {
            cairo_move_to(cr, w * 0.42, h * 0.3);
            // Eight cracks at 0.8-radian steps (5.6 radians in all), a little flatter vertically
            // (0.18 against 0.2 of w). The black hole drawn after them covers their common start.
            cairo_line_to(cr, w * 0.42 + std::cos(k * 0.8) * w * 0.2, h * 0.3 + std::sin(k * 0.8) * w * 0.18);
            Stroke(cr, Rgba{250, 230, 180, 255}, std::max(1.5, w / 70));
        }
        Circle(cr, w * 0.42, h * 0.3, w * 0.07);
        Fill(cr, kBlack);
    }
    // Drops the cell clip and the transforms before returning.
    cairo_restore(cr);
    return ok;
}

} // namespace

// The frames: 0 up, 1 aiming, 2 firing, 3 hit, 4-6 rising, 7-9 going down, 10-12 shot down
// (holed, falling back, flat), 13 leaning as it runs, 14 hit while running, 15 empty.
// Animations as the gallery plays them: 0 up (once; a runner's run, looping), 1 aiming,
// 2 shot down, 3 hit, 4 firing, 5 going down; `runner=1` the running figure's table (its
// animation 1 the hit, 3 the firing).
bool Gal_Target(const std::string& root, const std::string& image, const Arg_Reader& r) {
    Art_Args look;
    // Every argument except painter and runner becomes the portrait's look.
    for (const auto& [k, v] : r.a)
        if (k != "painter" && k != "runner") look[k] = v;
    const bool runner = r.Str("runner", "0") == "1";
    // bad holds the first portrait error. Once it is set, the callback skips every later cell,
    // though Write_Sheet still runs to the end.
    std::string bad;
    // Frames the switch doesn't list, 0 and anything past 15, get the default pose: fully up, face
    // 0, no overlays.
    auto pose = [](int f) {
        Board_Pose b;
        switch (f) {
        case 1: b.face = 1, b.gun = true; break;
        case 2: b.face = 1, b.gun = true, b.flash = true; break;
        case 3: b.face = 3, b.hole = true, b.tilt = 0.25; break;
        // Rising: frames 4, 5 and 6 give rise 0.3, 0.6 and 0.9.
        case 4: case 5: case 6: b.rise = 0.3 * (f - 3); break;
        // Going down: frames 7, 8 and 9 give 0.67, 0.34 and 0.01, so frame 9 leaves the board
        // almost hidden.
        case 7: case 8: case 9: b.rise = 1.0 - 0.33 * (f - 6); break;
        case 10: b.face = 3, b.cracks = true; break;
        case 11: b.face = 3, b.cracks = true, b.tilt = 0.9; break;
        // tilt 1.45 keeps cos(1.45), about 12% of the board's height, so it lies nearly flat.
        case 12: b.face = 3, b.cracks = true, b.tilt = 1.45; break;
        case 13: b.face = 2, b.lean = true, b.rise = 0.95; break;
        case 14: b.face = 3, b.hole = true, b.lean = true; break;
        // rise 0 shifts the whole board below its cell, though the callback never draws frame 15
        // anyway.
        case 15: b.rise = 0.0; break;
        default: break;
        }
        return b;
    };
    // The layout's last two numbers multiply to 16, one cell for each of the frames 0 to 15.
    const bool ok = Write_Sheet(root, image, SheetLayout{256, 256, 4, 4}, true,
                                [&](cairo_t* cr, int f, double x, double y, double w, double h) {
                                    // Frame 15 stays empty, and nothing more is drawn after the
                                    // first error.
                                    if (f == 15 || !bad.empty()) return;
                                    Board(cr, look, pose(f), x, y, w, h, bad);
                                },
                                runner ? std::vector<std::vector<int>>{{13, 0}, {14, 14, 13}, {10, 11, 12},
                                                                       {2, 13, 2, 13}, {2, 1}, {6, 7, 8, 9}}
                                       : std::vector<std::vector<int>>{{4, 5, 6, 0}, {1, 0, 1, 1}, {10, 10, 11, 12},
                                                                       {3, 3, 0}, {2, 1}, {6, 7, 8, 9}},
                                0.3f, 0.3f, 110);
    // A portrait error replaces whatever r.error held. The result is false if either the sheet or
    // a portrait failed.
    if (!bad.empty()) r.error = bad;
    return ok && bad.empty();
}

// ---- Props ------------------------------------------------------------------------------------

namespace {

void Crate_Cell(cairo_t* cr, double x, double y, double w, double h, int damage, bool sturdy) {
    // damage 0 is whole, 1 cracked with a hole, 2 a heap of boards; sturdy picks the darker wood
    // and adds two metal bands.
    const Rgba wood = sturdy ? Rgba{120, 100, 70, 255} : Rgba{190, 150, 90, 255};
    if (damage == 2) { // broken: a heap of boards
        // Five boards laid left to right, each darker by another 10%, every other one a little
        // lower, turned from -0.7 to +0.7 radians.
        for (int k = 0; k < 5; ++k) {
            cairo_save(cr);
            cairo_translate(cr, x + w * (0.2 + 0.15 * k), y + h * (0.82 + 0.04 * (k % 2)));
            cairo_rotate(cr, (k - 2) * 0.35);
            cairo_rectangle(cr, -w * 0.2, -h * 0.04, w * 0.4, h * 0.08);
            cairo_restore(cr);
            Fill_Keep(cr, Mix(wood, kBlack, 0.1 * k));
            Stroke(cr, Mix(wood, kBlack, 0.5), 1.5);
        }
        return;
    }
    // The box is 80% of the cell's width and height, inset 10% from the left and 15% from the top,
    // so it rests 5% above the cell's foot.
    const double bx = x + w * 0.1, by = y + h * 0.15, bw = w * 0.8, bh = h * 0.8;
    cairo_rectangle(cr, bx, by, bw, bh);
    Fill_V(cr, by, by + bh, Mix(wood, kWhite, 0.15), Mix(wood, kBlack, 0.25), true);
    Stroke(cr, Mix(wood, kBlack, 0.55), 3);
    // Three plank seams at the quarters, then two diagonal braces corner to corner.
    for (int k = 1; k < 4; ++k) {
        cairo_move_to(cr, bx, by + bh * k / 4);
        cairo_line_to(cr, bx + bw, by + bh * k / 4);
        Stroke(cr, Mix(wood, kBlack, 0.45), 1.5);
    }
    cairo_move_to(cr, bx, by);
    cairo_line_to(cr, bx + bw, by + bh);
    cairo_move_to(cr, bx + bw, by);
    cairo_line_to(cr, bx, by + bh);
    Stroke(cr, Mix(wood, kBlack, 0.3), 5);
    if (sturdy)
        for (int k = 0; k < 2; ++k) {
            cairo_rectangle(cr, bx, by + bh * (0.15 + 0.6 * k), bw, bh * 0.08);
            Fill(cr, Rgba{70, 74, 80, 255});
        }
    if (damage == 1) {
        // A jagged crack from the top edge down to 70% of the box, with a hole beside it.
        cairo_move_to(cr, bx + bw * 0.3, by);
        cairo_line_to(cr, bx + bw * 0.45, by + bh * 0.3);
        cairo_line_to(cr, bx + bw * 0.35, by + bh * 0.5);
        cairo_line_to(cr, bx + bw * 0.6, by + bh * 0.7);
        Stroke(cr, kBlack, 3);
        Circle(cr, bx + bw * 0.6, by + bh * 0.35, w * 0.04);
        Fill(cr, kBlack);
    }
}

void Bottles_Cell(cairo_t* cr, double x, double y, double w, double h, bool shattered) {
    // Three bottles at 25%, 50% and 75% across on a base at 95% of the cell's height; the middle
    // one is in the other glass colour.
    for (int k = 0; k < 3; ++k) {
        const double cx = x + w * (0.25 + 0.25 * k), base = y + h * 0.95;
        const Rgba glass = k == 1 ? Rgba{60, 130, 60, 255} : Rgba{120, 70, 30, 255};
        // Shattered: four shards per bottle, alternately 8% and 16% of h tall, and the whole
        // outline is skipped.
        if (shattered) {
            for (int s = 0; s < 4; ++s) {
                cairo_move_to(cr, cx - w * 0.08 + s * w * 0.05, base);
                cairo_line_to(cr, cx - w * 0.06 + s * w * 0.05, base - h * 0.08 * (1 + s % 2));
                cairo_line_to(cr, cx - w * 0.03 + s * w * 0.05, base);
                Fill(cr, glass, 0.9);
            }
            continue;
        }
        // The outline goes up the left side, curves in at the shoulder to the neck at 60%, crosses
        // the mouth at 75% and comes back down mirrored.
        cairo_move_to(cr, cx - w * 0.07, base);
        cairo_line_to(cr, cx - w * 0.07, base - h * 0.4);
        cairo_curve_to(cr, cx - w * 0.07, base - h * 0.5, cx - w * 0.025, base - h * 0.5, cx - w * 0.025, base - h * 0.6);
        cairo_line_to(cr, cx - w * 0.025, base - h * 0.75);
        cairo_line_to(cr, cx + w * 0.025, base - h * 0.75);
        cairo_line_to(cr, cx + w * 0.025, base - h * 0.6);
        cairo_curve_to(cr, cx + w * 0.025, base - h * 0.5, cx + w * 0.07, base - h * 0.5, cx + w * 0.07, base - h * 0.4);
        cairo_line_to(cr, cx + w * 0.07, base);
        cairo_close_path(cr);
        Fill_Keep(cr, glass, 0.9);
        Stroke(cr, Mix(glass, kBlack, 0.5), 1.5);
        // A soft white highlight down the left of the body.
        cairo_rectangle(cr, cx - w * 0.045, base - h * 0.36, w * 0.02, h * 0.25);
        Fill(cr, kWhite, 0.5);
    }
}

void Lamp_Cell(cairo_t* cr, double x, double y, double w, double h, int look) {
    // look is the sheet frame: 1 is smashed, 3 glows more weakly (0.6), and 0 and 2 glow at 0.8.
    // The hanging wire runs from the cell's top to 35% down.
    cairo_move_to(cr, x + w / 2, y);
    cairo_line_to(cr, x + w / 2, y + h * 0.35);
    Stroke(cr, Rgba{40, 40, 40, 255}, 2);
    // The glow goes first so the frame and glass paint over its centre.
    if (look != 1) Glow(cr, x + w / 2, y + h * 0.6, w * 0.5, Rgba{255, 220, 140, 255}, look == 3 ? 0.6 : 0.8);
    cairo_rectangle(cr, x + w * 0.38, y + h * 0.35, w * 0.24, h * 0.06);
    Fill(cr, Rgba{50, 50, 50, 255});
    cairo_move_to(cr, x + w * 0.4, y + h * 0.41);
    cairo_line_to(cr, x + w * 0.34, y + h * 0.78);
    cairo_line_to(cr, x + w * 0.66, y + h * 0.78);
    cairo_line_to(cr, x + w * 0.6, y + h * 0.41);
    cairo_close_path(cr);
    if (look == 1) { // smashed: a dark, empty frame
        Stroke(cr, Rgba{50, 50, 50, 255}, 3);
        return;
    }
    Fill_Keep(cr, Rgba{255, 236, 170, 255}, 0.8);
    Stroke(cr, Rgba{50, 50, 50, 255}, 3);
    Circle(cr, x + w / 2, y + h * 0.6, w * 0.06);
    Fill(cr, kWhite);
}

} // namespace

bool Gal_Prop(const std::string& root, const std::string& image, const Arg_Reader& r) {
    const std::string kind = r.Str("kind", "crate");
    // Crate and sturdy have one frame each for whole, cracked and broken; bottles have whole then
    // shattered. The lamp's first animation holds frame 0 three times before frame 3, and its
    // second is the smashed lamp.
    std::vector<std::vector<int>> anims;
    if (kind == "crate" || kind == "sturdy") anims = {{0}, {1}, {2}};
    else if (kind == "bottles") anims = {{0}, {1}};
    else if (kind == "lamp") anims = {{0, 0, 0, 3}, {1}};
    else {
        r.error = "unknown prop kind '" + kind + "'";
        return false;
    }
    // A 2 by 2 sheet. Frames past a kind's last are left blank, except for the lamp, which draws
    // every cell through Lamp_Cell.
    return Write_Sheet(root, image, SheetLayout{128, 128, 2, 2}, true,
                       [&](cairo_t* cr, int f, double x, double y, double w, double h) {
                           // kind is captured by reference, so the callback sees the value already
                           // checked above.
                           if (kind == "crate" || kind == "sturdy") {
                               if (f < 3) Crate_Cell(cr, x, y, w, h, f, kind == "sturdy");
                           } else if (kind == "bottles") {
                               if (f < 2) Bottles_Cell(cr, x, y, w, h, f == 1);
                           } else {
                               Lamp_Cell(cr, x, y, w, h, f);
                           }
                       },
                       anims, 0.2f, 0.2f, 120);
}

// ---- The cannon and its balls -----------------------------------------------------------------

bool Gal_Cannon(const std::string& root, const std::string& image, const Arg_Reader&) {
    return Write_Sheet(root, image, SheetLayout{256, 256, 2, 2}, true,
                       [&](cairo_t* cr, int f, double x, double y, double w, double h) {
                           // kick pushes the barrel disc and bore 4% of h down on frame 1 only.
                           const double cx = x + w / 2, cy = y + h * 0.55, kick = f == 1 ? h * 0.04 : 0;
                           // Wheels at ±0.33w from the centre, each with six spokes 60 degrees
                           // apart.
                           for (int s = -1; s <= 1; s += 2) { // the wheels
                               Circle(cr, cx + s * w * 0.33, y + h * 0.72, w * 0.16);
                               Fill_Keep(cr, Rgba{110, 80, 50, 255});
                               Stroke(cr, Rgba{50, 36, 24, 255}, 6);
                               for (int k = 0; k < 6; ++k) {
                                   cairo_move_to(cr, cx + s * w * 0.33, y + h * 0.72);
                                   cairo_line_to(cr, cx + s * w * 0.33 + std::cos(k * kPi / 3) * w * 0.15,
                                                 y + h * 0.72 + std::sin(k * kPi / 3) * w * 0.15);
                                   Stroke(cr, Rgba{60, 44, 30, 255}, 4);
                               }
                           }
                           cairo_rectangle(cr, cx - w * 0.3, y + h * 0.66, w * 0.6, h * 0.1);
                           Fill(cr, Rgba{90, 66, 42, 255});
                           // The gradient disc, its outline and then a black bore of radius 0.11w.
                           Circle(cr, cx, cy + kick, w * 0.2); // the barrel end-on
                           Fill_V(cr, cy - w * 0.2, cy + w * 0.2, Rgba{90, 94, 90, 255}, Rgba{30, 32, 30, 255}, true);
                           Stroke(cr, kBlack, 4);
                           Circle(cr, cx, cy + kick, w * 0.11);
                           Fill(cr, kBlack);
                           if (f == 1) {
                               // Twelve rays, long (0.45w) for even k and short (0.25w) for odd k,
                               // under a bright glow.
                               for (int k = 0; k < 12; ++k) {
                                   const double a = k * kPi / 6, len = (k % 2 ? 0.25 : 0.45) * w;
                                   cairo_move_to(cr, cx, cy);
                                   cairo_line_to(cr, cx + std::cos(a) * len, cy + std::sin(a) * len);
                                   Stroke(cr, Rgba{255, 190, 60, 255}, w * 0.05);
                               }
                               Glow(cr, cx, cy, w * 0.3, Rgba{255, 250, 200, 255}, 1.0);
                           }
                           if (f == 2) {
                               // Five smoke puffs 0.08w apart, the odd ones 8% of h higher.
                               for (int k = 0; k < 5; ++k) {
                                   Circle(cr, cx + (k - 2) * w * 0.08, cy - h * 0.1 - (k % 2) * h * 0.08, w * 0.12);
                                   Fill(cr, Rgba{180, 180, 176, 255}, 0.7);
                               }
                           }
                       },
                       {{0}, {1, 2, 2, 0}}, 0.3f, 0.3f, 120);
}

bool Gal_Ball(const std::string& root, const std::string& image, const Arg_Reader&) {
    // A 64 by 64 ball of radius 29 centred at (32, 32). The radial gradient starts near (24, 22),
    // above and left of centre, so the highlight sits there and darkens toward the rim.
    Paint p(64, 64);
    cairo_t* cr = p.cr();
    Circle(cr, 32, 32, 29);
    cairo_pattern_t* g = cairo_pattern_create_radial(24, 22, 2, 32, 32, 30);
    cairo_pattern_add_color_stop_rgb(g, 0, 0.6, 0.6, 0.62);
    cairo_pattern_add_color_stop_rgb(g, 1, 0.06, 0.06, 0.07);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    return Save_Picture(p, root, image, true);
}

// ---- The airship's engine gondola, the boss of the last round ----------------------------------

// Soft-edged, for the plain animated slot kind 2: the car is the size of the view's middle,
// where a keyed outline shows its steps.
bool Gal_Gondola(const std::string& root, const std::string& image, const Arg_Reader&) {
    return Write_Sheet(root, image, SheetLayout{512, 320, 2, 4}, false,
                       [&](cairo_t* cr, int f, double x, double y, double w, double h) {
                           // Eight frames in pairs: damage (f/2) runs from 0 to 3 and phase (f%2)
                           // alternates the propellers, so each animation loops one damage level.
                           const int damage = f / 2, phase = f % 2;
                           // Each frame seeds its own rng with 77 + f, so smoke and fire positions
                           // are fixed per frame and differ between the two phases.
                           Rng rng(77 + f);
                           for (int s = 0; s < 2; ++s) { // the hangers
                               cairo_move_to(cr, x + w * (0.3 + 0.4 * s), y);
                               cairo_line_to(cr, x + w * (0.36 + 0.28 * s), y + h * 0.3);
                               Stroke(cr, Rgba{50, 50, 54, 255}, 6);
                           }
                           // the car: a long boat-shaped cabin with a row of windows
                           const double cx = x + w * 0.14, cy = y + h * 0.3, cw = w * 0.72, ch = h * 0.42;
                           // The car spans 72% of the cell width from 14% in, and rows 30% to 72%,
                           // with its bow and stern curves' control points reaching 30 beyond each
                           // end.
                           cairo_move_to(cr, cx, cy);
                           cairo_line_to(cr, cx + cw, cy);
                           cairo_curve_to(cr, cx + cw + 30, cy + ch * 0.5, cx + cw - 20, cy + ch, cx + cw - 60, cy + ch);
                           cairo_line_to(cr, cx + 40, cy + ch);
                           cairo_curve_to(cr, cx - 10, cy + ch, cx - 30, cy + ch * 0.4, cx, cy);
                           cairo_close_path(cr);
                           // Only the last damage level darkens the body.
                           const Rgba body = damage == 3 ? Rgba{50, 46, 44, 255} : Rgba{120, 124, 110, 255};
                           Fill_V(cr, cy, cy + ch, Mix(body, kWhite, 0.2), Mix(body, kBlack, 0.4), true);
                           Stroke(cr, kInk, 3);
                           for (int k = 0; k < 7; ++k) {
                               // Seven windows across the car, leaving 30 at each end: the step is
                               // (cw - 60)/7 and each window is 10 narrower. With a cell width of
                               // 512, cw is 368.6 and the step about 44.1.
                               const double wx = cx + 30 + k * (cw - 60) / 7, wy = cy + ch * 0.18;
                               cairo_rectangle(cr, wx, wy, (cw - 60) / 7 - 10, ch * 0.3);
                               // Window k is broken when (3k + damage) mod 4 < damage. Damage 1
                               // breaks windows 1 and 5, damage 2 breaks 1, 2, 5 and 6, damage 3
                               // breaks all but 0 and 4, and damage 0 breaks none.
                               const bool broken = damage >= 1 && (k * 3 + damage) % 4 < damage;
                               Fill_Keep(cr, broken ? Rgba{30, 30, 34, 255} : Rgba{200, 230, 240, 255});
                               Stroke(cr, kInk, 2);
                               if (broken) {
                                   cairo_move_to(cr, wx, wy);
                                   cairo_line_to(cr, wx + 14, wy + ch * 0.15);
                                   cairo_line_to(cr, wx + 6, wy + ch * 0.3);
                                   Stroke(cr, Rgba{200, 230, 240, 255}, 2);
                               } else {
                                   cairo_move_to(cr, wx + 4, wy + ch * 0.25);
                                   cairo_line_to(cr, wx + 14, wy + 4);
                                   Stroke(cr, kWhite, 2, 0.8);
                               }
                           }
                           Emblem(cr, cx + cw * 0.5, cy + ch * 0.72, ch * 0.2);
                           // Pods at 2% and 80% across with phases phase and phase + 1, so in any
                           // frame the two blades stand 0.8 radians apart.
                           for (int s = 0; s < 2; ++s) // an engine each side, its propeller turning
                               Engine_Pod(cr, s == 0 ? x + w * 0.02 : x + w * 0.8, y + h * 0.72, w * 0.18, h * 0.14,
                                          phase + s);
                           // damage*2 smoke columns: 2, 4 or 6.
                           if (damage >= 1)
                               for (int k = 0; k < damage * 2; ++k)
                                   Smoke(cr, rng, cx + cw * rng.Next(), cy + ch * 0.2, h * 0.3, 0.5,
                                         Rgba{50, 50, 50, 255}, 0.45);
                           // From damage 2 on there are 4 or 6 fires, each an outer glow that
                           // swells with phase (8% or 12% of h) around a hot core.
                           if (damage >= 2)
                               for (int k = 0; k < damage * 2; ++k) {
                                   const double fx = cx + cw * rng.Next(), fy = cy + ch * (0.2 + 0.6 * rng.Next());
                                   Glow(cr, fx, fy, h * (0.08 + 0.04 * phase), Rgba{255, 160, 40, 255}, 1.0);
                                   Glow(cr, fx, fy, h * 0.04, Rgba{255, 240, 160, 255}, 1.0);
                               }
                       },
                       {{0, 1}, {2, 3}, {4, 5}, {6, 7}}, 0.6f, 0.4f, 90);
}

// ---- Clay pigeons ----------------------------------------------------------------------------

bool Gal_Pigeon(const std::string& root, const std::string& image, const Arg_Reader&) {
    return Write_Sheet(root, image, SheetLayout{64, 64, 4, 2}, true,
                       [&](cairo_t* cr, int f, double x, double y, double w, double h) {
                           const double cx = x + w / 2, cy = y + h / 2;
                           if (f < 4) { // the disc, turning: its rim catches the light
                               cairo_save(cr);
                               cairo_translate(cr, cx, cy);
                               // The disc's ellipse is 45% tall on even frames and 55% on odd
                               // ones, and its highlight arc steps a quarter turn each frame.
                               cairo_scale(cr, 1.0, 0.45 + 0.1 * (f % 2));
                               Circle(cr, 0, 0, w * 0.42);
                               cairo_restore(cr);
                               Fill_Keep(cr, Rgba{230, 110, 40, 255});
                               Stroke(cr, Rgba{120, 50, 20, 255}, 2);
                               cairo_save(cr);
                               cairo_translate(cr, cx, cy);
                               cairo_scale(cr, 1.0, 0.45);
                               cairo_arc(cr, 0, 0, w * 0.3, f * kPi / 2, f * kPi / 2 + 1.2);
                               cairo_restore(cr);
                               Stroke(cr, Rgba{255, 220, 160, 255}, 3);
                               return;
                           }
                           if (f == 7) return; // gone
                           // Frames 4 to 6 spread the shards 0.12w, 0.24w and 0.36w (7.7, 15.4 and
                           // 23 at w 64), with alpha 1, 0.75 and 0.5.
                           const double spread = (f - 3) * w * 0.12;
                           for (int k = 0; k < 6; ++k) {
                               // Adding f to the angle turns the ring of shards by a radian each
                               // frame.
                               const double a = k * kPi / 3 + f;
                               const double px = cx + std::cos(a) * spread, py = cy + std::sin(a) * spread;
                               cairo_move_to(cr, px, py);
                               cairo_line_to(cr, px + 6, py + 2);
                               cairo_line_to(cr, px + 2, py + 7);
                               cairo_close_path(cr);
                               Fill(cr, Rgba{230, 110, 40, 255}, 1.0 - (f - 4) * 0.25);
                           }
                           // A pale puff 0.8 of the spread across, fading from 0.4 to 0.2 alpha.
                           Circle(cr, cx, cy, spread * 0.8);
                           Fill(cr, Rgba{240, 200, 150, 255}, 0.4 - (f - 4) * 0.1);
                       },
                       {{0, 1, 2, 3}, {4, 5, 6, 7}}, 0.1f, 0.1f, 70);
}

// ---- Explosions and fire --------------------------------------------------------------------

// Animation 0 a blast that swells and dies into smoke (once); 1 a fire that flickers (loop).
// Soft-edged, for the plain animated slot kind 2: the flames lick up from a glowing bed that
// fades out below them, so a fire laid on a hull or a wall has no straight lower edge.
bool Gal_Blast(const std::string& root, const std::string& image, const Arg_Reader&) {
    return Write_Sheet(root, image, SheetLayout{128, 128, 4, 2}, false,
                       [&](cairo_t* cr, int f, double x, double y, double w, double h) {
                           const double cx = x + w / 2, cy = y + h / 2;
                           Rng rng(11 + f);
                           if (f < 6) {
                               // t climbs by 1/6 per frame to 1 at f 5, so R grows from 0.23w to
                               // 0.48w, that is 29.4 to 61.4 for w 128.
                               const double t = (f + 1) / 6.0, R = w * (0.18 + 0.3 * t);
                               // Smoke from frame 2 on: eight puffs biased upward by the -0.6
                               // offset, darker as t grows.
                               if (f >= 2)
                                   for (int k = 0; k < 8; ++k) {
                                       Circle(cr, cx + (rng.Next() - 0.5) * R, cy + (rng.Next() - 0.6) * R, R * 0.5);
                                       Fill(cr, Rgba{70, 64, 60, 255}, 0.3 + 0.1 * t);
                                   }
                               // The fireball and rays last through frame 4; frame 5 is smoke
                               // alone.
                               if (f < 5) {
                                   Glow(cr, cx, cy, R * 1.2, Rgba{255, 120, 30, 255}, 1.0 - t * 0.5);
                                   Glow(cr, cx, cy, R * 0.7, Rgba{255, 230, 120, 255}, 1.0 - t * 0.6);
                                   for (int k = 0; k < 10; ++k) {
                                       const double a = k * kPi / 5 + rng.Next();
                                       cairo_move_to(cr, cx, cy);
                                       cairo_line_to(cr, cx + std::cos(a) * R, cy + std::sin(a) * R);
                                       Stroke(cr, Rgba{255, 200, 80, 255}, 3, 1.0 - t * 0.7);
                                   }
                               }
                               return;
                           }
                           // Frames 6 and 7 are the fire; its bed lies 30% of the cell's height
                           // below the centre.
                           const double bed = cy + h * 0.3; // where the flames stand
                           // The bed and flames go into one group so the mask below fades them
                           // together.
                           cairo_push_group(cr);
                           Glow(cr, cx, bed, w * 0.36, Rgba{255, 120, 30, 255}, 0.75);
                           for (int k = 0; k < 5; ++k) { // flames, each ending in a rounded foot
                               // the outer ones shorter and standing higher: the fire heaps in the middle
                               const int off = std::abs(k - 2);
                               const double fx = cx + (k - 2) * w * 0.09;
                               // Flames shrink by 22% per step out from the middle, scaling 1,
                               // 0.78 and 0.56 for off 0, 1 and 2, while their half-widths narrow
                               // and their feet rise by similar steps.
                               const double fh = h * (0.3 + 0.3 * rng.Next()) * (1.0 - 0.22 * off);
                               const double half = w * (0.1 - 0.015 * off), foot = bed - h * 0.06 * off;
                               cairo_move_to(cr, fx - half, foot);
                               cairo_curve_to(cr, fx - half, foot - h * 0.3, fx - w * 0.02, foot - fh * 0.8, fx, foot - fh - h * 0.1);
                               cairo_curve_to(cr, fx + w * 0.04, foot - fh * 0.7, fx + half, foot - h * 0.3, fx + half, foot);
                               // The third curve dips 8% of h below the foot and back, which
                               // rounds the flame's bottom.
                               cairo_curve_to(cr, fx + half, foot + h * 0.08, fx - half, foot + h * 0.08, fx - half, foot);
                               cairo_close_path(cr);
                               Fill_V(cr, foot - fh, foot, Rgba{255, 230, 120, 255}, Rgba{230, 70, 20, 255});
                           }
                           cairo_pop_group_to_source(cr);
                           // the bed fades out round the flames' feet: the fire's lower half ends in an
                           // oval's curve, its upper half (the tongues) is kept whole
                           const double mid = bed - h * 0.25;
                           // The mask is built in a group: full alpha above row mid, and below it
                           // the lower half of an ellipse (0.3w by 0.3h) whose alpha is solid out
                           // to 60% of its radius and fades to zero at the rim.
                           cairo_push_group(cr);
                           cairo_rectangle(cr, x, y, w, mid - y);
                           cairo_set_source_rgba(cr, 0, 0, 0, 1);
                           cairo_fill(cr);
                           cairo_save(cr);
                           cairo_translate(cr, cx, mid);
                           // The radial pattern is set under this scale, and cairo fixes a
                           // pattern's matrix when it is set as the source, so the fade takes the
                           // ellipse's shape.
                           cairo_scale(cr, w * 0.3, h * 0.3);
                           cairo_pattern_t* fade = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
                           cairo_pattern_add_color_stop_rgba(fade, 0.6, 0, 0, 0, 1);
                           cairo_pattern_add_color_stop_rgba(fade, 1, 0, 0, 0, 0);
                           cairo_set_source(cr, fade);
                           cairo_arc(cr, 0, 0, 1, 0, kPi);
                           cairo_fill(cr);
                           cairo_pattern_destroy(fade);
                           cairo_restore(cr);
                           // Popping the mask's group restores the flames' group as the source,
                           // and cairo_mask paints that through the mask.
                           cairo_pattern_t* foot = cairo_pop_group(cr);
                           cairo_mask(cr, foot);
                           cairo_pattern_destroy(foot);
                       },
                       {{0, 1, 2, 3, 4, 5}, {6, 7}}, 0.3f, 0.3f, 90);
}

// ---- The finale ---------------------------------------------------------------------------------

namespace {

void Airship_Body(cairo_t* cr, double x, double y, double w, double h, int f) {
    // Frames 2 and 3 are the broken ship; frame 3 also tilts by 0.12 radians and tears in two.
    const bool broken = f >= 2;
    cairo_save(cr);
    cairo_translate(cr, x + w / 2, y + h * 0.45);
    if (f == 3) cairo_rotate(cr, 0.12);
    // The unit circle is scaled to an ellipse 0.92w by 0.6h around 45% of the height, spanning the
    // gradient's rows from 0.15h to 0.75h.
    cairo_scale(cr, w * 0.46, h * 0.3);
    Circle(cr, 0, 0, 1);
    cairo_restore(cr);
    Fill_V(cr, y + h * 0.15, y + h * 0.75, Rgba{200, 204, 210, 255}, Rgba{110, 114, 124, 255}, true);
    // The hull path is copied first because cairo_clip clears the path, and the outline is stroked
    // from the copy after the rings.
    cairo_path_t* hull = cairo_copy_path(cr);
    cairo_save(cr);
    cairo_clip(cr); // the rings lie on the hull, never past its outline
    // Eight rings every 0.1w from 0.14w to 0.84w, each bowing slightly to the right.
    for (int k = 1; k < 9; ++k) {
        const double rx = x + w * 0.04 + k * w * 0.1;
        cairo_move_to(cr, rx, y);
        cairo_curve_to(cr, rx + w * 0.012, y + h * 0.3, rx + w * 0.012, y + h * 0.6, rx, y + h);
        Stroke(cr, Rgba{140, 144, 150, 255}, 2, 0.6);
    }
    cairo_restore(cr);
    // Starting a new path before appending ensures only the copied hull is stroked.
    cairo_new_path(cr);
    cairo_append_path(cr, hull);
    cairo_path_destroy(hull);
    Stroke(cr, Rgba{70, 74, 80, 255}, 3);
    cairo_move_to(cr, x + w * 0.86, y + h * 0.4); // the fins
    cairo_line_to(cr, x + w * 0.98, y + h * 0.12);
    cairo_line_to(cr, x + w * 0.99, y + h * 0.78);
    cairo_close_path(cr);
    Fill_Keep(cr, Rgba{150, 154, 160, 255});
    Stroke(cr, Rgba{70, 74, 80, 255}, 2);
    Emblem(cr, x + w * 0.3, y + h * 0.45, h * 0.12);
    if (!broken) { // the gondola under the hull, until the break tears it away
        Rounded_Rect(cr, x + w * 0.4, y + h * 0.73, w * 0.2, h * 0.11, h * 0.04);
        Fill_Keep(cr, Rgba{90, 94, 84, 255});
        Stroke(cr, Rgba{50, 52, 48, 255}, 2);
        for (int k = 0; k < 5; ++k) {
            cairo_rectangle(cr, x + w * (0.415 + k * 0.036), y + h * 0.755, w * 0.022, h * 0.03);
            Fill(cr, Rgba{210, 200, 150, 255}, 0.9);
        }
    }
    // The whole frames 0 and 1 turn the propeller by f and stop here.
    if (!broken) {
        Propeller_Disc(cr, x + w * 0.38, y + h * 0.8, h * 0.08, f);
        return;
    }
    // Seeded by frame: 6 fires on frame 2 and 10 on frame 3.
    Rng rng(5 + f);
    for (int k = 0; k < 6 + 4 * (f - 2); ++k) {
        const double fx = x + w * (0.15 + 0.7 * rng.Next()), fy = y + h * (0.25 + 0.4 * rng.Next());
        Glow(cr, fx, fy, h * 0.16, Rgba{255, 130, 30, 255}, 1.0);
        Glow(cr, fx, fy, h * 0.07, Rgba{255, 240, 160, 255}, 1.0);
    }
    if (f == 3) { // torn in two: sky shows through the middle
        cairo_move_to(cr, x + w * 0.5, y);
        cairo_line_to(cr, x + w * 0.56, y + h * 0.3);
        cairo_line_to(cr, x + w * 0.48, y + h * 0.5);
        cairo_line_to(cr, x + w * 0.58, y + h);
        cairo_line_to(cr, x + w * 0.64, y + h);
        cairo_line_to(cr, x + w * 0.56, y + h * 0.5);
        cairo_line_to(cr, x + w * 0.62, y + h * 0.3);
        cairo_line_to(cr, x + w * 0.56, y);
        cairo_close_path(cr);
        // CLEAR erases the torn strip to transparency through the hull and everything on it; OVER
        // is then restored for the smoke.
        cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
        cairo_fill(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    }
    Smoke(cr, rng, x + w * 0.5, y + h * 0.3, h * 0.5, 0.6, Rgba{50, 50, 50, 255}, 0.5);
}

// A man seen from above as he falls, arms and legs flung out.
void Faller_Cell(cairo_t* cr, double x, double y, double w, double h, int f) {
    // s scales the 128-pixel design to the cell; swing is sin(f*pi/2)*0.5, so frames 0 to 3 give
    // 0, 0.5, 0 and -0.5.
    const double cx = x + w / 2, cy = y + h / 2, s = w / 128.0;
    const double swing = std::sin(f * kPi / 2) * 0.5;
    const Rgba uniform{92, 108, 58, 255}, skin{232, 190, 150, 255};
    // A limb is a round-capped line from a point relative to the centre, at an angle. The cap is
    // set on cr for each limb and stays set after the lambda returns.
    auto limb = [&](double ax, double ay, double ang, double len, Rgba c, double thick) {
        cairo_move_to(cr, cx + ax * s, cy + ay * s);
        cairo_line_to(cr, cx + ax * s + std::cos(ang) * len * s, cy + ay * s + std::sin(ang) * len * s);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        Stroke(cr, c, thick * s);
    };
    // Arms at the shoulders, legs at the hips. The swing is added on one arm and one leg and
    // subtracted on the others, so the two sides flap in opposite senses.
    limb(-8, -14, -2.4 + swing, 40, uniform, 11);
    limb(8, -14, -0.7 - swing, 40, uniform, 11);
    limb(-6, 18, 2.0 - swing, 44, Rgba{70, 84, 44, 255}, 13);
    limb(6, 18, 1.1 + swing, 44, Rgba{70, 84, 44, 255}, 13);
    Rounded_Rect(cr, cx - 16 * s, cy - 20 * s, 32 * s, 44 * s, 10 * s);
    Fill_Keep(cr, uniform);
    Stroke(cr, kInk, 2);
    Circle(cr, cx, cy - 30 * s, 13 * s);
    Fill_Keep(cr, skin);
    Stroke(cr, kInk, 2);
    cairo_arc(cr, cx, cy - 32 * s, 14 * s, kPi, 2 * kPi);
    Fill(cr, Rgba{80, 94, 50, 255}); // his helmet
    Circle(cr, cx, cy - 26 * s, 4 * s); // mouth open in a yell
    Fill(cr, kBlack);
}

} // namespace

// The Zarvok's airship: animation 0 whole (its propeller turning), 1 bursting into flames
// and breaking apart (once; looping it shows the burning wreck). Soft-edged, for the plain
// animated slot kind 2: it spans most of the view, where a keyed outline shows its steps.
bool Gal_Airship(const std::string& root, const std::string& image, const Arg_Reader&) {
    // Frames 0 and 1 are the whole ship with its propeller's two phases, and 2 and 3 are the
    // burning ship; the second animation alternates 2 and 3.
    return Write_Sheet(root, image, SheetLayout{512, 256, 2, 2}, false,
                       [&](cairo_t* cr, int f, double x, double y, double w, double h) {
                           Airship_Body(cr, x, y, w, h, f);
                       },
                       {{0, 1}, {2, 3, 2, 3}}, 1.0f, 0.5f, 150);
}

bool Gal_Faller(const std::string& root, const std::string& image, const Arg_Reader&) {
    // One looping animation of four cells, each a faller with a different swing.
    return Write_Sheet(root, image, SheetLayout{128, 128, 2, 2}, true,
                       [&](cairo_t* cr, int f, double x, double y, double w, double h) { Faller_Cell(cr, x, y, w, h, f); },
                       {{0, 1, 2, 3}}, 0.2f, 0.2f, 120);
}

namespace {

// The finale's debris, one picture each on a cell of 128.

void Girder(cairo_t* cr) {
    // Drawn around the centre of the 128 cell, turned 0.6 radians: an outline 112 by 20 with six
    // diagonal braces 19 apart.
    cairo_save(cr);
    cairo_translate(cr, 64, 64);
    cairo_rotate(cr, 0.6);
    cairo_rectangle(cr, -56, -10, 112, 20);
    Stroke(cr, Rgba{70, 70, 76, 255}, 5);
    for (int k = 0; k < 6; ++k) {
        cairo_move_to(cr, -56 + k * 19, -10);
        cairo_line_to(cr, -47 + k * 19, 10);
        Stroke(cr, Rgba{70, 70, 76, 255}, 3);
    }
    cairo_restore(cr);
}

void Propeller(cairo_t* cr) {
    // Two blades, the second turned half a turn, each a curved leaf 58 long; the hub goes over
    // them.
    for (int k = 0; k < 2; ++k) {
        cairo_save(cr);
        cairo_translate(cr, 64, 64);
        cairo_rotate(cr, 0.4 + k * kPi);
        cairo_move_to(cr, 0, -6);
        cairo_curve_to(cr, 30, -14, 54, -8, 58, 0);
        cairo_curve_to(cr, 54, 8, 30, 12, 0, 6);
        cairo_close_path(cr);
        cairo_restore(cr);
        Fill_Keep(cr, Rgba{140, 100, 60, 255});
        Stroke(cr, Rgba{70, 50, 30, 255}, 2);
    }
    Circle(cr, 64, 64, 9);
    Fill(cr, Rgba{60, 60, 60, 255});
}

// A burning shred of the envelope
void Burning_Rag(cairo_t* cr) {
    // The shred spans roughly x 14 to 110 and y 10 to 110, which matches the gradient's rows.
    cairo_move_to(cr, 20, 30);
    cairo_curve_to(cr, 60, 10, 90, 40, 110, 24);
    cairo_line_to(cr, 100, 90);
    cairo_curve_to(cr, 70, 110, 40, 80, 14, 100);
    cairo_close_path(cr);
    Fill_V(cr, 10, 110, Rgba{190, 194, 200, 255}, Rgba{110, 114, 120, 255}, true);
    Stroke(cr, Rgba{60, 60, 60, 255}, 2);
    Glow(cr, 100, 40, 30, Rgba{255, 150, 40, 255}, 1.0);
    Glow(cr, 30, 96, 24, Rgba{255, 150, 40, 255}, 1.0);
}

void Crate_Debris(cairo_t* cr) {
    // Reuses the cracked crate (damage 1, not sturdy) in a 96 box centred in the 128 cell.
    Crate_Cell(cr, 16, 16, 96, 96, 1, false);
}

struct Named_Debris {
    const char* name;
    void (*draw)(cairo_t*);
};
// As with kCovers, a repeated name would hide the earlier entry, since the search keeps the last
// match.
const Named_Debris kDebris[] = {
    {"girder", Girder},
    {"propeller", Propeller},
    {"rag", Burning_Rag},
    {"crate", Crate_Debris},
};

} // namespace


bool Gal_Debris(const std::string& root, const std::string& image, const Arg_Reader& r) {
    const std::string piece = r.Str("piece", "girder");
    // A single 128 by 128 picture, not a sheet.
    Paint p(128, 128);
    cairo_t* cr = p.cr();
    const Named_Debris* drawn = nullptr;
    // A linear search with no break, so the last match wins.
    for (const Named_Debris& n : kDebris)
        if (piece == n.name) drawn = &n;
    if (drawn == nullptr) {
        r.error = "unknown debris piece '" + piece + "'";
        return false;
    }
    drawn->draw(cr);
    return Save_Picture(p, root, image, true);
}

// The aeroplane that comes for the player: animation 0 its pilot alone, 1 the player aboard
// behind him, waving; both with the propeller turning.
bool Gal_Plane(const std::string& root, const std::string& image, const Arg_Reader&) {
    return Write_Sheet(root, image, SheetLayout{512, 256, 2, 2}, true,
                       [&](cairo_t* cr, int f, double x, double y, double w, double h) {
                           // Frames 2 and 3 carry the passenger. f also sets the propeller's
                           // phase, so each of the four frames has its own blade angle.
                           const bool passenger = f >= 2;
                           const Rgba body{60, 110, 70, 255};
                           for (int k = 0; k < 2; ++k) { // the wings, biplane
                               Rounded_Rect(cr, x + w * 0.22, y + h * (0.3 + 0.32 * k), w * 0.5, h * 0.07, 6);
                               // The gradient spans the whole cell's height, not just the wing, so
                               // each wing takes its own slice of it and the lower wing comes out
                               // darker.
                               Fill_V(cr, y, y + h, Mix(body, kWhite, 0.2), Mix(body, kBlack, 0.2), true);
                               Stroke(cr, kInk, 2);
                           }
                           for (int k = 0; k < 3; ++k) { // struts
                               cairo_move_to(cr, x + w * (0.26 + 0.2 * k), y + h * 0.37);
                               cairo_line_to(cr, x + w * (0.28 + 0.2 * k), y + h * 0.62);
                               Stroke(cr, Rgba{60, 50, 40, 255}, 3);
                           }
                           cairo_move_to(cr, x + w * 0.08, y + h * 0.45); // the body, nose to the right
                           cairo_curve_to(cr, x + w * 0.4, y + h * 0.38, x + w * 0.7, y + h * 0.4, x + w * 0.86, y + h * 0.46);
                           cairo_line_to(cr, x + w * 0.86, y + h * 0.62);
                           cairo_curve_to(cr, x + w * 0.6, y + h * 0.66, x + w * 0.3, y + h * 0.6, x + w * 0.1, y + h * 0.54);
                           cairo_close_path(cr);
                           Fill_V(cr, y + h * 0.38, y + h * 0.66, Mix(body, kWhite, 0.25), Mix(body, kBlack, 0.3), true);
                           Stroke(cr, kInk, 2);
                           cairo_move_to(cr, x + w * 0.06, y + h * 0.5); // the tail
                           cairo_line_to(cr, x + w * 0.02, y + h * 0.26);
                           cairo_line_to(cr, x + w * 0.14, y + h * 0.44);
                           cairo_close_path(cr);
                           Fill_Keep(cr, body);
                           Stroke(cr, kInk, 2);
                           Circle(cr, x + w * 0.45, y + h * 0.52, h * 0.05); // our roundel
                           Fill(cr, Rgba{40, 70, 160, 255});
                           Circle(cr, x + w * 0.45, y + h * 0.52, h * 0.025);
                           Fill(cr, kWhite);
                           Propeller_Disc(cr, x + w * 0.88, y + h * 0.54, h * 0.2, f);
                           // head draws a face circle with a half-disc cap over its top.
                           auto head = [&](double hx, double hy, Rgba cap) {
                               Circle(cr, hx, hy, h * 0.06);
                               Fill_Keep(cr, Rgba{232, 190, 150, 255});
                               Stroke(cr, kInk, 1.5);
                               cairo_arc(cr, hx, hy - h * 0.01, h * 0.065, kPi, 2 * kPi);
                               Fill(cr, cap);
                           };
                           head(x + w * 0.62, y + h * 0.34, Rgba{110, 70, 40, 255}); // the pilot, goggles up
                           cairo_rectangle(cr, x + w * 0.6, y + h * 0.29, w * 0.04, h * 0.02);
                           Fill(cr, Rgba{40, 40, 40, 255});
                           if (passenger) {
                               head(x + w * 0.5, y + h * 0.34, Rgba{80, 94, 50, 255});
                               cairo_move_to(cr, x + w * 0.5, y + h * 0.4);
                               // The waving arm's tip moves 0.03w between even and odd frames.
                               cairo_line_to(cr, x + w * (0.46 + 0.03 * (f % 2)), y + h * 0.14);
                               cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
                               Stroke(cr, Rgba{92, 108, 58, 255}, h * 0.04);
                           }
                       },
                       {{0, 1}, {2, 3}}, 0.6f, 0.3f, 90);
}

// The Zarvok's fortress on its crag: animation 0 standing, its banner flying; 1 on fire.
bool Gal_Fortress(const std::string& root, const std::string& image, const Arg_Reader&) {
    return Write_Sheet(root, image, SheetLayout{512, 320, 2, 2}, true,
                       [&](cairo_t* cr, int f, double x, double y, double w, double h) {
                           // Frames 2 and 3 burn; the seed 31 + f fixes the fire and smoke
                           // positions per frame.
                           const bool burning = f >= 2;
                           Rng rng(31 + f);
                           cairo_move_to(cr, x, y + h); // the crag
                           cairo_line_to(cr, x + w * 0.12, y + h * 0.7);
                           cairo_line_to(cr, x + w * 0.3, y + h * 0.62);
                           cairo_line_to(cr, x + w * 0.7, y + h * 0.62);
                           cairo_line_to(cr, x + w * 0.88, y + h * 0.72);
                           cairo_line_to(cr, x + w, y + h);
                           cairo_close_path(cr);
                           Fill_V(cr, y + h * 0.62, y + h, Rgba{100, 96, 90, 255}, Rgba{56, 52, 50, 255});
                           const Rgba stone = burning ? Rgba{70, 62, 58, 255} : Rgba{130, 124, 116, 255};
                           cairo_rectangle(cr, x + w * 0.25, y + h * 0.4, w * 0.5, h * 0.24); // the wall
                           Fill_V(cr, y + h * 0.4, y + h * 0.64, Mix(stone, kWhite, 0.1), Mix(stone, kBlack, 0.3));
                           for (int k = 0; k < 3; ++k) { // towers
                               // Towers at 20%, 47% and 74% across. The middle one rises from 12%
                               // of h and the others from 26%. Each has three merlons and a window
                               // that glows when burning.
                               const double tx = x + w * (0.2 + 0.27 * k), tw = w * 0.1, ty = y + h * (k == 1 ? 0.12 : 0.26);
                               cairo_rectangle(cr, tx, ty, tw, y + h * 0.64 - ty);
                               Fill_V(cr, ty, y + h * 0.64, Mix(stone, kWhite, 0.15), Mix(stone, kBlack, 0.35));
                               for (int c = 0; c < 3; ++c) {
                                   cairo_rectangle(cr, tx + c * tw * 0.4 - 2, ty - h * 0.04, tw * 0.25, h * 0.04);
                                   Fill(cr, Mix(stone, kWhite, 0.15));
                               }
                               cairo_rectangle(cr, tx + tw * 0.35, ty + h * 0.08, tw * 0.3, h * 0.06);
                               Fill(cr, burning ? Rgba{255, 160, 40, 255} : Rgba{30, 30, 30, 255});
                           }
                           for (int c = 0; c < 10; ++c) { // battlements
                               cairo_rectangle(cr, x + w * (0.25 + 0.05 * c), y + h * 0.37, w * 0.03, h * 0.03);
                               Fill(cr, Mix(stone, kWhite, 0.1));
                           }
                           if (!burning) {
                               // Only the standing frames show the banner; its tip shifts with f,
                               // so frames 0 and 1 make it wave.
                               cairo_move_to(cr, x + w * 0.52, y + h * 0.12); // the banner on the keep
                               cairo_line_to(cr, x + w * 0.52, y + h * 0.0);
                               Stroke(cr, kInk, 3);
                               cairo_move_to(cr, x + w * 0.52, y + h * 0.0);
                               cairo_line_to(cr, x + w * (0.62 + 0.01 * f), y + h * (0.02 + 0.01 * f));
                               cairo_line_to(cr, x + w * 0.52, y + h * 0.06);
                               Fill(cr, kRedEmblem);
                               return;
                           }
                           // Seven fires over the walls, swelling on odd frames.
                           for (int k = 0; k < 7; ++k) {
                               const double fx = x + w * (0.22 + 0.56 * rng.Next()), fy = y + h * (0.2 + 0.4 * rng.Next());
                               Glow(cr, fx, fy, h * (0.12 + 0.03 * (f % 2)), Rgba{255, 120, 30, 255}, 1.0);
                               Glow(cr, fx, fy, h * 0.05, Rgba{255, 240, 160, 255}, 1.0);
                           }
                           Smoke(cr, rng, x + w * 0.5, y + h * 0.3, h * 0.3, 0.8, Rgba{40, 40, 40, 255}, 0.6);
                       },
                       {{0, 1}, {2, 3}}, 0.8f, 0.5f, 160);
}

} // namespace painters

namespace painters {

// The gallery's effects sheet (texture slot 2 of its rounds): animation 12 the dust puff of
// a shot that hits nothing, 54 the splinters of a crate hit; every other animation a few
// sparks.
bool Gal_Effects(const std::string& root, const std::string& image, const Arg_Reader&) {
    // 60 animations, all defaulting to the three spark frames 16 to 18; only 12 and 54 are
    // replaced.
    std::vector<std::vector<int>> a(60, std::vector<int>{16, 17, 18});
    a[12] = {0, 1, 2, 3, 4, 5};
    a[54] = {8, 9, 10, 11, 12, 13};
    // Frames 0 to 5 are dust, 8 to 13 chips and 16 to 18 sparks; the other cells stay empty.
    return Write_Sheet(root, image, SheetLayout{64, 64, 8, 4}, true,
                       [](cairo_t* cr, int f, double x, double y, double w, double h) {
                           const double cx = x + w / 2, cy = y + h / 2;
                           Rng rng(3 + f);
                           if (f < 6) { // dust kicked up where the shot struck
                               for (int k = 0; k < 6; ++k) {
                                   // Six dust puffs on a ring that grows by 0.05w per frame,
                                   // flattened to 70% vertically, larger and fainter each frame,
                                   // alpha falling from 0.8 to 0.2 at f 5.
                                   const double a = k * kPi / 3 + 0.3, d = w * 0.05 * (f + 1);
                                   Circle(cr, cx + std::cos(a) * d, cy + std::sin(a) * d * 0.7, w * (0.06 + 0.025 * f));
                                   Fill(cr, Rgba{150, 130, 100, 255}, 0.8 - f * 0.12);
                               }
                               if (f < 2) Glow(cr, cx, cy, w * 0.2, Rgba{255, 230, 150, 255}, 1.0);
                               return;
                           }
                           if (f >= 8 && f < 14) { // wood chips flying apart
                               const int t = f - 8;
                               for (int k = 0; k < 9; ++k) {
                                   const double a = k * 2 * kPi / 9 + rng.Next() * 0.3, d = w * (0.06 + 0.06 * t);
                                   cairo_save(cr);
                                   // Chips fall as they fly: t*t*0.6 adds 0, 0.6 and 2.4, up to 15
                                   // rows at t 5.
                                   cairo_translate(cr, cx + std::cos(a) * d, cy + std::sin(a) * d + t * t * 0.6);
                                   cairo_rotate(cr, a + t);
                                   cairo_rectangle(cr, -w * 0.06, -w * 0.015, w * 0.12, w * 0.03);
                                   cairo_restore(cr);
                                   Fill(cr, Rgba{200, 160, 100, 255}, 1.0 - t * 0.14);
                               }
                               return;
                           }
                           if (f >= 16 && f < 19)
                               for (int k = 0; k < 5; ++k) {
                                   // Five rays 1.2566 radians apart, turned by f, lengthening from
                                   // 0.1w to 0.26w.
                                   const double a = k * 1.2566 + f, len = w * (0.1 + 0.08 * (f - 16));
                                   cairo_move_to(cr, cx, cy);
                                   cairo_line_to(cr, cx + std::cos(a) * len, cy + std::sin(a) * len);
                                   Stroke(cr, Rgba{255, 200, 80, 255}, 2);
                               }
                       },
                       a, 0.1f, 0.1f, 70);
}

} // namespace painters

namespace painters {

namespace {

// The sky above a place down to its horizon `h`: by day a blue one with heaped clouds, by
// night a dark one with its stars, the moon and a few dark clouds over them.
void Place_Sky(cairo_t* cr, Rng& rng, double W, double h, bool night) {
    // The gradient's colours come from the Daylight entry rather than from Sky's table.
    const Daylight& d = *Find_Daylight(night ? "night" : "day");
    Box_V(cr, 0, 0, W, h, d.top, d.low);
    if (night) {
        // 90 stars over the top 85% of the sky, radius 0.8 to 2.2, each at a random brightness
        // from 0.5 to 1.
        for (int k = 0; k < 90; ++k) {
            Circle(cr, rng.Next() * W, rng.Next() * h * 0.85, 0.8 + rng.Next() * 1.4);
            Fill(cr, kWhite, 0.5 + 0.5 * rng.Next());
        }
        // The moon at 66% across and 22% down, with a faint halo around it.
        Glow(cr, W * 0.66, h * 0.22, 90, Rgba{200, 210, 240, 255}, 0.35);
        Circle(cr, W * 0.66, h * 0.22, 22);
        Fill(cr, Rgba{240, 236, 210, 255});
    }
    // Three clouds about 330 apart whatever the time. The last argument is 1 by night and -1 by
    // day and goes to Heaped_Cloud as it stands.
    for (int k = 0; k < 3; ++k)
        Heaped_Cloud(cr, rng, 160 + k * 330 + rng.Next() * 40, h * (0.36 + 0.12 * rng.Next()), 220, 96, d,
                     night ? 1.0 : -1.0);
}

void Cottage(cairo_t* cr, double x, double base, double w, double h, Rgba wall, Rgba roof) {
    // Walls filled with keep for their outline, a gable roof overhanging 8% each side with its
    // ridge 0.7h above the walls, a lit window, and a door standing on the base.
    cairo_rectangle(cr, x, base - h, w, h);
    Fill_V(cr, base - h, base, Mix(wall, kWhite, 0.1), Mix(wall, kBlack, 0.2), true);
    Stroke(cr, kInk, 2, 0.6);
    cairo_move_to(cr, x - w * 0.08, base - h);
    cairo_line_to(cr, x + w / 2, base - h * 1.7);
    cairo_line_to(cr, x + w * 1.08, base - h);
    cairo_close_path(cr);
    Fill_Keep(cr, roof);
    Stroke(cr, kInk, 2, 0.6);
    cairo_rectangle(cr, x + w * 0.15, base - h * 0.6, w * 0.2, h * 0.25);
    Fill(cr, Rgba{250, 220, 140, 255});
    cairo_rectangle(cr, x + w * 0.6, base - h * 0.55, w * 0.22, h * 0.55);
    Fill(cr, Rgba{90, 60, 40, 255});
}

} // namespace

namespace {

// The places of the statistics page, one picture each (places that share their drawing pass
// the name on).

// The landing beach: the sea, the sand, steel hedgehogs, a bunker
void Landing_Beach(cairo_t* cr, Rng& rng, double W, double H, const std::string&) {
    // The sea across rows 268.8 to 396.8 of a 640 picture, before the sand goes over its lower
    // part.
    Sea_Band(cr, rng, W, H * 0.42, H * 0.2);
    cairo_move_to(cr, 0, H * 0.62);
    cairo_curve_to(cr, W * 0.3, H * 0.58, W * 0.7, H * 0.66, W, H * 0.6);
    cairo_line_to(cr, W, H);
    cairo_line_to(cr, 0, H);
    cairo_close_path(cr);
    Fill_V(cr, H * 0.58, H, Rgba{226, 206, 160, 255}, Rgba{180, 156, 110, 255});
    for (int k = 0; k < 7; ++k) { // hedgehogs
        // Seven hedgehogs about 140 apart, staggered over three rows by k mod 3, each made of
        // three crossing bars.
        const double x = 60 + k * 140 + rng.Next() * 30, y = H * (0.68 + 0.05 * (k % 3));
        for (int b = 0; b < 3; ++b) {
            cairo_move_to(cr, x - 26 + b * 6, y + 14);
            cairo_line_to(cr, x + 26 - b * 20, y - 24 + b * 10);
            Stroke(cr, Rgba{60, 56, 54, 255}, 6);
        }
    }
    cairo_move_to(cr, W * 0.7, H * 0.6); // a bunker in the dunes
    cairo_curve_to(cr, W * 0.72, H * 0.48, W * 0.9, H * 0.48, W * 0.92, H * 0.6);
    cairo_close_path(cr);
    Fill_V(cr, H * 0.48, H * 0.6, Rgba{150, 146, 136, 255}, Rgba{100, 96, 90, 255});
    // The bunker's firing slit.
    cairo_rectangle(cr, W * 0.76, H * 0.53, W * 0.12, H * 0.025);
    Fill(cr, kBlack);
}

void Farms_Or_Barn(cairo_t* cr, Rng&, double W, double H, const std::string& place) {
    // straw is the indoor case (horizon 0), so it paints its own full background; farms relies on
    // Place_Sky above row 320.
    if (place == "straw") { // inside the barn: beams, bales, light through the door
        Box_V(cr, 0, 0, W, H, Rgba{110, 76, 44, 255}, Rgba{70, 46, 26, 255});
        for (int k = 0; k < 14; ++k) {
            cairo_rectangle(cr, k * W / 13, 0, 8, H);
            Fill(cr, Rgba{60, 40, 22, 255}, 0.6);
        }
        cairo_rectangle(cr, W * 0.4, H * 0.2, W * 0.2, H * 0.55);
        Fill(cr, Rgba{250, 230, 170, 255});
        Glow(cr, W * 0.5, H * 0.6, 300, Rgba{255, 230, 160, 255}, 0.35);
        for (int row = 0; row < 3; ++row)
            for (int k = 0; k < 6 - row; ++k) {
                // Bale rows hold 6, 5 and 4 bales. k below 3 - row/2 (integer division: 3, 3, 2)
                // goes on the left from x 20 and the rest from 62% across; each row sits 13% of H
                // higher and shifted 60 to the right.
                const double bx = (k < 3 - row / 2 ? 20 : W * 0.62) + (k % 3) * 120 + row * 60, by = H * (0.8 - row * 0.13);
                Rounded_Rect(cr, bx, by, 118, H * 0.13, 8);
                Fill_V(cr, by, by + H * 0.13, Rgba{230, 200, 110, 255}, Rgba{170, 140, 70, 255}, true);
                Stroke(cr, Rgba{140, 110, 50, 255}, 2);
            }
        Box_V(cr, 0, H * 0.92, W, H * 0.08, Rgba{160, 130, 70, 255}, Rgba{120, 96, 50, 255});
    } else { // farmland: a patchwork of fields, a farmhouse, haystacks
        for (int band = 0; band < 5; ++band) {
            // Five bands from row 294.4, stepping 70.4 down, each drawn over the last so only its
            // top strip shows, in two alternating colours.
            const double y0 = H * (0.46 + band * 0.11);
            cairo_move_to(cr, 0, y0);
            cairo_curve_to(cr, W * 0.3, y0 - 12, W * 0.7, y0 + 12, W, y0 - 6);
            cairo_line_to(cr, W, H);
            cairo_line_to(cr, 0, H);
            cairo_close_path(cr);
            Fill(cr, band % 2 ? Rgba{200, 176, 90, 255} : Rgba{110, 140, 64, 255});
        }
        // The farmhouse on row 332.8, drawn after the bands so it stands in front of them.
        Cottage(cr, W * 0.62, H * 0.52, 130, 70, Rgba{220, 206, 180, 255}, Rgba{150, 60, 40, 255});
        for (int k = 0; k < 4; ++k) {
            const double x = 120 + k * 150, y = H * (0.68 + 0.06 * (k % 2));
            // Four haystacks, each a half-disc of radius 34.
            cairo_arc(cr, x, y, 34, kPi, 2 * kPi);
            Fill_V(cr, y - 34, y, Rgba{236, 200, 110, 255}, Rgba{190, 150, 70, 255});
        }
    }
}

void Village_Or_Garden(cairo_t* cr, Rng& rng, double W, double H, const std::string& place) {
    if (place == "village") {
        cairo_rectangle(cr, W * 0.46, H * 0.12, W * 0.06, H * 0.44); // the church spire
        Fill(cr, Rgba{190, 184, 170, 255});
        cairo_move_to(cr, W * 0.45, H * 0.12);
        cairo_line_to(cr, W * 0.49, H * 0.0);
        cairo_line_to(cr, W * 0.53, H * 0.12);
        Fill(cr, Rgba{80, 84, 96, 255});
        // Six cottages 170 apart with an extra 60 after the third; their heights alternate 80 and
        // 100, the wall's first channel climbs from 200 to 240, and the roofs alternate two
        // colours.
        for (int k = 0; k < 6; ++k)
            Cottage(cr, 20 + k * 170 + (k > 2 ? 60 : 0), H * 0.6, 120, 80 + 20 * (k % 2),
                    Rgba{(uint8_t)(200 + 8 * k), 190, 160, 255}, k % 2 ? Rgba{150, 60, 40, 255} : Rgba{90, 80, 70, 255});
        Box_V(cr, 0, H * 0.6, W, H * 0.4, Rgba{150, 140, 120, 255}, Rgba{110, 100, 86, 255});
        for (int k = 0; k < 120; ++k) { // cobbles
            cairo_save(cr);
            // The cobbles are outlines only, flattened to half height.
            cairo_translate(cr, rng.Next() * W, H * (0.62 + 0.38 * rng.Next()));
            cairo_scale(cr, 1, 0.5);
            Circle(cr, 0, 0, 10);
            cairo_restore(cr);
            Stroke(cr, Rgba{90, 84, 72, 255}, 1.5, 0.6);
        }
    } else { // the palace gardens: clipped hedges, a fountain, the palace beyond
        // The palace front spans rows 115.2 to 307.2, with nine windows.
        cairo_rectangle(cr, W * 0.2, H * 0.18, W * 0.6, H * 0.3);
        Fill_V(cr, H * 0.18, H * 0.48, Rgba{230, 220, 200, 255}, Rgba{180, 170, 150, 255});
        for (int k = 0; k < 9; ++k) {
            cairo_rectangle(cr, W * (0.23 + 0.064 * k), H * 0.26, W * 0.03, H * 0.12);
            Fill(cr, Rgba{90, 110, 140, 255});
        }
        Box_V(cr, 0, H * 0.48, W, H * 0.52, Rgba{120, 160, 80, 255}, Rgba{80, 120, 50, 255});
        for (int k = 0; k < 8; ++k) { // cone-clipped hedges
            const double x = 60 + k * 130, base = H * 0.62;
            cairo_move_to(cr, x - 26, base);
            cairo_line_to(cr, x, base - 90);
            cairo_line_to(cr, x + 26, base);
            Fill(cr, Rgba{40, 90, 44, 255});
        }
        cairo_save(cr);
        // A basin of radius 160, flattened to 48, centred at (512, 512).
        cairo_translate(cr, W * 0.5, H * 0.8);
        cairo_scale(cr, 1, 0.3);
        Circle(cr, 0, 0, 160);
        cairo_restore(cr);
        Fill_Keep(cr, Rgba{110, 160, 200, 255});
        Stroke(cr, Rgba{200, 196, 186, 255}, 10);
        // Five jets arching from the centre and landing between 0.42W and 0.58W across.
        for (int k = 0; k < 5; ++k) {
            cairo_move_to(cr, W * 0.5, H * 0.78);
            cairo_curve_to(cr, W * 0.5, H * 0.6, W * (0.44 + 0.03 * k), H * 0.6, W * (0.42 + 0.04 * k), H * 0.76);
            Stroke(cr, Rgba{200, 230, 250, 255}, 3, 0.8);
        }
    }
}

void Cave_Or_Lab(cairo_t* cr, Rng& rng, double W, double H, const std::string& place) {
    // The cave and the laboratory share this dark background.
    Box_V(cr, 0, 0, W, H, Rgba{60, 56, 52, 255}, Rgba{24, 22, 20, 255});
    if (place == "cave") {
        for (int k = 0; k < 16; ++k) { // stalactites and stalagmites
            // Each k hangs a stalactite of length l from the top and raises a stalagmite 0.8 l
            // tall from the floor, slightly to its right.
            const double x = rng.Next() * W, l = 60 + rng.Next() * 120;
            cairo_move_to(cr, x - 20, 0);
            cairo_line_to(cr, x, l);
            cairo_line_to(cr, x + 20, 0);
            Fill(cr, Rgba{90, 84, 76, 255});
            cairo_move_to(cr, x - 26, H);
            cairo_line_to(cr, x + 10, H - l * 0.8);
            cairo_line_to(cr, x + 30, H);
            Fill(cr, Rgba{70, 66, 60, 255});
        }
        Glow(cr, W * 0.3, H * 0.55, 260, Rgba{255, 190, 100, 255}, 0.5); // a lantern
        Circle(cr, W * 0.3, H * 0.55, 12);
        Fill(cr, Rgba{255, 230, 160, 255});
        cairo_save(cr);
        cairo_translate(cr, W * 0.65, H * 0.85);
        cairo_scale(cr, 1, 0.2);
        Circle(cr, 0, 0, 200);
        cairo_restore(cr);
        Fill(cr, Rgba{40, 70, 90, 255}, 0.8); // an underground pool
    } else { // the secret laboratory: tiled walls, benches with glassware, a big tank
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 16; ++x) {
                // Tiles 64 by 50 cover 1024 by 400; the floor box from row 396.8 covers the last
                // row's foot.
                cairo_rectangle(cr, x * 64 + 2, y * 50 + 2, 60, 46);
                Fill(cr, Rgba{180, 200, 196, 255}, 0.9);
            }
        Box_V(cr, 0, H * 0.62, W, H * 0.38, Rgba{90, 96, 100, 255}, Rgba{50, 54, 58, 255});
        cairo_rectangle(cr, W * 0.05, H * 0.55, W * 0.45, H * 0.08);
        Fill(cr, Rgba{120, 90, 60, 255});
        for (int k = 0; k < 6; ++k) { // flasks
            // Flasks 0.07W apart on the bench top at row 352, alternating two colours, each with a
            // neck above.
            const double x = W * (0.08 + 0.07 * k), y = H * 0.55;
            Circle(cr, x, y - 20, 18);
            Fill(cr, k % 2 ? Rgba{90, 220, 110, 255} : Rgba{220, 90, 200, 255}, 0.8);
            cairo_rectangle(cr, x - 5, y - 58, 10, 24);
            Fill(cr, kWhite, 0.6);
        }
        Rounded_Rect(cr, W * 0.64, H * 0.12, W * 0.2, H * 0.6, 40); // the tank
        Fill_V(cr, H * 0.12, H * 0.72, Rgba{120, 240, 140, 255}, Rgba{30, 120, 60, 255}, true);
        Stroke(cr, Rgba{60, 64, 70, 255}, 10);
        for (int k = 0; k < 10; ++k) {
            Circle(cr, W * (0.68 + 0.12 * rng.Next()), H * (0.2 + 0.5 * rng.Next()), 4 + rng.Next() * 6);
            Stroke(cr, kWhite, 2, 0.7);
        }
    }
}

// The Zarvok's fortress on its crag, under a red sky
void Fortress_Crag(cairo_t* cr, Rng& rng, double W, double H, const std::string&) {
    // Listed with horizon 0, so it paints its own dusk sky over the whole picture.
    Sky(cr, W, H, "dusk");
    for (int layer = 0; layer < 2; ++layer) {
        cairo_move_to(cr, 0, H);
        // Two crag layers, the front one lower and fully the second colour (Mix weight 0, then 1).
        for (int k = 0; k <= 10; ++k) cairo_line_to(cr, k * W / 10, H * (0.6 + 0.12 * layer) - 40 * rng.Next());
        cairo_line_to(cr, W, H);
        cairo_close_path(cr);
        Fill(cr, Mix(Rgba{80, 70, 80, 255}, Rgba{40, 36, 34, 255}, layer * 1.0));
    }
    // The fortress box is 409.6 wide from (307.2, 140.8) and 288 tall; the wall takes its lower
    // 60%.
    const double fx = W * 0.3, fy = H * 0.22, fw = W * 0.4, fh = H * 0.45;
    cairo_rectangle(cr, fx, fy + fh * 0.4, fw, fh * 0.6);
    Fill_V(cr, fy, fy + fh, Rgba{110, 104, 100, 255}, Rgba{60, 56, 54, 255});
    for (int k = 0; k < 3; ++k) {
        // Towers at 5%, 45% and 85% of the fortress width, the middle one at full height and the
        // others at 75%, each with a lit slit 20 below its top.
        const double tx = fx + fw * (0.05 + 0.4 * k), th = fh * (k == 1 ? 1.0 : 0.75);
        cairo_rectangle(cr, tx, fy + fh - th, fw * 0.1, th);
        Fill_V(cr, fy, fy + fh, Rgba{120, 114, 108, 255}, Rgba{60, 56, 54, 255});
        cairo_rectangle(cr, tx + fw * 0.035, fy + fh - th + 20, fw * 0.03, 24);
        Fill(cr, Rgba{255, 190, 90, 255});
    }
    Emblem(cr, W * 0.5, fy + fh * 0.7, 30);
}

// One row of Gal_Place's lookup table. The place's name is handed to draw, so one function can
// serve two places.
struct Named_Place {
    const char* name;
    void (*draw)(cairo_t*, Rng&, double, double, const std::string&);
    double horizon; // the share of the picture the open sky takes above the place; 0 indoors
};
// Places with horizon 0 draw their own full background.
const Named_Place kPlaces[] = {
    {"beach", Landing_Beach, 0.45},     {"farms", Farms_Or_Barn, 0.5},
    {"straw", Farms_Or_Barn, 0.0},      {"village", Village_Or_Garden, 0.62},
    {"garden", Village_Or_Garden, 0.5}, {"cave", Cave_Or_Lab, 0.0},
    {"lab", Cave_Or_Lab, 0.0},          {"fortress", Fortress_Crag, 0.0},
};

} // namespace


// A place the player comes back from, as the statistics page shows it behind its figures
// (`place=` beach, farms, village, garden, cave, straw, lab, fortress; `night=1` by night).
bool Gal_Place(const std::string& root, const std::string& image, const Arg_Reader& r) {
    const std::string place = r.Str("place", "beach");
    const double W = 1024, H = 640;
    Paint p((int)W, (int)H);
    cairo_t* cr = p.cr();
    Rng rng(Name_Hash(image));
    const Named_Place* drawn = nullptr;
    // A linear search with no break, so the last match wins, as in the other tables.
    for (const Named_Place& n : kPlaces)
        if (place == n.name) drawn = &n;
    if (drawn == nullptr) {
        r.error = "unknown place '" + place + "'";
        return false;
    }
    // The sky first, then the place over it; by night the place is laid in the night's light
    // and the stars stay behind the clouds, the roofs and the tower.
    const bool night = r.Str("night", "0") == "1";
    // Only places with an open sky get Place_Sky, painted straight onto the surface; the rows
    // below the horizon are left for the place to cover.
    if (drawn->horizon > 0) Place_Sky(cr, rng, W, H * drawn->horizon, night);
    // The place goes into a group, so by night Light_Over acts on the place alone and not on the
    // sky beneath, before the group is painted over the sky in one step.
    cairo_push_group(cr);
    drawn->draw(cr, rng, W, H, place);
    if (night) Light_Over(cr, *Find_Daylight("night"));
    cairo_pop_group_to_source(cr);
    cairo_paint(cr);
    return Save_Picture(p, root, image, false);
}

} // namespace painters
