/*
 * Puts a caller-drawn picture on an SDL window through the first output in a list that yields a
 * surface. present() obtains that surface, picks the target for the scaler, recomputes the layout
 * if a size or the fit changed, scales the named regions and hands their rectangles to the output.
 * wholeWindowDue_ ties these steps together: a new surface, a new size or a new fit sets it, and
 * only a completed present clears it. Pixels are converted through an intermediate copy when the
 * window's format does not give each colour its own byte.
 */
#include "engine/app/window_presenter.h"

#include "engine/render/changed_regions.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <utility>

namespace VoZerada {
namespace {

constexpr std::uint32_t kFallbackFormat = SDL_PIXELFORMAT_ARGB8888;

bool isByteMask(Uint32 mask) {
    return mask == 0x000000FFU || mask == 0x0000FF00U || mask == 0x00FF0000U || mask == 0xFF000000U;
}

/// Four bytes a pixel, each colour channel one whole byte: the pixels the
/// scaler may write straight in.
bool hasByteChannels(const SDL_PixelFormat& f) {
    // A 16-bit format fails on the pixel size, and a 10-bit channel such as 0x3FF00000 fails the
    // mask test. The inequalities reject formats in which two channels name the same byte.
    return f.BytesPerPixel == 4 && isByteMask(f.Rmask) && isByteMask(f.Gmask) &&
           isByteMask(f.Bmask) && f.Rmask != f.Gmask && f.Gmask != f.Bmask && f.Rmask != f.Bmask;
}

/// A renderer of the window and the texture it shows, with the surface the
/// picture is written in first; all of the window's size.
struct RendererOutput {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* texture = nullptr;
    SDL_Surface* surface = nullptr;

    RendererOutput() = default;
    RendererOutput(const RendererOutput&) = delete;
    RendererOutput& operator=(const RendererOutput&) = delete;
    ~RendererOutput() {
        // The texture must go before its renderer, because SDL_DestroyRenderer also frees the
        // renderer's textures and the pointer would then dangle.
        dropPixels();
        if (renderer != nullptr) {
            SDL_DestroyRenderer(renderer);
        }
    }

    void dropPixels() {
        SDL_FreeSurface(surface);
        surface = nullptr;
        if (texture != nullptr) {
            SDL_DestroyTexture(texture);
            texture = nullptr;
        }
    }

    SDL_Surface* surfaceOfWindowSize() {
        // The renderer is made on the first request, so an output that is never reached leaves the
        // window alone. A failed creation leaves the pointer null and is tried again on the next
        // call.
        if (renderer == nullptr) {
            renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
        }
        int widthPx = 0;
        int heightPx = 0;
        if (renderer == nullptr || SDL_GetRendererOutputSize(renderer, &widthPx, &heightPx) != 0 ||
            widthPx < 1 || heightPx < 1) {
            return nullptr;
        }
        // Returning the same surface while the size holds lets the presenter go on sending only
        // changed parts; a new one makes it redraw the whole window.
        if (surface != nullptr && surface->w == widthPx && surface->h == heightPx) {
            return surface;
        }
        dropPixels();
        surface = SDL_CreateRGBSurfaceWithFormat(0, widthPx, heightPx, 32, kFallbackFormat);
        texture = SDL_CreateTexture(renderer, kFallbackFormat, SDL_TEXTUREACCESS_STREAMING, widthPx,
                                    heightPx);
        // Surface and texture exist together or not at all, so a half-made pair is dropped and
        // null is returned.
        if (surface == nullptr || texture == nullptr) {
            dropPixels();
        }
        return surface;
    }

