/*
 * Keeps two picture buffers, the one being written and the one last shown, and scales only their
 * differences into the window's surface. A frame runs as nextPicture, the caller's writing of the
 * pixels, then present, which swaps the buffers once the result is sent. A single flag,
 * wholeWindowDue_, forces a full redraw after a change of surface, fit or picture size, and stays
 * set until a present succeeds.
 */
#include "engine/app/window_presenter.h"

#include "engine/render/changed_regions.h"

#include <algorithm>

namespace VoZerada {
namespace {

constexpr std::uint32_t kFallbackFormat = SDL_PIXELFORMAT_ARGB8888;

SDL_Rect toSdl(const ZuPixelRect& rect) {
    return {rect.left, rect.top, rect.width(), rect.height()};
}

/// The part of `surface` the picture is scaled into.
ZuPixels pixelsWithin(SDL_Surface* surface, const ZuPixelRect& rect) {
    // SDL's pitch is in bytes and may include padding; the scaler's is in four-byte pixels.
    const int pitchPx = surface->pitch / 4;
    return {static_cast<std::uint32_t*>(surface->pixels) +
                static_cast<std::ptrdiff_t>(rect.top) * pitchPx + rect.left,
            rect.width(), rect.height(), pitchPx};
}

ZuPixelRect movedBy(ZuPixelRect rect, int dx, int dy) {
    return {rect.left + dx, rect.top + dy, rect.right + dx, rect.bottom + dy};
}

} // namespace

ZuWindowPresenter::ZuWindowPresenter(SDL_Window* window) : window_(window) {}

// Only the copy is freed, since the window's surface belongs to SDL. SDL_FreeSurface accepts null.
ZuWindowPresenter::~ZuWindowPresenter() {
    SDL_FreeSurface(fourByteCopy_);
}

void ZuWindowPresenter::setFit(ZuPictureFit fit) {
    if (fit != fit_) {
        fit_ = fit;
        wholeWindowDue_ = true;
    }
}

SDL_Surface* ZuWindowPresenter::windowSurface() {
    SDL_Surface* surface = SDL_GetWindowSurface(window_);
    if (surface == nullptr) {
        return nullptr;
    }
    // The size is compared as well as the pointer, because a new surface may be allocated at the
    // old one's address.
    if (surface != surface_ || surface->w != surfaceWidthPx_ || surface->h != surfaceHeightPx_) {
        surface_ = surface;
        surfaceWidthPx_ = surface->w;
        surfaceHeightPx_ = surface->h;
        wholeWindowDue_ = true;
    }
    return surface;
}

std::uint32_t ZuWindowPresenter::pictureFormat() {
    const SDL_Surface* surface = windowSurface();
    if (surface == nullptr || surface->format->BytesPerPixel != 4) {
        return kFallbackFormat;
    }
    const SDL_PixelFormat& f = *surface->format;
    // Only the colour masks are compared, so a window format that differs from ARGB8888 just in
    // its unused top byte still takes the fallback format.
    if (f.Rmask == 0x00FF0000U && f.Gmask == 0x0000FF00U && f.Bmask == 0x000000FFU) {
        return kFallbackFormat;
    }
    return f.format;
}

std::uint32_t* ZuWindowPresenter::nextPicture(int widthPx, int heightPx) {
    if (widthPx < 1 || heightPx < 1) {
        nextWidthPx_ = nextHeightPx_ = 0;
        return nullptr;
    }
    nextWidthPx_ = widthPx;
    nextHeightPx_ = heightPx;
    // The buffer is not cleared: after a swap it holds an older picture, so the caller has to
    // write every pixel and not just what changed.
    next_.resize(static_cast<std::size_t>(widthPx) * static_cast<std::size_t>(heightPx));
    return next_.data();
}

// Drops the copy when the window itself has four-byte pixels, so a non-null fourByteCopy_
// afterwards tells present and send that a conversion is needed. The copy is remade when the
// window's size changes.
bool ZuWindowPresenter::prepareTarget(SDL_Surface* surface) {
    if (surface->format->BytesPerPixel == 4) {
        SDL_FreeSurface(fourByteCopy_);
        fourByteCopy_ = nullptr;
        return true;
    }
    if (fourByteCopy_ == nullptr || fourByteCopy_->w != surface->w ||
        fourByteCopy_->h != surface->h) {
        SDL_FreeSurface(fourByteCopy_);
        fourByteCopy_ =
            SDL_CreateRGBSurfaceWithFormat(0, surface->w, surface->h, 32, kFallbackFormat);
        // Surfaces with an alpha channel blend by default; turning that off makes the blit in send
        // a plain copy, whatever the picture's alpha bytes hold.
        if (fourByteCopy_ != nullptr) {
            (void)SDL_SetSurfaceBlendMode(fourByteCopy_, SDL_BLENDMODE_NONE);
        }
    }
    return fourByteCopy_ != nullptr;
}

bool ZuWindowPresenter::present() {
    SDL_Surface* surface = windowSurface();
    const ZuConstPixels picture{next_.data(), nextWidthPx_, nextHeightPx_, nextWidthPx_};
    if (surface == nullptr || picture.widthPx < 1 || !prepareTarget(surface)) {
        return false;
    }
    if (picture.widthPx != scaledFromWidthPx_ || picture.heightPx != scaledFromHeightPx_ ||
        wholeWindowDue_) {
        fitted_ = fittedPicture(surface->w, surface->h, picture.widthPx, picture.heightPx, fit_);
        scaler_.setSizes(picture.widthPx, picture.heightPx, fitted_.width(), fitted_.height());
        scaledFromWidthPx_ = picture.widthPx;
        scaledFromHeightPx_ = picture.heightPx;
        wholeWindowDue_ = true; // the bars move with the picture
    }
    if (fitted_.empty()) {
        return false;
    }
    const ZuConstPixels shown{shown_.data(), shownWidthPx_, shownHeightPx_, shownWidthPx_};
    // Regions are compared only when no full redraw is due. A new picture size has set the flag
    // above, so both pictures have equal sizes whenever changedRegions is called.
    const std::vector<ZuPixelRect> changed =
        wholeWindowDue_ ? std::vector<ZuPixelRect>{{0, 0, picture.widthPx, picture.heightPx}}
                        : changedRegions(shown, picture);
    if (changed.empty()) {
        return false;
    }
    SDL_Surface* target = fourByteCopy_ != nullptr ? fourByteCopy_ : surface;
    std::vector<SDL_Rect> rects;
    if (wholeWindowDue_) {
        rects = fillBars(target);
    }
    // Remembers whether the lock was taken, so that it is released exactly then. The unlock must
    // precede send, as SDL refuses to blit from a locked surface.
    const bool locked = SDL_MUSTLOCK(target) && SDL_LockSurface(target) == 0;
    const ZuPixels inFit = pixelsWithin(target, fitted_);
    for (const ZuPixelRect& region : changed) {
        const ZuPixelRect inPicture =
            scaledRegion(region, picture.widthPx, picture.heightPx, inFit.widthPx, inFit.heightPx);
        scaler_.scale(picture, inFit, inPicture);
        rects.push_back(toSdl(movedBy(inPicture, fitted_.left, fitted_.top)));
    }
    if (locked) {
        SDL_UnlockSurface(target);
    }
    send(surface, rects);

    // Swapping avoids copying the picture; the old shown buffer becomes the storage for the next
    // one.
    std::swap(shown_, next_);
    shownWidthPx_ = nextWidthPx_;
    shownHeightPx_ = nextHeightPx_;
    wholeWindowDue_ = false;
    ++framesShown_;
    return true;
}

// The side bars span only the picture's height, so the corners belong to the top and bottom bars
// and no pixel is filled twice. With fitted_ from (0, 75) to (800, 525) in an 800 x 600 window,
// the bars are rows 0 to 74 and 525 to 599, and the empty side bars are skipped.
std::vector<SDL_Rect> ZuWindowPresenter::fillBars(SDL_Surface* target) const {
    const ZuPixelRect& f = fitted_;
    const std::vector<ZuPixelRect> bars = {
        {0, 0, target->w, f.top},
        {0, f.bottom, target->w, target->h},
        {0, f.top, f.left, f.bottom},
        {f.right, f.top, target->w, f.bottom},
    };
    const Uint32 black = SDL_MapRGB(target->format, 0, 0, 0);
    std::vector<SDL_Rect> filled;
    for (const ZuPixelRect& bar : bars) {
        if (!bar.empty()) {
            const SDL_Rect rect = toSdl(bar);
            (void)SDL_FillRect(target, &rect, black);
            filled.push_back(rect);
        }
    }
    return filled;
}

void ZuWindowPresenter::send(SDL_Surface* surface, const std::vector<SDL_Rect>& rects) {
    if (fourByteCopy_ != nullptr) {
        for (const SDL_Rect& rect : rects) {
            SDL_Rect from = rect;
            // SDL writes the clipped rectangle back into the destination argument, so the blit
            // works on copies and `rects` stays intact for the update below.
            SDL_Rect to = rect;
            SDL_BlitSurface(fourByteCopy_, &from, surface, &to);
        }
    }
    SDL_UpdateWindowSurfaceRects(window_, rects.data(), static_cast<int>(rects.size()));
}

} // namespace VoZerada
