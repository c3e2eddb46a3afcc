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
// The upright-T turn's fixed key gives way to a bound action; the other
// turn and the hard drop are bound like the rest and name their own key.
TEST(BoundKeyCodeTest, TheFixedKeyTakenByAnActionHasNoneAndBoundKeysFollowTheirBinding) {
    constexpr std::int32_t kLetterJ = 9;
    GameState state;
    state.moveLeftKeyCode = labels::shippedKeyCode(BoundKey::armTeeTurn);
    EXPECT_EQ(boundKeyCode(state, BoundKey::armTeeTurn), -1);
    state.turnOtherKeyCode = kLetterJ;
    EXPECT_EQ(boundKeyCode(state, BoundKey::turnOther), kLetterJ);
    state.hardDropKeyCode = labels::shippedKeyCode(BoundKey::hold);
    state.holdKeyCode = labels::shippedKeyCode(BoundKey::hardDrop);
    EXPECT_EQ(boundKeyCode(state, BoundKey::hardDrop), labels::shippedKeyCode(BoundKey::hold));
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
