#pragma once

#include "ui/accounts/Form.h"

namespace zanderly::ui {

/// The second form of a registration: the e-mailed token, the password twice and the display name.
class RegistrationForm final : public Form {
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

    Ref<EditablePropertyContainer> _name;
    Ref<EditablePropertyContainer> _token;
    Ref<EditablePropertyContainer> _password;
    Ref<EditablePropertyContainer> _repetition;
    std::vector<Ref<social::Validator>> _validators;
    Ref<gui::GUITrigger> _verify;
    Ref<gui::GUITrigger> _back;
};

} // namespace zanderly::ui
