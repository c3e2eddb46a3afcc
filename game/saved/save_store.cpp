/*
 * Reads and replaces files in the save folder and tells the player, once per topic, when saving
 * fails. openSaveFolder comes first: it installs the message sink, makes the folder if needed and
 * finishes an interrupted replacement before handing out the store; seedSaveFolder can then copy
 * in the files shipped in the archive. Reads prefer the save folder and otherwise use the archive,
 * while writes go through one joint replacement. The folder's state, the topics already said and
 * the settings holding live in RunNotes, which const methods can change because it sits behind a
 * pointer.
 */
#include "game/saved/save_store.h"

#include "engine/assets/asset_manager.h"
#include "engine/assets/atomic_file.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <set>
#include <system_error>
#include <utility>
#include <vector>

namespace plorix {

/// What this run has told the player, and where it goes.
struct SaveStore::RunNotes {
    std::set<std::string> topicsSaid;
    SaveMessageSink sink;
    // Set by markFolderUnusable and not cleared again here, so canWrite stays false for the rest
    // of the run.
    bool folderUnusable = false;
    SettingsHolding settings;
};

namespace {

void sayOnStandardError(const std::string& message) {
    std::fprintf(stderr, "%s\n", message.c_str());
    std::fflush(stderr);
}

// Copies one archive file into the save folder unless something is there.
bool seedFile(const SaveStore& store, std::string_view fileName) {
    // Dereferenced unchecked: seedSaveFolder calls this only after canWrite has confirmed that
    // there is a service.
    VoZerada::ZuAssetManager& assets = *store.service();
    const std::string target = store.fullPath(fileName);
    if (assets.fileExists(target)) {
        return false;
    }
    std::vector<std::uint8_t> bytes;
    assets.readAssetToBuffer(std::string(fileName), bytes);
    // An asset that is missing or empty leaves no bytes, and no empty file is made from it.
    if (bytes.empty()) {
        return false;
    }
    return store.writeFiles({{fileName, std::move(bytes)}}, "");
}

// Why `folder` is not there after an attempt to make it: a file in its
// place or in the place of a parent, else what the system says.
std::string whyFolderIsMissing(const std::string& folder) {
    namespace fs = std::filesystem;
    // The folder ends in '/', so parent_path only strips that: "/a/b/" becomes "/a/b".
    const fs::path path = fs::path(folder).parent_path(); // without the trailing '/'
    // Climbs from the folder towards the root and stops at the first directory, since everything
    // above it must be a directory too. For "/a/b/c" with a file at "/a/b", the first step finds
    // nothing and the second names "/a/b".
    for (fs::path p = path; !p.empty() && p != p.root_path(); p = p.parent_path()) {
        std::error_code error;
        const fs::file_status status = fs::status(p, error);
        if (fs::is_directory(status)) {
            break;
        }
        if (fs::exists(status)) {
            return p.string() + " is a file, not a folder";
        }
    }
    std::error_code error;
    // Tries once more just to obtain the system's error text. If this attempt succeeds there is no
    // error to quote, hence the other wording.
    fs::create_directories(path, error);
    return error ? error.message() : "it vanished after it was made";
}

} // namespace

SaveStore::SaveStore() : notes_(std::make_shared<RunNotes>()) {}

SaveStore::SaveStore(VoZerada::ZuAssetManager* assets)
    : assets_(assets), folderPrefix_(assets != nullptr ? assets->saveDirectory() : std::string()),
      notes_(std::make_shared<RunNotes>()) {}

SaveStore::SaveStore(VoZerada::ZuAssetManager* assets, std::string folderPrefix)
    : assets_(assets), folderPrefix_(std::move(folderPrefix)),
      notes_(std::make_shared<RunNotes>()) {}

// Joins without a separator, so the prefix must bring its own trailing '/'.
std::string SaveStore::fullPath(std::string_view fileName) const {
    std::string path = folderPrefix_;
    path.append(fileName);
    return path;
}

bool SaveStore::canWrite() const {
    return hasService() && !folderPrefix_.empty() && !notes_->folderUnusable;
}

void SaveStore::markFolderUnusable(const std::string& why) const {
    notes_->folderUnusable = true;
    const std::string start = folderPrefix_.empty()
                                  ? std::string("Plorix Blocks has no save folder")
                                  : "Plorix Blocks cannot use its save folder " + folderPrefix_;
    sayOnce("save folder", start + ": " + why + ". Nothing will be saved in this run.");
}

std::optional<std::string> SaveStore::readFile(std::string_view fileName) const {
    if (!hasService()) {
        return std::nullopt;
    }
    const std::string path = fullPath(fileName);
    // A file present in the save folder is final: if it cannot be read the answer is nullopt, not
    // the archive's copy, so old defaults do not pass for the player's data.
    if (!folderPrefix_.empty() && assets_->fileExists(path)) {
        // `readTextFile` leaves its output alone when the read fails, so a
        // text that is still the marker tells a failed read from an empty
        // file.
        static const std::string kReadFailed = "__<internal-error>__";
        std::string text = kReadFailed;
        assets_->readTextFile(path, text);
        if (text == kReadFailed) {
            return std::nullopt;
        }
        return text;
    }
    std::string firstStart;
    assets_->readAssetToString(std::string(fileName), firstStart);
    // An empty asset counts as missing, unlike an empty file in the save folder, which is returned
    // as empty text.
    if (firstStart.empty()) {
        return std::nullopt;
    }
    return firstStart;
}

bool SaveStore::writeFiles(const std::vector<SaveFileWrite>& files,
                           std::string_view whenNotSaved) const {
    std::vector<VoZerada::ZuFileReplacement> replacements;
    for (const SaveFileWrite& file : files) {
        replacements.push_back({fullPath(file.fileName), file.bytes});
    }
    // All files go into one call instead of one call each, so files that belong together are
    // replaced together.
    const VoZerada::ZuReplaceResult result = VoZerada::replaceFilesTogether(replacements);
    // Replaced links are reported before the result is looked at, so the player hears of them even
    // when the write as a whole failed.
    for (const VoZerada::ZuReplacedLink& link : result.replacedLinks) {
        sayOnce("link: " + link.path, link.path +
                                          " was a symbolic link; Plorix Blocks replaced it with "
                                          "a regular file. The file it pointed to, " +
                                          link.target + ", is left as it was.");
    }
    if (result.ok()) {
        return true;
    }
    std::string why = result.error.message();
    if (!whenNotSaved.empty()) {
        why += "; ";
        why += whenNotSaved;
    }
    for (const SaveFileWrite& file : files) {
        // The result names one failed path; the message is about that file and not about the
        // others in the group.
        if (fullPath(file.fileName) == result.failedPath) {
            reportFailedSave(file.fileName, why);
        }
    }
    return false;
}

void SaveStore::reportFailedSave(std::string_view fileName, const std::string& why) const {
    const std::string path = fullPath(fileName);
    // The topic holds the path but not the reason, so a later failure of the same file stays
    // silent even if its cause differs.
    sayOnce("not saved: " + path, "Plorix Blocks could not save " + path + ": " + why + ".");
}

void SaveStore::sayOnce(const std::string& topic, const std::string& message) const {
    // insert reports false for a topic already in the set. The topic is recorded before the
    // message goes out, so it counts as said whichever way it is delivered.
    if (!notes_->topicsSaid.insert(topic).second) {
        return;
    }
    if (notes_->sink) {
        notes_->sink(message);
    } else {
        sayOnStandardError(message);
    }
}

void SaveStore::setMessageSink(SaveMessageSink sink) const {
    notes_->sink = std::move(sink);
}

SettingsHolding& SaveStore::settingsHolding() const {
    return notes_->settings;
}

SaveStore openSaveFolder(VoZerada::ZuAssetManager* assets, SaveMessageSink sink) {
    SaveStore store(assets);
    // The sink must be in place before the folder checks, or their messages would go to standard
    // error.
    store.setMessageSink(std::move(sink));
    if (assets == nullptr) {
        return store;
    }
    const std::string& folder = store.folderPrefix();
    if (folder.empty()) {
        store.markFolderUnusable(
            "neither XDG_DATA_HOME nor HOME names an absolute folder, and the password "
            "database gives no home folder");
        return store;
    }
    if (!assets->isDirectoryOnDisk(folder)) {
        (void)assets->createDirectory(folder);
    }
    // Looks at the disk again instead of trusting the result of createDirectory; what counts is
    // whether the folder is there now.
    if (!assets->isDirectoryOnDisk(folder)) {
        store.markFolderUnusable(whyFolderIsMissing(folder));
        return store;
    }
    (void)VoZerada::finishInterruptedReplace(folder);
    return store;
}

int seedSaveFolder(const SaveStore& store) {
    if (!store.canWrite()) {
        return 0;
    }
    // Text and bytes are written alike here: the copy is byte for byte.
    constexpr std::array<std::string_view, 3> kSeedFiles{kSettingsFileName, kHighscoreNamesFileName,
                                                         kHighscoreLabelsFileName};
    int copied = 0;
    for (const std::string_view file : kSeedFiles) {
        // Counts only files really copied; one that already exists, has no content in the archive
        // or fails to write adds 0, and the rest are still tried.
        copied += seedFile(store, file) ? 1 : 0;
    }
    return copied;
}

} // namespace plorix
