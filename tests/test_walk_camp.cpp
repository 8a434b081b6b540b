// The act-1 camp as generated, played through the real frame loop on the virtual clock: the
// player stands at the spawn point he was sent to and walks under either control scheme,
// and the pages a walk scene leads to (pause, perk page, death page) open and lead back; the
// camp's people and boards ask for their pages when he walks up to them, its exits for their
// scenes, the barrier and the dugout follow the story, the traffic drives its routes and the
// soldier by the fire sleeps at night. No message box at any point.
#include "support/played_game.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "audio/audio.h"
#include "combat/combat.h"
#include "combat/damage.h"
#include "common/codes.h"
#include "common/input.h"
#include "common/scene_state.h"
#include "common/story_state.h"
#include "content/camera_load.h"
#include "content/object_setup.h"
#include "content/scene_loader.h"
#include "content/writers/tga_writer.h"
#include "hud/derived_state.h"
#include "hud/hud.h"
#include "hud/player_stats.h"
#include "main/frame_loop.h"
#include "main/keyboard.h"
#include "main/mouse_code.h"
#include "main/messages.h"
#include "main/window.h"
#include "platform/timer.h"
#include "render/draw.h"
#include "render/light_grid.h"
#include "scripts/scripts.h"
#include "world/collision.h"
#include "world/world_clock.h"

namespace {

constexpr int kSpawn = 30;

class Walk_Camp : public PlayedGame {
protected:
    // The runs stop at a scene request, so that a test sees it before the scene loads.
    static inline bool stop_at_request_ = false;
    // Within its scope the runs go on through requests.
    struct Full_Runs {
        bool saved = stop_at_request_;
        Full_Runs() { stop_at_request_ = false; }
        ~Full_Runs() { stop_at_request_ = saved; }
    };

    void SetUp() override {
        stop_at_request_ = false;
        PlayedGame::SetUp();
    }

    static void Click(int px, int py) {
        Pointer(px, py);
        Run(20);
        platform::PostMessage(platform::MSG{platform::WM_LBUTTONDOWN, 0, platform::MakeLParam(px, py)});
        Run(40); // held over a few ticks: a button-up in the same tick would clear it
        platform::PostMessage(platform::MSG{platform::WM_LBUTTONUP, 0, platform::MakeLParam(px, py)});
        // The button-up is taken even when the click has made a request (one pass: the
        // scene's fade-out has only begun).
        Advance_Ms(5);
        Loop_Pass();
        Run(10);
    }
    // Moves the pointer to the middle of sprite i's box and clicks it.
    static void Click_Sprite(int i) {
        ASSERT_LT(i, no_sprites);
        const object& o = sprite[i];
        Click(Pixel_X(o.w + o.box_width / 2), Pixel_Y(o.z + o.box_height / 2));
    }

    // Points the pointer at the world position (x, y), with the camera where it is now: the
    // pointer's world position is read at two pixels and the line through them followed.
    static void Point_At(float x, float y) {
        Full_Runs full;
        const int cx = kW / 2, cy = kH / 2, step = 100;
        Pointer(cx, cy);
        Run(10);
        const float x0 = mouseX, y0 = mouseY;
        Pointer(cx + step, cy + step);
        Run(10);
        const float sx = (mouseX - x0) / step, sy = (mouseY - y0) / step;
        last_px_ = cx + (int)std::lround((x - x0) / sx);
        last_py_ = cy + (int)std::lround((y - y0) / sy);
        Pointer(last_px_, last_py_);
        Run(10);
    }
    static inline int last_px_ = 0, last_py_ = 0;
    // Clicks on the world position (x, y).
    static void Click_At(float x, float y) {
        Point_At(x, y);
        Click(last_px_, last_py_);
    }
    // Puts the player's centre at (x, y) and lets the loop run on a little.
    static void Place_Player(float x, float y) { PlayedGame::Place_Player(x, y, 150); }

