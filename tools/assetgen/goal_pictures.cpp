// The play screen's goal sheet (the mode names and their goal lines) and
// Dig Out's rubble faces.

#include "game/layout/picture_names.h"
#include "tools/assetgen/blocks.h"
#include "tools/assetgen/messages.h"
#include "tools/assetgen/mode_names.h"
#include "tools/assetgen/picture_jobs.h"
#include "tools/assetgen/shapes.h"
#include "tools/assetgen/text.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace plorix::assetgen {

namespace {

namespace play = layout::play;
namespace rubble = layout::rubble;
using layout::LayoutRect;

// --- Goal sheet ------------------------------------------------------------------

/// The goal panel of every theme is dark: light lettering with a shadow
/// reads on all of them.
[[nodiscard]] TextStyle modeNameStyle() {
    TextStyle t;
    t.weight = Weight::Bold;
    t.sizePx = 20;
    t.colour = hex(0xFFEFC2);
    t.shadowAlpha = 0.75;
    t.shadowOffsetPx = 1.5;
    return t;
}

[[nodiscard]] TextStyle goalLineStyle() {
    TextStyle t;
    t.weight = Weight::Medium;
    t.sizePx = 13;
    t.colour = hex(0xE9E7F5);
    t.shadowAlpha = 0.7;
    t.shadowOffsetPx = 1;
    return t;
}

/// What a goal line says: the words before its number window, and after
/// it; a line without a window says only `before`.
struct GoalWords {
    play::GoalLine line;
    std::string_view before;
    std::string_view after;
    const LayoutRect* window;
};

constexpr std::array<GoalWords, play::kGoalLineCount> kGoalWords{{
    // TRANSLATORS: the goal of each game mode, under its name on the play
    // screen.
    {play::GoalLine::classic, N_("Clear rows, climb the levels"), "", nullptr},
    {play::GoalLine::vanishing, N_("Clear rows, mind the gaps"), "", nullptr},
    {play::GoalLine::magic, N_("Line up 3 or 4 of one colour"), "", nullptr},
    // TRANSLATORS: the words before the number of rubble rows the game
    // writes after them.
    {play::GoalLine::digOut, N_("Rubble rows left"), "", &play::kRubbleCountWindow},
    // TRANSLATORS: the words before and after the number of pieces to come
    // before the floor rises; "piece" is said when one is left.
    {play::GoalLine::rising, N_("Next rise in"), N_("pieces"), &play::kRiseCountWindow},
    {play::GoalLine::risingLastPiece, N_("Next rise in"), N_("piece"), &play::kRiseCountWindow},
}};

/// The gap between a window and the words beside it.
constexpr double kWordGapPx = 6;

void goalLine(cairo_t* cr, const GoalWords& words) {
    const LayoutRect cell = play::goalLineSource(words.line);
    const TextStyle t = goalLineStyle();
    if (words.window == nullptr) {
        drawTextInBox(cr, tr(words.before), cell.left, cell.top, cell.width(), cell.height(),
                      Align::Centre, t);
        return;
    }
    const LayoutRect& w = *words.window;
    const double left = cell.left + w.left;
    const double top = cell.top + w.top;
    insetWell(cr, left, top, w.width(), w.height(), 5, hex(0x07061A));
    drawTextInBox(cr, tr(words.before), cell.left, cell.top, w.left - kWordGapPx, cell.height(),
                  Align::Right, t);
    if (!words.after.empty()) {
        const double afterLeft = cell.left + w.right + kWordGapPx;
        drawTextInBox(cr, tr(words.after), afterLeft, cell.top, cell.right - afterLeft,
                      cell.height(), Align::Left, t);
    }
}

Canvas goalSheet() {
    Canvas canvas(play::kGoalSheetSize);
    cairo_t* cr = canvas.cr();
    const TextStyle name = modeNameStyle();
    for (int mode = 0; mode < play::kModeCount; ++mode) {
        const LayoutRect cell = play::modeNameSource(mode);
        drawTextInBox(cr, modeName(static_cast<std::size_t>(mode)), cell.left, cell.top,
                      cell.width(), cell.height(), Align::Centre, name);
    }
    for (const GoalWords& words : kGoalWords) {
        goalLine(cr, words);
    }
    return canvas;
}

// --- Rubble faces ------------------------------------------------------------------

/// A small fixed generator for the grain of the stone, so that every build
/// draws the same faces.
class Grain {
public:
    explicit Grain(std::uint32_t seed) : state_(seed) {}
    [[nodiscard]] double next() {
        state_ = state_ * 1664525U + 1013904223U;
        return static_cast<double>(state_ >> 8) / static_cast<double>(1U << 24);
    }

private:
    std::uint32_t state_;
};

constexpr double kFacePx = 24;
constexpr Rgb kStoneLight = hex(0x6E6760);
constexpr Rgb kStoneDark = hex(0x37312C);
constexpr Rgb kStoneEdge = hex(0x1B1815);

} // namespace

