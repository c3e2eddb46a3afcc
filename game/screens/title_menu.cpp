/*
 * Runs the title menu and its instructions, highscore and credits pages, plus the back button of
 * the peg board. The hover step turns the mouse position into state.hoverId, the click step offers
 * a press to a table of rows until one acts, and the draw functions show the result in two layers,
 * the pointer and the name entry last. Rows work from the mouse position anew, except the
 * fullscreen row, which reads the stored hoverId and so needs the hover step to have run before
 * the click step. Which page stands is held in screenMode and menuPage, with the instruction page
 * and the highscore mode kept in world.flow.
 */
#include "game/screens/title_menu.h"

#include "engine/audio/music_player.h"
#include "game/layout/picture_names.h"
#include "game/layout/play_screen_layout.h"
#include "game/layout/sheet_layout.h"
#include "game/layout/title_layout.h"
#include "game/media/failure_report.h"
#include "game/media/game_resources.h"
#include "game/media/highscore_drawing.h"
#include "game/media/key_labels.h"
#include "game/media/sheet_drawing.h"
#include "game/media/sound_table.h"
#include "game/play/new_game.h"
#include "game/play/play_conditions.h"
#include "game/play/play_services.h"
#include "game/play/sound_effect.h"
#include "game/saved/settings.h"
#include "game/saved/startup_settings.h"
#include "game/world/menu_focus.h"

#include <array>
#include <cassert>
#include <optional>
#include <string_view>

