/*
 * Encodes synthetic pictures and sine tones with FFmpeg into a container held in memory and
 * returns its bytes. Each run of encode builds one MediaWriter, which opens the muxer, adds video
 * and then audio, and repeatedly steps the stream whose next frame is due first until all encoders
 * are drained. A recipe with a stray picture is encoded twice, and the header durations of the
 * intact film are copied into the damaged one. An empty vector means failure, with the reason in
 * `error` if the caller passed one.
 */
#include "test_media.h"

#include "tools/assetgen/audio/ffmpeg_output.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/mathematics.h>
}

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <numbers>

namespace VoZerada::testing {
namespace {

using plorix::ffmpeg::CodecContextPtr;
using plorix::ffmpeg::FramePtr;
using plorix::ffmpeg::MemoryOutput;
using plorix::ffmpeg::PacketPtr;

/// One encoded stream: its encoder, its frames still to come, its end.
struct StreamEncoder {
    CodecContextPtr codec;
    // Owned by the muxer's format context, unlike the codec and the frame.
    AVStream* stream = nullptr;
    FramePtr frame;
    // Counted in the encoder's time base: samples for audio, pictures for video. The same holds
    // for endPts, which is exclusive.
    std::int64_t nextPts = 0;
    std::int64_t endPts = 0;
    bool flushed = false;
    bool isAudio = false;
    double toneHz = 0.0;
};

/// The muxer with its in-memory output; frees everything it holds.
class MediaWriter {
public:
    // `error` may be null; otherwise the string must outlive the writer.
    explicit MediaWriter(std::string* error) : error_(error) {}
    // Frees the streams too and accepts null, so a writer whose open failed is destroyed the same
    // way. The output buffer stays with output_.
    ~MediaWriter() { avformat_free_context(format_); }
    MediaWriter(const MediaWriter&) = delete;
    MediaWriter& operator=(const MediaWriter&) = delete;

    bool open(const std::string& container) {
        if (avformat_alloc_output_context2(&format_, nullptr, container.c_str(), nullptr) < 0) {
            return fail("no muxer " + container);
        }
        format_->pb = output_.context();
        format_->flags |= AVFMT_FLAG_CUSTOM_IO;
        return format_->pb != nullptr || fail("no output buffer");
    }

    bool addAudio(const TestMediaRecipe& recipe) {
        StreamEncoder encoder;
        if (!createEncoder(recipe.audioEncoder, encoder)) {
            return false;
        }
        AVCodecContext* c = encoder.codec.get();
        // Planar float, one plane per channel. fillTone writes exactly this layout and has to
        // change with it.
        c->sample_fmt = AV_SAMPLE_FMT_FLTP;
        c->sample_rate = recipe.sampleRateHz;
        av_channel_layout_default(&c->ch_layout, recipe.audioChannels);
        c->bit_rate = 64000;
        c->time_base = {1, recipe.sampleRateHz};
        if (!openEncoder(encoder)) {
            return false;
        }
        // The encoder sets frame_size when it is opened, so this cannot move up. It stays 0 for
        // encoders that take frames of any size.
        const int frameSamples = c->frame_size > 0 ? c->frame_size : 1024;
        const std::int64_t samples =
            static_cast<std::int64_t>(recipe.audioDurationMs) * recipe.sampleRateHz / 1000;
        // Rounds up to whole frames, so the encoder never gets a short one: 4410 samples in frames
        // of 1024 become 5 frames, or 5120 samples.
        encoder.endPts = (samples + frameSamples - 1) / frameSamples * frameSamples;
        encoder.frame->format = c->sample_fmt;
        encoder.frame->nb_samples = frameSamples;
        encoder.frame->sample_rate = c->sample_rate;
        av_channel_layout_copy(&encoder.frame->ch_layout, &c->ch_layout);
        encoder.isAudio = true;
        encoder.toneHz = recipe.toneHz;
        return allocateFrame(encoder);
    }

    bool addVideo(const TestMediaRecipe& recipe) {
        StreamEncoder encoder;
        if (!createEncoder(recipe.videoEncoder, encoder)) {
            return false;
        }
        AVCodecContext* c = encoder.codec.get();
        c->pix_fmt = AV_PIX_FMT_YUV420P;
        c->width = recipe.widthPx;
        c->height = recipe.heightPx;
        // One tick is one picture, so a timestamp is simply the picture's index; step relies on
        // that to find the stray one.
        c->time_base = {1, recipe.framesPerSecond};
        c->framerate = {recipe.framesPerSecond, 1};
        c->bit_rate = 400000;
        c->gop_size = 10;
        // Without B-frames packets leave in display order, which lets step give the stray packet
        // the same decoding and presentation time.
        c->max_b_frames = 0;
        if (!openEncoder(encoder)) {
            return false;
        }
        encoder.endPts = recipe.frameCount;
        encoder.frame->format = c->pix_fmt;
        encoder.frame->width = c->width;
        encoder.frame->height = c->height;
        return allocateFrame(encoder);
    }

