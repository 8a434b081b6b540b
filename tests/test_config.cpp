// The configuration file: defaults, clamps, damaged files and the write-read round trip.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "common/game_state.h"
#include "content/config.h"
#include "platform/platform.h"
#include "support/work_dir.h"

namespace fs = std::filesystem;

namespace {

class Config : public ::testing::Test {
protected:
    Work_Dir dir{"varnoth_cfg"};
    // A 16:10 desktop of 1920 x 1200: a first run picks 1280 x 800 on it.
    void SetUp() override { platform::SetDesktopResolution(1920, 1200); }
    void TearDown() override { platform::SetDesktopResolution(0, 0); }
    static void Write(const std::string& text) { Write_Text_File(CFG_PATH, text); }
    static std::string Read() { return Read_Text_File(CFG_PATH); }
};

struct Expected {
    const char* name;
    std::string file;
    float music, sfx;
    int width, height, bits;
    float ratio;
    int rate;
    bool full;
    int posx, posy;
    bool blur;
    int mode;
};

TEST_F(Config, FilesGiveTheirValues) {
    // Initial values at start-up: music 0.4, effects 0.3, 1024 x 768, 32 bits, ratio 0.75,
    // render rate 1, full screen, position 0, 0, no smoothing.
    const std::string complete = "0.700000\n0.200000\n1280\n800\n16\n0.625000\n5\n0\n30\n40\n1\n";
    // A file that is not eleven sound lines gives the settings of a first run on this
    // desktop, whatever it holds: 1280 x 800, full screen, 32 bits, volumes 0.5, smoothing.
#define FIRST_RUN 0.5f, 0.5f, 1280, 800, 32, 0.625f, 10, true, 0, 0, true, 2
    const Expected cases[] = {
        {"complete", complete, 0.7f, 0.2f, 1280, 800, 16, 0.625f, 5, false, 30, 40, true, 2},
        {"with carriage returns and blank lines after",
         "0.7\r\n0.2\r\n1280\r\n800\r\n16\r\n0.625\r\n5\r\n0\r\n30\r\n40\r\n1\r\n\n\n", 0.7f, 0.2f, 1280, 800, 16,
         0.625f, 5, false, 30, 40, true, 2},
        {"volumes out of range", "1.7\n-0.2\n1024\n768\n32\n0.75\n1\n1\n0\n0\n0\n", 1.0f, 0.0f, 1024, 768, 32, 0.75f, 1,
         true, 0, 0, false, 0},
        {"negative window position", "0.5\n0.5\n1280\n768\n32\n0.6\n1\n0\n-8\n100\n0\n", 0.5f, 0.5f, 1280, 768, 32,
         0.6f, 1, false, 0, 0, false, 1},
        {"width zero keeps the stored ratio", "0.5\n0.5\n0\n768\n32\n0.5\n1\n1\n0\n0\n0\n", 0.5f, 0.5f, 0, 768, 32,
         0.5f, 1, true, 0, 0, false, 0},
        {"other size keeps the mode", "0.5\n0.5\n1280\n720\n32\n0.6\n1\n1\n0\n0\n0\n", 0.5f, 0.5f, 1280, 720, 32,
         0.5625f, 1, true, 0, 0, false, 0},
        {"sizes are taken as they stand", "0.5\n0.5\n100000\n-5\n32\n0.75\n1\n1\n0\n0\n0\n", 0.5f, 0.5f, 100000, -5, 32,
         -0.00005f, 1, true, 0, 0, false, 0},
        // A window is kept where it lies wholly on the 1920 x 1200 desktop, else it starts
        // at the top-left corner.
        {"a window at the desktop's far corner", "0.5\n0.5\n1280\n800\n32\n0.625\n1\n0\n640\n400\n1\n", 0.5f, 0.5f,
         1280, 800, 32, 0.625f, 1, false, 640, 400, true, 2},
        {"a window off the desktop", "0.5\n0.5\n1280\n800\n32\n0.625\n1\n0\n5000\n5000\n1\n", 0.5f, 0.5f, 1280, 800, 32,
         0.625f, 1, false, 0, 0, true, 2},
        {"a window at the end of an int", "0.5\n0.5\n1280\n800\n32\n0.625\n1\n0\n2147483647\n2147483647\n1\n", 0.5f,
         0.5f, 1280, 800, 32, 0.625f, 1, false, 0, 0, true, 2},
        {"a window over the right edge", "0.5\n0.5\n1280\n800\n32\n0.625\n1\n0\n700\n0\n1\n", 0.5f, 0.5f, 1280, 800, 32,
         0.625f, 1, false, 0, 0, true, 2},
        // Files that cannot be taken as a whole.
        {"a line missing", "0.7\n0.2\n1280\n800\n16\n0.625\n5\n30\n40\n1\n", FIRST_RUN},
        {"two lines", "0.100000\n0.900000\n", FIRST_RUN},
        {"a twelfth line", complete + "7\n", FIRST_RUN},
        {"a blank line inside", "0.7\n0.2\n1280\n800\n\n16\n0.625\n5\n0\n30\n40\n1\n", FIRST_RUN},
        {"garbled lines", "abc\n0.6\nwide\n800\n\n0.6\nx\n0\n5\ny\n7\n", FIRST_RUN},
        {"two numbers on a line", "0.7\n0.2\n1280 800\n800\n16\n0.625\n5\n0\n30\n40\n1\n", FIRST_RUN},
        {"a fraction for a whole number", "0.7\n0.2\n1280\n800.5\n16\n0.625\n5\n0\n30\n40\n1\n", FIRST_RUN},
        {"beyond an int", "0.7\n0.2\n1280\n800\n16\n0.625\n5\n0\n30\n4294967336\n1\n", FIRST_RUN},
        {"volumes that are not numbers", "nan\n-nan\n1024\n768\n32\n0.75\n1\n1\n0\n0\n0\n", FIRST_RUN},
        {"empty file", "", FIRST_RUN},
        {"larger than a settings file", complete + std::string(5000, ' '), FIRST_RUN},
    };
#undef FIRST_RUN
    for (const Expected& c : cases) {
        Write(complete); // a sound file between cases: each refusal is told afresh
        LoadCFG();
        // the initial values of a fresh start
        music_volume = 0.4f; sfx_volume = 0.3f; sc_width = 1024; sc_height = 768; sc_bits = 32;
        sc_ratio = 0.75f; sc_render_rate = 1; fullscreen = true; saved_window_posX = 0;
        saved_window_posY = 0; sc_blur = false; screen_mode = 0;
        Write(c.file);
        testing::internal::CaptureStderr();
        LoadCFG();
        const std::string err = testing::internal::GetCapturedStderr();
        SCOPED_TRACE(c.name);
        // A file refused is named on standard error; one taken says nothing.
        const bool first_run = c.rate == 10;
        EXPECT_EQ(err.find("The settings file data/save/varnoth.cfg ") != std::string::npos, first_run) << err;
        EXPECT_FLOAT_EQ(music_volume, c.music);
        EXPECT_FLOAT_EQ(sfx_volume, c.sfx);
        EXPECT_EQ(sc_width, c.width);
        EXPECT_EQ(sc_height, c.height);
        EXPECT_EQ(new_sc_width, c.width);
        EXPECT_EQ(sc_bits, c.bits);
        EXPECT_FLOAT_EQ(sc_ratio, c.ratio);
        EXPECT_EQ(sc_render_rate, c.rate);
        EXPECT_EQ(fullscreen, c.full);
        EXPECT_EQ(saved_window_posX, c.posx);
        EXPECT_EQ(saved_window_posY, c.posy);
        EXPECT_EQ(sc_blur, c.blur);
        EXPECT_EQ(screen_mode, c.mode);
    }
}

TEST_F(Config, DepthsAndRenderRatesNoGameCanUseAreAFirstRunsValues) {
    // Each file is sound but for the colour depth or the render rate, which is replaced by a
    // first run's value; every other setting is kept, and nothing is said.
    struct row {
        const char* bits;
        const char* rate;
        int bits_after, rate_after;
    };
    const row rows[] = {
        {"16", "1", 16, 1},
        {"32", "100", 32, 100},
        {"-1", "5", 32, 5},
        {"2147483647", "5", 32, 5},
        {"24", "5", 24, 5},
        {"8", "5", 32, 5},
        {"0", "5", 32, 5},
        {"32", "0", 32, 10},
        {"32", "-5", 32, 10},
        {"32", "2147483647", 32, 10},
        {"32", "101", 32, 10},
        {"-2147483648", "-2147483648", 32, 10},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(std::string("depth ") + r.bits + ", render rate " + r.rate);
        Write(std::string("0.7\n0.2\n1280\n800\n") + r.bits + "\n0.625\n" + r.rate + "\n0\n30\n40\n1\n");
        testing::internal::CaptureStderr();
        LoadCFG();
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
        EXPECT_EQ(sc_bits, r.bits_after);
        EXPECT_EQ(sc_render_rate, r.rate_after);
        EXPECT_FLOAT_EQ(music_volume, 0.7f);
        EXPECT_EQ(sc_width, 1280);
        EXPECT_FALSE(fullscreen);
        EXPECT_EQ(saved_window_posX, 30);
    }
}

TEST_F(Config, TheSettingsAreNeitherWrittenNorReadThroughALink) {
    // A link in the settings folder toward a file outside it, in place of the temporary file
    // or of the settings file: the file outside stays as it was, and the settings end as a
    // regular file of the folder. A settings file that is a link is not read through; a link
    // at the temporary name is left alone, named on standard error, and another name is used.
    struct row {
        const char* label;
        const char* link;
    };
    for (const row& r : {row{"the temporary file", ".tmp"}, row{"the settings file", ""}}) {
        SCOPED_TRACE(r.label);
        fs::remove_all("data");
        fs::create_directories("data/save");
        const std::string theirs = "0.1\n0.1\n1024\n768\n16\n0.75\n3\n0\n0\n0\n0\n";
        ASSERT_TRUE(Write_Text_File("outside", theirs));
        fs::create_symlink(fs::absolute("outside"), std::string(CFG_PATH) + r.link);
        if (*r.link == 0) {
            testing::internal::CaptureStderr();
            LoadCFG();
            const std::string err = testing::internal::GetCapturedStderr();
            EXPECT_NE(err.find("is a symbolic link"), std::string::npos) << err;
            EXPECT_EQ(sc_render_rate, 10); // a first run's settings, not the file's 3
        }
        music_volume = 0.9f;
        testing::internal::CaptureStderr();
        SaveCFG();
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(Read_Text_File("outside"), theirs);
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(CFG_PATH)));
        if (*r.link == 0) {
            EXPECT_EQ(err, "");
            EXPECT_FALSE(fs::exists(fs::symlink_status(std::string(CFG_PATH) + ".tmp")));
        } else {
            EXPECT_EQ(err, "data/save/varnoth.cfg.tmp is a symbolic link where the game keeps a file or a folder of "
                           "its own; it is left as it is.\n");
            EXPECT_TRUE(fs::is_symlink(std::string(CFG_PATH) + ".tmp"));
            EXPECT_FALSE(fs::exists(fs::symlink_status(std::string(CFG_PATH) + ".tmp.1")));
        }
        EXPECT_EQ(Read().substr(0, 9), "0.900000\n");
    }
}

