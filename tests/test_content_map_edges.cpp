// The curved edges of walk maps: where water, mud and rock meet the ground, the cells a curve
// crosses show pictures of the map's own that draw the edge as a curve, never as the steps of
// the grid; what a cell is to the game (free, water, solid) stays what it was; the pictures
// are shared between cells that look alike and numbered in the bands of their cells; and the
// compiler places the map's own tile sets after the scene's other texture slots.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "content/compiler/scene_compiler.h"
#include "content/compiler/scene_desc.h"
#include "content/maps/edges.h"
#include "content/maps/map_recipe.h"
#include "content/maps/terrain.h"

namespace {

using maps::Edge_Kind;
using maps::Edge_Map;
using maps::Edge_Picture;
using maps::Terrain;
namespace tile = maps::tile;
constexpr int T = maps::kEdgeTile;

// An open map w x h of plain ground (or an underground floor) on which `kind(x, y)` lays
// water, mud, rock or the mass round an underground place, with the tiles the builder gives
// those cells.
Edge_Map Grid(int w, int h, bool underground, Terrain (*kind)(int, int)) {
    Edge_Map m;
    m.w = w;
    m.h = h;
    m.underground = underground;
    m.curve_water = true;
    m.curve_mud = m.curve_rock = !underground;
    m.curve_mass = underground;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const Terrain t = kind(x, y);
            m.terrain.push_back(t);
            m.floor.push_back(maps::Floor_Kind::Earth);
            m.set.push_back(0);
            switch (t) {
            case Terrain::Water: m.tile.push_back(tile::kWater); break;
            case Terrain::DeepWater: m.tile.push_back(tile::kDeepWater); break;
            case Terrain::Mud: m.tile.push_back(tile::kMudDeep); break;
            case Terrain::Rock: m.tile.push_back(tile::kRockFirst); break;
            case Terrain::Mass: m.tile.push_back(tile::kMass + 15); break;
            case Terrain::Floor: m.tile.push_back(tile::Floor_Base(maps::Floor_Kind::Earth)); break;
            default: m.tile.push_back(tile::kGroundFirst + 2); break;
            }
        }
    return m;
}

const Edge_Picture* Picture_Of(const Edge_Map& m, const std::vector<Edge_Picture>& pictures, int x, int y) {
    const size_t i = (size_t)y * m.w + x;
    for (const Edge_Picture& p : pictures)
        if (m.set[i] == maps::kFirstOwnSet + p.sheet && m.tile[i] == p.tile && p.tone < 0) return &p;
    return nullptr;
}

// How far into the kind's layer of cell (x, y) a point lies, pixels; -inf where the cell
// shows no picture of that kind (it is wholly outside the kind).
float Depth_At(const Edge_Map& m, const std::vector<Edge_Picture>& pictures, int x, int y, int px, int py,
               Edge_Kind kind) {
    const Edge_Picture* p = Picture_Of(m, pictures, x, y);
    if (p == nullptr) return -1e9f;
    for (const maps::Edge_Layer& l : p->layers)
        if (l.kind == kind) return l.depth[(size_t)py * T + px];
    return -1e9f;
}

// Where the water's drawn edge crosses each row of pixels over the columns of cells x0..x1
// (pixels from the map's left, one per pixel row from the top; -1 where it does not cross).
std::vector<float> Shore_Crossings(const Edge_Map& m, const std::vector<Edge_Picture>& pictures, int x0, int x1, int y0,
                                   int y1) {
    std::vector<float> out;
    for (int y = y0; y <= y1; ++y)
        for (int py = 0; py < T; ++py) {
            float at = -1;
            for (int x = x0; x <= x1 && at < 0; ++x) {
                const size_t i = (size_t)y * m.w + x;
                if (tile::kWater <= m.tile[i] && m.tile[i] <= tile::kDeepWater + 1 && m.set[i] == 0) {
                    at = (float)(x * T); // the water's own cell: the edge at its side at the latest
                    break;
                }
                for (int px = 0; px < T; ++px) {
                    const float d = Depth_At(m, pictures, x, y, px, py, Edge_Kind::Water);
                    if (d >= 0) {
                        at = (float)(x * T + px);
                        break;
                    }
                }
            }
            out.push_back(at);
        }
    return out;
}

