#pragma once
// Positions of the play screen around the well, and the cells of the
// pictures drawn there: the interface sheet ("scrtxt_en.png"), the button
// and animation sheets ("set0.png" to "set3.png") and the particle sheet
// ("zusatz.png"). Positions are screen pixels; rectangles ending in
// `Source` have exclusive edges, those ending in `Hit` inclusive ones.

#include "game/layout/layout_rect.h"

#include <array>

namespace plorix::layout::play {

// --- Pieces beside the well ----------------------------------------------

/// The insides of the NEXT box and of the hold button's window (screen
/// pixels, exclusive edges); the frame picture and the hold button draw
/// their wells there. A piece shown in one is drawn in mini tiles scaled by
/// kBoxTileScale on a kBoxTileStepPx step, its blocks centred by their own
/// extent, so that even the bar fits with a margin.
inline constexpr LayoutRect kPreviewBox{671, 271, 723, 323};
inline constexpr LayoutRect kHeldBox{669, 15, 719, 65};
inline constexpr int kBoxTileStepPx = 10;
inline constexpr double kBoxTileScale = 1.25;
inline constexpr double kBoxTilePx = 11 * kBoxTileScale;

/// The screen position of the top-left tile corner of a piece whose blocks
/// span `columns` × `rows` box cells, centred in `box`: the tile of box
/// cell (i, j) lies at that corner plus kBoxTileStepPx × (i − first
/// column, j − first row).
[[nodiscard]] constexpr LayoutPoint boxPieceCorner(const LayoutRect& box, int columns, int rows) {
    const double widthPx = kBoxTileStepPx * (columns - 1) + kBoxTilePx;
    const double heightPx = kBoxTileStepPx * (rows - 1) + kBoxTilePx;
    return {box.left + static_cast<int>((box.width() - widthPx) / 2 + 0.5),
            box.top + static_cast<int>((box.height() - heightPx) / 2 + 0.5)};
}

// --- Scenery name plate ---------------------------------------------------

/// The plate under the logo reads "Level n · <scene>": the frame picture
/// carries the dot centred on kNamePlateMiddleX and the scene's name after
/// it; the game sets the level label, which ends kNamePlateGapPx before
/// the middle, from the cells of the stone sheet.
inline constexpr LayoutRect kNamePlate{22, 140, 226, 162};
inline constexpr int kNamePlateMiddleX = 124;
inline constexpr int kNamePlateGapPx = 7;
/// The level as the name plate shows it: the rules count the first level
/// as 0, players (and the scoring page) as 1.
[[nodiscard]] constexpr int shownLevel(int level) {
    return (level < 0 ? 0 : level) + 1;
}
/// The top-left corner of a level label `widthPx` wide, `heightPx` high.
[[nodiscard]] constexpr LayoutPoint levelLabelAt(int widthPx, int heightPx) {
    return {kNamePlateMiddleX - kNamePlateGapPx - widthPx,
            kNamePlate.top + (kNamePlate.height() - heightPx) / 2};
}

// --- Goal panel -------------------------------------------------------------

/// Under the name plate the frame picture carries the goal panel; the game
/// sets in it the name of the mode being played and its goal line, both
/// from the goal sheet ("modegoals_en.png"). A goal line with a number
/// (the rubble rows left, the pieces to the next rise) leaves a dark window
/// for it, where the game draws the number in score-board digits.
inline constexpr LayoutRect kGoalPanel{22, 170, 226, 256};
inline constexpr LayoutSize kModeNameSize{196, 30};
inline constexpr LayoutPoint kModeNameAt{26, 174};
inline constexpr LayoutSize kGoalLineSize{196, 30};
inline constexpr LayoutPoint kGoalLineAt{26, 214};

/// The goal lines of the sheet: one per mode, and Rising's again for its
/// last piece before the rise ("piece", not "pieces").
enum class GoalLine { classic, vanishing, magic, digOut, rising, risingLastPiece };
inline constexpr int kModeCount = 5;
inline constexpr int kGoalLineCount = 6;

/// Goal sheet: mode `mode`'s name (0 to 4) and goal line `line`, in two
/// columns with a clear gap round every cell.
[[nodiscard]] constexpr LayoutRect modeNameSource(int mode) {
    return rectAt({0, (kModeNameSize.height + 4) * mode}, kModeNameSize);
}
[[nodiscard]] constexpr LayoutRect goalLineSource(GoalLine line) {
    return rectAt({kModeNameSize.width + 4, (kGoalLineSize.height + 4) * static_cast<int>(line)},
                  kGoalLineSize);
}
inline constexpr LayoutSize kGoalSheetSize{2 * kModeNameSize.width + 4,
                                           (kGoalLineSize.height + 4) * kGoalLineCount};

/// The number window of a goal line, in the line's own pixels: Dig Out's
/// ends its line ("Rubble rows left" before it), Rising's stands between
/// "Next rise in" and "pieces". A window holds two digits.
inline constexpr LayoutRect kRubbleCountWindow{136, 1, 174, 29};
inline constexpr LayoutRect kRiseCountWindow{92, 1, 130, 29};
inline constexpr int kLargestGoalNumber = 99;
/// The screen area of a goal line's window.
[[nodiscard]] constexpr LayoutRect goalWindowOnScreen(const LayoutRect& window) {
    return {kGoalLineAt.x + window.left, kGoalLineAt.y + window.top, kGoalLineAt.x + window.right,
            kGoalLineAt.y + window.bottom};
}

// --- Score board -------------------------------------------------------

/// A number is drawn into slots firstSlot to 5 of a six-slot field whose
/// slot n lies at (x + 14 n, y); each digit is 14 × 20.
inline constexpr int kNumberSlots = 6;
inline constexpr int kDigitPx = 14;
inline constexpr int kDigitHeightPx = 20;
struct NumberField {
    LayoutPoint at;
    int firstSlot = 0;
    /// The screen area the drawn slots cover (exclusive edges).
    [[nodiscard]] constexpr LayoutRect area() const {
        return {at.x + kDigitPx * firstSlot, at.y, at.x + kDigitPx * kNumberSlots,
                at.y + kDigitHeightPx};
    }
};

/// The score board is a column of three rows, SPEED (or TIME), ROWS (or
/// MATCHES) and SCORE, each a label over its number: every label and every
/// number is centred on kScoreBoardMiddleX, and the rows follow each other
/// on a fixed step.
inline constexpr int kScoreBoardMiddleX = 682;
inline constexpr int kScoreBoardFirstLabelY = 358;
inline constexpr int kScoreBoardRowStepPx = 66;
inline constexpr int kLabelToNumberPx = 30;
/// The label widths of the stone sheets: SPEED, ROWS and MATCHES, and SCORE.
inline constexpr int kNarrowLabelPx = 63;
inline constexpr int kWideLabelPx = 83;
enum class ScoreRow { speed, count, score };

[[nodiscard]] constexpr int scoreLabelY(ScoreRow row) {
    return kScoreBoardFirstLabelY + kScoreBoardRowStepPx * static_cast<int>(row);
}
/// Where the label `widthPx` wide of `row` is drawn.
[[nodiscard]] constexpr LayoutPoint scoreLabelAt(ScoreRow row, int widthPx) {
    return {kScoreBoardMiddleX - widthPx / 2, scoreLabelY(row)};
}
/// The number field of `row` showing slots firstSlot to 5, centred.
[[nodiscard]] constexpr NumberField scoreNumberField(ScoreRow row, int firstSlot) {
    const int widthPx = kDigitPx * (kNumberSlots - firstSlot);
    return {{kScoreBoardMiddleX - widthPx / 2 - kDigitPx * firstSlot,
             scoreLabelY(row) + kLabelToNumberPx},
            firstSlot};
}

inline constexpr NumberField kScoreField = scoreNumberField(ScoreRow::score, 0);
/// Rows (modes 0 and 1) or matches (the other modes) of this level.
inline constexpr NumberField kCountField = scoreNumberField(ScoreRow::count, 3);
/// Minutes left with a time limit, else the speed stage.
inline constexpr NumberField kSpeedField = scoreNumberField(ScoreRow::speed, 3);
inline constexpr NumberField kJackpotField{{10, 10}, 0};

/// Where the score-board labels of the stone sheets are drawn over the
/// frame's bare plates. The German cut of ROWS sits kGermanRowsDropPx
/// lower: the German sheets letter its plate as much higher in the cut, so
/// that the cut and the top rows of the frame's plate show one whole plate.
inline constexpr LayoutPoint kSpeedLabelAt = scoreLabelAt(ScoreRow::speed, kNarrowLabelPx);
inline constexpr LayoutPoint kCountLabelAt = scoreLabelAt(ScoreRow::count, kNarrowLabelPx);
inline constexpr int kGermanRowsDropPx = 2;
inline constexpr LayoutPoint kCountLabelGermanAt{kCountLabelAt.x,
                                                 kCountLabelAt.y + kGermanRowsDropPx};
inline constexpr LayoutPoint kScoreLabelAt = scoreLabelAt(ScoreRow::score, kWideLabelPx);

// --- Interface sheet "scrtxt_en.png" ---------------------------------------

/// Jackpot panel, its number drawn over it at kJackpotField.
inline constexpr LayoutRect kJackpotSource{693, 76, 800, 129};
inline constexpr LayoutPoint kJackpotAt{1, 2};
/// Hold button (shown with the hold option), the held piece drawn on it.
inline constexpr LayoutRect kHoldButtonSource{616, 140, 680, 236};
inline constexpr LayoutPoint kHoldButtonAt{662, 8};
/// Mouse pointer, drawn with its tip at the pointer position.
inline constexpr LayoutRect kPointerSource{764, 0, 774, 19};
/// The pointer over the hidden spot of the main menu, drawn at the pointer
/// position plus kSpecialPointerOffset.
inline constexpr LayoutRect kSpecialPointerSource{681, 0, 723, 37};
inline constexpr LayoutPoint kSpecialPointerOffset{-19, -12};
/// Background theme previews 0 to 4 (204 × 153), drawn on the options page.
inline constexpr std::array<LayoutRect, 5> kThemePreviewSources{{{0, 0, 204, 153},
                                                                 {205, 0, 409, 153},
                                                                 {410, 0, 614, 153},
                                                                 {0, 154, 204, 307},
                                                                 {205, 154, 409, 307}}};

// --- Buttons of "set0.png" ------------------------------------------------

/// Close button: drawn scaled by 0.75 − 0.3 p at kCloseAt + 10.5 p, p = 1
/// while it is pressed. Its art (kCloseArtInCell, in the cell's pixels)
/// and the hold button beside it keep kEdgeMarginPx clear of the screen's
/// edges.
inline constexpr LayoutRect kCloseButtonSource{610, 470, 705, 546};
inline constexpr LayoutRect kCloseArtInCell{5, 2, 77, 75};
inline constexpr LayoutPoint kCloseAt{732, 8};
inline constexpr int kEdgeMarginPx = 8;
/// Pause button: drawn scaled by 0.75 at kPauseAt.
inline constexpr LayoutRect kPauseButtonSource{705, 470, 800, 546};
inline constexpr LayoutPoint kPauseAt{105, 2};
inline constexpr double kButtonScale = 0.75;
inline constexpr double kButtonPressedShrink = 0.3;
inline constexpr double kButtonPressedShiftPx = 10.5;

/// Pointer areas of the buttons above the well.
inline constexpr LayoutRect kCloseHit{kCloseAt.x, kCloseAt.y, kCloseAt.x + 60, kCloseAt.y + 56};
inline constexpr LayoutRect kPauseHit{106, 2, 168, 58};
inline constexpr LayoutRect kSwapHit{kHoldButtonAt.x, kHoldButtonAt.y,
                                     kHoldButtonAt.x + kHoldButtonSource.width(),
                                     kHoldButtonAt.y + kHoldButtonSource.height()};

// --- Level code ----------------------------------------------------------

/// After a level change selector k's symbol is drawn at (20 k + 20, 560).
[[nodiscard]] constexpr LayoutPoint levelSymbolAt(int selector) {
    return {20 * selector + 20, 560};
}

// --- Tutorial overlay ------------------------------------------------------

// The card holds both buttons whole, inside its edge. Each button is a plate
// on the card's bottom row: the game draws the round icon at the plate's
// outer end (kTutorial...At), the card carries the caption on the rest of
// the plate, and the whole plate, caption included, takes the click.
inline constexpr LayoutRect kTutorialCardSource{0, 0, 424, 436};
inline constexpr LayoutPoint kTutorialCardAt{188, 101};
inline constexpr LayoutPoint kTutorialNextAt{558, 476};
inline constexpr LayoutPoint kTutorialSkipAt{200, 476};
/// The plates, edges inclusive (the pointer test); the icons lie at their
/// outer ends.
inline constexpr LayoutRect kTutorialNextHit{468, 476, 600, 522};
inline constexpr LayoutRect kTutorialSkipHit{200, 476, 306, 522};

// --- Ambient animations ("set1.png", "set2.png") ---------------------------

/// Which sheet an animation strip lies on.
enum class AnimationSheet { Set1, Set2 };

/// A strip of 80-pixel cells in one row band; frame f is the cell at 80 f.
struct AnimationStrip {
    AnimationSheet sheet = AnimationSheet::Set1;
    int top = 0;
    int bottom = 0; ///< exclusive
    LayoutPoint at;
    [[nodiscard]] constexpr LayoutRect frameSource(int frame) const {
        return {80 * frame, top, 80 * frame + 80, bottom};
    }
};
/// Frames shown by animations 1 and 2 (1 to 6; cell 0 is drawn at rest).
inline constexpr int kStripFrames = 7;

/// Theme 0, level 2: inside the well (animation 1).
inline constexpr AnimationStrip kNightWellStrip{AnimationSheet::Set1, 253, 290, {426, 160}};
/// Theme 0, level 1: left of the well, below the goal panel (animation 1).
inline constexpr AnimationStrip kNightLeftStrip{AnimationSheet::Set1, 290, 327, {11, 300}};
/// Theme 0, level 2: right of the well (animation 3, 13 frames): frames
/// below 7 from the first strip, the others (f − 7) from the second.
inline constexpr AnimationStrip kNightRightStripA{AnimationSheet::Set1, 179, 216, {631, 123}};
inline constexpr AnimationStrip kNightRightStripB{AnimationSheet::Set1, 216, 253, {631, 123}};
/// Theme 1, level 1: inside the well (animation 1).
inline constexpr AnimationStrip kOceanWellStrip{AnimationSheet::Set1, 327, 363, {427, 185}};
/// Theme 2, level 1: inside the well (animation 2) and bottom left (animation 1).
inline constexpr AnimationStrip kValleyWellStrip{AnimationSheet::Set1, 512, 549, {370, 480}};
inline constexpr AnimationStrip kValleyLeftStrip{AnimationSheet::Set1, 549, 586, {140, 520}};
/// Theme 2, level 2: right of the well (animation 1).
inline constexpr AnimationStrip kValleyRightStrip{AnimationSheet::Set2, 111, 148, {661, 146}};

inline constexpr std::array<AnimationStrip, 8> kAnimationStrips{
    kNightWellStrip, kNightLeftStrip,  kNightRightStripA, kNightRightStripB,
    kOceanWellStrip, kValleyWellStrip, kValleyLeftStrip,  kValleyRightStrip};

/// Falling stars on "set2.png": seven frames g per layer; layer one is the
/// smallest (12 × 18), three the largest (20 × 23).
inline constexpr int kStarFrames = 7;
inline constexpr int kStarLayers = 3;
[[nodiscard]] constexpr LayoutRect starSource(int layer, int frame) {
    const int top = 23 * frame + 295;
    switch (layer) {
    case 0:
        return {50, top, 62, top + 18};
    case 1:
        return {25, top, 44, top + 21};
    default:
        return {0, top, 20, top + 23};
    }
}

// --- The sweep ("set3.png") ------------------------------------------------

/// Frame k (0 to 9), 60 × 71, drawn at (sweep x, 531). Neighbouring cells
/// share 4 columns, so each frame's art keeps to its middle 52 columns.
inline constexpr int kSweepFrames = 10;
inline constexpr int kSweepY = 531;
[[nodiscard]] constexpr LayoutRect sweepSource(int frame) {
    return {164 + 56 * frame, 367, 224 + 56 * frame, 438};
}

// --- Particle sheet ("zusatz.png") -----------------------------------------

/// The two 45 × 35 spark cells and the 30 × 30 bubble cell.
[[nodiscard]] constexpr LayoutRect sparkSource(int index) {
    return {45 * index, 249, 45 * index + 45, 284};
}
inline constexpr int kSparkCells = 2;
inline constexpr LayoutRect kBubbleSource{234, 251, 264, 281};

} // namespace plorix::layout::play
