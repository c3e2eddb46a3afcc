#include "game/screens/options_page.h"

#include "engine/audio/music_player.h"
#include "game/layout/keys_layout.h"
#include "game/layout/options_layout.h"
#include "game/layout/picture_names.h"
#include "game/layout/play_screen_layout.h"
#include "game/layout/sheet_layout.h"
#include "game/media/failure_report.h"
#include "game/media/game_resources.h"
#include "game/media/key_labels.h"
#include "game/media/sheet_drawing.h"
#include "game/media/sound_table.h"
#include "game/media/texture_slots.h"
#include "game/play/level_codes.h"
#include "game/play/new_game.h"
#include "game/play/piece_grid.h"
#include "game/play/play_services.h"
#include "game/play/sound_effect.h"
#include "game/saved/language_setting.h"
#include "game/saved/play_choices.h"
#include "game/saved/settings.h"
#include "game/saved/startup_settings.h"
#include "game/world/menu_focus.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace plorix {
namespace {

namespace opt = layout::options;
namespace tiles = layout::tiles;
using layout::LayoutPoint;
using layout::LayoutRect;
using Handle = TextureSlots::Handle;
using Sprite = WindowsLayer::LPD3DXSPRITE;

constexpr int kSwitchSound = soundIndex(SoundEffect::Schalter2);
constexpr int kHoverSound = soundIndex(SoundEffect::Klick);

/// Tile sets 0 to kLastTileSet: set k lies k steps along both grids,
/// "STEINB" and "STB".
constexpr std::int32_t kTileStyleStepPx = 66;
constexpr std::int32_t kTilePreviewStepPx = tiles::kTileSetPreviewPx;
constexpr std::int32_t kLastTileSet = 4;
/// The ink of a lit stepper's value.
constexpr WindowsLayer::D3DCOLOR kLitValueInk = 0xFFFFC640;

// --- Shared pieces -----------------------------------------------------------

bool onOptionsPage(const GameState& state) {
    return state.screenMode == kScreenModeTitle && state.menuPage == kMenuPageOptions;
}

/// True when the pointer is on `area` (inclusive).
bool pointerOn(const GameState& state, const LayoutRect& area) {
    return area.containsInclusive(state.mouseX, state.mouseY);
}

void playSwitchSound(const GameWorld& world) {
    playSoundEffect(world.state, world.resources.sounds, kSwitchSound);
}

/// 0 becomes 1, anything else 0.
void flip(std::int32_t& value) {
    value = value == 0 ? 1 : 0;
}

/// `value` + 1, back to `first` after `last` (or from a value outside).
std::int32_t nextInCycle(std::int32_t value, std::int32_t first, std::int32_t last) {
    return value < first || value >= last ? first : value + 1;
}

/// `value` - 1, round to `last` before `first` (or from a value outside).
std::int32_t previousInCycle(std::int32_t value, std::int32_t first, std::int32_t last) {
    return value <= first || value > last ? last : value - 1;
}

/// One step of a cycling value, forwards (`direction` > 0) or back.
std::int32_t stepInCycle(std::int32_t value, std::int32_t first, std::int32_t last, int direction) {
    return direction > 0 ? nextInCycle(value, first, last) : previousInCycle(value, first, last);
}

/// The next game's choices are kept as soon as they change, so that the
/// next start offers them again.
void storeChangedChoices(const GameWorld& world, const PlayChoices& before) {
    const PlayChoices now = playChoicesOf(world.state);
    if (now != before) {
        (void)storePlayChoices(world.store, now);
    }
}

void writeSetting(const GameWorld& world, std::string_view key, std::int32_t value) {
    (void)writeSettingInt(world.store, key, value);
}

// --- Hover -------------------------------------------------------------------

const opt::Control* controlUnderPointer(const GameState& state) {
    for (const opt::Control& control : opt::kAllControls) {
        if (pointerOn(state, control.hoverHit)) {
            return &control;
        }
    }
    return nullptr;
}

void showHelp(GameWorld& world, std::string_view englishName) {
    world.flow.optionHelpShown = englishName;
    const Language language = world.resources.language;
    const bool english = language == Language::English;
    if (!loadTexture(layout::pictures::localised(englishName).in(language), kMagentaColourKey,
                     world.resources.textures.helpPicture)) {
        reportFailure(english ? "Picture laden fehlgeschlagen" : "Bild laden fehlgeschlagen");
    }
}

// --- Controls ----------------------------------------------------------------

/// The game speaks `language` from now on: it is kept as the player's
/// choice, and every picture shown, this page and its help card among them,
/// is in it at once.
void chooseLanguage(GameWorld& world, Language language) {
    (void)storeChosenLanguage(world.store, language);
    if (language != world.resources.language) {
        setPictureLanguage(world.resources, language);
    }
    playSwitchSound(world);
}

void flipLanguage(GameWorld& world) {
    const bool english = world.resources.language == Language::English;
    chooseLanguage(world, english ? Language::German : Language::English);
}

/// A press on a half chooses its language, one between them flips it.
void pressLanguage(GameWorld& world) {
    for (const Language language : {Language::English, Language::German}) {
        if (pointerOn(world.state, opt::languageHalfHit(language))) {
            chooseLanguage(world, language);
            return;
        }
    }
    flipLanguage(world);
}

/// Left chooses the left half (English), Right the right one (German).
void stepLanguage(GameWorld& world, int direction) {
    chooseLanguage(world, direction < 0 ? Language::English : Language::German);
}

void flipAmbientAnimations(GameWorld& world) {
    flip(world.state.ambientAnimationsOption);
    playSwitchSound(world);
}

void flipHold(GameWorld& world) {
    flip(world.state.holdOption);
    playSwitchSound(world);
}

void flipAnimatedTiles(GameWorld& world) {
    flip(world.state.animatedTilesOption);
    playSwitchSound(world);
}

void switchEffectsOff(GameWorld& world) {
    GameState& s = world.state;
    if (s.playSound == 1) {
        s.playSound = 0;
        // Called all the same: with the effects now off it stays silent.
        playSwitchSound(world);
    }
    writeSetting(world, settings_key::kPlaySound, s.playSound);
}

void switchEffectsOn(GameWorld& world) {
    GameState& s = world.state;
    if (s.playSound != 1) {
        s.playSound = 1;
        playSwitchSound(world);
    }
    writeSetting(world, settings_key::kPlaySound, s.playSound);
}

void flipEffects(GameWorld& world) {
    world.state.playSound == 1 ? switchEffectsOff(world) : switchEffectsOn(world);
}

/// Letterbox or stretch, on the window at once and in the settings file.
void flipStretch(GameWorld& world) {
    std::int32_t& stretch = world.flow.stretchToWindow;
    stretch = stretch != 0 ? 0 : 1;
    if (world.services.setStretchToWindow) {
        world.services.setStretchToWindow(stretch != 0);
    }
    writeSetting(world, settings_key::kStretchToWindow, stretch);
    playSwitchSound(world);
}

/// Moves the music volume by `stepPercent` and hands it to the music player
/// at once; the setting is written when the page is left.
void changeVolume(GameWorld& world, std::int32_t stepPercent) {
    std::int32_t& volume = world.flow.musicVolumePercent;
    volume = std::clamp(volume + stepPercent, 0, kMusicVolumeMax);
    if (VoZerada::CPlayerMP3::exists()) {
        (void)VoZerada::CPlayerMP3::instance()->setVolume(static_cast<std::uint16_t>(volume));
    }
}

void volumeDown(GameWorld& world) {
    if (world.flow.musicVolumePercent > kVolumeStepFloorPercent) {
        changeVolume(world, -kVolumeStepPercent);
    }
}

void volumeUp(GameWorld& world) {
    if (world.flow.musicVolumePercent < kVolumeStepCeilingPercent) {
        changeVolume(world, kVolumeStepPercent);
    }
}

void themeDown(GameWorld& world) {
    std::int32_t& theme = world.state.backgroundTheme;
    if (theme > 0) {
        --theme;
    }
}

void themeUp(GameWorld& world) {
    std::int32_t& theme = world.state.backgroundTheme;
    if (theme < kLastTheme) {
        ++theme;
    }
}

template <GameMode mode> void chooseGameMode(GameWorld& world) {
    world.state.gameMode = mode;
}

void flipFallStyle(GameWorld& world) {
    // The press that opened the page may lie on this switch.
    if (world.flow.optionsEntryGuard != 0) {
        return;
    }
    GameState& s = world.state;
    s.fallMode = s.fallMode == kFallModeRowByRow ? kFallModeSmooth : kFallModeRowByRow;
    writeSetting(world, settings_key::kFallStyle, s.fallMode);
    playSwitchSound(world);
}

void flipKeyRepeat(GameWorld& world) {
    flip(world.state.keyRepeat);
    writeSetting(world, settings_key::kKeyRepeat, world.state.keyRepeat);
    playSwitchSound(world);
}

void flipShowNext(GameWorld& world) {
    flip(world.state.showNextOption);
    playSwitchSound(world);
}

void storeTileSet(GameWorld& world, std::int32_t tileSet) {
    const std::int32_t stylePx = tileSet * kTileStyleStepPx;
    const std::int32_t previewPx = tileSet * kTilePreviewStepPx;
    world.state.tileStyle = stylePx;
    world.flow.tilePreviewOffset = previewPx;
    writeSetting(world, settings_key::kTileStyle, stylePx);
    writeSetting(world, settings_key::kTilePreviewOffset, previewPx);
    playSwitchSound(world);
}

// The steps go from set to set, both ways round. A "STEINB" off the grid
// (edited by hand) steps to the nearest set in the step's direction, so
// only sets are ever stored.
void tileSetUp(GameWorld& world) {
    const std::int32_t stylePx = world.state.tileStyle;
    const std::int32_t above = stylePx < 0 ? 0 : stylePx / kTileStyleStepPx + 1;
    storeTileSet(world, above > kLastTileSet ? 0 : above);
}

void tileSetDown(GameWorld& world) {
    const std::int32_t stylePx = world.state.tileStyle;
    const std::int32_t below =
        stylePx <= 0 ? kLastTileSet : std::min((stylePx - 1) / kTileStyleStepPx, kLastTileSet);
    storeTileSet(world, below);
}

// Steps either way: Left and Right on a stepper, and the arrows of the
// steppers that step round. Those whose arrows are controls of their own
// step as their arrows do.

void stepVolume(GameWorld& world, int direction) {
    direction > 0 ? volumeUp(world) : volumeDown(world);
}

void stepTheme(GameWorld& world, int direction) {
    direction > 0 ? themeUp(world) : themeDown(world);
}

void stepTileSet(GameWorld& world, int direction) {
    direction > 0 ? tileSetUp(world) : tileSetDown(world);
}

void stepEffects(GameWorld& world, int direction) {
    direction > 0 ? switchEffectsOn(world) : switchEffectsOff(world);
}

void stepRubbleDepthBy(GameWorld& world, int direction) {
    std::int32_t& choice = world.state.rubbleDepthChoice;
    choice = stepInCycle(choice, 1, kLastStepperChoice, direction);
}

void stepRisePaceBy(GameWorld& world, int direction) {
    std::int32_t& choice = world.state.risePaceChoice;
    choice = stepInCycle(choice, 1, kLastStepperChoice, direction);
}

void stepTimeLimitBy(GameWorld& world, int direction) {
    GameState& s = world.state;
    s.timeLimit = stepInCycle(s.timeLimit, 0, kLastTimeLimit, direction);
    s.minutesLeft = minutesForTimeLimit(s.timeLimit);
    playSwitchSound(world);
}

void stepControlsBy(GameWorld& world, int direction) {
    std::int32_t& controls = world.state.controls;
    controls = stepInCycle(controls, kControlsMouse, kControlsBoth, direction);
    writeSetting(world, settings_key::kControls, controls);
    playSwitchSound(world);
}

void stepLevelCodeBy(GameWorld& world, int direction) {
    GameState& s = world.state;
    for (std::size_t k = 0; k < opt::kLevelCodeCellHits.size(); ++k) {
        if (opt::kLevelCodeCellHits[k].containsInclusive(s.mouseX, s.mouseY)) {
            s.levelCode[k] = stepInCycle(s.levelCode[k], 0, kLastLevelSymbol, direction);
            return;
        }
    }
}

/// A press on a stepper that steps round: on its left arrow it steps back,
/// anywhere else on its row on.
template <const opt::Control& control, void (*stepBy)(GameWorld&, int)>
void pressSteppingRound(GameWorld& world) {
    const bool back = pointerOn(world.state, opt::stepDownHit(control.clickHit));
    stepBy(world, back ? -1 : 1);
}

/// A press on the level code steps the symbol under it on.
void pressLevelCode(GameWorld& world) {
    stepLevelCodeBy(world, 1);
}

/// A stepper and what Left or Right does on it.
struct StepperRow {
    const opt::Control* control;
    void (*step)(GameWorld&, int direction);
};

constexpr std::array<StepperRow, 13> kStepperRows{{
    {&opt::kLanguage, stepLanguage},
    {&opt::kRubbleDepth, stepRubbleDepthBy},
    {&opt::kRisePace, stepRisePaceBy},
    {&opt::kTimeLimit, stepTimeLimitBy},
    {&opt::kLevelCode, stepLevelCodeBy},
    {&opt::kThemeDown, stepTheme},
    {&opt::kThemeUp, stepTheme},
    {&opt::kTileSetDown, stepTileSet},
    {&opt::kTileSetUp, stepTileSet},
    {&opt::kControls, stepControlsBy},
    {&opt::kVolumeDown, stepVolume},
    {&opt::kVolumeUp, stepVolume},
    {&opt::kEffectsSwitch, stepEffects},
}};

/// The "Keys and handling" control: what the options page keeps until it
/// is left is stored before the keys page opens.
void storeOptionsForKeysPage(GameWorld& world) {
    storeOptionsOnLeaving(world);
}

/// A control and what a press on it does.
struct ControlRow {
    const opt::Control* control;
    void (*act)(GameWorld&);
};

/// The controls in the order a press is tested against them: a stepper's
/// left arrow before the row it lies on.
constexpr std::array<ControlRow, 26> kControlRows{{
    {&opt::kLanguage, pressLanguage},
    {&opt::kGameModes[0], chooseGameMode<0>},
    {&opt::kGameModes[1], chooseGameMode<1>},
    {&opt::kGameModes[2], chooseGameMode<2>},
    {&opt::kGameModes[3], chooseGameMode<3>},
    {&opt::kGameModes[4], chooseGameMode<4>},
    {&opt::kRubbleDepth, pressSteppingRound<opt::kRubbleDepth, stepRubbleDepthBy>},
    {&opt::kRisePace, pressSteppingRound<opt::kRisePace, stepRisePaceBy>},
    {&opt::kTimeLimit, pressSteppingRound<opt::kTimeLimit, stepTimeLimitBy>},
    {&opt::kLevelCode, pressLevelCode},
    {&opt::kThemeDown, themeDown},
    {&opt::kThemeUp, themeUp},
    {&opt::kTileSetDown, tileSetDown},
    {&opt::kTileSetUp, tileSetUp},
    {&opt::kControls, pressSteppingRound<opt::kControls, stepControlsBy>},
    {&opt::kSmoothFall, flipFallStyle},
    {&opt::kKeyRepeat, flipKeyRepeat},
    {&opt::kHold, flipHold},
    {&opt::kShowNext, flipShowNext},
    {&opt::kAnimatedTiles, flipAnimatedTiles},
    {&opt::kAmbient, flipAmbientAnimations},
    {&opt::kVolumeDown, volumeDown},
    {&opt::kVolumeUp, volumeUp},
    {&opt::kEffectsSwitch, flipEffects},
    {&opt::kStretch, flipStretch},
    {&opt::kKeysPage, storeOptionsForKeysPage},
}};

// --- Drawing -----------------------------------------------------------------

const opt::Row& rowOf(int row) {
    return opt::kRows[static_cast<std::size_t>(row)];
}

/// The row the hovered control lights, or kNoRow.
int litRow(const GameWorld& world) {
    for (const opt::Control& control : opt::kAllControls) {
        if (control.hoverId == world.flow.optionHover) {
            return control.row;
        }
    }
    return opt::kNoRow;
}

void drawHelp(const GameWorld& world, Sprite sprite) {
    if (world.flow.optionHover == 0) {
        return;
    }
    drawCell(sprite, world.resources.textures.helpPicture, opt::kHelpSource, opt::kHelpAt);
    if (world.flow.optionHelpShown == opt::kHold.helpPicture) {
        drawKeyLabels(sprite, world.resources.textures.keyLabels, world.state,
                      layout::key_labels::kHoldHelpSlots, opt::kHelpAt);
    }
}

/// The lit row under everything the row shows: its rim, its caption in
/// gold and, on a stepper, its arrows.
void drawLitRow(const GameWorld& world, Sprite sprite) {
    const int row = litRow(world);
    if (row == opt::kNoRow) {
        return;
    }
    const Handle sheet = world.resources.textures.tilesPicture;
    const opt::Row& lit = rowOf(row);
    drawCell(sprite, sheet, tiles::kOptionRowLitSource, lit.hit.topLeft());
    drawCell(sprite, sheet, tiles::rowCaptionLitSource(row), opt::captionAt(lit.hit));
    if (lit.kind == opt::RowKind::stepper) {
        drawCell(sprite, sheet, tiles::kStepDownLitSource, opt::stepDownHit(lit.hit).topLeft());
        drawCell(sprite, sheet, tiles::kStepUpLitSource, opt::stepUpHit(lit.hit).topLeft());
    }
}

/// Each on/off choice and where it is shown.
struct SwitchRow {
    int row;
    bool (*on)(const GameWorld&);
};

constexpr std::array<SwitchRow, 8> kSwitchRows{{
    {opt::kSmoothFallRow, [](const GameWorld& w) { return w.state.fallMode != kFallModeRowByRow; }},
    {opt::kKeyRepeatRow, [](const GameWorld& w) { return w.state.keyRepeat != 0; }},
    {opt::kHoldRow, [](const GameWorld& w) { return w.state.holdOption != 0; }},
    {opt::kShowNextRow, [](const GameWorld& w) { return w.state.showNextOption != 0; }},
    {opt::kAnimatedTilesRow, [](const GameWorld& w) { return w.state.animatedTilesOption != 0; }},
    {opt::kAmbientRow, [](const GameWorld& w) { return w.state.ambientAnimationsOption != 0; }},
    {opt::kEffectsRow, [](const GameWorld& w) { return w.state.playSound == 1; }},
    {opt::kStretchRow, [](const GameWorld& w) { return w.flow.stretchToWindow != 0; }},
}};

void drawSwitches(const GameWorld& world, Sprite sprite) {
    const Handle sheet = world.resources.textures.keysSheet;
    for (const SwitchRow& row : kSwitchRows) {
        drawCell(sprite, sheet,
                 row.on(world) ? layout::keys::kSwitchOnSource : layout::keys::kSwitchOffSource,
                 opt::switchAt(rowOf(row.row).hit));
    }
}

/// A stepper's value: a number (with its unit after it, if any), or the
/// word that stands for the whole value (none: the box stays empty). The
/// lit row's value is drawn in gold.
struct StepperValue {
    int row;
    int (*number)(const GameWorld&); ///< null: a word stands for the value
    int (*word)(const GameWorld&);   ///< a tiles::OptionWord, or -1 for none
    const LayoutRect* unit = nullptr;
};

/// The word of `value` in the run of `count` words starting at `first`.
int wordInRun(std::int32_t value, int first, int count) {
    return value >= 0 && value < count ? first + value : -1;
}

int tileSetWord(const GameWorld& world) {
    const std::int32_t offset = world.flow.tilePreviewOffset;
    if (offset % kTilePreviewStepPx != 0) {
        return -1;
    }
    return wordInRun(offset / kTilePreviewStepPx, tiles::kFirstTileSetWord, kLastTileSet + 1);
}

constexpr std::array<StepperValue, 7> kStepperValues{{
    {opt::kRubbleDepthRow, [](const GameWorld& w) { return w.state.rubbleDepthChoice; }, nullptr},
    {opt::kRisePaceRow, [](const GameWorld& w) { return w.state.risePaceChoice; }, nullptr},
    {opt::kVolumeRow, [](const GameWorld& w) { return w.flow.musicVolumePercent; }, nullptr,
     &layout::keys::kPercentSource},
    {opt::kTimeLimitRow, nullptr,
     [](const GameWorld& w) { return wordInRun(w.state.timeLimit, tiles::kNoLimitWord, 3); }},
    {opt::kControlsRow, nullptr,
     [](const GameWorld& w) { return wordInRun(w.state.controls, tiles::kMouseWord, 3); }},
    {opt::kThemeRow, nullptr,
     [](const GameWorld& w) {
         return wordInRun(w.state.backgroundTheme, tiles::kFirstThemeWord, kLastTheme + 1);
     }},
    {opt::kTileSetRow, nullptr, tileSetWord},
}};

/// A number's digits, and its unit after them, centred in `box`.
void drawNumber(const GameWorld& world, Sprite sprite, const LayoutRect& box, int number,
                const LayoutRect* unit, WindowsLayer::D3DCOLOR ink) {
    namespace keys = layout::keys;
    if (number < 0) {
        return;
    }
    const Handle sheet = world.resources.textures.keysSheet;
    const std::string digits = std::to_string(number);
    LayoutPoint at = keys::valueDigitsIn(box, static_cast<int>(digits.size()),
                                         unit != nullptr ? unit->width() : 0);
    for (const char digit : digits) {
        drawCell(sprite, sheet, keys::valueDigitSource(digit - '0'), at, ink);
        at.x += keys::kDigitSize.width;
    }
    if (unit != nullptr) {
        drawCell(sprite, sheet, *unit, {at.x + keys::kUnitGapPx, at.y}, ink);
    }
}

void drawStepperValues(const GameWorld& world, Sprite sprite) {
    const int lit = litRow(world);
    for (const StepperValue& value : kStepperValues) {
        const LayoutRect& row = rowOf(value.row).hit;
        const WindowsLayer::D3DCOLOR ink = value.row == lit ? kLitValueInk : kOpaqueWhite;
        if (value.number != nullptr) {
            drawNumber(world, sprite, opt::valueBoxHit(row), value.number(world), value.unit, ink);
        } else if (const int word = value.word(world); word >= 0) {
            drawCell(sprite, world.resources.textures.tilesPicture, tiles::optionWordSource(word),
                     opt::valueWordAt(row), ink);
        }
    }
}

/// The chosen mode's segment and the lit one's, over the page's plain row.
void drawGameModes(const GameWorld& world, Sprite sprite) {
    const Handle sheet = world.resources.textures.tilesPicture;
    for (int mode = 0; mode < kGameModeCount; ++mode) {
        const bool chosen = world.state.gameMode == mode;
        const bool lit =
            world.flow.optionHover == opt::kGameModes[static_cast<std::size_t>(mode)].hoverId;
        if (!chosen && !lit) {
            continue;
        }
        const tiles::ModeLook look = chosen && lit ? tiles::ModeLook::chosenLit
                                     : chosen      ? tiles::ModeLook::chosen
                                                   : tiles::ModeLook::lit;
        drawCell(sprite, sheet, tiles::modeSegmentSource(look, mode), opt::modeHit(mode).topLeft());
    }
}

void drawPreviews(const GameWorld& world, Sprite sprite) {
    drawCell(sprite, world.resources.textures.tilesPicture,
             tiles::tileSetPreviewSource(world.flow.tilePreviewOffset), opt::kTileSetPreviewAt);
    const std::int32_t theme = world.state.backgroundTheme;
    const auto& previews = layout::play::kThemePreviewSources;
    if (theme >= 0 && theme < static_cast<std::int32_t>(previews.size())) {
        drawCell(sprite, world.resources.textures.screenText2,
                 previews[static_cast<std::size_t>(theme)], opt::kThemePreviewAt);
    }
}

/// "Level n" or "no such code" beside the code, set from the sheet's cells.
void drawLevelCodeLabel(const GameWorld& world, Sprite sprite) {
    const Handle sheet = world.resources.textures.tilesPicture;
    const std::optional<int> level = levelCodeShownLevel(world.state.levelCode);
    if (!level) {
        drawCell(sprite, sheet, tiles::kNoSuchCodeSource,
                 opt::levelCodeLabelAt(tiles::kNoSuchCodeSource.width()));
        return;
    }
    const std::string digits = std::to_string(*level);
    const LayoutPoint at =
        opt::levelCodeLabelAt(tiles::codeLabelWidthPx(static_cast<int>(digits.size())));
    drawCell(sprite, sheet, tiles::kCodeLabelWordSource, at);
    for (std::size_t k = 0; k < digits.size(); ++k) {
        const int x =
            at.x + tiles::kCodeLabelWordPx + tiles::kCodeLabelDigitPx * static_cast<int>(k);
        drawCell(sprite, sheet, tiles::codeLabelDigitSource(digits[k] - '0'), {x, at.y});
    }
}

void drawLevelCode(const GameWorld& world, Sprite sprite) {
    const Handle sheet = world.resources.textures.tilesPicture;
    const LevelCode& code = world.state.levelCode;
    const GameState& s = world.state;
    for (std::size_t k = 0; k < code.size(); ++k) {
        drawCell(sprite, sheet, tiles::levelSymbolSource(code[k]),
                 opt::levelCodeSymbolAt(static_cast<int>(k)));
        // The whole code lights as one control: the keyboard, which steps
        // one symbol at a time, marks which.
        if (keyboardHasHighlight(world) && pointerOn(s, opt::kLevelCodeCellHits[k])) {
            drawCell(sprite, sheet, tiles::kCodeMarkSource,
                     opt::levelCodeMarkAt(static_cast<int>(k)));
        }
    }
    drawLevelCodeLabel(world, sprite);
}

/// The switch with the game's language lit, every half's rim lit while it
/// is pointed at.
void drawLanguageSwitch(const GameWorld& world, Sprite sprite) {
    const bool pointed = world.flow.optionHover == opt::kLanguage.hoverId;
    drawCell(sprite, world.resources.textures.languageSwitch,
             opt::languageSwitchSource(world.resources.language, pointed),
             opt::kLanguageSwitchHit.topLeft());
}

/// `source` of `sheet` at `at` while `hover` is the hovered control's id.
void drawIfHovered(const GameWorld& world, Sprite sprite, std::int32_t hover, Handle sheet,
                   const LayoutRect& source, LayoutPoint at) {
    if (world.flow.optionHover == hover) {
        drawCell(sprite, sheet, source, at);
    }
}

} // namespace

