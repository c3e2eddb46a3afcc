#pragma once
// The started game on the generated data (GameDataTest) with a save folder
// of its own, so settings written by one test never reach another; and the
// pointer moves, presses and picture checks the title screen's tests share.

#include "game/flow/title_screen.h"
#include "game/input/input_mapping.h"
#include "game/layout/layout_rect.h"
#include "game/media/texture_slots.h"
#include "game/saved/settings.h"
#include "game/screens/title_menu.h"
#include "tests/game/support/game_data_fixture.h"
#include "tests/game/support/save_folder_fixture.h"

#include <SDL.h>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace plorix::testing {

class TitleScreenTest : public GameDataTest {
protected:
    GameState& state() { return world_.state; }

    /// Moves the pointer and runs the hover step, as a frame does.
    void pointAt(int x, int y) {
        state().mouseX = x;
        state().mouseY = y;
        titleHoverStep(world_);
    }

    /// One frame's hover and click steps with the left button going down
    /// at (x, y), then the button up again.
    void click(int x, int y) {
        pointAt(x, y);
        state().mouseButton[0] = kMouseButtonPressed;
        titleClickStep(world_);
        state().mouseButton[0] = 0;
    }

    /// The name of the catalogue picture a slot holds, empty for none.
    [[nodiscard]] static std::string pictureIn(TextureSlots::Handle slot) {
        return pictureInSlot(slot);
    }

    [[nodiscard]] std::int32_t setting(std::string_view key) const {
        return readSettingInt(world_.store, key, -1);
    }

    /// The pixels of `area` (exclusive right and bottom) after drawing the
    /// title screen as the world stands.
    [[nodiscard]] std::vector<Uint32> drawnTitle(const layout::LayoutRect& area) {
        drawPass([this] { drawTitleScreen(world_); });
        return pixelsOf(area);
    }

private:
    TempFolder home_;
    ScopedEnv dataHome_{"XDG_DATA_HOME", (home_.path() / "data").string()};
};

} // namespace plorix::testing
