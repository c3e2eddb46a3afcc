/*
 * Tests of the running game: how a piece falls, moves, turns, drops and lands, and how the play
 * clock times it. Each PlayLoop test prepares the fixture's shared state with startEmpty, puts a
 * piece in with fallingPiece, and then drives it at one of four levels: fallStep alone, step for
 * input, advancePlayClock for the clock, or frame for input followed by the clock. The clock only
 * raises a fall request, and the next input carries it out, so frame counts in the expectations
 * include that one-frame delay. Time is whatever a test passes in or stores in services.now, so
 * nothing waits for real time.
 */
#include "game/play/fall_step.h"
#include "game/play/pieces.h"
#include "game/play/play_clock.h"
#include "game/play/play_input.h"
#include "play_test_support.h"

#include <gtest/gtest.h>
#include <string>
#include <string_view>
#include <vector>

namespace plorix {
namespace {

using test::rowsText;
using Rows = std::vector<std::string>;

// Pictures are read as four rows of four cells. This one fills picture column 1 in all four rows;
// a cell lands in well column pieceX + picture column + 1, because column 0 is the left wall. With
// pieceX 5 the bar therefore stands in well column 7.
constexpr std::string_view kBar = " A   A   A   A  ";
constexpr std::string_view kLyingBar = "    AAAA        ";
// Row by row this is " D  ", " DD ", " D  " and an empty row: the long side stands in picture
// column 1 and the stem points to column 2. kTeeStemLeft has its stem in column 0 instead.
constexpr std::string_view kTeeStemRight = " D   DD  D      ";
constexpr std::string_view kTeeStemLeft = " D  DD   D      ";
constexpr std::uint32_t kStartMs = 5000;
constexpr std::uint32_t kFrameMs = 16;
// Long enough that no fall is requested during a test that does not want one.
constexpr std::int32_t kNeverMs = 1'000'000;

// Holds no data of its own: the helpers work on the fixture's state and services. Loops over cases
// call startEmpty at the top of each pass, and their sound, score and picture expectations rely on
// it beginning afresh.
class PlayLoop : public test::PlayFixture {
protected:
    // A running game in `mode` on an empty well, with every play-clock stamp
    // at kStartMs and no piece written.
    void startEmpty(GameMode mode, std::int32_t fallMode) {
        // Comes first because it sets up a whole new game; everything below then overrides parts
        // of it. Options that start reads, such as timeLimit, must be set before startEmpty, while
        // values a test wants to force, such as fallInterval, must be set after it.
        start(mode, fallMode);
        resetWell(state.well);
        // Controls released, as the input mapping leaves them between games.
        state.leftClickFlag = state.rightClickFlag = state.middleClickFlag = 0;
        state.wheelUpFlag = state.wheelDownFlag = state.swapClickFlag = 0;
        state.playKeys = PlayKeys{};
        // With equal stamps every period is measured from kStartMs, so a test can work out when a
        // tick is due from the time it passes in.
        for (int tick = 0; tick < kPlayClockTickCount; ++tick) {
            state.timerStamps[static_cast<std::size_t>(tick)] = kStartMs;
        }
        state.playTimeCountedToMs = kStartMs;
        services.now = kStartMs;
    }

    // Places `picture` as a falling piece and, in row-by-row mode, writes it
    // as the game keeps it between moves.
    void fallingPiece(std::string_view picture, int box, int x, int y, PieceIndex index = 1) {
        // In fall mode 0 the piece's own cells are part of the well between moves, so a test that
        // skipped the stamping would start from a state the game doesn't keep. The smooth modes
        // leave the well without the piece. state.fallMode must have its final value before this
        // call.
        place(picture, box, index, x, y);
        if (state.fallMode == 0) {
            stampPiece(state);
        }
    }

    // One frame as the screen flow runs it: input, then the play clock.
    void frame(std::uint32_t nowMs) {
        services.now = nowMs;
        // Input runs before the clock, so a fall requested by the clock in frame k is carried out
        // in frame k + 1. The live check comes after input because input itself can end the game,
        // by a landing or a time-out.
        handlePlayInput(state, nowMs);
        if (playIsLive(state)) {
            advancePlayClock(state, nowMs);
        }
    }

    // Play's part of a frame at the services' time.
    void step() { handlePlayInput(state, services.now); }

