/*
 * Fills a balloon of fixed size with the goal of a badge's tier and, beneath it, a view of the
 * reward.
 */
#include "ui/widgets/tooltip/TooltipBadgeContent.h"

#include "gui/Elements.h"
#include "link/Content.h"
#include "link/LockitUtil.h"
#include "shell/G.h"
#include "shell/TextIds.h"
#include "ui/widgets/alerts/Badge.h"
#include "ui/widgets/rewards/RewardView.h"
#include "ui/widgets/tooltip/Tooltip.h"

namespace zanderly::ui {
namespace {

constexpr int kSize = 400;
constexpr Size kGoalBox{360, 190};
// Offsets from the anchor, negative upwards: the goal's box spans -370 to -180 and so stays above
// the reward at -105.
constexpr Point kGoalAt{-180, -370};
constexpr double kRewardSize = 90;
constexpr Point kRewardAt{0, -105};

} // namespace

TooltipBadgeContent::TooltipBadgeContent(const Badge& badge) : TooltipContent(Tooltip::TOOLTIP_NO_ICON_STYLE, kSize) {
    const Value tier = badge.getData();
    const std::string goal =
        link::LockitUtil::getTextWithParameters(G::cnt->getLockit(TextIds::BADGE_GOAL), {tier["value"]});
    add(gui::label(goal, "describe_blue_34", kGoalBox), kGoalAt)->setVAlign(gui::VAlign::Middle);
    // Takes the tier's first reward only.
    add(make<RewardView>(tier["rewards"][0])->setSize(kRewardSize).setText("numbers_50").create(), kRewardAt);
}

} // namespace zanderly::ui
