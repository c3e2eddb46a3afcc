#pragma once
// Direct3D-style texture handles over the engine textures of the
// application's texture catalogue.

#include "windows_layer/unknown.h"
#include "windows_layer/value_types.h"

#include <cstdint>
#include <functional>

namespace VoZerada {
class ZuSpriteRenderer;
class ZuTexture;
class ZuTextureCatalogue;
} // namespace VoZerada

namespace WindowsLayer {

/// The drawing device: the application's sprite renderer (the one its
/// render context carries). Not owned by anything in the facade.
using LPDIRECT3DDEVICE9 = VoZerada::ZuSpriteRenderer*;

class IDirect3DBaseTexture9 : public IUnknown {
protected:
    IDirect3DBaseTexture9() = default;
    ~IDirect3DBaseTexture9() override = default;
};

/// What the game code holds its textures through.
class IDirect3DTexture9 : public IDirect3DBaseTexture9 {
protected:
    IDirect3DTexture9() = default;
    ~IDirect3DTexture9() override = default;
};
using LPDIRECT3DTEXTURE9 = IDirect3DTexture9*;

/// A handle to an engine texture owned by a catalogue. Creating a handle
/// through CreateTextureFromFile loads the texture; destroying any handle
/// (its last Release) unloads it, also for other handles to the same
/// texture, which then draw nothing until it is loaded again. The catalogue
/// must outlive the handle.
class IVoZeradaDirect3DTexture9 final : public IDirect3DTexture9 {
public:
    /// Count 1; `texture` belongs to `catalogue`; neither is owned.
    IVoZeradaDirect3DTexture9(VoZerada::ZuTexture* texture,
                              VoZerada::ZuTextureCatalogue* catalogue);

    [[nodiscard]] VoZerada::ZuTexture* engineTexture() const { return texture_; }
    [[nodiscard]] VoZerada::ZuTextureCatalogue* catalogue() const { return catalogue_; }
    /// When set, destroying the handle also removes (destroys) the texture
    /// in its catalogue; other handles to it must be released first.
    void setRemoveOnRelease(bool remove) { removeOnRelease_ = remove; }
    [[nodiscard]] bool removeOnRelease() const { return removeOnRelease_; }

    /// Decoding deferred to the first draw: `onFailure` (may be empty) is
    /// called once if that decode fails; the handle then draws nothing.
    void deferLoad(std::function<void()> onFailure);
    /// Before a draw: a deferred handle decodes its texture the first time.
    /// Every other handle, and every later draw, leaves the texture as it is.
    void loadIfDeferred();

private:
    /// Unloads the texture (and removes it when asked to).
    ~IVoZeradaDirect3DTexture9() override;

    VoZerada::ZuTexture* texture_;
    VoZerada::ZuTextureCatalogue* catalogue_;
    bool removeOnRelease_ = false;
    bool loadDeferred_ = false;
    std::function<void()> onDeferredFailure_;
};

/// Creates a handle for the catalogue texture named by `fileName`: the base
/// directory is stripped once from its start (exact bytes), the rest is
/// lower-cased and looked up (aliases resolve) in the catalogue given to
/// SetTextureCatalogue; the texture is loaded and a new handle with count 1
/// is stored in `*outTexture`. With `releaseFirst`, a handle already in
/// `*outTexture` is released and the pointer cleared first. `device`,
/// `colorKey` and `reserved` are ignored. 1 on success; 0 when an argument
/// is null, no catalogue is set or the name is not in it (then
/// `*outTexture` holds what the release step left). A texture whose file
/// fails to load still gets its handle; it draws nothing.
[[nodiscard]] std::int32_t CreateTextureFromFile(LPDIRECT3DDEVICE9 device, const char* fileName,
                                                 D3DCOLOR colorKey, std::int32_t reserved,
                                                 IDirect3DTexture9** outTexture, bool releaseFirst);

/// As CreateTextureFromFile with `releaseFirst`, but the picture is decoded
/// at the handle's first draw, not now: a picture no screen has shown yet
/// costs no start-up time and no memory. 1 when the name is in the
/// catalogue, its file's header gave a size and the file reads whole to its
/// end (checked without decoding, so a damaged file fails here as it would
/// have at once); 0 otherwise (the slot is then empty). A decode that still
/// fails at the first draw calls `onFailure`.
[[nodiscard]] std::int32_t CreateDeferredTextureFromFile(const char* fileName,
                                                         IDirect3DTexture9** outTexture,
                                                         std::function<void()> onFailure);

} // namespace WindowsLayer