    // A fresh press of `action`'s key in one frame; the key is let go
    // before the next.
    void press(PlayAction action) {
        // Noting an empty set first makes the key count as newly pressed even if the previous
        // press used the same action. The reset after the step clears only keysHeld; the next
        // press notes the release.
        notePlayKeysHeld(state.playKeys, PlayActionSet{});
        state.playKeys.keysHeld.set(playActionIndex(action));
        step();
        state.playKeys.keysHeld.reset();
    }
};

// ------------------------------------------------------------------ falling

TEST_F(PlayLoop, RowByRowFallFollowsTheClockAndLandsOnTheFloor) {
    startEmpty(0, 0);
    ASSERT_EQ(state.fallInterval, 450);
    fallingPiece(kBar, 4, 5, 0, 0);

    // Collects the frame number at which each new row is reached. A landing shows as pieceY
    // jumping back towards 0 for the next piece, and the limit of 2000 frames ends the loop if
    // that never happens.
    std::vector<int> rowFrames;
    int lastY = 0;
    int k = 1;
    for (; k < 2000; ++k) {
        frame(kStartMs + kFrameMs * static_cast<std::uint32_t>(k));
        if (state.pieceY < lastY) {
            break; // landed, the next piece spawned
        }
        if (state.pieceY != lastY) {
            rowFrames.push_back(k);
            lastY = state.pieceY;
        }
    }
    // The request fires once more than 450 ms have passed (29 frames of
    // 16 ms) and the step follows in the next frame's input.
    ASSERT_GE(rowFrames.size(), 18U);
    // 28 frames are 448 ms, not enough; 29 are 464 ms, so the request is raised in frame 29 and
    // the first step taken in frame 30. The stamp then moves to frame 29, the next request comes
    // in frame 58 and the next step in frame 59, hence the constant gap of 29.
    EXPECT_EQ(rowFrames[0], 30);
    for (std::size_t r = 1; r < rowFrames.size(); ++r) {
        EXPECT_EQ(rowFrames[r] - rowFrames[r - 1], 29) << "row " << r;
    }
    EXPECT_EQ(lastY, 18);
    // The landing takes one more full interval after the bar reaches row 18: the step that finds
    // the floor is requested like any other. The bar then fills rows 18 to 21.
    EXPECT_EQ(k, rowFrames.back() + 29);
    for (int row = 18; row <= 21; ++row) {
        EXPECT_EQ(state.well.at(row, 7), 'A') << row;
    }
    EXPECT_EQ(state.pieceY, 0);
    EXPECT_EQ(services.count(SoundEffect::Pling), 1);
}

TEST_F(PlayLoop, SmoothFallTakesThirteenStepsARow) {
    startEmpty(0, 1);
    fallingPiece(kBar, 4, 5, 3);
    std::vector<std::pair<int, int>> steps;
    // 26 steps are two full rows. From row 3 the offset runs 2, 4, up to 24 in twelve steps, and
    // the thirteenth moves to row 4 with offset 0 instead of showing 26. An offset of a whole row
    // must never remain, or the same position would have two descriptions.
    for (int k = 0; k < 26; ++k) {
        fallStep(state);
        steps.emplace_back(state.pieceY, state.subRowOffsetPx);
    }
    std::vector<std::pair<int, int>> expected;
    for (const int row : {3, 4}) {
        for (int offset = 2; offset <= 24; offset += 2) {
            expected.emplace_back(row, offset);
        }
        expected.emplace_back(row + 1, 0);
    }
    EXPECT_EQ(steps, expected);
    EXPECT_TRUE(test::rowsEmpty(state.well, 0, kLastPlayRow)) << "not written while falling";
}

TEST_F(PlayLoop, RowByRowAndHeldSmoothDropMoveAWholeRowPerStep) {
    for (const std::int32_t fallMode : {0, 2}) {
        SCOPED_TRACE(testing::Message() << "fallMode " << fallMode);
        startEmpty(0, 0);
        // Set before fallingPiece, which reads it to decide whether to write the piece into the
        // well.
        state.fallMode = fallMode;
        fallingPiece(kBar, 4, 5, 3);
        // In mode 2 the first step has to discard the leftover offset and phase as well as advance
        // the row, so the piece goes from row 3 plus 10 pixels to exactly row 4, not to row 4 plus
        // 10.
        state.subRowOffsetPx = fallMode == 2 ? 10 : 0; // a drop begun between rows
        state.stepPhase = fallMode == 2 ? 2 : 0;
        fallStep(state);
        EXPECT_EQ(state.pieceY, 4);
        EXPECT_EQ(state.subRowOffsetPx, 0);
        EXPECT_EQ(state.stepPhase, 0);
        fallStep(state);
        EXPECT_EQ(state.pieceY, 5);
    }
}

// ------------------------------------------------------ moves and turns

// The bar stands in column 7, rows 5 to 8; a block lies in column 6 one row
// below its foot.
TEST_F(PlayLoop, SmoothFallRefusesMovesThatCollideOneRowLower) {
    for (const std::int32_t fallMode : {0, 1, 2}) {
        SCOPED_TRACE(testing::Message() << "fallMode " << fallMode);
        startEmpty(0, fallMode);
        state.fallInterval = kNeverMs;
        // Moved left, the bar would fill column 6 in rows 5 to 8, which is free, so row-by-row
        // fall allows it. A smoothly falling piece also reaches into the row below, where rows 6
        // to 9 would meet this block at row 9.
        state.well.at(9, 6) = 'C';
        fallingPiece(kBar, 4, 5, 5);
        press(PlayAction::moveLeft);
        EXPECT_EQ(state.pieceX, fallMode == 0 ? 4 : 5);
        if (fallMode == 0) {
            EXPECT_EQ(rowsText(state.well, 5, 9), (Rows{
                                                      "|     A      |",
                                                      "|     A      |",
                                                      "|     A      |",
                                                      "|     A      |",
                                                      "|     C      |",
                                                  }));
        }
    }
}

TEST_F(PlayLoop, SmoothFallRefusesTurnsThatCollideOneRowLower) {
    for (const std::int32_t fallMode : {0, 1}) {
        SCOPED_TRACE(testing::Message() << "fallMode " << fallMode);
        startEmpty(0, fallMode);
        // The turned bar would lie in row 6, columns 6 to 9, which is free. One row lower it would
        // cover column 8 of row 7, so only the smooth fall refuses the turn. The standing bar in
        // column 7 doesn't touch the block.
        state.well.at(7, 8) = 'C'; // under the middle of the lying bar
        fallingPiece(kBar, 4, 5, 5);
        press(PlayAction::turnOther);
        EXPECT_EQ(state.currentPiece.picture(), fallMode == 0 ? kLyingBar : kBar);
        EXPECT_EQ(services.count(SoundEffect::Dreh), fallMode == 0 ? 1 : 0);
    }
}

TEST_F(PlayLoop, TurnIntoTheWallIsUndoneSilently) {
    startEmpty(0, 0);
    // With pieceX -1 the lying bar would cover columns 0 to 3, and column 0 is the wall. The turn
    // has to be taken back, and since this is row-by-row fall the old cells must also be in the
    // well again afterwards.
    fallingPiece(kBar, 4, -1, 6); // the bar in column 1
    state.wheelDownFlag = 1;
    step();
    EXPECT_EQ(state.currentPiece.picture(), kBar);
    EXPECT_EQ(services.count(SoundEffect::Dreh), 0);
    for (int row = 6; row <= 9; ++row) {
        EXPECT_EQ(state.well.at(row, 1), 'A') << "written back as it was, row " << row;
    }
}

TEST_F(PlayLoop, TurnsDisarmTheTee) {
    startEmpty(0, 0);
    fallingPiece(kBar, 4, 5, 6);
    // Armed directly instead of by key, so the test depends only on the turn clearing it. The
    // piece needn't be a tee for that.
    state.turnArmed = 1;
    state.wheelUpFlag = 1;
    step();
    EXPECT_EQ(state.currentPiece.picture(), kLyingBar);
    EXPECT_EQ(state.turnArmed, 0);
    EXPECT_EQ(services.count(SoundEffect::Dreh), 1);
    EXPECT_EQ(test::rowText(state.well, 7), "|     AAAA   |");
}

TEST_F(PlayLoop, ClassicHoldSwapsThePreviewAndNeedsTheHoldOption) {
    startEmpty(0, 0);
    state.classicHoldOption = 1;
    fallingPiece(kBar, 4, 5, 4);
    // Copied before the first press, so the later comparison is with the preview as it stood
    // before the hold took it. In this classic form the falling bar stays in play, and the
    // previewed piece is the one that goes into the hold.
    const PieceGrid preview = state.previewPiece;
    state.holdOption = 0;
    press(PlayAction::hold);
    EXPECT_EQ(state.heldFilled, 0);

    state.holdOption = 1;
    state.turnArmed = 1;
    press(PlayAction::hold);
    EXPECT_EQ(state.heldFilled, 1);
    EXPECT_EQ(state.heldPiece, preview);
    EXPECT_EQ(state.turnArmed, 0);
    EXPECT_EQ(state.currentPiece.picture(), kBar);
}

// Each play action reads the key bound to it; Delete keeps its fixed action
// (arming the upright-T turn) only while no bindable action has it: one
// key does one thing.
TEST_F(PlayLoop, EachActionHasItsBoundKeyAndTheFixedKeyGivesWayToBindings) {
    constexpr std::int32_t kLetterJ = 9;
    constexpr std::int32_t kNone = -1;
    struct Case {
        std::string_view name;
        void (*bind)(GameState&);
        PlayActionKeyCodes codes; // moveLeft, moveRight, softDrop, hardDrop, turn,
                                  // turnOther, hold, armTeeTurn, pause
    };
    // In the last two cases the armTeeTurn entry turns to kNone, because its fixed key now belongs
    // to pause or hardDrop. The old key of the rebound action, 15 or 40, is then bound to nothing.
    const Case cases[] = {
        {"shipped", [](GameState&) {}, {29, 28, 27, 40, 26, 333, 444, 555, 15}},
        {"hold on J",
         [](GameState& s) { s.holdKeyCode = kLetterJ; },
         {29, 28, 27, 40, 26, 333, kLetterJ, 555, 15}},
        {"the other turn on J",
         [](GameState& s) { s.turnOtherKeyCode = kLetterJ; },
         {29, 28, 27, 40, 26, kLetterJ, 444, 555, 15}},
        {"pause on Delete",
         [](GameState& s) { s.pauseKeyCode = kArmTeeTurnKeyCode; },
         {29, 28, 27, 40, 26, 333, 444, kNone, 555}},
        {"hard drop on Delete",
         [](GameState& s) { s.hardDropKeyCode = kArmTeeTurnKeyCode; },
         {29, 28, 27, 555, 26, 333, 444, kNone, 15}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new GameState for every case instead of the fixture's, so the shipped bindings apply
        // and no earlier rebinding carries over.
        GameState s;
        c.bind(s);
        EXPECT_EQ(playActionKeyCodes(s), c.codes);
    }
}

// ------------------------------------------------------------------ the drop

// A soft drop held by key or button falls a row at once and then one every
// 50 ms; only a drop still held at the landing earns its rows, and it ends
// there: the next piece stays put until a new press.
TEST_F(PlayLoop, DropBonusCountsOnlyWhenTheDropIsHeldAtTheLanding) {
    struct Case {
        std::string_view name;
        bool byKey;
        bool releaseLast;
        int bonus;
    };
    const Case cases[] = {
        {"held button", false, false, 16},
        {"held key", true, false, 16},
        {"released one step early", false, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startEmpty(0, 0);
        state.fallInterval = kNeverMs;
        // 20 rows per second make one row per 50 ms, which is the time step of the loop below.
        state.softDropRowsPerSecond = 20;
        fallingPiece(kBar, 4, 5, 2);
        state.middleClickFlag = c.byKey ? 0 : 1;
        state.playKeys.keysHeld.set(playActionIndex(PlayAction::softDrop), c.byKey);
        // The first step, at time 0, already moves a row, so 16 steps take the bar from row 2 to
        // row 18, where it rests on the floor. The bonus is the distance from dropStartRow: 18 - 2
        // = 16.
        for (int k = 0; k < 16; ++k) {
            services.now = kStartMs + 50 * static_cast<std::uint32_t>(k);
            step();
        }
        ASSERT_EQ(state.pieceY, 18) << "one row per 50 ms";
        ASSERT_EQ(state.dropStartRow, 2);
        // Once the button is released nothing pushes the piece down, and step never runs the
        // clock. The request is therefore raised by hand to make the piece land, this time without
        // a held drop and so without a bonus.
        if (c.releaseLast) {
            state.middleClickFlag = 0;
            state.fallRequest = 1;
        }
        services.now += 50;
        step();

        EXPECT_EQ(state.pieceY, 0) << "landed, next piece";
        EXPECT_EQ(state.gameScore, c.bonus);
        EXPECT_EQ(state.dropHeld, 0);
        EXPECT_FALSE(isActive(state.playKeys, PlayAction::softDrop));
        // Ten drop intervals pass without the test having let go in the held cases. If the landing
        // didn't end the drop, the new piece would leave row 0 here.
        services.now += 500;
        step();
        EXPECT_EQ(state.pieceY, 0) << "the held drop does not take the next piece";
    }
}

TEST_F(PlayLoop, SoftDropInSmoothFallMovesWholeRowsAndReturnsToTheBaseInterval) {
    startEmpty(0, 1);
    fallingPiece(kBar, 4, 5, 2);
    // The two intervals differ on purpose, so a drop that left fallInterval alone would show as
    // 99. The 99 is written again before the release, since that must restore the base value
    // independently of the press.
    state.baseInterval = 18;
    state.fallInterval = 99;
    state.middleClickFlag = 1;
    step();
    EXPECT_EQ(state.fallMode, 2);
    EXPECT_EQ(state.fallInterval, 18);
    EXPECT_EQ(state.pieceY, 3);
    services.now += 50;
    step();
    EXPECT_EQ(state.pieceY, 4);

    state.fallInterval = 99;
    state.middleClickFlag = 0;
    step();
    EXPECT_EQ(state.fallMode, 1);
    EXPECT_EQ(state.fallInterval, 18);
    EXPECT_EQ(state.dropHeld, 0);
}

// ----------------------------------------------------------- the landing

TEST_F(PlayLoop, ArmedTeeLandsWithItsStemDownWhereItFits) {
    struct Case {
        std::string_view name;
        std::string_view picture;
        bool arm;
        bool blocker;
        bool moveAfterArming;
        Rows landed; // rows 19 to 21
    };
    const Rows stemDown{"|            |", "|    DDD     |", "|     D      |"};
    // The blocker sits at row 20, column 5, just where the left arm of the stem-down tee would go,
    // so the tee lands unturned beside it. In the last case the move shifts the tee from column 6
    // to column 7 and also cancels the arming.
    const Case cases[] = {
        {"stem right", kTeeStemRight, true, false, false, stemDown},
        {"stem left", kTeeStemLeft, true, false, false, stemDown},
        {"not armed", kTeeStemRight, false, false, false,
         Rows{"|     D      |", "|     DD     |", "|     D      |"}},
        {"does not fit", kTeeStemRight, true, true, false,
         Rows{"|     D      |", "|    ADD     |", "|     D      |"}},
        {"disarmed by a move", kTeeStemLeft, true, false, true,
         Rows{"|      D     |", "|     DD     |", "|      D     |"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startEmpty(0, 0);
        state.fallInterval = kNeverMs;
        if (c.blocker) {
            state.well.at(20, 5) = 'A';
        }
        fallingPiece(c.picture, 3, 4, 12, 3);
        if (c.arm) {
            press(PlayAction::armTeeTurn);
            EXPECT_EQ(state.turnArmed, 1);
        }
        if (c.moveAfterArming) {
            press(PlayAction::moveRight);
        }
        // A spawned piece starts in row 0, so pieceY returning to 0 marks the landing. The tee
        // must start below row 0, as it does here at row 12, or the loop would end before the
        // first step.
        while (state.pieceY != 0) {
            fallStep(state);
        }
        EXPECT_EQ(rowsText(state.well, 19, 21), c.landed);
        EXPECT_EQ(state.turnArmed, 0);
    }
}

TEST_F(PlayLoop, LandingSoundFollowsTheTileStyle) {
    struct Case {
        std::int32_t tileStyle;
        int sound; // -1 for none
    };
    const Case cases[] = {
        {0, soundIndex(SoundEffect::AufschlN)},
        {132, soundIndex(SoundEffect::AufschlN)},
        {66, soundIndex(SoundEffect::AufschlHohl)},
        {198, soundIndex(SoundEffect::AufschlGummi)},
        {264, soundIndex(SoundEffect::Pling)},
        {330, soundIndex(SoundEffect::Pling)},
        {33, -1},
        {100, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "tile style " << c.tileStyle);
        startEmpty(0, 0);
        state.tileStyle = c.tileStyle;
        // At row 18 the bar already stands on the floor, so a single fall step lands it. It
        // completes no row, which leaves the landing sound as the only one expected in the list.
        fallingPiece(kBar, 4, 5, 18);
        fallStep(state);
        EXPECT_EQ(services.sounds, c.sound < 0 ? std::vector<int>{} : std::vector<int>{c.sound});
    }
}

TEST_F(PlayLoop, ModeTwoScoresALandingByMatchesOthersByRows) {
    struct Case {
        GameMode mode;
        std::string_view row21;
        int points;
    };
    for (const Case& c : {Case{2, "|ABAB   BABAB|", 20}, Case{0, "|            |", 40},
                          Case{1, "|            |", 40}}) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode);
        startEmpty(c.mode, 0);
        // The single C falls into the gap at column 7 and does two things at once: it completes
        // the row and makes three Cs in columns 5 to 7. Mode 2 removes just those three for 20
        // points and leaves the rest of the full row; modes 0 and 1 clear the whole row for 40.
        test::setBottomRows(state.well, {"|ABABCC BABAB|"});
        fallingPiece("C", 2, 6, 19);
        while (state.pieceY != 0) {
            fallStep(state);
        }
        EXPECT_EQ(test::rowText(state.well, 21), c.row21);
        EXPECT_EQ(state.gameScore, c.points);
    }
}

// The bar cannot leave the spawn: the landing still clears the row it
// completes, then the game is lost and no next piece comes.
TEST_F(PlayLoop, TopOutComesAfterTheLandingsRowClearing) {
    for (const std::int32_t theme : {0, 2}) {
        SCOPED_TRACE(testing::Message() << "theme " << theme);
        startEmpty(0, 0);
        state.backgroundTheme = theme;
        // The bar in column 7, rows 0 to 3, fills the one gap in row 3 while the B below it blocks
        // any fall. Clearing row 3 scores 40 and moves the bar's other three cells down to rows 1
        // to 3. Had the loss been decided first, neither would happen.
        test::setRows(state.well, 3, {"|AAAAAA AAAAA|"});
        for (int row = 4; row <= kLastPlayRow; ++row) {
            state.well.at(row, 7) = 'B';
        }
        fallingPiece(kBar, 4, 5, 0, 0);
        // Saved before the step because spawning a next piece would use up the preview. Finding
        // both values unchanged afterwards shows that no piece was drawn.
        const PieceIndex preview = state.previewPieceIndex;
        const PieceGrid previewPiece = state.previewPiece;
        state.fallRequest = 1;

        step();

        EXPECT_EQ(state.gameScore, 40);
        EXPECT_EQ(rowsText(state.well, 0, 4), (Rows{
                                                  "|            |",
                                                  "|      A     |",
                                                  "|      A     |",
                                                  "|      A     |",
                                                  "|      B     |",
                                              }));
        EXPECT_EQ(state.gameOver, 1);
        EXPECT_EQ(state.gameOverCounter, 0);
        ASSERT_EQ(services.textures.size(), 1U);
        EXPECT_EQ(services.textures[0].fileName, theme == 0 ? "gameover.png" : "gameover1.png");
        EXPECT_EQ(services.textures[0].slot, PictureSlot::pausePicture);
        // Either sound may accompany a loss, so the test asks for exactly one between them without
        // fixing which.
        const int lossSounds =
            services.count(SoundEffect::Erniedrigend) + services.count(SoundEffect::GameOver);
        EXPECT_EQ(lossSounds, 1);
        EXPECT_EQ(state.previewPieceIndex, preview);
        EXPECT_EQ(state.previewPiece, previewPiece);

        // Nothing acts on a lost game.
        const Well after = state.well;
        state.fallRequest = 1;
        state.wheelDownFlag = 1;
        press(PlayAction::moveRight);
        EXPECT_EQ(state.well, after);
        EXPECT_EQ(state.wheelDownFlag, 1);
    }
}

// ------------------------------------------------------- when play acts

TEST_F(PlayLoop, ActionsAndFallRunOnlyInALiveGame) {
    struct Case {
        std::string_view name;
        void (*apply)(GameState&);
    };
    const Case cases[] = {
        {"left for the title", [](GameState& s) { s.screenMode = kScreenModeTitle; }},
        {"on the peg board", [](GameState& s) { s.screenMode = kScreenModePegBoard; }},
        {"paused", [](GameState& s) { s.paused = 1; }},
        {"tutorial showing", [](GameState& s) { s.tutorialPage = 2; }},
        {"game over", [](GameState& s) { s.gameOver = 1; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startEmpty(0, 0);
        fallingPiece(kBar, 4, 5, 4);
        // Applied after the game and piece are set up, since startEmpty prepares a live game and
        // would undo the change.
        c.apply(state);
        const Well before = state.well;
        state.fallRequest = 1;
        state.wheelDownFlag = 1;
        state.middleClickFlag = 1;
        state.leftClickFlag = 1;
        press(PlayAction::armTeeTurn);

        EXPECT_EQ(state.well, before);
        EXPECT_EQ(state.pieceX, 5);
        EXPECT_EQ(state.pieceY, 4);
        EXPECT_EQ(state.currentPiece.picture(), kBar);
        EXPECT_EQ(state.turnArmed, 0);
        // The wheel flag and the fall request must still be pending, not just without effect:
        // input that isn't live leaves them unconsumed.
        EXPECT_EQ(state.wheelDownFlag, 1);
        EXPECT_EQ(state.fallRequest, 1);
        EXPECT_FALSE(isActive(state.playKeys, PlayAction::moveLeft))
            << "what is held while play stands still must be pressed again";
    }
}

// ------------------------------------------------------------- time-out

TEST_F(PlayLoop, TimedGameEndsAfterItsMinutesWithoutASound) {
    // Has to precede startEmpty: the new game takes its five minutes from this setting.
    state.timeLimit = 1;
    startEmpty(0, 0);
    ASSERT_EQ(state.minutesLeft, 5);
    fallingPiece(kBar, 4, 5, 0, 0);
    std::uint32_t now = kStartMs;
    for (int minute = 1; minute <= 5; ++minute) {
        // The minute tick needs more than 60,000 ms, hence the extra one. Each of these long
        // frames moves the bar by at most one row, so it stays far from the floor and no landing
        // adds a sound.
        now += 60'001;
        frame(now);
        EXPECT_EQ(state.minutesLeft, 5 - minute);
        EXPECT_EQ(state.gameOver, 0) << "the time-out is noticed by the next input";
    }
    step();
    EXPECT_EQ(state.gameOver, 1);
    EXPECT_EQ(state.gameOverCounter, 0);
    ASSERT_EQ(services.textures.size(), 1U);
    EXPECT_EQ(services.textures[0].fileName, "gameover.png");
    EXPECT_TRUE(services.sounds.empty());
}

TEST_F(PlayLoop, TimeOutNeedsALimitAndARunningGameButNotAnUnpausedOne) {
    struct Case {
        std::string_view name;
        std::int32_t timeLimit;
        std::int32_t screenMode;
        std::int32_t paused;
        bool ends;
    };
    const Case cases[] = {
        {"five minutes", 1, kScreenModeGame, 0, true},
        {"ten minutes, paused", 2, kScreenModeGame, 1, true},
        {"no limit", 0, kScreenModeGame, 0, false},
        {"on the title", 1, kScreenModeTitle, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        state.timeLimit = c.timeLimit;
        startEmpty(0, 0);
        // Forced to 0 in every case, including the one without a limit, so only the limit and the
        // screen decide whether the game ends. A paused game still times out.
        state.minutesLeft = 0;
        state.screenMode = c.screenMode;
        state.paused = c.paused;
        step();
        EXPECT_EQ(state.gameOver, c.ends ? 1 : 0);
    }
}

TEST_F(PlayLoop, AStandstillDoesNotCountTowardTheMinute) {
    state.timeLimit = 1;
    startEmpty(0, 0);
    state.fallInterval = kNeverMs;
    std::uint32_t now = kStartMs + 20'000;
    frame(now); // 20 s of play
    for (int k = 0; k < 3; ++k) {
        holdPlayClock(state, now + 1'000U * static_cast<std::uint32_t>(k)); // the first counts
    }
    // This frame ends the standstill, so the 30 s before it are left out. Play so far is 20,000
    // ms, and the next 40,000 bring it to exactly 60,000, which isn't yet more than a minute; the
    // 2 ms after that make the tick fire.
    now += 30'000; // standing still for 30 s
    frame(now);
    now += 40'000; // 60 s of play in all
    frame(now);
    EXPECT_EQ(state.minutesLeft, 5);
    now += 2;
    frame(now);
    EXPECT_EQ(state.minutesLeft, 4);
}

TEST_F(PlayLoop, TheTimePlayedLeavesOutStandstillsAndStopsAtTheEnd) {
    startEmpty(0, 0);
    state.fallInterval = kNeverMs;
    std::uint32_t now = kStartMs + 20'000;
    frame(now);
    EXPECT_EQ(state.playTimeMs, 20'000U);
    // The first hold still counts the time up to itself: 20,000 + 500 = 20,500. The frame 29,500
    // ms later only ends the pause, and the following 4,000 ms give 24,500.
    holdPlayClock(state, now + 500); // paused after another half second
    now += 30'000;
    frame(now);
    EXPECT_EQ(state.playTimeMs, 20'500U) << "the pause does not count";
    now += 4'000;
    frame(now);
    EXPECT_EQ(state.playTimeMs, 24'500U);
    state.gameOver = 1;
    now += 10'000;
    // Called directly because frame skips the clock once the game is no longer live.
    advancePlayClock(state, now); // the clock runs on under the game-over card
    EXPECT_EQ(state.playTimeMs, 24'500U) << "the card's time is not play";
}

// ------------------------------------------------------------ the clock

TEST_F(PlayLoop, EachTickFiresWhenMoreThanItsPeriodHasPassedAcrossTheWrap) {
    struct Tick {
        PlayClockTick tick;
        std::uint32_t periodMs;
    };
    const Tick ticks[] = {
        {PlayClockTick::flyAway, 1},     {PlayClockTick::fall, 450},
        {PlayClockTick::animation, 80},  {PlayClockTick::frames, 100},
        {PlayClockTick::minute, 60'000}, {PlayClockTick::fortyMs, 40},
    };
    // Elapsed time must come from unsigned subtraction. With 41 ms elapsed, now wraps to 25, yet
    // now minus stamp is still 41; comparing the two times directly would make now look earlier
    // than the stamp.
    const std::uint32_t stamp = 0xFFFFFFF0U; // 16 ms before the clock wraps
    for (const std::uint32_t elapsed :
         {0U, 1U, 2U, 40U, 41U, 80U, 81U, 100U, 101U, 250U, 251U, 450U, 451U, 60'000U, 60'001U}) {
        SCOPED_TRACE(testing::Message() << elapsed << " ms");
        startEmpty(0, 0);
        state.fallInterval = 450;
        for (int t = 0; t < kPlayClockTickCount; ++t) {
            state.timerStamps[static_cast<std::size_t>(t)] = stamp;
        }
        const std::uint32_t now = stamp + elapsed;
        advancePlayClock(state, now);
        for (const Tick& t : ticks) {
            // Strictly more than the period: at 450 ms the fall stamp stays put, at 451 it moves
            // to now. A stamp that moved without firing would lose time.
            const bool fired = elapsed > t.periodMs;
            EXPECT_EQ(tickStamp(state, t.tick), fired ? now : stamp)
                << "tick " << static_cast<int>(t.tick);
        }
        EXPECT_EQ(state.fallRequest, elapsed > 450 ? 1 : 0);
        EXPECT_EQ(services.animationTicks, elapsed > 80 ? 1 : 0);
        EXPECT_EQ(services.framesTicks, elapsed > 100 ? 1 : 0);
    }
}

TEST_F(PlayLoop, TicksActOnceAndNeverCatchUp) {
    startEmpty(0, 0);
    state.pulseStepReady = 1;
    state.flashFrame = 3;
    state.minutesLeft = 4;
    state.fallRequest = 0;

    const std::uint32_t later = kStartMs + 10 * 60'000; // ten minutes without a call
    advancePlayClock(state, later);
    // The second call has the same time, so nothing has elapsed and no tick may act again. The ten
    // minutes count as a single minute tick, taking minutesLeft from 4 to 3, because a stamp jumps
    // to now instead of advancing period by period.
    advancePlayClock(state, later);

    EXPECT_EQ(state.pulseStepReady, 0);
    EXPECT_EQ(state.flashFrame, 4);
    EXPECT_EQ(state.minutesLeft, 3);
    EXPECT_EQ(state.fallRequest, 1);
    EXPECT_EQ(services.animationTicks, 1);
    EXPECT_EQ(services.framesTicks, 1);

    // Counters already at 0 stay there.
    state.pulseStepReady = 0;
    advancePlayClock(state, later + 60'001);
    EXPECT_EQ(state.pulseStepReady, 0);
}

TEST_F(PlayLoop, FlashEndsEverywhereAfterTenFortyMillisecondTicks) {
    startEmpty(0, 0);
    state.flashFrame = 0;
    state.flashGrid.at(21, 4) = 1;
    std::uint32_t now = kStartMs;
    // Steps of 41 ms pass the 40 ms period once each. Nine ticks only count flashFrame up; the
    // tenth sets it back to 0 and fills the whole grid with -1, not just the marked cell.
    for (int tick = 1; tick <= 9; ++tick) {
        now += 41;
        advancePlayClock(state, now);
        EXPECT_EQ(state.flashFrame, tick);
        EXPECT_EQ(state.flashGrid.at(21, 4), 1);
    }
    now += 41;
    advancePlayClock(state, now);
    EXPECT_EQ(state.flashFrame, 0);
    for (const std::int32_t cell : state.flashGrid.cells) {
        EXPECT_EQ(cell, -1);
    }
}

TEST_F(PlayLoop, FlyingCellsRiseDriftOutwardsAndAreFreedAboveTheScreen) {
    startEmpty(0, 0);
    state.fallInterval = kNeverMs;
    // The first three values are x, y and the active mark. Slots 0 and 1 differ only in their side
    // of the screen, which decides the drift: 100 goes left, 400 goes right. Slot 2 is already
    // above the screen and gets freed, and slot 3 is inactive.
    state.flyAwaySlots[0] = {100, 50, 1, 2};
    state.flyAwaySlots[1] = {400, 50, 1, 3};
    state.flyAwaySlots[2] = {100, -30, 1, 4};
    state.flyAwaySlots[3] = {100, 50, 0, 5};
    state.flyAwaySlots[499] = {100, 50, 1, 6}; // beyond the slots the flight moves

    // 2 ms is the shortest time that passes the 1 ms flight period, so exactly one flight step is
    // taken.
    advancePlayClock(state, kStartMs + 2);

    const FlyAwaySlot& left = state.flyAwaySlots[0];
    // Checked as ranges because a step varies: 3 to 5 pixels up and 1 to 3 pixels sideways.
    EXPECT_GE(left.y, 45);
    EXPECT_LE(left.y, 47);
    EXPECT_GE(left.x, 97);
    EXPECT_LE(left.x, 99);
    const FlyAwaySlot& right = state.flyAwaySlots[1];
    EXPECT_GE(right.x, 401);
    EXPECT_LE(right.x, 403);
    EXPECT_EQ(state.flyAwaySlots[2].active, 0);
    EXPECT_EQ(state.flyAwaySlots[3].y, 50) << "a free slot does not move";
    EXPECT_EQ(state.flyAwaySlots[499].y, 50);
    EXPECT_EQ(state.flyAwaySlots[499].active, 1);
}

} // namespace
} // namespace plorix
