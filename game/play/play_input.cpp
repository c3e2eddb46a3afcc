#include "game/play/play_input.h"

#include "game/play/fall_step.h"
#include "game/play/game_over.h"
#include "game/play/pieces.h"
#include "game/play/play_clock.h"
#include "game/play/play_conditions.h"
#include "game/play/play_services.h"

#include <algorithm>
#include <array>

namespace plorix {
namespace {

constexpr std::int32_t kNoKey = -1;
constexpr std::int32_t kPressed = 1;
constexpr std::int32_t kHandled = 2;
// Turns that bring a piece back to where a refused turn started.
constexpr int kUndoTurns = 3;

// Row-by-row fall keeps the piece written in the well between moves; smooth
// fall writes it only at its landing.
[[nodiscard]] bool fitsAt(const GameState& state, int x) {
    if (collides(state, x, state.pieceY)) {
        return false;
    }
    return state.fallMode == kFallModeRowByRow || !collides(state, x, state.pieceY + 1);
}

void turn(GameState& state, std::int32_t& flag, bool clockwise) {
    flag = kHandled;
    state.turnArmed = 0;
    restartTick(state, PlayClockTick::repeat, playServices(state).nowMs());
    state.currentKeyCode = kNoKey;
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

// The game key is not consumed, so a held key or control moves again once
// the repeat delay has passed.
void move(GameState& state, std::int32_t& flag, int dx) {
    if (state.keyRepeat == 0) {
        flag = kHandled;
    }
    state.turnArmed = 0;
    erasePiece(state, state.pieceY, state.pieceX);
    if (fitsAt(state, state.pieceX + dx)) {
        state.pieceX += dx;
    }
    if (state.fallMode == kFallModeRowByRow) {
        stampPiece(state);
    }
    state.repeatDelay = kMoveRepeatTicks;
}

void drop(GameState& state, bool asked) {
    if (!asked) {
        state.dropHeld = 0;
        if (state.fallMode == kFallModeSmoothDrop) {
            state.fallMode = kFallModeSmooth;
            state.fallInterval = state.baseInterval;
        }
        return;
    }
    state.turnArmed = 0;
    state.fallRequest = 1;
    if (state.keyLatch == 0) {
        state.currentKeyCode = kNoKey;
    }
    if (state.dropHeld == 0) {
        state.dropStartRow = state.pieceY;
    }
    state.dropHeld = 1;
    if (state.fallMode == kFallModeSmooth) {
        state.fallMode = kFallModeSmoothDrop;
        state.fallInterval = state.baseInterval;
    }
}

// End and Delete have fixed actions of their own unless the player bound
// them to an action: one key does one thing.
[[nodiscard]] bool fixedKeyPressed(const GameState& state, std::int32_t code) {
    const std::array<std::int32_t, 6> bound{state.moveLeftKeyCode, state.moveRightKeyCode,
                                            state.turnKeyCode,     state.dropKeyCode,
                                            state.pauseKeyCode,    state.holdKeyCode};
    return state.currentKeyCode == code &&
           std::find(bound.begin(), bound.end(), code) == bound.end();
}

void takeActions(GameState& state) {
    if (fixedKeyPressed(state, kTurnClockwiseKeyCode) || state.wheelDownFlag == kPressed) {
        turn(state, state.wheelDownFlag, true);
    }
    if (state.holdOption == 1 &&
        (state.currentKeyCode == state.holdKeyCode || state.swapClickFlag == kPressed)) {
        state.swapClickFlag = kHandled;
        state.currentKeyCode = kNoKey;
        state.turnArmed = 0;
        swapPreviewAndHold(state);
    }
    if (fixedKeyPressed(state, kArmTeeTurnKeyCode)) {
        state.currentKeyCode = kNoKey;
        state.turnArmed = 1;
    }
    if (state.repeatDelay == 0 &&
        (state.currentKeyCode == state.moveLeftKeyCode || state.leftClickFlag == kPressed)) {
        move(state, state.leftClickFlag, -1);
    }
    if (state.repeatDelay == 0 &&
        (state.currentKeyCode == state.moveRightKeyCode || state.rightClickFlag == kPressed)) {
        move(state, state.rightClickFlag, +1);
    }
    if (state.currentKeyCode == state.turnKeyCode || state.wheelUpFlag == kPressed) {
        turn(state, state.wheelUpFlag, false);
    }
    drop(state, state.currentKeyCode == state.dropKeyCode || state.middleClickFlag == kPressed);
    if (state.fallRequest == 1 && state.gameOver == 0) {
        if (state.dropHeld == 0) {
            state.fallRequest = 0;
        }
        fallStep(state);
    }
}

void checkTimeOut(GameState& state) {
    const bool timed = state.timeLimit == 1 || state.timeLimit == 2;
    if (timed && state.minutesLeft <= 0 && gameRunning(state) && state.gameOver == 0) {
        loseGame(state);
    }
}

} // namespace

void handlePlayInput(GameState& state) {
    if (playIsLive(state)) {
        takeActions(state);
    }
    checkTimeOut(state);
}

} // namespace plorix
