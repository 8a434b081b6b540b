/*
 * Paints the page art: posed figures of soldiers and other people built from joint angles, and a
 * set of props, each written out as one picture or as a sheet of animation cells. A pose name
 * expands into frames (Frames_Of). Place turns each frame into joint positions in head units,
 * standing on the ground at the origin. Turn_Of and Turned tip lying poses about the hip, and
 * Reach measures every frame, so that Page_Figure and Draw_Page_Figure can choose one head-unit
 * size for all of them. Draw_Figure then paints back to front: far limbs, pack, tunic, near leg,
 * head, what is held, near arm. Page_Prop maps a look name to a still picture or a one-row sheet,
 * and a daylight wash is laid over each.
 */
#include "content/painters/page_art.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <sstream>
#include <tuple>
#include <vector>

#include "content/painters/cut_art.h"
#include "content/painters/kit.h"
#include "content/painters/paint.h"
#include "content/writers/art.h"

namespace painters {

namespace {

using writers::Mix;
using writers::Rgba;
using writers::Shade;
using writers::SheetLayout;

// Pose angles are written in degrees, and both the trigonometry and cairo want radians.
double Rad(double deg) { return deg * kPi / 180.0; }

// The palette shared by figures and props; kInk is the outline colour that Part and Outline_Fill
// stroke in.
const Rgba kInk{24, 22, 20, 255}, kSkin{226, 184, 146, 255}, kBoot{48, 38, 30, 255}, kWood{120, 84, 48, 255},
    kSteel{70, 72, 76, 255}, kWhite{240, 238, 228, 255}, kSand{210, 188, 138, 255};

// ---- People ----

enum class Headgear { brodie, stahl, peaked, wimple, sailor, straw };

// How one side is dressed. Look_Of fills it, and Draw_Figure, Head and Reach read it.
struct Look {
    // The order coat, trousers, hat, belt (then head, then rifle) is what Look_Of's brace lists
    // rely on, so reordering these fields silently swaps colours there.
    Rgba coat, trousers, hat, belt;
    Headgear head = Headgear::brodie;
    // When false, Draw_Page_Figure and Page_Figure set each frame's rifle to none, whatever the
    // pose asks for.
    bool rifle = true;
    // Extras, each drawn by Draw_Figure or Head: an armband on the near upper arm, a red sash with
    // a red cap band, a moustache, a swagger stick at the near hand, and straw at the collar.
    bool armband = false, sash = false, moustache = false, cane = false, straw = false;
};

// Returns false for an unknown side and leaves l untouched. Each known branch assigns a whole new
// Look, so fields it doesn't mention fall back to the defaults (brodie helmet, rifle carried, no
// extras). Flags are set only after that assignment.
bool Look_Of(const std::string& side, Look& l) {
    // One olive is shared by the friend's and the sergeant's coats, so the two read as the same
    // uniform.
    const Rgba olive{92, 108, 58, 255};
    // Friend: the default brodie helmet and a rifle. Its trousers are the coat olive darkened to
    // 85%.
    if (side == "friend") l = {olive, Shade(olive, 0.85f), Rgba{78, 92, 48, 255}, Rgba{176, 156, 104, 255}};
    else if (side == "mate") l = {Rgba{128, 120, 78, 255}, Rgba{110, 102, 66, 255}, Rgba{92, 100, 60, 255},
                                  Rgba{70, 56, 36, 255}};
    else if (side == "enemy") {
        // Enemy: the deep stahl helmet, still carrying the default rifle, plus an armband.
        l = {Rgba{64, 66, 72, 255}, Rgba{52, 54, 58, 255}, Rgba{44, 46, 50, 255}, Rgba{30, 30, 32, 255},
             Headgear::stahl};
        l.armband = true;
    } else if (side == "officer") {
        // Officer: peaked cap, no rifle. The sash also turns the cap band red in Head.
        l = {Rgba{36, 36, 40, 255}, Rgba{30, 30, 34, 255}, Rgba{30, 30, 34, 255}, Rgba{20, 20, 22, 255},
             Headgear::peaked, false};
        l.sash = true;
        l.moustache = true;
    } else if (side == "sarge") {
        // Sergeant: the friend's olive with a peaked cap, no rifle, and a cane instead.
        l = {olive, Shade(olive, 0.85f), Rgba{150, 120, 70, 255}, Rgba{90, 64, 40, 255}, Headgear::peaked, false};
        l.moustache = true;
        l.cane = true;
    } else if (side == "nun") {
        // Nun: the coat colour is also used for the veil, the habit and the top of the wimple, and
        // her hat colour is white.
        l = {Rgba{30, 30, 34, 255}, Rgba{30, 30, 34, 255}, kWhite, Rgba{30, 30, 34, 255}, Headgear::wimple, false};
    } else if (side == "sailor") {
        // Sailor: the white hat colour paints no cap, since Head's sailor case always draws
        // kWhite; the collar and cap band are fixed blues.
        l = {Rgba{40, 54, 92, 255}, Rgba{36, 48, 84, 255}, kWhite, Rgba{230, 228, 220, 255}, Headgear::sailor, false};
    } else if (side == "scarecrow") {
        // Scarecrow: Page_Figure draws this side with Draw_Scarecrow instead of Draw_Figure. Its
        // straw flag matters only when Draw_Figure paints the look.
        l = {Rgba{120, 84, 54, 255}, Rgba{96, 80, 60, 255}, Rgba{196, 168, 90, 255}, Rgba{170, 140, 70, 255},
             Headgear::straw, false};
        l.straw = true;
    } else
        return false;
    return true;
}

// A pose: the body's lean and the limbs' angles in degrees from straight down, positive
// towards the way the figure faces; `roll` turns the whole body about the hip (90: lying on
// its back, head behind).
struct Pose {
    // The torso's angle from straight up. Positive moves the shoulders forward (toward +x, the way
    // the figure faces).
    double lean = 0;
    // Each angle is absolute, measured from straight down, not relative to the segment above. A
    // shin at 0 hangs straight down whatever its thigh does.
    double near_thigh = 0, near_shin = 0, far_thigh = 0, far_shin = 0;
    // The standing default: the near arm a little forward and the far arm a little back, each
    // slightly bent.
    double near_arm = 10, near_fore = 10, far_arm = -8, far_fore = -4;
    // Degrees about the hip. Turn_Of rotates by it and lifts the body back onto the ground;
    // negative tips the figure forward onto its front.
    double roll = 0;
    // Rifle_Ends places the rifle for each value; none (or a look without a rifle) draws none.
    // Slung is painted behind the body, every other value in front.
    enum Rifle { none, side, port, shoulder, aim, overhead, slung } rifle = side;
    // Head skips the face when this is set, and Draw_Figure always gives the figure a pack.
    bool back = false;  // seen from behind
    bool glow = false;  // lit from within (lifted up)
    // Also reserves room in Reach for the crate in front of the near hand.
    bool crate = false; // carries a crate in front
    // Closes the eye in Head. The floating z's appear only while roll is 0.
    bool sleep = false;
    // Adds a radial flash just beyond the muzzle, and a larger muzzle pad in Reach.
    bool flash = false; // the rifle fires
};

// The frames of a pose by name; empty when the name is unknown.
std::vector<Pose> Frames_Of(const std::string& name) {
    // The default pose, started from in the one-frame branches below.
    Pose p;
    // Attention pulls both arms in close to straight down.
    if (name == "stand" || name == "attention") {
        if (name == "attention") p.near_arm = p.near_fore = 2, p.far_arm = p.far_fore = -2;
        return {p};
    }
    // Two mirror frames: k=0 swings the near leg back, k=1 swings it forward.
    if (name == "walk" || name == "run" || name == "carry") {
        // The swing angle s: 22 for walk, 38 for run and carry.
        const double s = name == "walk" ? 22 : 38;
        std::vector<Pose> f;
        for (int k = 0; k < 2; ++k) {
            Pose q;
            const double sign = k ? 1 : -1;
            q.lean = name == "walk" ? 4 : 14;
            q.near_thigh = sign * s;
            // A thigh swung back (sign < 0) bends its shin back by a further 0.9 s. Walk, k=0:
            // thigh -22, shin -22 - 19.8 = -41.8; k=1: thigh 22, shin 22.
            q.near_shin = sign * s - (sign > 0 ? 0 : s * 0.9);
            q.far_thigh = -sign * s;
            q.far_shin = -sign * s - (sign < 0 ? 0 : s * 0.9);
            // The arms swing against the legs at 80% of the stride, each forearm 30 degrees
            // further forward than its upper arm.
            q.near_arm = -sign * s * 0.8;
            q.near_fore = q.near_arm + 30;
            q.far_arm = sign * s * 0.8;
            q.far_fore = q.far_arm + 30;
            // Carry replaces the arm swing with both arms forward, forearms raised to hold the
            // crate, and no rifle.
            if (name == "carry") {
                q.near_arm = q.far_arm = 50;
                q.near_fore = q.far_fore = 95;
                q.rifle = Pose::none;
                q.crate = true;
            }
            // Run holds the rifle at port, arms bent forward across the chest, over the leg swing
            // computed above.
            if (name == "run") q.rifle = Pose::port, q.near_arm = 40, q.near_fore = 110, q.far_arm = 25, q.far_fore = 100;
            f.push_back(q);
        }
        return f;
    }
    // March: two frames, the rifle on the shoulder.
    if (name == "march") {
        std::vector<Pose> f;
        for (int k = 0; k < 2; ++k) {
            Pose q;
            const double sign = k ? 1 : -1;
            // The knee lifts as the thigh comes forward: the forward shin hangs at 10, the back
            // one trails at -20.
            q.near_thigh = sign * 24;
            q.near_shin = sign > 0 ? 10 : -20;
            q.far_thigh = -sign * 24;
            q.far_shin = sign < 0 ? 10 : -20;
            // The near arm stays bent up at 150 to hold the shouldered rifle. Only the far arm
            // swings.
            q.near_arm = 15;
            q.near_fore = 150;
            q.far_arm = sign * 22;
            q.far_fore = sign * 22 + 25;
            q.rifle = Pose::shoulder;
            f.push_back(q);
        }
        return f;
    }
    if (name == "salute") { // the right hand to the brim: facing right, that is the far arm,
                            // behind the head, which keeps the face in view
        p.far_arm = 105;
        // A forearm angle past 180 points up and back: 215 folds the far hand up behind the brow.
        p.far_fore = 215;
        p.near_arm = p.near_fore = 2;
        p.rifle = Pose::slung;
        return {p};
    }
    // Two frames each, the arms raised close to straight up (180 is straight up). The frames
    // differ a little, so the arms move.
    if (name == "cheer" || name == "wave" || name == "hands_up") {
        std::vector<Pose> f;
        for (int k = 0; k < 2; ++k) {
            Pose q;
            if (name == "cheer") {
                // Cheer: the near arm rises from 150 to 170 between frames, and the rifle is held
                // overhead at the hands.
                q.near_arm = 150 + k * 20;
                q.near_fore = 170 + k * 10;
                q.far_arm = 140 + k * 25;
                q.far_fore = 165 + k * 15;
                q.rifle = Pose::overhead;
                q.lean = -4;
            } else if (name == "wave") {
                // Wave: the near arm stays raised while its forearm swings from 150 to 190.
                q.near_arm = 140;
                q.near_fore = 150 + k * 40;
                q.rifle = Pose::slung;
            } else {
                // Hands up: both arms together at 165, then 161, with no rifle.
                q.near_arm = q.far_arm = 165 - k * 4;
                q.near_fore = q.far_fore = 175;
                q.rifle = Pose::none;
            }
            f.push_back(q);
        }
        return f;
    }
    if (name == "point" || name == "watch") {
        // Point holds the near arm straight forward (90). Watch raises it and folds the forearm
        // back to 205, up toward the head.
        if (name == "point") p.near_arm = 90, p.near_fore = 95;
        else p.near_arm = 110, p.near_fore = 205;
        p.rifle = Pose::slung;
        return {p};
    }
    // Two frames with the near hand raised toward the face, the far hand on the hip, leaning back
    // slightly.
    if (name == "whistle") {
        std::vector<Pose> f;
        for (int k = 0; k < 2; ++k) {
            Pose q;
            q.near_arm = 55 + k * 6;
            q.near_fore = 165 + k * 8;
            q.far_arm = -25;
            q.far_fore = 70; // a hand on the hip
            q.rifle = Pose::none;
            q.lean = -3;
            f.push_back(q);
        }
        return f;
    }
    // Crouch: a deep forward lean (50) with the thighs nearly level and the shins back. Scavenge
    // moves its near arm between frames; crouch keeps it still.
    if (name == "crouch" || name == "scavenge") {
        std::vector<Pose> f;
        for (int k = 0; k < 2; ++k) {
            Pose q;
            q.lean = 50;
            q.near_thigh = 75;
            q.near_shin = -25;
            q.far_thigh = 60;
            q.far_shin = -40;
            q.near_arm = name == "scavenge" ? 20 + k * 25 : 40;
            q.near_fore = name == "scavenge" ? 10 + k * 30 : 60;
            q.far_arm = 30 - k * 10;
            q.far_fore = 20;
            q.rifle = Pose::slung;
            f.push_back(q);
        }
        return f;
    }
    // Two frames: steady aim, then the same aim with the flash and a slight lean back.
    if (name == "fire") { // standing, aiming, the muzzle flashing
        p.near_arm = 78;
        p.near_fore = 92;
        p.far_arm = 70;
        p.far_fore = 84;
        p.near_thigh = 12;
        p.far_thigh = -10;
        p.rifle = Pose::aim;
        Pose q = p;
        q.flash = true;
        q.lean = -4;
        return {p, q};
    }
    // The roll turns the whole body forward. Arm and forearm at the same angle (68) make a
    // straight arm; 10 against 125 bends it.
    if (name == "pushup") { // face down on hands and toes, arms straight, then bent
        std::vector<Pose> f;
        for (int k = 0; k < 2; ++k) {
            Pose q;
            q.roll = k ? -80 : -68; // tipped forward (the angles below are the body's own)
            q.near_arm = q.far_arm = k ? 10 : 68;
            q.near_fore = q.far_fore = k ? 125 : 68;
            q.near_thigh = q.far_thigh = 0;
            q.near_shin = q.far_shin = -8;
            q.rifle = Pose::none;
            f.push_back(q);
        }
        return f;
    }
    // One frame.
    if (name == "hurt") { // stooped, a hand pressed to the side
        p.lean = 16;
        p.near_arm = 25;
        p.near_fore = 125;
        p.far_arm = 10;
        p.far_fore = 20;
        p.near_thigh = 10;
        p.near_shin = 4;
        p.rifle = Pose::none;
        return {p};
    }
    // Kneel: the near thigh level with its shin planted, the far thigh down with its shin lying
    // back along the ground (-88). Aim adds both arms forward at the rifle.
    if (name == "kneel" || name == "aim") {
        p.near_thigh = 85;
        p.near_shin = 0;
        p.far_thigh = 5;
        p.far_shin = -88;
        if (name == "aim") {
            p.near_arm = 75;
            p.near_fore = 92;
            p.far_arm = 65;
            p.far_fore = 80;
            p.rifle = Pose::aim;
        }
        return {p};
    }
    // Sit and sleep share one seated pose leaning back. Sleep only adds the closed eye and the
    // z's, and the rifle rests at port.
    if (name == "sit" || name == "sleep") {
        p.lean = -18;
        p.near_thigh = 85;
        p.near_shin = 60;
        p.far_thigh = 80;
        p.far_shin = 40;
        p.near_arm = 25;
        p.near_fore = 70;
        p.far_arm = 15;
        p.far_fore = 60;
        p.rifle = Pose::port;
        p.sleep = name == "sleep";
        return {p};
    }
    // Seen from behind: no face, the pack drawn, the rifle slung.
    if (name == "back") {
        p.back = true;
        p.rifle = Pose::slung;
        p.near_arm = 15;
        p.near_fore = 35;
        return {p};
    }
    // Roll 90 lays the figure on its back; rise tips it 80. Sleep is set for both, so the eye is
    // shut, but no z's are drawn because roll isn't 0.
    if (name == "lie" || name == "rise") {
        p.roll = name == "lie" ? 90 : 80;
        // Lying still, the near arm along his side (flung back it would lie across the face);
        // rising, reaching up into the light.
        p.near_arm = name == "lie" ? 10 : 120;
        p.near_fore = name == "lie" ? 16 : 150;
        p.far_arm = -25;
        p.far_fore = -15;
        p.near_thigh = -4;
        p.far_thigh = 6;
        p.near_shin = 8;
        p.far_shin = 16;
        p.rifle = Pose::none;
        p.glow = name == "rise";
        p.sleep = true;
        // Rise gets a second frame with the arm reaching further up, so the hand moves within the
        // glow.
        if (name == "rise") {
            Pose q = p;
            q.near_arm = 110;
            q.near_fore = 140;
            return {p, q};
        }
        return {p};
    }
    // Four frames rolling 0, 30, 60 and 90 degrees, the near arm flung out further each time. Only
    // the last has its eyes shut. Page_Figure holds that last frame.
    if (name == "topple") {
        std::vector<Pose> f;
        for (int k = 0; k < 4; ++k) {
            Pose q;
            q.roll = k * 30.0;
            q.near_arm = 10 + k * 30;
            q.near_fore = 20 + k * 40;
            q.far_arm = -8 - k * 8;
            q.near_thigh = k * 4.0;
            q.rifle = Pose::none;
            q.sleep = k == 3;
            f.push_back(q);
        }
        return f;
    }
    // An unknown name gives no frames. Draw_Page_Figure returns false and Page_Figure reports the
    // name.
    return {};
}

// Joint positions in head units, y growing downward. After Place the lowest drawn point sits on y
// = 0 and the hip is at x = 0.
struct Joints {
    double hx, hy;   // hip
    double sx, sy;   // shoulders
    double nx, ny;   // head centre
    // Each joint is an {x, y} pair.
    double nk[2], nf[2], fk[2], ff[2]; // knees and feet (near, far)
    double ne[2], nh[2], fe[2], fh[2]; // elbows and hands
};

// Line widths below are in head units because the figure is drawn scaled by u. At u = 30 pixels
// this ink is about 2.5 pixels wide.
constexpr double kLine = 0.085; // the ink's width, in head units

// The joints of a pose standing on the ground at (0, 0), facing right, in units of the head.
Joints Place(const Pose& p) {
    // Segment lengths in head units. A straight leg is 3.35 tall, and the shoulders stand 2.35
    // above the hip.
    const double thigh = 1.7, shin = 1.65, torso = 2.35, neck = 0.6, upper = 1.18, fore = 1.1;
    Joints j{};
    // Angles are measured from straight down, so sin gives the forward offset and cos the downward
    // one. 0 hangs straight down, 90 points straight forward, 180 straight up.
    auto limb = [](double x, double y, double len, double deg, double* out) {
        out[0] = x + len * std::sin(Rad(deg));
        out[1] = y + len * std::cos(Rad(deg));
    };
    j.hx = 0;
    // The hip starts one straight leg above 0. The shift at the end moves the whole figure onto
    // the ground.
    j.hy = -(thigh + shin);
    limb(j.hx, j.hy, thigh, p.near_thigh, j.nk);
    limb(j.nk[0], j.nk[1], shin, p.near_shin, j.nf);
    limb(j.hx, j.hy, thigh, p.far_thigh, j.fk);
    limb(j.fk[0], j.fk[1], shin, p.far_shin, j.ff);
    // The shoulders lie along the lean from the hip, and the head centre further along the same
    // line, past the neck.
    j.sx = j.hx + torso * std::sin(Rad(p.lean));
    j.sy = j.hy - torso * std::cos(Rad(p.lean));
    j.nx = j.hx + (torso + neck) * std::sin(Rad(p.lean));
    j.ny = j.hy - (torso + neck) * std::cos(Rad(p.lean));
    limb(j.sx, j.sy, upper, p.near_arm, j.ne);
    limb(j.ne[0], j.ne[1], fore, p.near_fore, j.nh);
    limb(j.sx, j.sy, upper, p.far_arm, j.fe);
    limb(j.fe[0], j.fe[1], fore, p.far_fore, j.fh);
    // Feet (or knees, or the seat) on the ground: the lowest of what is drawn there stands on
    // it, a boot's heel or toe (a kneeling leg's foot rests on its toes) or a knee's cap.
    auto boot_low = [](const double* k, const double* s) {
        const double dx = s[0] - k[0], dy = s[1] - k[1], l = std::hypot(dx, dy);
        // The toe points along the shin turned a quarter, as Boot turns it. This is that
        // direction's y part. A shin straight down gives 0, so heel and toe stand level.
        const double toe_y = l > 1e-9 ? -dx / l : 0.0; // the way the toe points, down the cell
        // The lowest of the sole, the toe 0.62 ahead and the heel 0.22 behind. These are Boot's
        // own offsets, so the two must change together.
        return std::max({s[1], s[1] + toe_y * 0.62, s[1] - toe_y * 0.22});
    };
    // A knee's half-width in Bent_Limb (0.33) plus its ink, so a kneeling knee rests on its
    // outline rather than its centre.
    const double knee_cap = 0.33 + kLine;
    // The hip's 0.3 lets a seated figure rest on its seat when that is lower than the feet.
    // Standing straight, the feet win: low = 0 and nothing moves.
    double low = std::max({boot_low(j.nk, j.nf), boot_low(j.fk, j.ff), j.nk[1] + knee_cap, j.fk[1] + knee_cap,
                           j.hy + 0.3});
    // Only y is shifted; x stays as placed, with the hip at 0.
    const double shift = -low;
    for (double* v : {&j.hy, &j.sy, &j.ny, &j.nk[1], &j.nf[1], &j.fk[1], &j.ff[1], &j.ne[1], &j.nh[1], &j.fe[1],
                      &j.fh[1]})
        *v += shift;
    return j;
}

// ---- Drawing a figure: every part filled lit from the upper left and inked round, as the
// portraits are painted ----

struct Pt {
    double x, y;
};
Pt operator+(Pt a, Pt b) { return {a.x + b.x, a.y + b.y}; }
Pt operator-(Pt a, Pt b) { return {a.x - b.x, a.y - b.y}; }
Pt operator*(Pt a, double k) { return {a.x * k, a.y * k}; }
double Len(Pt a) { return std::hypot(a.x, a.y); }
Pt Unit(Pt a) {
    const double l = Len(a);
    // A zero-length vector gives straight up, so a limb whose ends coincide still gets a direction
    // and a normal.
    return l > 1e-9 ? a * (1.0 / l) : Pt{0, -1};
}
Pt Across(Pt d) { return {-d.y, d.x}; } // d turned a quarter: for a body axis pointing up, its front

// Also the unit the head's features and the headgear in Head are laid out in.
constexpr double kHead = 0.64;  // the head's radius: a little large, as the portraits draw them

// Fills the current path in c, lit from the upper left, then inks its edge.
void Part(cairo_t* cr, Rgba c, double x0, double y0, double x1, double y1, double line = kLine) {
    Fill_Shaded(cr, cairo_pattern_create_linear(x0, y0, x1, y1), c, 1.22f, 0.78f);
    Set_Rgb(cr, kInk);
    cairo_set_line_width(cr, line);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

// The outline of a limb from a (half-width ra) to b (half-width rb), rounded at both ends.
void Limb_Path(cairo_t* cr, Pt a, Pt b, double ra, double rb) {
    // A capsule: one side line, a half circle round b, the other side, a half circle round a. A
    // new sub-path each time, so Bent_Limb can put two capsules in one path.
    const Pt d = Unit(b - a), n = Across(d);
    const double ang = std::atan2(n.y, n.x);
    cairo_new_sub_path(cr);
    cairo_move_to(cr, a.x + n.x * ra, a.y + n.y * ra);
    cairo_line_to(cr, b.x + n.x * rb, b.y + n.y * rb);
    cairo_arc_negative(cr, b.x, b.y, rb, ang, ang - kPi);
    cairo_line_to(cr, a.x - n.x * ra, a.y - n.y * ra);
    cairo_arc_negative(cr, a.x, a.y, ra, ang + kPi, ang);
    cairo_close_path(cr);
}

// Lit across the limb, from one edge to the other. The 0.2 nudges up and down keep a top-to-bottom
// fall even on an upright limb, whose edges would otherwise sit level.
void Limb_Part(cairo_t* cr, Pt a, Pt b, double ra, double rb, Rgba c) {
    Limb_Path(cr, a, b, ra, rb);
    const Pt n = Across(Unit(b - a));
    Part(cr, c, a.x + n.x * ra, a.y + n.y * ra - 0.2, a.x - n.x * ra, a.y - n.y * ra + 0.2);
}

// A limb bent at m: both its pieces under one outline (inked round first, then filled over
// the ink between them), lit across its length.
void Bent_Limb(cairo_t* cr, Pt a, Pt m, Pt b, double ra, double rm, double rb, Rgba c) {
    // Both pieces share one path, so the bend has no seam.
    auto path = [&] {
        Limb_Path(cr, a, m, ra, rm);
        Limb_Path(cr, m, b, rm, rb);
    };
    // Stroked at twice the ink width first, then filled over. The fill hides the inner half of the
    // stroke, leaving one kLine outline round the union, with no line across the elbow.
    path();
    Set_Rgb(cr, kInk);
    cairo_set_line_width(cr, kLine * 2);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    path();
    const Pt n = Across(Unit(m - a));
    // With winding fill the overlap of the two capsules fills solid. Even-odd would cut a hole
    // where they cross at the bend.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    Fill_Shaded(cr,
                cairo_pattern_create_linear(a.x + n.x * ra, a.y + n.y * ra - 0.2, a.x - n.x * ra, a.y - n.y * ra + 0.2),
                c, 1.22f, 0.78f, false);
}

// A hand at h, the forearm coming from e: a mitten with the thumb along the top.
void Hand(cairo_t* cr, Pt e, Pt h, Rgba skin) {
    // The hand's centre sits 0.1 beyond h along the forearm, so the mitten covers the wrist end
    // that Arm stops short.
    const Pt d = Unit(h - e), n = Across(d);
    const Pt c = h + d * 0.1;
    // The scale is undone before Part strokes. Cairo fixes a path when it is built, so the oval
    // keeps its shape while its ink stays one even width.
    cairo_save(cr);
    cairo_translate(cr, c.x, c.y);
    cairo_rotate(cr, std::atan2(d.y, d.x));
    cairo_scale(cr, 0.24, 0.19);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, kTau);
    cairo_restore(cr);
    Part(cr, skin, c.x - 0.2, c.y - 0.2, c.x + 0.2, c.y + 0.2);
    // The thumb sits on the n side, a little back toward the wrist.
    const Pt t = c + n * 0.17 - d * 0.05; // the thumb
    Circle(cr, t.x, t.y, 0.075);
    Part(cr, skin, t.x - 0.1, t.y - 0.1, t.x + 0.1, t.y + 0.1, kLine * 0.8);
}

// A boot whose sole stands at s, the shin coming down from k: the foot points forward
// across the shin.
void Boot(cairo_t* cr, Pt k, Pt s, Rgba leather) {
    // For a shin straight down, d = (0, 1) and the toe points along (1, 0), forward.
    const Pt d = Unit(s - k), f = Across(d) * -1.0; // the way the toe points
    const Pt ankle = s - d * 0.32;
    cairo_new_path(cr);
    // The heel 0.22 behind the sole and the toe 0.62 ahead: the offsets Place's boot_low stands
    // the figure on.
    const Pt heel = s - f * 0.22, toe = s + f * 0.62, instep = ankle + f * 0.28;
    cairo_move_to(cr, ankle.x - f.x * 0.22, ankle.y - f.y * 0.22);
    cairo_line_to(cr, heel.x, heel.y);
    cairo_line_to(cr, toe.x - d.x * 0.02, toe.y - d.y * 0.02);
    cairo_curve_to(cr, toe.x - d.x * 0.2, toe.y - d.y * 0.2, instep.x + f.x * 0.15, instep.y + f.y * 0.15, instep.x,
                   instep.y);
    cairo_line_to(cr, ankle.x + f.x * 0.2, ankle.y + f.y * 0.2);
    cairo_close_path(cr);
    Part(cr, leather, ankle.x, ankle.y - 0.3, s.x, s.y + 0.1);
    // The sole line is drawn 0.07 up the shin from the ground, inside the boot.
    cairo_move_to(cr, heel.x - d.x * 0.07, heel.y - d.y * 0.07); // the sole
    cairo_line_to(cr, toe.x - d.x * 0.07, toe.y - d.y * 0.07);
    Set_Rgb(cr, Shade(leather, 0.55f));
    cairo_set_line_width(cr, 0.07);
    cairo_stroke(cr);
}

// A head in profile facing right, its centre at (x, y): the skull, the jaw and the nose, an
// ear, an eye with its white, a brow and a mouth; then the headgear.
void Head(cairo_t* cr, const Look& l, const Pose& p, double x, double y) {
    const double r = kHead;
    const Rgba skin = kSkin, shade = Shade(kSkin, 0.8f);
    // Drawn before the skull so the veil lies behind the head.
    if (l.head == Headgear::wimple) { // the veil falls behind the head
        cairo_move_to(cr, x - r * 0.9, y - r * 0.9);
        cairo_curve_to(cr, x - r * 1.7, y + r * 0.4, x - r * 1.4, y + r * 2.0, x - r * 0.7, y + r * 2.5);
        cairo_line_to(cr, x + r * 0.3, y + r * 1.3);
        cairo_line_to(cr, x + r * 0.6, y - r * 0.2);
        cairo_close_path(cr);
        Part(cr, l.coat, x - r, y - r, x + r, y + r * 2);
    }
    // Three sub-paths: the cranium, a jaw ellipse forward and down, and a nose triangle. They are
    // filled together, so they read as one shape.
    auto skull = [&] {
        cairo_new_sub_path(cr);
        cairo_save(cr);
        cairo_translate(cr, x - r * 0.06, y - r * 0.06);
        cairo_scale(cr, r * 0.95, r * 1.02);
        cairo_arc(cr, 0, 0, 1, 0, kTau);
        cairo_restore(cr);
        cairo_new_sub_path(cr); // the jaw and chin
        cairo_save(cr);
        cairo_translate(cr, x + r * 0.24, y + r * 0.34);
        cairo_scale(cr, r * 0.68, r * 0.56);
        cairo_arc(cr, 0, 0, 1, 0, kTau);
        cairo_restore(cr);
        cairo_new_sub_path(cr); // the nose
        cairo_move_to(cr, x + r * 0.78, y - r * 0.22);
        cairo_line_to(cr, x + r * 1.16, y + r * 0.2);
        cairo_line_to(cr, x + r * 0.82, y + r * 0.3);
        cairo_close_path(cr);
    };
    // Inked all round first, then filled over the ink inside: one outline round the head.
    skull();
    Set_Rgb(cr, kInk);
    cairo_set_line_width(cr, kLine * 2);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    skull();
    // The light here falls from the upper right, the face side.
    Fill_Shaded(cr, cairo_pattern_create_linear(x + r, y - r, x - r, y + r), skin, 1.1f, 0.86f, false);
    // A figure seen from behind gets no ear, hair, eye, brow, mouth or moustache. The headgear
    // still follows.
    if (!p.back) {
        // The ear, the hair at the nape under the helmet's rim.
        cairo_new_sub_path(cr);
        cairo_save(cr);
        cairo_translate(cr, x - r * 0.14, y + r * 0.08);
        cairo_scale(cr, r * 0.2, r * 0.3);
        cairo_arc(cr, 0, 0, 1, 0, kTau);
        cairo_restore(cr);
        Part(cr, shade, x - r * 0.3, y - r * 0.2, x, y + r * 0.4, kLine * 0.8);
        // No hair below the rim for the wimple or the straw hat.
        if (l.head != Headgear::wimple && l.head != Headgear::straw) {
            cairo_move_to(cr, x - r * 0.95, y - r * 0.25);
            cairo_curve_to(cr, x - r * 1.0, y + r * 0.05, x - r * 0.85, y + r * 0.22, x - r * 0.62, y + r * 0.26);
            cairo_line_to(cr, x - r * 0.4, y - r * 0.34);
            cairo_close_path(cr);
            Set_Rgb(cr, Rgba{70, 50, 34, 255});
            cairo_fill(cr);
        }
        // The eye: its white, the iris looking ahead, the lid; shut in sleep.
        const double ex = x + r * 0.5, ey = y - r * 0.12;
        // Asleep, one curved stroke stands for the closed lid.
        if (p.sleep) {
            cairo_move_to(cr, ex - r * 0.16, ey);
            cairo_curve_to(cr, ex - r * 0.05, ey + r * 0.1, ex + r * 0.08, ey + r * 0.1, ex + r * 0.18, ey);
            Set_Rgb(cr, kInk);
            cairo_set_line_width(cr, kLine * 0.8);
            cairo_stroke(cr);
        } else {
            cairo_new_sub_path(cr);
            cairo_save(cr);
            cairo_translate(cr, ex, ey);
            cairo_scale(cr, r * 0.2, r * 0.13);
            cairo_arc(cr, 0, 0, 1, 0, kTau);
            cairo_restore(cr);
            Set_Rgb(cr, kWhite);
            cairo_fill(cr);
            // The iris sits slightly forward in the white, so the figure looks ahead.
            Circle(cr, ex + r * 0.08, ey + r * 0.01, r * 0.1);
            Set_Rgb(cr, Rgba{40, 30, 24, 255});
            cairo_fill(cr);
            cairo_move_to(cr, ex - r * 0.17, ey - r * 0.02); // the upper lid
            cairo_curve_to(cr, ex - r * 0.06, ey - r * 0.14, ex + r * 0.1, ey - r * 0.14, ex + r * 0.19, ey - r * 0.02);
            Set_Rgb(cr, kInk);
            cairo_set_line_width(cr, kLine * 0.75);
            cairo_stroke(cr);
        }
        cairo_move_to(cr, ex - r * 0.18, ey - r * 0.27); // the brow
        cairo_line_to(cr, ex + r * 0.2, ey - r * 0.25);
        Set_Rgb(cr, Rgba{60, 42, 30, 255});
        cairo_set_line_width(cr, kLine * 1.2);
        cairo_stroke(cr);
        cairo_move_to(cr, x + r * 0.55, y + r * 0.52); // the mouth
        cairo_line_to(cr, x + r * 0.86, y + r * 0.5);
        Set_Rgb(cr, Rgba{120, 60, 50, 255});
        cairo_set_line_width(cr, kLine * 0.8);
        cairo_stroke(cr);
        if (l.moustache) {
            cairo_move_to(cr, x + r * 0.5, y + r * 0.42);
            cairo_curve_to(cr, x + r * 0.7, y + r * 0.3, x + r * 0.9, y + r * 0.32, x + r * 1.0, y + r * 0.44);
            cairo_line_to(cr, x + r * 0.6, y + r * 0.5);
            cairo_close_path(cr);
            Set_Rgb(cr, Rgba{64, 46, 34, 255});
            cairo_fill(cr);
        }
    }
    // Every headgear is drawn after the face, over the top of the skull.
    const Rgba h = l.hat;
    switch (l.head) {
    // The dome is closed along its rim, then the brim is laid over as a flat ellipse 1.7 r wide.
    case Headgear::brodie: // a shallow steel dish on a wide brim
        cairo_move_to(cr, x - r * 1.02, y - r * 0.42);
        cairo_curve_to(cr, x - r * 1.0, y - r * 1.5, x + r * 1.0, y - r * 1.5, x + r * 1.02, y - r * 0.42);
        cairo_close_path(cr);
        Part(cr, h, x - r, y - r * 1.3, x + r, y - r * 0.4);
        cairo_save(cr);
        cairo_translate(cr, x, y - r * 0.42);
        cairo_scale(cr, r * 1.7, r * 0.19);
        cairo_new_sub_path(cr);
        cairo_arc(cr, 0, 0, 1, 0, kTau);
        cairo_restore(cr);
        Part(cr, Shade(h, 0.9f), x - r, y - r * 0.55, x + r, y - r * 0.3);
        break;
    // One shape running from the crown down over the back of the neck.
    case Headgear::stahl: // a deep helmet flared over the neck
        cairo_move_to(cr, x - r * 1.08, y + r * 0.48);
        cairo_curve_to(cr, x - r * 1.2, y - r * 1.45, x + r * 1.05, y - r * 1.45, x + r * 0.98, y - r * 0.2);
        cairo_line_to(cr, x + r * 0.62, y - r * 0.16);
        cairo_line_to(cr, x - r * 0.5, y + r * 0.08);
        cairo_line_to(cr, x - r * 0.72, y + r * 0.5);
        cairo_close_path(cr);
        Part(cr, h, x - r, y - r * 1.3, x + r, y + r * 0.4);
        break;
    // Crown, band, peak, then the badge, in that order so each lies over the one before.
    case Headgear::peaked: { // a cap with a high crown, a band and a peak
        cairo_move_to(cr, x - r * 0.88, y - r * 0.38);
        cairo_line_to(cr, x - r * 0.98, y - r * 1.0);
        cairo_curve_to(cr, x - r * 0.2, y - r * 1.5, x + r * 0.9, y - r * 1.45, x + r * 1.2, y - r * 1.12);
        cairo_line_to(cr, x + r * 0.88, y - r * 0.38);
        cairo_close_path(cr);
        Part(cr, h, x - r, y - r * 1.4, x + r, y - r * 0.4);
        cairo_rectangle(cr, x - r * 0.9, y - r * 0.66, r * 1.8, r * 0.26);
        // The band is red when the look has a sash, otherwise the hat darkened to 60%.
        Part(cr, l.sash ? Rgba{170, 40, 36, 255} : Shade(h, 0.6f), x, y - r * 0.66, x, y - r * 0.4, kLine * 0.8);
        cairo_move_to(cr, x + r * 0.45, y - r * 0.42); // the peak
        cairo_curve_to(cr, x + r * 1.0, y - r * 0.46, x + r * 1.35, y - r * 0.36, x + r * 1.45, y - r * 0.26);
        cairo_line_to(cr, x + r * 0.45, y - r * 0.28);
        cairo_close_path(cr);
        Part(cr, Rgba{30, 28, 26, 255}, x, y - r * 0.5, x, y - r * 0.2, kLine * 0.8);
        Circle(cr, x + r * 0.62, y - r * 0.9, r * 0.12); // the badge
        Set_Rgb(cr, Rgba{220, 190, 90, 255});
        cairo_fill(cr);
        break;
    }
        // The outer arc runs from 110 past a full turn to 430 degrees; the inner arc, set forward,
        // runs back. Together they leave a band framing the face.
        case Headgear::wimple: // the white band round the face and the veil's top
            cairo_arc(cr, x, y, r * 1.12, Rad(110), Rad(430));
            cairo_arc_negative(cr, x + r * 0.2, y, r * 0.86, Rad(400), Rad(130));
            cairo_close_path(cr);
            Part(cr, kWhite, x - r, y - r, x + r, y + r, kLine * 0.8);
            cairo_arc(cr, x - r * 0.1, y - r * 0.2, r * 1.2, Rad(170), Rad(350));
            cairo_close_path(cr);
            Part(cr, l.coat, x - r, y - r * 1.4, x + r, y - r * 0.2);
            break;
        // The white crown with a dark band along its lower edge.
        case Headgear::sailor: // a round white cap
            Rounded_Rect(cr, x - r * 0.95, y - r * 1.2, r * 1.9, r * 0.62, r * 0.25);
            Part(cr, kWhite, x - r, y - r * 1.2, x + r, y - r * 0.6);
            cairo_rectangle(cr, x - r * 0.95, y - r * 0.7, r * 1.9, r * 0.14);
            Set_Rgb(cr, Rgba{30, 40, 70, 255});
            cairo_fill(cr);
            break;
        // A zigzag brim: eleven points 0.35 r apart, every odd one dropped 0.14 r, then the crown.
        case Headgear::straw: // a wide, ragged straw hat
            cairo_move_to(cr, x - r * 1.75, y - r * 0.35);
            for (int k = 0; k <= 10; ++k)
                cairo_line_to(cr, x - r * 1.75 + k * r * 0.35, y - r * (0.35 + ((k % 2) ? 0.14 : 0.0)));
            cairo_line_to(cr, x + r * 0.7, y - r * 0.5);
            cairo_curve_to(cr, x + r * 0.6, y - r * 1.45, x - r * 0.7, y - r * 1.45, x - r * 0.7, y - r * 0.5);
            cairo_close_path(cr);
            Part(cr, h, x - r, y - r * 1.4, x + r, y - r * 0.3);
            break;
    }
}

// The tunic from the shoulders s to the hips h: a chest that fills out in front, the back
// straight, the skirt below the belt; `front` the side it faces.
void Tunic_Path(cairo_t* cr, Pt s, Pt h, double chest) {
    // up runs from the hips to the shoulders and front is it turned a quarter. For an upright
    // figure facing right, front is +x.
    const Pt up = Unit(s - h), front = Across(up);
    const Pt back_hip = h - front * 0.62 - up * 0.38, front_hip = h + front * 0.66 - up * 0.38;
    const Pt back_sh = s - front * 0.6 - up * 0.05, front_sh = s + front * 0.5 - up * 0.05;
    // chest pushes the front curve's control point outward: 0.05 for soldiers, 0.1 for the nun.
    const Pt chest_pt = s + front * (0.72 + chest) - up * 0.8, waist = h + front * 0.56 + up * 0.45;
    // The back is a straight line from hip to shoulder; the top and front are curves; the path
    // closes along the skirt's hem.
    cairo_move_to(cr, back_hip.x, back_hip.y);
    cairo_line_to(cr, back_sh.x, back_sh.y);
    const Pt top = s + up * 0.22;
    cairo_curve_to(cr, back_sh.x + up.x * 0.3, back_sh.y + up.y * 0.3, top.x - front.x * 0.2, top.y - front.y * 0.2,
                   top.x, top.y);
    cairo_curve_to(cr, top.x + front.x * 0.3, top.y + front.y * 0.3, front_sh.x + up.x * 0.2, front_sh.y + up.y * 0.2,
                   front_sh.x, front_sh.y);
    cairo_curve_to(cr, chest_pt.x, chest_pt.y, waist.x + up.x * 0.2, waist.y + up.y * 0.2, waist.x, waist.y);
    cairo_line_to(cr, front_hip.x, front_hip.y);
    cairo_close_path(cr);
}

// The arm's sleeve from the shoulder through the elbow to the wrist, and the hand.
void Arm(cairo_t* cr, Pt s, Pt e, Pt h, Rgba sleeve, Rgba skin) {
    // The sleeve stops 0.12 short of the hand, so the mitten covers its end.
    const Pt wrist = h - Unit(h - e) * 0.12;
    Bent_Limb(cr, s, e, wrist, 0.32, 0.26, 0.21, sleeve);
    Hand(cr, e, h, skin);
}

// A leg from the hip through the knee to the sole, and its boot.
void Leg(cairo_t* cr, Pt hip, Pt k, Pt f, Rgba cloth, Rgba boot) {
    // The trouser leg stops 0.3 above the sole, inside the boot, which is drawn over it.
    const Pt ankle = f - Unit(f - k) * 0.3;
    Bent_Limb(cr, hip, k, ankle, 0.44, 0.33, 0.25, cloth);
    Boot(cr, k, f, boot);
}

void Rifle(cairo_t* cr, double x0, double y0, double x1, double y1) {
    const Pt a{x0, y0}, b{x1, y1}, d = Unit(b - a), n = Across(d);
    // The grip sits at 30% and the fore-end at 62% of the way from butt to muzzle. The wood tapers
    // from 0.28 wide at the butt to 0.14 at the fore-end.
    const Pt grip = a + (b - a) * 0.3, fore = a + (b - a) * 0.62;
    cairo_move_to(cr, a.x + n.x * 0.16, a.y + n.y * 0.16); // the stock and fore-end, one piece of wood
    cairo_line_to(cr, grip.x + n.x * 0.09, grip.y + n.y * 0.09);
    cairo_line_to(cr, fore.x + n.x * 0.08, fore.y + n.y * 0.08);
    cairo_line_to(cr, fore.x - n.x * 0.06, fore.y - n.y * 0.06);
    cairo_line_to(cr, a.x - n.x * 0.12, a.y - n.y * 0.12);
    cairo_close_path(cr);
    Part(cr, kWood, a.x, a.y - 0.2, a.x, a.y + 0.2, kLine * 0.7);
    // The barrel is stroked twice: a wide ink line, then a narrow steel one inside it, which
    // leaves it outlined.
    cairo_move_to(cr, fore.x - d.x * 0.2, fore.y - d.y * 0.2); // the barrel
    cairo_line_to(cr, b.x, b.y);
    Set_Rgb(cr, kInk);
    cairo_set_line_width(cr, 0.12);
    cairo_stroke(cr);
    cairo_move_to(cr, fore.x - d.x * 0.2, fore.y - d.y * 0.2);
    cairo_line_to(cr, b.x - d.x * 0.04, b.y - d.y * 0.04);
    Set_Rgb(cr, kSteel);
    cairo_set_line_width(cr, 0.06);
    cairo_stroke(cr);
}

// Where the rifle lies in each way of holding it: its butt and its muzzle.
bool Rifle_Ends(const Pose& p, const Joints& j, Pt& a, Pt& b) {
    // Ends in head units relative to the joints. Side, port, shoulder and overhead follow the near
    // hand; aim is fixed to the shoulders; slung runs from behind the shoulders down past the hip.
    // False for none, so nothing is drawn or measured.
    switch (p.rifle) {
    case Pose::slung: a = {j.sx - 0.6, j.sy - 0.4}, b = {j.hx + 0.5, j.hy + 0.9}; return true;
    case Pose::side: a = {j.nh[0] + 0.05, j.nh[1] + 0.9}, b = {j.nh[0] + 0.3, j.nh[1] - 2.4}; return true;
    case Pose::port: a = {j.nh[0] - 1.0, j.nh[1] + 0.8}, b = {j.nh[0] + 1.2, j.nh[1] - 1.7}; return true;
    case Pose::shoulder: a = {j.nh[0] + 0.5, j.nh[1] + 1.4}, b = {j.nh[0] - 1.2, j.nh[1] - 1.6}; return true;
    case Pose::aim: a = {j.sx - 0.3, j.sy + 0.2}, b = {j.sx + 3.6, j.sy + 0.0}; return true;
    case Pose::overhead: a = {j.nh[0] - 1.6, j.nh[1] - 0.1}, b = {j.nh[0] + 1.6, j.nh[1] - 0.3}; return true;
    default: return false;
    }
}

// The turn of a pose that lies or tips: the angle about the hip and how far it is lifted
// afterwards so that its lowest point stands on the ground.
struct Turn {
    // a is in radians. lift is the y of the lowest padded point after turning, taken off so that
    // point lands on y = 0.
    double a = 0, lift = 0;
};
Turn Turn_Of(const Pose& p, const Joints& j) {
    Turn t;
    // An unrolled pose gets a zero turn, and Turned then returns points unchanged.
    if (p.roll == 0) return t;
    t.a = Rad(p.roll);
    const double c = std::cos(t.a), sn = std::sin(t.a);
    double low = -1e9;
    // The turned y of a point, plus a pad for how far its drawing reaches beyond it. This uses the
    // same rotation as Turned.
    auto lowest = [&](double px, double py, double pad) {
        const double dx = px - j.hx, dy = py - j.hy;
        low = std::max(low, j.hy - dx * sn + dy * c + pad);
    };
    // The head's pad of 1.75 head radii covers a hat or helmet.
    lowest(j.nx, j.ny, kHead * 1.75); // the head under its helmet or hat
    lowest(j.sx, j.sy, 0.6);
    lowest(j.hx, j.hy, 0.6);
    // The pack on the back (drawn for every figure that may carry one).
    const Pt up = Unit(Pt{j.sx - j.hx, j.sy - j.hy}), front = Across(up);
    // The pack's centre, the same point Draw_Figure draws it at, padded by its size.
    lowest(j.sx - front.x * 0.75 - up.x * 0.9, j.sy - front.y * 0.75 - up.y * 0.9, 0.75);
    for (const double* q : {j.nk, j.nf, j.fk, j.ff, j.ne, j.nh, j.fe, j.fh}) lowest(q[0], q[1], 0.3);
    // Example, roll 90: a point dy above the hip turns to x = hip + dy and y = hip - dx. A head
    // 2.95 above lands 2.95 behind the hip, and lift brings the lowest pad down onto the ground.
    t.lift = low;
    return t;
}
Pt Turned(const Turn& t, const Joints& j, Pt p) {
    if (t.a == 0) return p;
    const double c = std::cos(t.a), sn = std::sin(t.a), dx = p.x - j.hx, dy = p.y - j.hy;
    // Must match Draw_Figure's turn (lift the origin, then rotate by -a about the hip), which maps
    // points the same way. Changing one without the other puts the measured reach out of step with
    // the drawing.
    return {j.hx + dx * c + dy * sn, j.hy - dx * sn + dy * c - t.lift};
}

// How far a figure reaches from the middle of its feet (x: the greater of both sides) and
// above the ground, in head units: its head and hat, hands, feet, what it holds.
Pt Reach(const Look& l, const Pose& p) {
    // Each point is turned the way Draw_Figure will turn it, then padded by how far its drawing
    // spreads. side is the widest |x|, since the figure may be mirrored; up is the height above
    // the ground.
    const Joints j = Place(p);
    const Turn t = Turn_Of(p, j);
    double side = 0, up = 0;
    auto take = [&](Pt q, double pad) {
        const Pt r = Turned(t, j, q);
        side = std::max(side, std::fabs(r.x) + pad);
        up = std::max(up, -r.y + pad);
    };
    // The straw hat's brim is wider, so its head pad is bigger.
    take({j.nx, j.ny}, kHead * (l.head == Headgear::straw ? 1.75 : 1.6));
    // A point ahead of the face for the nose or a cap's peak.
    take({j.nx + kHead * 1.2, j.ny}, 0.2);
    for (const double* q : {j.ne, j.nh, j.fe, j.fh}) take({q[0], q[1]}, 0.35);
    // Each foot's toe 0.62 ahead and heel 0.3 behind, about as Boot draws them.
    for (const double* q : {j.nf, j.ff}) take({q[0] + 0.62, q[1]}, 0.1), take({q[0] - 0.3, q[1]}, 0.1);
    take({j.sx, j.sy}, 0.7);
    Pt a, b;
    // A firing muzzle needs the flash's room; the flash is drawn 0.3 beyond the muzzle with a
    // radius of 0.9.
    if (Rifle_Ends(p, j, a, b)) take(a, 0.2), take(b, p.flash ? 0.95 : 0.15);
    // The cane's top end, as Draw_Figure draws it.
    if (l.cane) take({j.nh[0] + 0.8, j.nh[1] - 1.2}, 0.15);
    // The crate's far upper corner: it spans nh.x - 0.4 to nh.x + 1.2 and rises 1.2 above the
    // hand.
    if (p.crate) take({j.nh[0] + 1.25, j.nh[1] - 1.25}, 0.1);
    return {side, up};
}

// One frame of a figure in a cell, its feet on the cell's foot, `u` pixels to a head unit:
// facing right unless `left`.
void Draw_Figure(cairo_t* cr, double x, double y, double w, double h, const Look& l, const Pose& p, bool left,
                 double u) {
    // Joints are laid out facing right. Mirroring is done by the transform, so every path below is
    // written for a right-facing figure.
    const Joints j = Place(p);
    cairo_save(cr);
    // The origin is set at the cell's bottom centre, raised 0.12 head units, so y = 0 is the
    // ground and the feet clear the cell's edge.
    cairo_translate(cr, x + w / 2, y + h - u * 0.12);
    // A negative x scale mirrors everything drawn after it, text included, for a figure facing
    // left.
    cairo_scale(cr, left ? -u : u, u);
    // The glow is drawn first, behind the figure, centred 2.6 head units up with a radius of 4,
    // fading to transparent at its edge.
    if (p.glow) {
        cairo_pattern_t* g = cairo_pattern_create_radial(0, -2.6, 0.3, 0, -2.6, 4.0);
        cairo_pattern_add_color_stop_rgba(g, 0, 1, 0.96, 0.8, 0.85);
        cairo_pattern_add_color_stop_rgba(g, 1, 1, 0.96, 0.8, 0.0);
        cairo_set_source(cr, g);
        cairo_arc(cr, 0, -2.6, 4.0, 0, 2 * kPi);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
    }
    const Turn t = Turn_Of(p, j);
    // Lift first, then rotate about the hip. This is the transform Turned follows, so the figure
    // lands where Reach measured it.
    if (t.a != 0) { // turned back about the hip and laid down, its lowest point on the ground
        cairo_translate(cr, 0, -t.lift);
        cairo_translate(cr, j.hx, j.hy);
        cairo_rotate(cr, -t.a);
        cairo_translate(cr, -j.hx, -j.hy);
    }
    const Pt hip{j.hx, j.hy}, sh{j.sx, j.sy};
    const Pt nk{j.nk[0], j.nk[1]}, nf{j.nf[0], j.nf[1]}, fk{j.fk[0], j.fk[1]}, ff{j.ff[0], j.ff[1]};
    const Pt ne{j.ne[0], j.ne[1]}, nh{j.nh[0], j.nh[1]}, fe{j.fe[0], j.fe[1]}, fh{j.fh[0], j.fh[1]};
    // Far limbs are darkened to 80% (skin to 86%) so they read as behind the body.
    const Rgba far_coat = Shade(l.coat, 0.8f), far_trousers = Shade(l.trousers, 0.8f);
    const Rgba skin = kSkin, far_skin = Shade(kSkin, 0.86f);
    // up and front follow the torso's lean, so the tunic, belt, pack and collar tilt with it.
    const Pt up = Unit(sh - hip), front = Across(up);
    // The far leg and arm, in shadow; a nun's habit falls to her feet instead of legs.
    if (l.head == Headgear::wimple) {
        // The habit flares from the shoulders to the hem at y = -0.05, just above the ground,
        // replacing both legs.
        const Pt a = sh - front * 0.6, b = hip - front * 1.1, c = hip + front * 1.0, d = sh + front * 0.55;
        cairo_move_to(cr, a.x, a.y);
        cairo_curve_to(cr, a.x, a.y + 2, b.x, -1.5, b.x - 0.2, -0.05);
        cairo_line_to(cr, c.x + 0.3, -0.05);
        cairo_curve_to(cr, c.x, -1.5, d.x + 0.2, d.y + 1.5, d.x, d.y);
        cairo_close_path(cr);
        Part(cr, l.coat, a.x, a.y, c.x, 0);
    } else {
        Leg(cr, hip, fk, ff, far_trousers, Shade(kBoot, 0.85f));
    }
    Pt ra, rb;
    // A slung rifle is drawn now, behind the far arm and the body. Held rifles wait until just
    // before the near arm.
    if (p.rifle == Pose::slung && Rifle_Ends(p, j, ra, rb)) Rifle(cr, ra.x, ra.y, rb.x, rb.y);
    Arm(cr, sh, fe, fh, far_coat, far_skin);
    // A pack for a figure seen from behind, or for a figure under a brodie or stahl helmet.
    // Turn_Of always allows room for it.
    if (p.back || l.head == Headgear::brodie || l.head == Headgear::stahl) { // the pack on his back
        const Pt pk = sh - front * 0.75 - up * 0.9;
        cairo_save(cr);
        cairo_translate(cr, pk.x, pk.y);
        cairo_rotate(cr, std::atan2(front.y, front.x));
        Rounded_Rect(cr, -0.35, -0.6, 0.6, 1.2, 0.18);
        cairo_restore(cr);
        Part(cr, Shade(l.belt, 0.75f), pk.x - 0.3, pk.y - 0.5, pk.x + 0.3, pk.y + 0.5);
    }
    // The body: the tunic, its belt and buckle, the collar, a pocket and its buttons.
    if (l.head != Headgear::wimple) {
        // The seat is a short trouser piece at the hip, under the tunic's skirt.
        const Pt kh = hip - up * 0.1;
        Limb_Part(cr, kh + front * 0.1, kh + front * 0.2 - up * 0.05, 0.5, 0.45, l.trousers); // the seat
    }
    Tunic_Path(cr, sh, hip, l.head == Headgear::wimple ? 0.1 : 0.05);
    Part(cr, l.coat, sh.x - 0.5, sh.y - 0.3, hip.x + 0.5, hip.y);
    // The belt sits 0.28 above the hip along the body's axis, so it tilts with the lean.
    const Pt belt = hip + up * 0.28;
    {
        const Pt b0 = belt - front * 0.56, b1 = belt + front * 0.62;
        cairo_move_to(cr, b0.x - up.x * 0.12, b0.y - up.y * 0.12);
        cairo_line_to(cr, b1.x - up.x * 0.12, b1.y - up.y * 0.12);
        cairo_line_to(cr, b1.x + up.x * 0.12, b1.y + up.y * 0.12);
        cairo_line_to(cr, b0.x + up.x * 0.12, b0.y + up.y * 0.12);
        cairo_close_path(cr);
        Part(cr, l.belt, b0.x, b0.y - 0.1, b0.x, b0.y + 0.1, kLine * 0.7);
        if (l.head != Headgear::wimple) {
            const Pt bk = belt + front * 0.5;
            cairo_rectangle(cr, bk.x - 0.1, bk.y - 0.1, 0.16, 0.2);
            Set_Rgb(cr, Rgba{210, 190, 110, 255});
            cairo_fill(cr);
        }
    }
    if (l.head != Headgear::wimple) {
        // A line across the chest for the pocket's flap.
        const Pt pocket = sh + front * 0.22 - up * 0.75;
        cairo_move_to(cr, pocket.x - front.x * 0.22 + up.x * 0.15, pocket.y - front.y * 0.22 + up.y * 0.15);
        cairo_line_to(cr, pocket.x + front.x * 0.2 + up.x * 0.15, pocket.y + front.y * 0.2 + up.y * 0.15);
        Set_Rgb(cr, Shade(l.coat, 0.6f));
        cairo_set_line_width(cr, kLine * 0.8);
        cairo_stroke(cr);
        for (int k = 0; k < 3; ++k) { // the buttons down the front
            // The middle button is nudged 0.04 forward, following the chest's curve.
            const Pt bt = sh + front * (0.5 + 0.04 * (k == 1)) - up * (0.55 + k * 0.55);
            Circle(cr, bt.x, bt.y, 0.055);
            Set_Rgb(cr, Rgba{200, 180, 110, 255});
            cairo_fill(cr);
        }
    }
    if (l.sash) { // the officer's red sash across the chest
        const Pt a = sh - front * 0.35 + up * 0.05, b = belt + front * 0.45;
        cairo_move_to(cr, a.x, a.y);
        cairo_line_to(cr, b.x, b.y);
        Set_Rgb(cr, Rgba{170, 40, 36, 255});
        cairo_set_line_width(cr, 0.2);
        cairo_stroke(cr);
    }
    if (l.straw) { // straw sticking out of the collar
        Set_Rgb(cr, Rgba{226, 200, 112, 255});
        cairo_set_line_width(cr, 0.07);
        for (int k = 0; k < 6; ++k) {
            // Six short straws fanning out from the collar, each leaning further forward than the
            // last.
            const Pt a = sh + front * (-0.3 + k * 0.12), b = a + up * 0.35 + front * (k * 0.08 - 0.2);
            cairo_move_to(cr, a.x, a.y);
            cairo_line_to(cr, b.x, b.y);
        }
        cairo_stroke(cr);
    }
    // The near leg, the neck and head over the collar.
    if (l.head != Headgear::wimple) Leg(cr, hip, nk, nf, l.trousers, kBoot);
    const Pt head{j.nx, j.ny};
    // The neck runs from just above the shoulders to under the jaw. The head is drawn over it.
    Limb_Part(cr, sh + up * 0.1, head + up * -0.35 + front * 0.05, 0.22, 0.2, Shade(skin, 0.92f));
    Head(cr, l, p, head.x, head.y);
    // The collar comes after the head so it covers the base of the neck.
    if (l.head != Headgear::wimple && l.head != Headgear::sailor) { // the collar
        const Pt c = sh + up * 0.2;
        cairo_move_to(cr, c.x - front.x * 0.32, c.y - front.y * 0.32);
        cairo_line_to(cr, c.x + front.x * 0.3 - up.x * 0.12, c.y + front.y * 0.3 - up.y * 0.12);
        cairo_line_to(cr, c.x + front.x * 0.15 - up.x * 0.32, c.y + front.y * 0.15 - up.y * 0.32);
        cairo_line_to(cr, c.x - front.x * 0.3 - up.x * 0.2, c.y - front.y * 0.3 - up.y * 0.2);
        cairo_close_path(cr);
        Part(cr, Shade(l.coat, 1.1f), c.x, c.y - 0.2, c.x, c.y + 0.2, kLine * 0.8);
    }
    if (l.head == Headgear::sailor) { // the sailor's square collar
        const Pt c = sh - front * 0.1;
        cairo_move_to(cr, c.x - front.x * 0.45, c.y - front.y * 0.45);
        cairo_line_to(cr, c.x + front.x * 0.35, c.y + front.y * 0.35);
        cairo_line_to(cr, c.x - front.x * 0.45 - up.x * 0.7, c.y - front.y * 0.45 - up.y * 0.7);
        cairo_close_path(cr);
        Part(cr, Rgba{60, 80, 140, 255}, c.x, c.y, c.x, c.y + 0.6, kLine * 0.7);
    }
    if (l.armband) {
        const Pt a = sh + (ne - sh) * 0.45;
        Limb_Part(cr, a - Unit(ne - sh) * 0.12, a + Unit(ne - sh) * 0.12, 0.31, 0.3, Rgba{176, 40, 36, 255});
    }
    // What is held, then the near arm over it.
    if (p.rifle != Pose::slung && Rifle_Ends(p, j, ra, rb)) {
        Rifle(cr, ra.x, ra.y, rb.x, rb.y);
        if (p.flash) {
            // The flash is centred 0.3 beyond the muzzle: white-yellow at its core, fading to
            // transparent orange at a radius of 0.9.
            const double fx = rb.x + 0.3, fy = rb.y;
            cairo_pattern_t* g = cairo_pattern_create_radial(fx, fy, 0.05, fx, fy, 0.9);
            cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 0.8, 1);
            cairo_pattern_add_color_stop_rgba(g, 0.5, 1, 0.7, 0.2, 0.8);
            cairo_pattern_add_color_stop_rgba(g, 1, 1, 0.5, 0.1, 0);
            cairo_set_source(cr, g);
            cairo_arc(cr, fx, fy, 0.9, 0, 2 * kPi);
            cairo_fill(cr);
            cairo_pattern_destroy(g);
        }
    }
    if (l.cane) { // the sergeant's swagger stick
        // Ink then wood: a wide dark stroke with a narrower brown one inside it, so the stick is
        // outlined.
        cairo_move_to(cr, nh.x - 0.2, nh.y + 0.8);
        cairo_line_to(cr, nh.x + 0.8, nh.y - 1.2);
        Set_Rgb(cr, kInk);
        cairo_set_line_width(cr, 0.16);
        cairo_stroke(cr);
        cairo_move_to(cr, nh.x - 0.2, nh.y + 0.8);
        cairo_line_to(cr, nh.x + 0.8, nh.y - 1.2);
        Set_Rgb(cr, Rgba{110, 70, 40, 255});
        cairo_set_line_width(cr, 0.09);
        cairo_stroke(cr);
    }
    if (p.crate) { // a crate held in front
        // The crate hangs from the near hand, mostly above and ahead of it. The dark diagonal is a
        // board across its face.
        Rounded_Rect(cr, nh.x - 0.4, nh.y - 1.2, 1.6, 1.3, 0.1);
        Part(cr, Rgba{168, 126, 72, 255}, nh.x, nh.y - 1.2, nh.x, nh.y);
        Set_Rgb(cr, Shade(kWood, 0.6f));
        cairo_set_line_width(cr, 0.08);
        cairo_move_to(cr, nh.x - 0.35, nh.y - 1.15);
        cairo_line_to(cr, nh.x + 1.15, nh.y + 0.05);
        cairo_stroke(cr);
    }
    // The near arm is last, so it lies over the body, the rifle and the crate.
    Arm(cr, sh, ne, nh, l.coat, skin);
    // A sleeper only snores upright; a lying or toppled one has roll set.
    if (p.sleep && p.roll == 0) { // a snore drifting up
        Set_Rgb(cr, kWhite);
        cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
        cairo_set_font_size(cr, 0.9);
        cairo_move_to(cr, j.nx + 0.5, j.ny - 1.0);
        cairo_show_text(cr, "z");
        cairo_set_font_size(cr, 0.6);
        cairo_move_to(cr, j.nx + 1.1, j.ny - 1.6);
        cairo_show_text(cr, "z");
    }
    cairo_restore(cr);
}

