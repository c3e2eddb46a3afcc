/*
 * Moves the falling piece down one step at a time and settles it when the row below is blocked.
 * fallStep tries that row in the state itself, then either lands the piece or undoes the trial and
 * advances. pieceY, stepPhase and subRowOffsetPx carry the progress through a row from one call to
 * the next.
 */
#include "game/play/fall_step.h"

#include "game/play/colour_matching.h"
#include "game/play/game_over.h"
#include "game/play/next_piece.h"
#include "game/play/pieces.h"
#include "game/play/play_services.h"
#include "game/play/row_clearing.h"
#include "game/play/shape_table.h"
#include "game/play/special_cells.h"

#include <optional>

namespace plorix {
namespace {

constexpr std::int32_t kRowStartPhase = 0;
constexpr std::int32_t kBetweenRowsPhase = 2;
constexpr std::int32_t kSmoothStepPx = 2;
constexpr std::int32_t kRowHeightPx = 24;

// A single-kind T standing on its side points its stem down, unless that
// does not fit where it lies.
void turnUprightTee(GameState& state) {
    const PieceGrid before = state.currentPiece;
    if (state.currentPiece == kUprightTeeStemRight) {
        rotateClockwise(state);
    }
    if (state.currentPiece == kUprightTeeStemLeft) {
        rotateCounterClockwise(state);
    }
    if (collides(state, state.pieceX, state.pieceY)) {
        state.currentPiece = before;
    }
}

[[nodiscard]] std::optional<SoundEffect> landingSound(std::int32_t tileStyle) {
    if (tileStyle == 0 || tileStyle == 132) {
        return SoundEffect::AufschlN;
    }
    if (tileStyle == 66) {
        return SoundEffect::AufschlHohl;
    }
    if (tileStyle == 198) {
        return SoundEffect::AufschlGummi;
    }
    if (tileStyle >= 264) {
        return SoundEffect::Pling;
    }
    // The tile extra's style 33 ends up here, so its landings are silent.
    return std::nullopt;
}

void scoreLanding(GameState& state) {
    if ((state.gameMode == 1 || state.gameMode == 2) &&
        state.currentPieceIndex >= kColourCellIndex) {
        applySpecialCell(state);
    }
    if (state.gameMode == 2) {
        clearMatches(state);
    } else {
        clearFullRows(state);
        addDropBonus(state);
    }
}

void land(GameState& state) {
    // fallStep calls this with pieceY already moved into the blocked row, so the landing row is
    // the one above.
    --state.pieceY;
    ++state.piecesLanded;
    erasePiece(state, state.pieceY, state.pieceX);
    if (state.turnArmed == 1) {
        turnUprightTee(state);
    }
    state.turnArmed = 0;
    stampPiece(state);
    if (const std::optional<SoundEffect> sound = landingSound(tileStyleInPlay(state))) {
        playSound(state, *sound);
    }
    scoreLanding(state);
    // Tested after scoring, so rows cleared by this landing do not save the game.
    if (state.pieceY == 0) {
        loseGame(state);
        playSound(state,
                  randomInRange(0, 2) == 0 ? SoundEffect::Erniedrigend : SoundEffect::GameOver);
        return;
    }
    nextPiece(state);
}

} // namespace

bool fallStep(GameState& state) {
    erasePiece(state, state.pieceY, state.pieceX);
    if (state.stepPhase == kRowStartPhase) {
        ++state.pieceY;
    }
    if (collides(state, state.pieceX, state.pieceY)) {
        land(state);
        return true;
    }
    if (state.stepPhase == kRowStartPhase) {
        // Takes back the trial move: the row below is free, but the piece enters it only with the
        // last step of this row.
        --state.pieceY;
        state.stepPhase = kBetweenRowsPhase;
    }
    // If a drop begins at offset 10, fallMode 2 takes the other branch: the piece enters the row
    // already tested and the offset returns to 0.
    if (state.fallMode == kFallModeSmooth && state.subRowOffsetPx < kRowHeightPx) {
        state.subRowOffsetPx += kSmoothStepPx;
    } else {
        ++state.pieceY;
        state.subRowOffsetPx = 0;
        state.stepPhase = kRowStartPhase;
    }
    return false;
}

} // namespace plorix
