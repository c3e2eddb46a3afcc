// The question cards ("questions_en.png", German "questions.png"): "Leave this game?" and "Quit
// Plorix Blocks?", each a panel with its title, a line that says what
// happens, the keys that answer and two buttons, and beside them the
// buttons lit.

#include "game/layout/picture_names.h"
#include "game/layout/question_card_layout.h"
#include "tools/assetgen/messages.h"
#include "tools/assetgen/picture_jobs.h"
#include "tools/assetgen/widgets.h"

#include <array>
#include <string>
#include <string_view>

namespace plorix::assetgen {
namespace {

namespace question = layout::question;

/// What a card says, and its buttons' captions.
struct CardText {
    std::string_view title;
    std::string_view line;
    std::string_view keys;
    std::array<std::string_view, question::kButtons> buttons;
};

constexpr std::array<CardText, question::kCards> kCardTexts{{
    {N_("Leave this game?"),
     N_("The game ends here."),
     // TRANSLATORS: the keys that answer the card, and the buttons they press.
     N_("Return: Leave  \xC2\xB7  Escape: Resume"),
     {N_("Leave"), N_("Resume")}},
    {N_("Quit Plorix Blocks?"),
     N_("See you soon!"),
     N_("Return: Quit  \xC2\xB7  Escape: Stay"),
     {N_("Quit"), N_("Stay")}},
}};

/// Card `card` with button `litButton` lit (none lit for another value).
/// The panel is opaque, so a lit button cut out of it covers the unlit one
/// exactly.
Canvas questionCard(int card, int litButton) {
    Canvas canvas(question::kCardSize);
    cairo_t* cr = canvas.cr();
    const double w = canvas.width();
    const double h = canvas.height();
    overlayCard(cr, w, h, 1.0);
    const CardText& text = kCardTexts[static_cast<std::size_t>(card)];
    DisplayStyle title = cardTitleStyle(30);
    title.maxWidthPx = w - 40;
    drawDisplayText(cr, tr(text.title), w / 2, 56, Align::Centre, title);
    TextStyle line;
    line.sizePx = 18;
    line.colour = ui::kText;
    line.shadowAlpha = 0.5;
    line.shadowOffsetPx = 1;
    line.maxWidthPx = w - 40;
    drawText(cr, tr(text.line), w / 2, 92, Align::Centre, line);
    TextStyle keys;
    keys.sizePx = 13.5;
    keys.colour = ui::kTextDim;
    keys.maxWidthPx = w - 40;
    drawText(cr, tr(text.keys), w / 2, 120, Align::Centre, keys);
    for (int button = 0; button < question::kButtons; ++button) {
        const LayoutRect at = question::buttonInCard(button);
        menuButton(cr, at.left, at.top, at.width(), at.height(),
                   tr(text.buttons[static_cast<std::size_t>(button)]), button == litButton, 19);
    }
    return canvas;
}

Canvas questionSheet() {
    Canvas sheet(question::kSheetSize);
    for (int card = 0; card < question::kCards; ++card) {
        const Canvas unlit = questionCard(card, -1);
        sheet.copyFrom(unlit, rectAt({0, 0}, question::kCardSize),
                       question::cardSource(card).topLeft());
        for (int button = 0; button < question::kButtons; ++button) {
            const Canvas lit = questionCard(card, button);
            sheet.copyFrom(lit, question::buttonInCard(button),
                           question::litButtonSource(card, button).topLeft());
        }
    }
    return sheet;
}

} // namespace

void addQuestionPictures(PictureJobs& jobs) {
    jobs.push_back({std::string(layout::pictures::kQuestionCards), questionSheet});
}

} // namespace plorix::assetgen
