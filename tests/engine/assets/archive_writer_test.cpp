// The archive writer: exact bytes of the layout, the index text, packing a
// folder tree that the reader then serves back, refusals, and the command.

#include "engine/assets/archive_writer.h"
#include "engine/assets/asset_manager.h"
#include "tests/support/scratch_folder.h"

#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace VoZerada {
namespace {

using plorix_test::bytesOf;
using plorix_test::readFile;
using plorix_test::ScratchFolder;
using plorix_test::writeFile;
namespace fs = std::filesystem;
using Names = std::vector<std::string>;

// Takes the low byte first by shifting, so the result does not depend on the byte order of the
// machine running the test: 812 is 0x32C and becomes 2C 03 00 00.
std::string le32(std::uint32_t value) {
    std::string bytes;
    for (int shift = 0; shift < 32; shift += 8) {
        bytes += static_cast<char>((value >> shift) & 0xFF);
    }
    return bytes;
}

// Pads with NULs to the fixed 260-byte name field. A longer name would be cut silently by resize,
// so pass short names.
std::string nameField(const std::string& name) {
    std::string field = name;
    field.resize(260, '\0');
    return field;
}

// buildArchive keeps the order it is given, here deliberately unsorted, and stores '/' as a
// backslash. Sorting is left to writeArchiveFiles.
TEST(ArchiveWriter, LayoutByteForByte) {
    std::vector<std::uint8_t> bytes;
    const ZuPackResult result = buildArchive(
        {{"sounds/klick.ogg", bytesOf("xyz")}, {"Empty", {}}, {"b", bytesOf("B")}}, bytes);
    ASSERT_TRUE(result.ok) << result.message;
    // The header takes 8 bytes (tag and entry count) and each entry 268 (offset 4, size 4, name
    // 260), so with three entries the data starts at 8 + 804 = 812.
    const std::uint32_t dataStart = 8 + 3 * 268;
    // The length 4 is spelled out because the tag ends in a NUL that a plain C string would lose.
    // The offsets are 812, 815 and 815: the empty entry takes no room, so the next one starts at
    // the same place. The whole archive is 816 bytes.
    const std::string expected = std::string("GOB\0", 4) + le32(3) + //
                                 le32(dataStart) + le32(3) + nameField("sounds\\klick.ogg") +
                                 le32(dataStart + 3) + le32(0) + nameField("Empty") + //
                                 le32(dataStart + 3) + le32(1) + nameField("b") +     //
                                 "xyzB";
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), expected);
    EXPECT_EQ(result.entryCount, 3u);
    EXPECT_EQ(result.archiveBytes, expected.size());
}

TEST(ArchiveWriter, RefusesWhatTheLayoutCannotHold) {
    struct Case {
        const char* what;
        std::vector<ZuPackEntry> entries;
    };
    // A name of 260 bytes would fill its field and leave no NUL after it, so 259 is the longest
    // that still ends in one. An inner NUL would end the name early; that case passes its length
    // so the string really holds all three bytes.
    const Case cases[] = {
        {"no entries", {}},
        {"empty name", {{"", bytesOf("x")}}},
        {"name of 260 bytes", {{std::string(260, 'n'), bytesOf("x")}}},
        {"name with a NUL", {{std::string("a\0b", 3), bytesOf("x")}}},
    };
    for (const Case& c : cases) {
        // A marker value in the output shows that a refusal leaves the caller's bytes as they
        // were, neither cleared nor half filled.
        std::vector<std::uint8_t> bytes = {42};
        const ZuPackResult result = buildArchive(c.entries, bytes);
        EXPECT_FALSE(result.ok) << c.what;
        EXPECT_FALSE(result.message.empty()) << c.what;
        EXPECT_EQ(bytes, std::vector<std::uint8_t>{42}) << c.what;
    }
}

TEST(ArchiveWriter, IndexTextAndParentFolders) {
    const Names files = {"textures/sub/c.png", "b.txt", "textures/a.png", "sounds\\klick.ogg"};
    // Each folder comes out once, sorted and with '/' separators, even when the name used a
    // backslash. "b.txt" has no parent and adds nothing.
    EXPECT_EQ(parentDirectories(files), (Names{"sounds", "textures", "textures/sub"}));
    // Folders come before files and each group is sorted on its own. The folder list is taken as
    // given: "sounds" gets no ']' line although a file lies in it, so a caller who wants parents
    // must add them through parentDirectories.
    EXPECT_EQ(buildIndexText({"textures", "empty", "textures/sub"}, files),
              "]empty\n]textures\n]textures/sub\n"
              "b.txt\nsounds/klick.ogg\ntextures/a.png\ntextures/sub/c.png\n");
    EXPECT_EQ(buildIndexText({}, {}), "");
}

