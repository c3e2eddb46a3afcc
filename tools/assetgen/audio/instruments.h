#pragma once
// The synthesiser's instruments: each note is drawn on its own, from the
// key press to the end of its release, into a mono buffer.

#include "tools/assetgen/audio/score.h"

#include <cstdint>
#include <vector>

namespace plorix::assetgen::audio {

/// Where an instrument sits in the mix.
struct InstrumentPlacement {
    double pan = 0.0;        ///< -1 left to 1 right
    double reverbSend = 0.0; ///< share sent to the reverb
    double delaySend = 0.0;  ///< share sent to the echo
};

[[nodiscard]] InstrumentPlacement placementOf(Instrument instrument, double midi);

/// One note of `instrument`: the key held `holdS` seconds, at `rateHz`;
/// `seed` varies the noise of drums and the phases of detuned voices.
[[nodiscard]] std::vector<float> renderNote(Instrument instrument, double midi, double velocity,
                                            double holdS, int rateHz, std::uint32_t seed);

} // namespace plorix::assetgen::audio
