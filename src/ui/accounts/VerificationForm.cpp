/*
 * Asks for an e-mail address and starts the registration process with it, beneath a short
 * explanation and above the reward. A tap on the register button validates the address, then sends
 * it and waits for one response result. A taken address is marked on the field; a finished step or
 * a completed authorization leads to complete.
 */
#include "ui/accounts/VerificationForm.h"

#include "gui/Elements.h"
#include "gui/buttons/GUITrigger.h"
#include "gui/text/GUIInputTextField.h"
#include "gui/text/GUITextField.h"
#include "link/Content.h"
#include "shell/G.h"
#include "shell/TextIds.h"
#include "social/accounts/Authorization.h"
#include "social/accounts/AuthorizationProcess.h"
#include "social/validation/Validator.h"
#include "social/validation/ValidatorsGroup.h"
#include "ui/accounts/EditablePropertyContainer.h"

namespace zanderly::ui {
namespace {

using A = social::Authorization;

constexpr Size kExplanationBox{560, 150};
// Minus half of the box's width of 560, so the text spans -280 to 280 around the middle.
constexpr Point kExplanationAt{-280, -460};
constexpr Point kEmailAt{0, -170};
constexpr Point kRegisterAt{0, 20};
constexpr Point kRewardAt{0, 330};

} // namespace

void VerificationForm::constructed() {
    Form::constructed();
    setHeader(TextIds::SAVE_YOUR_VILLAGE);
    const auto explanation =
        add(gui::label(TextIds::VERIFICATION_EXPLANATION, "book_text_36", kExplanationBox), kExplanationAt);
    explanation->setHAlign(gui::HAlign::Center);
    explanation->setVAlign(gui::VAlign::Middle);

    _email = addEmailField(kEmailAt);
    _email.field->input->setKeyboardMargin(0);
    group().addValidator(_email.validator);

    _register = addButton("button_green", TextIds::REGISTER, kRegisterAt);
    _register->tapped.add(this, &VerificationForm::onRegister);
    addRegistrationReward(kRewardAt);

    // Two events end this form: the registration's step completing, or the authorization as a
    // whole completing.
    G::authorization->registration().onStepComplete.add(this, &VerificationForm::complete);
    G::authorization->onComplete.add(this, &VerificationForm::complete);
    G::authorization->onLockChanged.add(this, &VerificationForm::refresh);
    refresh();
}

void VerificationForm::onRegister() {
    // Goes off before the check, so that quick taps do not submit the address twice.
    _register->disable();
    validateThen({_email.validator},
                 [this] {
                     G::authorization->onResponseResult.addOnce(this, &VerificationForm::onAnswer);
                     G::authorization->registration().proceed({.email = _email.field->getText()});
                     showThrobberBeside(*_register);
                 },
                 {});
}

void VerificationForm::onAnswer(const std::string& status, const Value&) {
    // Other statuses add no mark to the field.
    if (status == A::EMAIL_UNAVAILABLE)
        _email.validator->invalidate(G::cnt->getLockit(TextIds::ADDRESS_TAKEN));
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
