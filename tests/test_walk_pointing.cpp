// Pointing as a person points: in the generated walk scenes, with the pointer resting on a
// pixel of the window, the world point the game takes is the one drawn under the pointer,
// however the view moves under it; and what the pointer offers (the use hand, the sight)
// belongs to what is drawn under it.
#include "support/person_eyes.h"
#include "support/played_game.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "combat/combat.h"
#include "common/codes.h"
#include "common/input.h"
#include "common/story_state.h"
#include "content/scene_loader.h"
#include "content/snapshots.h"
#include "hud/hud.h"
#include "main/messages.h"
#include "main/mouse_code.h"

namespace {

class Walk_Pointing : public PlayedGame {
protected:
    void SetUp() override {
        PlayedGame::SetUp();
        eyes::Open(kH);
    }
    void TearDown() override {
        eyes::Close();
        PlayedGame::TearDown();
    }
    static void Rest_At(int px, int py, int ms = 6) {
        Pointer(px, py);
        Run(ms);
    }
    // A rifleman of bunker A's garrison, as first entered, standing (dx, dy) from the soldier,
    // free to fight him, the others out of the way; the soldier with the starting pistol,
    // loaded. -1 when there is no soldier, no pistol or no rifleman.
    int Rifleman_Beside_The_Soldier(float dx, float dy);
};

// The view position of a window pixel (the pointer message's units), the camera left out.
float Pointer_View_X(int px) { return ((float)px / (float)(sc_width / 2) - 1.0f) * zoom_factor; }
float Pointer_View_Y(int py) { return -((float)py / (float)(sc_height / 2) - 1.0f) * zoom_factor * sc_ratio; }

// The world point under window pixel (px, py) with the camera of this moment, and whether the
// game's world point of the pointer is that point (to a tenth of a pixel).
bool Game_Point_Under(int px, int py) {
    const float x = Pointer_View_X(px) - camX, y = Pointer_View_Y(py) - camY, tol = 0.0002f;
    return std::fabs(mouseX - x) < tol && std::fabs(mouseY - y) < tol && std::fabs(hud_mouseX - x) < tol &&
           std::fabs(hud_mouseY - y) < tol;
}

TEST_F(Walk_Pointing, ClicksActWhereThePointerIsDrawnWhileTheViewGlides) {
    for (bool mouse_only : {true, false}) {
        SCOPED_TRACE(mouse_only ? "Mouse Only" : "Mouse and Keyboard");
        CONTROL_SCHEME = mouse_only;
        Enter_Camp(0);
        Rest_At(kW / 2, kH / 2, 500);
        // The soldier sets off (the view follows him), then the hand rests on one pixel.
        const int px = kW / 2 + 150, py = kH / 2 - 90;
        if (mouse_only) {
            Click(kW / 2 - 200, kH / 2 + 120);
            Pointer(px, py);
        } else {
            Pointer(px, py);
            Key('W', true);
        }
        const float cam_x = camX, cam_y = camY;
        int glided = 0;
        for (int t = 0; t < 600; t += 5) {
            Run(5);
            // Every tick the game's point is the one drawn under the pointer, and the pointer
            // is drawn where the hand left it.
            ASSERT_TRUE(Game_Point_Under(px, py))
                << "at t=" << t << ": the game points at " << mouseX << "," << mouseY << ", the pointer shows "
                << Pointer_View_X(px) - camX << "," << Pointer_View_Y(py) - camY;
            ASSERT_NEAR(real_mouseX, Pointer_View_X(px), 1e-5);
            ASSERT_NEAR(real_mouseY, Pointer_View_Y(py), 1e-5);
            if (std::fabs(camX - cam_x) + std::fabs(camY - cam_y) > 0.05f) ++glided;
        }
        EXPECT_GT(glided, 10) << "the view did not move under the pointer";
        if (mouse_only) {
            // A click now walks him to the ground under the drawn pointer.
            const float x = Pointer_View_X(px) - camX, y = Pointer_View_Y(py) - camY;
            platform::PostMessage(platform::MSG{platform::WM_LBUTTONDOWN, 0, platform::MakeLParam(px, py)});
            Run(5);
            platform::PostMessage(platform::MSG{platform::WM_LBUTTONUP, 0, platform::MakeLParam(px, py)});
            const object& p = sprite[p1_id];
            EXPECT_NEAR(p.end_x, x, 0.075f);
            EXPECT_NEAR(p.end_y, y, 0.075f);
        } else {
            // A shot now goes to the ground under the drawn pointer: he turns to it.
            player_inv[0] = 10;
            player_inv_value2[0] = 5;
            current_weapon = 0;
            sprite[p1_id].reload_timer = 0;
            const float x = Pointer_View_X(px) - camX, y = Pointer_View_Y(py) - camY;
            const int fx_before = no_fx;
            platform::PostMessage(platform::MSG{platform::WM_LBUTTONDOWN, 0, platform::MakeLParam(px, py)});
            Run(5);
            platform::PostMessage(platform::MSG{platform::WM_LBUTTONUP, 0, platform::MakeLParam(px, py)});
            Key('W', false);
            // The round's puff where it lands (drawn centred a little below the point).
            bool landed = false;
            for (int k = fx_before; k < no_fx; ++k)
                if (Fx[k].anim == 12 && std::fabs(Fx[k].x + 0.07f - x) < 0.01f &&
                    std::fabs(Fx[k].y + 0.06f - y) < 0.01f)
                    landed = true;
            EXPECT_TRUE(landed) << "no round landed at " << x << "," << y;
        }
    }
}


TEST_F(Walk_Pointing, ThePointerStaysWhereTheHandLeftItAcrossAPage) {
    // Her welcome opened with a click on her, followed through with Skip text, and the camp
    // again: the pointer is drawn where the hand left it on the page, and the game takes the
    // ground under it, before the hand moves again.
    CONTROL_SCHEME = true;
    Enter_Camp(0);
    constexpr int kCommander = 140;
    const object& c = sprite[kCommander];
    Place_Player(c.x + c.width / 2 - 0.35f, c.y - 0.1f, 300);
    Rest_At(kW / 2, kH / 2, 300);
    int px = 0, py = 0;
    ASSERT_TRUE(eyes::Drawn_Middle(kCommander, px, py, sc_width));
    Click(px, py);
    ASSERT_TRUE(Run_Until([] { return In(1, 0) && fade >= 1.0f; }, 8000)) << episode << "/" << scene;
    const int sx = Pixel_X(sprite[7].w + sprite[7].box_width / 2), sy = Pixel_Y(sprite[7].z + sprite[7].box_height / 2);
    for (int k = 0; k < 40 && In(1, 0); ++k) {
        Run(600);
        if (In(1, 0)) Click(sx, sy); // Skip text
    }
    ASSERT_TRUE(Run_Until([] { return In(2, 0) && fade >= 1.0f; }, 8000)) << episode << "/" << scene;
    for (int t = 0; t < 300; t += 5) {
        Run(5);
        ASSERT_TRUE(Game_Point_Under(sx, sy)) << "at t=" << t;
        const eyes::Drawn* pointer = eyes::Of(HUD_RECORD_BASE + HUD_CURSOR);
        ASSERT_NE(pointer, nullptr) << "the pointer is not drawn at t=" << t;
        const eyes::Rect r = eyes::Bounds(pointer->quad);
        ASSERT_TRUE(sx >= r.x0 && sx <= r.x1 && sy >= r.y0 && sy <= r.y1)
            << "the pointer is drawn at " << r.x0 << "," << r.y0 << "-" << r.x1 << "," << r.y1
            << ", the hand left it at " << sx << "," << sy;
    }
}

// What the pointer offers for sprite i when it rests on window pixel (px, py): the mouse
// code's hover test as a main tick runs it (the view held still).
bool Offered_At(int i, int px, int py) {
    WndProc(platform::MSG{platform::WM_MOUSEMOVE, 0, platform::MakeLParam(px, py)});
    Mouse_Code(1);
    const int a = hud[HUD_CURSOR].anim;
    return stored_target == i && a != 0 && a != 7 && (a != 1 || sprite[i].type == LAD);
}

// The things of a walk scene a person points at: people and boards to talk to, switches,
// doors, ladders, unit-like objects (targets, masts, guns) and the soldiers of the other side.
bool Pointable(int i) {
    const object& o = sprite[i];
    if (i == p1_id || o.turn_off || o.mouseover || o.alpha <= 0.0f) return false;
    switch (o.type) {
    case UNT: return o.score > 0 && o.linked_sprite != player_type && o.linked_sprite != 0;
    case BAG: // one the story keeps out of reach until its mission is `moving`: the pointer skips it
        return o.grab_switch && o.priority != 3 && o.score > 0 && !o.moving;
    case DOR: return o.grab_switch && o.priority != 3 && o.score > 0;
    case LAD: return o.grab_switch;
    case OBJ: {
        static constexpr int never[] = {0, 3, 37, 10, 24, 25, 19, 43};
        return o.score > 0 && o.linked_sprite != 3 &&
               std::find(std::begin(never), std::end(never), o.sector_action) == std::end(never);
    }
    default: return false;
    }
}

// What a person sees of a thing and what the pointer offers over it and round it.
struct Pointing {
    int body = 0, offered = 0;                // pixels of its picture tried, and those that offered it
    int ring = 0, stray = 0;                  // spots a hand's width off its outline tried, and those that offered it
    float bx0 = 0, by0 = 0, bx1 = 0, by1 = 0; // its picture's outline, in world units
};

// Points at every pixel of sprite i's picture (200 at most, spread over it) and round its
// outline at `reach` world units: the hover test as the main tick runs it, the view still.
// Only the picture's pixels from `from_y` (world units) up count as its body.
Pointing Point_Over(int i, float reach, float from_y = -1e9f) {
    Pointing r;
    auto body = eyes::Shown_Pixels(i, 2, sc_width);
    if (body.size() < 4) return r;
    int x0 = 1 << 20, x1 = -1, y0 = 1 << 20, y1 = -1;
    for (auto [x, y] : body) x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
    const size_t stride = std::max<size_t>(1, body.size() / 200);
    for (size_t k = 0; k < body.size(); k += stride) {
        // What shows of it through a panel of the HUD (the inventory tray's slots) is the
        // panel's: a click there works the HUD.
        if (Pointer_View_Y(body[k].second) - camY < from_y || eyes::Hud_At(body[k].first, body[k].second)) continue;
        ++r.body;
        if (Offered_At(i, body[k].first, body[k].second)) ++r.offered;
    }
    const int d = (int)std::lround(reach * (float)sc_width / 2 / zoom_factor);
    for (int t = 0; t <= 20; ++t) {
        const int x = x0 - d + (x1 - x0 + 2 * d) * t / 20, y = y0 - d + (y1 - y0 + 2 * d) * t / 20;
        for (auto [qx, qy] : {std::pair{x, y0 - d}, {x, y1 + d}, {x0 - d, y}, {x1 + d, y}}) {
            if (qx < 0 || qy < 0 || qx >= sc_width || qy >= sc_height || eyes::Hud_At(qx, qy)) continue;
            ++r.ring;
            if (Offered_At(i, qx, qy)) ++r.stray;
        }
    }
    r.bx0 = Pointer_View_X(x0) - camX, r.bx1 = Pointer_View_X(x1) - camX;
    r.by0 = Pointer_View_Y(y1) - camY, r.by1 = Pointer_View_Y(y0) - camY;
    WndProc(platform::MSG{platform::WM_MOUSEMOVE, 0, platform::MakeLParam(sc_width / 2, sc_height / 2)});
    Mouse_Code(1);
    return r;
}

// The walk scenes the generator wrote.
std::vector<std::pair<int, int>> Walk_Scenes() {
    std::vector<std::pair<int, int>> scenes;
    for (const auto& f : std::filesystem::recursive_directory_iterator("scene")) {
        const std::string p = f.path().string();
        int e = 0, sc = 0, used = 0;
        if (std::sscanf(p.c_str(), "scene/episode%d/scene%d.dat%n", &e, &sc, &used) == 2 && used == (int)p.size())
            scenes.push_back({e, sc});
    }
    std::sort(scenes.begin(), scenes.end());
    return scenes;
}

// Every person, board, switch, door, ladder, target and soldier of the other side that a walk
// scene holds when it is entered: a person who points at any part of its picture gets the
// pointer's offer for it (nine pixels in ten at least: a picture's fringe may stand out of
// its box), and one who points at the grass a hand's width (0.08) off its outline does not.
// Two kinds keep a wider box by their rules: a soldier's box is sized by his class whatever
// figure stands in it (0.12 then), and a single door is picked over three times its width
// (its margin is its own width) and is not held to the outline. A prop used from the upper
// end of its picture (a gangway walked up from the quay, its lower end over the water) keeps
// its box there, where the soldier walks to, and the pointer picks it from its box up: only
// that end of its picture counts.
TEST_F(Walk_Pointing, EveryThingPointedAtOffersItselfOverItsPictureAndNotBeyond) {
    ASSERT_TRUE(gl_);
    int tried = 0;
    for (auto [e, sc] : Walk_Scenes()) {
        if (e == 0 && sc == 3) continue; // the HUD's layout
        Init_Player();
        Start_Game();
        episode = e;
        scene = sc;
        current_spawn = 0;
        fade = 1.0f;
        if (!LoadScene(e, sc, false)) continue;
        Start_Loop_Stamps();
        Run_Until([] { return fade >= 1.0f; }, 3000);
        if (game_mode != MODE_WALK || p1_id == -1 || episode != e || scene != sc) continue;
        std::string faults;
        for (int i = 0; i < no_sprites; ++i) {
            if (!Pointable(i)) continue;
            if (episode != e || scene != sc || game_mode != MODE_WALK || p1_id == -1) break;
            const object& o = sprite[i];
            // The soldier a little to its left, the view on him: it stands in the middle of
            // the view, where the view holds still under the pointer.
            Place_Player(o.x + o.width / 2 - 0.45f, o.y + o.height / 2 + 0.066f);
            Rest_At(sc_width / 2, sc_height / 2, 100);
            if (episode != e || scene != sc || !Pointable(i)) continue;
            const bool single_door = o.type == DOR && o.sector_action == door_type::TYPE_SINGLE_DOOR;
            const bool used_from_top = o.type == OBJ && o.z > o.y + o.height / 2;
            const float off = 0.05f; // the pointer's margin round a box
            const Pointing r = Point_Over(i, o.type == UNT ? 0.12f : 0.08f, used_from_top ? o.z - off : -1e9f);
            if (r.body == 0) continue;
            ++tried;
            if (r.offered * 10 >= r.body * 9 && (r.stray == 0 || single_door)) continue;
            char line[512];
            std::snprintf(line, sizeof line,
                          "  object %d (type %d, class %d, kind %d): offered over %d of %d pixels of its picture, "
                          "and at %d of %d spots a hand's width off it; its picture shows x+%.3f..x+%.3f, "
                          "y+%.3f..y+%.3f, its box is at x+%.3f, y+%.3f, %.3f x %.3f\n",
                          i, o.type, o.sector, o.sector_action, r.offered, r.body, r.stray, r.ring, r.bx0 - o.x,
                          r.bx1 - o.x, r.by0 - o.y, r.by1 - o.y, o.w - o.x, o.z - o.y, o.box_width, o.box_height);
            faults += line;
        }
        EXPECT_TRUE(faults.empty()) << "scene " << e << "/" << sc << ":\n" << faults;
    }
    EXPECT_GT(tried, 100);
}

} // namespace