// A scarecrow seen from the front, a soldier in its rags: the post behind him and the
// crossbar his arms are spread along, a sacking hood with its eye holes and stitched mouth
// under a ragged straw hat, a patched coat tied with rope, straw at the cuffs and the ankles.
// Frame 1: his eyes turned to the side and the hat knocked askew.
void Draw_Scarecrow(cairo_t* cr, double x, double y, double w, double h, const Look& l, int frame, double u) {
    // The same ground origin as Draw_Figure, but never mirrored: he is seen from the front.
    cairo_save(cr);
    cairo_translate(cr, x + w / 2, y + h - u * 0.12);
    cairo_scale(cr, u, u);
    const Rgba wood{118, 86, 52, 255}, sack{196, 170, 120, 255}, straw{226, 196, 104, 255}, rope{150, 120, 70, 255};
    // Seven straws fanned about 0.22 radians apart. Sideways for the cuffs, downward for the
    // ankles and the collar.
    auto tuft = [&](double px, double py, double dir) { // straw sticking out, `dir` -1 left, 1 right, 0 down
        Set_Rgb(cr, straw);
        cairo_set_line_width(cr, 0.07);
        for (int k = 0; k < 7; ++k) {
            const double a = (k - 3) * 0.22;
            const double dx = dir == 0 ? std::sin(a) * 0.5 : dir * std::cos(a) * 0.55,
                         dy = dir == 0 ? 0.45 : std::sin(a) * 0.5;
            cairo_move_to(cr, px, py);
            cairo_line_to(cr, px + dx, py + dy);
        }
        cairo_stroke(cr);
    };
    // Post and crossbar come first, so the body and sleeves cover them.
    cairo_rectangle(cr, -0.2, -8.0, 0.4, 8.0); // the post
    Part(cr, wood, -0.2, -8, 0.2, -8);
    cairo_rectangle(cr, -3.7, -6.1, 7.4, 0.32); // the crossbar
    Part(cr, wood, -3.7, -6.1, -3.7, -5.8);
    // Legs are drawn at x of -0.5 and 0.5, each with a rope tie, a straw tuft and a boot pushed a
    // little outward.
    for (int side = -1; side <= 1; side += 2) { // the legs, the trousers tied at the ankle
        Limb_Part(cr, {side * 0.4, -3.4}, {side * 0.5, -0.55}, 0.42, 0.36, l.trousers);
        cairo_move_to(cr, side * 0.5 - 0.38, -0.62);
        cairo_line_to(cr, side * 0.5 + 0.38, -0.62);
        Set_Rgb(cr, rope);
        cairo_set_line_width(cr, 0.1);
        cairo_stroke(cr);
        tuft(side * 0.5, -0.62, 0);
        Rounded_Rect(cr, side * 0.5 - 0.34 + side * 0.1, -0.36, 0.68, 0.34, 0.12);
        Part(cr, kBoot, side * 0.5, -0.4, side * 0.5, 0);
    }
    cairo_rectangle(cr, 0.35, -2.4, 0.3, 0.3); // a patch on the knee
    Part(cr, Rgba{150, 120, 80, 255}, 0.35, -2.4, 0.65, -2.1, kLine * 0.6);
    for (int side = -1; side <= 1; side += 2) { // the sleeves along the crossbar, straw at the cuffs
        Limb_Part(cr, {side * 0.9, -5.85}, {side * 3.2, -5.9}, 0.36, 0.3, l.coat);
        tuft(side * 3.35, -5.9, side);
    }
    // The coat is the shoulders' width at the crossbar, widening to the hem. The hem zigzags back
    // across in nine steps of 0.3.
    cairo_move_to(cr, -1.05, -6.1); // the coat, its hem torn
    cairo_line_to(cr, 1.05, -6.1);
    cairo_line_to(cr, 1.2, -2.9);
    for (int k = 0; k <= 8; ++k) cairo_line_to(cr, 1.2 - k * 0.3, -2.9 + (k % 2 ? 0.28 : 0.0));
    cairo_close_path(cr);
    Part(cr, l.coat, -1.2, -6.1, 1.2, -2.9);
    for (const auto& [px, py, c] : {std::tuple{-0.7, -5.0, Rgba{160, 110, 70, 255}},
                                    {0.25, -4.2, Rgba{90, 100, 70, 255}},
                                    {-0.3, -3.5, Rgba{140, 100, 90, 255}}}) { // patches
        cairo_rectangle(cr, px, py, 0.42, 0.38);
        Part(cr, c, px, py, px + 0.4, py + 0.4, kLine * 0.6);
    }
    cairo_move_to(cr, -1.15, -3.9); // the rope round his middle
    cairo_line_to(cr, 1.15, -3.9);
    Set_Rgb(cr, rope);
    cairo_set_line_width(cr, 0.14);
    cairo_stroke(cr);
    tuft(0, -6.05, 0);
    // The hood: sacking drawn in at the neck, two eye holes and a stitched mouth.
    const double tilt = frame == 1 ? 0.12 : 0.0;
    Circle(cr, 0, -6.85, 0.72);
    Part(cr, sack, -0.7, -7.5, 0.7, -6.2);
    cairo_move_to(cr, -0.35, -6.22);
    cairo_line_to(cr, 0.35, -6.22);
    Set_Rgb(cr, rope);
    cairo_set_line_width(cr, 0.1);
    cairo_stroke(cr);
    for (int side = -1; side <= 1; side += 2) {
        Circle(cr, side * 0.26, -6.95, 0.15);
        Set_Rgb(cr, Rgba{30, 24, 20, 255});
        cairo_fill(cr);
        Circle(cr, side * 0.26 + (frame == 1 ? 0.06 : 0.0), -6.95, 0.06); // his eyes in the holes
        Set_Rgb(cr, kWhite);
        cairo_fill(cr);
    }
    cairo_move_to(cr, -0.32, -6.55);
    cairo_line_to(cr, 0.32, -6.55);
    Set_Rgb(cr, kInk);
    cairo_set_line_width(cr, 0.05);
    cairo_stroke(cr);
    // Five short stitches across the mouth line.
    for (int k = 0; k < 5; ++k) {
        cairo_move_to(cr, -0.26 + k * 0.13, -6.63);
        cairo_line_to(cr, -0.26 + k * 0.13, -6.47);
    }
    cairo_stroke(cr);
    // The straw hat, its brim frayed.
    cairo_save(cr);
    cairo_translate(cr, 0, -7.35);
    cairo_rotate(cr, tilt);
    cairo_move_to(cr, -1.45, 0.05);
    // Thirteen brim points 0.2417 apart span from -1.45 to about 1.45, every odd one dropped 0.16
    // to fray it.
    for (int k = 0; k <= 12; ++k) cairo_line_to(cr, -1.45 + k * 0.2417, 0.05 + (k % 2 ? 0.16 : 0.0));
    cairo_line_to(cr, 0.62, -0.12);
    cairo_curve_to(cr, 0.6, -0.95, -0.6, -0.95, -0.62, -0.12);
    cairo_close_path(cr);
    cairo_restore(cr);
    // Part runs after the restore, so the brim's ink isn't tilted, only its shape.
    Part(cr, l.hat, -1.4, -8.2, 1.4, -7.2);
    cairo_restore(cr);
}

