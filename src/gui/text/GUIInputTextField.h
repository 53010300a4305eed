#pragma once

#include "gui/text/IText.h"
#include "platform/Loop.h"

namespace zanderly::platform {
struct KeyboardEvent;
class TextField;
} // namespace zanderly::platform

namespace zanderly::gui {

/// One line that the player can edit, once it is enabled. While it is being edited, a text field of the display list
/// stands in its place, and the scene moves up to keep that above the soft keyboard.
class GUIInputTextField : public GUIContainer {
public:
    GUIInputTextField(std::string_view style, double width, double height);

    /// At every change while editing. `getText` has the new text only after `onCompleteSignal`.
    Signal<> onChangeSignal;
    /// When the player leaves the field after typing in it; leaving it untouched is no edit.
    Signal<> onCompleteSignal;
    /// When the player typed more than the length limit lets in.
    Signal<> onLimitSignal;

    void setText(std::string_view text, const TextParameters& parameters = {});
    /// Keeps only the characters of a set such as "a-z0-9 ".
    void setStrippedText(std::string_view characterSet, std::string_view text, const TextParameters& parameters = {});
    /// As if the player had typed the text and left the field: the characters it allows, as many as fit, trimmed.
    void setTypedText(std::string_view text);
    /// Never masked.
    const std::string& getText() const { return _text; }
    bool isEmpty() const { return _text.empty(); }

    void setHAlign(HAlign align);
    void setVAlign(VAlign align);
    /// Of the text as it shows now, and not while it is edited.
    void setStyle(std::string_view style) { _guiText->setStyle(style); }
    /// In GUI units, between the field and the soft keyboard.
    void setKeyboardMargin(int margin) { _keyboardMargin = margin; }
    void setMaxChars(int maxChars);
    /// 0 for no limit.
    int maxChars() const { return _maxChars; }
    /// What can be typed, as "a-z 0-9 ?!".
    void restrict(std::string_view characterSet);
    void displayAsPassword(bool masked);

    /// Tab moves among the enabled fields under this element, such as those of one form, rather than the screen's.
    void setTabGroup(GUIContainer& group) { _tabGroup = group; }

    void enable() { _enabled = true; }
    /// Ends any editing, and drops what was typed.
    void disable();

    void dispose() override;

protected:
    void constructed() override;
    ~GUIInputTextField() override;

private:
    void showText(const TextParameters& parameters);
    std::string restingForm(const std::string& shown) const;
    void createTextField(bool needsUnicode);

    void onFocusIn();
    void placeNativeField();
    void onFocusOut();
    void removeFocus();
    void onKeyDown(const platform::KeyboardEvent& key);
    Ref<GUIInputTextField> nextField() const;

    void followCaret();
    void onSoftKeyboardActivate();
    void updatePosition();

    std::string _style;
    Size _box;
    std::string _text;
    HAlign _hAlign = HAlign::Left;
    VAlign _vAlign = VAlign::Top;
    int _keyboardMargin = 0;
    int _maxChars = 0;
    bool _enabled = false;
    bool _editing = false;
    bool _typed = false;

    Ref<IText> _guiText;
    Ref<platform::TextField> _nativeTextField;
    /// Measures the text at rest in the style of the native field.
    Ref<platform::TextField> _measure;
    Weak<GUIContainer> _tabGroup;
    platform::CallId _positionUpdatesStart{};
};

} // namespace zanderly::gui
