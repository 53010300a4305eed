/*
 * Shows a player's picture in a frame, keeps it up to date with the identity, and can open a
 * balloon of actions at a tap. Drawing is left to an inner Avatar: create and updateView hand it
 * the identity's current picture, and enable and disable pass straight through. For the menu, a
 * touch arms a flag, the tap opens the balloon if the flag is still armed, and closing the balloon
 * disarms it.
 */
#include "ui/widgets/players/IdentityAvatar.h"

#include "shell/Enums.h"
#include "social/Identity.h"
#include "ui/widgets/players/Avatar.h"
#include "ui/widgets/tooltip/Tooltip.h"
#include "ui/widgets/tooltip/TooltipUserActionsContent.h"

namespace zanderly::ui {
namespace {

constexpr std::string_view kFrameStyle = "gui_polaroid_front_small";
/// How far above the picture's middle the actions' balloon ends, in the picture's own units: above the name over the
/// picture, so that the names of the cards beside it stay readable.
constexpr double kActionsRaise = 120;

} // namespace

IdentityAvatar::IdentityAvatar(std::string_view identityId) : IdentityComponent(identityId), _avatar(make<Avatar>()) {}

void IdentityAvatar::constructed() {
    IdentityComponent::constructed();
    addChild(*_avatar);
}

IdentityAvatar& IdentityAvatar::setExtendedTouchEffect() {
    _extendedTouchEffect = true;
    return *this;
}

IdentityAvatar& IdentityAvatar::allowAlpha() {
    _allowAlpha = true;
    _avatar->allowAlpha();
    return *this;
}

IdentityAvatar& IdentityAvatar::allowDefaultActionMenu() {
    // The flag keeps a second call from registering the listeners twice, and tells dispose whether
    // there are any to remove.
    if (!_actionMenu) {
        _actionMenu = true;
        addListener(vexlin::events::kTouchBegin, this, &IdentityAvatar::onPictureTouched);
        addListener(vexlin::events::kTouchTap, this, &IdentityAvatar::onPictureTapped);
    }
    return *this;
}

IdentityAvatar& IdentityAvatar::create() {
    bind();
    _avatar->setStyle(kFrameStyle);
    _avatar->setUrl(identity()->getProperties().obtain(shell::IdentityProperty::AVATAR).textOr());
    _avatar->create();
    return *this;
}

void IdentityAvatar::updateView() {
    _avatar->setUrl(identity()->getProperties().obtain(shell::IdentityProperty::AVATAR).textOr());
    _avatar->update();
}

void IdentityAvatar::enable() {
    _avatar->enable();
}

void IdentityAvatar::disable() {
    _avatar->disable();
}

IdentityAvatar& IdentityAvatar::add(GUIContainer& child, double hAlign, double vAlign, double offX, double offY,
                                    double scaleX, double scaleY) {
    GUIContainer& parent = _extendedTouchEffect ? static_cast<GUIContainer&>(*_avatar) : *this;
    parent.addChild(child);
    // RIGHT and BOTTOM give 160 * 0.5 = 80 each, which puts the child at the picture's lower right
    // corner before offX and offY are added.
    child.setPosition({Avatar::AVATAR_SIZE * hAlign + offX, Avatar::AVATAR_SIZE * vAlign + offY});
    child.setScaleX(scaleX);
    child.setScaleY(scaleY);
    return *this;
}

std::vector<Ref<vexlin::Node>> IdentityAvatar::touchNodes() const {
    return {_avatar->node()};
}

void IdentityAvatar::onPictureTouched() {
    _showActions = true;
}

void IdentityAvatar::onPictureTapped() {
    // A balloon that closes between touch and tap clears the flag, so that tap does not open it
    // again.
    if (!_showActions)
        return;
    const Ref<TooltipUserActionsContent> content = make<TooltipUserActionsContent>(identity()->getId());
    const Ref<Tooltip> tooltip = make<Tooltip>();
    tooltip->setContent(*content).setTouchable(true).setCloseCallback([self = Weak<IdentityAvatar>(this)] {
        // The balloon can outlive this avatar, so its callback checks the weak reference first.
        if (self)
            self->_showActions = false;
    });
    // The raise is in the picture's own units and has to be scaled: at a scale of 0.5 the balloon
    // ends 60 above the middle.
    tooltip->show({_avatar->derivedX(), _avatar->derivedY() - kActionsRaise * _avatar->derivedScaleY()});
}

void IdentityAvatar::dispose() {
    // The balloon is shown through Tooltip and not added as a child here, so it is removed
    // explicitly.
    if (_showActions)
        Tooltip::removeCurrent();
    if (_actionMenu) {
        removeListener(vexlin::events::kTouchBegin, this, &IdentityAvatar::onPictureTouched);
        removeListener(vexlin::events::kTouchTap, this, &IdentityAvatar::onPictureTapped);
    }
    IdentityComponent::dispose();
}

} // namespace zanderly::ui
