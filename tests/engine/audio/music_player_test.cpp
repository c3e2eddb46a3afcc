// The music player on a real mixer (dummy audio driver): volume scale,
// pause and resume, a track that ends by itself, failed loads, and the
// single instance's life.

#include "audio_fixture.h"
#include "engine/audio/music_player.h"

#include <gtest/gtest.h>

namespace VoZerada {
namespace {

using testing::kBrokenSound;
using testing::kLongTrack;
using testing::kShortTrack;
using testing::waitUntil;
using namespace std::chrono_literals;

class MusicPlayerTest : public testing::AudioFixture {
protected:
    void SetUp() override {
        AudioFixture::SetUp();
        // The player is a process-wide single instance, so the fixture only borrows the pointer
        // and must never delete it. The asset manager has to be set before the first hrLoad, which
        // returns E_FAIL without one.
        player_ = CPlayerMP3::instance();
        ASSERT_NE(player_, nullptr);
        player_->setAssetManager(assets_.get());
    }
    void releaseAudioObjects() override { CPlayerMP3::destroyInstance(); }

    /// Loads and starts `track`, then waits until it has played `seconds`.
    void playUntil(const char* track, double seconds) {
        // A fatal assertion here ends only this helper, not the test that called it. Playback goes
        // on while waitUntil polls, so the position may already be past `seconds` on return.
        ASSERT_EQ(player_->hrLoad(track), CPlayerMP3::kLoaded);
        ASSERT_EQ(player_->hrPlay(), S_OK);
        ASSERT_TRUE(waitUntil([&] { return player_->positionSeconds() >= seconds; }))
            << "position stuck at " << player_->positionSeconds();
    }

