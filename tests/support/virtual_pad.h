#pragma once
// A standard game controller that exists only inside the test process
// (SDL's virtual joystick), for driving the real controller event path.

#include <SDL.h>
#include <gtest/gtest.h>

namespace plorix_test {

/// Plugs in a virtual standard controller; returns its instance id. SDL's
/// joystick and game-controller subsystems must be running.
inline SDL_JoystickID plugInVirtualPad() {
    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    desc.name = "virtual pad";
    const int index = SDL_JoystickAttachVirtualEx(&desc);
    EXPECT_GE(index, 0) << SDL_GetError();
    EXPECT_EQ(SDL_IsGameController(index), SDL_TRUE) << "SDL maps it as a controller";
    return SDL_JoystickGetDeviceInstanceID(index);
}

} // namespace plorix_test
