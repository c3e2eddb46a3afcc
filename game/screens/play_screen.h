#pragma once
// The play screen of a running game, drawn once per frame: the backdrop,
// the ambient animations, the well and the falling piece (or, while paused
// or over, the pause or game-over banner), the frame picture, the preview
// and held pieces, the score board, the buttons, the flying cells, the
// particles, the sweep, the level code, the tutorial overlay and, on top of
// everything, the pointer. Everything goes
// through the game's one sprite on the 800 × 600 logical screen; the
// caller opens and closes the frame's sprite pass (Begin, End).

#include "game/layout/play_screen_layout.h"
#include "game/world/game_world.h"
#include "windows_layer/sprite.h"
#include "windows_layer/texture.h"

#include <array>
#include <cstdint>
#include <optional>

namespace plorix {

/// Digit slots of a score-board number field.
inline constexpr int kNumberFieldSlots = layout::play::kNumberSlots;

/// The digit (0 to 9) each of the six slots shows for `value`: the decimal
/// text right-aligned with leading zeros. A text longer than six digits is
/// cut to its first six. Nothing for a negative value, which is not shown.
[[nodiscard]] std::optional<std::array<int, kNumberFieldSlots>>
numberFieldDigits(std::int32_t value);

/// Draws `value` into slots `firstSlot` to 5 of a six-slot field whose slot
/// n lies at (xPx + 14 n, yPx): firstSlot 0 shows six digits, 3 the last
/// three of the six. The digits come from colour row `digitRow` (0 to 17)
/// of `digitSheet` (a stone picture). A negative value, or a null sprite,
/// draws nothing; a null sheet draws nothing either. Call inside a sprite
/// pass.
void drawNumber(WindowsLayer::LPD3DXSPRITE sprite, WindowsLayer::IDirect3DTexture9* digitSheet,
                int digitRow, int firstSlot, std::int32_t value, int xPx, int yPx);

/// The three layers of falling stars. When the game is not paused and the
/// play clock's 80 ms tick has opened the gate since the last call, every
/// star moves down by 1, 2 or 3 pixels (layer one to three); a star that
/// has reached the bottom (y ≥ 600) starts again at the top at x = rand()
/// mod 899 from the C library's generator. The gate is closed again by
/// every call. Then every star is drawn at its place in the current star
/// frame. Call inside a sprite pass.
void drawStars(GameWorld& world);

/// The play screen but its pointer, and the pointer: cards the flow lays
/// over the play screen go between them. drawPlayScreen draws both.
void drawPlayScreenUnderPointer(GameWorld& world, double frameTimeSeconds);
void drawPlayScreenPointer(const GameWorld& world);

/// Draws the whole play screen of `world` for this frame and steps its
/// particles by `frameTimeSeconds` (the frame's elapsed time). Call inside
/// the frame's one sprite pass; nothing is drawn without a sprite. While
/// the hidden tile extra runs it switches the tile style to the extra's
/// column, as the extra asks.
void drawPlayScreen(GameWorld& world, double frameTimeSeconds);

} // namespace plorix
