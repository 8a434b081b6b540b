/*
 * Draws the HUD items of hud in the order listed in var4, each as a frame of an animation sheet or
 * as a stored quad. The text slots tied to items 2, 49 and 50 are drawn right after those items.
 * Each item is copied into display, and drawing_record is set while its quad is sent so the quad
 * watcher can attribute it, then reset to -1. Plain items may switch to the multiplying blend or
 * turn blending off for opaque covers, and restore the normal state afterwards. Draw_Bubble_Tail
 * adds two triangles to the speech bubble of item 2.
 */
#include "render/hud_layer.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>

#include "common/codes.h"
#include "common/game_state.h"
#include "common/scene_state.h"
#include "common/story_state.h"
#include "common/world_state.h"
#include "hud/speech.h"
#include "render/draw.h"
#include "render/font.h"
#include "render/sprites.h"
#include "render/texture_opacity.h"
#include "world/world_clock.h"

namespace {
// Stored quads span -0.5..0.5. The normal placement covers x..x+width by y..y+height, while
// doubled covers twice the size ending at (x, y), that is x-2·width..x.
void Place_Item(const object& o, bool doubled) {
    if (doubled) {
        glTranslatef(o.x - o.width, o.y - o.height, 0.0f);
        glScalef(2.0f * o.width, 2.0f * o.height, 0.0f);
    } else {
        glTranslatef(o.x + o.width / 2.0f, o.y + o.height / 2.0f, 0.0f);
        glScalef(o.width, o.height, 0.0f);
    }
}

// An opaque image at full alpha (a page's backdrop) is drawn without blending: every
// fragment has alpha 1, which the normal blend writes unchanged.
bool Covering_Item(const object& o) {
    // !(alpha >= 1) also rejects NaN; names at or past OPAQUE_NAMES have no opacity entry, so they
    // never count as covering.
    if (!(o.alpha >= 1.0f) || texID == nullptr || o.id < 0 || o.id >= numsubmtls) return false;
    const unsigned name = texID[o.id];
    return name < OPAQUE_NAMES && opaque_texture[name];
}

void Plain_Item(const object& o, float c, bool doubled) {
    // Kind 5 slots blend with src_one/src_two and are never treated as covering.
    bool multiply = Slot_Kind(o.id) == 5;
    const bool cover = !multiply && Covering_Item(o);
    if (multiply) glBlendFunc((GLenum)src_one, (GLenum)src_two);
    if (cover) glDisable(GL_BLEND);
    glPushMatrix();
    Place_Item(o, doubled);
    Bind_Slot(o.id);
    Stored_Quad(o, c, c, c, o.alpha);
    glPopMatrix();
    // The normal blend and blending are restored so later items draw as before.
    if (multiply) glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    if (cover) glEnable(GL_BLEND);
}

// Unlike Is_Sheet_Kind, kind 4 does not count here, so such items take the plain path.
bool Is_Hud_Sheet(int id) {
    int kind = Slot_Kind(id);
    return kind == 2 || kind == 3;
}

// The speech bubble's tail, from its root on the bubble's rim to its point, drawn over the
// bubble in its own ink and plate.
void Draw_Bubble_Tail(const object& b, float c) {
    // Item 2 at full alpha is the quit box, which has no tail.
    if (!bubble_tail.shown || b.alpha == 0.0f || b.alpha >= 1.0f || b.width <= 0.0f || b.height <= 0.0f) return;
    const bubble_tail_place& t = bubble_tail;
    // The plate's colour from the middle of the bubble's frame, its ink from the rim (the frame
    // is painted 256 by 128 with its ink 2 to 6 pixels in from the edge).
    Get_Texture_Coord(b.id, b.fx_id, b.frame, false);
    // Get_Texture_Coord leaves the frame's left u, its width, its top v and its bottom v. The
    // plate samples the frame's middle, and the ink sits 4/256 of the width in from the left,
    // inside the 2 to 6 pixel band.
    const float pu = global_u + global_u1 / 2, pv = (global_v + global_v1) / 2;
    const float iu = global_u + global_u1 * (4.0f / 256.0f), iv = pv;
    // The root lies along the rim it starts from: across for the foot or the top, up and down
    // for a side.
    const bool across = t.base_y <= b.y + 1e-4f || t.base_y >= b.y + b.height - 1e-4f;
    // A side root points inward by the half of the bubble it lies in; for example, a root on the
    // left rim points +1 in x.
    const float inward_x = across ? 0.0f : (t.base_x <= b.x + b.width / 2 ? 1.0f : -1.0f);
    const float inward_y = across ? (t.base_y <= b.y + b.height / 2 ? 1.0f : -1.0f) : 0.0f;
    const float rim = (across ? b.height / 128.0f : b.width / 256.0f); // one pixel of the frame
    // Each triangle has a base of half-length half along the rim, moved in rim pixels inward. Its
    // point is pulled back tip_back along the root-to-tip line.
    auto triangle = [&](float half, float in, float tip_back, float u, float v) {
        const float ax = across ? half : 0.0f, ay = across ? 0.0f : half;
        const float bx = t.base_x + inward_x * in, by = t.base_y + inward_y * in;
        const float dx = t.tip_x - t.base_x, dy = t.tip_y - t.base_y;
        const float len = std::sqrt(dx * dx + dy * dy);
        // k is the fraction of that line kept. A tip_back longer than the line, or a zero-length
        // tail, puts the point on the root.
        const float k = len > 0.0f ? std::max(0.0f, len - tip_back) / len : 0.0f;
        // One texture coordinate per triangle: all three corners sample the same texel, so the
        // triangle is one flat colour.
        glTexCoord2f(u, v);
        glVertex2f(bx - ax, by - ay);
        glVertex2f(bx + ax, by + ay);
        glVertex2f(t.base_x + dx * k, t.base_y + dy * k);
    };
    Bind_Slot(b.id);
    glColor4f(c, c, c, b.alpha);
    glBegin(GL_TRIANGLES);
    // The ink triangle goes first, 2 pixels outward, reaching the full point.
    triangle(0.018f, -2.0f * rim, 0.0f, iu, iv);
    // The plate triangle goes over it, 4 pixels narrower each side, 7 inward and 5 short of the
    // point, leaving ink showing around it.
    triangle(0.018f - 4.0f * rim, 7.0f * rim, 5.0f * rim, pu, pv);
    glEnd();
}

} // namespace

