#pragma once
// Helpers shared by the play tests: wells written as text rows, a recorder
// for what the rules ask of the front end, and a game started the way the
// front end starts one.

#include "game/play/game_state.h"
#include "game/play/new_game.h"
#include "game/play/play_conditions.h"
#include "game/play/play_services.h"
#include "platform/random.h"

#include <algorithm>
#include <cstdint>
#include <gtest/gtest.h>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace plorix::test {

// ------------------------------------------------------------ well as text

/// One well row as 14 characters: '|' wall or floor, ' ' empty, 'A' to 'J'
/// a block, '?' anything else.
[[nodiscard]] inline std::string rowText(const CellGrid& grid, int row) {
    std::string text;
    for (int col = 0; col < kWellColumns; ++col) {
        const std::int32_t cell = grid.at(row, col);
        if (cell == kWallCell) {
            text += '|';
        } else if (cell == kEmptyCell) {
            text += ' ';
        } else if (cell >= kFirstKind && cell <= kVanishingKind) {
            text += static_cast<char>(cell);
        } else {
            text += '?';
        }
    }
    return text;
}

/// Rows `first` to `last` of the well as text.
[[nodiscard]] inline std::vector<std::string> rowsText(const CellGrid& grid, int first, int last) {
    std::vector<std::string> rows;
    for (int row = first; row <= last; ++row) {
        rows.push_back(rowText(grid, row));
    }
    return rows;
}

/// Writes `rows` (14 characters each, as rowText gives them) into the well
/// from row `first` down.
inline void setRows(Well& well, int first, std::initializer_list<std::string_view> rows) {
    int row = first;
    for (const std::string_view text : rows) {
        if (text.size() != static_cast<std::size_t>(kWellColumns)) {
            ADD_FAILURE() << "well row needs 14 characters: \"" << text << '"';
            return;
        }
        for (int col = 0; col < kWellColumns; ++col) {
            const char c = text[static_cast<std::size_t>(col)];
            well.at(row, col) = c == '|' ? kWallCell : c == ' ' ? kEmptyCell : c;
        }
        ++row;
    }
}

/// Writes `rows` so that the last of them is row 21, just above the floor.
inline void setBottomRows(Well& well, std::initializer_list<std::string_view> rows) {
    setRows(well, kLastPlayRow + 1 - static_cast<int>(rows.size()), rows);
}

/// The text of an empty playable row.
inline constexpr std::string_view kEmptyRow = "|            |";

/// True when every playable cell of rows `first` to `last` is empty.
[[nodiscard]] inline bool rowsEmpty(const Well& well, int first, int last) {
    for (int row = first; row <= last; ++row) {
        if (rowText(well, row) != kEmptyRow) {
            return false;
        }
    }
    return true;
}

// ------------------------------------------------------------- recorder

/// Records what the rules ask of the front end; the clock is whatever the
/// test sets `now` to.
class RecordingServices final : public PlayServices {
public:
    struct TextureLoad {
        std::string fileName;
        std::uint32_t colourKey;
        PictureSlot slot;
    };

    std::vector<int> sounds;
    std::vector<TextureLoad> textures;
    std::vector<std::pair<std::int32_t, std::int32_t>> backgrounds; // theme, level
    int animationTicks = 0;
    int framesTicks = 0;
    std::uint32_t now = 0;

    void playSoundEffect(int index) override { sounds.push_back(index); }
    bool loadTexture(std::string_view fileName, std::uint32_t colourKey,
                     PictureSlot slot) override {
        textures.push_back({std::string(fileName), colourKey, slot});
        return true;
    }
    bool loadBackground(std::int32_t theme, std::int32_t level) override {
        backgrounds.emplace_back(theme, level);
        return true;
    }
    [[nodiscard]] std::uint32_t nowMs() override { return now; }
    void animationTick(GameState&) override { ++animationTicks; }
    void framesTick(GameState&) override { ++framesTicks; }

    [[nodiscard]] int count(SoundEffect effect) const {
        return static_cast<int>(std::count(sounds.begin(), sounds.end(), soundIndex(effect)));
    }
    void forget() {
        sounds.clear();
        textures.clear();
        backgrounds.clear();
        animationTicks = 0;
        framesTicks = 0;
    }
};

// ------------------------------------------------------------ game set-up

inline constexpr unsigned kTestSeed = 424242;

/// A game with a recorder, the tutorial already read and a fixed seed.
struct PlayFixture : testing::Test {
    GameState state;
    RecordingServices services;

    void SetUp() override {
        platform::seedRandom(kTestSeed);
        state.playServices = &services;
        state.tutorialPage = kTutorialPageCount;
    }

    /// Starts a game as the front end does (level 0 first), then forgets the
    /// calls the start made.
    void start(GameMode mode, std::int32_t fallMode = 0) {
        state.gameMode = mode;
        state.fallMode = fallMode;
        state.level = 0;
        newGame(state);
        services.forget();
    }

    /// Makes `picture` the current piece at (x, y) with its box and index,
    /// on an otherwise untouched well (nothing is written).
    void place(std::string_view picture, int box, PieceIndex index, int x, int y) {
        state.currentPiece = PieceGrid::fromPicture(picture);
        state.currentRotationBox = box;
        state.currentPieceIndex = index;
        state.pieceX = x;
        state.pieceY = y;
        state.subRowOffsetPx = 0;
        state.stepPhase = 0;
    }
};

/// A Magic game (the mode of the special cells and matches) over an empty
/// well with no score yet.
struct EmptyMagicWellFixture : PlayFixture {
    void SetUp() override {
        PlayFixture::SetUp();
        start(2);
        resetWell(state.well);
        state.gameScore = 0;
    }
};

} // namespace plorix::test
