// A person's eyes on the game: what the last frame drew, and nothing else. The sprite layer
// tells every textured quad it sends (Watch_Quads: whose picture, where on the window, which
// part of which texture); the eyes keep the quads of the last frame drawn and read the
// pictures' own pixels back from GL once per upload, so they know which pixels of the window
// show a person's body, a target, a door or a panel of the HUD, and which show the ground
// through the clear margins of a picture.
//
// Window pixels here are those of a pointer message: x from the left, y from the top.
#pragma once

#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "common/game_state.h"
#include "common/records.h"
#include "common/world_state.h"
#include "platform/timer.h"
#include "render/sprites.h"
#include "render/texture_opacity.h"

namespace eyes {

// A quad of the last frame, in drawing order.
struct Drawn {
    Seen_Quad quad;
    int order = 0; // place in the frame's drawing order
};

// A frame is drawn in two passes before it is shown: the ground (and the pointer), then the
// pictures, the HUD and the texts over it.
struct Frame {
    int time = -1; // the game's clock when its last pass was drawn
    bool second_pass = false;
    std::vector<Drawn> quads;
};

// The frame being drawn and the last one finished, and how many frames have been finished (a
// number that tells one last frame from the next).
inline Frame drawing, last;
inline unsigned frames_kept = 0;
inline int window_height = 768;
// Since when each record has been drawn, frame after frame without a break (the time of the
// first of those frames), for the records of the last frame.
inline std::map<int, int> drawn_since;

inline void Keep(const Seen_Quad& q) {
    // A new frame: its first pass after a second one, or a second pass drawn later than the
    // last (a page that draws nothing in its first pass).
    if (drawing.second_pass && (render_sequence == 0 || Now() != drawing.time)) {
        std::swap(last, drawing);
        drawing = Frame{};
        ++frames_kept;
        std::map<int, int> since;
        for (const Drawn& d : last.quads) {
            const auto was = drawn_since.find(d.quad.record);
            since[d.quad.record] = was != drawn_since.end() ? was->second : last.time;
        }
        drawn_since.swap(since);
    }
    if (render_sequence == 1) drawing.second_pass = true;
    drawing.time = Now();
    drawing.quads.push_back(Drawn{q, (int)drawing.quads.size()});
}

// The alpha of a texture's picture as last uploaded, read back once per upload.
struct Alpha_Image {
    unsigned uploads = ~0u;
    int w = 0, h = 0;
    std::vector<uint8_t> alpha;
};
inline std::map<unsigned, Alpha_Image> pictures;

inline const Alpha_Image& Picture(unsigned name) {
    Alpha_Image& a = pictures[name];
    const unsigned uploads = name < OPAQUE_NAMES ? texture_uploads[name] : 0;
    if (a.uploads == uploads) return a;
    a.uploads = uploads;
    GLint bound = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    glBindTexture(GL_TEXTURE_2D, name);
    GLint w = 0, h = 0;
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &w);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &h);
    a.w = w, a.h = h;
    a.alpha.assign((size_t)std::max(w, 0) * (size_t)std::max(h, 0), 0);
    if (w > 0 && h > 0) {
        std::vector<uint8_t> rgba((size_t)w * h * 4);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
        for (size_t i = 0; i < a.alpha.size(); ++i) a.alpha[i] = rgba[4 * i + 3];
    }
    glBindTexture(GL_TEXTURE_2D, (GLuint)bound);
    return a;
}

// Starts watching from a fresh state (the sprite layer's watcher is one function for all).
inline void Open(int height) {
    drawing = last = Frame{};
    ++frames_kept;
    pictures.clear();
    drawn_since.clear();
    window_height = height;
    Watch_Quads(Keep);
}
inline void Close() { Watch_Quads(nullptr); }

