// Save slots: the 931-line file with its check lines, the all-or-nothing reader, the peek and
// the full load, and the writer that replaces a slot only once the new file is complete.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "common/game_state.h"
#include "common/input.h"
#include "common/scene_state.h"
#include "common/story_state.h"
#include "common/world_state.h"
#include "content/config.h"
#include "content/save_slots.h"
#include "content/scene_loader.h"
#include "content/snapshots.h"
#include "hud/hud.h"
#include "hud/player_stats.h"
#include "main/keyboard.h"
#include "main/scene_transition.h"
#include "main/startup.h"
#include "platform/platform.h"
#include "support/work_dir.h"

namespace {

sString Name(const char* s) {
    sString n{};
    std::snprintf(n.s, sizeof n.s, "%s", s);
    return n;
}

std::vector<std::string> Split(const std::string& text) {
    std::vector<std::string> lines;
    size_t pos = 0;
    while (pos < text.size()) {
        size_t end = text.find('\n', pos);
        if (end == std::string::npos) end = text.size();
        lines.push_back(text.substr(pos, end - pos));
        pos = end + 1;
    }
    return lines;
}

std::string Join(const std::vector<std::string>& lines) {
    std::string s;
    for (const std::string& l : lines) s += l + "\n";
    return s;
}

// The check lines recomputed from the values of a file (line numbers from 1), as the file
// format defines them; the tests use it to build files whose checks are right.
void Reseal(std::vector<std::string>& L) {
    auto V = [&](int line) -> int64_t { return std::stoll(L[line - 1]); };
    auto put = [&](int line, int64_t x) { L[line - 1] = std::to_string((int32_t)(uint32_t)x); };
    auto sum = [&](int first, int n, int add) {
        int64_t s = 0;
        for (int i = 0; i < n; ++i) s += V(first + i) + add;
        return s;
    };
    int64_t c[16] = {};
    for (int g = 0; g < 32; ++g) {
        const int l = 3 + 4 * g;
        c[0] += 2 * (V(l) + V(l + 1)) + V(l + 2) + V(l + 3) + 4;
    }
    c[0] *= 2;
    c[1] = 2 * (2 * V(132) - V(133) + V(134) - 3 * V(135) + V(136) + 17);
    c[2] = 2 * (2 * (V(138) - V(139)) + V(140) - V(141) - 2);
    c[3] = 2 * (2 * V(143) - V(144) + V(145) - V(146) + 1);
    c[4] = 2 * (V(148) + V(149) - 2 * V(150) + 2 * V(151) - V(152) + V(153) - V(154) - 19);
    c[6] = 2 * (V(157) + V(156) - 2 * V(158) + V(160) + 6);
    c[7] = 2 * sum(162, 25, -3);
    c[8] = 2 * sum(189, 10, 6);
    c[9] = 2 * sum(203, 10, 2);
    c[10] = 2 * sum(599, 100, -7);
    c[11] = -2 * sum(702, 48, 4);
    c[12] = V(756) + V(755) - 2 * V(757) + 2 * V(758) - V(759) - V(760) - V(761) - V(700) - V(701) - 12 +
            V(762) + V(763) - V(764) - V(765) - V(766) - V(767) - V(768);
    c[13] = 2 * sum(770, 100, 5);
    c[14] = 2 * sum(871, 48, 5);
    c[15] = V(922) + V(923) - 2 * V(924) + 2 * V(925) - V(926) - V(927) - V(928) - V(929) - V(930) - 12;
    for (int k = 0; k < 16; ++k) c[k] = (int32_t)(uint32_t)c[k];
    const int64_t master = c[0] - c[1] - c[2] - c[3] - c[4] + c[6] + c[7] + c[8] - c[9] - c[10] + c[11] +
                           c[12] + c[13] - c[14];
    const int lines[16] = {131, 137, 142, 147, 155, 0, 161, 187, 199, 213, 699, 750, 769, 870, 919, 931};
    for (int k = 0; k < 16; ++k)
        if (lines[k]) put(lines[k], c[k]);
    put(920, master);
}

class SaveSlots : public ::testing::Test {
protected:
    Work_Dir dir{"varnoth_save"};

    void SetUp() override {
        Allocate_Records();
        platform::SetRecordMessageBoxes(true);
        platform::ClearRecordedMessageBoxes();
    }
    void TearDown() override {
        platform::SetRecordMessageBoxes(false);
        Free_Records();
    }

    // A game state with a distinct value in every field the file carries.
    static void Fill_State() {
        // Sixteen codes a slot can hold.
        const int codes[16] = {10, 1, 2, 3, 6, 7, 13, 15, 18, 21, 25, 26, 27, 29, 31, 33};
        for (int i = 0; i < 16; ++i) {
            player_inv[i] = codes[i];
            player_inv_value[i] = 100 + i;
            player_inv_value1[i] = 200 + i;
            player_inv_value2[i] = i - 1;
        }
        player_experience = 1234;
        player_exp_level = 1500;
        player_max_health = 140;
        level_up_points = 2;
        player_rank = 4;
        stat_rifle_skill = 3;
        stat_pistol_skill = 5;
        stat_firepower = 7;
        stat_accuracy = 9;
        stat_vitality = 11;
        stat_agility = 13;
        stat_defense_base = 15;
        stat_max_life = 160;
        current_weapon = 2;
        current_helmet = 3;
        current_boot = -1;
        current_medal = 15;
        current_buddy[0] = 42;
        current_gold = 0;
        mission_objective = 101;
        hours = 22;
        minutes = 45;
        current_main = 5;
        std::snprintf(player_name, sizeof player_name, "%s", "Bartholomew");
        has_been_paid = true;
        for (int i = 0; i < 25; ++i) main_mission[i] = i % 4;
        current_grenade = 7;
        for (int i = 0; i < 10; ++i) {
            global_objective[i] = (signed char)(i % 2);
            global_side_objective[i] = (signed char)(i == 3 ? -1 : 1);
        }
        has_water = true;
        has_grenade = false;
        has_pistol = true;
        for (int s = 0; s < 12; ++s)
            for (int j = 0; j < 32; ++j) shop_sold[s][j] = (s + j) % 3 == 0;
        for (int i = 0; i < 100; ++i) global_objects[i] = (char)(i % 3);
        global_objects[99] = (char)-5;
        current_act = 3;
        player_kill_count = 77;
        for (int i = 0; i < 48; ++i) global_medals[i] = i % 5 == 0;
        player_death_count = 4;
        player_seconds = 31;
        player_minutes = 12;
        player_hours = 3;
        player_crate_count = 8;
        player_knife_count = 6;
        player_walked = 3000;
        player_miles = 2;
        current_healthkit = 3;
        shop_id = 1;
        current_char = 2;
        player_soldier_kill_count = 20;
        player_chief_kill_count = 3;
        player_mortar_kill_count = 4;
        player_dog_kill_count = 5;
        player_scout_kill_count = 6;
        player_ss_kill_count = 7;
        player_zombie_kill_count = 8;
        for (size_t i = 0; i < std::size(tent_objects); ++i) tent_objects[i] = (int)(i % 3);
        for (int i = 0; i < 48; ++i) global_cards[i] = i % 4;
        CONTROL_SCHEME = true;
        st_heart = 2;
        st_fire_rounds = 1;
        st_gallery = 3;
        st_regen = 2;
        st_gas = 1;
        st_gold = 3;
        st_exp = 2;
        st_kill = 1;
        st_ice = 3;
    }

