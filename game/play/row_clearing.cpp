#include "game/play/row_clearing.h"

#include "game/play/fly_away.h"
#include "game/play/pieces.h"
#include "game/play/play_services.h"
#include "game/play/removal_flash.h"

namespace plorix {
namespace {

// Points into the jackpot pot for each pair of different neighbours.
constexpr std::int32_t kPotPointsPerChange = 10;
// The multi-row bonus ends with this level.
constexpr std::int32_t kLastBonusLevel = 9;
// Fly-away slots are numbered (row + rows cleared so far) * 13 + column.
constexpr int kSlotRowStride = 13;

[[nodiscard]] bool rowIsFull(const GameState& state, int row) {
    for (int col = kFirstPlayColumn; col <= kLastPlayColumn; ++col) {
        if (state.well.at(row, col) == kEmptyCell) {
            return false;
        }
    }
    return true;
}

// Scores row `row` as the (cleared + 1)-th row of this landing, feeds the
// pot and launches its cells. True when all twelve cells are of one kind.
bool scoreRowAndLaunchCells(GameState& state, int row, int cleared) {
    bool uniform = true;
    for (int col = kFirstPlayColumn; col <= kLastPlayColumn; ++col) {
        const std::int32_t cell = state.well.at(row, col);
        if (col < kLastPlayColumn && cell != state.well.at(row, col + 1)) {
            uniform = false;
            state.jackpotPot += kPotPointsPerChange;
        }
        const int slot = (row + cleared) * kSlotRowStride + col;
        launchFlyAwayCell(state.flyAwaySlots, slot, col * kCellSizePx + 228,
                          (row + 1 - cleared) * kCellSizePx, cell - kFirstKind);
    }
    return uniform;
}

// Moves every row above `row` down by one, empties row 0, removes the
// rubble marks of the rows that moved and flashes the cleared row.
void collapseRow(GameState& state, int row) {
    for (int rr = row; rr >= 1; --rr) {
        for (int col = kFirstPlayColumn; col <= kLastPlayColumn; ++col) {
            state.well.at(rr, col) = state.well.at(rr - 1, col);
        }
        for (int col = kLeftWallColumn; col <= kLastPlayColumn; ++col) {
            state.rubbleMarks.at(rr, col) = 0;
        }
    }
    for (int col = kFirstPlayColumn; col <= kLastPlayColumn; ++col) {
        state.well.at(0, col) = kEmptyCell;
        startFlash(state, row, col);
    }
}

void praiseRows(GameState& state, int cleared) {
    if (cleared == 1) {
        static constexpr SoundEffect kOneRow[] = {SoundEffect::Genau, SoundEffect::Hasts,
                                                  SoundEffect::Ok};
        playSound(state, kOneRow[randomInRange(0, 3)]);
        return;
    }
    if (cleared >= 2) {
        if (state.level >= 0 && state.level <= kLastBonusLevel) {
            state.gameScore += (cleared - 1) * (cleared - 1) * kRowPoints * (state.level + 1);
        }
        playSound(state, cleared == 2   ? SoundEffect::Beeindruckend
                         : cleared == 3 ? SoundEffect::Perfekt
                                        : SoundEffect::Excelent);
    }
}

} // namespace

void clearFullRows(GameState& state) {
    int cleared = 0;
    int row = kLastPlayRow;
    while (row >= 0) {
        if (!rowIsFull(state, row)) {
            --row;
            continue;
        }
        ++state.rowsThisLevel;
        ++state.rowsInGame;
        state.gameScore += kRowPoints;
        state.piecesSinceClear = 0;
        if (scoreRowAndLaunchCells(state, row, cleared)) {
            state.gameScore += state.jackpotPot;
            state.jackpotPot = 0;
            playSound(state, SoundEffect::Jackpot);
        }
        collapseRow(state, row);
        ++cleared;
    }
    praiseRows(state, cleared);
}

void addDropBonus(GameState& state) {
    state.dropStartRow = state.pieceY - state.dropStartRow;
    if (state.dropHeld == 1) {
        state.gameScore += state.dropStartRow;
    }
}

} // namespace plorix
