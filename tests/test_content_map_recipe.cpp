// Walk maps from recipes: what the features lay down (in the tile numbers the game gives
// meaning to), where their anchors land and clear errors for bad recipes; and the
// texture-slot plan of walk scenes.
#include <gtest/gtest.h>

#include <array>

#include "content/maps/map_recipe.h"
#include "content/maps/terrain.h"
#include "content/compiler/slot_plans.h"
#include "content/writers/scene_kit.h"

namespace {

using maps::MapDirective;
using maps::MapResult;

MapDirective D(int line, const std::string& verb, std::map<std::string, std::string> args) {
    return MapDirective{verb, std::move(args), line, {}};
}

// The tile under a recipe position (column from the left, row from the top of the screen).
int Tile(const MapResult& m, int x, int y_from_top) {
    const int row = m.map.height - 1 - y_from_top;
    return m.map.tiles[(size_t)x + (size_t)row * m.map.height];
}
int Set(const MapResult& m, int x, int y_from_top) {
    const int row = m.map.height - 1 - y_from_top;
    return m.map.set[(size_t)x + (size_t)row * m.map.height];
}

// The picture of the map's own sets that a cell shows; null for a tile of the shared sets.
const maps::Edge_Picture* Picture(const MapResult& m, int x, int y_from_top) {
    const int set = Set(m, x, y_from_top), t = Tile(m, x, y_from_top);
    for (const maps::Edge_Picture& p : m.edge_pictures)
        if (p.tile == t && set == maps::kFirstOwnSet + p.sheet) return &p;
    return nullptr;
}

// The cell of a world position, as the game takes it (map_startX = half the map's width).
std::pair<int, int> Cell(const MapResult& m, std::pair<float, float> p) {
    return {(int)((p.first + m.map.width * 0.05f) * 10), (int)((p.second + m.map.height * 0.05f) * 10)};
}

MapResult Build(const std::vector<MapDirective>& r) {
    MapResult m;
    std::string error;
    EXPECT_TRUE(maps::Build_Walk_Map(r, m, error)) << error;
    return m;
}

TEST(MapRecipe, FeaturesLayTilesOfTheirBand) {
    const MapResult m = Build({
        D(1, "size", {{"", "40x40"}}),
        D(2, "building", {{"at", "2,2"}, {"size", "6x5"}, {"door", "s"}, {"name", "hut"}}),
        D(3, "water", {{"at", "20,2"}, {"size", "10x8"}, {"name", "pond"}}),
        D(4, "fence", {{"from", "2,20"}, {"to", "12,20"}}),
        D(5, "road", {{"from", "2,30"}, {"to", "30,30"}, {"name", "r"}}),
        D(6, "biome", {{"", "camp"}}), // read first wherever it stands
    });
    ASSERT_EQ(m.map.width, 40);
    ASSERT_EQ(m.map.tiles.size(), 1600u);
    EXPECT_TRUE(maps::Is_Solid_Tile(Tile(m, 2, 2)));        // wall corner
    EXPECT_FALSE(maps::Is_Solid_Tile(Tile(m, 4, 4)));       // floor
    EXPECT_EQ(Set(m, 4, 4), 1);                             // floors use the interior set
    EXPECT_EQ(Set(m, 2, 2), 0);
    EXPECT_FALSE(maps::Is_Solid_Tile(Tile(m, 5, 6)));       // the doorway in the south wall
    EXPECT_TRUE(maps::Is_Solid_Tile(Tile(m, 4, 6)));
    EXPECT_TRUE(maps::Is_Water_Tile(Tile(m, 24, 5)));       // pond middle
    EXPECT_FALSE(maps::Is_Water_Tile(Tile(m, 20, 2)));      // the box's corner lies outside the ellipse
    for (int x = 2; x <= 12; ++x) {
        const int t = Tile(m, x, 20);
        EXPECT_TRUE(t >= 496 && t <= 501) << x << ": " << t; // fence band
    }
    EXPECT_EQ(Tile(m, 6, 20), maps::tile::kFenceH);
    for (int x = 3; x <= 29; ++x) EXPECT_EQ(Tile(m, x, 30) & ~15, maps::tile::kRoad) << x;
    // Open ground away from the features is plain or decorated ground: no shore, solid,
    // water, mud or mine tile.
    auto ground = [](int t) { return (t >= 1 && t <= 13) || (t >= 421 && t <= 424) || (t >= 432 && t <= 436); };
    for (int y = 12; y < 18; ++y)
        for (int x = 0; x < 40; ++x) EXPECT_TRUE(ground(Tile(m, x, y))) << x << "," << y << ": " << Tile(m, x, y);
    // Ground next to the pond shows its shore, curved: a picture of the map's own, drawn
    // over plain ground, free to walk on, its water toward the pond.
    for (auto [x, y, toward_x, toward_y] : {std::array{24, 10, 0, -1}, std::array{19, 5, 1, 0}}) {
        SCOPED_TRACE(std::to_string(x) + "," + std::to_string(y));
        EXPECT_GE(Set(m, x, y), maps::kFirstOwnSet);
        EXPECT_FALSE(maps::Is_Solid_Tile(Tile(m, x, y)) || maps::Is_Water_Tile(Tile(m, x, y)));
        const maps::Edge_Picture* p = Picture(m, x, y);
        ASSERT_NE(p, nullptr);
        ASSERT_EQ(p->layers.size(), 1u);
        EXPECT_EQ(p->layers[0].kind, maps::Edge_Kind::Water);
        // Deeper in the water toward the pond than away from it, and dry on the far side.
        auto depth = [&](int px, int py) { return p->layers[0].depth[(size_t)py * maps::kEdgeTile + px]; };
        const int n = maps::kEdgeTile - 1, c = n / 2;
        const int near_x = c + toward_x * c, near_y = c + toward_y * c, far_x = c - toward_x * c,
                  far_y = c - toward_y * c;
        EXPECT_GT(depth(near_x, near_y), depth(far_x, far_y));
        EXPECT_LT(depth(far_x, far_y), 0.0f);
    }
    EXPECT_EQ(m.tile_sets, (std::vector<std::string>{"Data/tiles/camp", "Data/tiles/interior"}));
}

// Floors are laid with the kind the recipe names: the map's own (`floor`), a building's or
// an area's; underground maps take their floors from their own tile set, so a bunker's
// floor differs from a cellar's. Walls and furniture lines of every kind are solid and join
// up; `door_at` moves a building's doorway along its side.
TEST(MapRecipe, FloorsAndWallsOfEveryKind) {
    using maps::tile::Floor_Base;
    using maps::Floor_Kind;
    auto floor_of = [](int t, Floor_Kind k) { return t >= Floor_Base(k) && t < Floor_Base(k) + 4; };
    const MapResult m = Build({
        D(1, "size", {{"", "40x40"}}),
        D(2, "biome", {{"", "bunker"}}),
        D(3, "floor", {{"", "steel"}}),
        D(4, "building", {{"at", "2,2"}, {"size", "8x6"}, {"door", "s"}, {"door_at", "2"}, {"kind", "brick"},
                          {"floor", "parquet"}, {"name", "hut"}}),
        D(5, "area", {{"at", "20,2"}, {"size", "4x4"}, {"kind", "floor"}, {"floor", "tiles"}}),
        D(6, "wall", {{"from", "2,20"}, {"to", "12,20"}, {"kind", "books"}}),
        D(7, "area", {{"at", "30,30"}, {"size", "5x5"}, {"kind", "mass"}}),
        D(8, "wall", {{"from", "2,25"}, {"to", "6,25"}, {"kind", "shelves"}}),
    });
    EXPECT_TRUE(floor_of(Tile(m, 15, 15), Floor_Kind::Steel)) << Tile(m, 15, 15);    // the map's floor
    EXPECT_TRUE(floor_of(Tile(m, 5, 4), Floor_Kind::Parquet)) << Tile(m, 5, 4);      // the building's
    EXPECT_TRUE(floor_of(Tile(m, 21, 3), Floor_Kind::Tiles)) << Tile(m, 21, 3);      // the area's
    EXPECT_EQ(Tile(m, 4, 7), Floor_Base(Floor_Kind::Parquet) + 4);                   // doorway 2 cells in
    EXPECT_TRUE(maps::Is_Solid_Tile(Tile(m, 6, 7)));                                 // not in the middle
    EXPECT_EQ(Tile(m, 2, 2) & ~15, maps::tile::kWallBrick);
    EXPECT_EQ(Tile(m, 6, 20), maps::tile::kBooks + 2 + 8);                           // joined east and west
    EXPECT_EQ(Tile(m, 32, 32), maps::tile::kMass + 15);                              // inside the mass
    EXPECT_EQ(Tile(m, 30, 32), maps::tile::kMass + 15 - 8);                          // its west side open
    EXPECT_EQ(Tile(m, 2, 25) & ~15, maps::tile::kShelves);
    for (int t : {Tile(m, 2, 2), Tile(m, 6, 20), Tile(m, 32, 32), Tile(m, 2, 25)}) EXPECT_TRUE(maps::Is_Solid_Tile(t)) << t;
    for (int t : {Tile(m, 15, 15), Tile(m, 5, 4), Tile(m, 21, 3), Tile(m, 4, 7)}) EXPECT_FALSE(maps::Is_Solid_Tile(t)) << t;
    // Underground, every floor comes from the biome's own set; above ground a building's
    // floor comes from the interior set.
    EXPECT_EQ(Set(m, 5, 4), 0);
    EXPECT_EQ(Set(m, 15, 15), 0);
    EXPECT_EQ(m.tile_sets.front(), "Data/tiles/bunker");
    // No new floor tile lies in a band the game gives another meaning (solid, water, fences,
    // breakable bottles, the laboratories' light switching, mines and mud).
    for (int k = 0; k < maps::tile::kFloorKinds; ++k)
        for (int v = 0; v <= 4; ++v) {
            const int t = Floor_Base((Floor_Kind)k) + v;
            EXPECT_FALSE(maps::Is_Solid_Tile(t) || maps::Is_Water_Tile(t) || t >= 496) << t;
            EXPECT_FALSE((t >= 390 && t <= 411) || (t >= 438 && t <= 459)) << t;
            EXPECT_FALSE(t <= 31) << t;
        }
}

TEST(MapRecipe, AnchorsLandOnTheirCells) {
    const MapResult m = Build({
        D(1, "size", {{"", "30x30"}}),
        D(2, "building", {{"at", "10,10"}, {"size", "5x4"}, {"door", "s"}, {"name", "hut"}}),
        D(3, "road", {{"from", "1,25"}, {"to", "20,25"}, {"name", "road"}}),
        D(4, "stamp", {{"", "tent"}, {"at", "2,2"}, {"name", "t1"}}),
        D(5, "anchor", {{"", "here"}, {"at", "0,0"}}),
    });
    struct Case {
        const char* anchor;
        int col, row_from_top;
    };
    const Case cases[] = {
        {"hut.door", 12, 14}, {"hut.inside", 12, 12}, {"road.start", 1, 25}, {"road.end", 20, 25},
        {"t1.1", 5, 4},       {"t1.2", 5, 6},         {"here", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.anchor);
        ASSERT_TRUE(m.anchors.count(c.anchor));
        const auto [col, row] = Cell(m, m.anchors.at(c.anchor));
        EXPECT_EQ(col, c.col);
        EXPECT_EQ(row, 29 - c.row_from_top); // the top of the screen is the last row
    }
    // The doorway is free and the cell outside it too: a unit pinned there can walk in.
    EXPECT_FALSE(maps::Is_Solid_Tile(Tile(m, 12, 14)));
    EXPECT_FALSE(maps::Is_Solid_Tile(Tile(m, 12, 13)));
}

TEST(MapRecipe, TheSeedAloneDecidesTheMap) {
    auto recipe = [](const char* seed) {
        return std::vector<MapDirective>{D(1, "size", {{"", "50x50"}}), D(2, "seed", {{"", seed}}),
                                         D(3, "water", {{"edge", "s"}, {"depth", "8"}, {"name", "sea"}}),
                                         D(4, "scatter", {{"", "rock"}, {"count", "30"}})};
    };
    const MapResult a = Build(recipe("7")), b = Build(recipe("7")), c = Build(recipe("8"));
    EXPECT_EQ(a.map.tiles, b.map.tiles);
    EXPECT_NE(a.map.tiles, c.map.tiles);
    int rocks = 0; // the rocks are the only solid cells (a boulder by the shore is drawn anew)
    for (int t : a.map.tiles) rocks += maps::Is_Solid_Tile(t);
    EXPECT_EQ(rocks, 30); // all on open ground, none under the sea laid before them
    // The sea fills the bottom rows; its shore anchor stands on dry land. It deepens in
    // straight lines out at sea, whatever the coast does: every cell of a row far out shows
    // one depth.
    EXPECT_TRUE(maps::Is_Water_Tile(Tile(a, 25, 49)));
    for (int y = 45; y < 50; ++y)
        for (int x = 0; x < 50; ++x) {
            EXPECT_TRUE(maps::Is_Water_Tile(Tile(a, x, y))) << x << "," << y;
            EXPECT_EQ(Tile(a, x, y), Tile(a, 0, y)) << x << "," << y;
            EXPECT_EQ(Set(a, x, y), Set(a, 0, y)) << x << "," << y;
        }
    EXPECT_EQ(Tile(a, 0, 49), maps::tile::kDeepWater);
    const auto [col, row] = Cell(a, a.anchors.at("sea.shore"));
    const int t = a.map.tiles[(size_t)col + (size_t)row * 50];
    EXPECT_FALSE(maps::Is_Water_Tile(t) || maps::Is_Solid_Tile(t)) << t;
}

// Edges that run across the map: a polygon lays a slanted quay one cell a step, and the
// water cells of each step take the corner tile toward the land (underground, where water
// meets floor); outdoors the shore's own tiles do that work and the water stays whole. Ground
// beside deep mud is fringed with it; a shell hole is free ground.
TEST(MapRecipe, SlantedEdgesMudAndShellHoles) {
    namespace tile = maps::tile;
    auto quay = [](const char* biome) {
        return Build({
            D(1, "size", {{"", "20x20"}}),
            D(2, "biome", {{"", biome}}),
            D(3, "area", {{"at", "0,0"}, {"size", "20x20"}, {"kind", "deep"}}),
            D(4, "polygon", {{"kind", std::string(biome) == "bunker" ? "floor" : "ground"}, {"corners", "0,0,20,20,0,20"}}),
        });
    };
    const MapResult pen = quay("bunker");
    for (int y = 1; y < 19; ++y) {
        EXPECT_FALSE(maps::Is_Water_Tile(Tile(pen, y - 1, y))) << y;      // the quay: x < y
        EXPECT_EQ(Tile(pen, y, y), tile::kWaterCorner + 2 * tile::Water_Corner(4 + 8)) << y; // land south and west
        EXPECT_TRUE(maps::Is_Water_Tile(Tile(pen, y + 1, y))) << y;
        EXPECT_FALSE(maps::Is_Solid_Tile(Tile(pen, y, y)));
    }
    EXPECT_EQ(tile::Water_Corner(1 + 2), 0);
    EXPECT_EQ(tile::Water_Corner(1 + 4), -1); // opposite sides: no corner
    // A bank that steps two cells at a time, across (shallow) or along the land (steep): the
    // step's two water cells take the slope tiles that carry one straight edge over both.
    auto slant = [](const char* corners) {
        return Build({
            D(1, "size", {{"", "20x20"}}),
            D(2, "biome", {{"", "bunker"}}),
            D(3, "area", {{"at", "0,0"}, {"size", "20x20"}, {"kind", "deep"}}),
            D(4, "polygon", {{"kind", "floor"}, {"corners", corners}}),
        });
    };
    const MapResult shallow = slant("0,0,20,10,20,20,0,20"); // land where x <= 2y
    for (int y = 1; y < 8; ++y) {
        EXPECT_EQ(Tile(shallow, 2 * y + 1, y), tile::Water_Slope(2, false, false)) << y;
        EXPECT_EQ(Tile(shallow, 2 * y + 2, y), tile::Water_Slope(2, false, true)) << y;
        EXPECT_TRUE(maps::Is_Water_Tile(Tile(shallow, 2 * y + 3, y))) << y;
    }
    const MapResult steep = slant("0,0,10,20,0,20"); // land where 2x < y
    for (int k = 1; k < 8; ++k) {
        EXPECT_EQ(Tile(steep, k, 2 * k), tile::Water_Slope(2, true, false)) << k;
        EXPECT_EQ(Tile(steep, k, 2 * k - 1), tile::Water_Slope(2, true, true)) << k;
        EXPECT_TRUE(maps::Is_Water_Tile(Tile(steep, k + 1, 2 * k))) << k;
    }
    // Mirrored: the land north-east of a shallow bank.
    const MapResult north = slant("0,0,20,0,20,10");
    EXPECT_EQ(Tile(north, 8, 4), tile::Water_Slope(0, false, false));
    EXPECT_EQ(Tile(north, 7, 4), tile::Water_Slope(0, false, true));
    int slopes = 0;
    for (int t = 0; t < 512; ++t) {
        int corner = 0;
        bool is_steep = false, far = false;
        if (!tile::Is_Water_Slope(t, corner, is_steep, far)) continue;
        ++slopes;
        EXPECT_EQ(tile::Water_Slope(corner, is_steep, far), t);
        // The near cell, mostly bank, is free ground; the far one, mostly water, is not walked on.
        EXPECT_EQ(maps::Is_Solid_Tile(t), far) << t;
        EXPECT_FALSE(maps::Is_Water_Tile(t)) << t;
        EXPECT_FALSE(t >= 389 && t <= 459) << t; // the road band and the laboratories' swapped tiles
        EXPECT_FALSE(t == tile::kMine || t == 78 || (t >= tile::kRockFirst && t <= tile::kRockLast)) << t;
        for (int k = 0; k < tile::kFloorKinds; ++k) {
            const int base = tile::Floor_Base((maps::Floor_Kind)k);
            EXPECT_FALSE(t >= base && t <= base + 4) << t;
        }
    }
    EXPECT_EQ(slopes, 16); // four corners, two slants, near and far
    // Above ground the shore is curved instead: the water's own cells keep water, the bank
    // beside them shows the water's edge.
    const MapResult coast = quay("beach");
    EXPECT_TRUE(maps::Is_Water_Tile(Tile(coast, 12, 10)));
    EXPECT_FALSE(maps::Is_Water_Tile(Tile(coast, 9, 10)));
    ASSERT_NE(Picture(coast, 9, 10), nullptr);
    EXPECT_EQ(Picture(coast, 9, 10)->layers.back().kind, maps::Edge_Kind::Water);

    const MapResult field = Build({
        D(1, "size", {{"", "20x20"}}),
        D(2, "area", {{"at", "5,5"}, {"size", "2x2"}, {"kind", "mud"}}),
        D(3, "area", {{"at", "15,15"}, {"size", "1x1"}, {"kind", "crater"}}),
    });
    // Ground beside the mud shows the mud's curved edge: free ground (only the mud's own
    // cells slow a unit down).
    for (auto [x, y] : {std::pair{5, 4}, {7, 6}}) {
        const maps::Edge_Picture* p = Picture(field, x, y);
        ASSERT_NE(p, nullptr) << x << "," << y;
        EXPECT_EQ(p->layers.back().kind, maps::Edge_Kind::Mud);
        const int t = Tile(field, x, y);
        EXPECT_FALSE(maps::Is_Solid_Tile(t) || maps::Is_Water_Tile(t) || t == tile::kMudDeep || (t >= 29 && t <= 31));
    }
    for (auto [x, y] : {std::pair{5, 5}, {6, 6}}) { // the mud's own cells keep its numbers
        const int t = Tile(field, x, y);
        EXPECT_TRUE(t == tile::kMudDeep || (t >= 29 && t <= 31)) << x << "," << y << ": " << t;
    }
    EXPECT_EQ(Tile(field, 15, 15), tile::kCrater);
    EXPECT_FALSE(maps::Is_Solid_Tile(tile::kCrater) || maps::Is_Water_Tile(tile::kCrater));
    // The corner tiles lie in no band the game gives another meaning: free ground between
    // the water and the fences, never a breakable bottle.
    for (int t = tile::kWaterCorner; t < tile::kWaterCorner + 8; ++t)
        EXPECT_TRUE(!maps::Is_Solid_Tile(t) && !maps::Is_Water_Tile(t) && t < tile::kFenceH) << t;
}

TEST(MapRecipe, BadRecipesFailWithTheLineAndWhy) {
    struct Case {
        std::vector<MapDirective> recipe;
        const char* says; // part of the message
    };
    const Case cases[] = {
        {{D(3, "size", {{"", "200x200"}})}, "line 3: map size: size must be WxH, from 8x8 to 150x150"},
        {{D(2, "size", {{"", "40x30"}})}, "line 2: map size: a walk map is square"},
        {{D(4, "biome", {{"", "moon"}})}, "line 4: map biome: unknown biome \"moon\" (known: camp, farmland"},
        {{D(5, "castle", {})}, "line 5: map castle: unknown map feature"},
        {{D(6, "building", {{"at", "65,2"}, {"size", "6x5"}})}, "line 6: map building: at=65,2 lies outside the 60x60"},
        {{D(6, "building", {{"at", "57,2"}, {"size", "6x5"}})}, "line 6: map building: the building does not fit"},
        {{D(7, "building", {{"at", "2,2"}})}, "line 7: map building: needs size="},
        {{D(8, "road", {{"from", "1,1"}, {"to", "x"}})}, "line 8: map road: to=x: not of the form A,B"},
        {{D(9, "road", {{"from", "1,1"}, {"to", "5,1"}, {"colour", "red"}})}, "unknown argument \"colour\""},
        {{D(10, "stamp", {{"", "castle"}, {"at", "1,1"}})}, "line 10: map stamp: unknown stamp \"castle\""},
        {{D(11, "stamp", {{"", "bunker"}, {"at", "55,55"}})}, "does not fit in the map"},
        {{D(12, "scatter", {{"", "rock"}, {"count", "0"}})}, "count=0: must be a whole number from 1 to 5000"},
        {{D(13, "anchor", {{"", "a"}, {"at", "1,1"}}), D(14, "anchor", {{"", "a"}, {"at", "2,2"}})},
         "line 14: map anchor: anchor \"a\" is named twice"},
        {{D(15, "seed", {{"", "abc"}})}, "line 15: map seed: seed must be a whole number"},
        {{D(16, "floor", {{"", "marble"}})}, "line 16: map floor: unknown floor \"marble\" (known: wood, concrete"},
        {{D(17, "building", {{"at", "2,2"}, {"size", "6x5"}, {"floor", "moss"}})}, "line 17: map building: unknown floor"},
        {{D(18, "area", {{"at", "2,2"}, {"size", "3x3"}, {"kind", "stone"}, {"floor", "wood"}})},
         "line 18: map area: floor= is for kind=floor"},
        {{D(19, "building", {{"at", "2,2"}, {"size", "6x5"}, {"door_at", "5"}})}, "door_at=5: must be a whole number from 1 to 4"},
        {{D(20, "polygon", {{"kind", "floor"}, {"corners", "0,0,5,5"}})}, "line 20: map polygon: corners= takes 3 to 16 pairs"},
        {{D(21, "polygon", {{"kind", "floor"}, {"corners", "0,0,5,5,0,x"}})}, "line 21: map polygon: corners=0,0,5,5,0,x:"},
    };
    for (const Case& c : cases) {
        MapResult m;
        std::string error;
        EXPECT_FALSE(maps::Build_Walk_Map(c.recipe, m, error)) << c.says;
        EXPECT_NE(error.find(c.says), std::string::npos) << "got: " << error;
    }
}

TEST(WalkPlan, FixedSlotsHoldWhatTheGameLoadsThere) {
    std::vector<compiler::Plan_Slot> plan;
    ASSERT_TRUE(compiler::Plan_Slots("walk", plan));
    std::map<int, compiler::Plan_Slot> at;
    for (const auto& p : plan) at[p.index] = p;
    // The HUD's slots, but the effects sheet in slot 2 (New_FX's effects and drops use it).
    const auto hud = writers::Hud_Texture_Slots();
    for (int k = 0; k < writers::HUD_SLOT_COUNT; ++k) {
        ASSERT_TRUE(at.count(k)) << k;
        if (k == 2) continue;
        EXPECT_EQ(at[k].image, hud[k].name) << k;
    }
    EXPECT_EQ(at[2].image, "Data/fx/effects");
    // The tile sets are the map's (10, 11) and 12, 18 to 28 the scene's own.
    for (int k : {10, 11, 12, 18, 28}) EXPECT_FALSE(at.count(k)) << k;
    // The player's sheets where Calculate_Inventory and Check_Crouch put his texture slot,
    // under the names the texture list substitutes for the second character.
    const std::pair<int, const char*> player[] = {{15, "Data/chars/green_gunner"}, {16, "Data/chars/green_gunner1"},
                                                  {17, "Data/chars/green_gunner2"}, {31, "Data/chars/green_gunner3"},
                                                  {30, "Data/chars/green_gunnerW"}};
    for (auto [k, name] : player) {
        ASSERT_TRUE(at.count(k)) << k;
        EXPECT_EQ(at[k].image, name);
        EXPECT_EQ(at[k].kind, 2) << k; // an animation sheet
    }
    for (int k : {13, 14, 29}) EXPECT_EQ(at[k].kind, 2) << k;
}

} // namespace
