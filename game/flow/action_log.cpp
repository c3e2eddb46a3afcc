/*
 * Works out the player's actions by comparing two copies of the game state, so the play code need
 * not report them. Several lines can come from one comparison.
 */
#include "game/flow/action_log.h"

namespace plorix {

ActionSnapshot actionSnapshotOf(const GameState& state) {
    ActionSnapshot snapshot;
    // A finished game still on the game screen does not count as playing.
    snapshot.playing = state.screenMode == kScreenModeGame && state.gameOver == 0;
    snapshot.pieceX = state.pieceX;
    snapshot.pieceY = state.pieceY;
    snapshot.piecesLanded = state.piecesLanded;
    snapshot.piece = state.currentPiece;
    snapshot.pieceIndex = state.currentPieceIndex;
    snapshot.heldFilled = state.heldFilled;
    snapshot.heldPiece = state.heldPiece;
    snapshot.paused = state.paused;
    return snapshot;
}

void logActions(const ActionSnapshot& before, const ActionSnapshot& after, std::uint32_t nowMs,
                std::FILE* out) {
    // Requiring play on both sides keeps the jump in values at a game's start or end from being
    // logged as actions.
    if (out == nullptr || !before.playing || !after.playing) {
        return;
    }
    const unsigned long ms = nowMs;
    const bool held = after.heldFilled != before.heldFilled || after.heldPiece != before.heldPiece;
    const bool landed = after.piecesLanded != before.piecesLanded;
    // A landing or a hold can bring in another piece, whose column says nothing about a move:
    // going from 7 to 4 that way would read "move -3".
    if (!landed && !held && after.pieceX != before.pieceX) {
        std::fprintf(out, "action %lu move %d\n", ms, after.pieceX - before.pieceX);
    }
    // The same piece index with a different grid is taken as a turn.
    if (!landed && !held && after.pieceIndex == before.pieceIndex && after.piece != before.piece) {
        std::fprintf(out, "action %lu turn\n", ms);
    }
    if (!landed && after.pieceY > before.pieceY) {
        std::fprintf(out, "action %lu fall %d\n", ms, after.pieceY - before.pieceY);
    }
    if (landed) {
        std::fprintf(out, "action %lu land\n", ms);
    }
    if (held) {
        std::fprintf(out, "action %lu hold\n", ms);
    }
    if (after.paused != before.paused) {
        std::fprintf(out, "action %lu pause %s\n", ms, after.paused != 0 ? "on" : "off");
    }
    std::fflush(out);
}

} // namespace plorix
