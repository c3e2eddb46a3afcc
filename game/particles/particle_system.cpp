/*
 * Turns burst requests into hidden spawners and steps them and their particles one frame at a
 * time. particles_ owns each object, while spawners_ holds raw pointers to those that also emit,
 * so an entry must leave spawners_ before its object is destroyed. A burst goes through add() into
 * both lists; update() then lets emit() fill the system through makeEmitted() and add(), and
 * afterwards runs advance() over everything, including what was just emitted. The spawners hold
 * pointers to the system's own factory members, so they depend on the system staying in place.
 */
#include "game/particles/particle_system.h"

#include "game/particles/particle_random.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <utility>

namespace plorix {
namespace {

namespace rnd = particle_random;

constexpr double kPi = 3.14159265359;
// The emission angle's own approximation of a full turn.
constexpr double kEmissionTurn = 3.1415 * 2.0;

// Spread of a burst's sparks as a speed on top of its base speed.
constexpr double kSpeedJitter = 40.0;
// Particles per second per square pixel of the burst's sector.
constexpr double kDensityPerAreaPx = 0.4;
constexpr float kBurstRadiusPx = 5.0F;

[[nodiscard]] bool allFinite(std::initializer_list<double> values) {
    return std::all_of(values.begin(), values.end(), [](double v) { return std::isfinite(v); });
}

// Particles per second for a sector of `areaPx` square pixels: truncated
// toward zero, and kept within 0 .. INT32_MAX so that an empty, inverted or
// huge sector gives a rate the emission can use.
[[nodiscard]] std::int32_t burstRate(double areaPx, double densityScale) {
    // For example, a 90° sector of 100 pixels has about 7854 square pixels, which at scale 1 gives
    // 3141 particles per second.
    const double perSecond = areaPx * kDensityPerAreaPx * densityScale;
    // Written as a negation so that NaN, for which every comparison is false, also ends up as 0.
    if (!(perSecond > 0.0)) {
        return 0;
    }
    // Converting a double beyond the int32 range is undefined behaviour, so the cap has to come
    // before the cast.
    constexpr auto kMost = std::numeric_limits<std::int32_t>::max();
    if (perSecond >= static_cast<double>(kMost)) {
        return kMost;
    }
    return static_cast<std::int32_t>(perSecond);
}

// A plain particle that carries on the spawner's motion.
[[nodiscard]] std::unique_ptr<Particle> copyOfMotion(const ParticleSpawner& spawner) {
    auto p = std::make_unique<Particle>();
    p->position = spawner.position;
    p->velocity = spawner.velocity;
    p->acceleration = spawner.acceleration;
    p->angle = spawner.angle;
    p->angularVelocity = spawner.angularVelocity;
    p->angularAcceleration = spawner.angularAcceleration;
    p->scale = spawner.scale;
    p->scaleVelocity = spawner.scaleVelocity;
    p->scaleAcceleration = spawner.scaleAcceleration;
    return p;
}

} // namespace

bool ParticleSystem::spawnBurst(Vec2f position, double distance, double direction, double spread,
                                std::int32_t mode, double baseSpeed, double durationScale,
                                double densityScale) {
    // Checked before the speed is drawn, so arguments refused here use up no random value.
    if (!allFinite({position.x, position.y, distance, direction, spread, baseSpeed, durationScale,
                    densityScale}) ||
        distance < 0.0 || durationScale < 0.0) {
        return false;
    }
    const double speed = baseSpeed + rnd::unit() * kSpeedJitter;
    // With a speed of 200, a distance of 100 and a scale of 1 this is 0.5 seconds. A zero speed
    // makes it infinite or NaN, which the next check refuses.
    const double lifetime = (1.0 / speed) * distance * durationScale;
    // A spawner that never ends would emit for good; refuse it.
    if (!(speed > 0.0) || !std::isfinite(lifetime)) {
        return false;
    }

    auto spawner = std::make_unique<ParticleSpawner>(&windFactory_);
    // A frozen particle still ages and emits, but advance() skips both its movement and its bounds
    // check.
    spawner->frozen = true;
    spawner->lifetime = lifetime;
    spawner->position = position;
    spawner->angle = direction;
    const double sectorAreaPx = 0.5 * distance * distance * (spread / 180.0 * kPi);
    spawner->rate = burstRate(sectorAreaPx, densityScale);
    spawner->radius = {kBurstRadiusPx, kBurstRadiusPx};
    // WindParticleFactory reads these back through the burst_param indices, so the order here must
    // agree with them. The speed passed on is the drawn one, shared by all sparks of the burst.
    spawner->params = {distance, direction, spread, static_cast<double>(mode), speed};
    spawner->childFactory = &bubbleFactory_;
    return add(std::move(spawner));
}

bool ParticleSystem::add(std::unique_ptr<Particle> particle) {
    if (particle == nullptr || !hasRoom()) {
        return false;
    }
    // The raw pointer stays valid when either vector reallocates, because the object itself lives
    // on the heap.
    if (auto* spawner = dynamic_cast<ParticleSpawner*>(particle.get())) {
        spawners_.push_back(spawner);
    }
    particles_.push_back(std::move(particle));
    return true;
}

bool ParticleSystem::hasRoom() const {
    return particles_.size() < static_cast<std::size_t>(kMaxParticles);
}

void ParticleSystem::update(double dt) {
    // Spawners made during this pass (bubble emitters) emit in it too.
    for (std::size_t k = 0; k < spawners_.size(); ++k) {
        emit(*spawners_[k], dt);
    }
    bool anyRemoved = false;
    // Dead entries are only set to null here and erased together afterwards, which keeps the order
    // of the survivors and avoids shifting the vector for each removal.
    for (std::size_t i = particles_.size(); i-- > 0;) {
        if (!advance(*particles_[i], dt)) {
            // Must come before the reset, since forgetSpawner() inspects the live object's type.
            forgetSpawner(particles_[i].get());
            particles_[i].reset();
            anyRemoved = true;
        }
    }
    if (anyRemoved) {
        std::erase(particles_, nullptr);
    }
}

void ParticleSystem::emit(ParticleSpawner& spawner, double dt) {
    spawner.accumulator += dt;
    if (spawner.rate <= 0) {
        return;
    }
    const double interval = 1.0 / spawner.rate;
    double t = 0.0;
    // Time left over carries into the next frame: at rate 10, a first step of 0.25 seconds emits
    // two particles and keeps about 0.05.
    while (spawner.accumulator > interval) {
        // The age has not been advanced for this frame yet, so t stands for the time already used
        // up by this call's emissions.
        const bool lifeOver = spawner.lifetime >= 0.0 && spawner.age + t > spawner.lifetime;
        const bool countReached = spawner.maxCount >= 0 && spawner.emitted > spawner.maxCount;
        if (lifeOver || countReached || !hasRoom()) {
            return;
        }
        spawner.accumulator -= interval;
        t += interval;
        // The spawner object stays where it is while particles_ grows.
        add(makeEmitted(spawner));
        ++spawner.emitted;
    }
}

std::unique_ptr<Particle> ParticleSystem::makeEmitted(const ParticleSpawner& spawner) const {
    std::unique_ptr<Particle> p = spawner.factory != nullptr
                                      ? spawner.factory->create(spawner, sheet_)
                                      : copyOfMotion(spawner);
    if (p == nullptr) {
        return p;
    }
    // The offset is added to the position the factory chose. Because r is uniform rather than
    // area-weighted, particles gather towards the centre of the ellipse.
    const double a = static_cast<double>(rnd::below(10000)) / 10000.0 * kEmissionTurn;
    const double r = static_cast<double>(rnd::below(10000)) / 10000.0;
    p->position.x = static_cast<float>(p->position.x + std::cos(a) * spawner.radius.x * r);
    p->position.y = static_cast<float>(p->position.y + std::sin(a) * spawner.radius.y * r);
    return p;
}

bool ParticleSystem::advance(Particle& p, double dt) const {
    p.age += dt;
    // A negative lifetime means no age limit, and the colour is then left as it is.
    const bool limited = p.lifetime >= 0.0;
    if (limited && p.age > p.lifetime) {
        return false;
    }
    if (limited) {
        // A life of 0 is at its end from the start.
        const double f = p.lifetime > 0.0 ? p.age / p.lifetime : 1.0;
        p.color = lerp(p.startColor, p.endColor, static_cast<float>(f));
    }
    if (p.frozen) {
        return true;
    }
    const auto step = static_cast<float>(dt);
    // Velocity is updated before position, so the new acceleration already counts in this frame's
    // movement.
    p.velocity += p.acceleration * step;
    p.position += p.velocity * step;
    p.angularVelocity += p.angularAcceleration * dt;
    p.angle += p.angularVelocity * dt;
    p.scaleVelocity += p.scaleAcceleration * step;
    p.scale += p.scaleVelocity * step;
    return isInsideBounds(p.position);
}

bool ParticleSystem::isInsideBounds(Vec2f position) const {
    return !(position.x < boundsMin_.x || position.y < boundsMin_.y || position.x > boundsMax_.x ||
             position.y > boundsMax_.y);
}

void ParticleSystem::forgetSpawner(const Particle* particle) {
    if (dynamic_cast<const ParticleSpawner*>(particle) == nullptr) {
        return;
    }
    // Compared as Particle pointers, the type in which the owner list holds the object.
    std::erase_if(spawners_, [particle](const ParticleSpawner* s) {
        return static_cast<const Particle*>(s) == particle;
    });
}

} // namespace plorix
