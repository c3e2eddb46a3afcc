// The settings file: defaults for everything that is missing or damaged,
// the start-up record, writes that keep what they do not change, and the
// first-start copies of the default files.

#include "engine/assets/archive_writer.h"
#include "engine/assets/atomic_file.h"
#include "game/play/game_state.h"
#include "game/saved/highscores.h"
#include "game/saved/play_choices.h"
#include "game/saved/settings.h"
#include "game/saved/startup_settings.h"
#include "tests/game/support/save_folder_fixture.h"

#include <cerrno>
#include <cstring>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <vector>
#include <yaml-cpp/yaml.h>

namespace plorix {
namespace {

using testing::bytesOf;
using testing::readFile;
using testing::SaveFolderTest;
using testing::ScopedUnprivileged;
using testing::writeFile;
namespace fs = std::filesystem;

using SettingsTest = SaveFolderTest;

// The values of the table of defaults, checked one by one.
void expectAllDefaults(const SaveStore& store) {
    // Two readers are checked here because the settings come back in two records; playMusic is in
    // both and must agree.
    const StartupSettings s = readStartupSettings(store);
    EXPECT_EQ(s.fullScreen, 1);
    EXPECT_EQ(s.playSound, 0) << "sound effects off";
    EXPECT_EQ(s.playMusic, 1);
    EXPECT_EQ(s.fallStyle, 1);
    EXPECT_EQ(s.keyRepeat, 1);
    EXPECT_EQ(s.tileStyle, 264);
    EXPECT_EQ(s.tilePreviewOffset, 0);
    EXPECT_EQ(s.controls, 0) << "mouse control";
    EXPECT_EQ(s.tutorialSeen, 0);
    EXPECT_EQ(s.turnKeyCode, 26);
    EXPECT_EQ(s.dropKeyCode, 27);
    EXPECT_EQ(s.moveLeftKeyCode, 29);
    EXPECT_EQ(s.moveRightKeyCode, 28);
    EXPECT_EQ(s.pauseKeyCode, 15);
    EXPECT_EQ(s.stretchToWindow, 0) << "the picture keeps its shape";
    const MusicSettings music = readMusicSettings(store);
    EXPECT_EQ(music.musicFile, "musik/track1.mp3");
    EXPECT_EQ(music.musicVolume, 100);
    EXPECT_EQ(music.playMusic, 1);
}

// Two different situations must end in the same defaults: a save folder without a settings file,
// and a store with no service behind it.
TEST_F(SettingsTest, NoFileAndNoServiceGiveTheDefaults) {
    ASSERT_FALSE(fs::exists(saved("P4.ini.yaml")));
    expectAllDefaults(store);
    expectAllDefaults(SaveStore{});

    EXPECT_FALSE(writeSettingInt(SaveStore{}, "PlaySound", 1)) << "no service, nothing written";
    EXPECT_FALSE(fs::exists(saved("P4.ini.yaml")));
}

// Every value in this file differs from its default, and the five key codes differ from each
// other, so a key that is skipped or read into the wrong field cannot pass unnoticed.
TEST_F(SettingsTest, EveryKeyIsReadIntoItsOwnField) {
    writeSettingsFile("FullScreen: 0\nPlaySound: 1\nPlayMusic: 0\nSCO: 0\nKPU: 0\n"
                      "STEINB: 66\nSTB: 74\nCONTROLS: 2\nTUT_SEEN: 3\nhoch: 7\nrunter: 9\n"
                      "links: 10\nrechts: 16\npause: 5\nMusicFile: musik/track0.mp3\n"
                      "MusicVolume: 40\nStretchToWindow: 1\n");
    const StartupSettings s = readStartupSettings(store);
    EXPECT_EQ(s.fullScreen, 0);
    EXPECT_EQ(s.playSound, 1);
    EXPECT_EQ(s.playMusic, 0);
    EXPECT_EQ(s.fallStyle, 0);
    EXPECT_EQ(s.keyRepeat, 0);
    EXPECT_EQ(s.tileStyle, 66);
    EXPECT_EQ(s.tilePreviewOffset, 74);
    EXPECT_EQ(s.controls, 2);
    EXPECT_EQ(s.tutorialSeen, 3);
    EXPECT_EQ(s.turnKeyCode, 7);
    EXPECT_EQ(s.dropKeyCode, 9);
    EXPECT_EQ(s.moveLeftKeyCode, 10);
    EXPECT_EQ(s.moveRightKeyCode, 16);
    EXPECT_EQ(s.pauseKeyCode, 5);
    EXPECT_EQ(s.stretchToWindow, 1);
    const MusicSettings music = readMusicSettings(store);
    EXPECT_EQ(music.musicFile, "musik/track0.mp3");
    EXPECT_EQ(music.musicVolume, 40);
    EXPECT_EQ(music.playMusic, 0);

    GameState state;
    // Applying the settings also turns the key codes into a usable set, which replaces reserved or
    // doubled codes. The codes 7, 9, 10 and 16 are bindable and distinct, so they arrive
    // unchanged. Some fields change their name on the way: fallStyle becomes fallMode and
    // tutorialSeen becomes tutorialPage.
    applyStartupSettings(s, state);
    EXPECT_EQ(state.fallMode, 0);
    EXPECT_EQ(state.keyRepeat, 0);
    EXPECT_EQ(state.tileStyle, 66);
    EXPECT_EQ(state.turnKeyCode, 7);
    EXPECT_EQ(state.dropKeyCode, 9);
    EXPECT_EQ(state.moveLeftKeyCode, 10);
    EXPECT_EQ(state.moveRightKeyCode, 16);
    EXPECT_EQ(state.tutorialPage, 3);
    EXPECT_EQ(state.playSound, 1);
    EXPECT_EQ(state.playMusic, 0);
    EXPECT_EQ(state.controls, 2);
}

TEST_F(SettingsTest, AFileThatIsNoMappingGivesTheDefaults) {
    const std::vector<std::string> documents{
        "PlaySound\n",     // root is a scalar
        "1\n",             // root is a number
        "",                // empty file
        "~\n",             // null document
        "PlaySound: [1\n", // malformed
        "PlaySound: -\n",  // a list begun where a value belongs
    };
    for (const std::string& text : documents) {
        SCOPED_TRACE(text.substr(0, 40));
        writeSettingsFile(text);
        expectAllDefaults(store);
        // The fallback is the one the caller passes, here 7, and not the 0 that
        // readStartupSettings uses for the same key.
        EXPECT_EQ(readSettingInt(store, "PlaySound", 7), 7);
        EXPECT_EQ(readSettingText(store, "PlaySound", "dflt", 1024), "dflt");
    }
}

TEST_F(SettingsTest, AValueThatIsNoIntegerGivesTheDefault) {
    struct Case {
        const char* yamlValue;
        std::int32_t expected;
    };
    // The whole value must be a number that fits 32 signed bits: "12abc" is not cut to 12, and
    // -2147483649, one below the smallest value, gives the fallback instead of wrapping round.
    // Quotes do not matter, so '17' reads as 17.
    const std::vector<Case> cases{
        {"{a: 1}", 7},
        {"[1, 2]", 7},
        {"", 7},
        {"~", 7},
        {"abc", 7},
        {"1.5", 7},
        {"12abc", 7},
        {"true", 7},
        {"99999999999", 7},
        {"-2147483649", 7},
        {"2147483647", 2147483647},
        {"-42", -42},
        {"'17'", 17},
        {"\"3\"", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.yamlValue);
        writeSettingsFile(std::string("Other: 5\nPlaySound: ") + c.yamlValue + "\n");
        EXPECT_EQ(readSettingInt(store, "PlaySound", 7), c.expected);
        EXPECT_EQ(readSettingInt(store, "Other", 0), 5) << "the neighbour still reads";
    }
}

TEST_F(SettingsTest, MusicVolumeIsClampedToAPercentage) {
    // Numbers outside the range go to the nearer end, 250 to 100 and -3 to 0. "loud" is no number
    // at all, so its 100 is the default and not a clamped value.
    const std::vector<std::pair<std::string, std::int32_t>> cases{
        {"250", 100}, {"-3", 0}, {"0", 0}, {"100", 100}, {"55", 55}, {"loud", 100}};
    for (const auto& [value, expected] : cases) {
        SCOPED_TRACE(value);
        writeSettingsFile("MusicVolume: " + value + "\n");
        EXPECT_EQ(readMusicSettings(store).musicVolume, expected);
    }
}

TEST_F(SettingsTest, ATextLongerThanItsBufferGivesTheDefault) {
    // The limit for the music file is 1024 bytes including the terminator, so 1023 characters are
    // the longest text that fits. A longer one is not cut short; the default replaces it.
    const std::string fits(1023, 'a');
    writeSettingsFile("MusicFile: " + fits + "\n");
    EXPECT_EQ(readMusicSettings(store).musicFile, fits);

    for (const std::size_t length : {std::size_t{1024}, std::size_t{200000}}) {
        writeSettingsFile("MusicFile: " + std::string(length, 'b') + "\n");
        EXPECT_EQ(readMusicSettings(store).musicFile, "musik/track1.mp3") << length;
    }
    writeSettingsFile("MusicFile: musik/track0.mp3\n");
    EXPECT_EQ(readSettingText(store, "MusicFile", "x", 17), "musik/track0.mp3");
    EXPECT_EQ(readSettingText(store, "MusicFile", "x", 16), "x") << "16 characters need 17 bytes";
    // A size of zero has no room even for the terminator, so it gives the fallback as well.
    EXPECT_EQ(readSettingText(store, "MusicFile", "x", 0), "x");
}

TEST_F(SettingsTest, AWriteKeepsEveryOtherEntry) {
    // The entries cover what a careless rewrite would lose: an unknown key, a nested mapping with
    // a list, and an anchor with its alias.
    writeSettingsFile("Unknown: keep me\nPlaySound: 0\nNested:\n  a: 1\n  b: [x, y]\n"
                      "Shared: &v 9\nAlias: *v\nMusicFile: musik/track0.mp3\n");
    ASSERT_TRUE(writeSettingInt(store, "PlaySound", 1));
    // yaml-cpp loads an anchor and its alias as one shared node. Assigning through Alias in place
    // would therefore change Shared to 3 too, so the write has to give Alias a node of its own.
    ASSERT_TRUE(writeSettingInt(store, "Alias", 3));
    ASSERT_TRUE(writeSettingInt(store, "H1", 20000));

    EXPECT_EQ(readSettingInt(store, "PlaySound", 0), 1);
    EXPECT_EQ(readSettingInt(store, "Alias", 0), 3);
    EXPECT_EQ(readSettingInt(store, "Shared", 0), 9) << "a value shared through an alias";
    EXPECT_EQ(readSettingInt(store, "H1", 0), 20000);
    EXPECT_EQ(readSettingText(store, "Unknown", "", 1024), "keep me");
    EXPECT_EQ(readMusicSettings(store).musicFile, "musik/track0.mp3");

    // The nested values are looked up with yaml-cpp itself, which also proves that the written
    // file parses as a mapping.
    const YAML::Node root = YAML::LoadFile(saved("P4.ini.yaml").string());
    ASSERT_TRUE(root.IsMap());
    EXPECT_TRUE(root["Nested"].IsMap());
    EXPECT_EQ(root["Nested"]["b"][1].as<std::string>(), "y");
    std::vector<std::string> keys;
    for (const auto& entry : root) {
        keys.push_back(entry.first.as<std::string>());
    }
    EXPECT_EQ(keys, (std::vector<std::string>{"Unknown", "PlaySound", "Nested", "Shared", "Alias",
                                              "MusicFile", "H1"}))
        << "entries keep their order; new ones go last";
}

TEST_F(SettingsTest, AWriteReplacesAMissingOrUnusableFile) {
    // With neither a settings file nor an archive to start from, the write begins with an empty
    // mapping, so the new key is all the file holds.
    ASSERT_TRUE(writeSettingInt(store, "KPU", 0));
    EXPECT_EQ(readFile(saved("P4.ini.yaml")), "KPU: 0\n");

    // A list, a bare text and a broken line offer no key with a readable value, so nothing is
    // carried over into the new file.
    for (const char* text : {"- 1\n- 2\n", "just text\n", "a: [1\n"}) {
        SCOPED_TRACE(text);
        writeSettingsFile(text);
        ASSERT_TRUE(writeSettingInt(store, "CONTROLS", 2));
        EXPECT_EQ(readFile(saved("P4.ini.yaml")), "CONTROLS: 2\n");
    }
}

TEST_F(SettingsTest, AFailedWriteLeavesTheOldFile) {
    writeSettingsFile("PlaySound: 0\n");
    // This stands in for the system's write call and fails as a full disk does, with -1 and errno
    // set to ENOSPC.
    VoZerada::setFileWriteFunction([](int, const void*, std::size_t) -> ssize_t {
        errno = ENOSPC;
        return -1;
    });
    const bool written = writeSettingInt(store, "PlaySound", 1);
    // The replacement is not tied to this test's store, so it is taken back before the checks;
    // otherwise later writes would go on failing.
    VoZerada::setFileWriteFunction(nullptr);

    EXPECT_FALSE(written) << "a failed write is reported";
    EXPECT_EQ(readFile(saved("P4.ini.yaml")), "PlaySound: 0\n");
    // One entry in the save folder means the settings file alone.
    EXPECT_EQ(std::distance(fs::directory_iterator(assets.saveDirectory()), {}), 1)
        << "no temporary file left";
}

TEST_F(SettingsTest, AFileThatCannotBeReadIsNotOverwritten) {
    writeSettingsFile("PlaySound: 1\nUnknown: keep\n");
    // Taking all permissions away does not stop a privileged user from reading, which is why the
    // calls below run with privileges dropped, and why the test is skipped if that is not
    // possible.
    fs::permissions(saved("P4.ini.yaml"), fs::perms::none);
    // Starting from true makes sure that the false checked below comes from the write itself.
    bool written = true;
    {
        const ScopedUnprivileged nobody;
        if (!nobody.active()) {
            GTEST_SKIP() << "cannot drop privileges";
        }
        EXPECT_EQ(readSettingInt(store, "PlaySound", 0), 0) << "unreadable: the default";
        // A write carries over the entries the file already has. It cannot know them here, so it
        // must refuse; going on would replace "Unknown: keep" with a file holding the new key
        // alone.
        written = writeSettingInt(store, "PlaySound", 0);
    }
    EXPECT_FALSE(written);
    EXPECT_EQ(readFile(saved("P4.ini.yaml")), "PlaySound: 1\nUnknown: keep\n");
}

// Hand-edited files with one typo each, and what still reads around it.
struct DamagedFile {
    const char* typo;
    // A std::string and not a character pointer, because one of the texts has a zero byte inside.
    std::string text;
    // The integers that must still read, in the order of the text. The write test compares the
    // keys of the repaired file with this order.
    std::vector<std::pair<std::string, std::int32_t>> kept;
};

const std::vector<DamagedFile>& damagedFiles() {
    // Some rows show how the rescue chooses. In "bad: indent: 2" the pair nearest the value
    // counts, giving indent 2 and no bad; of two PlaySound lines the first wins. Keys inside the
    // open scores mapping come out at the top level, without scores. In the one-line file
    // MusicFile, H3, H4 and 9x are dropped. The last row passes the length 16 because a plain
    // literal would end at its zero byte, after 12 characters.
    static const std::vector<DamagedFile> files{
        {"an unclosed list",
         "FullScreen: 0\nPlaySound: 1\nlinks: [29\nrechts: 4\nH1: 20000\n",
         {{"FullScreen", 0}, {"PlaySound", 1}, {"rechts", 4}, {"H1", 20000}}},
        {"a line indented too far",
         "FullScreen: 0\nPlaySound: 1\n   links: 3\nrechts: 4\nH1: 20000\n",
         {{"FullScreen", 0}, {"PlaySound", 1}, {"links", 3}, {"rechts", 4}, {"H1", 20000}}},
        {"a tab before a key",
         "FullScreen: 0\r\nPlaySound: 1\r\n\tlinks: 3\r\nrechts: 4\r\nH1: 20000",
         {{"FullScreen", 0}, {"PlaySound", 1}, {"links", 3}, {"rechts", 4}, {"H1", 20000}}},
        {"two keys on one line",
         "# my keys\nPlaySound: 1\n  bad: indent: 2\nPlaySound: 0\n",
         {{"PlaySound", 1}, {"indent", 2}}},
        {"the scores in a flow mapping left open",
         "scores: {H1: 62, H2: 50, H3: 40, H4: 30, H5: 20\nPlaySound: 1\n",
         {{"PlaySound", 1}, {"H1", 62}, {"H2", 50}, {"H3", 40}, {"H4", 30}, {"H5", 20}}},
        {"the whole file one flow mapping left open",
         "{FullScreen: 0, H1: 62, H2: -5, MusicFile: a/b.mp3, H3: 12abc, H4: 1.5, 9x: 3",
         {{"FullScreen", 0}, {"H1", 62}, {"H2", -5}}},
        {"a list at the top", "- PlaySound: 1\n- 2\n", {{"PlaySound", 1}}},
        {"nesting deeper than the parser allows",
         std::string(3000, '[') + "PlaySound: 1",
         {{"PlaySound", 1}}},
        {"bytes that are no text", std::string("PlaySound: 1\0\xff\xfe", 16), {{"PlaySound", 1}}},
    };
    return files;
}

// yaml-cpp walks a mapping in the order of its entries, so comparing this list checks the order of
// the keys as well as their presence.
std::vector<std::string> keysOf(const YAML::Node& mapping) {
    std::vector<std::string> keys;
    for (const auto& entry : mapping) {
        keys.push_back(entry.first.as<std::string>());
    }
    return keys;
}

/// Collects what the store tells the player.
struct Messages {
    // The sink holds a pointer to this object, so it must stay where it is, neither copied nor
    // moved, for as long as the store may still say something.
    explicit Messages(const SaveStore& store) {
        store.setMessageSink([this](const std::string& line) { said.push_back(line); });
    }
    std::vector<std::string> said;
};

bool mentions(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

TEST_F(SettingsTest, ADamagedFileStillGivesEveryLineThatReads) {
    for (const DamagedFile& file : damagedFiles()) {
        SCOPED_TRACE(file.typo);
        writeSettingsFile(file.text);
        for (const auto& [key, value] : file.kept) {
            EXPECT_EQ(readSettingInt(store, key, -1), value) << key;
        }
        // "bad" stands in one of the texts without a value of its own, and MusicVolume stands in
        // none, so both must give the fallback; the rescue must not invent keys.
        EXPECT_EQ(readSettingInt(store, "bad", -1), -1);
        EXPECT_EQ(readSettingInt(store, "MusicVolume", -1), -1);
    }
    writeSettingsFile("FullScreen: 0\nlinks: [29\n");
    EXPECT_EQ(readStartupSettings(store).moveLeftKeyCode, 29) << "the broken line: its default";
    // The 0 differs from the default 1, so the line before the broken one was really read.
    EXPECT_EQ(readStartupSettings(store).fullScreen, 0);
}

TEST_F(SettingsTest, AWriteToADamagedFileKeepsWhatReadsAndTheDamagedFile) {
    const fs::path copy = saved("P4.ini.yaml.damaged");
    for (const DamagedFile& file : damagedFiles()) {
        SCOPED_TRACE(file.typo);
        // A damage is told once per store and its copies. A new store for each text makes every
        // pass begin with nothing said.
        const SaveStore run(&assets);
        const Messages messages(run);
        // With the last pass's copy gone, each text is kept under the plain name; otherwise a
        // numbered one would be chosen.
        fs::remove(copy);
        writeSettingsFile(file.text);

        ASSERT_TRUE(writeSettingInt(run, "KPU", 0));
        // Loading the result with yaml-cpp shows that the write has turned the damaged text into a
        // file that parses again.
        const YAML::Node root = YAML::LoadFile(saved("P4.ini.yaml").string());
        std::vector<std::string> expectedKeys;
        for (const auto& [key, value] : file.kept) {
            expectedKeys.push_back(key);
            EXPECT_EQ(root[key].as<std::int32_t>(), value) << key;
        }
        expectedKeys.emplace_back("KPU");
        EXPECT_EQ(keysOf(root), expectedKeys) << "every key that read, and nothing else";
        EXPECT_EQ(readFile(copy), file.text) << "the damaged file is kept beside it";

        ASSERT_EQ(messages.said.size(), 1U);
        EXPECT_TRUE(mentions(messages.said[0], copy.string())) << messages.said[0];
        // The message has to name the rescued keys as well as the copy, so that the player can see
        // which settings survived.
        for (const auto& [key, value] : file.kept) {
            EXPECT_TRUE(mentions(messages.said[0], key)) << messages.said[0];
        }
        // The first write left a sound file, so the second finds no damage to tell or to copy.
        ASSERT_TRUE(writeSettingInt(run, "KPU", 1));
        EXPECT_EQ(messages.said.size(), 1U) << "said once";
    }
}

TEST_F(SettingsTest, EachDamagedTextIsKeptInACopyOfItsOwn) {
    const std::string first = "PlaySound: 1\nlinks: [29\nH1: 62000\n";
    const std::string second = "scores: {H1: 62, H2: 50, H3: 40, H4: 30, H5: 20\n";
    const std::string third = "PlaySound: 0\n\tKPU: 1\nSCO: {\n";
    struct Run {
        const std::string* text;
        std::string copyName;
        std::string written;
    };
    // The copies pile up from run to run, as nothing is removed in between. The third text keeps
    // KPU behind its tab and loses the open SCO. The fourth run brings the second text again,
    // finds it already kept as damaged-2 and names that copy instead of making a new one.
    const std::vector<Run> runs{
        {&first, "P4.ini.yaml.damaged", "PlaySound: 1\nH1: 62000\nCONTROLS: 2\n"},
        {&second, "P4.ini.yaml.damaged-2", "H1: 62\nH2: 50\nH3: 40\nH4: 30\nH5: 20\nCONTROLS: 2\n"},
        {&third, "P4.ini.yaml.damaged-3", "PlaySound: 0\nKPU: 1\nCONTROLS: 2\n"},
        {&second, "P4.ini.yaml.damaged-2", "H1: 62\nH2: 50\nH3: 40\nH4: 30\nH5: 20\nCONTROLS: 2\n"},
    };
    for (const Run& r : runs) {
        SCOPED_TRACE(r.copyName);
        const SaveStore run(&assets);
        const Messages messages(run);
        writeSettingsFile(*r.text);
        ASSERT_TRUE(writeSettingInt(run, "CONTROLS", 2));
        EXPECT_EQ(readFile(saved("P4.ini.yaml")), r.written) << "what the damaged text still says";
        ASSERT_EQ(messages.said.size(), 1U);
        EXPECT_TRUE(mentions(messages.said[0], saved(r.copyName).string())) << messages.said[0];
    }
    EXPECT_EQ(readFile(saved("P4.ini.yaml.damaged")), first) << "an earlier copy is never replaced";
    EXPECT_EQ(readFile(saved("P4.ini.yaml.damaged-2")), second);
    EXPECT_EQ(readFile(saved("P4.ini.yaml.damaged-3")), third);
    EXPECT_FALSE(fs::exists(saved("P4.ini.yaml.damaged-4"))) << "the same text is kept once";
    // The settings file now holds what the fourth run wrote. Row 4 is the fifth place, so its
    // score comes from H5: 20.
    EXPECT_EQ(loadHighscores(store).rows[4].score, 20) << "the scores survive the second damage";
}

TEST_F(SettingsTest, ADamagedFileIsToldAndKeptWhenItIsFirstReadWithoutAWrite) {
    const std::string text = "FullScreen: 0\nscores: {H1: 62, H2: 50\n";
    writeSettingsFile(text);
    const SaveStore run(&assets);
    const Messages messages(run);
    {
        // The hold spans the reads of a start, so the settings, the scores and the music settings
        // all come from one look at the damaged file.
        const SettingsHold start(run);
        EXPECT_EQ(readStartupSettings(run).fullScreen, 0);
        EXPECT_EQ(loadHighscores(run).rows[1].score, 50);
        EXPECT_EQ(readMusicSettings(run).musicVolume, 100);
    }
    // The hold is over and the file is still damaged, so this read rescues H1 afresh, yet the same
    // damage is not told a second time.
    EXPECT_EQ(readSettingInt(run, "H1", 0), 62) << "a read after the start tells nothing more";
    ASSERT_EQ(messages.said.size(), 1U);
    EXPECT_TRUE(mentions(messages.said[0], "damaged")) << messages.said[0];
    // The rescued keys are listed in the order of the text; scores is absent because it held a
    // mapping and no number.
    EXPECT_TRUE(mentions(messages.said[0], "FullScreen, H1, H2")) << messages.said[0];
    EXPECT_EQ(readFile(saved("P4.ini.yaml.damaged")), text) << "the copy is made at the start";
    // Reading alone does not repair the file. The damaged text stays in place until a write
    // replaces it.
    EXPECT_EQ(readFile(saved("P4.ini.yaml")), text) << "nothing is written over it yet";
}

TEST_F(SettingsTest, AHoldReadsAndParsesTheFileOnceAndAWriteDropsIt) {
    writeSettingsFile("FullScreen: 0\nPlaySound: 1\nUnknown: 'quoted: text'\n");
    // The count runs on over all tests, so only the difference from this point means anything.
    const std::uint64_t before = settingsParseCount();
    {
        const SettingsHold start(store);
        (void)readStartupSettings(store);
        (void)readMusicSettings(store);
        (void)readPlayChoices(SaveStore(store));
        (void)loadHighscores(store);
        // Four readers, one of them using a copy of the store, cost a single parse, so copies
        // share the hold.
        EXPECT_EQ(settingsParseCount() - before, 1U) << "one parse for every key of the start";

        // This goes round the store straight to the disk, so the hold cannot notice it and the
        // next read still gives the old 0.
        writeSettingsFile("FullScreen: 1\n");
        EXPECT_EQ(readSettingInt(store, "FullScreen", 7), 0) << "held: the file as first read";
        // The write must start from the file as it is now and not from the held text, or it would
        // put FullScreen back to 0. The reads below find the 1.
        ASSERT_TRUE(writeSettingInt(store, "PlaySound", 0));
        EXPECT_EQ(settingsParseCount() - before, 2U) << "a write reads the file once";
        EXPECT_EQ(readSettingInt(store, "FullScreen", 7), 1) << "after a write: the file anew";
        EXPECT_EQ(readSettingInt(store, "PlaySound", 7), 0);
        // The first read after the write parses the file again and the second uses that result, so
        // the hold goes on working: one parse for the start, one for the write, one for these two
        // reads.
        EXPECT_EQ(settingsParseCount() - before, 3U);
    }
    (void)readStartupSettings(store);
    EXPECT_EQ(settingsParseCount() - before, 4U) << "a read without a hold around it: once";
}

TEST_F(SettingsTest, PlainLinesReadAsYamlReadsThem) {
    const std::vector<std::string> documents{
        "A: 1\nB: -2\nC: +3\nD: 0x1F\nE: 1_0\n",
        "A: yes\nB: Null\nC: null\nD: true\nE: musik/track0.mp3\n",
        "# comment\n\nA: 1   \r\nA: 2\n  # indented comment\n",
        "A: 5\nB:\nC: ~\n",
        "A: 'x: y'\nB: \"7\"\nC: [1]\n",
        "A: .5\nB: -1x\nC: 1 # note\n",
        "A:  7\nB: 2147483648\nC: -2147483648\n",
    };
    for (const std::string& text : documents) {
        SCOPED_TRACE(text);
        writeSettingsFile(text);
        // yaml-cpp's own reading is the measure here, so the expected values are not written out
        // by hand. That covers number forms such as 0x1F, repeated keys, carriage returns and
        // trailing comments.
        const YAML::Node root = YAML::Load(text);
        for (const char* key : {"A", "B", "C", "D", "E"}) {
            const YAML::Node value = root[key];
            std::int32_t expected = -99;
            // On a constant root a key that is not there gives an undefined node, and asking such
            // a node for its type throws, so IsDefined has to come first.
            const bool isScalar = value.IsDefined() && value.IsScalar();
            if (isScalar && YAML::convert<std::int32_t>::decode(value, expected)) {
                EXPECT_EQ(readSettingInt(store, key, -99), expected) << key;
            } else {
                EXPECT_EQ(readSettingInt(store, key, -99), -99) << key;
            }
            // A null or a list is no scalar and must give the fallback text. A quoted value is
            // compared without its quotes.
            const std::string scalar = isScalar ? value.Scalar() : "<none>";
            EXPECT_EQ(readSettingText(store, key, "<none>", 1024), scalar) << key;
        }
    }
}

// What can stand in the settings file's place and must not be read.
struct RefusedFile {
    const char* what;
    // A plain function pointer, so the rows' functions can capture nothing and get the place to
    // fill as their argument.
    void (*make)(const fs::path& path);
    // A part of the message that tells the player why the file was refused.
    const char* told;
    // The type found under the copy's name without following links: a link is moved as a link, and
    // its target is left where it is.
    fs::file_type keptAs;
};

std::string overLimitText() {
    std::string text;
    // Lines are added until the text is longer than the limit. They are all well formed, so size
    // is the one reason to refuse the file.
    for (int i = 0; text.size() <= kSettingsFileLimitBytes; ++i) {
        text += "Key" + std::to_string(i) + ": " + std::to_string(i) + "\n";
    }
    // FullScreen: 0 comes first so that reading just the beginning of the file would show, as the
    // default is 1.
    return "FullScreen: 0\n" + text;
}

const std::vector<RefusedFile>& refusedFiles() {
    // What counts is what a link leads to: the one to /dev/zero is told as a character device,
    // whose reading would never end, and the one to a large file as too large.
    static const std::vector<RefusedFile> files{
        {"a named pipe", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); },
         "a named pipe", fs::file_type::fifo},
        {"a link to /dev/zero", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); },
         "a character device", fs::file_type::symlink},
        {"a folder", [](const fs::path& p) { fs::create_directory(p); }, "a folder",
         fs::file_type::directory},
        {"a file over the limit", [](const fs::path& p) { writeFile(p, overLimitText()); },
         "larger than 1048576 bytes", fs::file_type::regular},
        {"a link to a file over the limit",
         [](const fs::path& p) {
             writeFile(p.string() + "-target", overLimitText());
             fs::create_symlink(p.string() + "-target", p);
         },
         "larger than", fs::file_type::symlink},
    };
    return files;
}

