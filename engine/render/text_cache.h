#pragma once
// The process-wide usage statistics of rendered texts, aged once per frame.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace VoZerada {

/// The usage record of one cached text.
struct ZuTextCacheEntry {
    std::uint64_t useCount = 0;
    double usesPerPeriod = 0.0; ///< useCount per statistics interval, as of the last pass
    double lastUseMs = 0.0;     ///< clock reading of the last use, in milliseconds
    bool recentlyUsed = false;  ///< used within the last interval
};

/// A bounded map of text keys to usage records. `age` runs a statistics
/// pass once per interval: it updates every entry's uses per period and
/// clears the recently-used mark of entries idle for longer than the
/// interval. Main thread only.
class ZuTextCache {
public:
    /// A millisecond clock (wrapping 32-bit), SDL_GetTicks unless replaced.
    using TicksSource = std::function<std::uint32_t()>;

    static constexpr int kDefaultCapacity = 20000;
    static constexpr double kDefaultIntervalSeconds = 1.0;

    explicit ZuTextCache(std::string name);
    ZuTextCache(const ZuTextCache&) = delete;
    ZuTextCache& operator=(const ZuTextCache&) = delete;

    /// The process-wide cache "GlobalTextCache", created on first use and
    /// destroyed at program exit.
    [[nodiscard]] static ZuTextCache& global();

    /// Counts `elapsedSeconds` off the timer; once the timer has passed
    /// below 0, runs the statistics pass and restarts the timer at the
    /// interval.
    void age(double elapsedSeconds);

    /// Records a use of `key`, adding its entry when there is room. The
    /// entry (owned by the cache), or null when the cache is full and holds
    /// no entry for `key`.
    ZuTextCacheEntry* use(const std::string& key);
    /// The entry of `key`, or null.
    [[nodiscard]] const ZuTextCacheEntry* find(const std::string& key) const;
    /// Drops every entry.
    void clear() { entries_.clear(); }

    /// Replaces the clock `age` and `use` read; an empty source restores
    /// SDL_GetTicks. Tests drive time with it.
    void setTicksSource(TicksSource source);

    [[nodiscard]] const std::string& name() const { return name_; }
    [[nodiscard]] int capacity() const { return capacity_; }
    [[nodiscard]] std::size_t size() const { return entries_.size(); }
    /// Seconds left until the next statistics pass.
    [[nodiscard]] double timerSeconds() const { return timerSeconds_; }
    [[nodiscard]] double intervalSeconds() const { return intervalSeconds_; }

private:
    [[nodiscard]] double nowMs() const;

    int capacity_ = kDefaultCapacity;
    std::map<std::string, std::unique_ptr<ZuTextCacheEntry>> entries_;
    double timerSeconds_ = kDefaultIntervalSeconds;
    double intervalSeconds_ = kDefaultIntervalSeconds;
    std::string name_;
    TicksSource ticks_;
};

} // namespace VoZerada
