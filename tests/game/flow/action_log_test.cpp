/*
 * Checks the text that logActions derives from two snapshots of one game state. Each table row
 * edits a fresh running game, and linesFor captures the output through a temporary file and
 * returns it as a string. The comparison is exact, so wording, line order and the absence of extra
 * lines all count.
 */
#include "game/flow/action_log.h"

#include <cstdio>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace plorix {
namespace {

constexpr PieceGrid kBar = PieceGrid::fromPicture("    XXXX        ");
constexpr PieceGrid kBarUpright = PieceGrid::fromPicture(" X   X   X   X  ");

/// The lines logActions writes for the change `change` makes to a running
/// game with a bar at (4, 6), stamped 1234 ms.
std::string linesFor(const std::function<void(GameState&)>& change) {
    auto state = std::make_unique<GameState>();
    state->screenMode = kScreenModeGame;
    state->currentPiece = kBar;
    state->pieceX = 4;
    state->pieceY = 6;
    // Must come before the change runs, because both snapshots are taken from the same state
    // object.
    const ActionSnapshot before = actionSnapshotOf(*state);
    change(*state);
    std::FILE* out = std::tmpfile();
    logActions(before, actionSnapshotOf(*state), 1234, out);
    // A stream needs repositioning between writing and reading; without this the loop would also
    // start at the end of the text.
    std::rewind(out);
    std::string text;
    // Kept as int so that EOF stays distinct from every byte value.
    for (int c = std::fgetc(out); c != EOF; c = std::fgetc(out)) {
        text += static_cast<char>(c);
    }
    std::fclose(out);
    return text;
}

TEST(ActionLogTest, EachChangeOfTheRunningGameIsOneLine) {
    struct Case {
        const char* what;
        std::function<void(GameState&)> change;
        std::string lines;
    };
    // Numbers are differences from the start at (4, 6): column 3 gives move -1, row 9 gives fall
    // 3.
    const std::vector<Case> cases{
        {"nothing", [](GameState&) {}, ""},
        {"left", [](GameState& s) { s.pieceX = 3; }, "action 1234 move -1\n"},
        {"right twice", [](GameState& s) { s.pieceX = 6; }, "action 1234 move 2\n"},
        {"turn", [](GameState& s) { s.currentPiece = kBarUpright; }, "action 1234 turn\n"},
        {"fall", [](GameState& s) { s.pieceY = 9; }, "action 1234 fall 3\n"},
        {"move and fall",
         [](GameState& s) {
             s.pieceX = 5;
             s.pieceY = 7;
         },
         "action 1234 move 1\naction 1234 fall 1\n"},
        {"land: the next piece comes in at the top",
         [](GameState& s) {
             // Column, row and shape change too, yet a landing must hide them: no move 1, turn or
             // fall line may appear.
             ++s.piecesLanded;
             s.pieceY = 0;
             s.pieceX = 5;
             s.currentPiece = kBarUpright;
         },
         "action 1234 land\n"},
        {"land of a piece that had not fallen yet",
         [](GameState& s) {
             // The row stays at 6, so only the landed count can reveal this landing.
             ++s.piecesLanded;
             s.currentPiece = kBarUpright;
         },
         "action 1234 land\n"},
        {"hold",
         [](GameState& s) {
             s.heldFilled = 1;
             s.heldPiece = kBar;
         },
         "action 1234 hold\n"},
        {"hold of the falling piece: the next one at the top",
         [](GameState& s) {
             // As with a landing, the swapped-in piece's new shape and position must not be logged
             // as player moves.
             s.heldFilled = 1;
             s.heldPiece = s.currentPiece;
             s.currentPiece = kBarUpright;
             s.pieceY = 0;
             s.pieceX = 5;
         },
         "action 1234 hold\n"},
        {"pause", [](GameState& s) { s.paused = 1; }, "action 1234 pause on\n"},
        {"game over", [](GameState& s) { s.gameOver = 1; }, ""},
        {"back to the title", [](GameState& s) { s.screenMode = kScreenModeTitle; }, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(linesFor(c.change), c.lines) << c.what;
    }
}

} // namespace
} // namespace plorix
