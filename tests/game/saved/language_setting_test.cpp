// The language the game starts in: the desktop's locale variables by their
// order, and the player's choice kept in the settings file, which wins.

#include "game/saved/language_setting.h"
#include "game/saved/settings.h"
#include "tests/game/support/save_folder_fixture.h"

#include <gtest/gtest.h>
#include <optional>

namespace plorix {
namespace {

using layout::Language;
using platform::LocaleVariables;
using testing::readFile;
using testing::SaveFolderTest;

// The desktop's four variables are tried in order and the first one that is not empty settles the
// language. A later variable is not asked even when that one names neither German nor English.
TEST(StartLanguage, TheFirstLocaleVariableSetNamesTheLanguageAndAChoiceWins) {
    constexpr auto German = Language::German;
    constexpr auto English = Language::English;
    struct Case {
        const char* what;
        LocaleVariables locale;
        std::optional<Language> chosen;
        Language starts;
    };
    // The four strings stand for LANGUAGE, LC_ALL, LC_MESSAGES and LANG, in that order. With {"",
    // "", "C", "de_DE.UTF-8"} the first two are empty, "C" decides and gives English, and the
    // German LANG is never reached. Whatever does not begin with German, such as "fr_FR.UTF-8",
    // starts in English.
    const Case cases[] = {
        {"nothing set", {}, std::nullopt, English},
        {"LANGUAGE alone", {"de", "", "", ""}, std::nullopt, German},
        {"LC_ALL alone", {"", "de_DE.UTF-8", "", ""}, std::nullopt, German},
        {"LC_MESSAGES alone", {"", "", "de_AT", ""}, std::nullopt, German},
        {"LANG alone", {"", "", "", "de_DE.UTF-8"}, std::nullopt, German},
        {"LANG de", {"", "", "", "de"}, std::nullopt, German},
        {"LANG de_AT", {"", "", "", "de_AT"}, std::nullopt, German},
        {"LANG en_US", {"", "", "", "en_US"}, std::nullopt, English},
        {"LANG C", {"", "", "", "C"}, std::nullopt, English},
        {"LANG fr", {"", "", "", "fr_FR.UTF-8"}, std::nullopt, English},
        {"a LANGUAGE list: its first entry", {"de:en", "", "", ""}, std::nullopt, German},
        {"a LANGUAGE list led by English", {"en:de", "", "", "de_DE.UTF-8"}, std::nullopt, English},
        {"LANGUAGE before LC_ALL", {"en_GB", "de_DE.UTF-8", "", ""}, std::nullopt, English},
        {"LC_ALL before LC_MESSAGES", {"", "de_DE.UTF-8", "en_US.UTF-8", ""}, std::nullopt, German},
        {"LC_MESSAGES before LANG", {"", "", "C", "de_DE.UTF-8"}, std::nullopt, English},
        {"empty values are skipped", {"", "", "", "de_CH.UTF-8"}, std::nullopt, German},
        {"a choice of German over an English desktop",
         {"en", "en_US", "en_US", "en_US"},
         German,
         German},
        {"a choice of English over a German desktop",
         {"de", "de_DE", "de_DE", "de_DE"},
         English,
         English},
        {"a choice with nothing set", {}, German, German},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(startLanguage(c.chosen, c.locale), c.starts) << c.what;
    }
    // Asked without a player's choice, four empty strings count the same as a desktop that sets
    // nothing.
    EXPECT_EQ(desktopLanguage({"", "", "", "de_DE.UTF-8"}), German);
    EXPECT_EQ(desktopLanguage({"", "", "", ""}), English);
}

using ChosenLanguage = SaveFolderTest;

// No choice is kept apart from a choice of English: std::nullopt lets startLanguage go on to the
// desktop's variables, while a stored "en" overrules them.
TEST_F(ChosenLanguage, OnlyEnglishOrGermanStoredIsAChoice) {
    struct Case {
        const char* file;
        std::optional<Language> chosen;
    };
    // The match is exact: "DE" and "deutsch" are no choice, and neither is a null or a list. The
    // last row shows that a file written as one flow mapping is read as well.
    const Case cases[] = {
        {"KPU: 1\n", std::nullopt},
        {"Language: de\n", Language::German},
        {"Language: en\n", Language::English},
        {"Language: fr\n", std::nullopt},
        {"Language: DE\n", std::nullopt},
        {"Language: 0\n", std::nullopt},
        {"Language: deutsch\n", std::nullopt},
        {"Language:\n", std::nullopt},
        {"Language: [de]\n", std::nullopt},
        {"{Language: de, KPU: 0}\n", Language::German},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        writeSettingsFile(c.file);
        EXPECT_EQ(readChosenLanguage(store), c.chosen);
    }
}

TEST_F(ChosenLanguage, AStoredChoiceReadsBackAndTheFileKeepsItsOtherKeys) {
    // The same round trip runs over a file that has a bad Language value and over a flow mapping
    // that has no Language key yet.
    for (const char* file : {"KPU: 0\nLanguage: fr\nSTEINB: 66\n", "{KPU: 0, STEINB: 66}\n"}) {
        SCOPED_TRACE(file);
        writeSettingsFile(file);
        ASSERT_TRUE(storeChosenLanguage(store, Language::German));
        EXPECT_EQ(readChosenLanguage(store), Language::German);
        // The fallback -1 differs from the stored 0 and 66, so a key lost in the write would show
        // here.
        EXPECT_EQ(readSettingInt(store, "KPU", -1), 0);
        EXPECT_EQ(readSettingInt(store, "STEINB", -1), 66);
        ASSERT_TRUE(storeChosenLanguage(store, Language::English));
        EXPECT_EQ(readChosenLanguage(store), Language::English);
        EXPECT_EQ(readSettingInt(store, "STEINB", -1), 66);
    }
    // Comparing the whole text pins the position too: a write that removed the key and appended it
    // again would put Language after STEINB.
    writeSettingsFile("KPU: 0\nLanguage: fr\nSTEINB: 66\n");
    ASSERT_TRUE(storeChosenLanguage(store, Language::German));
    EXPECT_EQ(readFile(saved("P4.ini.yaml")), "KPU: 0\nLanguage: de\nSTEINB: 66\n")
        << "a bad value is replaced in its place";
}

TEST_F(ChosenLanguage, NoSaveFolderStoresNothingAndChoosesNothing) {
    // A default-made SaveStore has no asset service behind it, so the write reports false.
    EXPECT_FALSE(storeChosenLanguage(SaveStore{}, Language::German));
    EXPECT_EQ(readChosenLanguage(SaveStore{}), std::nullopt);
}

} // namespace
} // namespace plorix
