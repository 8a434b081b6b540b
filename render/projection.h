// The projection of the drawing: how much of the world the screen shows.
#pragma once

// Sets the projection: 101 the box -1..1 by -1..1, 102 the box -1..1 by -0.75..0.75, any
// other value fzoom wide by fzoom * sc_ratio high on each side of the centre.
void Zoom(float fzoom);
