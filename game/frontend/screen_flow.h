#pragma once
// The game's start-up and its per-frame scheduler: which screen shows, the
// title timers and blink, pause with its debounce, Escape and the close
// button, the pause and game-over pulse, and the order in which the front
// end's steps and the rules of play run each frame. All of it works on one
// record (GameWorld) handed in explicitly, so a test can build its own.

#include "game/frontend/game_play_services.h"
#include "game/frontend/game_resources.h"
#include "game/frontend/highscores.h"
#include "game/frontend/keys_page.h"
#include "game/frontend/menu_navigation.h"
#include "game/frontend/name_entry.h"
#include "game/frontend/peg_board.h"
#include "game/frontend/play_screen_animation.h"
#include "game/frontend/save_store.h"
#include "game/play/game_state.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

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

/// `pauseDebounce` after an unpause: three 250 ms steps before the pause
/// key is taken again.
inline constexpr std::int32_t kPauseDebounceSteps = 3;
/// Pulse steps of the game-over sequence before the title returns.
inline constexpr std::int32_t kGameOverPulseSteps = 100;
inline constexpr std::int32_t kPulseAlphaMax = 255;

/// The screens that are drawn and clicked by other parts of the front end
/// (title menu with its pages and the options page, play screen, peg
/// board, tutorial overlay, hidden sequences). Each hook may be empty: the
/// step is then skipped. Hooks are called on the main thread inside
/// gameFrame and must not call gameFrame themselves.
struct ScreenHooks {
    /// Tutorial overlay buttons; called during a game only.
    std::function<void(GameState&)> tutorialClicks;
    /// Hover step of the pages, every frame, after the pointer is limited.
    std::function<void(GameState&)> hover;
    /// Click step of the pages: once per press of the left button.
    std::function<void(GameState&)> click;
    /// Draws the current screen (`state.screenMode`: title, game or peg
    /// board) inside the frame's one sprite pass. `elapsedSeconds` is the
    /// frame time the play screen's particles step by.
    std::function<void(GameState&, double elapsedSeconds)> drawScreen;
    /// Peg-board clicks; called while the peg board shows and the window
    /// has focus.
    std::function<void(GameState&)> pegBoardClicks;
    /// The hidden letter sequences, given the frame's keys (null: every key
    /// up); called during a game while the window has focus.
    std::function<void(GameState&, const VoZerada::ZuKeyState*)> extraSequences;
};

/// The second press of a double click: it begins within this time of the
/// first press's release and this near where the first began (logical
/// pixels, in each direction). Measured from the release, so that slow
/// frames, which see both presses later, do not split a double click.
inline constexpr std::uint32_t kDoubleClickMs = 500;
inline constexpr std::int32_t kDoubleClickRadiusPx = 16;

/// Where (logical pixels) a press of the left button began, and a time.
struct PressSpot {
    std::uint32_t atMs = 0;
    std::int32_t x = 0;
    std::int32_t y = 0;
};

