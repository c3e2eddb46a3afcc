// The options page "interface_en.png" (German "interface.png") with every
// control painted at its pointer area, the language switch's sheet, and the
// help cards shown while a control is hovered.

#include "game/layout/game_texts.h"
#include "game/layout/keys_layout.h"
#include "game/layout/options_layout.h"
#include "game/layout/picture_names.h"
#include "game/layout/play_screen_layout.h"
#include "game/layout/sheet_layout.h"
#include "game/layout/title_layout.h"
#include "tools/assetgen/blocks.h"
#include "tools/assetgen/key_labels.h"
#include "tools/assetgen/messages.h"
#include "tools/assetgen/option_captions.h"
#include "tools/assetgen/picture_jobs.h"
#include "tools/assetgen/shapes.h"
#include "tools/assetgen/widgets.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace plorix::assetgen {

namespace {

namespace options = layout::options;
namespace keys = layout::keys;
namespace title = layout::title;
using layout::LayoutPoint;
using layout::LayoutRect;

// Starts from optionsText, so weight and shadow offset stay those of the other lettering; only
// size, colour and a slightly fainter shadow (0.55 for 0.6) differ. The y value is a baseline, not
// the top of the text.
void label(cairo_t* cr, std::string_view text, double x, double baseline, Align align,
           double size = 14, Rgb colour = ui::kText) {
    TextStyle t = optionsText(colour);
    t.sizePx = size;
    t.shadowAlpha = 0.55;
    drawText(cr, text, x, baseline, align, t);
}

// Shared by the options page (through headedPanel) and the keys page, so both keep the same panel
// look. At an alpha of 0.72 the page background still shows through, which is why the background
// has to be painted first.
void sectionPanel(cairo_t* cr, double x, double y, double w, double h) {
    PanelStyle ps;
    ps.top = hex(0x221C5E);
    ps.bottom = hex(0x110D36);
    ps.rim = ui::kRim;
    ps.rimAlpha = 0.55;
    ps.alpha = 0.72;
    ps.radiusPx = 14;
    ps.shadowAlpha = 0.3;
    panel(cr, x, y, w, h, ps);
}

/// An options row's bar as the page shows it, under its caption and
/// controls.
void optionRowBar(cairo_t* cr, const LayoutRect& hit) {
    // Shifting by half a pixel puts the thin outline on pixel centres. Hit rectangles count their
    // right and bottom edge as part of the area, so the outline spans width() here, while filled
    // wells and buttons take width() + 1.
    roundedRect(cr, hit.left + 0.5, hit.top + 0.5, hit.width(), hit.height(), 9);
    // The final true keeps the path alive after the fill, because the stroke below traces the same
    // outline. Without it the rim would be missing.
    fillVertical(cr, hit.top, hit.bottom + 1, hex(0x2A2270), hex(0x15113F), 0.9, true);
    setColour(cr, ui::kRim, 0.6);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
}

/// A value box or a slot, sunk into a row; the game draws into it.
void rowWell(cairo_t* cr, const LayoutRect& hit) {
    insetWell(cr, hit.left, hit.top, hit.width() + 1, hit.height() + 1, 7, hex(0x07061A));
}

/// One captioned row, plain: its bar, its caption, and what sits at its
/// right but the values and switches the game draws.
void optionRow(cairo_t* cr, const options::Row& row, std::string_view caption) {
    optionRowBar(cr, row.hit);
    // Captions on the page are painted plain. The lit version comes from the same rowCaption with
    // the same offsets, so a lit caption laid over this one matches it in place.
    rowCaption(cr, options::captionAt(row.hit), caption, false);
    switch (row.kind) {
    case options::RowKind::stepper:
        // Both arrows and the box between them are derived from row.hit, so a stepper's parts move
        // along with its row. The third argument picks the left arrow, the last one the lit look.
        stepButton(cr, options::stepDownHit(row.hit).topLeft(), true, false);
        rowWell(cr, options::valueBoxHit(row.hit));
        stepButton(cr, options::stepUpHit(row.hit).topLeft(), false, false);
        break;
    case options::RowKind::levelCode:
        // Unlike the stepper's parts, this slot is taken from the layout as a finished page
        // rectangle and not worked out from row.hit here. Row and slot must therefore agree in the
        // layout itself.
        rowWell(cr, options::kLevelCodeSlot);
        break;
    case options::RowKind::onOff:
        break;
    }
}

/// A panel with its heading centred on its top.
void headedPanel(cairo_t* cr, const LayoutRect& hit, std::string_view heading) {
    sectionPanel(cr, hit.left, hit.top, hit.width() + 1, hit.height() + 1);
    TextStyle t = optionsText(ui::kGold);
    t.shadowAlpha = 0.55;
    t.maxWidthPx = hit.width() - 40;
    drawText(cr, tr(heading), (hit.left + hit.right + 1) / 2.0,
             hit.top + options::kHeadingBaselinePx, Align::Centre, t);
}

/// The "Keys and handling" control of the options page, plain on the page
/// or lit on the keys sheet.
void keysControl(cairo_t* cr, bool lit) {
    const LayoutRect hit = options::kKeysPage.clickHit;
    const LayoutPoint at = lit ? keys::kKeysControlLitSource.topLeft() : hit.topLeft();
    menuButton(cr, at.x, at.y, hit.width() + 1, hit.height() + 1, tr("Keys and handling"), lit,
               kOptionsTextPx);
}

/// The help card's place, where the hint shows until a control is pointed
/// at; the card covers it whole.
void helpPlace(cairo_t* cr) {
    const LayoutRect help = layout::placed(options::kHelpSource, options::kHelpAt);
    insetWell(cr, help.left + 2, help.top + 2, help.width() - 4, help.height() - 4, 13,
              hex(0x0B0930), 0.55);
    TextStyle hint = optionsText(ui::kTextDim);
    hint.weight = Weight::Medium;
    hint.maxWidthPx = help.width() - 32;
    drawText(cr, tr("Point at a control to see what it does."), (help.left + help.right) / 2.0,
             help.top + help.height() / 2.0 + 5, Align::Centre, hint);
}

/// Frames round the previews of the theme and the tile set.
void previewFrames(cairo_t* cr) {
    // Preview 0 stands in for the whole series: only its size matters for the frame. All the
    // previews of a series need that same size to sit properly within it.
    const LayoutRect theme =
        layout::placed(layout::play::kThemePreviewSources[0], options::kThemePreviewAt);
    // Moving the corner by 4 px and adding 8 px to each dimension leaves an even border of 4 px
    // round the preview. The tile set's frame below follows the same sum.
    insetWell(cr, theme.left - 4, theme.top - 4, theme.width() + 8, theme.height() + 8, 8,
              hex(0x05041A));
    const LayoutRect tileSet =
        layout::placed(layout::tiles::tileSetPreviewSource(0), options::kTileSetPreviewAt);
    insetWell(cr, tileSet.left - 4, tileSet.top - 4, tileSet.width() + 8, tileSet.height() + 8, 10,
              hex(0x05041A));
}

void modeSegment(cairo_t* cr, const LayoutRect& cell, std::string_view name,
                 const layout::tiles::ModeLook* look);

void backWay(cairo_t* cr) {
    backButton(cr, options::kLeaveLitAt.x, options::kLeaveLitAt.y, false);
    // Between the keys page's button and the back button.
    TextStyle t = optionsText(ui::kTextDim);
    t.maxWidthPx = options::kLeaveLitAt.x - 3 - options::kKeysPage.clickHit.right - 12;
    drawText(cr, tr("Back"), options::kLeaveLitAt.x - 3, options::kLeaveLitAt.y + 29, Align::Right,
             t);
}

/// Each language's own name for itself: the same in every picture, so that
/// a player finds their language whichever one the game speaks.
constexpr std::array<std::string_view, 2> kLanguageNames{"English", "Deutsch"};

/// The language switch with `chosen` lit, its top-left corner at `at`;
/// `pointed`: every half's rim lit, as the game shows it under the pointer.
void languageSwitch(cairo_t* cr, LayoutPoint at, Language chosen, bool pointed) {
    using layout::tiles::ModeLook;
    const LayoutRect whole = options::kLanguageSwitchHit;
    for (const Language language : {Language::English, Language::German}) {
        const LayoutRect half = options::languageHalfHit(language);
        const LayoutRect cell{at.x + half.left - whole.left, at.y,
                              at.x + half.right - whole.left + 1, at.y + whole.height() + 1};
        const bool isChosen = language == chosen;
        const ModeLook look =
            isChosen ? (pointed ? ModeLook::chosenLit : ModeLook::chosen) : ModeLook::lit;
        const std::string_view name = kLanguageNames[language == Language::English ? 0 : 1];
        isolated(cr, [&] { modeSegment(cr, cell, name, isChosen || pointed ? &look : nullptr); });
    }
}

Canvas optionsPage() {
    Canvas canvas(800, 600);
    cairo_t* cr = canvas.cr();
    pageBackground(cr, 800, 600, 2);
    DisplayStyle title;
    title.sizePx = 34;
    title.top = hex(0xFFF6C8);
    title.bottom = ui::kGoldDeep;
    title.outline = hex(0x26104A);
    title.outlineWidthPx = 4;
    // Clear of the language switch on the left, and as far from the right.
    title.maxWidthPx = 2 * (400 - options::kLanguageSwitchHit.right - 16);
    drawDisplayText(cr, tr("Options"), 400, 42, Align::Centre, title);
    languageSwitch(cr, options::kLanguageSwitchHit.topLeft(), drawingLanguage(), false);

    headedPanel(cr, options::kNextGamePanelHit, N_("Next game"));
    // TRANSLATORS: the heading of the panel of settings for how the game plays.
    headedPanel(cr, options::kPlayPanelHit, N_("Play"));
    headedPanel(cr, options::kSoundPanelHit, N_("Sound and screen"));
    modeSegments(cr, options::kModeRowHit.topLeft(), nullptr);
    for (std::size_t r = 0; r < options::kRows.size(); ++r) {
        optionRow(cr, options::kRows[r], tr(kRowCaptions[r]));
    }
    previewFrames(cr);
    helpPlace(cr);
    keysControl(cr, false);
    backWay(cr);
    return canvas;
}

// --- The keys and handling page -------------------------------------------------

/// Room for a row's caption, from the bar's left end: up to the key's box,
/// a stepper's down arrow, or a switch, whichever starts first.
constexpr int kRowCaptionRoomPx = [] {
    const int keyBox = keys::keyNameAt(0).x - 5 - keys::rowHit(0).left;
    const int stepper = keys::stepDownHit(0).left - keys::handlingRowHit(0).left;
    const int onOff =
        keys::switchAt(keys::kStepperCount).x - keys::handlingRowHit(keys::kStepperCount).left;
    return std::min({keyBox, stepper, onOff}) - 14;
}();

/// A row's bar, lit or plain, with its caption; `origin` is where the row's
/// top-left corner lies in the picture drawn on.
void rowBar(cairo_t* cr, LayoutPoint origin, std::string_view caption, bool lit) {
    const double w = keys::kRowSize.width - 1;
    const double h = keys::kRowSize.height - 1;
    roundedRect(cr, origin.x + 0.5, origin.y + 0.5, w, h, 11);
    if (lit) {
        fillVertical(cr, origin.y, origin.y + h, hex(0x5A46C8), hex(0x2B2170), 1.0, true);
        setColour(cr, ui::kGold);
        cairo_set_line_width(cr, 2.5);
    } else {
        fillVertical(cr, origin.y, origin.y + h, hex(0x2A2270), hex(0x15113F), 0.9, true);
        setColour(cr, ui::kRim, 0.6);
        cairo_set_line_width(cr, 1.2);
    }
    cairo_stroke(cr);
    // The caption keeps left of the row's controls (the key's box, the
    // value's arrows or the switch).
    TextStyle t = optionsText(lit ? ui::kGold : ui::kText);
    t.sizePx = 16;
    t.shadowAlpha = 0.55;
    t.maxWidthPx = kRowCaptionRoomPx - 10;
    withinTextBox(cr, origin.x + 10, origin.y, kRowCaptionRoomPx, h,
                  [&] { drawText(cr, caption, origin.x + 16, origin.y + 26, Align::Left, t); });
}

/// `hit`, a screen rectangle inside row `rowHit`, moved to a row drawn at
/// `origin`.
LayoutRect inRowAt(const LayoutRect& hit, const LayoutRect& rowHit, LayoutPoint origin) {
    // Subtracts the row's corner and adds the new one, leaving the size alone. A part from x 110
    // to 130 in a row starting at 100 lands at 10 to 30 for an origin of 0. When the origin is the
    // row's own corner, the result equals `hit`, as happens on the plain page.
    return {origin.x + hit.left - rowHit.left, origin.y + hit.top - rowHit.top,
            origin.x + hit.right - rowHit.left, origin.y + hit.bottom - rowHit.top};
}

/// One action's row: its bar, and the box the game writes the key's name
/// into.
void keyRow(cairo_t* cr, LayoutPoint origin, int action, bool lit) {
    rowBar(cr, origin, tr(keys::kActionCaptions[static_cast<std::size_t>(action)]), lit);
    const LayoutRect row = keys::rowHit(action);
    const LayoutPoint name = keys::keyNameAt(action);
    const LayoutPoint nameAt{origin.x + name.x - row.left, origin.y + name.y - row.top};
    insetWell(cr, nameAt.x - 5, nameAt.y - 2, keys::kNameCellSize.width + 10,
              keys::kNameCellSize.height + 4, 7, lit ? hex(0x0B0930) : hex(0x07061A));
}

/// One handling row: its bar, and for a stepper the two arrows round the
/// value box (the game writes the value), for a switch nothing more (the
/// game draws the switch).
void handlingRow(cairo_t* cr, LayoutPoint origin, int row, bool lit) {
    rowBar(cr, origin, tr(keys::kHandlingCaptions[static_cast<std::size_t>(row)]), lit);
    if (row >= keys::kStepperCount) {
        return;
    }
    const LayoutRect bar = keys::handlingRowHit(row);
    const LayoutRect box = inRowAt(keys::valueBoxHit(row), bar, origin);
    insetWell(cr, box.left, box.top, box.width() + 1, box.height() + 1, 7,
              lit ? hex(0x0B0930) : hex(0x07061A));
    for (const auto& [hit, icon] : {std::pair{keys::stepDownHit(row), Icon::Left},
                                    std::pair{keys::stepUpHit(row), Icon::Right}}) {
        const LayoutRect r = inRowAt(hit, bar, origin);
        iconButton(cr, r.left, r.top, r.width() + 1, r.height() + 1, icon, lit);
    }
}

void defaultsButton(cairo_t* cr, LayoutPoint at, bool lit) {
    // TRANSLATORS: the button that brings back the shipped keys (or handling).
    menuButton(cr, at.x, at.y, keys::kDefaultsSize.width, keys::kDefaultsSize.height,
               tr("Defaults"), lit);
}

Canvas keysPage() {
    Canvas canvas(800, 600);
    cairo_t* cr = canvas.cr();
    pageBackground(cr, 800, 600, 2);
    for (const LayoutRect& p : {keys::kKeysPanelHit, keys::kHandlingPanelHit}) {
        sectionPanel(cr, p.left, p.top, p.width() + 1, p.height() + 1);
    }
    pageTitle(cr, 400, 66, tr("Keys and handling"), "");

    TextStyle hint;
    hint.sizePx = 14;
    hint.colour = ui::kTextDim;
    hint.shadowAlpha = 0.6;
    hint.maxWidthPx = keys::kKeysPanelHit.width() - 16;
    const auto middle = [](const LayoutRect& r) { return (r.left + r.right + 1) / 2.0; };
    drawText(cr, tr("Choose an action, then press its new key."), middle(keys::kKeysPanelHit), 118,
             Align::Centre, hint);
    drawText(cr, tr("How the pieces answer your keys."), middle(keys::kHandlingPanelHit), 118,
             Align::Centre, hint);
    for (int action = 0; action < keys::kActionCount; ++action) {
        keyRow(cr, keys::rowLitAt(action), action, false);
    }
    for (int row = 0; row < keys::kHandlingCount; ++row) {
        handlingRow(cr, keys::handlingRowHit(row).topLeft(), row, false);
    }
    // The help's place, where a hint shows until a handling row is lit.
    const LayoutRect help = rectAt(keys::kHelpAt, keys::kHelpSize);
    insetWell(cr, help.left, help.top, help.width(), help.height(), 12, hex(0x0B0930), 0.55);
    hint.maxWidthPx = help.width() - 16;
    drawText(cr, tr("Point at a setting to see what it does."), middle(help), help.top + 58,
             Align::Centre, hint);

    defaultsButton(cr, keys::kDefaultsHit.topLeft(), false);
    defaultsButton(cr, keys::kHandlingDefaultsHit.topLeft(), false);

    backButton(cr, title::kBackLitAt.x, title::kBackLitAt.y, false);
    TextStyle back;
    back.weight = Weight::Bold;
    back.sizePx = 13;
    // Under the handling panel, right of its Defaults button.
    back.maxWidthPx = title::kBackLitAt.x - 2 - keys::kHandlingDefaultsHit.right - 16;
    back.colour = ui::kTextDim;
    back.shadowAlpha = 0.6;
    drawText(cr, tr("Back"), title::kBackLitAt.x - 2, title::kBackLitAt.y + 29, Align::Right, back);
    return canvas;
}

/// A word centred in a cell whose top-left corner is `at`.
void cellText(cairo_t* cr, const LayoutRect& cell, std::string_view text, Rgb colour,
              Align align = Align::Centre, double sizePx = 16) {
    TextStyle t = optionsText(colour);
    t.sizePx = sizePx;
    drawTextInBox(cr, text, cell.left, cell.top, cell.width(), cell.height(), align, t);
}

/// The help of a handling row: solid, so it covers the page's hint.
void handlingHelp(cairo_t* cr, const LayoutRect& cell, int row) {
    insetWell(cr, cell.left, cell.top, cell.width(), cell.height(), 12, hex(0x0B0930), 1.0);
    withinTextBox(cr, cell.left, cell.top, cell.width(), cell.height(), [&] {
        label(cr, tr(keys::kHandlingCaptions[static_cast<std::size_t>(row)]), cell.left + 16,
              cell.top + 24, Align::Left, 15, ui::kGold);
        TextStyle body;
        body.sizePx = 13.5;
        body.colour = ui::kText;
        drawParagraph(cr, tr(keys::kHandlingHelp[static_cast<std::size_t>(row)]), cell.left + 16,
                      cell.top + 44, cell.width() - 32, 16.5, Align::Left, body, cell.bottom - 8);
    });
}

Canvas keysSheet() {
    const layout::LayoutSize size = keys::sheetExtent();
    Canvas canvas(size.width, size.height);
    cairo_t* cr = canvas.cr();
    for (int action = 0; action < keys::kActionCount; ++action) {
        keyRow(cr, keys::rowLitSource(action).topLeft(), action, true);
    }
    for (int row = 0; row < keys::kHandlingCount; ++row) {
        handlingRow(cr, keys::handlingLitSource(row).topLeft(), row, true);
        handlingHelp(cr, keys::handlingHelpSource(row), row);
    }
    defaultsButton(cr, keys::kDefaultsLitSource.topLeft(), true);
    keysControl(cr, true);
    // TRANSLATORS: shown in a key row while it waits for the new key.
    cellText(cr, keys::kWaitingSource, tr("Press a key\u2026"), ui::kGold);
    // TRANSLATORS: shown for a while in a key row when the key pressed
    // cannot be bound (a letter of a hidden sequence).
    cellText(cr, keys::kRefusedSource, tr("Reserved"), ui::kCoral);
    // Digits at their own size, each centred in its cell, so that every
    // value's figures line up.
    for (int digit = 0; digit <= 9; ++digit) {
        const LayoutRect cell = keys::valueDigitSource(digit);
        const char text[] = {static_cast<char>('0' + digit), '\0'};
        label(cr, text, (cell.left + cell.right) / 2.0, cell.top + 17.5, Align::Centre, 15);
    }
    cellText(cr, keys::kMillisecondsSource, tr("ms"), ui::kTextDim, Align::Left, 14);
    // TRANSLATORS: the unit of the soft drop's speed, after its number.
    cellText(cr, keys::kRowsPerSecondSource, tr("rows/s"), ui::kTextDim, Align::Left, 14);
    // TRANSLATORS: the soft drop's fastest speed: the piece goes straight down.
    cellText(cr, keys::kInstantSource, tr("Instant"), ui::kText, Align::Centre, 15);
    cellText(cr, keys::kPercentSource, "%", ui::kText, Align::Left, kOptionsTextPx);
    for (const auto& [cell, on] :
         {std::pair{keys::kSwitchOffSource, false}, std::pair{keys::kSwitchOnSource, true}}) {
        onOffSwitch(cr, cell.left, cell.top, cell.width(), cell.height(), on);
    }
    for (std::size_t i = 0; i < keys::kGameKeys.size(); ++i) {
        cellText(cr, keys::keyNameSource(static_cast<int>(i)), keyNameShown(keys::kGameKeys[i]),
                 ui::kText);
    }
    return canvas;
}

// The fields point at string literals, which live as long as the program, so cards can be kept and
// passed on freely. `picture` is the output name and also tells helpCard which card has the hold
// layout.
struct HelpCard {
    const char* picture;
    const char* title;
    const char* text;
    Icon icon;
};

constexpr HelpCard kHelpCards[] = {
    {"hb6_en.png", N_("Control with"),
     N_("Choose what steers the pieces: the mouse, the keyboard, or both. The pause, close and "
        "hold buttons always answer the mouse."),
     Icon::Right},
    {"hb7_en.png", N_("Sound effects"), N_("Switch the clicks, landings and voices on or off."),
     Icon::Right},
    {"hb8_en.png", N_("Music volume"),
     N_("Turn the music down or up in steps of 5. Music itself is switched on and off in the "
        "main menu."),
     Icon::Right},
    {"hb9_en.png", N_("Animated tiles"),
     N_("Let the blocks sparkle and send the cells of cleared rows flying off the board."),
     Icon::Check},
    {"hb10_en.png", N_("Options"),
     N_("Point at a control to see what it does. Sound, controls and tile set are remembered "
        "for next time."),
     Icon::Check},
    {"hb11_en.png", N_("Time limit"),
     N_("Play without a limit, or race the clock for 5 or 10 minutes; the score board then "
        "counts the minutes left."),
     Icon::Check},
    {"hb13_en.png", N_("Smooth fall"),
     N_("On: pieces glide down smoothly. Off: they drop one whole row at a time."), Icon::Down},
    {"hb14_en.png", N_("Repeat held keys"),
     N_("On: a held key or button keeps moving the piece. Off: one move for each press."),
     Icon::Right},
    {"hb15_en.png", N_("Show next piece"),
     N_("Show the piece that comes next in the NEXT box beside the well."), Icon::Check},
    {"hb16_en.png", N_("Tile set"),
     N_("Pick the look of the blocks - and the sound they make when they land: Glossy, Hollow, "
        "Bevel, Jelly or Crystal."),
     Icon::Up},
    {"hb21_en.png", N_("Background theme"),
     N_("Choose the scenery around the well. Every theme changes its scene when you reach the "
        "second and the third level."),
     Icon::Up},
    {"hb22_en.png", N_("Game mode"),
     N_("Classic, Vanishing, Magic, Dig Out or Rising: click a name to choose your next game. "
        "The instructions explain each mode."),
     Icon::Check},
    {"hb23_en.png", N_("Dig Out depth"),
     N_("How deep the rubble of a Dig Out game starts: 1 is shallow, 5 is deep. Click the "
        "arrows to change it."),
     Icon::Down},
    {"hb23_en_2.png", N_("Rising pace"),
     N_("How fast the floor of a Rising game climbs: once every 10 minus pace pieces while no "
        "row is cleared. Click the arrows to change it."),
     Icon::Up},
    {"hb24_en.png", N_("Hold piece"),
     // TRANSLATORS: the game sets the hold key's name at the end of the
     // first line, so that line must end where the key is named; keep the
     // line break.
     N_("Keep a piece in reserve: click HOLD or press\nto put the falling piece aside."),
     Icon::Check},
    {"hb31_en.png", N_("Stretch to window"),
     N_("On: the picture fills the whole window. Off: it keeps its shape, with dark bars beside "
        "or above it."),
     Icon::Fullscreen},
    {"hb30_en.png", N_("Background animations"),
     N_("Bring the scenery to life with little creatures, comets and falling stars."), Icon::Check},
    {"hexit_en.png", N_("Back to the menu"),
     N_("Leave the options. Your sound, music and control settings are saved."), Icon::Close},
    {"hkeys_en.png", N_("Keys and handling"),
     N_("Choose your own keys, and tune how the pieces answer them: auto-shift, soft drop, ghost "
        "piece and hold."),
     Icon::Right},
    {"hpass_en.png", N_("Level code"),
     N_("Start higher up: click the symbols to enter a code you have earned. Reaching a new "
        "level shows its code."),
     Icon::Check},
    {"hb32_en.png", N_("Language"),
     N_("Play in English or in German: every page, card and help changes at once. Your choice "
        "is kept for next time."),
     Icon::Check},
};

/// Where a card's text starts, and how wide it may run.
constexpr double kCardTextLeftPx = 66;
constexpr double kCardTextWidthPx = 386;

/// The hold card's text: its first line leads up to the slot where the
/// game names the hold key, the rest follows under it.
void holdCardText(cairo_t* cr, std::string_view text, TextStyle body) {
    const layout::key_labels::KeySlot& slot = layout::key_labels::kHoldHelpSlots[0];
    const std::size_t lineEnd = text.find('\n');
    // The line ends at the slot and may start a little left of the text
    // below it, short of the card's icon.
    constexpr double kReachLeftPx = 8;
    TextStyle first = body;
    first.maxWidthPx = slot.area().left - kCardTextLeftPx + kReachLeftPx;
    textBeforeSlot(cr, text.substr(0, lineEnd), slot, first);
    body.maxWidthPx = kCardTextWidthPx;
    drawText(cr, text.substr(lineEnd + 1), kCardTextLeftPx,
             baselineBeside(slot.area(), body.sizePx) + 16, Align::Left, body);
}

Canvas helpCard(const HelpCard& card) {
    Canvas canvas(464, 77);
    cairo_t* cr = canvas.cr();
    PanelStyle ps;
    ps.top = hex(0x3A2F96);
    ps.bottom = hex(0x17124C);
    ps.rim = ui::kGold;
    ps.alpha = 1.0; // solid: the page's hint lies under it
    ps.radiusPx = 14;
    ps.rimWidthPx = 2.5;
    ps.shadowAlpha = 0.0;
    panel(cr, 2, 2, 460, 73, ps);
    iconButton(cr, 10, 14, 44, 48, card.icon, true);
    TextStyle title;
    title.weight = Weight::Bold;
    title.sizePx = 17;
    title.colour = ui::kGold;
    title.shadowAlpha = 0.5;
    title.maxWidthPx = kCardTextWidthPx;
    drawText(cr, tr(card.title), kCardTextLeftPx, 25, Align::Left, title);
    TextStyle body;
    body.sizePx = 13.5;
    body.colour = ui::kText;
    if (std::string_view(card.picture) == layout::options::kHold.helpPicture) {
        holdCardText(cr, tr(card.text), body);
    } else {
        // Two lines: the card ends under the second.
        constexpr double kFirstBaselinePx = 44;
        constexpr double kLineStepPx = 16;
        drawParagraph(cr, tr(card.text), kCardTextLeftPx, kFirstBaselinePx, kCardTextWidthPx,
                      kLineStepPx, Align::Left, body, kFirstBaselinePx + kLineStepPx);
    }
    return canvas;
}

} // namespace

