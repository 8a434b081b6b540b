// Drops from the fallen: an ordinary kill leaves what the player is short of, special victims
// leave their own fixed loot.
#include "hud/drops.h"

#include <cstdlib>

#include "combat/ordnance.h"
#include "common/call_trace.h"
#include "common/codes.h"
#include "common/game_state.h"
#include "common/ground_items.h"
#include "common/scene_state.h"
#include "common/story_state.h"
#include "common/world_state.h"
#include "content/level_table.h"
#include "content/scene_loader.h"
#include "hud/derived_state.h"
#include "hud/hud.h"
#include "hud/inventory.h"
#include "hud/player_stats.h"
#include "hud/speech.h"
#include "world/effects.h"

namespace {

// Story flags of global_objects that keep once-only drops from dropping again.
constexpr int FLAG_MAGAZINES = 28;
constexpr int FLAG_PLATE = 84;
constexpr int FLAG_TEA_CUP = 85;
constexpr int FLAG_PAINTING = 86;
constexpr int FLAG_POSTER = 87;
constexpr int TENT_MAGAZINES = 4; // tent_objects entry of the dirty magazines

// Valuable kinds dropped by name.
constexpr int V_SPARE_A = 0, V_SPARE_B = 1, V_SPARE_C = 2, V_GOLD_CROWN = 3, V_MAGAZINES = 4;
constexpr int V_PAINTING = 17, V_PLATE = 23, V_TEA_CUP = 24, V_POSTER = 28, V_FIRE_VEST = 29, V_GAS_MASK = 30;

// The drops of one call: all made at the victim's centre.
struct dropper {
    float x, y;
    int linked;
    int last_code = -1; // code of the last item actually made

