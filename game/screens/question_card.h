#pragma once
// The question card that stands over a screen before something that cannot
// be taken back: "Leave this game?" over the play screen, "Quit Plorix
// Blocks?" over the main menu (`state.questionCard`). It lights its buttons
// under the pointer, tells which of them a press answered, and draws itself
// with the pointer on top. What an answer does is the flow's.

#include "game/world/game_world.h"

namespace plorix {

/// What a press on the card answered.
enum class QuestionAnswer {
    none, ///< no button under the press
    go,   ///< the first button: Leave, Quit
    back, ///< the second button: Resume, Stay
};

/// `flow.questionHover` values: no button lit, the first, the second.
inline constexpr std::int32_t kQuestionHoverNone = 0;
inline constexpr std::int32_t kQuestionHoverGo = 1;
inline constexpr std::int32_t kQuestionHoverBack = 2;

/// Every frame while a card stands: lights the button under the pointer
/// (`flow.questionHover`), with the hover sound when it enters one.
void questionHoverStep(GameWorld& world);

/// Once per press of the left button while a card stands: the button under
/// the pointer answers. The press is the card's: a mouse that plays does
/// not also take it as a move. `none` off the buttons.
[[nodiscard]] QuestionAnswer questionClickStep(GameWorld& world);

/// The answer of a key acting on the card's button `button` (the layout's
/// index: 0 the first, 1 the second), with the button's sound; `none`
/// while no card stands.
[[nodiscard]] QuestionAnswer questionKeyAnswer(const GameWorld& world, int button);

/// Draws the standing card over the screen drawn before it, its lit button,
/// and the pointer over it unless the keyboard holds the highlight. Nothing
/// while no card stands, nor without a sprite. Call inside the frame's
/// sprite pass.
void drawQuestionCard(const GameWorld& world);

} // namespace plorix