void Draw_Hud_Sprites() {
    if (hud == nullptr) return;
    for (int k = 0; k < hud_z_count; ++k) {
        // var4 holds the draw order for the first hud_z_count entries.
        int i = var4[k];
        if (i < 0 || i >= MAX_HUD) continue;
        // These items are never drawn here; item 6 can be drawn by Draw_Font before slot 5.
        if (i == 1 || i == 6 || i == 40 || i == 41 || i == 47) continue;
        if (i == 2 && Level == LVL_SHOP) continue;
        if (hud[i].alpha == 0.0f) continue;

        display = hud[i];
        drawing_record = HUD_RECORD_BASE + i;
        // In walk, front-end and world modes the item's own light dims it, capped at fade.
        float c = fade;
        if (game_mode == MODE_WALK || game_mode == MODE_FRONT || game_mode == MODE_WORLD) {
            c = display.light;
            if (display.light > fade) c = fade;
        }
        // While quitting outside the front end, every item except 2, 40 and 41 is darkened by 0.5.
        if (quit_active && game_mode != MODE_FRONT && i != 2 && i != 40 && i != 41) c -= 0.5f;

        if (Is_Hud_Sheet(display.id)) {
            Get_Texture_Coord(display.id, display.fx_id, display.frame, false);
            // A flashing item uses the GL_BLEND texture environment; the modulate mode is set back
            // after either branch.
            if (display.flash_target) glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_BLEND);
            glPushMatrix();
            Place_Item(display, false);
            // Items 39 and 51 turn by rain_angle, plus 2 degrees while the player's sprite is
            // moving.
            if ((i == 39 || i == 51) && p1_id != -1 && sprite != nullptr && p1_id >= 0 &&
                p1_id < MAX_SPRITES) {
                float a = sprite[p1_id].moving ? rain_angle + 2.0f : rain_angle;
                Rotate_By(a);
            }
            if (i == 56) Rotate_By(display.angle);
            Bind_Slot(display.id);
            Sheet_Quad(global_u, global_u1, global_v1, global_v, false, c, c, c, display.alpha);
            glPopMatrix();
        } else {
            // Only the first item in the order is doubled, and only in front-end mode.
            Plain_Item(display, c, k == 0 && game_mode == MODE_FRONT);
        }
        if (display.flash_target) glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);

        // The record is cleared before the tail and text, so their quads are not attributed to the
        // item.
        drawing_record = -1;
        if (i == 2 && Is_Hud_Sheet(display.id)) Draw_Bubble_Tail(display, c);
        if (i == 2 && game_mode == MODE_WALK) Draw_Font(4);
        if (i == 50) Draw_Font(9);
        if (i == 49) Draw_Font(10);
    }
}

// Uses the same frame layout as Get_Texture_Coord but without its 0.001 width inset or the top
// inset except for 8-row sheets; unknown row counts leave zeros. For example, p 4, n 2 and frame 5
// give col 1, row 1: u .25, uw .25, vt .5, vb 0.
void Hud_Frame_Coord(int fx_id, int frame, float& u, float& uw, float& vt, float& vb) {
    u = uw = vt = vb = 0.0f;
    if (fx_id < 0 || fx_id >= MAX_ANIM_SHEETS) return;
    int p = Sheet_Frames_Per_Row(fx_id);
    int n = a_texture[fx_id].column;
    if (frame < 0) frame = 0;
    int col = frame % p, r = frame / p;
    u = (float)col / (float)p;
    uw = 1.0f / (float)p;
    if (n == 1) {
        vt = 1.0f;
        vb = 0.0f;
    } else if ((n == 2 || n == 4) && r < n) {
        vt = 1.0f - (float)r / (float)n;
        vb = 1.0f - (float)(r + 1) / (float)n;
    } else if (n == 8 && r < n) {
        vt = 1.0f - (float)r / 8.0f - 0.0001f;
        vb = 1.0f - (float)(r + 1) / 8.0f;
    }
}

void Draw_Hud(int index) {
    // Nothing is drawn in MODE_NORM or MODE_GAME, so Draw_Font's call for item 6 has no effect in
    // game mode.
    if (game_mode == MODE_NORM || game_mode == MODE_GAME) return;
    if (hud == nullptr || index < 0 || index >= MAX_HUD) return;
    if (hud[index].alpha == 0.0f) return;
    display = hud[index];
    drawing_record = HUD_RECORD_BASE + index;
    // Unlike Draw_Hud_Sprites, no light or quit dimming is applied: the colour is just fade.
    float c = fade;
    if (Is_Hud_Sheet(display.id)) {
        float u, uw, vt, vb;
        Hud_Frame_Coord(display.fx_id, display.frame, u, uw, vt, vb);
        glPushMatrix();
        Place_Item(display, false);
        Bind_Slot(display.id);
        Sheet_Quad(u, uw, vb, vt, false, c, c, c, display.alpha);
        glPopMatrix();
    } else {
        Plain_Item(display, c, false);
    }
    drawing_record = -1;
}
