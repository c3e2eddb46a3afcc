#pragma once
// The engine's keyboard and mouse state turned, once per frame, into what
// the game polls: the pointer in screen pixels, DirectInput-style button
// bytes, the play actions held, the one key the menus take with the latch
// of the key it came from, and the mouse flags of the play actions. Pure logic over the game state
// and the engine's state records, so it runs without a window.

#include "engine/app/input_events.h"
#include "game/input/game_keys.h"
#include "game/play/game_state.h"
#include "game/play/play_input.h"

#include <cstdint>

namespace plorix {

/// Value of a `mouseButton` entry while the button is held.
inline constexpr std::int32_t kMouseButtonPressed = 0x80;

/// A wheel flag returns to 0 only after this many milliseconds without a
/// wheel notch, so that play sees every notch.
inline constexpr std::uint32_t kWheelHoldMs = 100;

/// The pointer as the click handlers and play see it never passes this.
inline constexpr std::int32_t kPointerLimitX = 790;
inline constexpr std::int32_t kPointerLimitY = 580;

/// The engine key of letter `letter` (0 for A to 25 for Z). The engine
/// keeps code 24 free between X and Y.
[[nodiscard]] constexpr VoZerada::ZuKeyCode letterKey(int letter) {
    return static_cast<VoZerada::ZuKeyCode>(letter < 24 ? letter : letter + 1);
}

/// The engine key that gives the game key code `gameCode`, the inverse of
/// the key table `mapKeys` reads; `Unmapped` for a code no key gives.
[[nodiscard]] VoZerada::ZuKeyCode engineKeyOf(std::int32_t gameCode);

/// True when `code` is down in `keys`; a missing keyboard state (null)
/// reads every key as up.
[[nodiscard]] bool isKeyDown(const VoZerada::ZuKeyState* keys, VoZerada::ZuKeyCode code);

/// The mouse part of the frame, first thing every frame (also while the
/// window is in the background): the pointer position (`mouseX` 0 to 799,
/// `mouseY` 0 to 599, from the engine's window fractions), the three
/// button bytes, `closeClicked`, the pause button (toggles `paused` once
/// per press during a game, not under a question card; nor is
/// `closeClicked` raised there) and, during a game, the play flags: the mouse
/// buttons and the wheel when "CONTROLS" lets the mouse play, the swap
/// button in every control mode. `nowMs` is the millisecond tick the wheel
/// flags are timed with.
void sampleMouse(GameState& state, const VoZerada::ZuMouseState& mouse, std::uint32_t nowMs);

/// The pointer limit of the hover step: `mouseX` at most 790, `mouseY` at
/// most 580.
void limitPointer(GameState& state);

/// The play actions whose keys are down, into `playKeys.keysHeld`, just
/// before play looks at them: the pause key in every control scheme, the
/// others when "CONTROLS" lets the keyboard play; keys also down in
/// `padKeys` (a gamepad's) count whatever it says. `keys` and `padKeys`
/// may be null (every key up).
void mapPlayKeys(GameState& state, const VoZerada::ZuKeyState* keys,
                 const VoZerada::ZuKeyState* padKeys = nullptr);

/// The key part of the frame for the menus, late in the frame. During a
/// game every key down is noted in `keysHeldOver`, and nothing else. Outside
/// a game: takes at most one newly pressed key (while no other key is
/// latched, and none held over from a game) as `currentKeyCode`, and frees
/// the latch when its key is up. The arrows count only when "CONTROLS"
/// lets the keyboard play or a pad pressed them. A taken code is consumed
/// at once by the menus, except letters, digits, Space and Backspace while
/// a highscore name is awaited, which stay for the name entry. `keys` and `padKeys` may
/// be null (every key up).
void mapKeys(GameState& state, const VoZerada::ZuKeyState* keys,
             const VoZerada::ZuKeyState* padKeys = nullptr);

} // namespace plorix
