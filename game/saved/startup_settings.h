#pragma once
// The settings the game reads when it starts: their keys, their defaults,
// the record they are read into, and the values play takes from them.

#include "game/input/control_schemes.h"
#include "game/saved/handling_settings.h"
#include "game/saved/save_store.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace plorix {

struct GameState;

/// Keys of the settings file (case-sensitive).
namespace settings_key {
inline constexpr std::string_view kFullScreen = "FullScreen";
inline constexpr std::string_view kPlaySound = "PlaySound";
inline constexpr std::string_view kPlayMusic = "PlayMusic";
inline constexpr std::string_view kMusicFile = "MusicFile";
inline constexpr std::string_view kMusicVolume = "MusicVolume";
inline constexpr std::string_view kFallStyle = "SCO";
inline constexpr std::string_view kKeyRepeat = "KPU";
inline constexpr std::string_view kTileStyle = "STEINB";
inline constexpr std::string_view kTilePreviewOffset = "STB";
inline constexpr std::string_view kControls = "CONTROLS";
inline constexpr std::string_view kTutorialSeen = "TUT_SEEN";
inline constexpr std::string_view kTurnKey = "hoch";
inline constexpr std::string_view kDropKey = "runter";
inline constexpr std::string_view kMoveLeftKey = "links";
inline constexpr std::string_view kMoveRightKey = "rechts";
inline constexpr std::string_view kPauseKey = "pause";
inline constexpr std::string_view kHoldKey = "halten";
inline constexpr std::string_view kTurnOtherKey = "TurnOtherWayKey";
inline constexpr std::string_view kHardDropKey = "HardDropKey";
inline constexpr std::string_view kStretchToWindow = "StretchToWindow";
inline constexpr std::string_view kAutoShiftDelay = "AutoShiftDelayMs";
inline constexpr std::string_view kAutoShiftRate = "AutoShiftRateMs";
inline constexpr std::string_view kSoftDropRate = "SoftDropRowsPerSecond";
inline constexpr std::string_view kGhostPiece = "GhostPiece";
inline constexpr std::string_view kClassicHold = "ClassicHold";
} // namespace settings_key

/// Room for the music file's name, terminator included: the name has at
/// most 1023 characters.
inline constexpr std::size_t kMusicFileBufferBytes = 1024;
inline constexpr std::string_view kDefaultMusicFile = "musik/track1.mp3";
/// Music volume in percent.
inline constexpr std::int32_t kMusicVolumeMax = 100;

/// The settings read at start-up, before the resources load. Each field
/// starts at the default used when the file or the key is missing.
struct StartupSettings {
    /// 0 window, anything else fullscreen.
    std::int32_t fullScreen = 1;
    /// 1 sound effects on.
    std::int32_t playSound = 0;
    /// 1 music on.
    std::int32_t playMusic = 1;
    /// "SCO": 0 row by row, 1 smooth fall.
    std::int32_t fallStyle = 1;
    /// "KPU": 1 held keys repeat.
    std::int32_t keyRepeat = 1;
    /// "STEINB": column offset of the tile set in pixels (0, 66, 132, 198,
    /// 264).
    std::int32_t tileStyle = 264;
    /// "STB": column offset of the tile-set preview in pixels (0, 74, 148,
    /// 222, 296).
    std::int32_t tilePreviewOffset = 0;
    /// 0 mouse, 1 keyboard, 2 both.
    std::int32_t controls = kControlsMouse;
    /// Tutorial pages already seen, 0 to 4 (4: finished).
    std::int32_t tutorialSeen = 0;
    /// Game key codes of the configurable actions: up, down, left and right
    /// arrows, the letter P, Tab, End and Space. Read as a usable set
    /// (key_bindings.h): a code outside the game-key table, or one already
    /// taken by an action read before it, gives way to a free shipped key.
    std::int32_t turnKeyCode = 26;
    std::int32_t dropKeyCode = 27;
    std::int32_t moveLeftKeyCode = 29;
    std::int32_t moveRightKeyCode = 28;
    std::int32_t pauseKeyCode = 15;
    std::int32_t holdKeyCode = 444;
    std::int32_t turnOtherKeyCode = 333;
    std::int32_t hardDropKeyCode = 40;
    /// "StretchToWindow": 0 the picture keeps its shape with black bars in a
    /// window of another shape, anything else it fills the whole window.
    std::int32_t stretchToWindow = 0;
    /// The handling settings (handling_settings.h), made usable.
    Handling handling;
};

/// Reads the start-up settings in their fixed order: "FullScreen";
/// "PlaySound", "PlayMusic", "SCO", "KPU", "STEINB", "STB", "CONTROLS";
/// "TUT_SEEN"; "hoch", "runter", "links", "rechts", "pause", "halten";
/// "StretchToWindow"; "TurnOtherWayKey", "HardDropKey"; the handling
/// settings. (The highscore
/// scores follow when the highscores load.)
[[nodiscard]] StartupSettings readStartupSettings(const SaveStore& store);

/// Hands the values that play reads to `state`: fall style, key repeat,
/// the handling, tile style, the eight action key codes, the tutorial progress, the
/// sound-effect and music switches and the controls.
void applyStartupSettings(const StartupSettings& settings, GameState& state);

/// The music settings read while the resources load.
struct MusicSettings {
    /// Archive path of the music played first.
    std::string musicFile{kDefaultMusicFile};
    /// Percent, 0 to 100.
    std::int32_t musicVolume = kMusicVolumeMax;
    /// 1 when the music starts.
    std::int32_t playMusic = 1;
};

/// Reads "MusicFile", "MusicVolume" (clamped to 0..100) and "PlayMusic", in
/// this order.
[[nodiscard]] MusicSettings readMusicSettings(const SaveStore& store);

} // namespace plorix
