// The 24 generated sound effects as the game loads them: from the archive
// through SDL_mixer. Each lasts 0.05 to 3 s, stays below full scale, starts
// and ends at rest, and all share one loudness; making them again, in
// another process than the build's, gives the same bytes.

#include "mixer_fixture.h"
#include "tools/assetgen/audio/audio_assets.h"
#include "tools/assetgen/audio/mastering.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>

namespace plorix::testing {
namespace {

namespace audio = assetgen::audio;

/// The game's sound table, index 0 to 23.
const std::vector<std::string> kTable = {"schalter1.ogg",
                                         "schalter2.ogg",
                                         "klick.ogg",
                                         "erniedrigend.ogg",
                                         "genau.ogg",
                                         "beeindruckend.ogg",
                                         "perfekt.ogg",
                                         "excelent.ogg",
                                         "hasts.ogg",
                                         "dreh.ogg",
                                         "aufschl_n.ogg",
                                         "aufschl_hohl.ogg",
                                         "aufschl_gummi.ogg",
                                         "zauber.ogg",
                                         "weiter.ogg",
                                         "bombe.ogg",
                                         "farbe.ogg",
                                         "pling.ogg",
                                         "next.ogg",
                                         "ok.ogg",
                                         "gameover.ogg",
                                         "hm.ogg",
                                         "sc.ogg",
                                         "jackpot.ogg"};

/// One effect as the mixer holds it, as floats of the device's channel.
struct MixedSound {
    int rateHz = 0;
    std::vector<float> samples;
};

class SoundEffectsTest : public MixerFixture {
protected:
    /// Loads `file` from "sounds/" the way the sound manager does.
    MixedSound load(const std::string& file) {
        MixedSound sound;
        int rateHz = 0;
        Uint16 format = 0;
        int channels = 0;
        EXPECT_EQ(Mix_QuerySpec(&rateHz, &format, &channels), 1);
        EXPECT_EQ(format, AUDIO_S16LSB);
        SDL_RWops* stream = assets_->openRW("sounds/" + file);
        if (stream == nullptr) {
            ADD_FAILURE() << "not in the archive";
            return sound;
        }
        Mix_Chunk* chunk = Mix_LoadWAV_RW(stream, 1);
        if (chunk == nullptr) {
            ADD_FAILURE() << "the mixer cannot decode it: " << Mix_GetError();
            return sound;
        }
        const std::size_t count = chunk->alen / sizeof(std::int16_t);
        const auto* pcm = reinterpret_cast<const std::int16_t*>(chunk->abuf);
        sound.rateHz = rateHz;
        // The first channel is enough: the effects are mono.
        for (std::size_t i = 0; i < count; i += static_cast<std::size_t>(channels)) {
            sound.samples.push_back(static_cast<float>(pcm[i]) / 32768.0f);
        }
        Mix_FreeChunk(chunk);
        return sound;
    }
};

TEST_F(SoundEffectsTest, TheTableIsComplete) {
    EXPECT_EQ(audio::soundEffectFileNames(), kTable);
    std::vector<std::string> inArchive;
    ASSERT_TRUE(assets_->readIndex(GeneratedAudio::instance().indexPath()));
    assets_->listFiles(inArchive, "sounds", false, "*.ogg");
    std::sort(inArchive.begin(), inArchive.end());
    std::vector<std::string> expected = kTable;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(inArchive, expected);
}

TEST_F(SoundEffectsTest, EachDecodesShortBelowFullScaleAndAtRestAtBothEnds) {
    constexpr float kRest = 0.01f; // 1 % of full scale
    for (const std::string& file : kTable) {
        SCOPED_TRACE(file);
        const MixedSound sound = load(file);
        ASSERT_FALSE(sound.samples.empty());
        const double seconds = static_cast<double>(sound.samples.size()) / sound.rateHz;
        EXPECT_GE(seconds, 0.05);
        EXPECT_LE(seconds, 3.0);
        float peak = 0.0f;
        for (const float s : sound.samples) {
            peak = std::max(peak, std::abs(s));
        }
        EXPECT_LT(peak, 32767.0f / 32768.0f) << "reaches full scale";
        EXPECT_GT(peak, 0.25f) << "hardly audible";
        // No jump from silence into the first sample or out of the last.
        EXPECT_LT(std::abs(sound.samples.front()), kRest);
        EXPECT_LT(std::abs(sound.samples.back()), kRest);
        EXPECT_LT(std::abs(sound.samples[1] - sound.samples[0]), kRest);
        EXPECT_LT(std::abs(sound.samples.back() - sound.samples[sound.samples.size() - 2]), kRest);
    }
}

TEST_F(SoundEffectsTest, AllShareOneLoudnessUnlessTheirPeakLimitsThem) {
    // Mastering aims every effect at this loudness; a very short sound may
    // stay quieter only because its peak has reached the ceiling.
    const audio::MasteringTargets targets;
    constexpr double kToleranceDb = 1.5;
    for (const std::string& file : kTable) {
        SCOPED_TRACE(file);
        const MixedSound sound = load(file);
        ASSERT_FALSE(sound.samples.empty());
        audio::Signal signal;
        signal.rateHz = sound.rateHz;
        signal.samples = sound.samples;
        const double loudness = audio::momentaryLoudnessDb(signal);
        EXPECT_LE(loudness, targets.loudnessDb + kToleranceDb);
        if (loudness < targets.loudnessDb - kToleranceDb) {
            EXPECT_GT(signal.peak(), 0.85 * targets.peakCeiling)
                << "quieter than the others (" << loudness << " dB) with room to spare";
        }
    }
}

TEST(SoundEffectsDeterminism, MakingThemAgainGivesTheSameBytes) {
    const GeneratedAudio& generated = GeneratedAudio::instance();
    ASSERT_TRUE(generated.ok()) << generated.message();
    std::vector<audio::AudioEntry> again;
    std::string message;
    ASSERT_TRUE(audio::makeSoundEffects(again, message)) << message;
    ASSERT_EQ(again.size(), kTable.size());
    for (const audio::AudioEntry& entry : again) {
        std::ifstream file(generated.tree() / entry.name, std::ios::binary);
        const std::vector<std::uint8_t> built((std::istreambuf_iterator<char>(file)),
                                              std::istreambuf_iterator<char>());
        EXPECT_TRUE(entry.bytes == built) << entry.name << " differs from the build's";
    }
}

} // namespace
} // namespace plorix::testing
