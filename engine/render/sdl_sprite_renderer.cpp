/*
 * Turns each draw call into a self-contained ZuDrawOp for submit, which carries it out at once
 * outside a frame and stores it inside one. finishFrame compares the stored list with the previous
 * one through changedArea and replays it cut to the parts that differ, or whole when there is
 * nothing to compare with. If a stored texture is released mid-frame, the release observer draws
 * the list while the SDL texture still exists, and later operations are drawn as they arrive.
 * Since execute leaves its own clip set in SDL, restoreClip ends a batch.
 */
#include "engine/render/sdl_sprite_renderer.h"

#include "engine/render/texture.h"

#include <algorithm>

namespace VoZerada {
namespace {

SDL_Rect toSdlRect(const ZuPixelRect& r) {
    return {r.left, r.top, r.width(), r.height()};
}

/// `a` cut to `b`; false when nothing is left.
bool cut(SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect result{};
    if (SDL_IntersectRect(&a, &b, &result) != SDL_TRUE) {
        return false;
    }
    // `a` changes only on success, so a failed cut leaves the caller's rectangle as it was.
    a = result;
    return true;
}

// The comparisons are strict, so rectangles that merely share an edge do not overlap: one ending
// at right 10 and one starting at left 10 give false.
bool overlaps(const ZuPixelRect& a, const ZuPixelRect& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

} // namespace

ZuSDLSpriteRenderer::ZuSDLSpriteRenderer(SDL_Renderer* renderer) : renderer_(renderer) {}

ZuSDLSpriteRenderer::~ZuSDLSpriteRenderer() {
    // The observer captures `this`; left in place after destruction mid-frame, it would be called
    // on a dead object by the next texture release.
    if (inFrame_) {
        ZuTexture::setReleaseObserver({});
    }
}

// Takes a snapshot of colour, blend mode and clip, because the setters may change them before
// finishFrame replays the operation. The rectangles are copied by value, since `src` and `dst`
// point into a local of draw or drawEx; the whole flags stand in for null pointers.
ZuDrawOp ZuSDLSpriteRenderer::textureOp(ZuDrawOp::Kind kind, const ZuTexture* texture,
                                        const SDL_Rect* src, const SDL_Rect* dst) const {
    ZuDrawOp op;
    op.kind = kind;
    op.texture = texture;
    op.textureStamp = texture->contentStamp();
    op.wholeSource = src == nullptr;
    op.src = src != nullptr ? *src : SDL_Rect{};
    op.wholeTarget = dst == nullptr;
    op.dst = dst != nullptr ? *dst : SDL_Rect{};
    op.colour = {toColourChannel(red()), toColourChannel(green()), toColourChannel(blue()),
                 toColourChannel(alpha())};
    op.blendMode = blendMode();
    op.clipped = sdlClip_.has_value();
    op.clip = sdlClip_.value_or(SDL_Rect{});
    return op;
}

void ZuSDLSpriteRenderer::copy(const ZuTexture* texture, const SDL_Rect* src, const SDL_Rect* dst) {
    ZuDrawOp op = textureOp(ZuDrawOp::Kind::Copy, texture, src, dst);
    // Blending an opaque picture at full alpha gives the picture itself:
    // copying it is the same and much cheaper. (Not for turned drawings:
    // their corners are see-through, and SDL would mask them pixel by pixel.)
    if (op.blendMode == SDL_BLENDMODE_BLEND && texture->isOpaque() && alpha() >= 1.0) {
        op.blendMode = SDL_BLENDMODE_NONE;
    }
    submit(op);
}

void ZuSDLSpriteRenderer::copyEx(const ZuTexture* texture, const SDL_Rect* src, const SDL_Rect* dst,
                                 double angleDegrees, const SDL_Point& centre, int mirror) {
    ZuDrawOp op = textureOp(ZuDrawOp::Kind::CopyEx, texture, src, dst);
    op.angleDegrees = angleDegrees;
    op.centre = centre;
    op.flip = SDL_FLIP_NONE;
    if ((mirror & ZuMirrorHorizontal) != 0) {
        op.flip |= SDL_FLIP_HORIZONTAL;
    }
    if ((mirror & ZuMirrorVertical) != 0) {
        op.flip |= SDL_FLIP_VERTICAL;
    }
    submit(op);
}

void ZuSDLSpriteRenderer::clear(double red, double green, double blue) {
    // A clear ignores the clip, as SDL's does.
    ZuDrawOp op;
    op.kind = ZuDrawOp::Kind::Fill;
    op.colour = {toColourChannel(red), toColourChannel(green), toColourChannel(blue), 255};
    op.blendMode = SDL_BLENDMODE_NONE;
    submit(op);
}

void ZuSDLSpriteRenderer::fillBlended(double red, double green, double blue, double alpha) {
    ZuDrawOp op;
    op.kind = ZuDrawOp::Kind::Fill;
    op.colour = {toColourChannel(red), toColourChannel(green), toColourChannel(blue),
                 toColourChannel(alpha)};
    op.blendMode = SDL_BLENDMODE_BLEND;
    op.clipped = sdlClip_.has_value();
    op.clip = sdlClip_.value_or(SDL_Rect{});
    submit(op);
}

void ZuSDLSpriteRenderer::setClipRect(const ZuRect& rect) {
    ZuSpriteRenderer::setClipRect(rect);
    // With an empty rectangle sdlClip_ keeps its earlier value, so later operations still carry
    // the previous clip although clipRect() returns the empty one.
    if (rect.area() > 0.0) {
        sdlClip_ = rect.pixelRect();
        SDL_RenderSetClipRect(renderer_, &rect.pixelRect());
    }
}

void ZuSDLSpriteRenderer::clearClipRect() {
    ZuSpriteRenderer::clearClipRect();
    sdlClip_.reset();
    SDL_RenderSetClipRect(renderer_, nullptr);
}

void ZuSDLSpriteRenderer::restoreClip() {
    SDL_RenderSetClipRect(renderer_, sdlClip_.has_value() ? &*sdlClip_ : nullptr);
}

void ZuSDLSpriteRenderer::submit(ZuDrawOp op) {
    if (!inFrame_) {
        execute(op, nullptr);
        restoreClip();
        return;
    }
    placeDrawOp(op, frameWidthPx_, frameHeightPx_);
    if (drawnEarly_) {
        execute(op, nullptr);
    }
    // Stored even when just drawn after an early draw: the full list becomes lastFrame_, which the
    // next frame is compared with.
    frame_.push_back(op);
}

// Sets clip, colour and blend mode anew for each operation, so replay does not depend on what was
// drawn before. The operation's clip and `within` are intersected: a clip of 100 by 100 at (0, 0)
// and a part from (80, 80) to (120, 120) leave 20 by 20 pixels at (80, 80).
void ZuSDLSpriteRenderer::execute(const ZuDrawOp& op, const ZuPixelRect* within) {
    SDL_Rect clip = op.clipped ? op.clip : SDL_Rect{};
    bool clipped = op.clipped;
    if (within != nullptr) {
        const SDL_Rect part = toSdlRect(*within);
        if (!clipped) {
            clip = part;
            clipped = true;
        } else if (!cut(clip, part)) {
            return;
        }
    }
    SDL_RenderSetClipRect(renderer_, clipped ? &clip : nullptr);
    if (op.kind == ZuDrawOp::Kind::Fill) {
        SDL_SetRenderDrawBlendMode(renderer_, static_cast<SDL_BlendMode>(op.blendMode));
        SDL_SetRenderDrawColor(renderer_, op.colour[0], op.colour[1], op.colour[2], op.colour[3]);
        // A null rectangle fills the whole target, so the clip set above is what limits the fill.
        SDL_RenderFillRect(renderer_, nullptr);
        return;
    }
    SDL_Texture* texture = op.texture->sdlTexture();
    // SDL keeps modulation and blend mode in the texture, so values from its previous draw would
    // otherwise carry over.
    SDL_SetTextureColorMod(texture, op.colour[0], op.colour[1], op.colour[2]);
    SDL_SetTextureAlphaMod(texture, op.colour[3]);
    SDL_SetTextureBlendMode(texture, static_cast<SDL_BlendMode>(op.blendMode));
    const SDL_Rect* src = op.wholeSource ? nullptr : &op.src;
    // The target rectangle stays whole even when only a part is redrawn; the clip does the
    // cutting, so the scaling from source to target is unchanged.
    const SDL_Rect* dst = op.wholeTarget ? nullptr : &op.dst;
    if (op.kind == ZuDrawOp::Kind::Copy) {
        SDL_RenderCopy(renderer_, texture, src, dst);
    } else {
        SDL_RenderCopyEx(renderer_, texture, src, dst, op.angleDegrees, &op.centre,
                         static_cast<SDL_RendererFlip>(op.flip));
    }
}

void ZuSDLSpriteRenderer::beginFrame(int widthPx, int heightPx) {
    inFrame_ = true;
    drawnEarly_ = false;
    frameWidthPx_ = widthPx;
    frameHeightPx_ = heightPx;
    frame_.clear();
    // There is one observer for the process, so only one renderer can be within a frame at a time;
    // a second beginFrame elsewhere would replace this one.
    ZuTexture::setReleaseObserver([this](const ZuTexture& texture) { textureReleasing(texture); });
}

void ZuSDLSpriteRenderer::textureReleasing(const ZuTexture& texture) {
    // After an early draw nothing is pending, as submit carries out each further operation itself.
    if (drawnEarly_) {
        return;
    }
    const bool used = std::any_of(frame_.begin(), frame_.end(), [&texture](const ZuDrawOp& op) {
        return op.texture == &texture;
    });
    if (used) {
        drawFrameEarly();
    }
}

// Setting drawnEarly_ also makes submit draw the rest of the frame directly and keeps finishFrame
// from drawing the list a second time.
void ZuSDLSpriteRenderer::drawFrameEarly() {
    drawWhole(frame_);
    drawnEarly_ = true;
}

void ZuSDLSpriteRenderer::drawWhole(const std::vector<ZuDrawOp>& ops) {
    for (const ZuDrawOp& op : ops) {
        execute(op, nullptr);
    }
}

// Operations form the outer loop so that, within each part, later drawings still land on top of
// earlier ones. The parts must not share pixels, or a blended operation would be laid twice where
// they meet.
void ZuSDLSpriteRenderer::drawWithin(const std::vector<ZuPixelRect>& parts) {
    for (const ZuDrawOp& op : frame_) {
        if (!op.drawsAlikeWhenCut) {
            // It lies wholly inside the parts or wholly outside them.
            const bool inside =
                std::any_of(parts.begin(), parts.end(),
                            [&op](const ZuPixelRect& part) { return overlaps(op.bounds, part); });
            // Drawn once however many parts it touches; once per part would blend it repeatedly.
            if (inside) {
                execute(op, nullptr);
            }
            continue;
        }
        for (const ZuPixelRect& part : parts) {
            if (overlaps(op.bounds, part)) {
                execute(op, &part);
            }
        }
    }
}

// Removes the observer first, then takes one of three ways: leave the target alone, draw or report
// the whole target, or redraw the changed parts.
std::vector<ZuPixelRect> ZuSDLSpriteRenderer::finishFrame() {
    ZuTexture::setReleaseObserver({});
    inFrame_ = false;
    const bool sameSize = lastWidthPx_ == frameWidthPx_ && lastHeightPx_ == frameHeightPx_;
    std::vector<ZuPixelRect> changed;
    // An empty frame counts as nothing drawn only if the target still holds a known picture of the
    // same size; otherwise it goes through the whole-target branch. The early return below skips
    // the swap, so lastFrame_ survives.
    drewNothing_ = frame_.empty() && lastFrameKnown_ && sameSize;
    drawnAtOnce_ = false;
    if (drewNothing_) {
        // The picture stays as the last frame left it, and the next frame
        // is compared with that one.
        restoreClip();
        return changed;
    }
    if (drawnEarly_ || !lastFrameKnown_ || !sameSize) {
        if (!drawnEarly_) {
            drawWhole(frame_);
        }
        // A target without pixels yields no changed part instead of an empty rectangle.
        if (frameWidthPx_ > 0 && frameHeightPx_ > 0) {
            changed.push_back({0, 0, frameWidthPx_, frameHeightPx_});
        }
    } else {
        changed = changedArea(lastFrame_, frame_, frameWidthPx_, frameHeightPx_);
        drawWithin(changed);
    }
    // Must be read before the next line resets drawnEarly_.
    drawnAtOnce_ = drawnEarly_;
    drawnEarly_ = false;
    // Swapping hands the list over without copying, and the old vector's storage is reused for the
    // next frame.
    std::swap(lastFrame_, frame_);
    frame_.clear();
    lastFrameKnown_ = true;
    lastWidthPx_ = frameWidthPx_;
    lastHeightPx_ = frameHeightPx_;
    restoreClip();
    return changed;
}

// After a frame that drew nothing, lastFrame_ is still the list of the frame before it, and that
// is what gets drawn.
void ZuSDLSpriteRenderer::drawLastFrameWhole() {
    drawWhole(lastFrame_);
    restoreClip();
}

} // namespace VoZerada
