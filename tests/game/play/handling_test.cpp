// How play takes what the player holds: one action per press, keys held
// together, the auto-shift timed from each press, the soft and the hard
// drop. Frames run on an injected clock; the services' clock reads a few
// milliseconds later than the frame's, as the real clock moves on within a
// frame.

#include "game/play/fall_step.h"
#include "game/play/pieces.h"
#include "game/play/play_clock.h"
#include "game/play/play_input.h"
#include "play_test_support.h"

#include <gtest/gtest.h>
#include <initializer_list>
#include <string_view>
#include <vector>

namespace plorix {
namespace {

using enum PlayAction;

constexpr std::string_view kBar = " A   A   A   A  ";
constexpr std::uint32_t kStartMs = 5000;
constexpr std::uint32_t kFrameMs = 16;
// The services' clock runs this far ahead of the frame's.
constexpr std::uint32_t kLateReadMs = 3;
constexpr std::int32_t kNeverMs = 1'000'000;

PlayActionSet held(std::initializer_list<PlayAction> actions) {
    PlayActionSet set;
    for (const PlayAction action : actions) {
        set.set(playActionIndex(action));
    }
    return set;
}

class Handling : public test::PlayFixture {
protected:
    void SetUp() override {
        test::PlayFixture::SetUp();
        startWith(kFallModeRowByRow);
    }

    // A game on an empty well with the upright bar at (x, y), no fall due.
    void startWith(std::int32_t fallMode, int x = 1, int y = 2) {
        start(0, fallMode);
        resetWell(state.well);
        state.playKeys = PlayKeys{};
        state.fallInterval = kNeverMs;
        state.timerStamps.fill(kStartMs);
        now = kStartMs;
        place(kBar, 4, 0, x, y);
        if (fallMode == kFallModeRowByRow) {
            stampPiece(state);
        }
        services.forget();
    }

    // One frame `stepMs` after the last with `actions` held, as the screen
    // flow runs it: play, then the play clock.
    void frame(const PlayActionSet& actions, std::uint32_t stepMs = kFrameMs) {
        now += stepMs;
        services.now = now + kLateReadMs;
        state.playKeys.keysHeld = actions;
        handlePlayInput(state, now);
        if (playIsLive(state)) {
            advancePlayClock(state, now);
        }
    }

    // Frames for `ms` milliseconds with `actions` held.
    void holdFor(const PlayActionSet& actions, std::uint32_t ms) {
        for (std::uint32_t t = 0; t < ms; t += kFrameMs) {
            frame(actions);
        }
    }

    [[nodiscard]] int turns() const { return services.count(SoundEffect::Dreh); }
    [[nodiscard]] int landings() const { return services.count(SoundEffect::Pling); }

