#pragma once

#include "gui/GUIContainer.h"
#include "social/validation/IFilterable.h"

namespace zanderly::gui {
class GUIInputTextField;
class GUITextField;
} // namespace zanderly::gui

namespace zanderly::ui {

class FieldStatus;

/// One labelled line of the account forms, written in ink on the book's paper, with an icon for its state and a hint
/// under it. It is what the validators check and mark.
class EditablePropertyContainer final : public gui::GUIContainer, public social::IFilterable {
public:
    /// Wide enough for an everyday address in ink, with the icon beside it.
    static constexpr double WIDTH = 700;

    /// Without a label for 0.
    explicit EditablePropertyContainer(int labelText) : _labelText(labelText) {}

    /// For the starting text, the length limit, the character set and the masking.
    Ref<gui::GUIInputTextField> input;

    Signal<>& getTypingCompleteSignal() override;
    std::string getText() const override;
    void clearText() override;
    void reset() override;
    void prepare() override;
    void validate(std::string_view message = {}) override;
    void invalidate(std::string_view reason = {}) override;
    void enable() override;
    void disable() override;

    /// For good, until `unlock`: greyed, with a padlock, and never editable.
    void lock();
    void unlock();
    bool isEnabled() const { return _enabled; }
    bool isLocked() const { return _locked; }

protected:
    void constructed() override;

private:
    enum class Look { Normal, Invalid, Disabled };
    void showLabel(Look look);
    void hideHints();
    void onTyping();
    void onLimit();

    int _labelText;
    Ref<gui::GUITextField> _label;
    Ref<gui::GUITextField> _invalidLabel;
    Ref<gui::GUITextField> _disabledLabel;
    Ref<gui::GUITextField> _validHint;
    Ref<gui::GUITextField> _invalidHint;
    Ref<FieldStatus> _status;
    bool _enabled = true;
    bool _locked = false;
    /// The valid hint tells of the length limit.
    bool _showsLimit = false;
};

} // namespace zanderly::ui