namespace plorix {
namespace {

namespace title = layout::title;
namespace tiles = layout::tiles;
namespace names = layout::pictures;
using layout::LayoutPoint;
using layout::LayoutRect;
using Handle = TextureSlots::Handle;
using VoZerada::CPlayerMP3;

constexpr int kSwitchSound = soundIndex(SoundEffect::Schalter2);
constexpr int kHoverSound = soundIndex(SoundEffect::Klick);

// The language is chosen through in() only when a page opens, so each opening loads the picture
// for the value resources.language has at that moment.
constexpr LocalisedPicture kOptionsPagePicture = names::localised(names::kOptionsPage);
constexpr LocalisedPicture kCreditsPagePicture = names::localised(names::kCreditsPage);
constexpr LocalisedPicture kHighscorePagePicture = names::localised(names::kHighscorePage);
constexpr LocalisedPicture kInstructionsStartPicture = names::localised(names::kInstructionsStart);

constexpr LayoutRect kWholeScreenSource{0, 0, names::kScreenSize.width, names::kScreenSize.height};

// --- Shared pieces -----------------------------------------------------------

bool pointerIn(const GameState& state, const LayoutRect& hit) {
    return hit.containsInclusive(state.mouseX, state.mouseY);
}

bool onTitle(const GameState& state) {
    return state.screenMode == kScreenModeTitle;
}

bool nameAwaited(const GameState& state) {
    return state.newHighscore != 0;
}

/// The main menu shows and takes presses: no highscore name is awaited.
bool mainMenuLive(const GameState& state) {
    return onTitle(state) && state.menuPage == kMenuPageMain && !nameAwaited(state);
}

// A range test: no other page may have a value between the two constants. The page turned to is
// kept in flow.instructionPage, while the rows here set menuPage only to the first value of the
// range.
bool onInstructions(const GameState& state) {
    return state.menuPage >= kMenuPageInstructions && state.menuPage <= kMenuPageInstructionsLast;
}

/// The main-menu item with hover id `id`, or null for another id.
const title::MenuItem* findMenuItem(std::int32_t id) {
    // Quit, fullscreen and the peg-board marble are matched singly below because they are separate
    // constants outside this array.
    for (const title::MenuItem& item : title::kMenuButtons) {
        if (item.id == id) {
            return &item;
        }
    }
    if (id == title::kQuitId) {
        return &title::kQuitButton;
    }
    if (id == title::kFullscreenId) {
        return &title::kFullscreenButton;
    }
    if (id == title::kPegBoardId) {
        return &title::kPegBoardMarble;
    }
    // Null is an ordinary result: drawMainMenu passes whatever hoverId holds, 0 included, and
    // lights nothing for it.
    return nullptr;
}

/// The main-menu item `id`, one of the ids that findMenuItem knows.
const title::MenuItem& menuItem(std::int32_t id) {
    const title::MenuItem* item = findMenuItem(id);
    // The check is gone in a build with NDEBUG, and the dereference below relies on it. An id
    // added to kMainMenuHoverOrder must therefore be known to findMenuItem or, like the hidden
    // spot, be handled before this call.
    assert(item != nullptr && "not a main-menu item");
    return *item;
}

void playSwitchSound(const GameWorld& world) {
    playSoundEffect(world.state, world.resources.sounds, kSwitchSound);
}

// --- Hover -------------------------------------------------------------------

/// The main-menu items below the fullscreen switch, in the order the
/// pointer is tested against them: neighbouring buttons share an edge, and
/// the first one listed takes it, for the light and the press alike.
constexpr std::array<std::int32_t, 10> kMainMenuHoverOrder{
    title::kStartId,   title::kOptionsId, title::kHighscoresId, title::kInstructionsId,
    title::kQuitId,    title::kMusicId,   title::kSoundId,      title::kHiddenSpotId,
    title::kCreditsId, title::kPegBoardId};

/// The main-menu item under the pointer, 0 for none. While a name is
/// awaited only the fullscreen switch lights.
std::int32_t mainMenuHover(const GameState& state) {
    // Tested ahead of the name check so that it can light during name entry; that is also why its
    // id is not in kMainMenuHoverOrder.
    if (pointerIn(state, title::kFullscreenButton.hit)) {
        return title::kFullscreenId;
    }
    if (nameAwaited(state)) {
        return 0;
    }
    for (const std::int32_t id : kMainMenuHoverOrder) {
        // The hidden spot has a rectangle of its own and must not go through menuItem, which
        // asserts on ids that findMenuItem does not know.
        const LayoutRect& hit =
            id == title::kHiddenSpotId ? title::kHiddenSpotHit : menuItem(id).hit;
        if (pointerIn(state, hit)) {
            return id;
        }
    }
    return 0;
}

/// The first page has no previous arrow and the last no next arrow: their
/// places do not light there.
std::int32_t instructionsHover(const GameState& state, std::int32_t page) {
    if (page > 0 && pointerIn(state, title::kPreviousPageHit)) {
        return kPreviousPageHoverId;
    }
    if (page < title::kInstructionPages - 1 && pointerIn(state, title::kNextPageHit)) {
        return kNextPageHoverId;
    }
    // Tested after the arrows, so an arrow would win a point they share. Unlike the arrows it
    // lights on every page.
    if (pointerIn(state, title::kInstructionsBackHit)) {
        return kInstructionsBackHoverId;
    }
    return 0;
}

// Gives 0 while a name is awaited, and since pageBackRow compares with this result, the back
// button then refuses the press as well as the light.
std::int32_t backPageHover(const GameState& state) {
    return !nameAwaited(state) && pointerIn(state, title::kBackHit) ? kBackHoverId : 0;
}

/// The hover id for the current page, or nothing on a page whose hovering
/// is not this menu's (the options and keys pages, a running game).
std::optional<std::int32_t> hoverForPage(const GameWorld& world) {
    const GameState& state = world.state;
    if (state.menuPage == kMenuPageMain) {
        return mainMenuHover(state);
    }
    if (onInstructions(state)) {
        return instructionsHover(state, world.flow.instructionPage);
    }
    // The arrows are tested first; with the pointer on neither, the highscore page falls through
    // to the back button it shares with the credits and the peg board.
    if (state.menuPage == kMenuPageHighscores && !nameAwaited(state)) {
        if (pointerIn(state, title::kHighscorePreviousModeHit)) {
            return kPreviousModeHoverId;
        }
        if (pointerIn(state, title::kHighscoreNextModeHit)) {
            return kNextModeHoverId;
        }
    }
    if (state.menuPage == kMenuPageHighscores || state.menuPage == kMenuPageCredits ||
        state.menuPage == kMenuPagePegBoard) {
        return backPageHover(state);
    }
    // Nothing is different from 0 here: 0 clears the hover id, while nothing makes
    // titleMenuHoverStep leave it alone for whichever page owns it.
    return std::nullopt;
}

// --- Click rows --------------------------------------------------------------

/// What a row of the click table made of a press.
enum class RowOutcome {
    notHere,      ///< the row's button or page is not under the press
    acted,        ///< the row acted; the press is used up
    loadFailed,   ///< the row acted but its page picture is missing
    gameStarted,  ///< a new game began with this press
    pegBoardAsked ///< the press found the peg board's hidden way
};

// Callers change the page variables before they call this, and a failed load does not undo them:
// the new page stands and only the outcome tells of the missing picture.
RowOutcome showPage(GameWorld& world, std::string_view picture) {
    return loadTexture(picture, kMagentaColourKey, world.resources.textures.screenPicture)
               ? RowOutcome::acted
               : RowOutcome::loadFailed;
}

/// Back on the main menu with the title picture.
RowOutcome showMainMenu(GameWorld& world) {
    GameState& s = world.state;
    // Set as well as the page because the peg board's back button arrives here from another screen
    // mode.
    s.screenMode = kScreenModeTitle;
    s.menuPage = kMenuPageMain;
    // An id left from the page just closed would otherwise stay until the next hover step.
    s.hoverId = 0;
    // Loaded after the state has changed, so the main menu stands even when its picture is
    // missing; the failure is reported and returned.
    if (!loadTitlePicture(world.resources)) {
        reportFailure("Titel-Bild laden fehlgeschlagen");
        return RowOutcome::loadFailed;
    }
    return RowOutcome::acted;
}

/// A press acts on the item the pointer lights.
bool pressedMenuItem(const GameState& state, int id) {
    // Works the item out again from the mouse position, in the same order as the light, so on a
    // shared edge the press goes to the item that lights. mainMenuLive comes first because the
    // same position means something else on other pages.
    return mainMenuLive(state) && mainMenuHover(state) == id;
}

RowOutcome fullscreenRow(GameWorld& world) {
    GameState& s = world.state;
    // The one row that trusts the stored hoverId instead of testing the rectangle again.
    if (!mainMenuLive(s) || s.hoverId != title::kFullscreenId) {
        return RowOutcome::notHere;
    }
    // With the id cleared, another press toggles again only after a hover step has found the
    // pointer on the switch once more.
    s.hoverId = 0;
    toggleFullscreenSetting(world);
    return RowOutcome::acted;
}

RowOutcome musicRow(GameWorld& world) {
    GameState& s = world.state;
    if (!pressedMenuItem(s, title::kMusicId)) {
        return RowOutcome::notHere;
    }
    // Anything but 1 becomes 1, so a stray value such as 5 turns the music on, and the next press
    // gives 0.
    s.playMusic = s.playMusic == 1 ? 0 : 1;
    // exists() is asked first so that instance() is called only when there is a player. Without
    // one the setting still flips and is written.
    CPlayerMP3* player = CPlayerMP3::exists() ? CPlayerMP3::instance() : nullptr;
    if (s.playMusic == 1) {
        // Stop and rewind come before play so that the music starts from its beginning and not
        // from where it was halted.
        if (player != nullptr) {
            (void)player->hrStop();
            (void)player->hrRewind();
            (void)player->hrPlay();
        }
        playSwitchSound(world);
    } else {
        playSwitchSound(world);
        if (player != nullptr) {
            (void)player->hrStop();
        }
    }
    (void)writeSettingInt(world.store, settings_key::kPlayMusic, s.playMusic);
    return RowOutcome::acted;
}

RowOutcome soundRow(GameWorld& world) {
    GameState& s = world.state;
    if (!pressedMenuItem(s, title::kSoundId)) {
        return RowOutcome::notHere;
    }
    if (s.playSound == 1) {
        s.playSound = 0;
    } else {
        // The flag is set before the sound is asked for, because playSoundEffect is handed the
        // state that holds it. Switching off plays nothing.
        s.playSound = 1;
        playSwitchSound(world);
    }
    (void)writeSettingInt(world.store, settings_key::kPlaySound, s.playSound);
    return RowOutcome::acted;
}

RowOutcome startRow(GameWorld& world) {
    GameState& s = world.state;
    if (!pressedMenuItem(s, title::kStartId)) {
        return RowOutcome::notHere;
    }
    playSwitchSound(world);
    // Set before newGame, which is handed this state and so begins with level 0 in it.
    s.level = 0;
    newGame(s);
    // The press that started the game does not also move its first piece.
    s.leftClickFlag = kMouseFlagHandled;
    return RowOutcome::gameStarted;
}

RowOutcome nextPageRow(GameWorld& world) {
    GameState& s = world.state;
    std::int32_t& page = world.flow.instructionPage;
    // The last page has index kInstructionPages - 1: with 5 pages, for example, a press on page 3
    // leads to 4 and a press on page 4 is refused. The test keeps the increment below inside the
    // picture array.
    if (!onTitle(s) || !onInstructions(s) || nameAwaited(s) ||
        page >= title::kInstructionPages - 1 || instructionsHover(s, page) != kNextPageHoverId) {
        return RowOutcome::notHere;
    }
    playSwitchSound(world);
    ++page;
    return showPage(world, instructionPagePicture(page, false, world.resources.language));
}

RowOutcome instructionsRow(GameWorld& world) {
    GameState& s = world.state;
    if (!pressedMenuItem(s, title::kInstructionsId)) {
        return RowOutcome::notHere;
    }
    playSwitchSound(world);
    // The row acts, so the table is left at once and instructionsBackRow, which stands later in
    // it, does not test the same press against the page just opened.
    s.menuPage = kMenuPageInstructions;
    world.flow.instructionPage = 0;
    return showPage(world, instructionPagePicture(0, false, world.resources.language));
}

RowOutcome instructionsBackRow(GameWorld& world) {
    GameState& s = world.state;
    if (!onTitle(s) || !onInstructions(s) ||
        instructionsHover(s, world.flow.instructionPage) != kInstructionsBackHoverId) {
        return RowOutcome::notHere;
    }
    playSwitchSound(world);
    // Cleared on the way out; instructionsRow sets it to 0 again on the way in, so the pages open
    // at the first one.
    world.flow.instructionPage = 0;
    return showMainMenu(world);
}

RowOutcome previousPageRow(GameWorld& world) {
    GameState& s = world.state;
    std::int32_t& page = world.flow.instructionPage;
    // instructionsHover already gives no previous arrow on page 0; the explicit test states the
    // bound that keeps the decrement below from reaching -1.
    if (!onTitle(s) || !onInstructions(s) || page <= 0 ||
        instructionsHover(s, page) != kPreviousPageHoverId) {
        return RowOutcome::notHere;
    }
    playSwitchSound(world);
    --page;
    // The true marks a page reached by turning back: from page 1 this shows the array's picture
    // for page 0, not the start picture that instructionsRow opens with.
    return showPage(world, instructionPagePicture(page, true, world.resources.language));
}

RowOutcome optionsRow(GameWorld& world) {
    GameState& s = world.state;
    if (!pressedMenuItem(s, title::kOptionsId)) {
        return RowOutcome::notHere;
    }
    playSwitchSound(world);
    s.menuPage = kMenuPageOptions;
    // This press must not also reach a control of the page it opens.
    world.flow.optionsEntryGuard = 1;
    return showPage(world, kOptionsPagePicture.in(world.resources.language));
}

RowOutcome creditsRow(GameWorld& world) {
    GameState& s = world.state;
    if (!pressedMenuItem(s, title::kCreditsId)) {
        return RowOutcome::notHere;
    }
    playSwitchSound(world);
    s.menuPage = kMenuPageCredits;
    return showPage(world, kCreditsPagePicture.in(world.resources.language));
}

/// The back button of the credits, highscore and peg-board pages.
RowOutcome pageBackRow(GameWorld& world, std::int32_t screenMode, std::int32_t menuPage) {
    // Three pages share one back rectangle, so the position alone cannot tell them apart. Each
    // calling row passes its own pair of screen mode and page, and at most one of them can match a
    // press.
    const GameState& s = world.state;
    if (s.screenMode != screenMode || s.menuPage != menuPage || backPageHover(s) != kBackHoverId) {
        return RowOutcome::notHere;
    }
    playSwitchSound(world);
    return showMainMenu(world);
}

RowOutcome creditsBackRow(GameWorld& world) {
    return pageBackRow(world, kScreenModeTitle, kMenuPageCredits);
}

/// The main menu's hidden way to the peg board.
RowOutcome pegBoardSpotRow(GameWorld& world) {
    // Tests the spot's rectangle directly, without the hover order. Where it overlaps a menu item,
    // the table decides: rows listed before this one win, and this one wins over highscores and
    // quit.
    const GameState& s = world.state;
    if (!mainMenuLive(s) || !pointerIn(s, title::kPegBoardSpotHit)) {
        return RowOutcome::notHere;
    }
    // Changes no state and plays no sound; the outcome alone tells the caller of
    // titleMenuClickStep to act.
    return RowOutcome::pegBoardAsked;
}

RowOutcome pegBoardBackRow(GameWorld& world) {
    return pageBackRow(world, kScreenModePegBoard, kMenuPagePegBoard);
}

RowOutcome highscoresRow(GameWorld& world) {
    if (!pressedMenuItem(world.state, title::kHighscoresId)) {
        return RowOutcome::notHere;
    }
    // openHighscorePage plays the switch sound itself, so playing it here would double it.
    return openHighscorePage(world) ? RowOutcome::acted : RowOutcome::loadFailed;
}

/// The arrows below the table show the previous or the next mode's table,
/// round from the last to the first.
RowOutcome highscoresModeRow(GameWorld& world) {
    const GameState& s = world.state;
    if (s.screenMode != kScreenModeTitle || s.menuPage != kMenuPageHighscores || nameAwaited(s)) {
        return RowOutcome::notHere;
    }
    int step = 0;
    if (pointerIn(s, title::kHighscorePreviousModeHit)) {
        // One step back is written as count - 1 steps forward, because % gives a negative result
        // for a negative left side. With 4 modes, for example, previous from 0 gives (0 + 3) % 4 =
        // 3, and next from 3 gives (3 + 1) % 4 = 0.
        step = kGameModeCount - 1;
    } else if (pointerIn(s, title::kHighscoreNextModeHit)) {
        step = 1;
    } else {
        return RowOutcome::notHere;
    }
    playSwitchSound(world);
    std::int32_t& mode = world.flow.highscorePageMode;
    mode = (mode + step) % kGameModeCount;
    // No picture is loaded: the table and the mode's name are drawn from highscorePageMode in
    // every drawing, so changing the number is enough.
    return RowOutcome::acted;
}

RowOutcome highscoresBackRow(GameWorld& world) {
    return pageBackRow(world, kScreenModeTitle, kMenuPageHighscores);
}

RowOutcome quitRow(GameWorld& world) {
    if (!pressedMenuItem(world.state, title::kQuitId)) {
        return RowOutcome::notHere;
    }
    // Only lowers the flag, without a sound; nothing is closed or freed here.
    world.flow.runningFlag = 0;
    return RowOutcome::acted;
}

using ClickRow = RowOutcome (*)(GameWorld&);

/// The rows in the order a press is tested against them; the first row
/// that acts uses the press up.
constexpr std::array<ClickRow, 17> kClickRows{fullscreenRow,
                                              musicRow,
                                              soundRow,
                                              startRow,
                                              nextPageRow,
                                              instructionsRow,
                                              instructionsBackRow,
                                              previousPageRow,
                                              optionsRow,
                                              creditsRow,
                                              creditsBackRow,
                                              pegBoardSpotRow,
                                              pegBoardBackRow,
                                              highscoresRow,
                                              highscoresModeRow,
                                              highscoresBackRow,
                                              quitRow};

// --- Drawing -----------------------------------------------------------------

void drawMainMenu(const GameWorld& world, WindowsLayer::LPD3DXSPRITE sprite) {
    const GameState& s = world.state;
    const TextureSlots& t = world.resources.textures;
    if (const title::MenuItem* lit = findMenuItem(s.hoverId)) {
        const LayoutRect& source = lit->highlightSource;
        // The cell goes to the same coordinates it has in the sheet, so the highlight sheet must
        // keep each lit button where the button lies on the screen.
        drawCell(sprite, t.menuHighlights, source, source.topLeft());
    }
    if (s.playMusic == 1) {
        drawCell(sprite, t.menuHighlights, title::kOnMarkSource, title::kMusicOnMarkAt);
    }
    if (s.playSound == 1) {
        drawCell(sprite, t.menuHighlights, title::kOnMarkSource, title::kSoundOnMarkAt);
    }
    const ScreenFlow& flow = world.flow;
    drawCell(sprite, t.titleAnimA, title::titleFrameSource(flow.titleFrame),
             title::kTitleAnimationAt);
    // Drawn after the title animation, so it lies on top where they overlap. The frame numbers are
    // only read here; the world is const, so something else has to advance them.
    if (flow.blinkActive == 1) {
        drawCell(sprite, t.titleAnimB, title::blinkSource(flow.blinkFrame), title::kBlinkAt);
    }
}

void drawInstructionsButtons(const GameWorld& world, WindowsLayer::LPD3DXSPRITE sprite) {
    const std::int32_t hover = world.state.hoverId;
    const std::int32_t page = world.flow.instructionPage;
    const TextureSlots& t = world.resources.textures;
    if (hover == kInstructionsBackHoverId) {
        // Uses the same lit picture as the other pages' back button, mirrored for the place it has
        // here.
        drawMirroredCell(sprite, t.menuHighlights, title::kBackLitSource,
                         title::kInstructionsBackLitAt);
    }
    const LayoutPoint previousAt = title::kPreviousPageHit.topLeft();
    // An arrow is lit under the pointer, plain where there is a page to turn to, and otherwise
    // left out: page 0 takes neither branch, as instructionsHover gives no previous id there.
    if (hover == kPreviousPageHoverId) {
        drawCell(sprite, t.tilesPicture, tiles::kPagePreviousLitSource, previousAt);
    } else if (page >= 1) {
        drawCell(sprite, t.tilesPicture, tiles::kPagePreviousSource, previousAt);
    }
    const LayoutPoint nextAt = title::kNextPageHit.topLeft();
    if (hover == kNextPageHoverId) {
        drawCell(sprite, t.tilesPicture, tiles::kPageNextLitSource, nextAt);
    } else if (page < title::kInstructionPages - 1) {
        drawCell(sprite, t.tilesPicture, tiles::kPageNextSource, nextAt);
    }
}

void drawBackLit(const GameWorld& world, WindowsLayer::LPD3DXSPRITE sprite) {
    if (world.state.hoverId == kBackHoverId) {
        drawCell(sprite, world.resources.textures.menuHighlights, title::kBackLitSource,
                 title::kBackLitAt);
    }
}

/// The page's words, from the mode sheet in the game's language: the
/// page picture is the same in both.
void drawHighscorePageWords(WindowsLayer::LPD3DXSPRITE sprite, Handle modeSheet) {
    for (const title::PlacedCell& words : title::kHighscorePageWords) {
        drawCell(sprite, modeSheet, words.source, words.area.topLeft());
    }
}

/// The page's words, one mode's table, its name between the arrows, an
/// arrow lit under the pointer.
void drawHighscorePage(const GameWorld& world, WindowsLayer::LPD3DXSPRITE sprite) {
    const TextureSlots& t = world.resources.textures;
    // Picks both the table and the name cell, so it must lie in 0 to kGameModeCount - 1.
    // openHighscorePage starts it in that range and highscoresModeRow wraps it round.
    const std::int32_t mode = world.flow.highscorePageMode;
    drawHighscorePageWords(sprite, t.highscoreModes);
    drawHighscoreTable(sprite, t.fontPicture, tableOfMode(world.highscores, mode));
    drawCell(sprite, t.highscoreModes, title::highscoreModeNameSource(mode),
             title::kHighscoreModeNameAt);
    if (world.state.hoverId == kPreviousModeHoverId) {
        drawCell(sprite, t.highscoreModes, title::kHighscorePreviousModeLitSource,
                 title::kHighscorePreviousModeHit.topLeft());
    } else if (world.state.hoverId == kNextModeHoverId) {
        drawCell(sprite, t.highscoreModes, title::kHighscoreNextModeLitSource,
                 title::kHighscoreNextModeHit.topLeft());
    }
    drawBackLit(world, sprite);
}

void drawPointer(const GameWorld& world, WindowsLayer::LPD3DXSPRITE sprite) {
    const GameState& s = world.state;
    // A question card draws the pointer over itself.
    if (keyboardHasHighlight(world) || questionAsked(s)) {
        return;
    }
    const Handle sheet = world.resources.textures.screenText2;
    // The changed pointer is how the hidden spot shows itself, since the hover step plays no sound
    // for it. This cell is shifted by an offset from the mouse position, while the ordinary
    // pointer's top left corner lies exactly on it.
    if (s.hoverId == title::kHiddenSpotId) {
        const LayoutPoint offset = layout::play::kSpecialPointerOffset;
        drawCell(sprite, sheet, layout::play::kSpecialPointerSource,
                 {s.mouseX + offset.x, s.mouseY + offset.y});
    } else {
        drawCell(sprite, sheet, layout::play::kPointerSource, {s.mouseX, s.mouseY});
    }
}

} // namespace

std::string instructionPagePicture(std::int32_t page, bool reachedByPrevious, Language language) {
    // A page outside the array gives an empty name instead of an index past its end.
    if (page < 0 || page >= title::kInstructionPages) {
        return {};
    }
    // Page 0 has two pictures: the start picture when opened from the menu, and the array's first
    // entry when the player has turned back to it.
    if (page == 0 && !reachedByPrevious) {
        return std::string(kInstructionsStartPicture.in(language));
    }
    return std::string(
        names::localised(names::kInstructionPages[static_cast<std::size_t>(page)]).in(language));
}

bool openHighscorePage(GameWorld& world) {
    playSwitchSound(world);
    world.state.menuPage = kMenuPageHighscores;
    // Opens on the table of the current game mode. The mode is used as an index later, so a value
    // out of range, such as -1 or kGameModeCount, falls back to 0.
    world.flow.highscorePageMode =
        world.state.gameMode >= 0 && world.state.gameMode < kGameModeCount ? world.state.gameMode
                                                                           : 0;
    // False means only that the picture is missing: the sound has played and the page is already
    // the highscore page.
    return showPage(world, kHighscorePagePicture.in(world.resources.language)) == RowOutcome::acted;
}

void toggleFullscreenSetting(GameWorld& world) {
    // The value in memory flips, so the switch works even when the file
    // cannot be written.
    world.flow.fullScreen = world.flow.fullScreen != 0 ? 0 : 1;
    // The service may be unset and is tested before the call; the value in memory and the saved
    // setting change either way.
    if (world.services.setFullscreen) {
        world.services.setFullscreen(world.flow.fullScreen != 0);
    }
    (void)writeSettingInt(world.store, settings_key::kFullScreen, world.flow.fullScreen);
}

// Does what the back buttons do, but without looking at the pointer. The main menu, the options
// and a running game give false and stay untouched, so the caller can try something else.
bool leaveTitleMenuPage(GameWorld& world) {
    const GameState& s = world.state;
    const bool titlePage =
        s.screenMode == kScreenModeTitle &&
        (onInstructions(s) || s.menuPage == kMenuPageHighscores || s.menuPage == kMenuPageCredits);
    const bool pegBoard = s.screenMode == kScreenModePegBoard && s.menuPage == kMenuPagePegBoard;
    if (!titlePage && !pegBoard) {
        return false;
    }
    playSwitchSound(world);
    // Only the instructions use this number; for the other pages the reset changes nothing that
    // shows.
    world.flow.instructionPage = 0;
    (void)showMainMenu(world);
    // True says that the page was left, even when the title picture could not be loaded.
    return true;
}

void titleMenuHoverStep(GameWorld& world) {
    GameState& s = world.state;
    const std::optional<std::int32_t> hover = hoverForPage(world);
    if (!hover) {
        return;
    }
    // Sounds only when a new item is entered: Start to Options does, resting on Start does not.
    // Moving off to 0 is silent but is stored below, so coming back sounds again. The hidden spot
    // stays silent so as not to give itself away.
    if (*hover != s.hoverId && *hover != 0 && *hover != title::kHiddenSpotId) {
        playSoundEffect(s, world.resources.sounds, kHoverSound);
    }
    s.hoverId = *hover;
}

TitlePress titleMenuClickStep(GameWorld& world) {
    // At most one row acts on a press. Rows change the page as they act, so going on would test
    // the same press against the buttons of the page it has just opened.
    for (const ClickRow row : kClickRows) {
        switch (row(world)) {
        case RowOutcome::notHere:
            continue;
        case RowOutcome::acted:
        // A missing picture still uses the press up, and the caller cannot tell the two cases
        // apart.
        case RowOutcome::loadFailed:
            return TitlePress::acted;
        case RowOutcome::gameStarted:
            return TitlePress::gameStarted;
        case RowOutcome::pegBoardAsked:
            return TitlePress::pegBoardAsked;
        }
    }
    return TitlePress::notHere;
}

void drawTitleMenu(const GameWorld& world) {
    WindowsLayer::LPD3DXSPRITE sprite = world.resources.sprite;
    if (sprite == nullptr) {
        return;
    }
    const GameState& s = world.state;
    const TextureSlots& t = world.resources.textures;
    // Drawn first because it covers the whole screen; everything after it lies on top. A page with
    // no branch below gets this picture alone.
    drawCell(sprite, t.screenPicture, kWholeScreenSource, {0, 0});
    if (s.menuPage == kMenuPageMain) {
        drawMainMenu(world, sprite);
    } else if (onInstructions(s)) {
        // The labels come before the buttons, so a lit button is not covered by them.
        drawKeyLabels(sprite, t.keyLabels, s,
                      layout::key_labels::instructionPageSlots(world.flow.instructionPage), {0, 0});
        drawInstructionsButtons(world, sprite);
    } else if (s.menuPage == kMenuPageCredits) {
        drawBackLit(world, sprite);
    } else if (s.menuPage == kMenuPageHighscores) {
        drawHighscorePage(world, sprite);
    }
}

void drawTitleMenuTop(GameWorld& world) {
    WindowsLayer::LPD3DXSPRITE sprite = world.resources.sprite;
    if (sprite == nullptr) {
        return;
    }
    // Drawn before the name panel, so the panel covers the pointer where they meet.
    drawPointer(world, sprite);
    // Besides drawing, this step hands the frame's key to the name entry, which is why the world
    // is not const. It has to run once a frame: a second call would hand the same key on twice.
    if (nameAwaited(world.state)) {
        drawNameEntry(sprite, world.resources.textures.tilesPicture, world.nameEntry);
        // The panel takes the key of the frame as it is shown: the letter
        // appears in the next drawing.
        enterNameKey(world.nameEntry, world.state.currentKeyCode);
    }
}

} // namespace plorix
