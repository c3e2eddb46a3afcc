// The highscore table: qualification and insertion, typing a name, the
// Return confirmation, and the three stores that must agree afterwards.

#include "engine/assets/atomic_file.h"
#include "game/play/game_state.h"
#include "game/saved/highscores.h"
#include "game/saved/name_entry.h"
#include "game/saved/settings.h"
#include "platform/save_folder.h"
#include "tests/game/support/save_folder_fixture.h"
#include "tests/support/stopped_writer.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace plorix {
namespace {

using testing::bytesOf;
using testing::readFile;
using testing::SaveFolderTest;
using testing::ScopedEnv;
using testing::ScopedUnprivileged;
using testing::writeFile;
namespace fs = std::filesystem;

// Key codes of the letters, counted from A. A typed letter is stored in the name under the same
// number, so these also serve as the expected character codes.
constexpr std::int32_t kA = 0;
constexpr std::int32_t kZ = 25;

// Fills all 27 places with one code, so a row's origin can be read off any of its bytes. Besides
// letters, the tests use it with 30 for an empty label and 255 for a row that no file has filled.
NameCode filled(std::uint8_t value) {
    NameCode code{};
    code.fill(value);
    return code;
}

// The default scores with the names "A", "B", … and distinct labels.
HighscoreTable sampleTable() {
    HighscoreTable table;
    for (std::size_t p = 0; p < table.rows.size(); ++p) {
        table.rows[p].score = kDefaultHighscoreScores[p];
        table.rows[p].name = filled(static_cast<std::uint8_t>(p));
        // Row p takes the label of mode p, so no two rows share a name or a label, and a row that
        // moves without one of its parts no longer compares equal.
        table.rows[p].modeLabel = modeLabelFor(static_cast<GameMode>(p));
    }
    return table;
}

// Gives the scores in table order, so one comparison checks both the values and their places, and
// a failure prints the whole list.
std::vector<std::int32_t> scoresOf(const HighscoreTable& table) {
    std::vector<std::int32_t> scores;
    for (const HighscoreRow& row : table.rows) {
        scores.push_back(row.score);
    }
    return scores;
}

// Passes the key through a local copy because enterNameKey takes it by reference and sets it to
// kNoKeyCode. The check runs for dropped keys too: a key that changes nothing in the name must
// still be used up, or it would stay pending.
void type(NameEntry& entry, std::int32_t code) {
    std::int32_t key = code;
    enterNameKey(entry, key);
    EXPECT_EQ(key, kNoKeyCode) << "every key is consumed";
}

// Place 5 of the sample table holds 1000, so 1000 itself fails and 1001 is the lowest score that
// gets in.
TEST(HighscoreRanking, AScoreMustBeatPlaceFive) {
    const HighscoreTable table = sampleTable();
    EXPECT_FALSE(qualifiesForHighscore(table, 1000)) << "equal to place 5";
    EXPECT_FALSE(qualifiesForHighscore(table, -5));
    EXPECT_TRUE(qualifiesForHighscore(table, 1001));

    // The same boundary seen through the game state: noteGameEndForHighscore turns the comparison
    // into the newHighscore flag, which stays 0 for 1000 and becomes 1 for 50000.
    HighscoreTables tables;
    tables[0] = table;
    GameState state;
    state.gameScore = 1000;
    noteGameEndForHighscore(tables, state);
    EXPECT_EQ(state.newHighscore, 0);
    state.gameScore = 50000;
    noteGameEndForHighscore(tables, state);
    EXPECT_EQ(state.newHighscore, 1);
}

TEST(HighscoreRanking, AnEqualScoreGoesAboveTheOldRow) {
    HighscoreTable table = sampleTable();
    // A copy, not a reference: the insertion shifts the rows in place, and row 2 will hold the new
    // entry afterwards.
    const HighscoreRow oldThird = table.rows[2];
    const NameCode name = filled(9);
    // 4000 ties with the row at index 2 and takes that index. The old 4000 moves to index 3, 2000
    // to index 4, and 1000 falls off the end, since the table keeps five rows.
    EXPECT_EQ(insertHighscore(table, 4000, name, modeLabelFor(3)), 2);
    EXPECT_EQ(scoresOf(table), (std::vector<std::int32_t>{16000, 8000, 4000, 4000, 2000}));
    EXPECT_EQ(table.rows[2].name, name);
    EXPECT_EQ(table.rows[2].modeLabel, modeLabelFor(3));
    EXPECT_EQ(table.rows[3], oldThird) << "name, label and score move together";

    // A new best score returns index 0 and pushes the remaining rows down by one, which drops the
    // 2000.
    EXPECT_EQ(insertHighscore(table, 99999, name, modeLabelFor(0)), 0);
    EXPECT_EQ(scoresOf(table), (std::vector<std::int32_t>{99999, 16000, 8000, 4000, 4000}));

    const HighscoreTable before = table;
    // With 4000 now in last place, 10 finds no row to displace. The result is then empty instead
    // of an index, and callers must allow for that.
    EXPECT_EQ(insertHighscore(table, 10, name, modeLabelFor(0)), std::nullopt);
    EXPECT_EQ(table, before) << "a score below every row changes nothing";
}

TEST(HighscoreRanking, ModeLabelsAreSpelledInTheCharacterCode) {
    // The codes count letters from A = 0, so D is 3 and T is 19, with 28 for the gap between the
    // words. The label's seven codes are followed by 30 up to the full 27 places.
    const NameCode digOut = modeLabelFor(3);
    const std::vector<std::uint8_t> expected{3, 8, 6, 28, 14, 20, 19}; // D I G _ O U T
    EXPECT_EQ(std::vector<std::uint8_t>(digOut.begin(), digOut.begin() + 7), expected);
    for (std::size_t i = 7; i < digOut.size(); ++i) {
        EXPECT_EQ(digOut[i], 30) << i;
    }
    // Mode numbers on both sides of the valid range are tried, since the label is picked by number
    // and must not be read from outside the known ones.
    EXPECT_EQ(modeLabelFor(7), filled(30)) << "an unknown mode gets an empty label";
    EXPECT_EQ(modeLabelFor(-1), filled(30));
}

TEST(NameEntryTyping, LettersUpToTheTenThePanelShowsThenNoMore) {
    NameEntry entry;
    for (int i = 0; i < 10; ++i) {
        type(entry, i);
    }
    // Each accepted letter moves the cursor by 16, so ten letters put it at 10 * 16 = 160. Length
    // and cursor have to change together.
    EXPECT_EQ(entry.entryLength, 10);
    EXPECT_EQ(entry.entryCursorX, 160);
    // More letters than one are tried, so a limit that holds back just the first extra key would
    // show. The last of them is Z, which differs from the code 9 expected to stay in the tenth
    // place.
    for (const std::int32_t more : {kZ, kA, kZ}) {
        type(entry, more);
    }
    EXPECT_EQ(entry.entryLength, 10) << "an eleventh letter would be typed blind";
    EXPECT_EQ(entry.entryCursorX, 160);
    EXPECT_EQ(entry.entryName[9], 9) << "the tenth letter stays";
    for (std::size_t i = 10; i < entry.entryName.size(); ++i) {
        EXPECT_EQ(entry.entryName[i], 32) << i;
    }

    // Backspace makes room for exactly one more.
    type(entry, kBackspaceKeyCode);
    // After Backspace the length is 9, so Z lands at index 9 and brings it back to 10. The A that
    // follows is dropped, and index 10 keeps its blank code 32.
    type(entry, kZ);
    type(entry, kA);
    EXPECT_EQ(entry.entryLength, 10);
    EXPECT_EQ(entry.entryName[9], kZ);
    EXPECT_EQ(entry.entryName[10], 32);
}

TEST(NameEntryTyping, BackspaceRemovesTheLastLetterAndNothingOnAnEmptyName) {
    NameEntry entry;
    // Backspace on an empty name must leave length and cursor at 0 and not count below it.
    type(entry, kBackspaceKeyCode);
    EXPECT_EQ(entry.entryLength, 0);
    EXPECT_EQ(entry.entryCursorX, 0);
    EXPECT_EQ(entry.entryName, NameEntry::blankEntryName());

    type(entry, kA);
    type(entry, kZ);
    type(entry, kBackspaceKeyCode);
    EXPECT_EQ(entry.entryLength, 1);
    // Two letters put the cursor at 32, and removing one takes it back by 16.
    EXPECT_EQ(entry.entryCursorX, 16);
    EXPECT_EQ(entry.entryName[0], kA);
    EXPECT_EQ(entry.entryName[1], 32) << "an emptied place is blank again, as an untyped one";
    // The freed place is written again by the next letter, which shows that the length, and not
    // some older position, decides where a letter goes.
    type(entry, 7);
    EXPECT_EQ(entry.entryName[1], 7);
}

// "Critic D 2": letters, a space and a digit are typed as the player
// pressed them.
TEST(NameEntryTyping, DigitsAndSpacesAreTypedToo) {
    NameEntry entry;
    // Ten keys, exactly the limit. The letters are their numbers from A = 0, such as C = 2 and R =
    // 17, while space and digits have key codes of their own in game_key.
    for (const std::int32_t key :
         {2, 17, 8, 19, 8, 2, game_key::kSpace, 3, game_key::kSpace, game_key::kDigit0 + 2}) {
        type(entry, key);
    }
    EXPECT_EQ(entry.entryLength, 10);
    // Starts from the blank entry and copies in just the ten typed codes, so the places after them
    // are compared with the entry's own filler and not with whatever playerName puts there.
    std::array<std::uint8_t, 29> expected = NameEntry::blankEntryName();
    const layout::texts::NameCode typed = layout::texts::playerName("Critic D 2");
    std::copy_n(typed.begin(), 10, expected.begin());
    EXPECT_EQ(entry.entryName, expected);
    // A digit is translated on entry: the key is counted from game_key::kDigit0, the stored code
    // from kCodeDigit0.
    EXPECT_EQ(entry.entryName[9], layout::texts::kCodeDigit0 + 2);
}

// Space drops a piece at once: a player still pressing it when the game
// ends must not start the name with blanks.
TEST(NameEntryTyping, ANameDoesNotBeginWithASpace) {
    NameEntry entry;
    // Two leading spaces are dropped, A is accepted, and from then on a space counts as a
    // character. The result is A, blank, B with length 3.
    for (const std::int32_t key : {game_key::kSpace, game_key::kSpace, 0, game_key::kSpace, 1}) {
        type(entry, key);
    }
    EXPECT_EQ(entry.entryLength, 3) << "the blanks before the first letter are dropped";
    EXPECT_EQ(entry.entryName[0], 0);
    EXPECT_EQ(entry.entryName[1], layout::texts::kCodeEntryBlank);
    EXPECT_EQ(entry.entryName[2], 1);
}

TEST(NameEntryTyping, KeysOutsideTheGlyphsAreDropped) {
    NameEntry entry;
    // Codes below the range, just above it and far beyond it. None may end up in the name, whose
    // codes are later used as glyphs.
    for (const std::int32_t code : {-1, 31, 41, 52, 99 + 1, 333, 444, 555}) {
        type(entry, code);
    }
    EXPECT_EQ(entry.entryLength, 0);
    EXPECT_EQ(entry.entryName, NameEntry::blankEntryName());
    // 30 is accepted while 31 above is not, which fixes the upper end of the plain glyph codes.
    type(entry, 30);
    EXPECT_EQ(entry.entryLength, 1) << "the last sign of the glyph strip";
}

// The latch is kept in the entry: a press is reported once, holding the key reports nothing more,
// and a call with the key up arms it again. The caller therefore has to pass the released state
// too, or a second press is missed.
TEST(NameEntryTyping, ReturnIsTakenOncePerPress) {
    NameEntry entry;
    EXPECT_TRUE(takeReturnPress(entry, true));
    EXPECT_FALSE(takeReturnPress(entry, true)) << "held down";
    EXPECT_FALSE(takeReturnPress(entry, false));
    EXPECT_TRUE(takeReturnPress(entry, true));
}

using HighscoreFilesTest = SaveFolderTest;

TEST_F(HighscoreFilesTest, NoFilesGiveDefaultScoresAndEmptyRows) {
    // Runs once with a save folder that has no files in it and once with a default-made store, and
    // both must give the same table.
    for (const SaveStore& s : {store, SaveStore{}}) {
        const HighscoreTable table = loadHighscores(s);
        EXPECT_EQ(scoresOf(table), (std::vector<std::int32_t>{16000, 8000, 4000, 2000, 1000}));
        for (const HighscoreRow& row : table.rows) {
            // Unread rows hold 255 in each place. This differs from the blank code 32 of a typed
            // name and from the 30 of an empty label.
            EXPECT_EQ(row.name, filled(255));
            EXPECT_EQ(row.modeLabel, filled(255));
        }
        EXPECT_EQ(table, HighscoreTable{}) << "a new table is the one without files";
    }
}

TEST_F(HighscoreFilesTest, AShortFileFillsWhatItHolds) {
    // 40 bytes are one full row of 27 and 13 bytes of the next, so the file ends in the middle of
    // row 1.
    std::string names(40, '\0');
    for (std::size_t i = 0; i < names.size(); ++i) {
        names[i] = static_cast<char>(i % 26);
    }
    writeFile(saved("hs.dat"), names);
    std::string labels(200, '\x1e'); // longer than a table: only 150 bytes count
    labels[0] = 2;
    // Offset 134 is 4 * 27 + 26, the last place of the last row and so the last byte that belongs
    // to a row.
    labels[134] = 5;
    writeFile(saved("hs1.dat"), labels);

    const HighscoreTable table = loadHighscores(store);
    for (std::size_t i = 0; i < 27; ++i) {
        EXPECT_EQ(table.rows[0].name[i], i % 26);
    }
    for (std::size_t i = 0; i < 27; ++i) {
        // Row 1 starts at file offset 27, where the pattern gives 27 % 26 = 1. Its first 13 places
        // come from the file, and the other 14 keep the 255 of an unfilled row.
        EXPECT_EQ(table.rows[1].name[i], i < 13 ? (27 + i) % 26 : 255) << i;
    }
    EXPECT_EQ(table.rows[2].name, filled(255));
    EXPECT_EQ(table.rows[4].name, filled(255));
    EXPECT_EQ(table.rows[0].modeLabel[0], 2);
    EXPECT_EQ(table.rows[4].modeLabel[26], 5);
}

TEST_F(HighscoreFilesTest, AWriteProtectedFileStillLoads) {
    const std::vector<std::uint8_t> bytes = highscoreFileBytes(sampleTable(), false);
    writeFile(saved("hs.dat"), std::string(bytes.begin(), bytes.end()));
    fs::permissions(saved("hs.dat"),
                    fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    // Declared outside the block so that the result outlives the dropped privileges, which are
    // given back before the checks below.
    HighscoreTable table;
    {
        // Root may write to a file whatever its permission bits say, so the test has to run the
        // load as an ordinary user to mean anything. Where that can't be arranged, it is skipped.
        const ScopedUnprivileged nobody;
        if (!nobody.active()) {
            GTEST_SKIP() << "cannot drop privileges";
        }
        // AT_EACCESS asks about the effective user, the one that opening a file goes by. Without
        // the flag the real user would be asked.
        ASSERT_NE(faccessat(AT_FDCWD, saved("hs.dat").c_str(), W_OK, AT_EACCESS), 0)
            << "the file must be read-only here";
        table = loadHighscores(store);
    }
    for (std::size_t p = 0; p < table.rows.size(); ++p) {
        EXPECT_EQ(table.rows[p].name, filled(static_cast<std::uint8_t>(p)));
    }
}

TEST_F(HighscoreFilesTest, TheFileLayoutIsFiveRowsAndFifteenZeros) {
    const std::vector<std::uint8_t> names = highscoreFileBytes(sampleTable(), false);
    // Five rows of 27 bytes make 135, and 15 zero bytes bring the file to 150.
    ASSERT_EQ(names.size(), 150U);
    for (std::size_t i = 0; i < 135; ++i) {
        // Row p of the sample table is filled with p, so the byte at offset i must be i / 27.
        // Offset 53, for example, still belongs to row 1 and offset 54 starts row 2.
        EXPECT_EQ(names[i], i / 27) << i;
    }
    for (std::size_t i = 135; i < 150; ++i) {
        EXPECT_EQ(names[i], 0) << i;
    }
    // The second argument picks the file: false gives the names, true the mode labels, in the same
    // layout. Bytes 27 to 53 are then row 1, which carries the label of mode 1.
    const std::vector<std::uint8_t> labels = highscoreFileBytes(sampleTable(), true);
    const NameCode vanishing = modeLabelFor(1);
    EXPECT_EQ(std::vector<std::uint8_t>(labels.begin() + 27, labels.begin() + 54),
              std::vector<std::uint8_t>(vanishing.begin(), vanishing.end()));
}

// A finished Classic game with a score that beats place 3.
class ConfirmationTest : public SaveFolderTest {
protected:
    // Loads from a folder without highscore files, so the default scores apply and 5000 belongs at
    // index 2, above 4000. Level and hover id start at values other than 0 so that the reset done
    // by the confirmation can be seen.
    ConfirmationTest() {
        state.gameScore = 5000;
        state.gameMode = 0;
        state.screenMode = kScreenModeTitle;
        state.menuPage = kMenuPageMain;
        state.level = 7;
        state.hoverId = 3;
        tables = loadAllHighscores(store);
        // Raises newHighscore from the score and mode set above, so it has to come after both and
        // after the tables are loaded.
        noteGameEndForHighscore(tables, state);
    }

    void typeName(std::initializer_list<std::int32_t> letters) {
        for (const std::int32_t letter : letters) {
            type(entry, letter);
        }
    }

    GameState state;
    NameEntry entry;
    HighscoreTables tables;
    // Refers to Classic's table inside tables, so it shows what the confirmation did there without
    // being fetched again.
    HighscoreTable& table = tables[0];
};

TEST_F(ConfirmationTest, ReturnWithoutAWaitingNameOnlyMovesTheLatch) {
    // Takes back the flag set by the constructor. The press is still consumed, so the latch drops
    // to 0, but table, typed name, game state and files stay untouched.
    state.newHighscore = 0;
    typeName({kA});
    const HighscoreTable before = table;
    EXPECT_FALSE(highscoreReturnStep(tables, entry, store, state, true));
    EXPECT_EQ(entry.returnLatch, 0);
    EXPECT_EQ(table, before);
    EXPECT_EQ(entry.entryLength, 1);
    EXPECT_EQ(state.level, 7);
    EXPECT_FALSE(fs::exists(saved("hs.dat")));
}

TEST_F(ConfirmationTest, AfterConfirmationAFreshLoadShowsTheSameRows) {
    ASSERT_EQ(state.newHighscore, 1);
    typeName({13, 14, 21, 0}); // N O V A
    ASSERT_TRUE(highscoreReturnStep(tables, entry, store, state, true));

    // 5000 goes in at index 2, the rows below move down, and the default 1000 drops out.
    EXPECT_EQ(scoresOf(table), (std::vector<std::int32_t>{16000, 8000, 5000, 4000, 2000}));
    const NameCode& name = table.rows[2].name;
    // The place after the last letter is stored as 32, the blank of the entry, so a name's end can
    // be told from the 255 of a row that was never filled.
    EXPECT_EQ(std::vector<std::uint8_t>(name.begin(), name.begin() + 5),
              (std::vector<std::uint8_t>{13, 14, 21, 0, 32}));
    EXPECT_EQ(table.rows[2].modeLabel, modeLabelFor(0));

    EXPECT_EQ(loadHighscores(store), table) << "restarting shows the same five rows";
    // Scores are kept in the settings under H1 to H5, names and labels in the two .dat files. The
    // fallback of 0 makes a missing key fail here.
    EXPECT_EQ(readSettingInt(store, "H3", 0), 5000);
    EXPECT_EQ(readSettingInt(store, "H5", 0), 2000);
    EXPECT_EQ(readFile(saved("hs.dat")).size(), 150U);
    EXPECT_EQ(readFile(saved("hs1.dat")).size(), 150U);

    // Confirming also ends the entry: the flag is cleared, the title's main page stays in place,
    // and hover id, level and pending key are reset.
    EXPECT_EQ(state.newHighscore, 0);
    EXPECT_EQ(state.screenMode, kScreenModeTitle);
    EXPECT_EQ(state.menuPage, kMenuPageMain);
    EXPECT_EQ(state.hoverId, 0);
    EXPECT_EQ(state.level, 0);
    EXPECT_EQ(state.currentKeyCode, kNoKeyCode);
}

TEST_F(ConfirmationTest, ASecondQualifyingGameStartsWithABlankName) {
    // Four letters in the first name, against one in the second, so that anything left behind
    // would show at index 1 to 3.
    typeName({kZ, kZ, kZ, kZ});
    ASSERT_TRUE(highscoreReturnStep(tables, entry, store, state, true));
    EXPECT_EQ(entry.entryName, NameEntry::blankEntryName());
    EXPECT_EQ(entry.entryLength, 0);
    EXPECT_EQ(entry.entryCursorX, 0);

    state.gameScore = 9000;
    noteGameEndForHighscore(tables, state);
    ASSERT_EQ(state.newHighscore, 1);
    // The first confirmation left the latch down. The second name needs a call with the key up
    // before a new press counts, so one long press can't confirm two games.
    EXPECT_FALSE(highscoreReturnStep(tables, entry, store, state, true)) << "Return still held";
    typeName({kA});
    EXPECT_FALSE(highscoreReturnStep(tables, entry, store, state, false));
    ASSERT_TRUE(highscoreReturnStep(tables, entry, store, state, true));

    // 9000 is placed below 16000 in the table that already holds the 5000 of the first game.
    EXPECT_EQ(scoresOf(table), (std::vector<std::int32_t>{16000, 9000, 8000, 5000, 4000}));
    const NameCode& second = table.rows[1].name;
    EXPECT_EQ(second[0], kA);
    for (std::size_t i = 1; i < second.size(); ++i) {
        EXPECT_EQ(second[i], 32) << "nothing of the first name at " << i;
    }
}

TEST_F(ConfirmationTest, AFailedWriteKeepsTheOldFiles) {
    writeFile(saved("hs.dat"), "old names");
    // Replaces the write call for the whole process, so it must be set back to nullptr before the
    // test ends or later tests would fail to write.
    VoZerada::setFileWriteFunction([](int, const void*, std::size_t) -> ssize_t {
        errno = EIO;
        return -1;
    });
    typeName({kA});
    // Calls the confirmation directly, without the Return latch. The local name hides the
    // fixture's saved(), which is why the checks below go through this->.
    const bool saved = confirmHighscore(tables, entry, store, state);
    VoZerada::setFileWriteFunction(nullptr);

    EXPECT_FALSE(saved);
    EXPECT_EQ(readFile(this->saved("hs.dat")), "old names");
    EXPECT_FALSE(fs::exists(this->saved("hs1.dat")));
    EXPECT_EQ(state.newHighscore, 0) << "the entry closes all the same";
    // The table in memory takes the new row even though the save failed, so for the running game
    // the result is there while the files still hold the old state.
    EXPECT_EQ(table.rows[2].score, 5000);
}

// Lets every call through but the one numbered `failingCall` (from 0).
int gCallsSoFar = 0;
// Calls are counted from 0, so -1 matches none of them.
int gFailingCall = -1;

// Compares the number of this call and then counts it. With gFailingCall at 1, call 0 passes, call
// 1 fails and call 2 passes again, so whatever is done after the failure works normally. Reset
// gCallsSoFar before each run.
bool failsNow() {
    return gCallsSoFar++ == gFailingCall;
}

// Stands in for the write call and passes the work on to the real one unless this call is the
// chosen one. It shares the counter with failOneRename, so just one of the two may be installed if
// the number is to mean the nth write or the nth rename.
ssize_t failOneWrite(int fd, const void* data, std::size_t sizeBytes) {
    if (failsNow()) {
        errno = ENOSPC;
        return -1;
    }
    return ::write(fd, data, sizeBytes);
}

// The rename counterpart, with the same result and errno convention as the real call.
int failOneRename(const char* from, const char* to) {
    if (failsNow()) {
        errno = EACCES;
        return -1;
    }
    return std::rename(from, to);
}

TEST_F(HighscoreFilesTest, ASaveThatFailsMidwayLeavesTheWholeOldTable) {
    // Puts an unrelated key into the settings file, which also carries the scores, to see that a
    // failed save doesn't lose it.
    writeSettingsFile("PlaySound: 1\n");
    const HighscoreTable old = sampleTable();
    ASSERT_TRUE(saveHighscores(old, store));
    HighscoreTable next = old;
    ASSERT_EQ(insertHighscore(next, 9000, filled(kZ), modeLabelFor(4)), 1);

    struct Case {
        const char* what;
        bool renames;
        int failingCall;
    };
    // Three files are written, then put in place: names, labels, scores.
    const std::vector<Case> cases{
        {"the names cannot be written", false, 0},
        {"the labels cannot be written", false, 1},
        {"the scores cannot be written", false, 2},
        {"the names cannot be put in place", true, 0},
        {"the labels cannot be put in place", true, 1},
        {"the scores cannot be put in place", true, 2},
    };
    // The cases build on each other: each must leave the old table on disk, since the next one
    // starts from that state without saving it again.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        gCallsSoFar = 0;
        gFailingCall = c.failingCall;
        if (c.renames) {
            VoZerada::setFileRenameFunction(&failOneRename);
        } else {
            VoZerada::setFileWriteFunction(&failOneWrite);
        }
        const bool saved = saveHighscores(next, store);
        // Both hooks are removed before anything is checked, so the load and the final save below
        // run on the real calls.
        VoZerada::setFileRenameFunction(nullptr);
        VoZerada::setFileWriteFunction(nullptr);

        EXPECT_FALSE(saved);
        // When the rename numbered 2 fails, two files have already been put in place. Reading back
        // the old table therefore means that those two hold their old contents again.
        EXPECT_EQ(loadHighscores(store), old) << "names, labels and scores stay together";
        EXPECT_EQ(readSettingInt(store, "PlaySound", 0), 1);
        // Three entries: hs.dat, hs1.dat and the settings file. A temporary file left by the
        // failure would make it four.
        EXPECT_EQ(std::distance(fs::directory_iterator(assets.saveDirectory()), {}), 3)
            << "no temporary file is left";
    }
    // The same save works once nothing fails, so the refusals above came from the hooks and not
    // from the table.
    ASSERT_TRUE(saveHighscores(next, store));
    EXPECT_EQ(loadHighscores(store), next);
}

TEST_F(HighscoreFilesTest, ADamagedSettingsFileKeepsItsScoresThroughANewHighscore) {
    // The unclosed bracket in the third line breaks the file as YAML. Keys stand before and after
    // it, so the scores are complete only if reading picks up again past the broken line.
    writeSettingsFile("H1: 30000\nH2: 20000\nrunter: [27\nH3: 10000\nH4: 5000\nH5: 2500\n"
                      "PlaySound: 1\n");
    HighscoreTable table = loadHighscores(store);
    EXPECT_EQ(scoresOf(table), (std::vector<std::int32_t>{30000, 20000, 10000, 5000, 2500}));

    (void)insertHighscore(table, 12000, filled(kA), modeLabelFor(0));
    ASSERT_TRUE(saveHighscores(table, store));
    EXPECT_EQ(loadHighscores(store), table);
    // 12000 goes in at index 2 and 2500 drops out, which shows that the new scores were merged
    // with the recovered ones and not with the defaults.
    EXPECT_EQ(scoresOf(loadHighscores(store)),
              (std::vector<std::int32_t>{30000, 20000, 12000, 10000, 5000}));
    EXPECT_EQ(readSettingInt(store, "PlaySound", 0), 1) << "every recovered key is kept";
    // The damaged text is kept beside the settings under its own name. Its first nine characters
    // are the old first line, so this is the file as it was before the save.
    EXPECT_EQ(readFile(saved("P4.ini.yaml.damaged")).substr(0, 9), "H1: 30000");
}

TEST_F(HighscoreFilesTest, AFailedSaveIsToldOnceNamingTheFile) {
    std::vector<std::string> said;
    store.setMessageSink([&said](const std::string& line) { said.push_back(line); });
    VoZerada::setFileWriteFunction([](int, const void*, std::size_t) -> ssize_t {
        errno = EIO;
        return -1;
    });
    // Two failing saves through one store give one message. It names hs.dat, the first file to be
    // written, and carries the system's text for the error.
    EXPECT_FALSE(saveHighscores(sampleTable(), store));
    EXPECT_FALSE(saveHighscores(sampleTable(), store));
    VoZerada::setFileWriteFunction(nullptr);

    ASSERT_EQ(said.size(), 1U);
    EXPECT_NE(said[0].find(saved("hs.dat").string()), std::string::npos) << said[0];
    EXPECT_NE(said[0].find(std::strerror(EIO)), std::string::npos) << said[0];
}

// Each mode keeps its own table: a result enters the table of the mode it
// was played in, Classic's in the old files and the others' in their own,
// and a restart reads every table back. The other tables stay as they
// were.
TEST_F(HighscoreFilesTest, EachModeKeepsItsOwnTable) {
    writeSettingsFile("PlaySound: 1\n");
    HighscoreTables tables = loadAllHighscores(store);
    EXPECT_EQ(tables[0], HighscoreTable{}) << "Classic's table as before";
    for (GameMode mode = 1; mode < kGameModeCount; ++mode) {
        EXPECT_EQ(tables[static_cast<std::size_t>(mode)], emptyHighscoreTable())
            << "a new mode's table starts empty";
    }

    struct Case {
        GameMode mode;
        std::int32_t score;
        bool enters;
        // Index of the new row, or -1 for a result that does not enter, in which case it is not
        // looked at.
        int place;
    };
    // Mode 3 takes 500, then 700 above it, then 600 between them at index 1. Classic refuses 500
    // because its default table ends at 1000. A score of 0 does not enter even an empty table,
    // while 1 does.
    const Case cases[] = {
        {3, 500, true, 0},  {3, 700, true, 0}, {3, 600, true, 1}, {0, 500, false, -1},
        {0, 9000, true, 1}, {4, 0, false, -1}, {1, 1, true, 0},   {2, 12345, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("mode " + std::to_string(c.mode) + ", score " + std::to_string(c.score));
        GameState state;
        state.gameMode = c.mode;
        state.gameScore = c.score;
        noteGameEndForHighscore(tables, state);
        EXPECT_EQ(state.newHighscore, c.enters ? 1 : 0);
        if (!c.enters) {
            continue;
        }
        NameEntry entry;
        type(entry, kA);
        // Copied before the confirmation, so the loop below can tell whether a table of another
        // mode was changed.
        const HighscoreTables before = tables;
        ASSERT_TRUE(confirmHighscore(tables, entry, store, state));
        const auto& rows = tables[static_cast<std::size_t>(c.mode)].rows;
        EXPECT_EQ(rows[static_cast<std::size_t>(c.place)].score, c.score);
        EXPECT_EQ(rows[static_cast<std::size_t>(c.place)].modeLabel, modeLabelFor(c.mode));
        for (GameMode other = 0; other < kGameModeCount; ++other) {
            if (other != c.mode) {
                EXPECT_EQ(tables[static_cast<std::size_t>(other)],
                          before[static_cast<std::size_t>(other)]);
            }
        }
        // Checked after each confirmed result, so a save that overwrites the file of another mode
        // is caught at the step that does it.
        EXPECT_EQ(loadAllHighscores(store), tables) << "a restart reads every table back";
    }
    EXPECT_TRUE(fs::exists(saved("hs-digout.dat")));
    // Mode 4 is the one whose single result was refused, so nothing was ever saved for it.
    EXPECT_FALSE(fs::exists(saved("hs-rising.dat"))) << "no result, no file";
    EXPECT_EQ(readSettingInt(store, "PlaySound", 0), 1);
}

// A mode's file is replaced whole or not at all: a write or a rename that
// fails leaves the old table, and no temporary file.
TEST_F(HighscoreFilesTest, AModeTableThatFailsToSaveKeepsTheOldOne) {
    HighscoreTable old = emptyHighscoreTable();
    ASSERT_EQ(insertHighscore(old, 800, filled(kA), modeLabelFor(2)), 0);
    ASSERT_TRUE(saveModeHighscores(old, 2, store));
    HighscoreTable next = old;
    ASSERT_EQ(insertHighscore(next, 900, filled(kZ), modeLabelFor(2)), 0);
    for (const bool renames : {false, true}) {
        SCOPED_TRACE(renames ? "rename fails" : "write fails");
        gCallsSoFar = 0;
        // One file is written for a mode, so failing the first call of either kind is enough.
        gFailingCall = 0;
        if (renames) {
            VoZerada::setFileRenameFunction(&failOneRename);
        } else {
            VoZerada::setFileWriteFunction(&failOneWrite);
        }
        const bool saved = saveModeHighscores(next, 2, store);
        VoZerada::setFileRenameFunction(nullptr);
        VoZerada::setFileWriteFunction(nullptr);
        EXPECT_FALSE(saved);
        EXPECT_EQ(loadAllHighscores(store)[2], old);
        // The mode's own file is the single entry: this save touches neither the settings nor the
        // two Classic files.
        EXPECT_EQ(std::distance(fs::directory_iterator(assets.saveDirectory()), {}), 1)
            << "no temporary file is left";
    }
}

// Bytes that are not a table of ours give nothing; the load then starts
// that mode's table empty and says so once.
TEST_F(HighscoreFilesTest, ADamagedModeFileGivesAnEmptyTableAndIsReported) {
    HighscoreTable table = emptyHighscoreTable();
    ASSERT_EQ(insertHighscore(table, 4000, filled(kA), modeLabelFor(1)), 0);
    ASSERT_EQ(insertHighscore(table, 3000, filled(kZ), modeLabelFor(1)), 1);
    const std::vector<std::uint8_t> good = modeHighscoreFileBytes(table);
    const std::string goodText(good.begin(), good.end());
    // The unchanged bytes must read back as the same table first. Otherwise the refusals below
    // would prove nothing.
    ASSERT_EQ(tableFromModeHighscoreFile(goodText, 1), table);

    std::string outOfOrder = goodText;
    // The rows start after a header of 6 bytes and are 31 bytes apart, so offsets 6 and 37 are the
    // first two scores. Swapping their 4 bytes puts 3000 above 4000, and a table that does not
    // descend is refused.
    std::swap_ranges(outOfOrder.begin() + 6, outOfOrder.begin() + 10, outOfOrder.begin() + 37);
    std::string negative = goodText;
    // Offset 9 is the highest byte of the first score, stored low byte first, so 0x80 there sets
    // the sign bit.
    negative[9] = static_cast<char>(0x80);
    // Length and header count as strictly as the contents: an empty file, one byte missing, one
    // byte too many and a different header are refused as a whole, with no attempt to keep the
    // rows that could be read.
    for (const std::string& bad :
         {std::string{}, goodText.substr(0, goodText.size() - 1), goodText + "x",
          "PXHS2\n" + goodText.substr(6), outOfOrder, negative}) {
        EXPECT_FALSE(tableFromModeHighscoreFile(bad, 1).has_value()) << bad.size();
    }

    std::vector<std::string> said;
    store.setMessageSink([&said](const std::string& line) { said.push_back(line); });
    writeFile(saved("hs-vanishing.dat"), "garbage");
    // Loading twice shows that the report is given once per store and not once per load.
    EXPECT_EQ(loadAllHighscores(store)[1], emptyHighscoreTable());
    EXPECT_EQ(loadAllHighscores(store)[1], emptyHighscoreTable());
    ASSERT_EQ(said.size(), 1u) << "told once";
    EXPECT_NE(said[0].find("hs-vanishing.dat"), std::string::npos);
}

} // namespace
} // namespace plorix

