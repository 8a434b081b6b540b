// Speech bubbles: texts, timing max(2000, 100 per character), bubble size, repeats and
// refusals, the scene start message and the bubble following its speaker.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "combat/combat.h"
#include "common/bubble_place.h"
#include "common/codes.h"
#include "common/game_state.h"
#include "common/input.h"
#include "common/scene_state.h"
#include "common/sound_requests.h"
#include "common/story_state.h"
#include "common/world_state.h"
#include "content/content_state.h"
#include "hud/hud.h"
#include "hud/player_stats.h"
#include "hud/speech.h"
#include "hud/speech_texts.h"
#include "main/frame_loop.h"
#include "main/keyboard.h"
#include "main/startup.h"
#include "main/text_upkeep.h"
#include "platform/timer.h"
#include "render/font.h"
#include "scripts/scripts.h"
#include "support/virtual_clock.h"
#include "support/work_dir.h"
#include "world/world_clock.h"

namespace {

class Speech : public ::testing::Test {
protected:
    void SetUp() override {
        Use_Test_Clock();
        Allocate_Records();
        message_x = -0.5f;
        message_y = 0.3f;
        message_width = 0.8f;
        message_height = 0.3f;
        counter[4].width = 0.02f;
        counter[4].height = 0.05f;
        Advance_Ms(10000);
    }
    void TearDown() override { Free_Records(); }
    std::string Bubble() const { return counter[4].word; }
};

// The box round the letters of the bubble's text as Draw_Font lays them out, blanks aside.
struct Letters {
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    int lines = 1;
};
Letters Drawn_Letters() {
    glyph_place g[1024];
    const int n = Font_Layout(4, g, 1024);
    Letters l;
    for (int k = 0; k < n && k < 1024; ++k) {
        if (g[k].letter == '^') ++l.lines;
        if (g[k].letter == '_' || g[k].letter == ' ' || g[k].letter == '^') continue;
        l.x0 = std::min(l.x0, g[k].x - counter[4].width * 0.8f);
        l.x1 = std::max(l.x1, g[k].x + counter[4].width * 0.8f);
        l.y0 = std::min(l.y0, g[k].y - counter[4].height * 0.65f);
        l.y1 = std::max(l.y1, g[k].y + counter[4].height * 0.65f);
    }
    return l;
}

bool Overlaps(const object& b, float x0, float y0, float x1, float y1) {
    return b.x < x1 && b.x + b.width > x0 && b.y < y1 && b.y + b.height > y0;
}

// Whether the bubble covers the figure of a person whose sprite's quad (0.2 by 0.3) stands at x, y.
bool Over_Figure(const object& b, float x, float y) {
    const bubble::Box f = bubble::Figure_Box(x, y, 0.2f, 0.3f);
    return Overlaps(b, f.x0, f.y0, f.x1, f.y1);
}

TEST_F(Speech, BubbleLastsAHundredMsPerCharacterAndAtLeastTwoSeconds) {
    struct Case { int id; const char* text; int ms; };
    const Case cases[] = {
        {124, "HELP!!!", 2000},                                  // 7 characters, markers count
        {21, "Lead_the_way_Captain!", 2100},                    // 21
        {24, "Oops..I_can&t_carry^anymore!", 2800},            // 28
        {15, "INFO!_You&ll_need_to^complete_all_missions_to^go_to_the_next_stage.", 6700},  // 67
    };
    for (const Case& c : cases) {
        old_message = -1;
        const int now = Now();
        Display_Message(-1, c.id);
        const int n = (int)std::strlen(c.text);
        EXPECT_EQ(Bubble(), c.text);
        EXPECT_EQ(message_length, n);
        EXPECT_EQ(dialog_timer, now + c.ms) << c.text;
        EXPECT_FLOAT_EQ(hud[2].alpha, 0.99f);  // never 1.0: that is the quit box
        // Without a speaker the bubble stays at the HUD message box (its foot, its middle), with no tail.
        EXPECT_EQ(dialog_active, -1);
        EXPECT_FLOAT_EQ(hud[2].y, 0.3f);
        EXPECT_NEAR(hud[2].x + hud[2].width / 2, -0.1f, 1e-5f);
        EXPECT_FALSE(bubble_tail.shown);
        Advance_Ms(10000);
    }
}

// A bubble is as wide as its longest line and as high as its lines, with a margin all round:
// a shout of one short line is a small bubble, not one twice the height of its line.
TEST_F(Speech, TheBubbleIsSizedToItsText) {
    object& s = sprite[7];
    s.x = -0.1f, s.y = -0.3f, s.width = 0.2f, s.height = 0.3f;
    camX = camY = 0.0f;
    struct Case { int id; int lines; };
    const Case cases[] = {{124, 1}, {27, 1}, {21, 1}, {24, 2}, {15, 3}};
    float last_height = 0.0f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        old_message = -1;
        Display_Message(7, c.id);
        const object& b = hud[2];
        const Letters l = Drawn_Letters();
        EXPECT_EQ(l.lines, c.lines);
        // Every letter inside the bubble, the margin no wider than a few letters.
        EXPECT_GE(l.x0, b.x);
        EXPECT_LE(l.x1, b.x + b.width);
        EXPECT_GE(l.y0, b.y);
        EXPECT_LE(l.y1, b.y + b.height);
        EXPECT_LE(b.height - (l.y1 - l.y0), 0.06f);
        EXPECT_LE(b.width - (l.x1 - l.x0), std::max(0.08f, 0.16f - (l.x1 - l.x0)));
        // The text in the bubble's middle.
        EXPECT_NEAR((l.x0 + l.x1) / 2, b.x + b.width / 2, 1e-4f);
        EXPECT_NEAR((l.y0 + l.y1) / 2, b.y + b.height / 2, 1e-4f);
        if (c.lines > 1) {
            EXPECT_GT(b.height, last_height + counter[4].height);
        }
        last_height = b.height;
    }
}

