#pragma once

#include "base/EventDispatcher.h"
#include "base/Geometry.h"
#include "platform/Clock.h"

namespace zanderly::platform {

/// The modifier keys that were down.
struct Modifiers {
    bool shift = false;
    bool ctrl = false;
    bool alt = false;
    bool command = false;
};

/// What touch and mouse events share. Every listener gets the same event, so one can stop it for the rest.
struct PointerEvent : Event {
    PointerEvent(std::string_view type, Point at) : Event(type), position(at) {}

    /// In stage pixels.
    Point position;
    Modifiers modifiers;
    Millis timestamp = 0;
};

/// One finger's begin, move or end. A tap follows every end, however far the finger went.
struct TouchEvent : PointerEvent {
    static constexpr std::string_view kBegin = "touchBegin";
    static constexpr std::string_view kMove = "touchMove";
    static constexpr std::string_view kEnd = "touchEnd";
    static constexpr std::string_view kTap = "touchTap";
    static constexpr std::int32_t kMouseId = 1;

    TouchEvent(std::string_view type, Point at, std::int32_t id = kMouseId)
        : PointerEvent(type, at), touchPointId(id) {}

    /// The same touch as a new event, not stopped, prevented or cancelled.
    TouchEvent freshCopy() const;

    std::int32_t touchPointId;
    bool isPrimaryTouchPoint = false;
    /// Set by a listener that has used the touch up; it then goes no further up the scene graph.
    mutable bool isTouchPointCanceled = false;
    /// Zero where the device does not report it.
    Size contactSize;
    double pressure = 0;
};

/// The mouse, or the primary touch point seen as one.
struct MouseEvent : PointerEvent {
    static constexpr std::string_view kDown = "mouseDown";
    static constexpr std::string_view kMove = "mouseMove";
    static constexpr std::string_view kUp = "mouseUp";
    static constexpr std::string_view kClick = "click";
    static constexpr std::string_view kWheel = "mouseWheel";

    using PointerEvent::PointerEvent;

    /// Notches of the wheel, positive away from the player.
    int delta = 0;
};

/// Key codes. A letter or a digit has the code of its upper-case character, and the function keys count up from F1.
enum class KeyCode : std::uint32_t {
    Unknown = 0,
    Backspace = 8,
    Tab = 9,
    Enter = 13,
    Escape = 27,
    Space = 32,
    End = 35,
    Home = 36,
    Left = 37,
    Up = 38,
    Right = 39,
    Down = 40,
    Delete = 46,
    A = 'A',
    C = 'C',
    V = 'V',
    X = 'X',
    Z = 'Z',
    F1 = 112,
    F2 = 113,
    F3 = 114,
    /// The device's back key. A desktop's Escape key arrives as this.
    Back = 16777238,
};

/// A key going down, repeating, or coming up.
struct KeyboardEvent : Event {
    static constexpr std::string_view kDown = "keyDown";
    static constexpr std::string_view kUp = "keyUp";

    KeyboardEvent(std::string_view type, KeyCode code, Modifiers held = {})
        : Event(type), keyCode(code), modifiers(held) {}

    KeyCode keyCode;
    Modifiers modifiers;
};

/// Characters that the player typed.
struct TextInputEvent : Event {
    static constexpr std::string_view kInput = "textInput";

    explicit TextInputEvent(std::string typed) : Event(kInput), text(std::move(typed)) {}

    std::string text;
};

} // namespace zanderly::platform