TEST_F(SettingsTest, ASpecialOrOversizedFileIsRefusedToldOnceAndMovedAside) {
    const fs::path path = saved("P4.ini.yaml");
    const fs::path copy = saved("P4.ini.yaml.damaged");
    for (const RefusedFile& file : refusedFiles()) {
        SCOPED_TRACE(file.what);
        // The place may hold a folder or a link from the pass before. remove_all clears either and
        // takes away the link itself, not its target.
        fs::remove_all(path);
        fs::remove_all(copy);
        file.make(path);
        const SaveStore run(&assets);
        const Messages messages(run);
        {
            const SettingsHold start(run);
            EXPECT_EQ(readStartupSettings(run).fullScreen, 1) << "the defaults";
            EXPECT_EQ(loadHighscores(run).rows[0].score, kDefaultHighscoreScores[0]);
        }
        ASSERT_EQ(messages.said.size(), 1U) << "told at the first read, once";
        EXPECT_TRUE(mentions(messages.said[0], file.told)) << messages.said[0];
        EXPECT_TRUE(mentions(messages.said[0], copy.string())) << messages.said[0];
        // symlink_status looks at the entry itself; the ordinary status would follow a link and
        // report its target's type.
        EXPECT_EQ(fs::symlink_status(copy).type(), file.keptAs) << "moved aside as it was";
        EXPECT_FALSE(fs::exists(fs::symlink_status(path)));

        // Moving the refused entry aside has freed the name, so this write creates a new regular
        // file instead of writing into a pipe or through a link.
        ASSERT_TRUE(writeSettingInt(run, "KPU", 0));
        EXPECT_EQ(readFile(path), "KPU: 0\n");
        EXPECT_EQ(messages.said.size(), 1U);
    }
}

