/*
 * Decodes a sound file held in memory into float samples, one vector per channel, using FFmpeg.
 * The container is opened through callbacks that read the byte vector, one audio stream is picked,
 * and its packets go to the decoder one at a time. After each packet the finished frames are
 * appended to the result, and a null packet at the end brings out what the decoder still holds.
 * When a step fails, the error text names the stage, and the result may already hold part of the
 * sound.
 */
#include "decoded_audio.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/samplefmt.h>
}

#include <algorithm>
#include <cstring>
#include <memory>

namespace plorix::testing {

namespace {

/// Reads and seeks in the file image for FFmpeg's demuxers.
struct MemoryInput {
    // Borrowed, not owned: the vector must outlive the decoding.
    const std::vector<std::uint8_t>* bytes = nullptr;
    std::int64_t position = 0;

    static int read(void* opaque, std::uint8_t* buffer, int size) {
        auto* self = static_cast<MemoryInput*>(opaque);
        const auto total = static_cast<std::int64_t>(self->bytes->size());
        // With 100 bytes and position 90, a request for 32 gives 10; the next one gives 0 and
        // reports the end of file.
        const auto count = static_cast<int>(std::min<std::int64_t>(size, total - self->position));
        if (count <= 0) {
            return AVERROR_EOF;
        }
        std::memcpy(buffer, self->bytes->data() + self->position, static_cast<std::size_t>(count));
        self->position += count;
        return count;
    }

    static std::int64_t seek(void* opaque, std::int64_t offset, int whence) {
        auto* self = static_cast<MemoryInput*>(opaque);
        const auto total = static_cast<std::int64_t>(self->bytes->size());
        // FFmpeg may OR AVSEEK_FORCE into whence, so it is masked off before the comparison.
        switch (whence & ~AVSEEK_FORCE) {
        case AVSEEK_SIZE:
            return total;
        case SEEK_SET:
            break;
        case SEEK_CUR:
            offset += self->position;
            break;
        case SEEK_END:
            offset += total;
            break;
        default:
            return AVERROR(EINVAL);
        }
        // An offset equal to the size is valid; the next read then reports the end.
        if (offset < 0 || offset > total) {
            return AVERROR(EINVAL);
        }
        self->position = offset;
        return offset;
    }
};

// Owns the FFmpeg objects of one decode, so each early return in decodeAll frees them.
struct Decoding {
    MemoryInput input;
    AVIOContext* io = nullptr;
    AVFormatContext* format = nullptr;
    AVCodecContext* decoder = nullptr;
    AVPacket* packet = av_packet_alloc();
    AVFrame* frame = av_frame_alloc();

