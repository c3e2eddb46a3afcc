// The key bindings: the shipped keys and their names, binding with swaps,
// the keys that are refused, the usable set made from a hand-edited file,
// and what the settings file holds afterwards.

#include "game/play/game_state.h"
#include "game/saved/key_bindings.h"
#include "game/saved/settings.h"
#include "game/saved/startup_settings.h"
#include "game/screens/extra_sequences.h"
#include "tests/game/support/save_folder_fixture.h"

#include <gtest/gtest.h>
#include <set>
#include <string>
#include <yaml-cpp/yaml.h>

namespace plorix {
namespace {

using testing::readFile;
using testing::SaveFolderTest;

constexpr std::int32_t kLetterF = 5;
constexpr std::int32_t kLetterG = 6;
constexpr std::int32_t kLetterJ = 9;
constexpr std::int32_t kLetterK = 10;
constexpr std::int32_t kLetterP = 15;

std::string letterName(std::int32_t code) {
    return std::string(1, static_cast<char>('A' + code));
}

TEST(KeyBindings, ShippedKeysAreTheArrowsEndSpaceTabAndPWithTheirNames) {
    struct Case {
        KeyAction action;
        std::int32_t code;
        std::string_view name;
    };
    for (const Case& c :
         {Case{KeyAction::moveLeft, 29, "Left arrow"},
          Case{KeyAction::moveRight, 28, "Right arrow"}, Case{KeyAction::turn, 26, "Up arrow"},
          Case{KeyAction::turnOther, 333, "End"}, Case{KeyAction::drop, 27, "Down arrow"},
          Case{KeyAction::hardDrop, 40, "Space"}, Case{KeyAction::hold, 444, "Tab"},
          Case{KeyAction::pause, 15, "P"}}) {
        EXPECT_EQ(kShippedKeyBindings[actionIndex(c.action)], c.code);
        EXPECT_EQ(keyName(c.code), c.name);
        EXPECT_TRUE(isBindableKeyCode(c.code)) << c.name;
    }
    EXPECT_EQ(usableKeyBindings(kShippedKeyBindings), kShippedKeyBindings);
    const GameState fresh;
    EXPECT_EQ(keyBindingsOf(fresh), kShippedKeyBindings) << "play starts with the shipped keys";
}

TEST(KeyBindings, EveryGameKeyHasItsOwnNameAndOnlyTheHiddenLettersAreReserved) {
    struct Named {
        std::int32_t code;
        std::string_view name;
    };
    for (const Named& n :
         {Named{40, "Space"}, Named{41, "Left Ctrl"}, Named{99, "Backspace"}, Named{333, "End"},
          Named{555, "Delete"}, Named{42, "0"}, Named{49, "7"}, Named{51, "9"}}) {
        EXPECT_EQ(keyName(n.code), n.name);
    }
    std::set<std::string_view> names;
    for (const layout::keys::KeyName& key : layout::keys::kGameKeys) {
        EXPECT_FALSE(key.name.empty()) << key.code;
        EXPECT_TRUE(names.insert(key.name).second) << "named twice: " << key.name;
        EXPECT_EQ(gameKeyIndex(key.code), static_cast<int>(&key - layout::keys::kGameKeys.data()));
    }
    EXPECT_EQ(names.size(), 46U) << "26 letters, 4 arrows, 10 digits and 6 other keys";

    std::set<char> hidden;
    for (const std::string_view word : kExtraSequences) {
        hidden.insert(word.begin(), word.end());
    }
    for (std::int32_t letter = 0; letter < 26; ++letter) {
        const bool reserved = hidden.count(static_cast<char>('A' + letter)) != 0;
        EXPECT_EQ(keyName(letter), letterName(letter));
        EXPECT_EQ(isReservedKeyCode(letter), reserved) << letterName(letter);
        EXPECT_EQ(isBindableKeyCode(letter), !reserved) << letterName(letter);
    }
    for (const std::int32_t outside : {-1, 30, 39, 52, 100, 334, 1000}) {
        EXPECT_TRUE(keyName(outside).empty()) << outside;
        EXPECT_FALSE(isBindableKeyCode(outside)) << outside;
    }
}

TEST(KeyBindings, ABoundKeyMovesToItsNewActionAndSwapsWithTheOneThatHadIt) {
    KeyBindings b = kShippedKeyBindings;
    EXPECT_EQ(bindKey(b, KeyAction::moveLeft, kLetterJ), BindOutcome::bound);
    EXPECT_EQ(b[actionIndex(KeyAction::moveLeft)], kLetterJ);

    // Tab belongs to hold: turn takes it and hold takes turn's Up arrow.
    EXPECT_EQ(bindKey(b, KeyAction::turn, 444), BindOutcome::swapped);
    EXPECT_EQ(b[actionIndex(KeyAction::turn)], 444);
    EXPECT_EQ(b[actionIndex(KeyAction::hold)], 26);

    EXPECT_EQ(bindKey(b, KeyAction::turn, 444), BindOutcome::bound) << "its own key again";
    EXPECT_EQ(b[actionIndex(KeyAction::turn)], 444);
    EXPECT_EQ(b[actionIndex(KeyAction::hold)], 26);

    const KeyBindings before = b;
    for (const std::int32_t refused : {kLetterG, 0, 18, -1, 30, 1000}) {
        EXPECT_EQ(bindKey(b, KeyAction::pause, refused), BindOutcome::refused) << refused;
        EXPECT_EQ(b, before) << refused;
    }
    EXPECT_EQ(std::set<std::int32_t>(b.begin(), b.end()).size(), kKeyActionCount)
        << "still one key per action";
}

// A hand-edited file may hold codes that mean no key, a hidden word's
// letter, or one key twice: each action in claim order (the six keys of
// older files first) keeps its key when it is a bindable key not yet
// taken; the others get their shipped key, or the first one still free.
// Order: move left, move right, turn, other turn, soft drop, hard drop,
// hold, pause.
TEST(KeyBindings, AHandEditedSetBecomesUsable) {
    struct Case {
        const char* what;
        KeyBindings stored;
        KeyBindings usable;
    };
    constexpr KeyBindings kShipped = kShippedKeyBindings;
    for (const Case& c : {
             Case{"no key", {7777, 28, 26, 333, 27, 40, -5, 15}, kShipped},
             // The hidden words' letters are typed in play: a key bound to
             // one would act twice.
             Case{"a hidden word's letter", {3, 28, 26, 333, 27, 40, 444, 15}, kShipped},
             Case{"halten: 0, the letter A", {29, 28, 26, 333, 27, 40, 0, 15}, kShipped},
             Case{"one key twice",
                  {kLetterK, kLetterK, 26, 333, 27, 40, 444, 15},
                  {kLetterK, 28, 26, 333, 27, 40, 444, 15}},
             Case{"twice, its shipped key taken",
                  {28, 28, 26, 333, 27, 40, 444, 15},
                  {28, 29, 26, 333, 27, 40, 444, 15}},
             Case{"every action on one key",
                  {40, 40, 40, 40, 40, 40, 40, 40},
                  {40, 28, 26, 333, 27, 29, 444, 15}},
             Case{"shipped keys all taken but one",
                  {444, 15, 27, 28, 26, 333, 444, 29},
                  {444, 15, 27, 28, 26, 333, 40, 29}},
             // An older file's key wins over a newer action's shipped key.
             Case{"hold on Space, as an older file may have it",
                  {29, 28, 26, 333, 27, 40, 40, 15},
                  {29, 28, 26, 333, 27, 444, 40, 15}},
             Case{"the other turn on the soft drop's key",
                  {29, 28, 26, 27, 27, 40, 444, 15},
                  {29, 28, 26, 333, 27, 40, 444, 15}},
         }) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(usableKeyBindings(c.stored), c.usable);
    }
}

using KeyBindingSettings = SaveFolderTest;

TEST_F(KeyBindingSettings, StoredBindingsAreReadBackAndOldFilesKeepTheirKeys) {
    // An older file: its turn on Space, no hold key and none of the newer
    // actions' keys. It keeps every key it has; hold gets Tab and the other
    // turn End, and the hard drop, whose Space is taken, the first shipped
    // key still free.
    writeSettingsFile("links: 9\nrechts: 10\nhoch: 40\nrunter: 41\npause: 16\nKPU: 0\n");
    EXPECT_EQ(readKeyBindings(store), (KeyBindings{9, 10, 40, 333, 41, 29, 444, 16}));
    const StartupSettings s = readStartupSettings(store);
    EXPECT_EQ(s.holdKeyCode, 444);
    GameState state;
    applyStartupSettings(s, state);
    EXPECT_EQ(keyBindingsOf(state), (KeyBindings{9, 10, 40, 333, 41, 29, 444, 16}));

    writeSettingsFile("links: 28\nrechts: 28\nhalten: 7\nHardDropKey: 41\n");
    EXPECT_EQ(readKeyBindings(store), (KeyBindings{28, 29, 26, 333, 27, 41, 7, 15}));
    applyStartupSettings(readStartupSettings(store), state);
    EXPECT_EQ(keyBindingsOf(state), (KeyBindings{28, 29, 26, 333, 27, 41, 7, 15}))
        << "the start-up read makes the same usable set";
}

TEST_F(KeyBindingSettings, TheFileHoldsExactlyTheNewCodesAndKeepsTheOtherSettings) {
    writeSettingsFile("KPU: 0\nlinks: 29\n");
    KeyBindings after = kShippedKeyBindings;
    ASSERT_EQ(bindKey(after, KeyAction::drop, kLetterP), BindOutcome::swapped);
    ASSERT_EQ(bindKey(after, KeyAction::hold, kLetterF), BindOutcome::bound);
    EXPECT_TRUE(storeKeyBindings(store, after));

    const YAML::Node file = YAML::Load(readFile(saved("P4.ini.yaml")));
    EXPECT_EQ(file["runter"].as<int>(), kLetterP);
    EXPECT_EQ(file["pause"].as<int>(), 27);
    EXPECT_EQ(file["halten"].as<int>(), kLetterF);
    EXPECT_EQ(file["links"].as<int>(), 29);
    EXPECT_EQ(file["rechts"].as<int>(), 28);
    EXPECT_EQ(file["hoch"].as<int>(), 26);
    EXPECT_EQ(file["KPU"].as<int>(), 0) << "other settings kept";
    EXPECT_EQ(readKeyBindings(store), after);
}

} // namespace
} // namespace plorix
