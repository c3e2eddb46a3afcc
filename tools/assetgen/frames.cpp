// Theme colours, the well's backdrop and frame, score-board plates and
// digits, theme previews and the pause and game-over banners. The frames
// and banners are one picture for both languages: their words are set by
// the play screen from the words sheet (play_words.cpp).

#include "game/layout/key_labels_layout.h"
#include "game/layout/play_screen_layout.h"
#include "game/layout/play_words_layout.h"
#include "game/layout/sheet_layout.h"
#include "game/layout/well_layout.h"
#include "tools/assetgen/blocks.h"
#include "tools/assetgen/key_labels.h"
#include "tools/assetgen/messages.h"
#include "tools/assetgen/shapes.h"
#include "tools/assetgen/text.h"
#include "tools/assetgen/themes.h"

#include <array>
#include <cmath>
#include <string>

namespace plorix::assetgen {

namespace {

namespace play = layout::play;
namespace well = layout::well;

/// A theme's colours, and its name and its stages' names in English (each
/// picture that shows one translates it).
struct ThemeBase {
    // Stays English in the table: N_ only marks the string for translation, and the code that
    // draws it passes it to tr, as drawThemePreview does with look.themeName.
    const char* name;
    // Indexed by the stage number, 0 to 2.
    std::array<const char*, 3> stages;
    // Twelve 0xRRGGBB values that themeLook passes through hex(). The table fills them by
    // position, so two swapped colours compile unnoticed, while a dropped one moves the alpha
    // below into an integer field and the braces reject it as narrowing.
    std::uint32_t panelTop, panelBottom, panelRim, metalLight, metalDark, plateTop, plateBottom,
        plateInk, displayInside, digitInk, digitGlow, wellTint;
    // Strength of wellTint at stage 2; themeLook adds 0.04 for stage 1 and 0.08 for stage 0.
    double wellTintAlpha;
    std::uint32_t accent;
};

// A row's position is its theme number, so reordering rows changes which look every theme index
// gets. An extra row does not compile, but a missing one would leave a zeroed entry with null
// names.
constexpr std::array<ThemeBase, kThemeCount> kThemeBases{{
    {N_("Starlight Hills"),
     {N_("Dusk"), N_("Moonrise"), N_("Midnight")},
     0x262259,
     0x110F33,
     0x9A93F0,
     0xD8D4FA,
     0x4B4683,
     0x332E7A,
     0x1C1950,
     0xFFE08A,
     0x07061A,
     0xFFE08A,
     0xFFB84A,
     0x0A0A26,
     0.55,
     0xFFC857},
    {N_("Coral Lagoon"),
     {N_("Shallows"), N_("Reef"), N_("Abyss")},
     0x0F5676,
     0x072C42,
     0x6BE7EC,
     0xC6F6F8,
     0x2C7A8C,
     0x156A8B,
     0x0A3C55,
     0xE6FCFF,
     0x021822,
     0x7DF9FF,
     0x00C8FF,
     0x03243A,
     0.5,
     0x5CE1E6},
    {N_("Green Valley"),
     {N_("Spring"), N_("Forest"), N_("Autumn")},
     0x33622D,
     0x183A17,
     0xB5E07A,
     0xD9A868,
     0x6B4423,
     0x467A33,
     0x27481D,
     0xFFF3C4,
     0x0F1E0C,
     0xC6FF7A,
     0x7CD64A,
     0x0B2010,
     0.6,
     0xFFD54A},
    {N_("Desert Sun"),
     {N_("Noon"), N_("Sunset"), N_("Starry Night")},
     0x6E3D1D,
     0x3E200E,
     0xF2C36B,
     0xF7DC98,
     0x8A5A24,
     0x92552A,
     0x5A3014,
     0xFFF0C8,
     0x1E0E04,
     0xFFC86B,
     0xFF9A3D,
     0x1E0E04,
     0.55,
     0xFFB347},
    {N_("Aurora Peaks"),
     {N_("Snowfield"), N_("Starfall"), N_("Aurora")},
     0x1F3B58,
     0x0E1E30,
     0xA8DDFF,
     0xEDF6FF,
     0x5D7C9C,
     0x2A4E74,
     0x152B44,
     0xE8F6FF,
     0x04101C,
     0x9FF0FF,
     0x3CFFB0,
     0x041424,
     0.58,
     0x9FF0FF},
    {N_("Neon City"),
     {N_("Sunset Grid"), N_("Skyline"), N_("Night Drive")},
     0x2E0B52,
     0x12031F,
     0xFF5FDC,
     0xFFA8EE,
     0x5A1A7A,
     0x41106A,
     0x200638,
     0x7DF9FF,
     0x08010F,
     0xFF6FE0,
     0xFF2FD0,
     0x080012,
     0.55,
     0x7DF9FF},
}};

} // namespace

// Used both for the dot that logoBlock draws on the name plate and for the "Level" cells of
// drawLevelLabelCells, so the two match only as long as both take their style from here.
TextStyle namePlateText(const ThemeLook& look) {
    TextStyle t;
    t.sizePx = 12.5;
    t.colour = look.plateInk;
    return t;
}

// Turns a row of kThemeBases into the colours the drawing functions use, shifting some of them by
// stage. Both arguments index arrays without a check: theme must lie in 0 to kThemeCount - 1 and
// stage in 0 to 2.
ThemeLook themeLook(int theme, int stage) {
    const ThemeBase& b = kThemeBases[static_cast<std::size_t>(theme)];
    // 0, 0.12 and 0.24 for stages 0, 1 and 2. Panels and the plates' lower colour take it whole,
    // the dark metal only half; the rim, light metal, plate ink and accent stay the same in all
    // stages.
    const double dim = 0.12 * stage;
    ThemeLook look;
    look.themeName = b.name;
    look.stageName = b.stages[static_cast<std::size_t>(stage)];
    look.panelTop = darker(hex(b.panelTop), dim);
    look.panelBottom = darker(hex(b.panelBottom), dim);
    look.panelRim = hex(b.panelRim);
    look.metalLight = hex(b.metalLight);
    look.metalDark = darker(hex(b.metalDark), dim * 0.5);
    // Each stage tints its plates a little differently, so the three rows of a
    // theme in the tile sheets are told apart as their panels are.
    const Rgb stageTint = stage == 0 ? kWhite : (stage == 1 ? hex(0x9FD0FF) : hex(0xFFB0E0));
    // The share of the tint is 0, 0.08 and 0.16, so at stage 0 the white chosen above carries no
    // weight.
    look.plateTop = mix(hex(b.plateTop), stageTint, 0.08 * stage);
    look.plateBottom = darker(hex(b.plateBottom), dim);
    look.plateInk = hex(b.plateInk);
    look.displayInside = hex(b.displayInside);
    look.digitInk = mix(hex(b.digitInk), kWhite, 0.12 * stage);
    look.digitGlow = hex(b.digitGlow);
    look.wellTint = hex(b.wellTint);
    // Runs against the stage: a base of 0.55 gives 0.63, 0.59 and 0.55. The well is therefore
    // tinted most strongly at stage 0.
    look.wellTintAlpha = b.wellTintAlpha + 0.04 * (2 - stage);
    look.accent = hex(b.accent);
    return look;
}

// Paints a plate without words, exactly one row band high, with its top left corner at x, y.
// drawLabelPlate starts from it, and the score board uses it as it is.
void drawBarePlate(cairo_t* cr, double x, double y, double widthPx, const ThemeLook& look) {
    isolated(cr, [&] {
        const double h = layout::stones::kRowBandPx;
        cairo_rectangle(cr, x, y, widthPx, h);
        cairo_clip(cr);
        // cairo_clip consumes the path, so the same rectangle has to be set again before it can be
        // filled.
        cairo_rectangle(cr, x, y, widthPx, h);
        fillVertical(cr, y, y + h, look.plateTop, look.plateBottom);
        // Half a pixel in, so that for whole x and y the one-pixel stroke fills the outermost
        // pixels instead of blurring over two rows.
        cairo_rectangle(cr, x + 0.5, y + 0.5, widthPx - 1, h - 1);
        setColour(cr, darker(look.plateBottom, 0.55));
        cairo_set_line_width(cr, 1.0);
        cairo_stroke(cr);
        // The highlight takes the second pixel row, just inside the dark edge; it still uses the
        // line width of 1 set for that edge.
        cairo_move_to(cr, x + 1.5, y + 1.5);
        cairo_line_to(cr, x + widthPx - 1.5, y + 1.5);
        setColour(cr, lighter(look.plateTop, 0.45), 0.7);
        cairo_stroke(cr);
    });
}

// Draws the whole plate and then the text on it, so it can also be laid over a bare plate at the
// same place and width, as letteredFrame does.
void drawLabelPlate(cairo_t* cr, double x, double y, double widthPx, std::string_view text,
                    const ThemeLook& look) {
    isolated(cr, [&] {
        const double h = layout::stones::kRowBandPx;
        drawBarePlate(cr, x, y, widthPx, look);
        // Clips the lettering to the plate, so a long translation cannot spill onto whatever lies
        // beside it.
        cairo_rectangle(cr, x, y, widthPx, h);
        cairo_clip(cr);
        TextStyle style;
        style.weight = Weight::Bold;
        style.sizePx = 12.5;
        style.colour = look.plateInk;
        style.shadowAlpha = 0.6;
        style.shadowOffsetPx = 1.0;
        drawTextInBox(cr, text, x + 2, y + 1, widthPx - 4, h - 2, Align::Centre, style);
    });
}

// Letters one row of the level label sheet: the translated word in one cell and the digits 0 to 9
// in ten more. No background is painted, only the text in the name plate's style.
void drawLevelLabelCells(cairo_t* cr, int row, const ThemeLook& look) {
    namespace stones = layout::stones;
    const TextStyle t = namePlateText(look);
    // Boxes wider than the cells keep the lettering at its size; each cell is
    // clipped, the word ends a space before its right edge, a digit is
    // centred in its cell.
    const auto cell = [&](const layout::LayoutRect& r, std::string_view text, Align align,
                          double boxLeft, double boxWidth) {
        isolated(cr, [&] {
            cairo_rectangle(cr, r.left, r.top, r.width(), r.height());
            cairo_clip(cr);
            drawTextInBox(cr, text, boxLeft, r.top, boxWidth, r.height(), align, t);
        });
    };
    const layout::LayoutRect word = stones::levelWordSource(row);
    // The box starts 80 px left of the cell's right edge and is 77 wide, so the word ends 3 px
    // before that edge. Those 3 px are the space between the word and the first digit.
    cell(word, tr("Level"), Align::Right, word.right - 80, 80 - 3);
    for (int d = 0; d < 10; ++d) {
        const layout::LayoutRect r = stones::levelDigitSource(d, row);
        // Widening by 20 px on each side leaves the centre where it was: left - 20 + (width + 40)
        // / 2 is left + width / 2.
        cell(r, std::string(1, static_cast<char>('0' + d)), Align::Centre, r.left - 20,
             r.width() + 40);
    }
}

// Draws one digit, which must be 0 to 9, centred by its own ink in a cell of 14 by 20 px: first a
// soft glow, then the gradient fill over it.
void drawScoreDigit(cairo_t* cr, double x, double y, int digit, const ThemeLook& look) {
    isolated(cr, [&] {
        // The glow reaches 1.5 px beyond the glyph's outline; the clip keeps it out of the
        // neighbouring cell.
        cairo_rectangle(cr, x, y, 14, 20);
        cairo_clip(cr);
        useFont(cr, Weight::Bold, 20.0);
        const std::string s(1, static_cast<char>('0' + digit));
        cairo_text_extents_t e;
        cairo_text_extents(cr, s.c_str(), &e);
        // Subtracting the bearing places the ink, not the pen position, in the middle. With width
        // 10 and x_bearing 1 the pen goes to x + 1 and the ink covers x + 2 to x + 12.
        const double left = x + (14 - e.width) / 2.0 - e.x_bearing;
        // y_bearing is negative for ink above the baseline. With height 14 and y_bearing -14 the
        // baseline falls at y + 17 and the ink spans y + 3 to y + 17, the same range as the
        // gradient below.
        const double base = y + (20 - e.height) / 2.0 - e.y_bearing;
        cairo_move_to(cr, left, base);
        cairo_text_path(cr, s.c_str());
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        setColour(cr, look.digitGlow, 0.35);
        cairo_set_line_width(cr, 3.0);
        // Keeps the glyph's path for the fill below, which then covers the inner half of the glow.
        cairo_stroke_preserve(cr);
        const Pattern ink = Pattern::linear(
            0, y + 3, 0, y + 17, {{0, lighter(look.digitInk, 0.55)}, {1, look.digitInk}});
        ink.use(cr);
        cairo_fill(cr);
    });
}

namespace {

/// A panel in the colours of `look`.
PanelStyle themePanel(const ThemeLook& look, double alpha, double radiusPx) {
    // Rim width and shadow are left at PanelStyle's defaults; callers that want others set them on
    // the returned style before calling panel.
    PanelStyle ps;
    ps.top = look.panelTop;
    ps.bottom = look.panelBottom;
    ps.rim = look.panelRim;
    ps.alpha = alpha;
    ps.radiusPx = radiusPx;
    return ps;
}

/// The score board: panel, label plates and number windows on one middle
/// line, and an icon left of each label.
void scoreBoard(cairo_t* cr, const ThemeLook& look) {
    // The panel has to come first, since the windows, plates and icons are all painted on top of
    // it.
    PanelStyle ps = themePanel(look, 0.88, 14);
    panel(cr, 614, 346, 136, 212, ps);

    // The sunken window is larger than the digits' area by 5 px at the sides and 4 px above and
    // below, so it follows the field if the layout moves it.
    const auto window = [&](const play::NumberField& field) {
        const layout::LayoutRect a = field.area();
        insetWell(cr, a.left - 5, a.top - 4, a.width() + 10, a.height() + 8, 5, look.displayInside);
    };
    window(play::kSpeedField);
    window(play::kCountField);
    window(play::kScoreField);

    // The plates are bare: the play screen letters each from a sheet.
    const auto plate = [&](layout::LayoutPoint at, int widthPx) {
        drawBarePlate(cr, at.x, at.y, widthPx, look);
    };
    plate(play::kSpeedLabelAt, play::kNarrowLabelPx);
    plate(play::kCountLabelAt, play::kNarrowLabelPx);
    plate(play::kScoreLabelAt, play::kWideLabelPx);

    // The icons share a column left of the labels, each on its label's
    // middle.
    constexpr double kIconX = 628;
    const auto iconY = [](play::ScoreRow row) {
        return play::scoreLabelY(row) + layout::stones::kRowBandPx / 2.0;
    };
    // Speed: a little gauge.
    isolated(cr, [&] {
        const double cx = kIconX;
        // The dial is only the upper half of a circle of radius 8, so its centre goes 4 px below
        // the label's middle; the arc then reaches from 4 px above that middle to 4 px below it.
        const double cy = iconY(play::ScoreRow::speed) + 4;
        // Without a fresh path, cairo would join any leftover current point to the start of the
        // arc with a straight line.
        cairo_new_path(cr);
        // Cairo's angles grow clockwise on screen because y points down, so pi to 2 pi runs over
        // the top.
        cairo_arc(cr, cx, cy, 8, kPi, 2 * kPi);
        setColour(cr, look.panelRim, 0.9);
        cairo_set_line_width(cr, 2.2);
        cairo_stroke(cr);
        cairo_move_to(cr, cx, cy);
        // The needle points up and to the right: -0.7 radians at length 6 is about 4.6 px right
        // and 3.9 px up.
        cairo_line_to(cr, cx + 6 * std::cos(-0.7), cy + 6 * std::sin(-0.7));
        setColour(cr, look.accent);
        cairo_set_line_width(cr, 1.8);
        cairo_stroke(cr);
        circle(cr, cx, cy, 1.8);
        setColour(cr, look.accent);
        cairo_fill(cr);
    });
    // Count: a cleared row of three blocks.
    isolated(cr, [&] {
        for (int i = 0; i < 3; ++i) {
            cairo_save(cr);
            // The step equals the tile size, so the three tiles touch and cover x from 618.5 to
            // 638.
            cairo_translate(cr, kIconX - 9.5 + i * 6.5, iconY(play::ScoreRow::count) - 3.5);
            // The kinds are 'A', 'C' and 'E' for i = 0, 1 and 2.
            drawTile(cr, TileStyle::Glossy, static_cast<char>('A' + i * 2), 6.5, -1);
            cairo_restore(cr);
        }
    });
    // Score: a star.
    isolated(cr, [&] {
        starPath(cr, kIconX, iconY(play::ScoreRow::score), 8, 3.5, 5);
        setColour(cr, look.accent);
        // Preserves the path so that the darker outline can be stroked along the same star.
        cairo_fill_preserve(cr);
        setColour(cr, darker(look.accent, 0.5));
        cairo_set_line_width(cr, 1.0);
        cairo_stroke(cr);
    });
}

/// The goal panel under the name plate: the game sets the mode's name in
/// its upper part and the goal line under the divider.
void goalPanel(cairo_t* cr, const ThemeLook& look) {
    const layout::LayoutRect& p = play::kGoalPanel;
    PanelStyle ps = themePanel(look, 0.86, 12);
    ps.rimWidthPx = 1.2;
    ps.shadowAlpha = 0.25;
    panel(cr, p.left, p.top, p.width(), p.height(), ps);
    // The half pixel keeps the one-pixel divider sharp when the goal line's y is a whole number.
    const double y = play::kGoalLineAt.y - 3.5;
    cairo_move_to(cr, p.left + 14, y);
    cairo_line_to(cr, p.right - 14, y);
    setColour(cr, look.panelRim, 0.45);
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);
}

/// The preview box; its title (play_words::kNextTitle) is the play
/// screen's.
void previewBox(cairo_t* cr, const ThemeLook& look) {
    PanelStyle ps = themePanel(look, 0.88, 12);
    panel(cr, 651, 240, 91, 96, ps);
    const layout::LayoutRect& box = play::kPreviewBox;
    insetWell(cr, box.left, box.top, box.width(), box.height(), 6, look.displayInside, 0.92);
}

// Draws the game's title, the row of lettered tiles and the name plate below them. The title words
// do not go through tr, so they are the same in both languages.
void logoBlock(cairo_t* cr, const ThemeLook& look) {
    DisplayStyle big;
    big.sizePx = 38;
    big.top = hex(0xFFF3B0);
    big.bottom = hex(0xFFA62B);
    big.outline = hex(0x2A1240);
    big.outlineWidthPx = 4;
    big.shadowAlpha = 0.45;
    drawDisplayText(cr, "Plorix", 124, 108, Align::Centre, big);
    // "BLOCKS" on six little tiles.
    const char* letters = "BLOCKS";
    const char kinds[6] = {'A', 'B', 'C', 'D', 'E', 'F'};
    for (int i = 0; i < 6; ++i) {
        // Six slots of 21 px centred on x = 124: the tiles start at 61, 82 and so on up to 166.
        // Each tile is 19 px wide, which leaves a gap of 2 px.
        const double x = 124 - 3 * 21 + i * 21;
        isolated(cr, [&] {
            cairo_translate(cr, x, 114);
            drawTile(cr, TileStyle::Glossy, kinds[i], 19, -1);
        });
        TextStyle t;
        t.weight = Weight::Bold;
        t.sizePx = 13;
        t.shadowAlpha = 0.7;
        t.shadowOffsetPx = 1;
        // 9.5 is half the tile's width, so the letter is centred on its tile.
        drawText(cr, std::string(1, letters[i]), x + 9.5, 128.5, Align::Centre, t);
    }
    // The name plate with the dot: the game sets the level before it and
    // the scene's name after it.
    const layout::LayoutRect& plate = play::kNamePlate;
    PanelStyle ps = themePanel(look, 0.8, 10);
    ps.rimWidthPx = 1.2;
    ps.shadowAlpha = 0.25;
    panel(cr, plate.left, plate.top, plate.width(), plate.height(), ps);
    const TextStyle t = namePlateText(look);
    const double middle = play::kNamePlateMiddleX;
    const double gap = play::kNamePlateGapPx;
    // The bytes are the UTF-8 form of the middle dot. Its box reaches one gap to either side of
    // kNamePlateMiddleX, so the dot stays centred there whatever the plate's own edges are.
    drawTextInBox(cr, "\xC2\xB7", middle - gap, plate.top, 2 * gap, plate.height(), Align::Centre,
                  t);
}

/// The level code's panel; its title (play_words::kLevelCodeTitle) is the
/// play screen's.
void levelCodeSlot(cairo_t* cr, const ThemeLook& look) {
    PanelStyle ps = themePanel(look, 0.8, 10);
    ps.rimWidthPx = 1.2;
    panel(cr, 10, 536, 140, 56, ps);
    // The window starts 20 px below the panel's top, which leaves a strip above it for the title,
    // and is 6 px in from both sides.
    insetWell(cr, 16, 556, 128, 29, 5, look.displayInside, 0.85);
}

// Paints the metal rim as a solid rounded plate reaching 14 px beyond the window on each side. It
// covers the window area too, so drawFrame has to clear that area afterwards.
void wellRim(cairo_t* cr, const ThemeLook& look) {
    const double x0 = well::kWindow.left - 14;
    const double y0 = well::kWindow.top - 14;
    const double x1 = well::kWindow.right + 14;
    const double y1 = well::kWindow.bottom + 14;
    softShadow(cr, x0, y0, x1 - x0, y1 - y0, 16, 0.5, 8);
    roundedRect(cr, x0, y0, x1 - x0, y1 - y0, 16);
    const Pattern metal = Pattern::linear(x0, 0, x1, 0,
                                          {{0, look.metalDark},
                                           {0.03, look.metalLight},
                                           {0.07, mix(look.metalLight, look.metalDark, 0.45)},
                                           {0.93, mix(look.metalLight, look.metalDark, 0.45)},
                                           {0.97, look.metalLight},
                                           {1, look.metalDark}});
    metal.use(cr);
    cairo_fill(cr);
    // Horizontal sheen over the top and bottom bars.
    roundedRect(cr, x0, y0, x1 - x0, y1 - y0, 16);
    // The white fades out within the top 2.5 percent of the height and the black builds up in the
    // last 2.5 percent, so the side bars between stay untouched.
    const Pattern sheen = Pattern::linear(
        0, y0, 0, y1,
        {{0, kWhite, 0.45}, {0.025, kWhite, 0.0}, {0.975, kBlack, 0.0}, {1, kBlack, 0.35}});
    sheen.use(cr);
    cairo_fill(cr);
    // Inner bevel: dark line right at the window, light line just outside.
    const double wl = well::kWindow.left;
    const double wt = well::kWindow.top;
    const double ww = well::kWindow.width();
    const double wh = well::kWindow.height();
    // The one-pixel light line covers 3 to 4 px outside the window and the dark one below, 3 px
    // wide, covers 0 to 3 px. They meet without overlapping, and neither reaches into the window.
    cairo_rectangle(cr, wl - 3.5, wt - 3.5, ww + 7, wh + 7);
    setColour(cr, lighter(look.metalLight, 0.5), 0.8);
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);
    cairo_rectangle(cr, wl - 1.5, wt - 1.5, ww + 3, wh + 3);
    setColour(cr, darker(look.metalDark, 0.6));
    cairo_set_line_width(cr, 3.0);
    cairo_stroke(cr);
    // Bolts in the corners and along the sides.
    const double bolts[][2] = {{x0 + 7, y0 + 7}, {x1 - 7, y0 + 7}, {x0 + 7, y1 - 7},
                               {x1 - 7, y1 - 7}, {x0 + 7, 200},    {x1 - 7, 200},
                               {x0 + 7, 400},    {x1 - 7, 400}};
    // An offset of 7 px is half the rim's 14, which centres the bolts on the bars. The side bolts
    // sit at fixed heights of 200 and 400 and do not follow the window if it moves.
    for (const auto& b : bolts) {
        sphere(cr, b[0], b[1], 3.2, mix(look.metalLight, look.metalDark, 0.3));
    }
    // The accent gem at the top centre.
    sphere(cr, (x0 + x1) / 2, y0 + 7, 4.5, look.accent);
}

} // namespace

