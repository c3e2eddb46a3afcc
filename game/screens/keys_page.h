#pragma once
// The keys and handling page of the title screen (`menuPage`
// kMenuPageKeys), opened from the options page's "Keys and handling"
// control. On the left the eight actions with their keys: a press on a
// row waits for the next key, which becomes the action's key at once (and
// is stored at once); Escape cancels the wait, a key that cannot be bound
// leaves the wait on and says so for a while. On the right the handling: three
// steppers (auto-shift delay and rate, soft-drop speed) and two switches
// (ghost piece, classic hold), each change used and stored at once. Each
// side's "Defaults" restores its shipped values; the back button and
// Escape return to the options page.

#include "engine/app/input_events.h"
#include "game/saved/key_bindings.h"
#include "game/world/keys_page_state.h"
#include "game/world/menu_pages.h"

#include <array>
#include <cstdint>

namespace plorix {

struct GameState;
struct GameWorld;

/// `hoverId` of the page's key rows and handling rows (the first row's;
/// the others follow in order) and of its two "Defaults" controls; its
/// back button has the other pages' back id (kBackHoverId).
inline constexpr std::int32_t kKeysRowHoverId = 4001;
inline constexpr std::int32_t kKeysDefaultsHoverId = 4010;
inline constexpr std::int32_t kHandlingRowHoverId = 4011;
inline constexpr std::int32_t kHandlingDefaultsHoverId = 4020;

/// How long the refused label shows after a key that cannot be bound.
inline constexpr std::uint32_t kKeyRefusedShowMs = 1200;

/// The hover id of the row or control under the pointer on the keys page,
/// 0 for none.
[[nodiscard]] std::int32_t keysPageHover(const GameState& state);

/// The hover id of item `item` of layout::keys::kHitsInScreenOrder, and
/// the item of hover id `id` (0 and -1 for what is none of the page's):
/// a highlight moved through the page sets `hoverId` to the one and acts
/// with keysPageActivate on the other.
[[nodiscard]] std::int32_t keysPageItemHoverId(int item);
[[nodiscard]] int keysPageItemOfHover(std::int32_t id);

/// Every frame, on the keys page only: sets `state.hoverId` to the row or
/// control under the pointer (keysPageHover), with the hover sound when the
/// pointer enters one other than the one it was on.
void keysPageHoverStep(GameWorld& world);

/// True while a row waits for a key: every key then belongs to the page
/// (Return, Space and the arrows included), so nothing else may act on it.
[[nodiscard]] bool keysPageWaiting(const GameWorld& world);

/// Opens the page from the options page, once the options page has stored
/// what it keeps until it is left. A missing page picture is reported.
void openKeysPage(GameWorld& world);

/// Acts on item `item` of layout::keys::kHitsInScreenOrder as a press in
/// the middle of it would: a key row waits, a stepper steps up (wrapping
/// round), a switch flips. False for an item outside the list, or when the
/// options picture is missing on the way back.
bool keysPageActivate(GameWorld& world, int item);

/// Left or Right on the stepper under the pointer (where the highlight
/// stands it): one step down (`direction` < 0) or up, stopping at the
/// ends. False when no stepper is there.
bool keysPageStep(GameWorld& world, int direction);

/// Once per press of the left button: acts on the item under the pointer.
/// A stepper's arrows step their way and stop at the ends; a press
/// elsewhere on its row steps up and wraps round.
[[nodiscard]] OptionsPress keysPageClick(GameWorld& world);

/// Every frame the window has focus, before the frame's Escape step: on
/// the keys page, Escape cancels a wait or returns to the options page
/// (and is used up); while a row waits, a key newly down is bound or
/// refused. `keys` may be null (every key up).
void keysPageKeyStep(GameWorld& world, const VoZerada::ZuKeyState* keys, std::uint32_t nowMs);

/// Draws the page over its picture: the hovered row or control lit (a lit
/// handling row with its help below the rows), each action's key name or
/// the waiting or refused label, the handling values and switches.
void drawKeysPage(const GameWorld& world);

} // namespace plorix
