/*
 * Checks a piece's way through the game state: a random index fills the preview, promotion makes
 * the preview current at the spawn and writes it into the well, and holding exchanges pieces with
 * the held slot. Picture, turning square and index must stay together on that way, so the tests
 * compare all three. Collision, landing, stamping and erasing are checked on small wells set up by
 * hand. Random draws come from a generator with program-wide state, so tests that predict them
 * depend on the order of seeding and drawing.
 */
#include "game/play/pieces.h"
#include "game/play/shape_table.h"
#include "piece_test_support.h"
#include "platform/random.h"

#include <gtest/gtest.h>
#include <set>
#include <string_view>
#include <vector>

namespace plorix {
namespace {

// A fixed seed gives the same pieces on each run. Tests that need a drawn value read it from the
// generator beforehand instead of writing it down as a constant.
constexpr unsigned kSeed = 20240613;

// The values the generator yields after seeding with `seed`.
std::vector<int> drawsAfterSeed(unsigned seed, int count) {
    // This moves the shared generator on by count draws, so a caller must seed again with the same
    // value before the code under test can meet these draws.
    platform::seedRandom(seed);
    std::vector<int> draws;
    for (int k = 0; k < count; ++k) {
        draws.push_back(platform::nextRandom());
    }
    return draws;
}

// Starts a game's pieces the way the front end does: a fresh well, the bar
// as preview, an empty hold, then the first promotion.
void startPieces(GameState& state, GameMode mode) {
    // The order matters: promotion draws according to the mode, takes its piece from the preview
    // and writes it into the well, so all three must be ready before the last call.
    state.gameMode = mode;
    resetWell(state.well);
    setPreviewToStartBar(state);
    emptyHeldSlot(state);
    promoteNextPiece(state);
}

// ---------------------------------------------------------------- spawning

TEST(PiecesSpawn, FirstPieceOfEveryGameIsTheBarAtTheSpawn) {
    // Mode 1 is left out because its bar may contain vanishing cells, so neither the fixed picture
    // nor the four written cells would hold there.
    for (const GameMode mode : {0, 2, 3, 4}) {
        SCOPED_TRACE(testing::Message() << "mode " << mode);
        platform::seedRandom(kSeed);
        GameState state;
        startPieces(state, mode);

        EXPECT_EQ(state.currentPiece.picture(), " A   A   A   A  ");
        EXPECT_EQ(state.currentPieceIndex, 0);
        EXPECT_EQ(state.currentRotationBox, 4);
        EXPECT_EQ(state.pieceX, 5);
        EXPECT_EQ(state.pieceY, 0);
        for (int row = 0; row < kWellRows; ++row) {
            for (int col = 0; col < kWellColumns; ++col) {
                // The bar fills box column 1 and the well column is pieceX + 1 + box column, so at
                // the spawn it stands in column 5 + 1 + 1 = 7, rows 0 to 3.
                const bool bar = col == 7 && row <= 3;
                EXPECT_EQ(state.well.at(row, col), bar ? 'A' : test::newWellCell(row, col))
                    << row << "," << col;
            }
        }
        EXPECT_LT(state.previewPieceIndex, ShapeTable::drawnIndexCount(mode));
        EXPECT_EQ(state.heldFilled, 0);
    }
}

// In mode 1 the first bar may carry vanishing cells; those stay empty in the
// well while the others are written.
TEST(PiecesSpawn, ModeOneBarLeavesItsVanishingCellsOutOfTheWell) {
    int vanishing = 0;
    for (unsigned seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        platform::seedRandom(seed);
        GameState state;
        startPieces(state, 1);
        for (int j = 0; j < 4; ++j) {
            // The arguments of cell are column, then row: this is box column 1, row j, which at
            // spawn row 0 lies over well row j. The well's at takes the row first.
            const char c = state.currentPiece.cell(1, j);
            ASSERT_TRUE(c == 'A' || c == 'K') << c;
            vanishing += c == 'K' ? 1 : 0;
            EXPECT_EQ(state.well.at(j, 7), c == 'A' ? 'A' : kEmptyCell);
        }
    }
    // Without at least one vanishing cell among the 160 looked at, the loop would never have
    // tested that such a cell stays out of the well.
    EXPECT_GT(vanishing, 0);
}

// -------------------------------------------------------------- collisions

TEST(PiecesCollision, EveryShapeFitsAtTheSpawnOfAnEmptyWell) {
    for (GameMode mode = 0; mode < kGameModeCount; ++mode) {
        for (PieceIndex index = 0; index < kPieceIndexCount; ++index) {
            GameState state;
            resetWell(state.well);
            const PieceShape shape = ShapeTable::lookup(mode, index);
            test::setCurrent(state, shape.picture.picture(), shape.rotationBox);
            EXPECT_FALSE(collides(state, kSpawnX, kSpawnY))
                << "mode " << mode << " index " << index;
        }
    }
}

// One position to test: x and y place the 4 by 4 box, whose cell at row r, column c lies over well
// row y + r, column x + 1 + c.
struct CollisionCase {
    std::string_view name;
    std::string_view picture;
    int x;
    int y;
    bool expected;
};

TEST(PiecesCollision, WallsFloorBlocksAndCellsOutsideTheGrid) {
    constexpr std::string_view kBar = " A   A   A   A  ";   // box column 1
    constexpr std::string_view kLying = "    AAAA        "; // box row 1
    // The bar's column is x + 2, so x = -1 and x = 10 put it in columns 1 and 12, the outermost
    // free ones, and one step further is wall. Downwards, y = 18 ends the bar in row 21, just
    // above the floor row 22. Columns below 0 or above 13 and rows above 0 or below 22 are outside
    // the grid and stop nothing.
    const CollisionCase cases[] = {
        {"bar next to the left wall", kBar, -1, 0, false},
        {"bar in the left wall", kBar, -2, 0, true},
        {"bar next to the right wall", kBar, 10, 0, false},
        {"bar in the right wall", kBar, 11, 0, true},
        {"bar on the floor", kBar, 5, 18, false},
        {"bar in the floor", kBar, 5, 19, true},
        {"lying bar in the floor", kLying, 3, 21, true},
        {"lying bar half above the grid", kLying, 3, -1, false},
        {"cell in column 0", "A               ", -1, 4, true},
        {"cell in column 13", "A               ", 12, 4, true},
        {"cell in row 22", "A               ", 3, 22, true},
        {"cell left of the grid", "A               ", -2, 4, false},
        {"cell right of the grid", "A               ", 13, 4, false},
        {"cell below the grid", "A               ", 3, 23, false},
        {"cell above the grid", "A               ", 3, -1, false},
        {"cell on a block", "A               ", 5, 10, true},
        {"vanishing cell on a block", "K               ", 5, 10, true},
        {"vanishing cell in the wall", "K               ", -1, 10, true},
        {"space on a block", " A              ", 5, 10, false},
    };
    for (const CollisionCase& c : cases) {
        SCOPED_TRACE(c.name);
        GameState state;
        resetWell(state.well);
        // With x = 5 and y = 10 the box's top-left cell lies exactly on this block; the last cases
        // use that to compare a block, a vanishing cell and a space in the same place.
        state.well.at(10, 6) = 'C';
        test::setCurrent(state, c.picture, 4);
        EXPECT_EQ(collides(state, c.x, c.y), c.expected);
    }
}

// Where the piece would land if it fell straight down: the same whether or
// not the piece is written in the well where it stands.
TEST(PiecesLanding, ThePieceLandsOnTheFirstObstacleBelowItsOwnCells) {
    constexpr std::string_view kBar = " A   A   A   A  ";
    constexpr std::string_view kTee = "    DDD  D      "; // stem down, box rows 1 and 2
    struct Case {
        const char* name;
        std::string_view picture;
        int x;
        int y;
        int landing;
    };
    // The block is at row 10, column 6. At x = 4 the bar stands in column 6 and its lowest cell
    // must stop in row 9, so y is 9 - 3 = 6. The tee at x = 3 has its right arm in column 6, one
    // row below y, so it stops at 8; at x = 4 its stem is there, two rows below y, so it stops at
    // 7.
    const Case cases[] = {
        {"bar onto the floor", kBar, 2, 0, 18},
        {"bar onto the block", kBar, 4, 0, 6},
        {"bar already resting on the block", kBar, 4, 6, 6},
        {"tee's right arm onto the block", kTee, 3, 2, 8},
        {"tee's stem onto the block", kTee, 4, 2, 7},
        {"bar beside the block", kBar, 3, 0, 18},
    };
    for (const Case& c : cases) {
        // A stamped piece occupies the very cells it is tested against, so landingRow must not
        // take them for an obstacle. Otherwise the written runs would give another row than the
        // unwritten ones.
        for (const bool written : {false, true}) {
            SCOPED_TRACE(testing::Message() << c.name << (written ? ", written" : ""));
            GameState state;
            resetWell(state.well);
            state.well.at(10, 6) = 'C';
            test::setCurrent(state, c.picture, 4);
            state.pieceX = c.x;
            state.pieceY = c.y;
            if (written) {
                stampPiece(state);
            }
            EXPECT_EQ(landingRow(state), c.landing);
        }
    }
}

// ------------------------------------------------------- stamping, erasing

TEST(PiecesStamp, StampWritesKindsButNotVanishingCells) {
    GameState state;
    resetWell(state.well);
    test::setCurrent(state, " K   B   A   B  ", 4);
    state.pieceX = 5;
    state.pieceY = 10;
    stampPiece(state);
    EXPECT_EQ(state.well.at(10, 7), kEmptyCell);
    EXPECT_EQ(state.well.at(11, 7), 'B');
    EXPECT_EQ(state.well.at(12, 7), 'A');
    EXPECT_EQ(state.well.at(13, 7), 'B');

    // The vanishing cell still stops the piece: a block under it collides.
    resetWell(state.well);
    // The current piece is still the one with the vanishing top cell. Asked for row 11, that cell
    // meets this block while the three others lie in rows 12 to 14, so it alone decides the
    // result.
    state.well.at(11, 7) = 'D';
    EXPECT_TRUE(collides(state, 5, 11));
    test::setCurrent(state, "     B   A   B  ", 4); // the same without the vanishing cell
    EXPECT_FALSE(collides(state, 5, 11));
}

TEST(PiecesStamp, EraseSkipsVanishingCellsAndSpaces) {
    GameState state;
    resetWell(state.well);
    test::setCurrent(state, " K   B   A   B  ", 4);
    state.pieceX = 5;
    state.pieceY = 10;
    stampPiece(state);
    // Both blocks are added after the stamp and inside the piece's box. An erase that cleared the
    // whole box, or each cell that isn't a space, would wipe one of them out.
    state.well.at(10, 7) = 'C'; // under the vanishing cell
    state.well.at(10, 6) = 'E'; // under a space
    erasePiece(state, state.pieceY, state.pieceX);
    EXPECT_EQ(state.well.at(10, 7), 'C');
    EXPECT_EQ(state.well.at(10, 6), 'E');
    for (int row = 11; row <= 13; ++row) {
        EXPECT_EQ(state.well.at(row, 7), kEmptyCell) << row;
    }
}

TEST(PiecesStamp, EraseUndoesStampForEveryShape) {
    for (GameMode mode = 0; mode < kGameModeCount; ++mode) {
        for (PieceIndex index = 0; index < kPieceIndexCount; ++index) {
            GameState state;
            resetWell(state.well);
            // This block lies beyond the piece's box, which covers rows 6 to 9 and columns 3 to 6,
            // and must survive both calls.
            state.well.at(20, 3) = 'F';
            const PieceShape shape = ShapeTable::lookup(mode, index);
            test::setCurrent(state, shape.picture.picture(), shape.rotationBox);
            state.pieceX = 2;
            state.pieceY = 6;
            stampPiece(state);
            // These cells lie under the first two columns of the box's top row. A nonzero sum
            // proves that the stamp wrote there; otherwise a stamp and an erase that both did
            // nothing would pass.
            EXPECT_NE(state.well.at(6, 3) + state.well.at(6, 4), 0);
            erasePiece(state, state.pieceY, state.pieceX);
            Well expected{};
            resetWell(expected);
            expected.at(20, 3) = 'F';
            EXPECT_EQ(state.well, expected) << "mode " << mode << " index " << index;
        }
    }
}

// Box cells outside the grid never collide, so a piece may stand partly
// outside; writing and erasing it must touch only cells inside.
TEST(PiecesStamp, CellsOutsideTheGridAreNeverWritten) {
    struct Case {
        std::string_view name;
        std::string_view picture;
        int x;
        int y;
    };
    const Case cases[] = {
        {"bar above the top", " A   A   A   A  ", 5, -2},
        {"cell left of the grid", "A               ", -2, 0},
        {"cell right of the grid", "A               ", 13, 22},
        {"cell below the grid", "A               ", 0, 23},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameState state;
        resetWell(state.well);
        // Two other grids of the state are zeroed here and compared at the end, so that a write
        // straying from the well into one of them is noticed.
        fillGrid(state.flashGrid, 0);
        fillGrid(state.rubbleMarks, 0);
        test::setCurrent(state, c.picture, 4);
        state.pieceX = c.x;
        state.pieceY = c.y;
        Well expected{};
        resetWell(expected);
        // With y = -2, box rows 0 and 1 fall above the grid and rows 2 and 3 land in well rows 0
        // and 1. In the other cases the only block is outside, so the well must stay as new.
        if (c.y == -2) { // the lower half of the bar lies inside
            expected.at(0, 7) = 'A';
            expected.at(1, 7) = 'A';
        }
        stampPiece(state);
        EXPECT_EQ(state.well, expected);
        erasePiece(state, c.y, c.x);
        Well empty{};
        resetWell(empty);
        EXPECT_EQ(state.well, empty);
        EXPECT_EQ(state.flashGrid, FlashGrid{});
        EXPECT_EQ(state.rubbleMarks, RubbleMarks{});
    }
}

// ---------------------------------------------------------------- drawing

TEST(PiecesRandom, RangeIsLowPlusDrawModuloWidth) {
    struct Range {
        int lo;
        int hi;
    };
    for (const Range range :
         {Range{0, 7}, Range{0, 10}, Range{63, 69}, Range{3, 6}, Range{-4, 4}}) {
        const std::vector<int> draws = drawsAfterSeed(kSeed, 3);
        platform::seedRandom(kSeed);
        for (const int r : draws) {
            // The high end is excluded: for 63..69 the width is 6, so a draw of 10 gives 63 + 10 %
            // 6 = 67, and 69 never comes up. Each call must use exactly one draw, or the later
            // comparisons would go out of step.
            EXPECT_EQ(randomInRange(range.lo, range.hi), range.lo + r % (range.hi - range.lo))
                << range.lo << ".." << range.hi;
        }
    }
}

TEST(PiecesRandom, EmptyRangeGivesItsLowEnd) {
    // A width of 0 would mean a division by zero in the modulo, and 9..2 has a negative width, so
    // both must be caught before the remainder is taken.
    EXPECT_EQ(randomInRange(5, 5), 5);
    EXPECT_EQ(randomInRange(9, 2), 9);
}

TEST(PiecesChoice, PreviewIndexCoversExactlyTheModeRange) {
    for (GameMode mode = 0; mode < kGameModeCount; ++mode) {
        SCOPED_TRACE(testing::Message() << "mode " << mode);
        platform::seedRandom(kSeed + static_cast<unsigned>(mode));
        GameState state;
        state.gameMode = mode;
        std::set<PieceIndex> seen;
        for (int k = 0; k < 2000; ++k) {
            chooseNextPiece(state);
            seen.insert(state.previewPieceIndex);
            const PieceShape shape = ShapeTable::lookup(mode, state.previewPieceIndex);
            // Picture and turning square must belong to the index just drawn, since promotion and
            // holding pass all three on together.
            ASSERT_EQ(state.previewPiece, shape.picture);
            ASSERT_EQ(state.previewRotationBox, shape.rotationBox);
        }
        std::set<PieceIndex> expected;
        // The counts are written out here and not asked from ShapeTable, so a change to the range
        // a mode draws from has to be made here too. Comparing whole sets catches an index that
        // never comes up as well as one beyond the range.
        const int count = mode == 2 ? 10 : (mode == 1 ? 8 : 7);
        for (PieceIndex index = 0; index < count; ++index) {
            expected.insert(index);
        }
        EXPECT_EQ(seen, expected);
    }
}

TEST(PiecesChoice, DrawingCountsTowardTheRiseInModeFour) {
    for (GameMode mode = 0; mode < kGameModeCount; ++mode) {
        GameState state;
        state.gameMode = mode;
        state.piecesSinceClear = 3;
        chooseNextPiece(state);
        EXPECT_EQ(state.piecesSinceClear, mode == 4 ? 4 : 3) << "mode " << mode;
    }
}

TEST(PiecesChoice, ModeOneTurnsAboutOneBlockInSevenIntoAVanishingCell) {
    platform::seedRandom(kSeed);
    GameState state;
    state.gameMode = 1;
    // Promotion takes what is in the preview, so the preview needs a first piece before the loop;
    // after that each promotion draws the next one.
    chooseNextPiece(state);
    int blocks = 0;
    int vanishing = 0;
    for (int k = 0; k < 3000; ++k) {
        promotePreviewToCurrent(state);
        for (const char c : state.currentPiece.picture()) {
            blocks += isBlockKind(c) ? 1 : 0;
            vanishing += c == kVanishingKind ? 1 : 0;
        }
    }
    // The vanishing cells must be counted among the blocks as well. Set against the ordinary
    // blocks alone, the same rate would be about 1/6, or 0.167, and miss the upper limit of about
    // 0.158.
    const double share = static_cast<double>(vanishing) / blocks;
    EXPECT_NEAR(share, 1.0 / 7.0, 0.015);
}

// A seeded game must replay: mode 1 takes one draw for each of the 16 box
// cells, spaces included, then one for the preview; other modes only one.
TEST(PiecesChoice, PromotionConsumesAFixedNumberOfDraws) {
    for (GameMode mode = 0; mode < kGameModeCount; ++mode) {
        SCOPED_TRACE(testing::Message() << "mode " << mode);
        const int used = mode == 1 ? 17 : 1;
        const std::vector<int> draws = drawsAfterSeed(kSeed, used + 1);
        platform::seedRandom(kSeed);
        GameState state;
        state.gameMode = mode;
        setPreviewToStartBar(state);
        promotePreviewToCurrent(state);
        // One value more than promotion may use was read in advance, so the last of them must come
        // next. In mode 1 draws[0] to draws[15] go to the box cells, draws[16] picks the preview
        // and draws[17] is left over.
        EXPECT_EQ(platform::nextRandom(), draws.back());
        EXPECT_EQ(state.previewPieceIndex,
                  draws[static_cast<std::size_t>(used - 1)] % ShapeTable::drawnIndexCount(mode));
    }
}

TEST(PiecesChoice, PromotionSpawnsWithoutTestingForCollision) {
    platform::seedRandom(kSeed);
    GameState state;
    resetWell(state.well);
    // Row 2 is filled from wall to wall, so the bar, which covers rows 0 to 3 at the spawn, is
    // certain to overlap it.
    for (int col = 1; col <= 12; ++col) {
        state.well.at(2, col) = 'C';
    }
    state.pieceX = 3;
    state.pieceY = 12;
    setPreviewToStartBar(state);
    promoteNextPiece(state);
    EXPECT_EQ(state.pieceX, 5);
    EXPECT_EQ(state.pieceY, 0);
    EXPECT_EQ(state.well.at(2, 7), 'A'); // written over the blocked cell
    EXPECT_EQ(state.well.at(2, 6), 'C');
}

// -------------------------------------------------------------- holding

class PiecesHold : public testing::Test {
protected:
    // The current piece is set by hand, without a draw, in mode 2, whose ten indexes include the
    // single special cells that the tests hold.
    void SetUp() override {
        state.gameMode = 2;
        resetWell(state.well);
        emptyHeldSlot(state);
        test::setCurrent(state, " D  EDE         ", 3);
        state.currentPieceIndex = 3;
    }

