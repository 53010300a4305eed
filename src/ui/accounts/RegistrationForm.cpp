#include "ui/accounts/RegistrationForm.h"

#include "gui/buttons/GUITrigger.h"
#include "gui/text/GUIInputTextField.h"
#include "link/Content.h"
#include "shell/G.h"
#include "social/accounts/Authorization.h"
#include "social/accounts/AuthorizationProcess.h"
#include "social/validation/CharactersSet.h"
#include "social/validation/Filters.h"
#include "social/validation/ProfanityFilter.h"
#include "social/validation/Validator.h"
#include "social/validation/ValidatorsGroup.h"
#include "ui/accounts/FormFields.h"

namespace zanderly::ui {
namespace {

using A = social::Authorization;
using namespace FormFields;

constexpr int kHeaderText = 1876;
constexpr Point kNameAt{0, -400};
constexpr Point kTokenAt{0, -250};
constexpr Point kPasswordAt{0, -100};
constexpr Point kRepetitionAt{0, 50};
constexpr Point kVerifyAt{0, 200};
constexpr Point kBackAt{-300, 200};
constexpr Point kRewardAt{0, 420};

/// The part of the address before its "@", which the name field keeps only the letters of.
std::string namePart(const std::optional<std::string>& email) {
    if (!email)
        return {};
    const std::size_t at = email->find('@');
    return at == std::string::npos ? std::string() : email->substr(0, at);
}

} // namespace

void RegistrationForm::constructed() {
    Form::constructed();
    setHeader(kHeaderText);
    social::AuthorizationProcess& process = G::authorization->registration();
    _name = addField(NAME_TEXT, kNameAt);
    limit(*_name, social::CharactersSet::NAME, NAME_LENGTH);
    _name->input->setStrippedText(social::CharactersSet::NAME, namePart(process.processedEmail()));
    _token = addField(TOKEN_TEXT, kTokenAt);
    limit(*_token, social::CharactersSet::TOKEN, TOKEN_LENGTH);
    _token->input->setText(process.token());
    _password = addField(PASSWORD_TEXT, kPasswordAt);
    mask(*_password);
    _repetition = addField(REPETITION_TEXT, kRepetitionAt);
    mask(*_repetition);
    _repetition->input->setKeyboardMargin(0);

    const auto repeated =
        validatorOf(*_repetition, {make<social::EmptyFilter>(), make<social::CompareFilter>(*_password)});
    _validators = {validatorOf(*_name, {make<social::EmptyFilter>(), make<social::LengthFilter>(NAME_MINIMUM),
                                        make<social::ProfanityFilter>()}),
                   validatorOf(*_token, {make<social::EmptyFilter>(), make<social::LengthFilter>(TOKEN_LENGTH)}),
                   validatorOf(*_password, {make<social::EmptyFilter>(), make<social::LengthFilter>(PASSWORD_MINIMUM)}),
                   repeated};
    _password->getTypingCompleteSignal().add(repeated.get(), &social::Validator::perform);
    group().addValidators(_validators);

    _verify = addButton("button_green", VERIFY_TEXT, kVerifyAt);
    _verify->tapped.add(this, &RegistrationForm::onVerify);
    _back = addBackButton(kBackAt);
    _back->tapped.add(this, &RegistrationForm::onBack);
    addRegistrationReward(kRewardAt);

    process.onStepComplete.add(this, &RegistrationForm::complete);
    G::authorization->onComplete.add(this, &RegistrationForm::complete);
    G::authorization->onLockChanged.add(this, &RegistrationForm::refresh);
    refresh();
}

void RegistrationForm::onVerify() {
    setButtonsEnabled(false);
    validateThen(_validators,
                 [this] {
                     social::AuthorizationProcess& process = G::authorization->registration();
                     G::authorization->onResponseResult.addOnce(this, &RegistrationForm::onAnswer);
                     process.proceed({.email = process.processedEmail().value_or(""),
                                      .password = _password->getText(),
                                      .token = _token->getText(),
                                      .name = _name->getText()});
                     showThrobberBeside(*_verify);
                 },
                 {});
}

void RegistrationForm::onBack() {
    G::authorization->registration().terminate();
    complete();
}

void RegistrationForm::onAnswer(const std::string& status, const Value&) {
    if (status == A::INVALID_TOKEN)
        _validators[1]->invalidate(G::cnt->getLockit(INVALID_TOKEN_TEXT));
}

void RegistrationForm::setButtonsEnabled(bool enabled) {
    for (const Ref<gui::GUITrigger>& button : {_verify, _back})
        enabled ? button->enable() : button->disable();
}

void RegistrationForm::enableAll() {
    setButtonsEnabled(true);
    _back->setVisible(true);
    Form::enableAll();
}

void RegistrationForm::disableAll() {
    setButtonsEnabled(false);
    _back->setVisible(false);
    Form::disableAll();
}

} // namespace zanderly::ui
