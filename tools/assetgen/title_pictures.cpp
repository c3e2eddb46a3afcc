// The title screen and its highlights, the highscore and credits pages, the
// window icon and the start-up splash.

#include "game/layout/game_texts.h"
#include "game/layout/picture_names.h"
#include "game/layout/title_layout.h"
#include "tools/assetgen/blocks.h"
#include "tools/assetgen/mascot.h"
#include "tools/assetgen/messages.h"
#include "tools/assetgen/mode_names.h"
#include "tools/assetgen/picture_jobs.h"
#include "tools/assetgen/shapes.h"
#include "tools/assetgen/widgets.h"

#include <array>
#include <cassert>
#include <string>

namespace plorix::assetgen {

namespace {

namespace title = layout::title;
using layout::LayoutRect;

// Draws one still tile with its origin at (x, y). The translation comes before the rotation, so
// the tile turns about that point and not about its middle.
void tileAt(cairo_t* cr, double x, double y, double size, char kind, TileStyle style,
            double turn = 0) {
    isolated(cr, [&] {
        cairo_translate(cr, x, y);
        cairo_rotate(cr, turn);
        drawTile(cr, style, kind, size, -1);
    });
}

/// A piece of four cells given as (column, row) pairs, at (x, y).
void piece(cairo_t* cr, double x, double y, double cell, char kind, const int (&cells)[4][2],
           double turn, TileStyle style = TileStyle::Crystal) {
    isolated(cr, [&] {
        cairo_translate(cr, x, y);
        // The whole grid turns about its own origin, the corner of column 0, row 0. The tiles get
        // no turn of their own and so stay aligned with each other: with a cell of 30, column 2
        // sits 60 pixels along the turned axis.
        cairo_rotate(cr, turn);
        for (const auto& c : cells) {
            tileAt(cr, c[0] * cell, c[1] * cell, cell, kind, style);
        }
    });
}

// Rows count downwards, as y does: this shape is three cells across with one below the middle. The
// cells must touch at their edges to read as one piece.
constexpr int kT[4][2] = {{0, 0}, {1, 0}, {2, 0}, {1, 1}};
constexpr int kL[4][2] = {{0, 0}, {0, 1}, {0, 2}, {1, 2}};
constexpr int kS[4][2] = {{1, 0}, {2, 0}, {0, 1}, {1, 1}};
constexpr int kO[4][2] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
constexpr int kI[4][2] = {{0, 0}, {0, 1}, {0, 2}, {0, 3}};

/// "Plorix" with "BLOCKS" on tiles under it, centred on cx.
void logo(cairo_t* cr, double cx, double baseline, double size) {
    // Outline, shadow, tiles and gaps are all fractions of `size`, so the logo keeps its
    // proportions at each size used here (54, 100 and 120).
    DisplayStyle d;
    d.sizePx = size;
    d.top = hex(0xFFF8C8);
    d.bottom = hex(0xFF9A1F);
    d.outline = hex(0x2A0F4A);
    d.outlineWidthPx = size * 0.09;
    d.shadowAlpha = 0.55;
    d.shadowOffsetPx = size * 0.05;
    d.glowAlpha = 0.25;
    drawDisplayText(cr, "Plorix", cx, baseline, Align::Centre, d);
    const char* letters = "BLOCKS";
    const char kinds[6] = {'A', 'B', 'C', 'D', 'E', 'F'};
    const double cell = size * 0.36;
    const double gap = cell * 0.12;
    // Six cells and the five gaps between them are centred on cx. For size 100 a cell is 36 and a
    // gap 4.32, so the row is 237.6 wide and starts 118.8 left of cx. The count of six is repeated
    // in the loop and must change with the word.
    const double left = cx - (6 * cell + 5 * gap) / 2;
    for (int i = 0; i < 6; ++i) {
        const double x = left + i * (cell + gap);
        const double y = baseline + size * 0.14;
        tileAt(cr, x, y, cell, kinds[i], TileStyle::Glossy);
        TextStyle t;
        t.weight = Weight::Bold;
        t.sizePx = cell * 0.68;
        t.shadowAlpha = 0.7;
        t.shadowOffsetPx = 1.5;
        // Each letter is a text line of its own, so a TextLog receives six entries here and its
        // joined text reads "B L O C K S" with spaces.
        drawTextInBox(cr, std::string(1, letters[i]), x, y, cell, cell, Align::Centre, t);
    }
}

// Draws the empty socket for a menu mark. Its centre offset (17.5, 17) and radius 13 are the same
// as in onMark, so a mark placed at the same point covers it exactly.
void onSocket(cairo_t* cr, layout::LayoutPoint at) {
    circle(cr, at.x + 17.5, at.y + 17, 13);
    fillVertical(cr, at.y + 4, at.y + 30, hex(0x0C0A2A), hex(0x2A2466), 1.0, true);
    setColour(cr, ui::kRim, 0.8);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

// Draws the lit mark from its top left corner: halo, disc, rim and then the tick. The halo's
// radius of 17 equals the vertical offset of the centre, so it reaches up to y and no further.
void onMark(cairo_t* cr, double x, double y) {
    const double cx = x + 17.5;
    const double cy = y + 17;
    glow(cr, cx, cy, 17, ui::kMint, 0.6);
    circle(cr, cx, cy, 13);
    fillVertical(cr, cy - 13, cy + 13, hex(0x9CFFC6), hex(0x17A255), 1.0, true);
    setColour(cr, hex(0xDFFFEA));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    // The rim's stroke has used up the circle's path, so the tick starts a new one. Round caps and
    // joins are set only now, for its open ends and corner.
    checkPath(cr, cx, cy + 0.5, 14);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, 3.2);
    setColour(cr, hex(0x08381A));
    cairo_stroke(cr);
}

/// A small caption beside a button, at most `maxWidthPx` wide.
void caption(cairo_t* cr, std::string_view text, double x, double y, Align align,
             double maxWidthPx) {
    TextStyle t;
    t.weight = Weight::Bold;
    t.sizePx = 13;
    t.colour = ui::kTextDim;
    t.shadowAlpha = 0.6;
    t.maxWidthPx = maxWidthPx;
    drawText(cr, text, x, y, align, t);
}

/// The caption of each main-menu button, by its hover id.
struct MenuCaption {
    int id;
    std::string_view text;
};
constexpr std::array<MenuCaption, title::kMenuButtons.size()> kMenuCaptions{{
    {title::kStartId, N_("Start Game")},
    {title::kInstructionsId, N_("Instructions")},
    {title::kHighscoresId, N_("Highscores")},
    // TRANSLATORS: the main-menu switch of the music.
    {title::kMusicId, N_("Music")},
    {title::kSoundId, N_("Sound Effects")},
    {title::kOptionsId, N_("Options")},
    {title::kCreditsId, N_("Credits")},
}};

/// The caption of main-menu button `id`, in the drawing language.
std::string_view menuCaption(int id) {
    for (const MenuCaption& c : kMenuCaptions) {
        if (c.id == id) {
            return tr(c.text);
        }
    }
    assert(false && "every menu button has its caption");
    return {};
}

/// The block pile of the title: its top step is at kPileTopPx.
constexpr double kPileLeftPx = 596;
// Used both for the rows of the pile and for the marble's height, so moving the pile takes the
// marble with it.
constexpr double kPileTopPx = 470;
constexpr double kPileCellPx = 30;

/// The marble of the hidden spot `spot`, resting on the pile's top step
/// with its shadow on the block and a glint where the light catches it.
/// Lit, it is drawn over the plain one in a golden glow with a gold rim
/// (its shadow is the plain one's).
void restingMarble(cairo_t* cr, const LayoutRect& spot, bool lit) {
    const double radius = 12.5;
    // The added 1 counts `right` as the last pixel inside the spot: left 600 and right 629 give a
    // centre of 615. Only the horizontal position comes from the spot; the height follows from the
    // pile.
    const double cx = (spot.left + spot.right + 1) / 2.0;
    const double cy = kPileTopPx - radius;
    if (lit) {
        glow(cr, cx, cy, radius + 12, ui::kGold, 0.6);
    } else {
        isolated(cr, [&] {
            cairo_translate(cr, cx, kPileTopPx + 1.5);
            // Squashes the circle into a flat ellipse, about 10.6 pixels to each side and 3.2 up
            // and down, just below the top edge of the block.
            cairo_scale(cr, 1.0, 0.3);
            circle(cr, 0, 0, radius * 0.85);
            setColour(cr, kBlack, 0.4);
            cairo_fill(cr);
        });
        glow(cr, cx, cy, radius + 5, ui::kSky, 0.25);
    }
    sphere(cr, cx, cy, radius, ui::kMarble);
    if (lit) {
        circle(cr, cx, cy, radius + 0.75);
        setColour(cr, ui::kGold, 0.95);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
    }
    // The glint: a small four-pointed star on the marble's lit shoulder.
    const double gx = cx - radius * 0.38;
    // The glint sits 4.75 pixels left and about 5.6 above the centre, well inside the radius of
    // 12.5.
    const double gy = cy - radius * 0.45;
    glow(cr, gx, gy, 6, kWhite, 0.7);
    starPath(cr, gx, gy, 6.5, 1.2, 4);
    setColour(cr, kWhite, 0.95);
    cairo_fill(cr);
}

Canvas titlePicture() {
    Canvas canvas(800, 600);
    cairo_t* cr = canvas.cr();
    pageBackground(cr, 800, 600, 1);
    // Pieces tumbling down both sides.
    piece(cr, 600, 190, 30, 'A', kT, 0.35);
    piece(cr, 700, 280, 26, 'F', kL, -0.3);
    piece(cr, 580, 330, 24, 'D', kS, 0.15);
    piece(cr, 180, 200, 28, 'C', kO, -0.25);
    piece(cr, 70, 215, 24, 'E', kI, 0.5);
    piece(cr, 215, 300, 22, 'G', kT, 2.6);
    // A stack of blocks in the lower right with a glass marble, like the
    // peg board's, resting on its top step and catching the light: the
    // marble is the way to the hidden peg board.
    const char stack[4][6] = {{' ', 'G', 'G', ' ', ' ', ' '},
                              {' ', 'E', 'G', 'G', ' ', ' '},
                              {'B', 'E', 'E', 'D', 'D', ' '},
                              {'B', 'B', 'A', 'A', 'D', 'F'}};
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 6; ++c) {
            if (stack[r][c] != ' ') {
                tileAt(cr, kPileLeftPx + c * kPileCellPx, kPileTopPx + r * kPileCellPx, kPileCellPx,
                       stack[r][c], TileStyle::Crystal);
            }
        }
    }
    restingMarble(cr, title::kPegBoardSpotHit, false);

