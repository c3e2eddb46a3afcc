#pragma once
// What the rules of play need from outside themselves: sounds, pictures,
// the millisecond clock, the highscore table and the play screen's
// animations. The front end fills this in; tests record the calls. The
// rules reach it through GameState::playServices.

#include "game/play/sound_effect.h"

#include <cstdint>
#include <string_view>

namespace plorix {

struct GameState;

/// The texture slots that play loads pictures into.
enum class PictureSlot : std::int32_t {
    /// The backdrop, the title picture and the page pictures.
    screenPicture,
    /// The picture drawn over the well.
    wellPicture,
    /// The pause picture, replaced by the game-over picture at a loss.
    pausePicture,
};

/// Colour key passed with every picture the rules load (magenta).
inline constexpr std::uint32_t kMagentaColourKey = 0xFF00FF64;

class PlayServices {
public:
    virtual ~PlayServices() = default;

    /// Plays entry `index` (0 to 23) of the sound-effect table once. Does
    /// nothing when sound effects are off or the index is outside the table.
    virtual void playSoundEffect(int index) = 0;

    /// Loads the picture `fileName` into `slot`, releasing what the slot held.
    /// False when the picture cannot be loaded; the slot is then empty.
    virtual bool loadTexture(std::string_view fileName, std::uint32_t colourKey,
                             PictureSlot slot) = 0;

    /// Loads the backdrop and well pictures of `backgroundTheme` for `level`.
    /// False when either picture cannot be loaded.
    virtual bool loadBackground(std::int32_t backgroundTheme, std::int32_t level) = 0;

    /// The current tick of the wrapping 32-bit millisecond clock.
    [[nodiscard]] virtual std::uint32_t nowMs() = 0;

    /// The play clock's 80 ms tick, for the play screen's ambient animations,
    /// its animated tile frame and its star movement gate.
    virtual void animationTick(GameState& state) = 0;

    /// The play clock's 100 ms tick, for the star picture frame and the sweep
    /// of the hidden sequences.
    virtual void framesTick(GameState& state) = 0;

protected:
    PlayServices() = default;
    PlayServices(const PlayServices&) = default;
    PlayServices& operator=(const PlayServices&) = default;
};

/// Services for a game without a front end: no sound, no pictures (every
/// load fails), no highscore place, the platform's millisecond clock, no
/// animations.
class NullPlayServices final : public PlayServices {
public:
    void playSoundEffect(int) override {}
    bool loadTexture(std::string_view, std::uint32_t, PictureSlot) override { return false; }
    bool loadBackground(std::int32_t, std::int32_t) override { return false; }
    [[nodiscard]] std::uint32_t nowMs() override;
    void animationTick(GameState&) override {}
    void framesTick(GameState&) override {}
};

/// The services set in `state`, or shared null services when none are set.
[[nodiscard]] PlayServices& playServices(GameState& state);

/// Plays `effect` through the services of `state`.
void playSound(GameState& state, SoundEffect effect);

} // namespace plorix
