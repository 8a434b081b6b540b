// A new game as a player plays it, through the real loop on the generated content: boot,
// title, menu, Start, an empty save slot, a typed name and a control choice, the opening
// intro (played through, and in a second run skipped), the intro page, the sleep page, the
// camp page's conversation, the briefing and the camp area with the player at the spawn
// point the briefing names. Input arrives as window messages; a click holds the button for
// several ticks. No message box may appear at any point.
#include "test_scene_fixture.h"

#include <string>
#include <utility>
#include <vector>

#include "audio/audio.h"
#include "common/codes.h"
#include "common/input.h"
#include "common/scene_state.h"
#include "common/story_state.h"
#include "content/config.h"
#include "content/save_slots.h"
#include "content/scene_loader.h"
#include "hud/derived_state.h"
#include "hud/hud.h"
#include "hud/player_stats.h"
#include "main/frame_loop.h"
#include "main/keyboard.h"
#include "main/messages.h"
#include "main/window.h"
#include "support/work_dir.h"

namespace {

constexpr int TICK_MS = 10;

class New_Game_Flow : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        audio::UseRecordingDouble(true);
        Generate_Content();
        platform::SetWndProc(WndProc);
        sc_width = 1024;
        sc_height = 768;
        Set_Screen_Ratio();
    }

    // One tick of the loop: the clock moves on, then one message or one frame is served.
    void Tick() {
        Advance_Ms(TICK_MS);
        Loop_Pass();
        ASSERT_FALSE(done) << "the game ended";
        const std::pair<int, int> here{episode, scene};
        if (!next_scene && (visited.empty() || visited.back() != here)) visited.push_back(here);
    }
    // Ticks until `ready` holds, at most `max_ms`; false when it never did.
    template <class Pred>
    bool Run_Until(Pred ready, int max_ms) {
        for (int ms = 0; ms < max_ms; ms += TICK_MS) {
            Tick();
            if (HasFatalFailure()) return false;
            if (ready()) return true;
        }
        return false;
    }
    void Run(int ms) {
        Run_Until([] { return false; }, ms);
    }
    bool On(int e, int s) const { return episode == e && scene == s && !next_scene; }
    bool Settle_On(int e, int s, int max_ms) {
        return Run_Until([&] { return On(e, s) && fade >= 1.0f; }, max_ms);
    }

    // Window pixels of a view position.
    static int64_t Pixels(float vx, float vy) {
        const int px = (int)((vx / zoom_factor + 1.0f) * sc_width / 2);
        const int py = (int)((1.0f - vy / (zoom_factor * sc_ratio)) * sc_height / 2);
        return platform::MakeLParam(px, py);
    }
    // Moves the mouse to the middle of sprite i's box and clicks it: the button is held for
    // several ticks, then released.
    void Click_Sprite(int i) {
        ASSERT_LT(i, no_sprites);
        const object& o = sprite[i];
        const float wx = o.w + o.box_width / 2, wy = o.z + o.box_height / 2;
        platform::PostMessage(platform::MSG{platform::WM_MOUSEMOVE, 0, Pixels(wx + camX, wy + camY)});
        Run(60);
        platform::PostMessage(platform::MSG{platform::WM_LBUTTONDOWN, 0, Pixels(wx + camX, wy + camY)});
        Run(60);
        platform::PostMessage(platform::MSG{platform::WM_LBUTTONUP, 0, Pixels(wx + camX, wy + camY)});
        Run(40);
    }
    void Type_Key(int vk) {
        platform::PostMessage(platform::MSG{platform::WM_KEYDOWN, (uint64_t)vk, 0});
        Run(40);
        platform::PostMessage(platform::MSG{platform::WM_KEYUP, (uint64_t)vk, 0});
        Run(40);
    }

    // Boot to the menu, Start, an empty slot opened, a name typed: the intro's first scene
    // is on. `mouse_only` picks the second control scheme on the name page.
    void To_The_Menu() {
        ASSERT_TRUE(gl_);
        episode = 10;
        scene = 0;
        fade = 1.0f;
        ASSERT_TRUE(LoadScene(10, 0, false)) << Box_Texts();
        Start_Loop_Stamps();
        ASSERT_TRUE(Run_Until([&] { return On(0, 1) && title_sequence >= 6 && stop_camera; }, 90000))
            << "menu not reached: " << episode << "/" << scene;
        ASSERT_TRUE(Boxes().empty()) << Box_Texts();
    }
    void Start_New_Game(bool mouse_only) {
        To_The_Menu();
        if (HasFatalFailure()) return;

        Click_Sprite(22); // Start
        ASSERT_TRUE(Settle_On(0, 2, 5000)) << "save slots not reached";
        Click_Sprite(3);  // select the first slot
        EXPECT_EQ(file_selected, 3);
        Click_Sprite(3);  // and open it: empty, so the name page
        ASSERT_TRUE(Settle_On(0, 5, 5000)) << "name page not reached";
        EXPECT_EQ(current_file, 0);

        for (int vk : {'J', 'O', 'E'}) Type_Key(vk);
        EXPECT_STREQ(lvl_text, "joe");
        if (mouse_only) Click_Sprite(25);
        EXPECT_EQ(CONTROL_SCHEME, mouse_only);
        Click_Sprite(3); // Go!
        ASSERT_TRUE(Settle_On(1, 102, 5000)) << "intro not started: " << episode << "/" << scene;
        EXPECT_STREQ(player_name, "joe");
        ASSERT_TRUE(Boxes().empty()) << Box_Texts();
    }

    // From the intro page on: the sleep page, the camp page's conversation, the briefing
    // (1/118, or 1/139 for the mouse-only scheme) and the camp area at spawn 30.
    void Into_The_Camp(int briefing) {
        ASSERT_TRUE(Settle_On(0, 4, 20000)) << "intro page not reached";
        ASSERT_TRUE(Settle_On(1, 57, 15000)) << "sleep page not reached";
        ASSERT_TRUE(Settle_On(1, 5, 15000)) << "camp page not reached";
        EXPECT_EQ(hours, 22);
        ASSERT_TRUE(Settle_On(1, briefing, 60000)) << "briefing not reached: " << episode << "/" << scene;
        Run(700); // the button is armed after 500 ms
        Click_Sprite(1);
        // Checked in the tick that loads the scene, before the player can take a step.
        ASSERT_TRUE(Run_Until([&] { return On(2, 0); }, 10000)) << "camp area not reached: " << episode << "/" << scene;
        EXPECT_EQ(game_mode, MODE_WALK);
        ASSERT_NE(p1_id, -1);
        ASSERT_GT(no_points, 30);
        // The player's collision box stands centred on the spawn point.
        const object& p = sprite[p1_id];
        EXPECT_NEAR(p.w + p.box_width / 2, points[30].x, 0.01f);
        EXPECT_NEAR(p.z + p.box_height / 2, points[30].y, 0.01f);
        ASSERT_TRUE(Settle_On(2, 0, 5000));
        EXPECT_TRUE(Boxes().empty()) << Box_Texts();
    }

    std::vector<std::pair<int, int>> visited;
};