TEST_F(SettingsTest, AFileAtTheLimitIsReadWhole) {
    const std::string first = "FullScreen: 0\n";
    const std::string last = "H5: 7\n";
    // The comment line fills the text up to exactly the limit. The first line has 14 bytes, the
    // last 6, and the # and its newline 2, so the x's make up the limit less 22.
    const std::string text =
        first + "#" + std::string(kSettingsFileLimitBytes - first.size() - last.size() - 2, 'x') +
        "\n" + last;
    ASSERT_EQ(text.size(), kSettingsFileLimitBytes);
    writeSettingsFile(text);
    EXPECT_EQ(readSettingInt(store, "H5", 0), 7) << "the last line of the largest file read";
    EXPECT_EQ(readSettingInt(store, "FullScreen", 1), 0);
}

TEST_F(SettingsTest, ADamagedFileWhoseCopyCannotBeKeptIsLeftAsItIs) {
    const std::string text = "PlaySound: 1\nlinks: [29\n";
    writeSettingsFile(text);
    const Messages messages(store);
    // With every write failing, the copy of the damaged text cannot be made. The settings file
    // must then stay untouched, since it is the only place that still holds the full text.
    VoZerada::setFileWriteFunction([](int, const void*, std::size_t) -> ssize_t {
        errno = ENOSPC;
        return -1;
    });
    const bool written = writeSettingInt(store, "KPU", 0);
    VoZerada::setFileWriteFunction(nullptr);

    EXPECT_FALSE(written);
    EXPECT_EQ(readFile(saved("P4.ini.yaml")), text);
    EXPECT_FALSE(fs::exists(saved("P4.ini.yaml.damaged")));
    ASSERT_EQ(messages.said.size(), 1U);
    // There is no copy to point to, so the message names the settings file itself.
    EXPECT_TRUE(mentions(messages.said[0], saved("P4.ini.yaml").string())) << messages.said[0];
}

