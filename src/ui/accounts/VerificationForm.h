#pragma once

#include "ui/accounts/Form.h"

namespace zanderly::ui {

/// The first form of a registration: the address to which the server sends a token.
class VerificationForm final : public Form {
public:
    using Form::Form;

protected:
    void constructed() override;
    void enableAll() override;
    void disableAll() override;

private:
    void onRegister();
    void onAnswer(const std::string& status, const Value& data);

    CheckedField _email;
    Ref<gui::GUITrigger> _register;
};

} // namespace zanderly::ui