namespace {

// Puts unit i's box centre at (x, y), standing, its footprint moved with it.
void Place_Unit(int i, float x, float y) {
    object& u = sprite[i];
    const int old = Cell_Of(u.w + u.box_width / 2, u.z + u.box_height / 2);
    if (old >= 0 && map_col[old] == COL_FOOTPRINT) map_col[old] = COL_FREE;
    const float dx = u.x - u.w, dy = u.y - u.z;
    u.w = x - u.box_width / 2;
    u.z = y - u.box_height / 2;
    u.x = u.w + dx;
    u.y = u.z + dy;
    u.mov_x = u.end_x = x;
    u.mov_y = u.end_y = y;
    u.moving = false;
    u.status = STATUS_IDLE;
    u.fire_target = -1;
    u.update = true;
    const int cell = Cell_Of(x, y);
    if (cell >= 0) map_col[cell] = COL_FOOTPRINT;
}

int Walk_Pointing::Rifleman_Beside_The_Soldier(float dx, float dy) {
    Init_Player();
    Start_Game();
    current_act = 1;
    Enter_Scene(2, 0, 0);
    Remove_Temps(0);
    Enter_Scene(3, 5, 0);
    if (p1_id == -1) return -1;
    Calculate_Item(0, 9, -1, 0, -1);
    Calculate_Item(120, 13, -1, 120, -1);
    for (int i = 0; i < 16; ++i)
        if (player_inv[i] == Slot_Code_Of(9)) current_weapon = i;
    if (current_weapon == -1) return -1;
    player_inv_value2[current_weapon] = 8;
    Get_Weapon_Stats(current_weapon, 0);
    Calculate_Stats();
    int man = -1;
    for (int i = 0; i < no_sprites; ++i) {
        object& o = sprite[i];
        if (i == p1_id || o.type != UNT || o.score <= 0 || o.linked_sprite == player_type) continue;
        if (man == -1 && o.sector == GUNNER) man = i;
        else o.turn_off = true;
    }
    if (man == -1) return -1;
    const float sx = PX(), sy = PY();
    Place_Player(sx, sy);
    map_col[Cell_Of(sx, sy)] = COL_FOOTPRINT;
    Place_Unit(man, sx + dx, sy + dy);
    return man;
}

// A rifleman who has walked right up to the soldier, on each side of him (a cell off, where
// the soldier's footprint stops a man's walk), the soldier with the starting pistol in the
// mouse-and-keyboard scheme: the pointer on what shows of the man clear of the soldier's own
// figure offers him (nine pixels in ten at least), a click there wounds him, and Space there
// (the knife, once the gun's cycle has passed) strikes him.
// A target's health bar shows clear of the HUD's panels, against its picture: from the range's
// firing line the heads of the targets to the soldier's right lie under the inventory's tray,
// where the bar over the head was lost among the slots; there it stands under the target's
// feet instead.
TEST_F(Walk_Pointing, ATargetsHealthBarShowsClearOfThePanelsAgainstItsPicture) {
    ASSERT_TRUE(gl_);
    const std::pair<int, int> screens[] = {{1024, 768}, {1280, 800}};
    int shown = 0, below = 0;
    std::string faults;
    for (const auto& [sw, sh] : screens) {
        Use_Screen(sw, sh);
        eyes::Open(sh);
        Init_Player();
        Start_Game();
        CONTROL_SCHEME = true;
        Enter_Scene(3, 1, 6);
        ASSERT_NE(p1_id, -1);
        const float firing_row_y = (69 - 12) * 0.1f + 0.05f - 3.5f;
        for (const float at_x : {-1.5f, 0.0f, 1.5f}) {
            Place_Player(at_x, firing_row_y, 300);
            for (int t = 10; t <= 18; ++t) {
                const object& o = sprite[t];
                // The pointer on the target's foot, where it shows below any panel.
                const int px = Pixel_X(o.w + o.box_width / 2), py = Pixel_Y(o.z + o.box_height);
                if (px < 8 || px >= sw - 8 || py < 8 || py >= sh - 8 || Hud_At(px, py)) continue;
                Rest_At(px, py, 60);
                const eyes::Drawn* bar = eyes::Of(HUD_RECORD_BASE + 44);
                const eyes::Drawn* picture = eyes::Of(t);
                if (!bar || !picture) continue;
                ++shown;
                const eyes::Rect b = eyes::Bounds(bar->quad), pic = eyes::Bounds(picture->quad);
                for (int k : {36, 33, 50, 0, 29, 30, 38, 49, 46, 26}) {
                    const eyes::Drawn* panel = eyes::Of(HUD_RECORD_BASE + k);
                    if (!panel) continue;
                    const eyes::Rect r = eyes::Bounds(panel->quad);
                    if (b.x0 < r.x1 && r.x0 < b.x1 && b.y0 < r.y1 && r.y0 < b.y1)
                        faults += "  " + std::to_string(sw) + "x" + std::to_string(sh) + ", target " + std::to_string(t) +
                                  " from x " + std::to_string(at_x) + ": its bar lies on HUD record " +
                                  std::to_string(k) + "\n";
                }
                // Over its head or under its feet, as wide as its picture.
                const bool over = std::abs(b.y1 - pic.y0) <= 2, under = std::abs(b.y0 - pic.y1) <= 2;
                below += under;
                if (!(over || under) || std::abs(b.x0 - pic.x0) > 2)
                    faults += "  target " + std::to_string(t) + ": its bar stands apart from its picture\n";
            }
        }
    }
    EXPECT_EQ(faults, "");
    EXPECT_GT(shown, 12) << "too few targets pointed at to judge";
    EXPECT_GT(below, 0) << "no target's head lay under the tray: the range no longer shows the case";
    EXPECT_LT(below, shown) << "every bar stood under the feet";
}

TEST_F(Walk_Pointing, AManAtTheSoldiersSideIsOfferedShotAndKnifedWhereHeShows) {
    ASSERT_TRUE(gl_);
    struct Side {
        const char* name;
        float dx, dy;
    };
    const Side sides[] = {{"behind him", 0.0f, 0.1f},       {"in front of him", 0.0f, -0.1f},
                          {"on his left", -0.1f, 0.0f},     {"on his right", 0.1f, 0.0f},
                          {"behind, left", -0.1f, 0.1f},    {"behind, right", 0.1f, 0.1f},
                          {"in front, left", -0.1f, -0.1f}, {"in front, right", 0.1f, -0.1f}};
    for (const Side& side : sides) {
        SCOPED_TRACE(side.name);
        CONTROL_SCHEME = false;
        // The bunker as first entered, not as the last side left it (leaving it keeps it).
        const int man = Rifleman_Beside_The_Soldier(side.dx, side.dy);
        ASSERT_NE(man, -1) << "no rifleman in the bunker";
        object& u = sprite[man];
        u.emy_shoot = Now() + 100000; // he holds his fire: the soldier's hand is what is tried
        Rest_At(sc_width / 2 + 200, sc_height / 2 - 200, 150);

        // What shows of him clear of the soldier's figure as drawn.
        const auto soldier = eyes::Shown_Pixels(p1_id, 2, sc_width);
        ASSERT_FALSE(soldier.empty());
        int l = 1 << 20, r = -1, t = 1 << 20, b = -1;
        for (auto [x, y] : soldier) l = std::min(l, x), r = std::max(r, x), t = std::min(t, y), b = std::max(b, y);
        std::vector<std::pair<int, int>> clear;
        for (auto [x, y] : eyes::Shown_Pixels(man, 2, sc_width))
            if (x < l - 2 || x > r + 2 || y < t - 2 || y > b + 2) clear.push_back({x, y});
        ASSERT_GE(clear.size(), 40u) << "hardly anything of him shows beside the soldier";
        int offered = 0;
        long cx = 0, cy = 0;
        for (auto [x, y] : clear) {
            offered += Offered_At(man, x, y);
            cx += x, cy += y;
        }
        EXPECT_GE(offered * 10, (int)clear.size() * 9)
            << "the pointer offers him at " << offered << " of the " << clear.size() << " pixels that show of him";
        int px = (int)(cx / (long)clear.size()), py = (int)(cy / (long)clear.size());
        // The pixel of what shows of him nearest that middle (the middle may fall between).
        int best = 1 << 30;
        for (auto [x, y] : clear)
            if (const int d = (x - px) * (x - px) + (y - py) * (y - py); d < best) best = d, px = x, py = y;

        const int health = u.score;
        Click(px, py);
        Run(300);
        EXPECT_LT(u.score, health) << "a click on him at " << px << "," << py << " left him whole";
        if (u.score <= 0) continue;
        Run(1500); // the gun's cycle over
        const int wounded = u.score;
        Rest_At(px, py, 100);
        Key(platform::VK_SPACE, true);
        Run(120);
        Key(platform::VK_SPACE, false);
        Run(300);
        EXPECT_LT(u.score, wounded) << "the knife toward " << px << "," << py << " missed him";
    }
}

} // namespace

