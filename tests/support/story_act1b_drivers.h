// The second half of act one played as a player plays it (mouse-only scheme): walking by
// clicks along a way planned over the map, exits and ladders, visits, conversations, the
// perk page, the tent's night, fights (aim, fire, reload, grenades, food, the ground's
// pickings), the gallery's rounds and the submarine pen's boss. Only the pointer, clicks,
// keys and waiting; the game's state is read, never written.
#pragma once

#include "support/human_player.h"
#include "support/story_player.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "camp/gallery.h"
#include "common/codes.h"
#include "common/scene_state.h"
#include "common/story_state.h"
#include "content/object_setup.h"

class Act1bStoryGame : public StoryGame {
protected:
    // A story part writes no state: the fixture's helpers that do are not for it.
    void Enter_Scene(int, int, int = 0) = delete;
    void Enter_Camp(int) = delete;
    static void Place_Player(float, float, int = 0) = delete;

    // ---- The act-one chain after the bunkers (missions 4 to 6, the convoy, the act's end) ----

    // The game started as the program starts it: the boot scene, then the title to the menu.
    void Boot_To_The_Menu() {
        ASSERT_TRUE(gl_);
        PlayedGame::Enter_Scene(10, 0);
        ASSERT_TRUE(Run_Until([] { return In(0, 1) && title_sequence >= 6 && stop_camera; }, 90000))
            << "menu not reached: " << episode << "/" << scene;
    }
    // From the menu: Start, the kept slot chosen and opened; the saved game comes back through
    // the camp page (and a briefing's button when one is shown) into its walk scene.
    void Take_Up_Slot(int slot) {
        Click_Sprite(22); // Start
        ASSERT_TRUE(Settle_On(0, 2, 5000)) << "save slots not reached";
        int button = -1;
        for (int i = 0; i < no_sprites; ++i)
            if (sprite[i].type == fe_type::FILE && sprite[i].sector_action == slot) button = i;
        ASSERT_NE(button, -1) << "no button for slot " << slot;
        Click_Sprite(button); // chosen
        ASSERT_EQ(file_selected, button);
        Click_Sprite(button); // and opened
        for (int guard = 0; guard < 6; ++guard) {
            if (Run_Until([] { return game_mode == MODE_WALK && fade >= 1.0f && p1_id != -1 && !next_scene; }, 15000))
                return;
            // A page with a button to go on (a briefing): it is armed after half a second.
            Run(700);
            Click_Sprite(1);
        }
        FAIL() << "the saved game did not come back: " << episode << "/" << scene << Box_Texts();
    }

    // Set while a stretch is played that the player may fall on and take again from his tent.
    static inline bool falls_expected = false;

    // Counts the tries at a stretch of enemy ground that a player takes again and again after
    // a fall or a rest (those he brought down stay down): another try is worth it while the
    // tries bring enemies down.
    struct Tries {
        int count = 0, kills = -1, idle = 0;
        bool Again() {
            idle = player_kill_count > kills ? 0 : idle + 1;
            kills = player_kill_count;
            return ++count <= 12 && idle < 3;
        }
    };

    static std::string Where() {
        return "at " + std::to_string(episode) + "/" + std::to_string(scene) + " (player " +
               (p1_id != -1 ? std::to_string(PX()) + ", " + std::to_string(PY()) : std::string("none")) + ")" +
               Box_Texts();
    }
    static bool Settled(int e, int s) { return In(e, s) && fade >= 1.0f && (game_mode != MODE_WALK || p1_id != -1); }

    // A click at a world position held over a few ticks (a button-up in the same tick would
    // clear it); the loop stops as soon as stop() holds and the rest of the click is not
    // posted. The view leans toward the pointer, so the pointer is set again on the world
    // position just before the button goes down.
    static bool Click_At(float wx, float wy, const std::function<bool()>& stop = [] { return false; }) {
        Pointer(Pixel_X(wx), Pixel_Y(wy));
        if (Run_Until(stop, 30)) return true;
        const int64_t at = platform::MakeLParam(Pixel_X(wx), Pixel_Y(wy));
        platform::PostMessage(platform::MSG{platform::WM_MOUSEMOVE, 0, at});
        platform::PostMessage(platform::MSG{platform::WM_LBUTTONDOWN, 0, at});
        const bool stopped = Run_Until(stop, 60);
        // The button is let go in any case (held on into the next scene, it would walk the
        // player toward the pointer there).
        platform::PostMessage(platform::MSG{platform::WM_LBUTTONUP, 0, at});
        if (stopped) {
            Run_Passes_Until([] { return false; }, 5);
            return true;
        }
        return Run_Until(stop, 20);
    }

    // The enemies: living units of the other side that are in the scene. One who lies downed
    // (begging for mercy, or on his last chance) fires no more and shots pass through him: he
    // is no one to fight while he lies there (most die where they lie; one who gets up again
    // is an enemy again).
    static bool Enemy(int i) {
        const object& u = sprite[i];
        return i != p1_id && u.type == UNT && u.linked_sprite != player_type && u.score > 0 && !u.turn_off &&
               !u.mouseover && u.sector != UNIT_VEHICLE && u.status != STATUS_DOWNED && u.status != STATUS_LAST_CHANCE &&
               On_Screen(u.w + u.box_width / 2, u.z + u.box_height);
    }
    // A point of enemy i's hover box (its body, from the feet up) clear of the HUD, where a
    // click aims at him; false when the HUD hides all of him.
    static bool Aim_Point(int i, float& x, float& y) {
        const object& u = sprite[i];
        for (float fy : {1.5f, 0.7f, 2.5f, 3.3f})
            for (float fx : {0.5f, 0.1f, 0.9f}) {
                x = u.w + u.box_width * fx;
                y = u.z + u.box_height * fy;
                if (Clickable(x, y)) return true;
            }
        return false;
    }
    static constexpr int kPointerOnUnit = 2; // on_selected_man with a unit under the pointer
    // A point of enemy i's body, clear of the HUD, where the pointer offers him as a target
    // (the pointer is moved over him to see); false when none does.
    // With a gun that tells head from body (not the shotgun) the head comes first: a shot
    // there hurts twice as much.
    static bool Aim_Offered(int i, float& x, float& y) {
        const object& u = sprite[i];
        const bool head = current_weapon >= 0 && current_weapon < 16 && player_inv[current_weapon] == 10;
        static constexpr float kHeadFirst[] = {3.4f, 3.2f, 3.6f, 1.5f, 2.5f}, kBodyFirst[] = {1.5f, 0.7f, 2.5f, 3.3f, 3.3f};
        for (float fy : head ? kHeadFirst : kBodyFirst)
            for (float fx : {0.5f, 0.1f, 0.9f}) {
                x = u.w + u.box_width * fx;
                y = u.z + u.box_height * fy;
                if (!Clickable(x, y)) continue;
                Pointer(Pixel_X(x), Pixel_Y(y));
                Run(20);
                if (on_selected_man == kPointerOnUnit) return true;
            }
        return false;
    }
    // Whether a world position shows on the screen (clear of its edges).
    static bool On_Screen(float wx, float wy) {
        const int px = Pixel_X(wx), py = Pixel_Y(wy);
        return px > 40 && px < kW - 40 && py > 40 && py < kH - 120;
    }
    static int Nearest_Enemy(float range) {
        int best = -1;
        float d = range;
        for (int i = 0; i < no_sprites; ++i) {
            if (!Enemy(i)) continue;
            const float e = std::hypot(Box_X(i) - PX(), Box_Y(i) - PY());
            if (e < d) d = e, best = i;
        }
        return best;
    }
    // Clicks inventory slot n on the HUD's grid (a left click uses its item: a weapon is
    // equipped, food eaten). False when the grid does not show the slot.
    static bool Use_Slot(int n) {
        const object& h = hud[11 + n];
        if (h.alpha <= 0.0f) return false;
        Click_At(h.x + h.width / 2 - camX, h.y + h.height / 2 - camY);
        Run(50);
        Trace_Line("use slot %d (code %d) at view (%.2f, %.2f) size %.2f x %.2f alpha %.1f: weapon now %d, over hud %d", n,
                   player_inv[n], h.x, h.y, h.width, h.height, h.alpha, current_weapon, (int)Over_Hud(h.x + h.width / 2 - camX, h.y + h.height / 2 - camY));
        return true;
    }
    static int Slot_Holding(int code) {
        for (int n = 0; n < 16; ++n)
            if (player_inv[n] == code) return n;
        return -1;
    }
    // The rounds in the gun in hand, and those in the pack for it; -1 when no gun is in hand.
    static int Loaded() {
        if (current_weapon < 0 || current_weapon >= 16) return -1;
        const int code = player_inv[current_weapon];
        return code == 10 || code == 33 || code == 34 ? player_inv_value2[current_weapon] : -1;
    }
    static int Spare_Rounds() {
        if (current_weapon < 0 || current_weapon >= 16) return 0;
        const int code = player_inv[current_weapon], ammo = code == 10 ? 13 : code == 33 || code == 34 ? 36 : -1;
        int n = 0;
        for (int k = 0; k < 16; ++k)
            if (ammo != -1 && player_inv[k] == ammo) n += player_inv_value[k];
        return n;
    }
    // The shotgun in hand while it has shells (in it or in the pack), else the pistol while it
    // has rounds; the shotgun's last shells before an empty pistol.
    static void Best_Weapon() {
        const int shotgun = Slot_Holding(34), pistol = Slot_Holding(10);
        const int shells = shotgun != -1 ? Rounds_For({33, 34}, 36) : -1, rounds = pistol != -1 ? Rounds_For({10}, 13) : -1;
        int want = shells > 0 ? shotgun : rounds > 0 ? pistol : shotgun != -1 ? shotgun : pistol;
        if (want != -1 && current_weapon != want && !reloading) Use_Slot(want);
    }
    // The right button (a reload) with the pointer beside the player, clear of everyone: with
    // the gun empty, or less than half full in a quiet moment. True when a reload began.
    static bool Reload(bool quiet) {
        const int loaded = Loaded();
        if (loaded < 0 || reloading || next_weapon != -1 || p1_id == -1 || Spare_Rounds() <= 0) return false;
        const int full = player_inv[current_weapon] == 10 ? 10 : 6;
        if (loaded > 0 && !(quiet && loaded * 2 < full)) return false;
        for (float a = 0.0f; a < 6.28f; a += 0.785f) {
            const float x = PX() + 0.18f * std::cos(a), y = PY() + 0.18f * std::sin(a);
            if (!Clickable(x, y)) continue;
            Right_Click_At(x, y);
            Run_Until([] { return !reloading || next_scene || ply_dead; }, 4000);
            Trace_Line("reload (%s): %d rounds in the gun, %d spare", quiet ? "quiet" : "empty", Loaded(), Spare_Rounds());
            return true;
        }
        return false;
    }
    // Low on life with nothing to eat: a player breaks off the fight and goes back to rest.
    static bool Low() {
        if (p1_id == -1 || sprite[p1_id].score > PLY_VITALITY / 3) return false;
        for (int code : {3, 23, 26, 45, 4})
            if (Slot_Holding(code) != -1) return false;
        return true;
    }
    // Set while the player breaks off a trip to rest (see Low): the fights on his way back are
    // not taken up (he runs past), and a fight that finds him low ends at once.
    static inline bool may_retreat = false, retreating = false;
    // Set on a way home (the last few steps to safety): low, with nothing to eat, he runs past
    // whoever shoots rather than stop to fight.
    static inline bool run_past_when_low = false;
    static inline int grenade_pause = 0; // no grenade before this time (a throw did not go)
    // Eats from the inventory while the player is hurt and has food.
    static void Heal_If_Hurt() {
        for (int tries = 0; tries < 4 && p1_id != -1 && sprite[p1_id].score < PLY_VITALITY / 2; ++tries) {
            int food = -1;
            for (int code : {3, 23, 26, 45, 4})
                if (food == -1) food = Slot_Holding(code);
            if (food == -1 || !Use_Slot(food)) return;
        }
    }

