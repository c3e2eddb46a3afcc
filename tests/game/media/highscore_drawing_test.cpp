// The name-entry panel and the highscore page drawn from a symbol sheet
// whose glyph and digit cells each have their own colour, checked by
// reading the picture back.

#include "game/layout/sheet_layout.h"
#include "game/media/highscore_drawing.h"
#include "tests/game/support/save_folder_fixture.h"
#include "tests/support/software_window.h"
#include "tests/windows_layer/facade_fixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace plorix {
namespace {

using WindowsLayer::testing::makePng;
using WindowsLayer::testing::near;
using WindowsLayer::testing::Rgb;

constexpr Rgb kBackground{0, 0, 0};
constexpr Rgb kPanel{90, 90, 90};
constexpr Rgb kElsewhere{20, 20, 20};

Rgb glyphColour(int glyph) {
    return {10 + 7 * glyph, 200, 30};
}
Rgb digitColour(int digit) {
    return {40, 5 + 20 * digit, 220};
}

// The symbol sheet: the entry panel, the glyph strip and the digit strip
// at their places, every cell in its own colour.
Rgb sheetColour(int x, int y) {
    if (x < 400 && y < 140) {
        return kPanel;
    }
    if (y >= 420 && y < 433) {
        return glyphColour(x / 18);
    }
    if (y >= 434 && y < 447 && x < 180) {
        return digitColour(x / 18);
    }
    return kElsewhere;
}

// An 800 × 600 window with the software renderer, the facade's sprite on
// it, and "tiles1_en.png" loaded through the catalogue.
class HighscoreDrawingTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(screen_.open("highscores", 800, 600)) << SDL_GetError();
        window_ = screen_.window();
        renderer_ = screen_.renderer();
        spriteRenderer_ = std::make_unique<VoZerada::ZuSDLSpriteRenderer>(renderer_);

        const VoZerada::ZuPackResult packed = VoZerada::writeArchiveFiles(
            folder_.path(), {{"gfx/tiles1_en.png", makePng(800, 600, sheetColour)}});
        ASSERT_TRUE(packed.ok) << packed.message;
        ASSERT_TRUE(assets_.readIndex((folder_.path() / "assets.aif").string()));
        ASSERT_NE(assets_.openArchive((folder_.path() / "data.gob").string()), nullptr);
        catalogue_ = std::make_unique<VoZerada::ZuTextureCatalogue>(&assets_, renderer_, "",
                                                                    "TextureDirectory: gfx\n");
        WindowsLayer::SetTextureCatalogue(catalogue_.get());
        ASSERT_EQ(WindowsLayer::D3DXCreateSprite(spriteRenderer_.get(), &sprite_),
                  WindowsLayer::S_OK);
        ASSERT_EQ(WindowsLayer::CreateTextureFromFile(spriteRenderer_.get(), "tiles1_en.png",
                                                      0xFF00FF64, 0, &sheet_, true),
                  1);
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
        ASSERT_EQ(sprite_->Begin(WindowsLayer::D3DXSPRITE_ALPHABLEND), WindowsLayer::S_OK);
    }

    void TearDown() override {
        if (sheet_ != nullptr) {
            sheet_->Release();
        }
        if (sprite_ != nullptr) {
            sprite_->Release();
        }
        WindowsLayer::SetCurrentSprite(nullptr);
        WindowsLayer::SetTextureCatalogue(nullptr);
        catalogue_.reset();
        spriteRenderer_.reset();
        screen_.close();
    }

    [[nodiscard]] Rgb pixel(int x, int y) const { return screen_.pixel(x, y); }

    /// The colour in the middle of the 18 × 13 cell drawn at (x, y).
    [[nodiscard]] Rgb cellAt(int x, int y) const { return pixel(x + 9, y + 6); }

    testing::TempFolder folder_;
    plorix_test::SoftwareWindow screen_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<VoZerada::ZuSDLSpriteRenderer> spriteRenderer_;
    VoZerada::ZuAssetManager assets_;
    std::unique_ptr<VoZerada::ZuTextureCatalogue> catalogue_;
    WindowsLayer::LPD3DXSPRITE sprite_ = nullptr;
    WindowsLayer::IDirect3DTexture9* sheet_ = nullptr;
};