TEST_F(SettingsTest, EveryFailedWriteIsToldOncePerRun) {
    writeSettingsFile("PlaySound: 0\n");
    const Messages messages(store);
    VoZerada::setFileWriteFunction([](int, const void*, std::size_t) -> ssize_t {
        errno = ENOSPC;
        return -1;
    });
    const bool first = writeSettingInt(store, "PlaySound", 1);
    // The second write uses another key and a copy of the store, so neither may count as a new
    // reason to speak.
    const bool second = writeSettingInt(SaveStore(store), "KPU", 0);
    VoZerada::setFileWriteFunction(nullptr);

    EXPECT_FALSE(first);
    EXPECT_FALSE(second);
    ASSERT_EQ(messages.said.size(), 1U) << "copies of the store share what was said";
    EXPECT_TRUE(mentions(messages.said[0], saved("P4.ini.yaml").string())) << messages.said[0];
    // The message carries the system's own words for the error, taken from the errno set by the
    // failing function.
    EXPECT_TRUE(mentions(messages.said[0], std::strerror(ENOSPC))) << messages.said[0];

    EXPECT_TRUE(writeSettingInt(store, "PlaySound", 1)) << "the game goes on saving";
    EXPECT_EQ(messages.said.size(), 1U);
}

// An archive with the default files in a folder of its own.
class SeedingTest : public SaveFolderTest {
protected:
    // The archive goes into a folder beside the save folder, so its files do not count as saved
    // ones. The checks in here end this helper alone; the calling test runs on after a failure.
    void openArchiveWith(std::vector<VoZerada::ZuPackEntry> entries) {
        const fs::path folder = home.path() / "archive";
        const VoZerada::ZuPackResult packed = VoZerada::writeArchiveFiles(folder, entries);
        ASSERT_TRUE(packed.ok) << packed.message;
        ASSERT_TRUE(assets.readIndex((folder / "assets.aif").string()));
        ASSERT_NE(assets.openArchive((folder / "data.gob").string()), nullptr);
    }
};

