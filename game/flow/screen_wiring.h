#pragma once
// Connects the game's screens to the frame: the title menu with its pages,
// the play screen, the tutorial overlay and the question cards become the
// hooks the screen flow calls in its fixed order.

#include "game/flow/screen_flow.h"

namespace plorix {

/// Fills `world.hooks` with the game's screens. The hooks refer to `world`,
/// which must outlive them; hooks installed before are replaced.
void installScreenHooks(GameWorld& world);

} // namespace plorix
