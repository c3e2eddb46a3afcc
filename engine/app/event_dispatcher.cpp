/*
 * Empties SDL's event queue once per poll, folding each event into stored key, mouse, pad and
 * audio-focus state before emitting the matching signal. A poll first lets go of the quick presses
 * kept from the poll before, then handles events in queue order, and merges the gamepads last.
 * Pointer positions go from window pixels through the fitted picture rectangle to logical pixels,
 * and the last window position is kept so that a new size or fit can map it again. Pads emit no
 * signal: their events change only the per-pad records, from which the single combined pad state
 * is rebuilt.
 */
#include "engine/app/event_dispatcher.h"

#include "engine/app/key_table.h"

#include <array>
#include <cstdlib>

namespace VoZerada {
namespace {

// SDL may call the filter from whichever thread posts an event, so it must
// not touch the dispatcher. It exists so the engine owns the filter slot and
// lets everything through, the application life-cycle events included, to
// be handled in order by pollEvents.
int passEveryEvent(void* /*dispatcher*/, SDL_Event* /*event*/) {
    return 1;
}

// Used when the window cannot report its size, so positions still scale.
constexpr int kFallbackWindowWidthPx = 1024;
constexpr int kFallbackWindowHeightPx = 768;

// A user event's code carries audio-focus flags when all these bits are set.
constexpr Sint32 kAudioFocusMarker = 0xFFF0;

// Both sides are positive when this comes from windowSizeOf, so callers may divide by them.
struct WindowSize {
    int widthPx;
    int heightPx;
};

// Asks SDL anew on each call, so a resize is seen at once. If either side is zero or less, both
// are replaced: 800 by 0 gives 1024 by 768, not 800 by 768.
WindowSize windowSizeOf(SDL_Window* window) {
    int width = kFallbackWindowWidthPx;
    int height = kFallbackWindowHeightPx;
    if (window != nullptr) {
        SDL_GetWindowSize(window, &width, &height);
    }
    // An empty size would turn every position into a division by zero.
    if (width <= 0 || height <= 0) {
        return {kFallbackWindowWidthPx, kFallbackWindowHeightPx};
    }
    return {width, height};
}

// SDL's button numbers to the engine's; -1 for the side buttons and others.
int engineButton(Uint8 sdlButton) {
    switch (sdlButton) {
    case SDL_BUTTON_LEFT:
        return ZuMouseButton::Left;
    case SDL_BUTTON_RIGHT:
        return ZuMouseButton::Right;
    case SDL_BUTTON_MIDDLE:
        return ZuMouseButton::Middle;
    default:
        return ZuMouseButton::None;
    }
}

// The engine's pad buttons are SDL's, in SDL's order.
static_assert(toInt(ZuPadButton::A) == SDL_CONTROLLER_BUTTON_A);
static_assert(toInt(ZuPadButton::Back) == SDL_CONTROLLER_BUTTON_BACK);
static_assert(toInt(ZuPadButton::Start) == SDL_CONTROLLER_BUTTON_START);
static_assert(toInt(ZuPadButton::LeftShoulder) == SDL_CONTROLLER_BUTTON_LEFTSHOULDER);
static_assert(toInt(ZuPadButton::DpadUp) == SDL_CONTROLLER_BUTTON_DPAD_UP);
static_assert(toInt(ZuPadButton::DpadRight) == SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
// Ties the count to the last button mirrored here. SDL buttons numbered above it have no slot, and
// handlePadButton drops them.
static_assert(kZuPadButtonCount == SDL_CONTROLLER_BUTTON_DPAD_RIGHT + 1);

// Where a stick direction sits among a pad's inputs: after the buttons.
constexpr std::size_t stickInput(ZuPadDirection direction) {
    // With SDL's right d-pad button at 14 there are 15 buttons, so direction 0 takes bit 15.
    // Buttons and stick directions can then share one bitset and one quick-press record.
    return static_cast<std::size_t>(kZuPadButtonCount) + static_cast<std::size_t>(direction);
}

// Multiplies as a double before dividing, and the cast cuts toward zero. With a logical width of
// 800 shown 1600 pixels wide, a motion of 5 gives 2.5 and so 2, and a motion of 1 gives 0;
// fractionOf keeps what is lost here. windowSize must not be zero.
int scaleToLogical(Sint32 windowPx, int logicalSize, int windowSize) {
    return static_cast<int>(static_cast<double>(windowPx) * logicalSize / windowSize);
}

double fractionOf(Sint32 windowPx, int windowSize) {
    return static_cast<double>(windowPx) / windowSize;
}

} // namespace

ZuEventDispatcher::ZuEventDispatcher(SDL_Window* window, SDL_Renderer* renderer)
    : window_(window), renderer_(renderer) {
    for (int code = 0; code < kZuKeyCodeCount; ++code) {
        // Each entry carries its own code, so the index and the stored code agree from the start.
        keyState_[code] = ZuKeyEntry{code, false};
    }
    SDL_SetEventFilter(&passEveryEvent, this);
    // Their added events went with the queue the filter discarded.
    for (int index = 0; index < SDL_NumJoysticks(); ++index) {
        openPad(index);
    }
    // Fills padState_ now, so that the pad count is right before the first poll.
    combinePads();
}

ZuEventDispatcher::~ZuEventDispatcher() {
    // Each entry holds an open controller, because openPad adds one only after SDL has opened it.
    for (auto& [id, pad] : pads_) {
        SDL_GameControllerClose(pad.controller);
    }
    SDL_SetEventFilter(nullptr, nullptr);
}

// Both sides are stored before the pointer is mapped again, so the mapping never mixes an old side
// with a new one.
void ZuEventDispatcher::setLogicalSize(int widthPx, int heightPx) {
    logicalWidth_ = widthPx;
    logicalHeight_ = heightPx;
    mapPointerAgain();
}

void ZuEventDispatcher::setPictureFit(ZuPictureFit fit) {
    pictureFit_ = fit;
    mapPointerAgain();
}

void ZuEventDispatcher::mapPointerAgain() {
    if (pointerSeen_) {
        (void)placePointer(pointerWindowX_, pointerWindowY_);
    }
}

// The rectangle is worked out on each call rather than kept, so it follows the window's present
// size. It is never empty, which lets the mouse motion code divide by its width and height.
ZuPixelRect ZuEventDispatcher::shownPicture() const {
    const WindowSize size = windowSizeOf(window_);
    const ZuPixelRect shown =
        fittedPicture(size.widthPx, size.heightPx, logicalWidth_, logicalHeight_, pictureFit_);
    if (shown.empty()) { // no logical size yet: the whole window
        return {0, 0, size.widthPx, size.heightPx};
    }
    return shown;
}

// Records the window position as well as the mapped one, because mapPointerAgain starts from it.
// The mouse state is updated even when the point lies off the picture; the caller decides from the
// result whether the event counts.
bool ZuEventDispatcher::placePointer(int windowX, int windowY) {
    pointerWindowX_ = windowX;
    pointerWindowY_ = windowY;
    pointerSeen_ = true;
    const ZuPicturePoint at =
        picturePointAt(windowX, windowY, shownPicture(), logicalWidth_, logicalHeight_);
    mouseState_.x = at.xPx;
    mouseState_.y = at.yPx;
    mouseState_.fx = at.fx;
    mouseState_.fy = at.fy;
    return at.onPicture;
}

bool ZuEventDispatcher::isKeyDown(int code) const {
    if (code < 0 || code >= kZuKeyCodeCount) {
        return false;
    }
    return keyState_[code].down;
}

bool ZuEventDispatcher::isKeyUp(int code) const {
    if (code < 0 || code >= kZuKeyCodeCount) {
        return false;
    }
    return !keyState_[code].down;
}

// The order matters: old quick presses go first, so that they are not mixed with new ones, and the
// pads are combined after the queue is empty. A slot that reads padState() during the loop
// therefore still sees the previous poll's pads.
void ZuEventDispatcher::pollEvents() {
    startFrame();
    eventsLastPolled_ = 0;
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        // Counts events that handleEvent passes over as well, so the number tells whether anything
        // arrived, not whether the state changed.
        ++eventsLastPolled_;
        handleEvent(event);
    }
    combinePads();
}

// Clears what lasts for one poll only. The pointer position and the held buttons stay, as they
// hold until an event changes them.
void ZuEventDispatcher::startFrame() {
    releaseDeferredPresses();
    mouseState_.dx = 0;
    mouseState_.dy = 0;
    mouseState_.fdx = 0.0;
    mouseState_.fdy = 0.0;
    // The wheel has no release event, so its two entries are let go here and read as down for a
    // single poll.
    mouseState_.down[ZuMouseButton::WheelUp] = false;
    mouseState_.down[ZuMouseButton::WheelDown] = false;
    fingerState_ = ZuFingerState{};
}

// Applies the releases put off in the last poll, then empties the records. Emptying them first
// would lose those releases and leave the keys, buttons or pad inputs held.
void ZuEventDispatcher::releaseDeferredPresses() {
    for (std::size_t code = 0; code < quickKeys_.releaseDeferred.size(); ++code) {
        if (quickKeys_.releaseDeferred.test(code)) {
            keyState_.keys[code].down = false;
        }
    }
    for (std::size_t button = 0; button < quickButtons_.releaseDeferred.size(); ++button) {
        if (quickButtons_.releaseDeferred.test(button)) {
            mouseState_.down[button] = false;
        }
    }
    quickKeys_ = {};
    quickButtons_ = {};
    for (auto& [id, pad] : pads_) {
        pad.held &= ~pad.quick.releaseDeferred;
        pad.quick = {};
    }
}

void ZuEventDispatcher::handleEvent(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT:
        quitSignal();
        break;
    case SDL_APP_TERMINATING:
        activitySignal(ZuActivityEventType::Terminating);
        break;
    case SDL_APP_LOWMEMORY:
        activitySignal(ZuActivityEventType::LowMemory);
        break;
    case SDL_APP_WILLENTERBACKGROUND:
        activitySignal(ZuActivityEventType::WillEnterBackground);
        break;
    case SDL_APP_DIDENTERBACKGROUND:
        activitySignal(ZuActivityEventType::DidEnterBackground);
        break;
    case SDL_APP_WILLENTERFOREGROUND:
        activitySignal(ZuActivityEventType::WillEnterForeground);
        break;
    case SDL_APP_DIDENTERFOREGROUND:
        activitySignal(ZuActivityEventType::DidEnterForeground);
        break;
    case SDL_WINDOWEVENT:
        handleWindowEvent(event.window);
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        handleKey(event.key);
        break;
    case SDL_MOUSEMOTION:
        handleMouseMotion(event.motion);
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        handleMouseButton(event.button);
        break;
    case SDL_MOUSEWHEEL:
        handleMouseWheel(event.wheel);
        break;
    case SDL_USEREVENT:
        handleUserEvent(event.user);
        break;
    case SDL_CONTROLLERDEVICEADDED:
        // When a pad is added, `which` is a device index; when one is removed, it is the instance
        // id, the key of pads_. The two numbers are not interchangeable.
        openPad(event.cdevice.which);
        break;
    case SDL_CONTROLLERDEVICEREMOVED:
        closePad(event.cdevice.which);
        break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
        handlePadButton(event.cbutton);
        break;
    case SDL_CONTROLLERAXISMOTION:
        handlePadAxis(event.caxis);
        break;
    default:
        break;
    }
}

