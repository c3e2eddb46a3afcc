#include "game/media/music.h"

#include "engine/audio/music_player.h"
#include "game/media/failure_report.h"

#include <algorithm>
#include <cstdint>
#include <string>

namespace plorix {

using VoZerada::CPlayerMP3;

void startMusic(const MusicSettings& music, VoZerada::ZuAssetManager* assets) {
    CPlayerMP3* player = CPlayerMP3::instance();
    if (player == nullptr) {
        reportFailure("new CPlayerMP3 fehlgeschlagen!");
        return;
    }
    player->setAssetManager(assets);
    if (player->hrLoad(music.musicFile.c_str()) != CPlayerMP3::kLoaded) {
        reportFailure("CPlayerMP3::hrLoad fehlgeschlagen! :(");
    }
    // The volume is set even while the music is off, so that switching it
    // on later from the menu plays at the chosen level.
    const std::int32_t volume = std::clamp(music.musicVolume, 0, kMusicVolumeMax);
    static_cast<void>(player->setVolume(static_cast<std::uint16_t>(volume)));
    if (music.playMusic == 1) {
        // Without a track this fails quietly; the loop track follows at the
        // next frame's track-end check.
        static_cast<void>(player->hrPlay());
    }
}

void changeMusicAtTrackEnd(const GameState& state) {
    if (state.playMusic != 1 || !CPlayerMP3::exists()) {
        return;
    }
    CPlayerMP3* player = CPlayerMP3::instance();
    if (!player->hasStopped()) {
        return;
    }
    static_cast<void>(player->hrStop());
    static_cast<void>(player->hrLoad(std::string(kLoopTrack).c_str()));
    static_cast<void>(player->hrRewind());
    static_cast<void>(player->hrPlay());
}

void stopMusic() {
    CPlayerMP3::destroyInstance();
}

} // namespace plorix
