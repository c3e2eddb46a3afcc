// The sixteen instructions pages ("anlei*") and the four tutorial cards.

#include "game/layout/game_texts.h"
#include "game/layout/key_labels_layout.h"
#include "game/layout/picture_names.h"
#include "game/layout/play_screen_layout.h"
#include "game/layout/title_layout.h"
#include "tools/assetgen/blocks.h"
#include "tools/assetgen/key_labels.h"
#include "tools/assetgen/mascot.h"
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

double para(cairo_t* cr, std::string_view text, double x, double y, double w, double size = 16) {
    return drawParagraph(cr, text, x, y, w, size * 1.35, Align::Left, bodyStyle(size));
}

void tile(cairo_t* cr, double x, double y, double size, char kind,
          TileStyle style = TileStyle::Crystal, int frame = -1) {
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
    const double a = std::atan2(y1 - y0, x1 - x0);
    polygon(cr,
            {x1 + 7 * std::cos(a), y1 + 7 * std::sin(a), x1 + 7 * std::cos(a + 2.3),
             y1 + 7 * std::sin(a + 2.3), x1 + 7 * std::cos(a - 2.3), y1 + 7 * std::sin(a - 2.3)});
    cairo_fill(cr);
}

/// One line of a control table: a picture drawn by `icon` in a 64-pixel
/// column at x, then the text.
void controlRow(cairo_t* cr, double x, double y, double textW, const std::function<void()>& icon,
                std::string_view what, std::string_view text) {
    isolated(cr, [&] { icon(); });
    drawText(cr, what, x + 78, y + 4, Align::Left, headStyle(15.5));
    para(cr, text, x + 78, y + 24, textW, 14.5);
}

// --- The page frame ------------------------------------------------------------

void pageFrame(cairo_t* cr, int page, std::string_view heading) {
    pageBackground(cr, 800, 600, 10 + page);
    pageTitle(cr, 400, 56, heading, "");
    TextStyle counter;
    counter.weight = Weight::Bold;
    counter.sizePx = 13;
    counter.colour = ui::kTextDim;
    drawText(cr,
             "How to play \xC2\xB7 page " + std::to_string(page + 1) + " of " +
                 std::to_string(title::kInstructionPages),
             400, 84, Align::Centre, counter);
    uiPanel(cr, 92, 98, 616, 442, 18);
    TextStyle nav;
    nav.weight = Weight::Bold;
    nav.sizePx = 12.5;
    nav.colour = ui::kTextDim;
    nav.shadowAlpha = 0.6;
    if (page > 0) {
        drawText(cr, "Previous",
                 (title::kPreviousPageHit.left + title::kPreviousPageHit.right) / 2.0,
                 title::kPreviousPageHit.bottom + 18, Align::Centre, nav);
    }
    if (page + 1 < title::kInstructionPages) {
        drawText(cr, "Next", (title::kNextPageHit.left + title::kNextPageHit.right) / 2.0,
                 title::kNextPageHit.bottom + 18, Align::Centre, nav);
    }
    backButton(cr, title::kInstructionsBackLitAt.x, title::kInstructionsBackLitAt.y, false);
    drawText(cr, "Back", title::kInstructionsBackLitAt.x - 3, title::kInstructionsBackLitAt.y + 29,
             Align::Right, nav);
}

// --- Pages --------------------------------------------------------------------------

void pageWelcome(cairo_t* cr) {
    miniWell(cr, 130, 132, 22,
             {"          ", "    E     ", "    EE    ", "     E    ", "          ", "          ",
              "          ", "          ", "  G       ", "  GG  B  C", "AAGFFDBBCC", "AFFDDDEBCC",
              "AAFFDEEBBC", "DAAFDEEBCC", "DDAFFEGGBC", "DDFFFGGGBC"});
    double y = 140;
    drawText(cr, "Welcome to Plorix Blocks!", 390, y, Align::Left, headStyle(20));
    y = para(cr,
             "Pieces of three or four blocks fall into the well. Move and turn them so that they "
             "fill whole rows: a full row from wall to wall disappears and scores.",
             390, y + 30, 290);
    y = para(cr,
             "The more rows you clear at once, the bigger the bonus. In Classic the pieces fall "
             "faster as you clear rows; after 60 rows the next level begins, slow again but with "
             "fresh rubble in the well.",
             390, y + 8, 290);
    y = para(cr, "The game ends when the pile reaches the top of the well.", 390, y + 8, 290);
    drawMascot(cr, 600, 520, 54, MascotPose{0, 0, 1, 1, 0.05});
    TextStyle t = bodyStyle(14.5);
    t.colour = ui::kTextDim;
    drawText(cr, "Use the arrows at the sides to turn the pages.", 400, 528, Align::Centre, t);
}

