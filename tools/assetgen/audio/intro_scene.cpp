/*
 * Builds a fixed timetable of falling blocks once, then paints the picture for any requested time
 * from it. The constructor turns two words into blocks with a resting place, a start and a landing
 * time, and scatters the stars. Drawing changes none of this and uses fixed noise seeds, so frames
 * can be drawn in any order and come out the same. Each picture is layered as sky, stars and glow,
 * blocks, shine, sparks and finally a black veil for the fades. The flash, shine and sparks follow
 * a fixed completion time, not the blocks themselves, so the timetable has to be finished by then.
 */
#include "tools/assetgen/audio/intro_scene.h"

#include "tools/assetgen/audio/block_letters.h"
#include "tools/assetgen/audio/dsp.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string_view>

namespace plorix::assetgen::audio {

namespace {

// Position and timing of one word; its letters are centred across the picture by the constructor.
struct WordLayout {
    std::string_view text;
    double cellPx;
    double topPx;
    double firstS;      ///< the first letter starts falling
    double letterStepS; ///< between letters
    double fallS;       ///< from above the picture to rest
};

constexpr double kPi = std::numbers::pi;

// Changes here must keep every landing at or before kCompleteS. The sixth letter of the second
// word has its bottom left cell down at 2.0 + 5 * 0.17 + 0.42 = 3.27 s, which leaves 0.43 s for
// the row and column delays.
constexpr std::array<WordLayout, 2> kWords = {{
    {"PLORIX", 20.0, 150.0, 0.3, 0.26, 0.55},
    {"BLOCKS", 12.0, 336.0, 2.0, 0.17, 0.42},
}};

constexpr std::array<Rgb, 6> kPalette = {{{0.93, 0.26, 0.30},
                                          {0.98, 0.56, 0.16},
                                          {0.99, 0.82, 0.20},
                                          {0.30, 0.80, 0.35},
                                          {0.20, 0.70, 0.95},
                                          {0.62, 0.38, 0.95}}};

/// Rows land bottom first, so each letter stacks up like pieces.
constexpr double kRowStepS = 0.045;
// Columns to the right start slightly later, so a row lands as a quick ripple.
constexpr double kColumnStepS = 0.012;
constexpr double kBounceS = 0.14;

// Linear blend: 0 gives `a`, 1 gives `b`. Mixing 0.26 with white at 0.35 gives 0.26 + 0.74 * 0.35,
// about 0.52. `t` is not clamped.
Rgb mix(const Rgb& a, const Rgb& b, double t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

constexpr Rgb kWhite{1, 1, 1};
constexpr Rgb kBlack{0, 0, 0};

void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
    // Starts afresh so that no line is drawn from an earlier current point. The four corner arcs
    // then run clockwise from the top right, and cairo joins them with the straight sides.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -kPi / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, kPi / 2);
    cairo_arc(cr, x + r, y + h - r, r, kPi / 2, kPi);
    cairo_arc(cr, x + r, y + r, r, kPi, 3 * kPi / 2);
    cairo_close_path(cr);
}

void setColour(cairo_t* cr, const Rgb& c, double alpha = 1.0) {
    cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha);
}

/// A glossy bevelled block: lit from the top, a highlight, a dark rim.
void drawBlock(cairo_t* cr, double x, double y, double size, const Rgb& colour, double flash) {
    const double radius = size * 0.18;
    roundedRect(cr, x, y, size, size, radius);
    cairo_pattern_t* body = cairo_pattern_create_linear(x, y, x, y + size);
    const Rgb top = mix(colour, kWhite, 0.35);
    const Rgb bottom = mix(colour, kBlack, 0.32);
    cairo_pattern_add_color_stop_rgb(body, 0.0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(body, 0.45, colour.r, colour.g, colour.b);
    cairo_pattern_add_color_stop_rgb(body, 1.0, bottom.r, bottom.g, bottom.b);
    cairo_set_source(cr, body);
    // Keeps the path so that the rim below follows the same outline.
    cairo_fill_preserve(cr);
    // The context holds its own reference to the source pattern, so ours can be dropped here.
    cairo_pattern_destroy(body);
    setColour(cr, mix(colour, kBlack, 0.55));
    // At least one pixel, so small blocks keep a visible rim: 19 px gives 1.14, while 11 px would
    // give 0.66 and is raised to 1.
    cairo_set_line_width(cr, std::max(1.0, size * 0.06));
    cairo_stroke(cr);

    const double inset = size * 0.14;
    roundedRect(cr, x + inset, y + inset * 0.8, size - 2 * inset, size * 0.36, radius * 0.6);
    cairo_pattern_t* gloss = cairo_pattern_create_linear(x, y, x, y + size * 0.5);
    cairo_pattern_add_color_stop_rgba(gloss, 0.0, 1, 1, 1, 0.55);
    cairo_pattern_add_color_stop_rgba(gloss, 1.0, 1, 1, 1, 0.05);
    cairo_set_source(cr, gloss);
    cairo_fill(cr);
    cairo_pattern_destroy(gloss);

    if (flash > 0.0) {
        // The gloss fill has used up the path, so the outline is built again for the white
        // overlay.
        roundedRect(cr, x, y, size, size, radius);
        setColour(cr, kWhite, flash);
        cairo_fill(cr);
    }
}

// A four-pointed star: long tips at `size`, with waist points pulled in to 0.18 of it between
// them.
void drawSpark(cairo_t* cr, double x, double y, double size, double alpha) {
    setColour(cr, kWhite, alpha);
    cairo_move_to(cr, x, y - size);
    cairo_line_to(cr, x + size * 0.18, y - size * 0.18);
    cairo_line_to(cr, x + size, y);
    cairo_line_to(cr, x + size * 0.18, y + size * 0.18);
    cairo_line_to(cr, x, y + size);
    cairo_line_to(cr, x - size * 0.18, y + size * 0.18);
    cairo_line_to(cr, x - size, y);
    cairo_line_to(cr, x - size * 0.18, y - size * 0.18);
    cairo_close_path(cr);
    cairo_fill(cr);
}

/// Where a block's top edge is at `tS`: falling with growing speed, a
/// small bounce on landing, then at rest.
double blockTop(const FallingBlock& b, double tS) {
    if (tS >= b.landS + kBounceS) {
        return b.yPx;
    }
    if (tS >= b.landS) {
        // Half a sine wave lifts the block and sets it down again, starting and ending at the
        // resting place so there is no jump. A 19 px block rises about 4.2 px at its highest, 0.07
        // s after landing.
        return b.yPx - 0.22 * b.sizePx * std::sin(kPi * (tS - b.landS) / kBounceS);
    }
    // Just above the picture, so the block is fully hidden when its fall begins.
    const double fromY = -b.sizePx - 8.0;
    // Expects `tS` at or after the start: a negative `x` would be squared to a positive one and
    // show the block too early. Halfway through the time a block has covered a quarter of the way.
    const double x = (tS - b.startS) / (b.landS - b.startS);
    return fromY + (b.yPx - fromY) * x * x;
}

} // namespace

// Blocks are stored by word, letter, row from the top and column, which is also their painting
// order. The list must not end up empty, because the glow divides by its size and the sparks index
// into it.
IntroScene::IntroScene() {
    for (std::size_t w = 0; w < kWords.size(); ++w) {
        const WordLayout& word = kWords[w];
        // Each letter takes its columns plus one empty one, and the gap after the last letter is
        // taken off. With 5 columns, six letters would span 6 * 6 - 1 = 35 cells.
        const double widthCells = static_cast<double>(word.text.size() * (kGlyphColumns + 1) - 1);
        const double left = (kWidthPx - widthCells * word.cellPx) / 2.0;
        for (std::size_t l = 0; l < word.text.size(); ++l) {
            const auto glyph = glyphOf(word.text[l]);
            const Rgb base = kPalette[l % kPalette.size()];
            // The second word repeats the same colours in a paler shade.
            const Rgb colour = w == 0 ? base : mix(base, kWhite, 0.45);
            for (int row = 0; row < kGlyphRows; ++row) {
                for (int col = 0; col < kGlyphColumns; ++col) {
                    if (glyph[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)] !=
                        '#') {
                        continue;
                    }
                    FallingBlock b;
                    // One pixel less than the cell leaves a thin gap between neighbours.
                    b.sizePx = word.cellPx - 1.0;
                    b.xPx =
                        left + (static_cast<double>(l) * (kGlyphColumns + 1) + col) * word.cellPx;
                    b.yPx = word.topPx + row * word.cellPx;
                    // The bottom row has no row delay and each row above it waits 0.045 s more, so
                    // blocks land on ones already there.
                    b.startS = word.firstS + word.letterStepS * static_cast<double>(l) +
                               (kGlyphRows - 1 - row) * kRowStepS + col * kColumnStepS;
                    b.landS = b.startS + word.fallS;
                    b.colour = colour;
                    b.word = static_cast<int>(w);
                    b.letter = static_cast<int>(l);
                    b.row = row;
                    blocks_.push_back(b);
                }
            }
        }
    }
    // A fixed seed gives the same sky in every run.
    Noise noise(4242);
    for (int i = 0; i < 90; ++i) {
        stars_.push_back({noise.uniform() * kWidthPx, noise.uniform() * kHeightPx,
                          0.6 + 1.4 * noise.uniform(), noise.uniform() * kTwoPi});
    }
}

