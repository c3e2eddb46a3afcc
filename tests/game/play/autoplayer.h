#pragma once
// A bot that plays whole games through the play loop, as the screen flow
// drives it: one input per frame, then the play clock, with a simulated
// millisecond clock that advances 16 ms a frame. Its input is a tap: a key
// (or mouse control) pressed for the one frame and let go before the next;
// a drop is tapped every frame, so it falls a row a frame. After a
// sideways move it waits three 40 ms clock ticks before the next. For each new piece it picks
// the turn and column that leave the fewest holes and the lowest stack, then
// turns, moves and drops (or, for the mode-0 T, arms the upright turn and
// lets it fall). No gtest here: the benchmark uses it too.

#include "game/play/game_state.h"
#include "game/play/new_game.h"
#include "game/play/pieces.h"
#include "game/play/play_clock.h"
#include "game/play/play_conditions.h"
#include "game/play/play_input.h"
#include "game/play/play_services.h"
#include "platform/random.h"

#include <array>
#include <cstdint>
#include <memory>

namespace plorix::test {

struct AutoplaySetup {
    GameMode mode = 0;
    std::int32_t fallMode = 0;
    /// Controls by the mouse flags instead of game key codes.
    bool mouse = false;
    /// Swap preview and held piece at every n-th piece (0: never).
    int swapEvery = 0;
    /// Let T pieces (index 3) fall with the upright turn armed.
    bool armTees = false;
    std::int32_t timeLimit = 0;
    std::int32_t risePaceChoice = 1;
    std::int32_t rubbleDepthChoice = 1;
    unsigned seed = 1;
    /// The game is stopped after this many frames if it has not ended.
    int maxFrames = 1'000'000;
};

struct AutoplayResult {
    int pieces = 0;
    int frames = 0;
    std::int32_t score = 0;
    std::int32_t level = 0;
    std::int32_t jackpotPot = 0;
    bool lost = false; ///< top-out or time-out
    bool won = false;  ///< mode 3 cleared
    std::uint64_t wellHash = 0;
};

/// A 64-bit FNV-1a hash of every cell of `grid`.
[[nodiscard]] inline std::uint64_t gridHash(const CellGrid& grid) {
    std::uint64_t hash = 1469598103934665603ULL;
    for (const std::int32_t cell : grid.cells) {
        auto bits = static_cast<std::uint32_t>(cell);
        for (int byte = 0; byte < 4; ++byte) {
            hash ^= bits & 0xFFU;
            hash *= 1099511628211ULL;
            bits >>= 8;
        }
    }
    return hash;
}

/// Silent services on a clock the bot sets.
class SimulatedClockServices final : public PlayServices {
public:
    std::uint32_t now = 0;

    void playSoundEffect(int) override {}
    bool loadTexture(std::string_view, std::uint32_t, PictureSlot) override { return true; }
    bool loadBackground(std::int32_t, std::int32_t) override { return true; }
    [[nodiscard]] std::uint32_t nowMs() override { return now; }
    void animationTick(GameState&) override {}
    void framesTick(GameState&) override {}
};

class Autoplayer {
public:
    static constexpr std::uint32_t kFrameMs = 16;
    static constexpr std::uint32_t kStartMs = 1000;

    explicit Autoplayer(const AutoplaySetup& setup) : setup_(setup) {}

    /// Plays one whole game from its start and reports how it ended.
    AutoplayResult play() {
        state_ = std::make_unique<GameState>();
        GameState& s = *state_;
        configure(s);
        moveWaitTicks_ = 0;
        platform::seedRandom(setup_.seed);
        s.level = 0;
        newGame(s);

        AutoplayResult result;
        result.pieces = 1;
        beginPiece(s, result.pieces);
        int lastY = s.pieceY;
        std::uint32_t now = kStartMs;
        while (result.frames < setup_.maxFrames && gameRunning(s) && s.gameOver == 0) {
            now += kFrameMs;
            clock_.now = now;
            ++result.frames;
            frame(s, now);
            if (s.pieceY < lastY) {
                ++result.pieces;
                beginPiece(s, result.pieces);
            }
            lastY = s.pieceY;
        }
        result.score = s.gameScore;
        result.level = s.level;
        result.jackpotPot = s.jackpotPot;
        result.lost = s.gameOver == 1;
        result.won = !gameRunning(s);
        result.wellHash = gridHash(s.well);
        return result;
    }

private:
    struct Plan {
        int turns = 0;
        int targetX = 0;
        bool swap = false;
        bool armed = false;
        int moveTries = 0;
    };

