// Portrait conversations: the set-up, the slide-in of the two portraits and the talking
// step that runs the conversation table line by line.
#include "hud/conversations.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "common/call_trace.h"
#include "common/codes.h"
#include "common/fresh_state.h"
#include "common/game_state.h"
#include "common/records.h"
#include "common/scene_state.h"
#include "common/world_state.h"
#include "hud/conversation_table.h"
#include "platform/timer.h"
#include "render/font.h"
#include "world/animate.h"
#include "world/effect_motion.h"

namespace {

// Sprite indices used here: the two portraits, the two speech boxes and the accept and decline
// buttons.
constexpr int LEFT = 2, RIGHT = 5, UPPER_BOX = 3, LOWER_BOX = 4, ACCEPT = 0, DECLINE = 6;

// On these levels every conversation swaps the portraits.
inline constexpr int flipped_levels[] = {LVL_SUB_PEN, LVL_SARGE, LVL_GLASSES, LVL_TUNE, LVL_SHOP, LVL_PATCHES};
inline constexpr int flipped_conversations[] = {61, 64, 65, 67, 68, 69, 70, 71, 72, 73, 77, 78, 79, 81};
constexpr int STATIC_RIGHT = 81;  // its right portrait neither slides nor is waited for

// Puts text slot 0 above slot 1 at the same x. Talk reruns it after each step.
void Lay_Out_Slots() {
    counter[0].x = counter[1].x = -0.2f;
    counter[0].y = 0.56f;
    counter[1].y = 0.0f;
}

// A speech box is drawn round the line it holds: as wide as the line's longest row and as
// tall as its rows, with a margin all round, so that a short line does not stand in the
// corner of a box made for the longest one. Its picture is a plate with rounded corners, so
// it keeps a least size at which they still read as corners.
constexpr float BOX_MARGIN_X = 0.056f, BOX_MARGIN_Y = 0.06f, BOX_LEAST_W = 0.36f, BOX_LEAST_H = 0.24f;
// Scratch space for Font_Layout, with one place per character a font word can hold.
glyph_place box_glyphs[sizeof(font::word)];
KEEP_FRESH(box_glyphs);

// Takes the bounds of the visible glyphs and skips separators. For example, glyphs from x 0.1 to
// 0.3 with width 0.016 give left 0.084 and right 0.316. The width 0.232 + 0.112 = 0.344 is raised
// to the least 0.36. A line with no visible glyph leaves the box as it was.
void Fit_Box(int slot, object& box) {
    const int n = std::min(Font_Layout(slot, box_glyphs, (int)sizeof(font::word)), (int)sizeof(font::word));
    const font& t = counter[slot];
    float left = 0, right = 0, bottom = 0, top = 0;
    bool any = false;
    for (int k = 0; k < n; ++k) {
        const unsigned char c = box_glyphs[k].letter;
        if (c == '_' || c == ' ' || c == '^' || c == '%' || c == 0xFF) continue;
        const glyph_place& g = box_glyphs[k];
        if (!any) {
            left = g.x - t.width, right = g.x + t.width, bottom = g.y - t.height, top = g.y + t.height;
            any = true;
        }
        left = std::min(left, g.x - t.width);
        right = std::max(right, g.x + t.width);
        bottom = std::min(bottom, g.y - t.height);
        top = std::max(top, g.y + t.height);
    }
    if (!any) return;
    box.x = left - BOX_MARGIN_X;
    box.width = std::max(right - left + 2 * BOX_MARGIN_X, BOX_LEAST_W);
    box.height = std::max(top - bottom + 2 * BOX_MARGIN_Y, BOX_LEAST_H);
    // The top edge stays one margin above the highest glyph even when the least height makes the
    // box taller; the extra height goes below.
    box.y = top + BOX_MARGIN_Y - box.height;
}

// Advances the conversation one step once the display time has run out. A skip zeroes the timer,
// except in the choice state, where it waits for an answer.
void Talk(int type, int now) {
    if (skip_text && text_queue != 102) {
        debriefing_timer = 0;
        skip_text = false;
    }
    if (now > debriefing_timer) {
        // 101 is not advanced, so the close below runs on this frame.
        if (text_queue != 101) text_queue += 1;
        // Steps up to 100 play the message effect and restart both box animations. The choice and
        // close states do not.
        if (text_queue <= 100) {
            Message_Fx();
            Set_Sprite(UPPER_BOX, sprite[UPPER_BOX].anim, ANIM_ONCE, ANIM_ARRAY_SPRITE, true);
            Set_Sprite(LOWER_BOX, sprite[LOWER_BOX].anim, ANIM_ONCE, ANIM_ARRAY_SPRITE, true);
        }
        for (int s = 0; s < 2; ++s) {
            counter[s].word[0] = '\0';
            counter[s].alpha = 0.0f;
        }
        sprite[UPPER_BOX].alpha = sprite[LOWER_BOX].alpha = 0.0f;
        sprite[UPPER_BOX].mouseover = sprite[LOWER_BOX].mouseover = false;
        if (text_queue != 101) Conversation_Step(type);
        Lay_Out_Slots();
        for (int s = 0; s < 2; ++s) {
            // Slot 0 speaks through the left portrait and slot 1 through the right, swapped when
            // the conversation is flipped.
            const int portrait = (s == 0) != front_flipped ? LEFT : RIGHT;
            const int n = (int)strnlen(counter[s].word, sizeof(counter[s].word));
            if (n > 0) {
                counter[s].alpha = 1.0f;
                Fit_Box(s, sprite[s == 0 ? UPPER_BOX : LOWER_BOX]);
                // The display time is 100 per character with at least 2000. A 30-character line
                // holds 3000, and a 12-character line holds 2000. When both slots hold text, the
                // lower slot's time is the one kept.
                debriefing_timer = now + (100 * n > 2000 ? 100 * n : 2000);
                sprite[portrait].anim = 1;
            } else {
                sprite[portrait].anim = 0;
            }
        }
    }
    if (text_queue == 101) {
        // After the close, text_queue goes back to 0 and the next scene is requested.
        Conversation_Close(type);
        text_queue = 0;
        next_scene = true;
    }
    // The accept and decline buttons are visible only while decision is 3.
    for (int b : {ACCEPT, DECLINE}) {
        sprite[b].alpha = decision == 3 ? 1.0f : 0.0f;
        if (decision == 3) sprite[b].mouseover = false;
    }
}

}  // namespace

