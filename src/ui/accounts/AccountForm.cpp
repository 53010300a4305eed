/*
 * Shows a registered player's name and address read-only and turns into an editor when the player
 * taps edit. `constructed` makes every field and button at once; the switch in `onEdit` only
 * shows, hides, moves and enables them. Saving goes through `validateThen` of `Form`, and
 * `onSaved` writes the name and a new password only once the checks pass. Saving and cancelling
 * both end in `complete`; nothing here leads back to the read-only view.
 */
#include "ui/accounts/AccountForm.h"

#include "gui/Elements.h"
#include "gui/buttons/GUITrigger.h"
#include "gui/text/GUIInputTextField.h"
#include "gui/text/GUITextField.h"
#include "link/session/ClientToServer.h"
#include "shell/G.h"
#include "shell/TextIds.h"
#include "social/Identity.h"
#include "social/accounts/Authorization.h"
#include "social/validation/CharactersSet.h"
#include "social/validation/Filters.h"
#include "social/validation/ProfanityFilter.h"
#include "social/validation/Validator.h"
#include "social/validation/ValidatorsGroup.h"
#include "ui/accounts/FormFields.h"

namespace zanderly::ui {
namespace {

using namespace FormFields;

constexpr std::string_view kNameProperty = "name";

constexpr Point kBlockAt{0, -300};
/// How far the fields rise to make room for the password section.
constexpr double kBlockRise = 100;
// Far enough apart that a field's error stands clear of the next label.
constexpr Point kNameAt{0, 0};
constexpr Point kEmailAt{0, 176};
constexpr Point kPasswordAt{0, 352};
// With the block at -300, an error under this field would end at 528 + 46 + 34 - 300 = 308, level
// with the save button at 300. Raised by 100, it ends at 208.
constexpr Point kRepetitionAt{0, 528};
constexpr Size kStatusBox{270, 50};
constexpr Point kStatusAt{0, 10};
constexpr Point kEditAt{0, 190};
constexpr Point kAcceptAt{0, 300};
constexpr Point kCancelAt{0, 430};

} // namespace

void AccountForm::constructed() {
    Form::constructed();
    setHeader(TextIds::YOUR_ACCOUNT);
    _block = add(make<gui::GUIContainer>(), kBlockAt);
    _name = addField(TextIds::NAME, kNameAt, *_block);
    limit(*_name, social::CharactersSet::NAME, NAME_LENGTH);
    _name->input->setText(G::identity->getProperties().obtain(kNameProperty).textOr());
    _name->disable();
    _email = addField(TextIds::EMAIL, kEmailAt, *_block);
    limit(*_email, {}, EMAIL_LENGTH);
    _email->input->setText(G::identity->getLogin());
    _email->lock();
    _password = addField(TextIds::ACCOUNT_NEW_PASSWORD, kPasswordAt, *_block);
    mask(*_password);
    _repetition = addField(TextIds::REPEAT_PASSWORD, kRepetitionAt, *_block);
    mask(*_repetition);
    // Replaces the margin of 107 that the field gave its input when it was made.
    _repetition->input->setKeyboardMargin(0);
    for (const Ref<EditablePropertyContainer>& field : {_password, _repetition}) {
        field->disable();
        field->setVisible(false);
    }

    const auto repeated = validatorOf(
        *_repetition, {make<social::CompareFilter>(*_password), make<social::LengthFilter>(PASSWORD_MINIMUM)});
    // The address has no validator here, and `enableAll` reaches fields only through the group's
    // validators, so editing leaves it locked.
    _validators = {validatorOf(*_name, {make<social::EmptyFilter>(), make<social::LengthFilter>(NAME_MINIMUM),
                                        make<social::ProfanityFilter>()}),
                   validatorOf(*_password, {make<social::LengthFilter>(PASSWORD_MINIMUM)}), repeated};
    // A new password can make a matching repetition wrong, so the repetition is checked again
    // after it.
    checkRepetitionAfter(*_password, *repeated);
    // Needed before any check: `onEdit` calls `enableAll`, which would find no field to enable in
    // an empty group.
    group().addValidators(_validators);

    _statusLine = add(make<gui::GUIContainer>(), kStatusAt);
    // The box starts 270 left of the centre and its text is right-aligned, so the caption ends at
    // 0 and the value begins at 10.
    const auto status =
        _statusLine->add(gui::label(TextIds::ACCOUNT_STATUS, "book_text_36", kStatusBox), {-kStatusBox.width, 0});
    status->setHAlign(gui::HAlign::Right);
    _statusLine->add(gui::label(TextIds::REGISTERED, "poll_text_36", kStatusBox), {10, 0});

    _edit = addButton("button_orange", TextIds::EDIT, kEditAt);
    _edit->tapped.add(this, &AccountForm::onEdit);
    _accept = addButton("button_red", TextIds::SAVE, kAcceptAt);
    _accept->tapped.add(this, &AccountForm::onAccept);
    _cancel = addButton("button_green", TextIds::ACCOUNT_CANCEL, kCancelAt);
    // Cancelling writes nothing to the identity or the server; what was typed goes with the form.
    _cancel->tapped.add(this, &AccountForm::complete);
    _accept->setVisible(false);
    _cancel->setVisible(false);
}

void AccountForm::onEdit() {
    _editing = true;
    setHeader(TextIds::EDIT_YOUR_ACCOUNT);
    _statusLine->setVisible(false);
    _edit->setVisible(false);
    _accept->setVisible(true);
    _cancel->setVisible(true);
    _password->setVisible(true);
    _repetition->setVisible(true);
    _block->setY(kBlockAt.y - kBlockRise);
    enableAll();
}

void AccountForm::onAccept() {
    // Both choices stay off during the check, so a second tap can neither start another nor leave
    // midway. Only a failure turns them on again, since success completes the form.
    setChoicesTouchable(false);
    validateThen(
        _validators, [this] { onSaved(); }, [this] { setChoicesTouchable(true); });
}

void AccountForm::onSaved() {
    const std::string name = _name->getText();
    G::identity->getProperties().change(kNameProperty, name);
    G::c2s->set_identity_property(kNameProperty, name);
    // Without a new password only the name goes out.
    if (const std::string password = _password->getText(); !password.empty())
        G::c2s->secret_change(G::identity->getLogin(), social::Authorization::secretOf(password));
    complete();
}

void AccountForm::setChoicesTouchable(bool touchable) {
    _accept->setMouseEnabled(touchable);
    _cancel->setMouseEnabled(touchable);
}

} // namespace zanderly::ui