std::optional<int> levelCodeShownLevel(const LevelCode& selectors) {
    const std::int32_t coded = levelFromCode(selectors);
    if (coded == 0 && selectors != kLevelCodeStartValues) {
        return std::nullopt;
    }
    return layout::play::shownLevel(coded);
}

std::string levelCodeLabel(const LevelCode& selectors) {
    const std::optional<int> level = levelCodeShownLevel(selectors);
    return level ? "Level " + std::to_string(*level) : std::string("no such code");
}

void optionsHoverStep(GameWorld& world) {
    const GameState& s = world.state;
    if (!onOptionsPage(s)) {
        return;
    }
    ScreenFlow& flow = world.flow;
    const opt::Control* control = controlUnderPointer(s);
    if (control == nullptr) {
        flow.optionHover = 0;
        return;
    }
    const bool entered = control->hoverId != flow.optionHover;
    // Controls may share a help picture (the mode buttons, the volume).
    const bool otherHelp = std::string_view(control->helpPicture) != flow.optionHelpShown;
    if (entered) {
        playSoundEffect(s, world.resources.sounds, kHoverSound);
    }
    flow.optionHover = control->hoverId;
    if (entered || otherHelp) {
        showHelp(world, control->helpPicture);
    }
}

void storeOptionsOnLeaving(const GameWorld& world) {
    const GameState& s = world.state;
    writeSetting(world, settings_key::kPlaySound, s.playSound);
    writeSetting(world, settings_key::kPlayMusic, s.playMusic);
    writeSetting(world, settings_key::kMusicVolume, world.flow.musicVolumePercent);
}

