#pragma once
// Reads a texture catalogue's YAML description into the catalogue.

#include "engine/render/texture_catalogue.h"

#include <string>

namespace YAML {
class Node;
}

namespace VoZerada {

/// Fills a catalogue from its description, one section after another.
/// Entries that are not of the expected shape are skipped one by one.
class ZuTextureDescriptionReader {
public:
    explicit ZuTextureDescriptionReader(ZuTextureCatalogue& catalogue) : catalogue_(catalogue) {}

    /// Reads `text` (the description) and returns how that ended. Never
    /// throws; on any parse error the catalogue is emptied.
    ZuDescriptionStatus read(const std::string& text);

private:
    ZuDescriptionStatus readSections(std::string text);
    [[nodiscard]] bool appendIncludes(const YAML::Node& root, std::string& text) const;
    ZuDescriptionStatus scanDirectory(const YAML::Node& root);
    void readAliases(const YAML::Node& node);
    void readGroups(const YAML::Node& node);
    void readPickable(const YAML::Node& node);
    void readAtlases(const YAML::Node& node);
    void readAtlasRects(const YAML::Node& node, ZuTextureAtlas& atlas) const;
    /// The texture `name` resolves to when it is a non-empty texture name or
    /// alias, else null.
    [[nodiscard]] ZuTexture* resolve(const YAML::Node& item) const;

    ZuTextureCatalogue& catalogue_;
};

} // namespace VoZerada
