#pragma once

#include "ui/accounts/TokenForm.h"

namespace zanderly::ui {

/// The second form of a registration: the display name, the e-mailed token and the password twice.
class RegistrationForm final : public TokenForm {
public:
    explicit RegistrationForm(PageContent& page);

protected:
    void constructed() override;
    social::StepArguments arguments() const override;
    void onAnswer(const std::string& status, const Value& data) override;

private:
    Ref<EditablePropertyContainer> _name;
};

} // namespace zanderly::ui
