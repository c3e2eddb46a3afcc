#pragma once
// The tables of the five best results, one per game mode. Classic's keeps
// the first table's files: scores in the settings file, names in "hs.dat",
// mode labels in "hs1.dat", all three kept in step. Each other mode's
// table lives in a file of its own.

#include "game/layout/game_texts.h"
#include "game/play/piece_grid.h"
#include "game/saved/save_store.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace plorix {

struct GameState;
struct NameEntry;

/// 27 bytes in the highscore character code (letters A to Z are 0 to 25,
/// 28 a blank inside a label, 30 the filler after a label, 32 an untyped
/// place of a name, 255 nothing stored).
using NameCode = layout::texts::NameCode;

inline constexpr int kHighscorePlaces = 5;
/// Both highscore files: five 27-byte rows, then 15 zero bytes.
inline constexpr std::size_t kHighscoreFileBytes = 150;

/// Settings keys of the scores of places 1 to 5, and their defaults.
inline constexpr std::array<std::string_view, kHighscorePlaces> kHighscoreScoreKeys{
    "H1", "H2", "H3", "H4", "H5"};
inline constexpr std::array<std::int32_t, kHighscorePlaces> kDefaultHighscoreScores{
    16000, 8000, 4000, 2000, 1000};

/// One row of the table.
struct HighscoreRow {
    std::int32_t score = 0;
    NameCode name{};
    NameCode modeLabel{};
    friend bool operator==(const HighscoreRow&, const HighscoreRow&) = default;
};

/// Place 1 (best) to place 5, at index 0 to 4. A new table is the one the
/// game shows without any files: the default scores, nothing stored for the
/// names and labels (255).
struct HighscoreTable {
    std::array<HighscoreRow, kHighscorePlaces> rows = defaultRows();

    [[nodiscard]] static constexpr std::array<HighscoreRow, kHighscorePlaces> defaultRows() {
        std::array<HighscoreRow, kHighscorePlaces> initial{};
        for (std::size_t p = 0; p < initial.size(); ++p) {
            initial[p].score = kDefaultHighscoreScores[p];
            initial[p].name.fill(layout::texts::kCodeEmpty);
            initial[p].modeLabel.fill(layout::texts::kCodeEmpty);
        }
        return initial;
    }
    friend bool operator==(const HighscoreTable&, const HighscoreTable&) = default;
};

/// A table with no result in it: every score 0, nothing stored for the
/// names and labels. The tables of the modes other than Classic start so.
[[nodiscard]] HighscoreTable emptyHighscoreTable();

/// One table per game mode, indexed by the mode.
using HighscoreTables = std::array<HighscoreTable, kGameModeCount>;

/// The file of the table of `mode` (1 to 4): "hs-vanishing.dat",
/// "hs-magic.dat", "hs-digout.dat", "hs-rising.dat". Empty for Classic and
/// for a mode outside the range.
[[nodiscard]] std::string_view modeHighscoreFileName(GameMode mode);

/// The bytes of such a file: a 6-byte mark ("PXHS1\n"), then per place its
/// score (4 bytes, little-endian) and its name (27 bytes).
[[nodiscard]] std::vector<std::uint8_t> modeHighscoreFileBytes(const HighscoreTable& table);

/// The table such bytes hold, every row labelled with `mode`; nothing when
/// the bytes are not such a file (another length or mark, a negative score,
/// or scores out of order).
[[nodiscard]] std::optional<HighscoreTable> tableFromModeHighscoreFile(std::string_view bytes,
                                                                       GameMode mode);

/// Every mode's table: Classic's as loadHighscores reads it, each other
/// mode's from its file. A missing file gives an empty table; so does a
/// damaged one, and the player is told (the file is replaced at the next
/// result that enters the table).
[[nodiscard]] HighscoreTables loadAllHighscores(const SaveStore& store);

/// Writes the table of `mode`: Classic's as saveHighscores does, any other
/// mode's file whole or not at all. False when nothing was written; the
/// player is told why.
bool saveModeHighscores(const HighscoreTable& table, GameMode mode, const SaveStore& store);

