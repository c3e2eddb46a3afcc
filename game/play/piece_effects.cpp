#include "game/play/piece_effects.h"

#include "game/particles/particle_system.h"
#include "game/play/game_state.h"
#include "game/play/well.h"

#include <cmath>
#include <initializer_list>
#include <numbers>
#include <optional>

namespace plorix {
namespace {

// Left edge of the box column 0 at pieceX 0, and top of box row 0 at
// pieceY 0, in logical pixels.
constexpr double kBoxLeftPx = 256.0;
constexpr double kBoxTopPx = 36.0;
// Burst mode of both effects: faint white sparks.
constexpr std::int32_t kFaintWhite = 2;

// Turn sparks: a narrow, fast, dense burst.
constexpr double kSparkDistancePx = 40.0;
constexpr double kSparkSpreadDeg = 30.0;
constexpr double kSparkSpeedPxPerS = 300.0;
constexpr double kSparkDensity = 0.6;

// Landing dust: a slow ring, thicker while the drop is held.
constexpr double kDustDistancePx = 20.0;
constexpr double kDustSpreadDeg = 360.0;
constexpr double kDustSpeedPxPerS = 70.0;
constexpr double kDustDensity = 0.1;
constexpr double kDustDropDensity = 0.4;

struct BoxCell {
    int i = 0;
    int j = 0;
};

// Where a turn takes box cell `cell` inside an n × n square.
[[nodiscard]] BoxCell destination(BoxCell cell, int n, TurnDirection direction) {
    if (n == 4) {
        return {cell.j, cell.i};
    }
    if (direction == TurnDirection::clockwise) {
        return {n - 1 - cell.j, cell.i};
    }
    return {cell.j, n - 1 - cell.i};
}

// Screen point of box position (x, y) in cells of the current piece.
[[nodiscard]] Vec2f boxToScreen(const GameState& state, double x, double y) {
    return {static_cast<float>(x * kCellSizePx + kBoxLeftPx + state.pieceX * kCellSizePx),
            static_cast<float>(y * kCellSizePx + kBoxTopPx + state.pieceY * kCellSizePx +
                               state.subRowOffsetPx)};
}

void throwSpark(ParticleSystem& particles, const GameState& state, BoxCell from, BoxCell to) {
    const double oldX = from.i + 0.5;
    const double oldY = from.j + 0.5;
    const double newX = to.i + 0.5;
    const double newY = to.j + 0.5;
    if (oldX == newX && oldY == newY) {
        return;
    }
    const double directionDeg = std::atan2(oldY - newY, oldX - newX) * 180.0 / std::numbers::pi;
    particles.spawnBurst(boxToScreen(state, newX, newY), kSparkDistancePx, directionDeg,
                         kSparkSpreadDeg, kFaintWhite, kSparkSpeedPxPerS, 1.0, kSparkDensity);
}

// True when the well cell under box cell (i, j) is not empty. Below the
// floor and beside the walls counts as filled, like the floor and walls
// themselves; above the top of the well counts as open.
[[nodiscard]] bool restsOnSomething(const GameState& state, int i, int j) {
    const int row = state.pieceY + 1 + j;
    const int col = state.pieceX + 1 + i;
    if (row < 0) {
        return false;
    }
    if (!isInsideWell(row, col)) {
        return true;
    }
    return state.well.at(row, col) != kEmptyCell;
}

// The lowest non-space cell of box column `i`, if any.
[[nodiscard]] std::optional<int> lowestCellRow(const PieceGrid& piece, int i) {
    for (int j = PieceGrid::kSide - 1; j >= 0; --j) {
        if (piece.cell(i, j) != PieceGrid::kEmpty) {
            return j;
        }
    }
    return std::nullopt;
}

} // namespace

void PieceEffects::pieceTurned(const GameState& state, const PieceGrid& before,
                               TurnDirection direction) {
    const int n = state.currentRotationBox;
    if (particles_ == nullptr || (n != 3 && n != 4)) {
        return;
    }
    std::optional<BoxCell> first;
    std::optional<BoxCell> last;
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j) {
            if (before.cell(i, j) != PieceGrid::kEmpty) {
                if (!first) {
                    first = BoxCell{i, j};
                }
                last = BoxCell{i, j};
            }
        }
    }
    if (!first) {
        return;
    }
    for (const BoxCell cell : {*first, *last}) {
        throwSpark(*particles_, state, cell, destination(cell, n, direction));
    }
}

void PieceEffects::pieceStamping(const GameState& state) {
    if (particles_ == nullptr) {
        return;
    }
    const double density = kDustDensity + kDustDropDensity * state.dropHeld;
    for (int i = 0; i < PieceGrid::kSide; ++i) {
        const std::optional<int> j = lowestCellRow(state.currentPiece, i);
        if (j && restsOnSomething(state, i, *j)) {
            particles_->spawnBurst(boxToScreen(state, i + 0.5, *j + 1.0), kDustDistancePx, 0.0,
                                   kDustSpreadDeg, kFaintWhite, kDustSpeedPxPerS, 1.0, density);
        }
    }
}

} // namespace plorix