    // Fills the preview as a draw would, with picture, square and index from the same table entry,
    // but leaves the generator alone so that tests can count draws.
    void setPreview(PieceIndex index) {
        const PieceShape shape = ShapeTable::lookup(state.gameMode, index);
        state.previewPiece = shape.picture;
        state.previewRotationBox = shape.rotationBox;
        state.previewPieceIndex = index;
    }

    // swapPreviewAndHold works between the preview and the held slot only; unlike holdFallingPiece
    // it must not change the falling piece.
    void expectCurrentUntouched() const {
        EXPECT_EQ(state.currentPiece.picture(), " D  EDE         ");
        EXPECT_EQ(state.currentPieceIndex, 3);
        EXPECT_EQ(state.currentRotationBox, 3);
    }

    GameState state;
};

TEST_F(PiecesHold, FirstHoldTakesThePreviewAndDrawsAnother) {
    setPreview(kColourCellIndex);
    const std::vector<int> draws = drawsAfterSeed(kSeed, 2);
    platform::seedRandom(kSeed);
    swapPreviewAndHold(state);

    EXPECT_EQ(state.heldFilled, 1);
    EXPECT_EQ(state.heldPiece.picture(), "I               ");
    EXPECT_EQ(state.heldRotationBox, 2);
    EXPECT_EQ(state.heldPieceIndex, kColourCellIndex);
    EXPECT_EQ(state.previewPieceIndex, draws[0] % 10);
    EXPECT_EQ(platform::nextRandom(), draws[1]); // exactly one draw
    expectCurrentUntouched();
}

TEST_F(PiecesHold, SecondHoldExchangesAndDrawsNothing) {
    setPreview(kBombCellIndex);
    swapPreviewAndHold(state);
    // The first hold has replaced the preview with a drawn piece, so a known one is put there
    // before the exchange.
    setPreview(2);
    state.currentKeyCode = 40;
    const std::vector<int> draws = drawsAfterSeed(kSeed, 1);
    platform::seedRandom(kSeed);
    swapPreviewAndHold(state);

    EXPECT_EQ(platform::nextRandom(), draws[0]); // no draw
    EXPECT_EQ(state.currentKeyCode, 40);         // so no key discarded either
    EXPECT_EQ(state.heldFilled, 1);
    EXPECT_EQ(state.previewPiece.picture(), "H               ");
    EXPECT_EQ(state.previewRotationBox, 2);
    EXPECT_EQ(state.previewPieceIndex, kBombCellIndex);
    EXPECT_EQ(state.heldPiece.picture(), "CC   D   D      ");
    EXPECT_EQ(state.heldRotationBox, 3);
    EXPECT_EQ(state.heldPieceIndex, 2);
    expectCurrentUntouched();
}

// The index selects the landing effect, so it must travel with the picture:
// a held special cell comes back special, a held ordinary piece comes back
// ordinary even when the preview it replaces was special.
TEST_F(PiecesHold, IndexTravelsWithThePieceThroughTheHeldSlot) {
    platform::seedRandom(kSeed);
    setPreview(kMagicCellIndex);
    swapPreviewAndHold(state); // magic cell held
    setPreview(4);
    swapPreviewAndHold(state); // magic back in the preview, ordinary held
    promotePreviewToCurrent(state);
    EXPECT_EQ(state.currentPiece.picture(), "J               ");
    EXPECT_EQ(state.currentPieceIndex, kMagicCellIndex);

    // The promotion above drew a new preview. It is overwritten with a special cell, so that the
    // ordinary piece now in the held slot has a special one to change places with.
    setPreview(kColourCellIndex);
    swapPreviewAndHold(state); // ordinary back in the preview, colour held
    promotePreviewToCurrent(state);
    EXPECT_EQ(state.currentPiece.picture(), "EE   FF         ");
    EXPECT_EQ(state.currentPieceIndex, 4);
    EXPECT_EQ(state.currentRotationBox, 3);
    EXPECT_EQ(state.heldPieceIndex, kColourCellIndex);
}

TEST_F(PiecesHold, EmptyingTheSlotMakesTheNextHoldAFirstOne) {
    setPreview(1);
    swapPreviewAndHold(state);
    emptyHeldSlot(state);
    EXPECT_EQ(state.heldFilled, 0);
    // The first hold left a random piece in the preview, so the one to be held next is set
    // explicitly.
    setPreview(5);
    swapPreviewAndHold(state);
    EXPECT_EQ(state.heldPieceIndex, 5);
    EXPECT_EQ(state.heldPiece.picture(), " FF GG          ");
}

} // namespace
} // namespace plorix

