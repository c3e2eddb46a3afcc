#pragma once
// One particle: a point that moves with simple per-frame integration,
// turns, grows, changes colour over its life and is drawn from a cell of a
// particle sheet.

#include "game/particles/particle_values.h"

#include <array>
#include <cstddef>

namespace plorix {

class ParticleFactory;

/// The burst parameters that a spawner made by ParticleSystem::spawnBurst
/// hands to its factory, by index into `Particle::params`.
namespace burst_param {
inline constexpr std::size_t kDistance = 0;  ///< pixels the particles travel
inline constexpr std::size_t kDirection = 1; ///< degrees, 0 along +x, clockwise on screen
inline constexpr std::size_t kSpread = 2;    ///< degrees to either side of the direction
inline constexpr std::size_t kMode = 3;      ///< tint mode, as a double
inline constexpr std::size_t kSpeed = 4;     ///< pixels per second
inline constexpr std::size_t kCount = 5;
} // namespace burst_param

/// A live particle. Owned by the particle system once added. All fields are
/// plain values the system and the factories set directly.
struct Particle {
    Particle() = default;
    Particle(const Particle&) = default;
    Particle& operator=(const Particle&) = default;
    virtual ~Particle() = default;

    /// Centre of the particle on the screen, logical pixels.
    Vec2f position{};
    /// Pixels per second.
    Vec2f velocity{};
    /// Pixels per second².
    Vec2f acceleration{};
    /// Drawing scale of the sheet cell.
    Vec2f scale{1.0F, 1.0F};
    /// Scale change per second, and its change per second.
    Vec2f scaleVelocity{};
    Vec2f scaleAcceleration{};
    /// Rotation in degrees, clockwise on screen.
    double angle = 0.0;
    /// Degrees per second, and degrees per second².
    double angularVelocity = 0.0;
    double angularAcceleration = 0.0;
    /// The colour it is drawn with now; it goes from startColor at age 0 to
    /// endColor at the end of a limited life.
    ColourF color{};
    ColourF startColor{};
    ColourF endColor{};
    /// Seconds lived.
    double age = 0.0;
    /// Seconds to live; negative means unlimited.
    double lifetime = -1.0;
    /// A frozen particle is neither moved nor tested against the bounds.
    bool frozen = false;
    /// Sheet to draw from; not owned. A particle without one is not drawn.
    ParticleTexture* texture = nullptr;
    /// The cell of the sheet.
    SheetRect sourceRect{};
    /// The burst parameters of a spawner made by spawnBurst (burst_param).
    std::array<double, burst_param::kCount> params{};
    /// Factory that a spawner hands on to the spawners it creates; not owned.
    const ParticleFactory* childFactory = nullptr;
};

} // namespace plorix
