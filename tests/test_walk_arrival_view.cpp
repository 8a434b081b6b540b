// The content check judges what a player sees where he arrives with the view the game shows
// him: entered through the real frame loop and left 1.5 s with the pointer at the middle of
// the screen, a walk map's view stands where the check puts it, in every screen mode, and
// the soldier stands where the check draws his figure. Scenes and spawn points in the open
// and at a map's edges, where the camera is held back.
#include "support/played_game.h"

#include <fstream>
#include <sstream>
#include <string>

#include "common/codes.h"
#include "common/view_place.h"
#include "common/game_state.h"
#include "common/world_state.h"
#include "content/config.h"
#include "tools/content/compiler/arrival_view.h"
#include "tools/content/compiler/layout.h"
#include "tools/content/compiler/scene_build.h"
#include "tools/content/compiler/scene_compiler.h"
#include "tools/content/compiler/scene_desc.h"

namespace {

class Arrival_View_Seen : public PlayedGame {
protected:
    // The scene's files as the generator compiles them from its description.
    static writers::SceneFiles Compiled(int e, int s) {
        const std::string folder = compiler::Scenes_Folder();
        const compiler::Include_Reader include = [folder](const std::string& name,
                                                          std::string&) -> std::optional<std::string> {
            std::ifstream in(folder + "/" + name);
            if (!in) return std::nullopt;
            std::stringstream text;
            text << in.rdbuf();
            return text.str();
        };
        const std::string name = "e" + std::to_string(e) + "s" + std::to_string(s) + ".scene";
        compiler::SceneDesc d;
        writers::SceneFiles files;
        std::string error, why;
        const std::optional<std::string> text = include(name, why);
        EXPECT_TRUE(text) << name;
        if (!text) return files;
        EXPECT_TRUE(compiler::Parse_Scene(*text, name, include, d, error)) << error;
        EXPECT_TRUE(compiler::Compile_Scene(d, files, error)) << error;
        return files;
    }
};

} // namespace

TEST_F(Arrival_View_Seen, TheGamesViewOfAnArrivalIsTheChecks) {
    struct Case {
        const char* what;
        int episode, scene, spawn;
    };
    const Case cases[] = {
        {"the beach, up from the tunnels by bunker B: in the open", 3, 3, 17},
        {"the beach, from the coast road: held back from the west edge", 3, 3, 0},
        {"the mill's store, at the stairs' foot: a small map", 3, 0, 1},
        {"the control bunker, at the ramp's foot", 3, 30, 1},
    };
    for (int m = 0; m < (int)compiler::Screen_Modes().size(); ++m) {
        const compiler::Screen_Mode& mode = compiler::Screen_Modes()[m];
        new_sc_width = mode.width;
        new_sc_height = mode.height;
        Set_Screen_Ratio();
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + " at " + std::to_string(mode.width) + "x" + std::to_string(mode.height));
            const writers::SceneFiles files = Compiled(c.episode, c.scene);
            ASSERT_LT(c.spawn, (int)files.points.size());
            const writers::Point& pt = files.points[c.spawn];
            ASSERT_EQ(pt.c1, CAM_P1);
            Pointer(sc_width / 2, sc_height / 2);
            Enter_Scene(c.episode, c.scene, c.spawn);
            Pointer(sc_width / 2, sc_height / 2);
            Run(1500);
            ASSERT_EQ(game_mode, MODE_WALK);
            ASSERT_TRUE(Player_Present());
            ASSERT_FLOAT_EQ(zoom_factor, mode.Walk_Zoom());
            ASSERT_FLOAT_EQ(sc_ratio, mode.ratio);
            // The soldier's sprite where the check draws his figure (the arrival bubble keeps
            // off it) ...
            const view_place::Spot figure = view_place::Person_Sprite_At(pt.x, pt.y);
            EXPECT_NEAR(sprite[p1_id].x, figure.x, 1e-4f);
            EXPECT_NEAR(sprite[p1_id].y, figure.y, 1e-4f);
            // ... and the middle of the game's view where the check puts it: every prop the
            // check finds under a panel is drawn there.
            const compiler::Camera_Centre centre = compiler::Arrival_Camera(files, pt.x, pt.y, m);
            EXPECT_NEAR(-camX, centre.x, 0.005f);
            EXPECT_NEAR(-camY, centre.y, 0.005f);
        }
    }
}

// The checks judge the walk HUD's panels where the game draws them: on a level, in every
// screen mode, every frame, panel and inventory slot the scene loader shows stands where the
// checks put it.
TEST_F(Arrival_View_Seen, TheGamesWalkHudIsTheChecks) {
    // The main bar, the faces, the health, the radar, the weapon's frame and icon, the
    // ammunition strip and the experience bar, the quit button, the ammunition panel, the
    // inventory's tray and its sixteen slots. The health and the experience are gauges the
    // game sizes to their values: their corners count.
    std::vector<int> items = {0, 3, 4, 5, 29, 30, 33, 36, 38, 46, 49, 50};
    for (int i = 11; i <= 26; ++i) items.push_back(i);
    for (int m = 0; m < (int)compiler::Screen_Modes().size(); ++m) {
        const compiler::Screen_Mode& mode = compiler::Screen_Modes()[m];
        SCOPED_TRACE(std::to_string(mode.width) + "x" + std::to_string(mode.height));
        new_sc_width = mode.width;
        new_sc_height = mode.height;
        Set_Screen_Ratio();
        Enter_Scene(3, 3, 17);
        ASSERT_EQ(game_mode, MODE_WALK);
        const std::vector<writers::ObjectRec> checked = compiler::Walk_Hud(m);
        for (int i : items) {
            SCOPED_TRACE("item " + std::to_string(i));
            ASSERT_LT(i, (int)checked.size());
            EXPECT_FLOAT_EQ(hud[i].x, checked[i].x);
            EXPECT_FLOAT_EQ(hud[i].y, checked[i].y);
            EXPECT_FLOAT_EQ(hud[i].w, checked[i].w);
            EXPECT_FLOAT_EQ(hud[i].z, checked[i].z);
            if (i == 5 || i == 38) continue;
            EXPECT_FLOAT_EQ(hud[i].width, checked[i].width);
            EXPECT_FLOAT_EQ(hud[i].height, checked[i].height);
        }
    }
}
