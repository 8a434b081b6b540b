// Where the game keeps what it writes (the player's data folder, the records an earlier version
// kept beside the content copied there once) and where a started game finds its content.
#include <gtest/gtest.h>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "common/game_state.h"
#include "common/scene_state.h"
#include "content/config.h"
#include "content/save_folder.h"
#include "content/save_slots.h"
#include "content/snapshots.h"
#include "main/game_folders.h"
#include "main/startup.h"
#include "support/scoped_env.h"
#include "support/work_dir.h"

namespace fs = std::filesystem;

namespace {

// Every file under `folder`, as paths relative to it.
std::vector<std::string> Files_Under(const fs::path& folder) {
    std::vector<std::string> files;
    std::error_code ec;
    for (const auto& entry : fs::recursive_directory_iterator(folder, ec))
        if (!entry.is_directory()) files.push_back(fs::relative(entry.path(), folder).string());
    std::sort(files.begin(), files.end());
    return files;
}

TEST(SaveFolder, ThePlayersDataFolderFollowsTheDesktopsConvention) {
    struct Case {
        const char* name;
        const char* xdg_data_home; // nullptr: not set
        const char* home;
        const char* folder;
    };
    const Case cases[] = {
        {"XDG_DATA_HOME names it", "/data/sam", "/home/sam", "/data/sam/varnoth"},
        {"XDG_DATA_HOME with a slash at its end", "/data/sam/", "/home/sam", "/data/sam/varnoth"},
        {"no XDG_DATA_HOME", nullptr, "/home/sam", "/home/sam/.local/share/varnoth"},
        {"an empty XDG_DATA_HOME is not set", "", "/home/sam", "/home/sam/.local/share/varnoth"},
        {"a relative XDG_DATA_HOME is passed over", "data", "/home/sam/", "/home/sam/.local/share/varnoth"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scoped_Env data("XDG_DATA_HOME", c.xdg_data_home);
        Scoped_Env home("HOME", c.home);
        EXPECT_EQ(Player_Data_Folder(), c.folder);
    }
    // Without HOME, the home of the user's account.
    Scoped_Env data("XDG_DATA_HOME", nullptr);
    Scoped_Env home("HOME", nullptr);
    const passwd* account = getpwuid(getuid());
    ASSERT_NE(account, nullptr);
    EXPECT_EQ(Player_Data_Folder(), (fs::path(account->pw_dir) / ".local/share/varnoth").lexically_normal().string());
}

// Until the game moves them, the slots, the settings and the snapshots lie beside the content
// (where the tests and the tools keep them); once moved, everything the game writes or clears
// away goes to the new folder and nothing to the working folder.
TEST(SaveFolder, EverythingTheGameWritesGoesToTheSaveFolder) {
    Work_Dir dir{"varnoth_save_folder"};
    char path[256];
    EXPECT_EQ(Save_Folder(), "data/save");
    EXPECT_STREQ(Save_Slot_Path(3).s, "data/save/savefile3");
    EXPECT_STREQ(CFG_PATH, "data/save/varnoth.cfg");
    Snapshot_Path(path, 2, 3);
    EXPECT_STREQ(path, "scene/episode2/scene3.tmp");

    // A new folder two levels deep, with a space in its name: made, and private.
    const std::string folder = (dir.path() / "player data/varnoth").string();
    ASSERT_TRUE(Use_Save_Folder(folder + "/"));
    EXPECT_EQ(Save_Folder(), folder);
    struct stat st {};
    ASSERT_EQ(::stat(folder.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    EXPECT_EQ(Save_Slot_Path(11).s, folder + "/savefile11");
    EXPECT_EQ(CFG_PATH, folder + "/varnoth.cfg");

    // The settings.
    music_volume = 0.25f;
    SaveCFG();
    music_volume = 1.0f;
    LoadCFG();
    EXPECT_FLOAT_EQ(music_volume, 0.25f);
    // A slot, written by a new game and by the pause that leaves a level.
    Allocate_Records();
    ASSERT_TRUE(SaveLevel(Save_Slot_Path(3)));
    current_file = 5;
    game_mode = MODE_WALK;
    episode = 2;
    Quit_Code(false);
    // A scene's snapshot: its folders are made with it.
    Snapshot_Path(path, 2, 3);
    EXPECT_EQ(std::string(path), folder + "/scene/episode2/scene3.tmp");
    ASSERT_TRUE(DumpTemp(path));
    EXPECT_EQ(Files_Under(folder),
              (std::vector<std::string>{"savefile3.sav", "savefile5.sav", "scene/episode2/scene3.tmp", "varnoth.cfg"}));

    // What a stopped game left there is cleared away at the next start.
    for (const char* leftover : {"savefile0.sav.tmp", "varnoth.cfg.tmp", "scene/episode3/scene20.tmp.part"})
        ASSERT_TRUE(Write_Text_File(folder + "/" + leftover, "x"));
    Remove_Config_Temp();
    Remove_Save_Temps();
    Remove_Temps(0);
    EXPECT_EQ(Files_Under(folder), (std::vector<std::string>{"savefile3.sav", "savefile5.sav", "varnoth.cfg"}));

    // Nothing was written beside the content.
    EXPECT_FALSE(fs::exists("data"));
    EXPECT_FALSE(fs::exists("scene"));
    Free_Records();
}

TEST(SaveFolder, AFolderThatCannotBeUsedChangesNothing) {
    Work_Dir dir{"varnoth_save_folder_refused"};
    ASSERT_TRUE(Write_Text_File("a file", "x"));
    struct Case {
        const char* name;
        std::string folder;
    };
    const Case cases[] = {
        {"a path too long for the game's file names", (dir.path() / std::string(220, 'x')).string()},
        {"a file in the folder's place", (dir.path() / "a file").string()},
        {"a file in the way of a folder above it", (dir.path() / "a file/varnoth").string()},
        {"no path", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing::internal::CaptureStderr();
        EXPECT_FALSE(Use_Save_Folder(c.folder));
        EXPECT_NE(testing::internal::GetCapturedStderr().find("The folder for the game's records"), std::string::npos);
        EXPECT_EQ(Save_Folder(), "data/save");
        EXPECT_STREQ(CFG_PATH, "data/save/varnoth.cfg");
    }
}

// Records an earlier version kept beside the content come to the player's folder once: what
// the folder already holds is not replaced, the old files stay where they are, and a record
// the player deletes afterwards does not come back at the next start.
TEST(SaveFolder, OldRecordsAreCopiedOnce) {
    Work_Dir dir{"varnoth_old_records"};
    const std::vector<std::pair<std::string, std::string>> old_files = {
        {"varnoth.cfg", "old settings\n"},       {"savefile0.sav", "old slot 0\n"}, {"savefile5.sav.damaged", "kept\n"},
        {"savefile7.sav.tmp", "half written\n"}, {"notes.txt", "not the game's\n"},
    };
    for (const auto& [name, text] : old_files) ASSERT_TRUE(Write_Text_File("game/data/save/" + name, text));
    // A link in a slot's place is no record.
    ASSERT_TRUE(Write_Text_File("elsewhere.sav", "linked\n"));
    fs::create_symlink(dir.path() / "elsewhere.sav", "game/data/save/savefile2.sav");

    ASSERT_TRUE(Use_Save_Folder((dir.path() / "home/varnoth").string()));
    ASSERT_TRUE(Write_Text_File("home/varnoth/savefile0.sav", "new slot 0\n"));

    testing::internal::CaptureStderr();
    Copy_Old_Records("game/data/save");
    const std::string told = testing::internal::GetCapturedStderr();
    EXPECT_NE(told.find("copied from " + fs::canonical("game/data/save").string()), std::string::npos) << told;
    EXPECT_NE(told.find("varnoth.cfg, savefile5.sav.damaged"), std::string::npos) << told;
    EXPECT_NE(told.find("already holds savefile0.sav"), std::string::npos) << told;
    EXPECT_EQ(Read_Text_File("home/varnoth/varnoth.cfg"), "old settings\n");
    EXPECT_EQ(Read_Text_File("home/varnoth/savefile0.sav"), "new slot 0\n");
    EXPECT_EQ(Read_Text_File("home/varnoth/savefile5.sav.damaged"), "kept\n");
    for (const char* not_copied : {"savefile7.sav.tmp", "notes.txt", "savefile2.sav"})
        EXPECT_FALSE(fs::exists(fs::symlink_status("home/varnoth/" + std::string(not_copied)))) << not_copied;
    // The old files are as they were.
    for (const auto& [name, text] : old_files) EXPECT_EQ(Read_Text_File("game/data/save/" + name), text) << name;

    // The player deletes the settings: the old ones stay where they are.
    fs::remove("home/varnoth/varnoth.cfg");
    testing::internal::CaptureStderr();
    Copy_Old_Records("game/data/save");
    Copy_Old_Records((dir.path() / "game/../game/data/save").string()); // the same folder, named otherwise
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_FALSE(fs::exists("home/varnoth/varnoth.cfg"));

    // Another folder beside another copy of the content is taken too; the save folder itself,
    // or a folder that is not there, gives nothing.
    ASSERT_TRUE(Write_Text_File("other/data/save/savefile1.sav", "slot 1\n"));
    testing::internal::CaptureStderr();
    Copy_Old_Records("other/data/save");
    Copy_Old_Records("home/varnoth");
    Copy_Old_Records("no such folder");
    EXPECT_NE(testing::internal::GetCapturedStderr().find(": savefile1.sav."), std::string::npos);
    EXPECT_EQ(Read_Text_File("home/varnoth/savefile1.sav"), "slot 1\n");
}

// A folder holding the game's pictures and its boot scene.
void Make_Content(const fs::path& folder) {
    fs::create_directories(folder / "Data");
    ASSERT_TRUE(Write_Text_File((folder / "scene/episode10/scene0.dat").string(), "boot\n"));
}

TEST(GameFolders, TheGameFindsItsContentFromAnyWorkingFolder) {
    struct Case {
        const char* name;
        bool installed, working, built; // where content lies
        const char* found;              // "installed", "working", "built" or ""
    };
    const Case cases[] = {
        {"installed beside the program, from any folder", true, true, true, "installed"},
        {"the working folder, for a program without content beside it", false, true, true, "working"},
        {"the build's content beside the program", false, false, true, "built"},
        {"none", false, false, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Work_Dir dir{"varnoth_content_lookup"};
        const fs::path program = dir.path() / "prefix/bin";
        fs::create_directories(program);
        fs::create_directories("elsewhere");
        const fs::path installed = Installed_Content_Folder(program.string());
        EXPECT_EQ(installed, dir.path() / "prefix/share/varnoth");
        const fs::path working = dir.path() / "elsewhere";
        const fs::path built = program / "game";
        if (c.installed) Make_Content(installed);
        if (c.working) Make_Content(working);
        if (c.built) Make_Content(built);
        // A tree without its boot scene (one being written) is no content.
        fs::create_directories(dir.path() / "prefix/share/varnoth/Data");
        fs::current_path(working);
        const std::string expected = std::string(c.found) == "installed" ? installed.string()
                                     : std::string(c.found) == "working" ? working.string()
                                     : std::string(c.found) == "built"   ? built.string()
                                                                         : "";
        EXPECT_EQ(Find_Content_Folder(program.string()), expected);
    }
}

// The started game enters its content folder, keeps its records in the player's data folder
// and finds there the records it kept beside its content before.
TEST(GameFolders, TheStartedGameUsesThePlayersDataFolder) {
    Work_Dir dir{"varnoth_game_folders"};
    const fs::path program = dir.path() / "prefix/bin";
    const fs::path content = Installed_Content_Folder(program.string());
    Make_Content(content);
    ASSERT_TRUE(Write_Text_File((content / "data/save/savefile4.sav").string(), "slot 4\n"));
    Scoped_Env data("XDG_DATA_HOME", (dir.path() / "home/data").c_str());
    testing::internal::CaptureStderr();
    Enter_Game_Folders(program.string());
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(fs::current_path(), content);
    EXPECT_EQ(Save_Folder(), (dir.path() / "home/data/varnoth").string());
    EXPECT_EQ(Read_Text_File((dir.path() / "home/data/varnoth/savefile4.sav").string()), "slot 4\n");
    EXPECT_TRUE(fs::exists(content / "data/save/savefile4.sav"));
}

} // namespace
