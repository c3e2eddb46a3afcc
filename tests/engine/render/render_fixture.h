#pragma once
// Shared pieces of the rendering tests: a headless window with the software
// renderer, images built in memory, small archives built with the archive
// writer, and pixels read back from the current render target.

#include "engine/assets/archive_writer.h"
#include "engine/assets/asset_manager.h"

#include <SDL.h>
#include <SDL_image.h>
#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace VoZerada::testing {

namespace fs = std::filesystem;

using Bytes = std::vector<std::uint8_t>;

/// An RGBA colour as read back from a target.
struct Rgba {
    Uint8 r = 0;
    Uint8 g = 0;
    Uint8 b = 0;
    Uint8 a = 255;
    friend bool operator==(const Rgba&, const Rgba&) = default;
};

inline std::ostream& operator<<(std::ostream& out, const Rgba& c) {
    return out << "(" << int{c.r} << ", " << int{c.g} << ", " << int{c.b} << ", " << int{c.a}
               << ")";
}

/// Channels within `tolerance` of each other (scaling and blending round).
inline bool near(const Rgba& a, const Rgba& b, int tolerance = 2) {
    const auto close = [&](Uint8 x, Uint8 y) { return std::abs(int{x} - int{y}) <= tolerance; };
    return close(a.r, b.r) && close(a.g, b.g) && close(a.b, b.b);
}

/// A PNG file's bytes: `width` × `height` RGBA pixels given by `colourAt`.
inline Bytes makePng(int width, int height, const std::function<Rgba(int, int)>& colourAt) {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    EXPECT_NE(surface, nullptr) << SDL_GetError();
    for (int y = 0; y < height; ++y) {
        auto* row = static_cast<Uint8*>(surface->pixels) + y * surface->pitch;
        for (int x = 0; x < width; ++x) {
            const Rgba c = colourAt(x, y);
            row[x * 4 + 0] = c.r;
            row[x * 4 + 1] = c.g;
            row[x * 4 + 2] = c.b;
            row[x * 4 + 3] = c.a;
        }
    }
    Bytes buffer(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4 + 4096);
    SDL_RWops* out = SDL_RWFromMem(buffer.data(), static_cast<int>(buffer.size()));
    EXPECT_EQ(IMG_SavePNG_RW(surface, out, 0), 0) << SDL_GetError();
    buffer.resize(static_cast<std::size_t>(SDL_RWtell(out)));
    SDL_RWclose(out);
    SDL_FreeSurface(surface);
    return buffer;
}

/// A PNG of one colour.
inline Bytes makeSolidPng(int width, int height, Rgba colour) {
    return makePng(width, height, [colour](int, int) { return colour; });
}

/// A palette (8-bit indexed) PNG of `width` × `height`.
inline Bytes makePalettePng(int width, int height) {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 8, SDL_PIXELFORMAT_INDEX8);
    EXPECT_NE(surface, nullptr) << SDL_GetError();
    const SDL_Color colours[2] = {{10, 20, 30, 255}, {200, 100, 50, 255}};
    SDL_SetPaletteColors(surface->format->palette, colours, 0, 2);
    for (int y = 0; y < height; ++y) {
        auto* row = static_cast<Uint8*>(surface->pixels) + y * surface->pitch;
        for (int x = 0; x < width; ++x) {
            row[x] = static_cast<Uint8>((x + y) % 2);
        }
    }
    Bytes buffer(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) + 4096);
    SDL_RWops* out = SDL_RWFromMem(buffer.data(), static_cast<int>(buffer.size()));
    EXPECT_EQ(IMG_SavePNG_RW(surface, out, 0), 0) << SDL_GetError();
    buffer.resize(static_cast<std::size_t>(SDL_RWtell(out)));
    SDL_RWclose(out);
    SDL_FreeSurface(surface);
    return buffer;
}

/// A folder of its own for one test, removed afterwards.
class TempFolder {
public:
    TempFolder() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = "render-" + std::to_string(::getpid());
        if (info != nullptr) {
            name += std::string("-") + info->test_suite_name() + "-" + info->name();
        }
        for (char& c : name) {
            if (c == '/') {
                c = '_';
            }
        }
        path_ = fs::temp_directory_path() / name;
        fs::remove_all(path_);
        fs::create_directories(path_);
    }
    ~TempFolder() {
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    [[nodiscard]] const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

/// An asset manager over an archive and index written into a temporary
/// folder from `entries`.
class TestArchive {
public:
    explicit TestArchive(std::vector<ZuPackEntry> entries) {
        const ZuPackResult packed = writeArchiveFiles(folder_.path(), std::move(entries));
        EXPECT_TRUE(packed.ok) << packed.message;
        EXPECT_TRUE(assets_.readIndex((folder_.path() / "assets.aif").string()));
        EXPECT_NE(assets_.openArchive((folder_.path() / "data.gob").string()), nullptr);
    }

    [[nodiscard]] ZuAssetManager& assets() { return assets_; }
    [[nodiscard]] const fs::path& folder() const { return folder_.path(); }

private:
    TempFolder folder_;
    ZuAssetManager assets_;
};

/// SDL video on the dummy driver with one hidden window and a software
/// renderer, for every test of a fixture.
class SdlRendererTest : public ::testing::Test {
protected:
    static constexpr int kWindowWidth = 160;
    static constexpr int kWindowHeight = 120;

    void SetUp() override {
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
        window_ =
            SDL_CreateWindow("render test", 0, 0, kWindowWidth, kWindowHeight, SDL_WINDOW_HIDDEN);
        ASSERT_NE(window_, nullptr) << SDL_GetError();
        renderer_ = SDL_CreateRenderer(window_, -1, 0);
        ASSERT_NE(renderer_, nullptr) << SDL_GetError();
    }

    void TearDown() override {
        if (renderer_ != nullptr) {
            SDL_DestroyRenderer(renderer_);
        }
        if (window_ != nullptr) {
            SDL_DestroyWindow(window_);
        }
        SDL_Quit();
    }

    /// The pixel at (x, y) of the renderer's current target.
    [[nodiscard]] Rgba pixelAt(int x, int y) const {
        Uint32 pixel = 0;
        const SDL_Rect at{x, y, 1, 1};
        EXPECT_EQ(SDL_RenderReadPixels(renderer_, &at, SDL_PIXELFORMAT_RGBA8888, &pixel, 4), 0)
            << SDL_GetError();
        return {static_cast<Uint8>(pixel >> 24), static_cast<Uint8>(pixel >> 16),
                static_cast<Uint8>(pixel >> 8), static_cast<Uint8>(pixel)};
    }

    /// Fills the current target with one colour.
    void fill(Rgba colour) {
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer_, colour.r, colour.g, colour.b, colour.a);
        SDL_RenderClear(renderer_);
    }

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
};

} // namespace VoZerada::testing