// Paints what is seen behind the blocks: the scene, a tint over it, the grid guides, shadows at
// the walls and a reflection. Each layer goes over the ones before, so their order shapes the
// result.
Canvas drawBackdrop(int theme, int stage) {
    const ThemeLook look = themeLook(theme, stage);
    Canvas canvas(well::kBackdropSource.size());
    cairo_t* cr = canvas.cr();
    isolated(cr, [&] {
        // The scene is laid out in screen coordinates. Shifting it by the backdrop's position
        // picks the part behind the well, so it continues the scene that drawFrame paints for the
        // same theme and stage.
        cairo_translate(cr, -well::kBackdropAt.x, -well::kBackdropAt.y);
        paintScene(cr, theme, stage);
    });
    const double w = canvas.width();
    const double h = canvas.height();
    // Darker glass for contrast with the blocks, deepest at the bottom.
    const Pattern tint =
        Pattern::linear(0, 0, 0, h,
                        {{0, look.wellTint, look.wellTintAlpha * 0.85},
                         {1, look.wellTint, std::min(0.95, look.wellTintAlpha * 1.25)}});
    // An alpha of 0.63 gives about 0.54 at the top and 0.79 at the bottom. The cap of 0.95 keeps
    // some of the scene visible; the strongest tint in the table, 0.68 at stage 0, reaches 0.85.
    tint.use(cr);
    cairo_paint(cr);
    // Faint column guides on the 24-pixel grid.
    for (int c = 1; c < well::kDrawnColumns; ++c) {
        const double x = c * well::kCellPx + 0.5;
        cairo_move_to(cr, x, well::kOriginYPx);
        cairo_line_to(cr, x, h);
    }
    setColour(cr, kWhite, 0.055);
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);
    for (int r = 1; r < well::kDrawnRows; ++r) {
        const double y = well::kOriginYPx + r * well::kCellPx + 0.5;
        cairo_move_to(cr, 0, y);
        cairo_line_to(cr, w, y);
    }
    // Rows are marked less than half as strongly as columns; the line width of 1 from the column
    // guides still applies.
    setColour(cr, kWhite, 0.025);
    cairo_stroke(cr);
    // Inner shadow along the walls.
    const Pattern left = Pattern::linear(0, 0, 16, 0, {{0, kBlack, 0.45}, {1, kBlack, 0.0}});
    left.use(cr);
    cairo_rectangle(cr, 0, 0, 16, h);
    cairo_fill(cr);
    // Gradient coordinates belong to the canvas, not to the rectangle being filled, so this one
    // must start at w - 16 just as its rectangle does.
    const Pattern right = Pattern::linear(w - 16, 0, w, 0, {{0, kBlack, 0.0}, {1, kBlack, 0.45}});
    right.use(cr);
    cairo_rectangle(cr, w - 16, 0, 16, h);
    cairo_fill(cr);
    // A glass reflection across the upper part.
    polygon(cr, {0, 60, w, 0, w, 90, 0, 190});
    // Fades to nothing at y = 190, the lowest point of the slanted band, so its lower edge
    // dissolves on the left and remains faintly visible on the right.
    const Pattern gloss = Pattern::linear(0, 0, 0, 190, {{0, kWhite, 0.07}, {1, kWhite, 0.0}});
    gloss.use(cr);
    cairo_fill(cr);
    return canvas;
}

