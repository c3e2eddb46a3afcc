/*
 * Fills the GameResources that drawing and play read from, refills single texture slots as screens
 * change, and empties it all again. At start-up the steps run in a fixed order, and the picture
 * steps describe their work as PictureLoad rows that loadInOrder passes one by one to
 * loadOrReport. A failed sprite or required picture ends the start-up with false, while missing
 * sound effects or fixed pictures are only reported. Later loads write into the same slots, and
 * the title and the play-screen frame share one, so the last load decides what it holds.
 */
#include "game/media/game_resources.h"

#include "game/media/failure_report.h"
#include "game/media/music.h"
#include "game/play/play_services.h"
#include "game/saved/startup_settings.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace plorix {
namespace {

namespace pictures = game_pictures;
namespace names = layout::pictures;
using Handle = TextureSlots::Handle;

/// One picture of the start-up load: its name, its slot, its colour key,
/// the text reported when it is missing, and whether it is decoded only
/// when first drawn (a picture the title does not show).
struct PictureLoad {
    std::string_view name;
    // Has to be set in each row, because loadOrReport dereferences it without a test.
    Handle* slot = nullptr;
    // Reaches loadTexture only; a row with atFirstDraw set goes through deferTexture, which takes
    // no colour key.
    WindowsLayer::D3DCOLOR colourKey = kMagentaColourKey;
    std::string_view failureText;
    bool atFirstDraw = false;
};

/// Loads `load`; a failure reports its text.
bool loadOrReport(const PictureLoad& load) {
    // For a deferred picture, true means only that the slot accepted the name. The failure text
    // goes along because a decoding error can only show up at the first draw, long after this
    // function has returned.
    const bool held = load.atFirstDraw ? deferTexture(load.name, *load.slot, load.failureText)
                                       : loadTexture(load.name, load.colourKey, *load.slot);
    if (held) {
        return true;
    }
    reportFailure(load.failureText);
    return false;
}

/// Loads each picture in order; stops at the first failure (reported),
/// whose name goes to `failedName` when given.
bool loadInOrder(std::span<const PictureLoad> loads, std::string* failedName = nullptr) {
    // Pictures loaded before a failure keep their slots, and the rows after it are not tried. The
    // order of the rows therefore decides what is lost when one fails.
    for (const PictureLoad& load : loads) {
        if (!loadOrReport(load)) {
            if (failedName != nullptr) {
                *failedName = load.name;
            }
            return false;
        }
    }
    return true;
}

// Both links are raw pointers: the effects point at the particle system, and the state points into
// `resources`. So `resources` must stay in place for as long as play uses `state.pieceEffects`.
void createParticles(GameState& state, GameResources& resources) {
    resources.particles = std::make_unique<ParticleSystem>();
    // Assigning a new system destroys any earlier one, so the pointer held by the effects has to
    // be renewed before anything uses it.
    resources.pieceEffects.setParticleSystem(resources.particles.get());
    state.pieceEffects = &resources.pieceEffects;
}

void loadSoundEffects(GameState& state, GameResources& resources,
                      const ResourceServices& services) {
    registerSoundEffects(resources.sounds, services.soundManager);
    // Only the first missing entry is reported, but it turns the effects off as a whole through
    // `playSound`.
    if (const std::optional<int> missing = firstMissingSoundEffect(resources.sounds)) {
        state.playSound = 0;
        // The fixed part of the message is 37 characters and a 32-bit int prints as at most 11, so
        // with the terminator 49 of the 64 bytes are used.
        std::array<char, 64> text{};
        std::snprintf(text.data(), text.size(), "mainLoadWaveSound (#%i) fehlgeschlagen!",
                      *missing);
        reportFailure(text.data());
    }
}

bool createSprite(GameResources& resources, const ResourceServices& services) {
    // A repeated load would otherwise overwrite the pointer and leak the reference to the earlier
    // sprite.
    if (resources.sprite != nullptr) {
        resources.sprite->Release();
        resources.sprite = nullptr;
    }
    if (WindowsLayer::D3DXCreateSprite(services.device, &resources.sprite) != WindowsLayer::S_OK) {
        // Keeps the pointer null after a failure, so that releaseGameResources does not call
        // Release on it.
        resources.sprite = nullptr;
        reportFailure("D3DXCreateSprite fehlgeschlagen!");
        return false;
    }
    return true;
}

/// Pictures the game can do without: a failure ends this group only. Those
/// of the play screen and the help page are decoded when first drawn.
void loadFixedPictures(GameResources& resources) {
    static constexpr std::array<std::string_view, kStonePictureCount> kStoneFailures{
        "Stone 0 laden fehlgeschlagen", "Stone 1 laden fehlgeschlagen",
        "Stone 2 laden fehlgeschlagen", "Stone 3 laden fehlgeschlagen",
        "Stone 4 laden fehlgeschlagen", "Stone 5 laden fehlgeschlagen",
        "Stone 6 laden fehlgeschlagen"};
    const Language language = resources.language;
    TextureSlots& t = resources.textures;
    // A row without a fifth value is decoded at once, since `atFirstDraw` defaults to false. The
    // interface sheet appears twice on purpose of its slots: `screenText` and `screenText2` are
    // separate and each needs its own load.
    std::vector<PictureLoad> loads{
        {pictures::kInterfaceSheet.in(language), &t.screenText, kMagentaColourKey,
         "Picture laden fehlgeschlagen"},
        {names::kBonusPictures.front(), &t.bonusPicture, kMagentaColourKey,
         "Boni laden fehlgeschlagen", true},
        {pictures::kInterfaceSheet.in(language), &t.screenText2, kMagentaColourKey,
         "Picture0 laden fehlgeschlagen"},
        {names::kBitmapFont, &t.fontPicture, kMagentaColourKey, "font.png laden fehlgeschlagen"},
        {pictures::kSymbolSheet.in(language), &t.tilesPicture, kBlackColourKey,
         "Tiles laden fehlgeschlagen"},
        {pictures::kHelp.in(language), &t.helpPicture, kMagentaColourKey,
         "Hilfe laden fehlgeschlagen", true},
        {pictures::kHelpContent.in(language), &t.helpContentPicture, kMagentaColourKey,
         "HilfeInhalt laden fehlgeschlagen", true},
    };
    // The index picks the picture, the slot and the failure text together, so the three must keep
    // the same order and cover kStonePictureCount entries.
    for (std::size_t i = 0; i < kStonePictureCount; ++i) {
        loads.push_back({pictures::stonePicture(i).in(language), &t.stonePicture[i],
                         kMagentaColourKey, kStoneFailures[i], true});
    }
    loads.push_back({pictures::kStoneSheet.in(language), &t.stoneSheet, kMagentaColourKey,
                     "Stone 6 laden fehlgeschlagen", true});
    loads.push_back({pictures::kKeysSheet.in(language), &t.keysSheet, kMagentaColourKey,
                     "Tasten laden fehlgeschlagen", true});
    loads.push_back({names::kLanguageSwitch, &t.languageSwitch, kMagentaColourKey,
                     "Sprachwahl laden fehlgeschlagen", true});
    loads.push_back({pictures::kKeyLabels.in(language), &t.keyLabels, kMagentaColourKey,
                     "Tastennamen laden fehlgeschlagen", true});
    loads.push_back({pictures::kHighscoreModes.in(language), &t.highscoreModes, kMagentaColourKey,
                     "Bestenlisten-Modi laden fehlgeschlagen", true});
    loads.push_back({pictures::kModeGoals.in(language), &t.modeGoals, kMagentaColourKey,
                     "Spielziele laden fehlgeschlagen", true});
    loads.push_back(
        {names::kRubble, &t.rubbleFaces, kMagentaColourKey, "Schutt laden fehlgeschlagen", true});
    loads.push_back({pictures::kEndCard.in(language), &t.endCard, kMagentaColourKey,
                     "Spielende-Karte laden fehlgeschlagen", true});
    loads.push_back({pictures::kQuestionCards.in(language), &t.questionCards, kMagentaColourKey,
                     "Fragekarten laden fehlgeschlagen", true});
    loads.push_back({pictures::kPlayWords.in(language), &t.playWords, kMagentaColourKey,
                     "Spielwoerter laden fehlgeschlagen", true});
    // The result is dropped because the failure has already been reported and the start-up goes on
    // without the remaining pictures.
    static_cast<void>(loadInOrder(loads));
}

/// Pictures the game cannot run without: a failure fails the start-up.
/// Those the title does not show must be there and readable in size, and
/// are decoded when first drawn.
bool loadRequiredPictures(const GameState& state, GameResources& resources) {
    const Language language = resources.language;
    TextureSlots& t = resources.textures;
    // The backdrop row dereferences the optional name for theme 0 and level 0 directly, so that
    // pair must keep naming a picture. It is only a first filling of `wellPicture`; loadBackground
    // later puts the backdrop of the chosen theme there.
    const std::array<PictureLoad, 10> loads{{
        {names::kParticleSheet, &t.extrasPicture, kMagentaColourKey,
         "Titelanim 1 laden fehlgeschlagen"},
        {names::kButtonSheet, &t.titleAnimA, kMagentaColourKey, "Titelanim 1 laden fehlgeschlagen"},
        {names::kAnimationSheetB, &t.titleAnimB, kMagentaColourKey,
         "Titelanim 2 laden fehlgeschlagen"},
        {names::kAnimationSheetC, &t.titleAnimC, kMagentaColourKey,
         "Titelanim 3 laden fehlgeschlagen", true},
        {names::kSweepSheet, &t.titleAnimD, kMagentaColourKey, "Titelanim 4 laden fehlgeschlagen",
         true},
        {pictures::kPegBoard.in(language), &t.boardPicture, kMagentaColourKey,
         "EE1 laden fehlgeschlagen", true},
        {pictures::kTitle.in(language), &t.screenPicture, kMagentaColourKey,
         "Titel laden fehlgeschlagen"},
        {pictures::kMenuHighlights.in(language), &t.menuHighlights, kMagentaColourKey,
         "Titel laden fehlgeschlagen"},
        {*pictures::backgroundPicture(0, 0, names::kBackdropLayer), &t.wellPicture,
         kMagentaColourKey, "Becher laden fehlgeschlagen", true},
        {pictures::pausePicture(state.backgroundTheme), &t.pausePicture, kMagentaColourKey,
         "Alpha laden fehlgeschlagen", true},
    }};
    // The picture's name is kept as well as the reported text, because some rows share a text: the
    // particle sheet and the button sheet both report "Titelanim 1 laden fehlgeschlagen".
    if (!loadInOrder(loads, &resources.missingPicture)) {
        return false;
    }
    // The sheet can be handed over only now, when its slot has been filled; the particle system
    // itself was created before any picture was loaded.
    if (resources.particles != nullptr) {
        resources.particles->setSheet(t.extrasPicture);
    }
    return true;
}

void placeStars(GameResources& resources) {
    // Seeding has to come before the fill to affect it. The generator is shared by the whole
    // program, so later calls of std::rand continue from this seed too.
    std::srand(static_cast<unsigned>(std::time(nullptr)));
    fillStarLayers(resources.stars);
}

} // namespace