    // Everything a load may change, as text, to show that a refused file changed nothing.
    static std::string Digest() {
        platform::SetRecordMessageBoxes(true);
        const size_t boxes = platform::RecordedMessageBoxes().size();
        std::string d;
        if (SaveLevel(Name("digest"))) d = Read_Text_File("digest.sav");
        EXPECT_EQ(platform::RecordedMessageBoxes().size(), boxes);
        std::filesystem::remove("digest.sav");
        d += "|" + std::to_string(episode) + "," + std::to_string(scene) + "," + std::to_string(tunnel_page) +
             "," + std::to_string(medal_page) + "," + std::to_string(card_page) + "," + std::to_string(stat_vitality) +
             "," + std::to_string(current_healthkit) + "," + std::to_string(cow_kill_count) + "," +
             std::to_string(has_all_cards) + "," + std::to_string(has_thorns) + "," + std::to_string(has_pistol) +
             "," + std::to_string(mission) + "," + std::to_string(player_health);
        for (auto& n : file_names) d += std::string("|") + std::string(n, strnlen(n, sizeof n));
        d += "|" + std::to_string(sprite[file_check_id].rank);
        return d;
    }

    static std::vector<std::string> Saved_Lines() {
        Fill_State();
        EXPECT_TRUE(SaveLevel(Name("slot")));
        return Split(Read_Text_File("slot.sav"));
    }

    static size_t Boxes() { return platform::RecordedMessageBoxes().size(); }
    static std::string Last_Box() {
        const auto& b = platform::RecordedMessageBoxes();
        return b.empty() ? "" : b.back().caption + ": " + b.back().text;
    }