TEST_F(Config, ARefusedFileIsToldOnceThoughTheStartReadsItTwice) {
    Write("0.5\n0.5\n");
    testing::internal::CaptureStderr();
    LoadCFG();
    LoadCFG();
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(err, "The settings file data/save/varnoth.cfg is damaged: it holds 2 lines, not 11; the settings of a "
                   "first run are used.\n");
}

TEST_F(Config, ScreenModesSetTheZoom) {
    struct Case { int w, h, mode; float zoom, ratio; };
    const Case cases[] = {{1024, 768, 0, 1.0f, 0.75f}, {1280, 768, 1, 1.2f, 0.6f}, {1280, 800, 2, 1.2f, 0.625f}};
    for (const Case& c : cases) {
        Write("0.5\n0.5\n" + std::to_string(c.w) + "\n" + std::to_string(c.h) + "\n32\n0\n1\n1\n0\n0\n1\n");
        LoadCFG();
        EXPECT_EQ(screen_mode, c.mode);
        EXPECT_FLOAT_EQ(org_zoom_factor, c.zoom);
        EXPECT_FLOAT_EQ(zoom_factor, c.zoom);
        EXPECT_FLOAT_EQ(sc_ratio, c.ratio);
    }
}

TEST_F(Config, FirstRunDefaults) {
    fs::remove(CFG_PATH);
    music_volume = 0.4f;
    sc_blur = false;
    LoadCFG();
    EXPECT_FLOAT_EQ(music_volume, 0.5f);
    EXPECT_FLOAT_EQ(sfx_volume, 0.5f);
    EXPECT_EQ(sc_bits, 32);
    EXPECT_EQ(sc_render_rate, 10);
    EXPECT_TRUE(sc_blur);
    EXPECT_TRUE(fullscreen);
    EXPECT_FALSE(fs::exists(CFG_PATH));  // the first save creates it

    struct Case { int h, v, w, hgt; };
    const Case desktops[] = {{1920, 1200, 1280, 800}, {1280, 1024, 1024, 768}, {1920, 1080, 1024, 768},
                             {1280, 768, 1280, 768}, {1600, 1200, 1024, 768}, {0, 0, 1024, 768}};
    for (const Case& d : desktops) {
        sc_width = 1024;
        sc_height = 768;
        Size_From_Desktop(d.h, d.v);
        EXPECT_EQ(sc_width, d.w) << d.h << "x" << d.v;
        EXPECT_EQ(sc_height, d.hgt) << d.h << "x" << d.v;
    }
}

