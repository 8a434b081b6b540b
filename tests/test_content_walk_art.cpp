// The walk maps' art drawn by one hand: every kind of tree lit from the upper left with its
// shadow to the lower right; and a map's own tile set, whose pictures join the tiles beside
// them: the water where they are deep in the water, the ground where they are far from it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "common/records.h"
#include "content/maps/edges.h"
#include "content/maps/terrain.h"
#include "content/painters/kit.h"
#include "content/painters/paint.h"
#include "content/painters/walk_art.h"
#include "content/tga_loader.h"
#include "support/work_dir.h"

namespace {

// A picture's pixels as read back from its file: (r, g, b, a), rows from the top.
struct Pixels {
    int w = 0, h = 0;
    std::vector<unsigned char> rgba;
    const unsigned char* At(int x, int y) const { return &rgba[((size_t)(h - 1 - y) * w + x) * 4]; }
};
bool Read(const std::string& path, Pixels& p) {
    Texture t{};
    if (!LoadTGA(&t, path.c_str())) return false;
    p.w = (int)t.width;
    p.h = (int)t.height;
    const int bytes = (int)t.bpp / 8;
    p.rgba.assign((size_t)p.w * p.h * 4, 255);
    for (size_t i = 0; i < (size_t)p.w * p.h; ++i)
        for (int c = 0; c < bytes; ++c) p.rgba[i * 4 + c] = t.imageData[i * bytes + c];
    delete[] t.imageData;
    return true;
}

TEST(Walk_Art, EveryTreeIsLitFromTheUpperLeftAndCastsItsShadowDownRight) {
    using painters::Crown;
    for (Crown kind : {Crown::Broadleaf, Crown::Pine, Crown::Bush, Crown::Fruit, Crown::Picked}) {
        SCOPED_TRACE((int)kind);
        painters::Paint pic(200, 200);
        painters::Tree_Crown(pic.cr(), 100, 100, 60, kind, 7);
        const writers::Canvas c = pic.To_Canvas();
        // The crown's light: its upper-left half brighter than its lower-right half.
        double lit = 0, shade = 0;
        int n_lit = 0, n_shade = 0;
        for (int y = 50; y < 150; ++y)
            for (int x = 50; x < 150; ++x) {
                const writers::Rgba p = c.img.at(x, y);
                if (p.a < 250 || std::hypot(x - 100, y - 100) > 45) continue;
                const double l = 0.3 * p.r + 0.59 * p.g + 0.11 * p.b;
                if (x + y < 196) lit += l, ++n_lit;
                if (x + y > 204) shade += l, ++n_shade;
            }
        ASSERT_GT(n_lit, 1000);
        ASSERT_GT(n_shade, 1000);
        EXPECT_GT(lit / n_lit, shade / n_shade * 1.08);
        // Its shadow: on the ground beyond the crown to the lower right, none to the upper left.
        EXPECT_GT(c.img.at(100 + 50, 100 + 55).a, 40);
        EXPECT_EQ(c.img.at(100 - 50, 100 - 55).a, 0);
    }
}

// A prop stands whole inside its picture: nothing solid touches the picture's left or right
// edge, else the map shows the thing cut off square where the picture ends (the row of
// sandbags at the camp's gate once lost its last bag that way).
TEST(Walk_Art, EveryPropEndsInsideItsPicture) {
    Work_Dir dir("varnoth_walk_art");
    const std::string root = dir.path().string();
    ASSERT_TRUE(painters::Write_Props(root));
    for (const char* name : {"tent", "tent_hq", "crate", "barrel", "fuel", "sandbags", "tree", "pine", "bush",
                             "jeep", "flag", "campfire", "table", "hurdle"}) {
        SCOPED_TRACE(name);
        Pixels p;
        ASSERT_TRUE(Read(root + "/Data/props/" + name + ".tga", p));
        int worst = 0;
        for (int y = 0; y < p.h; ++y) worst = std::max({worst, (int)p.At(0, y)[3], (int)p.At(p.w - 1, y)[3]});
        EXPECT_LT(worst, 128);
    }
}

TEST(Walk_Art, AMapsOwnPicturesJoinTheWaterAndTheGround) {
    Work_Dir dir("varnoth_walk_art");
    const std::string root = dir.path().string();
    painters::Tile_Palette palette{};
    ASSERT_TRUE(painters::Tile_Palette_Of("Data/tiles/beach", palette));
    ASSERT_TRUE(painters::Write_Tile_Set(root, "Data/tiles/beach", palette));
    // One picture of a shore: the water's edge across the middle of the tile, the water to
    // the north.
    maps::Edge_Picture shore;
    shore.sheet = 0;
    shore.tile = 300;
    shore.base_tile = maps::tile::kGroundFirst + 2;
    maps::Edge_Layer water;
    water.kind = maps::Edge_Kind::Water;
    for (int y = 0; y < maps::kEdgeTile; ++y)
        for (int x = 0; x < maps::kEdgeTile; ++x) {
            water.depth.push_back(maps::kEdgeTile / 2.0f - y - 0.5f);
            water.nx.push_back(0.0f);
            water.ny.push_back(-1.0f);
        }
    shore.layers.push_back(water);
    ASSERT_TRUE(painters::Write_Map_Tile_Set(root, "Data/tiles/own", "Data/tiles/beach", {shore}, 0));
    EXPECT_FALSE(painters::Write_Map_Tile_Set(root, "Data/tiles/bad", "Data/tiles/no_such", {shore}, 0));
    Pixels set, own;
    ASSERT_TRUE(Read(root + "/Data/tiles/beach.tga", set));
    ASSERT_TRUE(Read(root + "/Data/tiles/own.tga", own));
    ASSERT_EQ(own.w, set.w);
    ASSERT_EQ(own.h, set.h);
    const int T = maps::kEdgeTile;
    auto origin = [&](int t, int& x, int& y) {
        x = (t % 16) * T;
        y = (31 - t / 16) * T;
    };
    int ox, oy, wx, wy, gx, gy;
    origin(shore.tile, ox, oy);
    origin(maps::tile::kWater, wx, wy);
    origin(shore.base_tile, gx, gy);
    auto near = [](const unsigned char* a, const unsigned char* b, const unsigned char* c, int tolerance) {
        // a within tolerance of b, or of the mean of b and c (the water's two frames)
        int worst = 0;
        for (int k = 0; k < 3; ++k) worst = std::max(worst, std::abs((int)a[k] - ((int)b[k] + (int)c[k]) / 2));
        return worst <= tolerance;
    };
    int wet = 0, dry = 0;
    for (int x = 0; x < T; ++x) {
        // Deep in the water (its top rows): the water's colour, both frames at once, give or
        // take the shallows' tint fading out.
        const unsigned char* w0 = set.At(wx + x, wy + 1);
        const unsigned char* w1 = set.At(wx + T + x, wy + 1);
        wet += near(own.At(ox + x, oy + 1), w0, w1, 24);
        // Far from it (its bottom rows): the ground's own pixels.
        const unsigned char* g = set.At(gx + x, gy + T - 1);
        dry += near(own.At(ox + x, oy + T - 1), g, g, 2);
    }
    EXPECT_GE(wet, T - 2);
    EXPECT_EQ(dry, T);
}

// The game shows the water's cells in two frames by turns, while a shore's picture beside
// them holds still: the shallows, which every shore meets, look the same in both frames (else
// the cells' squares flash against the shore), and the deep, far out, glints from frame to
// frame.
TEST(Walk_Art, TheShallowsHoldStillAndTheDeepMoves) {
    Work_Dir dir("varnoth_walk_water");
    const std::string root = dir.path().string();
    for (const char* name : {"Data/tiles/beach", "Data/tiles/camp"}) {
        SCOPED_TRACE(name);
        painters::Tile_Palette palette{};
        ASSERT_TRUE(painters::Tile_Palette_Of(name, palette));
        ASSERT_TRUE(painters::Write_Tile_Set(root, name, palette));
        Pixels set;
        ASSERT_TRUE(Read(root + "/" + name + ".tga", set));
        const int T = maps::kEdgeTile;
        auto frames_apart = [&](int t) { // the most one channel of a pixel changes from t to t + 1
            const int x0 = (t % 16) * T, y0 = (31 - t / 16) * T;
            int most = 0;
            for (int y = 0; y < T; ++y)
                for (int x = 0; x < T; ++x)
                    for (int k = 0; k < 3; ++k)
                        most = std::max(most, std::abs((int)set.At(x0 + x, y0 + y)[k] - (int)set.At(x0 + T + x, y0 + y)[k]));
            return most;
        };
        EXPECT_LE(frames_apart(maps::tile::kWater), 1);
        EXPECT_GE(frames_apart(maps::tile::kDeepWater), 20);
    }
}

} // namespace