TEST_F(New_Game_Flow, IntroPlayedThroughLeadsIntoTheCamp) {
    Start_New_Game(false);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(Settle_On(0, 4, 120000)) << "intro did not end: " << episode << "/" << scene;
    const std::vector<std::pair<int, int>> intro = {{1, 102}, {1, 103}, {1, 104}, {1, 105},
                                                    {1, 106}, {1, 107}, {1, 108}, {1, 109}, {0, 4}};
    std::vector<std::pair<int, int>> seen(visited.end() - (std::ptrdiff_t)std::min(visited.size(), intro.size()),
                                          visited.end());
    EXPECT_EQ(seen, intro);
    Into_The_Camp(118);
}

TEST_F(New_Game_Flow, SkippedIntroLeadsIntoTheCampWithTheMouseOnlyBriefing) {
    Start_New_Game(true);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(Settle_On(1, 103, 10000));
    Click_Sprite(2); // Skip^Intro
    ASSERT_TRUE(Settle_On(0, 4, 5000)) << "skip did not reach the intro page";
    EXPECT_EQ(visited.back(), std::make_pair(0, 4));
    EXPECT_EQ(visited[visited.size() - 2], std::make_pair(1, 103));
    Into_The_Camp(139);
}

// The view comes down to the main menu in about two seconds whatever the frame rate: on a
// display of sixty frames a second (and on a slow machine) as soon as on a fast one, so the
// menu's buttons are in view and take clicks within moments of its coming up.
TEST_F(New_Game_Flow, TheMenuComesIntoViewInAboutTwoSecondsAtAnyFrameRate) {
    ASSERT_TRUE(gl_);
    for (const int frame_ms : {2, 16, 40}) {
        SCOPED_TRACE("a frame every " + std::to_string(frame_ms) + " ms");
        episode = 10;
        scene = 0;
        fade = 1.0f;
        ASSERT_TRUE(LoadScene(10, 0, false)) << Box_Texts();
        Start_Loop_Stamps();
        const auto run_until = [&](auto ready, int most_ms, int& took) {
            for (took = 0; took < most_ms; took += frame_ms) {
                Advance_Ms(frame_ms);
                Loop_Pass();
                if (ready()) return true;
            }
            return false;
        };
        int faded_in = 0, glide = 0;
        ASSERT_TRUE(run_until([&] { return On(0, 1) && fade >= 0.5f; }, 30000, faded_in)) << "no menu";
        ASSERT_FALSE(stop_camera);
        ASSERT_TRUE(run_until([&] { return stop_camera; }, 60000, glide)) << "the view never came down";
        EXPECT_GE(glide, 1500);
        EXPECT_LE(glide, 3000);
        // The buttons are in view: Start Game takes the click.
        Click_Sprite(22);
        ASSERT_TRUE(Settle_On(0, 2, 5000)) << "the click on Start Game did nothing: " << episode << "/" << scene;
    }
    EXPECT_TRUE(Boxes().empty()) << Box_Texts();
}