void pageMouse(cairo_t* cr) {
    const double x = 120;
    double y = 128;
    drawText(cr, "Play with the mouse", 120, y, Align::Left, headStyle(19));
    y += 26;
    const auto row = [&](int lit, std::string_view what, std::string_view text) {
        controlRow(
            cr, x, y, 480, [&] { mouseIcon(cr, x + 28, y + 16, 46, lit); }, what, text);
        y += 64;
    };
    row(1, "Left button", "moves the piece one step to the left");
    row(2, "Right button", "moves the piece one step to the right");
    row(3, "Wheel up / wheel down", "turns the piece anticlockwise / clockwise");
    row(3, "Middle button (hold it)", "lets the piece drop fast; a bonus for every row it falls");
    controlRow(
        cr, x, y, 480,
        [&] {
            roundedRect(cr, x + 6, y - 8, 44, 50, 8);
            fillVertical(cr, y - 8, y + 42, hex(0x3A2F96), hex(0x151048), 1.0, true);
            setColour(cr, ui::kRim);
            cairo_set_line_width(cr, 1.5);
            cairo_stroke(cr);
            TextStyle h = headStyle(11);
            drawText(cr, "HOLD", x + 28, y + 36, Align::Centre, h);
        },
        "The HOLD button (top right)", "swaps the next piece with the held one");
    y += 64;
    TextStyle note = bodyStyle(14);
    note.colour = ui::kTextDim;
    drawParagraph(cr,
                  "The pause button (top left) and the close button (top right) work in every "
                  "control setting. Choose mouse, keyboard or both on the options page.",
                  x, y + 6, 560, 19, Align::Left, note);
}

/// A row of the key table: the action and what it does. The first rows
/// name keys of play, whose caps the game sets into the row's slot; the
/// last names a fixed key, drawn here in the same look.
struct KeyRow {
    const char* action;
    const char* what;
    const char* fixedKey;
};

constexpr KeyRow kKeyRows[labels::kKeyTableRows] = {
    {"Move left", "one cell; held, it slides on to the wall", nullptr},
    {"Move right", "the same, to the right", nullptr},
    {"Turn", "turns the piece anticlockwise", nullptr},
    {"Turn the other way", "turns it clockwise", nullptr},
    {"Drop fast (hold it)", "a point for every row it falls", nullptr},
    {"Drop at once", "the same points, in a moment", nullptr},
    {"Hold", "puts the piece aside or brings the held one back", nullptr},
    {"Pause", "pauses the game and goes on again", nullptr},
    {"Upright T (Classic)", "a T on its side lands pointing down, if it fits", nullptr},
    {"Leave", "asks first; then Return leaves, Escape plays on", "Escape"},
};

void keyTable(cairo_t* cr) {
    for (int row = 0; row < labels::kKeyTableRows; ++row) {
        const KeyRow& r = kKeyRows[row];
        const layout::LayoutRect cap =
            layout::rectAt(labels::keyTableCapAt(row), labels::cellSize(labels::LabelStyle::cap));
        if (r.fixedKey != nullptr) {
            keyLabel(cr, labels::LabelStyle::cap, cap, r.fixedKey);
        }
        const double baseline = baselineBeside(cap, 15);
        drawText(cr, r.action, cap.right + 16, baseline, Align::Left, headStyle(15));
        drawText(cr, r.what, cap.right + 160, baseline, Align::Left, bodyStyle(14));
    }
}

void pageKeyboard(cairo_t* cr) {
    const double x = 120;
    drawText(cr, "Play with the keyboard", 120, 124, Align::Left, headStyle(19));
    keyTable(cr);
    const layout::LayoutPoint last = labels::keyTableCapAt(labels::kKeyTableRows - 1);
    const double y = last.y + 44;
    gamepadIcon(cr, x + 36, y + 16, 70);
    drawText(cr, "A gamepad", x + 84, y + 2, Align::Left, headStyle(15));
    para(cr,
         "D-pad or stick moves, down drops, up drops at once; A and B turn, X, Y or a shoulder "
         "holds, Start pauses, Back asks to leave; in menus the d-pad, A and B.",
         x + 84, y + 20, 470, 14);
    TextStyle note = bodyStyle(14);
    note.colour = ui::kTextDim;
    drawParagraph(
        cr,
        "Choose your own keys on the options page (Keys and handling). The menus work with the "
        "arrows, Return and Escape too; F11 switches to fullscreen and back.",
        x, y + 60, 560, 19, Align::Left, note);
}

