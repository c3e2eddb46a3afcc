/*
 * Prepares the well for play: resetWell first empties the whole grid and only then writes the
 * border, because the fill overwrites walls and floor too.
 */
#include "game/play/well.h"

namespace plorix {

void fillGrid(CellGrid& grid, std::int32_t value) {
    grid.cells.fill(value);
}

void writeWallsAndFloor(Well& well) {
    for (int row = 0; row < kWellRows; ++row) {
        well.at(row, kLeftWallColumn) = kWallCell;
        well.at(row, kRightWallColumn) = kWallCell;
    }
    for (int col = 0; col < kWellColumns; ++col) {
        well.at(kFloorRow, col) = kWallCell;
    }
}

void resetWell(Well& well) {
    fillGrid(well, kEmptyCell);
    writeWallsAndFloor(well);
}

} // namespace plorix
