// What a person who knows the game plans with, beside what his eyes and hand do (support/
// human_hand.h): the ground he has walked (the way over the map's cells, what stops a walker
// or a shot), who fights for the other side, his own kit (the guns, their rounds, the number
// keys), where the game stands, and the frame of the story's parts. Each part is a test
// executable that starts from the save slot the part before it left (CTest runs them in
// order, see tests/CMakeLists.txt) and writes the trace of its way. The game's state is read
// to plan and to check what happened, never written.
#pragma once

#include "support/played_game.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "camp/gallery.h"
#include "camp/shop_screen.h"
#include "camp/shop_stock.h"
#include "common/codes.h"
#include "common/game_state.h"
#include "common/input.h"
#include "common/scene_state.h"
#include "common/story_state.h"
#include "common/world_state.h"
#include "content/content_state.h"
#include "content/object_setup.h"
#include "hud/derived_state.h"
#include "hud/hud.h"
#include "hud/player_stats.h"
#include "main/messages.h"
#include "main/mouse_code.h"
#include "world/collision.h"
#include "world/world_clock.h"

class HumanPlan : public PlayedGame {
protected:
    // Where a part leaves its save folder for the next part: <build>/story/<part> (on the
    // release libraries <build>/story_release/<part>).
    static std::filesystem::path Story_Dir(const std::string& part) {
        return std::filesystem::path(VARNOTH_STORY_DIR) / part;
    }

    // Called once the game has saved itself (Escape saves to the slot in play): keeps the
    // save folder, as the player's machine keeps it between two sessions of play, and the
    // number of the slot in use.
    static void Keep_Story_Save(const std::string& part) {
        namespace fs = std::filesystem;
        ASSERT_NE(current_file, -1) << "no save slot in use";
        const fs::path dir = Story_Dir(part);
        std::error_code ec;
        fs::remove_all(dir, ec);
        fs::create_directories(dir, ec);
        ASSERT_FALSE(ec) << ec.message();
        fs::copy("data/save", dir / "save", fs::copy_options::recursive, ec);
        ASSERT_FALSE(ec) << ec.message();
        std::ofstream(dir / "slot") << current_file;
    }

    // The slot a kept part left, or -1 when that part has not run (or failed).
    static int Kept_Slot(const std::string& part) {
        std::ifstream in(Story_Dir(part) / "slot");
        int slot = -1;
        return (in >> slot) ? slot : -1;
    }

    // Puts the kept save folder of `part` where the game keeps its saves, as a player starting
    // the game again finds it; the game itself is then started and the slot chosen by the test.
    static void Restore_Story_Save(const std::string& part) {
        namespace fs = std::filesystem;
        ASSERT_NE(Kept_Slot(part), -1) << "the story part " << part << " left no save (it must run first)";
        std::error_code ec;
        fs::remove_all("data/save", ec);
        fs::copy(Story_Dir(part) / "save", "data/save", fs::copy_options::recursive, ec);
        ASSERT_FALSE(ec) << ec.message();
    }

    // What a player cannot do is not here: the helpers that write the game's state are hidden.
    void Enter_Scene(int, int, int = 0) = delete;
    void Enter_Camp(int) = delete;
    static void Place_Player(float, float, int = 0) = delete;

    // Where the game stands, for failure messages: the scene, the player and any boxes.
    static std::string Where() {
        std::string s = "at " + std::to_string(episode) + "/" + std::to_string(scene);
        if (next_scene) s += " (leaving)";
        if (p1_id != -1 && sprite)
            s += ", the player at (" + std::to_string(PX()) + ", " + std::to_string(PY()) + ") with " +
                 std::to_string(sprite[p1_id].score) + " health";
        return s + Box_Texts();
    }
    static bool Settled_In(int e, int s) { return In(e, s) && fade >= 1.0f && (game_mode != MODE_WALK || p1_id != -1); }
    static bool Requested(int e, int s) { return next_scene && episode == e && scene == s; }