void pageHold(cairo_t* cr) {
    drawText(cr, "Look ahead and keep one back", 120, 130, Align::Left, headStyle(19));
    // NEXT box.
    const double nx = 140;
    const double ny = 160;
    PanelStyle ps;
    ps.top = hex(0x262259);
    ps.bottom = hex(0x110F33);
    ps.rim = hex(0x9A93F0);
    panel(cr, nx, ny, 100, 110, ps);
    drawText(cr, "NEXT", nx + 50, ny + 22, Align::Centre, headStyle(14));
    insetWell(cr, nx + 14, ny + 30, 72, 70, 6, hex(0x07061A));
    for (const auto& c : {std::pair{0, 0}, std::pair{1, 0}, std::pair{1, 1}, std::pair{2, 1}}) {
        tile(cr, nx + 22 + c.first * 16, ny + 50 + c.second * 16, 16, 'A');
    }
    para(cr,
         "The NEXT box beside the well shows the piece that comes after the falling one, so you "
         "can plan ahead. It can be hidden on the options page.",
         270, 180, 400);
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
    drawText(cr, "HOLD", hx + 40, hy + 88, Align::Centre, headStyle(14));
    // The game sets the hold key under the pictured button.
    para(cr,
         "Click the HOLD button at the top right, or press the key shown under it here, to put "
         "the falling piece aside: "
         "the next one comes in its place, and with the following piece the held one can come "
         "back. Each piece can be held once - special cells keep their power while held.",
         270, 350, 400);
    TextStyle note = bodyStyle(14);
    note.colour = ui::kTextDim;
    drawText(cr, "Holding can be switched off on the options page.", 400, 505, Align::Centre, note);
}

void pageScoring(cairo_t* cr) {
    drawText(cr, "Scoring", 120, 130, Align::Left, headStyle(19));
    double y = para(cr,
                    "Every cleared row is worth 40 points. Clear several rows with one piece and "
                    "a bonus comes on top: (rows - 1) x (rows - 1) x 40 x the level number that "
                    "the name plate shows (1 for the first level).",
                    120, 160, 560);
    // A table of examples.
    const char* rows[][3] = {{"Rows at once", "Level 1", "Level 3"},
                             {"1", "40", "40"},
                             {"2", "120", "200"},
                             {"3", "280", "600"},
                             {"4", "520", "1 240"}};
    y += 14;
    for (int r = 0; r < 5; ++r) {
        if (r > 0) {
            roundedRect(cr, 170, y - 18, 460, 26, 8);
            setColour(cr, r % 2 ? hex(0x2E2680) : hex(0x231D66), 0.8);
            cairo_fill(cr);
        }
        const TextStyle s = r == 0 ? headStyle(15) : bodyStyle(15.5);
        drawText(cr, rows[r][0], 250, y, Align::Centre, s);
        drawText(cr, rows[r][1], 400, y, Align::Centre, s);
        drawText(cr, rows[r][2], 550, y, Align::Centre, s);
        y += 30;
    }
    y = para(cr,
             "Drop bonus: hold the drop control and the piece earns 1 point for every row it "
             "falls, as long as you still hold it when it lands.",
             120, y + 16, 560);
    para(cr, "From level 11 on, only the 40 points per row remain.", 120, y + 8, 560);
}

void pageJackpot(cairo_t* cr) {
    drawText(cr, "The jackpot", 120, 130, Align::Left, headStyle(19));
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
    drawText(cr, "JACKPOT", 610, 174, Align::Centre, headStyle(13));
    double y = para(cr,
                    "Every cleared row that mixes colours feeds the pot in the top left corner: "
                    "10 points for each pair of neighbouring blocks of different colours.",
                    120, 160, 400);
    const std::string mixed = "AAABBBCCCDDD";
    const std::string single = "EEEEEEEEEEEE";
    const double cell = 26;
    for (std::size_t i = 0; i < mixed.size(); ++i) {
        tile(cr, 160 + i * cell, y + 14, cell, mixed[i]);
        tile(cr, 160 + i * cell, y + 124, cell, single[i]);
    }
    TextStyle small = bodyStyle(14.5);
    small.colour = ui::kTextDim;
    drawText(cr, "Three colour changes: the pot grows by 30.", 160, y + 66, Align::Left, small);
    drawText(cr, "One colour: the whole pot is paid into your score!", 160, y + 176, Align::Left,
             small);
    y = para(cr,
             "Clear a row made of a single colour and the whole pot is yours. A fanfare tells you "
             "when it happens.",
             120, y + 214, 560);
}

