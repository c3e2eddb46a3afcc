/*
 * Takes a finished game from its banner to the end card, and from there to a new game or the menu.
 * The frame step either waits for a reason to open the card or, once `gameOverCard` is set, feeds
 * it typed keys, Return and clicks. Opening the card fixes the score's place and primes the press
 * latches. Both ways out save an awaited name first, then clear the card, then end the game.
 */
#include "game/flow/game_end.h"

#include "game/media/highscore_drawing.h"
#include "game/media/sound_table.h"
#include "game/play/game_over.h"
#include "game/play/new_game.h"
#include "game/play/play_conditions.h"
#include "game/screens/end_card.h"

#include <cstddef>

namespace plorix {
namespace {

namespace card = layout::end_card;

constexpr int kButtonSound = soundIndex(SoundEffect::Schalter2);

[[nodiscard]] bool leftDown(const GameState& s) {
    return s.mouseButton[0] != 0;
}

/// True once per press of the left button while the card shows.
[[nodiscard]] bool takeCardPress(GameWorld& world) {
    // Held state is stored on every call, so down, down, up, down yields true, false, false, true
    // when nothing was held before.
    const bool down = leftDown(world.state);
    const bool pressed = down && !world.flow.endCardPressHeld;
    world.flow.endCardPressHeld = down;
    return pressed;
}

// Drops `place` and `savedName` too, so an awaited name must be saved before this runs.
void closeCard(GameWorld& world) {
    world.state.gameOverCard = 0;
    world.flow.endCard = EndCard{};
}

/// The awaited name goes into the table now (the default name when none
/// was typed); the card then shows the name as the table keeps it.
void saveAwaitedName(GameWorld& world) {
    GameState& s = world.state;
    if (s.newHighscore == 0) {
        return;
    }
    (void)enterAwaitedHighscore(world.highscores, world.nameEntry, world.store, s);
    // The place is a zero-based row: 0 reads `rows[0]` of the table for the same mode the card was
    // opened with.
    const std::optional<int> place = world.flow.endCard.place;
    if (place) {
        const HighscoreTable& table = tableOfMode(world.highscores, s.gameMode);
        world.flow.endCard.savedName =
            highscoreText(table.rows[static_cast<std::size_t>(*place)].name);
    }
}

void playAgain(GameWorld& world) {
    GameState& s = world.state;
    // Matters for a click on the button while a name is still awaited; Return gets here only when
    // none is.
    saveAwaitedName(world);
    closeCard(world);
    playSoundEffect(s, world.resources.sounds, kButtonSound);
    endGame(s);
    s.level = 0;
    // At once: the tutorial the player passed or skipped does not show
    // again before this game.
    newGame(s);
    // The press that started the game does not also move its first piece.
    s.leftClickFlag = kMouseFlagHandled;
}

[[nodiscard]] bool toMenu(GameWorld& world) {
    GameState& s = world.state;
    saveAwaitedName(world);
    closeCard(world);
    endGame(s);
    s.screenMode = kScreenModeTitle;
    s.menuPage = kMenuPageMain;
    s.hoverId = 0;
    return loadTitlePicture(world.resources);
}

[[nodiscard]] bool cardShowing(const GameState& s) {
    return s.gameOverCard != 0;
}

} // namespace

void openEndCard(GameWorld& world, card::Ending ending) {
    GameState& s = world.state;
    EndCard& endCard = world.flow.endCard;
    endCard = EndCard{};
    endCard.ending = ending;
    endCard.place = highscorePlace(tableOfMode(world.highscores, s.gameMode), s.gameScore);
    s.newHighscore = endCard.place ? 1 : 0;
    resetNameEntry(world.nameEntry);
    world.nameEntry.returnLatch = world.flow.returnHeld ? 0 : 1;
    // A click that opened the card is still down on the next frame; noting it as held keeps it
    // from pressing a button there.
    world.flow.endCardPressHeld = leftDown(s);
    s.gameOverCard = 1;
    // Otherwise a key left from play would be typed into the name by the next step.
    s.currentKeyCode = kNoKeyCode;
}

bool endCardStep(GameWorld& world, bool returnDown) {
    GameState& s = world.state;
    if (!gameRunning(s) || s.gameOver == 0) {
        return true;
    }
    if (!cardShowing(s)) {
        // Both latches are updated before the test, since calls inside the `||` chain could be
        // skipped.
        const bool returnPressed = takeReturnPress(world.nameEntry, returnDown);
        const bool clicked = takeCardPress(world);
        // A lost game's banner waits at counter 14 and gives way at 15.
        if (s.gameWon != 0 || s.gameOverCounter >= kEndCardDelaySteps || returnPressed || clicked) {
            openEndCard(world, endingOf(s));
        }
        return true;
    }
    world.flow.endCard.hover = world.flow.pointerHidden ? 0 : endCardButtonAt(s);
    if (s.newHighscore != 0) {
        enterNameKey(world.nameEntry, s.currentKeyCode);
    }
    if (takeReturnPress(world.nameEntry, returnDown)) {
        if (s.newHighscore != 0) {
            saveAwaitedName(world);
            playSoundEffect(s, world.resources.sounds, kButtonSound);
        } else {
            playAgain(world);
        }
        return true;
    }
    if (!takeCardPress(world)) {
        return true;
    }
    // Looked up afresh, because `hover` is 0 while the pointer is hidden.
    switch (endCardButtonAt(s)) {
    case kEndCardPlayAgainHover:
        playAgain(world);
        return true;
    case kEndCardMenuHover:
        playSoundEffect(s, world.resources.sounds, kButtonSound);
        return toMenu(world);
    default:
        return true;
    }
}

bool endCardBack(GameWorld& world) {
    if (!cardShowing(world.state)) {
        openEndCard(world, endingOf(world.state));
        return true;
    }
    return toMenu(world);
}

bool endLeftGame(GameWorld& world) {
    GameState& s = world.state;
    if (qualifiesForHighscore(tableOfMode(world.highscores, s.gameMode), s.gameScore)) {
        s.paused = 0;
        // `endCardStep` ignores a game whose `gameOver` is 0, so the card would get no input
        // without this.
        s.gameOver = 1;
        s.gameOverCounter = 0;
        openEndCard(world, card::Ending::left);
        return true;
    }
    return toMenu(world);
}

} // namespace plorix
