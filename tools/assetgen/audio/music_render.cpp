/*
 * Turns a score's timed notes into the finished stereo mix. renderScore sets up a dry stereo bus
 * and two mono send buses, and playNotes adds each note's voice to them. Reverb and echo then read
 * their own sends and add into the dry mix, so neither effect feeds the other. Only after that is
 * the end folded into the start or trimmed, and the level is set last because folding can change
 * the peak.
 */
#include "tools/assetgen/audio/music_render.h"

#include "tools/assetgen/audio/instruments.h"
#include "tools/assetgen/audio/mastering.h"
#include "tools/assetgen/audio/reverb.h"

#include <algorithm>
#include <cmath>

namespace plorix::assetgen::audio {

namespace {

struct Buses {
    StereoSignal dry;
    std::vector<float> reverbSend;
    std::vector<float> echoSend;
};

void playNotes(const Score& score, int rateHz, Buses& buses) {
    const double secondsPerBeat = 60.0 / score.beatsPerMinute;
    // Seeds count up in score order, so the same score hands each note the same seed; inserting a
    // note shifts the seeds of those after it.
    std::uint32_t seed = 1;
    for (const NoteEvent& note : score.notes) {
        const std::vector<float> voice =
            renderNote(note.instrument, note.midi, note.velocity, note.lengthBeats * secondsPerBeat,
                       rateHz, seed++);
        const auto at =
            static_cast<std::size_t>(std::lround(note.startBeat * secondsPerBeat * rateHz));
        const InstrumentPlacement place = placementOf(note.instrument, note.midi);
        const PanGains gains = panGains(place.pan);
        buses.dry.mixIn(voice, at, gains.left, gains.right);
        // mixIn may have lengthened the dry bus, but the sends keep their size, so what a voice
        // sends stops at their end.
        const std::size_t end = std::min(at + voice.size(), buses.reverbSend.size());
        for (std::size_t i = at; i < end; ++i) {
            buses.reverbSend[i] += static_cast<float>(place.reverbSend) * voice[i - at];
            buses.echoSend[i] += static_cast<float>(place.delaySend) * voice[i - at];
        }
    }
}

/// Adds everything past `length` into the start, as the next time round
/// would, and cuts the rest.
void foldInto(std::vector<float>& samples, std::size_t length) {
    for (std::size_t i = length; i < samples.size(); ++i) {
        // The modulo lets a tail longer than the piece wrap more than once: with a length of 100,
        // sample 250 lands on 50. Sums land below `length`, so no sample still to be read is
        // changed.
        samples[(i - length) % length] += samples[i];
    }
    samples.resize(length);
}

/// Cuts the silence after the ring-out and ramps the very end to zero.
void endRingOut(StereoSignal& mix) {
    // A thousandth of the peak, 60 dB down. In a silent mix the threshold is zero, nothing lies
    // below it, and the length stays.
    const float threshold = mix.peak() * 1e-3f;
    std::size_t end = mix.left.size();
    while (end > 0 && std::abs(mix.left[end - 1]) < threshold &&
           std::abs(mix.right[end - 1]) < threshold) {
        --end;
    }
    mix.left.resize(end);
    mix.right.resize(end);
    applyFades(mix.left, mix.rateHz, 0.0, 0.05);
    applyFades(mix.right, mix.rateHz, 0.0, 0.05);
}

} // namespace

StereoSignal renderScore(const Score& score, const MusicRenderSettings& settings) {
    const double secondsPerBeat = 60.0 / score.beatsPerMinute;
    const double pieceSeconds = score.lengthBeats * secondsPerBeat;
    Buses buses;
    buses.dry = StereoSignal::silence(settings.rateHz, pieceSeconds + settings.tailSeconds);
    buses.reverbSend.assign(buses.dry.left.size(), 0.0f);
    buses.echoSend.assign(buses.dry.left.size(), 0.0f);
    playNotes(score, settings.rateHz, buses);

    StereoSignal mix = std::move(buses.dry);
    // Notes may ring past the planned tail; the buses keep the mix's length.
    buses.reverbSend.resize(mix.left.size(), 0.0f);
    buses.echoSend.resize(mix.left.size(), 0.0f);
    addReverb(buses.reverbSend, settings.rateHz, {}, 1.0, mix.left, mix.right);
    // Echoes come three quarters of a beat apart, 0.375 s at 120 beats per minute, so they follow
    // the tempo.
    addPingPong(buses.echoSend, settings.rateHz, 0.75 * secondsPerBeat, 0.32, 0.5, mix.left,
                mix.right);

    if (settings.ending == Ending::Loop) {
        const auto length = static_cast<std::size_t>(std::lround(pieceSeconds * settings.rateHz));
        // Reverb and echo are already in the mix here, so their tails wrap along with the notes.
        foldInto(mix.left, length);
        foldInto(mix.right, length);
    } else {
        endRingOut(mix);
    }
    const float peak = mix.peak();
    if (peak > 0.0f && settings.peak > 0.0) {
        mix.scale(settings.peak / peak);
    }
    return mix;
}

} // namespace plorix::assetgen::audio
