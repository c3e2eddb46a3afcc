#pragma once
// The per-user save folder as the front end uses it: the service that reads
// and writes its files, the folder prefix that file names are completed
// with, the first-start copies of the default files, and what the player is
// told when saving fails.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace VoZerada {
class ZuAssetManager;
} // namespace VoZerada

namespace plorix {

struct SettingsDocument;

/// The settings file as SettingsHold (settings.h) keeps it for every copy
/// of a store: read and parsed once while at least one hold lives.
struct SettingsHolding {
    std::shared_ptr<const SettingsDocument> document;
    int holds = 0;
};

/// The player's settings (flat YAML mapping of key to scalar).
inline constexpr std::string_view kSettingsFileName = "P4.ini.yaml";
/// The highscore names and the mode labels of the same rows (150 bytes each).
inline constexpr std::string_view kHighscoreNamesFileName = "hs.dat";
inline constexpr std::string_view kHighscoreLabelsFileName = "hs1.dat";

/// One file of the save folder written as part of a set.
struct SaveFileWrite {
    std::string_view fileName;
    std::vector<std::uint8_t> bytes;
};

/// Takes one finished line for the player (no line break at its end).
using SaveMessageSink = std::function<void(const std::string&)>;

/// Where the front end's files live and what reads and writes them. Cheap
/// to copy; it does not own the service. Copies share what has been said
/// in this run, so each message is given once however many copies there are.
class SaveStore {
public:
    /// No service: the game runs without its application object. Every
    /// read then gives its default and nothing is written.
    SaveStore();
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

    /// True when files may be written: there is a service, there is a save
    /// folder, and it was not found unusable.
    [[nodiscard]] bool canWrite() const;
    /// From now on nothing is written; the player is told once why.
    void markFolderUnusable(const std::string& why) const;

    /// The save folder's copy of `fileName`, or the archive's first-start
    /// copy when the save folder has none (or there is no save folder). Nothing when neither can be
    /// read (a save-folder file that is there but unreadable gives nothing
    /// too: the archive's copy is not what the player saved).
    [[nodiscard]] std::optional<std::string> readFile(std::string_view fileName) const;

    /// Replaces the save folder's `files` all together or not at all (see
    /// VoZerada::replaceFilesTogether). The player is told once per file
    /// and run when a symbolic link was replaced by a regular file (and
    /// where its target is), and when a file was not saved: that it is
    /// read-only, or why else, followed by `whenNotSaved` (may be empty).
    /// False when nothing was written.
    bool writeFiles(const std::vector<SaveFileWrite>& files, std::string_view whenNotSaved) const;

    /// Tells the player that `fileName` was not saved and `why`; once per
    /// file and run.
    void reportFailedSave(std::string_view fileName, const std::string& why) const;
    /// Tells the player `message` unless something was said under `topic`
    /// in this run already.
    void sayOnce(const std::string& topic, const std::string& message) const;
    /// Where the messages go; standard error unless replaced.
    void setMessageSink(SaveMessageSink sink) const;

    /// The settings held for this store and its copies (settings.h).
    [[nodiscard]] SettingsHolding& settingsHolding() const;

private:
    struct RunNotes;
    VoZerada::ZuAssetManager* assets_ = nullptr;
    std::string folderPrefix_;
    std::shared_ptr<RunNotes> notes_;
};

/// The store of this run: the service's save folder, made with its missing
/// parents when it is not there, and what a write killed part-way left in
/// it finished or undone before anything is read (see
/// VoZerada::finishInterruptedReplace). When there is no save folder (no
/// home folder to put it in) or it cannot be made the store keeps
/// running without it: reads give the archive's first-start files, nothing
/// is written, and the player is told once why (on `sink`, or standard
/// error when it is empty).
[[nodiscard]] SaveStore openSaveFolder(VoZerada::ZuAssetManager* assets, SaveMessageSink sink = {});

/// First start: copies "P4.ini.yaml", "hs.dat" and "hs1.dat", in this
/// order, from the archive into the save folder, each only when the save
/// folder has nothing under that name. An existing file is never replaced;
/// a file the archive lacks (or holds empty) is not created. Each copy is
/// written whole or not at all. Returns the number of files copied.
int seedSaveFolder(const SaveStore& store);

} // namespace plorix
