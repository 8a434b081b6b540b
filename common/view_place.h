// Where the view of a walk map stands over the soldier: the camera rests on the middle of his
// sprite across and on its foot up and down, held back from the map's edges. Pure arithmetic
// in world units, shared by the game's camera and the content checks, which judge what a
// player sees where he arrives with the view the game will show him.
#pragma once

namespace view_place {

// A walk map is seen from a little further out than a page: its view reaches this much
// further either side of its middle than the screen mode's own zoom.
constexpr float kWalkZoomOut = 0.1f;
constexpr float Walk_Zoom(float screen_zoom) { return screen_zoom + kWalkZoomOut; }

// A person's sprite (the soldier's among them), and his collision box, which the game centres
// on the point it sets him on.
constexpr float kPersonW = 0.275f, kPersonH = 0.285f, kPersonBox = 0.05f;

struct Spot {
    float x = 0, y = 0;
};

// The lower-left corner of a person's sprite whose box the game centres on (x, y): the box
// stands at the middle of the sprite across and a seventh of its height up.
constexpr Spot Person_Sprite_At(float x, float y) {
    return {x - kPersonW / 2, y - (kPersonH / 7 + kPersonBox / 2)};
}

// The camera (minus the world point at the middle of the view) at rest on a figure whose sprite
// has its lower-left corner at (x, y) and is w wide.
constexpr Spot Camera_On(float x, float y, float w) { return {-(x + w / 2), -y}; }

// The camera held so that the view (zoom across either side of its middle, zoom times the
// screen's ratio up and down) stays on a map reaching start_x and start_y from its middle and
// map_w by map_h cells of a tenth across. On a map smaller than the view, the view's right
// and top edges lie on the map's.
constexpr Spot Hold_On_Map(Spot cam, float zoom, float ratio, float start_x, float start_y, int map_w, int map_h) {
    if (cam.x > start_x - zoom) cam.x = start_x - zoom;
    if (cam.x < zoom - 0.05f * map_w) cam.x = zoom - 0.05f * map_w;
    if (cam.y > start_y - zoom * ratio) cam.y = start_y - zoom * ratio;
    if (cam.y < zoom * ratio - 0.05f * map_h) cam.y = zoom * ratio - 0.05f * map_h;
    return cam;
}

} // namespace view_place
