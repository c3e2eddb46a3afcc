#pragma once
// The names of the keys of play as the pictures show them: the key-name
// sheet ("keylabels_en.png"), a name in each of its looks, and text set
// against a slot that a picture leaves for the game to fill.

#include "game/layout/key_labels_layout.h"
#include "tools/assetgen/canvas.h"
#include "tools/assetgen/text.h"

#include <cairo.h>
#include <string_view>

namespace plorix::assetgen {

/// The name of `key` as the pictures show it, in the drawing language: a
/// letter or a digit as it stands, any other name translated.
[[nodiscard]] std::string_view keyNameShown(const layout::keys::KeyName& key);

/// Paints `name` in the look of `style` inside `cell`, as the sheet's cells
/// hold it: pictures that name a fixed key (Escape, Delete) beside bound
/// ones use it to look the same.
void keyLabel(cairo_t* cr, layout::key_labels::LabelStyle style, const LayoutRect& cell,
              std::string_view name);

/// Draws `text` on one line that ends just before `slot`, on the slot's
/// middle: the words that lead up to the key's name.
void textBeforeSlot(cairo_t* cr, std::string_view text, const layout::key_labels::KeySlot& slot,
                    const TextStyle& style);

/// The baseline of text of `sizePx` that stands beside a key cap filling
/// `area`.
[[nodiscard]] double baselineBeside(const LayoutRect& area, double sizePx);

} // namespace plorix::assetgen
