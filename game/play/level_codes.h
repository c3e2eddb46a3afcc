#pragma once
// The level codes: one fixed six-symbol code for each start level 1 to 9.
// A player who sets the options page's selectors to a code starts there; a
// level change shows the code of the level reached.

#include "game/play/game_state.h"

namespace plorix {

inline constexpr std::int32_t kFirstCodedLevel = 1;
inline constexpr std::int32_t kLastCodedLevel = 9;

/// The code of `level`: levels above 9 share the code of level 9. `level`
/// must be 1 or more.
[[nodiscard]] const LevelCode& levelCodeFor(std::int32_t level);

/// The start level that `selectors` spell, 1 to 9, or 0 when they spell
/// none (the selectors' start values 0 1 2 3 4 5 spell none).
[[nodiscard]] std::int32_t levelFromCode(const LevelCode& selectors);

} // namespace plorix