bool loadGameResources(GameState& state, GameResources& resources, const ResourceServices& services,
                       const SaveStore& store) {
    // Removes the name left by an earlier attempt. After a false result, an empty name then means
    // that the sprite failed, and a filled one names the required picture.
    resources.missingPicture.clear();
    // Must run before loadRequiredPictures, which gives the particle system its sheet and skips
    // that step when there is no system.
    createParticles(state, resources);
    resources.music = readMusicSettings(store);
    startMusic(resources.music, services.assets);
    loadSoundEffects(state, resources, services);
    if (!createSprite(resources, services)) {
        return false;
    }
    loadFixedPictures(resources);
    // Returning false undoes nothing here: the particle system, the music and the pictures loaded
    // so far stay until the caller releases them.
    if (!loadRequiredPictures(state, resources)) {
        return false;
    }
    placeStars(resources);
    return true;
}

void releaseGameResources(GameResources& resources) {
    // The effects let go of the particle system before its owner destroys it, so they never hold a
    // dangling pointer. The effects object itself survives, and the pointer to it in the game
    // state stays valid while `resources` lives.
    resources.pieceEffects.setParticleSystem(nullptr);
    resources.particles.reset();
    releaseTextureSlots(resources.textures);
    if (resources.sprite != nullptr) {
        resources.sprite->Release();
        resources.sprite = nullptr;
    }
    clearSoundTable(resources.sounds);
    stopMusic();
}