// Empty pieces are dropped, so "walk,,run" and "walk,run," both give two names.
std::vector<std::string> Split(const std::string& s, char sep) {
    std::vector<std::string> out;
    std::stringstream in(s);
    std::string part;
    while (std::getline(in, part, sep))
        if (!part.empty()) out.push_back(part);
    return out;
}

// Rows rounded up to 1, 2, 4 or 8. Five frames in 4 columns need 2 rows; nine need 3, rounded to
// 4; more than 32 frames give 0, which Page_Figure reports.
int Rows_For(int cells, int columns) {
    const int rows = (cells + columns - 1) / columns;
    for (int r : {1, 2, 4, 8})
        if (rows <= r) return r;
    return 0;
}

// ---- Things ----

void Outline_Fill(cairo_t* cr, Rgba c, double line) {
    // Stroke first, then fill over it. The fill hides the inner half of the stroke, so only half
    // of `line` shows outside the shape.
    Set_Rgb(cr, kInk);
    cairo_set_line_width(cr, line);
    cairo_stroke_preserve(cr);
    Set_Rgb(cr, c);
    cairo_fill(cr);
}

// A troop transport from the side, bow to the right: a grey hull, a white bridge, a funnel
// and a deck crowded with helmets; frame f moves the smoke.
void Troopship(cairo_t* cr, int f, double x, double y, double w, double h) {
    const Rgba hull{92, 98, 106, 255}, deck{140, 136, 124, 255};
    // The ship stands in the lower four fifths of the cell, the funnel's smoke above it.
    const double funnel_x = x + w * (0.5 + 0.02 * 0.8), funnel_y = y + h - h * 0.98 * 0.8;
    // The ship is scaled to 80% about the cell's bottom centre. This leaves the upper fifth free
    // for the smoke, which is drawn unscaled.
    cairo_save(cr);
    cairo_translate(cr, x + w / 2, y + h);
    cairo_scale(cr, 0.8, 0.8);
    cairo_translate(cr, -(x + w / 2), -(y + h));
    // The waterline is at 82% down the cell. The hull is a flat deck line rising to the bow at the
    // right, with a cut-away stern.
    const double base = y + h * 0.82;
    cairo_move_to(cr, x + w * 0.04, base - h * 0.26);
    cairo_line_to(cr, x + w * 0.9, base - h * 0.26);
    cairo_line_to(cr, x + w * 0.99, base - h * 0.36);
    cairo_line_to(cr, x + w * 0.88, base);
    cairo_line_to(cr, x + w * 0.1, base);
    cairo_close_path(cr);
    Outline_Fill(cr, hull, 2);
    cairo_rectangle(cr, x + w * 0.06, base - h * 0.1, w * 0.84, h * 0.04);
    Set_Rgb(cr, Rgba{150, 60, 48, 255});
    cairo_fill(cr); // the boot-topping red at the waterline
    cairo_rectangle(cr, x + w * 0.3, base - h * 0.44, w * 0.3, h * 0.18);
    Outline_Fill(cr, kWhite, 1.5);
    cairo_rectangle(cr, x + w * 0.36, base - h * 0.58, w * 0.16, h * 0.14);
    Outline_Fill(cr, kWhite, 1.5);
    for (int k = 0; k < 6; ++k) { // bridge windows
        cairo_rectangle(cr, x + w * (0.32 + k * 0.045), base - h * 0.4, w * 0.025, h * 0.05);
        Set_Rgb(cr, Rgba{40, 50, 60, 255});
        cairo_fill(cr);
    }
    cairo_move_to(cr, x + w * 0.46, base - h * 0.58);
    cairo_line_to(cr, x + w * 0.48, base - h * 0.8);
    cairo_line_to(cr, x + w * 0.56, base - h * 0.8);
    cairo_line_to(cr, x + w * 0.56, base - h * 0.58);
    cairo_close_path(cr);
    Outline_Fill(cr, Rgba{60, 62, 66, 255}, 1.5);
    for (double mx : {0.15, 0.78}) { // masts and derricks
        Set_Rgb(cr, kInk);
        cairo_set_line_width(cr, 2);
        cairo_move_to(cr, x + w * mx, base - h * 0.26);
        cairo_line_to(cr, x + w * mx, base - h * 0.78);
        cairo_stroke(cr);
    }
    for (int k = 0; k < 26; ++k) { // the soldiers on deck: a row of helmets
        // 26 helmets 0.031 w apart. Helmets 8 to 15 and 24 to 25 are nudged 3 pixels so the row
        // isn't even, and those over the bridge are skipped.
        const double hx = x + w * (0.1 + k * 0.031) + ((k / 8) % 2) * 3;
        if (hx > x + w * 0.29 && hx < x + w * 0.61) continue;
        Set_Rgb(cr, kSkin);
        cairo_arc(cr, hx, base - h * 0.29, h * 0.025, 0, 2 * kPi);
        cairo_fill(cr);
        Set_Rgb(cr, Rgba{78, 92, 48, 255});
        cairo_arc(cr, hx, base - h * 0.3, h * 0.032, kPi, 2 * kPi);
        cairo_fill(cr);
    }
    cairo_rectangle(cr, x + w * 0.06, base - h * 0.28, w * 0.84, h * 0.03);
    Set_Rgb(cr, deck);
    cairo_fill(cr);
    cairo_restore(cr);
    // A fixed seed keeps the puffs the same in every frame. Only the phase (0, then 0.5) moves
    // them along the plume.
    Seeded_Rng puffs(3u, 9u); // smoke from the funnel, drifting back
    Smoke_Plume(cr, puffs, funnel_x, funnel_y - h * 0.03, x + w * 0.16, y + h * 0.1, h * 0.04, h * 0.09,
                Rgba{112, 110, 108, 255}, 0.75, 0.0, f * 0.5);
    // The bow wave goes back into the ship's scaled space so it sits at the bow.
    cairo_save(cr);
    cairo_translate(cr, x + w / 2, y + h);
    cairo_scale(cr, 0.8, 0.8);
    cairo_translate(cr, -(x + w / 2), -(y + h));
    for (int k = 0; k < 3; ++k) { // the bow wave
        Set_Rgb(cr, kWhite, 0.8);
        Ellipse(cr, x + w * (0.9 - k * 0.06), base - h * 0.02, w * 0.05, h * 0.02);
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

void Crate(cairo_t* cr, double x, double y, double w, double h, bool stencil) {
    // A dark rounded box, then the board inset 3 pixels, so a 3-pixel ink rim shows round it.
    Rounded_Rect(cr, x, y, w, h, w * 0.03);
    Set_Rgb(cr, kInk);
    cairo_fill(cr);
    Rounded_Rect(cr, x + 3, y + 3, w - 6, h - 6, w * 0.02);
    Fill_Shaded(cr, cairo_pattern_create_linear(0, y, 0, y + h), Rgba{170, 128, 74, 255}, 1.15f, 0.75f, false);
    Set_Rgb(cr, Rgba{110, 76, 40, 255});
    // Board lines scale with the crate, but never thinner than 2 pixels.
    cairo_set_line_width(cr, std::max(2.0, w * 0.035));
    for (double t : {0.33, 0.66}) { // boards
        cairo_move_to(cr, x + 3, y + h * t);
        cairo_line_to(cr, x + w - 3, y + h * t);
    }
    cairo_rectangle(cr, x + w * 0.05, y + h * 0.05, w * 0.9, h * 0.9);
    cairo_stroke(cr);
    if (stencil) {
        Set_Rgb(cr, Rgba{40, 40, 36, 255}, 0.85);
        Text_Centred(cr, "SUPPLIES", x + w / 2, y + h * 0.58, h * 0.17, true);
    }
}

void Helmet(cairo_t* cr, double x, double y, double w, double h) {
    // The dome is the upper half circle (y grows downward). A brim lies across its foot, and a
    // faint highlight sits at the upper left.
    const double cx = x + w / 2, cy = y + h * 0.62, r = w * 0.36;
    cairo_arc(cr, cx, cy, r, kPi, 2 * kPi);
    cairo_close_path(cr);
    Outline_Fill(cr, Rgba{82, 96, 50, 255}, 2);
    Rounded_Rect(cr, cx - r * 1.45, cy - r * 0.05, r * 2.9, r * 0.22, r * 0.1);
    Outline_Fill(cr, Rgba{62, 74, 38, 255}, 2);
    Set_Rgb(cr, kWhite, 0.35);
    cairo_arc(cr, cx - r * 0.35, cy - r * 0.55, r * 0.18, 0, 2 * kPi);
    cairo_fill(cr);
}

void Clock(cairo_t* cr, int f, double x, double y, double w, double h) {
    const double cx = x + w / 2;
    Rounded_Rect(cr, cx - w * 0.3, y + h * 0.04, w * 0.6, h * 0.9, w * 0.08);
    Outline_Fill(cr, Rgba{110, 70, 40, 255}, 2);
    Rounded_Rect(cr, cx - w * 0.2, y + h * 0.45, w * 0.4, h * 0.42, w * 0.04);
    Set_Rgb(cr, Rgba{60, 38, 22, 255});
    cairo_fill(cr);
    cairo_arc(cr, cx, y + h * 0.26, w * 0.24, 0, 2 * kPi);
    Outline_Fill(cr, Rgba{236, 228, 204, 255}, 2);
    Set_Rgb(cr, kInk);
    for (int k = 0; k < 12; ++k) {
        const double a = k * kPi / 6;
        // Twelve dots for the hours at 30-degree steps.
        cairo_arc(cr, cx + std::cos(a) * w * 0.19, y + h * 0.26 + std::sin(a) * w * 0.19, 1.2, 0, 2 * kPi);
        cairo_fill(cr);
    }
    cairo_set_line_width(cr, 2);
    cairo_move_to(cr, cx, y + h * 0.26);
    cairo_line_to(cr, cx + w * 0.1, y + h * 0.2);
    cairo_move_to(cr, cx, y + h * 0.26);
    cairo_line_to(cr, cx - w * 0.02, y + h * 0.12);
    cairo_stroke(cr);
    // Frame 0 swings left, frame 2 right, and frames 1 and 3 hang centred: across the four cells
    // this goes left, centre, right, centre.
    const double swing = (f == 0 ? -1 : f == 2 ? 1 : 0) * 0.35; // the pendulum
    const double px = cx + std::sin(swing) * h * 0.34, py = y + h * 0.48 + std::cos(swing) * h * 0.34;
    Set_Rgb(cr, Rgba{210, 170, 70, 255});
    cairo_set_line_width(cr, 2);
    cairo_move_to(cr, cx, y + h * 0.48);
    cairo_line_to(cr, px, py);
    cairo_stroke(cr);
    cairo_arc(cr, px, py, w * 0.07, 0, 2 * kPi);
    cairo_fill(cr);
}

void Fan(cairo_t* cr, int f, double x, double y, double w, double h) {
    const double cx = x + w / 2, cy = y + h * 0.4, r = w * 0.36;
    Set_Rgb(cr, Rgba{60, 64, 70, 255});
    cairo_rectangle(cr, cx - w * 0.04, cy, w * 0.08, h * 0.45);
    cairo_fill(cr);
    Ellipse(cr, cx, y + h * 0.88, w * 0.28, h * 0.06);
    Outline_Fill(cr, Rgba{70, 74, 80, 255}, 2);
    for (int k = 0; k < 4; ++k) {
        // The blades turn pi/8 per frame. Four frames cover pi/2, the gap between blades, so the
        // loop joins without a jump.
        const double a = k * kPi / 2 + f * kPi / 8;
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        cairo_rotate(cr, a);
        Ellipse(cr, r * 0.5, 0, r * 0.5, r * 0.2);
        Outline_Fill(cr, Rgba{170, 176, 182, 255}, 1.5);
        cairo_restore(cr);
    }
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi); // the guard
    Set_Rgb(cr, Rgba{90, 94, 100, 255});
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    cairo_arc(cr, cx, cy, r * 0.12, 0, 2 * kPi);
    Outline_Fill(cr, Rgba{60, 64, 70, 255}, 1.5);
}

void Beam(cairo_t* cr, double x, double y, double w, double h) {
    // Narrow at the top, wide at the foot. The gradient is transparent at both sides and brightest
    // in the middle.
    cairo_move_to(cr, x + w * 0.36, y);
    cairo_line_to(cr, x + w * 0.64, y);
    cairo_line_to(cr, x + w, y + h);
    cairo_line_to(cr, x, y + h);
    cairo_close_path(cr);
    cairo_pattern_t* g = cairo_pattern_create_linear(x, 0, x + w, 0);
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 0.97, 0.8, 0);
    cairo_pattern_add_color_stop_rgba(g, 0.5, 1, 0.97, 0.85, 0.85);
    cairo_pattern_add_color_stop_rgba(g, 1, 1, 0.97, 0.8, 0);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    for (int k = 0; k < 30; ++k) { // motes in the light
        // Each mote is seeded by its index, so the motes stand in the same places on every render.
        Seeded_Rng rng(k, 3u);
        Set_Rgb(cr, kWhite, 0.8);
        cairo_arc(cr, x + w * rng.In(0.35, 0.65), y + h * rng.In(0.05, 0.95), 1.5, 0, 2 * kPi);
        cairo_fill(cr);
    }
}

