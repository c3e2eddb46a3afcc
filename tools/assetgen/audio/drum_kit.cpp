// The drum kit: pitched sines for the skins, filtered noise for the
// snares, hands and metal.

#include "tools/assetgen/audio/dsp.h"
#include "tools/assetgen/audio/voice_drawing.h"

#include <array>

namespace plorix::assetgen::audio {

namespace {

/// 1 until `endS - fadeS`, then down to 0 at `endS`.
double endFade(double t, double endS, double fadeS) {
    // Because smoothStep clamps, times before the fade give exactly 1 and times past `endS` give
    // 0. With the kick's 0.42 and 0.05 the result is 1 up to 0.37 s, 0.5 at 0.395 s and 0 at 0.42
    // s. `fadeS` is a divisor and must be above zero.
    return 1.0 - smoothStep((t - (endS - fadeS)) / fadeS);
}

} // namespace

// The lambda keeps its phase, noise and filter state between calls, so it has to run once per
// sample in time order.
std::vector<float> drawKick(double velocity, int rateHz, unsigned seed) {
    Noise noise(seed);
    Biquad click = Biquad::highPass(rateHz, 2500.0);
    double phase = 0.0;
    constexpr double kLengthS = 0.42;
    return drawVoice(kLengthS, rateHz, [&](double t) {
        // Starts at 162 Hz and sinks towards 47 Hz; after 0.028 s it is at about 89 Hz.
        const double hz = 47.0 + 115.0 * std::exp(-t / 0.028);
        // The phase is summed step by step because the pitch moves. sin(kTwoPi * hz * t) would
        // bend the pitch wrongly, since a change in hz would also rescale all the time already
        // elapsed.
        phase += kTwoPi * hz / rateHz;
        const double body = std::sin(phase) * std::exp(-t / 0.15) * smoothStep(t / 0.0015);
        // The click has no attack ramp, so it sounds at full level while the body is still rising
        // from 0.
        const double snap = click.process(noise.next()) * std::exp(-t / 0.003);
        return 0.75 * velocity * endFade(t, kLengthS, 0.05) * (body + 0.35 * snap);
    });
}

std::vector<float> drawSnare(double velocity, int rateHz, unsigned seed) {
    Noise noise(seed);
    Biquad highPass = Biquad::highPass(rateHz, 1300.0);
    Biquad lowPass = Biquad::lowPass(rateHz, 9000.0);
    constexpr double kLengthS = 0.3;
    return drawVoice(kLengthS, rateHz, [&](double t) {
        // Both pitches are fixed, so the phase can come straight from `t` without an accumulator.
        const double skin =
            (0.6 * std::sin(kTwoPi * 186.0 * t) + 0.35 * std::sin(kTwoPi * 334.0 * t)) *
            std::exp(-t / 0.04);
        // The wires decay about half as fast as the skin (0.085 s against 0.04 s), so the tail of
        // the hit is mostly noise.
        const double wires = lowPass.process(highPass.process(noise.next())) * std::exp(-t / 0.085);
        return 0.85 * velocity * smoothStep(t / 0.001) * endFade(t, kLengthS, 0.05) *
               (skin + 0.9 * wires);
    });
}

std::vector<float> drawClap(double velocity, int rateHz, unsigned seed) {
    Noise noise(seed);
    Biquad band = Biquad::bandPass(rateHz, 1250.0, 1.1);
    constexpr double kLengthS = 0.28;
    return drawVoice(kLengthS, rateHz, [&](double t) {
        double level = 0.0;
        // Three bursts, 11 ms apart, overlap by adding. At 0.011 s the first has dropped to about
        // 0.11, so the level jumps back to about 1.11 and is heard as a separate hand.
        for (const double at : {0.0, 0.011, 0.022}) {
            if (t >= at) {
                level += std::exp(-(t - at) / 0.005);
            }
        }
        // The longer tail joins at 0.6 shortly after the last burst and carries the rest of the
        // sound.
        if (t >= 0.03) {
            level += 0.6 * std::exp(-(t - 0.03) / 0.07);
        }
        return 1.6 * velocity * endFade(t, kLengthS, 0.05) * level * band.process(noise.next());
    });
}

std::vector<float> drawHat(double velocity, bool open, int rateHz, unsigned seed) {
    Noise noise(seed);
    Biquad highPass = Biquad::highPass(rateHz, 7200.0, 0.8);
    Biquad sheen = Biquad::peak(rateHz, 10500.0, 1.5, 5.0);
    // The closed hat lasts five time constants and ends near 0.7% of its level. The open one lasts
    // only about 3.6 and still has about 3% left, which endFade has to take to zero.
    const double decayS = open ? 0.14 : 0.018;
    const double lengthS = open ? 0.5 : 0.09;
    return drawVoice(lengthS, rateHz, [&](double t) {
        const double hiss = sheen.process(highPass.process(noise.next()));
        return (open ? 0.17 : 0.22) * velocity * smoothStep(t / 0.0008) * std::exp(-t / decayS) *
               endFade(t, lengthS, 0.03) * hiss;
    });
}

std::vector<float> drawCrash(double velocity, int rateHz, unsigned seed) {
    Noise noise(seed);
    Biquad highPass = Biquad::highPass(rateHz, 3800.0, 0.7);
    Biquad metalHighPass = Biquad::highPass(rateHz, 2500.0, 0.7);
    // Square waves at unrelated pitches ring like struck metal.
    constexpr std::array<double, 6> kMetalHz = {587.0, 845.0, 1203.0, 1479.0, 1891.0, 2307.0};
    // One oscillator per entry of kMetalHz, kept outside the lambda so that each phase runs on
    // from sample to sample. Both arrays must stay the same length.
    std::array<Oscillator, 6> metal{};
    constexpr double kLengthS = 2.6;
    return drawVoice(kLengthS, rateHz, [&](double t) {
        double ring = 0.0;
        for (std::size_t i = 0; i < metal.size(); ++i) {
            ring += metal[i].pulse(kMetalHz[i], rateHz, 0.5);
        }
        // Six square waves can add up to about 6, so 0.12 holds the ring to roughly 0.7 beside the
        // noise.
        const double shimmer =
            highPass.process(noise.next()) + 0.12 * metalHighPass.process(static_cast<float>(ring));
        return 0.2 * velocity * smoothStep(t / 0.002) * std::exp(-t / 0.65) *
               endFade(t, kLengthS, 0.3) * shimmer;
    });
}

std::vector<float> drawShaker(double velocity, int rateHz, unsigned seed) {
    Noise noise(seed);
    Biquad band = Biquad::bandPass(rateHz, 7000.0, 1.2);
    constexpr double kLengthS = 0.12;
    return drawVoice(kLengthS, rateHz, [&](double t) {
        // The max() keeps the decay at 1 during the 12 ms rise, so the level peaks at exactly 1
        // before it starts to fall.
        const double level = smoothStep(t / 0.012) * std::exp(-std::max(0.0, t - 0.012) / 0.03);
        return 0.3 * velocity * level * endFade(t, kLengthS, 0.02) * band.process(noise.next());
    });
}

std::vector<float> drawTom(double velocity, bool high, int rateHz, unsigned seed) {
    Noise noise(seed);
    Biquad thump = Biquad::lowPass(rateHz, 1500.0);
    const double baseHz = high ? 185.0 : 118.0;
    double phase = 0.0;
    constexpr double kLengthS = 0.5;
    return drawVoice(kLengthS, rateHz, [&](double t) {
        // The pitch starts 45% above the base and settles onto it: about 268 Hz down to 185 for
        // the high tom, 171 down to 118 for the low one. Summing the phase keeps the wave
        // continuous during the drop.
        phase += kTwoPi * baseHz * (1.0 + 0.45 * std::exp(-t / 0.04)) / rateHz;
        const double skin = std::sin(phase) * std::exp(-t / 0.19);
        const double hit = thump.process(noise.next()) * std::exp(-t / 0.01);
        return 0.6 * velocity * smoothStep(t / 0.001) * endFade(t, kLengthS, 0.06) *
               (skin + 0.3 * hit);
    });
}

} // namespace plorix::assetgen::audio
