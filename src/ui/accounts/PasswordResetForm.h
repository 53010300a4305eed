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
};

} // namespace zanderly::ui
