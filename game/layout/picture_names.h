#pragma once
// The names of every picture the game loads, with the smallest size that
// holds every rectangle the game takes from it. The front end loads its
// texture slots from these tables; the data generator draws each picture at
// least this large, and a test checks the generated catalogue against them.
// All names are lower case, as the drawing facade looks them up.

#include "game/layout/end_card_layout.h"
#include "game/layout/font_layout.h"
#include "game/layout/key_labels_layout.h"
#include "game/layout/keys_layout.h"
#include "game/layout/layout_rect.h"
#include "game/layout/options_layout.h"
#include "game/layout/pegboard_layout.h"
#include "game/layout/play_screen_layout.h"
#include "game/layout/question_card_layout.h"
#include "game/layout/sheet_layout.h"
#include "game/layout/title_layout.h"
#include "game/layout/well_layout.h"

#include <array>
#include <string_view>

namespace plorix::layout::pictures {

/// The logical screen: pictures drawn whole cover it.
inline constexpr LayoutSize kScreenSize{800, 600};

// --- Names -------------------------------------------------------------------

inline constexpr std::string_view kTitle = "titel_2_en.png";
inline constexpr std::string_view kMenuHighlights = "hauptmenue_highlights.png";
inline constexpr std::string_view kOptionsPage = "interface_en.png";
inline constexpr std::string_view kCreditsPage = "credits_en.png";
inline constexpr std::string_view kHighscorePage = "hs.png";
/// The key-binding page and its sheet of lit rows, labels and key names.
inline constexpr std::string_view kKeysPage = "keys_en.png";
inline constexpr std::string_view kKeysSheet = "keysheet_en.png";
/// The names of the keys, drawn where pictures name the keys of play.
inline constexpr std::string_view kKeyLabels = "keylabels_en.png";
inline constexpr std::string_view kHighscoreModes = "hsmodes_en.png";
/// The play screen's mode names and goal lines, and Dig Out's rubble faces.
inline constexpr std::string_view kModeGoals = "modegoals_en.png";
inline constexpr std::string_view kRubble = "rubble.png";
/// The card that ends a game, with its run-time cells.
inline constexpr std::string_view kEndCard = "endcard_en.png";
/// The question cards asked before leaving a game or quitting.
inline constexpr std::string_view kQuestionCards = "questions_en.png";
/// Backdrop of the peg board.
inline constexpr std::string_view kPegBoardBackdrop = "credits.png";
inline constexpr std::string_view kPegBoard = "ee1_en.png";
inline constexpr std::string_view kInterfaceSheet = "scrtxt_en.png";
inline constexpr std::string_view kSymbolSheet = "tiles1_en.png";
inline constexpr std::string_view kBitmapFont = "font2.png";
inline constexpr std::string_view kParticleSheet = "zusatz.png";
inline constexpr std::string_view kButtonSheet = "set0.png";
inline constexpr std::string_view kAnimationSheetB = "set1.png";
inline constexpr std::string_view kAnimationSheetC = "set2.png";
inline constexpr std::string_view kSweepSheet = "set3.png";
inline constexpr std::string_view kPause = "pause.png";
inline constexpr std::string_view kPauseOtherThemes = "pause1.png";
inline constexpr std::string_view kGameOver = "gameover.png";
inline constexpr std::string_view kGameOverOtherThemes = "gameover1.png";

/// The static tile sheet and the stone pictures 0 to 6 (0 to 5 animated).
inline constexpr std::string_view kStoneSheet = "steine_e.png";
inline constexpr std::array<std::string_view, stones::kStonePictures> kStonePictures{
    "steine0_e.png", "steine1_e.png", "steine2_e.png", "steine3_e.png",
    "steine4_e.png", "steine5_e.png", "steine6_e.png"};

/// Mini-tile and burst sheet by background theme 0 to 4.
inline constexpr std::array<std::string_view, 5> kBonusPictures{
    "boni.png", "boni1.png", "boni2.png", "boni3.png", "boni4.png"};

/// Background pictures [theme 0..5][layer: 0 backdrop, 1 frame][stage 0..2].
inline constexpr int kThemes = 6;
inline constexpr int kStages = 3;
inline constexpr std::array<std::array<std::array<std::string_view, kStages>, 2>, kThemes>
    kBackgrounds{{
        {{{"back0_0_0.png", "back0_0_1.png", "back0_0_2.png"},
          {"back0_1_0.png", "back0_1_1.png", "back0_1_2.png"}}},
        {{{"back1_0_0.png", "back1_0_1.png", "back1_0_2.png"},
          {"back1_1_0.png", "back1_1_1.png", "back1_1_2.png"}}},
        {{{"back2_0_0.png", "back2_0_1.png", "back2_0_2.png"},
          {"back2_1_0.png", "back2_1_1.png", "back2_1_2.png"}}},
        {{{"back3_0_0.png", "back3_0_1.png", "back3_0_2.png"},
          {"back3_1_0.png", "back3_1_1.png", "back3_1_2.png"}}},
        {{{"back4_0_0.png", "back4_0_1.png", "back4_0_2.png"},
          {"back4_1_0.png", "back4_1_1.png", "back4_1_2.png"}}},
        {{{"back5_0_0.png", "back5_0_1.png", "back5_0_2.png"},
          {"back5_1_0.png", "back5_1_1.png", "back5_1_2.png"}}},
    }};
inline constexpr int kBackdropLayer = 0;
inline constexpr int kFrameLayer = 1;

/// Instructions: the page shown for page n (0 to 15) by the next and
/// previous buttons; page 0 reached from the main menu is kInstructionsStart.
inline constexpr std::array<std::string_view, title::kInstructionPages> kInstructionPages{
    "anlei1_en_plorix.png",
    "anlei2_en.png",
    "anlei3_en.png",
    "anlei4_en.png",
    "anlei5_en_ohnesprachwahl.png",
    "anlei6_en.png",
    "anlei7_en_ohnesprachwahl.png",
    "anlei8_en.png",
    "anlei9_en.png",
    "anlei10_en.png",
    "anlei11_en.png",
    "anlei12_en.png",
    "anlei13_en.png",
    "anlei14_en.png",
    "anlei15_en.png",
    "anlei16_en.png"};
inline constexpr std::string_view kInstructionsStart = "anlei1_en.png";

/// Help pictures of the options page (each control names its own in
/// options_layout.h; this lists each once).
inline constexpr std::array<std::string_view, 19> kHelpPictures{
    "hb6_en.png",    "hb7_en.png",   "hb8_en.png",   "hb9_en.png",  "hb10_en.png",
    "hb11_en.png",   "hb13_en.png",  "hb14_en.png",  "hb15_en.png", "hb16_en.png",
    "hb21_en.png",   "hb22_en.png",  "hb23_en.png",  "hb24_en.png", "hb30_en.png",
    "hb23_en_2.png", "hexit_en.png", "hpass_en.png", "hkeys_en.png"};

/// Tutorial cards for pages 1 to 4.
inline constexpr std::array<std::string_view, 4> kTutorialPages{
    "tutorial_1_eng.png", "tutorial_2_eng.png", "tutorial_3_eng.png", "tutorial_4_eng.png"};

/// The window icon's catalogue name (an alias).
inline constexpr std::string_view kWindowIcon = "ICON";
inline constexpr LayoutSize kWindowIconSize{64, 64};

// --- Sizes ---------------------------------------------------------------------

namespace detail {

[[nodiscard]] constexpr LayoutSize grow(LayoutSize extent, const LayoutRect& r) {
    return cover(extent, {r.right, r.bottom});
}

[[nodiscard]] constexpr LayoutSize stoneSheetExtent() {
    LayoutSize e{};
    for (const int style : stones::kStyleOffsetsPx) {
        e = grow(e, stones::tileSource(style, stones::kLastKind));
    }
    e = grow(e, stones::tileSource(stones::kExtraStyleOffsetPx, stones::kLastKind));
    e = grow(e, stones::flashSource(stones::kFlashFrames - 1));
    const int lastRow = stones::kColourRows - 1;
    e = grow(e, stones::digitSource(9, lastRow));
    e = grow(e, stones::levelWordSource(lastRow));
    e = grow(e, stones::levelDigitSource(9, lastRow));
    for (const auto columns : {stones::kSpeedLabel, stones::kRowsLabel, stones::kRowsLabelGerman,
                               stones::kMatchesLabel, stones::kScoreLabel}) {
        e = grow(e, stones::labelSource(columns, lastRow));
    }
    return e;
}

[[nodiscard]] constexpr LayoutSize bonusSheetExtent() {
    LayoutSize e = grow({}, bonus::burstSource(bonus::kBurstKinds - 1));
    for (const int style : stones::kStyleOffsetsPx) {
        e = grow(e, bonus::miniTileSource(style, stones::kLastKind));
    }
    return grow(e, bonus::miniTileSource(stones::kExtraStyleOffsetPx, stones::kLastKind));
}

[[nodiscard]] constexpr LayoutSize symbolSheetExtent() {
    using namespace tiles;
    LayoutSize e{};
    for (const LayoutRect& r :
         {kEntryPanelSource, kTutorialNextLitSource, kTutorialNextSource, kTutorialSkipSource,
          kTutorialSkipLitSource, kPagePreviousLitSource, kPagePreviousSource, kPageNextLitSource,
          kPageNextSource, kCodeLabelWordSource, kNoSuchCodeSource, codeLabelDigitSource(9),
          kOptionRowLitSource, kStepDownLitSource, kStepUpLitSource, kCodeMarkSource}) {
        e = grow(e, r);
    }
    for (const ModeLook look : {ModeLook::chosen, ModeLook::lit, ModeLook::chosenLit}) {
        e = grow(e, modeSegmentSource(look, 4));
    }
    e = grow(e, rowCaptionLitSource(options::kRowCount - 1));
    e = grow(e, optionWordSource(kOptionWordCount - 1));
    e = grow(e, glyphSource(kGlyphCount - 1));
    e = grow(e, digitSource(9));
    e = grow(e, tileSetPreviewSource(kTileSetPreviewOffsetsPx.back()));
    return grow(e, levelSymbolSource(kLevelSymbolCount - 1));
}

[[nodiscard]] constexpr LayoutSize interfaceSheetExtent() {
    LayoutSize e = extentOf(play::kThemePreviewSources);
    for (const LayoutRect& r : {play::kJackpotSource, play::kHoldButtonSource, play::kPointerSource,
                                play::kSpecialPointerSource}) {
        e = grow(e, r);
    }
    return e;
}

[[nodiscard]] constexpr LayoutSize buttonSheetExtent() {
    LayoutSize e = grow({}, play::kCloseButtonSource);
    e = grow(e, play::kPauseButtonSource);
    for (int i = 0; i < title::kTitleFrames; ++i) {
        e = grow(e, title::titleFrameSource(i));
    }
    return e;
}

[[nodiscard]] constexpr LayoutSize animationSheetExtent(play::AnimationSheet sheet) {
    LayoutSize e{};
    for (const play::AnimationStrip& strip : play::kAnimationStrips) {
        if (strip.sheet == sheet) {
            e = grow(e, strip.frameSource(play::kStripFrames - 1));
        }
    }
    if (sheet == play::AnimationSheet::Set1) {
        e = grow(e, title::blinkSource(title::kBlinkFrames - 1));
    } else {
        for (int layer = 0; layer < play::kStarLayers; ++layer) {
            e = grow(e, play::starSource(layer, play::kStarFrames - 1));
        }
    }
    return e;
}

[[nodiscard]] constexpr LayoutSize particleSheetExtent() {
    return grow(grow({}, play::sparkSource(play::kSparkCells - 1)), play::kBubbleSource);
}

[[nodiscard]] constexpr LayoutSize pegBoardExtent() {
    using namespace pegboard;
    LayoutSize e{};
    for (const LayoutRect& r :
         {kBoardSource, kUndoSource, kOrnamentSource, kBannerSource, kHoleSource, kPegSource,
          kOverPegPointerSource, kHoldingPointerSource}) {
        e = grow(e, r);
    }
    return e;
}

[[nodiscard]] constexpr LayoutSize fontExtent() {
    LayoutSize e{};
    for (const char c : font::kGlyphCharacters) {
        e = grow(e, *font::glyphBox(c));
    }
    return e;
}

[[nodiscard]] constexpr LayoutSize highlightsExtent() {
    LayoutSize e = grow({}, title::kFullscreenButton.highlightSource);
    e = grow(e, title::kQuitButton.highlightSource);
    e = grow(e, title::kBackLitSource);
    e = grow(e, title::kOnMarkSource);
    for (const title::MenuItem& item : title::kMenuButtons) {
        e = grow(e, item.highlightSource);
    }
    return e;
}

} // namespace detail

inline constexpr LayoutSize kStoneSheetSize = detail::stoneSheetExtent();
inline constexpr LayoutSize kBonusSheetSize = detail::bonusSheetExtent();
inline constexpr LayoutSize kSymbolSheetSize = detail::symbolSheetExtent();
inline constexpr LayoutSize kInterfaceSheetSize = detail::interfaceSheetExtent();
inline constexpr LayoutSize kButtonSheetSize = detail::buttonSheetExtent();
inline constexpr LayoutSize kAnimationSheetBSize =
    detail::animationSheetExtent(play::AnimationSheet::Set1);
inline constexpr LayoutSize kAnimationSheetCSize =
    detail::animationSheetExtent(play::AnimationSheet::Set2);
inline constexpr LayoutSize kSweepSheetSize =
    detail::grow({}, play::sweepSource(play::kSweepFrames - 1));
inline constexpr LayoutSize kParticleSheetSize = detail::particleSheetExtent();
inline constexpr LayoutSize kPegBoardSize = detail::pegBoardExtent();
inline constexpr LayoutSize kFontSize = detail::fontExtent();
inline constexpr LayoutSize kHighlightsSize = detail::highlightsExtent();
inline constexpr LayoutSize kBackdropSize = well::kBackdropSource.size();
inline constexpr LayoutSize kBannerSize = well::kBannerSource.size();
inline constexpr LayoutSize kHelpSize = options::kHelpSource.size();
inline constexpr LayoutSize kTutorialCardSize = play::kTutorialCardSource.size();

/// A picture the game loads and the least size it must have.
struct Picture {
    std::string_view name;
    LayoutSize minSize;
};

namespace detail {

[[nodiscard]] constexpr auto allPictures() {
    std::array<Picture, 132> all{};
    std::size_t n = 0;
    const auto add = [&](std::string_view name, LayoutSize size) { all[n++] = {name, size}; };
    add(kTitle, kScreenSize);
    add(kMenuHighlights, kHighlightsSize);
    add(kOptionsPage, kScreenSize);
    add(kCreditsPage, kScreenSize);
    add(kHighscorePage, kScreenSize);
    add(kKeysPage, kScreenSize);
    add(kKeysSheet, keys::sheetExtent());
    add(kKeyLabels, key_labels::sheetExtent());
    add(kHighscoreModes, title::kHighscoreModeSheetSize);
    add(kModeGoals, play::kGoalSheetSize);
    add(kRubble, rubble::kSheetSize);
    add(kEndCard, end_card::kSheetSize);
    add(kQuestionCards, question::kSheetSize);
    add(kPegBoardBackdrop, kScreenSize);
    add(kPegBoard, kPegBoardSize);
    add(kInterfaceSheet, kInterfaceSheetSize);
    add(kSymbolSheet, kSymbolSheetSize);
    add(kBitmapFont, kFontSize);
    add(kParticleSheet, kParticleSheetSize);
    add(kButtonSheet, kButtonSheetSize);
    add(kAnimationSheetB, kAnimationSheetBSize);
    add(kAnimationSheetC, kAnimationSheetCSize);
    add(kSweepSheet, kSweepSheetSize);
    for (const auto name : {kPause, kPauseOtherThemes, kGameOver, kGameOverOtherThemes}) {
        add(name, kBannerSize);
    }
    add(kStoneSheet, kStoneSheetSize);
    for (const auto name : kStonePictures) {
        add(name, kStoneSheetSize);
    }
    for (const auto name : kBonusPictures) {
        add(name, kBonusSheetSize);
    }
    for (const auto& theme : kBackgrounds) {
        for (const auto name : theme[kBackdropLayer]) {
            add(name, kBackdropSize);
        }
        for (const auto name : theme[kFrameLayer]) {
            add(name, kScreenSize);
        }
    }
    add(kInstructionsStart, kScreenSize);
    for (const auto name : kInstructionPages) {
        add(name, kScreenSize);
    }
    for (const auto name : kHelpPictures) {
        add(name, kHelpSize);
    }
    for (const auto name : kTutorialPages) {
        add(name, kTutorialCardSize);
    }
    return std::pair{all, n};
}

} // namespace detail

/// Every picture the game loads by name, each once.
inline constexpr auto kAllPictures = [] {
    constexpr auto built = detail::allPictures();
    std::array<Picture, built.second> all{};
    for (std::size_t i = 0; i < all.size(); ++i) {
        all[i] = built.first[i];
    }
    return all;
}();

} // namespace plorix::layout::pictures