TextStyle buttonCaptionText(const ThemeLook& look) {
    TextStyle t;
    t.weight = Weight::Bold;
    t.sizePx = 10.5;
    t.colour = look.plateInk;
    t.shadowAlpha = 0.8;
    t.shadowOffsetPx = 1;
    return t;
}

namespace {

/// The caption under the pause button that the game draws over the frame:
/// "PAUSE" in both languages. The close button's is the play screen's
/// (play_words::kCloseCaption).
void pauseCaption(cairo_t* cr, const ThemeLook& look) {
    // The caption is centred on the button's hit area and placed 12 px below it, so it moves with
    // that area.
    const layout::LayoutRect pause = play::kPauseHit;
    drawText(cr, "PAUSE", (pause.left + pause.right) / 2.0, pause.bottom + 12, Align::Centre,
             buttonCaptionText(look));
}

} // namespace

// Builds the full 800 by 600 picture that lies over the well. The scene must be painted first,
// because it covers the whole canvas, and the window opened last.
Canvas drawFrame(int theme, int stage) {
    const ThemeLook look = themeLook(theme, stage);
    Canvas canvas(800, 600);
    cairo_t* cr = canvas.cr();
    paintScene(cr, theme, stage);
    pauseCaption(cr, look);
    logoBlock(cr, look);
    goalPanel(cr, look);
    levelCodeSlot(cr, look);
    previewBox(cr, look);
    scoreBoard(cr, look);
    wellRim(cr, look);
    // Has to follow wellRim, which fills this area with metal. Through the opening the backdrop
    // and blocks painted beneath the frame can be seen, as in drawThemePreview.
    canvas.clear(well::kWindow);
    return canvas;
}