namespace plorix {
namespace {

// Whole files of 150 bytes whose rows hold only character codes are
// whole; anything else is told once at start-up, naming the file, and
// what it holds still shows.
TEST_F(HighscoreFilesTest, ADamagedNamesOrLabelsFileIsToldOnce) {
    const std::vector<std::uint8_t> good = highscoreFileBytes(sampleTable(), false);
    const std::string goodText(good.begin(), good.end());
    std::string noCharacter = goodText;
    // Offset 30 is the fourth place of row 1, so the file counts as damaged while row 0, compared
    // further down, is unaffected.
    noCharacter[30] = static_cast<char>(77);
    std::string letterPastTheTable = goodText;
    letterPastTheTable[140] = 7; // the 15 bytes after the rows are not read
    struct Case {
        const char* what;
        std::string bytes;
        bool damaged;
    };
    const std::vector<Case> cases{
        {"a whole file", goodText, false},
        {"only the rows' bytes beyond the table differ", letterPastTheTable, false},
        {"empty", "", true},
        {"one byte short", goodText.substr(0, 149), true},
        {"one byte long", goodText + "x", true},
        {"a code that is no character", noCharacter, true},
        {"text", std::string(150, 'q'), true},
    };
    // Both files share one layout and one rule for valid bytes, so the same contents serve for
    // each.
    for (const std::string fileName : {"hs.dat", "hs1.dat"}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(fileName + ": " + c.what);
            std::vector<std::string> said;
            // A new store for each case, since a message already given is not repeated and would
            // hide the report of the next case.
            SaveStore fresh(&assets);
            fresh.setMessageSink([&said](const std::string& line) { said.push_back(line); });
            // Clears what the case before left behind. The other file is then missing during the
            // load, and the cases that expect no message show that a missing file is not reported
            // as damaged.
            fs::remove(saved("hs.dat"));
            fs::remove(saved("hs1.dat"));
            writeFile(saved(fileName), c.bytes);
            const HighscoreTable first = loadAllHighscores(fresh)[0];
            EXPECT_EQ(loadAllHighscores(fresh)[0], first);
            ASSERT_EQ(said.size(), c.damaged ? 1U : 0U) << "told once, and only when damaged";
            if (c.damaged) {
                EXPECT_NE(said[0].find(saved(fileName).string() + " is damaged"), std::string::npos)
                    << said[0];
            }
            // Row 0 can be compared only if the file holds at least its 27 bytes, which leaves out
            // the empty case.
            if (c.bytes.size() >= 27) {
                const NameCode& row =
                    fileName == "hs.dat" ? first.rows[0].name : first.rows[0].modeLabel;
                // Damaged contents are not replaced on loading: even the text case shows its raw
                // bytes in the row.
                EXPECT_TRUE(std::equal(row.begin(), row.end(), c.bytes.begin()))
                    << "what the file holds still shows";
            }
        }
    }
}

// True if the folder holds neither a temporary file, known by ".tmp." in its name, nor the record
// of a replacement still under way. Either one would mean that the restart did not finish its
// mending.
bool noTemporaryOrRecordIn(const fs::path& folder) {
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (name.find(".tmp.") != std::string::npos || name == VoZerada::kReplaceRecordName) {
            return false;
        }
    }
    return true;
}

