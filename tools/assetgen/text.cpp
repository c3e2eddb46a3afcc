/*
 * Loads a medium and a bold font through FreeType and cairo, then measures, shrinks, wraps and
 * draws text with them. loadFonts must succeed before anything is measured or drawn, because
 * useFont takes its faces and options from one shared set that releaseFonts empties again.
 * drawText and drawDisplayText log the text, choose a size, find the left edge, check the ink and
 * then paint; drawTextInBox and drawParagraph do their painting through drawText. Log entries and
 * fit problems go to the TextLog and TextProblems objects active on the current thread, and are
 * dropped when there is none.
 */
#include "tools/assetgen/text.h"

#include "tools/assetgen/canvas.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace plorix::assetgen {

namespace {

// Index 0 is the medium face and index 1 the bold one, in both arrays. Each cairo face uses the
// FreeType face of the same index, and those belong to the library, which fixes the order of
// release.
struct Fonts {
    FT_Library library = nullptr;
    FT_Face faces[2] = {nullptr, nullptr};
    cairo_font_face_t* cairoFaces[2] = {nullptr, nullptr};
    cairo_font_options_t* options = nullptr;
};

Fonts& fonts() {
    static Fonts instance;
    return instance;
}

} // namespace

bool loadFonts(const std::string& mediumPath, const std::string& boldPath, std::string& message) {
    Fonts& f = fonts();
    // A non-null library marks the fonts as loaded, so a second call succeeds at once and ignores
    // its paths.
    if (f.library != nullptr) {
        return true;
    }
    if (FT_Init_FreeType(&f.library) != 0) {
        message = "FreeType could not be initialised";
        return false;
    }
    const std::string paths[2] = {mediumPath, boldPath};
    for (int i = 0; i < 2; ++i) {
        if (FT_New_Face(f.library, paths[i].c_str(), 0, &f.faces[i]) != 0) {
            message = "cannot open the font " + paths[i];
            // Frees whatever was opened so far and sets the library back to null. Otherwise the
            // next call would take the half-loaded set for a complete one.
            releaseFonts();
            return false;
        }
        f.cairoFaces[i] = cairo_ft_font_face_create_for_ft_face(f.faces[i], 0);
    }
    f.options = cairo_font_options_create();
    cairo_font_options_set_antialias(f.options, CAIRO_ANTIALIAS_GRAY);
    // Without hinting, glyph shapes and advances are not rounded to whole pixels, so measured
    // widths follow the small size steps of fitSize.
    cairo_font_options_set_hint_style(f.options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(f.options, CAIRO_HINT_METRICS_OFF);
    return true;
}

// Works on a partly loaded set too, since each handle is tested first and set to null afterwards.
// The fonts can then be loaded again, but a context that still has one of these faces set must not
// draw text with it.
void releaseFonts() {
    Fonts& f = fonts();
    for (int i = 0; i < 2; ++i) {
        if (f.cairoFaces[i] != nullptr) {
            cairo_font_face_destroy(f.cairoFaces[i]);
            f.cairoFaces[i] = nullptr;
        }
    }
    // cairo may keep scaled fonts of the faces in its caches; drop them
    // before the FreeType faces go.
    cairo_debug_reset_static_data();
    for (auto& face : f.faces) {
        if (face != nullptr) {
            FT_Done_Face(face);
            face = nullptr;
        }
    }
    if (f.options != nullptr) {
        cairo_font_options_destroy(f.options);
        f.options = nullptr;
    }
    // The library goes last: FT_Done_FreeType also destroys the faces it still holds, so releasing
    // a face after it would touch freed memory.
    if (f.library != nullptr) {
        FT_Done_FreeType(f.library);
        f.library = nullptr;
    }
}

// Sets the font state that the measuring functions read, so it has to come before textAdvance,
// alignedX, checkFit and wrapLines.
void useFont(cairo_t* cr, Weight weight, double sizePx) {
    Fonts& f = fonts();
    cairo_set_font_face(cr, f.cairoFaces[weight == Weight::Bold ? 1 : 0]);
    cairo_set_font_size(cr, sizePx);
    cairo_set_font_options(cr, f.options);
}

double textAdvance(cairo_t* cr, std::string_view text) {
    // cairo needs a zero-terminated string, which a string_view does not promise. The result is
    // the pen advance, not the width of the ink, so trailing spaces count.
    const std::string s(text);
    cairo_text_extents_t e;
    cairo_text_extents(cr, s.c_str(), &e);
    return e.x_advance;
}

// Steps down by half a pixel until the text fits or the size reaches 6. From 7 it tries 7 and 6.5,
// then returns 6 unmeasured, with 6.5 still set in the context; callers must therefore call
// useFont again with the result. A starting size of 6 or less comes back unchanged.
double fitSize(cairo_t* cr, std::string_view text, Weight weight, double sizePx, double maxWidth) {
    double size = sizePx;
    while (size > 6.0) {
        useFont(cr, weight, size);
        if (textAdvance(cr, text) <= maxWidth) {
            break;
        }
        size -= 0.5;
    }
    return size;
}

namespace {

// Measures with the current font, so the final size must be set first. With x = 100 and an advance
// of 40, the left edge is 100, 80 or 60 for left, centre and right.
double alignedX(cairo_t* cr, std::string_view text, double x, Align align) {
    switch (align) {
    case Align::Left:
        return x;
    case Align::Centre:
        return x - textAdvance(cr, text) / 2.0;
    case Align::Right:
        return x - textAdvance(cr, text);
    }
    return x;
}

// Each thread has its own pair, so text drawn on one thread never reaches the log or problem list
// of another.
thread_local TextLog* activeLog = nullptr;
thread_local TextProblems* activeProblems = nullptr;

/// A rectangle in user space, for the fit checks.
struct Box {
    double x = 0, y = 0, w = 0, h = 0;
};

Box clipBox(cairo_t* cr) {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    // cairo gives the clip in user space, so it can be compared with text positions even after the
    // origin has moved.
    cairo_clip_extents(cr, &x1, &y1, &x2, &y2);
    return {x1, y1, x2 - x1, y2 - y1};
}

std::string describe(const Box& box) {
    char text[96];
    std::snprintf(text, sizeof text, "%.0f x %.0f px at (%.0f, %.0f)", box.w, box.h, box.x, box.y);
    return text;
}

/// Half a pixel of anti-aliasing may spill over any edge.
constexpr double kFitTolerancePx = 0.5;

/// Reports `text`, drawn with its origin at (left, baselineY) in the current
/// font, when its ink leaves `box` (`horizontalOnly`: only its width counts).
void checkFit(cairo_t* cr, const std::string& text, double left, double baselineY, const Box& box,
              bool horizontalOnly = false) {
    if (activeProblems == nullptr || text.empty()) {
        return;
    }
    cairo_text_extents_t e;
    cairo_text_extents(cr, text.c_str(), &e);
    // Bearings run from the origin to the ink's top left corner, and y grows downwards. With the
    // baseline at 50, a y bearing of -10 and a height of 12, the ink covers 40 to 52.
    const Box ink{left + e.x_bearing, baselineY + e.y_bearing, e.width, e.height};
    const bool across =
        ink.x < box.x - kFitTolerancePx || ink.x + ink.w > box.x + box.w + kFitTolerancePx;
    const bool down = !horizontalOnly && (ink.y < box.y - kFitTolerancePx ||
                                          ink.y + ink.h > box.y + box.h + kFitTolerancePx);
    if (across || down) {
        activeProblems->add("\"" + text + "\" (" + describe(ink) + ") does not fit its box " +
                            describe(box));
    }
}

/// Checks a line drawn from `left` (aligned on `x`) against the clip and,
/// with a width, against the span of that width aligned on `x` too.
void checkLine(cairo_t* cr, const std::string& text, double x, double left, double baselineY,
               Align align, double maxWidthPx) {
    checkFit(cr, text, left, baselineY, clipBox(cr));
    if (maxWidthPx > 0.0) {
        // The span hangs on x the way the text does. For x = 100 and a width of 40 it is 100 to
        // 140, 80 to 120 or 60 to 100.
        const double boxLeft = align == Align::Left     ? x
                               : align == Align::Centre ? x - maxWidthPx / 2.0
                                                        : x - maxWidthPx;
        // Only the width counts in this check, so the zero top and height of the box are never
        // looked at.
        checkFit(cr, text, left, baselineY, {boxLeft, 0.0, maxWidthPx, 0.0}, true);
    }
}

/// The size at which `text` is at most `maxWidthPx` wide, but no smaller than
/// kSmallestShrink of `sizePx`; `sizePx` itself without a width.
double shrunkSize(cairo_t* cr, std::string_view text, Weight weight, double sizePx,
                  double maxWidthPx) {
    if (maxWidthPx <= 0.0) {
        return sizePx;
    }
    // The floor can win over the width, so the text may still be too wide at this size; the fit
    // checks are there to report that.
    return std::max(fitSize(cr, text, weight, sizePx, maxWidthPx), sizePx * kSmallestShrink);
}

void logLine(std::string_view line) {
    if (activeLog != nullptr) {
        activeLog->add(line);
    }
}

void showAt(cairo_t* cr, const std::string& s, double x, double y) {
    cairo_move_to(cr, x, y);
    cairo_show_text(cr, s.c_str());
}

} // namespace

void drawText(cairo_t* cr, std::string_view text, double x, double baselineY, Align align,
              const TextStyle& style) {
    logLine(text);
    isolated(cr, [&] {
        // The font must be set at its final size before the left edge is worked out, or shrunk
        // text would be centred or right-aligned by its old width.
        useFont(cr, style.weight,
                shrunkSize(cr, text, style.weight, style.sizePx, style.maxWidthPx));
        const std::string s(text);
        const double left = alignedX(cr, text, x, align);
        checkLine(cr, s, x, left, baselineY, align, style.maxWidthPx);
        if (style.shadowAlpha > 0.0) {
            // The shadow fades along with the text: a shadow alpha of 0.4 on text at 0.5 gives
            // 0.2. It is painted first so that the text lies over it.
            cairo_set_source_rgba(cr, 0, 0, 0, style.shadowAlpha * style.alpha);
            showAt(cr, s, left + style.shadowOffsetPx, baselineY + style.shadowOffsetPx);
        }
        cairo_set_source_rgba(cr, style.colour.r, style.colour.g, style.colour.b, style.alpha);
        showAt(cr, s, left, baselineY);
    });
}

void drawTextInBox(cairo_t* cr, std::string_view text, double x, double y, double w, double h,
                   Align align, TextStyle style) {
    isolated(cr, [&] {
        // Leaves 2 px of the box's width free. A box no wider than that gives a width of zero or
        // less, which shrunkSize takes as no limit.
        style.sizePx = shrunkSize(cr, text, style.weight, style.sizePx, w - 2.0);
        // The size is settled now, so the limit is cleared to keep drawText from shrinking or
        // checking the text against it again.
        style.maxWidthPx = 0.0;
        useFont(cr, style.weight, style.sizePx);
        cairo_text_extents_t caps;
        cairo_text_extents(cr, "H", &caps);
        // Centres the height of a capital H, not the ink of this text, so descenders do not shift
        // the line. With y = 0, h = 30 and capitals 10 high, the baseline is 20 and the capitals
        // fill 10 to 20.
        const double baseline = y + (h + caps.height) / 2.0;
        const double ax = align == Align::Left ? x : (align == Align::Centre ? x + w / 2.0 : x + w);
        checkFit(cr, std::string(text), alignedX(cr, text, ax, align), baseline, {x, y, w, h},
                 true);
        // drawText does the logging; a logLine call here as well would enter the text twice.
        drawText(cr, text, ax, baseline, align, style);
    });
}

void drawDisplayText(cairo_t* cr, std::string_view text, double x, double baselineY, Align align,
                     const DisplayStyle& style) {
    logLine(text);
    isolated(cr, [&] {
        useFont(cr, style.weight,
                shrunkSize(cr, text, style.weight, style.sizePx, style.maxWidthPx));
        const std::string s(text);
        const double left = alignedX(cr, text, x, align);
        checkLine(cr, s, x, left, baselineY, align, style.maxWidthPx);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        if (style.glowAlpha > 0.0) {
            // The widest and faintest stroke comes first. At i = 4 it adds 16 px at a sixth of
            // glowAlpha, at i = 1 only 4 px at two thirds, so the glow grows denser towards the
            // letters.
            for (int i = 4; i >= 1; --i) {
                cairo_new_path(cr);
                cairo_move_to(cr, left, baselineY);
                cairo_text_path(cr, s.c_str());
                cairo_set_line_width(cr, style.outlineWidthPx + 4.0 * i);
                cairo_set_source_rgba(cr, style.outline.r, style.outline.g, style.outline.b,
                                      style.glowAlpha / (1.5 * i));
                cairo_stroke(cr);
            }
        }
        if (style.shadowAlpha > 0.0) {
            cairo_new_path(cr);
            cairo_move_to(cr, left + style.shadowOffsetPx, baselineY + style.shadowOffsetPx);
            cairo_text_path(cr, s.c_str());
            cairo_set_source_rgba(cr, 0, 0, 0, style.shadowAlpha);
            if (style.outlineWidthPx > 0.0) {
                cairo_set_line_width(cr, style.outlineWidthPx);
                // Keeps the path for the fill that follows; a plain stroke would clear it and
                // leave the shadow hollow.
                cairo_stroke_preserve(cr);
            }
            cairo_fill(cr);
        }
        cairo_new_path(cr);
        cairo_move_to(cr, left, baselineY);
        cairo_text_path(cr, s.c_str());
        // A stroke is centred on the glyph edge and the fill then covers its inner half, so an
        // outline width of 4 shows about 2 px around the letters.
        if (style.outlineWidthPx > 0.0) {
            cairo_set_line_width(cr, style.outlineWidthPx);
            cairo_set_source_rgb(cr, style.outline.r, style.outline.g, style.outline.b);
            cairo_stroke_preserve(cr);
        }
        cairo_font_extents_t fe;
        cairo_font_extents(cr, &fe);
        // The gradient's ends come from the font's metrics, not from this text, so words of the
        // same size are shaded alike. An ascent of 50 and a descent of 10 give a run from 40 above
        // the baseline to 3 below it.
        cairo_pattern_t* fill = cairo_pattern_create_linear(0, baselineY - fe.ascent * 0.8, 0,
                                                            baselineY + fe.descent * 0.3);
        cairo_pattern_add_color_stop_rgb(fill, 0, style.top.r, style.top.g, style.top.b);
        cairo_pattern_add_color_stop_rgb(fill, 1, style.bottom.r, style.bottom.g, style.bottom.b);
        cairo_set_source(cr, fill);
        cairo_fill(cr);
        cairo_pattern_destroy(fill);
    });
}

// Fills lines greedily, measuring in the font already set on the context. Line feeds always break,
// and an empty paragraph still yields an empty line.
std::vector<std::string> wrapLines(cairo_t* cr, std::string_view text, double maxWidth) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    // The test includes the end of the text, so empty text gives one empty line and a closing line
    // feed adds an empty line at the end.
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        const std::string_view paragraph = text.substr(start, end - start);
        std::string line;
        std::size_t pos = 0;
        while (pos < paragraph.size()) {
            std::size_t next = paragraph.find(' ', pos);
            if (next == std::string_view::npos) {
                next = paragraph.size();
            }
            const std::string word(paragraph.substr(pos, next - pos));
            const std::string candidate = line.empty() ? word : line + " " + word;
            // A word too wide on its own stays whole on its own line, since a break needs
            // something already on the line.
            if (!line.empty() && textAdvance(cr, candidate) > maxWidth) {
                lines.push_back(line);
                line = word;
            } else {
                line = candidate;
            }
            pos = next + 1;
        }
        lines.push_back(line);
        if (end >= text.size()) {
            break;
        }
        start = end + 1;
    }
    return lines;
}

