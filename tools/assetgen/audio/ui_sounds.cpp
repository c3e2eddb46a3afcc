// Clicks, the turn and the two short accents.

#include "tools/assetgen/audio/effect_recipes.h"
#include "tools/assetgen/audio/effect_tools.h"

namespace plorix::assetgen::audio {

namespace {

/// One mechanical click: a bright snap of noise over a small body ringing.
void addClick(Signal& s, double at, double amp, double pitch, std::uint32_t seed) {
    // `amp` scales the three levels and `pitch` the frequencies, while the times stay fixed. With
    // pitch 1.2 the snap starts at 4080 Hz instead of 3400.
    addNoise(s, at,
             {.durationS = 0.012,
              .amp = 1.6 * amp,
              .decayS = 0.007,
              .hz = 3400 * pitch,
              .endHz = 2500 * pitch,
              .q = 1.3,
              .seed = seed});
    // The two partials sink slightly in pitch and decay more slowly than the noise, so the body is
    // still heard after the snap.
    addPartial(s, at,
               {.hz = 1900 * pitch,
                .endHz = 1820 * pitch,
                .glideS = 0.01,
                .amp = 0.3 * amp,
                .decayS = 0.035});
    // The low partial has the longest decay, 0.05 s, and so forms the end of the click.
    addPartial(s, at,
               {.hz = 520 * pitch,
                .endHz = 410 * pitch,
                .glideS = 0.012,
                .amp = 0.45 * amp,
                .decayS = 0.05});
}

} // namespace

// The second click starts at 55 ms, which leaves 105 ms of the buffer for it to ring out.
Signal switchClick() {
    Signal s = blank(0.16);
    addClick(s, 0.0, 1.0, 1.0, 101);    // pressed
    addClick(s, 0.055, 0.55, 1.2, 102); // let go, lighter and higher
    return s;
}

// Layers a noise snap and two FM tones at time zero, then adds a fainter snap 19 ms later, after
// the first noise has ended at 8 ms.
Signal menuClick() {
    Signal s = blank(0.14);
    addNoise(s, 0.0,
             {.durationS = 0.008,
              .amp = 1.4,
              .decayS = 0.005,
              .hz = 4800,
              .endHz = 4200,
              .q = 1.6,
              .seed = 201});
    // The uneven ratio 1.48 gives inharmonic, metallic overtones. Their index decays in 8 ms
    // against 90 ms for the level, so the tone starts bright and quickly turns plain.
    addFm(s, 0.0,
          {.hz = 1250,
           .ratio = 1.48,
           .index = 2.2,
           .indexDecayS = 0.008,
           .amp = 0.45,
           .decayS = 0.09});
    // The whole-number ratio 2.0 keeps this lower tone harmonic and gives the click a rounder
    // base.
    addFm(s, 0.0,
          {.hz = 620, .ratio = 2.0, .index = 1.0, .indexDecayS = 0.01, .amp = 0.3, .decayS = 0.1});
    addNoise(s, 0.019,
             {.durationS = 0.006,
              .amp = 0.4,
              .decayS = 0.004,
              .hz = 5600,
              .endHz = 5600,
              .q = 2.0,
              .seed = 202});
    return s;
}

// Softer than the clicks: the short attacks of 1 to 1.5 ms keep the tones and the noise from
// starting with a hard edge.
Signal hoverTick() {
    Signal s = blank(0.12);
    addPartial(
        s, 0.0,
        {.hz = 1800, .endHz = 1750, .glideS = 0.02, .amp = 0.5, .decayS = 0.1, .attackS = 0.0015});
    // Lies about an octave above the main partial and decays five times as fast, so it colours
    // only the start.
    addPartial(s, 0.0, {.hz = 3650, .endHz = 3600, .amp = 0.12, .decayS = 0.02, .attackS = 0.001});
    addNoise(s, 0.0,
             {.durationS = 0.006,
              .amp = 0.25,
              .decayS = 0.004,
              .hz = 2600,
              .endHz = 2600,
              .q = 2.5,
              .attackS = 0.001,
              .seed = 301});
    return s;
}

Signal turnSwish() {
    Signal s = blank(0.13);
    // The air moving: noise whose band rises as the piece swings round.
    addNoise(s, 0.0,
             {.durationS = 0.075,
              .amp = 1.2,
              .decayS = 0.2,
              .hz = 1300,
              .endHz = 5200,
              .q = 2.2,
              .attackS = 0.03,
              .seed = 401});
    // A quiet tone climbs along with the noise, from 700 to 1500 Hz, a little over an octave.
    addPartial(
        s, 0.0,
        {.hz = 700, .endHz = 1500, .glideS = 0.03, .amp = 0.18, .decayS = 0.06, .attackS = 0.01});
    // It clicks into place.
    addFm(s, 0.07,
          {.hz = 1660,
           .ratio = 1.5,
           .index = 1.5,
           .indexDecayS = 0.006,
           .amp = 0.35,
           .decayS = 0.05});
    return s;
}

// Builds a voice-like hum from one sawtooth sent through two filters side by side.
Signal hmAccent() {
    Signal s = blank(0.36);
    // The oscillator and the filters carry state from sample to sample, so they live outside the
    // lambda, which uses them by reference.
    Oscillator source;
    StateVariableFilter nasal;
    nasal.setCutoff(260.0, s.rateHz, 3.0);
    StateVariableFilter body;
    body.setCutoff(1100.0, s.rateHz, 1.0);
    render(s, 0.0, 0.34, [&](double t) {
        // A hum that lifts a little, as a thinking "hm" does.
        const double hz = 118.0 * (1.0 + 0.12 * smoothStep((t - 0.08) / 0.2));
        // The pitch rises between 0.08 and 0.28 s, from 118 Hz to 118 * 1.12, about 132 Hz.
        const double buzz = source.saw(hz, s.rateHz);
        // Fades in over 30 ms and out from 0.22 to 0.34 s. The fade ends exactly where rendering
        // stops, so the hum does not break off with a click.
        const double level = smoothStep(t / 0.03) * (1.0 - smoothStep((t - 0.22) / 0.12));
        const StateVariableFilter::Output n = nasal.process(static_cast<float>(buzz));
        const StateVariableFilter::Output b = body.process(static_cast<float>(buzz));
        // The narrow band around 260 Hz carries the nasal hum; a little low-passed buzz fills in
        // the sound up to about 1100 Hz.
        return level * (0.9 * n.band + 0.25 * b.low);
    });
    return s;
}

// A rising noise sweep leads into a snap. The sweep ends at 0.12 s and the first burst starts at
// 0.11 s, so no gap opens between them.
Signal scAccent() {
    Signal s = blank(0.24);
    addNoise(s, 0.0,
             {.durationS = 0.12,
              .amp = 1.0,
              .decayS = 0.4,
              .hz = 900,
              .endHz = 6500,
              .q = 2.5,
              .attackS = 0.05,
              .seed = 501});
    // A clap-like snap: three quick bursts and a short tail.
    for (int i = 0; i < 3; ++i) {
        // The bursts start at 0.110, 0.119 and 0.128 s and last 10 ms, so neighbours overlap by 1
        // ms. Separate seeds, 502 to 504, make their noise differ.
        addNoise(s, 0.11 + 0.009 * i,
                 {.durationS = 0.01,
                  .amp = 1.1,
                  .decayS = 0.012,
                  .hz = 1500,
                  .endHz = 1400,
                  .q = 1.2,
                  .seed = 502u + static_cast<std::uint32_t>(i)});
    }
    // The tail takes the next 9 ms step after the last burst, 0.128 + 0.009, and ends at 0.227 s,
    // inside the 0.24 s buffer.
    addNoise(s, 0.137,
             {.durationS = 0.09,
              .amp = 0.8,
              .decayS = 0.08,
              .hz = 1400,
              .endHz = 1100,
              .q = 1.0,
              .seed = 505});
    return s;
}

} // namespace plorix::assetgen::audio
