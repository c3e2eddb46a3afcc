#pragma once
// The services of the rules of play in the running game: the sound-effect
// table, the texture slots and the game's millisecond clock. The play screen's animation ticks are
// handed in by whoever draws the play screen.

#include "game/media/game_resources.h"
#include "game/play/game_state.h"
#include "game/play/play_services.h"

#include <functional>

namespace plorix {

class GamePlayServices final : public PlayServices {
public:
    /// What a tick of the play clock does on the play screen.
    using ClockTick = std::function<void(GameState&)>;

    /// `state` and `resources` are not owned and must outlive the services.
    GamePlayServices(GameState& state, GameResources& resources);

    /// Entry `index` of the sound table, when sound effects are on in the
    /// game state.
    void playSoundEffect(int index) override;
    bool loadTexture(std::string_view fileName, std::uint32_t colourKey, PictureSlot slot) override;
    bool loadBackground(std::int32_t backgroundTheme, std::int32_t level) override;
    /// The platform's tick (platform::tickCountMs).
    [[nodiscard]] std::uint32_t nowMs() override;
    void animationTick(GameState& state) override;
    void framesTick(GameState& state) override;

    /// Installs the play screen's 80 ms and 100 ms tick handlers (empty
    /// ones do nothing).
    void setClockTicks(ClockTick animation, ClockTick frames);

private:
    GameState& state_;
    GameResources& resources_;
    ClockTick animationTick_;
    ClockTick framesTick_;
};

} // namespace plorix
