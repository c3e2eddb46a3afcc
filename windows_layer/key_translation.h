#pragma once
// The game's key identifiers in terms of the engine's key codes.

#include <cstdint>

namespace WindowsLayer {

/// Highest game key identifier with a translation of its own.
inline constexpr std::int32_t kLastGameKey = 61;

/// The engine key code (0 to 77, an index into the engine's key state) of
/// the game key `gameKey` (0 to 61). Identifiers outside 0 to 61, and the
/// two identifiers without a key, give 77 (unmapped), which is never down.
[[nodiscard]] std::int32_t TranslateKey(std::int32_t gameKey);

} // namespace WindowsLayer
