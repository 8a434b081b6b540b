// Faults a program can see on a drawn frame: lines one pixel thin that stand out from the
// rows (or columns) on both sides of them, and a page that stops short of the view's edge.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace frame_check {

struct Frame {
    int w = 0, h = 0;
    const uint8_t* rgba = nullptr; // top row first
};

struct Finding {
    std::string what;
};

// Straight runs, at least `min_run` pixels long, of a one-pixel row or column that differs from
// both its neighbours by `contrast` or more (in brightness, 0-255, the same way on both sides)
// while the neighbours match each other: the edge row of a picture sampled from the wrong
// place, or a hairline left by a painter. Rows y and columns x that a picture means (a thin
// mast, a rope) are rarely straight for a dozen pixels with the same ground on both sides.
std::vector<Finding> Stray_Lines(const Frame& f, int min_run = 13, int contrast = 28);

// A straight step in brightness down the whole height of the frame at one column: a page, a
// fade or an overlay that ends inside the view.
std::vector<Finding> Short_Covers(const Frame& f);

// The places where a frame drawn over black (f) and the same frame drawn over white
// (`over_white`, the same size) differ: the pictures let the ground through there, as a seam
// between two shapes, a hole, or a page narrower than the view.
std::vector<Finding> See_Through(const Frame& f, const uint8_t* over_white);

// A place for further checks of a frame (the walk arrivals, say): each returns its findings.
using Frame_Check = std::vector<Finding> (*)(const Frame& f);
std::vector<Frame_Check>& Extra_Checks();

} // namespace frame_check
