#pragma once

#include "ui/accounts/Form.h"

namespace zanderly::social {
class AuthorizationProcess;
struct StepArguments;
} // namespace zanderly::social

namespace zanderly::ui {

/// A form that takes the e-mailed token of a process: a verify button that sends the step's request, and a back arrow
/// that returns the process to its start, after asking when that drops what the player typed. The back arrow hides
/// while a request is in flight.
class TokenForm : public Form {
public:
    TokenForm(PageContent& page, social::AuthorizationProcess& process);

protected:
    /// The e-mailed token, filled in when the process knows it, and the new password twice. Gives their validators in
    /// the order of the fields.
    std::vector<Ref<social::Validator>> addTokenAndPasswordFields(Point tokenAt, Point passwordAt, Point repetitionAt);
    /// What every step of such a process sends: the address it was started for, the token and the password.
    social::StepArguments tokenArguments() const;
    /// The verify button checks the validators, in this order, and then sends what `arguments` gives.
    void addButtons(Point verifyAt, Point backAt, std::vector<Ref<social::Validator>> validators);
    virtual social::StepArguments arguments() const = 0;
    /// The first answer after the request.
    virtual void onAnswer(const std::string& status, const Value& data) = 0;

    void enableAll() override;
    void disableAll() override;

    social::AuthorizationProcess& process() const { return *_process; }

    Ref<EditablePropertyContainer> _token;
    Ref<EditablePropertyContainer> _password;
    Ref<EditablePropertyContainer> _repetition;
    Ref<social::Validator> _tokenValidator;

private:
    void onVerify();
    void onBack();
    void goBack();
    /// Whether a field holds something other than what the form started with.
    bool holdsTyping() const;
    void setButtonsEnabled(bool enabled);

    Weak<social::AuthorizationProcess> _process;
    Ref<gui::GUITrigger> _verify;
    Ref<gui::GUITrigger> _back;
    std::vector<Ref<social::Validator>> _validators;
    std::vector<std::string> _startingTexts;
};

} // namespace zanderly::ui
