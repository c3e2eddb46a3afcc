// The words sheet ("playwords_en.png", German "playwords.png"): the words
// of the play screen's frames and banners, which are one picture for both
// languages. Each word is painted where the screen shows it, so that the
// sheet's cell and the frame as the game shows it (the theme previews)
// come from the same drawing.

#include "game/layout/key_labels_layout.h"
#include "game/layout/picture_names.h"
#include "game/layout/play_words_layout.h"
#include "tools/assetgen/key_labels.h"
#include "tools/assetgen/messages.h"
#include "tools/assetgen/picture_jobs.h"
#include "tools/assetgen/themes.h"

#include <array>
#include <string>

namespace plorix::assetgen {

namespace {

namespace words = layout::play_words;
namespace play = layout::play;
using layout::LayoutRect;

/// The word's cell width less a margin each side: the widest its line may be.
[[nodiscard]] double lineRoom(const words::FrameWord& word) {
    constexpr double kMarginPx = 3;
    return word.size.width - 2 * kMarginPx;
}

[[nodiscard]] double middleOf(const words::FrameWord& word) {
    return word.at.x + word.size.width / 2.0;
}

void timeLabel(cairo_t* cr, const ThemeLook& look) {
    const words::FrameWord& word = words::kTimeLabel;
    // TRANSLATORS: the score board's label of the minutes left in a timed
    // game; it shares a plate 63 pixels wide with SPEED.
    drawLabelPlate(cr, word.at.x, word.at.y, word.size.width, tr("TIME"), look);
}

void sceneName(cairo_t* cr, const ThemeLook& look) {
    const words::FrameWord& word = words::kSceneName;
    drawTextInBox(cr, tr(look.stageName), word.at.x, word.at.y, word.size.width, word.size.height,
                  Align::Left, namePlateText(look));
}

/// Bold lettering of `sizePx` in the ink of the frame's plates, centred in
/// `word`'s cell with a margin each side.
[[nodiscard]] TextStyle titleLettering(const ThemeLook& look, double sizePx,
                                       const words::FrameWord& word) {
    TextStyle t;
    t.weight = Weight::Bold;
    t.sizePx = sizePx;
    t.maxWidthPx = lineRoom(word);
    t.colour = look.plateInk;
    return t;
}

void nextTitle(cairo_t* cr, const ThemeLook& look) {
    const words::FrameWord& word = words::kNextTitle;
    TextStyle title = titleLettering(look, 13, word);
    title.shadowAlpha = 0.6;
    // TRANSLATORS: the title of the box that shows the next piece.
    drawText(cr, tr("NEXT"), middleOf(word), word.at.y + 17, Align::Centre, title);
}

void levelCodeTitle(cairo_t* cr, const ThemeLook& look) {
    const words::FrameWord& word = words::kLevelCodeTitle;
    TextStyle title = titleLettering(look, 10.5, word);
    title.alpha = 0.9;
    drawText(cr, tr("LEVEL CODE"), middleOf(word), word.at.y + 13, Align::Centre, title);
}

void closeCaption(cairo_t* cr, const ThemeLook& look) {
    const words::FrameWord& word = words::kCloseCaption;
    TextStyle t = buttonCaptionText(look);
    t.maxWidthPx = word.size.width - 2;
    // TRANSLATORS: the caption under the play screen's close button, which
    // asks whether to leave the game.
    drawText(cr, tr("CLOSE"), middleOf(word), word.at.y + 11, Align::Centre, t);
}

struct FrameWordPainter {
    const words::FrameWord* word;
    void (*paint)(cairo_t*, const ThemeLook&);
};
constexpr std::array<FrameWordPainter, words::kFrameWords.size()> kFrameWordPainters{{
    {&words::kTimeLabel, timeLabel},
    {&words::kSceneName, sceneName},
    {&words::kNextTitle, nextTitle},
    {&words::kLevelCodeTitle, levelCodeTitle},
    {&words::kCloseCaption, closeCaption},
}};

/// Runs `paint`, which paints in the pixels of `place`, into `cell` of the
/// canvas: clipped to the cell, which is the box its text must fit.
template <typename Paint>
void paintInCell(cairo_t* cr, const LayoutRect& cell, layout::LayoutPoint place, Paint&& paint) {
    isolated(cr, [&] {
        cairo_rectangle(cr, cell.left, cell.top, cell.width(), cell.height());
        cairo_clip(cr);
        cairo_translate(cr, cell.left - place.x, cell.top - place.y);
        paint();
    });
}

// --- Banners ----------------------------------------------------------------------

/// "GAME OVER" and its line, in the banner's pixels.
void gameOverWords(cairo_t* cr, bool firstTheme) {
    const double w = layout::well::kBannerSource.width();
    const double room = w - 2 * kBannerPanelLeftPx - 16;
    DisplayStyle title = bannerTitleStyle(true, firstTheme);
    title.maxWidthPx = room;
    drawDisplayText(cr, tr("GAME OVER"), w / 2, kBannerTitleBaselinePx, Align::Centre, title);
    TextStyle line = bannerLineStyle(true, firstTheme);
    line.maxWidthPx = room;
    drawText(cr, tr("Better luck next time!"), w / 2, 84, Align::Centre, line);
}

/// The pause banner's line, which ends before the pause key's slot, in the
/// banner's pixels.
void pauseLine(cairo_t* cr, bool firstTheme) {
    // TRANSLATORS: the pause banner's last line; the name of the pause key
    // (a key cap) follows it, as in "Press the pause button or P".
    textBeforeSlot(cr, tr("Press the pause button or"), layout::key_labels::kPauseBannerSlots[0],
                   bannerLineStyle(false, firstTheme));
}

Canvas playWordsSheet() {
    Canvas sheet(words::kSheetSize);
    cairo_t* cr = sheet.cr();
    for (int theme = 0; theme < kThemeCount; ++theme) {
        for (int stage = 0; stage < kStageCount; ++stage) {
            const ThemeLook look = themeLook(theme, stage);
            const int row = layout::stones::colourRow(theme, stage);
            for (const FrameWordPainter& painter : kFrameWordPainters) {
                paintInCell(cr, words::frameWordSource(*painter.word, row), painter.word->at,
                            [&] { painter.paint(cr, look); });
            }
        }
    }
    for (const words::BannerLook look :
         {words::BannerLook::firstTheme, words::BannerLook::otherThemes}) {
        const bool firstTheme = look == words::BannerLook::firstTheme;
        paintInCell(cr, words::gameOverWordsSource(look), {0, 0},
                    [&] { gameOverWords(cr, firstTheme); });
        paintInCell(cr, words::pauseLineSource(look), words::kPauseLineInBanner.topLeft(),
                    [&] { pauseLine(cr, firstTheme); });
    }
    return sheet;
}

} // namespace

void paintFrameWords(cairo_t* cr, const ThemeLook& look) {
    for (const FrameWordPainter& painter : kFrameWordPainters) {
        const LayoutRect area = words::frameWordArea(*painter.word);
        paintInCell(cr, area, area.topLeft(), [&] { painter.paint(cr, look); });
    }
}

void addPlayWordsSheet(PictureJobs& jobs) {
    jobs.push_back({std::string(layout::pictures::kPlayWords), playWordsSheet});
}

} // namespace plorix::assetgen
