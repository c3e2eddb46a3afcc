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
#include "game/layout/picture_language.h"
#include "game/layout/play_screen_layout.h"
#include "game/layout/play_words_layout.h"
#include "game/layout/question_card_layout.h"
#include "game/layout/sheet_layout.h"
#include "game/layout/title_layout.h"
#include "game/layout/well_layout.h"

#include <array>
#include <optional>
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
/// The options page's language switch, lit and plain: each language named
/// in its own, so one picture serves both.
inline constexpr std::string_view kLanguageSwitch = "languages.png";
/// The words the frames and banners leave to the play screen.
inline constexpr std::string_view kPlayWords = "playwords_en.png";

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
// The digits in a name follow the index order, so kBackgrounds[2][1][0] is "back2_1_0.png": theme
// 2, frame layer, stage 0. There are six themes here but only five entries in kBonusPictures, so a
// theme number valid for this table is not always valid for that one.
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
// A different picture from kInstructionPages[0], so page 0 exists twice and both versions get a
// table entry.
inline constexpr std::string_view kInstructionsStart = "anlei1_en.png";

/// Help pictures of the options page (each control names its own in
/// options_layout.h; this lists each once).
inline constexpr std::array<std::string_view, 21> kHelpPictures{
    "hb6_en.png",   "hb7_en.png",  "hb8_en.png",  "hb9_en.png",    "hb10_en.png",  "hb11_en.png",
    "hb13_en.png",  "hb14_en.png", "hb15_en.png", "hb16_en.png",   "hb21_en.png",  "hb22_en.png",
    "hb23_en.png",  "hb24_en.png", "hb30_en.png", "hb23_en_2.png", "hexit_en.png", "hpass_en.png",
    "hkeys_en.png", "hb31_en.png", "hb32_en.png"};

/// Tutorial cards for pages 1 to 4.
inline constexpr std::array<std::string_view, 4> kTutorialPages{
    "tutorial_1_eng.png", "tutorial_2_eng.png", "tutorial_3_eng.png", "tutorial_4_eng.png"};

/// The window icon's catalogue name (an alias).
inline constexpr std::string_view kWindowIcon = "ICON";
// Kept apart from the sizes below: allPictures() adds no entry for the icon.
inline constexpr LayoutSize kWindowIconSize{64, 64};

// --- German names ------------------------------------------------------------

/// Every picture that carries text, by its English name, with its German
/// name. The German name drops the English mark ("_en", "_e" of the stone
/// pictures, "_eng" of the tutorial cards). Two pictures differ: the
/// main-menu highlights, whose German variant carries "_deu", and the
/// credits, whose plain name is the peg board's backdrop in both languages.
inline constexpr auto kLocalisedPictures = std::to_array<LocalisedPicture>({
    {kTitle, "titel_2.png"},
    {kMenuHighlights, "hauptmenue_highlights_deu.png"},
    {kOptionsPage, "interface.png"},
    {kCreditsPage, "credits_deu.png"},
    {kKeysPage, "keys.png"},
    {kKeysSheet, "keysheet.png"},
    {kKeyLabels, "keylabels.png"},
    {kHighscoreModes, "hsmodes.png"},
    {kModeGoals, "modegoals.png"},
    {kEndCard, "endcard.png"},
    {kQuestionCards, "questions.png"},
    {kPlayWords, "playwords.png"},
    {kPegBoard, "ee1.png"},
    {kInterfaceSheet, "scrtxt.png"},
    {kSymbolSheet, "tiles1.png"},
    {kStoneSheet, "steine.png"},
    {kStonePictures[0], "steine0.png"},
    {kStonePictures[1], "steine1.png"},
    {kStonePictures[2], "steine2.png"},
    {kStonePictures[3], "steine3.png"},
    {kStonePictures[4], "steine4.png"},
    {kStonePictures[5], "steine5.png"},
    {kStonePictures[6], "steine6.png"},
    {kInstructionsStart, "anlei1.png"},
    {kInstructionPages[0], "anlei1_plorix.png"},
    {kInstructionPages[1], "anlei2.png"},
    {kInstructionPages[2], "anlei3.png"},
    {kInstructionPages[3], "anlei4.png"},
    {kInstructionPages[4], "anlei5_ohnesprachwahl.png"},
    {kInstructionPages[5], "anlei6.png"},
    {kInstructionPages[6], "anlei7_ohnesprachwahl.png"},
    {kInstructionPages[7], "anlei8.png"},
    {kInstructionPages[8], "anlei9.png"},
    {kInstructionPages[9], "anlei10.png"},
    {kInstructionPages[10], "anlei11.png"},
    {kInstructionPages[11], "anlei12.png"},
    {kInstructionPages[12], "anlei13.png"},
    {kInstructionPages[13], "anlei14.png"},
    {kInstructionPages[14], "anlei15.png"},
    {kInstructionPages[15], "anlei16.png"},
    // The pages 5 and 7 as they are drawn with the language choice.
    {"anlei5_en.png", "anlei5.png"},
    {"anlei7_en.png", "anlei7.png"},
    {kHelpPictures[0], "hb6.png"},
    {kHelpPictures[1], "hb7.png"},
    {kHelpPictures[2], "hb8.png"},
    {kHelpPictures[3], "hb9.png"},
    {kHelpPictures[4], "hb10.png"},
    {kHelpPictures[5], "hb11.png"},
    {kHelpPictures[6], "hb13.png"},
    {kHelpPictures[7], "hb14.png"},
    {kHelpPictures[8], "hb15.png"},
    {kHelpPictures[9], "hb16.png"},
    {kHelpPictures[10], "hb21.png"},
    {kHelpPictures[11], "hb22.png"},
    {kHelpPictures[12], "hb23.png"},
    {kHelpPictures[13], "hb24.png"},
    {kHelpPictures[14], "hb30.png"},
    {kHelpPictures[15], "hb23_2.png"},
    {kHelpPictures[16], "hexit.png"},
    {kHelpPictures[17], "hpass.png"},
    {kHelpPictures[18], "hkeys.png"},
    {kHelpPictures[19], "hb31.png"},
    {kHelpPictures[20], "hb32.png"},
    {kTutorialPages[0], "tutorial_1.png"},
    {kTutorialPages[1], "tutorial_2.png"},
    {kTutorialPages[2], "tutorial_3.png"},
    {kTutorialPages[3], "tutorial_4.png"},
});