namespace {

// A man at the soldier's side who strikes him does not keep him from striking back: the
// soldier flinches from each blow for a moment, the pointer on what shows of the man beside
// him keeps offering him all the while (the knife Mouse Only, the sight or the aiming hand
// with Mouse and Keyboard), a strike asked for during the flinch is not made (the soldier acts again only
// once it is over) and the next one after it lands. The soldier is left the man's blows to
// take: between one and the next he has most of the man's round to act in.
TEST_F(Walk_Pointing, ASoldierStruckAtCloseQuartersActsBetweenTheBlows) {
    ASSERT_TRUE(gl_);
    for (bool mouse_only : {true, false}) {
        SCOPED_TRACE(mouse_only ? "Mouse Only" : "Mouse and Keyboard");
        CONTROL_SCHEME = mouse_only;
        const int man = Rifleman_Beside_The_Soldier(0.1f, 0.0f);
        ASSERT_NE(man, -1) << "no rifleman in the bunker";
        object& u = sprite[man];
        const object& p = sprite[p1_id];
        // The pointer on the middle of what shows of him clear of the soldier's figure.
        Rest_At(sc_width / 2 + 200, sc_height / 2 - 200, 30);
        const auto soldier = eyes::Shown_Pixels(p1_id, 2, sc_width);
        ASSERT_FALSE(soldier.empty());
        int l = 1 << 20, r = -1, t = 1 << 20, b = -1;
        for (auto [x, y] : soldier) l = std::min(l, x), r = std::max(r, x), t = std::min(t, y), b = std::max(b, y);
        long cx = 0, cy = 0, n = 0;
        for (auto [x, y] : eyes::Shown_Pixels(man, 2, sc_width))
            if (x < l - 2 || x > r + 2 || y < t - 2 || y > b + 2) cx += x, cy += y, ++n;
        ASSERT_GT(n, 20) << "hardly anything of him shows beside the soldier";
        const int px = (int)(cx / n), py = (int)(cy / n);
        Pointer(px, py);

        // Two of his blows, the pointer on him: what it shows and how long each flinch lasts.
        const int health = u.score;
        std::vector<int> blows, flinch;
        int other_look = 0, frames = 0, flinch_from = -1;
        for (int ms = 0; ms < 8000 && blows.size() < 2; ms += 5) {
            Run(5);
            const bool hit = p.status == STATUS_HIT;
            if (hit && flinch_from == -1) flinch_from = Now(), blows.push_back(Now());
            if (!hit && flinch_from != -1) flinch.push_back(Now() - flinch_from), flinch_from = -1;
            ++frames;
            const int look = hud[HUD_CURSOR].anim; // the knife; the sight or the aiming hand
            other_look += mouse_only ? look != 11 : (look != 9 && look != 2);
        }
        ASSERT_EQ(blows.size(), 2u) << "he did not strike the soldier twice in 8 s";
        EXPECT_EQ(other_look, 0) << "of " << frames << " frames with the pointer on him";
        EXPECT_EQ(u.score, health);
        ASSERT_TRUE(Run_Until([&] { return p.status != STATUS_HIT; }, 1000)) << "the soldier still flinching";
        if (flinch.size() < 2) flinch.push_back(Now() - flinch_from);
        for (int f : flinch) EXPECT_LT(f * 2, blows[1] - blows[0]) << "a flinch of " << f << " ms";

        // A strike asked for in the flinch after his next blow is not made; the one after it is.
        ASSERT_TRUE(Run_Until([&] { return p.status == STATUS_HIT; }, 4000)) << "no third blow";
        const auto strike = [&] {
            if (mouse_only) {
                Click(px, py);
            } else {
                Key(platform::VK_SPACE, true);
                Run(60);
                Key(platform::VK_SPACE, false);
            }
            Run(150);
        };
        strike();
        EXPECT_EQ(u.score, health) << "a strike made while the soldier flinched";
        ASSERT_TRUE(Run_Until([&] { return p.status != STATUS_HIT; }, 1000));
        strike();
        EXPECT_LT(u.score, health) << "the strike after the flinch missed him";
    }
}

} // namespace
