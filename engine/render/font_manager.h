#pragma once
// The registry of TrueType/OpenType fonts, opened from the asset archive
// through SDL2_ttf under symbolic names.

#include <SDL_ttf.h>
#include <string>
#include <unordered_map>

namespace VoZerada {

class ZuAssetManager;

/// One registered font. The font handle is owned by the font manager.
struct ZuFontRecord {
    std::string name;
    std::string file;  ///< archive path the font was opened from
    int pointSize = 0; ///< the size the font was opened at, after scaling
    int reserved = 0;  ///< the caller's value, kept unchanged
    int style = 0;     ///< SDL2_ttf style bits (TTF_STYLE_*)
    TTF_Font* font = nullptr;
};

/// Opens fonts from the archive and keeps them under their names until it
/// is destroyed. SDL2_ttf must be initialised for the whole life of the
/// manager (destroy it before TTF_Quit). The asset manager is not owned and
/// must outlive this object. Main thread only.
class ZuFontManager {
public:
    /// The screen diagonal in pixels at which point sizes are taken as
    /// given: the truncated diagonal of a 1024 × 600 screen.
    static constexpr int kReferenceDiagonalPx = 1186;

    explicit ZuFontManager(ZuAssetManager* assets);
    /// Closes every registered font.
    ~ZuFontManager();
    ZuFontManager(const ZuFontManager&) = delete;
    ZuFontManager& operator=(const ZuFontManager&) = delete;

    /// Opens the archive file `file` at
    /// trunc(targetDiagonalPx / 1186 × pointSize) points, applies `style`
    /// and registers it as `name`. A name that is registered already keeps
    /// its font. True only when this call registered a font; false, with
    /// nothing registered, when the name is taken, the file cannot be opened
    /// or decoded, or the scaled size is not a positive int.
    bool registerFont(const std::string& name, const std::string& file, int pointSize,
                      int targetDiagonalPx, int reserved, int style);

    /// The font registered as `name`, or null. The record lives as long as
    /// this manager.
    [[nodiscard]] const ZuFontRecord* find(const std::string& name) const;
    [[nodiscard]] std::size_t fontCount() const { return fonts_.size(); }

    /// trunc(targetDiagonalPx / 1186 × pointSize) in double precision, or 0
    /// when that is below 1 or beyond the int range.
    [[nodiscard]] static int scaledPointSize(int pointSize, int targetDiagonalPx);

private:
    std::unordered_map<std::string, ZuFontRecord> fonts_;
    ZuAssetManager* assets_;
};

} // namespace VoZerada
