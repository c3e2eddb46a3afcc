// The melodic instruments, the placement of every instrument in the mix,
// and the choice of drawing for a note.

#include "tools/assetgen/audio/instruments.h"

#include "tools/assetgen/audio/dsp.h"
#include "tools/assetgen/audio/voice_drawing.h"

#include <array>

namespace plorix::assetgen::audio {

namespace {

/// Cutoffs change every few samples: smooth enough, and tan() is not free.
constexpr int kFilterStride = 8;

// Two pulse waves, the second slightly sharp, pass through a low-pass filter that is brightest at
// the attack. The oscillators, filter and step counter carry state from one sample to the next, so
// the lambda has to run once per sample in time order.
std::vector<float> drawLead(double midi, double velocity, double holdS, int rateHz) {
    const Adsr envelope{0.006, 0.3, 0.55, 0.14};
    Oscillator a;
    Oscillator b(0.31);
    StateVariableFilter filter;
    const double hz = midiToHz(midi);
    int step = 0;
    return drawVoice(envelope.lengthS(holdS), rateHz, [&](double t) {
        // The vibrato is in semitones and swells in between 0.22 and 0.47 s, so short notes stay
        // steady. At its full 0.12 the pitch is multiplied by 2^(0.12/12), about 1.007.
        const double vibrato = 0.12 * std::sin(kTwoPi * 5.2 * t) * smoothStep((t - 0.22) / 0.25);
        const double f = hz * std::exp2(vibrato / 12.0);
        if (step++ % kFilterStride == 0) {
            // Higher and harder notes open the filter further. At 440 Hz and velocity 1 the cutoff
            // starts at 1100 + 264 + 3200 = 4564 Hz and sinks towards 1364 Hz.
            filter.setCutoff(1100.0 + 0.6 * hz + 3200.0 * velocity * std::exp(-t / 0.14), rateHz,
                             1.1);
        }
        // A ratio of 1.0035 is about 6 cents, so at 440 Hz the two waves drift past each other
        // some 1.5 times a second.
        const double raw =
            0.65 * a.pulse(f, rateHz, 0.32) + 0.35 * b.pulse(f * 1.0035, rateHz, 0.5);
        return 0.3 * velocity * envelope.level(t, holdS) *
               filter.process(static_cast<float>(raw)).low;
    });
}

// Frequency modulation: a second sine at 3.5 times the pitch bends the phase of the audible one.
// That ratio is not whole, which gives the partials a metallic, bell-like spacing.
std::vector<float> drawBell(double midi, double velocity, double holdS, int rateHz) {
    const double hz = midiToHz(midi);
    // The ring outlasts the key by 0.7 s, up to a ceiling of 1.6 s: a hold of 0.3 gives 1.0 s, a
    // hold of 1.0 gives 1.6 s.
    const double lengthS = std::min(holdS + 0.7, 1.6);
    double carrier = 0.0;
    double modulator = 0.0;
    return drawVoice(lengthS, rateHz, [&](double t) {
        // The modulation depth drops from 1.42 towards 0.12, so the strike is bright and the tail
        // is nearly a pure sine.
        const double index = 1.3 * std::exp(-t / 0.07) + 0.12;
        carrier += kTwoPi * hz / rateHz;
        modulator += kTwoPi * hz * 3.5 / rateHz;
        // The decay alone would still be sounding when the buffer ends, so the last 0.15 s is
        // faded to zero to avoid a click.
        const double fade = 1.0 - smoothStep((t - (lengthS - 0.15)) / 0.15);
        return 0.28 * velocity * smoothStep(t / 0.002) * decay60(t, 1.4) * fade *
               std::sin(carrier + index * std::sin(modulator));
    });
}

std::vector<float> drawBass(double midi, double velocity, double holdS, int rateHz) {
    const Adsr envelope{0.004, 0.28, 0.7, 0.07};
    Oscillator sine;
    Oscillator saw(0.5);
    StateVariableFilter filter;
    const double hz = midiToHz(midi);
    int step = 0;
    return drawVoice(envelope.lengthS(holdS), rateHz, [&](double t) {
        // The pitch starts 0.4 semitone high, about 2.3 percent, and settles within a few
        // hundredths of a second, which gives the note a punchy start.
        const double f = hz * std::exp2(0.4 / 12.0 * std::exp(-t / 0.012));
        if (step++ % kFilterStride == 0) {
            filter.setCutoff(300.0 + hz + 1500.0 * velocity * std::exp(-t / 0.06), rateHz, 0.9);
        }
        const double raw = sine.sine(f, rateHz) + 0.5 * saw.saw(f, rateHz);
        return 0.27 * velocity * envelope.level(t, holdS) *
               filter.process(static_cast<float>(raw)).low;
    });
}

// Three detuned saws give a wide, slow-moving chord voice. This is the one melodic drawing that
// takes the seed.
std::vector<float> drawPad(double midi, double velocity, double holdS, int rateHz,
                           std::uint32_t seed) {
    const Adsr envelope{0.2, 0.9, 0.75, 0.55};
    Noise phases(seed);
    // Braced initialisers are evaluated left to right, so each voice gets its own number from the
    // noise in a fixed order.
    std::array<Oscillator, 3> voices{Oscillator(phases.uniform()), Oscillator(phases.uniform()),
                                     Oscillator(phases.uniform())};
    // The offsets are uneven on purpose of the sum: at 440 Hz the outer voices sit about 1.8 Hz
    // below and 1.9 Hz above the middle one, so the two beats do not line up.
    constexpr std::array<double, 3> kCents = {-7.0, 0.0, 7.5};
    const double hz = midiToHz(midi);
    std::array<double, 3> voiceHz{};
    for (std::size_t i = 0; i < voiceHz.size(); ++i) {
        voiceHz[i] = hz * std::exp2(kCents[i] / 1200.0);
    }
    StateVariableFilter filter;
    int step = 0;
    return drawVoice(envelope.lengthS(holdS), rateHz, [&](double t) {
        double raw = 0.0;
        for (std::size_t i = 0; i < voices.size(); ++i) {
            raw += voices[i].saw(voiceHz[i], rateHz);
        }
        if (step++ % kFilterStride == 0) {
            // The cutoff sways between 1150 and 1850 Hz, one full swing taking about 3.3 s.
            filter.setCutoff(1500.0 + 350.0 * std::sin(kTwoPi * 0.3 * t), rateHz, 0.8);
        }
        return 0.065 * velocity * envelope.level(t, holdS) *
               filter.process(static_cast<float>(raw)).low;
    });
}

std::vector<float> drawStab(double midi, double velocity, double holdS, int rateHz) {
    const Adsr envelope{0.003, 0.15, 0.35, 0.08};
    Oscillator a;
    Oscillator b(0.43);
    StateVariableFilter filter;
    const double hz = midiToHz(midi);
    int step = 0;
    return drawVoice(envelope.lengthS(holdS), rateHz, [&](double t) {
        if (step++ % kFilterStride == 0) {
            // The cutoff falls from 4200 towards 800 Hz whatever the velocity; here velocity
            // changes loudness only.
            filter.setCutoff(800.0 + 3400.0 * std::exp(-t / 0.05), rateHz, 1.0);
        }
        // The saws lie about 6 cents either side of the note, so the pair still sounds centred on
        // its pitch.
        const double raw = a.saw(hz * 0.9965, rateHz) + b.saw(hz * 1.0035, rateHz);
        return 0.13 * velocity * envelope.level(t, holdS) *
               filter.process(static_cast<float>(raw)).low;
    });
}

// A short pluck from a single narrow pulse: the cutoff starts at 5000 Hz and closes towards 2200
// Hz with a time constant of 30 ms.
std::vector<float> drawArp(double midi, double velocity, double holdS, int rateHz) {
    const Adsr envelope{0.002, 0.09, 0.1, 0.06};
    Oscillator osc;
    StateVariableFilter filter;
    const double hz = midiToHz(midi);
    int step = 0;
    return drawVoice(envelope.lengthS(holdS), rateHz, [&](double t) {
        if (step++ % kFilterStride == 0) {
            filter.setCutoff(2200.0 + 2800.0 * std::exp(-t / 0.03), rateHz, 1.0);
        }
        return 0.14 * velocity * envelope.level(t, holdS) *
               filter.process(osc.pulse(hz, rateHz, 0.25)).low;
    });
}

} // namespace

// The values are pan, reverb send and delay send, in that order. Only Pad and Arp look at `midi`;
// the other instruments have one fixed place.
InstrumentPlacement placementOf(Instrument instrument, double midi) {
    const bool evenNote = static_cast<long>(std::lround(midi)) % 2 == 0;
    switch (instrument) {
    case Instrument::Lead:
        return {-0.05, 0.22, 0.22};
    case Instrument::Bell:
        return {0.35, 0.35, 0.1};
    case Instrument::Bass:
        return {0.0, 0.02, 0.0};
    case Instrument::Pad:
        // Neighbouring notes of a chord are spread over three positions: 60 goes to -0.45, 61 to
        // the centre, 62 to 0.45. This holds for notes from 0 up, as % keeps the sign of a
        // negative number.
        return {(static_cast<long>(std::lround(midi)) % 3 - 1) * 0.45, 0.4, 0.0};
    case Instrument::Stab:
        return {-0.28, 0.22, 0.0};
    case Instrument::Arp:
        // Even notes go right and odd notes left, so 60 lands at 0.4 and 61 at -0.4.
        return {evenNote ? 0.4 : -0.4, 0.25, 0.12};
    case Instrument::Kick:
        return {0.0, 0.0, 0.0};
    case Instrument::Snare:
        return {0.05, 0.18, 0.0};
    case Instrument::Clap:
        return {-0.05, 0.25, 0.0};
    case Instrument::HatClosed:
        return {0.25, 0.05, 0.0};
    case Instrument::HatOpen:
        return {0.25, 0.1, 0.0};
    case Instrument::Crash:
        return {-0.2, 0.15, 0.0};
    case Instrument::Shaker:
        return {-0.35, 0.1, 0.0};
    case Instrument::TomHigh:
        return {0.3, 0.2, 0.0};
    case Instrument::TomLow:
        return {-0.3, 0.2, 0.0};
    }
    // Reached only by a value outside the listed instruments, which is then centred with no sends.
    return {};
}

// Dispatches to the drawing for the instrument. The drums ignore `midi` and `holdS`, so callers
// may pass any value there, and among the melodic instruments only Pad uses `seed`. A value
// outside the list yields an empty buffer.
std::vector<float> renderNote(Instrument instrument, double midi, double velocity, double holdS,
                              int rateHz, std::uint32_t seed) {
    switch (instrument) {
    case Instrument::Lead:
        return drawLead(midi, velocity, holdS, rateHz);
    case Instrument::Bell:
        return drawBell(midi, velocity, holdS, rateHz);
    case Instrument::Bass:
        return drawBass(midi, velocity, holdS, rateHz);
    case Instrument::Pad:
        return drawPad(midi, velocity, holdS, rateHz, seed);
    case Instrument::Stab:
        return drawStab(midi, velocity, holdS, rateHz);
    case Instrument::Arp:
        return drawArp(midi, velocity, holdS, rateHz);
    case Instrument::Kick:
        return drawKick(velocity, rateHz, seed);
    case Instrument::Snare:
        return drawSnare(velocity, rateHz, seed);
    case Instrument::Clap:
        return drawClap(velocity, rateHz, seed);
    case Instrument::HatClosed:
        return drawHat(velocity, false, rateHz, seed);
    case Instrument::HatOpen:
        return drawHat(velocity, true, rateHz, seed);
    case Instrument::Crash:
        return drawCrash(velocity, rateHz, seed);
    case Instrument::Shaker:
        return drawShaker(velocity, rateHz, seed);
    case Instrument::TomHigh:
        return drawTom(velocity, true, rateHz, seed);
    case Instrument::TomLow:
        return drawTom(velocity, false, rateHz, seed);
    }
    return {};
}

} // namespace plorix::assetgen::audio