    // Writes text as slot.sav, loads it and expects it to be refused without any change.
    void Expect_Refused(const std::string& text, bool startup, const std::string& in_message) {
        ASSERT_TRUE(Write_Text_File("slot.sav", text));
        Fill_State();
        episode = 3;
        scene = 9;
        const std::string before = Digest();
        const size_t boxes = Boxes();
        EXPECT_FALSE(LoadLevel(Name("slot"), startup));
        EXPECT_EQ(Digest(), before) << "a refused file changed the game state";
        ASSERT_EQ(Boxes(), boxes + 1);
        EXPECT_EQ(platform::RecordedMessageBoxes().back().caption, "ERROR");
        EXPECT_NE(Last_Box().find(in_message), std::string::npos) << Last_Box();
    }
};

TEST_F(SaveSlots, WritesTheFixedLayout) {
    Work_Dir inner{"varnoth_save_layout"};  // no data/save yet: the writer makes it
    Fill_State();
    episode = 2;
    scene = 7;
    ASSERT_TRUE(SaveLevel(Save_Slot_Path(3)));
    const std::string text = Read_Text_File("data/save/savefile3.sav");
    ASSERT_FALSE(text.empty());
    EXPECT_EQ(text.back(), '\n');
    EXPECT_EQ(text.find('\r'), std::string::npos);
    const auto L = Split(text);
    ASSERT_EQ(L.size(), 931u);
    EXPECT_FALSE(std::filesystem::exists("data/save/savefile3.sav.tmp"));
    // A few landmarks of the layout.
    EXPECT_EQ(L[0], "2");
    EXPECT_EQ(L[1], "7");
    EXPECT_EQ(L[2], "10");       // slot 0's item
    EXPECT_EQ(L[3 + 64 - 1], "100"); // group 16 repeats slot 0's value
    EXPECT_EQ(L[3 + 64 + 2], "0");   // its spare integer
    EXPECT_EQ(L[132 - 1], "1234");
    EXPECT_EQ(L[152 - 1], "42"); // the buddy
    EXPECT_EQ(L[159 - 1], "Bartholomew");
    EXPECT_EQ(L[214 - 1], "0");
    EXPECT_EQ(L[698 - 1], "-5"); // story flags are signed
    EXPECT_EQ(L[700 - 1], "3");
    EXPECT_EQ(L[921 - 1], "1");
    EXPECT_EQ(L[930 - 1], "3");
    // Every check line is what the format defines.
    auto sealed = L;
    Reseal(sealed);
    EXPECT_EQ(sealed, L);
}

TEST_F(SaveSlots, KnownCheckValues) {
    Fill_State();
    player_experience = 100;
    player_exp_level = 2;
    player_max_health = 50;
    level_up_points = 1;
    player_rank = 3;
    for (int& m : global_medals) m = 0;
    ASSERT_TRUE(SaveLevel(Name("slot")));
    const auto L = Split(Read_Text_File("slot.sav"));
    ASSERT_EQ(L.size(), 931u);
    EXPECT_EQ(L[137 - 1], "530");   // 2 * (200 - 2 + 50 - 3 + 3 + 17)
    EXPECT_EQ(L[750 - 1], "-384");  // -2 * 48 * 4
}

TEST_F(SaveSlots, RoundTripRestoresEveryField) {
    const auto L = Saved_Lines();
    ASSERT_EQ(L.size(), 931u);
    const std::string saved = Read_Text_File("slot.sav");
    const int kills_before = player_kill_count;

    // Scramble the state, then read the file back.
    std::memset(player_inv, 0, sizeof player_inv);
    player_experience = player_rank = stat_agility = 0;
    current_weapon = current_main = -1;
    std::memset(player_name, 0, sizeof player_name);
    std::memset(global_objects, 0, sizeof global_objects);
    std::memset(shop_sold, 0, sizeof shop_sold);
    CONTROL_SCHEME = false;
    player_kill_count = 0;
    st_ice = 0;
    episode = 7;
    scene = 8;
    has_thorns = true;
    cow_kill_count = 9;

    file_check_id = 20;
    hud_name_id = 4;
    ASSERT_TRUE(LoadLevel(Name("slot"), true));
    EXPECT_EQ(Boxes(), 0u) << Last_Box();
    EXPECT_EQ(episode, 7);  // the file's episode and scene are not used
    EXPECT_EQ(scene, 8);
    EXPECT_FALSE(has_thorns);
    EXPECT_EQ(cow_kill_count, 0);
    EXPECT_EQ(player_kill_count, kills_before);
    // What the file carries comes back: saving again gives the same file, apart from the
    // buddy (never restored) and the two values every load derives (vitality, healthkit).
    current_buddy[0] = 42;
    stat_vitality = 11;
    current_healthkit = 3;
    ASSERT_TRUE(SaveLevel(Name("again")));
    auto A = Split(Read_Text_File("again.sav"));
    A[0] = L[0];
    A[1] = L[1];
    EXPECT_EQ(Join(A), saved);
    // The peek fills the file-select entry: rank, and the name cut to 7 characters.
    EXPECT_EQ(sprite[20].rank, 4);
    EXPECT_STREQ(file_names[4], "Barthol");
}

TEST_F(SaveSlots, EveryLoadDerivesVitalityFromTheHeartPerk) {
    struct row {
        int heart, vitality;
    };
    for (row r : {row{0, 0}, row{1, 10}, row{2, 30}, row{3, 60}}) {
        Fill_State();
        st_heart = r.heart;
        stat_vitality = 99;
        ASSERT_TRUE(SaveLevel(Name("slot")));
        stat_vitality = 99;
        current_healthkit = 3;
        ASSERT_TRUE(LoadLevel(Name("slot"), true));
        EXPECT_EQ(stat_vitality, r.vitality) << "heart " << r.heart;
        EXPECT_EQ(current_healthkit, 0);
    }
}

TEST_F(SaveSlots, FullLoadStartsAtTheSceneOfTheAct) {
    struct row {
        int act, flag60, flag32;
        int episode, scene, page, flag60_after;
    };
    const row rows[] = {
        {1, 1, 0, 1, 51, 1, 1}, {1, 2, 0, 1, 57, 1, 0}, {1, 0, 0, 1, 57, 1, 0}, {2, 1, 0, 1, 48, 2, 1},
        {2, 1, 1, 1, 64, 2, 1}, {3, 1, 0, 1, 82, 3, 1}, {4, 1, 0, 1, 117, 3, 1},
    };
    for (const row& r : rows) {
        Fill_State();
        current_act = r.act;
        global_objects[60] = (char)r.flag60;
        global_objects[32] = (char)r.flag32;
        ASSERT_TRUE(SaveLevel(Name("slot")));
        episode = scene = 0;
        ASSERT_TRUE(LoadLevel(Name("slot"), false));
        SCOPED_TRACE("act " + std::to_string(r.act) + " flag60 " + std::to_string(r.flag60));
        EXPECT_EQ(episode, r.episode);
        EXPECT_EQ(scene, r.scene);
        EXPECT_EQ(tunnel_page, r.page);
        EXPECT_EQ(medal_page, r.page);
        EXPECT_EQ(card_page, r.page);
        EXPECT_EQ(global_objects[60], r.flag60_after);
    }
}

TEST_F(SaveSlots, FullLoadSettlesMissionsShopAndHealth) {
    Fill_State();
    hud[5].width = 0.75f;
    PLY_VITALITY = 130;
    mission = 4;
    // The mission in hand stays in hand: an accepted mission (2) keeps its state and stays
    // the current one, as an accomplished one does; a current mission not given or already
    // reported is let go (mission 1 and none stay as they are).
    struct row {
        int current, state, current_after;
    };
    for (row r : {row{5, 2, 5}, row{5, 1, 5}, row{5, 3, 0}, row{5, 0, 0}, row{1, 2, 1}, row{1, 0, 1}, row{-1, 0, -1}}) {
        Fill_State();
        current_main = r.current;
        if (r.current >= 0) main_mission[r.current] = r.state;
        main_mission[9] = 2;
        ASSERT_TRUE(SaveLevel(Name("slot")));
        ASSERT_TRUE(LoadLevel(Name("slot"), false));
        EXPECT_EQ(current_main, r.current_after) << "mission " << r.current << " state " << r.state;
        if (r.current >= 0) {
            EXPECT_EQ(main_mission[r.current], r.state) << "mission " << r.current;
        }
        EXPECT_EQ(main_mission[9], 2);  // an accepted mission beside the current one stays too
    }
    for (auto& s : shop_sold)
        for (bool b : s) EXPECT_FALSE(b);  // the stock is rebuilt by the shop
    EXPECT_EQ(mission, 0);
    EXPECT_FLOAT_EQ(health_width, 0.75f);
    EXPECT_FLOAT_EQ(player_health, (float)PLY_VITALITY);  // the maximum recomputed from the slot
    // A peek keeps the shop flags it read.
    Fill_State();
    ASSERT_TRUE(SaveLevel(Name("slot")));
    std::memset(shop_sold, 0, sizeof shop_sold);
    ASSERT_TRUE(LoadLevel(Name("slot"), true));
    EXPECT_TRUE(shop_sold[0][0]);
}

TEST_F(SaveSlots, EachCheckLineGuardsItsBlock) {
    // One value changed in a block (check lines left as written) is caught by that block's
    // check line, the first mismatch in file order.
    struct row {
        int line;  // value changed by +1 (a flag or medal toggled)
        int check; // check line named in the message
    };
    const row rows[] = {
        {3, 131},   {130, 131}, // an inventory item; a spare integer of groups 16..31
        {132, 137}, {141, 142}, {146, 147}, {152, 155}, // experience, accuracy, max life, buddy
        {156, 161}, {160, 161}, {170, 187}, {195, 199}, {210, 213}, {650, 699},
        {720, 750}, {700, 769}, {701, 769}, {768, 769}, {800, 870}, {900, 919}, {925, 931},
    };
    const auto L = Saved_Lines();
    ASSERT_EQ(L.size(), 931u);
    for (const row& r : rows) {
        SCOPED_TRACE("line " + std::to_string(r.line));
        auto M = L;
        const long v = std::stol(M[r.line - 1]);
        M[r.line - 1] = std::to_string(v == 1 ? 0 : v + 1);
        Expect_Refused(Join(M), r.line % 2 == 0, "line " + std::to_string(r.check));
    }
    // A wrong check line itself, and a wrong master check with every block intact.
    for (int check : {137, 750, 919, 920, 931}) {
        SCOPED_TRACE("check " + std::to_string(check));
        auto M = L;
        M[check - 1] = std::to_string(std::stol(M[check - 1]) + 2);
        Expect_Refused(Join(M), false, "line " + std::to_string(check));
    }
}

TEST_F(SaveSlots, ValuesOutsideTheChecksDoNotAffectThem) {
    // Deaths, play time, the name, grenade slot, the three flags, line 214, shop stock and the
    // control scheme are not covered by any check.
    const auto L = Saved_Lines();
    struct row {
        int line;
        const char* value;
    };
    const row rows[] = {{751, "99"}, {752, "1"}, {753, "59"}, {754, "1000"}, {159, "Zed"}, {188, "-1"},
                        {200, "0"},  {202, "0"}, {214, "17"}, {300, "0"},    {598, "1"},   {921, "0"}};
    for (const row& r : rows) {
        auto M = L;
        M[r.line - 1] = r.value;
        ASSERT_TRUE(Write_Text_File("slot.sav", Join(M)));
        EXPECT_TRUE(LoadLevel(Name("slot"), true)) << "line " << r.line << ": " << Last_Box();
    }
    EXPECT_EQ(Boxes(), 0u);
}

TEST_F(SaveSlots, DamagedFilesAreRefusedAndChangeNothing) {
    const auto L = Saved_Lines();
    const std::string good = Join(L);
    auto with = [&](int line, const std::string& value) {
        auto M = L;
        M[line - 1] = value;
        return Join(M);
    };
    auto first = [&](int n) {
        return Join(std::vector<std::string>(L.begin(), L.begin() + n));
    };
    struct row {
        std::string label, text, message;
    };
    const row rows[] = {
        {"empty file", "", "ends at line 0"},
        {"truncated after the scene", first(2), "ends at line 2"},
        {"truncated before the last check", first(930), "ends at line 930"},
        {"one value too many", good + "5\n", "past line 931"},
        {"a second save appended", good + good, "past line 931"},
        {"oversized", good + std::string(70000, ' ') + "\n", "too large"},
        {"letters in a number", with(140, "7x"), "line 140"},
        {"an empty number line", with(132, ""), "line 132"},
        {"a fraction", with(156, "2.5"), "line 156"},
        {"beyond 32 bits", with(701, "4294967373"), "line 701"},
        {"a name longer than its field", with(159, "Bartholomew1"), "longer than 11"},
        {"a name with a blank", with(159, "Bart holomew"), "line 159"},
        {"a name with a control byte", with(159, std::string("Ba\x01rt")), "line 159"},
        // A byte the name field never types: one of the font's icons, a layout code.
        {"a name with an icon glyph", with(159, std::string("Tester\x85")), "the byte 0x85"},
        {"a name with a line break code", with(159, "Jo^e"), "the byte 0x5E"},
        {"a name with a dash", with(159, "Jean-Luc"), "the byte 0x2D"},
        {"garbage", std::string(3000, '\xff'), "line 1"},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.label);
        Expect_Refused(r.text, false, r.message);
    }
}

