/*
 * Composes whole screens of the game from the finished pictures, so that they can be looked at
 * without running it. mockScreens() calls addScreens() once for each language, and each builder
 * there starts a Screen, pastes cells of the sheets onto it from back to front and hands over the
 * canvas with take(). The order of the draw calls is therefore the stacking order. Places and
 * source cells come mostly from the layout headers, while the values shown, such as scores and
 * switches, are fixed here.
 */
#include "tools/assetgen/mock_screens.h"

#include "game/layout/end_card_layout.h"
#include "game/layout/font_layout.h"
#include "game/layout/game_texts.h"
#include "game/layout/key_labels_layout.h"
#include "game/layout/keys_layout.h"
#include "game/layout/options_layout.h"
#include "game/layout/pegboard_layout.h"
#include "game/layout/picture_names.h"
#include "game/layout/play_screen_layout.h"
#include "game/layout/play_words_layout.h"
#include "game/layout/sheet_layout.h"
#include "game/layout/title_layout.h"
#include "game/layout/well_layout.h"

#include <algorithm>
#include <array>
#include <span>
#include <string>

namespace plorix::assetgen {

namespace {

namespace pictures = layout::pictures;
using layout::LayoutPoint;
using layout::LayoutRect;

/// The drawn pictures by name, and the language of the screens composed
/// from them: a picture is taken under its name in that language.
struct Pictures {
    // Only a reference: the map has to outlive every Screen that draws from it.
    const std::map<std::string, Canvas>& byName;
    layout::Language language = layout::Language::English;
};

// One screen in the making. It refers to the Pictures it was given and owns its canvas until
// take() moves that out, so take() comes last.
class Screen {
public:
    // Starts on solid black, so a spot that no picture covers shows black rather than transparent.
    explicit Screen(const Pictures& pictures) : pictures_(pictures), canvas_(800, 600) {
        cairo_set_source_rgb(canvas_.cr(), 0, 0, 0);
        cairo_paint(canvas_.cr());
    }
    // Goes on from a screen that is already composed, without clearing it; the tutorial and the
    // end card are laid over a play screen this way.
    Screen(const Pictures& pictures, Canvas&& base)
        : pictures_(pictures), canvas_(std::move(base)) {}
    // Pastes the cell `source` of a picture with its top left corner at `at`. The context is
    // moved, flipped and scaled first, so that the clip and the paint can work in the cell's own
    // pixels from (0, 0).
    void draw(std::string_view picture, const LayoutRect& source, LayoutPoint at,
              double scale = 1.0, bool mirror = false) {
        const std::string_view name = pictures::localised(picture).in(pictures_.language);
        const auto it = pictures_.byName.find(std::string(name));
        // A picture that was not drawn leaves a gap in the screen and stops nothing.
        if (it == pictures_.byName.end()) {
            return;
        }
        cairo_t* cr = canvas_.cr();
        // The transform and the clip are meant for this one cell; left on the context, they would
        // shift and cut the next one.
        isolated(cr, [&] {
            cairo_translate(cr, at.x, at.y);
            if (mirror) {
                // The flip runs the x axis leftwards, so the origin first moves to the right edge
                // and the cell stays in its box. At width 40 and scale 1, the cell's x = 0 lands
                // on at.x + 40 and its x = 40 on at.x. The scale is not set yet, hence the factor.
                cairo_translate(cr, source.width() * scale, 0);
                cairo_scale(cr, -1, 1);
            }
            cairo_scale(cr, scale, scale);
            cairo_rectangle(cr, 0, 0, source.width(), source.height());
            cairo_clip(cr);
            // Shifts the whole sheet so that the cell's corner meets the origin: a cell at (100,
            // 50) needs the sheet at (-100, -50). The clip above keeps the neighbouring cells out.
            cairo_set_source_surface(cr, it->second.surface(), -source.left, -source.top);
            cairo_paint(cr);
        });
    }
    void whole(std::string_view picture) { draw(picture, {0, 0, 800, 600}, {0, 0}); }
    // Leaves the Screen without its canvas, so nothing may be drawn on it afterwards.
    Canvas take() { return std::move(canvas_); }

