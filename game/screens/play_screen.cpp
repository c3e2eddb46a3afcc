#include "game/screens/play_screen.h"

#include "game/layout/play_words_layout.h"
#include "game/layout/sheet_layout.h"
#include "game/layout/well_layout.h"
#include "game/media/key_labels.h"
#include "game/media/sheet_drawing.h"
#include "game/particles/draw/particle_drawing.h"
#include "game/play/next_piece.h"
#include "game/play/pieces.h"
#include "game/play/play_conditions.h"
#include "platform/random.h"

#include <algorithm>
#include <cstddef>
#include <numbers>
#include <string>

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

using Handle = WindowsLayer::IDirect3DTexture9*;
using layout::LayoutPoint;
using layout::LayoutRect;

/// Stars leave the screen at its bottom edge and come back at the top,
/// somewhere in the leftmost 899 pixels.
constexpr float kStarBottomPx = 600.0F;
constexpr int kStarRestartXRange = 899;
/// Pixels per movement step of layers one, two and three.
constexpr std::array<float, play::kStarLayers> kStarStepPx{1.0F, 2.0F, 3.0F};

/// Flying cells: the slots drawn, and the screen height their flight is
/// measured against.
constexpr int kDrawnFlyAwaySlots = kFlyAwaySlotCount - 1;
constexpr double kFlightHeightPx = 600.0;

static_assert(well::kBannerPulseMax == kPulseAlphaMax, "the banner's travel spans the whole pulse");
static_assert(kTileExtraStyle == stones::kExtraStyleOffsetPx,
              "the tile extra draws from the sheets' extra column");

// --- What the screen shows -------------------------------------------------------

/// Which parts of play show: `visible` when neither the pause nor the
/// tutorial overlay hides the well, `live` when the falling piece shows
/// too (the game is not over).
struct Visibility {
    bool overlay = false;
    bool visible = false;
    bool live = false;
};

[[nodiscard]] Visibility visibilityOf(const GameState& s) {
    const bool paused = s.paused != 0;
    Visibility v;
    v.overlay = gameRunning(s) && !paused && tutorialShowing(s);
    v.visible = !paused && !v.overlay;
    v.live = v.visible && s.gameOver == 0;
    return v;
}

/// The animated tile sheet of the current frame: block tiles with the
/// animated option, the removal flash and the score-board digits.
[[nodiscard]] Handle animatedSheet(const GameWorld& world) {
    const auto frame = static_cast<std::size_t>(
        std::clamp(world.playScreen.tileFrame, 0, kAnimatedTileFrames - 1));
    return world.resources.textures.stonePicture[frame];
}

/// The sheet the block tiles come from.
[[nodiscard]] Handle tileSheet(const GameWorld& world) {
    return world.state.animatedTilesOption != 0 ? animatedSheet(world)
                                                : world.resources.textures.stoneSheet;
}

/// True while the backgrounds of `theme` at `stage` (0, 1, or 2 from level
/// 2 on) are the ones on the screen: the ambient animations belong to the
/// art of those pictures.
[[nodiscard]] bool showsBackground(const GameResources& resources, int theme, int stage) {
    return resources.backgroundTheme == theme &&
           resources.backgroundNumber == stones::colourRow(theme, stage);
}

/// Every block 'A' to 'K' of `piece`, as `drawBlock(kind, i, j)`.
template <typename DrawBlock> void forEachBlock(const PieceGrid& piece, DrawBlock drawBlock) {
    for (int j = 0; j < PieceGrid::kSide; ++j) {
        for (int i = 0; i < PieceGrid::kSide; ++i) {
            const char kind = piece.cell(i, j);
            if (isBlockKind(kind)) {
                drawBlock(kind, i, j);
            }
        }
    }
}

/// The box cells that hold blocks of a piece: columns and rows, inclusive.
struct BlockSpan {
    int firstColumn = PieceGrid::kSide;
    int lastColumn = -1;
    int firstRow = PieceGrid::kSide;
    int lastRow = -1;
};

