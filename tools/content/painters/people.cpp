/*
 * Paints people, a dog and room backdrops from key=value arguments, and writes them as TGA
 * pictures with their animation definitions. Read_Look turns the arguments into a Look, and
 * Frame_Of derives a bust's geometry from a cell. Bust then paints the layers back to front, so
 * each later shape covers the earlier ones, and Person shrinks it when the hat would rise out of
 * the cell; Dog and Back_View are the other painters, and Draw_Look chooses among the three. Room
 * looks a theme up in kRooms and paints it in a 1024 x 640 space, with a generator seeded by the
 * picture's name. Paint_Portrait, Paint_Banner and Paint_Room write the files, while
 * Draw_Portrait_Cell paints a single cell into a context the caller owns.
 */
#include "content/painters/people.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <set>
#include <sstream>

#include "content/painters/paint.h"
#include "content/writers/art.h"

namespace painters {

namespace {

using writers::Mix;
using writers::Rgba;
using writers::Shade;
using writers::SheetLayout;


// Shared colours: kInk outlines almost every shape, kWhite is used for highlights and linen, and
// kGoldTrim is used for badges, medals, epaulettes, the monocle, the dog's tag and the coins.
const Rgba kInk{28, 22, 20, 255}, kWhite{246, 242, 232, 255}, kGoldTrim{222, 180, 70, 255},
    kBlack{30, 30, 34, 255};

// A colour that an argument can name. Find searches the three tables below one entry at a time.
struct Named {
    const char* name;
    Rgba c;
};
// Read_Look looks up colour, hat_colour, fur and spots in this table, and Paint_Banner looks up
// its colour here, so a name added here is accepted by all of them. The "tartan" entry gives only
// a plain colour; the checked plaid comes from the dress word "tartan".
constexpr Named CLOTH[] = {
    {"olive", {92, 108, 58, 255}},  {"steel", {78, 92, 108, 255}},   {"red", {150, 40, 34, 255}},
    {"sand", {190, 170, 122, 255}}, {"gold", {200, 160, 60, 255}},   {"khaki", {150, 132, 86, 255}},
    {"navy", {36, 48, 82, 255}},    {"white", {236, 234, 226, 255}}, {"black", {34, 34, 38, 255}},
    {"brown", {110, 74, 46, 255}},  {"grey", {120, 122, 124, 255}},  {"green", {52, 96, 60, 255}},
    {"blue", {60, 96, 150, 255}},   {"tan", {176, 136, 90, 255}},    {"purple", {96, 56, 110, 255}},
    {"tartan", {40, 80, 60, 255}},
};
// Searched only for hair_colour. Beards, moustaches, brows and stubble take their colour from it
// too.
constexpr Named HAIR[] = {
    {"black", {34, 28, 26, 255}},   {"brown", {96, 62, 36, 255}}, {"blond", {214, 180, 100, 255}},
    {"ginger", {190, 92, 40, 255}}, {"grey", {150, 150, 146, 255}}, {"white", {226, 224, 216, 255}},
};
// Searched only for the skin argument. The default skin in Look has the same value as "light".
constexpr Named SKIN[] = {
    {"light", {232, 190, 150, 255}}, {"pale", {240, 212, 186, 255}}, {"tan", {200, 150, 104, 255}},
    {"dark", {140, 96, 66, 255}},    {"ruddy", {226, 164, 130, 255}},
};

// The comparison is exact and case-sensitive, and the first match wins. When no name matches,
// `out` is left as it was, so a caller's default survives a failed lookup.
bool Find(const Named* table, size_t n, const std::string& name, Rgba& out) {
    for (size_t k = 0; k < n; ++k)
        if (name == table[k].name) {
            out = table[k].c;
            return true;
        }
    return false;
}

// Splits a comma list into a set. Empty pieces from ",," or a trailing comma are dropped, and
// repeats collapse into one. Spaces are not trimmed, so "beard, scar" yields " scar", which no
// feature tests. For example, "beard,,scar," gives {beard, scar}.
std::set<std::string> Words(const std::string& list) {
    std::set<std::string> s;
    std::stringstream in(list);
    std::string w;
    while (std::getline(in, w, ',')) if (!w.empty()) s.insert(w);
    return s;
}

// A small fixed-seed generator for hair, stubble and clutter.
struct Rng : Seeded_Rng {
    // Every Rng adds offset 7 to its seed. Bust always seeds 7 and Dog always seeds 3, so their
    // random strands are the same in every cell; Room seeds from the image name instead.
    explicit Rng(uint32_t seed) : Seeded_Rng(seed, 7u) {}
};

} // namespace

namespace {

// Fills the current path with a light-to-dark gradient from the upper left, outlined in ink.
void Shaded(cairo_t* cr, Rgba c, double x0, double y0, double x1, double y1, double line) {
    // Fill_Shaded keeps the path by default, so Stroke outlines the same shape. The gradient runs
    // from the colour lightened by 1.18 at (x0, y0) to the colour darkened by 0.72 at (x1, y1),
    // and Fill_Shaded frees the pattern.
    Fill_Shaded(cr, cairo_pattern_create_linear(x0, y0, x1, y1), c, 1.18f, 0.72f);
    // The ink is stroked after the fill, so the outline lies on top of the fill's edge.
    Stroke(cr, kInk, line);
}
// An ellipse that starts a path of its own (no line from the current point).
void Oval(cairo_t* cr, double cx, double cy, double rx, double ry) {
    // Starts a new sub-path first, so the ellipse is not joined to whatever current point the path
    // already has.
    cairo_new_sub_path(cr);
    Ellipse(cr, cx, cy, rx, ry);
}

// ---- The look of a person ---------------------------------------------------------------

struct Look {
    // Only "person" and "dog" pass Read_Look. A dog ignores view, hat, hair and dress.
    std::string kind = "person"; // person, dog
    // The "back" view is drawn by Back_View for a person only.
    std::string view = "front";  // front, back
    // These defaults equal the ones Read_Look passes to get(), so a default-constructed Look and
    // one read from empty arguments agree.
    std::string hat = "helmet", hair = "short", mood = "plain";
    // coat equals the CLOTH entry "olive", hair_c equals HAIR "brown" and skin equals SKIN
    // "light". The eyes value is kept for "blue" and for any eye word that is not recognised. fur
    // and spots are used only by Dog.
    Rgba coat{92, 108, 58, 255}, hat_c{92, 108, 58, 255}, hair_c{96, 62, 36, 255}, skin{232, 190, 150, 255},
        eyes{70, 90, 120, 255}, fur{236, 230, 214, 255}, spots{140, 92, 52, 255};
    // Feature words. Every feature tests membership with count, so order and repeats make no
    // difference, and a word that no feature tests is ignored without an error.
    std::set<std::string> face, dress;
    // Multiplies the torso's half-width, which Torso_Half_Width then caps at the cell's edge.
    double build = 1.0;
    // female narrows the chin, adds lashes and slopes the fringe to a parting. night lays
    // Night_Over on the finished cell.
    bool female = false, night = false;
};

// Fills l from the arguments. An unknown colour name fails at once. Hat, hair, kind and view are
// all checked, and the last check that fails writes the message. The result is error.empty(), so
// the caller must pass an empty string or the call always returns false.
bool Read_Look(const Art_Args& a, Look& l, std::string& error) {
    // An absent key gives the default. A key present with an empty value returns that empty value.
    auto get = [&](const char* k, const std::string& def) {
        auto it = a.find(k);
        return it == a.end() ? def : it->second;
    };
    // An absent key leaves `out` at its default and counts as success. A present key that names
    // nothing in table t writes the error and fails.
    auto colour = [&](const char* k, const Named* t, size_t n, Rgba& out) {
        auto it = a.find(k);
        if (it == a.end()) return true;
        if (Find(t, n, it->second, out)) return true;
        error = std::string("unknown ") + k + " '" + it->second + "'";
        return false;
    };
    l.kind = get("kind", "person");
    l.view = get("view", "front");
    l.hat = get("hat", "helmet");
    l.hair = get("hair", "short");
    l.mood = get("mood", "plain");
    l.face = Words(get("face", ""));
    l.dress = Words(get("dress", ""));
    // Only the exact value "1" turns female or night on; values such as "true" or "yes" leave them
    // off.
    l.female = get("female", "0") == "1";
    l.night = get("night", "0") == "1";
    const std::string build = get("build", "normal");
    // Unknown build words fall back to 1.0 without an error, unlike hat or hair. For example,
    // "stout" gives 1.3 and "thin" gives 0.86.
    l.build = build == "broad" ? 1.16 : build == "thin" ? 0.86 : build == "stout" ? 1.3 : 1.0;
    if (!colour("colour", CLOTH, std::size(CLOTH), l.coat)) return false;
    // The hat takes the coat's colour unless hat_colour names another. This copy must come after
    // colour is read and before hat_colour is read.
    l.hat_c = l.coat;
    if (!colour("hat_colour", CLOTH, std::size(CLOTH), l.hat_c)) return false;
    if (!colour("hair_colour", HAIR, std::size(HAIR), l.hair_c)) return false;
    if (!colour("skin", SKIN, std::size(SKIN), l.skin)) return false;
    if (!colour("fur", CLOTH, std::size(CLOTH), l.fur)) return false;
    if (!colour("spots", CLOTH, std::size(CLOTH), l.spots)) return false;
    const std::string eyes = get("eyes", "blue");
    // Only "brown" and "green" change the eyes. "blue" and every other word keep the default from
    // Look.
    l.eyes = eyes == "brown" ? Rgba{100, 64, 34, 255} : eyes == "green" ? Rgba{70, 120, 70, 255} : l.eyes;
    // Each name here except "none" has a branch in Hat. "none" matches no branch there, so no hat
    // is drawn.
    static const std::set<std::string> hats = {"helmet", "cap", "beret", "peaked", "bandana", "tricorn", "chef",
                                               "bowler", "fedora", "glengarry", "bush", "pilot", "nurse", "none"};
    // "bald" and "none" both skip the hair on top, but only "bald" gets the shine. "long" and
    // "bun" also draw hair behind the head.
    static const std::set<std::string> hairs = {"short", "curly", "long", "bun", "bald", "crop", "none"};
    // These four checks do not return early. A later failing check overwrites the message of an
    // earlier one, but any failure still makes the result false.
    if (!hats.count(l.hat)) error = "unknown hat '" + l.hat + "'";
    if (!hairs.count(l.hair)) error = "unknown hair '" + l.hair + "'";
    if (l.kind != "person" && l.kind != "dog") error = "unknown kind '" + l.kind + "'";
    if (l.view != "front" && l.view != "back") error = "unknown view '" + l.view + "'";
    return error.empty();
}

// Geometry of a bust in a cell: head centre, radii and the line width of the outlines.
struct Frame {
    // x, y, w and h are the cell. cx is its middle, hy is the head's centre, hr and hry are the
    // head's horizontal and vertical radii, and line is the outline width.
    double x, y, w, h, cx, hy, hr, hry, line, top; // top: where the shoulders start
};

Frame Frame_Of(double x, double y, double w, double h) {
    // For a 256 x 256 cell at (0, 0): cx = 128, hy = 107.52, hr = 48.64, hry = 57.6 and line =
    // max(1.5, 2.33) = 2.33. Cells narrower than 165 pixels keep the 1.5 floor for line.
    Frame f{x, y, w, h, x + w / 2, y + h * 0.42, w * 0.19, w * 0.225, std::max(1.5, w / 110.0), 0};
    // top depends on hy and hry, so it is set after they exist. For the 256 cell it is 107.52 +
    // 58.75 = 166.27, just under the chin.
    f.top = f.hy + f.hry * 1.02;
    return f;
}

// ---- Clothes ----------------------------------------------------------------------------

// The torso runs on past the cell's foot, where the cell cuts it (a bust stands on the foot
// of the view), and its sides stay inside the cell, a stout one's too.
double Torso_Foot(const Frame& f) { return f.y + f.h * 1.06; }
// For w = 256: a normal build gives 107.5; broad gives 124.7; stout would give 139.8, but the cap
// 128 − 2.33 = 125.7 applies, so the outline stays inside the cell.
double Torso_Half_Width(const Look& l, const Frame& f) { return std::min(f.w * 0.42 * l.build, f.w * 0.5 - f.line); }

// Runs up the left side from the foot, curves in to the neck at ±0.6·hr on the shoulder line,
// crosses, and runs down the right side. Torso fills it once and then uses it again as the clip
// for the plaid.
void Torso_Path(cairo_t* cr, const Frame& f, double sw) {
    const double b = Torso_Foot(f);
    cairo_move_to(cr, f.cx - sw, b);
    cairo_curve_to(cr, f.cx - sw, f.top + f.h * 0.1, f.cx - sw * 0.8, f.top + f.h * 0.02, f.cx - f.hr * 0.6, f.top);
    cairo_line_to(cr, f.cx + f.hr * 0.6, f.top);
    cairo_curve_to(cr, f.cx + sw * 0.8, f.top + f.h * 0.02, f.cx + sw, f.top + f.h * 0.1, f.cx + sw, b);
    cairo_close_path(cr);
}

// Paints the coat, then the seams. The back view adds the collar and pack and returns. The front
// adds the shirt's V, the lapels and then each dress word in a fixed order, so later items lie
// over earlier ones; the sash, for example, crosses the medals.
void Torso(cairo_t* cr, const Look& l, const Frame& f, bool back) {
    const double sw = Torso_Half_Width(l, f), b = Torso_Foot(f);
    // "labcoat" replaces the coat colour with a near-white and, further down, the shirt colour
    // too.
    const Rgba coat = l.dress.count("labcoat") ? Rgba{232, 234, 230, 255} : l.coat;
    Torso_Path(cr, f, sw);
    Shaded(cr, coat, f.cx - sw, f.top, f.cx + sw, b, f.line);
    // The clip to the torso's own path stops the stripes at its outline. The restore removes the
    // clip before the seams are drawn.
    if (l.dress.count("tartan")) { // a checked plaid over the coat
        cairo_save(cr);
        Torso_Path(cr, f, sw);
        cairo_clip(cr);
        // Bands are f.w·0.06 apart, which is 15.4 pixels in a 256 cell, counted from the left side
        // of the torso.
        for (double k = f.cx - sw; k < f.cx + sw; k += f.w * 0.06) {
            cairo_rectangle(cr, k, f.top, f.w * 0.02, f.h);
            Fill(cr, Rgba{160, 40, 40, 255}, 0.5);
        }
        for (double k = f.top; k < b; k += f.w * 0.06) {
            cairo_rectangle(cr, f.cx - sw, k, 2 * sw, f.w * 0.018);
            Fill(cr, Rgba{200, 170, 60, 255}, 0.35);
        }
        cairo_restore(cr);
    }
    // Shoulder seams and the sleeves' folds.
    for (int s : {-1, 1}) {
        // s is −1 for the left and +1 for the right, so one loop mirrors the seam onto both
        // sleeves. The folds run all the way down to the foot of the torso.
        cairo_move_to(cr, f.cx + s * sw * 0.62, f.top + f.h * 0.05);
        cairo_curve_to(cr, f.cx + s * sw * 0.7, f.top + f.h * 0.14, f.cx + s * sw * 0.72, f.top + f.h * 0.24,
                       f.cx + s * sw * 0.7, b);
        Stroke(cr, Shade(coat, 0.7f), f.line * 0.8);
    }
    // Behind the person only the collar and a pack are drawn. The early return keeps the shirt,
    // tie, medals and the other front-only items off the back view.
    if (back) { // the jacket's collar seen from behind
        cairo_move_to(cr, f.cx - f.hr * 0.75, f.top + f.h * 0.01);
        cairo_curve_to(cr, f.cx - f.hr * 0.4, f.top + f.h * 0.07, f.cx + f.hr * 0.4, f.top + f.h * 0.07,
                       f.cx + f.hr * 0.75, f.top + f.h * 0.01);
        cairo_line_to(cr, f.cx + f.hr * 0.7, f.top - f.h * 0.03);
        cairo_curve_to(cr, f.cx + f.hr * 0.3, f.top + f.h * 0.01, f.cx - f.hr * 0.3, f.top + f.h * 0.01,
                       f.cx - f.hr * 0.7, f.top - f.h * 0.03);
        cairo_close_path(cr);
        Shaded(cr, Shade(coat, 0.85f), f.cx - f.hr, f.top, f.cx + f.hr, f.top + f.h * 0.07, f.line * 0.8);
        if (l.dress.count("pack")) { // the straps of a pack
            for (int s : {-1, 1}) {
                // Each strap runs f.h long from just below the shoulders, past the foot of the
                // cell where the cell cuts it.
                cairo_rectangle(cr, f.cx + s * sw * 0.42 - f.w * 0.03, f.top + f.h * 0.04, f.w * 0.06, f.h);
                Shaded(cr, Rgba{96, 80, 50, 255}, 0, f.top, 0, b, f.line * 0.7);
            }
        }
        return;
    }
    // Shirt and lapels.
    const double vy = f.top + f.h * 0.16;
    // The shirt is the coat mixed 55% of the way toward white, so it always pairs with the coat.
    const Rgba shirt = l.dress.count("labcoat") ? Rgba{150, 170, 190, 255} : Mix(coat, kWhite, 0.55f);
    // The V starts one pixel above the shoulder line so that no gap shows between it and the
    // collar.
    cairo_move_to(cr, f.cx - f.hr * 0.62, f.top - 1);
    cairo_line_to(cr, f.cx + f.hr * 0.62, f.top - 1);
    cairo_line_to(cr, f.cx, vy);
    cairo_close_path(cr);
    Fill(cr, shirt);
    // Each lapel is a triangle from the neck out to the shoulder and in to the V's point. It is
    // shaded from the middle outward.
    for (int s : {-1, 1}) {
        cairo_move_to(cr, f.cx + s * f.hr * 0.64, f.top - 2);
        cairo_line_to(cr, f.cx + s * f.hr * 0.95, f.top + f.h * 0.05);
        cairo_line_to(cr, f.cx + s * f.hr * 0.05, vy + f.h * 0.02);
        cairo_close_path(cr);
        Shaded(cr, Shade(coat, 0.88f), f.cx, f.top, f.cx + s * f.hr, vy, f.line * 0.8);
    }
    // The tie runs from the collar down to just past the V's point, which lies at vy + 0.02·h.
    if (l.dress.count("tie")) {
        cairo_move_to(cr, f.cx - f.w * 0.018, f.top + f.h * 0.01);
        cairo_line_to(cr, f.cx + f.w * 0.018, f.top + f.h * 0.01);
        cairo_line_to(cr, f.cx + f.w * 0.03, vy - f.h * 0.01);
        cairo_line_to(cr, f.cx, vy + f.h * 0.02);
        cairo_line_to(cr, f.cx - f.w * 0.03, vy - f.h * 0.01);
        cairo_close_path(cr);
        Shaded(cr, Rgba{120, 30, 30, 255}, f.cx, f.top, f.cx, vy, f.line * 0.6);
    }
    // Two triangles meeting at the middle, 0.06·w out to each side.
    if (l.dress.count("bowtie")) {
        for (int s : {-1, 1}) {
            cairo_move_to(cr, f.cx, f.top + f.h * 0.03);
            cairo_line_to(cr, f.cx + s * f.w * 0.06, f.top);
            cairo_line_to(cr, f.cx + s * f.w * 0.06, f.top + f.h * 0.06);
            cairo_close_path(cr);
            Shaded(cr, Rgba{150, 30, 40, 255}, f.cx, f.top, f.cx, f.top + f.h * 0.06, f.line * 0.6);
        }
    }
    // A band round the collar, then a hanging end on the right that reaches 0.16·h down.
    if (l.dress.count("scarf")) {
        cairo_move_to(cr, f.cx - f.hr * 0.9, f.top - f.h * 0.01);
        cairo_curve_to(cr, f.cx - f.hr * 0.4, f.top + f.h * 0.06, f.cx + f.hr * 0.4, f.top + f.h * 0.06,
                       f.cx + f.hr * 0.9, f.top - f.h * 0.01);
        cairo_line_to(cr, f.cx + f.hr * 0.85, f.top + f.h * 0.05);
        cairo_curve_to(cr, f.cx + f.hr * 0.4, f.top + f.h * 0.11, f.cx - f.hr * 0.4, f.top + f.h * 0.11,
                       f.cx - f.hr * 0.85, f.top + f.h * 0.05);
        cairo_close_path(cr);
        Shaded(cr, Rgba{196, 60, 44, 255}, f.cx, f.top, f.cx, f.top + f.h * 0.1, f.line * 0.7);
        cairo_rectangle(cr, f.cx + f.hr * 0.2, f.top + f.h * 0.06, f.w * 0.05, f.h * 0.16);
        Shaded(cr, Rgba{196, 60, 44, 255}, f.cx, f.top, f.cx, f.top + f.h * 0.2, f.line * 0.7);
    }
    // The bib is f.h tall, so it runs past the foot of the cell where the cell cuts it. Its straps
    // reach up toward the neck.
    if (l.dress.count("apron")) {
        Rounded_Rect(cr, f.cx - sw * 0.55, f.top + f.h * 0.1, sw * 1.1, f.h, f.w * 0.04);
        Shaded(cr, Rgba{236, 232, 220, 255}, f.cx - sw, f.top, f.cx + sw, f.y + f.h, f.line * 0.8);
        for (int s : {-1, 1}) {
            cairo_move_to(cr, f.cx + s * sw * 0.45, f.top + f.h * 0.11);
            cairo_line_to(cr, f.cx + s * f.hr * 0.55, f.top);
            Stroke(cr, Rgba{200, 196, 184, 255}, f.line * 2);
        }
        for (int k = 0; k < 3; ++k) { // stains
            // The radius adds k in pixels, so the three stains grow by one pixel each whatever the
            // cell's size.
            Circle(cr, f.cx - sw * 0.2 + k * sw * 0.22, f.top + f.h * (0.2 + 0.04 * k), f.w * 0.015 + k);
            Fill(cr, Rgba{150, 110, 70, 255}, 0.5);
        }
    }
    // A pocket outline with three pen tops above it. The middle pen (k = 1) has the other colour.
    if (l.dress.count("labcoat")) { // pens in the breast pocket
        cairo_rectangle(cr, f.cx + sw * 0.3, f.top + f.h * 0.13, sw * 0.3, f.h * 0.1);
        Stroke(cr, Rgba{170, 170, 170, 255}, f.line * 0.8);
        for (int k = 0; k < 3; ++k) {
            cairo_rectangle(cr, f.cx + sw * 0.34 + k * sw * 0.08, f.top + f.h * 0.09, f.w * 0.012, f.h * 0.06);
            Fill(cr, k == 1 ? Rgba{180, 40, 40, 255} : Rgba{40, 60, 140, 255});
        }
    }
    // Three gold buttons below the V at 0.05, 0.12 and 0.19 of h.
    if (l.dress.count("buttons"))
        for (int k = 0; k < 3; ++k) {
            Circle(cr, f.cx, vy + f.h * (0.05 + 0.07 * k), f.w * 0.012);
            Fill_Keep(cr, kGoldTrim);
            Stroke(cr, kInk, f.line * 0.5);
        }
    // Each chevron is stroked twice along the same lines: first a wide ink line at 3.4·line, then
    // gold at 2·line, so the ink shows as a border.
    if (l.dress.count("stripes")) // sergeant's chevrons on the left sleeve
        for (int k = 0; k < 3; ++k) {
            const double sx = f.cx - sw * 0.8, sy = f.top + f.h * (0.14 + 0.045 * k);
            cairo_move_to(cr, sx - f.w * 0.07, sy);
            cairo_line_to(cr, sx, sy + f.h * 0.04);
            cairo_line_to(cr, sx + f.w * 0.07, sy);
            Stroke(cr, kInk, f.line * 3.4);
            cairo_move_to(cr, sx - f.w * 0.07, sy);
            cairo_line_to(cr, sx, sy + f.h * 0.04);
            cairo_line_to(cr, sx + f.w * 0.07, sy);
            Stroke(cr, kGoldTrim, f.line * 2);
        }
    // An oval pad on each shoulder with seven threads, k from −3 to 3, hanging from it.
    if (l.dress.count("epaulettes"))
        for (int s : {-1, 1}) {
            Oval(cr, f.cx + s * sw * 0.66, f.top + f.h * 0.05, f.w * 0.09, f.h * 0.03);
            Shaded(cr, kGoldTrim, 0, f.top, 0, f.top + f.h * 0.08, f.line * 0.7);
            // The threads start 0.022·w apart but end 0.024·w apart, so the fringe fans outward as
            // it hangs.
            for (int k = -3; k <= 3; ++k) {
                cairo_move_to(cr, f.cx + s * sw * 0.66 + k * f.w * 0.022, f.top + f.h * 0.07);
                cairo_line_to(cr, f.cx + s * sw * 0.66 + k * f.w * 0.024, f.top + f.h * 0.11);
                Stroke(cr, kGoldTrim, f.line);
            }
        }
    // Three ribbons in a row on the right breast, each with a disc below it. The middle disc (k =
    // 1) takes the other colour.
    if (l.dress.count("medals")) {
        const Rgba ribbons[] = {{170, 40, 40, 255}, {40, 80, 160, 255}, {220, 190, 60, 255}};
        for (int k = 0; k < 3; ++k) {
            const double mx = f.cx + sw * 0.22 + k * f.w * 0.055, my = f.top + f.h * 0.13;
            cairo_rectangle(cr, mx, my, f.w * 0.04, f.h * 0.05);
            Fill_Keep(cr, ribbons[k]);
            Stroke(cr, kInk, f.line * 0.5);
            Circle(cr, mx + f.w * 0.02, my + f.h * 0.075, f.w * 0.022);
            Fill_Keep(cr, k == 1 ? Rgba{200, 200, 210, 255} : kGoldTrim);
            Stroke(cr, kInk, f.line * 0.5);
        }
    }
    // A band from the left shoulder down to the right at the foot of the cell.
    if (l.dress.count("sash")) {
        cairo_move_to(cr, f.cx - sw * 0.7, f.top + f.h * 0.04);
        cairo_line_to(cr, f.cx - sw * 0.45, f.top + f.h * 0.02);
        cairo_line_to(cr, f.cx + sw * 0.8, f.y + f.h);
        cairo_line_to(cr, f.cx + sw * 0.45, f.y + f.h);
        cairo_close_path(cr);
        Shaded(cr, Rgba{170, 30, 40, 255}, f.cx - sw, f.top, f.cx + sw, f.y + f.h, f.line * 0.6);
    }
    // A chain curving down to the V, with two tags. The second tag is offset 0.02·w right and 3
    // pixels down; the pixel offset does not scale with the cell.
    if (l.dress.count("dogtags")) {
        cairo_move_to(cr, f.cx - f.hr * 0.45, f.top);
        cairo_curve_to(cr, f.cx - f.hr * 0.3, vy, f.cx + f.hr * 0.3, vy, f.cx + f.hr * 0.45, f.top);
        Stroke(cr, Rgba{190, 190, 196, 255}, f.line * 0.7);
        for (int k = 0; k < 2; ++k) {
            Rounded_Rect(cr, f.cx - f.w * 0.02 + k * f.w * 0.02, vy - f.h * 0.01 + k * 3, f.w * 0.035, f.h * 0.05, 3);
            Fill_Keep(cr, Rgba{200, 200, 206, 255});
            Stroke(cr, kInk, f.line * 0.5);
        }
    }
    // Sailor stripes narrowed to fit the V. half shrinks linearly from 0.6·hr at top to zero at
    // vy; for k = 3, yy is 0.105·h below top, so half = 0.6·hr·(1 − 0.105/0.16) ≈ 0.21·hr. All
    // four stripes lie above the V's point.
    if (l.dress.count("stripes_shirt")) { // a sailor's striped shirt in the V
        for (int k = 0; k < 4; ++k) {
            const double yy = f.top + k * f.h * 0.035;
            const double half = f.hr * 0.6 * (1 - (yy - f.top) / (vy - f.top));
            cairo_rectangle(cr, f.cx - half, yy, 2 * half, f.h * 0.012);
            Fill(cr, Rgba{40, 50, 110, 255});
        }
    }
}

// ---- Heads ------------------------------------------------------------------------------

void Ears(cairo_t* cr, const Look& l, const Frame& f) {
    // An outer ear in shaded skin, then a darker inner oval. Head is drawn after the ears in both
    // Bust and Back_View, so it covers their inner halves.
    for (int s : {-1, 1}) {
        Oval(cr, f.cx + s * f.hr * 0.98, f.hy + f.hry * 0.06, f.hr * 0.17, f.hr * 0.27);
        Shaded(cr, l.skin, f.cx, f.hy - f.hr, f.cx, f.hy + f.hr, f.line);
        Oval(cr, f.cx + s * f.hr * 0.99, f.hy + f.hry * 0.06, f.hr * 0.07, f.hr * 0.14);
        Fill(cr, Shade(l.skin, 0.75f));
    }
}

void Neck(cairo_t* cr, const Look& l, const Frame& f) {
    // Runs from halfway down the head to 0.02·h below the shoulder line. It is painted after
    // Torso, so it overlaps the collar and no gap shows at the neck.
    cairo_rectangle(cr, f.cx - f.hr * 0.44, f.hy + f.hry * 0.5, f.hr * 0.88, f.top - (f.hy + f.hry * 0.5) + f.h * 0.02);
    // Both y coordinates of the gradient are 0, so the shading runs only from left to right.
    Shaded(cr, Shade(l.skin, 0.88f), f.cx - f.hr, 0, f.cx + f.hr, 0, f.line);
}

void Head_Shape(cairo_t* cr, const Look& l, const Frame& f) {
    // A woman's jaw is 8% narrower at the control points, which rounds the chin.
    const double chin = l.female ? 0.92 : 1.0;
    // Keeps the head's outline from joining any current point on the path.
    cairo_new_sub_path(cr);
    // a rounded head with a slightly squarer jaw for the men
    cairo_move_to(cr, f.cx - f.hr, f.hy);
    // The crown's control points sit 1.34·hry above the centre, which lifts the top of the head
    // into a dome above the ears at hy.
    cairo_curve_to(cr, f.cx - f.hr, f.hy - f.hry * 1.34, f.cx + f.hr, f.hy - f.hry * 1.34, f.cx + f.hr, f.hy);
    cairo_curve_to(cr, f.cx + f.hr * chin, f.hy + f.hry * 0.7, f.cx + f.hr * 0.55 * chin, f.hy + f.hry,
                   f.cx, f.hy + f.hry);
    cairo_curve_to(cr, f.cx - f.hr * 0.55 * chin, f.hy + f.hry, f.cx - f.hr * chin, f.hy + f.hry * 0.7, f.cx - f.hr,
                   f.hy);
    cairo_close_path(cr);
}

// Builds the shape, fills it with a radial gradient whose highlight is up and to the left, then
// strokes it. The fill keeps the path for the stroke. The pattern is destroyed after the fill; the
// context holds its own reference while the pattern is its source.
void Head(cairo_t* cr, const Look& l, const Frame& f) {
    Head_Shape(cr, l, f);
    cairo_pattern_t* g = cairo_pattern_create_radial(f.cx - f.hr * 0.3, f.hy - f.hry * 0.3, f.hr * 0.2, f.cx, f.hy,
                                                     f.hr * 1.3);
    const Rgba hi = Shade(l.skin, 1.1f), lo = Shade(l.skin, 0.78f);
    cairo_pattern_add_color_stop_rgb(g, 0, hi.r / 255.0, hi.g / 255.0, hi.b / 255.0);
    cairo_pattern_add_color_stop_rgb(g, 1, lo.r / 255.0, lo.g / 255.0, lo.b / 255.0);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    Stroke(cr, kInk, f.line);
}

// Bust draws this first, so the torso and head cover it. Only "long" and "bun" have hair behind
// the head.
void Hair_Behind(cairo_t* cr, const Look& l, const Frame& f) {
    if (l.hair == "long") {
        Rounded_Rect(cr, f.cx - f.hr * 1.2, f.hy - f.hry * 0.9, f.hr * 2.4, f.hry * 2.3, f.hr);
        Shaded(cr, l.hair_c, f.cx - f.hr, f.hy - f.hry, f.cx + f.hr, f.hy + f.hry, f.line);
    } else if (l.hair == "bun") {
        Circle(cr, f.cx + f.hr * 0.7, f.hy - f.hry * 0.85, f.hr * 0.42);
        Shaded(cr, l.hair_c, f.cx, f.hy - f.hry * 1.3, f.cx + f.hr, f.hy - f.hry * 0.5, f.line);
    }
}

// Takes rng by reference, so every Next here shifts what Beard and Face_Marks draw later from the
// same generator.
void Hair_Top(cairo_t* cr, const Look& l, const Frame& f, Rng& rng) {
    if (l.hair == "bald" || l.hair == "none") {
        if (l.hair == "bald") { // a shine
            Oval(cr, f.cx - f.hr * 0.3, f.hy - f.hry * 0.75, f.hr * 0.22, f.hr * 0.1);
            Fill(cr, kWhite, 0.35);
        }
        return;
    }
    // The fringe line sits 0.45·hry above the head's centre, or 0.62·hry for "crop", which shows
    // more forehead.
    const double fringe = f.hy - f.hry * (l.hair == "crop" ? 0.62 : 0.45);
    // The cap's outer arc runs from the left side over the crown to the right side, 4% wider than
    // the head.
    cairo_new_sub_path(cr);
    cairo_move_to(cr, f.cx - f.hr * 1.04, f.hy - f.hry * 0.05);
    cairo_curve_to(cr, f.cx - f.hr * 1.12, f.hy - f.hry * 1.45, f.cx + f.hr * 1.12, f.hy - f.hry * 1.45,
                   f.cx + f.hr * 1.04, f.hy - f.hry * 0.05);
    // A curly head closes the cap straight across, then rings its edge with eleven curls.
    if (l.hair == "curly") {
        cairo_close_path(cr);
        Shaded(cr, l.hair_c, f.cx, f.hy - f.hry, f.cx, f.hy, f.line);
        for (int k = 0; k < 11; ++k) {
            // The angle goes from 1.05π to 1.95π in ten steps. Its sine is negative there, so the
            // curls sit on the upper half of the head.
            const double a = kPi * (1.05 + 0.9 * k / 10.0);
            Circle(cr, f.cx + std::cos(a) * f.hr * 1.0, f.hy - f.hry * 0.3 + std::sin(a) * f.hry * 0.95,
                   f.hr * (0.2 + 0.06 * rng.Next()));
            Shaded(cr, l.hair_c, f.cx, f.hy - f.hry, f.cx, f.hy, f.line * 0.7);
        }
        return;
    }
    // a fringe that runs in jags across the forehead, a side parting for the women
    const int n = 9;
    // The jags run from right to left, continuing from the arc's right end back to its start. Odd
    // points drop 0.1·hry. For women, a slope of |t − 0.3| lowers the fringe away from a parting
    // at t = 0.3; at k = 9 the offset is 0.175·hry.
    for (int k = n; k >= 0; --k) {
        const double t = (double)k / n;
        const double xx = f.cx - f.hr * 0.98 + t * f.hr * 1.96;
        const double yy = fringe + (k % 2 ? f.hry * 0.1 : 0) + (l.female ? f.hry * 0.25 * std::fabs(t - 0.3) : 0);
        cairo_line_to(cr, xx, yy);
    }
    cairo_close_path(cr);
    Shaded(cr, l.hair_c, f.cx - f.hr, f.hy - f.hry, f.cx + f.hr, f.hy, f.line);
    // Locks hang over each ear down to 1.1·hry below the centre. They are drawn after the cap, so
    // they lie over it.
    if (l.hair == "long") // side locks over the ears
        for (int s : {-1, 1}) {
            cairo_move_to(cr, f.cx + s * f.hr * 1.05, f.hy - f.hry * 0.3);
            cairo_curve_to(cr, f.cx + s * f.hr * 1.25, f.hy + f.hry * 0.3, f.cx + s * f.hr * 1.1, f.hy + f.hry * 0.8,
                           f.cx + s * f.hr * 1.2, f.hy + f.hry * 1.1);
            cairo_line_to(cr, f.cx + s * f.hr * 0.88, f.hy + f.hry * 0.9);
            cairo_curve_to(cr, f.cx + s * f.hr * 0.95, f.hy + f.hry * 0.4, f.cx + s * f.hr * 0.9, f.hy,
                           f.cx + s * f.hr * 0.9, f.hy - f.hry * 0.3);
            cairo_close_path(cr);
            Shaded(cr, l.hair_c, f.cx, f.hy - f.hry, f.cx, f.hy + f.hry, f.line * 0.8);
        }
    // strands
    for (int k = 0; k < 6; ++k) {
        // Six strands 0.24·hr apart, each curving from the crown down to the fringe line.
        const double xx = f.cx - f.hr * 0.6 + k * f.hr * 0.24;
        cairo_move_to(cr, xx, f.hy - f.hry * 1.0);
        cairo_curve_to(cr, xx + f.hr * 0.1, f.hy - f.hry * 0.8, xx, f.hy - f.hry * 0.7, xx + f.hr * 0.05, fringe);
        Stroke(cr, Shade(l.hair_c, 0.7f), f.line * 0.6);
    }
}

// Brows take the hair colour darkened, or darkened skin when there is no hair. "bushy" widens the
// stroke from 2.6 to 4.5 line widths.
void Brows(cairo_t* cr, const Look& l, const Frame& f, double ey) {
    const Rgba c = l.hair == "bald" || l.hair == "none" ? Shade(l.skin, 0.45f) : Shade(l.hair_c, 0.8f);
    for (int s : {-1, 1}) {
        const double inner = f.cx + s * f.hr * 0.16, outer = f.cx + s * f.hr * 0.66;
        double yi = ey - f.hry * 0.22, yo = ey - f.hry * 0.24;
        // y grows downward, so "stern" and "angry" lower the inner end into a frown, and "worried"
        // raises it.
        if (l.mood == "stern" || l.mood == "angry") yi += f.hry * 0.1;
        if (l.mood == "worried") yi -= f.hry * 0.1;
        cairo_move_to(cr, inner, yi);
        cairo_curve_to(cr, inner + s * f.hr * 0.15, yo - f.hry * (l.mood == "cheery" ? 0.12 : 0.05),
                       outer - s * f.hr * 0.15, yo - f.hry * 0.04, outer, yo + f.hry * 0.04);
        Stroke(cr, c, f.line * (l.face.count("bushy") ? 4.5 : 2.6));
    }
}

// On frame 3 both eyes are drawn as closed lids. With "eyepatch", the left eye in the picture (s =
// −1) is skipped entirely, and Face_Marks covers the place with the patch.
void Eyes(cairo_t* cr, const Look& l, const Frame& f, double ey, int frame) {
    // Worried eyes are wider and taller: 0.2 by 0.14 of hr against 0.17 by 0.11.
    const double rx = f.hr * (l.mood == "worried" ? 0.2 : 0.17), ry = f.hr * (l.mood == "worried" ? 0.14 : 0.11);
    for (int s : {-1, 1}) {
        const double ex = f.cx + s * f.hr * 0.4;
        if (s == -1 && l.face.count("eyepatch")) continue;
        if (frame == 3) { // blink
            cairo_move_to(cr, ex - rx, ey);
            cairo_curve_to(cr, ex - rx * 0.4, ey + ry * 0.8, ex + rx * 0.4, ey + ry * 0.8, ex + rx, ey);
            Stroke(cr, kInk, f.line * 1.3);
            continue;
        }
        Oval(cr, ex, ey, rx, ry);
        Fill_Keep(cr, kWhite);
        Stroke(cr, kInk, f.line);
        // For "shifty" the first term is zero, so both pupils move 0.35·rx to the picture's left.
        // Every other mood centres them.
        const double look = l.mood == "shifty" ? -s * rx * 0.0 - rx * 0.35 : 0;
        Circle(cr, ex + look, ey, f.hr * 0.085);
        Fill(cr, l.eyes);
        Circle(cr, ex + look, ey, f.hr * 0.045);
        Fill(cr, kInk);
        // The catch-light is set up and to the left of the pupil, matching the head's radial
        // highlight.
        Circle(cr, ex + look - f.hr * 0.03, ey - f.hr * 0.03, f.hr * 0.022);
        Fill(cr, kWhite);
        // A single lash on the outer corner of each eye.
        if (l.female) { // lashes
            cairo_move_to(cr, ex + s * rx, ey - ry * 0.2);
            cairo_line_to(cr, ex + s * rx * 1.3, ey - ry * 0.8);
            Stroke(cr, kInk, f.line);
        }
        // The lid shape covers the top of the eye in darkened skin, and its lower edge is then
        // stroked in ink.
        if (l.mood == "stern" || l.mood == "angry" || l.mood == "sly") { // heavy lids
            cairo_move_to(cr, ex - rx * 1.05, ey - ry * 0.1);
            cairo_curve_to(cr, ex - rx * 0.5, ey - ry * 1.2, ex + rx * 0.5, ey - ry * 1.2, ex + rx * 1.05, ey - ry * 0.1);
            cairo_line_to(cr, ex + rx * 1.05, ey - ry * 1.3);
            cairo_line_to(cr, ex - rx * 1.05, ey - ry * 1.3);
            cairo_close_path(cr);
            Fill(cr, Shade(l.skin, 0.85f));
            cairo_move_to(cr, ex - rx * 1.05, ey - ry * 0.1);
            cairo_curve_to(cr, ex - rx * 0.5, ey - ry * 0.6, ex + rx * 0.5, ey - ry * 0.6, ex + rx * 1.05, ey - ry * 0.1);
            Stroke(cr, kInk, f.line);
        }
    }
}

void Nose(cairo_t* cr, const Look& l, const Frame& f, double ey) {
    // "bignose" scales the nose's control points by 1.5, widening its curve without moving its
    // ends.
    const double big = l.face.count("bignose") ? 1.5 : 1.0;
    cairo_move_to(cr, f.cx - f.hr * 0.02, ey + f.hry * 0.02);
    cairo_curve_to(cr, f.cx + f.hr * 0.06 * big, ey + f.hry * 0.2, f.cx + f.hr * 0.16 * big, ey + f.hry * 0.3,
                   f.cx + f.hr * 0.02, ey + f.hry * 0.36);
    cairo_curve_to(cr, f.cx - f.hr * 0.06, ey + f.hry * 0.38, f.cx - f.hr * 0.14 * big, ey + f.hry * 0.34,
                   f.cx - f.hr * 0.1 * big, ey + f.hry * 0.3);
    Stroke(cr, Shade(l.skin, 0.6f), f.line * 1.2);
    if (l.face.count("rednose")) {
        Circle(cr, f.cx + f.hr * 0.02, ey + f.hry * 0.3, f.hr * 0.13);
        Fill(cr, Rgba{210, 90, 80, 255}, 0.7);
    }
    // The cheeks are painted on every face; "rosy" only raises their alpha from 0.16 to 0.38.
    for (int s : {-1, 1}) { // cheeks
        Circle(cr, f.cx + s * f.hr * 0.58, ey + f.hry * 0.32, f.hr * 0.17);
        Fill(cr, Rgba{230, 110, 100, 255}, l.face.count("rosy") ? 0.38 : 0.16);
    }
}

void Mouth(cairo_t* cr, const Look& l, const Frame& f, double my, int frame) {
    const double mw = f.hr * 0.36;
    const Rgba lip = l.face.count("lipstick") ? Rgba{180, 30, 50, 255} : Shade(l.skin, 0.55f);
    // Frames 1 and 2 draw the mouth open, wide on frame 1 (0.17·hr) and half-open on frame 2
    // (0.08·hr). Every other frame draws a closed line shaped by the mood.
    if (frame == 1 || frame == 2) {
        const double open = frame == 1 ? f.hr * 0.17 : f.hr * 0.08;
        Oval(cr, f.cx, my + open * 0.3, mw * (frame == 1 ? 0.8 : 0.85), open);
        Fill_Keep(cr, Rgba{90, 30, 30, 255});
        cairo_save(cr);
        // Clipping to the mouth oval keeps the teeth and tongue inside it. The restore at the end
        // removes the clip.
        cairo_clip_preserve(cr);
        cairo_rectangle(cr, f.cx - mw, my + open * 0.3 - open, 2 * mw, open * 0.45);
        Fill(cr, kWhite);
        Oval(cr, f.cx, my + open * 1.2, mw * 0.5, open * 0.5);
        Fill(cr, Rgba{200, 80, 80, 255});
        cairo_restore(cr);
        // Clears whatever path is left after the restore, so the lip stroke outlines only the oval
        // built on the next line.
        cairo_new_path(cr);
        Oval(cr, f.cx, my + open * 0.3, mw * (frame == 1 ? 0.8 : 0.85), open);
        Stroke(cr, lip, f.line * (l.face.count("lipstick") ? 2.2 : 1.2));
        return;
    }
    // Positive values bow the line downward in the middle, which reads as a smile because y grows
    // downward. Cheery and sly give 0.14, stern and angry −0.08, worried −0.04, and the rest 0.04.
    const double curve = l.mood == "cheery" || l.mood == "sly" ? 0.14 : l.mood == "stern" || l.mood == "angry" ? -0.08
                         : l.mood == "worried" ? -0.04 : 0.04;
    cairo_move_to(cr, f.cx - mw, my);
    // A sly mouth's right corner reaches 20% further out and 0.06·hry higher.
    cairo_curve_to(cr, f.cx - mw * 0.4, my + f.hry * curve, f.cx + mw * 0.4, my + f.hry * curve,
                   f.cx + mw * (l.mood == "sly" ? 1.2 : 1.0), my - (l.mood == "sly" ? f.hry * 0.06 : 0));
    Stroke(cr, lip, f.line * (l.face.count("lipstick") ? 3.2 : 1.8));
}

void Beard(cairo_t* cr, const Look& l, const Frame& f, double my, Rng& rng) {
    // A ring from ear to ear round the jaw, cut out above by the curve under the nose, so the
    // mouth stays clear.
    if (l.face.count("beard")) {
        cairo_move_to(cr, f.cx - f.hr * 1.0, f.hy + f.hry * 0.05);
        cairo_curve_to(cr, f.cx - f.hr * 0.95, f.hy + f.hry * 1.2, f.cx - f.hr * 0.4, f.hy + f.hry * 1.4, f.cx,
                       f.hy + f.hry * 1.42);
        cairo_curve_to(cr, f.cx + f.hr * 0.4, f.hy + f.hry * 1.4, f.cx + f.hr * 0.95, f.hy + f.hry * 1.2,
                       f.cx + f.hr * 1.0, f.hy + f.hry * 0.05);
        cairo_curve_to(cr, f.cx + f.hr * 0.7, f.hy + f.hry * 0.4, f.cx + f.hr * 0.5, my - f.hry * 0.16, f.cx,
                       my - f.hry * 0.16);
        cairo_curve_to(cr, f.cx - f.hr * 0.5, my - f.hry * 0.16, f.cx - f.hr * 0.7, f.hy + f.hry * 0.4,
                       f.cx - f.hr * 1.0, f.hy + f.hry * 0.05);
        cairo_close_path(cr);
        Shaded(cr, l.hair_c, f.cx, f.hy, f.cx, f.hy + f.hry * 1.4, f.line);
        // Each of the 14 strands takes two draws from rng, 28 in all.
        for (int k = 0; k < 14; ++k) {
            const double xx = f.cx + (rng.Next() - 0.5) * f.hr * 1.5, yy = my + rng.Next() * f.hry * 0.6;
            cairo_move_to(cr, xx, yy);
            cairo_line_to(cr, xx + f.hr * 0.03, yy + f.hry * 0.12);
            Stroke(cr, Shade(l.hair_c, 0.7f), f.line * 0.6);
        }
    }
    // Ninety dots, each taking two draws. The angle runs from 0 to π, so the sine is positive and
    // the dots fall on the lower half of the face, between 0.55 and 0.97 of the radius.
    if (l.face.count("stubble"))
        for (int k = 0; k < 90; ++k) {
            const double a = rng.Next() * kPi, r = 0.55 + 0.42 * rng.Next();
            Circle(cr, f.cx + std::cos(a) * f.hr * r, f.hy + f.hry * 0.3 + std::sin(a) * f.hry * 0.7 * r,
                   f.hr * 0.018);
            Fill(cr, Shade(l.hair_c, 0.6f), 0.5);
        }
}

void Moustache(cairo_t* cr, const Look& l, const Frame& f, double my) {
    // Either word draws a moustache. When both are present, "walrus" wins.
    if (!l.face.count("moustache") && !l.face.count("walrus")) return;
    const bool walrus = l.face.count("walrus");
    // A walrus is 0.62·hr wide per side and droops 0.22·hry; a plain one is 0.45·hr wide and
    // droops 0.05·hry.
    const double wide = walrus ? f.hr * 0.62 : f.hr * 0.45, drop = walrus ? f.hry * 0.22 : f.hry * 0.05;
    for (int s : {-1, 1}) {
        cairo_move_to(cr, f.cx, my - f.hry * 0.14);
        cairo_curve_to(cr, f.cx + s * wide * 0.5, my - f.hry * 0.22, f.cx + s * wide, my - f.hry * 0.12,
                       f.cx + s * wide * 1.08, my + drop);
        cairo_curve_to(cr, f.cx + s * wide * 0.7, my - f.hry * 0.02, f.cx + s * wide * 0.3, my - f.hry * 0.02,
                       f.cx, my - f.hry * 0.04);
        cairo_close_path(cr);
        Shaded(cr, l.hair_c, f.cx, my - f.hry * 0.2, f.cx, my, f.line * 0.8);
    }
}

void Face_Marks(cairo_t* cr, const Look& l, const Frame& f, double ey, double my, int frame, Rng& rng) {
    // Sixteen freckles alternating between the two cheeks by parity, each taking two draws from
    // the shared rng.
    if (l.face.count("freckles"))
        for (int k = 0; k < 16; ++k) {
            const int s = k % 2 ? 1 : -1;
            Circle(cr, f.cx + s * f.hr * (0.35 + 0.35 * rng.Next()), ey + f.hry * (0.2 + 0.2 * rng.Next()),
                   f.hr * 0.025);
            Fill(cr, Rgba{170, 100, 60, 255}, 0.7);
        }
    if (l.face.count("scar")) {
        cairo_move_to(cr, f.cx + f.hr * 0.3, ey - f.hry * 0.3);
        cairo_line_to(cr, f.cx + f.hr * 0.7, ey + f.hry * 0.35);
        Stroke(cr, Rgba{190, 110, 110, 255}, f.line * 1.6);
        for (int k = 0; k < 4; ++k) {
            // The four stitches sit at t = 0.15, 0.37, 0.59 and 0.81 along the scar, each crossing
            // it on a short slant.
            const double t = 0.15 + k * 0.22, xx = f.cx + f.hr * (0.3 + 0.4 * t), yy = ey - f.hry * 0.3 + f.hry * 0.65 * t;
            cairo_move_to(cr, xx - f.hr * 0.07, yy + f.hry * 0.03);
            cairo_line_to(cr, xx + f.hr * 0.07, yy - f.hry * 0.03);
            Stroke(cr, Rgba{150, 80, 80, 255}, f.line * 0.7);
        }
    }
    // Two lenses 0.25·hr across, tinted at 0.18 alpha, joined by a bridge, with arms out to the
    // ears and a glint on each.
    if (l.face.count("glasses"))
        for (int s : {-1, 1}) {
            Circle(cr, f.cx + s * f.hr * 0.4, ey, f.hr * 0.25);
            Fill_Keep(cr, kWhite, 0.18);
            Stroke(cr, kInk, f.line * 1.6);
            cairo_move_to(cr, f.cx + s * f.hr * 0.15, ey - f.hry * 0.02);
            cairo_line_to(cr, f.cx - s * f.hr * 0.15, ey - f.hry * 0.02);
            Stroke(cr, kInk, f.line * 1.4);
            cairo_move_to(cr, f.cx + s * f.hr * 0.65, ey - f.hry * 0.04);
            cairo_line_to(cr, f.cx + s * f.hr * 0.97, ey - f.hry * 0.1);
            Stroke(cr, kInk, f.line * 1.4);
            cairo_move_to(cr, f.cx + s * f.hr * 0.3, ey - f.hry * 0.12);
            cairo_line_to(cr, f.cx + s * f.hr * 0.42, ey - f.hry * 0.16);
            Stroke(cr, kWhite, f.line, 0.8);
        }
    // A single lens on the right eye in the picture, with a chain curving down to the chest 0.1·h
    // below the shoulder line.
    if (l.face.count("monocle")) {
        Circle(cr, f.cx + f.hr * 0.4, ey, f.hr * 0.25);
        Fill_Keep(cr, kWhite, 0.2);
        Stroke(cr, kGoldTrim, f.line * 1.8);
        cairo_move_to(cr, f.cx + f.hr * 0.6, ey + f.hry * 0.18);
        cairo_curve_to(cr, f.cx + f.hr * 0.9, ey + f.hry * 0.8, f.cx + f.hr * 0.6, f.hy + f.hry * 1.2,
                       f.cx + f.hr * 0.9, f.top + f.h * 0.1);
        Stroke(cr, kGoldTrim, f.line * 0.8);
    }
    // A strap slanting across the head and an oval over the left eye, the one that Eyes skips.
    if (l.face.count("eyepatch")) {
        cairo_move_to(cr, f.cx - f.hr * 1.0, ey - f.hry * 0.5);
        cairo_line_to(cr, f.cx + f.hr * 1.0, ey - f.hry * 0.15);
        Stroke(cr, kBlack, f.line * 1.5);
        Oval(cr, f.cx - f.hr * 0.4, ey + f.hry * 0.02, f.hr * 0.24, f.hr * 0.2);
        Fill_Keep(cr, kBlack);
        Stroke(cr, kInk, f.line);
    }
    // A band across the forehead with a red spot on the right.
    if (l.face.count("bandage")) {
        cairo_move_to(cr, f.cx - f.hr * 0.9, f.hy - f.hry * 0.62);
        cairo_line_to(cr, f.cx + f.hr * 0.95, f.hy - f.hry * 0.45);
        cairo_line_to(cr, f.cx + f.hr * 0.98, f.hy - f.hry * 0.28);
        cairo_line_to(cr, f.cx - f.hr * 0.95, f.hy - f.hry * 0.44);
        cairo_close_path(cr);
        Shaded(cr, kWhite, 0, f.hy - f.hry, 0, f.hy, f.line * 0.8);
        Circle(cr, f.cx + f.hr * 0.4, f.hy - f.hry * 0.45, f.hr * 0.08);
        Fill(cr, Rgba{190, 40, 40, 255}, 0.8);
    }
    // The cigar is drawn in its own rotated frame, which the restore removes. It tilts up to 0.35
    // radian on frame 1, the wide-open mouth frame, and 0.15 otherwise; its lit end and smoke lie
    // at its far end.
    if (l.face.count("cigar")) {
        const double cx0 = f.cx + f.hr * 0.28, cy0 = my + f.hry * 0.04;
        cairo_save(cr);
        cairo_translate(cr, cx0, cy0);
        cairo_rotate(cr, frame == 1 ? 0.35 : 0.15);
        Rounded_Rect(cr, 0, -f.hr * 0.07, f.hr * 0.7, f.hr * 0.14, f.hr * 0.06);
        Shaded(cr, Rgba{120, 72, 40, 255}, 0, -f.hr * 0.07, 0, f.hr * 0.07, f.line * 0.8);
        cairo_rectangle(cr, f.hr * 0.62, -f.hr * 0.07, f.hr * 0.08, f.hr * 0.14);
        Fill(cr, Rgba{240, 110, 40, 255});
        cairo_move_to(cr, f.hr * 0.7, -f.hr * 0.1);
        cairo_curve_to(cr, f.hr * 0.9, -f.hr * 0.4, f.hr * 0.6, -f.hr * 0.6, f.hr * 0.85, -f.hr * 0.9);
        Stroke(cr, Rgba{200, 200, 200, 255}, f.line * 1.5, 0.5);
        cairo_restore(cr);
    }
}

// ---- Headgear ---------------------------------------------------------------------------

void Badge(cairo_t* cr, const Frame& f, double x, double y, double r) {
    // A gold disc outlined in ink, with a darker centre 0.45 of its radius.
    Circle(cr, x, y, r);
    Fill_Keep(cr, kGoldTrim);
    Stroke(cr, kInk, f.line * 0.7);
    Circle(cr, x, y, r * 0.45);
    Fill(cr, Shade(kGoldTrim, 0.7f));
}

// Branches on the hat's name; "none" matches no branch and draws nothing. With back set, the
// front-only parts are left out: the chin strap, the badges, the peaked cap's visor and badge, and
// the tricorn's skull and bones.
void Hat(cairo_t* cr, const Look& l, const Frame& f, bool back) {
    const Rgba c = l.hat_c;
    // Local copies of the frame's fields keep the long coordinate lists short.
    const double cx = f.cx, hy = f.hy, hr = f.hr, hry = f.hry, L = f.line;
    // Dome, five netting lines, brim oval and, from the front, a chin strap meeting under the chin
    // at hy + 0.98·hry.
    if (l.hat == "helmet") {
        cairo_new_sub_path(cr);
        cairo_move_to(cr, cx - hr * 1.18, hy - hry * 0.22);
        cairo_curve_to(cr, cx - hr * 1.25, hy - hry * 1.6, cx + hr * 1.25, hy - hry * 1.6, cx + hr * 1.18, hy - hry * 0.22);
        cairo_close_path(cr);
        Shaded(cr, c, cx - hr, hy - hry * 1.4, cx + hr, hy - hry * 0.2, L);
        for (int k = 0; k < 5; ++k) { // netting
            cairo_move_to(cr, cx - hr * 1.0 + k * hr * 0.5, hy - hry * 0.25);
            cairo_line_to(cr, cx - hr * 0.5 + k * hr * 0.25, hy - hry * 1.15);
            Stroke(cr, Shade(c, 0.7f), L * 0.7);
        }
        // The brim is drawn after the dome, so it covers the dome's lower edge and the ends of the
        // netting.
        Oval(cr, cx, hy - hry * 0.2, hr * 1.42, hr * 0.16);
        Shaded(cr, Shade(c, 0.9f), cx, hy - hry * 0.3, cx, hy - hry * 0.1, L);
        if (!back)
            for (int s : {-1, 1}) { // chin strap
                cairo_move_to(cr, cx + s * hr * 0.98, hy - hry * 0.15);
                cairo_curve_to(cr, cx + s * hr * 0.95, hy + hry * 0.5, cx + s * hr * 0.5, hy + hry * 0.9, cx,
                               hy + hry * 0.98);
                Stroke(cr, Rgba{90, 70, 40, 255}, L * 1.4);
            }
    } else if (l.hat == "cap") { // a field side cap
        // The side cap's sloping band meets the crown, with a darker band line and, from the
        // front, a badge on its left.
        cairo_move_to(cr, cx - hr * 1.0, hy - hry * 0.58);
        cairo_line_to(cr, cx + hr * 1.0, hy - hry * 0.72);
        cairo_curve_to(cr, cx + hr * 0.9, hy - hry * 1.1, cx + hr * 0.3, hy - hry * 1.32, cx - hr * 0.2, hy - hry * 1.25);
        cairo_curve_to(cr, cx - hr * 0.7, hy - hry * 1.15, cx - hr * 1.0, hy - hry * 0.9, cx - hr * 1.0, hy - hry * 0.58);
        cairo_close_path(cr);
        Shaded(cr, c, cx - hr, hy - hry * 1.3, cx + hr, hy - hry * 0.6, L);
        cairo_move_to(cr, cx - hr * 0.95, hy - hry * 0.72);
        cairo_line_to(cr, cx + hr * 0.95, hy - hry * 0.86);
        Stroke(cr, Shade(c, 0.65f), L);
        if (!back) Badge(cr, f, cx - hr * 0.55, hy - hry * 0.82, hr * 0.1);
    } else if (l.hat == "peaked") { // an officer's peaked cap
        // The crown oval first, then the band across it with a gold strip, then the black visor
        // and a badge from the front.
        Oval(cr, cx, hy - hry * 1.0, hr * 1.3, hr * 0.42);
        Shaded(cr, c, cx - hr, hy - hry * 1.3, cx + hr, hy - hry * 0.7, L);
        cairo_rectangle(cr, cx - hr * 1.02, hy - hry * 0.98, hr * 2.04, hry * 0.36);
        Shaded(cr, Shade(c, 0.7f), 0, hy - hry, 0, hy - hry * 0.6, L);
        cairo_rectangle(cr, cx - hr * 1.02, hy - hry * 0.8, hr * 2.04, hry * 0.07);
        Fill(cr, kGoldTrim);
        if (!back) {
            cairo_move_to(cr, cx - hr * 1.02, hy - hry * 0.62);
            cairo_curve_to(cr, cx - hr * 0.6, hy - hry * 0.32, cx + hr * 0.6, hy - hry * 0.32, cx + hr * 1.02, hy - hry * 0.62);
            cairo_close_path(cr);
            Shaded(cr, kBlack, 0, hy - hry * 0.62, 0, hy - hry * 0.3, L);
            Badge(cr, f, cx, hy - hry * 0.98, hr * 0.16);
        }
    } else if (l.hat == "beret") {
        cairo_save(cr);
        // Only building the oval runs under the rotation. The restore comes before Shaded because
        // a cairo path keeps the shape it was built with, so the tilt survives while the gradient
        // and line width stay untransformed.
        cairo_translate(cr, cx + hr * 0.2, hy - hry * 0.78);
        cairo_rotate(cr, -0.18);
        Oval(cr, 0, 0, hr * 1.25, hr * 0.5);
        cairo_restore(cr);
        Shaded(cr, c, cx - hr, hy - hry * 1.2, cx + hr, hy - hry * 0.5, L);
        cairo_move_to(cr, cx - hr * 1.0, hy - hry * 0.55);
        cairo_curve_to(cr, cx - hr * 0.4, hy - hry * 0.72, cx + hr * 0.4, hy - hry * 0.72, cx + hr * 1.0, hy - hry * 0.6);
        Stroke(cr, kInk, L * 2.5);
        if (!back) Badge(cr, f, cx - hr * 0.5, hy - hry * 0.78, hr * 0.13);
    } else if (l.hat == "bandana") {
        // A cloth cap over the crown, spotted with seven dots whose rows alternate by k % 2, and
        // two knot tails on the right.
        cairo_move_to(cr, cx - hr * 1.02, hy - hry * 0.35);
        cairo_curve_to(cr, cx - hr * 1.1, hy - hry * 1.45, cx + hr * 1.1, hy - hry * 1.45, cx + hr * 1.02, hy - hry * 0.35);
        cairo_curve_to(cr, cx + hr * 0.5, hy - hry * 0.55, cx - hr * 0.5, hy - hry * 0.55, cx - hr * 1.02, hy - hry * 0.35);
        cairo_close_path(cr);
        Shaded(cr, c, cx - hr, hy - hry * 1.3, cx + hr, hy - hry * 0.4, L);
        for (int k = 0; k < 7; ++k) {
            Circle(cr, cx - hr * 0.7 + k * hr * 0.23, hy - hry * (0.75 + 0.2 * (k % 2)), hr * 0.05);
            Fill(cr, kWhite, 0.8);
        }
        // s is 0 or 1 here, not ±1, so the two tails both hang to the right, the second one lower
        // and further out.
        for (int s : {0, 1}) { // the knot's tails
            cairo_move_to(cr, cx + hr * 1.0, hy - hry * 0.5);
            cairo_line_to(cr, cx + hr * (1.4 + 0.15 * s), hy - hry * (0.1 - 0.3 * s));
            cairo_line_to(cr, cx + hr * (1.25 + 0.15 * s), hy + hry * (0.05 + 0.2 * s));
            cairo_close_path(cr);
            Shaded(cr, c, cx, hy - hry, cx, hy, L * 0.8);
        }
    } else if (l.hat == "tricorn") {
        // The brim's upper and lower curves meet at the two points, 1.55·hr out; a gold edge
        // follows the lower curve, and from the front a skull and crossed bones are added.
        cairo_move_to(cr, cx - hr * 1.55, hy - hry * 0.75);
        cairo_curve_to(cr, cx - hr * 1.0, hy - hry * 1.7, cx + hr * 1.0, hy - hry * 1.7, cx + hr * 1.55, hy - hry * 0.75);
        cairo_curve_to(cr, cx + hr * 0.6, hy - hry * 0.4, cx - hr * 0.6, hy - hry * 0.4, cx - hr * 1.55, hy - hry * 0.75);
        cairo_close_path(cr);
        Shaded(cr, kBlack, cx, hy - hry * 1.6, cx, hy - hry * 0.5, L);
        cairo_move_to(cr, cx - hr * 1.45, hy - hry * 0.76);
        cairo_curve_to(cr, cx - hr * 0.6, hy - hry * 0.48, cx + hr * 0.6, hy - hry * 0.48, cx + hr * 1.45, hy - hry * 0.76);
        Stroke(cr, kGoldTrim, L * 2);
        if (!back) { // skull and bones
            Circle(cr, cx, hy - hry * 1.02, hr * 0.14);
            Fill(cr, kWhite);
            for (int s : {-1, 1}) {
                cairo_move_to(cr, cx - hr * 0.22, hy - hry * (0.86 + 0.12 * s));
                cairo_line_to(cr, cx + hr * 0.22, hy - hry * (0.86 - 0.12 * s));
                Stroke(cr, kWhite, L * 1.6);
            }
        }
    } else if (l.hat == "chef") {
        // The band is drawn first, then three puffs, with the middle one 0.2·hry higher.
        cairo_rectangle(cr, cx - hr * 0.95, hy - hry * 1.0, hr * 1.9, hry * 0.42);
        Shaded(cr, kWhite, cx - hr, 0, cx + hr, 0, L);
        for (int k = -1; k <= 1; ++k) {
            Circle(cr, cx + k * hr * 0.55, hy - hry * (1.35 + (k == 0 ? 0.2 : 0)), hr * 0.55);
            Shaded(cr, kWhite, cx - hr, hy - hry * 2, cx + hr, hy - hry, L);
        }
        // The white rectangle, slightly inset, covers the puffs' outlines where they cross the
        // band, leaving only the band's own outline and the seam line below.
        cairo_rectangle(cr, cx - hr * 0.93, hy - hry * 1.0, hr * 1.86, hry * 0.38);
        Fill(cr, kWhite);
        cairo_move_to(cr, cx - hr * 0.95, hy - hry * 0.58);
        cairo_line_to(cr, cx + hr * 0.95, hy - hry * 0.58);
        Stroke(cr, kInk, L);
    } else if (l.hat == "bowler" || l.hat == "fedora") {
        // The brim goes first and the crown over it. A fedora's brim is wider (1.65·hr) and its
        // crown is pinched in the middle; a bowler's crown is a dome.
        const bool fed = l.hat == "fedora";
        Oval(cr, cx, hy - hry * 0.62, hr * (fed ? 1.65 : 1.35), hr * 0.2);
        Shaded(cr, c, cx - hr, hy - hry * 0.8, cx + hr, hy - hry * 0.5, L);
        cairo_move_to(cr, cx - hr * 0.95, hy - hry * 0.66);
        if (fed) {
            cairo_line_to(cr, cx - hr * 0.85, hy - hry * 1.35);
            cairo_curve_to(cr, cx - hr * 0.4, hy - hry * 1.5, cx, hy - hry * 1.3, cx, hy - hry * 1.3);
            cairo_curve_to(cr, cx, hy - hry * 1.3, cx + hr * 0.4, hy - hry * 1.5, cx + hr * 0.85, hy - hry * 1.35);
        } else {
            cairo_curve_to(cr, cx - hr * 1.05, hy - hry * 1.65, cx + hr * 1.05, hy - hry * 1.65, cx + hr * 0.95, hy - hry * 0.66);
        }
        cairo_line_to(cr, cx + hr * 0.95, hy - hry * 0.66);
        cairo_close_path(cr);
        Shaded(cr, c, cx - hr, hy - hry * 1.5, cx + hr, hy - hry * 0.6, L);
        cairo_rectangle(cr, cx - hr * 0.93, hy - hry * 0.86, hr * 1.86, hry * 0.14);
        Fill(cr, Shade(c, 0.5f));
    } else if (l.hat == "glengarry") { // a Scots bonnet: checked band, red toorie, two ribbons
        // A side-cap shape with a diced band of two rows that swap colours at each step, a toorie
        // on top and two ribbons trailing to the right.
        cairo_move_to(cr, cx - hr * 1.05, hy - hry * 0.6);
        cairo_line_to(cr, cx + hr * 1.05, hy - hry * 0.72);
        cairo_curve_to(cr, cx + hr * 0.95, hy - hry * 1.15, cx + hr * 0.2, hy - hry * 1.35, cx - hr * 0.3, hy - hry * 1.25);
        cairo_curve_to(cr, cx - hr * 0.8, hy - hry * 1.15, cx - hr * 1.05, hy - hry * 0.9, cx - hr * 1.05, hy - hry * 0.6);
        cairo_close_path(cr);
        Shaded(cr, c, cx - hr, hy - hry * 1.3, cx + hr, hy - hry * 0.6, L);
        // Each checked square steps 0.2·hr across and 0.012·hry down, following the band's slope.
        for (int k = 0; k < 10; ++k) { // dicing on the band
            const double xx = cx - hr * 1.0 + k * hr * 0.2, yy = hy - hry * (0.62 + 0.012 * k);
            cairo_rectangle(cr, xx, yy - hry * 0.14, hr * 0.1, hry * 0.07);
            Fill(cr, k % 2 ? kWhite : Rgba{180, 30, 30, 255});
            cairo_rectangle(cr, xx + hr * 0.1, yy - hry * 0.07, hr * 0.1, hry * 0.07);
            Fill(cr, k % 2 ? Rgba{180, 30, 30, 255} : kWhite);
        }
        Circle(cr, cx - hr * 0.2, hy - hry * 1.3, hr * 0.13);
        Shaded(cr, Rgba{200, 40, 40, 255}, 0, hy - hry * 1.4, 0, hy - hry * 1.2, L);
        for (int s : {0, 1}) {
            cairo_move_to(cr, cx + hr * 1.0, hy - hry * 0.68);
            cairo_line_to(cr, cx + hr * (1.15 + 0.12 * s), hy + hry * (0.2 + 0.1 * s));
            Stroke(cr, kBlack, L * 3);
        }
        if (!back) Badge(cr, f, cx - hr * 0.65, hy - hry * 0.85, hr * 0.14);
    } else if (l.hat == "bush") { // a slouch hat, one side pinned up
        // A wide brim, the turned-up triangle on the left, the crown over both, a dark band and,
        // from the front, a badge on the pinned side.
        Oval(cr, cx, hy - hry * 0.6, hr * 1.8, hr * 0.3);
        Shaded(cr, c, cx - hr, hy - hry * 0.8, cx + hr, hy - hry * 0.4, L);
        cairo_move_to(cr, cx - hr * 1.6, hy - hry * 0.7);
        cairo_line_to(cr, cx - hr * 1.2, hy - hry * 1.5);
        cairo_line_to(cr, cx - hr * 0.8, hy - hry * 0.8);
        cairo_close_path(cr);
        Shaded(cr, Shade(c, 0.9f), cx - hr, hy - hry * 1.5, cx, hy - hry * 0.6, L);
        cairo_move_to(cr, cx - hr * 0.9, hy - hry * 0.7);
        cairo_curve_to(cr, cx - hr * 0.9, hy - hry * 1.6, cx + hr * 0.9, hy - hry * 1.6, cx + hr * 0.9, hy - hry * 0.7);
        cairo_close_path(cr);
        Shaded(cr, c, cx - hr, hy - hry * 1.5, cx + hr, hy - hry * 0.7, L);
        cairo_rectangle(cr, cx - hr * 0.9, hy - hry * 0.92, hr * 1.8, hry * 0.16);
        Fill(cr, Rgba{90, 60, 40, 255});
        if (!back) Badge(cr, f, cx - hr * 1.2, hy - hry * 1.05, hr * 0.12);
    } else if (l.hat == "pilot") {
        // A leather cap that comes down past the ears to 0.4·hry below the centre, leaving the
        // face open.
        cairo_move_to(cr, cx - hr * 1.08, hy + hry * 0.4);
        cairo_curve_to(cr, cx - hr * 1.3, hy - hry * 1.5, cx + hr * 1.3, hy - hry * 1.5, cx + hr * 1.08, hy + hry * 0.4);
        cairo_line_to(cr, cx + hr * 0.85, hy + hry * 0.4);
        cairo_curve_to(cr, cx + hr * 0.9, hy - hry * 0.3, cx + hr * 0.6, hy - hry * 0.5, cx, hy - hry * 0.52);
        cairo_curve_to(cr, cx - hr * 0.6, hy - hry * 0.5, cx - hr * 0.9, hy - hry * 0.3, cx - hr * 0.85, hy + hry * 0.4);
        cairo_close_path(cr);
        Shaded(cr, Rgba{110, 70, 40, 255}, cx - hr, hy - hry, cx + hr, hy, L);
        // Goggles pushed up on the brow, drawn on top of the cap.
        for (int s : {-1, 1}) { // goggles on the brow
            Circle(cr, cx + s * hr * 0.38, hy - hry * 0.8, hr * 0.24);
            Fill_Keep(cr, Rgba{130, 170, 190, 255});
            Stroke(cr, Rgba{170, 170, 180, 255}, L * 2.2);
        }
    } else if (l.hat == "nurse") {
        // A small white cap with a red cross built from two rectangles filled together.
        cairo_move_to(cr, cx - hr * 0.8, hy - hry * 0.78);
        cairo_line_to(cr, cx + hr * 0.8, hy - hry * 0.78);
        cairo_line_to(cr, cx + hr * 0.6, hy - hry * 1.2);
        cairo_line_to(cr, cx - hr * 0.6, hy - hry * 1.2);
        cairo_close_path(cr);
        Shaded(cr, kWhite, cx, hy - hry * 1.2, cx, hy - hry * 0.8, L);
        cairo_rectangle(cr, cx - hr * 0.05, hy - hry * 1.12, hr * 0.1, hry * 0.26);
        cairo_rectangle(cr, cx - hr * 0.15, hy - hry * 1.03, hr * 0.3, hry * 0.08);
        Fill(cr, Rgba{200, 30, 30, 255});
    }
}

// ---- A person, a dog, the player from behind -------------------------------------------

// The top of the person's head or hat in the cell (the chef's toque stands tallest).
double Crown(const Look& l, const Frame& f) {
    // The chef's hat tops out at the middle puff, whose centre is 1.55·hry up and whose radius is
    // 0.55·hr. Every other hat is taken to reach 1.4·hry above the centre, as high as the helmet's
    // dome. Person relies on this value to fit the hat inside the cell.
    if (l.hat == "chef") return f.hy - f.hry * 1.55 - f.hr * 0.55;
    return f.hy - f.hry * 1.4;
}

// The order of the calls is the order of the layers: hair behind, torso, neck, ears and head, then
// the beard and the hair over it, the face, marks like glasses and the eyepatch, and the hat last
// so it covers the hair's top.
void Bust(cairo_t* cr, const Look& l, int frame, double x, double y, double w, double h) {
    const Frame f = Frame_Of(x, y, w, h);
    // A new generator on each call means every cell of a sheet gets the same beard, curls, stubble
    // and freckles, so only the mouth and eyes change between frames. Adding a draw to any of
    // these painters shifts every later one.
    Rng rng(7); // stubble and beard strands the same in every cell
    Hair_Behind(cr, l, f);
    Torso(cr, l, f, false);
    Neck(cr, l, f);
    Ears(cr, l, f);
    Head(cr, l, f);
    // The eye line sits just above the head's centre, and the mouth 0.58·hry below it.
    const double ey = f.hy - f.hry * 0.05, my = f.hy + f.hry * 0.58;
    Beard(cr, l, f, my, rng);
    Hair_Top(cr, l, f, rng);
    Brows(cr, l, f, ey);
    Eyes(cr, l, f, ey, frame);
    Nose(cr, l, f, ey);
    Mouth(cr, l, f, my, frame);
    Moustache(cr, l, f, my);
    Face_Marks(cr, l, f, ey, my, frame, rng);
    Hat(cr, l, f, false);
}

void Person(cairo_t* cr, const Look& l, int frame, double x, double y, double w, double h) {
    // A hat that would stand out of the top of the cell: the whole bust drawn smaller about
    // the foot of the cell, the top of the hat a little inside it.
    const double room = y + h * 0.03, crown = Crown(l, Frame_Of(x, y, w, h));
    // When the crown already lies at or below the room line, 3% of h under the cell's top, the
    // bust is drawn at full size.
    if (crown >= room) return Bust(cr, l, frame, x, y, w, h);
    // The scale brings the crown to the room line. For a chef's hat in a 256 cell at y = 0, crown
    // = −8.5 and the scale is 248.3 / 264.5 ≈ 0.94; the crown then lands at 256 − 248.3 = 7.7, the
    // room line.
    const double s = (h * 0.97) / (y + h - crown);
    cairo_save(cr);
    // Translate, scale and translate back scales the bust about the middle of the cell's foot, so
    // the shoulders stay on the foot of the view.
    cairo_translate(cr, x + w / 2, y + h);
    cairo_scale(cr, s, s);
    cairo_translate(cr, -(x + w / 2), -(y + h));
    Bust(cr, l, frame, x, y, w, h);
    cairo_restore(cr);
}

// The person from behind: the torso with its collar, then the head drawn in a frame turned about
// the neck. There is no face, and nothing here draws from a generator.
void Back_View(cairo_t* cr, const Look& l, int frame, double x, double y, double w, double h) {
    Frame f = Frame_Of(x, y, w, h);
    Torso(cr, l, f, true);
    // the head nods and turns a little while he talks
    const double tilt = frame == 1 ? 0.05 : frame == 2 ? -0.035 : 0.0;
    // Frame 1 tips the head 0.05 radian and lifts it 1% of h, frame 2 tips it −0.035, and the
    // other frames leave it upright. The turn is about (cx, top), where the neck meets the
    // shoulders.
    cairo_save(cr);
    cairo_translate(cr, f.cx, f.top);
    cairo_rotate(cr, tilt);
    cairo_translate(cr, -f.cx, -f.top + (frame == 1 ? -f.h * 0.01 : 0));
    Neck(cr, l, f);
    Ears(cr, l, f);
    Head_Shape(cr, l, f);
    // From behind, the head gets a plain linear shading rather than Head's radial highlight.
    Shaded(cr, l.skin, f.cx - f.hr, f.hy - f.hry, f.cx + f.hr, f.hy + f.hry, f.line);
    // The hair covers the back of the head down to a nape line: 1.4·hry below the centre for long
    // hair, 0.45 for crop and 0.65 for the rest.
    if (l.hair != "bald" && l.hair != "none") { // the back of the head is hair down to the nape
        cairo_move_to(cr, f.cx - f.hr * 1.02, f.hy + f.hry * 0.1);
        cairo_curve_to(cr, f.cx - f.hr * 1.1, f.hy - f.hry * 1.4, f.cx + f.hr * 1.1, f.hy - f.hry * 1.4,
                       f.cx + f.hr * 1.02, f.hy + f.hry * 0.1);
        const double nape = f.hy + f.hry * (l.hair == "long" ? 1.4 : l.hair == "crop" ? 0.45 : 0.65);
        // Nine hem points run from right to left, 0.2375·hr apart, spanning ±0.95·hr. Odd points
        // rise 0.1·hry, and |k − 4| lifts the sides, so the middle point (k = 4) hangs lowest at
        // the nape and the end points sit 0.2·hry above it.
        for (int k = 8; k >= 0; --k)
            cairo_line_to(cr, f.cx - f.hr * 0.95 + k * f.hr * 0.2375, nape - (k % 2 ? f.hry * 0.1 : 0) -
                                                                               std::fabs(k - 4) * f.hry * 0.05);
        cairo_close_path(cr);
        Shaded(cr, l.hair_c, f.cx - f.hr, f.hy - f.hry, f.cx + f.hr, f.hy + f.hry, f.line);
        for (int k = 0; k < 7; ++k) {
            const double xx = f.cx - f.hr * 0.7 + k * f.hr * 0.23;
            cairo_move_to(cr, xx, f.hy - f.hry * 0.9);
            cairo_curve_to(cr, xx + f.hr * 0.1, f.hy - f.hry * 0.3, xx - f.hr * 0.05, f.hy + f.hry * 0.1, xx,
                           f.hy + f.hry * 0.4);
            Stroke(cr, Shade(l.hair_c, 0.7f), f.line * 0.6);
        }
    }
    // The hat is drawn inside the turned frame, so it tilts with the head.
    Hat(cr, l, f, true);
    cairo_restore(cr);
}

// The dog has its own geometry instead of a Frame: the head's radius is 0.24 of the cell's width,
// and the line width follows the same rule as Frame_Of.
void Dog(cairo_t* cr, const Look& l, int frame, double x, double y, double w, double h) {
    const double cx = x + w / 2, hy = y + h * 0.44, hr = w * 0.24, L = std::max(1.5, w / 110.0);
    // A fixed seed, so the head's scruffy edge comes out the same in every cell.
    Rng rng(3);
    // chest and shoulders
    Oval(cr, cx, y + h * 0.98, w * 0.36, h * 0.3);
    // The chest oval is centred near the foot of the cell and runs past it, where the cell cuts
    // it.
    Shaded(cr, l.fur, cx - w * 0.3, y + h * 0.7, cx + w * 0.3, y + h, L);
    // A single spot on the chest, right of the middle.
    Oval(cr, cx + w * 0.16, y + h * 0.9, w * 0.1, h * 0.08);
    Fill(cr, l.spots);
    // floppy ears behind the head
    for (int s : {-1, 1}) {
        // Each ear is built in a frame turned about a point beside the head. Frame 1 swings both
        // ears out another 0.12 radian.
        cairo_save(cr);
        cairo_translate(cr, cx + s * hr * 0.95, hy - hr * 0.2);
        cairo_rotate(cr, s * (0.35 + (frame == 1 ? 0.12 : 0)));
        Oval(cr, 0, hr * 0.45, hr * 0.3, hr * 0.62);
        cairo_restore(cr);
        // Shaded runs after the restore; the path keeps its turned shape, and the gradient stays
        // upright.
        Shaded(cr, l.spots, cx - hr, hy - hr, cx + hr, hy + hr, L);
    }
    // head with scruffy edge
    cairo_new_sub_path(cr);
    // Thirty-seven points, k = 0 to 36; the last repeats the first angle. Odd points push out by
    // up to 0.09·hr and even points pull in by up to 0.03·hr, each scaled by a random factor
    // between 0.5 and 1.5. The 0.92 on y flattens the head slightly.
    for (int k = 0; k <= 36; ++k) {
        const double a = 2 * kPi * k / 36, r = hr * (1.0 + (k % 2 ? 0.06 : -0.02) * (0.5 + rng.Next()));
        const double px = cx + std::cos(a) * r, py = hy + std::sin(a) * r * 0.92;
        if (k == 0) cairo_move_to(cr, px, py);
        else cairo_line_to(cr, px, py);
    }
    cairo_close_path(cr);
    Shaded(cr, l.fur, cx - hr, hy - hr, cx + hr, hy + hr, L);
    // the patch over one eye that gives him his name
    Oval(cr, cx - hr * 0.42, hy - hr * 0.2, hr * 0.36, hr * 0.32);
    // The patch covers the left eye's place; the eye is drawn on top of it afterwards.
    Fill(cr, l.spots);
    // eyes
    for (int s : {-1, 1}) {
        const double ex = cx + s * hr * 0.4, ey = hy - hr * 0.18;
        // Frame 3 closes both eyes, as the person's blink does.
        if (frame == 3) {
            cairo_move_to(cr, ex - hr * 0.12, ey);
            cairo_curve_to(cr, ex - hr * 0.05, ey + hr * 0.08, ex + hr * 0.05, ey + hr * 0.08, ex + hr * 0.12, ey);
            Stroke(cr, kInk, L * 1.4);
            continue;
        }
        Circle(cr, ex, ey, hr * 0.13);
        Fill(cr, Rgba{40, 26, 20, 255});
        Circle(cr, ex - hr * 0.04, ey - hr * 0.05, hr * 0.045);
        Fill(cr, kWhite);
        cairo_move_to(cr, ex - s * hr * 0.05, ey - hr * 0.22);
        cairo_line_to(cr, ex + s * hr * 0.14, ey - hr * 0.26);
        Stroke(cr, Shade(l.fur, 0.6f), L * 2);
    }
    // muzzle, nose and mouth
    Oval(cr, cx, hy + hr * 0.42, hr * 0.52, hr * 0.38);
    // The muzzle is the fur mixed 40% toward white, drawn over the lower head before the nose.
    Shaded(cr, Mix(l.fur, kWhite, 0.4f), cx, hy, cx, hy + hr * 0.8, L);
    cairo_move_to(cr, cx - hr * 0.17, hy + hr * 0.16);
    cairo_curve_to(cr, cx - hr * 0.17, hy + hr * 0.06, cx + hr * 0.17, hy + hr * 0.06, cx + hr * 0.17, hy + hr * 0.16);
    cairo_curve_to(cr, cx + hr * 0.1, hy + hr * 0.3, cx - hr * 0.1, hy + hr * 0.3, cx - hr * 0.17, hy + hr * 0.16);
    cairo_close_path(cr);
    Fill_Keep(cr, Rgba{30, 24, 24, 255});
    Stroke(cr, kInk, L * 0.6);
    cairo_move_to(cr, cx, hy + hr * 0.27);
    cairo_line_to(cr, cx, hy + hr * 0.42);
    Stroke(cr, kInk, L * 1.2);
    // Frames 1 and 2 open the jaw, by 0.3·hr and 0.15·hr, and show a tongue. Other frames draw the
    // closed, curving mouth line.
    if (frame == 1 || frame == 2) {
        const double open = frame == 1 ? hr * 0.3 : hr * 0.15;
        cairo_move_to(cr, cx - hr * 0.3, hy + hr * 0.45);
        cairo_curve_to(cr, cx - hr * 0.2, hy + hr * 0.45 + open, cx + hr * 0.2, hy + hr * 0.45 + open, cx + hr * 0.3,
                       hy + hr * 0.45);
        cairo_close_path(cr);
        Fill_Keep(cr, Rgba{110, 30, 40, 255});
        Stroke(cr, kInk, L);
        Oval(cr, cx + hr * 0.05, hy + hr * 0.5 + open * 0.8, hr * 0.12, open * 0.5);
        Fill_Keep(cr, Rgba{230, 110, 130, 255});
        Stroke(cr, kInk, L * 0.7);
    } else {
        // Two curves meeting at the nose line make the closed mouth.
        cairo_move_to(cr, cx - hr * 0.25, hy + hr * 0.5);
        cairo_curve_to(cr, cx - hr * 0.12, hy + hr * 0.6, cx, hy + hr * 0.5, cx, hy + hr * 0.42);
        cairo_curve_to(cr, cx, hy + hr * 0.5, cx + hr * 0.12, hy + hr * 0.6, cx + hr * 0.25, hy + hr * 0.5);
        Stroke(cr, kInk, L * 1.2);
    }
    // collar and tag
    cairo_move_to(cr, cx - hr * 0.8, hy + hr * 0.85);
    // A thick collar across the throat, with the tag hanging just below its lowest point.
    cairo_curve_to(cr, cx - hr * 0.3, hy + hr * 1.05, cx + hr * 0.3, hy + hr * 1.05, cx + hr * 0.8, hy + hr * 0.85);
    Stroke(cr, Rgba{180, 40, 40, 255}, L * 5);
    Circle(cr, cx, hy + hr * 1.12, hr * 0.1);
    Fill_Keep(cr, kGoldTrim);
    Stroke(cr, kInk, L * 0.6);
}

// ---- Rooms ------------------------------------------------------------------------------

void Gradient_Box(cairo_t* cr, double x, double y, double w, double h, Rgba top, Rgba bottom) {
    // A vertical gradient from y to y + h. The pattern's x is 0 because a vertical gradient does
    // not depend on x.
    cairo_pattern_t* g = cairo_pattern_create_linear(0, y, 0, y + h);
    cairo_pattern_add_color_stop_rgb(g, 0, top.r / 255.0, top.g / 255.0, top.b / 255.0);
    cairo_pattern_add_color_stop_rgb(g, 1, bottom.r / 255.0, bottom.g / 255.0, bottom.b / 255.0);
    cairo_set_source(cr, g);
    cairo_rectangle(cr, x, y, w, h);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
}

// A shaded box outlined 2 pixels wide, used for the field telephone, the shelves' boxes, the vice
// and the mugs.
void Box(cairo_t* cr, double x, double y, double w, double h, Rgba c) {
    cairo_rectangle(cr, x, y, w, h);
    Shaded(cr, c, x, y, x + w, y + h, 2);
}

// Canvas walls seen from inside a tent, with seams and a ridge pole.
void Tent_Inside(cairo_t* cr, double W, double H, Rgba canvas) {
    // The canvas darkens from the top down. Seams fan out from the ridge, the panels sag between
    // them, and the pole and the floor are painted over them.
    Gradient_Box(cr, 0, 0, W, H, Shade(canvas, 1.1f), Shade(canvas, 0.55f));
    for (int k = 0; k <= 8; ++k) { // seams fanning from the ridge
        // The seams meet at a point 20 pixels above the picture, so the ridge's meeting point
        // never shows.
        cairo_move_to(cr, W / 2, -20);
        cairo_line_to(cr, k * W / 8, H * 0.72);
        Stroke(cr, Shade(canvas, 0.7f), 3, 0.6);
    }
    // Each panel's sag rises 4% of H between the seam ends at 0.7·H.
    for (int k = 0; k < 8; ++k) { // sagging panels
        cairo_move_to(cr, k * W / 8, H * 0.7);
        cairo_curve_to(cr, k * W / 8 + W / 32, H * 0.66, (k + 1) * W / 8 - W / 32, H * 0.66, (k + 1) * W / 8, H * 0.7);
        Stroke(cr, Shade(canvas, 0.6f), 2, 0.6);
    }
    // The pole is 18 pixels wide about W/2. Hq_Victory strings its bunting to W/2 ± 9 to meet its
    // sides.
    cairo_rectangle(cr, W / 2 - 9, 0, 18, H * 0.75); // the pole
    Shaded(cr, Rgba{120, 86, 52, 255}, W / 2 - 9, 0, W / 2 + 9, 0, 2);
    // The floor begins at 0.72·H, just over the seam ends and the panel sags.
    Gradient_Box(cr, 0, H * 0.72, W, H * 0.28, Rgba{96, 84, 60, 255}, Rgba{60, 52, 38, 255}); // the floor boards
    for (int k = 0; k < 12; ++k) {
        // Boards converge toward the middle: each top end is halfway between its bottom and W/2.
        // With W = 1024, the first board runs from x = −40 at the foot to x = 236 at the floor's
        // edge.
        cairo_move_to(cr, k * W / 11 - 40, H);
        cairo_line_to(cr, W / 2 + (k * W / 11 - W / 2) * 0.5, H * 0.72);
        Stroke(cr, Rgba{50, 42, 30, 255}, 2, 0.7);
    }
}

// The glow runs from a 4-pixel core out to radius r and fades to zero alpha there. cairo_paint
// covers everything inside the current clip, so the glow adds only where the gradient is visible.
void Lamp_Glow(cairo_t* cr, double x, double y, double r, double strength) {
    cairo_pattern_t* g = cairo_pattern_create_radial(x, y, 4, x, y, r);
    // strength is the glow's alpha at the centre, for example 0.45 under a hanging lamp and 0.9
    // for a ship's fires.
    cairo_pattern_add_color_stop_rgba(g, 0, 1.0, 0.88, 0.55, strength);
    cairo_pattern_add_color_stop_rgba(g, 1, 1.0, 0.7, 0.3, 0);
    cairo_set_source(cr, g);
    cairo_paint(cr);
    cairo_pattern_destroy(g);
}

void Hanging_Lamp(cairo_t* cr, double x, double y) {
    // The cord always starts at y = 0, the top of the picture, whatever the lamp's height.
    cairo_move_to(cr, x, 0);
    cairo_line_to(cr, x, y - 20);
    Stroke(cr, kInk, 2);
    cairo_move_to(cr, x - 18, y - 4);
    cairo_line_to(cr, x - 12, y - 22);
    cairo_line_to(cr, x + 12, y - 22);
    cairo_line_to(cr, x + 18, y - 4);
    cairo_close_path(cr);
    Shaded(cr, Rgba{60, 60, 56, 255}, x - 18, y, x + 18, y, 2);
    Oval(cr, x, y + 10, 13, 16);
    Fill_Keep(cr, Rgba{255, 220, 140, 255});
    Stroke(cr, kInk, 2);
    // The glow is painted after everything drawn so far, and before anything the room draws later,
    // so the lamp brightens only what came before it; each room calls it near its end for that
    // reason.
    Lamp_Glow(cr, x, y + 10, 260, 0.45);
}

// Takes 26 draws from rng: 8 for the coast, 8 for the roads and 10 for the pins. Whatever a room
// draws from rng afterwards depends on that count.
void Map_On_Wall(cairo_t* cr, double x, double y, double w, double h, Rng& rng) {
    cairo_rectangle(cr, x, y, w, h);
    Shaded(cr, Rgba{222, 210, 170, 255}, x, y, x + w, y + h, 3);
    cairo_move_to(cr, x + w * 0.55, y); // coast
    // The coast steps down in eighths and wanders 0.06·w either side of 0.55·w. The sea is then
    // closed off along the map's right side.
    for (int k = 1; k <= 8; ++k) cairo_line_to(cr, x + w * (0.55 + 0.12 * (rng.Next() - 0.5)), y + h * k / 8);
    cairo_line_to(cr, x + w, y + h);
    cairo_line_to(cr, x + w, y);
    cairo_close_path(cr);
    Fill(cr, Rgba{120, 160, 190, 255}, 0.8);
    // Four roads from the left edge, each bending through two random heights.
    for (int k = 0; k < 4; ++k) { // roads
        cairo_move_to(cr, x + w * 0.05, y + h * (0.2 + 0.2 * k));
        cairo_curve_to(cr, x + w * 0.2, y + h * rng.Next(), x + w * 0.35, y + h * rng.Next(), x + w * 0.5,
                       y + h * (0.1 + 0.25 * k));
        Stroke(cr, Rgba{150, 110, 70, 255}, 2);
    }
    // The arrow's curve, then its head as a filled triangle.
    cairo_move_to(cr, x + w * 0.12, y + h * 0.8); // the red arrow of the advance
    cairo_curve_to(cr, x + w * 0.25, y + h * 0.5, x + w * 0.35, y + h * 0.45, x + w * 0.48, y + h * 0.3);
    Stroke(cr, Rgba{190, 30, 30, 255}, 5);
    cairo_move_to(cr, x + w * 0.5, y + h * 0.27);
    cairo_line_to(cr, x + w * 0.43, y + h * 0.29);
    cairo_line_to(cr, x + w * 0.47, y + h * 0.37);
    cairo_close_path(cr);
    Fill(cr, Rgba{190, 30, 30, 255});
    // Five pins at random places, within 10% of each edge, alternating colours by parity.
    for (int k = 0; k < 5; ++k) { // pins
        Circle(cr, x + w * (0.1 + 0.8 * rng.Next()), y + h * (0.1 + 0.8 * rng.Next()), 5);
        Fill_Keep(cr, k % 2 ? Rgba{40, 80, 180, 255} : Rgba{200, 40, 40, 255});
        Stroke(cr, kInk, 1.5);
    }
}

// The top edge runs from 0.08·W to 0.92·W at `top` and widens to the full width at H, like a table
// seen from above and in front.
void Table(cairo_t* cr, double W, double H, double top, Rgba wood) {
    cairo_move_to(cr, W * 0.08, top);
    cairo_line_to(cr, W * 0.92, top);
    cairo_line_to(cr, W, H);
    cairo_line_to(cr, 0, H);
    cairo_close_path(cr);
    Shaded(cr, wood, 0, top, 0, H, 3);
    // Four board lines, each 0.016·W wider on each side than the one above, following the table's
    // widening edges.
    for (int k = 1; k < 5; ++k) {
        cairo_move_to(cr, W * 0.08 - k * W * 0.016, top + k * (H - top) / 5);
        cairo_line_to(cr, W * 0.92 + k * W * 0.016, top + k * (H - top) / 5);
        Stroke(cr, Shade(wood, 0.75f), 2, 0.6);
    }
}

// Three sheets, each 40 pixels right and 6 pixels down from the last, turned up to ±0.25 radian.
// Each takes 1 + 5 draws, 18 in all.
void Papers(cairo_t* cr, double x, double y, Rng& rng) {
    for (int k = 0; k < 3; ++k) {
        cairo_save(cr);
        cairo_translate(cr, x + k * 40, y + k * 6);
        // The sheet is built in its own turned frame, so its random text lines turn with it.
        cairo_rotate(cr, (rng.Next() - 0.5) * 0.5);
        cairo_rectangle(cr, -50, -30, 100, 62);
        Shaded(cr, Rgba{236, 230, 206, 255}, -50, -30, 50, 30, 1.5);
        for (int j = 0; j < 5; ++j) {
            cairo_move_to(cr, -40, -18 + j * 10);
            // Each text line ends somewhere between x = 20 and x = 40.
            cairo_line_to(cr, 20 + rng.Next() * 20, -18 + j * 10);
            Stroke(cr, Rgba{90, 90, 100, 255}, 1.2);
        }
        cairo_restore(cr);
    }
}

// A plank box with two cross boards and a diagonal brace from corner to corner. A null or empty
// mark draws no lettering.
void Crate(cairo_t* cr, double x, double y, double w, double h, const char* mark) {
    cairo_rectangle(cr, x, y, w, h);
    Shaded(cr, Rgba{150, 112, 64, 255}, x, y, x + w, y + h, 2.5);
    for (int k = 1; k < 3; ++k) {
        cairo_move_to(cr, x, y + k * h / 3);
        cairo_line_to(cr, x + w, y + k * h / 3);
        Stroke(cr, Rgba{100, 72, 40, 255}, 2);
    }
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x + w, y + h);
    Stroke(cr, Rgba{110, 80, 46, 255}, 5);
    // The lettering is 0.28 of the crate's height, with its baseline 62% of the way down.
    if (mark && *mark) {
        Set_Rgb(cr, Rgba{40, 40, 36, 255}, 0.8);
        Text_Centred(cr, mark, x + w / 2, y + h * 0.62, h * 0.28, true);
    }
}

// The butt lies at (x, y). The stock runs 0.35 of len along the turned x axis, and the barrel is a
// 6-pixel bar over the remaining 0.65.
void Rifle(cairo_t* cr, double x, double y, double len, double angle) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    // Cairo's y points down, so a negative angle turns the barrel upward. Gun_Rack's −1.52 leans
    // it just right of straight up, since π/2 ≈ 1.571.
    cairo_rotate(cr, angle);
    cairo_move_to(cr, 0, 0);
    cairo_line_to(cr, len * 0.35, -4);
    cairo_line_to(cr, len * 0.35, 8);
    cairo_line_to(cr, 0, 14);
    cairo_close_path(cr);
    Shaded(cr, Rgba{120, 76, 40, 255}, 0, 0, len * 0.35, 0, 1.5);
    cairo_rectangle(cr, len * 0.35, -4, len * 0.65, 6);
    Shaded(cr, Rgba{70, 70, 76, 255}, 0, -4, 0, 2, 1.5);
    cairo_restore(cr);
}

