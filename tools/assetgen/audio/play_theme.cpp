// The play theme: a bouncy tune over off-beat stabs (A), a lifted, held
// answer over four-on-the-floor (B), the tune again with bells (A'), and a
// bridge where the bells sing and a snare build leads back to A.

#include "tools/assetgen/audio/songs.h"

namespace plorix::assetgen::audio {

namespace {

// The closed hat stops after step 12 and the open hat takes step 14, so the two never sound
// together.
constexpr DrumPatterns kGroove{
    .kick = "x.....x.x.......",
    .snare = "....x.......x...",
    .hatClosed = "x.x.x.x.x.x.x...",
    .hatOpen = "..............x.",
};

// The toms take steps 8 to 11, two high and two low, and hand over to the snare for the last four.
constexpr DrumPatterns kGrooveFill{
    .kick = "x.....x.x.......",
    .snare = "....x.......xxXX",
    .hatClosed = "x.x.x.x.........",
    .toms = "........hhll....",
};

// The shaker fills the sixteenths, louder on the even steps; the open hat falls halfway between
// the kicks.
constexpr DrumPatterns kDance{
    .kick = "x...x...x...x...",
    .clap = "....x.......x...",
    .hatOpen = "..x...x...x...x.",
    .shaker = "xgxgxgxgxgxgxgxg",
};

constexpr DrumPatterns kDanceFill{
    .kick = "x...x...x...x...",
    .snare = "........x.x.xxXX",
    .clap = "....x...........",
    .hatOpen = "..x...x.........",
};

constexpr DrumPatterns kGrooveShaker{
    .kick = "x.....x.x.......",
    .snare = "....x.......x...",
    .hatClosed = "x.x.x.x.x.x.x...",
    .hatOpen = "..............x.",
    .shaker = "gxggxgggxgxgxggg",
};

// One clap on the third beat, in place of claps on the second and fourth, makes the same tempo
// feel half as fast.
constexpr DrumPatterns kHalfTime{
    .kick = "x.........x.....",
    .clap = "........x.......",
    .hatClosed = "x.x.x.x.x.x.x.x.",
};

// The snare moves from eighths to sixteenths at the half bar, then to full velocity for the last
// beat.
constexpr DrumPatterns kBuild{
    .kick = "x...x...x...x...",
    .snare = "x.x.x.x.xxxxXXXX",
    .hatClosed = "x.x.x.x.........",
};

Section sectionA() {
    Section s;
    s.chords = {"G", "Bm", "C", "D", "Em", "C", "Am", "D7"};
    s.lead = {"d5 . g4 b4 d5 - e5 d5", "f#5 - d5 . b4 - a4 b4",  "c5 . e5 g5 e5 - d5 c5",
              "a4 - f#4 a4 d5 - - .",  "e5 . g5 e5 b4 - e5 f#5", "g5 - e5 . c5 - e5 g5",
              "a5 - g5 e5 c5 - a4 c5", "d5 - f#5 . a5 - - ."};
    s.bass = "R . . R 8 . 5 .";
    // With eight steps to the bar, the odd steps lie halfway between beats, so the chords miss the
    // beats altogether.
    s.comp = ". x . x . x . x";
    s.drums = kGroove;
    s.fill = kGrooveFill;
    s.crashOnEntry = true;
    s.energy = 0.92;
    return s;
}

Section sectionB() {
    Section s;
    s.chords = {"C", "D", "Bm", "Em", "Am", "C", "D", "D"};
    s.lead = {"g5 - - - e5 - c5 -",  "f#5 - - - a5 - f#5 -", "d5 - - - f#5 - b5 -",
              "g5 - - - e5 - b4 -",  "c5 - e5 - a5 - g5 -",  "e5 - g5 - c6 - b5 -",
              "a5 - - - f#5 - d5 -", "e5 - f#5 - a5 - - ."};
    s.bass = "R . R . R . 5 .";
    s.arp = "0123012301232101";
    s.pad = true;
    s.drums = kDance;
    s.fill = kDanceFill;
    s.crashOnEntry = true;
    return s;
}

Section sectionAPrime() {
    Section s = sectionA();
    // Keeps eight chords, as the lead copied from sectionA has eight bars and a line longer than
    // its chords is rejected. The last chord is now a plain D.
    s.chords = {"G", "Bm", "C", "D", "Em", "C", "Am", "D"};
    s.lead[6] = "a5 - g5 e5 c5 - b4 a4";
    s.lead[7] = "f#4 - a4 d5 f#5 - e5 d5";
    s.counter = {". . d6 . . . b5 .",  ". . f#6 . . . d6 .", ". . e6 . . . g6 .",
                 ". . f#6 . . . a6 .", ". . g6 . . . e6 .",  ". . c6 . . . e6 .",
                 ". . e6 . . . c6 .",  ". . a6 . f#6 . d6 ."};
    s.drums = kGrooveShaker;
    s.energy = 1.0;
    return s;
}

// The lead's four empty bars hold its place: an empty bar still moves the line on by four beats.
// Without them the second half of the tune would sound over the first four chords.
Section bridge() {
    Section s;
    s.chords = {"Em", "C", "G", "D", "Em", "C", "Am", "D"};
    s.counter = {"b5 - e6 - g6 - f#6 e6", "g6 - - - . e6 g6 c7",  "b6 - - - a6 g6 d6 -",
                 "f#6 - - - e6 - d6 -",   "e6 - g6 - b6 - a6 g6", "c7 - b6 - g6 - e6 -",
                 "a6 - c7 - e6 - a6 -",   "f#6 - e6 - d6 - a5 -"};
    // The lead joins the bells an octave down for the second half.
    s.lead = {"",
              "",
              "",
              "",
              "e5 - g5 - b5 - a5 g5",
              "c6 - b5 - g5 - e5 -",
              "a5 - c6 - e5 - a5 -",
              "f#5 - e5 - d5 - a4 -"};
    // Two held notes a bar, each lasting 1.84 beats, as a bass note is given 92 percent of its
    // steps.
    s.bass = "R - - - 5 - - -";
    s.arp = "0.1.2.3.2.1.0.1.";
    s.pad = true;
    s.drums = kHalfTime;
    s.fill = kBuild;
    s.energy = 0.88;
    return s;
}

} // namespace

Song playTheme() {
    Song song;
    song.beatsPerMinute = 120;
    // Four sections of eight bars make 128 beats, 64 s at this tempo. As the track is rendered as
    // a loop, the bridge's build runs straight into sectionA.
    song.sections = {sectionA(), sectionB(), sectionAPrime(), bridge()};
    return song;
}

} // namespace plorix::assetgen::audio
