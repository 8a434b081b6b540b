// The once-per-frame HUD reactions: exit labels, the quit and stats buttons, the
// confirmation box and its sliders, the bar, portrait and stat tooltips, then the ground
// item label and the inventory grid.
#include "hud/overlays.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "combat/combat.h"
#include "common/call_trace.h"
#include "common/codes.h"
#include "common/game_state.h"
#include "common/input.h"
#include "common/scene_state.h"
#include "common/sound_requests.h"
#include "common/story_state.h"
#include "common/world_state.h"
#include "content/config.h"
#include "content/object_setup.h"
#include "content/record_files.h"
#include "content/save_slots.h"
#include "hud/derived_state.h"
#include "hud/gauges.h"
#include "hud/hud.h"
#include "hud/inventory.h"
#include "hud/inventory_screen.h"
#include "hud/item_names.h"
#include "hud/player_stats.h"
#include "hud/speech.h"
#include "render/font.h"
#include "world/animate.h"

namespace {

// The game's texts show the player's name with "%0.7s"; the '0' flag does nothing for a string.
#pragma GCC diagnostic ignored "-Wformat"

// Exit and ladder labels by level code; nullptr where a level has none.
constexpr int EXIT_LABELS = 83;
// Label table indexed by sector. Every entry holding a '^' has its sector listed in
// two_line_sectors, and every listed sector has a '^' label, so adding or editing a label means
// keeping both in step. Entry 28 is a format string: Exit_Labels prints it with player_name and
// never uses this entry as plain text.
constexpr const char* exit_labels[EXIT_LABELS] = {
    /* 0 */ "Summer_Camp", "Missile^Silos", "Village", nullptr, "Palace",
    /* 5 */ "EscapeHatch", "Boot_Camp", "Casino", "Outskirts", "Pebble^Beach",
    /* 10 */ "Bunker", "Bunker", "Bunker", nullptr, nullptr,
    /* 15 */ "Cave", "Lower_Decks", "Highway", "Go_to_ActII", "Basement",
    /* 20 */ "Basement", "Basement", "Go_to_ActIII", "Cellar", nullptr,
    /* 25 */ "Galleon", nullptr, nullptr, "%0.7s&s^Tent", "Orchard",
    /* 30 */ "Pebble_Bay", "Tunnels", "Boat_Yard", "Battleship", "Submarine^Pen",
    /* 35 */ "Cliffs", "Caves", "???", "Back_Road", "Coastal^Road",
    /* 40 */ "Head^Quarters", "Sarge&s^Hut", "Harry&s^Tent", "Armoury", "Casino",
    /* 45 */ "Gun^Shop", "Casino", nullptr, nullptr, "Closed",
    /* 50 */ "Pebble^Beach", "Summer_Camp", "Summer_Camp", "Boot_Camp", "Village",
    /* 55 */ "Summer_Camp", "Trench", "Trench", "Palace^Gardens", "Outside^Palace",
    /* 60 */ "Hallway", "Library", "Vaults", "Dungeon", "Airfield",
    /* 65 */ "Farmlands", "Highway", "Highway", "Highway", "Farmlands",
    /* 70 */ "Highway", "Village", "Control^Bunker", "Control^Room", "Missile^Silo",
    /* 75 */ "Missile^Silo", "Missile^Silo", "Missile^Silo", "Super^Silo", "Super^Silo",
    /* 80 */ "Super^Missile", "Tunnels", "Head^Quarters"};

// Sectors whose tooltip box gets box code 1 (two lines) instead of 0. Exit_Label_Two_Lines
// searches this list linearly.
constexpr int two_line_sectors[] = {1,  9,  28, 34, 39, 40, 41, 42, 45, 50, 58,
                                    59, 72, 73, 74, 75, 76, 77, 78, 79, 80, 82};

// Exact comparison with 1.0f, so an item that is partly faded counts as hidden and its phase
// ignores it.
bool Shown(int i) { return hud[i].alpha == 1.0f; }

// Collision-box test with strict bounds.
bool On_Box(const object& o, float px, float py) {
    // Tests against w and z as the box corner, not x and y. With w = 10 and box_width = 5, px 12
    // hits while px 10 and 15 miss.
    return o.w < px && px < o.w + o.box_width && o.z < py && py < o.z + o.box_height;
}

// The text and msg_left must be set before Message_Limits, because it places the box from them.
void Tip(const char* text, bool left) {
    Text_Printf(TOOLTIP_TEXT, "%s", text);
    msg_left = left;
    Message_Limits();
}

// Consumes the held item: it clears the item code, both values and the grab flag, then rebuilds
// the inventory state without it. It also clears mouseright so the same press does nothing else.
void Drop_Held_Food() {
    mouse_inv = 0;
    mouse_inv_value = 0;
    mouse_inv_value1 = 0;
    mouse_grabbed = false;
    Calculate_Inventory();
    chute_sfx = true;
    mouseright = false;
}

// With the box's alpha at 0, Confirmation_Box returns early from the next frame on.
void Close_Box() {
    hud[HUD_CONFIRM_BOX].alpha = 0.0f;
    hud[HUD_YES].alpha = 0.0f;
    hud[HUD_NO].alpha = 0.0f;
}

// Keeps a slider ratio within 0 to 1, e.g. 1.3 gives 1 and -0.2 gives 0.
float Clamp_Volume(float v) { return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v); }

