/*
 * Translates raw touches, mouse moves, keys and size changes into stage events. `_contacts`
 * remembers each finger from its begin to its end, so that moves and ends carry the size, pressure
 * and primary role it began with. Touches go through `send`, which can make a touch and a mouse
 * event of one input; pointer events get their modifiers and time in `deliverPointer`, and
 * `deliver` runs input events in a turn of the loop.
 */
#include "platform/Input.h"

#include "platform/Loop.h"
#include "platform/Stage.h"

namespace zanderly::platform {

void Input::touchBegin(std::int32_t id, Point at, Size contactSize, double pressure) {
    touchEnd(id, at); // In case its last end was lost.
    // The role is settled here and kept. If fingers 1 and 2 are down and 1 lifts, finger 2 does
    // not become primary, and neither does a finger 3 that comes down while 2 stays.
    const Contact contact{contactSize, pressure, _contacts.empty()};
    _contacts.emplace(id, contact);
    send(TouchEvent::kBegin, MouseEvent::kDown, id, contact, at);
}

void Input::touchMove(std::int32_t id, Point at) {
    if (const auto contact = _contacts.find(id); contact != _contacts.end())
        send(TouchEvent::kMove, MouseEvent::kMove, id, contact->second, at);
}

void Input::touchEnd(std::int32_t id, Point at) {
    // Taking the contact out first means that listeners run with the finger already up, and that a
    // second end for the same id sends nothing.
    if (const auto contact = _contacts.extract(id)) {
        send(TouchEvent::kEnd, MouseEvent::kUp, id, contact.mapped(), at);
        send(TouchEvent::kTap, MouseEvent::kClick, id, contact.mapped(), at);
    }
}

void Input::hover(Point at) {
    // While a finger is down, the primary touch sets the pointer.
    if (!_contacts.empty())
        return;
    _stage._pointer = at;
    MouseEvent event(MouseEvent::kMove, at);
    deliverPointer(event);
}

void Input::wheel(int delta) {
    MouseEvent event(MouseEvent::kWheel, _stage.pointer());
    event.delta = delta;
    deliverPointer(event);
}

void Input::keyDown(KeyCode key) {
    deliver(KeyboardEvent(KeyboardEvent::kDown, key, _modifiers));
}

void Input::keyUp(KeyCode key) {
    deliver(KeyboardEvent(KeyboardEvent::kUp, key, _modifiers));
}

void Input::typeText(std::string text) {
    deliver(TextInputEvent(std::move(text)));
}

void Input::resize(int width, int height) {
    if (width <= 0 || height <= 0 || (width == _stage._width && height == _stage._height))
        return;
    // The new size is stored before the signal, so its listeners read it from the stage.
    _stage._width = width;
    _stage._height = height;
    loop().runTurn([this] { _stage.resized.dispatch(); });
}

// The contact is a copy because listeners of the touch event may change `_contacts` before the
// mouse event is made. The two are separate events, so stopping the touch does not stop the mouse
// event.
void Input::send(std::string_view touchType, std::string_view mouseType, std::int32_t id, Contact contact, Point at) {
    if (contact.isPrimary)
        _stage._pointer = at;
    if (_stage.supportsTouchEvents()) {
        TouchEvent touch(touchType, at, id);
        touch.isPrimaryTouchPoint = contact.isPrimary;
        touch.contactSize = contact.size;
        touch.pressure = contact.pressure;
        deliverPointer(touch);
    }
    if (contact.isPrimary) {
        MouseEvent mouse(mouseType, at);
        deliverPointer(mouse);
    }
}

void Input::deliverPointer(PointerEvent& event) {
    event.modifiers = _modifiers;
    event.timestamp = clock().now();
    deliver(event);
}

// The capturing listeners come first, and one that stops the event keeps it from the stage. The
// function holds the event by reference, so the turn must finish before `runTurn` returns.
void Input::deliver(const Event& event) {
    loop().runTurn([&] {
        _stage.inputCaptured.dispatchUntil([&] { return event.isStopped(); }, event);
        if (!event.isStopped())
            _stage.dispatchEvent(event);
    });
}

} // namespace zanderly::platform
