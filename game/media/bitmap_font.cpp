/*
 * Measures and draws single-byte text glyph by glyph, with font::glyphBox as the one source of
 * glyph cells and widths. Measuring and drawing advance by the same amounts, so a width from
 * textWidth matches the pen's travel in drawText on a single line. drawText calls both measuring
 * functions itself when asked to centre. Nothing is kept between calls.
 */
#include "game/media/bitmap_font.h"

#include "game/layout/font_layout.h"
#include "game/layout/picture_names.h"

#include <optional>

namespace plorix {
namespace {

namespace font = layout::font;

constexpr int kScreenWidthPx = layout::pictures::kScreenSize.width;
constexpr int kScreenHeightPx = layout::pictures::kScreenSize.height;
constexpr char kLineBreak = '\n';
constexpr char kSpace = ' ';

} // namespace

WindowsLayer::RECT glyphRect(char ch) {
    const std::optional<layout::LayoutRect> box = font::glyphBox(ch);
    if (!box) {
        return {-1, -1, -1, -1};
    }
    return {box->left, box->top, box->right, box->bottom};
}

int textWidth(std::string_view text) {
    int width = 0;
    for (const char ch : text) {
        if (ch == kSpace) {
            width += font::kSpaceAdvancePx;
        } else if (const auto box = font::glyphBox(ch)) {
            width += box->width();
        }
    }
    return width;
}

std::string textCutToWidth(std::string_view text, int widthPx) {
    std::size_t kept = 0;
    // Tries a prefix one character longer each time, so characters of zero width right after the
    // last one that fits are kept too. A negative widthPx fails at once and gives an empty string.
    while (kept < text.size() && textWidth(text.substr(0, kept + 1)) <= widthPx) {
        ++kept;
    }
    return std::string(text.substr(0, kept));
}

int textHeight(std::string_view text) {
    int height = 0;
    // Carried across line breaks, so order matters: with 18-pixel digits and 21-pixel letters,
    // "1A" gives 18 + 21 = 39, but "A1" gives 21.
    int tallest = 0;
    for (const char ch : text) {
        if (ch == kLineBreak) {
            height += font::kLineStepPx;
        } else if (const auto box = font::glyphBox(ch); box && box->height() > tallest) {
            height += box->height();
            tallest = box->height();
        }
    }
    return height;
}

void drawText(WindowsLayer::LPD3DXSPRITE sprite, WindowsLayer::IDirect3DTexture9* fontPicture,
              int xPx, int yPx, std::string_view text, WindowsLayer::D3DCOLOR colour) {
    if (sprite == nullptr || text.empty()) {
        return;
    }
    // Kept apart from penX because each line break returns to it. A text 100 pixels wide centres
    // at (800 - 100) / 2 = 350.
    const int startX = xPx < 0 ? (kScreenWidthPx - textWidth(text)) / 2 : xPx;
    int penX = startX;
    int penY = yPx < 0 ? (kScreenHeightPx - textHeight(text)) / 2 : yPx;
    for (const char ch : text) {
        if (ch == kLineBreak) {
            penX = startX;
            penY += font::kLineStepPx;
        } else if (ch == kSpace) {
            penX += font::kSpaceAdvancePx;
        } else if (const auto box = font::glyphBox(ch)) {
            const WindowsLayer::RECT source{box->left, box->top, box->right, box->bottom};
            const WindowsLayer::D3DXVECTOR2 at(static_cast<float>(penX), static_cast<float>(penY));
            // A picture that is missing draws nothing; the pen still moves.
            static_cast<void>(
                sprite->Draw(fontPicture, &source, nullptr, nullptr, 0.0F, &at, colour));
            penX += box->width();
        }
    }
}

} // namespace plorix
