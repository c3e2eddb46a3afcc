#pragma once
// The generated archive opened by a real asset manager, with the mixer
// opened as the game opens it (22 050 Hz, 16-bit, mono, 1024-sample
// buffer) on SDL's dummy audio driver.

#include "engine/assets/asset_manager.h"
#include "generated_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include <memory>

namespace plorix::testing {

class MixerFixture : public ::testing::Test {
protected:
    void SetUp() override {
        const GeneratedAudio& generated = GeneratedAudio::instance();
        ASSERT_TRUE(generated.ok()) << generated.message();
        ASSERT_EQ(SDL_Init(SDL_INIT_AUDIO), 0) << SDL_GetError();
        (void)Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG);
        ASSERT_EQ(Mix_OpenAudio(22050, AUDIO_S16LSB, 1, 1024), 0) << Mix_GetError();
        assets_ = std::make_unique<VoZerada::ZuAssetManager>();
        ASSERT_NE(assets_->openArchive(generated.archivePath()), nullptr);
    }

    void TearDown() override {
        releaseAudioObjects();
        Mix_CloseAudio();
        Mix_Quit();
        SDL_Quit();
        assets_.reset();
    }

    /// Frees what a test made on the mixer, before it closes.
    virtual void releaseAudioObjects() {}

    std::unique_ptr<VoZerada::ZuAssetManager> assets_;
};

} // namespace plorix::testing
