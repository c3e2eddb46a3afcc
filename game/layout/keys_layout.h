#pragma once
// The keys and handling page ("keys_en.png"): the key rows on the left,
// the handling rows on the right, where the page draws key names, values
// and switches, and the cells of its sheet ("keysheet_en.png"). The data
// generator paints the page and the sheet from these same rectangles.

#include "game/layout/layout_rect.h"
#include "game/layout/marked_text.h"
#include "game/layout/title_layout.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace plorix::layout::keys {

/// The actions the page binds, in screen order from the top.
inline constexpr int kActionCount = 8;
inline constexpr std::array<std::string_view, kActionCount> kActionCaptions{
    N_("Move left"), N_("Move right"), N_("Turn"), N_("Turn the other way"),
    N_("Soft drop"), N_("Hard drop"),  N_("Hold"), N_("Pause")};

/// The handling rows, in screen order from the top: the first
/// kStepperCount step a value, the others are switches.
inline constexpr int kHandlingCount = 5;
inline constexpr int kStepperCount = 3;
inline constexpr std::array<std::string_view, kHandlingCount> kHandlingCaptions{
    N_("Auto-shift delay"), N_("Auto-shift rate"), N_("Soft drop speed"), N_("Ghost piece"),
    N_("Classic hold")};

/// What each handling row does, shown below the rows while it is lit.
inline constexpr std::array<std::string_view, kHandlingCount> kHandlingHelp{
    N_("How long a move key is held before the piece starts to slide on its own. Shorter feels "
       "quicker; longer forgives a slow tap."),
    N_("How fast a sliding piece crosses the well, in milliseconds per cell. At 0 it goes straight "
       "to the wall."),
    N_("How many rows a second the piece falls while the soft drop key is held. Instant sends it "
       "straight down, and it lands on the fall clock's next beat."),
    N_("Show a faint copy of the falling piece where it will land."),
    N_("Off: hold puts the falling piece aside, once per piece. On: hold swaps the next piece with "
       "the held one, as in earlier versions of the game.")};

/// A key of the game-key table: its game key code and the name the page
/// shows, in English. A letter or a digit names itself in every language;
/// the other names are marked for the pictures' catalogues.
struct KeyName {
    std::int32_t code = 0;
    std::string_view name;
};

/// Every key that has a game key code, in the order of the sheet's name
/// cells. Which of them may be bound is the key bindings' rule.
// clang-format off
inline constexpr std::array<KeyName, 46> kGameKeys{{
    {29, N_("Left arrow")},   {28, N_("Right arrow")},
    {26, N_("Up arrow")},     {27, N_("Down arrow")},
    {40, N_("Space")},        {41, N_("Left Ctrl")},
    {99, N_("Backspace")},    {444, N_("Tab")},
    {333, N_("End")},         {555, N_("Delete")},
    {0, "A"},                 {1, "B"},
    {2, "C"},                 {3, "D"},
    {4, "E"},                 {5, "F"},
    {6, "G"},                 {7, "H"},
    {8, "I"},                 {9, "J"},
    {10, "K"},                {11, "L"},
    {12, "M"},                {13, "N"},
    {14, "O"},                {15, "P"},
    {16, "Q"},                {17, "R"},
    {18, "S"},                {19, "T"},
    {20, "U"},                {21, "V"},
    {22, "W"},                {23, "X"},
    {24, "Y"},                {25, "Z"},
    {42, "0"},                {43, "1"},
    {44, "2"},                {45, "3"},
    {46, "4"},                {47, "5"},
    {48, "6"},                {49, "7"},
    {50, "8"},                {51, "9"},
}};
// clang-format on

// --- Screen ------------------------------------------------------------------

/// Rows on both sides share their height and pitch, so the two columns
/// line up.
inline constexpr int kRowsTopPx = 130;
inline constexpr int kRowPitchPx = 45;
inline constexpr LayoutSize kRowSize{358, 40};

/// The two panels the rows sit on.
inline constexpr LayoutRect kKeysPanelHit{16, 92, 397, 546};
inline constexpr LayoutRect kHandlingPanelHit{404, 92, 785, 546};

/// Key row `action` (0 to kActionCount - 1): the whole bar takes the
/// pointer (inclusive).
[[nodiscard]] constexpr LayoutRect rowHit(int action) {
    const int top = kRowsTopPx + kRowPitchPx * action;
    return {28, top, 28 + kRowSize.width - 1, top + kRowSize.height - 1};
}
/// Where the lit row (rowLitSource) is drawn over row `action`.
[[nodiscard]] constexpr LayoutPoint rowLitAt(int action) {
    return rowHit(action).topLeft();
}