TEST_F(SeedingTest, OnlyMissingFilesAreCopied) {
    // The zero bytes and the 0xff at the end would show a copy that stops at a terminator or
    // treats the data as text.
    std::string names(150, '\0');
    names[0] = 7;
    names[149] = '\xff';
    const std::string labels(150, '\x1e');
    openArchiveWith({{"P4.ini.yaml", bytesOf("FullScreen: 0\nPlaySound: 1\n")},
                     {"hs.dat", bytesOf(names)},
                     {"hs1.dat", bytesOf(labels)}});
    writeSettingsFile("PlaySound: 0\n");

    // The result is the number of files copied: hs.dat and hs1.dat, as the settings file is
    // already there.
    EXPECT_EQ(seedSaveFolder(store), 2);
    EXPECT_EQ(readFile(saved("P4.ini.yaml")), "PlaySound: 0\n") << "never overwritten";
    EXPECT_EQ(readFile(saved("hs.dat")), names) << "copied byte for byte";
    EXPECT_EQ(readFile(saved("hs1.dat")), labels);

    // Seeding looks at whether a file is there, not at what it holds, so a changed file is kept
    // although it differs from the archive's.
    writeFile(saved("hs.dat"), "mine");
    EXPECT_EQ(seedSaveFolder(store), 0);
    EXPECT_EQ(readFile(saved("hs.dat")), "mine");
}

