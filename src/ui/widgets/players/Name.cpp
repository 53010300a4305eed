/*
 * Draws a name as one text field that is thrown away and rebuilt on each update(). The setters
 * only store values, so a change shows after the next create() or update().
 */
#include "ui/widgets/players/Name.h"

#include "base/Text.h"
#include "gui/Elements.h"

namespace zanderly::ui {

Name& Name::setTextStyle(std::string_view style, int width, int height) {
    _style = style;
    _box = {static_cast<double>(width), static_cast<double>(height)};
    return *this;
}

Name& Name::setName(std::string_view name) {
    _name = name;
    return *this;
}

Name& Name::setUpperCase() {
    _upperCase = true;
    return *this;
}

Name& Name::setLowerCase() {
    _lowerCase = true;
    return *this;
}

Name& Name::create() {
    Name::update();
    return *this;
}

void Name::update() {
    removeAllChildren(true);
    // Shifting by half the box puts its centre on the origin: a 222 by 46 box starts at (-111,
    // -23).
    _field = add(gui::playerText(shownText(), _style, _box), {-_box.width / 2, -_box.height / 2});
    _field->setHAlign(gui::HAlign::Center);
    _field->setVAlign(gui::VAlign::Middle);
}

std::string Name::shownText() const {
    if (_upperCase)
        return text::toUpper(_name);
    return _lowerCase ? text::toLower(_name) : _name;
}

} // namespace zanderly::ui