// The largest distance of the points (i, v[i]) from their least-squares line.
float Off_Line(const std::vector<float>& v) {
    double n = 0, sx = 0, sy = 0, sxx = 0, sxy = 0;
    for (size_t i = 0; i < v.size(); ++i) {
        n += 1, sx += (double)i, sy += v[i], sxx += (double)i * i, sxy += (double)i * v[i];
    }
    const double b = (n * sxy - sx * sy) / (n * sxx - sx * sx), a = (sy - b * sx) / n;
    float worst = 0;
    for (size_t i = 0; i < v.size(); ++i) worst = std::max(worst, (float)std::fabs(v[i] - (a + b * (double)i)));
    return worst;
}

// A shore laid by cells in steps of one and of two cells is drawn as a straight line, not a
// staircase: over the middle of the coast the drawn edge strays a few pixels at most from a
// straight line, where the cells' own steps stray half a cell and more.
TEST(Map_Edges, AStairOfCellsIsDrawnAsAStraightShore) {
    struct Case {
        const char* name;
        Terrain (*kind)(int, int);
        float steps_off; // how far the cells' own edge strays from its line
    };
    const Case cases[] = {
        {"one cell a step", [](int x, int y) { return x > y ? Terrain::Water : Terrain::Ground; }, 11.0f},
        {"two cells a step", [](int x, int y) { return x > 2 * y ? Terrain::Water : Terrain::Ground; }, 11.0f},
        {"a step every third row", [](int x, int y) { return 3 * x > y + 36 ? Terrain::Water : Terrain::Ground; },
         11.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Edge_Map m = Grid(40, 20, false, c.kind);
        std::vector<float> cells;
        for (int y = 6; y <= 13; ++y)
            for (int py = 0; py < T; ++py) {
                int x = 0;
                while (x < m.w && c.kind(x, y) != Terrain::Water) ++x;
                cells.push_back((float)(x * T));
            }
        ASSERT_GE(Off_Line(cells), c.steps_off) << "the case has no steps to smooth";
        std::vector<Edge_Picture> pictures;
        int sheets = 0;
        maps::Curve_Edges(m, pictures, sheets);
        const std::vector<float> drawn = Shore_Crossings(m, pictures, 0, m.w - 1, 6, 13);
        ASSERT_TRUE(std::none_of(drawn.begin(), drawn.end(), [](float v) { return v < 0; }));
        // A shore wavers a little as shores do, but no more than a fifth of a cell.
        EXPECT_LE(Off_Line(drawn), T / 5.0f);
        EXPECT_LE(Off_Line(drawn), Off_Line(cells) / 2);
        // The drawn water covers the water's own cells: the line lies on the ground's side.
        for (size_t k = 0; k < drawn.size(); ++k) EXPECT_LE(drawn[k], cells[k] + 0.5f) << k;
    }
}

// What a cell is to the game stays what it was with square tiles: the water's, the mud's and
// a lone boulder's cells keep their tiles, and a cell drawn anew takes a number of its own
// band: ground stays free, rock solid, water water, and the ground the open places spawn
// their units on stays that ground; the pictures lie in the map's own sets, each (set,
// number) one look.
TEST(Map_Edges, EveryCellKeepsItsBandAndEveryPictureItsNumber) {
    const auto above = [](int x, int y) {
        const float px = x - 14.0f, py = y - 10.0f;
        if (px * px / 60 + py * py / 25 < 1) return Terrain::Water; // a pond
        if ((x == 30 && y == 5) || (x == 31 && y == 5) || (x == 33 && y == 14)) return Terrain::Mud;
        if (x >= 26 && x <= 34 && y >= 22 && y <= 25) return Terrain::Rock; // an outcrop
        if (x == 4 && y == 22) return Terrain::Rock;                        // a boulder on its own
        return Terrain::Ground;
    };
    const auto below = [](int x, int y) {
        const bool room = (x >= 5 && x <= 20 && y >= 5 && y <= 15) || (x >= 18 && x <= 30 && y >= 12 && y <= 24);
        if (!room) return Terrain::Mass;
        const float px = x - 12.0f, py = y - 10.0f;
        return px * px / 9 + py * py / 4 < 1 ? Terrain::Water : Terrain::Floor;
    };
    for (auto [name, underground, kind] : {std::tuple{"above ground", false, +above}, {"underground", true, +below}}) {
        SCOPED_TRACE(name);
        Edge_Map before = Grid(40, 30, underground, kind);
        // Flowers on the ground here and there: the ground units are spawned on.
        before.game_tile = before.tile;
        for (size_t i = 0; i < before.tile.size(); i += 7)
            if (before.terrain[i] == Terrain::Ground) before.tile[i] = before.game_tile[i] = tile::kGroundDecorFirst;
        Edge_Map m = before;
        std::vector<Edge_Picture> pictures;
        int sheets = 0;
        maps::Curve_Edges(m, pictures, sheets);
        ASSERT_FALSE(pictures.empty());
        int changed = 0;
        for (size_t i = 0; i < m.tile.size(); ++i) {
            const int was = before.tile[i], is = m.tile[i];
            EXPECT_EQ(maps::Is_Solid_Tile(is), maps::Is_Solid_Tile(was)) << i;
            EXPECT_EQ(maps::Is_Water_Tile(is), maps::Is_Water_Tile(was)) << i;
            EXPECT_EQ(maps::Band_Of(is), maps::Band_Of(was)) << i;
            if (is == was && m.set[i] == 0) continue;
            ++changed;
            EXPECT_GE(m.set[i], maps::kFirstOwnSet) << i;
            EXPECT_LT(m.set[i], maps::kFirstOwnSet + sheets) << i;
            // No number the game gives a meaning of its own: mines, mud, the road's (as laid and
            // its own codes) and the laboratories' tiles, the spawning ground, fences and bottles.
            EXPECT_FALSE(is == tile::kMine || is == 15 || is == 78 || is == 79 || (is >= 16 && is <= 31) ||
                         (is >= tile::kRoad && is < tile::kRoad + 16) || (is >= 389 && is <= 411) || (is >= 438 && is <= 459) || (is >= tile::kFenceH && is <= 505))
                << is;
        }
        EXPECT_GT(changed, 20);
        int spawn_pictures = 0;
        for (const Edge_Picture& p : pictures) spawn_pictures += maps::Band_Of(p.tile) == maps::Edge_Band::Spawn;
        if (!underground) {
            EXPECT_GT(spawn_pictures, 0) << "no flowered ground by the water";
        }
        std::set<std::pair<int, int>> numbers;
        for (const Edge_Picture& p : pictures) EXPECT_TRUE(numbers.insert({p.sheet, p.tile}).second) << p.tile;
        // The lone boulder above ground stays a boulder.
        if (!underground) {
            EXPECT_EQ(m.tile[(size_t)22 * m.w + 4], tile::kRockFirst);
        }
    }
}

// The rock round an underground place is drawn on its own cells: the middle of every floor
// cell stays floor, and a wall that runs straight along the cells is drawn straight.
TEST(Map_Edges, RockIsDrawnOnItsOwnCells) {
    Edge_Map m = Grid(30, 30, true, [](int x, int y) {
        return x >= 6 && x <= 23 && y >= 8 && y <= 20 && !(x >= 15 && y <= 10) ? Terrain::Floor : Terrain::Mass;
    });
    const Edge_Map before = m;
    std::vector<Edge_Picture> pictures;
    int sheets = 0;
    maps::Curve_Edges(m, pictures, sheets);
    for (int y = 0; y < m.h; ++y)
        for (int x = 0; x < m.w; ++x) {
            if (before.terrain[(size_t)y * m.w + x] != Terrain::Floor) continue;
            EXPECT_LT(Depth_At(m, pictures, x, y, T / 2, T / 2, Edge_Kind::Mass), 0.0f) << x << "," << y;
        }
    // The north wall over the room's west half, away from its corners: the rock's grain, a
    // few pixels either way of one line, and on the rock's side of the room's first row but
    // for a pixel or two of its grain.
    std::vector<float> wall;
    for (int x = 8; x <= 12; ++x)
        for (int px = 0; px < T; ++px) {
            float at = -1;
            for (int y = 6; y <= 8 && at < 0; ++y)
                for (int py = 0; py < T && at < 0; ++py) {
                    const size_t i = (size_t)y * m.w + x;
                    const bool open = m.set[i] < maps::kFirstOwnSet
                                          ? before.terrain[i] != Terrain::Mass
                                          : Depth_At(m, pictures, x, y, px, py, Edge_Kind::Mass) < 0;
                    if (open) at = (float)(y * T + py);
                }
            wall.push_back(at);
        }
    ASSERT_TRUE(std::none_of(wall.begin(), wall.end(), [](float v) { return v < 0; }));
    EXPECT_LE(Off_Line(wall), 8.0f);
    for (float v : wall) EXPECT_LE(v, 8.0f * T + T / 8.0f);
}

// A room built in the rock: its walls stand flush against the rock, with no strip of floor
// between them (the rock's cells beside a wall keep their square picture, dark to the wall's
// edge), while the rock round the room's open sides still curves.
TEST(Map_Edges, WallsStandFlushAgainstTheRock) {
    auto room = [](int x, int y) {
        return x >= 5 && x <= 14 && y >= 5 && y <= 14 ? (x == 5 || y == 5 ? Terrain::WallStone : Terrain::Floor)
                                                       : Terrain::Mass;
    };
    Edge_Map m = Grid(20, 20, true, room);
    for (size_t i = 0; i < m.tile.size(); ++i)
        if (m.terrain[i] == Terrain::WallStone) m.tile[i] = tile::kWallStone + 15;
    std::vector<Edge_Picture> pictures;
    int sheets = 0;
    maps::Curve_Edges(m, pictures, sheets);
    for (int k = 6; k <= 13; ++k) {
        SCOPED_TRACE(k);
        ASSERT_EQ(room(k, 4), Terrain::Mass);
        EXPECT_EQ(Picture_Of(m, pictures, k, 4), nullptr); // behind the north wall
        EXPECT_EQ(Picture_Of(m, pictures, 4, k), nullptr); // behind the west wall
        EXPECT_EQ(m.tile[(size_t)4 * m.w + k], tile::kMass + 15);
    }
    // Beside the open east side, away from the wall's end, the rock's edge is drawn across
    // the rock's cell.
    for (int y = 8; y <= 12; ++y) {
        SCOPED_TRACE(y);
        EXPECT_GT(Depth_At(m, pictures, 15, y, T - 1, T / 2, Edge_Kind::Mass), 0.0f);
        EXPECT_LT(Depth_At(m, pictures, 15, y, 0, T / 2, Edge_Kind::Mass), 2.0f);
    }
}

// Where an outcrop meets both the ground and the water (a rocky border along the map's edge
// running into the sea), the shore runs on under the rock's edge: where the rock's curve
// leaves its corner cell, that cell shows the ground and the water as the shore beside it
// does, not water all over (a square notch of water cut into the beach).
TEST(Map_Edges, TheShoreRunsOnUnderTheRocksEdge) {
    Edge_Map m = Grid(24, 14, false, [](int x, int y) {
        if (x >= 14) return Terrain::Water;
        return y == 13 ? Terrain::Rock : Terrain::Ground;
    });
    std::vector<Edge_Picture> pictures;
    int sheets = 0;
    maps::Curve_Edges(m, pictures, sheets);
    const Edge_Picture* corner = Picture_Of(m, pictures, 13, 13);
    ASSERT_NE(corner, nullptr);
    EXPECT_FALSE(maps::Is_Water_Tile(corner->base_tile)) << "the corner's ground is the beach's";
    // Down each column of pixels through the shore's last cell of ground and the rock's
    // corner: a pixel left uncovered by the rock shows water just where the pixel above it in
    // the shore's cell does (a pixel or two of the curve's bend apart).
    int compared = 0;
    for (int px = 0; px < T; ++px) {
        const bool water_above = Depth_At(m, pictures, 13, 12, px, T - 1, Edge_Kind::Water) >= 0;
        for (int py = 0; py < T / 4; ++py) {
            if (Depth_At(m, pictures, 13, 13, px, py, Edge_Kind::Rock) >= 0) continue;
            const float d = Depth_At(m, pictures, 13, 13, px, py, Edge_Kind::Water);
            const bool water = d > -1e8f ? d >= 0 : maps::Is_Water_Tile(corner->base_tile);
            if (water != water_above) EXPECT_LE(std::abs(d), 2.5f) << px << "," << py;
            ++compared;
        }
    }
    EXPECT_GT(compared, 0) << "the rock leaves some of its corner cell to the shore";
}

// Cells that look alike share one picture: a long straight coast needs a handful, however
// long; a map whose edges need more pictures than one tile set holds fills more sets, each
// number of a band used once in each.
TEST(Map_Edges, AlikeCellsSharePicturesAndManyFillMoreSets) {
    Edge_Map coast = Grid(120, 20, false, [](int, int y) { return y < 8 ? Terrain::Water : Terrain::Ground; });
    std::vector<Edge_Picture> pictures;
    int sheets = 0;
    maps::Curve_Edges(coast, pictures, sheets);
    int cells = 0;
    for (size_t i = 0; i < coast.set.size(); ++i) cells += coast.set[i] >= maps::kFirstOwnSet;
    EXPECT_GE(cells, 120);
    EXPECT_LE(pictures.size(), 12u);
    EXPECT_EQ(sheets, 1);

    // Mud scattered over a wide field, each patch among others: hundreds of looks.
    Edge_Map field = Grid(100, 100, false, [](int x, int y) {
        const unsigned h = ((unsigned)x * 73856093u) ^ ((unsigned)y * 19349663u);
        return (h >> 7) % 9 == 0 ? Terrain::Mud : Terrain::Ground;
    });
    maps::Curve_Edges(field, pictures, sheets);
    const size_t in_one_set = maps::Edge_Numbers(maps::Edge_Band::Free).size();
    ASSERT_GT(pictures.size(), in_one_set);
    EXPECT_GE(sheets, 2);
    std::set<std::pair<int, int>> numbers;
    for (const Edge_Picture& p : pictures) {
        EXPECT_TRUE(numbers.insert({p.sheet, p.tile}).second);
        EXPECT_FALSE(maps::Is_Solid_Tile(p.tile) || maps::Is_Water_Tile(p.tile)) << p.tile;
        // A number the game animates would show its neighbour's picture every other rebuild.
        EXPECT_FALSE(maps::Is_Animated_Tile(p.tile)) << p.tile;
    }
}

// The water deepens softly: from the shallows to the deep the water's own cells step through
// the tones between (pictures of the map's own at the water's numbers, both frames), never
// straight from the one to the other.
TEST(Map_Edges, TheShallowsDeepenInTones) {
    Edge_Map m = Grid(40, 30, false, [](int, int y) {
        return y < 10 ? Terrain::DeepWater : y < 20 ? Terrain::Water : Terrain::Ground;
    });
    std::vector<Edge_Picture> pictures;
    int sheets = 0;
    maps::Curve_Edges(m, pictures, sheets);
    std::map<std::pair<int, int>, float> tone; // (set, tile) -> tone
    tone[{0, tile::kWater}] = 0.0f;
    tone[{0, tile::kDeepWater}] = 1.0f;
    for (const Edge_Picture& p : pictures)
        if (p.tone >= 0) {
            EXPECT_TRUE(p.tile == tile::kWater || p.tile == tile::kDeepWater) << p.tile;
            tone[{maps::kFirstOwnSet + p.sheet, p.tile}] = p.tone;
        }
    float last = 1.0f;
    for (int y = 0; y < 20; ++y) {
        const size_t i = (size_t)y * m.w + 20;
        ASSERT_TRUE(maps::Is_Water_Tile(m.tile[i])) << y;
        ASSERT_TRUE(tone.count({m.set[i], m.tile[i]})) << y;
        const float t = tone[{m.set[i], m.tile[i]}];
        EXPECT_LE(t, last + 1e-4f) << y;                                  // shallower toward the shore
        EXPECT_LE(last - t, 1.0f / (maps::kWaterTones - 1) + 1e-4f) << y; // a step at a time
        last = t;
    }
    EXPECT_EQ(last, 0.0f);
}

// The compiler places a map's own tile sets after every other texture slot, names them by the
// scene, and gives the cells that show them the sets of those slots.
TEST(Map_Edges, TheCompilerPlacesTheMapsOwnSetsLast) {
    std::string text = "kind walk\nheader g_type=BLK\nplan walk\n"
                       "map biome beach\nmap size 30x30\nmap water edge=n depth=8\nmap scatter mud count=40\n";
    for (int k : {12, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28})
        text += "slot " + std::to_string(k) + " image=Data/props/crate kind=0\n";
    compiler::SceneDesc d;
    std::string error;
    ASSERT_TRUE(compiler::Parse_Scene(
        text, "e2s90.scene",
        [](const std::string&, std::string&) -> std::optional<std::string> { return std::nullopt; }, d, error))
        << error;
    writers::SceneFiles out;
    maps::MapResult map;
    ASSERT_TRUE(compiler::Compile_Scene(d, out, error, &map)) << error;
    ASSERT_GE(map.edge_sheets, 1);
    const int first = (int)out.textures.size() - map.edge_sheets;
    EXPECT_GT(first, 31); // after the walk plan's slots
    for (int k = 0; k < map.edge_sheets; ++k) {
        EXPECT_EQ(out.textures[(size_t)(first + k)].name, compiler::Map_Tile_Set(2, 90, k));
        EXPECT_EQ(out.textures[(size_t)(first + k)].kind, 0);
    }
    EXPECT_EQ(out.textures[10].name, "Data/tiles/beach");
    int own = 0;
    for (size_t i = 0; i < out.map.set.size(); ++i) {
        const int s = out.map.set[i];
        EXPECT_TRUE(s == 0 || s == 1 || (s >= first - 10 && s < first - 10 + map.edge_sheets)) << s;
        own += s >= first - 10;
    }
    EXPECT_GT(own, 30);
}

} // namespace