    void configure(GameState& s) {
        clock_.now = kStartMs;
        s.playServices = &clock_;
        s.tutorialPage = kTutorialPageCount;
        s.gameMode = setup_.mode;
        s.fallMode = setup_.fallMode;
        s.keyRepeat = 0;
        s.timeLimit = setup_.timeLimit;
        s.risePaceChoice = setup_.risePaceChoice;
        s.rubbleDepthChoice = setup_.rubbleDepthChoice;
        s.holdOption = setup_.swapEvery > 0 ? 1 : 0;
        s.classicHoldOption = 1; // the games were pinned with the first hold
        s.timerStamps.fill(kStartMs);
    }

    // One frame as the screen flow runs it: the bot's input, play, the
    // clock, then every key and control is let go.
    void frame(GameState& s, std::uint32_t now) {
        const int xBefore = s.pieceX;
        notePlayKeysHeld(s.playKeys, PlayActionSet{}); // last frame's tap let go
        const bool moved = giveInput(s);
        handlePlayInput(s, now);
        if (playIsLive(s)) {
            const std::uint32_t fortyMsBefore = tickStamp(s, PlayClockTick::fortyMs);
            advancePlayClock(s, now);
            if (moveWaitTicks_ > 0 && tickStamp(s, PlayClockTick::fortyMs) != fortyMsBefore) {
                --moveWaitTicks_;
            }
        }
        if (moved && s.pieceX == xBefore) {
            plan_.targetX = s.pieceX; // blocked: give up the rest of the way
        }
        for (std::int32_t* flag : {&s.leftClickFlag, &s.rightClickFlag, &s.middleClickFlag,
                                   &s.wheelUpFlag, &s.wheelDownFlag, &s.swapClickFlag}) {
            *flag = 0;
        }
        s.playKeys.keysHeld.reset();
    }

    void tap(GameState& s, PlayAction action, std::int32_t& flag) {
        if (setup_.mouse) {
            flag = 1;
        } else {
            s.playKeys.keysHeld.set(playActionIndex(action));
        }
    }

    // Returns true when a sideways move was asked for.
    bool giveInput(GameState& s) {
        if (plan_.swap) {
            plan_.swap = false;
            tap(s, PlayAction::hold, s.swapClickFlag);
            return false;
        }
        if (plan_.turns > 0) {
            --plan_.turns;
            tap(s, PlayAction::turn, s.wheelUpFlag);
            return false;
        }
        if (s.pieceX != plan_.targetX && plan_.moveTries < 24) {
            if (moveWaitTicks_ != 0) {
                return false;
            }
            ++plan_.moveTries;
            moveWaitTicks_ = kMoveWaitTicks;
            const bool left = plan_.targetX < s.pieceX;
            tap(s, left ? PlayAction::moveLeft : PlayAction::moveRight,
                left ? s.leftClickFlag : s.rightClickFlag);
            return true;
        }
        if (setup_.armTees && s.gameMode == 0 && s.currentPieceIndex == 3) {
            if (!plan_.armed) {
                plan_.armed = true;
                s.playKeys.keysHeld.set(playActionIndex(PlayAction::armTeeTurn));
            }
            return false;
        }
        tap(s, PlayAction::softDrop, s.middleClickFlag);
        return false;
    }

    void beginPiece(GameState& s, int pieceNumber) {
        plan_ = Plan{};
        plan_.swap = setup_.swapEvery > 0 && pieceNumber % setup_.swapEvery == 0;
        choosePlacement(s);
    }

