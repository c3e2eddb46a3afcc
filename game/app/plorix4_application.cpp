/*
 * Connects the game to the engine's application loop. The constructor sets up the window, archive,
 * textures and focus handlers; onInit then checks the archive and starts the game, and onExit
 * stores the player's choices and releases it. onRender does the work of a frame: it measures
 * time, merges pad and keyboard keys, shows the branding image while that lasts, and otherwise
 * runs the game's frame. A failed start goes through failStart, which records the reason and asks
 * the loop to quit, so that the caller can read it after run().
 */
#include "game/app/plorix4_application.h"

#include "engine/app/event_dispatcher.h"
#include "engine/assets/asset_manager.h"
#include "engine/audio/music_player.h"
#include "engine/audio/sound_manager.h"
#include "engine/render/font_manager.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "engine/render/texture_catalogue.h"
#include "game/flow/screen_wiring.h"
#include "platform/tick_source.h"
#include "windows_layer/facade_context.h"

#include <boost/signals2.hpp>
#include <cstdint>
#include <string>
#include <utility>

namespace plorix {

namespace {

/// The window's title, as the menu entry names the game.
constexpr const char* kWindowTitle = "Plorix Blocks";
/// The save folder's name, kept as older versions made it: a renamed
/// folder would leave the player's settings and scores behind.
constexpr const char* kSaveFolderName = "PlorixBlocks";
constexpr const char* kArchiveFile = "data.gob";
constexpr const char* kTextureDescription = "textures.yaml";
constexpr const char* kBrandingDescription = "branding.yaml";
constexpr const char* kWindowIcon = "ICON";
constexpr int kLogicalWidthPx = 800;
constexpr int kLogicalHeightPx = 600;
/// The default font, its point size and the screen diagonal it is sized for.
constexpr const char* kDefaultFontName = "FONT_DEFAULT";
constexpr const char* kDefaultFontFile = "fonts/Cabin-Medium.otf";
constexpr int kDefaultFontPoints = 20;
constexpr int kDefaultFontDiagonalPx = 1186;

// Not owning: configure sets it and the destructor clears it, if it still points to the object
// being destroyed.
Plorix4Application* theApplication = nullptr;

} // namespace

GameWorld& processGameWorld() {
    // Built on the first call and kept until the program exits, so it outlives an application
    // object that lives in a block of main.
    static GameWorld world;
    return world;
}

Plorix4Application::Plorix4Application() : Plorix4Application(processGameWorld()) {}

Plorix4Application::Plorix4Application(GameWorld& world) : world_(world) {
    configure();
    installScreenHooks(world_);
}

Plorix4Application::~Plorix4Application() {
    // Texture handles keep their catalogue: the game's resources went in
    // onExit, so the catalogue can be detached and destroyed now.
    if (WindowsLayer::GetTextureCatalogue() == textureCatalogue_) {
        // Detached only while it is still this object's catalogue; one set by somebody else since
        // then stays in place.
        WindowsLayer::SetTextureCatalogue(nullptr);
    }
    delete textureCatalogue_;
    delete brandingCatalogue_;
    if (theApplication == this) {
        theApplication = nullptr;
    }
}

Plorix4Application* Plorix4Application::instance() {
    return theApplication;
}

// The order counts: setWindowIcon loads through textureCatalogue_, which is built on the asset
// manager whose archive openArchive opens.
void Plorix4Application::configure() {
    SDL_SetWindowTitle(window(), kWindowTitle);
    openArchive();
    textureCatalogue_ =
        new VoZerada::ZuTextureCatalogue(assetManager(), renderer(), kTextureDescription, "");
    WindowsLayer::SetTextureCatalogue(textureCatalogue_);
    setWindowIcon();
    theApplication = this;
    setLogicalSizeMode(VoZerada::Fixed);
    setLogicalSize(kLogicalWidthPx, kLogicalHeightPx);
    musicPausedByFocusLoss_ = false;
    eventDispatcher()->activitySignal.connect(
        [this](VoZerada::ZuActivityEventType type) { handleFocus(type); },
        boost::signals2::at_back);
    eventDispatcher()->audioFocusSignal.connect(
        [this](const VoZerada::ZuAudioFocusEvent& event, const VoZerada::ZuAudioFocusState& state) {
            return handleAudioFocus(event, state);
        },
        boost::signals2::at_back);
    // Focus is assumed until an event says otherwise, so the first frames are not dimmed.
    hasFocus_ = true;
    (void)fonts()->registerFont(kDefaultFontName, kDefaultFontFile, kDefaultFontPoints,
                                kDefaultFontDiagonalPx, 0, 0);
    loadBranding();
}

void Plorix4Application::openArchive() {
    VoZerada::ZuAssetManager* assets = assetManager();
    assets->setAppName(kSaveFolderName);
    // An archive that cannot be opened fails start-up in onInit, by name.
    // The save folder is made (or found unusable) by start-up too.
    (void)assets->openArchive(kArchiveFile);
}

void Plorix4Application::setWindowIcon() {
    textureCatalogue_->load(kWindowIcon);
    const VoZerada::ZuTexture* icon = textureCatalogue_->find(kWindowIcon);
    if (icon != nullptr && icon->getSurface() != nullptr) {
        SDL_SetWindowIcon(window(), icon->getSurface());
    }
    // The icon's texture can go at once, because SDL keeps its own copy of the surface's pixels.
    textureCatalogue_->unload(kWindowIcon);
}

void Plorix4Application::loadBranding() {
    brandingCatalogue_ =
        new VoZerada::ZuTextureCatalogue(assetManager(), renderer(), kBrandingDescription, "");
    brandingCatalogue_->loadAll();
    // The countdown is also the switch: a first texture starts it at 4.0 seconds, and without one
    // -1.0 makes brandingFrame step aside from the first frame.
    brandingSecondsLeft_ = brandingCatalogue_->textureAt(0) != nullptr ? kBrandingSeconds : -1.0;
}

bool Plorix4Application::archiveIsWhole() {
    const std::optional<VoZerada::archive::ZuDamagedEntry> damaged =
        assetManager()->firstDamagedEntry();
    if (!damaged) {
        return true;
    }
    const std::string& file = assetManager()->archivePath();
    // The index counts from 0 and the message from 1: index 0 of 12 reads "entry 1 of 12".
    const std::string entry =
        "entry " + std::to_string(damaged->index + 1) + " of " + std::to_string(damaged->count);
    // When the table itself is cut short, the message keeps to the entry's position and the file's
    // length, and gives no name or byte range.
    if (damaged->insideTable) {
        failStart(file + " is damaged: its table ends before " + entry + " (the file has " +
                  std::to_string(damaged->fileLengthBytes) + " bytes).");
    } else {
        // Added in 64 bits so that large values do not wrap: 4,000,000,000 + 500,000,000 stays
        // 4,500,000,000. The end is one past the last byte, so offset 100 with size 50 reads "100
        // to 150".
        const std::uint64_t end = std::uint64_t{damaged->offset} + damaged->sizeBytes;
        failStart(file + " is damaged: " + entry + ", \"" + damaged->name + "\", needs bytes " +
                  std::to_string(damaged->offset) + " to " + std::to_string(end) +
                  " but the file has " + std::to_string(damaged->fileLengthBytes) + ".");
    }
    return false;
}

void Plorix4Application::failStart(std::string reason) {
    startFailed_ = true;
    startFailureReason_ = std::move(reason);
    // Asks for the end instead of leaving at once, so the caller still gets control back and can
    // print the reason.
    requestQuit();
}

void Plorix4Application::onInit() {
    // A missing or damaged archive would start a title that cannot draw.
    if (!assetManager()->hasArchive()) {
        failStart(assetManager()->archivePath() + " cannot be read or is no game archive.");
        return;
    }
    // archiveIsWhole has already called failStart with the details.
    if (!archiveIsWhole()) {
        return;
    }
    StartServices services;
    services.resources.assets = assetManager();
    services.resources.soundManager = soundManager();
    services.resources.device = spriteRenderer();
    services.setFullscreen = [this](bool on) { setFullscreen(on); };
    // The values given to the setters are copied here, once; a setter called later does not change
    // this start.
    services.fullscreenForThisRun = fullscreenForThisRun_;
    services.logActions = logActions_;
    services.locale = locale_;
    services.setStretchToWindow = [this](bool on) {
        setPictureFit(on ? VoZerada::ZuPictureFit::Stretch : VoZerada::ZuPictureFit::KeepShape);
    };
    if (!startGame(world_, services)) {
        const std::string& picture = world_.resources.missingPicture;
        // Without a missing picture the cause is not known, and the reason stays empty.
        failStart(picture.empty() ? std::string()
                                  : assetManager()->archivePath() + " lacks the picture \"" +
                                        picture + "\" that the title needs, or cannot read it.");
    }
}

void Plorix4Application::onExit() {
    // Every way the program ends passes here: nothing the player chose is lost.
    storePendingChoices(world_);
    // Comes after the choices are stored from the same world, and before the destructor, which
    // relies on the resources being gone when it deletes the catalogue.
    releaseGame(world_);
}

// Nothing to do: the game advances in onRender, with the time measured there.
void Plorix4Application::onUpdate(double elapsedSeconds) {
    (void)elapsedSeconds;
}

void Plorix4Application::onRender(VoZerada::ZuRenderContext* context) {
    const std::uint32_t nowMs = platform::tickCountMs();
    if (!lastTicksMs_.has_value()) {
        // The first frame has no earlier time to compare with and so counts as 0 seconds.
        lastTicksMs_ = nowMs;
    }
    // The unsigned difference stays right when the counter wraps: from 4294967290 to 10 is 16 ms,
    // or 0.016 s.
    const double elapsedSeconds = static_cast<double>(nowMs - *lastTicksMs_) * 0.001;
    lastTicksMs_ = nowMs;
    // Also keeps the game's frame from running on a world whose start failed, since failStart
    // requests the quit.
    if (isQuitRequested()) {
        return;
    }
    // Emptied before the pads are read, so a key from the last frame does not stay down. The merge
    // must come before brandingFrame, which looks at frameKeys_ through anyInputDown.
    padFrameKeys_ = VoZerada::ZuKeyState{};
    padKeys_.add(eventDispatcher()->padState(), padContextOf(world_.state),
                 padPlayKeysOf(world_.state), padFrameKeys_);
    frameKeys_ = eventDispatcher()->keyState();
    for (int code = 0; code < VoZerada::kZuKeyCodeCount; ++code) {
        frameKeys_[code].down = frameKeys_[code].down || padFrameKeys_[code].down;
    }
    if (brandingFrame(context, elapsedSeconds)) {
        return;
    }
    // Filtered after brandingFrame, so a press that has just ended the branding image is already
    // marked as used when the game's frame follows in the same call.
    consumedPresses_.filter(frameKeys_, eventDispatcher()->mouseState());
    FrameInput input;
    input.keys = &consumedPresses_.keys();
    input.padKeys = &padFrameKeys_;
    input.mouse = &consumedPresses_.mouse();
    input.hasFocus = hasFocus_;
    input.padStartPressed = padKeys_.startPressed();
    if (!gameFrame(world_, input, elapsedSeconds)) {
        requestQuit();
    }
    // Drawn after the game's frame, so that the veil lies on top of it.
    if (!hasFocus_) {
        dimPicture(context->spriteRenderer);
    }
}

std::optional<std::uint32_t> Plorix4Application::onRestMs() {
    // No rest while the branding image shows: its countdown moves only when frames are drawn.
    if (brandingSecondsLeft_ > 0.0) {
        return std::nullopt;
    }
    return pausedRestMs(world_.state, anyInputDown(), platform::tickCountMs());
}

bool Plorix4Application::anyInputDown() const {
    const VoZerada::ZuPadState& pad = eventDispatcher()->padState();
    // frameKeys_ already holds the keys the pads stand for; the raw pad state is asked too, so a
    // button or stick counts even where it maps to no key.
    return anyPressDown(frameKeys_, eventDispatcher()->mouseState()) || pad.buttons.any() ||
           pad.stickDirections.any();
}

bool Plorix4Application::brandingFrame(VoZerada::ZuRenderContext* context, double elapsedSeconds) {
    if (brandingSecondsLeft_ <= 0.0) {
        return false;
    }
    if (anyInputDown()) {
        consumedPresses_.consumeAllDown(frameKeys_, eventDispatcher()->mouseState());
        // Ends the countdown for good and returns false, so the game's frame runs at once instead
        // of one frame later.
        brandingSecondsLeft_ = -1.0;
        brandingCatalogue_->unloadAll();
        return false;
    }
    // With 0.010 s left and a frame of 0.016 s the countdown falls to -0.006: the image is drawn a
    // last time, then unloaded, and the next frame belongs to the game. Drawing must come before
    // the unloading.
    brandingSecondsLeft_ -= elapsedSeconds;
    const VoZerada::ZuTexture* image = brandingCatalogue_->textureAt(0);
    if (image != nullptr && context->spriteRenderer != nullptr) {
        context->spriteRenderer->draw(image, nullptr, nullptr);
    }
    if (brandingSecondsLeft_ < 0.0) {
        brandingCatalogue_->unloadAll();
    }
    return true;
}

void Plorix4Application::dimPicture(VoZerada::ZuSpriteRenderer* sprites) const {
    if (sprites != nullptr) {
        // The clip is cleared first, or a clip left by the game's drawing would limit the veil.
        // Its alpha is 100 / 255, about 0.39.
        sprites->clearClipRect();
        sprites->fillBlended(0.0, 0.0, 0.0, kUnfocusedDimAlpha / 255.0);
    }
}

void Plorix4Application::handleFocus(VoZerada::ZuActivityEventType type) {
    using VoZerada::ZuActivityEventType;
    if (type == ZuActivityEventType::FocusGained) {
        // Resumes just what the focus loss paused; music that was already silent then stays
        // silent.
        if (VoZerada::CPlayerMP3::exists() && musicPausedByFocusLoss_) {
            (void)VoZerada::CPlayerMP3::instance()->hrPlay();
            musicPausedByFocusLoss_ = false;
        }
        hasFocus_ = true;
    } else if (type == ZuActivityEventType::FocusLost) {
        // A second FocusLost finds the music not playing and leaves the flag set, so the resume is
        // not forgotten. exists() is asked before instance() is used.
        if (VoZerada::CPlayerMP3::exists() && VoZerada::CPlayerMP3::instance()->isPlaying()) {
            (void)VoZerada::CPlayerMP3::instance()->hrPause();
            musicPausedByFocusLoss_ = true;
        }
        if (VoZerada::ZuSoundManager* sounds = soundManager(); sounds != nullptr) {
            // Sound effects are stopped, not paused; gaining focus does not bring them back.
            sounds->stopAll();
        }
        hasFocus_ = false;
    }
}

bool Plorix4Application::handleAudioFocus(const VoZerada::ZuAudioFocusEvent& event,
                                          const VoZerada::ZuAudioFocusState& state) {
    (void)event;
    (void)state;
    return true;
}

} // namespace plorix
