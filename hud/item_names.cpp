// Item names, prices and the tooltip box of the walk HUD.
#include "hud/item_names.h"

#include <algorithm>
#include <cstring>

#include "camp/camp.h"
#include "common/call_trace.h"
#include "common/codes.h"
#include "common/fresh_state.h"
#include "common/game_state.h"
#include "common/input.h"
#include "common/records.h"
#include "common/world_state.h"
#include "hud/hud.h"
#include "hud/item_labels.h"
#include "hud/weapons.h"
#include "render/font.h"
#include "world/animate.h"

namespace {

constexpr int TIP_BOX = 6;   // the tooltip's backing box (HUD item)

// N is the table's own length, so an out-of-range value writes nothing and returns false, leaving
// the earlier text.
template <int N>
bool Write_Label(const item_label (&table)[N], int value) {
    if (value < 0 || value >= N) return false;
    Text_Printf(TOOLTIP_TEXT, "%s", table[value].text);
    counter[TOOLTIP_TEXT].length = table[value].box;
    return true;
}

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
#pragma GCC diagnostic ignored "-Wformat-security"
// The formats come from label tables rather than literals, which is why those format warnings are
// switched off; the float is passed as a double, as variadic arguments require.
void Write_Format(const char* format, int value) { Text_Printf(TOOLTIP_TEXT, format, value); }
void Write_Format(const char* format, float a, int b) { Text_Printf(TOOLTIP_TEXT, format, (double)a, b); }
void Write_Format(const char* format, int a, int b) { Text_Printf(TOOLTIP_TEXT, format, a, b); }
#pragma GCC diagnostic pop

// A linear search in which the first entry with that code wins; without a match the text is left
// as it was.
bool Write_Value_Label(const value_label* table, int n, int code, int value) {
    for (int i = 0; i < n; ++i) {
        if (table[i].code == code) {
            Write_Format(table[i].format, value);
            return true;
        }
    }
    return false;
}

void Write_Medal(int value, int value1) {
    constexpr int n = (int)(sizeof(medal_labels) / sizeof(medal_labels[0]));
    // value1 picks the medal's format and value fills it; a value1 outside the table writes
    // nothing.
    if (value1 >= 0 && value1 < n) Write_Format(medal_labels[value1], value);
}

void Write_Book(int value, int value1) {
    // Book kind 0 prints its value through a format, kinds 1 to 3 print plain text, and any other
    // kind writes nothing.
    if (value1 == 0) Write_Format(book_labels[0], value);
    else if (value1 > 0 && value1 < 4) Text_Printf(TOOLTIP_TEXT, "%s", book_labels[value1]);
}

void Write_Card(int value) {
    constexpr int n = (int)(sizeof(card_names) / sizeof(card_names[0]));
    if (value >= 0 && value < n) Text_Printf(TOOLTIP_TEXT, "CARD^%s", card_names[value]);
}

// Labels shared by the ground and the slots: a code without a label leaves the text.
bool Write_Common_Label(int code, int value, int value1) {
    switch (code) {
    case 25: Write_Book(value, value1); return true;
    case 31: Write_Label(valuable_labels, value); return true;
    case 42: Write_Card(value); return true;
    default: break;
    }
    if (code == 43) return false;  // the golden apple reads differently on the ground and in a slot
    // Any other code falls back to the ground value table, which fails for codes it does not list.
    return Write_Value_Label(ground_value_labels, (int)(sizeof(ground_value_labels) / sizeof(value_label)),
                             code, value);
}

void Write_Ground_Label(int code, int value, int value1) {
    if (Write_Common_Label(code, value, value1)) return;
    // Reached only when no shared label applied; codes not listed here leave the text unchanged.
    switch (code) {
    case 5: Write_Label(rifle_labels, value); break;
    case 9: Write_Label(pistol_labels, value); break;
    case 14: Write_Label(helmet_labels, value); break;
    case 17: Write_Label(boxers_labels, value); break;
    case 20: Write_Medal(value, value1); break;
    case 27: Write_Label(watch_labels, value); break;
    case 28: Text_Printf(TOOLTIP_TEXT, "%s", "STICK^GRENADE"); break;
    case 32: Write_Label(shotgun_labels, value); break;
    case 37: Write_Label(machinegun_labels, value); break;
    case 43: Write_Format("GOLD_APPLE^\xF9\xA1+%i", value); break;
    default: break;
    }
}

void Write_Watch() {
    // Converts 24-hour to 12-hour time: 13 reads 1PM, 12 stays 12PM, and 0 reads 0AM; minutes up
    // to 9 get a leading zero, so 5 reads 05.
    int h = hours;
    const char* half = "AM";
    if (h >= 12 && h <= 23) {
        half = "PM";
        if (h != 12) h -= 12;
    }
    Text_Printf(TOOLTIP_TEXT, minutes <= 9 ? "WATCH^%i:0%i%s" : "WATCH^%i:%i%s", h, minutes, half);
}

}  // namespace

