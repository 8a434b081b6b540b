// Faults a program can see on a drawn frame: where the pictures of a page or a cut-scene let
// the ground through (a hairline seam between two shapes, a hole, a page narrower than the
// view), and a place for further checks.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace frame_check {

struct Frame {
    int w = 0, h = 0;
    const uint8_t* rgba = nullptr; // top row first
    int mode = 0;                  // the game mode it was drawn in (3: a walk scene)
};

struct Finding {
    std::string what;
};

// The places where a frame drawn over black (f) and the same frame drawn over white
// (`over_white`, the same size) differ: the pictures let the ground through there, as a seam
// between two shapes, a hole, or a page narrower than the view.
std::vector<Finding> See_Through(const Frame& f, const uint8_t* over_white);

// A picture as the frame placed it: its corners on the view (pixels, x right, y down from the
// top row), their texture coordinates, and its whole texture (RGBA, the row of v 0 first).
struct Placed_Picture {
    float x[4] = {}, y[4] = {}, u[4] = {}, v[4] = {};
    int tex_w = 0, tex_h = 0;
    const uint8_t* texels = nullptr;
    std::string name;
};

// Pictures cut by their frame: a shape whose opaque part runs into the edge of its cell (or
// to the texel inside the clear rim a sheet leaves round a cell) over part of that edge,
// through its fill rather than along its dark outline, where the edge lies inside the view
// and the frame shows it as a straight cut, the colour changing across it. A picture opaque
// along the whole of an edge fills its cell there (a backdrop, a bar), one opaque along three
// quarters of each of its edges is a panel with rounded corners, one whose texture repeats
// tiles, one drawn in pieces goes on in the quad beside it, and the view's own edges frame a
// picture as a window does: none of these is a cut. A short list in frame_check.cpp names
// the few pictures whose straight ends are what they show (a gauge's fill), with the reason.
std::vector<Finding> Cut_By_Frame(const Frame& f, const std::vector<Placed_Picture>& pictures);

// A place for further checks of a frame (the walk arrivals, say): each returns its findings.
using Frame_Check = std::vector<Finding> (*)(const Frame& f);
std::vector<Frame_Check>& Extra_Checks();

} // namespace frame_check
