/*
 * Checks how clearing full rows changes a game, from the score, counters and sounds to the jackpot
 * pot and the marks, and how a held drop earns its bonus. Tests write rows as text into an empty
 * well, set the fields they depend on, call the rule directly and read the results from the shared
 * state and the recorder. No piece falls here. Row 21 lies just above the floor, and playable
 * columns run from 1 to 12.
 */
#include "game/play/row_clearing.h"
#include "play_test_support.h"

#include <gtest/gtest.h>
#include <string_view>
#include <vector>

namespace plorix {
namespace {

using test::PlayFixture;
using test::rowsText;
using test::setBottomRows;

// Two different full rows (no single-kind row, so no jackpot pays).
constexpr std::string_view kMixedA = "|ABABABABABAB|";
constexpr std::string_view kMixedB = "|CCCCCCDDDDDD|";

class RowClearing : public PlayFixture {
protected:
    // The base set-up must run first, since it installs the recorder that start() clears. Emptying
    // the well comes last, so that the rows a test writes are the only blocks in it.
    void SetUp() override {
        PlayFixture::SetUp();
        start(0);
        resetWell(state.well);
    }
};

TEST_F(RowClearing, ScoresRowsWithTheMultiRowBonusUpToLevelNine) {
    struct Case {
        int rows;
        int level;
        int points;
        SoundEffect sound;
    };
    // The points are 40 per row plus a bonus of (rows - 1) squared x 40 x (level + 1), which is
    // paid only below level 10. Four rows at level 3 give 160 + 9 x 160 = 1600.
    const Case cases[] = {
        {2, 0, 120, SoundEffect::Beeindruckend}, // 2 x 40 + 1 x 40
        {3, 0, 280, SoundEffect::Perfekt},       // 3 x 40 + 4 x 40
        {4, 3, 1600, SoundEffect::Excelent},     // 4 x 40 + 9 x 160
        {4, 9, 3760, SoundEffect::Excelent},     // 4 x 40 + 9 x 400
        {4, 10, 160, SoundEffect::Excelent},     // no bonus from level 10 on
        {4, 12, 160, SoundEffect::Excelent},     {5, 0, 200 + 16 * 40, SoundEffect::Excelent},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rows << " rows at level " << c.level);
        resetWell(state.well);
        for (int k = 0; k < c.rows; ++k) {
            test::setRows(state.well, kLastPlayRow - k, {k % 2 == 0 ? kMixedA : kMixedB});
        }
        // Starting values other than zero show that the rule adds to the counters instead of
        // overwriting them.
        state.gameScore = 7;
        state.level = c.level;
        state.rowsThisLevel = 3;
        state.rowsInGame = 40;
        services.forget();

        clearFullRows(state);

        EXPECT_EQ(state.gameScore, 7 + c.points);
        EXPECT_EQ(state.rowsThisLevel, 3 + c.rows);
        EXPECT_EQ(state.rowsInGame, 40 + c.rows);
        EXPECT_EQ(services.sounds, std::vector<int>{soundIndex(c.sound)});
        EXPECT_TRUE(test::rowsEmpty(state.well, 0, kLastPlayRow));
    }
}

TEST_F(RowClearing, OneRowScoresFortyWithOneOfThreeSounds) {
    std::vector<int> heard;
    // The sound is drawn at random, so many landings are needed to hear all three, and the fixed
    // seed makes the draws repeatable. The cleared row leaves the well empty for the next round.
    for (int k = 0; k < 30; ++k) {
        setBottomRows(state.well, {kMixedA});
        state.gameScore = 0;
        state.level = 5;
        services.forget();
        clearFullRows(state);
        EXPECT_EQ(state.gameScore, 40);
        ASSERT_EQ(services.sounds.size(), 1U);
        heard.push_back(services.sounds.front());
    }
    for (const SoundEffect sound : {SoundEffect::Genau, SoundEffect::Hasts, SoundEffect::Ok}) {
        EXPECT_NE(std::count(heard.begin(), heard.end(), soundIndex(sound)), 0)
            << "never heard sound " << soundIndex(sound);
    }
}

TEST_F(RowClearing, RowsAboveMoveDownAndPartialRowsStay) {
    // These are rows 18 to 21, with 19 and 21 full. The C therefore moves down two rows, from 18
    // to 20, and the D row only one, from 20 to 21.
    setBottomRows(state.well, {
                                  "|  C         |",
                                  "|ABABABABABAB|",
                                  "|DD DD DD DD |",
                                  "|CCCCCCDDDDDD|",
                              });
    state.piecesSinceClear = 4;
    clearFullRows(state);
    EXPECT_EQ(rowsText(state.well, 19, 22), (std::vector<std::string>{
                                                "|            |",
                                                "|  C         |",
                                                "|DD DD DD DD |",
                                                "||||||||||||||",
                                            }));
    EXPECT_EQ(state.piecesSinceClear, 0);
    EXPECT_EQ(state.gameScore, 120);
}

TEST_F(RowClearing, MixedRowsFeedThePotAndASingleKindRowPaysIt) {
    struct Case {
        std::string_view name;
        std::string_view row;
        int potBefore;
        int potAfter;
        int points;
        bool jackpot;
    };
    // A mixed row adds 10 to the pot for each pair of neighbours that differ: three changes turn 5
    // into 35. A single-kind row scores its 40 plus the pot, 40 + 70 = 110, and plays the jackpot
    // sound even when the pot is empty.
    const Case cases[] = {
        {"three-by-four kinds", "|AAABBBCCCDDD|", 5, 35, 40, false},
        {"every neighbour differs", "|ABABABABABAB|", 0, 110, 40, false},
        {"single kind pays the pot", "|EEEEEEEEEEEE|", 70, 0, 110, true},
        {"single kind with an empty pot", "|AAAAAAAAAAAA|", 0, 0, 40, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        resetWell(state.well);
        setBottomRows(state.well, {c.row});
        state.jackpotPot = c.potBefore;
        state.gameScore = 0;
        services.forget();

        clearFullRows(state);

        EXPECT_EQ(state.jackpotPot, c.potAfter);
        EXPECT_EQ(state.gameScore, c.points);
        EXPECT_EQ(services.count(SoundEffect::Jackpot), c.jackpot ? 1 : 0);
    }
}

// Rows are taken from the bottom up, so a mixed row below a single-kind row
// fills the pot that the single-kind row pays out in the same landing.
TEST_F(RowClearing, PotFilledBelowPaysOutAboveInTheSameLanding) {
    // The lower row has three changes of kind and puts 30 into the pot. Taken in the opposite
    // order, the B row would find the pot empty and the 30 would remain.
    setBottomRows(state.well, {"|BBBBBBBBBBBB|", "|AAABBBCCCDDD|"});
    clearFullRows(state);
    EXPECT_EQ(state.gameScore, 40 + 40 + 40 + 30); // two rows, bonus, pot
    EXPECT_EQ(state.jackpotPot, 0);
}

TEST_F(RowClearing, ClearedRowFlashesAndItsCellsFly) {
    setBottomRows(state.well, {"|ABCDEFGHIJAB|"});
    state.flashFrame = 6;
    clearFullRows(state);

    for (int col = 0; col < kWellColumns; ++col) {
        const bool playable = col >= kFirstPlayColumn && col <= kLastPlayColumn;
        EXPECT_EQ(state.flashGrid.at(21, col), playable ? 1 : 0) << col;
        EXPECT_EQ(state.flashGrid.at(20, col), 0) << col;
    }
    EXPECT_EQ(state.flashFrame, 0);
    const std::string_view kinds = "ABCDEFGHIJAB";
    for (int col = 1; col <= 12; ++col) {
        // Slots are numbered 13 to a row, so row 21 uses 274 to 285. Column 1 starts at x = 252,
        // and y = 528 is one cell height below 21 x 24.
        const FlyAwaySlot& slot = state.flyAwaySlots[static_cast<std::size_t>(21 * 13 + col)];
        EXPECT_EQ(slot.active, 1) << col;
        EXPECT_EQ(slot.x, col * 24 + 228);
        EXPECT_EQ(slot.y, 22 * 24);
        EXPECT_EQ(slot.kind, kinds[static_cast<std::size_t>(col - 1)] - 'A');
    }
}

// The slot of a cell depends on its row and the rows cleared below it. Two
// rows cleared with a kept row between them share their slots; the busy
// slots keep the first row's cells and the upper row's cells do not fly.
TEST_F(RowClearing, BusySlotKeepsItsCellAndTheNewCellDoesNotFly) {
    setBottomRows(state.well, {"|DDDDDDEEEEEE|", "|A           |", "|BBBBBBCCCCCC|"});
    clearFullRows(state);

    int active = 0;
    for (const FlyAwaySlot& slot : state.flyAwaySlots) {
        active += slot.active;
    }
    // Of 24 cleared cells only 12 fly. Slot 274 still holds the B of row 21, not the D of the
    // upper row.
    EXPECT_EQ(active, 12);
    const FlyAwaySlot& first = state.flyAwaySlots[21 * 13 + 1];
    EXPECT_EQ(first.kind, 'B' - 'A');
    EXPECT_EQ(first.y, 22 * 24);
    EXPECT_EQ(state.gameScore, 120);
}

// Clearing the whole well at once numbers slots far beyond the 500 that
// exist; those cells simply do not fly.
TEST_F(RowClearing, ClearingEveryRowAtOnceStaysInsideTheSlots) {
    for (int row = 0; row <= kLastPlayRow; ++row) {
        test::setRows(state.well, row, {row % 2 == 0 ? kMixedA : kMixedB});
    }
    clearFullRows(state);
    // At level 0 this is 880 + 17640 = 18520, so cells without a slot still score.
    EXPECT_EQ(state.gameScore, 22 * 40 + 21 * 21 * 40);
    EXPECT_TRUE(test::rowsEmpty(state.well, 0, kLastPlayRow));
    EXPECT_EQ(state.rowsThisLevel, 22);
}

TEST_F(RowClearing, ClearingRemovesTheMarksOfTheRowAndEveryRowAbove) {
    setBottomRows(state.well, {"|A           |", "|ABABABABABAB|", "|B B B B B B |"});
    for (int col = 0; col <= 13; ++col) {
        state.rubbleMarks.at(19, col) = 1;
        state.rubbleMarks.at(20, col) = 1;
        state.rubbleMarks.at(21, col) = 1;
    }
    clearFullRows(state);
    // Row 20 is the full one. Marks are erased, not moved down with the blocks, or row 20 would
    // now carry the mark of row 19. The left wall in column 0 loses its mark too, and row 21,
    // below the cleared row, is untouched.
    for (int col = 0; col <= 12; ++col) {
        EXPECT_EQ(state.rubbleMarks.at(19, col), 0) << col;
        EXPECT_EQ(state.rubbleMarks.at(20, col), 0) << col;
        EXPECT_EQ(state.rubbleMarks.at(21, col), 1) << col;
    }
    EXPECT_EQ(state.rubbleMarks.at(20, 13), 1); // the right wall keeps its mark
}

TEST_F(RowClearing, DropBonusCountsTheRowsFallenWhileTheDropIsHeld) {
    struct Case {
        int held;
        int startRow;
        int pieceY;
        int bonus;
    };
    for (const Case& c : {Case{1, 3, 15, 12}, Case{0, 3, 15, 0}, Case{1, 9, 9, 0}}) {
        SCOPED_TRACE(testing::Message() << "held " << c.held << " from " << c.startRow);
        state.gameScore = 100;
        state.dropHeld = c.held;
        state.dropStartRow = c.startRow;
        state.pieceY = c.pieceY;
        addDropBonus(state);
        EXPECT_EQ(state.gameScore, 100 + c.bonus);
        // The call replaces the start row with the distance fallen, even when the drop is not
        // held, so the field must be set again before each case.
        EXPECT_EQ(state.dropStartRow, c.pieceY - c.startRow);
    }
}

} // namespace
} // namespace plorix
