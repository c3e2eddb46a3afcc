/*
 * Carries the next game's options between the settings file and GameState, with PlayChoices as the
 * form in between. Reading checks each value by itself, so one bad entry falls back to its
 * first-start value and the others survive. The level code is packed into a single decimal number
 * for storage and unpacked with its own checks.
 */
#include "game/saved/play_choices.h"

#include "game/play/new_game.h"
#include "game/saved/settings.h"

#include <array>

namespace plorix {
namespace {

namespace key = settings_key;

constexpr std::int32_t kLevelCodeDigits = static_cast<std::int32_t>(LevelCode{}.size());

[[nodiscard]] std::int32_t inRange(std::int32_t value, std::int32_t first, std::int32_t last,
                                   std::int32_t otherwise) {
    return value >= first && value <= last ? value : otherwise;
}

// Symbols 0, 0, 1, 0, 1, 1 become 1011: leading zeros vanish here and come back in
// decodedLevelCode, which always fills every place. Each symbol must be a single digit, or it
// would spill into its neighbour.
[[nodiscard]] std::int32_t encodedLevelCode(const LevelCode& code) {
    std::int32_t value = 0;
    for (const std::int32_t symbol : code) {
        value = value * 10 + symbol;
    }
    return value;
}

/// The code whose symbols are the digits of `value`, or the start values
/// when a digit is no symbol or the number has too many digits.
[[nodiscard]] LevelCode decodedLevelCode(std::int32_t value) {
    // The remainder of a negative number is negative or zero in C++, so it would slip past the
    // upper-limit test below.
    if (value < 0) {
        return kLevelCodeStartValues;
    }
    LevelCode code{};
    // The lowest digit is the last symbol, so the code is filled from the back.
    for (std::int32_t k = kLevelCodeDigits - 1; k >= 0; --k) {
        const std::int32_t symbol = value % 10;
        if (symbol > kLastLevelSymbol) {
            return kLevelCodeStartValues;
        }
        code[static_cast<std::size_t>(k)] = symbol;
        value /= 10;
    }
    // Anything left over means too many digits: 1001011 leaves 1 after six steps and gives the
    // start values.
    return value == 0 ? code : kLevelCodeStartValues;
}

} // namespace

PlayChoices readPlayChoices(const SaveStore& store) {
    const SettingsHold readOnce(store);
    const PlayChoices first;
    const auto read = [&store](std::string_view name, std::int32_t firstValue, std::int32_t low,
                               std::int32_t high) {
        // The first-start value serves twice, as the answer for a missing key and as the
        // replacement for a number out of range.
        return inRange(readSettingInt(store, name, firstValue), low, high, firstValue);
    };
    PlayChoices c;
    c.gameMode = read(key::kGameMode, first.gameMode, 0, kLastGameMode);
    c.backgroundTheme = read(key::kTheme, first.backgroundTheme, 0, kLastTheme);
    c.rubbleDepth = read(key::kDigOutDepth, first.rubbleDepth, 1, kLastStepperChoice);
    c.risePace = read(key::kRisingPace, first.risePace, 1, kLastStepperChoice);
    c.timeLimit = read(key::kTimeLimit, first.timeLimit, 0, kLastTimeLimit);
    c.levelCode =
        decodedLevelCode(readSettingInt(store, key::kLevelCode, encodedLevelCode(first.levelCode)));
    return c;
}

bool storePlayChoices(const SaveStore& store, const PlayChoices& choices) {
    const std::array<SettingEntry, 6> entries{{
        {key::kGameMode, choices.gameMode},
        {key::kTheme, choices.backgroundTheme},
        {key::kDigOutDepth, choices.rubbleDepth},
        {key::kRisingPace, choices.risePace},
        {key::kTimeLimit, choices.timeLimit},
        {key::kLevelCode, encodedLevelCode(choices.levelCode)},
    }};
    return writeSettingInts(store, entries);
}

PlayChoices playChoicesOf(const GameState& state) {
    return {state.gameMode,       state.backgroundTheme, state.rubbleDepthChoice,
            state.risePaceChoice, state.timeLimit,       state.levelCode};
}

void applyPlayChoices(const PlayChoices& choices, GameState& state) {
    state.gameMode = choices.gameMode;
    state.backgroundTheme = choices.backgroundTheme;
    state.rubbleDepthChoice = choices.rubbleDepth;
    state.risePaceChoice = choices.risePace;
    state.timeLimit = choices.timeLimit;
    // minutesLeft is derived from the limit and not stored, so it has to be set along with
    // timeLimit.
    state.minutesLeft = minutesForTimeLimit(choices.timeLimit);
    state.levelCode = choices.levelCode;
}

} // namespace plorix