TEST_F(SaveSlots, ValuesOutsideTheirFieldAreRefused) {
    // Files with sound check lines whose values no game state can hold.
    const auto L = Saved_Lines();
    struct row {
        int line;
        const char* value;
    };
    const row rows[] = {
        {148, "16"},
        {149, "-2"},
        {153, "99"},
        {158, "25"},
        {158, "-2"},
        {160, "2"},
        {162, "4"},
        {188, "16"},
        {189, "128"},
        {210, "-129"},
        {215, "2"},
        {599, "300"},
        {700, "0"},
        {700, "5"},
        {702, "2"},
        {760, "12"},
        {761, "3"},
        {800, "1000"},
        {871, "-1"},
        {921, "2"},
        {922, "4"},
        {930, "-1"},
        // Item codes a slot never holds (an equipped marker, no item, beyond the codes), and
        // inventory values beyond the gold a slot can hold, in a slot and in its copy.
        {3, "11"},
        {7, "12"},
        {63, "46"},
        {3, "-1"},
        {4, "1000000"},
        {5, "-2"},
        {66, "1000000"},
        {67, "1000000"},
        {129, "-2"},
        // Every value the derived statistics sum: a rifle skill of 2147483647 with sound check
        // lines would overflow 3 * (bonus + skill).
        {138, "2147483647"},
        {138, "1000000"},
        {139, "-1"},
        {140, "1000000000"},
        {141, "1000000"},
        {132, "1000000000"},
        {132, "-1"},
        {133, "-1"},
        {133, "2501"},
        {134, "1000000"},
        {135, "-1"},
        {136, "-1"},
        {143, "1000000"},
        {144, "-5"},
        {145, "1000000"},
        {146, "1000000000"},
        {154, "103"},
        {154, "-2"},
        {156, "30"},
        {156, "-1"},
        {157, "60"},
        // Counters of play, the medikit and the card counts.
        {701, "-1"},
        {701, "1000000000"},
        {751, "1000000000"},
        {752, "60"},
        {753, "-1"},
        {754, "2147483647"},
        {757, "-1"},
        {759, "4"},
        {762, "1000000000"},
        {768, "-1"},
        {871, "11"},
    };
    for (const row& r : rows) {
        SCOPED_TRACE("line " + std::to_string(r.line) + " = " + r.value);
        auto M = L;
        M[r.line - 1] = r.value;
        Reseal(M);
        Expect_Refused(Join(M), true, "line " + std::to_string(r.line));
    }
    // The edges of each field are accepted.
    const row edges[] = {{148, "-1"},
                         {148, "15"},
                         {158, "-1"},
                         {158, "24"},
                         {189, "-128"},
                         {599, "127"},
                         {700, "1"},
                         {700, "4"},
                         {761, "0"},
                         {922, "3"},
                         {159, ""},
                         {3, "42"},
                         {4, "999999"},
                         {5, "-1"},
                         {138, "999999"},
                         {140, "-999999999"},
                         {132, "999999999"},
                         {133, "0"},
                         {133, "2500"},
                         {136, "0"},
                         {156, "29"},
                         {754, "999999999"},
                         {871, "10"},
                         // Lines the reader does not use take any number: the episode, the
                         // buddy, a spare integer of block 0, line 214.
                         {1, "-2147483648"},
                         {152, "2147483647"},
                         {70, "2147483647"},
                         {214, "-7"}};
    for (const row& r : edges) {
        auto M = L;
        M[r.line - 1] = r.value;
        Reseal(M);
        ASSERT_TRUE(Write_Text_File("slot.sav", Join(M)));
        EXPECT_TRUE(LoadLevel(Name("slot"), true)) << "line " << r.line << " = " << r.value << ": " << Last_Box();
    }
}

TEST_F(SaveSlots, LenientAboutLineEndsAndTrailingBlankLines) {
    const auto L = Saved_Lines();
    std::string crlf;
    for (const std::string& l : L) crlf += l + "\r\n";
    std::string no_last_newline = Join(L);
    no_last_newline.pop_back();
    for (const std::string& text : {crlf, no_last_newline, Join(L) + "\n\n  \n"}) {
        ASSERT_TRUE(Write_Text_File("slot.sav", text));
        EXPECT_TRUE(LoadLevel(Name("slot"), true)) << Last_Box();
        EXPECT_STREQ(player_name, "Bartholomew");
    }
}

