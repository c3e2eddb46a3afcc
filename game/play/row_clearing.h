#pragma once
// Scoring a landing in every mode but 2: full rows are removed (the rows
// above move down), their cells fly away, each row scores 40 points, a row of
// a single kind pays the jackpot, and several rows at once earn a bonus.

#include "game/play/game_state.h"

namespace plorix {

/// Points for every cleared row.
inline constexpr std::int32_t kRowPoints = 40;

/// Removes every full row (all of columns 1 to 12 filled), from the bottom
/// up. Each row adds 40 points, counts for the level and restarts the mode-4
/// rise count; each pair of neighbouring cells of different kinds adds 10 to
/// the jackpot pot, and the first row of a single kind pays the pot out
/// ("jackpot.ogg", even for an empty pot). Cleared cells fly away and flash;
/// the rubble marks of the cleared row and every row above it are removed.
/// k rows at once add (k - 1)^2 * 40 * (level + 1) up to level 9, and a
/// sound that grows with k.
void clearFullRows(GameState& state);

/// The drop bonus of a landing: dropStartRow becomes the rows fallen since
/// the drop began, and they score one point each if the drop is still held.
void addDropBonus(GameState& state);

} // namespace plorix