void ZuEventDispatcher::handleWindowEvent(const SDL_WindowEvent& event) {
    // Events of other windows are dropped here, so their resizing or loss of focus does not reach
    // the signals.
    if (window_ == nullptr || event.windowID != SDL_GetWindowID(window_)) {
        return;
    }
    switch (event.event) {
    case SDL_WINDOWEVENT_RESIZED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        // The signal runs first, so a slot may set a new logical size; the mapping after it then
        // uses the sizes in force once the slots have returned.
        resizeSignal(event.data1, event.data2);
        mapPointerAgain();
        break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        activitySignal(ZuActivityEventType::FocusGained);
        break;
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_RESTORED:
        activitySignal(ZuActivityEventType::Exposed);
        break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        activitySignal(ZuActivityEventType::FocusLost);
        break;
    case SDL_WINDOWEVENT_HIDDEN:
    case SDL_WINDOWEVENT_MINIMIZED:
        activitySignal(ZuActivityEventType::Hidden);
        break;
    default:
        break;
    }
}

void ZuEventDispatcher::handleKey(const SDL_KeyboardEvent& event) {
    // The physical key position is tried first, and the key symbol only when that position has no
    // engine code.
    ZuKeyCode code = keyCodeFromScancode(event.keysym.scancode);
    if (code == ZuKeyCode::Unmapped) {
        code = keyCodeFromKeySymbol(event.keysym.sym);
    }
    if (code == ZuKeyCode::Unmapped) {
        return;
    }
    const auto index = static_cast<std::size_t>(toInt(code));
    if (event.state == SDL_PRESSED) {
        keyState_.keys[index].down = true;
        // Counting a repeat as a press would put off the release of a long-held key by a poll
        // whenever both came in the same one.
        if (event.repeat == 0) { // a held key's repeats are no new press
            quickKeys_.press(index);
        }
    } else if (!quickKeys_.deferRelease(index)) {
        keyState_.keys[index].down = false;
    }
    // Emitted after the state is updated. For a quick tap the release event says up while the
    // state passed with it still says down.
    keySignal(ZuKeyEvent{toInt(code), event.type == SDL_KEYDOWN}, keyState_);
}

