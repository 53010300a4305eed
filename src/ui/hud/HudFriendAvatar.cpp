/*
 * Shows the visited player's widgets by throwing them away and building them again at each
 * `update`. The host's id is read from the visit manager at that moment and handed to every
 * widget. All of them live under `_widgets`, the one reference that `removeWidgets` needs to clear
 * the element, be it for an update, a reload or the final `dispose`.
 */
#include "ui/hud/HudFriendAvatar.h"

#include "shell/G.h"
#include "ui/social/InviteTrigger.h"
#include "ui/widgets/players/IdentityAvatar.h"
#include "ui/widgets/players/IdentityBadge.h"
#include "ui/widgets/players/IdentityLevel.h"
#include "ui/widgets/players/IdentityName.h"
#include "world/village/VisitManager.h"

namespace zanderly::ui {
namespace {

/// From the top right corner.
constexpr Point kWidgetsAt{-155, 172};
constexpr double kBadgeScale = 0.8;
// Both insets pull towards the avatar's middle: the badge's is negated at the right edge, the
// level's is added at the left.
constexpr double kBadgeInset = 15;
constexpr double kLevelInset = 15;
constexpr double kNameAbove = 40;
constexpr int kNameWidth = 265;
constexpr int kNameHeight = 52;
constexpr Point kInviteAt{0, 191};
constexpr int kInviteGraphicWidth = 40;
constexpr int kInviteWidth = 238;

} // namespace

void HudFriendAvatar::update() {
    HudElement::update();
    // The old widgets go before the check below, so that an element that has just become
    // unavailable keeps none of them.
    removeWidgets();
    if (!isAvailable() || !G::visitMgr)
        return;
    const std::string host = G::visitMgr->getVisiteeId();
    // Badge, level and name hang on the avatar, and the invite button stands beside it in the same
    // container, so removing this container takes all five away.
    _widgets = add(make<gui::GUIContainer>(), kWidgetsAt);

    const auto avatar = make<IdentityAvatar>(host);
    avatar->setExtendedTouchEffect().create();
    avatar->setMouseEnabled(false);
    _widgets->add(avatar);

    const auto badge = make<IdentityBadge>(host);
    badge->create();
    badge->setMouseEnabled(false);
    avatar->add(*badge, IdentityAvatar::RIGHT, IdentityAvatar::BOTTOM, -kBadgeInset, 0, kBadgeScale, kBadgeScale);

    const auto level = make<IdentityLevel>(host);
    level->setStyle("gui_icon_level").setTextStyle("describe_28").create();
    avatar->add(*level, IdentityAvatar::LEFT, IdentityAvatar::BOTTOM, kLevelInset, 0);

    const auto name = make<IdentityName>(host);
    name->setTextStyle("describe_blue_40", kNameWidth, kNameHeight).create();
    avatar->add(*name, IdentityAvatar::CENTER, IdentityAvatar::TOP, 0, -kNameAbove);

    const auto invite = make<InviteTrigger>(host);
    invite->setExtendableStyle("button_blue", kInviteGraphicWidth, kInviteWidth).create();
    _widgets->add(invite, kInviteAt);
}

void HudFriendAvatar::removeWidgets() {
    // The field is emptied before the container is disposed of, so a second call finds null and
    // does nothing.
    if (const Ref<gui::GUIContainer> old = std::exchange(_widgets, nullptr)) {
        removeChild(*old);
        old->dispose();
    }
}

void HudFriendAvatar::cleanBeforeReload() {
    removeWidgets();
}

void HudFriendAvatar::dispose() {
    removeWidgets();
    HudElement::dispose();
}

} // namespace zanderly::ui