    logo(cr, 372, 118, 100);
    drawLogoHead(cr, 1.0);

    for (const title::MenuItem& item : title::kMenuButtons) {
        const LayoutRect r = item.highlightSource;
        menuButton(cr, r.left, r.top, r.width(), r.height(), menuCaption(item.id), false);
    }
    onSocket(cr, title::kMusicOnMarkAt);
    onSocket(cr, title::kSoundOnMarkAt);

    const LayoutRect fs = title::kFullscreenButton.highlightSource;
    iconButton(cr, fs.left, fs.top, fs.width(), fs.height(), Icon::Fullscreen, false);
    // Centred under the switch, within the screen's right edge.
    const double fsMiddle = (fs.left + fs.right) / 2.0;
    caption(cr, tr("Fullscreen"), fsMiddle, fs.bottom + 14, Align::Centre,
            2 * (800 - fsMiddle) - 6);
    const LayoutRect quit = title::kQuitButton.highlightSource;
    backButton(cr, quit.left, quit.top, false);
    // TRANSLATORS: the caption of the title's quit button.
    caption(cr, tr("Quit"), quit.right + 4, quit.top + 29, Align::Left, 90);
    return canvas;
}

Canvas highlightsPicture() {
    Canvas canvas(800, 600);
    cairo_t* cr = canvas.cr();
    for (const title::MenuItem& item : title::kMenuButtons) {
        const LayoutRect r = item.highlightSource;
        isolated(cr, [&] {
            cairo_rectangle(cr, r.left, r.top, r.width(), r.height());
            cairo_clip(cr);
            menuButton(cr, r.left, r.top, r.width(), r.height(), menuCaption(item.id), true);
        });
    }
    const LayoutRect fs = title::kFullscreenButton.highlightSource;
    iconButton(cr, fs.left, fs.top, fs.width(), fs.height(), Icon::Fullscreen, true);
    const LayoutRect back = title::kBackLitSource;
    isolated(cr, [&] {
        cairo_rectangle(cr, back.left, back.top, back.width(), back.height());
        cairo_clip(cr);
        backButton(cr, back.left, back.top, true);
    });
    onMark(cr, title::kOnMarkSource.left, title::kOnMarkSource.top);
    const LayoutRect marble = title::kPegBoardMarble.highlightSource;
    isolated(cr, [&] {
        cairo_rectangle(cr, marble.left, marble.top, marble.width(), marble.height());
        cairo_clip(cr);
        restingMarble(cr, title::kPegBoardMarble.hit, true);
    });
    return canvas;
}

