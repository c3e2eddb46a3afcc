#pragma once
// The last step of every sound effect: cut the silence, ramp both ends to
// zero so nothing clicks, and bring it to the common loudness without
// letting any sample near full scale.

#include "tools/assetgen/audio/signal.h"

namespace plorix::assetgen::audio {

struct MasteringTargets {
    /// Loudness every effect is brought to: the loudest 100 ms window of the
    /// K-weighted signal, in dB relative to full scale.
    double loudnessDb = -15.0;
    /// No sample goes above this (the encoder may overshoot a little).
    double peakCeiling = 0.72;
    /// Samples quieter than this, relative to the peak, count as silence
    /// when trimming.
    double trimThresholdDb = -52.0;
    double fadeInSeconds = 0.002;
    double fadeOutSeconds = 0.02;
    /// Silence kept before the first and after the last sound.
    double leadSeconds = 0.006;
    double tailSeconds = 0.006;
};

/// Loudness of `signal` as used for MasteringTargets::loudnessDb; -inf for
/// silence.
[[nodiscard]] double momentaryLoudnessDb(const Signal& signal);

/// Removes DC and rumble, trims, fades and normalises `signal`. An empty or
/// silent input comes back empty.
[[nodiscard]] Signal masterEffect(Signal signal, const MasteringTargets& targets = {});

/// Ramps the first `inSeconds` up from 0 and the last `outSeconds` down to 0
/// (raised cosine).
void applyFades(std::vector<float>& samples, int rateHz, double inSeconds, double outSeconds);

} // namespace plorix::assetgen::audio
