#include "content/maps/edges.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace maps {

namespace {

constexpr int S = 8; // samples of a field along a cell's side

// A smooth field over the map, S samples a cell, row by row from the top: 1 well inside the
// cells it was made from, 0 well outside, 0.5 on their curved edge.
struct Field {
    int W = 0, H = 0;
    std::vector<float> v;
    float At(int i, int j) const { return v[(size_t)std::clamp(j, 0, H - 1) * W + std::clamp(i, 0, W - 1)]; }
    // The field at a point (x, y) in cells from the map's upper-left corner.
    float Sample(float x, float y) const {
        const float u = x * S - 0.5f, t = y * S - 0.5f;
        const int i = (int)std::floor(u), j = (int)std::floor(t);
        const float a = u - i, b = t - j;
        return (At(i, j) * (1 - a) + At(i + 1, j) * a) * (1 - b) + (At(i, j + 1) * (1 - a) + At(i + 1, j + 1) * a) * b;
    }
};

// How an edge is rounded: the cells are widened by `reach` and the shape smoothed with a
// Gaussian of spread `blur` (both in cells). The widening keeps the cells' own ground inside
// the curve where the smoothing would cut a corner off them. `rough` breaks the curve of rock
// as rock breaks: the field shifted by up to that much by a noise of about a cell's grain.
struct Shaping {
    float reach, blur, rough = 0.0f;
};

// Smooth value noise over the map, from -1 to 1, with a lattice of about `grain` cells that
// repeats every kGrainPeriod cells: irregular to the eye, yet a straight edge repeats its look
// along its length, so that its cells share their pictures.
constexpr int kGrainPeriod = 8;
float Map_Noise(float x, float y, float grain, uint32_t salt) {
    const int n = std::max(1, (int)std::lround(kGrainPeriod / grain));
    auto at = [salt, n](int i, int j) {
        i = ((i % n) + n) % n;
        j = ((j % n) + n) % n;
        uint32_t h = (uint32_t)i * 374761393u + (uint32_t)j * 668265263u + salt * 2246822519u;
        h = (h ^ (h >> 13)) * 1274126177u;
        return ((h ^ (h >> 16)) & 0xffff) / 32767.5f - 1.0f;
    };
    const float u = x * n / kGrainPeriod, v = y * n / kGrainPeriod;
    const int i = (int)std::floor(u), j = (int)std::floor(v);
    const float a = u - i, b = v - j, sa = a * a * (3 - 2 * a), sb = b * b * (3 - 2 * b);
    const float top = at(i, j) + (at(i + 1, j) - at(i, j)) * sa,
                bottom = at(i, j + 1) + (at(i + 1, j + 1) - at(i, j + 1)) * sa;
    return top + (bottom - top) * sb;
}

// The field of the cells marked in `in` (w x h, row by row from the top); beyond the map's
// edges each cell goes on as the nearest one on the map, so a sea along an edge runs on out
// of the view rather than curling round at the edge.
Field Smooth(const std::vector<uint8_t>& in, int w, int h, Shaping sh) {
    Field f;
    f.W = w * S;
    f.H = h * S;
    f.v.assign((size_t)f.W * f.H, 0.0f);
    auto marked = [&](int x, int y) { return in[(size_t)std::clamp(y, 0, h - 1) * w + std::clamp(x, 0, w - 1)] != 0; };
    const int reach = 1 + (int)std::ceil(sh.reach);
    for (int cy = 0; cy < h; ++cy)
        for (int cx = 0; cx < w; ++cx) {
            int n = 0;
            for (int dy = -reach; dy <= reach; ++dy)
                for (int dx = -reach; dx <= reach; ++dx) n += marked(cx + dx, cy + dy);
            if (n == 0) continue;
            const bool all = n == (2 * reach + 1) * (2 * reach + 1);
            for (int sj = 0; sj < S; ++sj)
                for (int si = 0; si < S; ++si) {
                    float value = 1.0f;
                    if (!all) {
                        const float px = cx + (si + 0.5f) / S, py = cy + (sj + 0.5f) / S;
                        float best = 1e9f;
                        for (int dy = -reach; dy <= reach; ++dy)
                            for (int dx = -reach; dx <= reach; ++dx) {
                                if (!marked(cx + dx, cy + dy)) continue;
                                const float x0 = (float)(cx + dx), y0 = (float)(cy + dy);
                                const float ex = std::max({x0 - px, 0.0f, px - x0 - 1}),
                                            ey = std::max({y0 - py, 0.0f, py - y0 - 1});
                                best = std::min(best, ex * ex + ey * ey);
                            }
                        value = std::clamp((sh.reach - std::sqrt(best)) * S + 0.5f, 0.0f, 1.0f);
                    }
                    f.v[(size_t)(cy * S + sj) * f.W + cx * S + si] = value;
                }
        }
    // The Gaussian, along the rows and then down the columns, over the samples within its
    // reach of a marked one (the rest stay 0).
    const float sigma = sh.blur * S;
    const int radius = (int)std::ceil(3 * sigma);
    int i0 = f.W, i1 = -1, j0 = f.H, j1 = -1;
    for (int j = 0; j < f.H; ++j)
        for (int i = 0; i < f.W; ++i)
            if (f.v[(size_t)j * f.W + i] > 0)
                i0 = std::min(i0, i), i1 = std::max(i1, i), j0 = std::min(j0, j), j1 = std::max(j1, j);
    if (i1 < 0) return f;
    i0 = std::max(0, i0 - radius), i1 = std::min(f.W - 1, i1 + radius);
    j0 = std::max(0, j0 - radius), j1 = std::min(f.H - 1, j1 + radius);
    std::vector<float> kernel(2 * radius + 1);
    float sum = 0;
    for (int k = -radius; k <= radius; ++k) sum += kernel[k + radius] = std::exp(-0.5f * k * k / (sigma * sigma));
    for (float& k : kernel) k /= sum;
    std::vector<float> tmp(f.v.size());
    for (int j = 0; j < f.H; ++j)
        for (int i = i0; i <= i1; ++i) {
            float s = 0;
            for (int k = -radius; k <= radius; ++k) s += kernel[k + radius] * f.At(i + k, j);
            tmp[(size_t)j * f.W + i] = s;
        }
    for (int j = j0; j <= j1; ++j)
        for (int i = i0; i <= i1; ++i) {
            float s = 0;
            for (int k = -radius; k <= radius; ++k)
                s += kernel[k + radius] * tmp[(size_t)std::clamp(j + k, 0, f.H - 1) * f.W + i];
            f.v[(size_t)j * f.W + i] = s;
        }
    if (sh.rough > 0)
        for (int j = j0; j <= j1; ++j)
            for (int i = i0; i <= i1; ++i) {
                float& v = f.v[(size_t)j * f.W + i];
                if (v < 1e-4f || v > 1 - 1e-4f) continue; // near the edge only: no islands far from it
                const float x = (i + 0.5f) / S, y = (j + 0.5f) / S;
                const float n = 0.7f * Map_Noise(x, y, 1.33f, 71) + 0.3f * Map_Noise(x, y, 0.5f, 73);
                v += sh.rough * n * 4 * v * (1 - v);
            }
    return f;
}

// The patches of marked cells that touch side by side or corner to corner, as lists of cells.
std::vector<std::vector<size_t>> Patches(const std::vector<uint8_t>& in, int w, int h) {
    std::vector<std::vector<size_t>> out;
    std::vector<uint8_t> seen(in.size(), 0);
    for (size_t start = 0; start < in.size(); ++start) {
        if (!in[start] || seen[start]) continue;
        out.emplace_back();
        std::vector<size_t> todo{start};
        seen[start] = 1;
        while (!todo.empty()) {
            const size_t i = todo.back();
            todo.pop_back();
            out.back().push_back(i);
            const int x = (int)(i % w), y = (int)(i / w);
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    const int nx = x + dx, ny = y + dy;
                    if (nx < 0 || ny < 0 || nx >= w || ny >= h) continue;
                    const size_t n = (size_t)ny * w + nx;
                    if (in[n] && !seen[n]) seen[n] = 1, todo.push_back(n);
                }
        }
    }
    return out;
}

