/*
 * Runs the menu page where the player rebinds keys and tunes the handling. Pointer, click and key
 * input are all reduced to an item number, and pressItem acts on it. Pressing a key row only
 * starts a wait; the per-frame key step then looks for a newly pressed key and binds it. Changes
 * go to the game state first and are then stored, and drawing reads them back from that state. The
 * page record holds the wait, the refusal notice and last frame's keys, so the key step has to run
 * each frame to keep them current.
 */
#include "game/screens/keys_page.h"

#include "game/input/input_mapping.h"
#include "game/layout/keys_layout.h"
#include "game/layout/title_layout.h"
#include "game/media/failure_report.h"
#include "game/media/game_pictures.h"
#include "game/media/game_resources.h"
#include "game/media/sheet_drawing.h"
#include "game/media/sound_table.h"
#include "game/play/play_services.h"
#include "game/play/sound_effect.h"
#include "game/saved/handling_settings.h"
#include "game/world/game_world.h"

#include <cstddef>
#include <string>

namespace plorix {
namespace {

namespace keys = layout::keys;
using VoZerada::ZuKeyCode;
using VoZerada::ZuKeyState;
using Sprite = WindowsLayer::LPD3DXSPRITE;

constexpr int kSwitchSound = soundIndex(SoundEffect::Schalter2);
constexpr int kHoverSound = soundIndex(SoundEffect::Klick);
constexpr int kActionCount = keys::kActionCount;
constexpr int kHandlingCount = keys::kHandlingCount;
constexpr int kFirstHandlingItem = keys::kFirstHandlingItem;

// Both tests are needed, since menuPage alone does not say that the title screen is showing.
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
    // Letters are matched by asking letterKey for each engine key in turn, so this does not depend
    // on how the engine numbers its letters.
    for (int letter = 0; letter <= game_key::kLetterZ; ++letter) {
        if (VoZerada::toInt(letterKey(letter)) == key) {
            return game_key::kLetterA + letter;
        }
    }
    // Relies on the engine's ten digit keys having consecutive codes: the key three above Digit0
    // gives kDigit0 + 3. Anything outside 0 to 9 has no game code.
    const int digit = key - VoZerada::toInt(ZuKeyCode::Digit0);
    return digit >= 0 && digit <= 9 ? game_key::kDigit0 + digit : game_key::kNone;
}

// Clears the refusal notice together with the wait, so the next row to wait does not open with an
// old refusal. refusedUntilMs may stay stale, as it is read only while refusedShown is set.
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

/// The same for the handling.
void useHandling(GameWorld& world, const Handling& handling) {
    applyHandling(handling, world.state);
    (void)storeHandling(world.store, handling);
}

void bindWaitingAction(GameWorld& world, std::int32_t code, std::uint32_t nowMs) {
    KeysPage& page = world.keysPage;
    // Works on a copy, so a refused key leaves the bindings in use untouched.
    KeyBindings bindings = keyBindingsOf(world.state);
    const auto action = static_cast<KeyAction>(page.waitingAction);
    if (bindKey(bindings, action, code) == BindOutcome::refused) {
        page.refusedShown = true;
        // The wait goes on after a refusal, and the player can try another key at once; only the
        // notice is timed.
        page.refusedUntilMs = nowMs + kKeyRefusedShowMs;
        return;
    }
    // The whole set is stored, not just this action, so any other binding that bindKey changed is
    // kept as well.
    useBindings(world, bindings);
    endWait(page);
    playSwitchSound(world);
}

// Switches the page before loading its picture. On false the options page is therefore already
// current, which is how keysPageClick tells a missing picture from other outcomes.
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

// Must run after the frame's keys have been examined: noted earlier, every key would already look
// held and no press would be found.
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
        // A key counts only on the frame it goes down. One held since before the wait has to be
        // released and pressed again.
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
    // A waiting row shows the prompt or the refusal in place of its key name.
    if (page.waitingAction == action) {
        drawCell(sprite, sheet, page.refusedShown ? keys::kRefusedSource : keys::kWaitingSource,
                 at);
        return;
    }
    // The row number, the KeyAction value and the index into the bindings are the same number
    // here. A code without a picture gives a negative index and leaves the row empty.
    const int index = gameKeyIndex(keyBindingsOf(world.state)[static_cast<std::size_t>(action)]);
    if (index >= 0) {
        drawCell(sprite, sheet, keys::keyNameSource(index), at);
    }
}

