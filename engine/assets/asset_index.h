#pragma once
// The "assets.aif" index: which directories and files the archive holds.
//
// One name per line, LF or CR LF endings, empty lines skipped; a line
// starting with ']' names a directory (the rest of the line), every other
// line a file. Paths use '/' separators.

#include <istream>
#include <string>
#include <string_view>
#include <vector>

namespace VoZerada {

struct ZuAssetIndex {
    std::vector<std::string> directories; ///< in file order, without the ']'
    std::vector<std::string> files;       ///< in file order
};

/// Reads the index from `input` to its end; a last line without a line end
/// counts.
[[nodiscard]] ZuAssetIndex parseAssetIndex(std::istream& input);

/// The extensions of a filter such as "*.png,*.jpg": each comma-separated
/// part of the form "*.ext" gives "ext", other parts are dropped. Empty for
/// "" and "*.*" (no filtering).
[[nodiscard]] std::vector<std::string> parseExtensionFilter(std::string_view filter);

/// True when `extensions` is empty or holds the text after the last '.' of
/// `name` exactly (case-sensitive; a name without '.' has the empty
/// extension).
[[nodiscard]] bool extensionAccepted(std::string_view name,
                                     const std::vector<std::string>& extensions);

/// Appends the paths of `files` lying below `directory` (one trailing '/'
/// ignored; empty for the top level), relative to it: direct children only
/// unless `recursive`, and only those `extensions` accepts.
void appendIndexFilesBelow(std::vector<std::string>& out, const std::vector<std::string>& files,
                           std::string_view directory, bool recursive,
                           const std::vector<std::string>& extensions);

} // namespace VoZerada