// Without a quick save the menu's Load Game leads to the service records, where a saved
// game is taken up again, and tells of no error.
TEST_F(New_Game_Flow, LoadGameWithoutAQuickSaveShowsTheServiceRecords) {
    To_The_Menu();
    if (HasFatalFailure()) return;
    Click_Sprite(23); // Load Game
    ASSERT_TRUE(Settle_On(0, 2, 5000)) << "save slots not reached: " << episode << "/" << scene;
    EXPECT_TRUE(Boxes().empty()) << Box_Texts();
}

// A new game's record holds the name typed on the name page and nothing of the records the
// service records page showed before it: three records of other players (one with a name of
// eleven letters, the third character, grenades learnt and a later act), a record opened that
// is empty or that the page refused as damaged. The record is written as the opening starts,
// and a close request during the opening leaves it as it was written.
struct Others_Case {
    const char* label;
    int slot;     // the record opened
    bool damaged; // it holds a file the reader refuses
};

class New_Game_Records : public New_Game_Flow, public ::testing::WithParamInterface<Others_Case> {
protected:
    // A record of another player, written as the game writes one.
    static void Write_Record(int slot, const char* name, int character, int act, int rank) {
        current_file = -1;
        Init_Player();
        std::snprintf(player_name, sizeof player_name, "%s", name);
        current_char = character;
        current_act = act;
        player_rank = rank;
        has_grenade = true;
        CONTROL_SCHEME = true;
        ASSERT_TRUE(SaveLevel(Save_Slot_Path(slot))) << Box_Texts();
    }
    static std::vector<std::string> Lines(const std::string& path) {
        std::vector<std::string> lines;
        const std::string text = Read_Text_File(path);
        size_t pos = 0;
        while (pos < text.size()) {
            const size_t end = text.find('\n', pos);
            lines.push_back(text.substr(pos, end - pos));
            if (end == std::string::npos) break;
            pos = end + 1;
        }
        return lines;
    }
    int Record_Sprite(int slot) const {
        for (int i = 0; i < no_sprites; ++i)
            if (sprite[i].type == fe_type::FILE && sprite[i].sector_action == slot) return i;
        return -1;
    }
};

