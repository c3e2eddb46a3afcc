// The icon at each size, the desktop file and the metainfo the generator
// writes for the desktop.

#include "tests/support/scratch_folder.h"
#include "tools/assetgen/desktop_entry.h"
#include "tools/assetgen/messages.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace plorix::assetgen {
namespace {

// Each size is drawn for itself: the mascot fills the square, its corners
// stay see-through, and its antenna star is not cut off at the top.
TEST(DesktopEntryTest, TheIconIsDrawnWholeAtEverySize) {
    for (const int size : kIconSizesPx) {
        const Canvas icon = drawAppIcon(size);
        ASSERT_TRUE(icon.ok()) << size;
        EXPECT_EQ(icon.width(), size);
        EXPECT_EQ(icon.height(), size);
        // Sampled on the middle column, two thirds of the way down: (24, 32) for a 48 px icon. The
        // pixel must be fully opaque.
        EXPECT_EQ(icon.alphaAt(size / 2, size * 2 / 3), 255) << size << ": the face";
        EXPECT_EQ(icon.alphaAt(0, size - 1), 0) << size << ": a corner";
        int topRowAlpha = 0;
        for (int x = 0; x < size; ++x) {
            // Keeps the strongest alpha of row 0, so a single solid pixel there is enough to break
            // the limit below.
            topRowAlpha = std::max(topRowAlpha, icon.alphaAt(x, 0));
        }
        EXPECT_LT(topRowAlpha, 64) << size << ": at most the star's faint glow reaches the top";
    }
}

TEST(DesktopEntryTest, TheScalableIconIsAnSvgOfTheHead) {
    const std::string svg = drawScalableIcon();
    ASSERT_FALSE(svg.empty());
    // The viewBox and the width must both carry this side, so that one unit of the drawing is one
    // pixel at its nominal size.
    const std::string side = std::to_string(kScalableIconSidePx);
    EXPECT_NE(svg.find("<svg"), std::string::npos);
    EXPECT_NE(svg.find("viewBox=\"0 0 " + side + " " + side + "\""), std::string::npos);
    EXPECT_NE(svg.find("width=\"" + side + "px\""), std::string::npos);
    EXPECT_EQ(svg.find("<image"), std::string::npos) << "drawn as shapes, not a picture inside";
}

// A file that cannot be opened reads as an empty string, so a missing output shows as a failed
// search in the caller, not as an error here.
std::string readText(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

/// Small stand-ins for the review screens the screenshots are taken from.
std::map<std::string, Canvas> screensForShots() {
    std::map<std::string, Canvas> screens;
    for (const Screenshot& shot : kScreenshots) {
        // Keyed by mockScreen, the name under which the test later looks for the written picture.
        // Two shots sharing a screen would share one entry, as emplace() keeps the first.
        screens.emplace(std::string(shot.mockScreen), Canvas(8, 6));
    }
    return screens;
}

TEST(DesktopEntryTest, EveryFileIsWrittenUnderOneId) {
    const plorix_test::ScratchFolder folder;
    std::string message;
    // The catalogues supply the German lines, so they are opened before the desktop files are
    // written.
    ASSERT_TRUE(openMessageCatalogues(PLORIX_LOCALE_DIR, message)) << message;
    // An invented version: finding it in the metainfo shows that the text follows the facts passed
    // in.
    const MetainfoFacts facts{"9.8.7", "https://example.org/shots"};
    ASSERT_TRUE(writeDesktopFiles(folder.path(), facts, screensForShots(), message)) << message;
    const std::string id(kAppId);
    const std::filesystem::path theme = folder.path() / "icons" / "hicolor";
    for (const int size : kIconSizesPx) {
        // The theme folder is named after the size, so 48 leads to 48x48/apps.
        const std::string side = std::to_string(size);
        EXPECT_TRUE(
            std::filesystem::is_regular_file(theme / (side + "x" + side) / "apps" / (id + ".png")))
            << size;
    }
    // Compared with a second drawing byte for byte, so drawScalableIcon() must give the same text
    // on each call; a time stamp or random id in it would fail here.
    EXPECT_EQ(readText(theme / "scalable" / "apps" / (id + ".svg")), drawScalableIcon());
    const std::string desktop = readText(folder.path() / (id + ".desktop"));
    // Each key on a line of its own: the menu entry runs the program, shows
    // the icon, and a dock matches the window (WM_CLASS plorix-blocks) to it.
    for (const std::string& line : std::vector<std::string>{
             "Name=Plorix Blocks", "Icon=" + id, "Exec=plorix-blocks",
             "Categories=Game;BlocksGame;", "StartupWMClass=plorix-blocks", "Terminal=false"}) {
        // The line breaks on both sides make the match exact: Exec=plorix-blocks with an argument
        // behind it would fail, and so would a key on the file's first line.
        EXPECT_NE(desktop.find("\n" + line + "\n"), std::string::npos) << line;
    }
    const std::string metainfo = readText(folder.path() / (id + ".metainfo.xml"));
    EXPECT_NE(metainfo.find("<id>" + id + "</id>"), std::string::npos);
    EXPECT_NE(metainfo.find("<launchable type=\"desktop-id\">" + id + ".desktop</launchable>"),
              std::string::npos);
    EXPECT_NE(metainfo.find("<release version=\"9.8.7\""), std::string::npos);
    // Each screenshot is written, and listed with its caption at the web
    // address it is published under; the first is the default.
    for (const Screenshot& shot : kScreenshots) {
        EXPECT_TRUE(
            std::filesystem::is_regular_file(folder.path() / "screenshots" / shot.mockScreen))
            << shot.mockScreen;
        const std::size_t at = metainfo.find(">https://example.org/shots/" +
                                             std::string(shot.mockScreen) + "</image>");
        EXPECT_NE(at, std::string::npos) << shot.mockScreen;
        // rfind() searches backwards from the image, so the caption has to stand before it; one
        // that only comes later is not found.
        EXPECT_NE(metainfo.rfind("<caption>" + std::string(shot.caption) + "</caption>", at),
                  std::string::npos);
    }
    // The white space is part of the match: a change to the metainfo's indentation has to be made
    // here too.
    EXPECT_NE(metainfo.find("<screenshot type=\"default\">\n      <caption>" +
                            std::string(kScreenshots[0].caption)),
              std::string::npos);
}

TEST(DesktopEntryTest, WhatCannotBeWrittenOrTakenIsReported) {
    const plorix_test::ScratchFolder blocked;
    // A plain file used as the parent folder blocks the writing whatever rights the user has; a
    // read-only folder would not stop root.
    std::ofstream(blocked.path() / "file") << "not a folder";
    std::string message;
    ASSERT_TRUE(openMessageCatalogues(PLORIX_LOCALE_DIR, message)) << message;
    const MetainfoFacts facts{"1.0.0", "https://example.org/"};
    EXPECT_FALSE(writeDesktopFiles(blocked.path() / "file", facts, screensForShots(), message));
    EXPECT_NE(message.find("file"), std::string::npos) << message;

    // A fresh, writable folder, so that the missing screen is the only reason left to fail.
    const plorix_test::ScratchFolder folder;
    std::map<std::string, Canvas> screens = screensForShots();
    // The last screen is taken out, so the earlier ones are still found and the lookup has to
    // reach the end of the list.
    screens.erase(std::string(kScreenshots.back().mockScreen));
    // Cleared so that text left from the first failure cannot satisfy the search below.
    message.clear();
    EXPECT_FALSE(writeDesktopFiles(folder.path(), facts, screens, message));
    EXPECT_NE(message.find(kScreenshots.back().mockScreen), std::string::npos) << message;
}

// Each text the desktop shows is there in German too, from the catalogue,
// beside its English line.
TEST(DesktopEntryTest, TheDesktopFilesSpeakGermanToo) {
    std::string message;
    ASSERT_TRUE(openMessageCatalogues(PLORIX_LOCALE_DIR, message)) << message;
    const std::string desktop = desktopFileText();
    for (const char* key : {"Name", "GenericName", "Comment", "Keywords"}) {
        // The leading line break ties the key to the start of a line; without it "Name=" would
        // also match inside "GenericName=".
        const std::string english = "\n" + std::string(key) + "=";
        const std::string german = "\n" + std::string(key) + "[de]=";
        const std::size_t at = desktop.find(german);
        ASSERT_NE(at, std::string::npos) << key;
        // This fails for a missing English line too, since find() then gives npos, the largest
        // value.
        EXPECT_GT(at, desktop.find(english)) << key;
        // Cuts out the value between "=" and the end of the line. The search starts at at + 1
        // because at is itself a line break. For "Name" with at = 100, the mark is 10 characters
        // long; with the next break at 123, the value starts at 110 and is 123 - 100 - 10 = 13
        // long.
        const std::string line =
            desktop.substr(at + german.size(), desktop.find('\n', at + 1) - at - german.size());
        EXPECT_FALSE(line.empty()) << key;
        // The name is the same in both languages, as the check after the loop expects, so only the
        // other keys must differ from their English line.
        if (std::string(key) != "Name") {
            const std::size_t e = desktop.find(english) + english.size();
            EXPECT_NE(line, desktop.substr(e, desktop.find('\n', e) - e)) << key << " untranslated";
        }
    }
    EXPECT_NE(desktop.find("\nName[de]=Plorix Blocks\n"), std::string::npos);
    EXPECT_TRUE(desktop.ends_with("\n"));
    const std::string metainfo = metainfoText({"1.0.0", "https://example.org/"});
    EXPECT_NE(metainfo.find("<summary xml:lang=\"de\">"), std::string::npos);
    const auto count = [&](const std::string& what) {
        int n = 0;
        for (std::size_t at = metainfo.find(what); at != std::string::npos;
             at = metainfo.find(what, at + 1)) {
            ++n;
        }
        return n;
    };
    EXPECT_EQ(count("<p xml:lang=\"de\">"), 2);
    // One German caption for each screenshot, so a caption without a translation shows as a lower
    // count.
    EXPECT_EQ(count("<caption xml:lang=\"de\">"), static_cast<int>(kScreenshots.size()));
}

TEST(DesktopEntryTest, WithoutAWebAddressTheMetainfoListsNoScreenshots) {
    // The search text is also the start of "<screenshots", so the enclosing list has to be absent
    // as well, not just its entries.
    EXPECT_EQ(metainfoText({"1.0.0", ""}).find("<screenshot"), std::string::npos);
    // This address ends in a slash, unlike the one in EveryFileIsWrittenUnderOneId; both must give
    // a single slash before the file name.
    EXPECT_NE(metainfoText({"1.0.0", "https://example.org/a/"})
                  .find(">https://example.org/a/" + std::string(kScreenshots[0].mockScreen)),
              std::string::npos)
        << "no doubled separator";
}

} // namespace
} // namespace plorix::assetgen
