#pragma once
// Shared gestures of the sound-effect recipes: struck sine partials, two-
// operator FM tones and filtered noise bursts, each added into a mono
// signal at a start time. Effects are drawn at kSynthRateHz and brought to
// the game's rate once finished.

#include "tools/assetgen/audio/dsp.h"
#include "tools/assetgen/audio/signal.h"

#include <cstdint>

namespace plorix::assetgen::audio {

/// Rate the recipes synthesise at; high enough that FM sidebands do not fold.
inline constexpr int kSynthRateHz = 44100;
/// Rate of the finished effects: the game's mixer rate.
inline constexpr int kEffectRateHz = 22050;

/// Calls `sampleAt(t)` (seconds since `startS`) for every sample of
/// `durationS` and adds what it returns, growing `s` as needed.
template <class F> void render(Signal& s, double startS, double durationS, F&& sampleAt) {
    const std::size_t from = s.indexOf(startS);
    const std::size_t count = s.indexOf(durationS);
    if (s.samples.size() < from + count) {
        s.samples.resize(from + count, 0.0f);
    }
    const double dt = 1.0 / s.rateHz;
    for (std::size_t i = 0; i < count; ++i) {
        s.samples[from + i] += static_cast<float>(sampleAt(static_cast<double>(i) * dt));
    }
}

/// A struck sine: pitch glides exponentially from `hz` towards `endHz`
/// (time constant `glideS`), the level falls 60 dB over `decayS`.
struct Partial {
    double hz = 440;
    double endHz = 440;
    double glideS = 0.05;
    double amp = 0.5;
    double decayS = 0.3;
    double attackS = 0.0005;
};
void addPartial(Signal& s, double startS, const Partial& p);

/// Two-operator FM: a sine carrier at `hz` modulated at `hz * ratio`; the
/// modulation index falls from `index` towards `index * sustainIndex`.
struct FmTone {
    double hz = 880;
    double ratio = 1.0;
    double index = 1.0;
    double indexDecayS = 0.2;
    double sustainIndex = 0.0;
    double amp = 0.3;
    double decayS = 0.5;
    double attackS = 0.001;
    double vibratoHz = 0.0;
    double vibratoSemitones = 0.0;
};
void addFm(Signal& s, double startS, const FmTone& tone);

/// Noise through a resonant band pass whose centre moves exponentially
/// from `hz` to `endHz` over `durationS`; decays 60 dB over `decayS`.
struct NoiseBurst {
    double durationS = 0.05;
    double amp = 0.3;
    double decayS = 0.05;
    double hz = 2000;
    double endHz = 2000;
    double q = 1.0;
    double attackS = 0.0005;
    std::uint32_t seed = 1;
    bool highPass = false; ///< keep everything above `hz` instead of a band
};
void addNoise(Signal& s, double startS, const NoiseBurst& burst);

/// A plucked, filtered pulse note: the voice of jingles and stings.
struct PulseNote {
    double midi = 72;
    double durationS = 0.2; ///< key held
    double amp = 0.2;
    double width = 0.35;
    double cutoffHz = 2500;
    double envelopeHz = 3000; ///< extra cutoff at the start, decaying
    double releaseS = 0.12;
    double vibratoSemitones = 0.0;
    double glideFromSemitones = 0.0; ///< starts this far off and slides in
    bool saw = false;
};
void addPulseNote(Signal& s, double startS, const PulseNote& note);

/// `seconds` of silence at kSynthRateHz.
[[nodiscard]] Signal blank(double seconds);

/// `s` at half its rate, low-passed first so nothing folds.
[[nodiscard]] Signal halveRate(const Signal& s);

/// Soft saturation of every sample: tanh(drive x) / drive.
void saturate(Signal& s, double drive);

/// Adds decaying repeats of `s` every `delayS` (each `feedback` times the
/// last, darker each time), growing `s` to hold them.
void addEcho(Signal& s, double delayS, double feedback, double dampingHz, int repeats);

} // namespace plorix::assetgen::audio
