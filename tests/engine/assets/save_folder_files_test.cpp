// The save folder and disk files: location, type tests, folder creation,
// whole-file reads, atomic writes and disk listings.

#include "engine/assets/asset_manager.h"
#include "engine/assets/atomic_file.h"
#include "tests/support/scratch_folder.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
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
using plorix_test::ScopedEnv;
using plorix_test::ScratchFolder;
using plorix_test::writeFile;
namespace fs = std::filesystem;
using Names = std::vector<std::string>;

/// Each test gets a fresh folder and a per-user data directory inside it.
class SaveFolderTest : public ::testing::Test {
protected:
    // The order of these members matters: the folder gives dataHome its path, and the variable is
    // set before the asset manager is built. Destruction runs backwards, so the variable's guard
    // ends before the folder does.
    ScratchFolder folder;
    std::string dataHome = folder.at("xdg");
    ScopedEnv xdg{"XDG_DATA_HOME", dataHome.c_str()};
    ZuAssetManager assets;
};

TEST_F(SaveFolderTest, LocationFollowsTheDataDirectoryAndAppName) {
    EXPECT_EQ(assets.saveDirectory(), dataHome + "/VoZeradaApp/");
    // An empty name does not give a save folder without a name; the default one stays in force.
    assets.setAppName("");
    EXPECT_EQ(assets.appName(), "VoZeradaApp");
    assets.setAppName("PlorixBlocks");
    EXPECT_EQ(assets.saveDirectory(), dataHome + "/PlorixBlocks/");
    EXPECT_FALSE(fs::exists(assets.saveDirectory())) << "not created by asking";

    {
        // A null value stands for an unset variable, which sends the search on to .local/share
        // under HOME.
        ScopedEnv noXdg("XDG_DATA_HOME", nullptr);
        ScopedEnv home("HOME", folder.at("home").c_str());
        EXPECT_EQ(assets.saveDirectory(), folder.at("home") + "/.local/share/PlorixBlocks/");
    }
    {
        ScopedEnv noXdg("XDG_DATA_HOME", nullptr);
        ScopedEnv noHome("HOME", nullptr);
        const std::string folderNow = assets.saveDirectory();
        // With neither variable set, an empty answer and an absolute path are both accepted. A
        // relative one would make the place of the saves depend on where the program was started.
        EXPECT_TRUE(folderNow.empty() || fs::path(folderNow).is_absolute())
            << "never relative to the working folder: " << folderNow;
    }
}

TEST_F(SaveFolderTest, SaveFolderIsCreatedWithItsParentsAndOnlyOnce) {
    assets.setAppName("PlorixBlocks");
    const std::string save = assets.saveDirectory();
    // The data directory itself is missing too, so the call below has to make more than one level.
    ASSERT_FALSE(fs::exists(dataHome));
    EXPECT_TRUE(assets.createDirectory(save));
    EXPECT_TRUE(assets.isDirectoryOnDisk(save));
    writeFile(fs::path(save) / "hs.dat", "keep");

    // False means that no folder was made by this call, not that none is there; a caller that
    // needs the folder must ask isDirectoryOnDisk as well.
    EXPECT_FALSE(assets.createDirectory(save)) << "already a folder";
    EXPECT_EQ(readFile(fs::path(save) / "hs.dat"), "keep");
    EXPECT_FALSE(assets.createDirectory(save + "hs.dat")) << "already a file";
    EXPECT_TRUE(assets.isRegularFile(save + "hs.dat"));
    EXPECT_EQ(readFile(fs::path(save) / "hs.dat"), "keep");
    EXPECT_FALSE(assets.createDirectory(save + "hs.dat/below")) << "a file is in the way";
    EXPECT_FALSE(assets.createDirectory(""));
}

