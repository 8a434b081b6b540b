// The scene's data files: tile map, points, nodes, object file and HUD layout, with the
// refusals of truncated and oversized files.
#include "test_content_util.h"

#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "common/game_state.h"
#include "common/scene_state.h"
#include "common/story_state.h"
#include "common/world_state.h"
#include "content/content_state.h"
#include "content/dialogue_lines.h"
#include "content/scene_files.h"
#include "content/scene_reset.h"
#include "content/texture_list.h"
#include "content/writers/scene_writers.h"
#include "main/startup.h"

namespace {

class SceneFiles : public ContentDir {
protected:
    // Each test starts from freshly allocated record tables and a fixed six-slot texture list. The
    // loaders under test read collision, kinds and sheets from these tables, so every expectation
    // below depends on them.
    void SetUp() override {
        ContentDir::SetUp();
        Allocate_Records();
        // A texture list of 6 slots: kinds 0, 1, 2, 3, 4, 5, sheets 0..2 for the animated ones.
        delete[] texID;
        // The old texID array is replaced by six zeroed entries, so its length matches numsubmtls.
        texID = new unsigned int[6]();
        numsubmtls = 6;
        for (int i = 0; i < 6; ++i) {
            texture_fx[i] = i;
            animation_fx[i] = -1;
        }
        // Only slots 2, 3 and 4 are animated, with sheets 0, 1 and 2; the rest hold -1. The object
        // and HUD tests rely on this: a kind 3 record takes fx_id 1 and a kind 2 record takes 0.
        animation_fx[2] = 0;
        animation_fx[3] = 1;
        animation_fx[4] = 2;
        // Outdoor collision rules and a level outside the lab pair are the baseline that the tile
        // tests change case by case.
        in_dungeon = false;
        Level = 0;
    }
    // Tear-down runs in the reverse order of set-up: records are freed, the slot count is cleared,
    // and the base teardown runs last.
    void TearDown() override {
        Free_Records();
        numsubmtls = 0;
        ContentDir::TearDown();
    }
};

// Wraps Make_sString so that the loaders taking scene names can be called with string literals.
sString S(const char* s) { return Make_sString(s); }

} // namespace

// ---- Tile map ----

TEST_F(SceneFiles, TileCollisionCodes) {
    // Each case gives the tile number, whether the dungeon rules apply, and the collision code and
    // bottle count expected after loading it.
    struct Case {
        int tile;
        bool dungeon;
        int col;
        int bottles;
    } cases[] = {
        {480, false, 9, 0}, {483, false, 9, 0}, {484, false, 0, 0}, {31, false, 0, 0},  {32, false, 7, 0},
        {287, false, 7, 0}, {288, false, 0, 0}, {479, false, 0, 0}, {495, false, 0, 0}, {496, false, 7, 0},
        {501, false, 7, 0}, {502, false, 0, 1}, {503, false, 0, 0}, {504, false, 0, 1}, {0, false, 0, 0},
        {0, true, 1, 0},    {1, true, 0, 0},
    };
    // Each case writes a one-cell map: width 1, height 1, then the cell's tile and its set byte.
    // For example, tile 502 outdoors gives collision 0 and one bottle, while tile 0 in the dungeon
    // gives collision 1.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "tile " << c.tile << " dungeon " << c.dungeon);
        in_dungeon = c.dungeon;
        WriteText("m.bg", "1\n1\n" + std::to_string(c.tile) + "\n1\n");
        EXPECT_TRUE(Load_BG(S("m")));
        EXPECT_EQ(MAP_WIDTH, 1);
        EXPECT_EQ(MAP_HEIGHT, 1);
        EXPECT_EQ(MAP_TILES, 1);
        EXPECT_EQ(tiles[0], c.tile);
        EXPECT_EQ(map_set[0], 1);
        EXPECT_EQ(map_col[0], c.col);
        // The count is checked after every load, so each Load_BG must start it again from zero:
        // loading 502 and then 503 reads 1 and then 0.
        EXPECT_EQ(total_no_bottles, c.bottles);
    }
    // No valid map in the table raises a box.
    EXPECT_TRUE(Boxes().empty());
}