bool loadBackground(GameResources& resources, std::int32_t theme, std::int32_t level) {
    const std::int32_t stage = game_pictures::backgroundStage(level);
    // Number and theme are recorded before the pictures load, so they change even if a picture
    // then fails. With three stages, theme 2 at stage 1 gives 3 × 2 + 1 = 7. A theme out of range
    // leaves both values as they were.
    if (theme >= 0 && theme < names::kThemes) {
        resources.backgroundNumber = names::kStages * theme + stage;
        resources.backgroundTheme = theme;
    }
    const auto load = [](std::optional<std::string_view> name, Handle& slot,
                         std::string_view failureText) {
        if (name) {
            return loadOrReport({*name, &slot, kMagentaColourKey, failureText});
        }
        // With no name there is nothing to load, so the slot is emptied; otherwise the picture of
        // the previous background would stay in it.
        releaseTexture(slot);
        reportFailure(failureText);
        return false;
    };
    TextureSlots& t = resources.textures;
    // Both results are stored before they are combined. Putting the calls straight into the &&
    // would skip the backdrop whenever the frame failed.
    const bool frame = load(game_pictures::backgroundPicture(theme, level, names::kFrameLayer),
                            t.screenPicture, "Background laden fehlgeschlagen");
    const bool backdrop =
        load(game_pictures::backgroundPicture(theme, level, names::kBackdropLayer), t.wellPicture,
             "Becher laden fehlgeschlagen");
    return frame && backdrop;
}

