/*
 * Turns the text slots of counter into textured glyph quads. GetFont maps each byte to a cell of a
 * 16 by 16 font image and an advance. Walk_Font steps through display_font, placing glyphs and
 * handling line breaks. Font_Layout and Draw_Font both copy the slot into display_font before
 * walking it, so measured and drawn text agree. Keep_Text_In_View uses that layout to shift a slot
 * and its box back into the view, and Draw_Font sends a slot's glyphs to GL as one quad array.
 */
#include "render/font.h"

#include <GL/gl.h>

#include <algorithm>
#include <cstdarg>
#include <cstdio>

#include "common/codes.h"
#include "common/fresh_state.h"
#include "common/game_state.h"
#include "common/scene_state.h"
#include "common/story_state.h"
#include "common/world_state.h"
#include "render/hud_layer.h"
#include "render/projection.h"
#include "render/sprites.h"

namespace {
// A byte and the column and row of its cell in the font image; the tables below are searched from
// the front, and the first match wins.
struct icon_cell {
    unsigned char byte;
    unsigned char column, row;
};

// Cells for bytes above 0x7F, looked up only after the punctuation table; a byte found in neither
// table keeps GetFont's fallback cell (15, 0).
constexpr icon_cell icon_cells[] = {
    {0x8E, 3, 0},  {0xA1, 1, 1},  {0xA4, 1, 8},  {0xA5, 13, 0}, {0xB6, 0, 8},  {0xBA, 13, 1},
    {0xBF, 2, 1},  {0xC0, 15, 1}, {0xC1, 6, 1},  {0xC7, 15, 2}, {0xC8, 0, 0},  {0xC9, 10, 1},
    {0xCD, 7, 1},  {0xD1, 14, 1}, {0xD3, 12, 1}, {0xD6, 1, 0},  {0xDA, 11, 1}, {0xDD, 4, 0},
    {0xDE, 5, 0},  {0xE0, 14, 3}, {0xE1, 9, 1},  {0xE2, 13, 2}, {0xE7, 11, 2}, {0xE8, 13, 3},
    {0xE9, 11, 3}, {0xED, 4, 1},  {0xEE, 10, 2}, {0xF1, 5, 1},  {0xF3, 8, 1},  {0xF4, 12, 2},
    {0xF9, 0, 1},  {0xFA, 3, 1},  {0xFB, 12, 3},
};

constexpr icon_cell punctuation_cells[] = {
    {'!', 4, 4},  {'$', 2, 0},  {'&', 5, 4},  {'(', 13, 4}, {')', 14, 4}, {'+', 15, 3},
    {',', 15, 4}, {'-', 10, 4}, {'.', 6, 4},  {'/', 14, 2}, {':', 9, 4},  {'>', 10, 3},
    {'?', 11, 4}, {'@', 12, 4}, {'[', 7, 4},  {']', 8, 4},
};

// Bytes that get no extra 0.005 after their advance in Walk_Font; '/' and '$' are the only ASCII
// ones.
constexpr unsigned char tight_bytes[] = {'/',  '$',  0x8E, 0xBA, 0xBF, 0xC8, 0xC9,
                                         0xCD, 0xD1, 0xD3, 0xD6, 0xDA, 0xDD, 0xDE,
                                         0xE1, 0xE8, 0xE9, 0xEE, 0xF3, 0xF4, 0xF9};
} // namespace

bool Glyph_Is_Tight(unsigned char letter) {
    for (unsigned char b : tight_bytes)
        if (b == letter) return true;
    return false;
}

void GetFont(float& x, float& y, unsigned char letter, float& s_width, int set, bool modeset,
             int mode) {
    // The advance is in units of the slot's width and does not depend on the cell: 1.8 by default,
    // 0.8 for 'i', 1.0 for 'l', 1.5 for 'r' and 't'.
    s_width = 1.8f;
    if (letter == 'i') s_width = 0.8f;
    else if (letter == 'l') s_width = 1.0f;
    else if (letter == 'r' || letter == 't') s_width = 1.5f;

    // The fallback cell for any byte that no branch or table matches, space included.
    x = 15.0f;
    y = 0.0f;
    // Letters fill rows in runs of 16: 'A'..'P' on row 7, 'Q'..'Z' then 'a'..'f' on row 6 (so 'a'
    // is column 10), 'g'..'v' on row 5, 'w'..'z' on row 4. For example, 'h' gives column 1, row 5.
    if (letter >= 'A' && letter <= 'P') {
        x = (float)(letter - 'A');
        y = 7.0f;
    } else if (letter >= 'Q' && letter <= 'Z') {
        x = (float)(letter - 'Q');
        y = 6.0f;
    } else if (letter >= 'a' && letter <= 'f') {
        x = (float)(letter - 'a' + 10);
        y = 6.0f;
    } else if (letter >= 'g' && letter <= 'v') {
        x = (float)(letter - 'g');
        y = 5.0f;
    } else if (letter >= 'w' && letter <= 'z') {
        x = (float)(letter - 'w');
        y = 4.0f;
    } else if (letter >= '0' && letter <= '9') {
        x = (float)(letter - '0');
        y = 3.0f;
        // Digits have two other rows. Row 2 is used for modeset or slot 6 outside the front-end
        // mode. The next line runs afterwards, so slot 0 in walk mode ends on row 9.
        if ((modeset || set == 6) && mode != MODE_FRONT) y = 2.0f;
        if (set == 0 && mode == MODE_WALK) y = 9.0f;
    } else {
        // Punctuation is searched before the high-byte table; a match returns at once, skipping
        // the rest.
        for (const icon_cell& cell : punctuation_cells)
            if (cell.byte == letter) {
                x = cell.column;
                y = cell.row;
                return;
            }
        for (const icon_cell& cell : icon_cells)
            if (cell.byte == letter) {
                x = cell.column;
                y = cell.row;
                return;
            }
    }
}