TEST_F(Config, WriteThenReadRoundTrip) {
    music_volume = 0.25f; sfx_volume = 0.75f; new_sc_width = 1280; new_sc_height = 800;
    sc_width = 1024; sc_height = 768; sc_bits = 16; sc_ratio = 0.625f; sc_render_rate = 7;
    fullscreen = false; saved_window_posX = 12; saved_window_posY = 34; sc_blur = true;
    SaveCFG();
    // The chosen size is written and becomes the size of the next window.
    EXPECT_EQ(Read(), "0.250000\n0.750000\n1280\n800\n16\n0.625000\n7\n0\n12\n34\n1\n");
    EXPECT_EQ(sc_width, 1280);
    EXPECT_EQ(sc_height, 800);
    music_volume = 0; sfx_volume = 0; sc_width = 0; sc_bits = 0; fullscreen = true; sc_blur = false;
    LoadCFG();
    EXPECT_FLOAT_EQ(music_volume, 0.25f);
    EXPECT_FLOAT_EQ(sfx_volume, 0.75f);
    EXPECT_EQ(sc_width, 1280);
    EXPECT_EQ(sc_bits, 16);
    EXPECT_FALSE(fullscreen);
    EXPECT_EQ(saved_window_posX, 12);
    EXPECT_TRUE(sc_blur);
    EXPECT_FALSE(fs::exists(std::string(CFG_PATH) + ".tmp"));
}

