/*
 * Routes the rules' outside calls through one lookup that falls back to a shared static null
 * object, so callers need no null check.
 */
#include "game/play/play_services.h"

#include "game/play/game_state.h"
#include "platform/tick_source.h"

namespace plorix {

std::uint32_t NullPlayServices::nowMs() {
    return platform::tickCountMs();
}

PlayServices& playServices(GameState& state) {
    static NullPlayServices none;
    return state.playServices != nullptr ? *state.playServices : none;
}

void playSound(GameState& state, SoundEffect effect) {
    playServices(state).playSoundEffect(soundIndex(effect));
}

} // namespace plorix
