// The question cards drawn over the play screen and over the main menu, on
// the generated game data. What the flow draws is compared with a picture
// built by hand: the screen without the card, the card's cell from its
// sheet at its place, the lit face of the button under the pointer, and the
// pointer last, unless the keyboard holds the highlight.

#include "game/flow/screen_wiring.h"
#include "game/layout/play_screen_layout.h"
#include "game/layout/question_card_layout.h"
#include "game/media/sheet_drawing.h"
#include "game/play/new_game.h"
#include "game/play/play_conditions.h"
#include "game/screens/question_card.h"
#include "tests/game/support/game_data_fixture.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <vector>

namespace plorix {
namespace {

namespace question = layout::question;
using layout::LayoutPoint;
using layout::LayoutRect;

constexpr LayoutRect kWholeScreen{0, 0, 800, 600};

[[nodiscard]] LayoutPoint middleOf(const LayoutRect& hit) {
    return {(hit.left + hit.right) / 2, (hit.top + hit.bottom) / 2};
}

[[nodiscard]] int differingPixels(const std::vector<Uint32>& a, const std::vector<Uint32>& b) {
    int count = 0;
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) {
        count += a[i] != b[i] ? 1 : 0;
    }
    return a.size() == b.size() ? count : -1;
}

class QuestionCardTest : public testing::GameDataTest {
protected:
    void SetUp() override {
        GameDataTest::SetUp();
        installScreenHooks(world_);
    }

    /// The screen as the frame draws it.
    std::vector<Uint32> drawnScreen() {
        drawPass([this] { world_.hooks.drawScreen(world_.state, 0.0); });
        return pixelsOf(kWholeScreen);
    }

    void drawSheetCell(const LayoutRect& source, LayoutPoint at) {
        drawCell(world_.resources.sprite, world_.resources.textures.questionCards, source, at);
    }
};

TEST_F(QuestionCardTest, TheCardIsDrawnOverItsScreenWithItsLitButtonAndThePointerOnTop) {
    struct Case {
        const char* what;
        std::int32_t screenMode;
        std::int32_t questionCard;
        int card;
        std::optional<int> pointerOnButton; // none: the pointer on the card's text
        bool keyboardHighlight;
    };
    const Case cases[] = {
        {"leave, nothing lit", kScreenModeGame, kQuestionLeaveGame, question::kLeaveGameCard,
         std::nullopt, false},
        {"leave, Leave lit", kScreenModeGame, kQuestionLeaveGame, question::kLeaveGameCard,
         question::kGoButton, false},
        {"leave, Resume lit by the keyboard", kScreenModeGame, kQuestionLeaveGame,
         question::kLeaveGameCard, question::kBackButton, true},
        {"quit, nothing lit", kScreenModeTitle, kQuestionQuit, question::kQuitCard, std::nullopt,
         false},
        {"quit, Stay lit", kScreenModeTitle, kQuestionQuit, question::kQuitCard,
         question::kBackButton, false},
    };
    GameState& s = world_.state;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        s.screenMode = c.screenMode;
        s.menuPage = c.screenMode == kScreenModeGame ? kMenuPageGame : kMenuPageMain;
        if (c.screenMode == kScreenModeGame) {
            newGame(s);
            s.tutorialPage = kTutorialPageCount;
        }
        const LayoutPoint pointer =
            c.pointerOnButton
                ? middleOf(question::kButtonHits[static_cast<std::size_t>(*c.pointerOnButton)])
                : LayoutPoint{300, 250};
        s.mouseX = pointer.x;
        s.mouseY = pointer.y;
        world_.flow.focus.stop.reset();
        if (c.keyboardHighlight) {
            world_.flow.focus.stop = *c.pointerOnButton;
        }

        s.questionCard = kNoQuestion;
        const std::vector<Uint32> without = drawnScreen();
        s.questionCard = c.questionCard;
        world_.hooks.hover(s);
        const std::vector<Uint32> drawn = drawnScreen();

        // By hand: the screen without the card, under the card's cell, its
        // lit face and the pointer. The card hides the screen's own pointer.
        s.questionCard = kNoQuestion;
        drawPass([&] {
            world_.hooks.drawScreen(s, 0.0);
            drawSheetCell(question::cardSource(c.card), question::kCardAt);
            if (c.pointerOnButton) {
                drawSheetCell(
                    question::litButtonSource(c.card, *c.pointerOnButton),
                    question::kButtonHits[static_cast<std::size_t>(*c.pointerOnButton)].topLeft());
            }
            if (!c.keyboardHighlight) {
                drawCell(world_.resources.sprite, world_.resources.textures.screenText2,
                         layout::play::kPointerSource, pointer);
            }
        });
        const std::vector<Uint32> expected = pixelsOf(kWholeScreen);
        EXPECT_EQ(differingPixels(drawn, expected), 0);
        EXPECT_GT(differingPixels(drawn, without),
                  question::kCardSize.width * question::kCardSize.height / 2)
            << "the card covers its place";
        const auto above = static_cast<std::ptrdiff_t>(800 * question::kCardArea.top);
        EXPECT_TRUE(std::equal(drawn.begin(), drawn.begin() + above, without.begin()))
            << "above the card the screen shows as it was";
        s.questionCard = kNoQuestion;
    }
}

} // namespace
} // namespace plorix
