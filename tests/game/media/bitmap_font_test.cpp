// The bitmap font's measures, and its text drawn from a font picture whose
// glyph boxes each have their own colour, checked by reading the picture
// back.

#include "game/layout/font_layout.h"
#include "game/media/bitmap_font.h"
#include "tests/game/support/game_render_fixture.h"

#include <gtest/gtest.h>
#include <string>

namespace plorix {
namespace {

using WindowsLayer::testing::kBlack;
using WindowsLayer::testing::makePng;
using WindowsLayer::testing::Rgb;

TEST(BitmapFontMeasureTest, GlyphRectanglesComeFromTheFontTable) {
    const auto same = [](const WindowsLayer::RECT& r, int left, int top, int right, int bottom) {
        return r.left == left && r.top == top && r.right == right && r.bottom == bottom;
    };
    EXPECT_TRUE(same(glyphRect('0'), 2, 46, 12, 64));
    EXPECT_TRUE(same(glyphRect('9'), 112, 46, 122, 64));
    EXPECT_TRUE(same(glyphRect('A'), 0, 0, 13, 21));
    EXPECT_TRUE(same(glyphRect('Z'), 318, 0, 329, 21));
    EXPECT_TRUE(same(glyphRect('a'), 2, 23, 13, 44));
    EXPECT_TRUE(same(glyphRect('z'), 298, 23, 308, 44));
    // The printable characters here, apart from the space, border the three glyph ranges: '/' and
    // ':' the digits, '@' and '[' the capitals, '`' and '{' the small letters. A range check that
    // is off by one would give one of them a box instead of a left edge of -1.
    for (const char none : {':', '@', '[', '`', '{', ' ', '\n', '/', '\xE4', '\0'}) {
        EXPECT_EQ(glyphRect(none).left, -1) << static_cast<int>(none);
    }
}

TEST(BitmapFontMeasureTest, WidthSumsAdvancesAndSpacesOverTheWholeText) {
    // '1' is 8 wide and '0' is 10, so "10" gives 18; "A B" is 13 + 8 + 12 = 33. A line break adds
    // nothing and starts no new sum, so "A\nB" measures 25, both lines together.
    const std::pair<std::string, int> cases[] = {
        {"10", 18},  {"A B", 33},  {"", 0},         {"  ", 16},
        {"A:B", 25}, {"A\nB", 25}, {"\xC3\xA4", 0}, {"Ab", 24},
    };
    for (const auto& [text, width] : cases) {
        EXPECT_EQ(textWidth(text), width) << "'" << text << "'";
    }
}

TEST(BitmapFontMeasureTest, HeightAddsLineBreaksAndEachTallerGlyph) {
    // A glyph taller than those before it adds its whole height, not the difference: "1A" is 18 +
    // 21 = 39, while "A1" stays at 21. A line break adds 24 and does not reset the tallest height,
    // so "A\nB" is 21 + 24 = 45.
    const std::pair<std::string, int> cases[] = {
        {"Ab", 21}, {"1", 18}, {"1A", 39}, {"A\nB", 45}, {"A1", 21},
        {"", 0},    {" ", 0},  {":", 0},   {"\n\n", 48},
    };
    for (const auto& [text, height] : cases) {
        EXPECT_EQ(textHeight(text), height) << "'" << text << "'";
    }
}

/// Each glyph box of the font picture in its own colour.
Rgb glyphColour(char ch) {
    // `ch` has to be one of kGlyphCharacters, as its position there makes the colour: position 10
    // gives {70, 220, 128}.
    const auto index = static_cast<int>(std::string_view(layout::font::kGlyphCharacters.data(),
                                                         layout::font::kGlyphCharacters.size())
                                            .find(ch));
    return {40 + 3 * index, 250 - 3 * index, 128};
}

Rgb fontPixel(int x, int y) {
    for (const char ch : layout::font::kGlyphCharacters) {
        const layout::LayoutRect box = *layout::font::glyphBox(ch);
        // Right and bottom edges are exclusive, so a run of one colour on the screen is exactly as
        // long as the glyph is wide.
        if (x >= box.left && x < box.right && y >= box.top && y < box.bottom) {
            return glyphColour(ch);
        }
    }
    return kBlack;
}

class BitmapFontDrawTest : public testing::FrontendRenderTest {
protected:
    void SetUp() override {
        FrontendRenderTest::SetUp();
        // 330 × 64 holds the boxes: 'Z' ends at column 329 and the digits end at row 64. The
        // archive has to be open before the texture is created from it by name.
        openArchive({{"gfx/font2.png", makePng(330, 64, fontPixel)}});
        ASSERT_EQ(WindowsLayer::D3DXCreateSprite(spriteRenderer_.get(), &sprite_),
                  WindowsLayer::S_OK);
        ASSERT_EQ(WindowsLayer::CreateTextureFromFile(spriteRenderer_.get(), "font2.png",
                                                      0xFF00FF64, 0, &font_, true),
                  1);
        clear(kBlack);
        ASSERT_EQ(sprite_->Begin(WindowsLayer::D3DXSPRITE_ALPHABLEND), WindowsLayer::S_OK);
    }
    void releaseGameObjects() override {
        // SetUp can stop at a failed assertion before either pointer is filled.
        if (font_ != nullptr) {
            font_->Release();
        }
        if (sprite_ != nullptr) {
            sprite_->Release();
        }
    }

