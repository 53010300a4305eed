/*
 * Drains SDL's event queue and turns each event into a call on `Input` or the loop. `pump` takes
 * the events one by one and `handle` sorts them by type to a handler for windows, buttons, motion,
 * fingers or keys. The mouse and fingers share one stream of touch points: the mouse keeps a fixed
 * id, and fingers get ids counted up from it. Two pieces of state last between events: whether the
 * left button is down, which decides if motion is a drag or a hover, and the map of fingers now
 * down.
 */
#include "platform/desktop/SdlEvents.h"

#include "platform/Input.h"
#include "platform/Loop.h"
#include "platform/Stage.h"

#include <SDL.h>

namespace zanderly::platform {
namespace {

constexpr std::pair<SDL_Keycode, KeyCode> kNamedKeys[] = {
    {SDLK_BACKSPACE, KeyCode::Backspace}, {SDLK_TAB, KeyCode::Tab},       {SDLK_RETURN, KeyCode::Enter},
    {SDLK_KP_ENTER, KeyCode::Enter},      {SDLK_ESCAPE, KeyCode::Back},   {SDLK_AC_BACK, KeyCode::Back},
    {SDLK_SPACE, KeyCode::Space},         {SDLK_END, KeyCode::End},       {SDLK_HOME, KeyCode::Home},
    {SDLK_LEFT, KeyCode::Left},           {SDLK_UP, KeyCode::Up},         {SDLK_RIGHT, KeyCode::Right},
    {SDLK_DOWN, KeyCode::Down},           {SDLK_DELETE, KeyCode::Delete},
};

// Relies on the codes of a run being consecutive in `KeyCode`: `SDLK_c` is 2 past `SDLK_a`, so it
// gives the code 2 past `KeyCode::A`.
KeyCode keyAfter(KeyCode first, int steps) {
    return static_cast<KeyCode>(static_cast<int>(first) + steps);
}

KeyCode toKeyCode(SDL_Keycode key) {
    if (key >= SDLK_a && key <= SDLK_z)
        return keyAfter(KeyCode::A, key - SDLK_a);
    // Digits are cast unchanged, so their values in `KeyCode` must equal SDL's, which are the
    // character codes: the key 7 is 55 in both.
    if (key >= SDLK_0 && key <= SDLK_9)
        return static_cast<KeyCode>(key);
    if (key >= SDLK_F1 && key <= SDLK_F12)
        return keyAfter(KeyCode::F1, key - SDLK_F1);
    for (const auto& [known, code] : kNamedKeys)
        if (known == key)
            return code;
    return KeyCode::Unknown;
}

Modifiers toModifiers(unsigned held) {
    return {.shift = (held & KMOD_SHIFT) != 0,
            .ctrl = (held & KMOD_CTRL) != 0,
            .alt = (held & KMOD_ALT) != 0,
            .command = (held & KMOD_GUI) != 0};
}

Point toPoint(int x, int y) {
    return {static_cast<double>(x), static_cast<double>(y)};
}

} // namespace

void SdlEvents::pump() {
    SDL_Event event;
    // The exit code is looked at before each poll, so once an event has made the loop end, the
    // later ones stay in the queue undelivered.
    while (!loop().exitCode() && SDL_PollEvent(&event))
        handle(event);
}

void SdlEvents::handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT: return loop().requestClose();
    case SDL_WINDOWEVENT: return handleWindow(event.window);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: return handleButton(event.button);
    case SDL_MOUSEMOTION: return handleMotion(toPoint(event.motion.x, event.motion.y));
    case SDL_MOUSEWHEEL:
        if (event.wheel.y != 0)
            input().wheel(event.wheel.y);
        return;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: return handleFinger(event.tfinger);
    case SDL_KEYDOWN:
    case SDL_KEYUP: return handleKey(event.key);
    case SDL_TEXTINPUT: return input().typeText(event.text.text);
    }
}

void SdlEvents::handleWindow(const SDL_WindowEvent& event) {
    switch (event.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED: return input().resize(event.data1, event.data2);
    case SDL_WINDOWEVENT_FOCUS_GAINED: return loop().setActive(true);
    case SDL_WINDOWEVENT_FOCUS_LOST: return loop().setActive(false);
    case SDL_WINDOWEVENT_MINIMIZED: loop().setActive(false); return loop().runTurn([] { loop().suspended.dispatch(); });
    }
}

void SdlEvents::handleButton(const SDL_MouseButtonEvent& event) {
    // Other buttons leave `_buttonDown` alone, so a right click during a drag does not break it
    // off.
    if (event.button != SDL_BUTTON_LEFT)
        return;
    _buttonDown = event.state == SDL_PRESSED;
    if (_buttonDown)
        input().touchBegin(TouchEvent::kMouseId, toPoint(event.x, event.y));
    else
        input().touchEnd(TouchEvent::kMouseId, toPoint(event.x, event.y));
}

void SdlEvents::handleMotion(Point at) {
    if (_buttonDown)
        input().touchMove(TouchEvent::kMouseId, at);
    else
        input().hover(at);
}

void SdlEvents::handleFinger(const SDL_TouchFingerEvent& event) {
    if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT)
        return; // A touch pad moves the mouse.
    // SDL gives finger positions as fractions of the window, so 0.25 across a stage 800 wide
    // becomes 200.
    const Point at{static_cast<double>(event.x) * stage().width(), static_cast<double>(event.y) * stage().height()};
    const std::pair finger(event.touchId, event.fingerId);
    const auto known = _fingers.find(finger);
    if (known == _fingers.end()) {
        // Ids are not used again: the first finger gets `kMouseId + 1`, and the next one `kMouseId
        // + 2` even if the first has lifted. Movement or lifting of a finger that never went down
        // here is dropped.
        if (event.type == SDL_FINGERDOWN)
            input().touchBegin(_fingers[finger] = TouchEvent::kMouseId + ++_fingersSeen, at, {}, event.pressure);
    } else if (event.type == SDL_FINGERUP) {
        // Forgets the finger while reading its id, so its next press starts a new touch.
        input().touchEnd(_fingers.extract(known).mapped(), at);
    } else {
        input().touchMove(known->second, at);
    }
}

void SdlEvents::handleKey(const SDL_KeyboardEvent& event) {
    // Comes before the return below, since Shift or Ctrl pressed alone has no `KeyCode` here but
    // still changes the modifiers.
    input().setModifiers(toModifiers(event.keysym.mod));
    const KeyCode key = toKeyCode(event.keysym.sym);
    // Holding the back key must not queue one dialog after another.
    if (key == KeyCode::Unknown || (key == KeyCode::Back && event.repeat))
        return;
    if (event.state == SDL_PRESSED)
        input().keyDown(key);
    else
        input().keyUp(key);
}

} // namespace zanderly::platform
