// The intro film: every frame of the scene drawn with cairo, turned into
// YUV and encoded with its soundtrack.

#include "tools/assetgen/audio/audio_assets.h"
#include "tools/assetgen/audio/intro_scene.h"
#include "tools/assetgen/audio/intro_soundtrack.h"
#include "tools/assetgen/audio/media_writer.h"

#include <algorithm>
#include <array>
#include <cairo.h>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>

namespace plorix::assetgen::audio {

namespace {

// Has to divide evenly by the frame rate: 44100 / 25 = 1764 samples per frame. A remainder would
// be lost in the integer division and the sound would be cut into pieces shorter than a frame.
constexpr int kFilmRateHz = 44100;

struct SurfaceFree {
    void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
struct ContextFree {
    void operator()(cairo_t* c) const { cairo_destroy(c); }
};

/// Studio-range BT.601 from an opaque cairo ARGB32 picture; chroma is the
/// mean of each 2x2 square.
void toYuv(cairo_surface_t* surface, YuvPicture& out) {
    const int w = cairo_image_surface_get_width(surface);
    const int h = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    // Odd sizes round up so the last column and row still get a chroma sample: a width of 801
    // gives 401.
    const int cw = (w + 1) / 2;
    const int ch = (h + 1) / 2;
    // The planes are resized rather than rebuilt, so a picture passed in again at the same size
    // keeps its storage.
    out.widthPx = w;
    out.heightPx = h;
    out.y.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    out.u.assign(static_cast<std::size_t>(cw) * static_cast<std::size_t>(ch), 0);
    out.v.assign(out.u.size(), 0);
    const auto pixel = [&](int x, int y) {
        std::uint32_t p = 0;
        // ARGB32 pixels are 32-bit words in the machine's own byte order, so the word is copied
        // whole and split by shifts. Rows are stepped by the stride, which may be wider than the
        // visible pixels.
        std::memcpy(&p, data + static_cast<std::ptrdiff_t>(y) * stride + x * 4, 4);
        return std::array<int, 3>{static_cast<int>((p >> 16) & 0xFF),
                                  static_cast<int>((p >> 8) & 0xFF), static_cast<int>(p & 0xFF)};
    };
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const auto [r, g, b] = pixel(x, y);
            // Fixed-point weights over 256, where 128 rounds to nearest. Black gives 16 and white
            // gives (220 * 255 + 128) >> 8 = 219, plus 16 = 235, so the result fits a byte.
            out.y[static_cast<std::size_t>(y) * static_cast<std::size_t>(w) +
                  static_cast<std::size_t>(x)] =
                static_cast<std::uint8_t>(((66 * r + 129 * g + 25 * b + 128) >> 8) + 16);
        }
    }
    for (int cy = 0; cy < ch; ++cy) {
        for (int cx = 0; cx < cw; ++cx) {
            int r = 0, g = 0, b = 0, n = 0;
            // At an odd right or bottom edge the square has fewer pixels. The limits keep reads
            // inside the picture, and `n` is at least 1 for the division below.
            for (int dy = 0; dy < 2 && 2 * cy + dy < h; ++dy) {
                for (int dx = 0; dx < 2 && 2 * cx + dx < w; ++dx) {
                    const auto p = pixel(2 * cx + dx, 2 * cy + dy);
                    r += p[0];
                    g += p[1];
                    b += p[2];
                    ++n;
                }
            }
            r /= n;
            g /= n;
            b /= n;
            const std::size_t i = static_cast<std::size_t>(cy) * static_cast<std::size_t>(cw) +
                                  static_cast<std::size_t>(cx);
            // Each row of weights sums to zero, so any grey gives exactly 128. Sums may be
            // negative before the offset: pure red gives U = -38 + 128 = 90 and V = 112 + 128 =
            // 240.
            out.u[i] = static_cast<std::uint8_t>(((-38 * r - 74 * g + 112 * b + 128) >> 8) + 128);
            out.v[i] = static_cast<std::uint8_t>(((112 * r - 94 * g - 18 * b + 128) >> 8) + 128);
        }
    }
}

// Opens the container first, then adds the video and the audio stream. The chain stops at the
// first step that fails, and the caller reads the reason from `writer.error()`.
bool openFilm(MediaWriter& writer) {
    VideoStreamSettings video;
    video.encoder = "wmv2";
    video.widthPx = IntroScene::kWidthPx;
    video.heightPx = IntroScene::kHeightPx;
    video.framesPerSecond = IntroScene::kFramesPerSecond;
    video.quantiser = 3;
    // One key frame per second of film.
    video.keyFrameInterval = IntroScene::kFramesPerSecond;
    AudioStreamSettings sound;
    sound.encoder = "wmav2";
    sound.rateHz = kFilmRateHz;
    sound.channels = 2;
    sound.bitRate = 128000;
    return writer.open("asf") && writer.addVideo(video) && writer.addAudio(sound);
}

} // namespace

