// Level up, game over and the jackpot: short tunes of the game.

#include "tools/assetgen/audio/effect_recipes.h"
#include "tools/assetgen/audio/effect_tools.h"

#include <array>

namespace plorix::assetgen::audio {

// The climb steps every 0.075 s, so its four notes start at 0, 0.075, 0.15 and 0.225 s and the
// chord at 0.3 s falls on the next step. The longest part, the chord, ends at 0.3 + 0.55 + 0.4 =
// 1.25 s, just inside the 1.35 s buffer. Lengthening a hold or release means checking that sum
// again.
Signal levelUp() {
    Signal s = blank(1.35);
    // C major climbing, then the chord held with a bell on top.
    constexpr std::array<double, 4> kClimb = {72, 76, 79, 84};
    for (std::size_t i = 0; i < kClimb.size(); ++i) {
        addPulseNote(s, 0.075 * static_cast<double>(i),
                     {.midi = kClimb[i],
                      .durationS = 0.07,
                      .amp = 0.22,
                      .width = 0.3,
                      .cutoffHz = 2600,
                      .releaseS = 0.08});
    }
    // The first three notes of the climb an octave higher: 72, 76, 79 plus 12.
    constexpr std::array<double, 3> kChord = {84, 88, 91};
    for (const double note : kChord) {
        addPulseNote(s, 0.3,
                     {.midi = note,
                      .durationS = 0.55,
                      .amp = 0.13,
                      .width = 0.4,
                      .cutoffHz = 2200,
                      .envelopeHz = 2500,
                      .releaseS = 0.4,
                      .vibratoSemitones = 0.12});
    }
    addFm(s, 0.3,
          {.hz = midiToHz(96),
           .ratio = 3.5,
           .index = 1.0,
           .indexDecayS = 0.1,
           .amp = 0.12,
           .decayS = 0.9});
    addPartial(s, 0.3, {.hz = 65.4, .endHz = 65.4, .amp = 0.3, .decayS = 0.9, .attackS = 0.01});
    return s;
}

Signal gameOverJingle() {
    Signal s = blank(2.4);
    // G, E flat, D, then a long C: the game is over.
    struct Step {
        double midi;
        double at;
        double hold;
    };
    constexpr std::array<Step, 4> kPhrase = {
        {{67, 0.0, 0.2}, {63, 0.24, 0.2}, {62, 0.48, 0.2}, {60, 0.74, 0.95}}};
    for (const Step& step : kPhrase) {
        // The last step is recognised by its pitch, not its position. Transposing the phrase
        // without changing this 60 would lose the long release, the vibrato and the glide, and a
        // second 60 would get them too.
        const bool last = step.midi == 60;
        addPulseNote(s, step.at,
                     {.midi = step.midi,
                      .durationS = step.hold,
                      .amp = 0.28,
                      .width = 0.5,
                      .cutoffHz = last ? 900.0 : 1400.0,
                      .envelopeHz = 1600,
                      .releaseS = last ? 0.55 : 0.1,
                      .vibratoSemitones = last ? 0.25 : 0.0,
                      .glideFromSemitones = last ? 0.6 : 0.0,
                      .saw = true});
    }
    // A low C minor underneath the end.
    for (const double note : {36.0, 48.0, 51.0}) {
        addPulseNote(s, 0.74,
                     {.midi = note,
                      .durationS = 0.9,
                      .amp = note < 40 ? 0.3 : 0.09,
                      .width = 0.5,
                      .cutoffHz = 600,
                      .envelopeHz = 400,
                      .releaseS = 0.6});
    }
    return s;
}

Signal jackpotFanfare() {
    Signal s = blank(2.6);
    // Brass: short, short, long, on a C major triad.
    constexpr std::array<double, 3> kTriad = {72, 76, 79};
    constexpr std::array<double, 3> kHits = {0.0, 0.14, 0.28};
    for (const double at : kHits) {
        // Only the hit at 0.28 s passes 0.2; it plays the triad an octave up, as 84, 88 and 91,
        // and holds it.
        const bool last = at > 0.2;
        for (const double note : kTriad) {
            addPulseNote(s, at,
                         {.midi = last ? note + 12 : note,
                          .durationS = last ? 1.1 : 0.09,
                          .amp = 0.1,
                          .cutoffHz = 1800,
                          .envelopeHz = 3200,
                          .releaseS = last ? 0.6 : 0.06,
                          .vibratoSemitones = last ? 0.1 : 0.0,
                          .saw = true});
        }
    }
    addPulseNote(s, 0.28,
                 {.midi = 48,
                  .durationS = 1.1,
                  .amp = 0.25,
                  .cutoffHz = 500,
                  .envelopeHz = 800,
                  .releaseS = 0.6,
                  .saw = true});
    // The coins: bright two-tone dings falling all over.
    constexpr std::array<double, 5> kCoinNotes = {96, 98, 100, 103, 105};
    // The fixed seed makes the same coins on every run. Each coin draws its time first and its
    // pitch second, so an extra draw or a swapped order changes all that follow.
    Noise scatter(2301);
    for (int i = 0; i < 22; ++i) {
        const double at = 0.3 + 1.5 * scatter.uniform();
        // The remainder below keeps the index inside the table even for a draw of exactly 1, where
        // 1 * 5 = 5 wraps to 0.
        const auto pick = static_cast<std::size_t>(scatter.uniform() * kCoinNotes.size());
        const double hz = midiToHz(kCoinNotes[pick % kCoinNotes.size()]);
        // Later coins are softer: 0.09 * 1.15 = 0.1035 at 0.3 s, falling to 0.09 * 0.75 = 0.0675
        // at 1.8 s.
        const double amp = 0.09 * (1.15 - 0.4 * (at - 0.3) / 1.5);
        addFm(s, at,
              {.hz = hz,
               .ratio = 2.4,
               .index = 0.7,
               .indexDecayS = 0.04,
               .amp = amp,
               .decayS = 0.35});
        // The second tone follows 45 ms later, about five semitones higher and a little softer.
        addFm(s, at + 0.045,
              {.hz = hz * 1.335,
               .ratio = 2.4,
               .index = 0.6,
               .indexDecayS = 0.04,
               .amp = 0.8 * amp,
               .decayS = 0.3});
    }
    return s;
}

} // namespace plorix::assetgen::audio
