#pragma once
// The one record of the game's state. The game keeps a single process-wide
// instance that is never copied; the rules take it by reference so tests can
// run on their own. Counters and flags are signed 32-bit integers; the
// timer stamps are wrapping 32-bit millisecond counts.

#include "game/play/fly_away.h"
#include "game/play/piece_grid.h"
#include "game/play/play_keys.h"
#include "game/play/well.h"

#include <array>
#include <cstdint>

namespace plorix {

class PieceEffectSink;
class PlayServices;

/// `screenMode` values: the title with its pages, a running game, the peg
/// board.
inline constexpr std::int32_t kScreenModeTitle = 0;
inline constexpr std::int32_t kScreenModeGame = 1;
inline constexpr std::int32_t kScreenModePegBoard = 2;

/// `menuPage` values that play sets: the main menu, and the page of a
/// running game.
inline constexpr std::int32_t kMenuPageMain = 0;
inline constexpr std::int32_t kMenuPageGame = 99;

/// `questionCard` values: no card, "Leave this game?" over a running game,
/// "Quit Plorix Blocks?" over the main menu.
inline constexpr std::int32_t kNoQuestion = 0;
inline constexpr std::int32_t kQuestionLeaveGame = 1;
inline constexpr std::int32_t kQuestionQuit = 2;

/// Number of millisecond stamps of the periodic timers (play clock and title
/// timers share them).
inline constexpr int kTimerStampCount = 32;

/// `fallMode` values: the "SCO" setting's row-by-row and smooth fall, and
/// the smooth fall while the drop is held.
inline constexpr std::int32_t kFallModeRowByRow = 0;
inline constexpr std::int32_t kFallModeSmooth = 1;
inline constexpr std::int32_t kFallModeSmoothDrop = 2;
/// `softDropRowsPerSecond` of the soft drop that goes straight down.
inline constexpr std::int32_t kSoftDropInstant = 0;
/// Tile style (column offset) of the tile extra's bonus tiles.
inline constexpr std::int32_t kTileExtraStyle = 33;
/// A mouse action flag whose press has been handled: the action does not
/// act on it again until the button is let go.
inline constexpr std::int32_t kMouseFlagHandled = 2;
/// The game mode whose levels count colour matches; every other mode
/// counts cleared rows.
inline constexpr GameMode kMatchCountingMode = 2;
/// Six selectors, each 0 to 5, that pick a start level on the options page.
using LevelCode = std::array<std::int32_t, 6>;
/// The selectors as a new program sets them: they spell no code, and a game
/// started with them begins at the first level.
inline constexpr LevelCode kLevelCodeStartValues{0, 1, 2, 3, 4, 5};

struct GameState {
    GameState() = default;
    GameState(const GameState&) = delete;
    GameState& operator=(const GameState&) = delete;

    // --- Well -----------------------------------------------------------

    /// The well: 0 empty, -1 wall or floor, 65 to 74 the kinds 'A' to 'J'.
    Well well{};
    /// 1 while a removal flash shows on a cell, 0 or -1 otherwise.
    FlashGrid flashGrid{};
    /// 1 for each starting rubble cell that mode 3 asks to remove.
    RubbleMarks rubbleMarks{};

    // --- Pieces ---------------------------------------------------------

    /// The falling piece: picture, index (selects the landing effect) and
    /// turning square (2, 3 or 4).
    PieceGrid currentPiece{};
    PieceIndex currentPieceIndex = 0;
    std::int32_t currentRotationBox = 0;

    /// The next piece, shown beside the well.
    PieceGrid previewPiece{};
    PieceIndex previewPieceIndex = 0;
    std::int32_t previewRotationBox = 0;

