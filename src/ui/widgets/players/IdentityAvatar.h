#pragma once

#include "ui/widgets/players/IdentityComponent.h"

namespace zanderly::ui {

class Avatar;

/// A player's picture in a polaroid frame. Other facets of the card are placed around it with `add`:
///
///     avatar->add(*badge, IdentityAvatar::RIGHT, IdentityAvatar::BOTTOM, 0, 0, 0.8, 0.8);
class IdentityAvatar : public IdentityComponent {
public:
    // Where `add` puts a child, in sides of the picture's square from its centre.
    static constexpr double TOP = -0.5;
    static constexpr double BOTTOM = 0.5;
    static constexpr double LEFT = -0.5;
    static constexpr double RIGHT = 0.5;
    static constexpr double CENTER = 0;

    explicit IdentityAvatar(std::string_view identityId);

    /// Children added later go onto the picture and grow with it while it is pressed.
    IdentityAvatar& setExtendedTouchEffect();
    IdentityAvatar& allowAlpha();
    /// A tap on the picture offers to visit the player.
    IdentityAvatar& allowDefaultActionMenu();
    IdentityAvatar& create();

    void enable();
    void disable();

    using GUIContainer::add;
    IdentityAvatar& add(GUIContainer& child, double hAlign, double vAlign, double offX = 0, double offY = 0,
                        double scaleX = 1, double scaleY = 1);

    Avatar& picture() const { return *_avatar; }

    void dispose() override;

protected:
    void constructed() override;
    void updateView() override;
    /// Listeners hear the picture, not the frame around the card.
    std::vector<Ref<vexlin::Node>> touchNodes() const override;

private:
    void onPictureTouched();
    void onPictureTapped();

    const Ref<Avatar> _avatar;
    bool _allowAlpha = false;
    bool _extendedTouchEffect = false;
    bool _showActions = false;
    bool _actionMenu = false;
};

} // namespace zanderly::ui