namespace {

/// The frame of `theme`'s first stage lettered as a game shows it: the
/// play screen's words on it, and its score-board plates lettered.
Canvas letteredFrame(int theme) {
    const ThemeLook look = themeLook(theme, 0);
    Canvas frame = drawFrame(theme, 0);
    cairo_t* cr = frame.cr();
    paintFrameWords(cr, look);
    // Covers the bare plate from scoreBoard with a lettered one at the same position and width.
    drawLabelPlate(cr, play::kCountLabelAt.x, play::kCountLabelAt.y, play::kNarrowLabelPx,
                   tr("MATCHES"), look);
    drawLabelPlate(cr, play::kScoreLabelAt.x, play::kScoreLabelAt.y, play::kWideLabelPx,
                   tr("SCORE"), look);
    return frame;
}

} // namespace

// Draws a small picture of the theme's first stage in play, w by h px with its corner at the
// current origin. Each call renders a full backdrop and a full frame before scaling them down.
void drawThemePreview(cairo_t* cr, int theme, double w, double h) {
    const Canvas backdrop = drawBackdrop(theme, 0);
    const Canvas frame = letteredFrame(theme);
    isolated(cr, [&] {
        cairo_rectangle(cr, 0, 0, w, h);
        cairo_clip(cr);
        // From here on everything uses the 800 by 600 screen coordinates. A preview of 200 by 150
        // scales by 0.25 both ways; a size that is not 4:3 stretches the picture.
        cairo_scale(cr, w / 800.0, h / 600.0);
        cairo_set_source_surface(cr, backdrop.surface(), well::kBackdropAt.x, well::kBackdropAt.y);
        cairo_paint(cr);
        // A few settled blocks and a falling piece.
        const char rows[4][13] = {"   GG  B    ", "  AGGD BB C ", "AAFFDDEEBCCC", "FAEFDDEBBCGC"};
        for (int r = 0; r < 4; ++r) {
            for (int c = 0; c < 12; ++c) {
                if (rows[r][c] != ' ') {
                    // The four strings fill rows 18 to 21 and columns 1 to 12; the + 1 is there
                    // because c counts from 0. A space leaves the cell empty.
                    const layout::LayoutPoint at = well::cellAt(18 + r, c + 1);
                    isolated(cr, [&] {
                        cairo_translate(cr, at.x, at.y);
                        drawTile(cr, TileStyle::Crystal, rows[r][c], 24, -1);
                    });
                }
            }
        }
        // Pairs of row and column: two cells in column 6 and two in column 7, one row lower, which
        // make an upright zigzag.
        for (const auto& cell :
             {std::pair{5, 6}, std::pair{6, 6}, std::pair{6, 7}, std::pair{7, 7}}) {
            const layout::LayoutPoint at = well::cellAt(cell.first, cell.second);
            isolated(cr, [&] {
                cairo_translate(cr, at.x, at.y);
                drawTile(cr, TileStyle::Crystal, 'E', 24, -1);
            });
        }
        // The frame comes after the blocks so that its rim lies over them, and they show only
        // through its cleared window.
        cairo_set_source_surface(cr, frame.surface(), 0, 0);
        cairo_paint(cr);
    });
    // The theme's name along the bottom.
    const ThemeLook look = themeLook(theme, 0);
    // Drawn outside the scaled part, so the strip is 22 px high and the name keeps its size
    // however small the preview is.
    cairo_rectangle(cr, 0, h - 22, w, 22);
    setColour(cr, kBlack, 0.6);
    cairo_fill(cr);
    TextStyle t;
    t.weight = Weight::Bold;
    t.sizePx = 15;
    t.colour = look.plateInk;
    drawTextInBox(cr, tr(look.themeName), 0, h - 22, w, 22, Align::Centre, t);
    cairo_rectangle(cr, 0.5, 0.5, w - 1, h - 1);
    setColour(cr, kWhite, 0.5);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}

