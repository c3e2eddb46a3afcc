// The card over an ended game's well on the generated game data: what its
// texts say, which button the pointer is on, and what it draws (its cells
// at their places, the values on their edge, the name field only with a
// place), checked by reading the pixels back.

#include "game/layout/end_card_layout.h"
#include "game/media/bitmap_font.h"
#include "game/play/new_game.h"
#include "game/screens/end_card.h"
#include "tests/game/support/game_data_fixture.h"

#include <functional>
#include <string>
#include <vector>

namespace plorix {
namespace {

namespace card = layout::end_card;
using layout::LayoutPoint;
using layout::LayoutRect;
using Area = std::vector<Uint32>;

// Covers the two text helpers by themselves, with no world and no drawing: playTimeText takes
// milliseconds, placeText a place counted from 0.
TEST(EndCardTexts, TimeAndPlaceReadAsTheCardShowsThem) {
    // Parts of a second are cut, not rounded, so 59'999 ms stays at 59 s instead of becoming a
    // minute. From one minute on the seconds take two digits, and minutes do not roll over into
    // hours: 3'725'000 ms is 3725 s, 62 * 60 + 5, so "62 min 05 s".
    const std::pair<std::uint32_t, const char*> times[] = {
        {0, "0 s"},
        {999, "0 s"},
        {59'999, "59 s"},
        {60'000, "1 min 00 s"},
        {245'500, "4 min 05 s"},
        {3'725'000, "62 min 05 s"},
    };
    for (const auto& [ms, text] : times) {
        EXPECT_EQ(playTimeText(ms), text) << ms << " ms";
    }
    // Places are counted from 0 inside the game and from 1 on the card, so 4 reads as "5".
    EXPECT_EQ(placeText(0), "1");
    EXPECT_EQ(placeText(4), "5");
}

// The steps build on one another in a single state. A fresh state counts as lost, and so does one
// with a time limit and minutes left. Minutes at 0 under a limit make it timeUp. The won flag is
// set while the time is still up, which shows that winning outranks the clock.
TEST(EndCardTexts, TheEndingFollowsHowTheGameStopped) {
    auto s = std::make_unique<GameState>();
    EXPECT_EQ(endingOf(*s), card::Ending::lost);
    s->timeLimit = 1;
    s->minutesLeft = 1;
    EXPECT_EQ(endingOf(*s), card::Ending::lost) << "topped out with time left";
    s->minutesLeft = 0;
    EXPECT_EQ(endingOf(*s), card::Ending::timeUp);
    s->gameWon = 1;
    EXPECT_EQ(endingOf(*s), card::Ending::won);
}

// Opposite corners of each hit rectangle are tried, so all four edges are known to belong to the
// button. One column right of the first button or one row above the second gives 0, the answer for
// no button.
TEST(EndCardTexts, TheButtonUnderThePointerHasItsEdgesIncluded) {
    auto s = std::make_unique<GameState>();
    const auto at = [&](int x, int y) {
        s->mouseX = x;
        s->mouseY = y;
        return endCardButtonAt(*s);
    };
    const LayoutRect play = card::kPlayAgainHit;
    const LayoutRect menu = card::kMenuHit;
    EXPECT_EQ(at(play.left, play.top), kEndCardPlayAgainHover);
    EXPECT_EQ(at(play.right, play.bottom), kEndCardPlayAgainHover);
    EXPECT_EQ(at(menu.left, menu.bottom), kEndCardMenuHover);
    EXPECT_EQ(at(menu.right, menu.top), kEndCardMenuHover);
    EXPECT_EQ(at(play.right + 1, play.top), 0) << "between the buttons";
    EXPECT_EQ(at(menu.left, menu.top - 1), 0);
    EXPECT_EQ(at(400, 300), 0);
}

// Puts the world into an ended game with its card showing. The tests draw the real card with
// drawn(), build the expected picture cell by cell with byHand() and put(), and compare the pixels
// of one area.
class EndCardTest : public testing::GameDataTest {
protected:
    void SetUp() override {
        GameDataTest::SetUp();
        // A fatal failure in the base SetUp returns from that function only. Without this check
        // the lines below would go on to work with a world that was not set up.
        if (HasFatalFailure()) {
            return;
        }
        GameState& s = world_.state;
        // The new game comes first, so that the values below stand whatever it puts into the
        // state.
        newGame(s);
        s.gameOver = 1;
        s.gameOverCard = 1;
        s.gameScore = 1234;
        s.rowsInGame = 12;
        s.level = 2;
        s.playTimeMs = 65'000;
    }

    // Draws the whole card in a pass of its own and hands back the pixels of `r` only, so a test
    // can change the state between two calls and see just the part it asks about.
    [[nodiscard]] Area drawn(const LayoutRect& r) {
        drawPass([&] { drawEndCard(world_); });
        return pixelsOf(r);
    }
    /// Only the cells `put` draws, on black.
    [[nodiscard]] Area byHand(const LayoutRect& r, const std::function<void()>& put) {
        drawPass(put);
        return pixelsOf(r);
    }
    // Draws one cell of the card's sheet: `source` is its place in the sheet, `inCard` its place
    // counted from the card's corner. The cell is drawn whole, even where it reaches past the area
    // a test reads back. ASSERT_EQ needs a void function and leaves only this one, so a failed
    // draw is reported but the test runs on.
    void put(const LayoutRect& source, LayoutPoint inCard) {
        const LayoutPoint at = card::onScreen(inCard);
        const WindowsLayer::RECT rect{source.left, source.top, source.right, source.bottom};
        const WindowsLayer::D3DXVECTOR2 to(static_cast<float>(at.x), static_cast<float>(at.y));
        // Full white as the colour leaves the cell's own colours unchanged; a tint here would
        // break each pixel comparison with the real card.
        ASSERT_EQ(world_.resources.sprite->Draw(world_.resources.textures.endCard, &rect, nullptr,
                                                nullptr, 0.0F, &to, 0xFFFFFFFF),
                  WindowsLayer::S_OK);
    }
    [[nodiscard]] static LayoutRect onScreen(LayoutPoint inCard, layout::LayoutSize size) {
        return layout::rectAt(card::onScreen(inCard), size);
    }
    /// The columns of `r` (screen x) that hold light ink: the bitmap font's
    /// white on the card's dark body.
    [[nodiscard]] std::vector<int> inkedColumns(const LayoutRect& r) {
        // Pixels lie row after row, so column x of row y is at y * width + x. A pixel is ink only
        // when red, green and blue are each above 200, which leaves out the dark body and strong
        // colours. Columns come out in rising order and once each, so front() is the leftmost ink
        // and back() the rightmost; callers first assert that the list isn't empty.
        const Area pixels = drawn(r);
        std::vector<int> columns;
        for (int x = 0; x < r.width(); ++x) {
            for (int y = 0; y < r.height(); ++y) {
                const Uint32 p = pixels[static_cast<std::size_t>(y * r.width() + x)];
                if (((p >> 16) & 0xFF) > 200 && ((p >> 8) & 0xFF) > 200 && (p & 0xFF) > 200) {
                    columns.push_back(r.left + x);
                    // One light pixel settles the column; going on would list the same column
                    // again.
                    break;
                }
            }
        }
        return columns;
    }
    // A strip 22 pixels high at the row's place, from 150 pixels into the card to 8 before its
    // right edge. Light ink further left is not read, which lets front() in the tests stand for
    // the first column of the value.
    [[nodiscard]] LayoutRect valueArea(card::StatRow row) const {
        const int y = card::statY(static_cast<int>(row));
        return {card::onScreen({150, y}).x, card::onScreen({0, y}).y,
                card::onScreen({card::kCardSize.width - 8, y}).x, card::onScreen({0, y + 22}).y};
    }
};

// With the flag at 0 the draw call must leave the pass as an empty one leaves it, over the card's
// whole area.
TEST_F(EndCardTest, NothingShowsWithoutTheCard) {
    world_.state.gameOverCard = 0;
    const LayoutRect all = layout::rectAt(card::kCardAt, card::kCardSize);
    EXPECT_EQ(drawn(all), byHand(all, [] {}));
}

// Two checks for each ending: the title matches its cell on the sheet, and it differs from the
// titles shown before it. The first alone would also pass if two endings shared one cell. The
// ending is set in the flow directly, so endingOf plays no part here.
TEST_F(EndCardTest, EachEndingShowsItsTitle) {
    const LayoutRect title = onScreen(card::kTitleAt, card::kTitleSize);
    std::vector<Area> seen;
    for (const card::Ending ending :
         {card::Ending::lost, card::Ending::timeUp, card::Ending::won, card::Ending::left}) {
        SCOPED_TRACE(static_cast<int>(ending));
        world_.flow.endCard.ending = ending;
        const Area shown = drawn(title);
        // The body goes first and the title over it; the other way round the body would cover the
        // title.
        EXPECT_EQ(shown, byHand(title, [&] {
                      put(card::kBodySource, {0, 0});
                      put(card::titleSource(ending), card::kTitleAt);
                  }));
        for (const Area& other : seen) {
            EXPECT_NE(shown, other) << "each ending says something else";
        }
        seen.push_back(shown);
    }
}

// Mode 0 counts rows and mode 2 counts matches. Both captions go to the same place, so only the
// cell taken from the sheet differs.
TEST_F(EndCardTest, TheCountIsCaptionedRowsOrMatchesByTheMode) {
    const LayoutRect caption = onScreen(card::countCaptionAt(), card::kCountCaptionSize);
    for (const auto& [mode, source] :
         {std::pair{0, card::kRowsCaptionSource}, std::pair{2, card::kMatchesCaptionSource}}) {
        SCOPED_TRACE(mode);
        world_.state.gameMode = mode;
        // The copy `source = source` is needed because a structured binding can't be captured by
        // name in a lambda before C++20.
        EXPECT_EQ(drawn(caption), byHand(caption, [&, source = source] {
                      put(card::kBodySource, {0, 0});
                      put(source, card::countCaptionAt());
                  }));
    }
}

// Every word on the card comes from its sheet, which exists in each
// language: the mode's name and, without a place, the words for none. A
// place is a number in the font, ending on the value edge.
TEST_F(EndCardTest, TheModesNameAndTheWordsForNoPlaceComeFromTheSheet) {
    const LayoutRect name = onScreen(card::kModeNameAt, card::kModeNameSize);
    // Pairs of mode and expected name cell. Mode 9 has no name of its own and falls back to cell
    // 0.
    for (const auto& [mode, cell] : {std::pair{0, 0}, std::pair{3, 3}, std::pair{9, 0}}) {
        SCOPED_TRACE(mode);
        world_.state.gameMode = mode;
        EXPECT_EQ(drawn(name), byHand(name, [&, cell = cell] {
                      put(card::kBodySource, {0, 0});
                      put(card::modeNameSource(cell), card::kModeNameAt);
                  }));
    }
    world_.state.gameMode = 0;
    const LayoutRect none = onScreen(card::noPlaceAt(), card::kNoPlaceSize);
    // An empty place means the game didn't reach the table, and the card then shows the sheet's
    // words for it.
    world_.flow.endCard.place.reset();
    EXPECT_EQ(drawn(none), byHand(none, [&] {
                  put(card::kBodySource, {0, 0});
                  put(card::kNoPlaceSource, card::noPlaceAt());
              }));
    // Place 1 is the second, so the card must show "2". Its ink has to begin one digit's width
    // left of the value edge, within 3 pixels; a word before the number would move the first
    // column much further left.
    world_.flow.endCard.place = 1;
    const std::vector<int> ink = inkedColumns(valueArea(card::StatRow::place));
    ASSERT_FALSE(ink.empty());
    EXPECT_NEAR(ink.front(), card::onScreen({card::kValueRightX, 0}).x - textWidth("2"), 3)
        << "the place is its number alone";
}

TEST_F(EndCardTest, ValuesEndOnTheValueEdgeWhateverTheirLength) {
    const LayoutRect score = valueArea(card::StatRow::score);
    // Only x is wanted here, so the y given to onScreen is of no matter.
    const int edge = card::onScreen({card::kValueRightX, 0}).x;
    std::vector<int> firstColumns;
    // One, four and seven digits. For each, the last inked column must lie at most 3 pixels before
    // the edge and never past it, and the first must lie about the text's width before it. The
    // slack allows for blank columns within the glyphs.
    for (const std::int32_t value : {7, 1234, 9'876'543}) {
        SCOPED_TRACE(value);
        world_.state.gameScore = value;
        const std::vector<int> ink = inkedColumns(score);
        ASSERT_FALSE(ink.empty());
        EXPECT_LE(ink.back(), edge);
        EXPECT_GE(ink.back(), edge - 3) << "right-aligned on the edge";
        const int widthPx = textWidth(std::to_string(value));
        EXPECT_NEAR(ink.front(), edge - widthPx, 3) << "starts as far left as the text is wide";
        firstColumns.push_back(ink.front());
    }
    // The check above compares with textWidth; this one holds without it: the single digit must
    // start further right than the seven-digit number.
    EXPECT_GT(firstColumns[0], firstColumns[2]);
}

// Follows one card through three states in order: no place, a name being typed, and a name already
// saved. The field and the hint are checked together each time, as they have to agree.
TEST_F(EndCardTest, TheNameFieldShowsOnlyWithAPlace) {
    const LayoutRect field = onScreen(card::kNameFieldAt, card::kNameFieldSize);
    const LayoutRect hint = onScreen(card::kHintAt, card::kHintSize);
    // The card's body alone in the field's area, which is what shows when no field is drawn.
    const Area bare = byHand(field, [&] { put(card::kBodySource, {0, 0}); });
    const auto hintWith = [&](card::Hint h) {
        return byHand(hint, [&] {
            put(card::kBodySource, {0, 0});
            put(card::hintSource(h), card::kHintAt);
        });
    };
    GameState& s = world_.state;

    s.newHighscore = 0;
    world_.flow.endCard.savedName.reset();
    EXPECT_EQ(drawn(field), bare) << "no place, no field";
    EXPECT_EQ(drawn(hint), hintWith(card::Hint::noPlace));

    s.newHighscore = 1;
    // An empty entry, so that the difference from the bare body comes from the field itself and
    // not from letters.
    world_.nameEntry = NameEntry{};
    EXPECT_NE(drawn(field), bare) << "the entry's field";
    EXPECT_EQ(drawn(hint), hintWith(card::Hint::typeName));
    // The empty field may hold light ink of its own, so the typed letter is looked for as more
    // inked columns than before, not as ink at all.
    const std::vector<int> empty = inkedColumns(field);
    // Letters are stored as numbers counted from A = 0, which makes K 10. The length is set along
    // with the letter, as the two together make up the entry.
    world_.nameEntry.entryName[0] = 10; // K
    world_.nameEntry.entryLength = 1;
    EXPECT_GT(inkedColumns(field).size(), empty.size()) << "the typed letter shows";

    // The entry is over, yet the field must stay because a saved name is there; the hint changes
    // from typing to saved.
    s.newHighscore = 0;
    world_.flow.endCard.savedName = "KIT";
    EXPECT_NE(drawn(field), bare) << "the saved name stays in view";
    EXPECT_EQ(drawn(hint), hintWith(card::Hint::nameSaved));
}

TEST_F(EndCardTest, ASavedNameNeverRunsPastItsField) {
    const LayoutRect field = onScreen(card::kNameFieldAt, card::kNameFieldSize);
    const int textStart = card::onScreen(card::kNameTextAt).x;
    const int textEnd = textStart + card::kNameTextWidthPx;
    // The whole width of the screen at the field's height, so letters that run out of the field on
    // either side are seen as well.
    const LayoutRect row{0, field.top, 800, field.bottom};
    world_.state.newHighscore = 0;
    struct Case {
        const char* what;
        std::string name;
        bool cut;
    };
    // Ten letters W still fit uncut; 27 of them do not, nor does a mix of letters and digits of
    // that length.
    const std::vector<Case> cases{
        {"a name of ten letters", "WWWWWWWWWW", false},
        {"the 27 letters a damaged file can hold", std::string(27, 'W'), true},
        {"letters and digits", "M0M0M0M0M0M0M0M0M0M0M0M0M0M", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        world_.flow.endCard.savedName = c.name;
        const std::vector<int> ink = inkedColumns(row);
        ASSERT_FALSE(ink.empty());
        EXPECT_GE(ink.front(), textStart);
        EXPECT_LT(ink.back(), textEnd) << "nothing past the field's margin";
        // A name was cut exactly when its cut text is narrower than the full one, which must agree
        // with the case's flag.
        EXPECT_EQ(textWidth(textCutToWidth(c.name, card::kNameTextWidthPx)) < textWidth(c.name),
                  c.cut);
        // Guards the other side: a name cut too short, or drawn only in part, would meet the
        // limits above. The last ink must come within a tenth of the text's room of where the cut
        // text ends.
        EXPECT_GT(ink.back(), textStart +
                                  textWidth(textCutToWidth(c.name, card::kNameTextWidthPx)) -
                                  card::kNameTextWidthPx / 10)
            << "the name shows as far as it fits";
    }
}

// The hover id is set directly, so this checks the drawing alone; which button the pointer is on
// has its own test.
TEST_F(EndCardTest, TheButtonUnderThePointerLights) {
    const LayoutRect play = onScreen(card::kPlayAgainAt, card::kPlayAgainSize);
    const LayoutRect menu = onScreen(card::kMenuAt, card::kMenuSize);
    const auto litAs = [&](const LayoutRect& r, const LayoutRect& source, LayoutPoint at) {
        return byHand(r, [&] {
            put(card::kBodySource, {0, 0});
            put(source, at);
        });
    };
    // The body already holds both buttons unlit, so a plain button is the body alone and a lit one
    // is a cell drawn over it.
    const Area playPlain = byHand(play, [&] { put(card::kBodySource, {0, 0}); });
    world_.flow.endCard.hover = kEndCardPlayAgainHover;
    EXPECT_EQ(drawn(play), litAs(play, card::kPlayAgainLitSource, card::kPlayAgainAt));
    world_.flow.endCard.hover = kEndCardMenuHover;
    EXPECT_EQ(drawn(menu), litAs(menu, card::kMenuLitSource, card::kMenuAt));
    EXPECT_EQ(drawn(play), playPlain) << "only one button lights";
}

} // namespace
} // namespace plorix