// Returned by value, so callers are free to adjust a field, as label does with the size and
// modeSegment with the shadow, without touching the common look.
TextStyle optionsText(Rgb colour) {
    TextStyle t;
    t.weight = Weight::Bold;
    t.sizePx = kOptionsTextPx;
    t.colour = colour;
    t.shadowAlpha = 0.6;
    t.shadowOffsetPx = 1;
    return t;
}

void rowCaption(cairo_t* cr, LayoutPoint cell, std::string_view text, bool lit) {
    const double x = cell.x + options::kCaptionTextAt.x;
    const double baseline = cell.y + options::kCaptionTextAt.y;
    label(cr, text, x, baseline, Align::Left, kOptionsTextPx, lit ? ui::kGold : ui::kText);
    if (lit) {
        isolated(cr, [&] {
            useFont(cr, Weight::Bold, kOptionsTextPx);
            // cairo_text_path wants a zero-terminated string, which a string_view does not
            // promise, hence the copy.
            const std::string line(text);
            cairo_move_to(cr, x, baseline);
            // The letters' outline is traced at the same start and baseline as the filled text
            // above. A 0.8 px line adds about 0.4 px outside each edge, enough to hide the soft
            // fringe of the white caption. The font must be set before this call, since the path
            // is built from the current one.
            cairo_text_path(cr, line.c_str());
            setColour(cr, ui::kGold);
            cairo_set_line_width(cr, 0.8);
            cairo_stroke(cr);
        });
    }
}

