// The cut-scenes' and story pictures' painters as a player sees their pictures: a figure,
// a plume of smoke or a hat stays inside its cell instead of ending in a flat cut; the light
// of a time of day falls on the land but leaves its sky open; a place by night keeps its
// stars behind its tower and its clouds; the times and lights a description may name are
// checked.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "content/painters/kit.h"
#include "content/painters/registry.h"
#include "content/tga_loader.h"
#include "support/work_dir.h"

namespace {

// A painted picture read back as the game reads it, with its rows from the top.
struct Picture {
    Texture t{};
    int bytes = 4;
    ~Picture() { delete[] t.imageData; }
    int W() const { return (int)t.width; }
    int H() const { return (int)t.height; }
    const unsigned char* At(int x, int y) const { return t.imageData + ((H() - 1 - y) * W() + x) * bytes; }
    int Alpha(int x, int y) const { return bytes == 4 ? At(x, y)[3] : 255; }
    int Bright(int x, int y) const { return (At(x, y)[0] + At(x, y)[1] + At(x, y)[2]) / 3; }
};

class Cut_Art : public ::testing::Test {
protected:
    // Paints `image` from the recipe's pairs and reads it back (keyed pictures as keyed).
    bool Paint(const std::string& image, const painters::Art_Args& args, Picture& p, bool keyed = false) {
        std::string error;
        if (!painters::Paint_Art(dir_.path().string(), image, args, error)) {
            ADD_FAILURE() << image << ": " << error;
            return false;
        }
        const std::string file = dir_.path().string() + "/" + image + ".tga";
        if (!(keyed ? sLoadTGA(&p.t, file.c_str()) : LoadTGA(&p.t, file.c_str()))) return false;
        p.bytes = (int)p.t.bpp / 8;
        return true;
    }
    Work_Dir dir_{"varnoth_cut_art"};
};

// Sides of a cell that must stay clear.
enum Sides { TOP = 1, LEFT = 2, RIGHT = 4, BOTTOM = 8 };

// Things painted free in their cells: every cell of the sheet keeps the sides named clear
// of what is drawn (a plume that rose past the top, a hat taller than the cell, a ship's
// smoke, hands raised over a head, a rifle aimed, would show there as a straight edge).
TEST_F(Cut_Art, PicturesStayInsideTheirCells) {
    struct Case {
        const char* what;
        painters::Art_Args args;
        int columns, rows, sides;
        bool keyed;
    };
    constexpr int ALL = TOP | LEFT | RIGHT | BOTTOM, SIDES = TOP | LEFT | RIGHT;
    // clang-format off
    const std::vector<Case> cases = {
        {"smoke column", {{"painter", "cut_figure"}, {"kind", "smoke"}}, 4, 1, ALL, false},
        {"smoke at dusk", {{"painter", "cut_figure"}, {"kind", "smoke"}, {"light", "dusk"}}, 4, 1, SIDES, false},
        {"the cook's toque", {{"painter", "portrait"}, {"hat", "chef"}, {"colour", "white"}, {"build", "stout"}}, 2, 2, TOP, true},
        {"the troop ship's smoke", {{"painter", "page_prop"}, {"look", "troopship"}}, 2, 1, SIDES, false},
        {"a burning warship", {{"painter", "story_warship"}, {"tilt", "12"}}, 1, 1, SIDES, false},
        {"a warship under way", {{"painter", "story_warship"}, {"fire", "0"}}, 1, 1, SIDES, false},
        {"the radio masts going down", {{"painter", "page_prop"}, {"look", "masts"}}, 1, 1, TOP | RIGHT, false},
        {"the toppled radar", {{"painter", "page_prop"}, {"look", "radar"}}, 1, 1, SIDES, false},
        {"a cloud", {{"painter", "page_prop"}, {"look", "cloud"}, {"time", "dusk"}}, 1, 1, ALL, false},
        {"a soldier cheering, then lying", {{"painter", "page_figure"}, {"poses", "cheer,lie"}}, 4, 1, SIDES, false},
        {"an officer firing", {{"painter", "page_figure"}, {"side", "officer"}, {"poses", "fire"}}, 4, 1, SIDES, false},
        {"the scarecrow", {{"painter", "page_figure"}, {"side", "scarecrow"}, {"poses", "hands_up"}}, 4, 1, SIDES, false},
        {"a squad marching", {{"painter", "cut_figure"}, {"kind", "squad"}}, 2, 1, SIDES, false},
        {"a lit wall lantern's light", {{"painter", "lamp"}, {"look", "lantern"}, {"anims", "4"}}, 4, 2, LEFT | RIGHT | BOTTOM, false},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Picture p;
        if (!Paint("Data/t/free", c.args, p, c.keyed)) continue;
        const int cw = p.W() / c.columns, ch = p.H() / c.rows;
        int drawn = 0, on_edge = 0;
        for (int cell = 0; cell < c.columns * c.rows; ++cell) {
            const int x0 = cell % c.columns * cw, y0 = cell / c.columns * ch;
            for (int y = 0; y < ch; ++y)
                for (int x = 0; x < cw; ++x) {
                    if (p.Alpha(x0 + x, y0 + y) <= 24) continue;
                    ++drawn;
                    if (((c.sides & TOP) && y == 0) || ((c.sides & BOTTOM) && y == ch - 1) ||
                        ((c.sides & LEFT) && x == 0) || ((c.sides & RIGHT) && x == cw - 1))
                        ++on_edge;
                }
        }
        EXPECT_GT(drawn, 0) << "nothing drawn";
        EXPECT_EQ(on_edge, 0) << "pixels drawn on the cell's edge";
    }
}

// The light of a time of day laid over the land (dusk warmer, night darker than noon) leaves
// the sky above the horizon clear; a land with its own sky is whole. The land's outline
// against the clear sky is soft (partly covering pixels along it), so that blown up to the
// view it does not show the steps of its pixels.
TEST_F(Cut_Art, TheLightFallsOnTheLandAndNotOnItsSky) {
    Picture day, dusk, night, night_road;
    ASSERT_TRUE(Paint("Data/t/sea_day", {{"painter", "cut_land"}, {"land", "sea"}}, day));
    ASSERT_TRUE(Paint("Data/t/sea_dusk", {{"painter", "cut_land"}, {"land", "sea"}, {"light", "dusk"}}, dusk));
    ASSERT_TRUE(Paint("Data/t/sea_night", {{"painter", "cut_land"}, {"land", "sea"}, {"night", "1"}}, night));
    for (const Picture* p : {&dusk, &night}) {
        EXPECT_EQ(p->Alpha(10, 10), 0) << "the sky stays open over the land";
        EXPECT_EQ(p->Alpha(p->W() / 2, p->H() / 4), 0);
    }
    Picture hills;
    ASSERT_TRUE(Paint("Data/t/road_day", {{"painter", "cut_land"}, {"land", "road"}}, hills));
    int soft = 0; // columns where the rolling ridge's edge has a partly covering pixel
    for (int x = 0; x < hills.W(); x += 8) {
        bool partly = false;
        for (int y = 0; y < hills.H(); ++y) partly = partly || (hills.Alpha(x, y) > 0 && hills.Alpha(x, y) < 255);
        soft += partly;
    }
    EXPECT_GT(soft, hills.W() / 8 / 2) << "the ridge's edge is soft along most of its length";
    const int x = day.W() / 2, y = day.H() * 3 / 4; // out on the water
    EXPECT_EQ(dusk.Alpha(x, y), 255);
    EXPECT_GT(dusk.At(x, y)[0] - dusk.At(x, y)[2], day.At(x, y)[0] - day.At(x, y)[2]) << "dusk is warmer than noon";
    EXPECT_LT(night.Bright(x, y) * 3, day.Bright(x, y) * 2) << "and the night darker";
    ASSERT_TRUE(Paint("Data/t/road_night",
                      {{"painter", "cut_land"}, {"land", "road"}, {"sky", "night"}, {"night", "1"}}, night_road));
    EXPECT_EQ(night_road.Alpha(10, 10), 255) << "the night sky painted behind the land";
    EXPECT_LT(night_road.Bright(10, 10), 40);
}

// By night a place of the statistics page keeps its stars in the sky: none shines through
// the church tower that stands against it, and the sky beside the tower has them.
TEST_F(Cut_Art, APlaceByNightKeepsItsStarsBehindItsTower) {
    Picture village;
    ASSERT_TRUE(Paint("Data/t/village", {{"painter", "gal_place"}, {"place", "village"}, {"night", "1"}}, village));
    const int W = village.W(), H = village.H();
    int tower_brightest = 0, sky_brightest = 0;
    for (int y = (int)(H * 0.14); y < (int)(H * 0.34); ++y) {
        for (int x = (int)(W * 0.465); x < (int)(W * 0.515); ++x)
            tower_brightest = std::max(tower_brightest, village.Bright(x, y));
        for (int x = (int)(W * 0.05); x < (int)(W * 0.4); ++x)
            sky_brightest = std::max(sky_brightest, village.Bright(x, y));
    }
    EXPECT_LT(tower_brightest, 140) << "a star over the tower";
    EXPECT_GT(sky_brightest, 160) << "no stars in the night sky";
}

// A billow of smoke standing free in the sky is round underneath, where a cloud sitting on
// its level base is cut flat: the lowest row of its outline is a lobe's foot, not a long edge
// (a flat edge over the land shows as a cloud cut off). Bare words, as the cut-scenes' captions,
// keep the soft rim of their letters and their shadow: a keyed picture would cut it to steps.
TEST_F(Cut_Art, SmokeIsRoundUnderneathAndCaptionsKeepTheirSoftRims) {
    const painters::Daylight* smoke = painters::Sky_Daylight("smoke", false);
    ASSERT_NE(smoke, nullptr);
    const double w = 260;
    for (const bool whole : {false, true}) {
        SCOPED_TRACE(whole ? "a whole billow" : "a cloud on its base");
        cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 400, 400);
        cairo_t* cr = cairo_create(s);
        painters::Seeded_Rng rng(11u, 7u);
        painters::Heaped_Cloud(cr, rng, 200, 250, w, 200, *smoke, 0.5, 0.0, whole);
        cairo_surface_flush(s);
        const unsigned char* px = cairo_image_surface_get_data(s);
        const int stride = cairo_image_surface_get_stride(s);
        auto covered = [&](int x, int y) { return px[y * stride + x * 4 + 3] > 24; }; // alpha, little-endian ARGB
        int lowest = -1;
        for (int y = 0; y < 400 && lowest < 0; ++y)
            for (int x = 0; x < 400; ++x)
                if (covered(x, 399 - y)) {
                    lowest = 399 - y;
                    break;
                }
        ASSERT_GE(lowest, 0) << "nothing drawn";
        int run = 0;
        for (int x = 0; x < 400; ++x) run += covered(x, lowest);
        if (whole)
            EXPECT_LT(run, w * 0.15) << "the billow's underside ends in a straight edge";
        else
            EXPECT_GT(run, w * 0.4) << "a cloud on its base keeps its level underside";
        cairo_destroy(cr);
        cairo_surface_destroy(s);
    }
    Picture caption;
    ASSERT_TRUE(Paint("Data/t/caption",
                      {{"painter", "plate"}, {"look", "bare"}, {"text", "The_engines_are_hit!"}, {"w", "512"}, {"h", "64"}},
                      caption));
    int clear = 0, soft = 0, solid = 0;
    for (int y = 0; y < caption.H(); ++y)
        for (int x = 0; x < caption.W(); ++x) {
            const int a = caption.Alpha(x, y);
            (a == 0 ? clear : a == 255 ? solid : soft)++;
        }
    EXPECT_GT(clear, 0) << "the plate's ground is see-through";
    EXPECT_GT(solid, 0) << "the letters are drawn";
    EXPECT_GT(soft, solid / 10) << "the letters' rims are soft";
}