    /// The held piece; meaningful only while `heldFilled` is 1. Its index
    /// travels with it, so a held special cell keeps its effect.
    PieceGrid heldPiece{};
    PieceIndex heldPieceIndex = 0;
    std::int32_t heldRotationBox = 0;
    /// 1 once a piece has been put into the held slot in this game.
    std::int32_t heldFilled = 0;
    /// Pieces landed in this game.
    std::int32_t piecesLanded = 0;
    /// 1 once the falling piece was put aside, until the next piece comes:
    /// a piece is held at most once.
    std::int32_t holdUsed = 0;

    /// Position of the current piece's box: box cell (i, j) lies on well
    /// row pieceY + j, column pieceX + 1 + i.
    std::int32_t pieceX = 0;
    std::int32_t pieceY = 0;
    /// 0 to 24: how far below row pieceY the piece is drawn in smooth fall.
    std::int32_t subRowOffsetPx = 0;

    // --- Game set-up and input --------------------------------------------

    /// Mode of the running game, 0 to 4.
    GameMode gameMode = 0;
    /// The key the menus and the name entry take in this frame, -1 for
    /// none; a game reads its keys from `playKeys` instead.
    std::int32_t currentKeyCode = -1;
    /// Mode 4: previews drawn since the last cleared row.
    std::int32_t piecesSinceClear = 0;

    // --- Play loop: controls, falling, end of a game ------------------------

    /// Mouse controls of the play actions: 0 idle, 1 held, 2 held and
    /// handled (the input mapping puts them back to 0 on release). Play
    /// reads a flag other than 0 as its action held.
    std::int32_t leftClickFlag = 0;   ///< move left
    std::int32_t rightClickFlag = 0;  ///< move right
    std::int32_t middleClickFlag = 0; ///< drop
    std::int32_t wheelUpFlag = 0;     ///< turn counter-clockwise
    std::int32_t wheelDownFlag = 0;   ///< turn clockwise
    std::int32_t swapClickFlag = 0;   ///< swap preview and held piece

    /// Game key codes of the configurable actions (settings "links",
    /// "rechts", "hoch", "runter", "pause", "halten", "TurnOtherWayKey" and
    /// "HardDropKey"; P pauses, Tab holds, End turns the other way and
    /// Space drops at once unless bound otherwise). No key has two actions.
    std::int32_t moveLeftKeyCode = 29;
    std::int32_t moveRightKeyCode = 28;
    std::int32_t turnKeyCode = 26;
    std::int32_t dropKeyCode = 27;
    std::int32_t holdKeyCode = 444;
    std::int32_t pauseKeyCode = 15;
    std::int32_t turnOtherKeyCode = 333;
    std::int32_t hardDropKeyCode = 40;
    /// What the player holds, action by action.
    PlayKeys playKeys;

    /// Handling: a held move repeats after autoShiftDelayMs, then every
    /// autoShiftRateMs (0: straight to the wall); a held soft drop falls
    /// softDropRowsPerSecond rows a second (kSoftDropInstant: straight
    /// down to the landing place).
    std::uint32_t autoShiftDelayMs = 167;
    std::uint32_t autoShiftRateMs = 33;
    std::int32_t softDropRowsPerSecond = 20;
    /// 1 when a fall step is due.
    std::int32_t fallRequest = 0;
    /// 1 while a drop (soft or hard) of the current piece goes on.
    std::int32_t dropHeld = 0;
    /// pieceY when the drop began; after a landing, the rows dropped.
    std::int32_t dropStartRow = 0;
    /// 1 when the upright-T turn at landing is armed.
    std::int32_t turnArmed = 0;
    /// 0 at the start of a row, 2 while a smooth fall is between two rows.
    std::int32_t stepPhase = 0;
    /// Setting "SCO": 0 row by row, 1 smooth; 2 at run time while the drop
    /// is held in smooth mode.
    std::int32_t fallMode = 1;
    /// Setting "KPU": 1 a held move shifts on (auto-shift), 0 one move
    /// per press.
    std::int32_t keyRepeat = 1;
    /// Milliseconds between fall requests, and the value set at the last
    /// spawn (fallInterval returns to it when fallMode changes).
    std::int32_t fallInterval = 0;
    std::int32_t baseInterval = 0;

