// The pattern notation the music is written in: note names, lines whose
// holds run over bar lines, chords under the bass, drums, and clear
// messages for what does not parse.

#include "tools/assetgen/audio/song_notation.h"

#include <gtest/gtest.h>

namespace plorix::testing {
namespace {

namespace audio = assetgen::audio;
using audio::Instrument;

// Keeps the order of the score. The tests index the result directly, so they also rely on each
// instrument's notes being in time order.
std::vector<audio::NoteEvent> notesOf(const audio::Score& score, Instrument instrument) {
    std::vector<audio::NoteEvent> notes;
    for (const audio::NoteEvent& note : score.notes) {
        if (note.instrument == instrument) {
            notes.push_back(note);
        }
    }
    return notes;
}

TEST(SongNotation, NoteNames) {
    const struct {
        const char* token;
        // An octave is 12 steps, so c0 is 60 - 4 * 12 = 12. A flat on c keeps the written octave:
        // cb4 is 59, the same key as b3. The result is -1 for an unknown letter, a missing octave,
        // a second digit or a hold sign.
        int midi;
    } cases[] = {{"c4", 60},  {"a4", 69}, {"f#4", 66}, {"bb3", 58}, {"b3", 59},
                 {"cb4", 59}, {"c0", 12}, {"h4", -1},  {"c", -1},   {"c#", -1},
                 {"c44", -1}, {"-", -1},  {"", -1}};
    for (const auto& c : cases) {
        EXPECT_EQ(audio::parseNote(c.token), c.midi) << c.token;
    }
}

TEST(SongNotation, HoldsRunOverBarLinesAndTheBassFollowsTheChord) {
    audio::Section section;
    section.chords = {"C", "G/B"};
    // Eight steps fill a bar of four beats, so each is half a beat. The e5 has two steps in each
    // bar, 4 * 0.5 = 2 beats, and the rest ends it. The g5 starts at 4 + 4 * 0.5 = beat 6.
    section.lead = {"c5 - - - - - e5 -", "- - . . g5 - - -"};
    // One pattern serves each bar: two notes in two bars give the four checked below.
    section.bass = "R . . . 5 . . .";
    section.drums.kick = "x...X...........";
    audio::Song song;
    song.sections = {section};
    audio::Score score;
    std::string message;
    ASSERT_TRUE(audio::compileSong(song, score, message)) << message;
    EXPECT_DOUBLE_EQ(score.lengthBeats, 8.0);

    const auto lead = notesOf(score, Instrument::Lead);
    ASSERT_EQ(lead.size(), 3u);
    EXPECT_DOUBLE_EQ(lead[0].startBeat, 0.0);
    EXPECT_DOUBLE_EQ(lead[0].lengthBeats, 3.0);
    EXPECT_DOUBLE_EQ(lead[1].startBeat, 3.0); // e5 held into the next bar
    EXPECT_DOUBLE_EQ(lead[1].lengthBeats, 2.0);
    EXPECT_EQ(lead[1].midi, 76);
    EXPECT_DOUBLE_EQ(lead[2].startBeat, 6.0);
    EXPECT_DOUBLE_EQ(lead[2].lengthBeats, 2.0);

    const auto bass = notesOf(score, Instrument::Bass);
    ASSERT_EQ(bass.size(), 4u);
    EXPECT_EQ(bass[0].midi, 36);     // C2
    EXPECT_EQ(bass[1].midi, 43);     // its fifth
    EXPECT_EQ(bass[2].midi, 47);     // G over B: B2 in the bass
    // Counted from the B in the bass, not from the chord's root G.
    EXPECT_EQ(bass[3].midi, 47 + 7); // the fifth above that bass

    const auto kicks = notesOf(score, Instrument::Kick);
    ASSERT_EQ(kicks.size(), 4u);
    EXPECT_LT(kicks[0].velocity, kicks[1].velocity); // 'X' is an accent
}

TEST(SongNotation, WhatDoesNotParseIsNamed) {
    // Each row breaks one rule and names the place and reason the message must contain.
    const struct {
        const char* chord;
        const char* lead;
        const char* kick;
        const char* where;
        const char* expected;
    } cases[] = {
        {"Cx", "", "", "bar 2", "bad chord \"Cx\""},
        {"C", "c5 - q5 - . . . .", "", "bar 2", "bad note \"q5\""},
        {"C", "- c5 . . . . . .", "", "bar 2", "hold without a note"},
        {"C", "c5 d5 e5", "", "bar 2", "number of steps"},
        {"C", "", "x..z............", "bar 1", "bad drum"}, // drums play every bar
    };
    for (const auto& c : cases) {
        audio::Section section;
        // Bar 1 gets a valid chord, so chord and lead errors must be traced to bar 2.
        section.chords = {"G", c.chord};
        section.lead = {"", c.lead};
        section.drums.kick = c.kick;
        audio::Song song;
        song.sections = {section};
        audio::Score score;
        std::string message;
        EXPECT_FALSE(audio::compileSong(song, score, message)) << c.expected;
        // Sections and bars count from 1. Searching for parts leaves the rest of the wording free.
        EXPECT_NE(message.find(std::string("section 1, ") + c.where), std::string::npos) << message;
        EXPECT_NE(message.find(c.expected), std::string::npos) << message;
    }
}

} // namespace
} // namespace plorix::testing
