#include "game/play/next_piece.h"

#include "game/play/fall_speed.h"
#include "game/play/game_over.h"
#include "game/play/level_codes.h"
#include "game/play/pieces.h"
#include "game/play/play_services.h"

#include <algorithm>

namespace plorix {
namespace {

// Previews that mode 4 lets pass without a cleared row: 10 - rise pace.
constexpr std::int32_t kRiseBase = 10;
// Rows (or matches) that finish a level.
constexpr std::int32_t kRowsPerLevel = 60;
constexpr std::int32_t kRowsPerRisingLevel = 50;
// Fresh rubble fills the rows below this one minus the level.
constexpr int kRubbleTopBase = 16;

void riseFloor(GameState& state) {
    state.piecesSinceClear = 0;
    // Goes from top to bottom, so each row is copied up before it is overwritten; the old row 1 is
    // lost and row 0 stays as it was.
    for (int row = 1; row <= kLastPlayRow - 1; ++row) {
        for (int col = kFirstPlayColumn; col <= kLastPlayColumn; ++col) {
            state.well.at(row, col) = state.well.at(row + 1, col);
        }
    }
    for (int col = kFirstPlayColumn; col <= kLastPlayColumn; ++col) {
        // Draws 63 to 68: 63 and 64 leave a gap, 65 to 68 give 'A' to 'D'.
        const int v = randomInRange(63, 69);
        state.well.at(kLastPlayRow, col) = v < kFirstKind ? kEmptyCell : v;
    }
}

[[nodiscard]] bool levelIsComplete(const GameState& state) {
    switch (state.gameMode) {
    case 0:
    case 1:
        return state.rowsThisLevel >= kRowsPerLevel;
    case 2:
        return state.matchesThisLevel >= kRowsPerLevel;
    case 4:
        return state.rowsThisLevel >= kRowsPerRisingLevel;
    default:
        return false;
    }
}

// The whole grid is drawn anew, walls included, before the walls and the
// floor are written again.
void fillLevelRubble(GameState& state) {
    for (int row = 0; row < kWellRows; ++row) {
        for (int col = 0; col < kWellColumns; ++col) {
            const int d = randomInRange(0, 4);
            // At level 4 rubble starts at row 13; d is 0 to 3, so about three cells in four are
            // filled, with 'A' to 'C'.
            const bool rubble = row > kRubbleTopBase - state.level && d >= 1 && d <= 3;
            state.well.at(row, col) = rubble ? kFirstKind + d - 1 : kEmptyCell;
        }
    }
    writeWallsAndFloor(state.well);
}

void changeLevel(GameState& state) {
    // Raised first, since the rubble height, the background and the code below all read the new
    // level.
    ++state.level;
    state.rowsThisLevel = 0;
    state.matchesThisLevel = 0;
    fillLevelRubble(state);
    playSound(state, SoundEffect::Next);
    playServices(state).loadBackground(state.backgroundTheme, state.level);
    // newGame reads these selectors, so the next game starts at the level reached unless they are
    // changed.
    state.levelCode = levelCodeFor(state.level);
    state.levelChanged = 1;
}

[[nodiscard]] bool rowHasRubbleMark(const GameState& state, int row) {
    for (int col = kFirstPlayColumn; col <= kLastPlayColumn; ++col) {
        if (state.rubbleMarks.at(row, col) != 0) {
            return true;
        }
    }
    return false;
}

} // namespace

int rubbleRowsLeft(const GameState& state) {
    int rows = 0;
    for (int row = 0; row <= kLastPlayRow; ++row) {
        rows += rowHasRubbleMark(state, row) ? 1 : 0;
    }
    return rows;
}

std::int32_t piecesToNextRise(const GameState& state) {
    // The piece that comes after this one's landing is counted before the
    // floor is checked: the rise comes with the landing that brings the
    // count to the threshold.
    return std::max<std::int32_t>(1, kRiseBase - state.risePaceChoice - state.piecesSinceClear);
}

void nextPiece(GameState& state) {
    promotePreviewToCurrent(state);
    nextPieceAfterPromotion(state);
}

void nextPieceAfterPromotion(GameState& state) {
    state.levelChanged = 0;
    spawnCurrentPiece(state);
    state.dropHeld = 0;
    state.holdUsed = 0;
    if (state.gameMode == 3 && rubbleRowsLeft(state) == 0) {
        // Mode 3 is won: the game ends over the cleared well, as a lost
        // one does, without the game-over picture and without the piece
        // that was about to fall.
        erasePiece(state, state.pieceY, state.pieceX);
        winGame(state);
        return;
    }
    if (state.gameMode == 4 && state.piecesSinceClear >= kRiseBase - state.risePaceChoice) {
        riseFloor(state);
    }
    if (levelIsComplete(state)) {
        changeLevel(state);
    }
    setFallSpeed(state);
}

} // namespace plorix
