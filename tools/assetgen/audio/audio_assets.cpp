// The makers run together, and their results written as files, each
// complete or absent: written beside its final name and renamed over it.

#include "tools/assetgen/audio/audio_assets.h"

#include "tools/assetgen/audio/side_by_side.h"

#include <fstream>
#include <system_error>

namespace plorix::assetgen::audio {

namespace fs = std::filesystem;

// Takes the makers' results either into memory or onto disk. Each write function runs one maker
// and, only if it succeeds, passes the bytes to saveFile, which reports success or failure with a
// message. writeEntries stops at the first file that fails, so files saved before it stay on disk.
// makeAudioAssets writes no files and hands everything back to its caller.
bool saveFile(const fs::path& path, const Bytes& bytes, std::string& message) {
    std::error_code error;
    if (path.has_parent_path()) {
        fs::create_directories(path.parent_path(), error);
        if (error) {
            message = "cannot create " + path.parent_path().string() + ": " + error.message();
            return false;
        }
    }
    fs::path temporary = path;
    temporary += ".part";
    {
        std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
        // Pushes out buffered bytes now, so that a late write error shows in the check below
        // instead of being lost when the destructor closes the file.
        file.flush();
        // A failed open also ends here, since writing to a failed stream does nothing.
        if (!file) {
            // Closed first because some systems refuse to remove an open file.
            file.close();
            fs::remove(temporary, error);
            message = "cannot write " + path.string();
            return false;
        }
    }
    fs::rename(temporary, path, error);
    if (error) {
        fs::remove(temporary, error);
        message = "cannot replace " + path.string();
        return false;
    }
    return true;
}

namespace {

bool writeEntries(const fs::path& treeRoot, const std::vector<AudioEntry>& entries,
                  std::string& message) {
    for (const AudioEntry& entry : entries) {
        if (!saveFile(treeRoot / fs::path(entry.name), entry.bytes, message)) {
            return false;
        }
    }
    return true;
}

} // namespace

bool makeAudioAssets(std::vector<AudioEntry>& entries, Bytes& film, std::string& message) {
    std::vector<AudioEntry> sounds;
    std::vector<AudioEntry> music;
    std::string soundMessage, musicMessage, filmMessage;
    bool soundOk = false;
    bool filmOk = false;
    bool musicOk = false;
    // Each lambda writes only its own result, flag and message, so no lock is needed.
    runSideBySide({[&] { soundOk = makeSoundEffects(sounds, soundMessage); },
                   [&] { filmOk = makeIntroFilm(film, filmMessage); },
                   [&] { musicOk = makeMusic(music, musicMessage); }});
    if (!soundOk || !musicOk || !filmOk) {
        message.clear();
        // The order is fixed, whichever maker ends first, and empty messages are skipped: "a" and
        // "c" give "a; c".
        for (const std::string* part : {&soundMessage, &musicMessage, &filmMessage}) {
            if (!part->empty()) {
                message += (message.empty() ? "" : "; ") + *part;
            }
        }
        return false;
    }
    // Reached only when all three succeed, so a failure leaves entries as the caller passed it.
    for (std::vector<AudioEntry>* part : {&sounds, &music}) {
        entries.insert(entries.end(), std::make_move_iterator(part->begin()),
                       std::make_move_iterator(part->end()));
    }
    return true;
}

bool writeSoundEffects(const fs::path& treeRoot, std::string& message) {
    std::vector<AudioEntry> entries;
    return makeSoundEffects(entries, message) && writeEntries(treeRoot, entries, message);
}

bool writeMusic(const fs::path& treeRoot, std::string& message) {
    std::vector<AudioEntry> entries;
    return makeMusic(entries, message) && writeEntries(treeRoot, entries, message);
}

bool writeIntroFilm(const fs::path& filmPath, std::string& message) {
    Bytes film;
    return makeIntroFilm(film, message) && saveFile(filmPath, film, message);
}

} // namespace plorix::assetgen::audio
