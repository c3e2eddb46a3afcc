#pragma once
// Media made by the tests themselves with FFmpeg's encoders: sine tones as
// Ogg Vorbis or MP3, and tiny films with a picture and a tone.

#include <cstdint>
#include <string>
#include <vector>

namespace VoZerada::testing {

/// What to encode. A stream is left out when its encoder name is empty.
struct TestMediaRecipe {
    std::string container;    ///< muxer name: "ogg", "mp3", "asf"
    std::string audioEncoder; ///< "libvorbis", "libmp3lame", "wmav2"
    int audioDurationMs = 0;
    int sampleRateHz = 22050;
    int audioChannels = 1;
    double toneHz = 440.0;
    std::string videoEncoder; ///< "wmv2"
    int widthPx = 320;
    int heightPx = 240;
    int frameCount = 0;
    int framesPerSecond = 10;
    /// A damaged film ("asf" only): the picture at this index (-1: none)
    /// carries `strayStampMs` as its time, while the container's header
    /// keeps the film's true duration. A packet has one time in this
    /// container, so only the last picture can be stray.
    int strayPictureIndex = -1;
    std::int64_t strayStampMs = 0;
};

/// The encoded file's bytes, or empty (with `error` set) when an encoder or
/// muxer is missing or refuses the settings.
[[nodiscard]] std::vector<std::uint8_t> encodeTestMedia(const TestMediaRecipe& recipe,
                                                        std::string* error = nullptr);

/// A mono sine tone of `durationMs` as Ogg Vorbis.
[[nodiscard]] std::vector<std::uint8_t> encodeOggTone(int durationMs, double toneHz = 440.0);
/// A mono sine tone of `durationMs` as MP3.
[[nodiscard]] std::vector<std::uint8_t> encodeMp3Tone(int durationMs, double toneHz = 440.0);

} // namespace VoZerada::testing
