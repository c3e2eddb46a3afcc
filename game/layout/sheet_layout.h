#pragma once
// Cells of the game's shared sheets: the block tile sheets ("steine*"), the
// mini-tile and burst sheet ("boni*") and the symbol sheet ("tiles1").
// Every rectangle here is a source rectangle (exclusive right and bottom).

#include "game/layout/layout_rect.h"
#include "game/layout/options_layout.h"

#include <array>
#include <cstddef>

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
/// "SPEED": the speed row's label when no time limit is set (the words
/// sheet holds "TIME", shown with a limit).
inline constexpr LabelColumns kSpeedLabel{427, 490};
/// "ROWS" (English pictures; its last column is transparent, so it covers
/// exactly what the 63-pixel labels cover).
inline constexpr LabelColumns kRowsLabel{363, 427};
/// "ROWS" as the German pictures cut it: drawn lower than the English one
/// (play::kCountLabelGermanAt), its plate lettered as much higher in the
/// cut, the cut's last rows clear.
inline constexpr LabelColumns kRowsLabelGerman{363, 426};
/// "MATCHES": the count of the colour-matching mode.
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

/// The rubble sheet "rubble.png": the stony faces of the cells that Dig
/// Out asks the player to clear, drawn on the well grid as the block tiles
/// are. Neighbouring cells show different faces, so a bed of rubble does
/// not look stamped.
namespace rubble {

inline constexpr int kFaces = 3;
[[nodiscard]] constexpr LayoutRect faceSource(int face) {
    const int left = (stones::kTilePx + 4) * face;
    return {left, 0, left + stones::kTilePx, stones::kTilePx};
}
/// The face of the cell in `row` and `column`.
[[nodiscard]] constexpr int faceAt(int row, int column) {
    return (2 * row + column) % kFaces;
}
inline constexpr LayoutSize kSheetSize{faceSource(kFaces - 1).right, stones::kTilePx};

} // namespace rubble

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
/// options page's previews, labels, lit rows, captions and value words,
/// and the level-code symbols.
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

/// Tile-set preview: 74 × 74 pixels at column "STB" (0, 74, 148, 222, 296).
inline constexpr int kTileSetPreviewPx = 74;
inline constexpr std::array<int, 5> kTileSetPreviewOffsetsPx{0, 74, 148, 222, 296};
[[nodiscard]] constexpr LayoutRect tileSetPreviewSource(int previewOffsetPx) {
    return {previewOffsetPx, 286, previewOffsetPx + kTileSetPreviewPx, 360};
}

/// The options page's label of the level code: "Level " followed by
/// digits on a fixed step (any level is the word and its digits), and
/// "no such code", in the size of the page's captions.
inline constexpr int kCodeLabelHeightPx = 22;
inline constexpr int kCodeLabelWordPx = 40;
inline constexpr int kCodeLabelDigitPx = 11;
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
inline constexpr LayoutRect kNoSuchCodeSource{160, 364, 250, 364 + kCodeLabelHeightPx};

// --- The options page's rows, in a band below the other cells ------------------

/// The lit row: a golden rim and a faint glow, clear inside, drawn over a
/// row while it is lit; the row's lit caption and, on a stepper, its lit
/// arrows go over it.
inline constexpr LayoutRect kOptionRowLitSource = rectAt({0, 600}, options::kRowSize);
inline constexpr LayoutRect kStepDownLitSource = rectAt({370, 603}, options::kStepButtonSize);
inline constexpr LayoutRect kStepUpLitSource = rectAt({398, 603}, options::kStepButtonSize);
/// The mark under the level-code symbol the keyboard steps.
inline constexpr LayoutRect kCodeMarkSource{430, 613, 444, 616};

/// The game-mode segments as the game draws them over the page's plain
/// ones: chosen, lit, and chosen and lit. Each look is a copy of the
/// page's mode row, so a segment's cell lies at its span along it.
enum class ModeLook { chosen, lit, chosenLit };
[[nodiscard]] constexpr LayoutPoint modeRowSourceAt(ModeLook look) {
    switch (look) {
    case ModeLook::chosen:
        return {0, 634};
    case ModeLook::lit:
        return {400, 634};
    case ModeLook::chosenLit:
        break;
    }
    return {0, 668};
}
[[nodiscard]] constexpr LayoutRect modeSegmentSource(ModeLook look, int mode) {
    const LayoutPoint at = modeRowSourceAt(look);
    const options::Span span = options::kModeSpans[static_cast<std::size_t>(mode)];
    return {at.x + span.left, at.y, at.x + span.right + 1, at.y + options::kRowSize.height};
}

/// The lit caption of options row `row` (options::kRows), four to a band.
[[nodiscard]] constexpr LayoutRect rowCaptionLitSource(int row) {
    return rectAt({164 * (row % 4), 702 + 26 * (row / 4)}, options::kCaptionCellSize);
}

/// The words that stand for a stepper's whole value, each filling the
/// value box but for its rim, six to a band.
enum OptionWord : int {
    kNoLimitWord,
    kFiveMinutesWord,
    kTenMinutesWord,
    kMouseWord,
    kKeyboardWord,
    kBothWord,
    kFirstThemeWord,
    kFirstTileSetWord = kFirstThemeWord + 5,
    kOptionWordCount = kFirstTileSetWord + 5
};
[[nodiscard]] constexpr LayoutRect optionWordSource(int word) {
    return rectAt({132 * (word % 6), 808 + 26 * (word / 6)}, options::kValueWordSize);
}

/// Level-code symbol v (0 to 5), 20 × 21.
inline constexpr int kLevelSymbolCount = 6;
[[nodiscard]] constexpr LayoutRect levelSymbolSource(int value) {
    return {570 + 20 * value, 579, 590 + 20 * value, 600};
}

} // namespace tiles

} // namespace plorix::layout
