/*
 * Carries the part shared by forms that take a process further with an e-mailed token. A subclass
 * adds the fields with addTokenAndPasswordFields and then hands their validators to addButtons,
 * which keeps them, records the starting texts and connects the buttons. Confirming checks the
 * fields and sends what the subclass's arguments returns, and the reply goes to its onAnswer.
 * Going back terminates the process, with a question first if something was typed.
 */
#include "ui/accounts/TokenForm.h"

#include "gui/buttons/GUITrigger.h"
#include "gui/text/GUIInputTextField.h"
#include "link/Content.h"
#include "shell/G.h"
#include "shell/NativeDialogManager.h"
#include "shell/TextIds.h"
#include "social/accounts/Authorization.h"
#include "social/accounts/AuthorizationProcess.h"
#include "social/validation/CharactersSet.h"
#include "social/validation/Filters.h"
#include "social/validation/IFilterable.h"
#include "social/validation/Validator.h"
#include "social/validation/ValidatorsGroup.h"
#include "ui/accounts/FormFields.h"

namespace zanderly::ui {
TokenForm::TokenForm(PageContent& page, social::AuthorizationProcess& process) : Form(page), _process(process) {}

std::vector<Ref<social::Validator>> TokenForm::addTokenAndPasswordFields(Point tokenAt, Point passwordAt,
                                                                         Point repetitionAt) {
    using namespace FormFields;
    _token = addField(TextIds::EMAILED_CODE, tokenAt);
    limit(*_token, social::CharactersSet::TOKEN, TOKEN_LENGTH);
    // A link's token is held to what can be typed, like any other.
    _token->input->setTypedText(process().token());
    const CheckedField password = addPasswordField(passwordAt);
    _password = password.field;
    _repetition = addField(TextIds::REPEAT_PASSWORD, repetitionAt);
    mask(*_repetition);

    _tokenValidator = validatorOf(*_token, {make<social::EmptyFilter>(), make<social::LengthFilter>(TOKEN_LENGTH)});
    // Built on the password field itself, so _password must be assigned by this point.
    const auto repeated =
        validatorOf(*_repetition, {make<social::EmptyFilter>(), make<social::CompareFilter>(*_password)});
    checkRepetitionAfter(*_password, *repeated);
    return {_tokenValidator, password.validator, repeated};
}

social::StepArguments TokenForm::tokenArguments() const {
    // Without a processed address an empty string is sent in its place.
    return {
        .email = process().processedEmail().value_or(""), .password = _password->getText(), .token = _token->getText()};
}

void TokenForm::addButtons(Point verifyAt, Point backAt, std::vector<Ref<social::Validator>> validators) {
    _validators = std::move(validators);
    group().addValidators(_validators);
    // Read after the fields were prefilled, so a suggested name or a token from a link does not
    // count as typing. Entry i belongs to _validators[i], a pairing holdsTyping relies on.
    for (const Ref<social::Validator>& validator : _validators)
        _startingTexts.push_back(validator->getTarget()->getText());
    _verify = addButton("button_green", TextIds::CONFIRM, verifyAt);
    _verify->tapped.add(this, &TokenForm::onVerify);
    _back = addBackButton(backAt);
    _back->tapped.add(this, &TokenForm::onBack);
    G::authorization->onComplete.add(this, &TokenForm::complete);
    G::authorization->onLockChanged.add(this, &TokenForm::refresh);
    // Comes last because enableAll and disableAll use both buttons without a null check.
    refresh();
}

void TokenForm::onVerify() {
    setButtonsEnabled(false);
    validateThen(_validators,
                 [this] {
                     G::authorization->onResponseResult.addOnce(this, &TokenForm::onAnswer);
                     process().proceed(arguments());
                     showThrobberBeside(*_verify);
                 },
                 {});
}

void TokenForm::onBack() {
    // Untouched fields have nothing to lose, so the question is skipped.
    if (!holdsTyping())
        return goBack();
    const std::string back = G::cnt->getLockit(TextIds::GO_BACK);
    G::dialogMgr->addDialog({.title = G::cnt->getLockit(TextIds::GO_BACK_QUESTION),
                             .message = G::cnt->getLockit(TextIds::TYPED_WILL_BE_LOST),
                             .buttons = {back},
                             .cancel = G::cnt->getLockit(TextIds::STAY),
                             .callback = [form = Weak<TokenForm>(*this), back](const std::string& chosen) {
                                 // The dialog can outlast the form, hence the weak reference and
                                 // the check for disposal. A choice other than the back button
                                 // leaves the form as it is.
                                 const Ref<TokenForm> shown = form.lock();
                                 if (chosen == back && shown && !shown->disposed())
                                     shown->goBack();
                             }});
}

void TokenForm::goBack() {
    // Terminated first, so that whatever complete leads to finds the process already ended.
    process().terminate();
    complete();
}

bool TokenForm::holdsTyping() const {
    for (std::size_t i = 0; i < _validators.size(); ++i) {
        const Ref<social::IFilterable> field = _validators[i]->getTarget();
        // Compares texts, not edits: a field changed from "ab" to "abc" and back to "ab" counts as
        // untouched.
        if (field && field->getText() != _startingTexts[i])
            return true;
    }
    return false;
}

void TokenForm::setButtonsEnabled(bool enabled) {
    for (const Ref<gui::GUITrigger>& button : {_verify, _back})
        enabled ? button->enable() : button->disable();
}

void TokenForm::enableAll() {
    setButtonsEnabled(true);
    _back->setVisible(true);
    Form::enableAll();
}

void TokenForm::disableAll() {
    setButtonsEnabled(false);
    _back->setVisible(false);
    Form::disableAll();
}

} // namespace zanderly::ui