// Phase 1: the label of the exit or ladder under the pointer.
void Exit_Labels() {
    // Only in walk mode with the HUD corner up and no reload or weapon switch pending. Text slot 5
    // was already cleared this frame, so an unlabelled exit shows empty text.
    if (!hud_corner || reloading || next_weapon != -1 || game_mode != MODE_WALK || !sprite) return;
    int count = trigger_counter;
    // A counter past the list size reads only up to the list's end.
    if (count > TRIGGER_LIST_SIZE) count = TRIGGER_LIST_SIZE;
    for (int k = 0; k < count; ++k) {
        const int s = trigger_list[k];
        if (s < 0 || s >= MAX_SPRITES) continue;
        object& o = sprite[s];
        // Each trigger or ladder under the pointer overwrites slot 5, so when several overlap the
        // last one in trigger_list wins.
        if (o.moving || (o.type != TRI && o.type != LAD) || !On_Box(o, mouseX, mouseY)) continue;

        // Box code 0 (one line) unless the sector is in two_line_sectors.
        counter[TOOLTIP_TEXT].length = 0;
        const char* label = Exit_Label(o.sector);
        // The name is cut to 7 characters by the precision in "%0.7s".
        if (o.sector == 28)
            Text_Printf(TOOLTIP_TEXT, "%0.7s&s^Tent", player_name);
        else if (label)
            Text_Printf(TOOLTIP_TEXT, "%s", label);
        if (Exit_Label_Two_Lines(o.sector)) counter[TOOLTIP_TEXT].length = 1;

        // onCreate is recomputed every frame for triggers: 0 when open, -1 when closed by the
        // main_mission[1] rules below.
        if (o.type == TRI) {
            o.onCreate = 0;
            // Link -2 stays closed until main_mission[1] reaches 3; link -3 is closed only while
            // main_mission[1] is 0.
            if ((o.linked_sprite == -2 && main_mission[1] != 3) ||
                (o.linked_sprite == -3 && main_mission[1] == 0)) {
                Text_Printf(TOOLTIP_TEXT, "Closed");
                counter[TOOLTIP_TEXT].length = 0;
                o.onCreate = -1;
            }
        }
        // A link from 1 to 24 names a main_mission entry, and the exit is closed while that entry
        // is 0. This rule does not set onCreate.
        if (o.linked_sprite > 0 && o.linked_sprite < 25 && main_mission[o.linked_sprite] == 0) {
            Text_Printf(TOOLTIP_TEXT, "Closed");
            counter[TOOLTIP_TEXT].length = 0;
        }
        // A ladder is closed when its score is -1, or when it is linked to a mission other than
        // the current one.
        if (o.type == LAD && (o.score == -1 || (o.linked_sprite != 0 && o.linked_sprite != mission))) {
            Text_Printf(TOOLTIP_TEXT, "Closed");
            counter[TOOLTIP_TEXT].length = 0;
        }
        // A non-zero sector_action sets msg_left, which puts the tooltip on the side described in
        // item_names.h.
        msg_left = o.sector_action != 0;
        Message_Limits();
    }
}

