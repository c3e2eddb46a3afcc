#include "game/saved/startup_settings.h"

#include "game/play/game_state.h"
#include "game/saved/key_bindings.h"
#include "game/saved/settings.h"

#include <algorithm>

namespace plorix {

StartupSettings readStartupSettings(const SaveStore& store) {
    namespace key = settings_key;
    StartupSettings s;
    const auto read = [&store](std::string_view name, std::int32_t& field) {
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
    read(key::kAutoShiftDelay, s.autoShiftDelayMs);
    read(key::kAutoShiftRate, s.autoShiftRateMs);
    read(key::kSoftDropRate, s.softDropRowsPerSecond);
    read(key::kGhostPiece, s.ghostPiece);
    read(key::kClassicHold, s.classicHold);
    s.autoShiftDelayMs = std::clamp(s.autoShiftDelayMs, kAutoShiftDelayMinMs, kAutoShiftDelayMaxMs);
    s.autoShiftRateMs = std::clamp(s.autoShiftRateMs, 0, kAutoShiftRateMaxMs);
    if (s.softDropRowsPerSecond != kSoftDropInstant) {
        s.softDropRowsPerSecond =
            std::clamp(s.softDropRowsPerSecond, kSoftDropRateMin, kSoftDropRateMax);
    }
    s.ghostPiece = s.ghostPiece != 0 ? 1 : 0;
    s.classicHold = s.classicHold != 0 ? 1 : 0;
    const KeyBindings usable =
        usableKeyBindings({s.moveLeftKeyCode, s.moveRightKeyCode, s.turnKeyCode, s.dropKeyCode,
                           s.pauseKeyCode, s.holdKeyCode});
    s.moveLeftKeyCode = usable[actionIndex(KeyAction::moveLeft)];
    s.moveRightKeyCode = usable[actionIndex(KeyAction::moveRight)];
    s.turnKeyCode = usable[actionIndex(KeyAction::turn)];
    s.dropKeyCode = usable[actionIndex(KeyAction::drop)];
    s.pauseKeyCode = usable[actionIndex(KeyAction::pause)];
    s.holdKeyCode = usable[actionIndex(KeyAction::hold)];
    return s;
}

void applyStartupSettings(const StartupSettings& settings, GameState& state) {
    state.fallMode = settings.fallStyle;
    state.keyRepeat = settings.keyRepeat;
    state.autoShiftDelayMs = static_cast<std::uint32_t>(settings.autoShiftDelayMs);
    state.autoShiftRateMs = static_cast<std::uint32_t>(settings.autoShiftRateMs);
    state.softDropRowsPerSecond = settings.softDropRowsPerSecond;
    state.ghostPieceOption = settings.ghostPiece;
    state.classicHoldOption = settings.classicHold;
    state.tileStyle = settings.tileStyle;
    state.turnKeyCode = settings.turnKeyCode;
    state.dropKeyCode = settings.dropKeyCode;
    state.moveLeftKeyCode = settings.moveLeftKeyCode;
    state.moveRightKeyCode = settings.moveRightKeyCode;
    state.pauseKeyCode = settings.pauseKeyCode;
    state.holdKeyCode = settings.holdKeyCode;
    state.tutorialPage = settings.tutorialSeen;
    state.playSound = settings.playSound;
    state.playMusic = settings.playMusic;
    state.controls = settings.controls;
}

MusicSettings readMusicSettings(const SaveStore& store) {
    MusicSettings music;
    music.musicFile =
        readSettingText(store, settings_key::kMusicFile, kDefaultMusicFile, kMusicFileBufferBytes);
    music.musicVolume = std::clamp(
        readSettingInt(store, settings_key::kMusicVolume, kMusicVolumeMax), 0, kMusicVolumeMax);
    music.playMusic = readSettingInt(store, settings_key::kPlayMusic, 1);
    return music;
}

} // namespace plorix
