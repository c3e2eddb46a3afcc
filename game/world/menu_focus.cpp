/*
 * Tells from the lit stop whether the keyboard holds the highlight.
 */
#include "game/world/menu_focus.h"

#include "game/world/game_world.h"

namespace plorix {

bool keyboardHasHighlight(const GameWorld& world) {
    return world.flow.focus.stop.has_value();
}

} // namespace plorix
