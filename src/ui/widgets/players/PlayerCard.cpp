/*
 * Assembles a player's card with the avatar as its root, and adds the badge, the level and the
 * name as the avatar's children. Each part gets the same identity id and is configured before its
 * create() runs. The caller receives the avatar alone and reaches or disposes of the whole card
 * through it.
 */
#include "ui/widgets/players/PlayerCard.h"

#include "ui/widgets/players/IdentityAvatar.h"
#include "ui/widgets/players/IdentityBadge.h"
#include "ui/widgets/players/IdentityLevel.h"
#include "ui/widgets/players/IdentityName.h"

namespace zanderly::ui {
namespace {

constexpr double kBadgeScale = 0.8;
// The level's star is the HUD's, drawn smaller on a card and tucked into its corner.
constexpr double kLevelScale = 0.62;
constexpr double kLevelInset = 12;
/// The name stands clear of the frame's top edge.
constexpr double kNameAbove = 26;
constexpr int kNameWidth = 222;
constexpr int kNameHeight = 46;

} // namespace

Ref<IdentityAvatar> playerCard(std::string_view identityId) {
    auto avatar = make<IdentityAvatar>(identityId);
    avatar->setExtendedTouchEffect().allowAlpha().allowDefaultActionMenu().create();

    const auto badge = make<IdentityBadge>(identityId);
    badge->allowAlpha().create();
    // The badge overlaps the picture's corner, so it gives up the mouse to keep from taking taps
    // there.
    badge->setMouseEnabled(false);
    avatar->add(*badge, IdentityAvatar::RIGHT, IdentityAvatar::BOTTOM, 0, 0, kBadgeScale, kBadgeScale);

    const auto level = make<IdentityLevel>(identityId);
    level->setStyle("gui_icon_level").setTextStyle("describe_30").allowAlpha().create();
    // The inset is positive in x and negative in y because y grows downwards: from the lower left
    // corner the star moves 12 units right and 12 up.
    avatar->add(*level, IdentityAvatar::LEFT, IdentityAvatar::BOTTOM, kLevelInset, -kLevelInset, kLevelScale,
                kLevelScale);

    const auto name = make<IdentityName>(identityId);
    name->setTextStyle("book_text_ink_30", kNameWidth, kNameHeight).create();
    avatar->add(*name, IdentityAvatar::CENTER, IdentityAvatar::TOP, 0, -kNameAbove);
    return avatar;
}

} // namespace zanderly::ui
