#include "ui/widgets/tips/TipBrokenRewardChainContent.h"

#include "gui/Elements.h"
#include "link/Content.h"
#include "link/LockitUtil.h"
#include "shell/G.h"

namespace zanderly::ui {
namespace {

constexpr int kTitleText = 2187;
constexpr Size kTitleBox{972, 68};
constexpr double kTitleTop = -270;
constexpr int kExplanationText = 2188;
constexpr Size kExplanationBox{973, 102};
constexpr double kExplanationTop = -160;
constexpr int kMissedDaysText = 2189;
constexpr Size kMissedDaysBox{452, 68};
constexpr double kMissedDaysTop = 0;
constexpr int kRestoreText = 2190;
constexpr int kStartOverText = 2191;
constexpr int kButtonWidth = 512;
constexpr Point kRestoreAt{-272, 200};
constexpr Point kStartOverAt{272, 200};

} // namespace

void TipBrokenRewardChainContent::build() {
    using namespace link::LockitUtil;
    addText(G::cnt->getLockit(kTitleText), "vignette_container_brown_50", kTitleBox, kTitleTop);
    addText(G::cnt->getLockit(kExplanationText), "describe_black_40", kExplanationBox, kExplanationTop);
    addText(getTextWithParameters(G::cnt->getLockit(kMissedDaysText), {_skippedSteps - 1}), "tooltip_text_42_red",
            kMissedDaysBox, kMissedDaysTop, true);

    const std::string offer = G::cnt->getLockit(kRestoreText) + " " + getCostText(_restoreCost);
    addAnswer(gui::button("button_golden", kButtonWidth, offer, "buttons_30"), kRestoreAt, std::exchange(_restore, {}));
    addAnswer(gui::button("button_green", kButtonWidth, kStartOverText, "buttons_30"), kStartOverAt,
              std::exchange(_reset, {}));
}

} // namespace zanderly::ui
