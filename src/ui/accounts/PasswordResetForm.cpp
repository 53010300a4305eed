#include "ui/accounts/PasswordResetForm.h"

#include "gui/text/GUIInputTextField.h"
#include "link/Content.h"
#include "shell/G.h"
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

constexpr Point kTokenAt{0, -330};
constexpr Point kPasswordAt{0, -150};
constexpr Point kRepetitionAt{0, 30};
constexpr Point kVerifyAt{0, 240};
constexpr Point kBackAt{-300, 240};

} // namespace

PasswordResetForm::PasswordResetForm(PageContent& page) : TokenForm(page, G::authorization->passwordReset()) {}

void PasswordResetForm::constructed() {
    TokenForm::constructed();
    setHeader(NEW_PASSWORD_TEXT);
    _token = addField(TOKEN_TEXT, kTokenAt);
    limit(*_token, social::CharactersSet::TOKEN, TOKEN_LENGTH);
    _token->input->setText(process().token());
    _password = addField(PASSWORD_TEXT, kPasswordAt);
    mask(*_password);
    const auto repetition = addField(REPETITION_TEXT, kRepetitionAt);
    mask(*repetition);

    _tokenValidator = validatorOf(*_token, {make<social::EmptyFilter>(), make<social::LengthFilter>(TOKEN_LENGTH)});
    const auto repeated =
        validatorOf(*repetition, {make<social::EmptyFilter>(), make<social::CompareFilter>(*_password)});
    _password->getTypingCompleteSignal().add(repeated.get(), &social::Validator::perform);
    addButtons(kVerifyAt, kBackAt,
               {_tokenValidator,
                validatorOf(*_password, {make<social::EmptyFilter>(), make<social::LengthFilter>(PASSWORD_MINIMUM)}),
                repeated});
    process().onComplete.add(this, &PasswordResetForm::complete);
}

social::StepArguments PasswordResetForm::arguments() const {
    return {
        .email = process().processedEmail().value_or(""), .password = _password->getText(), .token = _token->getText()};
}

void PasswordResetForm::onAnswer(const std::string& status, const Value&) {
    if (status == A::RESET_TOKEN_INVALID)
        _tokenValidator->invalidate(G::cnt->getLockit(INVALID_TOKEN_TEXT));
}

} // namespace zanderly::ui
