// The sound-effect manager on a real mixer (dummy audio driver): volumes,
// channels, identifiers, pause, the end of a play reported from the audio
// thread, stopping, and loading.

#include "audio_fixture.h"
#include "engine/audio/sound_manager.h"

#include <algorithm>
#include <condition_variable>
#include <cstdio>
#include <gtest/gtest.h>
#include <mutex>
#include <regex>
#include <set>

namespace VoZerada {
namespace {

using testing::kBrokenSound;
using testing::kLongSound;
using testing::kShortSound;
using testing::waitUntil;

/// The channel a play identifier names: the digits between the prefix and
/// the ten random digits.
int channelOf(const std::string& playId) {
    // The whole string must match, and the last ten digits are always left to the random part:
    // "ZU_PS_121234567890" gives channel 12.
    const std::regex form("ZU_PS_([0-9]+)[0-9]{10}");
    std::smatch match;
    if (!std::regex_match(playId, match, form)) {
        // The failure is non-fatal because gtest's fatal assertions need a function returning
        // void. Several callers check for -1 before they go on, since the mixer functions take -1
        // to mean all channels.
        ADD_FAILURE() << "not a play identifier: '" << playId << "'";
        return -1;
    }
    return std::stoi(match[1].str());
}

/// Identifiers reported by soundFinished, from whichever thread.
class FinishedLog {
public:
    explicit FinishedLog(ZuSoundManager& manager) {
        // The slot captures this log, which therefore must stay at its address while connected. It
        // may run on the audio thread, or on the main thread inside a stop, hence the lock.
        connection_ = manager.soundFinished.connect([this](const std::string& playId) {
            std::lock_guard lock(mutex_);
            ids_.push_back(playId);
        });
    }
    // Disconnecting comes first, while the mutex and the list that the slot uses still exist.
    ~FinishedLog() { connection_.disconnect(); }
    // Returns a copy made under the lock, so a test can compare it while further reports arrive.
    [[nodiscard]] std::vector<std::string> ids() {
        std::lock_guard lock(mutex_);
        return ids_;
    }

private:
    std::mutex mutex_;
    std::vector<std::string> ids_;
    boost::signals2::connection connection_;
};

/// Ends the test program if the test has not finished in time: a deadlock
/// between the main thread and the audio thread would otherwise hang it.
class Watchdog {
public:
    explicit Watchdog(std::chrono::seconds limit)
        : thread_([this, limit] {
              std::unique_lock lock(mutex_);
              // The predicate covers both a spurious wake-up and a finish signalled before the
              // wait began. The result is false only if finished_ is still unset when the limit
              // runs out.
              if (!done_.wait_for(lock, limit, [this] { return finished_; })) {
                  std::fprintf(stderr, "deadlock: the test did not finish in time\n");
                  // Leaves without running destructors or exit handlers, which could block on the
                  // very locks that are stuck.
                  std::_Exit(1);
              }
          }) {}
    ~Watchdog() {
        {
            // The lock is released before the join: the thread needs this mutex to wake and read
            // finished_, so joining while holding it would hang.
            std::lock_guard lock(mutex_);
            finished_ = true;
        }
        done_.notify_one();
        thread_.join();
    }
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;

private:
    std::mutex mutex_;
    std::condition_variable done_;
    bool finished_ = false;
    // Declared last so that the mutex, the condition and the flag are initialised before the
    // thread starts to use them.
    std::thread thread_;
};

class SoundManagerTest : public testing::AudioFixture {
protected:
    void SetUp() override {
        AudioFixture::SetUp();
        sounds_ = ZuSoundManager::instance();
        ASSERT_NE(sounds_, nullptr);
        sounds_->setAssetManager(assets_.get());
        // Both sounds are loaded afresh for each test, since destroying the manager discards them.
        // Tests that measure time or wait for an end use "short"; looping plays never end by
        // themselves.
        ASSERT_TRUE(sounds_->loadSound("short", kShortSound));
        ASSERT_TRUE(sounds_->loadSound("long", kLongSound));
    }
    void releaseAudioObjects() override { ZuSoundManager::destroyInstance(); }

