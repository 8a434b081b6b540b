// Front-end menu buttons: hover with its captions and sounds, the highlight animations and
// every button's click, on pages built from sprites in the test.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>

#include "common/codes.h"
#include "common/game_state.h"
#include "common/input.h"
#include "common/scene_state.h"
#include "common/sound_requests.h"
#include "common/story_state.h"
#include "common/world_state.h"
#include "content/content_state.h"
#include "content/object_setup.h"
#include "content/save_slots.h"
#include "hud/hud.h"
#include "main/frame_loop.h"
#include "main/front_end.h"
#include "main/messages.h"
#include "main/startup.h"
#include "main/window.h"
#include "platform/platform.h"
#include "support/virtual_clock.h"
#include "support/work_dir.h"

namespace {

// Each test builds a front page by hand: it puts buttons straight into sprite, moves the pointer
// through the mouse globals and runs Run_Front_Buttons one tick at a time. Afterwards it reads the
// globals, captions and sound flags that the tick changed.
class FrontButtons : public ::testing::Test {
protected:
    // Owns the directory that path() names; the version test puts its opener script and log under
    // it.
    Work_Dir dir{"varnoth_front"};

    void SetUp() override {
        // Timers are read from a clock the test advances by hand, so LoadGameButton can advance it
        // by 500 ms and expect a flash_timer of exactly 500.
        Use_Test_Clock();
        // The sprite and hud arrays must exist before any Button call writes into them; Fresh
        // relies on this running first in SetUp.
        Allocate_Records();
        // Loader errors are recorded instead of shown. They are cleared so that each test counts
        // only its own boxes (several tests expect exactly one).
        platform::SetRecordMessageBoxes(true);
        platform::ClearRecordedMessageBoxes();
        game_mode = MODE_FRONT;
        // A fade of at least 0.7 lets hover and clicks through: the hover table passes at 0.7 and
        // fails at 0.69, and a click at 0.5 is refused.
        fade = 1.0f;
        // Level 0 is none of the gallery, card table, shop or menu levels, which change how hover,
        // the caption and the pointer behave.
        Level = 0;
        episode = 0;
        // Episode 0 and scene 2 are the baseline that several tests compare against to show a
        // click changed no scene.
        scene = 2;
        // Either flag set makes a click go untaken (see
        // NoClickWhileAChangeIsPendingOrAChoiceBlinks), so both start false.
        next_scene = false;
        new_game = false;
        // m_check -1 means no caption has been written yet, so the first hover writes one and
        // plays its sound.
        m_check = -1;
        file_selected = -1;
        // A decision of 3 is a mission offer: it enables the Accept and Decline captions and
        // changes what Skip does. At 0 there is no offer.
        decision = 0;
        // While this is false, leaving a button clears the caption slot; when true, a script's
        // text there is kept.
        on_some_text = false;
        // Bounds the sprite scan. The tests use indices 1 to 9, and all of them lie under 30.
        no_sprites = 30;
        // Starts at -1 so that opening a slot shows up as its number (4, 6 or 9 in the tests).
        current_file = -1;
        // Delete is refused while this is 2, and a successful load or new game sets it to 2.
        go_ahead = 0;
        Clear_Requests();
    }
    // Stops recording so later code shows its boxes again. The records are released in the same
    // pairing SetUp opened.
    void TearDown() override {
        platform::SetRecordMessageBoxes(false);
        Free_Records();
    }
    // A fresh page for the next case of a table.
    void Fresh() {
        // Freeing and then rerunning SetUp gives each row of a table new arrays and the baseline
        // globals. Files written in the work directory stay between rows.
        Free_Records();
        SetUp();
    }