/// The back button's caption, in screen coordinates.
void backCaption(cairo_t* cr) {
    const LayoutRect area = title::kBackCaptionArea;
    caption(cr, tr("Back"), title::kBackCaptionRightX, title::kBackCaptionBaselineY, Align::Right,
            title::kBackCaptionRightX - area.left);
}

void pageBackButton(cairo_t* cr) {
    // The lit image is drawn 3 pixels left of the pointer area.
    backButton(cr, title::kBackLitAt.x, title::kBackLitAt.y, false);
}

/// The page under the table: its panel, the bands of the five places
/// with their ranks, the arrows' buttons and the well of the mode's name.
/// One picture in both languages: the words are the mode sheet's.
Canvas highscorePage() {
    Canvas canvas(800, 600);
    cairo_t* cr = canvas.cr();
    pageBackground(cr, 800, 600, 3);
    uiPanel(cr, 90, 92, 620, 300, 18);
    const int y0 = title::kHighscoreRowY;
    const Rgb medals[3] = {hex(0xFFD45C), hex(0xD8DEE9), hex(0xE39B5A)};
    for (int p = 0; p < title::kHighscoreRows; ++p) {
        const double y = y0 + p * title::kHighscoreRowStepPx;
        roundedRect(cr, title::kHighscoreBandX, y - 10, title::kHighscoreBandWidthPx, 33, 10);
        setColour(cr, p % 2 == 0 ? hex(0x2E2680) : hex(0x231D66), 0.85);
        cairo_fill(cr);
        if (p < 3) {
            sphere(cr, 126, y + 6.5, 11, medals[p]);
        } else {
            circle(cr, 126, y + 6.5, 11);
            setColour(cr, hex(0x3D3590));
            cairo_fill(cr);
        }
        TextStyle rank;
        rank.weight = Weight::Bold;
        rank.sizePx = 14;
        rank.colour = p < 3 ? hex(0x3A2000) : ui::kText;
        drawTextInBox(cr, std::to_string(p + 1), 115, y - 4, 22, 21, Align::Centre, rank);
    }
    // The mode whose table shows: the game writes its name between the
    // arrows.
    for (const auto& [hit, icon] : {std::pair{title::kHighscorePreviousModeHit, Icon::Left},
                                    std::pair{title::kHighscoreNextModeHit, Icon::Right}}) {
        iconButton(cr, hit.left, hit.top, hit.width() + 1, hit.height() + 1, icon, false);
    }
    const LayoutRect name = rectAt(title::kHighscoreModeNameAt, title::kHighscoreModeNameSize);
    insetWell(cr, name.left - 4, name.top - 2, name.width() + 8, name.height() + 4, 10,
              hex(0x0B0930), 0.7);
    drawMascot(cr, 120, 560, 46, MascotPose{0, 0, 1, 1, -0.1});
    pageBackButton(cr);
    return canvas;
}

