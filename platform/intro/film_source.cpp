/*
 * Reads a film packet by packet and decodes its picture and sound on demand. After open has
 * succeeded, next asks both decoders for a frame and calls readPacket only when neither has one.
 * At the end of the file readPacket flushes the decoders, they give out what they still hold, and
 * next reports End once both are drained. The timing methods depend on the picture stream and
 * timeline that open sets up.
 */
#include "platform/intro/film_source.h"

namespace plorix::platform {
namespace {

constexpr double kFallbackFramesPerSecond = 25.0;

} // namespace

FilmSource::~FilmSource() {
    // These calls accept null, so this also cleans up after an open that stopped halfway.
    avcodec_free_context(&picture_.decoder);
    avcodec_free_context(&sound_.decoder);
    av_packet_free(&packet_);
    avformat_close_input(&format_);
}

bool FilmSource::open(const std::string& path) {
    if (avformat_open_input(&format_, path.c_str(), nullptr, nullptr) < 0) {
        return false;
    }
    if (avformat_find_stream_info(format_, nullptr) < 0) {
        return false;
    }
    packet_ = av_packet_alloc();
    if (packet_ == nullptr || !openDecoder(AVMEDIA_TYPE_VIDEO, picture_)) {
        return false;
    }
    // A film whose sound cannot be decoded still plays, silently.
    if (!openDecoder(AVMEDIA_TYPE_AUDIO, sound_)) {
        // openDecoder can fail after allocating the decoder, so it is freed here. The null decoder
        // then marks the film as silent for receive, readPacket and soundDecoder.
        avcodec_free_context(&sound_.decoder);
        sound_ = {};
    }
    // Container times count in units of 1/AV_TIME_BASE, a microsecond: 2500000 is 2.5 seconds. A
    // missing duration becomes 0, which FilmTimeline takes as unknown.
    const auto containerSeconds = [](std::int64_t value) {
        return value == AV_NOPTS_VALUE ? 0.0 : static_cast<double>(value) / AV_TIME_BASE;
    };
    // Must follow the opening of the picture decoder, because frameDurationSeconds looks up the
    // stream by picture_.index.
    timeline_.emplace(containerSeconds(format_->start_time), containerSeconds(format_->duration),
                      frameDurationSeconds());
    return true;
}

bool FilmSource::openDecoder(AVMediaType type, Stream& stream) {
    const AVCodec* codec = nullptr;
    const int index = av_find_best_stream(format_, type, -1, -1, &codec, 0);
    if (index < 0 || codec == nullptr) {
        return false;
    }
    stream.decoder = avcodec_alloc_context3(codec);
    if (stream.decoder == nullptr ||
        avcodec_parameters_to_context(stream.decoder, format_->streams[index]->codecpar) < 0) {
        return false;
    }
    // Tells the decoder the unit of the packets' timestamps.
    stream.decoder->pkt_timebase = format_->streams[index]->time_base;
    stream.decoder->thread_count = 1; // no decoder threads outlive a frame
    if (avcodec_open2(stream.decoder, codec, nullptr) < 0) {
        return false;
    }
    stream.index = index;
    return true;
}

FilmSource::Kind FilmSource::next(AVFrame& frame) {
    while (true) {
        if (receive(picture_, frame)) {
            return Kind::Picture;
        }
        if (receive(sound_, frame)) {
            return Kind::Sound;
        }
        // A film without sound counts as done here, or the loop would never reach End.
        const bool soundDone = sound_.decoder == nullptr || sound_.drained;
        if (picture_.drained && soundDone) {
            return Kind::End;
        }
        // Each call feeds a packet, starts the flush or marks both streams drained, so the loop
        // comes to an end.
        readPacket();
    }
}

bool FilmSource::receive(Stream& stream, AVFrame& frame) {
    if (stream.decoder == nullptr || stream.drained) {
        return false;
    }
    const int result = avcodec_receive_frame(stream.decoder, &frame);
    // The decoder only needs more input, so the stream must not be marked as drained.
    if (result == AVERROR(EAGAIN)) {
        return false;
    }
    if (result < 0) { // the end after a flush, or a decoder that gave up
        stream.drained = true;
        return false;
    }
    return true;
}

// Feeds one packet to its decoder; at the end of the file (or a read error)
// both decoders are told to flush what they hold.
void FilmSource::readPacket() {
    if (endOfFile_) {
        // Both decoders were flushed; a decoder still waiting for input has
        // nothing more to give.
        picture_.drained = true;
        sound_.drained = true;
        return;
    }
    if (av_read_frame(format_, packet_) < 0) {
        endOfFile_ = true;
        for (Stream* stream : {&picture_, &sound_}) {
            if (stream->decoder != nullptr) {
                // A null packet starts the flush, after which the decoder hands out the frames it
                // held back, such as reordered pictures.
                avcodec_send_packet(stream->decoder, nullptr);
            }
        }
        return;
    }
    for (Stream* stream : {&picture_, &sound_}) {
        if (stream->decoder != nullptr && packet_->stream_index == stream->index) {
            // A damaged packet is dropped; the decoder goes on with the next.
            (void)avcodec_send_packet(stream->decoder, packet_);
        }
    }
    // Packets of other streams, such as subtitles, are dropped here too. Without the unref the
    // data of each packet read would leak.
    av_packet_unref(packet_);
}

double FilmSource::frameDurationSeconds() const {
    const AVRational rate = format_->streams[picture_.index]->avg_frame_rate;
    // The rate is inverted into a duration: 25/1 gives 0.04 seconds, and so does the fallback for
    // an unknown rate.
    return rate.num > 0 && rate.den > 0 ? av_q2d(av_inv_q(rate)) : 1.0 / kFallbackFramesPerSecond;
}

// Call this once per picture and in order, because place moves the timeline on. With a time base
// of 1/90000 a stamp of 180000 is 2.0 seconds.
double FilmSource::pictureSeconds(const AVFrame& frame) {
    const std::int64_t stamp = frame.best_effort_timestamp;
    std::optional<double> stampSeconds;
    if (stamp != AV_NOPTS_VALUE) {
        stampSeconds =
            static_cast<double>(stamp) * av_q2d(format_->streams[picture_.index]->time_base);
    }
    return timeline_->place(stampSeconds);
}

double FilmSource::pixelAspect(const AVFrame& frame) const {
    // The frame's own aspect comes first, then FFmpeg's guess from the container and stream, then
    // square pixels.
    AVRational aspect = frame.sample_aspect_ratio;
    if (aspect.num <= 0 || aspect.den <= 0) {
        aspect = av_guess_sample_aspect_ratio(format_, format_->streams[picture_.index], nullptr);
    }
    return aspect.num > 0 && aspect.den > 0 ? av_q2d(aspect) : 1.0;
}

} // namespace plorix::platform
