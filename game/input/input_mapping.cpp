#include "game/input/input_mapping.h"

#include "game/input/control_schemes.h"
#include "game/layout/picture_names.h"
#include "game/layout/play_screen_layout.h"
#include "game/play/play_conditions.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace plorix {
namespace {

using VoZerada::ZuKeyCode;
using VoZerada::ZuKeyState;
using VoZerada::ZuMouseState;
namespace button = VoZerada::ZuMouseButton;
namespace layout_play = layout::play;

constexpr layout::LayoutSize kScreen = layout::pictures::kScreenSize;
constexpr double kScreenWidthPx = kScreen.width;
constexpr double kScreenHeightPx = kScreen.height;
constexpr std::int32_t kMaxMouseX = kScreen.width - 1;
constexpr std::int32_t kMaxMouseY = kScreen.height - 1;

/// When the menus may take a key of the table.
enum class KeyGate {
    always,
    /// "CONTROLS" 1 or 2, or a pad pressed it.
    keyboardPlay,
    /// Never: a key only play reads (End, Tab, Delete).
    playOnly,
};

struct MappedKey {
    ZuKeyCode engineKey = ZuKeyCode::Unmapped;
    std::int32_t gameCode = game_key::kNone;
    /// What `keyLatch` holds while this key's press is taken; distinct per
    /// key and never 0.
    std::int32_t latch = 0;
    KeyGate gate = KeyGate::always;
};

[[nodiscard]] constexpr ZuKeyCode digitKey(int digit) {
    return static_cast<ZuKeyCode>(VoZerada::toInt(ZuKeyCode::Digit0) + digit);
}

constexpr std::int32_t kFirstDigitLatch = 6;   // digit 9; digit 0 is 15
constexpr std::int32_t kFirstLetterLatch = 17; // A; Z is 42
constexpr int kDigitCount = 10;
constexpr int kLetterCount = 26;

/// Every key the game takes, in the order they are tested.
constexpr auto kMappedKeys = [] {
    std::array<MappedKey, 4 + 3 + 1 + kDigitCount + 2 + kLetterCount> keys{};
    std::size_t n = 0;
    keys[n++] = {ZuKeyCode::Left, game_key::kLeft, 1, KeyGate::keyboardPlay};
    keys[n++] = {ZuKeyCode::Right, game_key::kRight, 2, KeyGate::keyboardPlay};
    keys[n++] = {ZuKeyCode::Up, game_key::kUp, 3, KeyGate::keyboardPlay};
    keys[n++] = {ZuKeyCode::Down, game_key::kDown, 4, KeyGate::keyboardPlay};
    keys[n++] = {ZuKeyCode::End, game_key::kEnd, game_key::kEnd, KeyGate::playOnly};
    keys[n++] = {ZuKeyCode::Tab, game_key::kTab, game_key::kTab, KeyGate::playOnly};
    keys[n++] = {ZuKeyCode::Delete, game_key::kDelete, game_key::kDelete, KeyGate::playOnly};
    keys[n++] = {ZuKeyCode::Space, game_key::kSpace, 5, KeyGate::always};
    for (int digit = kDigitCount - 1; digit >= 0; --digit) {
        keys[n++] = {digitKey(digit), game_key::kDigit0 + digit,
                     kFirstDigitLatch + (kDigitCount - 1 - digit), KeyGate::always};
    }
    keys[n++] = {ZuKeyCode::Backspace, game_key::kBackspace, 16, KeyGate::always};
    keys[n++] = {ZuKeyCode::LeftCtrl, game_key::kLeftCtrl, 60, KeyGate::always};
    for (int letter = 0; letter < kLetterCount; ++letter) {
        keys[n++] = {letterKey(letter), game_key::kLetterA + letter, kFirstLetterLatch + letter,
                     KeyGate::always};
    }
    return keys;
}();

[[nodiscard]] bool keyboardPlays(const GameState& state) {
    return state.controls == kControlsKeyboard || state.controls == kControlsBoth;
}

[[nodiscard]] bool mousePlays(const GameState& state) {
    return state.controls == kControlsMouse || state.controls == kControlsBoth;
}

/// Whether `gate` lets a key through; `fromPad`: a gamepad pressed it, and
/// a pad plays whatever the control setting says of the keyboard.
[[nodiscard]] bool gateOpen(const GameState& state, KeyGate gate, bool fromPad) {
    switch (gate) {
    case KeyGate::always:
        return true;
    case KeyGate::keyboardPlay:
        return keyboardPlays(state) || fromPad;
    case KeyGate::playOnly:
        return false;
    }
    return false;
}

[[nodiscard]] bool pointerIn(const GameState& state, const layout::LayoutRect& hit) {
    return hit.containsInclusive(state.mouseX, state.mouseY);
}

[[nodiscard]] bool pointerOnAButton(const GameState& state) {
    return pointerIn(state, layout_play::kSwapHit) || pointerIn(state, layout_play::kCloseHit) ||
           pointerIn(state, layout_play::kPauseHit);
}

/// A flag that is raised by a press and returns to 0 when the button is up.
void followButton(std::int32_t& flag, bool pressed, bool mayRaise) {
    if (pressed) {
        if (flag == 0 && mayRaise) {
            flag = 1;
        }
    } else {
        flag = 0;
    }
}

/// A wheel flag: raised by a notch while nothing else holds it, kept for at
/// least kWheelHoldMs so that play cannot miss it.
void followWheel(GameState& state, std::int32_t& flag, bool notch, std::uint32_t nowMs) {
    if (notch) {
        if (flag == 0 && state.middleClickFlag == 0) {
            flag = 1;
            state.wheelStamp = nowMs;
        }
    } else if (flag != 0 && static_cast<std::uint32_t>(nowMs - state.wheelStamp) > kWheelHoldMs) {
        flag = 0;
    }
}

void samplePosition(GameState& state, const ZuMouseState& mouse) {
    // Truncation toward zero, as the conversion to int does.
    state.mouseX = static_cast<std::int32_t>(mouse.fx * kScreenWidthPx);
    state.mouseY = static_cast<std::int32_t>(mouse.fy * kScreenHeightPx);
    for (std::size_t b = 0; b < state.mouseButton.size(); ++b) {
        state.mouseButton[b] = mouse.down[b] ? kMouseButtonPressed : 0;
    }
    state.mouseX = std::clamp(state.mouseX, 0, kMaxMouseX);
    state.mouseY = std::clamp(state.mouseY, 0, kMaxMouseY);
}

void samplePlayButtons(GameState& state, bool leftDown) {
    // Under a question card the close and pause buttons do nothing.
    const bool inGame = gameRunning(state) && !questionAsked(state);
    state.closeClicked = inGame && leftDown && pointerIn(state, layout_play::kCloseHit) ? 1 : 0;

    if (!leftDown) {
        state.pauseButtonLatch = 0;
    } else if (inGame && state.gameOver == 0 && state.pauseButtonLatch == 0 &&
               pointerIn(state, layout_play::kPauseHit)) {
        state.paused = state.paused == 0 ? 1 : 0;
        state.pauseButtonLatch = 1;
    }
}

void samplePlayFlags(GameState& state, const ZuMouseState& mouse, std::uint32_t nowMs) {
    const bool leftDown = mouse.down[button::Left];
    if (mousePlays(state)) {
        followButton(state.leftClickFlag, leftDown, !pointerOnAButton(state));
        followButton(state.rightClickFlag, mouse.down[button::Right], true);
        followButton(state.middleClickFlag, mouse.down[button::Middle], true);
        followWheel(state, state.wheelUpFlag, mouse.down[button::WheelUp], nowMs);
        followWheel(state, state.wheelDownFlag, mouse.down[button::WheelDown], nowMs);
    }
    // The swap button works with every control scheme. Its flag returns to
    // 0 on release even when play never took it (paused, game over, hold
    // off), so a click can never act later in another state or game.
    followButton(state.swapClickFlag, leftDown, pointerIn(state, layout_play::kSwapHit));
}

void takeKey(GameState& state, const MappedKey& key) {
    state.currentKeyCode = key.gameCode;
    state.keyLatch = key.latch;
    // The menus consume keys at once; a name being typed keeps its
    // letters, digits, Space and Backspace.
    const std::int32_t code = key.gameCode;
    const bool typed = (code >= game_key::kLetterA && code <= game_key::kLetterZ) ||
                       (code >= game_key::kDigit0 && code < game_key::kDigit0 + kDigitCount) ||
                       code == game_key::kSpace || code == game_key::kBackspace;
    const bool forNameEntry = state.newHighscore != 0 && typed;
    if (!forNameEntry) {
        state.currentKeyCode = game_key::kNone;
    }
}

/// The play actions the keys and the pad hold. The pause key pauses from
/// the keyboard in every control scheme; the other actions play from the
/// keyboard when "CONTROLS" lets it, and from a pad always.
[[nodiscard]] PlayActionSet playKeysHeld(const GameState& state, const ZuKeyState* keys,
                                         const ZuKeyState* padKeys) {
    const PlayActionKeyCodes codes = playActionKeyCodes(state);
    PlayActionSet held;
    for (std::size_t a = 0; a < kPlayActionCount; ++a) {
        if (codes[a] == game_key::kNone) {
            continue;
        }
        const ZuKeyCode key = engineKeyOf(codes[a]);
        const bool fromKeyboard =
            (keyboardPlays(state) || a == playActionIndex(PlayAction::pause)) &&
            isKeyDown(keys, key);
        held.set(a, fromKeyboard || isKeyDown(padKeys, key));
    }
    return held;
}

[[nodiscard]] constexpr std::uint64_t keyBit(std::size_t index) {
    return std::uint64_t{1} << index;
}

static_assert(kMappedKeys.size() <= 64, "keysHeldOver has a bit per mapped key");

/// In a game every key held is noted, so that after it the menus and the
/// name entry take none of them before it is let go.
void noteKeysHeldInGame(GameState& state, const ZuKeyState* keys, const ZuKeyState* padKeys) {
    for (std::size_t i = 0; i < kMappedKeys.size(); ++i) {
        const ZuKeyCode key = kMappedKeys[i].engineKey;
        if (isKeyDown(keys, key) || isKeyDown(padKeys, key)) {
            state.keysHeldOver |= keyBit(i);
        }
    }
}

/// Outside a game: one newly pressed key at a time, while no other key is
/// latched, and none held over from a game.
void takeMenuKey(GameState& state, const ZuKeyState* keys, const ZuKeyState* padKeys) {
    for (std::size_t i = 0; i < kMappedKeys.size(); ++i) {
        const MappedKey& key = kMappedKeys[i];
        const bool down = isKeyDown(keys, key.engineKey);
        if (!down) {
            state.keysHeldOver &= ~keyBit(i);
        }
        const bool heldOver = (state.keysHeldOver & keyBit(i)) != 0;
        const bool fromPad = isKeyDown(padKeys, key.engineKey);
        if (down && !heldOver && state.keyLatch == 0 && gateOpen(state, key.gate, fromPad)) {
            takeKey(state, key);
        } else if (!down && state.keyLatch == key.latch) {
            state.keyLatch = 0;
        }
    }
}

} // namespace

