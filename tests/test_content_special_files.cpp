// Files that are not files: every reader of the game, given a FIFO, an endless device, a
// folder or a file far larger than it can hold in the place of its file, refuses it at once
// (a FIFO would hold the game before its window exists; /dev/zero would spin for ever). A
// watchdog ends the suite with the reader's name should one of them block.
#include "test_content_util.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <functional>
#include <mutex>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <vector>

#include "common/game_state.h"
#include "common/world_state.h"
#include "content/config.h"
#include "content/dialogue_lines.h"
#include "content/save_slots.h"
#include "content/scene_files.h"
#include "content/snapshots.h"
#include "content/stored_file.h"
#include "content/text_reader.h"
#include "content/texture_list.h"
#include "content/tga_loader.h"
#include "main/startup.h"

namespace {

// Ends the process, naming what it waits on, when the guarded call has not come back in time.
class Watchdog {
public:
    explicit Watchdog(std::string what) : what_(std::move(what)), thread_([this] { Watch(); }) {}
    ~Watchdog() {
        {
            std::lock_guard<std::mutex> hold(lock_);
            done_ = true;
        }
        wake_.notify_all();
        thread_.join();
    }

private:
    void Watch() {
        std::unique_lock<std::mutex> hold(lock_);
        if (!wake_.wait_for(hold, std::chrono::seconds(20), [this] { return done_; })) {
            std::fprintf(stderr, "%s did not come back: it waits on a file that is not one\n", what_.c_str());
            std::_Exit(1);
        }
    }
    std::string what_;
    std::mutex lock_;
    std::condition_variable wake_;
    bool done_ = false;
    std::thread thread_;
};

class SpecialFiles : public ContentDir {
protected:
    void SetUp() override {
        ContentDir::SetUp();
        Allocate_Records();
        numsubmtls = 0;
    }
    void TearDown() override {
        Free_Records();
        ContentDir::TearDown();
    }

