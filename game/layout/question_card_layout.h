#pragma once
// The question cards that stand over a screen before something cannot be
// taken back: "Leave this game?" over the play screen, "Quit Plorix
// Blocks?" over the main menu. Both lie at the same place, each with two
// buttons; the card's sheet ("questions_en.png") holds the two cards with
// their buttons unlit and the four buttons lit. The game tests the pointer
// against the buttons' rectangles and the data generator draws them there.

#include "game/layout/layout_rect.h"
#include "game/layout/play_screen_layout.h"

#include <array>

namespace plorix::layout::question {

/// The cards: leaving the running game, quitting the program.
inline constexpr int kLeaveGameCard = 0;
inline constexpr int kQuitCard = 1;
inline constexpr int kCards = 2;

/// Each card's buttons: the first does what the card asks (Leave, Quit),
/// and Return acts on it; the second goes back (Resume, Stay), as Escape
/// does.
inline constexpr int kGoButton = 0;
inline constexpr int kBackButton = 1;
inline constexpr int kButtons = 2;

/// Where a card lies on the screen, over the well and over the main menu's
/// buttons, clear of the play screen's close and pause buttons.
inline constexpr LayoutSize kCardSize{380, 210};
inline constexpr LayoutPoint kCardAt{210, 195};
inline constexpr LayoutRect kCardArea = rectAt(kCardAt, kCardSize);

/// The buttons on the screen (edges inclusive), in keyboard order: the
/// first, then the second.
inline constexpr LayoutSize kButtonSize{150, 46};
inline constexpr std::array<LayoutRect, kButtons> kButtonHits{{
    {240, 335, 240 + kButtonSize.width - 1, 335 + kButtonSize.height - 1},
    {411, 335, 411 + kButtonSize.width - 1, 335 + kButtonSize.height - 1},
}};

/// The button rectangle `button` (0 or 1) as the card's own pixels.
[[nodiscard]] constexpr LayoutRect buttonInCard(int button) {
    const LayoutRect& hit = kButtonHits[static_cast<std::size_t>(button)];
    return rectAt({hit.left - kCardAt.x, hit.top - kCardAt.y}, kButtonSize);
}

/// Sheet: card `card` with its buttons unlit, in the left column.
[[nodiscard]] constexpr LayoutRect cardSource(int card) {
    return rectAt({0, card * kCardSize.height}, kCardSize);
}

/// Sheet: the lit face of `button` of `card`, in the right column; the
/// game draws it at the button's top-left corner.
[[nodiscard]] constexpr LayoutRect litButtonSource(int card, int button) {
    return rectAt({kCardSize.width, (card * kButtons + button) * kButtonSize.height}, kButtonSize);
}

inline constexpr LayoutSize kSheetSize{kCardSize.width + kButtonSize.width,
                                       kCards* kCardSize.height};

static_assert(kCards * kButtons * kButtonSize.height <= kSheetSize.height,
              "the lit buttons fit beside the cards");
static_assert(kButtonHits[0].right < kButtonHits[1].left, "the buttons do not touch");
static_assert(kButtonHits[0].left > kCardArea.left && kButtonHits[1].right < kCardArea.right &&
                  kButtonHits[0].bottom < kCardArea.bottom,
              "the buttons lie on the card");

[[nodiscard]] constexpr bool apart(const LayoutRect& a, const LayoutRect& b) {
    return a.right < b.left || b.right < a.left || a.bottom < b.top || b.bottom < a.top;
}
static_assert(apart(kCardArea, play::kCloseHit) && apart(kCardArea, play::kPauseHit) &&
                  apart(kCardArea, play::kSwapHit),
              "the play screen's buttons stay clear of the card");

} // namespace plorix::layout::question
