#include "game/frontend/settings.h"

#include "engine/assets/asset_manager.h"

#include <optional>
#include <yaml-cpp/yaml.h>

namespace plorix {
namespace {

// The whole settings file, or nothing when it is missing or unreadable.
// `readTextFile` leaves its output alone when the read fails, so a text
// that is still the marker tells a failed read from an empty file.
std::optional<std::string> readSettingsText(const SaveStore& store) {
    if (!store.hasService()) {
        return std::nullopt;
    }
    const std::string path = store.fullPath(kSettingsFileName);
    if (!store.service()->fileExists(path)) {
        return std::nullopt;
    }
    static const std::string kReadFailed = "__<internal-error>__";
    std::string text = kReadFailed;
    store.service()->readTextFile(path, text);
    if (text == kReadFailed) {
        return std::nullopt;
    }
    return text;
}

// The root mapping of `text`, or nothing when the text does not parse or
// its root is anything but a mapping.
std::optional<YAML::Node> parseRootMapping(const std::string& text) {
    try {
        YAML::Node root = YAML::Load(text);
        if (root.IsDefined() && root.IsMap()) {
            return root;
        }
    } catch (const YAML::Exception&) {
        // A malformed file reads like a missing one.
    }
    return std::nullopt;
}

// The scalar under `key` of the settings file, or nothing.
std::optional<YAML::Node> readSettingScalar(const SaveStore& store, std::string_view key) {
    const std::optional<std::string> text = readSettingsText(store);
    if (!text) {
        return std::nullopt;
    }
    const std::optional<YAML::Node> root = parseRootMapping(*text);
    if (!root) {
        return std::nullopt;
    }
    try {
        const YAML::Node& mapping = *root;
        const YAML::Node value = mapping[std::string(key)];
        if (value.IsDefined() && value.IsScalar()) {
            return value;
        }
    } catch (const YAML::Exception&) {
        // Treated as a missing key.
    }
    return std::nullopt;
}

bool isKey(const YAML::Node& node, std::string_view key) {
    return node.IsScalar() && node.Scalar() == key;
}

// A new mapping with the entries of `old` in their order, the entry `key`
// (wherever it stood) holding `valueText`. Building a new mapping leaves
// nodes that other keys share through YAML aliases untouched.
YAML::Node withEntry(const std::optional<YAML::Node>& old, std::string_view key,
                     const std::string& valueText) {
    YAML::Node updated(YAML::NodeType::Map);
    bool placed = false;
    if (old) {
        for (const auto& entry : *old) {
            if (isKey(entry.first, key)) {
                if (!placed) {
                    updated[std::string(key)] = valueText;
                    placed = true;
                }
                continue;
            }
            updated[entry.first] = entry.second;
        }
    }
    if (!placed) {
        updated[std::string(key)] = valueText;
    }
    return updated;
}

} // namespace

std::int32_t readSettingInt(const SaveStore& store, std::string_view key,
                            std::int32_t defaultValue) {
    const std::optional<YAML::Node> value = readSettingScalar(store, key);
    if (!value) {
        return defaultValue;
    }
    try {
        return value->as<std::int32_t>();
    } catch (const YAML::Exception&) {
        // Not an integer, or out of range: the default stands.
        return defaultValue;
    }
}

std::string readSettingText(const SaveStore& store, std::string_view key,
                            std::string_view defaultText, std::size_t bufferSizeBytes) {
    const std::optional<YAML::Node> value = readSettingScalar(store, key);
    if (!value || value->Scalar().size() >= bufferSizeBytes) {
        return std::string(defaultText);
    }
    return value->Scalar();
}

bool writeSettingInt(const SaveStore& store, std::string_view key, std::int32_t value) {
    if (!store.hasService()) {
        return false;
    }
    const std::string path = store.fullPath(kSettingsFileName);
    std::string text;
    if (store.service()->fileExists(path)) {
        const std::optional<std::string> current = readSettingsText(store);
        if (!current) {
            // Rewriting a file that could not be read would lose it.
            return false;
        }
        text = *current;
    }
    try {
        const YAML::Node updated = withEntry(parseRootMapping(text), key, std::to_string(value));
        YAML::Emitter out;
        out << updated;
        if (!out.good()) {
            return false;
        }
        std::string emitted = out.c_str();
        emitted += '\n';
        return store.service()->writeTextFile(path, emitted);
    } catch (const YAML::Exception&) {
        return false;
    }
}

} // namespace plorix
