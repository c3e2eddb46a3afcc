// The generated intro film: FFmpeg finds a WMV2 picture and a sound in it,
// 4 to 8 seconds long, and the game's intro player plays it to the end on
// SDL's dummy drivers.

#include "generated_audio.h"
#include "platform/intro/intro_video.h"

#include <SDL.h>
#include <gtest/gtest.h>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

namespace plorix::testing {
namespace {

TEST(IntroFilm, HoldsAWmv2PictureAndASound) {
    const GeneratedAudio& generated = GeneratedAudio::instance();
    ASSERT_TRUE(generated.ok()) << generated.message();
    AVFormatContext* format = nullptr;
    ASSERT_EQ(avformat_open_input(&format, generated.filmPath().c_str(), nullptr, nullptr), 0);
    // Reads ahead in the file to fill in stream details that the header alone may lack.
    ASSERT_GE(avformat_find_stream_info(format, nullptr), 0);
    // WMV files are ASF containers, and this is FFmpeg's short name for that demuxer.
    EXPECT_STREQ(format->iformat->name, "asf");
    const AVStream* picture = nullptr;
    const AVStream* sound = nullptr;
    // If a kind occurs more than once the last stream wins; a null pointer afterwards means that
    // kind is absent.
    for (unsigned i = 0; i < format->nb_streams; ++i) {
        const AVStream* stream = format->streams[i];
        if (stream->codecpar->codec_type == AVMEDIA_TYPE_VIDEO) {
            picture = stream;
        } else if (stream->codecpar->codec_type == AVMEDIA_TYPE_AUDIO) {
            sound = stream;
        }
    }
    ASSERT_NE(picture, nullptr);
    ASSERT_NE(sound, nullptr);
    EXPECT_EQ(picture->codecpar->codec_id, AV_CODEC_ID_WMV2);
    EXPECT_EQ(sound->codecpar->codec_id, AV_CODEC_ID_WMAV2);
    // Knowing the codec id does not prove that the linked FFmpeg has a decoder for it.
    EXPECT_NE(avcodec_find_decoder(sound->codecpar->codec_id), nullptr);
    // The duration counts in units of 1 / AV_TIME_BASE second, so 6000000 becomes 6.0.
    const double seconds = static_cast<double>(format->duration) / AV_TIME_BASE;
    EXPECT_GE(seconds, 4.0);
    EXPECT_LE(seconds, 8.0);
    avformat_close_input(&format);
}

TEST(IntroFilm, PlaysToItsEndWithSound) {
    const GeneratedAudio& generated = GeneratedAudio::instance();
    ASSERT_TRUE(generated.ok()) << generated.message();
    // With argument 0 SDL returns the mask of all running subsystems, so zero means none is up.
    ASSERT_EQ(SDL_WasInit(0), 0u) << "the intro plays before anything starts SDL";
    const platform::IntroReport report = platform::playIntroVideo(generated.filmPath());
    EXPECT_EQ(report.outcome, platform::IntroOutcome::Finished);
    EXPECT_EQ(report.framesShown, 150); // 6 seconds at 25 frames a second
    EXPECT_TRUE(report.withSound);
    // The player has to shut down each subsystem it started, or this mask stays non-zero.
    EXPECT_EQ(SDL_WasInit(0), 0u);
}

} // namespace
} // namespace plorix::testing