/// A key name, the waiting label and the refused label share this size.
inline constexpr LayoutSize kNameCellSize{150, 28};
/// Where the key's name (or the waiting or refused label) of row `action`
/// is drawn: inside the key box at the row's right.
[[nodiscard]] constexpr LayoutPoint keyNameAt(int action) {
    const LayoutRect row = rowHit(action);
    return {row.right - 8 - kNameCellSize.width + 1, row.top + 6};
}

/// Handling row `row` (0 to kHandlingCount - 1), level with key row `row`.
[[nodiscard]] constexpr LayoutRect handlingRowHit(int row) {
    const int top = kRowsTopPx + kRowPitchPx * row;
    return {416, top, 416 + kRowSize.width - 1, top + kRowSize.height - 1};
}

/// A stepper row's parts: "up" at the row's right, the value box left of
/// it, "down" left of the box. A press on the row elsewhere steps up and
/// wraps round at the end.
inline constexpr LayoutSize kStepButtonSize{28, 28};
inline constexpr LayoutSize kValueBoxSize{100, 30};
[[nodiscard]] constexpr LayoutRect stepUpHit(int row) {
    const LayoutRect r = handlingRowHit(row);
    return {r.right - 8 - kStepButtonSize.width + 1, r.top + 6, r.right - 8, r.top + 33};
}
[[nodiscard]] constexpr LayoutRect valueBoxHit(int row) {
    const int right = stepUpHit(row).left - 5;
    const int top = handlingRowHit(row).top + 5;
    return {right - kValueBoxSize.width + 1, top, right, top + kValueBoxSize.height - 1};
}
[[nodiscard]] constexpr LayoutRect stepDownHit(int row) {
    const int right = valueBoxHit(row).left - 5;
    return {right - kStepButtonSize.width + 1, stepUpHit(row).top, right, stepUpHit(row).bottom};
}

/// A switch row's switch, drawn at the row's right as it stands.
inline constexpr LayoutSize kSwitchSize{64, 26};
[[nodiscard]] constexpr LayoutPoint switchAt(int row) {
    const LayoutRect r = handlingRowHit(row);
    return {r.right - 8 - kSwitchSize.width + 1, r.top + 7};
}

/// Below the handling rows: the lit row's help (handlingHelpSource) covers
/// the page's hint here.
inline constexpr LayoutSize kHelpSize{358, 108};
inline constexpr LayoutPoint kHelpAt{416, kRowsTopPx + kRowPitchPx* kHandlingCount + 8};

/// The two "Defaults" controls, one under each panel's rows: the first
/// restores the shipped keys, the second the shipped handling.
inline constexpr LayoutSize kDefaultsSize{160, 40};
inline constexpr LayoutRect kDefaultsHit{127, 496, 127 + kDefaultsSize.width - 1,
                                         496 + kDefaultsSize.height - 1};
inline constexpr LayoutRect kHandlingDefaultsHit{515, 496, 515 + kDefaultsSize.width - 1,
                                                 496 + kDefaultsSize.height - 1};
/// The back button: the same place and look as the other pages' back button.
inline constexpr LayoutRect kBackHit = title::kBackHit;

/// Every row and control in screen order, column by column: the key rows,
/// their Defaults, the handling rows, their Defaults, back. A highlight
/// moves through the page in this order.
inline constexpr int kKeysDefaultsItem = kActionCount;
inline constexpr int kFirstHandlingItem = kActionCount + 1;
inline constexpr int kHandlingDefaultsItem = kFirstHandlingItem + kHandlingCount;
inline constexpr int kBackItem = kHandlingDefaultsItem + 1;
inline constexpr int kItemCount = kBackItem + 1;
[[nodiscard]] constexpr std::array<LayoutRect, kItemCount> hitsInScreenOrder() {
    std::array<LayoutRect, kItemCount> hits{};
    for (int a = 0; a < kActionCount; ++a) {
        hits[static_cast<std::size_t>(a)] = rowHit(a);
    }
    hits[kKeysDefaultsItem] = kDefaultsHit;
    for (int r = 0; r < kHandlingCount; ++r) {
        hits[static_cast<std::size_t>(kFirstHandlingItem + r)] = handlingRowHit(r);
    }
    hits[kHandlingDefaultsItem] = kHandlingDefaultsHit;
    hits[kBackItem] = kBackHit;
    return hits;
}
inline constexpr std::array<LayoutRect, kItemCount> kHitsInScreenOrder = hitsInScreenOrder();

// --- Sheet ("keysheet_en.png") -----------------------------------------------