// The layer of a kind over cell (x, y) from field f: how far each pixel lies inside the kind.
// `inside` tells whether the kind is the field's own cells (water, mud) or what lies outside
// them (the rock round the open ground).
Edge_Layer Layer_Of(const Field& f, Edge_Kind kind, bool inside, int x, int y) {
    constexpr int T = kEdgeTile;
    Edge_Layer l;
    l.kind = kind;
    l.depth.resize(T * T);
    l.nx.resize(T * T);
    l.ny.resize(T * T);
    const float e = 1.0f / S, sign = inside ? 1.0f : -1.0f;
    for (int py = 0; py < T; ++py)
        for (int px = 0; px < T; ++px) {
            const float fx = x + (px + 0.5f) / T, fy = y + (py + 0.5f) / T;
            const float v = f.Sample(fx, fy);
            const float gx = (f.Sample(fx + e, fy) - f.Sample(fx - e, fy)) / (2 * e);
            const float gy = (f.Sample(fx, fy + e) - f.Sample(fx, fy - e)) / (2 * e);
            const float g = std::hypot(gx, gy);
            float depth = g > 1e-3f ? (v - 0.5f) / g : (v > 0.5f ? 2.0f : -2.0f);
            depth = std::clamp(sign * depth * T, -64.0f, 64.0f);
            const size_t k = (size_t)py * T + px;
            l.depth[k] = depth;
            l.nx[k] = g > 1e-3f ? sign * gx / g : 0.0f;
            l.ny[k] = g > 1e-3f ? sign * gy / g : 0.0f;
        }
    return l;
}