TEST_F(SeedingTest, AFileTheArchiveLacksIsNotCreated) {
    openArchiveWith({{"P4.ini.yaml", bytesOf("FullScreen: 0\n")}});
    EXPECT_EQ(seedSaveFolder(store), 1);
    EXPECT_EQ(readStartupSettings(store).fullScreen, 0);
    EXPECT_FALSE(fs::exists(saved("hs.dat")));
    EXPECT_FALSE(fs::exists(saved("hs1.dat")));
    // Without a service there is neither a source nor a destination, and the count is 0.
    EXPECT_EQ(seedSaveFolder(SaveStore{}), 0);
}

// The first-start files the game ships: a window, effects on, music at 80,
// both controls, and five named rows.
std::vector<VoZerada::ZuPackEntry> firstStartFiles() {
    std::string names(150, '\0');
    names[0] = 15; // "P"
    return {{"P4.ini.yaml", bytesOf("FullScreen: 0\nPlaySound: 1\nMusicVolume: 80\nCONTROLS: 2\n"
                                    "H1: 30000\n")},
            {"hs.dat", bytesOf(names)},
            {"hs1.dat", bytesOf(std::string(150, '\x1e'))}};
}

void expectFirstStartSettings(const SaveStore& store) {
    // The settings checked first all differ from the built-in defaults: FullScreen 0 against 1,
    // PlaySound 1 against 0, CONTROLS 2 against 0 and a volume of 80 against 100. They can only
    // have come from the archive's file.
    const StartupSettings s = readStartupSettings(store);
    EXPECT_EQ(s.fullScreen, 0) << "a window";
    EXPECT_EQ(s.playSound, 1);
    EXPECT_EQ(s.controls, 2);
    EXPECT_EQ(readMusicSettings(store).musicVolume, 80);
    EXPECT_EQ(s.pauseKeyCode, 15) << "what the file lacks has its default";
    const HighscoreTable table = loadHighscores(store);
    EXPECT_EQ(table.rows[0].score, 30000);
    EXPECT_EQ(table.rows[0].name[0], 15);
    // The label bytes are 0x1e, which is 30.
    EXPECT_EQ(table.rows[0].modeLabel[0], 30);
}

