/*
 * Fills the start-up and music records from the settings file, and copies the values play needs
 * into the game state. A record's fields start at their defaults and are replaced only where the
 * file gives something usable. The key codes take one more step: they are checked together as a
 * set before the record is returned. Applying works from the finished record and takes no store,
 * so the reading has to come first.
 */
#include "game/saved/startup_settings.h"

#include "game/play/game_state.h"
#include "game/saved/key_bindings.h"
#include "game/saved/settings.h"

#include <algorithm>

namespace plorix {

StartupSettings readStartupSettings(const SaveStore& store) {
    namespace key = settings_key;
    // Spans the whole function, readHandling included, so all the lookups below share one parse.
    const SettingsHold readOnce(store);
    StartupSettings s;
    const auto read = [&store](std::string_view name, std::int32_t& field) {
        // The field's present value goes in as the default, so a missing or unreadable key leaves
        // it as it was.
        field = readSettingInt(store, name, field);
    };
    read(key::kFullScreen, s.fullScreen);
    read(key::kPlaySound, s.playSound);
    read(key::kPlayMusic, s.playMusic);
    read(key::kFallStyle, s.fallStyle);
    read(key::kKeyRepeat, s.keyRepeat);
    read(key::kTileStyle, s.tileStyle);
    read(key::kTilePreviewOffset, s.tilePreviewOffset);
    read(key::kControls, s.controls);
    read(key::kTutorialSeen, s.tutorialSeen);
    read(key::kTurnKey, s.turnKeyCode);
    read(key::kDropKey, s.dropKeyCode);
    read(key::kMoveLeftKey, s.moveLeftKeyCode);
    read(key::kMoveRightKey, s.moveRightKeyCode);
    read(key::kPauseKey, s.pauseKeyCode);
    read(key::kHoldKey, s.holdKeyCode);
    read(key::kStretchToWindow, s.stretchToWindow);
    read(key::kTurnOtherKey, s.turnOtherKeyCode);
    read(key::kHardDropKey, s.hardDropKeyCode);
    s.handling = readHandling(store);
    // This order must match KeyAction, because the results are picked out again by actionIndex. It
    // also settles clashes: with 29 stored for both left and right, left comes first and keeps it,
    // and right gets a free shipped key.
    const KeyBindings usable =
        usableKeyBindings({s.moveLeftKeyCode, s.moveRightKeyCode, s.turnKeyCode, s.turnOtherKeyCode,
                           s.dropKeyCode, s.hardDropKeyCode, s.holdKeyCode, s.pauseKeyCode});
    s.moveLeftKeyCode = usable[actionIndex(KeyAction::moveLeft)];
    s.moveRightKeyCode = usable[actionIndex(KeyAction::moveRight)];
    s.turnKeyCode = usable[actionIndex(KeyAction::turn)];
    s.dropKeyCode = usable[actionIndex(KeyAction::drop)];
    s.pauseKeyCode = usable[actionIndex(KeyAction::pause)];
    s.holdKeyCode = usable[actionIndex(KeyAction::hold)];
    s.turnOtherKeyCode = usable[actionIndex(KeyAction::turnOther)];
    s.hardDropKeyCode = usable[actionIndex(KeyAction::hardDrop)];
    return s;
}

// fullScreen, stretchToWindow and tilePreviewOffset are not copied, so a caller that needs them
// must take them from the record.
void applyStartupSettings(const StartupSettings& settings, GameState& state) {
    state.fallMode = settings.fallStyle;
    state.keyRepeat = settings.keyRepeat;
    applyHandling(settings.handling, state);
    state.tileStyle = settings.tileStyle;
    state.turnKeyCode = settings.turnKeyCode;
    state.dropKeyCode = settings.dropKeyCode;
    state.moveLeftKeyCode = settings.moveLeftKeyCode;
    state.moveRightKeyCode = settings.moveRightKeyCode;
    state.pauseKeyCode = settings.pauseKeyCode;
    state.holdKeyCode = settings.holdKeyCode;
    state.turnOtherKeyCode = settings.turnOtherKeyCode;
    state.hardDropKeyCode = settings.hardDropKeyCode;
    state.tutorialPage = settings.tutorialSeen;
    state.playSound = settings.playSound;
    state.playMusic = settings.playMusic;
    state.controls = settings.controls;
}

MusicSettings readMusicSettings(const SaveStore& store) {
    const SettingsHold readOnce(store);
    MusicSettings music;
    music.musicFile =
        readSettingText(store, settings_key::kMusicFile, kDefaultMusicFile, kMusicFileBufferBytes);
    // A stored 250 becomes 100 and -5 becomes 0; a missing key gives full volume.
    music.musicVolume = std::clamp(
        readSettingInt(store, settings_key::kMusicVolume, kMusicVolumeMax), 0, kMusicVolumeMax);
    music.playMusic = readSettingInt(store, settings_key::kPlayMusic, 1);
    return music;
}

} // namespace plorix