class PackFolderTest : public ::testing::Test {
protected:
    // Must stay above the two paths, whose initialisers call it; members are built in the order of
    // declaration.
    ScratchFolder folder;
    fs::path source = folder.path() / "tree";
    fs::path out = folder.path() / "out";

    // Six files, one of them empty, plus a folder chain without files, which can reach the reader
    // through the index alone.
    void makeTree() {
        writeFile(source / "textures.yaml", "textures:\n  - name: ICON\n");
        // The explicit length keeps the two NULs at the end, so the bytes also show that content
        // is not cut at a NUL.
        writeFile(source / "textures/blocks/red.png", std::string("\x89PNG\r\n\x1a\n\0\0", 10));
        writeFile(source / "textures/title.jpg", "JPEGDATA");
        writeFile(source / "sounds/Klick.ogg", "OggS-klick");
        writeFile(source / "hs.dat", std::string(150, '\0'));
        writeFile(source / "empty.txt", "");
        fs::create_directories(source / "musik/unused");
    }
};

TEST_F(PackFolderTest, ReaderServesEveryPackedFileAndTheIndexListsTheTree) {
    makeTree();
    const ZuPackResult result = packFolder(source, out);
    ASSERT_TRUE(result.ok) << result.message;
    // The empty file counts as an entry; folders do not.
    EXPECT_EQ(result.entryCount, 6u);

    ZuAssetManager assets;
    ASSERT_NE(assets.openArchive((out / "data.gob").string()), nullptr);
    ASSERT_TRUE(assets.readIndex((out / "assets.aif").string()));
    for (const auto& file : fs::recursive_directory_iterator(source)) {
        // Empty files are left out here because the reader gives no stream for them; the openRW
        // check below covers that case.
        if (!file.is_regular_file() || fs::file_size(file) == 0) {
            continue;
        }
        const std::string name = fs::relative(file.path(), source).generic_string();
        // Declared inside the loop so that a failed read leaves it empty and cannot pass on the
        // text of the file before.
        std::string text;
        assets.readAssetToString(name, text);
        EXPECT_EQ(text, readFile(file.path())) << name;
    }
    EXPECT_EQ(assets.openRW("empty.txt"), nullptr) << "packed, but an empty entry";

    Names everything;
    assets.listFiles(everything, "", true, "");
    EXPECT_EQ(everything, (Names{"empty.txt", "hs.dat", "sounds/Klick.ogg", "textures.yaml",
                                 "textures/blocks/red.png", "textures/title.jpg"}));
    for (const char* directory :
         {"textures", "textures/blocks", "sounds", "musik", "musik/unused"}) {
        EXPECT_TRUE(assets.isDirectory(directory)) << directory;
    }
    EXPECT_EQ(readFile(out / "assets.aif"),
              "]musik\n]musik/unused\n]sounds\n]textures\n]textures/blocks\n"
              "empty.txt\nhs.dat\nsounds/Klick.ogg\ntextures.yaml\n"
              "textures/blocks/red.png\ntextures/title.jpg\n");
}

// Directory iteration has no fixed order, so equal bytes depend on the packer sorting what it
// finds. The roots have different names, so the root's own name must not get into either output.
TEST_F(PackFolderTest, SameTreeGivesSameBytesWhateverTheOrderOfCreation) {
    makeTree();
    ASSERT_TRUE(packFolder(source, out).ok);

    const fs::path other = folder.path() / "tree2";
    writeFile(other / "textures/title.jpg", "JPEGDATA");
    writeFile(other / "empty.txt", "");
    fs::create_directories(other / "musik/unused");
    writeFile(other / "hs.dat", std::string(150, '\0'));
    writeFile(other / "sounds/Klick.ogg", "OggS-klick");
    writeFile(other / "textures/blocks/red.png", std::string("\x89PNG\r\n\x1a\n\0\0", 10));
    writeFile(other / "textures.yaml", "textures:\n  - name: ICON\n");
    const fs::path out2 = folder.path() / "out2";
    ASSERT_TRUE(packFolder(other, out2).ok);

    EXPECT_EQ(readFile(out / "data.gob"), readFile(out2 / "data.gob"));
    EXPECT_EQ(readFile(out / "assets.aif"), readFile(out2 / "assets.aif"));
}