/// The lit key row of action `action`, drawn over the row while it is lit.
[[nodiscard]] constexpr LayoutRect rowLitSource(int action) {
    return rectAt({0, 42 * action}, kRowSize);
}
/// The lit handling row `row`: its caption and its empty controls lit; the
/// game draws the value or the switch over it.
[[nodiscard]] constexpr LayoutRect handlingLitSource(int row) {
    return rectAt({0, 42 * (kActionCount + row)}, kRowSize);
}

/// The lit "Defaults" control (both look alike).
inline constexpr LayoutRect kDefaultsLitSource = rectAt({370, 0}, kDefaultsSize);
/// The lit "Keys and handling" control of the options page.
inline constexpr LayoutRect kKeysControlLitSource{370, 50, 538, 90};
/// "Press a key…" while a row waits for a key, and the word shown for a
/// while when the key pressed cannot be bound.
inline constexpr LayoutRect kWaitingSource = rectAt({370, 100}, kNameCellSize);
inline constexpr LayoutRect kRefusedSource = rectAt({370, 132}, kNameCellSize);

/// A value is drawn as digits, each in a cell of the same width, and its
/// unit after a gap; the two together centred in the value box.
inline constexpr LayoutSize kDigitSize{10, 24};
inline constexpr int kUnitGapPx = 4;
[[nodiscard]] constexpr LayoutRect valueDigitSource(int digit) {
    return rectAt({370 + kDigitSize.width * digit, 170}, kDigitSize);
}
/// The units: milliseconds for the auto-shift rows, rows a second for the
/// soft drop; and the word that stands for the instant soft drop.
inline constexpr LayoutRect kMillisecondsSource = rectAt({370, 200}, {24, 24});
inline constexpr LayoutRect kRowsPerSecondSource = rectAt({400, 200}, {48, 24});
inline constexpr LayoutRect kInstantSource = rectAt({370, 230}, {kValueBoxSize.width, 24});
/// The unit of the options page's music volume.
inline constexpr LayoutRect kPercentSource = rectAt({452, 200}, {18, 24});

/// Where the first digit of a `digitCount`-figure value goes in the value
/// box `box`, a unit `unitWidthPx` wide following after the gap (none for
/// 0): the two centred together.
[[nodiscard]] constexpr LayoutPoint valueDigitsIn(const LayoutRect& box, int digitCount,
                                                  int unitWidthPx) {
    const int unitPx = unitWidthPx > 0 ? kUnitGapPx + unitWidthPx : 0;
    return centredIn(box, {digitCount * kDigitSize.width + unitPx, kDigitSize.height});
}
/// The same in row `row`'s value box, its unit cell `unit` following.
[[nodiscard]] constexpr LayoutPoint valueDigitsAt(int row, int digitCount, const LayoutRect& unit) {
    return valueDigitsIn(valueBoxHit(row), digitCount, unit.width());
}
/// Where a word that stands for the whole value goes: centred in the box.
[[nodiscard]] constexpr LayoutPoint valueWordAt(int row, const LayoutRect& word) {
    return centredIn(valueBoxHit(row), word.size());
}

/// A switch as it stands.
inline constexpr LayoutRect kSwitchOffSource = rectAt({370, 260}, kSwitchSize);
inline constexpr LayoutRect kSwitchOnSource = rectAt({440, 260}, kSwitchSize);

/// The help of handling row `row` (kHandlingHelp), solid, drawn at kHelpAt.
[[nodiscard]] constexpr LayoutRect handlingHelpSource(int row) {
    return rectAt({540, 112 * row}, kHelpSize);
}

/// The name cells, four to a row below the lit rows: cell `index` holds
/// the name of kGameKeys[index].
inline constexpr int kNameCellsPerRow = 4;
inline constexpr int kNameCellsTopPx = 42 * (kActionCount + kHandlingCount) + 14;
[[nodiscard]] constexpr LayoutRect keyNameSource(int index) {
    const int column = index % kNameCellsPerRow;
    const int row = index / kNameCellsPerRow;
    return rectAt({column * 160, kNameCellsTopPx + row * 30}, kNameCellSize);
}

/// The smallest sheet that holds every cell.
[[nodiscard]] constexpr LayoutSize sheetExtent() {
    const LayoutRect lastHelp = handlingHelpSource(kHandlingCount - 1);
    const LayoutRect lastName = keyNameSource(static_cast<int>(kGameKeys.size()) - 1);
    return cover({lastHelp.right, lastHelp.bottom}, {lastName.right, lastName.bottom});
}

} // namespace plorix::layout::keys
