/*
 * Measures how dressed each arrival view is. For every CAM_P1 point and every screen mode,
 * Arrival_Camera places the camera the way the game does, and Arrival_Views counts the map cells
 * inside that rectangle, the cells Shows_Place accepts and the cells that visible props cover.
 * Floor_Family groups floor tiles so that the map's most common floor can count as ground. Plain
 * then compares places plus prop cells with kDressedPercent of the view's cells.
 */
#include "content/compiler/arrival_view.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "common/codes.h"
#include "common/view_place.h"
#include "content/compiler/layout.h"
#include "content/maps/terrain.h"

namespace compiler {

namespace tile = maps::tile;

int Arrival_View::Score() const { return places + prop_cells; }
// The test stays in integers: with 400 cells and 12 per cent, a score of 47 is plain (4700 < 4800)
// and 48 is not; a view of no cells is never plain.
bool Arrival_View::Plain() const { return Score() * 100 < cells * kDressedPercent; }

// Each family is five tiles wide, starting at its kind's base: with a base of 40, tiles 40 to 44
// give 40.
int Floor_Family(int t) {
    for (int k = 0; k < tile::kFloorKinds; ++k) {
        const int base = tile::Floor_Base((maps::Floor_Kind)k);
        if (t >= base && t < base + 5) return base;
    }
    return -1;
}

bool Shows_Place(int t, int set, int main_floor) {
    if (set > 1) return true;                     // a curved edge of water, mud or rock (the map's own tile sets)
    if (t <= 0 || t == tile::kMine) return false; // the dark; a mine looks like the ground
    if (t >= tile::kGroundFirst && t <= tile::kGroundLast) return false;
    if ((t >= tile::kGroundDecorFirst && t <= tile::kGroundDecorLast) ||
        (t >= tile::kGroundDecor2First && t <= tile::kGroundDecor2Last))
        return false;
    if (t >= tile::kRoad && t < tile::kRoad + 16) return false;
    if (t >= tile::kMass && t < tile::kMass + 16) return t != tile::kMass + 15; // its face, not its dark
    // On tile set 1 a floor always counts as a place; on set 0 only the main family is ground, and
    // with no main floor (-1) every floor is a place.
    if (const int floor = Floor_Family(t); floor >= 0) return set == 1 || floor != main_floor;
    return true;
}

Camera_Centre Arrival_Camera(const writers::SceneFiles& s, float x, float y, int mode) {
    const Screen_Mode& m = Screen_Modes()[mode];
    const view_place::Spot sprite = view_place::Person_Sprite_At(x, y);
    const view_place::Spot cam =
        view_place::Hold_On_Map(view_place::Camera_On(sprite.x, sprite.y, view_place::kPersonW), m.Walk_Zoom(), m.ratio,
                                s.map.width * 0.05f, s.map.height * 0.05f, s.map.width, s.map.height);
    return {-cam.x, -cam.y};
}

std::vector<Arrival_View> Arrival_Views(const writers::SceneFiles& s) {
    std::vector<Arrival_View> out;
    if (!s.has_map || s.map.width <= 0 || s.map.height <= 0) return out;
    const int W = s.map.width, H = s.map.height;
    const float half_w = W * 0.05f, half_h = H * 0.05f;
    // A cell past the end of the tile or set array reads as 0, which Shows_Place takes for the
    // dark.
    auto tile_at = [&](int c, int r) {
        const size_t i = (size_t)c + (size_t)r * H;
        return i < s.map.tiles.size() ? s.map.tiles[i] : 0;
    };
    auto set_at = [&](int c, int r) {
        const size_t i = (size_t)c + (size_t)r * H;
        return i < s.map.set.size() ? s.map.set[i] : 0;
    };
    // The floor most of an underground map is laid with is its ground.
    std::map<int, int> floors;
    // Only cells with set 0, or with no set entry, vote. A tie goes to the lower family base,
    // because the map is walked in ascending order and a later family must have strictly more
    // cells.
    for (size_t i = 0; i < s.map.tiles.size(); ++i)
        if (const int f = Floor_Family(s.map.tiles[i]); f >= 0 && (i >= s.map.set.size() || s.map.set[i] == 0)) ++floors[f];
    int main_floor = -1;
    for (const auto& [f, n] : floors)
        if (main_floor < 0 || n > floors[main_floor]) main_floor = f;
    const std::vector<Screen_Mode>& modes = Screen_Modes();
    for (int p = 0; p < (int)s.points.size(); ++p) {
        const writers::Point& pt = s.points[p];
        if (pt.c1 != CAM_P1) continue;
        for (int m = 0; m < (int)modes.size(); ++m) {
            // The camera as the game keeps it: on the player, held back from the map's edges.
            const float zw = modes[m].Walk_Zoom(), zh = zw * modes[m].ratio;
            const auto [cx, cy] = Arrival_Camera(s, pt.x, pt.y, m);
            const float x0 = cx - zw, x1 = cx + zw, y0 = cy - zh, y1 = cy + zh;
            Arrival_View v;
            v.point = p;
            v.mode = m;
            // A cell is a tenth of a world unit and the map is centred on the origin: with W 200,
            // half_w is 10 and x0 -3.05 gives floor(69.5), column 69. Both ends are clamped to the
            // map.
            const int c0 = std::max(0, (int)std::floor((x0 + half_w) * 10)), c1 = std::min(W - 1, (int)std::floor((x1 + half_w) * 10));
            const int r0 = std::max(0, (int)std::floor((y0 + half_h) * 10)), r1 = std::min(H - 1, (int)std::floor((y1 + half_h) * 10));
            for (int r = r0; r <= r1; ++r)
                for (int c = c0; c <= c1; ++c) {
                    ++v.cells;
                    v.places += Shows_Place(tile_at(c, r), set_at(c, r), main_floor);
                }
            for (const writers::ObjectRec& o : s.objects) {
                if ((o.type != OBJ && o.type != DOR) || o.alpha == 0.0f || o.width <= 0 || o.height <= 0) continue;
                if (o.id < 0 || o.id >= (int)s.textures.size()) continue;
                const float ow = std::min(o.x + o.width, x1) - std::max(o.x, x0);
                const float oh = std::min(o.y + o.height, y1) - std::max(o.y, y0);
                if (ow <= 0 || oh <= 0) continue;
                ++v.props;
                // The overlap is counted in cells, rounded, but never below kPropCells: a prop 0.3
                // by 0.2 fully in view covers 6 cells, and one 0.1 by 0.1 counts as 4.
                v.prop_cells += std::max(kPropCells, (int)std::lround(ow * oh * 100));
            }
            out.push_back(v);
        }
    }
    return out;
}

} // namespace compiler
