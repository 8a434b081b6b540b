// The life of the scene's non-combat objects, run for each entry of the object list.
#include "combat/ambient.h"

#include <cmath>
#include <cstdlib>

#include "combat/combat.h"
#include "combat/sight.h"
#include "combat/upkeep.h"
#include "common/codes.h"
#include "common/game_state.h"
#include "common/scene_state.h"
#include "common/sound_requests.h"
#include "common/story_state.h"
#include "common/world_state.h"
#include "content/object_setup.h"
#include "hud/hud.h"
#include "platform/timer.h"
#include "world/animate.h"
#include "world/turning.h"
#include "world/world_clock.h"

namespace {

// Distance passed to Is_Guy_In_Range for the player to startle a bird or critter.
constexpr float STARTLE_RANGE = 0.8f;
// camX and camY hold the negated view position, as the bounds around -camX in Is_Sprite_Onscreen
// show, so adding them to a box centre gives its offset from the view centre; a light nearer than
// this is drawn.
constexpr float LIGHT_DRAW_RANGE = 2.5f;
// Capacity of draw_light_list; the test draw_light_count <= 49 leaves room for exactly one more
// entry.
constexpr int DRAW_LIGHT_LIST_SIZE = 50;

// A startled bird or critter settles again for 3 to 15 s.
void Settle(int loop, object& o, int now) {
    Set_Sprite(loop, o.base_anim, 2, 0, true);
    // rand() % 12000 lies in 0..11999, so the rest ends 3000 to 14999 ms from now; idle status
    // lets the startle test run again after that.
    o.all_timer = now + 3000 + rand() % 12000;
    o.status = STATUS_IDLE;
}

// Copies the object's light value into its alpha once range_timer has passed, for units other than
// the player that are not in a death flash, and only in a dungeon or by day.
void Night_Light(int loop, object& o, int now) {
    if (now > range_timer && o.type == UNT && !o.death_flash && loop != p1_id && (in_dungeon || daytime))
        o.alpha = o.light;
}

// A body paired with a unit drops back to its own pose once the unit has let it go. A partner
// index that names no sprite counts as released, so the body is not held forever.
void Released_Body(int loop, object& o) {
    if (o.type != BOD || o.status != STATUS_PAIRED) return;
    if (Valid_Sprite(o.score) && sprite[o.score].status == STATUS_PAIRED) return;
    Set_Sprite(loop, o.base_anim, 1, 0, false);
    o.status = STATUS_RELEASED;
    o.priority = 3;
}

// Lamps of either light kind and firing units join light_list. Only lamps whose linked_sprite is
// 1, and firing units, can also join draw_light_list, and only when near the view centre.
void Lights(int loop, object& o, int now) {
    const bool lamp = o.type == OBJ && (o.sector_action == OBJ_LIGHT || o.sector_action == OBJ_LIGHT1);
    const bool firing = o.type == UNT && o.status == STATUS_FIRING && now <= o.reload_timer;
    // no_lights_on is raised for each such lamp on every call and is not cleared here.
    if (o.type == OBJ && o.sector_action == OBJ_LIGHT1 && o.linked_sprite == 1) no_lights_on++;
    if (!lamp && !firing) return;
    // Once light_list is full, further entries are dropped, but they may still reach
    // draw_light_list.
    if (light_count < LIGHT_LIST_SIZE) light_list[light_count++] = loop;
    if ((lamp && o.linked_sprite == 1) || firing) {
        const float dx = (o.w + o.box_width / 2) + camX;
        const float dy = (o.z + o.box_height / 2) + camY;
        // Example: an offset of dx 1.5, dy 2.0 gives distance 2.5, which is not below 2.5, so the
        // light is not drawn.
        if (std::sqrt(dx * dx + dy * dy) < LIGHT_DRAW_RANGE && draw_light_count <= DRAW_LIGHT_LIST_SIZE - 1)
            draw_light_list[draw_light_count++] = loop;
    }
}

// Runs in every game mode. The distance is half the sum of the axis gaps. Example: gaps 0.6 and
// 1.0 give 0.8 and level 0.6. The volume only rises here and is clamped to 0..music_volume;
// music_danger_distance keeps the last BOX handled.
void Danger_Music(const object& o) {
    if (o.type != BOX || !Player_Present()) return;
    const object& p = sprite[p1_id];
    music_danger_distance = (std::fabs(o.x - p.x) + std::fabs(o.y - p.y)) / 2;
    const float level = 1.4f - music_danger_distance;
    if (level > music_danger_volume) music_danger_volume = level;
    if (music_danger_volume < 0.0f) music_danger_volume = 0.0f;
    if (music_danger_volume > music_volume) music_danger_volume = music_volume;
}

void Dancer(int loop, const object& o, int now) {
    // Latched before the daytime test, so it turns true by day as well; nothing here sets it false
    // again.
    if (now > dancing_timer) start_dancing = true;
    if (daytime || o.type != OBJ) return;
    if (o.sector_action != OBJ_DANCER && o.sector_action != OBJ_DANCER1) return;
    int a = o.base_anim + 1;
    if (start_dancing) a = o.sector_action == OBJ_DANCER ? o.base_anim + 2 : o.base_anim;
    Set_Sprite(loop, a, 2, 0, false);
}

bool Crow_Level() {
    return Level == LVL_HIGHWAY || Level == LVL_FARMS || Level == LVL_ROADWAY || Level == LVL_VILLAGE;
}

void Bird(int loop, object& o, int now) {
    if (o.type != BAG || (o.sector != SEAGULL && o.sector != SEAGULL2)) return;
    if (now > o.all_timer && Player_Present() && o.score > 0 && o.status != STATUS_STARTLED &&
        Is_Guy_In_Range(loop, p1_id, STARTLE_RANGE)) {
        Set_Sprite(loop, o.base_anim + 2, 2, 0, true);
        // Picks which sound request to raise: the crow cry on the listed levels, else the cry of
        // the bird's own kind.
        bool& cry = Crow_Level() ? crow1_sfx : (o.sector == SEAGULL ? seagull_sfx : seagull2_sfx);
        cry = true;
        o.all_timer = now + (o.sector == SEAGULL ? 1000 : 5000);
        o.status = STATUS_STARTLED;
    }
    // Needs score above 0 like the startle test, so a bird with no score never settles.
    if (now > o.all_timer && o.score > 0 && o.status == STATUS_STARTLED) Settle(loop, o, now);
}

// linked_sprite picks the reaction. 4 leaves the animation alone, 5 and 6 play it with playback 1,
// and others use playback 2. Only the OBJ_SEAGULL kind maps it to a sound; values 2 and above 6
// raise none.
void Critter(int loop, object& o, int now) {
    if (o.type != OBJ || (o.sector_action != OBJ_SEAGULL && o.sector_action != OBJ_SEAGULL2)) return;
    if (now > o.all_timer && Player_Present() && o.status != STATUS_STARTLED &&
        Is_Guy_In_Range(loop, p1_id, STARTLE_RANGE)) {
        const int sound = o.linked_sprite;
        if (sound != 4 && sound != 5 && sound != 6) Set_Sprite(loop, o.base_anim + 1, 2, 0, true);
        if (sound == 5 || sound == 6) Set_Sprite(loop, o.base_anim + 1, 1, 0, true);
        if (o.sector_action == OBJ_SEAGULL) {
            o.all_timer = now + 1000;
            switch (sound) {
                case 1: seagull_sfx = true; break;
                case 3: bark_sfx = true; break;
                case 4: buoy_sfx = true; break;
                case 5: drip_sfx = true; break;
                case 6: sniperply_sfx = true; break;
                default: break;
            }
        } else {
            seagull2_sfx = true;
            o.all_timer = now + 5000;
        }
        o.status = STATUS_STARTLED;
    }
    if (now > o.all_timer && o.status == STATUS_STARTLED) Settle(loop, o, now);
}

}  // namespace

