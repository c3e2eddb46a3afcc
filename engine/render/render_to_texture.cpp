/*
 * Owns one off-screen texture through a private catalogue and switches the SDL renderer between it
 * and the target that was current before. Drawing goes into the texture between beginCapture and
 * endCapture, and drawTo then hands it to a sprite renderer. Resizing and destruction both end a
 * capture first.
 */
#include "engine/render/render_to_texture.h"

#include "engine/render/render_target_texture.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture_catalogue.h"

namespace VoZerada {

ZuSDLRenderToTexture::ZuSDLRenderToTexture(SDL_Renderer* renderer, int widthPx, int heightPx)
    : renderer_(renderer),
      catalogue_(std::make_unique<ZuTextureCatalogue>(nullptr, renderer, "", "")) {
    textureName_ = catalogue_->generateName("render texture");
    target_ = catalogue_->createRenderTarget(textureName_, "", widthPx, heightPx);
    if (target_ != nullptr) {
        target_->load(true);
    }
}

ZuSDLRenderToTexture::~ZuSDLRenderToTexture() {
    // Runs before the members are destroyed, so the earlier target is restored while the catalogue
    // still exists.
    endCapture();
}

void ZuSDLRenderToTexture::beginCapture() {
    if (capturing_ || target_ == nullptr || target_->sdlTexture() == nullptr) {
        return;
    }
    // May be null, which SDL uses for the default target; `capturing_`, not this pointer,
    // therefore tells whether there is something to restore.
    previousTarget_ = SDL_GetRenderTarget(renderer_);
    if (SDL_SetRenderTarget(renderer_, target_->sdlTexture()) == 0) {
        target_->noteDrawnInto();
        capturing_ = true;
    }
}

void ZuSDLRenderToTexture::endCapture() {
    if (!capturing_) {
        return;
    }
    if (SDL_SetRenderTarget(renderer_, previousTarget_) == 0) {
        capturing_ = false;
        previousTarget_ = nullptr;
    }
}

void ZuSDLRenderToTexture::drawTo(ZuSpriteRenderer* spriteRenderer, const ZuRect* dstRect) {
    if (spriteRenderer != nullptr) {
        spriteRenderer->draw(target_, dstRect, nullptr);
    }
}

void ZuSDLRenderToTexture::resize(int widthPx, int heightPx) {
    if (target_ == nullptr) {
        return;
    }
    endCapture();
    // The new size must be stored before `load`, which creates the texture from it. The texture
    // object stays the same, so `target_` remains valid.
    target_->setTargetSize(widthPx, heightPx);
    target_->unload();
    target_->load(true);
}

int ZuSDLRenderToTexture::widthPx() const {
    return target_ != nullptr ? target_->width() : 0;
}

int ZuSDLRenderToTexture::heightPx() const {
    return target_ != nullptr ? target_->height() : 0;
}

} // namespace VoZerada
