#pragma once
// What the screen flow keeps beside the game state: the program's running
// flag, the latches of Escape and the left button, the pulse, the settings
// held in memory, the title animation and the pages' own positions. The
// screens read and change these fields; the flow owns their order.

#include "game/layout/end_card_layout.h"
#include "game/world/menu_focus.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace plorix {

/// The pause and game-over pulse's highest alpha.
inline constexpr std::int32_t kPulseAlphaMax = 255;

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

/// What the card that ends a game shows beside the game's own numbers; it
/// is filled when the card opens (GameState::gameOverCard 1).
struct EndCard {
    layout::end_card::Ending ending = layout::end_card::Ending::lost;
    /// The place index (0 to 4) the score takes in its mode's table, or
    /// nothing when it takes none.
    std::optional<int> place;
    /// The name the score went into the table under, once it did.
    std::optional<std::string> savedName;
    /// The button under the pointer: 0 none, 1 "Play again", 2 "Menu".
    std::int32_t hover = 0;
};
inline constexpr std::int32_t kEndCardPlayAgainHover = 1;
inline constexpr std::int32_t kEndCardMenuHover = 2;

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
    /// The game mode whose table the highscore page shows: the mode of the
    /// next game (the last one played) when the page opens.
    std::int32_t highscorePageMode = 0;
    /// Tutorial overlay: 0 none, 1 the pointer over the next button, 2 over
    /// the skip button; and 1 after a click on next until the left button
    /// is up.
    std::int32_t tutorialHover = 0;
    std::int32_t tutorialNextLatch = 0;
    /// The question card's button under the pointer: 0 none, 1 the first
    /// (Leave, Quit), 2 the second (Resume, Stay).
    std::int32_t questionHover = 0;
    /// The question card was answered "back" in this frame: it goes at the
    /// frame's end, so play takes nothing held this frame as a new press.
    bool questionClosing = false;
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
    /// The card over the well of a game that has ended, and whether the
    /// left button is held (the card takes each press once).
    EndCard endCard;
    bool endCardPressHeld = false;
    /// Return is held in this frame (read at its start).
    bool returnHeld = false;
    /// In a game the pointer hides once a key or a pad button plays, and
    /// shows again when the mouse moves or presses a button. The pointer's
    /// place in the last frame tells the move.
    bool pointerHidden = false;
    std::int32_t lastPointerX = 0;
    std::int32_t lastPointerY = 0;
};

} // namespace plorix