    /// 1 from the end of the game (lost, or won in mode 3) until the screen
    /// flow leaves it.
    std::int32_t gameOver = 0;
    /// 1 when the game that is over was won (mode 3: every rubble cell
    /// cleared) rather than lost.
    std::int32_t gameWon = 0;
    /// Counts the game-over sequence (counted by the screen flow).
    std::int32_t gameOverCounter = 0;
    /// Minutes left in a timed game.
    std::int32_t minutesLeft = 0;
    /// 0 to 9: frame of the removal flash; at 10 every flash ends.
    std::int32_t flashFrame = 0;

    // --- Score and levels ---------------------------------------------------

    std::int32_t gameScore = 0;
    /// 0 at the start unless a level code selects 1 to 9; no upper limit.
    std::int32_t level = 0;
    /// Full rows cleared since the level began (modes 0, 1, 3, 4).
    std::int32_t rowsThisLevel = 0;
    /// Colour matches since the level began (mode 2).
    std::int32_t matchesThisLevel = 0;
    /// Full rows cleared and colour matches made in the whole game.
    std::int32_t rowsInGame = 0;
    std::int32_t matchesInGame = 0;
    /// Milliseconds the game has been played: the play clock counts them
    /// while it runs and the game is not over, so a pause, the tutorial
    /// card or the window in the background does not count.
    std::uint32_t playTimeMs = 0;
    /// The clock reading up to which playTimeMs has counted.
    std::uint32_t playTimeCountedToMs = 0;
    /// 0 to 6, how far the fall has sped up within the level.
    std::int32_t speedStage = 0;
    /// Points waiting for a row of a single kind.
    std::int32_t jackpotPot = 0;
    /// 1 from a level change until the next piece spawns.
    std::int32_t levelChanged = 0;
    /// The options page's level-code selectors; overwritten with the code of
    /// the level reached at each level change.
    LevelCode levelCode = kLevelCodeStartValues;
    /// Cells of cleared rows flying off the screen.
    FlyAwaySlots flyAwaySlots{};

    // --- Options (options page and settings) --------------------------------

    /// Background theme 0 to 4: picks the backdrops and the pause and
    /// game-over pictures.
    std::int32_t backgroundTheme = 0;
    /// Mode 3: 1 to 5, rubble from row 17, 13, 11, 9 or 7 down.
    std::int32_t rubbleDepthChoice = 1;
    /// Mode 4: 1 to 5; the floor rises every 10 - pace previews.
    std::int32_t risePaceChoice = 1;
    /// 0 none, 1 five minutes, 2 ten minutes.
    std::int32_t timeLimit = 0;
    /// 1 when the hold (swap) action is offered.
    std::int32_t holdOption = 1;
    /// 1 when hold swaps the next piece with the held one (the game's
    /// first hold); 0 when it puts the falling piece aside.
    std::int32_t classicHoldOption = 0;
    /// 1 when the next piece shows beside the well.
    std::int32_t showNextOption = 1;
    /// 1 when the falling piece shows faintly at its landing place.
    std::int32_t ghostPieceOption = 1;
    /// 1 when the play screen's backgrounds animate.
    std::int32_t ambientAnimationsOption = 1;
    /// 1 when the tiles animate and cleared cells fly away visibly.
    std::int32_t animatedTilesOption = 0;
    /// Setting "STEINB": the player's tile set, column offset 0, 66, 132,
    /// 198 or 264. A game never changes it; play draws and sounds with
    /// tileStyleInPlay.
    std::int32_t tileStyle = 264;
    /// Setting "CONTROLS": which devices drive play, 0 mouse, 1 keyboard,
    /// 2 both.
    std::int32_t controls = 0;
    /// Setting "PlaySound": 1 sound effects on.
    std::int32_t playSound = 0;
    /// Setting "PlayMusic": 1 music on.
    std::int32_t playMusic = 1;

