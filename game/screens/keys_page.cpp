#include "game/screens/keys_page.h"

#include "game/input/input_mapping.h"
#include "game/layout/keys_layout.h"
#include "game/layout/picture_names.h"
#include "game/layout/title_layout.h"
#include "game/media/failure_report.h"
#include "game/media/game_pictures.h"
#include "game/media/game_resources.h"
#include "game/media/sheet_drawing.h"
#include "game/media/sound_table.h"
#include "game/play/play_services.h"
#include "game/play/sound_effect.h"
#include "game/world/game_world.h"

#include <cstddef>

namespace plorix {
namespace {

namespace keys = layout::keys;
using VoZerada::ZuKeyCode;
using VoZerada::ZuKeyState;
using Sprite = WindowsLayer::LPD3DXSPRITE;

constexpr int kSwitchSound = soundIndex(SoundEffect::Schalter2);
constexpr int kHoverSound = soundIndex(SoundEffect::Klick);
constexpr int kActionCount = keys::kActionCount;
constexpr int kDefaultsItem = kActionCount;
constexpr int kBackItem = kActionCount + 1;

bool onKeysPage(const GameState& state) {
    return state.screenMode == kScreenModeTitle && state.menuPage == kMenuPageKeys;
}

void playSwitchSound(const GameWorld& world) {
    playSoundEffect(world.state, world.resources.sounds, kSwitchSound);
}

/// The game key code of engine key `key`, or -1 for a key without one.
std::int32_t gameCodeOf(int key) {
    switch (static_cast<ZuKeyCode>(key)) {
    case ZuKeyCode::Left:
        return game_key::kLeft;
    case ZuKeyCode::Right:
        return game_key::kRight;
    case ZuKeyCode::Up:
        return game_key::kUp;
    case ZuKeyCode::Down:
        return game_key::kDown;
    case ZuKeyCode::Space:
        return game_key::kSpace;
    case ZuKeyCode::LeftCtrl:
        return game_key::kLeftCtrl;
    case ZuKeyCode::Backspace:
        return game_key::kBackspace;
    case ZuKeyCode::End:
        return game_key::kEnd;
    case ZuKeyCode::Tab:
        return game_key::kTab;
    case ZuKeyCode::Delete:
        return game_key::kDelete;
    default:
        break;
    }
    for (int letter = 0; letter <= game_key::kLetterZ; ++letter) {
        if (VoZerada::toInt(letterKey(letter)) == key) {
            return game_key::kLetterA + letter;
        }
    }
    const int digit = key - VoZerada::toInt(ZuKeyCode::Digit0);
    return digit >= 0 && digit <= 9 ? game_key::kDigit0 + digit : game_key::kNone;
}

void endWait(KeysPage& page) {
    page.waitingAction = -1;
    page.waitBegan = false;
    page.refusedShown = false;
}

/// Play takes the new keys at once, and so does the settings file.
void useBindings(GameWorld& world, const KeyBindings& bindings) {
    applyKeyBindings(bindings, world.state);
    (void)storeKeyBindings(world.store, bindings);
}

void bindWaitingAction(GameWorld& world, std::int32_t code, std::uint32_t nowMs) {
    KeysPage& page = world.keysPage;
    KeyBindings bindings = keyBindingsOf(world.state);
    const auto action = static_cast<KeyAction>(page.waitingAction);
    if (bindKey(bindings, action, code) == BindOutcome::refused) {
        page.refusedShown = true;
        page.refusedUntilMs = nowMs + kKeyRefusedShowMs;
        return;
    }
    useBindings(world, bindings);
    endWait(page);
    playSwitchSound(world);
}

bool backToOptions(GameWorld& world) {
    GameState& s = world.state;
    endWait(world.keysPage);
    s.menuPage = kMenuPageOptions;
    s.hoverId = 0;
    world.flow.optionHover = 0;
    // The help card slot is loaded afresh by the next hovered control.
    world.flow.optionHelpShown = {};
    world.flow.optionsEntryGuard = 1;
    const bool english = world.resources.language == Language::English;
    if (!loadTexture(game_pictures::kOptionsPage.in(world.resources.language), kMagentaColourKey,
                     world.resources.textures.screenPicture)) {
        reportFailure(english ? "Picture laden fehlgeschlagen" : "Bild laden fehlgeschlagen");
        return false;
    }
    return true;
}

void noteKeys(KeysPage& page, const ZuKeyState* keys) {
    for (int key = 0; key < VoZerada::kZuKeyCodeCount; ++key) {
        page.keysDown[static_cast<std::size_t>(key)] = isKeyDown(keys, static_cast<ZuKeyCode>(key));
    }
}

/// The first key down now that was up in the last frame, or -1. Escape
/// cancels, and F11 and Alt (of Alt+Return) switch the screen: none of them
/// is offered for binding.
int newlyDownKey(const KeysPage& page, const ZuKeyState* keys) {
    for (int key = 0; key < VoZerada::kZuKeyCodeCount; ++key) {
        const auto code = static_cast<ZuKeyCode>(key);
        const bool ownKey =
            code == ZuKeyCode::Escape || code == ZuKeyCode::F11 || code == ZuKeyCode::Alt;
        if (!ownKey && isKeyDown(keys, code) && !page.keysDown[static_cast<std::size_t>(key)]) {
            return key;
        }
    }
    return -1;
}

void drawKeyName(Sprite sprite, const GameWorld& world, int action) {
    const KeysPage& page = world.keysPage;
    const auto sheet = world.resources.textures.keysSheet;
    const layout::LayoutPoint at = keys::keyNameAt(action);
    if (page.waitingAction == action) {
        drawCell(sprite, sheet, page.refusedShown ? keys::kRefusedSource : keys::kWaitingSource,
                 at);
        return;
    }
    const int index = gameKeyIndex(keyBindingsOf(world.state)[static_cast<std::size_t>(action)]);
    if (index >= 0) {
        drawCell(sprite, sheet, keys::keyNameSource(index), at);
    }
}

} // namespace

std::int32_t keysPageItemHoverId(int item) {
    if (item >= 0 && item < kActionCount) {
        return kKeysRowHoverId + item;
    }
    if (item == kDefaultsItem) {
        return kKeysDefaultsHoverId;
    }
    return item == kBackItem ? kBackHoverId : 0;
}

int keysPageItemOfHover(std::int32_t id) {
    if (id >= kKeysRowHoverId && id < kKeysRowHoverId + kActionCount) {
        return id - kKeysRowHoverId;
    }
    if (id == kKeysDefaultsHoverId) {
        return kDefaultsItem;
    }
    return id == kBackHoverId ? kBackItem : -1;
}

std::int32_t keysPageHover(const GameState& state) {
    for (std::size_t item = 0; item < keys::kHitsInScreenOrder.size(); ++item) {
        if (keys::kHitsInScreenOrder[item].containsInclusive(state.mouseX, state.mouseY)) {
            return keysPageItemHoverId(static_cast<int>(item));
        }
    }
    return 0;
}

void keysPageHoverStep(GameWorld& world) {
    GameState& s = world.state;
    if (s.menuPage != kMenuPageKeys) {
        return;
    }
    const std::int32_t hover = keysPageHover(s);
    if (hover != s.hoverId && hover != 0) {
        playSoundEffect(s, world.resources.sounds, kHoverSound);
    }
    s.hoverId = hover;
}

bool keysPageWaiting(const GameWorld& world) {
    return onKeysPage(world.state) && world.keysPage.waitingAction >= 0;
}

void openKeysPage(GameWorld& world) {
    GameState& s = world.state;
    playSwitchSound(world);
    endWait(world.keysPage);
    s.menuPage = kMenuPageKeys;
    s.hoverId = 0;
    world.flow.optionHover = 0;
    if (!loadTexture(layout::pictures::kKeysPage, kMagentaColourKey,
                     world.resources.textures.screenPicture)) {
        reportFailure("Tasten-Bild laden fehlgeschlagen");
    }
}

bool keysPageActivate(GameWorld& world, int item) {
    if (!onKeysPage(world.state) || item < 0 || item > kBackItem) {
        return false;
    }
    playSwitchSound(world);
    KeysPage& page = world.keysPage;
    if (item < kActionCount) {
        endWait(page);
        page.waitingAction = item;
        page.waitBegan = true;
        return true;
    }
    if (item == kDefaultsItem) {
        endWait(page);
        useBindings(world, kShippedKeyBindings);
        return true;
    }
    return backToOptions(world);
}

OptionsPress keysPageClick(GameWorld& world) {
    const GameState& s = world.state;
    if (!onKeysPage(s)) {
        return OptionsPress::notHere;
    }
    const int item = keysPageItemOfHover(keysPageHover(s));
    if (item < 0) {
        return OptionsPress::notHere;
    }
    return keysPageActivate(world, item) || onKeysPage(world.state) ? OptionsPress::acted
                                                                    : OptionsPress::pictureMissing;
}

void keysPageKeyStep(GameWorld& world, const ZuKeyState* keys, std::uint32_t nowMs) {
    KeysPage& page = world.keysPage;
    if (!onKeysPage(world.state)) {
        endWait(page);
        return;
    }
    if (page.refusedShown && static_cast<std::int32_t>(nowMs - page.refusedUntilMs) >= 0) {
        page.refusedShown = false;
    }
    const bool escapeDown = isKeyDown(keys, ZuKeyCode::Escape);
    if (escapeDown && world.flow.escapeLatch == 0) {
        // Used up here: the frame's Escape step must not also end the program.
        world.flow.escapeLatch = 1;
        if (page.waitingAction >= 0) {
            endWait(page);
        } else {
            (void)backToOptions(world);
        }
    } else if (page.waitingAction >= 0 && !page.waitBegan) {
        if (const int key = newlyDownKey(page, keys); key >= 0) {
            bindWaitingAction(world, gameCodeOf(key), nowMs);
        }
    }
    page.waitBegan = false;
    noteKeys(page, keys);
}

void drawKeysPage(const GameWorld& world) {
    Sprite sprite = world.resources.sprite;
    if (sprite == nullptr) {
        return;
    }
    const auto sheet = world.resources.textures.keysSheet;
    const std::int32_t hover = world.state.hoverId;
    const int lit = keysPageItemOfHover(hover);
    if (lit >= 0 && lit < kActionCount) {
        drawCell(sprite, sheet, keys::rowLitSource(lit), keys::rowLitAt(lit));
    } else if (lit == kDefaultsItem) {
        drawCell(sprite, sheet, keys::kDefaultsLitSource, keys::kDefaultsHit.topLeft());
    } else if (lit == kBackItem) {
        drawCell(sprite, world.resources.textures.menuHighlights, layout::title::kBackLitSource,
                 layout::title::kBackLitAt);
    }
    for (int action = 0; action < kActionCount; ++action) {
        drawKeyName(sprite, world, action);
    }
}

} // namespace plorix