// On the two lab levels story flag 20 swaps the tile variants after the collision code is taken.
TEST_F(SceneFiles, LabTileSwap) {
    // Each case gives the level, the value of story flag 20, the tile written, and the tile
    // expected back.
    struct Case {
        int level, flag, tile, read_back;
    } cases[] = {
        {36, 1, 406, 390}, {37, 1, 459, 443}, {36, 0, 390, 406}, {37, 0, 443, 459},
        {36, 2, 406, 406}, {36, 1, 390, 390}, {12, 1, 406, 406}, {12, 0, 390, 390},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << " flag " << c.flag << " tile " << c.tile);
        Level = c.level;
        global_objects[20] = (char)c.flag;
        // The map is two cells wide. The second cell is tile 100, whose collision code 7 shows
        // that the swap leaves the codes of its neighbours alone. The swap goes 406 to 390 when
        // the flag is 1 and back when it is 0. With flag 2 or on level 12, nothing changes.
        WriteText("m.bg", "2\n1\n" + std::to_string(c.tile) + "\n0\n100\n0\n");
        Load_BG(S("m"));
        EXPECT_EQ(tiles[0], c.read_back);
        EXPECT_EQ(map_col[0], 0);
        EXPECT_EQ(map_col[1], 7);
    }
    // Flag 20 is cleared so the swap cannot reach later tests.
    global_objects[20] = 0;
}

// A missing map is silent: an all-zero map of the previous size. A refused map is reported and
// applies nothing.
TEST_F(SceneFiles, TileMapMissingAndRefused) {
    // The four cells are tiles 40, 41, 480 and 5. The third cell's set byte 2 shows that set
    // values other than 0 and 1 are stored unchanged.
    WriteText("m.bg", "2\n2\n40\n1\n41\n0\n480\n2\n5\n0\n");
    Load_BG(S("m"));
    ASSERT_EQ(MAP_TILES, 4);
    EXPECT_EQ(map_set[2], 2); // the set byte is kept as read
    // A missing file returns true with no box. It zeroes the tables but keeps the previous 2 x 2
    // size.
    EXPECT_TRUE(Load_BG(S("absent")));
    EXPECT_TRUE(Boxes().empty());
    EXPECT_EQ(MAP_WIDTH, 2);
    EXPECT_EQ(MAP_HEIGHT, 2);
    EXPECT_EQ(tiles[0], 0);
    EXPECT_EQ(map_col[2], 0);
    EXPECT_EQ(map_set[0], 0);

    // Each bad text is loaded over a good 2 x 2 map. The limit on each side is 150, and a set byte
    // must fit 0 to 255. The "ends early" text stops before the third cell's set byte.
    const std::vector<std::pair<const char*, std::string>> bad = {
        {"wider than 150", "151\n1\n" + std::string("0\n0\n")},
        {"taller than 150", "1\n151\n"},
        {"negative", "-1\n-1\n"},
        {"ends early", "2\n2\n40\n1\n41\n0\n480\n"},
        {"not a number", "2\n1\n40\n1\nx\n0\n"},
        {"set beyond a byte", "2\n1\n40\n256\n41\n0\n"},
        {"negative set", "2\n1\n40\n-1\n41\n0\n"},
        {"empty", ""},
    };
    for (const auto& [what, text] : bad) {
        SCOPED_TRACE(what);
        WriteText("m.bg", "2\n2\n40\n1\n41\n0\n480\n1\n5\n0\n");
        Load_BG(S("m"));
        WriteText("m.bg", text);
        platform::ClearRecordedMessageBoxes();
        // The loader still returns true on a refused map. The refusal keeps the old size but
        // leaves the tiles and collision codes zeroed and the bottle count at 0.
        EXPECT_TRUE(Load_BG(S("m")));
        EXPECT_EQ(OnlyBox().text, "Couldn't load sceneX.bg");
        EXPECT_EQ(OnlyBox().caption, "ERROR");
        EXPECT_EQ(MAP_WIDTH, 2);
        EXPECT_EQ(tiles[0], 0);
        EXPECT_EQ(map_col[2], 0);
        EXPECT_EQ(total_no_bottles, 0);
    }
    // The largest map loads whole.
    writers::TileMap big{150, 150, std::vector<int>(22500, 33), {}};
    big.tiles[22499] = 480;
    ASSERT_TRUE(writers::Write_Tile_Map("big.bg", big));
    platform::ClearRecordedMessageBoxes();
    Load_BG(S("big"));
    EXPECT_TRUE(Boxes().empty());
    EXPECT_EQ(MAP_TILES, 22500);
    EXPECT_EQ(map_col[22499], 9);
    EXPECT_EQ(map_col[0], 7);
}

