// The peg board as a screen on the generated data: opened through the main
// menu's hidden spot, played with the pointer through the frame's board
// step, drawn with its pegs and pointer, left with its back button.

#include "game/layout/pegboard_layout.h"
#include "game/layout/title_layout.h"
#include "game/media/sheet_drawing.h"
#include "game/screens/peg_board_screen.h"
#include "tests/game/support/title_screen_fixture.h"

#include <gtest/gtest.h>

namespace plorix::testing {
namespace {

namespace pegs = layout::pegboard;

constexpr layout::LayoutPoint kPegBoardSpotAt{640, 450};
constexpr layout::LayoutPoint kBackAt{770, 575};

class PegBoardScreenTest : public TitleScreenTest {
protected:
    /// The pointer over board cell (column, row), the left button as given,
    /// through the board's frame step.
    void pointAtCell(int column, int row, bool leftDown) {
        state().mouseX = pegs::kGridHit.left + pegs::kBandPx * column + pegs::kBandPx / 2;
        state().mouseY = pegs::kGridHit.top + pegs::kBandPx * row + pegs::kBandPx / 2;
        state().mouseButton[0] = leftDown ? kMouseButtonPressed : 0;
        pegBoardClickStep(world_);
    }

    [[nodiscard]] std::vector<Uint32> drawnBoard(const layout::LayoutRect& area) {
        drawPass([this] { drawPegBoard(world_); });
        return pixelsOf(area);
    }
};

TEST_F(PegBoardScreenTest, HiddenSpotOpensTheBoardInItsStartPositionAndBackLeavesIt) {
    world_.pegBoard.board.fill(kPegEmptyHole); // a board left from an earlier visit
    click(kPegBoardSpotAt.x, kPegBoardSpotAt.y);
    EXPECT_EQ(state().screenMode, kScreenModePegBoard);
    EXPECT_EQ(state().menuPage, kMenuPagePegBoardScreen);
    EXPECT_EQ(pictureIn(world_.resources.textures.screenPicture), "credits.png");
    EXPECT_EQ(pegCount(world_.pegBoard), 32) << "opening restores the start position";

    click(kBackAt.x, kBackAt.y);
    EXPECT_EQ(state().screenMode, kScreenModeTitle);
    EXPECT_EQ(state().menuPage, kMenuPageMain);
    EXPECT_EQ(pictureIn(world_.resources.textures.screenPicture), "titel_2_en.png");
}

// The backdrop is the same in both languages and carries no words: the
// rules and the back button's caption come from the board picture.
TEST_F(PegBoardScreenTest, TheRulesAndTheBackCaptionAreDrawnOverTheBackdrop) {
    click(kPegBoardSpotAt.x, kPegBoardSpotAt.y);
    ASSERT_EQ(state().screenMode, kScreenModePegBoard);
    state().mouseX = 600;
    state().mouseY = 20;
    for (const layout::LayoutRect& area : {pegs::kRulesPanel, layout::title::kBackCaptionArea}) {
        drawPass([&] {
            drawCell(world_.resources.sprite, world_.resources.textures.screenPicture,
                     {0, 0, 800, 600}, {0, 0});
        });
        const std::vector<Uint32> backdropOnly = pixelsOf(area);
        EXPECT_NE(drawnBoard(area), backdropOnly) << area.left << ", " << area.top;
    }
}

TEST_F(PegBoardScreenTest, HiddenSpotWaitsWhileANameIsAwaited) {
    state().newHighscore = 1;
    click(kPegBoardSpotAt.x, kPegBoardSpotAt.y);
    EXPECT_EQ(state().screenMode, kScreenModeTitle);
}

TEST_F(PegBoardScreenTest, AJumpIsDrawnAndThePointerShowsTheHand) {
    click(kPegBoardSpotAt.x, kPegBoardSpotAt.y);
    ASSERT_EQ(state().screenMode, kScreenModePegBoard);
    const layout::LayoutPoint centre = pegs::pegAt(3, 3);
    const layout::LayoutRect centreCell{centre.x, centre.y, centre.x + 46, centre.y + 48};
    const layout::LayoutRect pointerArea{500, 500, 600, 590};

    state().mouseX = 550;
    state().mouseY = 540;
    const std::vector<Uint32> emptyCentre = drawnBoard(centreCell);
    const std::vector<Uint32> plainPointer = drawnBoard(pointerArea);

    pointAtCell(3, 1, true); // pick up
    pointAtCell(3, 1, false);
    ASSERT_EQ(world_.pegBoard.holdState, kHandHoldingPeg);
    state().mouseX = 550;
    state().mouseY = 540;
    EXPECT_NE(drawnBoard(pointerArea), plainPointer) << "the hand holding a peg";

    pointAtCell(3, 3, true); // jump into the centre
    pointAtCell(3, 3, false);
    ASSERT_EQ(world_.pegBoard.at({3, 3}), kPegCell);
    ASSERT_EQ(world_.pegBoard.holdState, kHandOverPeg);
    state().mouseX = 790;
    state().mouseY = 20; // the pointer away from the centre
    world_.pegBoard.holdState = kHandEmpty;
    EXPECT_NE(drawnBoard(centreCell), emptyCentre) << "a peg now stands in the centre";
}

} // namespace
} // namespace plorix::testing
