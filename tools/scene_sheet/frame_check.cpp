#include "frame_check.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace frame_check {

namespace {

constexpr int kMostFindings = 8; // a frame full of seams is told by its first few and a count

} // namespace

std::vector<Finding> See_Through(const Frame& f, const uint8_t* over_white) {
    std::vector<Finding> out;
    const int w = f.w, h = f.h;
    if (w < 3 || h < 3) return out;
    // A pixel lets the ground through when the white under it shows by more than a few steps.
    constexpr int kShows = 12;
    std::vector<uint8_t> thru((size_t)w * h);
    for (size_t i = 0; i < thru.size(); ++i) {
        const uint8_t* a = f.rgba + i * 4;
        const uint8_t* b = over_white + i * 4;
        thru[i] = b[0] - a[0] > kShows || b[1] - a[1] > kShows || b[2] - a[2] > kShows;
    }
    auto at = [&](int x, int y) { return thru[(size_t)y * w + x] != 0; };
    std::vector<uint8_t> told((size_t)w * h);
    int lines = 0;
    // Thin runs: seams and hairline gaps between two pictures or two shapes of one.
    auto seam = [&](bool rows) {
        const int outer = rows ? h : w, inner = rows ? w : h;
        for (int a = 1; a + 1 < outer; ++a) {
            int run = 0;
            for (int b = 0; b <= inner; ++b) {
                const int x = rows ? b : a, y = rows ? a : b;
                const bool thin = b < inner && at(x, y) &&
                                  (rows ? !at(x, y - 1) && !at(x, y + 1) : !at(x - 1, y) && !at(x + 1, y));
                if (thin) {
                    ++run;
                    continue;
                }
                if (run >= 13 && lines++ < kMostFindings)
                    out.push_back(Finding{"the ground shows through a seam " + std::to_string(run) + " pixels long at " +
                                          (rows ? "y " + std::to_string(a) + ", x " + std::to_string(b - run)
                                                : "x " + std::to_string(a) + ", y " + std::to_string(b - run))});
                for (int k = b - run; run >= 13 && k < b; ++k) told[rows ? (size_t)a * w + k : (size_t)k * w + a] = 1;
                run = 0;
            }
        }
    };
    seam(true);
    seam(false);
    if (lines > kMostFindings) out.push_back(Finding{"and " + std::to_string(lines - kMostFindings) + " more seams"});
    // A band along the left or right edge that no picture covers.
    auto open_column = [&](int x) {
        int n = 0;
        for (int y = 0; y < h; ++y) n += at(x, y);
        return n * 10 >= h * 9;
    };
    int left = 0, right = 0;
    while (left < w && open_column(left)) ++left;
    while (right < w - left && open_column(w - 1 - right)) ++right;
    if (left == w) {
        out.push_back(Finding{"no picture covers the view: the ground shows everywhere"});
        return out;
    }
    if (left > 0) out.push_back(Finding{"no picture covers the view's left " + std::to_string(left) + " pixels"});
    if (right > 0) out.push_back(Finding{"no picture covers the view's right " + std::to_string(right) + " pixels"});
    // Anything else: holes, or pictures that are translucent where they stand alone.
    long rest = 0;
    int x0 = w, y0 = h, x1 = -1, y1 = -1;
    for (int y = 0; y < h; ++y)
        for (int x = left; x < w - right; ++x)
            if (at(x, y) && !told[(size_t)y * w + x]) {
                ++rest;
                x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
            }
    if (rest * 1000 > (long)w * h)
        out.push_back(Finding{"the ground shows through " + std::to_string(rest) + " pixels between x " +
                              std::to_string(x0) + " and " + std::to_string(x1) + ", y " + std::to_string(y0) +
                              " and " + std::to_string(y1)});
    return out;
}

std::vector<Frame_Check>& Extra_Checks() {
    static std::vector<Frame_Check> checks;
    return checks;
}

} // namespace frame_check

