#pragma once
// The game's own key codes: what a key means to the game once the engine's
// key is mapped, whichever device or screen it came from.

#include "game/play/play_input.h"

#include <cstdint>

namespace plorix {

/// Game key code of Backspace, and of no key.
inline constexpr std::int32_t kBackspaceKeyCode = 99;
inline constexpr std::int32_t kNoKeyCode = -1;

/// Game key codes (the values of `currentKeyCode`, of the control keys in
/// the settings file and of the highscore name characters). Letters A to Z
/// are 0 to 25.
namespace game_key {
inline constexpr std::int32_t kNone = kNoKeyCode;
inline constexpr std::int32_t kLetterA = 0;
inline constexpr std::int32_t kLetterZ = 25;
inline constexpr std::int32_t kUp = 26;
inline constexpr std::int32_t kDown = 27;
inline constexpr std::int32_t kRight = 28;
inline constexpr std::int32_t kLeft = 29;
inline constexpr std::int32_t kSpace = 40;
inline constexpr std::int32_t kLeftCtrl = 41;
/// Digit d is kDigit0 + d.
inline constexpr std::int32_t kDigit0 = 42;
inline constexpr std::int32_t kBackspace = kBackspaceKeyCode;
inline constexpr std::int32_t kEnd = kTurnClockwiseKeyCode;
inline constexpr std::int32_t kTab = kSwapKeyCode;
inline constexpr std::int32_t kDelete = kArmTeeTurnKeyCode;
} // namespace game_key

} // namespace plorix