void pageLevels(cairo_t* cr) {
    drawText(cr, "Levels and speed", 120, 130, Align::Left, headStyle(19));
    double y = para(cr,
                    "Each level lasts 60 cleared rows (50 in Rising, 60 matches in Magic; Dig "
                    "Out stays at its first level). Within a level the pieces fall faster: the "
                    "SPEED field of the score board goes up a step every 10 rows or matches, "
                    "up to 6. In Rising the speed stays at 0 - there the floor climbs instead.",
                    120, 160, 360);
    y = para(cr,
             "A new level starts slow again, but the well is filled with fresh rubble - a little "
             "more on every level - and the scenery changes at levels 2 and 3.",
             120, y + 10, 360);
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
    drawText(cr, "speed steps 0 to 6", 590, 352, Align::Centre, small);
    miniWell(cr, 530, 380, 14,
             {"          ", "          ", "          ", "  A B  C  ", "A BC AB CA", "BCA ABC AB",
              "CAB CA BCA"});
    drawText(cr, "fresh rubble", 600, 500, Align::Centre, small);
    TextStyle t = bodyStyle(15);
    y = para(cr,
             "In Magic the score board counts MATCHES; in every other mode it counts your ROWS. "
             "With a time limit the SPEED field shows the minutes left instead.",
             120, y + 10, 360, 15);
    (void)t;
}

void pageLevelCodes(cairo_t* cr) {
    drawText(cr, "Level codes", 120, 130, Align::Left, headStyle(19));
    double y = para(cr,
                    "When you reach a new level, six symbols appear in the LEVEL CODE box at the "
                    "bottom left of the play screen. That is the code of the level: write it "
                    "down!",
                    120, 160, 560);
    insetWell(cr, 290, y + 6, 132, 31, 6, hex(0x07061A));
    const int code[6] = {3, 1, 4, 0, 5, 2};
    for (int k = 0; k < 6; ++k) {
        levelSymbol(cr, 296 + 20 * k, y + 11, code[k]);
    }
    TextStyle small = bodyStyle(13);
    small.colour = ui::kTextDim;
    drawText(cr, "an example code", 470, y + 27, Align::Left, small);
    y = para(cr,
             "On the options page, click the six symbols of the level code until they show your "
             "code; beside them the page tells you the level it opens. Your next game starts at "
             "that level, with its scenery and its scoring, in an empty well and at the slow "
             "speed every level begins with.",
             120, y + 66, 560);
    y = para(cr,
             "The codes are the same every time you play. There is one for each level from 2 to "
             "10; beyond level 10 the code stays the one of level 10.",
             120, y + 10, 560);
    for (int v = 0; v < 6; ++v) {
        levelSymbol(cr, 340 + 22 * v, y + 20, v);
    }
    drawText(cr, "the six symbols", 410, y + 62, Align::Centre, small);
}

void modePage(cairo_t* cr, int mode, std::string_view intro, std::string_view rules,
              const std::vector<std::string>& well, std::string_view tip) {
    drawText(cr,
             std::string("Mode ") + std::to_string(mode + 1) + ": " +
                 std::string(texts::kModeNames[static_cast<std::size_t>(mode)]),
             120, 130, Align::Left, headStyle(21));
    double y = para(cr, intro, 120, 164, 330);
    y = para(cr, rules, 120, y + 10, 330);
    miniWell(cr, 486, 140, 19, well);
    TextStyle t = bodyStyle(15);
    t.colour = ui::kGold;
    drawParagraph(cr, tip, 120, std::max(y + 14, 500.0), 560, 20, Align::Left, t);
}

