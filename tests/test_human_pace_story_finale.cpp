// The story's last part at a person's pace, in each control scheme: the game the third part of
// the same scheme's chain saved is taken up again from the menu; the commander's final mission,
// rounds from the trader, the missile silos: the agent on the highway, the control bunker and
// its commander, both lever rooms set, the super-silo and the launch floor. Too late: the chase
// is fought in the shooting galleries, the last against the airship. The finale's pages end the
// act; from the menu the credits are watched back to the menu, then once more to "The End" and
// the commander's thanks that close the game. Every look and press goes through the paced eyes
// and hand; nothing is saved at the end.
#include "support/story_act3_drivers.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "camp/gallery.h"
#include "camp/gallery_waves.h"
#include "common/codes.h"
#include "common/game_state.h"
#include "common/scene_state.h"
#include "common/story_state.h"
#include "hud/hud.h"
#include "hud/player_stats.h"

namespace {

constexpr int kTheEnd = 3;           // "The End" on the credits' last card
constexpr int kBoxesForTheSilos = 6; // boxes of handgun rounds bought for the last mission
constexpr int kFewRounds = 20;       // rounds for all his guns that see him through no room

class Human_Pace_Story_Finale : public Act3_Player {
protected:
    void SetUp() override {
        Act3_Player::SetUp();
        stage_label = "finale";
    }

    // Up to person `who` (where he was seen last), fighting whoever comes into sight on the way.
    std::function<bool()> Up_To(int who) {
        return [=, this] {
            for (int round = 0; round < 40 && !Fallen(); ++round) {
                if (Drawn(who) && Distance_To(who) < 0.4f) return true;
                if (Enemy_In_Sight() != -1) {
                    Fight_Around([] { return false; });
                    Pick_Up_In_Sight(Fallen);
                    Rest();
                    continue;
                }
                const float x = Box_X(who), y = Box_Y(who) - 0.25f;
                const std::vector<int> way =
                    Way_To_Cell([&](int c) { return std::hypot(Cell_X(c) - x, Cell_Y(c) - y) < 0.3f && Walkable(c); });
                if (way.size() < 2) break;
                Walk_Toward(Cell_X(way.back()), Cell_Y(way.back()), 0.1f,
                            [who] { return Enemy_In_Sight() != -1 || (Drawn(who) && Distance_To(who) < 0.4f); });
            }
            return !Fallen(); // the rest of the way to him is the talk's
        };
    }
    // Holds the ground where he stands: whoever comes into sight fought until nobody has shown
    // for `quiet_ms`.
    bool Hold_Ground(int quiet_ms) {
        for (int round = 0; round < 40 && !Fallen(); ++round) {
            if (Enemy_In_Sight() != -1) {
                Fight_Around(Scene_Requested);
                Pick_Up_In_Sight(Scene_Requested); // what the fallen dropped (their rounds)
                continue;
            }
            Eat_When_Low();
            if (!Run_Until([] { return Enemy_In_Sight() != -1 || Fallen(); }, quiet_ms)) return true;
        }
        return !Fallen();
    }
    // A room cleared: its guards, seen where they stand or come from, fought, with a few steps
    // toward the room's far side while nobody shows.
    bool Clear_Room() {
        for (int round = 0; round < 30 && !Fallen(); ++round) {
            if (!Hold_Ground(2500)) return false;
            if (Standing_Enemies() == 0) return true;
            // Someone is still about in the room (the shots heard): toward where the nearest
            // was seen, a few cells, to get him into sight.
            const int e = Nearest_Enemy();
            if (e == -1) return true;
            const float x = Box_X(e), y = Box_Y(e);
            std::vector<int> way =
                Way_To_Cell([&](int c) { return std::hypot(Cell_X(c) - x, Cell_Y(c) - y) < 0.4f && Walkable(c); });
            if (way.size() > 6) way.resize(6);
            if (way.size() < 2) return true;
            Walk_Toward(Cell_X(way.back()), Cell_Y(way.back()), 0.08f,
                        [] { return Enemy_In_Sight() != -1 || Fallen(); });
        }
        return !Fallen();
    }
    // A lever room: each lever that must be on thrown (walked up to, clicked on the use
    // hand); true once the room's flag says the silo is disarmed.
    std::function<bool()> Set_The_Levers(std::vector<bool> on, int flag) {
        return [=, this] {
            if (!Clear_Room()) return false;
            for (int l = 0; l < 3 && global_objects[flag] == 0; ++l) {
                const int lever = 43 + l;
                const bool is_on = sprite[lever].anim != sprite[lever].base_anim;
                if (is_on == on[l]) continue;
                const int before = sprite[lever].anim;
                Toward_Until_Drawn(lever);
                if (!Use_Thing(lever, [=] { return sprite[lever].anim != before || Fallen(); }) || Fallen())
                    return false;
            }
            return Run_Until([=] { return global_objects[flag] == 1; }, 2000) &&
                   Run_Until([] { return !lock_player; }, 6000);
        };
    }

