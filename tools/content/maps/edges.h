// Curved edges of walk maps. A map is laid in square cells, so a shore, a pond, a patch of
// mud or a cave wall laid by cells steps along the grid. This pass finds a smooth curve for
// each such edge (the cells of the water, the mud or the rock, rounded and smoothed) and gives
// every cell the curve crosses a picture of its own, in tile sets of the map's own that follow
// its biome's and the interior's: the ground with the water's edge across it, the floor with
// the rock's lip across it. What a cell is to the game (free ground, water, solid) never
// changes: a picture takes a number of the same band, and the water's, the mud's and the
// rock's own cells keep theirs; the curve lies on the cells beside them (the shore's ground,
// the mud's rim), or on the rock's own cells (a wall's edge is drawn on the wall, never on the
// floor one walks on).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "content/maps/terrain.h"

namespace maps {

constexpr int kEdgeTile = 32; // pixels on a tile's side in the tile sets

enum class Edge_Kind : uint8_t {
    Water, // a pond, a lake or the sea, over the ground of its shore
    Mud,   // deep mud, over the ground round it
    Rock,  // a rock outcrop above ground, on its own cells
    Mass,  // the rock round an underground place, on its own cells
};

struct Edge_Layer {
    Edge_Kind kind = Edge_Kind::Water;
    // For each pixel of the tile, row by row from its top: how far inside the kind's edge it
    // lies, in pixels (below 0 outside it), and the unit direction into the kind (x to the
    // right, y down the screen).
    std::vector<float> depth, nx, ny;
    float tone = 0.0f; // water: how deep it is where it meets the shore (0 the shallows, 1 the deep)
};

struct Edge_Picture {
    int sheet = 0;                   // which of the map's own tile sets it is drawn in
    int tile = 0;                    // its number there
    int base_tile = 0, base_set = 0; // the picture the layers are laid over
    std::vector<Edge_Layer> layers;  // from the bottom up
    // A water cell of a depth between the shallows (0) and the deep (1), with no layers:
    // its picture is the water's two frames, at `tile` and `tile` + 1 (480 or 482).
    float tone = -1.0f;
    // What stands on the cell, drawn over the layers as its tile draws it: a boulder or a
    // bush on the shore (-1 for none).
    int top_tile = -1;
    // A wall's cell, with no layers: its tile (`base_tile`) drawn again with these corners
    // drawn whole (Edge_Map::corners).
    int corners = 0;
};

// The depths a map's water is drawn in: the shallows, the deep and the steps between.
constexpr int kWaterTones = 6;

// What the pass needs of a map: its cells (row by row from the top of the screen), the tiles
// laid so far in the same order, and which edges it curves.
struct Edge_Map {
    int w = 0, h = 0;
    std::vector<Terrain> terrain;
    std::vector<Floor_Kind> floor;
    std::vector<int> tile, set;
    // The tiles the cells would have with their edges in square tiles (shore and mud fringe
    // tiles): what each cell is to the game, which a picture keeps (empty: `tile` itself).
    std::vector<int> game_tile;
    // The corners each wall's cell draws otherwise than its tile does (empty: none): north-east
    // 1, south-east 2, south-west 4, north-west 8. A wall or furniture cell fills them in (the
    // wall goes on round them); the rock round an underground place turns its lit lip round
    // them (the open ground across the corner). Such a cell takes a picture of its own unless
    // an edge already gives it one.
    std::vector<uint8_t> corners;
    bool curve_water = false; // shores and ponds (their water's own cells stay as they are)
    bool curve_mud = false;
    bool curve_rock = false; // outcrops: rock cells that stand together
    bool curve_mass = false; // the rock round an underground place
    bool underground = false;
};

// What a tile number is to the game, as far as a cell that shows a picture can be: free
// ground, solid, or the ground the units of the open places are spawned on (416-431 but the
// two the highway leaves out). The rim of deep mud (17-28) is free ground whose number only
// picks the splash a unit shakes off as it steps out of the mud; the curved mud's pictures
// are free ground, and no other picture takes those numbers.
enum class Edge_Band : uint8_t { Free, Solid, Spawn };
Edge_Band Band_Of(int tile);

// The numbers a picture may take in a tile set of the map's own, in each band: never a
// number the game gives another meaning (mines, deep mud, the road's and the laboratories'
// tiles, water, fences, bottles).
std::vector<int> Edge_Numbers(Edge_Band band);

// The set of a cell that shows a picture of the map's own tile set `sheet`, until the scene's
// texture slots place that set (the set of a cell is its tile set's texture slot less 10).
constexpr int kFirstOwnSet = 2;

// Curves the map's edges and draws the walls' corners whole: the cells a curve crosses, and
// the walls' cells with corners, take pictures of the map's own tile sets (tile changed in
// place, set kFirstOwnSet + sheet), each picture listed once in `pictures` however many
// cells show it; `sheets` is how many own tile sets they fill.
void Curve_Edges(Edge_Map& m, std::vector<Edge_Picture>& pictures, int& sheets);

} // namespace maps
