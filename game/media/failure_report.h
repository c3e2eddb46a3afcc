#pragma once
// The report hook of the game's load failures. Each failure is handed over
// as one of the game's fixed texts (for example "Titel laden fehlgeschlagen")
// and recorded, never shown; the caller decides whether to go on. When
// start-up fails the program prints what was recorded.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace plorix {

/// Reports are kept up to this number; older ones are dropped first, so a
/// failure that repeats every frame cannot grow the record without bound.
inline constexpr std::size_t kMaxKeptFailureReports = 64;

/// Records `text`. Main thread only.
void reportFailure(std::string_view text);

/// The recorded texts, oldest first.
[[nodiscard]] std::vector<std::string> reportedFailures();

/// Forgets every recorded text.
void clearReportedFailures();

} // namespace plorix
