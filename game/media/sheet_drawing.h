#pragma once
// Drawing one cell of a picture sheet through the game's sprite, as every
// screen of the front end does: unscaled (or mirrored, or scaled and
// turned), white, its top-left corner at a screen position. Call between
// the sprite's Begin and End. A null or unloaded sheet draws nothing.

#include "game/layout/layout_rect.h"
#include "windows_layer/sprite.h"
#include "windows_layer/texture.h"
#include "windows_layer/value_types.h"

namespace plorix {

inline constexpr WindowsLayer::D3DCOLOR kOpaqueWhite = 0xFFFFFFFF;

[[nodiscard]] inline WindowsLayer::RECT toRect(const layout::LayoutRect& r) {
    return {r.left, r.top, r.right, r.bottom};
}

/// `source` of `sheet` unscaled at (xPx, yPx), its colours modulated by
/// `colour` (white: as drawn).
inline void drawCell(WindowsLayer::LPD3DXSPRITE sprite, WindowsLayer::IDirect3DTexture9* sheet,
                     const layout::LayoutRect& source, float xPx, float yPx,
                     WindowsLayer::D3DCOLOR colour = kOpaqueWhite) {
    const WindowsLayer::RECT rect = toRect(source);
    const WindowsLayer::D3DXVECTOR2 at(xPx, yPx);
    (void)sprite->Draw(sheet, &rect, nullptr, nullptr, 0.0F, &at, colour);
}

/// `source` of `sheet` unscaled at `at`, modulated by `colour`.
inline void drawCell(WindowsLayer::LPD3DXSPRITE sprite, WindowsLayer::IDirect3DTexture9* sheet,
                     const layout::LayoutRect& source, layout::LayoutPoint at,
                     WindowsLayer::D3DCOLOR colour = kOpaqueWhite) {
    drawCell(sprite, sheet, source, static_cast<float>(at.x), static_cast<float>(at.y), colour);
}

/// `source` of `sheet` mirrored left to right, anchored at `at` (the
/// mirrored cell extends to the left of it).
inline void drawMirroredCell(WindowsLayer::LPD3DXSPRITE sprite,
                             WindowsLayer::IDirect3DTexture9* sheet,
                             const layout::LayoutRect& source, layout::LayoutPoint at) {
    const WindowsLayer::RECT rect = toRect(source);
    const WindowsLayer::D3DXVECTOR2 position(static_cast<float>(at.x), static_cast<float>(at.y));
    const WindowsLayer::D3DXVECTOR2 mirror(-1.0F, 1.0F);
    (void)sprite->Draw(sheet, &rect, &mirror, nullptr, 0.0F, &position, kOpaqueWhite);
}

/// `source` of `sheet` scaled by `scale` both ways and turned clockwise by
/// `rotationRadians` about its top-left corner at (xPx, yPx).
inline void drawTransformedCell(WindowsLayer::LPD3DXSPRITE sprite,
                                WindowsLayer::IDirect3DTexture9* sheet,
                                const layout::LayoutRect& source, float xPx, float yPx, float scale,
                                float rotationRadians) {
    const WindowsLayer::RECT rect = toRect(source);
    const WindowsLayer::D3DXVECTOR2 scaling(scale, scale);
    const WindowsLayer::D3DXVECTOR2 at(xPx, yPx);
    (void)sprite->Draw(sheet, &rect, &scaling, nullptr, rotationRadians, &at, kOpaqueWhite);
}

} // namespace plorix