// ---- Points and nodes ----

TEST_F(SceneFiles, PointRecordInFileOrder) {
    // The record's values are read in this order: x, y, anim_state, anim, the active flag, speed,
    // score, c1, c2, c3 and c4. That makes 11 values after the count.
    const std::string rec = "1.5\n2.0\n3\n4\n1\n0.25\n7\n6\n2\n0\n0\n";
    WriteText("s.pt", "1\n" + rec);
    WriteText("s.nde", "1\n" + rec);
    EXPECT_TRUE(LoadPoints(S("s")));
    EXPECT_TRUE(LoadNodes(S("s")));
    EXPECT_TRUE(Boxes().empty());
    // Points and nodes share the a_point record and its file layout, so one record is checked
    // through both loaders.
    for (const a_point* p : {&points[0], &nodes[0]}) {
        EXPECT_FLOAT_EQ(p->x, 1.5f);
        EXPECT_FLOAT_EQ(p->y, 2.0f);
        EXPECT_EQ(p->anim_state, 3);
        EXPECT_EQ(p->anim, 4);
        EXPECT_FLOAT_EQ(p->speed, 0.25f);
        EXPECT_EQ(p->score, 7);
        EXPECT_EQ(p->c1, 6);
        EXPECT_EQ(p->c2, 2);
        EXPECT_EQ(p->c3, 0);
        EXPECT_EQ(p->c4, 0);
    }
    EXPECT_EQ(no_points, 1);
    EXPECT_EQ(no_nodes, 1);
    // The file's active flag here is 1. Only the node table keeps it.
    EXPECT_FALSE(points[0].active); // points start inactive
    EXPECT_TRUE(nodes[0].active);   // nodes keep the file's flag
}

