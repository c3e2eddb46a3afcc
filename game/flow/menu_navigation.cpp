#include "game/flow/menu_navigation.h"

#include "game/flow/screen_flow.h"
#include "game/input/input_mapping.h"
#include "game/layout/keys_layout.h"
#include "game/layout/options_layout.h"
#include "game/layout/pegboard_layout.h"
#include "game/layout/question_card_layout.h"
#include "game/layout/title_layout.h"
#include "game/play/play_conditions.h"
#include "game/saved/name_entry.h"
#include "game/screens/keys_page.h"
#include "game/screens/options_page.h"
#include "game/screens/title_menu.h"
#include "game/screens/tutorial.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <limits>
#include <span>
#include <vector>

namespace plorix {
namespace {

namespace title = layout::title;
namespace opt = layout::options;
namespace pegs = layout::pegboard;
using layout::LayoutPoint;
using layout::LayoutRect;
using VoZerada::ZuKeyCode;

/// A place the highlight can rest: where the menus' pointer stands for it,
/// and whether Left and Right step its value.
struct Stop {
    LayoutPoint at;
    bool stepper = false;
};

constexpr LayoutPoint centreOf(const LayoutRect& hit) {
    return {(hit.left + hit.right) / 2, (hit.top + hit.bottom) / 2};
}

constexpr Stop stopOn(const LayoutRect& hit) {
    return {centreOf(hit), false};
}

constexpr Stop stepperOn(const LayoutRect& hit) {
    return {centreOf(hit), true};
}

/// The main menu: the buttons top to bottom, then quit, then fullscreen,
/// then the marble that leads to the peg board.
constexpr auto kMainMenuStops = std::to_array<Stop>({
    stopOn(title::kMenuButtons[0].hit),
    stopOn(title::kMenuButtons[1].hit),
    stopOn(title::kMenuButtons[2].hit),
    stopOn(title::kMenuButtons[3].hit),
    stopOn(title::kMenuButtons[4].hit),
    stopOn(title::kMenuButtons[5].hit),
    stopOn(title::kMenuButtons[6].hit),
    stopOn(title::kQuitButton.hit),
    stopOn(title::kFullscreenButton.hit),
    stopOn(title::kPegBoardMarble.hit),
});

constexpr auto kInstructionsStops = std::to_array<Stop>({
    stopOn(title::kPreviousPageHit),
    stopOn(title::kNextPageHit),
    stopOn(title::kInstructionsBackHit),
});

constexpr std::array<Stop, 1> kBackOnlyStops{{stopOn(title::kBackHit)}};

/// The highscore page: the arrows to the previous and next mode, back.
constexpr auto kHighscoreStops = std::to_array<Stop>({
    stopOn(title::kHighscorePreviousModeHit),
    stopOn(title::kHighscoreNextModeHit),
    stopOn(title::kBackHit),
});

/// A stepper's stop on the options page: on its value, away from the left
/// arrow, so that Return steps it as a press on its row does.
constexpr Stop optionStepperOn(int row) {
    return stepperOn(opt::valueBoxHit(opt::kRows[static_cast<std::size_t>(row)].hit));
}

/// The options page as it reads: the language switch in the top corner
/// (on its middle, so that Return flips it; Left and Right choose a half),
/// then column by column the next game's modes, steppers, level code
/// symbols, theme and tile set on the left; the play rows, then sound and
/// screen on the right; the way out last. Return presses a stepper on, as a
/// press on its row does.
constexpr auto kOptionsStops = std::to_array<Stop>({
    Stop{opt::kLanguageSwitchMiddle, true},
    stopOn(opt::kGameModes[0].hoverHit),
    stopOn(opt::kGameModes[1].hoverHit),
    stopOn(opt::kGameModes[2].hoverHit),
    stopOn(opt::kGameModes[3].hoverHit),
    stopOn(opt::kGameModes[4].hoverHit),
    optionStepperOn(opt::kRubbleDepthRow),
    optionStepperOn(opt::kRisePaceRow),
    optionStepperOn(opt::kTimeLimitRow),
    stepperOn(opt::kLevelCodeCellHits[0]),
    stepperOn(opt::kLevelCodeCellHits[1]),
    stepperOn(opt::kLevelCodeCellHits[2]),
    stepperOn(opt::kLevelCodeCellHits[3]),
    stepperOn(opt::kLevelCodeCellHits[4]),
    stepperOn(opt::kLevelCodeCellHits[5]),
    optionStepperOn(opt::kThemeRow),
    optionStepperOn(opt::kTileSetRow),
    optionStepperOn(opt::kControlsRow),
    stopOn(opt::kSmoothFall.hoverHit),
    stopOn(opt::kKeyRepeat.hoverHit),
    stopOn(opt::kHold.hoverHit),
    stopOn(opt::kShowNext.hoverHit),
    stopOn(opt::kAnimatedTiles.hoverHit),
    stopOn(opt::kAmbient.hoverHit),
    optionStepperOn(opt::kVolumeRow),
    stepperOn(opt::kEffectsSwitch.hoverHit),
    stopOn(opt::kStretch.hoverHit),
    stopOn(opt::kKeysPage.hoverHit),
    stopOn(opt::kLeavePage.hoverHit),
});

/// The keys and handling page, column by column: the key rows and their
/// "Defaults", the handling rows (the first three step with Left and
/// Right) and theirs, back.
constexpr std::array<Stop, layout::keys::kHitsInScreenOrder.size()> keysPageStops() {
    namespace keys = layout::keys;
    std::array<Stop, keys::kHitsInScreenOrder.size()> stops{};
    for (std::size_t i = 0; i < stops.size(); ++i) {
        const int row = static_cast<int>(i) - keys::kFirstHandlingItem;
        const bool stepper = row >= 0 && row < keys::kStepperCount;
        stops[i] =
            stepper ? stepperOn(keys::kHitsInScreenOrder[i]) : stopOn(keys::kHitsInScreenOrder[i]);
    }
    return stops;
}
constexpr auto kKeysPageStops = keysPageStops();

/// The peg board: its holes row by row (the pointer on a hole's band
/// middle), then undo and back. Arrows move to the nearest stop their way.
std::vector<Stop> pegBoardStops() {
    std::vector<Stop> stops;
    for (int row = 0; row < pegs::kBoardCells; ++row) {
        for (int column = 0; column < pegs::kBoardCells; ++column) {
            if (pegs::kStartLayout[static_cast<std::size_t>(row)]
                                  [static_cast<std::size_t>(column)] != 0) {
                stops.push_back({{pegs::kGridHit.left + pegs::kBandPx * column + pegs::kBandPx / 2,
                                  pegs::kGridHit.top + pegs::kBandPx * row + pegs::kBandPx / 2},
                                 false});
            }
        }
    }
    stops.push_back(stopOn(pegs::kUndoHit));
    stops.push_back(stopOn(title::kBackHit));
    return stops;
}

/// A question card: its first button, then its second.
constexpr std::array<Stop, layout::question::kButtons> kQuestionStops{{
    stopOn(layout::question::kButtonHits[layout::question::kGoButton]),
    stopOn(layout::question::kButtonHits[layout::question::kBackButton]),
}};

/// A screen's stops and how its arrows move.
struct Page {
    std::span<const Stop> stops;
    /// Arrows move to the nearest stop in their direction (a grid), not
    /// through the list.
    bool spatial = false;
    /// The main menu: Return with nothing lit starts a game; its stop is
    /// kept while one of its pages shows.
    bool mainMenu = false;
    /// Left and Right press the first or the second stop: the instructions
    /// turn their page, the highscore page shows another mode.
    bool leftRightPress = false;
    /// Left and Right move through the stops as Up and Down do: buttons
    /// side by side.
    bool leftRightMoves = false;
};

/// The screen shown: its mode, its page, whether a name is awaited and the
/// question card standing over it.
std::int32_t pageKeyOf(const GameState& s) {
    return s.questionCard * 100000 + s.screenMode * 10000 + s.menuPage +
           (s.newHighscore != 0 ? 5000 : 0);
}

std::optional<Page> currentPage(const GameWorld& world) {
    const GameState& s = world.state;
    if (questionAsked(s)) {
        return Page{kQuestionStops, false, false, false, true};
    }
    if (s.screenMode == kScreenModePegBoard && s.menuPage == kMenuPagePegBoard) {
        static const std::vector<Stop> kPegStops = pegBoardStops();
        return Page{kPegStops, true, false, false};
    }
    if (s.screenMode != kScreenModeTitle || s.newHighscore != 0) {
        return std::nullopt;
    }
    if (s.menuPage == kMenuPageMain) {
        return Page{kMainMenuStops, false, true, false};
    }
    if (s.menuPage >= kMenuPageInstructions && s.menuPage <= kMenuPageInstructionsLast) {
        return Page{kInstructionsStops, false, false, true};
    }
    if (s.menuPage == kMenuPageHighscores) {
        return Page{kHighscoreStops, false, false, true};
    }
    if (s.menuPage == kMenuPageCredits) {
        return Page{kBackOnlyStops, false, false, false};
    }
    if (s.menuPage == kMenuPageOptions) {
        return Page{kOptionsStops, false, false, false};
    }
    if (s.menuPage == kMenuPageKeys) {
        return Page{kKeysPageStops, false, false, false};
    }
    return std::nullopt;
}

// --- Keys --------------------------------------------------------------------

/// The keys this step watches.
constexpr std::array<ZuKeyCode, 9> kMenuKeys{ZuKeyCode::Up,    ZuKeyCode::Down,  ZuKeyCode::Left,
                                             ZuKeyCode::Right, ZuKeyCode::Tab,   ZuKeyCode::Return,
                                             ZuKeyCode::Space, ZuKeyCode::Shift, ZuKeyCode::Alt};

/// The arrows repeat while held; the other keys act once per press.
constexpr std::array<ZuKeyCode, 4> kRepeatingKeys{ZuKeyCode::Up, ZuKeyCode::Down, ZuKeyCode::Left,
                                                  ZuKeyCode::Right};

/// This frame's presses of the menu keys, held arrows repeating.
struct Presses {
    std::bitset<VoZerada::kZuKeyCodeCount> now;

