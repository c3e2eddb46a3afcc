#pragma once
// Presses that have already done their work: the game's frame sees their
// keys and buttons as up until they are released, so one press never acts
// twice (the press that skips the branding image must not also act on the
// title screen).

#include "engine/app/input_events.h"

#include <bitset>

namespace plorix {

/// True when any key or the left, right or middle button is down.
[[nodiscard]] bool anyPressDown(const VoZerada::ZuKeyState& keys,
                                const VoZerada::ZuMouseState& mouse);

class ConsumedPresses {
public:
    /// Every key and button now down is used up until its release.
    void consumeAllDown(const VoZerada::ZuKeyState& keys, const VoZerada::ZuMouseState& mouse);

    /// Copies `keys` and `mouse` with the used-up entries up; an entry that
    /// is up is forgotten, so its next press counts again.
    void filter(const VoZerada::ZuKeyState& keys, const VoZerada::ZuMouseState& mouse);

    /// The input of the last `filter`.
    [[nodiscard]] const VoZerada::ZuKeyState& keys() const { return keys_; }
    [[nodiscard]] const VoZerada::ZuMouseState& mouse() const { return mouse_; }

private:
    static constexpr int kButtonCount = VoZerada::ZuMouseButton::Middle + 1;

    std::bitset<VoZerada::kZuKeyCodeCount> usedKeys_;
    std::bitset<kButtonCount> usedButtons_;
    VoZerada::ZuKeyState keys_;
    VoZerada::ZuMouseState mouse_;
};

} // namespace plorix