TEST_F(PackFolderTest, InMemoryEntriesAreSortedAndLeaveNoTemporaryFiles) {
    // The entries are handed over in reverse order and with mixed separators. Parents of entries
    // get ']' lines by themselves, but "extra/empty" is listed without a line for "extra".
    const ZuPackResult result = writeArchiveFiles(
        out, {{"b/two.txt", bytesOf("2")}, {"a\\one.txt", bytesOf("1")}}, {"extra/empty"});
    ASSERT_TRUE(result.ok) << result.message;
    EXPECT_EQ(readFile(out / "assets.aif"), "]a\n]b\n]extra/empty\na/one.txt\nb/two.txt\n");
    const std::string archive = readFile(out / "data.gob");
    // Makes sure the substr below starts inside the archive; past its end it would throw instead
    // of failing the check.
    ASSERT_GT(archive.size(), 8u + 268u + 8u);
    // The first name starts after the 8-byte header and that entry's offset and size, at byte 16.
    // Ten characters cover the nine of the name and the first NUL of its padding.
    EXPECT_EQ(archive.substr(8 + 8, 10), std::string("a\\one.txt\0", 10)) << "sorted first";

    Names left;
    for (const auto& file : fs::directory_iterator(out)) {
        left.push_back(file.path().filename().string());
    }
    // The iterator's order is unspecified, so sort before comparing. A forgotten temporary file
    // would show up as a third name.
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (Names{"assets.aif", "data.gob"}));
}

TEST_F(PackFolderTest, RefusesNamesTheGameCouldNotReach) {
    struct Case {
        const char* what;
        std::vector<ZuPackEntry> entries;
    };
    // Several of these would corrupt the index or collide: "a/b" and "a\b" are stored under one
    // name, a line break would split one index line into two, and a leading ']' would be read back
    // as a folder.
    const Case cases[] = {
        {"names differing only in case", {{"a.png", bytesOf("1")}, {"A.PNG", bytesOf("2")}}},
        {"same name with both separators", {{"a/b", bytesOf("1")}, {"a\\b", bytesOf("2")}}},
        {"absolute path", {{"/etc/passwd", bytesOf("1")}}},
        {"parent folder", {{"../up.txt", bytesOf("1")}}},
        {"empty component", {{"a//b", bytesOf("1")}}},
        {"line break", {{"a\nb", bytesOf("1")}}},
        {"starts like a folder line", {{"]x", bytesOf("1")}}},
        {"too long", {{std::string(300, 'x'), bytesOf("1")}}},
        {"nothing at all", {}},
    };
    for (const Case& c : cases) {
        const ZuPackResult result = writeArchiveFiles(out, c.entries);
        EXPECT_FALSE(result.ok) << c.what;
        EXPECT_FALSE(result.message.empty()) << c.what;
        // All cases share one output folder, so an archive written by any of them would also fail
        // those that follow.
        EXPECT_FALSE(fs::exists(out / "data.gob")) << c.what;
    }
    EXPECT_FALSE(packFolder(folder.path() / "missing", out).ok);
    // A backslash is an ordinary character in a Linux file name, but in the archive it would turn
    // into a folder separator.
    writeFile(source / "a\\b.txt", "x");
    EXPECT_FALSE(packFolder(source, out).ok) << "a backslash in a file name";
}

/// Runs the built plorix-pack command; its exit code.
int runPack(const std::string& arguments) {
    const int status = std::system(
        (std::string(PLORIX_PACK_COMMAND) + " " + arguments + " >/dev/null 2>&1").c_str());
    // std::system gives a wait status, not the exit code. A command ended by a signal yields -1,
    // which matches none of the expected codes.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST_F(PackFolderTest, CommandExitCodes) {
    makeTree();
    // The single quotes keep a path with spaces as one shell argument; a path that itself holds a
    // single quote would break this.
    const std::string src = "'" + source.string() + "'";
    const std::string dst = "'" + out.string() + "'";
    // Exit code 2 means a wrong number of arguments, 1 a pack that failed and 0 success.
    EXPECT_EQ(runPack(""), 2);
    EXPECT_EQ(runPack(src), 2);
    EXPECT_EQ(runPack(src + " " + dst + " extra"), 2);
    EXPECT_EQ(runPack("'" + folder.at("missing") + "' " + dst), 1);
    EXPECT_FALSE(fs::exists(out / "data.gob"));
    ASSERT_EQ(runPack(src + " " + dst), 0);

    // Packs the same tree through the library, so the command is held to the same bytes and cannot
    // drift from it.
    const fs::path libraryOut = folder.path() / "library";
    ASSERT_TRUE(packFolder(source, libraryOut).ok);
    EXPECT_EQ(readFile(out / "data.gob"), readFile(libraryOut / "data.gob"));
    EXPECT_EQ(readFile(out / "assets.aif"), readFile(libraryOut / "assets.aif"));
}

} // namespace
} // namespace VoZerada
