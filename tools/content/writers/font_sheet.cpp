#include "content/writers/font_sheet.h"

#include <cmath>
#include <cstring>

#include "content/writers/art.h"

#include <ft2build.h>
#include FT_FREETYPE_H

namespace writers {

namespace {

struct IconCell {
    unsigned char byte;
    int col, row;
};

constexpr IconCell kIcons[] = {
    {0x8E, 3, 0},  {0xA1, 1, 1},  {0xA4, 1, 8},  {0xA5, 13, 0}, {0xB6, 0, 8},  {0xBA, 13, 1}, {0xBF, 2, 1},
    {0xC0, 15, 1}, {0xC1, 6, 1},  {0xC7, 15, 2}, {0xC8, 0, 0},  {0xC9, 10, 1}, {0xCD, 7, 1},  {0xD1, 14, 1},
    {0xD3, 12, 1}, {0xD6, 1, 0},  {0xDA, 11, 1}, {0xDD, 4, 0},  {0xDE, 5, 0},  {0xE0, 14, 3}, {0xE1, 9, 1},
    {0xE2, 13, 2}, {0xE7, 11, 2}, {0xE8, 13, 3}, {0xE9, 11, 3}, {0xED, 4, 1},  {0xEE, 10, 2}, {0xF1, 5, 1},
    {0xF3, 8, 1},  {0xF4, 12, 2}, {0xF9, 0, 1},  {0xFA, 3, 1},  {0xFB, 12, 3},
};

struct Punct {
    char ch;
    int col, row;
};

constexpr Punct kPunct[] = {
    {'!', 4, 4},  {'$', 2, 0},  {'&', 5, 4},  {'(', 13, 4}, {')', 14, 4}, {'+', 15, 3}, {',', 15, 4}, {'-', 10, 4},
    {'.', 6, 4},  {'/', 14, 2}, {':', 9, 4},  {'>', 10, 3}, {'?', 11, 4}, {'@', 12, 4}, {'[', 7, 4},  {']', 8, 4},
};

// Renders one character into a cell. The text drawing stretches a cell over a quad twice the
// slot's glyph width across and twice its height up, and steps 1.8 glyph widths per letter,
// so a glyph fills most of its cell's width (0.8 at most) with its capitals about half the
// cell high, centred on the cell's middle line; the narrow letters the drawing steps less for
// (i, l, r, t) keep their narrow shape.
void Glyph(Canvas& c, FT_Face face, char ch, int x0, int y0, int cell, Rgba colour, bool outline) {
    const FT_UInt ph = (FT_UInt)(cell * 0.74f);
    // The drawing steps `advance` glyph widths (half a cell each) past a letter; a narrow
    // letter sits that much off the cell's middle so the gaps before and after it match.
    const float advance = ch == 'i' ? 0.8f : ch == 'l' ? 1.0f : (ch == 'r' || ch == 't') ? 1.5f : 1.8f;
    const float max_w = ch == 'i' ? cell * 0.3f : ch == 'l' ? cell * 0.4f : advance < 1.8f ? cell * 0.65f : cell * 0.8f;
    const int shift = (int)((advance - 1.8f) * cell / 4);
    FT_UInt pw = ph * 2;
    for (int pass = 0; pass < 3; ++pass) {
        FT_Set_Pixel_Sizes(face, pw, ph);
        if (FT_Load_Char(face, (unsigned char)ch, FT_LOAD_RENDER) != 0) return;
        const float w = (float)face->glyph->bitmap.width;
        if (w <= max_w || w == 0) break;
        pw = (FT_UInt)(pw * max_w / w);
        if (pw < ph / 2) pw = ph / 2;
    }
    const FT_GlyphSlot g = face->glyph;
    const int left = x0 + (cell - (int)g->bitmap.width) / 2 + shift;
    const int top = y0 + (int)(cell * 0.78f) - g->bitmap_top;
    auto draw = [&](int dx, int dy, Rgba col) {
        for (unsigned row = 0; row < g->bitmap.rows; ++row)
            for (unsigned k = 0; k < g->bitmap.width; ++k) {
                const int px = left + (int)k + dx, py = top + (int)row + dy;
                if (px < x0 || py < y0 || px >= x0 + cell || py >= y0 + cell) continue;
                c.Blend(px, py, col, g->bitmap.buffer[row * g->bitmap.pitch + k] / 255.0f);
            }
    };
    if (outline)
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (dx || dy) draw(dx, dy, Rgba{20, 20, 20, 255});
    draw(0, 0, colour);
}

// The name field's caret: the field writes '@' after the typed letters while the caret blinks
// on, so that cell holds a text cursor, a thin upright bar from the baseline to the capitals'
// height, set left of the cell's middle to stand just after the last letter.
void Caret(Canvas& c, int x0, int y0, int cell) {
    const int w = cell / 12 > 2 ? cell / 12 : 2;
    const int top = y0 + (int)(cell * 0.22f), bottom = y0 + (int)(cell * 0.82f);
    const int left = x0 + cell / 2 - cell / 4 - w / 2;
    c.Fill(left - 1, top - 1, w + 2, bottom - top + 2, Rgba{20, 20, 20, 255});
    c.Fill(left, top, w, bottom - top, Rgba{250, 250, 250, 255});
}

// The dots of '.' and ':': the drawing squeezes a cell's width to about a third of its height
// on the screen (the glyphs are drawn wide for it), so a dot is drawn as a flat oval almost
// three times as wide as it is high, to stand on the screen round, outlined as the letters are.
// A dot is small beside the letters, a full stop's size, so that a row of them reads as a
// dotted line and not as a row of rivets.
void Dot(Canvas& c, float cx, float cy, int cell) {
    const float ry = cell * 0.045f, rx = ry * 2.75f;
    auto oval = [&](float gx, float gy, Rgba col) {
        std::vector<std::pair<float, float>> pts;
        for (int k = 0; k < 24; ++k) {
            const float a = k * 6.2832f / 24;
            pts.push_back({cx + (rx + gx) * std::cos(a), cy + (ry + gy) * std::sin(a)});
        }
        c.Polygon(pts, col);
    };
    oval(2.0f, 0.8f, Rgba{20, 20, 20, 255});
    oval(0.0f, 0.0f, Rgba{250, 250, 250, 255});
}

void Dots(Canvas& c, char ch, int x0, int y0, int cell) {
    c.Fill(x0, y0, cell, cell, kClear);
    const float cx = x0 + cell / 2.0f, baseline = y0 + cell * 0.78f;
    Dot(c, cx, baseline - cell * 0.06f, cell);
    if (ch == ':') Dot(c, cx, baseline - cell * 0.38f, cell);
}

// One icon glyph, by its order in the icon table: a small set of symbols in turn.
void Icon(Canvas& c, int index, int x0, int y0, int cell) {
    const float cx = x0 + cell / 2.0f, cy = y0 + cell * 0.5f, r = cell * 0.26f;
    const Rgba gold{235, 190, 40, 255}, red{210, 40, 40, 255}, green{60, 170, 60, 255}, blue{60, 110, 220, 255},
        white{240, 240, 240, 255}, grey{150, 150, 150, 255};
    switch (index % 8) {
    case 0: // coin
        c.Disc(cx, cy, r, gold);
        c.Ring(cx, cy, r * 0.7f, 1.5f, Shade(gold, 0.7f));
        break;
    case 1: { // heart
        c.Disc(cx - r * 0.45f, cy - r * 0.25f, r * 0.55f, red);
        c.Disc(cx + r * 0.45f, cy - r * 0.25f, r * 0.55f, red);
        c.Polygon({{cx - r, cy - r * 0.1f}, {cx + r, cy - r * 0.1f}, {cx, cy + r}}, red);
        break;
    }
    case 2: { // star
        std::vector<std::pair<float, float>> pts;
        for (int k = 0; k < 10; ++k) {
            const float a = -1.5708f + k * 0.6283f, rr = k % 2 ? r * 0.45f : r;
            pts.push_back({cx + rr * std::cos(a), cy + rr * std::sin(a)});
        }
        c.Polygon(pts, gold);
        break;
    }
    case 3: // cross (health)
        c.Fill((int)(cx - r * 0.3f), (int)(cy - r), (int)(r * 0.6f), (int)(2 * r), green);
        c.Fill((int)(cx - r), (int)(cy - r * 0.3f), (int)(2 * r), (int)(r * 0.6f), green);
        break;
    case 4: // diamond
        c.Polygon({{cx, cy - r}, {cx + r * 0.8f, cy}, {cx, cy + r}, {cx - r * 0.8f, cy}}, blue);
        break;
    case 5: // key
        c.Ring(cx - r * 0.5f, cy, r * 0.4f, 2.0f, gold);
        c.Line(cx - r * 0.1f, cy, cx + r, cy, 2.0f, gold);
        c.Line(cx + r * 0.7f, cy, cx + r * 0.7f, cy + r * 0.4f, 2.0f, gold);
        break;
    case 6: // bullet
        c.RoundRect((int)(cx - r * 0.3f), (int)(cy - r), (int)(r * 0.6f), (int)(r * 2), r * 0.3f, gold);
        c.Fill((int)(cx - r * 0.3f), (int)(cy + r * 0.3f), (int)(r * 0.6f), (int)(r * 0.7f), grey);
        break;
    default: // arrow
        c.Polygon({{cx - r, cy - r * 0.25f}, {cx + r * 0.2f, cy - r * 0.25f}, {cx + r * 0.2f, cy - r * 0.7f},
                   {cx + r, cy}, {cx + r * 0.2f, cy + r * 0.7f}, {cx + r * 0.2f, cy + r * 0.25f},
                   {cx - r, cy + r * 0.25f}},
                  white);
        break;
    }
}

// The icon bytes the texts give a meaning (the shop's and the inventory's stat lines, the
// medals' and the life's captions): bar cells of an upgrade level and the pictures of a
// line, each drawn in the left cell of its pair (the right cell, set tight after it, stays
// blank). False for a byte without a meaning of its own.
bool Meaning_Icon(Canvas& c, unsigned char byte, int x0, int y0, int cell) {
    const float cx = x0 + cell / 2.0f, cy = y0 + cell * 0.5f, r = cell * 0.26f;
    const Rgba gold{235, 190, 40, 255}, dark{36, 38, 32, 255}, red{210, 40, 40, 255},
        green{60, 170, 60, 255}, blue{60, 110, 220, 255}, steel{150, 156, 160, 255}, white{240, 240, 240, 255};
    const int bx = (int)(cx - r), by = (int)(cy - r * 0.8f), bw = (int)(2 * r), bh = (int)(1.6f * r);
    auto star = [&](Rgba col, float rr) {
        std::vector<std::pair<float, float>> pts;
        for (int k = 0; k < 10; ++k) {
            const float a = -1.5708f + k * 0.6283f, q = k % 2 ? rr * 0.45f : rr;
            pts.push_back({cx + q * std::cos(a), cy + q * std::sin(a)});
        }
        c.Polygon(pts, col);
    };
    auto heart = [&]() {
        c.Disc(cx - r * 0.45f, cy - r * 0.25f, r * 0.55f, red);
        c.Disc(cx + r * 0.45f, cy - r * 0.25f, r * 0.55f, red);
        c.Polygon({{cx - r, cy - r * 0.1f}, {cx + r, cy - r * 0.1f}, {cx, cy + r}}, red);
    };
    auto bullet = [&](float x, float w) {
        c.RoundRect((int)(x - w / 2), (int)(cy - r), (int)w, (int)(r * 2), w / 2, gold);
        c.Fill((int)(x - w / 2), (int)(cy + r * 0.3f), (int)w, (int)(r * 0.7f), Rgba{170, 120, 40, 255});
    };
    switch (byte) {
    case 0xF1: // a level that can be had: an empty box in a gold rim
        c.Fill(bx, by, bw, bh, dark);
        c.Frame(bx, by, bw, bh, 2, gold);
        return true;
    case 0xC1: // a level that cannot be had: a dim box
        c.Fill(bx + 1, by + 1, bw - 2, bh - 2, Rgba{70, 70, 66, 255});
        c.Frame(bx + 1, by + 1, bw - 2, bh - 2, 1, Rgba{110, 110, 104, 255});
        return true;
    case 0xED: // a level bought: a full gold box
        c.Fill(bx, by, bw, bh, gold);
        c.Frame(bx, by, bw, bh, 2, Rgba{120, 86, 20, 255});
        return true;
    case 0xEE: // power: a burst
        star(Rgba{240, 130, 40, 255}, r * 1.1f);
        return true;
    case 0xBA: // rate of fire: rounds side by side
        for (int k = -1; k <= 1; ++k) bullet(cx + k * r * 0.65f, r * 0.5f);
        return true;
    case 0xC8: // reload: a ring with its arrow head
        c.Ring(cx, cy, r * 0.8f, 2.0f, white);
        c.Polygon({{cx + r * 0.45f, cy - r * 0.35f}, {cx + r * 1.15f, cy - r * 0.35f}, {cx + r * 0.8f, cy + r * 0.2f}},
                  white);
        return true;
    case 0xBF: // capacity: a magazine, rounds showing at its mouth
        c.RoundRect((int)(cx - r * 0.5f), (int)(cy - r * 0.6f), (int)r, (int)(r * 1.6f), 2.0f, steel);
        c.Fill((int)(cx - r * 0.35f), (int)(cy - r * 0.95f), (int)(r * 0.7f), (int)(r * 0.4f), gold);
        return true;
    case 0xDA: // the special: a blue diamond
        c.Polygon({{cx, cy - r}, {cx + r * 0.8f, cy}, {cx, cy + r}, {cx - r * 0.8f, cy}}, blue);
        return true;
    case 0xCD: // a helmet's defence: a helmet's dome over its brim
        c.Disc(cx, cy + r * 0.25f, r * 0.85f, Rgba{110, 124, 70, 255});
        c.Fill((int)(cx - r * 0.9f), (int)(cy + r * 0.25f), (int)(r * 1.8f), (int)(r * 0.75f), kClear);
        c.Fill((int)(cx - r * 1.1f), (int)(cy + r * 0.2f), (int)(r * 2.2f), (int)(r * 0.3f), Rgba{80, 92, 50, 255});
        return true;
    case 0xE1: // boxers' defence: a shield
        c.Polygon({{cx - r * 0.8f, cy - r * 0.8f}, {cx + r * 0.8f, cy - r * 0.8f}, {cx + r * 0.8f, cy},
                   {cx, cy + r}, {cx - r * 0.8f, cy}},
                  green);
        return true;
    case 0xF4: // experience: a star
        star(gold, r);
        return true;
    case 0xF9: // life: a heart
    case 0xE9:
        heart();
        return true;
    case 0xE7: case 0xD1: case 0xD6: case 0xFA: case 0xD3: case 0xF3: case 0xC9: case 0xE2: case 0xA1: case 0xFB:
        return true; // the right half of a pair: blank
    default:
        return false;
    }
}

} // namespace

bool Font_Cell(unsigned char b, int& col, int& row, int digit_row) {
    if (b >= 'A' && b <= 'P') { col = b - 'A'; row = 7; return true; }
    if (b >= 'Q' && b <= 'Z') { col = b - 'Q'; row = 6; return true; }
    if (b >= 'a' && b <= 'f') { col = 10 + b - 'a'; row = 6; return true; }
    if (b >= 'g' && b <= 'v') { col = b - 'g'; row = 5; return true; }
    if (b >= 'w' && b <= 'z') { col = b - 'w'; row = 4; return true; }
    if (b >= '0' && b <= '9') { col = b - '0'; row = digit_row; return true; }
    for (const Punct& p : kPunct)
        if ((unsigned char)p.ch == b) { col = p.col; row = p.row; return true; }
    for (const IconCell& i : kIcons)
        if (i.byte == b) { col = i.col; row = i.row; return true; }
    return false;
}

bool Write_Font_Sheet(const std::string& root, const std::string& name, int cell) {
    Canvas c(16 * cell, 16 * cell, kClear);
    FT_Library lib = nullptr;
    FT_Face regular = nullptr, bold = nullptr;
    if (FT_Init_FreeType(&lib) != 0) return false;
    bool ok = FT_New_Face(lib, DejaVu_Path(false).c_str(), 0, &regular) == 0 &&
              FT_New_Face(lib, DejaVu_Path(true).c_str(), 0, &bold) == 0;
    if (ok) {
        // Cell (col, row) covers v from row/16: row 0 is the bottom band of the picture.
        auto at = [&](int col, int row, int& x, int& y) {
            x = col * cell;
            y = (15 - row) * cell;
        };
        const Rgba white{250, 250, 250, 255}, gold{250, 210, 90, 255};
        for (int b = 33; b < 127; ++b) {
            int col, row, x, y;
            if (b >= '0' && b <= '9') continue;
            if (!Font_Cell((unsigned char)b, col, row)) continue;
            at(col, row, x, y);
            Glyph(c, bold, (char)b, x, y, cell, white, true);
        }
        for (char d = '0'; d <= '9'; ++d) {
            int x, y;
            at(d - '0', 3, x, y);
            Glyph(c, bold, d, x, y, cell, white, true);
            at(d - '0', 2, x, y);
            Glyph(c, bold, d, x, y, cell, gold, true);
            at(d - '0', 9, x, y);
            Glyph(c, bold, d, x, y, cell, white, true);
        }
        int index = 0;
        for (const IconCell& i : kIcons) {
            int x, y;
            at(i.col, i.row, x, y);
            if (!Meaning_Icon(c, i.byte, x, y, cell)) Icon(c, index, x, y, cell);
            ++index;
        }
        int x, y;
        // The per-cent sign: the texts write the byte 0xC0 where they mean per cent ('%' is a
        // control code of the text drawing).
        int pc_col = 0, pc_row = 0;
        Font_Cell(0xC0, pc_col, pc_row);
        at(pc_col, pc_row, x, y);
        c.Fill(x, y, cell, cell, kClear);
        Glyph(c, bold, '%', x, y, cell, white, true);
        // The apostrophe glyph for '&' (the game writes '&' for an apostrophe).
        at(5, 4, x, y);
        c.Fill(x, y, cell, cell, kClear);
        Glyph(c, regular, '\'', x, y, cell, white, false);
        for (char d : {'.', ':'}) {
            Font_Cell((unsigned char)d, pc_col, pc_row);
            at(pc_col, pc_row, x, y);
            Dots(c, d, x, y, cell);
        }
        // The caret in the place of '@', which no text of the game writes as itself.
        int col, row;
        Font_Cell('@', col, row);
        at(col, row, x, y);
        c.Fill(x, y, cell, cell, kClear);
        Caret(c, x, y, cell);
    }
    if (bold) FT_Done_Face(bold);
    if (regular) FT_Done_Face(regular);
    FT_Done_FreeType(lib);
    return ok && Save_Canvas(root + "/" + name + ".tga", c, false);
}

} // namespace writers