/// The table as stored: the scores "H1" to "H5" (defaults for missing or
/// unreadable ones), the names from "hs.dat" and the labels from "hs1.dat"
/// (the archive's first-start copies of the files the save folder lacks).
/// A missing file, or the part of a file past its end, leaves its rows
/// filled with 255 (nothing drawn). The files are only read.
[[nodiscard]] HighscoreTable loadHighscores(const SaveStore& store);

/// True when `score` beats place 5 (strictly).
[[nodiscard]] bool qualifiesForHighscore(const HighscoreTable& table, std::int32_t score);

/// The place index (0 to 4) `score` would take in `table`, or nothing when
/// it does not qualify.
[[nodiscard]] std::optional<int> highscorePlace(const HighscoreTable& table, std::int32_t score);

/// Sets `newHighscore` in `state` when its `gameScore` qualifies for the
/// table of its `gameMode`; called whenever a game ends.
void noteGameEndForHighscore(const HighscoreTables& tables, GameState& state);

/// The table of `mode`; Classic's for a mode outside the range.
[[nodiscard]] HighscoreTable& tableOfMode(HighscoreTables& tables, GameMode mode);
[[nodiscard]] const HighscoreTable& tableOfMode(const HighscoreTables& tables, GameMode mode);

/// The label stored for a game of `mode` (0 to 4); other modes get an empty
/// label (all filler).
[[nodiscard]] NameCode modeLabelFor(GameMode mode);

/// Puts the row in the first place whose score is at most `score` (so a
/// score equal to an existing one goes above it), moving the rows below
/// down and dropping the old place 5. The place index (0 to 4), or nothing
/// (table unchanged) when the score ranks below every row.
std::optional<int> insertHighscore(HighscoreTable& table, std::int32_t score, const NameCode& name,
                                   const NameCode& modeLabel);

/// The 150 bytes of a highscore file: the five rows' names (`labels`
/// false) or labels (true), 27 bytes each, then 15 zero bytes.
[[nodiscard]] std::vector<std::uint8_t> highscoreFileBytes(const HighscoreTable& table,
                                                           bool labels);

/// Writes the scores to "H1" … "H5" and both files together: afterwards
/// all three hold the new table, or all three the old one. False when
/// nothing was written; the player is told once why.
bool saveHighscores(const HighscoreTable& table, const SaveStore& store);

/// The typed name (its first 27 bytes) and the label of the current game
/// mode enter that mode's table with `gameScore`, and the table is saved;
/// the entry closes (`newHighscore` 0, the entry blank, no current key).
/// The screen stays as it is. False when saving failed (the table in
/// memory is updated anyway).
bool enterHighscore(HighscoreTables& tables, NameEntry& entry, const SaveStore& store,
                    GameState& state);

/// As enterHighscore while a name is awaited, with kDefaultPlayerName when
/// nothing was typed; nothing (true) when no name is awaited.
bool enterAwaitedHighscore(HighscoreTables& tables, NameEntry& entry, const SaveStore& store,
                           GameState& state);

/// Return on the title screen while a name is awaited: the typed name (its
/// first 27 bytes) and the label of the current game mode enter that
/// mode's table with `gameScore`; the table is saved; the entry closes (`newHighscore`
/// 0, the entry blank) and the title's main menu shows again (level 0, no
/// hover, no current key). False when saving failed (the table in memory
/// is updated anyway).
bool confirmHighscore(HighscoreTables& tables, NameEntry& entry, const SaveStore& store,
                      GameState& state);

/// The name a new highscore is stored under when the entry is left, or the
/// program ends, before anything was typed.
inline constexpr std::string_view kDefaultPlayerName = "Player";

/// The name entry is left without Return while a name is awaited
/// (`newHighscore` set): by Escape, or because the program is ending. The
/// score is confirmed as Return would confirm it, with the name typed so
/// far, or kDefaultPlayerName when nothing was typed. Nothing when no name
/// is awaited. False when saving failed.
bool confirmAwaitedHighscore(HighscoreTables& tables, NameEntry& entry, const SaveStore& store,
                             GameState& state);

/// The frame's Return step: takes the Return press (NameEntry's latch) and,
/// when one was taken while `newHighscore` is set, confirms the name. True
/// when a name was confirmed.
bool highscoreReturnStep(HighscoreTables& tables, NameEntry& entry, const SaveStore& store,
                         GameState& state, bool returnDown);

} // namespace plorix
