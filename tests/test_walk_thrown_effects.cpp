// What is thrown and what glints is seen in every walk scene: grenades in flight, the
// fragments and body parts a blast flings with their shadows, and the sparkle over an item
// all come from texture slot 27, which every generated walk scene gives the thrown sheet. On
// the farms, where the scene's own sandbags used to lie in that slot, an enemy's grenade, the
// burst of its fragments and the sparkle over a dropped item cover pixels of the frame. The
// grenade's shadow and the flash at a shooter's muzzle come from slot 8, the HUD's panels,
// through the sheet that picture carries.
#include "support/played_game.h"

#include <fstream>
#include <optional>
#include <sstream>

#include "combat/ordnance.h"
#include "combat/spawning.h"
#include "common/codes.h"
#include "common/story_state.h"
#include "common/world_state.h"
#include "main/fx_upkeep.h"
#include "render/draw.h"
#include "tools/content/compiler/scene_build.h"
#include "world/effects.h"
#include "world/particles.h"

namespace {

constexpr int kThrownSlot = 27;
constexpr int kPanelsSlot = 8; // the HUD's panels, whose sheet holds muzzle flashes and the grenade's shadow

class Thrown_Effects : public PlayedGame {
protected:
    void SetUp() override {
        PlayedGame::SetUp();
        // The frames are read back whole: a surface the size of the window.
        Close_Test_GL_Context();
        gl_ = Test_GL_Context(kW, kH);
        InitGL();
        ReSizeGLScene(kW, kH);
    }

    // The frame as drawn, RGBA bottom row first.
    static std::vector<uint8_t> Frame() {
        view_cone_timer = 0; // the lists of what is in view made anew for this frame
        render_sequence = 0; // both drawing steps of one frame, then read before any swap
        DrawGLScene(false);
        DrawGLScene(false);
        glFinish();
        return Read_Test_Pixels(0, 0, kW, kH);
    }

    // Pixels that effects [first, first + count) change in the frame: drawn hidden, then
    // shown, with nothing else moving in between.
    // `darker`, when given, counts those of them that the effects darkened.
    static int Drawn_Pixels(int first, int count, int* darker = nullptr) {
        std::vector<float> alpha;
        for (int i = first; i < first + count; ++i) {
            alpha.push_back(Fx[i].alpha);
            Fx[i].alpha = 0.0f;
        }
        const std::vector<uint8_t> hidden = Frame();
        for (int i = first; i < first + count; ++i) Fx[i].alpha = alpha[(size_t)(i - first)];
        const std::vector<uint8_t> shown = Frame();
        int changed = 0;
        if (darker) *darker = 0;
        for (size_t p = 0; p + 3 < shown.size(); p += 4)
            for (int k = 0; k < 3; ++k)
                if (std::abs(shown[p + k] - hidden[p + k]) > 24) {
                    ++changed;
                    if (darker && shown[p] + shown[p + 1] + shown[p + 2] < hidden[p] + hidden[p + 1] + hidden[p + 2])
                        ++*darker;
                    break;
                }
        return changed;
    }

    // The window pixels the drawn rectangle of effect i covers.
    static int Quad_Pixels(int i) {
        const object& o = Fx[i];
        return std::abs(Pixel_X(o.x + o.width) - Pixel_X(o.x)) * std::abs(Pixel_Y(o.y + o.height) - Pixel_Y(o.y));
    }

    // The farms at midday, the player at his first spawn point. The frames are drawn without
    // a pass of the loop between them: nobody moves.
    void Enter_The_Farms() {
        Init_Player();
        Start_Game();
        CONTROL_SCHEME = true;
        current_act = 3;
        global_objects[32] = 1;
        hours = 12;
        minutes = 0;
        Enter_Scene(2, 9, 0);
        ASSERT_NE(p1_id, -1);
    }

    // An enemy soldier as the farms bring them (the scene starts with none).
    static int Enemy() {
        const int before = no_sprites;
        for (int k = 0; k < 20 && no_sprites == before; ++k) Spawn_A_Guy(1, -1, false);
        for (int i = before; i < no_sprites; ++i)
            if (sprite[i].type == UNT && sprite[i].linked_sprite != 0) return i;
        return -1;
    }