void Grave(cairo_t* cr, double x, double y, double w, double h) {
    // The mound, then a dark stake with a lighter wooden strip on it, then the helmet set over its
    // top.
    const double base = y + h * 0.9, cx = x + w / 2;
    Ellipse(cr, cx, base, w * 0.42, h * 0.07);
    Set_Rgb(cr, Rgba{86, 70, 48, 255});
    cairo_fill(cr);
    Set_Rgb(cr, kInk);
    cairo_set_line_width(cr, w * 0.08);
    cairo_move_to(cr, cx, base);
    cairo_line_to(cr, cx + w * 0.02, y + h * 0.3);
    cairo_stroke(cr);
    Set_Rgb(cr, kWood);
    cairo_set_line_width(cr, w * 0.06);
    cairo_move_to(cr, cx + w * 0.02, y + h * 0.32);
    cairo_line_to(cr, cx + w * 0.02, y + h * 0.5);
    cairo_stroke(cr);
    Helmet(cr, cx - w * 0.3, y + h * 0.08, w * 0.62, h * 0.32);
}

void Masts(cairo_t* cr, double x, double y, double w, double h) {
    const Rgba steel{70, 70, 74, 255};
    // Two rails from the base to the top, which sits `tilt` radians off upright, positive to the
    // right. Then nine zigzag braces narrowing upward, and a red lamp at the top.
    auto lattice = [&](double bx, double by, double len, double tilt) {
        const double tx = bx + std::sin(tilt) * len, ty = by - std::cos(tilt) * len;
        Set_Rgb(cr, steel);
        cairo_set_line_width(cr, 3);
        for (double off : {-0.035, 0.035}) {
            cairo_move_to(cr, bx + off * w, by);
            cairo_line_to(cr, tx, ty);
        }
        cairo_stroke(cr);
        cairo_set_line_width(cr, 1.2);
        for (int k = 0; k < 9; ++k) {
            const double t0 = k / 9.0, t1 = (k + 1) / 9.0, sp = 0.035 * w * (1 - t0);
            cairo_move_to(cr, bx + (tx - bx) * t0 - sp, by + (ty - by) * t0);
            cairo_line_to(cr, bx + (tx - bx) * t1 + sp * 0.9, by + (ty - by) * t1);
        }
        cairo_stroke(cr);
        Set_Rgb(cr, Rgba{190, 40, 30, 255});
        cairo_arc(cr, tx, ty, 4, 0, 2 * kPi);
        cairo_fill(cr);
    };
    lattice(x + w * 0.35, y + h * 0.8, h * 0.72, 0.35);
    lattice(x + w * 0.6, y + h * 0.8, h * 0.5, -0.55);
    cairo_move_to(cr, x + w * 0.15, y + h * 0.8); // the wreck's deck awash
    cairo_line_to(cr, x + w * 0.8, y + h * 0.72);
    cairo_line_to(cr, x + w * 0.85, y + h * 0.8);
    cairo_close_path(cr);
    Outline_Fill(cr, Rgba{60, 62, 66, 255}, 2);
    for (int k = 0; k < 6; ++k) {
        Set_Rgb(cr, kWhite, 0.7);
        Ellipse(cr, x + w * (0.15 + k * 0.13), y + h * 0.82, w * 0.06, h * 0.015);
        cairo_fill(cr);
    }
    Seeded_Rng puffs(5u, 9u); // smoke from the wreck
    Smoke_Plume(cr, puffs, x + w * 0.5, y + h * 0.7, x + w * 0.72, y + h * 0.16, h * 0.05, h * 0.13,
                Rgba{66, 66, 68, 255}, 0.65, 0.0);
}

