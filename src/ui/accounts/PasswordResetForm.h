#pragma once

#include "ui/accounts/Form.h"

namespace zanderly::ui {

/// Takes the e-mailed token and a new password, twice.
class PasswordResetForm final : public Form {
public:
    using Form::Form;

protected:
    void constructed() override;
    void enableAll() override;
    void disableAll() override;

private:
    void onVerify();
    void onBack();
    void onAnswer(const std::string& status, const Value& data);
    void setButtonsEnabled(bool enabled);

    Ref<EditablePropertyContainer> _token;
    Ref<EditablePropertyContainer> _password;
    Ref<EditablePropertyContainer> _repetition;
    std::vector<Ref<social::Validator>> _validators;
    Ref<gui::GUITrigger> _verify;
    Ref<gui::GUITrigger> _back;
};

} // namespace zanderly::ui
