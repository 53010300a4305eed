/*
 * Builds the parts of an account form and runs the checks that come before a request.
 * `validateThen` loads the group, keeps both callbacks and starts the check; `onSuccess` or
 * `onFailed` then takes off the other's handler and runs its own callback, and `refresh` matches
 * the fields to the authorization's lock. The group's current validators also decide which fields
 * `enableAll` and `disableAll` reach, while `_validators` keeps all that `validatorOf` made until
 * disposal.
 */
#include "ui/accounts/Form.h"

#include "gui/Elements.h"
#include "gui/images/GUIImage.h"
#include "gui/text/GUIInputTextField.h"
#include "link/Content.h"
#include "shell/G.h"
#include "shell/TextIds.h"
#include "social/accounts/Authorization.h"
#include "social/validation/CharactersSet.h"
#include "social/validation/Filters.h"
#include "social/validation/Validator.h"
#include "social/validation/ValidatorsGroup.h"
#include "ui/accounts/EditablePropertyContainer.h"
#include "ui/accounts/FormFields.h"
#include "ui/books/Page.h"
#include "ui/widgets/effects/Throbber.h"
#include "ui/widgets/rewards/RewardView.h"

namespace zanderly::ui {
namespace {

constexpr double kBackScale = 0.75;
constexpr double kThrobberGap = 70;

constexpr std::string_view kRewardParameter = "registration_reward";
constexpr Size kRewardTextBox{420, 56};
// Half of 420 to the left centres the box on the point; its lower edge, at -114 + 56 = -58, stays
// above the arrow's middle at -42.
constexpr Point kRewardTextAt{-210, -114};
constexpr Point kArrowAt{0, -42};
constexpr double kArrowScale = 0.4;
constexpr Point kCircleAt{0, 40};
constexpr double kCircleScale = 0.8;
constexpr double kRewardSize = 76;
/// The amount sits under the loop rather than across it, in a box wide enough that it keeps its size.
constexpr double kAmountWidth = 140;
const RewardView::Label kAmount{.at = {-kAmountWidth / 2, 58},
                                .hAlign = gui::HAlign::Center,
                                .vAlign = gui::VAlign::Top,
                                .height = 56,
                                .width = kAmountWidth};

} // namespace

// The page is held weakly, so the form does not keep it alive; `page()` and `setHeader` need it to
// be there still.
Form::Form(PageContent& page) : _page(page) {}

// Makes the group and the spinner that the other methods use unchecked, so a derived form calls
// this before anything else in its own `constructed`.
void Form::constructed() {
    GUIContainer::constructed();
    _group = make<social::ValidatorsGroup>();
    _throbber = make<Throbber>();
    node().addChild(*_throbber);
}

Ref<EditablePropertyContainer> Form::addField(int labelText, Point at) {
    return addField(labelText, at, *this);
}

Ref<EditablePropertyContainer> Form::addField(int labelText, Point at, gui::GUIContainer& parent) {
    const auto field = parent.add(make<EditablePropertyContainer>(labelText), at);
    // Tab keeps to this form, and never wakes the fields of the form on the facing page.
    field->input->setTabGroup(*this);
    return field;
}

Ref<social::Validator> Form::validatorOf(EditablePropertyContainer& field, std::vector<Ref<social::Filter>> filters) {
    auto validator = make<social::Validator>(field);
    for (const Ref<social::Filter>& filter : filters)
        validator->addFilter(filter);
    // Kept apart from the group, which `validateThen` empties, so that `dispose` still finds every
    // validator.
    _validators.push_back(validator);
    return validator;
}

Form::CheckedField Form::addEmailField(Point at) {
    const auto field = addField(TextIds::EMAIL, at);
    FormFields::limit(*field, social::CharactersSet::EMAIL, FormFields::EMAIL_LENGTH);
    return {field, validatorOf(*field, {make<social::EmptyFilter>(), make<social::EmailFilter>()})};
}

Form::CheckedField Form::addPasswordField(Point at) {
    const auto field = addField(TextIds::PASSWORD, at);
    FormFields::mask(*field);
    return {field, validatorOf(*field, {make<social::EmptyFilter>(),
                                        make<social::LengthFilter>(FormFields::PASSWORD_MINIMUM)})};
}

void Form::checkRepetitionAfter(EditablePropertyContainer& original, social::Validator& repetition) {
    // Holds the validator weakly: the listener does not prolong its life, and does nothing once it
    // or its field is gone.
    original.getTypingCompleteSignal().add(this, [checked = Weak<social::Validator>(repetition)] {
        const Ref<social::Validator> validator = checked.lock();
        const Ref<social::IFilterable> field = validator ? validator->getTarget() : nullptr;
        if (field && !field->getText().empty())
            validator->perform();
    });
}

Ref<gui::GUITrigger> Form::addButton(std::string_view style, int labelText, Point at, int width) {
    return add(gui::button(style, width, labelText), at);
}

Ref<gui::GUITrigger> Form::addBackButton(Point at) {
    return add(make<gui::GUITrigger>()->setStyle("button_sqr_orange_arrow").create(), at, kBackScale);
}

void Form::addRegistrationReward(Point at) {
    const auto text =
        add(gui::label(TextIds::REGISTER_AND_GET, "book_text_ink_48", kRewardTextBox), at + kRewardTextAt);
    text->setHAlign(gui::HAlign::Center);
    text->setVAlign(gui::VAlign::Middle);
    add(gui::asset("ink_arrow", {.center = true}), at + kArrowAt, kArrowScale);
    add(gui::asset("ink_circle", {.center = true}), at + kCircleAt, kCircleScale);
    const Value reward = G::cnt->getParameter(kRewardParameter)[0];
    // If the parameter's first entry is not a list, the drawing keeps its text and arrow with an
    // empty circle.
    if (reward.isList())
        add(make<RewardView>(reward)->setSize(kRewardSize).setText("numbers_50", kAmount).create(), at + kCircleAt);
}

void Form::setHeader(int text) {
    page().setHeader(G::cnt->getLockit(text));
}

void Form::validateThen(const std::vector<Ref<social::Validator>>& validators, std::function<void()> request,
                        std::function<void()> failure) {
    // The last check's validators go, so each button checks only the fields it names.
    _group->removeAllValidators();
    _group->addValidators(validators);
    _request = std::move(request);
    _failure = std::move(failure);
    // Both handlers are in place before `validate`, so an outcome reported during that call finds
    // them.
    _group->onSuccess.addOnce(this, &Form::onSuccess);
    _group->onFailed.addOnce(this, &Form::onFailed);
    _group->validate();
}

void Form::onSuccess() {
    // Only one of the pair has fired; left in place, the other would also answer a later check.
    _group->onFailed.remove(this, &Form::onFailed);
    _failure = nullptr;
    // Both members are empty before the request runs, so it can call `validateThen` again without
    // its new callbacks being wiped here.
    if (const auto request = std::exchange(_request, nullptr))
        request();
    // Follows the request, so that a lock it took on the authorization disables the fields now.
    refresh();
}

void Form::onFailed() {
    // A later success starts only the request of the button tapped then.
    _group->onSuccess.remove(this, &Form::onSuccess);
    _request = nullptr;
    if (const auto failure = std::exchange(_failure, nullptr))
        failure();
    refresh();
}

void Form::refresh() {
    if (!followsLock())
        return;
    if (G::authorization->isLocked())
        disableAll();
    else
        enableAll();
}

void Form::enableAll() {
    for (const Ref<social::Validator>& validator : _group->getValidators())
        if (const Ref<social::IFilterable> field = validator->getTarget())
            field->enable();
    // Enabled fields mean that no answer is awaited. `disableAll` does not bring the spinner up;
    // that takes `showThrobberBeside`.
    hideThrobber();
}

void Form::disableAll() {
    for (const Ref<social::Validator>& validator : _group->getValidators())
        if (const Ref<social::IFilterable> field = validator->getTarget())
            field->disable();
}

void Form::showThrobberBeside(const gui::GUITrigger& button) {
    // For a button 360 wide at x = 0 the spinner stands at 180 + 70 = 250.
    _throbber->show({button.x() + button.width() / 2 + kThrobberGap, button.y()});
}

void Form::hideThrobber() {
    _throbber->hide();
}

void Form::dispose() {
    if (disposed())
        return;
    hideThrobber();
    // From here on the page hears no end from this form.
    onComplete.removeAll();
    _group->dispose();
    for (const Ref<social::Validator>& validator : std::exchange(_validators, {}))
        validator->dispose();
    // Lets go of whatever the callbacks captured, in case a check never reached its outcome.
    _request = _failure = nullptr;
    GUIContainer::dispose();
}

} // namespace zanderly::ui
