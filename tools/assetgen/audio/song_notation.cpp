/*
 * Compiles songs written as text patterns into a list of timed notes. compileSong walks the
 * sections, keeping the running beat, and hands each to the Compiler, which parses the chords,
 * lays the lead and counter lines over the whole section, then adds bass, stabs, arpeggio, drums
 * and pad bar by bar. A bar is always four beats, and a section is as long as its chord list. The
 * first bad token stops the compile with a message naming the section, and mostly the bar and text
 * too. Notes are sorted by start at the end.
 */
#include "tools/assetgen/audio/song_notation.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace plorix::assetgen::audio {

namespace {

constexpr double kBeatsPerBar = 4.0;

// Cuts a bar at its spaces; several in a row count as one, and blank text gives no steps. The
// steps are views into `bar`, so its text must outlive them.
std::vector<std::string_view> splitSteps(std::string_view bar) {
    std::vector<std::string_view> steps;
    std::size_t i = 0;
    while (i < bar.size()) {
        while (i < bar.size() && bar[i] == ' ') {
            ++i;
        }
        const std::size_t start = i;
        while (i < bar.size() && bar[i] != ' ') {
            ++i;
        }
        if (i > start) {
            steps.push_back(bar.substr(start, i - start));
        }
    }
    return steps;
}

// Semitones above C in either case, or -1 for another character. A `b` here is the note B; the
// callers read a flat sign only after the letter.
int pitchClassOf(char letter) {
    switch (letter) {
    case 'c':
    case 'C':
        return 0;
    case 'd':
    case 'D':
        return 2;
    case 'e':
    case 'E':
        return 4;
    case 'f':
    case 'F':
        return 5;
    case 'g':
    case 'G':
        return 7;
    case 'a':
    case 'A':
        return 9;
    case 'b':
    case 'B':
        return 11;
    default:
        return -1;
    }
}

/// Reads a root such as "G", "Bb", "F#" from the front of `text`; its pitch
/// class (0..11) or nothing.
std::optional<int> takeRoot(std::string_view& text) {
    // On failure `text` is left untouched; on success only the root is taken off, and what remains
    // is the chord's quality.
    if (text.empty() || pitchClassOf(text[0]) < 0) {
        return std::nullopt;
    }
    int pc = pitchClassOf(text[0]);
    text.remove_prefix(1);
    if (!text.empty() && (text[0] == '#' || text[0] == 'b')) {
        pc += text[0] == '#' ? 1 : -1;
        text.remove_prefix(1);
    }
    // Wraps at both ends: "Cb" gives -1 and becomes 11, "B#" gives 12 and becomes 0.
    return (pc + 12) % 12;
}

struct Chord {
    int root = 0;               ///< pitch class
    int bass = 0;               ///< pitch class of the bass note
    std::vector<int> intervals; ///< semitones above the root, ascending
};

// Reads root, quality and an optional slash bass. "Bbmaj7/D" gives root 10, intervals 0, 4, 7, 11
// and bass 2.
std::optional<Chord> parseChord(std::string_view symbol) {
    Chord chord;
    const std::optional<int> root = takeRoot(symbol);
    if (!root) {
        return std::nullopt;
    }
    chord.root = *root;
    chord.bass = *root;
    const std::size_t slash = symbol.find('/');
    // Without a slash the position is npos, and substr then returns the whole rest.
    std::string_view quality = symbol.substr(0, slash);
    if (slash != std::string_view::npos) {
        std::string_view bass = symbol.substr(slash + 1);
        const std::optional<int> bassPc = takeRoot(bass);
        // Text left after the bass note is an error too, so "C/Gm" is refused.
        if (!bassPc || !bass.empty()) {
            return std::nullopt;
        }
        chord.bass = *bassPc;
    }
    if (quality.empty()) {
        chord.intervals = {0, 4, 7};
    } else if (quality == "m") {
        chord.intervals = {0, 3, 7};
    } else if (quality == "7") {
        chord.intervals = {0, 4, 7, 10};
    } else if (quality == "m7") {
        chord.intervals = {0, 3, 7, 10};
    } else if (quality == "maj7") {
        chord.intervals = {0, 4, 7, 11};
    } else if (quality == "sus2") {
        chord.intervals = {0, 2, 7};
    } else if (quality == "sus4") {
        chord.intervals = {0, 5, 7};
    } else {
        return std::nullopt;
    }
    return chord;
}

/// The chord's tones placed in [low, low + 12), ascending.
std::vector<int> voicing(const Chord& chord, int low) {
    std::vector<int> notes;
    for (const int interval : chord.intervals) {
        // C++ remainders keep the sign of the dividend, so 12 is added before the second
        // remainder. For G from 60, the tones G, B, D land on 67, 71 and 62.
        int note = low + ((chord.root + interval - low) % 12 + 12) % 12;
        notes.push_back(note);
    }
    // Wrapping into the octave can break the order, as with G above, and the arpeggio counts its
    // tones from the lowest.
    std::sort(notes.begin(), notes.end());
    return notes;
}

/// The lowest note of pitch class `pc` at or above `low`.
int placeAbove(int pc, int low) {
    return low + ((pc - low) % 12 + 12) % 12;
}

// One object serves the whole song. section() sets `where_` and `energy_` before it calls the
// other methods, because fail() and add() read them. Both references belong to the caller and must
// outlive the object.
class Compiler {
public:
    Compiler(Score& out, std::string& message) : out_(out), message_(message) {}