// The background covers the whole surface, so nothing of the previous frame shows through, and the
// veil comes last so that it dims everything.
void IntroScene::draw(cairo_t* cr, double tS) const {
    drawBackground(cr, tS);
    drawBlocks(cr, tS);
    drawShine(cr, tS);
    drawSparks(cr, tS);
    // Fade in from black, and out to black at the end.
    const double light =
        smoothStep(tS / 0.4) * (1.0 - smoothStep((tS - kFadeOutS) / (kLengthS - kFadeOutS)));
    // The veil is half opaque at 0.2 s and again at 5.65 s; at full light it is skipped.
    if (light < 1.0) {
        cairo_set_source_rgba(cr, 0, 0, 0, 1.0 - light);
        cairo_paint(cr);
    }
}

void IntroScene::drawBackground(cairo_t* cr, double tS) const {
    cairo_pattern_t* sky = cairo_pattern_create_linear(0, 0, 0, kHeightPx);
    cairo_pattern_add_color_stop_rgb(sky, 0.0, 0.03, 0.05, 0.16);
    cairo_pattern_add_color_stop_rgb(sky, 1.0, 0.17, 0.06, 0.28);
    cairo_set_source(cr, sky);
    cairo_paint(cr);
    cairo_pattern_destroy(sky);

    for (const Star& star : stars_) {
        // Swings between 0.05 and 0.65, so the opacity stays positive; each star's phase keeps
        // them from blinking together.
        const double twinkle = 0.35 + 0.3 * std::sin(star.phase + tS * 3.0);
        cairo_arc(cr, star.x, star.y, star.size, 0, 2 * kPi);
        cairo_set_source_rgba(cr, 0.85, 0.9, 1.0, twinkle);
        cairo_fill(cr);
    }

    // A glow behind the logo grows as the blocks arrive.
    const double landed =
        static_cast<double>(std::count_if(blocks_.begin(), blocks_.end(),
                                          [tS](const FallingBlock& b) { return b.landS <= tS; })) /
        static_cast<double>(blocks_.size());
    // Jumps to 0.5 when the logo is complete. With all blocks down the glow then peaks at 0.45 +
    // 0.5 = 0.95, still below full opacity, and half a second later is about 0.63.
    const double pulse = tS >= kCompleteS ? 0.5 * std::exp(-(tS - kCompleteS) / 0.5) : 0.0;
    cairo_pattern_t* glow = cairo_pattern_create_radial(400, 260, 10, 400, 260, 420);
    cairo_pattern_add_color_stop_rgba(glow, 0.0, 0.45, 0.4, 0.95, 0.45 * landed + pulse);
    cairo_pattern_add_color_stop_rgba(glow, 1.0, 0.45, 0.4, 0.95, 0.0);
    cairo_set_source(cr, glow);
    cairo_paint(cr);
    cairo_pattern_destroy(glow);
}

