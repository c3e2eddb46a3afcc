#pragma once
// What the highscore page and the name-entry panel show, and their drawing
// from the symbol sheet (its glyph strip, digit strip and entry panel).

#include "game/layout/layout_rect.h"
#include "game/saved/highscores.h"
#include "game/saved/name_entry.h"
#include "windows_layer/sprite.h"
#include "windows_layer/texture.h"

#include <array>
#include <cstdint>
#include <optional>

namespace plorix {

/// Digit cells of a score on the highscore page.
inline constexpr int kScoreDigitCells = 6;
/// For each of the six cells, left to right, the digit drawn there or -1
/// for an empty cell: the decimal text right-aligned, so a score of k
/// digits (1 to 6) fills the last k cells; a longer text (a million or
/// more) shows its first six characters. A minus sign leaves its cell empty.
[[nodiscard]] std::array<int, kScoreDigitCells> scoreDigitCells(std::int32_t score);

/// The cell of the tiles picture drawn for a character code on the
/// highscore page: codes 0 to 26 their own glyph, the digits 33 to 42 their
/// digit; every other code draws nothing.
[[nodiscard]] std::optional<layout::LayoutRect> highscorePageCell(std::uint8_t code);

/// The cell drawn for a character code in the entry panel: 32 shows the
/// blank glyph 28 at a place not typed yet and nothing at a typed one (a
/// space), codes 0 to 30 their own glyph, the digits their digit, anything
/// else nothing.
[[nodiscard]] std::optional<layout::LayoutRect> nameEntryCell(std::uint8_t code, bool typed);

/// Draws the name-entry panel, the first ten characters of the name and,
/// while another one can be typed, the cursor at the place it goes to,
/// from `symbolSheet` (the tiles picture) through `sprite`, in white.
/// Nothing for a null sprite; a null or unloaded sheet draws nothing.
void drawNameEntry(WindowsLayer::LPD3DXSPRITE sprite, WindowsLayer::IDirect3DTexture9* symbolSheet,
                   const NameEntry& entry);

/// True for a row no result has filled yet (a new mode's table): score 0
/// and nothing stored for the name. The page leaves it blank.
[[nodiscard]] bool isUnplayedRow(const HighscoreRow& row);

/// Draws the five rows of the highscore page (score, name and mode label)
/// from `symbolSheet` through `sprite`, in white; unplayed rows stay
/// blank.
void drawHighscoreTable(WindowsLayer::LPD3DXSPRITE sprite,
                        WindowsLayer::IDirect3DTexture9* symbolSheet, const HighscoreTable& table);

} // namespace plorix
