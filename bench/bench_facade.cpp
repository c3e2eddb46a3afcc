// One 33 × 33 tile drawn through the facade's sprite into an 800 × 600
// render target on the software renderer, as the play screen draws its
// cells; the same draw straight through the sprite renderer gives the
// facade's own share.

#include "engine/assets/archive_writer.h"
#include "engine/assets/asset_manager.h"
#include "engine/render/render_to_texture.h"
#include "engine/render/sdl_sprite_renderer.h"
#include "engine/render/texture_catalogue.h"
#include "windows_layer/windows_layer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <numbers>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace WindowsLayer;

constexpr int kTilePx = 33;
constexpr int kLogicalWidthPx = 800;
constexpr int kLogicalHeightPx = 600;

[[noreturn]] void fail(const char* what) {
    std::fprintf(stderr, "bench_facade: %s: %s\n", what, SDL_GetError());
    std::abort();
}

/// A PNG of one opaque tile with a gradient, so no copy is trivially uniform.
std::vector<std::uint8_t> tilePng() {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, kTilePx, kTilePx, 32, SDL_PIXELFORMAT_RGBA32);
    if (surface == nullptr) {
        fail("surface");
    }
    for (int y = 0; y < kTilePx; ++y) {
        auto* row = static_cast<Uint8*>(surface->pixels) + y * surface->pitch;
        for (int x = 0; x < kTilePx; ++x) {
            row[x * 4 + 0] = static_cast<Uint8>(x * 7);
            row[x * 4 + 1] = static_cast<Uint8>(y * 7);
            row[x * 4 + 2] = 128;
            row[x * 4 + 3] = 255;
        }
    }
    std::vector<std::uint8_t> bytes(kTilePx * kTilePx * 4 + 4096);
    SDL_RWops* out = SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size()));
    if (IMG_SavePNG_RW(surface, out, 0) != 0) {
        fail("png");
    }
    bytes.resize(static_cast<std::size_t>(SDL_RWtell(out)));
    SDL_RWclose(out);
    SDL_FreeSurface(surface);
    return bytes;
}

/// A hidden window with the software renderer drawing into the logical
/// render target, a catalogue holding the tile, the facade's sprite and one
/// loaded tile handle, as the game sets them up.
class FacadeScene {
public:
    FacadeScene() {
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
        folder_ = fs::temp_directory_path() / ("bench_facade-" + std::to_string(::getpid()));
        if (!VoZerada::writeArchiveFiles(folder_, {{"gfx/tile.png", tilePng()}}).ok ||
            !assets_.readIndex((folder_ / "assets.aif").string()) ||
            assets_.openArchive((folder_ / "data.gob").string()) == nullptr) {
            fail("archive");
        }
        catalogue_ = std::make_unique<VoZerada::ZuTextureCatalogue>(&assets_, renderer_, "",
                                                                    "TextureDirectory: gfx\n");
        spriteRenderer_ = std::make_unique<VoZerada::ZuSDLSpriteRenderer>(renderer_);
        target_ = std::make_unique<VoZerada::ZuSDLRenderToTexture>(renderer_, kLogicalWidthPx,
                                                                   kLogicalHeightPx);
        SetTextureCatalogue(catalogue_.get());
        if (D3DXCreateSprite(spriteRenderer_.get(), &sprite_) != S_OK ||
            CreateTextureFromFile(spriteRenderer_.get(), "tile.png", 0, 0, &tile_, true) != 1) {
            fail("facade");
        }
        target_->beginCapture();
        sprite_->Begin(D3DXSPRITE_ALPHABLEND);
    }
    ~FacadeScene() {
        sprite_->End();
        target_->endCapture();
        tile_->Release();
        sprite_->Release();
        SetTextureCatalogue(nullptr);
        target_.reset();
        spriteRenderer_.reset();
        catalogue_.reset();
        SDL_DestroyRenderer(renderer_);
        SDL_DestroyWindow(window_);
        SDL_Quit();
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
    }
    FacadeScene(const FacadeScene&) = delete;
    FacadeScene& operator=(const FacadeScene&) = delete;

    [[nodiscard]] _D3DXSPRITE* sprite() const { return sprite_; }
    [[nodiscard]] IDirect3DTexture9* tile() const { return tile_; }
    [[nodiscard]] VoZerada::ZuSDLSpriteRenderer& spriteRenderer() const { return *spriteRenderer_; }
    [[nodiscard]] const VoZerada::ZuTexture* engineTile() const {
        return catalogue_->find("tile.png");
    }

private:
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    fs::path folder_;
    VoZerada::ZuAssetManager assets_;
    std::unique_ptr<VoZerada::ZuTextureCatalogue> catalogue_;
    std::unique_ptr<VoZerada::ZuSDLSpriteRenderer> spriteRenderer_;
    std::unique_ptr<VoZerada::ZuSDLRenderToTexture> target_;
    LPD3DXSPRITE sprite_ = nullptr;
    IDirect3DTexture9* tile_ = nullptr;
};

FacadeScene& scene() {
    static FacadeScene instance;
    return instance;
}

/// Walks the tile over the well area, one cell per call.
D3DXVECTOR2 nextCell(int& index) {
    index = (index + 1) % (22 * 12);
    return {static_cast<float>(256 + (index % 12) * 24),
            static_cast<float>(36 + (index / 12) * 24)};
}

void BM_FacadeDrawTile(benchmark::State& state) {
    FacadeScene& s = scene();
    int index = 0;
    for (auto _ : state) {
        const D3DXVECTOR2 at = nextCell(index);
        benchmark::DoNotOptimize(
            s.sprite()->Draw(s.tile(), nullptr, nullptr, nullptr, 0.0F, &at, 0xFFFFFFFF));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FacadeDrawTile);

void BM_FacadeDrawTileTinted(benchmark::State& state) {
    FacadeScene& s = scene();
    int index = 0;
    const RECT source{0, 0, kTilePx, kTilePx};
    for (auto _ : state) {
        const D3DXVECTOR2 at = nextCell(index);
        benchmark::DoNotOptimize(
            s.sprite()->Draw(s.tile(), &source, nullptr, nullptr, 0.0F, &at, 0x80FF8040));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FacadeDrawTileTinted);

void BM_FacadeDrawTileRotated(benchmark::State& state) {
    FacadeScene& s = scene();
    int index = 0;
    const D3DXVECTOR2 centre(16.5F, 16.5F);
    const float angle = std::numbers::pi_v<float> / 6.0F;
    for (auto _ : state) {
        const D3DXVECTOR2 at = nextCell(index);
        benchmark::DoNotOptimize(
            s.sprite()->Draw(s.tile(), nullptr, nullptr, &centre, angle, &at, 0xFFFFFFFF));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FacadeDrawTileRotated);

/// The same plain draw without the facade: the sprite renderer alone.
void BM_SpriteRendererDrawTile(benchmark::State& state) {
    FacadeScene& s = scene();
    int index = 0;
    const VoZerada::ZuRect source(0.0F, 0.0F, kTilePx, kTilePx);
    for (auto _ : state) {
        const D3DXVECTOR2 at = nextCell(index);
        const VoZerada::ZuRect destination(at.x, at.y, at.x + kTilePx, at.y + kTilePx);
        s.spriteRenderer().draw(s.engineTile(), &destination, &source);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SpriteRendererDrawTile);

} // namespace
