// The captions of the front pages' buttons as generated, played through the real frame loop in
// every screen mode: the pointer rests on each button of a page in turn, coming straight from
// the one before (as a hand jumps between buttons), and the caption that shows lies whole in
// the view and leaves the button it names in sight; a button without a caption shows none.
#include "support/played_game.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "common/codes.h"
#include "common/game_state.h"
#include "common/input.h"
#include "hud/hud.h"

namespace {

constexpr int CAPTION_SLOT = 5, CAPTION_BOX = 6;

class Front_Captions : public PlayedGame {};

struct Box {
    float x0, y0, x1, y1;
};
Box Button_Box(const object& b) {
    return {std::min(b.x, b.w), std::min(b.y, b.z), std::max(b.x + b.width, b.w + b.box_width),
            std::max(b.y + b.height, b.z + b.box_height)};
}
bool Overlap(const Box& a, const Box& b) { return a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1; }

// Whether a front page's sprite is a button the pointer gives a caption for or leaves without.
bool Hoverable(const object& b) {
    switch (b.type) {
    case fe_type::NON: case SCROLL: case FE_MOVE: case FE_GFX: case FE_DUCK: case FE_BULLETHOLE: case FE_LOGO:
    case FE_TARGET: case FE_SHOOTABLE: case FE_FLIP:
        return false;
    default: return b.alpha != 0.0f && b.box_width > 0.0f && b.box_height > 0.0f;
    }
}

TEST_F(Front_Captions, ACaptionLiesInTheViewClearOfTheButtonItNamesInEveryScreenMode) {
    ASSERT_TRUE(gl_);
    struct Page {
        int e, s;
        const char* what;
    };
    // The new recruit's page (the name field over the two control choices), the camp's first
    // conversation page and a conversation page of the commander's tent, each with Skip text at
    // its foot on the right.
    const Page pages[] = {{0, 5, "the new recruit's page"}, {1, 5, "the camp page"}, {1, 0, "the commander's page"}};
    struct Mode {
        int w, h;
    };
    const Mode modes[] = {{1024, 768}, {1280, 768}, {1280, 800}};
    std::string faults;
    int captions_seen = 0, skip_seen = 0;
    for (const Mode& m : modes) {
        Use_Screen(m.w, m.h);
        for (const Page& p : pages) {
            if (!Written(p.e, p.s)) continue;
            Init_Player();
            Start_Game();
            Enter_Scene(p.e, p.s);
            ASSERT_EQ(game_mode, MODE_FRONT);
            for (int i = 0; i < no_sprites; ++i) {
                if (!In(p.e, p.s)) break;
                if (!Hoverable(sprite[i])) continue;
                for (float fx : {0.08f, 0.5f, 0.92f})
                    for (float fy : {0.25f, 0.75f}) {
                        const object& b = sprite[i];
                        const float x = b.w + fx * b.box_width, y = b.z + fy * b.box_height;
                        Pointer(Pixel_X(x), Pixel_Y(y));
                        Run(40);
                        if (!In(p.e, p.s) || menu_item != i) continue;
                        const font& t = counter[CAPTION_SLOT];
                        const object& box = hud[CAPTION_BOX];
                        if (t.word[0] == '\0' || box.alpha == 0.0f) continue;
                        ++captions_seen;
                        if (b.type == FE_SKIP) ++skip_seen;
                        const Box c{box.x, box.y, box.x + box.width, box.y + box.height};
                        Box on = Button_Box(b);
                        on.x0 += camX, on.x1 += camX, on.y0 += camY, on.y1 += camY;
                        const float hw = zoom_factor, hh = zoom_factor * sc_ratio;
                        const bool over = Overlap(c, on), out = c.x0 < -hw || c.x1 > hw || c.y0 < -hh || c.y1 > hh;
                        // The control choices carry their words on themselves and have no caption.
                        const bool stray = b.type == FE_MKEYBOARD || b.type == FE_MONLY;
                        if (over || out || stray) {
                            char line[320];
                            std::snprintf(line, sizeof line,
                                          "  %dx%d, %s, button %d (type %d) at (%.2f, %.2f): caption \"%.32s\" box "
                                          "%.3f..%.3f x %.3f..%.3f%s%s%s\n",
                                          m.w, m.h, p.what, i, b.type, x, y, t.word, c.x0, c.x1, c.y0, c.y1,
                                          over ? ", over the button" : "", out ? ", out of the view" : "",
                                          stray ? ", on a button without a caption" : "");
                            faults += line;
                        }
                    }
            }
        }
    }
    EXPECT_TRUE(faults.empty()) << faults;
    EXPECT_GE(captions_seen, 20);
    EXPECT_GE(skip_seen, 6) << "Skip text's caption was not seen in every mode";
}

} // namespace