TEST_F(SaveSlots, ChecksWrapAroundIn32Bits) {
    // The largest experience, kill counts and a buddy of any value: the check sums leave 32
    // bits and wrap as the format defines.
    Fill_State();
    player_experience = SAVED_COUNT_MAX;
    player_exp_level = 1;
    player_kill_count = player_soldier_kill_count = player_chief_kill_count = SAVED_COUNT_MAX;
    current_buddy[0] = INT_MIN;
    ASSERT_TRUE(SaveLevel(Name("slot")));
    auto L = Split(Read_Text_File("slot.sav"));
    auto R = L;
    Reseal(R);
    EXPECT_EQ(R, L);
    EXPECT_NE(std::stoll(L[137 - 1]), 2 * (2 * (int64_t)SAVED_COUNT_MAX - 1 + 140 - 3 * 2 + 4 + 17));
    player_experience = 0;
    ASSERT_TRUE(LoadLevel(Name("slot"), true));
    EXPECT_EQ(player_experience, SAVED_COUNT_MAX);
    EXPECT_EQ(player_chief_kill_count, SAVED_COUNT_MAX);
}

TEST_F(SaveSlots, TheTopOfEveryRangeLoadsAndPlaysWithoutOverflow) {
    // A slot with every statistic, count and inventory value at the top of its range, and a
    // medal of each bonus kind at the most a slot holds: the full load derives the statistics
    // and play goes on (a book read, a kill counted). The checked build stops on any overflow.
    for (int kind = 0; kind < 10; ++kind) {
        SCOPED_TRACE("medal kind " + std::to_string(kind));
        Fill_State();
        for (int i = 0; i < 16; ++i) player_inv_value[i] = player_inv_value1[i] = player_inv_value2[i] = 999999;
        player_inv[9] = 21; // the medal
        player_inv_value1[9] = kind;
        current_medal = 9;
        player_inv[7] = 15; // headwear and boxers with their special flags
        player_inv_value[7] = 3;
        player_inv_value2[7] = 1;
        current_helmet = 7;
        player_inv[8] = 18;
        player_inv_value[8] = 3;
        player_inv_value2[8] = 1;
        current_boot = 8;
        player_inv[0] = 10; // a pistol in hand
        current_weapon = 0;
        player_experience = SAVED_COUNT_MAX;
        player_exp_level = 2500;
        player_max_health = level_up_points = player_rank = 999999;
        stat_rifle_skill = stat_pistol_skill = stat_accuracy = stat_agility = stat_defense_base = 999999;
        stat_firepower = stat_max_life = SAVED_COUNT_MAX;
        stat_strength = 999999;
        player_kill_count = player_death_count = player_hours = SAVED_COUNT_MAX;
        player_crate_count = player_knife_count = player_walked = player_miles = SAVED_COUNT_MAX;
        player_soldier_kill_count = player_zombie_kill_count = SAVED_COUNT_MAX;
        st_heart = st_exp = st_gold = st_ice = 3;
        global_objects[90] = 1;
        ASSERT_TRUE(SaveLevel(Name("slot"))) << Last_Box();
        ASSERT_TRUE(LoadLevel(Name("slot"), false)) << Last_Box();
        EXPECT_EQ(stat_rifle_skill, 999999);
        Calculate_Exp(p1_id, 5 * 999999); // a book of the most experience a slot holds
        Calculate_Stats();
    }
    // With a shotgun, the firepower medal's bonus adds up in the carried firepower call after
    // call; it stops at the most a slot takes, so the game can still be saved.
    Fill_State();
    player_inv[9] = 21;
    player_inv_value[9] = 999999;
    player_inv_value1[9] = 5;
    current_medal = 9;
    player_inv[0] = 33;
    player_inv[1] = 34;
    current_weapon = 1;
    stat_firepower = SAVED_COUNT_MAX - 10;
    for (int k = 0; k < 3; ++k) Calculate_Stats();
    EXPECT_EQ(stat_firepower, SAVED_COUNT_MAX);
    EXPECT_TRUE(SaveLevel(Name("slot"))) << Last_Box();
    EXPECT_EQ(Boxes(), 0u) << Last_Box();
}

TEST_F(SaveSlots, ADamagedSlotIsKeptBesideItBeforeASaveReplacesIt) {
    Fill_State();
    ASSERT_TRUE(SaveLevel(Save_Slot_Path(3)));
    const std::string path = "data/save/savefile3.sav", kept = path + ".damaged.1";
    auto L = Split(Read_Text_File(path));
    L[140 - 1] = "10"; // one digit changed by hand: check 2 no longer matches
    const std::string damaged = Join(L);
    ASSERT_TRUE(Write_Text_File(path, damaged));
    EXPECT_FALSE(LoadLevel(Save_Slot_Path(3), true)); // the records page shows it empty

    // A new game saved into the slot keeps the refused file beside it, and says so.
    Fill_State();
    player_experience = 5;
    testing::internal::CaptureStderr();
    ASSERT_TRUE(SaveLevel(Save_Slot_Path(3))) << Last_Box();
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(Read_Text_File(kept), damaged);
    EXPECT_NE(err.find("check on line 142"), std::string::npos) << err;
    EXPECT_NE(err.find("kept as " + kept), std::string::npos) << err;
    ASSERT_TRUE(LoadLevel(Save_Slot_Path(3), true)) << Last_Box();
    EXPECT_EQ(player_experience, 5);

    // Saving over a sound file keeps nothing more; a missing file neither.
    testing::internal::CaptureStderr();
    ASSERT_TRUE(SaveLevel(Save_Slot_Path(3)));
    ASSERT_TRUE(SaveLevel(Save_Slot_Path(5)));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(Read_Text_File(kept), damaged);
    EXPECT_FALSE(std::filesystem::exists(path + ".damaged.2"));
    EXPECT_FALSE(std::filesystem::exists("data/save/savefile5.sav.damaged.1"));
}