ZuKeyCode engineKeyOf(std::int32_t gameCode) {
    const auto* found =
        std::find_if(kMappedKeys.begin(), kMappedKeys.end(),
                     [gameCode](const MappedKey& key) { return key.gameCode == gameCode; });
    return found != kMappedKeys.end() ? found->engineKey : ZuKeyCode::Unmapped;
}

bool isKeyDown(const ZuKeyState* keys, ZuKeyCode code) {
    const int index = VoZerada::toInt(code);
    return keys != nullptr && index >= 0 && index < VoZerada::kZuKeyCodeCount &&
           (*keys)[index].down;
}

void sampleMouse(GameState& state, const ZuMouseState& mouse, std::uint32_t nowMs) {
    samplePosition(state, mouse);
    samplePlayButtons(state, mouse.down[button::Left]);
    if (gameRunning(state)) {
        samplePlayFlags(state, mouse, nowMs);
    }
}

void limitPointer(GameState& state) {
    state.mouseX = std::min(state.mouseX, kPointerLimitX);
    state.mouseY = std::min(state.mouseY, kPointerLimitY);
}

void mapPlayKeys(GameState& state, const ZuKeyState* keys, const ZuKeyState* padKeys) {
    state.playKeys.keysHeld = playKeysHeld(state, keys, padKeys);
}

void mapKeys(GameState& state, const ZuKeyState* keys, const ZuKeyState* padKeys) {
    // The ended game's card takes keys as the menus do.
    if (gameRunning(state) && state.gameOverCard == 0) {
        state.keyLatch = 0;
        noteKeysHeldInGame(state, keys, padKeys);
        return;
    }
    takeMenuKey(state, keys, padKeys);
}

} // namespace plorix
