// Where a speech bubble goes: beside its speaker, on the first place round him where it hides
// nothing that matters (a person, a prop the player needs, a panel of the HUD), its tail
// pointing at him; when he stands out of view, at the view's edge toward him, its tail to
// that edge. Pure geometry in view units (x right, y up), shared by the game and the content
// checks, which place the arrival bubble as the game will.
#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

namespace bubble {

struct Box {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    float W() const { return x1 - x0; }
    float H() const { return y1 - y0; }
    float Cx() const { return (x0 + x1) / 2; }
    float Cy() const { return (y0 + y1) / 2; }
};

inline float Overlap_Area(const Box& a, const Box& b) {
    const float w = std::min(a.x1, b.x1) - std::max(a.x0, b.x0), h = std::min(a.y1, b.y1) - std::max(a.y0, b.y0);
    return w > 0 && h > 0 ? w * h : 0.0f;
}

// The figure of a person in his sprite's quad (lower-left x, y, width, height): the sheets
// draw a soldier seen from above across the middle of the cell, his head toward the top.
inline Box Figure_Box(float x, float y, float w, float h) {
    return Box{x + 0.28f * w, y + 0.42f * h, x + 0.72f * w, y + 0.88f * h};
}

// How much it matters that the bubble hides a thing: people, the props a player needs and the
// HUD's panels are never to be hidden where any place is free of them; other props only when
// every place hides one.
constexpr int COVER_NEVER = 100, COVER_AVOID = 1;

struct Obstacle {
    Box box;
    int weight = COVER_NEVER;
};

// The places tried round a speaker, in turn: above him (as a speech bubble stands), above to
// either side, beside him, below him; EDGE for a speaker out of view.
enum Side { ABOVE, ABOVE_RIGHT, ABOVE_LEFT, RIGHT, LEFT, BELOW, BELOW_RIGHT, BELOW_LEFT, EDGE, SIDES };

struct Placement {
    Box box;                    // the bubble
    int side = ABOVE;
    float base_x = 0, base_y = 0; // the middle of the tail's root, on the bubble's rim
    float tip_x = 0, tip_y = 0;   // the tail's point: at the speaker, or at the view's edge toward him
    float cost = 0;             // what it hides (0: nothing that matters)
};

constexpr float kGap = 0.025f;     // between the speaker and his bubble (the tail's length)
constexpr float kMargin = 0.01f;   // between the bubble and the view's edge
constexpr float kTailHalf = 0.018f; // half the tail's root
constexpr float kMaxTail = 0.09f;

// What the bubble `b` hides: for each thing, its weight times the share of it covered.
inline float Cost(const Box& b, const std::vector<Obstacle>& things) {
    float cost = 0;
    for (const Obstacle& o : things) {
        const float area = o.box.W() * o.box.H();
        if (area <= 0) continue;
        const float covered = Overlap_Area(b, o.box) / area;
        // A sliver along a thing's rim (a hundredth of it) hides nothing; a prop stays in sight
        // until a quarter of it is hidden.
        if (covered > (o.weight >= COVER_NEVER ? 0.01f : 0.25f)) cost += o.weight * covered;
    }
    return cost;
}

// What a tail from (x0, y0) to (x1, y1) crosses of the things that must stay in sight: their
// weight times the share of the tail's length that lies over them.
inline float Tail_Cost(float x0, float y0, float x1, float y1, const std::vector<Obstacle>& things) {
    constexpr int kSteps = 16;
    float cost = 0;
    for (const Obstacle& o : things) {
        if (o.weight < COVER_NEVER) continue;
        int inside = 0;
        for (int k = 0; k <= kSteps; ++k) {
            const float t = (float)k / kSteps, x = x0 + (x1 - x0) * t, y = y0 + (y1 - y0) * t;
            if (x > o.box.x0 && x < o.box.x1 && y > o.box.y0 && y < o.box.y1) ++inside;
        }
        cost += o.weight * (float)inside / (kSteps + 1);
    }
    return cost;
}

// Where the line from (x, y) inside `view` toward (tx, ty) outside it leaves the view.
inline void Edge_Toward(const Box& view, float x, float y, float tx, float ty, float& ex, float& ey) {
    const float dx = tx - x, dy = ty - y;
    float t = 1.0f;
    if (dx > 0) t = std::min(t, (view.x1 - x) / dx);
    if (dx < 0) t = std::min(t, (view.x0 - x) / dx);
    if (dy > 0) t = std::min(t, (view.y1 - y) / dy);
    if (dy < 0) t = std::min(t, (view.y0 - y) / dy);
    t = std::max(t, 0.0f);
    ex = x + dx * t;
    ey = y + dy * t;
}

// `b` moved the least way into `view` less the margin (a bubble larger than the view keeps its
// top left corner in it).
inline Box Into_View(Box b, const Box& view) {
    float dx = 0, dy = 0;
    if (b.x1 > view.x1 - kMargin) dx = view.x1 - kMargin - b.x1;
    if (b.x0 + dx < view.x0 + kMargin) dx = view.x0 + kMargin - b.x0;
    if (b.y0 < view.y0 + kMargin) dy = view.y0 + kMargin - b.y0;
    if (b.y1 + dy > view.y1 - kMargin) dy = view.y1 - kMargin - b.y1;
    b.x0 += dx;
    b.x1 += dx;
    b.y0 += dy;
    b.y1 += dy;
    return b;
}

// The bubble of `w` by `h` on side `side` of the speaker box `s` (in view), before it is moved
// into the view; `lean` moves a bubble above him a little to the right (a shout from beside).
inline Box Candidate(const Box& s, int side, float w, float h, bool lean) {
    Box b;
    const float cx = s.Cx() + (lean ? w / 3.5f : 0.0f), cy = s.Cy();
    switch (side) {
    case ABOVE: b = {cx - w / 2, s.y1 + kGap, cx + w / 2, s.y1 + kGap + h}; break;
    case ABOVE_RIGHT: b = {s.Cx() + s.W() / 4, s.y1 + kGap, s.Cx() + s.W() / 4 + w, s.y1 + kGap + h}; break;
    case ABOVE_LEFT: b = {s.Cx() - s.W() / 4 - w, s.y1 + kGap, s.Cx() - s.W() / 4, s.y1 + kGap + h}; break;
    case RIGHT: b = {s.x1 + kGap, cy - h / 2, s.x1 + kGap + w, cy + h / 2}; break;
    case LEFT: b = {s.x0 - kGap - w, cy - h / 2, s.x0 - kGap, cy + h / 2}; break;
    case BELOW: b = {s.Cx() - w / 2, s.y0 - kGap - h, s.Cx() + w / 2, s.y0 - kGap}; break;
    case BELOW_RIGHT: b = {s.Cx() + s.W() / 4, s.y0 - kGap - h, s.Cx() + s.W() / 4 + w, s.y0 - kGap}; break;
    default: b = {s.Cx() - s.W() / 4 - w, s.y0 - kGap - h, s.Cx() - s.W() / 4, s.y0 - kGap}; break;
    }
    return b;
}

// The tail: its root on the rim of `b` that faces the point (px, py), its tip toward that
// point, no longer than `longest`.
inline void Aim_Tail(Placement& p, float px, float py, float longest = kMaxTail) {
    const Box& b = p.box;
    const float in_x0 = b.x0 + 2 * kTailHalf, in_x1 = std::max(in_x0, b.x1 - 2 * kTailHalf);
    const float in_y0 = b.y0 + 2 * kTailHalf, in_y1 = std::max(in_y0, b.y1 - 2 * kTailHalf);
    // The rim the point lies beyond the most (below first: a bubble is read above its speaker).
    const float below = b.y0 - py, above = py - b.y1, left = b.x0 - px, right = px - b.x1;
    const float most = std::max(std::max(below, above), std::max(left, right));
    if (most == below || most <= 0) {
        p.base_x = std::clamp(px, in_x0, in_x1);
        p.base_y = b.y0;
    } else if (most == above) {
        p.base_x = std::clamp(px, in_x0, in_x1);
        p.base_y = b.y1;
    } else if (most == left) {
        p.base_x = b.x0;
        p.base_y = std::clamp(py, in_y0, in_y1);
    } else {
        p.base_x = b.x1;
        p.base_y = std::clamp(py, in_y0, in_y1);
    }
    float dx = px - p.base_x, dy = py - p.base_y;
    const float len = std::sqrt(dx * dx + dy * dy);
    if (len > longest) {
        dx *= longest / len;
        dy *= longest / len;
    }
    p.tip_x = p.base_x + dx;
    p.tip_y = p.base_y + dy;
}

// The point of the speaker the tail aims at from a bubble on `side`.
inline void Speaker_Point(const Box& s, const Box& b, float& px, float& py) {
    px = std::clamp(b.Cx(), s.x0 + s.W() / 4, s.x1 - s.W() / 4);
    py = std::clamp(b.Cy(), s.y0 + s.H() / 4, s.y1 - s.H() / 4);
    if (b.y0 >= s.y1) py = s.y1;
    else if (b.y1 <= s.y0) py = s.y0;
    else if (b.x0 >= s.x1) px = s.x1;
    else if (b.x1 <= s.x0) px = s.x0;
}

// Places a bubble of `w` by `h` for the speaker whose drawn box is `speaker`, in `view`,
// hiding as little of `things` as it can (the speaker himself counts as a person). `keep`, a
// side used a moment ago, is kept while it stays free, so that a bubble does not hop about as
// people walk past.
inline Placement Place(const Box& speaker, float w, float h, const Box& view, std::vector<Obstacle> things,
                       int keep = -1, bool lean = false) {
    const bool in_view = speaker.x1 > view.x0 && speaker.x0 < view.x1 && speaker.y1 > view.y0 && speaker.y0 < view.y1;
    Placement best;
    bool have = false;
    auto consider = [&](const Box& raw, int side, float px, float py) {
        Placement p;
        p.box = Into_View(raw, view);
        p.side = side;
        p.cost = Cost(p.box, things);
        if (in_view) {
            Speaker_Point(speaker, p.box, px, py);
            Aim_Tail(p, px, py);
        } else {
            // From the view's edge the tail points at him and stops where that line leaves the
            // view, leaving in sight what it would cross.
            Edge_Toward(view, p.box.Cx(), p.box.Cy(), speaker.Cx(), speaker.Cy(), px, py);
            Aim_Tail(p, px, py, 1.0f);
            Edge_Toward(view, p.base_x, p.base_y, speaker.Cx(), speaker.Cy(), p.tip_x, p.tip_y);
            p.cost += Tail_Cost(p.base_x, p.base_y, p.tip_x, p.tip_y, things);
        }
        if (!have || p.cost < best.cost - 1e-4f) {
            best = p;
            have = true;
        }
    };
    if (!in_view) {
        // Out of view: at the edge toward him, sliding along it off what it would hide (and,
        // when he stands off a corner, along either edge of that corner).
        const float px = std::clamp(speaker.Cx(), view.x0, view.x1), py = std::clamp(speaker.Cy(), view.y0, view.y1);
        const bool off_side = px <= view.x0 || px >= view.x1, off_end = py <= view.y0 || py >= view.y1;
        const float cx = px <= view.x0 ? view.x0 + w / 2 : px >= view.x1 ? view.x1 - w / 2 : px;
        const float cy = py <= view.y0 ? view.y0 + h / 2 : py >= view.y1 ? view.y1 - h / 2 : py;
        const float pull = 2 * kTailHalf + kGap; // room for the tail between the bubble and the edge
        const float ox = px <= view.x0 ? pull : px >= view.x1 ? -pull : 0, oy = py <= view.y0 ? pull : py >= view.y1 ? -pull : 0;
        for (float step : {0.0f, -0.2f, 0.2f, -0.4f, 0.4f, -0.6f, 0.6f, -0.8f, 0.8f}) {
            for (int along_side = 0; along_side < 2; ++along_side) {
                if (along_side ? !off_side : !off_end) continue;
                const float sx = along_side ? 0 : step, sy = along_side ? step : 0;
                consider(Box{cx + ox + sx - w / 2, cy + oy + sy - h / 2, cx + ox + sx + w / 2, cy + oy + sy + h / 2}, EDGE, px, py);
                if (best.cost <= 0) return best;
            }
        }
        return best;
    }
    things.push_back(Obstacle{speaker, COVER_NEVER});
    if (keep >= 0 && keep < EDGE) {
        consider(Candidate(speaker, keep, w, h, lean && keep == ABOVE), keep, 0, 0);
        if (best.cost <= 0) return best;
    }
    for (int side = ABOVE; side < EDGE; ++side) {
        consider(Candidate(speaker, side, w, h, lean && side == ABOVE), side, 0, 0);
        if (best.cost <= 0) break;
    }
    return best;
}

} // namespace bubble
