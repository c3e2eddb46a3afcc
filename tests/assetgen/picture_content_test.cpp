// What the pictures must show where the game draws them: glyphs inside
// their boxes, clear well windows, opaque label plates in the colours of
// their frames, distinct block colours, and art in every cell the game
// takes from a sheet.

#include "game/layout/end_card_layout.h"
#include "game/layout/font_layout.h"
#include "game/layout/key_labels_layout.h"
#include "game/layout/keys_layout.h"
#include "game/layout/options_layout.h"
#include "game/layout/pegboard_layout.h"
#include "game/layout/picture_names.h"
#include "game/layout/play_screen_layout.h"
#include "game/layout/play_words_layout.h"
#include "game/layout/question_card_layout.h"
#include "game/layout/sheet_layout.h"
#include "game/layout/title_layout.h"
#include "game/layout/well_layout.h"
#include "generated_data.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <span>
#include <string>
#include <tuple>
#include <vector>

namespace plorix::testing {
namespace {

namespace pictures = layout::pictures;
namespace stones = layout::stones;
namespace play = layout::play;
namespace tiles = layout::tiles;
using layout::Language;

// Fixture shared by the tests below. They fetch pictures by name through picture() and then look
// at pixels by the rectangles of the layout headers, so a change to a layout constant moves the
// place that is checked as well.
class GeneratedPicturesTest : public GeneratedDataTest {
protected:
    // The check here is an EXPECT, which records a failure but still hands the picture back. A
    // test that goes on to read pixels therefore repeats the check as ASSERT_TRUE on valid(),
    // because only an ASSERT in the test body ends that test.
    const Picture& picture(std::string_view name) {
        const Picture& p = data().picture(std::string(name));
        EXPECT_TRUE(p.valid()) << name << " does not decode";
        return p;
    }
};

// Straight-line distance between two mean colours over the first three channels; the fourth,
// alpha, is left out. For example (10, 20, 30) and (13, 24, 30) are sqrt(9 + 16) = 5 apart. Black
// to white, about 441, is the largest value for channels of 0 to 255, which gives a scale for the
// thresholds used below.
double distance(const std::array<double, 4>& a, const std::array<double, 4>& b) {
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) +
                     (a[2] - b[2]) * (a[2] - b[2]));
}

// Works in two passes. The first marks the pixels that belong to some glyph box, the second walks
// the whole picture and counts inked pixels that were never marked. Counting after all boxes are
// marked matters, since boxes may overlap and a pixel outside one box can be inside another.
TEST_F(GeneratedPicturesTest, FontGlyphsStayInsideTheirBoxes) {
    const Picture& font = picture(pictures::kBitmapFont);
    ASSERT_TRUE(font.valid());
    // One flag for each pixel, row after row, at index y * width + x. In a picture 100 pixels
    // wide, pixel (5, 2) has flag 205. The marking loop and the counting loop must use the same
    // formula.
    std::vector<bool> inBox(static_cast<std::size_t>(font.width * font.height), false);
    for (const char c : layout::font::kGlyphCharacters) {
        // The result is dereferenced directly, so every character in kGlyphCharacters must have a
        // box. The box must also lie inside the picture, because its coordinates index inBox below
        // without a range check.
        const LayoutRect box = *layout::font::glyphBox(c);
        EXPECT_GT(font.inkIn(box), 10) << "no glyph drawn for '" << c << "'";
        for (int y = box.top; y < box.bottom; ++y) {
            for (int x = box.left; x < box.right; ++x) {
                inBox[static_cast<std::size_t>(y * font.width + x)] = true;
            }
        }
    }
    int stray = 0;
    for (int y = 0; y < font.height; ++y) {
        for (int x = 0; x < font.width; ++x) {
            // Any alpha above 0 counts, so even a faint smoothed edge that spills out of a box is
            // reported.
            if (font.alpha(x, y) > 0 && !inBox[static_cast<std::size_t>(y * font.width + x)]) {
                ++stray;
            }
        }
    }
    EXPECT_EQ(stray, 0) << "pixels outside every glyph box";
    // Boxes that share a column never both put ink there: 'v' ends where 'w' starts.
    const LayoutRect v = *layout::font::glyphBox('v');
    const LayoutRect w = *layout::font::glyphBox('w');
    // Guards the check that follows. If the two boxes stopped overlapping, the strip from w.left
    // to v.right would have no width, and finding no ink in it would prove nothing.
    ASSERT_GT(v.right, w.left);
    // The strip holds just the columns that both boxes cover. Ink there would appear at the end of
    // a drawn 'v' and again at the start of a drawn 'w'.
    EXPECT_EQ(font.inkIn({w.left, w.top, v.right, w.bottom}), 0);
}

// The highscore table and the name field set their glyphs one 18-pixel cell
// apart; a glyph that does not fill its cell leaves a gap in the text.
TEST_F(GeneratedPicturesTest, HighscoreGlyphsFillTheirCells) {
    const Picture& sheet = picture(pictures::kSymbolSheet);
    ASSERT_TRUE(sheet.valid());
    // The character serves the failure messages; the measuring uses the source rectangle alone.
    struct Cell {
        char shown;
        LayoutRect source;
    };
    // Holds 36 cells, the 26 letters and then the 10 digits. The average at the end is taken over
    // all of them together.
    std::vector<Cell> cells;
    for (int g = 0; g < 26; ++g) {
        cells.push_back({static_cast<char>('A' + g), tiles::glyphSource(g)});
    }
    for (int d = 0; d < 10; ++d) {
        cells.push_back({static_cast<char>('0' + d), tiles::digitSource(d)});
    }
    int widthSum = 0;
    for (const Cell& c : cells) {
        // The letter's light ink, not its shadow.
        int left = c.source.right;
        // The four bounds start inside out: left and top at the far edges, right and bottom one
        // before the near edges. The first light pixel then sets all of them through min and max.
        // A cell without light ink keeps the start values, so an 18-pixel cell gets a width of -18
        // and fails the checks below.
        int right = c.source.left - 1;
        int top = c.source.bottom;
        int bottom = c.source.top - 1;
        for (int y = c.source.top; y < c.source.bottom; ++y) {
            for (int x = c.source.left; x < c.source.right; ++x) {
                const std::uint8_t* p = sheet.at(x, y);
                // Light means a colour sum above 600 of 765, more than 200 a channel on average,
                // and mostly opaque. Dark shadow pixels fail the sum and so do not widen the
                // measured glyph.
                if (p[3] > 160 && p[0] + p[1] + p[2] > 600) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
            }
        }
        // Both bounds are inclusive, hence the added one: ink from column 103 to column 114 is 12
        // columns wide.
        const int width = right - left + 1;
        const int height = bottom - top + 1;
        widthSum += width;
        EXPECT_GE(width, 9) << "'" << c.shown << "' leaves a gap in set text";
        EXPECT_GE(height, 10) << "'" << c.shown << "' is small in its cell";
        // Centred: the gaps either side differ by little.
        EXPECT_LE(std::abs((left - c.source.left) - (c.source.right - 1 - right)), 3) << c.shown;
    }
    // Integer division drops the fraction, so the 36 widths must add up to at least 432. A sum of
    // 431 gives 11 and fails. Single narrow glyphs may go down to 9 as long as wider ones make up
    // for them.
    EXPECT_GE(widthSum / static_cast<int>(cells.size()), 12)
        << "glyphs on average leave a wide gap to the next cell";
}

// Checks each frame picture twice: no ink at all inside the well window, and full opacity at
// sample points on three rings around it, 4, 7 and 10 pixels out. Sampling with steps of 7 and 11
// keeps the number of checks low while still going round all four sides.
TEST_F(GeneratedPicturesTest, FramesLeaveTheWellWindowClearAndCloseAroundIt) {
    const LayoutRect window = layout::well::kWindow;
    for (const auto& theme : pictures::kBackgrounds) {
        // One entry of kBackgrounds belongs to a theme, and its frame layer lists one picture name
        // for each stage. Other tests here index the same table by theme and stage.
        for (const auto name : theme[pictures::kFrameLayer]) {
            const Picture& frame = picture(name);
            ASSERT_TRUE(frame.valid());
            EXPECT_EQ(frame.inkIn(window), 0) << name;
            // The rim just outside the window is solid.
            for (int d = 4; d <= 10; d += 3) {
                // The run starts d pixels left of the window and ends d pixels right of it, so the
                // corners of the ring are sampled here. The vertical run below then needs only the
                // window's own rows.
                for (int x = window.left - d; x < window.right + d; x += 7) {
                    EXPECT_EQ(frame.alpha(x, window.top - d), 255) << name << " x " << x;
                    // The window's bottom edge is exclusive, so bottom - 1 is its last row and
                    // bottom - 1 + d lies d rows below that. This mirrors top - d on the other
                    // side; the same holds for right - 1 + d in the vertical run.
                    EXPECT_EQ(frame.alpha(x, window.bottom - 1 + d), 255) << name << " x " << x;
                }
                for (int y = window.top; y < window.bottom; y += 11) {
                    EXPECT_EQ(frame.alpha(window.left - d, y), 255) << name << " y " << y;
                    EXPECT_EQ(frame.alpha(window.right - 1 + d, y), 255) << name << " y " << y;
                }
            }
        }
    }
}

