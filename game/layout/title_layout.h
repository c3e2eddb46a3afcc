#pragma once
// The title screen: main-menu buttons with their lit images, the marks and
// animations drawn over the title picture, the buttons of the instructions,
// highscore and credits pages, the highscore table and the name entry.
// Rectangles ending in `Hit` are inclusive pointer areas; those ending in
// `Source` exclusive picture cells.

#include "game/layout/layout_rect.h"

#include <array>

namespace plorix::layout::title {

/// Hover ids of the main menu.
inline constexpr int kStartId = 1;
inline constexpr int kOptionsId = 2;
inline constexpr int kHighscoresId = 3;
inline constexpr int kInstructionsId = 4;
inline constexpr int kQuitId = 5;
inline constexpr int kMusicId = 6;
inline constexpr int kSoundId = 7;
inline constexpr int kCreditsId = 77;
inline constexpr int kHiddenSpotId = 500;
inline constexpr int kFullscreenId = 9999;
inline constexpr int kPegBoardId = 800;

/// One main-menu item: the area where the pointer lights it and a press
/// acts on it, and the lit image (a cell of "hauptmenue_highlights.png"
/// drawn at its own position). Neighbouring buttons share an edge; the
/// menu's order decides which one a point on it belongs to. The captions
/// are the pictures' own, in either language.
struct MenuItem {
    int id = 0;
    LayoutRect hit;
    LayoutRect highlightSource;
};

/// The seven menu buttons, top to bottom, 176 × 55 each.
inline constexpr std::array<MenuItem, 7> kMenuButtons{{
    {kStartId, {310, 203, 486, 258}, {310, 203, 486, 258}},
    {kInstructionsId, {310, 258, 486, 313}, {310, 258, 486, 313}},
    {kHighscoresId, {310, 313, 486, 368}, {310, 313, 486, 368}},
    {kMusicId, {310, 368, 486, 423}, {310, 368, 486, 423}},
    {kSoundId, {310, 423, 486, 478}, {310, 423, 486, 478}},
    {kOptionsId, {310, 478, 486, 533}, {310, 478, 486, 533}},
    {kCreditsId, {310, 533, 486, 588}, {310, 533, 486, 588}},
}};

/// Fullscreen switch, top right.
inline constexpr MenuItem kFullscreenButton{kFullscreenId, {744, 11, 785, 59}, {743, 11, 787, 59}};
/// Quit button, bottom left. Its lit image is also the lit back button of
/// every other page (kBackLitSource), so the button art is symmetric.
inline constexpr MenuItem kQuitButton{kQuitId, {5, 550, 49, 598}, {5, 550, 49, 598}};

/// "On" marks beside the music and sound-effects buttons.
inline constexpr LayoutRect kOnMarkSource{489, 365, 524, 399};
inline constexpr LayoutPoint kMusicOnMarkAt{485, 376};
inline constexpr LayoutPoint kSoundOnMarkAt{485, 434};

/// Hidden spots: the pointer spot (changes the pointer) and the way to the
/// peg board.
inline constexpr LayoutRect kHiddenSpotHit{80, 416, 83, 419};
inline constexpr LayoutRect kPegBoardSpotHit{631, 441, 658, 469};
/// The marble on that spot lights like a button, from a cell of the
/// highlights picture at its own position: the glow round it and the pile
/// step it rests on.
inline constexpr MenuItem kPegBoardMarble{kPegBoardId, kPegBoardSpotHit, {619, 429, 672, 472}};

/// Title animation: frame i (0 to 13) of "set0.png", a grid of 125 × 180
/// cells six to a row, drawn at kTitleAnimationAt.
inline constexpr int kTitleFrames = 14;
inline constexpr LayoutPoint kTitleAnimationAt{22, 360};
[[nodiscard]] constexpr LayoutRect titleFrameSource(int frame) {
    const int left = 125 * (frame % 6);
    const int top = 180 * (frame / 6);
    return {left, top, left + 125, top + 180};
}

/// Blink: frame f (0 to 2) of "set1.png", 32 × 17, drawn at kBlinkAt.
inline constexpr int kBlinkFrames = 3;
inline constexpr LayoutPoint kBlinkAt{538, 70};
[[nodiscard]] constexpr LayoutRect blinkSource(int frame) {
    return {32 * frame, 0, 32 * frame + 32, 17};
}

// --- Pages ---------------------------------------------------------------

/// Back button of the highscore, credits and peg-board pages.
inline constexpr LayoutRect kBackHit{752, 550, 793, 598};
/// Back button of the instructions pages (hover and click).
inline constexpr LayoutRect kInstructionsBackHit{752, 551, 793, 598};
/// The lit back button: a cell of the highlights picture, drawn at
/// kBackLitAt (mirrored, anchored at kInstructionsBackLitAt, on the
/// instructions pages).
inline constexpr LayoutRect kBackLitSource{5, 550, 49, 599};
inline constexpr LayoutPoint kBackLitAt{749, 550};
inline constexpr LayoutPoint kInstructionsBackLitAt{751, 550};
/// Instructions: previous and next page buttons (drawn from the symbol
/// sheet at the top-left corner of their areas).
inline constexpr LayoutRect kPreviousPageHit{31, 272, 72, 316};
inline constexpr LayoutRect kNextPageHit{731, 274, 772, 318};
inline constexpr int kInstructionPages = 16;

// --- Highscore table and name entry ----------------------------------------

inline constexpr int kHighscoreRows = 5;
inline constexpr int kHighscoreRowY = 144;
inline constexpr int kHighscoreRowStepPx = 50;
/// Left edges of the six score digit cells.
inline constexpr int kScoreCellX = 160;
/// The edge every score of the table ends on, and its heading with it.
inline constexpr int kScoreRightX = 262;
inline constexpr int kNameX = 280;
inline constexpr int kModeLabelX = 510;
/// The band each row of the table is drawn on.
inline constexpr int kHighscoreBandX = 104;
inline constexpr int kHighscoreBandWidthPx = 592;
/// The widest a name or a mode label is drawn: each ends a gap before the
/// next column or the band's edge, whatever the files hold.
inline constexpr int kColumnGapPx = 12;
inline constexpr int kNameColumnWidthPx = kModeLabelX - kColumnGapPx - kNameX;
inline constexpr int kModeLabelColumnWidthPx =
    kHighscoreBandX + kHighscoreBandWidthPx - kColumnGapPx - kModeLabelX;
/// Characters (glyph cells) advance by 18 pixels.
inline constexpr int kCharacterStepPx = 18;
/// Characters per name or mode label.
inline constexpr int kNameLength = 27;

/// The highscore page shows one mode's table: its name between two arrows
/// below the table, from the mode sheet ("hsmodes_en.png"); the arrows
/// step to the previous and the next mode.
inline constexpr LayoutSize kHighscoreModeNameSize{200, 36};
inline constexpr LayoutPoint kHighscoreModeNameAt{300, 406};
inline constexpr LayoutRect kHighscorePreviousModeHit{246, 402, 287, 446};
inline constexpr LayoutRect kHighscoreNextModeHit{513, 402, 554, 446};
/// Mode sheet: the name of mode `mode` (0 to 4), and the lit arrows.
[[nodiscard]] constexpr LayoutRect highscoreModeNameSource(int mode) {
    return rectAt({0, 40 * mode}, kHighscoreModeNameSize);
}
inline constexpr LayoutRect kHighscorePreviousModeLitSource{210, 0, 252, 45};
inline constexpr LayoutRect kHighscoreNextModeLitSource{260, 0, 302, 45};

/// The page picture ("hs.png") has one name in both languages, so it
/// carries no words: the mode sheet holds the page's words, each in a cell
/// the size of its screen area, and the game draws them over the page.
/// The title (where the credits page has its own), the column headings on
/// the table's band, the line under the arrows, and the caption of the
/// back button.
inline constexpr LayoutRect kPageTitleArea{150, 12, 650, 84};
inline constexpr LayoutRect kHighscoreHeadingsArea{kHighscoreBandX, 106,
                                                   kHighscoreBandX + kHighscoreBandWidthPx, 130};
inline constexpr LayoutRect kHighscoreHintArea{90, 458, 710, 484};
/// The back button's caption ends a gap before the button, on the line of
/// its middle; the peg board's sheet holds its own in the same area.
inline constexpr LayoutRect kBackCaptionArea{645, 559, 751, 585};
inline constexpr int kBackCaptionRightX = kBackLitAt.x - 2;
inline constexpr int kBackCaptionBaselineY = kBackLitAt.y + 29;
inline constexpr LayoutRect kHighscoreTitleSource = rectAt({0, 200}, kPageTitleArea.size());
inline constexpr LayoutRect kHighscoreHeadingsSource =
    rectAt({0, 276}, kHighscoreHeadingsArea.size());
inline constexpr LayoutRect kHighscoreHintSource = rectAt({0, 304}, kHighscoreHintArea.size());
inline constexpr LayoutRect kHighscoreBackCaptionSource = rectAt({0, 334}, kBackCaptionArea.size());

/// A cell of a sheet and the screen area it is drawn over.
struct PlacedCell {
    LayoutRect source;
    LayoutRect area;
};
/// The highscore page's words, as the game draws them over the page.
inline constexpr std::array<PlacedCell, 4> kHighscorePageWords{{
    {kHighscoreTitleSource, kPageTitleArea},
    {kHighscoreHeadingsSource, kHighscoreHeadingsArea},
    {kHighscoreHintSource, kHighscoreHintArea},
    {kHighscoreBackCaptionSource, kBackCaptionArea},
}};

inline constexpr LayoutSize kHighscoreModeSheetSize = extentOf(
    std::array{highscoreModeNameSource(4), kHighscorePreviousModeLitSource,
               kHighscoreNextModeLitSource, kHighscoreTitleSource, kHighscoreHeadingsSource,
               kHighscoreHintSource, kHighscoreBackCaptionSource});

/// The name-entry panel and the first ten characters of the name.
inline constexpr LayoutPoint kEntryPanelAt{200, 191};
inline constexpr LayoutPoint kEntryTextAt{344, 295};
inline constexpr int kEntryShownCharacters = 10;

} // namespace plorix::layout::title
