#include "game/play/colour_matching.h"

#include "game/play/play_services.h"

namespace plorix {
namespace {

constexpr std::int32_t kLastScoringLevel = 9;
constexpr std::int32_t kPointsPerLevel = 10;
// A run starting in a column beyond this one cannot hold three cells.
constexpr int kLastRunStartColumn = kLastPlayColumn - 2;

void scoreMatch(GameState& state, int extraCells) {
    state.gameScore += extraCells * levelFactor(state.level);
    ++state.matchesThisLevel;
    ++state.matchesInGame;
    playSound(state, SoundEffect::Weiter);
}

// Extra equal cells to the right of (row, col): 0 when there is no run,
// else 1 to 3 (a run of two to four).
[[nodiscard]] int runToTheRight(const Well& well, int row, int col) {
    if (col > kLastRunStartColumn || well.at(row, col) == kEmptyCell ||
        well.at(row, col) != well.at(row, col + 1)) {
        return 0;
    }
    if (well.at(row, col + 1) != well.at(row, col + 2)) {
        return 1;
    }
    return well.at(row, col + 2) == well.at(row, col + 3) ? 3 : 2;
}

// Extra equal cells above (row, col), 0 to 3 as runToTheRight. row >= 2.
[[nodiscard]] int runUpwards(const Well& well, int row, int col) {
    if (well.at(row, col) == kEmptyCell || well.at(row, col) != well.at(row - 1, col)) {
        return 0;
    }
    if (well.at(row - 1, col) != well.at(row - 2, col)) {
        return 1;
    }
    return row >= 3 && well.at(row - 2, col) == well.at(row - 3, col) ? 3 : 2;
}

// Removes cell (row, col): the cells above move down one row, row 0 empties.
void dropColumnOnto(Well& well, int row, int col) {
    for (int rr = row; rr >= 1; --rr) {
        well.at(rr, col) = well.at(rr - 1, col);
    }
    well.at(0, col) = kEmptyCell;
}

void matchRows(GameState& state) {
    for (int row = kLastPlayRow; row >= 0; --row) {
        for (int col = kFirstPlayColumn; col <= kLastPlayColumn; ++col) {
            const int extra = runToTheRight(state.well, row, col);
            if (extra < 2) {
                continue;
            }
            for (int c = col; c <= col + extra; ++c) {
                dropColumnOnto(state.well, row, c);
            }
            scoreMatch(state, extra);
        }
    }
}

void matchColumns(GameState& state) {
    for (int row = kLastPlayRow; row >= 2; --row) {
        for (int col = kFirstPlayColumn; col <= kLastPlayColumn; ++col) {
            const int extra = runUpwards(state.well, row, col);
            if (extra < 2) {
                continue;
            }
            // The run covers rows row - extra to row; what lies above it
            // moves down by its length.
            const int length = extra + 1;
            for (int x = row - length; x >= 0; --x) {
                state.well.at(x + length, col) = state.well.at(x, col);
            }
            for (int x = 0; x <= extra; ++x) {
                state.well.at(x, col) = kEmptyCell;
            }
            scoreMatch(state, extra);
        }
    }
}

} // namespace

std::int32_t levelFactor(std::int32_t level) {
    if (level < 0 || level > kLastScoringLevel) {
        return 0;
    }
    return kPointsPerLevel * (level + 1);
}

void clearMatches(GameState& state) {
    matchRows(state);
    matchColumns(state);
}

} // namespace plorix
