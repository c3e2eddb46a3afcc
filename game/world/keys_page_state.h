#pragma once
// What the key-binding page keeps between frames, beside the game state.

#include "engine/app/input_events.h"

#include <array>
#include <cstdint>

namespace plorix {

/// The keys page's own state: which row waits for a key, and the keys down in
/// the last frame, so that only a key newly down is taken.
struct KeysPage {
    /// The action waiting for its key, or -1.
    int waitingAction = -1;
    /// The wait began in this frame: its keys are only noted.
    bool waitBegan = false;
    /// The refused label shows instead of the waiting one until this tick.
    bool refusedShown = false;
    std::uint32_t refusedUntilMs = 0;
    std::array<bool, VoZerada::kZuKeyCodeCount> keysDown{};
};

} // namespace plorix
