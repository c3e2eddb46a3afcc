#pragma once
// Shows the off-screen picture in the window: scaled to the largest
// rectangle of its shape with black bars around it (or over the whole
// client area when stretching is chosen), and only the parts that changed
// since the picture shown before, as the caller names them.
// Sending a whole window every frame costs more than drawing the picture
// does on machines without a graphics card, and nothing on most frames.

#include "engine/render/picture_fit.h"
#include "engine/render/picture_scaler.h"

#include <SDL.h>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace VoZerada {

/// One way pixels reach the window: a surface of the window's size to
/// write them in, and the sending of some of its rectangles.
struct ZuWindowOutput {
    std::string name; ///< what the failure report calls it
    /// Null when this way has no surface; SDL_GetError says why.
    std::function<SDL_Surface*()> surface;
    std::function<void(SDL_Surface* surface, const std::vector<SDL_Rect>& rects)> send;
};

/// The window's own surface, as SDL makes it.
[[nodiscard]] ZuWindowOutput windowSurfaceOutput(SDL_Window* window);
/// A renderer of the window, any but SDL's software one (which needs the
/// window's surface), showing a streaming texture. Made when first asked.
[[nodiscard]] ZuWindowOutput windowRendererOutput(SDL_Window* window);

class ZuWindowPresenter {
public:
    /// `window` is not owned and must outlive the presenter. The picture
    /// goes to the window's surface or, where the window has none, through
    /// a renderer; failures are said on standard error.
    explicit ZuWindowPresenter(SDL_Window* window);
    /// The picture goes to the first of `outputs` that gives a surface the
    /// first time it is asked; each one passed over, and the failure of the
    /// last, is said to `report` once, one line each.
    ZuWindowPresenter(std::vector<ZuWindowOutput> outputs,
                      std::function<void(const std::string& line)> report);
    ~ZuWindowPresenter();
    ZuWindowPresenter(const ZuWindowPresenter&) = delete;
    ZuWindowPresenter& operator=(const ZuWindowPresenter&) = delete;

    /// The SDL pixel format the picture is to be written in: ARGB8888 where
    /// the window's pixels have its byte order (X11's usual XRGB8888), the
    /// window's own where it has other channels of a byte each in four
    /// bytes, else ARGB8888 (which is then converted for the window: the
    /// scaler's blending byte by byte would mix the bits of 10-bit
    /// channels).
    [[nodiscard]] std::uint32_t pictureFormat();

    /// The picture the window shows, `widthPx` by `heightPx` pixels in
    /// pictureFormat(), rows packed, kept from one present to the next.
    /// Asked for at another size, its pixels are undefined until written.
    /// Valid until the next call. Null for sizes below 1.
    [[nodiscard]] std::uint32_t* picture(int widthPx, int heightPx);

    /// Scales the parts `changed` of the picture into the window and sends
    /// them; all of it, bars and all, when the window is due whole. True
    /// when anything was sent; false when nothing changed, no picture was
    /// given, or the window has no surface to draw on.
    bool present(const std::vector<ZuPixelRect>& changed);

    /// The window lost what it showed, or changed size: the next present
    /// sends the whole picture.
    void invalidate() { wholeWindowDue_ = true; }

    /// Keeping the picture's shape (the default) or stretching it; a change
    /// sends the whole window at the next present.
    void setFit(ZuPictureFit fit);
    [[nodiscard]] ZuPictureFit fit() const { return fit_; }

    /// Presents that sent something, since construction.
    [[nodiscard]] std::uint64_t framesShown() const { return framesShown_; }

private:
    /// The window's surface, made anew by SDL after a size change.
    [[nodiscard]] SDL_Surface* windowSurface();
    /// The current output's surface; an output that has never given one
    /// is said and passed over for the next.
    [[nodiscard]] SDL_Surface* outputSurface();
    /// Where the scaler writes: the window's surface, or a copy of it in
    /// ARGB8888 when the window has pixels of another kind.
    [[nodiscard]] bool prepareTarget(SDL_Surface* surface);
    /// Blackens the window outside the picture; the bars' rectangles.
    [[nodiscard]] std::vector<SDL_Rect> fillBars(SDL_Surface* target) const;
    void send(SDL_Surface* surface, const std::vector<SDL_Rect>& rects);

    std::vector<ZuWindowOutput> outputs_;
    std::size_t outputIndex_ = 0;
    bool outputGaveSurface_ = false;
    std::function<void(const std::string&)> report_;
    SDL_Surface* surface_ = nullptr; // the output's; owned by it
    SDL_Surface* byteChannelCopy_ = nullptr;
    int surfaceWidthPx_ = 0;
    int surfaceHeightPx_ = 0;
    bool wholeWindowDue_ = true;
    std::uint64_t framesShown_ = 0;
    ZuPictureFit fit_ = ZuPictureFit::KeepShape;
    ZuPixelRect fitted_; // where the picture goes in the window
    ZuPictureScaler scaler_;
    int scaledFromWidthPx_ = 0;
    int scaledFromHeightPx_ = 0;
    std::vector<std::uint32_t> picture_;
    int pictureWidthPx_ = 0;
    int pictureHeightPx_ = 0;
};

} // namespace VoZerada