// A sky gradient down to the horizon and five clouds, each a row of four ovals; each cloud takes
// two draws from rng.
void Sky(cairo_t* cr, double W, double horizon, Rng& rng) {
    Gradient_Box(cr, 0, 0, W, horizon, Rgba{110, 156, 206, 255}, Rgba{222, 220, 196, 255});
    // The clouds lie between 15% and 55% of the way down to the horizon.
    for (int k = 0; k < 5; ++k) { // clouds
        const double x = rng.Next() * W, y = horizon * (0.15 + 0.4 * rng.Next());
        for (int j = 0; j < 4; ++j) {
            Oval(cr, x + j * 30, y + (j % 2) * 6, 40, 18);
            Fill(cr, kWhite, 0.85);
        }
    }
}

// First a rolling line of hills filled darker, then a gradient box from the horizon down, then 160
// grass blades taking three draws each, 480 in all.
void Ground(cairo_t* cr, double W, double H, double horizon, Rgba grass, Rng& rng) {
    cairo_move_to(cr, 0, horizon);
    // The hill line samples every 16 pixels, rising between 24 pixels above and 4 pixels below the
    // horizon. When W is not a multiple of 16, the last sample falls short and the line runs
    // straight on to (W, H).
    for (int x = 0; x <= (int)W; x += 16) cairo_line_to(cr, x, horizon - 10 - 14 * std::sin(x / 90.0 + 1.3));
    cairo_line_to(cr, W, H);
    cairo_line_to(cr, 0, H);
    cairo_close_path(cr);
    Set_Rgb(cr, Shade(grass, 0.85f));
    cairo_fill(cr);
    // The gradient covers from the horizon down, so only the part of the hills above the horizon
    // keeps the darker fill.
    Gradient_Box(cr, 0, horizon, W, H - horizon, grass, Shade(grass, 0.6f));
    // Each blade leans 3 pixels right and rises 8 to 14 pixels.
    for (int k = 0; k < 160; ++k) {
        const double x = rng.Next() * W, y = horizon + rng.Next() * (H - horizon);
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x + 3, y - 8 - rng.Next() * 6);
        Stroke(cr, Shade(grass, 1.25f), 1.5, 0.6);
    }
}