// First counts the steps of one complete save, then repeats the save once for each step, stops it
// there, and loads the tables the way a new start would.
TEST_F(HighscoreFilesTest, AKillAtAnyStepOfTheSaveLeavesTheOldTableOrTheNewOneAfterARestart) {
    writeSettingsFile("PlaySound: 1\n");
    const HighscoreTable old = sampleTable();
    HighscoreTable next = old;
    ASSERT_EQ(insertHighscore(next, 9000, filled(kZ), modeLabelFor(4)), 1);
    ASSERT_TRUE(saveHighscores(old, store));

    // Set from inside the lambda, because the helper returns the number of steps and not the
    // result of the save.
    bool savedWhole = false;
    const int steps =
        plorix_test::replaceStepsOf([&] { savedWhole = saveHighscores(next, store); });
    ASSERT_TRUE(savedWhole);
    // A lower limit of 8. With fewer steps seen, the loop below would miss some of the places
    // where a save can be cut off.
    ASSERT_GE(steps, 3 + 2 + 3) << "three files flushed, the record, three renames";

    std::vector<bool> newAfter;
    for (int step = 1; step <= steps; ++step) {
        SCOPED_TRACE("killed after step " + std::to_string(step));
        // Puts the old table back, since the counting run or the round before may have left the
        // new one.
        ASSERT_TRUE(saveHighscores(old, store));
        ASSERT_TRUE(
            plorix_test::runStoppedAtStep(step, [&] { (void)saveHighscores(next, store); }));

        // The next start: the folder is opened (and mended) before the
        // tables are read.
        VoZerada::ZuAssetManager restarted;
        // A separate asset manager and store, so that nothing remembered from the interrupted save
        // can help the load.
        restarted.setAppName("PlorixBlocks");
        const SaveStore again = openSaveFolder(&restarted);
        const HighscoreTable loaded = loadAllHighscores(again)[0];
        EXPECT_TRUE(loaded == old || loaded == next) << "names, labels and scores agree";
        EXPECT_EQ(readSettingInt(again, "PlaySound", 0), 1);
        EXPECT_TRUE(noTemporaryOrRecordIn(saved("")));
        // One entry per step, true if the new table was found.
        newAfter.push_back(loaded == next);
    }
    EXPECT_FALSE(newAfter.front()) << "killed before the record: the old table";
    EXPECT_TRUE(newAfter.back());
    // false sorts before true, so 0 0 1 1 passes and 0 1 0 does not. There is a single turning
    // point, and no later step falls back to the old table.
    EXPECT_TRUE(std::is_sorted(newAfter.begin(), newAfter.end()))
        << "once a kill leaves the new table, every later one does";
}