    bool section(const Section& s, std::size_t index, double startBeat) {
        where_ = "section " + std::to_string(index + 1);
        // The chords are parsed before any note is added, so a bad symbol late in the section is
        // reported ahead of errors in its other lines.
        std::vector<Chord> chords;
        for (std::size_t bar = 0; bar < s.chords.size(); ++bar) {
            const std::optional<Chord> chord = parseChord(s.chords[bar]);
            if (!chord) {
                return fail(bar, "chord", s.chords[bar]);
            }
            chords.push_back(*chord);
        }
        // Must come before the first add(), which multiplies velocities by it.
        energy_ = s.energy;
        if (!tune(s.lead, Instrument::Lead, startBeat) ||
            !tune(s.counter, Instrument::Bell, startBeat)) {
            return false;
        }
        for (std::size_t bar = 0; bar < chords.size(); ++bar) {
            const double barBeat = startBeat + kBeatsPerBar * static_cast<double>(bar);
            const bool last = bar + 1 == chords.size();
            // The fill stands in for the drums in the last bar only. A section of one bar with a
            // fill plays just the fill.
            const DrumPatterns& drums = last && !s.fill.empty() ? s.fill : s.drums;
            if (!bass(s.bass, chords[bar], bar, barBeat) ||
                !comp(s.comp, chords[bar], bar, barBeat) ||
                !arpeggio(s.arp, chords[bar], bar, barBeat) || !drumBar(drums, bar, barBeat)) {
                return false;
            }
            if (s.pad) {
                // The chord sits in the octave from 55, and a softer root is doubled in the octave
                // from 67.
                for (const int note : voicing(chords[bar], 55)) {
                    add(barBeat, kBeatsPerBar, Instrument::Pad, note, 0.8);
                }
                add(barBeat, kBeatsPerBar, Instrument::Pad, placeAbove(chords[bar].root, 67), 0.6);
            }
        }
        if (s.crashOnEntry) {
            add(startBeat, 1.0, Instrument::Crash, 0, 0.9);
        }
        return true;
    }

private:
    bool fail(std::size_t bar, const char* what, std::string_view token) {
        // Sections and bars are counted from 1 in messages, from 0 in the code.
        message_ = where_ + ", bar " + std::to_string(bar + 1) + ": bad " + what + " \"" +
                   std::string(token) + "\"";
        return false;
    }

    void add(double beat, double length, Instrument instrument, double midi, double velocity) {
        // Clamped after the energy is applied, so an energy above 1 cannot push a note past full
        // velocity.
        out_.notes.push_back(
            {beat, length, instrument, midi, std::clamp(velocity * energy_, 0.0, 1.0)});
    }

