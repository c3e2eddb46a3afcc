/*
 * Draws the particles of a system through the sprite, reading the system's draw offset once so
 * that one pass shifts them all equally. It changes no particle.
 */
#include "game/particles/draw/particle_drawing.h"

#include "windows_layer/value_types.h"

namespace plorix {
namespace {

using WindowsLayer::D3DXCOLOR;
using WindowsLayer::D3DXVECTOR2;
using WindowsLayer::RECT;

constexpr double kPi = 3.14159265359;

[[nodiscard]] D3DXVECTOR2 toFacade(Vec2f v) {
    return {v.x, v.y};
}

void drawOne(const Particle& p, Vec2f offset, WindowsLayer::ID3DXSprite& sprite) {
    const RECT source{p.sourceRect.left, p.sourceRect.top, p.sourceRect.right, p.sourceRect.bottom};
    const auto w = static_cast<float>(p.sourceRect.width());
    const auto h = static_cast<float>(p.sourceRect.height());
    // The centre is measured in scaled pixels, as the rotation follows the scaling. A 32 by 32
    // cell at scale 2 has its centre at (32, 32); for position (100, 100) and no offset the
    // translation is (68, 68), which puts the pivot back on (100, 100).
    const Vec2f centre(w * 0.5F * p.scale.x, h * 0.5F * p.scale.y);
    const D3DXVECTOR2 scaling = toFacade(p.scale);
    const D3DXVECTOR2 rotationCenter = toFacade(centre);
    const D3DXVECTOR2 translation = toFacade(p.position + offset - centre);
    // Particles keep degrees, the sprite takes radians: 90 becomes about 1.571.
    const auto rotation = static_cast<float>(p.angle * kPi / 180.0);
    const D3DXCOLOR colour(p.color.r, p.color.g, p.color.b, p.color.a);
    // A failed draw (no device) draws nothing; the next frame tries again.
    static_cast<void>(
        sprite.Draw(p.texture, &source, &scaling, &rotationCenter, rotation, &translation, colour));
}

} // namespace

void drawParticles(const ParticleSystem& system, WindowsLayer::ID3DXSprite& sprite) {
    const Vec2f offset = system.drawOffset();
    for (const auto& particle : system.particles()) {
        if (particle->texture != nullptr) {
            drawOne(*particle, offset, sprite);
        }
    }
}

} // namespace plorix
