#pragma once
// The names of the keys bound now, set into the slots that pictures leave
// for them (key_labels_layout.h): a rebound key is named wherever a picture
// tells the player which key does what.

#include "game/layout/key_labels_layout.h"
#include "game/play/game_state.h"
#include "windows_layer/sprite.h"
#include "windows_layer/texture.h"

#include <cstdint>
#include <optional>
#include <span>

namespace plorix {

/// The game key code that play reads for `key` in `state`; -1 for an
/// action whose key another action has taken.
[[nodiscard]] std::int32_t boundKeyCode(const GameState& state, layout::key_labels::BoundKey key);

/// The cell of the key-name sheet that names the key bound to `slot`'s key
/// in the slot's look; nothing for a key the sheet has no name for.
[[nodiscard]] std::optional<layout::LayoutRect>
boundKeyLabel(const GameState& state, const layout::key_labels::KeySlot& slot);

/// Draws, for each slot of a picture drawn at `pictureAt`, the name of the
/// key bound now from `sheet`; a key without a name leaves its slot empty.
/// Call inside a sprite pass.
void drawKeyLabels(WindowsLayer::LPD3DXSPRITE sprite, WindowsLayer::IDirect3DTexture9* sheet,
                   const GameState& state, std::span<const layout::key_labels::KeySlot> slots,
                   layout::LayoutPoint pictureAt);

} // namespace plorix
