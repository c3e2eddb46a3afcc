// The sixteen instructions pages ("anlei*") and the four tutorial cards.

#include "game/layout/game_texts.h"
#include "game/layout/key_labels_layout.h"
#include "game/layout/picture_names.h"
#include "game/layout/play_screen_layout.h"
#include "game/layout/title_layout.h"
#include "tools/assetgen/blocks.h"
#include "tools/assetgen/key_labels.h"
#include "tools/assetgen/mascot.h"
#include "tools/assetgen/messages.h"
#include "tools/assetgen/picture_jobs.h"
#include "tools/assetgen/shapes.h"
#include "tools/assetgen/widgets.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace plorix::assetgen {

namespace {

namespace title = layout::title;
namespace texts = layout::texts;
namespace labels = layout::key_labels;

// Plain text with a faint shadow, 1 pixel off. Callers that want a note or a caption take this
// style and change the colour afterwards.
TextStyle bodyStyle(double size = 16) {
    TextStyle t;
    t.sizePx = size;
    t.colour = ui::kText;
    t.shadowAlpha = 0.45;
    t.shadowOffsetPx = 1;
    return t;
}

TextStyle headStyle(double size = 17) {
    TextStyle t;
    t.weight = Weight::Bold;
    t.sizePx = size;
    t.colour = ui::kGold;
    t.shadowAlpha = 0.5;
    t.shadowOffsetPx = 1;
    return t;
}

// Every page draws on one panel; its texts stay inside it, the last line
// of a paragraph no lower than the panel's last baseline unless a picture
// under the paragraph stops it higher.
constexpr double kPanelLeftPx = 92;
constexpr double kPanelTopPx = 98;
constexpr double kPanelWidthPx = 616;
constexpr double kPanelHeightPx = 442;
constexpr double kPanelLastBaselinePx = kPanelTopPx + kPanelHeightPx - 10;

/// A paragraph in `size` body text from the baseline `y`, `w` wide, whose
/// lines end at `lastBaselineY`; returns the baseline after its last line.
double para(cairo_t* cr, std::string_view text, double x, double y, double w, double lastBaselineY,
            double size = 16) {
    return drawParagraph(cr, tr(text), x, y, w, size * 1.35, Align::Left, bodyStyle(size),
                         lastBaselineY);
}

/// A line `maxWidthPx` wide at most, translated.
void line(cairo_t* cr, std::string_view text, double x, double baselineY, Align align,
          TextStyle style, double maxWidthPx) {
    style.maxWidthPx = maxWidthPx;
    drawText(cr, tr(text), x, baselineY, align, style);
}

void tile(cairo_t* cr, double x, double y, double size, char kind,
          TileStyle style = TileStyle::Crystal, int frame = -1) {
    // The tile is drawn at the origin of a shifted coordinate system. Callers pass absolute
    // positions in loops, so the shift must end with this call; otherwise each tile would start
    // from the place of the one before.
    isolated(cr, [&] {
        cairo_translate(cr, x, y);
        drawTile(cr, style, kind, size, frame);
    });
}

/// A small well: `rows` strings of `cols` cells (' ' empty, 'R' rubble) in a framed
/// window at (x, y).
void miniWell(cairo_t* cr, double x, double y, double cell, const std::vector<std::string>& rows) {
    const double w = static_cast<double>(rows.front().size()) * cell;
    const double h = static_cast<double>(rows.size()) * cell;
    roundedRect(cr, x - 6, y - 6, w + 12, h + 12, 8);
    fillVertical(cr, y - 6, y + h + 6, hex(0xB9B4F0), hex(0x5A529E), 1.0, true);
    cairo_set_line_width(cr, 1);
    setColour(cr, hex(0x2A2466));
    cairo_stroke(cr);
    cairo_rectangle(cr, x, y, w, h);
    fillVertical(cr, y, y + h, hex(0x0E0B2E), hex(0x1C1650));
    for (std::size_t c = 1; c < rows.front().size(); ++c) {
        cairo_move_to(cr, x + c * cell + 0.5, y);
        cairo_line_to(cr, x + c * cell + 0.5, y + h);
    }
    setColour(cr, kWhite, 0.06);
    cairo_stroke(cr);
    isolated(cr, [&] {
        cairo_rectangle(cr, x, y, w, h);
        cairo_clip(cr);
        for (std::size_t r = 0; r < rows.size(); ++r) {
            for (std::size_t c = 0; c < rows[r].size(); ++c) {
                const char k = rows[r][c];
                if (k == 'R') {
                    isolated(cr, [&] {
                        cairo_translate(cr, x + c * cell, y + r * cell);
                        cairo_scale(cr, cell / 24.0, cell / 24.0);
                        drawRubbleFace(cr, static_cast<int>(2 * r + c) % 3);
                    });
                } else if (k != ' ' && k != '.') {
                    tile(cr, x + c * cell, y + r * cell, cell, k);
                }
            }
        }
    });
}

/// An arrow showing movement, from (x0, y0) to (x1, y1).
void motionArrow(cairo_t* cr, double x0, double y0, double x1, double y1) {
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    setColour(cr, ui::kGold);
    cairo_set_line_width(cr, 3);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    // The head is a triangle on a circle of 7 pixels around the end point: its tip lies in the
    // direction of movement, the two rear corners 2.3 radians to either side. For the line from
    // (150, 108) to (122, 108) the angle is pi, so the tip is at x 115 and the rear corners are
    // near x 126.7, about 5 pixels above and below the line.
    const double a = std::atan2(y1 - y0, x1 - x0);
    polygon(cr,
            {x1 + 7 * std::cos(a), y1 + 7 * std::sin(a), x1 + 7 * std::cos(a + 2.3),
             y1 + 7 * std::sin(a + 2.3), x1 + 7 * std::cos(a - 2.3), y1 + 7 * std::sin(a - 2.3)});
    cairo_fill(cr);
}

/// One line of a control table: a picture drawn by `icon` in a 64-pixel
/// column at x, then the text, on two lines at most: the next row follows
/// 64 pixels lower.
void controlRow(cairo_t* cr, double x, double y, double textW, const std::function<void()>& icon,
                std::string_view what, std::string_view text) {
    isolated(cr, [&] { icon(); });
    line(cr, what, x + 78, y + 4, Align::Left, headStyle(15.5), textW);
    para(cr, text, x + 78, y + 24, textW, y + 44, 14.5);
}

// --- The page frame ------------------------------------------------------------

/// The width a caption under a page arrow may take: it stays clear of the
/// panel beside the arrow.
constexpr double kArrowCaptionWidthPx = 80;

void pageFrame(cairo_t* cr, int page, std::string_view heading) {
    pageBackground(cr, 800, 600, 10 + page);
    // The title stands over the panel, between the screen's edges.
    withinTextBox(cr, 10, 0, 780, kPanelTopPx, [&] { pageTitle(cr, 400, 56, tr(heading), ""); });
    TextStyle counter;
    counter.weight = Weight::Bold;
    counter.sizePx = 13;
    counter.colour = ui::kTextDim;
    counter.maxWidthPx = kPanelWidthPx;
    drawText(cr,
             // TRANSLATORS: the line under an instructions page's title.
             fillIn(tr("How to play \xC2\xB7 page {1} of {2}"),
                    {std::to_string(page + 1), std::to_string(title::kInstructionPages)}),
             400, 84, Align::Centre, counter);
    uiPanel(cr, kPanelLeftPx, kPanelTopPx, kPanelWidthPx, kPanelHeightPx, 18);
    TextStyle nav;
    nav.weight = Weight::Bold;
    nav.sizePx = 12.5;
    nav.colour = ui::kTextDim;
    nav.shadowAlpha = 0.6;
    if (page > 0) {
        // TRANSLATORS: under the arrow to the page before.
        line(cr, N_("Previous"),
             (title::kPreviousPageHit.left + title::kPreviousPageHit.right) / 2.0,
             title::kPreviousPageHit.bottom + 18, Align::Centre, nav, kArrowCaptionWidthPx);
    }
    if (page + 1 < title::kInstructionPages) {
        // TRANSLATORS: under the arrow to the next page, and the tutorial's button to its next
        // card.
        line(cr, N_("Next"), (title::kNextPageHit.left + title::kNextPageHit.right) / 2.0,
             title::kNextPageHit.bottom + 18, Align::Centre, nav, kArrowCaptionWidthPx);
    }
    backButton(cr, title::kInstructionsBackLitAt.x, title::kInstructionsBackLitAt.y, false);
    // TRANSLATORS: beside the button that leaves the instructions.
    line(cr, N_("Back"), title::kInstructionsBackLitAt.x - 3, title::kInstructionsBackLitAt.y + 29,
         Align::Right, nav, 160);
}

// --- Pages --------------------------------------------------------------------------

void pageWelcome(cairo_t* cr) {
    miniWell(cr, 130, 132, 22,
             {"          ", "    E     ", "    EE    ", "     E    ", "          ", "          ",
              "          ", "          ", "  G       ", "  GG  B  C", "AAGFFDBBCC", "AFFDDDEBCC",
              "AAFFDEEBBC", "DAAFDEEBCC", "DDAFFEGGBC", "DDFFFGGGBC"});
    // The column beside the well ends over the mascot.
    constexpr double kColumnLeftPx = 390;
    constexpr double kColumnWidthPx = 290;
    constexpr double kOverMascotPx = 445;
    double y = 140;
    line(cr, N_("Welcome to Plorix Blocks!"), kColumnLeftPx, y, Align::Left, headStyle(20),
         kPanelLeftPx + kPanelWidthPx - kColumnLeftPx - 12);
    y = para(cr,
             N_("Pieces of three or four blocks fall into the well. Move and turn them so that "
                "they fill whole rows: a full row from wall to wall disappears and scores."),
             kColumnLeftPx, y + 30, kColumnWidthPx, kOverMascotPx);
    y = para(cr,
             N_("The more rows you clear at once, the bigger the bonus. In Classic the pieces "
                "fall faster as you clear rows; after 60 rows the next level begins, slow again "
                "but with fresh rubble in the well."),
             kColumnLeftPx, y + 8, kColumnWidthPx, kOverMascotPx);
    y = para(cr, N_("The game ends when the pile reaches the top of the well."), kColumnLeftPx,
             y + 8, kColumnWidthPx, kOverMascotPx);
    drawMascot(cr, 600, 520, 54, MascotPose{0, 0, 1, 1, 0.05});
    TextStyle t = bodyStyle(14.5);
    t.colour = ui::kTextDim;
    // The line under the well stays clear of the mascot.
    line(cr, N_("Use the arrows at the sides to turn the pages."), 400, 528, Align::Centre, t,
         2 * (560 - 400));
}

void pageMouse(cairo_t* cr) {
    const double x = 120;
    double y = 128;
    line(cr, N_("Play with the mouse"), 120, y, Align::Left, headStyle(19), 560);
    y += 26;
    const auto row = [&](int lit, std::string_view what, std::string_view text) {
        controlRow(
            cr, x, y, 480, [&] { mouseIcon(cr, x + 28, y + 16, 46, lit); }, what, text);
        y += 64;
    };
    row(1, N_("Left button"), N_("moves the piece one step to the left"));
    row(2, N_("Right button"), N_("moves the piece one step to the right"));
    row(3, N_("Wheel up / wheel down"), N_("turns the piece anticlockwise / clockwise"));
    row(3, N_("Middle button (hold it)"),
        N_("lets the piece drop fast; a bonus for every row it falls"));
    controlRow(
        cr, x, y, 480,
        [&] {
            roundedRect(cr, x + 6, y - 8, 44, 50, 8);
            fillVertical(cr, y - 8, y + 42, hex(0x3A2F96), hex(0x151048), 1.0, true);
            setColour(cr, ui::kRim);
            cairo_set_line_width(cr, 1.5);
            cairo_stroke(cr);
            // TRANSLATORS: the caption of the play screen's hold button.
            line(cr, N_("HOLD"), x + 28, y + 36, Align::Centre, headStyle(11), 40);
        },
        N_("The HOLD button (top right)"), N_("swaps the next piece with the held one"));
    y += 64;
    TextStyle note = bodyStyle(14);
    note.colour = ui::kTextDim;
    drawParagraph(cr,
                  tr("The pause button (top left) and the close button (top right) work in every "
                     "control setting. Choose mouse, keyboard or both on the options page."),
                  x, y + 6, 560, 19, Align::Left, note, kPanelLastBaselinePx);
}

/// A row of the key table: the action and what it does. The first rows
/// name keys of play, whose caps the game sets into the row's slot; the
/// last names a fixed key, drawn here in the same look.
struct KeyRow {
    std::string_view action;
    std::string_view what;
    std::string_view fixedKey;
};

constexpr KeyRow kKeyRows[labels::kKeyTableRows] = {
    {N_("Move left"), N_("one cell; held, it slides on to the wall"), {}},
    {N_("Move right"), N_("the same, to the right"), {}},
    {N_("Turn"), N_("turns the piece anticlockwise"), {}},
    {N_("Turn the other way"), N_("turns it clockwise"), {}},
    {N_("Drop fast (hold it)"), N_("a point for every row it falls"), {}},
    {N_("Drop at once"), N_("the same points, in a moment"), {}},
    {N_("Hold"), N_("puts the piece aside or brings the held one back"), {}},
    {N_("Pause"), N_("pauses the game and goes on again"), {}},
    // TRANSLATORS: a key that makes a T lying on its side land pointing down (Classic only).
    {N_("Upright T (Classic)"), N_("a T on its side lands pointing down, if it fits"), {}},
    {N_("Leave"), N_("asks first; then Return leaves, Escape plays on"),
     // TRANSLATORS: the Escape key's name on its key cap.
     N_("Escape")},
};

/// The table's columns: the action beside the key cap, then what it does,
/// up to the panel's right margin.
constexpr double kActionGapPx = 16;
constexpr double kWhatGapPx = 160;
constexpr double kActionWidthPx = kWhatGapPx - kActionGapPx - 10;

void keyTable(cairo_t* cr) {
    for (int row = 0; row < labels::kKeyTableRows; ++row) {
        const KeyRow& r = kKeyRows[row];
        const layout::LayoutRect cap =
            layout::rectAt(labels::keyTableCapAt(row), labels::cellSize(labels::LabelStyle::cap));
        if (!r.fixedKey.empty()) {
            keyLabel(cr, labels::LabelStyle::cap, cap, tr(r.fixedKey));
        }
        const double baseline = baselineBeside(cap, 15);
        line(cr, r.action, cap.right + kActionGapPx, baseline, Align::Left, headStyle(15),
             kActionWidthPx);
        const double whatLeft = cap.right + kWhatGapPx;
        line(cr, r.what, whatLeft, baseline, Align::Left, bodyStyle(14),
             kPanelLeftPx + kPanelWidthPx - 12 - whatLeft);
    }
}

void pageKeyboard(cairo_t* cr) {
    const double x = 120;
    line(cr, N_("Play with the keyboard"), 120, 124, Align::Left, headStyle(19), 560);
    keyTable(cr);
    const layout::LayoutPoint last = labels::keyTableCapAt(labels::kKeyTableRows - 1);
    const double y = last.y + 44;
    gamepadIcon(cr, x + 36, y + 16, 70);
    line(cr, N_("A gamepad"), x + 84, y + 2, Align::Left, headStyle(15), 470);
    // Two lines, over the note.
    para(cr,
         N_("D-pad or stick moves, down drops, up drops at once; A and B turn, X, Y or a "
            "shoulder holds, Start pauses, Back asks to leave; in menus the d-pad, A and B."),
         x + 84, y + 20, 470, y + 40, 14);
    TextStyle note = bodyStyle(14);
    note.colour = ui::kTextDim;
    drawParagraph(
        cr,
        tr("Choose your own keys on the options page (Keys and handling). The menus work with "
           "the arrows, Return and Escape too; F11 switches to fullscreen and back."),
        x, y + 60, 560, 19, Align::Left, note, kPanelLastBaselinePx);
}

void pageHold(cairo_t* cr) {
    line(cr, N_("Look ahead and keep one back"), 120, 130, Align::Left, headStyle(19), 560);
    // NEXT box.
    const double nx = 140;
    const double ny = 160;
    PanelStyle ps;
    ps.top = hex(0x262259);
    ps.bottom = hex(0x110F33);
    ps.rim = hex(0x9A93F0);
    panel(cr, nx, ny, 100, 110, ps);
    // TRANSLATORS: the caption of the play screen's box with the next piece.
    line(cr, N_("NEXT"), nx + 50, ny + 22, Align::Centre, headStyle(14), 90);
    insetWell(cr, nx + 14, ny + 30, 72, 70, 6, hex(0x07061A));
    for (const auto& c : {std::pair{0, 0}, std::pair{1, 0}, std::pair{1, 1}, std::pair{2, 1}}) {
        tile(cr, nx + 22 + c.first * 16, ny + 50 + c.second * 16, 16, 'A');
    }
    // Each paragraph stands beside its picture.
    para(cr,
         N_("The NEXT box beside the well shows the piece that comes after the falling one, so "
            "you can plan ahead. It can be hidden on the options page."),
         270, 180, 400, 315);
    // HOLD button.
    const layout::LayoutRect holdKey = labels::kHoldPageSlots[0].area();
    const double hx = (holdKey.left + holdKey.right) / 2.0 - 40;
    const double hy = 330;
    PanelStyle hs = ps;
    panel(cr, hx, hy, 80, 104, hs);
    insetWell(cr, hx + 12, hy + 10, 56, 56, 6, hex(0x07061A));
    for (const auto& c : {std::pair{1, 0}, std::pair{1, 1}, std::pair{1, 2}, std::pair{0, 2}}) {
        tile(cr, hx + 18 + c.first * 14, hy + 18 + c.second * 14, 14, 'F');
    }
    line(cr, N_("HOLD"), hx + 40, hy + 88, Align::Centre, headStyle(14), 72);
    // The game sets the hold key under the pictured button.
    para(cr,
         N_("Click the HOLD button at the top right, or press the key shown under it here, to "
            "put the falling piece aside: the next one comes in its place, and with the "
            "following piece the held one can come back. Each piece can be held once - special "
            "cells keep their power while held."),
         270, 350, 400, 485);
    TextStyle note = bodyStyle(14);
    note.colour = ui::kTextDim;
    line(cr, N_("Holding can be switched off on the options page."), 400, 505, Align::Centre, note,
         560);
}

void pageScoring(cairo_t* cr) {
    line(cr, N_("Scoring"), 120, 130, Align::Left, headStyle(19), 560);
    double y = para(cr,
                    N_("Every cleared row is worth 40 points. Clear several rows with one piece "
                       "and a bonus comes on top: (rows - 1) x (rows - 1) x 40 x the level "
                       "number that the name plate shows (1 for the first level)."),
                    120, 160, 560, kPanelLastBaselinePx);
    // A table of examples: the heading names the two levels, the rows are
    // figures.
    // TRANSLATORS: a level's name by its number, as the play screen shows it.
    const std::string_view levelName = tr("Level {1}");
    const std::string heading[3] = {std::string(tr("Rows at once")), fillIn(levelName, {"1"}),
                                    fillIn(levelName, {"3"})};
    const char* rows[][3] = {
        {"1", "40", "40"}, {"2", "120", "200"}, {"3", "280", "600"}, {"4", "520", "1 240"}};
    // Each column is centred on its x and keeps clear of its neighbours.
    constexpr double kColumnX[3] = {250, 400, 550};
    constexpr double kColumnWidthPx = 140;
    y += 14;
    for (int c = 0; c < 3; ++c) {
        TextStyle s = headStyle(15);
        s.maxWidthPx = kColumnWidthPx;
        drawText(cr, heading[c], kColumnX[c], y, Align::Centre, s);
    }
    y += 30;
    for (int r = 0; r < 4; ++r) {
        roundedRect(cr, 170, y - 18, 460, 26, 8);
        setColour(cr, r % 2 == 0 ? hex(0x2E2680) : hex(0x231D66), 0.8);
        cairo_fill(cr);
        for (int c = 0; c < 3; ++c) {
            drawText(cr, rows[r][c], kColumnX[c], y, Align::Centre, bodyStyle(15.5));
        }
        y += 30;
    }
    y = para(cr,
             N_("Drop bonus: hold the drop control and the piece earns 1 point for every row it "
                "falls, as long as you still hold it when it lands."),
             120, y + 16, 560, kPanelLastBaselinePx);
    para(cr, N_("From level 11 on, only the 40 points per row remain."), 120, y + 8, 560,
         kPanelLastBaselinePx);
}

void pageJackpot(cairo_t* cr) {
    line(cr, N_("The jackpot"), 120, 130, Align::Left, headStyle(19), 400);
    // The jackpot panel.
    PanelStyle ps;
    ps.top = hex(0x6B3A08);
    ps.bottom = hex(0x2E1703);
    ps.rim = hex(0xFFD45C);
    panel(cr, 540, 118, 140, 64, ps);
    insetWell(cr, 552, 126, 116, 28, 5, hex(0x140A02));
    TextStyle digits = headStyle(20);
    digits.colour = hex(0xFFE08A);
    drawText(cr, "000230", 610, 148, Align::Centre, digits);
    // TRANSLATORS: the caption of the play screen's jackpot panel.
    line(cr, N_("JACKPOT"), 610, 174, Align::Centre, headStyle(13), 120);
    // Beside the jackpot panel; the rows of blocks follow it.
    double y = para(cr,
                    N_("Every cleared row that mixes colours feeds the pot in the top left "
                       "corner: 10 points for each pair of neighbouring blocks of different "
                       "colours."),
                    120, 160, 400, 250);
    const std::string mixed = "AAABBBCCCDDD";
    const std::string single = "EEEEEEEEEEEE";
    const double cell = 26;
    for (std::size_t i = 0; i < mixed.size(); ++i) {
        tile(cr, 160 + i * cell, y + 14, cell, mixed[i]);
        tile(cr, 160 + i * cell, y + 124, cell, single[i]);
    }
    TextStyle small = bodyStyle(14.5);
    small.colour = ui::kTextDim;
    line(cr, N_("Three colour changes: the pot grows by 30."), 160, y + 66, Align::Left, small,
         520);
    line(cr, N_("One colour: the whole pot is paid into your score!"), 160, y + 176, Align::Left,
         small, 520);
    y = para(cr,
             N_("Clear a row made of a single colour and the whole pot is yours. A fanfare tells "
                "you when it happens."),
             120, y + 214, 560, kPanelLastBaselinePx);
}

void pageLevels(cairo_t* cr) {
    line(cr, N_("Levels and speed"), 120, 130, Align::Left, headStyle(19), 560);
    // The text takes the column left of the pictures.
    constexpr double kColumnWidthPx = 360;
    double y = para(cr,
                    N_("Each level lasts 60 cleared rows (50 in Rising, 60 matches in Magic; Dig "
                       "Out stays at its first level). Within a level the pieces fall faster: "
                       "the SPEED field of the score board goes up a step every 10 rows or "
                       "matches, up to 6. In Rising the speed stays at 0 - there the floor "
                       "climbs instead."),
                    120, 160, kColumnWidthPx, kPanelLastBaselinePx);
    y = para(cr,
             N_("A new level starts slow again, but the well is filled with fresh rubble - a "
                "little more on every level - and the scenery changes at levels 2 and 3."),
             120, y + 10, kColumnWidthPx, kPanelLastBaselinePx);
    // Speed steps as a rising bar chart.
    for (int s = 0; s < 7; ++s) {
        const double h = 22 + s * 22;
        const double x = 510 + s * 24;
        roundedRect(cr, x, 330 - h, 18, h, 4);
        fillVertical(cr, 330 - h, 330, mix(ui::kMint, ui::kCoral, s / 6.0),
                     darker(mix(ui::kMint, ui::kCoral, s / 6.0), 0.3));
    }
    TextStyle small = bodyStyle(13);
    small.colour = ui::kTextDim;
    line(cr, N_("speed steps 0 to 6"), 590, 352, Align::Centre, small, 190);
    miniWell(cr, 530, 380, 14,
             {"          ", "          ", "          ", "  A B  C  ", "A BC AB CA", "BCA ABC AB",
              "CAB CA BCA"});
    line(cr, N_("fresh rubble"), 600, 500, Align::Centre, small, 190);
    y = para(cr,
             N_("In Magic the score board counts MATCHES; in every other mode it counts your "
                "ROWS. With a time limit the SPEED field shows the minutes left instead."),
             120, y + 10, kColumnWidthPx, kPanelLastBaselinePx, 15);
}

void pageLevelCodes(cairo_t* cr) {
    line(cr, N_("Level codes"), 120, 130, Align::Left, headStyle(19), 560);
    // The six symbols and their caption follow the last paragraph, the
    // caption 84 pixels under its last line.
    constexpr double kOverSymbolsPx = kPanelLastBaselinePx - 84;
    double y = para(cr,
                    N_("When you reach a new level, six symbols appear in the LEVEL CODE box at "
                       "the bottom left of the play screen. That is the code of the level: write "
                       "it down!"),
                    120, 160, 560, kOverSymbolsPx);
    insetWell(cr, 290, y + 6, 132, 31, 6, hex(0x07061A));
    const int code[6] = {3, 1, 4, 0, 5, 2};
    for (int k = 0; k < 6; ++k) {
        levelSymbol(cr, 296 + 20 * k, y + 11, code[k]);
    }
    TextStyle small = bodyStyle(13);
    small.colour = ui::kTextDim;
    line(cr, N_("an example code"), 470, y + 27, Align::Left, small, 220);
    y = para(cr,
             N_("On the options page, click the six symbols of the level code until they show "
                "your code; beside them the page tells you the level it opens. Your next game "
                "starts at that level, with its scenery and its scoring, in an empty well and at "
                "the slow speed every level begins with."),
             120, y + 66, 560, kOverSymbolsPx);
    y = para(cr,
             N_("The codes are the same every time you play. There is one for each level from 2 "
                "to 10; beyond level 10 the code stays the one of level 10."),
             120, y + 10, 560, kOverSymbolsPx);
    for (int v = 0; v < 6; ++v) {
        levelSymbol(cr, 340 + 22 * v, y + 20, v);
    }
    line(cr, N_("the six symbols"), 410, y + 62, Align::Centre, small, 560);
}

void modePage(cairo_t* cr, int mode, std::string_view intro, std::string_view rules,
              const std::vector<std::string>& well, std::string_view tip) {
    TextStyle heading = headStyle(21);
    heading.maxWidthPx = 330;
    drawText(cr,
             // TRANSLATORS: a mode page's heading: the mode's number and its name.
             fillIn(tr("Mode {1}: {2}"), {std::to_string(mode + 1),
                                          tr(texts::kModeNames[static_cast<std::size_t>(mode)])}),
             120, 130, Align::Left, heading);
    // The column left of the well ends over the tip.
    constexpr double kColumnWidthPx = 330;
    constexpr double kOverTipPx = 486;
    double y = para(cr, intro, 120, 164, kColumnWidthPx, kOverTipPx);
    y = para(cr, rules, 120, y + 10, kColumnWidthPx, kOverTipPx);
    miniWell(cr, 486, 140, 19, well);
    TextStyle t = bodyStyle(15);
    t.colour = ui::kGold;
    drawParagraph(cr, tr(tip), 120, std::max(y + 14, 500.0), 560, 20, Align::Left, t,
                  kPanelLastBaselinePx);
}

void pageClassic(cairo_t* cr) {
    modePage(cr, 0,
             N_("The pure game: seven shapes, each in one colour, including the long bar that "
                "clears four rows at once."),
             N_("Fill rows, clear them, climb the levels. The panel under the level's name always "
                "shows the mode you play and its goal."),
             {"          ", "     G    ", "    GGG   ", "          ", "          ", "          ",
              "          ", "          ", "E         ", "E  AA    F", "E BBAA  FF", "ECCBBDD F ",
              "ECC BDDGGG", "FFF  AABBB", "FDDGGGAACB", "DD GCCCABB", "AAAABBBB C"},
             N_("Tip: keep one column free for the long bar and clear four rows at once."));
}

void pageVanishing(cairo_t* cr) {
    modePage(cr, 1,
             N_("The pieces come in two colours, and now and then a block of a piece is a "
                "see-through vanishing cell."),
             N_("A vanishing cell stops a piece like any block, but it is never left in the well: "
                "where it lands stays empty. Colour cells paint themselves in the colour they land "
                "on."),
             {"          ", "    AK    ", "    AE    ", "          ", "          ", "          ",
              "          ", "          ", "          ", "       I  ", "  AB   CC ", " AABB CCD ",
              "EEAB  DDD ", "EE CC FFGG", "BB CCDDF G", "BBA DEEFFG", "AAA DEE FG"},
             N_("Tip: plan for the gaps that vanishing cells leave behind."));
}

void pageMagic(cairo_t* cr) {
    modePage(cr, 2,
             N_("Rows do not clear here. Instead, line up three or four blocks of one colour in a "
                "row or a column and they disappear."),
             N_("Special cells help: the colour cell, the bomb and the magic star (see the page on "
                "special cells). The level rises after 60 matches."),
             {"          ", "    H     ", "          ", "          ", "          ", "          ",
              "          ", "          ", "          ", "          ", "  J       ", " CCF  B   ",
              " DFFE BB  ", " DDEE GB  ", "AAGGEEGCC ", "BAGDDFFCA ", "BBCCDFAAA "},
             N_("Tip: a run of four scores 30 points x the level number, a run of three 20."));
}

void pageDigOut(cairo_t* cr) {
    modePage(
        cr, 3,
        N_("The well starts with rubble at the bottom. Clear every rubble block to win the game!"),
        N_("Rubble blocks look like grey stone, and the panel on the left counts the rubble "
           "rows left. The game ends when the rubble is gone or the pile reaches the top; the "
           "options page sets how deep the rubble starts."),
        {"          ", "    BB    ", "    BB    ", "          ", "          ", "          ",
         "          ", "          ", "          ", "          ", "C   E   BC", "RR RRR RRR",
         "RR RR RRR ", "R RRRRR RR", "RRRR RRR R", "RR RRR RRR", "RRRR RRR R"},
        N_("Tip: dig down next to a wall - each cleared row brings the bottom closer."));
}

void pageRising(cairo_t* cr) {
    modePage(
        cr, 4,
        N_("The floor rises! After a few pieces without a cleared row, the whole pile moves up "
           "one row and a new row of rubble comes in from below."),
        N_("Clear rows to hold the floor back: the panel on the left counts the pieces to the "
           "next rise. The level changes every 50 rows; the options page sets the pace."),
        {"          ", "     DD   ", "    DD    ", "          ", "          ", "          ",
         "          ", "          ", "          ", "          ", " A   C    ", "AAB CCD  E",
         "BBB DDD EE", "A CB DEE F", "BAC EFFDA ", "C BAD FAC ", "ABC DA BFA"},
        N_("Tip: clearing any row resets the count until the next rise."));
}

void pageSpecialCells(cairo_t* cr) {
    line(cr, N_("Special cells"), 120, 130, Align::Left, headStyle(19), 560);
    struct Entry {
        char kind;
        std::string_view name;
        std::string_view text;
    };
    const Entry entries[] = {
        {'I', N_("Colour cell (Vanishing and Magic)"),
         N_("Takes the colour of the block it lands on and scores 10. On the floor it becomes "
            "red.")},
        {'H', N_("Bomb (Magic)"),
         N_("Blasts a 3 x 3 area: its own row and the two below, one column to each side. 90 "
            "points.")},
        {'J', N_("Magic star (Magic)"),
         N_("Removes every block in the well of the colour it lands on, 10 points for each.")},
        {'K', N_("Vanishing cell (Vanishing)"),
         N_("Part of a falling piece. It stops the piece like a block but is never left "
            "behind.")},
    };
    double y = 160;
    for (const Entry& e : entries) {
        isolated(cr, [&] {
            roundedRect(cr, 118, y - 6, 62, 62, 12);
            setColour(cr, hex(0x0B0926), 0.8);
            cairo_fill(cr);
        });
        tile(cr, 130, y + 6, 36, e.kind, TileStyle::Crystal, 2);
        // Two lines under the name, over the next entry.
        line(cr, e.name, 200, y + 14, Align::Left, headStyle(16), 470);
        para(cr, e.text, 200, y + 36, 470, y + 57, 15);
        y += 90;
    }
}

void pageOptions(cairo_t* cr) {
    line(cr, N_("The options page"), 120, 130, Align::Left, headStyle(19), 560);
    const std::string_view items[][2] = {
        {N_("Game mode"), N_("Classic, Vanishing, Magic, Dig Out or Rising, with the depth of the "
                             "Dig Out rubble and the pace of the Rising floor.")},
        {N_("Look"), N_("Five background themes, five tile sets, background animations, animated "
                        "tiles, and the picture stretched to the window or kept in its shape.")},
        {N_("Help while playing"), N_("Show the next piece, hold a piece, a time limit of 5 or 10 "
                                      "minutes, and the level code to start higher up.")},
        {N_("Control"),
         N_("Mouse, keyboard or both; your own keys on the Keys and handling page; smooth or "
            "row-by-row falling; held keys that repeat or not.")},
        {N_("Sound"), N_("Sound effects on or off and the music volume. Music itself is switched "
                         "in the main menu.")},
    };
    // The items end over the note.
    constexpr double kNoteY = 522;
    constexpr double kOverNotePx = kNoteY - 20;
    double y = 162;
    for (const auto& item : items) {
        starPath(cr, 126, y - 5, 7, 3, 5);
        setColour(cr, ui::kGold);
        cairo_fill(cr);
        line(cr, item[0], 142, y, Align::Left, headStyle(16), 530);
        y = para(cr, item[1], 142, y + 22, 530, kOverNotePx, 15) + 10;
    }
    TextStyle note = bodyStyle(14);
    note.colour = ui::kTextDim;
    line(cr, N_("Point at any control on the options page and a card explains it."), 400, kNoteY,
         Align::Centre, note, 560);
}

/// The last page's farewell at the panel's foot. The mascot waves 90
/// pixels under the line after the text (`textEndY`), over the farewell;
/// where the text leaves no room for it there, it stands beside the
/// farewell, smaller, and the two are centred together.
void farewell(cairo_t* cr, double textEndY) {
    constexpr double kBaselineY = 526;
    constexpr double kLowestGroundPx = kBaselineY - 26;
    constexpr double kWidestPx = 300;
    const MascotPose waving{6, -0.05, 1, 0.0, 0};
    TextStyle style = headStyle(18);
    style.maxWidthPx = kWidestPx;
    const std::string_view text = tr("Have fun!");
    if (textEndY + 90 <= kLowestGroundPx) {
        drawMascot(cr, 400, textEndY + 90, 54, waving);
        drawText(cr, text, 400, kBaselineY, Align::Centre, style);
        return;
    }
    constexpr double kMascotSizePx = 46;
    constexpr double kGapPx = 14;
    useFont(cr, style.weight, style.sizePx);
    const double textW = std::min(textAdvance(cr, text), kWidestPx);
    const double left = 400 - (textW + kGapPx + kMascotSizePx) / 2;
    drawText(cr, text, left, kBaselineY - 2, Align::Left, style);
    drawMascot(cr, left + textW + kGapPx + kMascotSizePx / 2, kBaselineY + 6, kMascotSizePx,
               waving);
}

void pagePauseAndScores(cairo_t* cr) {
    line(cr, N_("Pause, highscores and secrets"), 120, 130, Align::Left, headStyle(19), 560);
    // The first line leads up to the pause key, which the game sets after it,
    // from the panel's margin.
    const labels::KeySlot& pauseKey = labels::kPausePageSlots[0];
    TextStyle lead = bodyStyle();
    lead.maxWidthPx = pauseKey.area().left - 4 - 120;
    // TRANSLATORS: the pause key's name follows on this line; the next paragraph goes on after it.
    textBeforeSlot(cr, tr("Click the pause button or press"), pauseKey, lead);
    // The text ends over the mascot, at the latest where it stands beside
    // the farewell.
    constexpr double kOverMascotPx = 450;
    double y = para(cr,
                    N_("to pause; do it again to go on. While the game is paused the well is "
                       "hidden. Escape or the close button asks first: Leave (or Return) ends "
                       "the game and returns to the menu, Resume (or Escape) plays on."),
                    120, baselineBeside(pauseKey.area(), 16) + 16 * 1.35, 560, kOverMascotPx);
    y = para(cr,
             N_("When a game ends, a card over the well shows its score, rows, level and time, "
                "and its place in the mode's table. Earn a place and type your name on the card, "
                "then press Return. Return again plays the same mode, Escape goes to the menu. "
                "Each mode keeps its own five best games."),
             120, y + 12, 560, kOverMascotPx);
    y = para(cr,
             N_("And a last hint: Plorix Blocks hides a few secrets. Some words typed during a "
                "game do surprising things, and the main menu has more to it than meets the "
                "eye..."),
             120, y + 12, 560, kOverMascotPx);
    farewell(cr, y);
}

using PagePainter = void (*)(cairo_t*);

struct PageContent {
    std::string_view heading;
    PagePainter paint;
};

// The headings of the mode pages are the modes' names.
constexpr PageContent kPages[title::kInstructionPages] = {
    {N_("Welcome"), pageWelcome},
    {N_("Mouse controls"), pageMouse},
    {N_("Keyboard and gamepad"), pageKeyboard},
    {N_("Next and hold"), pageHold},
    {N_("Scoring"), pageScoring},
    {N_("Jackpot"), pageJackpot},
    {N_("Levels and speed"), pageLevels},
    {N_("Level codes"), pageLevelCodes},
    // TRANSLATORS: the five game modes' names, as the options page shows them.
    {N_("Classic"), pageClassic},
    {N_("Vanishing"), pageVanishing},
    {N_("Magic"), pageMagic},
    {N_("Dig Out"), pageDigOut},
    {N_("Rising"), pageRising},
    {N_("Special cells"), pageSpecialCells},
    {N_("Options"), pageOptions},
    {N_("Pause and highscores"), pagePauseAndScores},
};

/// Page `page`; its texts stay inside its panel.
Canvas instructionPage(int page) {
    Canvas canvas(800, 600);
    cairo_t* cr = canvas.cr();
    pageFrame(cr, page, kPages[page].heading);
    withinTextBox(cr, kPanelLeftPx, kPanelTopPx, kPanelWidthPx, kPanelHeightPx,
                  [&] { kPages[page].paint(cr); });
    return canvas;
}

// --- Tutorial cards ----------------------------------------------------------------

namespace play = layout::play;

/// The card's pictures and paragraph keep the layout of a 359-pixel card,
/// centred on the wider card that holds the buttons.
constexpr double kCardContentShiftPx = (play::kTutorialCardSource.width() - 359) / 2.0;

constexpr int kTutorialSteps = static_cast<int>(layout::pictures::kTutorialPages.size());

/// The plate of a tutorial button (`hit`, in screen pixels, edges
/// inclusive) with its caption beside the round icon that the game draws at
/// `iconAt`, the plate's outer end. Drawn in card pixels.
void buttonPlate(cairo_t* cr, const layout::LayoutRect& hit, layout::LayoutPoint iconAt,
                 std::string_view caption, bool primary) {
    constexpr double kIconWidthPx = 43;
    constexpr double kFaceInsetPx = 2;
    constexpr double kFaceHeightPx = 41;
    const double left = hit.left - play::kTutorialCardAt.x + kFaceInsetPx;
    const double top = hit.top - play::kTutorialCardAt.y + kFaceInsetPx;
    const double width = hit.width() + 1 - 2 * kFaceInsetPx;
    isolated(cr, [&] {
        softShadow(cr, left, top, width, kFaceHeightPx, 10, 0.35, 2);
        roundedRect(cr, left, top, width, kFaceHeightPx, 10);
        if (primary) {
            fillVertical(cr, top, top + kFaceHeightPx, hex(0x5A4FCB), hex(0x2A2180), 1.0, true);
        } else {
            fillVertical(cr, top, top + kFaceHeightPx, hex(0x3A3386), hex(0x1C1752), 1.0, true);
        }
        roundedRect(cr, left + 1, top + 1, width - 2, kFaceHeightPx - 2, 9);
        setColour(cr, primary ? ui::kGold : ui::kRim, 0.8);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    });
    // The caption takes the plate beside the icon.
    const bool iconOnLeft = iconAt.x == hit.left;
    const double iconLeft = iconAt.x - play::kTutorialCardAt.x;
    const double textLeft = iconOnLeft ? iconLeft + kIconWidthPx : left + 4;
    const double textRight = iconOnLeft ? left + width - 4 : iconLeft;
    TextStyle t = headStyle(15);
    if (!primary) {
        t.colour = ui::kTextDim;
    }
    drawTextInBox(cr, tr(caption), textLeft, top, textRight - textLeft, kFaceHeightPx,
                  Align::Centre, t);
}

/// A word over a slot where the game sets a key: what the key does, no
/// wider than the slot and a little room at each side.
void slotCaption(cairo_t* cr, const labels::KeySlot& slot, std::string_view word) {
    const layout::LayoutRect area = slot.area();
    TextStyle t = bodyStyle(12.5);
    t.colour = ui::kTextDim;
    line(cr, word, (area.left + area.right) / 2.0, area.top - 5, Align::Centre, t,
         area.width() + 8);
}

/// The centre of a slot's area, for pictures that stand with it.
double slotMiddleX(const labels::KeySlot& slot) {
    const layout::LayoutRect area = slot.area();
    return (area.left + area.right) / 2.0;
}

// The cards' wells keep the layout of a 359-pixel card; the keys the game
// sets beside them lie in card pixels.

/// The card's little well as on a 359-pixel card, with `extra` (arrows,
/// marks) drawn in the same pixels.
template <typename Extra>
void cardWell(cairo_t* cr, const std::vector<std::string>& rows, Extra&& extra) {
    isolated(cr, [&] {
        // The shift covers both the well and `extra`, so marks can be placed by the well's own
        // numbers: column c starts at x 115 + 16c and row r at y 84 + 16r. The shift ends with the
        // block, and what a caller draws afterwards is in real card pixels again.
        cairo_translate(cr, kCardContentShiftPx, 0);
        miniWell(cr, 115, 84, 16, rows);
        extra();
    });
}

void moveCardPicture(cairo_t* cr) {
    cardWell(cr,
             {"          ", "   EEE    ", "    E     ", "          ", "          ", "AA  BB  CC"},
             [&] {
                 motionArrow(cr, 150, 108, 122, 108);
                 motionArrow(cr, 206, 108, 234, 108);
             });
    mouseIcon(cr, slotMiddleX(labels::kMoveCardSlots[0]), 160, 30, 3);
    // TRANSLATORS: over the turn key's cap on the tutorial's first card.
    slotCaption(cr, labels::kMoveCardSlots[2], N_("turn"));
}

void dropCardPicture(cairo_t* cr) {
    cardWell(cr,
             {"    F     ", "    F     ", "    FF    ", "          ", "          ", "AAB  BBCCA"},
             [&] {
                 motionArrow(cr, 186, 136, 186, 166);
                 mouseIcon(cr, 297, 124, 30, 3);
             });
    // TRANSLATORS: over the two drop keys' caps on the tutorial's second card.
    slotCaption(cr, labels::kDropCardSlots[0], N_("drop fast"));
    slotCaption(cr, labels::kDropCardSlots[1], N_("drop at once"));
}

void clearCardPicture(cairo_t* cr) {
    cardWell(cr,
             {"          ", "          ", "     C    ", "    CC    ", "AABBD CEEF", "DDFFAAGGBB"},
             [&] {
                 // The bar marks the fifth row of the well, which lies at y 148 to 164, and
                 // reaches 4 pixels beyond it at the top and on both sides. It comes after the
                 // tiles and is partly transparent, so they show through.
                 roundedRect(cr, 111, 144, 168, 20, 4);
                 setColour(cr, kWhite, 0.35);
                 cairo_fill(cr);
                 starPath(cr, 290, 154, 12, 5, 5);
                 setColour(cr, ui::kGold);
                 cairo_fill(cr);
             });
}

/// The NEXT box, the HOLD box with the hold key under it, and the pause
/// sign with the pause key under it.
void holdCardPicture(cairo_t* cr) {
    PanelStyle box;
    box.top = hex(0x262259);
    box.bottom = hex(0x110F33);
    box.rim = hex(0x9A93F0);
    const double holdX = slotMiddleX(labels::kHoldCardSlots[0]);
    const double nextX = holdX - 110;
    panel(cr, nextX - 45, 88, 90, 88, box);
    line(cr, N_("NEXT"), nextX, 106, Align::Centre, headStyle(12), 80);
    for (const auto& c : {std::pair{0, 1}, std::pair{1, 1}, std::pair{2, 1}, std::pair{1, 0}}) {
        tile(cr, nextX - 24 + c.first * 16, 120 + c.second * 16, 16, 'G');
    }
    panel(cr, holdX - 45, 88, 90, 88, box);
    line(cr, N_("HOLD"), holdX, 166, Align::Centre, headStyle(12), 80);
    for (int j = 0; j < 4; ++j) {
        tile(cr, holdX - 7.5, 96 + j * 15, 15, 'E');
    }
    const double pauseX = slotMiddleX(labels::kHoldCardSlots[1]);
    roundButton(cr, pauseX, 128, 26, Icon::Pause, false);
    TextStyle word = headStyle(12);
    word.colour = ui::kTextDim;
    // TRANSLATORS: the caption of the play screen's pause button.
    line(cr, N_("PAUSE"), pauseX, 172, Align::Centre, word, 80);
}

void cardPicture(cairo_t* cr, int step) {
    switch (step) {
    case 0:
        moveCardPicture(cr);
        break;
    case 1:
        dropCardPicture(cr);
        break;
    case 2:
        clearCardPicture(cr);
        break;
    // Steps count from 0, so this takes the fourth card, step 3.
    default:
        holdCardPicture(cr);
        break;
    }
}

Canvas tutorialCard(int step) {
    Canvas canvas(layout::play::kTutorialCardSource.size());
    cairo_t* cr = canvas.cr();
    const double w = canvas.width();
    const double h = canvas.height();
    overlayCard(cr, w, h, 0.96);
    // Every line keeps clear of the card's rim.
    constexpr double kMarginPx = 20;
    TextStyle stepStyle = headStyle(13);
    stepStyle.colour = ui::kTextDim;
    stepStyle.maxWidthPx = w - 2 * kMarginPx;
    drawText(cr,
             // TRANSLATORS: the line over a tutorial card's title.
             fillIn(tr("First game \xC2\xB7 step {1} of {2}"),
                    {std::to_string(step + 1), std::to_string(kTutorialSteps)}),
             w / 2, 30, Align::Centre, stepStyle);
    static constexpr std::string_view titles[kTutorialSteps] = {
        N_("Move and turn"), N_("Drop it"), N_("Clear rows"), N_("Next and hold")};
    DisplayStyle titleStyle = cardTitleStyle(27);
    titleStyle.maxWidthPx = w - 2 * kMarginPx;
    drawDisplayText(cr, tr(titles[step]), w / 2, 62, Align::Centre, titleStyle);
    cardPicture(cr, step);
    static constexpr std::string_view texts[kTutorialSteps] = {
        N_("Steer the falling piece with the keys beside the well, the left and right mouse "
           "buttons or a gamepad's d-pad. Turn it with the turn key, the mouse wheel or A."),
        N_("Hold the drop-fast key, the middle button or the d-pad's down to drop fast, a point "
           "a row; the drop-at-once key or the d-pad's up drops the piece at once."),
        N_("Fill a row from wall to wall and it disappears. Clear several rows with one piece "
           "for a big bonus; rows of one colour win the jackpot."),
        N_("The NEXT box shows the coming piece. Put the falling one aside with the key under "
           "HOLD, a click on HOLD or X; the key under the pause sign or Start pauses, Escape "
           "asks to end the game. Other keys: Options, Keys. Have fun!"),
    };
    // The paragraph ends over the buttons.
    const double overButtonsPx = play::kTutorialSkipHit.top - play::kTutorialCardAt.y - 16;
    drawParagraph(cr, tr(texts[step]), kCardContentShiftPx + 26, 248, 359 - 52, 20, Align::Left,
                  bodyStyle(15.5), overButtonsPx);
    // TRANSLATORS: the tutorial's button that ends it.
    buttonPlate(cr, play::kTutorialSkipHit, play::kTutorialSkipAt, N_("Skip"), false);
    // TRANSLATORS: the last card's button that starts the game.
    buttonPlate(cr, play::kTutorialNextHit, play::kTutorialNextAt,
                step == kTutorialSteps - 1 ? N_("Let's play") : N_("Next"), true);
    return canvas;
}

} // namespace

void addInstructionPictures(PictureJobs& jobs) {
    namespace pictures = layout::pictures;
    jobs.push_back({std::string(pictures::kInstructionsStart), [] { return instructionPage(0); }});
    for (int p = 0; p < title::kInstructionPages; ++p) {
        jobs.push_back({std::string(pictures::kInstructionPages[static_cast<std::size_t>(p)]),
                        [p] { return instructionPage(p); }});
    }
    // The plain names of pages 5 and 7 belong to the set as well.
    jobs.push_back({"anlei5_en.png", [] { return instructionPage(4); }});
    jobs.push_back({"anlei7_en.png", [] { return instructionPage(6); }});
    for (int s = 0; s < kTutorialSteps; ++s) {
        jobs.push_back({std::string(pictures::kTutorialPages[static_cast<std::size_t>(s)]),
                        [s] { return tutorialCard(s); }});
    }
}

} // namespace plorix::assetgen