TEST_F(SaveSlots, EveryDamagedCopyIsKeptUnderItsOwnNameAndNothingBesideStopsASave) {
    // What stands beside slot 3 before a save replaces a damaged file there, the name the
    // damaged file is then kept under, and the kept copies that are gone after it (the
    // oldest, beyond four). Folders and links under a kept copy's name are passed over and
    // left alone; the save goes ahead whatever stands there.
    namespace fs = std::filesystem;
    const std::string path = "data/save/savefile3.sav";
    struct row {
        const char* label;
        std::vector<std::string> files, folders, links; // names after "savefile3.sav.damaged"
        const char* kept_as;
        std::vector<std::string> gone;
    };
    const row rows[] = {
        {"nothing kept yet", {}, {}, {}, ".1", {}},
        {"one kept", {".1"}, {}, {}, ".2", {}},
        {"a folder named as the first copy", {}, {".1"}, {}, ".2", {}},
        {"a folder of an older build's name", {}, {""}, {}, ".1", {}},
        {"an older build's copy is the oldest", {""}, {}, {}, ".1", {}},
        {"a link where a copy would go", {}, {}, {".1"}, ".2", {}},
        {"numbers with a gap go on after the highest", {".1", ".7"}, {}, {}, ".8", {}},
        {"four kept: the oldest goes", {".1", ".2", ".3", ".4"}, {}, {}, ".5", {".1"}},
        {"four kept and an older build's", {"", ".2", ".3", ".4", ".5"}, {}, {}, ".6", {"", ".2"}},
        {"folders are never removed", {".2", ".3", ".4", ".5"}, {".1"}, {}, ".6", {".2"}},
        {"names that are no kept copy", {".x", ".1.bak", ".0"}, {}, {}, ".1", {}},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.label);
        fs::remove_all("data");
        fs::create_directories("data/save");
        ASSERT_TRUE(Write_Text_File("outside", "not a save\n"));
        for (const std::string& f : r.files) ASSERT_TRUE(Write_Text_File(path + ".damaged" + f, "old" + f + "\n"));
        for (const std::string& d : r.folders) fs::create_directories(path + ".damaged" + d + "/inside");
        for (const std::string& l : r.links) fs::create_symlink(fs::absolute("outside"), path + ".damaged" + l);
        ASSERT_TRUE(Write_Text_File(path, "3\n")); // damaged: it ends at line 1
        Fill_State();
        testing::internal::CaptureStderr();
        EXPECT_TRUE(SaveLevel(Save_Slot_Path(3))) << Last_Box();
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(Read_Text_File(path + ".damaged" + r.kept_as), "3\n");
        EXPECT_NE(err.find("kept as " + path + ".damaged" + r.kept_as + ","), std::string::npos) << err;
        EXPECT_TRUE(LoadLevel(Save_Slot_Path(3), true)) << Last_Box();
        for (const std::string& g : r.gone) EXPECT_FALSE(fs::exists(path + ".damaged" + g)) << g;
        for (const std::string& f : r.files) {
            if (std::find(r.gone.begin(), r.gone.end(), f) == r.gone.end()) {
                EXPECT_EQ(Read_Text_File(path + ".damaged" + f), "old" + f + "\n") << f;
            }
        }
        for (const std::string& d : r.folders) EXPECT_TRUE(fs::is_directory(path + ".damaged" + d + "/inside"));
        for (const std::string& l : r.links) EXPECT_TRUE(fs::is_symlink(path + ".damaged" + l));
        EXPECT_EQ(Read_Text_File("outside"), "not a save\n");
    }
    EXPECT_EQ(Boxes(), 0u) << Last_Box();
}

TEST_F(SaveSlots, LeftoversOfAStoppedGameGoAtTheNextStart) {
    // What a killed game leaves: the slots' and the settings' temporary files, snapshots and
    // the snapshot writer's half-written files. The start-up removes them; the saves, a kept
    // damaged slot and the settings stay.
    const char* leftovers[] = {"data/save/savefile0.sav.tmp",    "data/save/savefile11.sav.tmp",
                               "data/save/varnoth.cfg.tmp",      "scene/episode2/scene4.tmp",
                               "scene/episode2/scene4.tmp.part", "scene/episode3/scene20.tmp.part"};
    const char* kept[] = {"data/save/savefile0.sav", "data/save/savefile0.sav.damaged", "data/save/varnoth.cfg"};
    for (const char* f : leftovers) ASSERT_TRUE(Write_Text_File(f, "x\n"));
    for (const char* f : kept) ASSERT_TRUE(Write_Text_File(f, "x\n"));
    Remove_Config_Temp();
    Remove_Save_Temps();
    Remove_Temps(0);
    for (const char* f : leftovers) EXPECT_FALSE(std::filesystem::exists(f)) << f;
    for (const char* f : kept) EXPECT_TRUE(std::filesystem::exists(f)) << f;
}

TEST_F(SaveSlots, NothingAtATemporaryNameBlocksASave) {
    // Whatever a stopped game, the player or anyone else left at the slot's temporary name that
    // is not a regular file is stepped over for the next temporary name and left as it is; the
    // save is made. The start's clean-up removes the regular files at every temporary name and
    // leaves the rest.
    namespace fs = std::filesystem;
    struct row {
        const char* label;
        void (*lay)(const std::string& at);
    };
    const row rows[] = {
        {"a folder with files", [](const std::string& at) { ASSERT_TRUE(Write_Text_File(at + "/inside", "x\n")); }},
        {"a link to a file outside", [](const std::string& at) { fs::create_symlink(fs::absolute("outside"), at); }},
        {"a dangling link", [](const std::string& at) { fs::create_symlink(fs::absolute("absent"), at); }},
        {"a FIFO", [](const std::string& at) { ASSERT_EQ(::mkfifo(at.c_str(), 0600), 0); }},
    };
    int slot = 0; // a slot of each row's own: standard error names a thing left alone once a run
    for (const row& r : rows) {
        SCOPED_TRACE(r.label);
        ++slot;
        const std::string tmp = "data/save/savefile" + std::to_string(slot) + ".sav.tmp";
        fs::remove_all("data");
        fs::create_directories("data/save");
        ASSERT_TRUE(Write_Text_File("outside", "theirs\n"));
        r.lay(tmp);
        r.lay(tmp + ".1");
        Fill_State();
        player_experience = 4321;
        testing::internal::CaptureStderr();
        EXPECT_TRUE(SaveLevel(Save_Slot_Path(slot))) << Last_Box();
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_NE(err.find(tmp + ".1 is "), std::string::npos) << err;
        player_experience = 0;
        ASSERT_TRUE(LoadLevel(Save_Slot_Path(slot), true)) << Last_Box();
        EXPECT_EQ(player_experience, 4321);
        EXPECT_EQ(Read_Text_File("outside"), "theirs\n");
        EXPECT_FALSE(fs::exists("absent"));
        EXPECT_FALSE(fs::exists(fs::symlink_status(tmp + ".2")));
        // A stopped game's files at the names past them go at the next start; they stay.
        ASSERT_TRUE(Write_Text_File(tmp + ".2", "half written\n"));
        ASSERT_TRUE(Write_Text_File(tmp + ".12", "half written\n"));
        testing::internal::CaptureStderr();
        Remove_Save_Temps();
        testing::internal::GetCapturedStderr();
        EXPECT_FALSE(fs::exists(tmp + ".2"));
        EXPECT_FALSE(fs::exists(tmp + ".12"));
        EXPECT_TRUE(fs::exists(fs::symlink_status(tmp)));
        EXPECT_TRUE(fs::exists(fs::symlink_status(tmp + ".1")));
        EXPECT_TRUE(fs::exists("data/save/savefile" + std::to_string(slot) + ".sav"));
    }
    EXPECT_EQ(Boxes(), 0u) << Last_Box();
}