    // --- Screen flow, input mapping, tutorial and extras (read by play) -----

    std::int32_t screenMode = kScreenModeTitle;
    std::int32_t menuPage = kMenuPageMain;
    /// 1 while the game is paused.
    std::int32_t paused = 0;
    /// The question card standing over the screen (kNoQuestion for none).
    /// While one stands nothing of play acts, the play clock stands and the
    /// play screen's buttons do nothing; `paused` keeps its value.
    std::int32_t questionCard = kNoQuestion;
    /// 0 lets the pause and game-over pulse take its next step.
    std::int32_t pulseStepReady = 0;
    /// The key whose press the input mapping has taken, 0 for none.
    std::int32_t keyLatch = 0;
    /// Keys held when a game ended (a bit per key of the input mapping's
    /// table): the menus and the name entry ignore each until it is up.
    std::uint64_t keysHeldOver = 0;
    /// Pointer position in logical pixels (0 to 799, 0 to 599; the hover
    /// step limits it to 790 by 580).
    std::int32_t mouseX = 0;
    std::int32_t mouseY = 0;
    /// Left, right and middle button: 0x80 while pressed, else 0.
    std::array<std::int32_t, 3> mouseButton{};
    /// Millisecond tick at which a wheel flag was last set.
    std::uint32_t wheelStamp = 0;
    /// 1 in a frame in which the close button of the play screen is pressed.
    std::int32_t closeClicked = 0;
    /// 1 after the pause button toggled the pause, until the left button is
    /// up.
    std::int32_t pauseButtonLatch = 0;
    /// Main-menu item under the pointer, 0 none.
    std::int32_t hoverId = 0;
    /// 1 while a highscore name is awaited (on the game-over card, or on
    /// the title screen).
    std::int32_t newHighscore = 0;
    /// 1 while the game-over card shows over the ended game's well: the
    /// card's keys (and the name entry on it) take the keyboard.
    std::int32_t gameOverCard = 0;
    /// Tutorial pages passed, 0 to 4 (4 finished); the overlay shows while
    /// it is below 4 and the tutorial was not skipped.
    std::int32_t tutorialPage = 0;
    std::uint8_t tutorialSkipped = 0;
    /// Progress of the five hidden letter sequences.
    std::array<std::int32_t, 5> extraSequenceProgress{};
    /// 1 while the tile extra draws the piece from its own tile column.
    std::int32_t tileExtra = 0;
    /// 1 while the sweep of the fifth sequence runs.
    std::int32_t sweepActive = 0;
    /// Millisecond stamps of the periodic timers; the play clock uses the
    /// first kPlayClockTickCount of them (play_clock.h).
    std::array<std::uint32_t, kTimerStampCount> timerStamps{};
    /// 1 while the running game stands still (paused, the tutorial card
    /// up, the window in the background), since playClockHeldAtMs.
    std::int32_t playClockHeld = 0;
    std::uint32_t playClockHeldAtMs = 0;

    // --- Effects and services -------------------------------------------------

    /// Receives piece turns and stamps for their visual effects; not owned,
    /// may be null (no effects), must outlive its use here.
    PieceEffectSink* pieceEffects = nullptr;
    /// Sounds, pictures, clock and highscore check for the rules; not owned,
    /// may be null (silent, no pictures, the platform clock), must outlive
    /// its use here.
    PlayServices* playServices = nullptr;
};

/// True when the game's levels count colour matches rather than rows.
[[nodiscard]] inline bool countsMatches(const GameState& state) {
    return state.gameMode == kMatchCountingMode;
}

/// The tile style the game is drawn in and its landings sound by: the
/// bonus tiles while the tile extra is on, else the player's tile set.
[[nodiscard]] inline std::int32_t tileStyleInPlay(const GameState& state) {
    return state.tileExtra == 1 ? kTileExtraStyle : state.tileStyle;
}

} // namespace plorix
