#pragma once

#include "base/Signal.h"
#include "base/Value.h"
#include "gui/GUIContainer.h"

namespace zanderly::gui {
class GUITrigger;
}
namespace zanderly::social {
class Filter;
class Validator;
class ValidatorsGroup;
} // namespace zanderly::social

namespace zanderly::ui {

class EditablePropertyContainer;
class PageContent;
class Throbber;

/// The base of the account forms on a page of the book: it owns the validators of its fields and a spinner for the
/// time a request is in flight. The page replaces the form when it fires `onComplete`.
class Form : public gui::GUIContainer {
public:
    explicit Form(PageContent& page);

    Signal<> onComplete;

    void dispose() override;

protected:
    void constructed() override;

    virtual void enableAll();
    virtual void disableAll();
    /// Whether fields and buttons wait out the authorization's requests; a form that sends on its own does not.
    virtual bool followsLock() const { return true; }

    /// A field under its label, at a point of the form.
    Ref<EditablePropertyContainer> addField(int labelText, Point at);
    /// The same in an element of the form.
    Ref<EditablePropertyContainer> addField(int labelText, Point at, gui::GUIContainer& parent);
    /// A validator of the field, with its filters in order; the form disposes it.
    Ref<social::Validator> validatorOf(EditablePropertyContainer& field, std::vector<Ref<social::Filter>> filters);
    /// A field and the validator that checks it.
    struct CheckedField {
        Ref<EditablePropertyContainer> field;
        Ref<social::Validator> validator;
    };
    /// An address: limited to the characters and length of one, required and checked as one.
    CheckedField addEmailField(Point at);
    /// A masked password, required and of the least length.
    CheckedField addPasswordField(Point at);
    /// The repetition's validator runs again when the player finishes typing the text it repeats, once the repetition
    /// holds something: a repetition not yet reached has nothing wrong with it.
    void checkRepetitionAfter(EditablePropertyContainer& original, social::Validator& repetition);
    /// A button that first lets the field being edited write its text back.
    Ref<gui::GUITrigger> addButton(std::string_view style, int labelText, Point at, int width = 360);
    /// The square back arrow.
    Ref<gui::GUITrigger> addBackButton(Point at);
    /// The ink drawing of what registering brings, centred on the point.
    void addRegistrationReward(Point at);
    /// Sets the page's header.
    void setHeader(int text);

    /// Runs the group over these validators, and then the request or the failure, once.
    void validateThen(const std::vector<Ref<social::Validator>>& validators, std::function<void()> request,
                      std::function<void()> failure);
    /// Fields and buttons follow the lock of the authorization.
    void refresh();
    /// While waiting for an answer, beside the button that was tapped.
    void showThrobberBeside(const gui::GUITrigger& button);
    void hideThrobber();
    /// Lets the page hear of the end once the current turn is over with the form.
    void complete() { onComplete.dispatch(); }

    PageContent& page() const { return *_page; }
    social::ValidatorsGroup& group() const { return *_group; }

private:
    void onSuccess();
    void onFailed();

    Weak<PageContent> _page;
    Ref<social::ValidatorsGroup> _group;
    std::vector<Ref<social::Validator>> _validators;
    Ref<Throbber> _throbber;
    std::function<void()> _request;
    std::function<void()> _failure;
};

} // namespace zanderly::ui