// Five tents at fixed x = 90, 290, …, 890, each 100 wide with a dark door. W does not enter the
// layout, which suits a 1024-wide room.
void Tents_Far(cairo_t* cr, double W, double horizon) {
    for (int k = 0; k < 5; ++k) {
        const double cx = 90 + k * 200, s = 50;
        cairo_move_to(cr, cx - s, horizon);
        cairo_line_to(cr, cx, horizon - s * 0.8);
        cairo_line_to(cr, cx + s, horizon);
        cairo_close_path(cr);
        Shaded(cr, Rgba{150, 140, 96, 255}, cx - s, 0, cx + s, 0, 2);
        cairo_move_to(cr, cx - 10, horizon);
        cairo_line_to(cr, cx, horizon - s * 0.45);
        cairo_line_to(cr, cx + 10, horizon);
        cairo_close_path(cr);
        Fill(cr, Rgba{60, 54, 36, 255});
    }
    (void)W;
}

void Sandbags(cairo_t* cr, double x, double y, int n, int rows) {
    // Row r holds n − r bags, shifted half a bag (26 pixels) right and 24 pixels up, so the bags
    // stack in a pyramid. Any row with r ≥ n draws nothing.
    for (int r = 0; r < rows; ++r)
        for (int k = 0; k < n - r; ++k) {
            Oval(cr, x + k * 52 + r * 26, y - r * 24, 28, 14);
            Shaded(cr, Rgba{190, 170, 120, 255}, 0, y - r * 24 - 14, 0, y - r * 24 + 14, 2);
        }
}

