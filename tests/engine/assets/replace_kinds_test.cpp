// What stands at a name being replaced: the permission bits are kept, a
// read-only file is left alone, a symbolic link becomes a regular file
// and is reported; and what a write killed at any step leaves is finished
// or undone by the next start.

#include "engine/assets/atomic_file.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/stopped_writer.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace VoZerada {
namespace {

using plorix_test::bytesOf;
using plorix_test::filesIn;
using plorix_test::readFile;
using plorix_test::replaceStepsOf;
using plorix_test::runStoppedAtStep;
using plorix_test::ScratchFolder;
using plorix_test::writeFile;
namespace fs = std::filesystem;
using Names = std::vector<std::string>;

// Uses lstat, so a symbolic link is described itself and not its target. The mask 07777 drops the
// file type and keeps the permission bits.
mode_t permissionBits(const fs::path& path) {
    struct stat info {};
    EXPECT_EQ(::lstat(path.c_str(), &info), 0) << path;
    return info.st_mode & 07777;
}

// symlink_status does not follow the link; status would describe the target, and the answer would
// be false for a link too.
bool isLink(const fs::path& path) {
    return fs::is_symlink(fs::symlink_status(path));
}

/// What stands at "P4.ini.yaml" before it is replaced.
struct Standing {
    const char* what;
    bool link;     ///< a symbolic link to "real.yaml" in a folder beside
    mode_t mode;   ///< of the file (the link's target for a link)
    bool replaced; ///< false: the file is read-only and left alone
};

class ReplaceKindsTest : public ::testing::Test {
protected:
    ScratchFolder folder;
    const std::string path = folder.at("save/P4.ini.yaml");
    const fs::path target = folder.path() / "elsewhere" / "real.yaml";

    // Builds the case from nothing, because the rows of a test share one scratch folder and an
    // earlier row may have left a read-only file or a replaced link. The mode is set after the
    // contents are written: an ordinary owner could not open a file already at 0400 for writing.
    void setUp(const Standing& c) {
        fs::remove_all(folder.path() / "save");
        fs::remove_all(folder.path() / "elsewhere");
        const fs::path file = c.link ? target : fs::path(path);
        writeFile(file, "old\n");
        writeFile(folder.path() / "save" / "other.dat", "old other");
        ::chmod(file.c_str(), c.mode);
        if (c.link) {
            // The link text resolves from the folder of the link: save/ with
            // ../elsewhere/real.yaml leads to elsewhere/real.yaml beside it.
            fs::create_symlink("../elsewhere/real.yaml", path);
        }
    }

