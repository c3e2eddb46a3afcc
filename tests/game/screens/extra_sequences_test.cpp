// The hidden letter sequences of a running game on the generated data:
// each sequence typed gives its bonus, a held key counts once, and the
// sweep runs across the screen and ends; typed through the frame as the
// game does.

#include "engine/app/input_events.h"
#include "game/flow/screen_wiring.h"
#include "game/input/input_mapping.h"
#include "game/play/new_game.h"
#include "game/play/play_conditions.h"
#include "game/screens/extra_sequences.h"
#include "tests/game/support/game_data_fixture.h"

#include <string_view>

namespace plorix {
namespace {

class ExtraSequencesTest : public testing::GameDataTest {
protected:
    // Starts a real game on the generated data and then moves tutorialPage to the page count, so
    // that the tutorial counts as done and the letters reach a running game.
    void SetUp() override {
        GameDataTest::SetUp();
        GameState& s = world_.state;
        newGame(s);
        s.tutorialPage = kTutorialPageCount;
    }

    void setLetter(char letter, bool down) {
        // Only capitals work here, since the key is found by the distance from 'A': 'C' gives
        // letter 2.
        keys_[VoZerada::toInt(letterKey(letter - 'A'))].down = down;
    }

    /// Each letter down for one step, then up for one.
    void type(std::string_view letters) {
        // The step with the key up is what separates two presses. Without it a letter that is
        // typed again later would still look held and would not count.
        for (const char letter : letters) {
            setLetter(letter, true);
            extraSequenceStep(world_, &keys_);
            setLetter(letter, false);
            extraSequenceStep(world_, &keys_);
        }
    }

