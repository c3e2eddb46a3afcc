/*
 * Keeps usage records for text keys and refreshes their derived statistics on a countdown. `use`
 * creates or updates a record and stamps it with the clock; `age`, fed the elapsed time, waits for
 * its timer and then compares those stamps with the same clock.
 */
#include "engine/render/text_cache.h"

#include <SDL.h>
#include <utility>

namespace VoZerada {

ZuTextCache::ZuTextCache(std::string name) : name_(std::move(name)) {}

ZuTextCache& ZuTextCache::global() {
    static ZuTextCache instance("GlobalTextCache");
    return instance;
}

void ZuTextCache::setTicksSource(TicksSource source) {
    ticks_ = std::move(source);
}

double ZuTextCache::nowMs() const {
    return static_cast<double>(ticks_ ? ticks_() : SDL_GetTicks());
}

void ZuTextCache::age(double elapsedSeconds) {
    if (timerSeconds_ >= 0.0) {
        timerSeconds_ -= elapsedSeconds;
    }
    // A timer at exactly 0 still waits: 0.25 left minus 0.25 gives 0 and no pass, and the next
    // positive step triggers it.
    if (!(timerSeconds_ < 0.0)) {
        return;
    }
    const double now = nowMs();
    for (auto& [key, entry] : entries_) {
        entry->usesPerPeriod = static_cast<double>(entry->useCount) / intervalSeconds_;
        if (entry->recentlyUsed && (now - entry->lastUseMs) / 1000.0 > intervalSeconds_) {
            entry->recentlyUsed = false;
        }
    }
    timerSeconds_ = intervalSeconds_;
}

ZuTextCacheEntry* ZuTextCache::use(const std::string& key) {
    auto it = entries_.find(key);
    if (it == entries_.end()) {
        // Nothing is evicted: a full cache refuses new keys while known ones keep counting.
        if (entries_.size() >= static_cast<std::size_t>(capacity_)) {
            return nullptr;
        }
        it = entries_.emplace(key, std::make_unique<ZuTextCacheEntry>()).first;
    }
    ZuTextCacheEntry& entry = *it->second;
    ++entry.useCount;
    entry.lastUseMs = nowMs();
    entry.recentlyUsed = true;
    return &entry;
}

const ZuTextCacheEntry* ZuTextCache::find(const std::string& key) const {
    const auto it = entries_.find(key);
    return it != entries_.end() ? it->second.get() : nullptr;
}

} // namespace VoZerada