    std::uint32_t now = kStartMs;
};

// ------------------------------------------------------- one action a press

// How often a press acted: turns, cells moved, landings, swaps into hold.
struct TapCase {
    const char* what;
    PlayAction action;
    std::uint32_t holdMs;
    int withoutRepeat; // keyRepeat 0
    int withRepeat;    // keyRepeat 1
};

TEST_F(Handling, APressActsOnceAndOnlyAHeldMoveShiftsOn) {
    const TapCase cases[] = {
        {"turn, tapped", turn, 60, 1, 1},
        {"turn, held", turn, 1000, 1, 1},
        {"other turn, tapped", turnOther, 60, 1, 1},
        {"other turn, held", turnOther, 1000, 1, 1},
        {"move, tapped", moveRight, 60, 1, 1},
        {"move, held just under the delay", moveRight, 160, 1, 1},
        {"move, held", moveRight, 1000, 1, 9}, // to the wall
        {"hard drop, tapped", hardDrop, 60, 1, 1},
        {"hard drop, held", hardDrop, 1000, 1, 1},
        {"hold, tapped", hold, 60, 1, 1},
        {"hold, held", hold, 1000, 1, 1},
    };
    for (const TapCase& c : cases) {
        for (const std::int32_t keyRepeat : {0, 1}) {
            SCOPED_TRACE(testing::Message() << c.what << ", keyRepeat " << keyRepeat);
            startWith(kFallModeRowByRow);
            state.keyRepeat = keyRepeat;
            const int xBefore = state.pieceX;
            const PieceGrid pieceBefore = state.currentPiece;
            holdFor(held({c.action}), c.holdMs);
            holdFor({}, 200);
            int acted = 0;
            switch (c.action) {
            case turn:
            case turnOther:
                acted = turns();
                break;
            case moveRight:
                acted = state.pieceX - xBefore;
                break;
            case hardDrop:
                acted = landings();
                break;
            default:
                acted = state.heldFilled == 1 && state.heldPiece == pieceBefore ? 1 : 0;
                break;
            }
            EXPECT_EQ(acted, keyRepeat == 0 ? c.withoutRepeat : c.withRepeat);
        }
    }
}

// Hold puts the falling piece aside once per piece; the classic hold swaps
// the preview at every press and leaves the falling piece alone.
TEST_F(Handling, HoldTakesTheFallingPieceOncePerPieceUnlessClassic) {
    const PieceGrid bar = state.currentPiece;
    const PieceGrid preview = state.previewPiece;
    frame(held({hold}));
    frame({});
    const PieceGrid second = state.currentPiece;
    EXPECT_EQ(second, preview);
    frame(held({hold}));
    frame({});
    EXPECT_EQ(state.currentPiece, second) << "once per piece";
    EXPECT_EQ(state.heldPiece, bar);
    frame(held({hardDrop}));
    frame({});
    frame(held({hold}));
    EXPECT_EQ(state.currentPiece, bar) << "the next piece may be held: the bar comes back";

    startWith(kFallModeRowByRow);
    state.classicHoldOption = 1;
    const PieceGrid falling = state.currentPiece;
    const PieceGrid next = state.previewPiece;
    for (int press = 0; press < 2; ++press) {
        frame(held({hold}));
        frame({});
    }
    EXPECT_EQ(state.currentPiece, falling);
    EXPECT_EQ(state.previewPiece, next) << "swapped out and back";
    EXPECT_EQ(state.heldFilled, 1);
}

// ------------------------------------------------------ keys held together

// Steps of a sequence: what is held, and for how many frames.
struct Held {
    PlayActionSet actions;
    int frames;
};

struct TogetherCase {
    const char* what;
    std::vector<Held> steps;
    int cellsMoved;
    int turnsMade;
    int pieceLandings;
};

TEST_F(Handling, KeysHeldTogetherAllAct) {
    const TogetherCase cases[] = {
        {"Left and Up pressed in one frame", {{held({moveLeft, turn}), 3}}, -1, 1, 0},
        {"Left and Right pressed in one frame", {{held({moveLeft, moveRight}), 20}}, 0, 0, 0},
        {"Up tapped while Right is held",
         {{held({moveRight}), 4}, {held({moveRight, turn}), 3}, {held({moveRight}), 3}},
         1,
         1,
         0},
        // Left, pressed last, wins; let go, Right takes over after its
        // delay: moves at 176, 208, 240, 272 and 304 ms.
        {"Left tapped while Right is held",
         {{held({moveRight}), 4}, {held({moveRight, moveLeft}), 3}, {held({moveRight}), 20}},
         1 - 1 + 5,
         0,
         0},
        {"hard drop while Right is held",
         {{held({moveRight}), 3}, {held({moveRight, hardDrop}), 2}},
         1,
         0,
         1},
        {"a turn during a soft drop",
         {{held({softDrop}), 3}, {held({softDrop, turnOther}), 2}},
         0,
         1,
         0},
    };
    for (const TogetherCase& c : cases) {
        SCOPED_TRACE(c.what);
        startWith(kFallModeRowByRow, 4, 2);
        const int xBefore = state.pieceX;
        for (const Held& step : c.steps) {
            for (int k = 0; k < step.frames; ++k) {
                frame(step.actions);
            }
        }
        if (c.pieceLandings == 0) {
            EXPECT_EQ(state.pieceX - xBefore, c.cellsMoved);
        }
        EXPECT_EQ(turns(), c.turnsMade);
        EXPECT_EQ(landings(), c.pieceLandings);
    }
}

// ---------------------------------------------------------------- auto-shift

// The times (ms after the press) at which a held move steps, in frames of
// 1 ms.
TEST_F(Handling, AutoShiftStepsAfterItsDelayAtItsRateTimedFromThePress) {
    struct Case {
        std::uint32_t delayMs;
        std::uint32_t rateMs;
        std::vector<std::uint32_t> stepsAt;
    };
    const Case cases[] = {
        {167, 33, {0, 167, 200, 233, 266, 299}},
        {50, 100, {0, 50, 150, 250}},
        // Rate 0: at the delay straight to the wall, eight cells at once.
        {100, 0, {0, 100, 100, 100, 100, 100, 100, 100, 100}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.delayMs << "/" << c.rateMs);
        startWith(kFallModeRowByRow);
        state.autoShiftDelayMs = c.delayMs;
        state.autoShiftRateMs = c.rateMs;
        frame({}, 1);
        const std::uint32_t pressedAt = now + 1;
        std::vector<std::uint32_t> stepsAt;
        for (std::uint32_t t = 0; t <= 310; ++t) {
            const int before = state.pieceX;
            frame(held({moveRight}), 1);
            for (int k = before; k < state.pieceX; ++k) {
                stepsAt.push_back(now - pressedAt);
            }
        }
        EXPECT_EQ(stepsAt, c.stepsAt);
    }
}

TEST_F(Handling, AFrameFarLateShiftsNoFurtherThanTheWallAndGoesOnFromThen) {
    startWith(kFallModeRowByRow);
    frame(held({moveRight}));
    frame(held({moveRight}), 5000); // the window hung for five seconds
    EXPECT_EQ(state.pieceX, 10) << "at the wall";
    EXPECT_EQ(state.playKeys.nextShiftMs, now + state.autoShiftRateMs);
}

// --------------------------------------------------------------- the drops

TEST_F(Handling, SoftDropFallsARowAtOnceThenAtItsRateWhileTheFallClockWaits) {
    startWith(kFallModeRowByRow);
    state.fallInterval = 20; // the fall clock would step every other frame
    std::vector<int> rows;
    for (int k = 0; k < 8; ++k) {
        frame(held({softDrop}), 25);
        rows.push_back(state.pieceY);
    }
    // 20 rows a second: a row at the press, then one every 50 ms.
    EXPECT_EQ(rows, (std::vector<int>{3, 3, 4, 4, 5, 5, 6, 6}));
    frame({}, 25);
    EXPECT_EQ(state.dropHeld, 0);

    startWith(kFallModeRowByRow);
    frame(held({softDrop}));
    frame({});
    EXPECT_EQ(state.pieceY, 3) << "a tap of one frame falls exactly one row";
}

TEST_F(Handling, InstantSoftDropGoesToTheLandingPlaceAndTheFallClockLandsIt) {
    for (const std::int32_t fallMode : {kFallModeRowByRow, kFallModeSmooth}) {
        SCOPED_TRACE(testing::Message() << "fallMode " << fallMode);
        startWith(fallMode);
        state.softDropRowsPerSecond = kSoftDropInstant;
        frame(held({softDrop}));
        EXPECT_EQ(state.pieceY, 18);
        EXPECT_EQ(landings(), 0);
        state.fallRequest = 1;
        frame(held({softDrop}));
        EXPECT_EQ(landings(), 1);
        EXPECT_EQ(state.gameScore, 16) << "the drop held at the landing earns its rows";
        frame(held({softDrop}));
        EXPECT_EQ(state.pieceY, 0) << "the next piece needs a new press";
    }
}

// The hard drop lands in the frame it is pressed and earns what a held drop
// over the same rows earns, counted from where a soft drop began.
TEST_F(Handling, HardDropLandsAtOnceAndScoresTheRowsOfAHeldDrop) {
    struct Case {
        const char* what;
        std::int32_t fallMode;
        int softDropFrames;
    };
    const Case cases[] = {
        {"row by row", kFallModeRowByRow, 0},
        {"smooth", kFallModeSmooth, 0},
        {"after a soft drop of four rows", kFallModeRowByRow, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        startWith(c.fallMode);
        state.softDropRowsPerSecond = 60;
        for (int k = 0; k < c.softDropFrames; ++k) {
            frame(held({softDrop}));
        }
        frame(held({softDrop, hardDrop}));
        EXPECT_EQ(landings(), 1);
        EXPECT_EQ(state.gameScore, 16) << "rows 2 to 18";
        EXPECT_EQ(state.pieceY, 0) << "the next piece at the top";
        EXPECT_EQ(state.fallMode, c.fallMode);
        EXPECT_EQ(test::rowText(state.well, 18), "|  A         |");
        frame(held({softDrop, hardDrop}));
        EXPECT_EQ(state.pieceY, 0) << "neither held drop takes the next piece";
    }
}

} // namespace
} // namespace plorix