    // An enemy brought in 0.35 to the player's right throws a grenade at him (the effects list
    // emptied first); -1 when no enemy came.
    static int Enemy_Throws_At_Player() {
        const int enemy = Enemy();
        if (enemy == -1) return -1;
        object& u = sprite[enemy];
        u.x = PX() + 0.35f - u.width / 2;
        u.y = PY() - u.height / 2;
        u.w = u.x;
        u.z = u.y + u.height - u.box_height;
        no_fx = 0;
        Throw_Grenade(enemy, p1_id);
        return enemy;
    }
};

// The texture list of a generated scene: (kind, image) by slot.
std::vector<std::pair<int, std::string>> Texture_List(int e, int s) {
    std::ifstream in("scene/episode" + std::to_string(e) + "/scene" + std::to_string(s) + ".txd");
    int n = 0;
    in >> n;
    std::vector<std::pair<int, std::string>> slots;
    for (int k = 0; k < n && in; ++k) {
        std::pair<int, std::string> slot;
        in >> slot.first >> slot.second;
        slots.push_back(slot);
    }
    return slots;
}

} // namespace

// Every walk scene the generator writes has the thrown sheet in slot 27, an animated slot
// whose sheet holds the animations the game asks of it: 0 the grenade, 3 the sparkle, 4 and 6
// a fragment and its shadow, 10 to 14 the body parts and their shadow.
TEST_F(Thrown_Effects, EveryWalkSceneHasTheThrownSheetInSlot27) {
    const std::string folder = compiler::Scenes_Folder();
    int walks = 0;
    for (const auto& f : std::filesystem::directory_iterator(folder)) {
        int e = 0, s = 0, used = 0;
        const std::string name = f.path().filename().string();
        if (std::sscanf(name.c_str(), "e%ds%d.scene%n", &e, &s, &used) != 2 || used != (int)name.size()) continue;
        std::ifstream in(f.path());
        std::stringstream text;
        text << in.rdbuf();
        if (text.str().find("\nkind walk") == std::string::npos) continue;
        ++walks;
        SCOPED_TRACE(name);
        const auto slots = Texture_List(e, s);
        ASSERT_GT(slots.size(), (size_t)kThrownSlot);
        EXPECT_EQ(slots[kThrownSlot].second, "Data/fx/thrown");
        EXPECT_EQ(slots[kThrownSlot].first, 2);
    }
    EXPECT_GE(walks, 40);

    std::ifstream dat("Data/fx/thrown.dat");
    ASSERT_TRUE(dat);
    float width = 0, height = 0;
    int column = 0, frames = 0, anims = 0, rythm = 0;
    dat >> width >> height >> column >> frames >> anims >> rythm;
    std::vector<int> steps((size_t)anims);
    for (int& k : steps) dat >> k;
    ASSERT_TRUE(dat);
    ASSERT_GE(anims, 15);
    for (int a : {0, 3, 4, 6, 10, 11, 12, 13, 14}) EXPECT_GT(steps[(size_t)a], 0) << "animation " << a;
}

// On the farms: a grenade an enemy throws, the fragments of a burst and the sparkle over an
// item lying on the ground are drawn, each covering a good share of its rectangle; the
// scene's own sandbags, once in slot 27, still show from the slot they moved to.
TEST_F(Thrown_Effects, OnTheFarmsGrenadesFragmentsAndTheSparkleAreDrawn) {
    ASSERT_TRUE(gl_);
    Enter_The_Farms();
    if (HasFatalFailure()) return;
    EXPECT_EQ(texture_fx[kThrownSlot], 2);
    if (animation_fx[kThrownSlot] >= 0) EXPECT_GE(a_texture[animation_fx[kThrownSlot]].no_of_anims, 15);
    else ADD_FAILURE() << "slot 27 has no animation sheet";
    const auto slots = Texture_List(2, 9);
    ASSERT_GT(slots.size(), (size_t)sprite[12].id);
    EXPECT_EQ(slots[(size_t)sprite[12].id].second, "Data/props/sandbags");

    // An enemy brought in beside the player throws at him.
    const int enemy = Enemy_Throws_At_Player();
    ASSERT_NE(enemy, -1);
    ASSERT_EQ(no_fx, 2);
    EXPECT_EQ(Fx[0].sector, 27);
    EXPECT_EQ(Fx[0].id, kThrownSlot);
    const int grenade = Drawn_Pixels(0, 1);
    EXPECT_GE(grenade, Quad_Pixels(0) / 8) << "the grenade's rectangle is " << Quad_Pixels(0) << " pixels";

    // A burst of fragments beside the player: three pieces with their shadows.
    no_fx = 0;
    Create_Frag_Effect(PX() - 0.3f, PY());
    ASSERT_EQ(no_fx, 6);
    for (int i = 0; i < 6; i += 2) {
        SCOPED_TRACE("fragment " + std::to_string(i / 2));
        EXPECT_EQ(Fx[i].id, kThrownSlot);
        EXPECT_GE(Drawn_Pixels(i, 1), Quad_Pixels(i) / 8) << "its rectangle is " << Quad_Pixels(i) << " pixels";
        EXPECT_GT(Drawn_Pixels(i + 1, 1), 0) << "its shadow";
    }

    // A tin of beans dropped beside the player glints: the upkeep puts the sparkle over it.
    no_fx = 0;
    const float ix = PX() + 0.1f, iy = PY() + 0.15f;
    ASSERT_TRUE(New_FX({.x = ix, .y = iy, .w = ix, .z = iy, .anim = 13, .anim_state = ANIM_LOOP, .box_width = 0.1f,
                        .box_height = 0.1f, .width = 0.1f, .height = 0.1f, .priority = 3, .type = PKU, .i_value = 1,
                        .i_type = 4, .tex_id = 2}));
    ASSERT_EQ(no_fx, 1);
    Advance_Ms(5);
    Run_Fx_Upkeep(5);
    ASSERT_EQ(no_fx, 2) << "no sparkle";
    EXPECT_EQ(Fx[1].id, kThrownSlot);
    EXPECT_EQ(Fx[1].anim, 3);
    // A star of thin rays: a smaller share of its square than a solid piece.
    EXPECT_GE(Drawn_Pixels(1, 1), Quad_Pixels(1) / 16) << "the sparkle's rectangle is " << Quad_Pixels(1) << " pixels";

    // All three at once, to be seen by eye (with VARNOTH_SHOT_DIR).
    Throw_Grenade(enemy, p1_id);
    Create_Frag_Effect(PX() - 0.3f, PY());
    view_cone_timer = 0;
    Shot("farms_thrown_effects");
    EXPECT_TRUE(Boxes().empty()) << Box_Texts();
}

