#pragma once
// The words of the hidden letter sequences a running game listens for.
// Their letters are typed during play, so none of them can be bound to an
// action.

#include <array>
#include <string_view>

namespace plorix {

inline constexpr int kExtraSequenceCount = 5;

/// The sequences, in upper-case letters, and their bonuses: 500 points;
/// an empty well; the next level (up to level 2); the tile extra (the
/// falling piece drawn from its own tile column); the sweep and 500 points.
/// None holds P, the pause key.
inline constexpr std::array<std::string_view, kExtraSequenceCount> kExtraSequences{
    "GOLDEN", "CLEANS", "CLIMBER", "STONE", "WAVE"};

} // namespace plorix
