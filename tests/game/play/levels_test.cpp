/*
 * Checks how a game begins and how it moves on from piece to piece: the clean start, level codes,
 * level changes, fall speed, the marked rubble of mode 3 and the rising floor of mode 4. Most
 * tests start a game through the fixture, put the counters just short of or at a threshold, call
 * nextPiece and read the shared game state and the recorded services. That order matters, since a
 * start resets the counters and takes the level from the level code. The level code outlives a
 * game, so tests that run several games must set it back or expect the level it carries.
 */
#include "game/play/fall_speed.h"
#include "game/play/fall_step.h"
#include "game/play/level_codes.h"
#include "game/play/new_game.h"
#include "game/play/next_piece.h"
#include "game/play/pieces.h"
#include "game/play/play_clock.h"
#include "game/play/row_clearing.h"
#include "play_test_support.h"

#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace plorix {
namespace {

using test::PlayFixture;
using test::rowText;

class NewGame : public PlayFixture {};
class NextPiece : public PlayFixture {};

// ---------------------------------------------------------------- new game

TEST_F(NewGame, StartsEveryModeButThreeOnAnEmptyWellWithTheBar) {
    // Mode 3 is left out because it starts on rubble, which has its own test further down.
    for (const GameMode mode : {0, 1, 2, 4}) {
        SCOPED_TRACE(testing::Message() << "mode " << mode);
        // Leftovers of an earlier game.
        state.well.at(10, 3) = 'C';
        // These leftovers all differ from what a new game should show, so a field that the start
        // forgets to reset fails below.
        state.flashGrid.at(4, 4) = 1;
        state.gameScore = 900;
        state.rowsThisLevel = 33;
        state.matchesThisLevel = 12;
        state.rowsInGame = 140;
        state.matchesInGame = 30;
        state.playTimeMs = 90'000;
        state.jackpotPot = 80;
        state.gameOver = 1;
        state.gameWon = 1;
        state.gameOverCard = 1;
        state.gameOverCounter = 55;
        state.heldFilled = 1;
        state.flyAwaySlots[17].active = 1;
        state.tileExtra = 1;
        state.sweepActive = 1;
        state.extraSequenceProgress = {1, 2, 3, 4, 1};

        start(mode);

        for (int row = 0; row < kWellRows; ++row) {
            for (int col = 0; col < kWellColumns; ++col) {
                const bool wall = col == 0 || col == 13 || row == 22;
                // The new bar already stands in the well, in rows 0 to 3 of column 7, so those
                // four cells are not expected to be empty.
                const bool bar = mode != 1 && col == 7 && row <= 3;
                if (mode == 1 && col == 7 && row <= 3) {
                    continue; // the bar's blocks may have vanished
                }
                EXPECT_EQ(state.well.at(row, col), wall  ? kWallCell
                                                   : bar ? 'A'
                                                         : kEmptyCell)
                    << row << "," << col;
                EXPECT_EQ(state.flashGrid.at(row, col), 0);
            }
        }
        EXPECT_EQ(state.currentPieceIndex, 0);
        EXPECT_EQ(state.currentRotationBox, 4);
        // A block's well column is pieceX plus its column in the box plus 1 for the wall. The bar
        // sits in box column 1, so 5 + 1 + 1 puts it in column 7.
        EXPECT_EQ(state.pieceX, 5);
        EXPECT_EQ(state.pieceY, 0);
        EXPECT_EQ(state.screenMode, kScreenModeGame);
        EXPECT_EQ(state.menuPage, kMenuPageGame);
        EXPECT_EQ(state.gameScore, 0);
        EXPECT_EQ(state.rowsThisLevel, 0);
        EXPECT_EQ(state.matchesThisLevel, 0);
        EXPECT_EQ(state.rowsInGame, 0);
        EXPECT_EQ(state.matchesInGame, 0);
        EXPECT_EQ(state.playTimeMs, 0U);
        EXPECT_EQ(state.playTimeCountedToMs, services.now) << "the time played starts now";
        EXPECT_EQ(state.jackpotPot, 0);
        EXPECT_EQ(state.gameOver, 0);
        EXPECT_EQ(state.gameWon, 0);
        EXPECT_EQ(state.gameOverCard, 0);
        EXPECT_EQ(state.gameOverCounter, 0);
        EXPECT_EQ(state.heldFilled, 0);
        EXPECT_EQ(state.flyAwaySlots[17].active, 0);
        EXPECT_EQ(state.tileExtra, 0);
        EXPECT_EQ(state.sweepActive, 0);
        EXPECT_EQ(state.extraSequenceProgress, (std::array<std::int32_t, 5>{}));
        EXPECT_EQ(state.level, 0);
        EXPECT_EQ(state.levelChanged, 0);
    }
}

TEST_F(NewGame, LoadsThePausePictureAndBackgroundOfTheTheme) {
    for (const std::int32_t theme : {0, 3}) {
        SCOPED_TRACE(testing::Message() << "theme " << theme);
        services.forget();
        state.backgroundTheme = theme;
        state.gameMode = 0;
        state.level = 0;
        // Called directly, so the mode and the level, which the call reads, are set by hand above.
        newGame(state);
        // An assertion that stops the test, because the lines below read element 0, which an empty
        // list does not have.
        ASSERT_EQ(services.textures.size(), 1U);
        EXPECT_EQ(services.textures[0].fileName, theme == 0 ? "pause.png" : "pause1.png");
        EXPECT_EQ(services.textures[0].slot, PictureSlot::pausePicture);
        EXPECT_EQ(services.textures[0].colourKey, kMagentaColourKey);
        // Each pair holds the theme and then the level; the level change further down records 1 in
        // second place.
        EXPECT_EQ(services.backgrounds,
                  (std::vector<std::pair<std::int32_t, std::int32_t>>{{theme, 0}}));
        EXPECT_TRUE(services.sounds.empty());
    }
}

TEST_F(NewGame, TimeLimitGivesItsMinutes) {
    // The first element is written as a std::pair because the braces after it take their type from
    // it.
    for (const auto& [limit, minutes] : {std::pair{0, 0}, {1, 5}, {2, 10}}) {
        state.timeLimit = limit;
        // A leftover that no limit gives, so limit 0 has to write its 0 too.
        state.minutesLeft = -3;
        start(0);
        EXPECT_EQ(state.minutesLeft, minutes) << "limit " << limit;
    }
}

TEST_F(NewGame, FallSpeedOfTheFirstPiece) {
    start(0, 0);
    EXPECT_EQ(state.fallInterval, 450);
    EXPECT_EQ(state.baseInterval, 450);
    // Smooth fall moves in small steps within a row, so its interval is far shorter than that of
    // row-by-row fall: 18 instead of 450.
    start(0, 1);
    EXPECT_EQ(state.fallInterval, 18);
    EXPECT_EQ(state.baseInterval, 18);
    EXPECT_EQ(state.speedStage, 0);
}

TEST_F(NewGame, InheritsNoCounterOfTheGameBefore) {
    // A smooth mode-4 game left between two rows, a drop requested, a turn
    // armed, an auto-shift running, and the minute clock long since run.
    start(4, kFallModeSmooth);
    // At pace 1 the floor rises at the ninth preview, so a count carried over from here would be
    // due on the first spawn.
    state.piecesSinceClear = 9;
    state.fallRequest = 1;
    state.subRowOffsetPx = 10;
    state.stepPhase = 2;
    state.turnArmed = 1;
    state.playKeys.shiftDirection = -1;
    // By the clock set below this stamp is 88,766 ms old, so a game that kept it would have its
    // first minute run out at once.
    tickStamp(state, PlayClockTick::minute) = 1234;
    services.now = 90'000;

    state.risePaceChoice = 1; // lifts the floor after 9 previews
    start(4, kFallModeRowByRow);
    EXPECT_EQ(state.piecesSinceClear, 1) << "the one preview of this game";
    // The check starts at row 4 because the new bar fills part of rows 0 to 3.
    EXPECT_TRUE(test::rowsEmpty(state.well, 4, kLastPlayRow)) << "no rise on the first spawn";
    EXPECT_EQ(state.fallRequest, 0);
    EXPECT_EQ(state.subRowOffsetPx, 0);
    EXPECT_EQ(state.stepPhase, 0);
    EXPECT_EQ(state.turnArmed, 0);
    EXPECT_EQ(state.playKeys.shiftDirection, 0);
    EXPECT_EQ(tickStamp(state, PlayClockTick::minute), 90'000U) << "the first minute starts now";
}

// ------------------------------------------------------------ level codes

TEST(LevelCodes, NineDistinctCodesNoneOfThemTheStartValues) {
    const LevelCode startValues{0, 1, 2, 3, 4, 5};
    // A set keeps equal codes once, so its size of 9 at the end proves that no two levels share a
    // code.
    std::set<LevelCode> seen;
    for (std::int32_t level = 1; level <= 9; ++level) {
        const LevelCode& code = levelCodeFor(level);
        EXPECT_NE(code, startValues);
        for (const std::int32_t symbol : code) {
            EXPECT_GE(symbol, 0);
            EXPECT_LE(symbol, 5);
        }
        seen.insert(code);
        // Reading a code back must give its own level, as a new game finds its start level this
        // way.
        EXPECT_EQ(levelFromCode(code), level);
    }
    EXPECT_EQ(seen.size(), 9U);
    EXPECT_EQ(levelFromCode(startValues), 0);
    // Levels above 9 share the code of level 9, so a player who reached level 12 starts the next
    // game at level 9.
    EXPECT_EQ(levelCodeFor(10), levelCodeFor(9));
    EXPECT_EQ(levelCodeFor(250), levelCodeFor(9));
}

TEST_F(NewGame, LevelCodeStartsAtItsLevelOnAnEmptyWell) {
    state.levelCode = levelCodeFor(4);
    start(0);
    EXPECT_EQ(state.level, 4);
    // The level comes from the code, but its rubble does not: only a level change lays rubble.
    EXPECT_TRUE(test::rowsEmpty(state.well, 4, kLastPlayRow));

    // The first level change then fills rows 12 to 21.
    state.rowsThisLevel = 60;
    nextPiece(state);
    EXPECT_EQ(state.level, 5);
    // Rubble starts at row 17 - level, so level 5 fills from row 12 down.
    EXPECT_TRUE(test::rowsEmpty(state.well, 0, 11));
    EXPECT_FALSE(test::rowsEmpty(state.well, 12, 12));
    EXPECT_EQ(state.levelCode, levelCodeFor(5));
}

// The selectors keep the code of the level reached, so the next game starts
// there.
TEST_F(NewGame, NextGameStartsAtTheLevelReached) {
    start(0);
    state.rowsThisLevel = 60;
    nextPiece(state);
    // Stops here on failure, since the second start proves nothing unless the code of level 1 was
    // kept.
    ASSERT_EQ(state.level, 1);
    start(0);
    EXPECT_EQ(state.level, 1);
    EXPECT_TRUE(test::rowsEmpty(state.well, 4, kLastPlayRow));
}

TEST_F(NewGame, UnknownCodeKeepsTheLevelTheFrontEndSet) {
    // The start values in reverse match none of the nine codes, so the level is not taken from
    // them.
    state.levelCode = {5, 4, 3, 2, 1, 0};
    start(0);
    EXPECT_EQ(state.level, 0);
}

// ------------------------------------------------------------- level change

// The rubble of a level change: rows below 16 - level hold 'A' to 'C' or
// nothing, everything above is empty, walls and floor stand.
void expectLevelRubble(const GameState& state, int firstRubbleRow) {
    // Callers pass 17 - level, for example 16 for level 1. The empty part takes in rows 0 to 3, so
    // the piece just brought in must not be stamped into the well yet when this runs.
    EXPECT_TRUE(test::rowsEmpty(state.well, 0, firstRubbleRow - 1));
    int blocks = 0;
    for (int row = firstRubbleRow; row <= kLastPlayRow; ++row) {
        const std::string text = rowText(state.well, row);
        EXPECT_EQ(text.front(), '|');
        EXPECT_EQ(text.back(), '|');
        for (int col = 1; col <= 12; ++col) {
            // Character 0 is the left wall, so the index into the text is the well column itself.
            const char c = text[static_cast<std::size_t>(col)];
            EXPECT_TRUE(c == ' ' || (c >= 'A' && c <= 'C')) << row << "," << col << ": " << c;
            blocks += c == ' ' ? 0 : 1;
        }
    }
    // Single cells of the rubble may be empty, so only the total is required to be more than none.
    EXPECT_GT(blocks, 0);
    EXPECT_EQ(rowText(state.well, kFloorRow), "||||||||||||||");
}

TEST_F(NextPiece, LevelChangesAfterSixtyRowsOrMatchesOrFiftyRowsInModeFour) {
    struct Case {
        GameMode mode;
        std::int32_t rows;
        std::int32_t matches;
        bool changes;
    };
    // Modes 0, 1 and 4 count rows and mode 2 counts matches, each ignoring the other counter; mode
    // 3 never changes level, not even at 75 rows.
    const Case cases[] = {
        {0, 59, 0, false}, {0, 60, 0, true}, {1, 60, 0, true},   {2, 60, 0, false},
        {2, 0, 59, false}, {2, 0, 60, true}, {3, 60, 60, false}, {3, 75, 0, false},
        {4, 49, 0, false}, {4, 50, 0, true}, {0, 0, 60, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "mode " << c.mode << " rows " << c.rows << " matches " << c.matches);
        // A case that changes the level leaves the code of level 1 behind, and the next start
        // would then begin at level 1 instead of 0.
        state.levelCode = {0, 1, 2, 3, 4, 5};
        start(c.mode);
        state.rubbleMarks.at(21, 1) = 1; // mode 3 not won yet
        state.rowsThisLevel = c.rows;
        state.matchesThisLevel = c.matches;

        nextPiece(state);

        EXPECT_EQ(state.level, c.changes ? 1 : 0);
        EXPECT_EQ(state.levelChanged, c.changes ? 1 : 0);
        EXPECT_EQ(services.count(SoundEffect::Next), c.changes ? 1 : 0);
        if (c.changes) {
            EXPECT_EQ(state.rowsThisLevel, 0);
            EXPECT_EQ(state.matchesThisLevel, 0);
            // The stage is worked out from the count after its reset; the 60 rows that brought the
            // change would otherwise give the fastest stage.
            EXPECT_EQ(state.speedStage, 0);
            EXPECT_EQ(state.levelCode, levelCodeFor(1));
            EXPECT_EQ(services.backgrounds,
                      (std::vector<std::pair<std::int32_t, std::int32_t>>{{0, 1}}));
            expectLevelRubble(state, 16);
        }
    }
}

TEST_F(NextPiece, SixtiethRowOfALandingChangesTheLevelAtTheNextPiece) {
    start(0, 0);
    resetWell(state.well);
    // With the gap in column 7 filled, this is the one full row; the bar covers rows 18 to 21 and
    // completes only row 21.
    test::setBottomRows(state.well, {"|ABABAB BABAB|"});
    place(" A   A   A   A  ", 4, 0, 5, 18); // the bar over the gap in column 7
    // The falling piece is kept as blocks in the well, so a piece placed by hand has to be stamped
    // before a fall step.
    stampPiece(state);
    state.rowsThisLevel = 59;

    // The bar stands on the floor, so this one step lands it, clears the row, counts it as the
    // sixtieth and brings the next piece, which changes the level.
    fallStep(state);

    EXPECT_EQ(state.level, 1);
    expectLevelRubble(state, 16);
    EXPECT_EQ(state.pieceY, 0);
    EXPECT_EQ(state.levelChanged, 1);
    // levelChanged holds for one piece only: the next call finds the row count below 60 and sets
    // it back.
    nextPiece(state);
    EXPECT_EQ(state.levelChanged, 0);
}

TEST_F(NextPiece, HigherLevelsStartTheirRubbleHigher) {
    start(0);
    state.level = 6;
    state.rowsThisLevel = 60;
    nextPiece(state);
    EXPECT_EQ(state.level, 7);
    // 17 - 7 is row 10, and 17 - 12 is row 5 in the second half: the rubble keeps growing past
    // level 9, although the code does not.
    expectLevelRubble(state, 10);
    EXPECT_EQ(state.levelCode, levelCodeFor(7));

    state.level = 11;
    state.rowsThisLevel = 60;
    nextPiece(state);
    EXPECT_EQ(state.level, 12);
    expectLevelRubble(state, 5);
    EXPECT_EQ(state.levelCode, levelCodeFor(9));
}

// -------------------------------------------------------------- fall speed

TEST_F(NextPiece, SpeedStageFollowsTheCountWithinTheLevel) {
    struct Case {
        GameMode mode;
        std::int32_t count;
        std::int32_t stage;
        std::int32_t rowByRowMs;
        std::int32_t smoothMs;
    };
    // The stage is count / 10 up to stage 5. Stage 6 comes early, at 58 rows, or at 56 matches in
    // mode 2. Mode 3 drops back to stage 0 above 60 rows, and mode 4 stays at stage 0. From stage
    // 3 on the intervals no longer shrink. No count here reaches a level change, which would reset
    // it before the stage is worked out.
    const Case cases[] = {
        {0, 0, 0, 450, 18},  {0, 9, 0, 450, 18},  {0, 10, 1, 400, 15}, {0, 19, 1, 400, 15},
        {0, 20, 2, 300, 5},  {0, 29, 2, 300, 5},  {0, 30, 3, 200, 1},  {0, 39, 3, 200, 1},
        {0, 40, 4, 200, 1},  {0, 49, 4, 200, 1},  {0, 50, 5, 200, 1},  {0, 57, 5, 200, 1},
        {0, 58, 6, 200, 1},  {0, 59, 6, 200, 1},  {1, 25, 2, 300, 5},  {1, 58, 6, 200, 1},
        {3, 60, 6, 200, 1},  {3, 61, 0, 450, 18}, {3, 99, 0, 450, 18}, {2, 9, 0, 450, 18},
        {2, 10, 1, 400, 15}, {2, 50, 5, 200, 1},  {2, 55, 5, 200, 1},  {2, 56, 6, 200, 1},
        {2, 59, 6, 200, 1},  {4, 0, 0, 450, 18},  {4, 35, 0, 450, 18}, {4, 49, 0, 450, 18},
    };
    for (const Case& c : cases) {
        for (const std::int32_t fallMode : {0, 1}) {
            SCOPED_TRACE(testing::Message()
                         << "mode " << c.mode << " count " << c.count << " fallMode " << fallMode);
            start(c.mode, fallMode);
            // Keeps a mode 3 game from being won at the next piece, which would end it before a
            // speed is set.
            state.rubbleMarks.at(21, 1) = 1;
            // The count goes into the counter that the mode reads, and the other one stays 0.
            state.rowsThisLevel = c.mode == 2 ? 0 : c.count;
            state.matchesThisLevel = c.mode == 2 ? c.count : 0;
            state.subRowOffsetPx = 10;
            state.stepPhase = 2;

            nextPiece(state);

            const std::int32_t interval = fallMode == 0 ? c.rowByRowMs : c.smoothMs;
            EXPECT_EQ(state.speedStage, c.stage);
            EXPECT_EQ(state.fallInterval, interval);
            EXPECT_EQ(state.baseInterval, interval);
            EXPECT_EQ(state.level, 0);
            // Only smooth fall uses the offset within a row, so the new piece's clean start is
            // checked for that mode alone.
            if (fallMode == 1) {
                EXPECT_EQ(state.subRowOffsetPx, 0);
                EXPECT_EQ(state.stepPhase, 0);
            }
        }
    }
}

// In mode 2 the count is the matches; rows do not speed the fall up.
TEST_F(NextPiece, ModeTwoIgnoresRowsForTheSpeed) {
    start(2, 0);
    // In mode 0 these 45 rows would mean stage 4 and 200 ms.
    state.rowsThisLevel = 45;
    state.matchesThisLevel = 0;
    nextPiece(state);
    EXPECT_EQ(state.speedStage, 0);
    EXPECT_EQ(state.fallInterval, 450);
}

// While the drop is held in smooth mode, stage 0 keeps the interval it had;
// later stages set theirs.
TEST_F(NextPiece, HeldSmoothDropKeepsTheIntervalOnlyAtStageZero) {
    start(0, 1);
    state.fallMode = 2;
    // No stage sets 37, so finding it afterwards shows that the interval was left alone, and the
    // base interval must take it over.
    state.fallInterval = 37;
    state.subRowOffsetPx = 6;
    nextPiece(state);
    EXPECT_EQ(state.fallInterval, 37);
    EXPECT_EQ(state.baseInterval, 37);

    // 12 / 10 gives stage 1, whose smooth interval of 15 replaces the kept 37 although the drop is
    // still held.
    state.rowsThisLevel = 12;
    nextPiece(state);
    EXPECT_EQ(state.fallInterval, 15);
    EXPECT_EQ(state.speedStage, 1);
}

// ------------------------------------------------------------------ mode 3

TEST_F(NewGame, ModeThreeRubbleStartsAtTheChosenDepthWithMarks) {
    // First rubble row for choices 1 to 5, so choice 1 fills rows 17 to 21 and choice 5 rows 7 to
    // 21, still clear of the bar in rows 0 to 3.
    const int startRows[] = {17, 13, 11, 9, 7};
    for (std::int32_t choice = 1; choice <= 5; ++choice) {
        SCOPED_TRACE(testing::Message() << "depth choice " << choice);
        const int firstRow = startRows[choice - 1];
        state.rubbleDepthChoice = choice;
        state.rubbleMarks.at(2, 2) = 1; // an old mark goes
        start(3);
        EXPECT_EQ(rubbleStartRow(choice), firstRow);

        for (int row = 0; row < kWellRows; ++row) {
            for (int col = 1; col <= 12; ++col) {
                const std::int32_t cell = state.well.at(row, col);
                const std::int32_t mark = state.rubbleMarks.at(row, col);
                if (row == kFloorRow) {
                    EXPECT_EQ(cell, kWallCell);
                    EXPECT_EQ(mark, 0);
                } else if (row < firstRow) {
                    const bool bar = col == 7 && row <= 3;
                    EXPECT_EQ(cell, bar ? 'A' : kEmptyCell) << row << "," << col;
                    EXPECT_EQ(mark, 0);
                } else {
                    EXPECT_TRUE(cell == kEmptyCell || (cell >= 'A' && cell <= 'D'))
                        << row << "," << col << ": " << cell;
                    // Marks mirror the rubble exactly: 1 under a block, 0 under a gap. The game is
                    // won by clearing marks, so a mark under a gap could never be cleared with a
                    // block.
                    EXPECT_EQ(mark, cell == kEmptyCell ? 0 : 1) << row << "," << col;
                }
            }
        }
        EXPECT_EQ(state.screenMode, kScreenModeGame);
    }
}

TEST_F(NextPiece, ModeThreeIsWonWhenTheLastMarkIsCleared) {
    start(3);
    fillGrid(state.rubbleMarks, 0);
    state.rubbleMarks.at(21, 12) = 1;

    nextPiece(state);
    // Has to stop here: if the game were already over, the win expected below would prove nothing.
    ASSERT_EQ(state.gameOver, 0) << "one mark still left";

    state.rubbleMarks.at(21, 12) = 0;
    state.rubbleMarks.at(0, 0) = 1; // walls do not count
    // Empties the well of the starting rubble, so that the scan at the end can only find blocks of
    // a piece put in by the last call.
    resetWell(state.well);
    const std::int32_t score = state.gameScore;
    services.forget();
    nextPiece(state);

    EXPECT_EQ(state.gameOver, 1) << "the game ends over its well";
    EXPECT_EQ(state.gameWon, 1);
    EXPECT_EQ(state.gameOverCounter, 0);
    EXPECT_EQ(state.screenMode, kScreenModeGame) << "the flow shows the card, then leaves";
    EXPECT_EQ(state.gameScore, score);
    EXPECT_TRUE(services.sounds.empty()) << "no game-over sound for a win";
    EXPECT_TRUE(services.textures.empty()) << "no game-over picture for a win";
    for (int row = 0; row <= kLastPlayRow; ++row) {
        for (int col = kFirstPlayColumn; col <= kLastPlayColumn; ++col) {
            EXPECT_EQ(state.well.at(row, col), kEmptyCell)
                << "the piece that was to fall is gone: " << row << "," << col;
        }
    }
}

// A row counts while any of its cells keeps a mark, however many it has;
// the walls and the floor never count.
TEST_F(NextPiece, RubbleRowsLeftCountsTheRowsThatKeepAMark) {
    struct Mark {
        int row;
        int col;
    };
    struct Case {
        const char* what;
        std::vector<Mark> marks;
        int rows;
    };
    // The last case lists no marks; the loop below knows it by its row count and sets one mark in
    // each of the 22 play rows.
    const Case cases[] = {
        {"no mark", {}, 0},
        {"one cell", {{21, 12}}, 1},
        {"three cells of one row", {{20, 1}, {20, 6}, {20, 12}}, 1},
        {"rows far apart", {{0, 3}, {9, 9}, {21, 1}}, 3},
        {"walls and floor", {{5, 0}, {5, 13}, {kFloorRow, 4}}, 0},
        {"every play row", {}, kLastPlayRow + 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fillGrid(state.rubbleMarks, 0);
        for (const Mark& m : c.marks) {
            state.rubbleMarks.at(m.row, m.col) = 1;
        }
        if (c.rows == kLastPlayRow + 1) {
            for (int row = 0; row <= kLastPlayRow; ++row) {
                // Spreads the marks over all twelve columns: row 0 uses column 1, row 11 column
                // 12, and row 12 starts again at column 1.
                state.rubbleMarks.at(row, 1 + row % 12) = 1;
            }
        }
        EXPECT_EQ(rubbleRowsLeft(state), c.rows);
    }
}

TEST_F(NewGame, ModeThreeStartsWithARubbleRowCountOfItsDepth) {
    for (const std::int32_t depth : {1, 3, 5}) {
        SCOPED_TRACE(depth);
        state.rubbleDepthChoice = depth;
        start(3);
        int marked = 0;
        // The expected count is taken from the marks rather than from the depth. Depth 3 starts at
        // row 11 and gives at most 11 rows, but a row without any block would not count.
        for (int row = rubbleStartRow(depth); row <= kLastPlayRow; ++row) {
            for (int col = 1; col <= 12; ++col) {
                if (state.rubbleMarks.at(row, col) != 0) {
                    ++marked;
                    // One mark is enough; going on would count the row again for each further
                    // block.
                    break;
                }
            }
        }
        EXPECT_EQ(rubbleRowsLeft(state), marked);
        EXPECT_GT(marked, 0);
    }
}

// ------------------------------------------------------------------ mode 4

// Counts the nextPiece calls after which the floor rose, over `pieces`
// pieces without a cleared row.
std::vector<int> risesOver(GameState& state, int pieces) {
    std::vector<int> rises;
    for (int k = 1; k <= pieces; ++k) {
        nextPiece(state);
        // Each preview adds one to the count and a rise sets it to 0, so 0 right after the call
        // means the floor rose in it. A row cleared in between would blur this, so callers must
        // not clear any.
        if (state.piecesSinceClear == 0) {
            rises.push_back(k);
        }
    }
    return rises;
}

TEST_F(NextPiece, ModeFourRisesEveryTenMinusPacePreviews) {
    struct Case {
        std::int32_t pace;
        std::vector<int> rises;
    };
    // The rise comes every 10 - pace previews: pace 3 gives 7 and 14, and pace 1 gives 9, with 18
    // lying beyond the 15 pieces.
    const Case cases[] = {{5, {5, 10, 15}}, {1, {9}}, {3, {7, 14}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "pace " << c.pace);
        state.risePaceChoice = c.pace;
        start(4);
        // The start has already counted one preview; without this, pace 5 would rise at piece 4
        // instead of 5.
        state.piecesSinceClear = 0;
        EXPECT_EQ(risesOver(state, 15), c.rises);
    }
}

// Before every piece the count says how many more pieces come until the
// floor rises, whatever happened before: a rise, a cleared row, a hold.
TEST_F(NextPiece, PiecesToNextRiseCountsTheNextPiecesToTheRise) {
    struct Case {
        std::int32_t pace;
        int clearAfter; // a row clears at this landing; 0 for none
        bool holdFirst;
    };
    const Case cases[] = {{5, 0, false}, {1, 0, false}, {3, 4, false}, {2, 0, true}, {4, 2, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "pace " << c.pace << ", clear after " << c.clearAfter
                                        << ", hold " << c.holdFirst);
        state.risePaceChoice = c.pace;
        start(4);
        resetWell(state.well);
        if (c.holdFirst) {
            promoteNextPiece(state); // the hold brings the next piece
        }
        constexpr int kPieces = 24;
        std::vector<std::int32_t> shown;
        std::vector<int> rises;
        for (int k = 1; k <= kPieces; ++k) {
            // Read before the call, so it is a forecast. At pace 5 without a clear the start has
            // counted one preview, so pieces 1 to 4 show 4, 3, 2, 1, the floor rises at piece 4,
            // and piece 5 shows 5.
            shown.push_back(piecesToNextRise(state));
            if (k == c.clearAfter) {
                test::setBottomRows(state.well, {"|AAAAAAAAAAAA|"});
                clearFullRows(state);
            }
            nextPiece(state);
            if (state.piecesSinceClear == 0) {
                rises.push_back(k);
            }
        }
        ASSERT_GE(rises.size(), 2U);
        std::size_t next = 0;
        // Stops at the last rise seen, because later forecasts have no rise to compare with; this
        // also keeps the search below inside the list.
        for (int k = 1; k <= rises.back(); ++k) {
            while (rises[next] < k) {
                ++next;
            }
            // A forecast made before the clear cannot know of it: at pace 3 piece 1 shows 6, but
            // the row cleared at piece 4 puts that rise off. Forecasts whose rise came before the
            // clear are still compared.
            if (k <= c.clearAfter && rises[next] > c.clearAfter) {
                continue; // the cleared row starts the count again
            }
            EXPECT_EQ(shown[static_cast<std::size_t>(k - 1)], rises[next] - k + 1)
                << "before piece " << k;
        }
    }
}

TEST_F(NextPiece, ModeFourRiseMovesRowsUpAndLosesRowOne) {
    state.risePaceChoice = 5;
    start(4);
    resetWell(state.well);
    test::setRows(state.well, 0, {"|B           |", "|C           |", "|D           |"});
    test::setBottomRows(state.well, {"|  E         |", "|   F        |"});
    // Pace 5 rises at 10 - 5 = 5 previews.
    state.piecesSinceClear = 4; // the next preview is the fifth

    nextPiece(state);

    EXPECT_EQ(state.piecesSinceClear, 0);
    // Row 0 stays where it is, and row 1 takes the D of row 2, so the C that was in row 1 is lost.
    // Only the wall and the first two columns are compared, which leaves out a piece standing in
    // the middle.
    EXPECT_EQ(rowText(state.well, 0).substr(0, 3), "|B ");
    EXPECT_EQ(rowText(state.well, 1).substr(0, 3), "|D ");
    EXPECT_EQ(rowText(state.well, 19), "|  E         |");
    EXPECT_EQ(rowText(state.well, 20), "|   F        |");
    // The row that comes in at the bottom may hold blocks or gaps, so only the range of its cells
    // is checked.
    const std::string fresh = rowText(state.well, 21);
    for (int col = 1; col <= 12; ++col) {
        const char c = fresh[static_cast<std::size_t>(col)];
        EXPECT_TRUE(c == ' ' || (c >= 'A' && c <= 'D')) << col << ": " << c;
    }
    EXPECT_EQ(rowText(state.well, kFloorRow), "||||||||||||||");
}

} // namespace
} // namespace plorix
