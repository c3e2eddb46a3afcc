#pragma once
// The names of the five game modes as the pictures letter them, in the
// drawing language.

#include <cstddef>
#include <string_view>

namespace plorix::assetgen {

/// The name of game mode `mode` (0 to 4) in this thread's drawing language.
[[nodiscard]] std::string_view modeName(std::size_t mode);

} // namespace plorix::assetgen