MATCHER_P(Near, colour, "") {
    return near(arg, colour);
}

TEST_F(HighscoreDrawingTest, TheEntryPanelShowsTheFirstTenCharacters) {
    NameEntry entry;
    entry.entryName[0] = 0;   // A
    entry.entryName[1] = 25;  // Z
    entry.entryName[3] = 255; // emptied by Backspace
    entry.entryName[9] = 30;  // last drawn place
    entry.entryName[10] = 4;  // typed, but beyond the ten shown
    entry.entryLength = 10;   // full: no cursor over the places
    drawNameEntry(sprite_, sheet_, entry);

    EXPECT_THAT(pixel(201, 192), Near(kPanel));
    EXPECT_THAT(pixel(599, 330), Near(kPanel));
    EXPECT_THAT(pixel(600, 331), Near(kBackground)) << "the panel is 400 × 140";
    EXPECT_THAT(cellAt(344, 295), Near(glyphColour(0)));
    EXPECT_THAT(cellAt(362, 295), Near(glyphColour(25)));
    EXPECT_THAT(cellAt(380, 295), Near(kPanel)) << "a typed space shows nothing";
    EXPECT_THAT(cellAt(398, 295), Near(kPanel)) << "an emptied place shows nothing";
    EXPECT_THAT(cellAt(416, 295), Near(kPanel));
    EXPECT_THAT(cellAt(506, 295), Near(glyphColour(30)));
    EXPECT_THAT(cellAt(524, 295), Near(kPanel)) << "only ten characters are drawn";

    NameEntry shortName;
    shortName.entryName[0] = 0;
    shortName.entryLength = 1;
    drawNameEntry(sprite_, sheet_, shortName);
    EXPECT_THAT(cellAt(380, 295), Near(glyphColour(28))) << "an untyped place shows the blank";
}

TEST_F(HighscoreDrawingTest, TheCursorMarksThePlaceTheNextLetterGoesTo) {
    constexpr int kCursorCell = 31; // right after the glyph strip
    struct Case {
        std::int32_t typed;
        int cursorPlace; // -1: no cursor, the entry is full
    };
    for (const Case c : {Case{0, 0}, Case{3, 3}, Case{9, 9}, Case{10, -1}}) {
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
        NameEntry entry;
        for (std::int32_t i = 0; i < c.typed; ++i) {
            entry.entryName[static_cast<std::size_t>(i)] = 0; // A
        }
        entry.entryLength = c.typed;
        entry.entryCursorX = 16 * c.typed;
        drawNameEntry(sprite_, sheet_, entry);
        for (int place = 0; place < 10; ++place) {
            const Rgb expected = place == c.cursorPlace ? glyphColour(kCursorCell)
                                 : place < c.typed      ? glyphColour(0)
                                                        : glyphColour(28);
            EXPECT_THAT(cellAt(344 + 18 * place, 295), Near(expected))
                << c.typed << " typed, place " << place;
        }
        EXPECT_THAT(cellAt(524, 295), Near(kPanel)) << c.typed << " typed: nothing past ten";
    }
}

