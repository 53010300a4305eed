#include "ui/accounts/LoginForm.h"

#include "gui/buttons/GUITrigger.h"
#include "gui/text/GUIInputTextField.h"
#include "link/Content.h"
#include "shell/G.h"
#include "social/Identity.h"
#include "social/accounts/Authorization.h"
#include "social/accounts/AuthorizationProcess.h"
#include "social/validation/CharactersSet.h"
#include "social/validation/Filters.h"
#include "social/validation/Validator.h"
#include "ui/accounts/FormFields.h"

namespace zanderly::ui {
namespace {

using A = social::Authorization;
using namespace FormFields;

constexpr int kHeaderText = 1740;
constexpr int kLoginText = 1741;
constexpr int kUnknownEmailText = 1884;
constexpr int kWrongPasswordText = 1885;

constexpr Point kEmailAt{0, -300};
constexpr Point kPasswordAt{0, -110};
constexpr Point kLoginAt{0, 110};
constexpr Point kResetAt{0, 260};

} // namespace

void LoginForm::constructed() {
    Form::constructed();
    setHeader(kHeaderText);
    _email = addField(EMAIL_TEXT, kEmailAt);
    limit(*_email, social::CharactersSet::EMAIL, EMAIL_LENGTH);
    _email->input->setText(G::identity ? G::identity->getLogin() : std::string());
    _password = addField(PASSWORD_TEXT, kPasswordAt);
    mask(*_password);
    _password->input->setKeyboardMargin(0);

    _emailValidator = validatorOf(*_email, {make<social::EmptyFilter>(), make<social::EmailFilter>()});
    _passwordValidator =
        validatorOf(*_password, {make<social::EmptyFilter>(), make<social::LengthFilter>(PASSWORD_MINIMUM)});

    _login = addButton("button_green", kLoginText, kLoginAt);
    _login->tapped.add(this, &LoginForm::onLogin);
    _reset = addButton("button_orange", NEW_PASSWORD_TEXT, kResetAt);
    _reset->tapped.add(this, &LoginForm::onReset);

    A& authorization = *G::authorization;
    authorization.onComplete.add(this, &LoginForm::complete);
    authorization.onCancel.add(this, [this] { _reset->setVisible(true); });
    authorization.onLockChanged.add(this, &LoginForm::refresh);
    refresh();
}

void LoginForm::onLogin() {
    setButtonsEnabled(false);
    validateThen({_emailValidator, _passwordValidator},
                 [this] {
                     G::authorization->onResponseResult.addOnce(this, &LoginForm::onAnswer);
                     G::authorization->login().proceed({.email = _email->getText(), .password = _password->getText()});
                     showThrobberBeside(*_login);
                 },
                 {});
}

void LoginForm::onReset() {
    G::authorization->passwordReset().terminate();
    _password->reset();
    setButtonsEnabled(false);
    validateThen({_emailValidator},
                 [this] {
                     G::authorization->onResponseResult.addOnce(this, &LoginForm::onAnswer);
                     G::authorization->passwordReset().proceed({.email = _email->getText()});
                     showThrobberBeside(*_reset);
                 },
                 {});
}

void LoginForm::onAnswer(const std::string& status, const Value&) {
    if (status == A::INVALID_SECRET) {
        _password->clearText();
        _passwordValidator->invalidate(G::cnt->getLockit(kWrongPasswordText));
    } else if (status == A::MISSING || status == A::VERIFICATION_FAILED_NO_LOGIN) {
        _emailValidator->invalidate(G::cnt->getLockit(kUnknownEmailText));
    } else if (status == A::RESET_TOKEN_SENT) {
        _reset->setVisible(false);
    }
}

void LoginForm::setButtonsEnabled(bool enabled) {
    for (const Ref<gui::GUITrigger>& button : {_login, _reset})
        enabled ? button->enable() : button->disable();
}

void LoginForm::enableAll() {
    _email->enable();
    _password->enable();
    setButtonsEnabled(true);
    Form::enableAll();
}

void LoginForm::disableAll() {
    _email->disable();
    _password->disable();
    setButtonsEnabled(false);
    Form::disableAll();
}

} // namespace zanderly::ui