// For each theme and stage this takes the matching colour row of the stone sheet and the matching
// frame. It first checks that the label plates are fully opaque, so that a label drawn on the
// frame hides what was there, and then that sheet and frame agree in colour.
TEST_F(GeneratedPicturesTest, ScoreLabelsAreOpaquePlatesInTheColoursOfTheirFrames) {
    const Picture& sheet = picture(pictures::kStoneSheet);
    ASSERT_TRUE(sheet.valid());
    for (int theme = 0; theme < pictures::kThemes; ++theme) {
        for (int stage = 0; stage < pictures::kStages; ++stage) {
            // The colour row and the frame picture are both chosen from the same theme and stage.
            // The comparison below only makes sense while these two look-ups stay in step.
            const int row = stones::colourRow(theme, stage);
            const Picture& frame = picture(pictures::kBackgrounds[static_cast<std::size_t>(
                theme)][pictures::kFrameLayer][static_cast<std::size_t>(stage)]);
            ASSERT_TRUE(frame.valid());
            for (const auto columns : {stones::kSpeedLabel, stones::kRowsLabel,
                                       stones::kMatchesLabel, stones::kScoreLabel}) {
                const LayoutRect cell = stones::labelSource(columns, row);
                // The English ROWS cell is one column wider than its plate.
                const int plateWidth = columns.left == stones::kRowsLabel.left ? 63 : cell.width();
                for (int y = cell.top; y < cell.bottom; ++y) {
                    for (int x = cell.left; x < cell.left + plateWidth; ++x) {
                        // An ASSERT, so the first transparent pixel ends the test. An EXPECT here
                        // could print a message for each pixel of a bare plate.
                        ASSERT_EQ(sheet.alpha(x, y), 255) << "label row " << row << " x " << x;
                    }
                }
                if (plateWidth < cell.width()) {
                    EXPECT_EQ(
                        sheet.inkIn({cell.left + plateWidth, cell.top, cell.right, cell.bottom}),
                        0);
                }
            }
            // The frame's own plate under the speed label has the same colours
            // away from the lettering.
            const LayoutRect speed = stones::labelSource(stones::kSpeedLabel, row);
            // Two points near the left end of the plate and two near the right end, given as
            // offsets from its corner. The same offset is applied in the sheet and in the frame,
            // so each pair shows the same spot of the plate.
            for (const auto& [dx, dy] :
                 {std::pair{3, 3}, std::pair{3, 17}, std::pair{59, 4}, std::pair{59, 17}}) {
                const std::uint8_t* a = sheet.at(speed.left + dx, speed.top + dy);
                const std::uint8_t* b =
                    frame.at(play::kSpeedLabelAt.x + dx, play::kSpeedLabelAt.y + dy);
                // All four bytes must match exactly, alpha included. There is no tolerance, so
                // even a slightly different shade between plate and frame is reported.
                EXPECT_TRUE(std::equal(a, a + 4, b)) << "theme " << theme << " stage " << stage;
            }
        }
    }
}

// The German play screen draws its ROWS cut lower than the frame's plate
// (play::kCountLabelGermanAt): the German stone sheets letter the plate as
// much higher in the cut, so that the frame's top rows and the cut show one
// whole plate, and the cut's rows below the plate are clear.
TEST_F(GeneratedPicturesTest, TheGermanRowsCutCompletesTheFramesPlate) {
    const Picture& sheet = picture(pictures::localised(pictures::kStoneSheet).german);
    ASSERT_TRUE(sheet.valid());
    const int drop = play::kGermanRowsDropPx;
    // With a drop of 0 the cut would show the plate from its first row, and the part of this test
    // about rows below the plate would no longer be exercised.
    ASSERT_GT(drop, 0);
    for (int theme = 0; theme < pictures::kThemes; ++theme) {
        for (int stage = 0; stage < pictures::kStages; ++stage) {
            SCOPED_TRACE("theme " + std::to_string(theme) + " stage " + std::to_string(stage));
            const Picture& frame = picture(pictures::kBackgrounds[static_cast<std::size_t>(
                theme)][pictures::kFrameLayer][static_cast<std::size_t>(stage)]);
            ASSERT_TRUE(frame.valid());
            const LayoutRect cut =
                stones::labelSource(stones::kRowsLabelGerman, stones::colourRow(theme, stage));
            // The columns compared below are counted from both ends of the cut, so its width has
            // to be the one the layout expects before they mean anything.
            ASSERT_EQ(cut.width(), play::kNarrowLabelPx);
            for (int y = 0; y < cut.height(); ++y) {
                // Row y of the cut shows row y + drop of the plate. Say the drop is 5 and both the
                // band and the cut are 20 rows high: cut rows 0 to 14 show plate rows 5 to 19, and
                // cut rows 15 to 19 have no plate row left and must be clear.
                const int plateRow = y + drop;
                if (plateRow >= stones::kRowBandPx) {
                    EXPECT_EQ(sheet.inkIn({cut.left, cut.top + y, cut.right, cut.top + y + 1}), 0)
                        << "cut row " << y << " lies below the plate";
                    // Below the plate there is no plate row in the frame to compare with, so the
                    // colour check is skipped for this row.
                    continue;
                }
                // The plate's ends, away from the lettering, in the frame's colours.
                for (const int x : {0, 1, 2, cut.width() - 3, cut.width() - 2, cut.width() - 1}) {
                    // The sheet is read at the cut's own row y, but the frame at plateRow, which
                    // is already shifted by the drop. Using y for both would compare rows that do
                    // not lie on each other on the screen.
                    const std::uint8_t* ours = sheet.at(cut.left + x, cut.top + y);
                    const std::uint8_t* frames =
                        frame.at(play::kCountLabelAt.x + x, play::kCountLabelAt.y + plateRow);
                    EXPECT_TRUE(std::equal(ours, ours + 4, frames))
                        << "cut row " << y << ", column " << x;
                }
            }
        }
    }
}

// Besides a minimum of ink for each digit, this compares a 1 with an 8 to notice cells that are
// filled but hold the wrong shape or one shape repeated. The factor 1.3 demands a clear gap: if
// the 1 has 50 inked pixels, the 8 needs more than 65.
TEST_F(GeneratedPicturesTest, DigitsAreDrawnInEveryColourRow) {
    const Picture& sheet = picture(pictures::kStonePictures[0]);
    ASSERT_TRUE(sheet.valid());
    for (int row = 0; row < stones::kColourRows; ++row) {
        for (int d = 0; d < 10; ++d) {
            EXPECT_GT(sheet.inkIn(stones::digitSource(d, row)), 20)
                << "digit " << d << " row " << row;
        }
        // A 1 has clearly less ink than an 8.
        EXPECT_LT(sheet.inkIn(stones::digitSource(1, row)) * 1.3,
                  sheet.inkIn(stones::digitSource(8, row)));
    }
}

// Checks the level word and its ten digits in each colour row. Ink counts show that something is
// lettered, the clear strips at the word's sides show that it is not cut off, and the 1 against 8
// comparison shows that the digits differ.
TEST_F(GeneratedPicturesTest, LevelLabelCellsAreLetteredWholeInEveryColourRow) {
    const Picture& sheet = picture(pictures::kStoneSheet);
    ASSERT_TRUE(sheet.valid());
    for (int row = 0; row < stones::kColourRows; ++row) {
        SCOPED_TRACE(row);
        const LayoutRect word = stones::levelWordSource(row);
        EXPECT_GT(sheet.inkIn(word), 60);
        // Nothing cut at the cell's edges: the word starts after its first
        // column, and the space after it is clear.
        EXPECT_EQ(sheet.inkIn({word.left, word.top, word.left + 1, word.bottom}), 0);
        // The last two columns must be clear, one more than at the start, since the digits follow
        // the word and need the space between.
        EXPECT_EQ(sheet.inkIn({word.right - 2, word.top, word.right, word.bottom}), 0);
        for (int d = 0; d < 10; ++d) {
            const LayoutRect r = stones::levelDigitSource(d, row);
            EXPECT_GT(sheet.inkIn(r), 10) << "digit " << d;
        }
        // The same test of shape as for the score digits: a 1 with 30 inked pixels needs an 8 with
        // more than 39.
        EXPECT_LT(sheet.inkIn(stones::levelDigitSource(1, row)) * 1.3,
                  sheet.inkIn(stones::levelDigitSource(8, row)));
    }
}

TEST_F(GeneratedPicturesTest, NamePlateLeavesTheLevelLabelsPlaceToTheGame) {
    // Where the label goes the frame's plate is plain: its colours along a
    // row through the lettering vary no more than the scene behind it does.
    for (int theme = 0; theme < pictures::kThemes; ++theme) {
        for (int stage = 0; stage < pictures::kStages; ++stage) {
            const Picture& frame = picture(pictures::kBackgrounds[static_cast<std::size_t>(
                theme)][pictures::kFrameLayer][static_cast<std::size_t>(stage)]);
            ASSERT_TRUE(frame.valid());
            // One row through the middle of the plate is enough, because lettering painted there
            // would cross it.
            const int y = (play::kNamePlate.top + play::kNamePlate.bottom) / 2;
            // The scan stops the gap's width short of the plate's middle, so only the left part of
            // the plate, where the label goes, has to be plain.
            const int right = play::kNamePlateMiddleX - play::kNamePlateGapPx;
            // The first pixel is the reference for the whole row. Later pixels are compared with
            // it and not with their neighbours, so a slow gradient adds up as well.
            const std::uint8_t* first = frame.at(play::kNamePlate.left + 8, y);
            for (int x = play::kNamePlate.left + 8; x < right; ++x) {
                const std::uint8_t* p = frame.at(x, y);
                for (int c = 0; c < 3; ++c) {
                    // The limit applies to each colour channel alone. If the reference has red
                    // 100, red may run from 40 to 160 along the row; a bright letter on a dark
                    // plate would go beyond that.
                    ASSERT_LE(std::abs(p[c] - first[c]), 60)
                        << "theme " << theme << " stage " << stage << " x " << x;
                }
            }
        }
    }
}

// The seven kinds A to G are compared with one another by mean colour within one style, never
// across styles, as two styles may well use similar colours. The kinds H to K only have to hold
// art, and K must also be partly transparent.
TEST_F(GeneratedPicturesTest, BlockKindsHaveDistinctColoursInEveryStyle) {
    const Picture& sheet = picture(pictures::kStoneSheet);
    ASSERT_TRUE(sheet.valid());
    // Copied into a vector so that the extra style, which is kept apart from the offsets table,
    // goes through the same checks.
    std::vector<int> styles(stones::kStyleOffsetsPx.begin(), stones::kStyleOffsetsPx.end());
    styles.push_back(stones::kExtraStyleOffsetPx);
    for (const int style : styles) {
        std::vector<std::array<double, 4>> colours;
        for (char kind = 'A'; kind <= 'G'; ++kind) {
            const LayoutRect t = stones::tileSource(style, kind);
            // The mean is taken over the 16 by 16 pixels from 4 to 19, which leaves out the outer
            // pixels of the tile, so the face decides the colour.
            colours.push_back(sheet.mean({t.left + 4, t.top + 4, t.left + 20, t.top + 20}));
        }
        for (std::size_t i = 0; i < colours.size(); ++i) {
            // Starting at i + 1 compares each pair once and no kind with itself: 21 pairs for 7
            // kinds.
            for (std::size_t j = i + 1; j < colours.size(); ++j) {
                EXPECT_GT(distance(colours[i], colours[j]), 40.0)
                    << "style " << style << " kinds " << char('A' + i) << " and " << char('A' + j);
            }
        }
        for (char kind = 'H'; kind <= 'K'; ++kind) {
            EXPECT_GT(sheet.inkIn(stones::tileSource(style, kind)), 200) << kind;
        }
        // The vanishing cell is see-through.
        const LayoutRect k = stones::tileSource(style, 'K');
        // Entry 3 of the mean is alpha. An average below 200 over the middle of the cell leaves
        // room for some opaque pixels but not for a solid tile.
        EXPECT_LT(sheet.mean({k.left + 2, k.top + 2, k.left + 22, k.top + 22})[3], 200.0);
    }
}

