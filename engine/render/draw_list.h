#pragma once
// What one frame draws, kept as a list of drawing operations, and where two
// frames' lists draw differently. The comparison needs no pixels: two
// operations alike in every field, over textures whose pixels have the same
// stamp, write the same pixels; a pixel whose operations are alike, in the
// same order, in both frames is unchanged.

#include "engine/render/picture_scaler.h"

#include <SDL.h>
#include <array>
#include <cstdint>
#include <vector>

namespace VoZerada {

class ZuTexture;

/// One drawing of a frame, in the target's pixels.
struct ZuDrawOp {
    enum class Kind : std::uint8_t {
        Copy,   ///< SDL_RenderCopy of a texture
        CopyEx, ///< SDL_RenderCopyEx: turned or mirrored
        Fill,   ///< SDL_RenderFillRect of the whole target, within the clip
    };
    Kind kind = Kind::Copy;
    /// The texture drawn (not owned). Valid only within the frame that drew
    /// it: a later frame compares the stamp, never the texture.
    const ZuTexture* texture = nullptr;
    std::uint64_t textureStamp = 0;
    bool wholeSource = true;
    SDL_Rect src{};
    bool wholeTarget = true;
    SDL_Rect dst{};
    double angleDegrees = 0.0;
    SDL_Point centre{};
    int flip = SDL_FLIP_NONE;
    /// Red, green, blue and alpha: the texture's modulation, or the colour
    /// filled.
    std::array<Uint8, 4> colour{255, 255, 255, 255};
    int blendMode = SDL_BLENDMODE_NONE;
    bool clipped = false;
    SDL_Rect clip{};

    /// Set by placeDrawOp: the target pixels the drawing can touch.
    ZuPixelRect bounds;
    /// Set by placeDrawOp: drawn cut to a part of its bounds, it writes there
    /// exactly what it writes drawn whole. Stretched copies do not: SDL
    /// starts their sampling anew at the edge of a clip.
    bool drawsAlikeWhenCut = true;
};

/// Alike in every field but the texture's address.
[[nodiscard]] bool drawsAlike(const ZuDrawOp& a, const ZuDrawOp& b);

/// Sets `op`'s bounds and drawsAlikeWhenCut for a target of `widthPx` by
/// `heightPx`. A turned drawing's bounds hold its turned corners with two
/// pixels to spare for SDL's rounding.
void placeDrawOp(ZuDrawOp& op, int widthPx, int heightPx);

/// The parts of a `widthPx` by `heightPx` target in which `after` may draw
/// other pixels than `before` did, as rectangles of whole kChangedTilePx
/// tiles (cut to the target), none overlapping. They are grown until each
/// drawing of `after` that does not draw alike when cut lies wholly inside
/// them or wholly outside. Both lists must have been placed on that size.
[[nodiscard]] std::vector<ZuPixelRect> changedArea(const std::vector<ZuDrawOp>& before,
                                                   const std::vector<ZuDrawOp>& after, int widthPx,
                                                   int heightPx);

} // namespace VoZerada
