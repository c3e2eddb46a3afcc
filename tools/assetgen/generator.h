#pragma once
// plorix-assetgen's work: draw every picture, write the catalogues and the
// default files, and pack them into "data.gob" and "assets.aif".

#include "tools/assetgen/canvas.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace plorix::assetgen {

struct GeneratorOptions {
    std::filesystem::path outDir;        ///< receives data.gob and assets.aif
    std::filesystem::path contactSheet;  ///< empty: no contact sheet
    std::filesystem::path languageSheet; ///< empty: no sheet of both languages
    std::filesystem::path looseDir;      ///< empty: no loose copy of the tree
    std::filesystem::path mockDir;       ///< empty: no composed review screens
    std::filesystem::path desktopDir;    ///< empty: no icons, desktop file, metainfo
    std::filesystem::path localeDir;     ///< the compiled message catalogues
    std::string version;                 ///< the game's version, for the metainfo
    std::string screenshotBaseUrl;       ///< where the metainfo's screenshots are published
    int threads = 2;
    bool printTimings = false; ///< each picture's drawing time on stderr
    std::string fontMedium;    ///< Cabin-Medium.otf (also packed)
    std::string fontBold;      ///< Cabin-Bold.otf (headings)
    std::string fontLicence;   ///< the font package's licence file
};

struct GeneratorResult {
    bool ok = false;
    std::string message;
    std::size_t pictures = 0;
    std::size_t entries = 0;
    std::uint64_t archiveBytes = 0;
};

/// Archive entries by name ('/' separators).
using EntryMap = std::map<std::string, Bytes>;

/// A picture scaled down for the contact sheet, with its full size.
struct Thumbnail {
    Canvas image;
    int width = 0;
    int height = 0;
};
using ThumbnailMap = std::map<std::string, Thumbnail>;

/// What drawing keeps besides the encoded pictures; null members: nothing.
struct DrawingKeeps {
    std::map<std::string, Canvas>* pictures = nullptr; ///< full canvases by job name
    ThumbnailMap* thumbnails = nullptr;                ///< contact-sheet thumbnails
    bool printTimings = false;                         ///< each picture's drawing time on stderr
};

/// Draws every picture with `threads` workers; entries are named
/// "textures/<name>" (and "branding/splash.png").
[[nodiscard]] bool drawAllPictures(int threads, EntryMap& entries, std::string& message,
                                   const DrawingKeeps& keeps = {});

/// The text and binary files: catalogues, first-start settings, highscore
/// tables, the font and its licence.
[[nodiscard]] bool addDataFiles(const GeneratorOptions& options, EntryMap& entries,
                                std::string& message);

/// Everything: fonts, pictures, data files, archive, contact sheet.
[[nodiscard]] GeneratorResult generate(const GeneratorOptions& options);

/// The largest thumbnail of the contact sheet.
inline constexpr int kThumbnailWidthPx = 284;
inline constexpr int kThumbnailHeightPx = 222;
/// `picture` scaled down (never up) to fit a contact-sheet cell.
[[nodiscard]] Thumbnail makeThumbnail(const Canvas& picture);
/// One large PNG of every picture with its name and size.
[[nodiscard]] Bytes contactSheet(const ThumbnailMap& thumbnails);

/// A contact sheet's cell: a thumbnail and the name under it.
struct SheetCell {
    std::string name;
    const Thumbnail* thumbnail = nullptr;
};
/// The cells in rows of `columns`, in their order.
[[nodiscard]] Bytes contactSheet(const std::vector<SheetCell>& cells, int columns);

/// Both languages side by side: each review screen, then each picture with
/// text, its English left of its German. `screens` holds the review screens'
/// thumbnails by file name (the German ones after "de-"), `pictures` every
/// picture's by name.
[[nodiscard]] Bytes languageSheet(const ThumbnailMap& screens, const ThumbnailMap& pictures);

} // namespace plorix::assetgen