/// The names of `english` in both languages: its German name when it has
/// one, else the same name twice (a picture without text).
[[nodiscard]] constexpr LocalisedPicture localised(std::string_view english) {
    for (const LocalisedPicture& picture : kLocalisedPictures) {
        if (picture.english == english) {
            return picture;
        }
    }
    return {english, english};
}

/// The names of the picture named `name` in either language, or nothing
/// when it is drawn in one language only.
[[nodiscard]] constexpr std::optional<LocalisedPicture>
localisedByEitherName(std::string_view name) {
    for (const LocalisedPicture& picture : kLocalisedPictures) {
        if (picture.english == name || picture.german == name) {
            return picture;
        }
    }
    return std::nullopt;
}

/// True when `english` is drawn in two languages.
[[nodiscard]] constexpr bool hasGermanName(std::string_view english) {
    return localised(english).german != english;
}

namespace detail {

/// No German name is taken twice or by another picture's English name.
[[nodiscard]] constexpr bool germanNamesAreTheirOwn() {
    for (std::size_t i = 0; i < kLocalisedPictures.size(); ++i) {
        for (std::size_t j = 0; j < kLocalisedPictures.size(); ++j) {
            if (kLocalisedPictures[i].german == kLocalisedPictures[j].english ||
                (i != j && kLocalisedPictures[i].german == kLocalisedPictures[j].german)) {
                return false;
            }
        }
    }
    return true;
}

} // namespace detail
static_assert(detail::germanNamesAreTheirOwn());

// --- Sizes ---------------------------------------------------------------------

