#include "tools/assetgen/mode_names.h"

#include "game/layout/game_texts.h"
#include "tools/assetgen/messages.h"

#include <array>

namespace plorix::assetgen {
namespace {

/// The game's own mode names (game_texts.h), marked for the catalogue.
constexpr std::array<std::string_view, 5> kModeNameTexts{
    // TRANSLATORS: the names of the five game modes.
    N_("Classic"), N_("Vanishing"), N_("Magic"), N_("Dig Out"), N_("Rising"),
};
static_assert(kModeNameTexts == layout::texts::kModeNames);

} // namespace

std::string_view modeName(std::size_t mode) {
    return tr(kModeNameTexts.at(mode));
}

} // namespace plorix::assetgen
