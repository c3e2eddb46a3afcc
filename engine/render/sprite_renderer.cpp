/*
 * Holds the modulation state and the clip rectangle, and turns draw requests into calls of the
 * copy hooks a subclass supplies. draw and drawEx share one path: reject textures that cannot be
 * drawn, call applyState, fit the rectangles, then hand pixel rectangles to copy or copyEx. The
 * base versions of applyState, clear and fillBlended do nothing.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/render/texture.h"

#include <algorithm>
#include <cmath>

namespace VoZerada {

Uint8 toColourChannel(double value) {
    // std::clamp would let NaN through, and converting NaN to an integer is undefined. An ordinary
    // value is truncated: 0.5 gives 127.5, stored as 127.
    if (std::isnan(value)) {
        return 0;
    }
    return static_cast<Uint8>(std::clamp(value, 0.0, 1.0) * 255.0);
}

void ZuSpriteRenderer::begin() {
    alpha_ = 1.0;
    red_ = 1.0;
    green_ = 1.0;
    blue_ = 1.0;
    blendMode_ = SDL_BLENDMODE_NONE;
    // A virtual call, so a subclass also drops the clip it keeps itself.
    clearClipRect();
}

void ZuSpriteRenderer::end() {
    clearClipRect();
}

void ZuSpriteRenderer::setClipRect(const ZuRect& rect) {
    clipRect_ = std::make_unique<ZuRect>(rect);
}

void ZuSpriteRenderer::clearClipRect() {
    clipRect_.reset();
}

void ZuSpriteRenderer::clear(double red, double green, double blue) {
    (void)red;
    (void)green;
    (void)blue;
}

void ZuSpriteRenderer::fillBlended(double red, double green, double blue, double alpha) {
    (void)red;
    (void)green;
    (void)blue;
    (void)alpha;
}

void ZuSpriteRenderer::applyState(const ZuTexture* texture) {
    (void)texture;
}

void ZuSpriteRenderer::setColor(double red, double green, double blue) {
    // The argument order matters for NaN: std::min(1.0, v) returns its first argument when the
    // comparison fails, so NaN becomes 1.
    const auto unit = [](double v) { return std::max(0.0, std::min(1.0, v)); };
    red_ = unit(red);
    green_ = unit(green);
    blue_ = unit(blue);
}

ZuSpriteRenderer::Fitted ZuSpriteRenderer::fitRectangles(const ZuTexture& texture,
                                                         const ZuRect* dstRect,
                                                         const ZuRect* srcRect) const {
    // A null source becomes an empty rectangle, which cannot lose area below, so the destination
    // stays as given.
    const ZuRect d = dstRect != nullptr ? *dstRect : ZuRect{};
    const ZuRect s = srcRect != nullptr ? *srcRect : ZuRect{};
    if (!clampSourceToTexture_) {
        return {d, s};
    }
    const ZuRect fittedSrc(std::max(s.left(), 0.0F), std::max(s.top(), 0.0F),
                           std::min(s.right(), static_cast<float>(texture.width())),
                           std::min(s.bottom(), static_cast<float>(texture.height())));
    ZuRect fittedDst = d;
    // The destination loses as many pixels as the source did, without
    // scaling; its left and top edges stay put.
    if (s.area() > fittedSrc.area()) {
        // With a texture 64 wide, a source from 50 to 80 is cut to 14 pixels and loses 16; a
        // destination 60 wide at 100 then ends at 144, even though it was drawn at double size.
        fittedDst.set(d.left(), d.top(), d.left() + d.width() - (s.width() - fittedSrc.width()),
                      d.top() + d.height() - (s.height() - fittedSrc.height()));
    }
    return {fittedDst, fittedSrc};
}

void ZuSpriteRenderer::draw(const ZuTexture* texture, const ZuRect* dstRect,
                            const ZuRect* srcRect) {
    if (texture == nullptr || !texture->isDrawable()) {
        return; // loading is the catalogue's task, never done here
    }
    applyState(texture);
    const Fitted fitted = fitRectangles(*texture, dstRect, srcRect);
    // Null is decided by the caller's pointers, because the fitted rectangle for null is empty and
    // would not mean the whole. The pointers passed lead into `fitted` and end with this call, so
    // an override that defers drawing must copy the rectangles.
    copy(texture, srcRect != nullptr ? &fitted.src.pixelRect() : nullptr,
         dstRect != nullptr ? &fitted.dst.pixelRect() : nullptr);
}

void ZuSpriteRenderer::drawEx(const ZuTexture* texture, const ZuRect* dstRect,
                              const ZuRect* srcRect, double centreX, double centreY, int mirror,
                              double angleDegrees) {
    if (texture == nullptr || !texture->isDrawable()) {
        return;
    }
    applyState(texture);
    const Fitted fitted = fitRectangles(*texture, dstRect, srcRect);
    const SDL_Point centre{saturatingToInt(centreX), saturatingToInt(centreY)};
    copyEx(texture, srcRect != nullptr ? &fitted.src.pixelRect() : nullptr,
           dstRect != nullptr ? &fitted.dst.pixelRect() : nullptr, angleDegrees, centre, mirror);
}

} // namespace VoZerada
