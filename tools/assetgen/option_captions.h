#pragma once
// The words and the row look of the options page, shared by the page
// picture (every row plain) and the symbol sheet (the lit rows, captions,
// game-mode segments and value words the game draws over it), so that a
// lit image covers its plain counterpart exactly.

#include "game/layout/options_layout.h"
#include "game/layout/sheet_layout.h"
#include "tools/assetgen/messages.h"
#include "tools/assetgen/text.h"

#include <array>
#include <cairo.h>
#include <string_view>

namespace plorix::assetgen {

/// Every label, caption and button caption of the options page has this
/// size; only the page's title is larger.
inline constexpr double kOptionsTextPx = 15.0;

/// The options page's lettering: bold, kOptionsTextPx, with a soft shadow.
[[nodiscard]] TextStyle optionsText(Rgb colour);

/// The captions of the rows, in the order of layout::options::kRows; each
/// picture that draws one translates it (tr).
inline constexpr std::array<std::string_view, layout::options::kRowCount> kRowCaptions{
    N_("Dig Out depth"),
    N_("Rising pace"),
    N_("Time limit"),
    N_("Level code"),
    N_("Theme"),
    N_("Tile set"),
    N_("Control with"),
    N_("Smooth fall"),
    N_("Repeat held keys"),
    N_("Hold piece"),
    N_("Show next piece"),
    N_("Animated tiles"),
    N_("Background animations"),
    N_("Music volume"),
    N_("Sound effects"),
    N_("Stretch to window")};

/// Words of the tile styles, in the order of their column offsets.
inline constexpr std::array<std::string_view, 5> kTileStyleNames{
    N_("Glossy"), N_("Hollow"), N_("Bevel"), N_("Jelly"), N_("Crystal")};

/// The words that stand for a stepper's value, in the order of
/// layout::tiles::OptionWord but the theme names (the themes' own).
inline constexpr std::array<std::string_view, layout::tiles::kFirstThemeWord> kValueWords{
    N_("Off"), N_("5 min"), N_("10 min"), N_("Mouse"), N_("Keyboard"), N_("Mouse + Keyboard")};

/// A row's caption in its cell whose top-left corner is `cell`: white on
/// the page, gold (and a hair bolder, so that it covers the white one) lit.
void rowCaption(cairo_t* cr, layout::LayoutPoint cell, std::string_view text, bool lit);

/// A stepper's arrow button, `left` or right, in its cell at `at`.
void stepButton(cairo_t* cr, layout::LayoutPoint at, bool left, bool lit);

/// The lit row's rim and glow over a row of layout::options::kRowSize at
/// `at`, clear inside.
void litRowRim(cairo_t* cr, layout::LayoutPoint at);

/// The game-mode row, every segment in `look` (none: plain, as the page
/// shows it), its top-left corner at `at`.
void modeSegments(cairo_t* cr, layout::LayoutPoint at, const layout::tiles::ModeLook* look);

/// An on/off switch in a cell of `w` × `h` at (x, y): a track with its
/// knob at the "on" or the "off" end.
void onOffSwitch(cairo_t* cr, double x, double y, double w, double h, bool on);

} // namespace plorix::assetgen
