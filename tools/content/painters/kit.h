// The kit the painters draw with, one copy of each helper: the circle's constants, the inks
// outlines are drawn in, a path filled lit from the upper left and inked, the soft shadows
// props cast, colours mixed, and the plain fill, stroke and circle steps.
#pragma once

#include <cairo.h>

#include <string>

#include "content/painters/paint.h"
#include "content/writers/art.h"

namespace painters {

constexpr double kPi = 3.14159265358979;
constexpr double kTau = 2 * kPi;

// An ink an outline is stroked in.
struct Ink_Tone {
    double r, g, b, a;
};
constexpr Ink_Tone kSepia{0.08, 0.07, 0.05, 0.9}; // the walk props' and the effects' outlines
constexpr Ink_Tone kSoot{0.06, 0.06, 0.05, 0.9};  // the late coast's machines
constexpr Ink_Tone kUmber{0.08, 0.06, 0.04, 0.85}; // the furniture
// A colour as an ink, as Set_Rgb sets it.
constexpr Ink_Tone Tone_Of(writers::Rgba c, double alpha = 1.0) {
    return {c.r / 255.0, c.g / 255.0, c.b / 255.0, alpha * c.a / 255.0};
}

// Strokes the current path in the ink, `width` wide.
void Ink(cairo_t* cr, double width = 2, const Ink_Tone& tone = kSepia);
// Fills the current path in c, then inks its edge.
void Fill_Inked(cairo_t* cr, writers::Rgba c, double width = 2, const Ink_Tone& tone = kSepia);
// Fills the current path with light falling from (x0, y0) toward (x1, y1) (c lightened by
// `hi` there, darkened by `lo` at the far end), then inks its edge.
void Lit(cairo_t* cr, double x0, double y0, double x1, double y1, writers::Rgba c, double width = 2,
         const Ink_Tone& tone = kSepia, float hi = 1.25f, float lo = 0.7f);

// A shadow of a rounded box, or of an oval, in black at `alpha`.
void Box_Shadow(cairo_t* cr, double x, double y, double w, double h, double r, double alpha);
void Oval_Shadow(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha);

// Colours: a mixed toward b by t (0 to 1, the alpha too), and c darkened toward black to
// the share f of its light.
writers::Rgba Mix(writers::Rgba a, writers::Rgba b, double t);
writers::Rgba Dark(writers::Rgba c, double f);

// The current path filled (and kept) or stroked in a colour, and a circle that starts a path
// of its own.
void Fill(cairo_t* cr, writers::Rgba c, double a = 1.0);
void Fill_Keep(cairo_t* cr, writers::Rgba c, double a = 1.0);
void Stroke(cairo_t* cr, writers::Rgba c, double width, double a = 1.0);
void Circle(cairo_t* cr, double cx, double cy, double r);

// The light of a time of day, one for every outdoor picture of that time: the sky's colours
// from its top down to the horizon, the lit and shaded sides of its clouds, and the wash
// that lays the same light over the land, the vehicles and the people under it (a shadow
// tone the picture is dimmed toward, then a glow it is warmed toward).
struct Daylight {
    const char* name;
    writers::Rgba top, low;               // the sky at its top and at the horizon
    writers::Rgba cloud_lit, cloud_shade; // a cloud's sunlit crown and its underside
    writers::Rgba shadow;                 // what the light dims a picture toward, and how far
    double shadow_share;
    writers::Rgba glow; // what it warms a picture toward, and how far
    double glow_share;
};
// day (noon), morning, afternoon, dawn, dusk, night, overcast, storm or smoke (a sky under
// the smoke of a fire); nullptr for another name. The names, for messages.
const Daylight* Find_Daylight(const std::string& name);
std::string Daylight_Names();
// The light of a sky of that time; a storm by night (`night` set) is black, its clouds lit
// only at their edges. Nullptr for an unknown time.
const Daylight* Sky_Daylight(const std::string& time, bool night);
// Lays the light over everything painted so far (inside the current clip); what is
// transparent stays transparent, so a keyed or soft-edged picture keeps its outline.
void Light_Over(cairo_t* cr, const Daylight& d);
// A heaped cloud in that light: soft lobes on a flat base `w` wide and `h` tall at its
// crown, lit from the side `sun_x` (-1 the left, 1 the right), shaded underneath. `flat` 0
// heaps it, toward 1 spreads it into a low bank (an overcast or a storm). Nothing is drawn
// below the base; a `whole` cloud (a billow of smoke standing free in the sky) is rounded
// underneath as well, its lower lobes hanging below the base.
void Heaped_Cloud(cairo_t* cr, Seeded_Rng& rng, double cx, double base, double w, double h, const Daylight& d,
                  double sun_x = 0.5, double flat = 0.0, bool whole = false);

// The trees of the walk maps, seen from above, all by one hand: a crown of leaf clumps round
// its middle, inked, lit from the upper left with its shade and its shadow to the lower right;
// the kinds differ by their shape and their green. A broadleaf tree's crown is a few big
// round clumps; a pine's many small clumps of dark blue-green with needles radiating from
// its top; a bush a low crown of small clumps; a fruit tree a broadleaf crown hung with
// red fruit, or thinned and paler once picked.
enum class Crown { Broadleaf, Pine, Bush, Fruit, Picked };
// A crown of radius r centred on (cx, cy) with its shadow; `seed` varies the clumps; `leaf`
// the green (a kind's own when its alpha is 0).
void Tree_Crown(cairo_t* cr, double cx, double cy, double r, Crown kind, uint32_t seed,
                writers::Rgba leaf = writers::Rgba{0, 0, 0, 0});

// A plume of smoke rising from (x0, y0) to (x1, y1) in soft puffs that grow from r0 to r1
// and thin out from `a0` to `a1` as they rise, `c` at the foot and paler above; `phase` (0
// to 1) moves the puffs along it, for the cells of a drifting plume. Every puff lies within
// its radius of the line, so a plume whose top end stands r1 inside its picture fades out
// there instead of being cut off.
void Smoke_Plume(cairo_t* cr, Seeded_Rng& rng, double x0, double y0, double x1, double y1, double r0, double r1,
                 writers::Rgba c, double a0 = 0.85, double a1 = 0.0, double phase = 0.0);

} // namespace painters