    // Picks up what lies on the ground within `range` (what the fallen dropped), as a player
    // does: a click on each item; the player walks to it and takes it.
    static void Pick_Up(float range = 0.8f) {
        for (int round = 0; round < 6 && p1_id != -1 && !next_scene && !ply_dead; ++round) {
            int best = -1;
            float d = range;
            for (int i = 0; i < no_fx; ++i) {
                const object& f = Fx[i];
                if (f.type != PKU || f.mouseover || f.turn_off) continue;
                const float cx = f.x + f.width / 2, cy = f.y + f.height / 2;
                const float e = std::hypot(cx - PX(), cy - PY());
                if (e < d && Clickable(cx, cy) && Open_Ground(Cell_Of(cx, cy))) d = e, best = i;
            }
            if (best == -1) return;
            const object& f = Fx[best];
            Click_At(f.x + f.width / 2, f.y + f.height / 2, [] { return next_scene; });
            Run_Until([best] { return next_scene || Fx[best].turn_off || Fx[best].mouseover; }, 2500);
            if (!Fx[best].turn_off && !Fx[best].mouseover) return; // out of reach: left lying
        }
    }

    // Fights the enemies within `range` of the player, nearest first, as a player does in
    // the mouse-only scheme: the pointer on the enemy's body and a click for each shot (a
    // click with the weapon empty reloads it). False when the player fell or a fight did not
    // end in time.
    static bool Fight(float range = 1.3f, int ms = 60000) {
        int engaged = -1, last_score = 0, stale = 0;
        for (int t = 0; t < ms; t += 120) {
            if (p1_id == -1 || ply_dead || next_scene) return !ply_dead;
            if (retreating || (run_past_when_low && Low())) return true;
            const int e = Nearest_Enemy(range);
            if (e == -1) {
                if (t > 0) { // after a fight: what the fallen dropped, a meal when hurt, a full gun
                    Pick_Up();
                    Heal_If_Hurt();
                    Reload(true);
                }
                return true;
            }
            if (may_retreat && Low()) {
                Trace_Line("low (health %d), nothing to eat: back to rest", sprite[p1_id].score);
                return false;
            }
            if (reloading) { // a click now would walk him off and break the reload
                Run(100);
                continue;
            }
            // An empty gun is reloaded at once (a click on an enemy with it does so only when
            // he stands out of reach), else the gun with rounds left is taken.
            if (Loaded() == 0) {
                if (Reload(false)) continue;
                Best_Weapon();
            }
            if (e != engaged || sprite[e].score != last_score) engaged = e, last_score = sprite[e].score, stale = 0;
            else stale += 120;
            // Out of the weapon's reach: a few steps toward him over open ground.
            const float dx = Box_X(e) - PX(), dy = Box_Y(e) - PY(), d = std::hypot(dx, dy);
            // Where the straight way to him is shut (a wall or sandbags between, so that no
            // shot reaches him either), a step at a slant toward him, then aside.
            if (stale >= 1500 && d > 0.4f) {
                stale = 0;
                const float toward = std::atan2(dy, dx);
                bool stepped = false;
                for (float turn : {0.0f, 0.6f, -0.6f, 1.2f, -1.2f}) {
                    for (float f : {0.5f, 0.35f, 0.65f}) {
                        const float gx = PX() + std::cos(toward + turn) * d * f, gy = PY() + std::sin(toward + turn) * d * f;
                        if (!Open_Ground(Cell_Of(gx, gy)) || !Clickable(gx, gy)) continue;
                        Click_At(gx, gy, [] { return next_scene || ply_dead; });
                        Run_Until([] { return next_scene || ply_dead || !sprite[p1_id].moving; }, 1500);
                        stepped = true;
                        break;
                    }
                    if (stepped) break;
                }
                continue;
            }
            // Right on top of him the pointer offers no one to shoot: a few steps back, away
            // from him (or aside where that is blocked), to get him in the sights again.
            if (stale >= 600 && d < 0.4f) {
                stale = 0;
                const float away = std::atan2(-dy, -dx);
                bool stepped = false;
                for (float turn : {0.0f, 0.8f, -0.8f, 1.6f, -1.6f}) {
                    for (float f : {0.5f, 0.35f}) {
                        const float gx = PX() + std::cos(away + turn) * f, gy = PY() + std::sin(away + turn) * f;
                        if (!Open_Ground(Cell_Of(gx, gy)) || !Clickable(gx, gy)) continue;
                        Click_At(gx, gy, [] { return next_scene || ply_dead; });
                        Run_Until([] { return next_scene || ply_dead || !sprite[p1_id].moving; }, 1200);
                        stepped = true;
                        break;
                    }
                    if (stepped) break;
                }
                continue;
            }
            Heal_If_Hurt();
            const object& u = sprite[e];
            // A tough one (an officer), or one of a bunch, still beyond the reach of their guns
            // gets a grenade: the grenades taken out, the pointer on him where it offers him as
            // a target, a click, and the throw waited for; back to the gun after it. A throw
            // that does not go is not tried again for a while (he is shot at instead).
            const int grenades = Slot_Holding(29) != -1 ? Slot_Holding(29) : Slot_Holding(30);
            int crowd = 0;
            for (int i = 0; i < no_sprites; ++i)
                crowd += Enemy(i) && std::hypot(Box_X(i) - Box_X(e), Box_Y(i) - Box_Y(e)) < 0.45f;
            if ((u.score >= 60 || (u.score >= 40 && crowd >= 2) || crowd >= 3) && grenades != -1 && d > 0.6f && d < 1.1f &&
                Now() > grenade_pause) {
                const int before = INV_GRENADE_COUNT;
                if (current_weapon != grenades) Use_Slot(grenades);
                Run_Until([] { return next_weapon == -1 || next_scene || ply_dead; }, 1500);
                float gx = 0, gy = 0;
                if (current_weapon == grenades && Aim_Offered(e, gx, gy)) {
                    Click_At(gx, gy, [before] { return next_scene || ply_dead || INV_GRENADE_COUNT != before; });
                    Run_Until([before] { return next_scene || ply_dead || INV_GRENADE_COUNT != before; }, 1000);
                }
                Trace_Line("grenade at %d (score %d, %d by him) from %.2f: %s", e, u.score, crowd, d,
                           INV_GRENADE_COUNT != before ? "thrown" : "not thrown");
                if (INV_GRENADE_COUNT == before) grenade_pause = Now() + 5000;
                Run_Until([] { return next_scene || ply_dead || (p1_id != -1 && sprite[p1_id].status != STATUS_THROWING); }, 1000);
                Best_Weapon();
                Run_Until([] { return next_weapon == -1 || next_scene || ply_dead; }, 1500);
                continue;
            }
            Best_Weapon();
            float ax = 0, ay = 0;
            if (!Aim_Point(e, ax, ay)) { // behind the HUD: he comes out of it soon
                Run(100);
                continue;
            }
            // A click only where the pointer offers him as a target: anywhere else it is a
            // step (onto an open hatch, say), not a shot.
            if (!Aim_Offered(e, ax, ay)) {
                Run(60);
                continue;
            }
            Click_At(ax, ay, [] { return next_scene || ply_dead; });
            Trace_Line("fight t=%d enemy %d (st %d) score %d dist %.2f offers %d | player %d target %d status %d weapon %d (%d)", t, e,
                       u.status, u.score, std::hypot(Box_X(e) - PX(), Box_Y(e) - PY()), on_selected_man, sprite[p1_id].score,
                       sprite[p1_id].fire_target, sprite[p1_id].status, current_weapon,
                       current_weapon >= 0 ? player_inv[current_weapon] : -1);
            Run(60);
        }
        const int e = Nearest_Enemy(range);
        if (e != -1)
            ADD_FAILURE() << "enemy " << e << " (class " << sprite[e].sector << ", score " << sprite[e].score << ", status "
                          << sprite[e].status << ") at (" << Box_X(e) << ", " << Box_Y(e) << ") stands; the player's score "
                          << (p1_id != -1 ? sprite[p1_id].score : -1) << ", pointer offers " << on_selected_man;
        return false;
    }

