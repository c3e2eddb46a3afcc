#pragma once
// The one path by which textures reach the screen: modulation state, an
// optional clip rectangle, rectangle fitting, and the copy calls.

#include "engine/render/rect.h"

#include <SDL.h>
#include <memory>

namespace VoZerada {

class ZuTexture;

/// Mirror bits of drawEx.
enum ZuMirror : int { ZuMirrorNone = 0, ZuMirrorHorizontal = 1, ZuMirrorVertical = 2 };

/// Draws textures with the current alpha, colour and blend mode. The state
/// persists between draws until changed; `begin` resets it.
class ZuSpriteRenderer {
public:
    ZuSpriteRenderer() = default;
    virtual ~ZuSpriteRenderer() = default;
    ZuSpriteRenderer(const ZuSpriteRenderer&) = delete;
    ZuSpriteRenderer& operator=(const ZuSpriteRenderer&) = delete;

    /// Resets alpha to 1, colour to white, blend mode to none and removes
    /// the clip rectangle.
    virtual void begin();
    /// Removes the clip rectangle.
    virtual void end();
    /// Stores a normalised copy of `rect` as the clip rectangle.
    virtual void setClipRect(const ZuRect& rect);
    virtual void clearClipRect();
    /// Fills the current target with the colour (components 0..1).
    virtual void clear(double red, double green, double blue);
    /// Lays the colour at `alpha` (components 0..1) over the current
    /// target, within the clip rectangle.
    virtual void fillBlended(double red, double green, double blue, double alpha);

    /// Draws `texture` (if loaded) from `srcRect` (null: whole texture) into
    /// `dstRect` (null: whole target). Rectangles are in pixels.
    void draw(const ZuTexture* texture, const ZuRect* dstRect, const ZuRect* srcRect);
    /// As `draw`, rotated by `angleDegrees` clockwise around the point
    /// (`centreX`, `centreY`) relative to the destination's top-left corner,
    /// and mirrored by the ZuMirror bits of `mirror`.
    void drawEx(const ZuTexture* texture, const ZuRect* dstRect, const ZuRect* srcRect,
                double centreX, double centreY, int mirror, double angleDegrees);

    /// Colour modulation, each component clamped to 0..1.
    void setColor(double red, double green, double blue);
    [[nodiscard]] double red() const { return red_; }
    [[nodiscard]] double green() const { return green_; }
    [[nodiscard]] double blue() const { return blue_; }
    /// Alpha modulation 0..1; callers clamp it.
    void setAlpha(double alpha) { alpha_ = alpha; }
    [[nodiscard]] double alpha() const { return alpha_; }
    /// SDL blend mode for each texture drawn: SDL_BLENDMODE_NONE (0) or
    /// SDL_BLENDMODE_BLEND (1).
    void setBlendMode(int blendMode) { blendMode_ = blendMode; }
    [[nodiscard]] int blendMode() const { return blendMode_; }
    /// When on, source rectangles are cut to the texture and the destination
    /// shrinks by the pixels the source lost, without scaling.
    void setClampSourceToTexture(bool on) { clampSourceToTexture_ = on; }
    [[nodiscard]] bool clampSourceToTexture() const { return clampSourceToTexture_; }
    /// The clip rectangle last set, or null.
    [[nodiscard]] const ZuRect* clipRect() const { return clipRect_.get(); }

    /// The destination and source rectangles a draw uses (null given
    /// rectangles count as empty).
    struct Fitted {
        ZuRect dst;
        ZuRect src;
    };
    [[nodiscard]] Fitted fitRectangles(const ZuTexture& texture, const ZuRect* dstRect,
                                       const ZuRect* srcRect) const;

protected:
    /// Applies the modulation state to `texture` before a copy.
    virtual void applyState(const ZuTexture* texture);
    /// Copies `src` (null: all) of the texture into `dst` (null: all).
    virtual void copy(const ZuTexture* texture, const SDL_Rect* src, const SDL_Rect* dst) = 0;
    virtual void copyEx(const ZuTexture* texture, const SDL_Rect* src, const SDL_Rect* dst,
                        double angleDegrees, const SDL_Point& centre, int mirror) = 0;

private:
    double alpha_ = 1.0;
    double red_ = 1.0;
    double green_ = 1.0;
    double blue_ = 1.0;
    int blendMode_ = SDL_BLENDMODE_NONE;
    bool clampSourceToTexture_ = false;
    std::unique_ptr<ZuRect> clipRect_;
};

/// Modulation value 0..1 as a colour channel 0..255 (truncated; values
/// outside 0..1, NaN included, are clamped first).
[[nodiscard]] Uint8 toColourChannel(double value);

} // namespace VoZerada