    /// A melodic line; holds run across bar lines.
    bool tune(const std::vector<std::string_view>& bars, Instrument instrument, double startBeat) {
        // A note's length is known only once it ends, so it waits here and is added by `close`.
        // `sounding` tells whether one is waiting.
        NoteEvent open;
        bool sounding = false;
        const auto close = [&](double beat) {
            // Does nothing when no note is waiting, so it can be called at a rest, a new note or
            // the end alike.
            if (sounding) {
                add(open.startBeat, beat - open.startBeat, instrument, open.midi, open.velocity);
                sounding = false;
            }
        };
        double beat = startBeat;
        for (std::size_t bar = 0; bar < bars.size(); ++bar) {
            const std::vector<std::string_view> steps = splitSteps(bars[bar]);
            // An empty bar ends a held note at the bar line and rests for four beats, so later
            // bars keep their place.
            if (steps.empty()) {
                close(beat);
                beat += kBeatsPerBar;
                continue;
            }
            if (steps.size() != 8 && steps.size() != 16) {
                return fail(bar, "number of steps in", bars[bar]);
            }
            // Half a beat for 8 steps, a quarter for 16. Both are exact in binary, so adding them
            // up does not drift.
            const double stepBeats = kBeatsPerBar / static_cast<double>(steps.size());
            for (std::size_t i = 0; i < steps.size(); ++i) {
                const std::string_view step = steps[i];
                if (step == "-") {
                    // A hold only lets the beat move on, so the waiting note grows. As `sounding`
                    // outlives the bar, a bar may begin with a hold if a note is still open.
                    if (!sounding) {
                        return fail(bar, "hold without a note in", bars[bar]);
                    }
                } else if (step == ".") {
                    close(beat);
                } else {
                    const int midi = parseNote(step);
                    if (midi < 0) {
                        return fail(bar, "note", step);
                    }
                    close(beat);
                    // Notes off the beat are a little softer. In "c5 - a4 c5" from beat 0, c5
                    // lasts one beat at 1.0, a4 starts at beat 1 at 1.0, and the second c5 at 1.5
                    // with 0.86.
                    const double onBeat = std::abs(beat - std::round(beat)) < 1e-9 ? 1.0 : 0.86;
                    open = NoteEvent{beat, 0, instrument, static_cast<double>(midi), onBeat};
                    sounding = true;
                }
                beat += stepBeats;
            }
        }
        // A note held to the end of the line is still waiting; without this it would be lost.
        close(beat);
        return true;
    }

    bool bass(std::string_view pattern, const Chord& chord, std::size_t bar, double barBeat) {
        if (pattern.empty()) {
            return true;
        }
        const std::vector<std::string_view> steps = splitSteps(pattern);
        if (steps.size() != 8) {
            return fail(bar, "bass pattern", pattern);
        }
        // Built on the slash bass where there is one. The root lies between 36 and 47: C gives 36
        // and B gives 47.
        const int root = placeAbove(chord.bass, 36);
        const int third = root + (chord.intervals.size() > 1 ? chord.intervals[1] : 4);
        // A triad has no fourth tone, so `7` falls back to ten semitones, a minor seventh.
        const int seventh = root + (chord.intervals.size() > 3 ? chord.intervals[3] : 10);
        return steppedLine(
            steps, bar, barBeat,
            [&](char c) -> int {
                switch (c) {
                case 'R':
                    return root;
                case '3':
                    return third;
                case '5':
                    return root + 7;
                case '7':
                    return seventh;
                case '8':
                    return root + 12;
                default:
                    // steppedLine takes a negative note as a bad step and reports the whole
                    // pattern.
                    return -1;
                }
            },
            Instrument::Bass, pattern);
    }

