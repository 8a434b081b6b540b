// The contact-sheet tool's check of a frame drawn over black and again over white.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/scene_sheet/frame_check.h"

namespace {

constexpr int W = 200, H = 150;

struct Pair {
    std::vector<uint8_t> black = std::vector<uint8_t>((size_t)W * H * 4, 90);
    std::vector<uint8_t> white = std::vector<uint8_t>((size_t)W * H * 4, 90);
    // The ground shows through at (x, y): black under it in one frame, white in the other.
    void Open(int x0, int y0, int x1, int y1) {
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                for (int c = 0; c < 3; ++c) {
                    black[((size_t)y * W + x) * 4 + c] = 0;
                    white[((size_t)y * W + x) * 4 + c] = 255;
                }
    }
    std::string Found() const {
        std::string all;
        for (const frame_check::Finding& f : frame_check::See_Through({W, H, black.data(), 4}, white.data()))
            all += f.what + "\n";
        return all;
    }
};

TEST(FrameCheck, TellsWhereTheGroundShowsThrough) {
    struct Case {
        const char* name;
        int x0, y0, x1, y1;
        const char* expected; // a part of the findings; "" for none
    } cases[] = {
        {"a covered view", 0, 0, 0, 0, ""},
        {"a seam across a sky", 10, 60, 130, 61, "seam 120 pixels long at y 60, x 10"},
        {"a seam down a page", 40, 5, 41, 45, "seam 40 pixels long at x 40, y 5"},
        {"a dash too short to be a seam", 10, 60, 20, 61, ""},
        {"a page narrower than the view", 125, 0, 200, 150, "right 75 pixels"},
        {"a page that starts late", 0, 0, 30, 150, "left 30 pixels"},
        {"no page at all", 0, 0, 200, 150, "no picture covers the view"},
        {"a hole", 50, 50, 70, 70, "shows through 400 pixels between x 50 and 69, y 50 and 69"},
    };
    for (const Case& c : cases) {
        Pair p;
        p.Open(c.x0, c.y0, c.x1, c.y1);
        const std::string found = p.Found();
        if (c.expected[0] == '\0')
            EXPECT_EQ(found, "") << c.name;
        else
            EXPECT_NE(found.find(c.expected), std::string::npos) << c.name << ": " << found;
    }
}

TEST(FrameCheck, ATranslucentVeilShowsLessThanTheGround) {
    // A few steps of difference (a page drawn with a faint veil over it) is no hole.
    Pair p;
    for (size_t i = 0; i < p.white.size(); i += 4) p.white[i] = 100;
    EXPECT_EQ(p.Found(), "");
}

} // namespace
