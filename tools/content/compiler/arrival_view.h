// What a player sees of a walk map where he arrives: the view rectangle of each screen mode
// round every arrival point (kept on the map as the game's camera keeps it) must show some of
// the scene's places (walls and buildings, water, fences, hedges, rocks, fields, mud, sand,
// furniture) or its props, not only open ground, a path and the dark round an underground
// place.
#pragma once

#include <string>
#include <vector>

#include "content/writers/scene_kit.h"

namespace compiler {

// What one arrival's view holds, in cells of the map: a prop counts the cells its picture
// covers in the view, at least kPropCells.
struct Arrival_View {
    int point = 0;        // index of the arrival point
    int mode = 0;         // the screen mode (index into Screen_Modes)
    int cells = 0;        // cells of the map in the view
    int places = 0;       // of them, cells that show a place
    int props = 0;        // props drawn in the view
    int prop_cells = 0;   // the cells they cover
    int Score() const;    // places + prop_cells
    bool Plain() const;   // below what a dressed view shows
};
inline constexpr int kPropCells = 4;
// The least share of a view, in per cent of its cells, that places and props must fill.
inline constexpr int kDressedPercent = 12;

// The view of every arrival point of a walk scene in every screen mode (empty for a scene
// without a map).
std::vector<Arrival_View> Arrival_Views(const writers::SceneFiles& s);

// The world point at the middle of the view once a player has arrived at (x, y) in screen mode
// `mode` (an index into Screen_Modes) and the view has settled: on his sprite as the game sets
// him there (the middle of it across, its foot up and down), held back from the map's edges
// as the game holds it (the pointer at the middle of the view, so the view does not lean).
// The view is the camera's centre plus and minus the mode's walk zoom across, and that times
// the mode's ratio up and down.
struct Camera_Centre {
    float x, y;
};
Camera_Centre Arrival_Camera(const writers::SceneFiles& s, float x, float y, int mode);

// The first tile of the floor family of tile t, -1 for a tile that is no floor.
int Floor_Family(int t);

// Whether tile t (of tile set `set` at its cell) shows a place rather than the ground: open
// ground, its flowers and stones, paths and the solid dark are ground, and so is an
// underground map's floor of the family `main_floor` (a building's floor outdoors, and
// another floor underground, is a place); a picture of the map's own tile sets (set 2 on)
// shows the curved edge of water, mud or rock.
bool Shows_Place(int tile, int set, int main_floor);

} // namespace compiler