    // The first occupied row of every column, the current piece left out.
    void readStack(const GameState& s) {
        for (int row = 0; row < kWellRows; ++row) {
            for (int col = 0; col < kWellColumns; ++col) {
                occupied_[row][col] = s.well.at(row, col) != kEmptyCell;
            }
        }
        for (int j = 0; j < PieceGrid::kSide; ++j) {
            for (int i = 0; i < PieceGrid::kSide; ++i) {
                const int row = s.pieceY + j;
                const int col = s.pieceX + 1 + i;
                if (isWellKind(s.currentPiece.cell(i, j)) && isInsideWell(row, col) &&
                    s.well.at(row, col) == s.currentPiece.cell(i, j)) {
                    occupied_[row][col] = false;
                }
            }
        }
        for (int col = 0; col < kWellColumns; ++col) {
            top_[col] = kFloorRow;
            for (int row = 0; row < kWellRows; ++row) {
                if (occupied_[row][col]) {
                    top_[col] = row;
                    break;
                }
            }
        }
        for (int row = 0; row < kWellRows; ++row) {
            fill_[row] = 0;
            for (int col = kFirstPlayColumn; col <= kLastPlayColumn; ++col) {
                fill_[row] += occupied_[row][col] ? 1 : 0;
            }
        }
    }

    // Score of `picture` dropped straight down with its box at column x, or
    // false when it does not fit there.
    bool scorePlacement(const PieceGrid& picture, int x, int& score) const {
        int y = kWellRows;
        bool any = false;
        std::array<int, 4> bottom{-1, -1, -1, -1};
        int highest = PieceGrid::kSide;
        for (int i = 0; i < PieceGrid::kSide; ++i) {
            for (int j = 0; j < PieceGrid::kSide; ++j) {
                if (isBlockKind(picture.cell(i, j))) {
                    bottom[static_cast<std::size_t>(i)] = j;
                    highest = j < highest ? j : highest;
                }
            }
            const int b = bottom[static_cast<std::size_t>(i)];
            if (b < 0) {
                continue;
            }
            const int col = x + 1 + i;
            if (col < kFirstPlayColumn || col > kLastPlayColumn) {
                return false;
            }
            any = true;
            const int landing = top_[col] - 1 - b;
            y = landing < y ? landing : y;
        }
        if (!any || y < 0) {
            return false;
        }
        int holes = 0;
        std::array<int, kWellRows> added{};
        for (int i = 0; i < PieceGrid::kSide; ++i) {
            const int b = bottom[static_cast<std::size_t>(i)];
            if (b < 0) {
                continue;
            }
            holes += top_[x + 1 + i] - 1 - (y + b);
            for (int j = 0; j < PieceGrid::kSide; ++j) {
                if (isWellKind(picture.cell(i, j))) {
                    ++added[static_cast<std::size_t>(y + j)];
                }
            }
        }
        int lines = 0;
        for (int row = y; row < y + PieceGrid::kSide && row <= kLastPlayRow; ++row) {
            if (fill_[row] + added[static_cast<std::size_t>(row)] == 12) {
                ++lines;
            }
        }
        score = 60 * lines - 40 * holes + 5 * (y + highest);
        return true;
    }

    void choosePlacement(GameState& s) {
        readStack(s);
        const PieceGrid original = s.currentPiece;
        const int turnsToTry = s.currentRotationBox == 3 ? 4 : (s.currentRotationBox == 4 ? 2 : 1);
        int best = -1'000'000;
        plan_.targetX = s.pieceX;
        for (int turns = 0; turns < turnsToTry; ++turns) {
            for (int x = -3; x <= kLastPlayColumn; ++x) {
                int score = 0;
                if (scorePlacement(s.currentPiece, x, score) && score > best) {
                    best = score;
                    plan_.turns = turns;
                    plan_.targetX = x;
                }
            }
            rotateCounterClockwise(s);
        }
        s.currentPiece = original;
    }

    static constexpr int kMoveWaitTicks = 3;

    AutoplaySetup setup_;
    SimulatedClockServices clock_;
    int moveWaitTicks_ = 0;
    std::unique_ptr<GameState> state_;
    Plan plan_;
    bool occupied_[kWellRows][kWellColumns] = {};
    int top_[kWellColumns] = {};
    int fill_[kWellRows] = {};
};

} // namespace plorix::test