    // Whether a world position lies under a HUD panel or button (a click there is the HUD's).
    static bool Over_Hud(float wx, float wy) {
        const float vx = wx + camX, vy = wy + camY;
        for (int i = 0; i < 75; ++i) {
            const object& h = hud[i];
            if (i == 1 || i == 27 || i == 28 || h.alpha <= 0.0f || h.box_width > 1.5f) continue;
            if (vx > h.w - 0.04f && vx < h.w + h.box_width + 0.04f && vy > h.z - 0.04f && vy < h.z + h.box_height + 0.04f)
                return true;
        }
        return false;
    }
    static bool Clickable(float wx, float wy) { return On_Screen(wx, wy) && !Over_Hud(wx, wy); }

    // A round of the shooting gallery played as a player plays it, until it asks for another
    // scene: the pointer on whatever stands up (a bonus item too), a click for each shot, the
    // right button to reload an empty gun; the boss prop when there is one.
    static bool Gallery_Up(int i) {
        const object& o = sprite[i];
        return o.type == MNE && o.sector_action != 23 && o.alpha == 1.0f && o.grab_switch && o.score > 0 && o.status != 30;
    }
    static void Win_Gallery_Round() {
        const int e = episode, s = scene;
        const auto left = [e, s] { return next_scene || !(episode == e && scene == s); };
        for (int guard = 0; guard < 4000 && !left() && !::done; ++guard) {
            if (gallery_clip <= 0 && !gallery_reloading) {
                const int64_t at = Pixels(0.0f, 0.6f);
                platform::PostMessage(platform::MSG{platform::WM_RBUTTONDOWN, 0, at});
                Run_Until(left, 40);
                platform::PostMessage(platform::MSG{platform::WM_RBUTTONUP, 0, at});
                Run_Until([&] { return left() || !gallery_reloading; }, 800);
                continue;
            }
            int target = -1;
            for (int i : {13, 2, 3, 4, 5, 6, 7, 8, 9, 12, 10, 11})
                if (i >= 10 && i <= 11 ? sprite[i].alpha == 1.0f && sprite[i].grab_switch : Gallery_Up(i)) target = i;
            if (gallery_scene == 7)
                for (int b : {33, 34, 35})
                    if (sprite[b].alpha == 1.0f && sprite[b].grab_switch && sprite[b].width > 0.6f &&
                        sprite[b].y + sprite[b].height / 2 < 0.6f)
                        target = b;
            if (target == -1 && gallery_scene == 11 && sprite[32].grab_switch) target = 32;
            if (target == -1) Run_Until(left, 50);
            else Click_Sprite_Until_Request(target, 20, 30, 10);
        }
    }

    // The armoured boss of the submarine pen fought part by part, as a player fights it: the
    // pointer on the part that can be hit now (the silos and their guns, then the front gun,
    // the cover and the core), a click for each shot, a few steps toward it when it cruises
    // out of reach. True once the fight is over and the game moves on.
    // The open cell the player can walk to that lies nearest to (x, y) (the water's edge when
    // (x, y) is out on the water).
    static bool Nearest_Reachable(float x, float y, float& rx, float& ry) {
        const int from = Cell_Of(PX(), PY());
        if (from < 0) return false;
        std::vector<char> seen(GRID_CELLS, 0);
        std::vector<int> queue{from};
        seen[from] = 1;
        int best = from;
        float bd = 1e9f;
        for (size_t q = 0; q < queue.size(); ++q) {
            const int c = queue[q], col = Cell_Column_Of(c), row = Cell_Row_Of(c);
            const float d = std::hypot(Cell_Centre_X(col) - x, Cell_Centre_Y(row) - y);
            if (d < bd) bd = d, best = c;
            for (const auto& [dc, dr] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
                const int n = Cell_Index(col + dc, row + dr);
                if (n < 0 || seen[n] || !Open_Ground(n) || Busy_Cell(n, -1)) continue;
                seen[n] = 1;
                queue.push_back(n);
            }
        }
        rx = Cell_Centre_X(Cell_Column_Of(best));
        ry = Cell_Centre_Y(Cell_Row_Of(best));
        return true;
    }

    // How near the boat's fire comes to (x, y) within the next second or so: the lines its live
    // guns fire along (a player reads them off the turned barrels), carried along with the boat,
    // and the rounds coming down where the player stood. Below about 0.1 a shot finds him.
    static float Boss_Fire_Gap(float x, float y) {
        struct line { int gun; float angle; };
        std::vector<line> lines;
        // Only the bursts that are coming: the guns turn out (steps 2 and 3), the front gun
        // swings round (steps 13 and 14).
        if (title_sequence >= 2 && title_sequence <= 3) lines = {{29, -2.6f}, {30, -2.6f}};
        else if (title_sequence >= 13 && title_sequence <= 14 && boss_front) lines = {{36, -2.6f}};
        else if (title_sequence >= 13 && title_sequence <= 14) lines = {{36, 3.1f}, {36, -1.4f}};
        const float heading = reverse ? 2.52f : -0.62f;
        const float vx = std::cos(heading) * 1.2f * boss_accel, vy = std::sin(heading) * 1.2f * boss_accel;
        float gap = 9.0f;
        for (const line& l : lines) {
            if (sprite[l.gun].score <= 0) continue;
            const float ca = std::cos(l.angle), sa = std::sin(l.angle);
            float first = 0.0f;
            for (int t = 0; t <= 600; t += 200) {
                const float dx = x - (Box_X(l.gun) + vx * t), dy = y - (Box_Y(l.gun) + vy * t);
                const float along = dx * ca + dy * sa, off = dy * ca - dx * sa;
                if (along < 0.0f || along > 4.8f) continue;
                if (t == 0) first = off;
                gap = std::min(gap, (t > 0 && (off > 0) != (first > 0)) ? 0.0f : std::fabs(off));
            }
        }
        for (int i = 0; i < no_fx; ++i) {
            const object& f = Fx[i];
            if (f.sector != 29 || f.turn_off) continue;
            const float cx = f.x + f.width / 2, cy = f.y + f.height / 2;
            gap = std::min(gap, std::max(std::fabs(x - cx), std::fabs(y - cy)) - 0.1f);
        }
        return gap;
    }
    // Steps out of the boat's line of fire (and from under a round coming down) onto open
    // quay, as a player does; true when he moved.
    // Of the spots clear of the fire, the one nearest to (tx, ty) (the part he fights), so
    // that dodging does not drive him off along the quay.
    static bool Dodge_Boss_Fire(const std::function<bool()>& over, float tx = 0.0f, float ty = 0.0f, bool toward = false) {
        const float here = Boss_Fire_Gap(PX(), PY());
        if (here >= 0.18f) return false;
        float bx = 0, by = 0, best = here + 0.05f, near = 1e9f;
        for (float r : {0.3f, 0.45f})
            for (int k = 0; k < 12; ++k) {
                const float x = PX() + r * std::cos(k * 0.5236f), y = PY() + r * std::sin(k * 0.5236f);
                if (!Open_Ground(Cell_Of(x, y)) || !Pen_Clickable(x, y)) continue;
                bool on_part = false; // a click on the boat is a shot, not a step
                for (int i = 27; i <= 39; ++i) {
                    const object& o = sprite[i];
                    on_part |= o.alpha > 0.0f && x > o.w - 0.1f && x < o.w + o.box_width + 0.1f && y > o.z - 0.1f &&
                               y < o.z + o.box_height + 0.1f;
                }
                const float g = Boss_Fire_Gap(x, y);
                if (on_part) continue;
                if (toward && g >= 0.18f) {
                    const float d = std::hypot(x - tx, y - ty);
                    if (d < near) near = d, best = std::max(best, g), bx = x, by = y;
                } else if (near == 1e9f && g > best) {
                    best = g, bx = x, by = y;
                }
            }
        if (best <= here + 0.05f) return false;
        Trace_Line("boss dodge from %.2f %.2f to %.2f %.2f", PX(), PY(), bx, by);
        Click_At(bx, by, over);
        Run_Until([&] { return over() || !sprite[p1_id].moving; }, 800);
        return true;
    }

    // How far off a part of the boat can be and still be hit from the quay (the pen's long
    // shots reach some way farther).
    static constexpr float kBossReach = 2.4f;
    // Whether a click at a world position in the pen lands on the map: on the screen and off
    // the panels, buttons and inventory row the walk HUD answers clicks on.
    static bool Pen_Clickable(float wx, float wy) { return StoryGame::On_Screen(wx, wy); }
    // Where to point at a part: the spot of its box nearest the player (a wide part such as
    // the cover is hit anywhere on it), kept off its rim; where that lies off the screen or
    // under the HUD, the nearest spot of the box that shows (a part half under the HUD's
    // bars is pointed at where it can be seen).
    static bool Boss_Aim_Point(int part, float& x, float& y) {
        const object& o = sprite[part];
        x = std::clamp(PX(), o.w + 0.2f * o.box_width, o.w + 0.8f * o.box_width);
        y = std::clamp(PY(), o.z + 0.2f * o.box_height, o.z + 0.8f * o.box_height);
        if (Pen_Clickable(x, y)) return true;
        float best = 1e9f;
        for (float fx = 0.2f; fx <= 0.81f; fx += 0.15f)
            for (float fy = 0.2f; fy <= 0.81f; fy += 0.15f) {
                const float cx = o.w + fx * o.box_width, cy = o.z + fy * o.box_height, d = std::hypot(cx - PX(), cy - PY());
                if (d < best && Pen_Clickable(cx, cy)) best = d, x = cx, y = cy;
            }
        return true;
    }
    // Leans the view toward (x, y) (see Look_Toward) and waits while it glides; true when the
    // pointer found a spot to rest on.
    static bool Lean_Toward(float x, float y, const std::function<bool()>& over) {
        if (!Look_Toward(x, y, 250, over)) return false;
        Trace_Line("boss lean toward %.2f %.2f: the view leans %.2f %.2f", x, y, -camX_OFFSET, -camY_OFFSET);
        return true;
    }

