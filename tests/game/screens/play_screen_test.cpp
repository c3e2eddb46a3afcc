// The play screen on the generated game data. Each check compares what the
// screen drew with a picture built by hand: the same screen without the
// item under test, with the item's source cell drawn over it at the place
// it belongs. Inside the well's window the frame picture is transparent,
// so an item under it looks the same as one drawn over it.

#include "game/layout/key_labels_layout.h"
#include "game/layout/play_words_layout.h"
#include "game/layout/sheet_layout.h"
#include "game/layout/well_layout.h"
#include "game/media/game_pictures.h"
#include "game/media/game_resources.h"
#include "game/play/new_game.h"
#include "game/play/play_conditions.h"
#include "game/saved/key_bindings.h"
#include "game/screens/play_screen.h"
#include "platform/random.h"
#include "tests/game/support/game_data_fixture.h"

#include <array>
#include <cstdlib>
#include <functional>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

namespace plorix {
namespace {

namespace play = layout::play;
namespace stones = layout::stones;
namespace bonus = layout::bonus;
namespace tiles = layout::tiles;
namespace well = layout::well;
namespace labels = layout::key_labels;
namespace rubble = layout::rubble;
namespace words = layout::play_words;

using layout::LayoutPoint;
using layout::LayoutRect;
using Handle = WindowsLayer::IDirect3DTexture9*;
using Area = std::vector<Uint32>;

/// A spot nothing else draws on, for the mouse pointer.
constexpr LayoutPoint kPointerParked{790, 580};
/// Where the preview and the held piece are drawn.
constexpr LayoutRect kPreviewsArea{play::kPreviewBox.left, play::kHeldBox.top, 800,
                                   play::kPreviewBox.bottom};
/// A part of the frame picture left of the well, where only the frame draws.
constexpr LayoutRect kFrameOnly{20, 262, 240, 350};

// The far edges are the corner plus the size and lie just outside the cell: a tile 46 wide at x =
// 100 runs from 100 to 146, and its last pixel column is 145.
[[nodiscard]] LayoutRect cellArea(LayoutPoint at, int w, int h) {
    return {at.x, at.y, at.x + w, at.y + h};
}

// The screen area of one stone at full size. The tests read back just this much, so that a
// neighbouring item cannot disturb the comparison.
[[nodiscard]] LayoutRect tileArea(LayoutPoint at) {
    return cellArea(at, stones::kTilePx, stones::kTilePx);
}

/// Pixels that differ between two areas of the same size.
[[nodiscard]] int differingPixels(const Area& a, const Area& b) {
    if (a.size() != b.size()) {
        return -1;
    }
    int count = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        // The whole 32-bit value is compared, the top byte included. The conditional binds before
        // the +=, so each unequal pair adds one.
        count += a[i] != b[i] ? 1 : 0;
    }
    return count;
}

// An area without pixels counts as black too, because the loop then finds nothing that speaks
// against it.
[[nodiscard]] bool allBlack(const Area& a) {
    for (const Uint32 p : a) {
        // The mask keeps the three colour bytes and drops the top byte, so 0xFF000000 and 0 are
        // both black.
        if ((p & 0x00FFFFFFU) != 0) {
            return false;
        }
    }
    return true;
}

// The fixture under the play screen tests. A typical test draws its expected picture first, while
// the item is still absent from the state, then puts the item into the state and draws again. As
// screen() draws whatever the state holds at that moment, the order of these steps matters.
class PlayScreenTest : public testing::GameDataTest {
protected:
    void SetUp() override {
        GameDataTest::SetUp();
        // A failed ASSERT in the base SetUp returns from that function alone. Without this check
        // the lines below would go on with a world that was not set up.
        if (HasFatalFailure()) {
            return;
        }
        GameState& s = world_.state;
        newGame(s);
        // No tutorial card lies over the screen unless a test sets this back to 0 and chooses a
        // page.
        s.tutorialSkipped = 1;
        // The pointer belongs to the picture, so it is parked away from the compared areas. Tests
        // about the pointer move it themselves.
        s.mouseX = kPointerParked.x;
        s.mouseY = kPointerParked.y;
        // Comes after newGame, so that pieces or blocks a new game may start with are gone and
        // each test begins with an empty board.
        emptyPlay();
    }

    /// An empty well with no flash, no falling, preview or held piece.
    void emptyPlay() {
        // Options, game mode, the pause and game-over flags and the rubble marks are left as they
        // are. A test that loops over cases and calls this at the end of a round has to set those
        // again itself.
        GameState& s = world_.state;
        resetWell(s.well);
        fillGrid(s.flashGrid, 0);
        s.currentPiece = PieceGrid{};
        s.previewPiece = PieceGrid{};
        s.heldPiece = PieceGrid{};
        // The tests reckon with this place: with the piece's box at x 3 and y 4, box cell (0, 0)
        // lies in row 4, column 4 of the well (see pieceCellAt).
        s.pieceX = 3;
        s.pieceY = 4;
        s.subRowOffsetPx = 0;
    }

    [[nodiscard]] Area area(const LayoutRect& r) const { return pixelsOf(r); }

    /// The play screen, then `over` (hand-drawn items), read back in `r`.
    [[nodiscard]] Area screen(const LayoutRect& r, const std::function<void()>& over = {}) {
        // The frame time is zero, so items that step by time stand still and two calls with the
        // same state can be compared. `over` runs within the same pass after the whole screen, so
        // what it draws lies on top.
        drawPass([&] {
            drawPlayScreen(world_, 0.0);
            // The default argument is an empty std::function, and calling one throws
            // std::bad_function_call.
            if (over) {
                over();
            }
        });
        return area(r);
    }

    /// Only `draw`, on black, read back in `r`.
    [[nodiscard]] Area alone(const LayoutRect& r, const std::function<void()>& draw) {
        // Nothing of the play screen is drawn first, so all that is expected in `r` must be put by
        // hand, the frame included. That makes this stricter than screen(): an item nobody listed
        // shows up as a difference.
        drawPass(draw);
        return area(r);
    }

    // Draws one source cell with its upper left corner at (x, y). The scale grows or shrinks the
    // cell from that corner, so a caller who wants to keep the middle in place has to move x and y
    // as well. The rotation is in radians.
    void put(Handle sheet, const LayoutRect& source, float x, float y, float scale = 1.0F,
             float rotationRadians = 0.0F) {
        const WindowsLayer::RECT rect{source.left, source.top, source.right, source.bottom};
        const WindowsLayer::D3DXVECTOR2 scaling(scale, scale);
        const WindowsLayer::D3DXVECTOR2 at(x, y);
        // No rotation centre is passed, and the white colour leaves the sheet's own colours
        // unchanged. ASSERT_EQ needs a function returning void; when it fails it marks the test as
        // failed and leaves put(), but the caller's remaining lines still run.
        ASSERT_EQ(world_.resources.sprite->Draw(sheet, &rect, &scaling, nullptr, rotationRadians,
                                                &at, 0xFFFFFFFF),
                  WindowsLayer::S_OK);
    }
    // The form for whole pixels at full size and without rotation. Calls that give the place in
    // braces, such as {x, y}, end up here, since the other form needs at least four arguments.
    void put(Handle sheet, const LayoutRect& source, LayoutPoint at) {
        put(sheet, source, static_cast<float>(at.x), static_cast<float>(at.y));
    }

    // Returned by reference on purpose: tests load other sheets into the slots, or take a sheet
    // out for one drawing and put it back.
    [[nodiscard]] TextureSlots& slots() { return world_.resources.textures; }

    /// The name of the key `code` from the key-name sheet, where `slot` lies
    /// in a picture drawn at `pictureAt`.
    void putKeyName(const labels::KeySlot& slot, LayoutPoint pictureAt, std::int32_t code) {
        // The slot's place is relative to its picture, so onScreen moves it by `pictureAt`. The
        // style and the key's index together choose the cell of the sheet.
        put(slots().keyLabels, labels::labelSource(slot.style, gameKeyIndex(code)),
            slot.onScreen(pictureAt).topLeft());
    }

    /// The pause banner as it shows at `at`, its line in the look of the
    /// theme played, naming the pause key of `state()`.
    void putPauseBanner(LayoutPoint at) {
        // The banner picture goes first, for the line and the key name are set on top of it and
        // would be covered in the opposite order.
        put(slots().pausePicture, well::kBannerSource, at);
        put(slots().playWords, words::pauseLineSource(words::bannerLook(state().backgroundTheme)),
            {at.x + words::kPauseLineInBanner.left, at.y + words::kPauseLineInBanner.top});
        // The key code is read when the banner is drawn, so a test that rebinds the pause key must
        // do so before the drawing pass.
        putKeyName(labels::kPauseBannerSlots[0], at, state().pauseKeyCode);
    }

    /// The banner picture at `at` with the game-over words over it.
    void putGameOverBanner(LayoutPoint at) {
        // Shares its picture with the pause banner. The words are put at the banner's own corner
        // without an inner offset, and no key is named.
        put(slots().pausePicture, well::kBannerSource, at);
        put(slots().playWords,
            words::gameOverWordsSource(words::bannerLook(state().backgroundTheme)), at);
    }

