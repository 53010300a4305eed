/*
 * Builds the shop's panel from layers of pictures and slides it between two resting places. The
 * tabs' pictures lie in two strips, one under the paper and one over it, which have to move
 * together. The alerts form a tree: each tab has a node below one root, and the button's counter
 * shows the root. The panel doesn't open by itself: its button raises `toggled`, the owner calls
 * `slideOut` or `slideIn`, and `slidOut` or `slidIn` reports the end of the movement.
 */
#include "ui/hud/shop/ShopPanel.h"

#include "economy/alerts/AlertUri.h"
#include "gui/ControlIds.h"
#include "gui/Elements.h"
#include "gui/GUIUtil.h"
#include "gui/scroll/GUIScrollView.h"
#include "link/Content.h"
#include "platform/tween/Tweens.h"
#include "shell/Enums.h"
#include "shell/G.h"
#include "shell/T.h"
#include "ui/hud/shop/ShopRadioButtonData.h"
#include "ui/widgets/alerts/AlertCounter.h"
#include "views/Layers.h"

#include <cmath>

namespace zanderly::ui {

using namespace gui;
using platform::Ease;
using platform::tween;

namespace {

constexpr std::string_view kUpperOrnament = "hud_shop_ornament_top";
constexpr std::string_view kLowerOrnament = "hud_shop_ornament_bottom";
/// The last stretch of the ornaments' way, over which they fade.
constexpr double kOrnamentFade = 30;

constexpr Point kTopTabAt{394, -570};
constexpr double kTabSpacing = 159;
constexpr Point kTabIconOffset{8, 0};
constexpr Point kTabCounterOffset{42, -54};

constexpr Point kListAt{180, -560};
constexpr Point kSlotSpacing{0, 270};
constexpr int kVisibleSlots = 5;

constexpr Point kButtonAt{530, 650};
constexpr Point kButtonCounterAt{kButtonAt.x + 66, kButtonAt.y - 66};

/// How tutorials find the button.

constexpr double kFullSlideSeconds = 0.4;
constexpr double kTabsSlideSeconds = 0.5;

Ref<AlertCounter> alertCounter(economy::AlertUri& alerts) {
    return make<AlertCounter>()->setOrientation(AlertCounter::HORIZONTAL_ALERT_LEFT).setUri(alerts).create();
}

} // namespace

void ShopPanel::constructed() {
    GUIContainer::constructed();
    // Needed before the setup calls below, as the tabs hang their alerts under it and the button's
    // counter reads it.
    _alerts = make<economy::AlertUri>()->add(shell::AlertEnum::CONSTRUCTIONS);

    add(_ornamentsBehind)->setMouseEnabled(false);
    for (const std::string_view name : {kLowerOrnament, kUpperOrnament}) {
        // Each ornament is made twice, once behind the panel and once over it, and `setX` fades
        // from one copy to the other.
        _ornamentsBehind->add(asset(name, kWithAlpha));
        _ornamentsOver.emplace_back(asset(name, kWithAlpha))->setMouseEnabled(false);
    }
    add(asset("hud_shop_leather"));
    add(asset("hud_shop_paper_under"));
    // The loop above fixes which is which: the front one is the lower ornament, which goes under
    // the tabs and the paper, and the back one is the upper, which goes over both.
    add(_ornamentsOver.front());
    add(_tabBacks);
    add(asset("hud_shop_paper"));
    add(_tabFronts)->setMouseEnabled(false);
    add(_ornamentsOver.back());
    setupTabs();
    setupList();
    setupButton();

    // The strips start where `slideIn` leaves them.
    _tabBacks->setX(TABS_OFFSET);
    _tabFronts->setX(TABS_OFFSET);
}

void ShopPanel::setupTabs() {
    _tabs = add(make<RadioButtonGroup>(G::layers->guiLayer));
    // The rows run from the lowest tab to the top one.
    const Value rows = G::cnt->getTable(T::SHOP_TABS);
    auto tabsAbove = static_cast<double>(rows.size());
    for (const Value row : rows.items()) {
        // The count drops before it is used, so the last row lands on top: with 4 rows the offsets
        // are 477, 318, 159 and 0.
        const Point at = kTopTabAt + Point{0, --tabsAbove * kTabSpacing};
        const bool isTop = tabsAbove == 0;
        const auto back =
            _tabBacks->add(asset(isTop ? "window_paper_index_back_big_01" : "window_paper_index_back_big_02"), at);
        // Tutorials find a tab by its row.
        back->containerId = row["id"].toText();
        const auto front = _tabFronts->add(asset("window_paper_index_front_big"), at);
        _tabFronts->add(icon(row["img"].toText()), at + kTabIconOffset);
        _tabs->addCustomButtonToGroup(*make<ShopRadioButtonData>(row, *front, *back));

        const std::string id = row["id"].toText();
        const Ref<economy::AlertUri> alerts = make<economy::AlertUri>()->add(id).setParent(_alerts);
        _tabFronts->add(alertCounter(*alerts), at + kTabCounterOffset);
        _tabAlerts.emplace(id, alerts);
    }
    if (!rows.empty())
        _tabs->select(static_cast<int>(rows.size()) - 1);
}

void ShopPanel::setupList() {
    _list = add(make<GUIScrollView>(), kListAt);
    _list->initialize(kSlotSpacing, kVisibleSlots);
    // These are the places -1 and 5, next to the visible 0 to 4. An alpha below zero keeps a slot
    // unseen for part of its way in, and `ItemSlot::setAlpha` treats it as hidden.
    for (const int justOutside : {-1, kVisibleSlots})
        _list->setPositionParams(justOutside, {.scaleX = -1, .scaleY = -1, .alpha = -2});
}

void ShopPanel::setupButton() {
    const auto button = make<GUITrigger>();
    button->setStyle("trigger_rnd_yellow").setAsset("gui_icon_flat_shop");
    add(button->setBackground("trigger_rnd_outlline_white_bigger_bkgd").create(), kButtonAt);
    button->containerId = ControlIds::SHOP;
    const auto toggle = [this] { toggled.dispatch(); };
    button->tapped.add(this, toggle);
    // The counter overlaps the button, so a tap on it has to do the same as one on the button.
    add(alertCounter(*_alerts), kButtonCounterAt)->onTap(this, toggle);
}

Ref<economy::AlertUri> ShopPanel::alertsOf(std::string_view tabId) const {
    // An id without a row gives null.
    const auto found = _tabAlerts.find(tabId);
    return found == _tabAlerts.end() ? nullptr : found->second;
}

void ShopPanel::setX(double x) {
    GUIContainer::setX(x);
    // The ornaments travel in proportion to the panel: at `LEFT_MOST_POSITION` the offset is
    // `ORNAMENTS_LEFT_MOST_POSITION`, and at 0 it is 0.
    const double offset = x * ORNAMENTS_LEFT_MOST_POSITION / LEFT_MOST_POSITION;
    // An offset of -30 gives 0, -15 gives 0.5 and 0 gives 1. Without the clamp, -90 would give -2.
    const double shown = GUIUtil::clamp((offset + kOrnamentFade) / kOrnamentFade, 0, 1);
    _ornamentsBehind->setX(offset);
    _ornamentsBehind->setAlpha(1 - shown);
    for (const Ref<GUIContainer>& ornament : _ornamentsOver) {
        ornament->setX(offset);
        ornament->setAlpha(shown);
    }
}

void ShopPanel::slideOut() {
    slideTo(RIGHT_MOST_POSITION, true);
    for (const Ref<GUIContainer>& strip : {_tabBacks, _tabFronts}) {
        // A tween from the last `slideIn` may still be running and would pull the strip back to
        // `TABS_OFFSET`.
        platform::tweens().killTweensOf(*strip);
        strip->setX(0);
    }
}

void ShopPanel::slideIn() {
    slideTo(LEFT_MOST_POSITION, false);
    // A full slide of the panel takes 0.4 seconds and the strips take 0.5, so they can still be
    // moving when `slidIn` is raised.
    for (const Ref<GUIContainer>& strip : {_tabBacks, _tabFronts})
        tween(*strip, kTabsSlideSeconds).x(TABS_OFFSET).ease(Ease::quadInOut());
}

void ShopPanel::slideTo(double target, bool out) {
    // A slide may be reversed halfway, and two tweens must not pull at the same x.
    platform::tweens().killTweensOf(*this);
    // The time shrinks with the distance left, so a slide that starts halfway takes 0.2 seconds.
    const double share = std::abs(target - x()) / (RIGHT_MOST_POSITION - LEFT_MOST_POSITION);
    tween(*this, share * kFullSlideSeconds)
        .x(target)
        .ease(out ? Ease::elasticOut() : Ease::quadInOut())
        .onComplete(this, [this, out] { (out ? slidOut : slidIn).dispatch(); });
}

} // namespace zanderly::ui
