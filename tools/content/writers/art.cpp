/*
 * Software rasteriser for game art. Canvas primitives write into an RGBA image, either through
 * Put, which overwrites, or through Blend, which composites a colour over the pixel at a
 * fractional coverage: fills, frames, gradients, antialiased discs, rings, lines and rounded
 * rectangles, scanline polygons, and FreeType text. Save_Canvas writes a TGA: 24-bit and
 * colour-keyed, or 32-bit with thin seams closed when the edges show an opaque backdrop.
 * Write_Sheet draws each frame into a grid of cells, clears translucent cell rims, then writes the
 * TGA and its animation definition.
 */
#include "content/writers/art.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include <ft2build.h>
#include FT_FREETYPE_H

namespace writers {

namespace {

// Rounds to nearest, then clamps into 0..255.
uint8_t C8(float v) { return (uint8_t)std::clamp((int)std::lround(v), 0, 255); }

// Opens a FreeType library and a DejaVu face for the lifetime of one object; a pointer whose step
// failed stays null, and the destructor frees only what was opened.
struct FontFace {
    FT_Library lib = nullptr;
    FT_Face face = nullptr;
    explicit FontFace(bool bold) {
        if (FT_Init_FreeType(&lib) != 0) {
            lib = nullptr;
            return;
        }
        if (FT_New_Face(lib, DejaVu_Path(bold).c_str(), 0, &face) != 0) face = nullptr;
    }
    ~FontFace() {
        if (face) FT_Done_Face(face);
        if (lib) FT_Done_FreeType(lib);
    }
};

} // namespace

std::string DejaVu_Path(bool bold) {
    return bold ? "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"
                : "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
}

// Linear blend per channel: t=0 gives a, and t=1 gives b; halfway between 0 and 255 rounds to 128.
// C8 clamps a t outside 0..1.
Rgba Mix(Rgba a, Rgba b, float t) {
    return Rgba{C8(a.r + (b.r - a.r) * t), C8(a.g + (b.g - a.g) * t), C8(a.b + (b.b - a.b) * t),
                C8(a.a + (b.a - a.a) * t)};
}

// Scales the colour channels and leaves alpha as it was.
Rgba Shade(Rgba c, float f) { return Rgba{C8(c.r * f), C8(c.g * f), C8(c.b * f), c.a}; }

void Canvas::Put(int x, int y, Rgba c) {
    if (img.inside(x, y)) img.at(x, y) = c;
}

// c laid over the pixel at coverage a: what shows through a translucent colour stays, and a
// translucent colour over an opaque pixel leaves it opaque (a haze on a sky is no hole in it).
void Canvas::Blend(int x, int y, Rgba c, float a) {
    // sa is the coverage times the colour's own alpha; nothing is drawn off the image or at zero
    // coverage.
    if (!img.inside(x, y) || a <= 0.0f) return;
    Rgba& d = img.at(x, y);
    const float sa = std::min(a, 1.0f) * (float)c.a / 255.0f;
    if (sa >= 1.0f || d.a == 0) { // over transparency: keep the colour, take the coverage as alpha
        d = Rgba{c.r, c.g, c.b, C8(255.0f * sa)};
        return;
    }
    // Porter-Duff "over" on unpremultiplied colours: the colour weights ks and kd sum to 1. For
    // example, half coverage of an opaque colour over an opaque pixel averages the two colours and
    // keeps alpha at 255.
    const float da = (float)d.a / 255.0f, oa = sa + da * (1.0f - sa);
    if (oa <= 0.0f) return;
    const float ks = sa / oa, kd = da * (1.0f - sa) / oa;
    d = Rgba{C8(c.r * ks + d.r * kd), C8(c.g * ks + d.g * kd), C8(c.b * ks + d.b * kd), C8(255.0f * oa)};
}

void Canvas::Fill(int x, int y, int w, int h, Rgba c) {
    for (int j = y; j < y + h; ++j)
        for (int i = x; i < x + w; ++i) Put(i, j, c);
}

void Canvas::Frame(int x, int y, int w, int h, int t, Rgba c) {
    Fill(x, y, w, t, c);
    Fill(x, y + h - t, w, t, c);
    Fill(x, y, t, h, c);
    Fill(x + w - t, y, t, h, c);
}

void Canvas::VGradient(int x, int y, int w, int h, Rgba top, Rgba bottom) {
    // Row j uses t = j/(h-1), so the last row is exactly `bottom`; a one-row gradient takes `top`.
    for (int j = 0; j < h; ++j) Fill(x, y + j, w, 1, Mix(top, bottom, h > 1 ? (float)j / (h - 1) : 0.0f));
}

void Canvas::Disc(float cx, float cy, float r, Rgba c) {
    for (int y = (int)std::floor(cy - r - 1); y <= (int)std::ceil(cy + r + 1); ++y)
        for (int x = (int)std::floor(cx - r - 1); x <= (int)std::ceil(cx + r + 1); ++x) {
            // Coverage is r - d + 0.5, clamped: a pixel whose centre lies on the rim gets 0.5,
            // which is why the loops reach one pixel past r.
            const float d = std::hypot(x + 0.5f - cx, y + 0.5f - cy);
            Blend(x, y, c, std::clamp(r - d + 0.5f, 0.0f, 1.0f));
        }
}

void Canvas::HardDisc(float cx, float cy, float r, Rgba c) {
    // Not antialiased: pixel centres within r are overwritten, including their alpha.
    for (int y = (int)std::floor(cy - r); y <= (int)std::ceil(cy + r); ++y)
        for (int x = (int)std::floor(cx - r); x <= (int)std::ceil(cx + r); ++x)
            if (std::hypot(x + 0.5f - cx, y + 0.5f - cy) <= r) Put(x, y, c);
}

void Canvas::Ring(float cx, float cy, float r, float t, Rgba c) {
    for (int y = (int)std::floor(cy - r - 1); y <= (int)std::ceil(cy + r + 1); ++y)
        for (int x = (int)std::floor(cx - r - 1); x <= (int)std::ceil(cx + r + 1); ++x) {
            // Coverage falls off with the distance from the circle of radius r, giving a soft band
            // t wide.
            const float d = std::fabs(std::hypot(x + 0.5f - cx, y + 0.5f - cy) - r);
            Blend(x, y, c, std::clamp(t / 2 - d + 0.5f, 0.0f, 1.0f));
        }
}

void Canvas::Line(float x0, float y0, float x1, float y1, float t, Rgba c) {
    const float dx = x1 - x0, dy = y1 - y0, len2 = dx * dx + dy * dy;
    const int minx = (int)std::floor(std::min(x0, x1) - t), maxx = (int)std::ceil(std::max(x0, x1) + t);
    const int miny = (int)std::floor(std::min(y0, y1) - t), maxy = (int)std::ceil(std::max(y0, y1) + t);
    for (int y = miny; y <= maxy; ++y)
        for (int x = minx; x <= maxx; ++x) {
            const float px = x + 0.5f - x0, py = y + 0.5f - y0;
            // s is the projection onto the segment, clamped, so the ends are round caps; a
            // zero-length line draws a dot of diameter t.
            const float s = len2 > 0 ? std::clamp((px * dx + py * dy) / len2, 0.0f, 1.0f) : 0.0f;
            const float d = std::hypot(px - s * dx, py - s * dy);
            Blend(x, y, c, std::clamp(t / 2 - d + 0.5f, 0.0f, 1.0f));
        }
}

// Even-odd scanline fill sampled at pixel centres, with no antialiasing; fewer than three points
// draw nothing.
void Canvas::Polygon(const std::vector<std::pair<float, float>>& pts, Rgba c) {
    if (pts.size() < 3) return;
    float miny = pts[0].second, maxy = miny;
    for (auto& p : pts) {
        miny = std::min(miny, p.second);
        maxy = std::max(maxy, p.second);
    }
    for (int y = (int)std::floor(miny); y <= (int)std::ceil(maxy); ++y) {
        const float sy = y + 0.5f;
        std::vector<float> xs;
        for (size_t i = 0; i < pts.size(); ++i) {
            auto a = pts[i], b = pts[(i + 1) % pts.size()];
            // The half-open test counts a vertex on the scanline once and never accepts a
            // horizontal edge, so the division below never divides by zero.
            if ((a.second <= sy && b.second > sy) || (b.second <= sy && a.second > sy))
                xs.push_back(a.first + (sy - a.second) * (b.first - a.first) / (b.second - a.second));
        }
        std::sort(xs.begin(), xs.end());
        for (size_t k = 0; k + 1 < xs.size(); k += 2)
            for (int x = (int)std::lround(xs[k]); x < (int)std::lround(xs[k + 1]); ++x) Put(x, y, c);
    }
}

void Canvas::RoundRect(int x, int y, int w, int h, float r, Rgba c) {
    for (int j = y; j < y + h; ++j)
        for (int i = x; i < x + w; ++i) {
            const float px = i + 0.5f, py = j + 0.5f;
            // qx and qy measure how far the pixel centre lies outside a rectangle inset by r, so
            // only the corners are rounded.
            const float qx = std::max({x + r - px, px - (x + w - r), 0.0f});
            const float qy = std::max({y + r - py, py - (y + h - r), 0.0f});
            const float d = std::hypot(qx, qy);
            Blend(i, j, c, std::clamp(r - d + 0.5f, 0.0f, 1.0f));
        }
}

int Canvas::Text(const std::string& s, int x, int baseline, int size, Rgba c, bool bold) {
    FontFace f(bold);
    if (!f.face) return 0;
    // A width of 0 tells FreeType to use the height.
    FT_Set_Pixel_Sizes(f.face, 0, (FT_UInt)size);
    int pen = x;
    // Each byte is looked up as one character code; glyphs that fail to load are skipped.
    for (unsigned char ch : s) {
        if (FT_Load_Char(f.face, ch, FT_LOAD_RENDER) != 0) continue;
        const FT_GlyphSlot g = f.face->glyph;
        for (unsigned row = 0; row < g->bitmap.rows; ++row)
            for (unsigned col = 0; col < g->bitmap.width; ++col) {
                // The bitmap's pitch is its row stride; each byte is an 8-bit coverage value.
                const uint8_t cov = g->bitmap.buffer[row * g->bitmap.pitch + col];
                Blend(pen + g->bitmap_left + (int)col, baseline - g->bitmap_top + (int)row, c, cov / 255.0f);
            }
        // The advance is in 26.6 fixed point; shifting by 6 truncates it to whole pixels.
        pen += (int)(g->advance.x >> 6);
    }
    // Returns the width advanced, or 0 when the font cannot be opened.
    return pen - x;
}

// Adds up the same truncated advances as Text without rendering, so the two agree for the same
// string.
int Canvas::TextWidth(const std::string& s, int size, bool bold) {
    FontFace f(bold);
    if (!f.face) return 0;
    FT_Set_Pixel_Sizes(f.face, 0, (FT_UInt)size);
    int w = 0;
    for (unsigned char ch : s)
        if (FT_Load_Char(f.face, ch, FT_LOAD_DEFAULT) == 0) w += (int)(f.face->glyph->advance.x >> 6);
    return w;
}

namespace {

// A picture opaque along its edges (a backdrop, a sky) is meant opaque: a translucent pixel
// inside it is a seam where two soft edges met, or a gap of a pixel or two left between two
// shapes, which would show what lies behind it as a hairline across the view. Such pixels are
// closed; a hole that is meant (a window to look through, with its soft rim) is wider than a
// seam and is left as it is.
bool Opaque_Edges(const Canvas& c) {
    // On a 640x480 canvas there are 2236 edge pixels, and at least 2169 of them must be fully
    // opaque.
    const int w = c.width(), h = c.height();
    long edge = 0, opaque = 0;
    auto count = [&](int x, int y) {
        ++edge;
        opaque += c.img.at(x, y).a == 255;
    };
    for (int x = 0; x < w; ++x) count(x, 0), count(x, h - 1);
    // Starting at y = 1 and stopping before h - 1 avoids counting the corners twice.
    for (int y = 1; y + 1 < h; ++y) count(0, y), count(w - 1, y);
    return edge > 0 && opaque * 100 >= edge * 97;
}

constexpr int kSeam = 2; // the widest gap taken for a seam, in pixels

// The pixel at (x, y) of a backdrop as it is saved: a seam closed in the colour around it.
Rgba Closed(const Canvas& c, int x, int y) {
    // Fully opaque pixels stay; an alpha of 128 or more is raised to opaque; fainter pixels are
    // searched vertically first, then horizontally, for pixels of alpha at least 128 on both
    // sides.
    const Rgba p = c.img.at(x, y);
    if (p.a == 255) return p;
    if (p.a >= 128) return Rgba{p.r, p.g, p.b, 255};
    auto opaque = [&](int px, int py) { return c.img.inside(px, py) && c.img.at(px, py).a >= 128; };
    for (const auto& [dx, dy] : {std::pair{0, 1}, std::pair{1, 0}}) {
        int before = 1, after = 1;
        while (before <= kSeam && !opaque(x - before * dx, y - before * dy)) ++before;
        while (after <= kSeam && !opaque(x + after * dx, y + after * dy)) ++after;
        // before + after - 1 is the width of the gap, including this pixel; with kSeam 2, gaps of
        // 1 or 2 pixels close and wider ones do not.
        if (before <= kSeam && after <= kSeam && before + after - 1 <= kSeam) {
            Rgba b = c.img.at(x - before * dx, y - before * dy), a = c.img.at(x + after * dx, y + after * dy);
            b.a = a.a = 255;
            // The weight before/(before+after) leans toward the nearer side: with before 2 and
            // after 1 it is 2/3, toward `a`.
            return Mix(b, a, (float)before / (float)(before + after));
        }
    }
    // No seam within reach, so the translucent pixel is saved as it is.
    return p;
}

} // namespace

bool Save_Canvas(const std::string& path, const Canvas& c, bool keyed) {
    // A keyed save never closes seams.
    const bool backdrop = !keyed && Opaque_Edges(c);
    Image out(c.width(), c.height());
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x) {
            // Rows are read from the bottom up, flipping the image vertically.
            Rgba p = backdrop ? Closed(c, x, c.height() - 1 - y) : c.img.at(x, c.height() - 1 - y);
            // Keyed images threshold alpha at 128: fainter pixels become kKey, and the rest become
            // opaque for the 24-bit file.
            if (keyed) p = p.a < 128 ? kKey : Rgba{p.r, p.g, p.b, 255};
            out.at(x, y) = p;
        }
    std::filesystem::path p(path);
    if (p.has_parent_path()) Make_Dirs(p.parent_path().string());
    return Write_TGA(path, out, TgaOptions{true, keyed ? 24 : 32});
}

