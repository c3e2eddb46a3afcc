#pragma once
// The particle system: every live particle and spawner, the bursts the game
// asks for, and the per-frame emission, ageing and movement. Drawing is the
// drawing side's (particle_drawing.h); this model has no drawing code.

#include "game/particles/particle.h"
#include "game/particles/particle_factory.h"
#include "game/particles/particle_spawner.h"
#include "game/particles/particle_values.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace plorix {

class ParticleSystem {
public:
    /// How many particles and spawners may live at once.
    static constexpr std::int32_t kMaxParticles = 5000;

    /// Empty, with the bounds (0, 0) to (1024, 768), no draw offset and no
    /// sheet.
    ParticleSystem() = default;
    ParticleSystem(const ParticleSystem&) = delete;
    ParticleSystem& operator=(const ParticleSystem&) = delete;
    ~ParticleSystem() = default;

    /// Adds an invisible, motionless spawner at `position` (logical pixels)
    /// that emits sparks flying `distance` pixels in `direction` ± `spread`
    /// degrees (0 along +x, clockwise on screen) at about `baseSpeed` pixels
    /// per second, tinted by `mode` (0 fire, 1 water, 2 faint white, 3 and 4
    /// leaves, 4 with bubbles, any other plain white). It lives as long as
    /// its sparks need for the distance, times `durationScale`, and emits in
    /// proportion to the area of the sector, times `densityScale`. False,
    /// and nothing added, when the system is full, or when an argument is
    /// not finite or would make an emitter that never ends (a negative
    /// distance or duration scale, a speed of 0 or less).
    bool spawnBurst(Vec2f position, double distance, double direction, double spread,
                    std::int32_t mode, double baseSpeed, double durationScale, double densityScale);

    /// Takes `particle` over (a ParticleSpawner also emits) and returns
    /// true; false, destroying it, when the system is full or it is null.
    bool add(std::unique_ptr<Particle> particle);

    /// True while fewer than kMaxParticles particles live.
    [[nodiscard]] bool hasRoom() const;

    /// One frame of `dt` seconds: every spawner emits (spawners added
    /// meanwhile included), then every particle ages, takes its colour for
    /// its age and, unless frozen, moves; a particle past its lifetime or
    /// outside the bounds is removed at once.
    void update(double dt);

    /// Every live particle and spawner in the order they were added.
    [[nodiscard]] const std::vector<std::unique_ptr<Particle>>& particles() const {
        return particles_;
    }
    /// The spawners among particles(), in the order they were added.
    [[nodiscard]] const std::vector<ParticleSpawner*>& spawners() const { return spawners_; }

    /// A particle whose position leaves this rectangle (edges included in
    /// it) is removed.
    [[nodiscard]] Vec2f boundsMin() const { return boundsMin_; }
    [[nodiscard]] Vec2f boundsMax() const { return boundsMax_; }
    void setBounds(Vec2f min, Vec2f max) {
        boundsMin_ = min;
        boundsMax_ = max;
    }

    /// Pixels added to every particle's position when it is drawn.
    [[nodiscard]] Vec2f drawOffset() const { return drawOffset_; }
    void setDrawOffset(Vec2f offset) { drawOffset_ = offset; }

    /// The texture new sparks and bubbles are drawn from (the game's particle
    /// sheet); not owned, may be null (they are then not drawn). It must stay
    /// valid while particles made from it live: the game keeps its sheet
    /// until the system is destroyed.
    [[nodiscard]] ParticleTexture* sheet() const { return sheet_; }
    void setSheet(ParticleTexture* sheet) { sheet_ = sheet; }

    [[nodiscard]] const WindParticleFactory& windFactory() const { return windFactory_; }
    [[nodiscard]] const BubbleParticleFactory& bubbleFactory() const { return bubbleFactory_; }

private:
    void emit(ParticleSpawner& spawner, double dt);
    /// A new particle for `spawner`, placed at random in its ellipse.
    [[nodiscard]] std::unique_ptr<Particle> makeEmitted(const ParticleSpawner& spawner) const;
    /// Ages and moves `p`; false when it is to be removed.
    [[nodiscard]] bool advance(Particle& p, double dt) const;
    [[nodiscard]] bool isInsideBounds(Vec2f position) const;
    void forgetSpawner(const Particle* particle);

    WindParticleFactory windFactory_;
    BubbleParticleFactory bubbleFactory_;
    std::vector<std::unique_ptr<Particle>> particles_;
    std::vector<ParticleSpawner*> spawners_;
    Vec2f boundsMin_{0.0F, 0.0F};
    Vec2f boundsMax_{1024.0F, 768.0F};
    Vec2f drawOffset_{};
    ParticleTexture* sheet_ = nullptr;
};

} // namespace plorix