// A post below the centre, then four rings from radius r down to 0.25·r, alternating colours. The
// largest ring is drawn first, so each smaller ring shows on top.
void Target(cairo_t* cr, double x, double y, double r) {
    cairo_rectangle(cr, x - 4, y, 8, r * 2.2);
    Fill(cr, Rgba{110, 80, 50, 255});
    for (int k = 0; k < 4; ++k) {
        Circle(cr, x, y, r * (1 - k * 0.25));
        Fill_Keep(cr, k % 2 ? kWhite : Rgba{200, 40, 40, 255});
        Stroke(cr, kInk, 1.5);
    }
}

// ---- The rooms behind a conversation, one picture each ----

void Hq_Tent(cairo_t* cr, Rng& rng, double W, double H) {
    // The room's draws from rng come in a fixed order, map first and papers after, so a given name
    // always gives the same picture.
    Tent_Inside(cr, W, H, Rgba{170, 160, 118, 255});
    Map_On_Wall(cr, W * 0.58, H * 0.16, W * 0.3, H * 0.3, rng);
    // The flag's saltire is two 12-wide strokes corner to corner, and the border is stroked last
    // over their ends.
    cairo_rectangle(cr, W * 0.1, H * 0.12, W * 0.16, H * 0.24); // a flag
    Fill(cr, Rgba{40, 70, 150, 255});
    cairo_move_to(cr, W * 0.1, H * 0.12);
    cairo_line_to(cr, W * 0.26, H * 0.36);
    cairo_move_to(cr, W * 0.26, H * 0.12);
    cairo_line_to(cr, W * 0.1, H * 0.36);
    Stroke(cr, kWhite, 12);
    cairo_rectangle(cr, W * 0.1, H * 0.12, W * 0.16, H * 0.24);
    Stroke(cr, kInk, 3);
    // The table is drawn over the foot of the room; the papers and the telephone sit on it.
    Table(cr, W, H, H * 0.8, Rgba{130, 90, 52, 255});
    Papers(cr, W * 0.62, H * 0.88, rng);
    Box(cr, W * 0.44, H * 0.76, W * 0.1, H * 0.09, Rgba{70, 78, 60, 255}); // field telephone
    Circle(cr, W * 0.49, H * 0.805, 14);
    Fill_Keep(cr, kBlack);
    Stroke(cr, kInk, 2);
    Hanging_Lamp(cr, W * 0.38, H * 0.2);
}