    /// After a write of "new\n" (through either call): the file, its mode,
    /// the link's target and what is left in the folder.
    void expectAfterWrite(const Standing& c) {
        EXPECT_EQ(readFile(path), c.replaced ? "new\n" : "old\n");
        if (c.link) {
            EXPECT_EQ(isLink(path), !c.replaced) << "a replaced link is a regular file now";
            EXPECT_EQ(readFile(target), "old\n") << "the target is left as it was";
            EXPECT_EQ(permissionBits(target), c.mode);
        }
        // A link that stays is left out, since permissionBits would give the link's own bits. A
        // replaced link must carry the mode its target had: 0600 behind the link means 0600 on the
        // new regular file.
        if (!c.link || c.replaced) {
            EXPECT_EQ(permissionBits(path), c.mode) << "the permission bits are kept";
        }
        EXPECT_EQ(filesIn(folder.path() / "save"), (Names{"P4.ini.yaml", "other.dat"}))
            << "nothing left behind";
    }
};

// The owner's write bit, 0200, decides these rows: 0600, 0644, 0664 and 0700 have it and are
// replaced; 0444, 0400 and 0466 lack it and are refused, although 0466 lets others write. For a
// link the mode of its target counts.
const std::vector<Standing> kStandings{
    {"a private file", false, 0600, true},
    {"a shared file", false, 0644, true},
    {"a group-writable file", false, 0664, true},
    {"an owner-only executable mode", false, 0700, true},
    {"a read-only file", false, 0444, false},
    {"a file only its owner may read", false, 0400, false},
    {"read-only for its owner, writable for others", false, 0466, false},
    {"a link to a private file", true, 0600, true},
    {"a link to a shared file", true, 0644, true},
    {"a link to a read-only file", true, 0444, false},
};

TEST_F(ReplaceKindsTest, OneFileKeepsItsModeAndAReadOnlyFileIsLeftAlone) {
    for (const Standing& c : kStandings) {
        SCOPED_TRACE(c.what);
        setUp(c);
        std::error_code why;
        // The 4 is the length of "new\n" in bytes.
        EXPECT_EQ(replaceFileAtomically(path, "new\n", 4, &why), c.replaced);
        if (!c.replaced) {
            EXPECT_EQ(why, ZuReplaceError::readOnlyFile);
            EXPECT_NE(why.message().find("read-only"), std::string::npos) << why.message();
        }
        expectAfterWrite(c);
    }
}

TEST_F(ReplaceKindsTest, ASetKeepsModesReportsLinksAndChangesNothingForAReadOnlyFile) {
    for (const Standing& c : kStandings) {
        SCOPED_TRACE(c.what);
        setUp(c);
        const std::string other = folder.at("save/other.dat");
        // The writable file stands first, so a replace that noticed the read-only mode only on
        // reaching the second file would already have changed this one.
        const ZuReplaceResult result =
            replaceFilesTogether({{other, bytesOf("new other")}, {path, bytesOf("new\n")}});
        EXPECT_EQ(result.ok(), c.replaced);
        EXPECT_EQ(readFile(other), c.replaced ? "new other" : "old other")
            << "a read-only file stops the whole set";
        if (!c.replaced) {
            EXPECT_EQ(result.error, ZuReplaceError::readOnlyFile);
            EXPECT_EQ(result.failedPath, path);
        }
        const bool reported = c.link && c.replaced;
        ASSERT_EQ(result.replacedLinks.size(), reported ? 1U : 0U);
        if (reported) {
            EXPECT_EQ(result.replacedLinks[0].path, path);
            // The link text joined to its folder is save/../elsewhere/real.yaml; it must come out
            // without the ".." to equal this path.
            EXPECT_EQ(fs::path(result.replacedLinks[0].target), target.lexically_normal())
                << "where the link pointed, made absolute";
        }
        expectAfterWrite(c);
    }
}

TEST_F(ReplaceKindsTest, ANewFileTakesTheModeAPlainCreateGives) {
    // umask can be read only by setting it, so the next call puts the old mask straight back. With
    // a mask of 022 the new file is expected at 0666 & ~022 = 0644.
    const mode_t mask = ::umask(022);
    ::umask(mask);
    const std::string fresh = folder.at("fresh.dat");
    ASSERT_TRUE(replaceFilesTogether({{fresh, bytesOf("x")}}).ok());
    EXPECT_EQ(permissionBits(fresh), 0666 & ~mask);
}

// Two files that exist and, between them in the set, one that does not. The tests lay down the old
// set, run or stop replace(), and judge the outcome by what is on the disk.
class InterruptedReplaceTest : public ::testing::Test {
protected:
    ScratchFolder folder;
    const std::string a = folder.at("a.dat");
    const std::string fresh = folder.at("fresh.yaml");
    const std::string b = folder.at("b.dat");
    // Must be declared after a, fresh and b, because members are initialised in declaration order.
    const std::vector<ZuFileReplacement> files{
        {a, bytesOf("new a")}, {fresh, bytesOf("new file")}, {b, bytesOf("new b")}};

