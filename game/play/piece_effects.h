#pragma once
// The sparks of a turn and the dust of a landing: the piece effect sink that
// turns the reports of the rules into bursts of the particle system, in the
// coordinates of the play screen. It changes nothing in the game state.

#include "game/play/piece_effect_sink.h"

namespace plorix {

class ParticleSystem;

class PieceEffects final : public PieceEffectSink {
public:
    /// Requests its bursts from `particles` (not owned; null shows no
    /// effects). The system must outlive its use here or be replaced first.
    explicit PieceEffects(ParticleSystem* particles = nullptr) : particles_(particles) {}

    void setParticleSystem(ParticleSystem* particles) { particles_ = particles; }
    [[nodiscard]] ParticleSystem* particleSystem() const { return particles_; }

    /// A piece turning in a 3 or 4 box throws sparks from the first and the
    /// last of its cells (box scanned column by column) that move, each from
    /// the cell's new centre back towards its old one. A 2 box shows nothing.
    void pieceTurned(const GameState& state, const PieceGrid& before,
                     TurnDirection direction) override;

    /// Raises dust under the lowest cell of each box column that rests on
    /// something (a filled well cell, the walls or the floor); thicker while
    /// a drop goes on.
    void pieceStamping(const GameState& state) override;

private:
    ParticleSystem* particles_;
};

} // namespace plorix
