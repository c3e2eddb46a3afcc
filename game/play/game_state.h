#pragma once
// The one record of the game's state. The game keeps a single process-wide
// instance that is never copied; the rules take it by reference so tests can
// run on their own. Counters and flags are signed 32-bit integers.

#include "game/play/piece_grid.h"
#include "game/play/well.h"

#include <cstdint>

namespace plorix {

class PieceEffectSink;

struct GameState {
    GameState() = default;
    GameState(const GameState&) = delete;
    GameState& operator=(const GameState&) = delete;

    // --- Well -----------------------------------------------------------

    /// The well: 0 empty, -1 wall or floor, 65 to 74 the kinds 'A' to 'J'.
    Well well{};
    /// 1 while a removal flash shows on a cell, 0 or -1 otherwise.
    FlashGrid flashGrid{};
    /// 1 for each starting rubble cell that mode 3 asks to remove.
    RubbleMarks rubbleMarks{};

    // --- Pieces ---------------------------------------------------------

    /// The falling piece: picture, index (selects the landing effect) and
    /// turning square (2, 3 or 4).
    PieceGrid currentPiece{};
    PieceIndex currentPieceIndex = 0;
    std::int32_t currentRotationBox = 0;

    /// The next piece, shown beside the well.
    PieceGrid previewPiece{};
    PieceIndex previewPieceIndex = 0;
    std::int32_t previewRotationBox = 0;

    /// The held piece; meaningful only while `heldFilled` is 1. Its index
    /// travels with it, so a held special cell keeps its effect.
    PieceGrid heldPiece{};
    PieceIndex heldPieceIndex = 0;
    std::int32_t heldRotationBox = 0;
    /// 1 once a piece has been put into the held slot in this game.
    std::int32_t heldFilled = 0;

    /// Position of the current piece's box: box cell (i, j) lies on well
    /// row pieceY + j, column pieceX + 1 + i.
    std::int32_t pieceX = 0;
    std::int32_t pieceY = 0;
    /// 0 to 24: how far below row pieceY the piece is drawn in smooth fall.
    std::int32_t subRowOffsetPx = 0;

    // --- Game set-up and input --------------------------------------------

    /// Mode of the running game, 0 to 4.
    GameMode gameMode = 0;
    /// Last game key code from the input mapping, -1 for none; play
    /// consumes a key by setting it back to -1.
    std::int32_t currentKeyCode = -1;
    /// Mode 4: previews drawn since the last cleared row.
    std::int32_t piecesSinceClear = 0;

    // --- Effects ----------------------------------------------------------

    /// Receives piece turns and stamps for their visual effects; not owned,
    /// may be null (no effects), must outlive its use here.
    PieceEffectSink* pieceEffects = nullptr;
};

} // namespace plorix
