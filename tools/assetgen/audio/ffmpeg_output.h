#pragma once
// What every FFmpeg encoder of the project needs: owning pointers for the
// codec context, frames and packets, and a growing, seekable output file in
// memory (an AVIO context) that muxers can go back into to complete their
// headers, as they would on disk. Used by the game data generator and by
// the tests that make their own media.

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace plorix::ffmpeg {

struct CodecContextFree {
    void operator()(AVCodecContext* c) const { avcodec_free_context(&c); }
};
struct FrameFree {
    void operator()(AVFrame* f) const { av_frame_free(&f); }
};
struct PacketFree {
    void operator()(AVPacket* p) const { av_packet_free(&p); }
};
using CodecContextPtr = std::unique_ptr<AVCodecContext, CodecContextFree>;
using FramePtr = std::unique_ptr<AVFrame, FrameFree>;
using PacketPtr = std::unique_ptr<AVPacket, PacketFree>;

/// A growing, seekable file in memory, so muxers can go back and complete
/// their headers as they would on disk.
class MemoryOutput {
public:
    MemoryOutput() {
        constexpr int kBufferBytes = 64 * 1024;
        auto* buffer = static_cast<unsigned char*>(av_malloc(kBufferBytes));
        context_ = avio_alloc_context(buffer, kBufferBytes, 1, this, nullptr, &write, &seek);
        if (context_ == nullptr) {
            av_free(buffer);
        }
    }
    ~MemoryOutput() {
        if (context_ != nullptr) {
            av_freep(&context_->buffer);
            avio_context_free(&context_);
        }
    }
    MemoryOutput(const MemoryOutput&) = delete;
    MemoryOutput& operator=(const MemoryOutput&) = delete;

    [[nodiscard]] AVIOContext* context() const { return context_; }
    [[nodiscard]] std::vector<std::uint8_t> takeBytes() {
        avio_flush(context_);
        return std::move(bytes_);
    }

private:
    static int write(void* opaque, std::uint8_t* data, int size) { // FFmpeg 5: not const
        auto* self = static_cast<MemoryOutput*>(opaque);
        const auto end = static_cast<std::size_t>(self->position_) + static_cast<std::size_t>(size);
        if (end > self->bytes_.size()) {
            self->bytes_.resize(end);
        }
        std::copy(data, data + size, self->bytes_.begin() + self->position_);
        self->position_ += size;
        return size;
    }

    static std::int64_t seek(void* opaque, std::int64_t offset, int whence) {
        auto* self = static_cast<MemoryOutput*>(opaque);
        const auto size = static_cast<std::int64_t>(self->bytes_.size());
        switch (whence & ~AVSEEK_FORCE) {
        case AVSEEK_SIZE:
            return size;
        case SEEK_SET:
            break;
        case SEEK_CUR:
            offset += self->position_;
            break;
        case SEEK_END:
            offset += size;
            break;
        default:
            return AVERROR(EINVAL);
        }
        if (offset < 0) {
            return AVERROR(EINVAL);
        }
        self->position_ = offset;
        return offset;
    }

    AVIOContext* context_ = nullptr;
    std::vector<std::uint8_t> bytes_;
    std::int64_t position_ = 0;
};

} // namespace plorix::ffmpeg
