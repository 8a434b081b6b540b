// Where the game keeps what it writes (the player's data folder, the records an earlier version
// kept beside the content copied there once) and where a started game finds its content.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "common/game_state.h"
#include "common/scene_state.h"
#include "content/config.h"
#include "content/save_folder.h"
#include "content/save_slots.h"
#include "content/snapshots.h"
#include "hud/player_stats.h"
#include "main/game_folders.h"
#include "main/startup.h"
#include "platform/platform.h"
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

// Everything under `folder`, links not followed: each path with what stands there (a file with
// its text, a link with its target).
std::map<std::string, std::string> Tree(const fs::path& folder) {
    std::map<std::string, std::string> tree;
    std::error_code ec;
    for (fs::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const fs::file_status st = it->symlink_status();
        std::string what = fs::is_symlink(st)        ? "link to " + fs::read_symlink(it->path()).string()
                           : fs::is_directory(st)    ? "folder"
                           : fs::is_regular_file(st) ? "file: " + Read_Text_File(it->path().string())
                                                     : "other";
        tree[fs::relative(it->path(), folder).string()] = what;
    }
    return tree;
}

// A folder outside the player's data folder, with files of the names the game uses in its
// own folders, so that a write, a creation or a removal through a link shows in its tree.
void Lay_Outside(const fs::path& outside) {
    for (const char* name :
         {"target", "savefile0.sav.tmp", "scene20.tmp", "scene20.tmp.part", "episode2/scene4.tmp",
          "episode2/scene4.tmp.part", "episode3/scene0.tmp", "episode3/scene20.tmp", "episode3/scene37.tmp.part"})
        ASSERT_TRUE(Write_Text_File((outside / name).string(), std::string("theirs: ") + name + "\n"));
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

// Links and folders planted at every name the game writes or removes in the player's data
// folder, toward files and folders outside it. A whole run over them (the start's lock and
// clean-up, the first copy of old records, the settings, a save over a damaged slot, two
// snapshots, the clean-up at the end) changes nothing outside and creates nothing there,
// still keeps the player's save, settings and copied record, and names on standard error
// each link it left alone.
TEST(SaveFolder, NoPlantedLinkOrFolderMakesTheGameWriteOrDeleteOutside) {
    enum plant { link_to_file, dangling_link, folder_with_a_file, link_to_folder };
    struct row {
        std::string name;
        plant kind;
    };
    // The record's own names: a link there is replaced by the game's file (the link itself,
    // never what it points at), and a folder there is a folder in the way, as the save tests show.
    const std::set<std::string> own_names = {"savefile3.sav", "varnoth.cfg", "records_copied_from", "savefile1.sav",
                                             "savefile5.sav.damaged"};
    std::vector<row> rows;
    for (const char* name :
         {"savefile3.sav", "savefile3.sav.tmp", "savefile3.sav.tmp.1", "savefile0.sav.tmp", "savefile3.sav.damaged.1",
          "varnoth.cfg", "varnoth.cfg.tmp", "records_copied_from", "records_copied_from.tmp", "savefile1.sav",
          "savefile1.sav.tmp", "savefile5.sav.damaged", "savefile5.sav.damaged.tmp", "varnoth.lock",
          "scene/episode3/scene20.tmp", "scene/episode3/scene20.tmp.part", "scene/episode3/scene37.tmp.part",
          "scene/episode2/scene4.tmp.part"}) {
        rows.push_back({name, link_to_file});
        rows.push_back({name, dangling_link});
        if (!own_names.count(name)) rows.push_back({name, folder_with_a_file});
    }
    for (const char* name : {"scene", "scene/episode3", "scene/episode2"}) {
        rows.push_back({name, link_to_folder});
        rows.push_back({name, dangling_link});
    }
    const char* kinds[] = {"a link to a file outside", "a dangling link", "a folder with a file",
                           "a link to a folder outside"};
    // Whether the planted thing keeps the snapshot at `snapshot` from being written: a link in
    // place of one of its folders, or a folder in place of the snapshot itself.
    auto blocks = [](const row& r, const std::string& snapshot) {
        if (r.kind == folder_with_a_file) return r.name == snapshot;
        return snapshot.compare(0, r.name.size() + 1, r.name + "/") == 0;
    };

    for (const row& r : rows) {
        SCOPED_TRACE(r.name + ": " + kinds[r.kind]);
        Work_Dir dir{"varnoth_planted"};
        const fs::path outside = dir.path() / "outside";
        Lay_Outside(outside);
        ASSERT_TRUE(Write_Text_File("game/data/save/savefile1.sav", "old slot 1\n"));
        ASSERT_TRUE(Write_Text_File("game/data/save/savefile5.sav.damaged", "kept\n"));
        const fs::path data = dir.path() / "home/varnoth";
        ASSERT_TRUE(Use_Save_Folder(data.string()));
        if (r.name != "savefile3.sav") {
            ASSERT_TRUE(Write_Text_File((data / "savefile3.sav").string(), "damaged\n"));
        }
        const fs::path planted = data / r.name;
        fs::create_directories(planted.parent_path());
        switch (r.kind) {
        case link_to_file: fs::create_symlink(outside / "target", planted); break;
        case dangling_link: fs::create_symlink(outside / "absent", planted); break;
        case folder_with_a_file: ASSERT_TRUE(Write_Text_File((planted / "inside").string(), "inside\n")); break;
        case link_to_folder:
            fs::create_directory_symlink(r.name == "scene" ? outside : outside / fs::path(r.name).filename(), planted);
            break;
        }
        const std::map<std::string, std::string> before = Tree(outside);

        testing::internal::CaptureStderr();
        // The start.
        EXPECT_TRUE(Lock_Save_Folder());
        Copy_Old_Records("game/data/save");
        Remove_Config_Temp();
        Remove_Save_Temps();
        Remove_Temps(0);
        // A run.
        LoadCFG();
        music_volume = 0.25f;
        SaveCFG();
        Allocate_Records();
        player_experience = 77;
        EXPECT_TRUE(SaveLevel(Save_Slot_Path(3)));
        char path[256];
        Snapshot_Path(path, 3, 20);
        EXPECT_EQ(DumpTemp(path), !blocks(r, "scene/episode3/scene20.tmp"));
        Snapshot_Path(path, 2, 4);
        EXPECT_EQ(DumpTemp(path), !blocks(r, "scene/episode2/scene4.tmp"));
        // The end.
        Remove_Temps(0);
        Unlock_Save_Folder();
        const std::string told = testing::internal::GetCapturedStderr();

        EXPECT_EQ(Tree(outside), before);
        EXPECT_FALSE(fs::exists(fs::symlink_status(outside / "absent")));
        player_experience = 0;
        EXPECT_TRUE(LoadLevel(Save_Slot_Path(3), true));
        EXPECT_EQ(player_experience, 77);
        EXPECT_EQ(Read_Text_File((data / "varnoth.cfg").string()).substr(0, 9), "0.250000\n");
        EXPECT_EQ(Read_Text_File((data / "savefile1.sav").string()), "old slot 1\n");
        EXPECT_EQ(Read_Text_File((data / "savefile5.sav.damaged").string()), "kept\n");
        if (r.kind != folder_with_a_file && !own_names.count(r.name) && r.name != "savefile3.sav.damaged.1") {
            EXPECT_NE(told.find(planted.string() + " is a symbolic link"), std::string::npos) << told;
        }
        Free_Records();
    }
}

// The first copy over every kind of old file and every kind of thing in the data folder at the
// record's name and at its temporary name: nothing outside is written or made, the old folder
// stays as it was, a sound old record lands where nothing of the player's stands, what the
// player has is kept, and the old folder is marked as taken only once nothing failed, so a
// copy stopped by something in the way is done at a later start once it has gone.
TEST(SaveFolder, TheFirstCopyOverEveryKindOfInput) {
    enum kind { nothing, regular, link_out, dangling, folder, fifo, too_large };
    const char* names[] = {"nothing",  "a file", "a link outside",  "a dangling link",
                           "a folder", "a FIFO", "a file too large"};
    auto lay = [](const fs::path& at, kind k, const fs::path& outside, const std::string& text) {
        fs::create_directories(at.parent_path());
        switch (k) {
        case nothing: break;
        case regular: ASSERT_TRUE(Write_Text_File(at.string(), text)); break;
        case link_out: fs::create_symlink(outside / "target", at); break;
        case dangling: fs::create_symlink(outside / "absent", at); break;
        case folder: ASSERT_TRUE(Write_Text_File((at / "inside").string(), "inside\n")); break;
        case fifo: ASSERT_EQ(::mkfifo(at.c_str(), 0600), 0); break;
        case too_large: ASSERT_TRUE(Write_Text_File(at.string(), std::string(2 * 1024 * 1024, '7'))); break;
        }
    };
    for (kind old : {regular, link_out, dangling, folder, fifo, too_large})
        for (kind there : {nothing, regular, link_out, dangling, folder})
            for (kind temporary : {nothing, regular, link_out, dangling, folder, fifo}) {
                SCOPED_TRACE(std::string("old: ") + names[old] + "; at the name: " + names[there] +
                             "; at its temporary name: " + names[temporary]);
                Work_Dir dir{"varnoth_first_copy"};
                const fs::path outside = dir.path() / "outside";
                Lay_Outside(outside);
                const fs::path data = dir.path() / "home/varnoth";
                ASSERT_TRUE(Use_Save_Folder(data.string()));
                lay("game/data/save/savefile2.sav", old, outside, "old slot 2\n");
                lay(data / "savefile2.sav", there, outside, "the player's slot 2\n");
                lay(data / "savefile2.sav.tmp", temporary, outside, "half written\n");
                const std::map<std::string, std::string> outside_before = Tree(outside);
                const std::map<std::string, std::string> old_before = Tree("game");

                testing::internal::CaptureStderr();
                Copy_Old_Records("game/data/save");
                testing::internal::GetCapturedStderr();

                EXPECT_EQ(Tree(outside), outside_before);
                EXPECT_FALSE(fs::exists(fs::symlink_status(outside / "absent")));
                EXPECT_EQ(Tree("game"), old_before);
                const std::string slot = (data / "savefile2.sav").string();
                const bool candidate = old == regular || old == too_large;
                const bool copyable = old == regular && there != regular && there != folder;
                if (copyable)
                    EXPECT_EQ(Read_Text_File(slot), "old slot 2\n");
                else if (there == regular)
                    EXPECT_EQ(Read_Text_File(slot), "the player's slot 2\n");
                else if (there == folder)
                    EXPECT_TRUE(fs::is_regular_file(data / "savefile2.sav/inside"));
                else
                    EXPECT_FALSE(fs::is_regular_file(fs::symlink_status(slot)));
                const bool failed = candidate && !copyable && there != regular;
                EXPECT_EQ(fs::exists(data / "records_copied_from"), candidate && !failed);
                // No temporary file of the copy is left, and what was not the game's is left alone.
                EXPECT_FALSE(fs::exists(fs::symlink_status(slot + ".tmp.1")) && temporary == nothing);
                if (temporary == link_out || temporary == dangling) {
                    EXPECT_TRUE(fs::is_symlink(slot + ".tmp"));
                } else if (temporary == folder) {
                    EXPECT_TRUE(fs::is_regular_file(slot + ".tmp/inside"));
                } else if (temporary == regular) {
                    EXPECT_FALSE(fs::exists(slot + ".tmp"));
                }

                if (failed && there == folder) {
                    // The folder in the way goes: the next start copies the record.
                    fs::remove_all(slot);
                    testing::internal::CaptureStderr();
                    Copy_Old_Records("game/data/save");
                    testing::internal::GetCapturedStderr();
                    if (old == regular) {
                        EXPECT_EQ(Read_Text_File(slot), "old slot 2\n");
                        EXPECT_EQ(Read_Text_File((data / "records_copied_from").string()),
                                  fs::canonical("game/data/save").string() + "\n");
                    }
                }
            }
}

// When the player's data folder cannot be made or written, a message box names it with the
// system's reason and the folder the records are kept in instead, where they then go; a home
// folder that is not there is not made.
TEST(SaveFolder, AnUnwritableDataFolderIsToldAndTheRecordsGoWhereTheyCanBeKept) {
    platform::SetRecordMessageBoxes(true);
    struct Case {
        const char* name;
        std::string data_home;  // XDG_DATA_HOME ("": not set)
        std::string home;       // HOME
        std::string cache_home; // XDG_CACHE_HOME ("": not set)
        std::string data;       // the folder the box names
        std::string reason;     // words of the box
        std::string kept_in;    // "": beside the game
    };
    Work_Dir dir{"varnoth_unwritable"};
    const std::string d = dir.path().string();
    const std::string temporary = d + "/tmp/varnoth-" + std::to_string(::geteuid());
    ASSERT_TRUE(Write_Text_File(d + "/a file", "x\n"));
    fs::create_directories(d + "/home");
    fs::create_directories(d + "/tmp");
    const std::string long_name = d + "/" + std::string(210, 'd');
    const Case cases[] = {
        // The system's own files cannot take a folder, whoever runs the game.
        {"a data folder that cannot be made", "/proc/varnoth-data", d + "/home", d + "/cache",
         "/proc/varnoth-data/varnoth", "it could not be made (No such file or directory)", d + "/cache/varnoth"},
        {"a file in the way", d + "/a file", d + "/home", d + "/cache", d + "/a file/varnoth", "it could not be made",
         d + "/cache/varnoth"},
        {"a path too long for the game's names", long_name, d + "/home", "", long_name + "/varnoth",
         "its path is longer than 200 characters", d + "/home/.cache/varnoth"},
        {"a home folder that does not exist", "", d + "/no home", "", d + "/no home/.local/share/varnoth",
         "the home folder " + d + "/no home does not exist", temporary},
        {"a cache that cannot be made either", "/proc/varnoth-data", d + "/no home", "/proc/varnoth-cache",
         "/proc/varnoth-data/varnoth", "could not be made", temporary},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scoped_Env data_home("XDG_DATA_HOME", c.data_home.empty() ? nullptr : c.data_home.c_str());
        Scoped_Env home("HOME", c.home.c_str());
        Scoped_Env cache_home("XDG_CACHE_HOME", c.cache_home.empty() ? nullptr : c.cache_home.c_str());
        Scoped_Env tmpdir("TMPDIR", (d + "/tmp").c_str());
        platform::ClearRecordedMessageBoxes();
        testing::internal::CaptureStderr();
        EXPECT_TRUE(Use_Player_Data_Folder());
        testing::internal::GetCapturedStderr();
        ASSERT_EQ(platform::RecordedMessageBoxes().size(), 1u);
        const std::string box = platform::RecordedMessageBoxes()[0].text;
        EXPECT_EQ(box.find(c.data + " cannot keep your records and settings: "), 0u) << box;
        EXPECT_NE(box.find(c.reason), std::string::npos) << box;
        EXPECT_NE(box.find("They are kept in " + c.kept_in + " instead."), std::string::npos) << box;
        EXPECT_EQ(Save_Folder(), c.kept_in);
        SaveCFG();
        EXPECT_TRUE(fs::is_regular_file(c.kept_in + "/varnoth.cfg"));
        EXPECT_FALSE(fs::exists(d + "/no home"));
    }

    // The private folder in the shared temporary folder is the player's only when it is his
    // own folder closed to others: someone else's (here one open to all, or a link) is not
    // used, and the records stay where they were (beside the game, at a start), which the box
    // says.
    for (const bool link : {false, true}) {
        SCOPED_TRACE(link ? "a link at the temporary folder's name" : "a temporary folder open to all");
        Use_Save_Folder(d + "/elsewhere"); // a folder of the run before
        fs::remove_all(temporary);
        if (link) {
            fs::create_directories(d + "/someone's");
            fs::create_directory_symlink(d + "/someone's", temporary);
        } else {
            fs::create_directories(temporary);
            fs::permissions(temporary, fs::perms::all);
        }
        Scoped_Env data_home("XDG_DATA_HOME", "/proc/varnoth-data");
        Scoped_Env cache_home("XDG_CACHE_HOME", "/proc/varnoth-cache");
        Scoped_Env tmpdir("TMPDIR", (d + "/tmp").c_str());
        platform::ClearRecordedMessageBoxes();
        testing::internal::CaptureStderr();
        EXPECT_FALSE(Use_Player_Data_Folder());
        testing::internal::GetCapturedStderr();
        ASSERT_EQ(platform::RecordedMessageBoxes().size(), 1u);
        EXPECT_NE(platform::RecordedMessageBoxes()[0].text.find("they are kept beside the game"), std::string::npos)
            << platform::RecordedMessageBoxes()[0].text;
        EXPECT_EQ(Save_Folder(), d + "/elsewhere");
    }
}

// One game at a time on a save folder: while one holds the folder's lock, another process
// that starts on it is refused with a message box and writes nothing; once the first lets
// go, the next one runs.
TEST(SaveFolder, ASecondCopyIsRefused) {
    Work_Dir dir{"varnoth_second_copy"};
    const fs::path data = dir.path() / "home/varnoth";
    ASSERT_TRUE(Use_Save_Folder(data.string()));
    platform::SetRecordMessageBoxes(true);
    ASSERT_TRUE(Lock_Save_Folder());
    EXPECT_TRUE(Lock_Save_Folder()); // the same run again
    // A second copy: another process on the same folder.
    auto second_copy = [] {
        const pid_t child = ::fork();
        if (child == 0) {
            // The child's copy of the parent's lock file is not its own lock: a new process opens its own.
            Unlock_Save_Folder();
            const bool ran = Lock_Save_Folder();
            const bool told = platform::RecordedMessageBoxes().size() == 1 &&
                              platform::RecordedMessageBoxes()[0].text.find("Varnoth is already running") == 0;
            ::_exit(ran ? 0 : told ? 1 : 2);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    };
    EXPECT_EQ(second_copy(), 1);
    // Another open of the lock file in this process stands for a copy too.
    const int other = ::open((data / "varnoth.lock").c_str(), O_RDWR);
    ASSERT_GE(other, 0);
    EXPECT_NE(::flock(other, LOCK_EX | LOCK_NB), 0);
    Unlock_Save_Folder();
    EXPECT_EQ(::flock(other, LOCK_EX | LOCK_NB), 0);
    ::close(other);
    EXPECT_EQ(second_copy(), 0);
    EXPECT_TRUE(platform::RecordedMessageBoxes().empty());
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
    EXPECT_TRUE(Enter_Game_Folders(program.string()));
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(fs::current_path(), content);
    EXPECT_EQ(Save_Folder(), (dir.path() / "home/data/varnoth").string());
    EXPECT_EQ(Read_Text_File((dir.path() / "home/data/varnoth/savefile4.sav").string()), "slot 4\n");
    EXPECT_TRUE(fs::exists(content / "data/save/savefile4.sav"));
    Unlock_Save_Folder();

    // A second copy started while another runs on the folder is told so and copies nothing.
    const fs::path folder = dir.path() / "home/data/varnoth";
    const int first = ::open((folder / "varnoth.lock").c_str(), O_RDWR | O_CLOEXEC);
    ASSERT_GE(first, 0);
    ASSERT_EQ(::flock(first, LOCK_EX | LOCK_NB), 0);
    fs::remove(folder / "records_copied_from");
    fs::remove(folder / "savefile4.sav");
    platform::SetRecordMessageBoxes(true);
    testing::internal::CaptureStderr();
    EXPECT_FALSE(Enter_Game_Folders(program.string()));
    testing::internal::GetCapturedStderr();
    ASSERT_EQ(platform::RecordedMessageBoxes().size(), 1u);
    EXPECT_EQ(platform::RecordedMessageBoxes()[0].text.find("Varnoth is already running"), 0u);
    EXPECT_EQ(Files_Under(folder), std::vector<std::string>{"varnoth.lock"});
    ::close(first);
}

} // namespace
