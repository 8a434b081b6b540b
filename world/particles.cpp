/*
 * Turns shots, breakages, explosions and deaths into graphic effects by appending records through
 * New_FX, with the effect kind in state and sizes taken from the struck object or the player's
 * sprite. Helpers in the anonymous namespace build the shared shapes (a one-size quad of the
 * effects sheet, a debris piece with its shadow) and the random picks of offset, burst and
 * direction. Dust and explosions also raise sound flags, and explosions shake the camera. New_FX
 * results are not checked, so when Fx is full a record is simply not added.
 */
#include "world/particles.h"

#include <cstdlib>

#include "common/codes.h"
#include "common/records.h"
#include "common/scene_state.h"
#include "common/sound_requests.h"
#include "common/story_state.h"
#include "common/world_state.h"
#include "hud/hud.h"
#include "world/effects.h"
#include "world/world_services.h"

namespace {

constexpr int GFX_TYPE = GFX;       // graphic effect
constexpr int TEX_DEBRIS = 27;      // debris pieces
constexpr int NO_OWNER = -1;        // New_FX makes the player the owner
constexpr int SPEED_CLASS = 2;      // flight speed class of debris and stars

// A graphic effect of the effects sheet with box and quad of one size.
void Plain_Effect(float x, float y, float w, float z, int anim, int mode, float width, float height,
                  int priority, float alpha, int kind) {
    New_FX({.x = x, .y = y, .w = w, .z = z, .anim = anim, .anim_state = mode, .box_width = width,
            .box_height = height, .width = width, .height = height, .priority = priority, .type = GFX_TYPE,
            .alpha = alpha, .state = kind, .linked_sprite = NO_OWNER, .tex_id = TEX_EFFECTS});
}

// One jitter draw: 0.1, 0.1, 0.2 or 0.3.
float Jitter() {
    int r = std::rand() % 4;
    // A draw of 0 is folded into 1, so 0.1 comes up in 2 of 4 draws and 0.2 and 0.3 in one each.
    if (r == 0) r = 1;
    return (float)r / 10.0f;
}

// A debris piece and its shadow, both sized after the player's sprite (sprite 0 without one),
// flying in direction code dir.
void Debris_Pair(float x, float y, int piece_anim, int shadow_anim, int dir) {
    const object& p = sprite[Valid_Sprite(p1_id) ? p1_id : 0];
    New_FX({.x = x, .y = y, .anim = piece_anim, .anim_state = ANIM_LOOP, .box_width = p.box_width,
            .box_height = p.box_height, .width = p.width, .height = p.height, .type = GFX_TYPE,
            .i_type = SPEED_CLASS, .state = K_DEBRIS, .linked_sprite = NO_OWNER, .tex_id = TEX_DEBRIS,
            .i_value2 = dir});
    // The shadow carries the same position, size, speed class and direction code as its piece;
    // only anim and kind differ.
    New_FX({.x = x, .y = y, .anim = shadow_anim, .anim_state = ANIM_LOOP, .box_width = p.box_width,
            .box_height = p.box_height, .width = p.width, .height = p.height, .type = GFX_TYPE,
            .i_type = SPEED_CLASS, .state = K_DEBRIS_SHADOW, .linked_sprite = NO_OWNER, .tex_id = TEX_DEBRIS,
            .i_value2 = dir});
}

// The two direction codes of one draw: rand() % 2 picks the first (0) or the second (1).
int Pick(int first, int second) { return std::rand() % 2 == 0 ? first : second; }

struct burst {
    float dx, dy, size;
};
// Explosion bursts by rand() % 6, relative to the object's (x, y).
constexpr burst explosion_bursts[6] = {
    {0.0f, -0.2f, 0.4f}, {0.05f, 0.1f, 0.2f}, {-0.2f, -0.1f, 0.4f},
    {0.0f, 0.05f, 0.5f}, {-0.2f, 0.1f, 0.5f}, {0.0f, 0.0f, 0.5f},
};

} // namespace

