#pragma once

#include "gui/GUIContainer.h"

namespace zanderly::gui {
class IText;
}

namespace zanderly::ui {

/// A name that a player wrote, centred on the origin. It is drawn letter for letter, in any script.
class Name : public gui::GUIContainer {
public:
    Name& setTextStyle(std::string_view style, int width, int height);
    Name& setName(std::string_view name);
    /// Wins over `setLowerCase`.
    Name& setUpperCase();
    Name& setLowerCase();
    virtual Name& create();

    /// Builds the text again, after a change.
    virtual void update();

    const Ref<gui::IText>& textField() const { return _field; }

private:
    std::string shownText() const;

    std::string _style;
    Size _box;
    std::string _name;
    bool _upperCase = false;
    bool _lowerCase = false;
    Ref<gui::IText> _field;
};

} // namespace zanderly::ui