[[nodiscard]] BlockSpan blockSpan(const PieceGrid& piece) {
    BlockSpan span;
    forEachBlock(piece, [&](char, int i, int j) {
        span.firstColumn = std::min(span.firstColumn, i);
        span.lastColumn = std::max(span.lastColumn, i);
        span.firstRow = std::min(span.firstRow, j);
        span.lastRow = std::max(span.lastRow, j);
    });
    return span;
}

static_assert(play::kBoxTileScale * bonus::kMiniStepPx == play::kBoxTileStepPx,
              "the mini tiles keep their overlap when scaled into a box");

/// The mini tiles of `piece`, enlarged and centred in `box`.
void drawMiniPiece(const GameWorld& world, const PieceGrid& piece, const LayoutRect& box) {
    const BlockSpan span = blockSpan(piece);
    if (span.lastColumn < 0) {
        return;
    }
    const LayoutPoint corner = play::boxPieceCorner(box, span.lastColumn - span.firstColumn + 1,
                                                    span.lastRow - span.firstRow + 1);
    WindowsLayer::LPD3DXSPRITE sprite = world.resources.sprite;
    const std::int32_t style = tileStyleInPlay(world.state);
    forEachBlock(piece, [&](char kind, int i, int j) {
        drawTransformedCell(
            sprite, world.resources.textures.bonusPicture, bonus::miniTileSource(style, kind),
            static_cast<float>(corner.x + play::kBoxTileStepPx * (i - span.firstColumn)),
            static_cast<float>(corner.y + play::kBoxTileStepPx * (j - span.firstRow)),
            static_cast<float>(play::kBoxTileScale), 0.0F);
    });
}

// --- The items, back to front ------------------------------------------------------

void drawBackdrop(const GameWorld& world) {
    drawCell(world.resources.sprite, world.resources.textures.wellPicture, well::kBackdropSource,
             well::kBackdropAt);
}

/// One ambient animation on one background: `strip` shows the frame of
/// animation `animation` (0 to 2) while it runs.
struct AmbientItem {
    int theme = 0;
    int stage = 0;
    int animation = 0;
    play::AnimationStrip strip;
};

/// Those under the well's blocks, and those over the frame picture.
constexpr std::array<AmbientItem, 3> kAmbientUnderWell{{{0, 2, 0, play::kNightWellStrip},
                                                        {1, 1, 0, play::kOceanWellStrip},
                                                        {2, 1, 1, play::kValleyWellStrip}}};
constexpr std::array<AmbientItem, 3> kAmbientOverFrame{{{0, 1, 0, play::kNightLeftStrip},
                                                        {2, 1, 0, play::kValleyLeftStrip},
                                                        {2, 2, 0, play::kValleyRightStrip}}};
/// Theme 0 at stage 2: animation 3 runs through both of its strips.
constexpr int kNightRightAnimation = 2;
constexpr int kNightRightStripFrames = 7;

[[nodiscard]] Handle stripSheet(const GameWorld& world, const play::AnimationStrip& strip) {
    const TextureSlots& t = world.resources.textures;
    return strip.sheet == play::AnimationSheet::Set1 ? t.titleAnimB : t.titleAnimC;
}

void drawStripFrame(const GameWorld& world, const play::AnimationStrip& strip, int frame) {
    drawCell(world.resources.sprite, stripSheet(world, strip), strip.frameSource(frame), strip.at);
}

void drawAmbientItems(const GameWorld& world, const std::array<AmbientItem, 3>& items) {
    for (const AmbientItem& item : items) {
        const AmbientAnimation& animation =
            world.playScreen.ambient[static_cast<std::size_t>(item.animation)];
        if (animation.active != 0 && showsBackground(world.resources, item.theme, item.stage)) {
            drawStripFrame(world, item.strip, animation.frame);
        }
    }
}

void drawAmbientUnderWell(const GameWorld& world) {
    if (world.state.ambientAnimationsOption != 0) {
        drawAmbientItems(world, kAmbientUnderWell);
    }
}

