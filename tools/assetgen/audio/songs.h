#pragma once
// The game's two pieces of music, written as patterns.

#include "tools/assetgen/audio/song_notation.h"

namespace plorix::assetgen::audio {

/// "musik/track0.mp3": the play theme in G major at 120 beats a minute, 32
/// bars (64 s) in the form A B A' C; the bridge's snare build leads back to
/// the start, so it loops.
[[nodiscard]] Song playTheme();

/// "musik/track1.mp3": the opening theme in F major at 128 beats a minute,
/// 36 bars (67.5 s): intro, A, B, A', outro and a final chord that rings
/// out. Played once at start.
[[nodiscard]] Song openingTheme();

} // namespace plorix::assetgen::audio
