/*
 * Maps start levels to six-symbol codes and back through one fixed table. levelFromCode searches
 * by calling levelCodeFor, so both directions use the same entries, and a compile-time check keeps
 * each code unambiguous.
 */
#include "game/play/level_codes.h"

#include <algorithm>
#include <cassert>
#include <cstddef>

namespace plorix {
namespace {

// Levels 1 to 9. Distinct, and none equals the selectors' start values, so a
// player who changes nothing starts at level 0.
constexpr std::array<LevelCode, 9> kLevelCodes{{
    {3, 1, 4, 1, 5, 2},
    {2, 5, 0, 3, 1, 4},
    {5, 5, 2, 0, 1, 3},
    {1, 3, 0, 4, 2, 2},
    {4, 0, 5, 1, 3, 0},
    {0, 2, 4, 5, 3, 1},
    {5, 1, 2, 4, 0, 3},
    {2, 4, 1, 0, 5, 5},
    {4, 4, 3, 2, 1, 0},
}};

constexpr bool codesAreUsable() {
    for (std::size_t a = 0; a < kLevelCodes.size(); ++a) {
        if (kLevelCodes[a] == kLevelCodeStartValues) {
            return false;
        }
        for (const std::int32_t symbol : kLevelCodes[a]) {
            if (symbol < 0 || symbol > 5) {
                return false;
            }
        }
        for (std::size_t b = a + 1; b < kLevelCodes.size(); ++b) {
            if (kLevelCodes[a] == kLevelCodes[b]) {
                return false;
            }
        }
    }
    return true;
}
// A repeated code, a symbol outside 0 to 5 or a copy of the start values stops the build.
static_assert(codesAreUsable());

} // namespace

const LevelCode& levelCodeFor(std::int32_t level) {
    assert(level >= kFirstCodedLevel);
    // Level 12 becomes 9 and reads index 8; with asserts compiled out, level 0 becomes 1.
    const std::int32_t coded = std::clamp(level, kFirstCodedLevel, kLastCodedLevel);
    return kLevelCodes[static_cast<std::size_t>(coded - kFirstCodedLevel)];
}

std::int32_t levelFromCode(const LevelCode& selectors) {
    for (std::int32_t level = kFirstCodedLevel; level <= kLastCodedLevel; ++level) {
        if (levelCodeFor(level) == selectors) {
            return level;
        }
    }
    // newGame takes 0 as no code and leaves the level as it was set.
    return 0;
}

} // namespace plorix
