// The walk maps' art drawn by one hand: every kind of tree lit from the upper left with its
// shadow to the lower right; a map's own tile set, whose pictures join the tiles beside
// them: the water where they are deep in the water, the ground where they are far from it;
// and walls drawn whole round their corners, with no ground showing between them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "common/records.h"
#include "content/maps/edges.h"
#include "content/maps/map_recipe.h"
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

// A bunker room in the rock: a wall two bricks thick along its north side (its east end an
// outer corner), a rifle rack down its west side from the wall's foot (the room's inner
// corner between them), both against the rock. Walls meet the rock and each other at their
// corners, and the rock's lip turns the room's north-east corner.
maps::MapResult Bunker_Room() {
    auto d = [](int line, const std::string& verb, std::map<std::string, std::string> args) {
        return maps::MapDirective{verb, std::move(args), line, {}};
    };
    maps::MapResult m;
    std::string error;
    EXPECT_TRUE(maps::Build_Walk_Map({d(1, "size", {{"", "16x16"}}), d(2, "biome", {{"", "bunker"}}),
                                      d(3, "area", {{"at", "0,0"}, {"size", "16x16"}, {"kind", "mass"}}),
                                      d(4, "area", {{"at", "3,3"}, {"size", "9x6"}, {"kind", "floor"}}),
                                      d(5, "wall", {{"from", "3,3"}, {"to", "7,3"}, {"kind", "brick"}}),
                                      d(6, "wall", {{"from", "3,4"}, {"to", "7,4"}, {"kind", "brick"}}),
                                      d(7, "wall", {{"from", "3,5"}, {"to", "3,8"}, {"kind", "guns"}})},
                                     m, error))
        << error;
    return m;
}

// The map as drawn: each cell's tile from the biome's set or from the map's own sets.
struct Drawn_Map {
    const maps::MapResult& m;
    Pixels biome;
    std::vector<Pixels> own;
    int Tile(int x, int y_from_top) const {
        return m.map.tiles[(size_t)x + (size_t)(m.map.height - 1 - y_from_top) * m.map.height];
    }
    int Set(int x, int y_from_top) const {
        return m.map.set[(size_t)x + (size_t)(m.map.height - 1 - y_from_top) * m.map.height];
    }
    // The pixel at (px, py) of the whole map, from its upper-left corner.
    const unsigned char* At(int px, int py) const {
        const int T = maps::kEdgeTile, x = px / T, y = py / T, t = Tile(x, y), set = Set(x, y);
        const Pixels& sheet = set >= maps::kFirstOwnSet ? own[(size_t)(set - maps::kFirstOwnSet)] : biome;
        return sheet.At((t % 16) * T + px % T, (31 - t / 16) * T + py % T);
    }
};

const maps::Edge_Picture* Own_Picture(const Drawn_Map& d, int x, int y) {
    for (const maps::Edge_Picture& p : d.m.edge_pictures)
        if (p.tile == d.Tile(x, y) && d.Set(x, y) == maps::kFirstOwnSet + p.sheet) return &p;
    return nullptr;
}

