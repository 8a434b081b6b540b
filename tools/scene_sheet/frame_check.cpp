#include "frame_check.h"

#include <algorithm>

namespace frame_check {

namespace {

constexpr int kMostFindings = 8; // a frame full of seams is told by its first few and a count

} // namespace

std::vector<Finding> See_Through(const Frame& f, const uint8_t* over_white) {
    std::vector<Finding> out;
    const int w = f.w, h = f.h;
    if (w < 3 || h < 3) return out;
    // A pixel lets the ground through when the white under it shows by more than a few steps.
    constexpr int kShows = 12;
    std::vector<uint8_t> thru((size_t)w * h);
    for (size_t i = 0; i < thru.size(); ++i) {
        const uint8_t* a = f.rgba + i * 4;
        const uint8_t* b = over_white + i * 4;
        thru[i] = b[0] - a[0] > kShows || b[1] - a[1] > kShows || b[2] - a[2] > kShows;
    }
    auto at = [&](int x, int y) { return thru[(size_t)y * w + x] != 0; };
    std::vector<uint8_t> told((size_t)w * h);
    int lines = 0;
    // Thin runs: seams and hairline gaps between two pictures or two shapes of one.
    auto seam = [&](bool rows) {
        const int outer = rows ? h : w, inner = rows ? w : h;
        for (int a = 1; a + 1 < outer; ++a) {
            int run = 0;
            for (int b = 0; b <= inner; ++b) {
                const int x = rows ? b : a, y = rows ? a : b;
                const bool thin = b < inner && at(x, y) &&
                                  (rows ? !at(x, y - 1) && !at(x, y + 1) : !at(x - 1, y) && !at(x + 1, y));
                if (thin) {
                    ++run;
                    continue;
                }
                if (run >= 13 && lines++ < kMostFindings)
                    out.push_back(Finding{"the ground shows through a seam " + std::to_string(run) + " pixels long at " +
                                          (rows ? "y " + std::to_string(a) + ", x " + std::to_string(b - run)
                                                : "x " + std::to_string(a) + ", y " + std::to_string(b - run))});
                for (int k = b - run; run >= 13 && k < b; ++k) told[rows ? (size_t)a * w + k : (size_t)k * w + a] = 1;
                run = 0;
            }
        }
    };
    seam(true);
    seam(false);
    if (lines > kMostFindings) out.push_back(Finding{"and " + std::to_string(lines - kMostFindings) + " more seams"});
    // A band along the left or right edge that no picture covers.
    auto open_column = [&](int x) {
        int n = 0;
        for (int y = 0; y < h; ++y) n += at(x, y);
        return n * 10 >= h * 9;
    };
    int left = 0, right = 0;
    while (left < w && open_column(left)) ++left;
    while (right < w - left && open_column(w - 1 - right)) ++right;
    if (left == w) {
        out.push_back(Finding{"no picture covers the view: the ground shows everywhere"});
        return out;
    }
    if (left > 0) out.push_back(Finding{"no picture covers the view's left " + std::to_string(left) + " pixels"});
    if (right > 0) out.push_back(Finding{"no picture covers the view's right " + std::to_string(right) + " pixels"});
    // Anything else: holes, or pictures that are translucent where they stand alone.
    long rest = 0;
    int x0 = w, y0 = h, x1 = -1, y1 = -1;
    for (int y = 0; y < h; ++y)
        for (int x = left; x < w - right; ++x)
            if (at(x, y) && !told[(size_t)y * w + x]) {
                ++rest;
                x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
            }
    if (rest * 1000 > (long)w * h)
        out.push_back(Finding{"the ground shows through " + std::to_string(rest) + " pixels between x " +
                              std::to_string(x0) + " and " + std::to_string(x1) + ", y " + std::to_string(y0) +
                              " and " + std::to_string(y1)});
    return out;
}

std::vector<Frame_Check>& Extra_Checks() {
    static std::vector<Frame_Check> checks;
    return checks;
}

} // namespace frame_check