namespace frame_check {

namespace {

// Pictures whose straight ends are what they show, with the reason.
struct Meant_Edges {
    const char* picture;
    const char* why;
};
constexpr Meant_Edges kMeantEdges[] = {
    {"tent/lifebar", "a gauge's fill ends square where its value ends"},
};

bool Edges_Meant(const std::string& name) {
    for (const Meant_Edges& m : kMeantEdges)
        if (name == m.picture) return true;
    return false;
}

// The share of the texels along edge k of the picture (corner k to the next) that are opaque
// in the row next to the edge or the one inside it.
double Edge_Cover(const Placed_Picture& p, int k) {
    const int a = k, b = (k + 1) % 4;
    const bool along_u = std::fabs(p.u[b] - p.u[a]) * p.tex_w >= std::fabs(p.v[b] - p.v[a]) * p.tex_h;
    const float fixed = along_u ? (p.v[a] + p.v[b]) / 2 : (p.u[a] + p.u[b]) / 2;
    float cu = 0, cv = 0;
    for (int c = 0; c < 4; ++c) cu += p.u[c] / 4, cv += p.v[c] / 4;
    const int across = along_u ? p.tex_h : p.tex_w, span = along_u ? p.tex_w : p.tex_h;
    const int inward = (along_u ? cv : cu) > fixed ? 1 : -1;
    const int row = std::clamp((int)std::floor(fixed * across + 0.25f * inward), 0, across - 1);
    const float from = along_u ? std::min(p.u[a], p.u[b]) : std::min(p.v[a], p.v[b]);
    const float to = along_u ? std::max(p.u[a], p.u[b]) : std::max(p.v[a], p.v[b]);
    const int t0 = std::clamp((int)std::floor(from * span), 0, span - 1);
    const int t1 = std::clamp((int)std::ceil(to * span), t0 + 1, span);
    int opaque = 0;
    for (int t = t0; t < t1; ++t) {
        bool any = false;
        for (int d = 0; d < 2 && !any; ++d) {
            const int r = std::clamp(row + d * inward, 0, across - 1);
            const int tx = along_u ? t : r, ty = along_u ? r : t;
            any = p.texels[((size_t)ty * p.tex_w + tx) * 4 + 3] >= 128;
        }
        opaque += any;
    }
    return (double)opaque / (t1 - t0);
}

} // namespace

std::vector<Finding> Cut_By_Frame(const Frame& f, const std::vector<Placed_Picture>& pictures) {
    std::vector<Finding> out;
    int cuts = 0;
    // A cut shorter than this on the view is a stub a player does not read as a cut.
    constexpr int kShortest = 16;
    // The view's outermost pixels: a picture's edge there is framed by the view.
    constexpr int kViewMargin = 3;
    // How much the colour must change across the edge to show as a line.
    constexpr int kContrast = 40;
    auto pixel = [&](float x, float y) -> const uint8_t* {
        const int ix = (int)std::floor(x), iy = (int)std::floor(y);
        if (ix < 0 || iy < 0 || ix >= f.w || iy >= f.h) return nullptr;
        return f.rgba + ((size_t)iy * f.w + ix) * 4;
    };
    auto inside_view = [&](float x, float y) {
        return x >= kViewMargin && y >= kViewMargin && x < f.w - kViewMargin && y < f.h - kViewMargin;
    };
    for (const Placed_Picture& p : pictures) {
        if (!p.texels || p.tex_w <= 0 || p.tex_h <= 0 || Edges_Meant(p.name)) continue;
        bool tiles = false;
        for (int k = 0; k < 4; ++k)
            tiles = tiles || p.u[k] < -0.001f || p.u[k] > 1.001f || p.v[k] < -0.001f || p.v[k] > 1.001f;
        if (tiles) continue;
        float cx = 0, cy = 0, cu = 0, cv = 0;
        for (int k = 0; k < 4; ++k) cx += p.x[k] / 4, cy += p.y[k] / 4, cu += p.u[k] / 4, cv += p.v[k] / 4;
        // A panel or a sign with rounded corners is opaque along most of each of its edges.
        double least_cover = 1.0;
        for (int k = 0; k < 4; ++k) least_cover = std::min(least_cover, Edge_Cover(p, k));
        const bool panel = least_cover >= 0.75;
        for (int k = 0; k < 4; ++k) {
            const int a = k, b = (k + 1) % 4;
            const float ex = p.x[b] - p.x[a], ey = p.y[b] - p.y[a];
            const float length = std::sqrt(ex * ex + ey * ey);
            if (length < kShortest) continue;
            // The edge runs along u or along v; the texels inward from it, across it.
            const bool along_u = std::fabs(p.u[b] - p.u[a]) * p.tex_w >= std::fabs(p.v[b] - p.v[a]) * p.tex_h;
            const float fixed = along_u ? (p.v[a] + p.v[b]) / 2 : (p.u[a] + p.u[b]) / 2;
            const float centre = along_u ? cv : cu;
            const int across = along_u ? p.tex_h : p.tex_w;
            const int inward = centre > fixed ? 1 : -1;
            const float texels_along =
                along_u ? std::fabs(p.u[b] - p.u[a]) * p.tex_w : std::fabs(p.v[b] - p.v[a]) * p.tex_h;
            if (texels_along < 1) continue;
            const float per_texel = length / texels_along; // view pixels a texel spans
            // The first row of texels inside the edge.
            int row = (int)std::floor(fixed * across + 0.25f * inward);
            row = std::clamp(row, 0, across - 1);
            // Inward unit normal on the view.
            float nx = -ey / length, ny = ex / length;
            const float mx = (p.x[a] + p.x[b]) / 2, my = (p.y[a] + p.y[b]) / 2;
            if (nx * (cx - mx) + ny * (cy - my) < 0) nx = -nx, ny = -ny;
            // A picture drawn in pieces: another quad of its texture along the same edge
            // carries it on.
            bool joined = false;
            for (const Placed_Picture& o : pictures) {
                if (&o == &p || o.texels != p.texels) continue;
                for (int m = 0; m < 4 && !joined; ++m) {
                    const int c = m, d = (m + 1) % 4;
                    auto near = [](float x0, float y0, float x1, float y1) {
                        return std::fabs(x0 - x1) <= 1.5f && std::fabs(y0 - y1) <= 1.5f;
                    };
                    joined = (near(o.x[c], o.y[c], p.x[b], p.y[b]) && near(o.x[d], o.y[d], p.x[a], p.y[a])) ||
                             (near(o.x[c], o.y[c], p.x[a], p.y[a]) && near(o.x[d], o.y[d], p.x[b], p.y[b]));
                }
                if (joined) break;
            }
            if (joined) continue;
            const int samples = (int)std::ceil(length);
            std::vector<uint8_t> opaque(samples), outlined(samples);
            int opaque_n = 0;
            for (int i = 0; i < samples; ++i) {
                const float t = (i + 0.5f) / samples;
                const float along = along_u ? p.u[a] + t * (p.u[b] - p.u[a]) : p.v[a] + t * (p.v[b] - p.v[a]);
                const int span = along_u ? p.tex_w : p.tex_h;
                const int at = std::clamp((int)std::floor(along * span), 0, span - 1);
                auto texel = [&](int d) {
                    const int r = std::clamp(row + d * inward, 0, across - 1);
                    const int tx = along_u ? at : r, ty = along_u ? r : at;
                    return p.texels + ((size_t)ty * p.tex_w + tx) * 4;
                };
                int first = -1;
                for (int d = 0; d < 2 && first < 0; ++d)
                    if (texel(d)[3] >= 128) first = d;
                opaque[i] = first >= 0;
                opaque_n += opaque[i];
                // A painted shape ends in its dark outline; a cut goes through its fill, solid to the edge,
                auto light = [](const uint8_t* c) { return c[0] * 3 + c[1] * 6 + c[2]; };
                // and a shape's own edge lying along the cell's is soft there (drawn smooth).
                outlined[i] = first >= 0 && (light(texel(first)) + 250 < light(texel(first + 4)) || texel(first)[3] < 250);
            }
            // Opaque along the whole edge (a backdrop, a strip of ground, a bar that fills its
            // cell there), or a panel.
            if (opaque_n == 0 || opaque_n == samples || panel) continue;
            for (int i = 0; i < samples;) {
                if (!opaque[i]) {
                    ++i;
                    continue;
                }
                int j = i;
                while (j < samples && opaque[j]) ++j;
                int in_view = 0, seen = 0, lined = 0;
                for (int s = i; s < j; ++s) lined += outlined[s];
                if (lined * 2 >= j - i) {
                    i = j;
                    continue;
                }
                float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
                for (int s = i; s < j; ++s) {
                    const float t = (s + 0.5f) / samples;
                    const float ox = p.x[a] + t * ex, oy = p.y[a] + t * ey;
                    if (!inside_view(ox, oy)) continue;
                    ++in_view;
                    const float depth = 3 * per_texel + 2;
                    const uint8_t* in = pixel(ox + nx * depth, oy + ny * depth);
                    const uint8_t* outside = pixel(ox - nx * 2, oy - ny * 2);
                    if (!in || !outside) continue;
                    int diff = 0;
                    for (int c = 0; c < 3; ++c) diff = std::max(diff, std::abs((int)in[c] - (int)outside[c]));
                    if (diff <= kContrast) continue;
                    if (seen++ == 0) x0 = ox, y0 = oy;
                    x1 = ox, y1 = oy;
                }
                if (seen >= kShortest && seen * 2 >= in_view && cuts++ < kMostFindings)
                    out.push_back(Finding{p.name + " is cut by its frame: a straight edge " + std::to_string(seen) +
                                          " pixels long from " + std::to_string((int)x0) + ", " +
                                          std::to_string((int)y0) + " to " + std::to_string((int)x1) + ", " +
                                          std::to_string((int)y1)});
                i = j;
            }
        }
    }
    if (cuts > kMostFindings) out.push_back(Finding{"and " + std::to_string(cuts - kMostFindings) + " more cuts"});
    return out;
}

} // namespace frame_check