    // The program started as its window starts it (the boot scene), up to the main menu.
    void Boot_To_Menu() {
        ASSERT_TRUE(gl_);
        PlayedGame::Enter_Scene(10, 0);
        ASSERT_TRUE(Run_Until([] { return In(0, 1) && title_sequence >= 6 && stop_camera; }, 90000))
            << "menu not reached: " << Where();
    }
    // Whether the point lies on the drawn part of the map (a player only clicks what he sees).
    static bool On_Screen(float wx, float wy) {
        const int px = Pixel_X(wx), py = Pixel_Y(wy);
        return px > 8 && px < kW - 8 && py > 8 && py < kH - 8 && !Over_Hud(wx + camX, wy + camY);
    }
    // Whether a view position lies on the HUD's panels, buttons or inventory grid (a click
    // there works the HUD, not the map).
    static bool Over_Hud(float vx, float vy) {
        if (!hud) return false;
        const auto over = [&](int i) {
            const object& h = hud[i];
            return vx > h.w - 0.04f && vx < h.w + h.box_width + 0.04f && vy > h.z - 0.04f && vy < h.z + h.box_height + 0.04f;
        };
        for (int i : {36, 33, 50, 0, 29, 30, 38, 49, 46, 26})
            if (over(i)) return true;
        for (int i = 11; i <= 26; ++i)
            if (over(i)) return true;
        return false;
    }

    // The trace of the way, a line per step, for following a long run and for comparing two
    // runs of it: with STORY_TRACE set each line goes to standard error, with STORY_TRACE_FILE
    // set to that file (written anew by each run; CTest compares a part's file between builds).
    static FILE* Trace_File() {
        static FILE* const file = [] {
            const char* path = std::getenv("STORY_TRACE_FILE");
            if (!path || !*path) return (FILE*)nullptr;
            std::error_code ec;
            std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
            FILE* f = std::fopen(path, "w");
            if (!f) std::fprintf(stderr, "cannot write the trace to %s\n", path);
            return f;
        }();
        return file;
    }
    static bool Tracing() { return std::getenv("STORY_TRACE") || Trace_File(); }
    __attribute__((format(printf, 1, 2))) static void Trace_Line(const char* fmt, ...) {
        if (!Tracing()) return;
        char line[1024];
        va_list args;
        va_start(args, fmt);
        std::vsnprintf(line, sizeof line, fmt, args);
        va_end(args);
        if (std::getenv("STORY_TRACE")) std::fprintf(stderr, "%s\n", line);
        if (FILE* f = Trace_File()) {
            std::fprintf(f, "%s\n", line);
            std::fflush(f);
        }
    }
    // A line on the player's state.
    static void Trace(const std::string& what) {
        if (!Tracing()) return;
        char inv[16 * 40] = "";
        for (int n = 0, at = 0; n < 16; ++n)
            at += std::snprintf(inv + at, sizeof inv - at, " %d:%d/%d", player_inv[n], player_inv_value[n], player_inv_value2[n]);
        Trace_Line("[story] %s: %d/%d t=%d health %d/%d exp %d/%d rank %d points %d weapon %d grenades %d inv%s",
                   what.c_str(), episode, scene, Now(), p1_id != -1 ? sprite[p1_id].score : -1, PLY_VITALITY,
                   player_experience, player_exp_level, player_rank, level_up_points, current_weapon, INV_GRENADE_COUNT,
                   inv);
    }