    VoZerada::ZuKeyState keys_{};
};

TEST_F(ExtraSequencesTest, SequencesAreFixedLengthsWithoutDoubledLettersOrThePauseKey) {
    const std::size_t lengths[kExtraSequenceCount] = {6, 6, 7, 5, 4};
    for (int n = 0; n < kExtraSequenceCount; ++n) {
        const std::string_view sequence = kExtraSequences[static_cast<std::size_t>(n)];
        EXPECT_EQ(sequence.size(), lengths[n]) << sequence;
        EXPECT_EQ(sequence.find('P'), std::string_view::npos) << sequence << ": P pauses";
        for (std::size_t i = 1; i < sequence.size(); ++i) {
            EXPECT_NE(sequence[i], sequence[i - 1]) << sequence;
        }
    }
}

// The five sequences are typed into one game, so each part starts from what the one before it left
// behind; changing their order changes the expected values.
TEST_F(ExtraSequencesTest, EachSequenceGivesItsBonus) {
    GameState& s = world_.state;

    // 100 points plus the bonus of 500 make 600. tileExtra is set beforehand so that its return to
    // 0 is a visible change.
    s.gameScore = 100;
    s.tileExtra = 1;
    type(kExtraSequences[0]);
    EXPECT_EQ(s.gameScore, 600);
    EXPECT_EQ(s.tileExtra, 0);

    s.well.at(kLastPlayRow, 3) = 'B';
    s.well.at(kLastPlayRow - 1, 7) = 'J';
    s.flashGrid.at(kLastPlayRow, 3) = 1;
    type(kExtraSequences[1]);
    // A freshly reset well serves as the pattern, because walls and floor are cells too and a
    // cleared well is not simply zero throughout.
    Well empty{};
    resetWell(empty);
    EXPECT_EQ(s.well, empty) << "every cell empty, walls and floor kept";
    EXPECT_EQ(s.flashGrid.at(kLastPlayRow, 3), 0);

    // The rows counted towards the next level must go back to 0 with the jump. Typed three times,
    // the sequence gives level 1, then 2, and then stays at 2.
    s.rowsThisLevel = 7;
    type(kExtraSequences[2]);
    EXPECT_EQ(s.level, 1);
    EXPECT_EQ(s.rowsThisLevel, 0);
    EXPECT_EQ(world_.resources.backgroundNumber, 1) << "theme 0, stage 1";
    type(kExtraSequences[2]);
    type(kExtraSequences[2]);
    EXPECT_EQ(s.level, 2) << "it raises the level only up to 2";

    type(kExtraSequences[3]);
    EXPECT_EQ(s.tileExtra, 1);

    const std::int32_t score = s.gameScore;
    type(kExtraSequences[4]);
    // The fourth sequence has just set tileExtra to 1, so the 0 after this one is its own doing.
    EXPECT_EQ(s.gameScore, score + kExtraSequencePoints);
    EXPECT_EQ(s.tileExtra, 0);
    EXPECT_EQ(s.sweepActive, 1);
    EXPECT_EQ(world_.playScreen.sweepXPx, 0);
}

TEST_F(ExtraSequencesTest, AHeldLetterCountsOnceAndACompletionResetsEveryProgress) {
    GameState& s = world_.state;
    setLetter('G', true);
    // Five steps with G held down move the first sequence on by one letter, not by five.
    for (int frame = 0; frame < 5; ++frame) {
        extraSequenceStep(world_, &keys_);
    }
    setLetter('G', false);
    EXPECT_EQ(s.extraSequenceProgress[0], 1);
    type("S"); // starts the fourth sequence
    EXPECT_EQ(s.extraSequenceProgress[3], 1);
    // The S in between did not fit the first sequence but left its progress at 1, so these five
    // letters complete it. Completion then clears the other sequences too, including the fourth,
    // which was at 1.
    type("OLDEN");
    EXPECT_EQ(s.gameScore, kExtraSequencePoints);
    for (const std::int32_t progress : s.extraSequenceProgress) {
        EXPECT_EQ(progress, 0);
    }
}

TEST_F(ExtraSequencesTest, TheSweepCrossesTheScreenAndEnds) {
    GameState& s = world_.state;
    type(kExtraSequences[4]);
    ASSERT_EQ(s.sweepActive, 1);
    int ticks = 0;
    // The limit of 1000 ticks turns a sweep that does not end into a failed check instead of a
    // test that hangs.
    while (s.sweepActive == 1 && ticks < 1000) {
        stepFramesTick(world_.playScreen, s);
        ++ticks;
    }
    EXPECT_EQ(s.sweepActive, 0);
    // 849 / 7 is 121 in whole numbers, and 121 ticks reach only 847; the 122nd reaches 854 and
    // ends the sweep.
    EXPECT_EQ(ticks, (kSweepEndPx / kSweepStepPx) + 1) << "7 pixels a tick until past 849";
}

TEST_F(ExtraSequencesTest, TypedThroughTheFrameDuringAGameOnly) {
    installScreenHooks(world_);
    GameState& s = world_.state;
    // The input holds a pointer to keys_, so setLetter changes what the next frame sees. Each
    // letter takes two frames, one down and one up, as in type().
    auto typeThroughFrames = [&](std::string_view letters) {
        FrameInput input;
        input.keys = &keys_;
        for (const char letter : letters) {
            setLetter(letter, true);
            (void)gameFrame(world_, input, 0.016);
            setLetter(letter, false);
            (void)gameFrame(world_, input, 0.016);
        }
    };
    s.screenMode = kScreenModeTitle;
    typeThroughFrames(kExtraSequences[0]);
    EXPECT_EQ(s.gameScore, 0) << "on the title the letters mean nothing";
    s.screenMode = kScreenModeGame;
    s.menuPage = kMenuPageGame;
    // Cleared so that the bonus below comes from the letters typed in the game alone.
    s.extraSequenceProgress.fill(0);
    typeThroughFrames(kExtraSequences[0]);
    EXPECT_EQ(s.gameScore, kExtraSequencePoints);
}

} // namespace
} // namespace plorix
