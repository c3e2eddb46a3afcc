// Any bytes as "P4.ini.yaml": every read gives a value or its default, and a
// write afterwards always leaves a file that reads back what was written and
// still gives every other value the damaged or whole file gave before.

#include "fuzz/save_folder_scratch.h"
#include "fuzz/scratch_file.h"
#include "game/saved/highscores.h"
#include "game/saved/settings.h"
#include "game/saved/startup_settings.h"

#include <array>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

namespace {

namespace key = plorix::settings_key;

// Every integer key the game reads, the one the write changes first.
constexpr std::array<std::string_view, 19> kIntegerKeys{key::kPlaySound,
                                                        key::kFullScreen,
                                                        key::kPlayMusic,
                                                        key::kMusicVolume,
                                                        key::kFallStyle,
                                                        key::kKeyRepeat,
                                                        key::kTileStyle,
                                                        key::kTilePreviewOffset,
                                                        key::kControls,
                                                        key::kTutorialSeen,
                                                        key::kTurnKey,
                                                        key::kDropKey,
                                                        key::kMoveLeftKey,
                                                        key::kMoveRightKey,
                                                        key::kPauseKey,
                                                        "H1",
                                                        "H2",
                                                        "H3",
                                                        "H4"};

struct Snapshot {
    std::vector<std::int32_t> integers;
    std::string musicFile;
};

Snapshot readAll(const plorix::SaveStore& store) {
    constexpr std::int32_t kMissing = std::numeric_limits<std::int32_t>::min();
    Snapshot snapshot;
    for (const std::string_view name : kIntegerKeys) {
        snapshot.integers.push_back(plorix::readSettingInt(store, name, kMissing));
    }
    snapshot.musicFile = plorix::readSettingText(store, key::kMusicFile, "<none>", 1024);
    return snapshot;
}

// The settings file is written as UTF-8: a text value holding bytes that are
// not UTF-8 comes back with U+FFFD in their place, so only a UTF-8 text is
// expected to read back unchanged.
bool isUtf8(const std::string& text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const std::size_t length = lead < 0x80           ? 1
                                   : (lead >> 5) == 0x6  ? 2
                                   : (lead >> 4) == 0xE  ? 3
                                   : (lead >> 3) == 0x1E ? 4
                                                         : 0;
        if (length == 0 || i + length > text.size()) {
            return false;
        }
        for (std::size_t k = 1; k < length; ++k) {
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) {
                return false;
            }
        }
        i += length;
    }
    return true;
}

/// Each input is a file of its own: the damaged copies an earlier input
/// left would only grow the folder and slow every later run.
void removeDamagedCopies(const plorix::SaveStore& store) {
    const std::filesystem::path folder = store.fullPath("");
    const std::string stem = std::string(plorix::kSettingsFileName) + ".damaged";
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ignored)) {
        if (entry.path().filename().string().rfind(stem, 0) == 0) {
            std::filesystem::remove_all(entry.path(), ignored);
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const plorix::SaveStore& store = plorix::fuzz::scratchSaveStore("fuzz_settings");
    const std::string path = store.fullPath(plorix::kSettingsFileName);
    removeDamagedCopies(store);
    if (!plorix::fuzz::storeInput(path, data, size)) {
        return 0;
    }
    const plorix::StartupSettings settings = plorix::readStartupSettings(store);
    (void)settings;
    const plorix::MusicSettings music = plorix::readMusicSettings(store);
    if (music.musicVolume < 0 || music.musicVolume > plorix::kMusicVolumeMax) {
        std::abort();
    }
    (void)plorix::loadHighscores(store);
    Snapshot before = readAll(store);

    // A write keeps what the file gave, damaged or not; the written value
    // reads back.
    if (!plorix::writeSettingInt(store, key::kPlaySound, 7)) {
        return 0;
    }
    before.integers[0] = 7;
    const Snapshot after = readAll(store);
    if (after.integers != before.integers ||
        (isUtf8(before.musicFile) && after.musicFile != before.musicFile)) {
        std::abort();
    }
    return 0;
}