void drawRubbleFace(cairo_t* cr, int face) {
    const double s = kFacePx;
    for (int i = 3; i >= 1; --i) {
        roundedRect(cr, s * 0.1 * i, s * 0.1 * i, s, s, 3);
        setColour(cr, kBlack, 0.13);
        cairo_fill(cr);
    }
    const double chip = 2.5 + face;
    const auto facePath = [&] {
        polygon(cr, {chip, 0.5, s - 1.5, 0.5, s - 0.5, chip, s - 0.5, s - 2.0, s - chip, s - 0.5,
                     1.5, s - 0.5, 0.5, s - chip - 1, 0.5, chip});
    };
    isolated(cr, [&] {
        facePath();
        cairo_clip(cr);
        const Pattern body = Pattern::linear(0, 0, s, s, {{0, kStoneLight}, {1, kStoneDark}});
        body.use(cr);
        cairo_paint(cr);
        Grain grain(0x5EEDU + 977U * static_cast<std::uint32_t>(face));
        for (int k = 0; k < 26; ++k) {
            const double x = grain.next() * s;
            const double y = grain.next() * s;
            const double r = 0.6 + grain.next() * 1.3;
            const bool light = grain.next() < 0.45;
            circle(cr, x, y, r);
            setColour(cr, light ? lighter(kStoneLight, 0.25) : darker(kStoneDark, 0.35), 0.55);
            cairo_fill(cr);
        }
        // A crack across the face.
        const double y0 = 5 + 5 * face;
        cairo_move_to(cr, 2, y0);
        cairo_line_to(cr, 9, y0 + 4);
        cairo_line_to(cr, 13, y0 + 2);
        cairo_line_to(cr, 19, y0 + 8);
        setColour(cr, darker(kStoneDark, 0.6), 0.9);
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
    });
    // Worn rim: light along the top and left, dark along the bottom and right.
    cairo_move_to(cr, 1.5, s - chip - 1);
    cairo_line_to(cr, 1.5, chip);
    cairo_line_to(cr, chip, 1.5);
    cairo_line_to(cr, s - 2, 1.5);
    setColour(cr, lighter(kStoneLight, 0.35), 0.7);
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);
    facePath();
    setColour(cr, kStoneEdge, 0.95);
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);
}

namespace {

Canvas rubbleSheet() {
    Canvas canvas(rubble::kSheetSize);
    cairo_t* cr = canvas.cr();
    for (int face = 0; face < rubble::kFaces; ++face) {
        const LayoutRect cell = rubble::faceSource(face);
        isolated(cr, [&] {
            cairo_rectangle(cr, cell.left, cell.top, cell.width(), cell.height());
            cairo_clip(cr);
            cairo_translate(cr, cell.left, cell.top);
            drawRubbleFace(cr, face);
        });
    }
    return canvas;
}

} // namespace

void addGoalPictures(PictureJobs& jobs) {
    namespace pictures = layout::pictures;
    jobs.push_back({std::string(pictures::kModeGoals), goalSheet});
    jobs.push_back({std::string(pictures::kRubble), rubbleSheet});
}

} // namespace plorix::assetgen
