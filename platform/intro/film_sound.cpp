/*
 * Converts decoded sound to interleaved 16-bit samples and pushes them onto an SDL device's queue.
 * open creates the device first, then a converter to the rate and channels it really got, and the
 * later byte sums use those values. The device stays paused until start, so sound can be queued
 * ahead. While device_ is 0, queue and start do nothing and queuedSeconds gives 0.
 */
#include "platform/intro/film_sound.h"

#include <algorithm>

extern "C" {
#include <libavutil/channel_layout.h>
}

namespace plorix::platform {
namespace {

constexpr int kBytesPerSample = 2; // signed 16-bit
constexpr Uint16 kDeviceBufferSamples = 1024;

} // namespace

FilmSound::~FilmSound() {
    if (device_ != 0) {
        SDL_CloseAudioDevice(device_);
    }
    swr_free(&converter_);
}

bool FilmSound::open(const AVCodecContext& decoder) {
    const int sourceChannels = decoder.ch_layout.nb_channels;
    if (decoder.sample_rate <= 0 || sourceChannels <= 0) {
        return false;
    }
    SDL_AudioSpec wanted{};
    wanted.freq = decoder.sample_rate;
    wanted.format = AUDIO_S16SYS;
    // Mono stays mono; a film with six channels asks for two, and the converter mixes it down.
    wanted.channels = static_cast<Uint8>(std::min(sourceChannels, 2));
    wanted.samples = kDeviceBufferSamples;
    wanted.callback = nullptr; // queued sound
    SDL_AudioSpec obtained{};
    // SDL may change the rate and channels, since the converter adapts to them. A change of sample
    // format is not allowed, so kBytesPerSample stays right.
    device_ =
        SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained,
                            SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE);
    if (device_ == 0) {
        return false;
    }
    channels_ = obtained.channels;
    rateHz_ = obtained.freq;

    AVChannelLayout outLayout{};
    av_channel_layout_default(&outLayout, channels_);
    AVChannelLayout inLayout{}; // the converter takes its layouts as mutable
    int made = av_channel_layout_copy(&inLayout, &decoder.ch_layout);
    if (made >= 0) {
        made = swr_alloc_set_opts2(&converter_, &outLayout, AV_SAMPLE_FMT_S16, rateHz_, &inLayout,
                                   decoder.sample_fmt, decoder.sample_rate, 0, nullptr);
    }
    av_channel_layout_uninit(&inLayout);
    av_channel_layout_uninit(&outLayout);
    // A failed setup is tested first, so swr_init never runs without a converter. Closing the
    // device and zeroing device_ makes isOpen report false.
    if (made < 0 || swr_init(converter_) < 0) {
        SDL_CloseAudioDevice(device_);
        device_ = 0;
        swr_free(&converter_);
        return false;
    }
    return true;
}

void FilmSound::queue(const AVFrame& frame) {
    if (device_ == 0 || frame.nb_samples <= 0) {
        return;
    }
    // An upper bound that includes samples the converter still holds from earlier frames. The real
    // count can be lower, so only the converted samples are queued.
    const int capacity = swr_get_out_samples(converter_, frame.nb_samples);
    if (capacity <= 0) {
        return;
    }
    buffer_.resize(static_cast<std::size_t>(capacity) * channels_ * kBytesPerSample);
    std::uint8_t* out = buffer_.data();
    const int converted =
        swr_convert(converter_, &out, capacity,
                    const_cast<const std::uint8_t**>(frame.extended_data), frame.nb_samples);
    if (converted > 0) {
        SDL_QueueAudio(device_, buffer_.data(),
                       static_cast<Uint32>(converted * channels_ * kBytesPerSample));
    }
}

void FilmSound::start() {
    if (device_ != 0) {
        SDL_PauseAudioDevice(device_, 0);
    }
}

double FilmSound::queuedSeconds() const {
    if (device_ == 0) {
        return 0.0;
    }
    // At 48000 Hz in stereo this is 192000 bytes a second, so 96000 queued bytes are 0.5 seconds.
    const double bytesPerSecond = static_cast<double>(rateHz_) * channels_ * kBytesPerSample;
    return SDL_GetQueuedAudioSize(device_) / bytesPerSecond;
}

} // namespace plorix::platform