void pageClassic(cairo_t* cr) {
    modePage(cr, 0,
             "The pure game: seven shapes, each in one colour, including the long bar that "
             "clears four rows at once.",
             "Fill rows, clear them, climb the levels. The panel under the level's name always "
             "shows the mode you play and its goal.",
             {"          ", "     G    ", "    GGG   ", "          ", "          ", "          ",
              "          ", "          ", "E         ", "E  AA    F", "E BBAA  FF", "ECCBBDD F ",
              "ECC BDDGGG", "FFF  AABBB", "FDDGGGAACB", "DD GCCCABB", "AAAABBBB C"},
             "Tip: keep one column free for the long bar and clear four rows at once.");
}

void pageVanishing(cairo_t* cr) {
    modePage(cr, 1,
             "The pieces come in two colours, and now and then a block of a piece is a "
             "see-through vanishing cell.",
             "A vanishing cell stops a piece like any block, but it is never left in the well: "
             "where it lands stays empty. Colour cells paint themselves in the colour they land "
             "on.",
             {"          ", "    AK    ", "    AE    ", "          ", "          ", "          ",
              "          ", "          ", "          ", "       I  ", "  AB   CC ", " AABB CCD ",
              "EEAB  DDD ", "EE CC FFGG", "BB CCDDF G", "BBA DEEFFG", "AAA DEE FG"},
             "Tip: plan for the gaps that vanishing cells leave behind.");
}

void pageMagic(cairo_t* cr) {
    modePage(cr, 2,
             "Rows do not clear here. Instead, line up three or four blocks of one colour in a "
             "row or a column and they disappear.",
             "Special cells help: the colour cell, the bomb and the magic star (see the page on "
             "special cells). The level rises after 60 matches.",
             {"          ", "    H     ", "          ", "          ", "          ", "          ",
              "          ", "          ", "          ", "          ", "  J       ", " CCF  B   ",
              " DFFE BB  ", " DDEE GB  ", "AAGGEEGCC ", "BAGDDFFCA ", "BBCCDFAAA "},
             "Tip: a run of four scores 30 points x the level number, a run of three 20.");
}

void pageDigOut(cairo_t* cr) {
    modePage(cr, 3,
             "The well starts with rubble at the bottom. Clear every rubble block to win the game!",
             "Rubble blocks look like grey stone, and the panel on the left counts the rubble "
             "rows left. The game ends when the rubble is gone or the pile reaches the top; the "
             "options page sets how deep the rubble starts.",
             {"          ", "    BB    ", "    BB    ", "          ", "          ", "          ",
              "          ", "          ", "          ", "          ", "C   E   BC", "RR RRR RRR",
              "RR RR RRR ", "R RRRRR RR", "RRRR RRR R", "RR RRR RRR", "RRRR RRR R"},
             "Tip: dig down next to a wall - each cleared row brings the bottom closer.");
}

void pageRising(cairo_t* cr) {
    modePage(cr, 4,
             "The floor rises! After a few pieces without a cleared row, the whole pile moves up "
             "one row and a new row of rubble comes in from below.",
             "Clear rows to hold the floor back: the panel on the left counts the pieces to the "
             "next rise. The level changes every 50 rows; the options page sets the pace.",
             {"          ", "     DD   ", "    DD    ", "          ", "          ", "          ",
              "          ", "          ", "          ", "          ", " A   C    ", "AAB CCD  E",
              "BBB DDD EE", "A CB DEE F", "BAC EFFDA ", "C BAD FAC ", "ABC DA BFA"},
             "Tip: clearing any row resets the count until the next rise.");
}

void pageSpecialCells(cairo_t* cr) {
    drawText(cr, "Special cells", 120, 130, Align::Left, headStyle(19));
    struct Entry {
        char kind;
        const char* name;
        const char* text;
    };
    const Entry entries[] = {
        {'I', "Colour cell (Vanishing and Magic)",
         "Takes the colour of the block it lands on and scores 10. On the floor it becomes red."},
        {'H', "Bomb (Magic)",
         "Blasts a 3 x 3 area: its own row and the two below, one column to each side. 90 points."},
        {'J', "Magic star (Magic)",
         "Removes every block in the well of the colour it lands on, 10 points for each."},
        {'K', "Vanishing cell (Vanishing)",
         "Part of a falling piece. It stops the piece like a block but is never left behind."},
    };
    double y = 160;
    for (const Entry& e : entries) {
        isolated(cr, [&] {
            roundedRect(cr, 118, y - 6, 62, 62, 12);
            setColour(cr, hex(0x0B0926), 0.8);
            cairo_fill(cr);
        });
        tile(cr, 130, y + 6, 36, e.kind, TileStyle::Crystal, 2);
        drawText(cr, e.name, 200, y + 14, Align::Left, headStyle(16));
        para(cr, e.text, 200, y + 36, 470, 15);
        y += 90;
    }
}