// Renders the whole soundtrack, then feeds the writer frame by frame. On failure it returns false
// with a reason in `message` and leaves `out` empty; on success `message` is not touched.
bool makeIntroFilm(Bytes& out, std::string& message) {
    out.clear();
    const IntroScene scene;
    const StereoSignal sound = introSoundtrack(scene, kFilmRateHz);
    std::unique_ptr<cairo_surface_t, SurfaceFree> surface(cairo_image_surface_create(
        CAIRO_FORMAT_ARGB32, IntroScene::kWidthPx, IntroScene::kHeightPx));
    // Cairo reports a failed creation through the surface's status, not through a null pointer.
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) {
        message = "intro film: cairo could not make a picture surface";
        return false;
    }
    std::unique_ptr<cairo_t, ContextFree> cr(cairo_create(surface.get()));
    MediaWriter writer;
    if (!openFilm(writer)) {
        message = "intro film: " + writer.error();
        return false;
    }
    // Rounded, not truncated, so a product that falls just under a whole number does not lose a
    // frame: 6.0 * 25 = 150.
    const int frames =
        static_cast<int>(std::lround(IntroScene::kLengthS * IntroScene::kFramesPerSecond));
    const std::size_t samplesPerFrame =
        static_cast<std::size_t>(kFilmRateHz / IntroScene::kFramesPerSecond);
    YuvPicture picture;
    for (int frame = 0; frame < frames; ++frame) {
        // The sound of this frame's time goes first, so the muxer gets both
        // streams in time order.
        const std::size_t from = static_cast<std::size_t>(frame) * samplesPerFrame;
        // The inner min stops the unsigned subtraction from wrapping once `from` is past the end
        // of the sound. The count is then 0 and the film goes on with pictures only; a last
        // partial piece is written at its shorter length.
        const std::size_t count =
            std::min(samplesPerFrame, sound.left.size() - std::min(from, sound.left.size()));
        if (count > 0 &&
            !writer.writeAudio({sound.left.data() + from, sound.right.data() + from}, count)) {
            message = "intro film: " + writer.error();
            return false;
        }
        // Time is worked out from the frame number, not added up, so rounding errors do not
        // gather: frame 10 is at 0.4 s.
        scene.draw(cr.get(), static_cast<double>(frame) / IntroScene::kFramesPerSecond);
        // Cairo may hold back drawing, so it must be flushed before the pixels are read directly.
        cairo_surface_flush(surface.get());
        toYuv(surface.get(), picture);
        if (!writer.writeVideo(picture)) {
            message = "intro film: " + writer.error();
            return false;
        }
    }
    // A cairo context that has failed stays in its error state, so one check after the loop covers
    // every frame. In that case `finish` is not called, and the writer may have no error of its
    // own to report.
    if (cairo_status(cr.get()) != CAIRO_STATUS_SUCCESS || !writer.finish(out)) {
        message = "intro film: " +
                  (writer.error().empty() ? std::string("drawing failed") : writer.error());
        out.clear();
        return false;
    }
    return true;
}

} // namespace plorix::assetgen::audio
