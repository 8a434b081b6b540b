// The generator's layout check: a table of small bad scenes, each with the one fault it
// must name (scene, object, reason and screen mode), a page that passes in all three screen
// modes, the walk HUD's layout, and the pending faults that do not stop the generator.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "common/codes.h"
#include "common/view_place.h"
#include "content/tga_loader.h"
#include "support/work_dir.h"
#include "tools/content/compiler/arrival_view.h"
#include "tools/content/compiler/layout.h"
#include "tools/content/maps/terrain.h"
#include "tools/content/writers/scene_kit.h"

namespace {

using painters::Frac_Rect;
using painters::Picture_Facts;
using writers::ObjectRec;
using writers::SceneFiles;

// The pictures of the fixture pages, as their painters would note them: a backdrop with a
// title at its top and a board inside a frame, a title plate, a button, a plain backdrop
// and the gallery's frame.
const std::map<std::string, Picture_Facts>& Pictures() {
    static const std::map<std::string, Picture_Facts> p = [] {
        std::map<std::string, Picture_Facts> m;
        Picture_Facts board;
        board.words.push_back({Frac_Rect{0.35, 0.05, 0.65, 0.2}, "Orders"});
        board.has_board = true;
        board.board = Frac_Rect{0.07, 0.06, 0.93, 0.94};
        m["Data/board"] = board;
        Picture_Facts plate;
        plate.words.push_back({Frac_Rect{0.1, 0.2, 0.9, 0.8}, "Act Four"});
        m["Data/plate"] = plate;
        Picture_Facts button;
        button.button = true;
        m["Data/button"] = button;
        // A button with its caption in the middle, and one with it in its right part (a sign
        // on the left, where a caption shown left of the pointer falls).
        Picture_Facts centred = button, right = button;
        centred.words.push_back({Frac_Rect{0.3, 0.25, 0.7, 0.75}, "Go"});
        right.words.push_back({Frac_Rect{0.5, 0.25, 0.92, 0.75}, "Go"});
        m["Data/btn_centred"] = centred;
        m["Data/btn_right"] = right;
        m["Data/front/talk_box"] = button;
        m["Data/sky"] = Picture_Facts{};
        m["Data/front/gallery_panel"] = Picture_Facts{};
        return m;
    }();
    return p;
}

const painters::Picture_Facts* Lookup(const std::string& image) {
    auto it = Pictures().find(image);
    return it == Pictures().end() ? nullptr : &it->second;
}

ObjectRec Obj(int slot, float x, float y, float w, float h, int priority = 3) {
    ObjectRec o;
    o.id = slot;
    o.x = o.w = x;
    o.y = o.z = y;
    o.width = o.box_width = w;
    o.height = o.box_height = h;
    o.priority = priority;
    return o;
}

// An arrival point whose settled view has its middle at the world's origin: the camera rests
// on the foot of the soldier's sprite, a little below the point the game sets him on.
writers::Point Arrival_Viewed_From_Origin() {
    writers::Point p;
    p.c1 = CAM_P1;
    p.y = -view_place::Person_Sprite_At(0.0f, 0.0f).y;
    return p;
}

// A front page: the board backdrop (slot 0) over the widest view, a plate (slot 1) and the
// button picture (slot 2); the sky (slot 3) and the gallery's frame (slot 4) for the cases
// that use them.
SceneFiles Page() {
    SceneFiles s;
    s.header.game_mode = gmode::front;
    s.textures = {{0, "Data/board"}, {1, "Data/plate"}, {3, "Data/button"}, {0, "Data/sky"},
                  {1, "Data/front/gallery_panel"}, {3, "Data/btn_centred"}, {3, "Data/btn_right"},
                  {3, "Data/front/talk_box"}, {3, "Data/lamp"}};
    s.objects = {Obj(0, -1.2f, -0.75f, 2.4f, 1.5f, 6), Obj(1, -0.5f, -0.2f, 1.0f, 0.3f),
                 Obj(2, -0.25f, -0.5f, 0.5f, 0.12f, 1)};
    return s;
}

// A walk map 40 cells square, every cell laid with `tile` (its edges plain), for the cases
// that lay their own ground and objects on it.
SceneFiles Walk_Map(int tile) {
    SceneFiles s;
    s.header.game_mode = gmode::walk;
    s.has_map = true;
    s.map.width = s.map.height = 40;
    s.map.tiles.assign(1600, tile);
    s.map.set.assign(1600, 0);
    return s;
}

// One object laid on a map, and whether the check should name it.
struct Object_Case {
    const char* what;
    ObjectRec object;
    bool fault;
};

// The faults of a scene, one per line.
std::string Faults(int e, int s, const SceneFiles& f) {
    std::string t;
    for (const compiler::Layout_Fault& x : compiler::Layout_Faults(e, s, f, Lookup)) t += x.Text() + "\n";
    return t;
}

TEST(Layout_Check, AGoodPagePassesInEveryScreenMode) {
    EXPECT_EQ(Faults(1, 200, Page()), "");
    EXPECT_EQ(compiler::Screen_Modes().size(), 3u);
}

TEST(Layout_Check, NamesSceneObjectAndReason) {
    struct Case {
        const char* what;
        int episode, scene;
        std::function<void(SceneFiles&)> spoil;
        const char* fault; // a line of the faults must contain this
    };
    const Case cases[] = {
        {"a 4:3 backdrop leaves the wide screens' sides black", 1, 200,
         [](SceneFiles& s) {
             s.objects[0].x = -1.0f;
             s.objects[0].width = 2.0f;
         },
         "scene 1/200: at 1280x768 no backdrop covers the view at x -1.20 to"},
        {"a plate over the backdrop's title", 1, 200, [](SceneFiles& s) { s.objects[1].y = 0.45f; },
         "scene 1/200, object 1: its words 'Act Four' overlap the words 'Orders' of object 0 at 1024x768"},
        {"a button over a plate's words", 1, 200, [](SceneFiles& s) { s.objects[2].y = -0.1f; },
         "scene 1/200, object 2: the button Data/button covers the words 'Act Four' of object 1 at 1024x768"},
        {"a button hanging over the board's lower edge", 1, 200, [](SceneFiles& s) { s.objects[2].y = -0.72f; },
         "scene 1/200, object 2: the button Data/button crosses the edge of the board of object 0 at 1024x768"},
        {"a button beyond the 4:3 view", 1, 200, [](SceneFiles& s) { s.objects[2].x = 0.8f; },
         "scene 1/200, object 2: the button Data/button reaches out of the view at 1024x768"},
        {"a front button's caption, shown right of the pointer, beyond the view", 1, 200,
         [](SceneFiles& s) {
             s.objects[2].type = FE_START;
             s.objects[2].x = s.objects[2].w = 0.75f; // narrow: the caption starts right of it
             s.objects[2].width = s.objects[2].box_width = 0.2f;
         },
         "scene 1/200, object 2: the tooltip of the button Data/button reaches out of the view at 1024x768"},
        {"a caption that hides the next button of a row", 1, 200,
         [](SceneFiles& s) {
             s.objects[2].type = FE_START;
             s.objects[2].x = s.objects[2].w = -0.7f;
             s.objects.push_back(s.objects[2]);
             s.objects[3].x = s.objects[3].w = -0.1f;
         },
         "scene 1/200, object 2: the tooltip of the button Data/button hides the button Data/button (object 3) at "
         "1024x768"},
        {"a caption that reaches the button below while the pointer rests low on its own", 1, 200,
         [](SceneFiles& s) {
             s.objects[2].type = FE_START;
             s.objects.push_back(s.objects[2]);
             s.objects[3].y = s.objects[3].z = -0.63f; // 0.01 under it: clear of a caption at the middle
             s.objects[3].width = s.objects[3].box_width = 1.0f; // and on under the caption beside it
         },
         "scene 1/200, object 2: the tooltip of the button Data/button hides the button Data/button (object 3) at "
         "1024x768"},
        {"a caption that reaches the next button while the pointer rests near the button's right end", 1, 200,
         [](SceneFiles& s) {
             s.objects[2].type = FE_START;
             s.objects[2].x = s.objects[2].w = -0.7f;
             s.objects.push_back(s.objects[2]);
             s.objects[3].x = s.objects[3].w = 0.0f; // clear of a caption at the middle, 0.11 to 0.42 right of it
         },
         "scene 1/200, object 2: the tooltip of the button Data/button hides the button Data/button (object 3) at "
         "1024x768"},
        {"a save slot's caption over the slot under it, though the slot is no painted button", 0, 2,
         [](SceneFiles& s) {
             s.objects[1].alpha = 0.0f;
             s.objects[2] = Obj(3, -0.24f, 0.2f, 0.66f, 0.08f, 1);
             s.objects[2].type = fe_type::FILE;
             s.objects.push_back(s.objects[2]);
             s.objects[3].y = s.objects[3].z = 0.13f;
             s.objects[3].width = s.objects[3].box_width = 1.0f; // on under the caption beside slot 2
         },
         "scene 0/2, object 2: the tooltip of the button Data/sky hides the button Data/sky (object 3) at 1024x768"},
        {"a caption shown left of the pointer over its button's own centred words", 1, 120,
         [](SceneFiles& s) {
             s.objects[2].id = 5; // scripted: one line at the pointer's left
             s.objects[2].x = s.objects[2].w = 0.3f;
         },
         "scene 1/120, object 2: the tooltip of the button 'Go' hides the button's own caption at 1024x768"},
        {"a picture a script shows later on the backdrop's title", 1, 200,
         [](SceneFiles& s) {
             s.objects.push_back(Obj(8, -0.1f, 0.5f, 0.1f, 0.1f, 2));
             s.objects[3].mouseover = 1;
         },
         "scene 1/200, object 3: the picture Data/lamp lies over the title 'Orders' of object 0 at 1024x768"},
        {"a speech box reaching far left of the lines written in it", 1, 200,
         [](SceneFiles& s) {
             s.objects.resize(5, Obj(2, 0, 0, 0, 0));
             s.objects[3] = Obj(7, -0.4f, 0.1f, 0.95f, 0.58f, 4);
             s.objects[3].alpha = 0.0f;
             s.objects[4] = Obj(7, -0.28f, -0.5f, 0.5f, 0.58f, 4);
             s.objects[4].alpha = 0.0f;
         },
         "scene 1/200, object 3: the speech box reaches 0.16 left of its lines"},
        {"a speech box too narrow for the longest line", 1, 200,
         [](SceneFiles& s) {
             s.objects.resize(5, Obj(2, 0, 0, 0, 0));
             s.objects[4] = Obj(7, -0.28f, -0.5f, 0.5f, 0.58f, 4);
             s.objects[4].alpha = 0.0f;
         },
         "scene 1/200, object 4: the speech box (x -0.26 to 0.20, y -0.48 to 0.06 inside its frame) does not hold "
         "the lines written in it"},
        {"a skip button the wide screens move over the board's edge", 1, 102,
         [](SceneFiles& s) {
             s.objects[1].alpha = 0.0f;
             s.objects[2].x = s.objects[2].w = 0.55f;
             s.objects[2].width = s.objects[2].box_width = 0.4f;
             s.objects[2].y = s.objects[2].z = 0.0f;
         },
         "scene 1/102, object 2: the button Data/button crosses the edge of the board of object 0 at 1280x768"},
        {"a picture across the view on the object the wide screens move", 1, 143,
         [](SceneFiles& s) {
             s.objects[1] = Obj(3, -1.2f, -0.75f, 2.4f, 1.5f, 5); // the land; 1/143's object 2 moves
             s.objects[2] = s.objects[1];
             s.objects[1].alpha = 0.0f;
         },
         "scene 1/143, object 2: the wide screens move this object 0.2 to the right, and it is a picture across "
         "the whole view"},
        {"a panorama too short for its pan", 0, 11,
         [](SceneFiles& s) {
             s.objects[0].alpha = s.objects[1].alpha = 0.0f;
             s.objects[2] = Obj(3, -1.2f, -0.75f, 8.0f, 1.5f, 5); // the script pans object 2 by 5.4
         },
         "scene 0/11: at 1024x768 once its panorama has panned no backdrop covers the view at x -1.00 to"},
        {"the gallery's rounds at the screen's edge", 1, 200,
         [](SceneFiles& s) {
             const ObjectRec backdrop = s.objects[0];
             s.objects.assign(23, Obj(2, 0, 0, 0.1f, 0.1f));
             for (ObjectRec& o : s.objects) o.alpha = 0.0f;
             s.objects[0] = Obj(4, -1.2f, -0.75f, 2.4f, 0.2f, 3); // the frame along the foot
             s.objects[17] = Obj(2, -1.0f, -0.72f, 0.2f, 0.12f, 1); // rounds left
             s.objects[22] = backdrop;
         },
         "scene 1/200, object 17: the HUD item lies outside its frame (object 0) at 1024x768"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SceneFiles s = Page();
        c.spoil(s);
        const std::string faults = Faults(c.episode, c.scene, s);
        EXPECT_NE(faults.find(c.fault), std::string::npos) << faults;
    }
}

TEST(Layout_Check, ACaptionBesideThePointerLeavesWordsPaintedOnTheOtherSide) {
    // A scripted button whose caption shows left of the pointer: with its words in its right
    // part they stay in sight wherever the pointer rests on its middle.
    SceneFiles s = Page();
    s.objects[2].id = 6;
    s.objects[2].x = s.objects[2].w = 0.3f;
    EXPECT_EQ(Faults(1, 120, s), "");
    // And speech boxes laid round their lines pass.
    s.objects.resize(5, Obj(2, 0, 0, 0, 0));
    s.objects[3] = Obj(7, -0.28f, 0.1f, 0.79f, 0.58f, 4);
    s.objects[4] = Obj(7, -0.28f, -0.5f, 0.79f, 0.58f, 4);
    s.objects[3].alpha = s.objects[4].alpha = 0.0f;
    EXPECT_EQ(Faults(1, 120, s), "");
}

TEST(Layout_Check, NoArrivalUnderAProp) {
    SceneFiles s = Walk_Map(maps::tile::kWater); // a view that shows a place
    s.textures = {{0, "Data/sky"}};
    writers::Point arrival;
    arrival.c1 = CAM_P1;
    arrival.x = 0.55f;
    arrival.y = 0.55f;
    writers::Point patrol = arrival;
    patrol.c1 = PATROL_PNT;
    patrol.x = -1.0f;
    s.points = {arrival, patrol};
    ObjectRec lamp = Obj(0, 0.5f, 0.5f, 0.1f, 0.1f, 1); // drawn over the figures
    lamp.type = OBJ;
    ObjectRec rug = Obj(0, -1.05f, 0.5f, 0.1f, 0.1f, 5); // on the floor, under a patrol point
    rug.type = OBJ;
    s.objects = {rug, lamp};
    EXPECT_NE(Faults(3, 200, s).find("scene 3/200, object 1: the arrival point 0 (0.55, 0.55) lies under this prop"),
              std::string::npos)
        << Faults(3, 200, s);
    s.objects[1].x = s.objects[1].w = 0.8f;
    EXPECT_EQ(Faults(3, 200, s), "");
    // A fixed object (stamped into the collision grid) under the arrival, however deep it is drawn.
    s.objects[0].x = s.objects[0].w = 0.5f;
    s.objects[0].grab_switch = 1;
    s.objects[0].sector_action = 1;
    EXPECT_NE(Faults(3, 200, s).find("object 0: the arrival point 0"), std::string::npos) << Faults(3, 200, s);
}

// A walk arrival must show some of the scene's places, not only open ground and a path:
// told with the arrival, the screen mode and what the view holds. The camera is kept on the
// map, so an arrival in a corner sees what lies inward of it; props count by the cells they
// cover; underground, the map's own floor is ground and another floor a place.
TEST(Layout_Check, AnArrivalShowsMoreThanGround) {
    namespace tile = maps::tile;
    SceneFiles s;
    s.header.game_mode = gmode::walk;
    s.has_map = true;
    s.map.width = s.map.height = 60;
    s.textures = {{0, "Data/sky"}};
    auto at = [&](int c, int r) -> int& { return s.map.tiles[(size_t)c + (size_t)r * 60]; };
    s.map.tiles.assign(3600, 3); // plain ground
    for (int r = 0; r < 60; ++r) at(2, r) = tile::kRoad + 10; // a path up the west side
    writers::Point arrival;
    arrival.c1 = CAM_P1;
    arrival.x = -2.2f; // toward the south-west corner: the camera stops at the map's edges
    arrival.y = -2.2f;
    s.points = {arrival};
    const std::string plain = Faults(3, 201, s);
    EXPECT_NE(plain.find("scene 3/201: the view from the arrival point 0 at 1024x768 shows only ground (0 of 391 cells "
                         "show a place, 0 props"),
              std::string::npos)
        << plain;
    // A pond beyond the view's edge (the camera clamped at 1.1 from the west edge sees columns
    // 0 to 22) does not help; one inside it does.
    for (int r = 3; r < 9; ++r)
        for (int c = 24; c < 32; ++c) at(c, r) = tile::kWater;
    EXPECT_NE(Faults(3, 201, s).find("shows only ground"), std::string::npos);
    for (int r = 3; r < 10; ++r)
        for (int c = 12; c < 20; ++c) at(c, r) = tile::kWater;
    EXPECT_EQ(Faults(3, 201, s), "");
    // Props count by their cells in the view: a tree of 7 x 7 cells is plenty.
    for (int r = 3; r < 10; ++r)
        for (int c = 12; c < 20; ++c) at(c, r) = 3;
    ObjectRec tree = Obj(0, -1.6f, -2.9f, 0.7f, 0.7f, 1);
    tree.type = OBJ;
    s.objects = {tree};
    EXPECT_EQ(Faults(3, 201, s), "");
    s.objects.clear();
    // Underground: the floor most of the map is laid with is its ground, a grating is a place.
    s.map.tiles.assign(3600, tile::kFloorConcrete);
    EXPECT_NE(Faults(3, 201, s).find("shows only ground"), std::string::npos);
    for (int r = 2; r < 10; ++r)
        for (int c = 4; c < 14; ++c) at(c, r) = tile::kFloorGrate;
    EXPECT_EQ(Faults(3, 201, s), "");
    EXPECT_FALSE(compiler::Shows_Place(tile::kMass + 15, 0, -1)); // the dark inside the rock
    EXPECT_TRUE(compiler::Shows_Place(tile::kMass + 7, 0, -1));   // its face toward the floor
    EXPECT_TRUE(compiler::Shows_Place(tile::kFloorWood, 1, tile::kFloorWood)); // a room outdoors
    EXPECT_TRUE(compiler::Shows_Place(tile::kRoad, 30, -1));                   // a curved shore in the map's own set
    EXPECT_FALSE(compiler::Shows_Place(tile::kRoad, 0, -1));
}

// What a scene's story needs (an exit, drawn or not; a person or board a player walks up to;
// what the description marks as the story's) must not lie under a HUD panel where a player
// arrives, in any screen mode: told with the arrival, the first mode and how much of it the
// panels cover. The panels are the game's own layout as the loader moves them: the tray
// stands right of 0.22 and above 0.53 at 1024 x 768 (right of 0.42 and above 0.55 on the
// wide screens), the main bar left of -0.2 and below -0.54 at 1024 x 768.
TEST(Layout_Check, NothingTheStoryNeedsLiesUnderAHudPanel) {
    SceneFiles s;
    s.header.game_mode = gmode::walk;
    s.has_map = true;
    s.map.width = s.map.height = 60;
    s.map.tiles.assign(3600, maps::tile::kWater); // a view that shows a place
    s.textures = {{0, "Data/sky"}};
    s.points = {Arrival_Viewed_From_Origin()};
    auto exit_at = [](float x, float y) {
        ObjectRec o = Obj(0, x, y, 0.3f, 0.12f);
        o.type = TRI;
        o.alpha = 0.0f; // a trigger is not drawn
        return o;
    };
    auto named = [](ObjectRec o, int sector) {
        o.sector = sector;
        return o;
    };
    auto board_at = [](float x, float y) {
        ObjectRec o = Obj(0, x, y, 0.3f, 0.24f);
        o.type = OBJ;
        o.sector_action = OBJ_MAP;
        o.score = 1;
        o.w = x + 0.125f; // picked by its feet
        o.box_width = o.box_height = 0.05f;
        return o;
    };
    struct Case {
        const char* what;
        ObjectRec object;
        bool story;        // marked story=1 in its description
        const char* fault; // nullptr: none
    };
    const Case cases[] = {
        {"exit under the tray", exit_at(0.5f, 0.55f), false,
         "scene 3/202, object 0: the exit lies under a HUD panel seen from the arrival point 0 at 1024x768 (100 per "
         "cent of it)"},
        {"exit below the tray", exit_at(0.5f, 0.38f), false, nullptr},
        // low on the right: a two-line name beside the pointer over it reaches down onto the
        // ammunition panel, a one-line name stays above it, a place without a name shows none
        {"exit whose name lies on the ammunition panel", named(exit_at(0.9f, -0.55f), 50), false,
         "scene 3/202, object 0: the exit's caption lies over a HUD panel seen from the arrival point 0 at 1024x768"},
        {"exit with a short name above the panel", named(exit_at(0.9f, -0.55f), 2), false, nullptr},
        {"exit to a place without a name", named(exit_at(0.9f, -0.55f), 13), false, nullptr},
        // right of the view at 1024 x 768, under the tray's end and the quit button on the wide screens
        {"exit under the quit button", exit_at(1.12f, 0.58f), false,
         "object 0: the exit lies under a HUD panel seen "
         "from the arrival point 0 at 1280x768"},
        {"board under the main bar", board_at(-0.8f, -0.72f), false,
         "scene 3/202, object 0: what the story needs here lies under a HUD panel seen from the arrival point 0 at "
         "1024x768"},
        // its head under the tray's foot at 1024 x 768, a sixth of it: still in sight
        {"board a little under", board_at(0.3f, 0.32f), false, nullptr},
        {"board beyond the view", board_at(1.5f, 0.58f), false, nullptr},
        {"plain prop under the main bar", Obj(0, -0.8f, -0.72f, 0.4f, 0.3f), false, nullptr},
        {"marked prop under the main bar", Obj(0, -0.8f, -0.72f, 0.4f, 0.3f), true,
         "scene 3/202, object 0: what the story needs here lies under a HUD panel"},
    };
    for (const Case& c : cases) {
        s.objects = {c.object};
        s.story_objects.clear();
        if (c.story) s.story_objects.push_back(0);
        const std::string faults = Faults(3, 202, s);
        if (c.fault)
            EXPECT_NE(faults.find(c.fault), std::string::npos) << c.what << "\n" << faults;
        else
            EXPECT_EQ(faults, "") << c.what;
    }
    // The camera stops at the map's edge: from an arrival in its north-east corner a board up
    // and to the right of him shows under the tray; from one further in, the same board beside
    // him shows below it.
    s.story_objects.clear();
    s.points[0].x = s.points[0].y = 2.5f;
    s.objects = {board_at(2.45f, 2.74f)};
    EXPECT_NE(Faults(3, 202, s).find("object 0: what the story needs here lies under a HUD panel seen from the "
                                     "arrival point 0 at 1024x768"),
              std::string::npos)
        << Faults(3, 202, s);
    s.points[0].x = s.points[0].y = 2.0f;
    s.objects = {board_at(1.95f, 2.24f)};
    EXPECT_EQ(Faults(3, 202, s), "");
}

// Any drawn prop or person the size of a crate or more, story or not, keeps three quarters of
// itself clear of the HUD's panels from every arrival in every screen mode (a tent, a bunk or a
// pillar cut by a panel's edge reads as a fault of the picture); a lamp is too small to count,
// a corner under a panel is still in sight, and what lies beyond the view's edge is not the
// panel's doing.
TEST(Layout_Check, NoPropOrPersonLiesAQuarterUnderAHudPanel) {
    SceneFiles s;
    s.header.game_mode = gmode::walk;
    s.has_map = true;
    s.map.width = s.map.height = 60;
    s.map.tiles.assign(3600, maps::tile::kWater); // a view that shows a place
    s.textures = {{0, "Data/sky"}};
    s.points = {Arrival_Viewed_From_Origin()};
    auto prop = [](float x, float y, float w, float h, int type = OBJ) {
        ObjectRec o = Obj(0, x, y, w, h);
        o.type = type;
        return o;
    };
    struct Case {
        const char* what;
        ObjectRec object;
        const char* fault; // nullptr: none
    };
    ObjectRec hidden = prop(-0.7f, -0.7f, 0.13f, 0.13f);
    hidden.alpha = 0.0f;
    const Case cases[] = {
        {"crate under the main bar", prop(-0.7f, -0.7f, 0.13f, 0.13f),
         "scene 3/203, object 0: a prop lies under a HUD panel seen from the arrival point 0 at 1024x768 (100 per "
         "cent of it)"},
        {"crate with its corner under the main bar", prop(-0.25f, -0.58f, 0.13f, 0.13f), nullptr},
        {"lamp under the main bar", prop(-0.7f, -0.7f, 0.1f, 0.1f), nullptr},
        {"hidden crate under the main bar", hidden, nullptr},
        {"tall prop mostly below the view, its top under the bar", prop(-0.7f, -1.2f, 0.13f, 0.5f), nullptr},
        {"person under the tray", prop(0.4f, 0.5f, 0.275f, 0.285f, UNT),
         "scene 3/203, object 0: a person lies under a HUD panel seen from the arrival point 0 at 1024x768"},
        {"person below the tray", prop(0.4f, 0.1f, 0.275f, 0.285f, UNT), nullptr},
    };
    for (const Case& c : cases) {
        s.objects = {c.object};
        const std::string faults = Faults(3, 203, s);
        if (c.fault)
            EXPECT_NE(faults.find(c.fault), std::string::npos) << c.what << "\n" << faults;
        else
            EXPECT_EQ(faults.find("under a HUD panel"), std::string::npos) << c.what << "\n" << faults;
    }
}

// A board's painted words are read where the player stands: where he arrives, and before a
// person or board he walks up to. One whose words a HUD panel hides from such a place is told
// with the place and the first screen mode; words up and to the left, or a board without
// words, are not; nor is a board out of the view from every such place.
TEST(Layout_Check, ABoardsWordsLieClearOfTheHudWhereThePlayerStands) {
    SceneFiles s;
    s.header.game_mode = gmode::walk;
    s.has_map = true;
    s.map.width = s.map.height = 60;
    s.map.tiles.assign(3600, maps::tile::kWater); // a view that shows a place
    s.textures = {{0, "Data/sky"}, {1, "Data/plate"}};
    s.points = {Arrival_Viewed_From_Origin()};
    // A man the player walks up to, out of the arrival's view: the player stands before him,
    // at (0.025, 1.9).
    ObjectRec man = Obj(0, -0.1f, 2.0f, 0.275f, 0.285f);
    man.type = OBJ;
    man.sector_action = OBJ_MAP;
    man.score = 1;
    man.w = 0.0f;
    man.box_width = man.box_height = 0.05f;
    auto board = [](int slot, float x, float y) {
        ObjectRec o = Obj(slot, x, y, 0.25f, 0.15f);
        o.type = OBJ;
        return o;
    };
    struct Case {
        const char* what;
        ObjectRec board;
        ObjectRec man;
        const char* fault; // nullptr: none
    };
    ObjectRec gone = man;
    gone.alpha = 0.0f; // a man not (yet) in the scene is no place to stand
    const Case cases[] = {
        {"words under the tray from before the man", board(1, 0.5f, 2.45f), man,
         "scene 3/204, object 1: a board's words lie under a HUD panel seen from before object 0 at 1024x768"},
        {"words under the tray from the arrival", board(1, 0.5f, 0.6f), man,
         "scene 3/204, object 1: a board's words lie under a HUD panel seen from the arrival point 0 at 1024x768"},
        {"words up and to the left of the man", board(1, -0.8f, 2.45f), man, nullptr},
        {"a board without words under the tray", board(0, 0.5f, 2.45f), man, nullptr},
        {"words under the tray of a man not there", board(1, 0.5f, 2.45f), gone, nullptr},
    };
    for (const Case& c : cases) {
        s.objects = {c.man, c.board};
        const std::string faults = Faults(3, 204, s);
        if (c.fault)
            EXPECT_NE(faults.find(c.fault), std::string::npos) << c.what << "\n" << faults;
        else
            EXPECT_EQ(faults.find("board's words"), std::string::npos) << c.what << "\n" << faults;
    }
}

// The bubble the soldier speaks as he arrives stands where the game puts it: on the first place
// round him that hides no person, exit, story prop or HUD panel. A comrade over his head moves
// it aside; a ring of people round him leaves it no free place, and that is told with the
// arrival point and the first screen mode.
TEST(Layout_Check, TheArrivalBubbleFindsAFreePlaceRoundTheSoldier) {
    SceneFiles s;
    s.header.game_mode = gmode::walk;
    s.has_map = true;
    s.map.width = s.map.height = 60;
    s.map.tiles.assign(3600, maps::tile::kWater);
    s.textures = {{0, "Data/sky"}};
    writers::Point arrival;
    arrival.c1 = CAM_P1;
    s.points = {arrival};
    auto person_at = [](float x, float y) {
        ObjectRec o = Obj(0, x, y, 0.275f, 0.285f, 2);
        o.type = UNT;
        return o;
    };
    // Their sprites' corners: one over his head (in the way of all three places above him), one
    // on either side of him, one under his feet (in the way of all three places below).
    const std::vector<std::pair<float, float>> ring = {{-0.14f, 0.15f}, {0.2f, 0.0f}, {-0.5f, 0.0f}, {-0.14f, -0.25f}};
    struct Case {
        const char* what;
        size_t people; // the first people of the ring that stand round him
        bool fault;
    };
    const Case cases[] = {{"nobody near", 0, false}, {"a comrade over his head", 1, false},
                          {"people over his head and to either side", 3, false}, {"a ring of people", 4, true}};
    for (const Case& c : cases) {
        s.objects.clear();
        for (size_t k = 0; k < c.people; ++k) s.objects.push_back(person_at(ring[k].first, ring[k].second));
        const std::string faults = Faults(3, 202, s);
        if (c.fault)
            EXPECT_NE(faults.find("the bubble the soldier speaks as he arrives at point 0 covers a person, an exit or what "
                                  "the story needs at 1024x768"),
                      std::string::npos)
                << c.what << "\n" << faults;
        else
            EXPECT_EQ(faults.find("the bubble the soldier speaks"), std::string::npos) << c.what << "\n" << faults;
    }
}

// A lamp hangs on a wall from the floor's side: one whose middle stands on the rock round an
// underground place (its dark inside or its lit face) floats in black, and is named; a crate
// there is not a lamp, and a lamp off the map is never seen.
TEST(Layout_Check, ALampHangsOnTheWallNotInTheRock) {
    namespace tile = maps::tile;
    SceneFiles s = Walk_Map(tile::kMass + 15); // solid rock
    for (int r = 0; r < 40; ++r)
        for (int c = 18; c < 22; ++c) s.map.tiles[(size_t)c + (size_t)r * 40] = tile::kFloorConcrete; // a corridor
    for (int r = 0; r < 40; ++r) s.map.tiles[22 + (size_t)r * 40] = tile::kMass + 7; // its east wall's face
    s.textures = {{0, "Data/sky"}};
    writers::Point arrival;
    arrival.c1 = CAM_P1;
    s.points = {arrival};
    auto lamp_at = [](float x, float y) { // cells of 0.1 from x -2.0: the corridor is x -0.2 to 0.2
        ObjectRec o = Obj(0, x, y, 0.1f, 0.1f, 1);
        o.type = OBJ;
        o.sector_action = OBJ_LIGHT1;
        return o;
    };
    struct Case {
        const char* what;
        ObjectRec object;
        bool fault;
    };
    ObjectRec crate = lamp_at(0.6f, 0.3f);
    crate.sector_action = 0;
    const Case cases[] = {
        {"in the rock", lamp_at(0.6f, 0.3f), true},
        {"on the wall's face", lamp_at(0.21f, 0.3f), true},
        {"on the floor by the wall", lamp_at(0.09f, 0.3f), false},
        {"a crate in the rock", crate, false},
        {"off the map", lamp_at(2.5f, 0.3f), false},
    };
    for (const Case& c : cases) {
        s.objects = {c.object};
        const std::string faults = Faults(3, 203, s);
        const bool named =
            faults.find("scene 3/203, object 0: the lamp stands on the rock round the place, in the dark") !=
            std::string::npos;
        EXPECT_EQ(named, c.fault) << c.what << "\n" << faults;
    }
}

// The men of the other side who can fire on an arrival in its first second and a half are
// told, nearest first in the scene's order: one whose reach covers the point, one who walks
// into reach; not one further off, one behind a wall, a comrade, a man hidden until later,
// nor a gun on its mount that reaches less far than he stands.
TEST(Layout_Check, AManWhoCanFireOnAnArrivalIsTold) {
    SceneFiles s;
    s.header.game_mode = gmode::walk;
    s.has_map = true;
    s.map.width = s.map.height = 60;
    s.map.tiles.assign(3600, maps::tile::kFloorConcrete);
    writers::Point arrival;
    arrival.c1 = CAM_P1; // at the world's origin
    s.points = {arrival};
    // A man whose box (as the loader sets it on his sprite) has its middle at (x, y).
    auto man = [](float x, float y, int cls = GUNNER, int side = 1) {
        ObjectRec o = Obj(0, x - view_place::kPersonW / 2, y - view_place::kPersonH / 7 - 0.025f, view_place::kPersonW,
                          view_place::kPersonH);
        o.type = UNT;
        o.sector = cls;
        o.linked_sprite = side;
        o.onDeath_action = -1;
        return o;
    };
    ObjectRec wall = Obj(0, 0.2f, -0.5f, 0.1f, 1.0f);
    wall.type = OBJ;
    wall.grab_switch = 1; // a solid prop: it stops shots
    ObjectRec hidden = man(0.3f, 0.0f);
    hidden.alpha = 0.0f;
    struct Case {
        const char* what;
        std::vector<ObjectRec> objects;
        int told;      // the object told, -1 for none
        bool in_reach; // ... and whether his reach covers the point as he stands
    };
    const Case cases[] = {
        {"a rifleman 0.4 away", {man(0.4f, 0.0f)}, 0, true},
        {"a rifleman 0.7 away, below the point", {man(0.0f, -0.7f)}, 0, false},
        {"a rifleman 0.9 away", {man(-0.9f, 0.0f)}, -1, false},
        {"a rifleman 0.4 away behind a wall", {wall, man(0.4f, 0.0f)}, -1, false},
        {"a rifleman 0.4 away beside the wall", {wall, man(0.0f, 0.4f)}, 1, true},
        {"a comrade 0.3 away", {man(0.3f, 0.0f, GUNNER, 0)}, -1, false},
        {"a man hidden until later, 0.3 away", {hidden}, -1, false},
        {"a mounted gun 0.6 away (its reach 0.5)", {man(0.6f, 0.0f, MOUNTED)}, -1, false},
        {"a heavy mortar 1.0 away (its reach 1.2)", {man(0.0f, 1.0f, UNIT_MORTAR1)}, 0, true},
    };
    for (const Case& c : cases) {
        s.objects = c.objects;
        const std::vector<compiler::Arrival_Fire> told = compiler::Arrival_Fire_Report(3, 203, s);
        if (c.told < 0) {
            EXPECT_TRUE(told.empty()) << c.what << "\n" << (told.empty() ? "" : told.front().Text());
            continue;
        }
        ASSERT_EQ(told.size(), 1u) << c.what;
        EXPECT_EQ(told[0].object, c.told) << c.what;
        EXPECT_EQ(told[0].point, 0) << c.what;
        EXPECT_EQ(told[0].in_reach, c.in_reach) << c.what << "\n" << told[0].Text();
    }
    // Told as the generator prints it: the scene, the man, the point and how far.
    s.objects = {man(0.4f, 0.0f)};
    EXPECT_EQ(compiler::Arrival_Fire_Report(3, 203, s).at(0).Text(),
              "scene 3/203, object 0: a man of the other side has a line of fire on the arrival point 0 (0.40 away, his "
              "reach 0.52)");
}

// A tree grows on land: one whose crown's middle, or a third of it, lies over water (the
// shore's curved cells count as what they are) is named; one on the bank beside the water,
// a lamp over the water and a tree off the map are not.
TEST(Layout_Check, ATreeStandsOnLandNotInTheWater) {
    SceneFiles s = Walk_Map(maps::tile::kGroundFirst);
    for (int r = 0; r < 40; ++r)
        for (int c = 24; c < 40; ++c) s.map.tiles[(size_t)c + (size_t)r * 40] = 480; // the sea from x 0.4
    for (int r = 0; r < 40; ++r) s.map.set[24 + (size_t)r * 40] = 20;                // its curved edge
    s.textures = {{0, "Data/props/pine"}, {0, "Data/lamp"}};
    writers::Point arrival;
    arrival.c1 = CAM_P1;
    s.points = {arrival};
    auto at = [](int id, float x) {
        ObjectRec o = Obj(id, x, 0.0f, 0.5f, 0.5f, 1);
        o.type = OBJ;
        return o;
    };
    const Object_Case cases[] = {
        {"in the sea", at(0, 0.6f), true},    {"half over the curved edge", at(0, 0.2f), true},
        {"on the bank", at(0, -0.2f), false}, {"a lamp over the sea", at(1, 0.6f), false},
        {"off the map", at(0, 2.5f), false},
    };
    for (const Object_Case& c : cases) {
        s.objects = {c.object};
        const std::string faults = Faults(3, 204, s);
        const bool named = faults.find("scene 3/204, object 0: the tree stands in the water") != std::string::npos;
        EXPECT_EQ(named, c.fault) << c.what << "\n" << faults;
    }
}

// A tree's crown is drawn over whoever walks beneath it: one that covers the middle of the
// soldier's figure where he stands on a road is named; one whose rim reaches over the road's
// cells below him, beside his feet but short of his figure, is not, nor one over open ground.
TEST(Layout_Check, ATreesCrownDoesNotHideTheSoldierOnTheRoad) {
    SceneFiles s = Walk_Map(maps::tile::kGroundFirst);
    for (int r = 20; r < 22; ++r) // a road across the map, y 0 to 0.2
        for (int c = 0; c < 40; ++c) s.map.tiles[(size_t)c + (size_t)r * 40] = maps::tile::kRoad;
    s.textures = {{0, "Data/props/pine"}, {0, "Data/props/tree"}};
    writers::Point arrival;
    arrival.c1 = CAM_P1;
    arrival.x = -1.5f;
    arrival.y = -1.5f;
    s.points = {arrival};
    // A tree whose crown's middle stands at (0.5, y): the pine's crown is 0.198 across its
    // middle, the broadleaf's 0.252.
    auto crown_at = [](int id, float y) {
        const float w = id == 0 ? 0.55f : 0.7f;
        ObjectRec o = Obj(id, 0.5f - 0.45f * w, y - 0.55f * w, w, w, 1);
        o.type = OBJ;
        return o;
    };
    const Object_Case cases[] = {
        {"a pine over the road", crown_at(0, 0.1f), true},
        {"a broadleaf over the road", crown_at(1, 0.1f), true},
        // 0.15 above the upper row's figures (0.227), 0.23 above its cells' middles
        {"a pine above the road, over the figure of a man on it", crown_at(0, 0.377f), true},
        // 0.15 below the lower row's cells' middles (0.05), 0.23 below its figures
        {"a pine below the road, its rim over the cells at his feet", crown_at(0, -0.1f), false},
        {"a pine over open ground", crown_at(0, -1.0f), false},
    };
    for (const Object_Case& c : cases) {
        s.objects = {c.object};
        const std::string faults = Faults(3, 205, s);
        const bool named =
            faults.find("scene 3/205, object 0: the tree's crown hides the soldier on the road") != std::string::npos;
        EXPECT_EQ(named, c.fault) << c.what << "\n" << faults;
    }
}

// A small walk HUD: the main bar with the radar, the face, the life bar, the rounds and the
// weapon's frame on it; the ammunition panel with its strip and the experience bar; the
// inventory's tray with its two rows of slots; the quit button beside the tray.
std::vector<ObjectRec> Small_Hud() {
    std::vector<ObjectRec> h(writers::HUD_ITEMS, Obj(8, 0.0f, 0.0f, 0.0f, 0.0f));
    for (ObjectRec& o : h) o.alpha = 0.0f;
    h[0] = Obj(8, -1.1f, -0.7f, 1.0f, 0.3f);
    h[3] = Obj(8, -1.08f, -0.68f, 0.18f, 0.18f);
    h[4] = Obj(4, -0.88f, -0.68f, 0.08f, 0.08f);
    h[5] = Obj(6, -0.78f, -0.62f, 0.28f, 0.02f);
    for (int k = 0; k < 4; ++k) h[7 + k] = Obj(5, -0.68f + k * 0.05f, -0.7f, 0.045f, 0.04f);
    h[29] = Obj(8, -0.28f, -0.68f, 0.04f, 0.2f);
    h[33] = Obj(8, -0.45f, -0.68f, 0.15f, 0.2f);
    h[36] = Obj(7, -0.43f, -0.66f, 0.06f, 0.06f);
    h[49] = Obj(8, 0.6f, -0.72f, 0.5f, 0.25f);
    h[30] = Obj(8, 0.62f, -0.7f, 0.4f, 0.08f);
    h[30].w = 0.82f;
    h[30].z = -0.71f;
    h[38] = Obj(6, 0.63f, -0.69f, 0.15f, 0.02f);
    h[50] = Obj(8, 0.2f, 0.45f, 0.8f, 0.26f);
    for (int k = 0; k < 16; ++k) h[11 + k] = Obj(7, 0.22f + (k % 8) * 0.09f, 0.6f - (k / 8) * 0.1f, 0.08f, 0.08f);
    h[46] = Obj(8, 1.02f, 0.45f, 0.16f, 0.26f);
    h[2].priority = 1;  // the speech bubble
    h[56].priority = 2; // the target arrow, under it
    return h;
}

std::string Hud_Faults(const std::vector<ObjectRec>& h) {
    std::string faults;
    for (const auto& f : compiler::Hud_Layout_Faults(h)) faults += f.Text() + "\n";
    return faults;
}

TEST(Layout_Check, EveryItemOfTheWalkHudLiesOnAFrame) {
    std::vector<ObjectRec> h = Small_Hud();
    ASSERT_EQ(Hud_Faults(h), "");
    // Items that float by themselves over the world, each named with the mode where it does.
    struct Case {
        const char* what;
        std::function<void(std::vector<ObjectRec>&)> change;
        const char* fault;
    };
    const Case cases[] = {
        // the ammunition panel's strip off the panel (right of it)
        {"strip", [](auto& h) { h[30].x = h[30].w = 1.12f; }, "object 30: the HUD item lies on no frame at 1024x768"},
        // the experience bar left of the ammunition panel, over the world
        {"experience bar", [](auto& h) { h[38].x = 0.3f; }, "object 38: the HUD item lies on no frame at 1024x768"},
        // the rounds near the main bar's left end: the bar moves right at 1024 x 768, they stay
        {"rounds", [](auto& h) { h[7].x = -1.08f; }, "object 7: the HUD item lies on no frame at 1024x768"},
        // the count of rounds written right of the panel (its anchor's corner too far right)
        {"count", [](auto& h) { h[30].w = 1.0f; }, "object 30: the ammunition count lies off its frame (item 49) at"},
        // the count's anchor a little right: one digit sits in the strip's window, four (a
        // longer number reaches further right as well as left) run past its end
        {"count past its window", [](auto& h) { h[30].w = 0.87f; },
         "object 30: the ammunition count overruns its window on the strip at"},
        // no ammunition panel at all: the strip, the bar and the count float
        {"no panel", [](auto& h) { h[49].width = 0.0f; }, "object 38: the HUD item lies on no frame at 1024x768"},
        // an item the layout adds from 58 on and shows, beside the main bar on the wide screens
        {"free item",
         [](auto& h) {
             h[60] = Obj(8, 0.0f, -0.7f, 0.1f, 0.1f);
             h[60].alpha = 1.0f;
         },
         "object 60: the HUD item lies on no frame at 1280x768"},
        // the rounds stay where they are in every mode: over the radar, which moves right at 1024 x 768
        {"rounds over the radar", [](auto& h) { h[7].x = -0.8f; },
         "object 3: the HUD item overlaps item 7 at 1024x768"},
        // the weapon's icon beside its frame, though on the main bar
        {"weapon icon", [](auto& h) { h[36].x = -0.75f; }, "object 36: the HUD item lies outside its frame (item 33)"},
        // the inventory without its tray: nothing marks where its empty slots are
        {"no tray", [](auto& h) { h[50].width = h[50].height = 0.0f; },
         "object 50: the inventory has no frame to show where its slots are"},
        // the target arrow on the bubbles' layer or above it: drawn over what a person says
        {"arrow over the bubble", [](auto& h) { h[56].priority = h[2].priority; },
         "object 56: the target arrow is drawn over the speech bubble (item 2)"},
        // a tray that holds only the first row
        {"short tray",
         [](auto& h) {
             h[50].y = 0.55f;
             h[50].height = 0.16f;
         },
         "object 19: the inventory slot 8 lies outside its frame (item 50) at 1024x768"},
    };
    for (const Case& c : cases) {
        std::vector<ObjectRec> changed = h;
        c.change(changed);
        const std::string faults = Hud_Faults(changed);
        EXPECT_NE(faults.find(c.fault), std::string::npos) << c.what << "\n" << faults;
    }
    // A hidden item the layout adds is not drawn on a level: no frame is asked of it.
    h[60] = Obj(8, 0.0f, -0.7f, 0.1f, 0.1f);
    h[60].alpha = 0.0f;
    EXPECT_EQ(Hud_Faults(h), "");
    // The game's own layout keeps every item on a frame and in the view.
    EXPECT_EQ(Hud_Faults(writers::Hud_Layout()), "");
}

// The inventory's tray lets the map show through it: where each of its sixteen slots lies
// (as the layout maps the tray's picture over it) the picture is a translucent shade, not a
// dark well; the rim along its edge is drawn solid, so that the tray is found.
TEST(Layout_Check, TheTrayLetsTheMapShowThroughItsEmptySlots) {
    Work_Dir dir{"varnoth_hud_tray"};
    ASSERT_TRUE(writers::Write_Hud_Textures(dir.path().string()));
    Texture t{};
    ASSERT_TRUE(sLoadTGA(&t, (dir.path().string() + "/Data/hud/panels.tga").c_str()));
    const int w = (int)t.width, h = (int)t.height;
    // The alpha of the picture at (u, v) (rows from the foot, as the picture is loaded).
    auto alpha = [&](float u, float v) {
        const int x = std::clamp((int)(u * w), 0, w - 1), y = std::clamp((int)(v * h), 0, h - 1);
        return (int)t.imageData[(y * w + x) * 4 + 3];
    };
    const std::vector<ObjectRec> hud = writers::Hud_Layout();
    const ObjectRec& tray = hud[50];
    const float u0 = std::min({tray.u[0], tray.u[1], tray.u[2], tray.u[3]});
    const float u1 = std::max({tray.u[0], tray.u[1], tray.u[2], tray.u[3]});
    const float v0 = std::min({tray.v[0], tray.v[1], tray.v[2], tray.v[3]});
    const float v1 = std::max({tray.v[0], tray.v[1], tray.v[2], tray.v[3]});
    for (int k = 0; k < 16; ++k) {
        const ObjectRec& slot = hud[11 + k];
        const float cx = slot.x + slot.width / 2, cy = slot.y + slot.height / 2;
        const float u = u0 + (cx - tray.x) / tray.width * (u1 - u0), v = v0 + (cy - tray.y) / tray.height * (v1 - v0);
        const int a = alpha(u, v);
        EXPECT_GT(a, 0) << "slot " << k << ": the tray must show where the slot is";
        EXPECT_LT(a, 128) << "slot " << k << ": the map shows through an empty slot";
    }
    EXPECT_EQ(alpha(u0 + (u1 - u0) * 0.5f, v0 + 1.5f / h), 255) << "the rim along the tray's foot";
    delete[] t.imageData;
}

// Slot 8's picture is the HUD's panels and, through its sheet, what the world draws from slot
// 8: a shooter's muzzle flash (36, 76 with the player's shotgun) and the shadow under a grenade
// in flight (37). The slot is of drawing kind 4, whose sheet the HUD leaves aside; the cells
// those animations show lie off every panel the HUD draws from the picture, the flashes are
// solid, the shadow translucent black, and any other animation shows a clear cell.
TEST(Layout_Check, ThePanelsPictureIsAlsoTheSheetOfMuzzleFlashesAndTheGrenadesShadow) {
    const auto slots = writers::Hud_Texture_Slots();
    ASSERT_GT(slots.size(), 8u);
    EXPECT_EQ(slots[8].name, "Data/hud/panels");
    EXPECT_EQ(slots[8].kind, 4);

    Work_Dir dir{"varnoth_hud_panels_sheet"};
    ASSERT_TRUE(writers::Write_Hud_Textures(dir.path().string()));
    Texture t{};
    ASSERT_TRUE(sLoadTGA(&t, (dir.path().string() + "/Data/hud/panels.tga").c_str()));
    std::ifstream dat(dir.path().string() + "/Data/hud/panels.dat");
    float width = 0, height = 0;
    int rows = 0, frames = 0, anims = 0, rythm = 0;
    dat >> width >> height >> rows >> frames >> anims >> rythm;
    std::vector<int> steps((size_t)std::max(anims, 0)), first;
    for (int& k : steps) dat >> k;
    for (int k = 0, delay = 0; k < frames; ++k) dat >> delay;
    for (int a = 0; a < anims; ++a)
        for (int k = 0, f = 0; k < steps[(size_t)a]; ++k) {
            dat >> f;
            if (k == 0) first.push_back(f);
        }
    ASSERT_TRUE(dat);
    ASSERT_EQ(rows, 8);
    ASSERT_GT(anims, 76);
    ASSERT_EQ(first.size(), (size_t)anims) << "every animation has a frame";

    // A frame's cell as the world's sprite drawing finds it: u and v from the foot, as loaded.
    const int per_row = frames / rows, w = (int)t.width, h = (int)t.height;
    struct Rect {
        float u0, v0, u1, v1;
    };
    const auto cell = [&](int f) {
        const float u = (float)(f % per_row) / per_row, v = 1.0f - (float)(f / per_row) / rows;
        return Rect{u, v - 1.0f / rows, u + 1.0f / per_row, v};
    };
    // What the cell holds: solid, translucent (the keyed shadows) and clear pixels.
    const auto census = [&](int f) {
        const Rect r = cell(f);
        std::array<int, 3> n{};
        for (int y = (int)std::lround(r.v0 * h); y < (int)std::lround(r.v1 * h); ++y)
            for (int x = (int)std::lround(r.u0 * w); x < (int)std::lround(r.u1 * w); ++x) {
                const int a = t.imageData[((size_t)y * w + x) * 4 + 3];
                ++n[a == 255 ? 0 : a > 0 ? 1 : 2];
            }
        return n;
    };
    std::vector<Rect> panels;
    for (const ObjectRec& r : writers::Hud_Layout())
        if (r.id == 8)
            panels.push_back({std::min({r.u[0], r.u[1], r.u[2], r.u[3]}), std::min({r.v[0], r.v[1], r.v[2], r.v[3]}),
                              std::max({r.u[0], r.u[1], r.u[2], r.u[3]}), std::max({r.v[0], r.v[1], r.v[2], r.v[3]})});
    ASSERT_GE(panels.size(), 5u);

    const std::set<int> asked{writers::PANELS_ANIM_FLASH, writers::PANELS_ANIM_GRENADE_SHADOW,
                              writers::PANELS_ANIM_SHOTGUN_FLASH};
    std::set<int> cells;
    for (int a = 0; a < anims; ++a) cells.insert(first[(size_t)a]);
    for (int f : cells) {
        SCOPED_TRACE("cell " + std::to_string(f));
        const Rect c = cell(f);
        for (const Rect& p : panels)
            EXPECT_FALSE(c.u0 < p.u1 && p.u0 < c.u1 && c.v0 < p.v1 && p.v0 < c.v1)
                << "a panel at u " << p.u0 << ".." << p.u1 << ", v " << p.v0 << ".." << p.v1;
    }
    for (int a = 0; a < anims; ++a) {
        SCOPED_TRACE("animation " + std::to_string(a));
        const auto n = census(first[(size_t)a]);
        const int all = n[0] + n[1] + n[2];
        if (a == writers::PANELS_ANIM_GRENADE_SHADOW) {
            EXPECT_GT(n[1], all / 5);
            EXPECT_EQ(n[0], 0);
        } else if (asked.count(a)) {
            EXPECT_GT(n[0], all / 8);
            EXPECT_EQ(n[1], 0);
        } else {
            EXPECT_EQ(n[2], all);
        }
    }
    EXPECT_NE(first[writers::PANELS_ANIM_FLASH], first[writers::PANELS_ANIM_SHOTGUN_FLASH]);
    delete[] t.imageData;
}

TEST(Layout_Check, TheQuitButtonKeepsOffTheInventoryAndInTheView) {
    std::string faults;
    const auto check = [&](const std::vector<ObjectRec>& h) {
        faults.clear();
        for (const auto& f : compiler::Hud_Layout_Faults(h)) faults += f.Text() + "\n";
    };
    // Over the row's last two slots (a click on the item there would quit the game), in
    // every mode since it moves with them.
    std::vector<ObjectRec> h = writers::Hud_Layout();
    h[46].x = 0.9f;
    h[46].y = 0.5f;
    check(h);
    for (const char* slot : {"slot 6 at 1024x768", "slot 7 at 1280x768", "slot 15 at 1280x800"})
        EXPECT_NE(faults.find(std::string("object 46: the quit button lies over inventory ") + slot), std::string::npos)
            << slot << "\n" << faults;
    EXPECT_EQ(faults.find("slot 5 "), std::string::npos) << faults;
    // Right of the row on the wide screens but too high for 1280 x 768: the HUD is drawn over
    // a walk map, whose view reaches 0.78 up there (1.3 across times 0.6), a page's only 0.72.
    h[46].x = 1.05f;
    h[46].y = 0.795f - h[46].height;
    check(h);
    EXPECT_NE(faults.find("object 46: the HUD item reaches out of the view at 1280x768"), std::string::npos) << faults;
    EXPECT_EQ(faults.find("quit button lies over"), std::string::npos) << faults;
    // Above a page's view but inside a walk map's, in every mode: in the view.
    h[46].y = 0.75f - h[46].height;
    check(h);
    EXPECT_EQ(faults.find("object 46: the HUD item reaches out of the view"), std::string::npos) << faults;
}

TEST(Layout_Check, PendingFaultsDoNotStopTheGeneratorAndAreCounted) {
    SceneFiles s = Page();
    s.objects[2].y = -0.72f; // over the board's edge
    const std::vector<compiler::Pending_Layout> pending = {{1, 200, "crosses the edge"}, {1, 201, "anything"}};
    std::vector<bool> met;
    std::string error;
    EXPECT_TRUE(compiler::Check_Layout(1, 200, s, Lookup, pending, met, error)) << error;
    ASSERT_EQ(met.size(), 2u);
    EXPECT_TRUE(met[0]);
    EXPECT_FALSE(met[1]);
    s.objects[1].y = 0.45f; // and a plate over the title, which nothing waits for
    EXPECT_FALSE(compiler::Check_Layout(1, 200, s, Lookup, pending, met, error));
    EXPECT_NE(error.find("its words 'Act Four' overlap"), std::string::npos) << error;
    EXPECT_EQ(error.find("crosses the edge"), std::string::npos) << error;
}

} // namespace