// Weighted brightness of a mean colour, with alpha left out. The weights add up to 1, so the
// result keeps the 0 to 255 range of the channels: grey (100, 100, 100) gives 100, while pure red
// of 200 gives only 59.8.
[[nodiscard]] double luminance(const std::array<double, 4>& c) {
    return 0.299 * c[0] + 0.587 * c[1] + 0.114 * c[2];
}

/// Pixels of two equal-sized areas of one picture that differ.
[[nodiscard]] int differingPixels(const Picture& p, const LayoutRect& a, const LayoutRect& b) {
    int count = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            // The loops run over the size of a, and b gives only its corner. An area b smaller
            // than a would be read past its edge, so callers must pass equal sizes.
            const std::uint8_t* pa = p.at(a.left + x, a.top + y);
            const std::uint8_t* pb = p.at(b.left + x, b.top + y);
            // A pixel counts once however many of its four channels differ.
            count += std::equal(pa, pa + 4, pb) ? 0 : 1;
        }
    }
    return count;
}

// Every mode's name and goal line is lettered in its own cell, and a goal
// that counts leaves its number a dark window with no lettering in it.
TEST_F(GeneratedPicturesTest, GoalSheetNamesEveryModeAndLeavesTheCountsTheirWindows) {
    const Picture& sheet = picture(pictures::kModeGoals);
    ASSERT_TRUE(sheet.valid());
    for (int mode = 0; mode < play::kModeCount; ++mode) {
        const LayoutRect name = play::modeNameSource(mode);
        EXPECT_GT(sheet.inkIn(name), 150) << "mode " << mode;
        // Comparing with the lower-numbered modes covers each pair once. The demand for more than
        // 100 differing pixels rules out two cells that carry the same name.
        for (int other = 0; other < mode; ++other) {
            EXPECT_GT(differingPixels(sheet, name, play::modeNameSource(other)), 100)
                << "modes " << mode << " and " << other;
        }
    }
    // The window is given relative to the cell's corner, and a null pointer marks a goal line that
    // shows no number.
    struct Line {
        play::GoalLine line;
        const LayoutRect* window;
    };
    // Both rising lines point at the same window, since the number is drawn at one place whether
    // the word after it is plural or singular.
    const Line lines[] = {{play::GoalLine::classic, nullptr},
                          {play::GoalLine::vanishing, nullptr},
                          {play::GoalLine::magic, nullptr},
                          {play::GoalLine::digOut, &play::kRubbleCountWindow},
                          {play::GoalLine::rising, &play::kRiseCountWindow},
                          {play::GoalLine::risingLastPiece, &play::kRiseCountWindow}};
    for (const Line& l : lines) {
        const LayoutRect cell = play::goalLineSource(l.line);
        SCOPED_TRACE(static_cast<int>(l.line));
        EXPECT_GT(sheet.inkIn(cell), 150);
        // A line without a number has only its lettering to check.
        if (l.window == nullptr) {
            continue;
        }
        // Turns the cell-relative window into sheet coordinates and goes 4 pixels in from each
        // side, past the window's edge. With the cell at 10 and the window at 50, the left side
        // becomes 64.
        const LayoutRect inside{cell.left + l.window->left + 4, cell.top + l.window->top + 4,
                                cell.left + l.window->right - 4, cell.top + l.window->bottom - 4};
        // A mean serves both checks: a see-through part would pull alpha down, and light lettering
        // left in the window would pull the brightness up.
        const std::array<double, 4> mean = sheet.mean(inside);
        EXPECT_GT(mean[3], 240.0) << "the window is opaque";
        EXPECT_LT(luminance(mean), 30.0) << "and dark, for the digits";
        // Lettering on both sides of Rising's window, before Dig Out's.
        const LayoutRect before{cell.left, cell.top, cell.left + l.window->left - 2, cell.bottom};
        EXPECT_GT(sheet.inkIn(before), 100);
    }
    const LayoutRect plural = play::goalLineSource(play::GoalLine::rising);
    const LayoutRect singular = play::goalLineSource(play::GoalLine::risingLastPiece);
    // The area from 2 pixels right of the window to the end of the cell. It works for both rising
    // lines because they share the window.
    const auto afterWindow = [&](const LayoutRect& cell) {
        return LayoutRect{cell.left + play::kRiseCountWindow.right + 2, cell.top, cell.right,
                          cell.bottom};
    };
    EXPECT_GT(sheet.inkIn(afterWindow(singular)), 50);
    EXPECT_GT(sheet.inkIn(afterWindow(plural)), sheet.inkIn(afterWindow(singular)))
        << "\"pieces\" is longer than \"piece\"";
}

// Rubble reads as stone beside the placed cells of every tile style: an
// opaque grey face, darker than every coloured tile, in faces that differ.
TEST_F(GeneratedPicturesTest, RubbleFacesAreDarkGreyStoneUnlikeThePlacedTiles) {
    namespace rubble = layout::rubble;
    const Picture& faces = picture(pictures::kRubble);
    const Picture& tilesSheet = picture(pictures::kStoneSheet);
    ASSERT_TRUE(faces.valid());
    ASSERT_TRUE(tilesSheet.valid());
    // Cuts a cell down to the 18 by 18 pixels from 3 to 20. Rubble and tiles go through the same
    // cut, so their means describe the same part of a cell and can be compared.
    const auto face = [](const LayoutRect& cell) {
        return LayoutRect{cell.left + 3, cell.top + 3, cell.left + 21, cell.top + 21};
    };
    // Becomes the smallest brightness among kinds A to G in the styles of kStyleOffsetsPx. It
    // starts at 255, the top of the scale, so the first tile replaces it unless that tile is
    // white.
    double darkestTile = 255.0;
    for (const int style : stones::kStyleOffsetsPx) {
        for (char kind = 'A'; kind <= 'G'; ++kind) {
            darkestTile = std::min(
                darkestTile, luminance(tilesSheet.mean(face(stones::tileSource(style, kind)))));
        }
    }
    for (int k = 0; k < rubble::kFaces; ++k) {
        SCOPED_TRACE(k);
        const std::array<double, 4> mean = faces.mean(face(rubble::faceSource(k)));
        EXPECT_GT(mean[3], 250.0) << "opaque";
        // Together with the lower limit below, this leaves a band for the stone. If the darkest
        // tile has brightness 90, rubble must lie between 40 and 75. A new tile style with a
        // brightness of 55 or less would close the band altogether.
        EXPECT_LT(luminance(mean), darkestTile - 15.0) << "darker than every placed tile";
        EXPECT_GT(luminance(mean), 40.0) << "yet not lost on a dark well";
        // The gap between the strongest and the weakest channel measures how far a colour is from
        // grey. A mean of (70, 75, 82) gives 12 and passes; a tinted face such as (60, 60, 100)
        // gives 40 and does not.
        const double spread =
            std::max({mean[0], mean[1], mean[2]}) - std::min({mean[0], mean[1], mean[2]});
        EXPECT_LT(spread, 30.0) << "grey, not a colour of the pieces";
        for (int other = 0; other < k; ++other) {
            EXPECT_GT(differingPixels(faces, rubble::faceSource(k), rubble::faceSource(other)),
                      100);
        }
    }
}

TEST_F(GeneratedPicturesTest, AnimatedSheetsChangeAndFlashFades) {
    const Picture& first = picture(pictures::kStonePictures[0]);
    const Picture& third = picture(pictures::kStonePictures[3]);
    ASSERT_TRUE(first.valid() && third.valid());
    // The bomb's spark flickers and the colour cell turns.
    for (const char kind : {'H', 'I'}) {
        const LayoutRect t = stones::tileSource(264, kind);
        bool changed = false;
        // The loop ends at the first row that differs, as one changed row is enough to show that
        // the tile moves.
        for (int y = t.top; y < t.bottom && !changed; ++y) {
            // Compares a whole row of the tile in one call. The range ends at the pixel at
            // t.right, one past the last column, which relies on the pixels of a row lying next to
            // each other in memory.
            changed = !std::equal(first.at(t.left, y), first.at(t.right, y), third.at(t.left, y));
        }
        EXPECT_TRUE(changed) << kind;
    }
    // Starts far above any possible alpha, so the first frame passes and becomes the mark for the
    // second.
    double previous = 1e9;
    for (int f = 0; f < stones::kFlashFrames; ++f) {
        const double alpha = first.mean(stones::flashSource(f))[3];
        // Each frame must be strictly fainter than the one before. Means of 200, 150 and 150 would
        // fail at the third frame.
        EXPECT_LT(alpha, previous) << "flash frame " << f;
        previous = alpha;
    }
}

/// One picture and the cells the game takes from it.
struct Cells {
    std::string_view picture;
    std::vector<LayoutRect> rects;
};