    bool comp(std::string_view pattern, const Chord& chord, std::size_t bar, double barBeat) {
        if (pattern.empty()) {
            return true;
        }
        const std::vector<std::string_view> steps = splitSteps(pattern);
        if (steps.size() != 8) {
            return fail(bar, "comp pattern", pattern);
        }
        const std::vector<int> notes = voicing(chord, 60);
        const double stepBeats = kBeatsPerBar / 8.0;
        for (std::size_t i = 0; i < steps.size(); ++i) {
            if (steps[i] == "x") {
                std::size_t held = 1;
                // Counts the holds that follow, up to the bar's end at most; nothing carries into
                // the next bar. One step lasts 0.4 beats after the 0.8 factor, which leaves a gap
                // before the next chord.
                while (i + held < steps.size() && steps[i + held] == "-") {
                    ++held;
                }
                for (const int note : notes) {
                    add(barBeat + stepBeats * static_cast<double>(i),
                        stepBeats * static_cast<double>(held) * 0.8, Instrument::Stab, note, 0.9);
                }
            } else if (steps[i] != "-" && steps[i] != ".") {
                return fail(bar, "comp step", steps[i]);
            }
        }
        return true;
    }

    bool arpeggio(std::string_view pattern, const Chord& chord, std::size_t bar, double barBeat) {
        if (pattern.empty()) {
            return true;
        }
        // Unlike the melodic patterns this has no spaces: one character is one sixteenth.
        if (pattern.size() != 16) {
            return fail(bar, "arpeggio pattern", pattern);
        }
        const std::vector<int> tones = voicing(chord, 67);
        const double stepBeats = kBeatsPerBar / 16.0;
        for (std::size_t i = 0; i < pattern.size(); ++i) {
            const char c = pattern[i];
            if (c == '.') {
                continue;
            }
            if (c < '0' || c > '9') {
                return fail(bar, "arpeggio step", pattern.substr(i, 1));
            }
            const auto index = static_cast<std::size_t>(c - '0');
            // Digits past the last tone start over an octave higher. A C chord has the tones 67,
            // 72 and 76 here, so `5` picks 76 and adds 12, giving 88.
            const int note =
                tones[index % tones.size()] + 12 * static_cast<int>(index / tones.size());
            add(barBeat + stepBeats * static_cast<double>(i), stepBeats * 0.9, Instrument::Arp,
                note, i % 4 == 0 ? 0.9 : 0.7);
        }
        return true;
    }

    // Plays a one-bar pattern in which `pick` turns a character into a note. A hold that follows a
    // rest is passed over here, where tune() would refuse it.
    template <class Pick>
    bool steppedLine(const std::vector<std::string_view>& steps, std::size_t bar, double barBeat,
                     Pick pick, Instrument instrument, std::string_view pattern) {
        const double stepBeats = kBeatsPerBar / static_cast<double>(steps.size());
        for (std::size_t i = 0; i < steps.size(); ++i) {
            const std::string_view step = steps[i];
            if (step == "-" || step == ".") {
                continue;
            }
            // A step of more than one character cannot be looked up, so it counts as bad without
            // asking `pick`.
            const int note = step.size() == 1 ? pick(step[0]) : -1;
            if (note < 0) {
                return fail(bar, "step in", pattern);
            }
            std::size_t held = 1;
            while (i + held < steps.size() && steps[i + held] == "-") {
                ++held;
            }
            // The note ends slightly early, so repeated notes stay apart: "R" with three holds
            // lasts four half beats times 0.92, or 1.84 beats. Odd steps, which fall between the
            // beats, are softer.
            add(barBeat + stepBeats * static_cast<double>(i),
                stepBeats * static_cast<double>(held) * 0.92, instrument, note,
                i % 2 == 0 ? 1.0 : 0.85);
        }
        return true;
    }

