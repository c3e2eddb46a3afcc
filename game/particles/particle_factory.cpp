#include "game/particles/particle_factory.h"

#include "game/particles/particle.h"
#include "game/particles/particle_random.h"
#include "game/particles/particle_spawner.h"

#include <array>
#include <cmath>
#include <cstdint>

namespace plorix {
namespace {

namespace rnd = particle_random;

constexpr double kPi = 3.14159265359;

// The two spark cells of the particle sheet, side by side, and the bubble.
constexpr std::int32_t kSparkWidthPx = 45;
constexpr std::int32_t kSparkTopPx = 249;
constexpr std::int32_t kSparkBottomPx = 284;
constexpr SheetRect kBubbleCell{234, 251, 264, 281};

// Burst mode 4 turns one spark in ten into a spawner of bubbles.
constexpr int kBubbleMode = 4;
constexpr int kBubbleSpawnerOdds = 10;
constexpr std::int32_t kBubbleRate = 7;
constexpr float kBubbleRadiusPx = 10.0F;

// Tints by burst mode, chosen by a draw of 0 to 3.
using Palette = std::array<std::uint32_t, 4>;
constexpr Palette kFirePalette{0xF8ED3D, 0xFBB200, 0xBC1819, 0x910F11};
constexpr Palette kWaterPalette{0x84C7FF, 0x239CFF, 0x0A90FF, 0x0B5B9E};
constexpr Palette kLeafPalette{0xDAFF64, 0xA4FF06, 0xC3D107, 0x2EA014};
constexpr Palette kBubblePalette{0xFFFFFF, 0x7CFF6D, 0xFFF466, 0xC5FF49};
constexpr std::uint32_t kWhite = 0xFFFFFF;
constexpr float kBubbleEndAlpha = 0.3F;

// Copies the motion a new particle takes over from its spawner, apart from
// position, velocity and scale.
void inheritTurnAndGrowth(Particle& p, const ParticleSpawner& spawner) {
    p.angle = spawner.angle;
    p.angularVelocity = spawner.angularVelocity;
    p.angularAcceleration = spawner.angularAcceleration;
    p.scaleVelocity = spawner.scaleVelocity;
    p.scaleAcceleration = spawner.scaleAcceleration;
}

void setSteadyColour(Particle& p, ColourF colour) {
    p.color = colour;
    p.startColor = colour;
    p.endColor = colour;
}

// The tint of a spark of burst mode `mode`; draws the palette index first,
// then, for the tinted modes, the alpha.
ColourF sparkColour(int mode) {
    const auto k = static_cast<std::size_t>(rnd::below(4));
    const auto alpha = [](double base, double span) {
        return static_cast<float>(base + span * rnd::unit());
    };
    switch (mode) {
    case 0:
        return ColourF::fromRgb(kFirePalette[k], alpha(0.3, 0.4));
    case 1:
        return ColourF::fromRgb(kWaterPalette[k], alpha(0.2, 0.4));
    case 2:
        return ColourF::fromRgb(kWhite, alpha(0.1, 0.1));
    case 3:
    case 4:
        return ColourF::fromRgb(kLeafPalette[k], alpha(0.5, 0.3));
    default:
        return ColourF::fromRgb(kWhite, 1.0F);
    }
}

} // namespace

std::unique_ptr<Particle> ParticleFactory::create(const ParticleSpawner& /*spawner*/,
                                                  ParticleTexture* /*sheet*/) const {
    return std::make_unique<Particle>();
}

std::unique_ptr<Particle> WindParticleFactory::create(const ParticleSpawner& spawner,
                                                      ParticleTexture* sheet) const {
    const auto& burst = spawner.params;
    const double distance = burst[burst_param::kDistance];
    const double spread = burst[burst_param::kSpread];
    const double speed = burst[burst_param::kSpeed];
    const int mode = static_cast<int>(burst[burst_param::kMode]);

    // The spread itself varies by ±10 %.
    const double v = rnd::signedUnit();
    const double spreadJitter = rnd::signedUnit();
    const double thetaDeg =
        v * (spread + spreadJitter * 0.1 * spread) + burst[burst_param::kDirection];

    std::unique_ptr<Particle> p;
    if (mode == kBubbleMode && rnd::below(kBubbleSpawnerOdds) == 0) {
        auto bubbles = std::make_unique<ParticleSpawner>(spawner.childFactory);
        bubbles->rate = kBubbleRate;
        bubbles->radius = {kBubbleRadiusPx, kBubbleRadiusPx};
        p = std::move(bubbles);
    } else {
        p = std::make_unique<Particle>();
    }

    const double theta = thetaDeg * kPi / 180.0;
    p->position = spawner.position;
    p->velocity = spawner.velocity +
                  Vec2f(static_cast<float>(std::cos(theta)), static_cast<float>(std::sin(theta))) *
                      static_cast<float>(speed);
    p->acceleration = spawner.acceleration;
    inheritTurnAndGrowth(*p, spawner);
    p->scale = spawner.scale * static_cast<float>(rnd::below(150) / 1000.0 + 0.45);

    p->texture = sheet;
    const std::int32_t left = kSparkWidthPx * rnd::below(2);
    p->sourceRect = {left, kSparkTopPx, left + kSparkWidthPx, kSparkBottomPx};

    // The time to travel the burst distance, ±10 %.
    p->lifetime = (distance + rnd::signedUnit() * 0.1 * distance) / speed;
    setSteadyColour(*p, sparkColour(mode));
    return p;
}

std::unique_ptr<Particle> BubbleParticleFactory::create(const ParticleSpawner& spawner,
                                                        ParticleTexture* sheet) const {
    auto p = std::make_unique<Particle>();
    p->position = spawner.position;

    // A quarter of the parent's velocity turned by 90° to either side, plus
    // up to 50 pixels per second of its own on each axis.
    const float side = rnd::below(2) == 0 ? 0.25F : -0.25F;
    const auto vx = static_cast<float>(50.0 * rnd::signedUnit());
    const auto vy = static_cast<float>(50.0 * rnd::signedUnit());
    p->velocity = Vec2f(-spawner.velocity.y, spawner.velocity.x) * side + Vec2f(vx, vy);
    const auto ax = static_cast<float>(50.0 * rnd::signedUnit());
    const auto ay = static_cast<float>(50.0 * rnd::signedUnit());
    p->acceleration = {ax, ay};
    inheritTurnAndGrowth(*p, spawner);
    const auto s = static_cast<float>(rnd::below(250) / 1000.0 + 0.35);
    p->scale = {s, s};

    p->texture = sheet;
    p->sourceRect = kBubbleCell;
    p->lifetime = rnd::signedUnit() * 0.5 + 0.6;

    const std::uint32_t tint = kBubblePalette[static_cast<std::size_t>(rnd::below(4))];
    p->color = ColourF::fromRgb(tint, 1.0F);
    p->startColor = p->color;
    p->endColor = ColourF::fromRgb(tint, kBubbleEndAlpha);
    return p;
}

} // namespace plorix