void IntroScene::drawBlocks(cairo_t* cr, double tS) const {
    // A white overlay shared by all blocks, strongest at completion and down to about a third
    // after 0.22 s.
    const double flash = tS >= kCompleteS ? 0.65 * std::exp(-(tS - kCompleteS) / 0.22) : 0.0;
    for (const FallingBlock& b : blocks_) {
        // Also keeps `blockTop` from being asked about a time before the fall.
        if (tS < b.startS) {
            continue;
        }
        drawBlock(cr, b.xPx, blockTop(b, tS), b.sizePx, b.colour, flash);
    }
}

void IntroScene::drawShine(cairo_t* cr, double tS) const {
    // The shine is clipped to the resting places, so it must not begin before the last landing. It
    // runs from 3.85 to 4.55 s.
    constexpr double kFromS = kCompleteS + 0.15;
    constexpr double kSweepS = 0.7;
    if (tS < kFromS || tS > kFromS + kSweepS) {
        return;
    }
    // Saving and restoring confines the clip to this method; otherwise the sparks and later frames
    // would be cut to the logo too.
    cairo_save(cr);
    for (const FallingBlock& b : blocks_) {
        cairo_rectangle(cr, b.xPx, b.yPx, b.sizePx, b.sizePx);
    }
    cairo_clip(cr);
    // The middle of the band travels from -200 to 1100 px, beyond both sides of the picture, and
    // is at 450 px halfway. The gradient line also drops by 120 px, which tilts the band.
    const double centre = -200.0 + 1300.0 * (tS - kFromS) / kSweepS;
    cairo_pattern_t* band = cairo_pattern_create_linear(centre - 90, 0, centre + 90, 120);
    cairo_pattern_add_color_stop_rgba(band, 0.0, 1, 1, 1, 0.0);
    cairo_pattern_add_color_stop_rgba(band, 0.5, 1, 1, 1, 0.7);
    cairo_pattern_add_color_stop_rgba(band, 1.0, 1, 1, 1, 0.0);
    cairo_set_source(cr, band);
    cairo_paint(cr);
    cairo_pattern_destroy(band);
    cairo_restore(cr);
}

