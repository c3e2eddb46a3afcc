#pragma once
// Where pictures name the keys of play. The player may bind other keys, so
// no picture carries a key's name: the pause banner, the hold button, the
// hold help card, three instructions pages and three tutorial cards each
// leave a slot, and the game draws there the name of the key bound now,
// taken from the key-name sheet ("keylabels_en.png"). The data generator
// paints the pictures around these slots and the sheet's cells from these
// same rectangles.

#include "game/layout/keys_layout.h"
#include "game/layout/layout_rect.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace plorix::layout::key_labels {

/// The keys the pictures name: the bindable actions, the other turn, the
/// hard drop and the upright-T turn. A picture names the key that play
/// reads for the action, so a key another action has taken is named for
/// that action only.
enum class BoundKey {
    moveLeft,
    moveRight,
    turn,
    turnOther,
    softDrop,
    hardDrop,
    hold,
    pause,
    armTeeTurn
};
inline constexpr int kBoundKeyCount = 9;

/// The game key code of each BoundKey in a new game, for pictures that show
/// the keys as a new player has them (the generator's review screens).
inline constexpr std::array<std::int32_t, kBoundKeyCount> kShippedKeyCodes{29, 28,  26, 333, 27,
                                                                           40, 444, 15, 555};

[[nodiscard]] constexpr std::int32_t shippedKeyCode(BoundKey key) {
    return kShippedKeyCodes[static_cast<std::size_t>(key)];
}

// --- Sheet ("keylabels_en.png") ----------------------------------------------

/// The looks a key's name comes in, each a grid of cells on the sheet:
/// - cap: a key cap, centred in its cell, for tables and the tutorial's
///   pictures;
/// - inLine: a smaller key cap at its cell's left, ending a line of text;
/// - caption: the hold button's caption line, centred.
enum class LabelStyle { cap, inLine, caption };
inline constexpr int kLabelStyleCount = 3;

/// Cell `index` of every grid holds the name of keys::kGameKeys[index], so
/// a sheet in another language only changes the names painted.
inline constexpr int kNameCount = static_cast<int>(keys::kGameKeys.size());

/// Cells of one look: their size, and how many stand in a row.
struct LabelGrid {
    LayoutSize cell;
    int perRow = 1;
};
inline constexpr std::array<LabelGrid, kLabelStyleCount> kGrids{{
    {{96, 28}, 8},
    {{68, 20}, 11},
    {{56, 16}, 13},
}};
/// Space between neighbouring cells, so that a scaled draw of one cell
/// never picks up its neighbour's edge.
inline constexpr int kCellGapPx = 4;

[[nodiscard]] constexpr const LabelGrid& gridOf(LabelStyle style) {
    return kGrids[static_cast<std::size_t>(style)];
}

[[nodiscard]] constexpr LayoutSize cellSize(LabelStyle style) {
    return gridOf(style).cell;
}

/// Height of the grid of `style`, gap below included.
[[nodiscard]] constexpr int gridHeightPx(LabelStyle style) {
    const LabelGrid& grid = gridOf(style);
    const int rows = (kNameCount + grid.perRow - 1) / grid.perRow;
    return rows * (grid.cell.height + kCellGapPx);
}

/// The grids lie one under the other, in the order of LabelStyle.
[[nodiscard]] constexpr int gridTopPx(LabelStyle style) {
    int top = 0;
    for (int s = 0; s < static_cast<int>(style); ++s) {
        top += gridHeightPx(static_cast<LabelStyle>(s));
    }
    return top;
}

/// The cell with the name of keys::kGameKeys[index] in `style`.
[[nodiscard]] constexpr LayoutRect labelSource(LabelStyle style, int index) {
    const LabelGrid& grid = gridOf(style);
    const int column = index % grid.perRow;
    const int row = index / grid.perRow;
    return rectAt({column * (grid.cell.width + kCellGapPx),
                   gridTopPx(style) + row * (grid.cell.height + kCellGapPx)},
                  grid.cell);
}

/// The smallest sheet that holds every cell.
[[nodiscard]] constexpr LayoutSize sheetExtent() {
    LayoutSize extent{};
    for (int s = 0; s < kLabelStyleCount; ++s) {
        const LayoutRect last = labelSource(static_cast<LabelStyle>(s), kNameCount - 1);
        const LabelGrid& grid = kGrids[static_cast<std::size_t>(s)];
        const int rightPx = (grid.perRow - 1) * (grid.cell.width + kCellGapPx) + grid.cell.width;
        extent = cover(extent, {rightPx, last.bottom});
    }
    return extent;
}

// --- Slots ----------------------------------------------------------------------

/// A place a picture leaves for the name of `key`, as big as a cell of
/// `style`, at `at` in the picture's own pixels.
struct KeySlot {
    BoundKey key = BoundKey::moveLeft;
    LabelStyle style = LabelStyle::cap;
    LayoutPoint at;

