#pragma once

#include "ui/accounts/Form.h"

namespace zanderly::ui {

/// Logs a guest in to a registered account, or asks for the e-mail that resets a forgotten password.
class LoginForm final : public Form {
public:
    using Form::Form;

protected:
    void constructed() override;
    void enableAll() override;
    void disableAll() override;

private:
    void onLogin();
    void onReset();
    void onAnswer(const std::string& status, const Value& data);
    void setButtonsEnabled(bool enabled);

    CheckedField _email;
    CheckedField _password;
    Ref<gui::GUITrigger> _login;
    Ref<gui::GUITrigger> _reset;
};

} // namespace zanderly::ui
