/*
 * Answers from the focus stop alone: a set stop means the keyboard leads.
 */
#include "game/frontend/menu_focus.h"

#include "game/frontend/game_world.h"

namespace plorix {

bool keyboardHasHighlight(const GameWorld& world) {
    return world.flow.focus.stop.has_value();
}

} // namespace plorix