// Each save says once what stands in its way: a file made read-only is
// left as it is and nothing of the set is saved; a link is replaced by a
// regular file and the player is told where its target is.
TEST_F(HighscoreFilesTest, AReadOnlyFileIsLeftAndALinkIsReplacedAndEachIsToldOnce) {
    struct Case {
        const char* what;
        std::string fileName;
        bool link;
        bool saved;
        std::string said;
    };
    const std::vector<Case> cases{
        {"read-only names", "hs.dat", false, false, "read-only, so changes are not saved"},
        {"read-only settings", "P4.ini.yaml", false, false, "read-only, so changes are not saved"},
        {"linked names", "hs.dat", true, true, "was a symbolic link"},
        {"linked settings", "P4.ini.yaml", true, true, "was a symbolic link"},
    };
    // Outside the save folder, so the linked file can be checked on its own after the link has
    // been replaced.
    const fs::path target = home.path() / "kept" / "real";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case begins with an empty folder. Removing a file depends on the rights of its
        // folder, so the read-only file of an earlier case does not get in the way.
        fs::remove_all(saved(""));
        fs::remove_all(target.parent_path());
        fs::create_directories(saved(""));
        ASSERT_TRUE(saveHighscores(sampleTable(), store));
        const std::string before = readFile(saved(c.fileName));
        if (c.link) {
            writeFile(target, before);
            // The file has to go first, as a symbolic link can't be created under a name that
            // exists. Its contents were copied to the target just before, so the link reads the
            // same.
            fs::remove(saved(c.fileName));
            fs::create_symlink(target, saved(c.fileName));
        } else {
            fs::permissions(saved(c.fileName),
                            fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
        }
        std::vector<std::string> said;
        SaveStore fresh(&assets);
        fresh.setMessageSink([&said](const std::string& line) { said.push_back(line); });
        HighscoreTable next = sampleTable();
        (void)insertHighscore(next, 9000, filled(kZ), modeLabelFor(1));
        EXPECT_EQ(saveHighscores(next, fresh), c.saved);
        // The second save must end as the first did without a new message. A read-only file is
        // refused again, while a link is by then a regular file.
        EXPECT_EQ(saveHighscores(next, fresh), c.saved);
        ASSERT_EQ(said.size(), 1U) << "told once";
        EXPECT_NE(said[0].find(saved(c.fileName).string()), std::string::npos) << said[0];
        EXPECT_NE(said[0].find(c.said), std::string::npos) << said[0];
        // With one read-only file the old table stays as a whole, even if that file is only the
        // names or only the settings.
        EXPECT_EQ(loadHighscores(fresh), c.saved ? next : sampleTable());
        if (c.link) {
            EXPECT_NE(said[0].find(target.string()), std::string::npos) << said[0];
            EXPECT_EQ(readFile(target), before) << "the target is left as it was";
            EXPECT_FALSE(fs::is_symlink(saved(c.fileName)));
        } else {
            EXPECT_EQ(readFile(saved(c.fileName)), before);
        }
    }
}