void Slot_Label(int slot) {
    if (slot < 0 || slot >= 16) return;
    const int code = player_inv[slot], value = player_inv_value[slot], value1 = player_inv_value1[slot],
              value2 = player_inv_value2[slot];
    // Slot-specific value labels are tried first, then the shared ones, then the per-code switch.
    counter[TOOLTIP_TEXT].length = 1;
    if (Write_Value_Label(slot_value_labels, (int)(sizeof(slot_value_labels) / sizeof(value_label)), code, value))
        return;
    if (Write_Common_Label(code, value, value1)) return;
    switch (code) {
    case 27: Write_Watch(); break;
    case 6: case 7: case 8: case 33: case 34: case 35: case 38: case 39: case 40: case 10: case 11:
        Calculate_Weapon_Text(slot, TOOLTIP_TEXT);
        break;
    case 15: case 16:
    case 18: case 19: {
        // Codes 15 and 16 are helmets, 18 and 19 are boxers, and each kind picks its worn label
        // table.
        const bool helmet = code <= 16;
        const char* const* table = helmet ? worn_helmet_labels : worn_boxers_labels;
        // A value outside 0..5 writes nothing.
        if (value < 0 || value > 5) break;
        counter[TOOLTIP_TEXT].length = 2;
        // A helmet of value 0 gets plain text and the small box (length 0); value 5 prints value1
        // and value2, and the others print the defense from GetItemDefense with value2.
        if (helmet && value == 0) {
            Text_Printf(TOOLTIP_TEXT, "%s", table[0]);
            counter[TOOLTIP_TEXT].length = 0;
        } else if (value == 5) {
            Write_Format(table[5], value1, value2);
        } else {
            Write_Format(table[value], GetItemDefense(slot), value2);
        }
        break;
    }
    case 21: case 22: Write_Medal(value, value1); break;
    default: break;
    }
}

void Hud_Check() {
    Trace_Call("Hud_Check");
    // no_fx is clamped to 0..MAX_FX before it indexes Fx.
    const int count = no_fx < 0 ? 0 : (no_fx > MAX_FX ? MAX_FX : no_fx);
    for (int i = 0; Fx && i < count; ++i) {
        const object& f = Fx[i];
        if (f.type != PKU) continue;
        const float o = Calculate_Offset(false);
        fx_offset = o;
        // The hit area is the item's middle half, widened by the offset on every side: with width
        // 1 and offset 0 it spans x + 0.25 to x + 0.75.
        const bool inside = f.x + f.width / 4 - o < mouseX && mouseX < f.x + f.width - f.width / 4 + o &&
                            f.y + f.height / 4 - o < mouseY && mouseY < f.y + f.height - f.height / 4 + o;
        if (!inside) continue;
        // When several items lie under the pointer, the last one's label wins; Message_Limits runs
        // even when none matched.
        counter[TOOLTIP_TEXT].length = 1;
        if (p1_id >= 0 && p1_id < MAX_SPRITES && sprite)
            msg_left = f.x > sprite[p1_id].w + sprite[p1_id].box_width / 2;
        Write_Ground_Label(f.item_type, f.value, f.value1);
    }
    Message_Limits();
}

int Get_Cost(int id, int pickup) {
    int code = 0, value = 0, value1 = 0;
    // pickup chooses the source: 1 a ground item, 2 an inventory slot, 0 the held item; any other
    // value costs 0.
    if (pickup == 1) {
        if (!Fx || id < 0 || id >= MAX_FX) return 0;
        code = Fx[id].item_type;
        value = Fx[id].value;
        value1 = Fx[id].value1;
    } else if (pickup == 2) {
        if (id < 0 || id >= 16) return 0;
        code = player_inv[id];
        value = player_inv_value[id];
        value1 = player_inv_value1[id];
    } else if (pickup == 0) {
        code = mouse_inv;
        value = mouse_inv_value;
        value1 = mouse_inv_value1;
    } else {
        return 0;
    }
    switch (code) {
    case 3: case 27: return 100;
    case 4: case 23: case 26: case 43: case 45: return 50;
    case 31: case 42: return 2;
    case 25:
        switch (value1) {
        case 0: return 20 * value;
        case 1: return 750;
        case 2: return 3000;
        case 3: return 1500;
        default: return 0;
        }
    case 14: case 15: case 16: case 17: case 18: case 19:
        return value == 0 ? 150 : (value == 5 ? 550 : 0);
    case 28: case 29: case 30: return 5 * value;
    // Ammo costs 2 per round, so 30 rounds cost 60; grenades cost 5 each and medals 250 per value.
    case 2: case 13: case 36: case 41: return 2 * value;
    case 20: case 21: case 22: return 250 * value;
    case 5: case 6: case 7: case 8: {
        constexpr int prices[] = {550, 1500, 2500, 3500};
        return value >= 0 && value < 4 ? prices[value] : 0;
    }
    case 32: case 33: case 34: case 35: return value == 0 ? 550 : (value == 1 ? 1500 : 0);
    case 37: case 38: case 39: case 40: return value == 0 ? 550 : 0;
    case 9: case 10: case 11: {
        constexpr int prices[] = {450, 1000, 2000, 3000, 200};
        return value >= 0 && value < 5 ? prices[value] : 0;
    }
    default: return 0;
    }
}

