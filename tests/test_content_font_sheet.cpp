// The font sheet as the text drawing uses it: a letter's cell is stretched over a quad two
// glyph widths across and the pen steps 1.8 glyph widths, so a letter must fill most of its
// cell across or text shows as small letters far apart; the narrow letters the pen steps
// less for must sit left of the cell's middle so they do not run into the next letter.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "content/tga_loader.h"
#include "tools/content/writers/font_sheet.h"

namespace {

struct Ink {
    int left = 1 << 20, right = -1, top = 1 << 20, bottom = -1;
    int width() const { return right - left + 1; }
    float centre() const { return (left + right) / 2.0f; }
};

class Font_Sheet : public ::testing::Test {
protected:
    static constexpr int CELL = 32;
    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() / ("varnoth_font_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir_);
        ASSERT_TRUE(writers::Write_Font_Sheet(dir_.string(), "font", CELL));
        ASSERT_TRUE(LoadTGA(&tex_, (dir_ / "font.tga").string().c_str()));
        ASSERT_EQ(tex_.width, 16u * CELL);
    }
    void TearDown() override {
        delete[] tex_.imageData;
        std::filesystem::remove_all(dir_);
    }
    // The opaque pixels of a byte's cell, in pixels from the cell's left and top edges.
    Ink Of(char ch) const {
        int col = 0, row = 0;
        EXPECT_TRUE(writers::Font_Cell((unsigned char)ch, col, row));
        Ink ink;
        const int bytes = (int)tex_.bpp / 8;
        for (int y = 0; y < CELL; ++y)        // image rows run bottom-up: cell row r from v r/16
            for (int x = 0; x < CELL; ++x) {
                const int px = col * CELL + x, py = row * CELL + y;
                if (tex_.imageData[(py * (int)tex_.width + px) * bytes + 3] < 128) continue;
                ink.left = std::min(ink.left, x);
                ink.right = std::max(ink.right, x);
                ink.top = std::min(ink.top, CELL - 1 - y);
                ink.bottom = std::max(ink.bottom, CELL - 1 - y);
            }
        return ink;
    }
    // The colour at the middle of a byte's cell.
    const unsigned char* Middle(char ch) const {
        int col = 0, row = 0;
        EXPECT_TRUE(writers::Font_Cell((unsigned char)ch, col, row));
        const int bytes = (int)tex_.bpp / 8, px = col * CELL + CELL / 2, py = row * CELL + CELL / 2;
        return tex_.imageData + (py * (int)tex_.width + px) * bytes;
    }
    std::filesystem::path dir_;
    Texture tex_{};
};

TEST_F(Font_Sheet, LettersFillTheirCellsAcross) {
    for (char ch : {'A', 'H', 'M', 'Q', 'n', 'o', 'w', '0', '8', '?'}) {
        const Ink ink = Of(ch);
        EXPECT_GE(ink.width(), CELL * 6 / 10) << ch;   // most of the cell across
        EXPECT_LE(ink.width(), CELL * 9 / 10) << ch;   // and a gap to the next letter
        EXPECT_NEAR(ink.centre(), CELL / 2.0f, 2.0f) << ch;
    }
    const Ink cap = Of('H');
    EXPECT_GE(cap.bottom - cap.top + 1, CELL * 4 / 10); // capitals about half the cell high
}

TEST_F(Font_Sheet, NarrowLettersSitLeftOfTheMiddle) {
    // The pen steps 0.8 glyph widths after 'i' and 1.0 after 'l' (a cell is two glyph widths).
    for (char ch : {'i', 'l'}) {
        const Ink ink = Of(ch);
        EXPECT_LT(ink.centre(), CELL / 2.0f - CELL / 8.0f) << ch;
        EXPECT_LE(ink.width(), CELL * 4 / 10) << ch;
    }
}

TEST_F(Font_Sheet, TheNameFieldsCaretIsAThinUprightBar) {
    // The name field writes '@' after the letters as its blinking caret.
    const Ink caret = Of('@');
    const Ink cap = Of('H');
    EXPECT_LE(caret.width(), CELL / 6);                           // a bar, not an at sign
    EXPECT_GE(caret.bottom - caret.top + 1, cap.bottom - cap.top); // as tall as a capital
    EXPECT_LT(caret.centre(), CELL / 2.0f);                        // close after the last letter
}

TEST_F(Font_Sheet, TheByteC0IsThePerCentSign) {
    // "Complete 40\300" and the perks' "10\300 more gold" mean per cent: a sign as wide and as
    // tall as a digit, not one of the small icons.
    const Ink pc = Of('\xC0');
    const Ink digit = Of('0');
    EXPECT_GE(pc.width(), CELL * 6 / 10);
    EXPECT_NEAR(pc.centre(), CELL / 2.0f, 2.0f);
    EXPECT_GE(pc.bottom - pc.top + 1, digit.bottom - digit.top - 2);
}

TEST_F(Font_Sheet, UpgradeBarsAndStatPicturesReadAsWhatTheyMean) {
    // A stat line of the shop: "^" + a picture pair + ":" + a bar of five cells, bought levels
    // full gold, levels to buy hollow, levels out of reach dim.
    const unsigned char* bought = Middle('\xED');
    const unsigned char* open = Middle('\xF1');
    const unsigned char* beyond = Middle('\xC1');
    EXPECT_GT(bought[0], 200);
    EXPECT_GT(bought[1], 150);
    EXPECT_LT(open[0], 80); // the hollow box's dark inside
    EXPECT_EQ(open[3], 255);
    EXPECT_EQ(beyond[3], 255);
    EXPECT_LT(beyond[0], 100);
    // Each picture of a pair is drawn in its left cell; the right cell, set tight, is blank.
    for (char left : {'\xEE', '\xBA', '\xC8', '\xBF', '\xDA', '\xCD', '\xE1'})
        EXPECT_GE(Of(left).width(), CELL / 4) << (int)(unsigned char)left;
    for (char right : {'\xE7', '\xD1', '\xD6', '\xFA', '\xD3', '\xF3', '\xC9'})
        EXPECT_EQ(Of(right).right, -1) << (int)(unsigned char)right;
}

} // namespace
