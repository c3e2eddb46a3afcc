#pragma once
// The options page: every control's pointer areas with its hover id and
// help picture, and where the page draws hover images, value labels, marks
// and previews over its picture ("interface_en.png"). Rectangles ending in
// `Hit` are inclusive pointer areas; images come from the symbol sheet
// (sheet_layout.h) unless a comment says otherwise.

#include "game/layout/layout_rect.h"

#include <array>

namespace plorix::layout::options {

/// One control of the page. Most controls have one area; the animated-tiles
/// switch has two (its caption and its value). `hoverHit` differs from the
/// click area for a few controls.
struct Control {
    int hoverId = 0;
    const char* helpPicture = ""; ///< shown at kHelpAt while hovered
    LayoutRect clickHit;
    LayoutRect hoverHit;
    LayoutRect secondHit{}; ///< empty (all 0) unless the control has two areas
};

inline constexpr Control kLeavePage{16, "hexit_en.png", {750, 548, 794, 596}, {750, 548, 794, 596}};
inline constexpr Control kAmbient{49, "hb30_en.png", {18, 240, 151, 320}, {18, 240, 151, 320}};
/// Hold: the whole row, as far as its check box in the column of the
/// switches' values above it.
inline constexpr Control kHold{444, "hb24_en.png", {440, 519, 800, 546}, {440, 519, 800, 546}};
inline constexpr Control kAnimatedTiles{
    9, "hb9_en.png", {545, 242, 718, 259}, {545, 242, 718, 259}, {645, 265, 737, 309}};
inline constexpr Control kTimeLimit{11, "hb11_en.png", {545, 178, 660, 235}, {545, 178, 660, 240}};
inline constexpr Control kEffectsOff{71, "hb7_en.png", {103, 478, 146, 525}, {103, 478, 146, 525}};
inline constexpr Control kEffectsOn{72, "hb7_en.png", {304, 478, 347, 525}, {304, 478, 347, 525}};
/// The sound-effects switch between its "off" and "on" ends: a press flips it.
inline constexpr Control kEffectsSwitch{
    73, "hb7_en.png", {147, 478, 303, 525}, {147, 478, 303, 525}};
inline constexpr Control kVolumeDown{81, "hb8_en.png", {103, 405, 146, 452}, {103, 405, 146, 452}};
inline constexpr Control kVolumeUp{82, "hb8_en.png", {304, 405, 349, 452}, {304, 405, 347, 452}};
inline constexpr Control kThemeDown{36, "hb21_en.png", {249, 28, 292, 75}, {249, 28, 292, 75}};
inline constexpr Control kThemeUp{37, "hb21_en.png", {249, 97, 292, 144}, {249, 97, 292, 144}};
inline constexpr std::array<Control, 5> kGameModes{{
    {38, "hb22_en.png", {360, 88, 520, 105}, {360, 88, 520, 105}},
    {39, "hb22_en.png", {360, 125, 520, 141}, {360, 125, 520, 141}},
    {40, "hb22_en.png", {360, 162, 520, 178}, {360, 162, 520, 178}},
    {41, "hb22_en.png", {360, 197, 520, 215}, {360, 197, 520, 215}},
    {42, "hb22_en.png", {360, 234, 520, 251}, {360, 234, 520, 251}},
}};
/// The two steppers below the modes, each lit on its own.
inline constexpr Control kRubbleDepth{
    43, "hb23_en.png", {271, 196, 340, 217}, {271, 196, 340, 217}};
inline constexpr Control kRisePace{44, "hb23_en_2.png", {271, 233, 340, 253}, {271, 233, 340, 253}};
inline constexpr Control kSmoothFall{13, "hb13_en.png", {447, 451, 800, 468}, {447, 451, 800, 468}};
inline constexpr Control kKeyRepeat{14, "hb14_en.png", {447, 487, 800, 505}, {447, 487, 800, 505}};
inline constexpr Control kShowNext{15, "hb15_en.png", {545, 114, 660, 170}, {545, 114, 660, 175}};
inline constexpr Control kTileSetUp{181, "hb16_en.png", {731, 48, 774, 95}, {731, 48, 774, 95}};
inline constexpr Control kTileSetDown{
    182, "hb16_en.png", {731, 212, 774, 259}, {731, 212, 774, 259}};
inline constexpr Control kControls{6666, "hb6_en.png", {440, 413, 800, 441}, {440, 413, 800, 441}};
/// Stretching the picture over the whole window (setting "StretchToWindow").
inline constexpr Control kStretch{50, "hb31_en.png", {84, 550, 370, 592}, {84, 550, 370, 592}};
/// The level code: six selector cells side by side (kLevelCodeCellHits).
inline constexpr Control kLevelCode{19, "hpass_en.png", {577, 76, 697, 98}, {577, 76, 696, 98}};
inline constexpr std::array<LayoutRect, 6> kLevelCodeCellHits{{{577, 76, 596, 98},
                                                               {597, 76, 616, 98},
                                                               {617, 76, 636, 98},
                                                               {637, 76, 656, 98},
                                                               {657, 76, 676, 98},
                                                               {677, 76, 697, 98}}};

/// Opens the key-binding page; its lit image is on the keys sheet
/// (keys_layout.h), drawn at the area's top-left corner.
inline constexpr Control kKeysPage{
    4000, "hkeys_en.png", {560, 553, 700, 593}, {560, 553, 700, 593}};

/// Every control, in the order the page tests them for hovering.
inline constexpr std::array<Control, 28> kAllControls{
    kLeavePage,    kAmbient,      kHold,          kAnimatedTiles, kTimeLimit,   kEffectsOff,
    kEffectsOn,    kVolumeDown,   kVolumeUp,      kThemeDown,     kThemeUp,     kGameModes[0],
    kGameModes[1], kGameModes[2], kGameModes[3],  kGameModes[4],  kRubbleDepth, kRisePace,
    kSmoothFall,   kKeyRepeat,    kShowNext,      kTileSetUp,     kTileSetDown, kControls,
    kLevelCode,    kKeysPage,     kEffectsSwitch, kStretch};

/// The help picture (464 × 77) of the hovered control.
inline constexpr LayoutRect kHelpSource{0, 0, 464, 77};
inline constexpr LayoutPoint kHelpAt{174, 269};
/// The help picture shown before any control was hovered.
inline constexpr const char* kFirstHelpPicture = "hb10_en.png";

// --- Where the page draws its images -----------------------------------------

/// Sound effects: the lit words at the switch's ends, and the switch
/// itself between them (as it stands, lit while hovered).
inline constexpr LayoutPoint kEffectsOffLitAt{103, 478};
inline constexpr LayoutPoint kEffectsOnLitAt{304, 478};
inline constexpr LayoutPoint kEffectsSwitchAt{180, 487};
/// Music volume: lit buttons; the knob at (volume + kVolumeKnobX0, kVolumeKnobY).
inline constexpr LayoutPoint kVolumeDownLitAt{103, 405};
inline constexpr LayoutPoint kVolumeUpLitAt{304, 405};
inline constexpr int kVolumeKnobX0 = 168;
inline constexpr int kVolumeKnobY = 413;

/// Hover images and value labels (on/off, time, controls).
inline constexpr LayoutPoint kSmoothFallHoverAt{440, 442};
inline constexpr LayoutPoint kSmoothFallValueAt{714, 450};
inline constexpr LayoutPoint kKeyRepeatHoverAt{440, 480};
inline constexpr LayoutPoint kKeyRepeatValueAt{714, 486};
inline constexpr LayoutPoint kShowNextHoverAt{540, 111};
inline constexpr LayoutPoint kShowNextValueAt{576, 144};
inline constexpr LayoutPoint kTimeLimitHoverAt{540, 173};
inline constexpr LayoutPoint kTimeLimitValueAt{576, 207};
inline constexpr LayoutPoint kAnimatedTilesHoverAt{540, 237};
inline constexpr LayoutPoint kAnimatedTilesValueAt{655, 278};
inline constexpr LayoutPoint kAmbientHoverAt{11, 235};
inline constexpr LayoutPoint kAmbientValueAt{72, 291};
inline constexpr LayoutPoint kStretchHoverAt{90, 560};
inline constexpr LayoutPoint kStretchValueAt{290, 561};

/// Tile set: lit arrows and the preview (column "STB" of the preview strip).
inline constexpr LayoutPoint kTileSetUpLitAt{731, 49};
inline constexpr LayoutPoint kTileSetDownLitAt{731, 213};
inline constexpr LayoutPoint kTileSetPreviewAt{714, 117};

/// Background theme: the preview (a cell of "scrtxt_en.png") and lit arrows.
inline constexpr LayoutPoint kThemePreviewAt{16, 23};
inline constexpr LayoutPoint kThemeDownLitAt{249, 28};
inline constexpr LayoutPoint kThemeUpLitAt{249, 97};

/// Game mode: check mark of the selected mode, name highlights of the
/// hovered one.
inline constexpr std::array<LayoutPoint, 5> kModeCheckAt{
    {{488, 89}, {488, 125}, {488, 159}, {488, 194}, {488, 231}}};
inline constexpr std::array<LayoutPoint, 5> kModeHoverAt{
    {{353, 83}, {353, 118}, {353, 153}, {353, 188}, {353, 223}}};

/// Stepper values, written with the bitmap font.
inline constexpr LayoutPoint kRubbleDepthValueAt{300, 198};
inline constexpr LayoutPoint kRisePaceValueAt{300, 235};

/// Hold: check mark when on; hover image.
inline constexpr LayoutPoint kHoldCheckAt{738, 520};
inline constexpr LayoutPoint kHoldHoverAt{447, 522};

/// Control scheme: hover image and the value label of each scheme.
inline constexpr LayoutPoint kControlsHoverAt{448, 413};
inline constexpr LayoutPoint kMouseLabelAt{678, 416};
inline constexpr LayoutPoint kKeyboardLabelAt{675, 416};
inline constexpr LayoutPoint kBothLabelAt{648, 416};

/// Caption over the control settings.
inline constexpr LayoutPoint kControlsCaptionAt{438, 369};

/// Level code: hover image and the six selector symbols.
inline constexpr LayoutPoint kLevelCodeHoverAt{540, 46};
[[nodiscard]] constexpr LayoutPoint levelCodeSymbolAt(int selector) {
    return {577 + 20 * selector, 76};
}
/// What the code spells ("Level n" or "no such code"), on the caption's row
/// and ending at kLevelCodeLabelRight: the label `widthPx` wide starts at
/// levelCodeLabelAt(widthPx).
inline constexpr int kLevelCodeLabelRight = 726;
inline constexpr int kLevelCodeLabelTop = 49;
[[nodiscard]] constexpr LayoutPoint levelCodeLabelAt(int widthPx) {
    return {kLevelCodeLabelRight - widthPx, kLevelCodeLabelTop};
}
/// The mark (the slider knob, 13 × 9) under the symbol the keyboard steps.
[[nodiscard]] constexpr LayoutPoint levelCodeMarkAt(int selector) {
    return {580 + 20 * selector, 99};
}

/// Leave-page button: the lit back button of the main-menu highlights
/// (one row shorter than title::kBackLitSource) drawn here.
inline constexpr LayoutRect kLeaveLitSource{5, 550, 49, 598};
inline constexpr LayoutPoint kLeaveLitAt{750, 548};

} // namespace plorix::layout::options
