/*
 * Checks turns of the current piece and the reports that turning and stamping send to a
 * PieceEffectSink. The turn tests put a picture and its turning square into a GameState, turn it
 * and compare whole pictures, first for drawn examples and then for the shapes ShapeTable gives
 * for each mode. The effect tests attach a RecordingSink to state.pieceEffects before they act,
 * because it only sees what happens from then on, and afterwards read back what it stored. A
 * picture is 16 characters, four rows of four from the top, with a space for no block.
 */
#include "game/play/piece_effect_sink.h"
#include "game/play/pieces.h"
#include "game/play/shape_table.h"
#include "piece_test_support.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <string_view>
#include <vector>

namespace plorix {
namespace {

struct TurnCase {
    std::string_view name;
    std::string_view picture;
    int box;
    bool clockwise;
    std::string_view expected;
};

// Inside the top-left square of side box, a clockwise turn takes row r, column c to row c, column
// box - 1 - r. In the two-kind square with box 3, G at (0,0) goes to (0,2) and B at (1,0) to
// (0,1). The bar in box 4 is an exception: lying in row 1 it stands up in column 1, where the
// formula would give column 2.
TEST(PiecesTurn, EachBoxSizeTurnsAsDrawn) {
    const TurnCase cases[] = {
        {"bar of three cw", " B   B   B      ", 3, true, "    BBB         "},
        {"bar of three ccw", " B   B   B      ", 3, false, "    BBB         "},
        {"T cw", " D  DDD         ", 3, true, " D   DD  D      "},
        {"T ccw", " D  DDD         ", 3, false, " D  DD   D      "},
        {"bar of four cw", " A   A   A   A  ", 4, true, "    AAAA        "},
        {"bar of four ccw", " A   A   A   A  ", 4, false, "    AAAA        "},
        {"lying bar of four back", "    ABAB        ", 4, true, " A   B   A   B  "},
        {"square cw", "GG  GG          ", 2, true, "GG  GG          "},
        {"square ccw", "GG  GG          ", 2, false, "GG  GG          "},
        {"single cell", "I               ", 2, true, "I               "},
        {"two-kind square cw", "GE  BG          ", 3, true, " BG  GE         "},
        {"two-kind square ccw", "GE  BG          ", 3, false, "    EG  GB      "},
        {"vanishing cell turns along", " K  EDE         ", 3, true, " E   DK  E      "},
        {"outside the square stays cw", "A  B   C   DEFGH", 3, true, "  AB   C   DEFGH"},
        {"outside the square stays ccw", "A  B   C   DEFGH", 3, false, "   B   CA  DEFGH"},
    };
    for (const TurnCase& c : cases) {
        SCOPED_TRACE(c.name);
        GameState state;
        test::setCurrent(state, c.picture, c.box);
        // A turn must leave the position alone. The two values differ from each other and from the
        // spawn, so a reset or a mix-up would show.
        state.pieceX = 4;
        state.pieceY = 7;
        if (c.clockwise) {
            rotateClockwise(state);
        } else {
            rotateCounterClockwise(state);
        }
        EXPECT_EQ(state.currentPiece.picture(), c.expected);
        EXPECT_EQ(state.currentRotationBox, c.box);
        EXPECT_EQ(state.pieceX, 4);
        EXPECT_EQ(state.pieceY, 7);
    }
}

TEST(PiecesTurn, UprightTeePicturesMatchTheTurnedT) {
    GameState state;
    test::setCurrent(state, " D  DDD         ", 3);
    rotateClockwise(state);
    EXPECT_EQ(state.currentPiece, kUprightTeeStemRight);
    test::setCurrent(state, " D  DDD         ", 3);
    rotateCounterClockwise(state);
    EXPECT_EQ(state.currentPiece, kUprightTeeStemLeft);
}

// Every shape of every mode: a turn and the opposite turn cancel, four turns
// come back round, the bar comes back after two, and no block is lost.
TEST(PiecesTurn, TurnsOfEveryShapeComeBackRound) {
    for (GameMode mode = 0; mode < kGameModeCount; ++mode) {
        for (PieceIndex index = 0; index < kPieceIndexCount; ++index) {
            SCOPED_TRACE(testing::Message() << "mode " << mode << " index " << index);
            const PieceShape shape = ShapeTable::lookup(mode, index);
            GameState state;
            state.currentPiece = shape.picture;
            state.currentRotationBox = shape.rotationBox;

            rotateClockwise(state);
            const std::string turned(state.currentPiece.picture());
            // The picture has a fixed length, so an equal number of spaces means an equal number
            // of blocks. Their kinds are covered by the comparison after the turn back.
            EXPECT_EQ(
                std::count(turned.begin(), turned.end(), ' '),
                std::count(shape.picture.picture().begin(), shape.picture.picture().end(), ' '));
            rotateCounterClockwise(state);
            EXPECT_EQ(state.currentPiece, shape.picture);

            // The bar in box 4 only alternates between upright and lying, so two turns one way
            // restore it. For the other shapes four turns are enough, also for those that look the
            // same sooner.
            const int turnsRound = shape.rotationBox == 4 ? 2 : 4;
            for (int k = 0; k < turnsRound; ++k) {
                rotateCounterClockwise(state);
            }
            EXPECT_EQ(state.currentPiece, shape.picture);
        }
    }
}

class RecordingSink final : public PieceEffectSink {
public:
    struct Turn {
        std::string before;
        std::string after;
        TurnDirection direction;
    };
    void pieceTurned(const GameState& state, const PieceGrid& before,
                     TurnDirection direction) override {
        turns.push_back(
            {std::string(before.picture()), std::string(state.currentPiece.picture()), direction});
    }
    void pieceStamping(const GameState& state) override {
        // A box column lies in well column pieceX + 1 + box column, so + 2 reads under box column
        // 1, where the upright bar has its top cell: pieceX 5 gives column 7.
        wellUnderPieceAtStamp.push_back(state.well.at(state.pieceY, state.pieceX + 2));
    }
    std::vector<Turn> turns;
    std::vector<std::int32_t> wellUnderPieceAtStamp;
};

TEST(PiecesEffects, EveryTurnIsReportedWithThePictureBefore) {
    GameState state;
    RecordingSink sink;
    state.pieceEffects = &sink;
    test::setCurrent(state, " A   A   A   A  ", 4);
    rotateClockwise(state);
    rotateCounterClockwise(state);
    // Setting the piece directly reports nothing, so only the three turns leave entries.
    test::setCurrent(state, "GG  GG          ", 2);
    rotateClockwise(state); // reported; the listener decides that it shows nothing

    ASSERT_EQ(sink.turns.size(), 3U);
    EXPECT_EQ(sink.turns[0].before, " A   A   A   A  ");
    EXPECT_EQ(sink.turns[0].after, "    AAAA        ");
    EXPECT_EQ(sink.turns[1].before, "    AAAA        ");
    EXPECT_EQ(sink.turns[1].after, " A   A   A   A  ");
    EXPECT_EQ(sink.turns[2].before, "GG  GG          ");
    EXPECT_EQ(sink.turns[0].direction, TurnDirection::clockwise);
    EXPECT_EQ(sink.turns[1].direction, TurnDirection::counterClockwise);
    EXPECT_EQ(sink.turns[2].direction, TurnDirection::clockwise);
}

TEST(PiecesEffects, StampIsReportedBeforeTheCellsAreWritten) {
    GameState state;
    resetWell(state.well);
    RecordingSink sink;
    state.pieceEffects = &sink;
    test::setCurrent(state, " A   A   A   A  ", 4);
    state.pieceX = 5;
    state.pieceY = 0;
    stampPiece(state);
    erasePiece(state, state.pieceY, state.pieceX);

    ASSERT_EQ(sink.wellUnderPieceAtStamp.size(), 1U); // erasing reports nothing
    // If the report came after the writing, this cell would already hold 'A'.
    EXPECT_EQ(sink.wellUnderPieceAtStamp[0], kEmptyCell);
    EXPECT_TRUE(sink.turns.empty());
}

} // namespace
} // namespace plorix