// The gap added below the slot's height at each '^'. It is 0.03 by default; in front-end mode
// slots 0, 1 and 11 get 0.05. Two scenes of episode 1 widen slots 0, 1, 2 and 11 to 0.08, and slot
// 0 of episode 0 scene 2 ends at 0.05 + 0.02 = 0.07.
float Line_Gap(int i) {
    float gap = 0.03f;
    if (game_mode == MODE_FRONT) {
        if (i == 0 || i == 1 || i == 11) gap = 0.05f;
        if (episode == 1 && (scene == 26 || scene == 52) && (i == 0 || i == 1 || i == 2 || i == 11))
            gap = 0.08f;
        if (episode == 0 && scene == 2 && i == 0) gap += 0.02f;
    }
    return gap;
}

int Text_Printf(int i, const char* format, ...) {
    // An out-of-range slot is left untouched and 0 is returned.
    if (i < 0 || i >= TEXT_SLOTS) return 0;
    va_list args;
    va_start(args, format);
    // vsnprintf cuts the text to the slot's buffer and ends it with a NUL. n is the length the
    // untruncated text would have had, or negative on an encoding error.
    int n = vsnprintf(counter[i].word, sizeof counter[i].word, format, args);
    va_end(args);
    return n;
}

namespace {
// Walks the text of slot i (as copied into display_font) glyph by glyph and hands each
// glyph's quad centre and cell to `emit`.
template <class Emit>
int Walk_Font(int i, Emit&& emit) {
    const float w = display_font.width;
    const float h = display_font.height;
    float px = 0.0f;
    // When g_type is STS, the first line starts one glyph height above the slot's anchor.
    float py = g_type == STS ? h : 0.0f;
    // Slots 1, 2, 3 and 11 outside the front-end mode ask GetFont for the alternative digit row.
    bool modeset = (i == 1 || i == 2 || i == 3 || i == 11) && game_mode != MODE_FRONT;
    int count = 0;
    // The text ends at its NUL or at the end of the slot, whichever comes first.
    for (int k = 0; k < (int)sizeof display_font.word && display_font.word[k] != '\0'; ++k) {
        unsigned char letter = (unsigned char)display_font.word[k];
        // Byte 0xFF is skipped completely: it gives no glyph and no advance.
        if (letter == 0xFF) continue;
        // '^' still goes on to be emitted with the fallback cell and advanced. With width 0.02,
        // the pen goes to -0.043, then advances 0.036 + 0.005, so the next line starts at -0.002,
        // almost under the first.
        if (letter == '^') {
            px = -2.15f * w;
            py = py - (h + Line_Gap(i));
        } else if (letter == '%') {
            px = 0.0f;
            py = h - 0.16f;
        }
        float column, row, advance;
        GetFont(column, row, letter, advance, i, modeset, game_mode);
        // Draw_Font spans each quad g.x ± w, which is 2w wide, while the pen moves only advance ×
        // w, so neighbouring quads overlap.
        emit(glyph_place{display_font.x + px - w / 2.0f, display_font.y + py, column, row, letter});
        count++;
        px = px + advance * w;
        if (!Glyph_Is_Tight(letter)) px = px + 0.005f;
    }
    return count;
}
} // namespace

namespace {
// Corners of the glyph quads of the slot being drawn: a slot holds at most 1024 glyphs.
struct Glyph_Batch {
    // One glyph per byte of a slot at most, so a full slot fits; Draw_Font still stops at this
    // bound.
    static constexpr int MAX_GLYPHS = (int)sizeof(font::word);
    // Four corners of two floats per glyph, in the order GL_QUADS reads them.
    float xy[MAX_GLYPHS * 4 * 2];
    float uv[MAX_GLYPHS * 4 * 2];
};
Glyph_Batch glyphs;
KEEP_FRESH(glyphs);
} // namespace

// Overwrites display_font with slot i. Every glyph is counted even past max, so a return above max
// shows that out was too small.
int Font_Layout(int i, glyph_place* out, int max) {
    if (i < 0 || i >= TEXT_SLOTS) return 0;
    display_font = counter[i];
    int n = 0;
    return Walk_Font(i, [&](const glyph_place& g) {
        if (n < max) out[n] = g;
        n++;
    });
}

namespace {
// Sized to a full slot, so Keep_Text_In_View never loses a glyph to the max bound.
glyph_place in_view_glyphs[sizeof(font::word)];
KEEP_FRESH(in_view_glyphs);
} // namespace