    bool write() {
        // Comes after all streams are added and before any packet. The muxer may replace the
        // streams' time bases here, which is why step rescales each packet.
        if (avformat_write_header(format_, nullptr) < 0) {
            return fail("header refused");
        }
        // One packet serves the whole run: the muxer takes over its data on each write and leaves
        // it blank for the next.
        PacketPtr packet(av_packet_alloc());
        for (StreamEncoder* next = earliest(); next != nullptr; next = earliest()) {
            if (!step(*next, *packet)) {
                return false;
            }
        }
        return av_write_trailer(format_) >= 0 || fail("trailer refused");
    }

    std::vector<std::uint8_t> takeBytes() { return output_.takeBytes(); }

private:
    // Always returns false, so callers can report and leave in one expression.
    bool fail(const std::string& why) {
        if (error_ != nullptr) {
            *error_ = why;
        }
        return false;
    }

    bool createEncoder(const std::string& name, StreamEncoder& encoder) {
        const AVCodec* codec = avcodec_find_encoder_by_name(name.c_str());
        if (codec == nullptr) {
            return fail("no encoder " + name);
        }
        encoder.codec.reset(avcodec_alloc_context3(codec));
        encoder.stream = avformat_new_stream(format_, nullptr);
        encoder.frame.reset(av_frame_alloc());
        return (encoder.codec && encoder.stream != nullptr && encoder.frame) ||
               fail("out of memory");
    }

    bool openEncoder(StreamEncoder& encoder) {
        AVCodecContext* c = encoder.codec.get();
        // Such containers keep the codec headers in the file header instead of in the packets. The
        // encoder must know before it is opened, because it prepares them then.
        if ((format_->oformat->flags & AVFMT_GLOBALHEADER) != 0) {
            c->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
        }
        if (avcodec_open2(c, c->codec, nullptr) < 0) {
            return fail(std::string("encoder refused settings: ") + c->codec->name);
        }
        encoder.stream->time_base = c->time_base;
        // Copied only after opening, when the encoder has filled in its headers and final
        // settings.
        return avcodec_parameters_from_context(encoder.stream->codecpar, c) >= 0 ||
               fail("stream parameters");
    }

    bool allocateFrame(StreamEncoder& encoder) {
        // Sizes the buffer from the format and dimensions already set in the frame, so the callers
        // fill those in first.
        if (av_frame_get_buffer(encoder.frame.get(), 0) < 0) {
            return fail("frame buffer");
        }
        // A stream joins the list only when it is fully set up; `encoder` is empty afterwards.
        encoders_.push_back(std::move(encoder));
        return true;
    }

    /// The stream whose next frame comes first, so the muxer gets its
    /// packets in time order; null when every stream is flushed.
    StreamEncoder* earliest() {
        // The result points into encoders_, so no stream may be added while write() is running.
        StreamEncoder* best = nullptr;
        for (StreamEncoder& e : encoders_) {
            // Compares across time bases: audio sample 8192 at 44100 Hz (0.186 s) comes before
            // picture 5 at 25 per second (0.2 s). On a tie the stream added first wins.
            if (!e.flushed &&
                (best == nullptr || av_compare_ts(e.nextPts, e.codec->time_base, best->nextPts,
                                                  best->codec->time_base) < 0)) {
                best = &e;
            }
        }
        return best;
    }

    bool step(StreamEncoder& e, AVPacket& packet) {
        AVFrame* frame = nullptr;
        if (e.nextPts < e.endPts) {
            // The encoder may still hold the buffer of the previous frame. This makes a private
            // copy in that case, so it must come before the filling.
            if (av_frame_make_writable(e.frame.get()) < 0) {
                return fail("frame not writable");
            }
            e.isAudio ? fillTone(e) : fillPicture(e);
            e.frame->pts = e.nextPts;
            // Advances only after the frame is filled, because both fill functions compute their
            // content from nextPts.
            e.nextPts += e.isAudio ? e.frame->nb_samples : 1;
            frame = e.frame.get();
        } else {
            e.flushed = true; // a null frame drains the encoder
        }
        if (avcodec_send_frame(e.codec.get(), frame) < 0) {
            return fail("encoder refused a frame");
        }
        // One frame can yield no packet or several, and draining yields all that are left. The
        // loop ends when the encoder wants more input or has nothing more.
        while (avcodec_receive_packet(e.codec.get(), &packet) == 0) {
            // Checked before rescaling, while pts is still the picture's index. The default of -1
            // matches no picture, as indices start at 0.
            const bool stray = !e.isAudio && packet.pts == strayPictureIndex_;
            av_packet_rescale_ts(&packet, e.codec->time_base, e.stream->time_base);
            if (stray) {
                packet.pts = av_rescale_q(strayStampMs_, {1, 1000}, e.stream->time_base);
                // Both times move together, since a packet must not be decoded later than it is
                // shown.
                packet.dts = packet.pts;
            }
            packet.stream_index = e.stream->index;
            if (av_interleaved_write_frame(format_, &packet) < 0) {
                return fail("muxer refused a packet");
            }
        }
        return true;
    }