TEST_F(SeedingTest, ReadsFallBackToTheFirstStartFilesTheSaveFolderLacks) {
    openArchiveWith(firstStartFiles());
    // Nothing has been seeded yet, so these values are read straight from the archive.
    expectFirstStartSettings(store);

    ASSERT_TRUE(writeSettingInt(store, "KPU", 0));
    const YAML::Node root = YAML::LoadFile(saved("P4.ini.yaml").string());
    EXPECT_EQ(keysOf(root), (std::vector<std::string>{"FullScreen", "PlaySound", "MusicVolume",
                                                      "CONTROLS", "H1", "KPU"}))
        << "a write starts from the first-start file, not from nothing";
    EXPECT_EQ(readStartupSettings(store).fullScreen, 0);
}

// The save folder's place taken by a file: the game's own folder, or the
// data folder it lies in.
class UnusableSaveFolderTest : public SeedingTest {
protected:
    void putFileAt(const fs::path& place) {
        // Clearing the whole data folder serves both places: it makes room for a file named data,
        // and it removes what the pass before has left.
        fs::remove_all(home.path() / "data");
        writeFile(place, "not a folder");
    }
};

TEST_F(UnusableSaveFolderTest, TheGameRunsOnTheFirstStartFilesSaysSoOnceAndWritesNothing) {
    openArchiveWith(firstStartFiles());
    for (const fs::path& place : {home.path() / "data" / "PlorixBlocks", home.path() / "data"}) {
        SCOPED_TRACE(place.string());
        putFileAt(place);
        // Counted before the folder is opened, so that anything the game puts beside the blocking
        // file shows in the second count.
        const auto besideBefore = std::distance(fs::directory_iterator(place.parent_path()), {});
        std::vector<std::string> said;
        const SaveStore run =
            openSaveFolder(&assets, [&said](const std::string& line) { said.push_back(line); });

        EXPECT_FALSE(run.canWrite());
        ASSERT_EQ(said.size(), 1U);
        // The message names the entry that is in the way. When data itself is the file, that is
        // the parent and not the save folder.
        EXPECT_TRUE(mentions(said[0], place.string() + " is a file")) << said[0];
        EXPECT_TRUE(mentions(said[0], "Nothing will be saved")) << said[0];

        EXPECT_EQ(seedSaveFolder(run), 0);
        expectFirstStartSettings(run);
        EXPECT_FALSE(writeSettingInt(run, "PlaySound", 0));
        // A new score is put into the table first, so that saving has a real change to store and
        // must still report false.
        HighscoreTable table = loadHighscores(run);
        (void)insertHighscore(table, 50000, table.rows[1].name, table.rows[1].modeLabel);
        EXPECT_FALSE(saveHighscores(table, run));
        EXPECT_EQ(said.size(), 1U) << "nothing more is said";
        EXPECT_EQ(readFile(place), "not a folder");
        EXPECT_EQ(std::distance(fs::directory_iterator(place.parent_path()), {}), besideBefore)
            << "nothing written beside it";
    }
}

TEST_F(UnusableSaveFolderTest, AFolderThatIsThereSaysNothing) {
    std::vector<std::string> said;
    const SaveStore run =
        openSaveFolder(&assets, [&said](const std::string& line) { said.push_back(line); });
    EXPECT_TRUE(run.canWrite());
    EXPECT_TRUE(said.empty());

    // Now the parent folder is gone too, which is no obstacle: nothing blocks the path, so opening
    // creates all of it and the store can write.
    fs::remove_all(home.path() / "data");
    const SaveStore made = openSaveFolder(&assets);
    EXPECT_TRUE(made.canWrite());
    EXPECT_TRUE(fs::is_directory(assets.saveDirectory())) << "made with its parents";
}

} // namespace
} // namespace plorix
