#pragma once
// Which devices drive play: the values of the setting "CONTROLS".

#include <cstdint>

namespace plorix {

inline constexpr std::int32_t kControlsMouse = 0;
inline constexpr std::int32_t kControlsKeyboard = 1;
inline constexpr std::int32_t kControlsBoth = 2;

} // namespace plorix
