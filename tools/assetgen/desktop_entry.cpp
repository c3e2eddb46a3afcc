#include "tools/assetgen/desktop_entry.h"

#include "game/layout/picture_names.h"
#include "tools/assetgen/mascot.h"
#include "tools/assetgen/messages.h"
#include "tools/assetgen/text.h"

#include <cairo-svg.h>
#include <fstream>
#include <system_error>

namespace plorix::assetgen {
namespace {

/// The logo head in title-screen coordinates: a square of this side holds
/// it with its antenna star and a margin when the head's middle lies at
/// (50, 64) of it.
constexpr double kHeadSidePx = 100.0;
// The head's middle on the title screen. drawHead moves it to (50, 64) of the square, a shift of
// (-504, -14).
constexpr double kHeadCentreX = 554.0;
constexpr double kHeadCentreY = 78.0;
constexpr double kHeadMiddleInSquareX = 50.0;
constexpr double kHeadMiddleInSquareY = 64.0;

/// Draws the head filling a `sidePx` square at the origin.
void drawHead(cairo_t* cr, double sidePx) {
    isolated(cr, [&] {
        // Scaling comes first so that the shift below is measured in title-screen units. For a
        // side of 200 the factor is 2, and the head's middle ends up at (100, 128).
        cairo_scale(cr, sidePx / kHeadSidePx, sidePx / kHeadSidePx);
        cairo_translate(cr, kHeadMiddleInSquareX - kHeadCentreX,
                        kHeadMiddleInSquareY - kHeadCentreY);
        drawLogoHead(cr, 1.0);
    });
}

/// Writes `size` bytes at `data` to `path`, making its folder first.
bool writeFile(const std::filesystem::path& path, const char* data, std::size_t size,
               std::string& message) {
    std::error_code error;
    // The error code only keeps this call from throwing. A folder that could not be made shows up
    // below, when the file fails to open.
    std::filesystem::create_directories(path.parent_path(), error);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(data, static_cast<std::streamsize>(size));
    // Having nothing to write is a failure too, which is how an empty result from an encoder gets
    // reported. The file has been created or emptied by then.
    if (size == 0 || !out) {
        message = "cannot write " + path.string();
        return false;
    }
    return true;
}

bool writeText(const std::filesystem::path& path, const std::string& text, std::string& message) {
    return writeFile(path, text.data(), text.size(), message);
}

/// Writes an encoded picture; an empty one (a failed encoding) is a failure.
bool writeBytes(const std::filesystem::path& path, const Bytes& bytes, std::string& message) {
    return writeFile(path, reinterpret_cast<const char*>(bytes.data()), bytes.size(), message);
}

cairo_status_t appendToString(void* closure, const unsigned char* data, unsigned int length) {
    // Cairo sends the SVG in pieces, so they are joined here; the string must outlive the
    // surface's last write.
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

/// What the desktop says of the game, in English; each other language's
/// comes from its catalogue.
// TRANSLATORS: the game's name; keep it unless your language writes it
// in another script.
constexpr std::string_view kName = N_("Plorix Blocks");
constexpr std::string_view kGenericName = N_("Falling-Block Puzzle Game");
constexpr std::string_view kComment = N_("Stack falling blocks, clear rows and hit the jackpot");
// TRANSLATORS: search words of the desktop's menu, each ended by a ';' and
// none containing one; words a player of your language would type.
constexpr std::string_view kKeywords = N_("puzzle;blocks;falling;block game;arcade;");
constexpr std::array<std::string_view, 2> kDescription{
    N_("Plorix Blocks is a single-player falling-block puzzle game. Turn and drop the pieces, "
       "fill rows to clear them, and watch for the special blocks that turn a game around."),
    N_("It has five game modes, a tutorial, a highscore table, music, sound effects and a few "
       "hidden extras, and it plays with the keyboard or the mouse.")};

/// `text` in `language`.
std::string_view in(Language language, std::string_view text) {
    const DrawingLanguage drawing(language);
    return tr(text);
}

/// `text` with the characters XML gives a meaning escaped.
std::string xmlEscaped(std::string_view text) {
    std::string out;
    for (const char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

/// A desktop-file key in English and then in each other language.
std::string desktopKey(std::string_view key, std::string_view text) {
    std::string lines = std::string(key) + "=" + std::string(text) + "\n";
    for (const PictureLanguage& language : kPictureLanguages) {
        if (language.language != Language::English) {
            lines += std::string(key) + "[" + std::string(language.code) +
                     "]=" + std::string(in(language.language, text)) + "\n";
        }
    }
    return lines;
}

/// A metainfo element in English and then in each other language.
std::string metainfoElement(std::string_view indent, std::string_view tag, std::string_view text) {
    const std::string open(tag);
    std::string lines =
        std::string(indent) + "<" + open + ">" + xmlEscaped(text) + "</" + open + ">\n";
    for (const PictureLanguage& language : kPictureLanguages) {
        if (language.language != Language::English) {
            lines += std::string(indent) + "<" + open + " xml:lang=\"" +
                     std::string(language.code) + "\">" + xmlEscaped(in(language.language, text)) +
                     "</" + open + ">\n";
        }
    }
    return lines;
}

std::string screenshotsText(std::string baseUrl) {
    if (baseUrl.empty()) {
        return {};
    }
    if (!baseUrl.ends_with('/')) {
        baseUrl += '/';
    }
    std::string text = "  <screenshots>\n";
    bool first = true;
    for (const Screenshot& shot : kScreenshots) {
        text += first ? "    <screenshot type=\"default\">\n" : "    <screenshot>\n";
        text += metainfoElement("      ", "caption", shot.caption);
        text += "      <image type=\"source\" width=\"" +
                std::to_string(layout::pictures::kScreenSize.width) + "\" height=\"" +
                std::to_string(layout::pictures::kScreenSize.height) + "\">" + baseUrl +
                std::string(shot.mockScreen) + "</image>\n";
        text += "    </screenshot>\n";
        first = false;
    }
    return text + "  </screenshots>\n";
}

} // namespace

std::string drawScalableIcon() {
    std::string svg;
    cairo_surface_t* surface = cairo_svg_surface_create_for_stream(
        appendToString, &svg, kScalableIconSidePx, kScalableIconSidePx);
    // Has to come before any drawing; it makes the document state its width and height in pixels.
    cairo_svg_surface_set_document_unit(surface, CAIRO_SVG_UNIT_PX);
    cairo_t* cr = cairo_create(surface);
    drawHead(cr, kScalableIconSidePx);
    // The context's status must be read before the context is destroyed.
    const bool drawn = cairo_status(cr) == CAIRO_STATUS_SUCCESS;
    cairo_destroy(cr);
    // Finishing writes out the rest of the document. Only after it is `svg` complete, and only
    // then does the surface's status cover every write.
    cairo_surface_finish(surface);
    const bool written = cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(surface);
    if (!drawn || !written) {
        return {};
    }
    // cairo names the drawing after its surface's serial number, which
    // depends on what else the process drew; a fixed name keeps the file
    // the same from build to build.
    const std::string serialName = "<g id=\"surface";
    const std::size_t at = svg.find(serialName);
    if (at != std::string::npos) {
        const std::size_t digits = at + serialName.size();
        const std::size_t end = svg.find('"', digits);
        // Replaces everything up to the closing quote, which stays: an id of "surface12" becomes
        // "icon". If the marker is not found, the text is left alone.
        svg.replace(at, end - at, "<g id=\"icon");
    }
    return svg;
}

// Reports no error itself; a canvas that failed gives an empty PNG, which writeBytes then rejects.
Canvas drawAppIcon(int sizePx) {
    Canvas canvas(sizePx, sizePx);
    drawHead(canvas.cr(), sizePx);
    return canvas;
}

std::string desktopFileText() {
    return "[Desktop Entry]\n"
           "Type=Application\n" +
           desktopKey("Name", kName) + desktopKey("GenericName", kGenericName) +
           desktopKey("Comment", kComment) + "Categories=Game;BlocksGame;\n" +
           desktopKey("Keywords", kKeywords) + "Icon=" + std::string(kAppId) +
           "\n"
           "Exec=plorix-blocks\n"
           // The window's WM_CLASS is the program's name: docks match the
           // running window to this entry by it.
           "StartupWMClass=plorix-blocks\n"
           "Terminal=false\n";
}

std::string metainfoText(const MetainfoFacts& facts) {
    const std::string id(kAppId);
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<component type=\"desktop-application\">\n"
           "  <id>" +
           id +
           "</id>\n"
           "  <metadata_license>MIT</metadata_license>\n"
           "  <project_license>MIT AND OFL-1.1</project_license>\n"
           "  <name>Plorix Blocks</name>\n" +
           metainfoElement("  ", "summary", kComment) + "  <description>\n" +
           metainfoElement("    ", "p", kDescription[0]) +
           metainfoElement("    ", "p", kDescription[1]) +
           "  </description>\n"
           "  <launchable type=\"desktop-id\">" +
           id +
           ".desktop</launchable>\n"
           "  <provides>\n"
           "    <binary>plorix-blocks</binary>\n"
           "  </provides>\n"
           "  <content_rating type=\"oars-1.1\"/>\n" +
           screenshotsText(facts.screenshotBaseUrl) +
           "  <releases>\n"
           "    <release version=\"" +
           facts.version +
           "\" date=\"2026-12-14\"/>\n"
           "  </releases>\n"
           "</component>\n";
}

bool writeDesktopFiles(const std::filesystem::path& dir, const MetainfoFacts& facts,
                       const std::map<std::string, Canvas>& mockScreens, std::string& message) {
    const std::string id(kAppId);
    TextProblems problems;
    const std::string desktop = desktopFileText();
    const std::string metainfo = metainfoText(facts);
    if (!problems.problems().empty()) {
        message = "the desktop files: " + problems.problems().front();
        return false;
    }
    const std::filesystem::path themeDir = dir / "icons" / "hicolor";
    for (const int size : kIconSizesPx) {
        const std::filesystem::path appsDir =
            themeDir / (std::to_string(size) + "x" + std::to_string(size)) / "apps";
        if (!writeBytes(appsDir / (id + ".png"), drawAppIcon(size).encodePng(), message)) {
            return false;
        }
    }
    const std::string svg = drawScalableIcon();
    if (svg.empty()) {
        message = "cannot draw the scalable icon";
        return false;
    }
    if (!writeText(themeDir / "scalable" / "apps" / (id + ".svg"), svg, message)) {
        return false;
    }
    for (const Screenshot& shot : kScreenshots) {
        const auto screen = mockScreens.find(std::string(shot.mockScreen));
        if (screen == mockScreens.end()) {
            message = "no screen " + std::string(shot.mockScreen) + " for the screenshots";
            return false;
        }
        if (!writeBytes(dir / "screenshots" / shot.mockScreen, screen->second.encodePng(),
                        message)) {
            return false;
        }
    }
    return writeText(dir / (id + ".desktop"), desktop, message) &&
           writeText(dir / (id + ".metainfo.xml"), metainfo, message);
}

} // namespace plorix::assetgen
