#pragma once
// Encodes sound and pictures with FFmpeg into a file image in memory: Ogg
// Vorbis, MP3, or ASF with WMV2 and WMA. Encoders and muxer run single
// threaded with their bit-exact flags, so the same input gives the same
// bytes.

#include "tools/assetgen/audio/signal.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace plorix::assetgen::audio {

struct AudioStreamSettings {
    std::string encoder; ///< "libvorbis", "libmp3lame", "wmav2"
    int rateHz = 44100;
    int channels = 1;
    int bitRate = 0;            ///< bits per second; 0 with a quality
    double vorbisQuality = -99; ///< -1 to 10 for libvorbis; unused below -1
};

struct VideoStreamSettings {
    std::string encoder; ///< "wmv2"
    int widthPx = 0;
    int heightPx = 0;
    int framesPerSecond = 25;
    int quantiser = 3; ///< fixed quantiser, 2 (best) to 31
    int keyFrameInterval = 25;
};

/// A YUV 4:2:0 picture: full-size luma, half-size chroma planes.
struct YuvPicture {
    int widthPx = 0;
    int heightPx = 0;
    std::vector<std::uint8_t> y, u, v;
};

class MediaWriter {
public:
    MediaWriter();
    ~MediaWriter();
    MediaWriter(const MediaWriter&) = delete;
    MediaWriter& operator=(const MediaWriter&) = delete;

    /// Starts a file of the muxer `container` ("ogg", "mp3", "asf").
    [[nodiscard]] bool open(const std::string& container);
    /// Streams are added before the first write; at most one of each kind.
    [[nodiscard]] bool addAudio(const AudioStreamSettings& settings);
    [[nodiscard]] bool addVideo(const VideoStreamSettings& settings);
    /// Queues sound: one plane per channel, all of equal length.
    [[nodiscard]] bool writeAudio(const std::vector<const float*>& planes, std::size_t count);
    [[nodiscard]] bool writeVideo(const YuvPicture& picture);
    /// Drains the encoders, completes the file and hands out its bytes.
    [[nodiscard]] bool finish(Bytes& out);

    /// Why the last step failed.
    [[nodiscard]] const std::string& error() const { return error_; }

private:
    struct State;
    bool fail(const std::string& why);
    bool begin();

    std::unique_ptr<State> state_;
    std::string error_;
};

/// Encodes `channels` (planes of equal length) in one call; empty `out` and
/// a message on failure.
[[nodiscard]] bool encodeSound(const std::string& container, const AudioStreamSettings& settings,
                               const std::vector<std::vector<float>>& channels, Bytes& out,
                               std::string& message);

} // namespace plorix::assetgen::audio
