#pragma once
// The game's table of 24 sound effects: each entry is registered with the
// sound-effect manager under its file name, loaded from "sounds/" and the
// lower-cased name, and played by its index.

#include "game/play/game_state.h"
#include "game/play/sound_effect.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace VoZerada {
class ZuSoundManager;
} // namespace VoZerada

namespace plorix {

/// The file of each entry, by index (SoundEffect).
inline constexpr std::array<std::string_view, kSoundEffectCount> kSoundEffectFiles{
    "Schalter1.ogg",
    "Schalter2.ogg",
    "klick.ogg",
    "Erniedrigend.ogg",
    "Genau.ogg",
    "Beeindruckend.ogg",
    "Perfekt.ogg",
    "Excelent.ogg",
    "Hasts.ogg",
    "Dreh.ogg",
    "Aufschl_n.ogg",
    "Aufschl_hohl.ogg",
    "Aufschl_Gummi.ogg",
    "Zauber.ogg",
    "Weiter.ogg",
    "Bombe.ogg",
    "Farbe.ogg",
    "Pling.ogg",
    "Next.ogg",
    "ok.ogg",
    "gameover.ogg",
    "hm.ogg",
    "sc.ogg",
    "jackpot.ogg"};

/// Entries 0 to kRequiredSoundEffects - 1 must all register, or sound
/// effects are switched off; the last three are played when present.
inline constexpr int kRequiredSoundEffects = 21;

/// The archive path of entry `index` (0 to 23): "sounds/" and the file name
/// in lower case.
[[nodiscard]] std::string soundEffectPath(int index);

/// Which entries the sound-effect manager holds.
struct SoundTable {
    /// Not owned; null plays nothing.
    VoZerada::ZuSoundManager* manager = nullptr;
    std::array<bool, kSoundEffectCount> registered{};
};

/// Registers the 24 entries with `manager` (not owned, may be null) in
/// index order and remembers which succeeded.
void registerSoundEffects(SoundTable& table, VoZerada::ZuSoundManager* manager);

/// The first of the required entries that is not registered, if any.
[[nodiscard]] std::optional<int> firstMissingSoundEffect(const SoundTable& table);

/// Plays entry `index` once at full volume when sound effects are on
/// ("PlaySound" 1 in `state`), the index is 0 to 23, the entry is
/// registered and it is not still playing. Otherwise nothing.
void playSoundEffect(const GameState& state, const SoundTable& table, int index);

/// Forgets the registrations (the manager keeps its sounds until it goes).
void clearSoundTable(SoundTable& table);

} // namespace plorix
