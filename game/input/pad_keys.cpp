/*
 * Turns a gamepad's state into pressed entries of the engine's key state. Two functions read the
 * game state: one picks the context from the screen, the other collects the bound key codes. Both
 * results are parameters of the mapping step, a switch that presses a different set of keys for
 * each context. The member function at the end wraps that step with state kept between calls: it
 * first removes inputs held across a context change, then maps the rest and looks for a new Start
 * press, so it has to run once per frame.
 */
#include "game/input/pad_keys.h"

#include "game/input/input_mapping.h"
#include "game/play/play_conditions.h"
#include "game/play/play_input.h"

#include <array>
#include <cstddef>

namespace plorix {
namespace {

using VoZerada::ZuKeyCode;
using VoZerada::ZuKeyState;
using VoZerada::ZuPadButton;
using VoZerada::ZuPadDirection;
using VoZerada::ZuPadState;

// Only ever sets `down`, never clears it, so keys already down survive and several inputs may
// share one key.
void press(ZuKeyState& keys, ZuKeyCode key, bool held) {
    // Unmapped's entry never changes; it stands for keys the engine lacks.
    if (held && key != ZuKeyCode::Unmapped) {
        keys[VoZerada::toInt(key)].down = true;
    }
}

// A code without an engine key, such as -1, comes back as Unmapped, which press drops.
void pressBinding(ZuKeyState& keys, std::int32_t gameCode, bool held) {
    press(keys, engineKeyOf(gameCode), held);
}

void pressArrows(const ZuPadState& pad, ZuKeyState& keys) {
    press(keys, ZuKeyCode::Up, pad.isDirectionHeld(ZuPadDirection::Up));
    press(keys, ZuKeyCode::Down, pad.isDirectionHeld(ZuPadDirection::Down));
    press(keys, ZuKeyCode::Left, pad.isDirectionHeld(ZuPadDirection::Left));
    press(keys, ZuKeyCode::Right, pad.isDirectionHeld(ZuPadDirection::Right));
}

void pressPlayKeys(const ZuPadState& pad, const PadPlayKeys& play, ZuKeyState& keys) {
    pressBinding(keys, play.moveLeft, pad.isDirectionHeld(ZuPadDirection::Left));
    pressBinding(keys, play.moveRight, pad.isDirectionHeld(ZuPadDirection::Right));
    pressBinding(keys, play.softDrop, pad.isDirectionHeld(ZuPadDirection::Down));
    pressBinding(keys, play.hardDrop, pad.isDirectionHeld(ZuPadDirection::Up));
    pressBinding(keys, play.turn, pad.isDown(ZuPadButton::A));
    pressBinding(keys, play.turnOther, pad.isDown(ZuPadButton::B));
    pressBinding(keys, play.hold,
                 pad.isDown(ZuPadButton::X) || pad.isDown(ZuPadButton::Y) ||
                     pad.isDown(ZuPadButton::LeftShoulder) ||
                     pad.isDown(ZuPadButton::RightShoulder));
    pressBinding(keys, play.pause, pad.isDown(ZuPadButton::Start));
    // Escape is pressed directly, not through a binding, so Back works whatever keys the player
    // has bound.
    press(keys, ZuKeyCode::Escape, pad.isDown(ZuPadButton::Back));
}

} // namespace

PadPlayKeys padPlayKeysOf(const GameState& s) {
    const PlayActionKeyCodes codes = playActionKeyCodes(s);
    const auto code = [&codes](PlayAction action) { return codes[playActionIndex(action)]; };
    // Filled by position: the order must match the fields of PadPlayKeys. All are the same integer
    // type, so a swapped pair would still compile.
    return {code(PlayAction::moveLeft),  code(PlayAction::moveRight), code(PlayAction::turn),
            code(PlayAction::turnOther), code(PlayAction::softDrop),  code(PlayAction::hardDrop),
            code(PlayAction::hold),      code(PlayAction::pause)};
}

// The tests run from the most specific to the most general and the first match wins, so their
// order matters.
PadContext padContextOf(const GameState& s) {
    if (questionAsked(s)) {
        return PadContext::Question;
    }
    // Must come before the plain running test, which would otherwise give the end card the play
    // keys.
    if (gameRunning(s) && s.gameOverCard != 0) {
        return s.newHighscore != 0 ? PadContext::NameEntry : PadContext::Menu;
    }
    if (gameRunning(s)) {
        // A paused game hides the card, and Start must unpause it.
        return s.paused == 0 && tutorialShowing(s) ? PadContext::Tutorial : PadContext::Play;
    }
    // Tested before the menu page, so an awaited name wins even while the page is the main one.
    if (s.screenMode == kScreenModeTitle && s.newHighscore != 0) {
        return PadContext::NameEntry;
    }
    if (s.screenMode == kScreenModeTitle && s.menuPage == kMenuPageMain) {
        return PadContext::MainMenu;
    }
    return PadContext::Menu;
}

void addPadKeys(const ZuPadState& pad, PadContext context, const PadPlayKeys& play,
                ZuKeyState& keys) {
    switch (context) {
    case PadContext::Play:
        pressPlayKeys(pad, play, keys);
        break;
    case PadContext::Tutorial:
        press(keys, ZuKeyCode::Return, pad.isDown(ZuPadButton::A));
        press(keys, ZuKeyCode::Escape, pad.isDown(ZuPadButton::B));
        pressBinding(keys, play.pause, pad.isDown(ZuPadButton::Start));
        break;
    case PadContext::NameEntry:
        press(keys, ZuKeyCode::Up, pad.isDirectionHeld(ZuPadDirection::Up));
        press(keys, ZuKeyCode::Down, pad.isDirectionHeld(ZuPadDirection::Down));
        press(keys, ZuKeyCode::Right, pad.isDirectionHeld(ZuPadDirection::Right));
        // Left deletes here instead of moving, which is why this case does not use pressArrows.
        press(keys, ZuKeyCode::Backspace, pad.isDirectionHeld(ZuPadDirection::Left));
        press(keys, ZuKeyCode::Return, pad.isDown(ZuPadButton::A));
        press(keys, ZuKeyCode::Escape, pad.isDown(ZuPadButton::B));
        break;
    case PadContext::MainMenu:
        pressArrows(pad, keys);
        press(keys, ZuKeyCode::Return, pad.isDown(ZuPadButton::A));
        break;
    case PadContext::Menu:
        pressArrows(pad, keys);
        press(keys, ZuKeyCode::Return, pad.isDown(ZuPadButton::A));
        press(keys, ZuKeyCode::Escape, pad.isDown(ZuPadButton::B));
        break;
    case PadContext::Question:
        pressArrows(pad, keys);
        press(keys, ZuKeyCode::Return, pad.isDown(ZuPadButton::A));
        press(keys, ZuKeyCode::Escape, pad.isDown(ZuPadButton::B) || pad.isDown(ZuPadButton::Back));
        break;
    }
}

void PadKeys::add(const ZuPadState& pad, PadContext context, const PadPlayKeys& play,
                  ZuKeyState& keys) {
    // Each d-pad button stands for its direction, held on the d-pad or by
    // the stick, so a direction is ignored as one input.
    ZuPadState seen = pad;
    for (const ZuPadDirection direction :
         {ZuPadDirection::Up, ZuPadDirection::Down, ZuPadDirection::Left, ZuPadDirection::Right}) {
        seen.buttons.set(static_cast<std::size_t>(ZuPadState::dpadButton(direction)),
                         pad.isDirectionHeld(direction));
    }
    // The stick is already merged into the d-pad bits; left set, it would let an ignored direction
    // through again.
    seen.stickDirections.reset();

    // The first call has no earlier context to compare with, so nothing is ignored then.
    if (started_ && context != context_) {
        ignored_ |= seen.buttons;
    }
    started_ = true;
    context_ = context;
    // Drops released inputs from the ignored set. With A held from MainMenu into Tutorial, A stays
    // ignored and Return is not pressed; the first call with A up clears it, and the next press
    // counts.
    ignored_ &= seen.buttons;
    seen.buttons &= ~ignored_;
    addPadKeys(seen, context, play, keys);
    // Read after the masking, so a Start held while entering the main menu counts as up until it
    // is released and pressed again.
    const bool startHeld = seen.isDown(ZuPadButton::Start);
    startPressed_ = startHeld && !startHeld_ && context == PadContext::MainMenu;
    startHeld_ = startHeld;
}

} // namespace plorix