    // ---- The ground ----
    // Ground a walker may cross: no wall, water or footprint, and clear of every exit's box
    // but the one he is going for (a step into another would take him out of the scene).
    static bool Walkable(int cell, int exit = -1) {
        if (!Cell_Index_On_Map(cell)) return false;
        const int c = map_col[cell];
        if (c == COL_SOLID || c == COL_SOLID_SHOOTTHRU || c == COL_WATER || c == COL_FOOTPRINT) return false;
        return !Near_Exit(Cell_Centre_X(Cell_Column_Of(cell)), Cell_Centre_Y(Cell_Row_Of(cell)), exit);
    }
    // Whether (x, y) lies on or beside an exit's box or an open tunnel (other than `exit`).
    static bool Near_Exit(float x, float y, int exit = -1, float margin = 0.12f) {
        // A tunnel cover opens into the tunnels once a shot or a blast breaks it.
        for (int i = 0; i < no_sprites; ++i) {
            const object& o = sprite[i];
            if (o.type == BAG && o.sector == unit_class::TUNNEL && x > o.w - margin && x < o.w + o.box_width + margin &&
                y > o.z - margin && y < o.z + o.box_height + margin)
                return true;
        }
        for (int k = 0; k < trigger_counter; ++k) {
            const int t = trigger_list[k];
            if (t == exit || t < 0 || t >= no_sprites) continue;
            const object& o = sprite[t];
            const float x0 = std::min(o.w, o.x), y0 = std::min(o.z, o.y);
            const float x1 = o.type == LAD ? std::max(o.w + o.box_width, o.x + o.width) : o.w + o.box_width;
            const float y1 = o.type == LAD ? std::max(o.z + o.box_height, o.y + o.height) : o.z + o.box_height;
            if (x > x0 - margin && x < x1 + margin && y > y0 - margin && y < y1 + margin) return true;
        }
        return false;
    }
    // The cells of the shortest way over walkable ground from the player to the first cell
    // that `goal` accepts, the player's own cell first; empty when there is none. With
    // `wade_out_of_water`, a player who finds himself in a pond (the soldier wades; a step
    // back in a fight can take him there) wades out of it: where no way starts on dry
    // ground, one through the water he stands in.
    static inline bool wade_out_of_water = false;
    static std::vector<int> Way_To_Cell(const std::function<bool(int)>& goal, int exit = -1) {
        std::vector<int> way = Way_To_Cell(goal, exit, false);
        return way.empty() && wade_out_of_water ? Way_To_Cell(goal, exit, true) : way;
    }
    static std::vector<int> Way_To_Cell(const std::function<bool(int)>& goal, int exit, bool wade_out) {
        const int from = Cell_Of(PX(), PY());
        if (from < 0) return {};
        std::vector<int> came(GRID_CELLS, -1);
        std::vector<bool> wading(wade_out ? GRID_CELLS : 0, false); // reached through water alone
        std::vector<int> queue{from};
        came[from] = from;
        if (wade_out) wading[from] = true;
        int end = goal(from) ? from : -1;
        for (size_t q = 0; q < queue.size() && end == -1; ++q) {
            const int c = queue[q], col = Cell_Column_Of(c), row = Cell_Row_Of(c);
            for (const auto& [dc, dr] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
                const int n = Cell_Index(col + dc, row + dr);
                if (n < 0 || came[n] != -1) continue;
                const bool last = goal(n);
                const bool wade = wade_out && wading[c] && map_col[n] == COL_WATER;
                if (!last && !wade && !Walkable(n, exit)) continue;
                if (wade) wading[n] = true;
                came[n] = c;
                queue.push_back(n);
                if (last) {
                    end = n;
                    break;
                }
            }
        }
        if (end == -1) return {};
        std::vector<int> way;
        for (int c = end; c != from; c = came[c]) way.push_back(c);
        way.push_back(from);
        std::reverse(way.begin(), way.end());
        return way;
    }
    static float Cell_X(int cell) { return Cell_Centre_X(Cell_Column_Of(cell)); }
    static float Cell_Y(int cell) { return Cell_Centre_Y(Cell_Row_Of(cell)); }
    static float Distance_To(float x, float y) { return std::hypot(PX() - x, PY() - y); }
    static float Distance_To(int i) { return Distance_To(Box_X(i), Box_Y(i)); }
    // Whether a shot from the player reaches (x, y): walls stop it, and so do sandbags and
    // the like (a man behind them is covered).
    static bool Line_Of_Fire(float x, float y) {
        const float d = Distance_To(x, y);
        for (float t = 0.05f; t < d - 0.1f; t += 0.05f) {
            const int cell = Cell_Of(PX() + (x - PX()) * t / d, PY() + (y - PY()) * t / d);
            if (cell < 0 || map_col[cell] == COL_SOLID || map_col[cell] == COL_SOLID_SHOOTTHRU) return false;
        }
        return true;
    }

