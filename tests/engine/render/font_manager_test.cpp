// The font registry against a real OpenType font in a packed archive: the
// scaled sizes, the first registration winning, and files that cannot be
// opened leaving the name free.

#include "engine/assets/archive_writer.h"
#include "engine/assets/asset_manager.h"
#include "engine/render/font_manager.h"

#include <SDL_ttf.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <unistd.h>
#include <vector>

namespace VoZerada {
namespace {

namespace fs = std::filesystem;

// Packs two installed Cabin faces and a text file into a fresh archive for each fixture test,
// registers fonts from it through ZuFontManager and compares the records with the same faces
// opened by SDL_ttf straight from disk. SDL_ttf has to be running and both the index and the
// archive open before a font is registered, which SetUp takes care of. TearDown undoes this in
// reverse, dropping the manager before SDL_ttf is shut down. The last two tests need neither
// archive nor fixture.
const fs::path kFontDir = "/usr/share/fonts/opentype/cabin";
const fs::path kMediumFont = kFontDir / "Cabin-Medium.otf";
const fs::path kBoldFont = kFontDir / "Cabin-Bold.otf";

std::vector<std::uint8_t> fileBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

/// TTF_FontHeight of `path` opened straight from disk at `points`.
int referenceHeight(const fs::path& path, int points) {
    TTF_Font* font = TTF_OpenFont(path.c_str(), points);
    // EXPECT instead of ASSERT, because a fatal assertion can only be used in a function returning
    // void. The -1 below then cannot equal the height of an opened font.
    EXPECT_NE(font, nullptr) << TTF_GetError();
    if (font == nullptr) {
        return -1;
    }
    const int height = TTF_FontHeight(font);
    TTF_CloseFont(font);
    return height;
}

/// An archive with the medium and the bold Cabin face and a file that is
/// no font, opened in a fresh asset manager.
class FontManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(fs::exists(kMediumFont)) << "fonts-cabin is not installed";
        ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
        const char* home = std::getenv("XDG_DATA_HOME");
        // The process id and the test's name keep the folders of tests running at the same time
        // apart.
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        folder_ = fs::path(home != nullptr ? home : "/tmp") /
                  ("fonts-" + std::to_string(::getpid()) + "-" + info->name());
        // A folder left by an earlier run with the same process id would otherwise mix with the
        // new files.
        fs::remove_all(folder_);
        const ZuPackResult packed =
            writeArchiveFiles(folder_, {{"fonts/Cabin-Medium.otf", fileBytes(kMediumFont)},
                                        {"fonts/Cabin-Bold.otf", fileBytes(kBoldFont)},
                                        {"fonts/readme.txt", {'n', 'o', ' ', 'f', 'o', 'n', 't'}}});
        ASSERT_TRUE(packed.ok) << packed.message;
        ASSERT_TRUE(assets_.readIndex((folder_ / "assets.aif").string()));
        ASSERT_NE(assets_.openArchive((folder_ / "data.gob").string()), nullptr);
    }
    void TearDown() override {
        // SDL_ttf wants its fonts closed before TTF_Quit, so the manager holding them has to go
        // first.
        fonts_.reset();
        TTF_Quit();
        // With an error code remove_all does not throw for a file system error, so a failed
        // cleanup does not fail the test.
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
    }

    fs::path folder_;
    // Declared before fonts_, which is given its address: members are built in this order and
    // destroyed in reverse, so the asset manager outlives the font manager.
    ZuAssetManager assets_;
    std::unique_ptr<ZuFontManager> fonts_ = std::make_unique<ZuFontManager>(&assets_);
};

TEST_F(FontManagerTest, DefaultFontOpensAtItsPointSizeInNormalStyle) {
    ASSERT_TRUE(fonts_->registerFont("FONT_DEFAULT", "fonts/Cabin-Medium.otf", 20, 1186, 0, 0));
    const ZuFontRecord* record = fonts_->find("FONT_DEFAULT");
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->name, "FONT_DEFAULT");
    EXPECT_EQ(record->file, "fonts/Cabin-Medium.otf");
    EXPECT_EQ(record->pointSize, 20);
    EXPECT_EQ(TTF_FontHeight(record->font), referenceHeight(kMediumFont, 20));
    EXPECT_EQ(TTF_GetFontStyle(record->font), TTF_STYLE_NORMAL);
    // The style name comes from the font file itself, so it tells the medium face from the bold
    // one.
    EXPECT_STREQ(TTF_FontFaceStyleName(record->font), "Medium");
}

TEST_F(FontManagerTest, SizeIsScaledByTheTargetDiagonal) {
    // The size is pointSize * diagonalPx / 1186 with the fraction dropped: 20 * 1000 / 1186 is
    // 16.86 and gives 16, 13 * 1185 / 1186 is 12.99 and gives 12.
    struct Case {
        int pointSize;
        int diagonalPx;
        int expected;
    };
    // 1186 is the reference diagonal; results truncate toward zero.
    const Case cases[] = {
        {20, 1186, 20}, {20, 593, 10}, {20, 2372, 40}, {20, 1000, 16}, {13, 1185, 12}};
    int index = 0;
    for (const Case& c : cases) {
        // Each case needs a name of its own, since a name already registered is refused.
        const std::string name = "F" + std::to_string(index++);
        ASSERT_TRUE(
            fonts_->registerFont(name, "fonts/Cabin-Medium.otf", c.pointSize, c.diagonalPx, 0, 0))
            << c.diagonalPx;
        const ZuFontRecord* record = fonts_->find(name);
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(record->pointSize, c.expected) << c.diagonalPx;
        EXPECT_EQ(TTF_FontHeight(record->font), referenceHeight(kMediumFont, c.expected))
            << c.diagonalPx;
    }
    // The two sizes really differ, so the height comparison can tell them apart.
    EXPECT_NE(referenceHeight(kMediumFont, 20), referenceHeight(kMediumFont, 10));
}

