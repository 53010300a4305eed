#pragma once

#include "platform/InputEvents.h"

#include <map>

namespace zanderly::platform {

class Stage;

/// Turns what a back end or a test saw into the stage's events, each in a turn of its own.
class Input : public Service<Input> {
public:
    explicit Input(Stage& stage) : _stage(stage) {}

    /// The finger that comes down while no other is, is the primary one and also gives mouse events.
    void touchBegin(std::int32_t id, Point at, Size contactSize = {}, double pressure = 0);
    void touchMove(std::int32_t id, Point at);
    void touchEnd(std::int32_t id, Point at);

    /// The mouse moving with its button up.
    void hover(Point at);
    void wheel(int delta);

    void keyDown(KeyCode key);
    void keyUp(KeyCode key);
    void typeText(std::string text);
    /// Holds for the events that follow.
    void setModifiers(Modifiers modifiers) { _modifiers = modifiers; }

    void resize(int width, int height);

private:
    struct Contact {
        Size size;
        double pressure = 0;
        bool isPrimary = false;
    };

    void send(std::string_view touchType, std::string_view mouseType, std::int32_t id, Contact contact, Point at);
    void deliverPointer(PointerEvent& event);
    void deliver(const Event& event);

    Stage& _stage;
    std::map<std::int32_t, Contact> _contacts;
    Modifiers _modifiers;
};

inline Input& input() {
    return Input::current();
}

} // namespace zanderly::platform
