// A soldier arriving on a walk map has a moment to see where he is before anyone shoots him:
// entered through the real frame loop at an arrival point, in every screen mode, nobody has
// him in reach at the first frame and nothing hits him in the first second and a half,
// counted from the first frame the scene is drawn (the fade-in included).
#include "support/played_game.h"

#include <cstdio>
#include <string>

#include "combat/firing.h"
#include "common/codes.h"
#include "common/game_state.h"
#include "common/world_state.h"
#include "content/snapshots.h"
#include "hud/player_stats.h"
#include "tools/content/compiler/layout.h"
#include "world/turning.h"

namespace {

class Arrival_Under_Fire : public PlayedGame {
protected:
    // What the first second and a half on a map did to the soldier.
    struct Arrival {
        bool entered = false;
        int health = 0, least = 0;
        int hit_at = -1;     // ms after the first frame, -1 for none
        std::string by;      // the men firing on him then, with their distance
        std::string in_reach; // the men who had him in their reach at the first frame
    };

    // The men of the other side firing at the soldier now (`firing`) or having him within
    // their reach, each with his distance.
    static std::string Men_On_Him(bool firing) {
        std::string out;
        const object& p = sprite[p1_id];
        for (int i = 0; i < no_sprites; ++i) {
            const object& u = sprite[i];
            if (i == p1_id || u.type != UNT || u.score <= 0 || u.linked_sprite == p.linked_sprite) continue;
            const float d = Node_Distance1(Box_Centre_X(u), Box_Centre_Y(u), Box_Centre_X(p), Box_Centre_Y(p));
            if (firing ? u.fire_target != p1_id : !(d < Firing_Range(i))) continue;
            char b[64];
            std::snprintf(b, sizeof b, " unit %d at %.2f", i, d);
            out += b;
        }
        return out;
    }

    // Loads e/s at `spawn` as a scene request does and watches every pass of the first 1.5 s.
    Arrival Arrive(int e, int s, int spawn) {
        Arrival a;
        Init_Player(); // full health, as after a fall
        // A first visit: the place as its file lays it out, not as the last visit left it.
        Remove_Snapshot(e, s);
        episode = e;
        scene = s;
        current_spawn = spawn;
        fade = 1.0f;
        if (!LoadScene(e, s, false)) return a;
        Start_Loop_Stamps();
        int first = -1;
        Run_Until(
            [&] {
                if (p1_id == -1 || !Valid_Sprite(p1_id) || next_scene) return false;
                const int hp = sprite[p1_id].score;
                if (first == -1) {
                    first = Now();
                    a.entered = true;
                    a.health = a.least = hp;
                    a.in_reach = Men_On_Him(false);
                }
                if (hp < a.least) {
                    a.least = hp;
                    if (a.hit_at < 0) {
                        a.hit_at = Now() - first;
                        a.by = Men_On_Him(true);
                    }
                }
                return first != -1 && Now() - first >= 1500;
            },
            4000);
        return a;
    }
};

} // namespace

// The arrivals of the late maps where a guard or an officer stood over the point: entered at
// each in every screen mode, nobody has the soldier in reach at the first frame and nothing
// hits him in the first second and a half.
TEST_F(Arrival_Under_Fire, NobodyFiresOnTheSoldierAsHeArrives) {
    struct Case {
        const char* what;
        int scene, spawn;
    };
    const Case cases[] = {
        {"the airfield, up the ramp from the control bunker", 29, 4},
        {"the first silo, back from the lever room", 32, 4},
        {"the first silo, back from the third", 32, 5},
        {"the lever room, in from the first silo", 33, 3},
        {"the third silo, back from its lever room", 34, 4},
        {"the third silo, back from the launch floor", 34, 5},
    };
    for (const compiler::Screen_Mode& mode : compiler::Screen_Modes())
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + " at " + std::to_string(mode.width) + "x" +
                         std::to_string(mode.height));
            Use_Screen(mode.width, mode.height);
            const Arrival a = Arrive(3, c.scene, c.spawn);
            ASSERT_TRUE(a.entered);
            EXPECT_EQ(a.in_reach, "") << "in reach at the first frame";
            EXPECT_EQ(a.hit_at, -1) << "hit after " << a.hit_at << " ms by" << a.by;
        }
}