// Collects source rectangles picture by picture, for the test that looks for art in each of them.
// The rectangles come from the layout constants and functions, so a moved cell is followed without
// a change here, but a newly added cell must be entered in this list by hand or it goes unchecked.
std::vector<Cells> drawnCells() {
    std::vector<Cells> all;
    {
        Cells c{pictures::kSymbolSheet, {}};
        for (const LayoutRect& r :
             {tiles::kEntryPanelSource, tiles::kTutorialNextLitSource, tiles::kTutorialNextSource,
              tiles::kTutorialSkipSource, tiles::kTutorialSkipLitSource,
              tiles::kPagePreviousLitSource, tiles::kPagePreviousSource, tiles::kPageNextLitSource,
              tiles::kPageNextSource, tiles::kOptionRowLitSource, tiles::kStepDownLitSource,
              tiles::kStepUpLitSource, tiles::kCodeMarkSource}) {
            c.rects.push_back(r);
        }
        // The three looks with five modes each give 15 segment cells.
        for (const tiles::ModeLook look :
             {tiles::ModeLook::chosen, tiles::ModeLook::lit, tiles::ModeLook::chosenLit}) {
            for (int mode = 0; mode < 5; ++mode) {
                c.rects.push_back(tiles::modeSegmentSource(look, mode));
            }
        }
        for (int row = 0; row < layout::options::kRowCount; ++row) {
            c.rects.push_back(tiles::rowCaptionLitSource(row));
        }
        for (int word = 0; word < tiles::kOptionWordCount; ++word) {
            c.rects.push_back(tiles::optionWordSource(word));
        }
        for (int g = 0; g < 26; ++g) {
            c.rects.push_back(tiles::glyphSource(g));
        }
        for (int d = 0; d < 10; ++d) {
            c.rects.push_back(tiles::digitSource(d));
        }
        // The preview cells are found by the offset of the tile set and not by a running index, so
        // the loop runs over the offsets table itself.
        for (const int offset : tiles::kTileSetPreviewOffsetsPx) {
            c.rects.push_back(tiles::tileSetPreviewSource(offset));
        }
        for (int v = 0; v < tiles::kLevelSymbolCount; ++v) {
            c.rects.push_back(tiles::levelSymbolSource(v));
        }
        // The options page's code label.
        for (const LayoutRect& r : {tiles::kCodeLabelWordSource, tiles::kNoSuchCodeSource}) {
            c.rects.push_back(r);
        }
        for (int d = 0; d < 10; ++d) {
            c.rects.push_back(tiles::codeLabelDigitSource(d));
        }
        all.push_back(std::move(c));
    }
    {
        Cells c{pictures::kInterfaceSheet,
                {play::kJackpotSource, play::kHoldButtonSource, play::kPointerSource,
                 play::kSpecialPointerSource}};
        c.rects.insert(c.rects.end(), play::kThemePreviewSources.begin(),
                       play::kThemePreviewSources.end());
        all.push_back(std::move(c));
    }
    {
        Cells c{pictures::kButtonSheet, {play::kCloseButtonSource, play::kPauseButtonSource}};
        for (int f = 0; f < layout::title::kTitleFrames; ++f) {
            c.rects.push_back(layout::title::titleFrameSource(f));
        }
        all.push_back(std::move(c));
    }
    // Two collections are filled side by side, because the animation strips are spread over two
    // sheets. Set 1 also takes the blink cells and set 2 the stars, so both are added to the
    // result only after the last of these loops.
    Cells set1{pictures::kAnimationSheetB, {}};
    Cells set2{pictures::kAnimationSheetC, {}};
    for (int f = 0; f < layout::title::kBlinkFrames; ++f) {
        set1.rects.push_back(layout::title::blinkSource(f));
    }
    // Each strip names its own sheet, and that decides which collection receives its frames.
    // Adding them to the wrong one would test the right rectangle in the wrong picture.
    for (const play::AnimationStrip& strip : play::kAnimationStrips) {
        for (int f = 0; f < play::kStripFrames; ++f) {
            (strip.sheet == play::AnimationSheet::Set1 ? set1 : set2)
                .rects.push_back(strip.frameSource(f));
        }
    }
    for (int layer = 0; layer < play::kStarLayers; ++layer) {
        for (int g = 0; g < play::kStarFrames; ++g) {
            set2.rects.push_back(play::starSource(layer, g));
        }
    }
    all.push_back(std::move(set1));
    all.push_back(std::move(set2));
    {
        Cells c{pictures::kSweepSheet, {}};
        for (int k = 0; k < play::kSweepFrames; ++k) {
            c.rects.push_back(play::sweepSource(k));
        }
        all.push_back(std::move(c));
    }
    {
        Cells c{pictures::kModeGoals, {}};
        for (int mode = 0; mode < play::kModeCount; ++mode) {
            c.rects.push_back(play::modeNameSource(mode));
        }
        // The number is cast straight to the enum, which relies on the goal lines being numbered
        // from 0 to kGoalLineCount - 1 without gaps.
        for (int line = 0; line < play::kGoalLineCount; ++line) {
            c.rects.push_back(play::goalLineSource(static_cast<play::GoalLine>(line)));
        }
        all.push_back(std::move(c));
    }
    all.push_back({pictures::kParticleSheet,
                   {play::sparkSource(0), play::sparkSource(1), play::kBubbleSource}});
    {
        namespace card = layout::end_card;
        Cells c{pictures::kEndCard, {card::kSheetCells.begin(), card::kSheetCells.end()}};
        for (const card::Hint hint : {card::Hint::typeName, card::Hint::nameSaved}) {
            c.rects.push_back(card::hintSource(hint));
        }
        all.push_back(std::move(c));
    }
    {
        namespace peg = layout::pegboard;
        all.push_back(
            {pictures::kPegBoard,
             {peg::kBoardSource, peg::kUndoSource, peg::kOrnamentSource, peg::kBannerSource,
              peg::kHoleSource, peg::kPegSource, peg::kOverPegPointerSource,
              peg::kHoldingPointerSource, peg::kRulesSource, peg::kBackCaptionSource}});
    }
    {
        namespace title = layout::title;
        Cells c{pictures::kHighscoreModes,
                {title::kHighscorePreviousModeLitSource, title::kHighscoreNextModeLitSource,
                 title::kHighscoreTitleSource, title::kHighscoreHeadingsSource,
                 title::kHighscoreHintSource, title::kHighscoreBackCaptionSource}};
        for (int mode = 0; mode < play::kModeCount; ++mode) {
            c.rects.push_back(title::highscoreModeNameSource(mode));
        }
        all.push_back(std::move(c));
    }
    // The bonus pictures share one layout, so the same rectangles are listed for each of them: the
    // burst cells and then the small tiles, kinds A to K in each style of kStyleOffsetsPx.
    for (const auto bonusName : pictures::kBonusPictures) {
        Cells c{bonusName, {}};
        for (int k = 0; k < layout::bonus::kBurstKinds; ++k) {
            c.rects.push_back(layout::bonus::burstSource(k));
        }
        for (const int style : stones::kStyleOffsetsPx) {
            for (char kind = 'A'; kind <= 'K'; ++kind) {
                c.rects.push_back(layout::bonus::miniTileSource(style, kind));
            }
        }
        all.push_back(std::move(c));
    }
    {
        namespace title = layout::title;
        Cells c{pictures::kMenuHighlights,
                {title::kFullscreenButton.highlightSource, title::kQuitButton.highlightSource,
                 title::kBackLitSource, title::kOnMarkSource,
                 title::kPegBoardMarble.highlightSource}};
        // The highlight of each menu button is kept in the button's own record, so this follows
        // the button table without a second list.
        for (const auto& item : title::kMenuButtons) {
            c.rects.push_back(item.highlightSource);
        }
        all.push_back(std::move(c));
    }
    return all;
}

// Walks the list from drawnCells() and asks each rectangle for a minimum of ink. An empty cell
// usually means that the layout and the picture generator disagree about where something lies, so
// the message prints the rectangle.
TEST_F(GeneratedPicturesTest, EveryCellTheGameDrawsHoldsArt) {
    for (const Cells& cells : drawnCells()) {
        const Picture& sheet = picture(cells.picture);
        ASSERT_TRUE(sheet.valid()) << cells.picture;
        // The minimum grows with the cell and then stops. An 18 by 18 cell has 324 pixels and
        // needs 32 inked ones; a 100 by 20 cell would need 200 but is held to 150. The cap keeps
        // large cells with thin lettering from failing.
        for (const LayoutRect& r : cells.rects) {
            // At least a tenth of a small cell, or a good number of pixels.
            const int wanted = std::min(r.width() * r.height() / 10, 150);
            EXPECT_GE(sheet.inkIn(r), wanted) << cells.picture << " (" << r.left << ", " << r.top
                                              << ", " << r.right << ", " << r.bottom << ")";
        }
    }
}

/// Pixels that differ between the same cell of two pictures.
[[nodiscard]] int differingPixels(const Picture& a, const Picture& b, const LayoutRect& cell) {
    // Unlike the overload for two areas of one picture, this reads one rectangle at the same
    // coordinates in both pictures. Both must therefore be large enough to contain it, which the
    // caller makes sure of by comparing their sizes first.
    int count = 0;
    for (int y = cell.top; y < cell.bottom; ++y) {
        for (int x = cell.left; x < cell.right; ++x) {
            count += std::equal(a.at(x, y), a.at(x, y) + 4, b.at(x, y)) ? 0 : 1;
        }
    }
    return count;
}

// The captions of the title, the words the game sets over the highscore
// page and the peg board, the end card's and the goal panel's: each cell
// says its words in German in the German picture. A text drawn past the
// catalogue would leave English in the German game.
TEST_F(GeneratedPicturesTest, TheTitlesPagesCardAndGoalsSayTheirWordsInGerman) {
    namespace title = layout::title;
    namespace peg = layout::pegboard;
    namespace card = layout::end_card;
    // The text in what appears only in the failure message; the picture name and the cell decide
    // what is compared.
    struct Case {
        std::string_view picture;
        LayoutRect cell;
        const char* what;
    };
    std::vector<Case> cases{
        {pictures::kTitle, {735, 60, 800, 78}, "fullscreen caption"},
        {pictures::kTitle, {53, 565, 140, 585}, "quit caption"},
        {pictures::kHighscoreModes, title::kHighscoreTitleSource, "highscore title"},
        {pictures::kHighscoreModes, title::kHighscoreHeadingsSource, "highscore headings"},
        {pictures::kHighscoreModes, title::kHighscoreHintSource, "highscore hint"},
        {pictures::kHighscoreModes, title::kHighscoreBackCaptionSource, "back caption"},
        {pictures::kCreditsPage, title::kPageTitleArea, "credits title"},
        {pictures::kCreditsPage, title::kBackCaptionArea, "credits back caption"},
        {pictures::kPegBoard, peg::kBannerSource, "peg board sign"},
        {pictures::kPegBoard, peg::kRulesSource, "peg board rules"},
        {pictures::kPegBoard, peg::kUndoSource, "undo caption"},
        {pictures::kPegBoard, peg::kBackCaptionSource, "peg board back caption"},
        {pictures::kEndCard, card::kBodySource, "end card captions"},
        {pictures::kEndCard, card::kRowsCaptionSource, "rows caption"},
        {pictures::kEndCard, card::kMatchesCaptionSource, "matches caption"},
        {pictures::kEndCard, card::kPlayAgainLitSource, "lit play-again button"},
        {pictures::kEndCard, card::kMenuLitSource, "lit menu button"},
    };
    // One rectangle serves both pictures, since a highlight has the same coordinates in the
    // highlight sheet as its button has on the title. The plain and the lit caption are thus
    // checked separately for German words.
    for (const title::MenuItem& item : title::kMenuButtons) {
        cases.push_back({pictures::kTitle, item.highlightSource, "menu button"});
        cases.push_back({pictures::kMenuHighlights, item.highlightSource, "lit menu button"});
    }
    for (int mode = 0; mode < play::kModeCount; ++mode) {
        cases.push_back(
            {pictures::kHighscoreModes, title::highscoreModeNameSource(mode), "mode name"});
        cases.push_back({pictures::kModeGoals, play::modeNameSource(mode), "goal's mode name"});
    }
    for (int line = 0; line < play::kGoalLineCount; ++line) {
        cases.push_back({pictures::kModeGoals,
                         play::goalLineSource(static_cast<play::GoalLine>(line)), "goal line"});
    }
    for (int ending = 0; ending < card::kEndingCount; ++ending) {
        cases.push_back(
            {pictures::kEndCard, card::titleSource(static_cast<card::Ending>(ending)), "title"});
    }
    // All three hints are compared here, noPlace among them.
    for (const card::Hint hint :
         {card::Hint::typeName, card::Hint::nameSaved, card::Hint::noPlace}) {
        cases.push_back({pictures::kEndCard, card::hintSource(hint), "hint"});
    }
    for (const Case& c : cases) {
        const Picture& english = picture(c.picture);
        // The cases list the base name of each picture; localised() turns it into the name of the
        // German one, so each case needs only a single entry.
        const Picture& german = picture(pictures::localised(c.picture).german);
        ASSERT_TRUE(english.valid() && german.valid()) << c.picture;
        // The cell's coordinates are applied to both pictures as they are. Equal sizes are needed
        // for the cell to mean the same place and for the reads to stay inside the German picture.
        ASSERT_EQ(english.width, german.width) << c.picture;
        ASSERT_EQ(english.height, german.height) << c.picture;
        // A single differing pixel is enough. This proves that the cell was drawn anew for German,
        // not that the words in it are right.
        EXPECT_GT(differingPixels(english, german, c.cell), 0)
            << c.what << " in " << c.picture << " (" << c.cell.left << ", " << c.cell.top << ")";
    }
}

