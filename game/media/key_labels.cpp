#include "game/media/key_labels.h"

#include "game/media/sheet_drawing.h"
#include "game/saved/key_bindings.h"

namespace plorix {

namespace labels = layout::key_labels;

std::int32_t boundKeyCode(const GameState& state, labels::BoundKey key) {
    switch (key) {
    case labels::BoundKey::moveLeft:
        return state.moveLeftKeyCode;
    case labels::BoundKey::moveRight:
        return state.moveRightKeyCode;
    case labels::BoundKey::turn:
        return state.turnKeyCode;
    case labels::BoundKey::turnOther:
        return state.turnOtherKeyCode;
    case labels::BoundKey::softDrop:
        return state.dropKeyCode;
    case labels::BoundKey::hardDrop:
        return state.hardDropKeyCode;
    case labels::BoundKey::hold:
        return state.holdKeyCode;
    case labels::BoundKey::pause:
        return state.pauseKeyCode;
    }
    return -1;
}

std::optional<layout::LayoutRect> boundKeyLabel(const GameState& state,
                                                const labels::KeySlot& slot) {
    const int index = gameKeyIndex(boundKeyCode(state, slot.key));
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
        if (const std::optional<layout::LayoutRect> cell = boundKeyLabel(state, slot)) {
            drawCell(sprite, sheet, *cell, slot.onScreen(pictureAt).topLeft());
        }
    }
}

} // namespace plorix
