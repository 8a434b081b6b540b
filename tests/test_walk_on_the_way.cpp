// What a person meets on the way through the first mission, played through the real frame loop:
// the caption of an exit at the edge of the screen and the bubble over a soldier the view leans
// away from are drawn whole inside the window; the medal board by the headquarters leads back
// to the camp.
#include "support/person_eyes.h"
#include "support/played_game.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "common/codes.h"
#include "common/input.h"
#include "common/story_state.h"
#include "content/object_setup.h"
#include "content/scene_loader.h"
#include "hud/hud.h"
#include "hud/overlays.h"
#include "main/messages.h"
#include "render/font.h"
#include "scripts/level_helpers.h"
#include "world/world_clock.h"

namespace {

constexpr int HUD_BUBBLE = 2; // the speech bubble's picture

class Walk_On_The_Way : public PlayedGame {
protected:
    void SetUp() override {
        PlayedGame::SetUp();
        eyes::Open(kH);
    }
    void TearDown() override {
        eyes::Close();
        PlayedGame::TearDown();
    }
};

// The view units of the window's edges.
float Half_W() { return zoom_factor; }
float Half_H() { return zoom_factor * sc_ratio; }

// Where text slot i's letters fall past the window's edges, as its drawing lays them out
// (empty when all of it shows).
std::string Letters_Outside(int i) {
    glyph_place g[512];
    const int n = std::min(Font_Layout(i, g, 512), 512);
    const float w = counter[i].width, h = counter[i].height;
    std::string out;
    for (int k = 0; k < n; ++k) {
        if (g[k].letter == ' ' || g[k].letter == '_' || g[k].letter == '^') continue;
        if (g[k].x - w < -Half_W() || g[k].x + w > Half_W() || g[k].y - h < -Half_H() || g[k].y + h > Half_H())
            out += (char)g[k].letter;
    }
    return out;
}

// Whether the last frame drew HUD item k whole inside the window.
bool Drawn_Inside(int k) {
    const eyes::Drawn* d = eyes::Of(HUD_RECORD_BASE + k);
    if (!d) return false;
    const eyes::Rect r = eyes::Bounds(d->quad);
    return r.x0 >= -1 && r.y0 >= -1 && r.x1 <= sc_width + 1 && r.y1 <= sc_height + 1;
}

// The walk scenes of act one's first mission: the camp, the road north and the training ground.
TEST_F(Walk_On_The_Way, AnExitsCaptionShowsWholeAtTheEdgeOfTheScreen) {
    ASSERT_TRUE(gl_);
    CONTROL_SCHEME = true;
    int tried = 0, at_edge = 0;
    std::string faults;
    for (auto [e, sc] : {std::pair{2, 0}, std::pair{2, 6}, std::pair{3, 1}}) {
        Init_Player();
        Start_Game();
        Enter_Scene(e, sc, 0);
        ASSERT_EQ(game_mode, MODE_WALK);
        std::vector<int> exits;
        for (int k = 0; k < std::min(trigger_counter, (int)TRIGGER_LIST_SIZE); ++k) {
            const int s = trigger_list[k];
            if (s >= 0 && s < no_sprites && (sprite[s].type == TRI || sprite[s].type == LAD)) exits.push_back(s);
        }
        const float home_x = PX(), home_y = PY();
        for (int s : exits) {
            if (!In(e, sc) || game_mode != MODE_WALK) break;
            const object& o = sprite[s];
            // The soldier a few steps from the exit toward where he came in, the view on him
            // (held at the map's edge), the pointer on the part of the exit's box the window
            // shows.
            const float ex = o.w + o.box_width / 2, ey = o.z + o.box_height / 2;
            const float d = std::max(std::hypot(home_x - ex, home_y - ey), 0.01f);
            const float step = std::min(0.6f, d);
            Place_Player(ex + (home_x - ex) * step / d, ey + (home_y - ey) * step / d, 200);
            if (!In(e, sc)) break;
            const float x0 = std::max(o.w, -camX - Half_W() + 0.03f),
                        x1 = std::min(o.w + o.box_width, -camX + Half_W() - 0.03f);
            const float y0 = std::max(o.z, -camY - Half_H() + 0.03f),
                        y1 = std::min(o.z + o.box_height, -camY + Half_H() - 0.03f);
            if (x0 >= x1 || y0 >= y1) continue;
            const int px = Pixel_X((x0 + x1) / 2), py = Pixel_Y((y0 + y1) / 2);
            if (eyes::Hud_At(px, py)) continue;
            Pointer(px, py);
            Run(60);
            if (!In(e, sc) || counter[5].word[0] == '\0') continue;
            ++tried;
            if (px < sc_width / 8 || px > sc_width * 7 / 8 || py < sc_height / 8 || py > sc_height * 7 / 8) ++at_edge;
            const std::string outside = Letters_Outside(5);
            if (!outside.empty() || !Drawn_Inside(HUD_TOOLTIP_BOX)) {
                char line[256];
                std::snprintf(line, sizeof line,
                              "  scene %d/%d, exit %d \"%s\" at pixel %d,%d: letters \"%s\" past the edge%s\n", e, sc,
                              s, counter[5].word, px, py, outside.c_str(),
                              Drawn_Inside(HUD_TOOLTIP_BOX) ? "" : ", its box past the edge");
                faults += line;
            }
        }
    }
    EXPECT_TRUE(faults.empty()) << faults;
    EXPECT_GE(tried, 4);
    EXPECT_GE(at_edge, 2);
}

// The soldier near the top of the view (at the top of the camp, where the view stops at the
// map's edge, the pointer low on the screen) presses 1 with no pistol: "I don't have any pistols!" shows whole over him.
TEST_F(Walk_On_The_Way, ASpeechBubbleShowsWholeWhenTheSpeakerIsAtTheTopOfTheView) {
    ASSERT_TRUE(gl_);
    for (bool mouse_only : {true, false}) {
        SCOPED_TRACE(mouse_only ? "Mouse Only" : "Mouse and Keyboard");
        CONTROL_SCHEME = mouse_only;
        Enter_Camp(0);
        for (int k = 0; k < 16; ++k) player_inv[k] = 0;
        // Up the camp to where the view stops at the map's top edge and he nears the view's.
        const float x = PX(), y = PY();
        auto head_room = [] { return Half_H() - (sprite[p1_id].y + sprite[p1_id].height + camY); };
        for (float dy = 0.0f; dy < 12.0f && head_room() > 0.1f; dy += 0.1f) Place_Player(x, y + dy);
        Pointer(kW / 2, kH - 8);
        Run(600);
        ASSERT_LT(head_room(), 0.12f) << "the view did not leave him near its top";
        Tap('1');
        Run(100);
        ASSERT_EQ(dialog_active, p1_id);
        ASSERT_NE(counter[4].word[0], '\0');
        EXPECT_EQ(Letters_Outside(4), "") << counter[4].word;
        EXPECT_TRUE(Drawn_Inside(HUD_BUBBLE)) << "the bubble is drawn past the window's edge";
    }
}

} // namespace