// Phase 3: the quit button.
void Quit_Button() {
    // Hovering loops anim 19, and leaving plays anim 18 once.
    if (quit_active || reloading || mouseheld || !Shown(HUD_QUIT_BUTTON)) return;
    if (On_Box(hud[HUD_QUIT_BUTTON], testX, testY)) {
        Tip("Quit^Game?", false);
        Set_Sprite(HUD_QUIT_BUTTON, 19, ANIM_LOOP, ANIM_ARRAY_HUD, false);
        on_hud_buttons = true;
        // Clearing mouseleft consumes the click, so no later phase this frame reacts to it.
        if (mouseleft) {
            dialog_active = -1;
            Quit_Code(true);
            switch_n_sfx = true;
            mouseleft = false;
        }
    } else {
        Set_Sprite(HUD_QUIT_BUTTON, 18, ANIM_ONCE, ANIM_ARRAY_HUD, false);
    }
}

// Phase 4: the stats button.
void Stats_Button() {
    object& b = hud[HUD_STATS_BUTTON];
    // An anim of 23 blocks the button entirely.
    if (ply_dead || lock_player || quit_active || reloading || mouseheld || !Shown(HUD_STATS_BUTTON) ||
        b.anim == 23)
        return;
    if (On_Box(b, testX, testY)) {
        Set_Sprite(HUD_STATS_BUTTON, 13, ANIM_LOOP, ANIM_ARRAY_HUD, false);
        on_hud_buttons = true;
        if (mouseleft) {
            dialog_active = -1;
            // The current scene and episode are stored in stats_scene and stats_episode before
            // switching to episode 1, scene 141.
            stats_scene = scene;
            stats_episode = episode;
            episode = 1;
            scene = 141;
            next_scene = true;
            switch_n_sfx = true;
            mouseleft = false;
        }
    } else if (level_up_points == 0) {
        Set_Sprite(HUD_STATS_BUTTON, 12, ANIM_ONCE, ANIM_ARRAY_HUD, false);
    } else if (b.anim != 13) {
        Set_Sprite(HUD_STATS_BUTTON, 13, ANIM_LOOP, ANIM_ARRAY_HUD, false);
    }
}

// Removes the save file of the slot sprite the box was opened for.
void Delete_Save_File() {
    // The path comes from the slot sprite's sector_action plus ".sav". If removal fails,
    // file_to_delete stays set, but the selection and quit_active are reset either way.
    const int s = file_to_delete;
    if (Valid_Sprite(s)) {
        object& slot = sprite[s];
        const std::string name = std::string(Save_Slot_Path(slot.sector_action).s) + ".sav";
        if (Remove_Record_File(name)) {
            slot.file_full = false;
            slot.id = 8;
            slot.rank = 0;
            Set_Sprite(s, 0, ANIM_LOOP, ANIM_ARRAY_SPRITE, false);
            // file_names has entries only for slots 0 to 5.
            if (slot.sector_action >= 0 && slot.sector_action <= 5)
                std::snprintf(file_names[slot.sector_action], sizeof file_names[0], ".........");
            file_to_delete = -1;
        }
    }
    file_selected = -1;
    quit_active = false;
    fall_sfx = true;
}

