/*
 * Holds the sample arithmetic for mono and stereo sound: making silence, mixing one sound into
 * another, measuring peaks, scaling and panning. Times in seconds become sample counts in
 * samplesOf alone, so lengths and positions round the same way. Mixing adds and never limits, so
 * sums may pass the nominal range until the caller scales them by the measured peak.
 */
#include "tools/assetgen/audio/signal.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace plorix::assetgen::audio {

namespace {

std::size_t samplesOf(int rateHz, double seconds) {
    // Zero or negative times give 0, since a negative count would turn into a huge unsigned one.
    return seconds > 0.0 ? static_cast<std::size_t>(std::llround(seconds * rateHz)) : 0;
}

float peakOf(const std::vector<float>& samples) {
    float peak = 0.0f;
    for (const float s : samples) {
        peak = std::max(peak, std::abs(s));
    }
    return peak;
}

} // namespace

Signal Signal::silence(int rateHz, double seconds) {
    Signal s;
    s.rateHz = rateHz;
    s.samples.assign(samplesOf(rateHz, seconds), 0.0f);
    return s;
}

std::size_t Signal::indexOf(double seconds) const {
    return samplesOf(rateHz, seconds);
}

void Signal::mixIn(const Signal& other, double atSeconds, double gain) {
    const std::size_t at = indexOf(atSeconds);
    // Starting past the present end is allowed; the gap is filled with silence.
    if (samples.size() < at + other.samples.size()) {
        samples.resize(at + other.samples.size(), 0.0f);
    }
    for (std::size_t i = 0; i < other.samples.size(); ++i) {
        samples[at + i] += static_cast<float>(gain * other.samples[i]);
    }
}

float Signal::peak() const {
    return peakOf(samples);
}

StereoSignal StereoSignal::silence(int rateHz, double seconds) {
    StereoSignal s;
    s.rateHz = rateHz;
    s.left.assign(samplesOf(rateHz, seconds), 0.0f);
    s.right.assign(s.left.size(), 0.0f);
    return s;
}

void StereoSignal::mixIn(const std::vector<float>& source, std::size_t at, double leftGain,
                         double rightGain) {
    // Only the left side is measured, so both sides must have equal length on entry; they grow
    // together and stay equal.
    if (left.size() < at + source.size()) {
        left.resize(at + source.size(), 0.0f);
        right.resize(at + source.size(), 0.0f);
    }
    const auto l = static_cast<float>(leftGain);
    const auto r = static_cast<float>(rightGain);
    for (std::size_t i = 0; i < source.size(); ++i) {
        left[at + i] += l * source[i];
        right[at + i] += r * source[i];
    }
}

float StereoSignal::peak() const {
    return std::max(peakOf(left), peakOf(right));
}

void StereoSignal::scale(double gain) {
    const auto g = static_cast<float>(gain);
    for (float& s : left) {
        s *= g;
    }
    for (float& s : right) {
        s *= g;
    }
}

PanGains panGains(double pan) {
    // Maps pan to an angle from 0 to a quarter turn. The squares of the gains add up to 1, so
    // loudness holds across the range: the centre gives about 0.707 on each side.
    const double angle = (std::clamp(pan, -1.0, 1.0) + 1.0) * std::numbers::pi / 4.0;
    return {std::cos(angle), std::sin(angle)};
}

} // namespace plorix::assetgen::audio