namespace {


TEST_F(Walk_On_The_Way, TheMedalBoardInTheCampLeadsBackToTheCamp) {
    ASSERT_TRUE(gl_);
    CONTROL_SCHEME = true;
    Enter_Camp(0);
    constexpr int kBoard = 55;
    ASSERT_EQ(sprite[kBoard].sector_action, OBJ_MEDALBOX);
    const object& b = sprite[kBoard];
    Place_Player(b.w + b.box_width / 2 + 0.3f, b.z - 0.1f, 300);
    Pointer(kW / 2, kH / 2);
    Run(300);
    int px = 0, py = 0;
    ASSERT_TRUE(eyes::Drawn_Middle(kBoard, px, py, sc_width));
    Click(px, py);
    ASSERT_TRUE(Run_Until([] { return In(1, 24) && fade >= 1.0f; }, 8000)) << episode << "/" << scene;
    Run(500);
    ASSERT_TRUE(eyes::Drawn_Middle(1, px, py, sc_width)) << "the return button is not drawn";
    Pointer(px, py);
    Run(100);
    EXPECT_STREQ(counter[5].word, "Return^to_camp");
    Click(px, py);
    ASSERT_TRUE(Run_Until([] { return In(2, 0) && fade >= 1.0f; }, 8000)) << episode << "/" << scene;
    // He stands below the headquarters again, where he came in.
    EXPECT_LT(std::hypot(PX() - (b.w + b.box_width / 2), PY() - b.z), 2.0f);
}

} // namespace

namespace {

// The mean brightness (0..255) of the opaque texels a quad shows of its picture.
float Shown_Brightness(const Seen_Quad& q) {
    GLint bound = 0, w = 0, h = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    glBindTexture(GL_TEXTURE_2D, q.texture);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &w);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &h);
    std::vector<unsigned char> rgba((size_t)std::max(w, 0) * (size_t)std::max(h, 0) * 4);
    if (!rgba.empty()) {
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    }
    glBindTexture(GL_TEXTURE_2D, (GLuint)bound);
    float u0 = 1, u1 = 0, v0 = 1, v1 = 0;
    for (int k = 0; k < 4; ++k) {
        u0 = std::min(u0, q.uv[2 * k]), u1 = std::max(u1, q.uv[2 * k]);
        v0 = std::min(v0, q.uv[2 * k + 1]), v1 = std::max(v1, q.uv[2 * k + 1]);
    }
    double sum = 0;
    long n = 0;
    for (int y = std::max(0, (int)(v0 * h)); y < std::min(h, (int)(v1 * h)); ++y)
        for (int x = std::max(0, (int)(u0 * w)); x < std::min(w, (int)(u1 * w)); ++x) {
            const unsigned char* p = &rgba[((size_t)y * w + x) * 4];
            if (p[3] < 128) continue;
            sum += 0.3 * p[0] + 0.59 * p[1] + 0.11 * p[2];
            ++n;
        }
    return n ? (float)(sum / n) : 0.0f;
}