float Max_Depth(const Edge_Layer& l) { return *std::max_element(l.depth.begin(), l.depth.end()); }
float Min_Depth(const Edge_Layer& l) { return *std::min_element(l.depth.begin(), l.depth.end()); }

// What a picture looks like, in numbers fine enough to tell two apart: two cells with the
// same key show the same picture.
std::string Key_Of(const Edge_Picture& p) {
    std::string k;
    auto put = [&k](int v) { k.append(reinterpret_cast<const char*>(&v), sizeof v); };
    put(p.base_tile);
    put(p.base_set);
    put((int)std::lround(p.tone * 100));
    put(p.top_tile);
    put(p.corners);
    for (const Edge_Layer& l : p.layers) {
        put((int)l.kind);
        put((int)std::lround(l.tone * 100));
        for (size_t i = 0; i < l.depth.size(); ++i) {
            const int16_t d = (int16_t)std::lround(l.depth[i] * 4);
            const int8_t a = (int8_t)std::lround(l.nx[i] * 24), b = (int8_t)std::lround(l.ny[i] * 24);
            k.append(reinterpret_cast<const char*>(&d), 2);
            k.push_back((char)a);
            k.push_back((char)b);
        }
    }
    return k;
}

// The walls and the furniture that lines them, which stand flush against the rock round an
// underground place.
bool Built_Against_Rock(Terrain t) {
    switch (t) {
    case Terrain::WallWood: case Terrain::WallStone: case Terrain::WallBrick: case Terrain::WallConcrete:
    case Terrain::WallSteel: case Terrain::TrenchWall: case Terrain::Shelves: case Terrain::Books:
    case Terrain::WineRack: case Terrain::GunRack:
        return true;
    default: return false;
    }
}

// A depth of the water rounded to one of its tones (0 the shallows, 1 the deep).
float Tone_Step(float v) { return std::round(std::clamp(v, 0.0f, 1.0f) * (kWaterTones - 1)) / (kWaterTones - 1); }

// The widest bands the painter draws outside a kind's edge (a shore's wet rim) and inside it
// (a rock's face and lip), in pixels: a cell further from the edge than that keeps its tile.
constexpr float kOutsideBand = 8.0f, kInsideBand = 28.0f;

} // namespace

