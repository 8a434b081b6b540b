// The travel and story cut-scenes' pictures, painted in layers: the sky, the land with its
// places (keyed over the sky), the vehicles and the figures (keyed sheets), the foreground.
#pragma once

#include <string>

#include "content/painters/kit.h"
#include "content/painters/pages.h"

namespace painters {

// The light a picture is painted in, read from its `light=` (a time of day, as the sky's
// `time=`) or `night=1`: nullptr for plain daylight, which changes nothing. An unknown time
// sets the reader's error.
const Daylight* Light_Arg(const Arg_Reader& r);

// The whole-view sky, 1024 x 640, plain: `time=` day, morning, afternoon, dawn, dusk, night,
// overcast, storm (`night=1` a storm by night, lightning in it) or smoke (a sky darkened by a
// fire); its sun, moon, stars and clouds as that time has them. `clouds=` how many heaped
// clouds (0 to 16) instead of the time's own; `sun=` where the sun stands across it (0 to
// 100, the share of its width).
bool Cut_Sky(const std::string& root, const std::string& image, const Arg_Reader& r);
// The whole-view land below the horizon, keyed (the sky shows above it): `land=` sea,
// beach, road, woods, village, farms, front, hills, camp, trench, orchard, depot, harbour or
// range; `light=` the time of day it lies in (`night=1` by moonlight).
bool Cut_Land(const std::string& root, const std::string& image, const Arg_Reader& r);
// A vehicle from the side, two cells (wheels, tracks, propeller or wake moving): `kind=`
// lorry, jeep, tank, plane, boat, sub, tractor or bike; `colour=` olive, grey, sand, red
// or blue; `flip=1` faces it left; `light=` or `night=1` its light; `anims=` animations, each the two
// cells (default 2).
// The sub's animation 0 is its cells 0 to 3, the spray from its vents.
bool Cut_Vehicle(const std::string& root, const std::string& image, const Arg_Reader& r);
// A figure sheet, `kind=`:
//   pigeon, gull: animation 0 flying to the right, 1 to the left (and copies up to `anims=`);
//   squad: three soldiers marching to the right, every animation the march (soft-edged,
//   for the plain animated slot kind 2);
//   sailor: a man coming up out of a hatch: animation 0 the climb, 1 waving, 2 a copy of 1;
//   bubble: a speech bubble: animations 0 and 1 still, 2 the bubble popping up;
//   crate: a tumbling crate, every animation the tumble;
//   target: a duck target on its stick, every animation its swing;
//   smoke: a rising column of smoke, every animation its drift (soft-edged as the squad);
//   fire: flames flickering over their glow (soft-edged; their own light, whatever the
//   scene's);
// `light=` or `night=1` the light they are seen in.
bool Cut_Figure(const std::string& root, const std::string& image, const Arg_Reader& r);
// A whole-view foreground strip along the bottom, keyed: `kind=` grass, reeds, hedge,
// sandbags, rocks, wire or booth (the front of the shooting booth: its counter, the
// curtains at both sides and the edge of its awning); `light=` or `night=1` its light.
bool Cut_Fore(const std::string& root, const std::string& image, const Arg_Reader& r);

} // namespace painters
