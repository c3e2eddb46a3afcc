// Which name a slot shows: the keys of a new game are the ones the
// generator's review screens show, and the name is the cell of the
// key-name sheet that holds the bound key's name. (The screens' tests show
// that each slot names the key play reads for its action.)

#include "game/media/key_labels.h"

#include <gtest/gtest.h>
#include <iterator>

namespace plorix {
namespace {

namespace labels = layout::key_labels;
using labels::BoundKey;

struct Field {
    BoundKey key;
    std::int32_t GameState::*code;
    const char* name;
};

constexpr Field kFields[] = {
    {BoundKey::moveLeft, &GameState::moveLeftKeyCode, "move left"},
    {BoundKey::moveRight, &GameState::moveRightKeyCode, "move right"},
    {BoundKey::turn, &GameState::turnKeyCode, "turn"},
    {BoundKey::turnOther, &GameState::turnOtherKeyCode, "other turn"},
    {BoundKey::softDrop, &GameState::dropKeyCode, "soft drop"},
    {BoundKey::hardDrop, &GameState::hardDropKeyCode, "hard drop"},
    {BoundKey::hold, &GameState::holdKeyCode, "hold"},
    {BoundKey::pause, &GameState::pauseKeyCode, "pause"},
};
static_assert(std::size(kFields) == labels::kBoundKeyCount);

TEST(BoundKeyCodeTest, ANewGameHasTheKeysThePicturesAreReviewedWith) {
    const GameState state;
    for (const Field& f : kFields) {
        EXPECT_EQ(boundKeyCode(state, f.key), labels::shippedKeyCode(f.key)) << f.name;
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