// The card that ends a game lies over the kept well: it must hide the
// blocks under it, and its lit buttons must look unlike its plain ones.
TEST_F(GeneratedPicturesTest, TheEndCardCoversTheWellAndLightsItsButtons) {
    namespace card = layout::end_card;
    const Picture& sheet = picture(pictures::kEndCard);
    ASSERT_TRUE(sheet.valid());
    int seeThrough = 0;
    // Leaves out a 20-pixel border, so the card's edge may be see-through. Inside it, pixels with
    // an alpha below 230 are counted as letting the well show.
    for (int y = 20; y < card::kCardSize.height - 20; ++y) {
        for (int x = 20; x < card::kCardSize.width - 20; ++x) {
            seeThrough += sheet.alpha(x, y) < 230 ? 1 : 0;
        }
    }
    EXPECT_EQ(seeThrough, 0) << "the kept well shows through the card";
    const auto mean = [&](const LayoutRect& r) { return sheet.mean(r); };
    // Each entry gives the plain button as a place and a size on the card, and its lit image as a
    // cell elsewhere in the same picture. One sheet therefore supplies both sides of the
    // comparison.
    for (const auto& [plainAt, size, lit] :
         {std::tuple{card::kPlayAgainAt, card::kPlayAgainSize, card::kPlayAgainLitSource},
          std::tuple{card::kMenuAt, card::kMenuSize, card::kMenuLitSource}}) {
        // Compares mean colours over the whole button. A distance of 60 is a plain change of
        // colour, more than a redrawn caption or a thin glowing rim would bring.
        EXPECT_GT(distance(mean(layout::rectAt(plainAt, size)), mean(lit)), 60.0)
            << "a lit button stands out from the plain one";
    }
}

// The way to the peg board is a marble in the title picture: it must be in
// the hidden spot and rest on the block pile rather than float in the sky.
TEST_F(GeneratedPicturesTest, TheTitlesMarbleRestsOnThePileInItsHiddenSpot) {
    const Picture& title = picture(pictures::kTitle);
    ASSERT_TRUE(title.valid());
    const LayoutRect spot = layout::title::kPegBoardSpotHit;
    // The sky just above the spot.
    const std::array<double, 4> sky =
        title.mean({spot.left, spot.top - 28, spot.right + 1, spot.top - 16});
    // Takes the mean of a single pixel so that it can go through the same distance function as the
    // sky's mean. A pixel less than 30 away from that mean counts as sky.
    const auto skyLike = [&](int x, int y) {
        return distance(title.mean({x, y, x + 1, y + 1}), sky) < 30;
    };
    const int cx = (spot.left + spot.right) / 2;
    const int cy = (spot.top + spot.bottom) / 2;
    EXPECT_FALSE(skyLike(cx, cy)) << "no marble in the hidden spot";
    // Down from the marble's middle through its foot and into the pile: at
    // most a few rows of shadow and block edge between them, never a gap of
    // sky.
    for (int x = cx - 4; x <= cx + 4; x += 4) {
        // The length of the current stretch of sky pixels, set back to 0 by anything else, while
        // longest keeps the best so far. Going down a column with sky, sky, pile, sky, the longest
        // is 2 and not 3.
        int run = 0;
        int longest = 0;
        // Starts inside the marble and goes 12 rows past the spot, far enough to pass its foot and
        // reach into the pile. A marble hanging in the air would show there as a long stretch of
        // sky.
        for (int y = cy; y <= spot.bottom + 12; ++y) {
            run = skyLike(x, y) ? run + 1 : 0;
            longest = std::max(longest, run);
        }
        // The columns 4 pixels left of the middle, at the middle and 4 pixels right of it must
        // each pass. A stretch of up to 3 rows is allowed, so that a light edge between marble and
        // pile is not taken for a gap.
        EXPECT_LE(longest, 3) << "sky under the marble at x " << x;
    }
}

// Lays each blink cell over the title at kBlinkAt and checks two things: the cell is opaque
// throughout, and at least one pixel differs from the title below. A cell that matched the title
// would draw open eyes, and the blink would not be seen.
TEST_F(GeneratedPicturesTest, BlinkCellsCoverTheMascotsEyesOnTheTitle) {
    namespace title = layout::title;
    const Picture& sheet = picture(pictures::kAnimationSheetB);
    const Picture& screen = picture(pictures::kTitle);
    ASSERT_TRUE(sheet.valid() && screen.valid());
    for (int f = 0; f < title::kBlinkFrames; ++f) {
        const LayoutRect cell = title::blinkSource(f);
        bool differs = false;
        for (int y = 0; y < cell.height(); ++y) {
            for (int x = 0; x < cell.width(); ++x) {
                // Opaque, so the open eyes underneath never show through.
                ASSERT_EQ(sheet.alpha(cell.left + x, cell.top + y), 255) << "frame " << f;
                const std::uint8_t* a = sheet.at(cell.left + x, cell.top + y);
                const std::uint8_t* b = screen.at(title::kBlinkAt.x + x, title::kBlinkAt.y + y);
                // One differing pixel settles it for the frame. Alpha needs no comparing here, as
                // the cell was just found opaque.
                differs = differs || !std::equal(a, a + 3, b);
            }
        }
        EXPECT_TRUE(differs) << "blink frame " << f << " shows open eyes";
    }
}

TEST_F(GeneratedPicturesTest, SweepFramesKeepToTheirOwnColumns) {
    const Picture& sheet = picture(pictures::kSweepSheet);
    ASSERT_TRUE(sheet.valid());
    for (int k = 0; k < play::kSweepFrames; ++k) {
        const LayoutRect r = play::sweepSource(k);
        // The 4 columns a frame shares with its neighbours stay clear.
        EXPECT_EQ(sheet.inkIn({r.left, r.top, r.left + 4, r.bottom}), 0) << k;
        // Both sides are checked because neighbouring frames overlap. Ink in the shared columns of
        // one frame would also be drawn with the next, as a sliver at its edge.
        EXPECT_EQ(sheet.inkIn({r.right - 4, r.top, r.right, r.bottom}), 0) << k;
    }
}

TEST_F(GeneratedPicturesTest, ThemesAndStagesLookDifferent) {
    // One mean colour for each frame, theme after theme and stage after stage within a theme. The
    // indexes in the failure message follow this order: with three stages to a theme, frame 4
    // would be theme 1, stage 1.
    std::vector<std::array<double, 4>> looks;
    for (const auto& theme : pictures::kBackgrounds) {
        for (const auto name : theme[pictures::kFrameLayer]) {
            const Picture& frame = picture(name);
            ASSERT_TRUE(frame.valid());
            // The scenery left of the well, below the logo.
            looks.push_back(frame.mean({0, 200, 240, 520}));
        }
    }
    for (std::size_t i = 0; i < looks.size(); ++i) {
        for (std::size_t j = i + 1; j < looks.size(); ++j) {
            // The limit is low because a mean over a 240 by 320 area evens out the details of a
            // scene. Two stages that share most of their colours still have to differ by more than
            // rounding.
            EXPECT_GT(distance(looks[i], looks[j]), 6.0) << "frames " << i << " and " << j;
        }
    }
}

/// How many pixels of `area` in `p` are of the kind `wanted` tells.
template <typename Wanted> int pixelsIn(const Picture& p, const LayoutRect& area, Wanted wanted) {
    // Hands the function a pointer to the four bytes of each pixel in turn, so a caller supplies
    // only the colour rule and not another pair of loops.
    int n = 0;
    for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left; x < area.right; ++x) {
            n += wanted(p.at(x, y)) ? 1 : 0;
        }
    }
    return n;
}

// White enough means a colour sum above 600, with full opacity. (210, 210, 210) adds up to 630 and
// passes; (190, 200, 205) adds up to 595 and does not.
bool whiteInk(const std::uint8_t* c) {
    return c[0] + c[1] + c[2] > 600 && c[3] == 255;
}

// The limit on blue separates gold from white: (255, 200, 80) passes, while (255, 255, 255) has
// strong red and green too but fails on blue.
bool goldInk(const std::uint8_t* c) {
    return c[0] > 200 && c[1] > 140 && c[2] < 150 && c[3] > 200;
}