void Waves_Strip(cairo_t* cr, double x, double y, double w, double h) {
    // A fixed seed, so the strip comes out the same each time.
    Seeded_Rng rng(11, 5u);
    for (int row = 0; row < 3; ++row) {
        const double base = y + h * (0.4 + row * 0.25);
        cairo_move_to(cr, x, y + h);
        // Each row is a filled band from its wavy crest line down to the cell's foot. Points are
        // 20 pixels apart and run past the right edge so the line spans the width. Later rows lie
        // lower and are drawn over earlier ones.
        for (double px = x; px <= x + w + 20; px += 20)
            cairo_line_to(cr, px, base + std::sin(px * 0.03 + row * 2) * h * 0.08 + rng.In(-2, 2));
        cairo_line_to(cr, x + w, y + h);
        cairo_close_path(cr);
        // Each row lower down is lit a little more at its top (110%, 120%, 130%).
        Fill_Shaded(cr, cairo_pattern_create_linear(0, base - h * 0.1, 0, y + h), Rgba{36, 70, 98, 255},
                    1.1f + row * 0.1f, 0.7f, false);
        // Crests follow the same sine as their row's line, at random gaps of 30 to 70 pixels.
        for (double px = x; px < x + w; px += rng.In(30, 70)) { // crests
            Set_Rgb(cr, kWhite, 0.75);
            Ellipse(cr, px, base + std::sin(px * 0.03 + row * 2) * h * 0.08, rng.In(8, 20), 2.5);
            cairo_fill(cr);
        }
    }
}

