#pragma once
// What the highscore page and the name-entry panel show, and their drawing:
// the table in the game's type (the bitmap font), the entry panel from the
// symbol sheet (its glyph strip, digit strip and entry panel).

#include "game/layout/layout_rect.h"
#include "game/saved/highscores.h"
#include "game/saved/name_entry.h"
#include "windows_layer/sprite.h"
#include "windows_layer/texture.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace plorix {

/// The text a name or a mode label shows on the highscore page: letters
/// (codes 0 to 25) and digits (33 to 42) as themselves, a blank inside a
/// label (28), a typed space or an untyped place (32) and an emptied place
/// (255) as a space; the filler after a label (30) ends it, and any other
/// code shows nothing. Spaces at the end are dropped.
[[nodiscard]] std::string highscoreText(const NameCode& codes);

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

/// Where a row's score text of `widthPx` starts: scores are right-aligned
/// on one edge, so their digits line up.
[[nodiscard]] int scoreTextX(int widthPx);

/// Draws the five rows of the highscore page in the game's type from
/// `fontPicture` through `sprite`, in white: the score right-aligned, the
/// name and the mode label each in its column, cut to the column's width.
/// Unplayed rows stay blank.
void drawHighscoreTable(WindowsLayer::LPD3DXSPRITE sprite,
                        WindowsLayer::IDirect3DTexture9* fontPicture, const HighscoreTable& table);

} // namespace plorix
