// The text cache's once-per-interval statistics pass, driven by a test
// clock, and its bound.

#include "engine/render/text_cache.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <string>

namespace VoZerada {
namespace {

class TextCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        cache_.setTicksSource([this] { return nowMs_; });
    }

    std::uint32_t nowMs_ = 1000;
    ZuTextCache cache_{"TestCache"};
};

TEST_F(TextCacheTest, EmptyCacheOnlyCountsTheTimerDownAndRestartsItBelowZero) {
    EXPECT_DOUBLE_EQ(cache_.timerSeconds(), 1.0);
    cache_.age(0.5);
    EXPECT_DOUBLE_EQ(cache_.timerSeconds(), 0.5);
    cache_.age(0.5);
    EXPECT_DOUBLE_EQ(cache_.timerSeconds(), 0.0); // reaching 0 is not passing it
    cache_.age(0.25);
    EXPECT_DOUBLE_EQ(cache_.timerSeconds(), 1.0);
    // A long frame restarts the timer once; nothing catches up.
    cache_.age(5.0);
    EXPECT_DOUBLE_EQ(cache_.timerSeconds(), 1.0);
    EXPECT_EQ(cache_.size(), 0U);
}

TEST_F(TextCacheTest, StatisticsPassRatesUsesAndForgetsIdleEntries) {
    cache_.use("score");
    cache_.use("score");
    cache_.use("level");
    nowMs_ = 1900;
    cache_.use("level");

    // Within the period: nothing is computed yet.
    cache_.age(0.9);
    EXPECT_DOUBLE_EQ(cache_.find("score")->usesPerPeriod, 0.0);

    nowMs_ = 2001; // "score" last used 1.001 s ago, "level" 0.101 s ago
    cache_.age(0.2);
    const ZuTextCacheEntry* score = cache_.find("score");
    const ZuTextCacheEntry* level = cache_.find("level");
    ASSERT_NE(score, nullptr);
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(score->useCount, 2U);
    EXPECT_DOUBLE_EQ(score->usesPerPeriod, 2.0);
    EXPECT_DOUBLE_EQ(level->usesPerPeriod, 2.0);
    EXPECT_FALSE(score->recentlyUsed);
    EXPECT_TRUE(level->recentlyUsed);
    EXPECT_DOUBLE_EQ(cache_.timerSeconds(), 1.0);

    // Idle for exactly the interval is still recent.
    nowMs_ = 2900;
    cache_.age(1.1);
    EXPECT_TRUE(level->recentlyUsed);
}

TEST_F(TextCacheTest, UseRecordsTheClockAndMarksTheEntry) {
    nowMs_ = 4242;
    const ZuTextCacheEntry* entry = cache_.use("hello");
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->useCount, 1U);
    EXPECT_DOUBLE_EQ(entry->lastUseMs, 4242.0);
    EXPECT_TRUE(entry->recentlyUsed);
    EXPECT_EQ(cache_.find("other"), nullptr);
}

TEST_F(TextCacheTest, FullCacheRefusesNewKeysButKeepsCountingKnownOnes) {
    ASSERT_EQ(cache_.capacity(), 20000);
    for (int i = 0; i < cache_.capacity(); ++i) {
        ASSERT_NE(cache_.use("t" + std::to_string(i)), nullptr);
    }
    EXPECT_EQ(cache_.use("one too many"), nullptr);
    EXPECT_EQ(cache_.size(), 20000U);
    const ZuTextCacheEntry* known = cache_.use("t7");
    ASSERT_NE(known, nullptr);
    EXPECT_EQ(known->useCount, 2U);
}

TEST(GlobalTextCache, IsOneNamedInstance) {
    ZuTextCache& cache = ZuTextCache::global();
    EXPECT_EQ(&cache, &ZuTextCache::global());
    EXPECT_EQ(cache.name(), "GlobalTextCache");
    EXPECT_EQ(cache.capacity(), 20000);
    EXPECT_DOUBLE_EQ(cache.intervalSeconds(), 1.0);
}

} // namespace
} // namespace VoZerada
