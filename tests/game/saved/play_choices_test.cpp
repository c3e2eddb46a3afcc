// The next game's choices kept in the settings file: what an old or a
// hand-edited file gives, and what a stored set reads back as.

#include "game/saved/play_choices.h"
#include "game/saved/settings.h"
#include "tests/game/support/save_folder_fixture.h"

#include <gtest/gtest.h>

namespace plorix {
namespace {

using testing::SaveFolderTest;
using PlayChoicesSettings = SaveFolderTest;

TEST_F(PlayChoicesSettings, OldAndHandEditedFilesGiveUsableChoices) {
    const PlayChoices first;
    struct Case {
        const char* file;
        PlayChoices read;
    };
    const Case cases[] = {
        {"KPU: 1\n", first},
        {"GameMode: 4\nTheme: 2\nDigOutDepth: 5\nRisingPace: 3\nTimeLimit: 2\nLevelCode: 5043\n",
         {4, 2, 5, 3, 2, {0, 0, 5, 0, 4, 3}}},
        // Each value out of its range gives that choice's first value.
        {"GameMode: 5\nTheme: -1\nDigOutDepth: 0\nRisingPace: 6\nTimeLimit: 3\n", first},
        {"LevelCode: 123456\n", first},  // 6 is no symbol
        {"LevelCode: 1012345\n", first}, // seven digits
        {"LevelCode: -12345\n", first},
        {"GameMode: two\n", first},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        writeSettingsFile(c.file);
        EXPECT_EQ(readPlayChoices(store), c.read);
    }
}

TEST_F(PlayChoicesSettings, StoredChoicesReadBackAndTheOtherSettingsStay) {
    writeSettingsFile("KPU: 0\nSTEINB: 66\n");
    const PlayChoices chosen{3, 4, 2, 5, 1, {5, 4, 3, 2, 1, 0}};
    ASSERT_TRUE(storePlayChoices(store, chosen));
    EXPECT_EQ(readPlayChoices(store), chosen);
    EXPECT_EQ(readSettingInt(store, settings_key::kLevelCode, -1), 543210);
    EXPECT_EQ(readSettingInt(store, "KPU", -1), 0);
    EXPECT_EQ(readSettingInt(store, "STEINB", -1), 66);

    GameState state;
    applyPlayChoices(chosen, state);
    EXPECT_EQ(playChoicesOf(state), chosen);
    EXPECT_EQ(state.minutesLeft, 5) << "the time limit's minutes come with it";
}

} // namespace
} // namespace plorix
