#pragma once
// Each test gets its own per-user data folder (XDG_DATA_HOME) in a fresh
// temporary folder, the asset manager's save folder inside it, and a save
// store over both; everything is removed afterwards.

#include "engine/assets/asset_manager.h"
#include "game/saved/save_store.h"
#include "tests/support/scratch_folder.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace plorix::testing {

namespace fs = std::filesystem;

using plorix_test::bytesOf;
using plorix_test::readFile;
using plorix_test::ScopedEnv;
using plorix_test::writeFile;

/// A new folder in the system's temporary folder, open to every user (so a
/// test may look at it as an unprivileged user), removed afterwards.
class TempFolder {
public:
    TempFolder() {
        std::string pattern = (fs::temp_directory_path() / "plorix-frontend-XXXXXX").string();
        const char* made = mkdtemp(pattern.data());
        EXPECT_NE(made, nullptr);
        path_ = pattern;
        fs::permissions(path_, fs::perms::all);
    }
    ~TempFolder() {
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    [[nodiscard]] const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

/// Runs as an unprivileged user until destroyed, so file permissions hold
/// even when the tests run as root. `active()` is false when the identity
/// could not be changed.
class ScopedUnprivileged {
public:
    static constexpr uid_t kNobody = 65534;
    ScopedUnprivileged() {
        if (geteuid() != 0) {
            active_ = true;
            return;
        }
        switched_ = setegid(kNobody) == 0 && seteuid(kNobody) == 0;
        active_ = switched_;
    }
    ~ScopedUnprivileged() {
        if (switched_) {
            EXPECT_EQ(seteuid(0), 0);
            EXPECT_EQ(setegid(0), 0);
        }
    }
    ScopedUnprivileged(const ScopedUnprivileged&) = delete;
    ScopedUnprivileged& operator=(const ScopedUnprivileged&) = delete;

    [[nodiscard]] bool active() const { return active_; }

private:
    bool switched_ = false;
    bool active_ = false;
};

/// A fresh data home with the game's save folder created in it.
class SaveFolderTest : public ::testing::Test {
protected:
    /// The path of `fileName` in the save folder.
    [[nodiscard]] fs::path saved(const std::string& fileName) const {
        return fs::path(assets.saveDirectory()) / fileName;
    }
    void writeSettingsFile(const std::string& text) const { writeFile(saved("P4.ini.yaml"), text); }

    TempFolder home;
    ScopedEnv xdg{"XDG_DATA_HOME", (home.path() / "data").string()};
    VoZerada::ZuAssetManager assets;
    SaveStore store{withSaveFolder(assets)};

private:
    // Names the game's save folder and creates it, open to every user.
    static VoZerada::ZuAssetManager* withSaveFolder(VoZerada::ZuAssetManager& manager) {
        manager.setAppName("PlorixBlocks");
        EXPECT_TRUE(manager.createDirectory(manager.saveDirectory()));
        fs::permissions(manager.saveDirectory(), fs::perms::all);
        return &manager;
    }
};

} // namespace plorix::testing