// For each frame cell whose rim is less than 97% fully opaque, the whole one-pixel rim is set to
// kClear; cells that overrun the canvas, or are narrower or shorter than 3 pixels, are skipped.
void Clear_Cell_Rims(Canvas& c, const SheetLayout& l) {
    for (int f = 0; f < l.frames(); ++f) {
        const int x0 = (f % l.cols) * l.cw, y0 = (f / l.cols) * l.ch, x1 = x0 + l.cw - 1, y1 = y0 + l.ch - 1;
        if (x1 >= c.width() || y1 >= c.height() || l.cw < 3 || l.ch < 3) continue;
        std::vector<std::pair<int, int>> rim;
        for (int x = x0; x <= x1; ++x) rim.push_back({x, y0}), rim.push_back({x, y1});
        for (int y = y0 + 1; y < y1; ++y) rim.push_back({x0, y}), rim.push_back({x1, y});
        size_t opaque = 0;
        for (auto [x, y] : rim) opaque += c.img.at(x, y).a == 255;
        if (opaque * 100 >= rim.size() * 97) continue;
        for (auto [x, y] : rim) c.img.at(x, y) = kClear;
    }
}

// The canvas starts as kClear; `draw` receives the frame index and its cell's origin and size,
// with frames laid out row by row. The .dat file is written only if the TGA succeeds, and every
// frame gets the same delay.
bool Write_Sheet(const std::string& root, const std::string& name, const SheetLayout& l, bool keyed,
                 const std::function<void(Canvas&, int, int, int, int, int)>& draw,
                 const std::vector<std::vector<int>>& anims, float width, float height, int delay) {
    Canvas c(l.cw * l.cols, l.ch * l.rows, kClear);
    for (int f = 0; f < l.frames(); ++f) draw(c, f, (f % l.cols) * l.cw, (f / l.cols) * l.ch, l.cw, l.ch);
    Clear_Cell_Rims(c, l);
    AnimDef d;
    d.width = width;
    d.height = height;
    d.column = l.rows;
    d.frames = l.frames();
    d.delay.assign(l.frames(), delay);
    d.anims = anims;
    return Save_Canvas(root + "/" + name + ".tga", c, keyed) && Write_Anim_Def(root + "/" + name + ".dat", d);
}

} // namespace writers
