#pragma once
// An 800 × 600 hidden window with the software renderer and its sprite
// renderer, the mixer on the dummy audio driver, and an archive written by
// the test: its "gfx/" pictures form the texture catalogue that the facade
// loads from, its sounds and tracks are served by the same asset manager.
// The facade's base directory is a save-folder prefix, so every name the
// game loads goes through the prefixing and its removal.

#include "engine/assets/archive_writer.h"
#include "engine/assets/asset_manager.h"
#include "engine/audio/music_player.h"
#include "engine/audio/sound_manager.h"
#include "engine/render/sdl_sprite_renderer.h"
#include "engine/render/texture_catalogue.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/software_window.h"
#include "tests/windows_layer/facade_fixture.h"
#include "windows_layer/windows_layer.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace plorix::testing {

using WindowsLayer::testing::Rgb;

class FrontendRenderTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(screen_.open("frontend", 800, 600, SDL_INIT_AUDIO)) << SDL_GetError();
        window_ = screen_.window();
        renderer_ = screen_.renderer();
        (void)Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG);
        ASSERT_EQ(Mix_OpenAudio(22050, AUDIO_S16LSB, 1, 1024), 0) << Mix_GetError();
        Mix_AllocateChannels(16);
        spriteRenderer_ = std::make_unique<VoZerada::ZuSDLSpriteRenderer>(renderer_);
        savePrefix_ = folder_.at("save") + "/";
    }

    void TearDown() override {
        releaseGameObjects();
        VoZerada::CPlayerMP3::destroyInstance();
        VoZerada::ZuSoundManager::destroyInstance();
        WindowsLayer::SetCurrentSprite(nullptr);
        WindowsLayer::SetTextureCatalogue(nullptr);
        WindowsLayer::SetBaseDirectory("");
        catalogue_.reset();
        spriteRenderer_.reset();
        Mix_CloseAudio();
        Mix_Quit();
        screen_.close();
    }

    /// Releases what the test loaded through the facade; runs before the
    /// catalogue and the mixer go.
    virtual void releaseGameObjects() {}

    /// Packs `entries` (pictures below "gfx/") into the archive, makes the
    /// catalogue of its pictures the facade's, and the save-folder prefix
    /// the facade's base directory.
    void openArchive(const std::vector<VoZerada::ZuPackEntry>& entries) {
        const VoZerada::ZuPackResult packed =
            VoZerada::writeArchiveFiles(folder_.path() / "data", entries);
        ASSERT_TRUE(packed.ok) << packed.message;
        ASSERT_TRUE(assets_.readIndex(folder_.at("data/assets.aif")));
        ASSERT_NE(assets_.openArchive(folder_.at("data/data.gob")), nullptr);
        catalogue_ = std::make_unique<VoZerada::ZuTextureCatalogue>(&assets_, renderer_, "",
                                                                    "TextureDirectory: gfx\n");
        WindowsLayer::SetTextureCatalogue(catalogue_.get());
        WindowsLayer::SetBaseDirectory(savePrefix_);
    }

    /// True when the catalogue's texture `name` is loaded.
    [[nodiscard]] bool isLoaded(const std::string& name) const {
        const VoZerada::ZuTexture* texture = catalogue_->find(name);
        return texture != nullptr && texture->isLoaded();
    }

    void clear(Rgb colour) { screen_.clear(colour); }

    /// The pixel at (x, y) of the window's picture.
    [[nodiscard]] Rgb pixel(int x, int y) const { return screen_.pixel(x, y); }

    plorix_test::ScratchFolder folder_;
    std::string savePrefix_;
    plorix_test::SoftwareWindow screen_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<VoZerada::ZuSDLSpriteRenderer> spriteRenderer_;
    VoZerada::ZuAssetManager assets_;
    std::unique_ptr<VoZerada::ZuTextureCatalogue> catalogue_;
};

} // namespace plorix::testing