// A mission accomplished (the training's ninth target down): the soldier cheers, drawn as
// himself, not as a dark figure in flames, until the page that tells of it.
TEST_F(Walk_On_The_Way, TheSoldierCheersAsHimselfWhenAMissionIsAccomplished) {
    ASSERT_TRUE(gl_);
    CONTROL_SCHEME = true;
    Init_Player();
    Start_Game();
    Enter_Scene(3, 1, 0);
    Run(300);
    const eyes::Drawn* standing = eyes::Of(p1_id);
    ASSERT_NE(standing, nullptr);
    const float usual = Shown_Brightness(standing->quad);
    ASSERT_GT(usual, 40.0f);
    Mission_Success_Pose(3000);
    float darkest = 255.0f;
    for (int t = 0; t < 1500; t += 50) {
        Run(50);
        const eyes::Drawn* d = eyes::Of(p1_id);
        ASSERT_NE(d, nullptr) << "at t=" << t;
        darkest = std::min(darkest, Shown_Brightness(d->quad));
    }
    EXPECT_GT(darkest, usual * 0.75f) << "drawn as a dark figure: " << darkest << " against " << usual;
}

// The middle of the view, where the soldier stands, shows the ground and him: no picture of the
// HUD lies there but a layer over the whole window (the clouds' shadows), in every screen mode,
// under a clear sky and with the clouds fully in. The things that follow the pointer or a
// speaker (the pointer, its caption, a speech bubble) are left out; the pointer rests on the
// main bar.
TEST_F(Walk_On_The_Way, NothingOfTheHudButAWholeWindowLayerIsDrawnAtTheViewsMiddle) {
    ASSERT_TRUE(gl_);
    CONTROL_SCHEME = true;
    struct Mode {
        int w, h;
    };
    std::string faults;
    int clouds_seen = 0;
    for (const Mode m : {Mode{1024, 768}, Mode{1280, 768}, Mode{1280, 800}}) {
        Use_Screen(m.w, m.h);
        eyes::Open(m.h);
        // A clear sky, and no weather of its own comes in while the test looks.
        weather = WEATHER_NONE;
        Enter_Camp(0);
        ASSERT_EQ(game_mode, MODE_WALK);
        next_rain = (hours + 12) % 24;
        Pointer(m.w / 10, m.h - 20);
        auto look = [&](const char* sky, bool clouds) {
            const int cx = m.w / 2, cy = m.h / 2;
            for (const eyes::Drawn& d : eyes::last.quads) {
                const int item = d.quad.record - HUD_RECORD_BASE;
                if (item < 0 || item >= MAX_HUD || item == 1 || item == 2 || item == 6) continue;
                const eyes::Rect r = eyes::Bounds(d.quad);
                const bool whole = r.x0 <= 0 && r.y0 <= 0 && r.x1 >= m.w && r.y1 >= m.h;
                if (clouds && item == HUD_CLOUDS && whole) ++clouds_seen;
                bool shows = false;
                for (int py = cy - 24; py <= cy + 24 && !shows; py += 4)
                    for (int px = cx - 24; px <= cx + 24 && !shows; px += 4) shows = eyes::Alpha_At(d.quad, px, py) > 0;
                if (shows && !whole) {
                    char line[200];
                    std::snprintf(line, sizeof line, "  %dx%d, %s: HUD item %d drawn at %d..%d x %d..%d\n", m.w, m.h,
                                  sky, item, r.x0, r.x1, r.y0, r.y1);
                    faults += line;
                }
            }
        };
        Run(300);
        look("clear sky", false);
        weather_type = WEATHER_CLOUDS;
        weather = WEATHER_FADE_IN;
        rain_timer = 0;
        ASSERT_TRUE(Run_Until([] { return weather == WEATHER_RUNNING; }, 8000));
        Run(100);
        look("clouds", true);
    }
    EXPECT_TRUE(faults.empty()) << faults;
    EXPECT_EQ(clouds_seen, 3) << "the clouds' layer was not drawn over the whole window in every mode";
}

} // namespace
