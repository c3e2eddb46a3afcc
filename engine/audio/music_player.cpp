#include "engine/audio/music_player.h"

#include "engine/assets/asset_manager.h"

#include <new>

namespace VoZerada {
namespace {

constexpr double kPercent = 100.0;

int mixerVolumeOf(std::uint16_t volume) {
    return static_cast<int>(volume / kPercent * MIX_MAX_VOLUME);
}

} // namespace

std::atomic<CPlayerMP3*> CPlayerMP3::instance_{nullptr};

CPlayerMP3* CPlayerMP3::instance() {
    CPlayerMP3* player = instance_.load();
    if (player == nullptr) {
        player = new (std::nothrow) CPlayerMP3();
        instance_.store(player);
    }
    return player;
}

void CPlayerMP3::destroyInstance() {
    CPlayerMP3* player = instance_.load();
    if (player == nullptr) {
        return;
    }
    // Unhooked before the pointer goes, so the hook can no longer run.
    player->hrStop();
    instance_.store(nullptr);
    delete player;
}

bool CPlayerMP3::exists() {
    return instance_.load() != nullptr;
}

CPlayerMP3::CPlayerMP3() {
    Mix_VolumeMusic(mixerVolumeOf(volume_));
}

CPlayerMP3::~CPlayerMP3() {
    if (music_ != nullptr) {
        Mix_FreeMusic(music_);
        music_ = nullptr;
    }
}

void SDLCALL CPlayerMP3::onMusicFinished() {
    if (CPlayerMP3* player = instance_.load()) {
        player->stopped_.store(true);
    }
    // A frame loop that rests until its next event wakes for the end of a
    // track, so that the next one starts on time. SDL's queue may be fed
    // from the mixer's thread; the event itself means nothing to anyone.
    SDL_Event wake{};
    wake.type = SDL_USEREVENT;
    wake.user.code = kMusicFinishedEventCode;
    (void)SDL_PushEvent(&wake);
}

void CPlayerMP3::installFinishedHook() {
    Mix_HookMusicFinished(&CPlayerMP3::onMusicFinished);
    hookInstalled_ = true;
}

void CPlayerMP3::removeFinishedHook() {
    Mix_HookMusicFinished(nullptr);
    hookInstalled_ = false;
}

void CPlayerMP3::settleFinishedTrack() {
    // The hook is installed only while stopped_ is false, so both together
    // mean the track ended by itself.
    if (hookInstalled_ && stopped_.load()) {
        removeFinishedHook();
        Mix_HaltMusic();
    }
}

HRESULT CPlayerMP3::hrLoad(const char* name) {
    if (name == nullptr) {
        return E_FAIL;
    }
    hrStop();
    if (music_ != nullptr) {
        Mix_FreeMusic(music_);
        music_ = nullptr;
    }
    if (assetManager_ != nullptr) {
        if (SDL_RWops* stream = assetManager_->openRW(name)) {
            // The mixer owns the stream from here and closes it with the music.
            music_ = Mix_LoadMUS_RW(stream, 1);
        }
    }
    return music_ != nullptr ? kLoaded : E_FAIL;
}

HRESULT CPlayerMP3::hrPlay() {
    if (music_ == nullptr) {
        return E_FAIL;
    }
    settleFinishedTrack();
    // The mixer keeps its pause flag across a halt, so a track counts as
    // paused only while it is still on the music channel; otherwise a track
    // loaded after a pause would "resume" into silence.
    const bool paused = Mix_PausedMusic() != 0 && Mix_PlayingMusic() != 0;
    // Armed before the track starts, so that even a track shorter than one
    // mixer buffer reports its end.
    stopped_.store(false);
    installFinishedHook();
    if (paused) {
        Mix_ResumeMusic();
    } else if (Mix_PlayMusic(music_, 0) != 0) {
        removeFinishedHook();
        stopped_.store(true);
        return E_FAIL;
    }
    return S_OK;
}

HRESULT CPlayerMP3::hrPause() {
    Mix_PauseMusic();
    return S_OK;
}

HRESULT CPlayerMP3::hrRewind() {
    Mix_RewindMusic();
    return S_OK;
}

HRESULT CPlayerMP3::hrStop() {
    Mix_HaltMusic();
    stopped_.store(true);
    removeFinishedHook();
    return S_OK;
}

HRESULT CPlayerMP3::setVolume(std::uint16_t volume) {
    volume_ = volume;
    Mix_VolumeMusic(mixerVolumeOf(volume));
    return S_OK;
}

bool CPlayerMP3::isPlaying() {
    settleFinishedTrack();
    return Mix_PlayingMusic() != 0;
}

bool CPlayerMP3::hasStopped() {
    settleFinishedTrack();
    return stopped_.load();
}

double CPlayerMP3::positionSeconds() const {
    return music_ != nullptr ? Mix_GetMusicPosition(music_) : -1.0;
}

} // namespace VoZerada
