#pragma once
// The game's table of 24 sound effects, played by index. Each entry is
// named after the file it plays.

#include <cstdint>

namespace plorix {

enum class SoundEffect : std::int32_t {
    Schalter1 = 0,
    Schalter2 = 1,
    Klick = 2,
    Erniedrigend = 3,
    Genau = 4,
    Beeindruckend = 5,
    Perfekt = 6,
    Excelent = 7,
    Hasts = 8,
    Dreh = 9,
    AufschlN = 10,
    AufschlHohl = 11,
    AufschlGummi = 12,
    Zauber = 13,
    Weiter = 14,
    Bombe = 15,
    Farbe = 16,
    Pling = 17,
    Next = 18,
    Ok = 19,
    GameOver = 20,
    Hm = 21,
    Sc = 22,
    Jackpot = 23,
};

inline constexpr int kSoundEffectCount = 24;

/// The table index of `effect`.
[[nodiscard]] constexpr int soundIndex(SoundEffect effect) {
    return static_cast<int>(effect);
}

} // namespace plorix
