// The two pieces of music: compiled from their patterns, played on the
// synthesiser and encoded as MP3.

#include "tools/assetgen/audio/audio_assets.h"
#include "tools/assetgen/audio/media_writer.h"
#include "tools/assetgen/audio/music_render.h"
#include "tools/assetgen/audio/side_by_side.h"
#include "tools/assetgen/audio/songs.h"

namespace plorix::assetgen::audio {

namespace {

// Shared by the renderer and the encoder, so the samples reach the encoder at the rate they were
// made for; nothing in between resamples them.
constexpr int kMusicRateHz = 44100;

// Goes from patterns to score, to mix, to MP3 bytes. The entry is appended only after the last
// step succeeds, so a failed track leaves `out` as it was and puts the reason, led by the track's
// name, into `message`.
bool makeTrack(const char* name, const Song& song, Ending ending, std::vector<AudioEntry>& out,
               std::string& message) {
    Score score;
    std::string why;
    if (!compileSong(song, score, why)) {
        message = std::string(name) + ": " + why;
        return false;
    }
    MusicRenderSettings settings;
    settings.rateHz = kMusicRateHz;
    settings.ending = ending;
    const StereoSignal mix = renderScore(score, settings);

    AudioStreamSettings mp3;
    mp3.encoder = "libmp3lame";
    mp3.rateHz = kMusicRateHz;
    mp3.channels = 2;
    mp3.bitRate = 160000;
    Bytes bytes;
    if (!encodeSound("mp3", mp3, {mix.left, mix.right}, bytes, why)) {
        message = std::string(name) + ": " + why;
        return false;
    }
    out.push_back({name, std::move(bytes)});
    return true;
}

} // namespace

bool makeMusic(std::vector<AudioEntry>& out, std::string& message) {
    // The two pieces share nothing: make them side by side.
    std::vector<AudioEntry> opening;
    // Each task writes to its own list, flag and message, so no lock is needed. They are read only
    // after runSideBySide returns, when both tasks are done.
    std::vector<AudioEntry> play;
    std::string openingMessage;
    bool openingOk = false;
    bool playOk = false;
    runSideBySide({[&] {
                       openingOk = makeTrack("musik/track1.mp3", openingTheme(), Ending::RingOut,
                                             opening, openingMessage);
                   },
                   [&] {
                       playOk =
                           makeTrack("musik/track0.mp3", playTheme(), Ending::Loop, play, message);
                   }});
    if (!openingOk || !playOk) {
        if (!openingOk) {
            // The play task has already written to `message`, so its text is joined behind the
            // opening's when both failed.
            message = openingMessage + (playOk ? "" : "; " + message);
        }
        return false;
    }
    // Reached only when both succeeded. The opening goes in first, whichever task finished
    // earlier.
    for (std::vector<AudioEntry>* part : {&opening, &play}) {
        out.insert(out.end(), std::make_move_iterator(part->begin()),
                   std::make_move_iterator(part->end()));
    }
    return true;
}

} // namespace plorix::assetgen::audio
