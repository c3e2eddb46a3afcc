#pragma once
// The hidden letter sequences of a running game. Each sequence has its own
// progress, which moves on while the key of its next letter is down (held
// keys count every frame, so no sequence has the same letter twice in a
// row). The first sequence completed resets them all and gives its bonus.

#include "engine/app/input_events.h"
#include "game/input/extra_sequence_words.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace plorix {

struct GameWorld;

/// Points given by the first and the fifth sequence.
inline constexpr std::int32_t kExtraSequencePoints = 500;
/// The third sequence raises the level only below this one.
inline constexpr std::int32_t kExtraSequenceLevelLimit = 2;

/// One frame's step during a game: advances each sequence whose next
/// letter is down in `keys` (null: every key up), and applies the bonus of
/// a completed one.
void extraSequenceStep(GameWorld& world, const VoZerada::ZuKeyState* keys);

/// Applies the bonus of sequence `index` (0 to 4) at once.
void applyExtraSequence(GameWorld& world, int index);

} // namespace plorix
