// The particle system as the play screen runs it each frame: update, then
// draw through the facade's sprite into the 800 × 600 render target on the
// software renderer, with 5000 live particles (the system's capacity); and
// the two halves on their own.

#include "bench/facade_scene.h"
#include "game/particles/draw/particle_drawing.h"
#include "game/particles/particle_system.h"
#include "platform/random.h"

#include <benchmark/benchmark.h>

namespace {

using namespace WindowsLayer;
using plorix::bench::FacadeScene;
using plorix::bench::kLogicalHeightPx;
using plorix::bench::kLogicalWidthPx;

constexpr int kSheetWidthPx = 300;
constexpr int kSheetHeightPx = 290;
constexpr double kFrameS = 1.0 / 60.0;

/// A particle sheet with the spark cells and the bubble where the game's
/// sheet has them: soft white dots on transparent ground.
std::vector<std::uint8_t> sheetPng() {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kSheetWidthPx, kSheetHeightPx, 32,
                                                          SDL_PIXELFORMAT_RGBA32);
    if (surface == nullptr) {
        plorix::bench::fail("surface");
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
    return plorix::bench::encodePng(surface);
}

FacadeScene& scene() {
    static FacadeScene instance("bench_particles", "zusatz.png", sheetPng());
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
    system->setSheet(scene().picture());
    fill(*system);
    return system;
}

void BM_ParticlesUpdateAndDraw(benchmark::State& state) {
    FacadeScene& s = scene();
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
    FacadeScene& s = scene();
    auto system = fullSystem();
    for (auto _ : state) {
        plorix::drawParticles(*system, s.sprite());
    }
    state.SetItemsProcessed(state.iterations() * plorix::ParticleSystem::kMaxParticles);
}
BENCHMARK(BM_ParticlesDraw)->Unit(benchmark::kMillisecond);

} // namespace