// The page paints each row's caption exactly where the game draws the lit
// caption while the row is lit, and the lit caption, in gold, covers every
// white pixel of it; each game mode's name lies under the cells of its
// segment, which are solid.
TEST_F(GeneratedPicturesTest, OptionsCaptionsLieWhereTheirLitImagesAreDrawn) {
    namespace o = layout::options;
    const Picture& sheet = picture(pictures::kSymbolSheet);
    const Picture& page = picture(pictures::kOptionsPage);
    ASSERT_TRUE(sheet.valid() && page.valid());
    for (int row = 0; row < o::kRowCount; ++row) {
        SCOPED_TRACE(::testing::Message() << "row " << row);
        const LayoutRect lit = tiles::rowCaptionLitSource(row);
        // The lit caption's own size, moved to the place where the game draws it. The rectangle on
        // the page therefore has the same size as the cell, and one offset (x, y) names the same
        // spot in both.
        const LayoutRect onPage =
            layout::placed(lit, o::captionAt(o::kRows[static_cast<std::size_t>(row)].hit));
        EXPECT_GT(pixelsIn(page, onPage, whiteInk), 40) << "no caption under the lit one";
        EXPECT_GT(pixelsIn(sheet, lit, goldInk), 40) << "the lit caption is not gold";
        // Counts page pixels that are white while the lit caption at the same offset is not opaque
        // enough to hide them. After the lit caption is drawn such pixels would stay visible as a
        // white fringe around the gold.
        int uncovered = 0;
        for (int y = 0; y < lit.height(); ++y) {
            for (int x = 0; x < lit.width(); ++x) {
                uncovered += whiteInk(page.at(onPage.left + x, onPage.top + y)) &&
                                     sheet.alpha(lit.left + x, lit.top + y) < 200
                                 ? 1
                                 : 0;
            }
        }
        EXPECT_EQ(uncovered, 0) << "white letters show beside the lit caption";
    }
    for (int mode = 0; mode < 5; ++mode) {
        const LayoutRect hit = o::modeHit(mode);
        // A hit rectangle includes its right and bottom edge, while the pixel loops stop before
        // theirs, so 1 is added to both.
        EXPECT_GT(pixelsIn(page, {hit.left, hit.top, hit.right + 1, hit.bottom + 1}, whiteInk), 40)
            << "no name under mode " << mode;
        for (const tiles::ModeLook look :
             {tiles::ModeLook::chosen, tiles::ModeLook::lit, tiles::ModeLook::chosenLit}) {
            const LayoutRect cell = tiles::modeSegmentSource(look, mode);
            // A single sample at the middle of the segment, where an opaque pixel hides the name
            // painted on the page.
            EXPECT_EQ(sheet.alpha(cell.left + cell.width() / 2, cell.top + cell.height() / 2), 255)
                << "mode " << mode;
        }
    }
    // The lit row is a rim, clear where the caption and the value show;
    // the lit arrows are solid.
    const LayoutRect rim = tiles::kOptionRowLitSource;
    // The middle must be nearly clear so that the caption and value below can be read, while the
    // next check looks one pixel in from the left edge and wants the rim there to be strong.
    EXPECT_LT(sheet.alpha(rim.left + rim.width() / 2, rim.top + rim.height() / 2), 64);
    EXPECT_GT(sheet.alpha(rim.left + 1, rim.top + rim.height() / 2), 200);
    for (const LayoutRect& arrow : {tiles::kStepDownLitSource, tiles::kStepUpLitSource}) {
        EXPECT_EQ(sheet.alpha(arrow.left + arrow.width() / 2, arrow.top + arrow.height() / 2), 255);
    }
    for (int word = 0; word < tiles::kOptionWordCount; ++word) {
        EXPECT_GT(pixelsIn(sheet, tiles::optionWordSource(word), whiteInk), 15) << "word " << word;
    }
}

// The page's hint ("Point at a control ...") lies in the help card's place,
// so a card covers it whole, and nothing of it shows beside the card.
TEST_F(GeneratedPicturesTest, TheOptionsHintLiesUnderTheHelpCard) {
    namespace o = layout::options;
    const Picture& page = picture(pictures::kOptionsPage);
    const Picture& card = picture("hb22_en.png");
    ASSERT_TRUE(page.valid() && card.valid());
    // The limit of 500 is lower than the 600 of whiteInk, so dimmer letters count as well. That
    // makes the two checks for no letters outside the card stricter.
    const auto lettersIn = [&page](const LayoutRect& r) {
        int letters = 0;
        for (int y = r.top; y < r.bottom; ++y) {
            for (int x = r.left; x < r.right; ++x) {
                const std::uint8_t* c = page.at(x, y);
                letters += (c[0] + c[1] + c[2] > 500 && c[3] == 255) ? 1 : 0;
            }
        }
        return letters;
    };
    const LayoutRect help = layout::placed(o::kHelpSource, o::kHelpAt);
    // Stays 16 pixels away from the edge of the card's place, so something bright on the page's
    // panel edge is not mistaken for the hint.
    EXPECT_GT(lettersIn({help.left + 16, help.top + 16, help.right - 16, help.bottom - 16}), 40)
        << "the hint shows in the card's place";
    // Looks at a strip of 12 rows just above the card's place; the check after it takes 12 columns
    // to its right. Letters of the hint that ran beyond the card would show up in these strips.
    EXPECT_EQ(lettersIn({help.left, help.top - 12, help.right, help.top}), 0)
        << "letters above the card";
    EXPECT_EQ(lettersIn({help.right, help.top, help.right + 12, help.bottom}), 0)
        << "letters beside the card";
    // The card is solid where the hint's letters lie.
    for (const int x : {40, 232, 420}) {
        EXPECT_EQ(card.alpha(x, 38), 255) << x;
    }
}

// Works on three pictures: the sheet with the names and lit images, the keys page they are drawn
// on, and the options page, which has one control whose lit image is kept in this sheet. Names
// must be present and distinct, and each lit image must be solid and lie over a plain control.
TEST_F(GeneratedPicturesTest, TheKeysSheetNamesEveryKeyAndItsLitImagesCoverThePlainOnes) {
    namespace k = layout::keys;
    const Picture& sheet = picture(pictures::kKeysSheet);
    const Picture& page = picture(pictures::kKeysPage);
    const Picture& options = picture(pictures::kOptionsPage);
    ASSERT_TRUE(sheet.valid() && page.valid() && options.valid());
    // Judges a pixel by its strongest channel and not by the sum, so coloured letters count along
    // with white ones. A golden (230, 170, 60) adds up to only 460, but its red alone passes the
    // limit.
    const auto brightIn = [](const Picture& p, const LayoutRect& r) {
        int bright = 0;
        for (int y = r.top; y < r.bottom; ++y) {
            for (int x = r.left; x < r.right; ++x) {
                const std::uint8_t* c = p.at(x, y);
                const int strongest = std::max({c[0], c[1], c[2]});
                bright += (strongest > 200 && c[3] > 128) ? 1 : 0;
            }
        }
        return bright;
    };
    // Stops at the first differing pixel. The size is taken from the first rectangle, so the
    // second is assumed to be equal to it.
    const auto sameCells = [&sheet](const LayoutRect& a, const LayoutRect& b) {
        for (int y = 0; y < a.height(); ++y) {
            for (int x = 0; x < a.width(); ++x) {
                const std::uint8_t* p = sheet.at(a.left + x, a.top + y);
                const std::uint8_t* q = sheet.at(b.left + x, b.top + y);
                if (p[0] != q[0] || p[1] != q[1] || p[2] != q[2] || p[3] != q[3]) {
                    return false;
                }
            }
        }
        return true;
    };
    const int names = static_cast<int>(k::kGameKeys.size());
    for (int i = 0; i < names; ++i) {
        EXPECT_GT(brightIn(sheet, k::keyNameSource(i)), 15) << "no name in cell " << i;
        // Compares each name with the ones before it, so that two keys can never be shown under
        // the same picture of a name. The message gives both key names.
        for (int j = 0; j < i; ++j) {
            EXPECT_FALSE(sameCells(k::keyNameSource(i), k::keyNameSource(j)))
                << k::kGameKeys[static_cast<std::size_t>(i)].name << " looks like "
                << k::kGameKeys[static_cast<std::size_t>(j)].name;
        }
    }
    EXPECT_GT(brightIn(sheet, k::kWaitingSource), 15);
    EXPECT_GT(brightIn(sheet, k::kRefusedSource), 15);

    // Each lit image is solid, and the page shows its plain control where
    // the lit one is drawn.
    for (int action = 0; action < k::kActionCount; ++action) {
        const LayoutRect lit = k::rowLitSource(action);
        EXPECT_EQ(sheet.alpha(lit.left + 100, lit.top + lit.height() / 2), 255) << action;
        // Placing the lit row on the page shows what it will cover. Bright pixels there prove that
        // the plain caption lies under it; if the layout and the page drifted apart, this area
        // would be bare.
        EXPECT_GT(brightIn(page, layout::placed(lit, k::rowLitAt(action))), 40)
            << "no caption under lit row " << action;
    }
    for (int row = 0; row < k::kHandlingCount; ++row) {
        const LayoutRect lit = k::handlingLitSource(row);
        EXPECT_EQ(sheet.alpha(lit.left + 100, lit.top + lit.height() / 2), 255) << row;
        // Handling rows are drawn at the corner of their own hit area, where the action rows above
        // have a position function of their own.
        EXPECT_GT(brightIn(page, layout::placed(lit, k::handlingRowHit(row).topLeft())), 40)
            << "no caption under lit handling row " << row;
        const LayoutRect help = k::handlingHelpSource(row);
        EXPECT_EQ(sheet.alpha(help.left + help.width() / 2, help.top + help.height() / 2), 255)
            << "the help covers the page's hint";
        // A help text has several words, so it has to have far more bright pixels than the 15
        // asked of a key's name.
        EXPECT_GT(brightIn(sheet, help), 150) << "no help text for row " << row;
        for (int other = 0; other < row; ++other) {
            EXPECT_FALSE(sameCells(help, k::handlingHelpSource(other))) << row << " " << other;
        }
    }
    // The game writes the values and draws the switches: the page leaves
    // their places empty, and the sheet holds every figure, unit and switch.
    for (int row = 0; row < k::kHandlingCount; ++row) {
        // The first kStepperCount rows show a number in a box, the rest a switch. For a box, 4
        // pixels are left out at each side: with inclusive edges, a box from 100 to 149 is read
        // from 104 up to but not including 146, which leaves out 146 to 149.
        const LayoutRect place =
            row < k::kStepperCount
                ? LayoutRect{k::valueBoxHit(row).left + 4, k::valueBoxHit(row).top + 4,
                             k::valueBoxHit(row).right - 3, k::valueBoxHit(row).bottom - 3}
                : layout::placed(k::kSwitchOffSource, k::switchAt(row));
        // Not one bright pixel is allowed, because the game draws the value here itself and
        // anything painted on the page would show around it or through it.
        EXPECT_EQ(brightIn(page, place), 0)
            << "something painted where row " << row << " shows its value";
    }
    for (int digit = 0; digit <= 9; ++digit) {
        // A digit needs only 8 bright pixels, since a 1 has few. The comparison with the lower
        // digits then makes sure that the ten figures are really different.
        EXPECT_GT(brightIn(sheet, k::valueDigitSource(digit)), 8) << digit;
        for (int other = 0; other < digit; ++other) {
            EXPECT_FALSE(sameCells(k::valueDigitSource(digit), k::valueDigitSource(other)))
                << digit << " looks like " << other;
        }
    }
    for (const LayoutRect& word :
         {k::kMillisecondsSource, k::kRowsPerSecondSource, k::kInstantSource}) {
        EXPECT_GT(brightIn(sheet, word), 15) << word.left << "," << word.top;
    }
    EXPECT_FALSE(sameCells(k::kSwitchOnSource, k::kSwitchOffSource));

    const LayoutRect defaults = k::kDefaultsLitSource;
    EXPECT_EQ(
        sheet.alpha(defaults.left + defaults.width() / 2, defaults.top + defaults.height() / 2),
        255);
    EXPECT_GT(brightIn(page, layout::placed(defaults, k::kDefaultsHit.topLeft())), 40);
    const LayoutRect keys = k::kKeysControlLitSource;
    EXPECT_EQ(sheet.alpha(keys.left + keys.width() / 2, keys.top + keys.height() / 2), 255);
    // This lit image is stored in the keys sheet but drawn over the options page, so the plain
    // control is looked for on that page and not on the keys page.
    EXPECT_GT(
        brightIn(options, layout::placed(keys, layout::options::kKeysPage.clickHit.topLeft())), 40)
        << "the options page shows the Keys control where its lit image goes";
}

