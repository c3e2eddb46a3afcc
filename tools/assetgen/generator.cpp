/*
 * Draws the pictures on several threads while sounds, music and film are made on another, then
 * merges the results with the data files into one name-to-bytes map and packs that map into the
 * archives. Optional outputs (loose tree, composed screens, sheets, desktop files) come from the
 * same canvases and thumbnails before packing, because packing moves the bytes out of the map.
 * Catalogues and fonts are loaded before drawing starts and the fonts are released after the last
 * sheet. Each step reports failure through a bool and a message, and a failed step keeps the later
 * ones from running.
 */
#include "tools/assetgen/generator.h"

#include "engine/assets/archive_writer.h"
#include "game/layout/picture_names.h"
#include "tools/assetgen/audio/audio_assets.h"
#include "tools/assetgen/desktop_entry.h"
#include "tools/assetgen/mock_screens.h"
#include "tools/assetgen/picture_jobs.h"
#include "tools/assetgen/text.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace plorix::assetgen {

namespace {

// A bare job name goes under "textures/", a name with a slash is kept: "icon.png" becomes
// "textures/icon.png", "branding/splash.png" stays as it is.
std::string entryNameOf(const std::string& jobName) {
    return jobName.find('/') == std::string::npos ? "textures/" + jobName : jobName;
}

bool writeLoose(const std::filesystem::path& dir, const EntryMap& entries, std::string& message) {
    std::error_code error;
    for (const auto& [name, bytes] : entries) {
        const std::filesystem::path path = dir / name;
        // The error code is not looked at here: if the directory is missing, the stream fails to
        // open and the check after the write reports the path.
        std::filesystem::create_directories(path.parent_path(), error);
        std::ofstream out(path, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
        if (!out) {
            message = "cannot write " + path.string();
            return false;
        }
    }
    return true;
}

bool writeSheet(const std::filesystem::path& path, const Bytes& sheet, std::string& message) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(sheet.data()),
              static_cast<std::streamsize>(sheet.size()));
    // An empty sheet counts as a failure too, although the file has been created by then.
    if (sheet.empty() || !out) {
        message = "cannot write the contact sheet " + path.string();
        return false;
    }
    return true;
}

ThumbnailMap thumbnailsOf(const std::map<std::string, Canvas>& screens) {
    ThumbnailMap thumbnails;
    for (const auto& [name, screen] : screens) {
        thumbnails.emplace(name, makeThumbnail(screen));
    }
    return thumbnails;
}

} // namespace

bool drawAllPictures(int threads, EntryMap& entries, std::string& message,
                     const DrawingKeeps& keeps) {
    PictureJobs jobs = allPictureJobs();
    jobs.push_back({"icon.png", drawIcon});
    jobs.push_back({"branding/splash.png", drawSplash});

    // One slot per job, sized before the threads start: each index is drawn by one worker, which
    // writes only its own slots, so these vectors need no lock. Only `failure` is shared and takes
    // the mutex.
    std::vector<Bytes> encoded(jobs.size());
    std::vector<std::optional<Canvas>> canvases(jobs.size());
    std::vector<std::optional<Thumbnail>> thumbnails(jobs.size());
    std::atomic<std::size_t> next{0};
    std::mutex failureLock;
    std::string failure;
    const auto work = [&] {
        // The atomic counter hands each index out once, so a worker that gets quick pictures
        // simply takes more of them. A failed picture does not stop the loop, so the message can
        // list the problems of several jobs.
        for (std::size_t i = next++; i < jobs.size(); i = next++) {
            const auto started = std::chrono::steady_clock::now();
            std::vector<std::string> problems;
            Canvas canvas = drawPicture(jobs[i], &problems);
            encoded[i] = canvas.encodePng();
            if (!problems.empty()) {
                const std::lock_guard lock(failureLock);
                for (const std::string& problem : problems) {
                    failure += (failure.empty() ? "" : "\n") + jobs[i].name + ": " + problem;
                }
            }
            // The time covers drawing and PNG encoding, not the thumbnail made below.
            if (keeps.printTimings) {
                const double ms = std::chrono::duration<double, std::milli>(
                                      std::chrono::steady_clock::now() - started)
                                      .count();
                std::fprintf(stderr, "%8.1f ms  %s\n", ms, jobs[i].name.c_str());
            }
            if (encoded[i].empty()) {
                const std::lock_guard lock(failureLock);
                failure += (failure.empty() ? "" : "\n") + std::string("drawing ") + jobs[i].name +
                           " failed: " + cairo_status_to_string(cairo_status(canvas.cr()));
            }
            if (keeps.thumbnails != nullptr) {
                thumbnails[i] = makeThumbnail(canvas);
            }
            // The move has to come last, since the error text and the thumbnail above still read
            // the canvas.
            if (keeps.pictures != nullptr) {
                canvases[i] = std::move(canvas);
            }
        }
    };
    std::vector<std::thread> workers;
    // Counting starts at 1 because the calling thread works too: 4 threads means 3 started here,
    // and 0 or less leaves all the work to the caller.
    for (int t = 1; t < std::max(1, threads); ++t) {
        workers.emplace_back(work);
    }
    work();
    for (std::thread& worker : workers) {
        worker.join();
    }
    if (!failure.empty()) {
        message = failure;
        return false;
    }
    // Merging after the joins, in job order, makes the result independent of which thread finished
    // first.
    for (std::size_t i = 0; i < jobs.size(); ++i) {
        const std::string name = entryNameOf(jobs[i].name);
        // emplace refuses a name already taken, which also catches "a.png" beside
        // "textures/a.png". Entries added before the clash stay in the map.
        if (!entries.emplace(name, std::move(encoded[i])).second) {
            message = "two pictures are named " + name;
            return false;
        }
        // Kept canvases and thumbnails go by the job name, without the "textures/" that the
        // archive entry gets.
        if (keeps.pictures != nullptr) {
            keeps.pictures->emplace(jobs[i].name, std::move(*canvases[i]));
        }
        if (keeps.thumbnails != nullptr) {
            keeps.thumbnails->emplace(jobs[i].name, std::move(*thumbnails[i]));
        }
    }
    return true;
}

