// The particle system as the play screen runs it each frame: update, then
// draw through the facade's sprite into the 800 × 600 render target on the
// software renderer, with 5000 live particles (the system's capacity); and
// the two halves on their own.

#include "engine/assets/archive_writer.h"
#include "engine/assets/asset_manager.h"
#include "engine/render/render_to_texture.h"
#include "engine/render/sdl_sprite_renderer.h"
#include "engine/render/texture_catalogue.h"
#include "game/particles/draw/particle_drawing.h"
#include "game/particles/particle_system.h"
#include "platform/random.h"
#include "windows_layer/windows_layer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace WindowsLayer;

constexpr int kLogicalWidthPx = 800;
constexpr int kLogicalHeightPx = 600;
constexpr int kSheetWidthPx = 300;
constexpr int kSheetHeightPx = 290;
constexpr double kFrameS = 1.0 / 60.0;

[[noreturn]] void fail(const char* what) {
    std::fprintf(stderr, "bench_particles: %s: %s\n", what, SDL_GetError());
    std::abort();
}

/// A particle sheet with the spark cells and the bubble where the game's
/// sheet has them: soft white dots on transparent ground.
std::vector<std::uint8_t> sheetPng() {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kSheetWidthPx, kSheetHeightPx, 32,
                                                          SDL_PIXELFORMAT_RGBA32);
    if (surface == nullptr) {
        fail("surface");
    }
    for (int y = 0; y < kSheetHeightPx; ++y) {
        auto* row = static_cast<Uint8*>(surface->pixels) + y * surface->pitch;
        for (int x = 0; x < kSheetWidthPx; ++x) {
            const bool spark = x < 90 && y >= 249 && y < 284;
            const bool bubble = x >= 234 && x < 264 && y >= 251 && y < 281;
            row[x * 4 + 0] = 255;
            row[x * 4 + 1] = 255;
            row[x * 4 + 2] = 255;
            row[x * 4 + 3] = static_cast<Uint8>(spark || bubble ? 64 + (x * 7 + y * 3) % 192 : 0);
        }
    }
    std::vector<std::uint8_t> bytes(kSheetWidthPx * kSheetHeightPx * 4 + 4096);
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
/// render target, a catalogue holding the sheet, the facade's sprite
/// between Begin and End, and the loaded sheet handle, as the game sets
/// them up.
class ParticleScene {
public:
    ParticleScene() {
        setenv("SDL_VIDEODRIVER", "dummy", 0);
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
        folder_ = fs::temp_directory_path() / ("bench_particles-" + std::to_string(::getpid()));
        if (!VoZerada::writeArchiveFiles(folder_, {{"gfx/zusatz.png", sheetPng()}}).ok ||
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
            CreateTextureFromFile(spriteRenderer_.get(), "zusatz.png", 0, 0, &sheet_, true) != 1) {
            fail("facade");
        }
        target_->beginCapture();
        sprite_->Begin(D3DXSPRITE_ALPHABLEND);
    }
    ~ParticleScene() {
        sprite_->End();
        target_->endCapture();
        sheet_->Release();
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
    ParticleScene(const ParticleScene&) = delete;
    ParticleScene& operator=(const ParticleScene&) = delete;

    [[nodiscard]] _D3DXSPRITE& sprite() const { return *sprite_; }
    [[nodiscard]] IDirect3DTexture9* sheet() const { return sheet_; }

private:
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    fs::path folder_;
    VoZerada::ZuAssetManager assets_;
    std::unique_ptr<VoZerada::ZuTextureCatalogue> catalogue_;
    std::unique_ptr<VoZerada::ZuSDLSpriteRenderer> spriteRenderer_;
    std::unique_ptr<VoZerada::ZuSDLRenderToTexture> target_;
    LPD3DXSPRITE sprite_ = nullptr;
    IDirect3DTexture9* sheet_ = nullptr;
};

ParticleScene& scene() {
    static ParticleScene instance;
    return instance;
}

/// A spark as the game's bursts make them (faint white, a scaled spark
/// cell, flying at burst speed), but living until it leaves the bounds and
/// drifting slowly, so the system stays full from frame to frame.
std::unique_ptr<plorix::Particle> driftingSpark(const plorix::ParticleSystem& system) {
    plorix::ParticleSpawner burst(&system.windFactory());
    burst.position = {static_cast<float>(plorix::platform::nextRandom() % kLogicalWidthPx),
                      static_cast<float>(plorix::platform::nextRandom() % kLogicalHeightPx)};
    burst.params = {40.0, static_cast<double>(plorix::platform::nextRandom() % 360), 30.0, 2.0,
                    30.0};
    auto spark = system.windFactory().create(burst, system.sheet());
    spark->lifetime = -1.0;
    return spark;
}

/// Tops the system up to its capacity with drifting sparks.
void fill(plorix::ParticleSystem& system) {
    while (system.hasRoom()) {
        system.add(driftingSpark(system));
    }
}

std::unique_ptr<plorix::ParticleSystem> fullSystem() {
    plorix::platform::seedRandom(12345);
    auto system = std::make_unique<plorix::ParticleSystem>();
    system->setSheet(scene().sheet());
    fill(*system);
    return system;
}

void BM_ParticlesUpdateAndDraw(benchmark::State& state) {
    ParticleScene& s = scene();
    auto system = fullSystem();
    for (auto _ : state) {
        system->update(kFrameS);
        plorix::drawParticles(*system, s.sprite());
        state.PauseTiming();
        fill(*system);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * plorix::ParticleSystem::kMaxParticles);
}
BENCHMARK(BM_ParticlesUpdateAndDraw)->Unit(benchmark::kMillisecond);

void BM_ParticlesUpdate(benchmark::State& state) {
    auto system = fullSystem();
    for (auto _ : state) {
        system->update(kFrameS);
        state.PauseTiming();
        fill(*system);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * plorix::ParticleSystem::kMaxParticles);
}
BENCHMARK(BM_ParticlesUpdate)->Unit(benchmark::kMicrosecond);

void BM_ParticlesDraw(benchmark::State& state) {
    ParticleScene& s = scene();
    auto system = fullSystem();
    for (auto _ : state) {
        plorix::drawParticles(*system, s.sprite());
    }
    state.SetItemsProcessed(state.iterations() * plorix::ParticleSystem::kMaxParticles);
}
BENCHMARK(BM_ParticlesDraw)->Unit(benchmark::kMillisecond);

} // namespace
