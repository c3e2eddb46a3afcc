/*
 * Registers the sound effects with a manager and plays them by index. The table's flags record
 * which loads succeeded, and playback consults them, so registerSoundEffects has to run before
 * anything can be heard. The manager knows an effect by its file name as spelled in the list,
 * while the path it loads from is in lower case.
 */
#include "game/media/sound_table.h"

#include "engine/audio/sound_manager.h"

#include <cctype>
#include <cstddef>

namespace plorix {
namespace {

constexpr std::string_view kSoundFolder = "sounds/";
constexpr double kFullVolume = 1.0;
constexpr int kPlayOnce = 0;

[[nodiscard]] bool validIndex(int index) {
    return index >= 0 && index < kSoundEffectCount;
}

[[nodiscard]] std::string fileName(int index) {
    return std::string(kSoundEffectFiles[static_cast<std::size_t>(index)]);
}

} // namespace

std::string soundEffectPath(int index) {
    if (!validIndex(index)) {
        return {};
    }
    std::string path(kSoundFolder);
    for (const char ch : kSoundEffectFiles[static_cast<std::size_t>(index)]) {
        // The cast matters because std::tolower is undefined for negative char values. Entry 2,
        // "klick.ogg", gives "sounds/klick.ogg", and entry 0 gives "sounds/schalter1.ogg".
        path += static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    }
    return path;
}

void registerSoundEffects(SoundTable& table, VoZerada::ZuSoundManager* manager) {
    table.manager = manager;
    for (int index = 0; index < kSoundEffectCount; ++index) {
        // A null manager clears every flag, and a repeated call overwrites the old ones.
        table.registered[static_cast<std::size_t>(index)] =
            manager != nullptr && manager->loadSound(fileName(index), soundEffectPath(index));
    }
}

std::optional<int> firstMissingSoundEffect(const SoundTable& table) {
    // Stops at index 20, so a failed load of entries 21 to 23 goes unreported here.
    for (int index = 0; index < kRequiredSoundEffects; ++index) {
        if (!table.registered[static_cast<std::size_t>(index)]) {
            return index;
        }
    }
    return std::nullopt;
}

void playSoundEffect(const GameState& state, const SoundTable& table, int index) {
    // The index is checked before it is used to read the flags.
    if (state.playSound != 1 || !validIndex(index) || table.manager == nullptr ||
        !table.registered[static_cast<std::size_t>(index)]) {
        return;
    }
    const std::string name = fileName(index);
    if (table.manager->isPlaying(name, {}, true)) {
        return;
    }
    // Whether a channel was free is of no interest: a missed effect is
    // simply not heard.
    static_cast<void>(table.manager->play(name, kFullVolume, kPlayOnce));
}

void clearSoundTable(SoundTable& table) {
    table.manager = nullptr;
    table.registered.fill(false);
}

} // namespace plorix
