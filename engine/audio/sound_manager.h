#pragma once
// Short sound effects from the archive, played on SDL_mixer's channels, with
// a list of the plays in progress so that the game can ask about, stop and
// hear of the end of each one.

#include <SDL_mixer.h>
#include <atomic>
#include <boost/signals2/signal.hpp>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

namespace VoZerada {

class ZuAssetManager;

/// The single sound-effect manager of the process. Created by the
/// application and destroyed first when the application goes.
///
/// The list of plays is shared with SDL_mixer's audio thread, which reports
/// the end of a play; one recursive lock guards it. The mixer runs that
/// report with its own device lock held, so the list lock is never held
/// across a mixer call that takes the device lock: a play is entered in the
/// list before its channel starts, and halting happens outside the lock.
class ZuSoundManager {
public:
    /// A loaded sound; owned by the manager until it is destroyed.
    struct SoundRecord {
        Mix_Chunk* chunk = nullptr;
        std::string name;
        std::string path;
    };
    /// One play in progress.
    struct PlayEntry {
        const SoundRecord* sound = nullptr;
        int channel = -1;
        std::string playId;
    };

    /// Prefix of every play identifier: "ZU_PS_", the channel, ten digits.
    static constexpr const char* kPlayIdPrefix = "ZU_PS_";
    static constexpr int kPlayIdDigits = 10;

    /// The manager, created on first call (and then registered for the
    /// mixer's channel-finished reports). Main thread.
    static ZuSoundManager* instance();
    /// Deletes the manager; nothing happens if there is none.
    static void destroyInstance();

    /// Unregisters the channel report, clears the process-wide pointer and
    /// frees every sound (their channels stop).
    ~ZuSoundManager();
    ZuSoundManager(const ZuSoundManager&) = delete;
    ZuSoundManager& operator=(const ZuSoundManager&) = delete;

    /// Where sounds are opened from; not owned.
    void setAssetManager(ZuAssetManager* assetManager) { assetManager_ = assetManager; }

    /// Decodes the archive entry `path` and keeps it as `name`. False for an
    /// empty name or path, a name already loaded (the first sound stays), a
    /// missing entry or undecodable data.
    bool loadSound(const std::string& name, const std::string& path);

    /// Plays `name` on the first free channel at `volume` (clamped to 0 to 1)
    /// of the master volume; `loops` 0 plays once, n plays n + 1 times, -1
    /// until stopped. The play identifier, or empty when nothing plays (not
    /// loaded, zero volume, no free channel, no audio device).
    [[nodiscard]] std::string play(const std::string& name, double volume, int loops);

    /// Halts the plays of `name` (only the one with `playId` if it is not
    /// empty) and forgets them.
    void stop(const std::string& name, const std::string& playId = {});
    /// Halts every play and empties the list.
    void stopAll();
    /// True if a play of `name` (with `playId` if not empty) is in progress;
    /// a play on a paused channel counts only with `ignorePause`.
    [[nodiscard]] bool isPlaying(const std::string& name, const std::string& playId = {},
                                 bool ignorePause = false);

    /// Number of plays in progress.
    [[nodiscard]] std::size_t playCount();
    /// Factor applied to every play's volume; 1.0.
    [[nodiscard]] double masterVolume() const { return masterVolume_; }

    /// Emitted with the play identifier when a play ends for any reason, on
    /// the thread that saw it end (the mixer's audio thread for a sound that
    /// ran out, the caller's thread for a halt).
    boost::signals2::signal<void(const std::string&)> soundFinished;

private:
    ZuSoundManager();

    static void SDLCALL onChannelFinished(int channel);
    void channelFinished(int channel);
    [[nodiscard]] int firstFreeChannel() const;
    [[nodiscard]] static std::string makePlayId(int channel);
    [[nodiscard]] static bool matches(const PlayEntry& entry, const std::string& name,
                                      const std::string& playId);

    std::unordered_map<std::string, std::unique_ptr<SoundRecord>> sounds_;
    std::vector<PlayEntry> playing_; ///< oldest first; guarded by playingLock_
    double masterVolume_ = 1.0;
    ZuAssetManager* assetManager_ = nullptr;
    std::recursive_mutex playingLock_;

    static std::atomic<ZuSoundManager*> instance_;
};

} // namespace VoZerada
