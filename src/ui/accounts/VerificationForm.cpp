#include "ui/accounts/VerificationForm.h"

#include "gui/Elements.h"
#include "gui/buttons/GUITrigger.h"
#include "gui/text/GUIInputTextField.h"
#include "gui/text/GUITextField.h"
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

constexpr int kHeaderText = 1732;
constexpr int kExplanationText = 1869;
constexpr int kRegisterText = 1738;
constexpr int kUnavailableText = 1883;
constexpr Size kExplanationBox{560, 150};
constexpr Point kExplanationAt{-280, -460};
constexpr Point kEmailAt{0, -170};
constexpr Point kRegisterAt{0, 20};
constexpr Point kRewardAt{0, 330};

} // namespace

void VerificationForm::constructed() {
    Form::constructed();
    setHeader(kHeaderText);
    const auto explanation = add(gui::label(kExplanationText, "book_text_36", kExplanationBox), kExplanationAt);
    explanation->setHAlign(gui::HAlign::Center);
    explanation->setVAlign(gui::VAlign::Middle);

    _email = addField(EMAIL_TEXT, kEmailAt);
    limit(*_email, social::CharactersSet::EMAIL, EMAIL_LENGTH);
    _email->input->setKeyboardMargin(0);
    _emailValidator = validatorOf(*_email, {make<social::EmptyFilter>(), make<social::EmailFilter>()});
    group().addValidator(_emailValidator);

    _register = addButton("button_green", kRegisterText, kRegisterAt);
    _register->tapped.add(this, &VerificationForm::onRegister);
    addRegistrationReward(kRewardAt);

    G::authorization->registration().onStepComplete.add(this, &VerificationForm::complete);
    G::authorization->onComplete.add(this, &VerificationForm::complete);
    G::authorization->onLockChanged.add(this, &VerificationForm::refresh);
    refresh();
}

void VerificationForm::onRegister() {
    _register->disable();
    validateThen({_emailValidator},
                 [this] {
                     G::authorization->onResponseResult.addOnce(this, &VerificationForm::onAnswer);
                     G::authorization->registration().proceed({.email = _email->getText()});
                     showThrobberBeside(*_register);
                 },
                 {});
}

void VerificationForm::onAnswer(const std::string& status, const Value&) {
    if (status == A::EMAIL_UNAVAILABLE)
        _emailValidator->invalidate(G::cnt->getLockit(kUnavailableText));
}

void VerificationForm::enableAll() {
    _register->enable();
    Form::enableAll();
}

void VerificationForm::disableAll() {
    _register->disable();
    Form::disableAll();
}

} // namespace zanderly::ui