    // A person's hand on the mouse, as a person points at something: he looks where (x, y)
    // is drawn, moves the pointer straight there at most 10 pixels a 5 ms tick (2000 pixels
    // a second) and stops on the way as soon as done() holds (he sees the pointer change);
    // having stopped he takes 250 ms to see what it shows, and tries again from there while
    // done() does not hold, until ms have passed. False when done() never held after a stop.
    static inline int hand_x_ = kW / 2, hand_y_ = kH / 2;
    static bool Hand_Toward(float x, float y, const std::function<bool()>& done, int ms) {
        for (int t = 0; t < ms;) {
            const int aim_x = Pixel_X(x), aim_y = Pixel_Y(y);
            while (t < ms && !done()) {
                const int dx = aim_x - hand_x_, dy = aim_y - hand_y_;
                const float d = std::hypot((float)dx, (float)dy);
                if (d < 0.5f) break;
                const float k = d > 10.0f ? 10.0f / d : 1.0f;
                hand_x_ += (int)std::lround(dx * k);
                hand_y_ += (int)std::lround(dy * k);
                Pointer(hand_x_, hand_y_);
                Run(5);
                t += 5;
            }
            Run(250);
            t += 250;
            if (done()) return true;
        }
        return false;
    }
    // The pointer's look (the animation of the pointer on the HUD).
    static int Look() { return hud[1].anim; }
    // A click where the pointer rests, as a person clicks: the button held 60 ms.
    static void Click_Here() {
        const int64_t at = platform::MakeLParam(hand_x_, hand_y_);
        platform::PostMessage(platform::MSG{platform::WM_LBUTTONDOWN, 0, at});
        Run(60);
        platform::PostMessage(platform::MSG{platform::WM_LBUTTONUP, 0, at});
        Advance_Ms(5);
        Loop_Pass();
    }
    // Enters the camp with story flags 60 (commander met, slept) and 66 (training passed)
    // set; the game's start clears them, the camp's script reads them on every tick.
    void Enter_Camp_With(int spawn, int flag60, int flag66) {
        CONTROL_SCHEME = true; // the pointer walks the player
        Enter_Camp(spawn);
        global_objects[60] = (char)flag60;
        global_objects[66] = (char)flag66;
        Run(100);
    }
    // Back in the camp after a request the test has seen, before the page loads.
    static void Cancel_Request() {
        next_scene = false;
        episode = 2;
        scene = 0;
        next_scene1 = next_episode1 = -1;
        tunnel_timer = -1;
        lock_player = false;
        fade = 1.0f;
        c_fade_out = 3; // the camp's own fade-out, as loaded
        mouseleft = mouseheld = false;
    }

};

TEST_F(Walk_Camp, ThePlayerStandsAtTheSpawnAndWalksUnderEitherScheme) {
    ASSERT_TRUE(gl_);
    struct Scheme {
        const char* name;
        bool mouse_only;
    };
    for (const Scheme& s : {Scheme{"mouse and keyboard", false}, Scheme{"mouse only", true}}) {
        SCOPED_TRACE(s.name);
        CONTROL_SCHEME = s.mouse_only;
        Enter_Camp(kSpawn);
        ASSERT_NE(p1_id, -1);
        EXPECT_EQ(game_mode, MODE_WALK);
        EXPECT_EQ(Level, level_code::LVL_BASE);
        EXPECT_NEAR(PX(), points[kSpawn].x, 0.06f);
        EXPECT_NEAR(PY(), points[kSpawn].y, 0.06f);
        // The player stands on open ground of the camp's tile set, not in a wall.
        const int cell = Get_Tile_Index(PX(), PY());
        EXPECT_EQ(map_col[cell], COL_FOOTPRINT); // his own centre mark on a free cell
        EXPECT_FALSE(tiles[cell] >= 32 && tiles[cell] <= 287) << tiles[cell];
        Shot(s.mouse_only ? "camp_spawn_mouse" : "camp_spawn");

        // Walk toward a point left of the player (west, along the open ground before the
        // huts).
        const float x0 = PX(), y0 = PY();
        if (s.mouse_only) {
            Click(kW / 2 - 150, kH / 2);
        } else {
            Pointer(kW / 2 - 200, kH / 2);
            Run(20);
            Key('W', true);
        }
        Run(1500);
        if (!s.mouse_only) Key('W', false);
        Run(300);
        EXPECT_GT(x0 - PX(), 0.15f) << "the player did not walk west";
        EXPECT_LT(std::fabs(PY() - y0), 0.15f);
        Shot(s.mouse_only ? "camp_walked_mouse" : "camp_walked");
        EXPECT_TRUE(Boxes().empty()) << Box_Texts();
    }
}

TEST_F(Walk_Camp, EscapeOpensThePausePageAndLeadsBack) {
    ASSERT_TRUE(Written(1, 53)) << "the pause page is not generated";
    Enter_Camp(kSpawn);
    Tap(platform::VK_ESCAPE);
    ASSERT_TRUE(Run_Until([] { return In(1, 53); }, 3000)) << Box_Texts();
    EXPECT_EQ(stats_episode, 2);
    EXPECT_EQ(stats_scene, 0);
    Run(1500);
    Click(View_X(0.35f), View_Y(-0.13f)); // "Return^to_game"
    ASSERT_TRUE(Run_Until([] { return In(2, 0) && game_mode == MODE_WALK; }, 5000)) << Box_Texts();
    EXPECT_NE(p1_id, -1);
    EXPECT_TRUE(Boxes().empty()) << Box_Texts();
}

TEST_F(Walk_Camp, ALevelUpOpensThePerkPageAndTabLeadsBack) {
    ASSERT_TRUE(Written(1, 141)) << "the perk page is not generated";
    Enter_Camp(kSpawn);
    const float x0 = PX(), y0 = PY();
    const int points_before = level_up_points;
    Calculate_Exp(p1_id, 100000);
    EXPECT_GT(level_up_points, points_before) << "dead " << ply_dead << " score " << sprite[p1_id].score << " exp " << player_experience << "/" << player_exp_level;
    Tap(platform::VK_TAB);
    ASSERT_TRUE(Run_Until([] { return In(1, 141); }, 3000)) << Box_Texts();
    Run(1000);
    Tap(platform::VK_TAB);
    ASSERT_TRUE(Run_Until([] { return In(2, 0) && game_mode == MODE_WALK; }, 5000)) << Box_Texts();
    ASSERT_NE(p1_id, -1);
    EXPECT_NEAR(PX(), x0, 0.06f); // back where he stood
    EXPECT_NEAR(PY(), y0, 0.06f);
    EXPECT_TRUE(Boxes().empty()) << Box_Texts();
}

TEST_F(Walk_Camp, ADeathShowsTheDeathPageAndThePlayerRevives) {
    ASSERT_TRUE(Written(0, 8)) << "the death page is not generated";
    Enter_Camp(kSpawn);
    sprite[p1_id].score = 1;
    Man_Shot(0, p1_id, 749, 0, 5);
    EXPECT_TRUE(ply_dead);
    ASSERT_TRUE(Run_Until([] { return In(0, 8); }, 15000)) << Box_Texts();
    EXPECT_EQ(game_mode, MODE_FRONT);
    Run(2000);
    EXPECT_GE(title_sequence, 1); // the page plays
    EXPECT_TRUE(Boxes().empty()) << Box_Texts();
    // At its end (or on Skip) the soldier is revived at full health and sent to his tent
    // 1/25, and from there he walks out into the camp.
    ASSERT_TRUE(Run_Until([] { return In(1, 25); }, 20000))
        << "the death page did not end; now at " << episode << "/" << scene << Box_Texts();
    EXPECT_TRUE(ply_had_died);
    EXPECT_GT(PLY_VITALITY, 0);
    EXPECT_FLOAT_EQ(player_health, (float)PLY_VITALITY);
    ASSERT_TRUE(Run_Until([] { return fade >= 1.0f; }, 3000));
    Click_Sprite(13); // Leave_Tent
    ASSERT_TRUE(Run_Until([] { return game_mode == MODE_WALK && !ply_dead && p1_id != -1; }, 30000))
        << "no way back into the game; now at " << episode << "/" << scene << Box_Texts();
    EXPECT_TRUE(In(2, 0));
    EXPECT_EQ(current_spawn, 0);
    EXPECT_FLOAT_EQ(player_health, (float)PLY_VITALITY);
    EXPECT_TRUE(Boxes().empty()) << Box_Texts();
}

// Each of the camp's people and boards, with the player standing just in front of it and
// taking it as his target (what a click on it does), greets him and asks for its page; the page itself is another scene's
// business, so the test stops at the request.
TEST_F(Walk_Camp, EveryPersonAndBoardAsksForItsPage) {
    struct Row {
        int index, kind, episode, scene;
        const char* name;
    };
    const Row rows[] = {
        {140, OBJ_BETSY, 1, 0, "commander"},     {43, OBJ_DRILL, 1, 1, "drill"},
        {44, OBJ_WAGES, 1, 2, "wages"},          {45, OBJ_CASINO, 1, 3, "casino"},
        {46, OBJ_GALLERY, 1, 8, "gallery"},      {47, OBJ_CARD_START, 1, 17, "cards"},
        {48, OBJ_PATCHES, 1, 19, "surgery"},     {49, OBJ_DOGMATE, 1, 20, "kennels"},
        {55, OBJ_MEDALBOX, 1, 24, "medals"},     {50, OBJ_UPGRADE, 1, 29, "armoury"},
        {51, OBJ_DODGYDAN, 1, 27, "trader"},     {52, OBJ_SPY, 1, 28, "signals"},
        {53, OBJ_STARTUP, 1, 5, "recruit"},      {54, OBJ_MAP, 1, 62, "map"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        stop_at_request_ = false;
        Enter_Camp_With(kSpawn, 1, 0); // each visit from a fresh load
        first_time_playing = false;
        ASSERT_NE(p1_id, -1);
        stop_at_request_ = true;
        const object& o = sprite[r.index];
        ASSERT_EQ(o.type, OBJ);
        ASSERT_EQ(o.sector_action, r.kind);
        EXPECT_FALSE(o.mouseover) << "the object is not usable";
        const int rest = o.anim;
        // He stands on open ground beside it: in front of it, or on a side where that is open.
        const float sides[][2] = {{0.0f, -0.14f}, {0.1f, 0.0f}, {-0.1f, 0.0f}, {0.0f, 0.1f}};
        int side = 0;
        while (side < 3 && map_col[Get_Tile_Index(Box_X(r.index) + sides[side][0], Box_Y(r.index) + sides[side][1])] != 0)
            ++side;
        Place_Player(Box_X(r.index) + sides[side][0], Box_Y(r.index) + sides[side][1]);
        const int under = map_col[Get_Tile_Index(PX(), PY())];
        EXPECT_TRUE(under != COL_SOLID && under != COL_SOLID_SHOOTTHRU && under != COL_WATER) << under;
        Shot((std::string("camp_") + r.name).c_str());
        sprite[p1_id].fire_target = r.index;
        ASSERT_TRUE(next_scene || Run_Until_Request(4000))
            << "no request; the player is at " << PX() << "," << PY() << Box_Texts();
        EXPECT_EQ(episode, r.episode);
        EXPECT_EQ(scene, r.scene);
        EXPECT_EQ(sprite[r.index].anim, rest + 1) << "the greeting";
        Cancel_Request();
    }
    EXPECT_TRUE(Boxes().empty()) << Box_Texts();
}

// Mouse only, as a newcomer plays it from the first briefing: the commander stands in view
// where he arrives; the pointer, moved over him by hand while the view leans toward it,
// shows the use look on him and keeps it (the view holds while it does) for the moment a
// person takes to click, and the click walks the soldier up to him and opens his page. On
// the parade ground a click on the grass beside the drill sergeant, where the pointer shows
// the ground's look, walks the soldier there; the same click where it shows the use look on
// the sergeant opens his page. A click acts on what the pointer shows at that moment.
TEST_F(Walk_Camp, AClickActsOnWhatThePointerShows) {
    constexpr int kUseLook = 4, kGroundLook = 7;
    Enter_Camp_With(kSpawn, 0, 0);
    ASSERT_NE(p1_id, -1);
    stop_at_request_ = true;
    const int commander = 140, drill = 43;
    ASSERT_FALSE(sprite[commander].mouseover);
    // In sight on arrival: the picture inside the view, clear of the HUD's bar.
    const object& c = sprite[commander];
    EXPECT_GT(Pixel_X(c.x), 0);
    EXPECT_LT(Pixel_X(c.x + c.width), kW);
    EXPECT_GT(Pixel_Y(c.y + c.height), 0);
    EXPECT_LT(Pixel_Y(c.y), kH * 4 / 5);
    // The remark he makes on arriving (the bubble over his head, HUD item 2) leaves the
    // commander in sight while it stands.
    ASSERT_TRUE(Run_Until([] { return hud[2].alpha > 0.0f; }, 2000)) << "no remark on arriving";
    for (int t = 0; t < 4000 && hud[2].alpha > 0.0f; t += 100) {
        const object& b = hud[2];
        const float cx0 = c.x + camX + c.width * 0.2f, cx1 = c.x + camX + c.width * 0.8f;
        const float cy0 = c.y + camY + c.height * 0.2f, cy1 = c.y + camY + c.height * 0.8f;
        EXPECT_FALSE(cx1 > b.x && cx0 < b.x + b.width && cy1 > b.y && cy0 < b.y + b.height)
            << "the remark's bubble covers the commander " << t << " ms on";
        Run(100);
    }
    hand_x_ = kW / 2, hand_y_ = kH / 2;
    Pointer(hand_x_, hand_y_);
    Run(300);
    const auto on = [](int i) { return [i] { return stored_target == i && on_selected_man == 7; }; };
    ASSERT_TRUE(Hand_Toward(c.x + c.width / 2, c.y + c.height / 2, on(commander), 4000))
        << "the pointer never offered the commander long enough for a click";
    Shot("camp_pointer_on_commander");
    ASSERT_TRUE(on(commander)()) << "the commander slid from under the pointer";
    EXPECT_EQ(Look(), kUseLook);
    Click_Here();
    ASSERT_TRUE(next_scene || Run_Until_Request(6000)) << "the click did not reach the commander" << Box_Texts();
    EXPECT_EQ(episode, 1);
    EXPECT_EQ(scene, 0);
    Cancel_Request();

    // The parade ground, the soldier below the drill sergeant, the view settled on him.
    ASSERT_FALSE(sprite[drill].mouseover);
    Place_Player(Box_X(drill), Box_Y(drill) - 0.45f);
    Run(1500);
    const float gx = Box_X(drill) - 0.16f, gy = Box_Y(drill);
    ASSERT_EQ(map_col[Get_Tile_Index(gx, gy)], COL_FREE) << "no grass beside him";
    // The pointer on the grass beside him, moved on until the view has settled with it there.
    const auto over_grass = [&] { return std::hypot(mouseX - gx, mouseY - gy) < 0.03f; };
    ASSERT_TRUE(Hand_Toward(gx, gy, over_grass, 6000)) << "the pointer never settled beside him";
    EXPECT_EQ(on_selected_man, 0);
    EXPECT_EQ(Look(), kGroundLook);
    const float mx = mouseX, my = mouseY;
    Click_Here();
    EXPECT_FALSE(Run_Until_Request(2500)) << "a click on the grass opened scene " << episode << "/" << scene;
    EXPECT_LT(std::hypot(PX() - mx, PY() - my), 0.12f) << "he did not walk to where the pointer showed grass";
    // The pointer on the sergeant himself shows the use look there, and the click opens his page.
    const object& d = sprite[drill];
    ASSERT_TRUE(Hand_Toward(d.x + d.width / 2, d.y + d.height / 2, on(drill), 4000))
        << "the pointer never offered the drill sergeant long enough for a click";
    EXPECT_EQ(Look(), kUseLook);
    Click_Here();
    ASSERT_TRUE(next_scene || Run_Until_Request(6000)) << Box_Texts();
    EXPECT_EQ(episode, 1);
    EXPECT_EQ(scene, 1);
    Cancel_Request();
    EXPECT_TRUE(Boxes().empty()) << Box_Texts();
}

// Mouse Only: just past the medals board on the headquarters' front, west of the commander,
// the way to him turns once beside the board. A click on the commander takes him on from the
// turn up to the commander, whose page opens: he does not stop at the turn, short of him.
TEST_F(Walk_Camp, AClickOnTheCommanderBehindTheMedalsBoardWalksAllTheWayUpToHim) {
    constexpr int kCommander = 140, kMedalsBoard = 55;
    struct Start {
        float dx, dy; // from the commander's feet
    };
    for (const Start st : {Start{-1.0f, 0.0f}, Start{-0.8f, 0.0f}, Start{-0.8f, -0.2f}}) {
        SCOPED_TRACE("from " + std::to_string(st.dx) + ", " + std::to_string(st.dy));
        stop_at_request_ = false;
        Enter_Camp_With(kSpawn, 0, 0);
        ASSERT_NE(p1_id, -1);
        stop_at_request_ = true;
        ASSERT_NEAR(Box_Y(kMedalsBoard), Box_Y(kCommander), 0.05f) << "the board no longer stands in his row";
        Place_Player(Box_X(kCommander) + st.dx, Box_Y(kCommander) + st.dy);
        Run(1200);
        Point_At(Box_X(kCommander), Box_Y(kCommander) + 0.1f);
        Run(300);
        ASSERT_EQ(stored_target, kCommander) << "the pointer does not offer the commander";
        Click(last_px_, last_py_);
        EXPECT_TRUE(next_scene || Run_Until_Request(8000))
            << "he stopped " << Box_X(p1_id) - Box_X(kCommander) << ", " << Box_Y(p1_id) - Box_Y(kCommander)
            << " from the commander";
        EXPECT_EQ(episode, 1);
        EXPECT_EQ(scene, 0);
        Cancel_Request();
    }
    EXPECT_TRUE(Boxes().empty()) << Box_Texts();
}

// The exits: the player steps into each and it asks for its scene with its spawn point.
TEST_F(Walk_Camp, EachExitAsksForItsScene) {
    struct Row {
        int index, episode, scene, spawn;
        float from_x, from_y; // where he starts, from the exit's centre
        const char* name;
    };
    const Row rows[] = {
        {73, 1, 55, 0, -0.5f, 0.0f, "coast road"},
        {70, 3, 1, 1, 0.5f, 0.0f, "training ground"},
        {123, 1, 25, 0, 0.0f, -0.3f, "tent"},
    };
    // Has met the commander and slept (the barrier is gone) and passed the training (the
    // dugout is open); each visit from a fresh load.
    auto visit = [this] {
        stop_at_request_ = false;
        Enter_Camp_With(1, 1, 1);
        ASSERT_NE(p1_id, -1);
        stop_at_request_ = true;
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        visit();
        ASSERT_EQ(sprite[r.index].type, TRI);
        {
            Full_Runs full; // the look before he steps in
            Place_Player(Box_X(r.index) + r.from_x, Box_Y(r.index) + r.from_y);
            Shot((std::string("camp_exit_") + std::to_string(r.index)).c_str());
        }
        Place_Player(Box_X(r.index), Box_Y(r.index));
        ASSERT_TRUE(next_scene || Run_Until_Request(4000))
            << "no request; the player is at " << PX() << "," << PY() << Box_Texts();
        EXPECT_EQ(episode, r.episode);
        EXPECT_EQ(scene, r.scene);
        EXPECT_EQ(current_spawn, r.spawn);
        Cancel_Request();
    }
    // The dugout, open since the training was passed: he climbs down toward the tunnels.
    visit();
    EXPECT_EQ(sprite[42].anim, 2);
    Place_Player(Box_X(42), Box_Y(42) - 0.3f);
    Shot("camp_dugout");
    Place_Player(Box_X(42), Box_Y(42));
    ASSERT_TRUE(next_scene1 == 31 || Run_Until_Request(4000))
        << "the dugout took no one; the player is at " << PX() << "," << PY() << Box_Texts();
    EXPECT_EQ(next_scene1, 31);
    EXPECT_EQ(next_episode1, 1);
    EXPECT_TRUE(Boxes().empty()) << Box_Texts();
}

// The player's tent blocks the ground under its canvas and no more (the guy ropes round it
// stand on open ground), and its door is its front: sent to rest, the soldier goes in when a
// click on the canvas (mouse only) or W toward it (mouse and keyboard) brings him up to the
// front, wherever along it he comes.
TEST_F(Walk_Camp, TheTentBlocksItsCanvasAndIsEnteredAtItsFront) {
    const int tent = 0, door = 123;
    Enter_Camp_With(kSpawn, 2, 0);
    ASSERT_NE(p1_id, -1);
    const object& t = sprite[tent];
    // The canvas: the picture (192 x 256 pixels) less a margin of a tenth of its width in
    // pixels on every side.
    const float mx = t.width * 0.1f, my = t.height * 0.1f * 192.0f / 256.0f;
    const float x0 = t.x + mx, x1 = t.x + t.width - mx, y0 = t.y + my, y1 = t.y + t.height - my;
    const auto solid = [](float x, float y) { return map_col[Get_Tile_Index(x, y)] == COL_SOLID; };
    for (float f : {0.2f, 0.5f, 0.8f}) {
        const float x = x0 + (x1 - x0) * f, y = y0 + (y1 - y0) * f;
        SCOPED_TRACE("at " + std::to_string(f) + " across the canvas");
        EXPECT_TRUE(solid(x, y0 + 0.03f)) << "its foot lets him onto the canvas";
        EXPECT_TRUE(solid(x, y1 - 0.03f));
        EXPECT_TRUE(solid(x0 + 0.03f, y));
        EXPECT_TRUE(solid(x1 - 0.03f, y));
        EXPECT_FALSE(solid(x, y0 - 0.06f)) << "grass before the canvas is blocked";
        EXPECT_FALSE(solid(x, y1 + 0.06f));
        EXPECT_FALSE(solid(x0 - 0.06f, y));
        EXPECT_FALSE(solid(x1 + 0.06f, y));
    }
    EXPECT_FALSE(sprite[door].moving) << "the door is shut";
    // In by a click on the canvas, from before it to the left, the middle and the right.
    stop_at_request_ = true;
    for (float f : {0.15f, 0.5f, 0.85f}) {
        SCOPED_TRACE("a click on the canvas " + std::to_string(f) + " across");
        Place_Player(x0 + (x1 - x0) * f, y0 - 0.55f);
        const float cx = x0 + (x1 - x0) * f, cy = (y0 + y1) / 2;
        ASSERT_TRUE(Hand_Toward(cx, cy, [&] { return std::hypot(mouseX - cx, mouseY - cy) < 0.05f; }, 6000))
            << "the pointer never settled on the canvas";
        Click_Here();
        ASSERT_TRUE(next_scene || Run_Until_Request(5000)) << "he stopped at " << PX() << "," << PY() << Box_Texts();
        EXPECT_EQ(episode, 1);
        EXPECT_EQ(scene, 25);
        Cancel_Request();
    }
    // In with W held toward the canvas, mouse and keyboard (the camp loaded afresh).
    stop_at_request_ = false;
    Enter_Camp_With(kSpawn, 2, 0);
    stop_at_request_ = true;
    CONTROL_SCHEME = false;
    Place_Player((x0 + x1) / 2 + 0.1f, y0 - 0.4f);
    const float cx = (x0 + x1) / 2, cy = y0 + (y1 - y0) / 4;
    ASSERT_TRUE(Hand_Toward(cx, cy, [&] { return std::hypot(mouseX - cx, mouseY - cy) < 0.05f; }, 6000));
    Key('W', true);
    // The pointer kept on the canvas as the view follows him (10 pixels a tick at most),
    // until the door asks for its scene.
    for (int t = 0; t < 5000 && !next_scene; t += 5) {
        const int dx = Pixel_X(cx) - hand_x_, dy = Pixel_Y(cy) - hand_y_;
        hand_x_ += std::clamp(dx, -10, 10);
        hand_y_ += std::clamp(dy, -10, 10);
        Pointer(hand_x_, hand_y_);
        if (Run_Until(Scene_Requested, 5)) break;
    }
    Key('W', false);
    ASSERT_TRUE(next_scene || Run_Until_Request(1000)) << "W left him at " << PX() << "," << PY();
    EXPECT_EQ(episode, 1);
    EXPECT_EQ(scene, 25);
    Cancel_Request();
    EXPECT_TRUE(Boxes().empty()) << Box_Texts();
}

// Before the training the dugout is shut: it shows its first animation and takes no one.
TEST_F(Walk_Camp, TheDugoutStaysShutBeforeTheTraining) {
    Enter_Camp_With(kSpawn, 1, 0);
    stop_at_request_ = true;
    EXPECT_EQ(sprite[42].anim, 0);
    Place_Player(Box_X(42), Box_Y(42));
    Run(2500);
    EXPECT_EQ(next_scene1, -1);
    EXPECT_FALSE(next_scene);
    EXPECT_EQ(episode, 2);
}

// The barrier on the gate road keeps the player in the camp until he has slept (story flag
// 60 = 1); then the camp's script takes it away and he walks out to the outer road.
TEST_F(Walk_Camp, TheBarrierHoldsThePlayerInUntilHeHasSlept) {
    for (int flag : {0, 2, 1}) {
        SCOPED_TRACE("story flag 60 = " + std::to_string(flag));
        Enter_Camp_With(0, flag, 0); // just inside the barrier
        ASSERT_NE(p1_id, -1);
        const float y0 = PY();
        const float gate_y = Box_Y(72);
        ASSERT_LT(gate_y, y0);
        // The arrow leads to the commander first, then to the tent.
        if (flag == 0) {
            EXPECT_EQ(arrow_point, 140);
        } else if (flag == 2) {
            EXPECT_EQ(arrow_point, 123);
        }
        EXPECT_EQ(sprite[123].moving, flag == 0) << "the tent door is shut only before the commander";
        if (flag == 2) Shot("camp_barrier");
        // He tries to walk south through the gap, 0.5 past the barrier.
        Click_At(PX(), gate_y - 0.5f);
        Run(4000);
        if (flag == 1) {
            EXPECT_LT(PY(), gate_y - 0.2f) << "he did not get past the open gap";
            EXPECT_FLOAT_EQ(sprite[72].alpha, 0.0f);
        } else {
            EXPECT_GT(PY(), gate_y) << "he got past the barrier";
            EXPECT_FLOAT_EQ(sprite[72].alpha, 1.0f);
        }
    }
    EXPECT_TRUE(Boxes().empty()) << Box_Texts();
}

// The lorries and jeeps drive from their start point to their end point and begin again; a
// vehicle that reaches the player knocks him down.
TEST_F(Walk_Camp, TheTrafficDrivesItsRoutes) {
    Enter_Camp_With(kSpawn, 1, 0);
    ASSERT_EQ(cpatrol_count, 6);
    Run(50);
    title_timer = Now(); // the traffic starts at once rather than after its random wait
    std::vector<float> x0;
    for (int k = 0; k < cpatrol_count; ++k) {
        const object& v = sprite[cpatrol_list[k]];
        EXPECT_EQ(v.type, BUD);
        ASSERT_TRUE(v.score >= 0 && v.score < no_points && v.linked_sprite >= 0 && v.linked_sprite < no_points);
        // Start and end lie on the same street, the end to the east.
        EXPECT_GT(points[v.linked_sprite].x, points[v.score].x + 5.0f);
        EXPECT_NEAR(points[v.linked_sprite].y, points[v.score].y + v.box_height / 2, 0.1f);
        x0.push_back(Box_X(cpatrol_list[k]));
    }
    Run(2000);
    for (int k = 0; k < cpatrol_count; ++k) {
        const int i = cpatrol_list[k];
        EXPECT_NEAR(Box_X(i) - x0[k], 2000 * 0.000192f, 0.05f) << "vehicle " << i;
        EXPECT_GE(sprite[i].anim, 0);
        EXPECT_LE(sprite[i].anim, 7);
    }
    // One brought near its end point arrives and starts again from its start point.
    const int v = cpatrol_list[0];
    const a_point& start = points[sprite[v].score];
    const a_point& end = points[sprite[v].linked_sprite];
    {
        object& o = sprite[v];
        const float dx = end.x - 0.15f - Box_X(v), dy = end.y - Box_Y(v);
        o.x += dx, o.w += dx, o.y += dy, o.z += dy;
    }
    Run(1500);
    EXPECT_LT(sprite[v].x, start.x + 1.0f) << "it did not start again";
    EXPECT_NEAR(sprite[v].y, start.y, 0.02f);
    // Standing on its road, the player is knocked down when it reaches him.
    Place_Player(Box_X(v) + 0.5f, Box_Y(v));
    Shot("camp_traffic");
    ASSERT_TRUE(Run_Until([] { return sprite[p1_id].status == 72; }, 6000)) << "the vehicle drove through him";
    EXPECT_TRUE(Boxes().empty()) << Box_Texts();
}

// Mouse Only: a lorry that runs into the soldier on his way knocks him down, and once he is up
// he walks on to the spot he was sent to, with no second click.
TEST_F(Walk_Camp, ASoldierKnockedDownByALorryWalksOnToWhereHeWasSent) {
    Enter_Camp_With(kSpawn, 1, 0);
    Run(50);
    title_timer = Now(); // the traffic starts at once rather than after its random wait
    Run(20);
    // The lorry of the north road; he stands on its lane ahead of it and is sent past it.
    const int v = cpatrol_list[2];
    ASSERT_EQ(v, 76);
    const float lane_y = Box_Y(v), goal_x = Box_X(v) - 0.4f;
    Place_Player(Box_X(v) + 0.4f, lane_y);
    Click_At(goal_x, lane_y);
    ASSERT_TRUE(Run_Until([] { return sprite[p1_id].status == STATUS_CAUGHT; }, 3000)) << "the lorry did not reach him";
    ASSERT_TRUE(Run_Until([] { return sprite[p1_id].status != STATUS_CAUGHT; }, 4000));
    EXPECT_TRUE(Run_Until([&] { return std::hypot(PX() - goal_x, PY() - lane_y) < 0.05f; }, 6000))
        << "he stayed at (" << PX() << ", " << PY() << "), status " << sprite[p1_id].status << "; sent to (" << goal_x
        << ", " << lane_y << ")";
    EXPECT_TRUE(Boxes().empty()) << Box_Texts();
}

// The soldier by the fire sits awake by day and sleeps at night.
TEST_F(Walk_Camp, TheSoldierByTheFireSleepsAtNight) {
    for (bool night : {false, true}) {
        SCOPED_TRACE(night ? "night" : "day");
        Enter_Camp(kSpawn);
        hours = night ? 23 : 12; // the clock sets the night flag from the hour
        daytime = night;
        Turn_On_Lights(); // as the clock does at dusk and dawn
        Run(100);
        ASSERT_EQ(daytime, night);
        EXPECT_EQ(sprite[15].anim, night ? 4 : 19);
        EXPECT_EQ(sprite[15].anim_state, ANIM_LOOP);
        if (night) {
            Place_Player(Box_X(15) + 0.4f, Box_Y(15) - 0.3f);
            Shot("camp_fire_night");
            // The camp's figures (units, which fade into the dark by night: they are drawn as
            // bright as the light at their picture's brightest corner, and as opaque) stand in
            // a lamp's light: the soldier by the fire, the sentry at the gate, the officer on
            // the parade ground and the cook.
            for (int i : {15, 16, 17, 18}) {
                Place_Player(Box_X(i) + 0.3f, Box_Y(i) - 0.3f); // the lamps near the view shine
                const object& u = sprite[i];
                float light = 0;
                for (float fx : {0.0f, 1.0f})
                    for (float fy : {0.0f, 1.0f})
                        light = std::max(light, Calculate_Lighting(u.x + u.width * fx, u.y + u.height * fy));
                EXPECT_GE(light, 0.8f) << "figure " << i << " stands in the dark";
            }
            Place_Player(Box_X(17) + 0.3f, Box_Y(17) - 0.3f);
            Shot("camp_parade_night");
        }
    }
}

} // namespace

namespace {

// The orders page's "Start the fight!" clicked as people click it: once, or twice in a double
// click (or a quick second click by a player who saw no answer yet), each press held as long
// as a hand holds it. The page leads into the camp at once, so the second press comes when
// the camp is on: it belongs to the button's click, and neither fires a round nor walks the
// soldier, under either scheme. A press after the double click's time is the player's own.
class Start_The_Fight : public PlayedGame {};

TEST_F(Start_The_Fight, ADoubleClickOnTheOrdersPageActsOnlyOnThePage) {
    struct Scheme {
        const char* name;
        bool mouse_only;
        int page;
    };
    for (const Scheme& sc : {Scheme{"Mouse and Keyboard", false, 118}, Scheme{"Mouse Only", true, 139}}) {
        for (int hold : {60, 200}) {
            for (int again : {-1, 80, 160, 240, 320, 400, 480, 700}) {
                if (again >= 0 && again < hold + 40) continue; // a hand lets go before it presses again
                SCOPED_TRACE(std::string(sc.name) + ", held " + std::to_string(hold) + " ms, again after " +
                             std::to_string(again) + " ms");
                Init_Player();
                Start_Game();
                CONTROL_SCHEME = sc.mouse_only;
                player_inv[0] = 10; // a pistol in hand, loaded
                player_inv_value[0] = 0;
                player_inv_value2[0] = 12;
                current_weapon = 0;
                Enter_Scene(1, sc.page);
                Run(700); // the button is armed after 500 ms
                const int64_t at = platform::MakeLParam(Pixel_X(Box_X(1)), Pixel_Y(Box_Y(1)));
                platform::PostMessage(platform::MSG{platform::WM_MOUSEMOVE, 0, at});
                Run(60);
                Calculate_Inventory();
                const int rounds = ply_ammo; // every round for the gun in hand, loaded and spare
                ASSERT_GT(rounds, 0) << "no gun in hand";
                float x = 0, y = 0;
                bool arrived = false;
                const auto watch = [&] {
                    if (!arrived && In(2, 0) && p1_id != -1) arrived = true, x = PX(), y = PY();
                    return false;
                };
                const int first = Now();
                platform::PostMessage(platform::MSG{platform::WM_LBUTTONDOWN, 0, at});
                Run_Until(watch, hold);
                platform::PostMessage(platform::MSG{platform::WM_LBUTTONUP, 0, at});
                if (again >= 0) {
                    Run_Until(watch, std::max(5, first + again - Now()));
                    ASSERT_TRUE(In(2, 0)) << "the camp is not on yet";
                    platform::PostMessage(platform::MSG{platform::WM_LBUTTONDOWN, 0, at});
                    Run_Until(watch, hold);
                    platform::PostMessage(platform::MSG{platform::WM_LBUTTONUP, 0, at});
                }
                ASSERT_TRUE(Run_Until([&] { watch(); return In(2, 0) && fade >= 1.0f && p1_id != -1; }, 10000))
                    << "the camp not reached: " << episode << "/" << scene;
                Run(1500);
                Calculate_Inventory();
                if (again < DOUBLE_CLICK_MS) {
                    EXPECT_EQ(ply_ammo, rounds) << "a round went off in the camp";
                    EXPECT_LT(std::hypot(PX() - x, PY() - y), 0.02f) << "the soldier walked off";
                } else if (!sc.mouse_only) {
                    EXPECT_EQ(ply_ammo, rounds - 1) << "a click in the camp, seen, did not fire";
                }
            }
        }
    }
    EXPECT_TRUE(Boxes().empty()) << Box_Texts();
}

} // namespace