    // A shooting gallery: the figure that is up, drawn, clicked (the one taking aim first),
    // the boss while no figure is up; the right button reloads when the clip is empty, or low
    // while nothing is up. True once the gallery asks for the next scene.
    bool Shoot_Gallery(int ms, int boss = -1) {
        const int e = episode, s = scene;
        const auto over = [=] { return Scene_Requested() || episode != e || scene != s || ::done; };
        const int until = Now() + ms;
        while (Now() < until && !over()) {
            int aim = -1;
            for (int i = 0; i < no_sprites; ++i) {
                const object& o = sprite[i];
                if (o.type != MNE || !o.grab_switch || o.score <= 0 || o.sector_action == 23 || !Drawn(i)) continue;
                if (aim == -1 || (o.status == 3 && sprite[aim].status != 3)) aim = i;
            }
            if (aim == -1 && boss != -1 && sprite[boss].grab_switch && sprite[boss].score > 0 && Drawn(boss))
                aim = boss;
            if (gallery_reloading) {
                Run_Until([&] { return over() || !gallery_reloading; }, 1000);
                continue;
            }
            if (gallery_clip <= 0 || (aim == -1 && gallery_clip < 3)) {
                Wait(std::max(0, kClickGapMs - (Now() - hand_.last_down)));
                Press(platform::WM_RBUTTONDOWN);
                Run_Until([&] { return over() || (!gallery_reloading && gallery_clip > 0); }, 1500);
                continue;
            }
            if (aim == -1) {
                Run_Until(over, 50);
                continue;
            }
            const int health = sprite[aim].score;
            const auto [sx, sy] = Scatter();
            Click_On(
                Aim_At(aim, sx, sy, false), [] { return true; }, over, 1500);
            Run_Until([=] { return over() || sprite[aim].score != health; }, 100);
        }
        return over();
    }
    // ---- After a fall ----
    // Short of rounds: what he carries for his guns, loaded and in the pack, would see him
    // through no room; with gold to buy more, he leaves the tent for the camp and rearms at the
    // trader's, to come back the way he came (the steps from the camp on; a talk he has had is
    // not had again); else the tent's bicycle takes him back to where he fell.
    static bool Few_Rounds_Left() {
        int rounds = 0;
        for (const int r :
             {Rounds_For({10}, 13), Rounds_For({33, 34}, 36), Rounds_For({6, 7}, 2), Rounds_For({38, 39}, 41)})
            rounds += std::max(r, 0);
        return rounds < kFewRounds;
    }
    bool Rearm_Wanted() const override { return Few_Rounds_Left() && Gold() >= kBoxPrice; }
    // A talk had once, passed by when he comes this way again.
    static std::function<bool()> Once(const std::function<bool()>& talk) {
        const auto had = std::make_shared<bool>(false);
        return [=] { return *had || (*had = talk()); };
    }

