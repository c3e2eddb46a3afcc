#pragma once
// The film's sound on an SDL audio device: decoded frames are converted to
// the device's format and queued; the device plays the queue on SDL's own
// audio thread, which closing the device ends.

#include <SDL.h>
#include <cstdint>
#include <vector>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libswresample/swresample.h>
}

namespace plorix::platform {

class FilmSound {
public:
    FilmSound() = default;
    /// Closes the device (its thread ends with it) and frees the converter.
    ~FilmSound();
    FilmSound(const FilmSound&) = delete;
    FilmSound& operator=(const FilmSound&) = delete;

    /// Opens a paused device close to the decoder's rate and channels (at
    /// most stereo) and a converter to it. SDL's audio subsystem must be up.
    [[nodiscard]] bool open(const AVCodecContext& decoder);
    [[nodiscard]] bool isOpen() const { return device_ != 0; }

    /// Converts and queues one decoded frame; nothing without a device.
    void queue(const AVFrame& frame);
    /// Starts playing the queue.
    void start();
    /// Seconds of sound queued and not yet played.
    [[nodiscard]] double queuedSeconds() const;

private:
    SDL_AudioDeviceID device_ = 0;
    SwrContext* converter_ = nullptr;
    int channels_ = 0;
    int rateHz_ = 0;
    std::vector<std::uint8_t> buffer_;
};

} // namespace plorix::platform