GeneratorResult generate(const GeneratorOptions& options) {
    namespace audio = plorix::assetgen::audio;
    GeneratorResult result;
    if (!openMessageCatalogues(options.localeDir, result.message) ||
        !loadFonts(options.fontMedium, options.fontBold, result.message)) {
        return result;
    }
    // Sounds, music and the film are made while the pictures are drawn.
    std::vector<audio::AudioEntry> audioEntries;
    audio::Bytes film;
    std::string audioMessage;
    bool audioOk = false;
    // The worker writes these locals by reference, so they are declared before it and must not be
    // touched until the join. It has its own message string because drawing may write
    // `result.message` at the same time.
    std::jthread audioWorker(
        [&] { audioOk = audio::makeAudioAssets(audioEntries, film, audioMessage); });
    EntryMap entries;
    std::map<std::string, Canvas> pictures;
    ThumbnailMap thumbnails;
    DrawingKeeps keeps;
    // The review screens and the metainfo's screenshots are composed from the drawn pictures.
    const bool composesScreens =
        !options.mockDir.empty() || !options.languageSheet.empty() || !options.desktopDir.empty();
    keeps.pictures = composesScreens ? &pictures : nullptr;
    keeps.thumbnails =
        options.contactSheet.empty() && options.languageSheet.empty() ? nullptr : &thumbnails;
    keeps.printTimings = options.printTimings;
    bool ok = drawAllPictures(options.threads, entries, result.message, keeps) &&
              addDataFiles(options, entries, result.message);
    // Joined even when drawing failed; in that case the drawing's message is kept and the audio's
    // is dropped.
    audioWorker.join();
    if (ok && !audioOk) {
        result.message = "sound and film: " + audioMessage;
        ok = false;
    }
    if (ok) {
        for (audio::AudioEntry& entry : audioEntries) {
            entries[entry.name] = std::move(entry.bytes);
        }
    }
    if (ok) {
        // Counts by file ending over the whole map, so the icon and the splash are included.
        result.pictures = static_cast<std::size_t>(
            std::count_if(entries.begin(), entries.end(),
                          [](const auto& e) { return e.first.ends_with(".png"); }));
        if (!options.looseDir.empty()) {
            ok = writeLoose(options.looseDir, entries, result.message);
        }
    }
    std::map<std::string, Canvas> screens;
    if (ok && composesScreens) {
        screens = mockScreens(pictures);
        // The full-size canvases are dropped as soon as the screens are composed from them.
        pictures.clear();
    }
    if (ok && !options.mockDir.empty()) {
        EntryMap encodedScreens;
        for (const auto& [name, screen] : screens) {
            encodedScreens.emplace(name, screen.encodePng());
        }
        ok = writeLoose(options.mockDir, encodedScreens, result.message);
    }
    if (ok && !options.languageSheet.empty()) {
        ok = writeSheet(options.languageSheet, languageSheet(thumbnailsOf(screens), thumbnails),
                        result.message);
    }
    if (ok && !options.desktopDir.empty()) {
        const MetainfoFacts facts{options.version, options.screenshotBaseUrl};
        ok = writeDesktopFiles(options.desktopDir, facts, screens, result.message);
    }
    screens.clear();
    if (ok && !options.contactSheet.empty()) {
        ok = writeSheet(options.contactSheet, contactSheet(thumbnails), result.message);
    }
    thumbnails.clear();
    pictures.clear();
    // Failures since the fonts were loaded only clear `ok` instead of returning, so that this
    // release is reached on those paths too.
    releaseFonts();
    if (!ok) {
        return result;
    }
    std::vector<VoZerada::ZuPackEntry> packEntries;
    packEntries.reserve(entries.size());
    for (auto& [name, bytes] : entries) {
        // Leaves the map's byte vectors moved from, so anything that writes `entries` must run
        // earlier.
        packEntries.push_back({name, std::move(bytes)});
    }
    const VoZerada::ZuPackResult packed =
        VoZerada::writeArchiveFiles(options.outDir, std::move(packEntries));
    if (!packed.ok) {
        result.message = "packing failed: " + packed.message;
        return result;
    }
    // The film is a file of its own beside the archives, not an archive entry.
    if (!audio::saveFile(options.outDir / audio::kIntroFilmName, film, result.message)) {
        return result;
    }
    result.ok = true;
    result.entries = packed.entryCount;
    result.archiveBytes = packed.archiveBytes;
    return result;
}

} // namespace plorix::assetgen
