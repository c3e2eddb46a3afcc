#pragma once
// The per-user save folder as the front end uses it: the service that reads
// and writes its files, the folder prefix that file names are completed
// with, and the first-start copies of the default files.

#include <string>
#include <string_view>

namespace VoZerada {
class ZuAssetManager;
} // namespace VoZerada

namespace plorix {

/// The player's settings (flat YAML mapping of key to scalar).
inline constexpr std::string_view kSettingsFileName = "P4.ini.yaml";
/// The highscore names and the mode labels of the same rows (150 bytes each).
inline constexpr std::string_view kHighscoreNamesFileName = "hs.dat";
inline constexpr std::string_view kHighscoreLabelsFileName = "hs1.dat";

/// Where the front end's files live and what reads and writes them. Cheap
/// to copy; it does not own the service.
class SaveStore {
public:
    /// No service: the game runs without its application object. Every
    /// read then gives its default and nothing is written.
    SaveStore() = default;
    /// `assets` (not owned, may be null) must outlive every use of the
    /// store. The prefix is the service's save folder, fetched once here.
    explicit SaveStore(VoZerada::ZuAssetManager* assets);
    /// A store whose files lie below `folderPrefix` (ending in '/').
    SaveStore(VoZerada::ZuAssetManager* assets, std::string folderPrefix);

    /// The service, or null when there is none.
    [[nodiscard]] VoZerada::ZuAssetManager* service() const { return assets_; }
    [[nodiscard]] bool hasService() const { return assets_ != nullptr; }
    /// The save folder, ending in '/'; empty without a service.
    [[nodiscard]] const std::string& folderPrefix() const { return folderPrefix_; }
    /// The save folder followed by `fileName`, whatever their lengths.
    [[nodiscard]] std::string fullPath(std::string_view fileName) const;

private:
    VoZerada::ZuAssetManager* assets_ = nullptr;
    std::string folderPrefix_;
};

/// First start: copies "P4.ini.yaml", "hs.dat" and "hs1.dat", in this
/// order, from the archive into the save folder, each only when the save
/// folder has nothing under that name. An existing file is never replaced;
/// a file the archive lacks (or holds empty) is not created. Each copy is
/// written whole or not at all. Returns the number of files copied.
int seedSaveFolder(const SaveStore& store);

} // namespace plorix