void Smashed_Crates(cairo_t* cr, double x, double y, double w, double h) {
    Crate(cr, x + w * 0.02, y + h * 0.45, w * 0.3, h * 0.5, false);
    cairo_save(cr);
    cairo_translate(cr, x + w * 0.55, y + h * 0.62);
    cairo_rotate(cr, 0.3);
    Crate(cr, -w * 0.12, -h * 0.18, w * 0.24, h * 0.36, false);
    cairo_restore(cr);
    // One generator for both loops. Changing a count or the order of draws in either moves every
    // plank and tin after it.
    Seeded_Rng rng(5, 9u);
    for (int k = 0; k < 9; ++k) { // loose planks, each whole inside the picture however it lies
        cairo_save(cr);
        cairo_translate(cr, x + w * rng.In(0.1, 0.88), y + h * rng.In(0.7, 0.85));
        cairo_rotate(cr, rng.In(-1.2, 1.2));
        cairo_rectangle(cr, -w * 0.08, -h * 0.025, w * 0.16, h * 0.05);
        Outline_Fill(cr, Rgba{170, 128, 74, 255}, 1.2);
        cairo_restore(cr);
    }
    for (int k = 0; k < 7; ++k) { // spilled tins
        cairo_arc(cr, x + w * rng.In(0.3, 0.9), y + h * rng.In(0.8, 0.95), w * 0.025, 0, 2 * kPi);
        Outline_Fill(cr, Rgba{150, 156, 150, 255}, 1);
    }
}

