/*
 * Encodes sound and pictures with FFmpeg and muxes them into a file held in memory. The calls go
 * in a fixed order: open, then the streams, then any mix of sound and pictures, then finish; the
 * first write sends the header and closes the door to new streams. Sound is queued until it fills
 * an encoder frame, while a picture is encoded at once. Both paths end in the same step, which
 * passes finished packets to the muxer. Failures return false and leave their reason in the
 * writer's error text.
 */
#include "tools/assetgen/audio/media_writer.h"

#include "tools/assetgen/audio/ffmpeg_output.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/mathematics.h>
}

#include <algorithm>
#include <cstring>

namespace plorix::assetgen::audio {

namespace {

using ffmpeg::CodecContextPtr;
using ffmpeg::FramePtr;
using ffmpeg::MemoryOutput;
using ffmpeg::PacketPtr;

// One encoder with its reusable input frame. The stream belongs to the format context and is freed
// with it. `nextPts` counts in the codec's time base: samples for sound, pictures for video.
struct Encoder {
    CodecContextPtr codec;
    AVStream* stream = nullptr;
    FramePtr frame;
    std::int64_t nextPts = 0;
};

// The list ends with AV_SAMPLE_FMT_NONE. An encoder that gives no list counts as not supporting
// the format.
bool supportsPlanarFloat(const AVCodec& codec) {
    if (codec.sample_fmts == nullptr) {
        return false;
    }
    for (const AVSampleFormat* f = codec.sample_fmts; *f != AV_SAMPLE_FMT_NONE; ++f) {
        if (*f == AV_SAMPLE_FMT_FLTP) {
            return true;
        }
    }
    return false;
}

} // namespace

struct MediaWriter::State {
    MemoryOutput output; // outlives format, which writes into it
    AVFormatContext* format = nullptr;
    PacketPtr packet{av_packet_alloc()};
    Encoder audio;
    Encoder video;
    // One queue per channel, all of the same length.
    std::vector<std::vector<float>> pending; ///< sound waiting for a whole frame
    std::size_t pendingStart = 0;            ///< samples of `pending` already encoded
    bool started = false;