// Declared here because Hq_Return uses it and it is defined further down.
void Gun_Rack(cairo_t* cr, double x, double w, double foot, int n);

// A string of pennants across the tent, sagging between its two ends.
void Bunting(cairo_t* cr, double x0, double y0, double x1, double y1, double sag, int flags) {
    // Flags cycle through the three colours by k % 3.
    const Rgba colours[] = {{200, 40, 40, 255}, {246, 242, 232, 255}, {40, 70, 150, 255}};
    // at(t) follows the parabola whose lowest point is `sag` below the chord at t = 0.5.
    auto at = [&](double t, double& x, double& y) {
        x = x0 + (x1 - x0) * t;
        y = y0 + (y1 - y0) * t + sag * 4 * t * (1 - t);
    };
    cairo_move_to(cr, x0, y0);
    // A cubic whose two control points lie 1.33·sag below the ends has its midpoint (1 + 3 + 3 +
    // 1)/8 of the way along, plus 6·1.33/8 ≈ 0.9975·sag below the chord. That makes the cord's sag
    // match at(t) in the middle, so the flags hang on the cord.
    cairo_curve_to(cr, x0 + (x1 - x0) / 3, y0 + sag * 1.33, x0 + (x1 - x0) * 2 / 3, y1 + sag * 1.33, x1, y1);
    Stroke(cr, kInk, 2);
    // Each of the `flags` slots holds one flag.
    for (int k = 0; k < flags; ++k) {
        double ax, ay, bx, by;
        // Each flag spans 0.15 to 0.85 of its slot, leaving gaps between flags. Its point hangs 34
        // pixels below the middle of its top edge.
        at((k + 0.15) / flags, ax, ay);
        at((k + 0.85) / flags, bx, by);
        cairo_move_to(cr, ax, ay);
        cairo_line_to(cr, bx, by);
        cairo_line_to(cr, (ax + bx) / 2, (ay + by) / 2 + 34);
        cairo_close_path(cr);
        Fill_Keep(cr, colours[k % 3]);
        Stroke(cr, kInk, 1.5);
    }
}

// The headquarters tent on the day of the victory: the same tent with bunting strung across
// it, the front line on the map crossed off under a laurel wreath, the enemy's colours taken
// down and laid on the table by the bottle and the glasses that toast the end of it.
void Hq_Victory(cairo_t* cr, Rng& rng, double W, double H) {
    // Draws the same layers as Hq_Tent in the same order, map first, so the map drawn from the
    // same name's seed comes out the same.
    Tent_Inside(cr, W, H, Rgba{184, 172, 126, 255});
    Map_On_Wall(cr, W * 0.58, H * 0.16, W * 0.3, H * 0.3, rng);
    // The cross runs corner to corner over the map, which spans 0.58 to 0.88 of W and 0.16 to 0.46
    // of H.
    cairo_move_to(cr, W * 0.6, H * 0.18); // the war crossed off
    cairo_line_to(cr, W * 0.86, H * 0.44);
    cairo_move_to(cr, W * 0.86, H * 0.18);
    cairo_line_to(cr, W * 0.6, H * 0.44);
    Stroke(cr, Rgba{30, 30, 30, 255}, 6, 0.8);
    // Fourteen leaves at angles from 0.15π to 0.85π about (0.73·W, 0.1·H). The sine is positive
    // there, so they form an arc under that point.
    for (int k = 0; k < 14; ++k) { // the wreath over the map
        const double a = kPi * (0.15 + 0.7 * k / 13.0);
        const double x = W * 0.73 + std::cos(a) * W * 0.08, y = H * 0.1 + std::sin(a) * H * 0.05;
        Oval(cr, x, y, 12, 6);
        Fill_Keep(cr, Rgba{70, 120, 50, 255});
        Stroke(cr, Rgba{30, 60, 24, 255}, 1.2);
    }
    // Two short strings run from the walls to the pole's sides at W/2 ∓ 9, and a longer string
    // crosses the whole tent lower down.
    Bunting(cr, 0, H * 0.08, W / 2 - 9, H * 0.04, H * 0.1, 7);
    Bunting(cr, W / 2 + 9, H * 0.04, W, H * 0.08, H * 0.1, 7);
    Bunting(cr, 0, H * 0.3, W, H * 0.3, H * 0.12, 15);
    cairo_rectangle(cr, W * 0.1, H * 0.16, W * 0.16, H * 0.24); // the camp's flag
    Fill(cr, Rgba{40, 70, 150, 255});
    cairo_move_to(cr, W * 0.1, H * 0.16);
    cairo_line_to(cr, W * 0.26, H * 0.4);
    cairo_move_to(cr, W * 0.26, H * 0.16);
    cairo_line_to(cr, W * 0.1, H * 0.4);
    Stroke(cr, kWhite, 12);
    cairo_rectangle(cr, W * 0.1, H * 0.16, W * 0.16, H * 0.24);
    Stroke(cr, kInk, 3);
    Table(cr, W, H, H * 0.8, Rgba{130, 90, 52, 255});
    // The folded colours: a dark quadrilateral with a red stripe, lying on the table.
    cairo_move_to(cr, W * 0.14, H * 0.9); // the enemy's colours, folded on the table
    cairo_line_to(cr, W * 0.34, H * 0.86);
    cairo_line_to(cr, W * 0.38, H * 0.95);
    cairo_line_to(cr, W * 0.16, H * 0.99);
    cairo_close_path(cr);
    Fill_Keep(cr, Rgba{40, 38, 36, 255});
    Stroke(cr, kInk, 2);
    cairo_move_to(cr, W * 0.2, H * 0.93);
    cairo_line_to(cr, W * 0.32, H * 0.9);
    Stroke(cr, Rgba{170, 30, 30, 255}, 5);
    // The bottle is 26 pixels wide with a neck and a white label. Its x is scaled but its width is
    // in pixels.
    cairo_rectangle(cr, W * 0.56, H * 0.64, 26, H * 0.2); // the bottle
    Shaded(cr, Rgba{40, 90, 50, 255}, W * 0.56, 0, W * 0.56 + 26, 0, 2);
    cairo_rectangle(cr, W * 0.56 + 8, H * 0.58, 10, H * 0.07);
    Shaded(cr, Rgba{200, 170, 70, 255}, W * 0.56 + 8, 0, W * 0.56 + 18, 0, 1.5);
    cairo_rectangle(cr, W * 0.56 + 2, H * 0.72, 22, 26);
    Fill_Keep(cr, kWhite);
    Stroke(cr, kInk, 1);
    // Three glasses, each a goblet outline from rim to foot, with a pale liquid shape filling the
    // upper bowl.
    for (int k = 0; k < 3; ++k) { // the glasses
        const double x = W * (0.64 + 0.06 * k), y = H * 0.8;
        cairo_move_to(cr, x - 14, y - 44);
        cairo_line_to(cr, x + 14, y - 44);
        cairo_line_to(cr, x + 3, y - 20);
        cairo_line_to(cr, x + 3, y - 4);
        cairo_line_to(cr, x + 10, y);
        cairo_line_to(cr, x - 10, y);
        cairo_line_to(cr, x - 3, y - 4);
        cairo_line_to(cr, x - 3, y - 20);
        cairo_close_path(cr);
        Fill_Keep(cr, Rgba{230, 236, 240, 255}, 0.6);
        Stroke(cr, kInk, 1.5);
        cairo_move_to(cr, x - 11, y - 40);
        cairo_line_to(cr, x + 11, y - 40);
        cairo_line_to(cr, x + 4, y - 26);
        cairo_line_to(cr, x - 4, y - 26);
        cairo_close_path(cr);
        Fill(cr, Rgba{236, 206, 110, 255}, 0.85);
    }
    Hanging_Lamp(cr, W * 0.38, H * 0.2);
}

// The headquarters tent again in the fourth act, patched after the raid that wrecked it: a
// new map of the last front on the wall, canvas patches over the rents, the stores that came
// with it still in their crates, sandbags along the foot of the canvas and rifles stacked by
// the pole.
void Hq_Return(cairo_t* cr, Rng& rng, double W, double H) {
    // The canvas, then patches over the rents, the new map and the red front over it, the rack and
    // the sandbags, then the table, crates, papers, telephone and lamp.
    Tent_Inside(cr, W, H, Rgba{150, 150, 112, 255});
    // Each patch is an x, y, width and height as fractions of W and H.
    const double patches[][4] = {{0.08, 0.12, 0.1, 0.09}, {0.3, 0.34, 0.07, 0.1}, {0.86, 0.5, 0.09, 0.08}};
    for (const auto& q : patches) { // the patches over the rents, stitched on
        cairo_rectangle(cr, W * q[0], H * q[1], W * q[2], H * q[3]);
        Fill_Keep(cr, Rgba{122, 132, 92, 255});
        Stroke(cr, Rgba{70, 66, 44, 255}, 2);
        // A dashed stroke 5 pixels inside the patch stands for the stitches.
        const double dash[] = {6, 5};
        cairo_set_dash(cr, dash, 2, 0);
        cairo_rectangle(cr, W * q[0] + 5, H * q[1] + 5, W * q[2] - 10, H * q[3] - 10);
        Stroke(cr, Rgba{220, 210, 170, 255}, 1.5);
        // The dash setting stays on the context, so it is cleared here; otherwise every later
        // stroke would be dashed too.
        cairo_set_dash(cr, nullptr, 0, 0);
    }
    Map_On_Wall(cr, W * 0.56, H * 0.12, W * 0.34, H * 0.34, rng);
    cairo_move_to(cr, W * 0.6, H * 0.4); // the last front, drawn on in red
    cairo_curve_to(cr, W * 0.68, H * 0.3, W * 0.76, H * 0.36, W * 0.86, H * 0.2);
    Stroke(cr, Rgba{190, 30, 30, 255}, 4);
    // Four rifles in a rack at the left, their shelf at 0.72·H.
    Gun_Rack(cr, W * 0.12, W * 0.2, H * 0.72, 4);
    Sandbags(cr, W * 0.02, H * 0.76, 4, 1);
    Sandbags(cr, W * 0.78, H * 0.76, 4, 1);
    Table(cr, W, H, H * 0.82, Rgba{118, 84, 50, 255});
    Crate(cr, W * 0.36, H * 0.6, W * 0.12, H * 0.2, "AMMO");
    Crate(cr, W * 0.39, H * 0.48, W * 0.09, H * 0.12, "");
    Papers(cr, W * 0.66, H * 0.9, rng);
    Box(cr, W * 0.52, H * 0.78, W * 0.1, H * 0.09, Rgba{70, 78, 60, 255}); // the field telephone
    Circle(cr, W * 0.57, H * 0.825, 14);
    Fill_Keep(cr, kBlack);
    Stroke(cr, kInk, 2);
    Hanging_Lamp(cr, W * 0.3, H * 0.2);
}

