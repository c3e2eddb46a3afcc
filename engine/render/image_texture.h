#pragma once
// A texture decoded from a PNG, JPEG or WebP file in the asset archive or on
// disk.

#include "engine/render/texture.h"

#include <SDL.h>
#include <string>

namespace VoZerada {

class ZuAssetManager;

/// An image texture. Its size is read from the file's first bytes at
/// construction (nothing is decoded); `load` decodes the file, converts it to
/// 32-bit RGBA and uploads it. The asset manager (may be null: disk only) is
/// not owned and must outlive the texture.
class ZuImageTexture final : public ZuTexture {
public:
    /// `path` is looked up in the archive first, then on disk; an empty path
    /// leaves the size unset.
    ZuImageTexture(ZuTextureCatalogue* owner, ZuAssetManager* assets, SDL_Renderer* renderer,
                   std::string name, std::string path, std::string alias);

    /// Decodes and uploads. Refuses (stays unloaded) a file that does not
    /// decode, or whose decoded size differs from its header's. After a
    /// successful decode `bitsPerPixel` is the decoded surface's depth.
    void load(bool requireKnownSize) override;
    /// Reads the whole file; false when it cannot be opened or its PNG
    /// chunks are not whole (see pngChunksWhole).
    [[nodiscard]] bool fileLooksWhole() const override;

    [[nodiscard]] const std::string& path() const { return path_; }

private:
    void readHeader();
    /// The file's first `maxBytes` bytes (all when negative), from the
    /// archive or else the disk.
    [[nodiscard]] SDL_RWops* openStream(Sint64 maxBytes) const;
    [[nodiscard]] SDL_Surface* decode() const;

    ZuAssetManager* assets_;
    std::string path_;
};

} // namespace VoZerada