TEST_F(Config, SaveCreatesTheFolderAndAFailedWriteKeepsTheOldFileAndSaysSo) {
    fs::remove_all("data");
    testing::internal::CaptureStderr();
    SaveCFG();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_TRUE(fs::exists(CFG_PATH));
    const std::string before = Read();
    // Folders at the temporary name and every name past it: no temporary file can be made.
    fs::create_directories(std::string(CFG_PATH) + ".tmp");
    for (int n = 1; n <= 99; ++n) fs::create_directories(std::string(CFG_PATH) + ".tmp." + std::to_string(n));
    music_volume = 0.9f;
    testing::internal::CaptureStderr();
    SaveCFG();
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("could not be saved to data/save/varnoth.cfg"), std::string::npos) << err;
    EXPECT_EQ(Read(), before);
    // One name free past them: the settings are saved.
    fs::remove(std::string(CFG_PATH) + ".tmp.99");
    testing::internal::CaptureStderr();
    SaveCFG();
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(Read().substr(0, 9), "0.900000\n");
    EXPECT_FALSE(fs::exists(std::string(CFG_PATH) + ".tmp.99"));
    // A directory in place of the file: the new file cannot take its place.
    fs::remove_all("data");
    fs::create_directories(CFG_PATH);
    testing::internal::CaptureStderr();
    SaveCFG();
    err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("could not be saved to data/save/varnoth.cfg"), std::string::npos) << err;
    EXPECT_TRUE(fs::is_directory(CFG_PATH));
    EXPECT_FALSE(fs::exists(std::string(CFG_PATH) + ".tmp"));
}

} // namespace
