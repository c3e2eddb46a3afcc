#pragma once
// What the player holds, per play action: the input edge reports which
// actions a key, a pad button or a mouse control holds, and play turns that
// into presses (an action held now and not in the frame before) and spent
// presses (held, but no longer allowed to act until let go). Every action
// keeps its own state, so keys held together all act.

#include <bitset>
#include <cstddef>
#include <cstdint>

namespace plorix {

/// The actions a player takes on the falling piece, and the pause.
enum class PlayAction : std::uint8_t {
    moveLeft,
    moveRight,
    /// Falls a row at a time while held (the soft drop).
    softDrop,
    /// Falls to the landing place and lands at once.
    hardDrop,
    /// A quarter turn counter-clockwise.
    turn,
    /// A quarter turn clockwise.
    turnOther,
    hold,
    /// Arms the upright turn of the T at its landing.
    armTeeTurn,
    pause,
};
inline constexpr std::size_t kPlayActionCount = 9;

/// One bit per PlayAction.
using PlayActionSet = std::bitset<kPlayActionCount>;

[[nodiscard]] constexpr std::size_t playActionIndex(PlayAction action) {
    return static_cast<std::size_t>(action);
}

/// The held state of the play actions during a game. Lives in GameState.
struct PlayKeys {
    /// Actions a key or a pad button held when the input mapping last ran
    /// (the end of the last frame); the mouse joins in when play looks.
    PlayActionSet keysHeld;
    /// Actions held when play last looked, by any device.
    PlayActionSet held;
    /// Actions pressed in this frame: held now, not when play last looked.
    PlayActionSet pressed;
    /// Held actions that may not act again until let go: held while play
    /// stood still (paused, a tutorial card, the end of a game), or a drop
    /// whose piece has landed.
    PlayActionSet spent;
    /// The sideways auto-shift: -1 left, +1 right, 0 none.
    std::int32_t shiftDirection = 0;
    /// Millisecond tick when the next auto-shift step is due.
    std::uint32_t nextShiftMs = 0;
    /// Millisecond tick when the next soft-drop row is due.
    std::uint32_t nextSoftDropMs = 0;
};

/// Notes what is held now: `pressed` becomes the actions held now and not
/// before, the spent mark of every released action goes.
void notePlayKeysHeld(PlayKeys& keys, const PlayActionSet& heldNow);

/// True when `action` is held and its press may act.
[[nodiscard]] bool isActive(const PlayKeys& keys, PlayAction action);

/// True when `action` was pressed in this frame and may act.
[[nodiscard]] bool isFreshPress(const PlayKeys& keys, PlayAction action);

/// Marks `action` spent if it is held: it acts again only after a new press.
void spendAction(PlayKeys& keys, PlayAction action);

/// Marks every held action spent, and stops the auto-shift: play stands
/// still, and what was held through it must be pressed again.
void spendHeldActions(PlayKeys& keys);

/// True when `nowMs` is `dueMs` or after it; the millisecond tick
/// wraps modulo 2^32, so times up to 2^31 ms apart compare right.
[[nodiscard]] constexpr bool reachedMs(std::uint32_t nowMs, std::uint32_t dueMs) {
    return static_cast<std::int32_t>(nowMs - dueMs) >= 0;
}

} // namespace plorix
