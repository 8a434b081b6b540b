// The contact-sheet tool's check of a frame drawn over black and again over white.
#include <gtest/gtest.h>

#include <algorithm>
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

namespace {

// A picture of 64 x 64 texels (the row of v 0 first, as GL holds it), drawn one texel to a
// pixel with its lower left corner at (x0, y0 + 64) of a frame of grey ground.
struct Cut_Fixture {
    static constexpr int T = 64;
    std::vector<uint8_t> texels = std::vector<uint8_t>((size_t)T * T * 4, 0);
    std::vector<uint8_t> frame = std::vector<uint8_t>((size_t)W * H * 4, 90);
    std::vector<frame_check::Placed_Picture> pictures;

    void Texel(int x, int row, uint8_t r, uint8_t g, uint8_t b) {
        uint8_t* t = &texels[((size_t)row * T + x) * 4];
        t[0] = r, t[1] = g, t[2] = b, t[3] = 255;
    }
    // A red disc whose top the picture's upper edge cuts off.
    void Cut_Disc() {
        for (int row = 0; row < T; ++row)
            for (int x = 0; x < T; ++x)
                if ((x - 32) * (x - 32) + (row - 40) * (row - 40) < 30 * 30) Texel(x, row, 200, 40, 40);
    }
    // Places the picture (uv 0..u_max) and paints its opaque texels on the frame.
    void Place(int x0, int y0, float u_max = 1.0f) {
        frame_check::Placed_Picture p;
        const float xs[4] = {(float)x0, (float)x0 + T, (float)x0 + T, (float)x0};
        const float ys[4] = {(float)y0 + T, (float)y0 + T, (float)y0, (float)y0};
        const float us[4] = {0, u_max, u_max, 0}, vs[4] = {0, 0, 1, 1};
        for (int k = 0; k < 4; ++k) p.x[k] = xs[k], p.y[k] = ys[k], p.u[k] = us[k], p.v[k] = vs[k];
        p.tex_w = p.tex_h = T;
        p.texels = texels.data();
        p.name = "disc";
        pictures.push_back(p);
        for (int row = 0; row < T; ++row)
            for (int x = 0; x < T; ++x) {
                const int fx = x0 + x, fy = y0 + T - 1 - row;
                const uint8_t* t = &texels[((size_t)row * T + x) * 4];
                if (t[3] < 128 || fx < 0 || fy < 0 || fx >= W || fy >= H) continue;
                std::copy_n(t, 3, &frame[((size_t)fy * W + fx) * 4]);
            }
    }
    std::string Found() const {
        std::string all;
        for (const frame_check::Finding& f : frame_check::Cut_By_Frame({W, H, frame.data(), 4}, pictures))
            all += f.what + "\n";
        return all;
    }
};

TEST(FrameCheck, FindsAPictureCutByItsFrame) {
    Cut_Fixture c;
    c.Cut_Disc();
    c.Place(60, 40);
    // The disc's chord along the picture's top edge, 38 texels wide.
    EXPECT_NE(c.Found().find("disc is cut by its frame: a straight edge"), std::string::npos) << c.Found();
    EXPECT_NE(c.Found().find(", 40 to "), std::string::npos) << c.Found();
}

TEST(FrameCheck, EdgesThatAreNoCut) {
    {
        Cut_Fixture c; // the view's own edge frames it
        c.Cut_Disc();
        c.Place(60, 0);
        EXPECT_EQ(c.Found(), "") << "at the view's top";
    }
    {
        Cut_Fixture c; // something in front hides the cut: the frame shows no line there
        c.Cut_Disc();
        c.Place(60, 40);
        for (int y = 30; y < 50; ++y)
            for (int x = 0; x < W; ++x) std::fill_n(&c.frame[((size_t)y * W + x) * 4], 3, 30);
        EXPECT_EQ(c.Found(), "") << "hidden";
    }
    {
        Cut_Fixture c; // the picture goes on in a second quad of the same texture above it
        c.Cut_Disc();
        c.Place(60, 40);
        c.Place(60, 40 - Cut_Fixture::T);
        EXPECT_EQ(c.Found(), "") << "joined";
    }
    {
        Cut_Fixture c; // a repeating texture tiles
        c.Cut_Disc();
        c.Place(60, 40, 2.0f);
        EXPECT_EQ(c.Found(), "") << "tiled";
    }
    {
        Cut_Fixture c; // a sign with rounded corners fills its cell
        for (int row = 0; row < Cut_Fixture::T; ++row)
            for (int x = 0; x < Cut_Fixture::T; ++x) {
                const int dx = std::max({6 - x, x - 57, 0}), dy = std::max({6 - row, row - 57, 0});
                if (dx * dx + dy * dy <= 36) c.Texel(x, row, 200, 170, 90);
            }
        c.Place(60, 40);
        EXPECT_EQ(c.Found(), "") << "a panel";
    }
    {
        Cut_Fixture c; // a box standing on the edge, inked all round
        for (int row = 1; row < 40; ++row)
            for (int x = 10; x < 40; ++x) {
                const bool ink = row < 3 || row > 36 || x < 12 || x > 37;
                c.Texel(x, row, ink ? 20 : 200, ink ? 20 : 150, ink ? 20 : 90);
            }
        c.Place(60, 40);
        EXPECT_EQ(c.Found(), "") << "outlined";
    }
}

} // namespace
