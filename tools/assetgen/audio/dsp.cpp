/*
 * Computes the waveforms, envelope levels and filter coefficients behind the synthesiser. Each
 * oscillator call takes its phase from one shared step that also moves it on, so one object should
 * give one waveform call per sample. The biquad designs share a clamped angle calculation, and
 * their common constructor normalises the results. The state-variable filter needs its cutoff set
 * before the first sample: until then its coefficients are zero, so the low and band outputs stay
 * silent and the high output passes the input through.
 */
#include "tools/assetgen/audio/dsp.h"

#include <algorithm>

namespace plorix::assetgen::audio {

// The clamps let callers pass any time ratio, including negative ones and those past the end. In
// between, 0.25 gives about 0.15 and 0.5 gives 0.5.
double smoothStep(double x) {
    if (x <= 0.0) {
        return 0.0;
    }
    if (x >= 1.0) {
        return 1.0;
    }
    return 0.5 - 0.5 * std::cos(std::numbers::pi * x);
}

namespace {

/// PolyBLEP residual for a discontinuity at phase 0 of a wave whose phase
/// advances by `dt` per sample.
double polyBlep(double t, double dt) {
    // Just after the jump the residual climbs from -1 to 0 over one sample's advance: with `dt`
    // 0.01, a phase of 0.005 gives -0.25.
    if (t < dt) {
        const double x = t / dt;
        return x + x - x * x - 1.0;
    }
    // Just before the jump it climbs from 0 towards 1: with `dt` 0.01, a phase of 0.995 gives
    // 0.25.
    if (t > 1.0 - dt) {
        const double x = (t - 1.0) / dt;
        return x * x + x + x + 1.0;
    }
    return 0.0;
}

} // namespace

// Returns the phase from before the step, so the first sample uses the starting phase. Subtracting
// the floor wraps the phase into one period, even when `hz` is above the rate or negative.
double Oscillator::advance(double hz, double rateHz) {
    const double current = phase_;
    phase_ += hz / rateHz;
    phase_ -= std::floor(phase_);
    return current;
}

float Oscillator::sine(double hz, double rateHz) {
    return static_cast<float>(std::sin(kTwoPi * advance(hz, rateHz)));
}

float Oscillator::saw(double hz, double rateHz) {
    // The cap at 0.5 stops the two correction zones of polyBlep from overlapping.
    const double dt = std::min(hz / rateHz, 0.5);
    const double t = advance(hz, rateHz);
    // The wave falls from 1 to -1 at the wrap, so the residual is subtracted; both sides then meet
    // near 0.
    return static_cast<float>(2.0 * t - 1.0 - polyBlep(t, dt));
}

float Oscillator::pulse(double hz, double rateHz, double width) {
    const double dt = std::min(hz / rateHz, 0.5);
    const double t = advance(hz, rateHz);
    // Phase counted from the falling edge: with width 0.35, a phase of 0.40 becomes 1.05 and wraps
    // to 0.05. This lets polyBlep, which expects its jump at 0, serve the second edge too.
    double falling = t + (1.0 - width);
    falling -= std::floor(falling);
    const double naive = t < width ? 1.0 : -1.0;
    return static_cast<float>(naive + polyBlep(t, dt) - polyBlep(falling, dt));
}

// Starts at its peak of 1 and reaches -1 at half a period. It has corners but no jumps, so it
// takes no PolyBLEP term.
float Oscillator::triangle(double hz, double rateHz) {
    const double t = advance(hz, rateHz);
    return static_cast<float>(4.0 * std::abs(t - 0.5) - 1.0);
}

double Adsr::level(double tS, double holdS) const {
    // Level while the key is down. A zero attack skips the division and begins at full level;
    // after `decayS`, about 2% of the way to the sustain level remains.
    const auto held = [this](double t) {
        if (t < attackS) {
            return t / attackS;
        }
        return sustain + (1.0 - sustain) * std::exp(-4.0 * (t - attackS) / std::max(decayS, 1e-4));
    };
    if (tS < 0.0) {
        return 0.0;
    }
    if (tS < holdS) {
        return held(tS);
    }
    const double x = (tS - holdS) / std::max(releaseS, 1e-4);
    if (x >= 1.0) {
        return 0.0;
    }
    // The release starts from the level reached at `holdS`, so a key let go in mid-attack does not
    // jump. The (1 - x) factor brings the exponential to a true zero.
    return held(holdS) * std::exp(-4.0 * x) * (1.0 - x);
}

// Dividing by `a0` here spares process() that division for each sample; `a0` must not be zero.
Biquad::Biquad(double b0, double b1, double b2, double a0, double a1, double a2)
    : b0_(b0 / a0), b1_(b1 / a0), b2_(b2 / a0), a1_(a1 / a0), a2_(a2 / a0) {}

namespace {

struct Angle {
    double cosW;
    double alpha;
};

Angle angleOf(double rateHz, double hz, double q) {
    // The clamp keeps the angle strictly between 0 and pi, where the sine, and so alpha, stays
    // positive for a positive `q`.
    const double w = kTwoPi * std::clamp(hz, 1.0, 0.49 * rateHz) / rateHz;
    return {std::cos(w), std::sin(w) / (2.0 * q)};
}

} // namespace

Biquad Biquad::lowPass(double rateHz, double hz, double q) {
    const Angle a = angleOf(rateHz, hz, q);
    return {(1 - a.cosW) / 2, 1 - a.cosW, (1 - a.cosW) / 2, 1 + a.alpha, -2 * a.cosW, 1 - a.alpha};
}

Biquad Biquad::highPass(double rateHz, double hz, double q) {
    const Angle a = angleOf(rateHz, hz, q);
    return {(1 + a.cosW) / 2, -(1 + a.cosW), (1 + a.cosW) / 2,
            1 + a.alpha,      -2 * a.cosW,   1 - a.alpha};
}

Biquad Biquad::bandPass(double rateHz, double hz, double q) {
    const Angle a = angleOf(rateHz, hz, q);
    return {a.alpha, 0, -a.alpha, 1 + a.alpha, -2 * a.cosW, 1 - a.alpha};
}

Biquad Biquad::peak(double rateHz, double hz, double q, double gainDb) {
    const Angle a = angleOf(rateHz, hz, q);
    // Half the gain in decibels, because the centre gain is g / (1 / g), or g squared: 6 dB gives
    // g of about 1.41 and a gain of about 2. At 0 dB the filter changes nothing.
    const double g = std::pow(10.0, gainDb / 40.0);
    return {1 + a.alpha * g, -2 * a.cosW, 1 - a.alpha * g,
            1 + a.alpha / g, -2 * a.cosW, 1 - a.alpha / g};
}

Biquad Biquad::highShelf(double rateHz, double hz, double q, double gainDb) {
    const Angle a = angleOf(rateHz, hz, q);
    const double g = std::pow(10.0, gainDb / 40.0);
    const double s = 2 * std::sqrt(g) * a.alpha;
    return {g * ((g + 1) + (g - 1) * a.cosW + s), -2 * g * ((g - 1) + (g + 1) * a.cosW),
            g * ((g + 1) + (g - 1) * a.cosW - s), (g + 1) - (g - 1) * a.cosW + s,
            2 * ((g - 1) - (g + 1) * a.cosW),     (g + 1) - (g - 1) * a.cosW - s};
}

Biquad Biquad::lowShelf(double rateHz, double hz, double q, double gainDb) {
    const Angle a = angleOf(rateHz, hz, q);
    const double g = std::pow(10.0, gainDb / 40.0);
    const double s = 2 * std::sqrt(g) * a.alpha;
    return {g * ((g + 1) - (g - 1) * a.cosW + s), 2 * g * ((g - 1) - (g + 1) * a.cosW),
            g * ((g + 1) - (g - 1) * a.cosW - s), (g + 1) + (g - 1) * a.cosW + s,
            -2 * ((g - 1) + (g + 1) * a.cosW),    (g + 1) + (g - 1) * a.cosW - s};
}

// Only coefficients change here; the two state values carry on, so the cutoff can move in the
// middle of a sound.
void StateVariableFilter::setCutoff(double hz, double rateHz, double q) {
    // The tangent below grows without bound towards half the rate; at this limit it is about 6.3.
    const double limited = std::clamp(hz, 10.0, 0.45 * rateHz);
    g_ = std::tan(std::numbers::pi * limited / rateHz);
    k_ = 1.0 / std::max(q, 0.5);
    a1_ = 1.0 / (1.0 + g_ * (g_ + k_));
    a2_ = g_ * a1_;
    a3_ = g_ * a2_;
}

StateVariableFilter::Output StateVariableFilter::process(float x) {
    const double v3 = x - ic2_;
    const double v1 = a1_ * ic1_ + a2_ * v3;
    const double v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
    // Both states are updated only after `v1` and `v2` are known, since each of those reads the
    // old values.
    ic1_ = 2.0 * v1 - ic1_;
    ic2_ = 2.0 * v2 - ic2_;
    const double high = x - k_ * v1 - v2;
    return {static_cast<float>(v2), static_cast<float>(v1), static_cast<float>(high)};
}

// For a positive `hz` the coefficient lies between 0 and 1, so the state moves towards the input
// without overshooting.
OnePole::OnePole(double rateHz, double hz)
    : coefficient_(1.0 - std::exp(-kTwoPi * std::min(hz, 0.49 * rateHz) / rateHz)) {}

} // namespace plorix::assetgen::audio