    ~Decoding() {
        av_frame_free(&frame);
        av_packet_free(&packet);
        avcodec_free_context(&decoder);
        // The demuxer goes before the I/O context it reads through.
        avformat_close_input(&format);
        if (io != nullptr) {
            // Freed through the context because FFmpeg may have replaced the buffer it was given.
            av_freep(&io->buffer);
            avio_context_free(&io);
        }
    }
};

/// Appends the samples of `frame` (any of FFmpeg's float or 16-bit layouts)
/// to `out`.
bool append(const AVFrame& frame, DecodedAudio& out) {
    const auto format = static_cast<AVSampleFormat>(frame.format);
    const int channels = frame.ch_layout.nb_channels;
    const bool planar = av_sample_fmt_is_planar(format) != 0;
    const AVSampleFormat packed = av_get_packed_sample_fmt(format);
    if (packed != AV_SAMPLE_FMT_FLT && packed != AV_SAMPLE_FMT_S16) {
        return false;
    }
    out.channels.resize(static_cast<std::size_t>(channels));
    for (int ch = 0; ch < channels; ++ch) {
        std::vector<float>& target = out.channels[static_cast<std::size_t>(ch)];
        for (int i = 0; i < frame.nb_samples; ++i) {
            // Interleaved stereo keeps sample 3 of channel 1 at index 3 * 2 + 1 = 7; planar data
            // keeps it at index 3 of plane 1.
            const int index = planar ? i : i * channels + ch;
            const std::uint8_t* plane = frame.extended_data[planar ? ch : 0];
            if (packed == AV_SAMPLE_FMT_FLT) {
                float value = 0;
                std::memcpy(&value, plane + static_cast<std::ptrdiff_t>(index) * 4, 4);
                target.push_back(value);
            } else {
                std::int16_t value = 0;
                std::memcpy(&value, plane + static_cast<std::ptrdiff_t>(index) * 2, 2);
                // Scales to -1.0 up to just under 1.0: -32768 gives -1.0 and 16384 gives 0.5.
                target.push_back(static_cast<float>(value) / 32768.0f);
            }
        }
    }
    return true;
}

// One packet can yield no frame or several, so this loops. Emptying the decoder between sends
// keeps it from refusing the next packet, which decodeAll would treat as a failure.
bool drain(Decoding& d, DecodedAudio& out) {
    while (avcodec_receive_frame(d.decoder, d.frame) == 0) {
        const bool ok = append(*d.frame, out);
        av_frame_unref(d.frame);
        if (!ok) {
            return false;
        }
    }
    return true;
}

bool decodeAll(const std::vector<std::uint8_t>& bytes, DecodedAudio& out, std::string& error) {
    out = DecodedAudio{};
    Decoding d;
    d.input.bytes = &bytes;
    constexpr int kBufferBytes = 32 * 1024;
    auto* buffer = static_cast<unsigned char*>(av_malloc(kBufferBytes));
    d.io = avio_alloc_context(buffer, kBufferBytes, 0, &d.input, &MemoryInput::read, nullptr,
                              &MemoryInput::seek);
    d.format = avformat_alloc_context();
    if (d.io == nullptr || d.format == nullptr || d.packet == nullptr || d.frame == nullptr) {
        error = "out of memory";
        return false;
    }
    // Set before opening, so that FFmpeg reads through the callbacks and needs no file name.
    d.format->pb = d.io;
    if (avformat_open_input(&d.format, nullptr, nullptr, nullptr) < 0 ||
        avformat_find_stream_info(d.format, nullptr) < 0) {
        error = "FFmpeg cannot open it";
        return false;
    }
    const AVCodec* codec = nullptr;
    const int stream = av_find_best_stream(d.format, AVMEDIA_TYPE_AUDIO, -1, -1, &codec, 0);
    if (stream < 0 || codec == nullptr) {
        error = "no sound stream";
        return false;
    }
    d.decoder = avcodec_alloc_context3(codec);
    if (d.decoder == nullptr ||
        avcodec_parameters_to_context(d.decoder, d.format->streams[stream]->codecpar) < 0 ||
        avcodec_open2(d.decoder, codec, nullptr) < 0) {
        error = "no decoder";
        return false;
    }
    out.rateHz = d.decoder->sample_rate;
    while (av_read_frame(d.format, d.packet) >= 0) {
        const bool ours = d.packet->stream_index == stream;
        // Packets of other streams, such as cover art, are skipped and count as sent.
        const bool sent = !ours || avcodec_send_packet(d.decoder, d.packet) >= 0;
        av_packet_unref(d.packet);
        if (!sent || !drain(d, out)) {
            error = "decoding failed";
            return false;
        }
    }
    // The null packet starts the flush; without it, frames the decoder holds back would be lost.
    if (avcodec_send_packet(d.decoder, nullptr) < 0 || !drain(d, out)) {
        error = "decoding failed at the end";
        return false;
    }
    if (out.channels.empty()) {
        error = "no samples";
        return false;
    }
    return true;
}

} // namespace

bool decodeAudio(const std::vector<std::uint8_t>& bytes, DecodedAudio& out, std::string& error) {
    // The MP3 decoder's notes on gapless trimming would drown the test
    // output; errors still show.
    const int logLevel = av_log_get_level();
    // The log level is global to the process, so the old one is put back whether or not decoding
    // succeeds.
    av_log_set_level(AV_LOG_ERROR);
    const bool ok = decodeAll(bytes, out, error);
    av_log_set_level(logLevel);
    return ok;
}

} // namespace plorix::testing