    /// Starts `name` looping until stopped; its identifier.
    std::string playLooping(const std::string& name) { return sounds_->play(name, 1.0, -1); }

    ZuSoundManager* sounds_ = nullptr;
};

TEST_F(SoundManagerTest, VolumeIsClampedAndScaledToTheMixer) {
    // The volume is first clamped to 0..1 and then multiplied by 128: 2.0 becomes 1.0 and gives
    // 128, 0.25 gives 32, and -1.0 becomes 0, which starts no play at all.
    const struct {
        double volume;
        int mixerVolume; ///< 0: nothing plays
    } cases[] = {{2.0, 128}, {1.0, 128}, {0.5, 64}, {0.25, 32}, {0.0, 0}, {-1.0, 0}};
    for (const auto& c : cases) {
        const std::string playId = sounds_->play("long", c.volume, -1);
        if (c.mixerVolume == 0) {
            EXPECT_EQ(playId, "") << "volume " << c.volume;
            EXPECT_EQ(sounds_->playCount(), 0u);
            continue;
        }
        const int channel = channelOf(playId);
        ASSERT_GE(channel, 0);
        EXPECT_EQ(Mix_Playing(channel), 1);
        EXPECT_EQ(Mix_Volume(channel, -1), c.mixerVolume) << "volume " << c.volume;
        // Channel and chunk both carry the value, and the mixer multiplies the two when mixing: at
        // 0.5 that is 64/128 times 64/128, a quarter of the full amplitude.
        EXPECT_EQ(Mix_GetChunk(channel)->volume, c.mixerVolume) << "volume " << c.volume;
        // Empties the play list, so that the later cases with volume 0 can expect a count of 0.
        sounds_->stopAll();
    }
}

TEST_F(SoundManagerTest, UnknownSoundDoesNotPlay) {
    EXPECT_EQ(sounds_->play("nothing", 1.0, 0), "");
    EXPECT_EQ(sounds_->playCount(), 0u);
}

TEST_F(SoundManagerTest, EveryChannelBusyGivesAnEmptyIdentifier) {
    std::set<int> channels;
    // The plays loop, so no channel can become free while the rest are being filled.
    for (int i = 0; i < 16; ++i) {
        const std::string playId = playLooping("long");
        ASSERT_NE(playId, "") << "play " << i;
        channels.insert(channelOf(playId));
    }
    // Sixteen different numbers with 0 as the smallest and 15 as the largest can only be the
    // channels 0 to 15.
    EXPECT_EQ(channels.size(), 16u);
    EXPECT_EQ(*channels.begin(), 0);
    EXPECT_EQ(*channels.rbegin(), 15);
    EXPECT_EQ(playLooping("short"), "");
    EXPECT_EQ(sounds_->playCount(), 16u);

    // A halted channel is free again.
    sounds_->stop("long");
    // Stopping by name alone freed all sixteen channels, and the next play takes the lowest free
    // one.
    EXPECT_EQ(channelOf(playLooping("short")), 0);
}

TEST_F(SoundManagerTest, PausedChannelCountsOnlyWhenPauseIsIgnored) {
    const std::string playId = playLooping("long");
    const int channel = channelOf(playId);
    ASSERT_GE(channel, 0);
    // The pause goes straight to the mixer, not through the manager, so isPlaying has to reflect
    // the channel's real state. Its last argument decides whether a paused play counts; an empty
    // identifier means any play of that sound.
    Mix_Pause(channel);
    EXPECT_FALSE(sounds_->isPlaying("long", {}, false));
    EXPECT_FALSE(sounds_->isPlaying("long", playId, false));
    EXPECT_TRUE(sounds_->isPlaying("long", {}, true));
    EXPECT_TRUE(sounds_->isPlaying("long", playId, true));

    // A second, unpaused play of the same sound counts again.
    const std::string second = playLooping("long");
    EXPECT_NE(channelOf(second), channel) << "a paused channel is not free";
    EXPECT_TRUE(sounds_->isPlaying("long", {}, false));
    // With an identifier only that one play is asked about, so the second, running play does not
    // help.
    EXPECT_FALSE(sounds_->isPlaying("long", playId, false));
    Mix_Resume(channel);
    EXPECT_TRUE(sounds_->isPlaying("long", playId, false));
}

TEST_F(SoundManagerTest, EntryIsGoneAfterItsSoundEnds) {
    // Connected before the play starts, so its end cannot be missed.
    FinishedLog finished(*sounds_);
    const std::string playId = sounds_->play("short", 1.0, 0);
    ASSERT_NE(playId, "");
    EXPECT_TRUE(sounds_->isPlaying("short", playId, true));
    // The entry leaves the list before the signal fires (outside the lock,
    // on the mixer's thread), so wait for both.
    EXPECT_TRUE(waitUntil(
        [&] { return !sounds_->isPlaying("short", {}, true) && !finished.ids().empty(); }));
    EXPECT_EQ(sounds_->playCount(), 0u);
    EXPECT_EQ(finished.ids(), std::vector<std::string>{playId});
}

TEST_F(SoundManagerTest, LoopsPlayTheSoundOneTimeMore) {
    const std::string once = sounds_->play("short", 1.0, 0);
    ASSERT_TRUE(waitUntil([&] { return !sounds_->isPlaying("short", once, true); }));
    const auto started = std::chrono::steady_clock::now();
    // Two loops mean three plays, 240 ms in all. The 200 ms limit below lies between that and the
    // 160 ms of two plays, so one repetition too few would be noticed.
    const std::string thrice = sounds_->play("short", 1.0, 2);
    ASSERT_NE(thrice, "");
    ASSERT_TRUE(waitUntil([&] { return !sounds_->isPlaying("short", thrice, true); }));
    // Three times 80 ms; the dummy driver may run late but never early.
    EXPECT_GE(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(200));
}

TEST_F(SoundManagerTest, StopWithAnotherIdentifierHaltsNothing) {
    FinishedLog finished(*sounds_);
    const std::string first = playLooping("long");
    const std::string second = playLooping("long");
    const std::string other = playLooping("short");

    // Neither call names a play of "long": the first identifier was not returned by any play here,
    // and the second belongs to a play of "short". Sound name and identifier must both match
    // before anything is halted.
    sounds_->stop("long", "ZU_PS_00000000000");
    sounds_->stop("long", other);
    EXPECT_EQ(Mix_Playing(channelOf(first)), 1);
    EXPECT_EQ(Mix_Playing(channelOf(second)), 1);
    EXPECT_EQ(sounds_->playCount(), 3u);
    EXPECT_TRUE(finished.ids().empty());

    sounds_->stop("long", first);
    EXPECT_EQ(Mix_Playing(channelOf(first)), 0);
    EXPECT_EQ(Mix_Playing(channelOf(second)), 1);
    EXPECT_FALSE(sounds_->isPlaying("long", first, true));
    EXPECT_TRUE(sounds_->isPlaying("long", second, true));
    // Read without waiting: a halt reports the end before stop returns, unlike a natural end,
    // which arrives later from the audio thread.
    EXPECT_EQ(finished.ids(), std::vector<std::string>{first}) << "the halt reports the end";

    sounds_->stop("long");
    EXPECT_FALSE(sounds_->isPlaying("long", {}, true));
    EXPECT_TRUE(sounds_->isPlaying("short", other, true));
}

TEST_F(SoundManagerTest, StopAllHaltsEveryPlay) {
    FinishedLog finished(*sounds_);
    const std::string ids[] = {playLooping("long"), playLooping("short"), playLooping("long")};
    sounds_->stopAll();
    EXPECT_EQ(sounds_->playCount(), 0u);
    for (const std::string& playId : ids) {
        EXPECT_EQ(Mix_Playing(channelOf(playId)), 0) << playId;
    }
    std::vector<std::string> reported = finished.ids();
    // Both lists are sorted because the order in which the halted channels report is not part of
    // the contract.
    std::sort(reported.begin(), reported.end());
    std::vector<std::string> expected(std::begin(ids), std::end(ids));
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(reported, expected);
}

TEST_F(SoundManagerTest, LoadingANameTwiceKeepsTheFirstSound) {
    ASSERT_TRUE(sounds_->loadSound("same", kShortSound));
    EXPECT_FALSE(sounds_->loadSound("same", kLongSound));
    const int kept = channelOf(sounds_->play("same", 1.0, -1));
    const int reference = channelOf(sounds_->play("short", 1.0, -1));
    ASSERT_GE(kept, 0);
    ASSERT_GE(reference, 0);
    // Equal byte lengths show that "same" still holds the short sound; the long one would have a
    // different length.
    EXPECT_EQ(Mix_GetChunk(kept)->alen, Mix_GetChunk(reference)->alen);
}

TEST_F(SoundManagerTest, LoadFailuresStoreNothing) {
    EXPECT_FALSE(sounds_->loadSound("", kShortSound));
    EXPECT_FALSE(sounds_->loadSound("a", ""));
    EXPECT_FALSE(sounds_->loadSound("missing", "sounds/none.ogg"));
    EXPECT_FALSE(sounds_->loadSound("broken", kBrokenSound));
    // Playing the name proves that the failed load left no entry behind, not merely that it
    // returned false.
    EXPECT_EQ(sounds_->play("missing", 1.0, 0), "");
    EXPECT_EQ(sounds_->play("broken", 1.0, 0), "");
    sounds_->setAssetManager(nullptr);
    EXPECT_FALSE(sounds_->loadSound("late", kShortSound));
}

// Plays that end on the audio thread (with the mixer's device lock held)
// while the main thread keeps starting, asking about and halting others:
// nothing deadlocks, no entry is left and every play reports its end once.
class SoundManagerRaceTest : public SoundManagerTest {
protected:
    int mixerChunkSamples() const override { return 128; } // a report every 6 ms
};

TEST_F(SoundManagerRaceTest, EndsOnTheAudioThreadRaceWithMainThreadWork) {
    ASSERT_TRUE(sounds_->loadSound("tiny", testing::kTinySound));
    FinishedLog finished(*sounds_);
    // Declared after the log and therefore destroyed before it: the ten seconds cover the loop,
    // the wait and the comparison, but not the disconnect.
    Watchdog watchdog(std::chrono::seconds(10));
    // A multiset, because an end reported twice would go unnoticed in a plain set.
    std::multiset<std::string> started;
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(1500);
    for (int i = 0; std::chrono::steady_clock::now() < until; ++i) {
        const std::string playId = sounds_->play("tiny", 1.0, 0);
        // Not an error here: all channels can be busy for a moment, and the loop simply tries
        // again.
        if (playId.empty()) {
            continue;
        }
        started.insert(playId);
        (void)sounds_->isPlaying("tiny", playId, false);
        // Even rounds are halted from the main thread, odd ones are left to end on the audio
        // thread. The stop may also find that its play has just ended.
        if (i % 2 == 0) {
            sounds_->stop("tiny", playId);
        }
    }
    // With sixteen channels, more than sixteen plays mean that at least one channel was used
    // twice.
    ASSERT_GT(started.size(), 16u) << "channels were reused";
    EXPECT_TRUE(waitUntil([&] { return sounds_->playCount() == 0; }));
    const std::vector<std::string> ids = finished.ids();
    EXPECT_EQ(std::multiset<std::string>(ids.begin(), ids.end()), started)
        << "every play reports its end exactly once";
}

TEST_F(SoundManagerTest, DestroyingTheManagerStopsItsSounds) {
    // Taken now, because the identifier and sounds_ are of no use once the manager is gone.
    const int channel = channelOf(playLooping("long"));
    ZuSoundManager::destroyInstance();
    EXPECT_EQ(Mix_Playing(channel), 0);
    ZuSoundManager* fresh = ZuSoundManager::instance();
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->play("long", 1.0, 0), "") << "sounds belong to the old manager";
}

} // namespace
} // namespace VoZerada
