#pragma once
// The compositions are written as text patterns, one string per bar, the
// way a tracker shows them, and compiled into a Score. All bars are 4/4.
//
// Tunes (lead, counter): 8 or 16 space-separated steps per bar; a note
// ("c5", "f#4", "bb4": letter, '#' or 'b', octave with C4 = MIDI 60), '-'
// holds the previous note, '.' is silence. Holds may run into the next bar.
// Chords: one symbol per bar: root ("G", "Bb", "F#"), quality ("", "m",
// "7", "m7", "maj7", "sus2", "sus4"), optional bass ("/E").
// Bass: 8 steps per bar: 'R' root, '3', '5', '7', '8' (octave), '-', '.'.
// Comp (stabs): 8 steps per bar: 'x' a chord, '-', '.'.
// Arpeggio: 16 steps per bar: a digit picks a chord tone counting up from
// the lowest (past the last it goes on an octave higher), '.' is silence.
// Drums: 16 steps per bar per instrument: 'x' a hit, 'X' an accent, 'g' a
// ghost note, '.' nothing; for toms 'h' high and 'l' low.

#include "tools/assetgen/audio/score.h"

#include <string>
#include <string_view>
#include <vector>

namespace plorix::assetgen::audio {

struct DrumPatterns {
    std::string_view kick{};
    std::string_view snare{};
    std::string_view clap{};
    std::string_view hatClosed{};
    std::string_view hatOpen{};
    std::string_view shaker{};
    std::string_view toms{};
    std::string_view crash{};
    [[nodiscard]] bool empty() const {
        return kick.empty() && snare.empty() && clap.empty() && hatClosed.empty() &&
               hatOpen.empty() && shaker.empty() && toms.empty() && crash.empty();
    }
};

struct Section {
    std::vector<std::string_view> chords;  ///< one per bar: the section's length
    std::vector<std::string_view> lead;    ///< per bar; missing bars are silent
    std::vector<std::string_view> counter; ///< per bar, on the bell
    std::string_view bass;                 ///< every bar
    std::string_view comp;                 ///< every bar
    std::string_view arp;                  ///< every bar
    bool pad = false;                      ///< hold each chord on the pad
    DrumPatterns drums;                    ///< every bar
    DrumPatterns fill;                     ///< the last bar, when given
    bool crashOnEntry = false;
    double energy = 1.0; ///< scales every velocity
};

struct Song {
    double beatsPerMinute = 120;
    std::vector<Section> sections;
};

/// The song as timed notes. False, with `message` naming the section, bar
/// and token, for a pattern that does not parse.
[[nodiscard]] bool compileSong(const Song& song, Score& out, std::string& message);

/// MIDI number of a note name such as "c5", "f#4", "bb3"; -1 if malformed.
[[nodiscard]] int parseNote(std::string_view token);

} // namespace plorix::assetgen::audio