TEST_P(New_Game_Records, TheNameTypedIsTheNameSaved) {
    const Others_Case& c = GetParam();
    Write_Record(0, "Tester1", 1, 2, 4);
    Write_Record(1, "Tester2", 0, 1, 2);
    Write_Record(3, "Bartholomew", 2, 3, 9);
    const std::string path = "data/save/savefile" + std::to_string(c.slot) + ".sav";
    std::string damaged;
    if (c.damaged) {
        auto L = Lines("data/save/savefile3.sav");
        ASSERT_EQ(L.size(), 931u);
        L[140 - 1] = "10"; // a digit changed by hand: the check of its block no longer matches
        for (const std::string& l : L) damaged += l + "\n";
        ASSERT_TRUE(Write_Text_File(path, damaged));
    }
    // Nothing of those records stays in memory: what reaches the new game comes from the page.
    std::memset(player_name, 0, sizeof player_name);
    current_char = 0;
    has_grenade = false;
    CONTROL_SCHEME = false;

    To_The_Menu();
    if (HasFatalFailure()) return;
    Click_Sprite(22); // Start
    ASSERT_TRUE(Settle_On(0, 2, 5000)) << "service records not reached";
    const int record = Record_Sprite(c.slot);
    ASSERT_NE(record, -1);
    EXPECT_STREQ(file_names[3], "Barthol"); // the others are shown with their names
    EXPECT_FALSE(sprite[record].file_full);
    platform::ClearRecordedMessageBoxes(); // the damaged record's refusal, when there is one
    Click_Sprite(record);
    Click_Sprite(record); // opened: empty, so the name page
    ASSERT_TRUE(Settle_On(0, 5, 5000)) << "name page not reached";
    ASSERT_EQ(current_file, c.slot);
    platform::PostMessage(platform::MSG{platform::WM_KEYDOWN, (uint64_t)platform::VK_SHIFT, 0});
    Run(40);
    Type_Key('R');
    platform::PostMessage(platform::MSG{platform::WM_KEYUP, (uint64_t)platform::VK_SHIFT, 0});
    Run(40);
    for (int vk : {'O', 'O', 'K', 'I', 'E'}) Type_Key(vk);
    EXPECT_STREQ(lvl_text, "Rookie");
    Click_Sprite(3); // Go!
    ASSERT_TRUE(Settle_On(1, 102, 5000)) << "opening not started: " << episode << "/" << scene;
    Run(1500);
    platform::PostMessage(platform::MSG{platform::WM_CLOSE, 0, 0});
    for (int ms = 0; ms < 3000 && !done; ms += TICK_MS) {
        Advance_Ms(TICK_MS);
        Loop_Pass();
    }
    EXPECT_TRUE(done) << "the close request did not end the game";
    EXPECT_TRUE(Boxes().empty()) << Box_Texts();

    const auto L = Lines(path);
    ASSERT_EQ(L.size(), 931u);
    EXPECT_EQ(L[159 - 1], "Rookie");
    EXPECT_EQ(L[761 - 1], "0") << "the character";
    EXPECT_EQ(L[201 - 1], "0") << "grenades learnt";
    EXPECT_EQ(L[136 - 1], "1") << "the rank";
    EXPECT_EQ(L[700 - 1], "1") << "the act";
    EXPECT_EQ(L[921 - 1], "0") << "the control scheme chosen";
    // The other records are as they were written, and a refused one is kept beside its slot.
    EXPECT_EQ(Lines("data/save/savefile3.sav")[159 - 1], "Bartholomew");
    if (c.damaged) {
        EXPECT_EQ(Read_Text_File(path + ".damaged.1"), damaged);
    }
    ASSERT_TRUE(LoadLevel(Save_Slot_Path(c.slot), true)) << Box_Texts();
    EXPECT_STREQ(player_name, "Rookie");
}

INSTANTIATE_TEST_SUITE_P(Others, New_Game_Records,
                         ::testing::Values(Others_Case{"EmptyLastRecord", 5, false},
                                           Others_Case{"EmptyRecordBetweenOthers", 2, false},
                                           Others_Case{"DamagedRecord", 4, true}),
                         [](const ::testing::TestParamInfo<Others_Case>& i) { return std::string(i.param.label); });

} // namespace
