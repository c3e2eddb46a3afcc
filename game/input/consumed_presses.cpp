/*
 * Hides input that was already acted on: consumeAllDown marks what is down in two bitsets, and
 * each later filter masks marked entries until it is given a state where they are up.
 */
#include "game/input/consumed_presses.h"

#include <cstddef>

namespace plorix {

bool anyPressDown(const VoZerada::ZuKeyState& keys, const VoZerada::ZuMouseState& mouse) {
    for (const VoZerada::ZuKeyEntry& key : keys.keys) {
        if (key.down) {
            return true;
        }
    }
    for (int button = 0; button <= VoZerada::ZuMouseButton::Middle; ++button) {
        if (mouse.down[static_cast<std::size_t>(button)]) {
            return true;
        }
    }
    return false;
}

// Adds to earlier marks; keys() and mouse() change only at the next filter.
void ConsumedPresses::consumeAllDown(const VoZerada::ZuKeyState& keys,
                                     const VoZerada::ZuMouseState& mouse) {
    for (std::size_t code = 0; code < usedKeys_.size(); ++code) {
        if (keys.keys[code].down) {
            usedKeys_.set(code);
        }
    }
    for (std::size_t button = 0; button < usedButtons_.size(); ++button) {
        if (mouse.down[button]) {
            usedButtons_.set(button);
        }
    }
}

void ConsumedPresses::filter(const VoZerada::ZuKeyState& keys,
                             const VoZerada::ZuMouseState& mouse) {
    // Whole copies first, so the pointer position and unmarked entries pass through.
    keys_ = keys;
    mouse_ = mouse;
    for (std::size_t code = 0; code < usedKeys_.size(); ++code) {
        // Needs the raw state: passing keys() back in would show a held key as up and clear its
        // mark.
        if (!keys.keys[code].down) {
            usedKeys_.reset(code);
        } else if (usedKeys_.test(code)) {
            keys_.keys[code].down = false;
        }
    }
    // Entries past Middle have no mark and keep their copied value.
    for (std::size_t button = 0; button < usedButtons_.size(); ++button) {
        if (!mouse.down[button]) {
            usedButtons_.reset(button);
        } else if (usedButtons_.test(button)) {
            mouse_.down[button] = false;
        }
    }
}

} // namespace plorix
