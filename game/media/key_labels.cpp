/*
 * Finds and draws the name of the key bound to each label slot of a picture. A slot's key is
 * mapped to a play action, the action picks a code from the state's key codes, and that code's
 * index together with the slot's style picks the sheet cell. Nothing is kept between calls, so a
 * rebound key shows at the next draw.
 */
#include "game/media/key_labels.h"

#include "game/media/sheet_drawing.h"
#include "game/play/play_input.h"
#include "game/saved/key_bindings.h"

namespace plorix {

namespace labels = layout::key_labels;

namespace {

[[nodiscard]] PlayAction actionOf(labels::BoundKey key) {
    switch (key) {
    case labels::BoundKey::moveLeft:
        return PlayAction::moveLeft;
    case labels::BoundKey::moveRight:
        return PlayAction::moveRight;
    case labels::BoundKey::turn:
        return PlayAction::turn;
    case labels::BoundKey::turnOther:
        return PlayAction::turnOther;
    case labels::BoundKey::softDrop:
        return PlayAction::softDrop;
    case labels::BoundKey::hardDrop:
        return PlayAction::hardDrop;
    case labels::BoundKey::hold:
        return PlayAction::hold;
    case labels::BoundKey::pause:
        return PlayAction::pause;
    case labels::BoundKey::armTeeTurn:
        // Leaves the switch for the return below it, which also gives a value outside the
        // enumeration a defined result.
        break;
    }
    return PlayAction::armTeeTurn;
}

} // namespace

std::int32_t boundKeyCode(const GameState& state, labels::BoundKey key) {
    return playActionKeyCodes(state)[playActionIndex(actionOf(key))];
}

std::optional<layout::LayoutRect> boundKeyLabel(const GameState& state,
                                                const labels::KeySlot& slot) {
    const int index = gameKeyIndex(boundKeyCode(state, slot.key));
    // A negative index names no cell and must not reach labelSource.
    if (index < 0) {
        return std::nullopt;
    }
    return labels::labelSource(slot.style, index);
}

void drawKeyLabels(WindowsLayer::LPD3DXSPRITE sprite, WindowsLayer::IDirect3DTexture9* sheet,
                   const GameState& state, std::span<const labels::KeySlot> slots,
                   layout::LayoutPoint pictureAt) {
    if (sprite == nullptr || sheet == nullptr) {
        return;
    }
    for (const labels::KeySlot& slot : slots) {
        // An empty result skips only this slot; the remaining ones are still drawn.
        if (const std::optional<layout::LayoutRect> cell = boundKeyLabel(state, slot)) {
            drawCell(sprite, sheet, *cell, slot.onScreen(pictureAt).topLeft());
        }
    }
}

} // namespace plorix
