#pragma once
// The player's actions on the falling piece, once per frame.

#include "game/play/game_state.h"
#include "game/play/play_keys.h"

#include <array>
#include <cstdint>

namespace plorix {

/// Game key codes of End, Tab and Delete: the shipped keys of the other
/// turn and of hold, and the fixed key that arms the upright-T turn.
inline constexpr std::int32_t kTurnClockwiseKeyCode = 333;
inline constexpr std::int32_t kSwapKeyCode = 444;
inline constexpr std::int32_t kArmTeeTurnKeyCode = 555;

/// The game key code of each play action (indexed by PlayAction), -1 for
/// none. The upright-T turn keeps its fixed key only while none of the
/// eight bindable actions has it: one key does one thing.
using PlayActionKeyCodes = std::array<std::int32_t, kPlayActionCount>;
[[nodiscard]] PlayActionKeyCodes playActionKeyCodes(const GameState& state);

/// One frame of play at the millisecond tick `nowMs`. First the held
/// actions are noted (`playKeys.keysHeld` and the mouse flags). While play
/// is live (a game runs, not paused, not over, tutorial not showing) the
/// actions are taken in this order, each press once, several per frame if
/// asked: turn clockwise, hold (the falling piece aside, once per piece; with
/// classicHoldOption the preview and the held piece change places), arm
/// the upright-T turn, move (a press moves
/// a cell; held past autoShiftDelayMs it shifts every autoShiftRateMs, with
/// keyRepeat 1; of left and right the one pressed last wins), turn
/// counter-clockwise, hard drop, soft drop (a press falls a row, held it
/// falls softDropRowsPerSecond; while it falls, the fall clock waits), then
/// a requested fall step. A landing spends the drop that brought it. Turns
/// and moves are refused where the piece would collide, and in smooth fall
/// also where it would collide one row lower. While play is not live every
/// held action is spent. Afterwards, in any state, a timed game whose
/// minutes have run out is lost.
void handlePlayInput(GameState& state, std::uint32_t nowMs);

} // namespace plorix