/// The stars of theme 0 at stage 2 and theme 4 at stage 1 fall in the
/// well's sky: under the blocks and under the frame picture, so that they
/// never cross the pieces, the panels or the score board.
void drawStarsUnderWell(GameWorld& world) {
    if (world.state.ambientAnimationsOption != 0 &&
        (showsBackground(world.resources, 0, 2) || showsBackground(world.resources, 4, 1))) {
        drawStars(world);
    }
}

void drawNightRightAnimation(const GameWorld& world) {
    const AmbientAnimation& animation =
        world.playScreen.ambient[static_cast<std::size_t>(kNightRightAnimation)];
    if (animation.active == 0) {
        return;
    }
    if (animation.frame < kNightRightStripFrames) {
        drawStripFrame(world, play::kNightRightStripA, animation.frame);
    } else {
        drawStripFrame(world, play::kNightRightStripB, animation.frame - kNightRightStripFrames);
    }
}

void drawAmbientOverFrame(const GameWorld& world) {
    if (world.state.ambientAnimationsOption == 0) {
        return;
    }
    drawAmbientItems(world, kAmbientOverFrame);
    if (showsBackground(world.resources, 0, 2)) {
        drawNightRightAnimation(world);
    }
}

/// The well's blocks, each overlapping its right and lower neighbours (a
/// cell still marked as Dig Out's rubble shows a rubble face), and the
/// removal flash over the cells that are being removed.
void drawWell(const GameWorld& world) {
    WindowsLayer::LPD3DXSPRITE sprite = world.resources.sprite;
    const GameState& s = world.state;
    const Handle blocks = tileSheet(world);
    const Handle flash = animatedSheet(world);
    const std::int32_t style = tileStyleInPlay(s);
    for (int row = 0; row < well::kDrawnRows; ++row) {
        for (int column = kFirstPlayColumn; column <= kLastPlayColumn; ++column) {
            const LayoutPoint at = well::cellAt(row, column);
            const std::int32_t cell = s.well.at(row, column);
            if (cell >= kFirstKind && cell <= kVanishingKind) {
                if (s.rubbleMarks.at(row, column) != 0) {
                    drawCell(sprite, world.resources.textures.rubbleFaces,
                             rubble::faceSource(rubble::faceAt(row, column)), at);
                } else {
                    drawCell(sprite, blocks, stones::tileSource(style, static_cast<char>(cell)),
                             at);
                }
            }
            if (s.flashGrid.at(row, column) == 1) {
                drawCell(sprite, flash, stones::flashSource(s.flashFrame), at);
            }
        }
    }
}

void drawFallingPiece(const GameWorld& world) {
    const GameState& s = world.state;
    const std::int32_t style = tileStyleInPlay(s);
    WindowsLayer::LPD3DXSPRITE sprite = world.resources.sprite;
    const Handle blocks = tileSheet(world);
    forEachBlock(s.currentPiece, [&](char kind, int i, int j) {
        const LayoutPoint cell = well::cellAt(s.pieceY + j, s.pieceX + 1 + i);
        drawCell(sprite, blocks, stones::tileSource(style, kind),
                 {cell.x, cell.y + s.subRowOffsetPx});
    });
}

/// The falling piece's cells at its landing place, faint, under the piece.
void drawGhostPiece(const GameWorld& world) {
    const GameState& s = world.state;
    const int landing = landingRow(s);
    if (s.ghostPieceOption == 0 || landing <= s.pieceY) {
        return;
    }
    WindowsLayer::LPD3DXSPRITE sprite = world.resources.sprite;
    const Handle sheet = world.resources.textures.stoneSheet;
    forEachBlock(s.currentPiece, [&](char kind, int i, int j) {
        drawCell(sprite, sheet, stones::ghostSource(kind),
                 well::cellAt(landing + j, s.pieceX + 1 + i));
    });
}

/// The pause banner shows while paused, the game-over banner while a lost
/// game waits for its card; under the tutorial card the game is neither
/// paused nor over.
[[nodiscard]] bool showsBanner(const GameState& s) {
    return s.paused != 0 || (s.gameOver != 0 && s.gameWon == 0 && s.gameOverCard == 0);
}