void Radar(cairo_t* cr, double x, double y, double w, double h) {
    const Rgba steel{96, 100, 104, 255};
    Set_Rgb(cr, steel);
    cairo_set_line_width(cr, 4);
    cairo_move_to(cr, x + w * 0.35, y + h * 0.95); // the broken tower
    cairo_line_to(cr, x + w * 0.45, y + h * 0.5);
    cairo_line_to(cr, x + w * 0.58, y + h * 0.95);
    cairo_stroke(cr);
    cairo_set_line_width(cr, 1.5);
    // Six cross braces up the tower's legs, each narrower and higher than the last.
    for (int k = 0; k < 6; ++k) {
        cairo_move_to(cr, x + w * (0.37 + k * 0.015), y + h * (0.9 - k * 0.07));
        cairo_line_to(cr, x + w * (0.56 - k * 0.015), y + h * (0.86 - k * 0.07));
    }
    cairo_stroke(cr);
    cairo_save(cr); // the dish on the ground, tipped over
    cairo_translate(cr, x + w * 0.7, y + h * 0.78);
    cairo_rotate(cr, 0.9);
    Ellipse(cr, 0, 0, w * 0.24, h * 0.09);
    Outline_Fill(cr, Rgba{200, 204, 206, 255}, 2.5);
    Ellipse(cr, 0, -h * 0.01, w * 0.18, h * 0.05);
    Set_Rgb(cr, Rgba{150, 154, 158, 255});
    cairo_fill(cr);
    cairo_restore(cr);
    // The plume rises from the tower's broken top.
    Seeded_Rng puffs(7u, 9u); // smoke from the broken tower
    Smoke_Plume(cr, puffs, x + w * 0.46, y + h * 0.5, x + w * 0.66, y + h * 0.16, h * 0.06, h * 0.14,
                Rgba{60, 60, 62, 255}, 0.7, 0.0);
}

void Gate(cairo_t* cr, double x, double y, double w, double h) {
    const Rgba stone{132, 124, 110, 255};
    // the gatehouse's wall, ending a little beyond its towers
    const double wl = x + w * 0.03, wr = x + w * 0.97;
    // The wall runs 2 pixels past the cell's foot, so no gap shows along the bottom.
    cairo_rectangle(cr, wl, y + h * 0.3, wr - wl, h * 0.7 + 2);
    Fill_Shaded(cr, cairo_pattern_create_linear(0, y + h * 0.3, 0, y + h), stone, 1.1f, 0.75f, false);
    cairo_rectangle(cr, wl, y + h * 0.3, wr - wl, h * 0.7 + 2);
    Set_Rgb(cr, Shade(stone, 0.45f));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // Two towers, each with four merlons 0.055 w apart and a dark slit window.
    for (double tx : {0.08, 0.72}) { // towers with battlements
        cairo_rectangle(cr, x + w * tx, y + h * 0.1, w * 0.2, h * 0.9);
        Outline_Fill(cr, Shade(stone, 0.9f), 2);
        for (int k = 0; k < 4; ++k) {
            cairo_rectangle(cr, x + w * (tx + k * 0.055), y + h * 0.03, w * 0.035, h * 0.08);
            Outline_Fill(cr, Shade(stone, 0.9f), 1.5);
        }
        cairo_rectangle(cr, x + w * (tx + 0.08), y + h * 0.3, w * 0.04, h * 0.1);
        Set_Rgb(cr, Rgba{30, 28, 26, 255});
        cairo_fill(cr);
    }
    Set_Rgb(cr, Shade(stone, 0.6f));
    cairo_set_line_width(cr, 1);
    for (double ry = y + h * 0.35; ry < y + h; ry += h * 0.07) { // courses of stone
        cairo_move_to(cr, wl + 1, ry);
        cairo_line_to(cr, wr - 1, ry);
    }
    cairo_stroke(cr);
    // A dark arch between 0.36 w and 0.64 w, its round head centred at 0.55 h.
    cairo_move_to(cr, x + w * 0.36, y + h); // the arch, dark, its gate burst open
    cairo_line_to(cr, x + w * 0.36, y + h * 0.55);
    cairo_arc(cr, x + w * 0.5, y + h * 0.55, w * 0.14, kPi, 2 * kPi);
    cairo_line_to(cr, x + w * 0.64, y + h);
    cairo_close_path(cr);
    Set_Rgb(cr, Rgba{24, 22, 20, 255});
    cairo_fill(cr);
    for (double side : {-1.0, 1.0}) { // the two leaves, hanging askew
        cairo_save(cr);
        // Each leaf hangs from its side of the arch, turned 0.5 radians outward.
        cairo_translate(cr, x + w * (0.5 + side * 0.13), y + h * 0.62);
        cairo_rotate(cr, side * 0.5);
        cairo_rectangle(cr, side > 0 ? 0 : -w * 0.07, 0, w * 0.07, h * 0.36);
        Outline_Fill(cr, kWood, 2);
        cairo_restore(cr);
    }
    // A fixed seed keeps the rubble the same each time.
    Seeded_Rng rng(3, 1u);
    for (int k = 0; k < 14; ++k) { // rubble
        cairo_arc(cr, x + w * rng.In(0.3, 0.7), y + h * rng.In(0.9, 1.0), w * rng.In(0.01, 0.025), 0, 2 * kPi);
        Outline_Fill(cr, Shade(stone, 0.8f), 1);
    }
}

// A field of wooden crosses going back in rows to the horizon.
void Crosses(cairo_t* cr, double x, double y, double w, double h) {
    // Rows go from the farthest (row 0: base at 0.35 h, crosses 0.12 h tall, darkened to 60%) to
    // the nearest (row 3: base at 0.95 h, 0.34 h tall, full colour). They are drawn back to front,
    // so nearer rows overlap farther ones.
    Seeded_Rng rng(17, 4u);
    for (int row = 0; row < 4; ++row) {
        const double t = row / 3.0, base = y + h * (0.35 + 0.6 * t), s = h * (0.12 + 0.22 * t);
        // Each row starts at a random offset, and crosses stand 1.4 to 1.9 of their own height
        // apart.
        for (double cx = x + rng.In(0, s); cx < x + w; cx += s * rng.In(1.4, 1.9)) {
            const Rgba c = Shade(Rgba{196, 184, 160, 255}, (float)(0.6 + 0.4 * t));
            Set_Rgb(cr, kInk);
            // A dark cross, then a slightly smaller light one over it, which leaves a thin dark
            // outline.
            cairo_rectangle(cr, cx - s * 0.08, base - s, s * 0.16, s);
            cairo_rectangle(cr, cx - s * 0.32, base - s * 0.78, s * 0.64, s * 0.14);
            cairo_fill(cr);
            Set_Rgb(cr, c);
            cairo_rectangle(cr, cx - s * 0.06, base - s * 0.98, s * 0.12, s * 0.96);
            cairo_rectangle(cr, cx - s * 0.3, base - s * 0.76, s * 0.6, s * 0.1);
            cairo_fill(cr);
        }
    }
}