// Converts the buttons from screen to card coordinates and checks three things on each tutorial
// page: the card is solid beneath the buttons, each plate carries a caption beside its icon, and
// no caption letters lie off the plates.
TEST_F(GeneratedPicturesTest, TutorialCardsHoldTheirButtonsWithTheCaptionsOnThem) {
    const LayoutRect card = layout::placed(play::kTutorialCardSource, play::kTutorialCardAt);
    // Subtracts the card's place on the screen. With the card's left edge at 200, a button at
    // screen x 230 lies at 30 in the picture.
    const auto onCard = [&](const LayoutRect& screen) {
        return LayoutRect{screen.left - card.left, screen.top - card.top, screen.right - card.left,
                          screen.bottom - card.top};
    };
    // A plate's area as drawn (the pointer test's edges are inclusive).
    const auto plateOf = [](const LayoutRect& hit) {
        return LayoutRect{hit.left, hit.top, hit.right + 1, hit.bottom + 1};
    };
    // Both rectangles are in screen coordinates and go through onCard before any pixel is read.
    struct Button {
        LayoutRect plate;
        LayoutRect icon;
        const char* name;
    };
    const Button buttons[] = {
        {plateOf(play::kTutorialNextHit),
         layout::placed(tiles::kTutorialNextSource, play::kTutorialNextAt), "next"},
        {plateOf(play::kTutorialSkipHit),
         layout::placed(tiles::kTutorialSkipSource, play::kTutorialSkipAt), "skip"},
    };
    // Left and top belong to the rectangle, right and bottom do not. This is why plateOf adds 1 to
    // the inclusive hit edges first.
    const auto inside = [](const LayoutRect& r, int x, int y) {
        return x >= r.left && x < r.right && y >= r.top && y < r.bottom;
    };
    // Caption letters: light or golden, brighter than any plate or card fill.
    const auto isLetter = [](const Picture& p, int x, int y) {
        const std::uint8_t* c = p.at(x, y);
        return c[3] > 200 && c[0] + c[1] + c[2] > 450;
    };
    for (const std::string_view name : pictures::kTutorialPages) {
        const Picture& p = picture(name);
        // onCard only subtracts and never scales, so a page picture must have exactly the card's
        // size for the converted coordinates to hit the right pixels.
        ASSERT_EQ(p.width, card.width()) << name;
        ASSERT_EQ(p.height, card.height()) << name;
        for (const Button& b : buttons) {
            // The card is drawn, solid, under the whole button and a margin round it.
            for (const LayoutRect& screen : {b.plate, b.icon}) {
                const LayoutRect r = onCard(screen);
                // The four margin checks are ASSERTs for a second reason: once they hold, the
                // alpha reads below cannot leave the picture.
                ASSERT_GE(r.left, 6) << name << ' ' << b.name;
                ASSERT_GE(r.top, 6) << name << ' ' << b.name;
                ASSERT_LE(r.right, p.width - 6) << name << ' ' << b.name;
                ASSERT_LE(r.bottom, p.height - 6) << name << ' ' << b.name;
                int bare = 0;
                for (int y = r.top; y < r.bottom; ++y) {
                    for (int x = r.left; x < r.right; ++x) {
                        bare += p.alpha(x, y) < 200 ? 1 : 0;
                    }
                }
                EXPECT_EQ(bare, 0) << name << ": card not drawn under the " << b.name << " button";
            }
        }
        // In the card's button row, every caption letter lies inside a plate
        // beside its icon, and each plate carries a caption there.
        const LayoutRect plateRow =
            onCard({std::min(buttons[0].plate.left, buttons[1].plate.left),
                    std::min(buttons[0].plate.top, buttons[1].plate.top),
                    std::max(buttons[0].plate.right, buttons[1].plate.right),
                    std::max(buttons[0].plate.bottom, buttons[1].plate.bottom)});
        // One count for each button, in the order of the buttons array: next first, skip second.
        int letters[2] = {0, 0};
        int astray = 0;
        // The search goes 8 rows beyond the plates above and below, and across nearly the whole
        // width of the card. A caption that slipped off its plate is then still found and counted
        // as astray.
        for (int y = plateRow.top - 8; y < plateRow.bottom + 8; ++y) {
            for (int x = 8; x < p.width - 8; ++x) {
                if (!isLetter(p, x, y)) {
                    continue;
                }
                // A letter pixel is tested against both plates before it is judged, so being off
                // one plate is no failure while it lies on the other.
                bool onPlate = false;
                for (int i = 0; i < 2; ++i) {
                    const LayoutRect plate = onCard(buttons[i].plate);
                    const LayoutRect icon = onCard(buttons[i].icon);
                    onPlate = onPlate || inside(plate, x, y);
                    // Letters: the plate's face inside its rim, beside the icon.
                    const LayoutRect face{plate.left + 5, plate.top + 5, plate.right - 5,
                                          plate.bottom - 5};
                    // Counted towards the caption only inside the plate's face and outside the
                    // icon's area. Bright pixels on the rim or in the icon's place are not astray,
                    // but they do not stand for a caption either.
                    letters[i] += inside(face, x, y) && !inside(icon, x, y) ? 1 : 0;
                }
                astray += onPlate ? 0 : 1;
            }
        }
        EXPECT_GT(letters[0], 30) << name << ": no caption on the next button";
        EXPECT_GT(letters[1], 30) << name << ": no caption on the skip button";
        EXPECT_EQ(astray, 0) << name << ": caption ink off the buttons";
    }
}

// --- Key names -------------------------------------------------------------------

namespace labels = layout::key_labels;

/// Brightness of a pixel as it shows over black, 0 to 255.
int shownBrightness(const Picture& p, int x, int y) {
    // Scales the mean of the three channels by alpha. (200, 200, 200) at alpha 128 gives 600 * 128
    // / 765, cut down to 100. A fully transparent pixel gives 0 whatever colour it stores, so
    // hidden colours cannot look like an edge.
    const std::uint8_t* c = p.at(x, y);
    return (c[0] + c[1] + c[2]) * c[3] / (3 * 255);
}

/// The sharpest step in shown brightness between two pixels side by side
/// in `area`: letters have sharp edges; the panels, wells and gradients
/// that a slot lies on have none.
int sharpestStep(const Picture& p, const LayoutRect& area) {
    // Starts one column in, because each pixel is compared with its left neighbour; an area one
    // column wide therefore yields 0. Values of 30, 35 and 120 in a row give steps of 5 and 85,
    // and 85 is returned. Only steps along a row count, not those between rows.
    int sharpest = 0;
    for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left + 1; x < area.right; ++x) {
            sharpest = std::max(sharpest,
                                std::abs(shownBrightness(p, x, y) - shownBrightness(p, x - 1, y)));
        }
    }
    return sharpest;
}

// The dividing line for sharpestStep: a step above it means that letters are present, one below it
// that an area holds none. Both kinds of check use this one value, so changing it makes one of
// them stricter and the other looser.
constexpr int kLetterStep = 60;

// Moves each side inwards by px. The key name check uses it with 1 to leave out a cell's outermost
// ring, and the slot check with 3.
[[nodiscard]] LayoutRect inset(const LayoutRect& r, int px) {
    return {r.left + px, r.top + px, r.right - px, r.bottom - px};
}

// Compares row by row and stops at the first difference. The size comes from a, so b must be as
// large, and at(a.right, ...) only marks the end of the row, one past its last pixel.
[[nodiscard]] bool sameCells(const Picture& sheet, const LayoutRect& a, const LayoutRect& b) {
    for (int y = 0; y < a.height(); ++y) {
        if (!std::equal(sheet.at(a.left, a.top + y), sheet.at(a.right, a.top + y),
                        sheet.at(b.left, b.top + y))) {
            return false;
        }
    }
    return true;
}