// The fourth act's headquarters by night: the kitchen of a farmhouse behind the lines, its
// whitewashed walls under the beams, the fire in the hearth, the map pinned up by the window
// and the telephone on the scrubbed table.
void Hq_Farm(cairo_t* cr, Rng& rng, double W, double H) {
    // Whitewashed walls rather than canvas, so Tent_Inside is not used here.
    Gradient_Box(cr, 0, 0, W, H, Rgba{214, 204, 180, 255}, Rgba{150, 140, 118, 255}); // whitewash
    // Forty flaked patches, each taking four draws, scattered between 10% and 70% of H.
    for (int k = 0; k < 40; ++k) { // where it has flaked off the stones
        const double x = W * rng.Next(), y = H * 0.1 + H * 0.6 * rng.Next();
        Oval(cr, x, y, 10 + 14 * rng.Next(), 5 + 6 * rng.Next());
        Fill(cr, Rgba{150, 130, 110, 255}, 0.5);
    }
    cairo_rectangle(cr, 0, 0, W, H * 0.09); // the beams overhead
    Shaded(cr, Rgba{92, 62, 38, 255}, 0, 0, 0, H * 0.09, 2);
    for (int k = 0; k < 5; ++k) {
        // Five beam ends drop from the ceiling, 0.22·W apart.
        cairo_rectangle(cr, W * (0.04 + 0.22 * k), 0, W * 0.04, H * 0.14);
        Shaded(cr, Rgba{80, 54, 32, 255}, 0, 0, 0, H * 0.14, 2);
    }
    // The hearth on the left: its stone surround, the fire and its glow.
    cairo_rectangle(cr, W * 0.02, H * 0.28, W * 0.26, H * 0.46);
    // The hearth's stone surround, then the dark opening inside it.
    Shaded(cr, Rgba{130, 120, 108, 255}, 0, H * 0.28, 0, H * 0.74, 3);
    cairo_rectangle(cr, W * 0.06, H * 0.4, W * 0.18, H * 0.34);
    Fill(cr, Rgba{30, 22, 18, 255});
    // Five flames alternating two colours by k % 2. Their tips vary with k % 2 and k % 3, so no
    // two neighbours match.
    for (int k = 0; k < 5; ++k) {
        const double x = W * (0.09 + 0.03 * k);
        cairo_move_to(cr, x - 14, H * 0.74);
        cairo_curve_to(cr, x - 10, H * 0.64, x + 6, H * (0.62 - 0.02 * (k % 2)), x, H * (0.54 - 0.03 * (k % 3)));
        cairo_curve_to(cr, x + 12, H * 0.62, x + 14, H * 0.68, x + 14, H * 0.74);
        cairo_close_path(cr);
        Fill(cr, k % 2 ? Rgba{250, 170, 50, 255} : Rgba{230, 90, 30, 255});
    }
    // The mantel is drawn over the top of the surround.
    cairo_rectangle(cr, 0, H * 0.24, W * 0.3, H * 0.05); // the mantel
    Shaded(cr, Rgba{96, 64, 40, 255}, 0, 0, 0, H * 0.3, 2);
    // The fire's glow, drawn after the hearth, lights it and the wall near it.
    Lamp_Glow(cr, W * 0.15, H * 0.66, 360, 0.35);
    // The window by night and the map beside it.
    cairo_rectangle(cr, W * 0.38, H * 0.18, W * 0.16, H * 0.28);
    // A night gradient fills the window, with six stars drawn over it.
    Gradient_Box(cr, W * 0.38, H * 0.18, W * 0.16, H * 0.28, Rgba{20, 28, 60, 255}, Rgba{40, 50, 80, 255});
    for (int k = 0; k < 6; ++k) {
        Circle(cr, W * (0.39 + 0.14 * rng.Next()), H * (0.2 + 0.2 * rng.Next()), 1.5);
        Fill(cr, kWhite);
    }
    // The frame and its cross bars are built as one path and stroked together, 8 pixels wide.
    cairo_rectangle(cr, W * 0.38, H * 0.18, W * 0.16, H * 0.28);
    cairo_move_to(cr, W * 0.46, H * 0.18);
    cairo_line_to(cr, W * 0.46, H * 0.46);
    cairo_move_to(cr, W * 0.38, H * 0.32);
    cairo_line_to(cr, W * 0.54, H * 0.32);
    Stroke(cr, Rgba{70, 48, 30, 255}, 8);
    Map_On_Wall(cr, W * 0.62, H * 0.18, W * 0.3, H * 0.3, rng);
    Table(cr, W, H, H * 0.8, Rgba{170, 140, 100, 255});
    Papers(cr, W * 0.6, H * 0.88, rng);
    Box(cr, W * 0.42, H * 0.76, W * 0.1, H * 0.09, Rgba{70, 78, 60, 255}); // the field telephone
    Circle(cr, W * 0.47, H * 0.805, 14);
    Fill_Keep(cr, kBlack);
    Stroke(cr, kInk, 2);
    // The lamp's glow is drawn last of all and brightens the whole kitchen, the table included.
    Hanging_Lamp(cr, W * 0.56, H * 0.2);
}

void Drill_Ground(cairo_t* cr, Rng& rng, double W, double H) {
    // The horizon at 0.55·H is shared by the sky, the far tents and the ground.
    Sky(cr, W, H * 0.55, rng);
    Tents_Far(cr, W, H * 0.55);
    Ground(cr, W, H, H * 0.55, Rgba{120, 140, 70, 255}, rng);
    // Three plank walls, 0.13·W apart.
    for (int k = 0; k < 3; ++k) { // the obstacle course: walls, tyres, a net
        cairo_rectangle(cr, W * (0.08 + 0.13 * k), H * 0.5, W * 0.08, H * 0.16);
        Shaded(cr, Rgba{140, 100, 60, 255}, 0, H * 0.5, 0, H * 0.66, 2);
    }
    // Six tyres, each an oval stroked 9 pixels wide, alternately raised.
    for (int k = 0; k < 6; ++k) {
        Oval(cr, W * 0.52 + k * 42, H * 0.74 + (k % 2) * 14, 22, 12);
        Stroke(cr, kBlack, 9);
    }
    // Each pass adds one slanting upright and one crossbar, and the seven passes stroke them
    // together into a net.
    for (int k = 0; k < 7; ++k) {
        cairo_move_to(cr, W * 0.72 + k * 26, H * 0.4);
        cairo_line_to(cr, W * 0.7 + k * 26, H * 0.62);
        cairo_move_to(cr, W * 0.72, H * 0.4 + k * 0.033 * H);
        cairo_line_to(cr, W * 0.9, H * 0.4 + k * 0.033 * H);
        Stroke(cr, Rgba{80, 66, 40, 255}, 2.5);
    }
    // The pole is 6 pixels wide and runs from 0.1·H down to the horizon.
    cairo_rectangle(cr, W * 0.93, H * 0.1, 6, H * 0.55); // flagpole
    Fill(cr, Rgba{200, 200, 200, 255});
    cairo_move_to(cr, W * 0.93, H * 0.1); // the camp's flag, a white saltire on blue
    cairo_curve_to(cr, W * 0.89, H * 0.08, W * 0.87, H * 0.13, W * 0.83, H * 0.11);
    cairo_line_to(cr, W * 0.83, H * 0.21);
    cairo_curve_to(cr, W * 0.87, H * 0.23, W * 0.89, H * 0.18, W * 0.93, H * 0.2);
    cairo_close_path(cr);
    // Fill_Keep keeps the flag's outline on the path, and clipping to it stops the saltire's
    // 7-wide strokes at the flag's wavy edges. The restore removes the clip.
    Fill_Keep(cr, Rgba{40, 70, 150, 255});
    cairo_save(cr);
    cairo_clip(cr);
    cairo_move_to(cr, W * 0.83, H * 0.11);
    cairo_line_to(cr, W * 0.93, H * 0.2);
    cairo_move_to(cr, W * 0.93, H * 0.1);
    cairo_line_to(cr, W * 0.83, H * 0.21);
    Stroke(cr, kWhite, 7);
    cairo_restore(cr);
    // Two rows of sandbags along the foot of the picture.
    Sandbags(cr, W * 0.02, H * 0.95, 8, 2);
}

void Card_Tent(cairo_t* cr, Rng&, double W, double H) {
    // A darker canvas than the other tents.
    Tent_Inside(cr, W, H, Rgba{110, 90, 70, 255});
    // Dims the whole tent by 35% before the lamp, so the lamp's glow, drawn afterwards, stands
    // out.
    cairo_set_source_rgba(cr, 0, 0, 0, 0.35);
    cairo_paint(cr);
    Hanging_Lamp(cr, W * 0.5, H * 0.18);
    // The table oval is drawn twice: first filled and shaded, then stroked 12 pixels wide for its
    // wooden rim.
    Oval(cr, W * 0.5, H * 0.92, W * 0.5, H * 0.2); // green table
    Shaded(cr, Rgba{40, 110, 60, 255}, 0, H * 0.75, 0, H, 3);
    Oval(cr, W * 0.5, H * 0.92, W * 0.5, H * 0.2);
    Stroke(cr, Rgba{110, 70, 40, 255}, 12);
    // Five cards fanned about the middle one, each turned (k − 2)·0.12 radian. The middle card has
    // the other colour.
    for (int k = 0; k < 5; ++k) { // cards dealt
        cairo_save(cr);
        cairo_translate(cr, W * (0.3 + 0.08 * k), H * 0.86);
        cairo_rotate(cr, (k - 2) * 0.12);
        Rounded_Rect(cr, -22, -32, 44, 64, 5);
        Shaded(cr, k == 2 ? Rgba{170, 40, 40, 255} : kWhite, -22, -32, 22, 32, 1.5);
        cairo_restore(cr);
    }
    for (int k = 0; k < 6; ++k) { // stacks of coins
        // k % 3 picks the column and k / 3 the row, so the six coins stack in two rows three wide,
        // the upper row 8 pixels higher.
        Oval(cr, W * 0.72 + (k % 3) * 22, H * 0.84 - (k / 3) * 8, 14, 6);
        Fill_Keep(cr, kGoldTrim);
        Stroke(cr, Shade(kGoldTrim, 0.6f), 1.5);
    }
    // Two bottles, each a rounded body and a neck. Both are shaded across the body's width.
    for (int k = 0; k < 2; ++k) { // bottles
        const double x = W * (0.14 + 0.06 * k);
        Rounded_Rect(cr, x, H * 0.7, 26, 70, 8);
        Shaded(cr, Rgba{50, 90, 50, 255}, x, 0, x + 26, 0, 2);
        cairo_rectangle(cr, x + 8, H * 0.64, 10, 24);
        Shaded(cr, Rgba{50, 90, 50, 255}, x, 0, x + 26, 0, 2);
    }
}

// A rack of rifles standing against the canvas: their butts on a shelf at `foot`, their barrels
// through the notched rail across their upper third, the two uprights that carry both; `n`
// rifles over the width `w` from x.
void Gun_Rack(cairo_t* cr, double x, double w, double foot, int n) {
    // The rifles are 190 pixels long. The rail sits 0.62 of that (118 pixels) above the shelf,
    // across their upper third.
    const double len = 190, rail = foot - len * 0.62;
    const Rgba wood{112, 78, 44, 255};
    // Two uprights 12 pixels wide, 6 pixels in from the rack's left and 18 in from its right.
    for (double post : {x + 6, x + w - 18}) {
        cairo_rectangle(cr, post, rail - 22, 12, foot - rail + 30);
        Shaded(cr, wood, post, 0, post + 12, 0, 2);
    }
    // std::max(1, n − 1) keeps a single rifle from dividing by zero, placing it at 0.16 of w. With
    // n = 4 the butts sit at 0.16, 0.4, 0.64 and 0.88 of w.
    for (int k = 0; k < n; ++k) Rifle(cr, x + w * (0.16 + 0.72 * k / std::max(1, n - 1)), foot, len, -1.52);
    // The rail is drawn after the rifles, so it crosses in front of the barrels.
    cairo_rectangle(cr, x, rail - 7, w, 14); // the rail, in front of the barrels
    Shaded(cr, wood, 0, rail - 7, 0, rail + 7, 2);
    // The shelf is drawn last, over the butts, and reaches 4 pixels beyond the rack on each side.
    cairo_rectangle(cr, x - 4, foot, w + 8, 12); // the shelf the butts stand on
    Shaded(cr, Shade(wood, 0.9f), 0, foot, 0, foot + 12, 2);
}

// The mess tent: the field kitchen's stove with its pipe through the roof, the serving
// counter with the stew pot and the stacked tins, the pans hanging from their rail, the day's
// menu chalked on a board, and the long table where the men eat.
void Mess_Tent(cairo_t* cr, Rng& rng, double W, double H) {
    Tent_Inside(cr, W, H, Rgba{160, 146, 110, 255});
    // the stove on the right, its pipe up through the canvas
    cairo_rectangle(cr, W * 0.74, H * 0.02 - 40, 22, H * 0.44);
    // The pipe starts 40 pixels above the top of the picture, so it runs out through the roof.
    Shaded(cr, Rgba{60, 60, 62, 255}, W * 0.74, 0, W * 0.74 + 22, 0, 2);
    // The stove's body, then its fire door and the glow from it.
    cairo_rectangle(cr, W * 0.66, H * 0.44, W * 0.2, H * 0.28);
    Shaded(cr, Rgba{56, 56, 58, 255}, W * 0.66, H * 0.44, W * 0.86, H * 0.72, 2.5);
    cairo_rectangle(cr, W * 0.69, H * 0.56, W * 0.06, H * 0.08); // the fire door, glowing
    Fill_Keep(cr, Rgba{240, 130, 40, 255});
    Stroke(cr, kInk, 2);
    Lamp_Glow(cr, W * 0.72, H * 0.6, 120, 0.35);
    // the rail of pans over the counter, each on its hook
    const double rail = H * 0.2;
    // The rail runs across 0.1 to 0.54 of W.
    cairo_rectangle(cr, W * 0.1, rail - 4, W * 0.44, 8);
    Shaded(cr, Rgba{90, 90, 96, 255}, 0, rail - 4, 0, rail + 4, 1.5);
    for (int k = 0; k < 5; ++k) {
        // Pans are spaced 0.085·W apart, and their radii cycle through 18, 24 and 30 by k % 3.
        const double hx = W * (0.14 + 0.085 * k), r = 18 + (k % 3) * 6;
        cairo_move_to(cr, hx, rail + 2); // the hook
        cairo_line_to(cr, hx, rail + 14);
        Stroke(cr, kInk, 2);
        cairo_rectangle(cr, hx - 3, rail + 12, 6, 26); // the handle
        Fill(cr, Rgba{60, 60, 64, 255});
        // Each pan hangs below its hook and handle, its centre one radius below the handle's end.
        Circle(cr, hx, rail + 38 + r, r); // the pan
        Fill_Keep(cr, k % 2 ? Rgba{150, 110, 70, 255} : Rgba{110, 112, 118, 255});
        Stroke(cr, kInk, 2);
    }
    // the menu board, chalked
    cairo_rectangle(cr, W * 0.58, H * 0.08, W * 0.13, H * 0.22);
    // The board is filled, then the same rectangle is stroked 6 pixels wide as its frame.
    Shaded(cr, Rgba{40, 50, 44, 255}, W * 0.58, 0, W * 0.71, 0, 2);
    cairo_rectangle(cr, W * 0.58, H * 0.08, W * 0.13, H * 0.22);
    Stroke(cr, Rgba{120, 84, 48, 255}, 6);
    // The colour is set before the two lines of chalk lettering drawn next.
    Set_Rgb(cr, Rgba{230, 230, 220, 255});
    Text_Centred(cr, "STEW", W * 0.645, H * 0.17, 22, true);
    Text_Centred(cr, "BEANS", W * 0.645, H * 0.24, 18, false);
    // the serving counter with the stew pot, the tins and the mugs
    cairo_rectangle(cr, W * 0.04, H * 0.5, W * 0.6, H * 0.06);
    // The counter's top, then its front below it.
    Shaded(cr, Rgba{130, 92, 56, 255}, 0, H * 0.5, 0, H * 0.56, 2);
    cairo_rectangle(cr, W * 0.05, H * 0.56, W * 0.58, H * 0.16);
    Shaded(cr, Rgba{100, 70, 42, 255}, 0, H * 0.56, 0, H * 0.72, 2);
    // The rim oval and the body oval are both on the path when Shaded fills them, so they fill as
    // one pot.
    Oval(cr, W * 0.42, H * 0.42, 60, 14); // the pot's rim, its steam
    Oval(cr, W * 0.42, H * 0.46, 64, 44);
    Shaded(cr, Rgba{70, 70, 74, 255}, W * 0.42 - 64, 0, W * 0.42 + 64, 0, 2.5);
    // The stew's surface, drawn over the pot's top.
    Oval(cr, W * 0.42, H * 0.4, 56, 10);
    Fill(cr, Rgba{120, 70, 40, 255});
    // Three wisps of steam rise from the pot, drawn half transparent.
    for (int k = 0; k < 3; ++k) {
        const double sx = W * (0.38 + 0.04 * k);
        cairo_move_to(cr, sx, H * 0.38);
        cairo_curve_to(cr, sx - 14, H * 0.32, sx + 14, H * 0.28, sx, H * 0.22);
        Stroke(cr, kWhite, 5, 0.35);
    }
    // The ladle sticks out of the pot up to the right.
    cairo_move_to(cr, W * 0.45, H * 0.4); // the ladle
    cairo_line_to(cr, W * 0.5, H * 0.3);
    Stroke(cr, Rgba{150, 150, 156, 255}, 4);
    // Five plates stacked 5 pixels apart, the top one drawn last.
    for (int k = 0; k < 5; ++k) { // a stack of tin plates
        Oval(cr, W * 0.14, H * 0.49 - k * 5, 34, 7);
        Fill_Keep(cr, Rgba{176, 178, 184, 255});
        Stroke(cr, kInk, 1.2);
    }
    // Three mugs on the counter.
    for (int k = 0; k < 3; ++k) { // mugs
        const double mx = W * (0.22 + 0.05 * k);
        cairo_rectangle(cr, mx, H * 0.455, 22, 26);
        Shaded(cr, Rgba{200, 200, 190, 255}, mx, 0, mx + 22, 0, 1.5);
    }
    (void)rng;
    // The long table across the foot, with four plates of stew on it.
    Table(cr, W, H, H * 0.84, Rgba{128, 92, 56, 255});
    for (int k = 0; k < 4; ++k) { // plates of stew along the long table
        Oval(cr, W * (0.2 + 0.2 * k), H * 0.9, 46, 12);
        Fill_Keep(cr, Rgba{180, 182, 188, 255});
        Stroke(cr, kInk, 1.5);
        Oval(cr, W * (0.2 + 0.2 * k), H * 0.9, 30, 7);
        Fill(cr, Rgba{130, 76, 44, 255});
    }
    // The lamp hangs at 0.1·H, higher than in most tents, above the rail of pans.
    Hanging_Lamp(cr, W * 0.3, H * 0.1);
}

void Store_Room(cairo_t* cr, Rng& rng, double W, double H) {
    Tent_Inside(cr, W, H, Rgba{150, 140, 100, 255});
    // Three shelves, 0.17·H apart. Each box's vertical offset and height take one draw each, 10
    // draws per shelf.
    for (int r = 0; r < 3; ++r) { // shelves of boxes and tins
        const double y = H * (0.2 + 0.17 * r);
        cairo_rectangle(cr, W * 0.04, y + 56, W * 0.38, 10);
        Shaded(cr, Rgba{120, 84, 48, 255}, 0, y, 0, y + 66, 2);
        for (int k = 0; k < 5; ++k)
            Box(cr, W * 0.05 + k * W * 0.075, y + 10 + rng.Next() * 10, W * 0.06, 46 - rng.Next() * 10,
                k % 2 ? Rgba{90, 110, 70, 255} : Rgba{170, 140, 90, 255});
    }
    // The rack's shelf at 0.64·H sits above the table's top at 0.82·H.
    Gun_Rack(cr, W * 0.56, W * 0.34, H * 0.64, 4);
    // The crate is drawn before the table, so the table covers its lower edge.
    Crate(cr, W * 0.05, H * 0.72, W * 0.16, H * 0.16, "AMMO");
    Table(cr, W, H, H * 0.82, Rgba{140, 100, 58, 255});
    Hanging_Lamp(cr, W * 0.3, H * 0.1);
}

void Workshop(cairo_t* cr, Rng&, double W, double H) {
    Tent_Inside(cr, W, H, Rgba{140, 130, 100, 255});
    // The pegboard, then six tools hanging on it, each with a head above and a length that cycles
    // by k % 3.
    cairo_rectangle(cr, W * 0.05, H * 0.15, W * 0.36, H * 0.36); // pegboard with tools
    Shaded(cr, Rgba{170, 140, 100, 255}, 0, H * 0.15, 0, H * 0.5, 3);
    for (int k = 0; k < 6; ++k) {
        const double x = W * 0.08 + k * W * 0.055;
        cairo_rectangle(cr, x, H * 0.2, 10, H * (0.14 + 0.05 * (k % 3)));
        Fill(cr, Rgba{90, 90, 96, 255});
        cairo_rectangle(cr, x - 8, H * 0.2, 26, 16);
        Fill(cr, k % 2 ? Rgba{170, 40, 40, 255} : Rgba{70, 70, 76, 255});
    }
    // Two rifles laid level on the wall, at angle 0.
    Rifle(cr, W * 0.6, H * 0.3, 260, 0.0);
    Rifle(cr, W * 0.6, H * 0.4, 240, 0.0);
    Table(cr, W, H, H * 0.78, Rgba{110, 90, 70, 255});
    // The vice on the bench, with sparks flying from its top.
    Box(cr, W * 0.15, H * 0.7, W * 0.1, H * 0.1, Rgba{80, 80, 90, 255}); // a vice
    for (int k = 0; k < 8; ++k) { // sparks
        cairo_move_to(cr, W * 0.2, H * 0.69);
        // Eight rays at angles 3.5 to 8.4 radians, 0.7 apart. They spread 40 pixels across and 30
        // pixels up or down from a point on the vice.
        cairo_line_to(cr, W * 0.2 + std::cos(k * 0.7 + 3.5) * 40, H * 0.69 + std::sin(k * 0.7 + 3.5) * 30);
        Stroke(cr, Rgba{255, 200, 80, 255}, 2);
    }
    Hanging_Lamp(cr, W * 0.7, H * 0.12);
}

void Kennel(cairo_t* cr, Rng& rng, double W, double H) {
    // The horizon sits at 0.5·H, higher than on the drill ground.
    Sky(cr, W, H * 0.5, rng);
    Tents_Far(cr, W, H * 0.5);
    Ground(cr, W, H, H * 0.5, Rgba{110, 140, 70, 255}, rng);
    // Fourteen pickets W/13 apart. The last starts at x = W, so its body lies beyond the right
    // edge.
    for (int k = 0; k < 14; ++k) { // a picket fence
        cairo_move_to(cr, k * W / 13, H * 0.62);
        cairo_line_to(cr, k * W / 13 + 12, H * 0.56);
        cairo_line_to(cr, k * W / 13 + 24, H * 0.62);
        cairo_line_to(cr, k * W / 13 + 24, H * 0.76);
        cairo_line_to(cr, k * W / 13, H * 0.76);
        cairo_close_path(cr);
        Shaded(cr, Rgba{226, 220, 200, 255}, 0, H * 0.56, 0, H * 0.76, 2);
    }
    // The kennel is 0.2·W wide from kx, with its roof peak 0.12·H above the walls.
    const double kx = W * 0.4; // the kennel, between the two who talk
    cairo_move_to(cr, kx, H * 0.9);
    cairo_line_to(cr, kx, H * 0.66);
    cairo_line_to(cr, kx + W * 0.1, H * 0.54);
    cairo_line_to(cr, kx + W * 0.2, H * 0.66);
    cairo_line_to(cr, kx + W * 0.2, H * 0.9);
    cairo_close_path(cr);
    Shaded(cr, Rgba{170, 60, 40, 255}, kx, 0, kx + W * 0.2, 0, 3);
    // The dark door oval, then the name painted over it in white on the front.
    Oval(cr, kx + W * 0.1, H * 0.83, W * 0.04, H * 0.09);
    Fill(cr, kBlack);
    Set_Rgb(cr, kWhite);
    Text_Centred(cr, "PATCHES", kx + W * 0.1, H * 0.68, 22, true);
    // The bowl sits beside the kennel on its right.
    Oval(cr, kx + W * 0.26, H * 0.92, 40, 12); // the bowl
    Shaded(cr, Rgba{60, 90, 170, 255}, 0, H * 0.9, 0, H * 0.95, 2);
}