void Keep_Text_In_View(int i, object& box) {
    if (i < 0 || i >= TEXT_SLOTS) return;
    font& t = counter[i];
    const int n = std::min(Font_Layout(i, in_view_glyphs, (int)sizeof(font::word)), (int)sizeof(font::word));
    // The bounds start from the box and grow to cover each glyph quad (centre ± width, ± height).
    float left = box.x, right = box.x + box.width, bottom = box.y, top = box.y + box.height;
    for (int k = 0; k < n; ++k) {
        left = std::min(left, in_view_glyphs[k].x - t.width);
        right = std::max(right, in_view_glyphs[k].x + t.width);
        bottom = std::min(bottom, in_view_glyphs[k].y - t.height);
        top = std::max(top, in_view_glyphs[k].y + t.height);
    }
    // These half extents match Zoom's projection for any value other than 101 and 102.
    const float margin = 0.01f, half_w = zoom_factor, half_h = zoom_factor * sc_ratio;
    float dx = 0.0f, dy = 0.0f;
    // The right edge is corrected first, and the left check uses the shifted left, so text wider
    // than the view ends flush left. For example, with half_w 1, right 1.05 and left 0: dx = 0.99
    // - 1.05 = -0.06, and left -0.06 is still inside.
    if (right > half_w - margin) dx = half_w - margin - right;
    if (left + dx < -half_w + margin) dx = -half_w + margin - left;
    if (top > half_h - margin) dy = half_h - margin - top;
    if (bottom + dy < -half_h + margin) dy = -half_h + margin - bottom;
    // Text and box move by the same offsets, so they stay aligned.
    t.x += dx;
    box.x += dx;
    t.y += dy;
    box.y += dy;
}

void Draw_Font(int i) {
    if (i < 0 || i >= TEXT_SLOTS) return;
    // While msg_fx is set, only slot 5 is drawn.
    if (msg_fx && i != 5) return;
    if (quit_active) return;
    if (game_mode != MODE_GAME && game_mode != MODE_WALK && game_mode != MODE_FRONT &&
        game_mode != MODE_WORLD)
        return;

    display_font = counter[i];
    const float w = display_font.width;
    const float h = display_font.height;
    // Every glyph takes the fade as its grey level; the slot's alpha is applied separately.
    const float c = fade;

    // Before slot 5's text, HUD item 6 is drawn beneath it, but only when that item's alpha is
    // exactly 1.
    if (i == 5 && hud != nullptr && hud[6].alpha == 1.0f) Draw_Hud(6);

    int texture = display_font.id;
    // In the shop level the slot's own texture is ignored: slot 5 binds slot 2, and every other
    // slot binds slot 0.
    if (Level == LVL_SHOP) texture = i == 5 ? 2 : 0;
    // The font image is 16 cells across and down.
    const float cell = 1.0f / 16.0f;

    // The slot's glyphs share one texture and one colour: they go to GL as one array of
    // quads, in text order. Slot 6 (the timing line) is laid out in fixed screen units.
    int n = 0;
    Walk_Font(i, [&](const glyph_place& g) {
        // Glyphs past the batch bound are dropped, but the walk goes on.
        if (n >= Glyph_Batch::MAX_GLYPHS) return;
        const float u = g.column * cell, v = g.row * cell;
        const float xs[4] = {g.x - w, g.x + w, g.x + w, g.x - w};
        const float ys[4] = {g.y - h, g.y - h, g.y + h, g.y + h};
        const float us[4] = {u, u + cell, u + cell, u};
        // v increases with y, so row r's cell runs from r/16 at the quad's foot to (r+1)/16 at its
        // top.
        const float vs[4] = {v, v, v + cell, v + cell};
        for (int k = 0; k < 4; ++k) {
            const int q = 4 * n + k;
            glyphs.xy[2 * q] = xs[k];
            glyphs.xy[2 * q + 1] = ys[k];
            glyphs.uv[2 * q] = us[k];
            glyphs.uv[2 * q + 1] = vs[k];
        }
        n++;
    });
    // Empty text changes no projection and draws nothing.
    if (n == 0) return;
    // Slot 6 is drawn under the fixed -1..1 box, and the view's projection is set back afterwards.
    // Both Zoom calls also reset the modelview matrix.
    if (i == 6) Zoom(101.0f);
    // At alpha 0 the layout and projection switches still happen, but nothing is sent to GL.
    if (display_font.alpha != 0.0f) {
        Bind_Slot(texture);
        glColor4f(c, c, c, display_font.alpha);
        glVertexPointer(2, GL_FLOAT, 0, glyphs.xy);
        glTexCoordPointer(2, GL_FLOAT, 0, glyphs.uv);
        glEnableClientState(GL_VERTEX_ARRAY);
        glEnableClientState(GL_TEXTURE_COORD_ARRAY);
        glDrawArrays(GL_QUADS, 0, 4 * n);
        glDisableClientState(GL_VERTEX_ARRAY);
        glDisableClientState(GL_TEXTURE_COORD_ARRAY);
    }
    if (i == 6) Zoom(zoom_factor);
}
