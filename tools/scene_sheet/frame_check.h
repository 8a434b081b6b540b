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

// A place for further checks of a frame (the walk arrivals, say): each returns its findings.
using Frame_Check = std::vector<Finding> (*)(const Frame& f);
std::vector<Frame_Check>& Extra_Checks();

} // namespace frame_check