TEST_F(SaveFolderTest, TypeTests) {
    writeFile(folder.path() / "file.txt", "x");
    fs::create_directories(folder.path() / "dir");
    // The type tests follow links, so a link to nothing counts as missing in all three of them.
    fs::create_symlink(folder.path() / "nowhere", folder.path() / "dangling");
    struct Case {
        std::string path;
        bool exists;
        bool directory;
        bool regular;
    };
    const Case cases[] = {
        {folder.at("file.txt"), true, false, true},
        {folder.at("dir"), true, true, false},
        {folder.at("dir/"), true, true, false},
        {folder.at("missing"), false, false, false},
        {folder.at("file.txt/below"), false, false, false},
        {folder.at("dangling"), false, false, false},
        {"", false, false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(assets.fileExists(c.path), c.exists) << c.path;
        EXPECT_EQ(assets.isDirectoryOnDisk(c.path), c.directory) << c.path;
        EXPECT_EQ(assets.isRegularFile(c.path), c.regular) << c.path;
    }
}

TEST_F(SaveFolderTest, ReadingLeavesTheOutputAloneUnlessTheWholeFileWasRead) {
    writeFile(folder.path() / "empty.yaml", "");
    fs::create_directories(folder.path() / "dir");
    // The marker tells a failed read, which leaves it in place, from a read of an empty file,
    // which replaces it with "".
    std::string text = "MARKER";
    assets.readTextFile(folder.at("missing.yaml"), text);
    EXPECT_EQ(text, "MARKER");
    assets.readTextFile(folder.at("dir"), text);
    EXPECT_EQ(text, "MARKER") << "a folder cannot be read";
    assets.readTextFile(folder.at("empty.yaml"), text);
    EXPECT_EQ(text, "");
}

TEST_F(SaveFolderTest, WrittenFilesReadBackExactly) {
    const std::string path = folder.at("P4.ini.yaml");
    // The length 6 is needed for a, NUL, b, CR, LF, c; without it the string would end at the NUL.
    // All texts go to one path, so "short" after 100000 letters would show a tail left by the
    // longer file.
    const std::string texts[] = {"level: 3\nsound: 1\n", std::string("a\0b\r\nc", 6), "",
                                 std::string(100000, 'z'), "short"};
    for (const std::string& written : texts) {
        ASSERT_TRUE(assets.writeTextFile(path, written));
        std::string read = "MARKER";
        assets.readTextFile(path, read);
        EXPECT_EQ(read, written);
    }

    std::vector<std::uint8_t> bytes(150);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // The cast keeps the value modulo 256: i = 37 gives 259 and so 3. The 150 bytes include 0,
        // 10 (i = 38) and 13 (i = 75), which a text conversion could spoil.
        bytes[i] = static_cast<std::uint8_t>(i * 7);
    }
    ASSERT_TRUE(assets.writeBinaryFile(folder.at("hs.dat"), bytes));
    EXPECT_EQ(bytesOf(readFile(folder.path() / "hs.dat")), bytes);
    EXPECT_EQ(filesIn(folder.path()), (Names{"P4.ini.yaml", "hs.dat"}));
}

TEST_F(SaveFolderTest, WritingWhereNoFileCanBeFails) {
    EXPECT_FALSE(assets.writeTextFile(folder.at("no/such/folder/P4.ini.yaml"), "x"));
    // A write does not make missing parent folders; that is left to createDirectory.
    EXPECT_FALSE(fs::exists(folder.path() / "no"));
    fs::create_directories(folder.path() / "dir");
    writeFile(folder.path() / "dir" / "inside", "still here");
    EXPECT_FALSE(assets.writeBinaryFile(folder.at("dir"), bytesOf("x"))) << "a folder";
    EXPECT_EQ(readFile(folder.path() / "dir" / "inside"), "still here");
    EXPECT_FALSE(assets.writeTextFile("", "x"));
    EXPECT_EQ(filesIn(folder.path()), (Names{"dir"})) << "no temporary file left";
}

/// Writes half of what it is asked for, then reports a full disk.
ssize_t writeHalfThenFail(int fd, const void* data, std::size_t sizeBytes) {
    // Remembered between calls: the first call writes half, the next one fails and clears the
    // flag, so the following file again begins with a half write.
    static bool wroteHalf = false;
    // A request for one byte goes straight to the failure, since half of it would be 0 bytes. A
    // request for 150 bytes puts 75 in the file before the error.
    if (!wroteHalf && sizeBytes > 1) {
        wroteHalf = true;
        return ::write(fd, data, sizeBytes / 2);
    }
    wroteHalf = false;
    errno = ENOSPC;
    return -1;
}

// Reports no progress and sets no errno. A writer that simply repeats until all bytes are out
// would never end, so a result of 0 has to count as a failure.
ssize_t writeNothing(int, const void*, std::size_t) {
    return 0;
}

/// Installs a failing write for the life of the object.
struct FailingWrites {
    // The write function is shared by the whole program, so the destructor puts the usual one back
    // with a null pointer; otherwise later writes, in other tests too, would go on failing.
    explicit FailingWrites(ZuFileWriteFunction function) { setFileWriteFunction(function); }
    ~FailingWrites() { setFileWriteFunction(nullptr); }
};

