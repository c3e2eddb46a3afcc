#pragma once
// Draws the particle system's particles through the facade's sprite, each
// centred on its position, scaled, rotated about its centre and tinted with
// its colour.

#include "game/particles/particle_system.h"
#include "windows_layer/sprite.h"

namespace plorix {

/// Draws every particle that has a texture, in the order they were added,
/// at its position plus the system's draw offset. Call between the
/// sprite's Begin and End, right after ParticleSystem::update.
void drawParticles(const ParticleSystem& system, WindowsLayer::ID3DXSprite& sprite);

} // namespace plorix
