/*
 * Adds a name field above TokenForm's token and password fields and feeds the registration process
 * with their contents. The base class runs the buttons and the request, calling arguments for what
 * to send and onAnswer for the reply. The name starts as a suggestion taken from the address the
 * process was started with.
 */
#include "ui/accounts/RegistrationForm.h"

#include "gui/text/GUIInputTextField.h"
#include "link/Content.h"
#include "shell/G.h"
#include "shell/TextIds.h"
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

// Far enough apart that a field's error stands clear of the next label.
constexpr Point kNameAt{0, -392};
// Token, password and repetition follow the name at equal steps of 176: -392, -216, -40, 136.
constexpr Point kTokenAt{0, -216};
constexpr Point kPasswordAt{0, -40};
constexpr Point kRepetitionAt{0, 136};
constexpr Point kVerifyAt{0, 280};
constexpr Point kBackAt{-300, 280};
constexpr Point kRewardAt{0, 460};

/// The part of the address before its "@", of which the name field keeps the letters.
std::string namePart(const std::optional<std::string>& email) {
    // With "ab.c@d" the "@" is at 4 and "ab.c" comes back. No address, or one without "@", gives
    // an empty name.
    const std::size_t at = email ? email->find('@') : std::string::npos;
    return at == std::string::npos ? std::string() : email->substr(0, at);
}

} // namespace

RegistrationForm::RegistrationForm(PageContent& page) : TokenForm(page, G::authorization->registration()) {}

void RegistrationForm::constructed() {
    TokenForm::constructed();
    setHeader(TextIds::ALMOST_DONE);
    _name = addField(TextIds::NAME, kNameAt);
    limit(*_name, social::CharactersSet::NAME, NAME_LENGTH);
    // As if typed, so that the field's letters and length hold for it too.
    _name->input->setTypedText(namePart(process().processedEmail()));
    std::vector<Ref<social::Validator>> validators = addTokenAndPasswordFields(kTokenAt, kPasswordAt, kRepetitionAt);
    _repetition->input->setKeyboardMargin(0);
    // The name's validator goes in front, so that the list onVerify checks runs in the order of
    // the fields on screen: name, token, password, repetition.
    validators.insert(validators.begin(),
                      validatorOf(*_name, {make<social::EmptyFilter>(), make<social::LengthFilter>(NAME_MINIMUM),
                                           make<social::ProfanityFilter>()}));
    addButtons(kVerifyAt, kBackAt, std::move(validators));
    addRegistrationReward(kRewardAt);
    process().onStepComplete.add(this, &RegistrationForm::complete);
}

social::StepArguments RegistrationForm::arguments() const {
    social::StepArguments arguments = tokenArguments();
    arguments.name = _name->getText();
    return arguments;
}

void RegistrationForm::onAnswer(const std::string& status, const Value&) {
    if (status == A::INVALID_TOKEN)
        _tokenValidator->invalidate(G::cnt->getLockit(TextIds::WRONG_CODE));
}

} // namespace zanderly::ui
