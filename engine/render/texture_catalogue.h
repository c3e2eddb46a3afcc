#pragma once
// A set of named textures described by a YAML file: one scanned image
// directory, aliases, groups, pickable textures and atlas rectangles.

#include "engine/render/rect.h"
#include "engine/render/texture.h"

#include <SDL.h>
#include <cstddef>
#include <memory>
#include <random>
#include <string>
#include <unordered_map>
#include <vector>

namespace VoZerada {

class ZuAssetManager;
class ZuRenderTargetTexture;

/// How reading the description ended.
enum class ZuDescriptionStatus {
    NotGiven,         ///< no asset manager, or neither a file nor a text
    Read,             ///< read; invalid entries inside were skipped
    Unreadable,       ///< the description file is missing or empty
    Invalid,          ///< not YAML, not a map, or a non-scalar "TextureDirectory"
    MissingDirectory, ///< "TextureDirectory" names no directory
};

/// A texture's whole image, registered for every scanned image and render
/// target.
struct ZuTextureRegion {
    std::string name;
    ZuTexture* texture = nullptr;
    ZuRect rect;
    std::string note;
};

/// Named rectangles within one texture.
struct ZuTextureAtlas {
    std::string name;
    ZuTexture* texture = nullptr; ///< null when the description named none
    std::unordered_map<std::string, ZuRect> rects;
};

/// Owns named textures and answers lookups by name (exact, case-sensitive).
/// Filled once at construction; afterwards only load states change and
/// render targets may be added. The asset manager and the renderer are not
/// owned and must outlive the catalogue. Nothing throws.
class ZuTextureCatalogue {
public:
    /// Marker stored as the texture directory when the description names none.
    static constexpr const char* kIgnoreDirectory = "<ignore-directory>";

    /// Reads the description from the archive file `descriptionFile`, or,
    /// when that is empty, from `descriptionText`. Without an asset manager,
    /// or with both strings empty, the catalogue starts empty. A description
    /// that is not YAML or not a map leaves the catalogue empty.
    ZuTextureCatalogue(ZuAssetManager* assets, SDL_Renderer* renderer,
                       const std::string& descriptionFile, const std::string& descriptionText);
    /// Unloads and destroys every texture.
    ~ZuTextureCatalogue();
    ZuTextureCatalogue(const ZuTextureCatalogue&) = delete;
    ZuTextureCatalogue& operator=(const ZuTextureCatalogue&) = delete;

    /// The texture registered under `name`, else the one its alias points
    /// to (one level only), else null.
    [[nodiscard]] ZuTexture* find(const std::string& name) const;
    /// Loads the texture `name` (or alias) when its size is known.
    void load(const std::string& name);
    void unload(const std::string& name);
    void loadAll();
    void unloadAll();
    /// The index-th texture in iteration order, or null past the end.
    [[nodiscard]] ZuTexture* textureAt(std::size_t index) const;
    [[nodiscard]] std::size_t textureCount() const { return textures_.size(); }

    /// False if `name` is empty, if `name` or `alias` is already a texture
    /// name or an alias, or if an atlas holds a rectangle of either name.
    [[nodiscard]] bool isNameFree(const std::string& name, const std::string& alias) const;
    /// Adds an unloaded render target of `width` × `height` pixels (depth 24)
    /// under `name` and, unless empty, `alias`. Null when a name is taken.
    ZuRenderTargetTexture* createRenderTarget(const std::string& name, const std::string& alias,
                                              int width, int height);
    /// `prefix` + "__generated__ID_" + as many random characters ('!' to
    /// '}') as needed for a free name; empty if none is found below 1024
    /// characters.
    [[nodiscard]] std::string generateName(const std::string& prefix);
    /// Destroys the texture registered under `name` (not an alias) and
    /// forgets every reference to it. False if there is none.
    bool remove(const std::string& name);

    [[nodiscard]] ZuDescriptionStatus descriptionStatus() const { return status_; }
    /// The scanned directory ending in '/', kIgnoreDirectory, or empty.
    [[nodiscard]] const std::string& textureDirectory() const { return textureDirectory_; }
    /// The texture names of a group, or null if there is no such group.
    [[nodiscard]] const std::vector<std::string>* group(const std::string& name) const;
    [[nodiscard]] const ZuTextureAtlas* atlas(const std::string& name) const;
    [[nodiscard]] const ZuTextureRegion* region(const std::string& name) const;
    /// The texture name `alias` stands for, or empty if it is no alias.
    [[nodiscard]] std::string aliasTarget(const std::string& alias) const;

private:
    friend class ZuTextureDescriptionReader;

    void clear();
    [[nodiscard]] bool isTextureName(const std::string& name) const;
    [[nodiscard]] bool isAlias(const std::string& name) const;
    [[nodiscard]] bool isAtlasRectName(const std::string& name) const;
    void addTexture(std::unique_ptr<ZuTexture> texture);

    ZuAssetManager* assets_;
    SDL_Renderer* renderer_;
    std::string textureDirectory_;
    std::unordered_map<std::string, std::unique_ptr<ZuTexture>> textures_;
    std::unordered_map<std::string, ZuTextureRegion> regions_;
    std::unordered_map<std::string, std::string> aliases_;
    std::unordered_map<std::string, std::string> aliasOf_;
    std::unordered_map<std::string, std::vector<std::string>> groups_;
    std::unordered_map<std::string, ZuTextureAtlas> atlases_;
    ZuDescriptionStatus status_ = ZuDescriptionStatus::NotGiven;
    std::minstd_rand nameRandom_;
};

} // namespace VoZerada