void IntroScene::drawSparks(cairo_t* cr, double tS) const {
    if (tS < kCompleteS) {
        return;
    }
    // Seeded anew on every call, so each spark keeps its block, delay and size from frame to
    // frame.
    Noise noise(777);
    for (int i = 0; i < 28; ++i) {
        const auto pick =
            static_cast<std::size_t>(noise.uniform() * static_cast<double>(blocks_.size()));
        // Guards the index in case the random number rounds up to the full block count.
        const FallingBlock& b = blocks_[std::min(pick, blocks_.size() - 1)];
        const double delay = noise.uniform() * 1.4;
        const double size = 4.0 + 7.0 * noise.uniform();
        const double cornerX = noise.uniform() < 0.5 ? 0.0 : b.sizePx;
        const double local = tS - kCompleteS - delay;
        // Skip only after all of this spark's random numbers are drawn; leaving earlier would
        // shift the sequence and make the later sparks jump about.
        if (local < 0.0) {
            continue;
        }
        // Each spark swells and fades every 0.7 s until the film ends: 0.35 s into a cycle it is
        // at its brightest, at 0.7 s it is gone and starts again.
        const double alpha = std::sin(kPi * std::fmod(local / 0.7, 1.0));
        drawSpark(cr, b.xPx + cornerX, b.yPx, size, 0.9 * alpha);
    }
}

} // namespace plorix::assetgen::audio
