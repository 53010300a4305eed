/*
 * Fills a wide balloon with a title, an explanation, the number of missed days and two answers:
 * restoring at the price written on the button, or starting again. TipContent runs the chosen
 * callback and closes the tip.
 */
#include "ui/widgets/tips/TipBrokenRewardChainContent.h"

#include "gui/Elements.h"
#include "link/Content.h"
#include "link/LockitUtil.h"
#include "shell/G.h"
#include "shell/TextIds.h"

namespace zanderly::ui {
namespace {

constexpr Size kTitleBox{972, 68};
constexpr double kTitleTop = -270;
constexpr Size kExplanationBox{973, 102};
constexpr double kExplanationTop = -160;
constexpr Size kMissedDaysBox{452, 68};
constexpr double kMissedDaysTop = 0;
constexpr int kButtonWidth = 512;
constexpr Point kRestoreAt{-272, 200};
constexpr Point kStartOverAt{272, 200};

} // namespace

void TipBrokenRewardChainContent::build() {
    using namespace link::LockitUtil;
    addText(G::cnt->getLockit(TextIds::WE_MISSED_YOU), "vignette_container_brown_50", kTitleBox, kTitleTop);
    addText(G::cnt->getLockit(TextIds::REWARD_CHAIN_BROKEN), "describe_black_40", kExplanationBox, kExplanationTop);
    // One less than the skipped steps: 3 skipped steps are shown as 2 days.
    addText(getTextWithParameters(G::cnt->getLockit(TextIds::DAYS_MISSED), {_skippedSteps - 1}), "tooltip_text_42_red",
            kMissedDaysBox, kMissedDaysTop, true);

    const std::string offer = G::cnt->getLockit(TextIds::CATCH_UP) + " " + getCostText(_restoreCost);
    // The callback is moved out, so that TipContent holds the only copy here and can let it go.
    addAnswer(gui::button("button_golden", kButtonWidth, offer, "buttons_30"), kRestoreAt, std::exchange(_restore, {}));
    addAnswer(gui::button("button_green", kButtonWidth, TextIds::START_AGAIN, "buttons_30"), kStartOverAt,
              std::exchange(_reset, {}));
}

} // namespace zanderly::ui
