/*
 * Scripts the title page and the pause page as numbered steps chosen by title_sequence, with timed
 * steps waiting on delays given to Next_Step or on title_timer. Page_Sprite and Page_Anim check
 * each index against the loaded sprite array. When the index is out of range, Page_Sprite hands
 * back a scratch object and Page_Anim does nothing, so the page steps can run without those
 * sprites. On the title page a stamp drops with cosine easing and lands; then the picture appears,
 * a bar slides in, three parts are revealed 400 ms apart, and the title moves on to scene 0/1. The
 * pause page stops the ambience, starts its decorations looping after four seconds, and checks its
 * two buttons on every tick.
 */
#include "scripts/title_pages.h"

#include <cmath>

#include "common/fresh_state.h"
#include "common/game_state.h"
#include "common/scene_state.h"
#include "common/sound_requests.h"
#include "common/story_state.h"
#include "common/world_state.h"
#include "hud/hud.h"
#include "world/animate.h"

namespace {

// Out-of-range indices share these 32 slots by i mod 32; for example, -1 becomes 4294967295 as
// unsigned, which lands in slot 31.
object spare_sprites[32];
KEEP_FRESH(spare_sprites);

// The title scene's sprites.
constexpr int TITLE_PICTURE = 0, STAMP = 1, TITLE_BAR = 2, PART_A = 3, PART_B = 4, PART_C = 5, UNUSED = 6;
// The pause page's sprites.
constexpr int QUIT_BUTTON = 0, RETURN_BUTTON = 2, DECOR_A = 6, DECOR_B = 8;

constexpr float STAMP_DROP_SPEED = 0.00075f;
constexpr float BAR_SPEED = 0.001f;
constexpr int PAUSE_IDLE_MS = 4000;

void Title_Anim(int i, int anim) { Page_Anim(i, anim, ANIM_ONCE, true); }

} // namespace

object& Page_Sprite(int i) {
    // The sprite array may be null or shorter than MAX_SPRITES, so both bounds are checked.
    if (sprite && i >= 0 && i < no_sprites && i < MAX_SPRITES) return sprite[i];
    return spare_sprites[(unsigned)i % 32u];
}

void Page_Anim(int i, int anim, int state, bool reset) {
    if (!sprite || i < 0 || i >= no_sprites || i >= MAX_SPRITES) return;
    Set_Sprite(i, anim, state, ANIM_ARRAY_SPRITE, reset);
}

void Boot_Redirect_Block(int) {
    // This runs on every call and sends play to episode 0, scene 0.
    episode = 0;
    scene = 0;
    next_scene = true;
}

void Title_Sequence_Block(int f_rate) {
    object& picture = Page_Sprite(TITLE_PICTURE);
    object& stamp = Page_Sprite(STAMP);
    object& bar = Page_Sprite(TITLE_BAR);
    if (Untimed_Step(0)) {
        title_sequence = 1;
        picture.alpha = 0.0f;
        // start_stamp_Y keeps the landing height while the stamp is raised by half its height.
        start_stamp_Y = stamp.y;
        stamp.y -= stamp.height / 2;
        for (int i : {PART_A, PART_B, PART_C, UNUSED}) Page_Sprite(i).alpha = 0.0f;
        cos_scroll = 0.0f;
        activate_bicycle = false;
    }
    if (Untimed_Step(1)) {
        // cos_scroll grows by 0.001 per call up to 1.5, so the drop speed eases from 0.00075 to
        // about 7% of that, since cos(1.5) is about 0.07.
        cos_scroll += 0.001f;
        if (cos_scroll > 1.5f) cos_scroll = 1.5f;
        temp_speed = std::cos(cos_scroll) * STAMP_DROP_SPEED;
        stamp.y += f_rate * temp_speed;
        // On overshoot the stamp is clamped to its landing height, and the sequence moves to step
        // 2.
        if (stamp.y > start_stamp_Y) {
            stamp.y = start_stamp_Y;
            title_sequence = 2;
        }
    }
    if (Untimed_Step(2)) {
        Title_Anim(TITLE_PICTURE, 0);
        Title_Anim(STAMP, 1);
        picture.alpha = 1.0f;
        stamp_sfx = true;
        red_swipe = true;
        swipe_color = 4;
        red_timer = Script_Now() + 50;
        // The 500 given to Next_Step times the wait before step 3.
        Next_Step(500);
    }
    if (Timed_Step(3)) {
        bar.x += f_rate * BAR_SPEED;
        // The bar stops exactly at the picture's x.
        if (bar.x > picture.x) {
            bar.x = picture.x;
            title_sequence = 4;
        }
    }
    // Step 4 is only a wait between the bar and the parts.
    if (Timed_Step(4)) title_sequence = 5;
    if (Timed_Step(5)) {
        Title_Anim(PART_A, 0);
        Page_Sprite(PART_A).alpha = 1.0f;
        bar.alpha = 0.0f;
        Next_Step(400);
    }
    if (Timed_Step(6)) {
        Title_Anim(PART_B, 0);
        Page_Sprite(PART_B).alpha = 1.0f;
        Next_Step(400);
    }
    if (Timed_Step(7)) {
        Title_Anim(PART_C, 0);
        Page_Sprite(PART_C).alpha = 1.0f;
        Next_Step(400);
    }
    if (Timed_Step(8)) {
        Title_Anim(TITLE_PICTURE, 1);
        Next_Step(1000);
    }
    if (Timed_Step(9)) {
        title_sequence = 10;
        Scene_Request(0, 1);
    }
    // The drift reuses cos_scroll, which is already near or at its 1.5 cap, so the stamp rises
    // slowly.
    if (title_sequence > 2) {
        // The landed stamp drifts right and eases upward until the scene changes.
        stamp.x += f_rate * STAMP_DROP_SPEED;
        cos_scroll += 0.001f;
        if (cos_scroll > 1.5f) cos_scroll = 1.5f;
        stamp.y -= f_rate * std::cos(cos_scroll) * STAMP_DROP_SPEED;
    }
}

void Ambience_Start_Block(int) {
    if (Untimed_Step(0)) {
        exhaust_sfx = true;
        title_sequence = 1;
    }
}

// Going back to episode 0, scene 1 sets quit_active and clears trying_to_quit along with the
// fades.
void Pause_Leave_Request() {
    scene = 1;
    fade_out = 10;
    c_fade_out = 10;
    episode = 0;
    quit_active = true;
    trying_to_quit = 0;
    next_scene = true;
}

// The pause page waits for the player: its lamps start swinging after a while, and only its
// buttons (or Escape, see Quit_Code) leave it. A pause that went to the menu by itself left a
// player who stepped away one Escape from the end of the program.
void Pause_Page_Block(int) {
    if (Untimed_Step(0)) {
        Ambience_Stop();
        // Step 1 fires once this four-second title_timer runs out.
        title_timer = Script_Now() + PAUSE_IDLE_MS;
        title_sequence = 1;
    }
    if (Timed_Step(1)) {
        Page_Anim(DECOR_A, 1, ANIM_LOOP, false);
        Page_Anim(DECOR_B, 1, ANIM_LOOP, false);
        title_sequence = 2;
    }
    Clear_Tooltip();
    // The buttons are checked on every call, whatever the step.
    if (Hover_Button(QUIT_BUTTON, "Quit^and_save", button_snd, true)) Pause_Leave_Request();
    if (Hover_Button(RETURN_BUTTON, "Return^to_game", button1_snd, true)) Pause_Return();
}