namespace detail {

// Uses the right and bottom edges, not the width and height, because a sheet must reach from its
// own corner (0, 0) to the far side of the cell. Growing an empty extent by pegboard::kHoleSource
// {254, 68, 287, 103} gives 287 × 103, although the hole itself is only 33 × 35.
[[nodiscard]] constexpr LayoutSize grow(LayoutSize extent, const LayoutRect& r) {
    return cover(extent, {r.right, r.bottom});
}

[[nodiscard]] constexpr LayoutSize stoneSheetExtent() {
    LayoutSize e{};
    // Only the last kind of each style is measured. That covers the lower kinds as long as none of
    // them reaches further right or down; the same holds wherever an extent function asks for just
    // the last index.
    for (const int style : stones::kStyleOffsetsPx) {
        e = grow(e, stones::tileSource(style, stones::kLastKind));
    }
    e = grow(e, stones::tileSource(stones::kExtraStyleOffsetPx, stones::kLastKind));
    e = grow(e, stones::flashSource(stones::kFlashFrames - 1));
    // Rows count from 0, so the last one is the row count less one. Digits, level words and labels
    // are all measured in that row, with 9 as the last digit.
    const int lastRow = stones::kColourRows - 1;
    e = grow(e, stones::digitSource(9, lastRow));
    e = grow(e, stones::levelWordSource(lastRow));
    e = grow(e, stones::levelDigitSource(9, lastRow));
    // The loop variable's type is deduced from the braced list, so all the labels in it must have
    // the same type.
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
    // These cells have fixed places of their own, so each is listed by name; the indexed families
    // follow below and are measured by their last member.
    for (const LayoutRect& r :
         {kEntryPanelSource, kTutorialNextLitSource, kTutorialNextSource, kTutorialSkipSource,
          kTutorialSkipLitSource, kPagePreviousLitSource, kPagePreviousSource, kPageNextLitSource,
          kPageNextSource, kCodeLabelWordSource, kNoSuchCodeSource, codeLabelDigitSource(9),
          kOptionRowLitSource, kStepDownLitSource, kStepUpLitSource, kCodeMarkSource}) {
        e = grow(e, r);
    }
    // Segment 4 is the last of the five game modes (0 to 4). Each look is measured separately, as
    // each has its own source rectangle.
    for (const ModeLook look : {ModeLook::chosen, ModeLook::lit, ModeLook::chosenLit}) {
        e = grow(e, modeSegmentSource(look, 4));
    }
    // kRowCount closes the RowIndex enum with the value 16, so this asks for caption 15, the
    // stretch row. A row added before kRowCount moves the measured caption on by itself.
    e = grow(e, rowCaptionLitSource(options::kRowCount - 1));
    e = grow(e, optionWordSource(kOptionWordCount - 1));
    e = grow(e, glyphSource(kGlyphCount - 1));
    e = grow(e, digitSource(9));
    // Takes the last offset to stand for all the previews, so the furthest one must stay at the
    // end of the array, and the array must not be empty.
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
        // Strips of both sheets share one table; those on the other sheet are skipped so that they
        // cannot enlarge this one.
        if (strip.sheet == sheet) {
            e = grow(e, strip.frameSource(play::kStripFrames - 1));
        }
    }
    if (sheet == play::AnimationSheet::Set1) {
        e = grow(e, title::blinkSource(title::kBlinkFrames - 1));
    } else {
        // Any sheet other than Set1 comes here and is measured for the stars as well as its
        // strips.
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
          kOverPegPointerSource, kHoldingPointerSource, kRulesSource, kBackCaptionSource}) {
        e = grow(e, r);
    }
    return e;
}

[[nodiscard]] constexpr LayoutSize fontExtent() {
    LayoutSize e{};
    for (const char c : font::kGlyphCharacters) {
        // The result of glyphBox() is dereferenced without a test, so every character in
        // kGlyphCharacters must have a box.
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
// This size and the three after it are the rectangle's own width and height, not its far edges.
// The two agree only for a rectangle that starts at (0, 0), as options::kHelpSource does: 464 ×
// 77.
inline constexpr LayoutSize kBackdropSize = well::kBackdropSource.size();
inline constexpr LayoutSize kBannerSize = well::kBannerSource.size();
inline constexpr LayoutSize kHelpSize = options::kHelpSource.size();
inline constexpr LayoutSize kTutorialCardSize = play::kTutorialCardSource.size();

/// A picture the game loads and the least size it must have.
struct Picture {
    // A view, not a copy: it stays valid because the names are string literals, which live as long
    // as the program.
    std::string_view name;
    LayoutSize minSize;
};

namespace detail {

[[nodiscard]] constexpr auto allPictures() {
    std::array<Picture, 140> all{};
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
    add(kLanguageSwitch, options::kLanguageSheetSize);
    for (const auto name : {kPause, kPauseOtherThemes, kGameOver, kGameOverOtherThemes}) {
        add(name, kBannerSize);
    }
    add(kPlayWords, play_words::kSheetSize);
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
    // Must be constexpr, because built.second serves as an array size in the next line. With seven
    // stone pictures and sixteen instruction pages the count is 112, so 18 of the 130 slots are
    // dropped and a loop over kAllPictures meets no empty names.
    constexpr auto built = detail::allPictures();
    std::array<Picture, built.second> all{};
    for (std::size_t i = 0; i < all.size(); ++i) {
        all[i] = built.first[i];
    }
    return all;
}();

/// A German name is never the name of a picture with one name.
static_assert([] {
    for (const LocalisedPicture& picture : kLocalisedPictures) {
        for (const Picture& other : kAllPictures) {
            if (picture.german == other.name) {
                return false;
            }
        }
    }
    return true;
}());

} // namespace plorix::layout::pictures
