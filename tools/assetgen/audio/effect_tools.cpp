/*
 * Builds sound effects by adding tones and noise into one mono signal and then processing the sum.
 * Each add function hands render() a lambda that is called once per sample in time order, which is
 * why phases, filters and step counters can live in captured locals. Saturation and echo work on
 * whatever the signal already holds, so layers added later are not affected by them. Halving the
 * rate leaves its input alone and returns a new signal.
 */
#include "tools/assetgen/audio/effect_tools.h"

#include <algorithm>
#include <cmath>

namespace plorix::assetgen::audio {

namespace {

// After one time constant 37% of the distance is left: 880 to 440 Hz stands at about 602 Hz. The
// floor on the constant turns zero into a near-instant jump instead of a division by zero.
double glide(double from, double to, double t, double timeConstant) {
    return to + (from - to) * std::exp(-t / std::max(timeConstant, 1e-4));
}

double attackRamp(double t, double attackS) {
    return attackS > 0.0 ? smoothStep(t / attackS) : 1.0;
}

} // namespace

void addPartial(Signal& s, double startS, const Partial& p) {
    double phase = 0.0;
    const double dt = 1.0 / s.rateHz;
    render(s, startS, p.decayS, [&](double t) {
        const double hz = glide(p.hz, p.endHz, t, p.glideS);
        phase += kTwoPi * hz * dt;
        // At `decayS` the exponential still leaves a thousandth of the level, so the last tenth
        // fades to zero to avoid a step where the partial ends.
        const double fadeOut = 1.0 - smoothStep((t - 0.9 * p.decayS) / (0.1 * p.decayS));
        return p.amp * attackRamp(t, p.attackS) * decay60(t, p.decayS) * fadeOut * std::sin(phase);
    });
}

void addFm(Signal& s, double startS, const FmTone& tone) {
    double carrier = 0.0;
    double modulator = 0.0;
    const double dt = 1.0 / s.rateHz;
    render(s, startS, tone.decayS, [&](double t) {
        // Vibrato is a pitch factor that grows in over 0.15 s; half a semitone swings the pitch by
        // up to about 2.9%.
        const double bend = tone.vibratoHz > 0.0 ? std::exp2(tone.vibratoSemitones / 12.0 *
                                                             std::sin(kTwoPi * tone.vibratoHz * t) *
                                                             smoothStep(t / 0.15))
                                                 : 1.0;
        const double hz = tone.hz * bend;
        // `sustainIndex` is a fraction of `index`: 2 with 0.25 starts at 2 and settles towards
        // 0.5, so the tone begins bright and mellows.
        const double index =
            tone.index * (tone.sustainIndex + (1.0 - tone.sustainIndex) *
                                                  std::exp(-t / std::max(tone.indexDecayS, 1e-4)));
        // The modulator follows the bent pitch too, which keeps its ratio to the carrier, and so
        // the timbre, steady under vibrato.
        modulator += kTwoPi * hz * tone.ratio * dt;
        carrier += kTwoPi * hz * dt;
        const double fadeOut = 1.0 - smoothStep((t - 0.85 * tone.decayS) / (0.15 * tone.decayS));
        return tone.amp * attackRamp(t, tone.attackS) * decay60(t, tone.decayS) * fadeOut *
               std::sin(carrier + index * std::sin(modulator));
    });
}

void addNoise(Signal& s, double startS, const NoiseBurst& burst) {
    Noise noise(burst.seed);
    StateVariableFilter filter;
    int step = 0;
    render(s, startS, burst.durationS, [&](double t) {
        // Recomputing the cutoff every eighth sample saves a pow and a tan on the others. The
        // counter starts at 0, so the cutoff is set before the filter's first sample.
        if (step++ % 8 == 0) {
            const double x = std::min(t / std::max(burst.durationS, 1e-4), 1.0);
            // Moves by equal ratios in equal times: 2000 to 500 Hz passes 1000 Hz halfway. Both
            // frequencies must be above zero.
            filter.setCutoff(burst.hz * std::pow(burst.endHz / burst.hz, x), s.rateHz, burst.q);
        }
        const StateVariableFilter::Output out = filter.process(noise.next());
        const double shaped = burst.highPass ? out.high : out.band;
        const double fadeOut =
            1.0 - smoothStep((t - 0.9 * burst.durationS) / (0.1 * burst.durationS));
        return burst.amp * attackRamp(t, burst.attackS) * decay60(t, burst.decayS) * fadeOut *
               shaped;
    });
}

void addPulseNote(Signal& s, double startS, const PulseNote& note) {
    Oscillator a;
    // The second oscillator starts 0.37 into its period and runs slightly sharp, so the pair
    // drifts in and out of phase and sounds thicker than one.
    Oscillator b(0.37);
    StateVariableFilter filter;
    const Adsr envelope{0.004, 0.25, 0.6, note.releaseS};
    int step = 0;
    // The release comes on top of the held time: 0.2 s held with a 0.12 s release renders 0.32 s.
    render(s, startS, envelope.lengthS(note.durationS), [&](double t) {
        // Vibrato waits 0.12 s and is full at 0.32 s, so short notes stay almost straight.
        const double vibrato =
            note.vibratoSemitones * std::sin(kTwoPi * 5.5 * t) * smoothStep((t - 0.12) / 0.2);
        // The offset shrinks with a 30 ms time constant: a note starting 2 semitones low is about
        // 0.7 low after 30 ms.
        const double slide = note.glideFromSemitones * std::exp(-t / 0.03);
        const double hz = midiToHz(note.midi + vibrato + slide);
        if (step++ % 8 == 0) {
            // With the default 2500 and 3000 the cutoff opens at 5500 Hz and is near 3600 Hz after
            // 80 ms, which gives the pluck.
            filter.setCutoff(note.cutoffHz + note.envelopeHz * std::exp(-t / 0.08), s.rateHz, 1.2);
        }
        const double raw = note.saw ? 0.6 * (a.saw(hz, s.rateHz) + b.saw(hz * 1.004, s.rateHz))
                                    : 0.7 * a.pulse(hz, s.rateHz, note.width) +
                                          0.3 * b.pulse(hz * 1.003, s.rateHz, 0.5);
        return note.amp * envelope.level(t, note.durationS) *
               filter.process(static_cast<float>(raw)).low;
    });
}

Signal blank(double seconds) {
    return Signal::silence(kSynthRateHz, seconds);
}

Signal halveRate(const Signal& s) {
    // Windowed-sinc low pass at 0.45 of the new rate, 95 taps, Blackman.
    constexpr int kTaps = 95;
    constexpr int kHalf = kTaps / 2;
    // From 44100 Hz this is about 9922 Hz, leaving the filter room to fall off before the new
    // limit of 11025 Hz.
    const double cutoff = 0.45 * 0.5; // of the old rate
    double taps[kTaps];
    double sum = 0.0;
    for (int i = 0; i < kTaps; ++i) {
        const int n = i - kHalf;
        // At the middle tap the formula would be 0 / 0, so its limit is used.
        const double sinc =
            n == 0 ? 2.0 * cutoff : std::sin(kTwoPi * cutoff * n) / (std::numbers::pi * n);
        const double window = 0.42 - 0.5 * std::cos(kTwoPi * i / (kTaps - 1)) +
                              0.08 * std::cos(2.0 * kTwoPi * i / (kTaps - 1));
        taps[i] = sinc * window;
        sum += taps[i];
    }
    Signal out;
    out.rateHz = s.rateHz / 2;
    const auto n = static_cast<std::ptrdiff_t>(s.samples.size());
    // An odd last sample gets no output of its own: 5 samples give 2, centred on samples 0 and 2.
    out.samples.resize(s.samples.size() / 2);
    for (std::size_t o = 0; o < out.samples.size(); ++o) {
        const auto centre = static_cast<std::ptrdiff_t>(2 * o);
        double acc = 0.0;
        for (int i = 0; i < kTaps; ++i) {
            // The taps sit evenly around the centre, so the result is not delayed against the
            // input.
            const std::ptrdiff_t k = centre + i - kHalf;
            // Samples beyond either end count as silence. The division still uses the full tap
            // sum, so the edges come out softer instead of being scaled up.
            if (k >= 0 && k < n) {
                acc += taps[i] * s.samples[static_cast<std::size_t>(k)];
            }
        }
        out.samples[o] = static_cast<float>(acc / sum);
    }
    return out;
}

// Quiet samples pass almost unchanged and loud ones stay within 1 / drive: with drive 2, a sample
// of 1 becomes about 0.48. `drive` must not be zero.
void saturate(Signal& s, double drive) {
    for (float& x : s.samples) {
        x = static_cast<float>(std::tanh(drive * x) / drive);
    }
}

void addEcho(Signal& s, double delayS, double feedback, double dampingHz, int repeats) {
    const std::size_t delay = s.indexOf(delayS);
    const std::size_t original = s.samples.size();
    // Makes room for the last repeat in full, so the writes below stay in bounds. `repeats` must
    // not be negative, as the cast would make it huge.
    s.samples.resize(original + delay * static_cast<std::size_t>(repeats), 0.0f);
    // The repeats are taken from a copy of the dry sound; reading `s` itself would pick up echoes
    // already added.
    std::vector<float> tap(s.samples.begin(),
                           s.samples.begin() + static_cast<std::ptrdiff_t>(original));
    for (int r = 1; r <= repeats; ++r) {
        // A new filter for each repeat, so the end of one pass does not leak into the start of the
        // next.
        OnePole damping(s.rateHz, dampingHz);
        const double gain = std::pow(feedback, r);
        const std::size_t offset = delay * static_cast<std::size_t>(r);
        for (std::size_t i = 0; i < tap.size(); ++i) {
            // Filtered in place, so the third repeat has been through the low pass three times.
            // The gain is not stored in `tap`, because the power of `feedback` already covers it:
            // 0.5 gives 0.5, 0.25, 0.125.
            tap[i] = damping.process(tap[i]);
            s.samples[offset + i] += static_cast<float>(gain * tap[i]);
        }
    }
}

} // namespace plorix::assetgen::audio