TEST_F(SaveFolderTest, WriteFailingPartWayKeepsTheOldFileAndLeavesNoTemporary) {
    const std::string settings = folder.at("P4.ini.yaml");
    const std::string scores = folder.at("hs.dat");
    ASSERT_TRUE(assets.writeTextFile(settings, "old settings\n"));
    ASSERT_TRUE(assets.writeBinaryFile(scores, bytesOf("old scores")));

    // The guard lives for one round of the loop, so the usual write is back before the checks
    // below and the last write succeeds.
    for (ZuFileWriteFunction failure : {&writeHalfThenFail, &writeNothing}) {
        FailingWrites failing(failure);
        EXPECT_FALSE(assets.writeTextFile(settings, "new settings, much longer than before\n"));
        EXPECT_FALSE(assets.writeBinaryFile(scores, std::vector<std::uint8_t>(150, 'N')));
        EXPECT_FALSE(assets.writeTextFile(folder.at("new.yaml"), "never written"));
    }
    EXPECT_EQ(readFile(settings), "old settings\n");
    EXPECT_EQ(readFile(scores), "old scores");
    EXPECT_EQ(filesIn(folder.path()), (Names{"P4.ini.yaml", "hs.dat"}));

    EXPECT_TRUE(assets.writeTextFile(settings, "new settings\n")) << "works again";
    EXPECT_EQ(readFile(settings), "new settings\n");
}

// Lets every call through but the one numbered `gFailingCall` (from 0).
int gCallsSoFar = 0;
// With -1 no call is refused, as the count starts at 0. The count is shared by the write and the
// rename below, so it must be set back to 0 before each case, and only one of the two may be
// installed at a time.
int gFailingCall = -1;

// Counts calls, not files: the number matches a file's place in the set as long as each file goes
// out in one write.
ssize_t failOneWrite(int fd, const void* data, std::size_t sizeBytes) {
    if (gCallsSoFar++ == gFailingCall) {
        errno = ENOSPC;
        return -1;
    }
    return ::write(fd, data, sizeBytes);
}

// Refuses a single rename and lets the later ones through, so a replace that undoes its earlier
// renames by renaming is not stopped as well.
int failOneRename(const char* from, const char* to) {
    if (gCallsSoFar++ == gFailingCall) {
        errno = EBUSY;
        return -1;
    }
    return std::rename(from, to);
}

TEST_F(SaveFolderTest, FilesReplacedTogetherAllChangeOrNoneDoes) {
    const std::string a = folder.at("a.dat");
    const std::string b = folder.at("b.dat");
    const std::string fresh = folder.at("fresh.yaml");
    writeFile(a, "old a");
    writeFile(b, "old b");
    const std::vector<ZuFileReplacement> files{
        {a, bytesOf("new a")}, {fresh, bytesOf("new file")}, {b, bytesOf("new b")}};

    struct Case {
        bool renames;
        int failingCall;
        std::string failedPath;
        int error;
    };
    // The number of the failing call is the file's place in the set. The last row is the hardest:
    // a and fresh are already renamed when b fails, so a must get its old contents back and fresh
    // must go.
    const std::vector<Case> cases{
        {false, 0, a, ENOSPC}, {false, 1, fresh, ENOSPC}, {false, 2, b, ENOSPC},
        {true, 0, a, EBUSY},   {true, 1, fresh, EBUSY},   {true, 2, b, EBUSY},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.renames ? "rename " : "write ") + std::to_string(c.failingCall));
        gCallsSoFar = 0;
        gFailingCall = c.failingCall;
        if (c.renames) {
            setFileRenameFunction(&failOneRename);
        } else {
            setFileWriteFunction(&failOneWrite);
        }
        const ZuReplaceResult result = replaceFilesTogether(files);
        // Both functions are put back whichever was installed, before the checks and before the
        // next case.
        setFileRenameFunction(nullptr);
        setFileWriteFunction(nullptr);

        EXPECT_FALSE(result.ok());
        EXPECT_EQ(result.failedPath, c.failedPath);
        EXPECT_EQ(result.error.value(), c.error);
        EXPECT_EQ(readFile(a), "old a");
        EXPECT_EQ(readFile(b), "old b");
        EXPECT_EQ(filesIn(folder.path()), (Names{"a.dat", "b.dat"}))
            << "a file that was not there is gone again; no temporary is left";
    }
    // The same set goes through once nothing fails, so the refusals above came from the failing
    // calls and not from the files.
    ASSERT_TRUE(replaceFilesTogether(files).ok());
    EXPECT_EQ(readFile(a), "new a");
    EXPECT_EQ(readFile(fresh), "new file");
    EXPECT_EQ(readFile(b), "new b");
}

