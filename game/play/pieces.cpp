#include "game/play/pieces.h"

#include "game/play/piece_effect_sink.h"
#include "game/play/shape_table.h"
#include "platform/random.h"

#include <cstdint>
#include <utility>

namespace plorix {
namespace {

// Turning square of the bar: turned by transposing.
constexpr int kBarBox = 4;
// Turning square of the shapes that turn a quarter.
constexpr int kQuarterBox = 3;
// One draw in seven turns a mode-1 block into a vanishing cell.
constexpr int kVanishingOdds = 7;

// Calls `visit(i, j, c)` for every box cell of `piece`, row by row.
template <typename Visit> void forEachBoxCell(const PieceGrid& piece, Visit visit) {
    for (int j = 0; j < PieceGrid::kSide; ++j) {
        for (int i = 0; i < PieceGrid::kSide; ++i) {
            visit(i, j, piece.cell(i, j));
        }
    }
}

void reportTurn(const GameState& state, const PieceGrid& before, bool clockwise) {
    if (state.pieceEffects != nullptr) {
        state.pieceEffects->pieceTurned(
            state, before, clockwise ? TurnDirection::clockwise : TurnDirection::counterClockwise);
    }
}

void loadPreview(GameState& state, PieceIndex index, const PieceShape& shape) {
    state.previewPieceIndex = index;
    state.previewPiece = shape.picture;
    state.previewRotationBox = shape.rotationBox;
}

// Mode 1: every box cell takes one draw, whatever it holds, so a seeded game
// always consumes the same numbers.
void sprinkleVanishingCells(PieceGrid& piece) {
    for (int k = 0; k < PieceGrid::kCellCount; ++k) {
        char& c = piece.chars[static_cast<std::size_t>(k)];
        const bool vanish = randomInRange(0, kVanishingOdds) == 0;
        if (vanish && isWellKind(c)) {
            c = kVanishingKind;
        }
    }
}

// Turns the current piece a quarter inside its box (a 3-box) or transposes
// it (the 4-box bar); a 2-box keeps its picture. The turn writes into a
// copy, so cells outside the turned square keep their characters.
void turnCurrentPiece(GameState& state, bool clockwise) {
    const PieceGrid before = state.currentPiece;
    PieceGrid turned = before;
    const int n = state.currentRotationBox;
    if (n == kQuarterBox || n == kBarBox) {
        for (int j = 0; j < n; ++j) {
            for (int i = 0; i < n; ++i) {
                const char c = before.cell(i, j);
                if (n == kBarBox) {
                    turned.setCell(j, i, c);
                } else if (clockwise) {
                    turned.setCell(n - 1 - j, i, c);
                } else {
                    turned.setCell(j, n - 1 - i, c);
                }
            }
        }
    }
    state.currentPiece = turned;
    reportTurn(state, before, clockwise);
}

// A piece moves with its picture, turning square and index, so a held
// special cell keeps its effect.
void putIntoHeldSlot(GameState& state, const PieceGrid& piece, std::int32_t box, PieceIndex index) {
    state.heldFilled = 1;
    state.heldPiece = piece;
    state.heldRotationBox = box;
    state.heldPieceIndex = index;
}

void swapWithHeldSlot(GameState& state, PieceGrid& piece, std::int32_t& box, PieceIndex& index) {
    std::swap(piece, state.heldPiece);
    std::swap(box, state.heldRotationBox);
    std::swap(index, state.heldPieceIndex);
}

} // namespace

int randomInRange(int lo, int hi) {
    if (hi <= lo) {
        return lo;
    }
    const auto span = static_cast<std::int64_t>(hi) - lo;
    return static_cast<int>(lo + platform::nextRandom() % span);
}

void erasePiece(GameState& state, int row, int col) {
    forEachBoxCell(state.currentPiece, [&](int i, int j, char c) {
        const int r = row + j;
        const int x = col + 1 + i;
        if (isWellKind(c) && isInsideWell(r, x)) {
            state.well.at(r, x) = kEmptyCell;
        }
    });
}

void stampPiece(GameState& state) {
    if (state.pieceEffects != nullptr) {
        state.pieceEffects->pieceStamping(state);
    }
    forEachBoxCell(state.currentPiece, [&](int i, int j, char c) {
        const int r = state.pieceY + j;
        const int x = state.pieceX + 1 + i;
        if (isWellKind(c) && isInsideWell(r, x)) {
            state.well.at(r, x) = c;
        }
    });
}

bool collides(const GameState& state, int x, int y) {
    bool hit = false;
    forEachBoxCell(state.currentPiece, [&](int i, int j, char c) {
        const int r = y + j;
        const int col = x + 1 + i;
        if (isBlockKind(c) && isInsideWell(r, col) && state.well.at(r, col) != kEmptyCell) {
            hit = true;
        }
    });
    return hit;
}

int landingRow(const GameState& state) {
    // The piece may be written in the well where it stands; those cells are
    // its own, not an obstacle.
    const auto ownCell = [&state](int r, int col) {
        const int i = col - 1 - state.pieceX;
        const int j = r - state.pieceY;
        return i >= 0 && i < PieceGrid::kSide && j >= 0 && j < PieceGrid::kSide &&
               isWellKind(state.currentPiece.cell(i, j));
    };
    const auto fitsAtRow = [&](int y) {
        bool fits = true;
        forEachBoxCell(state.currentPiece, [&](int i, int j, char c) {
            const int r = y + j;
            const int col = state.pieceX + 1 + i;
            if (isBlockKind(c) && isInsideWell(r, col) && state.well.at(r, col) != kEmptyCell &&
                !ownCell(r, col)) {
                fits = false;
            }
        });
        return fits;
    };
    int y = state.pieceY;
    while (y < kWellRows && fitsAtRow(y + 1)) {
        ++y;
    }
    return y;
}

void rotateClockwise(GameState& state) {
    turnCurrentPiece(state, true);
}

void rotateCounterClockwise(GameState& state) {
    turnCurrentPiece(state, false);
}

void chooseNextPiece(GameState& state) {
    const PieceIndex index = randomInRange(0, ShapeTable::drawnIndexCount(state.gameMode));
    loadPreview(state, index, ShapeTable::lookup(state.gameMode, index));
    if (state.gameMode == 4) {
        ++state.piecesSinceClear;
    }
}

void promotePreviewToCurrent(GameState& state) {
    state.currentRotationBox = state.previewRotationBox;
    state.currentPieceIndex = state.previewPieceIndex;
    state.currentPiece = state.previewPiece;
    if (state.gameMode == 1) {
        sprinkleVanishingCells(state.currentPiece);
    }
    chooseNextPiece(state);
}

void spawnCurrentPiece(GameState& state) {
    state.pieceX = kSpawnX;
    state.pieceY = kSpawnY;
    stampPiece(state);
}

void promoteNextPiece(GameState& state) {
    promotePreviewToCurrent(state);
    spawnCurrentPiece(state);
}

void swapPreviewAndHold(GameState& state) {
    if (state.heldFilled == 0) {
        putIntoHeldSlot(state, state.previewPiece, state.previewRotationBox,
                        state.previewPieceIndex);
        chooseNextPiece(state);
        return;
    }
    swapWithHeldSlot(state, state.previewPiece, state.previewRotationBox, state.previewPieceIndex);
}

bool holdFallingPiece(GameState& state) {
    if (state.holdUsed != 0) {
        return false;
    }
    erasePiece(state, state.pieceY, state.pieceX);
    if (state.heldFilled == 0) {
        putIntoHeldSlot(state, state.currentPiece, state.currentRotationBox,
                        state.currentPieceIndex);
        promotePreviewToCurrent(state);
    } else {
        swapWithHeldSlot(state, state.currentPiece, state.currentRotationBox,
                         state.currentPieceIndex);
    }
    state.subRowOffsetPx = 0;
    state.stepPhase = 0;
    spawnCurrentPiece(state);
    state.holdUsed = 1;
    return true;
}

void setPreviewToStartBar(GameState& state) {
    loadPreview(state, kBarIndex, ShapeTable::lookup(0, kBarIndex));
}

void emptyHeldSlot(GameState& state) {
    state.heldFilled = 0;
    state.holdUsed = 0;
    state.heldPiece = PieceGrid{};
    state.heldPieceIndex = 0;
    state.heldRotationBox = 0;
}

} // namespace plorix
