/*
 * Carries out the sprite renderer's drawing steps with SDL calls. The base class's draw and drawEx
 * first call applyState, which puts colour, alpha and blend mode on the SDL texture, and then copy
 * or copyEx, which issues the draw.
 */
#include "engine/render/sdl_sprite_renderer.h"

#include "engine/render/texture.h"

namespace VoZerada {

void ZuSDLSpriteRenderer::applyState(const ZuTexture* texture) {
    if (texture == nullptr || texture->sdlTexture() == nullptr) {
        return;
    }
    SDL_Texture* sdlTexture = texture->sdlTexture();
    // SDL keeps these settings on the texture, not on the renderer, so they are set again for each
    // draw. This also replaces the blend mode that copy may have left on the texture.
    SDL_SetTextureColorMod(sdlTexture, toColourChannel(red()), toColourChannel(green()),
                           toColourChannel(blue()));
    SDL_SetTextureAlphaMod(sdlTexture, toColourChannel(alpha()));
    SDL_SetTextureBlendMode(sdlTexture, static_cast<SDL_BlendMode>(blendMode()));
}

void ZuSDLSpriteRenderer::copy(const ZuTexture* texture, const SDL_Rect* src, const SDL_Rect* dst) {
    // Blending an opaque picture at full alpha gives the picture itself:
    // copying it is the same and much cheaper. (Not for turned drawings:
    // their corners are see-through, and SDL would mask them pixel by pixel.)
    if (blendMode() == SDL_BLENDMODE_BLEND && texture->isOpaque() && alpha() >= 1.0) {
        SDL_SetTextureBlendMode(texture->sdlTexture(), SDL_BLENDMODE_NONE);
    }
    SDL_RenderCopy(renderer_, texture->sdlTexture(), src, dst);
}

void ZuSDLSpriteRenderer::copyEx(const ZuTexture* texture, const SDL_Rect* src, const SDL_Rect* dst,
                                 double angleDegrees, const SDL_Point& centre, int mirror) {
    // Held as an int because combining the flags with |= gives an int, which C++ does not turn
    // back into the enum without a cast. Both mirror bits may be set together.
    int flip = SDL_FLIP_NONE;
    if ((mirror & ZuMirrorHorizontal) != 0) {
        flip |= SDL_FLIP_HORIZONTAL;
    }
    if ((mirror & ZuMirrorVertical) != 0) {
        flip |= SDL_FLIP_VERTICAL;
    }
    SDL_RenderCopyEx(renderer_, texture->sdlTexture(), src, dst, angleDegrees, &centre,
                     static_cast<SDL_RendererFlip>(flip));
}

void ZuSDLSpriteRenderer::setClipRect(const ZuRect& rect) {
    ZuSpriteRenderer::setClipRect(rect);
    if (rect.area() > 0.0) {
        SDL_RenderSetClipRect(renderer_, &rect.pixelRect());
    }
}

void ZuSDLSpriteRenderer::clearClipRect() {
    ZuSpriteRenderer::clearClipRect();
    SDL_RenderSetClipRect(renderer_, nullptr);
}

void ZuSDLSpriteRenderer::clear(double red, double green, double blue) {
    // The renderer's draw colour stays at this value afterwards. SDL_RenderClear fills the whole
    // target and ignores the clip rectangle.
    SDL_SetRenderDrawColor(renderer_, toColourChannel(red), toColourChannel(green),
                           toColourChannel(blue), 255);
    SDL_RenderClear(renderer_);
}

} // namespace VoZerada