    static bool Fight_The_Boss(int ms = 900000) {
        const auto over = [] { return next_scene || ply_dead || !(episode == 3 && scene == 20); };
        // To the quay's edge nearest the middle of the boat's run.
        float qx = 0, qy = 0;
        if (Nearest_Reachable((points[2].x + points[3].x) / 2, (points[2].y + points[3].y) / 2, qx, qy))
            Walk_To(qx, qy, 0.2f, over);
        const int start = Now();
        while (Now() - start < ms && !over()) {
            if (lock_player) { // the success pose: the boss is beaten
                Run_Until(over, 200);
                continue;
            }
            // The parts of the boat's present phase, the nearest first.
            const auto live = [](int i) { return sprite[i].score > 0 && sprite[i].grab_switch && sprite[i].alpha > 0.5f; };
            int part = -1;
            float pd = 1e9f;
            for (const auto& phase : {std::vector<int>{27, 28, 29, 30}, {36}, {31}, {33}, {32}}) {
                for (int i : phase) {
                    if (!live(i)) continue;
                    const float d = std::hypot(Box_X(i) - PX(), Box_Y(i) - PY());
                    if (d < pd) pd = d, part = i;
                }
                if (part != -1) break;
            }
            if (part != -1 ? Dodge_Boss_Fire(over, Box_X(part), Box_Y(part), true) : Dodge_Boss_Fire(over)) continue;
            if (part == -1 || reloading) {
                Run_Until(over, 100);
                continue;
            }
            Best_Weapon();
            const object& o = sprite[part];
            float x = 0, y = 0;
            Boss_Aim_Point(part, x, y);
            // Far or off the screen: a few steps along the quay toward the quay's edge nearest
            // to it (the boat comes by again when it cannot be neared).
            if (pd > 1.1f || !Pen_Clickable(x, y)) {
                float ex = 0, ey = 0;
                std::vector<int> way = Nearest_Reachable(x, y, ex, ey) ? Way_To(ex, ey) : std::vector<int>{};
                // On the quay's edge with the part still out of sight (at the ends of the run
                // the boat lies farther out): back to the middle of the run to wait for it.
                if (part == 36 && way.size() < 3 && std::hypot(PX() - qx, PY() - qy) > 0.3f &&
                    !Pen_Clickable(x, y) && !(Lean_Toward(x, y, over) && Boss_Aim_Point(part, x, y) && Pen_Clickable(x, y)))
                    way = Way_To(qx, qy);
                Trace_Line("boss: part %d at %.2f (clickable %d), the quay's edge %zu cells off", part, pd,
                           (int)Pen_Clickable(x, y), way.size());
                // Near the quay's edge: the player's gun carries far across the basin here,
                // farther than the view reaches; a part within reach that lies off the screen
                // is brought into view by pointing toward it (the view leans toward the
                // pointer), then shot.
                if (way.size() < 10 && pd <= kBossReach && (Pen_Clickable(x, y) || Lean_Toward(x, y, over)) &&
                    Boss_Aim_Point(part, x, y) && Pen_Clickable(x, y)) {
                    Click_At(x, y, over);
                    continue;
                }
                if (way.size() < 3) {
                    Run_Until(over, 150);
                    continue;
                }
                size_t k = std::min<size_t>(way.size() - 1, 5);
                const auto at = [&](size_t n) { return std::pair{Cell_Centre_X(Cell_Column_Of(way[n])), Cell_Centre_Y(Cell_Row_Of(way[n]))}; };
                while (k > 1 && (!Pen_Clickable(at(k).first, at(k).second) || Boss_Fire_Gap(at(k).first, at(k).second) < 0.1f)) --k;
                Trace_Line("boss walk from %.2f %.2f to %.2f %.2f (k %zu) edge %.2f %.2f", PX(), PY(), at(k).first, at(k).second, k, ex, ey);
                Click_At(at(k).first, at(k).second, over);
                Run_Until([&] { return over() || !sprite[p1_id].moving || Boss_Fire_Gap(PX(), PY()) < 0.15f; }, 1000);
                continue;
            }
            Click_At(x, y, over);
            Trace_Line("boss t=%d part %d score %d dist %.2f offers %d | player %d step %d", Now() - start, part, o.score, pd,
                       on_selected_man, p1_id != -1 ? sprite[p1_id].score : -1, title_sequence);
        }
        return next_scene && !ply_dead;
    }