/// Acts on `item` as a press on it: a key row waits for its key, a
/// handling row steps `direction` (wrapping round if asked) or flips.
bool pressItem(GameWorld& world, int item, int direction, bool wrapRound) {
    // Rejects an item of -1, so callers can pass on the result of a failed lookup.
    if (!onKeysPage(world.state) || item < 0 || item >= keys::kItemCount) {
        return false;
    }
    KeysPage& page = world.keysPage;
    // Any press ends an earlier wait, so at most one row waits at a time, and pressing another row
    // moves the wait there.
    endWait(page);
    if (item < kActionCount) {
        playSwitchSound(world);
        page.waitingAction = item;
        // Marks the wait as new, so that the next key step binds nothing, not even the key that
        // pressed this row.
        page.waitBegan = true;
        return true;
    }
    if (item >= kFirstHandlingItem && item < kFirstHandlingItem + kHandlingCount) {
        const auto setting = static_cast<HandlingSetting>(item - kFirstHandlingItem);
        const Handling before = handlingOf(world.state);
        const Handling after = steppedHandling(before, setting, direction, wrapRound);
        // A stepper already at its end gives back the same handling: no sound and no write to the
        // file, but the press still counts as handled.
        if (after != before) {
            playSwitchSound(world);
            useHandling(world, after);
        }
        return true;
    }
    playSwitchSound(world);
    switch (item) {
    case keys::kKeysDefaultsItem:
        useBindings(world, kShippedKeyBindings);
        return true;
    case keys::kHandlingDefaultsItem:
        useHandling(world, kShippedHandling);
        return true;
    default:
        // Within the checked range, whatever is neither a row nor a defaults button is the way
        // back.
        return backToOptions(world);
    }
}

/// A value in its box: the digits, then the unit, centred together; or
/// the word for the soft drop that goes straight down.
void drawValue(Sprite sprite, const GameWorld& world, int row, std::int32_t value,
               const layout::LayoutRect& unit) {
    const auto sheet = world.resources.textures.keysSheet;
    // The unit tells which kind of row this is. The same number in a milliseconds row is still
    // written in digits.
    if (unit == keys::kRowsPerSecondSource && value == kSoftDropInstant) {
        drawCell(sprite, sheet, keys::kInstantSource, keys::valueWordAt(row, keys::kInstantSource));
        return;
    }
    const std::string digits = std::to_string(value);
    // The start point depends on the digit count and the unit, so the group stays centred. For 150
    // three digit cells are drawn, `at` moves one cell width after each, and the unit follows
    // kUnitGapPx behind the last.
    layout::LayoutPoint at = keys::valueDigitsAt(row, static_cast<int>(digits.size()), unit);
    for (const char digit : digits) {
        drawCell(sprite, sheet, keys::valueDigitSource(digit - '0'), at);
        at.x += keys::kDigitSize.width;
    }
    drawCell(sprite, sheet, unit, {at.x + keys::kUnitGapPx, at.y});
}

/// The handling rows' values and switches as they stand.
void drawHandling(Sprite sprite, const GameWorld& world) {
    const Handling h = handlingOf(world.state);
    drawValue(sprite, world, 0, h.autoShiftDelayMs, keys::kMillisecondsSource);
    drawValue(sprite, world, 1, h.autoShiftRateMs, keys::kMillisecondsSource);
    drawValue(sprite, world, 2, h.softDropRowsPerSecond, keys::kRowsPerSecondSource);
    const auto sheet = world.resources.textures.keysSheet;
    const auto drawSwitch = [&](int row, std::int32_t on) {
        drawCell(sprite, sheet, on != 0 ? keys::kSwitchOnSource : keys::kSwitchOffSource,
                 keys::switchAt(row));
    };
    // These row numbers must agree with HandlingSetting, as pressItem turns a row's offset
    // straight into a setting.
    drawSwitch(3, h.ghostPiece);
    drawSwitch(4, h.classicHold);
}

} // namespace

// Key rows and handling rows each get a run of consecutive ids, and the buttons have single ones.
// 0 means no item. keysPageItemOfHover searches this mapping backwards, so a new item needs adding
// only here, with an id no other item uses.
std::int32_t keysPageItemHoverId(int item) {
    if (item >= 0 && item < kActionCount) {
        return kKeysRowHoverId + item;
    }
    if (item >= kFirstHandlingItem && item < kFirstHandlingItem + kHandlingCount) {
        return kHandlingRowHoverId + (item - kFirstHandlingItem);
    }
    switch (item) {
    case keys::kKeysDefaultsItem:
        return kKeysDefaultsHoverId;
    case keys::kHandlingDefaultsItem:
        return kHandlingDefaultsHoverId;
    case keys::kBackItem:
        return kBackHoverId;
    default:
        return 0;
    }
}

int keysPageItemOfHover(std::int32_t id) {
    for (int item = 0; item < keys::kItemCount; ++item) {
        if (keysPageItemHoverId(item) == id) {
            return item;
        }
    }
    return -1;
}

// An area's index in kHitsInScreenOrder is its item number, so reordering that table would make
// presses act on the wrong item. The first area containing the pointer wins.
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
    // Sounds once on entering an item, not on every frame over it. Leaving for empty space is
    // silent but resets hoverId, so coming back sounds again.
    if (hover != s.hoverId && hover != 0) {
        playSoundEffect(s, world.resources.sounds, kHoverSound);
    }
    s.hoverId = hover;
}

bool keysPageWaiting(const GameWorld& world) {
    return onKeysPage(world.state) && world.keysPage.waitingAction >= 0;
}

// The page change stands even if the picture cannot be loaded; the failure is only reported.
void openKeysPage(GameWorld& world) {
    GameState& s = world.state;
    playSwitchSound(world);
    endWait(world.keysPage);
    s.menuPage = kMenuPageKeys;
    s.hoverId = 0;
    world.flow.optionHover = 0;
    if (!loadTexture(game_pictures::kKeysPage.in(world.resources.language), kMagentaColourKey,
                     world.resources.textures.screenPicture)) {
        reportFailure("Tasten-Bild laden fehlgeschlagen");
    }
}

