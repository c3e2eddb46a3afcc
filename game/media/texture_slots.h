#pragma once
// The game's texture slots: named places that each hold one facade texture
// handle (or none), filled by loadTexture. A slot is always released before
// it is loaded again, so a slot never leaks the texture it held.

#include "game/layout/sheet_layout.h"
#include "windows_layer/texture.h"
#include "windows_layer/value_types.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace plorix {

/// Colour key passed with the symbol sheet ("tiles1"); every other picture
/// passes the magenta key of play_services.h. The facade ignores both:
/// transparency comes from the pictures themselves.
inline constexpr WindowsLayer::D3DCOLOR kBlackColourKey = 0xFF000000;

/// Stone pictures 0 to 6 (0 to 5 are the frames of the animated tiles).
inline constexpr std::size_t kStonePictureCount = layout::stones::kStonePictures;

/// Slots in all: twenty-eight single ones and the stone pictures.
inline constexpr std::size_t kTextureSlotCount = 28 + kStonePictureCount;

/// Every texture slot of the front end. Each holds a handle with its own
/// count of 1 (released once by releaseTexture), or null.
struct TextureSlots {
    using Handle = WindowsLayer::IDirect3DTexture9*;

    /// The title picture, then page pictures, the play screen's frame and
    /// the peg-board picture.
    Handle screenPicture = nullptr;
    Handle menuHighlights = nullptr;
    /// The well's backdrop.
    Handle wellPicture = nullptr;
    /// The pause picture, or the game-over picture once a game is lost.
    Handle pausePicture = nullptr;
    /// The particle sheet.
    Handle extrasPicture = nullptr;
    Handle titleAnimA = nullptr;
    Handle titleAnimB = nullptr;
    Handle titleAnimC = nullptr;
    Handle titleAnimD = nullptr;
    Handle boardPicture = nullptr;
    /// Two handles of the same interface sheet.
    Handle screenText = nullptr;
    Handle screenText2 = nullptr;
    Handle bonusPicture = nullptr;
    Handle fontPicture = nullptr;
    /// The symbol sheet: name-entry panel, glyph and digit strips, buttons.
    Handle tilesPicture = nullptr;
    Handle helpPicture = nullptr;
    Handle helpContentPicture = nullptr;
    std::array<Handle, kStonePictureCount> stonePicture{};
    Handle stoneSheet = nullptr;
    Handle tutorialPicture = nullptr;
    /// The key-binding page's sheet; also the lit "Keys" control of the
    /// options page.
    Handle keysSheet = nullptr;
    /// The names of the keys, set into the slots pictures leave for the
    /// bound keys.
    Handle keyLabels = nullptr;
    /// The highscore page's mode names and lit arrows.
    Handle highscoreModes = nullptr;
    /// The play screen's mode names and goal lines.
    Handle modeGoals = nullptr;
    /// Dig Out's rubble faces.
    Handle rubbleFaces = nullptr;
    /// The card that ends a game, and the cells the game sets into it.
    Handle endCard = nullptr;
    /// The question cards (leave the game, quit) and their lit buttons.
    Handle questionCards = nullptr;
    /// The options page's language switch, each language chosen, plain and lit.
    Handle languageSwitch = nullptr;
    /// The words the play screen sets over its frame and banners.
    Handle playWords = nullptr;

    /// Every slot, for releasing them all.
    [[nodiscard]] std::array<Handle*, kTextureSlotCount> all();
};

/// Loads the picture `fileName` into `slot`: the name is completed with the
/// save-folder prefix (MakeFullPath), the slot's texture is released, and
/// the facade strips the prefix again, lower-cases the name and looks it up
/// in the texture catalogue. True when the slot now holds the picture;
/// false (the slot empty) when the catalogue has no such picture.
bool loadTexture(std::string_view fileName, WindowsLayer::D3DCOLOR colourKey,
                 TextureSlots::Handle& slot);

/// As loadTexture, but the picture is decoded when the slot is first drawn:
/// for pictures the first screen does not show. False (the slot empty) when
/// the catalogue has no such picture or cannot read its size; a decode that
/// fails at the first draw reports `failureText` and the slot draws nothing.
bool deferTexture(std::string_view fileName, TextureSlots::Handle& slot,
                  std::string_view failureText);

/// The catalogue name of the picture in `slot` (lower case, as the
/// catalogue holds it); empty for an empty slot.
[[nodiscard]] std::string pictureInSlot(TextureSlots::Handle slot);

/// Releases the texture in `slot`, if any, and empties the slot.
void releaseTexture(TextureSlots::Handle& slot);

/// Releases every slot.
void releaseTextureSlots(TextureSlots& slots);

} // namespace plorix