TEST_F(FontManagerTest, SecondRegistrationKeepsTheFirstFont) {
    // The 7 marks the first record's reserved field; the second call passes 9, so an overwrite
    // would show.
    ASSERT_TRUE(fonts_->registerFont("FONT_DEFAULT", "fonts/Cabin-Medium.otf", 20, 1186, 7, 0));
    const ZuFontRecord* first = fonts_->find("FONT_DEFAULT");
    ASSERT_NE(first, nullptr);
    TTF_Font* firstFont = first->font;

    // File, size, reserved value and style all differ from the first call, so a refused call that
    // still changed part of the record is caught below.
    EXPECT_FALSE(fonts_->registerFont("FONT_DEFAULT", "fonts/Cabin-Bold.otf", 30, 1186, 9,
                                      TTF_STYLE_ITALIC));

    const ZuFontRecord* kept = fonts_->find("FONT_DEFAULT");
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->font, firstFont);
    EXPECT_EQ(kept->file, "fonts/Cabin-Medium.otf");
    EXPECT_EQ(kept->pointSize, 20);
    EXPECT_EQ(kept->reserved, 7);
    EXPECT_STREQ(TTF_FontFaceStyleName(kept->font), "Medium");
    EXPECT_EQ(TTF_GetFontStyle(kept->font), TTF_STYLE_NORMAL);
    EXPECT_EQ(fonts_->fontCount(), 1U);
}

TEST_F(FontManagerTest, StyleBitsAreApplied) {
    ASSERT_TRUE(fonts_->registerFont("TITLE", "fonts/Cabin-Medium.otf", 20, 1186, 0,
                                     TTF_STYLE_ITALIC | TTF_STYLE_UNDERLINE));
    const ZuFontRecord* record = fonts_->find("TITLE");
    ASSERT_NE(record, nullptr);
    // The record's copy of the style and the style set on the SDL_ttf font are checked apart, as
    // either could be missed alone.
    EXPECT_EQ(record->style, TTF_STYLE_ITALIC | TTF_STYLE_UNDERLINE);
    EXPECT_EQ(TTF_GetFontStyle(record->font), TTF_STYLE_ITALIC | TTF_STYLE_UNDERLINE);
}

TEST_F(FontManagerTest, UnopenableFileLeavesTheNameFreeForALaterRegistration) {
    // Missing from the archive, not a font, and a size that rounds to 0.
    EXPECT_FALSE(fonts_->registerFont("FONT_DEFAULT", "fonts/missing.otf", 20, 1186, 0, 0));
    // This file is in the archive, so the refusal comes from its contents and not from a failed
    // lookup.
    EXPECT_FALSE(fonts_->registerFont("FONT_DEFAULT", "fonts/readme.txt", 20, 1186, 0, 0));
    // 20 * 50 / 1186 is 0.84, which truncates to 0.
    EXPECT_FALSE(fonts_->registerFont("FONT_DEFAULT", "fonts/Cabin-Medium.otf", 20, 50, 0, 0));
    EXPECT_EQ(fonts_->find("FONT_DEFAULT"), nullptr);
    EXPECT_EQ(fonts_->fontCount(), 0U);

    EXPECT_TRUE(fonts_->registerFont("FONT_DEFAULT", "fonts/Cabin-Medium.otf", 20, 1186, 0, 0));
    EXPECT_NE(fonts_->find("FONT_DEFAULT"), nullptr);
}

TEST(FontManagerScaling, SizesOutsideThePositiveIntRangeAreRefused) {
    // 0 is the answer for a size that cannot be used: here for a diagonal of 0, a negative size
    // and a result of about 3.9e15, far beyond an int. The last line holds the smallest size that
    // is accepted.
    EXPECT_EQ(ZuFontManager::scaledPointSize(20, 0), 0);
    EXPECT_EQ(ZuFontManager::scaledPointSize(-20, 1186), 0);
    EXPECT_EQ(ZuFontManager::scaledPointSize(2147483647, 2147483647), 0);
    EXPECT_EQ(ZuFontManager::scaledPointSize(1, 1186), 1);
}

TEST(FontManagerWithoutArchive, RegistersNothing) {
    // A null asset manager is allowed at construction; registration then fails and leaves no
    // record behind.
    ZuFontManager fonts(nullptr);
    EXPECT_FALSE(fonts.registerFont("FONT_DEFAULT", "fonts/Cabin-Medium.otf", 20, 1186, 0, 0));
    EXPECT_EQ(fonts.find("FONT_DEFAULT"), nullptr);
}

} // namespace
} // namespace VoZerada
