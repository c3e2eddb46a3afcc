#pragma once
// Colour and blend state for the renderer's own drawing of lines, points and
// filled rectangles (textures take theirs from the sprite renderer).

#include <SDL.h>

namespace VoZerada {

/// Draw colour, alpha and blend mode for primitive drawing on one renderer,
/// applied on request. The renderer is not owned and must outlive this.
class ZuDrawState {
public:
    explicit ZuDrawState(SDL_Renderer* renderer) : renderer_(renderer) {}

    /// Components 0..1, each clamped.
    void setColor(double red, double green, double blue);
    void setAlpha(double alpha);
    /// SDL_BLENDMODE_NONE or SDL_BLENDMODE_BLEND.
    void setBlendMode(SDL_BlendMode blendMode);

    /// Makes this the renderer's draw colour and blend mode.
    void apply();
    /// True when a value changed since the last `apply` (initially true).
    [[nodiscard]] bool isPending() const { return pending_; }

    [[nodiscard]] double red() const { return red_; }
    [[nodiscard]] double green() const { return green_; }
    [[nodiscard]] double blue() const { return blue_; }
    [[nodiscard]] double alpha() const { return alpha_; }
    [[nodiscard]] SDL_BlendMode blendMode() const { return blendMode_; }
    [[nodiscard]] SDL_Renderer* renderer() const { return renderer_; }

private:
    SDL_Renderer* renderer_;
    double alpha_ = 1.0;
    double red_ = 1.0;
    double green_ = 1.0;
    double blue_ = 1.0;
    SDL_BlendMode blendMode_ = SDL_BLENDMODE_BLEND;
    bool pending_ = true;
};

} // namespace VoZerada