bool Conversation_Flipped(int type) {
    for (int l : flipped_levels)
        if (Level == l) return true;
    // On LVL_JACK every conversation except 16 is flipped.
    if (Level == LVL_JACK && type != 16) return true;
    for (int c : flipped_conversations)
        if (type == c) return true;
    return false;
}

// Runs in three phases by hud_sequence. Phase 0 pushes the portraits off their resting places,
// phase 1 slides them back, and phase 2 talks. The display time is reset at each change of phase.
// f_rate scales the slide per call.
void Display_Front_Message(int type, int f_rate) {
    Trace_Call("Display_Front_Message");
    if (!sprite) return;
    const int now = Now();
    if (f_rate <= 0) f_rate = 1;
    if (f_rate > 100) f_rate = 10;
    front_flipped = Conversation_Flipped(type);
    for (int s = 0; s < 2; ++s) {
        counter[s].width = 0.016f;
        counter[s].height = 0.048f;
    }
    const bool static_right = type == STATIC_RIGHT;
    object& left = sprite[LEFT];
    object& right = sprite[RIGHT];
    if (hud_sequence == 0) {
        hud_start_x = left.x;
        // The left portrait is pushed out by its width, or by half its width when flipped. The
        // right portrait is pushed by half its width, or by its full width when flipped.
        left.x -= front_flipped ? left.width / 2 : left.width;
        hud_start_x1 = right.x;
        if (!static_right) right.x += front_flipped ? right.width : right.width / 2;
        debriefing_timer = 0;
        cos_scroll = 0.0f;
        hud_sequence = 1;
    } else if (hud_sequence == 1) {
        cos_scroll += 0.001f;
        if (cos_scroll > 1.5f) cos_scroll = 1.5f;
        // As cos_scroll climbs toward 1.5, its cosine falls from 1 to about 0.07, so the slide
        // starts fast and slows.
        const float c = std::cos(cos_scroll);
        const float left_step = c * (front_flipped ? left.width / 600 / 2 : left.width / 600) * f_rate;
        const float right_step = c * (front_flipped ? right.width / 600 : right.width / 600 / 2) * f_rate;
        if (left.x < hud_start_x) left.x += left_step;
        if (!static_right && right.x > hud_start_x1) right.x -= right_step;
        // Arrival counts at the resting place too, so a portrait of no width cannot stall.
        if (left.x >= hud_start_x && (static_right || right.x <= hud_start_x1)) {
            left.x = hud_start_x;
            if (!static_right) right.x = hud_start_x1;
            debriefing_timer = 0;
            hud_sequence = 2;
        }
    } else if (hud_sequence == 2) {
        Talk(type, now);
    }
    // Each box is visible only while its slot holds text. With msg_fx on, visible boxes are dimmed
    // to 0.5.
    sprite[UPPER_BOX].alpha = counter[0].alpha;
    sprite[LOWER_BOX].alpha = counter[1].alpha;
    if (msg_fx) {
        if (sprite[UPPER_BOX].alpha != 0.0f) sprite[UPPER_BOX].alpha = 0.5f;
        if (sprite[LOWER_BOX].alpha != 0.0f) sprite[LOWER_BOX].alpha = 0.5f;
    }
}