    void send(SDL_Surface* from, const std::vector<SDL_Rect>& rects) const {
        if (from != surface || texture == nullptr) {
            return;
        }
        // With a pitch of 400 bytes, a rectangle at x 10, y 2 starts at byte 2 * 400 + 10 * 4 =
        // 840. Only these parts are uploaded, but the whole texture is then drawn, since SDL does
        // not keep the back buffer's contents after a present.
        for (const SDL_Rect& rect : rects) {
            const auto* pixels = static_cast<const std::uint8_t*>(from->pixels) +
                                 static_cast<std::ptrdiff_t>(rect.y) * from->pitch +
                                 static_cast<std::ptrdiff_t>(rect.x) * 4;
            (void)SDL_UpdateTexture(texture, &rect, pixels, from->pitch);
        }
        (void)SDL_RenderCopy(renderer, texture, nullptr, nullptr);
        SDL_RenderPresent(renderer);
    }
};

SDL_Rect toSdl(const ZuPixelRect& rect) {
    return {rect.left, rect.top, rect.width(), rect.height()};
}

/// The part of `surface` the picture is scaled into.
ZuPixels pixelsWithin(SDL_Surface* surface, const ZuPixelRect& rect) {
    // SDL gives the pitch in bytes and the scaler steps in 32-bit pixels, so this holds only for
    // four-byte formats, which prepareTarget() ensures.
    const int pitchPx = surface->pitch / 4;
    return {static_cast<std::uint32_t*>(surface->pixels) +
                static_cast<std::ptrdiff_t>(rect.top) * pitchPx + rect.left,
            rect.width(), rect.height(), pitchPx};
}

ZuPixelRect movedBy(ZuPixelRect rect, int dx, int dy) {
    return {rect.left + dx, rect.top + dy, rect.right + dx, rect.bottom + dy};
}

} // namespace

ZuWindowOutput windowSurfaceOutput(SDL_Window* window) {
    return {"the window's own surface", [window] { return SDL_GetWindowSurface(window); },
            [window](SDL_Surface*, const std::vector<SDL_Rect>& rects) {
                (void)SDL_UpdateWindowSurfaceRects(window, rects.data(),
                                                   static_cast<int>(rects.size()));
            }};
}

ZuWindowOutput windowRendererOutput(SDL_Window* window) {
    // Both callbacks share one RendererOutput, which cannot be copied, while std::function needs
    // copyable captures. The renderer lives until the last copy of either callback is gone.
    auto output = std::make_shared<RendererOutput>();
    output->window = window;
    return {"a renderer of the window", [output] { return output->surfaceOfWindowSize(); },
            [output](SDL_Surface* surface, const std::vector<SDL_Rect>& rects) {
                output->send(surface, rects);
            }};
}

ZuWindowPresenter::ZuWindowPresenter(SDL_Window* window)
    : ZuWindowPresenter(
          {windowSurfaceOutput(window), windowRendererOutput(window)},
          [](const std::string& line) { std::fprintf(stderr, "%s\n", line.c_str()); }) {}

ZuWindowPresenter::ZuWindowPresenter(std::vector<ZuWindowOutput> outputs,
                                     std::function<void(const std::string& line)> report)
    : outputs_(std::move(outputs)), report_(std::move(report)) {}

// Only the conversion copy is owned here; surface_ belongs to the output. SDL_FreeSurface accepts
// null.
ZuWindowPresenter::~ZuWindowPresenter() {
    SDL_FreeSurface(byteChannelCopy_);
}

void ZuWindowPresenter::setFit(ZuPictureFit fit) {
    if (fit != fit_) {
        fit_ = fit;
        wholeWindowDue_ = true;
    }
}

SDL_Surface* ZuWindowPresenter::outputSurface() {
    while (outputIndex_ < outputs_.size()) {
        const ZuWindowOutput& output = outputs_[outputIndex_];
        SDL_Surface* surface = output.surface();
        // An output that has given a surface once is kept for good, and its later nulls are passed
        // to the caller without a report. The flag is still false whenever the index advances, so
        // the next output starts untried.
        if (surface != nullptr || outputGaveSurface_) {
            // One that worked before is only failing for a moment.
            outputGaveSurface_ = outputGaveSurface_ || surface != nullptr;
            return surface;
        }
        const bool last = outputIndex_ + 1 == outputs_.size();
        if (report_) {
            report_("The game cannot be shown on " + output.name + " (" + SDL_GetError() + "); " +
                    (last ? std::string("nothing else can show it, the window stays as it is.")
                          : "it is shown on " + outputs_[outputIndex_ + 1].name + " instead."));
        }
        // After the last output fails, the index equals the list's size, so later calls skip the
        // loop and return null without reporting again.
        ++outputIndex_;
    }
    return nullptr;
}

SDL_Surface* ZuWindowPresenter::windowSurface() {
    SDL_Surface* surface = outputSurface();
    if (surface == nullptr) {
        return nullptr;
    }
    // The size is compared with stored values as well as the pointer, because a new surface may be
    // allocated at the old one's address. surface_ is only compared, never dereferenced, so it may
    // be stale.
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
    if (surface == nullptr || !hasByteChannels(*surface->format)) {
        return kFallbackFormat;
    }
    const SDL_PixelFormat& f = *surface->format;
    if (f.Rmask == 0x00FF0000U && f.Gmask == 0x0000FF00U && f.Bmask == 0x000000FFU) {
        return kFallbackFormat;
    }
    return f.format;
}

std::uint32_t* ZuWindowPresenter::picture(int widthPx, int heightPx) {
    if (widthPx < 1 || heightPx < 1) {
        // Zero sizes make present() return false until a valid picture is asked for; the buffer
        // itself is left alone.
        pictureWidthPx_ = pictureHeightPx_ = 0;
        return nullptr;
    }
    pictureWidthPx_ = widthPx;
    pictureHeightPx_ = heightPx;
    picture_.resize(static_cast<std::size_t>(widthPx) * static_cast<std::size_t>(heightPx));
    return picture_.data();
}

bool ZuWindowPresenter::prepareTarget(SDL_Surface* surface) {
    // A null byteChannelCopy_ tells present() and send() that the scaler writes straight into the
    // window's surface, so a leftover copy must be freed here.
    if (hasByteChannels(*surface->format)) {
        SDL_FreeSurface(byteChannelCopy_);
        byteChannelCopy_ = nullptr;
        return true;
    }
    if (byteChannelCopy_ == nullptr || byteChannelCopy_->w != surface->w ||
        byteChannelCopy_->h != surface->h) {
        SDL_FreeSurface(byteChannelCopy_);
        byteChannelCopy_ =
            SDL_CreateRGBSurfaceWithFormat(0, surface->w, surface->h, 32, kFallbackFormat);
        // The copy's format has alpha, for which SDL blends by default; without this the blit
        // would mix the picture with the window's old pixels.
        if (byteChannelCopy_ != nullptr) {
            (void)SDL_SetSurfaceBlendMode(byteChannelCopy_, SDL_BLENDMODE_NONE);
        }
    }
    return byteChannelCopy_ != nullptr;
}

bool ZuWindowPresenter::present(const std::vector<ZuPixelRect>& changedParts) {
    SDL_Surface* surface = windowSurface();
    const ZuConstPixels picture{picture_.data(), pictureWidthPx_, pictureHeightPx_,
                                pictureWidthPx_};
    // The order matters: prepareTarget() dereferences the surface. Returning early leaves
    // wholeWindowDue_ set, so a due redraw is carried out by a later present.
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
    // When the whole window is due, the caller's list is replaced by one rectangle covering the
    // picture, so even an empty list then draws.
    const std::vector<ZuPixelRect> changed =
        wholeWindowDue_ ? std::vector<ZuPixelRect>{{0, 0, picture.widthPx, picture.heightPx}}
                        : changedParts;
    if (changed.empty()) {
        return false;
    }
    SDL_Surface* target = byteChannelCopy_ != nullptr ? byteChannelCopy_ : surface;
    std::vector<SDL_Rect> rects;
    if (wholeWindowDue_) {
        rects = fillBars(target);
    }
    // The lock comes after the bars are filled and before the pixel pointer is read, as that
    // pointer is only dependable on a locked surface. It is released before send(), because SDL
    // must not blit from a locked surface.
    const bool locked = SDL_MUSTLOCK(target) && SDL_LockSurface(target) == 0;
    const ZuPixels inFit = pixelsWithin(target, fitted_);
    // Each region goes from picture pixels to pixels of the fitted rectangle, then to window
    // pixels. With fitted_ starting at (240, 0), a scaled region from (10, 20) to (30, 40) is sent
    // as x 250, y 20, 20 wide and 20 high.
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
    wholeWindowDue_ = false;
    ++framesShown_;
    return true;
}

std::vector<SDL_Rect> ZuWindowPresenter::fillBars(SDL_Surface* target) const {
    const ZuPixelRect& f = fitted_;
    // The top and bottom bars take the full width and the side bars only the height between them,
    // so none overlap. For a picture from x 240 to 1680 filling the height of a 1920 by 1080
    // window, only the two side bars, each 240 wide, are not empty.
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
    if (byteChannelCopy_ != nullptr) {
        // SDL converts each pixel to the window's kind, whatever its channels.
        for (const SDL_Rect& rect : rects) {
            // SDL_BlitSurface writes the clipped rectangle back into its destination argument, so
            // it gets copies. Source and destination match because the copy has the window's size.
            SDL_Rect from = rect;
            SDL_Rect to = rect;
            SDL_BlitSurface(byteChannelCopy_, &from, surface, &to);
        }
    }
    // The index is in range here, since present() calls this only after outputSurface() returned a
    // surface from that same output.
    outputs_[outputIndex_].send(surface, rects);
}

} // namespace VoZerada
