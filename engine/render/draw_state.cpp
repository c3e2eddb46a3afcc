/*
 * Setters store colour and alpha clamped to 0..1, or the blend mode as given, and raise the
 * pending flag. The renderer itself changes only in apply, which sends all of them and clears the
 * flag.
 */
#include "engine/render/draw_state.h"

#include "engine/render/sprite_renderer.h"

#include <algorithm>

namespace VoZerada {
namespace {

double unit(double value) {
    // A NaN compares false, so the inner min yields 1.0 and NaN never reaches the channel
    // conversion.
    return std::max(0.0, std::min(1.0, value));
}

} // namespace

void ZuDrawState::setColor(double red, double green, double blue) {
    red_ = unit(red);
    green_ = unit(green);
    blue_ = unit(blue);
    pending_ = true;
}

void ZuDrawState::setAlpha(double alpha) {
    alpha_ = unit(alpha);
    pending_ = true;
}

void ZuDrawState::setBlendMode(SDL_BlendMode blendMode) {
    blendMode_ = blendMode;
    pending_ = true;
}

void ZuDrawState::apply() {
    SDL_SetRenderDrawBlendMode(renderer_, blendMode_);
    SDL_SetRenderDrawColor(renderer_, toColourChannel(red_), toColourChannel(green_),
                           toColourChannel(blue_), toColourChannel(alpha_));
    pending_ = false;
}

} // namespace VoZerada