// A name that does not fit reaches the edge of its cell: its neighbour's
// edge would show with it, and its end would be cut off.
// Each question card is solid where the game draws it, its title and line
// lettered above the buttons, each button a dark plate with its caption;
// the lit face of a button is golden, covers the plate the card holds there
// and meets the card unchanged at its edges, so it can be drawn over it.
TEST_F(GeneratedPicturesTest, QuestionCardsHoldTheirButtonsAndTheLitFacesCoverThem) {
    namespace question = layout::question;
    using layout::LayoutPoint;
    const Picture& sheet = picture(pictures::kQuestionCards);
    ASSERT_TRUE(sheet.valid());
    // All cells read below lie in a sheet of this size according to the layout, so a smaller
    // picture must end the test before any pixel is read.
    ASSERT_GE(sheet.width, question::kSheetSize.width);
    ASSERT_GE(sheet.height, question::kSheetSize.height);
    const auto offset = [](const LayoutRect& r, LayoutPoint by) {
        return LayoutRect{r.left + by.x, r.top + by.y, r.right + by.x, r.bottom + by.y};
    };
    // The same limits as for caption letters on the tutorial cards: alpha above 200 and a colour
    // sum above 450, which golden letters reach as well as white ones.
    const auto brightIn = [&](const LayoutRect& area) {
        int bright = 0;
        for (int y = area.top; y < area.bottom; ++y) {
            for (int x = area.left; x < area.right; ++x) {
                const std::uint8_t* c = sheet.at(x, y);
                bright += c[3] > 200 && c[0] + c[1] + c[2] > 450 ? 1 : 0;
            }
        }
        return bright;
    };
    for (int card = 0; card < question::kCards; ++card) {
        SCOPED_TRACE(card);
        const LayoutRect cell = question::cardSource(card);
        const LayoutPoint cardAt = cell.topLeft();
        // Solid inside its rounded rim.
        const LayoutRect inner{cell.left + 24, cell.top + 24, cell.right - 24, cell.bottom - 24};
        // Because 255 is the highest alpha, the mean reaches it only if all pixels in the area are
        // fully opaque; a single weaker one pulls it below.
        EXPECT_EQ(sheet.mean(inner)[3], 255.0);
        // The title is looked for in the top 70 rows and the line under it in rows 75 to 99, so
        // text that slid out of its band would be missed by the count and reported.
        EXPECT_GT(brightIn({cell.left, cell.top, cell.right, cell.top + 70}), 400) << "the title";
        EXPECT_GT(brightIn({cell.left, cell.top + 75, cell.right, cell.top + 100}), 100)
            << "the line under it";
        for (int button = 0; button < question::kButtons; ++button) {
            SCOPED_TRACE(button);
            // The button's place is given relative to its card, so it is shifted by the card's
            // corner to find it in the sheet.
            const LayoutRect plate = offset(question::buttonInCard(button), cardAt);
            const LayoutRect lit = question::litButtonSource(card, button);
            // The lit face is drawn over the plate and is compared with it offset by offset below,
            // which needs equal sizes.
            ASSERT_EQ(lit.size(), plate.size());
            const LayoutRect plateMiddle{plate.left + 20, plate.top + 12, plate.right - 20,
                                         plate.bottom - 12};
            // The same middle area, moved by the distance between the two images. With the plate
            // at 40 and the lit face at 500 the shift is 460, so a middle that starts at 60 is
            // read at 520.
            const LayoutRect litMiddle =
                offset(plateMiddle, {lit.left - plate.left, lit.top - plate.top});
            const std::array<double, 4> unlitColour = sheet.mean(plateMiddle);
            const std::array<double, 4> litColour = sheet.mean(litMiddle);
            EXPECT_GT(unlitColour[2], unlitColour[0]) << "the plate is the panels' blue";
            // Red must lead blue by more than 60, while on the plain plate blue leads red. A lit
            // mean of (200, 150, 60) passes. The caption is part of both means, so the margins
            // have to hold with the letters included.
            EXPECT_GT(litColour[0], litColour[2] + 60) << "the lit face is golden";
            EXPECT_GT(brightIn(plateMiddle), 20) << "the caption";
            EXPECT_EQ(sheet.mean(lit)[3], 255.0) << "the lit face covers the plate";
            // Its corners are the card's own pixels at those places.
            for (const LayoutPoint corner : {LayoutPoint{0, 0}, LayoutPoint{lit.width() - 1, 0},
                                             LayoutPoint{0, lit.height() - 1},
                                             LayoutPoint{lit.width() - 1, lit.height() - 1}}) {
                // The lit face is a full rectangle drawn over a plate, so its corners must already
                // carry the card's pixels. Any other colour would appear as a small square notch
                // at the corner.
                const std::uint8_t* onLit = sheet.at(lit.left + corner.x, lit.top + corner.y);
                const std::uint8_t* onCard = sheet.at(plate.left + corner.x, plate.top + corner.y);
                EXPECT_TRUE(std::equal(onLit, onLit + 4, onCard))
                    << "corner " << corner.x << "," << corner.y;
            }
        }
    }
}

// Checks one sheet, for one language. It returns void because the ASSERT macros need that, and a
// failed ASSERT leaves only this function: the calling test still goes on to the sheet of the
// other language.
void keyNamesWithinTheirCells(const Picture& sheet) {
    ASSERT_TRUE(sheet.valid());
    const layout::LayoutSize extent = labels::sheetExtent();
    ASSERT_GE(sheet.width, extent.width);
    ASSERT_GE(sheet.height, extent.height);
    for (int s = 0; s < labels::kLabelStyleCount; ++s) {
        const auto style = static_cast<labels::LabelStyle>(s);
        for (int i = 0; i < labels::kNameCount; ++i) {
            const std::string_view name = layout::keys::kGameKeys[static_cast<std::size_t>(i)].name;
            SCOPED_TRACE(std::string(name) + " in look " + std::to_string(s));
            const LayoutRect cell = labels::labelSource(style, i);
            EXPECT_GT(sharpestStep(sheet, cell), kLetterStep) << "no name written";
            const int inCell = sheet.inkIn(cell);
            // If removing a ring one pixel wide does not change the ink count, the ring holds no
            // ink. A cell with 120 inked pixels of which 118 lie inside has 2 on its edge and
            // fails.
            EXPECT_EQ(sheet.inkIn(inset(cell, 1)), inCell) << "ink on the cell's edge";
            // Names are compared within one look only; the same name in another look is a
            // different drawing and needs no comparing.
            for (int j = 0; j < i; ++j) {
                EXPECT_FALSE(sameCells(sheet, cell, labels::labelSource(style, j)))
                    << "looks like " << layout::keys::kGameKeys[static_cast<std::size_t>(j)].name;
            }
        }
    }
}

// Every key has a name of its own in every look, within its cell, in both
// languages' sheets.
TEST_F(GeneratedPicturesTest, TheKeyNameSheetNamesEveryKeyInEveryLookWithinItsCell) {
    for (const Language language : {Language::English, Language::German}) {
        // Gives the sheet's name in the wanted language, so both languages pass through exactly
        // the same checks.
        const std::string_view sheetName = pictures::localised(pictures::kKeyLabels).in(language);
        SCOPED_TRACE(sheetName);
        keyNamesWithinTheirCells(picture(sheetName));
    }
}

/// A cell of a sheet the game draws into a picture: the words that lead
/// up to the picture's slot when the picture is one for both languages.
struct LineCell {
    std::string_view sheet;
    LayoutRect source;
    layout::LayoutPoint at; ///< in the picture's own pixels
};

/// A picture with slots for key names, and where its own pixels put them.
struct SlotPicture {
    std::string_view picture;
    std::span<const labels::KeySlot> slots;
    layout::LayoutPoint origin;
    // Empty when the text before the slot is painted in the picture itself. When set, the text has
    // to be looked for in a separate sheet.
    std::optional<LineCell> line = std::nullopt;
};

/// The pause banner's line, from the words sheet.
[[nodiscard]] LineCell pauseLine(layout::play_words::BannerLook look) {
    namespace words = layout::play_words;
    return {pictures::kPlayWords, words::pauseLineSource(look),
            words::kPauseLineInBanner.topLeft()};
}

// Lists each picture that has slots for key names. Most slots are given in the picture's own
// pixels and have the origin (0, 0). The hold button is one cell of a larger sheet, so its slots
// are shifted by the corner of that cell.
std::vector<SlotPicture> slotPictures() {
    std::vector<SlotPicture> all{
        {pictures::kPause,
         labels::kPauseBannerSlots,
         {0, 0},
         pauseLine(layout::play_words::BannerLook::firstTheme)},
        {pictures::kPauseOtherThemes,
         labels::kPauseBannerSlots,
         {0, 0},
         pauseLine(layout::play_words::BannerLook::otherThemes)},
        {pictures::kInterfaceSheet, labels::kHoldButtonSlots, play::kHoldButtonSource.topLeft()},
        {layout::options::kHold.helpPicture, labels::kHoldHelpSlots, {0, 0}},
    };
    // Instruction pages and tutorial cards are added by index, because their slots come from
    // functions of the page or step number.
    for (int page = 0; page < layout::title::kInstructionPages; ++page) {
        all.push_back({pictures::kInstructionPages[static_cast<std::size_t>(page)],
                       labels::instructionPageSlots(page),
                       {0, 0}});
    }
    for (std::size_t step = 0; step < pictures::kTutorialPages.size(); ++step) {
        all.push_back({pictures::kTutorialPages[step],
                       labels::tutorialCardSlots(static_cast<int>(step)),
                       {0, 0}});
    }
    return all;
}

// Each slot lies on the solid art of its picture and holds nothing of it
// but the ground the name is set on; a slot that ends a line of text has
// the text right before it, in the picture or, in both languages, in the
// cell the game sets there.
TEST_F(GeneratedPicturesTest, PicturesLeaveTheirKeySlotsEmptyOnTheirArt) {
    for (const SlotPicture& sp : slotPictures()) {
        const Picture& p = picture(sp.picture);
        ASSERT_TRUE(p.valid()) << sp.picture;
        for (const labels::KeySlot& slot : sp.slots) {
            // Shifting the slot by the picture's origin gives its place in the picture's own
            // pixels, which is the form all checks below need.
            const LayoutRect area = slot.onScreen(sp.origin);
            SCOPED_TRACE(std::string(sp.picture) + " at (" + std::to_string(area.left) + ", " +
                         std::to_string(area.top) + ")");
            // An ASSERT, since the brightness reads that follow would otherwise go past the edge
            // of the picture.
            ASSERT_LE(area.right, p.width);
            ASSERT_LE(area.bottom, p.height);
            EXPECT_GT(p.alpha((area.left + area.right) / 2, (area.top + area.bottom) / 2), 200)
                << "the slot is off the art";
            // Leaves out 3 pixels at each side, where the border of a key cap or panel may make a
            // sharp step of its own. Inside that, any sharp step would be lettering under the name
            // that the game draws.
            EXPECT_LT(sharpestStep(p, inset(area, 3)), kLetterStep) << "the slot holds letters";
            // Slots in the other styles stand on their own, so no text has to come before them.
            if (slot.style != labels::LabelStyle::inLine) {
                continue;
            }
            const LayoutRect before{area.left - 10, area.top, area.left, area.bottom};
            if (!sp.line) {
                EXPECT_GT(sharpestStep(p, before), kLetterStep) << "no text leads up to it";
                continue;
            }
            const LineCell& line = *sp.line;
            // Carries the 10 columns before the slot over from the picture to the sheet: subtract
            // where the line is drawn, then add where it is stored. With the strip at 150, the
            // line drawn at 40 and stored at 300, the strip is read at 410.
            const LayoutRect inCell{before.left - line.at.x + line.source.left,
                                    before.top - line.at.y + line.source.top,
                                    before.right - line.at.x + line.source.left,
                                    before.bottom - line.at.y + line.source.top};
            // The picture is shared by both languages and only the words sheet differs, so the end
            // of the line has to reach the slot in each of the two sheets.
            for (const Language language : {Language::English, Language::German}) {
                const std::string_view name = pictures::localised(line.sheet).in(language);
                const Picture& sheet = picture(name);
                ASSERT_TRUE(sheet.valid()) << name;
                EXPECT_GT(sharpestStep(sheet, inCell), kLetterStep)
                    << name << ": no text leads up to it";
            }
        }
    }
}

} // namespace
} // namespace plorix::testing
