/*
 * Loads, ranks, extends and saves the highscore tables, and closes the name entry once a result is
 * in. Classic's table is spread over two name-code files and the settings, while each other mode
 * packs scores and names into one marked file. At a game's end noteGameEndForHighscore raises
 * newHighscore; the Return step or one of the awaited calls then passes through enterHighscore,
 * which inserts the row, saves the table and clears the flag. Ranking relies on the rows standing
 * from best to worst.
 */
#include "game/saved/highscores.h"

#include "game/play/game_state.h"
#include "game/saved/name_entry.h"
#include "game/saved/settings.h"

#include <algorithm>
#include <limits>
#include <string>

namespace plorix {
namespace {

constexpr std::size_t kRowBytes = layout::texts::kNameBytes;
constexpr std::uint8_t kNothingStored = layout::texts::kCodeEmpty;
constexpr std::string_view kModeFileMark = "PXHS1\n";
// 6 + 5 * (4 + 27) = 161 bytes. The reader accepts exactly this length, so a changed layout needs
// a changed mark or old files are refused.
constexpr std::size_t kModeFileBytes =
    kModeFileMark.size() + kHighscorePlaces * (sizeof(std::uint32_t) + kRowBytes);

// True for a byte that stands for something in a name or a label.
bool isCharacterCode(std::uint8_t code) {
    namespace texts = layout::texts;
    constexpr std::uint8_t kLastLetter = 25;
    constexpr std::uint8_t kLastDigit = texts::kCodeDigit0 + 9;
    // 255 counts as valid too, so a row with nothing stored in it is not reported as damage.
    return code <= kLastLetter || code == texts::kCodeBlankInLabel ||
           code == texts::kCodeLabelFiller || code == texts::kCodeEntryBlank ||
           (code >= texts::kCodeDigit0 && code <= kLastDigit) || code == texts::kCodeEmpty;
}

// Why a highscore file is damaged, or nothing when it is whole: 150 bytes
// whose rows hold only character codes.
std::optional<std::string> damageOf(std::string_view bytes) {
    // The length comes first, so the row check below can count on 135 bytes being there.
    if (bytes.size() != kHighscoreFileBytes) {
        return std::to_string(bytes.size()) + " bytes long instead of " +
               std::to_string(kHighscoreFileBytes);
    }
    // The 15 bytes after the rows are left out of the check, so their content never marks a file
    // as damaged.
    const std::string_view rows = bytes.substr(0, kRowBytes * kHighscorePlaces);
    const std::size_t bad = static_cast<std::size_t>(
        std::find_if(rows.begin(), rows.end(),
                     [](char c) { return !isCharacterCode(static_cast<std::uint8_t>(c)); }) -
        rows.begin());
    // The number counts from 0 over all the rows: 27 is the first byte of place 2.
    if (bad < rows.size()) {
        return "byte " + std::to_string(bad) + " is no character";
    }
    return std::nullopt;
}

// Up to 150 bytes of a highscore file (the archive's first-start copy when
// the save folder has none); what the file does not hold stays 255. Only
// read, so a write-protected file loads too. A damaged file is told once:
// its rows show what they hold, codes that are no characters show nothing.
std::array<std::uint8_t, kHighscoreFileBytes> readHighscoreFile(const SaveStore& store,
                                                                std::string_view fileName) {
    std::array<std::uint8_t, kHighscoreFileBytes> bytes{};
    // Filled before copying so that a short file leaves its remaining rows blank; zeros would read
    // as the letter A.
    bytes.fill(kNothingStored);
    const std::optional<std::string> stored = store.readFile(fileName);
    if (!stored) {
        return bytes;
    }
    std::copy_n(stored->begin(), std::min(stored->size(), bytes.size()), bytes.begin());
    // Judges the stored bytes, not the padded copy, so a file of the wrong length is noticed and
    // its real length told. The message key contains the file name, so the names and labels files
    // are reported separately.
    if (const std::optional<std::string> damage = damageOf(*stored)) {
        store.sayOnce("damaged: " + std::string(fileName),
                      store.fullPath(fileName) + " is damaged (" + *damage +
                          "); the highscore table shows what it holds, and the file is "
                          "replaced when the next result enters the table");
    }
    return bytes;
}

// Index 2 covers bytes 54 to 80. The place must be 0 to 4; the last row ends at byte 134, inside
// the 150.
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
    // Stays alive until the function returns, so it spans the five score reads below.
    const SettingsHold readOnce(store);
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

// Looks at the last row alone, which is enough because it holds the lowest score. In an empty
// table a score of 0 does not qualify, but 1 does.
bool qualifiesForHighscore(const HighscoreTable& table, std::int32_t score) {
    return score > table.rows.back().score;
}

std::optional<int> highscorePlace(const HighscoreTable& table, std::int32_t score) {
    if (!qualifiesForHighscore(table, score)) {
        return std::nullopt;
    }
    const auto& rows = table.rows;
    // The search cannot run off the end, since the score is already known to beat the last row.
    // With the default scores, 8000 gives index 1, above the equal row.
    const auto place = std::find_if(
        rows.begin(), rows.end(), [score](const HighscoreRow& row) { return row.score <= score; });
    return static_cast<int>(place - rows.begin());
}

void noteGameEndForHighscore(const HighscoreTables& tables, GameState& state) {
    // The flag is only raised here, never lowered; enterHighscore puts it back to 0.
    if (qualifiesForHighscore(tableOfMode(tables, state.gameMode), state.gameScore)) {
        state.newHighscore = 1;
    }
}

HighscoreTable& tableOfMode(HighscoreTables& tables, GameMode mode) {
    // The bounds test keeps an odd mode from indexing outside the array; 0 and anything out of
    // range share table 0.
    return tables[static_cast<std::size_t>(mode > 0 && mode < kGameModeCount ? mode : 0)];
}

const HighscoreTable& tableOfMode(const HighscoreTables& tables, GameMode mode) {
    return tables[static_cast<std::size_t>(mode > 0 && mode < kGameModeCount ? mode : 0)];
}

HighscoreTable emptyHighscoreTable() {
    // A new table carries the default scores, so they have to be zeroed; its names and labels are
    // already blank.
    HighscoreTable table;
    for (HighscoreRow& row : table.rows) {
        row.score = 0;
    }
    return table;
}

std::string_view modeHighscoreFileName(GameMode mode) {
    constexpr std::array<std::string_view, kGameModeCount> kNames{
        "", "hs-vanishing.dat", "hs-magic.dat", "hs-digout.dat", "hs-rising.dat"};
    return mode > 0 && mode < kGameModeCount ? kNames[static_cast<std::size_t>(mode)] : "";
}

// Labels are not written, because the reader derives them from the mode. A new field has to be
// added here, in the reader and in kModeFileBytes alike.
std::vector<std::uint8_t> modeHighscoreFileBytes(const HighscoreTable& table) {
    std::vector<std::uint8_t> bytes(kModeFileMark.begin(), kModeFileMark.end());
    for (const HighscoreRow& row : table.rows) {
        const auto score = static_cast<std::uint32_t>(row.score);
        // Shifting sends the lowest byte first whatever the machine's byte order: 1000 becomes E8
        // 03 00 00 in hex.
        for (int shift = 0; shift < 32; shift += 8) {
            bytes.push_back(static_cast<std::uint8_t>(score >> shift));
        }
        bytes.insert(bytes.end(), row.name.begin(), row.name.end());
    }
    return bytes;
}

std::optional<HighscoreTable> tableFromModeHighscoreFile(std::string_view bytes, GameMode mode) {
    // The exact length is what keeps the unchecked reads in the loop inside the bytes.
    if (bytes.size() != kModeFileBytes || !bytes.starts_with(kModeFileMark)) {
        return std::nullopt;
    }
    HighscoreTable table;
    std::size_t at = kModeFileMark.size();
    // Starts at the largest value so that the first row passes the order test with any score that
    // is not negative.
    std::int32_t above = std::numeric_limits<std::int32_t>::max();
    for (HighscoreRow& row : table.rows) {
        std::uint32_t score = 0;
        for (int shift = 0; shift < 32; shift += 8, ++at) {
            // The inner cast to an unsigned byte matters where char is signed: E8 would otherwise
            // widen to FFFFFFE8 and spoil the higher bytes.
            score |= static_cast<std::uint32_t>(static_cast<std::uint8_t>(bytes[at])) << shift;
        }
        row.score = static_cast<std::int32_t>(score);
        // Equal neighbours are allowed, as in a table of zeros. One bad row rejects the whole
        // file, and the rows read so far are dropped with the local table.
        if (row.score < 0 || row.score > above) {
            return std::nullopt;
        }
        above = row.score;
        std::copy_n(bytes.begin() + static_cast<std::ptrdiff_t>(at), row.name.size(),
                    row.name.begin());
        at += row.name.size();
        // A row with score 0 holds no result, so its label stays blank.
        row.modeLabel = row.score > 0 ? modeLabelFor(mode) : row.modeLabel;
    }
    return table;
}

HighscoreTables loadAllHighscores(const SaveStore& store) {
    HighscoreTables tables;
    tables[0] = loadHighscores(store);
    for (GameMode mode = 1; mode < kGameModeCount; ++mode) {
        const std::string_view fileName = modeHighscoreFileName(mode);
        HighscoreTable& table = tables[static_cast<std::size_t>(mode)];
        // Set before the file is tried, so a missing or damaged file leaves zeros instead of the
        // default scores the array was built with.
        table = emptyHighscoreTable();
        const std::optional<std::string> stored = store.readFile(fileName);
        if (!stored) {
            continue;
        }
        if (const std::optional<HighscoreTable> read = tableFromModeHighscoreFile(*stored, mode)) {
            table = *read;
        } else {
            store.sayOnce(std::string(fileName),
                          std::string(fileName) +
                              " is damaged; that mode's table starts empty, and the file is "
                              "replaced when the next result enters it");
        }
    }
    return tables;
}

bool saveModeHighscores(const HighscoreTable& table, GameMode mode, const SaveStore& store) {
    const std::string_view fileName = modeHighscoreFileName(mode);
    // An empty name means Classic or a mode out of range, the same cases in which tableOfMode
    // picks table 0, so table and file stay matched.
    if (fileName.empty()) {
        return saveHighscores(table, store);
    }
    return store.writeFiles({{fileName, modeHighscoreFileBytes(table)}},
                            "the highscore table stays as it was");
}

NameCode modeLabelFor(GameMode mode) {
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
    // Does not ask qualifiesForHighscore: a score equal to place 5 is refused there but replaces
    // that row here.
    const auto place = std::find_if(
        rows.begin(), rows.end(), [score](const HighscoreRow& row) { return row.score <= score; });
    if (place == rows.end()) {
        return std::nullopt;
    }
    // Moving from the back keeps rows from being overwritten before they are copied. With the
    // default scores, 5000 lands at index 2, 4000 and 2000 move down, and 1000 drops out. At the
    // last place the range is empty and the row is simply replaced.
    std::move_backward(place, rows.end() - 1, rows.end());
    *place = HighscoreRow{score, name, modeLabel};
    return static_cast<int>(place - rows.begin());
}

std::vector<std::uint8_t> highscoreFileBytes(const HighscoreTable& table, bool labels) {
    // The vector starts with its full length in zeros, so the 135 row bytes copied in leave the 15
    // closing zeros.
    std::vector<std::uint8_t> bytes(kHighscoreFileBytes, 0);
    auto out = bytes.begin();
    for (const HighscoreRow& row : table.rows) {
        const NameCode& code = labels ? row.modeLabel : row.name;
        out = std::copy(code.begin(), code.end(), out);
    }
    return bytes;
}

bool saveHighscores(const HighscoreTable& table, const SaveStore& store) {
    std::array<SettingEntry, kHighscorePlaces> scores{};
    for (std::size_t p = 0; p < scores.size(); ++p) {
        scores[p] = {kHighscoreScoreKeys[p], table.rows[p].score};
    }
    // Builds the new settings text before any file is touched, so a failure here returns with the
    // old table still stored.
    const std::optional<std::string> settings = settingsTextWith(store, scores);
    if (!settings) {
        return false;
    }
    // Names, labels and scores are replaced together: a failure, or a kill
    // at any moment, leaves the whole old table or the whole new one, so
    // names never move against their scores.
    return store.writeFiles(
        {
            {kHighscoreNamesFileName, highscoreFileBytes(table, false)},
            {kHighscoreLabelsFileName, highscoreFileBytes(table, true)},
            {kSettingsFileName, std::vector<std::uint8_t>(settings->begin(), settings->end())},
        },
        "the highscore table stays as it was");
}

namespace {

/// An entry left before anything was typed stores the default name.
void nameUntypedEntry(NameEntry& entry) {
    // The default goes into the entry itself because enterHighscore takes the name from there.
    if (entry.entryLength <= 0) {
        const NameCode name = layout::texts::playerName(kDefaultPlayerName);
        std::copy(name.begin(), name.end(), entry.entryName.begin());
    }
}

} // namespace

bool enterHighscore(HighscoreTables& tables, NameEntry& entry, const SaveStore& store,
                    GameState& state) {
    NameCode name{};
    std::copy_n(entry.entryName.begin(), name.size(), name.begin());
    // The name is copied out before resetNameEntry blanks the entry. The place returned by the
    // insert is ignored, so a score that ranks below the table still saves it and closes the
    // entry.
    HighscoreTable& table = tableOfMode(tables, state.gameMode);
    (void)insertHighscore(table, state.gameScore, name, modeLabelFor(state.gameMode));
    // The result is kept for the return value only; the entry closes even when saving fails, so
    // the player is not held in it.
    const bool saved = saveModeHighscores(table, state.gameMode, store);
    state.newHighscore = 0;
    state.currentKeyCode = kNoKeyCode;
    resetNameEntry(entry);
    return saved;
}

bool enterAwaitedHighscore(HighscoreTables& tables, NameEntry& entry, const SaveStore& store,
                           GameState& state) {
    // True here means that nothing failed, not that a name was stored.
    if (state.newHighscore == 0) {
        return true;
    }
    nameUntypedEntry(entry);
    return enterHighscore(tables, entry, store, state);
}

bool confirmHighscore(HighscoreTables& tables, NameEntry& entry, const SaveStore& store,
                      GameState& state) {
    const bool saved = enterHighscore(tables, entry, store, state);
    // Runs whether or not saving worked, and after enterHighscore, which still needs the game's
    // mode and score from the state.
    state.screenMode = kScreenModeTitle;
    state.menuPage = kMenuPageMain;
    state.hoverId = 0;
    state.level = 0;
    return saved;
}

bool confirmAwaitedHighscore(HighscoreTables& tables, NameEntry& entry, const SaveStore& store,
                             GameState& state) {
    // Without this test a call with no name awaited would enter gameScore into the table and
    // switch to the title.
    if (state.newHighscore == 0) {
        return true;
    }
    nameUntypedEntry(entry);
    return confirmHighscore(tables, entry, store, state);
}

bool highscoreReturnStep(HighscoreTables& tables, NameEntry& entry, const SaveStore& store,
                         GameState& state, bool returnDown) {
    // takeReturnPress stands first so that it runs on each call, even with no name awaited;
    // swapping the two tests would skip it then.
    if (!takeReturnPress(entry, returnDown) || state.newHighscore == 0) {
        return false;
    }
    (void)confirmHighscore(tables, entry, store, state);
    // True even when saving failed. This path does not fill in the default name, so an untyped
    // entry is stored as it stands.
    return true;
}

} // namespace plorix
