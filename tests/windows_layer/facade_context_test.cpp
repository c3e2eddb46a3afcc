// Full paths from the base directory, whatever their lengths.

#include "windows_layer/facade_context.h"

#include <gtest/gtest.h>
#include <string>

namespace WindowsLayer {
namespace {

class FullPathTest : public ::testing::Test {
protected:
    void TearDown() override { SetBaseDirectory(""); }
};

TEST_F(FullPathTest, PutsTheBaseDirectoryBeforeTheName) {
    SetBaseDirectory("/home/player/.local/share/PlorixBlocks/");
    EXPECT_EQ(MakeFullPath("hs.dat"), "/home/player/.local/share/PlorixBlocks/hs.dat");
    EXPECT_EQ(MakeFullPath(""), "/home/player/.local/share/PlorixBlocks/");
    SetBaseDirectory("");
    EXPECT_EQ(MakeFullPath("P4.ini.yaml"), "P4.ini.yaml");
}

TEST_F(FullPathTest, LongBaseAndNameAreKeptWhole) {
    // Far past the 260 bytes a Windows path buffer holds.
    const std::string base = "/" + std::string(5000, 'd') + "/";
    const std::string name(1000, 'n');
    SetBaseDirectory(base);
    EXPECT_EQ(GetBaseDirectory(), base);
    const std::string full = MakeFullPath(name);
    EXPECT_EQ(full.size(), base.size() + name.size());
    EXPECT_EQ(full, base + name);
}

} // namespace
} // namespace WindowsLayer