/// The screen flow's own fields, beside those of GameState.
struct ScreenFlow {
    /// 0 ends the program at the end of the frame.
    std::int32_t runningFlag = 1;
    /// 1 after Escape or the close button was handled, until Escape is up.
    std::int32_t escapeLatch = 0;
    /// 0 to 255: the pause and game-over pulse; it rises, then falls.
    std::int32_t pulseAlpha = kPulseAlphaMax;
    std::int32_t pulseFalling = 0;
    /// 1 while the left button's press has been given to the click step.
    std::int32_t clickLatch = 0;
    /// 1 while the left button is held by a press that began on a screen
    /// since left: it reads as up until it is released, so one press acts
    /// on one screen only.
    std::int32_t leftPressSpent = 0;
    /// The left button's press under way (where and when it began), and
    /// the last spent press (where it began, when it was released): the
    /// second press of its double click is spent too.
    std::optional<PressSpot> leftPressBegan;
    std::optional<PressSpot> spentPressReleased;
    /// Setting "FullScreen" in memory: 0 window, otherwise fullscreen.
    std::int32_t fullScreen = 1;
    /// Setting "StretchToWindow" in memory: 0 the picture keeps its shape,
    /// 1 it is stretched over the whole window.
    std::int32_t stretchToWindow = 0;
    /// Setting "STB" in memory: column offset of the tile-set preview.
    std::int32_t tilePreviewOffset = 0;
    /// Title animation: frame 0 to 13, blink frame 0 to 2, blink running,
    /// blink countdown (tenths of a second), tick 0 to 500, toggle 0/1.
    std::int32_t titleFrame = 0;
    std::int32_t blinkFrame = 0;
    std::int32_t blinkActive = 0;
    std::int32_t blinkCountdown = 0;
    std::int32_t titleTick = 0;
    std::int32_t titleToggle = 0;
    /// Millisecond tick of the last drawing pass.
    std::optional<std::uint32_t> lastDrawMs;
    /// The instructions page shown, 0 to 15.
    std::int32_t instructionPage = 0;
    /// Tutorial overlay: 0 none, 1 the pointer over the next button, 2 over
    /// the skip button; and 1 after a click on next until the left button
    /// is up.
    std::int32_t tutorialHover = 0;
    std::int32_t tutorialNextLatch = 0;
    /// Options page: hover id of the control under the pointer, 0 for none.
    std::int32_t optionHover = 0;
    /// The help picture last loaded for a hovered control (a name of the
    /// layout's control table), empty before the first.
    std::string_view optionHelpShown;
    /// Raised by the press that opens the options page and lowered at the
    /// end of the frame, so that press cannot also flip the fall style.
    std::uint8_t optionsEntryGuard = 0;
    /// Music volume in percent, 0 to 100 (setting "MusicVolume"); the
    /// options page changes it and writes it when the page is left.
    std::int32_t musicVolumePercent = 100;
    /// The keyboard's highlight on the menus.
    MenuFocus focus;
};

/// The engine services start-up works with; none is owned. Any may be null
/// (a game without a window): files then read as their defaults and every
/// picture fails to load.
struct StartServices {
    ResourceServices resources;
    /// Applies the "FullScreen" setting (true: fullscreen).
    std::function<void(bool)> setFullscreen;
    /// Fullscreen (true) or windowed for this run in place of the setting,
    /// which stays as it is stored; empty: the setting.
    std::optional<bool> fullscreenForThisRun;
    /// Applies the "StretchToWindow" setting (true: the picture fills the
    /// window; false: it keeps its shape between black bars).
    std::function<void(bool)> setStretchToWindow;
};

/// Everything the front end keeps for the life of the program: the game
/// state, the loaded resources, the highscores, the name being typed and
/// the screen flow. One lives for the whole program; it is never copied.
struct GameWorld {
    GameWorld();
    ~GameWorld();
    GameWorld(const GameWorld&) = delete;
    GameWorld& operator=(const GameWorld&) = delete;

    GameState state;
    ScreenFlow flow;
    /// The engine services start-up was given; kept for the menus.
    StartServices services;
    PlayScreenAnimation playScreen;
    /// The hidden peg board; kept from one visit to the next until reopened.
    PegBoard pegBoard;
    GameResources resources;
    HighscoreTable highscores;
    NameEntry nameEntry;
    KeysPage keysPage;
    SaveStore store;
    /// The rules' services; `state.playServices` points here once started.
    std::unique_ptr<GamePlayServices> playServices;
    ScreenHooks hooks;
};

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
};

/// Start-up: the initial state, the save folder seeded, the settings and
/// highscores read, the tutorial card and the resources loaded, and every
/// timer stamp set to now. False when a required resource is missing:
/// everything is then released again and the program must end.
[[nodiscard]] bool startGame(GameWorld& world, const StartServices& services);

/// One frame of the front end. False when the program is to end (quit
/// button, Escape outside a game, a title picture that cannot be loaded).
/// `elapsedSeconds` is handed to the play screen's drawing.
[[nodiscard]] bool gameFrame(GameWorld& world, const FrameInput& input, double elapsedSeconds);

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

/// Leaves the running game (or the peg board) for the title's main menu:
/// notes a qualifying score for the name entry, ends the pause and loads the
/// title picture. Nothing on the title screen itself. False when the title
/// picture cannot be loaded.
bool returnToTitle(GameWorld& world);

/// The 50 ms and 100 ms title timers (animation frame, tick, toggle and
/// blink), fired from the stamps in `state` at `nowMs`.
void advanceTitleTimers(GameWorld& world, std::uint32_t nowMs);

/// One 100 ms step of the title blink.
void stepTitleBlink(ScreenFlow& flow);

} // namespace plorix