void stepButton(cairo_t* cr, LayoutPoint at, bool left, bool lit) {
    iconButton(cr, at.x, at.y, options::kStepButtonSize.width, options::kStepButtonSize.height,
               left ? Icon::Left : Icon::Right, lit);
}

void litRowRim(cairo_t* cr, LayoutPoint at) {
    const double w = options::kRowSize.width;
    const double h = options::kRowSize.height;
    isolated(cr, [&] {
        // Insetting by 1.25, half the line width, keeps the whole 2.5 px rim inside the row: with
        // at.x at 0 it covers 0 to 2.5.
        roundedRect(cr, at.x + 1.25, at.y + 1.25, w - 2.5, h - 2.5, 9);
        // Gradient points are given in the canvas's coordinates, so they start at at.y and not at
        // 0. The wash is faint, 0.16 down to 0.06, so the caption and value under it remain
        // readable.
        const Pattern wash =
            Pattern::linear(0, at.y, 0, at.y + h, {{0, ui::kGold, 0.16}, {1, ui::kGold, 0.06}});
        wash.use(cr);
        cairo_fill_preserve(cr);
        setColour(cr, ui::kGold);
        cairo_set_line_width(cr, 2.5);
        cairo_stroke(cr);
    });
}

namespace {

/// One game-mode segment, plain or in `look`, filling `cell`.
void modeSegment(cairo_t* cr, const LayoutRect& cell, std::string_view name,
                 const layout::tiles::ModeLook* look) {
    using layout::tiles::ModeLook;
    // Two flags are drawn from one look. No look leaves both false, `chosen` sets only the first,
    // `lit` only the second, and the remaining look sets both.
    const bool chosen = look != nullptr && *look != ModeLook::lit;
    const bool lit = look != nullptr && *look != ModeLook::chosen;
    const double top = cell.top;
    const double bottom = cell.bottom;
    roundedRect(cr, cell.left + 1.25, top + 1.25, cell.width() - 2.5, cell.height() - 2.5, 9);
    // The fill asks for `chosen` first, while the rim asks for `lit` first. A segment that is both
    // therefore shows a green fill with a thick gold rim, so neither state hides the other.
    if (chosen) {
        fillVertical(cr, top, bottom, hex(0x46E08A), hex(0x1E8C4C), 1.0, true);
    } else if (lit) {
        fillVertical(cr, top, bottom, hex(0x5A46C8), hex(0x2B2170), 1.0, true);
    } else {
        fillVertical(cr, top, bottom, hex(0x2A2270), hex(0x15113F), 0.9, true);
    }
    setColour(cr, lit ? ui::kGold : (chosen ? hex(0xB8FFD6) : ui::kRim), lit ? 1.0 : 0.6);
    cairo_set_line_width(cr, lit ? 2.5 : 1.2);
    cairo_stroke(cr);
    TextStyle t = optionsText(chosen ? hex(0x0B3D1E) : (lit ? ui::kGold : ui::kText));
    // The dark lettering on the green fill goes without a shadow; the other looks keep the one
    // from optionsText.
    t.shadowAlpha = chosen ? 0.0 : t.shadowAlpha;
    drawTextInBox(cr, name, cell.left, top, cell.width(), cell.height(), Align::Centre, t);
}

} // namespace