// Where on the quad's picture a window pixel falls: (a, b) along its first and last edges,
// each 0..1 inside. The quads are parallelograms (rectangles, some turned).
inline bool Quad_Coords(const Seen_Quad& q, float px, float py, float& a, float& b) {
    const float wx = px + 0.5f, wy = (float)window_height - (py + 0.5f); // GL's window y runs up
    const float ex = q.win[2] - q.win[0], ey = q.win[3] - q.win[1];
    const float fx = q.win[6] - q.win[0], fy = q.win[7] - q.win[1];
    const float det = ex * fy - ey * fx;
    if (std::fabs(det) < 1e-6f) return false;
    const float dx = wx - q.win[0], dy = wy - q.win[1];
    a = (dx * fy - dy * fx) / det;
    b = (ex * dy - ey * dx) / det;
    return a >= 0.0f && a <= 1.0f && b >= 0.0f && b <= 1.0f;
}

// The picture's alpha at a window pixel as drawn (its texel's, times the quad's own; 0 outside
// the quad).
inline int Alpha_At(const Seen_Quad& q, int px, int py) {
    float a = 0, b = 0;
    if (!Quad_Coords(q, (float)px, (float)py, a, b)) return 0;
    const float u = q.uv[0] + a * (q.uv[2] - q.uv[0]) + b * (q.uv[6] - q.uv[0]);
    const float v = q.uv[1] + a * (q.uv[3] - q.uv[1]) + b * (q.uv[7] - q.uv[1]);
    const Alpha_Image& pic = Picture(q.texture);
    if (pic.w <= 0 || pic.h <= 0) return 0;
    const float uw = u - std::floor(u), vw = v - std::floor(v); // a tiling picture wraps
    const int tx = std::clamp((int)(uw * (float)pic.w), 0, pic.w - 1);
    const int ty = std::clamp((int)(vw * (float)pic.h), 0, pic.h - 1);
    return (int)((float)pic.alpha[(size_t)ty * pic.w + tx] * std::clamp(q.alpha, 0.0f, 1.0f));
}

// The window rectangle a quad covers: left, top, right, bottom (pointer pixels).
struct Rect {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    int Width() const { return x1 - x0; }
    int Height() const { return y1 - y0; }
};
inline Rect Bounds(const Seen_Quad& q) {
    float lx = q.win[0], hx = q.win[0], ly = q.win[1], hy = q.win[1];
    for (int v = 1; v < 4; ++v) {
        lx = std::min(lx, q.win[2 * v]), hx = std::max(hx, q.win[2 * v]);
        ly = std::min(ly, q.win[2 * v + 1]), hy = std::max(hy, q.win[2 * v + 1]);
    }
    return Rect{(int)std::floor(lx), (int)std::floor((float)window_height - hy), (int)std::ceil(hx),
                (int)std::ceil((float)window_height - ly)};
}

// The last frame's quad of a record (a sprite's index, FX_ID_BASE + an effect's,
// HUD_RECORD_BASE + a HUD item's); nullptr when the last frame did not draw it.
inline const Drawn* Of(int record) {
    const Drawn* found = nullptr;
    for (const Drawn& d : last.quads)
        if (d.quad.record == record) found = &d; // the last one drawn is what shows
    return found;
}

// Pictures that travel with the pointer or stand beside it a moment (the pointer itself, the
// held item, the caption's box and the enemy's bar): they hide nothing for long.
inline bool Passing(int record) {
    const int k = record - HUD_RECORD_BASE;
    return k == 1 || k == 6 || k == 27 || k == 28 || k == 44 || k == 45;
}

// The pictures drawn after quad d that may cover it: those over its rectangle (the pointer
// and what goes with it aside).
inline std::vector<const Drawn*> Drawn_Over(const Drawn& d) {
    std::vector<const Drawn*> over;
    const Rect r = Bounds(d.quad);
    for (size_t k = (size_t)d.order + 1; k < last.quads.size(); ++k) {
        const Drawn& o = last.quads[k];
        if (o.quad.record == d.quad.record || Passing(o.quad.record)) continue;
        const Rect b = Bounds(o.quad);
        if (b.x1 + 1 >= r.x0 && b.x0 - 1 <= r.x1 && b.y1 + 1 >= r.y0 && b.y0 - 1 <= r.y1) over.push_back(&o);
    }
    return over;
}