    // What stands in the place of a file.
    enum class kind { fifo, endless, folder };
    static void Make(const std::string& path, kind k) {
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        switch (k) {
        case kind::fifo: ASSERT_EQ(mkfifo(path.c_str(), 0600), 0) << path; break;
        case kind::endless: std::filesystem::create_symlink("/dev/zero", path); break;
        case kind::folder: std::filesystem::create_directories(path); break;
        }
    }
    static const char* Name(kind k) {
        return k == kind::fifo ? "a FIFO" : k == kind::endless ? "/dev/zero" : "a folder";
    }
};

struct Reader {
    const char* what;
    std::string file;           // the path the reader opens
    std::function<bool()> read; // true when the reader took the file
};

TEST_F(SpecialFiles, EveryReaderRefusesWhatIsNotARegularFile) {
    char snapshot[] = "scene/episode2/scene3.tmp";
    const std::vector<Reader> readers = {
        {"the save slot's peek", "data/save/savefile2.sav", [] { return LoadLevel(Save_Slot_Path(2), true); }},
        {"the save slot's full load", "data/save/savefile2.sav", [] { return LoadLevel(Save_Slot_Path(2), false); }},
        {"the settings", "data/save/varnoth.cfg",
         [] {
             sc_bits = 8;
             LoadCFG();
             return sc_bits != 32; // refused: the settings of a first run
         }},
        {"the dialogue lines", "scene/episode1/scene4.txt",
         [] { return LoadText(Make_sString("scene/episode1/scene4")); }},
        {"the points", "scene/episode1/scene4.pt",
         [] {
             no_points = 7;
             LoadPoints(Make_sString("scene/episode1/scene4"));
             return no_points != 0;
         }},
        {"the nodes", "scene/episode1/scene4.nde",
         [] {
             no_nodes = 7;
             LoadNodes(Make_sString("scene/episode1/scene4"));
             return no_nodes != 0;
         }},
        {"the tile map", "scene/episode1/scene4.bg",
         [] {
             MAP_WIDTH = 7;
             Load_BG(Make_sString("scene/episode1/scene4"));
             return MAP_WIDTH != 7;
         }},
        {"the object file", "scene/episode1/scene4.dat", [] { return Read_Object_File("scene/episode1/scene4.dat"); }},
        {"the HUD layout", "scene/episode0/scene3.dat",
         [] {
             hud_no_sprites = 7;
             LoadHud("scene/episode0/scene3.dat");
             return hud_no_sprites != 0;
         }},
        {"the snapshot test", snapshot, [&snapshot] { return HasTemp(snapshot); }},
        {"the snapshot", snapshot, [&snapshot] { return LoadTemp(snapshot); }},
        {"a picture", "Data/x/picture.tga",
         [] {
             Texture t{};
             const bool ok = LoadTGA(&t, "Data/x/picture.tga");
             delete[] t.imageData;
             return ok;
         }},
    };
    for (kind k : {kind::fifo, kind::endless, kind::folder})
        for (const Reader& r : readers) {
            SCOPED_TRACE(std::string(r.what) + " as " + Name(k));
            std::filesystem::remove_all("data");
            std::filesystem::remove_all("scene");
            std::filesystem::remove_all("Data");
            Make(r.file, k);
            testing::internal::CaptureStderr();
            bool took = true;
            {
                const Watchdog guard(std::string(r.what) + " given " + Name(k));
                took = r.read();
            }
            testing::internal::GetCapturedStderr();
            EXPECT_FALSE(took);
        }
}

TEST_F(SpecialFiles, ReadersStopAtWhatTheirFileCanHold) {
    // Regular files far longer than the file they stand for: each reader stops at its limit
    // and says so with the file's path.
    struct Case {
        const char* what;
        std::string path;
        size_t bytes;
        std::function<bool()> read;
        std::string says; // on standard error or in the message box
    };
    const Case cases[] = {
        {"the tile map", "scene/episode1/scene4.bg", MAX_TEXT_FILE_BYTES + 4096,
         [] {
             MAP_WIDTH = 7;
             Load_BG(Make_sString("scene/episode1/scene4"));
             return MAP_WIDTH != 7;
         },
         "Couldn't load sceneX.bg: scene/episode1/scene4.bg: is larger than 8388608 bytes"},
        {"the settings", "data/save/varnoth.cfg", 1 << 20,
         [] {
             sc_bits = 8;
             LoadCFG();
             return sc_bits != 32;
         },
         "The settings file data/save/varnoth.cfg is larger than 4096 bytes"},
        {"a save slot", "data/save/savefile1.sav", 1 << 20, [] { return LoadLevel(Save_Slot_Path(1), true); },
         "data/save/savefile1.sav is too large"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::create_directories(std::filesystem::path(c.path).parent_path());
        WriteText(c.path, std::string(c.bytes, '\n'));
        platform::ClearRecordedMessageBoxes();
        testing::internal::CaptureStderr();
        bool took = true;
        {
            const Watchdog guard(c.what);
            took = c.read();
        }
        std::string said = testing::internal::GetCapturedStderr();
        for (const auto& b : Boxes()) said += b.text + "\n";
        EXPECT_FALSE(took);
        EXPECT_NE(said.find(c.says), std::string::npos) << said;
    }
}

TEST_F(SpecialFiles, OpenRegularFileTellsWhy) {
    WriteText("plain", "1\n");
    mkfifo("pipe", 0600);
    std::filesystem::create_directories("dir");
    struct Case {
        const char* path;
        stored_file why;
    } cases[] = {{"plain", stored_file::ok},        {"pipe", stored_file::not_regular},
                 {"dir", stored_file::not_regular}, {"/dev/zero", stored_file::not_regular},
                 {"absent", stored_file::missing},  {"plain/below", stored_file::missing}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        stored_file why = stored_file::unreadable;
        std::FILE* f = Open_Regular_File(c.path, &why);
        EXPECT_EQ(why, c.why);
        EXPECT_EQ(f != nullptr, c.why == stored_file::ok);
        if (f) {
            EXPECT_EQ(std::fgetc(f), '1'); // opened for reading, and blocking again
            std::fclose(f);
        }
    }
}

} // namespace