void Range_Booth(cairo_t* cr, Rng& rng, double W, double H) {
    Sky(cr, W, H * 0.52, rng);
    Ground(cr, W, H, H * 0.52, Rgba{150, 150, 80, 255}, rng);
    // Five targets of radius 34 in a row; odd ones stand 0.04·H lower.
    for (int k = 0; k < 5; ++k) Target(cr, W * (0.12 + 0.19 * k), H * (0.42 + 0.04 * (k % 2)), 34);
    // Four hay bales, 0.25·W apart.
    for (int k = 0; k < 4; ++k) { // hay bales
        cairo_rectangle(cr, W * (0.05 + 0.25 * k), H * 0.66, W * 0.12, H * 0.08);
        Shaded(cr, Rgba{210, 180, 90, 255}, 0, H * 0.66, 0, H * 0.74, 2);
    }
    for (int k = 0; k < 16; ++k) { // bunting
        // Sixteen pennants W/15 wide. The last one starts at x = W, past the right edge. The sine
        // lets the line rise and fall along the picture.
        const double x = k * W / 15;
        cairo_move_to(cr, x, H * 0.06 + 10 * std::sin(k * 0.4));
        cairo_line_to(cr, x + W / 30, H * 0.13 + 10 * std::sin(k * 0.4 + 0.2));
        cairo_line_to(cr, x + W / 15, H * 0.06 + 10 * std::sin(k * 0.4 + 0.4));
        cairo_close_path(cr);
        Fill(cr, k % 3 == 0 ? Rgba{200, 40, 40, 255} : k % 3 == 1 ? kWhite : Rgba{40, 70, 160, 255});
    }
    // Twenty sandbags on the bottom row, which runs off the right edge of a 1024-wide picture.
    Sandbags(cr, 0, H * 0.96, 20, 2);
}

void Office(cairo_t* cr, Rng& rng, double W, double H) {
    // The plank walls, with sixteen dark vertical seams stroked over them.
    Gradient_Box(cr, 0, 0, W, H, Rgba{150, 110, 70, 255}, Rgba{90, 64, 40, 255}); // plank walls
    for (int k = 0; k < 16; ++k) {
        cairo_move_to(cr, k * W / 16, 0);
        cairo_line_to(cr, k * W / 16, H);
        Stroke(cr, Rgba{70, 48, 30, 255}, 3, 0.7);
    }
    cairo_rectangle(cr, W * 0.6, H * 0.12, W * 0.26, H * 0.3); // a window on the camp
    // The window's gradient is painted over the rectangle, and the frame and its cross bars are
    // stroked together over it.
    Gradient_Box(cr, W * 0.6, H * 0.12, W * 0.26, H * 0.3, Rgba{150, 190, 220, 255}, Rgba{200, 210, 190, 255});
    cairo_rectangle(cr, W * 0.6, H * 0.12, W * 0.26, H * 0.3);
    cairo_move_to(cr, W * 0.73, H * 0.12);
    cairo_line_to(cr, W * 0.73, H * 0.42);
    cairo_move_to(cr, W * 0.6, H * 0.27);
    cairo_line_to(cr, W * 0.86, H * 0.27);
    Stroke(cr, Rgba{70, 48, 30, 255}, 8);
    // The map hangs on the left, the window on the right.
    Map_On_Wall(cr, W * 0.08, H * 0.14, W * 0.3, H * 0.3, rng);
    Table(cr, W, H, H * 0.78, Rgba{90, 56, 34, 255});
    Papers(cr, W * 0.2, H * 0.86, rng);
    Hanging_Lamp(cr, W * 0.48, H * 0.08);
}

// The campaign map spread on a table
void Chart_Table(cairo_t* cr, Rng& rng, double W, double H) {
    Gradient_Box(cr, 0, 0, W, H, Rgba{90, 64, 40, 255}, Rgba{50, 36, 24, 255});
    // The map covers most of the view and takes its usual 26 draws from rng.
    Map_On_Wall(cr, W * 0.06, H * 0.08, W * 0.88, H * 0.84, rng);
    // Six X marks 0.1·W apart, at three heights that cycle by k % 3.
    for (int k = 0; k < 6; ++k) { // the Black Army's marks
        const double x = W * (0.2 + 0.1 * k), y = H * (0.3 + 0.08 * (k % 3));
        cairo_move_to(cr, x - 12, y - 12);
        cairo_line_to(cr, x + 12, y + 12);
        cairo_move_to(cr, x + 12, y - 12);
        cairo_line_to(cr, x - 12, y + 12);
        Stroke(cr, kBlack, 5);
    }
    // The lettering colour is set here, then the word is drawn large at the lower left.
    Set_Rgb(cr, Rgba{60, 40, 30, 255});
    Text_Centred(cr, "SECRET", W * 0.3, H * 0.85, 40, true);
}

// The medic's tent
void Ward(cairo_t* cr, Rng&, double W, double H) {
    Tent_Inside(cr, W, H, Rgba{220, 220, 210, 255});
    // Two cots, one at each side, each a mattress on two legs.
    for (int k = 0; k < 2; ++k) {
        cairo_rectangle(cr, W * (0.05 + 0.6 * k), H * 0.6, W * 0.3, H * 0.08);
        Shaded(cr, kWhite, 0, H * 0.6, 0, H * 0.68, 2);
        cairo_rectangle(cr, W * (0.05 + 0.6 * k), H * 0.68, 8, H * 0.14);
        cairo_rectangle(cr, W * (0.35 + 0.6 * k) - 8, H * 0.68, 8, H * 0.14);
        Fill(cr, Rgba{120, 120, 130, 255});
    }
    // The cross's white square and its bars are sized by W on both axes, so they stay square
    // whatever H is.
    cairo_rectangle(cr, W * 0.43, H * 0.1, W * 0.14, W * 0.14);
    Fill(cr, kWhite);
    cairo_rectangle(cr, W * 0.48, H * 0.12, W * 0.04, W * 0.1);
    cairo_rectangle(cr, W * 0.45, H * 0.12 + W * 0.03, W * 0.1, W * 0.04);
    Fill(cr, Rgba{200, 30, 30, 255});
    Hanging_Lamp(cr, W * 0.25, H * 0.1);
}

// A warship's deck: grey steel, a gun turret, the sea beyond
void Warship_Deck(cairo_t* cr, Rng&, double W, double H) {
    // The sky runs down to 0.45·H, and the sea band from 0.42·H overlaps it so no gap shows.
    Gradient_Box(cr, 0, 0, W, H * 0.45, Rgba{130, 160, 196, 255}, Rgba{210, 214, 206, 255});
    Gradient_Box(cr, 0, H * 0.42, W, H * 0.1, Rgba{60, 90, 120, 255}, Rgba{40, 66, 92, 255});
    // The superstructure on the left and the deck are one closed path, filled together.
    cairo_move_to(cr, 0, H * 0.5); // the superstructure
    cairo_line_to(cr, W * 0.1, H * 0.5);
    cairo_line_to(cr, W * 0.1, H * 0.2);
    cairo_line_to(cr, W * 0.3, H * 0.2);
    cairo_line_to(cr, W * 0.3, H * 0.08);
    cairo_line_to(cr, W * 0.4, H * 0.08);
    cairo_line_to(cr, W * 0.4, H * 0.5);
    cairo_line_to(cr, W, H * 0.5);
    cairo_line_to(cr, W, H);
    cairo_line_to(cr, 0, H);
    cairo_close_path(cr);
    Shaded(cr, Rgba{130, 136, 140, 255}, 0, 0, W, H, 3);
    // Four portholes in the superstructure.
    for (int k = 0; k < 4; ++k) { // portholes
        Circle(cr, W * (0.14 + 0.06 * k), H * 0.3, 12);
        Fill_Keep(cr, Rgba{40, 50, 60, 255});
        Stroke(cr, Rgba{200, 200, 200, 255}, 3);
    }
    // The turret's oval, with two gun barrels reaching to the right edge.
    Oval(cr, W * 0.72, H * 0.52, W * 0.14, H * 0.08); // the turret and its guns
    Shaded(cr, Rgba{110, 116, 120, 255}, 0, H * 0.44, 0, H * 0.6, 3);
    for (int k = 0; k < 2; ++k) {
        // The barrels' gradient spans the whole height, so across their narrow width the shading
        // is nearly flat.
        cairo_rectangle(cr, W * 0.8, H * (0.47 + 0.04 * k), W * 0.2, H * 0.025);
        Shaded(cr, Rgba{90, 96, 100, 255}, 0, 0, 0, H, 2);
    }
    // Twenty-six rivets W/25 apart, the last one on the right edge.
    for (int k = 0; k < 26; ++k) { // rivets and plate seams
        Circle(cr, k * W / 25, H * 0.62, 3);
        Fill(cr, Rgba{90, 94, 98, 255});
    }
    // Eight seams slanting 60 pixels left from the rivet line to the foot.
    for (int k = 0; k < 8; ++k) {
        cairo_move_to(cr, k * W / 7, H * 0.62);
        cairo_line_to(cr, k * W / 7 - 60, H);
        Stroke(cr, Rgba{96, 100, 104, 255}, 2);
    }
    // Twelve stanchions 48 pixels apart from 0.42·W; on a 1024-wide picture the last stops short
    // of the edge. The top wire then runs on to W.
    for (int k = 0; k < 12; ++k) { // the railing
        cairo_move_to(cr, W * 0.42 + k * 48, H * 0.5);
        cairo_line_to(cr, W * 0.42 + k * 48, H * 0.4);
        Stroke(cr, Rgba{70, 74, 78, 255}, 3);
    }
    cairo_move_to(cr, W * 0.42, H * 0.4);
    cairo_line_to(cr, W, H * 0.4);
    Stroke(cr, Rgba{70, 74, 78, 255}, 4);
}

// The battleship's quarterdeck by night, after the fight below: the planked deck running
// aft to the stern rail, the ship's wake pale behind it under the moon, a searchlight on its
// platform sweeping the sky, a lifeboat in its davits, the ensign staff at the stern, and
// an open hatch in the deck with the lamplight of the taken lower decks coming up through it.
void Quarterdeck_Night(cairo_t* cr, Rng& rng, double W, double H) {
    // Layers from back to front: sky and stars, moon, searchlight beam, sea and moon path, the
    // burning ship, the wake, the deck, the rail, the ensign, the searchlight, the lifeboat, the
    // rope and the hatch.
    const double sea = H * 0.47;
    Gradient_Box(cr, 0, 0, W, sea, Rgba{10, 14, 34, 255}, Rgba{44, 56, 88, 255});
    // Ninety stars in the top 80% of the sky, each taking four draws.
    for (int k = 0; k < 90; ++k) { // stars
        Circle(cr, rng.Next() * W, rng.Next() * sea * 0.8, 0.6 + rng.Next() * 1.3);
        Fill(cr, Rgba{230, 232, 250, 255}, 0.4 + 0.5 * rng.Next());
    }
    // The moon's place is shared by its glow and the streaks of its path on the sea.
    const double mx = W * 0.83, my = H * 0.13;
    // The glow is drawn before the disc, so the halo does not wash over the moon.
    Lamp_Glow(cr, mx, my, 150, 0.22);
    Circle(cr, mx, my, 26);
    Fill(cr, Rgba{240, 236, 206, 255});
    Circle(cr, mx + 8, my - 5, 6);
    Fill(cr, Rgba{214, 208, 180, 255});
    // the searchlight's beam from its platform on the left, across the sky
    cairo_move_to(cr, W * 0.17, H * 0.3);
    // The beam's narrow end sits at (0.17·W, 0.3·H), where the searchlight is drawn later. It
    // widens past the top edge, to y = −10.
    cairo_line_to(cr, W * 0.62, -10);
    cairo_line_to(cr, W * 0.78, -10);
    cairo_close_path(cr);
    // The gradient fades the beam from alpha 0.5 at the lamp to 0.04 toward the top.
    cairo_pattern_t* beam = cairo_pattern_create_linear(W * 0.17, H * 0.3, W * 0.7, 0);
    cairo_pattern_add_color_stop_rgba(beam, 0, 0.95, 0.95, 0.82, 0.5);
    cairo_pattern_add_color_stop_rgba(beam, 1, 0.95, 0.95, 0.82, 0.04);
    cairo_set_source(cr, beam);
    cairo_fill(cr);
    cairo_pattern_destroy(beam);
    // the sea, the moon's path on it and a far ship burning on the horizon
    Gradient_Box(cr, 0, sea, W, H * 0.63 - sea, Rgba{30, 44, 70, 255}, Rgba{16, 24, 42, 255});
    // Forty streaks under the moon. Each takes three draws: two here, one inside rng.In.
    for (int k = 0; k < 40; ++k) {
        // t sets both depth and size: at t = 0 a streak is 6 pixels half-wide just under the
        // horizon, and at t = 1 it is 36 pixels half-wide 0.1·H lower.
        const double t = rng.Next(), y = sea + 3 + t * H * 0.1, half = 6 + 30 * t;
        // The sideways spread grows from ±20 to ±80 pixels with t, so the path widens toward the
        // viewer.
        const double x = mx + rng.In(-1, 1) * (20 + 60 * t);
        cairo_move_to(cr, x - half, y);
        cairo_line_to(cr, x + half, y);
        Stroke(cr, Rgba{230, 226, 190, 255}, 1.5, 0.5);
    }
    // The burning ship's silhouette stands on the horizon left of the middle.
    const double sx = W * 0.31, sy = sea; // left of the speech boxes
    // The glow is drawn first, so the silhouette is dark against it.
    Lamp_Glow(cr, sx, sy - 6, 70, 0.45);
    cairo_move_to(cr, sx - 46, sy);
    cairo_line_to(cr, sx - 38, sy - 10);
    cairo_line_to(cr, sx - 6, sy - 10);
    cairo_line_to(cr, sx - 2, sy - 24);
    cairo_line_to(cr, sx + 10, sy - 24);
    cairo_line_to(cr, sx + 14, sy - 10);
    cairo_line_to(cr, sx + 44, sy - 10);
    cairo_line_to(cr, sx + 52, sy);
    cairo_close_path(cr);
    Fill(cr, Rgba{20, 20, 26, 255});
    // Three fires along the deck, each with a smoke puff higher and larger to its right.
    for (int k = 0; k < 3; ++k) { // its fires and the smoke leaning off them
        Lamp_Glow(cr, sx - 20 + k * 20, sy - 12, 16, 0.9);
        Circle(cr, sx - 10 + k * 26, sy - 40 - k * 14, 12 + k * 5);
        Fill(cr, Rgba{40, 38, 44, 255}, 0.6);
    }
    // the wake, pale water churned behind the stern
    cairo_move_to(cr, W * 0.34, H * 0.6);
    // The wake narrows from 0.34 to 0.66 of W at 0.6·H to a point on the horizon, filled faintly.
    cairo_curve_to(cr, W * 0.4, H * 0.54, W * 0.46, sea + 4, W * 0.5, sea + 2);
    cairo_curve_to(cr, W * 0.54, sea + 4, W * 0.6, H * 0.54, W * 0.66, H * 0.6);
    cairo_close_path(cr);
    Fill(cr, Rgba{170, 190, 210, 255}, 0.22);
    for (int k = 0; k < 14; ++k) { // foam in it
        // Fourteen foam streaks, each taking three draws. Like the moon path, they grow wider and
        // spread further toward the viewer.
        const double t = rng.Next(), y = sea + 4 + t * (H * 0.6 - sea - 6), half = 4 + 14 * t;
        const double x = W * 0.5 + rng.In(-1, 1) * (4 + (W * 0.14) * t);
        cairo_move_to(cr, x - half, y);
        cairo_line_to(cr, x + half, y);
        Stroke(cr, Rgba{220, 230, 240, 255}, 1.5, 0.45);
    }
    // the deck: planks running aft, lit by the moon
    cairo_move_to(cr, 0, H * 0.62);
    // The deck from 0.62·H to the foot, filled with a vertical gradient.
    cairo_line_to(cr, W, H * 0.62);
    cairo_line_to(cr, W, H);
    cairo_line_to(cr, 0, H);
    cairo_close_path(cr);
    cairo_pattern_t* deck = cairo_pattern_create_linear(0, H * 0.62, 0, H);
    cairo_pattern_add_color_stop_rgb(deck, 0, 0.42, 0.4, 0.38);
    cairo_pattern_add_color_stop_rgb(deck, 1, 0.22, 0.2, 0.2);
    cairo_set_source(cr, deck);
    cairo_fill(cr);
    cairo_pattern_destroy(deck);
    // k runs from −10 to 22, so seams starting beyond both sides of the view still run into it.
    for (int k = -10; k <= 22; ++k) { // plank seams toward the stern
        const double bx = k * W / 12;
        cairo_move_to(cr, bx, H);
        // Each seam's far end lies at 0.55 of its offset from the middle. A seam starting at x = 0
        // meets the deck's edge at 0.225·W.
        cairo_line_to(cr, W * 0.5 + (bx - W * 0.5) * 0.55, H * 0.62);
        Stroke(cr, Rgba{24, 22, 22, 255}, 1.5, 0.6);
    }
    // the stern rail: stanchions and two wires, curving round the stern
    for (int k = 0; k <= 24; ++k) {
        // Twenty-five stanchions; the middle ones rise up to 10 pixels, following the sine, so the
        // rail appears to curve round the stern.
        const double x = k * W / 24, dip = std::sin(k / 24.0 * kPi) * 10;
        cairo_move_to(cr, x, H * 0.63 - dip);
        cairo_line_to(cr, x, H * 0.5 - dip);
        Stroke(cr, Rgba{150, 156, 166, 255}, 3);
    }
    // Two wires, each bowing 14 pixels upward at the middle through its control points.
    for (int r = 0; r < 2; ++r) {
        cairo_move_to(cr, 0, H * (0.5 + r * 0.065));
        cairo_curve_to(cr, W * 0.33, H * (0.5 + r * 0.065) - 14, W * 0.67, H * (0.5 + r * 0.065) - 14, W,
                       H * (0.5 + r * 0.065));
        Stroke(cr, Rgba{170, 176, 186, 255}, 2.5);
    }
    // the ensign staff at the stern, its flag lifting in the wind
    const double fx = W * 0.5, ftop = H * 0.26;
    // The staff stands in the middle of the deck and reaches to 0.26·H.
    cairo_move_to(cr, fx, H * 0.62);
    cairo_line_to(cr, fx, ftop);
    Stroke(cr, Rgba{190, 180, 150, 255}, 4);
    cairo_move_to(cr, fx, ftop + 2);
    // The flag is 92 pixels long with wavy top and bottom edges, and a light stripe curves along
    // its middle.
    cairo_curve_to(cr, fx + 30, ftop - 10, fx + 60, ftop + 12, fx + 92, ftop + 2);
    cairo_line_to(cr, fx + 92, ftop + 52);
    cairo_curve_to(cr, fx + 60, ftop + 62, fx + 30, ftop + 40, fx, ftop + 52);
    cairo_close_path(cr);
    Shaded(cr, Rgba{40, 70, 140, 255}, fx, ftop, fx + 92, ftop + 52, 2);
    cairo_move_to(cr, fx + 4, ftop + 27);
    cairo_curve_to(cr, fx + 30, ftop + 16, fx + 60, ftop + 38, fx + 90, ftop + 27);
    Stroke(cr, Rgba{236, 232, 220, 255}, 8);
    // the searchlight on its platform at the left, the lifeboat in its davits beside it
    cairo_rectangle(cr, W * 0.1, H * 0.3, W * 0.14, H * 0.04);
    // The platform, then its two legs down to the deck.
    Shaded(cr, Rgba{120, 126, 134, 255}, 0, H * 0.3, 0, H * 0.34, 2);
    for (int k = 0; k < 2; ++k) {
        cairo_rectangle(cr, W * (0.115 + k * 0.1), H * 0.34, 8, H * 0.28);
        Shaded(cr, Rgba{110, 116, 124, 255}, 0, 0, 8, 0, 2);
    }
    // The lamp is built turned −0.55 radian about the beam's narrow end, so it points along the
    // beam.
    cairo_save(cr);
    cairo_translate(cr, W * 0.17, H * 0.29);
    cairo_rotate(cr, -0.55);
    Rounded_Rect(cr, -26, -22, 52, 44, 10);
    Shaded(cr, Rgba{150, 156, 164, 255}, -26, -22, 26, 22, 2.5);
    Circle(cr, 26, 0, 18);
    Fill_Keep(cr, Rgba{250, 246, 214, 255});
    Stroke(cr, kInk, 2);
    cairo_restore(cr);
    // The lifeboat hangs at (0.72·W, 0.4·H). Its shape and davits are in fixed pixel sizes.
    const double lx = W * 0.72, ly = H * 0.4; // the lifeboat
    // Two davits 150 pixels apart, curving from the deck up to the boat's ends.
    for (int k = 0; k < 2; ++k) {
        cairo_move_to(cr, lx + k * 150, H * 0.62);
        cairo_curve_to(cr, lx + k * 150, H * 0.3, lx + k * 150 + 30, H * 0.28, lx + k * 150 + 30, ly - 6);
        Stroke(cr, Rgba{120, 126, 134, 255}, 5);
    }
    // The hull's flat top runs 180 pixels, and its bottom curves down 38 pixels.
    cairo_move_to(cr, lx, ly);
    cairo_line_to(cr, lx + 180, ly);
    cairo_curve_to(cr, lx + 170, ly + 30, lx + 150, ly + 38, lx + 120, ly + 38);
    cairo_line_to(cr, lx + 60, ly + 38);
    cairo_curve_to(cr, lx + 30, ly + 38, lx + 10, ly + 30, lx, ly);
    cairo_close_path(cr);
    Shaded(cr, Rgba{210, 206, 196, 255}, lx, ly, lx, ly + 38, 2);
    cairo_move_to(cr, lx + 6, ly + 8);
    cairo_line_to(cr, lx + 174, ly + 8);
    Stroke(cr, Rgba{150, 60, 40, 255}, 3);
    // coiled rope and a pair of bollards by the rail
    for (int k = 0; k < 2; ++k) {
        // Two bollards by the rail on the left.
        Oval(cr, W * (0.07 + k * 0.06), H * 0.68, 16, 7);
        Shaded(cr, Rgba{60, 62, 68, 255}, 0, H * 0.66, 0, H * 0.7, 2);
    }
    // Four rope rings shrinking inward, 8 pixels narrower each, on the right.
    for (int r = 0; r < 4; ++r) {
        Oval(cr, W * 0.9, H * 0.7, 40 - r * 8, 13 - r * 2.5);
        Stroke(cr, Rgba{170, 150, 110, 255}, 4);
    }
    // the open hatch in the middle of the deck, lamplight coming up from below
    const double hx = W * 0.5, hy = H * 0.8;
    // The lamplight is drawn first, so the hatch's frame is drawn over the glow.
    Lamp_Glow(cr, hx, hy, 200, 0.35);
    cairo_move_to(cr, hx - 90, hy - 30);
    cairo_line_to(cr, hx + 90, hy - 30);
    cairo_line_to(cr, hx + 110, hy + 30);
    cairo_line_to(cr, hx - 110, hy + 30);
    cairo_close_path(cr);
    Shaded(cr, Rgba{90, 92, 98, 255}, 0, hy - 30, 0, hy + 30, 2.5);
    // The lit opening is inset inside the frame, filled from a bright top to a darker foot.
    cairo_move_to(cr, hx - 74, hy - 20);
    cairo_line_to(cr, hx + 74, hy - 20);
    cairo_line_to(cr, hx + 90, hy + 22);
    cairo_line_to(cr, hx - 90, hy + 22);
    cairo_close_path(cr);
    cairo_pattern_t* light = cairo_pattern_create_linear(0, hy - 20, 0, hy + 22);
    cairo_pattern_add_color_stop_rgb(light, 0, 1.0, 0.8, 0.45);
    cairo_pattern_add_color_stop_rgb(light, 1, 0.75, 0.45, 0.2);
    cairo_set_source(cr, light);
    cairo_fill(cr);
    cairo_pattern_destroy(light);
    // Four rungs 10 pixels apart, drawn over the light.
    for (int k = 0; k < 4; ++k) { // the ladder's rungs going down
        cairo_move_to(cr, hx - 30, hy - 12 + k * 10);
        cairo_line_to(cr, hx + 30, hy - 12 + k * 10);
        Stroke(cr, Rgba{80, 52, 30, 255}, 3);
    }
    // The lid lies to the left of the hatch.
    cairo_move_to(cr, hx - 140, hy - 36); // its lid thrown back
    cairo_line_to(cr, hx - 92, hy - 34);
    cairo_line_to(cr, hx - 112, hy + 32);
    cairo_line_to(cr, hx - 170, hy + 24);
    cairo_close_path(cr);
    Shaded(cr, Rgba{100, 104, 110, 255}, hx - 170, 0, hx - 92, 0, 2.5);
}

