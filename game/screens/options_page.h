#pragma once
// The options page of the title screen (`menuPage` kMenuPageOptions): the
// controls under the pointer with their help pictures, what a press on each
// control does, and the drawing of the page's marks, labels and previews
// over its picture. The flow calls these between the title menu's own
// hover, click and drawing steps.
//
// Where each choice lives: the next game's choices (game mode, background
// theme, rubble depth, rise pace, time limit, level code; play_choices.h),
// "SCO", "KPU", "STEINB" with "STB", "CONTROLS", "PlaySound" and
// "StretchToWindow" are written to the settings file at once, and so is
// "Language", the language chosen with the switch, which changes every
// picture shown at once (setPictureLanguage); "PlaySound",
// "PlayMusic" and "MusicVolume" are written when the page is left; next
// piece, hold, ambient animations and animated tiles stay in memory for
// the running program.

#include "game/saved/play_choices.h"
#include "game/world/game_world.h"
#include "game/world/menu_pages.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace plorix {

/// Lowest and highest music volume the volume buttons step to, in percent.
inline constexpr std::int32_t kVolumeStepFloorPercent = 5;
inline constexpr std::int32_t kVolumeStepCeilingPercent = 95;
inline constexpr std::int32_t kVolumeStepPercent = 5;

/// The level a game started with `selectors` begins at, counted as the
/// play screen's name plate counts (the first level is 1): the coded level,
/// or the first for the untouched start values. None when the selectors
/// spell no code.
[[nodiscard]] std::optional<int> levelCodeShownLevel(const LevelCode& selectors);
/// What the page shows beside the code: "Level n", or "no such code".
[[nodiscard]] std::string levelCodeLabel(const LevelCode& selectors);

/// Every frame, before the title menu's own hover rows: on the options page
/// sets `world.flow.optionHover` to the control under the pointer (0 for
/// none). Entering a control whose id differs from the last one plays the
/// hover sound; entering a control whose help is not the one shown loads
/// its help picture into `helpPicture` (a failure reports "Picture laden
/// fehlgeschlagen", or "Bild laden fehlgeschlagen" in German, and leaves
/// the slot empty). Nothing on any other page.
void optionsHoverStep(GameWorld& world);

/// Writes what the page keeps until it is left: "PlaySound", "PlayMusic"
/// and "MusicVolume".
void storeOptionsOnLeaving(const GameWorld& world);

/// The page's "leave" button: writes "PlaySound", "PlayMusic" and
/// "MusicVolume" (storeOptionsOnLeaving), returns to the main menu with the title picture and loads
/// the bonus picture of the chosen background theme. The bonus picture is
/// loaded even when the title picture is missing (pictureMissing), so the
/// next game draws with the theme that was chosen.
[[nodiscard]] OptionsPress leaveOptionsPageClick(GameWorld& world);
/// What the "leave" button does, wherever the pointer is (Escape); notHere
/// off the options page.
[[nodiscard]] OptionsPress leaveOptionsPage(GameWorld& world);

/// Every other control of the page, once per press: the first control under
/// the pointer takes the press. While `world.flow.optionsEntryGuard` is
/// set (the press that opened the page) the "SCO" switch does not react.
/// The "Keys and handling" control stores what the page keeps until it is
/// left and answers keysPageAsked: the caller opens the keys page. The
/// language switch chooses the half pressed (flips between the halves) and
/// stores the choice.
[[nodiscard]] OptionsPress optionsControlsClick(GameWorld& world);

/// Left (`direction` -1) or Right (1) on the stepper under the pointer:
/// volume, theme, tile set and the effects switch as their two ends do;
/// the language switch chooses English (Left) or German (Right);
/// rubble depth, rise pace, time limit, control scheme and a level-code
/// symbol step their value either way round, with what a press on them
/// does besides (sound, stored setting). notHere on any other control.
[[nodiscard]] OptionsPress stepOptionAtPointer(GameWorld& world, int direction);

/// Draws the options page over its picture through the game's sprite,
/// inside the frame's sprite pass: the help of the hovered control, the
/// lit row (its rim, its caption in gold, a stepper's arrows), every
/// switch as it stands, every stepper's value (the lit one in gold), the
/// chosen and the lit game mode, the level code and what it spells, and
/// the previews of the theme and the tile set, and the language switch with
/// the game's language lit. Nothing without a sprite.
void drawOptionsPage(const GameWorld& world);

} // namespace plorix
