#include "game/media/highscore_drawing.h"

#include "game/layout/sheet_layout.h"
#include "game/layout/title_layout.h"
#include "game/media/sheet_drawing.h"

#include <algorithm>
#include <cstddef>
#include <string>

namespace plorix {
namespace {

namespace title = layout::title;
namespace tiles = layout::tiles;

constexpr std::uint8_t kHighestPageGlyph = 26;
constexpr std::uint8_t kHighestEntryGlyph = 30;
constexpr int kDigitCount = 10;

[[nodiscard]] std::optional<layout::LayoutRect> digitCell(std::uint8_t code) {
    const int digit = code - layout::texts::kCodeDigit0;
    if (digit >= 0 && digit < kDigitCount) {
        return tiles::digitSource(digit);
    }
    return std::nullopt;
}

// The characters of a name or label at `x`, one glyph cell apart.
void drawCodes(WindowsLayer::LPD3DXSPRITE sprite, WindowsLayer::IDirect3DTexture9* sheet,
               const NameCode& codes, int x, int y) {
    for (std::size_t j = 0; j < codes.size(); ++j) {
        if (const std::optional<layout::LayoutRect> cell = highscorePageCell(codes[j])) {
            drawCell(sprite, sheet, *cell, x + title::kCharacterStepPx * static_cast<int>(j), y);
        }
    }
}

} // namespace

std::array<int, kScoreDigitCells> scoreDigitCells(std::int32_t score) {
    std::string text = std::to_string(score);
    if (text.size() > kScoreDigitCells) {
        text.resize(kScoreDigitCells);
    }
    std::array<int, kScoreDigitCells> cells{};
    cells.fill(-1);
    const std::size_t first = kScoreDigitCells - text.size();
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9') {
            cells[first + i] = c - '0';
        }
    }
    return cells;
}

std::optional<layout::LayoutRect> highscorePageCell(std::uint8_t code) {
    if (code <= kHighestPageGlyph) {
        return tiles::glyphSource(code);
    }
    return digitCell(code);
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
    drawCell(sprite, symbolSheet, tiles::kEntryPanelSource, title::kEntryPanelAt.x,
             title::kEntryPanelAt.y);
    for (int i = 0; i < title::kEntryShownCharacters; ++i) {
        if (const std::optional<layout::LayoutRect> cell = nameEntryCell(
                entry.entryName[static_cast<std::size_t>(i)], i < entry.entryLength)) {
            drawCell(sprite, symbolSheet, *cell,
                     title::kEntryTextAt.x + title::kCharacterStepPx * i, title::kEntryTextAt.y);
        }
    }
    if (entry.entryLength >= 0 && entry.entryLength < kNameEntryMaxLength) {
        drawCell(sprite, symbolSheet, tiles::kEntryCursorSource,
                 title::kEntryTextAt.x + title::kCharacterStepPx * entry.entryLength,
                 title::kEntryTextAt.y);
    }
}

bool isUnplayedRow(const HighscoreRow& row) {
    return row.score == 0 && std::all_of(row.name.begin(), row.name.end(), [](std::uint8_t code) {
               return code == layout::texts::kCodeEmpty;
           });
}

void drawHighscoreTable(WindowsLayer::LPD3DXSPRITE sprite,
                        WindowsLayer::IDirect3DTexture9* symbolSheet, const HighscoreTable& table) {
    if (sprite == nullptr) {
        return;
    }
    for (int p = 0; p < kHighscorePlaces; ++p) {
        const HighscoreRow& row = table.rows[static_cast<std::size_t>(p)];
        if (isUnplayedRow(row)) {
            continue;
        }
        const int y = title::kHighscoreRowY + title::kHighscoreRowStepPx * p;
        const std::array<int, kScoreDigitCells> digits = scoreDigitCells(row.score);
        for (int cell = 0; cell < kScoreDigitCells; ++cell) {
            const int digit = digits[static_cast<std::size_t>(cell)];
            if (digit >= 0) {
                drawCell(sprite, symbolSheet, tiles::digitSource(digit),
                         title::kScoreCellX + title::kCharacterStepPx * cell, y);
            }
        }
        drawCodes(sprite, symbolSheet, row.name, title::kNameX, y);
        drawCodes(sprite, symbolSheet, row.modeLabel, title::kModeLabelX, y);
    }
}

} // namespace plorix
