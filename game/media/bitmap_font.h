#pragma once
// Text in the game's bitmap font ("font2.png"): digits, upper-case and
// lower-case Latin letters, the space and the line break. Measures text for
// centring and draws it through the facade's sprite.

#include "windows_layer/sprite.h"
#include "windows_layer/texture.h"
#include "windows_layer/value_types.h"

#include <string>
#include <string_view>

namespace plorix {

/// The source rectangle of `ch` in the font picture (exclusive right and
/// bottom edges). A character without a glyph gets a rectangle whose left
/// edge (and every other edge) is -1.
[[nodiscard]] WindowsLayer::RECT glyphRect(char ch);

/// Pixels the pen advances over `text`: each glyph's width plus 8 for each
/// space, over the whole text whatever line it is on. Line breaks and
/// characters without a glyph add nothing.
[[nodiscard]] int textWidth(std::string_view text);

/// The longest start of `text` whose textWidth is at most `widthPx`.
[[nodiscard]] std::string textCutToWidth(std::string_view text, int widthPx);

/// The height used to centre `text`: 24 per line break, plus the height of
/// every glyph that is taller than all glyphs before it (letters are 21
/// pixels high, digits 18). Spaces and characters without a glyph add
/// nothing.
[[nodiscard]] int textHeight(std::string_view text);

/// Draws `text` with its top-left corner at (xPx, yPx) from `fontPicture`
/// through `sprite`, unscaled, modulated by `colour`. A negative xPx is
/// replaced by (800 - textWidth) / 2 and a negative yPx by
/// (600 - textHeight) / 2, which centres the text on the screen. A line
/// break returns the pen to the starting column, 24 pixels lower; a space
/// moves it 8 pixels; a character without a glyph is skipped without
/// moving it. Nothing is drawn for an empty text or a null sprite; a null
/// picture draws nothing. Call between the sprite's Begin and End.
void drawText(WindowsLayer::LPD3DXSPRITE sprite, WindowsLayer::IDirect3DTexture9* fontPicture,
              int xPx, int yPx, std::string_view text, WindowsLayer::D3DCOLOR colour);

} // namespace plorix
