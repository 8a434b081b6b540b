// The inventory grid of the walk HUD: highlight, label, use, take, put down and sell price.
#include "hud/inventory_screen.h"

#include <cstdio>
#include <cstring>

#include "combat/combat.h"
#include "common/codes.h"
#include "common/game_state.h"
#include "common/input.h"
#include "common/scene_state.h"
#include "common/sound_requests.h"
#include "common/world_state.h"
#include "hud/derived_state.h"
#include "hud/gauges.h"
#include "hud/hud.h"
#include "hud/inventory.h"
#include "hud/item_names.h"
#include "hud/overlays.h"
#include "hud/player_stats.h"
#include "hud/speech.h"
#include "render/font.h"

namespace {

// Matches only what a held long gun can carry on the mouse, its ground code or its equipped
// marker; Inventory_Screen sends such a stack to Put_Down_Long_Gun instead of Put_Down.
bool Is_Long_Gun_Held(int code) {
    return code == RIFLE || code == RIFLE_EQUIPPED || code == SHOTGUN || code == SHOTGUN_EQUIPPED ||
           code == MACHINEGUN || code == MACHINEGUN_EQUIPPED;
}

// The two halves of a long gun sit in adjacent slots, and these tests let the hovered half light
// up its partner.
bool Is_Left_Half(int code) {
    return code == SLOT_RIFLE_LEFT || code == SLOT_SHOTGUN_LEFT || code == SLOT_MACHINEGUN_LEFT;
}

bool Is_Right_Half(int code) {
    return code == SLOT_RIFLE_RIGHT || code == SLOT_SHOTGUN_RIGHT || code == SLOT_MACHINEGUN_RIGHT;
}

// Clears all four parallel arrays at slot n, so the slot reads as empty (code 0) and keeps no
// stale amount, digits or rounds.
void Empty_Slot(int n) {
    player_inv[n] = 0;
    player_inv_value[n] = 0;
    player_inv_value1[n] = 0;
    player_inv_value2[n] = 0;
}

// The largest amount a slot may hold for a held stack to be put onto it; -1 when the codes
// never stack.
int Stack_Limit(int held, int slot_code) {
    // Any grenade code goes onto any grenade slot code, even when the two codes differ; a slot
    // holding 11 is accepted, one holding 12 is refused.
    if (Is_Grenade_Code(held) && Is_Grenade_Code(slot_code)) return 11;
    // Every other kind stacks only onto exactly its own code.
    if (held != slot_code) return -1;
    switch (held) {
        // 999998 is one below GOLD_CAP, so a slot already at 999999 refuses more gold.
        case GOLD: return 999998;
        case RIFLE_AMMO: return 49;
        case PISTOL_AMMO: return 119;
        case SHELLS: return 79;
        case BULLETS: return 199;
        default: return -1;
    }
}

// The amount of one stackable kind held in the slots (the three grenade codes count as one).
int Stack_Total(int code) {
    int total = 0;
    // The grenade family is summed as one kind, so a stack split across the three grenade codes
    // still counts fully.
    for (int n = 0; n < INV_SLOTS; ++n) {
        const int c = player_inv[n];
        if (Is_Grenade_Code(code) ? Is_Grenade_Code(c) : c == code) total += player_inv_value[n];
    }
    return total;
}

// The slot code and equipment of a held item put down into slot n.
void Store_Held_Code(int n) {
    // An equipped marker first records slot n as the equipped slot and then falls through to its
    // plain kind's slot code, which keeps the equipment when an item goes back down; long guns
    // never reach here, and unlisted codes are stored as they are.
    int code = mouse_inv;
    switch (code) {
        case PISTOL_EQUIPPED: current_weapon = n; [[fallthrough]];
        case PISTOL: code = SLOT_PISTOL; break;
        case HELMET_EQUIPPED: current_helmet = n; [[fallthrough]];
        case HELMET: code = SLOT_HELMET; break;
        case GRENADE_EQUIPPED: current_weapon = n; [[fallthrough]];
        case STICK_GRENADE: case GRENADE: code = GRENADE; break;
        case BOXERS_EQUIPPED: current_boot = n; [[fallthrough]];
        case BOXERS: code = SLOT_BOXERS; break;
        case MEDAL_EQUIPPED: current_medal = n; [[fallthrough]];
        case MEDAL: code = SLOT_MEDAL; break;
        default: break;
    }
    player_inv[n] = code;
}

// The recalculations come after current_weapon changes, so inventory, bullets and stats all read
// the new slot.
void Equip_Weapon(int slot) {
    current_weapon = slot;
    spark_sfx = true;
    Calculate_Inventory();
    Calculate_Bullets();
    Calculate_Stats();
}

// Takes the equipment global by reference, so one helper serves helmet, boots and medal; ammo is
// not recounted because these are not weapons.
void Wear(int& global, int n) {
    global = n;
    spark_sfx = true;
    Calculate_Inventory();
    Calculate_Stats();
}

// Left click on slot n with nothing held: eat, read or equip.
void Use_Slot(int n) {
    const int code = player_inv[n];
    bool used = true;
    if (Is_Food(code)) {
        // Heals by the slot's amount and then empties the slot, so each food item is eaten once.
        Calculate_Health(player_inv_value[n]);
        Calculate_Lifebar();
        Empty_Slot(n);
        Calculate_Inventory();
        medikit_sfx = true;
    } else if (code == BOOK && Player_Present()) {
        // value1 is the book's kind: kind 0 gives 5 experience per value point (value 10 gives
        // 50), and kinds 1 to 3 unlock a skill and show its message; any kind is used up.
        switch (player_inv_value1[n]) {
            case 0: Calculate_Exp(p1_id, 5 * player_inv_value[n]); break;
            case 1: has_grenade = true; Display_Message(p1_id, MSG_GRENADE); break;
            case 2: has_water = true; Display_Message(p1_id, MSG_SWIM); break;
            case 3: has_pistol = true; Display_Message(p1_id, MSG_PISTOL); break;
            default: break;
        }
        Empty_Slot(n);
        Calculate_Inventory();
        chute_sfx = true;
    } else if (code == SLOT_MACHINEGUN_LEFT || code == SLOT_SHOTGUN_LEFT ||
               (code == SLOT_RIFLE_LEFT && Player_Present())) {
        // Returns before clearing mouseleft; otherwise the right half n + 1 is equipped, because
        // current_weapon always names a long gun's right half.
        if (n + 1 >= INV_SLOTS) return;  // a left half cannot end a row
        if (code == SLOT_RIFLE_LEFT) sprite[p1_id].update = true;
        Equip_Weapon(n + 1);
    } else if (code == SLOT_MACHINEGUN_RIGHT || code == SLOT_SHOTGUN_RIGHT ||
               (code == SLOT_RIFLE_RIGHT && Player_Present())) {
        if (code == SLOT_RIFLE_RIGHT) sprite[p1_id].update = true;
        Equip_Weapon(n);
    } else if (code == SLOT_PISTOL && Player_Present()) {
        // Without the pistol skill only a message appears, yet the click still counts as used.
        if (!has_pistol)
            Display_Message(p1_id, MSG_NOUSE);
        else
            Equip_Weapon(n);
    } else if (code == SLOT_HELMET) {
        Wear(current_helmet, n);
    } else if (code == GRENADE) {
        Equip_Weapon(n);
    } else if (code == SLOT_BOXERS) {
        Wear(current_boot, n);
    } else if (code == SLOT_MEDAL) {
        Wear(current_medal, n);
    } else {
        used = false;
    }
    // Consumes the click so later handlers in the same frame that read mouseleft do not act on it;
    // a slot with nothing usable leaves it set.
    if (used) mouseleft = false;
}

// Left click on slot n with an item other than a long gun held.
void Put_Down(int n) {
    const int slot_code = player_inv[n];
    if (slot_code != 0) {
        const int limit = Stack_Limit(mouse_inv, slot_code);
        // A refused stack leaves slot, mouse and mouseleft untouched.
        if (limit < 0 || player_inv_value[n] > limit) return;  // refused: stays on the mouse
        // Calculate_Item takes a pickup code, so a grenade slot is passed as STICK_GRENADE; the
        // other stackables use one code for ground and slot.
        const int code = Is_Grenade_Code(slot_code) ? STICK_GRENADE : slot_code;
        // Calculate_Item may spread the amount over any matching slot, so the amount taken is
        // measured as the change in the family total: holding 30 rifle ammo with totals of 40
        // before and 60 after, 20 were taken and 10 stay on the mouse.
        const int before = Stack_Total(code);
        Calculate_Item(mouse_inv_value, code, -1, mouse_inv_value1, mouse_inv_value2);
        const int taken = Stack_Total(code) - before;
        if (taken < mouse_inv_value) {
            // The slots could not take the whole stack: what is left stays on the mouse
            // rather than being lost.
            if (taken > 0) {
                mouse_inv_value -= taken;
                click_off_sfx = true;
                Calculate_Inventory();
            }
            mouseleft = false;
            return;
        }
    } else {
        // An empty slot takes the whole held item; its code is written by Store_Held_Code below.
        player_inv_value[n] = mouse_inv_value;
        player_inv_value1[n] = mouse_inv_value1;
        player_inv_value2[n] = mouse_inv_value2;
    }
    // After a full merge this rewrites slot n with the code derived from the held one, which also
    // re-equips an equipped grenade stack.
    Store_Held_Code(n);
    mouse_grabbed = false;
    click_off_sfx = true;
    Calculate_Inventory();
    mouseleft = false;
}

// Left click on slot n with a long gun held: it takes slots n and n + 1 of one row.
void Put_Down_Long_Gun(int n) {
    struct family { int ground, marker, left, right; };
    constexpr family families[] = {
        {RIFLE, RIFLE_EQUIPPED, SLOT_RIFLE_LEFT, SLOT_RIFLE_RIGHT},
        {SHOTGUN, SHOTGUN_EQUIPPED, SLOT_SHOTGUN_LEFT, SLOT_SHOTGUN_RIGHT},
        {MACHINEGUN, MACHINEGUN_EQUIPPED, SLOT_MACHINEGUN_LEFT, SLOT_MACHINEGUN_RIGHT}};
    for (const family& f : families) {
        // Only the family whose ground code or marker matches the held item passes; clearing
        // mouseleft after a put makes every later family skip.
        if (!mouseleft || !mouse_grabbed || (mouse_inv != f.ground && mouse_inv != f.marker)) continue;
        // A long gun cannot be put down while reloading or while a weapon switch is pending.
        if (reloading || next_weapon != -1) continue;
        // Slots form rows of four: n % 4 == 3 is a row's last column, and refusing it also keeps n
        // + 1 within the 16 slots (15 % 4 == 3); both slots must be empty.
        if (n % 4 == 3 || player_inv[n] != 0 || player_inv[n + 1] != 0) continue;
        // An equipped long gun stays equipped through its right half.
        if (mouse_inv == f.marker) current_weapon = n + 1;
        // Both halves carry the same amount, digits and rounds.
        for (int k = n; k <= n + 1; ++k) {
            player_inv_value[k] = mouse_inv_value;
            player_inv_value1[k] = mouse_inv_value1;
            player_inv_value2[k] = mouse_inv_value2;
        }
        player_inv[n] = f.left;
        player_inv[n + 1] = f.right;
        mouse_grabbed = false;
        click_off_sfx = true;
        Calculate_Inventory();
        mouseleft = false;
    }
}

// Right click on slot n with nothing held: the item goes onto the mouse.
void Take_Onto_Mouse(int n) {
    const int code = player_inv[n];
    mouse_inv = code;
    mouse_inv_value = player_inv_value[n];
    mouse_inv_value2 = player_inv_value2[n];
    // If the slot is the one the global marks as equipped, the item goes onto the mouse as its
    // equipped marker and the global becomes -1, so Store_Held_Code can restore it; otherwise it
    // becomes its ground code.
    auto marker_if = [&](int& global, int slot, int marker, int ground) {
        if (global == slot) {
            mouse_inv = marker;
            global = -1;
        } else {
            mouse_inv = ground;
        }
    };
    switch (code) {
        case GRENADE:
            mouse_inv_value1 = player_inv_value1[n];
            marker_if(current_weapon, n, GRENADE_EQUIPPED, STICK_GRENADE);
            break;
        case SLOT_RIFLE_LEFT: case SLOT_SHOTGUN_LEFT: case SLOT_MACHINEGUN_LEFT: {
            const int right = n + 1;
            const int marker = code == SLOT_RIFLE_LEFT ? RIFLE_EQUIPPED
                               : code == SLOT_SHOTGUN_LEFT ? SHOTGUN_EQUIPPED : MACHINEGUN_EQUIPPED;
            const int ground = code == SLOT_RIFLE_LEFT ? RIFLE : code == SLOT_SHOTGUN_LEFT ? SHOTGUN : MACHINEGUN;
            // A left half reads its digits from the right half and empties it; slot n itself is
            // emptied at the end, and the equipped test uses the right half, as current_weapon
            // does.
            if (right < INV_SLOTS) {
                mouse_inv_value1 = player_inv_value1[right];
                Empty_Slot(right);
            }
            marker_if(current_weapon, right, marker, ground);
            break;
        }
        case SLOT_RIFLE_RIGHT: case SLOT_SHOTGUN_RIGHT: case SLOT_MACHINEGUN_RIGHT: {
            const int marker = code == SLOT_RIFLE_RIGHT ? RIFLE_EQUIPPED
                               : code == SLOT_SHOTGUN_RIGHT ? SHOTGUN_EQUIPPED : MACHINEGUN_EQUIPPED;
            const int ground = code == SLOT_RIFLE_RIGHT ? RIFLE : code == SLOT_SHOTGUN_RIGHT ? SHOTGUN : MACHINEGUN;
            mouse_inv_value1 = player_inv_value1[n];
            // For a right half the left neighbour is emptied here and slot n below.
            if (n - 1 >= 0) Empty_Slot(n - 1);
            marker_if(current_weapon, n, marker, ground);
            break;
        }
        case SLOT_PISTOL:
            mouse_inv_value1 = player_inv_value1[n];
            marker_if(current_weapon, n, PISTOL_EQUIPPED, PISTOL);
            break;
        case SLOT_HELMET: marker_if(current_helmet, n, HELMET_EQUIPPED, HELMET); break;
        case SLOT_BOXERS: marker_if(current_boot, n, BOXERS_EQUIPPED, BOXERS); break;
        case SLOT_MEDAL: marker_if(current_medal, n, MEDAL_EQUIPPED, MEDAL); break;
        // Gold leaving its slot clears the gold slot index.
        case GOLD: current_gold = -1; break;
        case BOOK: mouse_inv_value1 = player_inv_value1[n]; break;
        default: break;
    }
    // Slot n is emptied only after all its values have been copied to the mouse.
    Empty_Slot(n);
    click_off_sfx = true;
    mouse_grabbed = true;
    Calculate_Inventory();
    mouseright = false;
}

}  // namespace

