// Item names, prices and the tooltip box: ground labels under the pointer, slot labels,
// Get_Cost and the placement of text slot 5 with HUD item 6.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "common/codes.h"
#include "common/game_state.h"
#include "common/input.h"
#include "common/world_state.h"
#include "hud/hud.h"
#include "hud/item_names.h"
#include "main/startup.h"
#include "render/font.h"
#include "support/virtual_clock.h"

namespace {

class ItemNames : public ::testing::Test {
protected:
    void SetUp() override {
        Use_Test_Clock();
        Allocate_Records();
        // Slot 5's letter height is the unit h of the box heights in TheBoxFollowsTheBoxCode,
        // where the box is 3, 6, 8 or 13 times it.
        counter[5].height = 0.04f;
        // With -1 as target, Message_Limits places the box by the pointer; TheBoxFollowsTheBoxCode
        // sets a target later to test placement over an effect.
        pkp_msg_target = -1;
    }
    void TearDown() override { Free_Records(); }
    std::string Tip() const { return counter[5].word; }
    // Builds a pickup of type PKU covering 1.0..1.4 on both axes, so a pointer at 1.2, 1.2 lies in
    // its middle.
    object& Ground(int i, int code, int value, int value1 = 0) {
        object& f = Fx[i];
        f.type = PKU;
        f.x = 1.0f;
        f.y = 1.0f;
        f.width = 0.4f;
        f.height = 0.4f;
        f.item_type = code;
        f.value = value;
        f.value1 = value1;
        // no_fx only grows, so effect i falls inside the count that is scanned, and effects placed
        // earlier stay in it.
        if (no_fx <= i) no_fx = i + 1;
        return f;
    }
};

// Each price is checked three ways: with kind 0 from the item on the pointer (the first argument
// is not used, so 123 is arbitrary), with kind 2 from player slot 3, and with kind 1 from effect
// 4.
TEST_F(ItemNames, PricesByCodeAndValue) {
    struct Case { int code, value, value1, price; };
    // value1 changes the price only for some codes: code 25 at value 4 costs 80, but 750 with
    // value1 1, while value1 2, 3 and 4 give 3000, 1500 and 0.
    const Case cases[] = {
        {3, 25, 0, 100},   {4, 60, 0, 50},     {26, 9, 0, 50},    {27, 2, 0, 100},   {31, 7, 0, 2},
        {42, 3, 0, 2},     {25, 4, 0, 80},     {25, 4, 1, 750},   {25, 0, 2, 3000},  {25, 0, 3, 1500},
        {25, 0, 4, 0},     {14, 0, 0, 150},    {16, 5, 0, 550},   {17, 2, 0, 0},     {19, 4, 0, 0},
        {28, 6, 0, 30},    {30, 3, 0, 15},     {2, 40, 0, 80},    {41, 10, 0, 20},   {20, 3, 0, 750},
        {22, 1, 0, 250},   {5, 3, 0, 3500},    {7, 1, 99999, 1500}, {8, 4, 0, 0},    {32, 1, 0, 1500},
        {35, 2, 0, 0},     {37, 0, 0, 550},    {40, 1, 0, 0},     {9, 4, 0, 200},    {11, 3, 0, 3000},
        {9, -1, 0, 0},     {1, 500, 0, 0},     {44, 10, 0, 0},    {0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        mouse_inv = c.code;
        mouse_inv_value = c.value;
        mouse_inv_value1 = c.value1;
        EXPECT_EQ(Get_Cost(123, 0), c.price) << c.code << " " << c.value << " " << c.value1;
        player_inv[3] = c.code;
        player_inv_value[3] = c.value;
        player_inv_value1[3] = c.value1;
        EXPECT_EQ(Get_Cost(3, 2), c.price);
        Ground(4, c.code, c.value, c.value1);
        EXPECT_EQ(Get_Cost(4, 1), c.price);
    }
    // Places outside the slots and effects price nothing instead of reading past them.
    EXPECT_EQ(Get_Cost(16, 2), 0);
    EXPECT_EQ(Get_Cost(-1, 2), 0);
    EXPECT_EQ(Get_Cost(MAX_FX, 1), 0);
    // Kind 7 is none of 0, 1 or 2, so nothing is read.
    EXPECT_EQ(Get_Cost(0, 7), 0);
}

// In these cases a label without '^' gets box code 0 and a label with one '^' gets box code 1;
// hud[6] shows at full alpha whenever a label is written.
TEST_F(ItemNames, GroundLabelOfTheItemUnderThePointer) {
    struct Case { int code, value, value1; const char* text; int box; };
    const Case cases[] = {
        {1, 250, 0, "GOLD^\xF4\xE2:250G", 1},
        {3, 25, 0, "CAN-O-BEANS^\xE9\xFB+25", 1},
        {9, 3, 0, "COLT-K^PISTOL", 1},
        {14, 2, 0, "TRENCH_CAP", 0},
        {17, 5, 0, "BOOTS", 0},
        {20, 4, 9, "MEDAL^$\x8E+4\xC1", 1},
        {25, 3, 0, "BOOK^$\x8E+3", 1},
        {25, 0, 2, "SWIMMING^MANUAL", 1},
        {28, 6, 0, "STICK^GRENADE", 1},
        {31, 5, 0, "EMERALD", 0},
        {31, 4, 0, "DIRTY^MAGAZINES", 1},
        {37, 0, 0, "THOMPSOM^MACHINE", 1},
        {42, 0, 0, "CARD^LUCILLE", 1},
        {42, 35, 0, "CARD^SARAH", 1},
        {43, 2, 0, "GOLD_APPLE^\xF9\xA1+2", 1},
        {44, 12, 0, "GUN_PARTS^\xF4\xE2:12GP", 1},
    };
    mouseX = 1.2f;
    mouseY = 1.2f;
    for (const Case& c : cases) {
        // Clearing slot 5 means a case that writes nothing reads as empty rather than as the
        // previous case's label.
        Text_Printf(5, "%s", "");
        Ground(0, c.code, c.value, c.value1);
        Hud_Check();
        EXPECT_EQ(Tip(), c.text) << c.code << " " << c.value;
        EXPECT_EQ(counter[5].length, c.box) << c.code;
        EXPECT_FLOAT_EQ(hud[6].alpha, 1.0f);
    }
    // No row for the code or the value: the text stays as it was.
    for (const Case& c : {Case{26, 3, 0, "", 1}, Case{31, 30, 0, "", 1}, Case{42, 36, 0, "", 1},
                          Case{20, 1, 10, "", 1}, Case{5, 4, 0, "", 1}}) {
        // "before" makes a skipped write visible: a code or value with no row leaves it untouched.
        Text_Printf(5, "%s", "before");
        Ground(0, c.code, c.value, c.value1);
        Hud_Check();
        EXPECT_EQ(Tip(), "before") << c.code << " " << c.value;
    }
}

TEST_F(ItemNames, OnlyTheMiddleOfTheItemCountsAndLaterItemsWin) {
    Ground(0, 28, 6);
    Ground(1, 27, 1);
    // Effect 2 is checked but skipped because its type is not PKU.
    Fx[2].type = PKU - 1;  // not an item
    // no_fx of 3 makes Hud_Check scan effect 2 as well.
    no_fx = 3;
    struct Case { float x, y; const char* text; };
    // Middle half of 1.0..1.4 grown by 0.05: 1.05 < x < 1.35 (strict).
    const Case cases[] = {{1.2f, 1.2f, "SILVER^WATCH"}, {1.06f, 1.34f, "SILVER^WATCH"}, {1.04f, 1.2f, ""},
                          {1.2f, 1.36f, ""}};
    for (const Case& c : cases) {
        Text_Printf(5, "%s", "");
        mouseX = c.x;
        mouseY = c.y;
        Hud_Check();
        EXPECT_EQ(Tip(), c.text) << c.x << " " << c.y;
        // Nothing written this frame: the box hides.
        EXPECT_FLOAT_EQ(hud[6].alpha, c.text[0] ? 1.0f : 0.0f);
    }
    // The label stands right of the pointer when the item lies right of the player.
    p1_id = 0;
    // sprite[0] is the player because p1_id is 0; with w at 0.5 he stands left of the item at
    // 1.0..1.4, so msg_left is set, and at w 2.0 he stands right of it and it clears.
    sprite[0].w = 0.5f;
    sprite[0].box_width = 0.2f;
    mouseX = mouseY = 1.2f;
    Hud_Check();
    EXPECT_TRUE(msg_left);
    sprite[0].w = 2.0f;
    Hud_Check();
    EXPECT_FALSE(msg_left);
}

// Slot_Label(2) reads the four player arrays at slot 2; value1 and value2 add the second and third
// lines of the box code 2 labels.
TEST_F(ItemNames, SlotLabels) {
    struct Case { int code, value, value1, value2; const char* text; int box; };
    const Case cases[] = {
        {26, 4, 0, 0, "FISH^\xE9\xFB+4", 1},
        {43, 2, 0, 0, "GOLD_APPLE^\xE9\xFB+2", 1},
        {30, 5, 0, 0, "GRENADE^\xE8\xE0:5", 1},
        {41, 30, 0, 0, "BULLETS^\xE8\xE0:30", 1},
        {15, 0, 0, 0, "FIRE_VEST", 0},
        {15, 1, 2, 7, "TIN_HAT(G)^\xCD\xF3+6.0^\xDA\xD3:7", 2},
        {16, 5, 12, 3, "TIN_HELMET^\xCD\xF3+12^\xDA\xD3:3", 2},
        {18, 3, 0, 1, "BOXERS(L)^\xE1\xC9+5.0^\xDA\xD3:1", 2},
        {19, 5, 20, 2, "BOXERS^\xE1\xC9+20^\xDA\xD3:2", 2},
        {21, 2, 7, 0, "MEDAL^/\xC7+2", 1},
        {31, 13, 0, 0, "RUG", 0},
    };
    for (const Case& c : cases) {
        Text_Printf(5, "%s", "");
        player_inv[2] = c.code;
        player_inv_value[2] = c.value;
        player_inv_value1[2] = c.value1;
        player_inv_value2[2] = c.value2;
        Slot_Label(2);
        EXPECT_EQ(Tip(), c.text) << c.code << " " << c.value;
        EXPECT_EQ(counter[5].length, c.box) << c.code;
    }
    Text_Printf(5, "%s", "before");
    // Slots 16 and -1 lie outside the inventory and write nothing, so "before" remains.
    Slot_Label(16);
    Slot_Label(-1);
    EXPECT_EQ(Tip(), "before");
}

TEST_F(ItemNames, TheWatchShowsTheClockOnATwelveHourDial) {
    player_inv[0] = 27;
    struct Case { int h, m; const char* text; };
    // The hour 0 prints as 0, not 12, while noon prints 12:00PM; 13 gives 1:09PM and 23 gives
    // 11:10PM.
    const Case cases[] = {{0, 5, "WATCH^0:05AM"}, {9, 30, "WATCH^9:30AM"}, {12, 0, "WATCH^12:00PM"},
                          {13, 9, "WATCH^1:09PM"}, {23, 10, "WATCH^11:10PM"}, {11, 59, "WATCH^11:59AM"}};
    for (const Case& c : cases) {
        hours = c.h;
        minutes = c.m;
        Slot_Label(0);
        EXPECT_EQ(Tip(), c.text);
    }
}

// With the pointer at 0.5, 0.2 the text starts at 0.5 - 0.3 = 0.2 and the box 0.04 further left,
// at 0.16.
TEST_F(ItemNames, TheBoxFollowsTheBoxCode) {
    real_mouseX = 0.5f;
    real_mouseY = 0.2f;
    hud[6].width = 0.31f; // the HUD's tooltip box
    Text_Printf(5, "%s", "X");
    const float h = 0.04f;
    struct Case { int length; float box_y, box_h, text_y; };
    // Box code 0 gives y 0.155 and height 0.12, code 1 gives 0.08 and 0.24, code 2 gives 0.02 and
    // 0.32, and code 4 gives -0.02 and 0.52 with the text raised to 0.3; codes 3 and 7 take code
    // 1's layout.
    const Case cases[] = {
        {0, 0.2f - 0.12f + 0.075f, 3 * h, 0.2f},
        {1, 0.2f - 0.12f, 6 * h, 0.2f},
        {2, 0.2f - 0.12f - 0.06f, 8 * h, 0.2f},
        {3, 0.2f - 0.12f, 6 * h, 0.2f},
        {4, 0.2f - 0.12f - 0.1f, 13 * h, 0.3f},
        {7, 0.2f - 0.12f, 6 * h, 0.2f},
    };
    for (const Case& c : cases) {
        counter[5].length = c.length;
        Message_Limits();
        EXPECT_FLOAT_EQ(counter[5].x, 0.2f) << c.length;
        EXPECT_FLOAT_EQ(hud[6].x, 0.16f);
        EXPECT_FLOAT_EQ(hud[6].y, c.box_y) << c.length;
        EXPECT_FLOAT_EQ(hud[6].height, c.box_h) << c.length;
        EXPECT_FLOAT_EQ(counter[5].y, c.text_y) << c.length;
    }
    counter[5].length = 1;
    msg_left = true;
    Message_Limits();
    // msg_left puts the text right of the pointer: 0.5 + 0.45 - 0.3 = 0.65.
    EXPECT_FLOAT_EQ(counter[5].x, 0.5f + 0.45f - 0.3f);
    // Over a pickup's effect instead of the pointer.
    Fx[3].x = 0.2f;
    Fx[3].y = 0.5f;
    Fx[3].width = 0.4f;
    Fx[3].height = 0.5f;
    camX = 0.25f;
    camY = -1.0f;
    // Over effect 3, x is 0.2 + 0.4/2 + 0.25 - 0.1 = 0.55 and y is 0.5 + 2.2 * 0.5 - 1.0 = 0.6.
    pkp_msg_target = 3;
    Message_Limits();
    EXPECT_FLOAT_EQ(counter[5].x, 0.2f + 0.2f + 0.25f - 0.1f);
    EXPECT_FLOAT_EQ(counter[5].y, 0.5f + 2.2f * 0.5f - 1.0f);
    // A target outside the effects is ignored, not read.
    pkp_msg_target = MAX_FX + 5;
    Message_Limits();
    // The out-of-range target falls back to the pointer, giving 0.65 again.
    EXPECT_FLOAT_EQ(counter[5].x, 0.5f + 0.45f - 0.3f);
    Text_Printf(5, "%s", "");
    Message_Limits();
    // An empty slot 5 hides the box.
    EXPECT_FLOAT_EQ(hud[6].alpha, 0.0f);
}

// Every letter of a caption lies inside its box, with the margin the box keeps on the left
// on the right too, at the walk's letters and at a page's larger ones. A box grows away from
// the pointer: a caption left of it keeps its box's right edge, one right of it its left edge.
TEST_F(ItemNames, TheBoxHoldsTheWholeCaption) {
    struct Case {
        const char* caption;
        float glyph_w;
        bool right_of_pointer;
    };
    const Case cases[] = {
        {"Cycle_to^Last_mission", 0.012f, false}, {"Cycle_to^Last_mission", 0.016f, false},
        {"Collectible^Cards", 0.016f, true},      {"Return^to_Tent", 0.016f, false},
        {"Leave_Tent", 0.012f, false},            {"Cycle_to^Last_mission", 0.016f, true},
        {"X", 0.012f, true}, // after a long caption, the box of its own width again
    };
    const float box_w = 0.31f;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.caption) + " at " + std::to_string(c.glyph_w));
        real_mouseX = 0.1f;
        real_mouseY = 0.0f;
        msg_left = c.right_of_pointer;
        hud[6].width = box_w;
        counter[5].width = c.glyph_w;
        counter[5].length = 1;
        Text_Printf(5, "%s", c.caption);
        Message_Limits();
        // A second Message_Limits in the same state must not widen or move the box again.
        const object first = hud[6];
        Message_Limits(); // placed every frame, the box stays as it was
        const object& b = hud[6];
        EXPECT_FLOAT_EQ(b.x, first.x);
        EXPECT_FLOAT_EQ(b.width, first.width);
        glyph_place g[64];
        // Font_Layout may report more glyphs than the 64 slots, so the count is capped to the
        // buffer.
        const int n = std::min(Font_Layout(5, g, 64), 64);
        float left = 1e9f, right = -1e9f;
        for (int k = 0; k < n; ++k) {
            // '_' and '^' draw no letter, so they do not bound the caption.
            if (g[k].letter == '_' || g[k].letter == '^') continue;
            // Each letter reaches glyph_w to either side of its x.
            left = std::min(left, g[k].x - c.glyph_w);
            right = std::max(right, g[k].x + c.glyph_w);
        }
        EXPECT_GE(left, b.x) << "the caption starts outside its box";
        // The right edge plus the left margin must still fit, so the right margin is at least the
        // left one.
        EXPECT_LE(right + (left - b.x), b.x + b.width + 1e-5f) << "the caption runs out of its box";
        EXPECT_GE(b.width, box_w);
        // A one-letter caption after the long ones shows the width returning to box_w instead of
        // keeping the grown width.
        if (c.caption[1] == '\0') {
            EXPECT_FLOAT_EQ(b.width, box_w);
        }
        if (b.width > box_w + 1e-5f) {
            // With the pointer at 0.1, a box right of it keeps its left edge at 0.1 + 0.45 - 0.3 -
            // 0.04 = 0.21, and one left of it keeps its right edge at 0.1 - 0.3 - 0.04 + 0.31 =
            // 0.07.
            if (c.right_of_pointer) EXPECT_FLOAT_EQ(b.x, real_mouseX + 0.45f - 0.3f - 0.04f);
            else EXPECT_FLOAT_EQ(b.x + b.width, real_mouseX - 0.3f - 0.04f + box_w);
        }
    }
    // SetUp does not reset msg_left, so it is cleared here to keep it from carrying into later
    // tests.
    msg_left = false;
}

}  // namespace