void Create_Dust_Effect(float x, float y, bool is_shotgun) {
    const float jx = Jitter();
    const float jy = Jitter();
    const float px = x - jx;
    // Jitter is subtracted, so the point moves up-left by 0.1 to 0.3 on each axis. For example,
    // draws of 0.2 and 0.1 on (5, 5) give (4.8, 4.9). Both draws happen even when the checks below
    // return.
    const float py = y - jy;

    if (p1_id == -1 || !Valid_Sprite(p1_id)) return;
    const int cell = Cell_Of(px, py);
    if (cell < 0) return;
    const object& player = sprite[p1_id];

    // Water wins over the shotgun case: it makes a splash and a water sound, with no ricochet.
    if (Is_Water_Tile(tiles[cell])) {
        Plain_Effect(px, py, player.w, player.z, 39, ANIM_ONCE, 0.15f, 0.2f, 2, 1.0f, K_PLAIN);
        water_sfx = true;
        return;
    }
    if (is_shotgun) {
        // A shotgun hit on dry ground adds only the gas effect, when st_gas is 1 to 3, and raises
        // no sound. Its w and z are the shifted point, not the player's.
        if (st_gas >= 1 && st_gas <= 3)
            Plain_Effect(px - 0.1f, py - 0.11f, px - 0.1f, py - 0.11f, 89, ANIM_LOOP, 0.2f, 0.22f, 2, 0.6f,
                         K_GAS);
        return;
    }
    // Otherwise a ricochet sound, a one-shot hit, and looping dust offset by (-0.07, -0.06) at
    // alpha 0.8.
    ric_sfx = true;
    Plain_Effect(px, py, player.w, player.z, 12, ANIM_ONCE, 0.15f, 0.2f, 2, 1.0f, K_PLAIN);
    Plain_Effect(px - 0.07f, py - 0.06f, player.w, player.z, 27, ANIM_LOOP, 0.15f, 0.2f, 2, 0.8f, K_DUST);
}

void Create_Crate_Effect(int guy_shot) {
    if (!Valid_Sprite(guy_shot)) return;
    const object& c = sprite[guy_shot];
    New_FX({.x = c.x, .y = c.y, .anim = 54, .anim_state = ANIM_ONCE, .box_width = c.width, .box_height = c.height,
            .width = c.width, .height = c.height, .priority = 1, .type = GFX_TYPE, .state = K_PLAIN,
            .linked_sprite = NO_OWNER, .tex_id = TEX_EFFECTS});
}

void Create_Explosion(int guy_shot) {
    if (!Valid_Sprite(guy_shot)) return;
    const object& o = sprite[guy_shot];
    int anim = 0;
    // Any exploding_type other than 0 or 1 leaves anim 0 and raises no sound, but still shakes the
    // camera.
    if (exploding_type == 0) anim = 37;
    if (exploding_type == 1) anim = 85;
    // For example, a draw of 2 centres the burst at (o.x - 0.2, o.y - 0.1) with size 0.4.
    const burst& b = explosion_bursts[std::rand() % 6];
    Plain_Effect(o.x + b.dx, o.y + b.dy, o.x, o.y, anim, ANIM_ONCE, b.size, b.size, 2, 1.0f, K_PLAIN);
    Camera_Shake(SHAKE_SHORT2);
    if (exploding_type == 1) destroy_sfx = true;
    if (exploding_type == 0) clank_sfx = true;
}

void Create_Frag_Effect(float x1, float y1) {
    // Only the sprite array is checked, because Debris_Pair falls back to sprite 0 when the player
    // is invalid.
    if (!sprite) return;
    Debris_Pair(x1, y1, 4, 6, Pick(5, 4));
    Debris_Pair(x1, y1, 4, 6, Pick(8, 3));
    Debris_Pair(x1, y1, 4, 6, Pick(2, 7));
}

void Create_Gibs_Effect(int index) {
    if (!Valid_Sprite(index)) return;
    const object& body = sprite[index];
    // The centre comes from w and z plus half the box, not from x and y.
    const float cx = body.w + body.box_width / 2;
    const float cy = body.z + body.box_height / 2;
    int piece = 12;
    // Later tests override earlier ones. A rank-1 dog ends with 14, and a skeleton or dead chief
    // always gets 11.
    if (body.rank == 1 && body.sector != MONKEY) piece = 13;
    if (body.sector == DOG || body.sector == MONKEY) piece = 14;
    if (body.sector == UNIT_SKELETON || body.sector == UNIT_DEAD_CHIEF) piece = 11;
    // Four pairs append eight records. Each direction is one of two codes, chosen separately per
    // pair.
    Debris_Pair(cx, cy, piece, 10, Pick(5, 4));
    Debris_Pair(cx, cy, piece, 10, Pick(8, 3));
    Debris_Pair(cx, cy, piece, 10, Pick(2, 7));
    Debris_Pair(cx, cy, piece, 10, Pick(6, 5));
}

void Create_Star_Effect(float x1, float y1, float size, int tex_id) {
    New_FX({.x = x1, .y = y1, .w = x1, .z = y1, .anim = 8, .anim_state = ANIM_LOOP, .box_width = size,
            .box_height = size, .width = size, .height = size, .type = GFX_TYPE, .i_value = -1,
            .i_type = SPEED_CLASS, .state = K_STAR, .linked_sprite = NO_OWNER, .tex_id = tex_id, .i_value2 = 5});
}
