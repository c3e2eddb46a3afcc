#pragma once
// A piece of music as timed notes for the synthesiser's instruments.

#include <vector>

namespace plorix::assetgen::audio {

enum class Instrument {
    Lead, ///< plucked pulse with vibrato: the tune
    Bell, ///< FM celesta: counter-melodies and sparkles
    Bass, ///< round, plucked bass
    Pad,  ///< soft detuned saws: held chords
    Stab, ///< short bright chords on the off-beats
    Arp,  ///< thin square pluck: fast arpeggios
    Kick,
    Snare,
    Clap,
    HatClosed,
    HatOpen,
    Crash,
    Shaker,
    TomHigh,
    TomLow,
};

struct NoteEvent {
    double startBeat = 0;
    double lengthBeats = 1; ///< how long the key is held
    Instrument instrument = Instrument::Lead;
    double midi = 60;    ///< pitch; drums ignore it
    double velocity = 1; ///< 0 to 1
};

struct Score {
    double beatsPerMinute = 120;
    double lengthBeats = 0; ///< where the piece ends (or loops)
    std::vector<NoteEvent> notes;
};

} // namespace plorix::assetgen::audio
