#pragma once
// The game's start-up and its per-frame scheduler: which screen shows, the
// title timers and blink, pause with its debounce, Escape and the close
// button with the questions they ask first, the pause and game-over pulse, and the order in which
// the front end's steps and the rules of play run each frame. All of it works on one record
// (GameWorld) handed in explicitly, so a test can build its own.

#include "game/screens/question_card.h"
#include "game/world/game_world.h"

#include <cstdint>
#include <optional>

namespace VoZerada {
struct ZuKeyState;
struct ZuMouseState;
} // namespace VoZerada

namespace plorix {

/// The timer stamps of the title timers and of the paused game's 250 ms
/// step; the play clock uses the stamps before them.
inline constexpr int kTitleFrameTimer = 7;
inline constexpr int kTitleBlinkTimer = 8;
inline constexpr int kPausedStepTimer = 9;
inline constexpr std::uint32_t kTitleFramePeriodMs = 50;
inline constexpr std::uint32_t kTitleBlinkPeriodMs = 100;
inline constexpr std::uint32_t kPausedStepPeriodMs = 250;

/// What one frame reads from the application; the pointers are not owned
/// and may be null (every key and button up).
struct FrameInput {
    const VoZerada::ZuKeyState* keys = nullptr;
    /// Of `keys`, those a gamepad pressed: they play whatever the control
    /// setting says of the keyboard. May be null.
    const VoZerada::ZuKeyState* padKeys = nullptr;
    const VoZerada::ZuMouseState* mouse = nullptr;
    /// False while the window is in the background.
    bool hasFocus = true;
    /// A pad's Start was pressed on the main menu: a game starts, whatever
    /// the menu has lit.
    bool padStartPressed = false;
};

/// Start-up: the initial state, the save folder seeded, the settings and
/// highscores read, the tutorial card and the resources loaded, and every
/// timer stamp set to now. False when a required resource is missing:
/// everything is then released again and the program must end.
[[nodiscard]] bool startGame(GameWorld& world, const StartServices& services);

/// One frame of the front end. False when the program is to end (quit
/// button, the quit card answered with Quit, a title picture that cannot
/// be loaded).
/// `elapsedSeconds` is handed to the play screen's drawing.
[[nodiscard]] bool gameFrame(GameWorld& world, const FrameInput& input, double elapsedSeconds);

/// How long a paused game has nothing to do, in milliseconds from `nowMs`:
/// until its 250 ms step is due. Only while a game is paused with no
/// question up and no key, button or pad held, and not in the frame that
/// took the step (the next frame draws what it changed). Empty otherwise:
/// frames run at the frame rate.
[[nodiscard]] std::optional<std::uint32_t> pausedRestMs(const GameState& state, bool inputHeld,
                                                        std::uint32_t nowMs);

/// Releases the particle system, every texture slot, the sprite, the sound
/// table and the music player. Safe to call more than once.
void releaseGame(GameWorld& world);

/// The program is ending, however it ends (quit button, Escape, the
/// window's close button, a terminating signal): stores what the player
/// left pending as the regular way on would: a highscore whose name is
/// awaited (with the name typed so far, or the default name), and the
/// settings the options page writes when it is left. Call before
/// releaseGame.
void storePendingChoices(GameWorld& world);

/// Leaves the running game the player chose to leave (its question card
/// answered with Leave): the card goes; a score that earns a place ends the
/// game on its game-over card, with the name entry; otherwise nothing of
/// the game stays behind, the title picture is loaded and the main menu
/// shows. False when that picture cannot be loaded.
[[nodiscard]] bool leaveRunningGame(GameWorld& world);

/// Answers the question card standing: `go` leaves the running game
/// (leaveRunningGame) or ends the program, `back` takes the card away and
/// the screen goes on as it was (a paused game stays paused, a running one
/// runs on, its clock not charged for the time asked); `none` changes
/// nothing. False when the program is to end (also when leaving finds no
/// title picture): `flow.runningFlag` is then 0.
[[nodiscard]] bool answerQuestion(GameWorld& world, QuestionAnswer answer);

/// The 50 ms and 100 ms title timers (animation frame, tick, toggle and
/// blink), fired from the stamps in `state` at `nowMs`.
void advanceTitleTimers(GameWorld& world, std::uint32_t nowMs);

/// One 100 ms step of the title blink.
void stepTitleBlink(ScreenFlow& flow);

} // namespace plorix