/// The pause or game-over banner, bobbing with the pulse inside the well,
/// with its words in the look of its picture.
void drawBanner(const GameWorld& world) {
    const LayoutPoint at = well::bannerAt(world.flow.pulseAlpha);
    const TextureSlots& t = world.resources.textures;
    WindowsLayer::LPD3DXSPRITE sprite = world.resources.sprite;
    drawCell(sprite, t.pausePicture, well::kBannerSource, at);
    const words::BannerLook look = words::bannerLook(world.state.backgroundTheme);
    if (world.state.gameOver != 0) {
        drawCell(sprite, t.playWords, words::gameOverWordsSource(look), at);
        return;
    }
    drawCell(sprite, t.playWords, words::pauseLineSource(look),
             {at.x + words::kPauseLineInBanner.left, at.y + words::kPauseLineInBanner.top});
    drawKeyLabels(sprite, t.keyLabels, world.state, labels::kPauseBannerSlots, at);
}

void drawFrameWord(const GameWorld& world, const words::FrameWord& word) {
    drawCell(world.resources.sprite, world.resources.textures.playWords,
             words::frameWordSource(word, world.resources.backgroundNumber), word.at);
}

/// The frame picture, and the words it leaves to the screen in the colour
/// row of the background (the time label is the score board's).
void drawFrame(const GameWorld& world) {
    drawCell(world.resources.sprite, world.resources.textures.screenPicture, well::kFrameSource,
             well::kFrameAt);
    for (const words::FrameWord& word : words::kWordsOverFrame) {
        drawFrameWord(world, word);
    }
}

void drawNumberField(const GameWorld& world, const play::NumberField& field, std::int32_t value) {
    drawNumber(world.resources.sprite, animatedSheet(world), world.resources.backgroundNumber,
               field.firstSlot, value, field.at.x, field.at.y);
}

void drawScoreBoard(const GameWorld& world) {
    const GameState& s = world.state;
    drawNumberField(world, play::kScoreField, s.gameScore);
    drawNumberField(world, play::kCountField,
                    !countsMatches(s) ? s.rowsThisLevel : s.matchesThisLevel);
    drawNumberField(world, play::kSpeedField, s.timeLimit != 0 ? s.minutesLeft : s.speedStage);
}

void drawJackpot(const GameWorld& world) {
    drawCell(world.resources.sprite, world.resources.textures.screenText2, play::kJackpotSource,
             play::kJackpotAt);
    drawNumberField(world, play::kJackpotField, world.state.jackpotPot);
}

void drawHold(const GameWorld& world, const Visibility& v) {
    if (world.state.holdOption == 0) {
        return;
    }
    drawCell(world.resources.sprite, world.resources.textures.screenText2, play::kHoldButtonSource,
             play::kHoldButtonAt);
    drawKeyLabels(world.resources.sprite, world.resources.textures.keyLabels, world.state,
                  labels::kHoldButtonSlots, play::kHoldButtonAt);
    if (v.live) {
        drawMiniPiece(world, world.state.heldPiece, play::kHeldBox);
    }
}

/// The score board's labels over the frame's bare plates, in the colour
/// row of the background: SPEED, or TIME with a time limit; ROWS, or
/// MATCHES in the mode that counts them; SCORE. The German play screen
/// takes ROWS from its own cut.
void drawLabels(const GameWorld& world) {
    const GameState& s = world.state;
    const int row = world.resources.backgroundNumber;
    const auto label = [&](stones::LabelColumns columns, LayoutPoint at) {
        drawCell(world.resources.sprite, world.resources.textures.stoneSheet,
                 stones::labelSource(columns, row), at);
    };
    if (s.timeLimit == 0) {
        label(stones::kSpeedLabel, play::kSpeedLabelAt);
    } else {
        drawFrameWord(world, words::kTimeLabel);
    }
    if (countsMatches(s)) {
        label(stones::kMatchesLabel, play::kCountLabelAt);
    } else if (world.resources.language == Language::German) {
        label(stones::kRowsLabelGerman, play::kCountLabelGermanAt);
    } else {
        label(stones::kRowsLabel, play::kCountLabelAt);
    }
    label(stones::kScoreLabel, play::kScoreLabelAt);
}

