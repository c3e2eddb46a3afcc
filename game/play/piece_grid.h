#pragma once
// A piece picture: a 4 x 4 box of characters read row by row, a space for an
// empty box cell and a letter 'A' to 'K' for a block of that kind. Box
// column 0 is the left, box row 0 the top; cell (i, j) is at i + 4 * j. The
// 16 characters are followed by a NUL so the picture is also a C string.

#include <array>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace plorix {

/// Piece number 0 to 9: 0 the bar, 1 to 6 the other shapes, 7 to 9 the
/// colour, bomb and magic cells. Selects shape, box and landing effect.
using PieceIndex = std::int32_t;

inline constexpr PieceIndex kBarIndex = 0;
inline constexpr PieceIndex kColourCellIndex = 7;
inline constexpr PieceIndex kBombCellIndex = 8;
inline constexpr PieceIndex kMagicCellIndex = 9;
inline constexpr int kPieceIndexCount = 10;

/// Game mode 0 to 4, chosen on the options page. 0 plays single-kind
/// shapes; 1 adds vanishing cells and the colour cell; 2 adds the bomb and
/// magic cells and colour matching; 3 is the clear-the-rubble goal; 4 the
/// rising floor.
using GameMode = std::int32_t;

inline constexpr int kGameModeCount = 5;

struct PieceGrid {
    static constexpr int kSide = 4;
    static constexpr int kCellCount = kSide * kSide;
    static constexpr char kEmpty = ' ';

    /// The 16 characters and the terminating NUL; an empty box by default.
    std::array<char, kCellCount + 1> chars = blankChars();

    /// The picture of `text`, 16 characters row by row. A shorter text is
    /// padded with spaces, a longer one cut at 16.
    [[nodiscard]] static constexpr PieceGrid fromPicture(std::string_view text) {
        PieceGrid grid;
        for (std::size_t k = 0; k < text.size() && k < kCellCount; ++k) {
            grid.chars[k] = text[k];
        }
        return grid;
    }

    /// Character of box column `i`, box row `j` (both 0 to 3).
    [[nodiscard]] constexpr char cell(int i, int j) const { return chars[slot(i, j)]; }
    constexpr void setCell(int i, int j, char c) { chars[slot(i, j)] = c; }

    /// The 16 characters without the NUL.
    [[nodiscard]] constexpr std::string_view picture() const {
        return {chars.data(), static_cast<std::size_t>(kCellCount)};
    }

    friend constexpr bool operator==(const PieceGrid&, const PieceGrid&) = default;

private:
    [[nodiscard]] static constexpr std::array<char, kCellCount + 1> blankChars() {
        std::array<char, kCellCount + 1> blank{};
        for (int k = 0; k < kCellCount; ++k) {
            blank[static_cast<std::size_t>(k)] = kEmpty;
        }
        blank[kCellCount] = '\0';
        return blank;
    }

    [[nodiscard]] static constexpr std::size_t slot(int i, int j) {
        assert(i >= 0 && i < kSide && j >= 0 && j < kSide);
        return static_cast<std::size_t>(i + kSide * j);
    }
};

} // namespace plorix
