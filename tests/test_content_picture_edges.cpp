// What the generator's pictures hold at their edges: a backdrop is saved opaque through the
// seams where its soft shapes meet (a gap of a pixel or two, a nearly opaque row), a window
// meant to be looked through stays open, a translucent colour laid over an opaque pixel
// leaves it opaque, and each cell of an animation sheet that does not fill its cell is
// saved with a clear outer ring.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/records.h"
#include "content/tga_loader.h"
#include "content/writers/art.h"
#include "support/work_dir.h"

namespace {

using writers::Canvas;
using writers::Rgba;

// The alpha of every pixel of a saved picture, in the canvas's rows (top first).
std::vector<std::vector<int>> Saved_Alpha(const std::string& path, const Canvas& c, bool& loaded) {
    Texture t{};
    loaded = LoadTGA(&t, path.c_str()) && t.bpp == 32 && (int)t.width == c.width() && (int)t.height == c.height();
    std::vector<std::vector<int>> a(c.height(), std::vector<int>(c.width(), -1));
    if (!loaded) return a;
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x) // the file's first row is the canvas's last
            a[c.height() - 1 - y][x] = t.imageData[((size_t)y * t.width + x) * 4 + 3];
    delete[] t.imageData;
    return a;
}

TEST(PictureEdges, ABackdropIsSavedWithoutSeamsAndKeepsItsWindow) {
    Work_Dir dir("varnoth_edges");
    Canvas c(48, 120, Rgba{200, 120, 60, 255});
    for (int x = 0; x < 48; ++x) {
        c.img.at(x, 8) = Rgba{200, 120, 60, 239};        // where two bands met
        c.img.at(x, 60) = c.img.at(x, 61) = Rgba{0, 0, 0, 0}; // a gap left between two shapes
    }
    for (int y = 90; y < 98; ++y) // a window six pixels wide, meant
        for (int x = 20; x < 26; ++x) c.img.at(x, y) = Rgba{0, 0, 0, 0};
    const std::string path = (dir.path() / "sky.tga").string();
    ASSERT_TRUE(writers::Save_Canvas(path, c, false));
    bool loaded = false;
    const auto a = Saved_Alpha(path, c, loaded);
    ASSERT_TRUE(loaded);
    for (int y = 0; y < 120; ++y)
        for (int x = 0; x < 48; ++x) {
            const bool window = y >= 90 && y < 98 && x >= 20 && x < 26;
            EXPECT_EQ(a[y][x], window ? 0 : 255) << x << ", " << y;
        }
}

TEST(PictureEdges, APictureWithClearEdgesKeepsItsTranslucency) {
    Work_Dir dir("varnoth_edges");
    Canvas c(16, 16);
    c.Fill(4, 4, 8, 8, Rgba{90, 90, 90, 255});
    c.img.at(8, 8) = Rgba{90, 90, 90, 100}; // a puff of smoke, say
    const std::string path = (dir.path() / "puff.tga").string();
    ASSERT_TRUE(writers::Save_Canvas(path, c, false));
    bool loaded = false;
    const auto a = Saved_Alpha(path, c, loaded);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(a[8][8], 100);
    EXPECT_EQ(a[0][0], 0);
}

TEST(PictureEdges, ATranslucentColourOverAnOpaquePixelLeavesItOpaque) {
    struct Case {
        Rgba under, over;
        float cover;
        int alpha; // expected
    } cases[] = {
        {{10, 10, 10, 255}, {250, 250, 250, 120}, 1.0f, 255},
        {{10, 10, 10, 255}, {250, 250, 250, 255}, 0.4f, 255},
        {{0, 0, 0, 0}, {250, 250, 250, 120}, 1.0f, 120},
        {{0, 0, 0, 0}, {250, 250, 250, 255}, 0.5f, 128},
        {{10, 10, 10, 128}, {250, 250, 250, 128}, 1.0f, 192},
    };
    for (const Case& k : cases) {
        Canvas c(1, 1, k.under);
        c.Blend(0, 0, k.over, k.cover);
        EXPECT_NEAR(c.img.at(0, 0).a, k.alpha, 1) << (int)k.under.a << " under " << (int)k.over.a;
    }
    Canvas c(1, 1, Rgba{0, 0, 0, 255});
    c.Blend(0, 0, Rgba{255, 255, 255, 128}, 1.0f); // half of the white shows over the black
    EXPECT_NEAR(c.img.at(0, 0).r, 128, 2);
}

TEST(PictureEdges, SheetCellsKeepAClearRimUnlessTheyFillTheirCell) {
    writers::SheetLayout l{8, 8, 2, 1};
    Canvas c(16, 8);
    c.Fill(1, 0, 6, 8, Rgba{50, 90, 50, 255}); // cell 0: a figure from its head to its feet
    c.Fill(8, 0, 8, 8, Rgba{90, 50, 50, 255}); // cell 1: a picture that fills its cell
    writers::Clear_Cell_Rims(c, l);
    for (int x = 0; x < 8; ++x) EXPECT_EQ(c.img.at(x, 0).a, 0) << x;
    for (int x = 0; x < 8; ++x) EXPECT_EQ(c.img.at(x, 7).a, 0) << x;
    EXPECT_EQ(c.img.at(3, 3).a, 255);
    for (int x = 8; x < 16; ++x) EXPECT_EQ(c.img.at(x, 0).a, 255) << x;
}

} // namespace