// f_rate is unused. The lights and body steps run before Danger_Music, and the creature steps run
// after it, all only in walk mode.
void Ambient_Objects(int loop, int f_rate) {
    (void)f_rate;
    if (!Valid_Sprite(loop)) return;
    object& o = sprite[loop];
    const int now = Now();
    const bool walking = game_mode == MODE_WALK;
    if (walking) {
        Night_Light(loop, o, now);
        Released_Body(loop, o);
        Lights(loop, o, now);
    }
    Danger_Music(o);
    if (walking) {
        Dancer(loop, o, now);
        Bird(loop, o, now);
        Critter(loop, o, now);
    }
}

void Ambient_Movers(int loop, int f_rate) {
    if (!Valid_Sprite(loop)) return;
    const object& o = sprite[loop];
    // Moves only front-end movers while in front-end mode; a non-zero score turns on Move_Sprite's
    // flag.
    if (game_mode == MODE_FRONT && o.type == FE_MOVE) Move_Sprite(loop, f_rate, o.score != 0);
}

void Ambient_Scroll_Cut_Select(int loop, int f_rate) {
    if (!Valid_Sprite(loop)) return;
    object& o = sprite[loop];
    const int now = Now();
    if (o.type == SCR || (o.type == SFE && game_mode == MODE_FRONT)) {
        // Example: score 200 gives rate 0.002; with f_rate 16, each u rises 0.032, or each v falls
        // 0.064 when onCreate is non-zero.
        const float rate = o.score / 100000.0f;
        for (int k = 0; k < 4; ++k) {
            if (o.onCreate == 0)
                o.u[k] += f_rate * rate;
            else
                o.v[k] -= 2 * f_rate * rate;
        }
    }
    // Clearing emy_shooting makes this cutscene end run once.
    if (o.type == CUT && now > o.all_timer && o.emy_shooting) {
        cutscene = false;
        hud_face = 0;
        o.emy_shooting = false;
    }
    if (o.type == OBJ && now > o.all_timer && o.selected) {
        o.selected = false;
        // Switches keep their current animation when their selection times out.
        if (o.sector_action != OBJ_SWITCH) Set_Sprite(loop, o.base_anim, 2, 0, true);
    }
}
