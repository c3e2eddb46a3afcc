/*
 * Checks the platform layer's replaceable time source, the choice and creation of the save folder,
 * the seeded random numbers and two decisions about SDL video drivers. The tick source and the
 * home folder lookup are swapped through setters that outlast a test, so each test that sets one
 * passes null at its end to bring back the default. Environment variables are changed through
 * ScopedEnv, which restores them by itself. The folder and driver rules are tables of cases, and a
 * failing row prints its inputs.
 */
#include "platform/random.h"
#include "platform/save_folder.h"
#include "platform/tick_source.h"
#include "platform/video_driver.h"
#include "tests/support/scratch_folder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>
#include <pwd.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace plorix::platform {
namespace {

namespace fs = std::filesystem;

using plorix_test::ScopedEnv;

// A fixed tick 16 ms below the 32-bit wrap, about 49.7 days of milliseconds, which a real clock is
// most unlikely to show when the test compares against it.
std::uint32_t fixedTick() {
    return 0xFFFFFFF0u;
}

TEST(TickSource, ReplaceableAndRestorable) {
    const std::uint32_t first = tickCountMs();
    const std::uint32_t second = tickCountMs();
    EXPECT_LE(first, second); // monotonic, far from its wrap in a test

    setTickSource(&fixedTick);
    EXPECT_EQ(tickCountMs(), 0xFFFFFFF0u);
    // Null brings the default source back, which the check below confirms by the value no longer
    // being the fixed one.
    setTickSource(nullptr);
    EXPECT_NE(tickCountMs(), 0xFFFFFFF0u);
}

std::optional<std::string> listedHome() {
    return std::string("/srv/listed");
}

// A lookup that finds no home folder at all.
std::optional<std::string> noListedHome() {
    return std::nullopt;
}

// A lookup that does answer, but with a relative path, which must be refused just like a relative
// HOME.
std::optional<std::string> relativeListedHome() {
    return std::string("listed/home");
}

// One row of the table. A null variable is unset, while "" is set but empty; an empty `expected`
// means that no save folder is found.
struct SaveFolderCase {
    const char* xdgDataHome;
    const char* home;
    HomeFolderLookup passwordDatabase;
    std::string expected;
};

TEST(SaveFolder, FollowsXdgThenHomeThenThePasswordDatabaseAndIsNeverRelative) {
    // An XDG folder gets the program's name directly, a home folder gets .local/share before it,
    // and each found path ends in a slash. With XDG unset and HOME "relative/home", both are
    // passed over and the lookup's /srv/listed gives /srv/listed/.local/share/PlorixBlocks/.
    const std::vector<SaveFolderCase> cases = {
        {"/data/xdg", "/home/p", &listedHome, "/data/xdg/PlorixBlocks/"},
        {nullptr, "/home/p", &listedHome, "/home/p/.local/share/PlorixBlocks/"},
        {"", "/home/p", &listedHome, "/home/p/.local/share/PlorixBlocks/"},
        // A relative XDG value is invalid and ignored.
        {"relative/dir", "/home/p", &listedHome, "/home/p/.local/share/PlorixBlocks/"},
        // Neither variable: the password database's home folder.
        {nullptr, nullptr, &listedHome, "/srv/listed/.local/share/PlorixBlocks/"},
        {"relative/dir", nullptr, &listedHome, "/srv/listed/.local/share/PlorixBlocks/"},
        {nullptr, "relative/home", &listedHome, "/srv/listed/.local/share/PlorixBlocks/"},
        // No absolute folder anywhere: no save folder at all.
        {nullptr, nullptr, &noListedHome, ""},
        {"relative/dir", nullptr, &noListedHome, ""},
        {nullptr, nullptr, &relativeListedHome, ""},
    };
    for (const SaveFolderCase& c : cases) {
        // Both variables last for one round of the loop, so no row sees the values of the row
        // before.
        ScopedEnv xdg("XDG_DATA_HOME", c.xdgDataHome);
        ScopedEnv home("HOME", c.home);
        setHomeFolderLookup(c.passwordDatabase);
        EXPECT_EQ(saveFolderPath("PlorixBlocks"), c.expected)
            << "XDG_DATA_HOME=" << (c.xdgDataHome ? c.xdgDataHome : "(unset)")
            << " HOME=" << (c.home ? c.home : "(unset)");
    }
    // The next test asks the real password database, so the lookup must not stay replaced.
    setHomeFolderLookup(nullptr);
}

TEST(SaveFolder, WithoutVariablesTheRealPasswordDatabaseGivesAnAbsoluteFolder) {
    // The test program's main sets XDG_DATA_HOME, which would win over the password database if it
    // stayed set.
    ScopedEnv xdg("XDG_DATA_HOME", nullptr);
    ScopedEnv home("HOME", nullptr);
    // Worked out before getpwuid is called below, because that call's result may lie in static
    // storage which another lookup overwrites.
    const std::string folder = saveFolderPath("PlorixBlocks");
    const passwd* entry = ::getpwuid(::getuid());
    // The outcome depends on the account running the tests: without an entry, or with a home that
    // is not absolute, the right answer is no folder.
    if (entry == nullptr || entry->pw_dir == nullptr || entry->pw_dir[0] != '/') {
        EXPECT_EQ(folder, "");
        return;
    }
    EXPECT_EQ(folder, (fs::path(entry->pw_dir) / ".local/share/PlorixBlocks").string() + "/");
}

TEST(SaveFolder, CreatedWithMissingParents) {
    const fs::path root = fs::path(testing::TempDir()) / "plorix-save-folder-test";
    // Clears what an interrupted run may have left, so that the parents really are missing.
    fs::remove_all(root);
    const fs::path folder = root / "a" / "b" / "PlorixBlocks";
    EXPECT_TRUE(createFolderWithParents(folder));
    EXPECT_TRUE(fs::is_directory(folder));
    EXPECT_TRUE(createFolderWithParents(folder)); // already there: still fine

    // A regular file in the way is a clean failure, not an exception.
    const fs::path blocked = root / "file";
    // The temporary stream closes at the end of the statement, so the file is on disk before the
    // next line tries to use it as a parent.
    std::ofstream(blocked) << "x";
    EXPECT_FALSE(createFolderWithParents(blocked / "PlorixBlocks"));
    fs::remove_all(root);
}

// Compares two runs of eight numbers with each other and not with fixed values, so the generator
// may change as long as a seed repeats its sequence.
TEST(Random, SameSeedSameSequence) {
    seedRandom(1234);
    std::vector<int> first;
    for (int i = 0; i < 8; ++i) {
        first.push_back(nextRandom());
    }
    seedRandom(1234);
    for (int value : first) {
        EXPECT_EQ(nextRandom(), value);
    }
}

// SDL picks "offscreen" or "dummy" on its own only when no display answers;
// the tests ask for "dummy" by name, and that must keep working.
TEST(VideoDriver, OnlyAnUnseenDriverNobodyAskedForIsAFallBack) {
    // A null `current` means no driver is running, and a null `requested` that nobody named one.
    struct Case {
        const char* current;
        const char* requested;
        bool fellBack;
    };
    // "offscreen" is a fallback when nothing or "x11" was asked for, but not when "offscreen"
    // itself was. Without a current driver there is no fallback to report.
    const Case cases[] = {
        {"x11", nullptr, false},    {"wayland", nullptr, false}, {"offscreen", nullptr, true},
        {"dummy", nullptr, true},   {"dummy", "dummy", false},   {"offscreen", "offscreen", false},
        {"offscreen", "x11", true}, {nullptr, nullptr, false},
    };
    for (const Case& c : cases) {
        // The null checks keep a null pointer from being streamed as text.
        EXPECT_EQ(videoFellBackToNoDisplay(c.current, c.requested), c.fellBack)
            << (c.current ? c.current : "(none)") << " asked "
            << (c.requested ? c.requested : "(none)");
    }
}

// Only X11 windows whose pixel format SDL knows take pixels without a
// renderer: a 30-bit display's window would stay black.
TEST(VideoDriver, PixelsGoStraightOnlyToAnX11WindowOfAKnownFormat) {
    struct Case {
        const char* current;
        bool formatKnown;
        bool direct;
    };
    // Both conditions are needed: "x11" with an unknown format fails, and so does "wayland" with a
    // known one. No driver at all also gives false.
    const Case cases[] = {
        {"x11", true, true},       {"x11", false, false},  {"wayland", true, false},
        {"wayland", false, false}, {"dummy", true, false}, {nullptr, true, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(windowTakesPixelsDirectly(c.current, c.formatKnown), c.direct)
            << (c.current ? c.current : "(none)") << (c.formatKnown ? " known" : " unknown");
    }
}

} // namespace
} // namespace plorix::platform
