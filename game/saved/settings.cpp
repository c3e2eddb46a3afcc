#include "game/saved/settings.h"

#include "engine/assets/asset_manager.h"

#include <set>
#include <system_error>
#include <vector>
#include <yaml-cpp/yaml.h>

namespace plorix {
namespace {

constexpr std::string_view kDamagedSuffix = ".damaged";

/// The settings as a mapping. `damaged` when the text has content that
/// does not read as one mapping; the mapping then holds what its lines
/// still give, and `recoveredKeys` names those entries in their order.
struct SettingsDocument {
    YAML::Node mapping{YAML::NodeType::Map};
    bool damaged = false;
    std::vector<std::string> recoveredKeys;
};

// One line read on its own as `Key: value` with a scalar key and value;
// blanks and tabs before the key are left out, so a line indented too far
// or by a tab still counts. Nothing when the line is anything else.
std::optional<std::pair<YAML::Node, YAML::Node>> readEntryLine(std::string_view line) {
    const std::size_t start = line.find_first_not_of(" \t");
    if (start == std::string_view::npos || line[start] == '#') {
        return std::nullopt;
    }
    try {
        const YAML::Node node = YAML::Load(std::string(line.substr(start)));
        if (!node.IsMap() || node.size() != 1) {
            return std::nullopt;
        }
        const auto entry = *node.begin();
        if (!entry.first.IsScalar() || !entry.second.IsScalar()) {
            return std::nullopt;
        }
        return std::make_pair(entry.first, entry.second);
    } catch (const YAML::Exception&) {
        return std::nullopt;
    }
}

// The entries of a damaged text, line by line; the first of a key counts,
// as it does in a mapping that reads.
void recoverLines(const std::string& text, SettingsDocument& document) {
    std::set<std::string> seen;
    std::size_t begin = 0;
    while (begin <= text.size()) {
        std::size_t end = text.find('\n', begin);
        if (end == std::string::npos) {
            end = text.size();
        }
        std::string_view line(text.data() + begin, end - begin);
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        if (const auto entry = readEntryLine(line);
            entry && seen.insert(entry->first.Scalar()).second) {
            document.mapping[entry->first.Scalar()] = entry->second;
            document.recoveredKeys.push_back(entry->first.Scalar());
        }
        begin = end + 1;
    }
}

SettingsDocument parseSettings(const std::string& text) {
    SettingsDocument document;
    try {
        const YAML::Node root = YAML::Load(text);
        if (!root.IsDefined() || root.IsNull()) {
            return document; // empty, or comments only
        }
        if (root.IsMap()) {
            document.mapping = root;
            return document;
        }
    } catch (const YAML::Exception&) {
        // Read line by line below.
    }
    document.damaged = true;
    recoverLines(text, document);
    return document;
}

// The scalar under `key` of the settings file, or nothing.
std::optional<YAML::Node> readSettingScalar(const SaveStore& store, std::string_view key) {
    const std::optional<std::string> text = store.readFile(kSettingsFileName);
    if (!text) {
        return std::nullopt;
    }
    const SettingsDocument document = parseSettings(*text);
    try {
        const YAML::Node& mapping = document.mapping;
        const YAML::Node value = mapping[std::string(key)];
        if (value.IsDefined() && value.IsScalar()) {
            return value;
        }
    } catch (const YAML::Exception&) {
        // Treated as a missing key.
    }
    return std::nullopt;
}

const SettingEntry* entryFor(const YAML::Node& key, std::span<const SettingEntry> entries) {
    if (!key.IsScalar()) {
        return nullptr;
    }
    for (const SettingEntry& entry : entries) {
        if (key.Scalar() == entry.key) {
            return &entry;
        }
    }
    return nullptr;
}

// A new mapping with the entries of `old` in their order, the first of each
// key kept, every entry of `entries` set (in its old place, or after the
// others). Building a new mapping leaves nodes that other keys share
// through YAML aliases untouched.
YAML::Node withEntries(const YAML::Node& old, std::span<const SettingEntry> entries) {
    YAML::Node updated(YAML::NodeType::Map);
    std::set<std::string> placed;
    for (const auto& item : old) {
        const bool scalarKey = item.first.IsScalar();
        if (scalarKey && !placed.insert(item.first.Scalar()).second) {
            continue;
        }
        if (const SettingEntry* entry = entryFor(item.first, entries)) {
            updated[std::string(entry->key)] = std::to_string(entry->value);
        } else {
            updated[item.first] = item.second;
        }
    }
    for (const SettingEntry& entry : entries) {
        if (placed.insert(std::string(entry.key)).second) {
            updated[std::string(entry.key)] = std::to_string(entry.value);
        }
    }
    return updated;
}

std::string keyList(const std::vector<std::string>& keys) {
    std::string list;
    for (const std::string& key : keys) {
        list += list.empty() ? key : ", " + key;
    }
    return list;
}

// Keeps the damaged file beside it before it is replaced by what it still
// gives, and tells the player once. False when the copy could not be made:
// the damaged file must then stay as it is.
bool keepDamagedCopy(const SaveStore& store, const std::string& text,
                     const SettingsDocument& document) {
    const std::string path = store.fullPath(kSettingsFileName);
    const std::string copyPath = path + std::string(kDamagedSuffix);
    std::string copyNote = "the damaged file is kept as " + copyPath;
    if (store.service()->fileExists(copyPath)) {
        std::string earlier;
        store.service()->readTextFile(copyPath, earlier);
        if (earlier != text) {
            copyNote = "the damaged file is not kept, as " + copyPath + " holds an earlier one";
        }
    } else if (std::error_code why; !store.service()->writeTextFile(copyPath, text, &why)) {
        store.reportFailedSave(kSettingsFileName, "it is damaged, and its copy " + copyPath +
                                                      " could not be made (" + why.message() + ")");
        return false;
    }
    const std::string kept = document.recoveredKeys.empty()
                                 ? "no setting could be kept"
                                 : "the " + std::to_string(document.recoveredKeys.size()) +
                                       " settings that still read are kept (" +
                                       keyList(document.recoveredKeys) + ")";
    store.sayOnce("damaged: " + path,
                  "Plorix Blocks found " + path + " damaged: " + kept + "; " + copyNote + ".");
    return true;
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

std::optional<std::string> settingsTextWith(const SaveStore& store,
                                            std::span<const SettingEntry> entries) {
    if (!store.canWrite()) {
        return std::nullopt;
    }
    const bool inSaveFolder = store.service()->fileExists(store.fullPath(kSettingsFileName));
    const std::optional<std::string> current = store.readFile(kSettingsFileName);
    if (!current && inSaveFolder) {
        // Rewriting a file that could not be read would lose it.
        store.reportFailedSave(kSettingsFileName, "the file there cannot be read, so it is left");
        return std::nullopt;
    }
    const SettingsDocument document = parseSettings(current.value_or(std::string()));
    if (document.damaged && inSaveFolder && !keepDamagedCopy(store, *current, document)) {
        return std::nullopt;
    }
    try {
        YAML::Emitter out;
        out << withEntries(document.mapping, entries);
        if (!out.good()) {
            store.reportFailedSave(kSettingsFileName, out.GetLastError());
            return std::nullopt;
        }
        std::string emitted = out.c_str();
        emitted += '\n';
        return emitted;
    } catch (const YAML::Exception& error) {
        store.reportFailedSave(kSettingsFileName, error.what());
        return std::nullopt;
    }
}

bool writeSettingInt(const SaveStore& store, std::string_view key, std::int32_t value) {
    const SettingEntry entry{key, value};
    return writeSettingInts(store, {&entry, 1});
}

bool writeSettingInts(const SaveStore& store, std::span<const SettingEntry> entries) {
    const std::optional<std::string> text = settingsTextWith(store, entries);
    if (!text) {
        return false;
    }
    return store.writeFiles(
        {{kSettingsFileName, std::vector<std::uint8_t>(text->begin(), text->end())}}, "");
}

} // namespace plorix
