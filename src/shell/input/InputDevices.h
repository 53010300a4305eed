#pragma once

#include "platform/InputEvents.h"

namespace zanderly::shell {

class UserInputManager;

/// All input but touches: the back key, the wheel and keys of a desktop, and a mouse that must stand in for a finger.
class InputDevices : public virtual Object {
public:
    explicit InputDevices(UserInputManager& manager);

private:
    void constructed() override;
    void emulateTouch(std::string_view mouseType, std::string_view touchType);
    void onKeyDown(const platform::KeyboardEvent& key);
    void onMouseWheel(const platform::MouseEvent& wheel);
    void handleBackButton(const platform::KeyboardEvent& key);

    Weak<UserInputManager> _manager;
};

} // namespace zanderly::shell
