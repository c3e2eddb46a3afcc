/*
 * Keeps failure texts in one function-local deque shared by the public functions, dropping the
 * oldest at the limit before adding, while readers get a copy.
 */
#include "game/media/failure_report.h"

#include <deque>

namespace plorix {
namespace {

std::deque<std::string>& reports() {
    static std::deque<std::string> kept;
    return kept;
}

} // namespace

void reportFailure(std::string_view text) {
    std::deque<std::string>& kept = reports();
    if (kept.size() == kMaxKeptFailureReports) {
        kept.pop_front();
    }
    kept.emplace_back(text);
}

std::vector<std::string> reportedFailures() {
    return {reports().begin(), reports().end()};
}

void clearReportedFailures() {
    reports().clear();
}

} // namespace plorix
