/*
 * Turns stored character codes into what the highscore page and the name-entry panel show. For the
 * table, highscoreText decodes a whole name or label into text, which is cut to its column and
 * drawn in the bitmap font. For the panel, nameEntryCell picks a sheet cell for each place. The
 * two paths read some codes differently: 30 ends a table text but has a glyph of its own in the
 * panel.
 */
#include "game/media/highscore_drawing.h"

#include "game/layout/sheet_layout.h"
#include "game/layout/title_layout.h"
#include "game/media/bitmap_font.h"
#include "game/media/sheet_drawing.h"

#include <algorithm>
#include <cstddef>
#include <string>

namespace plorix {
namespace {

namespace title = layout::title;
namespace tiles = layout::tiles;

constexpr std::uint8_t kLastLetterCode = 25;
constexpr std::uint8_t kHighestEntryGlyph = 30;
constexpr int kDigitCount = 10;

[[nodiscard]] std::optional<layout::LayoutRect> digitCell(std::uint8_t code) {
    // The subtraction is done in int, so a code below the first digit gives a negative number that
    // the range test rejects instead of wrapping round. With digits starting at 33, code 35 gives
    // 2 and code 31 gives -2.
    const int digit = code - layout::texts::kCodeDigit0;
    if (digit >= 0 && digit < kDigitCount) {
        return tiles::digitSource(digit);
    }
    return std::nullopt;
}

// The table's text sits a little above the row's cell line, centred on
// the row's band.
constexpr int kTextRaisePx = 3;
constexpr WindowsLayer::D3DCOLOR kTableInk = 0xFFFFFFFF;

} // namespace

std::string highscoreText(const NameCode& codes) {
    namespace texts = layout::texts;
    std::string text;
    // The codes 0, 1, 34, 30 give "AB1": two letters, the digit 34 - 33, then the filler, which
    // ends the text whatever follows it.
    for (const std::uint8_t code : codes) {
        if (code == texts::kCodeLabelFiller) {
            break;
        }
        if (code <= kLastLetterCode) {
            text += static_cast<char>('A' + code);
        } else if (code >= texts::kCodeDigit0 && code < texts::kCodeDigit0 + kDigitCount) {
            text += static_cast<char>('0' + (code - texts::kCodeDigit0));
        } else if (code == texts::kCodeBlankInLabel || code == texts::kCodeEntryBlank ||
                   code == texts::kCodeEmpty) {
            text += ' ';
        }
    }
    // For a text of blanks only, the search returns npos, and npos + 1 wraps to 0, so the whole
    // text is erased.
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

int scoreTextX(int widthPx) {
    return title::kScoreRightX - widthPx;
}

std::optional<layout::LayoutRect> nameEntryCell(std::uint8_t code, bool typed) {
    if (code == layout::texts::kCodeEntryBlank) {
        return typed ? std::nullopt : std::optional{tiles::glyphSource(tiles::kGlyphBlankEntry)};
    }
    if (code <= kHighestEntryGlyph) {
        return tiles::glyphSource(code);
    }
    return digitCell(code);
}

void drawNameEntry(WindowsLayer::LPD3DXSPRITE sprite, WindowsLayer::IDirect3DTexture9* symbolSheet,
                   const NameEntry& entry) {
    if (sprite == nullptr) {
        return;
    }
    // Drawn first so that the characters and the cursor lie on top of it.
    drawCell(sprite, symbolSheet, tiles::kEntryPanelSource, title::kEntryPanelAt.x,
             title::kEntryPanelAt.y);
    for (int i = 0; i < title::kEntryShownCharacters; ++i) {
        // With `entryLength` 3, places 0 to 2 count as typed and a blank there stays empty, while
        // a blank from place 3 on shows its glyph.
        if (const std::optional<layout::LayoutRect> cell = nameEntryCell(
                entry.entryName[static_cast<std::size_t>(i)], i < entry.entryLength)) {
            drawCell(sprite, symbolSheet, *cell,
                     title::kEntryTextAt.x + title::kCharacterStepPx * i, title::kEntryTextAt.y);
        }
    }
    // The cursor stands at index `entryLength`, the next free place, and disappears once the name
    // is full.
    if (entry.entryLength >= 0 && entry.entryLength < kNameEntryMaxLength) {
        drawCell(sprite, symbolSheet, tiles::kEntryCursorSource,
                 title::kEntryTextAt.x + title::kCharacterStepPx * entry.entryLength,
                 title::kEntryTextAt.y);
    }
}

bool isUnplayedRow(const HighscoreRow& row) {
    // Both tests are needed, since a played game can also end with score 0. An empty place is not
    // code 0, which is the letter A.
    return row.score == 0 && std::all_of(row.name.begin(), row.name.end(), [](std::uint8_t code) {
               return code == layout::texts::kCodeEmpty;
           });
}

void drawHighscoreTable(WindowsLayer::LPD3DXSPRITE sprite,
                        WindowsLayer::IDirect3DTexture9* fontPicture, const HighscoreTable& table) {
    if (sprite == nullptr) {
        return;
    }
    for (int p = 0; p < kHighscorePlaces; ++p) {
        const HighscoreRow& row = table.rows[static_cast<std::size_t>(p)];
        if (isUnplayedRow(row)) {
            // The position comes from `p`, so a skipped row leaves a gap and the rows below do not
            // move up.
            continue;
        }
        const int y = title::kHighscoreRowY + title::kHighscoreRowStepPx * p - kTextRaisePx;
        const std::string score = std::to_string(row.score);
        drawText(sprite, fontPicture, scoreTextX(textWidth(score)), y, score, kTableInk);
        drawText(sprite, fontPicture, title::kNameX, y,
                 textCutToWidth(highscoreText(row.name), title::kNameColumnWidthPx), kTableInk);
        drawText(sprite, fontPicture, title::kModeLabelX, y,
                 textCutToWidth(highscoreText(row.modeLabel), title::kModeLabelColumnWidthPx),
                 kTableInk);
    }
}

} // namespace plorix