// Positions are mapped relative to the picture's corner, but motion is only scaled by the
// picture's size, since a distance has no origin. Motion over a bar is still signalled, with the
// position mapped as for any other point.
void ZuEventDispatcher::handleMouseMotion(const SDL_MouseMotionEvent& event) {
    const ZuPixelRect shown = shownPicture();
    (void)placePointer(event.x, event.y);
    mouseState_.dx = scaleToLogical(event.xrel, logicalWidth_, shown.width());
    mouseState_.dy = scaleToLogical(event.yrel, logicalHeight_, shown.height());
    mouseState_.fdx = fractionOf(event.xrel, shown.width());
    mouseState_.fdy = fractionOf(event.yrel, shown.height());
    mouseSignal(mouseEventFromState(ZuMouseButton::None, ZuMouseAction::Move), mouseState_);
}

void ZuEventDispatcher::handleMouseButton(const SDL_MouseButtonEvent& event) {
    // Where the button went, not where the pointer last moved: a window
    // resized or refitted since then has put the picture elsewhere.
    const bool onPicture = placePointer(event.x, event.y);
    const bool pressed = event.state == SDL_PRESSED;
    const int button = engineButton(event.button);
    // For a button of -1 the cast gives a huge index, so each use of it comes after a test against
    // None.
    const auto index = static_cast<std::size_t>(button);
    const bool held = button != ZuMouseButton::None && mouseState_.down[index];
    // A bar shows nothing to press: a press there, or the release of one,
    // reaches nothing. A button pressed on the picture still lets go there.
    if (!onPicture && (pressed || !held)) {
        return;
    }
    // A button without an engine number changes no state, but on the picture its event is still
    // signalled with None.
    if (button != ZuMouseButton::None) {
        if (pressed) {
            mouseState_.down[index] = true;
            quickButtons_.press(index);
        } else if (!quickButtons_.deferRelease(index)) {
            mouseState_.down[index] = false;
        }
    }
    const int action =
        event.type == SDL_MOUSEBUTTONDOWN ? ZuMouseAction::ButtonDown : ZuMouseAction::ButtonUp;
    mouseSignal(mouseEventFromState(button, action), mouseState_);
}

