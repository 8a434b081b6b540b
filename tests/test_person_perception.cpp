// What a person perceives of a fight inside a bunker, read off the frames drawn: the radar's
// dots (red the garrison, dark a fallen man) and the counter beside the radar, as the person's
// eyes (support/perception.h) take them in, checked against the game's own state.
#include "support/played_game.h"
#include "support/perception.h"
#include "support/person.h"

#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>
#include <vector>

#include "combat/damage.h"
#include "common/codes.h"
#include "common/game_state.h"
#include "common/scene_state.h"
#include "common/story_state.h"
#include "common/world_state.h"
#include "content/snapshots.h"

namespace {

class Person_Perception : public PlayedGame {
protected:
    void TearDown() override {
        perception::Close();
        PlayedGame::TearDown();
    }
    // Bunker A entered from the beach with its garrison in place, the bunkers' mission on.
    void Into_Bunker_A() {
        CONTROL_SCHEME = true;
        Init_Player();
        Start_Game();
        current_act = 1;
        current_main = 3;
        main_mission[3] = 2;
        global_objective[0] = global_objective[2] = 0;
        Enter_Scene(3, 3, 0);
        Remove_Temps(0);
        Enter_Scene(3, 5, 1);
    }
    struct Seen_Dots {
        int red = 0, dark = 0, other = 0;
    };
    static Seen_Dots Dots() {
        Seen_Dots n;
        for (const perception::Dot& d : perception::Radar_Dots()) {
            if (d.r > 110 && d.g <= d.r / 2) ++n.red;
            else if (d.r < 60 && d.g < 80 && d.b < 60) ++n.dark;
            else ++n.other;
        }
        return n;
    }
};

// Each of the garrison the radar shows is a red dot round the soldier's mark and the counter beside the
// radar reads how many are left; a man brought down turns dark and the counter falls with him.
// Outside the bunker the HUD's figures (the rounds at the foot on the right) are not taken for
// a counter.
TEST_F(Person_Perception, TheGarrisonShowsOnTheRadarAndTheCounterBesideIt) {
    ASSERT_TRUE(gl_);
    Into_Bunker_A();
    if (HasFatalFailure()) return;
    ASSERT_NE(p1_id, -1);
    std::vector<int> garrison;
    for (int i = 0; i < no_sprites; ++i)
        if (i != p1_id && sprite[i].type == UNT && sprite[i].linked_sprite != player_type && sprite[i].score > 0)
            garrison.push_back(i);
    ASSERT_EQ((int)garrison.size(), 4);
    // The radar leaves out a man the pointer offers to talk to (the officer, who may plead).
    int on_radar = 0;
    for (int i : garrison) on_radar += !sprite[i].mouseover;
    ASSERT_GE(on_radar, 2);
    int shot = -1;
    for (int i : garrison)
        if (!sprite[i].mouseover && shot == -1) shot = i;

    perception::Open(512, 384);
    ASSERT_TRUE(perception::Wait(300));
    Seen_Dots seen = Dots();
    EXPECT_EQ(seen.red, on_radar);
    EXPECT_EQ(seen.dark, 0);
    EXPECT_EQ(person::Person::Counter_Shown(), 4);
    // The dots lie on the radar, round the soldier's own mark.
    const std::vector<perception::Mark> marks = perception::Radar_Marks();
    ASSERT_FALSE(marks.empty());
    for (const perception::Dot& d : perception::Radar_Dots()) {
        EXPECT_LT(std::abs(d.x - marks.back().x), 120) << d.x << "," << d.y;
        EXPECT_LT(std::abs(d.y - marks.back().y), 120) << d.x << "," << d.y;
    }

    sprite[shot].score = 1;
    Man_Shot(54, shot, p1_id, 5, 5); // blown apart
    ASSERT_TRUE(perception::Wait(300));
    seen = Dots();
    EXPECT_EQ(seen.red, on_radar - 1);
    EXPECT_EQ(seen.dark, 1);
    EXPECT_EQ(person::Person::Counter_Shown(), 3);

    perception::Close();
    Enter_Scene(3, 3, 1);
    perception::Open(512, 384);
    ASSERT_TRUE(perception::Wait(300));
    EXPECT_EQ(person::Person::Counter_Shown(), -1) << "a counter on the beach";
}

// What tells a person a man is down, as drawn: standing, the pointer on his body shows his
// bar; shot dead, his figure lies flat with arms and legs flung out, far taller on the screen
// than he stood, his longer side far longer (the person takes a figure whose longer side,
// across or up, is 1.25 times a standing man's of his look for one lying), and the pointer on
// his body shows no bar and offers nothing to do to him.
TEST_F(Person_Perception, AManShotDownLiesTallerThanHeStoodAndThePointerOffersNothingOnHim) {
    ASSERT_TRUE(gl_);
    Into_Bunker_A();
    if (HasFatalFailure()) return;
    ASSERT_NE(p1_id, -1);
    perception::Open(512, 384);
    ASSERT_TRUE(perception::Wait(300));
    // What shows of a man: his pixels as the person's eyes take them in (a man in the dark is
    // drawn faint), and their height.
    const auto shown = [](int thing) {
        std::vector<std::pair<int, int>> px;
        for (const perception::Quad& q : perception::Quads())
            if (q.thing == thing && q.layer == perception::Layer::Map) px = perception::Shown_Pixels(q, 4, 64);
        return px;
    };
    const auto height = [](const std::vector<std::pair<int, int>>& px) {
        int top = 1 << 20, bottom = -1;
        for (auto [x, y] : px) top = std::min(top, y), bottom = std::max(bottom, y);
        return bottom - top;
    };
    const auto size = [](const std::vector<std::pair<int, int>>& px) {
        int left = 1 << 20, right = -1, top = 1 << 20, bottom = -1;
        for (auto [x, y] : px)
            left = std::min(left, x), right = std::max(right, x), top = std::min(top, y), bottom = std::max(bottom, y);
        return std::max(right - left, bottom - top);
    };
    const auto middle = [](const std::vector<std::pair<int, int>>& px) {
        // The shown pixel nearest the middle of them all (the pointer lands on the body).
        long sx = 0, sy = 0;
        for (auto [x, y] : px) sx += x, sy += y;
        const long mx = sx / (long)px.size(), my = sy / (long)px.size();
        return *std::min_element(px.begin(), px.end(), [&](auto a, auto b) {
            return std::hypot(a.first - mx, a.second - my) < std::hypot(b.first - mx, b.second - my);
        });
    };
    // A man of the garrison brought into the view a little to the soldier's right (the test's
    // set-up), standing whole there, clear of the HUD.
    int man = -1;
    for (int i = 0; i < no_sprites && man == -1; ++i)
        if (i != p1_id && sprite[i].type == UNT && sprite[i].linked_sprite != player_type && sprite[i].score > 0 &&
            !sprite[i].mouseover)
            man = i;
    ASSERT_NE(man, -1);
    {
        object& u = sprite[man];
        const object& p = sprite[p1_id];
        const float dx = p.w + 0.35f - u.w, dy = p.z - u.z;
        u.x += dx, u.w += dx, u.y += dy, u.z += dy;
    }
    ASSERT_TRUE(perception::Wait(100));
    const std::vector<std::pair<int, int>> standing = shown(man);
    ASSERT_GE(standing.size(), 12u) << "the man does not show";
    for (auto [x, y] : standing)
        ASSERT_TRUE(x > 24 && y > 24 && x < perception::kWidth - 24 && y < perception::kHeight - 24 &&
                    !perception::Hud_At(x, y))
            << "the man shows cut short at " << x << "," << y;
    auto [px, py] = middle(standing);
    perception::Pointer_To(px, py);
    ASSERT_TRUE(perception::Wait(150));
    float share = 0.0f;
    perception::Rect bar;
    EXPECT_TRUE(perception::Enemy_Bar(share, bar)) << "no bar over the man standing at " << px << "," << py;
    EXPECT_GT(share, 0.7f);
    // The bar is drawn over the man it belongs to: across his middle, just over his head (the
    // eye tells whose it is by that where men stand close together).
    {
        int top = standing.front().second;
        for (auto [x, y] : standing) top = std::min(top, y);
        EXPECT_TRUE(bar.x0 <= px && px <= bar.x1) << "the bar " << bar.x0 << ".." << bar.x1 << " not across the man at " << px;
        EXPECT_LE(bar.y1, top + 4) << "the bar not over the man's head";
        EXPECT_GE(bar.y1, top - 60) << "the bar far over the man's head";
    }

    // Shot till he dies (a man downed may lie pleading first).
    for (int t = 0; t < 10000 && sprite[man].status != STATUS_BODY; t += 50) {
        if (sprite[man].status != STATUS_DYING) Man_Shot(STATUS_FIRING, man, p1_id, SHOT_KILL, 5);
        ASSERT_TRUE(perception::Wait(50));
    }
    ASSERT_EQ(sprite[man].status, STATUS_BODY);
    ASSERT_TRUE(perception::Wait(300));
    const std::vector<std::pair<int, int>> lying = shown(man);
    ASSERT_GE(lying.size(), 12u) << "the fallen man does not show";
    EXPECT_GE(height(lying) * 5, height(standing) * 7)
        << "lying " << height(lying) << " px tall, standing " << height(standing);
    EXPECT_GE(size(lying) * 4, size(standing) * 5)
        << "lying " << size(lying) << " px long, standing " << size(standing);
    std::tie(px, py) = middle(lying);
    perception::Pointer_To(px, py);
    ASSERT_TRUE(perception::Wait(150));
    EXPECT_FALSE(perception::Enemy_Bar(share)) << "a bar over the fallen man at " << px << "," << py;
    const int look = perception::Pointer_Look();
    EXPECT_TRUE(look == 0 || look == 1 || look == 6 || look == 7) << "the pointer's look " << look << " over the fallen man";
}

} // namespace