double drawParagraph(cairo_t* cr, std::string_view text, double x, double baselineY, double width,
                     double lineStepPx, Align align, const TextStyle& style, double lastBaselineY) {
    // Wrapping measures at the full style size, so the font is set here first, outside any
    // isolated block.
    useFont(cr, style.weight, style.sizePx);
    const std::vector<std::string> lines = wrapLines(cr, text, width);
    const double ax =
        align == Align::Left ? x : (align == Align::Centre ? x + width / 2.0 : x + width);
    TextStyle lineStyle = style;
    // Wrapped lines already fit, so this limit shrinks only a line made of one overlong word.
    lineStyle.maxWidthPx = width;
    double y = baselineY;
    for (const std::string& line : lines) {
        // A limit of zero or less means none. A line below it is reported but still drawn.
        if (lastBaselineY > 0.0 && y > lastBaselineY + kFitTolerancePx &&
            activeProblems != nullptr) {
            char where[64];
            std::snprintf(where, sizeof where, "%.0f", lastBaselineY);
            activeProblems->add("\"" + line + "\" runs below its paragraph's last line at y " +
                                where);
        }
        drawText(cr, line, ax, y, align, lineStyle);
        y += lineStepPx;
    }
    return y;
}

// Collectors nest: the newest one on the thread receives the reports and the previous one takes
// over again when it is destroyed. They must therefore end in reverse order, on the thread that
// made them.
TextProblems::TextProblems() : outer_(activeProblems) {
    activeProblems = this;
}

TextProblems::~TextProblems() {
    activeProblems = outer_;
}

void TextProblems::add(std::string problem) {
    problems_.push_back(std::move(problem));
}

void reportTextProblem(std::string problem) {
    if (activeProblems != nullptr) {
        activeProblems->add(std::move(problem));
    }
}

// Nests in the same way as TextProblems; an outer log gets nothing while an inner one is active.
TextLog::TextLog() : outer_(activeLog) {
    activeLog = this;
}

TextLog::~TextLog() {
    activeLog = outer_;
}

void TextLog::add(std::string_view line) {
    lines_.emplace_back(line);
}

std::string TextLog::joined() const {
    std::string all;
    for (const std::string& line : lines_) {
        // Puts a space before an entry once there is text. Empty entries at the start leave no
        // trace, while one between "a" and "b" gives two spaces.
        if (!all.empty()) {
            all += ' ';
        }
        all += line;
    }
    return all;
}

} // namespace plorix::assetgen