void setPictureLanguage(GameResources& resources, Language language) {
    resources.language = language;
    for (Handle* slot : resources.textures.all()) {
        const std::optional<LocalisedPicture> held =
            names::localisedByEitherName(pictureInSlot(*slot));
        // Skips slots whose picture is not localised and those already in the wanted language,
        // which would otherwise be decoded again for nothing.
        if (!held || held->in(language) == pictureInSlot(*slot)) {
            continue;
        }
        const std::string wanted(held->in(language));
        const std::string failureText = wanted + " laden fehlgeschlagen";
        // A failure does not end the loop, so the remaining slots still change language.
        if (!deferTexture(wanted, *slot, failureText)) {
            reportFailure(failureText);
        }
    }
}

bool loadTitlePicture(GameResources& resources) {
    // Replaces the frame that loadBackground put into `screenPicture`, so it is needed again
    // whenever the title follows the play screen.
    return loadTexture(game_pictures::kTitle.in(resources.language), kMagentaColourKey,
                       resources.textures.screenPicture);
}

bool loadPausePicture(GameResources& resources, std::int32_t theme) {
    return loadOrReport({game_pictures::pausePicture(theme), &resources.textures.pausePicture,
                         kMagentaColourKey, "Alpha laden fehlgeschlagen"});
}

bool loadBonusPicture(GameResources& resources, std::int32_t theme) {
    const std::optional<std::string_view> name = game_pictures::bonusPicture(theme);
    if (!name) {
        // Emptying the slot keeps the sheet of the previous theme from being drawn for a theme
        // that has none.
        releaseTexture(resources.textures.bonusPicture);
        reportFailure("Boni laden fehlgeschlagen");
        return false;
    }
    return loadOrReport(
        {*name, &resources.textures.bonusPicture, kMagentaColourKey, "Boni laden fehlgeschlagen"});
}

bool loadTutorialPicture(GameResources& resources, int page) {
    const std::optional<LocalisedPicture> card = game_pictures::tutorialPicture(page);
    if (!card) {
        releaseTexture(resources.textures.tutorialPicture);
        reportFailure("Tutorial laden fehlgeschlagen");
        return false;
    }
    // The name is chosen by the language at the time of the call, so `resources.language` must be
    // set beforehand.
    return loadOrReport({card->in(resources.language), &resources.textures.tutorialPicture,
                         kMagentaColourKey, "Tutorial laden fehlgeschlagen"});
}

} // namespace plorix
