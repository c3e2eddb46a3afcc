/*
 * Serves the rules' requests for sound, pictures and time by passing each on to the game's own
 * functions with the shared state and resources, and relays the two clock ticks to handlers
 * installed later.
 */
#include "game/world/game_play_services.h"

#include "game/media/sound_table.h"
#include "game/media/texture_slots.h"
#include "platform/tick_source.h"

#include <utility>

namespace plorix {

GamePlayServices::GamePlayServices(GameState& state, GameResources& resources)
    : state_(state), resources_(resources) {}

void GamePlayServices::playSoundEffect(int index) {
    // The namespace must be spelled out: inside the class the bare name finds this method and
    // hides the free function.
    plorix::playSoundEffect(state_, resources_.sounds, index);
}

bool GamePlayServices::loadTexture(std::string_view fileName, std::uint32_t colourKey,
                                   PictureSlot slot) {
    TextureSlots& t = resources_.textures;
    switch (slot) {
    case PictureSlot::screenPicture:
        return plorix::loadTexture(fileName, colourKey, t.screenPicture);
    case PictureSlot::wellPicture:
        return plorix::loadTexture(fileName, colourKey, t.wellPicture);
    case PictureSlot::pausePicture:
        return plorix::loadTexture(fileName, colourKey, t.pausePicture);
    }
    // Reached only when the slot matches no case; no texture is touched.
    return false;
}

bool GamePlayServices::loadBackground(std::int32_t backgroundTheme, std::int32_t level) {
    return plorix::loadBackground(resources_, backgroundTheme, level);
}

std::uint32_t GamePlayServices::nowMs() {
    return platform::tickCountMs();
}

void GamePlayServices::animationTick(GameState& state) {
    // Calling an empty std::function throws, so ticks before setClockTicks are dropped here.
    if (animationTick_) {
        animationTick_(state);
    }
}

void GamePlayServices::framesTick(GameState& state) {
    if (framesTick_) {
        framesTick_(state);
    }
}

// Replaces both handlers together, so a caller changing one must pass the other again.
void GamePlayServices::setClockTicks(ClockTick animation, ClockTick frames) {
    animationTick_ = std::move(animation);
    framesTick_ = std::move(frames);
}

} // namespace plorix
