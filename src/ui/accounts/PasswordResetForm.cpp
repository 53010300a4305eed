/*
 * Lays out the token and the doubled new password on top of TokenForm, which owns the buttons, the
 * checks and the sending. This class supplies the password-reset process, the arguments for its
 * request and the field to mark when the token is refused.
 */
#include "ui/accounts/PasswordResetForm.h"

#include "link/Content.h"
#include "shell/G.h"
#include "shell/TextIds.h"
#include "social/accounts/Authorization.h"
#include "social/accounts/AuthorizationProcess.h"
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
    setHeader(TextIds::NEW_PASSWORD);
    addButtons(kVerifyAt, kBackAt, addTokenAndPasswordFields(kTokenAt, kPasswordAt, kRepetitionAt));
    // addButtons has already tied complete to the shared authorization; this adds the completion
    // of the reset process itself.
    process().onComplete.add(this, &PasswordResetForm::complete);
}

social::StepArguments PasswordResetForm::arguments() const {
    return tokenArguments();
}

void PasswordResetForm::onAnswer(const std::string& status, const Value&) {
    if (status == A::RESET_TOKEN_INVALID)
        _tokenValidator->invalidate(G::cnt->getLockit(TextIds::WRONG_CODE));
}

} // namespace zanderly::ui