    // A visible button of the given code with its hover box at (x, y), 1 by 1.
    static object& Button(int i, int type, float x = 1.0f, float y = 1.0f) {
        // Sets only the fields hover and click read. The hover box runs from (w, z) to
        // (w+box_width, z+box_height): with the defaults that is (1,1) to (2,2), so the pointer at
        // 1.5 is inside and 1.0 or 2.0 is on an edge, which does not count.
        object& b = sprite[i];
        b.type = type;
        b.alpha = 1.0f;
        b.w = x;
        b.z = y;
        b.box_width = 1.0f;
        b.box_height = 1.0f;
        // The drawn x starts at the box's left edge. The sliders measure from it: the width a
        // slider takes is the pointer's x minus x.
        b.x = x;
        return b;
    }
    // These are the game's own coordinates, not pixels, so they compare directly with the box
    // fields.
    static void Mouse(float x, float y) {
        mouseX = x;
        mouseY = y;
    }
    // One front-end step as the main tick runs it.
    static void Tick() { Run_Front_Buttons(); }
    // mouseleft is raised before the tick. A button that takes the click lowers it, and with
    // nothing hovered it stays raised for other handlers.
    static void Click_At(float x, float y) {
        Mouse(x, y);
        mouseleft = true;
        Tick();
    }
    // Slot 5 of counter is where hover captions are written; a '^' in the text marks a line break.
    static std::string Caption() { return counter[5].word; }
    // The sound request flags that clicks raise. They are cleared so a row can see which one its
    // click asked for.
    static void Clear_Requests() { radio_sfx = stamp_sfx = ok_sfx = pick_up_sfx = medikit_sfx = false; }
};

// menu_item reads 99 when nothing is hovered. A button counts only with its pointer strictly
// inside the box, nonzero alpha, mouseover false, a type other than logo, scroll or shootable,
// fade at least 0.7 and a level other than gallery, card table or shop.
TEST_F(FrontButtons, HoverBoxIsStrictAndNeedsAVisibleButton) {
    struct row {
        const char* label;
        float mx, my;
        std::function<void(object&)> setup;
        bool hovered;
    };
    const row rows[] = {
        {"inside", 1.5f, 1.5f, nullptr, true},
        {"left edge", 1.0f, 1.5f, nullptr, false},
        {"right edge", 2.0f, 1.5f, nullptr, false},
        {"bottom edge", 1.5f, 1.0f, nullptr, false},
        {"top edge", 1.5f, 2.0f, nullptr, false},
        {"invisible", 1.5f, 1.5f, [](object& b) { b.alpha = 0.0f; }, false},
        {"mouseover set", 1.5f, 1.5f, [](object& b) { b.mouseover = true; }, false},
        {"a logo", 1.5f, 1.5f, [](object& b) { b.type = FE_LOGO; }, false},
        {"a scroll", 1.5f, 1.5f, [](object& b) { b.type = SCROLL; }, false},
        {"a shootable", 1.5f, 1.5f, [](object& b) { b.type = FE_SHOOTABLE; }, false},
        {"fading in", 1.5f, 1.5f, [](object&) { fade = 0.69f; }, false},
        {"fade at 0.7", 1.5f, 1.5f, [](object&) { fade = 0.7f; }, true},
        {"gallery", 1.5f, 1.5f, [](object&) { Level = LVL_GALLERY; }, false},
        {"card table", 1.5f, 1.5f, [](object&) { Level = LVL_CARDS; }, false},
        {"shop", 1.5f, 1.5f, [](object&) { Level = LVL_SHOP; }, false},
    };
    // Setup runs after Button, so it can change the button or override a global SetUp set, such as
    // fade or Level.
    for (const row& r : rows) {
        SCOPED_TRACE(r.label);
        Fresh();
        object& b = Button(3, FE_OPTIONS);
        if (r.setup) r.setup(b);
        Mouse(r.mx, r.my);
        // Raised so each row shows whether the hover took the click, as the check on mouseleft
        // below expects.
        mouseleft = true;
        Tick();
        EXPECT_EQ(menu_item, r.hovered ? 3 : 99);
        // Nothing hovered: the click is left for others.
        EXPECT_EQ(mouseleft, !r.hovered);
    }
}

// Both buttons share the box at (1,1)-(2,2). The higher index, 9, is taken as hovered and as the
// captioned button in m_check.
TEST_F(FrontButtons, OverlappingButtonsGoToTheHighestIndex) {
    Button(4, FE_BACK);
    Button(9, FE_CREDITS);
    Mouse(1.5f, 1.5f);
    Tick();
    EXPECT_EQ(menu_item, 9);
    EXPECT_EQ(m_check, 9);
}

// For each code, the expected caption and its length, which counts the '^' breaks
// ("Check_for^newer^version!" gives 2). left is the msg_left the code leaves, and radio says
// whether the hover plays the radio sound.
TEST_F(FrontButtons, HoverCaptions) {
    struct row {
        int type;
        std::function<void(object&)> setup;
        const char* caption;  // nullptr: no caption (the slot is emptied)
        int length;
        bool left;
        bool radio;
    };
    // Leaves the button as Button made it.
    auto none = [](object&) {};
    const row rows[] = {
        {fe_type::QUIT_GAME, none, "Quit_Game", 0, true, true},
        {fe_type::FILE, [](object& b) { b.file_full = true; b.sector_action = 2; b.rank = 4;
                                        std::snprintf(file_names[2], 12, "%s", "Barthol"); },
         "Barthol^Rank:4", 1, true, true},
        {fe_type::FILE, [](object& b) { b.file_full = false; b.sector_action = 2; }, "New_Game", 0, true, true},
        {fe_type::FILE, [](object& b) { b.file_full = true; b.sector_action = 12; }, "New_Game", 0, true, true},
        {BACK1, none, "Go Back", 0, false, true},
        {fe_type::SINGLE, none, "Single^Player", 1, false, true},
        {MULTI, none, "Multi^Player", 1, true, true},
        {FE_DELETE, none, "Delete_File", 0, true, true},
        {FE_OPTIONS, none, "Options", 0, true, true},
        {FE_START, [](object& b) { b.onDeath_action = TYPE_BACK; }, "Back", 0, true, true},
        {FE_START, [](object& b) { b.onDeath_action = TYPE_START; }, "Start_Game", 0, true, true},
        {FE_START, [](object& b) { b.onDeath_action = TYPE_OPTIONS; }, "Options", 0, true, true},
        {FE_START, [](object& b) { b.onDeath_action = TYPE_CREDITS; }, "Credits", 0, true, true},
        {FE_START, [](object& b) { b.onDeath_action = 9; }, "Start_Game", 0, true, true},
        {FE_ACCEPT, [](object&) { decision = 3; }, "Accept", 0, true, true},
        {FE_ACCEPT, none, nullptr, 0, false, false},
        {FE_DECLINE, [](object&) { decision = 3; }, "Decline", 0, true, true},
        {FE_DECLINE, none, nullptr, 0, false, false},
        {FE_RIFLE, none, "Locked", 0, true, true},
        {FE_FLAME, none, "Infantry^Rifle-man", 1, true, true},
        {FE_MGUN, none, "Locked", 0, true, true},
        {FE_TEXT, none, "Enter_Name", 0, true, true},
        {FE_CREATE, [](object&) { create_char = true; }, "Go!", 0, true, true},
        {FE_CREATE, [](object&) { create_char = false; scene = 5; }, "Enter_Data", 0, true, true},
        {FE_CREATE, [](object&) { create_char = false; scene = 2; }, "(before)", 0, true, true},
        {FE_FILE_CREATE, [](object&) { create_file = true; }, "Go!", 0, true, true},
        {FE_FILE_CREATE, [](object&) { create_file = false; }, "Enter_Data", 0, true, true},
        {FE_FILE_DELETE, none, "Delete_File", 0, true, true},
        {FE_BACK, none, "Back", 0, true, true},
        {FE_MUSIC, none, "Music^Volume", 1, true, true},
        {FE_SFX, none, "SFX_Volume", 0, true, true},
        {FE_OPTION_CREATE, [](object&) { create_option = true; }, "Save^Changes", 1, true, true},
        {FE_OPTION_CREATE, [](object&) { create_option = false; }, "Make^Changes", 1, true, true},
        {FE_HIT, [](object& b) { b.id = 5; current_gold = 3; player_inv_value[3] = 100; bet_size = 100; },
         "Deal_cards!", 0, true, false},
        {FE_HIT, [](object& b) { b.id = 5; current_gold = 3; player_inv_value[3] = 99; bet_size = 100; },
         "Out_Of_Gold!", 0, true, false},
        {FE_HIT, [](object& b) { b.id = 5; current_gold = -1; }, "Out_Of_Gold!", 0, true, false},
        {FE_HIT, [](object& b) { b.id = 6; }, "Take_a_card", 0, true, false},
        {FE_STICK, [](object& b) { b.id = 7; }, "Quit", 0, true, false},
        {FE_STICK, [](object& b) { b.id = 8; }, "Stay", 0, true, false},
        {FE_INCREASE, none, "Increase^Bet", 1, true, true},
        {FE_DECREASE, none, "Decrease^Bet", 1, true, true},
        {FE_CREDITS, none, "Credits", 0, true, true},
        {FE_SKIP, none, "Skip_Text", 0, false, true},
        // the control choices' words are on them: a caption would only cover them
        {FE_MKEYBOARD, none, nullptr, 0, false, false},
        {FE_MONLY, none, nullptr, 0, false, false},
        {FE_VERSION1, none, "Check_for^newer^version!", 2, true, true},
        {fe_type::NEW_GAME, none, nullptr, 0, false, false},
        {OPTIONS, none, nullptr, 0, false, false},
        {SECRET, none, nullptr, 0, false, false},
        {fe_type::LOAD_GAME, none, nullptr, 0, false, false},
        {FE_CARD, none, nullptr, 0, false, false},
    };
    // The create flags are cleared after Fresh because SetUp leaves them as they were, and the
    // FE_CREATE, FE_FILE_CREATE and FE_OPTION_CREATE rows choose their captions from them.
    for (const row& r : rows) {
        SCOPED_TRACE(std::string(Code_Name(fe_type::names, r.type)) + " -> " + (r.caption ? r.caption : "none"));
        Fresh();
        create_char = create_file = create_option = false;
        object& b = Button(6, r.type);
        r.setup(b);
        // "(before)" with length 7 shows whether a row overwrote the slot. The FE_CREATE row on
        // scene 2 expects "(before)": there the slot is not written at all.
        std::snprintf(counter[5].word, sizeof counter[5].word, "%s", "(before)");
        counter[5].length = 7;
        // Both flags are lowered so a row sees whether its hover set them.
        msg_left = false;
        radio_sfx = false;
        Mouse(1.5f, 1.5f);
        Tick();
        EXPECT_EQ(menu_item, 6);  // every code listed is hovered, captioned or not
        if (r.caption) {
            EXPECT_EQ(Caption(), r.caption);
            EXPECT_EQ(counter[5].length, r.length);
            EXPECT_EQ(msg_left, r.left);
        } else {
            // The caption of the button hovered before does not follow the pointer onto it.
            EXPECT_EQ(Caption(), "");
            // The word is emptied but its length is left at the preset 7.
            EXPECT_EQ(counter[5].length, 7);
        }
        EXPECT_EQ(radio_sfx, r.radio);
    }
    // A script's text in the caption slot stays while the pointer is on a button without one.
    Fresh();
    // FE_MONLY has no caption, so the question is only whether the slot is emptied.
    Button(6, FE_MONLY);
    std::snprintf(counter[5].word, sizeof counter[5].word, "%s", "(script)");
    on_some_text = true;
    Mouse(1.5f, 1.5f);
    Tick();
    EXPECT_EQ(menu_item, 6);
    EXPECT_EQ(Caption(), "(script)");
}

// m_check remembers the captioned button: five ticks on the same one give a single radio sound.
// Leaving sets it to -1 and empties the caption, so coming back writes both again.
TEST_F(FrontButtons, CaptionAndSoundOncePerHover) {
    Button(2, FE_OPTIONS);
    int sounds = 0;
    for (int t = 0; t < 5; ++t) {
        radio_sfx = false;
        Mouse(1.5f, 1.5f);
        Tick();
        // radio_sfx is a bool, so adding it counts one per tick that raised it.
        sounds += radio_sfx;
    }
    EXPECT_EQ(sounds, 1);
    EXPECT_EQ(Caption(), "Options");
    // Off the button: cleared on the same tick.
    Mouse(5.0f, 5.0f);
    Tick();
    EXPECT_EQ(Caption(), "");
    EXPECT_EQ(m_check, -1);
    // Back on: written again with its sound.
    radio_sfx = false;
    Mouse(1.5f, 1.5f);
    Tick();
    EXPECT_EQ(Caption(), "Options");
    EXPECT_TRUE(radio_sfx);
    // A script text in the caption slot is left alone.
    on_some_text = true;
    Mouse(5.0f, 5.0f);
    Tick();
    EXPECT_EQ(Caption(), "Options");
    // Nor is it cleared while a confirmed choice waits, nor on the card table.
    on_some_text = false;
    // A pending new game keeps the caption although the pointer is off every button.
    new_game = true;
    Tick();
    EXPECT_EQ(Caption(), "Options");
    new_game = false;
    // On the card table the caption is also kept after new_game is lowered.
    Level = LVL_CARDS;
    Tick();
    EXPECT_EQ(Caption(), "Options");
}

// Six buttons placed 2 apart along x, each with a preset animation, so that a single tick shows
// the hovered one, the ones at rest and each exception.
TEST_F(FrontButtons, HighlightAnimations) {
    Button(1, FE_OPTIONS);
    Button(2, FE_TEXT, 3.0f).anim = 5;
    Button(3, fe_type::FILE, 5.0f);
    Button(4, FE_MUSIC, 7.0f).anim = 4;
    Button(5, FE_CREATE, 9.0f);
    Button(6, FE_RIFLE, 11.0f).anim = 3;
    // file_selected holds a sprite index (3 here), not a slot number.
    file_selected = 3;
    create_char = true;
    // Set to 7 so the hover's animation 1 is seen to be written.
    sprite[1].anim = 7;
    Mouse(1.5f, 1.5f);
    Tick();
    // Hovered: animation 1 looping.
    EXPECT_EQ(sprite[1].anim, 1);
    EXPECT_EQ(sprite[1].anim_state, ANIM_LOOP);
    // At rest: animation 0 looping, with the exceptions.
    EXPECT_EQ(sprite[2].anim, 5);  // the name field keeps its animation
    EXPECT_EQ(sprite[3].anim, 2);  // the selected slot
    EXPECT_EQ(sprite[4].anim, 4);  // sliders are not touched
    EXPECT_EQ(sprite[5].anim, 1);  // ready to create: animation 1 once
    EXPECT_EQ(sprite[5].anim_state, ANIM_ONCE);
    EXPECT_EQ(sprite[6].anim, 0);
    // Hovering the locked rifle leaves its animation; the create button shows 0 once when not
    // ready.
    Mouse(11.5f, 1.5f);
    Tick();
    EXPECT_EQ(sprite[6].anim, 0);
    EXPECT_EQ(sprite[1].anim, 0);
    create_char = false;
    Mouse(9.5f, 1.5f);
    Tick();
    EXPECT_EQ(sprite[5].anim, 0);
    EXPECT_EQ(sprite[5].anim_state, ANIM_ONCE);
    // The pointer is set to animation 0 except on the pages with their own pointer.
    hud[1].anim = 3;
    Level = LVL_MENU;
    Tick();
    EXPECT_EQ(hud[1].anim, 3);
    Level = 0;
    Tick();
    EXPECT_EQ(hud[1].anim, 0);
    EXPECT_EQ(hud[1].anim_state, ANIM_LOOP);
}

TEST_F(FrontButtons, ClickActions) {
    struct row {
        const char* label;
        int type;
        std::function<void(object&)> setup;
        std::function<void()> check;
    };
    const row rows[] = {
        {"flame", FE_FLAME, [](object&) { character_selected = -1; },
         [] { EXPECT_EQ(character_selected, 20); EXPECT_TRUE(stamp_sfx); }},
        {"flame again", FE_FLAME, [](object&) { character_selected = 20; },
         [] { EXPECT_EQ(character_selected, 20); EXPECT_FALSE(stamp_sfx); }},
        {"name field", FE_TEXT, [](object&) { text_selected = false; }, [] { EXPECT_TRUE(text_selected); }},
        {"increase", FE_INCREASE, [](object&) { bet_size = 500; }, [] { EXPECT_EQ(bet_size, 550); }},
        {"increase at the top", FE_INCREASE, [](object&) { bet_size = 1000; }, [] { EXPECT_EQ(bet_size, 1000); }},
        {"increase past the top", FE_INCREASE, [](object&) { bet_size = 990; }, [] { EXPECT_EQ(bet_size, 1000); }},
        {"decrease", FE_DECREASE, [](object&) { bet_size = 500; }, [] { EXPECT_EQ(bet_size, 450); }},
        {"decrease at the bottom", FE_DECREASE, [](object&) { bet_size = 50; }, [] { EXPECT_EQ(bet_size, 50); }},
        {"deal with gold", FE_HIT,
         [](object&) { card_decision = 0; current_gold = 2; player_inv_value[2] = 100; bet_size = 100; },
         [] { EXPECT_EQ(card_decision, 1); }},
        {"deal short of gold", FE_HIT,
         [](object&) { card_decision = 0; current_gold = 2; player_inv_value[2] = 50; bet_size = 100; },
         [] { EXPECT_EQ(card_decision, 0); }},
        {"deal without a gold slot", FE_HIT, [](object&) { card_decision = 0; current_gold = -1; },
         [] { EXPECT_EQ(card_decision, 0); }},
        {"stay", FE_STICK, [](object&) { card_decision = 0; }, [] { EXPECT_EQ(card_decision, 2); }},
        {"secret", SECRET, [](object& b) { b.score = 12; b.linked_sprite = 3; },
         [] { EXPECT_EQ(scene, 12); EXPECT_EQ(episode, 3); EXPECT_TRUE(next_scene); EXPECT_FALSE(pick_up_sfx); }},
        {"back", FE_BACK, [](object& b) { b.score = 4; b.sector = 1; },
         [] { EXPECT_EQ(scene, 4); EXPECT_EQ(episode, 1); EXPECT_TRUE(next_scene); EXPECT_TRUE(pick_up_sfx); }},
        {"start", FE_START, [](object& b) { b.score = 6; b.sector = 0; },
         [] { EXPECT_EQ(scene, 6); EXPECT_EQ(episode, 0); EXPECT_TRUE(next_scene); EXPECT_TRUE(pick_up_sfx); }},
        {"accept", FE_ACCEPT, [](object&) { decision = 3; text_queue = 4; },
         [] { EXPECT_EQ(decision, 1); EXPECT_EQ(text_queue, 0); }},
        {"decline", FE_DECLINE, [](object&) { decision = 3; text_queue = 4; },
         [] { EXPECT_EQ(decision, 2); EXPECT_EQ(text_queue, 0); }},
        {"accept with no offer", FE_ACCEPT, [](object&) { decision = 0; text_queue = 4; },
         [] { EXPECT_EQ(decision, 0); EXPECT_EQ(text_queue, 4); }},
        {"quit from the camp", fe_type::QUIT_GAME, [](object&) { episode = 1; },
         [] { EXPECT_EQ(episode, 2); EXPECT_EQ(scene, 0); EXPECT_EQ(current_spawn, 8); EXPECT_TRUE(next_scene);
              EXPECT_FALSE(done); }},
        {"quit from the title", fe_type::QUIT_GAME, [](object&) { episode = 0; quitting = true; },
         [] { EXPECT_TRUE(done); EXPECT_FALSE(quitting); EXPECT_FALSE(next_scene); }},
    };
    // done and file_to_delete are preset so each row shows that the click sets file_to_delete to
    // -1 and that only quitting from the title sets done.
    for (const row& r : rows) {
        SCOPED_TRACE(r.label);
        Fresh();
        Clear_Requests();
        done = false;
        file_to_delete = 4;
        object& b = Button(8, r.type);
        r.setup(b);
        Click_At(1.5f, 1.5f);
        // Every listed code takes the click, whether or not it acts on it.
        EXPECT_FALSE(mouseleft);
        EXPECT_EQ(file_to_delete, -1);
        r.check();
    }
}

// These codes are hovered but have no click action: the click is consumed with no scene change, no
// sound and no dialog box in hud[2]. BACK1 and SINGLE are listed even though they have captions.
TEST_F(FrontButtons, CodesWithoutAClickOnlyConsumeIt) {
    for (int type : {fe_type::NEW_GAME, OPTIONS, BACK1, fe_type::SINGLE, FE_DELETE, FE_RIFLE, FE_MGUN, FE_CARD,
                     FE_CREDITS, FE_MKEYBOARD, FE_MONLY}) {
        SCOPED_TRACE(Code_Name(fe_type::names, type));
        Fresh();
        Clear_Requests();
        episode = 0;
        scene = 2;
        Button(8, type);
        Click_At(1.5f, 1.5f);
        EXPECT_FALSE(mouseleft);
        EXPECT_FALSE(next_scene);
        EXPECT_EQ(episode, 0);
        EXPECT_EQ(scene, 2);
        EXPECT_FALSE(stamp_sfx || pick_up_sfx || ok_sfx || medikit_sfx);
        EXPECT_FLOAT_EQ(hud[2].alpha, 0.0f);
    }
}

// The button would go to episode 1. Each of the three blockers (a pending new game, a pending
// scene change, a fade of 0.5 under 0.7) leaves the click untaken and the episode at 0.
TEST_F(FrontButtons, NoClickWhileAChangeIsPendingOrAChoiceBlinks) {
    object& b = Button(8, FE_BACK);
    b.score = 4;
    b.sector = 1;
    new_game = true;
    Click_At(1.5f, 1.5f);
    EXPECT_TRUE(mouseleft);
    EXPECT_EQ(episode, 0);
    new_game = false;
    next_scene = true;
    Click_At(1.5f, 1.5f);
    EXPECT_TRUE(mouseleft);
    EXPECT_EQ(episode, 0);
    next_scene = false;
    fade = 0.5f;
    Click_At(1.5f, 1.5f);
    EXPECT_TRUE(mouseleft);
    EXPECT_EQ(episode, 0);
}

// During an offer (decision 3) the click hides the Skip button and drops the hover without
// skipping. Without an offer it sets skip_text and plays the radio sound.
TEST_F(FrontButtons, SkipButtonOnlyOutsideAMissionOffer) {
    Button(8, FE_SKIP);
    decision = 3;
    Click_At(1.5f, 1.5f);
    EXPECT_FLOAT_EQ(sprite[8].alpha, 0.0f);
    EXPECT_EQ(menu_item, 99);
    EXPECT_FALSE(skip_text);
    decision = 0;
    radio_sfx = false;
    m_check = 8;  // caption already written: the click still plays the sound
    Click_At(1.5f, 1.5f);
    EXPECT_FLOAT_EQ(sprite[8].alpha, 1.0f);
    EXPECT_TRUE(skip_text);
    EXPECT_TRUE(radio_sfx);
    EXPECT_FALSE(mouseleft);
}

// Music: x is 0.5 and the click is at 1.5, so width = 1.0 and the volume is 1.0 / box_width 2.0 =
// 0.5. SFX: x is 5, the click is at 8 and box_width is 4, giving a width of 3 and a volume of
// 0.75. Only the music slider sets update_title.
TEST_F(FrontButtons, VolumeSlidersTakeTheClickPosition) {
    object& m = Button(8, FE_MUSIC, 1.0f);
    m.box_width = 2.0f;
    m.x = 0.5f;
    music_volume = 0.4f;
    Click_At(1.5f, 1.5f);
    EXPECT_FLOAT_EQ(m.width, 1.0f);
    EXPECT_FLOAT_EQ(music_volume, 0.5f);
    EXPECT_TRUE(update_title);
    EXPECT_TRUE(create_option);

    update_title = create_option = false;
    object& s = Button(9, FE_SFX, 5.0f);
    s.box_width = 4.0f;
    s.x = 5.0f;
    const float music = music_volume;
    Click_At(8.0f, 1.5f);
    EXPECT_FLOAT_EQ(s.width, 3.0f);
    EXPECT_FLOAT_EQ(sfx_volume, 0.75f);
    EXPECT_FLOAT_EQ(music_volume, music);
    EXPECT_FALSE(update_title);
    EXPECT_TRUE(create_option);
}

// The first click records the sprite index 8 in file_selected. The second opens slot 4, its
// sector_action: it goes to the name page (scene 5) with ok_sfx and player_type reset to 0.
TEST_F(FrontButtons, SaveSlotSelectThenOpen) {
    // An empty slot: the first click selects, the second goes to the name page.
    object& b = Button(8, fe_type::FILE);
    b.sector_action = 4;
    b.file_full = false;
    Click_At(1.5f, 1.5f);
    EXPECT_EQ(file_selected, 8);
    EXPECT_TRUE(stamp_sfx);
    EXPECT_FALSE(next_scene);
    EXPECT_EQ(current_file, -1);
    Clear_Requests();
    player_type = 1;
    Click_At(1.5f, 1.5f);
    EXPECT_FALSE(stamp_sfx);
    EXPECT_TRUE(ok_sfx);
    EXPECT_EQ(player_type, 0);
    EXPECT_EQ(current_file, 4);
    EXPECT_EQ(current_new_game, 1);
    EXPECT_EQ(episode, 0);
    EXPECT_EQ(scene, 5);
    EXPECT_TRUE(next_scene);
}

// Slot 6 is saved with act 2 and the act is then changed to 1, so a restored act of 2 proves the
// load. The saved state sets where play resumes, episode 1 scene 64 here, and no error box is
// shown.
TEST_F(FrontButtons, OpeningAFullSlotLoadsIt) {
    current_act = 2;
    global_objects[32] = 1;
    ASSERT_TRUE(SaveLevel(Save_Slot_Path(6)));
    current_act = 1;
    object& b = Button(8, fe_type::FILE);
    b.sector_action = 6;
    b.file_full = true;
    file_selected = 8;
    Click_At(1.5f, 1.5f);
    EXPECT_EQ(current_file, 6);
    EXPECT_EQ(current_new_game, 0);
    EXPECT_EQ(go_ahead, 2);
    EXPECT_TRUE(next_scene);
    EXPECT_EQ(current_act, 2);
    EXPECT_EQ(episode, 1);
    EXPECT_EQ(scene, 64);
    EXPECT_TRUE(platform::RecordedMessageBoxes().empty());
}

// Cutting the file to half its text damages it, and removing it makes it missing. current_act is
// set to 3 so the test can show that a failed load changes nothing.
TEST_F(FrontButtons, ASlotThatCannotBeReadStaysOnThePage) {
    // A damaged or a missing save, opened by a second click on the slot or by the create
    // button: the loader says why, and the page stays with the game state as it was.
    const struct {
        const char* what;
        bool missing;
        int opener;  // the clicked button's code
    } rows[] = {{"damaged, slot", false, fe_type::FILE},
                {"damaged, create button", false, FE_FILE_CREATE},
                {"missing, slot", true, fe_type::FILE}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        Fresh();
        ASSERT_TRUE(SaveLevel(Save_Slot_Path(6)));
        if (r.missing) {
            std::remove("data/save/savefile6.sav");
        } else {
            std::string text = Read_Text_File("data/save/savefile6.sav");
            text.resize(text.size() / 2);
            ASSERT_TRUE(Write_Text_File("data/save/savefile6.sav", text));
        }
        current_act = 3;
        // When the create button opens the slot, the slot sits at x 5 and the create button takes
        // index 8 at the default box, so the click at 1.5 hits only the create button.
        object& b = Button(r.opener == fe_type::FILE ? 8 : 3, fe_type::FILE, r.opener == fe_type::FILE ? 1.0f : 5.0f);
        b.sector_action = 6;
        b.file_full = true;
        file_selected = r.opener == fe_type::FILE ? 8 : 3;
        if (r.opener != fe_type::FILE) {
            Button(8, r.opener);
            create_file = true;
        }
        Click_At(1.5f, 1.5f);
        // Exactly one box: the loader's report of why the slot could not be read.
        EXPECT_EQ(platform::RecordedMessageBoxes().size(), 1u);
        EXPECT_FALSE(next_scene);
        EXPECT_EQ(current_file, -1);
        EXPECT_EQ(go_ahead, 0);
        EXPECT_EQ(episode, 0);
        EXPECT_EQ(scene, 2);
        EXPECT_EQ(current_act, 3);
    }
}

TEST_F(FrontButtons, ADamagedSlotSurvivesANewGameStartedInItsPlace) {
    // A slot damaged by one digit: the records page shows it empty, a player chooses it and
    // starts a new game, whose first save takes the slot. The refused file is kept beside it.
    player_rank = 7;
    ASSERT_TRUE(SaveLevel(Save_Slot_Path(4)));
    std::string damaged = Read_Text_File("data/save/savefile4.sav");
    const size_t rank_line = [&] {
        size_t at = 0;
        for (int line = 1; line < 136; ++line) at = damaged.find('\n', at) + 1;
        return at;
    }();
    ASSERT_EQ(damaged.compare(rank_line, 2, "7\n"), 0);
    damaged[rank_line] = '8';
    ASSERT_TRUE(Write_Text_File("data/save/savefile4.sav", damaged));

    object& slot = Button(8, fe_type::FILE);
    slot.sector_action = 4;
    // Setup_Objects marks the refused slot empty and shows one box. The two clicks that follow
    // select it and then open it as a new game.
    Setup_Objects(false); // the records page's entries, as the scene loader sets them up
    EXPECT_FALSE(slot.file_full);
    EXPECT_EQ(platform::RecordedMessageBoxes().size(), 1u); // the loader said why
    Click_At(1.5f, 1.5f);
    Click_At(1.5f, 1.5f);
    ASSERT_EQ(current_file, 4);
    ASSERT_EQ(current_new_game, 1);
    ASSERT_EQ(scene, 5); // the name page

    next_scene = false;
    // Button 8 is reset before it becomes the create button, so the slot's fields (sector_action,
    // file_full) do not carry over to it.
    sprite[8] = object{};
    Button(8, FE_CREATE);
    std::snprintf(lvl_text, sizeof lvl_text, "%s", "Newman");
    create_char = true;
    // The notice that the refused file was kept goes to stderr and is checked below.
    testing::internal::CaptureStderr();
    Click_At(1.5f, 1.5f);
    const std::string err = testing::internal::GetCapturedStderr();
    ASSERT_EQ(scene, 102); // the new game is under way, its first save made
    EXPECT_EQ(Read_Text_File("data/save/savefile4.sav.damaged.1"), damaged);
    EXPECT_NE(err.find("kept as data/save/savefile4.sav.damaged.1"), std::string::npos) << err;
    player_rank = 9;
    ASSERT_TRUE(LoadLevel(Save_Slot_Path(4), true));
    EXPECT_EQ(player_rank, 1); // the slot holds the new game
    EXPECT_STREQ(player_name, "Newman"); // under the name typed
}

// 40 is not taken as a slot: neither the file nor the scene changes.
TEST_F(FrontButtons, SlotNumberOutsideTheSlotsOpensNothing) {
    object& b = Button(8, fe_type::FILE);
    b.sector_action = 40;
    b.file_full = true;
    file_selected = 8;
    Click_At(1.5f, 1.5f);
    EXPECT_EQ(current_file, -1);
    EXPECT_FALSE(next_scene);
}

// The slot is sprite 3, numbered 9. The delete button is sprite 8, and the create button later
// reuses index 8.
TEST_F(FrontButtons, CreateAndDeleteButtonsOfTheSlotPage) {
    object& slot = Button(3, fe_type::FILE, 5.0f);
    slot.sector_action = 9;
    slot.file_full = true;
    file_selected = 3;
    animation_fx[3] = 7;
    message_x = -0.5f;
    message_y = 0.2f;
    message_width = 1.0f;
    message_height = 0.4f;

    // Delete: only with a full slot selected and nothing in progress.
    Button(8, FE_FILE_DELETE);
    delete_file = true;
    go_ahead = 2;
    // While go_ahead is 2, delete neither opens the box nor sounds.
    Click_At(1.5f, 1.5f);
    EXPECT_FLOAT_EQ(hud[2].alpha, 0.0f);
    EXPECT_FALSE(pick_up_sfx);
    go_ahead = 0;
    // m_check 8 stands for a caption already written for the delete button before the click.
    m_check = 8;
    Click_At(1.5f, 1.5f);
    EXPECT_TRUE(pick_up_sfx);
    EXPECT_FLOAT_EQ(hud[2].alpha, 1.0f);
    EXPECT_EQ(hud[2].id, 3);
    EXPECT_EQ(hud[2].fx_id, 7);
    EXPECT_EQ(hud[2].anim, 9);
    EXPECT_EQ(hud[2].anim_state, ANIM_LOOP);
    EXPECT_FLOAT_EQ(hud[2].x, -0.5f);
    EXPECT_FLOAT_EQ(hud[2].y, 0.2f);
    EXPECT_FLOAT_EQ(hud[2].width, 1.0f);
    EXPECT_FLOAT_EQ(hud[2].height, 0.4f);
    // These follow from the box's y: 0.2 − 0.05 = 0.15 and 0.2 + 0.025 = 0.225. The same offsets
    // give −0.05 and 0.025 for the options box at y 0.
    EXPECT_FLOAT_EQ(hud[40].y, 0.15f);
    EXPECT_FLOAT_EQ(hud[41].z, 0.225f);
    // file_to_delete holds the selected sprite index, 3, not the slot number 9.
    EXPECT_EQ(file_to_delete, 3);
    EXPECT_EQ(m_check, -1);

    // Create: opens the selected slot.
    hud[2].alpha = 0.0f;
    slot.file_full = false;
    Button(8, FE_FILE_CREATE);
    create_file = true;
    Click_At(1.5f, 1.5f);
    EXPECT_EQ(current_file, 9);
    EXPECT_EQ(scene, 5);
    EXPECT_TRUE(next_scene);
}

// With an empty slot selected, delete plays its sound but opens no box and marks nothing for
// deletion.
TEST_F(FrontButtons, EmptySlotDeleteOnlySounds) {
    object& slot = Button(3, fe_type::FILE, 5.0f);
    slot.sector_action = 9;
    slot.file_full = false;
    file_selected = 3;
    Button(8, FE_FILE_DELETE);
    delete_file = true;
    Click_At(1.5f, 1.5f);
    EXPECT_TRUE(pick_up_sfx);
    EXPECT_FLOAT_EQ(hud[2].alpha, 0.0f);
    EXPECT_EQ(file_to_delete, -1);
}

// The create button starts a game only on the name page, scene 5. The ten-letter name is kept to
// its first seven characters, and the typing buffer and letter count are cleared.
TEST_F(FrontButtons, NewGameFromTheNamePage) {
    Button(8, FE_CREATE);
    std::snprintf(lvl_text, sizeof lvl_text, "%s", "Maximilian");
    cur_letter = 10;
    create_char = true;
    scene = 2;
    Click_At(1.5f, 1.5f);
    EXPECT_EQ(episode, 0);  // only on the name page
    EXPECT_FALSE(next_scene);

    scene = 5;
    current_char = 2;
    Click_At(1.5f, 1.5f);
    EXPECT_EQ(episode, 1);
    EXPECT_EQ(scene, 102);
    EXPECT_EQ(current_new_game, 0);  // set to 1, then consumed by Init_Player
    EXPECT_TRUE(new_game);   // from the game start
    EXPECT_EQ(go_ahead, 2);
    EXPECT_TRUE(next_scene);
    EXPECT_EQ(fade_out, 10);
    EXPECT_EQ(c_fade_out, 10);
    EXPECT_TRUE(medikit_sfx);
    EXPECT_EQ(current_char, 0);
    EXPECT_STREQ(player_name, "Maximil");
    EXPECT_EQ(cur_letter, 0);
    for (char c : lvl_text) EXPECT_EQ(c, 0);
}

// Three cases in turn: no quick save goes to the records page, scene 2; an unreadable one shows
// one box and still goes there; a readable one starts its cutscene at episode 1, scene 82.
TEST_F(FrontButtons, LoadGameButton) {
    Advance_Ms(500);
    Button(8, fe_type::LOAD_GAME);
    episode = 0;
    scene = 1;
    Click_At(1.5f, 1.5f);  // no quick save: the service records, where a saved game goes on
    EXPECT_FALSE(new_game);
    EXPECT_TRUE(pick_up_sfx);
    EXPECT_TRUE(next_scene);
    EXPECT_EQ(episode, 0);
    EXPECT_EQ(scene, 2);
    EXPECT_TRUE(platform::RecordedMessageBoxes().empty());  // nothing went wrong

    // One that cannot be read is told, and the button still leads to the records.
    next_scene = pick_up_sfx = false;
    scene = 1;
    { std::FILE* f = std::fopen("OMG.sav", "w"); ASSERT_NE(f, nullptr); std::fputs("7\n", f); std::fclose(f); }
    Click_At(1.5f, 1.5f);
    EXPECT_FALSE(new_game);
    EXPECT_TRUE(next_scene);
    EXPECT_EQ(scene, 2);
    EXPECT_EQ(platform::RecordedMessageBoxes().size(), 1u);

    next_scene = pick_up_sfx = false;
    current_act = 3;
    // The quick save is written with act 3 and the act then set to 1, so that the load is seen to
    // take effect.
    ASSERT_TRUE(SaveLevel([] { sString s{}; std::snprintf(s.s, sizeof s.s, "OMG"); return s; }()));
    current_act = 1;
    Click_At(1.5f, 1.5f);
    EXPECT_TRUE(new_game);
    EXPECT_EQ(new_game_timer, 1500);
    // Equals the 500 ms the clock was advanced at the start of the test.
    EXPECT_EQ(flash_timer, 500);
    EXPECT_TRUE(pick_up_sfx);
    EXPECT_EQ(fade_out, 15);
    EXPECT_TRUE(cutscene);
    EXPECT_EQ(episode, 1);
    EXPECT_EQ(scene, 82);
    EXPECT_FALSE(next_scene);  // the main tick raises it when the timer passes
}

// The options box takes its look from animation_fx[14], a height of twice message_height (0.8) and
// y 0, with both extra hud entries shown. MULTI opens the same box with animation 1, leaves
// hud[42] hidden and does not set in_options.
TEST_F(FrontButtons, OptionsBoxes) {
    animation_fx[14] = 11;
    message_x = -0.5f;
    message_y = 0.2f;
    message_width = 1.0f;
    message_height = 0.4f;
    Button(8, FE_OPTIONS);
    Click_At(1.5f, 1.5f);
    EXPECT_FLOAT_EQ(hud[2].alpha, 1.0f);
    EXPECT_EQ(hud[2].id, 14);
    EXPECT_EQ(hud[2].fx_id, 11);
    EXPECT_FLOAT_EQ(hud[2].height, 0.8f);
    EXPECT_FLOAT_EQ(hud[2].y, 0.0f);
    EXPECT_EQ(hud[2].anim, 0);
    EXPECT_EQ(hud[2].anim_state, ANIM_ONCE);
    EXPECT_FLOAT_EQ(hud[40].y, -0.05f);
    EXPECT_FLOAT_EQ(hud[41].z, 0.025f);
    EXPECT_FLOAT_EQ(hud[42].alpha, 1.0f);
    EXPECT_FLOAT_EQ(hud[43].alpha, 1.0f);
    EXPECT_TRUE(in_options);

    Fresh();
    in_options = false;
    Button(8, MULTI);
    Click_At(1.5f, 1.5f);
    EXPECT_FLOAT_EQ(hud[2].alpha, 1.0f);
    EXPECT_EQ(hud[2].anim, 1);
    EXPECT_FLOAT_EQ(hud[42].alpha, 0.0f);
    EXPECT_FALSE(in_options);
}

TEST_F(FrontButtons, ApplyingOptionsWritesTheConfiguration) {
    Button(8, FE_OPTION_CREATE);
    create_option = false;
    // With create_option false the click writes no configuration file.
    Click_At(1.5f, 1.5f);  // nothing to apply
    EXPECT_FALSE(std::filesystem::exists("data/save/varnoth.cfg"));

    create_option = true;
    changed_video = false;
    music_volume = 0.25f;
    Click_At(1.5f, 1.5f);
    EXPECT_FALSE(create_option);
    EXPECT_TRUE(pick_up_sfx);
    const std::string cfg = Read_Text_File("data/save/varnoth.cfg");
    // The first line of the configuration is the music volume, printed with six decimals.
    EXPECT_EQ(cfg.substr(0, cfg.find('\n')), "0.250000");
}

TEST_F(FrontButtons, VersionButtonOpensTheVersionPage) {
    // A stand-in opener on the search path records the address it is given.
    const std::filesystem::path bin = dir.path() / "bin";
    std::filesystem::create_directories(bin);
    const std::filesystem::path log = dir.path() / "opened.txt";
    // The script writes its argument to a .part file and renames it, so the polling below never
    // reads a half-written log.
    Write_Text_File((bin / "xdg-open").string(), "#!/bin/sh\nprintf '%s' \"$1\" > '" + log.string() + ".part'\nmv '" +
                                                    log.string() + ".part' '" + log.string() + "'\n");
    std::filesystem::permissions(bin / "xdg-open", std::filesystem::perms::owner_all);
    const char* old_path = std::getenv("PATH");
    const std::string saved = old_path ? old_path : "";
    // Only the script's directory and the system ones stay on the search path, so the button's
    // launch finds this xdg-open.
    setenv("PATH", (bin.string() + ":/usr/bin:/bin").c_str(), 1);

    Button(8, FE_VERSION1);
    Click_At(1.5f, 1.5f);
    // Waits up to 500 × 10 ms = 5 s for the launched process to write the log.
    for (int i = 0; i < 500 && !std::filesystem::exists(log); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // The path is restored before the checks, so a failed expectation does not leave it changed.
    setenv("PATH", saved.c_str(), 1);
    EXPECT_EQ(Read_Text_File(log.string()), VERSION_PAGE_URL);
    EXPECT_FALSE(next_scene);
}

} // namespace

namespace {

TEST_F(FrontButtons, ApplyingVideoOptionsReopensTheWindow) {
    fullscreen = false;
    saved_window_posX = saved_window_posY = 0;
    new_sc_width = 1280;
    new_sc_height = 800;
    changed_video = true;
    create_option = true;
    Button(8, FE_OPTION_CREATE);
    Click_At(1.5f, 1.5f);
    EXPECT_TRUE(platform::HasWindow());
    EXPECT_EQ(episode, 10);  // a new window starts at the boot scene
    EXPECT_EQ(scene, 0);
    EXPECT_FALSE(changed_video);
    EXPECT_FALSE(create_option);
    EXPECT_TRUE(pick_up_sfx);
    const std::string cfg = Read_Text_File("data/save/varnoth.cfg");
    EXPECT_NE(cfg.find("\n1280\n800\n"), std::string::npos) << cfg;
    // Closes the window the click opened.
    KillGLWindow();
}

TEST_F(FrontButtons, AWindowThatCannotBeReopenedEndsTheProgram) {
    // The snapshots of the run go with it; the configuration keeps what worked.
    ASSERT_TRUE(Write_Text_File("scene/episode2/scene0.tmp", "snapshot"));
    // The fast style runs the block in a forked child, so the exit ends only the child and the
    // checks afterwards run in the parent.
    GTEST_FLAG_SET(death_test_style, "fast");
    EXPECT_EXIT(
        {
            // A display that offers neither the size nor its desktop's own mode.
            platform::SetDesktopResolution(1920, 1200);
            platform::SetOfferedDisplayModes({{1024, 768}});
            platform::SetRecordMessageBoxes(true, platform::IDNO);
            fullscreen = true;
            new_sc_width = 1280;
            new_sc_height = 800;
            changed_video = true;
            create_option = true;
            Button(8, FE_OPTION_CREATE);
            Click_At(1.5f, 1.5f);
            std::exit(3);  // not reached
        },
        ::testing::ExitedWithCode(1), ""); // a failure, for whoever started the game
    // Run after the child exits: the snapshot is gone, and no configuration was written for the
    // size that failed.
    EXPECT_FALSE(std::filesystem::exists("scene/episode2/scene0.tmp"));
    EXPECT_FALSE(std::filesystem::exists("data/save/varnoth.cfg"));
}

} // namespace
