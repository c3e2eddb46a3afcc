#pragma once
// The game's background music: one track at a time from the archive on
// SDL_mixer's music channel, driven with Windows-style result codes.

#include <SDL_mixer.h>
#include <atomic>
#include <cstdint>

namespace VoZerada {

class ZuAssetManager;

/// Windows-style result code: 0 success, negative failure.
using HRESULT = std::int32_t;
inline constexpr HRESULT S_OK = 0;
inline constexpr HRESULT E_FAIL = static_cast<HRESULT>(0x80004005u);

/// The single music player of the process. Main thread only, except the
/// mixer's finished hook, which touches nothing but the stopped flag and
/// SDL's event queue.
class CPlayerMP3 {
public:
    /// The code of the SDL_USEREVENT pushed when a track ends: it wakes a
    /// frame loop waiting for events, and asks nothing else.
    static constexpr Sint32 kMusicFinishedEventCode = 0x4D55; // "MU"
    /// What hrLoad returns for a loaded track (callers test for exactly 1).
    static constexpr HRESULT kLoaded = 1;

    /// The player, created on first call with no track, volume 100 and the
    /// stopped flag set. Null only when it cannot be allocated.
    static CPlayerMP3* instance();
    /// Halts and frees the track and deletes the player; later calls to
    /// instance() create a new one. Nothing happens if there is none.
    static void destroyInstance();
    /// True while a player exists (instance() has not been undone).
    [[nodiscard]] static bool exists();

    CPlayerMP3(const CPlayerMP3&) = delete;
    CPlayerMP3& operator=(const CPlayerMP3&) = delete;

    /// Where tracks are opened from; not owned, must outlive the player's use.
    void setAssetManager(ZuAssetManager* assetManager) { assetManager_ = assetManager; }

    /// Stops and frees the current track, then loads the archive entry
    /// `name`. kLoaded, or E_FAIL (null name, no asset manager, missing
    /// entry, undecodable data) with no track loaded.
    HRESULT hrLoad(const char* name);
    /// Resumes a paused track, otherwise starts the loaded track from its
    /// beginning, once. S_OK, or E_FAIL without a track or audio device.
    HRESULT hrPlay();
    HRESULT hrPause();
    HRESULT hrRewind();
    /// Halts the track; it stays loaded and hasStopped() becomes true.
    HRESULT hrStop();
    /// `volume` 0 to 100; the mixer gets volume / 100 of its maximum 128.
    HRESULT setVolume(std::uint16_t volume);
    [[nodiscard]] std::uint16_t volume() const { return volume_; }

    /// The mixer's music is playing or paused.
    [[nodiscard]] bool isPlaying();
    /// No track is playing: never started, stopped, or it ran to its end.
    /// Polled once per frame; a track that ended is halted and unhooked here.
    [[nodiscard]] bool hasStopped();
    /// Playback position of the loaded track in seconds, or -1.0 when there
    /// is no track or the decoder cannot tell.
    [[nodiscard]] double positionSeconds() const;

private:
    CPlayerMP3();
    ~CPlayerMP3();

    /// The mixer forbids calls into it from its own callbacks, so the hook
    /// only raises the flag and the halting and unhooking happen here, on
    /// the main thread.
    void settleFinishedTrack();
    void installFinishedHook();
    void removeFinishedHook();
    static void SDLCALL onMusicFinished();

    Mix_Music* music_ = nullptr;
    std::atomic<bool> stopped_{true};
    std::uint16_t volume_ = 100;
    ZuAssetManager* assetManager_ = nullptr;
    bool hookInstalled_ = false; ///< main thread only

    static std::atomic<CPlayerMP3*> instance_;
};

} // namespace VoZerada
