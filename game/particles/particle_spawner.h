#pragma once
// A particle that emits particles: it moves, ages and dies like any
// particle, and while it lives it asks its factory for `rate` new particles
// per second, each placed at random inside an ellipse around it.

#include "game/particles/particle.h"

#include <cstdint>

namespace plorix {

struct ParticleSpawner : Particle {
    /// Emits through `factory` (not owned; it must outlive the spawner), or,
    /// with null, emits plain copies of its own motion.
    explicit ParticleSpawner(const ParticleFactory* emitFactory) : factory(emitFactory) {}

    /// Seconds of emission time not used yet.
    double accumulator = 0.0;
    /// Creates each emitted particle; null for plain copies.
    const ParticleFactory* factory = nullptr;
    /// Particles emitted so far.
    std::int32_t emitted = 0;
    /// Half-axes of the ellipse in which new particles start, pixels.
    Vec2f radius{1.0F, 1.0F};
    /// Particles per second; 0 or less emits nothing.
    std::int32_t rate = 10;
    /// Emission stops once `emitted` exceeds it; negative means unlimited.
    std::int32_t maxCount = -1;
};

} // namespace plorix