void Inventory_Screen() {
    // Returns without doing anything when there is no HUD, outside walk mode, or while mouseheld
    // is set.
    if (!hud || game_mode != MODE_WALK || mouseheld) return;

    // Flashes are cleared each frame and set again only on the hovered slot; while the player is
    // dead they keep their last state.
    if (!ply_dead)
        for (int i = 0; i < INV_SLOTS; ++i) hud[HUD_INV_FIRST + i].flash_target = false;

    on_the_inv = false;
    inv_slot_hovered = -1;
    if (!quit_active && !ply_dead) {
        for (int n = 0; n < INV_SLOTS; ++n) {
            object& item = hud[HUD_INV_FIRST + n];
            if (!On_Rect(item, testX, testY)) continue;
            inv_slot_hovered = n;
            const int code = player_inv[n];

            item.flash_target = true;
            // The partner half of a long gun lights up too, with bounds checks at both ends of the
            // slots.
            if (Is_Left_Half(code) && n + 1 < INV_SLOTS) hud[HUD_INV_FIRST + n + 1].flash_target = true;
            if (Is_Right_Half(code) && n > 0) hud[HUD_INV_FIRST + n - 1].flash_target = true;

            // The slot label is shown only while nothing is held on the mouse.
            if (!mouse_grabbed) {
                on_the_inv = true;
                msg_left = false;
                counter[TOOLTIP_TEXT].length = 1;
                Slot_Label(n);
                Message_Limits();
            }

            // Each handler tests its own state: Use_Slot and Put_Down clear mouseleft once they
            // act, Put_Down_Long_Gun checks the click and held item itself, and a right click
            // takes an item only when none is held, no reload or switch is pending and the slot is
            // not empty.
            if (mouseleft && !mouse_grabbed) Use_Slot(n);
            if (mouseleft && mouse_grabbed && !Is_Long_Gun_Held(mouse_inv)) Put_Down(n);
            Put_Down_Long_Gun(n);
            if (mouseright && !mouse_grabbed && !reloading && next_weapon == -1 && player_inv[n] != 0)
                Take_Onto_Mouse(n);
        }
    }

    // The sell price of the hovered slot near a seller.
    if (near_sell && !reloading && next_weapon == -1 && on_the_inv && inv_slot_hovered != -1) {
        // The sell price is half of Get_Cost for the slot: a pistol of value 1 costs 1000 and
        // sells for 500; gold and empty slots show no price.
        const int code = player_inv[inv_slot_hovered];
        if (code != 0 && code != GOLD) {
            const int price = Get_Cost(inv_slot_hovered, 2) / 2;
            // The label is copied out first because the new tooltip text, written into the same
            // counter, includes it.
            char label[sizeof counter[TOOLTIP_TEXT].word];
            std::snprintf(label, sizeof label, "%s", counter[TOOLTIP_TEXT].word);
            Text_Printf(TOOLTIP_TEXT, "%s^\xF4\xE2+%i", label, price);
            // Length 2 gives the box the taller size that holds the extra price line.
            counter[TOOLTIP_TEXT].length = 2;
            Message_Limits();
        }
    }
}