    static bool Open_Ground(int cell) {
        if (cell < 0 || cell >= GRID_CELLS) return false;
        const int c = map_col[cell];
        return c != COL_SOLID && c != COL_SOLID_SHOOTTHRU && c != COL_WATER && c != COL_FOOTPRINT;
    }
    // Whether the pointer on the centre of a cell lies over a person, prop or exit box the
    // mouse code would offer, or inside a trigger's box other than `goal`.
    static bool Busy_Cell(int cell, int goal) {
        const float x = Cell_Centre_X(Cell_Column_Of(cell)), y = Cell_Centre_Y(Cell_Row_Of(cell));
        for (int i = 0; i < no_sprites; ++i) {
            const object& o = sprite[i];
            if (i == goal || o.mouseover || o.turn_off) continue;
            if (o.type == OBJ && o.sector_action > 0 && o.score > 0 && x > o.w - 0.05f && x < o.w + o.box_width + 0.05f &&
                y > o.z - 0.05f && y < o.z + 4 * o.box_height + 0.05f)
                return true;
        }
        for (int k = 0; k < trigger_counter; ++k) {
            const int t = trigger_list[k];
            const object& o = sprite[t];
            if (t == goal) continue;
            if (x > o.w - 0.06f && x < o.w + o.box_width + 0.06f && y > o.z - 0.06f && y < o.z + o.box_height + 0.06f)
                return true;
        }
        return false;
    }
    // The cells of the shortest way over open ground from the player to the cell of (x, y),
    // the player's own first, around the boxes of triggers other than `goal`; empty when
    // there is none.
    static std::vector<int> Way_To(float x, float y, int goal = -1) {
        // Running past low, he keeps out of the enemies' way where the ground lets him.
        std::vector<int> way = run_past_when_low && Low() ? Way_Over(x, y, goal, false, true) : std::vector<int>{};
        if (way.empty()) way = Way_Over(x, y, goal, false);
        // Waded off the shore in a fight: the way back to dry land goes through the shallows.
        if (way.empty()) way = Way_Over(x, y, goal, true);
        // Someone stands in the only gap (a guard in a doorway): the way through him, as a
        // player walks up to the gap and shoots his way through (the fights on the way).
        if (way.empty()) way = Way_Over(x, y, goal, false, false, true);
        return way;
    }
    // Whether a living person (not the player) stands on the cell.
    static bool Someone_On(int cell) {
        for (int i = 0; i < no_sprites; ++i) {
            const object& u = sprite[i];
            if (i != p1_id && u.type == UNT && u.score > 0 && !u.turn_off &&
                std::hypot(Box_X(i) - Cell_Centre_X(Cell_Column_Of(cell)),
                           Box_Y(i) - Cell_Centre_Y(Cell_Row_Of(cell))) < 0.12f)
                return true;
        }
        return false;
    }
    // Whether the middle of a cell lies within a shot's easy reach of a standing enemy.
    static bool Near_An_Enemy(int cell) {
        const float x = Cell_Centre_X(Cell_Column_Of(cell)), y = Cell_Centre_Y(Cell_Row_Of(cell));
        for (int i = 0; i < no_sprites; ++i)
            if (Enemy(i) && std::hypot(Box_X(i) - x, Box_Y(i) - y) < 0.9f) return true;
        return false;
    }
    static std::vector<int> Way_Over(float x, float y, int goal, bool wading, bool shun_enemies = false,
                                     bool through_people = false) {
        const int from = Cell_Of(PX(), PY()), to = Cell_Of(x, y);
        if (from < 0 || to < 0) return {};
        std::vector<int> came(GRID_CELLS, -1);
        std::vector<int> queue{from};
        came[from] = from;
        for (size_t q = 0; q < queue.size() && came[to] == -1; ++q) {
            const int c = queue[q], col = Cell_Column_Of(c), row = Cell_Row_Of(c);
            for (const auto& [dc, dr] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
                const int n = Cell_Index(col + dc, row + dr);
                if (n < 0 || came[n] != -1) continue;
                const bool open = Open_Ground(n) || (wading && map_col[n] == COL_WATER) ||
                                  (through_people && map_col[n] == COL_FOOTPRINT && Someone_On(n));
                if (n != to && (!open || Busy_Cell(n, goal) || (shun_enemies && Near_An_Enemy(n)))) continue;
                came[n] = c;
                queue.push_back(n);
            }
        }
        if (came[to] == -1) return {};
        std::vector<int> way;
        for (int c = to; c != from; c = came[c]) way.push_back(c);
        way.push_back(from);
        std::reverse(way.begin(), way.end());
        return way;
    }
    // Walks to (x, y) as a player does on a map larger than the screen: the way is looked up
    // on the map's cells (a player sees where the gaps are), then walked by clicks on the
    // ground along it a few steps apart, each within the screen; enemies that come within
    // reach are fought first. True once he stands within `near` of the goal or stop() holds.
    static bool Walk_To(float x, float y, float near, const std::function<bool()>& stop, int goal = -1) {
        // A fight on the way can leave him off it: the rest of the way is looked up again.
        for (int attempt = 0; attempt < 3; ++attempt) {
            if (!Walk_Once(x, y, stop, goal)) return false;
            if (stop() || std::hypot(x - PX(), y - PY()) < near) return true;
        }
        Shot("story_walk_short");
        ADD_FAILURE() << "the walk to (" << x << ", " << y << ") ended short " << Where();
        return false;
    }
    static bool Walk_Once(float x, float y, const std::function<bool()>& stop, int goal) {
        const std::vector<int> way = Way_To(x, y, goal);
        if (way.empty()) {
            ADD_FAILURE() << "no open way to (" << x << ", " << y << ") " << Where();
            return false;
        }
        int hidden_waits = 0;
        for (size_t k = 4; k < way.size() + 4; k += 4) {
            if (stop()) return true;
            if (Perk_Page_Opened()) {
                Spend_Perks_And_Return();
                return true; // the way is looked up again from where he stands
            }
            // A quiet moment on the way: the best gun in hand, and filled.
            if (Nearest_Enemy(1.6f) == -1 && !retreating) {
                Best_Weapon();
                Reload(true);
            }
            if (!Fight()) {
                Shot("story_fight_lost");
                if (ply_dead && falls_expected) return false; // the caller gets him up again
                if (may_retreat && Low()) return false;      // the caller takes him back to rest
                ADD_FAILURE() << "a fight on the way was lost " << Where() << (ply_dead ? " (the player fell)" : "");
                return false;
            }
            if (stop()) return true;
            // The farthest cell of this stretch that shows well inside the screen and clear of
            // the HUD; else the farthest one in the window off the HUD (a goal by the map's
            // edge); else one nearer him. A click on the HUD works its buttons, not the walk.
            const auto centre = [&](size_t j) {
                return std::pair{Cell_Centre_X(Cell_Column_Of(way[j])), Cell_Centre_Y(Cell_Row_Of(way[j]))};
            };
            const auto clear = [&](size_t j) { return Clickable(centre(j).first, centre(j).second); };
            const auto shown = [&](size_t j) {
                const auto [x, y] = centre(j);
                const int px = Pixel_X(x), py = Pixel_Y(y);
                return px > 4 && px < kW - 4 && py > 4 && py < kH - 4 && !Over_Hud(x, y);
            };
            const size_t last = std::min(k, way.size() - 1);
            size_t at = last;
            while (at > k - 3 && !clear(at)) --at;
            if (!clear(at))
                for (at = last; at > k - 3 && !shown(at);) --at;
            // All of it under a panel (a message over the way): it goes in a moment.
            if (!shown(at) && hidden_waits < 60) {
                ++hidden_waits;
                Run(100);
                k -= 4;
                continue;
            }
            if (!shown(at))
                while (at > 0 && !clear(at)) --at;
            if (!shown(at)) {
                Run(100);
                continue;
            }
            const int cell = way[at];
            const float hx = Cell_Centre_X(Cell_Column_Of(cell)), hy = Cell_Centre_Y(Cell_Row_Of(cell));
            for (int tries = 0; tries < 4 && std::hypot(hx - PX(), hy - PY()) > 0.08f; ++tries) {
                const int health = sprite[p1_id].score;
                if (Click_At(hx, hy, stop)) return true;
                if (Run_Until([&] { return stop() || !sprite[p1_id].moving; }, 4000) && stop()) return true;
                if (Tracing()) {
                    int near = -1;
                    float nd = 9;
                    for (int i = 0; i < no_sprites; ++i) {
                        const object& u = sprite[i];
                        if (i == p1_id || u.type != UNT || u.linked_sprite == player_type || u.score <= 0 || u.turn_off) continue;
                        const float e = std::hypot(Box_X(i) - PX(), Box_Y(i) - PY());
                        if (e < nd) nd = e, near = i;
                    }
                    Trace_Line("walk %d/%d at (%.2f, %.2f) health %d; nearest enemy %d at %.2f status %d clickable %d",
                               episode, scene, PX(), PY(), sprite[p1_id].score, near, nd, near >= 0 ? sprite[near].status : -1,
                               near >= 0 ? (int)Enemy(near) : -1);
                }
                if (Nearest_Enemy(1.3f) != -1) break; // an enemy near: the fight first
                if (p1_id != -1 && sprite[p1_id].score < health && Nearest_Enemy(2.2f) != -1) {
                    if (!Fight(2.2f)) return false; // shot at from further off: that one first
                    break;
                }
            }
        }
        return true;
    }
    // Walks into trigger t's box (an exit, a ladder) until the scene asks for another.
    static bool Walk_Into(int t) {
        const int e = episode, s = scene;
        for (int k = 0; k < 3; ++k) {
            const bool gone = Walk_Into_Once(t);
            if (!Perk_Page_Opened()) return gone;
            Spend_Perks_And_Return(); // a click on the way hit the rank button
            if (!In(e, s)) return false;
        }
        return false;
    }
    static bool Walk_Into_Once(int t) {
        const object& o = sprite[t];
        const bool ladder = o.type == LAD;
        const auto gone = [ladder] { return next_scene || (ladder && lock_player && tunnel_timer > 0); };
        if (!Walk_To(o.w + o.box_width / 2, o.z + o.box_height / 2, 0.02f, gone, t)) return gone();
        for (int tries = 0; tries < 4 && !gone(); ++tries) {
            Click_At(o.w + o.box_width / 2, o.z + o.box_height / 2, gone);
            Run_Until(gone, 3000);
        }
        return gone();
    }
    // Walks up to object i (a person, a prop) and clicks it; true once opened() holds.
    static bool Visit(int i, const std::function<bool()>& opened) {
        if (!Walk_To(Box_X(i), Box_Y(i) - 0.14f, 0.1f, opened, i) && !opened()) return false;
        for (int tries = 0; tries < 4 && !opened(); ++tries) {
            const object& o = sprite[i];
            if (Click_At(o.w + o.box_width / 2, o.z + o.box_height * 1.5f, opened)) return true;
            Run_Until(opened, 4000);
        }
        return opened();
    }
    // Follows a portrait page's conversation as a player does: each line read and skipped,
    // each question answered by the next of `answers` (true: yes), until the page asks for the
    // next scene. The lines shown, in order.
    static std::vector<std::string> Talk(std::vector<bool> answers) {
        std::vector<std::string> lines;
        int seen = -1;
        const auto closing = [] { return next_scene; };
        for (int guard = 0; guard < 200 && !next_scene && !::done; ++guard) {
            const bool moved = Run_Until(
                [&] { return next_scene || decision == 3 || (text_queue != seen && (counter[0].word[0] || counter[1].word[0])); },
                12000);
            if (next_scene) break;
            if (!moved) {
                ADD_FAILURE() << "the conversation on " << episode << "/" << scene << " stands at line " << text_queue
                              << " after " << lines.size() << " lines";
                break;
            }
            if (decision == 3) {
                if (answers.empty()) {
                    ADD_FAILURE() << "an unexpected question on " << episode << "/" << scene;
                    break;
                }
                const bool yes = answers.front();
                answers.erase(answers.begin());
                seen = -1;
                Click_At(Box_X(yes ? 0 : 6), Box_Y(yes ? 0 : 6), closing);
            } else {
                seen = text_queue;
                for (int slot = 0; slot < 2; ++slot)
                    if (counter[slot].word[0]) lines.push_back(counter[slot].word);
                Run(300);
                Click_At(Box_X(7), Box_Y(7), closing); // Skip text
            }
        }
        EXPECT_TRUE(answers.empty()) << answers.size() << " questions not asked";
        return lines;
    }
    static bool Said(const std::vector<std::string>& lines, const char* text) {
        for (const std::string& l : lines)
            if (l.find(text) != std::string::npos) return true;
        return false;
    }
};

// ---- The same stretch of the story at a person's pace ----
// Act one after the bunkers played by the human player (support/human_player.h) in either
// control scheme: every walk, meeting, talk and fight goes through its paced eyes and hand.
// Where to go is what a person who has played the game knows (the map's layout, where people
// stood, the exits); what to click is only what the view shows.
class Act1bHumanPlayer : public HumanPlayer {
protected:
    // The act-one camp (the commander, the tent, the road to the beach are HumanPlayer's).
    static constexpr int kCampTunnel = 42;
    static constexpr int kBayHatch = 190, kBeachToCamp = 60, kConvoyRoad = 180; // the beach
    static constexpr int kToCliffs = 1, kGangway = 2, kYardHatch = 28;          // the boat yard
    static constexpr int kSpy = 3, kToYard = 0, kLabDoor = 1;                   // the cliffs
    static constexpr int kBelowDecks = 18;                                      // the battleship
    static constexpr int kStairWell = 1, kLabToCliffs = 0;                      // the laboratory
    static constexpr int kProfessor = 2, kLowerLabStairs = 0, kPenRamp = 1;     // the lower laboratory
    static constexpr int kConvoyBack = 30;                                      // the convoy road

    // A step that went, or a fall (taken up by the caller; he may already be up in the tent);
    // anything else fails the test.
    static bool Went(bool ok) {
        if (ok) return true;
        if (!Fallen() && !In(1, 25)) ADD_FAILURE() << "the trip stopped " << Where();
        return false;
    }
    // The tunnels' map page (after a hatch or the camp's tunnel): the way to `button` taken.
    // The way back to the camp is the camp drawn on the map (a spot with no picture of its
    // own); the other ways are buttons.
    bool Tunnels_To(int button, int e, int s) {
        if (!Went(Arrive(1, 31))) return false;
        Shot("pace_tunnels_map");
        if (Drawn(button)) Press_Button(button);
        else Press_Spot(button);
        return Went(Arrive(e, s, 20000));
    }
    // Goes by `go` (a way through scenes from the camp, or on from where he is) until it holds;
    // a fall on the way wakes him in the tent, and he goes again from the camp.
    void Again_After_Falls(const std::string& what, const std::function<bool()>& go, int tries = 6) {
        for (int k = 0;; ++k) {
            ASSERT_LT(k, tries) << what << " not done: " << Where();
            Up_And_Spend();
            if (HasFatalFailure()) return;
            if (go()) return;
            ASSERT_TRUE(Fallen()) << what << " stopped: " << Where();
        }
    }
    // Home to the camp: down the open hatch and through the tunnels (a fall on the way ends in
    // the camp too).
    void Home_By_Hatch(int hatch) {
        Again_After_Falls("home by the hatch", [=, this] { return In(2, 0) || (Out_By(hatch) && Tunnels_To(4, 2, 0)); });
    }
    // Up again after a fall (or out of the tent where a fall left him), in the camp; the
    // points of a rank won on the way spent.
    void Up_And_Spend() {
        if (Fallen()) Up_Again();
        else if (In(1, 25) && Press_Button(13)) Arrive(2, 0); // Leave Tent
        else return;
        if (HasFatalFailure()) return;
        Spend_Points();
    }
    // The camp's tunnel to the boat yard, up the cliff road, through the steel door and down
    // the stair well to the lower laboratory; false on a fall.
    bool Camp_To_Boat_Yard() { return Went(Out_By(kCampTunnel)) && Tunnels_To(8, 3, 18); }
    bool Boat_Yard_To_Lower_Laboratory() {
        return Went(Out_By(kToCliffs)) && Went(Arrive(3, 21)) && Went(Out_By(kLabDoor)) && Went(Arrive(3, 22)) &&
               Went(Out_By(kStairWell)) && Went(Arrive(3, 23));
    }
    // Someone met where he stood when last seen: over the ground there until he shows, then
    // met (Meet) and his page followed.
    std::vector<std::string> Talk_There(int i, int e, int s, std::vector<bool> answers = {}) {
        const auto opened = [=] { return Requested(e, s) || In(e, s); };
        if (!Drawn(i)) Travel_To(Box_X(i), Box_Y(i), 0.4f, [&] { return opened() || Drawn(i) || Fallen(); });
        if (Fallen()) return {};
        return Talk(i, e, s, std::move(answers));
    }

