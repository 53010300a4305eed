/*
 * Shows the wanted resource and its reward in two frames with an arrow between them, above accept
 * and cancel buttons. A timer compares the clock with the request's timeout and closes the tip
 * once that is reached.
 */
#include "ui/widgets/tips/TipHeroRequestContent.h"

#include "base/Text.h"
#include "gui/Elements.h"
#include "script/properties/PlayerProperties.h"
#include "shell/G.h"
#include "shell/TimeManager.h"
#include "ui/widgets/rewards/RewardView.h"

namespace zanderly::ui {
namespace {

constexpr Size kTextBox{894, 130};
constexpr double kTextTop = -280;
constexpr Point kWantedAt{-210, -10};
constexpr Point kRewardAt{210, -10};
constexpr Point kArrowAt{0, -10};
constexpr double kFrameScale = 1.2;
constexpr double kRewardSize = 120;
constexpr Point kAmountAt{-11, 30};
constexpr double kAnswersY = 220;

} // namespace

void TipHeroRequestContent::constructed() {
    TipContent::constructed();
    G::timeMgr->timer.add(this, &TipHeroRequestContent::onSecond);
}

void TipHeroRequestContent::build() {
    addText(_text, "vignette_container_brown_50", kTextBox, kTextTop, true);
    addTrade();
    addYesAndNo(kAnswersY, std::exchange(_accept, {}), std::exchange(_cancel, {}));
}

void TipHeroRequestContent::addTrade() {
    // The frames go in first, so that the pictures lie over them.
    for (const Point at : {kWantedAt, kRewardAt})
        add(gui::asset("honey_menu_container_sqr_bevel"), at, kFrameScale);
    const auto arrow = add(gui::asset("ink_arrow"), kArrowAt);
    arrow->setRotation(-90);
    arrow->setScaleY(-1);

    const auto wanted = make<RewardView>(_request["requests"][0]);
    // Read once while building and not capped: holding 7 of 5 shows "7/5", in the style for a
    // request that can be met.
    const int held = G::property->getValue(wanted->id()).toInt32();
    wanted->setText(held >= wanted->amount() ? "numbers_30" : "numbers_40",
                    {.at = kAmountAt, .customText = text::format("{}/{}", held, wanted->amount())});
    add(wanted->setSize(kRewardSize).allowAlpha().create(), kWantedAt);

    const auto reward = make<RewardView>(_request["rewards"][0]);
    add(reward->setSize(kRewardSize).allowAlpha().setText("buttons_30", {.at = kAmountAt}).create(), kRewardAt);
}

void TipHeroRequestContent::onSecond() {
    // Signals finished without going through answer(), so neither accept nor cancel runs.
    if (G::timeMgr->getCurrentTime() >= _request["timeout"].toNumber())
        finished.dispatch();
}

} // namespace zanderly::ui