    [[nodiscard]] constexpr LayoutRect area() const { return rectAt(at, cellSize(style)); }
    /// The screen area it covers in a picture drawn at `pictureAt`.
    [[nodiscard]] constexpr LayoutRect onScreen(LayoutPoint pictureAt) const {
        return rectAt({pictureAt.x + at.x, pictureAt.y + at.y}, cellSize(style));
    }
};

/// The pause banners ("pause.png", "pause1.png"): "Press the pause button
/// or [key]". The game-over banners have no slot.
inline constexpr std::array<KeySlot, 1> kPauseBannerSlots{{
    {BoundKey::pause, LabelStyle::inLine, {170, 70}},
}};

/// The hold button (play::kHoldButtonSource, in the button's own pixels):
/// "HOLD" over the hold key's name, which has a line of its own with room
/// round it.
inline constexpr std::array<KeySlot, 1> kHoldButtonSlots{{
    {BoundKey::hold, LabelStyle::caption, {4, 76}},
}};

/// The hold option's help card ("hb24_en.png"): its first line ends
/// "click HOLD or press [key]".
inline constexpr std::array<KeySlot, 1> kHoldHelpSlots{{
    {BoundKey::hold, LabelStyle::inLine, {320, 29}},
}};

/// The instructions' key table (page index 2): a row per key, the key's
/// cap at the row's left, the action and what it does beside it. The
/// first rows name the keys of play; the last names Escape, which always
/// leaves the game, in the same look.
inline constexpr int kKeyTableRows = 10;
inline constexpr int kKeyTablePage = 2;
[[nodiscard]] constexpr LayoutPoint keyTableCapAt(int row) {
    return {120, 135 + 29 * row};
}
inline constexpr std::array<KeySlot, kBoundKeyCount> kKeyTableSlots{{
    {BoundKey::moveLeft, LabelStyle::cap, keyTableCapAt(0)},
    {BoundKey::moveRight, LabelStyle::cap, keyTableCapAt(1)},
    {BoundKey::turn, LabelStyle::cap, keyTableCapAt(2)},
    {BoundKey::turnOther, LabelStyle::cap, keyTableCapAt(3)},
    {BoundKey::softDrop, LabelStyle::cap, keyTableCapAt(4)},
    {BoundKey::hardDrop, LabelStyle::cap, keyTableCapAt(5)},
    {BoundKey::hold, LabelStyle::cap, keyTableCapAt(6)},
    {BoundKey::pause, LabelStyle::cap, keyTableCapAt(7)},
    {BoundKey::armTeeTurn, LabelStyle::cap, keyTableCapAt(8)},
}};

/// The instructions' hold page (index 3): the hold key under the pictured
/// HOLD button.
inline constexpr int kHoldPage = 3;
inline constexpr std::array<KeySlot, 1> kHoldPageSlots{{
    {BoundKey::hold, LabelStyle::cap, {142, 443}},
}};

/// The instructions' last page (index 15): the first line of its first
/// paragraph ends "click the pause button or press [key]".
inline constexpr int kPausePage = 15;
inline constexpr std::array<KeySlot, 1> kPausePageSlots{{
    {BoundKey::pause, LabelStyle::inLine, {333, 148}},
}};

/// The slots of instructions page `page` (0 to 15); none on most pages.
[[nodiscard]] constexpr std::span<const KeySlot> instructionPageSlots(int page) {
    switch (page) {
    case kKeyTablePage:
        return kKeyTableSlots;
    case kHoldPage:
        return kHoldPageSlots;
    case kPausePage:
        return kPausePageSlots;
    default:
        return {};
    }
}

/// Tutorial cards, in card pixels (play::kTutorialCardSource). The first
/// card sets the move keys beside its well and the turn key under the
/// right one; the second the two drop keys left of its well; the fourth
/// the hold key under its HOLD box and the pause key under its pause sign.
inline constexpr std::array<KeySlot, 3> kMoveCardSlots{{
    {BoundKey::moveLeft, LabelStyle::cap, {40, 95}},
    {BoundKey::moveRight, LabelStyle::cap, {320, 95}},
    {BoundKey::turn, LabelStyle::cap, {320, 147}},
}};
inline constexpr std::array<KeySlot, 2> kDropCardSlots{{
    {BoundKey::softDrop, LabelStyle::cap, {40, 95}},
    {BoundKey::hardDrop, LabelStyle::cap, {40, 147}},
}};
inline constexpr std::array<KeySlot, 2> kHoldCardSlots{{
    {BoundKey::hold, LabelStyle::cap, {168, 183}},
    {BoundKey::pause, LabelStyle::cap, {289, 183}},
}};

/// The slots of tutorial card `step` (0 to 3); none on the third.
[[nodiscard]] constexpr std::span<const KeySlot> tutorialCardSlots(int step) {
    switch (step) {
    case 0:
        return kMoveCardSlots;
    case 1:
        return kDropCardSlots;
    case 3:
        return kHoldCardSlots;
    default:
        return {};
    }
}

} // namespace plorix::layout::key_labels
