#pragma once
// Shared by the instrument files: a note buffer filled sample by sample.

#include <cmath>
#include <cstddef>
#include <vector>

namespace plorix::assetgen::audio {

/// `seconds` of `sampleAt(t)` at `rateHz`.
template <class F> std::vector<float> drawVoice(double seconds, int rateHz, F&& sampleAt) {
    const auto count = static_cast<std::size_t>(std::ceil(seconds * rateHz));
    std::vector<float> out(count);
    const double dt = 1.0 / rateHz;
    for (std::size_t i = 0; i < count; ++i) {
        out[i] = static_cast<float>(sampleAt(static_cast<double>(i) * dt));
    }
    return out;
}

/// Drum instruments (drum_kit.cpp).
std::vector<float> drawKick(double velocity, int rateHz, unsigned seed);
std::vector<float> drawSnare(double velocity, int rateHz, unsigned seed);
std::vector<float> drawClap(double velocity, int rateHz, unsigned seed);
std::vector<float> drawHat(double velocity, bool open, int rateHz, unsigned seed);
std::vector<float> drawCrash(double velocity, int rateHz, unsigned seed);
std::vector<float> drawShaker(double velocity, int rateHz, unsigned seed);
std::vector<float> drawTom(double velocity, bool high, int rateHz, unsigned seed);

} // namespace plorix::assetgen::audio
