#pragma once
// A headless window with the software renderer, a texture catalogue over a
// packed archive of generated images, and the facade wired to both, so
// that facade draws can be checked by reading the pixels back.

#include "engine/assets/archive_writer.h"
#include "engine/assets/asset_manager.h"
#include "engine/render/sdl_sprite_renderer.h"
#include "engine/render/texture_catalogue.h"
#include "tests/support/software_window.h"
#include "windows_layer/windows_layer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>
#include <string>
#include <unistd.h>
#include <vector>

namespace WindowsLayer::testing {

namespace fs = std::filesystem;

using plorix_test::Rgb;

inline constexpr Rgb kBlack{0, 0, 0};
inline constexpr Rgb kRed{255, 0, 0};
inline constexpr Rgb kGreen{0, 255, 0};
inline constexpr Rgb kBlue{0, 0, 255};
inline constexpr Rgb kWhite{255, 255, 255};

/// The bytes of an opaque PNG of `width` × `height` pixels.
inline std::vector<std::uint8_t> makePng(int width, int height,
                                         const std::function<Rgb(int, int)>& colourAt) {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    EXPECT_NE(surface, nullptr) << SDL_GetError();
    for (int y = 0; y < height; ++y) {
        auto* row = static_cast<Uint8*>(surface->pixels) + y * surface->pitch;
        for (int x = 0; x < width; ++x) {
            const Rgb c = colourAt(x, y);
            row[x * 4 + 0] = static_cast<Uint8>(c.r);
            row[x * 4 + 1] = static_cast<Uint8>(c.g);
            row[x * 4 + 2] = static_cast<Uint8>(c.b);
            row[x * 4 + 3] = 255;
        }
    }
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(width * height) * 4 + 4096);
    SDL_RWops* out = SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size()));
    EXPECT_EQ(IMG_SavePNG_RW(surface, out, 0), 0) << SDL_GetError();
    bytes.resize(static_cast<std::size_t>(SDL_RWtell(out)));
    SDL_RWclose(out);
    SDL_FreeSurface(surface);
    return bytes;
}

/// A 64 × 64 window on the dummy video driver with a software renderer,
/// its sprite renderer, and a catalogue of the images in "gfx/" of a fresh
/// archive. The facade gets the catalogue and a current sprite with the
/// sprite renderer as its device; everything is undone afterwards.
class FacadeTest : public ::testing::Test {
protected:
    static constexpr int kSizePx = 64;

    void SetUp() override {
        ASSERT_TRUE(screen_.open("facade", kSizePx, kSizePx)) << SDL_GetError();
        window_ = screen_.window();
        renderer_ = screen_.renderer();
        spriteRenderer_ = std::make_unique<VoZerada::ZuSDLSpriteRenderer>(renderer_);

        const char* home = std::getenv("XDG_DATA_HOME");
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        folder_ = fs::path(home != nullptr ? home : "/tmp") /
                  ("facade-" + std::to_string(::getpid()) + "-" + info->test_suite_name() + "-" +
                   info->name());
        fs::remove_all(folder_);
        const VoZerada::ZuPackResult packed = VoZerada::writeArchiveFiles(folder_, images());
        ASSERT_TRUE(packed.ok) << packed.message;
        ASSERT_TRUE(assets_.readIndex((folder_ / "assets.aif").string()));
        ASSERT_NE(assets_.openArchive((folder_ / "data.gob").string()), nullptr);
        catalogue_ = std::make_unique<VoZerada::ZuTextureCatalogue>(
            &assets_, renderer_, "", "TextureDirectory: gfx\nTextureAliases:\n  logo: tile.png\n");
        ASSERT_NE(catalogue_->find("tile.png"), nullptr);

        SetTextureCatalogue(catalogue_.get());
        ASSERT_EQ(D3DXCreateSprite(spriteRenderer_.get(), &sprite_), S_OK);
        clear(kBlack);
    }

    void TearDown() override {
        if (sprite_ != nullptr) {
            sprite_->Release();
        }
        SetCurrentSprite(nullptr);
        SetTextureCatalogue(nullptr);
        SetBaseDirectory("");
        catalogue_.reset();
        spriteRenderer_.reset();
        screen_.close();
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
    }

    /// "gfx/tile.png": 10 × 4 white. "gfx/quad.png": 8 × 8 in quadrants red
    /// (top left), green (top right), blue (bottom left), white (bottom
    /// right). "gfx/tan.png": 4 × 4 of (200, 150, 100).
    static std::vector<VoZerada::ZuPackEntry> images() {
        return {
            {"gfx/tile.png", makePng(10, 4, [](int, int) { return kWhite; })},
            {"gfx/quad.png", makePng(8, 8, [](int x, int y) { return quadrantColour(x, y); })},
            {"gfx/tan.png", makePng(4, 4,
                                    [](int, int) {
                                        return Rgb{200, 150, 100};
                                    })},
        };
    }

    static Rgb quadrantColour(int x, int y) {
        if (y < 4) {
            return x < 4 ? kRed : kGreen;
        }
        return x < 4 ? kBlue : kWhite;
    }

    void clear(Rgb colour) { screen_.clear(colour); }

    /// The pixel at (x, y) of the current render target.
    [[nodiscard]] Rgb pixel(int x, int y) const { return screen_.pixel(x, y); }

    /// Columns of row `y` that are not `background`.
    [[nodiscard]] int paintedWidth(int y, Rgb background = kBlack) const {
        int count = 0;
        for (int x = 0; x < kSizePx; ++x) {
            count += pixel(x, y) == background ? 0 : 1;
        }
        return count;
    }

    /// A new handle for `fileName`, which must be in the catalogue.
    IDirect3DTexture9* load(const char* fileName) {
        IDirect3DTexture9* texture = nullptr;
        EXPECT_EQ(
            CreateTextureFromFile(spriteRenderer_.get(), fileName, 0xFF00FF64, 0, &texture, true),
            1)
            << fileName;
        return texture;
    }

    plorix_test::SoftwareWindow screen_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<VoZerada::ZuSDLSpriteRenderer> spriteRenderer_;
    fs::path folder_;
    VoZerada::ZuAssetManager assets_;
    std::unique_ptr<VoZerada::ZuTextureCatalogue> catalogue_;
    LPD3DXSPRITE sprite_ = nullptr;
};

/// Channels within `tolerance` of each other.
inline bool near(Rgb a, Rgb b, int tolerance = 2) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

} // namespace WindowsLayer::testing