namespace plorix {
namespace {

// Today's hold puts the falling piece aside, taken out of the well where it
// stood, and brings the preview (first hold) or the held piece (later) to
// the spawn; a piece is held once.
TEST_F(PiecesHold, HoldPutsTheFallingPieceAsideOncePerPiece) {
    // At this position the piece's middle block, box row 1 and column 1, lies in well row 10,
    // column 6, the cell checked after the hold. The sub-row offset is made nonzero so that its
    // reset can be seen.
    state.pieceX = 4;
    state.pieceY = 9;
    state.subRowOffsetPx = 10;
    stampPiece(state); // as row-by-row fall keeps it
    setPreview(2);
    const std::vector<int> draws = drawsAfterSeed(kSeed, 2);
    platform::seedRandom(kSeed);
    ASSERT_TRUE(holdFallingPiece(state));

    EXPECT_EQ(state.heldPiece.picture(), " D  EDE         ");
    EXPECT_EQ(state.heldPieceIndex, 3);
    EXPECT_EQ(state.heldRotationBox, 3);
    EXPECT_EQ(state.currentPiece.picture(), "CC   D   D      ") << "the preview came in";
    EXPECT_EQ(state.currentPieceIndex, 2);
    EXPECT_EQ(state.previewPieceIndex, draws[0] % 10) << "and a new one was drawn";
    EXPECT_EQ(state.pieceX, kSpawnX);
    EXPECT_EQ(state.pieceY, kSpawnY);
    EXPECT_EQ(state.subRowOffsetPx, 0);
    EXPECT_EQ(state.well.at(10, 6), kEmptyCell) << "the old place is empty";
    EXPECT_EQ(state.well.at(0, 6), 'C') << "the new piece is written at the spawn";

    // A copy of the piece serves twice: to show that the refused hold changes nothing, and later
    // that this same piece went into the held slot.
    const PieceGrid current = state.currentPiece;
    EXPECT_FALSE(holdFallingPiece(state)) << "once per piece";
    EXPECT_EQ(state.currentPiece, current);

    // The first hold has used up this piece's turn to be held. Clearing the mark by hand allows
    // another hold without promoting a piece, which would cost a draw and upset the count at the
    // end.
    state.holdUsed = 0; // the next piece
    ASSERT_TRUE(holdFallingPiece(state));
    EXPECT_EQ(state.currentPiece.picture(), " D  EDE         ") << "the held piece came back";
    EXPECT_EQ(state.currentPieceIndex, 3);
    EXPECT_EQ(state.heldPiece, current);
    EXPECT_EQ(state.heldPieceIndex, 2);
    // The first hold drew one new preview; the refused one and the exchange drew nothing, so the
    // second value is still to come.
    EXPECT_EQ(platform::nextRandom(), draws[1]) << "one draw in all";
}

} // namespace
} // namespace plorix
