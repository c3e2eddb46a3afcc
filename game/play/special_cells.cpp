/*
 * Turns a landed colour, bomb or magic cell into its effect on the well, the score, the flash grid
 * and the sound. The piece position gives the landing square, and the piece index picks the
 * effect, which also decides what stays in that square. Emptied cells leave gaps: nothing here
 * moves the cells above them down.
 */
#include "game/play/special_cells.h"

#include "game/play/play_services.h"
#include "game/play/removal_flash.h"

namespace plorix {
namespace {

constexpr std::int32_t kEffectPoints = 10;

// The cell under a landed single cell: a block, never 'K' in the well, but
// any block kind counts.
[[nodiscard]] bool isBlockCell(std::int32_t cell) {
    return cell >= kFirstKind && cell <= kVanishingKind;
}

void applyColourCell(GameState& state, int row, int col) {
    const std::int32_t below = state.well.at(row + 1, col);
    if (isBlockCell(below)) {
        state.well.at(row, col) = below;
        state.gameScore += kEffectPoints;
        playSound(state, SoundEffect::Farbe);
    } else {
        state.well.at(row, col) = kFirstKind;
    }
}

void applyBomb(GameState& state, int row, int col) {
    // Done apart from the loop, whose r >= 1 test would leave a bomb that landed in row 0.
    state.well.at(row, col) = kEmptyCell;
    for (int r = row; r <= row + 2; ++r) {
        for (int c = col - 1; c <= col + 1; ++c) {
            const bool playable =
                r >= 1 && r <= kLastPlayRow && c >= kFirstPlayColumn && c <= kLastPlayColumn;
            if (playable) {
                state.well.at(r, c) = kEmptyCell;
            }
            // Counted for all nine squares, even empty ones or those outside the play area, so a
            // bomb scores 9 * 10 = 90.
            state.gameScore += kEffectPoints;
            if (isInsideWell(r, c)) {
                startFlash(state, r, c);
            }
        }
    }
    playSound(state, SoundEffect::Bombe);
}

void applyMagic(GameState& state, int row, int col) {
    const std::int32_t target = state.well.at(row + 1, col);
    state.well.at(row, col) = kEmptyCell;
    for (int r = kLastPlayRow; r >= 1; --r) {
        for (int c = kLastPlayColumn; c >= kFirstPlayColumn; --c) {
            // The cell landed on matches too: magic on one of six equal cells removes all six for
            // 60 points.
            if (state.well.at(r, c) == target) {
                state.well.at(r, c) = kEmptyCell;
                state.gameScore += kEffectPoints;
                startFlash(state, r, c);
            }
        }
    }
    playSound(state, SoundEffect::Zauber);
}

} // namespace

void applySpecialCell(GameState& state) {
    const int row = state.pieceY;
    // The single cell fills its picture's top-left corner; pieceX 0 is well column 1, the first
    // play column.
    const int col = state.pieceX + 1;
    // A landed single cell always lies in the playable area, with a row
    // below it; anything else is no landing to act on.
    if (!isInsideWell(row, col) || !isInsideWell(row + 1, col)) {
        return;
    }
    switch (state.currentPieceIndex) {
    case kColourCellIndex:
        applyColourCell(state, row, col);
        break;
    case kBombCellIndex:
        applyBomb(state, row, col);
        break;
    case kMagicCellIndex:
        applyMagic(state, row, col);
        break;
    default:
        break;
    }
}

} // namespace plorix