Edge_Band Band_Of(int t) {
    if (Is_Solid_Tile(t)) return Edge_Band::Solid;
    if (t >= 416 && t <= 431 && t != 429 && t != 430) return Edge_Band::Spawn;
    return Edge_Band::Free;
}

std::vector<int> Edge_Numbers(Edge_Band band) {
    std::vector<int> v;
    auto add = [&](int a, int b) {
        for (int t = a; t <= b; ++t) v.push_back(t);
    };
    switch (band) {
    case Edge_Band::Solid:
        add(33, 77); // 32 keeps mud on a unit's boots, 78 is a mine and 79 a spent one
        add(80, 287);
        break;
    case Edge_Band::Spawn:
        add(416, 428); // 429 and 430 the highway does not spawn on
        add(431, 431);
        break;
    case Edge_Band::Free:
        add(1, 13);    // 14 a mine, 15 a spent one, 16-31 deep mud and its rim
        // 288-303 the road as the map builder lays it and 389-392 the road's own codes (steps
        // on either bring no spawn closer), 390-411 and 438-459 the laboratories' switched tiles
        add(304, 388);
        add(412, 415); // 416-431 the spawning ground
        add(432, 437);
        add(460, 479);
        // 480-501 are the tiles the game animates, each showing its pair's picture on every
        // other rebuild of the ground (a picture there would flicker with its neighbour's);
        // 502-505 bottles
        add(506, 511);
        break;
    }
    return v;
}

