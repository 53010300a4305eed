#include "ui/accounts/PasswordResetForm.h"

#include "gui/buttons/GUITrigger.h"
#include "gui/text/GUIInputTextField.h"
#include "link/Content.h"
#include "shell/G.h"
#include "social/accounts/Authorization.h"
#include "social/accounts/AuthorizationProcess.h"
#include "social/validation/CharactersSet.h"
#include "social/validation/Filters.h"
#include "social/validation/Validator.h"
#include "social/validation/ValidatorsGroup.h"
#include "ui/accounts/FormFields.h"

namespace zanderly::ui {
namespace {

using A = social::Authorization;
using namespace FormFields;

constexpr int kHeaderText = 1742;
constexpr Point kTokenAt{0, -330};
constexpr Point kPasswordAt{0, -150};
constexpr Point kRepetitionAt{0, 30};
constexpr Point kVerifyAt{0, 240};
constexpr Point kBackAt{-300, 240};

} // namespace

void PasswordResetForm::constructed() {
    Form::constructed();
    setHeader(kHeaderText);
    social::AuthorizationProcess& process = G::authorization->passwordReset();
    _token = addField(TOKEN_TEXT, kTokenAt);
    limit(*_token, social::CharactersSet::TOKEN, TOKEN_LENGTH);
    _token->input->setText(process.token());
    _password = addField(PASSWORD_TEXT, kPasswordAt);
    mask(*_password);
    _repetition = addField(REPETITION_TEXT, kRepetitionAt);
    mask(*_repetition);

    const auto repeated =
        validatorOf(*_repetition, {make<social::EmptyFilter>(), make<social::CompareFilter>(*_password)});
    _validators = {validatorOf(*_token, {make<social::EmptyFilter>(), make<social::LengthFilter>(TOKEN_LENGTH)}),
                   validatorOf(*_password, {make<social::EmptyFilter>(), make<social::LengthFilter>(PASSWORD_MINIMUM)}),
                   repeated};
    _password->getTypingCompleteSignal().add(repeated.get(), &social::Validator::perform);
    group().addValidators(_validators);

    _verify = addButton("button_green", VERIFY_TEXT, kVerifyAt);
    _verify->tapped.add(this, &PasswordResetForm::onVerify);
    _back = addBackButton(kBackAt);
    _back->tapped.add(this, &PasswordResetForm::onBack);

    process.onComplete.add(this, &PasswordResetForm::complete);
    G::authorization->onComplete.add(this, &PasswordResetForm::complete);
    G::authorization->onLockChanged.add(this, &PasswordResetForm::refresh);
    refresh();
}

void PasswordResetForm::onVerify() {
    setButtonsEnabled(false);
    validateThen(_validators,
                 [this] {
                     social::AuthorizationProcess& process = G::authorization->passwordReset();
                     G::authorization->onResponseResult.addOnce(this, &PasswordResetForm::onAnswer);
                     process.proceed({.email = process.processedEmail().value_or(""),
                                      .password = _password->getText(),
                                      .token = _token->getText()});
                     showThrobberBeside(*_verify);
                 },
                 {});
}

void PasswordResetForm::onBack() {
    G::authorization->passwordReset().terminate();
    complete();
}

void PasswordResetForm::onAnswer(const std::string& status, const Value&) {
    if (status == A::RESET_TOKEN_INVALID)
        _validators[0]->invalidate(G::cnt->getLockit(INVALID_TOKEN_TEXT));
}

void PasswordResetForm::setButtonsEnabled(bool enabled) {
    for (const Ref<gui::GUITrigger>& button : {_verify, _back})
        enabled ? button->enable() : button->disable();
}

void PasswordResetForm::enableAll() {
    setButtonsEnabled(true);
    _back->setVisible(true);
    Form::enableAll();
}

void PasswordResetForm::disableAll() {
    setButtonsEnabled(false);
    _back->setVisible(false);
    Form::disableAll();
}

} // namespace zanderly::ui