bool keysPageActivate(GameWorld& world, int item) {
    return pressItem(world, item, 1, true);
}

// Acts on the item under the pointer, and only on a row with a stepped value. Unlike
// keysPageActivate it stops at the ends, and it returns true there even though nothing changed.
bool keysPageStep(GameWorld& world, int direction) {
    const int item = keysPageItemOfHover(keysPageHover(world.state));
    const bool stepper =
        item >= kFirstHandlingItem && item < kFirstHandlingItem + keys::kStepperCount;
    return stepper && direction != 0 && pressItem(world, item, direction, false);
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
    // A stepper's arrows step their way and stop at the ends; the rest of
    // its row steps up and wraps round.
    int direction = 1;
    bool wrapRound = true;
    // Negative for the key rows, which therefore keep the default step.
    const int row = item - kFirstHandlingItem;
    if (row >= 0 && row < keys::kStepperCount) {
        if (keys::stepDownHit(row).containsInclusive(s.mouseX, s.mouseY)) {
            direction = -1;
            wrapRound = false;
        } else if (keys::stepUpHit(row).containsInclusive(s.mouseX, s.mouseY)) {
            wrapRound = false;
        }
    }
    // With a valid item on this page, pressItem fails only when the options picture does not load.
    // By then the page has changed, so the second test is false too and pictureMissing is
    // returned.
    return pressItem(world, item, direction, wrapRound) || onKeysPage(world.state)
               ? OptionsPress::acted
               : OptionsPress::pictureMissing;
}

// Away from the page the wait is dropped and keysDown goes stale. That does no harm to a later
// wait, because its first step binds nothing and notes the keys afresh.
void keysPageKeyStep(GameWorld& world, const ZuKeyState* keys, std::uint32_t nowMs) {
    KeysPage& page = world.keysPage;
    if (!onKeysPage(world.state)) {
        endWait(page);
        return;
    }
    // The signed difference stays right when the millisecond counter wraps. With the end at 16
    // just past the wrap and now at 0xFFFFFFF0, it is -32, so the notice stays; a plain comparison
    // would end it at once.
    if (page.refusedShown && static_cast<std::int32_t>(nowMs - page.refusedUntilMs) >= 0) {
        page.refusedShown = false;
    }
    const bool escapeDown = isKeyDown(keys, ZuKeyCode::Escape);
    if (escapeDown && world.flow.escapeLatch == 0) {
        // Used up here: the frame's Escape step must not also end the program.
        world.flow.escapeLatch = 1;
        // The first Escape only cancels a wait; it takes another press to leave the page.
        if (page.waitingAction >= 0) {
            endWait(page);
        } else {
            (void)backToOptions(world);
        }
    } else if (page.waitingAction >= 0 && !page.waitBegan) {
        // The key may have no game code, in which case -1 is passed on and bindKey has to judge
        // it.
        if (const int key = newlyDownKey(page, keys); key >= 0) {
            bindWaitingAction(world, gameCodeOf(key), nowMs);
        }
    }
    // Cleared only after the test above, so exactly one step is skipped after a row is pressed.
    page.waitBegan = false;
    noteKeys(page, keys);
}

void drawKeysPage(const GameWorld& world) {
    Sprite sprite = world.resources.sprite;
    if (sprite == nullptr) {
        return;
    }
    const auto sheet = world.resources.textures.keysSheet;
    // Lights what hoverId says, not what lies under the pointer now, so the hover step should run
    // before drawing.
    const int lit = keysPageItemOfHover(world.state.hoverId);
    const int litRow = lit - kFirstHandlingItem;
    if (lit >= 0 && lit < kActionCount) {
        drawCell(sprite, sheet, keys::rowLitSource(lit), keys::rowLitAt(lit));
    } else if (litRow >= 0 && litRow < kHandlingCount) {
        // A lit handling row also brings up its own help text.
        drawCell(sprite, sheet, keys::handlingLitSource(litRow),
                 keys::handlingRowHit(litRow).topLeft());
        drawCell(sprite, sheet, keys::handlingHelpSource(litRow), keys::kHelpAt);
    } else if (lit == keys::kKeysDefaultsItem) {
        drawCell(sprite, sheet, keys::kDefaultsLitSource, keys::kDefaultsHit.topLeft());
    } else if (lit == keys::kHandlingDefaultsItem) {
        drawCell(sprite, sheet, keys::kDefaultsLitSource, keys::kHandlingDefaultsHit.topLeft());
    } else if (lit == keys::kBackItem) {
        drawCell(sprite, world.resources.textures.menuHighlights, layout::title::kBackLitSource,
                 layout::title::kBackLitAt);
    }
    // Names and values are drawn after the highlight, which would otherwise cover them.
    for (int action = 0; action < kActionCount; ++action) {
        drawKeyName(sprite, world, action);
    }
    drawHandling(sprite, world);
}

} // namespace plorix
