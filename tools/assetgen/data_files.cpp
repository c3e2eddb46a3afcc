// The catalogues, the first-start settings, the default highscore tables,
// and the font with its licence.

#include "game/layout/game_texts.h"
#include "game/layout/picture_names.h"
#include "tools/assetgen/generator.h"

#include <array>
#include <fstream>
#include <iterator>
#include <sstream>

namespace plorix::assetgen {

namespace {

namespace texts = layout::texts;

Bytes bytesOf(const std::string& text) {
    return Bytes(text.begin(), text.end());
}

// Replaces the content of `out`. An empty file counts as a failure, just like one that cannot be
// opened.
bool readFile(const std::string& path, Bytes& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return false;
    }
    out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !out.empty();
}

/// The licence text from a Debian copyright file: the first "License:"
/// paragraph that carries text, un-indented (" ." lines become blank).
std::string licenceText(const std::string& copyright) {
    // Reads line by line with two pieces of state: whether a "License:" paragraph is open, and the
    // text gathered so far. The first paragraph to end with text in it ends the search.
    std::istringstream in(copyright);
    std::string line;
    std::string text;
    bool inLicence = false;
    while (std::getline(in, line)) {
        // True only when the line begins with "License:". What follows on that line, such as a
        // short licence name, is not taken into the text.
        if (line.rfind("License:", 0) == 0) {
            if (inLicence && !text.empty()) {
                break;
            }
            inLicence = true;
            continue;
        }
        if (!inLicence) {
            continue;
        }
        // An empty or unindented line closes the paragraph. If it held nothing but its header, the
        // search goes on with the next "License:" line.
        if (line.empty() || (line[0] != ' ' && line[0] != '\t')) {
            if (!text.empty()) {
                break;
            }
            inLicence = false;
            continue;
        }
        // Removes just one character of indentation, so deeper indentation inside the licence
        // survives: three leading spaces become two.
        const std::string body = line.substr(1);
        text += (body == ".") ? "\n" : body + "\n";
    }
    return text;
}

// Lays the names out at a fixed spacing of kNameBytes, so row 2 starts at 2 × kNameBytes; bytes
// not covered by a name stay zero. std::copy checks no bounds, so all five names must fit into the
// 150 bytes.
Bytes highscoreFile(const std::array<texts::NameCode, 5>& rows) {
    Bytes bytes(150, 0);
    for (std::size_t p = 0; p < rows.size(); ++p) {
        std::copy(rows[p].begin(), rows[p].end(),
                  bytes.begin() + static_cast<std::ptrdiff_t>(p * texts::kNameBytes));
    }
    return bytes;
}

} // namespace

// Adds the built-in texts and tables first, then the font and its licence, which are read from the
// paths in `options`. On false, `message` names the file at fault and `entries` keeps what was
// added before it, so a caller has to go by the return value and not by the map.
bool addDataFiles(const GeneratorOptions& options, EntryMap& entries, std::string& message) {
    // The window icon's name appears twice, as the alias for icon.png and as a pickable texture.
    // Both come from the same constant so that they cannot drift apart.
    entries["textures.yaml"] =
        bytesOf("# The game's pictures: every image in textures/, found by its file name.\n"
                "TextureDirectory: textures\n"
                "TextureAliases:\n"
                "  " +
                std::string(layout::pictures::kWindowIcon) +
                ": icon.png\n"
                "PickableTextures:\n"
                "  - " +
                std::string(layout::pictures::kWindowIcon) + "\n");
    entries["branding.yaml"] = bytesOf("# The start-up splash.\n"
                                       "TextureDirectory: branding\n");
    // First start: a window, effects and music on, mouse and keyboard both
    // steer; the tile-set preview column matches the tile set.
    entries["P4.ini.yaml"] = bytesOf("FullScreen: 0\n"
                                     "PlaySound: 1\n"
                                     "PlayMusic: 1\n"
                                     "MusicVolume: 80\n"
                                     "MusicFile: musik/track1.mp3\n"
                                     "SCO: 1\n"
                                     "KPU: 1\n"
                                     "STEINB: 264\n"
                                     "STB: 296\n"
                                     "CONTROLS: 2\n"
                                     "TUT_SEEN: 0\n"
                                     "hoch: 26\n"
                                     "runter: 27\n"
                                     "links: 29\n"
                                     "rechts: 28\n"
                                     "pause: 15\n"
                                     "H1: 16000\n"
                                     "H2: 8000\n"
                                     "H3: 4000\n"
                                     "H4: 2000\n"
                                     "H5: 1000\n");
    // The order of the names is the order of the rows in the file.
    entries["hs.dat"] = highscoreFile({texts::playerName("Plorix"), texts::playerName("Mira"),
                                       texts::playerName("Jonas"), texts::playerName("Kiko"),
                                       texts::playerName("Ella")});
    // The first-start table is Classic's: every mode keeps its own table.
    entries["hs1.dat"] =
        highscoreFile({texts::modeLabel(0), texts::modeLabel(0), texts::modeLabel(0),
                       texts::modeLabel(0), texts::modeLabel(0)});
    Bytes font;
    if (!readFile(options.fontMedium, font)) {
        message = "cannot read the font " + options.fontMedium;
        return false;
    }
    // Moving hands the font's buffer to the map without copying it; `font` is not used afterwards.
    entries["fonts/Cabin-Medium.otf"] = std::move(font);
    Bytes copyright;
    if (!readFile(options.fontLicence, copyright)) {
        message = "cannot read the font licence " + options.fontLicence;
        return false;
    }
    const std::string licence = licenceText(std::string(copyright.begin(), copyright.end()));
    // Checks the extracted paragraph, not the whole file: if the first licence with text is a
    // different one, the run stops here instead of storing the wrong text next to the font. The
    // comparison is case-sensitive.
    if (licence.find("SIL OPEN FONT LICENSE") == std::string::npos) {
        message = "no SIL Open Font License text in " + options.fontLicence;
        return false;
    }
    // The added heading says which font file the licence belongs to.
    entries["fonts/OFL.txt"] = bytesOf("Cabin (Cabin-Medium.otf)\n\n" + licence);
    return true;
}

} // namespace plorix::assetgen
