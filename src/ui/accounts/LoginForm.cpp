/*
 * Shows an e-mail and a password field with one button for logging in and one for requesting a
 * password reset. Both taps take the same path: the buttons go off, validateThen checks the fields
 * that the request needs, and the request goes to the shared G::authorization, whose next response
 * result comes back to onAnswer. That marks the field at fault, while success reaches complete
 * through the onComplete subscription made in constructed.
 */
#include "ui/accounts/LoginForm.h"

#include "gui/buttons/GUITrigger.h"
#include "gui/text/GUIInputTextField.h"
#include "link/Content.h"
#include "shell/G.h"
#include "shell/TextIds.h"
#include "social/Identity.h"
#include "social/accounts/Authorization.h"
#include "social/accounts/AuthorizationProcess.h"
#include "social/validation/Validator.h"
#include "ui/accounts/FormFields.h"

namespace zanderly::ui {
namespace {

using A = social::Authorization;
using namespace FormFields;

constexpr Point kEmailAt{0, -300};
constexpr Point kPasswordAt{0, -110};
constexpr Point kLoginAt{0, 110};
constexpr Point kResetAt{0, 260};

} // namespace

void LoginForm::constructed() {
    Form::constructed();
    setHeader(TextIds::LOG_IN_HEADER);
    _email = addEmailField(kEmailAt);
    _email.field->input->setText(G::identity ? G::identity->getLogin() : std::string());
    _password = addPasswordField(kPasswordAt);
    _password.field->input->setKeyboardMargin(0);

    _login = addButton("button_green", TextIds::LOG_IN, kLoginAt);
    _login->tapped.add(this, &LoginForm::onLogin);
    _reset = addButton("button_orange", TextIds::NEW_PASSWORD, kResetAt);
    _reset->tapped.add(this, &LoginForm::onReset);

    A& authorization = *G::authorization;
    authorization.onComplete.add(this, &LoginForm::complete);
    // onAnswer hides the reset button once a token was sent, and a cancel brings it back so that
    // another can be requested.
    authorization.onCancel.add(this, [this] { _reset->setVisible(true); });
    authorization.onLockChanged.add(this, &LoginForm::refresh);
    refresh();
}

void LoginForm::onLogin() {
    // Off before the check begins, so that a second tap cannot start another check and request
    // alongside this one.
    setButtonsEnabled(false);
    validateThen({_email.validator, _password.validator},
                 [this] {
                     // Subscribed before the request goes out, so that an answer arriving during
                     // the call is not missed.
                     G::authorization->onResponseResult.addOnce(this, &LoginForm::onAnswer);
                     G::authorization->login().proceed(
                         {.email = _email.field->getText(), .password = _password.field->getText()});
                     showThrobberBeside(*_login);
                 },
                 {});
}

void LoginForm::onReset() {
    // An earlier reset is ended first. The password plays no part in this request, so its field is
    // reset and left out of the check.
    G::authorization->passwordReset().terminate();
    _password.field->reset();
    setButtonsEnabled(false);
    validateThen({_email.validator},
                 [this] {
                     G::authorization->onResponseResult.addOnce(this, &LoginForm::onAnswer);
                     G::authorization->passwordReset().proceed({.email = _email.field->getText()});
                     showThrobberBeside(*_reset);
                 },
                 {});
}

// Statuses not named here leave the fields and buttons untouched.
void LoginForm::onAnswer(const std::string& status, const Value&) {
    if (status == A::INVALID_SECRET) {
        _password.field->clearText();
        _password.validator->invalidate(G::cnt->getLockit(TextIds::WRONG_PASSWORD));
    } else if (status == A::MISSING || status == A::VERIFICATION_FAILED_NO_LOGIN) {
        _email.validator->invalidate(G::cnt->getLockit(TextIds::UNKNOWN_EMAIL));
    } else if (status == A::RESET_TOKEN_SENT) {
        _reset->setVisible(false);
    }
}

void LoginForm::setButtonsEnabled(bool enabled) {
    for (const Ref<gui::GUITrigger>& button : {_login, _reset})
        enabled ? button->enable() : button->disable();
}

void LoginForm::enableAll() {
    _email.field->enable();
    _password.field->enable();
    setButtonsEnabled(true);
    Form::enableAll();
}

void LoginForm::disableAll() {
    _email.field->disable();
    _password.field->disable();
    setButtonsEnabled(false);
    Form::disableAll();
}

} // namespace zanderly::ui
