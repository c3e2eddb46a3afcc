// The "assets.aif" index: line forms, directory queries and file listings.

#include "engine/assets/asset_index.h"
#include "engine/assets/asset_manager.h"
#include "tests/support/scratch_folder.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace VoZerada {
namespace {

using plorix_test::ScratchFolder;
using Names = std::vector<std::string>;

// A string stream translates no line ends, so the parser sees each CR exactly as the case spells
// it.
ZuAssetIndex parse(const std::string& text) {
    std::istringstream input(text);
    return parseAssetIndex(input);
}

TEST(AssetIndexParse, LineForms) {
    struct Case {
        const char* what;
        std::string text;
        Names directories;
        Names files;
    };
    // A line holding just a CR counts as empty, and one leading ']' is removed: "]]x" gives the
    // directory "]x". A lone ']' is not an empty line but names the directory "", which later
    // makes isDirectory("") true.
    const Case cases[] = {
        {"LF endings", "]textures\ntextures/a.png\n", {"textures"}, {"textures/a.png"}},
        {"CR LF endings", "]textures\r\ntextures/a.png\r\n", {"textures"}, {"textures/a.png"}},
        {"no final line end", "]fonts\nfonts/x.otf", {"fonts"}, {"fonts/x.otf"}},
        {"lone ']' is the empty directory", "]\na\n", {""}, {"a"}},
        {"empty lines skipped", "\n\r\n]d\n\n\nf\n\n", {"d"}, {"f"}},
        {"file order kept", "b\n]z\na\n]y\n", {"z", "y"}, {"b", "a"}},
        {"']' only counts first", "a]b\n]]x\n", {"]x"}, {"a]b"}},
        {"spaces are part of the name", " a \n] d\n", {" d"}, {" a "}},
        {"empty file", "", {}, {}},
    };
    for (const Case& c : cases) {
        const ZuAssetIndex index = parse(c.text);
        EXPECT_EQ(index.directories, c.directories) << c.what;
        EXPECT_EQ(index.files, c.files) << c.what;
    }
}

TEST(AssetIndexParse, ExtensionFilters) {
    struct Case {
        const char* filter;
        Names extensions;
    };
    // A filter is split at commas and a piece counts if it starts with "*.": from "png,*.jpg" just
    // "jpg" is left. "*png" lacks the dot and ".jpg" the star, so both drop out. An empty result
    // means no filtering, while "*." asks for the empty extension.
    const Case cases[] = {
        {"", {}},
        {"*.*", {}},
        {"*.png", {"png"}},
        {"*.png,*.jpg,*.jpeg", {"png", "jpg", "jpeg"}},
        {"png,*.jpg", {"jpg"}},
        {"*png,.jpg", {}},
        {"*.", {""}},
        {"*.png,,*.ogg,", {"png", "ogg"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(parseExtensionFilter(c.filter), c.extensions) << c.filter;
    }
}

class AssetIndexTest : public ::testing::Test {
protected:
    ScratchFolder folder;
    ZuAssetManager assets;

    // Writes to one fixed file name, so a second call overwrites the first index on disk. The
    // ASSERT leaves this helper alone; the calling test runs on after a failure.
    void useIndex(const std::string& text) {
        plorix_test::writeFile(folder.path() / "assets.aif", text);
        ASSERT_TRUE(assets.readIndex(folder.at("assets.aif")));
    }
    // Starts from an empty vector, because listFiles appends to what it is given.
    Names list(const std::string& directory, bool recursive, const std::string& filter = "") {
        Names out;
        assets.listFiles(out, directory, recursive, filter);
        return out;
    }
};

// Chosen to trip simple matching: "texturesque" shares its first letters with "textures", two
// names differ in case alone, and "textures/sub/deeper" holds a file but has no ']' line.
const char* const kIndex = "]textures\n"
                           "]textures/sub\n"
                           "]sounds\n"
                           "textures.yaml\n"
                           "textures/a.png\n"
                           "textures/A.PNG\n"
                           "textures/photo.jpg\n"
                           "textures/noext\n"
                           "textures/sub/b.png\n"
                           "textures/sub/deeper/c.jpeg\n"
                           "texturesque/x.png\n"
                           "sounds/klick.ogg\n";

TEST_F(AssetIndexTest, ListingsOfADirectory) {
    useIndex(kIndex);
    struct Case {
        const char* directory;
        bool recursive;
        const char* filter;
        Names expected;
    };
    // Results keep the index order and are relative to the directory asked for:
    // "textures/sub/b.png" is "sub/b.png" under "textures" and "b.png" under "textures/sub".
    // Without recursion, a remainder that still holds a '/' is dropped, so the root gives just
    // "textures.yaml". The directory must match up to a '/', so "texture" finds nothing.
    // Extensions are case-sensitive, and "noext" passes "*.*" but not "*.png".
    const Case cases[] = {
        {"textures", false, "", {"a.png", "A.PNG", "photo.jpg", "noext"}},
        {"textures/", false, "*.*", {"a.png", "A.PNG", "photo.jpg", "noext"}},
        {"textures",
         true,
         "",
         {"a.png", "A.PNG", "photo.jpg", "noext", "sub/b.png", "sub/deeper/c.jpeg"}},
        {"textures", false, "*.png", {"a.png"}},
        {"textures", true, "*.png", {"a.png", "sub/b.png"}},
        {"textures",
         true,
         "*.png,*.jpg,*.jpeg",
         {"a.png", "photo.jpg", "sub/b.png", "sub/deeper/c.jpeg"}},
        {"textures", false, "*.PNG", {"A.PNG"}},
        {"textures/sub", true, "", {"b.png", "deeper/c.jpeg"}},
        {"textures/sub", false, "", {"b.png"}},
        {"texture", true, "", {}},
        {"sounds", false, "*.png", {}},
        {"missing", true, "", {}},
        {"", false, "", {"textures.yaml"}},
        {"/", false, "*.yaml", {"textures.yaml"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(list(c.directory, c.recursive, c.filter), c.expected)
            << '"' << c.directory << "\" recursive " << c.recursive << " filter " << c.filter;
    }
}

TEST_F(AssetIndexTest, ListingAppendsToWhatIsThere) {
    useIndex(kIndex);
    Names out = {"kept"};
    assets.listFiles(out, "sounds", false, "");
    EXPECT_EQ(out, (Names{"kept", "klick.ogg"}));
}

TEST_F(AssetIndexTest, DirectoriesFromTheIndexThenFromTheDisk) {
    // The extra ']' line puts the empty directory into the index; the checks of "" and "/" depend
    // on it.
    useIndex(kIndex + std::string("]\n"));
    EXPECT_TRUE(assets.isDirectory("textures"));
    EXPECT_TRUE(assets.isDirectory("textures/"));
    EXPECT_TRUE(assets.isDirectory("textures/sub"));
    EXPECT_TRUE(assets.isDirectory("")) << "the ']' line";
    EXPECT_TRUE(assets.isDirectory("/")) << "the ']' line, trailing '/' dropped";
    // One trailing '/' is dropped, not more, which leaves "textures/" and no match in the index.
    // Names not found there go on to the disk, so the false results also need a working directory
    // without such a folder.
    EXPECT_FALSE(assets.isDirectory("textures//"));
    EXPECT_FALSE(assets.isDirectory("Textures")) << "directory names are case-sensitive";
    EXPECT_FALSE(assets.isDirectory("textures/a.png"));
    EXPECT_TRUE(assets.isDirectory(folder.path().string())) << "falls back to the disk";
    EXPECT_FALSE(assets.isDirectory(folder.at("nothing-here")));

    // Directories exist by their index line alone, but a file also needs an open archive: being
    // listed in the index is not enough.
    EXPECT_TRUE(assets.assetExists("sounds")) << "a directory exists";
    EXPECT_FALSE(assets.assetExists("sounds/klick.ogg")) << "no archive is open";
}

TEST_F(AssetIndexTest, MissingIndexEmptiesTheLists) {
    useIndex(kIndex);
    // A failed read does not keep the old lists. A caller who wants the previous index back has to
    // read it again.
    EXPECT_FALSE(assets.readIndex(folder.at("no-such-index.aif")));
    EXPECT_TRUE(list("textures", true).empty());
    EXPECT_FALSE(assets.isDirectory("textures"));
}

TEST_F(AssetIndexTest, ReadingAnotherIndexReplacesTheFirst) {
    useIndex(kIndex);
    useIndex("]music\nmusic/track0.mp3\n");
    // Reading replaces and does not merge, so neither directories nor files of the first index may
    // remain.
    EXPECT_FALSE(assets.isDirectory("textures"));
    EXPECT_TRUE(assets.isDirectory("music"));
    EXPECT_EQ(list("music", false), (Names{"track0.mp3"}));
    EXPECT_TRUE(list("textures", true).empty());
}

} // namespace
} // namespace VoZerada
