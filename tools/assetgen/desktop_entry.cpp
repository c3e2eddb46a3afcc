#include "tools/assetgen/desktop_entry.h"

#include "tools/assetgen/mascot.h"

#include <fstream>
#include <system_error>

namespace plorix::assetgen {
namespace {

/// The logo head in title-screen coordinates: a square of this side holds
/// it with its antenna star and a margin when the head's middle lies at
/// (50, 64) of it.
constexpr double kHeadSidePx = 100.0;
constexpr double kHeadCentreX = 554.0;
constexpr double kHeadCentreY = 78.0;
constexpr double kHeadMiddleInSquareX = 50.0;
constexpr double kHeadMiddleInSquareY = 64.0;

/// Draws the head filling a `sidePx` square at the origin.
void drawHead(cairo_t* cr, double sidePx) {
    isolated(cr, [&] {
        cairo_scale(cr, sidePx / kHeadSidePx, sidePx / kHeadSidePx);
        cairo_translate(cr, kHeadMiddleInSquareX - kHeadCentreX,
                        kHeadMiddleInSquareY - kHeadCentreY);
        drawLogoHead(cr, 1.0);
    });
}

bool writeText(const std::filesystem::path& path, const std::string& text, std::string& message) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    if (!out) {
        message = "cannot write " + path.string();
        return false;
    }
    return true;
}

} // namespace

Canvas drawAppIcon(int sizePx) {
    Canvas canvas(sizePx, sizePx);
    drawHead(canvas.cr(), sizePx);
    return canvas;
}

std::string desktopFileText() {
    // "BlockGame" is a registered category, but the validator of Debian 12
    // (desktop-file-utils 0.26) does not know it yet: the keywords carry it.
    return "[Desktop Entry]\n"
           "Type=Application\n"
           "Name=Plorix Blocks\n"
           "GenericName=Falling-Block Puzzle Game\n"
           "Comment=Stack falling blocks, clear rows and hit the jackpot\n"
           "Categories=Game;LogicGame;\n"
           "Keywords=puzzle;blocks;falling;block game;arcade;\n"
           "Icon=" +
           std::string(kAppId) +
           "\n"
           "Exec=plorix-blocks\n"
           "Terminal=false\n";
}

std::string metainfoText(std::string_view version) {
    const std::string id(kAppId);
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<component type=\"desktop-application\">\n"
           "  <id>" +
           id +
           "</id>\n"
           "  <metadata_license>MIT</metadata_license>\n"
           "  <project_license>MIT AND OFL-1.1</project_license>\n"
           "  <name>Plorix Blocks</name>\n"
           "  <summary>Stack falling blocks, clear rows and hit the jackpot</summary>\n"
           "  <description>\n"
           "    <p>Plorix Blocks is a single-player falling-block puzzle game. Turn and\n"
           "    drop the pieces, fill rows to clear them, and watch for the special\n"
           "    blocks that turn a game around.</p>\n"
           "    <p>It has five game modes, a tutorial, a highscore table, music, sound\n"
           "    effects and a few hidden extras, and it plays with the keyboard or the\n"
           "    mouse.</p>\n"
           "  </description>\n"
           "  <launchable type=\"desktop-id\">" +
           id +
           ".desktop</launchable>\n"
           "  <provides>\n"
           "    <binary>plorix-blocks</binary>\n"
           "  </provides>\n"
           "  <content_rating type=\"oars-1.1\"/>\n"
           "  <releases>\n"
           "    <release version=\"" +
           std::string(version) +
           "\" date=\"2026-12-14\"/>\n"
           "  </releases>\n"
           "</component>\n";
}

bool writeDesktopFiles(const std::filesystem::path& dir, std::string_view version,
                       std::string& message) {
    const std::string id(kAppId);
    const std::filesystem::path themeDir = dir / "icons" / "hicolor";
    std::error_code error;
    for (const int size : kIconSizesPx) {
        const std::filesystem::path appsDir =
            themeDir / (std::to_string(size) + "x" + std::to_string(size)) / "apps";
        std::filesystem::create_directories(appsDir, error);
        const Bytes png = drawAppIcon(size).encodePng();
        std::ofstream out(appsDir / (id + ".png"), std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(png.data()),
                  static_cast<std::streamsize>(png.size()));
        if (png.empty() || !out) {
            message =
                "cannot write the " + std::to_string(size) + " px icon in " + appsDir.string();
            return false;
        }
    }
    return writeText(dir / (id + ".desktop"), desktopFileText(), message) &&
           writeText(dir / (id + ".metainfo.xml"), metainfoText(version), message);
}

} // namespace plorix::assetgen