void ZuEventDispatcher::handleMouseWheel(const SDL_MouseWheelEvent& event) {
    const bool up = event.y > 0;
    const int button = up ? ZuMouseButton::WheelUp : ZuMouseButton::WheelDown;
    // A wheel event does not place the pointer; the signal carries the position last mapped.
    mouseState_.down[static_cast<std::size_t>(button)] = true;
    const int action = up ? ZuMouseAction::WheelUp : ZuMouseAction::WheelDown;
    mouseSignal(mouseEventFromState(button, action), mouseState_);
}

// The marker bits must all be set, and the lowest three bits are then the flags. A code of 0xFFF5
// passes and gives flag0 true, flag1 false and flag2 true; 0x0005 is ignored.
void ZuEventDispatcher::handleUserEvent(const SDL_UserEvent& event) {
    if ((event.code & kAudioFocusMarker) != kAudioFocusMarker) {
        return;
    }
    const ZuAudioFocusEvent focus{(event.code & 0x1) != 0, (event.code & 0x2) != 0,
                                  (event.code & 0x4) != 0};
    audioFocusState_ = ZuAudioFocusState{focus.flag0, focus.flag1, focus.flag2};
    audioFocusSignal(focus, audioFocusState_);
}

// Runs both for pads found at construction and for added events, so the same pad can come up
// twice. The instance id check keeps one entry, and one open handle, for each pad.
void ZuEventDispatcher::openPad(int deviceIndex) {
    if (SDL_IsGameController(deviceIndex) == SDL_FALSE) {
        return;
    }
    const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(deviceIndex);
    if (id < 0 || pads_.contains(id)) {
        return;
    }
    SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
    if (controller != nullptr) {
        pads_[id].controller = controller;
    }
}

void ZuEventDispatcher::closePad(SDL_JoystickID instanceId) {
    const auto found = pads_.find(instanceId);
    if (found == pads_.end()) {
        return;
    }
    SDL_GameControllerClose(found->second.controller);
    // Erasing the entry drops all it held, quick presses included; the combinePads that ends the
    // poll then leaves them out of the shared state.
    pads_.erase(found);
}

