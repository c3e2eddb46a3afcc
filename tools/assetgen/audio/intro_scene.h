#pragma once
// The intro film's story: on a night-blue field, glossy blocks fall letter
// by letter and stack into "PLORIX" and, smaller, "BLOCKS"; when the last
// block lands the logo flashes, a shine sweeps across it and sparks
// twinkle, then the picture fades to black.

#include <cairo.h>
#include <vector>

namespace plorix::assetgen::audio {

struct Rgb {
    double r, g, b;
};

/// One block of the logo and its fall.
struct FallingBlock {
    double xPx = 0;    ///< left edge where it comes to rest
    double yPx = 0;    ///< top edge where it comes to rest
    double sizePx = 0; ///< edge length
    double startS = 0; ///< when it appears above the picture
    double landS = 0;  ///< when it comes to rest
    Rgb colour{};
    int word = 0;   ///< 0 "PLORIX", 1 "BLOCKS"
    int letter = 0; ///< index within its word
    int row = 0;    ///< glyph row, 0 at the top
};

class IntroScene {
public:
    static constexpr int kWidthPx = 800;
    static constexpr int kHeightPx = 600;
    static constexpr int kFramesPerSecond = 25;
    static constexpr double kLengthS = 6.0;
    /// The last block has landed; the logo flashes.
    static constexpr double kCompleteS = 3.7;
    static constexpr double kFadeOutS = 5.3;

    IntroScene();

    [[nodiscard]] const std::vector<FallingBlock>& blocks() const { return blocks_; }
    /// Draws the picture at `tS` seconds over the whole surface of `cr`.
    void draw(cairo_t* cr, double tS) const;

private:
    void drawBackground(cairo_t* cr, double tS) const;
    void drawBlocks(cairo_t* cr, double tS) const;
    void drawShine(cairo_t* cr, double tS) const;
    void drawSparks(cairo_t* cr, double tS) const;

    std::vector<FallingBlock> blocks_;
    struct Star {
        double x, y, size, phase;
    };
    std::vector<Star> stars_;
};

} // namespace plorix::assetgen::audio
