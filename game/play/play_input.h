#pragma once
// The player's actions on the falling piece, once per frame.

#include "game/play/game_state.h"

namespace plorix {

/// Game key codes of the fixed play actions (End and Delete, which act only
/// while no bindable action has them), and of the hold action's shipped key
/// (`GameState::holdKeyCode`).
inline constexpr std::int32_t kTurnClockwiseKeyCode = 333;
inline constexpr std::int32_t kSwapKeyCode = 444;
inline constexpr std::int32_t kArmTeeTurnKeyCode = 555;

/// Sideways moves wait this many 40 ms ticks before the next one.
inline constexpr std::int32_t kMoveRepeatTicks = 3;

/// One frame of play input, from the current game key code and the mouse
/// flags. While play is live (a game runs, not paused, not over, tutorial
/// not showing) the actions are taken in this order, several per frame if
/// asked: turn clockwise, swap preview and held piece (hold option on), arm
/// the upright-T turn, move left, move right, turn counter-clockwise, drop;
/// then a requested fall step. Turns and moves are refused where the piece
/// would collide, and in smooth fall also where it would collide one row
/// lower. Afterwards, in any state, a timed game whose minutes have run out
/// is lost.
void handlePlayInput(GameState& state);

} // namespace plorix
