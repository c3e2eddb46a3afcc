/*
 * Keeps the highscore table in memory and in the save folder. Scores are stored as settings, while
 * names and mode labels lie in two files of fixed-size rows; the place index ties the three
 * together. A finished game raises newHighscore, and confirming the typed name inserts the row,
 * saves the table and returns the state to the main menu. That confirmation comes from a Return
 * press or from the program's exit.
 */
#include "game/frontend/highscores.h"

#include "engine/assets/asset_manager.h"
#include "game/frontend/name_entry.h"
#include "game/frontend/settings.h"
#include "game/play/game_state.h"

#include <algorithm>
#include <cstdio>
#include <memory>

namespace plorix {
namespace {

constexpr std::size_t kRowBytes = layout::texts::kNameBytes;
constexpr std::uint8_t kNothingStored = layout::texts::kCodeEmpty;

struct FileCloser {
    // unique_ptr skips its deleter for a null pointer, so fclose is not reached when fopen failed.
    void operator()(std::FILE* file) const { std::fclose(file); }
};

// Up to 150 bytes of a highscore file; what the file does not hold stays
// 255. Opened for reading only, so a write-protected file loads too.
std::array<std::uint8_t, kHighscoreFileBytes> readHighscoreFile(const SaveStore& store,
                                                                std::string_view fileName) {
    std::array<std::uint8_t, kHighscoreFileBytes> bytes{};
    // Filled before any reading, so a missing, short or unreadable file still gives whole rows,
    // with the empty code wherever no byte arrived.
    bytes.fill(kNothingStored);
    if (!store.hasService()) {
        return bytes;
    }
    const std::unique_ptr<std::FILE, FileCloser> file(
        std::fopen(store.fullPath(fileName).c_str(), "rb"));
    if (file) {
        (void)std::fread(bytes.data(), 1, bytes.size(), file.get());
    }
    return bytes;
}

// Rows lie back to back without separators: place 0 starts at byte 0 and place 2 at 2 * kRowBytes.
// The place must be below kHighscorePlaces.
NameCode rowOf(const std::array<std::uint8_t, kHighscoreFileBytes>& bytes, int place) {
    NameCode row{};
    const auto start =
        bytes.begin() + static_cast<std::ptrdiff_t>(kRowBytes * static_cast<std::size_t>(place));
    std::copy(start, start + static_cast<std::ptrdiff_t>(kRowBytes), row.begin());
    return row;
}

} // namespace

HighscoreTable loadHighscores(const SaveStore& store) {
    HighscoreTable table;
    for (int p = 0; p < kHighscorePlaces; ++p) {
        const auto i = static_cast<std::size_t>(p);
        table.rows[i].score =
            readSettingInt(store, kHighscoreScoreKeys[i], kDefaultHighscoreScores[i]);
    }
    const auto names = readHighscoreFile(store, kHighscoreNamesFileName);
    const auto labels = readHighscoreFile(store, kHighscoreLabelsFileName);
    for (int p = 0; p < kHighscorePlaces; ++p) {
        HighscoreRow& row = table.rows[static_cast<std::size_t>(p)];
        row.name = rowOf(names, p);
        row.modeLabel = rowOf(labels, p);
    }
    return table;
}

bool qualifiesForHighscore(const HighscoreTable& table, std::int32_t score) {
    // Compares with the last row alone, which relies on the rows being sorted from high to low. A
    // tie is not enough: against a last score of 100, 100 fails and 101 qualifies.
    return score > table.rows.back().score;
}

void noteGameEndForHighscore(const HighscoreTable& table, GameState& state) {
    // Only ever raises the flag; confirmHighscore lowers it once the name is taken.
    if (qualifiesForHighscore(table, state.gameScore)) {
        state.newHighscore = 1;
    }
}

NameCode modeLabelFor(GameMode mode) {
    // The mode indexes the label table, so a value outside it gets a label made of filler codes
    // instead.
    if (mode < 0 || mode >= kGameModeCount) {
        NameCode empty{};
        empty.fill(layout::texts::kCodeLabelFiller);
        return empty;
    }
    return layout::texts::modeLabel(static_cast<std::size_t>(mode));
}

std::optional<int> insertHighscore(HighscoreTable& table, std::int32_t score, const NameCode& name,
                                   const NameCode& modeLabel) {
    auto& rows = table.rows;
    // Finds the first row that the score equals or beats, so a new score goes above an older equal
    // one. With 500, 300, 100 and a new 300 the rows become 500, new 300, old 300, and the result
    // is 1.
    const auto place = std::find_if(
        rows.begin(), rows.end(), [score](const HighscoreRow& row) { return row.score <= score; });
    if (place == rows.end()) {
        return std::nullopt;
    }
    // Shifts the rows from the found place down by one, which overwrites the last row. It runs
    // backward because source and target overlap; when the last place was found, the range is
    // empty.
    std::move_backward(place, rows.end() - 1, rows.end());
    *place = HighscoreRow{score, name, modeLabel};
    return static_cast<int>(place - rows.begin());
}

// Writes the rows in table order at the offsets rowOf reads from, so a saved file loads back place
// by place.
std::vector<std::uint8_t> highscoreFileBytes(const HighscoreTable& table, bool labels) {
    std::vector<std::uint8_t> bytes(kHighscoreFileBytes, 0);
    auto out = bytes.begin();
    for (const HighscoreRow& row : table.rows) {
        const NameCode& code = labels ? row.modeLabel : row.name;
        out = std::copy(code.begin(), code.end(), out);
    }
    return bytes;
}

bool saveHighscores(const HighscoreTable& table, const SaveStore& store) {
    if (!store.hasService()) {
        return false;
    }
    bool saved = true;
    for (std::size_t p = 0; p < table.rows.size(); ++p) {
        // The write stands before "&& saved" so that an earlier failure does not short-circuit it:
        // the remaining scores and both files are still attempted, and one failure makes the
        // result false.
        saved = writeSettingInt(store, kHighscoreScoreKeys[p], table.rows[p].score) && saved;
    }
    VoZerada::ZuAssetManager& files = *store.service();
    saved = files.writeBinaryFile(store.fullPath(kHighscoreNamesFileName),
                                  highscoreFileBytes(table, false)) &&
            saved;
    saved = files.writeBinaryFile(store.fullPath(kHighscoreLabelsFileName),
                                  highscoreFileBytes(table, true)) &&
            saved;
    return saved;
}

bool confirmHighscore(HighscoreTable& table, NameEntry& entry, const SaveStore& store,
                      GameState& state) {
    NameCode name{};
    // Copied before resetNameEntry below blanks the entry; the score and mode are likewise read
    // before the state is reset.
    std::copy_n(entry.entryName.begin(), name.size(), name.begin());
    (void)insertHighscore(table, state.gameScore, name, modeLabelFor(state.gameMode));
    const bool saved = saveHighscores(table, store);

    // The reset happens even when saving failed. The new row then stays in the table in memory,
    // and the caller learns of the failure from the result.
    state.screenMode = kScreenModeTitle;
    state.menuPage = kMenuPageMain;
    state.hoverId = 0;
    state.level = 0;
    state.newHighscore = 0;
    state.currentKeyCode = kNoKeyCode;
    resetNameEntry(entry);
    return saved;
}

bool confirmAwaitedHighscoreAtExit(HighscoreTable& table, NameEntry& entry, const SaveStore& store,
                                   GameState& state) {
    // With no name awaited there is nothing to store, which counts as success.
    if (state.newHighscore == 0) {
        return true;
    }
    // With nothing typed, the default name is put into the entry, so confirmHighscore can take it
    // like a typed one.
    if (entry.entryLength <= 0) {
        const NameCode name = layout::texts::playerName(kDefaultPlayerName);
        std::copy(name.begin(), name.end(), entry.entryName.begin());
    }
    return confirmHighscore(table, entry, store, state);
}

bool highscoreReturnStep(HighscoreTable& table, NameEntry& entry, const SaveStore& store,
                         GameState& state, bool returnDown) {
    // The latch is updated first, even when no name is awaited. A Return already held when the
    // name entry appears is therefore spent and cannot confirm an empty name.
    if (!takeReturnPress(entry, returnDown) || state.newHighscore == 0) {
        return false;
    }
    (void)confirmHighscore(table, entry, store, state);
    return true;
}

} // namespace plorix