    // A thing that acts when walked onto (the foot of the gangway): walked up to until its
    // page opens; false on a fall.
    // The gangway offers the use hand only over a strip of its picture: the pointer is run
    // down the middle of what shows of it until the hand comes, and clicked there.
    bool Walk_Onto(int i, int e, int s) {
        const auto opened = [=] { return Requested(e, s) || In(e, s); };
        const object& o = sprite[i];
        for (int k = 0; k < 4 && !opened() && !Fallen(); ++k) {
            Travel_To(o.w + o.box_width / 2, o.z + o.box_height / 2, 0.3f, [&] { return opened() || Fallen(); });
            const eyes::Drawn* d = eyes::Of(i);
            if (!d || !Drawn(i)) continue;
            const eyes::Rect r = eyes::Bounds(d->quad);
            bool clicked = false;
            for (int f = 1; f < 10 && !clicked && !opened(); ++f) {
                const int px = (r.x0 + r.x1) / 2, py = r.y0 + (r.y1 - r.y0) * f / 10;
                ++spots_tried_;
                clicked = Click_On([=](int& x, int& y) { return x = px, y = py, Drawn(i); }, [i] { return Offered(i); }, opened, 500);
            }
            Note("the gangway clicked after " + std::to_string(spots_tried_) + " spots");
            if (!clicked) continue;
            if (!mouse_only_) Leg_To(Box_X(i), Box_Y(i) - 0.14f, opened);
            Run_Until(opened, 5000);
        }
        return opened() && Settle_On(e, s, 8000);
    }
    int spots_tried_ = 0;
    // The open cell nearest (x, y) he can walk to (the quay's edge for a spot on the water).
    bool Reachable_Near(float x, float y, float& rx, float& ry) {
        for (float r : {0.3f, 0.6f, 1.0f, 1.6f, 2.4f}) {
            const std::vector<int> way =
                Way_To_Cell([&](int c) { return Walkable(c) && std::hypot(Cell_X(c) - x, Cell_Y(c) - y) < r; });
            if (way.empty()) continue;
            rx = Cell_X(way.back()), ry = Cell_Y(way.back());
            return true;
        }
        return false;
    }
    // ---- The boat's fire, as a person who has fought it knows it ----
    // The twin guns on the silos, once turned out (their hatches bang open), fire straight at
    // the quay; the raised front gun fires at the quay and to both sides by turns (its next
    // burst the other way from its last); a round from a silo comes down where a mark grows
    // on the quay. He knows where each gun sits on the boat and hears its bursts when the
    // view does not show it. The boat's drift is read off where its silo was drawn a moment
    // before.
    static constexpr int kSiloA = 27, kGunA = 29, kGunB = 30, kFrontGun = 36, kFirstPart = 27, kLastPart = 39;
    static constexpr float kGunLine = -2.6f, kSideLineL = 3.1f, kSideLineR = -1.4f, kGunReach = 4.8f;
    static inline float boat_x_ = 0, boat_y_ = 0, boat_vx_ = 0, boat_vy_ = 0;
    static inline int boat_at_ = -1, front_last_ = 12;
    static void Watch_The_Boat() {
        if (!Drawn(kSiloA)) return;
        if (boat_at_ >= 0 && Now() - boat_at_ >= 200) {
            const float dt = (float)(Now() - boat_at_);
            boat_vx_ = (Box_X(kSiloA) - boat_x_) / dt, boat_vy_ = (Box_Y(kSiloA) - boat_y_) / dt;
        }
        if (boat_at_ < 0 || Now() - boat_at_ >= 200) boat_x_ = Box_X(kSiloA), boat_y_ = Box_Y(kSiloA), boat_at_ = Now();
        const int a = sprite[kFrontGun].anim;
        if (a == 11 || a == 12) front_last_ = a;
    }
    // A round's mark is made out on the quay while still faint (it grows darker until the
    // round comes down).
    static bool Mark_Seen(int k) { return !eyes::Shown_Pixels(FX_ID_BASE + k, 2, kW, 24).empty(); }
    // How near the boat's fire comes to (x, y) over the next moment: the lines of its guns
    // that are out, carried along with the boat, and the marks of rounds coming down. Below
    // about 0.1 a shot finds him.
    static float Pen_Fire_Gap(float x, float y) {
        struct Line {
            int gun;
            float angle;
        };
        std::vector<Line> lines;
        for (int g : {kGunA, kGunB})
            if (sprite[g].score > 0 && (sprite[g].anim == 4 || sprite[g].anim == 5)) lines.push_back({g, kGunLine});
        const int a = sprite[kFrontGun].anim;
        if (sprite[kFrontGun].score > 0 && sprite[kFrontGun].grab_switch && (a == 10 || a == 11 || a == 12)) {
            const bool front = a == 11 || (a == 10 && front_last_ == 12);
            if (front)
                lines.push_back({kFrontGun, kGunLine});
            else
                lines.push_back({kFrontGun, kSideLineL}), lines.push_back({kFrontGun, kSideLineR});
        }
        float gap = 9.0f;
        for (const Line& l : lines) {
            const float ca = std::cos(l.angle), sa = std::sin(l.angle);
            float first = 0.0f;
            for (int t = 0; t <= 1400; t += 200) {
                const float dx = x - (Box_X(l.gun) + boat_vx_ * t), dy = y - (Box_Y(l.gun) + boat_vy_ * t);
                const float along = dx * ca + dy * sa, off = dy * ca - dx * sa;
                if (along < 0.0f || along > kGunReach) continue;
                if (t == 0) first = off;
                gap = std::min(gap, (t > 0 && (off > 0) != (first > 0)) ? 0.0f : std::fabs(off));
            }
        }
        for (int k = 0; k < no_fx; ++k) {
            const object& f = Fx[k];
            if (f.sector != 29 || f.turn_off || !Mark_Seen(k)) continue;
            // The round bursts over a square of half side 0.15 round the mark's middle.
            const float cx = f.x + f.width / 2, cy = f.y + f.height / 2;
            gap = std::min(gap, std::max(std::fabs(x - cx), std::fabs(y - cy)) - 0.05f);
        }
        return gap;
    }
    // The view leaned as far as it goes toward (x, y): the pointer out to the screen's edge
    // that way (beside the HUD's panels where they stand in the way), held there until stop()
    // holds or the view has settled. True once stop() holds.
    bool Lean_Far_Toward(float x, float y, const std::function<bool()>& stop) {
        int sx = 0, sy = 0;
        Soldier_At(sx, sy);
        const float base = std::atan2((float)(Pixel_Y(y) - sy), (float)(Pixel_X(x) - sx));
        for (float turn : {0.0f, 0.15f, -0.15f, 0.3f, -0.3f, 0.45f, -0.45f, 0.6f, -0.6f}) {
            const float a = base + turn, dx = std::cos(a), dy = std::sin(a);
            // From the soldier out along the ray to a border 24 px in from the screen's edge.
            float t = 1e9f;
            if (dx > 0.01f) t = std::min(t, (kW - 24 - sx) / dx);
            if (dx < -0.01f) t = std::min(t, (24 - sx) / dx);
            if (dy > 0.01f) t = std::min(t, (kH - 24 - sy) / dy);
            if (dy < -0.01f) t = std::min(t, (24 - sy) / dy);
            if (t <= 0.0f || t > 1e8f) continue;
            const int tx = sx + (int)(dx * t), ty = sy + (int)(dy * t);
            if (Under_Hud(tx, ty)) continue;
            for (int k = 0; k < 200 && (hand_.x != tx || hand_.y != ty); ++k) {
                if (stop()) return true;
                Glide_Step(tx, ty);
            }
            return Run_Until(stop, 1500);
        }
        return stop();
    }
    // Out of the boat's fire: of the open spots a step or two off, drawn and clear of the
    // boat (a click on it is a shot), one clear of the fire, the nearest to (tx, ty) (the part
    // he fights) so that dodging does not drive him off along the quay. True when he moved.
    bool Dodge_The_Boat(const std::function<bool()>& over, float tx, float ty) {
        const float here = Pen_Fire_Gap(PX(), PY());
        if (here >= 0.18f) return false;
        float bx = 0, by = 0, best = here + 0.05f, near = 1e9f;
        for (float r : {0.15f, 0.25f, 0.35f, 0.5f, 0.65f})
            for (int k = 0; k < 16; ++k) {
                const float x = PX() + r * std::cos(k * 0.3927f), y = PY() + r * std::sin(k * 0.3927f);
                int px = 0, py = 0;
                if (!Walkable(Cell_Of(x, y)) || !Ground_Sight(x, y, px, py) || Under_Hud(px, py)) continue;
                bool on_part = false;
                for (int i = kFirstPart; i <= kLastPart; ++i) {
                    const object& o = sprite[i];
                    on_part |= o.alpha > 0.0f && x > o.w - 0.1f && x < o.w + o.box_width + 0.1f && y > o.z - 0.1f &&
                               y < o.z + o.box_height + 0.1f;
                }
                if (on_part) continue;
                // Not across a line of fire on the way there.
                const float g = std::min(Pen_Fire_Gap(x, y), Pen_Fire_Gap((x + PX()) / 2, (y + PY()) / 2) + 0.08f);
                if (g >= 0.22f) {
                    const float d = 0.3f * std::hypot(x - tx, y - ty) + r - 0.5f * std::min(g, 0.6f);
                    if (d < near) near = d, best = std::max(best, g), bx = x, by = y;
                } else if (near == 1e9f && g > best) {
                    best = g, bx = x, by = y;
                }
            }
        if (best <= here + 0.05f) return false;
        Note("out of the boat's fire: from " + std::to_string(PX()) + "," + std::to_string(PY()) + " to " +
             std::to_string(bx) + "," + std::to_string(by));
        Leg_To(bx, by, over);
        return true;
    }
    // The Professor's armoured boat fought part by part as a person fights it: the part of
    // its present phase that shows nearest him (the silos and their guns, the front gun, the
    // cover, the core) clicked (Mouse Only) or fired at with the button held (Mouse and
    // Keyboard); with none in sight, to the quay's edge by the middle of its run to wait for
    // it. True once the fight is over and the game moves on.
    int target_ = -1; // the part of the boat he fights
    bool Fight_The_Boat(int ms = 900000) {
        const auto over = [] { return Scene_Requested() || Fallen() || !In(3, 20); };
        const auto live = [](int i) { return sprite[i].score > 0 && sprite[i].grab_switch && sprite[i].alpha > 0.5f; };
        boat_at_ = -1, boat_vx_ = boat_vy_ = 0, front_last_ = 12, target_ = -1;
        float qx = 0, qy = 0;
        const bool quay = Reachable_Near((points[2].x + points[3].x) / 2, (points[2].y + points[3].y) / 2, qx, qy);
        const int until = Now() + ms;
        while (Now() < until && !over()) {
            if (lock_player || !Walking()) {
                Run_Until(over, 200);
                continue;
            }
            Watch_The_Boat();
            const float tx = target_ != -1 ? Box_X(target_) : PX(), ty = target_ != -1 ? Box_Y(target_) : PY();
            if (Dodge_The_Boat(over, tx, ty)) continue;
            if (Enemy_In_Sight() != -1) {
                Fight_Through(over, 20000);
                continue;
            }
            int part = -1;
            for (const auto& phase : {std::vector<int>{27, 28, 29, 30}, {36}, {31}, {33}, {32}}) {
                for (int i : phase)
                    if (live(i) && Drawn(i) && (part == -1 || Distance_To(i) < Distance_To(part))) part = i;
                if (part != -1) break;
            }
            // None drawn: the part of the present phase he knows the boat carries, looked
            // toward (the view leans toward the pointer), then the quay's edge nearest it.
            int known = -1;
            for (const auto& phase : {std::vector<int>{27, 28, 29, 30}, {36}, {31}, {33}, {32}}) {
                for (int i : phase)
                    if (live(i) && (known == -1 || Distance_To(i) < Distance_To(known))) known = i;
                if (known != -1) break;
            }
            const auto danger = [&] { return over() || (Watch_The_Boat(), Pen_Fire_Gap(PX(), PY()) < 0.15f); };
            if (part == -1 && known != -1 && Distance_To(known) < 2.4f) {
                target_ = known;
                Lean_Far_Toward(Box_X(known), Box_Y(known), [&] { return danger() || Drawn(known); });
                float ex = 0, ey = 0;
                // (The front gun is waited for by the middle of the boat's run, where it
                // passes nearest the quay.)
                if (!Drawn(known) && known != kFrontGun && Reachable_Near(Box_X(known), Box_Y(known), ex, ey) &&
                    Distance_To(ex, ey) > 0.15f)
                    Travel_To(
                        ex, ey, 0.1f, [&] { return danger() || Drawn(known); }, -1, 3000);
                if (Drawn(known)) part = known;
            }
            if (part == -1) {
                if (quay && Distance_To(qx, qy) > 0.3f)
                    Travel_To(
                        qx, qy, 0.2f, [&] { return over() || (Watch_The_Boat(), Pen_Fire_Gap(PX(), PY()) < 0.15f); },
                        -1, 20000);
                else if (known != -1)
                    Lean_Far_Toward(Box_X(known), Box_Y(known), [&] { return danger() || Drawn(known); });
                else
                    Run_Until(danger, 500);
                continue;
            }
            target_ = part;
            Arm_For_Fight();
            const int health = sprite[part].score, rounds = Weapon_Rounds();
            const auto stop = [&] {
                Watch_The_Boat();
                return over() || !live(part) || Weapon_Rounds() <= 0 || Pen_Fire_Gap(PX(), PY()) < 0.15f;
            };
            if (mouse_only_) {
                // Across the basin: Space held with the click, the shot from where he stands
                // (a plain click on a part far off would walk him toward it).
                Key_Down(platform::VK_SPACE);
                const int down = Now();
                Click_Thing(part, stop, 1500, false);
                while (Now() - down < kKeyHoldMs + 5) Run(kTickMs);
                Key_Up(platform::VK_SPACE);
                Run(kTickMs);
            } else
                Hold_On(part, stop, 3000);
            Run_Until([&] { return stop() || sprite[part].score != health || Weapon_Rounds() != rounds; }, 500);
            Note("at the boat's part " + std::to_string(part) + ": " + std::to_string(sprite[part].score));
        }
        return Scene_Requested() && !Fallen();
    }