    void draw(int x, int y, const std::string& text, WindowsLayer::D3DCOLOR colour = 0xFFFFFFFF) {
        drawText(sprite_, font_, x, y, text, colour);
    }

    /// The columns of row `y` from `fromX` on that show `colour`, as a run
    /// starting at fromX: its length.
    [[nodiscard]] int runLength(int fromX, int y, Rgb colour) const {
        int x = fromX;
        // Stops at the screen's right edge, so a colour that reaches it cannot send the read
        // outside. A different colour at fromX gives 0.
        while (x < 800 && pixel(x, y) == colour) {
            ++x;
        }
        return x - fromX;
    }

    WindowsLayer::LPD3DXSPRITE sprite_ = nullptr;
    WindowsLayer::IDirect3DTexture9* font_ = nullptr;
};

TEST_F(BitmapFontDrawTest, NegativeXCentresTheTextAcrossTheScreen) {
    // "10" is 18 wide, so it starts at (800 - 18) / 2 = 391; '1' covers 391 to 398 and '0' covers
    // 399 to 408.
    draw(-1, 100, "10");
    EXPECT_EQ(pixel(390, 100), kBlack);
    EXPECT_EQ(runLength(391, 100, glyphColour('1')), 8);
    EXPECT_EQ(runLength(399, 100, glyphColour('0')), 10);
    EXPECT_EQ(pixel(409, 100), kBlack);
    EXPECT_EQ(pixel(391, 117), glyphColour('1')) << "digits are 18 rows high";
    EXPECT_EQ(pixel(391, 118), kBlack);
}

TEST_F(BitmapFontDrawTest, NegativeYCentresTheTextDownTheScreen) {
    draw(-5, -1, "A");
    // (800 - 13) / 2 = 393, (600 - 21) / 2 = 289.
    EXPECT_EQ(pixel(393, 289), glyphColour('A'));
    // The glyph's last pixel: 393 + 13 - 1 = 405 and 289 + 21 - 1 = 309.
    EXPECT_EQ(pixel(405, 309), glyphColour('A'));
    EXPECT_EQ(pixel(392, 289), kBlack);
    EXPECT_EQ(pixel(393, 288), kBlack);
    EXPECT_EQ(pixel(393, 310), kBlack);
}

TEST_F(BitmapFontDrawTest, CharactersWithoutAGlyphAreSkippedWithoutMovingThePen) {
    // The literal is split because a hex escape takes every hex digit that follows: joined, the
    // 'B' would become part of \xA4.
    draw(10, 10,
         "A:\xC3\xA4"
         "B");
    EXPECT_EQ(runLength(10, 10, glyphColour('A')), 13);
    EXPECT_EQ(runLength(23, 10, glyphColour('B')), 12);
    EXPECT_EQ(pixel(35, 10), kBlack);
}

TEST_F(BitmapFontDrawTest, SpacesAdvanceAndLineBreaksReturnToTheStartingColumn) {
    // The pen goes 50, 63, 71, 83 on the first line; the break returns it to 50 and moves it down
    // 24 rows, to 224.
    draw(50, 200, "A Bc\nb");
    EXPECT_EQ(runLength(50, 200, glyphColour('A')), 13);
    EXPECT_EQ(runLength(63, 200, kBlack), 8);
    EXPECT_EQ(runLength(71, 200, glyphColour('B')), 12);
    EXPECT_EQ(runLength(83, 200, glyphColour('c')), 10);
    EXPECT_EQ(runLength(50, 224, glyphColour('b')), 11);
    EXPECT_EQ(pixel(50, 220), glyphColour('A')) << "the first line is still there";
    EXPECT_EQ(pixel(50, 245), kBlack) << "letters are 21 rows high";
}

TEST_F(BitmapFontDrawTest, TheColourModulatesTheGlyphs) {
    draw(0, 0, "A", 0xFF00FF00);
    // The parentheses keep the macro from splitting its arguments at the commas inside the braces.
    EXPECT_EQ(pixel(5, 5), (Rgb{0, glyphColour('A').g, 0}));
}

TEST_F(BitmapFontDrawTest, EmptyTextOrNoPictureDrawsNothing) {
    draw(-1, -1, "");
    drawText(sprite_, nullptr, 10, 10, "A", 0xFFFFFFFF);
    drawText(nullptr, font_, 20, 20, "A", 0xFFFFFFFF);
    // One point for each call: the middle of the screen for the centred empty text, then a point
    // inside the 'A' that each of the other two calls would have drawn.
    for (const auto& [x, y] : {std::pair{400, 300}, std::pair{15, 15}, std::pair{25, 25}}) {
        EXPECT_EQ(pixel(x, y), kBlack);
    }
}

} // namespace
} // namespace plorix