namespace {
// Sized to the text buffer, so a full caption's layout fits.
glyph_place tip_glyphs[sizeof(font::word)];
// The box's own width (the HUD layout's), and the width this step last gave it: a box whose
// width is still the one given here is brought back to its own before it is fitted again.
float tip_own_width = 0.0f, tip_given_width = -1.0f;
KEEP_FRESH(tip_glyphs, tip_own_width, tip_given_width);

// The box is as wide as a caption of a dozen letters; a longer caption (a page's larger
// letters, a two-word line) would run out of it, its last letters over the box's rim or past
// it. Such a box grows to hold the caption with the margin it has on the left, away from the
// pointer: leftward for a caption left of the pointer, rightward for one right of it.
void Fit_Box_To_Caption(font& t, object& b) {
    // If the layout changed the width since the last fit, that new width becomes the box's own.
    if (b.width != tip_given_width) tip_own_width = b.width;
    b.width = tip_own_width;
    tip_given_width = b.width;
    const int n = std::min(Font_Layout(TOOLTIP_TEXT, tip_glyphs, (int)sizeof(font::word)), (int)sizeof(font::word));
    bool any = false;
    float left = 0, right = 0;
    for (int k = 0; k < n; ++k) {
        const unsigned char c = tip_glyphs[k].letter;
        if (c == '_' || c == ' ' || c == '^' || c == '%' || c == 0xFF) continue;
        // Each visible letter spans its centre plus and minus the font's width; the skipped
        // characters never widen the box.
        const float x0 = tip_glyphs[k].x - t.width, x1 = tip_glyphs[k].x + t.width;
        left = any ? std::min(left, x0) : x0;
        right = any ? std::max(right, x1) : x1;
        any = true;
    }
    if (!any) return;
    // With the box at x 1, width 2, and letters from 1.1 to 3.4, the margin is 0.1 and the need is
    // 3.4 + 0.1 - 3 = 0.5, so the width becomes 2.5.
    const float margin = std::max(left - b.x, 0.0f);
    const float need = right + margin - (b.x + b.width);
    if (need <= 0.0f) return;
    b.width += need;
    tip_given_width = b.width;
    // When msg_left is false, box and text both move left by the growth, so the box grows toward
    // the left.
    if (!msg_left) {
        b.x -= need;
        t.x -= need;
    }
}
}  // namespace

void Message_Limits() {
    Trace_Call("Message_Limits");
    font& t = counter[TOOLTIP_TEXT];
    float x = real_mouseX, y = real_mouseY;
    // msg_left moves the caption right of the pointer.
    if (msg_left) x = real_mouseX + 0.45f;
    const int target = pkp_msg_target;
    // A valid pickup-message target anchors the caption under that ground item, in view
    // coordinates, instead of at the pointer.
    if (target != -1 && Fx && target >= 0 && target < MAX_FX) {
        x = Fx[target].x + Fx[target].width / 2 + camX - 0.1f;
        y = Fx[target].y + 2.2f * Fx[target].height + camY;
    } else {
        x = x - 0.3f;
    }
    t.x = x;
    t.y = y;
    if (!hud) return;
    object& b = hud[TIP_BOX];
    b.x = x - 0.04f;
    b.y = y - 0.12f;
    b.height = 6 * t.height;
    // t.length sets the box height in text heights: 3 for 0, 8 for 2, 13 for 4, and 6 for any
    // other.
    switch (t.length) {
    case 0:
        b.y += 0.075f;
        b.height = 3 * t.height;
        break;
    case 2:
        b.y -= 0.06f;
        b.height = 8 * t.height;
        break;
    case 4:
        t.y += 0.1f;
        b.y -= 0.1f;
        b.height = 13 * t.height;
        break;
    default: break;
    }
    if (t.word[0] != '\0') Fit_Box_To_Caption(t, b);
    // An exit at the side of the screen, a ground item at its top: the caption and its box
    // stay whole inside the view.
    if (t.word[0] != '\0') Keep_Text_In_View(TOOLTIP_TEXT, b);
    // An empty caption hides the box.
    b.alpha = t.word[0] != '\0' ? 1.0f : 0.0f;
    if (Level == LVL_SHOP || Level == LVL_FILE_SELECT) Set_Sprite(TIP_BOX, 2, ANIM_LOOP, ANIM_ARRAY_HUD, false);
}

// It does nothing beyond recording the call.
void Reset_Hud_Stat() { Trace_Call("Reset_Hud_Stat"); }
