/*
 * Stores named textures together with the aliases, groups, regions and atlases that refer to them.
 * The constructor obtains the description text and lets a reader fill the maps; later calls look
 * textures up, change their load state, or add and remove them. The texture map alone owns the
 * objects, and the other maps hold names or raw pointers, so removing a texture has to clean them
 * too. New render targets pass one shared check that keeps names, aliases and atlas rectangle
 * names apart.
 */
#include "engine/render/texture_catalogue.h"

#include "engine/assets/asset_manager.h"
#include "engine/render/render_target_texture.h"
#include "engine/render/texture_description_reader.h"

#include <algorithm>
#include <iterator>

namespace VoZerada {
namespace {

constexpr const char* kGeneratedInfix = "__generated__ID_";
constexpr std::size_t kMaxGeneratedNameLength = 1024;
/// Generated names use the printable characters '!' (33) to '}' (125).
constexpr int kFirstNameChar = 33;
constexpr int kNameCharCount = 93;

} // namespace

ZuTextureCatalogue::ZuTextureCatalogue(ZuAssetManager* assets, SDL_Renderer* renderer,
                                       const std::string& descriptionFile,
                                       const std::string& descriptionText)
    : assets_(assets), renderer_(renderer) {
    if (assets_ == nullptr || (descriptionFile.empty() && descriptionText.empty())) {
        return;
    }
    std::string text = descriptionText;
    if (!descriptionFile.empty()) {
        // A given file wins over the text: the text is dropped first, so a failed read does not
        // fall back to it.
        text.clear();
        assets_->readAssetToString(descriptionFile, text);
        if (text.empty()) {
            status_ = ZuDescriptionStatus::Unreadable;
            return;
        }
    }
    status_ = ZuTextureDescriptionReader(*this).read(text);
}

ZuTextureCatalogue::~ZuTextureCatalogue() {
    unloadAll();
    clear();
}

// The status and the directory string stay as they are. The reader also calls this to discard a
// half-filled catalogue.
void ZuTextureCatalogue::clear() {
    // Textures go first: every other map only refers to them.
    textures_.clear();
    regions_.clear();
    aliases_.clear();
    aliasOf_.clear();
    groups_.clear();
    atlases_.clear();
}

ZuTexture* ZuTextureCatalogue::find(const std::string& name) const {
    if (const auto texture = textures_.find(name); texture != textures_.end()) {
        return texture->second.get();
    }
    if (const auto alias = aliases_.find(name); alias != aliases_.end()) {
        if (const auto target = textures_.find(alias->second); target != textures_.end()) {
            return target->second.get();
        }
    }
    return nullptr;
}

void ZuTextureCatalogue::load(const std::string& name) {
    if (ZuTexture* texture = find(name)) {
        texture->load(true);
    }
}

void ZuTextureCatalogue::unload(const std::string& name) {
    if (ZuTexture* texture = find(name)) {
        texture->unload();
    }
}

void ZuTextureCatalogue::loadAll() {
    for (auto& [name, texture] : textures_) {
        texture->load(true);
    }
}

void ZuTextureCatalogue::unloadAll() {
    for (auto& [name, texture] : textures_) {
        texture->unload();
    }
}

ZuTexture* ZuTextureCatalogue::textureAt(std::size_t index) const {
    if (index >= textures_.size()) {
        return nullptr;
    }
    // Walks from the first element, so the cost grows with the index. Adding a texture can rehash
    // the map and change which texture an index means.
    return std::next(textures_.begin(), static_cast<std::ptrdiff_t>(index))->second.get();
}

bool ZuTextureCatalogue::isTextureName(const std::string& name) const {
    return textures_.contains(name);
}

bool ZuTextureCatalogue::isAlias(const std::string& name) const {
    return aliases_.contains(name);
}

bool ZuTextureCatalogue::isAtlasRectName(const std::string& name) const {
    return std::any_of(atlases_.begin(), atlases_.end(),
                       [&](const auto& atlas) { return atlas.second.rects.contains(name); });
}

// An empty `alias` means there is none; the reader stores no empty alias or rectangle name that it
// could collide with.
bool ZuTextureCatalogue::isNameFree(const std::string& name, const std::string& alias) const {
    if (name.empty() || isTextureName(name) || isAlias(name) || isTextureName(alias) ||
        isAlias(alias)) {
        return false;
    }
    return !isAtlasRectName(name) && !isAtlasRectName(alias);
}

void ZuTextureCatalogue::addTexture(std::unique_ptr<ZuTexture> texture) {
    const std::string name = texture->name();
    // The region is built before the move below empties `texture`. For a repeated name this also
    // points the region at the new texture before the old one is destroyed.
    regions_[name] = ZuTextureRegion{name, texture.get(), texture->bounds(), {}};
    // A later texture of the same name replaces the earlier one.
    textures_[name] = std::move(texture);
}

ZuRenderTargetTexture* ZuTextureCatalogue::createRenderTarget(const std::string& name,
                                                              const std::string& alias, int width,
                                                              int height) {
    if (!isNameFree(name, alias)) {
        return nullptr;
    }
    auto target =
        std::make_unique<ZuRenderTargetTexture>(this, renderer_, name, alias, width, height, 24);
    ZuRenderTargetTexture* result = target.get();
    addTexture(std::move(target));
    if (!alias.empty()) {
        aliases_[alias] = name;
        aliasOf_[name] = alias;
    }
    return result;
}

std::string ZuTextureCatalogue::generateName(const std::string& prefix) {
    std::string name = prefix + kGeneratedInfix;
    // Picks 0 to 92, which added to 33 gives the codes 33 to 125. The generator starts from its
    // default seed, so each new catalogue repeats the same sequence.
    std::uniform_int_distribution<int> pick(0, kNameCharCount - 1);
    // The infix has 16 characters, so a prefix of 1008 or more already reaches 1024 and the result
    // is empty. A returned name is not reserved; it stays free until something registers it.
    while (name.size() < kMaxGeneratedNameLength) {
        name += static_cast<char>(kFirstNameChar + pick(nameRandom_));
        if (isNameFree(name, "")) {
            return name;
        }
    }
    return {};
}

bool ZuTextureCatalogue::remove(const std::string& name) {
    const auto found = textures_.find(name);
    if (found == textures_.end()) {
        return false;
    }
    const ZuTexture* texture = found->second.get();
    std::erase_if(regions_, [&](const auto& entry) { return entry.second.texture == texture; });
    std::erase_if(aliases_, [&](const auto& entry) { return entry.second == name; });
    aliasOf_.erase(name);
    for (auto& [groupName, members] : groups_) {
        std::erase(members, name);
    }
    // An emptied group is dropped, so `group` returns null for it and not an empty list.
    std::erase_if(groups_, [](const auto& entry) { return entry.second.empty(); });
    for (auto& [atlasName, atlas] : atlases_) {
        // The atlas keeps its rectangles without a texture, and their names still count as taken.
        if (atlas.texture == texture) {
            atlas.texture = nullptr;
        }
    }
    // Erased last and by iterator: the steps above still compare the pointer, and `name` may refer
    // to the texture's own string.
    textures_.erase(found);
    return true;
}

const std::vector<std::string>* ZuTextureCatalogue::group(const std::string& name) const {
    const auto found = groups_.find(name);
    return found == groups_.end() ? nullptr : &found->second;
}

const ZuTextureAtlas* ZuTextureCatalogue::atlas(const std::string& name) const {
    const auto found = atlases_.find(name);
    return found == atlases_.end() ? nullptr : &found->second;
}

const ZuTextureRegion* ZuTextureCatalogue::region(const std::string& name) const {
    const auto found = regions_.find(name);
    return found == regions_.end() ? nullptr : &found->second;
}

std::string ZuTextureCatalogue::aliasTarget(const std::string& alias) const {
    const auto found = aliases_.find(alias);
    return found == aliases_.end() ? std::string{} : found->second;
}

} // namespace VoZerada
