#pragma once

#include "ui/accounts/TokenForm.h"

namespace zanderly::ui {

/// Takes the e-mailed token and a new password, twice.
class PasswordResetForm final : public TokenForm {
public:
    explicit PasswordResetForm(PageContent& page);

protected:
    void constructed() override;
    social::StepArguments arguments() const override;
    void onAnswer(const std::string& status, const Value& data) override;

private:
    Ref<EditablePropertyContainer> _token;
    Ref<EditablePropertyContainer> _password;
    Ref<social::Validator> _tokenValidator;
};

} // namespace zanderly::ui
