#pragma once
// The factories that spawners create their particles with. A factory holds
// no data; the system passes it the sheet the particles are drawn from.

#include "game/particles/particle_values.h"

#include <memory>

namespace plorix {

struct Particle;
struct ParticleSpawner;

class ParticleFactory {
public:
    ParticleFactory() = default;
    ParticleFactory(const ParticleFactory&) = default;
    ParticleFactory& operator=(const ParticleFactory&) = default;
    virtual ~ParticleFactory() = default;

    /// A new particle for `spawner` to emit, or null for none. `sheet` (may
    /// be null) is the texture the particle is to be drawn from. The base
    /// factory makes a default particle (at the origin, not drawn).
    [[nodiscard]] virtual std::unique_ptr<Particle> create(const ParticleSpawner& spawner,
                                                           ParticleTexture* sheet) const;
};

/// The sparks of a burst: particles flying out from the spawner within the
/// burst's spread at the burst's speed, living as long as they need for the
/// burst's distance, tinted by the burst's mode. In mode 4 one in ten is a
/// moving spawner of bubbles (the spawner's child factory).
class WindParticleFactory final : public ParticleFactory {
public:
    [[nodiscard]] std::unique_ptr<Particle> create(const ParticleSpawner& spawner,
                                                   ParticleTexture* sheet) const override;
};

/// Bubbles shed sideways by a moving spawner, fading to 30 % over a life of
/// 0.1 to 1.1 seconds.
class BubbleParticleFactory final : public ParticleFactory {
public:
    [[nodiscard]] std::unique_ptr<Particle> create(const ParticleSpawner& spawner,
                                                   ParticleTexture* sheet) const override;
};

} // namespace plorix
