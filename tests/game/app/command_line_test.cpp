// Reading the command line, and where the game data is looked for.

#include "game/app/command_line.h"
#include "game/app/data_folder.h"
#include "tests/support/scratch_folder.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace plorix {
namespace {

using Action = CommandLine::Action;

// Checks the command line's parsing and the search for the game data, mostly as tables of inputs
// and expected results. The two halves meet in --data-dir: the folder it names heads the list of
// candidates, ahead of the environment's, and is named again in the messages about folders that
// lack the data or cannot be looked in. The search and the message for unreadable folders take the
// look at a folder as a function, so their tests use invented paths, and a single test creates
// real files.
TEST(CommandLineTest, OptionsAreReadAndMisuseIsCaught) {
    struct Case {
        std::vector<std::string_view> arguments;
        Action action;
        std::optional<std::string> dataDir;
        std::optional<bool> fullscreen;
        bool skipIntro;
        std::string problem;
    };
    // Rows with two options fix the precedence. Of --fullscreen and --windowed the last one
    // counts; of two mistakes the first is reported; help beats version in either order. An unset
    // fullscreen means that neither option was given, which differs from false, the result of
    // --windowed.
    const std::vector<Case> cases{
        {{}, Action::play, {}, {}, false, ""},
        {{"--help"}, Action::help, {}, {}, false, ""},
        {{"-h"}, Action::help, {}, {}, false, ""},
        {{"--version"}, Action::version, {}, {}, false, ""},
        {{"--version", "--help"}, Action::help, {}, {}, false, ""},
        {{"--no-intro", "--fullscreen"}, Action::play, {}, true, true, ""},
        {{"--fullscreen", "--windowed"}, Action::play, {}, false, false, ""},
        {{"--data-dir", "/opt/game"}, Action::play, "/opt/game", {}, false, ""},
        {{"--data-dir=/opt/game", "--windowed"}, Action::play, "/opt/game", false, false, ""},
        {{"--data-dir"}, Action::misuse, {}, {}, false, "--data-dir needs a folder"},
        {{"--data-dir="}, Action::misuse, {}, {}, false, "--data-dir needs a folder"},
        {{"--data-dir", ""}, Action::misuse, {}, {}, false, "--data-dir needs a folder"},
        {{"--fast"}, Action::misuse, {}, {}, false, "unknown option: --fast"},
        {{"extra"}, Action::misuse, {}, {}, false, "unknown option: extra"},
        {{"--fast", "--data-dir"}, Action::misuse, {}, {}, false, "unknown option: --fast"},
        {{"--data-dir=", "--fast"}, Action::misuse, {}, {}, false, "--data-dir needs a folder"},
        // Help and version win over a misused option, before or after it.
        {{"--help", "--foo"}, Action::help, {}, {}, false, ""},
        {{"--foo", "-h"}, Action::help, {}, {}, false, ""},
        {{"--version", "--data-dir"}, Action::version, {}, {}, false, ""},
        {{"--data-dir=", "--version"}, Action::version, {}, {}, false, ""},
        {{"--fast", "--version", "--help"}, Action::help, {}, {}, false, ""},
    };
    for (const Case& c : cases) {
        // The arguments joined by spaces tell which row failed, as the rows have no names.
        std::string shown;
        for (const std::string_view argument : c.arguments) {
            shown += std::string(argument) + " ";
        }
        const CommandLine line = parseCommandLine(c.arguments);
        EXPECT_EQ(line.action, c.action) << shown;
        EXPECT_EQ(line.dataDir, c.dataDir) << shown;
        EXPECT_EQ(line.fullscreen, c.fullscreen) << shown;
        EXPECT_EQ(line.skipIntro, c.skipIntro) << shown;
        // The problem is compared in full, so a row expecting an empty text also checks that help
        // and version leave no complaint behind.
        EXPECT_EQ(line.problem, c.problem) << shown;
    }
}

// Logging must combine with other options without changing the action, and stay off unless asked
// for.
TEST(CommandLineTest, LogActionsIsASwitchOfItsOwn) {
    const std::vector<std::string_view> withLog{"--no-intro", "--log-actions"};
    const CommandLine line = parseCommandLine(withLog);
    EXPECT_EQ(line.action, Action::play);
    EXPECT_TRUE(line.logActions);
    EXPECT_TRUE(line.skipIntro);
    EXPECT_FALSE(parseCommandLine(std::vector<std::string_view>{"--windowed"}).logActions);
}

TEST(CommandLineTest, TheUsageNamesEveryOption) {
    // The program's name is passed in and must come back in the usage line. The other parts are
    // searched for one by one, so their order and wording around them may change freely.
    const std::string usage = usageText("plorix-blocks");
    for (const char* option :
         {"Usage: plorix-blocks", "--data-dir DIR", "--fullscreen", "--windowed", "--no-intro",
          "--log-actions", "-h, --help", "--version", "PLORIX_DATA_DIR"}) {
        EXPECT_NE(usage.find(option), std::string::npos) << option;
    }
}

TEST(DataFolderTest, PlacesAreSearchedInOrderAndTheFirstWithTheDataWins) {
    const std::filesystem::path exe = "/opt/plorix/bin";
    const std::filesystem::path working = "/home/player";
    // The order is the option, the environment, two folders derived from the executable's, then
    // the working folder. The derived ones lie beside the executable's folder: /opt/plorix/bin
    // gives /opt/plorix/share/plorix-blocks and /opt/plorix/gamedata.
    EXPECT_EQ(dataFolderCandidates("/x", "/env", exe, working),
              (std::vector<std::filesystem::path>{"/x", "/env", "/opt/plorix/share/plorix-blocks",
                                                  "/opt/plorix/gamedata", working}));
    // An environment variable set to nothing counts as not set; an empty path in the list would be
    // one more place to search.
    EXPECT_EQ(dataFolderCandidates(std::nullopt, "", exe, working),
              (std::vector<std::filesystem::path>{"/opt/plorix/share/plorix-blocks",
                                                  "/opt/plorix/gamedata", working}));
    // With an unknown executable folder both derived places drop out, and the working folder alone
    // remains.
    EXPECT_EQ(dataFolderCandidates(std::nullopt, nullptr, {}, working),
              (std::vector<std::filesystem::path>{working}));

    const std::vector<std::filesystem::path> all = dataFolderCandidates("/x", "/env", exe, working);
    struct Case {
        std::set<std::filesystem::path> holding;
        std::optional<std::filesystem::path> found;
    };
    // The sets carry no order, so the winner comes from the candidate list. With both gamedata and
    // share/plorix-blocks holding data, the share folder is found because it stands third and
    // gamedata fourth. No holder at all gives nullopt.
    for (const Case& c : std::vector<Case>{
             {{"/x", "/env", working}, "/x"},
             {{"/env", "/opt/plorix/gamedata"}, "/env"},
             {{"/opt/plorix/gamedata", "/opt/plorix/share/plorix-blocks"},
              "/opt/plorix/share/plorix-blocks"},
             {{"/opt/plorix/gamedata", working}, "/opt/plorix/gamedata"},
             {{working}, working},
             {{}, std::nullopt},
         }) {
        // The lambda stands in for the look at the disk and answers from the row's set.
        EXPECT_EQ(findDataFolder(all,
                                 [&c](const std::filesystem::path& folder) {
                                     return c.holding.count(folder) != 0;
                                 }),
                  c.found);
    }
}

TEST(DataFolderTest, NotFindingTheDataNamesEveryPlaceLookedIn) {
    const std::vector<std::filesystem::path> candidates =
        dataFolderCandidates("/x", "/env", "/opt/plorix/bin", "/home/player");
    const std::string message = dataNotFoundMessage(candidates);
    EXPECT_NE(message.find("could not find its game data"), std::string::npos);
    for (const std::filesystem::path& folder : candidates) {
        // The two leading spaces and the line break are part of the search, so each folder must
        // have a line to itself; a longer path containing "/x" would not pass for it.
        EXPECT_NE(message.find("  " + folder.string() + "\n"), std::string::npos) << folder;
    }
    EXPECT_NE(message.find("--data-dir"), std::string::npos);

    EXPECT_FALSE(holdsGameData("/nonexistent-folder-of-plorix"));
}

// A folder the player named that lacks the data is said, not silently
// passed over; places the game chose itself are not.
TEST(DataFolderTest, ANamedFolderWithoutTheDataIsSaid) {
    struct Case {
        std::optional<std::string> option;
        const char* environment;
        std::filesystem::path found;
        std::vector<std::string> said;
    };
    // A named folder is mentioned if the search went past it. With /x and /env named and the data
    // found in /env, the message speaks of /x alone; found in /home/player, it speaks of both.
    // Data in the first named folder, or no named folder, gives no message.
    for (const Case& c : std::vector<Case>{
             {"/x", "/env", "/x", {}},
             {std::nullopt, nullptr, "/opt/share/plorix-blocks", {}},
             {std::nullopt, "", "/home/player", {}},
             {"/x", "/env", "/env", {"no data.gob in /x (named by --data-dir)", "in /env.\n"}},
             {"/x",
              "/env",
              "/home/player",
              {"in /x (named by --data-dir)", "in /env (named by PLORIX_DATA_DIR)",
               "uses the game data in /home/player.\n"}},
             {std::nullopt, "/env", "/opt/gamedata", {"/env (named by PLORIX_DATA_DIR)"}},
         }) {
        const std::string message = passedOverMessage(c.option, c.environment, c.found);
        // Needed beside the searches below: a row that expects nothing has no parts to look for,
        // so an unwanted message would otherwise go unnoticed.
        EXPECT_EQ(message.empty(), c.said.empty()) << message;
        for (const std::string& part : c.said) {
            EXPECT_NE(message.find(part), std::string::npos) << part << " in " << message;
        }
    }
}

// Only a folder that cannot be looked in is unreadable; one that is not
// there, or is a file, simply lacks the data and the next place is tried.
TEST(DataFolderTest, LookingInAFolderTellsDataFromNoneFromUnreadable) {
    const plorix_test::ScratchFolder scratch;
    const std::filesystem::path root = scratch.path();
    std::filesystem::create_directories(root / "with");
    std::ofstream(root / "with" / "data.gob") << "GOB";
    // A folder called data.gob has the right name but is not a file, and must not count as the
    // data.
    std::filesystem::create_directories(root / "folder-named-data" / "data.gob");
    std::ofstream(root / "a-file") << "not a folder";
    using Result = FolderLook::Result;
    // The root row shows that the look does not go deeper: data.gob lies in its subfolder "with",
    // yet the root itself holds none.
    const struct {
        std::filesystem::path folder;
        Result result;
    } cases[] = {
        {root / "with", Result::holdsData},           {root, Result::noData},
        {root / "not-there", Result::noData},         {root / "a-file", Result::noData},
        {root / "folder-named-data", Result::noData},
    };
    for (const auto& c : cases) {
        const FolderLook look = lookForGameData(c.folder);
        EXPECT_EQ(look.result, c.result) << c.folder;
        EXPECT_EQ(holdsGameData(c.folder), c.result == Result::holdsData) << c.folder;
        // A reason belongs to unreadable folders, and none of these is one, so the text must be
        // empty even where the folder does not exist.
        EXPECT_TRUE(look.why.empty()) << c.folder;
    }
}

// The first named folder that cannot be looked in is said with what named
// it and why; one that can be looked in, with the data or without, is not.
TEST(DataFolderTest, ANamedFolderThatCannotBeLookedInIsSaid) {
    // Replaces the disk with a rule on the path: whatever begins with "/locked" is unreadable, the
    // rest lacks data. This gives the same answer for any user, while real permission bits would
    // not stop root.
    const auto look = [](const std::filesystem::path& folder) {
        return folder.string().starts_with("/locked")
                   ? FolderLook{FolderLook::Result::unreadable, "Permission denied"}
                   : FolderLook{FolderLook::Result::noData, {}};
    };
    // In the last row both named folders are unreadable, and the option's is the one reported,
    // because it comes before the environment's.
    const struct {
        std::optional<std::string> option;
        const char* environment;
        std::string said;
    } cases[] = {
        {"/x", "/env", ""},
        {std::nullopt, nullptr, ""},
        {"/locked", "/env",
         "cannot look in the folder /locked (named by --data-dir) for its game data: "
         "Permission denied.\n"},
        {"/x", "/locked-env", "/locked-env (named by PLORIX_DATA_DIR)"},
        {"/locked-a", "/locked-b", "/locked-a (named by --data-dir)"},
    };
    for (const auto& c : cases) {
        const std::string message = unreadableNamedFolderMessage(c.option, c.environment, look);
        // An empty text is found in any message, so for the rows expecting silence this comparison
        // is the one that can fail, not the search after it.
        EXPECT_EQ(message.empty(), c.said.empty()) << message;
        EXPECT_NE(message.find(c.said), std::string::npos) << c.said << " in " << message;
    }
}

} // namespace
} // namespace plorix