// Without any home folder there is no save folder: nothing is written
// anywhere (least of all into the working folder), and the player is told.
TEST(SaveFolderPlace, WithoutAHomeFolderNothingIsSavedAndThePlayerIsTold) {
    testing::TempFolder work;
    ScopedEnv xdg("XDG_DATA_HOME", nullptr);
    ScopedEnv noHome("HOME", nullptr);
    // The third way to find a home folder, after the two environment variables. All three have to
    // come up empty for the store to be without a folder.
    platform::setHomeFolderLookup([]() -> std::optional<std::string> { return std::nullopt; });
    const fs::path before = fs::current_path();
    // Works from an empty folder, so a file written to a relative path by mistake would be found
    // there at the end.
    fs::current_path(work.path());
    VoZerada::ZuAssetManager assets;
    assets.setAppName("PlorixBlocks");
    std::vector<std::string> said;
    const SaveStore store =
        openSaveFolder(&assets, [&said](const std::string& line) { said.push_back(line); });
    // The store can still be used without a folder: seeding reports 0 files, and saving a table or
    // a setting returns false.
    EXPECT_FALSE(store.canWrite());
    EXPECT_EQ(seedSaveFolder(store), 0);
    EXPECT_FALSE(saveHighscores(sampleTable(), store));
    EXPECT_FALSE(writeSettingInt(store, "PlaySound", 1));
    // Goes back before the temporary folder is removed, and before the lookup is reset for the
    // tests that follow.
    fs::current_path(before);
    platform::setHomeFolderLookup(nullptr);

    EXPECT_TRUE(fs::is_empty(work.path())) << "nothing lands in the working folder";
    // One message in all, although two saves were refused after the folder was opened.
    ASSERT_EQ(said.size(), 1U);
    EXPECT_NE(said[0].find("Nothing will be saved"), std::string::npos) << said[0];
}

} // namespace
} // namespace plorix