    // ---- The story ----
    // Whether a conversation showed the line.
    static bool Said(const std::vector<std::string>& lines, const std::string& text) {
        return std::find(lines.begin(), lines.end(), text) != lines.end();
    }
    // The object of kind `kind` (its `sector_action`); -1 none.
    static int Object_Of_Kind(int kind) {
        for (int i = 0; i < no_sprites; ++i)
            if (sprite[i].type == OBJ && sprite[i].sector_action == kind && !sprite[i].mouseover) return i;
        return -1;
    }
    // Whether the player has fallen: dead in the scene, or on one of the death pages.
    static bool Fallen() {
        return (episode == 0 && (scene == 8 || (scene >= 14 && scene <= 17))) || ply_dead ||
               (p1_id != -1 && game_mode == MODE_WALK && sprite[p1_id].score <= 0);
    }

    // ---- The fight: the other side, his own kit ----
    // The enemies of the scene still standing: units of the other side, alive.
    static bool Enemy(int i) {
        const object& u = sprite[i];
        return i != p1_id && u.type == UNT && u.linked_sprite != player_type && u.score > 0 && !u.turn_off &&
               !u.mouseover && u.status != 44;
    }
    static int Nearest_Enemy() {
        int best = -1;
        float d = 1e9f;
        for (int i = 0; i < no_sprites; ++i)
            if (Enemy(i) && Distance_To(i) < d) d = Distance_To(i), best = i;
        return best;
    }
    static int Standing_Enemies() {
        int n = 0;
        for (int i = 0; i < no_sprites; ++i) n += Enemy(i);
        return n;
    }
    static int Weapon_Rounds() { return current_weapon >= 0 && current_weapon < 16 ? player_inv_value2[current_weapon] : 0; }
    static bool Grenade_In_Hand() {
        return current_weapon >= 0 && current_weapon < 16 && (player_inv[current_weapon] == 28 || player_inv[current_weapon] == 29 || player_inv[current_weapon] == 30);
    }
    static bool Carried(int code) {
        for (int n = 0; n < 16; ++n)
            if (player_inv[n] == code) return true;
        return false;
    }
    // The rounds he has for the gun whose slots hold `codes`: those loaded and those in the
    // pack (ammunition code `ammo`); -1 when he carries no such gun.
    static int Rounds_For(std::initializer_list<int> codes, int ammo) {
        int loaded = -1, pack = 0;
        for (int n = 0; n < 16; ++n) {
            if (player_inv[n] == ammo) pack += player_inv_value[n];
            for (const int c : codes)
                if (player_inv[n] == c) loaded = std::max(loaded, player_inv_value2[n]);
        }
        return loaded < 0 ? -1 : loaded + pack;
    }
    // The number key of the best gun he has rounds for: the machine gun, the shotgun, the
    // rifle, else the pistol; with `rifle_first` the rifle before the shotgun (a shot to the
    // head from it fells a man where the shotgun's takes two).
    static inline bool rifle_first = false;
    static int Best_Gun_Key() {
        if (Rounds_For({38, 39}, 41) > 0) return 4;
        if (rifle_first && Rounds_For({6, 7}, 2) > 0) return 5;
        if (Rounds_For({33, 34}, 36) > 0) return 2;
        if (Rounds_For({6, 7}, 2) > 0) return 5;
        return 1;
    }
    // Whether no gun he carries has a round left, loaded or in the pack.
    static bool Out_Of_Rounds() {
        return Rounds_For({10}, 13) <= 0 && Rounds_For({33, 34}, 36) <= 0 && Rounds_For({6, 7}, 2) <= 0 &&
               Rounds_For({38, 39}, 41) <= 0;
    }
    static int Key_Of(int code) {
        switch (code) {
        case 10: return 1;
        case 33: case 34: return 2;
        case 28: case 29: case 30: return 3;
        case 38: case 39: return 4;
        case 6: case 7: return 5;
        default: return 0;
        }
    }
};
