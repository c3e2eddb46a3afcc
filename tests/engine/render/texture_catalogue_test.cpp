// The texture catalogue read from YAML descriptions against a small archive:
// directory scans, aliases, groups, pickable textures, atlases, lookups and
// descriptions that are not what they should be.

#include "engine/render/render_target_texture.h"
#include "engine/render/texture_catalogue.h"
#include "render_fixture.h"

#include <algorithm>
#include <set>

namespace VoZerada {
namespace {

using testing::Bytes;
using testing::TestArchive;

// Copies the characters without a terminating zero, so an archive entry made from a literal holds
// exactly the bytes that are written there.
Bytes text(const std::string& s) {
    return {s.begin(), s.end()};
}

// The scan tests count on this list. Directly under textures/ lie three names the image filter
// accepts, including the undecodable broken.png, and sub/b.png lies one folder deeper, so a flat
// scan yields 3 textures and a recursive one 4. Another picture added here changes those counts.
// The sizes differ (8x4, 6x6, 3x3), so a width alone tells which picture a lookup found.
std::vector<ZuPackEntry> catalogueEntries() {
    return {
        {"textures/title.png", testing::makeSolidPng(8, 4, {255, 0, 0, 255})},
        {"textures/other.png", testing::makeSolidPng(6, 6, {0, 255, 0, 255})},
        {"textures/broken.png", text("not an image at all, just some text")},
        {"textures/notes.txt", text("skipped by the image filter")},
        {"textures/sub/b.png", testing::makeSolidPng(3, 3, {0, 0, 255, 255})},
        {"desc/main.yaml",
         text("TextureDirectory: textures\nTextureAliases:\n  logo: title.png\n")},
        {"desc/aliases.yaml", text("TextureAliases:\n  extra: other.png\n")},
        {"desc/groups.yaml", text("TextureGroups:\n  menu: [title.png]\n")},
        {"desc/broken.yaml", text("TextureAliases: {unclosed: [\n")},
    };
}

// Each test gets a fresh archive and builds its own catalogue as a local, which is gone before
// TearDown() releases the archive whose assets the catalogue was given.
class TextureCatalogueTest : public testing::SdlRendererTest {
protected:
    // The base goes first, because the catalogues built in the tests need its renderer_ as well as
    // the archive.
    void SetUp() override {
        SdlRendererTest::SetUp();
        archive_ = std::make_unique<TestArchive>(catalogueEntries());
    }
    // Undoes SetUp() in reverse: the archive goes while the base fixture is still up.
    void TearDown() override {
        archive_.reset();
        SdlRendererTest::TearDown();
    }

    // Passes the description as inline text with no file path. A path would take precedence over
    // the text, as ReadsTheDescriptionFileFromTheArchive shows.
    std::unique_ptr<ZuTextureCatalogue> fromText(const std::string& description) {
        return std::make_unique<ZuTextureCatalogue>(&archive_->assets(), renderer_, "",
                                                    description);
    }

    // Walks the catalogue by index and gathers the names in a set, so comparisons do not depend on
    // the order of the scan. A set also swallows duplicates; a test that cares about them has to
    // check textureCount() too.
    static std::set<std::string> names(const ZuTextureCatalogue& catalogue) {
        std::set<std::string> result;
        for (std::size_t i = 0; i < catalogue.textureCount(); ++i) {
            result.insert(catalogue.textureAt(i)->name());
        }
        return result;
    }