    void writeOldSet() const {
        fs::remove_all(folder.path());
        fs::create_directories(folder.path());
        writeFile(a, "old a");
        writeFile(b, "old b");
    }
    // The absence of fresh belongs to the old set: a half-done replace that created it has not
    // been undone while it is there.
    [[nodiscard]] bool holdsOldSet() const {
        return readFile(a) == "old a" && readFile(b) == "old b" && !fs::exists(fresh);
    }
    [[nodiscard]] bool holdsNewSet() const {
        return readFile(a) == "new a" && readFile(b) == "new b" && readFile(fresh) == "new file";
    }
    void replace() const { (void)replaceFilesTogether(files); }
};

TEST_F(InterruptedReplaceTest, AKillAtEveryStepLeavesTheOldSetOrTheNewOneAfterTheNextStart) {
    writeOldSet();
    const int steps = replaceStepsOf([this] { replace(); });
    ASSERT_TRUE(holdsNewSet());
    // Each file flushed, the record flushed, the folder flushed, each
    // rename, the record removed, the folder flushed.
    ASSERT_EQ(steps, 3 + 2 + 3 + 2);
    bool newSoFar = false;
    for (int step = 1; step <= steps; ++step) {
        SCOPED_TRACE("stopped after step " + std::to_string(step));
        writeOldSet();
        ASSERT_TRUE(runStoppedAtStep(step, [this] { replace(); }));
        const ZuRecoveryResult recovery = finishInterruptedReplace(folder.path().string());
        EXPECT_TRUE(holdsOldSet() || holdsNewSet())
            << "a=" << readFile(a) << " b=" << readFile(b) << " fresh=" << fs::exists(fresh);
        EXPECT_TRUE(!newSoFar || holdsNewSet()) << "a later stop never gives the old set back";
        newSoFar = holdsNewSet();
        // Steps 1 to 3 flush the three new files and step 4 flushes the record, so a stop after
        // step 3 ends in the old set and a stop after step 4 in the new one.
        EXPECT_EQ(newSoFar, step > 3) << "new from the moment the record is flushed";
        // Recovery has work to finish after steps 4 to 8. Step 9 (3 + 2 + 3 + 1) removes the
        // record when the new set already stands, so from there nothing is rolled forward.
        EXPECT_EQ(recovery.rolledForward, step > 3 && step < 3 + 2 + 3 + 1);
        const Names left = filesIn(folder.path());
        EXPECT_EQ(left,
                  newSoFar ? (Names{"a.dat", "b.dat", "fresh.yaml"}) : (Names{"a.dat", "b.dat"}))
            << "no temporary file and no record left";
        EXPECT_EQ(finishInterruptedReplace(folder.path().string()).temporariesRemoved, 0)
            << "a second start finds nothing to do";
    }
}

TEST_F(InterruptedReplaceTest, ADamagedOrPartialRecordCountsAsNone) {
    // Stopped right after the record reached the disk, before any rename.
    writeOldSet();
    ASSERT_TRUE(runStoppedAtStep(4, [this] { replace(); }));
    const fs::path recordPath = folder.path() / std::string(kReplaceRecordName);
    const std::string record = readFile(recordPath);
    ASSERT_FALSE(record.empty());
    // Lies beside the scratch folder, because the loop below empties that folder for each damaged
    // record.
    const fs::path kept = folder.path().parent_path() / "kept-after-record";
    fs::remove_all(kept);
    fs::copy(folder.path(), kept);

    std::vector<std::string> damaged;
    // Takes every proper prefix, from the empty text to one byte short of the whole.
    for (std::size_t length = 0; length < record.size(); ++length) {
        damaged.push_back(record.substr(0, length));
    }
    for (std::size_t at = 0; at < record.size(); at += 7) {
        std::string changed = record;
        changed[at] = static_cast<char>(changed[at] ^ 0x01);
        damaged.push_back(changed);
    }
    for (const std::string& text : damaged) {
        fs::remove_all(folder.path());
        fs::copy(kept, folder.path());
        // The record is all that differs from the kept state. The temporaries are still there, so
        // a refusal to roll forward comes from the record alone.
        writeFile(recordPath, text);
        const ZuRecoveryResult recovery = finishInterruptedReplace(folder.path().string());
        EXPECT_FALSE(recovery.rolledForward) << text.size();
        EXPECT_TRUE(holdsOldSet()) << text.size();
        EXPECT_EQ(filesIn(folder.path()), (Names{"a.dat", "b.dat"})) << text.size();
    }
    fs::remove_all(folder.path());
    fs::copy(kept, folder.path());
    EXPECT_TRUE(finishInterruptedReplace(folder.path().string()).rolledForward);
    EXPECT_TRUE(holdsNewSet()) << "the whole record does finish the set";
    fs::remove_all(kept);
}

TEST_F(InterruptedReplaceTest, OnlyTheTemporaryFilesOfAReplacementAreRemoved) {
    writeOldSet();
    // Near misses of the form name.tmp.number.number: no number, one number, a letter for the
    // first number, a letter after the second. The list is in byte order, as the comparison at the
    // end needs.
    const Names kept{"a.dat",         "a.dat.tmp", "a.dat.tmp.12",
                     "a.dat.tmp.x.1", "b.dat",     "notes.tmp.1.2x"};
    for (const std::string& name : kept) {
        if (!fs::exists(folder.path() / name)) {
            writeFile(folder.path() / name, "keep");
        }
    }
    writeFile(folder.path() / "a.dat.tmp.4321.0", "half");
    // No P4.ini.yaml stands in the folder, so a temporary is known by the form of its name and not
    // by a file it belongs to.
    writeFile(folder.path() / "P4.ini.yaml.tmp.77.3", "half");
    EXPECT_EQ(finishInterruptedReplace(folder.path().string()).temporariesRemoved, 2);
    EXPECT_EQ(filesIn(folder.path()), kept);
}

} // namespace
} // namespace VoZerada