    // This body runs before any member is destroyed, so the output still exists while the context
    // and its streams are freed. A null context is accepted.
    ~State() { avformat_free_context(format); }
};

MediaWriter::MediaWriter() : state_(std::make_unique<State>()) {}
MediaWriter::~MediaWriter() = default;

// Returns false so that callers can store the reason and leave in one statement.
bool MediaWriter::fail(const std::string& why) {
    error_ = why;
    return false;
}

bool MediaWriter::open(const std::string& container) {
    State& s = *state_;
    if (s.format != nullptr) {
        return fail("the writer is already open");
    }
    if (avformat_alloc_output_context2(&s.format, nullptr, container.c_str(), nullptr) < 0) {
        return fail("FFmpeg has no muxer " + container);
    }
    if (s.output.context() == nullptr || !s.packet) {
        return fail("out of memory");
    }
    // The muxer writes into our own output instead of a file, and the flag tells FFmpeg not to
    // close it. Bit-exact mode keeps things such as library version strings out of the result.
    s.format->pb = s.output.context();
    s.format->flags |= AVFMT_FLAG_CUSTOM_IO | AVFMT_FLAG_BITEXACT;
    return true;
}

namespace {

/// The encoder `name` with a stream of its own, not yet opened.
bool createEncoder(AVFormatContext* format, const std::string& name, Encoder& encoder,
                   std::string& error) {
    const AVCodec* codec = avcodec_find_encoder_by_name(name.c_str());
    if (codec == nullptr) {
        error = "FFmpeg has no encoder " + name;
        return false;
    }
    encoder.codec.reset(avcodec_alloc_context3(codec));
    encoder.frame.reset(av_frame_alloc());
    encoder.stream = avformat_new_stream(format, nullptr);
    if (!encoder.codec || !encoder.frame || encoder.stream == nullptr) {
        error = "out of memory";
        return false;
    }
    AVCodecContext* c = encoder.codec.get();
    c->flags |= AV_CODEC_FLAG_BITEXACT;
    // With one thread the result cannot depend on the machine's number of cores.
    c->thread_count = 1;
    // Some containers want the codec's headers in the file header rather than in the packets. The
    // flag must be set before the encoder is opened, since that is when those headers are made.
    if ((format->oformat->flags & AVFMT_GLOBALHEADER) != 0) {
        c->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    }
    return true;
}

// All settings must be in place by now. The parameters are copied only after opening because the
// encoder fills in some of them, such as its header data, while it opens.
bool openEncoder(Encoder& encoder, std::string& error) {
    AVCodecContext* c = encoder.codec.get();
    if (avcodec_open2(c, c->codec, nullptr) < 0) {
        error = std::string("the encoder ") + c->codec->name + " refused its settings";
        return false;
    }
    // Only a wish: the muxer may choose another time base when it writes the header, which is why
    // packets are rescaled later.
    encoder.stream->time_base = c->time_base;
    if (avcodec_parameters_from_context(encoder.stream->codecpar, c) < 0) {
        error = "could not copy the stream parameters";
        return false;
    }
    return true;
}

} // namespace

bool MediaWriter::addAudio(const AudioStreamSettings& settings) {
    State& s = *state_;
    if (s.format == nullptr || s.started || s.audio.codec) {
        return fail("a sound stream must be added once, after open and before writing");
    }
    if (!createEncoder(s.format, settings.encoder, s.audio, error_)) {
        return false;
    }
    AVCodecContext* c = s.audio.codec.get();
    if (!supportsPlanarFloat(*c->codec)) {
        return fail(settings.encoder + " does not take planar float sound");
    }
    c->sample_fmt = AV_SAMPLE_FMT_FLTP;
    c->sample_rate = settings.rateHz;
    av_channel_layout_default(&c->ch_layout, settings.channels);
    // One tick per sample, so timestamps are plain sample counts.
    c->time_base = {1, settings.rateHz};
    // A quality of -1 or more selects quality-based encoding, and anything lower falls back to the
    // bit rate. FFmpeg expects the quality in lambda units: 5 becomes 5 * 118 = 590.
    if (settings.vorbisQuality >= -1.0) {
        c->flags |= AV_CODEC_FLAG_QSCALE;
        c->global_quality = static_cast<int>(settings.vorbisQuality * FF_QP2LAMBDA);
    } else {
        c->bit_rate = settings.bitRate;
    }
    if (!openEncoder(s.audio, error_)) {
        return false;
    }
    AVFrame* f = s.audio.frame.get();
    f->format = c->sample_fmt;
    f->sample_rate = c->sample_rate;
    // A frame size of 0 means the encoder takes any number of samples. The 1024 used then must
    // match the one in writeAudio, which fills frames of this size.
    f->nb_samples = c->frame_size > 0 ? c->frame_size : 1024;
    if (av_channel_layout_copy(&f->ch_layout, &c->ch_layout) < 0 || av_frame_get_buffer(f, 0) < 0) {
        return fail("out of memory");
    }
    // The number of queues also records the channel count that writeAudio checks against.
    s.pending.assign(static_cast<std::size_t>(settings.channels), {});
    return true;
}

bool MediaWriter::addVideo(const VideoStreamSettings& settings) {
    State& s = *state_;
    if (s.format == nullptr || s.started || s.video.codec) {
        return fail("a picture stream must be added once, after open and before writing");
    }
    if (!createEncoder(s.format, settings.encoder, s.video, error_)) {
        return false;
    }
    AVCodecContext* c = s.video.codec.get();
    c->pix_fmt = AV_PIX_FMT_YUV420P;
    c->width = settings.widthPx;
    c->height = settings.heightPx;
    c->time_base = {1, settings.framesPerSecond};
    c->framerate = {settings.framesPerSecond, 1};
    c->gop_size = settings.keyFrameInterval;
    // Without B-frames, packets leave the encoder in the order the pictures are shown.
    c->max_b_frames = 0;
    c->flags |= AV_CODEC_FLAG_QSCALE;
    // A fixed quantiser instead of a bit rate, in lambda units: 4 becomes 472. writeVideo repeats
    // it on each frame.
    c->global_quality = settings.quantiser * FF_QP2LAMBDA;
    if (!openEncoder(s.video, error_)) {
        return false;
    }
    AVFrame* f = s.video.frame.get();
    f->format = c->pix_fmt;
    f->width = c->width;
    f->height = c->height;
    if (av_frame_get_buffer(f, 0) < 0) {
        return fail("out of memory");
    }
    return true;
}

// Called by both write methods and by finish, so the header is written once, whichever comes
// first. Later calls do nothing.
bool MediaWriter::begin() {
    State& s = *state_;
    if (s.started) {
        return true;
    }
    if (s.format == nullptr || (!s.audio.codec && !s.video.codec)) {
        return fail("nothing to write: no stream");
    }
    if (avformat_write_header(s.format, nullptr) < 0) {
        return fail("the muxer refused the header");
    }
    s.started = true;
    return true;
}

namespace {

/// Sends `frame` (null drains) and hands every packet that comes out to the
/// muxer.
bool encodeFrame(AVFormatContext* format, Encoder& encoder, AVFrame* frame, AVPacket& packet,
                 std::string& error) {
    // A null frame puts the encoder into draining, after which it takes no more input; finish does
    // this once per stream.
    if (avcodec_send_frame(encoder.codec.get(), frame) < 0) {
        error = "the encoder refused a frame";
        return false;
    }
    // One frame may yield no packet or several. EAGAIN means the encoder wants more input and EOF
    // that it is drained, and both are a normal end. Emptying it each time leaves it ready for the
    // next frame.
    for (;;) {
        const int received = avcodec_receive_packet(encoder.codec.get(), &packet);
        if (received == AVERROR(EAGAIN) || received == AVERROR_EOF) {
            return true;
        }
        if (received < 0) {
            error = "the encoder failed";
            return false;
        }
        // From encoder ticks to the muxer's: sample 1024 at 48000 Hz becomes 21 if the stream
        // counts milliseconds.
        av_packet_rescale_ts(&packet, encoder.codec->time_base, encoder.stream->time_base);
        packet.stream_index = encoder.stream->index;
        // The muxer holds packets back to order sound and pictures by time. It takes over the
        // packet's data and leaves the packet blank, so the same one can be used again.
        if (av_interleaved_write_frame(format, &packet) < 0) {
            error = "the muxer refused a packet";
            return false;
        }
    }
}

/// Copies `count` pending samples from `start` on into the encoder's frame
/// (zeros after the pending ones), encodes it and advances `start`.
bool encodePending(AVFormatContext* format, Encoder& encoder,
                   const std::vector<std::vector<float>>& pending, std::size_t& start, int count,
                   AVPacket& packet, std::string& error) {
    AVFrame* f = encoder.frame.get();
    // The encoder may still hold the data of the previous frame; this gives the frame a buffer of
    // its own before it is overwritten.
    if (av_frame_make_writable(f) < 0) {
        error = "out of memory";
        return false;
    }
    const int capacity = encoder.codec->frame_size > 0 ? encoder.codec->frame_size : f->nb_samples;
    const std::size_t available = pending[0].size() - start;
    // Fewer than `count` only at the end of the sound: with 300 samples left and a count of 1024,
    // 300 are copied and the rest of the plane becomes zeros.
    const std::size_t take = std::min(static_cast<std::size_t>(count), available);
    for (std::size_t ch = 0; ch < pending.size(); ++ch) {
        auto* plane = reinterpret_cast<float*>(f->data[ch]);
        const float* source = pending[ch].data() + start;
        std::copy(source, source + take, plane);
        std::fill(plane + take, plane + capacity, 0.0f);
    }
    start += take;
    f->nb_samples = count;
    f->pts = encoder.nextPts;
    // The clock advances by the samples sent, padding included, while `start` moves only over real
    // ones.
    encoder.nextPts += count;
    return encodeFrame(format, encoder, f, packet, error);
}

} // namespace

bool MediaWriter::writeAudio(const std::vector<const float*>& planes, std::size_t count) {
    State& s = *state_;
    if (!s.audio.codec || planes.size() != s.pending.size()) {
        return fail("sound does not match the sound stream");
    }
    if (!begin()) {
        return false;
    }
    // The samples are copied, so the caller may reuse its buffers after the call.
    for (std::size_t ch = 0; ch < planes.size(); ++ch) {
        s.pending[ch].insert(s.pending[ch].end(), planes[ch], planes[ch] + count);
    }
    const auto frameSize =
        static_cast<std::size_t>(s.audio.codec->frame_size > 0 ? s.audio.codec->frame_size : 1024);
    // With frames of 1024, 2500 queued samples give two frames, and the remaining 452 wait for the
    // next call or for finish.
    while (s.pending[0].size() - s.pendingStart >= frameSize) {
        if (!encodePending(s.format, s.audio, s.pending, s.pendingStart,
                           static_cast<int>(frameSize), *s.packet, error_)) {
            return false;
        }
    }
    // Encoded samples are dropped once, after the loop, so the rest is moved only one time however
    // many frames went out.
    for (std::vector<float>& channel : s.pending) {
        channel.erase(channel.begin(),
                      channel.begin() + static_cast<std::ptrdiff_t>(s.pendingStart));
    }
    s.pendingStart = 0;
    return true;
}

bool MediaWriter::writeVideo(const YuvPicture& picture) {
    State& s = *state_;
    if (!s.video.codec || picture.widthPx != s.video.codec->width ||
        picture.heightPx != s.video.codec->height) {
        return fail("the picture does not match the picture stream");
    }
    if (!begin()) {
        return false;
    }
    AVFrame* f = s.video.frame.get();
    if (av_frame_make_writable(f) < 0) {
        return fail("out of memory");
    }
    const int w = picture.widthPx;
    const int h = picture.heightPx;
    // Chroma has half the size in both directions, rounded up so an odd edge keeps its colour: a
    // width of 5 gives 3.
    const int cw = (w + 1) / 2;
    // Copied row by row because the frame's rows may be padded, while the picture's rows lie
    // directly one after another.
    for (int y = 0; y < h; ++y) {
        std::memcpy(f->data[0] + static_cast<std::ptrdiff_t>(y) * f->linesize[0],
                    picture.y.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(w),
                    static_cast<std::size_t>(w));
    }
    for (int y = 0; y < (h + 1) / 2; ++y) {
        const std::size_t row = static_cast<std::size_t>(y) * static_cast<std::size_t>(cw);
        std::memcpy(f->data[1] + static_cast<std::ptrdiff_t>(y) * f->linesize[1],
                    picture.u.data() + row, static_cast<std::size_t>(cw));
        std::memcpy(f->data[2] + static_cast<std::ptrdiff_t>(y) * f->linesize[2],
                    picture.v.data() + row, static_cast<std::size_t>(cw));
    }
    f->pts = s.video.nextPts++;
    f->quality = s.video.codec->global_quality;
    // Leaves the choice of key frames to the encoder, which follows the interval set in addVideo.
    f->pict_type = AV_PICTURE_TYPE_NONE;
    return encodeFrame(s.format, s.video, f, *s.packet, error_);
}

// The order matters: leftover sound goes in first, then the encoders are drained, then the trailer
// is written. Only after that are the bytes complete and taken from the output.
bool MediaWriter::finish(Bytes& out) {
    State& s = *state_;
    if (!begin()) {
        return false;
    }
    if (s.audio.codec) {
        const int remaining = static_cast<int>(s.pending[0].size() - s.pendingStart);
        if (remaining > 0) {
            // Some encoders accept a short last frame and get just the remaining samples. For the
            // others the frame is filled up with silence, which makes the sound slightly longer.
            const bool smallLast =
                (s.audio.codec->codec->capabilities &
                 (AV_CODEC_CAP_SMALL_LAST_FRAME | AV_CODEC_CAP_VARIABLE_FRAME_SIZE)) != 0;
            const int count = smallLast ? remaining : s.audio.frame->nb_samples;
            if (!encodePending(s.format, s.audio, s.pending, s.pendingStart, count, *s.packet,
                               error_)) {
                return false;
            }
        }
        if (!encodeFrame(s.format, s.audio, nullptr, *s.packet, error_)) {
            return false;
        }
    }
    if (s.video.codec && !encodeFrame(s.format, s.video, nullptr, *s.packet, error_)) {
        return false;
    }
    if (av_write_trailer(s.format) < 0) {
        return fail("the muxer could not complete the file");
    }
    out = s.output.takeBytes();
    return true;
}

// Encodes a whole sound in one go. The first channel sets the sample count, so the others must be
// at least as long.
bool encodeSound(const std::string& container, const AudioStreamSettings& settings,
                 const std::vector<std::vector<float>>& channels, Bytes& out,
                 std::string& message) {
    out.clear();
    MediaWriter writer;
    std::vector<const float*> planes;
    for (const std::vector<float>& channel : channels) {
        planes.push_back(channel.data());
    }
    const std::size_t count = channels.empty() ? 0 : channels[0].size();
    // Stops at the first step that fails, so the message carries that step's reason, and the
    // output is left empty.
    if (!writer.open(container) || !writer.addAudio(settings) ||
        !writer.writeAudio(planes, count) || !writer.finish(out)) {
        message = "encoding " + settings.encoder + " in " + container + ": " + writer.error();
        out.clear();
        return false;
    }
    return true;
}

} // namespace plorix::assetgen::audio
