#pragma once
// The game's application object: configures the engine for Plorix Blocks
// (title, archive, save folder, texture catalogue, icon, 800 x 600 picture,
// default font), shows the branding image for its first seconds, then runs
// the game's frame until the game asks to stop. It also follows the
// window's keyboard focus: music pauses and resumes, sound effects stop and
// the picture is dimmed while the window is in the background.

#include "engine/app/application.h"
#include "game/flow/screen_flow.h"
#include "game/input/consumed_presses.h"
#include "game/input/pad_keys.h"
#include "platform/locale_variables.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

namespace VoZerada {
class ZuSpriteRenderer;
class ZuTextureCatalogue;
} // namespace VoZerada

namespace plorix {

/// How long the branding image shows before the game's frame runs.
inline constexpr double kBrandingSeconds = 4.0;
/// Alpha of the black veil over the picture while the window is unfocused.
inline constexpr std::uint8_t kUnfocusedDimAlpha = 100;

/// The process-wide record of the game (state, resources, screen flow).
[[nodiscard]] GameWorld& processGameWorld();

class Plorix4Application : public VoZerada::ZuApplication {
public:
    /// Runs the game on the process-wide record.
    Plorix4Application();
    /// Runs the game on `world` (not owned; it must outlive the object).
    explicit Plorix4Application(GameWorld& world);
    ~Plorix4Application() override;
    Plorix4Application(const Plorix4Application&) = delete;
    Plorix4Application& operator=(const Plorix4Application&) = delete;

    /// The one application object, or null when none exists.
    [[nodiscard]] static Plorix4Application* instance();

    /// True while the window has keyboard focus.
    [[nodiscard]] bool hasFocus() const { return hasFocus_; }
    /// True when start-up could not load the game's data: no frame ran and
    /// the program must end with a failure.
    [[nodiscard]] bool startFailed() const { return startFailed_; }
    /// Why start-up failed, naming the file and its first bad entry or the
    /// missing picture; empty when that is not known.
    [[nodiscard]] const std::string& startFailureReason() const { return startFailureReason_; }
    /// Fullscreen (true) or windowed for this run, in place of the stored
    /// setting, which stays as it is; empty: the setting. Before run().
    void setFullscreenForThisRun(std::optional<bool> on) { fullscreenForThisRun_ = on; }
    /// Each play action is written with its time to standard error
    /// (`--log-actions`). Call before run().
    void setLogActions(bool on) { logActions_ = on; }
    /// The desktop's locale variables, which name the language the game
    /// speaks until the player chooses one; none set (the default): English.
    /// Call before run().
    void setLocaleVariables(platform::LocaleVariables locale) { locale_ = std::move(locale); }
    /// Seconds the branding image still shows; negative when it is over or
    /// there is none.
    [[nodiscard]] double brandingSecondsLeft() const { return brandingSecondsLeft_; }
    /// True while the music is paused because the window lost focus.
    [[nodiscard]] bool musicPausedByFocusLoss() const { return musicPausedByFocusLoss_; }

    [[nodiscard]] VoZerada::ZuTextureCatalogue* textureCatalogue() const {
        return textureCatalogue_;
    }
    [[nodiscard]] GameWorld& world() const { return world_; }

    /// Focus gained resumes music paused by a focus loss; focus lost pauses
    /// playing music and stops every sound effect. Other values are left to
    /// the base class.
    void handleFocus(VoZerada::ZuActivityEventType type);
    /// Audio focus changes need nothing here; always handled.
    bool handleAudioFocus(const VoZerada::ZuAudioFocusEvent& event,
                          const VoZerada::ZuAudioFocusState& state);

protected:
    void onInit() override;
    void onExit() override;
    void onUpdate(double elapsedSeconds) override;
    void onRender(VoZerada::ZuRenderContext* context) override;
    /// A paused game rests until its next step, unless a key, a button or
    /// a pad is held.
    [[nodiscard]] std::optional<std::uint32_t> onRestMs() override;

private:
    void configure();
    void openArchive();
    void setWindowIcon();
    void loadBranding();
    /// Fails start-up when the archive holds an entry past its end.
    [[nodiscard]] bool archiveIsWhole();
    void failStart(std::string reason);
    /// True while the branding image still takes the frame. A key, a
    /// click or a pad button ends it at once; that press is then used up.
    bool brandingFrame(VoZerada::ZuRenderContext* context, double elapsedSeconds);
    void dimPicture(VoZerada::ZuSpriteRenderer* sprites) const;
    /// A key, a mouse button or a pad button or stick is down in this frame.
    [[nodiscard]] bool anyInputDown() const;

    GameWorld& world_;
    VoZerada::ZuTextureCatalogue* textureCatalogue_ = nullptr;
    bool musicPausedByFocusLoss_ = false;
    bool hasFocus_ = true;
    VoZerada::ZuTextureCatalogue* brandingCatalogue_ = nullptr;
    double brandingSecondsLeft_ = -1.0;
    std::optional<std::uint32_t> lastTicksMs_;
    ConsumedPresses consumedPresses_;
    PadKeys padKeys_;
    /// The frame's keys: the keyboard's and those the pads press.
    VoZerada::ZuKeyState frameKeys_;
    /// The keys the pads stand for in this frame (also in frameKeys_).
    VoZerada::ZuKeyState padFrameKeys_;
    bool startFailed_ = false;
    std::string startFailureReason_;
    std::optional<bool> fullscreenForThisRun_;
    bool logActions_ = false;
    platform::LocaleVariables locale_;
};

} // namespace plorix
