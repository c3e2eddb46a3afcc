#pragma once
// The key-binding page ("keys_en.png"): its rows and controls in screen
// order, where the page draws the key names and labels, and the cells of
// its sheet ("keysheet_en.png") with every key's name. The data
// generator paints the page and the sheet from these same rectangles.

#include "game/layout/layout_rect.h"
#include "game/layout/title_layout.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace plorix::layout::keys {

/// The actions the page lists, in screen order from the top.
inline constexpr int kActionCount = 6;
inline constexpr std::array<std::string_view, kActionCount> kActionCaptions{
    "Move left", "Move right", "Turn", "Drop", "Pause", "Hold"};

/// A key of the game-key table: its game key code and the name the page
/// shows.
struct KeyName {
    std::int32_t code = 0;
    std::string_view name;
};

/// Every key that has a game key code, in the order of the sheet's name
/// cells. Which of them may be bound is the key bindings' rule.
inline constexpr std::array<KeyName, 46> kGameKeys{{
    {29, "Left arrow"}, {28, "Right arrow"},
    {26, "Up arrow"},   {27, "Down arrow"},
    {40, "Space"},      {41, "Left Ctrl"},
    {99, "Backspace"},  {444, "Tab"},
    {333, "End"},       {555, "Delete"},
    {0, "A"},           {1, "B"},
    {2, "C"},           {3, "D"},
    {4, "E"},           {5, "F"},
    {6, "G"},           {7, "H"},
    {8, "I"},           {9, "J"},
    {10, "K"},          {11, "L"},
    {12, "M"},          {13, "N"},
    {14, "O"},          {15, "P"},
    {16, "Q"},          {17, "R"},
    {18, "S"},          {19, "T"},
    {20, "U"},          {21, "V"},
    {22, "W"},          {23, "X"},
    {24, "Y"},          {25, "Z"},
    {42, "0"},          {43, "1"},
    {44, "2"},          {45, "3"},
    {46, "4"},          {47, "5"},
    {48, "6"},          {49, "7"},
    {50, "8"},          {51, "9"},
}};

// --- Screen ------------------------------------------------------------------

/// Row `action` (0 to 5): the whole bar takes the pointer (inclusive).
[[nodiscard]] constexpr LayoutRect rowHit(int action) {
    const int top = 138 + 54 * action;
    return {170, top, 629, top + 45};
}
/// Where the lit row (rowLitSource) is drawn over row `action`.
[[nodiscard]] constexpr LayoutPoint rowLitAt(int action) {
    return rowHit(action).topLeft();
}
/// Where the key's name (or the waiting or refused label) of row `action`
/// is drawn: inside the key box at the row's right.
[[nodiscard]] constexpr LayoutPoint keyNameAt(int action) {
    return {rowHit(action).left + 262, rowHit(action).top + 9};
}

/// The "Defaults" control, below the rows.
inline constexpr LayoutRect kDefaultsHit{320, 474, 479, 517};
/// The back button: the same place and look as the other pages' back button.
inline constexpr LayoutRect kBackHit = title::kBackHit;

/// Every row and control in screen order (the six rows, Defaults, back),
/// for moving a highlight through the page.
inline constexpr std::array<LayoutRect, kActionCount + 2> kHitsInScreenOrder{
    rowHit(0), rowHit(1), rowHit(2), rowHit(3), rowHit(4), rowHit(5), kDefaultsHit, kBackHit};

// --- Sheet ("keysheet_en.png") -----------------------------------------------

/// A key name, the waiting label and the refused label share this size.
inline constexpr LayoutSize kNameCellSize{180, 28};
/// The lit row of action `action`, drawn over the row while it is hovered.
[[nodiscard]] constexpr LayoutRect rowLitSource(int action) {
    return rectAt({0, 48 * action}, {460, 46});
}
/// The lit "Defaults" control.
inline constexpr LayoutRect kDefaultsLitSource{470, 0, 630, 44};
/// The lit "Keys" control of the options page.
inline constexpr LayoutRect kKeysControlLitSource{640, 0, 781, 41};
/// "Press a key…" while a row waits for a key, and the word shown for a
/// while when the key pressed cannot be bound.
inline constexpr LayoutRect kWaitingSource = rectAt({470, 50}, kNameCellSize);
inline constexpr LayoutRect kRefusedSource = rectAt({470, 82}, kNameCellSize);

/// The name cells, four to a row below the lit rows: cell `index` holds
/// the name of kGameKeys[index].
inline constexpr int kNameCellsPerRow = 4;
[[nodiscard]] constexpr LayoutRect keyNameSource(int index) {
    const int column = index % kNameCellsPerRow;
    const int row = index / kNameCellsPerRow;
    return rectAt({column * 190, 48 * kActionCount + row * 30}, kNameCellSize);
}

/// The smallest sheet that holds every cell.
[[nodiscard]] constexpr LayoutSize sheetExtent() {
    const LayoutRect lastRow = rowLitSource(kActionCount - 1);
    LayoutSize e = cover({kKeysControlLitSource.right, lastRow.bottom},
                         {kRefusedSource.right, kRefusedSource.bottom});
    const LayoutRect last = keyNameSource(static_cast<int>(kGameKeys.size()) - 1);
    return cover(e, {last.right, last.bottom});
}

} // namespace plorix::layout::keys
