#pragma once
// The synthesiser's building blocks: a seeded noise source, band-limited
// oscillators, envelopes, filters and delay lines. Every block works on
// float samples at a rate given in Hz and keeps no global state, so the same
// calls always give the same samples.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <numbers>
#include <vector>

namespace plorix::assetgen::audio {

inline constexpr double kTwoPi = 2.0 * std::numbers::pi;

/// Frequency in Hz of a MIDI note number (69 = A4 = 440 Hz); fractions bend.
[[nodiscard]] inline double midiToHz(double note) {
    return 440.0 * std::exp2((note - 69.0) / 12.0);
}

/// Decibels as a linear gain factor.
[[nodiscard]] inline double dbToGain(double db) {
    return std::pow(10.0, db / 20.0);
}

/// Exponential decay that falls by 60 dB after `decaySeconds`.
[[nodiscard]] inline double decay60(double tSeconds, double decaySeconds) {
    return std::exp(-6.907755 * tSeconds / decaySeconds);
}

/// Raised-cosine ramp: 0 at x <= 0, 1 at x >= 1, smooth in between.
[[nodiscard]] double smoothStep(double x);

/// White noise from a 32-bit xorshift generator: one seed, one sequence, on
/// every machine.
class Noise {
public:
    explicit Noise(std::uint32_t seed) : state_(seed != 0 ? seed : 0x9E3779B9u) {}
    /// Uniform in [-1, 1).
    float next() {
        step();
        return static_cast<float>(static_cast<double>(state_) / 2147483648.0 - 1.0);
    }
    /// Uniform in [0, 1).
    double uniform() {
        step();
        return static_cast<double>(state_) / 4294967296.0;
    }

private:
    void step() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
    }
    std::uint32_t state_;
};

/// A phase accumulator. Each call advances the phase by one sample of `hz`
/// at `rateHz`; saw and pulse are band-limited with PolyBLEP corrections.
class Oscillator {
public:
    Oscillator() = default;
    explicit Oscillator(double phase) : phase_(phase) {}
    float sine(double hz, double rateHz);
    float saw(double hz, double rateHz);
    /// `width` is the high part of the period, 0 to 1.
    float pulse(double hz, double rateHz, double width);
    float triangle(double hz, double rateHz);
    [[nodiscard]] double phase() const { return phase_; }

private:
    double advance(double hz, double rateHz);
    double phase_ = 0.0;
};

/// Attack, decay, sustain, release. Linear attack from 0, exponential decay
/// to the sustain level, and a release that ends at exactly 0.
struct Adsr {
    double attackS = 0.005;
    double decayS = 0.1; ///< time to fall most of the way to the sustain level
    double sustain = 0.7;
    double releaseS = 0.1;

    /// Level `tS` seconds after the note starts, the key held for `holdS`.
    [[nodiscard]] double level(double tS, double holdS) const;
    /// Seconds from the start until the release has ended.
    [[nodiscard]] double lengthS(double holdS) const { return holdS + releaseS; }
};

/// A second-order filter (RBJ cookbook), transposed direct form II.
class Biquad {
public:
    static Biquad lowPass(double rateHz, double hz, double q = 0.7071);
    static Biquad highPass(double rateHz, double hz, double q = 0.7071);
    /// Band pass with 0 dB at the centre.
    static Biquad bandPass(double rateHz, double hz, double q);
    static Biquad peak(double rateHz, double hz, double q, double gainDb);
    static Biquad highShelf(double rateHz, double hz, double q, double gainDb);
    static Biquad lowShelf(double rateHz, double hz, double q, double gainDb);

    float process(float x) {
        const double y = b0_ * x + z1_;
        z1_ = b1_ * x - a1_ * y + z2_;
        z2_ = b2_ * x - a2_ * y;
        return static_cast<float>(y);
    }

private:
    Biquad(double b0, double b1, double b2, double a0, double a1, double a2);
    double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
    double z1_ = 0, z2_ = 0;
};

/// State-variable filter (topology-preserving form) whose cutoff may change
/// every sample without blowing up.
class StateVariableFilter {
public:
    struct Output {
        float low;
        float band;
        float high;
    };
    /// `q` 0.5 (soft) and up; the cutoff is kept below the Nyquist frequency.
    void setCutoff(double hz, double rateHz, double q);
    Output process(float x);

private:
    double g_ = 0.1, k_ = 1.4, a1_ = 0, a2_ = 0, a3_ = 0;
    double ic1_ = 0, ic2_ = 0;
};

/// One-pole low pass, for smoothing and gentle damping.
class OnePole {
public:
    OnePole(double rateHz, double hz);
    float process(float x) {
        state_ += coefficient_ * (x - state_);
        return static_cast<float>(state_);
    }

private:
    double coefficient_;
    double state_ = 0;
};

/// A fixed delay of whole samples over a ring buffer.
class DelayLine {
public:
    explicit DelayLine(std::size_t lengthSamples)
        : buffer_(lengthSamples > 0 ? lengthSamples : 1) {}
    /// The sample written `length` samples ago.
    [[nodiscard]] float read() const { return buffer_[position_]; }
    void write(float x) {
        buffer_[position_] = x;
        if (++position_ == buffer_.size()) {
            position_ = 0;
        }
    }

private:
    std::vector<float> buffer_;
    std::size_t position_ = 0;
};

} // namespace plorix::assetgen::audio