void pageOptions(cairo_t* cr) {
    drawText(cr, "The options page", 120, 130, Align::Left, headStyle(19));
    const char* items[][2] = {
        {"Game mode", "Classic, Vanishing, Magic, Dig Out or Rising, with the depth of the Dig "
                      "Out rubble and the pace of the Rising floor."},
        {"Look", "Five background themes, five tile sets, background animations, animated "
                 "tiles, and the picture stretched to the window or kept in its shape."},
        {"Help while playing", "Show the next piece, hold a piece, a time limit of 5 or 10 "
                               "minutes, and the level code to start higher up."},
        {"Control",
         "Mouse, keyboard or both; your own keys on the Keys and handling page; smooth or "
         "row-by-row falling; held keys that repeat or not."},
        {"Sound", "Sound effects on or off and the music volume. Music itself is switched in "
                  "the main menu."},
    };
    double y = 162;
    for (const auto& item : items) {
        starPath(cr, 126, y - 5, 7, 3, 5);
        setColour(cr, ui::kGold);
        cairo_fill(cr);
        drawText(cr, item[0], 142, y, Align::Left, headStyle(16));
        y = para(cr, item[1], 142, y + 22, 530, 15) + 10;
    }
    TextStyle note = bodyStyle(14);
    note.colour = ui::kTextDim;
    drawText(cr, "Point at any control on the options page and a card explains it.", 400, 522,
             Align::Centre, note);
}

void pagePauseAndScores(cairo_t* cr) {
    drawText(cr, "Pause, highscores and secrets", 120, 130, Align::Left, headStyle(19));
    // The first line leads up to the pause key, which the game sets after it.
    const labels::KeySlot& pauseKey = labels::kPausePageSlots[0];
    textBeforeSlot(cr, "Click the pause button or press", pauseKey, bodyStyle());
    double y = para(cr,
                    "to pause; do it again to go on. While the game is paused the well is hidden. "
                    "Escape or the close button asks first: Leave (or Return) ends the game and "
                    "returns to the menu, Resume (or Escape) plays on.",
                    120, baselineBeside(pauseKey.area(), 16) + 16 * 1.35, 560);
    y = para(cr,
             "When a game ends, a card over the well shows its score, rows, level and time, and "
             "its place in the mode's table. Earn a place and type your name on the card, then "
             "press Return. Return again plays the same mode, Escape goes to the menu. Each mode "
             "keeps its own five best games.",
             120, y + 12, 560);
    y = para(cr,
             "And a last hint: Plorix Blocks hides a few secrets. Some words typed during a game "
             "do surprising things, and the main menu has more to it than meets the eye...",
             120, y + 12, 560);
    drawMascot(cr, 400, y + 90, 54, MascotPose{6, -0.05, 1, 0.0, 0});
    TextStyle t = headStyle(18);
    drawText(cr, "Have fun!", 400, 526, Align::Centre, t);
}

using PagePainter = void (*)(cairo_t*);

struct PageContent {
    const char* heading;
    PagePainter paint;
};

constexpr PageContent kPages[title::kInstructionPages] = {
    {"Welcome", pageWelcome},
    {"Mouse controls", pageMouse},
    {"Keyboard and gamepad", pageKeyboard},
    {"Next and hold", pageHold},
    {"Scoring", pageScoring},
    {"Jackpot", pageJackpot},
    {"Levels and speed", pageLevels},
    {"Level codes", pageLevelCodes},
    {"Classic", pageClassic},
    {"Vanishing", pageVanishing},
    {"Magic", pageMagic},
    {"Dig Out", pageDigOut},
    {"Rising", pageRising},
    {"Special cells", pageSpecialCells},
    {"Options", pageOptions},
    {"Pause and highscores", pagePauseAndScores},
};

Canvas instructionPage(int page) {
    Canvas canvas(800, 600);
    cairo_t* cr = canvas.cr();
    pageFrame(cr, page, kPages[page].heading);
    kPages[page].paint(cr);
    return canvas;
}

// --- Tutorial cards ----------------------------------------------------------------

namespace play = layout::play;