    /// Holds the button sheet while a test draws the screen without it.
    Handle buttonSheet_ = nullptr;
    [[nodiscard]] GameState& state() { return world_.state; }
};

// Turns a cell of the falling piece's box into a screen place: i counts columns, j counts rows.
// With the box at x 3 and y 4, cell (1, 2) is row 6, column 5. The offset within the row is added
// below that, so an offset of 7 puts the tile 7 pixels lower.
[[nodiscard]] LayoutPoint pieceCellAt(const GameState& s, int i, int j) {
    const LayoutPoint cell = well::cellAt(s.pieceY + j, s.pieceX + 1 + i);
    return {cell.x, cell.y + s.subRowOffsetPx};
}

// Two kinds in two different cells, 'K' in row 6, column 5 and 'C' in row 4, column 6, so that
// mixing up kind, column or row would show.
TEST_F(PlayScreenTest, FallingPieceShowsTheTileOfEachKindAtItsPlace) {
    GameState& s = state();
    s.tileStyle = 132;
    // Has to be set before the two places are worked out, as pieceCellAt adds the offset of that
    // moment. A value other than zero shows that the piece is drawn between the rows and does not
    // snap to them.
    s.subRowOffsetPx = 7;
    const LayoutPoint vanishingAt = pieceCellAt(s, 1, 2);
    const LayoutPoint plainAt = pieceCellAt(s, 2, 0);
    // Drawn while the piece is still empty. Just the two tile areas are read back, which keeps the
    // ghost further down the well out of the comparison.
    const auto expected = [&](const LayoutRect& r) {
        return screen(r, [&] {
            put(slots().stoneSheet, stones::tileSource(132, 'C'), plainAt);
            put(slots().stoneSheet, stones::tileSource(132, 'K'), vanishingAt);
        });
    };
    const Area expectedK = expected(tileArea(vanishingAt));
    const Area expectedC = expected(tileArea(plainAt));
    // Guards the checks below: if the tile did not change the picture at all, they would pass even
    // with no piece drawn.
    ASSERT_NE(differingPixels(expectedK, screen(tileArea(vanishingAt))), 0) << "a tile shows";

    s.currentPiece.setCell(1, 2, 'K');
    s.currentPiece.setCell(2, 0, 'C');
    EXPECT_EQ(differingPixels(screen(tileArea(vanishingAt)), expectedK), 0);
    EXPECT_EQ(differingPixels(screen(tileArea(plainAt)), expectedC), 0);
}

// The ghost: the falling piece's cells, from the ghost column of the still
// sheet, where the piece would land; none with the option off.
TEST_F(PlayScreenTest, GhostShowsTheFallingPieceFaintlyAtItsLandingPlace) {
    GameState& s = state();
    s.animatedTilesOption = 1; // the ghost comes from the still sheet all the same
    s.well.at(16, 5) = 'B';    // the piece lands on it, its box at row 14
    // The piece's lower cell comes to rest in row 15, right above the block in row 16. It is row 1
    // of the box, so the box lands at row 14 and the upper cell with it.
    const LayoutPoint upperAt = well::cellAt(14, 5);
    const LayoutPoint lowerAt = well::cellAt(15, 5);
    const LayoutRect r{upperAt.x, upperAt.y, upperAt.x + stones::kTilePx, lowerAt.y + 24};
    const Area noGhost = screen(r);
    const Area expected = screen(r, [&] {
        // The two cells have different kinds, so the picture also shows that each ghost cell takes
        // the kind of its own piece cell, and that the two are not swapped.
        put(slots().stoneSheet, stones::ghostSource('C'), upperAt);
        put(slots().stoneSheet, stones::ghostSource('E'), lowerAt);
    });
    ASSERT_NE(differingPixels(expected, noGhost), 0) << "a ghost shows";

    s.currentPiece.setCell(1, 0, 'C'); // column 3 + 1 + 1, rows 4 and 5
    s.currentPiece.setCell(1, 1, 'E');
    EXPECT_EQ(differingPixels(screen(r), expected), 0);
    // The falling piece itself stands in rows 4 and 5, outside `r`. With the option off nothing of
    // it may be left in this area.
    s.ghostPieceOption = 0;
    EXPECT_EQ(differingPixels(screen(r), noGhost), 0);
}

// The two items choose their sheet by different rules. A block comes from the still sheet with the
// option off and from the current frame's picture with it on; the flash comes from the current
// frame's picture in both cases.
TEST_F(PlayScreenTest, WellBlocksAndFlashComeFromTheSheetOfTheTileOption) {
    struct Case {
        std::int32_t animatedOption;
        std::int32_t tileFrame;
    };
    // Frame 3 in the second case, so that a block drawn from frame 0 although the tiles are
    // animated would be noticed.
    for (const Case c : {Case{0, 0}, Case{1, 3}}) {
        SCOPED_TRACE(c.animatedOption);
        GameState& s = state();
        s.animatedTilesOption = c.animatedOption;
        world_.playScreen.tileFrame = c.tileFrame;
        s.tileStyle = 66;
        s.flashFrame = 4;
        const LayoutPoint blockAt = well::cellAt(20, 4);
        const LayoutPoint flashAt = well::cellAt(20, 8);
        // Reaches from the block in column 4 to the right edge of the flash in column 8, so one
        // comparison covers both items and the empty cells between them.
        const LayoutRect r{blockAt.x, blockAt.y, flashAt.x + stones::kTilePx, well::kWindow.bottom};
        const Handle frameSheet = slots().stonePicture[static_cast<std::size_t>(c.tileFrame)];
        const Handle blockSheet = c.animatedOption != 0 ? frameSheet : slots().stoneSheet;

        const Area expected = screen(r, [&] {
            put(blockSheet, stones::tileSource(66, 'B'), blockAt);
            put(frameSheet, stones::flashSource(4), flashAt);
        });
        s.well.at(20, 4) = 'B';
        s.flashGrid.at(20, 8) = 1;
        EXPECT_EQ(differingPixels(screen(r), expected), 0);
        // Takes this round's block and flash away again, as the next round draws its expected
        // picture on an empty well.
        emptyPlay();
    }
}

// Pictures are taken in three stages: the running screen for the parts that must stay, the paused
// but empty screen for the parts that must hide, and then the paused screen with a block and all
// three pieces present.
TEST_F(PlayScreenTest, PauseHidesThePiecesAndShowsTheBannerWhileFrameAndScoreStay) {
    GameState& s = state();
    s.gameScore = 4321;
    // The pulse decides how high the banner hangs, so it must be set before bannerAt is asked and
    // may not change until the last comparison.
    world_.flow.pulseAlpha = 50;
    const LayoutRect bannerArea =
        placed(well::kBannerSource, well::bannerAt(world_.flow.pulseAlpha));
    const Area liveFrame = screen(kFrameOnly);
    const Area liveScore = screen(play::kScoreField.area());
    // Taken before the pause is switched on. The banner in it is thus the one put by hand, not the
    // screen's own.
    const Area expectedBanner = screen(bannerArea, [&] { putPauseBanner(bannerArea.topLeft()); });

    s.paused = 1;
    // Taken after the pause has begun, so it already contains the banner. If adding blocks and
    // pieces leaves it unchanged, they are hidden.
    const Area emptyWindow = screen(well::kWindow);
    const Area emptyPreviews = screen(kPreviewsArea);
    s.well.at(21, 2) = 'D';
    s.currentPiece.setCell(0, 0, 'A');
    s.previewPiece.setCell(0, 0, 'B');
    s.heldPiece.setCell(0, 0, 'C');
    EXPECT_EQ(differingPixels(screen(well::kWindow), emptyWindow), 0) << "well and piece hidden";
    EXPECT_EQ(differingPixels(screen(kPreviewsArea), emptyPreviews), 0) << "preview, held hidden";
    EXPECT_EQ(differingPixels(screen(bannerArea), expectedBanner), 0);
    // Shows that the area holds some of the frame picture; two black areas would be equal without
    // proving anything.
    EXPECT_FALSE(allBlack(liveFrame));
    EXPECT_EQ(differingPixels(screen(kFrameOnly), liveFrame), 0);
    EXPECT_EQ(differingPixels(screen(play::kScoreField.area()), liveScore), 0);
}

// The block is expected to stay and the piece to vanish, so each gets its own area, and the banner
// a third one.
TEST_F(PlayScreenTest, GameOverKeepsTheWellButNotThePiece) {
    GameState& s = state();
    s.tileStyle = 0;
    world_.flow.pulseAlpha = 20;
    const LayoutPoint blockAt = well::cellAt(19, 5);
    const LayoutPoint pieceAt = pieceCellAt(s, 0, 0);
    const LayoutRect bannerArea = placed(well::kBannerSource, well::bannerAt(20));
    // The flag is switched on and off between the pictures. The two tile areas are taken with the
    // game over, in case the banner reaches into them; the banner area is taken with the game
    // running, so that the banner in it comes from the hand-drawn copy.
    s.gameOver = 1;
    const Area noPiece = screen(tileArea(pieceAt));
    const Area expectedBlock = screen(
        tileArea(blockAt), [&] { put(slots().stoneSheet, stones::tileSource(0, 'E'), blockAt); });
    s.gameOver = 0;
    const Area expectedBanner =
        screen(bannerArea, [&] { putGameOverBanner(bannerArea.topLeft()); });

    // From here on the screen draws its own banner, and block and piece are added for the first
    // time.
    s.gameOver = 1;
    s.well.at(19, 5) = 'E';
    s.currentPiece.setCell(0, 0, 'F');
    EXPECT_EQ(differingPixels(screen(tileArea(blockAt)), expectedBlock), 0);
    EXPECT_EQ(differingPixels(screen(tileArea(pieceAt)), noPiece), 0);
    EXPECT_EQ(differingPixels(screen(bannerArea), expectedBanner), 0);
}

// Tries both ends of the pulse, their neighbours and the middle, where a rounding error in the
// banner's place would push it over the window's edge.
TEST_F(PlayScreenTest, PauseBannerStaysWholeInsideTheWellAtEveryPulse) {
    GameState& s = state();
    for (const int pulse : {0, 1, 128, 254, 255}) {
        SCOPED_TRACE(pulse);
        world_.flow.pulseAlpha = pulse;
        const LayoutRect bannerArea = placed(well::kBannerSource, well::bannerAt(pulse));
        EXPECT_GE(bannerArea.top, well::kWindow.top);
        EXPECT_LE(bannerArea.bottom, well::kWindow.bottom);
        EXPECT_GE(bannerArea.left, well::kWindow.left);
        EXPECT_LE(bannerArea.right, well::kWindow.right);
        // Inside the window the frame is transparent: the paused screen is
        // the empty well with the whole banner over it, its last line too.
        const Area expected = screen(well::kWindow, [&] { putPauseBanner(bannerArea.topLeft()); });
        // Switched on after the expected picture was taken and off again below; otherwise the next
        // round's expected picture would already contain the screen's banner.
        s.paused = 1;
        EXPECT_EQ(differingPixels(screen(well::kWindow), expected), 0);
        s.paused = 0;
    }
    // The two ends of the way: at 0 the banner's top touches the window's top, at the greatest
    // pulse its bottom touches the window's bottom. The banner therefore travels the window's
    // height less its own.
    const LayoutPoint top = well::bannerAt(0);
    const LayoutPoint bottom = well::bannerAt(well::kBannerPulseMax);
    EXPECT_EQ(top.y, well::kWindow.top) << "it still bobs over the whole window";
    EXPECT_EQ(bottom.y + well::kBannerSource.height(), well::kWindow.bottom);
}

// The result is an optional array with one digit for each of the six slots. Short numbers are
// filled with zeros from the left; longer ones lose digits at the right end, so 1234567 gives 1,
// 2, 3, 4, 5, 6 and the 7 is dropped.
TEST(NumberFieldDigitsTest, RightAlignsWithLeadingZerosAndKeepsTheFirstSixDigits) {
    using Digits = std::array<int, kNumberFieldSlots>;
    EXPECT_EQ(numberFieldDigits(0), (Digits{0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(numberFieldDigits(1234), (Digits{0, 0, 1, 2, 3, 4}));
    EXPECT_EQ(numberFieldDigits(999999), (Digits{9, 9, 9, 9, 9, 9}));
    EXPECT_EQ(numberFieldDigits(1234567), (Digits{1, 2, 3, 4, 5, 6}));
    // The greatest 32-bit value has ten digits, of which the first six remain.
    EXPECT_EQ(numberFieldDigits(2147483647), (Digits{2, 1, 4, 7, 4, 8}));
    // A negative number has no digits to show, and the empty optional sets it apart from 0, which
    // gives six zeros.
    EXPECT_FALSE(numberFieldDigits(-1).has_value());
    // The smallest 32-bit value, whose positive counterpart does not fit. It is written as a
    // difference because 2147483648 is not an int literal where int has 32 bits.
    EXPECT_FALSE(numberFieldDigits(-2147483647 - 1).has_value());
}

// firstSlot leaves out slots on the left without moving the others. The number 7 is 000007 in six
// slots; from slot 3 on, 007 remains, at the places of slots 3, 4 and 5.
TEST_F(PlayScreenTest, DrawNumberShowsTheDigitsOfItsSlots) {
    struct Case {
        std::int32_t value;
        int firstSlot;
        std::string shown;
    };
    constexpr int kRow = 5;
    constexpr LayoutPoint kAt{100, 100};
    // Wide enough for all six slots at 14 pixels each, that is 84 pixels, so a digit in a slot
    // that should stay empty is seen as well.
    const LayoutRect field{kAt.x, kAt.y, kAt.x + 14 * kNumberFieldSlots, kAt.y + 20};
    const Handle sheet = slots().stonePicture[0];
    for (const Case& c : {Case{1234, 0, "001234"}, Case{7, 3, "007"}, Case{1234, 3, "234"},
                          Case{0, 0, "000000"}, Case{-5, 0, ""}}) {
        SCOPED_TRACE(c.value);
        const Area drawn = alone(field, [&] {
            drawNumber(world_.resources.sprite, sheet, kRow, c.firstSlot, c.value, kAt.x, kAt.y);
        });
        const Area expected = alone(field, [&] {
            // The shown digits end at the last slot. For "007" the first one stands in slot 6 - 3
            // = 3, at x = 100 + 14 * 3 = 142. For the empty text the loop does not run at all.
            const int first = kNumberFieldSlots - static_cast<int>(c.shown.size());
            for (std::size_t n = 0; n < c.shown.size(); ++n) {
                put(sheet, stones::digitSource(c.shown[n] - '0', kRow),
                    {kAt.x + 14 * (first + static_cast<int>(n)), kAt.y});
            }
        });
        EXPECT_EQ(differingPixels(drawn, expected), 0);
        // Ties the result to the screen: a number must leave pixels, and the negative value must
        // leave none.
        EXPECT_EQ(allBlack(drawn), c.shown.empty());
    }
}

// The score board's two upper fields each show one of two values. The test gives the value that
// should not show a different number, so that an equal picture proves which of the two was read.
TEST_F(PlayScreenTest, ScoreBoardShowsRowsOrMatchesAndMinutesOrSpeed) {
    GameState& s = state();
    const LayoutRect count = play::kCountField.area();
    const LayoutRect speed = play::kSpeedField.area();
    s.gameMode = 0;
    s.rowsThisLevel = 12;
    s.timeLimit = 1;
    s.minutesLeft = 7;
    const Area rows12 = screen(count);
    const Area minutes7 = screen(speed);

    // Matches now hold the 12 and rows hold 40, so the field looks as before just when mode 2
    // reads the matches.
    s.gameMode = 2;
    s.matchesThisLevel = 12;
    s.rowsThisLevel = 40;
    EXPECT_EQ(differingPixels(screen(count), rows12), 0) << "matches count in mode 2";
    // Every other mode counts its rows and shows them with their label.
    const LayoutRect label =
        placed(stones::labelSource(stones::kRowsLabel, 0), play::kCountLabelAt);
    s.gameMode = 0;
    const Area rowsLabel = screen(label);
    s.rowsThisLevel = 12;
    // With the matches at 0 and the rows at 12, a mode that wrongly counted matches would show
    // zeros.
    s.matchesThisLevel = 0;
    for (const GameMode mode : {1, 3, 4}) {
        s.gameMode = mode;
        EXPECT_EQ(differingPixels(screen(count), rows12), 0) << "rows count in mode " << mode;
        EXPECT_EQ(differingPixels(screen(label), rowsLabel), 0) << "rows label in mode " << mode;
    }
    s.gameMode = 2;
    EXPECT_NE(differingPixels(screen(label), rowsLabel), 0) << "matches label in mode 2";

    // The stage takes over the 7 and the minutes change to 3. The field has to look as it did with
    // seven minutes left, which it does just when the stage is shown.
    s.timeLimit = 0;
    s.speedStage = 7;
    s.minutesLeft = 3;
    EXPECT_EQ(differingPixels(screen(speed), minutes7), 0) << "speed stage without a time limit";
}

TEST_F(PlayScreenTest, SpeedLabelCoversTheTimeLabelOnlyWithoutATimeLimit) {
    GameState& s = state();
    // Row 0 serves for the label's size and place here. The picture expected below takes the row
    // that belongs to the background in use.
    const LayoutRect label =
        placed(stones::labelSource(stones::kSpeedLabel, 0), play::kSpeedLabelAt);
    s.timeLimit = 2;
    const Area timeLabel = screen(label);
    // Made from the screen with a time limit by putting the speed label over it; the screen
    // without a limit must come out the same.
    const Area expected = screen(label, [&] {
        put(slots().stoneSheet,
            stones::labelSource(stones::kSpeedLabel, world_.resources.backgroundNumber),
            play::kSpeedLabelAt);
    });
    ASSERT_NE(differingPixels(expected, timeLabel), 0) << "the label covers the frame's own";
    s.timeLimit = 0;
    EXPECT_EQ(differingPixels(screen(label), expected), 0);
}

/// A cell of a sheet and the screen place the play screen draws it at.
struct PlacedCell {
    // Borrowed from the texture slots, not owned. The cells are built anew for each mode, so they
    // follow when the German sheets are loaded into the slots.
    Handle sheet = nullptr;
    LayoutRect source;
    LayoutPoint at;
};

// The score board's labels and the frame's words are set over the frame's
// bare plates and panels from the sheets of the game's language: SPEED, or
// the words sheet's TIME with a time limit; MATCHES in the mode that counts
// them, ROWS in the others (the German sheets' own cut of it, lower down);
// SCORE; the scene's name, NEXT, LEVEL CODE and CLOSE. The German screen
// differs from the English one at every one of them.
TEST_F(PlayScreenTest, LabelsAndFrameWordsComeFromTheSheetsOfTheGamesLanguage) {
    GameState& s = state();
    const int row = world_.resources.backgroundNumber;
    // Lists the cells the screen should show for one language, mode and time setting. The sheets
    // are read from the slots at each call, so the language passed in must be the one whose sheets
    // are loaded.
    const auto shownCells = [&](Language language, GameMode mode, bool timed) {
        const Handle stone = slots().stoneSheet;
        const Handle wordSheet = slots().playWords;
        const auto label = [&](stones::LabelColumns columns, LayoutPoint at) {
            return PlacedCell{stone, stones::labelSource(columns, row), at};
        };
        const auto word = [&](const words::FrameWord& w) {
            return PlacedCell{wordSheet, words::frameWordSource(w, row), w.at};
        };
        const bool german = language == Language::German;
        // Matches are decided before the language: the German screen uses the same cell and place
        // for MATCHES as the English one, while ROWS has its own German cell and its own place.
        return std::vector<PlacedCell>{
            timed ? word(words::kTimeLabel) : label(stones::kSpeedLabel, play::kSpeedLabelAt),
            mode == kMatchCountingMode ? label(stones::kMatchesLabel, play::kCountLabelAt)
            : german                   ? label(stones::kRowsLabelGerman, play::kCountLabelGermanAt)
                                       : label(stones::kRowsLabel, play::kCountLabelAt),
            label(stones::kScoreLabel, play::kScoreLabelAt),
            word(words::kSceneName),
            word(words::kNextTitle),
            word(words::kLevelCodeTitle),
            word(words::kCloseCaption)};
    };
    // Where the English screen sets them, and what it shows there.
    std::vector<std::pair<LayoutRect, Area>> english;
    // English goes first, since its pictures are needed for the comparison in the German round and
    // the German sheets stay loaded once they are in.
    for (const Language language : {Language::English, Language::German}) {
        if (language == Language::German) {
            // The language and both sheets change together. The language decides which rows label
            // is used and where, and that cell has to match the sheet it is cut from.
            world_.resources.language = language;
            ASSERT_TRUE(loadTexture(game_pictures::kStoneSheet.german, kMagentaColourKey,
                                    slots().stoneSheet));
            ASSERT_TRUE(loadTexture(game_pictures::kPlayWords.german, kMagentaColourKey,
                                    slots().playWords));
        }
        for (const GameMode mode : {0, 1, 2, 3, 4}) {
            for (const bool timed : {false, true}) {
                SCOPED_TRACE(std::string(language == Language::German ? "German" : "English") +
                             ", mode " + std::to_string(mode) + (timed ? ", timed" : ""));
                s.gameMode = mode;
                s.timeLimit = timed ? 1 : 0;
                int k = 0;
                for (const PlacedCell& cell : shownCells(language, mode, timed)) {
                    const LayoutRect area = placed(cell.source, cell.at);
                    // Just the frame and the one cell on black, which also shows that no other
                    // item of the screen reaches into this area.
                    const Area expected = alone(area, [&] {
                        put(slots().screenPicture, well::kFrameSource, well::kFrameAt);
                        put(cell.sheet, cell.source, cell.at);
                    });
                    const Area shown = screen(area);
                    EXPECT_EQ(differingPixels(shown, expected), 0) << "cell " << k++;
                    // One setting is enough for the comparison between the languages, so seven
                    // areas are kept. The German round uses the same setting, so a difference
                    // comes from the language and not from the mode or the time limit.
                    if (mode == 0 && !timed && language == Language::English) {
                        english.emplace_back(area, shown);
                    }
                }
                if (mode == 0 && !timed && language == Language::German) {
                    // `shown` is the English picture from the earlier round, while screen(area)
                    // draws the same place again with the German sheets.
                    for (const auto& [area, shown] : english) {
                        EXPECT_NE(differingPixels(screen(area), shown), 0)
                            << "German at (" << area.left << ", " << area.top << ")";
                    }
                }
            }
        }
    }
}

// The state counts levels from 0 and the plate from 1, so these levels show as 1, 8, 13 and 106.
// That covers labels of one, two and three digits.
TEST_F(PlayScreenTest, NamePlateShowsTheLevelBeforeTheScenesName) {
    GameState& s = state();
    const LayoutRect plate = play::kNamePlate;
    std::vector<Area> shown;
    for (const std::int32_t level : {0, 7, 12, 105}) {
        SCOPED_TRACE(level);
        s.level = level;
        const std::string digits = std::to_string(level + 1); // players count from 1
        const int row = world_.resources.backgroundNumber;
        // The label's place depends on its width, and the width on the number of digits, so it is
        // worked out anew for each level.
        const LayoutPoint at = play::levelLabelAt(
            stones::levelLabelWidthPx(static_cast<int>(digits.size())), stones::kLevelBandPx);
        EXPECT_GE(at.x, plate.left + 4) << "the label stays on the plate";
        // Only the frame, the label and the scene's name draw on the plate.
        const Area expected = alone(plate, [&] {
            put(slots().screenPicture, well::kFrameSource, well::kFrameAt);
            put(slots().playWords, words::frameWordSource(words::kSceneName, row),
                words::kSceneName.at);
            put(slots().stoneSheet, stones::levelWordSource(row), at);
            // Each digit is set by its offset from the label's corner, after the word that starts
            // there.
            for (std::size_t k = 0; k < digits.size(); ++k) {
                put(slots().stoneSheet, stones::levelDigitSource(digits[k] - '0', row),
                    {at.x + stones::levelDigitOffsetPx(static_cast<int>(k)), at.y});
            }
        });
        shown.push_back(screen(plate));
        EXPECT_EQ(differingPixels(shown.back(), expected), 0);
    }
    EXPECT_NE(differingPixels(shown[1], shown[2]), 0) << "level 7 and level 12 differ";
    const Area frameOnly =
        alone(plate, [&] { put(slots().screenPicture, well::kFrameSource, well::kFrameAt); });
    EXPECT_NE(differingPixels(shown[1], frameOnly), 0) << "the label shows";
}

TEST_F(PlayScreenTest, CloseButtonShrinksWhilePressed) {
    const LayoutRect r{100, 0, 800, 70};
    // buttonSheet_ starts as null, so the swap leaves the slot without a sheet and keeps the
    // handle for the hand-drawn buttons.
    std::swap(slots().titleAnimA, buttonSheet_); // the screen without its buttons
    state().closeClicked = 1;
    // Pressed, it is drawn at 0.45 and moved by 10.5 pixels to keep its middle.
    const Area expected = screen(r, [&] {
        put(buttonSheet_, play::kCloseButtonSource, static_cast<float>(play::kCloseAt.x) + 10.5F,
            static_cast<float>(play::kCloseAt.y) + 10.5F, 0.45F);
        // The pause button comes from the same sheet and vanished with it. It lies in `r` too, so
        // it has to be put back by hand at its resting size.
        put(buttonSheet_, play::kPauseButtonSource, 105.0F, 2.0F, 0.75F);
    });
    // The sheet must be back before the next drawing, in which the screen draws both buttons
    // itself.
    std::swap(slots().titleAnimA, buttonSheet_);
    EXPECT_EQ(differingPixels(screen(r), expected), 0);
}

/// Where the enlarged mini tile of box cell (i, j) is drawn, for a piece
/// whose blocks start at box cell (firstI, firstJ) and span columns × rows.
[[nodiscard]] LayoutPoint boxTileAt(const LayoutRect& box, int columns, int rows, int firstI,
                                    int firstJ, int i, int j) {
    const LayoutPoint corner = play::boxPieceCorner(box, columns, rows);
    // Steps are counted from the piece's first occupied cell, not from the corner of its 4-wide
    // box. For a piece starting at (1, 2), cell (3, 3) lies two steps right of the corner and one
    // step below it.
    return {corner.x + play::kBoxTileStepPx * (i - firstI),
            corner.y + play::kBoxTileStepPx * (j - firstJ)};
}

// Goes through each extent from one cell to the full side of the piece grid, in both boxes,
// whether or not a piece of that shape exists.
TEST(PieceBoxLayoutTest, EveryPieceExtentIsCentredInsideItsBoxWithAMargin) {
    for (const LayoutRect& box : {play::kPreviewBox, play::kHeldBox}) {
        for (int columns = 1; columns <= PieceGrid::kSide; ++columns) {
            for (int rows = 1; rows <= PieceGrid::kSide; ++rows) {
                SCOPED_TRACE(std::to_string(box.left) + ": " + std::to_string(columns) + " x " +
                             std::to_string(rows));
                const LayoutPoint corner = play::boxPieceCorner(box, columns, rows);
                // The last tile begins columns - 1 steps after the first and is then kBoxTilePx
                // wide. Step and tile size are separate values, so multiplying the step by the
                // number of columns would give the wrong edge.
                const double right =
                    corner.x + play::kBoxTileStepPx * (columns - 1) + play::kBoxTilePx;
                const double bottom =
                    corner.y + play::kBoxTileStepPx * (rows - 1) + play::kBoxTilePx;
                EXPECT_GE(corner.x, box.left + 2);
                EXPECT_GE(corner.y, box.top + 2);
                EXPECT_LE(right, box.right - 2);
                EXPECT_LE(bottom, box.bottom - 2);
                // The corner lies on whole pixels, so the margins on opposite sides may differ by
                // up to one pixel.
                EXPECT_NEAR(corner.x - box.left, box.right - right, 1.0);
                EXPECT_NEAR(corner.y - box.top, box.bottom - bottom, 1.0);
            }
        }
    }
    // Larger than the mini tiles' own size.
    EXPECT_GT(play::kBoxTileScale, 1.0);
}

// Both pieces leave part of their grid empty, which shows that the occupied cells are centred and
// not the grid as a whole.
TEST_F(PlayScreenTest, PreviewAndHeldPiecesAreEnlargedMiniTilesCentredInTheirBoxes) {
    GameState& s = state();
    s.tileStyle = 132;
    const float scale = static_cast<float>(play::kBoxTileScale);
    // An L in the lower right of its picture, a bar standing in column 2.
    const std::vector<std::pair<int, int>> lCells{{1, 2}, {2, 2}, {3, 2}, {3, 3}};
    const std::vector<std::pair<int, int>> barCells{{2, 0}, {2, 1}, {2, 2}, {2, 3}};
    // Draws a piece the way the box should show it. The extent and the first occupied cell are
    // passed in rather than worked out, so the expected picture does not rest on the measuring
    // code under test.
    const auto putPiece = [&](const LayoutRect& box, const std::vector<std::pair<int, int>>& cells,
                              int columns, int rows, int firstI, int firstJ, std::int32_t style,
                              char kind) {
        for (const auto& [i, j] : cells) {
            const LayoutPoint at = boxTileAt(box, columns, rows, firstI, firstJ, i, j);
            put(slots().bonusPicture, bonus::miniTileSource(style, kind), static_cast<float>(at.x),
                static_cast<float>(at.y), scale);
        }
    };
    // The L fills columns 1 to 3 and rows 2 to 3: three by two cells starting at (1, 2). The bar
    // fills column 2 and rows 0 to 3: one by four cells starting at (2, 0).
    const Area expectedPreview = screen(
        play::kPreviewBox, [&] { putPiece(play::kPreviewBox, lCells, 3, 2, 1, 2, 132, 'B'); });
    const Area expectedHeld =
        screen(play::kHeldBox, [&] { putPiece(play::kHeldBox, barCells, 1, 4, 2, 0, 132, 'G'); });
    // The same piece in style 0. It has to look different from style 132, or the comparison could
    // not tell whether the tile style was followed.
    const Area firstColumn =
        screen(play::kPreviewBox, [&] { putPiece(play::kPreviewBox, lCells, 3, 2, 1, 2, 0, 'B'); });
    ASSERT_NE(differingPixels(expectedPreview, firstColumn), 0) << "the columns differ";
    const Area noPreview = screen(play::kPreviewBox);
    ASSERT_NE(differingPixels(expectedPreview, noPreview), 0) << "the piece shows";

    for (const auto& [i, j] : lCells) {
        s.previewPiece.setCell(i, j, 'B');
    }
    for (const auto& [i, j] : barCells) {
        s.heldPiece.setCell(i, j, 'G');
    }
    EXPECT_EQ(differingPixels(screen(play::kPreviewBox), expectedPreview), 0);
    EXPECT_EQ(differingPixels(screen(play::kHeldBox), expectedHeld), 0);
    // The option concerns the preview alone; the piece stays in the state and must still not show.
    s.showNextOption = 0;
    EXPECT_EQ(differingPixels(screen(play::kPreviewBox), noPreview), 0);
}

// The cells are launched after all expected pictures have been taken. Each of the three has its
// own area far from the others, so they can be judged one by one.
TEST_F(PlayScreenTest, FlyingCellsShowOnlyWithTheAnimatedTilesOption) {
    GameState& s = state();
    const LayoutRect shrunkArea{300, 300, 340, 340};
    const LayoutRect turnedArea{396, 536, 446, 586};
    const LayoutRect lastSlotArea{60, 530, 150, 600};
    s.animatedTilesOption = 1;
    // Slot 0 halfway up: scaled by 1.6 - 2.5 * 0.5, not turned. Slot 1 near
    // the bottom: full size, turned clockwise by 1 * 0.1 degrees.
    const Area expectedShrunk = screen(shrunkArea, [&] {
        put(slots().bonusPicture, bonus::burstSource(2), 300.0F, 300.0F, 0.35F);
    });
    // Slot 1 is turned by 0.1 degrees, about 0.0017 radians. The area begins 4 pixels before the
    // cell's corner on both axes, so edges moved by the turn stay inside it.
    const Area expectedTurned = screen(turnedArea, [&] {
        put(slots().bonusPicture, bonus::burstSource(5), 400.0F, 540.0F, 1.0F,
            static_cast<float>(0.1 * std::numbers::pi / 180.0));
    });
    const Area noCells = screen(lastSlotArea);
    ASSERT_NE(differingPixels(expectedShrunk, screen(shrunkArea)), 0) << "the burst shows";
    ASSERT_TRUE(launchFlyAwayCell(s.flyAwaySlots, 0, 300, 300, 2));
    ASSERT_TRUE(launchFlyAwayCell(s.flyAwaySlots, 1, 400, 540, 5));
    // Launching into the last slot succeeds like any other, but the drawing leaves that slot out.
    ASSERT_TRUE(launchFlyAwayCell(s.flyAwaySlots, kFlyAwaySlotCount - 1, 100, 540, 3));

    EXPECT_EQ(differingPixels(screen(shrunkArea), expectedShrunk), 0);
    EXPECT_EQ(differingPixels(screen(turnedArea), expectedTurned), 0);
    EXPECT_EQ(differingPixels(screen(lastSlotArea), noCells), 0) << "the last slot never shows";

    s.animatedTilesOption = 0;
    // Both pictures are taken with the option off, first with the slots occupied and then with
    // them free. What else the option changes on the screen is thus the same in both.
    const Area hidden = screen(shrunkArea);
    freeAllFlyAwaySlots(s.flyAwaySlots);
    EXPECT_EQ(differingPixels(hidden, screen(shrunkArea)), 0);
}

// Each layer falls at its own speed: a step moves layer 0 by one pixel, layer 1 by two and layer 2
// by three. The gate lets one step through and the drawing shuts it again.
TEST_F(PlayScreenTest, StarsMoveOnlyWhenTheGateIsOpenAndTheGameRuns) {
    StarLayers& stars = world_.resources.stars;
    const auto place = [&] {
        // The second star of layer 0 stands at y = 600, the lower edge of the screen, so the next
        // step has to send it back to the top.
        stars[0] = {Star{10.0F, 10.0F}, Star{20.0F, 600.0F}};
        stars[1] = {Star{30.0F, 20.0F}};
        stars[2] = {Star{40.0F, 30.0F}};
    };
    place();
    world_.playScreen.starsMayMove = true;
    platform::seedRandom(11);
    drawPass([&] { drawStars(world_); });
    // Seeding again with the same number repeats the sequence, so the first std::rand() here
    // yields the x the restarted star was given, from 0 to 898. That holds as long as the restart
    // takes the first random number of the drawing.
    std::srand(11);
    const float restartX = static_cast<float>(std::rand() % 899);
    EXPECT_EQ(stars[0][0].yPx, 11.0F);
    EXPECT_EQ(stars[0][1].yPx, 0.0F);
    EXPECT_EQ(stars[0][1].xPx, restartX);
    EXPECT_EQ(stars[1][0].yPx, 22.0F);
    EXPECT_EQ(stars[2][0].yPx, 33.0F);
    EXPECT_FALSE(world_.playScreen.starsMayMove) << "each drawing closes the gate";

    // Drawn again without opening the gate, so the stars have to stay where the first step left
    // them.
    drawPass([&] { drawStars(world_); });
    EXPECT_EQ(stars[2][0].yPx, 33.0F) << "gate closed";

    place();
    world_.playScreen.starsMayMove = true;
    // A pause stops the stars although the gate is open, and the one at y = 600 is not restarted.
    // The gate is still shut by the drawing.
    state().paused = 1;
    drawPass([&] { drawStars(world_); });
    EXPECT_EQ(stars[0][0].yPx, 10.0F) << "paused";
    EXPECT_EQ(stars[0][1].yPx, 600.0F);
    EXPECT_FALSE(world_.playScreen.starsMayMove);
}

TEST_F(PlayScreenTest, StarsAreDrawnInTheirLayerSizeAndFrame) {
    StarLayers& stars = world_.resources.stars;
    // Emptied so that no star of this layer can fall into the compared area; the other two layers
    // are replaced by one star each.
    stars[0].clear();
    stars[1] = {Star{100.0F, 120.0F}};
    stars[2] = {Star{200.0F, 220.0F}};
    world_.playScreen.starFrame = 4;
    // With the gate shut, the drawing shows the stars exactly at the places given above.
    world_.playScreen.starsMayMove = false;
    const LayoutRect r{90, 110, 230, 250};
    const Area expected = alone(r, [&] {
        put(slots().titleAnimC, play::starSource(1, 4), 100.0F, 120.0F);
        put(slots().titleAnimC, play::starSource(2, 4), 200.0F, 220.0F);
    });
    ASSERT_FALSE(allBlack(expected));
    EXPECT_EQ(differingPixels(alone(r, [&] { drawStars(world_); }), expected), 0);
}

// Draws each background first without stars and then with stars placed on purpose behind the
// items. Where an item covers its star, the two pictures must be equal.
TEST_F(PlayScreenTest, StarsFallBehindTheBlocksAndTheBoardsNotOverThem) {
    struct Case {
        int theme;
        std::int32_t level;
    };
    GameState& s = state();
    world_.playScreen.starFrame = 2;
    const LayoutPoint blockAt = well::cellAt(20, 3);
    const LayoutRect board = play::kScoreField.area();
    const LayoutRect nextBox = play::kPreviewBox;
    const LayoutRect sky{300, 100, 330, 130};
    for (const Case c : {Case{0, 5}, Case{4, 1}}) {
        SCOPED_TRACE(c.theme);
        ASSERT_TRUE(loadBackground(world_.resources, c.theme, c.level));
        s.well.at(20, 3) = 'C';
        // The stars have to keep their places through all the readings of this round, as each
        // screen() call draws them again.
        world_.playScreen.starsMayMove = false;
        world_.resources.stars = StarLayers{};
        const Area plainBoard = screen(board);
        const Area plainNext = screen(nextBox);
        const Area plainBlock = screen(tileArea(blockAt));
        const Area plainSky = screen(sky);
        // The largest stars over the score board, the NEXT box, a block and
        // the well's empty sky.
        world_.resources.stars[2] = {
            Star{static_cast<float>(board.left + 20), static_cast<float>(board.top)},
            Star{static_cast<float>(nextBox.left + 15), static_cast<float>(nextBox.top + 15)},
            Star{static_cast<float>(blockAt.x + 2), static_cast<float>(blockAt.y)},
            Star{static_cast<float>(sky.left + 5), static_cast<float>(sky.top + 5)}};
        // The star in the open sky is the counter-check: if no star showed at all, the three
        // comparisons after it would pass for nothing.
        EXPECT_NE(differingPixels(screen(sky), plainSky), 0) << "the star shows in the sky";
        EXPECT_EQ(differingPixels(screen(board), plainBoard), 0) << "score board";
        EXPECT_EQ(differingPixels(screen(nextBox), plainNext), 0) << "NEXT box";
        EXPECT_EQ(differingPixels(screen(tileArea(blockAt)), plainBlock), 0) << "block";
        emptyPlay();
    }
}

// The same animation state is tried on three backgrounds: its own one, the same theme at another
// level, and another theme at the same level. Theme and level must both fit for the strip to show.
TEST_F(PlayScreenTest, AmbientAnimationPlaysOnItsOwnBackgroundOnly) {
    struct Case {
        int theme;
        std::int32_t level;
        bool shows;
    };
    AmbientAnimation& first = world_.playScreen.ambient[0];
    for (const Case c : {Case{1, 1, true}, Case{1, 0, false}, Case{2, 1, false}}) {
        SCOPED_TRACE(c.theme * 10 + c.level);
        ASSERT_TRUE(loadBackground(world_.resources, c.theme, c.level));
        const LayoutRect r = placed(play::kOceanWellStrip.frameSource(3), play::kOceanWellStrip.at);
        // At rest the strip does not show, so this picture serves for the wrong backgrounds and
        // for the option switched off.
        first = AmbientAnimation{0, 0, 0};
        const Area resting = screen(r);
        const Area expected = screen(r, [&] {
            put(slots().titleAnimB, play::kOceanWellStrip.frameSource(3), play::kOceanWellStrip.at);
        });
        // Now running and at frame 3, the frame that the expected picture was cut from.
        first = AmbientAnimation{0, 1, 3};
        EXPECT_EQ(differingPixels(screen(r), c.shows ? expected : resting), 0);
        state().ambientAnimationsOption = 0;
        EXPECT_EQ(differingPixels(screen(r), resting), 0) << "option off";
        // Switched on again for the next case; otherwise a strip missing there could be due to the
        // option.
        state().ambientAnimationsOption = 1;
    }
}

TEST_F(PlayScreenTest, NightStripRunsFromTheSecondStageOnAtEveryLaterLevel) {
    GameState& s = state();
    world_.resources.stars = StarLayers{}; // they fall over this background
    // The level in the state and the one passed to loadBackground are the same, so screen and
    // background agree on the stage.
    s.level = 5;
    ASSERT_TRUE(loadBackground(world_.resources, 0, s.level));
    AmbientAnimation& first = world_.playScreen.ambient[0];
    const LayoutRect r = placed(play::kNightWellStrip.frameSource(2), play::kNightWellStrip.at);
    // The strip is put by hand before the animation is set running, so it is not in the picture
    // twice.
    const Area expected = screen(r, [&] {
        put(slots().titleAnimB, play::kNightWellStrip.frameSource(2), play::kNightWellStrip.at);
    });
    first = AmbientAnimation{0, 1, 2};
    EXPECT_EQ(differingPixels(screen(r), expected), 0);
}

TEST_F(PlayScreenTest, LevelCodeShowsAfterALevelChange) {
    GameState& s = state();
    // Six different symbols in falling order: place k must show symbol 5 - k, so place 0 shows 5
    // and place 5 shows 0. A code drawn backwards or shifted would differ.
    s.levelCode = LevelCode{5, 4, 3, 2, 1, 0};
    const LayoutRect r{20, 560, 140, 581};
    const Area expected = screen(r, [&] {
        for (int k = 0; k < 6; ++k) {
            put(slots().tilesPicture, tiles::levelSymbolSource(5 - k), play::levelSymbolAt(k));
        }
    });
    // Taken before the level change is marked. The last check uses it to show that the code leaves
    // pixels at all.
    const Area without = screen(r);
    s.levelChanged = 1;
    EXPECT_EQ(differingPixels(screen(r), expected), 0);
    EXPECT_NE(differingPixels(expected, without), 0);
}

// The expected pictures put each item over the finished screen. They can match just when the
// screen draws nothing on top of the item.
TEST_F(PlayScreenTest, PointerAndSweepAreDrawnLast) {
    GameState& s = state();
    // The frame counter selects the sweep's picture, and the expected cell uses the same number 6.
    world_.playScreen.framesCounter = 6;
    world_.playScreen.sweepXPx = 300;
    const LayoutRect sweep{300, play::kSweepY, 360, 600};
    const LayoutRect pointer = placed(play::kPointerSource, {500, 300});
    const Area expectedSweep = screen(sweep, [&] {
        put(slots().titleAnimD, play::sweepSource(6), {300, play::kSweepY});
    });
    const Area expectedPointer = screen(pointer, [&] {
        put(slots().screenText2, play::kPointerSource, {500, 300});
    });
    // Both are switched on after the expected pictures were taken. The sweep's area and the
    // pointer's area lie apart, so neither item shows in the other's comparison.
    s.sweepActive = 1;
    s.mouseX = 500;
    s.mouseY = 300;
    EXPECT_EQ(differingPixels(screen(sweep), expectedSweep), 0);
    EXPECT_EQ(differingPixels(screen(pointer), expectedPointer), 0);
}

// While the keyboard plays the pointer hides; the well shows under it.
TEST_F(PlayScreenTest, AHiddenPointerIsNotDrawn) {
    GameState& s = state();
    const LayoutRect pointer = placed(play::kPointerSource, {500, 300});
    // The pointer is still parked here, so this is the bare place it moves to next.
    const Area withoutPointer = screen(pointer);
    s.mouseX = 500;
    s.mouseY = 300;
    EXPECT_NE(differingPixels(screen(pointer), withoutPointer), 0) << "shown";
    // The mouse stays at the same place, so the flag alone makes the pointer vanish.
    world_.flow.pointerHidden = true;
    EXPECT_EQ(differingPixels(screen(pointer), withoutPointer), 0) << "hidden";
}

// The pointer is tried on the card itself and at the corners of both buttons, since card and
// buttons are drawn separately and any of them could cover it.
TEST_F(PlayScreenTest, PointerShowsOverTheTutorialCardAndItsButtons) {
    GameState& s = state();
    s.tutorialSkipped = 0;
    s.tutorialPage = 0;
    for (const LayoutPoint at :
         {LayoutPoint{400, 300}, play::kTutorialNextAt, play::kTutorialSkipAt}) {
        // The round before left the pointer at its own place, so it is parked again before the
        // expected picture is drawn.
        s.mouseX = kPointerParked.x;
        s.mouseY = kPointerParked.y;
        const LayoutRect pointer = placed(play::kPointerSource, at);
        const Area expected =
            screen(pointer, [&] { put(slots().screenText2, play::kPointerSource, at); });
        s.mouseX = at.x;
        s.mouseY = at.y;
        EXPECT_EQ(differingPixels(screen(pointer), expected), 0) << at.x << "," << at.y;
    }
}

TEST_F(PlayScreenTest, BannerShowsOnlyWhilePausedOrOverNotUnderTheTutorial) {
    GameState& s = state();
    world_.flow.pulseAlpha = 255; // the banner below the card, in the well's window
    // The strip of the well's window under the tutorial card, as wide as the banner. A banner at
    // the lowest pulse reaches into it, so it can be seen even with the card up.
    const LayoutRect belowCard{well::kBannerX,
                               play::kTutorialCardAt.y + play::kTutorialCardSource.height(),
                               well::kBannerX + well::kBannerSource.width(), well::kWindow.bottom};
    // If the layout changed so that the banner no longer reached this strip, the test would stop
    // here instead of comparing empty areas.
    ASSERT_GT(belowCard.bottom, well::bannerAt(world_.flow.pulseAlpha).y) << "the banner is there";
    s.tutorialPage = kTutorialPageCount; // an empty well, nothing over it
    const Area noBanner = screen(belowCard);
    s.paused = 1;
    const Area banner = screen(belowCard);
    s.paused = 0;
    ASSERT_NE(differingPixels(banner, noBanner), 0) << "the banner shows there";
    // Over, the banner names no key.
    s.gameOver = 1;
    // Taken apart from the pause banner, because the two carry different words.
    const Area overBanner = screen(belowCard);
    s.gameOver = 0;

    s.tutorialSkipped = 0;
    s.tutorialPage = 0;
    struct Case {
        std::int32_t paused;
        std::int32_t gameOver;
        bool banner;
    };
    // With the card up, the card alone brings no banner, while a pause or the end of the game
    // does. The strip must then look as it did without the card.
    for (const Case& c : {Case{0, 0, false}, Case{1, 0, true}, Case{0, 1, true}}) {
        s.paused = c.paused;
        s.gameOver = c.gameOver;
        const Area& shown = c.gameOver != 0 ? overBanner : banner;
        EXPECT_EQ(differingPixels(screen(belowCard), c.banner ? shown : noBanner), 0)
            << "tutorial card up, paused " << c.paused << ", over " << c.gameOver;
    }
}

TEST_F(PlayScreenTest, TutorialOverlayHidesThePlayAndLightsTheHoveredButton) {
    GameState& s = state();
    s.tutorialSkipped = 0;
    s.tutorialPage = 1;
    world_.flow.tutorialHover = 1;
    const LayoutRect r{200, 101, 601, 523};
    // The same screen without the overlay: paused (no well), and with the
    // banner's picture held back, as no banner shows under the card.
    s.paused = 1;
    // The handle is kept and the slot set to null, which leaves the banner out of this one drawing
    // although the game is paused.
    const Handle banner = std::exchange(slots().pausePicture, nullptr);
    const Area expected = screen(r, [&] {
        // Built from the bottom up: the card, the key names on it, then the two buttons. The names
        // are those of the shipped keys, which the state still has since the new game.
        put(slots().tutorialPicture, play::kTutorialCardSource, play::kTutorialCardAt);
        for (const labels::KeySlot& slot : labels::tutorialCardSlots(1)) {
            putKeyName(slot, play::kTutorialCardAt, labels::shippedKeyCode(slot.key));
        }
        // Hover value 1 lights the NEXT button, so its lit cell is used here and the plain one for
        // SKIP.
        put(slots().tilesPicture, tiles::kTutorialNextLitSource, play::kTutorialNextAt);
        put(slots().tilesPicture, tiles::kTutorialSkipSource, play::kTutorialSkipAt);
    });
    // Slot and pause flag go back before the checked drawing, as from here on the overlay alone
    // must hide the play.
    slots().pausePicture = banner;
    s.paused = 0;
    // A block and a piece are added that the expected picture does not have. It still has to
    // match, so both are hidden under the overlay.
    s.well.at(21, 3) = 'A';
    s.currentPiece.setCell(1, 1, 'B');
    EXPECT_EQ(differingPixels(screen(r), expected), 0);
    const LayoutRect lowestRow{well::kWindow.left, well::cellAt(21, 1).y, well::kWindow.right,
                               well::kWindow.bottom};
    const Area hiddenRow = screen(lowestRow);
    // A page number equal to the page count means that no card is left, and the block in row 21
    // comes into view.
    s.tutorialPage = kTutorialPageCount;
    EXPECT_NE(differingPixels(screen(lowestRow), hiddenRow), 0) << "the well shows after it";
}

// Every slot of the play screen's pictures shows the name of the key
// bound now, whatever key that is: the picture with the sheet's cell of
// that key over the slot, and nothing there for a key without a name.
TEST_F(PlayScreenTest, TheBannerTheHoldButtonAndTheCardsNameTheKeysBoundNow) {
    GameState& s = state();
    world_.flow.pulseAlpha = 90;
    const LayoutPoint card = play::kTutorialCardAt;
    struct Case {
        const char* what;
        labels::KeySlot slot;
        LayoutPoint pictureAt;
        // A pointer to the state's field for this key. Through it the loop can read, clear and
        // rebind any of the keys with the same lines.
        std::int32_t GameState::*key;
        std::int32_t tutorialPage; // kTutorialPageCount: no card up
        std::int32_t paused;
    };
    // The pause key and the hold key each appear in two places, and both places must follow a new
    // binding.
    const Case cases[] = {
        {"pause banner", labels::kPauseBannerSlots[0], well::bannerAt(90), &GameState::pauseKeyCode,
         kTutorialPageCount, 1},
        {"hold button", labels::kHoldButtonSlots[0], play::kHoldButtonAt, &GameState::holdKeyCode,
         kTutorialPageCount, 0},
        {"move card, left", labels::kMoveCardSlots[0], card, &GameState::moveLeftKeyCode, 0, 0},
        {"move card, right", labels::kMoveCardSlots[1], card, &GameState::moveRightKeyCode, 0, 0},
        {"move card, turn", labels::kMoveCardSlots[2], card, &GameState::turnKeyCode, 0, 0},
        {"drop card, fast", labels::kDropCardSlots[0], card, &GameState::dropKeyCode, 1, 0},
        {"drop card, at once", labels::kDropCardSlots[1], card, &GameState::hardDropKeyCode, 1, 0},
        {"hold card, hold", labels::kHoldCardSlots[0], card, &GameState::holdKeyCode, 3, 0},
        {"hold card, pause", labels::kHoldCardSlots[1], card, &GameState::pauseKeyCode, 3, 0},
    };
    s.tutorialSkipped = 0;
    for (const Case& c : cases) {
        s.tutorialPage = c.tutorialPage;
        s.paused = c.paused;
        // The card's picture has to be loaded for its page. Pages count from 0 and the pictures
        // from 1, so page 3 needs picture 4.
        if (c.tutorialPage < kTutorialPageCount) {
            ASSERT_TRUE(loadTutorialPicture(world_.resources, c.tutorialPage + 1)) << c.what;
        }
        const LayoutRect area = c.slot.onScreen(c.pictureAt);
        // Kept so that it can be tried as the last code below. That also leaves the key bound as
        // it was when the next case starts.
        const std::int32_t shipped = s.*c.key;
        // With -1 the key has no name and the slot stays bare; the names are compared with this
        // picture.
        s.*c.key = -1;
        const Area bare = screen(area);
        // A letter, long names no other action has, and the key a new game has.
        for (const std::int32_t code : {5, 99, 41, shipped}) {
            SCOPED_TRACE(std::string(c.what) + ", key " + std::string(keyName(code)));
            // Cleared again in each round, or the name from the round before would lie under the
            // one put by hand.
            s.*c.key = -1;
            const Area expected = screen(area, [&] { putKeyName(c.slot, c.pictureAt, code); });
            ASSERT_NE(differingPixels(expected, bare), 0) << "the name shows on the picture";
            s.*c.key = code;
            EXPECT_EQ(differingPixels(screen(area), expected), 0);
        }
    }
}

// Only the frame, the mode's name, its goal line and the goal's number
// draw on the goal panel.
TEST_F(PlayScreenTest, GoalPanelNamesTheModeAndShowsItsGoal) {
    GameState& s = state();
    struct Mark {
        int row;
        int col;
    };
    struct Case {
        const char* what;
        GameMode mode;
        std::vector<Mark> rubble;
        std::int32_t pace;
        std::int32_t piecesSinceClear;
        play::GoalLine line;
        std::string number; // what the goal's window shows; empty for none
    };
    // Dig out counts rows that still hold rubble, not marks: three marks in rows 21, 21 and 19
    // give 2. The rising numbers fit 10 less the pace less the pieces since the last clear: 10 - 1
    // - 3 = 6, 10 - 5 - 1 = 4 and 10 - 2 - 7 = 1. With one piece left the goal line changes too.
    const Case cases[] = {
        {"classic", 0, {}, 1, 0, play::GoalLine::classic, ""},
        {"vanishing", 1, {}, 1, 0, play::GoalLine::vanishing, ""},
        {"magic", 2, {}, 1, 0, play::GoalLine::magic, ""},
        {"dig out, two rows", 3, {{21, 1}, {21, 7}, {19, 12}}, 1, 0, play::GoalLine::digOut, "2"},
        {"dig out, one row", 3, {{8, 4}}, 1, 0, play::GoalLine::digOut, "1"},
        {"dig out, twelve rows", 3, {}, 1, 0, play::GoalLine::digOut, "12"},
        {"dig out, none left", 3, {}, 1, 0, play::GoalLine::digOut, "0"},
        {"rising, pace 1", 4, {}, 1, 3, play::GoalLine::rising, "6"},
        {"rising, pace 5", 4, {}, 5, 1, play::GoalLine::rising, "4"},
        {"rising, last piece", 4, {}, 2, 7, play::GoalLine::risingLastPiece, "1"},
    };
    const LayoutRect panel = play::kGoalPanel;
    const Handle goals = slots().modeGoals;
    ASSERT_NE(goals, nullptr);
    // One picture of the name for each mode, at the mode's number. Later cases of the same mode
    // write over earlier ones, which does no harm, as the name does not depend on the goal.
    std::array<Area, 5> names;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        s.gameMode = c.mode;
        // The marks of the case before would otherwise be counted along.
        fillGrid(s.rubbleMarks, 0);
        for (const Mark& m : c.rubble) {
            s.rubbleMarks.at(m.row, m.col) = 1;
        }
        // This case marks one cell in each row from 10 down to the last play row instead of
        // listing them. The column changes with the row, for instance 11 in row 10 and 1 in row
        // 12, so the count cannot rest on a single column.
        if (c.number == "12") {
            for (int row = 10; row <= kLastPlayRow; ++row) {
                s.rubbleMarks.at(row, 1 + row % 12) = 1;
            }
        }
        s.risePaceChoice = c.pace;
        s.piecesSinceClear = c.piecesSinceClear;
        const int row = world_.resources.backgroundNumber;
        // Only dig out and rising show a number. For the other modes the text is empty, so the
        // window chosen here is not used.
        const LayoutRect window = play::goalWindowOnScreen(c.mode == 3 ? play::kRubbleCountWindow
                                                                       : play::kRiseCountWindow);
        const Area expected = alone(panel, [&] {
            put(slots().screenPicture, well::kFrameSource, well::kFrameAt);
            put(goals, play::modeNameSource(c.mode), play::kModeNameAt);
            put(goals, play::goalLineSource(c.line), play::kGoalLineAt);
            // The number is centred in its window by its full width. The halves are whole-number
            // divisions, so an odd pixel left over falls to the right or the bottom.
            const int widthPx = stones::kDigitStepPx * static_cast<int>(c.number.size());
            for (std::size_t k = 0; k < c.number.size(); ++k) {
                put(slots().stonePicture[0], stones::digitSource(c.number[k] - '0', row),
                    {window.left + (window.width() - widthPx) / 2 +
                         stones::kDigitStepPx * static_cast<int>(k),
                     window.top + (window.height() - play::kDigitHeightPx) / 2});
            }
        });
        EXPECT_EQ(differingPixels(screen(panel), expected), 0);
        names[static_cast<std::size_t>(c.mode)] =
            screen(placed(play::modeNameSource(c.mode), play::kModeNameAt));
    }
    // Each of the five modes has a name of its own.
    for (std::size_t a = 0; a < 5; ++a) {
        for (std::size_t b = a + 1; b < 5; ++b) {
            EXPECT_NE(differingPixels(names[a], names[b]), 0) << a << " and " << b;
        }
    }
}

// Whether a cell shows rubble depends on the mark and on the block together: a mark without a
// block shows nothing, and a block without a mark shows its ordinary tile.
TEST_F(PlayScreenTest, CellsStillMarkedAsRubbleShowARubbleFaceOthersTheirTiles) {
    GameState& s = state();
    s.gameMode = 3;
    s.tileStyle = 66;
    fillGrid(s.rubbleMarks, 0);
    // The three lowest rows, 19 to 21, over the full width of the window; all cells of the test
    // lie in them.
    const LayoutRect r{well::kWindow.left, well::cellAt(19, 1).y, well::kWindow.right,
                       well::kWindow.bottom};
    const Area empty = screen(r);
    struct Cell {
        int row;
        int col;
        char kind;
        bool marked;
    };
    // Rubble beside a placed cell of the same kind, the three faces side by
    // side, and a marked cell whose block is gone.
    const Cell cells[] = {{21, 1, 'A', true},  {21, 2, 'A', false}, {20, 5, 'B', true},
                          {20, 6, 'C', true},  {20, 7, 'D', true},  {19, 10, 'C', false},
                          {19, 12, 'D', true}, {21, 11, ' ', true}};
    const Area expected = screen(r, [&] {
        for (const Cell& c : cells) {
            const LayoutPoint at = well::cellAt(c.row, c.col);
            if (c.kind == ' ') {
                continue;
            }
            if (c.marked) {
                // The face is chosen by row and column, not by the block's kind.
                put(slots().rubbleFaces, rubble::faceSource(rubble::faceAt(c.row, c.col)), at);
            } else {
                put(slots().stoneSheet, stones::tileSource(66, c.kind), at);
            }
        }
    });
    ASSERT_NE(differingPixels(expected, empty), 0);
    for (const Cell& c : cells) {
        // The blank in the table stands for a cell without a block and is turned into the well's
        // own empty value.
        s.well.at(c.row, c.col) = c.kind == ' ' ? kEmptyCell : c.kind;
        s.rubbleMarks.at(c.row, c.col) = c.marked ? 1 : 0;
    }
    EXPECT_EQ(differingPixels(screen(r), expected), 0);
    // Cleared marks give the cells their tiles back.
    fillGrid(s.rubbleMarks, 0);
    // Taken while the blocks still stand. Only then is the well emptied, so that the same cells
    // can be put by hand as ordinary tiles.
    const Area withoutMarks = screen(r);
    resetWell(s.well);
    const Area tiles = screen(r, [&] {
        for (const Cell& c : cells) {
            if (c.kind != ' ') {
                put(slots().stoneSheet, stones::tileSource(66, c.kind), well::cellAt(c.row, c.col));
            }
        }
    });
    EXPECT_EQ(differingPixels(withoutMarks, tiles), 0);
}

TEST(PlayScreenLayout, CloseAndHoldKeepTheirMarginAndTheScoreBoardOneMiddleLine) {
    // Checks one area against all four edges of the 800 by 600 screen. It takes doubles because
    // the close button's art is scaled and need not end on a whole pixel.
    const auto inside = [](const char* what, double left, double top, double right, double bottom) {
        const double margin = play::kEdgeMarginPx;
        EXPECT_GE(left, margin) << what;
        EXPECT_GE(top, margin) << what;
        EXPECT_LE(right, 800 - margin) << what;
        EXPECT_LE(bottom, 600 - margin) << what;
    };
    // The art fills just a part of its source cell, so its edges on the screen are the button's
    // corner plus the art's edges times the button scale.
    const LayoutRect art = play::kCloseArtInCell;
    const double scale = play::kButtonScale;
    inside("close art", play::kCloseAt.x + art.left * scale, play::kCloseAt.y + art.top * scale,
           play::kCloseAt.x + art.right * scale, play::kCloseAt.y + art.bottom * scale);
    const LayoutRect hold = placed(play::kHoldButtonSource, play::kHoldButtonAt);
    inside("hold button", hold.left, hold.top, hold.right, hold.bottom);
    inside("close hit", play::kCloseHit.left, play::kCloseHit.top, play::kCloseHit.right,
           play::kCloseHit.bottom);
    inside("hold hit", play::kSwapHit.left, play::kSwapHit.top, play::kSwapHit.right,
           play::kSwapHit.bottom);
    EXPECT_LT(hold.right, play::kCloseAt.x + art.left * scale) << "hold and close apart";
    // The hit areas cover their art.
    EXPECT_EQ(play::kSwapHit.topLeft(), hold.topLeft());
    // The right and bottom edges lie one past the last pixel, hence the -1 for a test that counts
    // its borders in.
    EXPECT_TRUE(play::kSwapHit.containsInclusive(hold.right - 1, hold.bottom - 1));
    // For the close button the middle of the art is checked, rounded down to a whole pixel.
    EXPECT_TRUE(play::kCloseHit.containsInclusive(
        static_cast<int>(play::kCloseAt.x + (art.left + art.right) / 2.0 * scale),
        static_cast<int>(play::kCloseAt.y + (art.top + art.bottom) / 2.0 * scale)));
    EXPECT_TRUE(play::kHeldBox.left >= hold.left && play::kHeldBox.right <= hold.right &&
                play::kHeldBox.top >= hold.top && play::kHeldBox.bottom <= hold.bottom);

    // Labels and numbers share one middle (to half a pixel for the odd
    // label widths) and follow each other on one step.
    struct Row {
        const char* what;
        LayoutRect label;
        LayoutRect number;
    };
    const Row rows[] = {
        {"speed", placed(stones::labelSource(stones::kSpeedLabel, 0), play::kSpeedLabelAt),
         play::kSpeedField.area()},
        {"count", placed(stones::labelSource(stones::kMatchesLabel, 0), play::kCountLabelAt),
         play::kCountField.area()},
        {"score", placed(stones::labelSource(stones::kScoreLabel, 0), play::kScoreLabelAt),
         play::kScoreField.area()},
    };
    // The middle of the speed number is the measure for all three rows, so labels and numbers have
    // to agree with one line and not just with each other.
    const double middle = (rows[0].number.left + rows[0].number.right) / 2.0;
    for (const Row& row : rows) {
        EXPECT_NEAR((row.label.left + row.label.right) / 2.0, middle, 0.5) << row.what;
        EXPECT_DOUBLE_EQ((row.number.left + row.number.right) / 2.0, middle) << row.what;
        // The distance from a label's top to its number's top must be the same in each row.
        EXPECT_EQ(row.number.top - row.label.top, rows[0].number.top - rows[0].label.top)
            << row.what;
    }
    // The three rows follow at equal distances: from speed to count as far as from count to score.
    EXPECT_EQ(rows[1].label.top - rows[0].label.top, rows[2].label.top - rows[1].label.top);
}

TEST_F(PlayScreenTest, ParticlesStepByTheFrameTime) {
    ParticleSystem& particles = *world_.resources.particles;
    ASSERT_TRUE(particles.spawnBurst({400.0F, 300.0F}, 100.0, 0.0, 30.0, 0, 100.0, 1.0, 1.0));
    // Exactly one particle before the step, so any more after it must have come from the step
    // itself.
    ASSERT_EQ(particles.particles().size(), 1U);
    // Uses a frame time above zero, unlike screen(), because the particles advance by the time
    // handed to the drawing.
    drawPass([&] { drawPlayScreen(world_, 0.05); });
    EXPECT_GT(particles.particles().size(), 1U) << "the burst emitted its sparks";
}

} // namespace
} // namespace plorix
