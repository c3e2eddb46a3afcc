// The keys and handling page on the generated game data: what it draws for
// the handling as it stands, and what a lit row shows.

#include "game/layout/keys_layout.h"
#include "game/layout/options_layout.h"
#include "game/saved/handling_settings.h"
#include "game/screens/keys_page.h"
#include "tests/game/support/title_screen_fixture.h"

#include <functional>
#include <gtest/gtest.h>
#include <vector>

namespace plorix::testing {
namespace {

namespace keys = layout::keys;
using layout::LayoutRect;

class KeysPageTest : public TitleScreenTest {
protected:
    void SetUp() override {
        TitleScreenTest::SetUp();
        // A fatal failure in the base SetUp returns only from that function, so it is asked for
        // here; otherwise the clicks would go to a title screen that was not set up.
        if (HasFatalFailure()) {
            return;
        }
        click(400, 505); // Options
        // The page is opened as a player would open it, with a click on the middle of its control,
        // taken from the layout so that the test follows if the control moves.
        const LayoutRect control = layout::options::kKeysPage.clickHit;
        click((control.left + control.right) / 2, (control.top + control.bottom) / 2);
        ASSERT_EQ(state().menuPage, kMenuPageKeys);
    }

    /// The page drawn with `hoverId` lit.
    [[nodiscard]] std::vector<Uint32> drawn(const LayoutRect& area, std::int32_t hoverId = 0) {
        // The hover id stays in the state after the drawing, so each call sets it anew; the
        // default 0 lights no row.
        state().hoverId = hoverId;
        return drawnTitle(area);
    }
};

[[nodiscard]] LayoutRect valueArea(int row) {
    // The area is drawn in by a few pixels on each side, which keeps the edge of the box out of
    // the comparison and leaves the value inside it.
    const LayoutRect box = keys::valueBoxHit(row);
    return {box.left + 3, box.top + 3, box.right - 2, box.bottom - 2};
}

TEST_F(KeysPageTest, EachHandlingValueIsDrawnFromTheState) {
    struct Case {
        const char* name;
        LayoutRect area;
        std::function<void(GameState&)> change;
    };
    const Case cases[] = {
        {"delay", valueArea(0), [](GameState& s) { s.autoShiftDelayMs = 300; }},
        {"rate", valueArea(1), [](GameState& s) { s.autoShiftRateMs = 0; }},
        {"soft drop", valueArea(2), [](GameState& s) { s.softDropRowsPerSecond = 60; }},
        {"soft drop straight down", valueArea(2),
         [](GameState& s) { s.softDropRowsPerSecond = kSoftDropInstant; }},
        {"ghost piece", layout::placed(keys::kSwitchOnSource, keys::switchAt(3)),
         [](GameState& s) { s.ghostPieceOption = 0; }},
        {"classic hold", layout::placed(keys::kSwitchOnSource, keys::switchAt(4)),
         [](GameState& s) { s.classicHoldOption = 1; }},
    };
    for (const Case& c : cases) {
        // The changes are not undone and pile up from case to case, so the picture before is drawn
        // afresh each time. That is also why the second soft drop case is compared with the one at
        // 60 rows and not with the starting value.
        const std::vector<Uint32> before = drawn(c.area);
        // A row that must stay as it is: the delay's value, or the rate's when the delay itself is
        // the one that changes.
        const std::vector<Uint32> otherBefore = drawn(valueArea(c.area == valueArea(0) ? 1 : 0));
        c.change(state());
        EXPECT_NE(drawn(c.area), before) << c.name;
        EXPECT_EQ(drawn(valueArea(c.area == valueArea(0) ? 1 : 0)), otherBefore)
            << c.name << " changed another row's value";
    }
}

// A lit handling row covers the page's hint with its own help, different
// for each row; a lit key row leaves the hint.
TEST_F(KeysPageTest, ALitHandlingRowShowsItsHelp) {
    const LayoutRect help = layout::rectAt(keys::kHelpAt, keys::kHelpSize);
    const std::vector<Uint32> hint = drawn(help);
    // A lit key row is drawn first as the counterpart: it has no help of its own, so the hint must
    // stay pixel for pixel.
    EXPECT_EQ(drawn(help, kKeysRowHoverId), hint);
    std::vector<std::vector<Uint32>> shown;
    for (int row = 0; row < keys::kHandlingCount; ++row) {
        shown.push_back(drawn(help, kHandlingRowHoverId + row));
        EXPECT_NE(shown.back(), hint) << row;
        // Each help is compared with those of the rows before it, which covers each pair once: row
        // 2 is held against rows 0 and 1.
        for (int other = 0; other < row; ++other) {
            EXPECT_NE(shown.back(), shown[static_cast<std::size_t>(other)]) << row << " " << other;
        }
    }
}

} // namespace
} // namespace plorix::testing
