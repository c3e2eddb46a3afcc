// The card that ends a game: its body with the captions and buttons, and
// the cells the game sets into it (titles, the count's caption, the hint
// lines, the name field with its cursor, the lit buttons).

#include "game/layout/end_card_layout.h"
#include "game/layout/picture_names.h"
#include "tools/assetgen/messages.h"
#include "tools/assetgen/mode_names.h"
#include "tools/assetgen/picture_jobs.h"
#include "tools/assetgen/shapes.h"
#include "tools/assetgen/widgets.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>

namespace plorix::assetgen {
namespace {

namespace card = layout::end_card;
using layout::LayoutPoint;
using layout::LayoutRect;
using layout::LayoutSize;

TextStyle captionStyle() {
    TextStyle t;
    t.weight = Weight::Bold;
    t.sizePx = 17;
    t.colour = ui::kTextDim;
    t.shadowAlpha = 0.5;
    t.shadowOffsetPx = 1;
    return t;
}

TextStyle hintStyle() {
    TextStyle t;
    t.sizePx = 14.5;
    t.colour = ui::kTextDim;
    t.shadowAlpha = 0.5;
    t.shadowOffsetPx = 1;
    return t;
}

/// The widest a row's caption is: the rest of the row is the value's,
/// which the game writes ending at kValueRightX ("not in the table" is
/// the widest).
constexpr double kCaptionWidthPx = 140;

/// Words the game sets among its bitmap-font values: the font's face and
/// size, so that they read as one line with the numbers.
TextStyle valueStyle(Rgb colour) {
    TextStyle t;
    t.weight = Weight::Bold;
    t.sizePx = 19;
    t.colour = colour;
    return t;
}

/// The gold of the mode's name under the title.
constexpr Rgb kModeNameGold = hex(0xFFD060);

/// A caption that starts at the card's caption column, level with the
/// bitmap font's capitals that the game writes on the same row.
void rowCaption(cairo_t* cr, std::string_view text, double x, double rowTopPx) {
    TextStyle t = captionStyle();
    t.maxWidthPx = kCaptionWidthPx;
    drawText(cr, text, x, rowTopPx + 17, Align::Left, t);
}

// TRANSLATORS: the key that presses the end card's first button, as its
// key cap names it.
constexpr std::string_view kReturnKey = N_("Return");
constexpr std::string_view kEscapeKey = N_("Esc");
constexpr std::string_view kPlayAgain = N_("Play again");
// TRANSLATORS: the end card's button back to the title.
constexpr std::string_view kMenu = N_("Menu");

/// A button of the card with its key beside the caption.
void cardButton(cairo_t* cr, double x, double y, LayoutSize size, std::string_view caption,
                std::string_view key, bool primary, bool lit) {
    const double w = size.width;
    const double h = size.height;
    isolated(cr, [&] {
        softShadow(cr, x + 2, y + 2, w - 4, h - 4, 10, 0.35, 2);
        roundedRect(cr, x + 2, y + 2, w - 4, h - 4, 10);
        if (lit) {
            fillVertical(cr, y, y + h, hex(0xFFD66B), ui::kGoldDeep, 1.0, true);
        } else if (primary) {
            fillVertical(cr, y, y + h, hex(0x5A4FCB), hex(0x2A2180), 1.0, true);
        } else {
            fillVertical(cr, y, y + h, hex(0x3A3386), hex(0x1C1752), 1.0, true);
        }
        roundedRect(cr, x + 3, y + 3, w - 6, h - 6, 9);
        setColour(cr, lit ? hex(0xFFF6C8) : (primary ? ui::kGold : ui::kRim), 0.85);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    });
    // The cap grows with a longer key name, leaving it its margin.
    constexpr double kKeyLabelPx = 11;
    constexpr double kKeyMarginPx = 5;
    useFont(cr, Weight::Bold, kKeyLabelPx);
    const double keyWidthPx = std::max(44.0, textAdvance(cr, key) + 2 * kKeyMarginPx);
    constexpr double kKeyHeightPx = 22;
    TextStyle t;
    t.weight = Weight::Bold;
    t.sizePx = 16;
    t.colour = lit ? hex(0x2A1440) : (primary ? kWhite : ui::kText);
    t.shadowAlpha = lit ? 0.0 : 0.5;
    t.shadowOffsetPx = 1;
    const double keyLeft = x + w - 10 - keyWidthPx;
    drawTextInBox(cr, caption, x + 10, y, keyLeft - x - 14, h, Align::Centre, t);
    keyCap(cr, keyLeft, y + (h - kKeyHeightPx) / 2, keyWidthPx, kKeyHeightPx, key, kKeyLabelPx);
}

void drawBody(cairo_t* cr) {
    const double w = card::kCardSize.width;
    const double h = card::kCardSize.height;
    overlayCard(cr, w, h, 0.97);
    for (const int y : {90, 256}) {
        cairo_rectangle(cr, 24, y, w - 48, 1.5);
        setColour(cr, ui::kRim, 0.45);
        cairo_fill(cr);
    }
    // The count's caption (rows or matches) is the game's to set.
    static constexpr std::array<std::pair<card::StatRow, std::string_view>, 4> kCaptions{{
        {card::StatRow::score, N_("Score")},
        {card::StatRow::level, N_("Level reached")},
        {card::StatRow::time, N_("Time played")},
        // TRANSLATORS: the place in the mode's highscore table.
        {card::StatRow::place, N_("Place")},
    }};
    for (const auto& [row, text] : kCaptions) {
        rowCaption(cr, tr(text), card::kCaptionX, card::statY(static_cast<int>(row)));
    }
    cardButton(cr, card::kPlayAgainAt.x, card::kPlayAgainAt.y, card::kPlayAgainSize, tr(kPlayAgain),
               tr(kReturnKey), true, false);
    cardButton(cr, card::kMenuAt.x, card::kMenuAt.y, card::kMenuSize, tr(kMenu), tr(kEscapeKey),
               false, false);
}

void drawTitles(cairo_t* cr) {
    static constexpr std::array<std::pair<card::Ending, std::string_view>, card::kEndingCount>
        kTitles{{{card::Ending::lost, N_("Game over")},
                 {card::Ending::timeUp, N_("Time is up")},
                 // TRANSLATORS: Dig Out's rubble is all gone: the game is won.
                 {card::Ending::won, N_("Rubble cleared!")},
                 // TRANSLATORS: the player left the game before it was over.
                 {card::Ending::left, N_("Game ended")}}};
    DisplayStyle d = cardTitleStyle(31);
    for (const auto& [ending, text] : kTitles) {
        const LayoutRect cell = card::titleSource(ending);
        withinTextBox(cr, cell.left, cell.top, cell.width(), cell.height(), [&] {
            d.maxWidthPx = cell.width() - 30;
            drawDisplayText(cr, tr(text), cell.left + cell.width() / 2.0, cell.top + 34,
                            Align::Centre, d);
        });
    }
}

void drawRunTimeCells(cairo_t* cr) {
    for (const auto& [cell, text] : {std::pair{card::kRowsCaptionSource, tr("Rows")},
                                     // TRANSLATORS: Magic's count of colour runs cleared, as the
                                     // score board counts them.
                                     std::pair{card::kMatchesCaptionSource, tr("Matches")}}) {
        withinTextBox(cr, cell.left, cell.top, cell.width(), cell.height(),
                      [&] { rowCaption(cr, text, cell.left, cell.top + 1); });
    }
    static constexpr std::array<std::pair<card::Hint, std::string_view>, 3> kHints{{
        {card::Hint::typeName, N_("A place in the table! Type your name, then Return.")},
        {card::Hint::nameSaved, N_("Your name is in the table.")},
        {card::Hint::noPlace, N_("Beat the fifth score to enter the table.")},
    }};
    for (const auto& [hint, text] : kHints) {
        const LayoutRect cell = card::hintSource(hint);
        drawTextInBox(cr, tr(text), cell.left + 12, cell.top, cell.width() - 24, cell.height(),
                      Align::Centre, hintStyle());
    }
    for (int mode = 0; mode < 5; ++mode) {
        const LayoutRect cell = card::modeNameSource(mode);
        TextStyle t = valueStyle(kModeNameGold);
        t.maxWidthPx = cell.width() - 8;
        withinTextBox(cr, cell.left, cell.top, cell.width(), cell.height(), [&] {
            drawText(cr, modeName(static_cast<std::size_t>(mode)), cell.left + cell.width() / 2.0,
                     cell.top + card::kValueBaselinePx, Align::Centre, t);
        });
    }
    const LayoutRect none = card::kNoPlaceSource;
    TextStyle noPlace = valueStyle(kWhite);
    noPlace.maxWidthPx = none.width();
    withinTextBox(cr, none.left, none.top, none.width(), none.height(), [&] {
        // TRANSLATORS: the end card's place when the score is not in the
        // mode's highscore table; it shares its row with the caption "Place".
        drawText(cr, tr("not in the table"), none.right, none.top + card::kValueBaselinePx,
                 Align::Right, noPlace);
    });
    const LayoutRect field = card::kNameFieldSource;
    insetWell(cr, field.left + 1, field.top + 1, field.width() - 2, field.height() - 2, 9,
              hex(0x0B0930), 0.9);
    roundedRect(cr, field.left + 1, field.top + 1, field.width() - 2, field.height() - 2, 9);
    setColour(cr, ui::kGold, 0.7);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    const LayoutRect cursor = card::kCursorSource;
    cairo_rectangle(cr, cursor.left, cursor.top, cursor.width(), cursor.height());
    setColour(cr, ui::kGold);
    cairo_fill(cr);
    cardButton(cr, card::kPlayAgainLitSource.left, card::kPlayAgainLitSource.top,
               card::kPlayAgainSize, tr(kPlayAgain), tr(kReturnKey), true, true);
    cardButton(cr, card::kMenuLitSource.left, card::kMenuLitSource.top, card::kMenuSize, tr(kMenu),
               tr(kEscapeKey), false, true);
}

Canvas endCardSheet() {
    Canvas canvas(card::kSheetSize);
    cairo_t* cr = canvas.cr();
    drawBody(cr);
    drawTitles(cr);
    drawRunTimeCells(cr);
    return canvas;
}

} // namespace

void addEndCard(PictureJobs& jobs) {
    jobs.push_back({std::string(layout::pictures::kEndCard), endCardSheet});
}

} // namespace plorix::assetgen