// Figures blown up over a page (the finale's airship, its fires and its gondola, a sailor
// and his speech bubble, birds and a duck target) are written soft-edged: their outlines
// pass through partly covering pixels instead of stepping from clear to solid, where a keyed
// picture shows its pixels' stairs. The flames stand on a glowing bed that fades out below
// them, so a fire laid on a hull ends round, not in a straight line.
TEST_F(Cut_Art, OutlinesBlownUpOnPagesAreSoftAndFlamesEndRound) {
    struct Case {
        const char* what;
        painters::Art_Args args;
    };
    const std::vector<Case> cases = {
        {"airship", {{"painter", "gal_airship"}}},
        {"fire", {{"painter", "gal_blast"}}},
        {"gondola", {{"painter", "gal_gondola"}}},
        {"sailor", {{"painter", "cut_figure"}, {"kind", "sailor"}, {"light", "dusk"}}},
        {"bubble", {{"painter", "cut_figure"}, {"kind", "bubble"}}},
        {"gull", {{"painter", "cut_figure"}, {"kind", "gull"}}},
        {"duck", {{"painter", "cut_figure"}, {"kind", "target"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Picture p;
        ASSERT_TRUE(Paint(std::string("Data/t/") + c.what, c.args, p));
        ASSERT_EQ(p.bytes, 4) << "written keyed, without its soft edge";
        int steps = 0, soft = 0; // neighbours from clear straight to solid; partly covering pixels
        for (int y = 0; y < p.H(); ++y)
            for (int x = 0; x < p.W(); ++x) {
                const int a = p.Alpha(x, y);
                soft += a > 0 && a < 255;
                if (x + 1 < p.W()) steps += (a == 0 && p.Alpha(x + 1, y) == 255) || (a == 255 && p.Alpha(x + 1, y) == 0);
                if (y + 1 < p.H()) steps += (a == 0 && p.Alpha(x, y + 1) == 255) || (a == 255 && p.Alpha(x, y + 1) == 0);
            }
        EXPECT_GT(soft, 0) << "nothing soft drawn";
        EXPECT_LT(steps, soft / 20 + 1) << "the outline steps from clear to solid";
    }
    // The fire's cells (animation 1: the sheet's second row of four 128-pixel cells): the
    // lowest row that shows the fire is a short foot, not a long flat edge.
    Picture fire;
    ASSERT_TRUE(Paint("Data/t/fire", {{"painter", "gal_blast"}}, fire));
    for (int cell : {2, 3}) {
        const int x0 = cell * 128, y0 = 128;
        int lowest = -1;
        for (int y = y0 + 127; y >= y0 && lowest < 0; --y)
            for (int x = x0; x < x0 + 128; ++x)
                if (fire.Alpha(x, y) > 128) {
                    lowest = y;
                    break;
                }
        ASSERT_GE(lowest, 0) << "cell " << cell << " shows no fire";
        int run = 0;
        for (int x = x0; x < x0 + 128; ++x) run += fire.Alpha(x, lowest) > 128;
        EXPECT_LT(run, 128 * 0.15) << "cell " << cell << ": the fire ends in a straight edge";
    }
}

// Every time of day a sky can be painted in; an unknown time or light is refused with the
// names that may stand there.
TEST_F(Cut_Art, SkyTimesAndLightsAreChecked) {
    std::string names = painters::Daylight_Names();
    for (size_t a = 0; a < names.size();) {
        const size_t b = std::min(names.find(", ", a), names.size());
        const std::string time = names.substr(a, b - a);
        a = b + 2;
        SCOPED_TRACE(time);
        Picture sky;
        ASSERT_TRUE(Paint("Data/t/sky_" + time, {{"painter", "cut_sky"}, {"time", time}}, sky));
        EXPECT_EQ(sky.Alpha(0, 0), 255);
    }
    std::string error;
    const std::string root = dir_.path().string();
    EXPECT_FALSE(painters::Paint_Art(root, "Data/t/x", {{"painter", "cut_sky"}, {"time", "teatime"}}, error));
    EXPECT_NE(error.find("unknown sky time 'teatime' (times: day, morning,"), std::string::npos) << error;
    EXPECT_FALSE(painters::Paint_Art(root, "Data/t/x", {{"painter", "cut_land"}, {"light", "purple"}}, error));
    EXPECT_NE(error.find("unknown light 'purple'"), std::string::npos) << error;
    EXPECT_FALSE(painters::Paint_Art(root, "Data/t/x", {{"painter", "page_figure"}, {"light", "purple"}}, error));
    EXPECT_FALSE(
        painters::Paint_Art(root, "Data/t/x", {{"painter", "page_prop"}, {"look", "cloud"}, {"time", "x"}}, error));
    EXPECT_NE(error.find("unknown cloud time 'x'"), std::string::npos) << error;
}

} // namespace

namespace {

// A speaker in her own room fills the view: the picture is the view's width and a margin
// beyond its right edge, where the page's rim and shadow are drawn for the slide in. At rest
// the view shows the room to its very edges: no paper strip down the right, no cleared rim
// (the dark page under it) along the top or the left.
TEST_F(Cut_Art, ARoomFillsTheViewToItsEdges) {
    Picture p;
    ASSERT_TRUE(Paint("Data/t/room", {{"painter", "portrait"}, {"room", "hq"}, {"female", "1"}}, p));
    ASSERT_EQ(p.bytes, 4);
    const int cell = p.W() / 2, view = (int)(cell / 1.05);
    auto paper = [&](int x, int y) {
        const unsigned char* c = p.At(x, y);
        return c[0] == 226 && c[1] == 216 && c[2] == 190;
    };
    for (int f = 0; f < 2; ++f) {
        const int x0 = f * cell;
        int clear_top = 0, clear_left = 0, paper_right = 0;
        for (int x = x0; x < x0 + view; ++x) clear_top += p.Alpha(x, 0) < 255;
        for (int y = 0; y < p.H(); ++y) {
            clear_left += p.Alpha(x0, y) < 255;
            for (int x = x0 + view - 6; x < x0 + view; ++x) paper_right += paper(x, y);
        }
        EXPECT_EQ(clear_top, 0) << "frame " << f;
        EXPECT_EQ(clear_left, 0) << "frame " << f;
        EXPECT_EQ(paper_right, 0) << "frame " << f;
    }
}

} // namespace
