#include "engine/audio/sound_manager.h"

#include "engine/assets/asset_manager.h"
#include "platform/random.h"

#include <algorithm>
#include <new>

namespace VoZerada {

std::atomic<ZuSoundManager*> ZuSoundManager::instance_{nullptr};

ZuSoundManager* ZuSoundManager::instance() {
    ZuSoundManager* manager = instance_.load();
    if (manager == nullptr) {
        manager = new (std::nothrow) ZuSoundManager();
        instance_.store(manager);
    }
    return manager;
}

void ZuSoundManager::destroyInstance() {
    delete instance_.load();
}

ZuSoundManager::ZuSoundManager() {
    Mix_ChannelFinished(&ZuSoundManager::onChannelFinished);
}

ZuSoundManager::~ZuSoundManager() {
    // Taken under the mixer's device lock: once this returns no report runs.
    Mix_ChannelFinished(nullptr);
    ZuSoundManager* self = this;
    instance_.compare_exchange_strong(self, nullptr);
    for (auto& [name, sound] : sounds_) {
        Mix_FreeChunk(sound->chunk); // stops the channels that still play it
        sound->chunk = nullptr;
    }
    std::lock_guard lock(playingLock_);
    playing_.clear();
}

bool ZuSoundManager::loadSound(const std::string& name, const std::string& path) {
    if (name.empty() || path.empty() || sounds_.contains(name) || assetManager_ == nullptr) {
        return false;
    }
    SDL_RWops* stream = assetManager_->openRW(path);
    if (stream == nullptr) {
        return false;
    }
    // Closed here: the mixer leaves the stream open on some of its failures.
    Mix_Chunk* chunk = Mix_LoadWAV_RW(stream, 0);
    SDL_RWclose(stream);
    if (chunk == nullptr) {
        return false;
    }
    auto record = std::make_unique<SoundRecord>(SoundRecord{chunk, name, path});
    sounds_.emplace(name, std::move(record));
    return true;
}

std::string ZuSoundManager::play(const std::string& name, double volume, int loops) {
    const auto found = sounds_.find(name);
    if (found == sounds_.end()) {
        return {};
    }
    const SoundRecord* sound = found->second.get();
    const double clamped = std::clamp(volume, 0.0, 1.0);
    if (!(clamped > 0.0)) { // zero, or not a number
        return {};
    }
    const int mixVolume = static_cast<int>(masterVolume_ * clamped * MIX_MAX_VOLUME);

    // The entry exists before the channel starts, so that the end of a play
    // shorter than one mixer buffer always finds it.
    int channel = -1;
    std::string playId;
    {
        std::lock_guard lock(playingLock_);
        channel = firstFreeChannel();
        if (channel < 0) {
            return {};
        }
        playId = makePlayId(channel);
        playing_.push_back({sound, channel, playId});
    }
    Mix_VolumeChunk(sound->chunk, mixVolume);
    Mix_Volume(channel, mixVolume);
    if (Mix_PlayChannelTimed(channel, sound->chunk, loops, -1) != channel) {
        std::lock_guard lock(playingLock_);
        const auto ours = std::find_if(playing_.rbegin(), playing_.rend(), [&](const PlayEntry& e) {
            return e.channel == channel && e.playId == playId;
        });
        if (ours != playing_.rend()) {
            playing_.erase(std::next(ours).base());
        }
        return {};
    }
    return playId;
}

// A channel is free when the mixer plays nothing on it (a paused channel is
// busy) and no entry waits for its end report. Caller holds playingLock_;
// both mixer queries only read, without the device lock.
int ZuSoundManager::firstFreeChannel() const {
    const int channelCount = Mix_AllocateChannels(-1);
    for (int channel = 0; channel < channelCount; ++channel) {
        const bool listed = std::any_of(playing_.begin(), playing_.end(),
                                        [&](const PlayEntry& e) { return e.channel == channel; });
        if (!listed && Mix_Playing(channel) == 0) {
            return channel;
        }
    }
    return -1;
}

std::string ZuSoundManager::makePlayId(int channel) {
    std::string playId = kPlayIdPrefix + std::to_string(channel);
    for (int digit = 0; digit < kPlayIdDigits; ++digit) {
        playId += static_cast<char>('0' + plorix::platform::nextRandom() % 10);
    }
    return playId;
}

bool ZuSoundManager::matches(const PlayEntry& entry, const std::string& name,
                             const std::string& playId) {
    return entry.sound->name == name && (playId.empty() || entry.playId == playId);
}

void ZuSoundManager::stop(const std::string& name, const std::string& playId) {
    std::vector<int> channels;
    {
        std::lock_guard lock(playingLock_);
        for (auto entry = playing_.rbegin(); entry != playing_.rend(); ++entry) {
            if (matches(*entry, name, playId)) {
                channels.push_back(entry->channel);
            }
        }
    }
    // Outside the lock: the halt reports the end at once, under the mixer's
    // device lock, and that report takes the list lock.
    for (const int channel : channels) {
        Mix_HaltChannel(channel);
    }
    std::lock_guard lock(playingLock_);
    std::erase_if(playing_, [&](const PlayEntry& e) { return matches(e, name, playId); });
}

void ZuSoundManager::stopAll() {
    std::vector<std::string> names;
    {
        std::lock_guard lock(playingLock_);
        for (const PlayEntry& entry : playing_) {
            names.push_back(entry.sound->name);
        }
    }
    for (const std::string& name : names) {
        stop(name);
    }
    std::lock_guard lock(playingLock_);
    playing_.clear();
}

bool ZuSoundManager::isPlaying(const std::string& name, const std::string& playId,
                               bool ignorePause) {
    std::lock_guard lock(playingLock_);
    return std::any_of(playing_.begin(), playing_.end(), [&](const PlayEntry& e) {
        return matches(e, name, playId) && (ignorePause || Mix_Paused(e.channel) == 0);
    });
}

std::size_t ZuSoundManager::playCount() {
    std::lock_guard lock(playingLock_);
    return playing_.size();
}

void SDLCALL ZuSoundManager::onChannelFinished(int channel) {
    if (ZuSoundManager* manager = instance_.load()) {
        manager->channelFinished(channel);
    }
}

void ZuSoundManager::channelFinished(int channel) {
    std::vector<std::string> finished;
    {
        std::lock_guard lock(playingLock_);
        for (auto entry = playing_.rbegin(); entry != playing_.rend(); ++entry) {
            if (entry->channel == channel) {
                finished.push_back(entry->playId);
            }
        }
        std::erase_if(playing_, [&](const PlayEntry& e) { return e.channel == channel; });
    }
    // Slots run without the list lock, so they may call back into the manager.
    for (const std::string& playId : finished) {
        soundFinished(playId);
    }
}

} // namespace VoZerada
