#pragma once
// Text in the Cabin font through cairo's FreeType face: font loading, and
// single lines, boxes and wrapped paragraphs in a few styles. Every line
// drawn is checked against its box: the box given, or else the clip in
// force (the whole picture unless the caller clipped to a panel). A line
// that does not fit is a text problem, and the generator fails the picture.

#include "tools/assetgen/colour.h"

#include <cairo.h>
#include <string>
#include <string_view>
#include <vector>

namespace plorix::assetgen {

enum class Weight { Medium, Bold };
enum class Align { Left, Centre, Right };

/// Loads the Cabin faces once for the whole process (thread-safe after it
/// returns). False, with a message, when a file cannot be opened.
[[nodiscard]] bool loadFonts(const std::string& mediumPath, const std::string& boldPath,
                             std::string& message);
/// Releases the faces; no text may be drawn afterwards.
void releaseFonts();

/// Selects the face and size (pixels) on `cr`.
void useFont(cairo_t* cr, Weight weight, double sizePx);
/// Advance width of `text` in the current font.
[[nodiscard]] double textAdvance(cairo_t* cr, std::string_view text);
/// The largest size up to `sizePx` at which `text` is at most `maxWidth` wide.
[[nodiscard]] double fitSize(cairo_t* cr, std::string_view text, Weight weight, double sizePx,
                             double maxWidth);

/// A line may shrink to this share of its size to fit its width; below it,
/// it is a text problem.
inline constexpr double kSmallestShrink = 0.7;

struct TextStyle {
    Weight weight = Weight::Medium;
    double sizePx = 16.0;
    /// The widest the line may be (0: only the clip bounds it). A longer
    /// line shrinks, down to kSmallestShrink of sizePx.
    double maxWidthPx = 0.0;
    Rgb colour = kWhite;
    double alpha = 1.0;
    /// A soft dark shadow under the text (alpha 0 for none).
    double shadowAlpha = 0.0;
    double shadowOffsetPx = 1.5;
};

/// One line with its baseline at `baselineY`, aligned on x.
void drawText(cairo_t* cr, std::string_view text, double x, double baselineY, Align align,
              const TextStyle& style);
/// One line centred vertically (by the height of capitals) in the box, and
/// aligned horizontally within it; shrunk to fit the box's width, down to
/// kSmallestShrink of its size.
void drawTextInBox(cairo_t* cr, std::string_view text, double x, double y, double w, double h,
                   Align align, TextStyle style);

/// Display text: a vertical gradient fill, an outline and a drop shadow.
struct DisplayStyle {
    Weight weight = Weight::Bold;
    double sizePx = 40.0;
    double maxWidthPx = 0.0; ///< as TextStyle::maxWidthPx
    Rgb top = kWhite;
    Rgb bottom = kWhite;
    Rgb outline = kBlack;
    double outlineWidthPx = 0.0;
    double shadowAlpha = 0.5;
    double shadowOffsetPx = 3.0;
    double glowAlpha = 0.0; ///< a wide soft halo in the outline colour
};
void drawDisplayText(cairo_t* cr, std::string_view text, double x, double baselineY, Align align,
                     const DisplayStyle& style);

/// Splits `text` into lines no wider than `maxWidth` (current font); an
/// explicit '\n' always breaks.
[[nodiscard]] std::vector<std::string> wrapLines(cairo_t* cr, std::string_view text,
                                                 double maxWidth);
/// Draws wrapped text from the first baseline `baselineY`, `lineStepPx`
/// apart; returns the baseline after the last line. With `lastBaselineY`
/// above 0, a line whose baseline would fall below it is a text problem.
double drawParagraph(cairo_t* cr, std::string_view text, double x, double baselineY, double width,
                     double lineStepPx, Align align, const TextStyle& style,
                     double lastBaselineY = 0.0);

/// Runs `draw` with the clip narrowed to the box: the panel the text inside
/// must fit. What runs past the box is cut off and reported.
template <typename Draw>
void withinTextBox(cairo_t* cr, double x, double y, double w, double h, Draw&& draw) {
    cairo_save(cr);
    cairo_rectangle(cr, x, y, w, h);
    cairo_clip(cr);
    draw();
    cairo_restore(cr);
}

/// While one lives on a thread, every text problem on that thread (a line
/// that does not fit its box, a text a catalogue lacks) is kept in it; they
/// nest, and the innermost one collects. Without one, problems are dropped.
class TextProblems {
public:
    TextProblems();
    ~TextProblems();
    TextProblems(const TextProblems&) = delete;
    TextProblems& operator=(const TextProblems&) = delete;

    void add(std::string problem);
    [[nodiscard]] const std::vector<std::string>& problems() const { return problems_; }

private:
    std::vector<std::string> problems_;
    TextProblems* outer_;
};

/// Hands `problem` to this thread's TextProblems, if one lives.
void reportTextProblem(std::string problem);

/// While one lives on a thread, every line of text drawn on that thread
/// (plain, boxed, display or wrapped) is kept in it in drawing order, so that
/// what a picture says can be read back and checked against the rules. Logs
/// nest: the innermost one collects. Not copyable; lives on the stack.
class TextLog {
public:
    TextLog();
    ~TextLog();
    TextLog(const TextLog&) = delete;
    TextLog& operator=(const TextLog&) = delete;

    void add(std::string_view line);
    /// The lines drawn so far.
    [[nodiscard]] const std::vector<std::string>& lines() const { return lines_; }
    /// The lines joined by single spaces: a wrapped paragraph reads whole again.
    [[nodiscard]] std::string joined() const;

private:
    std::vector<std::string> lines_;
    TextLog* outer_;
};

} // namespace plorix::assetgen
