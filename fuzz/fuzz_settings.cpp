// Any bytes as "P4.ini.yaml": every read gives a value or its default, and a
// write afterwards always leaves a file that reads back what was written.

#include "fuzz/save_folder_scratch.h"
#include "fuzz/scratch_file.h"
#include "game/frontend/settings.h"
#include "game/frontend/startup_settings.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const plorix::SaveStore& store = plorix::fuzz::scratchSaveStore("fuzz_settings");
    const std::string path = store.fullPath(plorix::kSettingsFileName);
    if (!plorix::fuzz::storeInput(path, data, size)) {
        return 0;
    }
    const plorix::StartupSettings settings = plorix::readStartupSettings(store);
    (void)settings;
    const plorix::MusicSettings music = plorix::readMusicSettings(store);
    if (music.musicVolume < 0 || music.musicVolume > plorix::kMusicVolumeMax) {
        std::abort();
    }
    (void)plorix::readSettingText(store, plorix::settings_key::kMusicFile, "default", 1024);

    // A write replaces a damaged file by a mapping; a readable one keeps its
    // other keys. Either way the written value reads back.
    if (plorix::writeSettingInt(store, plorix::settings_key::kPlaySound, 7) &&
        plorix::readSettingInt(store, plorix::settings_key::kPlaySound, -1) != 7) {
        std::abort();
    }
    return 0;
}
