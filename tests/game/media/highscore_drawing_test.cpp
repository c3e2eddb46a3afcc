// The name-entry panel and the highscore page drawn from a symbol sheet
// whose glyph and digit cells each have their own colour, checked by
// reading the picture back.

#include "game/layout/font_layout.h"
#include "game/layout/picture_names.h"
#include "game/layout/sheet_layout.h"
#include "game/layout/title_layout.h"
#include "game/media/bitmap_font.h"
#include "game/media/highscore_drawing.h"
#include "tests/game/support/save_folder_fixture.h"
#include "tests/support/software_window.h"
#include "tests/windows_layer/facade_fixture.h"

#include <algorithm>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace plorix {
namespace {

using WindowsLayer::testing::makePng;
using WindowsLayer::testing::near;
using WindowsLayer::testing::Rgb;

// Black is also what SetUp clears the window to, so a pixel of this colour means nothing was drawn
// there.
constexpr Rgb kBackground{0, 0, 0};
constexpr Rgb kPanel{90, 90, 90};
// Fills the parts of both sheets that hold no cell, so a source rectangle that misses its cell
// shows up as a colour of its own.
constexpr Rgb kElsewhere{20, 20, 20};

// Red climbs by 7 per cell: glyph 0 has red 10, glyph 25 has 185 and the cursor's cell 31 has 227.
// Green and blue stay fixed and set the strip apart from the digits.
Rgb glyphColour(int glyph) {
    return {10 + 7 * glyph, 200, 30};
}
Rgb digitColour(int digit) {
    return {40, 5 + 20 * digit, 220};
}

// The bitmap font: every glyph box filled with its own colour.
Rgb fontGlyphColour(char c) {
    const auto at =
        std::find(layout::font::kGlyphCharacters.begin(), layout::font::kGlyphCharacters.end(), c) -
        layout::font::kGlyphCharacters.begin();
    return {static_cast<int>(60 + 3 * at), 120, static_cast<int>(250 - 2 * at)};
}
Rgb fontColour(int x, int y) {
    for (const char c : layout::font::kGlyphCharacters) {
        // containsInclusive also accepts the right and bottom edges, so both are ruled out again
        // here. Otherwise a pixel on an edge shared by two boxes would go to whichever glyph comes
        // first in the list.
        if (layout::font::glyphBox(c)->containsInclusive(x, y) &&
            x < layout::font::glyphBox(c)->right && y < layout::font::glyphBox(c)->bottom) {
            return fontGlyphColour(c);
        }
    }
    return kElsewhere;
}

// The symbol sheet: the entry panel, the glyph strip and the digit strip
// at their places, every cell in its own colour.
Rgb sheetColour(int x, int y) {
    if (x < 400 && y < 140) {
        return kPanel;
    }
    // The strip is 13 rows high and its cells are 18 pixels wide, so x from 0 to 17 is glyph 0 and
    // x from 558 to 575 is cell 31, which the cursor uses.
    if (y >= 420 && y < 433) {
        return glyphColour(x / 18);
    }
    // Ten digit cells of 18 pixels make the 180 limit; to the right of them the row falls through
    // to kElsewhere.
    if (y >= 434 && y < 447 && x < 180) {
        return digitColour(x / 18);
    }
    return kElsewhere;
}

// An 800 × 600 window with the software renderer, the facade's sprite on
// it, and "tiles1_en.png" loaded through the catalogue.
class HighscoreDrawingTest : public ::testing::Test {
protected:
    // Each step needs the one before it: window and renderer, the archive on disk, the asset
    // index, the catalogue over it, then sprite and textures. A failed ASSERT leaves SetUp early
    // and the test body is skipped, but TearDown still runs.
    void SetUp() override {
        ASSERT_TRUE(screen_.open("highscores", 800, 600)) << SDL_GetError();
        window_ = screen_.window();
        renderer_ = screen_.renderer();
        spriteRenderer_ = std::make_unique<VoZerada::ZuSDLSpriteRenderer>(renderer_);

        const layout::LayoutSize font = layout::pictures::kFontSize;
        const VoZerada::ZuPackResult packed = VoZerada::writeArchiveFiles(
            folder_.path(), {{"gfx/tiles1_en.png", makePng(800, 600, sheetColour)},
                             {"gfx/font2.png", makePng(font.width, font.height, fontColour)}});
        ASSERT_TRUE(packed.ok) << packed.message;
        ASSERT_TRUE(assets_.readIndex((folder_.path() / "assets.aif").string()));
        ASSERT_NE(assets_.openArchive((folder_.path() / "data.gob").string()), nullptr);
        // The catalogue is told that textures lie in gfx, which is why the loads below name
        // "tiles1_en.png" while the archive entry is "gfx/tiles1_en.png".
        catalogue_ = std::make_unique<VoZerada::ZuTextureCatalogue>(&assets_, renderer_, "",
                                                                    "TextureDirectory: gfx\n");
        WindowsLayer::SetTextureCatalogue(catalogue_.get());
        ASSERT_EQ(WindowsLayer::D3DXCreateSprite(spriteRenderer_.get(), &sprite_),
                  WindowsLayer::S_OK);
        // Success is the value 1 here, not S_OK as for the sprite calls around it.
        ASSERT_EQ(WindowsLayer::CreateTextureFromFile(spriteRenderer_.get(), "tiles1_en.png",
                                                      0xFF00FF64, 0, &sheet_, true),
                  1);
        ASSERT_EQ(WindowsLayer::CreateTextureFromFile(spriteRenderer_.get(), "font2.png",
                                                      0xFF00FF64, 0, &font_, true),
                  1);
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
        // The sprite stays begun for the whole test body, so the functions under test can draw at
        // once and a test can read pixels back straight after a call.
        ASSERT_EQ(sprite_->Begin(WindowsLayer::D3DXSPRITE_ALPHABLEND), WindowsLayer::S_OK);
    }

