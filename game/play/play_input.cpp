#include "game/play/play_input.h"

#include "game/play/fall_step.h"
#include "game/play/game_over.h"
#include "game/play/pieces.h"
#include "game/play/play_conditions.h"
#include "game/play/play_services.h"
#include "game/play/well.h"

#include <algorithm>

namespace plorix {
namespace {

constexpr std::int32_t kNoKey = -1;
// Turns that bring a piece back to where a refused turn started.
constexpr int kUndoTurns = 3;
// A shift or a drop never takes more steps in a frame than the well is
// wide or deep, however long the frame.
constexpr int kMaxShiftStepsPerFrame = kWellColumns;
constexpr int kMaxDropStepsPerFrame = kWellRows + 1;
constexpr std::int32_t kMsPerSecond = 1000;
// Mouse flag values: any press held, and a press already handled elsewhere
// (the click that closed a tutorial card) waiting for its release.
constexpr std::int32_t kMouseHeld = -1;
constexpr std::int32_t kMouseHandled = 2;

using PlayAction::armTeeTurn;
using PlayAction::hold;
using PlayAction::moveLeft;
using PlayAction::moveRight;
using PlayAction::softDrop;
using PlayAction::turnOther;

// Row-by-row fall keeps the piece written in the well between moves; smooth
// fall writes it only at its landing.
[[nodiscard]] bool fitsAt(const GameState& state, int x) {
    if (collides(state, x, state.pieceY)) {
        return false;
    }
    return state.fallMode == kFallModeRowByRow || !collides(state, x, state.pieceY + 1);
}

void turnPiece(GameState& state, bool clockwise) {
    state.turnArmed = 0;
    erasePiece(state, state.pieceY, state.pieceX);
    const auto turnOnce = clockwise ? rotateClockwise : rotateCounterClockwise;
    turnOnce(state);
    if (fitsAt(state, state.pieceX)) {
        playSound(state, SoundEffect::Dreh);
    } else {
        for (int k = 0; k < kUndoTurns; ++k) {
            turnOnce(state);
        }
    }
    if (state.fallMode == kFallModeRowByRow) {
        stampPiece(state);
    }
}

// One cell sideways; false when the piece is blocked.
bool move(GameState& state, int dx) {
    state.turnArmed = 0;
    erasePiece(state, state.pieceY, state.pieceX);
    const bool fits = fitsAt(state, state.pieceX + dx);
    if (fits) {
        state.pieceX += dx;
    }
    if (state.fallMode == kFallModeRowByRow) {
        stampPiece(state);
    }
    return fits;
}

// The play actions whose mouse flag is `value` (kMouseHeld: any other
// than 0).
[[nodiscard]] PlayActionSet mouseActions(const GameState& state, std::int32_t value) {
    const auto is = [value](std::int32_t flag) {
        return value == kMouseHeld ? flag != 0 : flag == value;
    };
    PlayActionSet actions;
    actions.set(playActionIndex(moveLeft), is(state.leftClickFlag));
    actions.set(playActionIndex(moveRight), is(state.rightClickFlag));
    actions.set(playActionIndex(softDrop), is(state.middleClickFlag));
    actions.set(playActionIndex(PlayAction::turn), is(state.wheelUpFlag));
    actions.set(playActionIndex(turnOther), is(state.wheelDownFlag));
    actions.set(playActionIndex(hold), is(state.swapClickFlag));
    return actions;
}

// --- Sideways: a press moves at once, a held key shifts on ----------------

void startShift(GameState& state, int direction, std::uint32_t nowMs) {
    state.playKeys.shiftDirection = direction;
    state.playKeys.nextShiftMs = nowMs + state.autoShiftDelayMs;
}

// The auto-shift steps due by `nowMs`: at the rate, or with rate 0 as far
// as the piece goes.
void shiftOn(GameState& state, std::uint32_t nowMs) {
    PlayKeys& keys = state.playKeys;
    const int dx = keys.shiftDirection;
    if (state.autoShiftRateMs == 0) {
        for (int step = 0; step < kMaxShiftStepsPerFrame && move(state, dx); ++step) {
        }
        keys.nextShiftMs = nowMs;
        return;
    }
    for (int step = 0; step < kMaxShiftStepsPerFrame && reachedMs(nowMs, keys.nextShiftMs);
         ++step) {
        (void)move(state, dx);
        keys.nextShiftMs += state.autoShiftRateMs;
    }
    if (reachedMs(nowMs, keys.nextShiftMs)) {
        // A frame so long that the steps fell behind: go on from now.
        keys.nextShiftMs = nowMs + state.autoShiftRateMs;
    }
}

void takeMoves(GameState& state, std::uint32_t nowMs) {
    PlayKeys& keys = state.playKeys;
    const bool leftPressed = isFreshPress(keys, moveLeft);
    const bool rightPressed = isFreshPress(keys, moveRight);
    if (leftPressed || rightPressed) {
        // Pressed together in one frame, left and right cancel out until
        // one of them is let go.
        const int direction = leftPressed && rightPressed ? 0 : (leftPressed ? -1 : +1);
        startShift(state, direction, nowMs);
        if (direction != 0) {
            (void)move(state, direction);
        }
        return;
    }
    const PlayAction leftOrRight = keys.shiftDirection < 0 ? moveLeft : moveRight;
    if (keys.shiftDirection == 0 || !isActive(keys, leftOrRight)) {
        // The shifting key was let go: a move key still held takes over,
        // after its own delay.
        const bool leftHeld = isActive(keys, moveLeft);
        const bool rightHeld = isActive(keys, moveRight);
        const int direction = leftHeld == rightHeld ? 0 : (leftHeld ? -1 : +1);
        if (direction != keys.shiftDirection) {
            startShift(state, direction, nowMs);
        }
        return;
    }
    if (state.keyRepeat == 1 && reachedMs(nowMs, keys.nextShiftMs)) {
        shiftOn(state, nowMs);
    }
}

// --- Drops -----------------------------------------------------------------

void beginDrop(GameState& state) {
    if (state.dropHeld == 0) {
        state.dropStartRow = state.pieceY;
    }
    state.dropHeld = 1;
    if (state.fallMode == kFallModeSmooth) {
        state.fallMode = kFallModeSmoothDrop;
        state.fallInterval = state.baseInterval;
    }
}

void endDrop(GameState& state) {
    state.dropHeld = 0;
    if (state.fallMode == kFallModeSmoothDrop) {
        state.fallMode = kFallModeSmooth;
        state.fallInterval = state.baseInterval;
    }
}

// One fall step. A landing ends the drop and spends the drop keys still
// held: the next piece needs a new press.
bool fallOrLand(GameState& state) {
    if (!fallStep(state)) {
        return false;
    }
    spendAction(state.playKeys, softDrop);
    spendAction(state.playKeys, PlayAction::hardDrop);
    endDrop(state);
    return true;
}

void dropToLanding(GameState& state) {
    state.turnArmed = 0;
    beginDrop(state);
    for (int step = 0; step < kMaxDropStepsPerFrame && !fallOrLand(state); ++step) {
    }
    state.fallRequest = 0;
}

[[nodiscard]] std::uint32_t softDropPeriodMs(const GameState& state) {
    const std::int32_t rows = std::max(state.softDropRowsPerSecond, 1);
    return static_cast<std::uint32_t>(kMsPerSecond / rows);
}

// Instant soft drop: straight down to the landing place; the fall clock
// lands it.
void softDropToLanding(GameState& state) {
    const int landing = landingRow(state);
    for (int step = 0; step < kMaxDropStepsPerFrame && state.pieceY < landing; ++step) {
        (void)fallOrLand(state);
    }
}

// True while the soft drop sets the pace of the fall.
bool softDropStep(GameState& state, std::uint32_t nowMs) {
    PlayKeys& keys = state.playKeys;
    if (!isActive(keys, softDrop)) {
        if (state.dropHeld != 0) {
            endDrop(state);
        }
        return false;
    }
    const bool fresh = isFreshPress(keys, softDrop);
    if (fresh) {
        state.turnArmed = 0;
        beginDrop(state);
    }
    if (state.softDropRowsPerSecond == kSoftDropInstant) {
        softDropToLanding(state);
        return false;
    }
    if (fresh) {
        keys.nextSoftDropMs = nowMs;
    }
    const std::uint32_t periodMs = softDropPeriodMs(state);
    for (int step = 0; step < kMaxDropStepsPerFrame && reachedMs(nowMs, keys.nextSoftDropMs);
         ++step) {
        keys.nextSoftDropMs += periodMs;
        if (fallOrLand(state)) {
            return true;
        }
    }
    if (reachedMs(nowMs, keys.nextSoftDropMs)) {
        keys.nextSoftDropMs = nowMs + periodMs;
    }
    return true;
}

// --- The frame ------------------------------------------------------------

// Hold: today the falling piece goes aside; the classic hold swaps the
// preview. A piece coming in from the hold starts a drop of its own.
void takeHold(GameState& state) {
    state.turnArmed = 0;
    if (state.classicHoldOption == 1) {
        swapPreviewAndHold(state);
        return;
    }
    if (holdFallingPiece(state)) {
        spendAction(state.playKeys, softDrop);
        endDrop(state);
    }
}

void takeActions(GameState& state, std::uint32_t nowMs) {
    const PlayKeys& keys = state.playKeys;
    if (isFreshPress(keys, turnOther)) {
        turnPiece(state, true);
    }
    if (state.holdOption == 1 && isFreshPress(keys, hold)) {
        takeHold(state);
    }
    if (isFreshPress(keys, armTeeTurn)) {
        state.turnArmed = 1;
    }
    takeMoves(state, nowMs);
    if (isFreshPress(keys, PlayAction::turn)) {
        turnPiece(state, false);
    }
    if (isFreshPress(keys, PlayAction::hardDrop)) {
        dropToLanding(state);
        return;
    }
    const bool softDropPaces = softDropStep(state, nowMs);
    if (state.fallRequest == 1 && state.gameOver == 0) {
        state.fallRequest = 0;
        if (!softDropPaces) {
            (void)fallOrLand(state);
        }
    }
}

void checkTimeOut(GameState& state) {
    const bool timed = state.timeLimit == 1 || state.timeLimit == 2;
    if (timed && state.minutesLeft <= 0 && gameRunning(state) && state.gameOver == 0) {
        loseGame(state);
    }
}

} // namespace

PlayActionKeyCodes playActionKeyCodes(const GameState& state) {
    const std::array<std::int32_t, 8> bound{
        state.moveLeftKeyCode, state.moveRightKeyCode, state.turnKeyCode,  state.turnOtherKeyCode,
        state.dropKeyCode,     state.hardDropKeyCode,  state.pauseKeyCode, state.holdKeyCode};
    const auto unlessBound = [&bound](std::int32_t code) {
        return std::find(bound.begin(), bound.end(), code) == bound.end() ? code : kNoKey;
    };
    PlayActionKeyCodes codes{};
    codes[playActionIndex(moveLeft)] = state.moveLeftKeyCode;
    codes[playActionIndex(moveRight)] = state.moveRightKeyCode;
    codes[playActionIndex(softDrop)] = state.dropKeyCode;
    codes[playActionIndex(PlayAction::hardDrop)] = state.hardDropKeyCode;
    codes[playActionIndex(PlayAction::turn)] = state.turnKeyCode;
    codes[playActionIndex(turnOther)] = state.turnOtherKeyCode;
    codes[playActionIndex(hold)] = state.holdKeyCode;
    codes[playActionIndex(armTeeTurn)] = unlessBound(kArmTeeTurnKeyCode);
    codes[playActionIndex(PlayAction::pause)] = state.pauseKeyCode;
    return codes;
}

void handlePlayInput(GameState& state, std::uint32_t nowMs) {
    notePlayKeysHeld(state.playKeys, state.playKeys.keysHeld | mouseActions(state, kMouseHeld));
    state.playKeys.spent |= mouseActions(state, kMouseHandled);
    if (playIsLive(state)) {
        takeActions(state, nowMs);
    } else {
        spendHeldActions(state.playKeys);
    }
    checkTimeOut(state);
}

} // namespace plorix
