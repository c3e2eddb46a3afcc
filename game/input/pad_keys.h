#pragma once
// The gamepad turned into keys: once per frame the pad's buttons and
// directions press the keys they stand for on the current screen, so the
// game plays, pauses, repeats held moves and walks its menus with a pad
// exactly as with those keys. Pure logic over the engine's pad and key
// states and the game's state.

#include "engine/app/input_events.h"
#include "game/play/game_state.h"

#include <bitset>
#include <cstdint>

namespace plorix {

/// What the pad does depends on the screen.
enum class PadContext {
    /// A game runs, paused or not, without a tutorial card: the play keys.
    Play,
    /// A tutorial card shows: A goes on (Return), B skips (Escape), Start
    /// pauses.
    Tutorial,
    /// A highscore name is awaited: up/down/right are the arrows, left is
    /// Backspace, A is Return, B is Escape (the score is kept under the
    /// name so far).
    NameEntry,
    /// The title's main menu: the directions are the arrows, A is Return;
    /// B does nothing there (Escape would quit the game), nor does Start
    /// (it starts a game, see PadKeys::startPressed).
    MainMenu,
    /// Every other title page and the peg board: the arrows, A is Return,
    /// B is Escape.
    Menu,
    /// A question card stands over the screen: the arrows move between its
    /// buttons, A answers as Return does, B and Back as Escape.
    Question,
};

/// The game key codes of the play actions, as bound (-1: no key).
struct PadPlayKeys {
    std::int32_t moveLeft = 0;
    std::int32_t moveRight = 0;
    std::int32_t turn = 0;
    std::int32_t turnOther = 0;
    std::int32_t softDrop = 0;
    std::int32_t hardDrop = 0;
    std::int32_t hold = 0;
    std::int32_t pause = 0;
};

/// The play keys bound now.
[[nodiscard]] PadPlayKeys padPlayKeysOf(const GameState& state);

/// The screen the pad acts on now.
[[nodiscard]] PadContext padContextOf(const GameState& state);

/// Presses (sets `down`) in `keys` the engine keys the pad holds in
/// `context`. In play, the directions and buttons press the keys of the
/// bindings in `play`: left and right the move keys, down the soft drop,
/// up the hard drop, A the turn, B the other turn, X, Y and the shoulder
/// buttons the hold, Start the pause key, Back Escape. A binding no engine
/// key gives presses nothing. Keys already down stay down.
void addPadKeys(const VoZerada::ZuPadState& pad, PadContext context, const PadPlayKeys& play,
                VoZerada::ZuKeyState& keys);

/// `addPadKeys` with a memory: a pad button or direction held while the
/// screen changes is ignored until it is released, so the press that
/// started a game does not also turn the tutorial's card or pause it.
class PadKeys {
public:
    void add(const VoZerada::ZuPadState& pad, PadContext context, const PadPlayKeys& play,
             VoZerada::ZuKeyState& keys);

    /// True when the last `add` saw a new press of Start on the main menu:
    /// it starts a game, whatever the menu has lit.
    [[nodiscard]] bool startPressed() const { return startPressed_; }

private:
    static constexpr int kInputCount = VoZerada::kZuPadButtonCount;

    bool started_ = false;
    PadContext context_ = PadContext::MainMenu;
    /// Buttons (the d-pad's standing for their direction, stick included)
    /// held across the last change of screen and not released since.
    std::bitset<kInputCount> ignored_;
    bool startHeld_ = false;
    bool startPressed_ = false;
};

} // namespace plorix
