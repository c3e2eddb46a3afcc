#pragma once
// The mixer opened as the application opens it (22 050 Hz, mono, 16
// channels) on SDL's dummy audio driver, and an archive of tones made by
// the test, served by a real asset manager.

#include "engine/assets/archive_writer.h"
#include "engine/assets/asset_manager.h"
#include "test_media.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <thread>
#include <unistd.h>

namespace VoZerada::testing {

/// Polls `done` every few milliseconds for at most `limit`; true once it holds.
inline bool waitUntil(const std::function<bool()>& done,
                      std::chrono::milliseconds limit = std::chrono::seconds(5)) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

/// Entries of the test archive.
inline constexpr const char* kTinySound = "sounds/tiny.ogg";   ///< 10 ms
inline constexpr const char* kShortSound = "sounds/short.ogg"; ///< 80 ms
inline constexpr const char* kLongSound = "sounds/long.ogg";   ///< 1.5 s
inline constexpr const char* kBrokenSound = "sounds/broken.ogg";
inline constexpr const char* kShortTrack = "musik/short.mp3"; ///< 300 ms
inline constexpr const char* kLongTrack = "musik/long.mp3";   ///< 4 s

class AudioFixture : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        const char* base = std::getenv("XDG_DATA_HOME");
        folder_ = std::filesystem::path(base != nullptr ? base : "/tmp") /
                  ("audio-test-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder_);
        std::string error;
        const std::vector<ZuPackEntry> entries = {
            {kTinySound, encodeOggTone(10, 880.0)},
            {kShortSound, encodeOggTone(80, 660.0)},
            {kLongSound, encodeOggTone(1500)},
            {kBrokenSound, {'O', 'g', 'g', 'S', 0, 1, 2, 3}},
            {kShortTrack, encodeMp3Tone(300)},
            {kLongTrack, encodeMp3Tone(4000)},
        };
        for (const ZuPackEntry& entry : entries) {
            ASSERT_FALSE(entry.bytes.empty()) << "could not encode " << entry.name;
        }
        std::vector<std::uint8_t> bytes;
        const ZuPackResult packed = buildArchive(entries, bytes);
        ASSERT_TRUE(packed.ok) << packed.message;
        std::ofstream(archivePath(), std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
    }

    static void TearDownTestSuite() {
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

    void SetUp() override {
        ASSERT_EQ(SDL_Init(SDL_INIT_AUDIO), 0) << SDL_GetError();
        (void)Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG);
        ASSERT_EQ(Mix_OpenAudio(22050, AUDIO_S16LSB, 1, mixerChunkSamples()), 0) << Mix_GetError();
        Mix_AllocateChannels(16);
        assets_ = std::make_unique<ZuAssetManager>();
        ASSERT_NE(assets_->openArchive(archivePath()), nullptr);
    }

    void TearDown() override {
        releaseAudioObjects();
        Mix_CloseAudio();
        Mix_Quit();
        SDL_Quit();
        assets_.reset();
    }

    /// The application's 1024-sample mixer buffer unless a test wants the
    /// audio thread to report more often.
    virtual int mixerChunkSamples() const { return 1024; }
    /// Destroys what the test made on the mixer; runs before it closes.
    virtual void releaseAudioObjects() {}

    static std::string archivePath() { return (folder_ / "data.gob").string(); }

    std::unique_ptr<ZuAssetManager> assets_;

private:
    inline static std::filesystem::path folder_;
};

} // namespace VoZerada::testing
