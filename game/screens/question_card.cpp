/*
 * Tests the mouse position against the card's two buttons, turns a press or a key into an answer,
 * and draws the card. Hovering and clicking share one hit test, hoverAt, and a click runs it anew
 * instead of reading the stored questionHover, so it does not depend on the hover step having run
 * first. The stored value serves the drawing and the hover sound. Answers are only returned:
 * acting on them and taking the card down is left to the caller.
 */
#include "game/screens/question_card.h"

#include "game/layout/question_card_layout.h"
#include "game/media/sheet_drawing.h"
#include "game/media/sound_table.h"
#include "game/play/play_conditions.h"
#include "game/play/sound_effect.h"
#include "game/world/menu_focus.h"

#include <optional>

namespace plorix {
namespace {

namespace question = layout::question;

constexpr int kHoverSound = soundIndex(SoundEffect::Klick);
constexpr int kSwitchSound = soundIndex(SoundEffect::Schalter2);

/// The layout's card of the question standing, if any.
std::optional<int> cardOf(const GameState& state) {
    switch (state.questionCard) {
    case kQuestionLeaveGame:
        return question::kLeaveGameCard;
    case kQuestionQuit:
        return question::kQuitCard;
    default:
        return std::nullopt;
    }
}

// The go button is tested first, so it wins any point that both rectangles contain.
std::int32_t hoverAt(const GameState& state) {
    if (question::kButtonHits[question::kGoButton].containsInclusive(state.mouseX, state.mouseY)) {
        return kQuestionHoverGo;
    }
    if (question::kButtonHits[question::kBackButton].containsInclusive(state.mouseX,
                                                                       state.mouseY)) {
        return kQuestionHoverBack;
    }
    return kQuestionHoverNone;
}

} // namespace

void questionHoverStep(GameWorld& world) {
    if (!questionAsked(world.state)) {
        // Forgetting the lit button while no card stands lets the next card start unlit, and a
        // pointer already on a button then sounds afresh.
        world.flow.questionHover = kQuestionHoverNone;
        return;
    }
    const std::int32_t hover = hoverAt(world.state);
    // Only entering a button sounds: 0 to 1 or 1 to 2 does, while resting on 1 or leaving from 1
    // to 0 is silent.
    if (hover != world.flow.questionHover && hover != kQuestionHoverNone) {
        playSoundEffect(world.state, world.resources.sounds, kHoverSound);
    }
    world.flow.questionHover = hover;
}

QuestionAnswer questionKeyAnswer(const GameWorld& world, int button) {
    if (!questionAsked(world.state)) {
        return QuestionAnswer::none;
    }
    playSoundEffect(world.state, world.resources.sounds, kSwitchSound);
    // Every index but the back button's answers go; there is no range check.
    return button == question::kBackButton ? QuestionAnswer::back : QuestionAnswer::go;
}

QuestionAnswer questionClickStep(GameWorld& world) {
    GameState& s = world.state;
    if (!questionAsked(s)) {
        return QuestionAnswer::none;
    }
    // Marked before the buttons are tested, so a press beside both of them is used up as well. A
    // flag of 0 stays 0.
    if (s.leftClickFlag != 0) {
        s.leftClickFlag = kMouseFlagHandled;
    }
    switch (hoverAt(s)) {
    case kQuestionHoverGo:
        return questionKeyAnswer(world, question::kGoButton);
    case kQuestionHoverBack:
        return questionKeyAnswer(world, question::kBackButton);
    default:
        return QuestionAnswer::none;
    }
}

void drawQuestionCard(const GameWorld& world) {
    WindowsLayer::LPD3DXSPRITE sprite = world.resources.sprite;
    const std::optional<int> card = cardOf(world.state);
    if (sprite == nullptr || !card) {
        return;
    }
    const TextureSlots& t = world.resources.textures;
    drawCell(sprite, t.questionCards, question::cardSource(*card), question::kCardAt);
    const std::int32_t hover = world.flow.questionHover;
    // Both values are named so that only a real button reaches litButtonSource.
    if (hover == kQuestionHoverGo || hover == kQuestionHoverBack) {
        const int button = hover == kQuestionHoverGo ? question::kGoButton : question::kBackButton;
        drawCell(sprite, t.questionCards, question::litButtonSource(*card, button),
                 question::kButtonHits[static_cast<std::size_t>(button)].topLeft());
    }
    if (!keyboardHasHighlight(world)) {
        drawCell(sprite, t.screenText2, layout::play::kPointerSource,
                 {world.state.mouseX, world.state.mouseY});
    }
}

} // namespace plorix