OptionsPress leaveOptionsPageClick(GameWorld& world) {
    const GameState& s = world.state;
    if (!onOptionsPage(s) || !pointerOn(s, opt::kLeavePage.clickHit)) {
        return OptionsPress::notHere;
    }
    return leaveOptionsPage(world);
}

OptionsPress leaveOptionsPage(GameWorld& world) {
    GameState& s = world.state;
    if (!onOptionsPage(s)) {
        return OptionsPress::notHere;
    }
    storeOptionsOnLeaving(world);
    playSwitchSound(world);
    s.menuPage = kMenuPageMain;
    s.hoverId = 0;
    world.flow.optionHover = 0;
    const bool titleShown = loadTitlePicture(world.resources);
    if (!titleShown) {
        reportFailure("Titel-Bild laden fehlgeschlagen");
    }
    (void)loadBonusPicture(world.resources, s.backgroundTheme);
    return titleShown ? OptionsPress::acted : OptionsPress::pictureMissing;
}

OptionsPress optionsControlsClick(GameWorld& world) {
    const GameState& s = world.state;
    if (!onOptionsPage(s)) {
        return OptionsPress::notHere;
    }
    for (const ControlRow& row : kControlRows) {
        if (pointerOn(s, row.control->clickHit)) {
            const PlayChoices before = playChoicesOf(s);
            row.act(world);
            storeChangedChoices(world, before);
            return row.control == &opt::kKeysPage ? OptionsPress::keysPageAsked
                                                  : OptionsPress::acted;
        }
    }
    return OptionsPress::notHere;
}