void ZuEventDispatcher::handlePadButton(const SDL_ControllerButtonEvent& event) {
    const auto found = pads_.find(event.which);
    if (found == pads_.end() || event.button >= kZuPadButtonCount) {
        return;
    }
    setPadInput(found->second, event.button, event.state == SDL_PRESSED);
}

// Only stores the left stick's latest values. Directions are worked out later by followStick, and
// other axes are ignored.
void ZuEventDispatcher::handlePadAxis(const SDL_ControllerAxisEvent& event) {
    const auto found = pads_.find(event.which);
    if (found == pads_.end()) {
        return;
    }
    Pad& pad = found->second;
    if (event.axis == SDL_CONTROLLER_AXIS_LEFTX) {
        pad.stickX = event.value;
    } else if (event.axis == SDL_CONTROLLER_AXIS_LEFTY) {
        pad.stickY = event.value;
    }
}

void ZuEventDispatcher::followStick(Pad& pad) {
    // Once per poll, from where the stick ends up: its two axes arrive as
    // separate events, and a direction taken between them (a stick swung
    // from left to down passing "up") must not count as a press.
    int heldBefore = -1;
    for (int direction = 0; direction < kZuPadDirectionCount; ++direction) {
        if (pad.stickHolds.test(static_cast<std::size_t>(direction))) {
            heldBefore = direction;
        }
    }
    // The direction held before is passed in so that the choice can depend on it; -1 means none
    // was held.
    const int heldNow = stickDirectionOf(heldBefore, pad.stickX, pad.stickY);
    for (int direction = 0; direction < kZuPadDirectionCount; ++direction) {
        const auto slot = static_cast<std::size_t>(direction);
        const bool now = direction == heldNow;
        // Only a change is passed on. Going from left to down releases one and presses the other,
        // while a stick kept left makes no new press. As this runs after the poll's events, a
        // direction pressed here stays held at least until the next poll.
        if (now != pad.stickHolds.test(slot)) {
            pad.stickHolds.set(slot, now);
            setPadInput(pad, stickInput(static_cast<ZuPadDirection>(direction)), now);
        }
    }
}

// A press and release in one poll leave `held` set until the next poll starts. A second press in
// that poll cancels the put-off release, so the input stays held.
void ZuEventDispatcher::setPadInput(Pad& pad, std::size_t index, bool down) {
    if (down) {
        pad.held.set(index);
        pad.quick.press(index);
    } else if (!pad.quick.deferRelease(index)) {
        pad.held.reset(index);
    }
}

void ZuEventDispatcher::combinePads() {
    for (auto& [id, pad] : pads_) {
        // Must come before the merge below, which reads the stick directions from `held`.
        followStick(pad);
    }
    padState_ = ZuPadState{};
    padState_.padCount = static_cast<int>(pads_.size());
    for (const auto& [id, pad] : pads_) {
        for (std::size_t button = 0; button < padState_.buttons.size(); ++button) {
            padState_.buttons[button] = padState_.buttons[button] || pad.held.test(button);
        }
        for (int direction = 0; direction < kZuPadDirectionCount; ++direction) {
            const auto slot = static_cast<std::size_t>(direction);
            padState_.stickDirections[slot] =
                padState_.stickDirections[slot] ||
                pad.held.test(stickInput(static_cast<ZuPadDirection>(direction)));
        }
        // Each axis takes the value furthest from the centre, sign kept: -20000 and 15000 give
        // -20000. On a tie the pad with the lower instance id wins, and the two axes may come from
        // different pads.
        if (std::abs(pad.stickX) > std::abs(padState_.stickX)) {
            padState_.stickX = pad.stickX;
        }
        if (std::abs(pad.stickY) > std::abs(padState_.stickY)) {
            padState_.stickY = pad.stickY;
        }
    }
}

// Copies the motion too, so a button or wheel event that follows a motion in the same poll carries
// that motion's distances.
ZuMouseEvent ZuEventDispatcher::mouseEventFromState(int button, int action) const {
    ZuMouseEvent event;
    event.x = mouseState_.x;
    event.y = mouseState_.y;
    event.dx = mouseState_.dx;
    event.dy = mouseState_.dy;
    event.fx = mouseState_.fx;
    event.fy = mouseState_.fy;
    event.fdx = mouseState_.fdx;
    event.fdy = mouseState_.fdy;
    event.button = button;
    event.action = action;
    return event;
}

} // namespace VoZerada
