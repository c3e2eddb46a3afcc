#include "game/flow/screen_flow.h"

#include "engine/app/input_events.h"
#include "game/flow/action_log.h"
#include "game/flow/game_end.h"
#include "game/flow/menu_navigation.h"
#include "game/flow/title_screen.h"
#include "game/input/input_mapping.h"
#include "game/layout/picture_names.h"
#include "game/media/music.h"
#include "game/play/game_over.h"
#include "game/play/pieces.h"
#include "game/play/play_clock.h"
#include "game/play/play_conditions.h"
#include "game/play/play_input.h"
#include "game/saved/language_setting.h"
#include "game/saved/play_choices.h"
#include "game/saved/settings.h"
#include "game/saved/startup_settings.h"
#include "game/screens/keys_page.h"
#include "game/screens/options_page.h"
#include "game/screens/question_card.h"
#include "game/screens/title_menu.h"
#include "game/screens/tutorial.h"
#include "platform/random.h"
#include "platform/tick_source.h"
#include "windows_layer/facade_context.h"
#include "windows_layer/sprite.h"

#include <cstdlib>

namespace plorix {

namespace {

/// Fires a periodic timer: true (and the stamp moves to `nowMs`) when more
/// than `periodMs` has passed since the stamp.
bool timerFires(GameState& state, int stampIndex, std::uint32_t periodMs, std::uint32_t nowMs) {
    std::uint32_t& stamp = state.timerStamps[static_cast<std::size_t>(stampIndex)];
    if (nowMs - stamp <= periodMs) {
        return false;
    }
    stamp = nowMs;
    return true;
}

void callHook(const std::function<void(GameState&)>& hook, GameState& state) {
    if (hook) {
        hook(state);
    }
}

void setInitialState(GameWorld& world) {
    GameState& s = world.state;
    world.flow = ScreenFlow{};
    s.screenMode = kScreenModeTitle;
    s.menuPage = kMenuPageMain;
    s.currentKeyCode = kNoKeyCode;
    world.nameEntry.returnLatch = 1;
    s.backgroundTheme = 0;
    s.gameMode = 0;
    s.rubbleDepthChoice = 1;
    s.risePaceChoice = 1;
    s.tileStyle = 264;
    s.levelCode = kLevelCodeStartValues;
    s.timeLimit = 0;
    s.showNextOption = 1;
    s.holdOption = 1;
    s.ambientAnimationsOption = 1;
    s.animatedTilesOption = 0;
    world.playScreen = PlayScreenAnimation{};
    s.paused = 0;
    s.pulseStepReady = 0;
    s.gameOver = 0;
    s.gameOverCounter = 0;
    s.newHighscore = 0;
    s.hoverId = 0;
}

void readSettingsAtStart(GameWorld& world, const StartServices& services) {
    // Before any picture is loaded: each is loaded in this language.
    world.resources.language = startLanguage(readChosenLanguage(world.store), services.locale);
    const StartupSettings settings = readStartupSettings(world.store);
    applyStartupSettings(settings, world.state);
    applyPlayChoices(readPlayChoices(world.store), world.state);
    world.flow.tilePreviewOffset = settings.tilePreviewOffset;
    const bool fullscreen = services.fullscreenForThisRun.value_or(settings.fullScreen != 0);
    world.flow.fullScreen = fullscreen ? 1 : 0;
    if (services.setFullscreen) {
        services.setFullscreen(fullscreen);
    }
    world.flow.stretchToWindow = settings.stretchToWindow != 0 ? 1 : 0;
    if (services.setStretchToWindow) {
        services.setStretchToWindow(world.flow.stretchToWindow != 0);
    }
    if (settings.tutorialSeen >= 0 && settings.tutorialSeen < kTutorialPageCount) {
        (void)loadTutorialPicture(world.resources, settings.tutorialSeen + 1);
    }
}

void stampAllTimers(GameState& state, std::uint32_t nowMs) {
    state.timerStamps.fill(nowMs);
}

bool onMainMenu(const GameState& state) {
    return state.screenMode == kScreenModeTitle && state.menuPage == kMenuPageMain;
}

/// Puts `question` over the screen. The pointer shows on the card, and
/// nothing under it is lit.
void askQuestion(GameWorld& world, std::int32_t question) {
    world.state.questionCard = question;
    world.state.hoverId = 0;
    world.flow.questionHover = kQuestionHoverNone;
    world.flow.pointerHidden = false;
}

constexpr auto kLeft = static_cast<std::size_t>(VoZerada::ZuMouseButton::Left);
constexpr double kScreenWidthPx = layout::pictures::kScreenSize.width;
constexpr double kScreenHeightPx = layout::pictures::kScreenSize.height;

/// The screen a press acts on: the screen mode and its page.
struct ShownScreen {
    std::int32_t screenMode = 0;
    std::int32_t menuPage = 0;
    friend bool operator==(const ShownScreen&, const ShownScreen&) = default;
};

ShownScreen shownScreen(const GameState& s) {
    return {s.screenMode, s.menuPage};
}

/// True when `press` is the second press of a double click whose first
/// press was spent.
bool continuesSpentPress(const ScreenFlow& flow, const PressSpot& press) {
    if (!flow.spentPressReleased) {
        return false;
    }
    const PressSpot& first = *flow.spentPressReleased;
    return press.atMs - first.atMs <= kDoubleClickMs &&
           std::abs(press.x - first.x) <= kDoubleClickRadiusPx &&
           std::abs(press.y - first.y) <= kDoubleClickRadiusPx;
}

/// The frame's mouse as the game takes it: a spent press reads as up until
/// the button is released.
VoZerada::ZuMouseState takeMouse(ScreenFlow& flow, const VoZerada::ZuMouseState& mouse,
                                 std::uint32_t nowMs) {
    VoZerada::ZuMouseState taken = mouse;
    if (!mouse.down[kLeft]) {
        if (flow.leftPressSpent != 0 && flow.leftPressBegan) {
            flow.spentPressReleased =
                PressSpot{nowMs, flow.leftPressBegan->x, flow.leftPressBegan->y};
        }
        flow.leftPressSpent = 0;
        flow.leftPressBegan.reset();
        return taken;
    }
    if (!flow.leftPressBegan) {
        const PressSpot press{nowMs, static_cast<std::int32_t>(mouse.fx * kScreenWidthPx),
                              static_cast<std::int32_t>(mouse.fy * kScreenHeightPx)};
        flow.leftPressBegan = press;
        if (continuesSpentPress(flow, press)) {
            flow.leftPressSpent = 1;
        }
    }
    if (flow.leftPressSpent != 0) {
        taken.down[kLeft] = false;
    }
    return taken;
}

/// A press held while the screen changes has acted on the screen it began
/// on: the rest of the frame and the frames until its release see the
/// button up, so it cannot also press a button of the new screen; nor can
/// the second press of its double click.
void spendPressOnScreenChange(GameWorld& world, const ShownScreen& before, bool leftHeld) {
    if (!leftHeld || shownScreen(world.state) == before) {
        return;
    }
    world.flow.leftPressSpent = 1;
    world.state.mouseButton[0] = 0;
}

/// Step 6: the click step sees each press of the left button once.
void clickStep(GameWorld& world) {
    const bool leftDown = world.state.mouseButton[0] != 0;
    if (!leftDown) {
        world.flow.clickLatch = 0;
        return;
    }
    if (world.flow.clickLatch != 0) {
        return;
    }
    world.flow.clickLatch = 1;
    callHook(world.hooks.click, world.state);
}

/// Step 7: one sprite pass, only when the clock moved since the last one.
void drawStep(GameWorld& world, double elapsedSeconds, std::uint32_t nowMs) {
    if (world.flow.lastDrawMs.has_value() && *world.flow.lastDrawMs == nowMs) {
        return;
    }
    world.flow.lastDrawMs = nowMs;
    WindowsLayer::LPD3DXSPRITE sprite = world.resources.sprite;
    if (sprite != nullptr) {
        (void)sprite->Begin(WindowsLayer::D3DXSPRITE_ALPHABLEND);
    }
    if (world.hooks.drawScreen) {
        world.hooks.drawScreen(world.state, elapsedSeconds);
    }
    if (sprite != nullptr) {
        (void)sprite->End();
    }
}

/// Step 11: a press of the pause key pauses a running game or goes on
/// with it, whatever else is held.
void pauseKeyStep(GameWorld& world) {
    GameState& s = world.state;
    if (!s.playKeys.pressed.test(playActionIndex(PlayAction::pause)) ||
        s.screenMode != kScreenModeGame || s.gameOver != 0 || questionAsked(s)) {
        return;
    }
    if (s.paused == 0) {
        (void)loadPausePicture(world.resources, s.backgroundTheme);
        s.paused = 1;
    } else {
        s.paused = 0;
    }
}

/// Steps 12 and 13: the paused game's 250 ms step, or the running timers.
void timerStep(GameWorld& world, std::uint32_t nowMs) {
    GameState& s = world.state;
    if (s.paused != 0) {
        if (s.screenMode == kScreenModeGame) {
            holdPlayClock(s, nowMs);
        }
        if (s.screenMode == kScreenModeGame &&
            timerFires(s, kPausedStepTimer, kPausedStepPeriodMs, nowMs)) {
            if (s.pulseStepReady > 0) {
                --s.pulseStepReady;
            }
        }
        return;
    }
    if (s.screenMode == kScreenModeTitle) {
        advanceTitleTimers(world, nowMs);
    } else if (s.screenMode == kScreenModeGame && (tutorialShowing(s) || questionAsked(s))) {
        holdPlayClock(s, nowMs);
    } else if (s.screenMode == kScreenModeGame) {
        advancePlayClock(s, nowMs);
    }
}

/// The pointer in a game: hidden from the first key or pad button newly
/// held in play, shown again by a move of the mouse or a press of one of
/// its buttons.
void followPointerUse(GameWorld& world, const PlayActionSet& keysHeldBefore) {
    GameState& s = world.state;
    ScreenFlow& flow = world.flow;
    const bool moved = s.mouseX != flow.lastPointerX || s.mouseY != flow.lastPointerY;
    const bool pressed = s.mouseButton[0] != 0 || s.mouseButton[1] != 0 || s.mouseButton[2] != 0;
    flow.lastPointerX = s.mouseX;
    flow.lastPointerY = s.mouseY;
    if (moved || pressed || questionAsked(s)) {
        flow.pointerHidden = false;
    } else if (s.screenMode == kScreenModeGame && (s.playKeys.keysHeld & ~keysHeldBefore).any()) {
        flow.pointerHidden = true;
    }
}

enum class EscapeResult { none, leftGame, endProgram };

/// Step 15: Escape or the close button. Where leaving cannot be taken back
/// (a running game, the main menu) they ask first; Escape on the card
/// answers it as its second button does.
EscapeResult escapeStep(GameWorld& world, const FrameInput& input) {
    GameState& s = world.state;
    const bool escapeDown = isKeyDown(input.keys, VoZerada::ZuKeyCode::Escape);
    if (!escapeDown) {
        world.flow.escapeLatch = 0;
    }
    if ((!escapeDown && s.closeClicked != 1) || world.flow.escapeLatch != 0) {
        return EscapeResult::none;
    }
    world.flow.escapeLatch = 1;
    if (questionAsked(s)) {
        return answerQuestion(world, QuestionAnswer::back) ? EscapeResult::none
                                                           : EscapeResult::endProgram;
    }
    if (s.screenMode == kScreenModeTitle && s.newHighscore != 0) {
        // Escape on the name entry keeps the score, under the name typed so
        // far or the default name, and shows the table it went into; it
        // never ends the program.
        (void)confirmAwaitedHighscore(world.highscores, world.nameEntry, world.store, s);
        (void)openHighscorePage(world);
        return EscapeResult::none;
    }
    if (s.screenMode != kScreenModeGame) {
        // A page goes back as its back button does; the main menu asks
        // before it quits.
        if (leavePageForTitle(world)) {
            return EscapeResult::none;
        }
        if (!onMainMenu(s)) {
            return EscapeResult::endProgram;
        }
        askQuestion(world, kQuestionQuit);
        return EscapeResult::none;
    }
    if (s.gameOver != 0) {
        // The ended game's card: its "Menu".
        return endCardBack(world) ? EscapeResult::none : EscapeResult::endProgram;
    }
    if (escapeDown && tutorialShowing(s) && s.paused == 0) {
        // Escape on a card skips the tutorial, as its skip button does.
        skipTutorial(world);
        return EscapeResult::none;
    }
    askQuestion(world, kQuestionLeaveGame);
    return EscapeResult::none;
}

/// The frame's last step: a question card answered "back" in it goes.
void closeAnsweredQuestion(GameWorld& world) {
    if (world.flow.questionClosing) {
        world.flow.questionClosing = false;
        world.state.questionCard = kNoQuestion;
    }
}

/// Step 17: the pulse of the pause and game-over pictures, and the count
/// of the game-over banner's moment before the card.
void pulseStep(GameWorld& world) {
    GameState& s = world.state;
    if ((s.paused != 1 && s.gameOver != 1) || s.pulseStepReady != 0) {
        return;
    }
    s.pulseStepReady = 1;
    ScreenFlow& flow = world.flow;
    if (flow.pulseFalling == 0) {
        if (flow.pulseAlpha < kPulseAlphaMax) {
            ++flow.pulseAlpha;
        } else {
            flow.pulseFalling = 1;
            --flow.pulseAlpha;
        }
    } else if (flow.pulseAlpha > 0) {
        --flow.pulseAlpha;
    } else {
        flow.pulseFalling = 0;
        ++flow.pulseAlpha;
    }
    if (s.gameOver == 1 && s.screenMode == kScreenModeGame && s.gameOverCard == 0) {
        ++s.gameOverCounter;
    }
}

/// Step 19: a key taken for the menus lasts one frame.
void expireKeyCode(GameState& s) {
    s.currentKeyCode = kNoKeyCode;
}

} // namespace

bool startGame(GameWorld& world, const StartServices& services) {
    setInitialState(world);
    world.store = openSaveFolder(services.resources.assets);
    (void)seedSaveFolder(world.store);
    platform::seedRandom(platform::tickCountMs());
    WindowsLayer::SetBaseDirectory(world.store.folderPrefix());
    // The settings file is read once for the whole start; a damaged or
    // refused one is told and kept aside now, whether or not anything is
    // written later.
    const SettingsHold settingsReadOnce(world.store);
    readSettingsAtStart(world, services);
    world.highscores = loadAllHighscores(world.store);
    world.services = services;
    world.playServices = std::make_unique<GamePlayServices>(world.state, world.resources);
    world.playServices->setClockTicks(
        [&world](GameState& state) { stepAnimationTick(world.playScreen, state); },
        [&world](GameState& state) { stepFramesTick(world.playScreen, state); });
    world.state.playServices = world.playServices.get();
    if (!loadGameResources(world.state, world.resources, services.resources, world.store)) {
        world.flow.runningFlag = 0;
        releaseGame(world);
        return false;
    }
    world.flow.runningFlag = 1;
    world.flow.musicVolumePercent = world.resources.music.musicVolume;
    stampAllTimers(world.state, platform::tickCountMs());
    world.state.newHighscore = 0;
    return true;
}

void releaseGame(GameWorld& world) {
    world.state.pieceEffects = nullptr;
    releaseGameResources(world.resources);
}

void storePendingChoices(GameWorld& world) {
    GameState& s = world.state;
    if (s.screenMode == kScreenModeTitle && s.menuPage == kMenuPageOptions) {
        storeOptionsOnLeaving(world);
    }
    (void)confirmAwaitedHighscore(world.highscores, world.nameEntry, world.store, s);
}

bool leaveRunningGame(GameWorld& world) {
    world.state.questionCard = kNoQuestion;
    world.flow.questionClosing = false;
    return endLeftGame(world);
}

bool answerQuestion(GameWorld& world, QuestionAnswer answer) {
    GameState& s = world.state;
    const std::int32_t question = s.questionCard;
    if (answer == QuestionAnswer::none || question == kNoQuestion) {
        return true;
    }
    world.flow.questionHover = kQuestionHoverNone;
    if (answer == QuestionAnswer::back) {
        // The card stands until the frame ends: what is held now, the key
        // or button that answered among them, plays only when pressed again.
        world.flow.questionClosing = true;
        return true;
    }
    s.questionCard = kNoQuestion;
    if (question == kQuestionQuit) {
        world.flow.runningFlag = 0;
        return false;
    }
    if (!leaveRunningGame(world)) {
        world.flow.runningFlag = 0;
        return false;
    }
    return true;
}

void stepTitleBlink(ScreenFlow& flow) {
    if (flow.blinkActive == 0) {
        if (flow.blinkCountdown < 1) {
            flow.blinkCountdown = -1;
            flow.blinkActive = 1;
        } else {
            --flow.blinkCountdown;
        }
    }
    if (flow.blinkActive != 1) {
        return;
    }
    if (flow.blinkFrame < 2) {
        ++flow.blinkFrame;
        return;
    }
    flow.blinkFrame = 0;
    if (flow.blinkCountdown < 0) {
        ++flow.blinkCountdown;
    } else {
        flow.blinkCountdown = randomInRange(20, 70);
        flow.blinkActive = 0;
    }
}

void advanceTitleTimers(GameWorld& world, std::uint32_t nowMs) {
    ScreenFlow& flow = world.flow;
    if (timerFires(world.state, kTitleFrameTimer, kTitleFramePeriodMs, nowMs)) {
        flow.titleTick = flow.titleTick >= 500 ? 0 : flow.titleTick + 1;
        flow.titleToggle = flow.titleToggle == 0 ? 1 : 0;
        flow.titleFrame = flow.titleFrame >= 13 ? 0 : flow.titleFrame + 1;
    }
    if (timerFires(world.state, kTitleBlinkTimer, kTitleBlinkPeriodMs, nowMs)) {
        stepTitleBlink(flow);
    }
}

namespace {

bool frameSteps(GameWorld& world, const FrameInput& frameInput, double elapsedSeconds,
                std::uint32_t nowMs) {
    GameState& s = world.state;
    world.flow.returnHeld = isKeyDown(frameInput.keys, VoZerada::ZuKeyCode::Return);
    const ShownScreen screenBefore = shownScreen(s);
    bool leftHeld = false;
    if (frameInput.mouse != nullptr) {
        const VoZerada::ZuMouseState mouse = takeMouse(world.flow, *frameInput.mouse, nowMs);
        leftHeld = mouse.down[kLeft];
        sampleMouse(s, mouse, nowMs);
    }
    if (frameInput.hasFocus) {
        menuKeysStep(world, frameInput.keys, nowMs, frameInput.padStartPressed);
    }
    // The Return of Alt+Return has toggled fullscreen and does nothing else.
    VoZerada::ZuKeyState keysWithoutReturn;
    FrameInput input = frameInput;
    if (input.keys != nullptr && world.flow.focus.returnSpent) {
        keysWithoutReturn = *input.keys;
        keysWithoutReturn[VoZerada::toInt(VoZerada::ZuKeyCode::Return)].down = false;
        input.keys = &keysWithoutReturn;
    }
    if (s.screenMode == kScreenModeGame) {
        callHook(world.hooks.tutorialClicks, s);
    }
    if (s.mouseButton[0] == 0) {
        s.pauseButtonLatch = 0;
    }
    limitPointer(s);
    callHook(world.hooks.hover, s);
    clickStep(world);
    spendPressOnScreenChange(world, screenBefore, leftHeld);
    drawStep(world, elapsedSeconds, nowMs);
    if (!input.hasFocus) {
        if (s.screenMode == kScreenModeGame) {
            holdPlayClock(s, nowMs);
        }
        return true;
    }
    const PlayActionSet keysHeldBefore = s.playKeys.keysHeld;
    mapPlayKeys(s, input.keys, input.padKeys);
    followPointerUse(world, keysHeldBefore);
    handlePlayInput(s, nowMs);
    if (s.screenMode == kScreenModePegBoard) {
        callHook(world.hooks.pegBoardClicks, s);
    }
    pauseKeyStep(world);
    timerStep(world, nowMs);
    changeMusicAtTrackEnd(s);
    keysPageKeyStep(world, input.keys, nowMs);
    if (escapeStep(world, input) == EscapeResult::endProgram) {
        world.flow.runningFlag = 0;
        return false;
    }
    // The letters typed for a name on the ended game's card spell nothing.
    if (s.screenMode == kScreenModeGame && s.gameOver == 0 && !questionAsked(s) &&
        world.hooks.extraSequences) {
        world.hooks.extraSequences(s, input.keys);
    }
    pulseStep(world);
    const bool returnDown = isKeyDown(input.keys, VoZerada::ZuKeyCode::Return);
    if (!endCardStep(world, returnDown)) {
        world.flow.runningFlag = 0;
        return false;
    }
    if (s.screenMode == kScreenModeTitle) {
        (void)highscoreReturnStep(world.highscores, world.nameEntry, world.store, s, returnDown);
    }
    expireKeyCode(s);
    mapKeys(s, input.keys, input.padKeys);
    spendPressOnScreenChange(world, screenBefore, leftHeld);
    // The press that opened the options page has had its frame.
    world.flow.optionsEntryGuard = 0;
    closeAnsweredQuestion(world);
    return world.flow.runningFlag != 0;
}

} // namespace

std::optional<std::uint32_t> pausedRestMs(const GameState& state, bool inputHeld,
                                          std::uint32_t nowMs) {
    if (state.screenMode != kScreenModeGame || state.paused == 0 || questionAsked(state) ||
        inputHeld) {
        return std::nullopt;
    }
    const std::uint32_t stepMs =
        nowMs - state.timerStamps[static_cast<std::size_t>(kPausedStepTimer)];
    if (stepMs == 0 || stepMs > kPausedStepPeriodMs) {
        return std::nullopt; // taken in this frame, or due
    }
    // The step is taken once more than its period has passed.
    return kPausedStepPeriodMs + 1 - stepMs;
}

bool gameFrame(GameWorld& world, const FrameInput& input, double elapsedSeconds) {
    const std::uint32_t nowMs = platform::tickCountMs();
    if (!world.services.logActions) {
        return frameSteps(world, input, elapsedSeconds, nowMs);
    }
    const ActionSnapshot before = actionSnapshotOf(world.state);
    const bool running = frameSteps(world, input, elapsedSeconds, nowMs);
    logActions(before, actionSnapshotOf(world.state), nowMs, stderr);
    return running;
}

} // namespace plorix