/// The highscore page's column headings, in screen coordinates: each
/// within its column.
void highscoreHeadings(cairo_t* cr) {
    TextStyle head;
    head.weight = Weight::Bold;
    head.sizePx = 15;
    head.colour = ui::kGold;
    constexpr double kBaselineY = 124;
    // The scores' column starts right of the rank's medal.
    constexpr int kScoreColumnLeftX = 140;
    head.maxWidthPx = title::kScoreRightX - kScoreColumnLeftX;
    // TRANSLATORS: the highscore table's column headings, in capitals.
    drawText(cr, tr("SCORE"), title::kScoreRightX, kBaselineY, Align::Right, head);
    head.maxWidthPx = title::kNameColumnWidthPx;
    drawText(cr, tr("NAME"), title::kNameX, kBaselineY, Align::Left, head);
    head.maxWidthPx = title::kModeLabelColumnWidthPx;
    drawText(cr, tr("MODE"), title::kModeLabelX, kBaselineY, Align::Left, head);
}

/// The highscore page's words (its title, the headings, the line under
/// the arrows and the back button's caption), each in its cell.
void highscorePageWords(cairo_t* cr) {
    wordsForArea(cr, title::kHighscoreTitleSource, title::kPageTitleArea,
                 [&] { pageTitle(cr, 400, 62, tr("Highscores"), ""); });
    wordsForArea(cr, title::kHighscoreHeadingsSource, title::kHighscoreHeadingsArea,
                 [&] { highscoreHeadings(cr); });
    wordsForArea(cr, title::kHighscoreHintSource, title::kHighscoreHintArea, [&] {
        TextStyle hint;
        hint.sizePx = 15;
        hint.colour = ui::kTextDim;
        hint.shadowAlpha = 0.5;
        hint.maxWidthPx = title::kHighscoreHintArea.width() - 20;
        drawText(cr, tr("Each mode keeps its own five best: beat the fifth to go up on its board."),
                 400, 476, Align::Centre, hint);
    });
    wordsForArea(cr, title::kHighscoreBackCaptionSource, title::kBackCaptionArea,
                 [&] { backCaption(cr); });
}