    // Must outlive the catalogues from fromText(), which receive a bare pointer to its assets.
    std::unique_ptr<TestArchive> archive_;
};

TEST_F(TextureCatalogueTest, ScansTheDirectoryForImagesWithoutDecodingThem) {
    auto catalogue = fromText("TextureDirectory: textures");
    EXPECT_EQ(catalogue->descriptionStatus(), ZuDescriptionStatus::Read);
    // The description says "textures"; the catalogue stores it with a closing slash, so that a
    // file name can be appended directly.
    EXPECT_EQ(catalogue->textureDirectory(), "textures/");
    // Neither notes.txt, which is no image, nor sub/b.png, which needs the recursive scan, may
    // turn up here. broken.png does, since the scan goes by name and not by content.
    EXPECT_EQ(names(*catalogue), (std::set<std::string>{"title.png", "other.png", "broken.png"}));
    // One past the last index answers with null, so a wrong index can be tested for.
    EXPECT_EQ(catalogue->textureAt(catalogue->textureCount()), nullptr);

    ZuTexture* title = catalogue->find("title.png");
    ASSERT_NE(title, nullptr);
    // The size is known although nothing has been decoded: isLoaded() is still false two lines on.
    EXPECT_EQ(title->width(), 8);
    EXPECT_EQ(title->height(), 4);
    EXPECT_FALSE(title->isLoaded());
    // A texture can also be looked up as a region, which then covers the whole picture: 8x4 gives
    // the rectangle (0, 0, 8, 4).
    ASSERT_NE(catalogue->region("title.png"), nullptr);
    EXPECT_EQ(catalogue->region("title.png")->rect, ZuRect(0, 0, 8, 4));
    EXPECT_EQ(catalogue->region("title.png")->texture, title);
    // Listed but unreadable: a texture whose size stays unset.
    EXPECT_EQ(catalogue->find("broken.png")->width(), -1);
    // Names are exact.
    EXPECT_EQ(catalogue->find("TITLE.PNG"), nullptr);
}

TEST_F(TextureCatalogueTest, RecursiveScanNamesTexturesByTheirRelativePath) {
    for (const char* flag : {"yes", "true", "on"}) {
        // The flag is pasted in without quotes, so YAML sees a plain word, or a sequence in the
        // case of "[1]" below.
        auto catalogue = fromText(std::string("TextureDirectory: textures/\n"
                                              "SearchSubdirectoriesRecursively: ") +
                                  flag);
        ASSERT_NE(catalogue->find("sub/b.png"), nullptr) << flag;
        EXPECT_EQ(catalogue->find("sub/b.png")->width(), 3);
        // The three pictures at the top plus sub/b.png. The names at the top stay without a folder
        // prefix.
        EXPECT_EQ(catalogue->textureCount(), 4U);
    }
    // An unknown word or a value of the wrong kind counts as "no". It does not spoil the
    // description: the flat scan still finds its three textures.
    for (const char* flag : {"no", "maybe", "[1]"}) {
        auto catalogue = fromText(std::string("TextureDirectory: textures\n"
                                              "SearchSubdirectoriesRecursively: ") +
                                  flag);
        EXPECT_EQ(catalogue->find("sub/b.png"), nullptr) << flag;
        EXPECT_EQ(catalogue->textureCount(), 3U) << flag;
    }
}

// An alias is accepted when its name is new and its target is a real texture. The entries are
// judged one by one, and a refused entry leaves the others standing.
TEST_F(TextureCatalogueTest, AliasesPointOneLevelDeepAtTextures) {
    auto catalogue = fromText("TextureDirectory: textures\n"
                              "TextureAliases:\n"
                              "  logo: title.png\n"
                              "  logo: other.png\n"      // alias already defined
                              "  splash: logo\n"         // target is an alias
                              "  other.png: title.png\n" // alias is a texture name
                              "  ghost: missing.png\n"
                              "  '': title.png\n"
                              "  nothing: ~\n"
                              "  second: other.png\n");
    // Comparing pointers shows that the alias leads to the same object and not to a second copy.
    // Two failed lookups would compare equal as well, hence the null check that follows.
    EXPECT_EQ(catalogue->find("logo"), catalogue->find("title.png"));
    EXPECT_NE(catalogue->find("logo"), nullptr);
    // The texture knows its alias too. It is still the first definition: the second "logo" line
    // neither moved the alias nor gave it to other.png.
    EXPECT_EQ(catalogue->find("title.png")->alias(), "logo");
    EXPECT_EQ(catalogue->find("splash"), nullptr);
    EXPECT_EQ(catalogue->find("ghost"), nullptr);
    EXPECT_EQ(catalogue->find("nothing"), nullptr);
    // Gives the name of the texture behind an alias. For "splash", whose target was itself an
    // alias, nothing was recorded.
    EXPECT_EQ(catalogue->aliasTarget("logo"), "title.png");
    EXPECT_EQ(catalogue->aliasTarget("splash"), "");
    // "second" comes after the refused entries, so finding it shows that they did not end the
    // reading. other.png was still without an alias, because the repeated "logo" had been refused.
    EXPECT_EQ(catalogue->find("second"), catalogue->find("other.png"));
    EXPECT_EQ(catalogue->find("other.png")->alias(), "second");
}

TEST_F(TextureCatalogueTest, GroupsHoldResolvedNamesOnceAndNeedOneMember) {
    auto catalogue = fromText("TextureDirectory: textures\n"
                              "TextureAliases: {logo: title.png}\n"
                              "TextureGroups:\n"
                              "  menu: [logo, title.png, missing.png, '', other.png, ~]\n"
                              "  empty: [missing.png]\n"
                              "  notalist: title.png\n"
                              "  nested: [[title.png], other.png]\n");
    ASSERT_NE(catalogue->group("menu"), nullptr);
    // Traced through the list: logo resolves to title.png, title.png itself is then a duplicate,
    // missing.png and the empty and null items drop out, and other.png stays. Two names remain, in
    // the order of the list.
    EXPECT_EQ(*catalogue->group("menu"), (std::vector<std::string>{"title.png", "other.png"}));
    // A group left without members is not created at all, so a group that exists has at least one
    // name and front() may be called on it. A single word in place of a list is not taken as a
    // group of one.
    EXPECT_EQ(catalogue->group("empty"), nullptr);
    EXPECT_EQ(catalogue->group("notalist"), nullptr);
    // The inner list is skipped as an unusable member; it is not flattened, or title.png would
    // appear here.
    EXPECT_EQ(*catalogue->group("nested"), (std::vector<std::string>{"other.png"}));
}

TEST_F(TextureCatalogueTest, PickableTexturesKeepTheirPixelsAfterLoading) {
    // The pickable entry is given by its alias, which must resolve to the texture. The missing
    // name beside it is ignored.
    auto catalogue = fromText("TextureDirectory: textures\n"
                              "TextureAliases: {ICON: title.png}\n"
                              "PickableTextures: [ICON, missing.png]\n");
    ZuTexture* icon = catalogue->find("ICON");
    ASSERT_NE(icon, nullptr);
    // The mark is set while the description is read, before any load, because loading decides
    // whether the pixels are kept.
    EXPECT_TRUE(icon->keepsSurface());
    EXPECT_FALSE(catalogue->find("other.png")->keepsSurface());

    catalogue->load("ICON");
    ASSERT_TRUE(icon->isPixelAccessible());
    SDL_Surface* surface = icon->getSurface();
    ASSERT_NE(surface, nullptr);
    // The picture is solid red, so the first byte of the first pixel is the red channel at full
    // strength.
    EXPECT_EQ(static_cast<const Uint8*>(surface->pixels)[0], 255); // red
    // Unloading drops the kept pixels along with the texture. The pointer taken above must not be
    // used from here on.
    catalogue->unload("ICON");
    EXPECT_EQ(icon->getSurface(), nullptr);
    EXPECT_FALSE(icon->isLoaded());
}

TEST_F(TextureCatalogueTest, AtlasRectanglesAreUniqueAcrossAtlasesAndNeedFourNumbers) {
    auto catalogue = fromText("TextureDirectory: textures\n"
                              "TextureAliases: {logo: title.png}\n"
                              "TextureAtlases:\n"
                              "  first:\n"
                              "    Texture: logo\n"
                              "    Rects:\n"
                              "      flipped: [10, 20, 5, 40]\n"
                              "      three: [1, 2, 3]\n"
                              "      five: [1, 2, 3, 4, 5]\n"
                              "      word: [1, left, 3, 4]\n"
                              "      mapped: {a: 1}\n"
                              "      title.png: [0, 0, 1, 1]\n"
                              "      logo: [0, 0, 1, 1]\n"
                              "      shared: [0.5, 1.5, 2.5, 3.5]\n"
                              "  second:\n"
                              "    Texture: missing.png\n"
                              "    Rects:\n"
                              "      shared: [9, 9, 9, 9]\n"
                              "      own: [1, 2, 3, 4]\n"
                              "  third: [not, a, map]\n");
    const ZuTextureAtlas* first = catalogue->atlas("first");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->texture, catalogue->find("title.png"));
    // Of eight rectangles two survive. "three" and "five" have the wrong count, "word" holds
    // something other than a number, "mapped" is no list, and title.png and logo are already the
    // names of a texture and an alias.
    EXPECT_EQ(first->rects.size(), 2U);
    // The four numbers are edges, not a position and a size. The right edge 5 lies left of the
    // left edge 10, so it comes out as 10 and the rectangle has no width instead of a negative
    // one.
    EXPECT_EQ(first->rects.at("flipped"), ZuRect(10, 20, 10, 40));
    EXPECT_EQ(first->rects.at("flipped").right(), 10.0F);
    // Fractions survive; the edges are not rounded to whole pixels.
    EXPECT_EQ(first->rects.at("shared"), ZuRect(0.5F, 1.5F, 2.5F, 3.5F));

