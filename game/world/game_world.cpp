/*
 * Defines the world's constructor and destructor out of line, both defaulted.
 */
#include "game/world/game_world.h"

namespace plorix {

GameWorld::GameWorld() = default;
GameWorld::~GameWorld() = default;

} // namespace plorix