/// The highscore page's mode names, its lit arrows and its words.
Canvas highscoreModesSheet() {
    Canvas canvas(title::kHighscoreModeSheetSize);
    cairo_t* cr = canvas.cr();
    TextStyle t;
    t.weight = Weight::Bold;
    t.sizePx = 22;
    t.colour = ui::kGold;
    t.shadowAlpha = 0.6;
    t.shadowOffsetPx = 1.5;
    for (std::size_t mode = 0; mode < layout::texts::kModeNames.size(); ++mode) {
        const LayoutRect cell = title::highscoreModeNameSource(static_cast<int>(mode));
        drawTextInBox(cr, modeName(mode), cell.left, cell.top, cell.width(), cell.height(),
                      Align::Centre, t);
    }
    for (const auto& [cell, icon] : {std::pair{title::kHighscorePreviousModeLitSource, Icon::Left},
                                     std::pair{title::kHighscoreNextModeLitSource, Icon::Right}}) {
        iconButton(cr, cell.left, cell.top, cell.width(), cell.height(), icon, true);
    }
    highscorePageWords(cr);
    return canvas;
}

/// One heading and the paragraph under it on the credits page, from
/// baseline `y`; returns the baseline after it.
double creditsSection(cairo_t* cr, std::string_view heading, std::string_view text, double y) {
    TextStyle head;
    head.weight = Weight::Bold;
    head.sizePx = 16;
    head.colour = ui::kGold;
    head.maxWidthPx = 560;
    TextStyle body;
    body.sizePx = 15.5;
    body.colour = ui::kText;
    constexpr double kLastBaselineY = 512;
    drawText(cr, heading, 400, y, Align::Centre, head);
    return drawParagraph(cr, text, 120, y + 22, 560, 20, Align::Centre, body, kLastBaselineY) + 14;
}

