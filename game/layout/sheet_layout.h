#pragma once
// Cells of the game's shared sheets: the block tile sheets ("steine*"), the
// mini-tile and burst sheet ("boni*") and the symbol sheet ("tiles1").
// Every rectangle here is a source rectangle (exclusive right and bottom).

#include "game/layout/layout_rect.h"

#include <array>

namespace plorix::layout {

/// Block tile sheets "steine_e.png" (static) and "steine0_e.png" to
/// "steine6_e.png" (0 to 5 are the animated frames): block tiles, the
/// removal flash, and the score-board digits and labels in colour rows.
namespace stones {

/// A tile is 33 × 33 pixels; drawn on the 24-pixel well grid it overlaps its
/// right and lower neighbours by 9 pixels.
inline constexpr int kTilePx = 33;
/// Column offsets of the five tile styles (the setting "STEINB").
inline constexpr std::array<int, 5> kStyleOffsetsPx{0, 66, 132, 198, 264};
/// Column offset of the hidden extra style.
inline constexpr int kExtraStyleOffsetPx = 33;
/// Kinds 'A' to 'K' have a tile row each.
inline constexpr char kFirstKind = 'A';
inline constexpr char kLastKind = 'K';
inline constexpr int kKindCount = kLastKind - kFirstKind + 1;
/// Number of animated tile frames (steine0 to steine5).
inline constexpr int kAnimatedFrames = 6;
/// All stone pictures the game loads: the animated frames and one more.
inline constexpr int kStonePictures = 7;

/// The tile of `kind` ('A' to 'K') in the style column `styleOffsetPx`.
[[nodiscard]] constexpr LayoutRect tileSource(int styleOffsetPx, char kind) {
    const int top = kTilePx * (kind - kFirstKind);
    return {styleOffsetPx, top, styleOffsetPx + kTilePx, top + kTilePx};
}

/// The ghost of a piece's cell of `kind` ('A' to 'K'), drawn at its landing
/// place: a faint tile in the kind's colour, in a column of its own between
/// the styles and the flash, in every style.
inline constexpr int kGhostColumnPx = 299;
[[nodiscard]] constexpr LayoutRect ghostSource(char kind) {
    return tileSource(kGhostColumnPx, kind);
}

/// The removal flash: ten frames of 29 × 24 pixels, drawn at the cell.
inline constexpr int kFlashFrames = 10;
[[nodiscard]] constexpr LayoutRect flashSource(int frame) {
    return {333, 24 * frame, 362, 24 * frame + 24};
}

/// Score-board colour rows: row 3 × theme + stage (0 to 17) matches the
/// score-board panels of that theme's frame picture at that stage.
inline constexpr int kColourRows = 18;
inline constexpr int kRowBandPx = 21;
[[nodiscard]] constexpr int colourRow(int theme, int stage) {
    return 3 * theme + stage;
}

/// Digit d (0 to 9) of colour row `row`: 14 × 20 pixels.
inline constexpr int kDigitStepPx = 14;
[[nodiscard]] constexpr LayoutRect digitSource(int digit, int row) {
    return {491 + kDigitStepPx * digit, kRowBandPx * row, 505 + kDigitStepPx * digit,
            kRowBandPx * row + 20};
}

/// Score-board labels: the columns of one label within a row band.
struct LabelColumns {
    int left = 0;
    int right = 0; ///< exclusive
};
[[nodiscard]] constexpr LayoutRect labelSource(LabelColumns columns, int row) {
    return {columns.left, kRowBandPx * row, columns.right, kRowBandPx * row + kRowBandPx};
}
/// "SPEED": shown over the baked-in "TIME" label when no time limit is set.
inline constexpr LabelColumns kSpeedLabel{427, 490};
/// "ROWS" (English pictures; its last column is transparent, so it covers
/// exactly what the 63-pixel labels cover).
inline constexpr LabelColumns kRowsLabel{363, 427};
/// "ROWS" as the German pictures cut it.
inline constexpr LabelColumns kRowsLabelGerman{363, 426};
/// "MATCHES": the count of the colour-matching mode (and of the others but
/// the first two).
inline constexpr LabelColumns kMatchesLabel{652, 715};
/// "SCORE".
inline constexpr LabelColumns kScoreLabel{716, 799};

/// The level label of the scenery name plate ("Level 12"), set from cells
/// in a band per colour row below the score-board rows, in the ink of the
/// frame's plate: the word with the space after it, then the digits 0 to 9
/// on a fixed step, so that a label of any level is the word followed by
/// its digits.
inline constexpr int kLevelBandTopPx = kColourRows * kRowBandPx;
inline constexpr int kLevelBandPx = 18;
inline constexpr int kLevelWordPx = 36;
inline constexpr int kLevelDigitPx = 8;
[[nodiscard]] constexpr LayoutRect levelWordSource(int row) {
    const int top = kLevelBandTopPx + kLevelBandPx * row;
    return {0, top, kLevelWordPx, top + kLevelBandPx};
}
/// The width of a label with `digitCount` digits, and where its digit k
/// starts, counted from the label's left edge.
[[nodiscard]] constexpr int levelLabelWidthPx(int digitCount) {
    return kLevelWordPx + kLevelDigitPx * digitCount;
}
[[nodiscard]] constexpr int levelDigitOffsetPx(int k) {
    return kLevelWordPx + kLevelDigitPx * k;
}
[[nodiscard]] constexpr LayoutRect levelDigitSource(int digit, int row) {
    const int left = kLevelWordPx + kLevelDigitPx * digit;
    const int top = kLevelBandTopPx + kLevelBandPx * row;
    return {left, top, left + kLevelDigitPx, top + kLevelBandPx};
}

} // namespace stones

/// Mini-tile and burst sheets "boni.png" and "boni1.png" to "boni4.png".
namespace bonus {

/// A flying cell's burst image for kind number k (0 to 9), 40 × 40.
inline constexpr int kBurstKinds = 10;
[[nodiscard]] constexpr LayoutRect burstSource(int kindNumber) {
    return {40 * kindNumber, 0, 40 * kindNumber + 40, 40};
}

/// Mini tiles: 11 × 11 pixels, drawn on an 8-pixel step (preview and held
/// piece), in the column of the tile style's offset divided by 3.
inline constexpr int kMiniTilePx = 11;
inline constexpr int kMiniStepPx = 8;
[[nodiscard]] constexpr LayoutRect miniTileSource(int styleOffsetPx, char kind) {
    const int left = styleOffsetPx / 3;
    const int top = 483 + kMiniTilePx * (kind - stones::kFirstKind);
    return {left, top, left + kMiniTilePx, top + kMiniTilePx};
}

} // namespace bonus

/// The symbol sheet "tiles1_en.png": the name-entry panel, the glyph and
/// digit strips of the highscores, buttons with their lit images, the
/// options page's hover images and labels, and the level-code symbols.
namespace tiles {

/// Name-entry panel, drawn at title::kEntryPanelAt.
inline constexpr LayoutRect kEntryPanelSource{0, 0, 400, 140};

/// Glyph strip: glyph g (0 to 30) is an 18 × 13 cell. Glyphs 0 to 25 are the
/// letters A to Z; 26 is a hyphen, 27 a dot, 28 the blank of the entry field
/// (an underscore), 29 an exclamation mark, 30 a question mark.
inline constexpr int kGlyphCellPx = 18;
inline constexpr int kGlyphCount = 31;
inline constexpr int kGlyphBlankEntry = 28;
[[nodiscard]] constexpr LayoutRect glyphSource(int glyph) {
    return {kGlyphCellPx * glyph, 420, kGlyphCellPx * glyph + kGlyphCellPx, 433};
}
/// The name entry's cursor: a bar at the left edge of a glyph-sized cell
/// right after the glyph strip, drawn over the place the next letter takes.
inline constexpr LayoutRect kEntryCursorSource = glyphSource(kGlyphCount);
/// Digit strip: digit d (0 to 9), 18 × 13.
[[nodiscard]] constexpr LayoutRect digitSource(int digit) {
    return {kGlyphCellPx * digit, 434, kGlyphCellPx * digit + kGlyphCellPx, 447};
}

/// Arrow buttons, lit: the upper (up) and lower (down) button of a stepper
/// column (tile set, background theme).
inline constexpr LayoutRect kUpperArrowLitSource{0, 144, 45, 191};
inline constexpr LayoutRect kLowerArrowLitSource{45, 144, 90, 191};
/// The same cells as the tile-set buttons cut them (2 pixels narrower).
inline constexpr LayoutRect kTileSetUpLitSource{0, 144, 43, 191};
inline constexpr LayoutRect kTileSetDownLitSource{45, 144, 88, 191};

/// Left and right buttons, lit (volume and sound effects; the right one is
/// also the tutorial's lit "next" button).
inline constexpr LayoutRect kLeftButtonLitSource{314, 141, 357, 188};
inline constexpr LayoutRect kRightButtonLitSource{359, 141, 402, 188};
/// Tutorial buttons: "next" (normal; lit is kTutorialNextLitSource) and
/// "skip" (normal, lit).
inline constexpr LayoutRect kTutorialNextLitSource{359, 141, 402, 187};
inline constexpr LayoutRect kTutorialNextSource{403, 141, 446, 187};
inline constexpr LayoutRect kTutorialSkipSource{449, 141, 492, 187};
inline constexpr LayoutRect kTutorialSkipLitSource{496, 141, 539, 187};

/// Instructions pages: previous (lit, normal) and next (lit, normal).
inline constexpr LayoutRect kPagePreviousLitSource{368, 221, 409, 265};
inline constexpr LayoutRect kPagePreviousSource{411, 221, 452, 265};
inline constexpr LayoutRect kPageNextLitSource{454, 221, 495, 265};
inline constexpr LayoutRect kPageNextSource{497, 221, 538, 265};

/// Options page hover images. The fall-style caption is as wide as its
/// neighbours' so that it is set in the same size.
inline constexpr LayoutRect kSmoothFallHoverSource{400, 70, 510, 102};
inline constexpr LayoutRect kKeyRepeatHoverSource{400, 108, 631, 137};
inline constexpr LayoutRect kControlsHoverSource{408, 41, 515, 63};
inline constexpr LayoutRect kShowNextHoverSource{635, 175, 751, 200};
inline constexpr LayoutRect kTimeLimitHoverSource{635, 200, 714, 225};
inline constexpr LayoutRect kAnimatedTilesHoverSource{612, 225, 799, 250};
inline constexpr LayoutRect kLevelCodeHoverSource{635, 250, 757, 275};
inline constexpr LayoutRect kAmbientHoverSource{650, 275, 799, 325};
inline constexpr LayoutRect kHoldHoverSource{649, 329, 733, 347};
inline constexpr LayoutRect kStretchHoverSource{380, 300, 560, 322};
/// Game-mode name highlights, modes 0 to 4.
inline constexpr std::array<LayoutRect, 5> kModeHoverSources{{{635, 0, 727, 35},
                                                              {635, 35, 744, 70},
                                                              {635, 70, 722, 105},
                                                              {635, 105, 712, 140},
                                                              {635, 140, 722, 175}}};

/// The sound-effects switch: the whole switch as it stands on or off, plain
/// or lit while the pointer is on it, and the lit words at its two ends.
inline constexpr LayoutRect kSwitchOffSource{0, 452, 90, 482};
inline constexpr LayoutRect kSwitchOnSource{92, 452, 182, 482};
inline constexpr LayoutRect kSwitchOffLitSource{184, 452, 274, 482};
inline constexpr LayoutRect kSwitchOnLitSource{276, 452, 366, 482};
inline constexpr LayoutRect kSwitchOffWordLitSource{380, 452, 423, 499};
inline constexpr LayoutRect kSwitchOnWordLitSource{425, 452, 468, 499};

/// Check mark (selected mode, hold on) and slider knob.
inline constexpr LayoutRect kCheckMarkSource{766, 0, 789, 23};
inline constexpr LayoutRect kKnobSource{777, 46, 790, 55};

/// Caption over the control settings of the options page.
inline constexpr LayoutRect kControlsCaptionSource{0, 227, 353, 264};

/// Tile-set preview: 74 × 74 pixels at column "STB" (0, 74, 148, 222, 296).
inline constexpr int kTileSetPreviewPx = 74;
inline constexpr std::array<int, 5> kTileSetPreviewOffsetsPx{0, 74, 148, 222, 296};
[[nodiscard]] constexpr LayoutRect tileSetPreviewSource(int previewOffsetPx) {
    return {previewOffsetPx, 286, previewOffsetPx + kTileSetPreviewPx, 360};
}

/// Value labels of the options page.
inline constexpr LayoutRect kOnLabelSource{420, 558, 490, 579};
inline constexpr LayoutRect kOffLabelSource{490, 558, 560, 579};
inline constexpr LayoutRect kFiveMinutesLabelSource{70, 558, 140, 579};
inline constexpr LayoutRect kTenMinutesLabelSource{140, 558, 210, 579};
inline constexpr LayoutRect kMouseLabelSource{143, 579, 205, 597};
inline constexpr LayoutRect kKeyboardLabelSource{70, 579, 139, 597};
inline constexpr LayoutRect kBothLabelSource{218, 579, 348, 597};

/// The options page's label of the level code: "Level " followed by
/// digits on a fixed step (any level is the word and its digits), and
/// "no such code".
inline constexpr int kCodeLabelHeightPx = 20;
inline constexpr int kCodeLabelWordPx = 40;
inline constexpr int kCodeLabelDigitPx = 8;
inline constexpr LayoutRect kCodeLabelWordSource{0, 364, kCodeLabelWordPx,
                                                 364 + kCodeLabelHeightPx};
[[nodiscard]] constexpr LayoutRect codeLabelDigitSource(int digit) {
    const int left = kCodeLabelWordPx + kCodeLabelDigitPx * digit;
    return {left, 364, left + kCodeLabelDigitPx, 364 + kCodeLabelHeightPx};
}
/// The width of a level label with `digitCount` digits.
[[nodiscard]] constexpr int codeLabelWidthPx(int digitCount) {
    return kCodeLabelWordPx + kCodeLabelDigitPx * digitCount;
}
inline constexpr LayoutRect kNoSuchCodeSource{130, 364, 220, 364 + kCodeLabelHeightPx};

/// Level-code symbol v (0 to 5), 20 × 21.
inline constexpr int kLevelSymbolCount = 6;
[[nodiscard]] constexpr LayoutRect levelSymbolSource(int value) {
    return {570 + 20 * value, 579, 590 + 20 * value, 600};
}

} // namespace tiles

} // namespace plorix::layout
