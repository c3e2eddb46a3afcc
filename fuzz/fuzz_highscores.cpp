// Any bytes as the two highscore files and the settings holding the scores:
// loading never reads past a file, the table always writes back as two
// files of exactly 150 bytes, and a saved table loads as it was saved.

#include "fuzz/save_folder_scratch.h"
#include "fuzz/scratch_file.h"
#include "game/saved/highscores.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const plorix::SaveStore& store = plorix::fuzz::scratchSaveStore("fuzz_highscores");
    // The input is cut in three: names, labels, settings text.
    const std::size_t third = size / 3;
    const std::uint8_t* parts[] = {data, data + third, data + 2 * third};
    const std::size_t lengths[] = {third, third, size - 2 * third};
    const std::string_view files[] = {plorix::kHighscoreNamesFileName,
                                      plorix::kHighscoreLabelsFileName, plorix::kSettingsFileName};
    for (int i = 0; i < 3; ++i) {
        if (!plorix::fuzz::storeInput(store.fullPath(files[i]), parts[i], lengths[i])) {
            return 0;
        }
    }

    plorix::HighscoreTable table = plorix::loadHighscores(store);
    const std::int32_t best =
        std::max_element(table.rows.begin(), table.rows.end(), [](const auto& a, const auto& b) {
            return a.score < b.score;
        })->score;
    (void)plorix::qualifiesForHighscore(table, best);
    plorix::NameCode name{};
    name.fill(0);
    (void)plorix::insertHighscore(table, best, name, plorix::modeLabelFor(0));
    if (plorix::highscoreFileBytes(table, false).size() != plorix::kHighscoreFileBytes ||
        plorix::highscoreFileBytes(table, true).size() != plorix::kHighscoreFileBytes) {
        std::abort();
    }
    // A table that saves reads back whole.
    if (plorix::saveHighscores(table, store) && !(plorix::loadHighscores(store) == table)) {
        std::abort();
    }
    return 0;
}