// Whether the pixel shows quad d's picture: opaque there (alpha over a half, or over `least`:
// a man in the dark is drawn faint, and the eye still makes him out), and not covered by an
// opaque pixel of a picture drawn after it (`over`: Drawn_Over's; a roof, a panel of the HUD).
inline bool Shows(const Drawn& d, const std::vector<const Drawn*>& over, int px, int py, int least = 128) {
    if (Alpha_At(d.quad, px, py) < least) return false;
    for (const Drawn* o : over)
        if (Alpha_At(o->quad, px, py) >= 128) return false;
    return true;
}
inline bool Shows(const Drawn& d, int px, int py, int least = 128) { return Shows(d, Drawn_Over(d), px, py, least); }

// Whether a pixel of quad d's picture, clear itself, lies within a rim of it: opaque pixels of
// the picture to its left, right, above and below (a panel's see-through slots, the map
// showing through them, are part of the panel to the eye).
inline bool Within_Rim(const Drawn& d, int px, int py) {
    const Rect r = Bounds(d.quad);
    if (px <= r.x0 || px >= r.x1 - 1 || py <= r.y0 || py >= r.y1 - 1) return false;
    for (auto [dx, dy] : {std::pair{-1, 0}, {1, 0}, {0, -1}, {0, 1}}) {
        bool rim = false;
        for (int x = px + 2 * dx, y = py + 2 * dy; !rim && x >= r.x0 && x < r.x1 && y >= r.y0 && y < r.y1;
             x += 2 * dx, y += 2 * dy)
            rim = Alpha_At(d.quad, x, y) >= 128;
        if (!rim) return false;
    }
    return true;
}

// The last frame's pictures of the HUD with the rectangles they cover, gathered once a frame
// (the frame's number in `gathered`).
inline unsigned gathered = ~0u;
inline std::vector<std::pair<const Drawn*, Rect>> hud_shown;

// Whether any picture of the HUD shows at a pixel (the pointer and what goes with it aside),
// the see-through parts within a panel's rim counted with the panel.
inline bool Hud_At(int px, int py) {
    if (gathered != frames_kept) {
        gathered = frames_kept;
        hud_shown.clear();
        for (const Drawn& d : last.quads)
            if (d.quad.record >= HUD_RECORD_BASE && !Passing(d.quad.record)) hud_shown.emplace_back(&d, Bounds(d.quad));
    }
    for (const auto& [d, r] : hud_shown)
        if (px >= r.x0 - 1 && px <= r.x1 && py >= r.y0 - 1 && py <= r.y1 &&
            (Alpha_At(d->quad, px, py) >= 128 || Within_Rim(*d, px, py)))
            return true;
    return false;
}

// The window pixels (every `step`-th) where the record's picture shows in the last frame.
inline std::vector<std::pair<int, int>> Shown_Pixels(int record, int step = 2, int width = 1024, int least = 128) {
    std::vector<std::pair<int, int>> out;
    const Drawn* d = Of(record);
    if (!d) return out;
    const Rect r = Bounds(d->quad);
    const std::vector<const Drawn*> over = Drawn_Over(*d);
    for (int y = std::max(r.y0, 0); y < std::min(r.y1, window_height); y += step)
        for (int x = std::max(r.x0, 0); x < std::min(r.x1, width); x += step)
            if (Shows(*d, over, x, y, least)) out.emplace_back(x, y);
    return out;
}

// The middle of what the last frame drew of record r (a window `width` pixels wide), as
// pointer pixels; false when nothing of it shows.
inline bool Drawn_Middle(int r, int& px, int& py, int width = 1024) {
    const auto body = Shown_Pixels(r, 2, width);
    if (body.empty()) return false;
    long sx = 0, sy = 0;
    for (auto [x, y] : body) sx += x, sy += y;
    px = (int)(sx / (long)body.size()), py = (int)(sy / (long)body.size());
    return true;
}

} // namespace eyes