/// The card's pictures and paragraph keep the layout of a 359-pixel card,
/// centred on the wider card that holds the buttons.
constexpr double kCardContentShiftPx = (play::kTutorialCardSource.width() - 359) / 2.0;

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
    drawTextInBox(cr, caption, textLeft, top, textRight - textLeft, kFaceHeightPx, Align::Centre,
                  t);
}

/// A word over a slot where the game sets a key: what the key does.
void slotCaption(cairo_t* cr, const labels::KeySlot& slot, std::string_view word) {
    const layout::LayoutRect area = slot.area();
    TextStyle t = bodyStyle(12.5);
    t.colour = ui::kTextDim;
    drawText(cr, word, (area.left + area.right) / 2.0, area.top - 5, Align::Centre, t);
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
    slotCaption(cr, labels::kMoveCardSlots[2], "turn");
}

void dropCardPicture(cairo_t* cr) {
    cardWell(cr,
             {"    F     ", "    F     ", "    FF    ", "          ", "          ", "AAB  BBCCA"},
             [&] {
                 motionArrow(cr, 186, 136, 186, 166);
                 mouseIcon(cr, 297, 124, 30, 3);
             });
    slotCaption(cr, labels::kDropCardSlots[0], "drop fast");
    slotCaption(cr, labels::kDropCardSlots[1], "drop at once");
}

void clearCardPicture(cairo_t* cr) {
    cardWell(cr,
             {"          ", "          ", "     C    ", "    CC    ", "AABBD CEEF", "DDFFAAGGBB"},
             [&] {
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
    drawText(cr, "NEXT", nextX, 106, Align::Centre, headStyle(12));
    for (const auto& c : {std::pair{0, 1}, std::pair{1, 1}, std::pair{2, 1}, std::pair{1, 0}}) {
        tile(cr, nextX - 24 + c.first * 16, 120 + c.second * 16, 16, 'G');
    }
    panel(cr, holdX - 45, 88, 90, 88, box);
    drawText(cr, "HOLD", holdX, 166, Align::Centre, headStyle(12));
    for (int j = 0; j < 4; ++j) {
        tile(cr, holdX - 7.5, 96 + j * 15, 15, 'E');
    }
    const double pauseX = slotMiddleX(labels::kHoldCardSlots[1]);
    roundButton(cr, pauseX, 128, 26, Icon::Pause, false);
    TextStyle word = headStyle(12);
    word.colour = ui::kTextDim;
    drawText(cr, "PAUSE", pauseX, 172, Align::Centre, word);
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
    TextStyle stepStyle = headStyle(13);
    stepStyle.colour = ui::kTextDim;
    drawText(cr, "First game \xC2\xB7 step " + std::to_string(step + 1) + " of 4", w / 2, 30,
             Align::Centre, stepStyle);
    static const char* titles[4] = {"Move and turn", "Drop it", "Clear rows", "Next and hold"};
    drawDisplayText(cr, titles[step], w / 2, 62, Align::Centre, cardTitleStyle(27));
    cardPicture(cr, step);
    static const char* texts[4] = {
        "Steer the falling piece with the keys beside the well, the left and right mouse "
        "buttons or a gamepad's d-pad. Turn it with the turn key, the mouse wheel or A.",
        "Hold the drop-fast key, the middle button or the d-pad's down to drop fast, a point a "
        "row; the drop-at-once key or the d-pad's up drops the piece at once.",
        "Fill a row from wall to wall and it disappears. Clear several rows with one piece for a "
        "big bonus; rows of one colour win the jackpot.",
        "The NEXT box shows the coming piece. Put the falling one aside with the key under "
        "HOLD, a click on HOLD or X; the key under the pause sign or Start pauses, Escape asks "
        "to end the game. Other keys: Options, Keys. Have fun!",
    };
    drawParagraph(cr, texts[step], kCardContentShiftPx + 26, 248, 359 - 52, 20, Align::Left,
                  bodyStyle(15.5));
    buttonPlate(cr, play::kTutorialSkipHit, play::kTutorialSkipAt, "Skip", false);
    buttonPlate(cr, play::kTutorialNextHit, play::kTutorialNextAt,
                step == 3 ? "Let's play" : "Next", true);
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
    for (int s = 0; s < 4; ++s) {
        jobs.push_back({std::string(pictures::kTutorialPages[static_cast<std::size_t>(s)]),
                        [s] { return tutorialCard(s); }});
    }
}

} // namespace plorix::assetgen