// On the farms, the shadow an enemy's grenade casts in flight and the flash at a shooter's
// muzzle come from slot 8, the HUD's panels, whose sheet holds them: the shadow darkens the
// ground under the grenade, the flashes (a rifle's, and the player's shotgun's) light up, and
// the HUD over the frame is drawn from the same picture as before.
TEST_F(Thrown_Effects, OnTheFarmsAGrenadesShadowAndTheMuzzleFlashesAreDrawn) {
    ASSERT_TRUE(gl_);
    Enter_The_Farms();
    if (HasFatalFailure()) return;
    EXPECT_EQ(texture_fx[kPanelsSlot], 4);
    if (animation_fx[kPanelsSlot] >= 0) EXPECT_GE(a_texture[animation_fx[kPanelsSlot]].no_of_anims, 77);
    else ADD_FAILURE() << "slot 8 has no animation sheet";

    const int enemy = Enemy_Throws_At_Player();
    ASSERT_NE(enemy, -1);
    ASSERT_EQ(no_fx, 2);
    EXPECT_EQ(Fx[1].sector, 28);
    EXPECT_EQ(Fx[1].id, kPanelsSlot);
    EXPECT_EQ(Fx[1].anim, 37);
    int darker = 0;
    const int shadow = Drawn_Pixels(1, 1, &darker);
    EXPECT_GE(shadow, Quad_Pixels(1) / 8) << "the shadow's rectangle is " << Quad_Pixels(1) << " pixels";
    EXPECT_EQ(darker, shadow) << "a shadow only darkens";

    // The flash at the enemy's muzzle as a shot makes it, then the player's with a shotgun.
    for (const auto& [shooter, anim] : {std::pair{enemy, 36}, std::pair{p1_id, 76}}) {
        SCOPED_TRACE("animation " + std::to_string(anim));
        const object& s = sprite[shooter];
        no_fx = 0;
        New_FX({.x = s.x + s.width / 2, .y = s.y + s.height / 2, .w = s.w, .z = s.z, .anim = anim, .anim_state = 2,
                .box_width = s.width, .box_height = s.height, .width = s.box_width, .height = s.box_height,
                .type = 15, .state = 24, .linked_sprite = shooter, .tex_id = kPanelsSlot});
        ASSERT_EQ(no_fx, 1);
        const int flash = Drawn_Pixels(0, 1, &darker);
        EXPECT_GE(flash, Quad_Pixels(0) / 8) << "the flash's rectangle is " << Quad_Pixels(0) << " pixels";
        EXPECT_LT(darker, flash / 4) << "a flash lights up";
    }

    // The grenade with its shadow and a flash, to be seen by eye (with VARNOTH_SHOT_DIR).
    no_fx = 0;
    Throw_Grenade(enemy, p1_id);
    const object& u = sprite[enemy];
    New_FX({.x = u.x + u.width / 2, .y = u.y + u.height / 2, .w = u.w, .z = u.z, .anim = 36, .anim_state = 2,
            .box_width = u.width, .box_height = u.height, .width = u.box_width, .height = u.box_height, .type = 15,
            .state = 24, .linked_sprite = enemy, .tex_id = kPanelsSlot});
    view_cone_timer = 0;
    Shot("farms_grenade_shadow");
    EXPECT_TRUE(Boxes().empty()) << Box_Texts();
}
