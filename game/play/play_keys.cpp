/*
 * Finds presses by comparing each frame's held set with the last one, and mutes spent actions
 * until they are let go.
 */
#include "game/play/play_keys.h"

namespace plorix {

void notePlayKeysHeld(PlayKeys& keys, const PlayActionSet& heldNow) {
    // Must read the old held set before the next line replaces it, or no action would count as
    // pressed.
    keys.pressed = heldNow & ~keys.held;
    keys.held = heldNow;
    keys.spent &= heldNow;
}

bool isActive(const PlayKeys& keys, PlayAction action) {
    const std::size_t i = playActionIndex(action);
    return keys.held.test(i) && !keys.spent.test(i);
}

bool isFreshPress(const PlayKeys& keys, PlayAction action) {
    return keys.pressed.test(playActionIndex(action)) && isActive(keys, action);
}

void spendAction(PlayKeys& keys, PlayAction action) {
    const std::size_t i = playActionIndex(action);
    if (keys.held.test(i)) {
        keys.spent.set(i);
    }
}

void spendHeldActions(PlayKeys& keys) {
    keys.spent |= keys.held;
    keys.shiftDirection = 0;
}

} // namespace plorix
