#pragma once
// The game's music: the start-up track named in the settings, then, each
// time a track has ended, the loop track from its start.

#include "game/play/game_state.h"
#include "game/saved/startup_settings.h"

#include <string_view>

namespace VoZerada {
class ZuAssetManager;
} // namespace VoZerada

namespace plorix {

/// Played again and again once the start-up track has ended.
inline constexpr std::string_view kLoopTrack = "musik/track0.mp3";

/// Creates the music player, gives it `assets` (not owned) and loads the
/// track `music.musicFile`, and sets the volume (also while the music is
/// off, for a later start); when `music.playMusic` is 1, starts it. A player that cannot be made
/// reports "new CPlayerMP3 fehlgeschlagen!"; a track that cannot be loaded reports
/// "CPlayerMP3::hrLoad fehlgeschlagen! :(" and the game goes on without it.
void startMusic(const MusicSettings& music, VoZerada::ZuAssetManager* assets);

/// Once per frame: when music is on ("PlayMusic" 1 in `state`) and the
/// current track has ended, the loop track is loaded and started from its
/// beginning. Nothing while there is no music player.
void changeMusicAtTrackEnd(const GameState& state);

/// Halts the music and destroys the player.
void stopMusic();

} // namespace plorix