    // The whole part: the save of the part before taken up through the menu, missions 4 and
    // 5, the convoy of mission 6, the submarine pen, and the act-two camp, where the game is
    // saved with Escape and kept as `chain`_act1b.
    void Play_Act1b(const std::string& chain) {
        const std::string before = chain + "_act1a";
        const int slot = Kept_Slot(before);
        Restore_Story_Save(before);
        if (HasFatalFailure()) return;
        Take_Up_Record(slot);
        if (HasFatalFailure()) return;
        ASSERT_TRUE(Arrive(2, 0)) << Where();
        ASSERT_EQ(CONTROL_SCHEME, mouse_only_) << "the save of " << before << " is of the other scheme";
        for (int m = 1; m <= 3; ++m) ASSERT_EQ(main_mission[m], 3) << m;
        ASSERT_EQ(current_act, 1);
        Trace("the act-one camp taken up");
        Shot("pace_act1b_camp");
        // Mouse and Keyboard: men knocked down by shots at their legs, and what the fallen
        // dropped (gold for rounds, food) picked up after each fight.
        knock_down_ = pick_up_after_fights_ = !mouse_only_;
        // The Professor's boat is fought with the button held: let go before the hand, following
        // a part of it, crosses a panel of the HUD (the Quit button would pause the game).
        hold_off_the_hud_ = !mouse_only_;

        // Down the road to the beach, along the shore to the tunnel cover by the bay path, shot
        // open: the way down to the boat yard. A fall sends him up from the tent again.
        for (int tries = 0; sprite_type_of(kBayHatch) != LAD || !In(3, 3); ++tries) {
            ASSERT_LT(tries, 12) << "the bay's hatch not shot open: " << Where();
            Up_And_Spend();
            if (HasFatalFailure()) return;
            if (In(2, 0)) {
                if (sprite[p1_id].score < PLY_VITALITY / 2) Rest_In_Tent();
                if (HasFatalFailure()) return;
                Rounds_From_Trader(60);
                if (HasFatalFailure()) return;
                if (!Went(Out_By(kCoastRoad)) || !Went(Arrive(3, 3, 30000))) continue;
                Trace("on the shore");
            }
            if (!In(3, 3) || sprite_type_of(kBayHatch) == LAD) continue;
            if (!Travel_To(Box_X(kBayHatch) - 0.3f, Box_Y(kBayHatch) - 0.3f, 0.3f, [] { return false; })) continue;
            // The view held where the last fight left it (the pointer on something): a look
            // toward the cover, and a step nearer while it still does not show.
            if (!Drawn(kBayHatch)) Look_Toward(Box_X(kBayHatch), Box_Y(kBayHatch), [] { return Drawn(kBayHatch); });
            if (!Drawn(kBayHatch))
                Travel_To(Box_X(kBayHatch), Box_Y(kBayHatch) - 0.15f, 0.08f, [] { return Drawn(kBayHatch); });
            if (Fight_Through([] { return false; }) && Drawn(kBayHatch)) {
                Arm_For_Fight();
                Shoot_Target(kBayHatch, 20000);
                Run_Until([] { return sprite[kBayHatch].type == LAD || Fallen(); }, 2000);
            }
        }
        EXPECT_EQ(global_objects[16], 1);
        Trace("the bay's hatch open");

        // Down the hatch, through the tunnels to the camp, a night's sleep; then the camp's
        // tunnel to the boat yard, up the cliff road to the spy in his hide: mission 4.
        Home_By_Hatch(kBayHatch);
        if (HasFatalFailure()) return;
        Rest_In_Tent();
        if (HasFatalFailure()) return;
        std::vector<std::string> lines;
        for (int tries = 0;; ++tries) {
            ASSERT_LT(tries, 8) << "the spy not reached: " << Where();
            Up_And_Spend();
            if (HasFatalFailure()) return;
            Stock_Up_For_The_Trip();
            if (HasFatalFailure()) return;
            if (!Camp_To_Boat_Yard() || !Went(Out_By(kToCliffs)) || !Went(Arrive(3, 21))) continue;
            lines = Talk_There(kSpy, 1, 28, {true});
            if (!Fallen()) break;
        }
        EXPECT_TRUE(Heard(lines, "Your_one_of^Betsy&s_lot")) << (lines.empty() ? "" : lines.front());
        EXPECT_EQ(main_mission[4], 2);
        ASSERT_TRUE(Arrive(3, 21)) << Where();
        Trace("mission 4 taken");

        // Mission 4: down to the yard, up the battleship's gangway; the spy aboard sends him
        // below decks.
        for (int tries = 0;; ++tries) {
            ASSERT_LT(tries, 8) << "the gangway not reached: " << Where();
            Up_And_Spend();
            if (HasFatalFailure()) return;
            if (In(2, 0)) {
                if (sprite[p1_id].score < PLY_VITALITY / 2) Rest_In_Tent();
                if (HasFatalFailure()) return;
                Stock_Up_For_The_Trip();
                if (HasFatalFailure()) return;
                if (!Camp_To_Boat_Yard()) continue;
            } else if (In(3, 21)) {
                if (!Went(Out_By(kToYard)) || !Went(Arrive(3, 18))) continue;
            }
            const std::vector<bool> answers = global_objects[17] == 2 ? std::vector<bool>{} : std::vector<bool>{true};
            if (!Walk_Onto(kGangway, 1, 33)) {
                ASSERT_TRUE(Fallen()) << "the gangway not boarded: " << Where();
                continue;
            }
            lines = Converse(answers);
            ASSERT_TRUE(Arrive(3, 19)) << Where();
            Run_Until([] { return !sprite[kBelowDecks].moving; }, 2000);
            if (Went(Out_By(kBelowDecks))) break;
        }
        ASSERT_TRUE(Arrive(1, 110)) << Where();
        Trace("below decks");

        // The rounds at the guns of the lower decks, the admiral's line, the admiral; then the
        // dusk fight's pages back to the beach by the jetty: mission 4 done.
        for (int round : {8, 21, 22}) {
            ASSERT_TRUE(Arrive(1, round, 30000)) << Where();
            Shoot_Gallery_Round();
            ASSERT_GT(old_health, 0) << "fell in the gallery's round " << round;
        }
        ASSERT_TRUE(Arrive(1, 40)) << Where();
        Converse();
        ASSERT_TRUE(Arrive(1, 23)) << Where();
        Shoot_Gallery_Round();
        ASSERT_GT(old_health, 0) << "fell to the admiral";
        for (int page : {41, 42}) {
            ASSERT_TRUE(Arrive(1, page)) << Where();
            Converse();
        }
        ASSERT_TRUE(Arrive(3, 3, 40000)) << Where();
        ASSERT_TRUE(Run_Until([] { return main_mission[4] == 1; }, 3000)) << "mission 4 not done";
        Trace("mission 4 done");

        // Through the tunnels to the camp: the commander takes the report and gives mission 5.
        Home_By_Hatch(kBayHatch);
        if (HasFatalFailure()) return;
        Talk(kCommander, 1, 0);
        ASSERT_TRUE(Arrive(2, 0)) << Where();
        EXPECT_EQ(main_mission[4], 3);
        lines = Talk(kCommander, 1, 0, {true});
        EXPECT_TRUE(Heard(lines, "Our_Spy_Bigg&s")) << (lines.empty() ? "" : lines.front());
        EXPECT_EQ(main_mission[5], 2);
        ASSERT_TRUE(Arrive(2, 0)) << Where();
        Trace("mission 5 taken");

        // Mission 5: the laboratory behind the steel door and down to the Professor; out
        // again with the alarm ringing, back through the yard's hatch to the camp.
        Rest_In_Tent();
        if (HasFatalFailure()) return;
        for (int tries = 0;; ++tries) {
            ASSERT_LT(tries, 8) << "the Professor's plans not brought out: " << Where();
            Up_And_Spend();
            if (HasFatalFailure()) return;
            if (In(2, 0) && sprite[p1_id].score < PLY_VITALITY / 2) Rest_In_Tent();
            if (HasFatalFailure()) return;
            Stock_Up_For_The_Trip();
            if (HasFatalFailure()) return;
            if (!Camp_To_Boat_Yard() || !Boat_Yard_To_Lower_Laboratory()) continue;
            Talk_There(kProfessor, 1, 38);
            if (Fallen()) continue;
            ASSERT_TRUE(Arrive(1, 46)) << Where();
            Converse();
            EXPECT_EQ(global_objects[20], 1);
            ASSERT_TRUE(Arrive(3, 23)) << Where();
            Trace("the alarm");
            if (Went(Out_By(kLowerLabStairs)) && Went(Arrive(3, 22)) && Went(Out_By(kLabToCliffs)) &&
                Went(Arrive(3, 21)) && Went(Out_By(kToYard)) && Went(Arrive(3, 18)) && Went(Out_By(kYardHatch)) &&
                Tunnels_To(4, 2, 0))
                break;
        }
        Rest_In_Tent();
        if (HasFatalFailure()) return;
        Again_After_Falls("down to the beach", [this] { return In(3, 3) || (Out_By(kCoastRoad) && Arrive(3, 3, 30000)); });
        if (HasFatalFailure()) return;
        ASSERT_TRUE(Run_Until([] { return main_mission[5] == 1; }, 3000)) << "mission 5 not done";
        Trace("mission 5 done");

        // Back up the coast road: the report and mission 6.
        Again_After_Falls("up to the camp", [this] { return In(2, 0) || (Out_By(kBeachToCamp) && Arrive(2, 0, 30000)); });
        if (HasFatalFailure()) return;
        Talk(kCommander, 1, 0);
        ASSERT_TRUE(Arrive(2, 0)) << Where();
        EXPECT_EQ(main_mission[5], 3);
        lines = Talk(kCommander, 1, 0, {true});
        EXPECT_TRUE(Heard(lines, "The_Professor_plan&s")) << (lines.empty() ? "" : lines.front());
        EXPECT_EQ(main_mission[6], 2);
        ASSERT_TRUE(Arrive(2, 0)) << Where();
        Trace("mission 6 taken");

        // Mission 6: the convoy from the lorry park to the forward depot's gate, the player at
        // the start of the road, clear of the tripwires.
        Rest_In_Tent();
        if (HasFatalFailure()) return;
        Again_After_Falls("to the lorry park", [this] {
            if (In(2, 0) && !(Out_By(kCoastRoad) && Arrive(3, 3, 30000))) return false;
            Run_Until([] { return !sprite[kConvoyRoad].moving; }, 2000);
            return Out_By(kConvoyRoad) && Arrive(3, 4);
        });
        if (HasFatalFailure()) return;
        ASSERT_NE(a_vehicle, -1) << "no lorry on the convoy road";
        ASSERT_TRUE(Wait_Fighting([] { return title_sequence == 2; }, 8000)) << "the lorry never set off";
        ASSERT_TRUE(Wait_Fighting([] { return a_vehicle == -1 || title_sequence >= 100; }, 90000))
            << "the lorry never reached the gate";
        EXPECT_EQ(success_condition, 1) << "the escort failed";
        Trace("the convoy through");

        // After the Professor: back to the beach, the bay's hatch to the camp, a night's sleep,
        // and down to the lower laboratory; its ramp into the submarine pen, his boat fought
        // until its core blows.
        Again_After_Falls("home from the convoy", [this] {
            return In(2, 0) || ((In(3, 3) || (Out_By(kConvoyBack) && Arrive(3, 3, 30000))) && Out_By(kBayHatch) && Tunnels_To(4, 2, 0));
        });
        if (HasFatalFailure()) return;
        Rest_In_Tent();
        if (HasFatalFailure()) return;
        for (int tries = 0;; ++tries) {
            ASSERT_LT(tries, 8) << "the pen was not won: " << Where();
            Up_And_Spend();
            if (HasFatalFailure()) return;
            Rounds_From_Trader(100);
            if (HasFatalFailure()) return;
            if (In(2, 0) && (!Camp_To_Boat_Yard() || !Boat_Yard_To_Lower_Laboratory())) continue;
            if (!Went(Out_By(kPenRamp))) continue;
            ASSERT_TRUE(Arrive(1, 43)) << Where();
            Converse();
            ASSERT_TRUE(Arrive(3, 20, 30000)) << Where();
            Trace("in the pen");
            if (Fight_The_Boat()) break;
            ASSERT_TRUE(Fallen()) << "the boat not beaten: " << Where();
        }
        ASSERT_TRUE(Arrive(1, 44, 30000)) << Where();
        lines = Converse();
        EXPECT_TRUE(Heard(lines, "DAMN_AND_BLAST")) << (lines.empty() ? "" : lines.front());
        ASSERT_TRUE(Arrive(3, 3, 40000)) << Where();
        EXPECT_EQ(current_act, 2);
        EXPECT_EQ(main_mission[6], 1);
        Trace("act two on the beach");

        // Up the coast road to the burning camp (a fall on the shore goes by the same pages),
        // the raid's page, and the act-two camp: saved with Escape, and kept.
        if (!Out_By(kBeachToCamp)) {
            ASSERT_TRUE(Fallen()) << Where();
            ASSERT_TRUE(Run_Until(
                [] { return episode == 0 && (scene == 8 || (scene >= 14 && scene <= 17)) && !next_scene; }, 20000))
                << Where();
            Press_Button(4); // Skip scene
        }
        ASSERT_TRUE(Arrive(1, 49, 30000)) << Where();
        Converse();
        EXPECT_EQ(global_objects[32], 1);
        ASSERT_TRUE(Arrive(2, 3, 30000)) << Where();
        Shot("pace_act1b_act_two_camp");
        Tap_Key(platform::VK_ESCAPE);
        ASSERT_TRUE(Settle_On(1, 53, 5000)) << "the pause page did not open " << Where();
        Keep_Story_Save(chain + "_act1b");
        Trace("kept");
    }
    // Mouse and Keyboard: the guards of the boat yard and the cliffs are fought with shots at
    // their legs (see Knock_Down_Shot), a few rounds a man: in the camp he sets off on such a
    // trip with a full pack of handgun rounds, bought from the trader.
    void Stock_Up_For_The_Trip() {
        if (!mouse_only_) Rounds_From_Trader(120);
    }
    // Handgun rounds for the boat (it takes some fifty hits): in the camp with fewer than
    // `want` he goes to the trader by his tent and buys boxes of them (row 9) while his gold
    // lasts; back in the camp.
    void Rounds_From_Trader(int want) {
        const int gold = current_gold != -1 ? player_inv_value[current_gold] : 0;
        if (!In(2, 0) || Rounds_For({10}, 13) >= want || gold < 50) return;
        const int trader = Object_Of_Kind(OBJ_DODGYDAN);
        if (trader == -1) return;
        Talk_There(trader, 1, 27);
        if (Fallen() || !Settle_On(1, 7, 8000)) return;
        for (int k = 0; k < 3 && Rounds_For({10}, 13) < want && player_inv_value[current_gold] >= 50; ++k)
            if (!Shop_Row(9)) break;
        Note("rounds bought: " + std::to_string(Rounds_For({10}, 13)));
        Press_Button(2); // Return to camp
        Back_In(2, 0);
    }
    static int sprite_type_of(int i) { return sprite[i].type; }
    // Whether one of the lines shown begins with (or holds) `text`.
    static bool Heard(const std::vector<std::string>& lines, const std::string& text) {
        return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(text) != std::string::npos; });
    }
};