TEST_F(SaveSlots, MissingFileIsAnEmptySlotInAPeekAndAnErrorInAFullLoad) {
    Fill_State();
    const std::string before = Digest();
    EXPECT_FALSE(LoadLevel(Save_Slot_Path(7), true));
    EXPECT_EQ(Boxes(), 0u);
    EXPECT_FALSE(LoadLevel(Save_Slot_Path(7), false));
    ASSERT_EQ(Boxes(), 1u);
    EXPECT_NE(Last_Box().find("data/save/savefile7.sav"), std::string::npos);
    EXPECT_EQ(Digest(), before);
}

TEST_F(SaveSlots, AFailedWriteKeepsTheOldSave) {
    Fill_State();
    ASSERT_TRUE(SaveLevel(Name("slot")));
    const std::string old = Read_Text_File("slot.sav");

    // The temporary file cannot be made: folders stand at its name and every name past it.
    std::filesystem::create_directory("slot.sav.tmp");
    for (int n = 1; n <= 99; ++n) std::filesystem::create_directory("slot.sav.tmp." + std::to_string(n));
    player_experience = 5;
    testing::internal::CaptureStderr();
    EXPECT_FALSE(SaveLevel(Name("slot")));
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(Read_Text_File("slot.sav"), old);
    ASSERT_EQ(Boxes(), 1u);
    EXPECT_NE(Last_Box().find("could not be saved to slot.sav: slot.sav.tmp and the temporary names past it are taken"),
              std::string::npos)
        << Last_Box();
    std::filesystem::remove("slot.sav.tmp");
    for (int n = 1; n <= 99; ++n) std::filesystem::remove("slot.sav.tmp." + std::to_string(n));

    // The finished file cannot take the slot's place: the temporary file goes again.
    std::filesystem::create_directories("dir.sav/keep");
    EXPECT_FALSE(SaveLevel(Name("dir")));
    EXPECT_FALSE(std::filesystem::exists("dir.sav.tmp"));
    EXPECT_TRUE(std::filesystem::is_directory("dir.sav"));
}

// Every value the file carries at 0, in act 1 (the act a new game starts in).
static void Zero_State() {
    std::memset(player_inv, 0, sizeof player_inv);
    std::memset(player_inv_value, 0, sizeof player_inv_value);
    std::memset(player_inv_value1, 0, sizeof player_inv_value1);
    std::memset(player_inv_value2, 0, sizeof player_inv_value2);
    player_experience = player_exp_level = player_max_health = level_up_points = player_rank = 0;
    stat_rifle_skill = stat_pistol_skill = stat_firepower = stat_accuracy = 0;
    stat_vitality = stat_agility = stat_defense_base = stat_max_life = 0;
    current_weapon = current_helmet = current_boot = current_medal = current_gold = 0;
    current_buddy[0] = 0;
    mission_objective = hours = minutes = current_main = 0;
    std::memset(player_name, 0, sizeof player_name);
    has_been_paid = false;
    std::memset(main_mission, 0, sizeof main_mission);
    current_grenade = 0;
    std::memset(global_objective, 0, sizeof global_objective);
    has_water = has_grenade = has_pistol = false;
    std::memset(global_side_objective, 0, sizeof global_side_objective);
    std::memset(shop_sold, 0, sizeof shop_sold);
    std::memset(global_objects, 0, sizeof global_objects);
    current_act = 1;
    player_kill_count = 0;
    std::memset(global_medals, 0, sizeof global_medals);
    player_death_count = player_seconds = player_minutes = player_hours = player_crate_count = 0;
    player_knife_count = player_walked = player_miles = current_healthkit = shop_id = current_char = 0;
    player_soldier_kill_count = player_chief_kill_count = player_mortar_kill_count = player_dog_kill_count = 0;
    player_scout_kill_count = player_ss_kill_count = player_zombie_kill_count = 0;
    std::memset(tent_objects, 0, sizeof tent_objects);
    std::memset(global_cards, 0, sizeof global_cards);
    CONTROL_SCHEME = false;
    st_heart = st_fire_rounds = st_gallery = st_regen = st_gas = st_gold = st_exp = st_kill = st_ice = 0;
}

TEST_F(SaveSlots, EveryStateTheGameHoldsIsSavedAndReadsBack) {
    // States the game or its set-up produce: each is saved without a word, read back by the
    // full load, and saved again as the same file (apart from the lines every load derives).
    struct row {
        const char* label;
        void (*set)();
    };
    const row rows[] = {
        {"a fresh start", [] {}},
        {"a new game",
         [] {
             current_file = -1;
             Init_Player();
         }},
        {"every value at 0 in act 1", Zero_State},
        {"every value filled", Fill_State},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.label);
        r.set();
        testing::internal::CaptureStderr();
        ASSERT_TRUE(SaveLevel(Name("slot"))) << Last_Box();
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
        const auto L = Split(Read_Text_File("slot.sav"));
        ASSERT_EQ(L.size(), 931u);
        ASSERT_TRUE(LoadLevel(Name("slot"), false)) << Last_Box();
        // Read back by a peek, which restores what the full load settles (the shop stock,
        // accepted missions), the file saves again as it was, apart from where the game was,
        // the lines every load derives (vitality, the medikit) and the buddy, never restored.
        ASSERT_TRUE(LoadLevel(Name("slot"), true)) << Last_Box();
        ASSERT_TRUE(SaveLevel(Name("again")));
        auto A = Split(Read_Text_File("again.sav"));
        auto B = L;
        for (int line : {1, 2, 143, 147, 152, 155, 759, 769, 920}) A[line - 1] = B[line - 1] = "";
        EXPECT_EQ(A, B);
    }
    EXPECT_EQ(Boxes(), 0u) << Last_Box();
}

TEST_F(SaveSlots, AllZeroStateHasTheKnownCheckValues) {
    // Every value 0 in act 1: each block's check is its formula's constant part.
    Zero_State();
    ASSERT_TRUE(SaveLevel(Name("slot"))) << Last_Box();
    const auto L = Split(Read_Text_File("slot.sav"));
    ASSERT_EQ(L.size(), 931u);
    struct row {
        int line;
        const char* value;
        const char* formula;
    };
    const row rows[] = {
        {131, "256", "2 * 32 * 4"},      {137, "34", "2 * 17"},
        {142, "-4", "2 * -2"},           {147, "2", "2 * 1"},
        {155, "-38", "2 * -19"},         {161, "12", "2 * 6"},
        {187, "-150", "2 * 25 * -3"},    {199, "120", "2 * 10 * 6"},
        {213, "40", "2 * 10 * 2"},       {699, "-1400", "2 * 100 * -7"},
        {750, "-384", "-2 * 48 * 4"},    {769, "-13", "-act - 12"},
        {870, "1000", "2 * 100 * 5"},    {919, "480", "2 * 48 * 5"},
        {920, "1727", "the master sum"}, {931, "-12", "-12"},
    };
    for (const row& r : rows) EXPECT_EQ(L[r.line - 1], r.value) << "line " << r.line << ": " << r.formula;
    EXPECT_EQ(L[159 - 1], "");
    ASSERT_TRUE(LoadLevel(Name("slot"), false)) << Last_Box();
    EXPECT_EQ(player_exp_level, 0);
    EXPECT_EQ(player_rank, 0);
    EXPECT_EQ(scene, 57); // act 1 before the first night
}

