#pragma once
// The next game's choices the options page offers, kept between runs: the
// mode, the background theme, the Dig Out depth, the Rising pace, the time
// limit and the level code. (The tile set keeps its own older settings,
// "STEINB" and "STB".)

#include "game/layout/sheet_layout.h"
#include "game/play/game_state.h"
#include "game/saved/save_store.h"

#include <cstdint>
#include <string_view>

namespace plorix {

namespace settings_key {
inline constexpr std::string_view kGameMode = "GameMode";
inline constexpr std::string_view kTheme = "Theme";
inline constexpr std::string_view kDigOutDepth = "DigOutDepth";
inline constexpr std::string_view kRisingPace = "RisingPace";
inline constexpr std::string_view kTimeLimit = "TimeLimit";
inline constexpr std::string_view kLevelCode = "LevelCode";
} // namespace settings_key

/// The ranges of the choices.
inline constexpr std::int32_t kLastGameMode = 4;
inline constexpr std::int32_t kLastTheme = 4;
inline constexpr std::int32_t kLastStepperChoice = 5;
inline constexpr std::int32_t kLastTimeLimit = 2;
inline constexpr std::int32_t kLastLevelSymbol = layout::tiles::kLevelSymbolCount - 1;

/// One set of choices; each field starts at the value a first start has.
struct PlayChoices {
    /// "GameMode": 0 Classic to 4 Rising.
    std::int32_t gameMode = 0;
    /// "Theme": 0 to kLastTheme.
    std::int32_t backgroundTheme = 0;
    /// "DigOutDepth" and "RisingPace": 1 to kLastStepperChoice.
    std::int32_t rubbleDepth = 1;
    std::int32_t risePace = 1;
    /// "TimeLimit": 0 none, 1 five minutes, 2 ten.
    std::int32_t timeLimit = 0;
    /// "LevelCode": the six symbols (0 to kLastLevelSymbol) as the digits
    /// of one decimal number, the first symbol the highest digit.
    LevelCode levelCode = kLevelCodeStartValues;

    friend bool operator==(const PlayChoices&, const PlayChoices&) = default;
};

/// The choices stored in the settings file. A missing key, or a value out
/// of its range, gives that choice's first-start value.
[[nodiscard]] PlayChoices readPlayChoices(const SaveStore& store);

/// Writes all six choices in one replacement of the file. False when
/// nothing was written.
bool storePlayChoices(const SaveStore& store, const PlayChoices& choices);

/// The choices play holds now, and hands `choices` to play (the time
/// limit's minutes with it).
[[nodiscard]] PlayChoices playChoicesOf(const GameState& state);
void applyPlayChoices(const PlayChoices& choices, GameState& state);

} // namespace plorix
