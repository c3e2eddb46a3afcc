#pragma once
// Block tiles: the seven colours of kinds 'A' to 'G', the bomb, colour,
// magic and vanishing cells, in five tile styles and the extra one.

#include "tools/assetgen/colour.h"

#include <cairo.h>

namespace plorix::assetgen {

enum class TileStyle { Glossy, Hollow, Bevel, Jelly, Crystal, Smiley };

/// The style drawn at a tile-sheet column offset (0, 33, 66, 132, 198, 264).
[[nodiscard]] TileStyle styleAtOffset(int offsetPx);
/// The five selectable styles in the order of their column offsets.
inline constexpr TileStyle kSelectableStyles[5] = {
    TileStyle::Glossy, TileStyle::Hollow, TileStyle::Bevel, TileStyle::Jelly, TileStyle::Crystal};

/// The main colour of a kind ('A' to 'K').
[[nodiscard]] Rgb kindColour(char kind);

/// Draws the tile of `kind` with its face in (0, 0)–(facePx, facePx) of the
/// current user space and its soft shadow below and right of it (up to
/// 0.375 × facePx further). `frame` 0 to 5 selects an animation frame;
/// -1 draws the still tile.
void drawTile(cairo_t* cr, TileStyle style, char kind, double facePx, int frame);

/// The ghost of a cell of `kind`: where the falling piece will land, a
/// faint 24 × 24 face in the kind's colour at (0, 0).
void drawGhost(cairo_t* cr, char kind);

/// Dig Out's rubble: face 0 to 2 of rough grey stone with chipped corners,
/// grain, a crack and a worn rim, 24 × 24 at (0, 0), with the tiles' soft
/// shadow below and right of it.
void drawRubbleFace(cairo_t* cr, int face);

/// The removal flash, frame 0 (brightest) to 9, in a 29 × 24 cell at (0, 0).
void drawFlash(cairo_t* cr, int frame);

} // namespace plorix::assetgen