/// "Level n" in the scenery name plate, before the scene's name that the
/// frame picture carries, in the colour row of the background.
void drawLevelLabel(const GameWorld& world) {
    const std::string digits = std::to_string(play::shownLevel(world.state.level));
    const int row = world.resources.backgroundNumber;
    const LayoutPoint at = play::levelLabelAt(
        stones::levelLabelWidthPx(static_cast<int>(digits.size())), stones::kLevelBandPx);
    const Handle sheet = world.resources.textures.stoneSheet;
    drawCell(world.resources.sprite, sheet, stones::levelWordSource(row), at);
    for (std::size_t k = 0; k < digits.size(); ++k) {
        const int x = at.x + stones::levelDigitOffsetPx(static_cast<int>(k));
        drawCell(world.resources.sprite, sheet, stones::levelDigitSource(digits[k] - '0', row),
                 {x, at.y});
    }
}

/// The goal line of the game being played.
[[nodiscard]] play::GoalLine goalLineOf(const GameState& s) {
    switch (s.gameMode) {
    case 1:
        return play::GoalLine::vanishing;
    case kMatchCountingMode:
        return play::GoalLine::magic;
    case 3:
        return play::GoalLine::digOut;
    case 4:
        return piecesToNextRise(s) == 1 ? play::GoalLine::risingLastPiece : play::GoalLine::rising;
    default:
        return play::GoalLine::classic;
    }
}

/// `value` in score-board digits centred in the screen area `window`,
/// without leading zeros; a value too large for the window shows its
/// largest number.
void drawGoalNumber(const GameWorld& world, const LayoutRect& window, std::int32_t value) {
    const std::string digits = std::to_string(std::clamp(value, 0, play::kLargestGoalNumber));
    const int widthPx = stones::kDigitStepPx * static_cast<int>(digits.size());
    const int x = window.left + (window.width() - widthPx) / 2;
    const int y = window.top + (window.height() - play::kDigitHeightPx) / 2;
    for (std::size_t k = 0; k < digits.size(); ++k) {
        drawCell(world.resources.sprite, animatedSheet(world),
                 stones::digitSource(digits[k] - '0', world.resources.backgroundNumber),
                 {x + stones::kDigitStepPx * static_cast<int>(k), y});
    }
}

/// The goal panel: the mode's name, its goal line and, in Dig Out and
/// Rising, the number the goal counts.
void drawGoalPanel(const GameWorld& world) {
    const GameState& s = world.state;
    const Handle sheet = world.resources.textures.modeGoals;
    const int mode = std::clamp<int>(s.gameMode, 0, play::kModeCount - 1);
    drawCell(world.resources.sprite, sheet, play::modeNameSource(mode), play::kModeNameAt);
    const play::GoalLine line = goalLineOf(s);
    drawCell(world.resources.sprite, sheet, play::goalLineSource(line), play::kGoalLineAt);
    if (line == play::GoalLine::digOut) {
        drawGoalNumber(world, play::goalWindowOnScreen(play::kRubbleCountWindow),
                       rubbleRowsLeft(s));
    } else if (line == play::GoalLine::rising || line == play::GoalLine::risingLastPiece) {
        drawGoalNumber(world, play::goalWindowOnScreen(play::kRiseCountWindow),
                       piecesToNextRise(s));
    }
}

/// The close button shrinks and moves to stay centred while it is pressed.
void drawButtons(const GameWorld& world) {
    WindowsLayer::LPD3DXSPRITE sprite = world.resources.sprite;
    const Handle sheet = world.resources.textures.titleAnimA;
    const double pressed = world.state.closeClicked != 0 ? 1.0 : 0.0;
    const double shiftPx = play::kButtonPressedShiftPx * pressed;
    drawTransformedCell(
        sprite, sheet, play::kCloseButtonSource, static_cast<float>(play::kCloseAt.x + shiftPx),
        static_cast<float>(play::kCloseAt.y + shiftPx),
        static_cast<float>(play::kButtonScale - play::kButtonPressedShrink * pressed), 0.0F);
    drawTransformedCell(sprite, sheet, play::kPauseButtonSource,
                        static_cast<float>(play::kPauseAt.x), static_cast<float>(play::kPauseAt.y),
                        static_cast<float>(play::kButtonScale), 0.0F);
}