    bool drumBar(const DrumPatterns& drums, std::size_t bar, double barBeat) {
        const struct {
            std::string_view pattern;
            Instrument instrument;
        } rows[] = {{drums.kick, Instrument::Kick},       {drums.snare, Instrument::Snare},
                    {drums.clap, Instrument::Clap},       {drums.hatClosed, Instrument::HatClosed},
                    {drums.hatOpen, Instrument::HatOpen}, {drums.shaker, Instrument::Shaker},
                    {drums.toms, Instrument::TomHigh},    {drums.crash, Instrument::Crash}};
        for (const auto& row : rows) {
            if (row.pattern.empty()) {
                continue;
            }
            // The loop below reads 16 characters, so another length is refused first.
            if (row.pattern.size() != 16) {
                return fail(bar, "drum pattern", row.pattern);
            }
            for (std::size_t i = 0; i < 16; ++i) {
                const char c = row.pattern[i];
                const double beat = barBeat + 0.25 * static_cast<double>(i);
                Instrument instrument = row.instrument;
                double velocity = 0.8;
                switch (c) {
                case '.':
                    // Continues the loop over steps, not the switch, so a rest adds no note.
                    continue;
                case 'x':
                    break;
                case 'X':
                    velocity = 1.0;
                    break;
                case 'g':
                    velocity = 0.45;
                    break;
                case 'h':
                    instrument = Instrument::TomHigh;
                    break;
                case 'l':
                    instrument = Instrument::TomLow;
                    break;
                default:
                    return fail(bar, "drum step", row.pattern.substr(i, 1));
                }
                // `h` and `l` belong to the toms row, and that row takes nothing else but rests:
                // an `x` there fails, as does an `h` for the kick.
                if ((c == 'h' || c == 'l') != (row.instrument == Instrument::TomHigh)) {
                    return fail(bar, "drum step", row.pattern.substr(i, 1));
                }
                add(beat, 0.25, instrument, 0, velocity);
            }
        }
        return true;
    }

    Score& out_;
    std::string& message_;
    std::string where_;
    double energy_ = 1.0;
};

} // namespace

// Octaves run from 0 to 8 and c4 is 60. "f#5" is 5 + 1 + 72 = 78 and "bb4" is 11 - 1 + 60 = 70.
// The lowest valid result is 11, for "cb0", so -1 cannot be mistaken for a note.
int parseNote(std::string_view token) {
    if (token.size() < 2 || pitchClassOf(token[0]) < 0) {
        return -1;
    }
    int midi = pitchClassOf(token[0]);
    std::size_t i = 1;
    if (token[i] == '#' || token[i] == 'b') {
        midi += token[i] == '#' ? 1 : -1;
        ++i;
    }
    // Exactly one character may remain, the octave digit. The size is tested first, so "f#" is
    // refused before anything past its end is read.
    if (i + 1 != token.size() || token[i] < '0' || token[i] > '8') {
        return -1;
    }
    return midi + 12 * (token[i] - '0' + 1);
}

bool compileSong(const Song& song, Score& out, std::string& message) {
    // Drops what an earlier compile left. On failure `out` may hold some of the notes, with its
    // length still 0.
    out = Score{};
    out.beatsPerMinute = song.beatsPerMinute;
    Compiler compiler(out, message);
    double beat = 0.0;
    for (std::size_t i = 0; i < song.sections.size(); ++i) {
        const Section& section = song.sections[i];
        // The chords set the number of bars, so a section needs at least one. Lead and counter may
        // be shorter, and are then silent to the section's end.
        if (section.chords.empty() || section.lead.size() > section.chords.size() ||
            section.counter.size() > section.chords.size()) {
            message = "section " + std::to_string(i + 1) + ": its lines are longer than its chords";
            return false;
        }
        if (!compiler.section(section, i, beat)) {
            return false;
        }
        // The next section starts where this one's chords end: eight chords move it on by 32
        // beats.
        beat += kBeatsPerBar * static_cast<double>(section.chords.size());
    }
    out.lengthBeats = beat;
    // Notes arrive line by line, not in time order. A stable sort keeps notes with the same start
    // in the order they were added, so the result is fixed, and with it the seed playNotes gives
    // each note.
    std::stable_sort(
        out.notes.begin(), out.notes.end(),
        [](const NoteEvent& a, const NoteEvent& b) { return a.startBeat < b.startBeat; });
    return true;
}

} // namespace plorix::assetgen::audio
