#pragma once
// Plays a Score on the instruments into a stereo mix with room and echo.

#include "tools/assetgen/audio/score.h"
#include "tools/assetgen/audio/signal.h"

namespace plorix::assetgen::audio {

enum class Ending {
    /// The piece ends with its score; the last notes, room and echoes ring
    /// out after it.
    RingOut,
    /// The piece repeats: what rings past the end is folded into the start,
    /// so the last sample leads into the first as the music would go on.
    Loop,
};

struct MusicRenderSettings {
    int rateHz = 44100;
    Ending ending = Ending::RingOut;
    double tailSeconds = 6.0; ///< time given to ringing out
    double peak = 0.89;       ///< the loudest sample of the result; 0 leaves the level as played
};

/// The mix, exactly the score's length for a loop, or up to where the ring-
/// out falls silent otherwise, scaled so its peak is `peak`.
[[nodiscard]] StereoSignal renderScore(const Score& score, const MusicRenderSettings& settings);

} // namespace plorix::assetgen::audio