// Phase 5: the confirmation box.
void Confirmation_Box() {
    // Not used in the shop, and only while the box is fully shown.
    if (Level == LVL_SHOP || hud[HUD_CONFIRM_BOX].alpha != 1.0f) return;

    object& yes = hud[HUD_YES];
    if (On_Box(yes, testX, testY)) {
        // anim still being 14 means the pointer arrived this frame, so the sound plays once on
        // entering.
        if (yes.anim == 14) radio_sfx = true;
        Set_Sprite(HUD_YES, 15, ANIM_LOOP, ANIM_ARRAY_HUD, false);
        if (mouseleft) {
            // The order is: save the config, delete a pending file, then quit.
            quit_active = false;
            click_sfx = true;
            if (in_options) SaveCFG();
            if (file_to_delete != -1) Delete_Save_File();
            if (trying_to_quit == 1) {
                // The level is saved to its slot only when a slot is loaded, the player is walking
                // and the episode is not 0.
                if (current_file != -1 && game_mode == MODE_WALK && episode != 0) {
                    SaveLevel(Save_Slot_Path(current_file));
                }
                fade_out = 15;
                next_scene = true;
                episode = 0;
                scene = 1;
                quit_active = true;
                trying_to_quit = 0;
            }
            // mouseleft is cleared, so the No button below ignores this same click.
            Close_Box();
            mouseleft = false;
        }
    } else {
        Set_Sprite(HUD_YES, 14, ANIM_ONCE, ANIM_ARRAY_HUD, false);
    }

    object& no = hud[HUD_NO];
    if (On_Box(no, testX, testY)) {
        // Same enter-once sound logic as the Yes button, with idle anim 16.
        if (no.anim == 16) radio_sfx = true;
        Set_Sprite(HUD_NO, 17, ANIM_LOOP, ANIM_ARRAY_HUD, false);
        if (mouseleft) {
            click_sfx = true;
            Close_Box();
            quit_active = false;
            mouseleft = false;
        }
    } else {
        Set_Sprite(HUD_NO, 16, ANIM_ONCE, ANIM_ARRAY_HUD, false);
    }

    object& fx_slider = hud[HUD_SFX_SLIDER];
    if (Shown(HUD_SFX_SLIDER) && mouseleft && On_Box(fx_slider, testX, testY)) {
        click_sfx = true;
        // Width runs from the slider's x to the pointer. For example, x 100, pointer 120 and
        // box_width 50 give width 20 and volume 0.4.
        fx_slider.width = testX - fx_slider.x;
        // A zero box_width would divide by zero, so the volume is then left unchanged.
        if (fx_slider.box_width != 0.0f) sfx_volume = Clamp_Volume(fx_slider.width / fx_slider.box_width);
    }
    object& music_slider = hud[HUD_MUSIC_SLIDER];
    if (Shown(HUD_MUSIC_SLIDER) && mouseleft && On_Box(music_slider, testX, testY)) {
        click_sfx = true;
        music_slider.width = testX - music_slider.x;
        if (music_slider.box_width != 0.0f)
            music_volume = Clamp_Volume(music_slider.width / music_slider.box_width);
        update_title = true;
    }
}

// Phase 6: the bar and portrait tooltips, and feeding from the held item.
void Bar_Tooltips() {
    // No tooltips while quitting, dragging, reloading, switching weapon or outside walk mode.
    if (quit_active || mouseheld || reloading || game_mode != MODE_WALK || next_weapon != -1) return;
    if (Player_Present() && Shown(HUD_LIFEBAR) && On_Box(hud[HUD_LIFEBAR], testX, testY)) {
        Text_Printf(TOOLTIP_TEXT, "HEALTH^\xE9\xFB_%i-%i", sprite[p1_id].score, PLY_VITALITY);
        msg_left = true;
        Message_Limits();
    }
    if (Player_Present() && Shown(HUD_EXPBAR) && On_Box(hud[HUD_EXPBAR], testX, testY)) {
        Text_Printf(TOOLTIP_TEXT, "EXPERIENCE^%i-%i", player_experience, player_exp_level);
        msg_left = false;
        Message_Limits();
    }
    // The portraits are tested with On_Rect, while the bars use On_Box.
    if (Shown(HUD_GENERAL) && On_Rect(hud[HUD_GENERAL], testX, testY)) {
        Text_Printf(TOOLTIP_TEXT, "GENERAL^Rank_%i", buddy_rank);
        msg_left = false;
        Message_Limits();
        // Food dropped on the General is removed without calling Calculate_Health.
        if (mouse_grabbed && mouseleft && Is_Food(mouse_inv)) Drop_Held_Food();
    }
    if (Shown(HUD_FACE) && On_Rect(hud[HUD_FACE], testX, testY)) {
        Text_Printf(TOOLTIP_TEXT, "%0.7s^Rank-%i", player_name, player_rank);
        msg_left = true;
        Message_Limits();
        if (mouse_grabbed && mouseleft && Is_Food(mouse_inv)) {
            // Calculate_Health caps the result at PLY_VITALITY, then the food leaves the mouse.
            Calculate_Health(mouse_inv_value);
            Calculate_Lifebar();
            Drop_Held_Food();
        }
    }
}

