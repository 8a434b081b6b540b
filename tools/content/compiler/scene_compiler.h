// Compiles a parsed scene description into the files of the scene (writers::SceneFiles):
// resolves names, applies the slot plans, object roles and styles, fills unnamed object
// indices below the highest one with hidden fillers, builds a walk scene's map from its
// recipe and pins objects and points to the map's anchors.
#pragma once

#include <string>

#include "content/compiler/scene_desc.h"
#include "content/maps/map_recipe.h"
#include "content/writers/scene_kit.h"

namespace compiler {

// False with "<file>:<line>: <what>" in error on anything the description gets wrong. A walk
// scene's map, as built, goes to `map` when given: its own tile sets (Map_Tile_Set) are
// painted from it.
bool Compile_Scene(const SceneDesc& d, writers::SceneFiles& out, std::string& error, maps::MapResult* map = nullptr);

// The image of a walk map's own tile set `sheet`, where its curved edges are drawn. The
// scene's texture slots take these after all its others.
std::string Map_Tile_Set(int episode, int scene, int sheet);

// The texture kinds whose slots carry an animation sheet (<image>.dat).
inline bool Animated_Kind(int kind) { return kind >= 2 && kind <= 4; }

} // namespace compiler