    // The chase from the launch page: the three galleries of the flight and the boss
    // gallery. A fall in any is taken up again from the tent, whose bicycle brings him back
    // to the launch page.
    void Chase() {
        for (int falls = 0; falls < 6; ++falls) {
            ASSERT_TRUE(Settle_On(1, 93, 30000)) << Where();
            Converse();
            bool fell = false;
            for (const int g : {95, 96, 97, 98}) {
                ASSERT_TRUE(Settle_On(1, g, 30000)) << Where();
                Stage(g == 98 ? "the boss gallery" : "gallery " + std::to_string(g));
                ASSERT_TRUE(Shoot_Gallery(g == 98 ? 400000 : 240000, g == 98 ? kGalleryBoss : -1))
                    << "gallery " << g << " did not end " << Where();
                Run_Until([] { return !next_scene; }, 5000);
                if (Fallen()) {
                    fell = true;
                    Stage("fell in gallery " + std::to_string(g));
                    break;
                }
            }
            if (!fell) return;
            ASSERT_TRUE(Settle_On(1, 25, 60000)) << "no revival in the tent; " << Where();
            Wait(kReactMs);
            Press_Button(35); // Cycle to Last mission
        }
        FAIL() << "he falls again and again in the chase";
    }
    // The credits from the menu's button: the pages passed through, each once faded in,
    // until `until` holds.
    static bool Watch_Credits(std::vector<std::pair<int, int>>& pages, const std::function<bool()>& until) {
        return Run_Until(
            [&] {
                if (!next_scene && fade >= 1.0f && (pages.empty() || pages.back() != std::pair{episode, scene}))
                    pages.push_back({episode, scene});
                return until();
            },
            120000);
    }
    void Credits() {
        const std::vector<std::pair<int, int>> cast = {{4, 1}, {4, 2}, {4, 3}, {4, 4}, {4, 5}, {4, 6}};
        std::vector<std::pair<int, int>> pages;
        ASSERT_TRUE(Press_Button(kMenuCredits)) << Where();
        ASSERT_TRUE(Watch_Credits(pages, [&] { return In(0, 1) && fade >= 1.0f && pages.size() > 1; })) << Where();
        std::vector<std::pair<int, int>> expected = cast;
        expected.push_back({0, 1});
        EXPECT_EQ(pages, expected);
        Stage("the credits seen, back at the menu");
        ASSERT_TRUE(Run_Until([] { return In(0, 1) && title_sequence >= 6 && stop_camera; }, 30000)) << Where();
        pages.clear();
        ASSERT_TRUE(Press_Button(kMenuCredits)) << Where();
        ASSERT_TRUE(Watch_Credits(pages, [] { return Settled_In(4, 6); })) << Where();
        EXPECT_EQ(pages, cast);
        ASSERT_TRUE(Press_Button(kTheEnd)) << Where();
        ASSERT_TRUE(Settle_On(1, 39, 8000)) << Where();
        Stage("the commander's thanks");
        const std::vector<std::string> thanks = Converse();
        EXPECT_TRUE(Said(thanks, "Thanks_fer^playing...")) << "no thanks";
        EXPECT_TRUE(Run_Until([] { return ::done; }, 8000) || ::done) << "the game goes on " << Where();
        ::done = false;
    }

