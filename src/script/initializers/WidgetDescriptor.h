#pragma once

#include "base/Geometry.h"

#include <cstdint>
#include <string>

namespace zanderly::script {

/// What the button of an action looks like in the in-game HUD. A plain value.
class WidgetDescriptor {
public:
    enum Type { INVALID, ICON, BUTTON, TRIGGER };

    // Marks on the button.
    static constexpr std::uint32_t kExclamationMark = 16;
    static constexpr std::uint32_t kOutline = 32;

    /// Keeps the background.
    WidgetDescriptor& setIcon(std::string icon);
    WidgetDescriptor& setButton(std::string fill, std::string text);
    WidgetDescriptor& setTrigger(std::string fill, std::string icon, std::string background);
    WidgetDescriptor& addBackground(std::string background, double scaleX = 1, double scaleY = 1);
    /// The container id by which the tutorial and hints find the button.
    WidgetDescriptor& setId(std::string id);

    bool isType(Type type) const { return _type == type; }
    const std::string& getFill() const { return _fill; }
    const std::string& getIcon() const { return _icon; }
    const std::string& getText() const { return _text; }
    const std::string& getBackground() const { return _background; }
    Point getBackgroundScale() const { return _backgroundScale; }
    const std::string& getId() const { return _id; }

    std::uint32_t additionalsShown = 0;

private:
    Type _type = INVALID;
    std::string _fill;
    std::string _icon;
    std::string _text;
    std::string _background;
    Point _backgroundScale{1, 1};
    std::string _id;
};

} // namespace zanderly::script
