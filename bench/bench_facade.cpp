// One 33 × 33 tile drawn through the facade's sprite into an 800 × 600
// render target on the software renderer, as the play screen draws its
// cells; the same draw straight through the sprite renderer gives the
// facade's own share.

#include "bench/facade_scene.h"
#include "engine/render/rect.h"

#include <benchmark/benchmark.h>
#include <numbers>

namespace {

using namespace WindowsLayer;
using plorix::bench::FacadeScene;

constexpr int kTilePx = 33;

/// A PNG of one opaque tile with a gradient, so no copy is trivially uniform.
std::vector<std::uint8_t> tilePng() {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, kTilePx, kTilePx, 32, SDL_PIXELFORMAT_RGBA32);
    if (surface == nullptr) {
        plorix::bench::fail("surface");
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
    return plorix::bench::encodePng(surface);
}

FacadeScene& scene() {
    static FacadeScene instance("bench_facade", "tile.png", tilePng());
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
            s.sprite().Draw(s.picture(), nullptr, nullptr, nullptr, 0.0F, &at, 0xFFFFFFFF));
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
            s.sprite().Draw(s.picture(), &source, nullptr, nullptr, 0.0F, &at, 0x80FF8040));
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
            s.sprite().Draw(s.picture(), nullptr, nullptr, &centre, angle, &at, 0xFFFFFFFF));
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
        s.spriteRenderer().draw(s.enginePicture(), &destination, &source);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SpriteRendererDrawTile);

} // namespace