    // Every item is a PKU effect at the centre, with w and z also set to the centre; code and the
    // three values go to i_type, i_value, i_value1 and i_value2. It returns New_FX's result, so
    // callers can tell a refused drop.
    bool Drop(int code, int value, int value1 = 0, int value2 = 0) {
        const bool made = New_FX({.x = x, .y = y, .w = x, .z = y, .anim = 13, .anim_state = 2, .box_width = 0.1f,
                                  .box_height = 0.1f, .width = 0.1f, .height = 0.1f, .priority = 3, .type = PKU,
                                  .i_value = value, .i_type = code, .linked_sprite = linked, .tex_id = 2,
                                  .i_value1 = value1, .i_value2 = value2});
        if (made) last_code = code;
        return made;
    }
    // Adds Plus_Gold_Percent of amount on top, so each call works out its own bonus.
    void Gold(int amount) { Drop(GOLD, amount + Plus_Gold_Percent(amount)); }
};

// Undead victims never drop gold, cards or watches. In Ordinary_Kill they keep the shotgun weight
// even when the player has no shotgun.
bool Undead(const object& v) { return v.sector == UNIT_SKELETON || v.sector == UNIT_DEAD_CHIEF; }

// Without a player, health reads as 0.
int Player_Health() { return Player_Present() ? sprite[p1_id].score : 0; }

// What the player holds, carries in view and has lying about, by family.
int Rifle_Need() { return INV_RIFLE_ADD + INV_RIFLE_COUNT + FX_RIFLE_COUNT; }
int Shotgun_Need() { return INV_SHOTGUN_ADD + INV_SHOTGUN_COUNT + FX_SHOTGUN_COUNT; }
int Machine_Need() { return INV_MACHINE_ADD + INV_MACHINE_COUNT + FX_MACHINE_COUNT; }
int Pistol_Need() { return INV_PISTOL_ADD + INV_PISTOL_COUNT + FX_PISTOL_COUNT; }

// The ammunition drop of an ordinary kill, by the choice c = 0..4.
void Ammunition(dropper& d, int c) {
    switch (c) {
        case 0: d.Drop(BREAD, 30); break;
        case 1: d.Drop(PISTOL_AMMO, 150); break;
        case 2: d.Drop(SHELLS, 60); break;
        case 3: d.Drop(BULLETS, 200); break;
        default: d.Drop(RIFLE_AMMO, 32); break;
    }
}

// A once-only story drop: its flag is set only when the item was really made, so a refused
// drop can come again.
void Story_Drop(dropper& d, int kind, int flag) {
    if (d.Drop(VALUABLE, kind)) global_objects[flag] = 1;
}

void Ordinary_Kill(dropper& d, const object& v) {
    // Two kills in three drop nothing.
    if (rand() % 3 != 0) return;
    const bool undead = Undead(v);
    // r splits the remaining kills: 0..86 ammunition or gold, 87..89 apple, 90..94 grenade, 95..97
    // card, 98 watch, and 99 a story valuable half the time.
    const int r = rand() % 100;
    if (r <= 86) {
        // Each family the player is short of weighs 6. Pistol and machine gun count as short at 10
        // or fewer, shotgun and rifle at 6 or fewer; a family the player lacks weighs 0.
        int pistol = Pistol_Need() <= 10 ? 6 : 0;
        int machine = Machine_Need() <= 10 ? 6 : 0;
        int shotgun = Shotgun_Need() <= 6 ? 6 : 0;
        int rifle = Rifle_Need() <= 6 ? 6 : 0;
        const int health = 0;
        if (!has_machine) machine = 0;
        if (!has_pistol) pistol = 0;
        if (!has_rifle) rifle = 0;
        if (!has_shotgun && !undead) shotgun = 0;
        const int total = pistol + machine + shotgun + rifle + health;
        // Weights are multiples of 6, so total is 0, 6, 12, 18 or 24. Example: only the pistol
        // short gives total 6 and threshold 60, so 60 of these kills in 100 take the gold branch.
        // Nothing short gives 100, so no ammunition at all; three or four short gives 0.
        const int threshold = total > 12 ? 0 : total >= 7 ? 30 : total >= 1 ? 60 : 100;
        const int s = rand() % 100;
        if (s < threshold) {
            // Gold comes on only half of these, never from undead. Rank 3 gives 1..300 before the
            // bonus. Otherwise this branch drops nothing.
            if (!undead && rand() % 2 == 0) {
                const int range = (v.rank >= 1 ? v.rank : 1) * 100; // a rank below 1 counts as 1
                d.Gold(rand() % range + 1);
            }
            return;
        }
        int c = rand() % 5;
        // The pistol wins ties through >=, while the others need a strict lead. So a tie without
        // the pistol, such as shotgun and rifle both 6, keeps the random c and may drop bread or
        // any ammunition.
        if (pistol >= machine && pistol >= shotgun && pistol >= rifle && pistol >= health) c = 1;
        else if (shotgun > machine && shotgun > rifle && shotgun > pistol && shotgun > health) c = 2;
        else if (machine > shotgun && machine > rifle && machine > pistol && machine > health) c = 3;
        else if (rifle > shotgun && rifle > machine && rifle > pistol && rifle > health) c = 4;
        Ammunition(d, c);
    } else if (r <= 89) {
        d.Drop(APPLE, 15);
    } else if (r <= 94) {
        d.Drop(STICK_GRENADE, 1, 0, 1);
    } else if (r <= 97) {
        // The card value is 0..11, shifted by 12 for spawn_card2 and by 24 for spawn_card3, so
        // both flags give 36..47.
        if (!undead && !spawn_nocard)
            d.Drop(CARD, rand() % 12 + (spawn_card2 ? 12 : 0) + (spawn_card3 ? 24 : 0));
    } else if (r == 98) {
        if (!undead) d.Drop(WATCH, 1);
    } else if (rand() % 2 == 0) {
        // Each level checks only its own flag, and once that flag is set the chain finds no match
        // and drops nothing. The fire vest and gas mask set no flag, so they can repeat until the
        // story item drops.
        if (Level == LVL_SUPPLIES && global_objects[FLAG_TEA_CUP] == 0) {
            if (rand() % 2 == 0) Story_Drop(d, V_TEA_CUP, FLAG_TEA_CUP);
            else d.Drop(VALUABLE, V_FIRE_VEST);
        } else if (Level == LVL_FARMS && global_objects[FLAG_PLATE] == 0) {
            Story_Drop(d, V_PLATE, FLAG_PLATE);
        } else if (Level == LVL_HIGHWAY && global_objects[FLAG_PAINTING] == 0) {
            Story_Drop(d, V_PAINTING, FLAG_PAINTING);
        } else if (Level == LVL_VILLAGE && global_objects[FLAG_POSTER] == 0) {
            if (rand() % 2 == 0) Story_Drop(d, V_POSTER, FLAG_POSTER);
            else d.Drop(VALUABLE, V_GAS_MASK);
        }
    }
}

void Mixed(dropper& d) {
    const bool pistol_short = has_pistol && Pistol_Need() <= 10;
    // Only m values 0..3 drop anything, so without a pistol shortage 9 calls in 13 give nothing.
    int m = rand() % 13;
    // The apple turns into gold when the player's health equals PLY_VITALITY, and on the next line
    // also unless main_mission[1] is 3.
    if (Player_Present() && m == 1 && Player_Health() == PLY_VITALITY) m = 0;
    if (m == 1 && main_mission[1] != 3) m = 0;
    // A pistol shortage overrides every choice and forces pistol ammunition below.
    if (pistol_short) m = 2;
    switch (m) {
        case 0: d.Gold(rand() % 100 + 1); break;
        case 1: d.Drop(APPLE, 15); break;
        case 2: {
            // n values 6 and 7 drop nothing.
            int n = rand() % 8;
            if (pistol_short) n = 1;
            switch (n) {
                case 0: d.Drop(BULLETS, 200); break;
                case 1: d.Drop(PISTOL_AMMO, 150); break;
                case 2: d.Drop(RIFLE_AMMO, 24); break;
                case 3: d.Drop(SHELLS, 60); break;
                case 4: d.Drop(STICK_GRENADE, 1, 0, 1); break;
                case 5: d.Drop(APPLE, 15); break;
                default: break;
            }
            break;
        }
        case 3: {
            const bool safe_area = Level == LVL_BASE || Level == LVL_TRAINING || Level == LVL_AIRFIELD ||
                                   Level == LVL_SUPPLIES;
            if (is_a_stealth_mission || safe_area || !Player_Present()) break;
            // Two calls in three set off a shell at the drop point instead of making an item. No
            // pickup is made, so last_code stays unchanged and no pickup sound follows.
            if (rand() % 3 != 0) {
                Shell_Landed(d.x, d.y, p1_id, 1, 28);
                Display_Message(p1_id, MSG_BOOBY);
            }
            break;
        }
        default: break;
    }
}

void Fixed_Class(dropper& d, const object& v, int type) {
    switch (type) {
        case 5: d.Drop(SHELLS, 2); break;
        case 18: d.Drop(STICK_GRENADE, 1); break;
        case 19: d.Drop(PISTOL_AMMO, 50); break;
        case 16: d.Drop(APPLE, 15); break;
        case 1:
            // One kill in four drops 2..4 copies of either bread or gold. The gold amount, 10..30,
            // gets its bonus once, so unlike d.Gold every copy has the same value.
            if (rand() % 4 == 0) {
                const bool bread = rand() % 2 == 0;
                int gold = 0;
                if (!bread) {
                    gold = rand() % 21 + 10;
                    gold += Plus_Gold_Percent(gold);
                }
                const int copies = rand() % 3 + 2;
                for (int k = 0; k < copies; ++k) {
                    if (bread) d.Drop(BREAD, 30);
                    else d.Drop(GOLD, gold);
                }
            }
            break;
        case 11:
            if (rand() % 2 == 0) d.Drop(APPLE, 15);
            break;
        case 12: d.Drop(GOLD_APPLE, 15); break;
        case 15:
            // The victim names the valuable it carries; a kind outside the valuables drops nothing.
            if (v.linked_sprite >= 0 && v.linked_sprite <= V_GAS_MASK) d.Drop(VALUABLE, v.linked_sprite);
            break;
        case 2: d.Drop(VALUABLE, V_GOLD_CROWN); break;
        case 4: {
            // A family counts as short here at 30 or fewer, looser than in Ordinary_Kill. When
            // both are short, a coin picks one.
            const bool pistol = Pistol_Need() <= 30, rifle = Rifle_Need() <= 30;
            if (pistol && rifle) {
                if (rand() % 2 == 0) d.Drop(PISTOL_AMMO, 6);
                else d.Drop(RIFLE_AMMO, 1);
            } else if (pistol) {
                d.Drop(PISTOL_AMMO, 6);
            } else if (rifle) {
                d.Drop(RIFLE_AMMO, 1);
            }
            break;
        }
        case 17:
            d.Drop(PISTOL_AMMO, 60);
            d.Drop(PISTOL_AMMO, 60);
            // The third drop depends on current_char 0..2; any other value gets only the two
            // pistol stacks.
            if (current_char == 0) d.Drop(SHELLS, 40);
            else if (current_char == 1) d.Drop(BULLETS, 100);
            else if (current_char == 2) d.Drop(RIFLE_AMMO, 25);
            break;
        case 7: Mixed(d); break;
        case 3: d.Drop(GOLD_APPLE, 5); break;
        case 6: d.Drop(CAN_O_BEANS_INSTANT, 60); break;
        case 14:
            // Half the time this drops four gold piles, each drawn from 1..150 and given its own
            // bonus.
            if (rand() % 2 == 0)
                for (int k = 0; k < 4; ++k) d.Gold(rand() % 150 + 1);
            break;
        case 8: d.Drop(VALUABLE, V_SPARE_A); break;
        case 9: d.Drop(VALUABLE, V_SPARE_B); break;
        case 10: d.Drop(VALUABLE, V_SPARE_C); break;
        case 13:
            // The magazines drop only while neither the tent entry nor the story flag is set.
            if (tent_objects[TENT_MAGAZINES] == 0 && global_objects[FLAG_MAGAZINES] == 0)
                Story_Drop(d, V_MAGAZINES, FLAG_MAGAZINES);
            break;
        default: break;
    }
}

} // namespace

void Spawn_Pickup(int index, int type) {
    Trace_Call("Spawn_Pickup");
    // Bad indices and a missing sprite array drop nothing.
    if (sprite == nullptr || index < 0 || index >= MAX_SPRITES) return;
    const object& v = sprite[index];
    // Items appear at the centre of the victim's box. Only ordinary kills (type 0) link their
    // drops to the victim's index; fixed classes pass -1.
    dropper d{v.w + v.box_width / 2, v.z + v.box_height / 2, type == 0 ? index : -1};
    if (type == 0) Ordinary_Kill(d, v);
    else Fixed_Class(d, v, type);
    // The call makes one sound, for the last item made. Several items give a single sound, and no
    // sound follows when nothing dropped or every drop was refused.
    if (d.last_code != -1) PickUp_Sfx(d.last_code);
}
