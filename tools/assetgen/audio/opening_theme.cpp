// The opening theme: bells and pad set the scene (intro), a skipping tune
// (A), a wide, held answer (B), the tune with bells (A'), a closing phrase
// (outro) and a final F major chord with a crash that rings out.

#include "tools/assetgen/audio/songs.h"

namespace plorix::assetgen::audio {

namespace {

// Sixteen characters make a bar of sixteenths. Here the soft `g` falls on the beats and the louder
// `x` halfway between them.
constexpr DrumPatterns kIntro{
    .shaker = "g.x.g.x.g.x.g.x.",
};

// As a fill this replaces the section's drums in its last bar and is not layered on them, so the
// shaker is written again for the first half.
constexpr DrumPatterns kIntroBuild{
    .kick = "x...x...x...x...",
    .snare = "........x.x.xxXX",
    .shaker = "g.x.g.x.........",
};

constexpr DrumPatterns kSkip{
    .kick = "x.....x.x.....x.",
    .snare = "....x.......x...",
    .hatClosed = "x.xgx.x.x.xgx.x.",
};

// Two high toms and a low one fall on steps 8, 10 and 12. `h` and `l` are accepted in the toms row
// alone.
constexpr DrumPatterns kSkipFill{
    .kick = "x.....x.x.......",
    .snare = "....x.....x.x.XX",
    .hatClosed = "x.xgx.x.........",
    .toms = "........h.h.l...",
};

constexpr DrumPatterns kDrive{
    .kick = "x...x...x...x...",
    .clap = "....x.......x...",
    .hatClosed = "x.x.x.x.x.x.x.x.",
    .hatOpen = "..x...x...x...x.",
};

// The snare plays sixteenths through the last two beats, four at 0.8 and four at 1.0 before the
// section's energy scales them.
constexpr DrumPatterns kDriveFill{
    .kick = "x...x...x...x...",
    .snare = "........xxxxXXXX",
    .clap = "....x...........",
    .hatClosed = "x.x.x.x.........",
};

constexpr DrumPatterns kSkipShaker{
    .kick = "x.....x.x.....x.",
    .snare = "....x.......x...",
    .hatClosed = "x.xgx.x.x.xgx.x.",
    .shaker = "..x...x...x...x.",
};

constexpr DrumPatterns kFinal{
    .kick = "x...............",
    .crash = "X...............",
};

// Eight steps a bar make a step half a beat. The first bar opens with c5 for one beat, then a4 and
// c5 for half a beat each.
const std::vector<std::string_view> kTuneA = {"c5 - a4 c5 f5 - e5 f5",   "g5 - e5 c5 g4 - c5 e5",
                                              "f5 - d5 a4 d5 - e5 f5",   "d5 - bb4 f4 bb4 - c5 d5",
                                              "a5 - f5 c5 a4 - c5 f5",   "bb5 - f5 d5 bb4 - d5 f5",
                                              "g5 - d5 bb4 g4 - a4 bb4", "c5 - e5 g5 c6 - - ."};

Section intro() {
    Section s;
    s.chords = {"F", "Dm", "Bb", "C"};
    s.counter = {"c6 - a5 - f5 - . .", "d6 - a5 - f5 - . .", "d6 - bb5 - f5 - . .",
                 "e6 - c6 - g5 - c6 -"};
    // Digits count chord tones from the lowest. A triad has three, so `3` is the first again an
    // octave up: over F the figure runs 69, 72, 77, 81.
    s.arp = "0123012301230123";
    s.pad = true;
    s.drums = kIntro;
    s.fill = kIntroBuild;
    s.energy = 0.8;
    return s;
}

Section tuneA() {
    Section s;
    s.chords = {"F", "C", "Dm", "Bb", "F", "Bb", "Gm", "C"};
    s.lead = kTuneA;
    s.bass = "R . R 8 . R 5 .";
    s.comp = ". x . x . x . x";
    s.drums = kSkip;
    s.fill = kSkipFill;
    s.crashOnEntry = true;
    s.energy = 0.92;
    return s;
}

Section tuneB() {
    Section s;
    s.chords = {"Dm", "Bb", "F", "C", "Dm", "Bb", "Gm", "C7"};
    s.lead = {"a5 - - - f5 - d5 -",   "f5 - - - d5 - bb4 -",  "c5 - f5 - a5 - c6 -",
              "g5 - - - e5 - c5 -",   "d5 - f5 - a5 - g5 f5", "d5 - - - f5 - bb5 -",
              "g5 - bb5 - a5 - g5 -", "e5 - g5 - bb5 - c6 -"};
    s.bass = "R . R . R . 5 .";
    // The same digit means different things by chord: over Gm `3` is the lowest tone an octave up,
    // 79, while C7 has a fourth tone of its own, 76.
    s.arp = "0120312031203121";
    s.pad = true;
    s.drums = kDrive;
    s.fill = kDriveFill;
    s.crashOnEntry = true;
    return s;
}

Section tuneAPrime() {
    // Starts from a copy of tuneA, so changes there carry over. The edits at index 7 rely on it
    // having eight bars; the new last bar's bb4 is the seventh of C7.
    Section s = tuneA();
    s.lead[7] = "g5 - e5 c5 bb4 - c5 d5";
    s.chords[7] = "C7";
    s.counter = {". . a6 . . . c7 .", ". . g6 . . . e6 .", ". . f6 . . . a6 .",
                 ". . d6 . . . f6 .", ". . c7 . . . a6 .", ". . bb6 . . . f6 .",
                 ". . g6 . . . d6 .", ". . e6 . g6 . c7 ."};
    s.drums = kSkipShaker;
    s.energy = 1.0;
    return s;
}

Section outro() {
    Section s;
    s.chords = {"Bb", "C", "Am", "Dm", "Bb", "Gm", "C7"};
    s.lead = {"d5 - f5 - bb5 - a5 -", "g5 - e5 - c5 - e5 -",  "a5 - e5 - c5 - a4 -",
              "d5 - f5 - a5 - - -",   "bb5 - a5 - f5 - d5 -", "g5 - bb5 - a5 - g5 -",
              "e5 - g5 - bb5 - c6 -"};
    s.bass = "R . R 8 . R 5 .";
    s.pad = true;
    s.drums = kDrive;
    s.fill = kDriveFill;
    s.crashOnEntry = true;
    return s;
}

Section finalChord() {
    Section s;
    s.chords = {"F"};
    s.lead = {"a5 - - - - - - -"};
    s.counter = {"f6 - - - - - - -"};
    s.bass = "R - - - - - - -";
    s.pad = true;
    // The crash is part of this pattern, so crashOnEntry stays unset; setting it too would sound a
    // second crash on the same beat.
    s.drums = kFinal;
    return s;
}

} // namespace

Song openingTheme() {
    Song song;
    song.beatsPerMinute = 128;
    // Sections follow one another in this order: 4, 8, 8, 8, 7 and 1 bars, which is 144 beats or
    // 67.5 s before the ring-out.
    song.sections = {intro(), tuneA(), tuneB(), tuneAPrime(), outro(), finalChord()};
    return song;
}

} // namespace plorix::assetgen::audio