    CPlayerMP3* player_ = nullptr;
};

TEST_F(MusicPlayerTest, VolumeIsAPercentageOfTheMixerMaximum) {
    // The mixer maximum is 128 and the scaled value is cut, not rounded: 99 * 128 / 100 = 126.72
    // gives 126, and 1 * 128 / 100 = 1.28 gives 1.
    const struct {
        std::uint16_t volume;
        int mixerVolume;
    } cases[] = {{50, 64}, {100, 128}, {0, 0}, {1, 1}, {99, 126}};
    for (const auto& c : cases) {
        EXPECT_EQ(player_->setVolume(c.volume), S_OK);
        // An argument of -1 reads the mixer volume without changing it.
        EXPECT_EQ(Mix_VolumeMusic(-1), c.mixerVolume) << "volume " << c.volume;
        EXPECT_EQ(player_->volume(), c.volume);
    }
}

TEST_F(MusicPlayerTest, NewInstanceStartsAtFullVolumeAndStopped) {
    // From here on player_ points to a destroyed object, so the rest of the test uses only
    // `fresh`.
    CPlayerMP3::destroyInstance();
    // The low mixer volume shows that the new player sets 128 itself and does not merely find it
    // there.
    Mix_VolumeMusic(10);
    CPlayerMP3* fresh = CPlayerMP3::instance();
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(Mix_VolumeMusic(-1), 128);
    EXPECT_EQ(fresh->volume(), 100);
    EXPECT_TRUE(fresh->hasStopped());
    EXPECT_FALSE(fresh->isPlaying());
    EXPECT_EQ(fresh->hrPlay(), E_FAIL) << "no track loaded";
    EXPECT_EQ(CPlayerMP3::instance(), fresh) << "one player per process";
}

TEST_F(MusicPlayerTest, PlayAfterPauseResumesWhereItPaused) {
    playUntil(kLongTrack, 0.4);
    EXPECT_EQ(player_->hrPause(), S_OK);
    EXPECT_EQ(Mix_PausedMusic(), 1);
    EXPECT_TRUE(player_->isPlaying()) << "paused music counts as playing";
    EXPECT_FALSE(player_->hasStopped());
    const double pausedAt = player_->positionSeconds();
    std::this_thread::sleep_for(150ms);
    // Music that ran on through the 150 ms sleep would be about 0.15 s further, well outside the
    // 0.05 s tolerance.
    EXPECT_NEAR(player_->positionSeconds(), pausedAt, 0.05) << "paused music does not advance";

    EXPECT_EQ(player_->hrPlay(), S_OK);
    EXPECT_EQ(Mix_PausedMusic(), 0);
    // The pause came at 0.4 s or later, so a restart from zero would read far below this limit.
    EXPECT_GE(player_->positionSeconds(), pausedAt - 0.05) << "restarted instead of resuming";
    EXPECT_TRUE(waitUntil([&] { return player_->positionSeconds() > pausedAt + 0.1; }));
}

TEST_F(MusicPlayerTest, TrackEndingByItselfLeavesItStoppedAndCanPlayAgain) {
    ASSERT_EQ(player_->hrLoad(kShortTrack), CPlayerMP3::kLoaded);
    // The track is loaded once for both rounds: its natural end must not unload it, or the second
    // hrPlay would fail.
    for (int round = 0; round < 2; ++round) {
        ASSERT_EQ(player_->hrPlay(), S_OK) << "round " << round;
        EXPECT_FALSE(player_->hasStopped());
        EXPECT_TRUE(waitUntil([&] { return player_->hasStopped(); })) << "round " << round;
        EXPECT_FALSE(player_->isPlaying());
        EXPECT_EQ(Mix_PlayingMusic(), 0);
    }
}

TEST_F(MusicPlayerTest, StopHaltsButKeepsTheTrack) {
    playUntil(kLongTrack, 0.1);
    EXPECT_EQ(player_->hrStop(), S_OK);
    EXPECT_TRUE(player_->hasStopped());
    EXPECT_FALSE(player_->isPlaying());
    // Succeeds without a new hrLoad, whereas a player with no track returns E_FAIL here.
    EXPECT_EQ(player_->hrPlay(), S_OK);
    EXPECT_TRUE(player_->isPlaying());
    EXPECT_FALSE(player_->hasStopped());
}

TEST_F(MusicPlayerTest, RewindGoesBackToTheStart) {
    playUntil(kLongTrack, 0.5);
    EXPECT_EQ(player_->hrRewind(), S_OK);
    // The music keeps running after the rewind, so the limit leaves room for what plays before the
    // position is read, yet stays below the 0.5 s reached earlier.
    EXPECT_LT(player_->positionSeconds(), 0.3);
    EXPECT_TRUE(player_->isPlaying());
}

// A track loaded while the previous one was paused must start, not be
// "resumed" into silence by the mixer's leftover pause flag.
TEST_F(MusicPlayerTest, TrackLoadedDuringPausePlaysFromItsStart) {
    playUntil(kLongTrack, 0.2);
    ASSERT_EQ(player_->hrPause(), S_OK);
    ASSERT_EQ(player_->hrLoad(kLongTrack), CPlayerMP3::kLoaded);
    EXPECT_TRUE(player_->hasStopped());
    EXPECT_FALSE(player_->isPlaying());

    ASSERT_EQ(player_->hrPlay(), S_OK);
    EXPECT_TRUE(player_->isPlaying());
    EXPECT_EQ(Mix_PausedMusic(), 0);
    // The pause came at 0.2 s or later, so a position carried over from the old track would fail
    // this limit.
    EXPECT_LT(player_->positionSeconds(), 0.15);
    EXPECT_TRUE(waitUntil([&] { return player_->positionSeconds() > 0.2; }));
}

TEST_F(MusicPlayerTest, FailedLoadLeavesNoTrack) {
    const char* bad[] = {"musik/none.mp3", kBrokenSound, "", nullptr};
    for (const char* name : bad) {
        // A good track is loaded before each bad name, so the E_FAIL from hrPlay below proves that
        // the failed load dropped it.
        ASSERT_EQ(player_->hrLoad(kShortTrack), CPlayerMP3::kLoaded);
        EXPECT_EQ(player_->hrLoad(name), E_FAIL) << (name != nullptr ? name : "(null)");
        // For a null name only the result of hrLoad is checked; the state of the earlier track is
        // left open.
        if (name != nullptr) {
            EXPECT_EQ(player_->hrPlay(), E_FAIL) << name;
            EXPECT_FALSE(player_->isPlaying());
            EXPECT_TRUE(player_->hasStopped());
        }
    }
}

TEST_F(MusicPlayerTest, LoadWithoutAssetManagerFails) {
    player_->setAssetManager(nullptr);
    EXPECT_EQ(player_->hrLoad(kShortTrack), E_FAIL);
    EXPECT_EQ(player_->hrPlay(), E_FAIL);
}

TEST_F(MusicPlayerTest, DestroyInstanceTwiceIsHarmless) {
    // The track must be running, or the halt checked below would prove nothing.
    playUntil(kLongTrack, 0.05);
    CPlayerMP3::destroyInstance();
    EXPECT_FALSE(CPlayerMP3::exists());
    EXPECT_EQ(Mix_PlayingMusic(), 0) << "the track is halted with the player";
    CPlayerMP3::destroyInstance();
    EXPECT_FALSE(CPlayerMP3::exists());

    CPlayerMP3* fresh = CPlayerMP3::instance();
    ASSERT_NE(fresh, nullptr);
    EXPECT_TRUE(fresh->hasStopped());
    EXPECT_EQ(fresh->hrPlay(), E_FAIL);
}

} // namespace
} // namespace VoZerada
