// The special cells of the later modes: magic, colour, bomb, and a colour
// match.

#include "tools/assetgen/audio/effect_recipes.h"
#include "tools/assetgen/audio/effect_tools.h"

#include <array>
#include <cmath>

namespace plorix::assetgen::audio {

Signal magicSparkle() {
    Signal s = blank(1.25);
    // Bells climbing a major pentatonic, each a little softer and shorter.
    constexpr std::array<double, 8> kNotes = {79, 81, 84, 86, 88, 91, 93, 96};
    for (std::size_t i = 0; i < kNotes.size(); ++i) {
        const double at = 0.05 * static_cast<double>(i);
        addFm(s, at,
              {.hz = midiToHz(kNotes[i]),
               .ratio = 3.5,
               .index = 1.2,
               .indexDecayS = 0.08,
               .amp = 0.22 - 0.012 * static_cast<double>(i),
               .decayS = 0.75,
               .vibratoHz = 6.0,
               .vibratoSemitones = 0.08});
    }
    // A shimmer of air that brightens and flutters.
    Noise noise(1001);
    StateVariableFilter band;
    int step = 0;
    render(s, 0.0, 1.15, [&](double t) {
        if (step++ % 8 == 0) {
            band.setCutoff(2500.0 * std::pow(3.0, std::min(t / 0.6, 1.0)), s.rateHz, 3.0);
        }
        const double flutter = 0.6 + 0.4 * std::sin(kTwoPi * 17.0 * t);
        const double level = smoothStep(t / 0.25) * (1.0 - smoothStep((t - 0.45) / 0.65));
        return 0.16 * level * flutter * band.process(noise.next()).band;
    });
    // A soft low chord underneath gives it body.
    for (const double note : {60.0, 67.0, 76.0}) {
        addFm(s, 0.0,
              {.hz = midiToHz(note),
               .ratio = 1.0,
               .index = 0.6,
               .indexDecayS = 0.4,
               .amp = 0.07,
               .decayS = 1.1,
               .attackS = 0.12});
    }
    return s;
}

Signal colourMatchChime() {
    Signal s = blank(0.7);
    // Two chimes a fifth apart: matched.
    addFm(s, 0.0,
          {.hz = midiToHz(88),
           .ratio = 1.0,
           .index = 1.4,
           .indexDecayS = 0.06,
           .amp = 0.32,
           .decayS = 0.45});
    addFm(s, 0.09,
          {.hz = midiToHz(95),
           .ratio = 1.0,
           .index = 1.4,
           .indexDecayS = 0.06,
           .amp = 0.34,
           .decayS = 0.55});
    addFm(s, 0.09,
          {.hz = midiToHz(95),
           .ratio = 4.0,
           .index = 0.5,
           .indexDecayS = 0.03,
           .amp = 0.08,
           .decayS = 0.2});
    addNoise(s, 0.0,
             {.durationS = 0.25,
              .amp = 0.15,
              .decayS = 0.3,
              .hz = 3000,
              .endHz = 7000,
              .q = 2.0,
              .attackS = 0.06,
              .seed = 1101});
    return s;
}

Signal bombBlast() {
    Signal s = blank(1.7);
    // The pressure wave: a deep thump falling in pitch.
    addPartial(
        s, 0.0,
        {.hz = 90, .endHz = 32, .glideS = 0.15, .amp = 1.0, .decayS = 1.4, .attackS = 0.002});
    // The blast itself: noise behind a low pass that closes as it fades.
    Noise noise(1201);
    StateVariableFilter lowPass;
    int step = 0;
    render(s, 0.0, 1.6, [&](double t) {
        if (step++ % 8 == 0) {
            lowPass.setCutoff(4000.0 * std::exp(-t / 0.18) + 160.0, s.rateHz, 0.8);
        }
        const double fade = 1.0 - smoothStep((t - 1.2) / 0.4);
        return 0.9 * smoothStep(t / 0.003) * decay60(t, 1.6) * fade *
               lowPass.process(noise.next()).low;
    });
    // Debris crackling, thinning out.
    Noise scatter(1202);
    for (int i = 0; i < 40; ++i) {
        const double at = 0.05 + 0.8 * std::pow(scatter.uniform(), 1.8);
        addNoise(s, at,
                 {.durationS = 0.015,
                  .amp = 0.5 * (1.0 - at),
                  .decayS = 0.012,
                  .hz = 1200 + 1800 * scatter.uniform(),
                  .endHz = 1100,
                  .q = 3.0,
                  .attackS = 0.002,
                  .seed = 1300u + static_cast<std::uint32_t>(i)});
    }
    // A gentle drive makes it heavier without turning the low end to hiss.
    const float peak = s.peak();
    for (float& x : s.samples) {
        x /= peak;
    }
    saturate(s, 1.3);
    return s;
}

Signal colourBloop() {
    Signal s = blank(0.55);
    // Two bubbles of paint rising.
    addPartial(
        s, 0.0,
        {.hz = 300, .endHz = 820, .glideS = 0.035, .amp = 0.55, .decayS = 0.13, .attackS = 0.003});
    addPartial(
        s, 0.11,
        {.hz = 420, .endHz = 1080, .glideS = 0.03, .amp = 0.5, .decayS = 0.12, .attackS = 0.003});
    // The new colour settles: a warm major third.
    for (const double note : {76.0, 80.0}) {
        addFm(s, 0.19,
              {.hz = midiToHz(note),
               .ratio = 2.0,
               .index = 0.9,
               .indexDecayS = 0.08,
               .amp = 0.16,
               .decayS = 0.34,
               .attackS = 0.008});
    }
    return s;
}

} // namespace plorix::assetgen::audio