// A submarine pen: concrete vault, black water, a conning tower
void Submarine_Pen(cairo_t* cr, Rng& rng, double W, double H) {
    // The vault, then five ribs W/4 apart, each curving down to the waterline at 0.55·H.
    Gradient_Box(cr, 0, 0, W, H, Rgba{90, 92, 90, 255}, Rgba{40, 42, 40, 255});
    for (int k = 0; k < 5; ++k) { // the vault's ribs
        cairo_move_to(cr, k * W / 4, 0);
        cairo_curve_to(cr, k * W / 4 - 20, H * 0.2, k * W / 4 - 20, H * 0.4, k * W / 4, H * 0.55);
        Stroke(cr, Rgba{60, 62, 60, 255}, 14);
    }
    // Four lamps hang along the roof, their glows painted over the ribs.
    for (int k = 0; k < 4; ++k) Lamp_Glow(cr, W * (0.12 + 0.25 * k), H * 0.08, 160, 0.35);
    // Black water from 0.55·H down to the quay.
    Gradient_Box(cr, 0, H * 0.55, W, H * 0.3, Rgba{20, 40, 50, 255}, Rgba{10, 20, 26, 255});
    // Thirty faint ripples, each taking four draws.
    for (int k = 0; k < 30; ++k) {
        cairo_rectangle(cr, rng.Next() * W, H * 0.56 + rng.Next() * H * 0.28, 20 + rng.Next() * 30, 2);
        Fill(cr, kWhite, 0.15);
    }
    // The hull's oval, then the tower over it, and the periscope above the tower.
    Oval(cr, W * 0.55, H * 0.62, W * 0.38, H * 0.05); // the hull and its tower
    Shaded(cr, Rgba{60, 66, 70, 255}, 0, H * 0.57, 0, H * 0.67, 3);
    Rounded_Rect(cr, W * 0.5, H * 0.42, W * 0.1, H * 0.18, 10);
    Shaded(cr, Rgba{66, 72, 76, 255}, W * 0.5, 0, W * 0.6, 0, 3);
    cairo_rectangle(cr, W * 0.54, H * 0.32, 6, H * 0.1);
    Fill(cr, Rgba{50, 50, 54, 255});
    // The quay is drawn after the hull, so its top edge hides the hull's lower part.
    Gradient_Box(cr, 0, H * 0.85, W, H * 0.15, Rgba{120, 118, 110, 255}, Rgba{70, 68, 62, 255}); // the quay
    // Hazard stripes alternating by parity along the quay's edge.
    for (int k = 0; k < 10; ++k) {
        cairo_rectangle(cr, k * W / 10 + 20, H * 0.85, 50, 8);
        Fill(cr, k % 2 ? Rgba{220, 190, 40, 255} : kBlack);
    }
}

// A concrete corner of an enemy bunker
void Bunker_Corner(cairo_t* cr, Rng&, double W, double H) {
    // Shuttering bricks in six rows, odd rows shifted W/10 like a bond.
    Gradient_Box(cr, 0, 0, W, H, Rgba{120, 118, 108, 255}, Rgba{60, 58, 54, 255});
    for (int r = 0; r < 6; ++r) // shuttering marks
        for (int k = 0; k < 5; ++k) {
            cairo_rectangle(cr, k * W / 5 + (r % 2) * W / 10, r * H * 0.12, W / 5, H * 0.12);
            Stroke(cr, Rgba{80, 78, 72, 255}, 2, 0.5);
        }
    // The firing slit, off to the right (not under a page's title): a thin band of sky
    // and sea seen through the concrete, deep in its embrasure.
    cairo_rectangle(cr, W * 0.56, H * 0.2, W * 0.34, H * 0.05);
    // The slit's dark surround first, then a band of sky and a thinner band of sea inside it, then
    // an ink frame.
    Fill(cr, Rgba{40, 40, 40, 255});
    Gradient_Box(cr, W * 0.57, H * 0.21, W * 0.32, H * 0.02, Rgba{150, 180, 200, 255}, Rgba{200, 210, 200, 255});
    Gradient_Box(cr, W * 0.57, H * 0.23, W * 0.32, H * 0.012, Rgba{70, 100, 120, 255}, Rgba{50, 76, 96, 255});
    cairo_rectangle(cr, W * 0.56, H * 0.2, W * 0.34, H * 0.05);
    Stroke(cr, kInk, 4);
    // A glow from the slit spreads light into the bunker.
    Lamp_Glow(cr, W * 0.73, H * 0.22, 260, 0.25);
    // Only the middle crate (k == 1) is raised, by 0.1·H, and marked. The bool converts to 0 or 1
    // inside the product.
    for (int k = 0; k < 3; ++k) Crate(cr, W * (0.04 + 0.12 * k), H * (0.62 - 0.1 * (k == 1)), W * 0.12,
                                      H * 0.16, k == 1 ? "TNT" : "");
    Sandbags(cr, W * 0.55, H * 0.96, 9, 3);
    Gradient_Box(cr, 0, H * 0.86, W, H * 0.14, Rgba{70, 66, 60, 255}, Rgba{40, 38, 34, 255});
}

// The share of a room portrait's width that its page edge takes, beyond the view.
constexpr double kRoomEdge = 0.05;

// A theme name and its painter. Every painter takes the generator and the width and height it
// paints over.
struct Named_Room {
    const char* name;
    void (*draw)(cairo_t*, Rng&, double, double);
};
// The names here are the theme= values; a new room needs both a painter and a line in this table.
const Named_Room kRooms[] = {
    {"hq", Hq_Tent},        {"drill", Drill_Ground},   {"cards", Card_Tent}, {"store", Store_Room},
    {"mess", Mess_Tent},    {"workshop", Workshop},    {"kennel", Kennel},   {"range", Range_Booth},
    {"office", Office},     {"chart", Chart_Table},    {"ward", Ward},       {"deck", Warship_Deck},
    {"quarterdeck", Quarterdeck_Night}, {"pen", Submarine_Pen}, {"bunker", Bunker_Corner}, {"hq_victory", Hq_Victory},
    {"hq_return", Hq_Return}, {"hq_farm", Hq_Farm},
};

bool Room(cairo_t* cr, const std::string& theme, double W, double H, uint32_t seed, std::string& error) {
    // Seeding from the caller's value makes the picture repeat run to run for the same image name.
    Rng rng(seed);
    const Named_Room* drawn = nullptr;
    // The loop runs to the end without breaking, so if a name were listed twice, the later entry
    // would win.
    for (const Named_Room& n : kRooms)
        if (theme == n.name) drawn = &n;
    // An unknown theme writes the error and paints nothing. On success, error is left untouched.
    if (drawn == nullptr) {
        error = "unknown room '" + theme + "'";
        return false;
    }
    drawn->draw(cr, rng, W, H);
    return true;
}

// Night: the place darkens to lamplight.
void Night_Over(cairo_t* cr, double x, double y, double w, double h, bool keep_alpha) {
    // Everything is clipped to the given rectangle, and the restore at the end removes both the
    // clip and the operator.
    cairo_save(cr);
    cairo_rectangle(cr, x, y, w, h);
    cairo_clip(cr);
    // With ATOP, the tint lands only where the picture already has paint and leaves its alpha as
    // it was, so a portrait's transparent background stays transparent.
    if (keep_alpha) cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
    // A half-alpha blue-black wash darkens the whole rectangle.
    cairo_set_source_rgba(cr, 0.04, 0.05, 0.16, 0.5);
    cairo_paint(cr);
    // Then a warm glow centred at 35% across and 30% down, reaching 0.7·w, lightens it again as if
    // from a lamp.
    cairo_pattern_t* g = cairo_pattern_create_radial(x + w * 0.35, y + h * 0.3, 10, x + w * 0.35, y + h * 0.3, w * 0.7);
    cairo_pattern_add_color_stop_rgba(g, 0, 1.0, 0.75, 0.35, 0.25);
    cairo_pattern_add_color_stop_rgba(g, 1, 1.0, 0.6, 0.2, 0.0);
    cairo_set_source(cr, g);
    cairo_paint(cr);
    cairo_pattern_destroy(g);
    cairo_restore(cr);
}

// A dog ignores view. Only a person can be seen from behind, and any other view goes to Person.
void Draw_Look(cairo_t* cr, const Look& l, int frame, double x, double y, double w, double h) {
    if (l.kind == "dog") Dog(cr, l, frame, x, y, w, h);
    else if (l.view == "back") Back_View(cr, l, frame, x, y, w, h);
    else Person(cr, l, frame, x, y, w, h);
}

} // namespace

// Three kinds of picture come from the same Look: a speaker standing in a room when room= is
// given, a shooting-gallery target when target=1, and otherwise a bust, plain or in a medallion.
// The Look is read first, so its errors take precedence over the others.
bool Paint_Portrait(const std::string& root, const std::string& image, const Art_Args& args, std::string& error) {
    Look l;
    if (!Read_Look(args, l, error)) return false;
    // room= takes precedence over target= and frame=, so neither is read when room= is given.
    auto it = args.find("room");
    if (it != args.end()) {
        // The speaker in her own room: a whole view, the person standing right of centre.
        // The room is the left portrait, which slides in from the left over the page below:
        // its right-hand edge is a page's (kRoomEdge of the picture's width beyond the view's
        // width, which the scene gives the object), so the edge that leads in is paper with
        // its shadow and not a seam.
        const std::string room = it->second;
        // The cell painter cannot return a failure, so it leaves the room's error here, and it is
        // moved into `error` after Write_Sheet returns.
        std::string bad;
        const bool ok = Write_Sheet(
            root, image, SheetLayout{768, 480, 2, 1}, false,
            [&](cairo_t* cr, int f, double x, double y, double cw, double h) {
                // The cell is the view plus a margin kRoomEdge of the view's width. A cell 1050
                // wide gives a 1000-wide view and a 50-wide margin for the page edge.
                const double w = cw / (1.0 + kRoomEdge);
                cairo_save(cr);
                // The room and the speaker are clipped to the view, so nothing is drawn into the
                // margin but the page edge.
                cairo_rectangle(cr, x, y, w, h);
                cairo_clip(cr);
                cairo_save(cr);
                cairo_translate(cr, x, y);
                // Maps the room's 1024 x 640 space onto the view. When the view's proportions
                // differ, the room stretches to fit.
                cairo_scale(cr, w / 1024.0, h / 640.0);
                // On an unknown theme, both saves are popped before returning, so the context is
                // left balanced.
                if (!Room(cr, room, 1024, 640, Name_Hash(image), bad)) {
                    cairo_restore(cr);
                    cairo_restore(cr);
                    return;
                }
                cairo_restore(cr);
                // left of the middle, below the upper speech box
                Draw_Look(cr, l, f, x + w * 0.05, y + h * 0.34, w * 0.36, h * 0.66);
                // keep_alpha is false because the room leaves no transparent pixels inside the
                // view.
                if (l.night) Night_Over(cr, x, y, w, h, false);
                // Removes the clip, so the page edge can draw out into the margin.
                cairo_restore(cr);
                cairo_save(cr);
                cairo_translate(cr, x, y);
                // The edge lies at x = w in the cell's own coordinates, with the margin cw − w to
                // its right (side +1).
                Page_Edge(cr, w, h, cw - w, +1);
                cairo_restore(cr);
            },
            // The room fills the view to its edges: a cleared rim would show the page under it
            // as a dark line along the top and the left.
            {{0, 0, 0, 0}, {1, 0, 1, 1}}, 1.0f, 1.0f, 150, false);
        // Write_Sheet may still report success after a room failed, so both results are combined.
        if (!bad.empty()) error = bad;
        return ok && bad.empty();
    }
    auto target = args.find("target");
    // Only the exact value "1" makes a target; any other value falls through to the bust.
    if (target != args.end() && target->second == "1") {
        // A pop-up target of the shooting gallery: the figure painted on a plywood board on
        // its stick. Animations: 0 up, 1 aiming, 2 shot down, 3 hit, 4 firing, 5 going down.
        return Write_Sheet(root, image, SheetLayout{256, 256, 2, 2}, true,
                           [&](cairo_t* cr, int f, double x, double y, double w, double h) {
                               // The stick, then the plywood board over it, then the figure
                               // painted on the board.
                               cairo_rectangle(cr, x + w * 0.46, y + h * 0.8, w * 0.08, h * 0.2);
                               Shaded(cr, Rgba{120, 86, 52, 255}, x, 0, x + w, 0, 2);
                               Rounded_Rect(cr, x + w * 0.04, y + h * 0.04, w * 0.92, h * 0.86, w * 0.2);
                               Shaded(cr, Rgba{196, 170, 120, 255}, x, y, x + w, y + h, std::max(2.0, w / 80));
                               // Frame 3 also closes the figure's eyes, because Eyes and Dog both
                               // blink on frame 3.
                               Draw_Look(cr, l, f, x + w * 0.1, y + h * 0.06, w * 0.8, h * 0.8);
                               if (f == 3) { // shot down: a splintered hole through the board
                                   const double hx = x + w * 0.5, hy = y + h * 0.2;
                                   for (int k = 0; k < 7; ++k) {
                                       cairo_move_to(cr, hx, hy);
                                       // Seven splinters 0.9 radian apart cover about a full turn
                                       // round the hole.
                                       cairo_line_to(cr, hx + std::cos(k * 0.9) * w * 0.12,
                                                     hy + std::sin(k * 0.9) * w * 0.1);
                                       Stroke(cr, Rgba{240, 220, 170, 255}, std::max(1.5, w / 100));
                                   }
                                   Circle(cr, hx, hy, w * 0.05);
                                   Fill_Keep(cr, kBlack);
                                   Stroke(cr, Rgba{150, 110, 60, 255}, std::max(2.0, w / 80));
                               }
                           },
                           {{0}, {0, 1, 0, 2}, {3}, {2}, {1}, {0}}, 0.3f, 0.3f, 110);
    }
    // A speaker shown apart from the foot of the view: the bust in a round brass frame, so
    // that nowhere does the frame of the picture cut it.
    auto frame = args.find("frame");
    // A frame argument other than "medallion" is an error, and an absent one gives the plain bust.
    const bool medallion = frame != args.end() && frame->second == "medallion";
    if (frame != args.end() && !medallion) {
        error = "unknown portrait frame '" + frame->second + "'";
        return false;
    }
    return Write_Sheet(root, image, SheetLayout{256, 256, 2, 2}, true,
                       [&](cairo_t* cr, int f, double x, double y, double w, double h) {
                           if (!medallion) {
                               // The 4-pixel inset keeps the bust's outlines off the cell's rim.
                               Draw_Look(cr, l, f, x + 4, y + 4, w - 8, h - 8);
                               // keep_alpha is true so the night tint does not fill the
                               // transparent background.
                               if (l.night) Night_Over(cr, x, y, w, h, true);
                               return;
                           }
                           // For w = 256, the disc's radius is 117.8 and the gold rim is 9.0 wide.
                           const double cx = x + w / 2, cy = y + h / 2, r = w * 0.46, rim = w * 0.035;
                           // The disc's clip holds for the background, the bust and the night
                           // tint, then the restore lifts it before the rim is stroked.
                           cairo_save(cr);
                           Circle(cr, cx, cy, r);
                           cairo_clip(cr);
                           // The background gradient fills only the disc, because the clip is in
                           // force.
                           cairo_pattern_t* g = cairo_pattern_create_linear(0, y, 0, y + h);
                           cairo_pattern_add_color_stop_rgb(g, 0, 0.86, 0.82, 0.7);
                           cairo_pattern_add_color_stop_rgb(g, 1, 0.62, 0.56, 0.44);
                           cairo_set_source(cr, g);
                           cairo_paint(cr);
                           cairo_pattern_destroy(g);
                           Draw_Look(cr, l, f, x + w * 0.1, y + h * 0.08, w * 0.8, h * 0.8);
                           if (l.night) Night_Over(cr, x, y, w, h, true);
                           cairo_restore(cr);
                           // The rim is stroked twice on the same circle: first dark at rim + 4,
                           // then gold at rim, so 2 pixels of dark show on each side of the gold.
                           Circle(cr, cx, cy, r);
                           Set_Rgb(cr, kInk);
                           cairo_set_line_width(cr, rim + 4);
                           cairo_stroke(cr);
                           Circle(cr, cx, cy, r);
                           Set_Rgb(cr, Rgba{196, 156, 72, 255});
                           cairo_set_line_width(cr, rim);
                           cairo_stroke(cr);
                       },
                       // silent with a blink now and then; talking; two single looks
                       {{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3},
                        {1, 2, 0, 1, 2, 1, 0, 2, 1, 0, 2, 1, 1, 2, 0, 1, 0, 2, 1, 0},
                        {2},
                        {3}},
                       0.3f, 0.3f, 110);
}

bool Paint_Banner(const std::string& root, const std::string& image, const Art_Args& args, std::string& error) {
    // The cloth colour used when colour= is absent.
    Rgba cloth{34, 34, 38, 255};
    auto it = args.find("colour");
    if (it != args.end() && !Find(CLOTH, std::size(CLOTH), it->second, cloth)) {
        error = "unknown colour '" + it->second + "'";
        return false;
    }
    // A fixed 256 x 320 picture, saved keyed, with a one-cell animation definition beside it.
    const double W = 256, H = 320;
    Paint p((int)W, (int)H);
    cairo_t* cr = p.cr();
    // The crossbar, with a cord from its ends up to a point above its middle.
    cairo_rectangle(cr, 10, 14, W - 20, 12); // the crossbar and its cord
    Shaded(cr, Rgba{120, 84, 50, 255}, 0, 14, 0, 26, 2);
    cairo_move_to(cr, 20, 16);
    cairo_line_to(cr, W / 2, 2);
    cairo_line_to(cr, W - 20, 16);
    Stroke(cr, Rgba{200, 180, 120, 255}, 2);
    cairo_move_to(cr, 24, 26); // the cloth, torn along its foot
    cairo_line_to(cr, W - 24, 26);
    cairo_line_to(cr, W - 28, H - 40);
    // The torn foot runs from right to left in nine points. Odd points hang 26 pixels lower, and k
    // % 3 adds 0, 6 or 12 more, so the tear never repeats evenly.
    for (int k = 8; k >= 0; --k)
        cairo_line_to(cr, 28 + k * (W - 56) / 8, H - 40 + (k % 2 ? 26 : 0) + (k % 3) * 6);
    cairo_close_path(cr);
    Shaded(cr, cloth, 0, 26, W, H, 3);
    Circle(cr, W / 2, H * 0.42, 62); // the emblem
    Fill_Keep(cr, Rgba{170, 30, 30, 255});
    Stroke(cr, kWhite, 4);
    // Four arms turned 45° plus 90°·k about the emblem's centre. The restore comes before Fill,
    // and the path keeps its turned shape.
    for (int k = 0; k < 4; ++k) { // a jagged cross
        cairo_save(cr);
        cairo_translate(cr, W / 2, H * 0.42);
        cairo_rotate(cr, k * kPi / 2 + kPi / 4);
        cairo_move_to(cr, 0, -6);
        cairo_line_to(cr, 48, -12);
        cairo_line_to(cr, 40, 0);
        cairo_line_to(cr, 48, 12);
        cairo_line_to(cr, 0, 6);
        cairo_close_path(cr);
        cairo_restore(cr);
        Fill(cr, kBlack);
    }
    // Three holes in a line falling slightly to the right.
    for (int k = 0; k < 3; ++k) { // bullet holes
        Circle(cr, 60 + k * 62, H * 0.72 - k * 14, 5);
        Fill(cr, kBlack);
    }
    // One cell, shown full-size, in a single one-frame animation.
    writers::AnimDef d;
    d.width = 1.0f;
    d.height = 1.0f;
    d.anims = {{0}};
    // && stops at the first failure, so no .dat is written when the TGA cannot be saved.
    return p.Save(root + "/" + image + ".tga", true) && writers::Write_Anim_Def(root + "/" + image + ".dat", d);
}

// Paints a room as a single opaque 1024 x 640 picture, without a speaker or a page edge.
bool Paint_Room(const std::string& root, const std::string& image, const Art_Args& args, std::string& error) {
    auto theme = args.find("theme");
    // theme= is required. Any other missing argument keeps its default.
    if (theme == args.end()) {
        error = "a room needs theme=";
        return false;
    }
    Paint p(1024, 640);
    // The seed comes from the image name, as it does for a room behind a portrait, so the same
    // name gives the same room in both.
    if (!Room(p.cr(), theme->second, 1024, 640, Name_Hash(image), error)) return false;
    auto night = args.find("night");
    // keep_alpha is false because the room covers the whole picture.
    if (night != args.end() && night->second == "1") Night_Over(p.cr(), 0, 0, 1024, 640, false);
    auto dark = args.find("dark");
    // Applied after night when both are given, so the ruin darkens the night scene further.
    if (dark != args.end() && dark->second == "1") { // ruined, after the attack
        cairo_set_source_rgba(p.cr(), 0.05, 0.03, 0.02, 0.6);
        cairo_paint(p.cr());
    }
    writers::AnimDef d;
    d.width = 1.0f;
    d.height = 1.0f;
    d.anims = {{0}};
    // Saved unkeyed, so the picture keeps its own colours with no key colour.
    return p.Save(root + "/" + image + ".tga", false) && writers::Write_Anim_Def(root + "/" + image + ".dat", d);
}

// Paints one cell into a context the caller owns, with no sheet written. The caller chooses the
// frame: 1 and 2 open the mouth, and 3 blinks.
bool Draw_Portrait_Cell(cairo_t* cr, const Art_Args& args, int frame, double x, double y, double w, double h,
                        std::string& error) {
    Look l;
    // Only the Look's arguments are read; room, target and frame are ignored here.
    if (!Read_Look(args, l, error)) return false;
    Draw_Look(cr, l, frame, x, y, w, h);
    return true;
}

} // namespace painters
