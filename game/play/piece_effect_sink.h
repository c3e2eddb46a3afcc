#pragma once
// The moments of piece handling that carry a visual effect: a turn of the
// current piece and the writing of it into the well. The rules only report
// them; whoever draws the effects listens. Reporting changes nothing in the
// game state.

#include "game/play/piece_grid.h"

namespace plorix {

struct GameState;

/// Which way a turn went. The same picture can come out of a turn either
/// way (a straight bar of three), while its cells travel differently.
enum class TurnDirection { clockwise, counterClockwise };

class PieceEffectSink {
public:
    virtual ~PieceEffectSink() = default;

    /// Called after every turn of the current piece in either direction,
    /// whatever its box, including the turns that undo a blocked turn.
    /// `before` is the picture the piece had before this turn; `state`
    /// already holds the turned picture; `direction` is the way it turned.
    virtual void pieceTurned(const GameState& state, const PieceGrid& before,
                             TurnDirection direction) = 0;

    /// Called by every write of the current piece into the well, before any
    /// cell is written, so the well still shows what lies under the piece.
    virtual void pieceStamping(const GameState& state) = 0;

protected:
    PieceEffectSink() = default;
    PieceEffectSink(const PieceEffectSink&) = default;
    PieceEffectSink& operator=(const PieceEffectSink&) = default;
};

} // namespace plorix