    static void fillTone(StreamEncoder& e) {
        const double step = 2.0 * std::numbers::pi * e.toneHz / e.codec->sample_rate;
        for (int ch = 0; ch < e.frame->ch_layout.nb_channels; ++ch) {
            auto* samples = reinterpret_cast<float*>(e.frame->data[ch]);
            for (int i = 0; i < e.frame->nb_samples; ++i) {
                // The phase comes from the absolute sample number, so the sine runs on without a
                // jump from one frame to the next. The factor 0.5 keeps it at half of full scale.
                samples[i] = static_cast<float>(0.5 * std::sin(step * double(e.nextPts + i)));
            }
        }
    }

    /// A diagonal gradient that moves from frame to frame, so every frame
    /// differs.
    static void fillPicture(StreamEncoder& e) {
        AVFrame* f = e.frame.get();
        const int shift = static_cast<int>(e.nextPts) * 8;
        for (int y = 0; y < f->height; ++y) {
            for (int x = 0; x < f->width; ++x) {
                // Rows are linesize bytes apart, which can be more than the width. The cast wraps
                // at 256: x + y + shift = 300 is stored as 44.
                f->data[0][y * f->linesize[0] + x] = static_cast<std::uint8_t>(x + y + shift);
            }
        }
        // In YUV 4:2:0 the colour planes have half the width and half the height.
        for (int y = 0; y < f->height / 2; ++y) {
            for (int x = 0; x < f->width / 2; ++x) {
                f->data[1][y * f->linesize[1] + x] = 128;
                f->data[2][y * f->linesize[2] + x] = static_cast<std::uint8_t>(64 + shift);
            }
        }
    }

public:
    void setStray(int pictureIndex, std::int64_t stampMs) {
        strayPictureIndex_ = pictureIndex;
        strayStampMs_ = stampMs;
    }

private:
    std::int64_t strayPictureIndex_ = -1;
    std::int64_t strayStampMs_ = 0;
    std::string* error_;
    MemoryOutput output_; // outlives format_, which writes into it
    AVFormatContext* format_ = nullptr;
    std::vector<StreamEncoder> encoders_;
};

/// The play and send durations in the header of an ASF file: 16 bytes of
/// 100 ns counts, found after the file properties object's identifier.
std::uint8_t* asfDurations(std::vector<std::uint8_t>& bytes) {
    static constexpr std::array<std::uint8_t, 16> kFileProperties{
        0xA1, 0xDC, 0xAB, 0x8C, 0x47, 0xA9, 0xCF, 0x11,
        0x8E, 0xE4, 0x00, 0xC0, 0x0C, 0x20, 0x53, 0x65};
    // identifier, object size, file id, file size, creation date, packets
    constexpr std::size_t kDurationsAt = 16 + 8 + 16 + 8 + 8 + 8;
    const auto found =
        std::search(bytes.begin(), bytes.end(), kFileProperties.begin(), kFileProperties.end());
    // The durations start 64 bytes after the match and take 16, so 80 bytes must remain.
    if (found == bytes.end() || static_cast<std::size_t>(bytes.end() - found) < kDurationsAt + 16) {
        return nullptr;
    }
    // Points into `bytes` and stays valid only as long as the vector is not reallocated.
    return &*found + kDurationsAt;
}

/// Cuts an ASF file after its data object: the index that follows is
/// optional, and a stray time days ahead makes it megabytes long.
void dropAsfIndex(std::vector<std::uint8_t>& bytes) {
    static constexpr std::array<std::uint8_t, 16> kData{0x36, 0x26, 0xB2, 0x75, 0x8E, 0x66,
                                                        0xCF, 0x11, 0xA6, 0xD9, 0x00, 0xAA,
                                                        0x00, 0x62, 0xCE, 0x6C};
    const auto found = std::search(bytes.begin(), bytes.end(), kData.begin(), kData.end());
    const auto at = static_cast<std::size_t>(found - bytes.begin());
    // An object starts with a 16-byte identifier and an 8-byte size, so fewer than 24 bytes cannot
    // hold its head.
    if (found == bytes.end() || bytes.size() - at < 24) {
        return;
    }
    std::uint64_t size = 0;
    // The size is stored lowest byte first, so reading starts at the highest: bytes 34 12 followed
    // by zeros give 0x1234.
    for (int i = 7; i >= 0; --i) {
        size = (size << 8) | bytes[at + 16 + static_cast<std::size_t>(i)];
    }
    // The size counts from the start of the object, its head included, so at + size is its end. A
    // size beyond the buffer leaves the file as it is; the vector never grows here.
    if (size <= bytes.size() - at) {
        bytes.resize(at + size);
    }
}

// Declared ahead because encodeWithStray calls it twice.
std::vector<std::uint8_t> encode(const TestMediaRecipe& recipe, std::string* error);

/// The film with its stray picture, and the header of the same film
/// without it, so only that picture's timestamp is damaged.
std::vector<std::uint8_t> encodeWithStray(const TestMediaRecipe& recipe, std::string* error) {
    TestMediaRecipe intact = recipe;
    intact.strayPictureIndex = -1;
    std::vector<std::uint8_t> truth = encode(intact, error);
    std::vector<std::uint8_t> damaged = encode(recipe, error);
    std::uint8_t* from = asfDurations(truth);
    std::uint8_t* to = asfDurations(damaged);
    // A failed encode ends up here as well: its empty vector makes asfDurations return null.
    if (recipe.container != "asf" || from == nullptr || to == nullptr) {
        if (error != nullptr) {
            *error = "a stray timestamp needs an asf film";
        }
        return {};
    }
    // Copies two 8-byte durations, overwriting those that the stray time has stretched.
    std::copy(from, from + 16, to);
    dropAsfIndex(damaged);
    // The file size, stored 24 bytes before the durations (ahead of the
    // creation date and the packet count), follows the cut.
    std::uint64_t size = damaged.size();
    // `to` is still valid after the cut, because shrinking a vector does not move its elements and
    // the header lies before the cut. The size is written lowest byte first.
    for (std::size_t i = 0; i < 8; ++i, size >>= 8) {
        (to - 24)[i] = static_cast<std::uint8_t>(size & 0xFF);
    }
    return damaged;
}

std::vector<std::uint8_t> encode(const TestMediaRecipe& recipe, std::string* error) {
    MediaWriter writer(error);
    writer.setStray(recipe.strayPictureIndex, recipe.strayStampMs);
    if (!writer.open(recipe.container)) {
        return {};
    }
    // An empty encoder name leaves that stream out. Video is added first and therefore wins ties
    // in earliest().
    if (!recipe.videoEncoder.empty() && !writer.addVideo(recipe)) {
        return {};
    }
    if (!recipe.audioEncoder.empty() && !writer.addAudio(recipe)) {
        return {};
    }
    if (!writer.write()) {
        return {};
    }
    return writer.takeBytes();
}

} // namespace

std::vector<std::uint8_t> encodeTestMedia(const TestMediaRecipe& recipe, std::string* error) {
    // The encoders' chatter would drown the test output; errors still show.
    const int logLevel = av_log_get_level();
    // The level applies to the whole process, so the earlier one is restored once the encoding is
    // done, whether it succeeded or not.
    av_log_set_level(AV_LOG_ERROR);
    std::vector<std::uint8_t> bytes =
        recipe.strayPictureIndex >= 0 ? encodeWithStray(recipe, error) : encode(recipe, error);
    av_log_set_level(logLevel);
    return bytes;
}

// Passes no error string, so a failure, such as an FFmpeg build without this encoder, shows only
// as an empty vector.
std::vector<std::uint8_t> encodeOggTone(int durationMs, double toneHz) {
    TestMediaRecipe recipe;
    recipe.container = "ogg";
    recipe.audioEncoder = "libvorbis";
    recipe.audioDurationMs = durationMs;
    recipe.toneHz = toneHz;
    return encodeTestMedia(recipe);
}

std::vector<std::uint8_t> encodeMp3Tone(int durationMs, double toneHz) {
    TestMediaRecipe recipe;
    recipe.container = "mp3";
    recipe.audioEncoder = "libmp3lame";
    recipe.audioDurationMs = durationMs;
    recipe.toneHz = toneHz;
    return encodeTestMedia(recipe);
}

} // namespace VoZerada::testing
