/*
 * Keeps one distinct bindable key per action while a set moves between the settings file, a
 * rebinding and the running game. Stored numbers pass through usableKeyBindings, which repairs
 * them, and applyKeyBindings then copies a set into GameState. A rebinding goes through bindKey,
 * which edits a set in place; storing the set and applying it are separate calls.
 */
#include "game/saved/key_bindings.h"

#include "game/input/extra_sequence_words.h"
#include "game/play/game_state.h"
#include "game/saved/settings.h"

#include <algorithm>
#include <array>

namespace plorix {
namespace {

namespace keys = layout::keys;

constexpr std::int32_t kLetterA = 0;
constexpr std::int32_t kLetterZ = 25;

[[nodiscard]] bool holds(const KeyBindings& bindings, std::int32_t code) {
    return std::find(bindings.begin(), bindings.end(), code) != bindings.end();
}

} // namespace

int gameKeyIndex(std::int32_t code) {
    for (std::size_t i = 0; i < keys::kGameKeys.size(); ++i) {
        if (keys::kGameKeys[i].code == code) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

bool isGameKeyCode(std::int32_t code) {
    return gameKeyIndex(code) >= 0;
}

bool isReservedKeyCode(std::int32_t code) {
    if (code < kLetterA || code > kLetterZ) {
        return false;
    }
    // Letter codes count from A, so code 5 becomes 'F'. The comparison is with capitals, so the
    // sequence words have to be in capitals for a letter to be found.
    const char letter = static_cast<char>('A' + code);
    return std::any_of(
        kExtraSequences.begin(), kExtraSequences.end(),
        [letter](std::string_view word) { return word.find(letter) != std::string_view::npos; });
}

bool isBindableKeyCode(std::int32_t code) {
    return isGameKeyCode(code) && !isReservedKeyCode(code);
}

std::string_view keyName(std::int32_t code) {
    const int index = gameKeyIndex(code);
    return index < 0 ? std::string_view{} : keys::kGameKeys[static_cast<std::size_t>(index)].name;
}

BindOutcome bindKey(KeyBindings& bindings, KeyAction action, std::int32_t code) {
    if (!isBindableKeyCode(code)) {
        return BindOutcome::refused;
    }
    std::int32_t& own = bindings[actionIndex(action)];
    // Relies on the set having no duplicates: find stops at the first holder, so a second one
    // would keep the key. Binding an action to the key it already has finds itself and counts as
    // bound, not swapped.
    const auto other = std::find(bindings.begin(), bindings.end(), code);
    if (other == bindings.end() || &*other == &own) {
        own = code;
        return BindOutcome::bound;
    }
    *other = own;
    own = code;
    return BindOutcome::swapped;
}

KeyBindings usableKeyBindings(const KeyBindings& bindings) {
    KeyBindings usable{};
    // -1 marks an action without a key. Zero would not do, because it is the code of the letter A
    // and would make that key look taken.
    usable.fill(-1);
    std::array<bool, kKeyActionCount> kept{};
    for (const KeyAction action : kKeyClaimOrder) {
        const std::size_t a = actionIndex(action);
        kept[a] = isBindableKeyCode(bindings[a]) && !holds(usable, bindings[a]);
        usable[a] = kept[a] ? bindings[a] : -1;
    }
    // As many actions as distinct shipped keys: the actions without a key
    // never outnumber the shipped keys still free.
    for (const KeyAction action : kKeyClaimOrder) {
        const std::size_t a = actionIndex(action);
        if (kept[a]) {
            continue;
        }
        std::int32_t code = kShippedKeyBindings[a];
        // Example: moveLeft and turnOther are both stored as 333. moveLeft claims first and keeps
        // it; turnOther finds its shipped 333 taken, so the scan starts at the first shipped key
        // and takes 29 if nobody holds it. Shipped keys are not tested here, so each must itself
        // be bindable.
        for (std::size_t s = 0; holds(usable, code); ++s) {
            code = kShippedKeyBindings[s];
        }
        usable[a] = code;
    }
    return usable;
}

KeyBindings readKeyBindings(const SaveStore& store) {
    const SettingsHold readOnce(store);
    KeyBindings stored{};
    for (std::size_t a = 0; a < kKeyActionCount; ++a) {
        stored[a] = readSettingInt(store, kKeyActionSettings[a], kShippedKeyBindings[a]);
    }
    return usableKeyBindings(stored);
}

bool storeKeyBindings(const SaveStore& store, const KeyBindings& bindings) {
    std::array<SettingEntry, kKeyActionCount> entries{};
    for (std::size_t a = 0; a < kKeyActionCount; ++a) {
        entries[a] = {kKeyActionSettings[a], bindings[a]};
    }
    return writeSettingInts(store, entries);
}

KeyBindings keyBindingsOf(const GameState& state) {
    // Filled by position, so this order must follow the KeyAction enumerators.
    return {state.moveLeftKeyCode,  state.moveRightKeyCode, state.turnKeyCode,
            state.turnOtherKeyCode, state.dropKeyCode,      state.hardDropKeyCode,
            state.holdKeyCode,      state.pauseKeyCode};
}

void applyKeyBindings(const KeyBindings& bindings, GameState& state) {
    state.moveLeftKeyCode = bindings[actionIndex(KeyAction::moveLeft)];
    state.moveRightKeyCode = bindings[actionIndex(KeyAction::moveRight)];
    state.turnKeyCode = bindings[actionIndex(KeyAction::turn)];
    state.dropKeyCode = bindings[actionIndex(KeyAction::drop)];
    state.pauseKeyCode = bindings[actionIndex(KeyAction::pause)];
    state.holdKeyCode = bindings[actionIndex(KeyAction::hold)];
    state.turnOtherKeyCode = bindings[actionIndex(KeyAction::turnOther)];
    state.hardDropKeyCode = bindings[actionIndex(KeyAction::hardDrop)];
}

} // namespace plorix
