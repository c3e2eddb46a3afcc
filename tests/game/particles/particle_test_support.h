#pragma once
// Helpers shared by the particle model tests.

#include "game/particles/particle_system.h"

#include <cmath>
#include <gtest/gtest.h>
#include <memory>
#include <numbers>

namespace plorix::test {

/// A plain particle at `position` with `velocity`, unlimited life.
[[nodiscard]] inline std::unique_ptr<Particle> particleAt(Vec2f position, Vec2f velocity = {}) {
    auto p = std::make_unique<Particle>();
    p->position = position;
    p->velocity = velocity;
    return p;
}

/// Fills `system` with plain motionless particles until it has `count`.
inline void fillTo(ParticleSystem& system, std::size_t count) {
    while (system.particles().size() < count) {
        ASSERT_TRUE(system.add(particleAt({100.0F, 100.0F})));
    }
}

/// Direction of `v` in degrees, −180 to 180, clockwise on screen.
[[nodiscard]] inline double directionDeg(Vec2f v) {
    return std::atan2(static_cast<double>(v.y), static_cast<double>(v.x)) * 180.0 /
           std::numbers::pi;
}

[[nodiscard]] inline double length(Vec2f v) {
    return std::hypot(static_cast<double>(v.x), static_cast<double>(v.y));
}

/// A stand-in for a facade texture handle; the model never dereferences it.
[[nodiscard]] inline ParticleTexture* fakeSheet() {
    static int marker = 0;
    return reinterpret_cast<ParticleTexture*>(&marker);
}

} // namespace plorix::test