// Phase 7: the stat items and spending level-up points.
void Stat_Items() {
    // Also skipped while an item is held, so a held item never spends points.
    if (quit_active || mouseheld || mouse_grabbed || reloading || game_mode != MODE_WALK || next_weapon != -1)
        return;
    // HUD items 29 to 34 are tested, but only 31, 32 and 33 show a tooltip.
    for (int i = 29; i <= 34; ++i) {
        if (!On_Rect(hud[i], testX, testY)) continue;
        if (i == 31 && Shown(i)) {
            Text_Printf(TOOLTIP_TEXT, "ACCURACY^%iPt_%i\xC1", stat_accuracy, PLY_ACCURACY);
            msg_left = true;
            Message_Limits();
            // One point per click. Reset_Hud_Stat runs when the last point is spent.
            if (mouseleft && level_up_points > 0) {
                stat_accuracy++;
                place_sfx = true;
                if (--level_up_points == 0) Reset_Hud_Stat();
            }
        } else if (i == 32 && Shown(i)) {
            Text_Printf(TOOLTIP_TEXT, "FIREPOWER^%iPt_%i", stat_rifle_skill, PLY_STRENGTH);
            msg_left = true;
            Message_Limits();
            if (mouseleft && level_up_points > 0) {
                stat_strength++;
                place_sfx = true;
                if (--level_up_points == 0) Reset_Hud_Stat();
            }
        } else if (i == 33 && Shown(i)) {
            Tip("Stats^(TAB)-Key", true);
        }
        // A click over any item from 29 to 34, hidden or not, recomputes the stats and consumes
        // the click.
        if (mouseleft) {
            Calculate_Stats();
            mouseleft = false;
        }
    }
}

}  // namespace

const char* Exit_Label(int sector) {
    // Codes outside 0 to 82 get no label.
    return sector >= 0 && sector < EXIT_LABELS ? exit_labels[sector] : nullptr;
}

bool Exit_Label_Two_Lines(int sector) {
    for (int s : two_line_sectors)
        if (s == sector) return true;
    return false;
}

void Hud_Overlays() {
    Trace_Call("Hud_Overlays");
    // Without the HUD array nothing runs, not even Inventory_Screen.
    if (!hud) return;

    on_hud_buttons = false;
    if (game_mode == MODE_WALK) {
        // Each walk frame starts with empty tooltip text and box code 1. The phases below
        // overwrite both when they find something under the pointer.
        counter[TOOLTIP_TEXT].word[0] = '\0';
        counter[TOOLTIP_TEXT].length = 1;
        radar_on = false;
        // on_the_radar stays set while the left button is held.
        if (!mouseleft) on_the_radar = false;
        if (hud[HUD_RADAR].alpha == 1.0f) radar_on = true;
    }
    // testX/testY is the HUD pointer shifted by the camera, and all phases after Exit_Labels test
    // against it. Exit_Labels uses mouseX/mouseY instead.
    testX = hud_mouseX + camX;
    testY = hud_mouseY + camY;

    Exit_Labels();

    // Resets the buttons to their idle anims, because the quit and stats phases return early while
    // quit_active is set.
    if (quit_active) {
        Set_Sprite(HUD_QUIT_BUTTON, 18, ANIM_ONCE, ANIM_ARRAY_HUD, false);
        Set_Sprite(HUD_STATS_BUTTON, 12, ANIM_ONCE, ANIM_ARRAY_HUD, false);
        Set_Sprite(49, 20, ANIM_ONCE, ANIM_ARRAY_HUD, false);
        Set_Sprite(30, 12, ANIM_ONCE, ANIM_ARRAY_HUD, false);
        Set_Sprite(29, 10, ANIM_ONCE, ANIM_ARRAY_HUD, false);
    }
    Quit_Button();
    Stats_Button();
    Confirmation_Box();
    Bar_Tooltips();
    Stat_Items();

    if (game_mode == MODE_WALK && !ply_dead && !mouseheld && !reloading && next_weapon == -1) Hud_Check();

    // Runs on every call, whatever the mode.
    Inventory_Screen();
}

// Only records the call.
void Time_conversion() { Trace_Call("Time_conversion"); }