    [[nodiscard]] layout::Language language() const { return pictures_.language; }

private:
    const Pictures& pictures_;
    Canvas canvas_;
};

const std::string kTiles(pictures::kSymbolSheet);
const std::string kScr(pictures::kInterfaceSheet);

/// The keys a new player has, in the slots of a picture drawn at
/// `pictureAt`: what the game draws there before any key is rebound.
void shippedKeys(Screen& s, std::span<const layout::key_labels::KeySlot> slots,
                 LayoutPoint pictureAt) {
    namespace labels = layout::key_labels;
    // The place of a key in this list is also the number of its label: keyLabelSheet() paints the
    // sheet in the same order, so both have to follow kGameKeys.
    const auto& names = layout::keys::kGameKeys;
    for (const labels::KeySlot& slot : slots) {
        const std::int32_t code = labels::shippedKeyCode(slot.key);
        const auto name = std::find_if(names.begin(), names.end(),
                                       [code](const auto& key) { return key.code == code; });
        // The shipped key must be in kGameKeys. A key that is not found would give the list's size
        // as index, one past the last label.
        const int index = static_cast<int>(name - names.begin());
        s.draw(pictures::kKeyLabels, labels::labelSource(slot.style, index),
               slot.onScreen(pictureAt).topLeft());
    }
}

// Draws `value` against the right end of the field with zeros in front. It must not be negative,
// since a minus sign has no digit cell.
void number(Screen& s, const layout::play::NumberField& field, int value, int row,
            std::string_view sheet) {
    const std::string text = std::to_string(value);
    for (int n = field.firstSlot; n < layout::play::kNumberSlots; ++n) {
        // Turns a slot into a position in the text, counted over six slots. For 230 the text has
        // three digits, so slot 3 gives position 0 and the "2", while slots 0 to 2 give negative
        // positions and a zero. A number of seven digits would lose its first.
        const int pos = n - (6 - static_cast<int>(text.size()));
        const int d = pos < 0 ? 0 : text[static_cast<std::size_t>(pos)] - '0';
        // Slots are counted from the field's origin, so a field whose firstSlot is 3 has its first
        // digit 42 pixels to the right of field.at.
        s.draw(sheet, layout::stones::digitSource(d, row), {field.at.x + 14 * n, field.at.y});
    }
}

/// The goal panel of `mode`: Dig Out with two rubble rows left, Rising
/// with three pieces to the next rise.
void goalPanel(Screen& s, int mode, int row, std::string_view sheet) {
    namespace play = layout::play;
    s.draw(pictures::kModeGoals, play::modeNameSource(mode), play::kModeNameAt);
    // The mode's number is used as the goal line's, so GoalLine has to list its lines in the order
    // of the modes.
    const auto line = static_cast<play::GoalLine>(mode);
    s.draw(pictures::kModeGoals, play::goalLineSource(line), play::kGoalLineAt);
    if (line == play::GoalLine::digOut || line == play::GoalLine::rising) {
        // Only these two goals have a number in them; the line of any other mode is complete as
        // drawn.
        const LayoutRect window = play::goalWindowOnScreen(
            line == play::GoalLine::digOut ? play::kRubbleCountWindow : play::kRiseCountWindow);
        const int digit = line == play::GoalLine::digOut ? 2 : 3;
        // Half of the room left over goes before the digit in each direction, which centres it in
        // the window.
        s.draw(sheet, layout::stones::digitSource(digit, row),
               {window.left + (window.width() - play::kDigitPx) / 2,
                window.top + (window.height() - play::kDigitHeightPx) / 2});
    }
}

/// What a play screen shows besides its theme: a game in play, paused or
/// lost (the banner over the kept well), with or without a time limit.
struct PlayShown {
    // The banner also decides what the well holds: `none` adds a falling piece, `gameOver` keeps
    // the settled stones without one, and `pause` shows neither.
    enum class Banner { none, pause, gameOver };
    Banner banner = Banner::none;
    // Swaps the speed label for the time label; the rest of the screen does not depend on it.
    bool timed = false;
};

/// The pause or game-over banner with its words, as the game draws it at
/// pulse 120.
void banner(Screen& s, int theme, PlayShown::Banner shown) {
    namespace well = layout::well;
    namespace words = layout::play_words;
    const LayoutPoint at = well::bannerAt(120);
    const words::BannerLook look = words::bannerLook(theme);
    // The lost game's words have a cell that goes on at the banner's own corner, so this case is
    // done after two draws. The pause banner still needs its line set inside it and the key's
    // name.
    if (shown == PlayShown::Banner::gameOver) {
        s.draw(theme == 0 ? pictures::kGameOver : pictures::kGameOverOtherThemes,
               well::kBannerSource, at);
        s.draw(pictures::kPlayWords, words::gameOverWordsSource(look), at);
        return;
    }
    s.draw(theme == 0 ? pictures::kPause : pictures::kPauseOtherThemes, well::kBannerSource, at);
    // The line's place is counted from the banner's corner, so the words move along with the
    // banner at another pulse.
    s.draw(pictures::kPlayWords, words::pauseLineSource(look),
           {at.x + words::kPauseLineInBanner.left, at.y + words::kPauseLineInBanner.top});
    // Comes after the line of words, whose slots it fills; these too are counted from the banner's
    // corner.
    shippedKeys(s, layout::key_labels::kPauseBannerSlots, at);
}

/// The score board's labels of `mode` and the frame's words, in colour row
/// `row`, as the play screen of the screen's language sets them.
void playWords(Screen& s, int mode, int row, bool timed) {
    namespace play = layout::play;
    namespace stones = layout::stones;
    namespace words = layout::play_words;
    const auto word = [&](const words::FrameWord& w) {
        s.draw(pictures::kPlayWords, words::frameWordSource(w, row), w.at);
    };
    // These words stand on the frame in every mode, so playScreen() has to draw the frame before
    // it calls this.
    for (const words::FrameWord& w : words::kWordsOverFrame) {
        word(w);
    }
    const auto label = [&](stones::LabelColumns columns, LayoutPoint at) {
        s.draw(pictures::kStoneSheet, stones::labelSource(columns, row), at);
    };
    if (timed) {
        word(words::kTimeLabel);
    } else {
        label(stones::kSpeedLabel, play::kSpeedLabelAt);
    }
    // Mode 2 counts matches, the others count rows. The German word for rows has a cell and a
    // place of its own, so here the language chooses the layout as well as the picture.
    if (mode == 2) {
        label(stones::kMatchesLabel, play::kCountLabelAt);
    } else if (s.language() == layout::Language::German) {
        label(stones::kRowsLabelGerman, play::kCountLabelGermanAt);
    } else {
        label(stones::kRowsLabel, play::kCountLabelAt);
    }
    label(stones::kScoreLabel, play::kScoreLabelAt);
}

/// A play screen of `theme` at `stage`; the mode shown steps with the
/// theme, so that the review screens show every goal panel.
Canvas playScreen(const Pictures& pics, int theme, int stage, PlayShown shown = {}) {
    namespace play = layout::play;
    namespace well = layout::well;
    namespace stones = layout::stones;
    const bool paused = shown.banner == PlayShown::Banner::pause;
    // The stage steps the mode too, so the stages of one theme differ in their goal panels. The
    // tutorial's background, theme 2 at stage 0, gets mode 2 and with it the label for matches.
    const int mode = (theme + stage) % play::kModeCount;
    Screen s(pics);
    // For each theme the first list holds the backdrops and the second the frames, both by stage.
    const auto& names = pictures::kBackgrounds[static_cast<std::size_t>(theme)];
    const std::string_view backdrop = names[0][static_cast<std::size_t>(stage)];
    const std::string_view frame = names[1][static_cast<std::size_t>(stage)];
    const std::string_view stone = pictures::kStonePictures[0];
    // One style for the well, the falling piece, the preview and the held piece, so that their
    // stones match.
    const int style = 264;
    s.draw(backdrop, well::kBackdropSource, well::kBackdropAt);
    // The strips inside the well are drawn here, between backdrop and stones, so that the stones
    // cover them. Each animation stands still at one chosen frame.
    if (theme == 0 && stage == 2) {
        s.draw(pictures::kAnimationSheetB, play::kNightWellStrip.frameSource(3),
               play::kNightWellStrip.at);
    }
    if (theme == 1 && stage == 1) {
        s.draw(pictures::kAnimationSheetB, play::kOceanWellStrip.frameSource(3),
               play::kOceanWellStrip.at);
    }
    if (theme == 2 && stage == 1) {
        s.draw(pictures::kAnimationSheetB, play::kValleyWellStrip.frameSource(2),
               play::kValleyWellStrip.at);
    }
    // A paused game hides its stones, so the well stays empty behind the banner.
    if (!paused) {
        // The seven lowest rows of the well from top to bottom. A letter picks the stone and a
        // space leaves the cell empty. Each string needs its twelve characters, because the loop
        // below reads twelve.
        const char* rows[7] = {"     HI     ", "     J      ", "   A        ", "  AAB    CC ",
                               "FFGGBB EEDCC", "FGGDDBEEDDAA", "AAAAAAAAAAAA"};
        // In Dig Out the two lowest rows are still rubble.
        const bool digOut = mode == 3;
        for (int r = 0; r < 7; ++r) {
            for (int c = 0; c < 12; ++c) {
                const char k = rows[r][c];
                // Rows and columns of the well are offset from the array: r = 0 is row 15 and r =
                // 6 row 21, and the columns run from 1 to 12.
                const LayoutPoint at = well::cellAt(15 + r, c + 1);
                // r >= 5 means rows 20 and 21. The test for a space comes first, so a gap would
                // stay a gap in rubble too.
                if (k != ' ' && digOut && r >= 5) {
                    namespace rubble = layout::rubble;
                    // The face is chosen by the cell's place in the well and not by the letter in
                    // the array.
                    s.draw(pictures::kRubble, rubble::faceSource(rubble::faceAt(15 + r, c + 1)),
                           at);
                } else if (k != ' ') {
                    s.draw(stone, stones::tileSource(style, k), at);
                }
            }
        }
        // Row 21 is the one full row, so it is shown in the middle of its flash. The flash has to
        // follow the stones it covers.
        for (int c = 1; c <= 12; ++c) {
            s.draw(stone, stones::flashSource(2), well::cellAt(21, c));
        }
    }
    if (shown.banner == PlayShown::Banner::none) {
        // The falling piece, with a vanishing cell.
        for (const auto& cell :
             {std::pair{0, 0}, std::pair{1, 0}, std::pair{1, 1}, std::pair{2, 1}}) {
            // The piece's corner is column 4, row 3 of a grid of 24 pixels, moved to the well's
            // place on the screen. Cell (0, 0) lands on (352, 118) and cell (1, 1), the vanishing
            // one, on (376, 142).
            s.draw(stone, stones::tileSource(style, cell == std::pair{1, 1} ? 'K' : 'E'),
                   {4 * 24 + cell.first * 24 + 256, 3 * 24 + cell.second * 24 + 36 + 10});
        }
    } else {
        banner(s, theme, shown.banner);
    }
    // The frame goes over backdrop, stones and banner and covers whatever reaches beyond the well.
    // Everything that stands on the frame has to follow it.
    s.draw(frame, well::kFrameSource, well::kFrameAt);
    // The index wraps at five: addScreens() also asks for theme 5, which takes picture 0 again.
    const std::string_view bonus = pictures::kBonusPictures[static_cast<std::size_t>(theme % 5)];
    // 3 and 2 are the columns and rows that the four cells below span; the corner that centres the
    // piece in its box depends on them.
    const LayoutPoint previewCorner = play::boxPieceCorner(play::kPreviewBox, 3, 2);
    for (const auto& cell : {std::pair{0, 0}, std::pair{0, 1}, std::pair{1, 1}, std::pair{2, 1}}) {
        s.draw(bonus, layout::bonus::miniTileSource(style, 'F'),
               {previewCorner.x + play::kBoxTileStepPx * cell.first,
                previewCorner.y + play::kBoxTileStepPx * cell.second},
               play::kBoxTileScale);
    }
    // Numbers, labels and the level line share this colour row, so they stay in one colour on
    // every theme and stage.
    const int row = stones::colourRow(theme, stage);
    number(s, play::kScoreField, 12340, row, stone);
    number(s, play::kCountField, 7, row, stone);
    number(s, play::kSpeedField, 2, row, stone);
    // The jackpot's panel comes before its digits, which would otherwise vanish under it.
    s.draw(kScr, play::kJackpotSource, play::kJackpotAt);
    number(s, play::kJackpotField, 230, row, stone);
    s.draw(kScr, play::kHoldButtonSource, play::kHoldButtonAt);
    shippedKeys(s, layout::key_labels::kHoldButtonSlots, play::kHoldButtonAt);
    // The held piece is a bar standing upright, one column wide and four rows high.
    const LayoutPoint heldCorner = play::boxPieceCorner(play::kHeldBox, 1, 4);
    for (int k = 0; k < 4; ++k) {
        s.draw(bonus, layout::bonus::miniTileSource(style, 'E'),
               {heldCorner.x, heldCorner.y + play::kBoxTileStepPx * k}, play::kBoxTileScale);
    }
    playWords(s, mode, row, shown.timed);
    // "Level 1", "Level 2" or "Level 13" before the scene's name.
    const int level = stage == 2 ? 12 : stage;
    // Levels are counted from 0, so level 12 reads "13". Stage 2 thus shows a label with two
    // digits, the wider case.
    const std::string digits = std::to_string(play::shownLevel(level));
    // The label's place depends on its full width, so the digits have to be counted before the
    // word is drawn.
    const LayoutPoint labelAt = play::levelLabelAt(
        stones::levelLabelWidthPx(static_cast<int>(digits.size())), stones::kLevelBandPx);
    s.draw(pictures::kStoneSheet, stones::levelWordSource(row), labelAt);
    for (std::size_t k = 0; k < digits.size(); ++k) {
        s.draw(pictures::kStoneSheet, stones::levelDigitSource(digits[k] - '0', row),
               {labelAt.x + stones::levelDigitOffsetPx(static_cast<int>(k)), labelAt.y});
    }
    goalPanel(s, mode, row, stone);
    s.draw(pictures::kButtonSheet, play::kCloseButtonSource, play::kCloseAt, play::kButtonScale);
    s.draw(pictures::kButtonSheet, play::kPauseButtonSource, play::kPauseAt, play::kButtonScale);
    // Unlike the strips in the well, the side strips are drawn after the frame, so they lie on top
    // of it.
    if (theme == 0 && stage == 1) {
        s.draw(pictures::kAnimationSheetB, play::kNightLeftStrip.frameSource(3),
               play::kNightLeftStrip.at);
    }
    if (theme == 0 && stage == 2) {
        s.draw(pictures::kAnimationSheetB, play::kNightRightStripA.frameSource(4),
               play::kNightRightStripA.at);
    }
    if (theme == 2 && stage == 1) {
        s.draw(pictures::kAnimationSheetB, play::kValleyLeftStrip.frameSource(3),
               play::kValleyLeftStrip.at);
    }
    if (theme == 2 && stage == 2) {
        s.draw(pictures::kAnimationSheetC, play::kValleyRightStrip.frameSource(3),
               play::kValleyRightStrip.at);
    }
    if ((theme == 0 && stage == 2) || (theme == 4 && stage == 1)) {
        for (int i = 0; i < 60; ++i) {
            const int layer = i % 3;
            // The multipliers scatter the stars without a random source, so every run gives the
            // same sky. Star 6 lands on x = 822 % 800 = 22 and y = 1506 % 600 = 306.
            s.draw(pictures::kAnimationSheetC, play::starSource(layer, i % 7),
                   {(i * 137) % 800, (i * 251) % 600});
        }
    }
    const int code[6] = {3, 1, 4, 0, 5, 2};
    for (int k = 0; k < 6; ++k) {
        s.draw(kTiles, layout::tiles::levelSymbolSource(code[k]), play::levelSymbolAt(k));
    }
    s.draw(pictures::kSweepSheet, play::sweepSource(4), {330, play::kSweepY});
    // The pointer is drawn last, since it lies over everything else.
    s.draw(kScr, play::kPointerSource, {600, 200});
    return s.take();
}

// The title screen with its first button lit and both sounds marked as on. With `entry`, the panel
// for the player's name covers a part of it, which is why the panel follows the other cells and
// only the pointer comes later.
Canvas titleScreen(const Pictures& pics, bool entry) {
    namespace title = layout::title;
    Screen s(pics);
    s.whole(pictures::kTitle);
    const title::MenuItem& start = title::kMenuButtons[0];
    // The highlight sheet is laid out like the screen itself, so the button's source corner is
    // also the place to draw it.
    s.draw(pictures::kMenuHighlights, start.highlightSource, start.highlightSource.topLeft());
    s.draw(pictures::kMenuHighlights, title::kOnMarkSource, title::kMusicOnMarkAt);
    s.draw(pictures::kMenuHighlights, title::kOnMarkSource, title::kSoundOnMarkAt);
    s.draw(pictures::kButtonSheet, title::titleFrameSource(4), title::kTitleAnimationAt);
    s.draw(pictures::kAnimationSheetB, title::blinkSource(1), title::kBlinkAt);
    if (entry) {
        s.draw(kTiles, layout::tiles::kEntryPanelSource, title::kEntryPanelAt);
        // The name comes as glyph codes, not as characters, and must hold at least
        // kEntryShownCharacters of them.
        const auto name = layout::texts::playerName("Plorix");
        for (int i = 0; i < title::kEntryShownCharacters; ++i) {
            const int code = name[static_cast<std::size_t>(i)];
            // Code 32 is replaced by glyph 28, any other code is its own glyph. Characters step by
            // 18 pixels, so the fourth starts 54 pixels to the right of the first.
            s.draw(kTiles, layout::tiles::glyphSource(code == 32 ? 28 : code),
                   {title::kEntryTextAt.x + 18 * i, title::kEntryTextAt.y});
        }
    }
    s.draw(kScr, layout::play::kPointerSource, {400, 240});
    return s.take();
}

/// Text in the bitmap font, as the game draws it: each glyph's box after
/// the last, a space 8 pixels.
int fontText(Screen& s, std::string_view text, layout::LayoutPoint at) {
    for (const char c : text) {
        // A character that has no glyph and is no space is skipped and takes no room.
        if (const std::optional<layout::LayoutRect> box = layout::font::glyphBox(c)) {
            s.draw(pictures::kBitmapFont, *box, at);
            at.x += box->width();
        } else if (c == ' ') {
            at.x += layout::font::kSpaceAdvancePx;
        }
    }
    return at.x;
}

// Adds up the same steps that fontText() takes. Both must treat glyphs, spaces and unknown
// characters alike, or text set against a right edge would miss it.
int fontTextWidth(std::string_view text) {
    int width = 0;
    for (const char c : text) {
        const std::optional<layout::LayoutRect> box = layout::font::glyphBox(c);
        width += box ? box->width() : (c == ' ' ? layout::font::kSpaceAdvancePx : 0);
    }
    return width;
}

Canvas highscoreScreen(const Pictures& pics) {
    namespace title = layout::title;
    Screen s(pics);
    s.whole(pictures::kHighscorePage);
    const std::string modes(pictures::kHighscoreModes);
    // The page's words are kept apart from its background and have to be laid on before the rows.
    for (const title::PlacedCell& words : title::kHighscorePageWords) {
        s.draw(modes, words.source, words.area.topLeft());
    }
    const int scores[5] = {16000, 8000, 4000, 2000, 1000};
    const char* names[5] = {"PLORIX", "MIRA", "JONAS", "KIKO", "ELLA"};
    for (int p = 0; p < 5; ++p) {
        const int y = title::kHighscoreRowY + p * title::kHighscoreRowStepPx - 3;
        const std::string score = std::to_string(scores[p]);
        // The score's width is taken off a fixed right edge, so 16000 and 1000 end at the same x.
        // Names and modes start at a fixed left edge instead.
        fontText(s, score,
                 {title::kScoreCellX + 6 * title::kCharacterStepPx - 6 - fontTextWidth(score), y});
        fontText(s, names[p], {title::kNameX, y});
        fontText(s, "CLASSIC", {title::kModeLabelX, y});
    }
    s.draw(modes, title::highscoreModeNameSource(0), title::kHighscoreModeNameAt);
    s.draw(modes, title::kHighscoreNextModeLitSource, title::kHighscoreNextModeHit.topLeft());
    return s.take();
}

/// What the game draws over the options page for one state of it.
struct OptionsShown {
    // kNoRow leaves every row unlit.
    int litRow = layout::options::kNoRow;
    int mode = 0;
    // The modes are numbered from 0, so -1 lights none of them.
    int litMode = -1;
    /// The switches of kRows' on/off rows, top to bottom.
    std::array<bool, 8> switches{};
    int rubbleDepth = 1;
    int risePace = 1;
    int volumePercent = 80;
    int timeWord = layout::tiles::kNoLimitWord;
    int controlsWord = layout::tiles::kBothWord;
    int theme = 0;
    int tileSet = 0;
    std::array<int, 6> code{0, 1, 2, 3, 4, 5};
    int codeLevel = 1; ///< the level the code spells (a single digit), 0 for none
    // Null draws no card, and what the page itself shows in that place stays visible.
    const char* help = nullptr;
};

/// Digits (and the volume's unit) centred in a row's value box.
void optionNumber(Screen& s, int row, int value, bool percent) {
    namespace k = layout::keys;
    namespace o = layout::options;
    const std::string sheet(pictures::kKeysSheet);
    const std::string digits = std::to_string(value);
    // The unit's width goes into the sum, so digits and unit are centred as one group; without a
    // unit it counts as 0.
    layout::LayoutPoint at =
        k::valueDigitsIn(o::valueBoxHit(o::kRows[static_cast<std::size_t>(row)].hit),
                         static_cast<int>(digits.size()), percent ? k::kPercentSource.width() : 0);
    for (const char digit : digits) {
        s.draw(sheet, k::valueDigitSource(digit - '0'), at);
        at.x += k::kDigitSize.width;
    }
    if (percent) {
        // By now at.x stands behind the last digit, so the unit follows with just its gap.
        s.draw(sheet, k::kPercentSource, {at.x + k::kUnitGapPx, at.y});
    }
}

// Lays one state of the options over a page that is already drawn. The lit row has to come before
// the switches, numbers and words, because its strip would cover them.
void optionsShown(Screen& s, const OptionsShown& shown) {
    namespace o = layout::options;
    namespace t = layout::tiles;
    const auto rowHit = [](int row) { return o::kRows[static_cast<std::size_t>(row)].hit; };
    if (shown.help != nullptr) {
        s.draw(shown.help, o::kHelpSource, o::kHelpAt);
    }
    if (shown.litRow != o::kNoRow) {
        const LayoutRect row = rowHit(shown.litRow);
        s.draw(kTiles, t::kOptionRowLitSource, row.topLeft());
        s.draw(kTiles, t::rowCaptionLitSource(shown.litRow), o::captionAt(row));
        // Only a stepper row has the two arrows that light up with it.
        if (o::kRows[static_cast<std::size_t>(shown.litRow)].kind == o::RowKind::stepper) {
            s.draw(kTiles, t::kStepDownLitSource, o::stepDownHit(row).topLeft());
            s.draw(kTiles, t::kStepUpLitSource, o::stepUpHit(row).topLeft());
        }
    }
    // Entry i is the row of shown.switches[i], so the two orders have to match: the third flag,
    // for example, belongs to the hold row.
    constexpr std::array<int, 8> kSwitchRows{
        o::kSmoothFallRow,    o::kKeyRepeatRow, o::kHoldRow,    o::kShowNextRow,
        o::kAnimatedTilesRow, o::kAmbientRow,   o::kEffectsRow, o::kStretchRow};
    for (std::size_t i = 0; i < kSwitchRows.size(); ++i) {
        // Off is drawn as well as on; the page does not supply a switch for either state.
        s.draw(pictures::kKeysSheet,
               shown.switches[i] ? layout::keys::kSwitchOnSource : layout::keys::kSwitchOffSource,
               o::switchAt(rowHit(kSwitchRows[i])));
    }
    optionNumber(s, o::kRubbleDepthRow, shown.rubbleDepth, false);
    optionNumber(s, o::kRisePaceRow, shown.risePace, false);
    optionNumber(s, o::kVolumeRow, shown.volumePercent, true);
    // Words of one kind follow each other in the sheet, so theme 1 is the word kFirstThemeWord +
    // 1. The time and controls values are already numbers of words.
    for (const auto& [row, word] :
         {std::pair{o::kTimeLimitRow, shown.timeWord},
          std::pair{o::kControlsRow, shown.controlsWord},
          std::pair{o::kThemeRow, t::kFirstThemeWord + shown.theme},
          std::pair{o::kTileSetRow, t::kFirstTileSetWord + shown.tileSet}}) {
        s.draw(kTiles, t::optionWordSource(word), o::valueWordAt(rowHit(row)));
    }
    for (int mode = 0; mode < 5; ++mode) {
        const bool chosen = mode == shown.mode;
        const bool lit = mode == shown.litMode;
        // A mode that is neither chosen nor lit needs nothing, as the page already shows it in its
        // plain look.
        if (chosen || lit) {
            const t::ModeLook look = chosen && lit ? t::ModeLook::chosenLit
                                     : chosen      ? t::ModeLook::chosen
                                                   : t::ModeLook::lit;
            s.draw(kTiles, t::modeSegmentSource(look, mode), o::modeHit(mode).topLeft());
        }
    }
    for (int k = 0; k < 6; ++k) {
        s.draw(kTiles, t::levelSymbolSource(shown.code[static_cast<std::size_t>(k)]),
               o::levelCodeSymbolAt(k));
    }
    // Level 0 means that the code spells no level, so one cell replaces both word and digit.
    if (shown.codeLevel == 0) {
        s.draw(kTiles, t::kNoSuchCodeSource, o::levelCodeLabelAt(t::kNoSuchCodeSource.width()));
    } else {
        // The width is that of the word with a single digit, and codeLabelDigitSource() below gets
        // the whole level, so codeLevel must stay below 10.
        const layout::LayoutPoint label = o::levelCodeLabelAt(t::codeLabelWidthPx(1));
        s.draw(kTiles, t::kCodeLabelWordSource, label);
        s.draw(kTiles, t::codeLabelDigitSource(shown.codeLevel),
               {label.x + t::kCodeLabelWordPx, label.y});
    }
    s.draw(kTiles,
           t::tileSetPreviewSource(
               t::kTileSetPreviewOffsetsPx[static_cast<std::size_t>(shown.tileSet)]),
           o::kTileSetPreviewAt);
    s.draw(kScr, layout::play::kThemePreviewSources[static_cast<std::size_t>(shown.theme)],
           o::kThemePreviewAt);
}

/// The options page pointing at a game mode: its card shown, the chosen
/// mode and the lit one apart, the start values of the level code.
Canvas optionsScreen(const Pictures& pics) {
    namespace t = layout::tiles;
    Screen s(pics);
    s.whole(pictures::kOptionsPage);
    OptionsShown shown;
    // The English name serves both languages, since draw() looks up the name for the screen's own.
    shown.help = "hb22_en.png";
    // The chosen mode stays at its default 0, so the chosen look and the lit look appear on two
    // different segments.
    shown.litMode = 2;
    shown.switches = {true, false, true, true, false, true, true, false};
    shown.risePace = 3;
    shown.timeWord = t::kFiveMinutesWord;
    shown.theme = 1;
    shown.tileSet = 4;
    optionsShown(s, shown);
    return s.take();
}

/// The options page with nothing pointed at (the hint in the help card's
/// place), a code that spells nothing, the effects off, the window
/// stretched, the music volume lit as the keyboard lights it.
Canvas optionsIdleScreen(const Pictures& pics) {
    namespace o = layout::options;
    namespace t = layout::tiles;
    Screen s(pics);
    s.whole(pictures::kOptionsPage);
    OptionsShown shown;
    shown.litRow = o::kVolumeRow;
    shown.mode = 3;
    // In the order of kSwitchRows, the two flags that are off are ambient and effects, and the
    // last one is the stretched window.
    shown.switches = {true, true, true, true, true, false, false, true};
    shown.rubbleDepth = 2;
    shown.risePace = 5;
    shown.volumePercent = 50;
    shown.controlsWord = t::kMouseWord;
    shown.code = {3, 1, 4, 1, 5, 3};
    shown.codeLevel = 0;
    optionsShown(s, shown);
    return s.take();
}

/// The options page pointing at the hold switch, its card naming the hold key.
Canvas optionsHoldScreen(const Pictures& pics) {
    namespace o = layout::options;
    Screen s(pics);
    s.whole(pictures::kOptionsPage);
    OptionsShown shown;
    shown.litRow = o::kHoldRow;
    shown.help = o::kHold.helpPicture;
    shown.switches = {true, true, true, true, false, true, true, false};
    optionsShown(s, shown);
    // The key's name goes into a slot of the help card, so it has to wait until optionsShown() has
    // drawn the card.
    shippedKeys(s, layout::key_labels::kHoldHelpSlots, o::kHelpAt);
    return s.take();
}

/// The handling values as the page draws them: digits and unit centred in
/// row `row`'s value box.
void valueInBox(Screen& s, const std::string& sheet, int row, int value,
                const layout::LayoutRect& unit) {
    namespace k = layout::keys;
    const std::string digits = std::to_string(value);
    // Digits and unit are centred together here as well, but the row counts the handling rows of
    // the keys page, not those of the options page.
    layout::LayoutPoint at = k::valueDigitsAt(row, static_cast<int>(digits.size()), unit);
    for (const char digit : digits) {
        s.draw(sheet, k::valueDigitSource(digit - '0'), at);
        at.x += k::kDigitSize.width;
    }
    s.draw(sheet, unit, {at.x + k::kUnitGapPx, at.y});
}

/// The keys and handling page: Turn lit, Soft drop waiting for its key,
/// the others with their shipped keys, the shipped handling.
Canvas keysScreen(const Pictures& pics) {
    namespace k = layout::keys;
    const std::string sheet(pictures::kKeysSheet);
    Screen s(pics);
    s.whole(pictures::kKeysPage);
    s.draw(sheet, k::rowLitSource(2), k::rowLitAt(2));
    // Left, Right, Up, End, (waiting), Space, Tab, P.
    constexpr std::array<int, k::kActionCount> kShownCells{0, 1, 2, 8, -1, 4, 7, 25};
    // A cell of -1 stands for the action that waits for its key. The array has the size of
    // kActionCount, so an action added without an entry here would get cell 0 and show "Left".
    for (int action = 0; action < k::kActionCount; ++action) {
        const int cell = kShownCells[static_cast<std::size_t>(action)];
        s.draw(sheet, cell < 0 ? k::kWaitingSource : k::keyNameSource(cell), k::keyNameAt(action));
    }
    valueInBox(s, sheet, 0, 167, k::kMillisecondsSource);
    valueInBox(s, sheet, 1, 33, k::kMillisecondsSource);
    valueInBox(s, sheet, 2, 20, k::kRowsPerSecondSource);
    // Handling rows 0 to 2 hold numbers; rows 3 and 4 hold switches.
    s.draw(sheet, k::kSwitchOnSource, k::switchAt(3));
    s.draw(sheet, k::kSwitchOffSource, k::switchAt(4));
    return s.take();
}

/// The page refusing a reserved key, with the auto-shift rate lit and
/// its help shown, the soft drop straight down.
Canvas keysRefusedScreen(const Pictures& pics) {
    namespace k = layout::keys;
    const std::string sheet(pictures::kKeysSheet);
    Screen s(pics);
    s.whole(pictures::kKeysPage);
    s.draw(sheet, k::handlingLitSource(1), k::handlingRowHit(1).topLeft());
    s.draw(sheet, k::handlingHelpSource(1), k::kHelpAt);
    for (int action = 0; action < k::kActionCount; ++action) {
        // Action 0 shows the refusal. The others take a run of cells that starts at 39 for action
        // 1, so this screen shows names that the other keys screen does not.
        s.draw(sheet, action == 0 ? k::kRefusedSource : k::keyNameSource(action + 38),
               k::keyNameAt(action));
    }
    valueInBox(s, sheet, 0, 100, k::kMillisecondsSource);
    // Zero is drawn as a digit with its unit, which shows the shortest number the box can hold.
    valueInBox(s, sheet, 1, 0, k::kMillisecondsSource);
    // Here a word takes the place of digits and unit, so it is placed by its own width.
    s.draw(sheet, k::kInstantSource, k::valueWordAt(2, k::kInstantSource));
    s.draw(sheet, k::kSwitchOffSource, k::switchAt(3));
    s.draw(sheet, k::kSwitchOnSource, k::switchAt(4));
    s.draw(pictures::kMenuHighlights, layout::title::kBackLitSource, layout::title::kBackLitAt);
    return s.take();
}

Canvas tutorialScreen(const Pictures& pics, int step) {
    namespace play = layout::play;
    // The card lies over a complete game of theme 2. Steps count from 0, so step 3 is the screen
    // named "tutorial-4.png".
    Screen s(pics, playScreen(pics, 2, 0));
    s.draw(pictures::kTutorialPages[static_cast<std::size_t>(step)], play::kTutorialCardSource,
           play::kTutorialCardAt);
    shippedKeys(s, layout::key_labels::tutorialCardSlots(step), play::kTutorialCardAt);
    s.draw(kTiles, layout::tiles::kTutorialNextLitSource, play::kTutorialNextAt);
    s.draw(kTiles, layout::tiles::kTutorialSkipSource, play::kTutorialSkipAt);
    return s.take();
}

Canvas pegScreen(const Pictures& pics) {
    namespace peg = layout::pegboard;
    Screen s(pics);
    s.whole(pictures::kPegBoardBackdrop);
    s.draw(pictures::kPegBoard, peg::kRulesSource, peg::kRulesPanel.topLeft());
    s.draw(pictures::kPegBoard, peg::kBackCaptionSource, layout::title::kBackCaptionArea.topLeft());
    s.draw(pictures::kPegBoard, peg::kBoardSource, peg::kBoardAt);
    s.draw(pictures::kPegBoard, peg::kUndoSource, peg::kUndoAt);
    s.draw(pictures::kPegBoard, peg::kOrnamentSource, peg::kOrnamentLeftAt);
    s.draw(pictures::kPegBoard, peg::kBannerSource, peg::kBannerAt);
    s.draw(pictures::kPegBoard, peg::kOrnamentSource, peg::kOrnamentRightAt);
    for (int i = 0; i < peg::kBoardCells; ++i) {
        for (int j = 0; j < peg::kBoardCells; ++j) {
            // The layout is stored by rows, so j, the row, comes first and i, the column, second.
            const int v =
                peg::kStartLayout[static_cast<std::size_t>(j)][static_cast<std::size_t>(i)];
            if (v >= 1) {
                s.draw(pictures::kPegBoard, peg::kHoleSource, peg::holeAt(i, j));
            }
            // From 1 up a cell has a hole, from 2 up a peg in it as well. The peg at column 3, row
            // 1 is left out, so its hole stays empty while the pointer below is shown holding.
            if (v >= 2 && !(i == 3 && j == 1)) {
                s.draw(pictures::kPegBoard, peg::kPegSource, peg::pegAt(i, j));
            }
        }
    }
    s.draw(pictures::kMenuHighlights, layout::title::kBackLitSource, layout::title::kBackLitAt);
    s.draw(pictures::kPegBoard, peg::kHoldingPointerSource, {380 - 10, 220 - 10});
    return s.take();
}

Canvas instructionsScreen(const Pictures& pics, int page) {
    namespace title = layout::title;
    Screen s(pics);
    s.whole(pictures::kInstructionPages[static_cast<std::size_t>(page)]);
    // The page fills the screen, so its slots need no offset.
    shippedKeys(s, layout::key_labels::instructionPageSlots(page), {0, 0});
    s.draw(kTiles, layout::tiles::kPagePreviousSource, title::kPreviousPageHit.topLeft());
    s.draw(kTiles, layout::tiles::kPageNextLitSource, title::kNextPageHit.topLeft());
    // The button's highlight is used mirrored here, and draw() keeps the flipped cell inside the
    // same box.
    s.draw(pictures::kMenuHighlights, title::kBackLitSource, title::kInstructionsBackLitAt, 1.0,
           true);
    return s.take();
}

/// A lost Classic game's card over its well, the name just saved.
Canvas gameOverScreen(const Pictures& pics) {
    namespace card = layout::end_card;
    Screen s(pics, playScreen(pics, 0, 1));
    const std::string sheet(pictures::kEndCard);
    // Places on the card are given from the card's own corner; this turns them into places on the
    // screen.
    const auto at = [](LayoutPoint inCard) { return card::onScreen(inCard); };
    s.draw(sheet, card::kBodySource, at({0, 0}));
    s.draw(sheet, card::titleSource(card::Ending::lost), at(card::kTitleAt));
    s.draw(sheet, card::modeNameSource(0), at(card::kModeNameAt));
    s.draw(sheet, card::kRowsCaptionSource, at(card::countCaptionAt()));
    // One value for each row of the card. A row added to kStatRows without a text here would leave
    // a null pointer, which fontText() cannot take.
    const char* values[card::kStatRows] = {"4810", "23", "2", "6 min 41 s", "2"};
    for (int row = 0; row < card::kStatRows; ++row) {
        // The values end at a common right edge, so each one starts further left by its own width.
        fontText(s, values[row],
                 at({card::kValueRightX - fontTextWidth(values[row]), card::statY(row)}));
    }
    s.draw(sheet, card::hintSource(card::Hint::nameSaved), at(card::kHintAt));
    s.draw(sheet, card::kNameFieldSource, at(card::kNameFieldAt));
    fontText(s, "MIRA", at(card::kNameTextAt));
    s.draw(sheet, card::kPlayAgainLitSource, at(card::kPlayAgainAt));
    s.draw(kScr, layout::play::kPointerSource, at({90, 360}));
    return s.take();
}

/// Every review screen in the language of `pics`, each under its name after
/// `prefix`.
void addScreens(std::map<std::string, Canvas>& screens, const Pictures& pics,
                const std::string& prefix) {
    const auto add = [&](const std::string& name, Canvas&& screen) {
        // emplace() keeps the first screen under a name and drops a second, so every name added
        // here has to be unique.
        screens.emplace(prefix + name, std::move(screen));
    };
    add("title.png", titleScreen(pics, false));
    add("title-entry.png", titleScreen(pics, true));
    add("highscores.png", highscoreScreen(pics));
    add("options.png", optionsScreen(pics));
    add("options-idle.png", optionsIdleScreen(pics));
    add("options-hold.png", optionsHoldScreen(pics));
    add("keys.png", keysScreen(pics));
    add("keys-refused.png", keysRefusedScreen(pics));
    // Six themes at three stages give 18 screens, from "play-0-0.png" to "play-5-2.png".
    for (int theme = 0; theme < 6; ++theme) {
        for (int stage = 0; stage < 3; ++stage) {
            add("play-" + std::to_string(theme) + "-" + std::to_string(stage) + ".png",
                playScreen(pics, theme, stage));
        }
    }
    // Where the second value is left out, `timed` keeps its default and the speed label is shown.
    add("play-paused.png", playScreen(pics, 1, 0, {PlayShown::Banner::pause}));
    add("play-lost.png", playScreen(pics, 3, 1, {PlayShown::Banner::gameOver}));
    // Theme 0 has banner pictures of its own, so both banners are shown once on it and once on
    // another theme.
    add("play-lost-0.png", playScreen(pics, 0, 0, {PlayShown::Banner::gameOver, true}));
    add("play-paused-0.png", playScreen(pics, 0, 2, {PlayShown::Banner::pause, true}));
    add("play-timed.png", playScreen(pics, 4, 2, {PlayShown::Banner::none, true}));
    add("play-gameover.png", gameOverScreen(pics));
    add("tutorial.png", tutorialScreen(pics, 0));
    add("tutorial-2.png", tutorialScreen(pics, 1));
    add("tutorial-4.png", tutorialScreen(pics, 3));
    add("pegboard.png", pegScreen(pics));
    add("instructions-3.png", instructionsScreen(pics, 2));
    add("instructions-4.png", instructionsScreen(pics, 3));
    // Pages count from 0, so page 15 is the sixteenth.
    add("instructions-16.png", instructionsScreen(pics, 15));
}

} // namespace

// Both languages go into one map, where the prefix keeps them apart: "title.png" is English and
// "de-title.png" German. The screens own their canvases, so `pictures` is needed only during the
// call.
std::map<std::string, Canvas> mockScreens(const std::map<std::string, Canvas>& pictures) {
    std::map<std::string, Canvas> screens;
    addScreens(screens, {pictures, layout::Language::English}, "");
    addScreens(screens, {pictures, layout::Language::German}, "de-");
    return screens;
}

} // namespace plorix::assetgen
