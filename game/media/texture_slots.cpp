/*
 * Fills, names and empties texture slots through the facade. Loading completes the file name to a
 * full path and hands the facade the slot's address to fill, either at once or with decoding put
 * off until the first draw. Release nulls the slot it is given, so releasing everything can safely
 * be repeated.
 */
#include "game/media/texture_slots.h"

#include "engine/render/texture.h"
#include "game/media/failure_report.h"
#include "windows_layer/facade_context.h"
#include "windows_layer/sprite.h"

#include <string>

namespace plorix {

std::array<TextureSlots::Handle*, kTextureSlotCount> TextureSlots::all() {
    constexpr std::size_t kSingleSlots = kTextureSlotCount - kStonePictureCount;
    // Stone entries stay null until the loop below fills them from index 28. A new single slot
    // needs both an entry here and a higher 28 in kTextureSlotCount: without the entry a null
    // pointer remains, which releaseTextureSlots would dereference.
    std::array<Handle*, kTextureSlotCount> slots{
        &screenPicture, &menuHighlights,     &wellPicture,  &pausePicture,    &extrasPicture,
        &titleAnimA,    &titleAnimB,         &titleAnimC,   &titleAnimD,      &boardPicture,
        &screenText,    &screenText2,        &bonusPicture, &fontPicture,     &tilesPicture,
        &helpPicture,   &helpContentPicture, &stoneSheet,   &tutorialPicture, &keysSheet,
        &keyLabels,     &highscoreModes,     &modeGoals,    &rubbleFaces,     &endCard,
        &questionCards, &languageSwitch,     &playWords};
    for (std::size_t i = 0; i < kStonePictureCount; ++i) {
        slots[kSingleSlots + i] = &stonePicture[i];
    }
    return slots;
}

bool loadTexture(std::string_view fileName, WindowsLayer::D3DCOLOR colourKey,
                 TextureSlots::Handle& slot) {
    const std::string fullPath = WindowsLayer::MakeFullPath(fileName);
    releaseTexture(slot);
    const WindowsLayer::LPD3DXSPRITE sprite = WindowsLayer::GetCurrentSprite();
    const WindowsLayer::LPDIRECT3DDEVICE9 device = sprite != nullptr ? sprite->device() : nullptr;
    return WindowsLayer::CreateTextureFromFile(device, fullPath.c_str(), colourKey, 0, &slot,
                                               true) == 1;
}

bool deferTexture(std::string_view fileName, TextureSlots::Handle& slot,
                  std::string_view failureText) {
    const std::string fullPath = WindowsLayer::MakeFullPath(fileName);
    // The callback owns a copy of the text because it can run long after the caller's view has
    // expired.
    return WindowsLayer::CreateDeferredTextureFromFile(
               fullPath.c_str(), &slot,
               [text = std::string(failureText)] { reportFailure(text); }) == 1;
}

std::string pictureInSlot(TextureSlots::Handle slot) {
    // The cast of a null slot yields null, so empty slots take the same early return as handles of
    // another type.
    const auto* handle = dynamic_cast<const WindowsLayer::IVoZeradaDirect3DTexture9*>(slot);
    if (handle == nullptr || handle->engineTexture() == nullptr) {
        return {};
    }
    return handle->engineTexture()->name();
}

void releaseTexture(TextureSlots::Handle& slot) {
    if (slot != nullptr) {
        slot->Release();
        slot = nullptr;
    }
}

void releaseTextureSlots(TextureSlots& slots) {
    for (TextureSlots::Handle* slot : slots.all()) {
        releaseTexture(*slot);
    }
}

} // namespace plorix