// Missing, truncated and oversized point files: the box, an empty table and a count of 0.
TEST_F(SceneFiles, PointFilesRefused) {
    writers::Point p{};
    p.x = 1;
    // 400 points and 100 nodes are the largest counts accepted, since 401 and 101 are refused
    // below.
    const std::vector<writers::Point> full_pts(400, p), full_nodes(100, p);
    struct Case {
        const char* what;
        std::string text; // empty: no file
        bool nodes;
    };
    const std::string rec = "1\n2\n0\n0\n1\n0\n0\n1\n0\n0\n0\n";
    // "points ends early" declares 2 records but holds 1 record and 2 values. "real as count"
    // shows that a count must be a whole number.
    std::vector<Case> cases = {
        {"points missing", "", false},
        {"nodes missing", "", true},
        {"points ends early", "2\n" + rec + "1\n2\n", false},
        {"nodes ends early", "1\n1\n2\n", true},
        {"points 401", "401\n", false},
        {"nodes 101", "101\n", true},
        {"negative count", "-1\n", false},
        {"real as count", "1.5\n" + rec, true},
        {"word in record", "1\n1\n2\nthree\n0\n1\n0\n0\n1\n0\n0\n0\n", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A previous scene's full table.
        writers::Write_Points("prev.pt", full_pts);
        writers::Write_Points("prev.nde", full_nodes);
        LoadPoints(S("prev"));
        LoadNodes(S("prev"));
        ASSERT_EQ(no_points, 400);
        ASSERT_EQ(no_nodes, 100);
        // The files are removed so that an empty text really means the file is absent.
        std::filesystem::remove("s.pt");
        std::filesystem::remove("s.nde");
        if (!c.text.empty()) WriteText(c.nodes ? "s.nde" : "s.pt", c.text);
        platform::ClearRecordedMessageBoxes();
        // Both loaders return true even after a refusal. The box they raise uses OK and the
        // exclamation icon.
        EXPECT_TRUE(c.nodes ? LoadNodes(S("s")) : LoadPoints(S("s")));
        EXPECT_EQ(OnlyBox().text, c.nodes ? "Couldn't load scene.nde" : "Couldn't load scene.pnt");
        EXPECT_EQ(OnlyBox().caption, "ERROR");
        EXPECT_EQ(OnlyBox().flags, platform::MB_OK | platform::MB_ICONEXCLAMATION);
        EXPECT_EQ(c.nodes ? no_nodes : no_points, 0);
        EXPECT_EQ(c.nodes ? nodes[0].x : points[0].x, 0.0f);
        EXPECT_EQ(c.nodes ? nodes[99].x : points[399].x, 0.0f);
    }
}

// ---- Object file ----

namespace {

// Builds a record with a distinct value in every field, so the read-back test can match each
// field. The id picks the texture slot, and the tests accept 0 to 5, the fixture's six slots. All
// the geometry stays well inside 1000 units.
writers::ObjectRec Rec(int id, int anim) {
    writers::ObjectRec r;
    r.x = 0.5f;
    r.y = -0.25f;
    r.width = 0.2f;
    r.height = 0.3f;
    r.w = 0.55f;
    r.z = -0.2f;
    r.box_width = 0.1f;
    r.box_height = 0.05f;
    r.id = id;
    r.score = 12;
    r.anim_state = 2;
    r.anim = anim;
    r.alpha = 0.75f;
    r.linked_sprite = -1;
    r.priority = 3;
    r.type = 46;
    r.grab_switch = 1;
    r.mouseover = 0;
    r.sector = 5;
    r.sector_action = 6;
    r.onCreate = 7;
    r.onCreate_action = 8;
    r.rank = 9;
    r.onDeath_action = 10;
    r.light = 0.5f;
    r.global_flag = 11;
    return r;
}

} // namespace

TEST_F(SceneFiles, ObjectFileFillsSpritesAndHeader) {
    // The eight header values fill game_mode, no_of_keyframes, game_time, fade_in, fade_out,
    // scene_shake, music_loop and g_type. no_sprites comes from the number of records, 2 here.
    writers::SceneHeader h{3, 4, 60, 2, 5, 1, 7, 9};
    // The fx_id of 33 is preset on both sprites to tell the kinds apart. Kind 1 keeps whatever
    // fx_id the sprite had, while kind 3 overwrites it with its slot's sheet, 1.
    sprite[0].fx_id = 33;
    sprite[1].fx_id = 33;
    sprite[0].kills = 2.5f; // not carried by the file
    ASSERT_TRUE(writers::Write_Object_File("s.dat", h, {Rec(1, 4), Rec(3, 5)}));
    ASSERT_TRUE(Read_Object_File("s.dat"));
    EXPECT_TRUE(Boxes().empty());
    EXPECT_EQ(game_mode, 3);
    EXPECT_EQ(no_sprites, 2);
    EXPECT_EQ(no_of_keyframes, 4);
    EXPECT_EQ(game_time, 60);
    EXPECT_EQ(fade_in, 2);
    EXPECT_EQ(fade_out, 5);
    EXPECT_EQ(scene_shake, 1);
    EXPECT_EQ(music_loop, 7);
    EXPECT_EQ(g_type, 9);
    const object& a = sprite[0];
    EXPECT_FLOAT_EQ(a.x, 0.5f);
    EXPECT_FLOAT_EQ(a.y, -0.25f);
    EXPECT_FLOAT_EQ(a.box_height, 0.05f);
    // Rec sets no u or v values. The reader fills these texture coordinates itself, checked here
    // at u[1] and v[2], which both equal 1.
    EXPECT_FLOAT_EQ(a.u[1], 1.0f);
    EXPECT_FLOAT_EQ(a.v[2], 1.0f);
    EXPECT_EQ(a.id, 1);
    EXPECT_EQ(a.fx_id, 33); // kind 1: fx_id kept
    EXPECT_EQ(sprite[1].fx_id, 1); // kind 3: the slot's sheet
    EXPECT_EQ(a.score, 12);
    EXPECT_EQ(a.anim, 4);
    // base_anim is copied from the record's anim: 4 for the first sprite and 5 for the second.
    EXPECT_EQ(a.base_anim, 4);
    EXPECT_EQ(sprite[1].base_anim, 5);
    EXPECT_FLOAT_EQ(a.alpha, 0.75f);
    EXPECT_EQ(a.linked_sprite, -1);
    EXPECT_EQ(a.priority, 3);
    EXPECT_EQ(a.type, 46);
    EXPECT_TRUE(a.grab_switch);
    EXPECT_FALSE(a.mouseover);
    EXPECT_EQ(a.sector, 5);
    EXPECT_EQ(a.sector_action, 6);
    EXPECT_EQ(a.onCreate, 7);
    EXPECT_EQ(a.onCreate_action, 8);
    EXPECT_EQ(a.rank, 9);
    EXPECT_EQ(a.onDeath_action, 10);
    EXPECT_FLOAT_EQ(a.light, 0.5f);
    EXPECT_EQ(a.global_flag, 11);
    EXPECT_FLOAT_EQ(a.kills, 2.5f);
}

// Truncated, oversized and out-of-list object files and HUD layouts are refused whole.
TEST_F(SceneFiles, ObjectFilesRefused) {
    writers::SceneHeader h{3, 0, 0, 0, 0, 0, 0, 0};
    // 750 scene objects and 75 HUD items are the largest counts accepted. The 751 and 76 files are
    // one over each limit.
    ASSERT_TRUE(writers::Write_Object_File("full.dat", h, std::vector<writers::ObjectRec>(750, Rec(0, 0))));
    ASSERT_TRUE(writers::Write_Object_File("fullhud.dat", h, std::vector<writers::ObjectRec>(75, Rec(0, 0))));
    ASSERT_TRUE(writers::Write_Object_File("751.dat", h, std::vector<writers::ObjectRec>(751, Rec(0, 0))));
    ASSERT_TRUE(writers::Write_Object_File("76.dat", h, std::vector<writers::ObjectRec>(76, Rec(0, 0))));
    // Ids 6 and -1 lie outside the six texture slots.
    ASSERT_TRUE(writers::Write_Object_File("slot6.dat", h, {Rec(0, 0), Rec(6, 0)}));
    ASSERT_TRUE(writers::Write_Object_File("slotneg.dat", h, {Rec(-1, 0)}));
    ASSERT_TRUE(writers::Write_Object_File("two.dat", h, {Rec(0, 0), Rec(0, 0)}));
    // Cut inside the second record.
    std::string two;
    {
        // The second file is read raw so it can be cut 12 bytes before its end, which falls inside
        // its second record.
        std::FILE* f = std::fopen("two.dat", "r");
        char buf[8192];
        size_t n = std::fread(buf, 1, sizeof buf, f);
        std::fclose(f);
        two.assign(buf, n);
    }
    WriteText("cut.dat", two.substr(0, two.size() - 12));
    // This header gives kind 3 and a count of 1, then stops before the header is complete.
    WriteText("header.dat", "3\n1\n0\n0\n");
    // A scene kind the game does not have: a scene of no kind would run none of its steps.
    ASSERT_TRUE(writers::Write_Object_File("kind6.dat", writers::SceneHeader{6, 0, 0, 0, 0, 0, 0, 0}, {Rec(0, 0)}));
    ASSERT_TRUE(writers::Write_Object_File("kindneg.dat", writers::SceneHeader{-1, 0, 0, 0, 0, 0, 0, 0}, {Rec(0, 0)}));
    const char* cases[] = {"751.dat",    "slot6.dat",  "slotneg.dat", "cut.dat",
                           "header.dat", "absent.dat", "kind6.dat",   "kindneg.dat"};
    for (const char* c : cases) {
        SCOPED_TRACE(c);
        // Each case first loads a full scene and then plants sentinel values. A refused file
        // returns false and sets no_sprites to 0, but leaves game_mode and the sprite data as they
        // were.
        ASSERT_TRUE(Read_Object_File("full.dat"));
        game_mode = 3;
        sprite[0].x = 9.0f;
        platform::ClearRecordedMessageBoxes();
        EXPECT_FALSE(Read_Object_File(c));
        EXPECT_EQ(OnlyBox().text, "Couldn't load sceneX.dat");
        EXPECT_EQ(OnlyBox().caption, "ERROR");
        EXPECT_EQ(no_sprites, 0);
        EXPECT_EQ(game_mode, 3);
        EXPECT_FLOAT_EQ(sprite[0].x, 9.0f);
    }
    // There is no 751 case for the HUD, because its cap is 75. There are no kind cases either,
    // because the HUD's kind is dropped. Unlike Read_Object_File, LoadHud returns true after a
    // refusal.
    const char* hud_cases[] = {"76.dat", "slot6.dat", "cut.dat", "header.dat", "absent.dat"};
    for (const char* c : hud_cases) {
        SCOPED_TRACE(std::string("hud ") + c);
        LoadHud("fullhud.dat");
        ASSERT_EQ(hud_no_sprites, 75);
        hud[0].x = 9.0f;
        platform::ClearRecordedMessageBoxes();
        EXPECT_TRUE(LoadHud(c));
        EXPECT_EQ(OnlyBox().text, "Couldn't load hud.dat");
        EXPECT_EQ(hud_no_sprites, 0);
        EXPECT_FLOAT_EQ(hud[0].x, 9.0f);
    }
}

// Places and sizes beyond a thousand units (no map or page of the game comes near) are
// refused with the record and the value; the edges load.
TEST_F(SceneFiles, PlacesBeyondAThousandUnitsAreRefused) {
    struct row {
        // The field numbers index the geom array built below.
        int field; // 0 x, 1 y, 2 width, 3 height, 4 w, 5 z, 6 box_width, 7 box_height
        float value;
        const char* says; // empty: the file loads
    };
    // The bound is inclusive: -1000 and 1000 load, while -1000.5 and 1001 are refused. The message
    // names the zero-based record, the field and the value as printed, for example "1e+06".
    const row rows[] = {
        {0, -1e30f, "object 1's x is -1e+30, beyond 1000 units"},
        {1, 1001.0f, "object 1's y is 1001, beyond 1000 units"},
        {2, 3e38f, "object 1's width is 3e+38, beyond 1000 units"},
        {5, -1000.5f, "object 1's z is -1000.5, beyond 1000 units"},
        {7, 1e6f, "object 1's box_height is 1e+06, beyond 1000 units"},
        {0, -1000.0f, ""},
        {6, 1000.0f, ""},
    };
    writers::SceneHeader h{3, 0, 0, 0, 0, 0, 0, 0};
    for (const row& r : rows) {
        SCOPED_TRACE(std::to_string(r.field) + " = " + std::to_string(r.value));
        writers::ObjectRec bad = Rec(0, 0);
        // Maps each field number to a member of the second record, so each row changes exactly one
        // value.
        float* geom[8] = {&bad.x, &bad.y, &bad.width, &bad.height, &bad.w, &bad.z, &bad.box_width, &bad.box_height};
        *geom[r.field] = r.value;
        ASSERT_TRUE(writers::Write_Object_File("o.dat", h, {Rec(0, 0), bad}));
        ASSERT_TRUE(writers::Write_Object_File("h.dat", h, {Rec(0, 0), bad}));
        // The same bad record is checked through both the scene loader and the HUD loader.
        for (bool hud_layout : {false, true}) {
            platform::ClearRecordedMessageBoxes();
            testing::internal::CaptureStderr();
            if (hud_layout) {
                LoadHud("h.dat");
            } else {
                Read_Object_File("o.dat");
            }
            const std::string err = testing::internal::GetCapturedStderr();
            // A row with an empty message must load both records with no box.
            if (*r.says) {
                EXPECT_EQ(OnlyBox().text, hud_layout ? "Couldn't load hud.dat" : "Couldn't load sceneX.dat");
                EXPECT_NE(err.find(r.says), std::string::npos) << err;
                EXPECT_EQ(hud_layout ? hud_no_sprites : no_sprites, 0);
            } else {
                EXPECT_TRUE(Boxes().empty()) << err;
                EXPECT_EQ(hud_layout ? hud_no_sprites : no_sprites, 2);
            }
        }
    }
    // Points and nodes the same.
    struct point_row {
        const char* x;
        const char* y;
        const char* says;
    };
    // For points, the message names the zero-based point and both of its coordinates. The corner
    // at -1000, 1000 loads.
    for (const point_row& r : {point_row{"-1e30", "0.5", "point 0 at -1e+30, 0.5 lies beyond 1000 units"},
                               point_row{"0.5", "1000.01", "point 0 at 0.5, 1000.01 lies beyond 1000 units"},
                               point_row{"-1000", "1000", ""}}) {
        SCOPED_TRACE(std::string(r.x) + ", " + r.y);
        WriteText("p.pt", std::string("1\n") + r.x + "\n" + r.y + "\n0\n0\n0\n0.0\n0\n1\n0\n0\n0\n");
        platform::ClearRecordedMessageBoxes();
        testing::internal::CaptureStderr();
        LoadPoints(S("p"));
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(no_points, *r.says ? 0 : 1);
        if (*r.says) {
            EXPECT_NE(err.find(r.says), std::string::npos) << err;
        } else {
            EXPECT_TRUE(Boxes().empty()) << err;
        }
    }
}

// The HUD layout: the score is dropped, animation indices are brought into range, and the
// message-box geometry comes from HUD item 2 whether or not the layout was read.
TEST_F(SceneFiles, HudLayout) {
    // The HUD's header kind of 1 is read but dropped, so game_mode keeps the 3 set below.
    writers::SceneHeader h{1, 0, 0, 0, 0, 0, 0, 0};
    // An anim of 150 or -1 becomes 0, while 149 is kept. So the kept range ends at 149.
    std::vector<writers::ObjectRec> recs = {Rec(0, 150), Rec(3, -1), Rec(2, 149)};
    recs[2].x = 0.1f;
    recs[2].y = 0.2f;
    recs[2].width = 0.3f;
    recs[2].height = 0.4f;
    ASSERT_TRUE(writers::Write_Object_File("hud.dat", h, recs));
    // These values are planted to show what the load keeps and what it resets. score 77 stays in
    // place of the file's 12, and base_anim 5 stays. cur values of 150 and -3 become 0, and fx_id
    // 50 on a kind 0 item becomes 0.
    hud[0].score = 77;
    hud[0].cur = 150;
    hud[1].cur = -3;
    hud[0].fx_id = 50;
    hud[2].base_anim = 5;
    game_mode = 3;
    EXPECT_TRUE(LoadHud("hud.dat"));
    EXPECT_TRUE(Boxes().empty());
    EXPECT_EQ(game_mode, 3); // the header's other values are dropped
    EXPECT_EQ(hud_no_sprites, 3);
    EXPECT_EQ(hud[0].score, 77);
    EXPECT_EQ(hud[0].anim, 0);
    EXPECT_EQ(hud[1].anim, 0);
    EXPECT_EQ(hud[2].anim, 149);
    EXPECT_EQ(hud[0].cur, 0);
    EXPECT_EQ(hud[1].cur, 0);
    EXPECT_EQ(hud[0].fx_id, 0);  // kind 0 keeps 50, then brought into range
    EXPECT_EQ(hud[1].fx_id, 1);  // kind 3: the slot's sheet
    EXPECT_EQ(hud[2].fx_id, 0);  // kind 2: sheet 0
    EXPECT_EQ(hud[2].base_anim, 5);
    // The message box takes item 2's x, y, width and height.
    EXPECT_FLOAT_EQ(message_x, 0.1f);
    EXPECT_FLOAT_EQ(message_y, 0.2f);
    EXPECT_FLOAT_EQ(message_width, 0.3f);
    EXPECT_FLOAT_EQ(message_height, 0.4f);

    // Item 2 is changed in memory, and then a missing layout is loaded. The message geometry still
    // follows hud[2], giving -0.6 and 0.9.
    hud[2].x = -0.6f;
    hud[2].height = 0.9f;
    platform::ClearRecordedMessageBoxes();
    EXPECT_TRUE(LoadHud("absent.dat"));
    EXPECT_EQ(OnlyBox().text, "Couldn't load hud.dat");
    EXPECT_FLOAT_EQ(message_x, -0.6f);
    EXPECT_FLOAT_EQ(message_height, 0.9f);
}

// Each refusal keeps the game's own box, which names no file, and writes the file and what
// is wrong with it on standard error beside it.
TEST_F(SceneFiles, RefusalsNameTheFileAndTheFault) {
    // Each case gives the file, its text, the read to run, the exact box text, and a piece of text
    // that must appear on standard error.
    struct Case {
        const char* file;
        std::string text; // not written when empty
        std::function<void()> read;
        const char* box;
        std::string says;
    };
    auto points = [] { LoadPoints(S("p")); };
    auto nodes = [] { LoadNodes(S("n")); };
    auto map = [] { Load_BG(S("m")); };
    auto objects = [] { Read_Object_File("o.dat"); };
    auto hud_layout = [] { LoadHud("h.dat"); };
    auto lines = [] { LoadText(S("t")); };
    // Values are counted from 1, including the count. So in "1\n0.5\nhalf", the word "half" is
    // value 3. Cutting the final value leaves the count and 10 values, 11 in all.
    const std::string point = "0.5\n0.5\n0\n0\n0\n0.0\n0\n1\n0\n0\n0\n"; // one record of 11 values
    const Case cases[] = {
        {"p.pt", "", points, "Couldn't load scene.pnt", "Couldn't load scene.pnt: p.pt: does not exist"},
        {"p.pt", "401\n", points, "Couldn't load scene.pnt", "p.pt: the count 401 is not from 0 to 400"},
        {"p.pt", "1\n0.5\nhalf\n", points, "Couldn't load scene.pnt",
         "p.pt: value 3 (\"half\") is not a finite number"},
        {"p.pt", "1\n" + point.substr(0, point.size() - 2), points, "Couldn't load scene.pnt",
         "p.pt: ends after 11 values, before the file is complete"},
        {"n.nde", "2\n" + point, nodes, "Couldn't load scene.nde", "n.nde: ends after 12 values"},
        {"m.bg", "2\n1\n5\n0\nabc\n0\n", map, "Couldn't load sceneX.bg",
         "Couldn't load sceneX.bg: m.bg: value 5 (\"abc\") is not a whole number"},
        {"m.bg", "151\n1\n", map, "Couldn't load sceneX.bg", "m.bg: the map size 151 x 1 is beyond 150 x 150"},
        {"m.bg", "1\n1\n5\n300\n", map, "Couldn't load sceneX.bg",
         "m.bg: the flag of cell 0 is 300, not from 0 to 255"},
        {"m.bg", "1\n1\n5\x01\xff\n0\n", map, "Couldn't load sceneX.bg", "m.bg: value 3 (\"5\\x01\\xFF\") is not"},
        {"o.dat", "9\n0\n0\n0\n0\n0\n0\n0\n0\n", objects, "Couldn't load sceneX.dat",
         "Couldn't load sceneX.dat: o.dat: the scene kind (game_mode) 9 is none of 0 to 5"},
        {"o.dat", "3\n751\n0\n0\n0\n0\n0\n0\n0\n", objects, "Couldn't load sceneX.dat",
         "o.dat: the object count 751 is not from 0 to 750"},
        {"h.dat", "9\n76\n0\n0\n0\n0\n0\n0\n0\n", hud_layout, "Couldn't load hud.dat",
         "h.dat: the object count 76 is not from 0 to 75"}, // the HUD's kind is read and dropped
        {"t.txt", "", lines, "Couldn't load sceneX.txt", "Couldn't load sceneX.txt: t.txt: does not exist"},
        {"t.txt", "31\n0\n", lines, "Couldn't load sceneX.txt", "t.txt: 31 lines in 0 groups are beyond 30 lines"},
        {"t.txt", "1\n0\n0 Hello there friend\n", lines, "Couldn't load sceneX.txt",
         "t.txt: goes on after its last line"},
    };
    // The file is removed first, so an empty text is a missing file. Standard error is captured
    // only around the read, and the box must match exactly while the error text need only contain
    // the expected words.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file) + ": " + c.text);
        std::filesystem::remove(c.file);
        if (!c.text.empty()) WriteText(c.file, c.text);
        platform::ClearRecordedMessageBoxes();
        testing::internal::CaptureStderr();
        c.read();
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(OnlyBox().text, c.box);
        EXPECT_NE(err.find(c.says), std::string::npos) << err;
    }
}
