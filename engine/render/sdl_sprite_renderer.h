#pragma once
// The sprite renderer on an SDL renderer.

#include "engine/render/sprite_renderer.h"

#include <SDL.h>

namespace VoZerada {

/// Draws with SDL_RenderCopy/SDL_RenderCopyEx into the renderer's current
/// target. The renderer is not owned and must outlive this object.
class ZuSDLSpriteRenderer final : public ZuSpriteRenderer {
public:
    explicit ZuSDLSpriteRenderer(SDL_Renderer* renderer) : renderer_(renderer) {}

    /// Also clips SDL drawing to the rectangle's pixels when its area is
    /// above 0; an empty rectangle is stored but leaves SDL's clip as it was.
    void setClipRect(const ZuRect& rect) override;
    /// Also removes SDL's clip rectangle.
    void clearClipRect() override;
    /// Sets the draw colour (alpha 255) and clears the current target.
    void clear(double red, double green, double blue) override;

    [[nodiscard]] SDL_Renderer* renderer() const { return renderer_; }

protected:
    void applyState(const ZuTexture* texture) override;
    void copy(const ZuTexture* texture, const SDL_Rect* src, const SDL_Rect* dst) override;
    void copyEx(const ZuTexture* texture, const SDL_Rect* src, const SDL_Rect* dst,
                double angleDegrees, const SDL_Point& centre, int mirror) override;

private:
    SDL_Renderer* renderer_;
};

} // namespace VoZerada