// Chooses one of four colour sets. bannerTitleStyle and bannerLineStyle derive colours from the
// result, so changing a bottom or rim colour here also changes the title's outline or the lines'
// ink.
PanelStyle bannerPanel(bool gameOver, bool firstTheme) {
    PanelStyle ps;
    if (gameOver) {
        ps.top = firstTheme ? hex(0x5A0E1E) : hex(0x4A1206);
        ps.bottom = firstTheme ? hex(0x2A0610) : hex(0x260802);
        ps.rim = firstTheme ? hex(0xFF7A8A) : hex(0xFFB36B);
    } else {
        ps.top = firstTheme ? hex(0x2A2770) : hex(0x0E4E5E);
        ps.bottom = firstTheme ? hex(0x12103A) : hex(0x062A33);
        ps.rim = firstTheme ? hex(0x9A93F0) : hex(0x6BE7EC);
    }
    ps.alpha = 0.9;
    ps.radiusPx = 18;
    ps.rimWidthPx = 3;
    return ps;
}

DisplayStyle bannerTitleStyle(bool gameOver, bool firstTheme) {
    const PanelStyle ps = bannerPanel(gameOver, firstTheme);
    DisplayStyle d;
    d.sizePx = gameOver ? 40 : 46;
    // Derived from the panel's lower colour, so the outline suits whichever of the four sets is in
    // use.
    d.outline = darker(ps.bottom, 0.5);
    d.outlineWidthPx = 4;
    d.glowAlpha = 0.35;
    if (gameOver) {
        d.top = hex(0xFFF0C0);
        d.bottom = firstTheme ? hex(0xFF4D5E) : hex(0xFF8A2B);
    } else {
        d.top = kWhite;
        d.bottom = firstTheme ? hex(0xA9A3FF) : hex(0x7DF9FF);
    }
    return d;
}

TextStyle bannerLineStyle(bool gameOver, bool firstTheme) {
    TextStyle t;
    t.sizePx = gameOver ? 12.5 : 12;
    // A lighter form of the banner's own rim colour, which ties the small lines to the panel they
    // stand on.
    t.colour = lighter(bannerPanel(gameOver, firstTheme).rim, 0.5);
    return t;
}

Canvas drawBanner(bool gameOver, bool firstTheme) {
    Canvas canvas(well::kBannerSource.size());
    cairo_t* cr = canvas.cr();
    const double w = canvas.width();
    // Taking the left margin off twice leaves the same margin on the right, so the panel is
    // centred in the canvas.
    panel(cr, kBannerPanelLeftPx, kBannerPanelTopPx, w - 2 * kBannerPanelLeftPx,
          kBannerPanelHeightPx, bannerPanel(gameOver, firstTheme));
    // "PAUSE" is the same word in both languages; "GAME OVER" and the
    // banners' lines are the play screen's.
    if (!gameOver) {
        drawDisplayText(cr, "PAUSE", w / 2, kBannerTitleBaselinePx, Align::Centre,
                        bannerTitleStyle(false, firstTheme));
    }
    return canvas;
}

} // namespace plorix::assetgen
