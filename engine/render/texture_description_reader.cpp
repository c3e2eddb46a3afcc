/*
 * Turns a YAML description into catalogue content. The text is parsed, extended with its included
 * files and parsed again if there were any; then the image directory is scanned and the remaining
 * sections are applied in a fixed order, because each relies on names registered before it.
 * Sections write straight into the catalogue's maps. A malformed entry is passed over, while an
 * exception that escapes a section ends the reading and empties the maps.
 */
#include "engine/render/texture_description_reader.h"

#include "engine/assets/asset_manager.h"
#include "engine/render/image_texture.h"

#include <algorithm>
#include <exception>
#include <optional>
#include <unordered_set>
#include <vector>
#include <yaml-cpp/yaml.h>

namespace VoZerada {
namespace {

/// The image files a catalogue picks up from its directory.
constexpr const char* kImageFilter = "*.png,*.jpg,*.jpeg";

/// The map value under `key`; an undefined node (safe to query) when `node`
/// is no map or lacks the key.
YAML::Node child(const YAML::Node& node, const char* key) {
    if (node.IsMap()) {
        YAML::Node value = node[key];
        if (value.IsDefined()) {
            return value;
        }
    }
    return YAML::Node(YAML::NodeType::Undefined);
}

/// The four numbers of a rectangle, or nothing if any is not a number.
std::optional<ZuRect> readRect(const YAML::Node& item) {
    if (!item.IsSequence() || item.size() != 4) {
        return std::nullopt;
    }
    try {
        // `as<double>` throws on a non-number. Catching that here costs one rectangle, whereas an
        // exception reaching `read` would empty the catalogue.
        const auto edge = [&](std::size_t i) { return static_cast<float>(item[i].as<double>()); };
        return ZuRect(edge(0), edge(1), edge(2), edge(3));
    } catch (const YAML::Exception&) {
        return std::nullopt;
    }
}

} // namespace

ZuDescriptionStatus ZuTextureDescriptionReader::read(const std::string& text) {
    try {
        return readSections(text);
    } catch (const std::exception&) {
        // Not YAML (or too large to hold): the description counts as absent.
        catalogue_.clear();
        return ZuDescriptionStatus::Invalid;
    }
}

ZuDescriptionStatus ZuTextureDescriptionReader::readSections(std::string text) {
    YAML::Node root = YAML::Load(text);
    if (!root.IsMap()) {
        return ZuDescriptionStatus::Invalid;
    }
    // Includes are joined as text and the whole is parsed again, so sections of an included file
    // become keys of the same root map.
    if (appendIncludes(root, text)) {
        root = YAML::Load(text);
        if (!root.IsMap()) {
            return ZuDescriptionStatus::Invalid;
        }
    }
    // The scan comes first because aliases, groups, pickable textures and atlases are all resolved
    // against the textures it registers.
    const ZuDescriptionStatus scanned = scanDirectory(root);
    if (scanned != ZuDescriptionStatus::Read) {
        return scanned;
    }
    // Aliases come before the other sections, which may name a texture by its alias; atlas
    // rectangle names are also checked against them.
    readAliases(child(root, "TextureAliases"));
    readGroups(child(root, "TextureGroups"));
    readPickable(child(root, "PickableTextures"));
    readAtlases(child(root, "TextureAtlases"));
    return ZuDescriptionStatus::Read;
}

// Included files are appended as they are; they are not searched for
// further includes.
bool ZuTextureDescriptionReader::appendIncludes(const YAML::Node& root, std::string& text) const {
    const YAML::Node includes = child(root, "Includes");
    if (!includes.IsSequence()) {
        return false;
    }
    bool appended = false;
    for (const YAML::Node& item : includes) {
        if (!item.IsScalar() || item.Scalar().empty()) {
            continue;
        }
        std::string included;
        catalogue_.assets_->readAssetToString(item.Scalar(), included);
        if (!included.empty()) {
            // The line break keeps the files apart when one lacks a final newline: "a: 1" and "b:
            // 2" would otherwise join as "a: 1b: 2".
            text += '\n';
            text += included;
            appended = true;
        }
    }
    return appended;
}

ZuDescriptionStatus ZuTextureDescriptionReader::scanDirectory(const YAML::Node& root) {
    const YAML::Node directory = child(root, "TextureDirectory");
    if (!directory.IsDefined()) {
        // Without a directory no texture is added, yet reading goes on: atlases can still be
        // stored, with a null texture.
        catalogue_.textureDirectory_ = ZuTextureCatalogue::kIgnoreDirectory;
        return ZuDescriptionStatus::Read;
    }
    if (!directory.IsScalar()) {
        return ZuDescriptionStatus::Invalid;
    }
    std::string path = directory.Scalar();
    // "img" becomes "img/", so that `path + name` below forms a file path.
    if (!path.ends_with('/')) {
        path += '/';
    }
    catalogue_.textureDirectory_ = path;
    ZuAssetManager& assets = *catalogue_.assets_;
    if (!assets.isDirectory(path)) {
        return ZuDescriptionStatus::MissingDirectory;
    }
    // A missing value, or one that is not a boolean, means no recursion.
    const bool recursive = child(root, "SearchSubdirectoriesRecursively").as<bool>(false);
    std::vector<std::string> names;
    assets.listFiles(names, path, recursive, kImageFilter);
    assets.listDiskFiles(names, path, recursive, false, true, kImageFilter);
    for (const std::string& name : names) {
        // The texture is registered under the listed name, without the directory. If a name is
        // listed twice, the later texture replaces the earlier.
        catalogue_.addTexture(std::make_unique<ZuImageTexture>(
            &catalogue_, catalogue_.assets_, catalogue_.renderer_, name, path + name, ""));
    }
    return ZuDescriptionStatus::Read;
}

ZuTexture* ZuTextureDescriptionReader::resolve(const YAML::Node& item) const {
    if (!item.IsScalar() || item.Scalar().empty()) {
        return nullptr;
    }
    return catalogue_.find(item.Scalar());
}

// An alias names a texture, never another alias.
void ZuTextureDescriptionReader::readAliases(const YAML::Node& node) {
    if (!node.IsMap()) {
        return;
    }
    for (const auto& pair : node) {
        if (!pair.first.IsScalar() || !pair.second.IsScalar()) {
            continue;
        }
        const std::string& alias = pair.first.Scalar();
        const std::string& target = pair.second.Scalar();
        // The first declaration of an alias wins, and an alias cannot hide a texture name.
        if (alias.empty() || catalogue_.isAlias(alias) || catalogue_.isTextureName(alias) ||
            target.empty() || !catalogue_.isTextureName(target)) {
            continue;
        }
        catalogue_.aliases_[alias] = target;
        // With aliases "a" and then "b" for one texture, both stay usable in lookups, but this map
        // and the texture's own alias hold only "b".
        catalogue_.aliasOf_[target] = alias;
        catalogue_.textures_.at(target)->setAlias(alias);
    }
}

void ZuTextureDescriptionReader::readGroups(const YAML::Node& node) {
    if (!node.IsMap()) {
        return;
    }
    for (const auto& pair : node) {
        if (!pair.first.IsScalar() || !pair.second.IsSequence()) {
            continue;
        }
        const std::string& groupName = pair.first.Scalar();
        if (groupName.empty() || catalogue_.groups_.contains(groupName)) {
            continue;
        }
        std::vector<std::string> members;
        for (const YAML::Node& item : pair.second) {
            const ZuTexture* texture = resolve(item);
            // Members are compared by the texture's real name, so an alias and its target count
            // once: with "hero" standing for "hero.png", listing both gives the single member
            // "hero.png".
            if (texture != nullptr &&
                std::find(members.begin(), members.end(), texture->name()) == members.end()) {
                members.push_back(texture->name());
            }
        }
        // A group exists only once it has a member.
        if (!members.empty()) {
            catalogue_.groups_.emplace(groupName, std::move(members));
        }
    }
}

void ZuTextureDescriptionReader::readPickable(const YAML::Node& node) {
    if (!node.IsSequence()) {
        return;
    }
    std::vector<ZuTexture*> pickable;
    for (const YAML::Node& item : node) {
        ZuTexture* texture = resolve(item);
        if (texture != nullptr &&
            std::find(pickable.begin(), pickable.end(), texture) == pickable.end()) {
            pickable.push_back(texture);
        }
    }
    for (ZuTexture* texture : pickable) {
        // The flag takes effect when a surface is adopted, so setting it on a loaded texture would
        // not bring back pixels already freed.
        if (!texture->isLoaded() && !texture->keepsSurface()) {
            texture->setKeepSurface(true);
        }
    }
}

void ZuTextureDescriptionReader::readAtlases(const YAML::Node& node) {
    if (!node.IsMap()) {
        return;
    }
    for (const auto& pair : node) {
        if (!pair.first.IsScalar() || !pair.second.IsMap()) {
            continue;
        }
        const std::string& atlasName = pair.first.Scalar();
        if (atlasName.empty() || catalogue_.atlases_.contains(atlasName)) {
            continue;
        }
        // An unknown or missing texture gives null, and the atlas is kept all the same.
        ZuTextureAtlas atlas{atlasName, resolve(child(pair.second, "Texture")), {}};
        readAtlasRects(child(pair.second, "Rects"), atlas);
        catalogue_.atlases_.emplace(atlasName, std::move(atlas));
    }
}

// A rectangle name is unique across all atlases and never a texture name or
// an alias; the first atlas that declares it keeps it.
void ZuTextureDescriptionReader::readAtlasRects(const YAML::Node& node,
                                                ZuTextureAtlas& atlas) const {
    if (!node.IsMap()) {
        return;
    }
    for (const auto& pair : node) {
        if (!pair.first.IsScalar()) {
            continue;
        }
        const std::string& rectName = pair.first.Scalar();
        // `atlas` is not in the catalogue yet, so `isAtlasRectName` cannot see its rectangles; the
        // last test catches repeats within this atlas.
        if (rectName.empty() || catalogue_.isAlias(rectName) ||
            catalogue_.isTextureName(rectName) || catalogue_.isAtlasRectName(rectName) ||
            atlas.rects.contains(rectName)) {
            continue;
        }
        // A malformed rectangle does not claim its name, so a later atlas may still declare it.
        if (const std::optional<ZuRect> rect = readRect(pair.second)) {
            atlas.rects.emplace(rectName, *rect);
        }
    }
}

} // namespace VoZerada
