/*
 * Fills in the look of a button through chained setters. Choosing an icon, button or trigger also
 * clears texts that the new look does not use, so nothing shows through from an earlier choice.
 */
#include "script/initializers/WidgetDescriptor.h"

namespace zanderly::script {

WidgetDescriptor& WidgetDescriptor::setIcon(std::string icon) {
    _type = ICON;
    _icon = std::move(icon);
    _fill.clear();
    _text.clear();
    return *this;
}

// Clears the background, so addBackground has to come after this call to have an effect.
WidgetDescriptor& WidgetDescriptor::setButton(std::string fill, std::string text) {
    _type = BUTTON;
    _fill = std::move(fill);
    _text = std::move(text);
    _background.clear();
    _icon.clear();
    return *this;
}

WidgetDescriptor& WidgetDescriptor::setTrigger(std::string fill, std::string icon, std::string background) {
    _type = TRIGGER;
    _fill = std::move(fill);
    _icon = std::move(icon);
    _background = std::move(background);
    _text.clear();
    return *this;
}

// Leaves the type alone, so a background by itself does not make an INVALID descriptor valid.
WidgetDescriptor& WidgetDescriptor::addBackground(std::string background, double scaleX, double scaleY) {
    _background = std::move(background);
    _backgroundScale = {scaleX, scaleY};
    return *this;
}

WidgetDescriptor& WidgetDescriptor::setId(std::string id) {
    _id = std::move(id);
    return *this;
}

} // namespace zanderly::script