    [[nodiscard]] bool of(ZuKeyCode code) const { return now.test(VoZerada::toInt(code)); }
};

Presses takePresses(MenuFocus& focus, const VoZerada::ZuKeyState* keys, std::uint32_t nowMs) {
    Presses presses;
    std::bitset<VoZerada::kZuKeyCodeCount> down;
    for (const ZuKeyCode code : kMenuKeys) {
        down.set(static_cast<std::size_t>(VoZerada::toInt(code)), isKeyDown(keys, code));
    }
    const std::bitset<VoZerada::kZuKeyCodeCount> newlyDown = down & ~focus.keysDown;
    presses.now = newlyDown;
    for (const ZuKeyCode code : kRepeatingKeys) {
        const auto index = static_cast<std::size_t>(VoZerada::toInt(code));
        if (newlyDown.test(index)) {
            focus.heldSinceMs = nowMs;
            focus.lastRepeatMs = nowMs;
            focus.repeatArmed.set(index);
        }
    }
    // Each arrow repeats on its own press: one held into this screen stays
    // silent even while another, pressed here, repeats.
    focus.repeatArmed &= down;
    if (focus.repeatArmed.any() && newlyDown.none() &&
        nowMs - focus.heldSinceMs >= kMenuRepeatDelayMs &&
        nowMs - focus.lastRepeatMs >= kMenuRepeatPeriodMs) {
        focus.lastRepeatMs = nowMs;
        presses.now |= focus.repeatArmed;
    }
    if (!down.test(static_cast<std::size_t>(VoZerada::toInt(ZuKeyCode::Return)))) {
        focus.returnSpent = false;
    }
    if (focus.returnSpent) {
        presses.now.reset(static_cast<std::size_t>(VoZerada::toInt(ZuKeyCode::Return)));
    }
    focus.keysDown = down;
    return presses;
}

// --- Moving the highlight ----------------------------------------------------

int nextInList(const Page& page, const std::optional<int>& stop, int direction) {
    const int count = static_cast<int>(page.stops.size());
    if (!stop) {
        return 0;
    }
    return (*stop + direction + count) % count;
}

/// The nearest stop from `from` in the direction (dx, dy): ahead of it
/// along that axis, preferring those straight ahead. None when nothing lies
/// that way.
std::optional<int> nearestToward(const Page& page, int from, int dx, int dy) {
    const LayoutPoint origin = page.stops[static_cast<std::size_t>(from)].at;
    std::optional<int> best;
    long bestScore = std::numeric_limits<long>::max();
    for (int i = 0; i < static_cast<int>(page.stops.size()); ++i) {
        const LayoutPoint at = page.stops[static_cast<std::size_t>(i)].at;
        const long along = static_cast<long>(at.x - origin.x) * dx + (at.y - origin.y) * dy;
        const long across = std::abs(static_cast<long>(at.x - origin.x) * dy) +
                            std::abs(static_cast<long>(at.y - origin.y) * dx);
        if (along <= 0) {
            continue;
        }
        const long score = along + 2 * across;
        if (score < bestScore) {
            bestScore = score;
            best = i;
        }
    }
    return best;
}

/// Moves the highlight for an arrow or Tab; the first such key lights the
/// page's first stop.
void moveHighlight(MenuFocus& focus, const Page& page, int dx, int dy, bool listOrder) {
    if (!focus.stop) {
        focus.stop = 0;
        return;
    }
    if (page.spatial && !listOrder) {
        if (const std::optional<int> next = nearestToward(page, *focus.stop, dx, dy)) {
            focus.stop = next;
        }
        return;
    }
    focus.stop = nextInList(page, focus.stop, dx + dy);
}

void standOnStop(GameWorld& world, const Page& page) {
    const LayoutPoint at = page.stops[static_cast<std::size_t>(*world.flow.focus.stop)].at;
    world.state.mouseX = at.x;
    world.state.mouseY = at.y;
}

/// A press of the left button at the highlighted stop, for this frame only:
/// the hover and click steps, which run next, take it as the mouse's.
void pressAtStop(GameWorld& world) {
    world.state.mouseButton[0] = kMouseButtonPressed;
}

/// The mouse takes the highlight back when it moves or presses a button; a
/// window that is still changing size does not move it.
void giveBackToMouse(GameWorld& world, std::uint32_t nowMs) {
    MenuFocus& focus = world.flow.focus;
    const GameState& s = world.state;
    const LayoutPoint pointer{s.mouseX, s.mouseY};
    if (focus.windowSettlesAtMs &&
        static_cast<std::int32_t>(nowMs - *focus.windowSettlesAtMs) >= 0) {
        focus.windowSettlesAtMs.reset();
    }
    const bool moved = !focus.windowSettlesAtMs && focus.mousePointer.has_value() &&
                       (focus.mousePointer->x != pointer.x || focus.mousePointer->y != pointer.y);
    const bool pressed = s.mouseButton[0] != 0 || s.mouseButton[1] != 0 || s.mouseButton[2] != 0;
    focus.mousePointer = pointer;
    if (moved || pressed) {
        focus.stop.reset();
    }
}

/// A new screen: the keyboard keeps the highlight on the new page's first
/// stop (the main menu's, on the stop it left from).
void followScreenChange(GameWorld& world, const std::optional<Page>& page) {
    MenuFocus& focus = world.flow.focus;
    const std::int32_t key = pageKeyOf(world.state);
    if (key == focus.pageKey) {
        return;
    }
    const bool leavingMainMenu = focus.pageKey == pageKeyOf(GameState{});
    if (leavingMainMenu) {
        focus.mainMenuStop = focus.stop;
    }
    focus.pageKey = key;
    focus.repeatArmed.reset();
    if (!focus.stop || !page) {
        focus.stop.reset();
        return;
    }
    focus.stop = page->mainMenu && focus.mainMenuStop ? *focus.mainMenuStop : 0;
}

void nameEntryKeys(GameWorld& world, const Presses& presses) {
    if (presses.of(ZuKeyCode::Up)) {
        pickNameLetter(world.nameEntry, 1);
    }
    if (presses.of(ZuKeyCode::Down)) {
        pickNameLetter(world.nameEntry, -1);
    }
    if (presses.of(ZuKeyCode::Right)) {
        moveOnFromLetter(world.nameEntry);
    }
    if (presses.of(ZuKeyCode::Left)) {
        // Back a place, as a pad's left does.
        std::int32_t code = kBackspaceKeyCode;
        enterNameKey(world.nameEntry, code);
    }
}

/// Left and Right: the instructions turn their page, the highscore page
/// shows another mode; a stepper steps.
void stepKeys(GameWorld& world, const Page& page, const Presses& presses) {
    MenuFocus& focus = world.flow.focus;
    const int direction =
        (presses.of(ZuKeyCode::Right) ? 1 : 0) - (presses.of(ZuKeyCode::Left) ? 1 : 0);
    if (direction == 0 || page.spatial) {
        return;
    }
    if (page.leftRightPress) {
        focus.stop = direction < 0 ? 0 : 1;
        standOnStop(world, page);
        pressAtStop(world);
        return;
    }
    if (focus.stop && page.stops[static_cast<std::size_t>(*focus.stop)].stepper) {
        standOnStop(world, page);
        if (world.state.menuPage == kMenuPageKeys) {
            (void)keysPageStep(world, direction);
        } else {
            (void)stepOptionAtPointer(world, direction);
        }
    }
}

bool heldNow(const MenuFocus& focus, ZuKeyCode code) {
    return focus.keysDown.test(static_cast<std::size_t>(VoZerada::toInt(code)));
}

void pageKeys(GameWorld& world, const Page& page, const Presses& presses) {
    MenuFocus& focus = world.flow.focus;
    const bool backwards = presses.of(ZuKeyCode::Tab) && heldNow(focus, ZuKeyCode::Shift);
    if (presses.of(ZuKeyCode::Tab)) {
        moveHighlight(focus, page, backwards ? -1 : 1, 0, true);
    } else if (presses.of(ZuKeyCode::Up)) {
        moveHighlight(focus, page, 0, -1, false);
    } else if (presses.of(ZuKeyCode::Down)) {
        moveHighlight(focus, page, 0, 1, false);
    } else if ((page.spatial || page.leftRightMoves) &&
               (presses.of(ZuKeyCode::Left) || presses.of(ZuKeyCode::Right))) {
        moveHighlight(focus, page, presses.of(ZuKeyCode::Right) ? 1 : -1, 0, false);
    }
    stepKeys(world, page, presses);
    const bool act = presses.of(ZuKeyCode::Return) || presses.of(ZuKeyCode::Space);
    if (act && !focus.stop && page.mainMenu && presses.of(ZuKeyCode::Return)) {
        focus.stop = 0; // Start Game
    }
    if (focus.stop) {
        standOnStop(world, page);
        if (act) {
            pressAtStop(world);
        }
    }
}

/// A question card: the keys move the highlight between its buttons, from
/// the first when none is lit (Return's, so the first move lights the
/// second); Return answers with the lit button or the first, Space with the
/// lit one. The Return that answers is the card's alone: the screen it
/// leads to sees it up until it is released.
void questionKeys(GameWorld& world, const Page& page, const Presses& presses) {
    MenuFocus& focus = world.flow.focus;
    const bool moves = presses.of(ZuKeyCode::Tab) || presses.of(ZuKeyCode::Up) ||
                       presses.of(ZuKeyCode::Down) || presses.of(ZuKeyCode::Left) ||
                       presses.of(ZuKeyCode::Right);
    if (moves && !focus.stop) {
        focus.stop = 0;
    }
    const bool returnPressed = presses.of(ZuKeyCode::Return);
    const bool act = returnPressed || (presses.of(ZuKeyCode::Space) && focus.stop);
    Presses withoutActs = presses;
    withoutActs.now.reset(static_cast<std::size_t>(VoZerada::toInt(ZuKeyCode::Return)));
    withoutActs.now.reset(static_cast<std::size_t>(VoZerada::toInt(ZuKeyCode::Space)));
    pageKeys(world, page, withoutActs);
    if (!act) {
        return;
    }
    focus.returnSpent = focus.returnSpent || returnPressed;
    (void)answerQuestion(world, questionKeyAnswer(world, focus.stop.value_or(0)));
}

void fullscreenKeys(GameWorld& world, const VoZerada::ZuKeyState* keys, std::uint32_t nowMs) {
    MenuFocus& focus = world.flow.focus;
    const bool f11 = isKeyDown(keys, ZuKeyCode::F11);
    const bool returnDown = isKeyDown(keys, ZuKeyCode::Return);
    bool toggle = f11 && !focus.f11Held;
    if (returnDown && !focus.returnHeld && isKeyDown(keys, ZuKeyCode::Alt)) {
        focus.returnSpent = true;
        toggle = true;
    }
    focus.f11Held = f11;
    focus.returnHeld = returnDown;
    if (toggle) {
        toggleFullscreenSetting(world);
        focus.windowSettlesAtMs = nowMs + kWindowSettleMs;
    }
}

void tutorialKeys(GameWorld& world, const Presses& presses) {
    const GameState& s = world.state;
    const bool next = presses.of(ZuKeyCode::Return) || presses.of(ZuKeyCode::Space);
    if (gameRunning(s) && tutorialShowing(s) && s.paused == 0 && next) {
        passTutorialPage(world);
    }
}

} // namespace

void menuKeysStep(GameWorld& world, const VoZerada::ZuKeyState* keys, std::uint32_t nowMs,
                  bool padStartPressed) {
    MenuFocus& focus = world.flow.focus;
    fullscreenKeys(world, keys, nowMs);
    giveBackToMouse(world, nowMs);
    const std::optional<Page> page = currentPage(world);
    followScreenChange(world, page);
    const Presses presses = takePresses(focus, keys, nowMs);
    const GameState& s = world.state;
    if (questionAsked(s)) {
        questionKeys(world, *page, presses);
        return;
    }
    if (s.screenMode == kScreenModeGame && s.gameOverCard != 0 && s.newHighscore != 0) {
        nameEntryKeys(world, presses);
        return;
    }
    if (s.screenMode == kScreenModeGame) {
        tutorialKeys(world, presses);
        return;
    }
    if (s.screenMode == kScreenModeTitle && s.menuPage == kMenuPageMain && s.newHighscore != 0) {
        nameEntryKeys(world, presses);
        return;
    }
    if (!page) {
        return;
    }
    if (keysPageWaiting(world)) {
        // Every key is the waiting row's; the highlight stays on it.
        if (focus.stop) {
            standOnStop(world, *page);
        }
        return;
    }
    if (padStartPressed && page->mainMenu) {
        focus.stop = 0; // Start Game
        standOnStop(world, *page);
        pressAtStop(world);
        return;
    }
    pageKeys(world, *page, presses);
}

} // namespace plorix
