#pragma once
// A film file opened with FFmpeg: its demuxer, the decoder of its picture
// (required) and of its sound (if it has one the build can decode), handing
// out decoded frames in file order.

#include "platform/intro/film_timeline.h"

#include <memory>
#include <optional>
#include <string>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

namespace plorix::platform {

struct AvFrameFree {
    void operator()(AVFrame* frame) const { av_frame_free(&frame); }
};
using AvFramePtr = std::unique_ptr<AVFrame, AvFrameFree>;

class FilmSource {
public:
    enum class Kind { Picture, Sound, End };

    FilmSource() = default;
    ~FilmSource();
    FilmSource(const FilmSource&) = delete;
    FilmSource& operator=(const FilmSource&) = delete;

    /// Opens `path` and its picture decoder. False for a missing or
    /// unreadable file or a film without a decodable picture.
    [[nodiscard]] bool open(const std::string& path);

    /// The next decoded frame: a picture or a piece of sound, moved into
    /// `frame`. End once the file is exhausted and the decoders drained, or
    /// on a read error.
    [[nodiscard]] Kind next(AVFrame& frame);

    /// The sound decoder, or null when the film has no decodable sound.
    [[nodiscard]] const AVCodecContext* soundDecoder() const { return sound_.decoder; }
    [[nodiscard]] const AVCodecContext* pictureDecoder() const { return picture_.decoder; }
    /// Seconds of `frame`'s start, within the film's bound; consecutive
    /// guesses for frames without a timestamp or with a damaged one.
    [[nodiscard]] double pictureSeconds(const AVFrame& frame);
    /// How long the film may run from its first picture: the container's
    /// duration and a margin.
    [[nodiscard]] double lengthSeconds() const { return timeline_->lengthSeconds(); }
    /// The picture's nominal frame duration in seconds.
    [[nodiscard]] double frameDurationSeconds() const;
    /// Width over height of one picture pixel (1.0 when unknown).
    [[nodiscard]] double pixelAspect(const AVFrame& frame) const;

private:
    struct Stream {
        int index = -1;
        AVCodecContext* decoder = nullptr;
        bool drained = false;
    };

    [[nodiscard]] bool openDecoder(AVMediaType type, Stream& stream);
    [[nodiscard]] bool receive(Stream& stream, AVFrame& frame);
    void readPacket();

    AVFormatContext* format_ = nullptr;
    AVPacket* packet_ = nullptr;
    Stream picture_;
    Stream sound_;
    bool endOfFile_ = false;
    std::optional<FilmTimeline> timeline_;
};

} // namespace plorix::platform