    void Play_Finale() {
        ASSERT_TRUE(gl_);
        rifle_first = true;
        shots_over_sandbags_ = true; // the highway's men shoot from behind sandbags
        space_ = Space::kHeld;       // the bunkers' guards come in numbers and right up to him
        grenades_kept_ = 0;          // the last mission: nothing to keep them for
        // After a fall with few rounds left, rounds for the silos bought before he sets out again.
        rearm_after_fall_ = true, boxes_after_fall_ = kBoxesForTheSilos;
        const std::string before = std::string("test_human_pace_story_") + Scheme() + "_act3";
        Restore_Story_Save(before);
        if (HasFatalFailure()) return;
        ASSERT_NO_FATAL_FAILURE(Take_Up_Record(Kept_Slot(before)));
        ASSERT_EQ(current_act, 3);
        ASSERT_EQ(main_mission[12], 3) << "the part before left mission 12 unreported";
        ASSERT_TRUE(Run_Until([] { return Settled_In(2, 10); }, 15000)) << Where();
        ASSERT_EQ(CONTROL_SCHEME, mouse_only_) << "the save is of the other scheme's chain";
        Stage("the act-three camp");

        // ---- Mission 13: the missile silos ----
        std::vector<std::string> offer;
        Play({{2, 10, "mission 13 offered and accepted",
               Commander({true}, [&offer](const auto& said) { offer = said; })}});
        if (HasFatalFailure()) return;
        // She greets him by the name on his record.
        EXPECT_TRUE(Said(offer, std::string("This_is_it^") + player_name + "._The^final_mission."))
            << "the commander did not give the last orders";
        ASSERT_EQ(main_mission[13], 2) << "mission 13 not taken";
        Play({
            {2, 10, "a night's sleep", Sleep()},
            // Rounds for the last mission (his gold is no use after it).
            {2, 10, "rounds bought", Stock_Up(kBoxesForTheSilos)},
            {2, 10, "to the highway", Go(kHighwayExit, 2, 1)},
            {2, 1, "up to the agent", Up_To(kAgent)},
            {2, 1, "the agent's orders", Once(Person(kAgent, 91, 2, 1))},
            {2, 1, "the ground by the agent held", [this] { return Hold_Ground(3000); }},
            {2, 1, "into the control bunker", Go(kGateControl, 3, 30)},
            {3, 30, "to the control room", Go(1, 3, 31)},
            {3, 31, "the control room's commander", Once(Person(kControlCommander, 92, 3, 31))},
            {3, 31, "back to the bunker", Go(0, 3, 30)},
            {3, 30, "its guards beaten", [this] { return Clear_Room(); }},
            {3, 30, "to the first silo", Go(2, 3, 32)},
            {3, 32, "to its lever room", Go(1, 3, 33)},
            {3, 33, "the first silo disarmed", Set_The_Levers({true, false, true}, 55)},
            {3, 33, "back to the silo", Go(0, 3, 32)},
            {3, 32, "to the third silo", Go(2, 3, 34)},
            {3, 34, "to its lever room", Go(1, 3, 35)},
            {3, 35, "the second silo disarmed", Set_The_Levers({true, true, false}, 56)},
            {3, 35, "back to the silo", Go(0, 3, 34)},
            {3, 34, "to the super-silo", Go(2, 3, 36)},
            {3, 36, "to the launch floor", Go(1, 3, 37)},
            {3, 37, "the launch floor's guards beaten", [this] { return Clear_Room(); }},
            {3, 37, "the last door", Go(1, 1, 93)},
        });
        if (HasFatalFailure()) return;
        EXPECT_EQ(global_objects[55], 1);
        EXPECT_EQ(global_objects[56], 1);

        // ---- Too late: the launch, the flight and the galleries of the chase ----
        ASSERT_NO_FATAL_FAILURE(Chase());
        EXPECT_LE(boss_gallery_health, 0);

        // ---- The finale's pages, the act's end (saved in act four) and the menu ----
        ASSERT_TRUE(Run_Until([] { return Settled_In(1, 116); }, 60000)) << Where();
        Stage("the act's end");
        ASSERT_TRUE(Run_Until([] { return In(0, 1) && title_sequence >= 6 && stop_camera; }, 120000)) << Where();
        EXPECT_EQ(current_act, 4);
        EXPECT_EQ(main_mission[13], 3);
        Stage("the menu");
        ASSERT_NO_FATAL_FAILURE(Credits());
        RecordProperty("clicks", hand_.clicks);
        EXPECT_EQ(ref_.breaches, 0);
    }
};

TEST_F(Human_Pace_Story_Finale, MouseOnly) {
    mouse_only_ = true;
    Play_Finale();
}

TEST_F(Human_Pace_Story_Finale, MouseAndKeyboard) {
    mouse_only_ = false;
    Play_Finale();
}

} // namespace
