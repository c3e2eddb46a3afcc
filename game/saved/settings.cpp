#include "game/saved/settings.h"

#include "engine/assets/asset_manager.h"

#include <atomic>
#include <filesystem>
#include <set>
#include <system_error>
#include <unordered_map>
#include <utility>
#include <vector>
#include <yaml-cpp/yaml.h>

namespace plorix {

/// The settings as read: every scalar by key, and what a write starts from.
struct SettingsDocument {
    /// The first scalar of each key; nothing for a key whose value is no
    /// scalar (a null, a sequence, a mapping).
    std::unordered_map<std::string, std::optional<std::string>> scalars;
    /// True when every entry was a plain `Key: value` line: the entries are
    /// then written back as such lines, in `plainEntries`.
    bool plain = true;
    std::vector<std::pair<std::string, std::string>> plainEntries;
    /// Otherwise the mapping as parsed, or as salvaged from a damaged text.
    YAML::Node mapping{YAML::NodeType::Map};
    /// The text has content that does not read as one mapping; `mapping`
    /// holds what it still gives, `recoveredKeys` names those in order.
    bool damaged = false;
    std::vector<std::string> recoveredKeys;
};

namespace {

constexpr std::string_view kDamagedSuffix = ".damaged";
/// More copies than this are not made: the file then stays as it is.
constexpr int kDamagedCopiesMax = 1000;
/// The keys named in a message; the rest are counted.
constexpr std::size_t kKeysNamedMax = 12;

std::atomic<std::uint64_t> parseCount{0};

namespace fs = std::filesystem;

bool isKeyChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

// A scalar YAML reads exactly as written, as a plain value: letters,
// digits and `_ . / + -`, not opening with an indicator, and no null word.
bool isPlainValue(std::string_view value) {
    if (value.empty() || value == "null" || value == "Null" || value == "NULL") {
        return false;
    }
    for (const char c : value) {
        if (!isKeyChar(c) && c != '.' && c != '/' && c != '+' && c != '-') {
            return false;
        }
    }
    const char first = value.front();
    if (first == '-' || first == '+') {
        return value.size() > 1 && isDigit(value[1]);
    }
    return first != '.';
}

enum class LineKind { nothing, entry, other };

struct PlainLine {
    LineKind kind = LineKind::other;
    std::string_view key;
    std::string_view value;
};

// One line as the quick reader sees it: blank or a comment, an unindented
// `Key: value` with a plain key and value, or anything else (left to YAML).
PlainLine readPlainLine(std::string_view line) {
    if (!line.empty() && line.back() == '\r') {
        line.remove_suffix(1);
    }
    const std::size_t start = line.find_first_not_of(" \t");
    if (start == std::string_view::npos || line[start] == '#') {
        return {LineKind::nothing, {}, {}};
    }
    std::size_t keyEnd = 0;
    while (keyEnd < line.size() && isKeyChar(line[keyEnd])) {
        ++keyEnd;
    }
    if (keyEnd == 0 || keyEnd + 2 > line.size() || line[keyEnd] != ':' || line[keyEnd + 1] != ' ') {
        return {};
    }
    std::string_view value = line.substr(keyEnd + 2);
    value.remove_prefix(std::min(value.find_first_not_of(' '), value.size()));
    while (!value.empty() && value.back() == ' ') {
        value.remove_suffix(1);
    }
    if (!isPlainValue(value)) {
        return {};
    }
    return {LineKind::entry, line.substr(0, keyEnd), value};
}

// Calls `each` with every line of `text`, without its line break.
template <typename Each> void forEachLine(std::string_view text, Each&& each) {
    std::size_t begin = 0;
    while (begin <= text.size()) {
        std::size_t end = text.find('\n', begin);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        each(text.substr(begin, end - begin));
        begin = end + 1;
    }
}

// The whole text as plain lines, or nothing when any line is not one. A
// settings file the game wrote itself always reads here, without YAML.
std::optional<SettingsDocument> readPlainDocument(std::string_view text) {
    SettingsDocument document;
    bool plain = true;
    forEachLine(text, [&](std::string_view line) {
        if (!plain) {
            return;
        }
        const PlainLine read = readPlainLine(line);
        if (read.kind == LineKind::other) {
            plain = false;
        } else if (read.kind == LineKind::entry) {
            document.plainEntries.emplace_back(read.key, read.value);
            document.scalars.try_emplace(std::string(read.key), std::string(read.value));
        }
    });
    if (!plain) {
        return std::nullopt;
    }
    return document;
}

SettingsDocument documentOfMapping(const YAML::Node& root) {
    SettingsDocument document;
    document.plain = false;
    document.mapping = root;
    for (const auto& item : root) {
        if (!item.first.IsScalar()) {
            continue;
        }
        std::optional<std::string> value;
        if (item.second.IsScalar()) {
            value = item.second.Scalar();
        }
        document.scalars.try_emplace(item.first.Scalar(), std::move(value));
    }
    return document;
}

// One line read on its own as `Key: value` with a scalar key and value;
// blanks and tabs before the key are left out, so a line indented too far
// or by a tab still counts. Nothing when the line is anything else.
std::optional<std::pair<YAML::Node, YAML::Node>> readEntryLine(std::string_view line) {
    if (const PlainLine plain = readPlainLine(line); plain.kind == LineKind::entry) {
        return std::make_pair(YAML::Node(std::string(plain.key)),
                              YAML::Node(std::string(plain.value)));
    }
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

void addRecovered(SettingsDocument& document, const YAML::Node& key, const YAML::Node& value) {
    if (!document.scalars.try_emplace(key.Scalar(), value.Scalar()).second) {
        return; // the first of a key counts, as it does in a mapping that reads
    }
    document.mapping.force_insert(key, value);
    document.recoveredKeys.push_back(key.Scalar());
}

// The `Key: integer` pair whose colon is at `colon`, if there is one: a
// key of letters, digits and `_` that opens with no digit, blanks, an
// optional minus and digits not followed by more of a word.
std::optional<std::pair<std::string_view, std::string_view>> integerPairAt(std::string_view text,
                                                                           std::size_t colon) {
    std::size_t keyStart = colon;
    while (keyStart > 0 && isKeyChar(text[keyStart - 1])) {
        --keyStart;
    }
    if (keyStart == colon || isDigit(text[keyStart])) {
        return std::nullopt;
    }
    std::size_t at = colon + 1;
    while (at < text.size() && isBlank(text[at])) {
        ++at;
    }
    const std::size_t valueStart = at;
    if (at < text.size() && text[at] == '-') {
        ++at;
    }
    const std::size_t digitsStart = at;
    while (at < text.size() && isDigit(text[at])) {
        ++at;
    }
    if (at == digitsStart || (at < text.size() && (isKeyChar(text[at]) || text[at] == '.'))) {
        return std::nullopt;
    }
    return std::make_pair(text.substr(keyStart, colon - keyStart),
                          text.substr(valueStart, at - valueStart));
}

// The entries of a damaged text: each line that reads on its own, then
// each `Key: integer` pair anywhere else (inside a broken flow mapping,
// say) whose key no line gave.
void recoverEntries(std::string_view text, SettingsDocument& document) {
    forEachLine(text, [&document](std::string_view line) {
        if (const auto entry = readEntryLine(line)) {
            addRecovered(document, entry->first, entry->second);
        }
    });
    for (std::size_t colon = text.find(':'); colon != std::string_view::npos;
         colon = text.find(':', colon + 1)) {
        if (const auto pair = integerPairAt(text, colon)) {
            addRecovered(document, YAML::Node(std::string(pair->first)),
                         YAML::Node(std::string(pair->second)));
        }
    }
}

SettingsDocument parseSettings(const std::string& text) {
    ++parseCount;
    if (std::optional<SettingsDocument> plain = readPlainDocument(text)) {
        return std::move(*plain);
    }
    try {
        const YAML::Node root = YAML::Load(text);
        if (!root.IsDefined() || root.IsNull()) {
            return SettingsDocument{}; // comments only
        }
        if (root.IsMap()) {
            return documentOfMapping(root);
        }
    } catch (const YAML::Exception&) {
        // Salvaged below.
    }
    SettingsDocument document;
    document.plain = false;
    document.damaged = true;
    recoverEntries(text, document);
    return document;
}

std::string fileKindName(VoZerada::ZuFileKind kind) {
    using Kind = VoZerada::ZuFileKind;
    switch (kind) {
    case Kind::regular:
        return "a file";
    case Kind::folder:
        return "a folder";
    case Kind::namedPipe:
        return "a named pipe";
    case Kind::characterDevice:
        return "a character device";
    case Kind::blockDevice:
        return "a block device";
    case Kind::socket:
        return "a socket";
    case Kind::other:
        break;
    }
    return "no regular file";
}

bool somethingAt(const std::string& path) {
    std::error_code error;
    return fs::exists(fs::symlink_status(path, error));
}

std::string damagedCopyPath(const std::string& path, int number) {
    std::string copy = path + std::string(kDamagedSuffix);
    return number == 1 ? copy : copy + "-" + std::to_string(number);
}

/// Where a damaged text went: the copy's path, or why there is none.
struct KeptCopy {
    bool kept = false;
    std::string copyPath;
    std::string note;
};

// Keeps `text` in the first damaged copy that holds it already, or else in
// the first free name; an earlier copy is never replaced.
KeptCopy keepDamagedText(const SaveStore& store, const std::string& path, const std::string& text) {
    VoZerada::ZuAssetManager& files = *store.service();
    for (int n = 1; n <= kDamagedCopiesMax; ++n) {
        const std::string copy = damagedCopyPath(path, n);
        if (!somethingAt(copy)) {
            std::error_code why;
            if (!files.writeTextFile(copy, text, &why)) {
                return {false, copy,
                        "its copy " + copy + " could not be made (" + why.message() + ")"};
            }
            return {true, copy, "the damaged file is kept as " + copy};
        }
        const VoZerada::ZuBoundedRead earlier =
            files.readRegularFile(copy, kSettingsFileLimitBytes);
        if (earlier.status == VoZerada::ZuBoundedReadStatus::read && earlier.text == text) {
            return {true, copy, "the damaged file is kept as " + copy};
        }
    }
    return {false, {}, "there are too many damaged copies beside it already"};
}

// Moves a refused file aside under the first free damaged copy's name.
KeptCopy moveRefusedAside(const std::string& path) {
    for (int n = 1; n <= kDamagedCopiesMax; ++n) {
        const std::string copy = damagedCopyPath(path, n);
        if (somethingAt(copy)) {
            continue;
        }
        std::error_code why;
        fs::rename(path, copy, why);
        if (why) {
            return {false, copy, "it could not be moved to " + copy + " (" + why.message() + ")"};
        }
        return {true, copy, "it is moved to " + copy};
    }
    return {false, {}, "there are too many damaged copies beside it already"};
}

std::string keyList(const std::vector<std::string>& keys) {
    std::string list;
    for (std::size_t i = 0; i < keys.size() && i < kKeysNamedMax; ++i) {
        list += i == 0 ? keys[i] : ", " + keys[i];
    }
    if (keys.size() > kKeysNamedMax) {
        list += " and " + std::to_string(keys.size() - kKeysNamedMax) + " more";
    }
    return list;
}

// Keeps a damaged file's text beside it and tells the player once. False
// when no copy could be made: the damaged file must then stay as it is.
bool keepDamagedCopy(const SaveStore& store, const std::string& text,
                     const SettingsDocument& document) {
    const std::string path = store.fullPath(kSettingsFileName);
    if (!store.canWrite()) {
        return false;
    }
    const KeptCopy copy = keepDamagedText(store, path, text);
    if (!copy.kept) {
        store.reportFailedSave(kSettingsFileName, "it is damaged, and " + copy.note);
        return false;
    }
    const std::string kept = document.recoveredKeys.empty()
                                 ? "no setting could be kept"
                                 : "the " + std::to_string(document.recoveredKeys.size()) +
                                       " settings that still read are kept (" +
                                       keyList(document.recoveredKeys) + ")";
    store.sayOnce("damaged: " + path,
                  "Plorix Blocks found " + path + " damaged: " + kept + "; " + copy.note + ".");
    return true;
}

/// The settings file's text as it was found.
struct FoundSettings {
    /// The text to read: the save folder's file, else the first-start copy.
    std::optional<std::string> text;
    /// The text is the save folder's own file.
    bool inSaveFolder = false;
    /// Something is there that could not be read, and it is left as it is.
    bool unreadable = false;
};

// Why a bounded read refused the file, for the player.
std::string refusal(const VoZerada::ZuBoundedRead& read) {
    if (read.status == VoZerada::ZuBoundedReadStatus::tooLarge) {
        return "it is larger than " + std::to_string(kSettingsFileLimitBytes) +
               " bytes, far more than settings take";
    }
    return "it is " + fileKindName(read.kind) + ", not a settings file";
}

// A refused file is moved aside (when the store may write) and told once.
// True when it is out of the way.
bool setRefusedAside(const SaveStore& store, const VoZerada::ZuBoundedRead& read) {
    const std::string path = store.fullPath(kSettingsFileName);
    const std::string why = refusal(read);
    if (!store.canWrite()) {
        store.sayOnce("refused: " + path, "Plorix Blocks does not read " + path + ": " + why +
                                              "; the settings start from their defaults.");
        return false;
    }
    const KeptCopy moved = moveRefusedAside(path);
    store.sayOnce("refused: " + path,
                  "Plorix Blocks does not read " + path + ": " + why + "; " + moved.note +
                      (moved.kept ? ", and the settings start from their defaults."
                                  : ", so nothing is saved over it."));
    return moved.kept;
}

std::optional<std::string> firstStartText(const SaveStore& store) {
    std::string text;
    store.service()->readAssetToString(std::string(kSettingsFileName), text,
                                       static_cast<std::int64_t>(kSettingsFileLimitBytes));
    if (text.empty()) {
        return std::nullopt;
    }
    return text;
}

// Reads the settings file within its limit: a refused file is set aside
// first and the first-start copy read in its place.
FoundSettings findSettings(const SaveStore& store) {
    if (!store.hasService()) {
        return {};
    }
    using Status = VoZerada::ZuBoundedReadStatus;
    const std::string path = store.fullPath(kSettingsFileName);
    VoZerada::ZuBoundedRead read = store.service()->readRegularFile(path, kSettingsFileLimitBytes);
    if (read.status == Status::notRegularFile || read.status == Status::tooLarge) {
        if (!setRefusedAside(store, read)) {
            return {std::nullopt, true, true};
        }
        read.status = Status::missing;
    }
    if (read.status == Status::read) {
        return {std::move(read.text), true, false};
    }
    if (read.status == Status::missing) {
        return {firstStartText(store), false, false};
    }
    return {std::nullopt, true, true};
}

// The settings as the store reads them now: the held copy, else the file
// read and parsed, its damage told and its text kept aside.
std::shared_ptr<const SettingsDocument> currentSettings(const SaveStore& store) {
    SettingsHolding& holding = store.settingsHolding();
    if (holding.document) {
        return holding.document;
    }
    const FoundSettings found = findSettings(store);
    auto document = std::make_shared<SettingsDocument>(parseSettings(found.text.value_or("")));
    if (document->damaged && found.inSaveFolder) {
        (void)keepDamagedCopy(store, *found.text, *document);
    }
    if (holding.holds > 0) {
        holding.document = document;
    }
    return document;
}

// The scalar text under `key` of the settings, or nothing.
std::optional<std::string> readSettingScalar(const SaveStore& store, std::string_view key) {
    const std::shared_ptr<const SettingsDocument> document = currentSettings(store);
    const auto found = document->scalars.find(std::string(key));
    if (found == document->scalars.end()) {
        return std::nullopt;
    }
    return found->second;
}

// The text an entry is stored as.
std::string valueText(const SettingEntry& entry) {
    return entry.word.empty() ? std::to_string(entry.value) : std::string(entry.word);
}

const SettingEntry* entryFor(std::string_view key, std::span<const SettingEntry> entries) {
    for (const SettingEntry& entry : entries) {
        if (key == entry.key) {
            return &entry;
        }
    }
    return nullptr;
}

// The plain lines of `document`, the first of each key kept, with every
// entry of `entries` set (in its old place, or after the others).
std::string plainTextWith(const SettingsDocument& document, std::span<const SettingEntry> entries) {
    std::string text;
    std::set<std::string_view> placed;
    const auto line = [&text](std::string_view key, std::string_view value) {
        text.append(key).append(": ").append(value).append("\n");
    };
    for (const auto& [key, value] : document.plainEntries) {
        if (!placed.insert(key).second) {
            continue;
        }
        const SettingEntry* entry = entryFor(key, entries);
        line(key, entry != nullptr ? valueText(*entry) : value);
    }
    for (const SettingEntry& entry : entries) {
        if (placed.insert(entry.key).second) {
            line(entry.key, valueText(entry));
        }
    }
    return text.empty() ? "{}\n" : text;
}

// A new mapping with the entries of `old` in their order, the first of each
// key kept, every entry of `entries` set (in its old place, or after the
// others). Each entry is appended without a search, so this takes time
// linear in the mapping; building a new mapping leaves nodes that other keys
// share through YAML aliases untouched.
YAML::Node withEntries(const YAML::Node& old, std::span<const SettingEntry> entries) {
    YAML::Node updated(YAML::NodeType::Map);
    std::set<std::string> placed;
    for (const auto& item : old) {
        const bool scalarKey = item.first.IsScalar();
        if (scalarKey && !placed.insert(item.first.Scalar()).second) {
            continue;
        }
        const SettingEntry* entry = scalarKey ? entryFor(item.first.Scalar(), entries) : nullptr;
        if (entry != nullptr) {
            updated.force_insert(std::string(entry->key), valueText(*entry));
        } else {
            updated.force_insert(item.first, item.second);
        }
    }
    for (const SettingEntry& entry : entries) {
        if (placed.insert(std::string(entry.key)).second) {
            updated.force_insert(std::string(entry.key), valueText(entry));
        }
    }
    return updated;
}

std::optional<std::string> emittedTextWith(const SaveStore& store, const SettingsDocument& document,
                                           std::span<const SettingEntry> entries) {
    if (document.plain) {
        return plainTextWith(document, entries);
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

} // namespace

SettingsHold::SettingsHold(const SaveStore& store) : store_(store) {
    ++store_.settingsHolding().holds;
}

SettingsHold::~SettingsHold() {
    SettingsHolding& holding = store_.settingsHolding();
    if (--holding.holds == 0) {
        holding.document.reset();
    }
}

std::uint64_t settingsParseCount() {
    return parseCount.load();
}

std::int32_t readSettingInt(const SaveStore& store, std::string_view key,
                            std::int32_t defaultValue) {
    const std::optional<std::string> value = readSettingScalar(store, key);
    if (!value) {
        return defaultValue;
    }
    try {
        return YAML::Node(*value).as<std::int32_t>();
    } catch (const YAML::Exception&) {
        // Not an integer, or out of range: the default stands.
        return defaultValue;
    }
}

std::string readSettingText(const SaveStore& store, std::string_view key,
                            std::string_view defaultText, std::size_t bufferSizeBytes) {
    const std::optional<std::string> value = readSettingScalar(store, key);
    if (!value || value->size() >= bufferSizeBytes) {
        return std::string(defaultText);
    }
    return *value;
}

std::optional<std::string> settingsTextWith(const SaveStore& store,
                                            std::span<const SettingEntry> entries) {
    if (!store.canWrite()) {
        return std::nullopt;
    }
    // What is written replaces what is held.
    store.settingsHolding().document.reset();
    const FoundSettings found = findSettings(store);
    if (found.unreadable) {
        // Rewriting a file that could not be read would lose it.
        store.reportFailedSave(kSettingsFileName, "the file there cannot be read, so it is left");
        return std::nullopt;
    }
    const SettingsDocument document = parseSettings(found.text.value_or(std::string()));
    if (document.damaged && found.inSaveFolder && !keepDamagedCopy(store, *found.text, document)) {
        return std::nullopt;
    }
    return emittedTextWith(store, document, entries);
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

bool writeSettingWord(const SaveStore& store, std::string_view key, std::string_view word) {
    const SettingEntry entry{key, 0, word};
    return writeSettingInts(store, {&entry, 1});
}

} // namespace plorix
