#pragma once
// The headless drawing set-up the facade benchmarks share: a hidden window
// with the software renderer drawing into the 800 × 600 render target, an
// archive and catalogue holding one picture, the facade's sprite between
// Begin and End, and the loaded picture handle, as the game sets them up.

#include "engine/assets/archive_writer.h"
#include "engine/assets/asset_manager.h"
#include "engine/render/render_to_texture.h"
#include "engine/render/sdl_sprite_renderer.h"
#include "engine/render/texture_catalogue.h"
#include "windows_layer/windows_layer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace plorix::bench {

inline constexpr int kLogicalWidthPx = 800;
inline constexpr int kLogicalHeightPx = 600;

/// Set-up failures end the benchmark at once: its figures would be void.
[[noreturn]] inline void fail(const char* what) {
    std::fprintf(stderr, "bench: %s: %s\n", what, SDL_GetError());
    std::abort();
}

/// The PNG bytes of `surface`, which is freed.
inline std::vector<std::uint8_t> encodePng(SDL_Surface* surface) {
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(surface->w * surface->h * 4 + 4096));
    SDL_RWops* out = SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size()));
    if (IMG_SavePNG_RW(surface, out, 0) != 0) {
        fail("png");
    }
    bytes.resize(static_cast<std::size_t>(SDL_RWtell(out)));
    SDL_RWclose(out);
    SDL_FreeSurface(surface);
    return bytes;
}

class FacadeScene {
public:
    /// `pictureName` (lower case, no folder) holding `png` becomes the one
    /// picture of the catalogue; `folderStem` names the scratch folder.
    FacadeScene(const std::string& folderStem, const std::string& pictureName,
                std::vector<std::uint8_t> png)
        : pictureName_(pictureName) {
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        // Every copy is carried out when it is issued, not queued.
        SDL_SetHint(SDL_HINT_RENDER_BATCHING, "0");
        if (SDL_Init(SDL_INIT_VIDEO) != 0) {
            fail("SDL_Init");
        }
        window_ =
            SDL_CreateWindow("bench", 0, 0, kLogicalWidthPx, kLogicalHeightPx, SDL_WINDOW_HIDDEN);
        renderer_ =
            window_ != nullptr ? SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE) : nullptr;
        if (renderer_ == nullptr) {
            fail("renderer");
        }
        folder_ = std::filesystem::temp_directory_path() /
                  (folderStem + "-" + std::to_string(::getpid()));
        if (!VoZerada::writeArchiveFiles(folder_, {{"gfx/" + pictureName, std::move(png)}}).ok ||
            !assets_.readIndex((folder_ / "assets.aif").string()) ||
            assets_.openArchive((folder_ / "data.gob").string()) == nullptr) {
            fail("archive");
        }
        catalogue_ = std::make_unique<VoZerada::ZuTextureCatalogue>(&assets_, renderer_, "",
                                                                    "TextureDirectory: gfx\n");
        spriteRenderer_ = std::make_unique<VoZerada::ZuSDLSpriteRenderer>(renderer_);
        target_ = std::make_unique<VoZerada::ZuSDLRenderToTexture>(renderer_, kLogicalWidthPx,
                                                                   kLogicalHeightPx);
        WindowsLayer::SetTextureCatalogue(catalogue_.get());
        if (WindowsLayer::D3DXCreateSprite(spriteRenderer_.get(), &sprite_) != WindowsLayer::S_OK ||
            WindowsLayer::CreateTextureFromFile(spriteRenderer_.get(), pictureName.c_str(), 0, 0,
                                                &picture_, true) != 1) {
            fail("facade");
        }
        target_->beginCapture();
        sprite_->Begin(WindowsLayer::D3DXSPRITE_ALPHABLEND);
    }
    ~FacadeScene() {
        sprite_->End();
        target_->endCapture();
        picture_->Release();
        sprite_->Release();
        WindowsLayer::SetTextureCatalogue(nullptr);
        target_.reset();
        spriteRenderer_.reset();
        catalogue_.reset();
        SDL_DestroyRenderer(renderer_);
        SDL_DestroyWindow(window_);
        SDL_Quit();
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    FacadeScene(const FacadeScene&) = delete;
    FacadeScene& operator=(const FacadeScene&) = delete;

    [[nodiscard]] WindowsLayer::_D3DXSPRITE& sprite() const { return *sprite_; }
    [[nodiscard]] WindowsLayer::IDirect3DTexture9* picture() const { return picture_; }
    [[nodiscard]] VoZerada::ZuSDLSpriteRenderer& spriteRenderer() const { return *spriteRenderer_; }
    [[nodiscard]] const VoZerada::ZuTexture* enginePicture() const {
        return catalogue_->find(pictureName_);
    }

private:
    std::string pictureName_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::filesystem::path folder_;
    VoZerada::ZuAssetManager assets_;
    std::unique_ptr<VoZerada::ZuTextureCatalogue> catalogue_;
    std::unique_ptr<VoZerada::ZuSDLSpriteRenderer> spriteRenderer_;
    std::unique_ptr<VoZerada::ZuSDLRenderToTexture> target_;
    WindowsLayer::LPD3DXSPRITE sprite_ = nullptr;
    WindowsLayer::IDirect3DTexture9* picture_ = nullptr;
};

} // namespace plorix::bench