/// Cells of cleared rows shrink as they rise and spin, odd slots clockwise
/// and even ones the other way, faster for higher slot numbers. They are
/// part of the animated-tiles option: without it they fly unseen.
void drawFlyingCells(const GameWorld& world) {
    if (world.state.animatedTilesOption == 0) {
        return;
    }
    WindowsLayer::LPD3DXSPRITE sprite = world.resources.sprite;
    for (int i = 0; i < kDrawnFlyAwaySlots; ++i) {
        const FlyAwaySlot& slot = world.state.flyAwaySlots[static_cast<std::size_t>(i)];
        if (slot.active == 0) {
            continue;
        }
        const double risen = (kFlightHeightPx - slot.y) / kFlightHeightPx;
        const double scale = std::clamp(1.6 - 2.5 * risen, 0.0, 1.0);
        const double turn = (i % 2 == 0 ? -1.0 : 1.0) * i * risen;
        drawTransformedCell(sprite, world.resources.textures.bonusPicture,
                            bonus::burstSource(slot.kind), static_cast<float>(slot.x),
                            static_cast<float>(slot.y), static_cast<float>(scale),
                            static_cast<float>(turn * std::numbers::pi / 180.0));
    }
}

void drawParticleBursts(const GameWorld& world, double frameTimeSeconds) {
    ParticleSystem* particles = world.resources.particles.get();
    if (particles == nullptr) {
        return;
    }
    particles->update(frameTimeSeconds);
    drawParticles(*particles, *world.resources.sprite);
}

void drawSweep(const GameWorld& world) {
    if (world.state.sweepActive == 0) {
        return;
    }
    drawCell(world.resources.sprite, world.resources.textures.titleAnimD,
             play::sweepSource(world.playScreen.framesCounter),
             {world.playScreen.sweepXPx, play::kSweepY});
}

/// After a level change, until the next piece: the code that starts a
/// game at the level reached.
void drawLevelCode(const GameWorld& world) {
    if (world.state.levelChanged != 1) {
        return;
    }
    for (int k = 0; k < static_cast<int>(world.state.levelCode.size()); ++k) {
        drawCell(world.resources.sprite, world.resources.textures.tilesPicture,
                 tiles::levelSymbolSource(world.state.levelCode[static_cast<std::size_t>(k)]),
                 play::levelSymbolAt(k));
    }
}

void drawPointer(const GameWorld& world) {
    // A question card draws the pointer over itself.
    if (world.flow.pointerHidden || questionAsked(world.state)) {
        return;
    }
    drawCell(world.resources.sprite, world.resources.textures.screenText2, play::kPointerSource,
             {world.state.mouseX, world.state.mouseY});
}

void drawTutorialOverlay(const GameWorld& world, const Visibility& v) {
    if (!v.overlay) {
        return;
    }
    WindowsLayer::LPD3DXSPRITE sprite = world.resources.sprite;
    const TextureSlots& t = world.resources.textures;
    const std::int32_t hover = world.flow.tutorialHover;
    drawCell(sprite, t.tutorialPicture, play::kTutorialCardSource, play::kTutorialCardAt);
    // The card shown is the one of the page the tutorial is on.
    drawKeyLabels(sprite, t.keyLabels, world.state,
                  labels::tutorialCardSlots(world.state.tutorialPage), play::kTutorialCardAt);
    drawCell(sprite, t.tilesPicture,
             hover == 1 ? tiles::kTutorialNextLitSource : tiles::kTutorialNextSource,
             play::kTutorialNextAt);
    drawCell(sprite, t.tilesPicture,
             hover == 2 ? tiles::kTutorialSkipLitSource : tiles::kTutorialSkipSource,
             play::kTutorialSkipAt);
}

// --- Stars ---------------------------------------------------------------------------

