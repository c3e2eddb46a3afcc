// The icon at each size, the desktop file and the metainfo the generator
// writes for the desktop.

#include "tests/support/scratch_folder.h"
#include "tools/assetgen/desktop_entry.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>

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
        EXPECT_EQ(icon.alphaAt(size / 2, size * 2 / 3), 255) << size << ": the face";
        EXPECT_EQ(icon.alphaAt(0, size - 1), 0) << size << ": a corner";
        int topRowAlpha = 0;
        for (int x = 0; x < size; ++x) {
            topRowAlpha = std::max(topRowAlpha, icon.alphaAt(x, 0));
        }
        EXPECT_LT(topRowAlpha, 64) << size << ": at most the star's faint glow reaches the top";
    }
}

TEST(DesktopEntryTest, EveryFileIsWrittenUnderOneId) {
    const plorix_test::ScratchFolder folder;
    std::string message;
    ASSERT_TRUE(writeDesktopFiles(folder.path(), "9.8.7", message)) << message;
    const std::string id(kAppId);
    for (const int size : kIconSizesPx) {
        const std::string side = std::to_string(size);
        EXPECT_TRUE(std::filesystem::is_regular_file(folder.path() / "icons" / "hicolor" /
                                                     (side + "x" + side) / "apps" / (id + ".png")))
            << size;
    }
    const auto read = [](const std::filesystem::path& path) {
        std::ifstream in(path);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    };
    const std::string desktop = read(folder.path() / (id + ".desktop"));
    EXPECT_NE(desktop.find("\nIcon=" + id + "\n"), std::string::npos);
    EXPECT_NE(desktop.find("\nExec=plorix-blocks\n"), std::string::npos);
    const std::string metainfo = read(folder.path() / (id + ".metainfo.xml"));
    EXPECT_NE(metainfo.find("<id>" + id + "</id>"), std::string::npos);
    EXPECT_NE(metainfo.find("<launchable type=\"desktop-id\">" + id + ".desktop</launchable>"),
              std::string::npos);
    EXPECT_NE(metainfo.find("<release version=\"9.8.7\""), std::string::npos);

    const plorix_test::ScratchFolder blocked;
    std::ofstream(blocked.path() / "file") << "not a folder";
    EXPECT_FALSE(writeDesktopFiles(blocked.path() / "file", "1.0.0", message));
    EXPECT_FALSE(message.empty());
}

} // namespace
} // namespace plorix::assetgen