OptionsPress stepOptionAtPointer(GameWorld& world, int direction) {
    const GameState& s = world.state;
    if (!onOptionsPage(s) || direction == 0) {
        return OptionsPress::notHere;
    }
    for (const StepperRow& row : kStepperRows) {
        if (pointerOn(s, row.control->clickHit)) {
            const PlayChoices before = playChoicesOf(s);
            row.step(world, direction);
            storeChangedChoices(world, before);
            return OptionsPress::acted;
        }
    }
    return OptionsPress::notHere;
}

void drawOptionsPage(const GameWorld& world) {
    Sprite sprite = world.resources.sprite;
    if (sprite == nullptr) {
        return;
    }
    drawHelp(world, sprite);
    drawLitRow(world, sprite);
    drawSwitches(world, sprite);
    drawStepperValues(world, sprite);
    drawGameModes(world, sprite);
    drawLevelCode(world, sprite);
    drawPreviews(world, sprite);
    drawLanguageSwitch(world, sprite);
    drawIfHovered(world, sprite, opt::kKeysPage.hoverId, world.resources.textures.keysSheet,
                  layout::keys::kKeysControlLitSource, opt::kKeysPage.clickHit.topLeft());
    drawIfHovered(world, sprite, opt::kLeavePage.hoverId, world.resources.textures.menuHighlights,
                  opt::kLeaveLitSource, opt::kLeaveLitAt);
}

} // namespace plorix