    // Takes everything down in the reverse direction: textures and sprite first, then the global
    // pointers, then the catalogue and the sprite renderer, and last the window that owns the
    // renderer they were built on. The null checks matter when SetUp stopped half way.
    void TearDown() override {
        if (sheet_ != nullptr) {
            sheet_->Release();
        }
        if (font_ != nullptr) {
            font_->Release();
        }
        if (sprite_ != nullptr) {
            sprite_->Release();
        }
        // The layer keeps the current sprite and the catalogue as globals. Both are cleared before
        // the catalogue is destroyed, so that no later test meets a dangling pointer.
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
    // The catalogue below keeps a plain pointer to this manager, so the manager is declared first
    // and therefore destroyed after it.
    VoZerada::ZuAssetManager assets_;
    std::unique_ptr<VoZerada::ZuTextureCatalogue> catalogue_;
    // The sprite and the two textures each hold a reference that TearDown gives back; null means
    // SetUp never got that far.
    WindowsLayer::LPD3DXSPRITE sprite_ = nullptr;
    WindowsLayer::IDirect3DTexture9* sheet_ = nullptr;
    WindowsLayer::IDirect3DTexture9* font_ = nullptr;

    /// The colour in the middle of the glyph of `c` drawn with its box's
    /// left edge at `x`, on the text line of the row at `rowY`.
    [[nodiscard]] Rgb glyphAt(char c, int x, int rowY) const {
        // The optional is read without a check, so `c` must be a character the font has. The text
        // line starts 3 pixels above the row's y, hence the `rowY - 3` below.
        const layout::LayoutRect box = *layout::font::glyphBox(c);
        return pixel(x + box.width() / 2, rowY - 3 + box.height() / 2);
    }
};

// Wraps the layer's tolerant colour comparison as a matcher, so that a failed EXPECT_THAT takes
// part in the usual gmock messages.
MATCHER_P(Near, colour, "") {
    return near(arg, colour);
}

// The panel covers x 200 to 599 and y 191 to 330, and place n is the cell at x = 344 + 18 * n:
// place 1 is 362, place 9 is 506, and 524 would be an eleventh.
TEST_F(HighscoreDrawingTest, TheEntryPanelShowsTheFirstTenCharacters) {
    NameEntry entry;
    entry.entryName[0] = 0;   // A
    entry.entryName[1] = 25;  // Z
    entry.entryName[3] = 255; // emptied by Backspace
    entry.entryName[9] = 30;  // last drawn place
    entry.entryName[10] = 4;  // typed, but beyond the ten shown
    // With all ten places counted as typed, places 2 and 4, which keep the default code, are read
    // as typed spaces and let the panel show through.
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
    // Drawn over the first picture without clearing, which works because the panel covers the old
    // cells. Place 2 holds the same code as before, but with one letter typed it now counts as
    // untyped and gets the blank cell 28.
    drawNameEntry(sprite_, sheet_, shortName);
    EXPECT_THAT(cellAt(380, 295), Near(glyphColour(28))) << "an untyped place shows the blank";
}

TEST_F(HighscoreDrawingTest, TheCursorMarksThePlaceTheNextLetterGoesTo) {
    constexpr int kCursorCell = 31; // right after the glyph strip
    struct Case {
        std::int32_t typed;
        int cursorPlace; // -1: no cursor, the entry is full
    };
    // Covers the empty entry, a middle place, the last place and the full entry, where -1 matches
    // no place in the loop below.
    for (const Case c : {Case{0, 0}, Case{3, 3}, Case{9, 9}, Case{10, -1}}) {
        // Wipes the picture of the previous case, so that no old cell can satisfy a check.
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
        NameEntry entry;
        for (std::int32_t i = 0; i < c.typed; ++i) {
            entry.entryName[static_cast<std::size_t>(i)] = 0; // A
        }
        entry.entryLength = c.typed;
        // This value moves 16 per letter while the cells lie 18 apart. With 9 letters it is 144,
        // yet the cursor is expected in the cell at 344 + 162 = 506: the checks go by the count of
        // letters.
        entry.entryCursorX = 16 * c.typed;
        drawNameEntry(sprite_, sheet_, entry);
        for (int place = 0; place < 10; ++place) {
            // The cursor wins over the other two. With 3 letters typed, places 0 to 2 show A,
            // place 3 the cursor and places 4 to 9 the blank.
            const Rgb expected = place == c.cursorPlace ? glyphColour(kCursorCell)
                                 : place < c.typed      ? glyphColour(0)
                                                        : glyphColour(28);
            EXPECT_THAT(cellAt(344 + 18 * place, 295), Near(expected))
                << c.typed << " typed, place " << place;
        }
        EXPECT_THAT(cellAt(524, 295), Near(kPanel)) << c.typed << " typed: nothing past ten";
    }
}

// The table in the game's type: each row's score ends on one edge, its
// name and label start at their columns, and a row without a result shows
// nothing.
TEST_F(HighscoreDrawingTest, TheTableShowsScoresNamesAndLabelsInTheirColumns) {
    namespace title = layout::title;
    // Rows 0, 1 and 4 are filled and row 2 is left as it comes, so the checks cover a full row, a
    // name with no points, an empty row and a row further down.
    HighscoreTable table = emptyHighscoreTable();
    table.rows[0].score = 16000;
    table.rows[0].name[0] = 7; // H
    table.rows[0].modeLabel = modeLabelFor(3);
    table.rows[1].name[0] = 0; // a result of 0 points, with a name
    table.rows[4].score = 7;
    table.rows[4].name[0] = 25; // Z
    drawHighscoreTable(sprite_, font_, table);

    const auto widthOf = [](char c) { return layout::font::glyphBox(c)->width(); };
    const int y0 = title::kHighscoreRowY;
    const int step = title::kHighscoreRowStepPx;
    // A text of width 0 starts where it ends, so this is the edge on which the scores of all rows
    // finish. A digit drawn last begins its own width to the left of it.
    const int rightEdge = scoreTextX(0);
    EXPECT_THAT(glyphAt('0', rightEdge - widthOf('0'), y0), Near(fontGlyphColour('0')));
    // The first digit has to stand the whole text's width left of the edge, which shows that the
    // score is laid out from its right end.
    EXPECT_THAT(glyphAt('1', rightEdge - textWidth("16000"), y0), Near(fontGlyphColour('1')));
    EXPECT_THAT(glyphAt('H', title::kNameX, y0), Near(fontGlyphColour('H')));
    EXPECT_THAT(glyphAt('D', title::kModeLabelX, y0), Near(fontGlyphColour('D')));
    EXPECT_THAT(glyphAt('0', rightEdge - widthOf('0'), y0 + step), Near(fontGlyphColour('0')))
        << "a result of 0 shows its 0";
    EXPECT_THAT(glyphAt('A', title::kNameX, y0 + step), Near(fontGlyphColour('A')));
    EXPECT_THAT(glyphAt('0', rightEdge - widthOf('0'), y0 + 2 * step), Near(kBackground))
        << "no result yet: nothing";
    EXPECT_THAT(glyphAt('7', rightEdge - widthOf('7'), y0 + 4 * step), Near(fontGlyphColour('7')))
        << "a one-digit score ends on the same edge";
    EXPECT_THAT(glyphAt('Z', title::kNameX, y0 + 4 * step), Near(fontGlyphColour('Z')));
}

// A damaged file can hold 27 wide letters, or codes that are no
// characters, in any row: nothing is drawn past a column's width.
TEST_F(HighscoreDrawingTest, NamesAndLabelsNeverRunPastTheirColumns) {
    namespace title = layout::title;
    HighscoreTable table;
    // Codes count from A = 0, so 22 is W. Filling the array leaves no blank at its end to stop the
    // text early.
    table.rows[0].name.fill(22); // W
    table.rows[0].modeLabel.fill(22);
    for (std::size_t i = 0; i < layout::texts::kNameBytes; ++i) {
        table.rows[1].name[i] = static_cast<std::uint8_t>(i % 2 == 0 ? 12 : 100 + i); // M, none
        // Every third code is 200, and the others run through the ten digit codes 33 to 42: i = 1
        // gives 34, i = 11 gives 34 again.
        table.rows[1].modeLabel[i] = static_cast<std::uint8_t>(i % 3 == 0 ? 200 : 33 + i % 10);
    }
    table.rows[2].modeLabel = modeLabelFor(1); // the longest real label stays whole
    drawHighscoreTable(sprite_, font_, table);

    const int nameEnd = title::kNameX + title::kNameColumnWidthPx;
    const int labelEnd = title::kModeLabelX + title::kModeLabelColumnWidthPx;
    for (int p = 0; p < 3; ++p) {
        SCOPED_TRACE("row " + std::to_string(p));
        // The band starts 3 pixels above the row, where glyphAt also places the text line, and is
        // 24 pixels high.
        const int top = title::kHighscoreRowY + title::kHighscoreRowStepPx * p - 3;
        // Holds each x at which at least one pixel of the band differs from the background; the
        // break below keeps a column from being listed twice.
        std::vector<int> inked;
        for (int x = title::kNameX; x < 800; ++x) {
            for (int y = top; y < top + 24; ++y) {
                if (!near(pixel(x, y), kBackground)) {
                    inked.push_back(x);
                    break;
                }
            }
        }
        // Counts inked columns from `from` up to but not including `to`, so that neighbouring
        // ranges share no column.
        const auto inside = [&](int from, int to) {
            return std::count_if(inked.begin(), inked.end(),
                                 [&](int x) { return x >= from && x < to; });
        };
        EXPECT_EQ(inside(nameEnd, title::kModeLabelX), 0) << "the name stops at its column";
        EXPECT_EQ(inside(labelEnd, 800), 0) << "the label stops at its column";
        // Row 2 has only a label. For the other two, ink in the last 30 pixels shows that the name
        // was cut at the column's end and not dropped whole.
        if (p < 2) {
            EXPECT_GT(inside(nameEnd - 30, nameEnd), 0) << "the name fills its column";
        }
    }
    // The G is the last letter of VANISHING; finding it right after the width of the other eight
    // shows that the label was not shortened.
    EXPECT_THAT(glyphAt('G', title::kModeLabelX + textWidth("VANISHIN"),
                        title::kHighscoreRowY + 2 * title::kHighscoreRowStepPx),
                Near(fontGlyphColour('G')));
}

TEST(HighscoreDisplay, EveryModeLabelAndATenLetterNameFitTheirColumns) {
    namespace title = layout::title;
    for (GameMode mode = 0; mode < kGameModeCount; ++mode) {
        // Going through the codes and back to text means that the cut is tried on what the page
        // really shows. An unchanged text is one that fits.
        const std::string label = highscoreText(modeLabelFor(mode));
        EXPECT_EQ(textCutToWidth(label, title::kModeLabelColumnWidthPx), label);
    }
    const std::string widest(static_cast<std::size_t>(kNameEntryMaxLength), 'W');
    EXPECT_EQ(textCutToWidth(widest, title::kNameColumnWidthPx), widest);
}

TEST(HighscoreDisplay, ATextIsCutToTheLongestStartThatFits) {
    struct Case {
        std::string text;
        int widthPx;
        std::string kept;
    };
    const int ab = textWidth("AB");
    // The cut works on whole characters: one pixel less than "ABC" needs drops the C entirely. A
    // space at the cut is kept and counts with its width, and a width of zero or less keeps
    // nothing.
    const std::vector<Case> cases{
        {"ABC", textWidth("ABC"), "ABC"},
        {"ABC", textWidth("ABC") - 1, "AB"},
        {"ABC", ab, "AB"},
        {"ABC", 0, ""},
        {"A B", textWidth("A "), "A "},
        {"", 10, ""},
        {"ABC", -5, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(textCutToWidth(c.text, c.widthPx), c.kept) << c.text << " in " << c.widthPx;
    }
}

// One call lacks the sprite and the other the texture, so both guards are tried; the picture must
// still be the black that SetUp left.
TEST_F(HighscoreDrawingTest, NoSpriteOrNoSheetDrawsNothing) {
    drawNameEntry(nullptr, sheet_, NameEntry{});
    drawHighscoreTable(sprite_, nullptr, HighscoreTable{});
    EXPECT_THAT(pixel(201, 192), Near(kBackground));
    EXPECT_THAT(cellAt(250, 144), Near(kBackground));
}

TEST(HighscoreDisplay, NamesAndLabelsReadAsText) {
    namespace texts = layout::texts;
    const auto codes = [](std::initializer_list<std::uint8_t> list) {
        NameCode code{};
        // The whole code is blanked before the list is copied over its start, so a short list is
        // padded with blanks. The list must not be longer than a NameCode, as the copy does not
        // check.
        code.fill(texts::kCodeEntryBlank);
        std::copy(list.begin(), list.end(), code.begin());
        return code;
    };
    struct Case {
        NameCode code;
        std::string text;
    };
    // Blanks after the last character vanish, while a blank or an emptied place between two
    // letters reads as a space. Code 26 gives no character at all, so A and B close up.
    const Case cases[] = {
        {codes({7, 0}), "HA"},
        {codes({2, texts::kCodeEntryBlank, 3}), "C D"},
        {codes({1, texts::kCodeDigit0 + 7, texts::kCodeDigit0}), "B70"},
        {codes({0, texts::kCodeEmpty, 1}), "A B"},
        {codes({0, 26, 1}), "AB"}, // a sign of the old glyph strip shows nothing
        {modeLabelFor(3), "DIG OUT"},
        {modeLabelFor(0), "CLASSIC"},
        {codes({}), ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(highscoreText(c.code), c.text);
    }
}

TEST(HighscoreDisplay, WhichCodesShowACellInTheEntryPanel) {
    // The second argument says whether the place counts as typed. It matters for code 32, which is
    // the blank cell before typing and nothing after it.
    EXPECT_EQ(nameEntryCell(32, false), layout::tiles::glyphSource(28))
        << "an untyped place shows the blank";
    EXPECT_EQ(nameEntryCell(32, true), std::nullopt) << "a typed space shows nothing";
    EXPECT_EQ(nameEntryCell(30, true), layout::tiles::glyphSource(30));
    // Digit codes start at 33, so 37 is digit 4 and comes from the digit strip. Code 31 below
    // shows nothing as a letter, although cell 31 of the glyph strip is the cursor.
    EXPECT_EQ(nameEntryCell(37, true), layout::tiles::digitSource(4));
    EXPECT_EQ(nameEntryCell(255, true), std::nullopt);
    EXPECT_EQ(nameEntryCell(31, true), std::nullopt);
}

} // namespace
} // namespace plorix
