/*
 * Builds three counters, one for the level and two for currencies, and decides when each of them
 * reads its property again. The counters are kept in a map by resource id, through which both a
 * picked up reward and a fallen property find the one to refresh. Each counter also registers
 * where its rewards fly to. The widgets outlive a reload: just the two subscriptions are dropped
 * and renewed, after which every counter is brought up to date.
 */
#include "ui/hud/HudResources.h"

#include "gui/Elements.h"
#include "script/properties/PlayerProperties.h"
#include "shell/Enums.h"
#include "shell/EventBus.h"
#include "shell/G.h"
#include "shell/TextIds.h"
#include "shell/events/WorldEvents.h"
#include "ui/hud/ResourceElement.h"
#include "ui/popups/PopupEnum.h"
#include "ui/popups/PopupManager.h"
#include "ui/widgets/rewards/RewardView.h"
#include "ui/widgets/tooltip/Tooltip.h"

#include <algorithm>

namespace zanderly::ui {

using namespace gui;
namespace GameEnum = shell::GameEnum;

// What sets one currency counter apart from the other. `property` serves as the value shown, the
// key in `_counters` and the id of the drop destination alike.
struct HudResources::Currency {
    std::string_view property;
    std::string_view picture;
    std::string_view textStyle;
    std::string_view shopTab;
    Point at;
};

namespace {

constexpr Point kLevelAt{-119, 96};
constexpr Point kGoldAt{-65, 247};
constexpr Point kPremiumAt{-65, 370};
/// Rewards fly to this column, in their counter's row.
constexpr double kDropX = -120;
constexpr Point kCurrencyIconAt{-54, -11};
constexpr int kCurrencyIconSize = 100;
constexpr Point kCurrencyLabelAt{-326, -25};

// The level's tooltip reaches to the left of its anchor.
constexpr Point kTooltipAnchor{-189, 93};
constexpr int kTooltipSize = 560;
constexpr double kTooltipMiddle = -250;
constexpr Size kExperienceTitleBox{456, 52};
constexpr double kExperienceTitleY = -170;
constexpr Size kExperienceBox{454, 40};
constexpr double kExperienceY = -78;
constexpr double kExperienceIconScale = 0.5;
constexpr Size kRewardsTitleBox{452, 52};
constexpr double kRewardsTitleY = -30;
constexpr double kRewardsY = 96;
constexpr double kRewardSize = 120;
constexpr double kRewardSpacing = 160;
constexpr std::size_t kShownRewards = 3;

// Content is added by its left edge, so half the width is taken off the middle: a box 456 wide
// starts at -478 and ends at -22.
void addTitle(GUIContainer& content, int textNumber, Size box, double y) {
    content.add(label(textNumber, "buttons_40", box), {kTooltipMiddle - box.width / 2, y});
}

// Centres the text and the star after it as one line. With text 100 wide and a star image 40 wide,
// the gap is 10, the line starts at -250 - 120 / 2 = -310, and the star is put at -310 + 100 + 10
// = -200.
void addExperienceLine(GUIContainer& content, std::string_view experience) {
    const auto numbers = label(experience, "describe_blue_30", kExperienceBox);
    numbers->setHAlign(HAlign::Left);
    numbers->setVAlign(VAlign::Middle);
    const auto star = asset("gui_icon_level");
    const double textWidth = numbers->getProperTextWidth();
    // A quarter of the full width is half of the width drawn at `kExperienceIconScale`, so the
    // divisor has to change along with that scale.
    const double starGap = star->originalImageWidth / 4;
    const double left = kTooltipMiddle - (textWidth + 2 * starGap) / 2;
    content.add(numbers, {left, kExperienceY - kExperienceBox.height / 2});
    content.add(star, {left + textWidth + starGap, kExperienceY}, kExperienceIconScale);
}

// Spreads up to three rewards evenly about the tooltip's middle and leaves out the rest. Three
// stand at -410, -250 and -90, two at -330 and -170, and one at -250. With none the loop does not
// run.
void addRewards(GUIContainer& content, const Value& rewards) {
    const std::size_t count = std::min(rewards.size(), kShownRewards);
    const double first = kTooltipMiddle - kRewardSpacing * (static_cast<double>(count) - 1) / 2;
    for (std::size_t i = 0; i < count; ++i) {
        content.add(make<RewardView>(rewards[i])->setSize(kRewardSize).setText("numbers_50").create(),
                    {first + kRewardSpacing * static_cast<double>(i), kRewardsY});
    }
}

} // namespace

// The order matters: `reinitAfterReload` updates the counters, which `setupGraphics` must have put
// in the map.
void HudResources::initialize() {
    setupGraphics();
    reinitAfterReload();
}

void HudResources::setupGraphics() {
    addLevel();
    addCurrency(
        {GameEnum::GOLD, "resources/icon_currency_standard", "currency_standard_34", GameEnum::IAP_TAB_GOLD, kGoldAt});
    addCurrency({GameEnum::PREMIUM, "resources/icon_currency_premium", "currency_premium_34", GameEnum::IAP_TAB_PREMIUM,
                 kPremiumAt});
}

void HudResources::addLevel() {
    _level = make<LevelElement>();
    _level->setResource(GameEnum::LEVEL)
        .addProgressBar("progressbar_level_fill")
        .setStyle("progressbar_level_bkgd")
        .setAsset("gui_icon_level")
        .addTextField("describe_28", HAlign::Center, VAlign::Middle)
        .create();
    _level->addListener(vexlin::events::kTouchBegin, this, &HudResources::showLevelTooltip);
    _level->addListener(vexlin::events::kTouchEnd, this, [] { Tooltip::removeCurrent(); });
    // The counter shows the level but is filed under experience, since that is the reward that
    // flies to it and moves its ring. A change of the level itself reaches it through `_level`.
    _counters.emplace(GameEnum::XP, add(_level, kLevelAt));
    addDropDestination(GameEnum::XP, {kDropX, kLevelAt.y});
}

void HudResources::addCurrency(const Currency& currency) {
    const auto counter = make<ResourceElement>();
    counter->containerId = currency.property;
    counter->setResource(currency.property)
        .setTextOffset(kCurrencyLabelAt)
        .setStyle("trigger_add_mini")
        .setIcon(currency.picture, kCurrencyIconAt)
        .setMaxSize(kCurrencyIconSize)
        .addTextField(currency.textStyle, HAlign::Right, VAlign::Middle)
        .create();
    // The tab is copied into the handler because `currency` is a temporary of `setupGraphics`,
    // gone long before a tap.
    counter->tapped.add(this, [tab = currency.shopTab] { G::popwMgr->addPopup(PopupEnum::PREMIUM_SHOP_POPUP, tab); });
    _counters.emplace(currency.property, add(counter, currency.at));
    addDropDestination(currency.property, {kDropX, currency.at.y});
}

// Built anew at each touch, so the numbers and rewards are those of the present level. The anchor
// is in the element's units and has to go through `toStage` first.
void HudResources::showLevelTooltip() {
    const auto content = make<GUIContainer>();
    addTitle(*content, TextIds::EXPERIENCE, kExperienceTitleBox, kExperienceTitleY);
    addExperienceLine(*content, _level->getTooltipText());
    addTitle(*content, TextIds::NEXT_LEVEL_BRINGS, kRewardsTitleBox, kRewardsTitleY);
    addRewards(*content, LevelElement::currentLevelRow()["rewards"]);
    make<Tooltip>()
        ->setContainer(*content)
        .setStyleType(Tooltip::TOOLTIP_NO_ICON_STYLE)
        .setDimensions(kTooltipSize, Tooltip::HORIZONTAL_TOOLTIP_LEFT)
        .setTouchable(false)
        .show(toStage(kTooltipAnchor));
}

void HudResources::cleanBeforeReload() {
    G::eventBus->removeEventListeners(this);
    G::property->changed.removeOwner(this);
}

void HudResources::reinitAfterReload() {
    G::eventBus->addEventListener(shell::RewardsEvent::REWARDS_PICKED_UP, this, &HudResources::onRewardsPickedUp);
    G::property->changed.add(this, &HudResources::onPropertyChanged);
    // Changes made while nothing was subscribed went unseen, so every counter is read again.
    for (const auto& [key, counter] : _counters)
        counter->update();
}

// A counter reads the whole current value instead of adding the reward, so a resource listed twice
// is merely refreshed twice.
void HudResources::onRewardsPickedUp(const shell::RewardsEvent& event) {
    for (const Value reward : event.getRewards().items())
        refresh(reward[0].toText());
}

// Gold that falls from 100 to 70 is refreshed here. A rise to 130 is passed over and waits for
// `onRewardsPickedUp`. A new value that is missing counts as 0, and so as a fall from any positive
// amount.
void HudResources::onPropertyChanged(std::string_view key, const Value& from, const Value& to) {
    if (key == GameEnum::LEVEL)
        _level->update();
    else if (to.orElse(0).toNumber() < from.toNumber())
        refresh(key);
}

// Keys without a counter are ignored, so callers may pass any property or reward id.
void HudResources::refresh(std::string_view key) {
    if (const auto found = _counters.find(key); found != _counters.end())
        found->second->update();
}

} // namespace zanderly::ui
