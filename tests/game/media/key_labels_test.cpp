// Which name a slot shows: the keys of a new game are the ones the
// generator's review screens show, an action whose key another action has
// taken shows none, and the name is the cell of the key-name sheet that
// holds the key's name. (The screens' tests show that each slot names the
// key play reads for its action.)

#include "game/media/key_labels.h"

#include <gtest/gtest.h>

namespace plorix {
namespace {

namespace labels = layout::key_labels;
using labels::BoundKey;

TEST(BoundKeyCodeTest, ANewGameHasTheKeysThePicturesAreReviewedWith) {
    const GameState state;
    for (int k = 0; k < labels::kBoundKeyCount; ++k) {
        const auto key = static_cast<BoundKey>(k);
        EXPECT_EQ(boundKeyCode(state, key), labels::shippedKeyCode(key)) << "key " << k;
    }
}

// The other turn, the hard drop and the upright T keep their key only
// while no bindable action has it; then they have none to be named.
TEST(BoundKeyCodeTest, AnActionWhoseKeyAnotherHasTakenHasNone) {
    struct Case {
        BoundKey key;
        std::int32_t GameState::*taker;
    };
    for (const Case& c : {Case{BoundKey::turnOther, &GameState::turnKeyCode},
                          Case{BoundKey::hardDrop, &GameState::holdKeyCode},
                          Case{BoundKey::armTeeTurn, &GameState::moveLeftKeyCode}}) {
        GameState state;
        state.*c.taker = labels::shippedKeyCode(c.key);
        EXPECT_EQ(boundKeyCode(state, c.key), -1) << "key " << static_cast<int>(c.key);
    }
}

TEST(BoundKeyLabelTest, TheCellOfTheBoundKeyInTheSlotsLookOrNoneForAKeyWithoutAName) {
    GameState state;
    const labels::KeySlot slot{BoundKey::pause, labels::LabelStyle::inLine, {40, 50}};
    state.pauseKeyCode = 5; // F, the sixteenth name of the game-key table
    EXPECT_EQ(boundKeyLabel(state, slot), labels::labelSource(labels::LabelStyle::inLine, 15));
    state.pauseKeyCode = 1000;
    EXPECT_FALSE(boundKeyLabel(state, slot).has_value());
}

} // namespace
} // namespace plorix