    const ZuTextureAtlas* second = catalogue->atlas("second");
    ASSERT_NE(second, nullptr);
    // An unknown texture does not cost the atlas its entry. Code that uses an atlas has to expect
    // a null texture.
    EXPECT_EQ(second->texture, nullptr);
    // "shared" already belongs to the first atlas, so the second keeps only "own".
    EXPECT_EQ(second->rects.size(), 1U);
    EXPECT_TRUE(second->rects.contains("own"));
    EXPECT_EQ(catalogue->atlas("third"), nullptr);

    // Names of rectangles block both the name and the alias of a new texture. "three" was refused
    // above and therefore never took its name, so it is still free.
    EXPECT_FALSE(catalogue->isNameFree("shared", ""));
    EXPECT_FALSE(catalogue->isNameFree("fresh", "own"));
    EXPECT_TRUE(catalogue->isNameFree("fresh", "three"));
}

TEST_F(TextureCatalogueTest, WithoutDirectoryEverySectionFindsNothing) {
    auto catalogue =
        fromText("TextureAliases: {logo: title.png}\n"
                 "TextureGroups: {menu: [title.png]}\n"
                 "PickableTextures: [title.png]\n"
                 "TextureAtlases: {a: {Texture: title.png, Rects: {r: [0, 0, 1, 1]}}}\n");
    // Leaving the directory out is a valid description and reads as such. Writing the key with a
    // null value is not: the next test expects Invalid for that.
    EXPECT_EQ(catalogue->descriptionStatus(), ZuDescriptionStatus::Read);
    EXPECT_EQ(catalogue->textureDirectory(), ZuTextureCatalogue::kIgnoreDirectory);
    EXPECT_EQ(catalogue->textureCount(), 0U);
    EXPECT_EQ(catalogue->find("logo"), nullptr);
    EXPECT_EQ(catalogue->group("menu"), nullptr);
    // The atlas and its rectangle stay, since neither needs a texture to exist; the alias, the
    // group and the atlas's texture find nothing to refer to.
    ASSERT_NE(catalogue->atlas("a"), nullptr);
    EXPECT_EQ(catalogue->atlas("a")->texture, nullptr);
    EXPECT_EQ(catalogue->atlas("a")->rects.size(), 1U);
}

TEST_F(TextureCatalogueTest, DescriptionsThatCannotBeReadLeaveTheCatalogueEmpty) {
    // `what` only labels a failure, so that the case can be told from the output.
    struct Case {
        std::string what;
        std::string description;
        ZuDescriptionStatus status;
    };
    // Invalid covers text that does not parse as well as text that parses to something other than
    // a map, such as a sequence, a scalar or a lone comment. A well-formed directory name without
    // files behind it has a status of its own.
    const std::vector<Case> cases = {
        {"not YAML", "TextureDirectory: [textures\n  - {", ZuDescriptionStatus::Invalid},
        {"bad indentation", "TextureDirectory: textures\n  TextureAliases: x\n bad: [",
         ZuDescriptionStatus::Invalid},
        {"a sequence", "- TextureDirectory: textures", ZuDescriptionStatus::Invalid},
        {"a scalar", "textures", ZuDescriptionStatus::Invalid},
        {"only a comment", "# nothing here", ZuDescriptionStatus::Invalid},
        {"directory is a list", "TextureDirectory: [textures]\nTextureAliases: {a: b}",
         ZuDescriptionStatus::Invalid},
        {"directory is null", "TextureDirectory: ~", ZuDescriptionStatus::Invalid},
        {"directory not in the archive", "TextureDirectory: nowhere-to-be-found",
         ZuDescriptionStatus::MissingDirectory},
        {"include that breaks the document",
         "TextureDirectory: textures\nIncludes: [desc/broken.yaml]", ZuDescriptionStatus::Invalid},
    };
    for (const Case& c : cases) {
        auto catalogue = fromText(c.description);
        EXPECT_EQ(catalogue->descriptionStatus(), c.status) << c.what;
        // A status other than Read must go with an empty catalogue, even where the directory line
        // itself is fine, as in the case of the broken include.
        if (c.status != ZuDescriptionStatus::Read) {
            EXPECT_EQ(catalogue->textureCount(), 0U) << c.what;
            EXPECT_EQ(catalogue->find("title.png"), nullptr) << c.what;
        }
    }
}

TEST_F(TextureCatalogueTest, IncludesAreAppendedBeforeReading) {
    auto catalogue =
        fromText("TextureDirectory: textures\n"
                 "Includes: [desc/aliases.yaml, desc/groups.yaml, missing.yaml, '']\n");
    // The include that is not in the archive and the one without a name are passed over. That
    // differs from an include that is there but breaks the YAML, which makes the whole description
    // Invalid.
    EXPECT_EQ(catalogue->descriptionStatus(), ZuDescriptionStatus::Read);
    // The included file names no directory of its own; its alias resolves against the directory
    // given here, because the texts are read as one document.
    EXPECT_EQ(catalogue->find("extra"), catalogue->find("other.png"));
    ASSERT_NE(catalogue->group("menu"), nullptr);
    EXPECT_EQ(catalogue->group("menu")->front(), "title.png");
}

TEST_F(TextureCatalogueTest, ReadsTheDescriptionFileFromTheArchive) {
    // The inline text would not parse, as its bracket stays open. A status of Read therefore
    // proves that the file was used and the text ignored.
    ZuTextureCatalogue catalogue(&archive_->assets(), renderer_, "desc/main.yaml", "ignored: [");
    EXPECT_EQ(catalogue.descriptionStatus(), ZuDescriptionStatus::Read);
    EXPECT_EQ(catalogue.find("logo"), catalogue.find("title.png"));

    // A path that leads to no file is told apart from having no description at all.
    ZuTextureCatalogue missing(&archive_->assets(), renderer_, "desc/none.yaml", "");
    EXPECT_EQ(missing.descriptionStatus(), ZuDescriptionStatus::Unreadable);
    EXPECT_EQ(missing.textureCount(), 0U);

    // Without assets the path cannot be looked up, so the catalogue counts as having been given no
    // description.
    ZuTextureCatalogue withoutAssets(nullptr, renderer_, "desc/main.yaml", "");
    EXPECT_EQ(withoutAssets.descriptionStatus(), ZuDescriptionStatus::NotGiven);
}

TEST_F(TextureCatalogueTest, LoadsAndUnloadsByNameAliasAndAll) {
    auto catalogue = fromText("TextureDirectory: textures\nTextureAliases: {logo: title.png}");
    catalogue->load("logo");
    EXPECT_TRUE(catalogue->find("title.png")->isDrawable());
    EXPECT_FALSE(catalogue->find("other.png")->isLoaded());
    catalogue->load("no such texture"); // nothing happens
    // Loaded by its alias and unloaded by its name: both reach the same texture.
    catalogue->unload("title.png");
    EXPECT_FALSE(catalogue->find("title.png")->isLoaded());

    // One picture that cannot be loaded does not keep the others from loading.
    catalogue->loadAll();
    EXPECT_TRUE(catalogue->find("title.png")->isLoaded());
    EXPECT_TRUE(catalogue->find("other.png")->isLoaded());
    EXPECT_FALSE(catalogue->find("broken.png")->isLoaded()); // size unset
    catalogue->unloadAll();
    for (std::size_t i = 0; i < catalogue->textureCount(); ++i) {
        EXPECT_FALSE(catalogue->textureAt(i)->isLoaded());
    }
}

TEST_F(TextureCatalogueTest, RenderTargetsTakeOnlyFreeNames) {
    auto catalogue = fromText("TextureDirectory: textures\n"
                              "TextureAliases: {logo: title.png}\n"
                              "TextureAtlases: {a: {Rects: {cell: [0, 0, 1, 1]}}}\n");
    EXPECT_FALSE(catalogue->isNameFree("", ""));
    EXPECT_FALSE(catalogue->isNameFree("title.png", ""));
    EXPECT_FALSE(catalogue->isNameFree("logo", ""));
    // The second argument, the alias, is held to the same rule as the name: neither a texture nor
    // an alias may already use it.
    EXPECT_FALSE(catalogue->isNameFree("fresh", "title.png"));
    EXPECT_FALSE(catalogue->isNameFree("fresh", "logo"));
    EXPECT_FALSE(catalogue->isNameFree("cell", ""));
    EXPECT_TRUE(catalogue->isNameFree("fresh", "alsofresh"));

    // A taken name gives null and leaves the texture behind "logo" as it was.
    EXPECT_EQ(catalogue->createRenderTarget("logo", "", 10, 10), nullptr);
    ZuRenderTargetTexture* target = catalogue->createRenderTarget("canvas", "board", 40, 20);
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(catalogue->find("board"), target);
    EXPECT_EQ(target->alias(), "board");
    EXPECT_EQ(catalogue->region("canvas")->rect, ZuRect(0, 0, 40, 20));
    // Creating a target only registers it; the SDL texture comes with load(), here through the
    // alias.
    EXPECT_FALSE(target->isLoaded());
    catalogue->load("board");
    EXPECT_TRUE(target->isDrawable());
    // "other" is free, since the picture is called other.png, but the alias "board" now belongs to
    // the canvas. One taken name of the two is enough to refuse.
    EXPECT_EQ(catalogue->createRenderTarget("other", "board", 1, 1), nullptr);
}

TEST_F(TextureCatalogueTest, GeneratedNamesAreFreeAndUseThePrintableRange) {
    // Generating names needs neither assets nor a description, so the catalogue starts with no
    // names taken.
    ZuTextureCatalogue empty(nullptr, renderer_, "", "");
    const std::string prefix = "render texture";
    const std::string first = empty.generateName(prefix);
    // 16 is the length of "__generated__ID_", and 1 the single character that tells the names
    // apart. The prefix here has 14 characters, which makes 31 in total.
    ASSERT_EQ(first.size(), prefix.size() + 16 + 1);
    EXPECT_EQ(first.substr(0, prefix.size() + 16), prefix + "__generated__ID_");
    EXPECT_GE(first.back(), '!');
    EXPECT_LE(first.back(), '}');

    // Each name taken makes the next one different.
    std::set<std::string> taken;
    // '!' to '}' are 93 characters, so single-character endings run out before 200 names are made
    // and the generator has to go on to longer ones.
    for (int i = 0; i < 200; ++i) {
        const std::string name = empty.generateName("n");
        ASSERT_FALSE(name.empty());
        EXPECT_TRUE(taken.insert(name).second) << name;
        // Registering the name is what takes it: the generator avoids names in use and would
        // otherwise have no reason to give a different one next time.
        ASSERT_NE(empty.createRenderTarget(name, "", 1, 1), nullptr);
    }
    // A prefix this long yields no name at all instead of a shortened one, so a caller has to
    // check the result.
    EXPECT_EQ(empty.generateName(std::string(1100, 'x')), "");
}

TEST_F(TextureCatalogueTest, RemovingATextureForgetsEveryReferenceToIt) {
    auto catalogue = fromText("TextureDirectory: textures\n"
                              "TextureAliases: {logo: title.png}\n"
                              "TextureGroups: {menu: [title.png], both: [title.png, other.png]}\n"
                              "TextureAtlases: {a: {Texture: logo, Rects: {r: [0, 0, 1, 1]}}}\n");
    EXPECT_FALSE(catalogue->remove("logo")); // aliases are not removed by name
    EXPECT_TRUE(catalogue->remove("title.png"));
    EXPECT_EQ(catalogue->find("title.png"), nullptr);
    EXPECT_EQ(catalogue->find("logo"), nullptr);
    EXPECT_EQ(catalogue->region("title.png"), nullptr);
    // title.png was the only member of "menu", so the group goes with it, while "both" shrinks to
    // the member it has left.
    EXPECT_EQ(catalogue->group("menu"), nullptr);
    EXPECT_EQ(*catalogue->group("both"), (std::vector<std::string>{"other.png"}));
    // The atlas itself stays, but its pointer is cleared, as it would otherwise point to a texture
    // that is gone.
    EXPECT_EQ(catalogue->atlas("a")->texture, nullptr);
    // The alias goes with its texture and can be given out again.
    EXPECT_TRUE(catalogue->isNameFree("logo", ""));
}

} // namespace
} // namespace VoZerada
