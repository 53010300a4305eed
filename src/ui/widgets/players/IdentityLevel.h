#pragma once

#include "ui/widgets/players/IdentityComponent.h"

namespace zanderly::gui {
class GUITextField;
}

namespace zanderly::ui {

/// The level of a player's current village, on a background of choice. Empty until the player's record arrives.
class IdentityLevel : public IdentityComponent {
public:
    explicit IdentityLevel(std::string_view identityId) : IdentityComponent(identityId) {}

    /// The background picture.
    IdentityLevel& setStyle(std::string_view asset);
    IdentityLevel& setTextStyle(std::string_view style);
    IdentityLevel& allowAlpha();
    IdentityLevel& create();

    const Ref<gui::GUITextField>& levelField() const { return _level; }

protected:
    void constructed() override;
    void updateView() override;

private:
    std::string _bgStyle;
    std::string _textStyle;
    bool _allowAlpha = false;
    Ref<gui::GUITextField> _level;
};

} // namespace zanderly::ui