TEST_F(HighscoreDrawingTest, TheTableShowsScoresNamesAndLabels) {
    HighscoreTable table;
    for (HighscoreRow& row : table.rows) {
        row.score = 0;
        row.name.fill(255);
        row.modeLabel.fill(255);
    }
    table.rows[0].score = 16000;
    table.rows[0].name[0] = 7;   // H
    table.rows[0].name[1] = 32;  // untyped: nothing on this page
    table.rows[0].name[26] = 26; // the last place, glyph 26
    table.rows[0].modeLabel = modeLabelFor(3);
    table.rows[1].name[0] = 0; // a result of 0 points, with a name
    table.rows[4].score = 1234567;
    table.rows[4].name[2] = 1;
    drawHighscoreTable(sprite_, sheet_, table);

    // Place 1 at y 144: "16000" in the last five of six cells from x 160.
    EXPECT_THAT(cellAt(160, 144), Near(kBackground));
    EXPECT_THAT(cellAt(178, 144), Near(digitColour(1)));
    EXPECT_THAT(cellAt(196, 144), Near(digitColour(6)));
    EXPECT_THAT(cellAt(250, 144), Near(digitColour(0)));
    EXPECT_THAT(cellAt(280, 144), Near(glyphColour(7)));
    EXPECT_THAT(cellAt(298, 144), Near(kBackground));
    EXPECT_THAT(cellAt(280 + 18 * 26, 144), Near(glyphColour(26)));
    EXPECT_THAT(cellAt(510, 144), Near(glyphColour(3)));           // D
    EXPECT_THAT(cellAt(510 + 18 * 3, 144), Near(kBackground));     // the blank between words
    EXPECT_THAT(cellAt(510 + 18 * 4, 144), Near(glyphColour(14))); // O
    EXPECT_THAT(cellAt(510 + 18 * 7, 144), Near(kBackground));     // filler

    // Place 2 at y 194: a score of 0 is one digit in the last cell.
    EXPECT_THAT(cellAt(232, 194), Near(kBackground));
    EXPECT_THAT(cellAt(250, 194), Near(digitColour(0)));
    // Place 3 at y 244: no result yet (score 0, no name), so nothing.
    EXPECT_THAT(cellAt(250, 244), Near(kBackground));

    // Place 5 at y 344: a million or more shows its first six digits.
    EXPECT_THAT(cellAt(160, 344), Near(digitColour(1)));
    EXPECT_THAT(cellAt(250, 344), Near(digitColour(6)));
    EXPECT_THAT(cellAt(316, 344), Near(glyphColour(1)));
}

TEST_F(HighscoreDrawingTest, NoSpriteOrNoSheetDrawsNothing) {
    drawNameEntry(nullptr, sheet_, NameEntry{});
    drawHighscoreTable(sprite_, nullptr, HighscoreTable{});
    EXPECT_THAT(pixel(201, 192), Near(kBackground));
    EXPECT_THAT(cellAt(250, 144), Near(kBackground));
}

TEST(HighscoreDisplay, ScoresAreRightAlignedInSixCells) {
    struct Case {
        std::int32_t score;
        std::array<int, 6> cells;
    };
    const std::vector<Case> cases{
        {0, {-1, -1, -1, -1, -1, 0}},           {7, {-1, -1, -1, -1, -1, 7}},
        {16000, {-1, 1, 6, 0, 0, 0}},           {999999, {9, 9, 9, 9, 9, 9}},
        {1234567, {1, 2, 3, 4, 5, 6}},          {-5, {-1, -1, -1, -1, -1, 5}},
        {-2147483647 - 1, {-1, 2, 1, 4, 7, 4}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(scoreDigitCells(c.score), c.cells) << c.score;
    }
}

TEST(HighscoreDisplay, WhichCodesShowACell) {
    EXPECT_EQ(highscorePageCell(0), layout::tiles::glyphSource(0));
    EXPECT_EQ(highscorePageCell(26), layout::tiles::glyphSource(26));
    EXPECT_EQ(highscorePageCell(33), layout::tiles::digitSource(0)) << "a digit of a name";
    EXPECT_EQ(highscorePageCell(42), layout::tiles::digitSource(9));
    for (const std::uint8_t hidden : {27, 28, 30, 31, 32, 43, 255}) {
        EXPECT_EQ(highscorePageCell(hidden), std::nullopt) << int{hidden};
    }
    EXPECT_EQ(nameEntryCell(32, false), layout::tiles::glyphSource(28))
        << "an untyped place shows the blank";
    EXPECT_EQ(nameEntryCell(32, true), std::nullopt) << "a typed space shows nothing";
    EXPECT_EQ(nameEntryCell(30, true), layout::tiles::glyphSource(30));
    EXPECT_EQ(nameEntryCell(37, true), layout::tiles::digitSource(4));
    EXPECT_EQ(nameEntryCell(255, true), std::nullopt);
    EXPECT_EQ(nameEntryCell(31, true), std::nullopt);
}

} // namespace
} // namespace plorix
