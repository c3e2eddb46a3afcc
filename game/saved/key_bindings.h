#pragma once
// Which key does what: the eight play actions the player may bind, their
// shipped keys, the rules of binding (one key, one action; the hidden
// sequences' letters and keys without a game key code refused), the names
// the key-binding page shows, and the settings the bindings live in.

#include "game/layout/keys_layout.h"
#include "game/saved/save_store.h"
#include "game/saved/startup_settings.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace plorix {

struct GameState;

/// The bindable actions, in the page's order. `drop` is the soft drop.
enum class KeyAction { moveLeft, moveRight, turn, turnOther, drop, hardDrop, hold, pause };
inline constexpr std::size_t kKeyActionCount = layout::keys::kActionCount;

/// Game key code per action, indexed by KeyAction.
using KeyBindings = std::array<std::int32_t, kKeyActionCount>;

/// The keys the game ships with: the arrows, End for the other turn, Space
/// for the hard drop, Tab to hold and P to pause.
inline constexpr KeyBindings kShippedKeyBindings{29, 28, 26, 333, 27, 40, 444, 15};

/// The settings key of each action, indexed by KeyAction.
inline constexpr std::array<std::string_view, kKeyActionCount> kKeyActionSettings{
    settings_key::kMoveLeftKey,  settings_key::kMoveRightKey, settings_key::kTurnKey,
    settings_key::kTurnOtherKey, settings_key::kDropKey,      settings_key::kHardDropKey,
    settings_key::kHoldKey,      settings_key::kPauseKey};

/// The order in which the actions claim their keys when a stored set is
/// made usable: the six whose keys older settings files hold come first,
/// so a key the player bound there is never taken by an action added
/// since.
inline constexpr std::array<KeyAction, kKeyActionCount> kKeyClaimOrder{
    KeyAction::moveLeft, KeyAction::moveRight, KeyAction::turn,      KeyAction::drop,
    KeyAction::pause,    KeyAction::hold,      KeyAction::turnOther, KeyAction::hardDrop};

[[nodiscard]] constexpr std::size_t actionIndex(KeyAction action) {
    return static_cast<std::size_t>(action);
}

/// True for a key of the game-key table (layout::keys::kGameKeys).
[[nodiscard]] bool isGameKeyCode(std::int32_t code);

/// True for a letter of the hidden sequences: typing them in a game is
/// kept for the sequences, so the page does not bind them.
[[nodiscard]] bool isReservedKeyCode(std::int32_t code);

/// True for a key the page binds: a key of the game-key table that is not
/// reserved.
[[nodiscard]] bool isBindableKeyCode(std::int32_t code);

/// The English name the page shows for `code` ("Left arrow", "Space",
/// "Left Ctrl", "F", "7", "Tab", "End", "Delete", "Backspace" …); empty
/// for a code outside the game-key table.
[[nodiscard]] std::string_view keyName(std::int32_t code);

/// Index of `code` in layout::keys::kGameKeys (its name cell on the
/// page's sheet), or -1 for a code outside the table.
[[nodiscard]] int gameKeyIndex(std::int32_t code);

/// What binding a key did.
enum class BindOutcome {
    bound,   ///< the action has the key; nothing else changed
    swapped, ///< the key was another action's: that action took the old key
    refused  ///< the key cannot be bound; nothing changed
};

/// Gives `action` the key `code`. A key already bound to another action
/// swaps the two actions' keys, so every action keeps exactly one key.
[[nodiscard]] BindOutcome bindKey(KeyBindings& bindings, KeyAction action, std::int32_t code);

/// A set as the game can use it: every key bindable (in the game-key
/// table, no letter of a hidden word), no key twice. Each action keeps its
/// key when that key is bindable and no action before it in
/// kKeyClaimOrder has it; every other action gets its shipped key when
/// that is still free, otherwise the first shipped key still free.
[[nodiscard]] KeyBindings usableKeyBindings(const KeyBindings& bindings);

/// The bindings stored in the settings file, made usable (usableKeyBindings);
/// a missing key gives the shipped key.
[[nodiscard]] KeyBindings readKeyBindings(const SaveStore& store);

/// Writes every action's key, so the file holds the whole set as it is
/// used (a hand-edited file's unusable codes included). False when a write
/// failed.
bool storeKeyBindings(const SaveStore& store, const KeyBindings& bindings);

/// The bindings play uses now.
[[nodiscard]] KeyBindings keyBindingsOf(const GameState& state);

/// Hands `bindings` to play.
void applyKeyBindings(const KeyBindings& bindings, GameState& state);

} // namespace plorix
