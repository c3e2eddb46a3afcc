/*
 * Draws through the renderer of one shared current sprite, whichever sprite object a method is
 * called on. D3DXCreateSprite makes a sprite current and hands it the renderer; Begin then
 * prepares the blend mode, Draw works out the rectangles, mirroring and rotation for one renderer
 * call, and End finishes. Begin, Draw and End look the renderer up again on each call, so a change
 * of current sprite takes effect at once.
 */
#include "windows_layer/sprite.h"

#include "engine/render/rect.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"

#include <algorithm>
#include <cmath>

namespace WindowsLayer {
namespace {

// Returns a reference to the pointer, so that callers can assign through it as well as read it.
_D3DXSPRITE*& currentSprite() {
    static _D3DXSPRITE* sprite = nullptr;
    return sprite;
}

/// The current sprite's device, or null.
VoZerada::ZuSpriteRenderer* currentDevice() {
    const _D3DXSPRITE* sprite = currentSprite();
    return sprite != nullptr ? sprite->device() : nullptr;
}

constexpr double kPi = 3.141592653589793;

/// Applies `color` as the renderer's alpha and colour modulation.
void applyColour(VoZerada::ZuSpriteRenderer& renderer, D3DCOLOR color) {
    const D3DXCOLOR c(color);
    renderer.setAlpha(std::clamp(static_cast<double>(c.a), 0.0, 1.0));
    renderer.setColor(c.r, c.g, c.b);
}

} // namespace

void SetCurrentSprite(_D3DXSPRITE* sprite) {
    currentSprite() = sprite;
}

_D3DXSPRITE* GetCurrentSprite() {
    return currentSprite();
}

_D3DXSPRITE::~_D3DXSPRITE() {
    // Only the current sprite clears the pointer; destroying another one leaves the current sprite
    // in place.
    if (currentSprite() == this) {
        currentSprite() = nullptr;
    }
}

void _D3DXSPRITE::SetDevice(LPDIRECT3DDEVICE9 device) {
    if (_D3DXSPRITE* sprite = currentSprite()) {
        sprite->device_ = device;
    }
}

HRESULT _D3DXSPRITE::Begin(std::uint32_t flags) {
    VoZerada::ZuSpriteRenderer* renderer = currentDevice();
    if (renderer == nullptr) {
        return E_FAIL;
    }
    renderer->begin();
    // Set after begin(), which resets the renderer's state. Other bits in `flags` have no effect.
    renderer->setBlendMode((flags & D3DXSPRITE_ALPHABLEND) != 0 ? SDL_BLENDMODE_BLEND
                                                                : SDL_BLENDMODE_NONE);
    return S_OK;
}

HRESULT _D3DXSPRITE::End() {
    VoZerada::ZuSpriteRenderer* renderer = currentDevice();
    if (renderer == nullptr) {
        return E_FAIL;
    }
    renderer->end();
    return S_OK;
}

HRESULT _D3DXSPRITE::Draw(IDirect3DTexture9* texture, const RECT* srcRect,
                          const D3DXVECTOR2* scaling, const D3DXVECTOR2* rotationCenter,
                          float rotation, const D3DXVECTOR2* translation, D3DCOLOR color) {
    VoZerada::ZuSpriteRenderer* renderer = currentDevice();
    if (renderer == nullptr) {
        return E_FAIL;
    }
    // The cast gives null both for a null texture and for another texture class, so one test
    // covers both.
    auto* handle = dynamic_cast<IVoZeradaDirect3DTexture9*>(texture);
    if (handle == nullptr || handle->engineTexture() == nullptr) {
        return E_FAIL;
    }
    // A deferred picture has to be decoded before the draw calls below can show it.
    handle->loadIfDeferred();
    const VoZerada::ZuTexture& engineTexture = *handle->engineTexture();

    VoZerada::ZuRect source(0.0F, 0.0F, static_cast<float>(engineTexture.width()),
                            static_cast<float>(engineTexture.height()));
    if (srcRect != nullptr) {
        source.set(static_cast<float>(srcRect->left), static_cast<float>(srcRect->top),
                   static_cast<float>(srcRect->right), static_cast<float>(srcRect->bottom));
    }

    float scaleX = 1.0F;
    float scaleY = 1.0F;
    int mirror = VoZerada::ZuMirrorNone;
    if (scaling != nullptr) {
        scaleX = scaling->x;
        scaleY = scaling->y;
        // The sign becomes a mirror bit and the size stays positive: a factor of -2 mirrors the
        // axis and doubles its length.
        if (scaleX < 0.0F) {
            mirror |= VoZerada::ZuMirrorHorizontal;
            scaleX = -scaleX;
        }
        if (scaleY < 0.0F) {
            mirror |= VoZerada::ZuMirrorVertical;
            scaleY = -scaleY;
        }
    }

    // The source size in whole pixels, scaled from the top-left corner.
    const auto widthPx = static_cast<float>(VoZerada::saturatingToInt(source.width()));
    const auto heightPx = static_cast<float>(VoZerada::saturatingToInt(source.height()));
    const D3DXVECTOR2 at = translation != nullptr ? *translation : D3DXVECTOR2{};
    // A 32 x 16 source at (10, 20) with scale (2, 2) fills (10, 20) to (74, 52).
    const VoZerada::ZuRect destination(at.x, at.y, at.x + widthPx * scaleX,
                                       at.y + heightPx * scaleY);

    applyColour(*renderer, color);
    // Mirroring needs drawEx even without rotation, since draw takes no mirror argument.
    if (static_cast<double>(rotation) != 0.0 || mirror != VoZerada::ZuMirrorNone) {
        const double centreX = rotationCenter != nullptr ? rotationCenter->x : 0.0;
        const double centreY = rotationCenter != nullptr ? rotationCenter->y : 0.0;
        const double degrees = static_cast<double>(rotation) * 180.0 / kPi;
        renderer->drawEx(&engineTexture, &destination, &source, centreX, centreY, mirror, degrees);
    } else {
        renderer->draw(&engineTexture, &destination, &source);
    }
    return S_OK;
}

HRESULT D3DXCreateSprite(LPDIRECT3DDEVICE9 device, LPD3DXSPRITE* outSprite) {
    if (outSprite == nullptr || device == nullptr) {
        return E_FAIL;
    }
    auto* sprite = new _D3DXSPRITE();
    // Must come before SetDevice, which writes to the current sprite: in the other order the
    // device would go to the previous sprite, or nowhere.
    SetCurrentSprite(sprite);
    sprite->SetDevice(device);
    device->setClampSourceToTexture(true);
    *outSprite = sprite;
    return S_OK;
}

} // namespace WindowsLayer
