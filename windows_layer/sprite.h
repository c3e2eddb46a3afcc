#pragma once
// The Direct3D-style sprite: begin, draw and end on the application's
// sprite renderer.

#include "windows_layer/texture.h"
#include "windows_layer/unknown.h"
#include "windows_layer/value_types.h"

#include <cstdint>

namespace WindowsLayer {

/// Begin flag: draw with alpha blending (without it, textures replace what
/// is below them).
inline constexpr std::uint32_t D3DXSPRITE_ALPHABLEND = 0x20;

/// The sprite. The game makes one and makes it the current sprite;
/// SetDevice, Begin, Draw and End act on the current sprite, whichever sprite
/// object they are called on, and fail with E_FAIL while the current sprite
/// has no device. Every draw goes to the sprite renderer at once.
class _D3DXSPRITE : public IUnknown {
public:
    /// Count 1, no device. Not made current.
    _D3DXSPRITE() = default;

    /// Gives the current sprite its device (not owned; it must outlive the
    /// sprite or be replaced by null first). Nothing without a current sprite.
    void SetDevice(LPDIRECT3DDEVICE9 device);
    /// Resets the renderer's modulation state and clip rectangle, then
    /// selects alpha blending when `flags` holds D3DXSPRITE_ALPHABLEND and
    /// no blending otherwise.
    HRESULT Begin(std::uint32_t flags);
    /// Removes the renderer's clip rectangle.
    HRESULT End();
    /// Draws `srcRect` (null: the whole image) of `texture` with its top-left
    /// corner at `translation` (null: (0, 0)), scaled by `scaling` (null:
    /// (1, 1); a negative factor mirrors that axis), rotated by `rotation`
    /// radians clockwise around `rotationCenter` (null: (0, 0)), relative to
    /// the destination's top-left corner, and modulated by `color` (ARGB).
    /// E_FAIL for a texture that is null or not a handle of this facade; S_OK
    /// otherwise, also when an unloaded texture draws nothing.
    HRESULT Draw(IDirect3DTexture9* texture, const RECT* srcRect, const D3DXVECTOR2* scaling,
                 const D3DXVECTOR2* rotationCenter, float rotation, const D3DXVECTOR2* translation,
                 D3DCOLOR color);

    /// This sprite's own device, or null.
    [[nodiscard]] LPDIRECT3DDEVICE9 device() const { return device_; }

protected:
    /// Stops being the current sprite.
    ~_D3DXSPRITE() override;

private:
    LPDIRECT3DDEVICE9 device_ = nullptr;
};
using ID3DXSprite = _D3DXSPRITE;
using LPD3DXSPRITE = _D3DXSPRITE*;

/// Makes `sprite` (not owned; may be null) the current sprite. A sprite
/// that is destroyed stops being current.
void SetCurrentSprite(_D3DXSPRITE* sprite);
[[nodiscard]] _D3DXSPRITE* GetCurrentSprite();

/// The game's set-up of its one sprite in a single step: creates a sprite,
/// makes it current, gives it `device` and switches the device's source
/// clamping on. S_OK with the sprite in `*outSprite` (count 1), or E_FAIL
/// for a null `outSprite` or `device`.
HRESULT D3DXCreateSprite(LPDIRECT3DDEVICE9 device, LPD3DXSPRITE* outSprite);

} // namespace WindowsLayer
