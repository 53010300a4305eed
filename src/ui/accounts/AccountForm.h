#pragma once

#include "ui/accounts/Form.h"

namespace zanderly::gui {
class GUITextField;
}

namespace zanderly::ui {

/// A registered player's account: the name and the address, with the name and the password to change.
class AccountForm final : public Form {
public:
    using Form::Form;

    bool isEditing() const { return _editing; }

protected:
    void constructed() override;
    /// Its changes go out without the authorization's requests, so one of those in flight holds back nothing here.
    bool followsLock() const override { return false; }

private:
    void onEdit();
    void onAccept();
    void onSaved();
    void setChoicesTouchable(bool touchable);

    Ref<gui::GUIContainer> _block;
    Ref<EditablePropertyContainer> _name;
    Ref<EditablePropertyContainer> _email;
    Ref<EditablePropertyContainer> _password;
    Ref<EditablePropertyContainer> _repetition;
    std::vector<Ref<social::Validator>> _validators;
    Ref<gui::GUIContainer> _statusLine;
    Ref<gui::GUITrigger> _edit;
    Ref<gui::GUITrigger> _accept;
    Ref<gui::GUITrigger> _cancel;
    bool _editing = false;
};

} // namespace zanderly::ui