TEST(Walk_Art, WallsAreDrawnWholeRoundTheirCorners) {
    const maps::MapResult m = Bunker_Room();
    Work_Dir dir("varnoth_walk_walls");
    const std::string root = dir.path().string();
    painters::Tile_Palette palette{};
    ASSERT_TRUE(painters::Tile_Palette_Of("Data/tiles/bunker", palette));
    ASSERT_TRUE(painters::Write_Tile_Set(root, "Data/tiles/bunker", palette));
    Drawn_Map drawn{m, {}, {}};
    ASSERT_TRUE(Read(root + "/Data/tiles/bunker.tga", drawn.biome));
    for (int k = 0; k < m.edge_sheets; ++k) {
        const std::string name = "Data/tiles/own" + std::to_string(k);
        ASSERT_TRUE(painters::Write_Map_Tile_Set(root, name, "Data/tiles/bunker", m.edge_pictures, k));
        ASSERT_TRUE(Read(root + "/" + name + ".tga", drawn.own.emplace_back()));
    }

    // The corners each cell draws otherwise than its tile (north-east 1, south-east 2,
    // south-west 4, north-west 8): a wall's filled where wall or rock lies across them, the
    // rock's lit where the room lies across alone. Every other cell keeps its tile, and a
    // picture keeps its cell solid.
    const struct {
        int x, y, corners;
        const char* what;
    } cells[] = {
        {5, 3, 15, "the wall's north course, against the rock"},
        {5, 4, 1 | 8, "its south course, over the floor"},
        {7, 4, 8, "the outer corner at its east end"},
        {3, 4, 1 | 4 | 8, "the room's inner corner, the rack below it (its room side open)"},
        {3, 6, 4 | 8, "the rack against the rock"},
        {12, 2, 4, "the rock across the room's north-east corner"},
        {7, 2, 2, "the rock where its lip along the room meets the wall's end"},
        {8, 6, 0, "the floor"},
        {5, 1, 0, "the rock behind the wall"},
    };
    for (const auto& c : cells) {
        SCOPED_TRACE(c.what);
        const maps::Edge_Picture* p = Own_Picture(drawn, c.x, c.y);
        EXPECT_EQ(p ? p->corners : 0, c.corners);
        if (p) EXPECT_TRUE(maps::Is_Solid_Tile(drawn.Tile(c.x, c.y)));
    }

    // Nowhere inside the walls and the rock does the ground under them show, shadowed or
    // not: a notch is a few pixels of it between two walls' arms.
    const int T = maps::kEdgeTile, W = m.map.width;
    auto solid = [&](int px, int py) {
        return px < 0 || py < 0 || px >= W * T || py >= W * T || maps::Is_Solid_Tile(drawn.Tile(px / T, py / T));
    };
    // The ground a wall's tile is drawn over (plain ground), at pixel (px, py) of the map, in
    // the light (1) or in a wall's shadow (0.65).
    auto ground_under = [&](const unsigned char* c, int px, int py, std::initializer_list<float> light) {
        const int g = maps::tile::kGroundFirst + 2;
        const unsigned char* under = drawn.biome.At((g % 16) * T + px % T, (31 - g / 16) * T + py % T);
        for (float k : light) {
            bool all = true;
            for (int ch = 0; ch < 3; ++ch) all = all && std::abs(c[ch] - under[ch] * k) <= 3.0f;
            if (all) return true;
        }
        return false;
    };
    int inside = 0, notch = 0;
    for (int py = 0; py < W * T; ++py)
        for (int px = 0; px < W * T; ++px) {
            bool deep = true; // solid all round, well inside the walls and the rock
            for (int dy = -9; dy <= 9 && deep; dy += 9)
                for (int dx = -9; dx <= 9 && deep; dx += 9) deep = solid(px + dx, py + dy);
            if (!deep) continue;
            ++inside;
            notch += ground_under(drawn.At(px, py), px, py, {1.0f, 0.65f});
        }
    ASSERT_GT(inside, 100 * T * T);
    EXPECT_EQ(notch, 0);
    // The rack's shadow lies unbroken along its foot on the room's side, from the wall above
    // it down to the rock, with no sunlit nick where one cell's shadow meets the next.
    int sunlit = 0;
    for (int py = 5 * T; py < 9 * T; ++py) sunlit += !ground_under(drawn.At(4 * T - 2, py), 4 * T - 2, py, {0.65f});
    EXPECT_EQ(sunlit, 0);

    // The rock's lip runs round the room's corner: the square where the lips beside it meet
    // is lit as they are, not dark as the rock behind.
    auto light = [&](int cx, int cy, int x0, int y0, int x1, int y1) {
        double sum = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                const unsigned char* c = drawn.At(cx * T + x, cy * T + y);
                sum += c[0] + c[1] + c[2];
            }
        return sum / ((x1 - x0) * (y1 - y0));
    };
    const double turn = light(12, 2, 0, T - 9, 6, T - 3), beside = light(11, 2, 0, T - 9, T, T - 3),
                 rock = light(12, 2, 10, 4, 22, 16);
    EXPECT_GT(turn, 0.85 * beside);
    EXPECT_GT(turn, 2.0 * rock);
}

} // namespace
