#pragma once
// The options page ("interface_en.png"): three panels of rows, the help
// card's own place below them, and the way out. Every control's pointer
// areas with its hover id and help picture, and where the page draws lit
// images, values, switches and previews over its picture. Rectangles
// ending in `Hit` are inclusive pointer areas; images come from the symbol
// sheet (sheet_layout.h) and the keys sheet (keys_layout.h).
//
// Every choice sits on a row of one size: a caption at the left, and at
// the right a switch (on or off), a stepper (a value between two arrows)
// or the level code's symbols. The game modes, one of five, share a row of
// their own. The language switch stands above the panels, in the corner
// beside the page's heading, with its lit images on a sheet of its own.

#include "game/layout/keys_layout.h"
#include "game/layout/layout_rect.h"
#include "game/layout/picture_language.h"

#include <array>
#include <cstddef>

namespace plorix::layout::options {

// --- Panels and rows ---------------------------------------------------------

/// The panels (inclusive): the next game's choices on the left, play and
/// then sound and screen on the right. Each has its heading centred on its
/// top edge, kHeadingBaselinePx below it.
inline constexpr LayoutRect kNextGamePanelHit{10, 54, 396, 503};
inline constexpr LayoutRect kPlayPanelHit{404, 54, 790, 343};
inline constexpr LayoutRect kSoundPanelHit{404, 351, 790, 503};
inline constexpr int kHeadingBaselinePx = 24;

/// Rows in every panel share their size and pitch, so the columns line up.
inline constexpr LayoutSize kRowSize{363, 30};
inline constexpr int kRowPitchPx = 36;
/// The top-left corner of each panel's first row; the next game's first
/// row holds the game modes.
inline constexpr LayoutPoint kNextGameRowsAt{22, 88};
inline constexpr LayoutPoint kPlayRowsAt{416, 88};
inline constexpr LayoutPoint kSoundRowsAt{416, 385};

/// Row `n` of the panel whose first row is at `firstRow` (inclusive).
[[nodiscard]] constexpr LayoutRect rowHit(LayoutPoint firstRow, int n) {
    const int top = firstRow.y + kRowPitchPx * n;
    return {firstRow.x, top, firstRow.x + kRowSize.width - 1, top + kRowSize.height - 1};
}

/// What sits at a row's right.
enum class RowKind { onOff, stepper, levelCode };

struct Row {
    LayoutRect hit;
    RowKind kind = RowKind::onOff;
};

/// The captioned rows, panel by panel from the top; the lit caption of
/// row r is the symbol sheet's tiles::rowCaptionLitSource(r).
enum RowIndex : int {
    kRubbleDepthRow,
    kRisePaceRow,
    kTimeLimitRow,
    kLevelCodeRow,
    kThemeRow,
    kTileSetRow,
    kControlsRow,
    kSmoothFallRow,
    kKeyRepeatRow,
    kHoldRow,
    kShowNextRow,
    kAnimatedTilesRow,
    kAmbientRow,
    kVolumeRow,
    kEffectsRow,
    kStretchRow,
    kRowCount
};
inline constexpr int kNoRow = -1;

inline constexpr std::array<Row, kRowCount> kRows{{
    {rowHit(kNextGameRowsAt, 1), RowKind::stepper},
    {rowHit(kNextGameRowsAt, 2), RowKind::stepper},
    {rowHit(kNextGameRowsAt, 3), RowKind::stepper},
    {rowHit(kNextGameRowsAt, 4), RowKind::levelCode},
    {rowHit(kNextGameRowsAt, 5), RowKind::stepper},
    {rowHit(kNextGameRowsAt, 6), RowKind::stepper},
    {rowHit(kPlayRowsAt, 0), RowKind::stepper},
    {rowHit(kPlayRowsAt, 1), RowKind::onOff},
    {rowHit(kPlayRowsAt, 2), RowKind::onOff},
    {rowHit(kPlayRowsAt, 3), RowKind::onOff},
    {rowHit(kPlayRowsAt, 4), RowKind::onOff},
    {rowHit(kPlayRowsAt, 5), RowKind::onOff},
    {rowHit(kPlayRowsAt, 6), RowKind::onOff},
    {rowHit(kSoundRowsAt, 0), RowKind::stepper},
    {rowHit(kSoundRowsAt, 1), RowKind::onOff},
    {rowHit(kSoundRowsAt, 2), RowKind::onOff},
}};

/// A row's caption is set in a cell of kCaptionCellSize whose top-left
/// corner is captionAt(row), at kCaptionTextAt within the cell; the lit
/// caption (the same words in gold) covers it there.
inline constexpr LayoutSize kCaptionCellSize{160, 24};
inline constexpr LayoutPoint kCaptionTextAt{2, 17};
[[nodiscard]] constexpr LayoutPoint captionAt(const LayoutRect& row) {
    return {row.left + 10, row.top + 3};
}

/// What sits at a row's right ends this far inside it.
inline constexpr int kRowEndInsetPx = 8;

/// A stepper: "up" at the row's right, the value box left of it, "down"
/// left of the box.
inline constexpr LayoutSize kStepButtonSize{24, 24};
inline constexpr LayoutSize kValueBoxSize{132, 26};
[[nodiscard]] constexpr LayoutRect stepUpHit(const LayoutRect& row) {
    const int right = row.right - kRowEndInsetPx;
    return {right - kStepButtonSize.width + 1, row.top + 3, right,
            row.top + 3 + kStepButtonSize.height - 1};
}
[[nodiscard]] constexpr LayoutRect valueBoxHit(const LayoutRect& row) {
    const int right = stepUpHit(row).left - 5;
    return {right - kValueBoxSize.width + 1, row.top + 2, right,
            row.top + 2 + kValueBoxSize.height - 1};
}
[[nodiscard]] constexpr LayoutRect stepDownHit(const LayoutRect& row) {
    const int right = valueBoxHit(row).left - 5;
    const LayoutRect up = stepUpHit(row);
    return {right - kStepButtonSize.width + 1, up.top, right, up.bottom};
}
/// A word that stands for a whole value fills the box but for a rim.
inline constexpr LayoutSize kValueWordSize{128, 24};
[[nodiscard]] constexpr LayoutPoint valueWordAt(const LayoutRect& row) {
    const LayoutRect box = valueBoxHit(row);
    return {box.left + 2, box.top + 1};
}

/// A switch, the keys page's own, at the row's right as it stands.
[[nodiscard]] constexpr LayoutPoint switchAt(const LayoutRect& row) {
    return {row.right - kRowEndInsetPx - keys::kSwitchSize.width + 1, row.top + 2};
}

// --- Controls ----------------------------------------------------------------

/// One control of the page: its hover id and help picture, where a press
/// and the pointer take it, and the row it lights (kNoRow for the game
/// modes and the way out).
struct Control {
    int hoverId = 0;
    const char* helpPicture = ""; ///< shown at kHelpAt while hovered
    LayoutRect clickHit;
    LayoutRect hoverHit;
    int row = kNoRow;
};

/// A control that is the whole of row `row`.
[[nodiscard]] constexpr Control rowControl(int hoverId, const char* helpPicture, int row) {
    const LayoutRect hit = kRows[static_cast<std::size_t>(row)].hit;
    return {hoverId, helpPicture, hit, hit, row};
}
/// The "down" arrow of a stepper whose two ends are controls of their own;
/// the rest of the row is its "up" control, tested after it.
[[nodiscard]] constexpr Control stepDownControl(int hoverId, const char* helpPicture, int row) {
    const LayoutRect hit = stepDownHit(kRows[static_cast<std::size_t>(row)].hit);
    return {hoverId, helpPicture, hit, hit, row};
}

/// The game modes: one segment of the first row each, side by side. Spans
/// are inclusive offsets from the row's left edge.
struct Span {
    int left = 0;
    int right = 0;
};
inline constexpr LayoutRect kModeRowHit = rowHit(kNextGameRowsAt, 0);
inline constexpr std::array<Span, 5> kModeSpans{
    {{0, 66}, {69, 155}, {158, 220}, {223, 296}, {299, 362}}};
[[nodiscard]] constexpr LayoutRect modeHit(int mode) {
    const Span span = kModeSpans[static_cast<std::size_t>(mode)];
    return {kModeRowHit.left + span.left, kModeRowHit.top, kModeRowHit.left + span.right,
            kModeRowHit.bottom};
}
[[nodiscard]] constexpr Control modeControl(int mode) {
    return {38 + mode, "hb22_en.png", modeHit(mode), modeHit(mode)};
}
inline constexpr std::array<Control, 5> kGameModes{
    {modeControl(0), modeControl(1), modeControl(2), modeControl(3), modeControl(4)}};

/// The next game: two steppers that step round (the left arrow back, the
/// rest of the row on), the time limit likewise, the level code, and the
/// theme and tile set, whose arrows are controls of their own.
inline constexpr Control kRubbleDepth = rowControl(43, "hb23_en.png", kRubbleDepthRow);
inline constexpr Control kRisePace = rowControl(44, "hb23_en_2.png", kRisePaceRow);
inline constexpr Control kTimeLimit = rowControl(11, "hb11_en.png", kTimeLimitRow);
inline constexpr Control kLevelCode = rowControl(19, "hpass_en.png", kLevelCodeRow);
inline constexpr Control kThemeDown = stepDownControl(36, "hb21_en.png", kThemeRow);
inline constexpr Control kThemeUp = rowControl(37, "hb21_en.png", kThemeRow);
inline constexpr Control kTileSetDown = stepDownControl(182, "hb16_en.png", kTileSetRow);
inline constexpr Control kTileSetUp = rowControl(181, "hb16_en.png", kTileSetRow);

/// Play.
inline constexpr Control kControls = rowControl(6666, "hb6_en.png", kControlsRow);
inline constexpr Control kSmoothFall = rowControl(13, "hb13_en.png", kSmoothFallRow);
inline constexpr Control kKeyRepeat = rowControl(14, "hb14_en.png", kKeyRepeatRow);
inline constexpr Control kHold = rowControl(444, "hb24_en.png", kHoldRow);
inline constexpr Control kShowNext = rowControl(15, "hb15_en.png", kShowNextRow);
inline constexpr Control kAnimatedTiles = rowControl(9, "hb9_en.png", kAnimatedTilesRow);
inline constexpr Control kAmbient = rowControl(49, "hb30_en.png", kAmbientRow);

/// Sound and screen. The sound effects' switch: a press flips it, Left and
/// Right set it off and on. Stretching the picture over the whole window
/// is the setting "StretchToWindow".
inline constexpr Control kVolumeDown = stepDownControl(81, "hb8_en.png", kVolumeRow);
inline constexpr Control kVolumeUp = rowControl(82, "hb8_en.png", kVolumeRow);
inline constexpr Control kEffectsSwitch = rowControl(73, "hb7_en.png", kEffectsRow);
inline constexpr Control kStretch = rowControl(50, "hb31_en.png", kStretchRow);

/// The language: two halves, English on the left and German on the right,
/// each named in its own language, the chosen one lit. A press on a half
/// chooses its language; between the halves, where the keyboard's
/// highlight stands, a press flips it; Left and Right choose the half on
/// their side. Halves are inclusive offsets from the switch's left edge,
/// with a gap between them.
inline constexpr LayoutRect kLanguageSwitchHit{22, 15, 219, 44};
inline constexpr std::array<Span, 2> kLanguageHalfSpans{{{0, 96}, {101, 197}}};
/// The half of `language`, English's or German's.
[[nodiscard]] constexpr LayoutRect languageHalfHit(Language language) {
    const Span span = kLanguageHalfSpans[language == Language::English ? 0 : 1];
    return {kLanguageSwitchHit.left + span.left, kLanguageSwitchHit.top,
            kLanguageSwitchHit.left + span.right, kLanguageSwitchHit.bottom};
}
inline constexpr Control kLanguage{32, "hb32_en.png", kLanguageSwitchHit, kLanguageSwitchHit};
/// The switch's middle, between its halves.
inline constexpr LayoutPoint kLanguageSwitchMiddle{
    (kLanguageSwitchHit.left + kLanguageSwitchHit.right) / 2,
    (kLanguageSwitchHit.top + kLanguageSwitchHit.bottom) / 2};
static_assert(!languageHalfHit(Language::English)
                   .containsInclusive(kLanguageSwitchMiddle.x, kLanguageSwitchMiddle.y) &&
              !languageHalfHit(Language::German)
                   .containsInclusive(kLanguageSwitchMiddle.x, kLanguageSwitchMiddle.y));

/// The way out: the keys and handling page (its lit image is on the keys
/// sheet, drawn at the area's top-left corner), and back to the main menu.
inline constexpr Control kKeysPage{
    4000, "hkeys_en.png", {490, 552, 657, 591}, {490, 552, 657, 591}};
inline constexpr Control kLeavePage{16, "hexit_en.png", {750, 548, 794, 596}, {750, 548, 794, 596}};

/// Every control, in the order the page tests them: a stepper's "down"
/// arrow before the row it lies on.
inline constexpr std::array<Control, 27> kAllControls{
    kLanguage,    kGameModes[0],  kGameModes[1], kGameModes[2], kGameModes[3], kGameModes[4],
    kRubbleDepth, kRisePace,      kTimeLimit,    kLevelCode,    kThemeDown,    kThemeUp,
    kTileSetDown, kTileSetUp,     kControls,     kSmoothFall,   kKeyRepeat,    kHold,
    kShowNext,    kAnimatedTiles, kAmbient,      kVolumeDown,   kVolumeUp,     kEffectsSwitch,
    kStretch,     kKeysPage,      kLeavePage};

// --- The level code ------------------------------------------------------------

/// The six symbols lie in a slot at the row's right, one 20-pixel cell
/// each; a cell takes presses over the row's whole height.
inline constexpr int kCodeCellPx = 20;
inline constexpr LayoutRect kLevelCodeSlot{
    kRows[kLevelCodeRow].hit.right - kRowEndInsetPx - 127, kRows[kLevelCodeRow].hit.top + 1,
    kRows[kLevelCodeRow].hit.right - kRowEndInsetPx, kRows[kLevelCodeRow].hit.top + 28};
[[nodiscard]] constexpr LayoutRect levelCodeCellHit(int selector) {
    const int left = kLevelCodeSlot.left + 4 + kCodeCellPx * selector;
    return {left, kRows[kLevelCodeRow].hit.top, left + kCodeCellPx - 1,
            kRows[kLevelCodeRow].hit.bottom};
}
inline constexpr std::array<LayoutRect, 6> kLevelCodeCellHits{
    {levelCodeCellHit(0), levelCodeCellHit(1), levelCodeCellHit(2), levelCodeCellHit(3),
     levelCodeCellHit(4), levelCodeCellHit(5)}};
[[nodiscard]] constexpr LayoutPoint levelCodeSymbolAt(int selector) {
    return {levelCodeCellHit(selector).left, kLevelCodeSlot.top + 2};
}
/// The mark under the symbol the keyboard steps (tiles::kCodeMarkSource).
[[nodiscard]] constexpr LayoutPoint levelCodeMarkAt(int selector) {
    return {levelCodeCellHit(selector).left + 3, kLevelCodeSlot.top + 24};
}
/// What the code spells ("Level n" or "no such code"), ending short of the
/// slot: the label `widthPx` wide starts at levelCodeLabelAt(widthPx).
inline constexpr int kLevelCodeLabelRight = kLevelCodeSlot.left - 8;
inline constexpr int kLevelCodeLabelTop = kRows[kLevelCodeRow].hit.top + 4;
[[nodiscard]] constexpr LayoutPoint levelCodeLabelAt(int widthPx) {
    return {kLevelCodeLabelRight - widthPx, kLevelCodeLabelTop};
}

// --- Previews, help and the way out ----------------------------------------------

/// Under the next game's rows: the background theme (a cell of
/// "scrtxt_en.png") and the tile set (tiles::tileSetPreviewSource).
inline constexpr LayoutPoint kThemePreviewAt{49, 341};
inline constexpr LayoutPoint kTileSetPreviewAt{283, 380};

/// The help picture (464 × 77) of the hovered control, in its own place
/// below the panels; the page shows a hint there while none is hovered.
inline constexpr LayoutRect kHelpSource{0, 0, 464, 77};
inline constexpr LayoutPoint kHelpAt{10, 516};
/// The help picture shown before any control was hovered.
inline constexpr const char* kFirstHelpPicture = "hb10_en.png";

/// The language switch's sheet ("languages.png"): the whole switch with
/// `chosen` lit, plain or (`pointed` at) with every half's rim lit, one
/// cell under the other. The words are each language's own name for
/// itself, so one sheet serves both languages.
[[nodiscard]] constexpr LayoutRect languageSwitchSource(Language chosen, bool pointed) {
    const int cell = (chosen == Language::English ? 0 : 2) + (pointed ? 1 : 0);
    const int width = kLanguageSwitchHit.right - kLanguageSwitchHit.left + 1;
    const int height = kLanguageSwitchHit.bottom - kLanguageSwitchHit.top + 1;
    return {0, height * cell, width, height * (cell + 1)};
}
/// The sheet's size: its last cell's far corner.
inline constexpr LayoutSize kLanguageSheetSize{languageSwitchSource(Language::German, true).right,
                                               languageSwitchSource(Language::German, true).bottom};

/// Leave-page button: the lit back button of the main-menu highlights
/// (one row shorter than title::kBackLitSource) drawn here.
inline constexpr LayoutRect kLeaveLitSource{5, 550, 49, 598};
inline constexpr LayoutPoint kLeaveLitAt{750, 548};

} // namespace plorix::layout::options
