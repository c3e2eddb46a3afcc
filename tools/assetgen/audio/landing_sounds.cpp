// The four landings of a piece: each material its own sound.

#include "tools/assetgen/audio/effect_recipes.h"
#include "tools/assetgen/audio/effect_tools.h"

#include <array>

namespace plorix::assetgen::audio {

Signal knockLanding() {
    Signal s = blank(0.22);
    // The thud of the weight.
    addPartial(
        s, 0.0,
        {.hz = 190, .endHz = 72, .glideS = 0.025, .amp = 0.9, .decayS = 0.16, .attackS = 0.001});
    // The wood: a short knock at the board's resonance.
    addNoise(s, 0.0,
             {.durationS = 0.07,
              .amp = 2.4,
              .decayS = 0.05,
              .hz = 720,
              .endHz = 650,
              .q = 4.0,
              .seed = 601});
    addPartial(s, 0.0, {.hz = 1120, .endHz = 1080, .amp = 0.12, .decayS = 0.04});
    // The contact.
    addNoise(s, 0.0,
             {.durationS = 0.006,
              .amp = 0.5,
              .decayS = 0.004,
              .hz = 3000,
              .endHz = 3000,
              .q = 0.8,
              .seed = 602,
              .highPass = true});
    return s;
}

Signal hollowLanding() {
    Signal s = blank(0.42);
    // An empty wooden box: a few inharmonic modes, the low ones ringing
    // longest, struck by a short burst.
    struct Mode {
        double hz;
        double amp;
        double decayS;
    };
    constexpr std::array<Mode, 6> kModes = {{{232, 0.55, 0.38},
                                             {391, 0.42, 0.28},
                                             {603, 0.3, 0.2},
                                             {887, 0.22, 0.14},
                                             {1236, 0.14, 0.1},
                                             {1705, 0.08, 0.07}}};
    for (const Mode& m : kModes) {
        addPartial(s, 0.0,
                   {.hz = m.hz * 1.03,
                    .endHz = m.hz,
                    .glideS = 0.02,
                    .amp = m.amp,
                    .decayS = m.decayS,
                    .attackS = 0.001});
    }
    addNoise(s, 0.0,
             {.durationS = 0.02,
              .amp = 1.2,
              .decayS = 0.015,
              .hz = 900,
              .endHz = 700,
              .q = 1.5,
              .seed = 701});
    addPartial(s, 0.0, {.hz = 120, .endHz = 80, .glideS = 0.03, .amp = 0.4, .decayS = 0.12});
    return s;
}

Signal rubberLanding() {
    Signal s = blank(0.5);
    double phase = 0.0;
    const double dt = 1.0 / s.rateHz;
    render(s, 0.0, 0.46, [&](double t) {
        // The pitch wobbles fast, then settles, as a rubber block bounces.
        const double wobble = 0.38 * std::exp(-t / 0.11) * std::sin(kTwoPi * 15.0 * t);
        const double hz = 150.0 * (1.0 + wobble) * (1.0 + 0.25 * std::exp(-t / 0.03));
        phase += kTwoPi * hz * dt;
        const double tone =
            std::sin(phase) + 0.35 * std::sin(2.0 * phase) + 0.12 * std::sin(3.0 * phase);
        const double fade = 1.0 - smoothStep((t - 0.36) / 0.1);
        return 0.5 * smoothStep(t / 0.004) * decay60(t, 0.5) * fade * tone;
    });
    addNoise(s, 0.0,
             {.durationS = 0.04,
              .amp = 1.0,
              .decayS = 0.03,
              .hz = 380,
              .endHz = 300,
              .q = 2.0,
              .seed = 801});
    return s;
}

Signal glassPling() {
    Signal s = blank(0.95);
    // A struck glass: a bright fundamental with the stretched overtones of
    // a free bar, the high ones fading fast.
    constexpr double kHz = 1976.0; // B6
    addPartial(s, 0.0, {.hz = kHz, .endHz = kHz, .amp = 0.5, .decayS = 0.9, .attackS = 0.001});
    addPartial(s, 0.0, {.hz = kHz * 2.76, .endHz = kHz * 2.76, .amp = 0.22, .decayS = 0.35});
    addPartial(s, 0.0, {.hz = kHz * 5.40, .endHz = kHz * 5.40, .amp = 0.08, .decayS = 0.12});
    addFm(s, 0.0,
          {.hz = kHz * 0.5,
           .ratio = 3.0,
           .index = 0.8,
           .indexDecayS = 0.05,
           .amp = 0.1,
           .decayS = 0.4});
    addNoise(s, 0.0,
             {.durationS = 0.008,
              .amp = 0.3,
              .decayS = 0.005,
              .hz = 6000,
              .endHz = 6000,
              .q = 1.0,
              .seed = 901});
    return s;
}

} // namespace plorix::assetgen::audio