Canvas creditsPage() {
    Canvas canvas(800, 600);
    cairo_t* cr = canvas.cr();
    pageBackground(cr, 800, 600, 4);
    withinTextBox(cr, title::kPageTitleArea.left, title::kPageTitleArea.top,
                  title::kPageTitleArea.width(), title::kPageTitleArea.height(),
                  [&] { pageTitle(cr, 400, 62, tr("Credits"), ""); });
    uiPanel(cr, 70, 92, 660, 430, 18);
    withinTextBox(cr, 70, 92, 660, 430, [&] {
        logo(cr, 400, 160, 54);
        TextStyle body;
        body.sizePx = 15.5;
        body.colour = ui::kText;
        body.maxWidthPx = 600;
        drawText(cr, tr("A falling-block puzzle game: stack, clear rows, hit the jackpot."), 400,
                 232, Align::Centre, body);
        double y = creditsSection(cr, tr("Made from source"),
                                  tr("Every picture, sound, tune and voice of the game is made by "
                                     "its own code when the game is built."),
                                  268);
        y = creditsSection(cr, tr("Built on"),
                           tr("SDL2 with SDL_image, SDL_mixer and SDL_ttf \xC2\xB7 yaml-cpp "
                              "\xC2\xB7 Boost \xC2\xB7 FFmpeg \xC2\xB7 cairo and FreeType "
                              "\xC2\xB7 eSpeak NG \xC2\xB7 GoogleTest"),
                           y);
        // TRANSLATORS: the font's licence note; keep the licence's name and
        // the file's name as they are.
        (void)creditsSection(cr, tr("Font"),
                             tr("Cabin by Pablo Impallari and Igino Marini, licensed under the SIL "
                                "Open Font License 1.1 (the licence text ships with the game data "
                                "as fonts/OFL.txt)."),
                             y);
    });
    TextStyle thanks;
    thanks.weight = Weight::Bold;
    thanks.sizePx = 20;
    thanks.colour = ui::kGold;
    thanks.shadowAlpha = 0.6;
    // Between the mascot and the back button.
    thanks.maxWidthPx = 400;
    drawText(cr, tr("Thank you for playing!"), 400, 560, Align::Centre, thanks);
    // Bottom left, clear of the back button in the other corner.
    drawMascot(cr, 150, 578, 40, MascotPose{0, 0, 1, 1, -0.1});
    pageBackButton(cr);
    withinTextBox(cr, title::kBackCaptionArea.left, title::kBackCaptionArea.top,
                  title::kBackCaptionArea.width(), title::kBackCaptionArea.height(),
                  [&] { backCaption(cr); });
    return canvas;
}

} // namespace

Canvas drawIcon() {
    Canvas canvas(64, 64);
    cairo_t* cr = canvas.cr();
    // The mascot's head with its antenna star, scaled to fill the icon.
    isolated(cr, [&] {
        cairo_scale(cr, 64.0 / 94.0, 64.0 / 94.0);
        // Applied to points before the scaling: logo-head point (554, 78) moves to (47, 60) and
        // then shrinks to about (32, 41). A square of 94 units thus fills the 64 pixels, with x =
        // 554 in the middle.
        cairo_translate(cr, 47 - 554, 60 - 78);
        drawLogoHead(cr, 1.0);
    });
    return canvas;
}

Canvas drawSplash() {
    Canvas canvas(800, 600);
    cairo_t* cr = canvas.cr();
    pageBackground(cr, 800, 600, 7);
    glow(cr, 400, 250, 320, hex(0x7A5CFF), 0.35);
    logo(cr, 400, 250, 120);
    drawMascot(cr, 400, 548, 76, MascotPose{8, -0.05, 1, 1, 0});
    // The engine shows the splash before the game knows its language: it
    // says nothing but names.
    TextStyle small;
    small.sizePx = 13;
    small.colour = ui::kTextDim;
    drawText(cr, "VoZerada", 400, 580, Align::Centre, small);
    return canvas;
}

// Queues the five pictures of the menu pages. Their functions take no arguments, so they are
// stored directly without a lambda. The icon and the splash are not queued here; they are reached
// through drawIcon and drawSplash.
void addTitlePictures(PictureJobs& jobs) {
    namespace pictures = layout::pictures;
    jobs.push_back({std::string(pictures::kTitle), titlePicture});
    jobs.push_back({std::string(pictures::kMenuHighlights), highlightsPicture});
    jobs.push_back({std::string(pictures::kHighscorePage), highscorePage});
    jobs.push_back({std::string(pictures::kHighscoreModes), highscoreModesSheet});
    jobs.push_back({std::string(pictures::kCreditsPage), creditsPage});
}

} // namespace plorix::assetgen