void moveStars(StarLayers& layers) {
    for (std::size_t layer = 0; layer < layers.size(); ++layer) {
        for (Star& star : layers[layer]) {
            if (star.yPx >= kStarBottomPx) {
                star.yPx = 0.0F;
                star.xPx = static_cast<float>(platform::nextRandom() % kStarRestartXRange);
            } else {
                star.yPx += kStarStepPx[layer];
            }
        }
    }
}

} // namespace

std::optional<std::array<int, kNumberFieldSlots>> numberFieldDigits(std::int32_t value) {
    if (value < 0) {
        return std::nullopt;
    }
    std::string text = std::to_string(value);
    if (text.size() > static_cast<std::size_t>(kNumberFieldSlots)) {
        text.resize(static_cast<std::size_t>(kNumberFieldSlots));
    }
    std::array<int, kNumberFieldSlots> digits{};
    const std::size_t first = digits.size() - text.size();
    for (std::size_t n = 0; n < text.size(); ++n) {
        digits[first + n] = text[n] - '0';
    }
    return digits;
}

void drawNumber(WindowsLayer::LPD3DXSPRITE sprite, WindowsLayer::IDirect3DTexture9* digitSheet,
                int digitRow, int firstSlot, std::int32_t value, int xPx, int yPx) {
    const std::optional<std::array<int, kNumberFieldSlots>> digits = numberFieldDigits(value);
    if (sprite == nullptr || !digits) {
        return;
    }
    for (int n = std::max(firstSlot, 0); n < kNumberFieldSlots; ++n) {
        drawCell(sprite, digitSheet,
                 stones::digitSource((*digits)[static_cast<std::size_t>(n)], digitRow),
                 {xPx + stones::kDigitStepPx * n, yPx});
    }
}

void drawStars(GameWorld& world) {
    PlayScreenAnimation& animation = world.playScreen;
    if (world.state.paused == 0 && animation.starsMayMove) {
        moveStars(world.resources.stars);
    }
    animation.starsMayMove = false;
    WindowsLayer::LPD3DXSPRITE sprite = world.resources.sprite;
    if (sprite == nullptr) {
        return;
    }
    const StarLayers& layers = world.resources.stars;
    for (std::size_t layer = 0; layer < layers.size(); ++layer) {
        const LayoutRect source = play::starSource(static_cast<int>(layer), animation.starFrame);
        for (const Star& star : layers[layer]) {
            drawCell(sprite, world.resources.textures.titleAnimC, source, star.xPx, star.yPx);
        }
    }
}

void drawPlayScreenUnderPointer(GameWorld& world, double frameTimeSeconds) {
    if (world.resources.sprite == nullptr) {
        return;
    }
    const Visibility v = visibilityOf(world.state);
    drawBackdrop(world);
    drawStarsUnderWell(world);
    drawAmbientUnderWell(world);
    if (v.visible) {
        drawWell(world);
    }
    if (v.live) {
        drawGhostPiece(world);
        drawFallingPiece(world);
    } else if (showsBanner(world.state)) {
        drawBanner(world);
    }
    drawFrame(world);
    if (v.live && world.state.showNextOption != 0) {
        drawMiniPiece(world, world.state.previewPiece, play::kPreviewBox);
    }
    drawScoreBoard(world);
    drawJackpot(world);
    drawHold(world, v);
    drawLabels(world);
    drawLevelLabel(world);
    drawGoalPanel(world);
    drawButtons(world);
    drawAmbientOverFrame(world);
    drawFlyingCells(world);
    drawParticleBursts(world, frameTimeSeconds);
    drawSweep(world);
    drawLevelCode(world);
    drawTutorialOverlay(world, v);
}

void drawPlayScreenPointer(const GameWorld& world) {
    if (world.resources.sprite != nullptr) {
        drawPointer(world);
    }
}

void drawPlayScreen(GameWorld& world, double frameTimeSeconds) {
    drawPlayScreenUnderPointer(world, frameTimeSeconds);
    // Last, so that it shows over the tutorial card and its buttons.
    drawPlayScreenPointer(world);
}

} // namespace plorix
