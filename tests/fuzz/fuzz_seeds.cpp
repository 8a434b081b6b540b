// Writes the seeds of the save slot and settings fuzzers with the game's own writers, into the
// folder given: a new game's slot, one deep into the story with every field filled, one with
// every value at 0, a first run's settings and a windowed game's. Usage: fuzz_seeds <folder>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "common/game_state.h"
#include "common/input.h"
#include "common/story_state.h"
#include "content/config.h"
#include "content/save_slots.h"
#include "content/texture_list.h"
#include "hud/derived_state.h"
#include "hud/hud.h"
#include "hud/inventory.h"
#include "hud/player_stats.h"
#include "main/startup.h"
#include "platform/platform.h"

namespace fs = std::filesystem;

namespace {

// Copies `from` to <folder>/<name> with the selector byte of the save slot fuzzer in front.
bool Seed(const std::string& from, const std::string& to, int selector) {
    std::FILE* in = std::fopen(from.c_str(), "rb");
    std::FILE* out = std::fopen(to.c_str(), "wb");
    bool ok = in && out;
    // A negative selector writes nothing in front. The settings seeds are the file as it is,
    // because the settings fuzzer reads its whole input as the file.
    if (ok && selector >= 0) ok = std::fputc(selector, out) != EOF;
    char buf[4096];
    size_t n;
    while (ok && in && (n = std::fread(buf, 1, sizeof buf, in)) > 0) ok = std::fwrite(buf, 1, n, out) == n;
    if (in) std::fclose(in);
    // Closing flushes buffered data and can fail. That failure counts as a seed not written.
    if (out && std::fclose(out) != 0) ok = false;
    return ok;
}

void Deep_Into_The_Story() {
    const int codes[16] = {10, 1, 2, 3, 6, 7, 13, 15, 18, 21, 25, 26, 27, 29, 31, 33};
    for (int i = 0; i < 16; ++i) {
        // Sixteen codes, one per inventory slot. The three value fields differ by slot and by
        // field, and slot 0 gets -1 in player_inv_value2.
        player_inv[i] = codes[i];
        player_inv_value[i] = 100 + i;
        player_inv_value1[i] = 200 + i;
        player_inv_value2[i] = i - 1;
    }
    player_experience = 1234;
    player_exp_level = 1500;
    player_rank = 9;
    level_up_points = 2;
    stat_rifle_skill = 3;
    stat_accuracy = 40;
    current_weapon = 0;
    current_helmet = 7;
    current_medal = 9;
    current_gold = 1;
    hours = 22;
    minutes = 45;
    current_main = 5;
    std::snprintf(player_name, sizeof player_name, "%s", "Bartholomew");
    for (int i = 0; i < 25; ++i) main_mission[i] = i % 4;
    for (int i = 0; i < 100; ++i) global_objects[i] = (char)(i % 3);
    current_act = 3;
    player_kill_count = 77;
    for (int i = 0; i < 48; ++i) {
        // Every fifth medal is set (0, 5, …, 45: ten medals), and the cards cycle through 0 to 3.
        global_medals[i] = i % 5 == 0;
        global_cards[i] = i % 4;
    }
    current_char = 2;
    CONTROL_SCHEME = true;
    st_heart = 2;
    st_regen = 1;
    has_grenade = true;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: fuzz_seeds <folder>\n");
        return 2;
    }
    // The path is made absolute because the chdir below would otherwise change where the seed
    // folders resolve.
    const fs::path folder = fs::absolute(argv[1]);
    fs::create_directories(folder / "save_slot");
    fs::create_directories(folder / "settings");
    const fs::path work = folder / "work";
    fs::create_directories(work);
    // SaveLevel writes <name>.sav in the working folder, which is where Seed reads it from. The
    // work folder keeps those files out of the seed folders.
    if (chdir(work.c_str()) != 0) return 1;
    platform::SetRecordMessageBoxes(true);
    platform::SetDesktopResolution(1920, 1200);
    Allocate_Records();
    bool ok = true;

    struct slot {
        const char* name;
        void (*set)();
    };
    const slot slots[] = {
        {"new_game",
         [] {
             current_file = -1;
             Init_Player();
             std::snprintf(player_name, sizeof player_name, "%s", "Rookie");
         }},
        {"deep_into_the_story", Deep_Into_The_Story},
        {"all_zero",
         [] {
             std::memset(player_inv, 0, sizeof player_inv);
             // Slots run in order and the state carries over between them. all_zero clears only
             // these fields, keeps current_act at 1, and leaves the rest as deep_into_the_story
             // set them. deep_into_the_story likewise keeps what Init_Player set for fields it
             // does not touch.
             player_exp_level = player_rank = player_max_health = stat_accuracy = stat_agility = stat_max_life = 0;
             current_weapon = current_helmet = current_boot = current_medal = current_gold = current_grenade = 0;
             mission_objective = hours = current_main = 0;
             current_act = 1;
             std::memset(player_name, 0, sizeof player_name);
         }},
    };
    for (const slot& s : slots) {
        s.set();
        // The call comes before the "&& ok", so a failure does not skip the remaining slots.
        ok = SaveLevel(Make_sString(s.name)) && ok;
        // Both readers of each: the peek (odd selector) and the full load (even).
        ok = Seed(std::string(s.name) + ".sav", (folder / "save_slot" / (std::string(s.name) + "_peek")).string(), 1) &&
             ok;
        ok = Seed(std::string(s.name) + ".sav", (folder / "save_slot" / (std::string(s.name) + "_load")).string(), 0) &&
             ok;
    }

    // CFG_PATH resolves under the work folder. Its folder must exist before SaveCFG can write
    // there.
    fs::create_directories(fs::path(CFG_PATH).parent_path());
    LoadCFG(); // none there: a first run's settings
    SaveCFG();
    ok = Seed(CFG_PATH, (folder / "settings" / "first_run").string(), -1) && ok;
    // The windowed seed is first_run's loaded settings with only these fields changed.
    fullscreen = false;
    new_sc_width = 1280;
    new_sc_height = 768;
    saved_window_posX = 40;
    saved_window_posY = 30;
    sc_bits = 16;
    SaveCFG();
    ok = Seed(CFG_PATH, (folder / "settings" / "windowed").string(), -1) && ok;

    // The process leaves the work folder before removing it.
    fs::current_path(folder);
    fs::remove_all(work);
    if (!ok) std::fprintf(stderr, "fuzz_seeds: a seed could not be written under %s\n", folder.c_str());
    // The exit code is 1 when any seed failed and 2 for wrong usage.
    return ok ? 0 : 1;
}
