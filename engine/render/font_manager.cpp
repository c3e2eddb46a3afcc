/*
 * Fonts are opened once, at a size scaled to the screen diagonal, and held by name until the
 * destructor closes them. Registration checks the name, scales the size, opens the archive stream
 * and then the font, and stores a record only when all of that has succeeded.
 */
#include "engine/render/font_manager.h"

#include "engine/assets/asset_manager.h"

#include <cmath>
#include <limits>

namespace VoZerada {

ZuFontManager::ZuFontManager(ZuAssetManager* assets) : assets_(assets) {}

ZuFontManager::~ZuFontManager() {
    for (auto& [name, record] : fonts_) {
        TTF_CloseFont(record.font);
    }
    fonts_.clear();
}

int ZuFontManager::scaledPointSize(int pointSize, int targetDiagonalPx) {
    // Truncation rounds down: 20 points on an 800 pixel diagonal give 13.49, so 13.
    const double scaled =
        std::trunc(static_cast<double>(targetDiagonalPx) /
                   static_cast<double>(kReferenceDiagonalPx) * static_cast<double>(pointSize));
    // A font cannot open at zero or negative size, and a size beyond the int
    // range has no defined conversion.
    if (!(scaled >= 1.0) || scaled > static_cast<double>(std::numeric_limits<int>::max())) {
        return 0;
    }
    return static_cast<int>(scaled);
}

bool ZuFontManager::registerFont(const std::string& name, const std::string& file, int pointSize,
                                 int targetDiagonalPx, int reserved, int style) {
    // Tested before anything is opened, so a refused call has no stream or font to close.
    if (fonts_.contains(name) || assets_ == nullptr) {
        return false;
    }
    const int size = scaledPointSize(pointSize, targetDiagonalPx);
    if (size == 0) {
        return false;
    }
    SDL_RWops* stream = assets_->openRW(file);
    if (stream == nullptr) {
        return false;
    }
    // SDL2_ttf closes the stream, also when opening fails.
    TTF_Font* font = TTF_OpenFontRW(stream, 1, size);
    if (font == nullptr) {
        return false;
    }
    TTF_SetFontStyle(font, style);
    // Map elements do not move on a rehash, so pointers handed out by find stay valid as fonts are
    // added.
    fonts_.emplace(name, ZuFontRecord{name, file, size, reserved, style, font});
    return true;
}

const ZuFontRecord* ZuFontManager::find(const std::string& name) const {
    const auto it = fonts_.find(name);
    return it != fonts_.end() ? &it->second : nullptr;
}

} // namespace VoZerada