// In the open the bubble stands over its speaker, its tail from its foot down to him; a shout
// leans to his right. At an edge of the view the bubble and every letter stay inside it.
TEST_F(Speech, TheBubbleStandsOverItsSpeakerInsideTheView) {
    object& s = sprite[7];
    s.width = 0.2f;
    s.height = 0.3f;
    camX = 0.1f;
    camY = -0.2f;
    s.x = -0.2f, s.y = 0.0f; // on the view at -0.1..0.1, -0.2..0.1
    Display_Message(7, 24);
    const object& b = hud[2];
    EXPECT_EQ(dialog_active, 7);
    EXPECT_GT(b.y, bubble::Figure_Box(-0.1f, -0.2f, 0.2f, 0.3f).y1); // above his head
    EXPECT_NEAR(b.x + b.width / 2, 0.0f, 1e-5f);                // centred over him
    ASSERT_TRUE(bubble_tail.shown);
    EXPECT_FLOAT_EQ(bubble_tail.base_y, b.y);                   // from the foot of the bubble
    EXPECT_LT(bubble_tail.tip_y, b.y);
    EXPECT_NEAR(bubble_tail.tip_x, 0.0f, 1e-5f);                // to him
    Display_Message(7, 124);
    EXPECT_TRUE(msg_offset);
    EXPECT_GT(b.x + b.width / 2, 0.01f);
    Display_Message(7, 27);
    EXPECT_FALSE(msg_offset);

    camX = camY = 0.0f;
    const float half_w = zoom_factor, half_h = zoom_factor * sc_ratio;
    struct Case { float x, y; const char* where; };
    const Case cases[] = {{-0.1f, 0.6f, "top"}, {0.95f, 0.0f, "right"}, {-1.1f, 0.1f, "left"},
                          {0.9f, 0.65f, "top right"}, {-0.1f, -0.7f, "bottom"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        s.x = c.x;
        s.y = c.y;
        old_message = -1;
        Display_Message(7, 15); // a long text of three lines
        EXPECT_GE(b.x, -half_w);
        EXPECT_LE(b.x + b.width, half_w);
        EXPECT_LE(b.y + b.height, half_h);
        EXPECT_GE(b.y, -half_h);
        const Letters l = Drawn_Letters();
        EXPECT_GE(l.x0, -half_w);
        EXPECT_LE(l.x1, half_w);
        EXPECT_LE(l.y1, half_h);
        // Nor does it stand over its own speaker, where there is room beside him.
        EXPECT_FALSE(Over_Figure(b, c.x, c.y));
    }
}

// A walk bubble tries the places round its speaker in turn and takes the first that hides no
// person and no panel of the HUD: a comrade over him, a panel at the top, a crowd round him.
TEST_F(Speech, TheBubbleLeavesPeopleAndPanelsInSight) {
    game_mode = MODE_WALK;
    camX = camY = 0.0f;
    no_sprites = 12;
    for (int k = 0; k < 12; ++k) sprite[k].status = STATUS_DEAD;
    for (int i : {0, 3, 29, 33, 46, 49, 50}) hud[i].alpha = 0.0f;
    auto person = [](int k, float x, float y) {
        object& o = sprite[k];
        o = object{};
        o.x = x, o.y = y, o.width = 0.2f, o.height = 0.3f, o.alpha = 1.0f, o.type = UNT, o.status = 1;
    };
    person(7, -0.1f, -0.15f); // the speaker
    struct Case {
        std::vector<std::pair<float, float>> others;
        bool tray; // the inventory's tray over his head
        const char* where;
    };
    const Case cases[] = {
        {{{-0.1f, 0.15f}}, false, "a comrade just above him"},
        {{}, true, "the tray above him"},
        {{{-0.1f, 0.15f}, {0.12f, 0.15f}, {-0.32f, 0.15f}, {0.15f, -0.15f}}, false, "people above and to his right"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        for (int k = 0; k < 4; ++k) sprite[k].status = STATUS_DEAD;
        for (size_t k = 0; k < c.others.size(); ++k) person((int)k, c.others[k].first, c.others[k].second);
        hud[50].x = -0.6f, hud[50].y = 0.15f, hud[50].width = 1.2f, hud[50].height = 0.3f;
        hud[50].alpha = c.tray ? 1.0f : 0.0f;
        old_message = -1;
        bubble_side = -1;
        Display_Message(7, 24);
        const object& b = hud[2];
        for (size_t k = 0; k < c.others.size(); ++k) {
            const float x = c.others[k].first, y = c.others[k].second;
            EXPECT_FALSE(Over_Figure(b, x, y)) << "person " << k;
        }
        if (c.tray) {
            EXPECT_FALSE(Overlaps(b, -0.6f, 0.15f, 0.6f, 0.45f));
        }
        EXPECT_FALSE(Over_Figure(b, -0.1f, -0.15f)); // nor the speaker
        // Its tail still reaches from the rim to his figure.
        const bubble::Box him = bubble::Figure_Box(-0.1f, -0.15f, 0.2f, 0.3f);
        const float d = std::hypot(bubble_tail.tip_x - bubble_tail.base_x, bubble_tail.tip_y - bubble_tail.base_y);
        EXPECT_LE(d, 0.1f);
        EXPECT_TRUE(bubble_tail.tip_x >= him.x0 - 1e-4f && bubble_tail.tip_x <= him.x1 + 1e-4f &&
                    bubble_tail.tip_y >= him.y0 - 1e-4f && bubble_tail.tip_y <= him.y1 + 1e-4f)
            << bubble_tail.tip_x << "," << bubble_tail.tip_y;
    }
    // A plain prop is left in sight where another place allows, but a bubble may graze one: a
    // small crate just over his head moves it aside, the corner of a large hut does not.
    for (int k = 0; k < 4; ++k) sprite[k].status = STATUS_DEAD;
    hud[50].alpha = 0.0f;
    struct Prop_Case { float x, y, size; bool moves; const char* what; };
    const Prop_Case props[] = {{-0.03f, 0.16f, 0.06f, true, "a crate over his head"},
                               {0.2f, 0.2f, 1.0f, false, "the corner of a hut"}};
    for (const Prop_Case& c : props) {
        SCOPED_TRACE(c.what);
        object& o = sprite[0];
        o = object{};
        o.x = c.x, o.y = c.y, o.width = o.height = c.size, o.alpha = 1.0f, o.type = OBJ, o.status = 1;
        old_message = -1;
        bubble_side = -1;
        Display_Message(7, 24);
        EXPECT_EQ(bubble_side != bubble::ABOVE, c.moves);
        const float hidden = bubble::Overlap_Area(bubble::Box{hud[2].x, hud[2].y, hud[2].x + hud[2].width, hud[2].y + hud[2].height},
                                                  bubble::Box{c.x, c.y, c.x + c.size, c.y + c.size}) / (c.size * c.size);
        EXPECT_LT(hidden, 0.25f);
    }
    sprite[0].status = STATUS_DEAD;

    // A bubble keeps its place while it stays free: a comrade who walks up to where the first
    // place was does not make it hop back.
    for (int k = 0; k < 4; ++k) sprite[k].status = STATUS_DEAD;
    hud[50].alpha = 0.0f;
    person(0, -0.1f, 0.15f);
    old_message = -1;
    bubble_side = -1;
    Display_Message(7, 24);
    const float x = hud[2].x, y = hud[2].y;
    sprite[0].status = STATUS_DEAD;
    Help_Limits();
    EXPECT_FLOAT_EQ(hud[2].x, x);
    EXPECT_FLOAT_EQ(hud[2].y, y);
}

// A speaker out of view speaks from the edge of the view toward him: the bubble at that edge,
// inside the view, its tail's point on the edge.
TEST_F(Speech, ASpeakerOutOfViewSpeaksFromTheEdgeTowardHim) {
    game_mode = MODE_WALK;
    camX = camY = 0.0f;
    no_sprites = 8;
    for (int i : {0, 3, 29, 33, 46, 49, 50}) hud[i].alpha = 0.0f;
    object& s = sprite[7];
    s.width = 0.2f, s.height = 0.3f, s.alpha = 1.0f, s.type = UNT, s.status = 1;
    const float half_w = zoom_factor, half_h = zoom_factor * sc_ratio;
    struct Case { float x, y; const char* where; };
    const Case cases[] = {{-0.1f, -half_h - 0.6f, "below"}, {half_w + 0.3f, 0.1f, "right"}, {-half_w - 0.8f, half_h + 0.5f, "up left"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        s.x = c.x, s.y = c.y;
        old_message = -1;
        Display_Message(7, 124);
        const object& b = hud[2];
        EXPECT_GE(b.x, -half_w);
        EXPECT_LE(b.x + b.width, half_w);
        EXPECT_GE(b.y, -half_h);
        EXPECT_LE(b.y + b.height, half_h);
        ASSERT_TRUE(bubble_tail.shown);
        const bool on_edge = std::fabs(std::fabs(bubble_tail.tip_x) - half_w) < 1e-3f ||
                             std::fabs(std::fabs(bubble_tail.tip_y) - half_h) < 1e-3f;
        EXPECT_TRUE(on_edge) << bubble_tail.tip_x << "," << bubble_tail.tip_y;
        // The tail points his way.
        const float sx = c.x + 0.1f, sy = c.y + 0.15f;
        const float tx = bubble_tail.tip_x - bubble_tail.base_x, ty = bubble_tail.tip_y - bubble_tail.base_y;
        EXPECT_GT(tx * (sx - bubble_tail.base_x) + ty * (sy - bubble_tail.base_y), 0.0f);
        // And the bubble is near that edge (within its own size and the tail).
        const float cx = b.x + b.width / 2, cy = b.y + b.height / 2;
        EXPECT_LT(std::fabs(cx - std::clamp(sx, -half_w, half_w)) - b.width / 2, 0.1f);
        EXPECT_LT(std::fabs(cy - std::clamp(sy, -half_h, half_h)) - b.height / 2, 0.1f);
    }
}

// A prisoner calling from beyond the view's corner, where a HUD panel fills that corner: the
// bubble stands off the panel, and its tail neither runs across the panel to the corner nor
// misses him: it points his way and ends on the view's edge.
TEST_F(Speech, ASpeakerOutOfViewBehindAPanelIsToldWithoutCrossingIt) {
    game_mode = MODE_WALK;
    camX = camY = 0.0f;
    no_sprites = 8;
    for (int i : {0, 3, 29, 33, 46, 49, 50}) hud[i].alpha = 0.0f;
    const float half_w = zoom_factor, half_h = zoom_factor * sc_ratio;
    // The ammunition panel at the foot on the right, a little in from both edges.
    object& panel = hud[49];
    panel.x = half_w - 0.4f, panel.y = -half_h + 0.04f, panel.width = 0.34f, panel.height = 0.26f, panel.alpha = 1.0f;
    object& s = sprite[7];
    s.width = 0.2f, s.height = 0.3f, s.alpha = 1.0f, s.type = UNT, s.status = 1;
    struct Case { float x, y; const char* where; };
    const Case cases[] = {{half_w + 0.3f, -half_h - 0.5f, "off the corner"},
                          {half_w + 0.4f, -half_h - 0.05f, "off the right, level with the panel"},
                          {half_w - 0.3f, -half_h - 0.6f, "below the panel"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        s.x = c.x, s.y = c.y;
        old_message = -1;
        bubble_side = -1;
        Display_Message(7, 124);
        const object& b = hud[2];
        EXPECT_EQ(Bubble(), "HELP!!!");
        EXPECT_FALSE(Overlaps(b, panel.x, panel.y, panel.x + panel.width, panel.y + panel.height));
        ASSERT_TRUE(bubble_tail.shown);
        for (int k = 0; k <= 20; ++k) {
            const float t = k / 20.0f;
            const float x = bubble_tail.base_x + (bubble_tail.tip_x - bubble_tail.base_x) * t;
            const float y = bubble_tail.base_y + (bubble_tail.tip_y - bubble_tail.base_y) * t;
            EXPECT_FALSE(x > panel.x && x < panel.x + panel.width && y > panel.y && y < panel.y + panel.height)
                << "the tail crosses the panel at " << x << "," << y;
        }
        const bool on_edge = std::fabs(std::fabs(bubble_tail.tip_x) - half_w) < 1e-3f ||
                             std::fabs(std::fabs(bubble_tail.tip_y) - half_h) < 1e-3f;
        EXPECT_TRUE(on_edge) << bubble_tail.tip_x << "," << bubble_tail.tip_y;
        // Pointing at him: the tail's direction within a few degrees of the way to him.
        const bubble::Box him = bubble::Figure_Box(c.x, c.y, 0.2f, 0.3f);
        const float tx = bubble_tail.tip_x - bubble_tail.base_x, ty = bubble_tail.tip_y - bubble_tail.base_y;
        const float hx = him.Cx() - bubble_tail.base_x, hy = him.Cy() - bubble_tail.base_y;
        EXPECT_GT((tx * hx + ty * hy) / (std::hypot(tx, ty) * std::hypot(hx, hy)), 0.95f);
    }
}

TEST_F(Speech, ARepeatIsIgnoredWhileItRunsAndShownAgainAfterwards) {
    srand(5);
    Display_Message(3, 32);
    const std::string first = Bubble();
    const int timer = dialog_timer;
    msg_fx = false;
    Advance_Ms(500);
    Display_Message(4, 32);
    EXPECT_EQ(Bubble(), first);
    EXPECT_EQ(dialog_timer, timer);
    EXPECT_EQ(dialog_active, 3);
    EXPECT_FALSE(msg_fx);  // no flash either
    Advance_Ms(2000);      // past dialog_timer
    srand(9);
    const int v = rand() % 31;
    srand(9);
    Display_Message(4, 32);
    EXPECT_EQ(Bubble(), rescue_pool[v]);
    EXPECT_EQ(dialog_active, 4);
    EXPECT_GT(dialog_timer, timer);
    // Another id replaces the bubble at once.
    Display_Message(4, 27);
    EXPECT_EQ(Bubble(), "RANK_UP!");
}

TEST_F(Speech, NothingIsShownWhileThePlayerIsDeadOrTheQuitBoxIsUp) {
    for (int which = 0; which < 2; ++which) {
        ply_dead = which == 0;
        quit_active = which == 1;
        counter[4].word[0] = '\0';
        dialog_active = -1;
        msg_fx = false;
        Display_Message(3, 27);
        EXPECT_EQ(Bubble(), "");
        EXPECT_EQ(dialog_active, -1);
        EXPECT_EQ(old_message, 27);
        EXPECT_TRUE(msg_fx);  // the flash still runs
        old_message = -1;
    }
    ply_dead = quit_active = false;
    // The refused id asked again is shown: the refusal set no timer.
    old_message = 27;
    Display_Message(3, 27);
    EXPECT_EQ(Bubble(), "RANK_UP!");
}

TEST_F(Speech, SpeakersOutsideTheSpritesAndIdsOutsideTheTableAreHarmless) {
    for (int index : {750, 5000, -2, -1}) {
        old_message = -1;
        Display_Message(index, 27);
        EXPECT_EQ(dialog_active, -1) << index;
    }
    Text_Printf(4, "%s", "keep");
    for (int id : {-1, 142, 100000}) {
        old_message = -1;
        Display_Message(2, id);
        EXPECT_EQ(Bubble(), "keep") << id;
        EXPECT_EQ(old_message, id);
    }
    // A speaker index set from outside the sprites is dropped, not read.
    dialog_active = 900;
    Help_Limits();
    EXPECT_EQ(dialog_active, -1);
}

TEST_F(Speech, MessagesWithoutATextShowWhatTheSlotHolds) {
    counter[4].word[0] = '\0';
    for (int id : {0, 11, 13, 35, 54, 70}) {
        old_message = -1;
        Display_Message(-1, id);
        EXPECT_EQ(Bubble(), "") << id;
        EXPECT_EQ(message_length, 0);
        EXPECT_LE(hud[2].width, 0.15f);  // the smallest bubble, for 2000 ms
        EXPECT_EQ(dialog_timer, Now() + 2000);
    }
}

TEST_F(Speech, HintsAskForThePickUpSound) {
    pick_up_sfx = false;
    Display_Message(-1, 4);
    EXPECT_EQ(Bubble(), "INFO!_Right-Click_to^reload_your_weapon....");
    EXPECT_TRUE(pick_up_sfx);
    pick_up_sfx = false;
    CONTROL_SCHEME = true;
    Display_Message(-1, 46);
    EXPECT_EQ(Bubble(), "INFO!_Walk_close_to_an^enemy_then_Left-Click_on^him_to_use_the_knife.");
    EXPECT_TRUE(pick_up_sfx);
    pick_up_sfx = false;
    Display_Message(-1, 27);
    EXPECT_FALSE(pick_up_sfx);
}

TEST_F(Speech, StoryStateChoosesTheText) {
    struct Case { void (*set)(); int id; const char* text; };
    const Case cases[] = {
        {[] { enemy_count = 10; }, 20, "Only_ten_men_to_go..."},
        {[] { enemy_count = 15; }, 20, "Blimey!_fifteen_left..."},
        {[] { player_rank = 1; }, 14, "When_you_need_healing^just_come_see_me.."},
        {[] { player_rank = 5; }, 12, "I_heard_the_bridge_is^is_fixed_now..."},
        {[] { current_act = 2; }, 18, "They_sneaked_up_on_us..."},
        {[] { current_act = 1; current_main = 1; }, 19, "(PUFF...PANT..PUFF..)"},
        {[] { current_act = 1; global_side_objective[0] = 1; global_side_objective[1] = 1; }, 33,
         "That_takes_care_of^the_submarines!"},
        {[] { current_act = 3; }, 33, "This_fuel_dump_is^cleared."},
        {[] { current_main = 9; }, 38, "Gardens_cleared!"},
        {[] { current_main = 5; }, 38, "I_should_report_back_to^summer_camp."},
        {[] { current_main = 7; }, 38, "Got_it!"},
        {[] { current_main = 10; }, 41, "I_hope_Betsy&s_alright."},
        {[] { current_main = 1; main_mission[1] = 0; }, 88, "I_can&t_let_you_through^without_papers."},
        {[] { current_main = 2; }, 88, "Be_careful_out_there^mate!"},
        {[] { current_main = 2; current_act = 4; }, 89, "Good_job_mate,_your^a_legend_now_y&know?"},
        {[] { ply_had_died = true; }, 8, "So_sleeping_beauty^awakens."},
    };
    for (const Case& c : cases) {
        enemy_count = 0;
        current_act = 1;
        current_main = 0;
        ply_had_died = false;
        global_side_objective[0] = global_side_objective[1] = 0;
        counter[4].word[0] = '\0';
        old_message = -1;
        c.set();
        Display_Message(-1, c.id);
        EXPECT_EQ(Bubble(), c.text) << c.id;
    }
    // A case the table does not list writes nothing.
    counter[4].word[0] = '\0';
    old_message = -1;
    enemy_count = 7;
    Display_Message(-1, 20);
    EXPECT_EQ(Bubble(), "");
}

TEST_F(Speech, TheDogHandsItsBubbleToThePlayer) {
    p1_id = 0;
    bark_sfx = false;
    const int now = Now();
    Display_Message(12, 62);
    EXPECT_EQ(Bubble(), "Nice_doggy...");
    EXPECT_EQ(dialog_active, 0);
    EXPECT_EQ(sprite[12].all_timer, now + 400);
    EXPECT_TRUE(bark_sfx);
    // Without a player: no text, the speaker is kept.
    p1_id = -1;
    counter[4].word[0] = '\0';
    old_message = -1;
    Display_Message(12, 62);
    EXPECT_EQ(Bubble(), "");
    EXPECT_EQ(dialog_active, 12);
}

TEST_F(Speech, ABubbleOverAUnitJustKilledEnds) {
    sprite[9].type = UNT;
    Display_Message(9, 27);
    Help_Limits();
    EXPECT_EQ(dialog_active, 9);
    sprite[9].status = 30;
    Help_Limits();
    EXPECT_EQ(dialog_active, -1);
    EXPECT_EQ(Bubble(), "");
    EXPECT_FLOAT_EQ(hud[2].alpha, 0.0f);
    EXPECT_EQ(dialog_timer, Now());
}

// The scene start message: revival, area lines, the maze and tent draws, the new mission.
TEST_F(Speech, SceneStartMessage) {
    struct Case { int level; bool died; int mission; int tent; int main; int training; const char* text; int mission_after; };
    const Case cases[] = {
        {0, true, 3, 0, 0, 0, "Blimey!_That_was_close!", 3},
        {4, false, -1, 0, 0, 0, "Where&s_those_prisoners^then?", -1},
        {34, false, -1, 0, 0, 0, "Your_going_down_tin_can!", -1},
        {4, false, 3, 0, 0, 0, "Where&s_this_blasted_HQ^then?", -1},
        {4, false, 10, 0, 0, 0, "Where&s_those_prisoners^then?", -1},  // no line for 10
        {4, false, 5, 0, 1, 2, "Time_to_finish_that^obstacle_course.", -1},
        {4, false, 5, 0, 1, 0, "I_know_where_I&m^going....I_think?", -1},
        {4, false, 5, 0, 3, 0, "I_should_probably^do_some_missions.", -1},
        {4, false, 13, 0, 0, 0, "Where&s_this_submarine^then?", -1},
        {4, false, 99, 0, 0, 0, "Where&s_those_prisoners^then?", -1},  // outside the lines
    };
    for (const Case& c : cases) {
        Level = c.level;
        ply_had_died = c.died;
        new_mission = c.mission;
        global_objects[60] = (char)c.tent;
        current_main = c.main;
        main_mission[1] = c.training;
        old_message = -1;
        Display_Message(0, 25);
        EXPECT_EQ(Bubble(), c.text) << c.level << " " << c.mission;
        EXPECT_EQ(new_mission, c.mission_after);
        EXPECT_FALSE(ply_had_died);
    }
}

TEST_F(Speech, SceneStartDrawsFromItsPools) {
    // Pool position 5 depends on the time of day.
    for (int night = 0; night < 2; ++night) {
        daytime = night == 1;
        Level = 0;
        new_mission = -1;
        int seed = 1;
        for (;; ++seed) {
            srand(seed);
            if (rand() % 16 == 5) break;
        }
        srand(seed);
        old_message = -1;
        Display_Message(0, 25);
        EXPECT_EQ(Bubble(), night ? "Nice_night_for_a_stroll!" : "Nice_day_for_a_stroll!");
    }
    // The maze draw on levels 20 and 21 while mission 11 is under way, then the tent draw.
    Level = 20;
    main_mission[11] = 2;
    srand(3);
    rand();
    const int maze = rand() % 5;
    srand(3);
    old_message = -1;
    Display_Message(0, 25);
    EXPECT_EQ(Bubble(), start_maze_pool[maze]);
    global_objects[60] = 2;
    srand(4);
    rand();
    rand();
    const int tent = rand() % 3;
    srand(4);
    old_message = -1;
    Display_Message(0, 25);
    EXPECT_EQ(Bubble(), start_tent_pool[tent]);
}

TEST_F(Speech, TheCapturedBunkerForgetsItsSnapshot) {
    Work_Dir dir("speech");
    ASSERT_TRUE(Write_Text_File("scene/episode3/scene20.tmp", "x"));
    ASSERT_TRUE(Write_Text_File("scene/episode3/scene21.tmp", "x"));
    Display_Message(-1, 51);
    EXPECT_EQ(Bubble(), "Easy_peasy_mate^Bunker_captured!");
    EXPECT_FALSE(std::filesystem::exists("scene/episode3/scene20.tmp"));
    EXPECT_TRUE(std::filesystem::exists("scene/episode3/scene21.tmp"));
}

// HUD text lines of the scene's dialogue groups.
TEST_F(Speech, DisplayTextStartsALineOrShowsAChoice) {
    game_mode = MODE_WALK;
    multi_txt[3] = 2;
    multi_frames[3][0] = 5;
    multi_frames[3][1] = 6;
    hud_face_id[5] = 1;
    std::strcpy(hud_text_A[5].s, "Where_is_everybody?");
    hud_face_id[6] = 98;
    std::strcpy(hud_text_A[6].s, "Yes_please");
    std::strcpy(hud_text_B[6].s, "No_thanks");
    DisplayText(3000, 3, 0, false, 0);
    EXPECT_EQ(Bubble(), "Where_is_everybody?");
    EXPECT_TRUE(scroll_txt_active);
    EXPECT_EQ(scroll_length, 19);
    EXPECT_EQ(scroll_index, 0);
    EXPECT_FLOAT_EQ(hud[6].alpha, 1.0f);
    EXPECT_FLOAT_EQ(hud[7].alpha, 1.0f);
    // Not while a line runs.
    DisplayText(3000, 3, 1, false, 0);
    EXPECT_EQ(Bubble(), "Where_is_everybody?");
    scroll_txt_active = false;
    DisplayText(3000, 3, 1, false, 0);
    EXPECT_EQ(Bubble(), "Yes_please");
    EXPECT_STREQ(counter[5].word, "No_thanks");
    EXPECT_FALSE(scroll_txt_active);
    EXPECT_TRUE(text_select);
    // Groups, entries and lines outside the tables, and other game modes, show nothing.
    Text_Printf(4, "%s", "keep");
    multi_frames[3][1] = 40;
    struct Case { int mode, group, line; };
    for (const Case& c : {Case{MODE_WALK, 30, 0}, Case{MODE_WALK, -1, 0}, Case{MODE_WALK, 3, 2},
                          Case{MODE_WALK, 3, -1}, Case{MODE_WALK, 3, 1}, Case{MODE_CINE, 3, 0}}) {
        game_mode = c.mode;
        DisplayText(3000, c.group, c.line, false, 0);
        EXPECT_EQ(Bubble(), "keep") << c.group << " " << c.line;
    }
}

}  // namespace