// A wooden post with an arm at its top, its hook at the right end (something hangs there).
void Post(cairo_t* cr, double x, double y, double w, double h) {
    const Rgba wood{104, 76, 48, 255};
    cairo_rectangle(cr, x + w * 0.08, y + h * 0.02, w * 0.1, h * 0.98);
    Outline_Fill(cr, wood, 2);
    cairo_rectangle(cr, x + w * 0.08, y + h * 0.02, w * 0.86, h * 0.035);
    Outline_Fill(cr, wood, 2);
    // The brace is a wide ink stroke with a narrower wood stroke over it, so it is outlined.
    cairo_move_to(cr, x + w * 0.18, y + h * 0.16); // the brace
    cairo_line_to(cr, x + w * 0.42, y + h * 0.055);
    Set_Rgb(cr, kInk);
    cairo_set_line_width(cr, w * 0.06);
    cairo_stroke_preserve(cr);
    Set_Rgb(cr, wood);
    cairo_set_line_width(cr, w * 0.04);
    cairo_stroke(cr);
    Set_Rgb(cr, kInk); // the hook
    cairo_set_line_width(cr, 2);
    // The hook is a half circle hanging under the arm's right end.
    cairo_arc(cr, x + w * 0.9, y + h * 0.075, w * 0.03, 0, kPi);
    cairo_stroke(cr);
    // a sandbag at its foot, whole inside the picture
    cairo_rectangle(cr, x + w * 0.02, y + h * 0.935, w * 0.3, h * 0.06);
    Outline_Fill(cr, Rgba{170, 150, 100, 255}, 1.5);
}

// A signpost by the road: a board cut to an arrow pointing right, the `text` painted on it,
// on a post standing in the grass.
void Signpost(cairo_t* cr, double x, double y, double w, double h, const std::string& text) {
    const Rgba wood{150, 112, 66, 255};
    cairo_rectangle(cr, x + w * 0.44, y + h * 0.3, w * 0.08, h * 0.68);
    Outline_Fill(cr, Shade(wood, 0.8f), 2);
    cairo_move_to(cr, x + w * 0.04, y + h * 0.08);
    cairo_line_to(cr, x + w * 0.8, y + h * 0.08);
    cairo_line_to(cr, x + w * 0.96, y + h * 0.22);
    cairo_line_to(cr, x + w * 0.8, y + h * 0.36);
    cairo_line_to(cr, x + w * 0.04, y + h * 0.36);
    cairo_close_path(cr);
    // The board is lit from top to bottom and then inked.
    Fill_Shaded(cr, cairo_pattern_create_linear(0, y + h * 0.08, 0, y + h * 0.36), wood, 1.2f, 0.8f);
    Set_Rgb(cr, kInk);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    Set_Rgb(cr, Rgba{250, 240, 214, 255});
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    // The font shrinks a point at a time from 14% of the height until the text is narrower than
    // 0.66 w, stopping at 6 if it never fits. At h = 256 it starts near 35.8.
    double size = h * 0.14;
    for (; size > 6; size -= 1) {
        cairo_text_extents_t e;
        cairo_set_font_size(cr, size);
        cairo_text_extents(cr, text.c_str(), &e);
        if (e.width < w * 0.66) break;
    }
    // The text is centred on the board, left of the arrow's point. The baseline is lowered by 0.36
    // of the size to centre the letters on the board's middle.
    Text_Centred(cr, text, x + w * 0.42, y + h * 0.22 + size * 0.36, size, true);
    for (int k = 0; k < 9; ++k) { // tufts of grass round its foot
        // Nine blades of grass fan out round the post's foot, leaning from left to right, in three
        // heights.
        const double gx = x + w * (0.36 + 0.03 * k), lean = (k - 4) * 1.5;
        cairo_move_to(cr, gx, y + h);
        cairo_line_to(cr, gx + lean, y + h * (0.9 - 0.02 * (k % 3)));
        Set_Rgb(cr, Rgba{70, 110, 50, 255});
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    }
}

void Bunker(cairo_t* cr, double x, double y, double w, double h) {
    // A sand mound under a concrete box with a dark firing slit.
    cairo_move_to(cr, x, y + h);
    cairo_curve_to(cr, x + w * 0.1, y + h * 0.3, x + w * 0.9, y + h * 0.3, x + w, y + h);
    cairo_close_path(cr);
    Fill_Shaded(cr, cairo_pattern_create_linear(0, y + h * 0.3, 0, y + h), kSand, 1.1f, 0.8f, false);
    Rounded_Rect(cr, x + w * 0.2, y + h * 0.35, w * 0.6, h * 0.5, w * 0.05);
    Outline_Fill(cr, Rgba{150, 148, 140, 255}, 2);
    cairo_rectangle(cr, x + w * 0.3, y + h * 0.5, w * 0.4, h * 0.08);
    Set_Rgb(cr, Rgba{20, 20, 22, 255});
    cairo_fill(cr);
}

} // namespace

// Returns false for an unknown side or pose. u starts at an eighth of the cell (h / 7.9) and is
// shrunk until every frame of the pose fits, with all frames at one size so the figure doesn't
// change scale between frames.
bool Draw_Page_Figure(cairo_t* cr, const std::string& side, const std::string& pose, int frame, double x, double y,
                      double w, double h, bool left) {
    Look look;
    const std::vector<Pose> frames = Frames_Of(pose);
    if (!Look_Of(side, look) || frames.empty()) return false;
    double u = h / 7.9;
    for (const Pose& p : frames) {
        const Pt reach = Reach(look, p);
        // Height: 97% of the cell over the reach plus the 0.12 the feet are raised. Width: reach.x
        // is one side from the centre, so it must fit in 48% of the width.
        u = std::min({u, h * 0.97 / (reach.y + 0.12), w * 0.48 / reach.x});
    }
    // The frame index wraps, so callers may count frames without knowing how many a pose has.
    Pose p = frames[frame % frames.size()];
    if (!look.rifle) p.rifle = Pose::none;
    Draw_Figure(cr, x, y, w, h, look, p, left, u);
    return true;
}

// Parses the figure's arguments, turns each named pose into frames and animations, and writes them
// all as one sheet four cells wide. It returns false with r.error set on the first bad argument.
bool Page_Figure(const std::string& root, const std::string& image, const Arg_Reader& r) {
    Look look;
    const std::string side = r.Str("side", "friend");
    if (!Look_Of(side, look)) {
        r.error = "unknown figure side '" + side + "'";
        return false;
    }
    const bool left = r.Str("facing", "right") == "left";
    // Light_Arg reports a bad light through r.error, which is checked before going on.
    const Daylight* light = Light_Arg(r);
    if (!r.error.empty()) return false;
    const int count = r.Int("count", 1, 1, 5);
    const int ch = r.Int("size", 256, 48, 384);
    // For a file of figures the cell is wider. Figure k starts at 0.5 k heights, minus 0.1, and is
    // 0.8 high wide, so the last one's right edge is at h*(0.5 count + 0.2). With three figures at
    // 256 high the cell is 435 wide.
    const int cw = count == 1 ? ch : (int)(ch * (0.5 * count + 0.2)); // room for one lying down
    std::vector<Pose> frames;
    std::vector<bool> turned; // frames facing the other way (a pose written "walk:back")
    std::vector<std::vector<int>> anims;
    for (std::string name : Split(r.Str("poses", "stand"), ',')) {
        // A name ending in ":back" is drawn facing the other way. The suffix is stripped before
        // the lookup, so "walk:back" looks up "walk".
        const bool other_way = name.size() > 5 && name.compare(name.size() - 5, 5, ":back") == 0;
        if (other_way) name.resize(name.size() - 5);
        const std::vector<Pose> f = Frames_Of(name);
        if (f.empty()) {
            r.error = "unknown pose '" + name + "'";
            return false;
        }
        std::vector<int> a;
        for (const Pose& p : f) {
            // Each pose becomes one animation listing its frames' indices in the sheet.
            a.push_back((int)frames.size());
            frames.push_back(p);
            turned.push_back(other_way);
        }
        // For a look without a rifle, only the frames just added lose it.
        if (!look.rifle)
            for (size_t k = frames.size() - f.size(); k < frames.size(); ++k) frames[k].rifle = Pose::none;
        // Topple's list repeats its last frame, so the animation holds the lying figure.
        if (name == "topple") a.push_back(a.back()); // it ends lying still
        anims.push_back(a);
    }
    // In a file of figures every other one steps with the other foot.
    std::vector<int> partner(frames.size());
    for (size_t k = 0; k < frames.size(); ++k) partner[k] = (int)k;
    for (const std::vector<int>& a : anims)
        if (a.size() >= 2 && a[0] != a[1]) {
            partner[a[0]] = a[1];
            partner[a[1]] = a[0];
        }
    const int columns = 4, rows = Rows_For((int)frames.size(), columns);
    if (rows == 0) {
        r.error = "too many frames";
        return false;
    }
    // One size for every frame, as large as the widest and tallest of them lets it stand
    // inside its cell (a head unit an eighth of the cell at most).
    const bool scarecrow = side == "scarecrow";
    double u = ch / 7.9;
    for (const Pose& p : frames) {
        const Pt reach = scarecrow ? Pt{3.95, 8.35} : Reach(look, p);
        u = std::min(u, ch * 0.97 / (reach.y + 0.12));
        // Width limits u only for a single figure; in a file the figures overlap on purpose.
        if (count == 1) u = std::min(u, cw * 0.48 / reach.x);
    }
    return Write_Sheet(root, image, SheetLayout{cw, ch, columns, rows}, false,
                       [&](cairo_t* cr, int f, double x, double y, double w, double h) {
                           // Cells past the last frame stay empty.
                           if (f >= (int)frames.size()) return;
                           // A frame written ":back" flips the sheet's facing, and facing left
                           // twice comes out facing right.
                           const bool way = left != turned[f];
                           if (scarecrow)
                               Draw_Scarecrow(cr, x, y, w, h, look, f % 2, u);
                           else if (count == 1)
                               Draw_Figure(cr, x, y, w, h, look, frames[f], way, u);
                           else
                               for (int k = 0; k < count; ++k) // a file of them, the last in front
                                   Draw_Figure(cr, x + h * (0.5 * k - 0.1), y, h * 0.8, h, look,
                                               frames[k % 2 ? partner[f] : f], way, u);
                           // Each cell gets the light laid over its figures after they are drawn.
                           if (light != nullptr) Light_Over(cr, *light);
                       },
                       anims, 0.3f, 0.3f, 180);
}


bool Page_Prop(const std::string& root, const std::string& image, const Arg_Reader& r) {
    const std::string look = r.Str("look", "");
    // The seed comes from the image's name, so a prop whose drawing uses it comes out the same
    // every time for that name.
    const uint32_t seed = Name_Hash(image);
    // Clouds take their light from the cloud's own time below, so no light argument is read or
    // laid over them.
    const Daylight* light = look == "cloud" ? nullptr : Light_Arg(r);
    if (!r.error.empty()) return false;
    // One picture of w by h, drawn, then lit, then saved.
    auto still = [&](int w, int h, const std::function<void(cairo_t*, double, double, double, double)>& draw) {
        Paint p(w, h);
        draw(p.cr(), 0, 0, w, h);
        if (light != nullptr) Light_Over(p.cr(), *light);
        return Save_Picture(p, root, image, false);
    };
    // One row of `frames` cells. Each of the `anims` animations runs through every frame in order;
    // a troopship's sheet has two such animations of its two frames.
    auto sheet = [&](int w, int h, int frames, int anims, const CellPainter& draw) {
        std::vector<int> all;
        for (int k = 0; k < frames; ++k) all.push_back(k);
        std::vector<std::vector<int>> a(anims, all);
        return Write_Sheet(
            root, image, SheetLayout{w, h, frames, 1}, false,
            [&](cairo_t* cr, int f, double x, double y, double cw, double ch) {
                draw(cr, f, x, y, cw, ch);
                if (light != nullptr) Light_Over(cr, *light);
            },
            a, 0.2f, 0.2f, 160);
    };
    if (look == "cloud") { // a cloud as the sky of that time has them
        const std::string time = r.Str("time", "day");
        // The "night" argument counts only when it is exactly "1".
        const Daylight* d = Sky_Daylight(time, r.Str("night", "0") == "1");
        if (d == nullptr) {
            r.error = "unknown cloud time '" + time + "' (times: " + Daylight_Names() + ")";
            return false;
        }
        return still(256, 128, [&](cairo_t* cr, double x, double y, double w, double h) {
            Seeded_Rng rng(seed, 7u);
            // The cloud sits on a base at 96% of the picture's height, lit from the right (sun_x
            // 1). Storm and overcast clouds are spread halfway into a low bank.
            Heaped_Cloud(cr, rng, x + w / 2, y + h * 0.96, w * 0.98, h * 0.92, *d, 1.0,
                         time == "storm" || time == "overcast" ? 0.5 : 0.0);
        });
    }
    if (look == "troopship")
        return sheet(512, 192, 2, 2, [](cairo_t* cr, int f, double x, double y, double w, double h) { Troopship(cr, f, x, y, w, h); });
    // The crate is inset 4 pixels all round.
    if (look == "supplies") return still(192, 160, [](cairo_t* cr, double x, double y, double w, double h) { Crate(cr, x + 4, y + 4, w - 8, h - 8, true); });
    if (look == "helmet") return still(96, 96, Helmet);
    if (look == "clock")
        return sheet(96, 128, 4, 2, [](cairo_t* cr, int f, double x, double y, double w, double h) { Clock(cr, f, x, y, w, h); });
    if (look == "fan")
        return sheet(128, 128, 4, 2, [](cairo_t* cr, int f, double x, double y, double w, double h) { Fan(cr, f, x, y, w, h); });
    if (look == "beam") return still(128, 256, Beam);
    if (look == "grave") return still(128, 160, Grave);
    if (look == "masts") return still(256, 256, Masts);
    if (look == "waves") return still(1024, 160, Waves_Strip);
    if (look == "crates") return still(256, 160, Smashed_Crates);
    if (look == "radar") return still(256, 256, Radar);
    if (look == "gate") return still(512, 320, Gate);
    if (look == "bunker") return still(256, 160, Bunker);
    if (look == "crosses") return still(1024, 256, Crosses);
    if (look == "post") return still(128, 512, Post);
    if (look == "signpost") {
        std::string text = r.Str("text", "");
        // The text is given with underscores where it should have spaces.
        std::replace(text.begin(), text.end(), '_', ' ');
        return still(256, 256,
                     [&](cairo_t* cr, double x, double y, double w, double h) { Signpost(cr, x, y, w, h, text); });
    }
    // Any other look, the empty default included, is reported by name.
    r.error = "unknown page prop look '" + look + "'";
    return false;
}

} // namespace painters
