/*
 * Runs the peg board as a screen: opening it, feeding it the pointer each frame and painting it.
 * openPegBoard has to succeed first, since it loads the backdrop and resets the board that the
 * other two work on. After that pegBoardClickStep changes world.pegBoard from the mouse state, and
 * drawPegBoard only reads the result, including the hold state that picks the pointer. Painting
 * runs back to front, so the order of the draw calls decides what covers what.
 */
#include "game/screens/peg_board_screen.h"

#include "game/input/input_mapping.h"
#include "game/layout/pegboard_layout.h"
#include "game/layout/picture_names.h"
#include "game/layout/play_screen_layout.h"
#include "game/layout/title_layout.h"
#include "game/media/sheet_drawing.h"
#include "game/media/sound_table.h"
#include "game/media/texture_slots.h"
#include "game/play/play_services.h"
#include "game/play/sound_effect.h"

namespace plorix {

namespace {

namespace pegs = layout::pegboard;
namespace names = layout::pictures;

/// The board lies over the credits picture, in either language; the words
/// of the page are the board picture's, in the game's language.
constexpr std::string_view kBoardBackdrop = names::kPegBoardBackdrop;

// Lays out the fixed parts, all cut from one sheet; the ornament cut is used twice, left and
// right. The sprite is not checked here or in the two helpers below, because drawPegBoard returns
// early without one.
void drawBoardPicture(const GameWorld& world, WindowsLayer::LPD3DXSPRITE sprite) {
    WindowsLayer::IDirect3DTexture9* board = world.resources.textures.boardPicture;
    drawCell(sprite, board, pegs::kRulesSource, pegs::kRulesPanel.topLeft());
    drawCell(sprite, board, pegs::kBackCaptionSource, layout::title::kBackCaptionArea.topLeft());
    drawCell(sprite, board, pegs::kBoardSource, pegs::kBoardAt);
    drawCell(sprite, board, pegs::kUndoSource, pegs::kUndoAt);
    drawCell(sprite, board, pegs::kOrnamentSource, pegs::kOrnamentLeftAt);
    drawCell(sprite, board, pegs::kBannerSource, pegs::kBannerAt);
    drawCell(sprite, board, pegs::kOrnamentSource, pegs::kOrnamentRightAt);
}

void drawHolesAndPegs(const GameWorld& world, WindowsLayer::LPD3DXSPRITE sprite) {
    WindowsLayer::IDirect3DTexture9* board = world.resources.textures.boardPicture;
    for (int column = 0; column < kPegBoardSize; ++column) {
        for (int row = 0; row < kPegBoardSize; ++row) {
            const std::int32_t cell = world.pegBoard.at({column, row});
            if (cell >= kPegEmptyHole) {
                drawCell(sprite, board, pegs::kHoleSource, pegs::holeAt(column, row));
            }
            // A separate test, not an else: a value that reaches both thresholds gets its hole
            // first and the peg over it, while one below kPegEmptyHole draws nothing.
            if (cell >= kPegCell) {
                drawCell(sprite, board, pegs::kPegSource, pegs::pegAt(column, row));
            }
        }
    }
}

void drawBoardPointer(const GameWorld& world, WindowsLayer::LPD3DXSPRITE sprite) {
    const GameState& s = world.state;
    const TextureSlots& t = world.resources.textures;
    switch (world.pegBoard.holdState) {
    case kHandOverPeg:
        drawCell(sprite, t.boardPicture, pegs::kOverPegPointerSource, {s.mouseX, s.mouseY});
        break;
    case kHandHoldingPeg:
        // This picture is shifted by a fixed offset from the mouse position; the other two
        // pointers are placed exactly at it.
        drawCell(
            sprite, t.boardPicture, pegs::kHoldingPointerSource,
            {s.mouseX + pegs::kHoldingPointerOffset.x, s.mouseY + pegs::kHoldingPointerOffset.y});
        break;
    default:
        drawCell(sprite, t.screenText2, layout::play::kPointerSource, {s.mouseX, s.mouseY});
        break;
    }
}

} // namespace

bool openPegBoard(GameWorld& world) {
    GameState& s = world.state;
    playSoundEffect(s, world.resources.sounds, soundIndex(SoundEffect::Schalter2));
    // Loading comes before the reset and the page change, so a failure leaves the board, menuPage
    // and screenMode as they were. The sound has already been started by then.
    if (!loadTexture(kBoardBackdrop, kMagentaColourKey, world.resources.textures.screenPicture)) {
        return false;
    }
    resetPegBoard(world.pegBoard);
    s.menuPage = kMenuPagePegBoardScreen;
    s.screenMode = kScreenModePegBoard;
    return true;
}

void pegBoardClickStep(GameWorld& world) {
    const GameState& s = world.state;
    PegPointer pointer;
    pointer.x = s.mouseX;
    pointer.y = s.mouseY;
    // Passes whether each button is down now, not whether it was just pressed.
    pointer.leftDown = s.mouseButton[0] != 0;
    pointer.rightDown = s.mouseButton[1] != 0;
    pegBoardStep(world.pegBoard, pointer);
}

void drawPegBoard(GameWorld& world) {
    WindowsLayer::LPD3DXSPRITE sprite = world.resources.sprite;
    if (sprite == nullptr) {
        return;
    }
    const TextureSlots& t = world.resources.textures;
    drawCell(sprite, t.screenPicture,
             layout::LayoutRect{0, 0, names::kScreenSize.width, names::kScreenSize.height}, {0, 0});
    drawBoardPicture(world, sprite);
    drawHolesAndPegs(world, sprite);
    // Has to follow drawBoardPicture, which paints the plain back caption and would otherwise
    // cover the lit one.
    if (world.state.hoverId == kBackHoverId) {
        drawCell(sprite, t.menuHighlights, layout::title::kBackLitSource,
                 layout::title::kBackLitAt);
    }
    drawBoardPointer(world, sprite);
}

} // namespace plorix
