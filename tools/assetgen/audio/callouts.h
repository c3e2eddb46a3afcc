#pragma once
// The spoken call-outs: espeak-ng's English voice, given an announcer's
// colour (pitch, a thickening double, a short echo) over a musical sting
// that says how good the move was.

#include "tools/assetgen/audio/signal.h"

#include <string>

namespace plorix::assetgen::audio {

enum class Callout {
    Humiliating, ///< "Humiliating!", the game is lost
    Exactly,     ///< "Exactly!", one row
    GotIt,       ///< "Got it!", one row
    Okay,        ///< "OK!", one row
    Impressive,  ///< "Impressive!", two rows
    Perfect,     ///< "Perfect!", three rows
    Excellent,   ///< "Excellent!", four rows and more
};

/// The finished call-out at kEffectRateHz, before trimming and loudness.
/// False, with `message` set, when the words cannot be spoken.
[[nodiscard]] bool makeCallout(Callout callout, Signal& out, std::string& message);

} // namespace plorix::assetgen::audio
