#pragma once
// The single-cell pieces of modes 1 and 2 and their effect when they land:
// the colour cell takes the kind of the cell under it, the bomb clears a
// 3 x 3 block, the magic cell removes every cell of the kind under it.

#include "game/play/game_state.h"

namespace plorix {

/// Applies the landing effect of the current piece, which has just been
/// written into the well at (pieceX, pieceY); its single cell is box cell
/// (0, 0). Index 7 (colour): the cell takes the kind under it for 10 points
/// and "Farbe.ogg", or becomes 'A' silently on the floor; this also holds
/// for a colour cell that vanished in mode 1 and was never written. Index 8
/// (bomb): the bomb and the playable cells of its column and the two beside
/// it, in its row and the two below, are emptied, each of the nine positions
/// scores 10 and flashes when it lies in the grid, "Bombe.ogg". Index 9
/// (magic): it and every cell in rows 1 to 21 of the kind under it are
/// emptied, 10 points and a flash each, "Zauber.ogg". Other indices do
/// nothing.
void applySpecialCell(GameState& state);

} // namespace plorix