void Curve_Edges(Edge_Map& m, std::vector<Edge_Picture>& pictures, int& sheets) {
    const int w = m.w, h = m.h;
    auto at = [&](int x, int y) { return (size_t)y * w + x; };
    auto on_map = [&](int x, int y) { return x >= 0 && y >= 0 && x < w && y < h; };
    // Rock cells that stand together make an outcrop; a boulder on its own stays one.
    std::vector<uint8_t> outcrop(m.terrain.size(), 0);
    if (m.curve_rock) {
        auto rock = [&](int x, int y) {
            return m.terrain[at(std::clamp(x, 0, w - 1), std::clamp(y, 0, h - 1))] == Terrain::Rock;
        };
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                outcrop[at(x, y)] =
                    rock(x, y) && (rock(x + 1, y) || rock(x - 1, y) || rock(x, y + 1) || rock(x, y - 1));
    }
    // What stands alone on open ground, a boulder or a bush: the ground round it may show an
    // edge, and it stands on top.
    auto standing = [&](size_t i) {
        const int t = m.tile[i];
        return !outcrop[i] && ((t >= tile::kRockFirst && t <= tile::kRockLast) || t == tile::kHedge);
    };
    // The layers each cell receives, and the picture they lie on.
    struct Cell {
        int base_tile = -1, base_set = 0, top_tile = -1, corners = 0;
        std::vector<Edge_Layer> layers;
    };
    std::map<size_t, Cell> cells;
    // The picture under the layers of an open cell: open ground in its plainest look (its
    // tufts and flowers would give each cell a picture of its own), with what stands on it
    // drawn on top; any other cell its own tile.
    auto Lay_Base = [&](size_t i, Cell& c) {
        if (c.base_tile >= 0) return;
        const int t = m.tile[i];
        const bool alone = standing(i);
        c.base_tile = m.terrain[i] == Terrain::Ground || alone ? tile::kGroundFirst + 2 : t;
        c.base_set = alone ? 0 : m.set[i];
        if (alone) c.top_tile = t;
    };
    auto near = [&](const std::vector<uint8_t>& k, int x, int y) {
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (on_map(x + dx, y + dy) && k[at(x + dx, y + dy)]) return true;
        return false;
    };

    // Water and mud spread over the ground beside them: the cells that may show them.
    auto ground_like = [&](size_t i, bool for_water) {
        if (standing(i)) return !m.underground;
        switch (m.terrain[i]) {
        case Terrain::Ground:
        case Terrain::Road:
        case Terrain::Sand:
        case Terrain::Crater:
        case Terrain::Farmland: return !m.underground;
        case Terrain::Floor:
        case Terrain::Door: return m.underground;
        case Terrain::Water:
        case Terrain::DeepWater: return for_water && !Is_Water_Tile(m.tile[i]); // a bank's cell
        default: return false;
        }
    };
    // An outcrop's cell where the water meets both it and the open ground: the shore runs on
    // under the rock's edge there, so that where the rock's curve leaves the cell the shore
    // shows as it does beside it (its ground all water would stand out as a square notch).
    auto open_beside = [&](int x, int y) {
        const int dx[4] = {0, 1, 0, -1}, dy[4] = {1, 0, -1, 0};
        for (int s = 0; s < 4; ++s)
            if (on_map(x + dx[s], y + dy[s]) && ground_like(at(x + dx[s], y + dy[s]), false)) return true;
        return false;
    };
    auto rock_on_shore = [&](size_t i, int x, int y) { return outcrop[i] && !m.underground && open_beside(x, y); };
    auto spread = [&](Edge_Kind kind, const std::vector<uint8_t>& k, Shaping sh, const Field* depth) {
        // The wide smoothing rounds a shore into long curves but would melt a puddle of a
        // cell or two away: a patch whose cells the wide field loses is drawn from a narrow
        // one, rounded round its own cells.
        Field f = Smooth(k, w, h, sh);
        if (sh.blur > 0.6f) {
            std::vector<uint8_t> lost(k.size(), 0);
            bool any = false;
            for (const std::vector<size_t>& patch : Patches(k, w, h)) {
                bool kept = false;
                for (size_t i : patch) kept = kept || f.Sample(i % w + 0.5f, i / w + 0.5f) >= 0.5f;
                if (kept) continue;
                for (size_t i : patch) lost[i] = 1;
                any = true;
            }
            if (any) {
                const Field narrow = Smooth(lost, w, h, {sh.reach, 0.4f, sh.rough});
                for (size_t i = 0; i < f.v.size(); ++i) f.v[i] = std::max(f.v[i], narrow.v[i]);
            }
            // Where the wide smoothing would cut a corner off a cell of its own (a cell that
            // juts out of a shore), the curve goes round that corner, close.
            const Field cover = Smooth(k, w, h, {0.2f, 0.25f});
            for (size_t i = 0; i < f.v.size(); ++i) f.v[i] = std::max(f.v[i], cover.v[i]);
        }
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const size_t i = at(x, y);
                const bool shore_rock = kind == Edge_Kind::Water && rock_on_shore(i, x, y);
                if (k[i] || !(ground_like(i, kind == Edge_Kind::Water) || shore_rock) || !near(k, x, y)) continue;
                Edge_Layer l = Layer_Of(f, kind, true, x, y);
                if (Max_Depth(l) < -kOutsideBand) continue;
                if (depth) l.tone = Tone_Step(depth->Sample(x + 0.5f, y + 0.5f));
                Cell& c = cells[i];
                if (!shore_rock) Lay_Base(i, c); // the rock's cell takes its ground from beside it
                c.layers.push_back(std::move(l));
            }
    };
    if (m.curve_mud) {
        std::vector<uint8_t> k(m.terrain.size());
        for (size_t i = 0; i < k.size(); ++i) k[i] = m.terrain[i] == Terrain::Mud;
        spread(Edge_Kind::Mud, k, {0.55f, 0.55f}, nullptr);
    }
    // The water's depth, from the deep water the recipe lays: the shallows deepen into it over
    // a few cells rather than at the edge of its cells.
    std::vector<uint8_t> deep(m.terrain.size());
    for (size_t i = 0; i < deep.size(); ++i) deep[i] = m.terrain[i] == Terrain::DeepWater && Is_Water_Tile(m.tile[i]);
    const bool any_deep = std::find(deep.begin(), deep.end(), 1) != deep.end();
    const Field depth = any_deep ? Smooth(deep, w, h, {0.0f, 2.0f})
                                 : Field{w * S, h * S, std::vector<float>((size_t)w * S * h * S, 0.0f)};
    if (m.curve_water) {
        std::vector<uint8_t> k(m.terrain.size());
        for (size_t i = 0; i < k.size(); ++i) k[i] = Is_Water_Tile(m.tile[i]);
        spread(Edge_Kind::Water, k, {0.45f, 1.1f, 0.03f}, &depth);
    }

    // Rock is drawn on its own cells: the open ground round it (the field's cells) keeps all
    // its own ground, and the rock's cells show the ground or the water beside them where the
    // curve leaves them.
    auto backdrop = [&](int x, int y, Cell& c) {
        int water = -1, open = -1;
        const int dx[4] = {0, 1, 0, -1}, dy[4] = {1, 0, -1, 0};
        for (int s = 0; s < 4; ++s) {
            const int nx = x + dx[s], ny = y + dy[s];
            if (!on_map(nx, ny)) continue;
            const size_t n = at(nx, ny);
            if (Is_Water_Tile(m.tile[n]))
                water = (int)n;
            else if (m.terrain[n] != Terrain::Mass && m.terrain[n] != Terrain::Rock && open < 0)
                open = (int)n;
        }
        c.base_set = 0;
        bool shore = false; // the shore's layer already lies on it: its ground is the open cell's
        for (const Edge_Layer& l : c.layers) shore = shore || l.kind == Edge_Kind::Water;
        if (shore && open >= 0) {
            const bool plain = m.terrain[(size_t)open] == Terrain::Ground || standing((size_t)open);
            c.base_tile = plain ? tile::kGroundFirst + 2 : m.tile[(size_t)open];
            c.base_set = plain ? 0 : m.set[(size_t)open];
        } else if (water >= 0)
            c.base_tile = m.tile[(size_t)water] & ~1; // the first frame of its water
        else if (m.underground) {
            const Floor_Kind k = open >= 0 ? m.floor[(size_t)open] : m.floor[at(x, y)];
            c.base_tile = tile::Floor_Base(k);
        } else
            c.base_tile = tile::kGroundFirst + 2;
    };
    // The rock is drawn on the cells of `solid`, its curve shaped round those of `shape` (the
    // rock's, and what stands flush against it).
    auto carve = [&](Edge_Kind kind, const std::vector<uint8_t>& solid, const std::vector<uint8_t>& shape, Shaping sh,
                     bool whole) {
        std::vector<uint8_t> open(solid.size());
        for (size_t i = 0; i < open.size(); ++i) open[i] = !shape[i];
        const Field f = Smooth(open, w, h, sh);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const size_t i = at(x, y);
                if (solid[i]) {
                    if (!whole && !near(open, x, y)) continue;
                    Edge_Layer l = Layer_Of(f, kind, false, x, y);
                    if (!whole && Min_Depth(l) > kInsideBand) continue;
                    Cell& c = cells[i];
                    backdrop(x, y, c);
                    c.layers.push_back(std::move(l));
                    continue;
                }
                // The open ground at the rock's foot: its shadow, and the rock over the corner
                // of a cell where the curve rounds a corner of the open ground.
                if (!ground_like(i, false) || !near(solid, x, y)) continue;
                Edge_Layer l = Layer_Of(f, kind, false, x, y);
                if (Max_Depth(l) < -kOutsideBand) continue;
                Cell& c = cells[i];
                Lay_Base(i, c);
                c.layers.push_back(std::move(l));
            }
    };
    if (m.curve_mass) {
        // A wall built against the rock stands flush with it: the rock's curve runs round the
        // rooms, not between their walls and the rock (where the floor under it would show as
        // a strip behind the wall).
        std::vector<uint8_t> k(m.terrain.size()), built(m.terrain.size());
        for (size_t i = 0; i < k.size(); ++i) {
            k[i] = m.terrain[i] == Terrain::Mass;
            built[i] = k[i] || Built_Against_Rock(m.terrain[i]);
        }
        carve(Edge_Kind::Mass, k, built, {0.15f, 0.8f, 0.12f}, false);
    }
    if (m.curve_rock) carve(Edge_Kind::Rock, outcrop, outcrop, {0.15f, 0.7f, 0.1f}, true);
    // The walls' cells whose corners their tiles draw wrong: their own tile drawn again.
    for (size_t i = 0; i < m.corners.size() && i < m.tile.size(); ++i) {
        if (m.corners[i] == 0 || cells.count(i)) continue;
        Cell& c = cells[i];
        c.base_tile = m.tile[i];
        c.base_set = m.set[i];
        c.corners = m.corners[i];
    }

    // One picture for each look, numbered in the map's own sets in the band of its cell as
    // the square-tiled map has it, so that the game makes of the cell what it made of it.
    const auto game_tile = [&](size_t i) { return m.game_tile.empty() ? m.tile[i] : m.game_tile[i]; };
    struct Filling {
        std::vector<int> numbers;
        int sheet = 0;
        size_t next = 0;
    };
    std::map<Edge_Band, Filling> fill;
    for (Edge_Band b : {Edge_Band::Free, Edge_Band::Solid, Edge_Band::Spawn}) fill[b].numbers = Edge_Numbers(b);
    std::map<std::string, std::pair<int, int>> known;
    pictures.clear();
    sheets = 0;
    for (auto& [i, c] : cells) {
        Edge_Picture p;
        p.base_tile = c.base_tile;
        p.base_set = c.base_set;
        p.top_tile = c.top_tile;
        p.corners = c.corners;
        p.layers = std::move(c.layers);
        const Edge_Band band = Band_Of(game_tile(i));
        const std::string key = Key_Of(p) + (char)band;
        auto found = known.find(key);
        if (found == known.end()) {
            Filling& f = fill[band];
            if (f.next == f.numbers.size()) f.sheet += 1, f.next = 0;
            p.sheet = f.sheet;
            p.tile = f.numbers[f.next++];
            sheets = std::max(sheets, p.sheet + 1);
            found = known.emplace(key, std::make_pair(p.sheet, p.tile)).first;
            pictures.push_back(std::move(p));
        }
        m.tile[i] = found->second.second;
        m.set[i] = kFirstOwnSet + found->second.first;
    }
    // A cell that shows no picture keeps what the square-tiled map made of it: ground where
    // a shore or a mud fringe was is plain ground, never the spawning ground.
    for (size_t i = 0; i < m.tile.size(); ++i)
        if (m.set[i] < kFirstOwnSet && Band_Of(m.tile[i]) != Band_Of(game_tile(i)))
            m.tile[i] = Band_Of(game_tile(i)) == Edge_Band::Free ? tile::kGroundFirst + 2 : game_tile(i);
    // The water's own cells in their tones, the steps dithered from cell to cell so that the
    // shallows deepen softly; a step between the shallows and the deep is a picture of the
    // map's own sets, at 480 and 482 (the water's numbers, which hold its two frames).
    if (m.curve_water) {
        std::vector<int> tone_tile(kWaterTones, -1), tone_set(kWaterTones, 0);
        int next_tone = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const size_t i = at(x, y);
                if (!Is_Water_Tile(m.tile[i]) || m.set[i] != 0) continue;
                const int step = (int)std::lround(Tone_Step(depth.Sample(x + 0.5f, y + 0.5f)) * (kWaterTones - 1));
                if (step == 0)
                    m.tile[i] = tile::kWater;
                else if (step == kWaterTones - 1)
                    m.tile[i] = tile::kDeepWater;
                else {
                    if (tone_tile[step] < 0) {
                        Edge_Picture p;
                        p.sheet = next_tone / 2;
                        p.tile = next_tone % 2 ? tile::kDeepWater : tile::kWater;
                        p.base_tile = tile::kWater;
                        p.tone = (float)step / (kWaterTones - 1);
                        tone_tile[step] = p.tile;
                        tone_set[step] = kFirstOwnSet + p.sheet;
                        sheets = std::max(sheets, p.sheet + 1);
                        pictures.push_back(std::move(p));
                        ++next_tone;
                    }
                    m.tile[i] = tone_tile[step];
                    m.set[i] = tone_set[step];
                }
            }
    }
}

} // namespace maps
