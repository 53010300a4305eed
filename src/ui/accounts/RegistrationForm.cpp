#include "ui/accounts/RegistrationForm.h"

#include "gui/text/GUIInputTextField.h"
#include "link/Content.h"
#include "shell/G.h"
#include "social/accounts/Authorization.h"
#include "social/accounts/AuthorizationProcess.h"
#include "social/validation/CharactersSet.h"
#include "social/validation/Filters.h"
#include "social/validation/ProfanityFilter.h"
#include "social/validation/Validator.h"
#include "ui/accounts/FormFields.h"

namespace zanderly::ui {
namespace {

using A = social::Authorization;
using namespace FormFields;

constexpr int kHeaderText = 1876;
constexpr Point kNameAt{0, -376};
constexpr Point kTokenAt{0, -218};
constexpr Point kPasswordAt{0, -60};
constexpr Point kRepetitionAt{0, 98};
constexpr Point kVerifyAt{0, 250};
constexpr Point kBackAt{-300, 250};
constexpr Point kRewardAt{0, 436};

/// The part of the address before its "@", of which the name field keeps the letters.
std::string namePart(const std::optional<std::string>& email) {
    const std::size_t at = email ? email->find('@') : std::string::npos;
    return at == std::string::npos ? std::string() : email->substr(0, at);
}

} // namespace

RegistrationForm::RegistrationForm(PageContent& page) : TokenForm(page, G::authorization->registration()) {}

void RegistrationForm::constructed() {
    TokenForm::constructed();
    setHeader(kHeaderText);
    _name = addField(NAME_TEXT, kNameAt);
    limit(*_name, social::CharactersSet::NAME, NAME_LENGTH);
    _name->input->setStrippedText(social::CharactersSet::NAME, namePart(process().processedEmail()));
    _token = addField(TOKEN_TEXT, kTokenAt);
    limit(*_token, social::CharactersSet::TOKEN, TOKEN_LENGTH);
    _token->input->setText(process().token());
    _password = addField(PASSWORD_TEXT, kPasswordAt);
    mask(*_password);
    const auto repetition = addField(REPETITION_TEXT, kRepetitionAt);
    mask(*repetition);
    repetition->input->setKeyboardMargin(0);

    _tokenValidator = validatorOf(*_token, {make<social::EmptyFilter>(), make<social::LengthFilter>(TOKEN_LENGTH)});
    const auto repeated =
        validatorOf(*repetition, {make<social::EmptyFilter>(), make<social::CompareFilter>(*_password)});
    _password->getTypingCompleteSignal().add(repeated.get(), &social::Validator::perform);
    addButtons(kVerifyAt, kBackAt,
               {validatorOf(*_name, {make<social::EmptyFilter>(), make<social::LengthFilter>(NAME_MINIMUM),
                                     make<social::ProfanityFilter>()}),
                _tokenValidator,
                validatorOf(*_password, {make<social::EmptyFilter>(), make<social::LengthFilter>(PASSWORD_MINIMUM)}),
                repeated});
    addRegistrationReward(kRewardAt);
    process().onStepComplete.add(this, &RegistrationForm::complete);
}

social::StepArguments RegistrationForm::arguments() const {
    return {.email = process().processedEmail().value_or(""),
            .password = _password->getText(),
            .token = _token->getText(),
            .name = _name->getText()};
}

void RegistrationForm::onAnswer(const std::string& status, const Value&) {
    if (status == A::INVALID_TOKEN)
        _tokenValidator->invalidate(G::cnt->getLockit(INVALID_TOKEN_TEXT));
}

} // namespace zanderly::ui