TEST_F(SaveFolderTest, DiskListings) {
    const fs::path root = folder.path() / "textures";
    writeFile(root / "a.png", "");
    writeFile(root / "B.PNG", "");
    writeFile(root / "noext", "");
    writeFile(root / "sub/c.png", "");
    writeFile(root / "sub/deep/d.jpg", "");
    fs::create_directories(root / "empty");
    // Points back to the root, so a recursive listing that entered linked folders would go round
    // in a loop. It is listed as a folder, but nothing below it is.
    fs::create_directory_symlink(root, root / "sub/loop");
    struct Case {
        bool recursive;
        bool directories;
        bool files;
        const char* filter;
        Names expected;
    };
    // The filter applies to files and not to folders: "*.png" still lists empty and sub. It minds
    // case, so B.PNG is left out, and "*.*" takes noext as well, which has no dot. Names are
    // relative to the listed folder.
    const Case cases[] = {
        {false, false, true, "", {"B.PNG", "a.png", "noext"}},
        {false, true, true, "*.png", {"a.png", "empty", "sub"}},
        {true, false, true, "*.png", {"a.png", "sub/c.png"}},
        {true, false, true, "*.png,*.jpg", {"a.png", "sub/c.png", "sub/deep/d.jpg"}},
        {true, true, false, "", {"empty", "sub", "sub/deep", "sub/loop"}},
        {true,
         true,
         true,
         "*.*",
         {"B.PNG", "a.png", "empty", "noext", "sub", "sub/c.png", "sub/deep", "sub/deep/d.jpg",
          "sub/loop"}},
        {false, false, false, "", {}},
    };
    for (const Case& c : cases) {
        for (const std::string& directory : {root.string(), root.string() + "/"}) {
            Names out;
            assets.listDiskFiles(out, directory, c.recursive, c.directories, c.files, c.filter);
            // A directory gives its entries in no fixed order; sorted by bytes, B.PNG comes before
            // a.png.
            std::sort(out.begin(), out.end());
            EXPECT_EQ(out, c.expected) << directory << " recursive " << c.recursive << " dirs "
                                       << c.directories << " files " << c.files << " " << c.filter;
        }
    }
    // A missing folder and a file in place of a folder add nothing, and what the list held before
    // is not cleared.
    Names out = {"kept"};
    assets.listDiskFiles(out, folder.at("missing"), true, true, true, "");
    assets.listDiskFiles(out, (root / "a.png").string(), true, true, true, "");
    EXPECT_EQ(out, Names{"kept"});
}

TEST_F(SaveFolderTest, CurrentDirectoryPrefix) {
    const std::string prefix = assets.currentDirectoryPrefix();
    ASSERT_FALSE(prefix.empty());
    EXPECT_EQ(prefix.back(), '/');
    // Compares the folders themselves and not their spelling, so a path through a link would pass
    // too.
    EXPECT_TRUE(fs::equivalent(prefix, fs::current_path()));
}

TEST_F(SaveFolderTest, ABoundedReadTakesOnlyRegularFilesWithinTheLimit) {
    struct Case {
        const char* what;
        // A plain function pointer is enough because the lambdas capture nothing. They return
        // void, which ASSERT_EQ needs.
        void (*make)(const fs::path& path);
        ZuBoundedReadStatus status;
        ZuFileKind kind;
        std::string text;
    };
    // The limit is 8 bytes: 8 are read, 9 are refused with an empty text rather than cut to the
    // first 8. The pipe has no writer, so an ordinary blocking open would wait for ever, and
    // /dev/zero never ends. Links are followed, so the kind is that of the target.
    const std::vector<Case> cases{
        {"a file at the limit", [](const fs::path& p) { writeFile(p, "12345678"); },
         ZuBoundedReadStatus::read, ZuFileKind::regular, "12345678"},
        {"an empty file", [](const fs::path& p) { writeFile(p, ""); }, ZuBoundedReadStatus::read,
         ZuFileKind::regular, ""},
        {"a file over the limit", [](const fs::path& p) { writeFile(p, "123456789"); },
         ZuBoundedReadStatus::tooLarge, ZuFileKind::regular, ""},
        {"a named pipe", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); },
         ZuBoundedReadStatus::notRegularFile, ZuFileKind::namedPipe, ""},
        {"a link to /dev/zero", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); },
         ZuBoundedReadStatus::notRegularFile, ZuFileKind::characterDevice, ""},
        {"a folder", [](const fs::path& p) { fs::create_directory(p); },
         ZuBoundedReadStatus::notRegularFile, ZuFileKind::folder, ""},
        {"nothing", [](const fs::path&) {}, ZuBoundedReadStatus::missing, ZuFileKind::other, ""},
        {"a link to nothing", [](const fs::path& p) { fs::create_symlink("gone", p); },
         ZuBoundedReadStatus::missing, ZuFileKind::other, ""},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.what);
        const fs::path path = folder.at("case-" + std::to_string(i));
        c.make(path);
        const ZuBoundedRead read = assets.readRegularFile(path.string(), 8);
        EXPECT_EQ(read.status, c.status);
        EXPECT_EQ(read.kind, c.kind);
        EXPECT_EQ(read.text, c.text);
    }
    // case-0 is the regular file of the first row, so a path below it cannot exist and counts as
    // missing, not as a wrong kind of file.
    const ZuBoundedRead below = assets.readRegularFile(folder.at("case-0") + "/x", 8);
    EXPECT_EQ(below.status, ZuBoundedReadStatus::missing) << "a file where a folder should be";
}

} // namespace
} // namespace VoZerada