void modeSegments(cairo_t* cr, LayoutPoint at, const layout::tiles::ModeLook* look) {
    for (std::size_t m = 0; m < options::kModeSpans.size(); ++m) {
        const options::Span span = options::kModeSpans[m];
        const LayoutRect cell{at.x + span.left, at.y, at.x + span.right + 1,
                              at.y + options::kRowSize.height};
        isolated(cr, [&] { modeSegment(cr, cell, tr(layout::texts::kModeNames[m]), look); });
    }
}

void onOffSwitch(cairo_t* cr, double x, double y, double w, double h, bool on) {
    isolated(cr, [&] {
        const double tx = x + 3;
        const double ty = y + 3;
        const double tw = w - 6;
        const double th = h - 6;
        roundedRect(cr, tx, ty, tw, th, th / 2);
        if (on) {
            fillVertical(cr, ty, ty + th, hex(0x1E8C4C), hex(0x46E08A), 1.0, true);
        } else {
            fillVertical(cr, ty, ty + th, hex(0x0C0A2A), hex(0x2A2466), 1.0, true);
        }
        setColour(cr, on ? hex(0xB8FFD6) : ui::kRim, 0.85);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
        // The word on the free side, the knob on the side it stands at.
        TextStyle t;
        t.weight = Weight::Bold;
        t.sizePx = 12.5;
        t.colour = on ? hex(0x0B3D1E) : ui::kTextDim;
        const double knobR = th / 2 - 2;
        const double knobX = on ? tx + tw - th / 2 : tx + th / 2;
        const double wordLeft = on ? tx + 6 : tx + th;
        drawTextInBox(cr, on ? tr("ON") : tr("OFF"), wordLeft, ty, tw - th - 6, th, Align::Centre,
                      t);
        circle(cr, knobX, ty + th / 2 + 1, knobR);
        setColour(cr, kBlack, 0.35);
        cairo_fill(cr);
        circle(cr, knobX, ty + th / 2, knobR);
        fillVertical(cr, ty, ty + th, kWhite, hex(0xCFCBEA), 1.0, true);
        setColour(cr, hex(0x3A3470));
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
    });
}

namespace {

/// The language switch's sheet: each language chosen, plain and pointed at.
Canvas languageSheet() {
    Canvas canvas(options::kLanguageSheetSize);
    for (const Language chosen : {Language::English, Language::German}) {
        for (const bool pointed : {false, true}) {
            languageSwitch(canvas.cr(), options::languageSwitchSource(chosen, pointed).topLeft(),
                           chosen, pointed);
        }
    }
    return canvas;
}

} // namespace

void addOptionsPictures(PictureJobs& jobs) {
    jobs.push_back({std::string(layout::pictures::kOptionsPage), optionsPage});
    jobs.push_back({std::string(layout::pictures::kLanguageSwitch), languageSheet});
    jobs.push_back({std::string(layout::pictures::kKeysPage), keysPage});
    jobs.push_back({std::string(layout::pictures::kKeysSheet), keysSheet});
    for (const HelpCard& card : kHelpCards) {
        jobs.push_back({card.picture, [&card] { return helpCard(card); }});
    }
}

} // namespace plorix::assetgen
