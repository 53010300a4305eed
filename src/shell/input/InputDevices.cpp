/*
 * Turns the keyboard, the wheel and, on a stage without touch support, the mouse into input that
 * the rest of the shell understands. Emulated touches are dispatched on the stage itself, where
 * the input manager hears them like real ones, so gestures need no second path here. Zooming goes
 * straight to the installed `TouchWorld`, while the back key either signals through the manager or
 * asks whether to leave.
 */
#include "shell/input/InputDevices.h"

#include "platform/Loop.h"
#include "platform/display/DisplayList.h"
#include "shell/G.h"
#include "shell/NativeDialogManager.h"
#include "shell/Screens.h"
#include "shell/ShellContent.h"
#include "shell/TextIds.h"
#include "shell/input/TouchWorld.h"
#include "shell/input/UserInputManager.h"
#include "shell/logging/Logger.h"

namespace zanderly::shell {
namespace {

using platform::KeyboardEvent;
using platform::KeyCode;
using platform::MouseEvent;
using platform::stage;
using platform::TouchEvent;

// Factors on the current zoom, so the two do not cancel out: from 2.0 a step in gives 2.2, and a
// step out from there 1.98.
constexpr double kZoomIn = 1.1;
constexpr double kZoomOut = 0.9;

/// As with a pinch, not behind a popup; nor while the keys go to a text field.
bool mayZoom() {
    return !G::screens->showsPopup() && !platform::displayList().focus();
}

void askToLeave() {
    // This text is both the button's label and the key by which the callback knows the answer, so
    // both must use the same string. Any other answer leaves the game running.
    const std::string confirm = ShellContent::installed()->text(TextIds::OK);
    G::dialogMgr->addDialog({.title = confirm,
                             .message = ShellContent::installed()->text(TextIds::LEAVE_QUESTION),
                             .buttons = {confirm},
                             .cancel = ShellContent::installed()->text(TextIds::CANCEL),
                             .callback = [confirm](const std::string& chosen) {
                                 // As the window's close button: what must be kept first may hold it.
                                 if (chosen == confirm)
                                     platform::loop().requestClose();
                             }});
}

} // namespace

InputDevices::InputDevices(UserInputManager& manager) : _manager(manager) {}

void InputDevices::constructed() {
    Object::constructed();
    stage().addEventListener(KeyboardEvent::kDown, this, &InputDevices::onKeyDown);
    stage().addEventListener(MouseEvent::kWheel, this, &InputDevices::onMouseWheel);
    if (!stage().supportsTouchEvents()) {
        emulateTouch(MouseEvent::kDown, TouchEvent::kBegin);
        emulateTouch(MouseEvent::kMove, TouchEvent::kMove);
        emulateTouch(MouseEvent::kUp, TouchEvent::kEnd);
        emulateTouch(MouseEvent::kClick, TouchEvent::kTap);
    }
}

void InputDevices::emulateTouch(std::string_view mouseType, std::string_view touchType) {
    // The lambda keeps a view, not the text, so the name passed in must outlive the listener.
    stage().addEventListener(mouseType, this, [touchType](const MouseEvent& mouse) {
        TouchEvent touch(touchType, mouse.position);
        touch.modifiers = mouse.modifiers;
        touch.timestamp = mouse.timestamp;
        stage().dispatchEvent(touch);
    });
}

void InputDevices::onKeyDown(const KeyboardEvent& key) {
    if (key.keyCode == KeyCode::Back) {
        handleBackButton(key);
    } else if ((key.keyCode == KeyCode::Z || key.keyCode == KeyCode::X) && mayZoom()) {
        TouchWorld& world = *TouchWorld::installed();
        const double current = world.zoom();
        const double zoom = current * (key.keyCode == KeyCode::Z ? kZoomOut : kZoomIn);
        Logger::warn("[UserInputManager:keyDownListener] newCameraZoom = {} G.camera.currentZoom = {}", zoom, current);
        world.setZoom(zoom);
    } else if (key.keyCode == KeyCode::F2 || key.keyCode == KeyCode::F3) {
        TouchWorld::installed()->showGrid(key.keyCode == KeyCode::F2);
    }
}

void InputDevices::onMouseWheel(const MouseEvent& wheel) {
    if (!mayZoom())
        return;
    TouchWorld& world = *TouchWorld::installed();
    // Only a negative delta zooms out; a delta of 0 counts as a step in.
    const double zoom = world.zoom() * (wheel.delta < 0 ? kZoomOut : kZoomIn);
    Logger::warn("[UserInputManager:onMouseWheel] event.delta = {}", wheel.delta);
    Logger::warn("[UserInputManager:onMouseWheel] newCameraZoom = {}", zoom);
    world.setZoom(zoom);
}

void InputDevices::handleBackButton(const KeyboardEvent& key) {
    // Consumed before the branch, so that neither the platform's default action nor a later
    // listener also answers the key, whichever way it goes.
    key.preventDefault();
    key.stopImmediatePropagation();
    if (G::screens->showsPopup())
        _manager->backSignal.dispatch();
    else
        askToLeave();
}

} // namespace zanderly::shell
