#pragma once
// Everything the game loads at start-up to draw and play: the particle
// system, the music, the sound-effect table, the sprite every draw goes
// through, the pictures in their texture slots and the star layers; and the
// loads that screens repeat later (backgrounds, title, pause, bonus and
// tutorial pictures).

#include "game/media/game_pictures.h"
#include "game/media/sound_table.h"
#include "game/media/star_layers.h"
#include "game/media/texture_slots.h"
#include "game/particles/particle_system.h"
#include "game/play/game_state.h"
#include "game/play/piece_effects.h"
#include "game/saved/save_store.h"
#include "game/saved/startup_settings.h"
#include "windows_layer/sprite.h"

#include <cstdint>
#include <memory>
#include <string>

namespace VoZerada {
class ZuAssetManager;
class ZuSoundManager;
} // namespace VoZerada

namespace plorix {

/// The engine services the resources are loaded with; none is owned, each
/// must outlive the resources. The facade must already have the texture
/// catalogue and the save-folder prefix (SetTextureCatalogue,
/// SetBaseDirectory).
struct ResourceServices {
    /// Where the music tracks are opened from.
    VoZerada::ZuAssetManager* assets = nullptr;
    /// The sound-effect manager; null leaves sound effects off.
    VoZerada::ZuSoundManager* soundManager = nullptr;
    /// The drawing device (the application's sprite renderer).
    WindowsLayer::LPDIRECT3DDEVICE9 device = nullptr;
};

/// What the game has loaded. One lives for the whole program; it is never
/// copied. releaseGameResources empties it again; it must be released
/// before the texture catalogue is destroyed.
struct GameResources {
    GameResources() = default;
    GameResources(const GameResources&) = delete;
    GameResources& operator=(const GameResources&) = delete;

    /// The language of the pictures: every picture with text is loaded
    /// under its name in this language. Start-up sets it; setPictureLanguage
    /// changes it.
    Language language = Language::English;
    TextureSlots textures;
    SoundTable sounds;
    /// The one sprite of the game, current while it lives.
    WindowsLayer::LPD3DXSPRITE sprite = nullptr;
    /// The sparks and dust of play; its sheet is the particle picture.
    std::unique_ptr<ParticleSystem> particles;
    /// Turns and landings of play become bursts of `particles`.
    PieceEffects pieceEffects;
    StarLayers stars;
    /// The music settings read while loading ("MusicFile", "MusicVolume",
    /// "PlayMusic").
    MusicSettings music;
    /// Set by loadBackground for the play screen: 3 × theme + stage (0 to
    /// 17), and the theme itself.
    std::int32_t backgroundNumber = 0;
    std::int32_t backgroundTheme = 0;
    /// The picture the title needs that start-up could not load, if any.
    std::string missingPicture;
};

/// The start-up load, in this order: the particle system (whose effects
/// become `state.pieceEffects`); the music settings and the music; the 24
/// sound effects (a missing one of entries 0 to 20 switches sound effects
/// off in `state` and reports "mainLoadWaveSound (#i) fehlgeschlagen!");
/// the sprite; the fixed pictures from the interface sheet to the stone
/// sheet, stopping at the first that fails (start-up goes on); the pictures
/// the game cannot run without, from the particle sheet to the pause
/// picture of `state.backgroundTheme`; then the star layers, after seeding
/// the C library's generator with the time. Every failed picture reports
/// its text. False when a required picture (or the sprite) is missing; the
/// caller then releases everything with releaseGameResources and ends.
/// Only the pictures the title shows are decoded here; every other one gets
/// its slot (missing or without a readable size, it fails as above) and is
/// decoded when first drawn, reporting its text then if it cannot be.
[[nodiscard]] bool loadGameResources(GameState& state, GameResources& resources,
                                     const ResourceServices& services, const SaveStore& store);

/// Destroys the particle system, releases every texture slot and the
/// sprite, forgets the sound table and destroys the music player. Safe to
/// call on resources that were never (or only partly) loaded.
void releaseGameResources(GameResources& resources);

/// Loads the two background pictures of `theme` (0 to 5) for `level` (stage
/// 0, 1, or 2 for every other level): the frame ("back{theme}_1_{stage}")
/// into `screenPicture` and the backdrop ("back{theme}_0_{stage}") into
/// `wellPicture`, and records the background number and theme. A failed
/// picture reports "Background laden fehlgeschlagen" or "Becher laden
/// fehlgeschlagen". True when both loaded.
bool loadBackground(GameResources& resources, std::int32_t theme, std::int32_t level);

/// Puts the pictures in `language` at once: `resources.language` becomes
/// `language`, and every texture slot that holds a picture drawn in two
/// languages is given that picture's name in `language`, decoded when it is
/// next drawn (the page shown, its help card and sheets, the cards and
/// sheets of play alike). A picture the catalogue lacks reports "<name>
/// laden fehlgeschlagen" and leaves its slot empty.
void setPictureLanguage(GameResources& resources, Language language);

/// Loads the title picture in the game's language into `screenPicture`.
/// Reports nothing: the caller knows what a failure means.
bool loadTitlePicture(GameResources& resources);

/// Loads the pause picture of `theme` into `pausePicture`; a failure
/// reports "Alpha laden fehlgeschlagen".
bool loadPausePicture(GameResources& resources, std::int32_t theme);

/// Loads the burst and mini-tile sheet of `theme` (0 to 4) into
/// `bonusPicture`; a failure (or another theme) reports "Boni laden
/// fehlgeschlagen" and leaves the slot empty.
bool loadBonusPicture(GameResources& resources, std::int32_t theme);

/// Loads tutorial card `page` (1 to 4) into `tutorialPicture`; a failure
/// (or another page) reports "Tutorial laden fehlgeschlagen" and leaves the
/// slot empty.
bool loadTutorialPicture(GameResources& resources, int page);

} // namespace plorix
