#include "game/play/new_game.h"

#include "game/play/fly_away.h"
#include "game/play/level_codes.h"
#include "game/play/next_piece.h"
#include "game/play/pieces.h"
#include "game/play/play_clock.h"
#include "game/play/play_services.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cstddef>

namespace plorix {
namespace {

constexpr std::array<int, 5> kRubbleStartRows{17, 13, 11, 9, 7};

void resetExtras(GameState& state) {
    state.extraSequenceProgress.fill(0);
    state.tileExtra = 0;
    state.sweepActive = 0;
}

// Mode 3: every cell from the start row down is rubble ('A' to 'D') with
// chance 4 in 6, and each rubble cell is marked for removal. Row 22 draws
// too, although the floor then overwrites it.
void fillStartingRubble(GameState& state) {
    fillGrid(state.rubbleMarks, 0);
    for (int row = rubbleStartRow(state.rubbleDepthChoice); row <= kFloorRow; ++row) {
        for (int col = kFirstPlayColumn; col <= kLastPlayColumn; ++col) {
            const int v = randomInRange(63, 69);
            const bool rubble = v >= kFirstKind;
            state.well.at(row, col) = rubble ? v : kEmptyCell;
            state.rubbleMarks.at(row, col) = rubble ? 1 : 0;
        }
    }
}

void restoreFloor(GameState& state) {
    for (int col = 0; col < kWellColumns; ++col) {
        state.well.at(kFloorRow, col) = kWallCell;
        state.rubbleMarks.at(kFloorRow, col) = 0;
    }
}

// What the last game may have left in the fall and the controls: a
// requested fall, a piece between two rows, an armed turn, a running
// auto-shift, and the mode-4 count (cleared before this game draws its
// first preview).
void resetFallAndCounters(GameState& state) {
    state.piecesSinceClear = 0;
    state.fallRequest = 0;
    state.dropHeld = 0;
    state.subRowOffsetPx = 0;
    state.stepPhase = 0;
    state.turnArmed = 0;
    state.playKeys.shiftDirection = 0;
}

// A timed game's first minute, and the time played, start with the game.
void restartPlayClock(GameState& state) {
    const std::uint32_t nowMs = playServices(state).nowMs();
    restartTick(state, PlayClockTick::minute, nowMs);
    state.playClockHeld = 0;
    state.playTimeMs = 0;
    state.playTimeCountedToMs = nowMs;
}

void resetScoreAndEnd(GameState& state) {
    state.gameScore = 0;
    state.rowsThisLevel = 0;
    state.matchesThisLevel = 0;
    state.rowsInGame = 0;
    state.matchesInGame = 0;
    state.fallInterval = 0;
    state.dropStartRow = 0;
    state.piecesLanded = 0;
    state.gameOver = 0;
    state.gameWon = 0;
    state.gameOverCard = 0;
    state.gameOverCounter = 0;
    state.minutesLeft = minutesForTimeLimit(state.timeLimit);
}

} // namespace

int rubbleStartRow(std::int32_t rubbleDepthChoice) {
    assert(rubbleDepthChoice >= 1 && rubbleDepthChoice <= 5);
    const std::int32_t choice = std::clamp(rubbleDepthChoice, 1, 5);
    return kRubbleStartRows[static_cast<std::size_t>(choice - 1)];
}

std::int32_t minutesForTimeLimit(std::int32_t timeLimit) {
    switch (timeLimit) {
    case 1:
        return 5;
    case 2:
        return 10;
    default:
        return 0;
    }
}

void newGame(GameState& state) {
    setPreviewToStartBar(state);
    if (const std::int32_t coded = levelFromCode(state.levelCode); coded != 0) {
        state.level = coded;
    }
    freeAllFlyAwaySlots(state.flyAwaySlots);
    state.jackpotPot = 0;
    resetExtras(state);
    resetFallAndCounters(state);
    restartPlayClock(state);
    promotePreviewToCurrent(state);

    emptyHeldSlot(state);
    fillGrid(state.well, kEmptyCell);
    fillGrid(state.flashGrid, 0);
    writeWallsAndFloor(state.well);
    if (state.gameMode == 3) {
        fillStartingRubble(state);
    }
    restoreFloor(state);
    resetScoreAndEnd(state);

    PlayServices& services = playServices(state);
    services.loadTexture(state.backgroundTheme == 0 ? "pause.png" : "pause1.png", kMagentaColourKey,
                         PictureSlot::pausePicture);
    state.menuPage = kMenuPageGame;
    state.screenMode = kScreenModeGame;
    services.loadBackground(state.backgroundTheme, state.level);
    nextPieceAfterPromotion(state);
}

} // namespace plorix
