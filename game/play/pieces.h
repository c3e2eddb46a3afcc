#pragma once
// The small operations every rule of play is built from: writing the current
// piece into the well and taking it out again, testing it for collision,
// turning it, and drawing, promoting and holding pieces.

#include "game/play/game_state.h"

namespace plorix {

/// Where every new piece's box starts: well columns 6 to 9, rows 0 to 3.
inline constexpr int kSpawnX = 5;
inline constexpr int kSpawnY = 0;

/// lo + r mod (hi - lo), r the next value of the C library generator, so
/// randomInRange(0, 7) yields 0 to 6. An empty range (hi <= lo) gives lo.
[[nodiscard]] int randomInRange(int lo, int hi);

/// Empties the well cells under the blocks 'A' to 'J' of the current piece
/// with its box at well row `row`, column `col` (callers pass pieceY,
/// pieceX). Vanishing cells and spaces leave their well cells alone, as do
/// cells outside the grid.
void erasePiece(GameState& state, int row, int col);

/// Writes the current piece at (pieceX, pieceY): every block 'A' to 'J'
/// sets its well cell to its kind; vanishing cells, spaces and cells outside
/// the grid write nothing. Reports the stamp to the effect sink first.
void stampPiece(GameState& state);

/// True when a block ('A' to 'K', vanishing cells included) of the current
/// piece, with its box at column x, row y, lies on a non-empty well cell.
/// Box cells outside the grid never collide.
[[nodiscard]] bool collides(const GameState& state, int x, int y);

/// The row the current piece's box would land on if it fell straight down
/// from pieceY at pieceX: the lowest row it reaches without a collision,
/// its own cells in the well not counted. pieceY when it cannot fall.
[[nodiscard]] int landingRow(const GameState& state);

/// Turns the current piece clockwise inside its box: a 3-box turns a quarter
/// (top-left to top-right), a 4-box is transposed, a 2-box stays. Does not
/// test for collision; that is the caller's.
void rotateClockwise(GameState& state);

/// As rotateClockwise, the other way (top-left to bottom-left).
void rotateCounterClockwise(GameState& state);

/// Draws the preview index for the game mode, loads its shape and, in mode
/// 4, counts the preview towards the rise.
void chooseNextPiece(GameState& state);

/// The preview becomes the current piece (in mode 1 each block turns into a
/// vanishing cell with chance 1 in 7) and a new preview is drawn. Does not
/// place the piece in the well.
void promotePreviewToCurrent(GameState& state);

/// Puts the current piece at the spawn position and writes it into the
/// well, without a collision test: a blocked spawn shows at the landing.
void spawnCurrentPiece(GameState& state);

/// promotePreviewToCurrent, then spawnCurrentPiece.
void promoteNextPiece(GameState& state);

/// The hold action. With the held slot empty the preview moves into it and
/// a new preview is drawn; otherwise preview and held piece change places.
/// Picture, box and index move together; the current piece is untouched.
void swapPreviewAndHold(GameState& state);

/// The hold action on the falling piece, once per piece: with the held slot
/// empty the falling piece goes into it and the preview comes in its place
/// (a new preview is drawn); otherwise the falling and the held piece change
/// places. The piece coming in starts again at the spawn, turned as it was.
/// False, and nothing changes, when this piece was already held.
bool holdFallingPiece(GameState& state);

/// Makes the preview the single-kind bar (index 0, box 4) in every mode, so
/// the first piece of each game is that bar.
void setPreviewToStartBar(GameState& state);

/// Empties the held slot, as at the start of a game.
void emptyHeldSlot(GameState& state);

} // namespace plorix