TEST_F(SaveSlots, AStateBeyondTheFileIsSavedBoundedAndReadsBack) {
    // No play reaches these values (a memory fault, a state set by hand); the save still
    // goes ahead, the field at the nearer end of its range, standard error naming it, and the
    // file reads back. Everything else is saved as it stands.
    struct row {
        const char* label;
        void (*set)();
        int line;
        const char* saved;
    };
    const row rows[] = {
        {"a main mission beyond the table", [] { current_main = 30; }, 158, "24"},
        {"negative experience", [] { player_experience = -5; }, 132, "0"},
        {"an hour beyond a night's sleep", [] { hours = 40; }, 156, "29"},
        {"a perk beyond its top level", [] { st_heart = 7; }, 922, "3"},
        {"a card count beyond perfect", [] { global_cards[3] = 11; }, 874, "10"},
        {"an act beyond the story", [] { current_act = 5; }, 700, "4"},
        {"an equipment slot beyond the inventory", [] { current_weapon = 16; }, 148, "15"},
        {"an item no slot holds", [] { player_inv[2] = 12; }, 11, "0"},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.label);
        Fill_State();
        r.set();
        testing::internal::CaptureStderr();
        ASSERT_TRUE(SaveLevel(Name("slot"))) << Last_Box();
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_NE(err.find("(line " + std::to_string(r.line) + ")"), std::string::npos) << err;
        const auto L = Split(Read_Text_File("slot.sav"));
        ASSERT_EQ(L.size(), 931u);
        EXPECT_EQ(L[r.line - 1], r.saved);
        EXPECT_EQ(L[159 - 1], "Bartholomew");
        EXPECT_TRUE(LoadLevel(Name("slot"), true)) << Last_Box();
    }
    EXPECT_EQ(Boxes(), 0u) << Last_Box();
}

TEST_F(SaveSlots, NoSaveIsWrittenOrReadThroughALink) {
    // Links laid in the save folder toward a file outside it: the file outside is neither
    // written nor read, and the slot ends as a regular file of the folder. A link at the slot
    // replaced by the save; one at the temporary name is left alone for another name.
    namespace fs = std::filesystem;
    const std::string path = "data/save/savefile3.sav";
    struct row {
        const char* label;
        const char* link; // the name in the save folder that points outside
    };
    for (const row& r : {row{"the temporary file", ".tmp"}, row{"the slot itself", ""}}) {
        SCOPED_TRACE(r.label);
        fs::remove_all("data");
        fs::create_directories("data/save");
        Fill_State();
        ASSERT_TRUE(SaveLevel(Name("outside"))); // a sound save outside the folder
        const std::string outside = Read_Text_File("outside.sav");
        fs::create_symlink(fs::absolute("outside.sav"), path + r.link);
        if (*r.link == 0) {
            // The slot is refused as a link, not read through it (a peek shows it empty).
            EXPECT_FALSE(LoadLevel(Save_Slot_Path(3), true));
            EXPECT_NE(Last_Box().find("symbolic link"), std::string::npos) << Last_Box();
            EXPECT_FALSE(LoadLevel(Save_Slot_Path(3), false));
        }
        player_experience = 77;
        testing::internal::CaptureStderr();
        EXPECT_TRUE(SaveLevel(Save_Slot_Path(3))) << Last_Box();
        testing::internal::GetCapturedStderr();
        EXPECT_EQ(Read_Text_File("outside.sav"), outside);
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(path)));
        EXPECT_EQ(fs::is_symlink(path + ".tmp"), *r.link != 0);
        EXPECT_FALSE(fs::exists(fs::symlink_status(path + ".tmp.1")));
        ASSERT_TRUE(LoadLevel(Save_Slot_Path(3), true)) << Last_Box();
        EXPECT_EQ(player_experience, 77);
    }
}

TEST_F(SaveSlots, AFailedSaveSaysWhy) {
    // What stands in the way of a save, and the system's reason its message gives beside the
    // path. The old save, where there is one, is left as it was.
    namespace fs = std::filesystem;
    struct row {
        const char* label;
        void (*lay)();
        const char* slot;
        const char* reason;
    };
    const row rows[] = {
        {"a file where the save folder should be", [] { Write_Text_File("data", "x\n"); }, "data/save/savefile3",
         "Not a directory"},
        {"a folder in place of the slot", [] { fs::create_directories("data/save/savefile3.sav/inside"); },
         "data/save/savefile3", "Is a directory"},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.label);
        fs::remove_all("data");
        r.lay();
        Fill_State();
        const size_t boxes = Boxes();
        EXPECT_FALSE(SaveLevel(Name(r.slot)));
        ASSERT_EQ(Boxes(), boxes + 1);
        EXPECT_NE(Last_Box().find(std::string("The game could not be saved to ") + r.slot + ".sav: " + r.reason),
                  std::string::npos)
            << Last_Box();
        EXPECT_FALSE(fs::is_regular_file(std::string(r.slot) + ".sav.tmp"));
    }
}

TEST_F(SaveSlots, NameIsWrittenAsOneToken) {
    Fill_State();
    std::memset(player_name, 0, sizeof player_name);
    EXPECT_TRUE(SaveLevel(Name("slot")));  // an empty name is an empty line
    ASSERT_TRUE(LoadLevel(Name("slot"), true));
    EXPECT_STREQ(player_name, "");
    std::snprintf(player_name, sizeof player_name, "%s", "Al Bo\tC");
    ASSERT_TRUE(SaveLevel(Name("slot")));
    EXPECT_EQ(Split(Read_Text_File("slot.sav"))[158], "Al_Bo_C");
    ASSERT_TRUE(LoadLevel(Name("slot"), true));
    EXPECT_STREQ(player_name, "Al_Bo_C");
    // A name that fills its field without a terminating zero is cut to the field.
    std::memset(player_name, 'Q', sizeof player_name);
    ASSERT_TRUE(SaveLevel(Name("slot")));
    EXPECT_EQ(Split(Read_Text_File("slot.sav"))[158], std::string(11, 'Q'));
    EXPECT_EQ(Boxes(), 0u);
}

} // namespace
