// The two generated pieces of music: both load and play through the game's
// music player from the archive and last over a minute; the play theme's
// end leads into its start without a jump or a gap, the opening theme
// rings out to silence.

#include "decoded_audio.h"
#include "engine/audio/music_player.h"
#include "mixer_fixture.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <gtest/gtest.h>
#include <thread>

namespace plorix::testing {
namespace {

using VoZerada::CPlayerMP3;

constexpr const char* kOpening = "musik/track1.mp3";
constexpr const char* kPlayTheme = "musik/track0.mp3";

class MusicTest : public MixerFixture {
protected:
    void releaseAudioObjects() override { CPlayerMP3::destroyInstance(); }

    DecodedAudio decode(const char* track) {
        std::vector<std::uint8_t> bytes;
        assets_->readAssetToBuffer(track, bytes);
        DecodedAudio decoded;
        std::string error;
        EXPECT_TRUE(decodeAudio(bytes, decoded, error)) << track << ": " << error;
        return decoded;
    }
};

double rms(const std::vector<float>& samples, std::size_t from, std::size_t count) {
    double sum = 0.0;
    for (std::size_t i = from; i < from + count; ++i) {
        sum += static_cast<double>(samples[i]) * samples[i];
    }
    return std::sqrt(sum / static_cast<double>(count));
}

TEST_F(MusicTest, BothTracksPlayThroughThePlayerAndLastOverAMinute) {
    CPlayerMP3* player = CPlayerMP3::instance();
    ASSERT_NE(player, nullptr);
    player->setAssetManager(assets_.get());
    for (const char* track : {kOpening, kPlayTheme}) {
        SCOPED_TRACE(track);
        ASSERT_EQ(player->hrLoad(track), CPlayerMP3::kLoaded);
        ASSERT_EQ(player->hrPlay(), VoZerada::S_OK);
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (player->positionSeconds() <= 0.0 && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        EXPECT_GT(player->positionSeconds(), 0.0) << "the track does not advance";
        EXPECT_TRUE(player->isPlaying());
        EXPECT_EQ(player->hrStop(), VoZerada::S_OK);

        // The mixer's own decoder and FFmpeg agree that it lasts a minute.
        Mix_Music* music = Mix_LoadMUS_RW(assets_->openRW(track), 1);
        ASSERT_NE(music, nullptr) << Mix_GetError();
        EXPECT_GE(Mix_MusicDuration(music), 60.0);
        Mix_FreeMusic(music);
        const DecodedAudio decoded = decode(track);
        EXPECT_GE(decoded.seconds(), 60.0);
        EXPECT_EQ(decoded.channels.size(), 2u);
    }
}

TEST_F(MusicTest, PlayThemeEndLeadsIntoItsStart) {
    const DecodedAudio decoded = decode(kPlayTheme);
    ASSERT_GE(decoded.seconds(), 60.0);
    const auto window = static_cast<std::size_t>(decoded.rateHz / 10);
    for (const std::vector<float>& channel : decoded.channels) {
        const std::size_t n = channel.size();
        // The step from the last sample to the first is no larger than the
        // music's own larger steps: no cut, no click.
        std::vector<float> steps(n - 1);
        for (std::size_t i = 0; i + 1 < n; ++i) {
            steps[i] = std::abs(channel[i + 1] - channel[i]);
        }
        std::nth_element(steps.begin(),
                         steps.begin() + static_cast<std::ptrdiff_t>(steps.size() * 999 / 1000),
                         steps.end());
        const float largeStep = steps[steps.size() * 999 / 1000];
        EXPECT_LE(std::abs(channel.front() - channel.back()), largeStep);
        // Neither end fades out or starts from silence: the music goes on.
        const double overall = rms(channel, 0, n);
        EXPECT_GT(rms(channel, 0, window), 0.3 * overall);
        EXPECT_GT(rms(channel, n - window, window), 0.3 * overall);
    }
}

TEST_F(MusicTest, OpeningThemeRingsOutToSilence) {
    const DecodedAudio decoded = decode(kOpening);
    ASSERT_GE(decoded.seconds(), 60.0);
    const auto window = static_cast<std::size_t>(decoded.rateHz / 100);
    for (const std::vector<float>& channel : decoded.channels) {
        EXPECT_LT(rms(channel, channel.size() - window, window), 0.002);
    }
}

} // namespace
} // namespace plorix::testing
