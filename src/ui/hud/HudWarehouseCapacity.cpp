/*
 * Keeps a warehouse bar that is hidden until goods drop and hides again shortly after they are
 * picked up. `_displayedAmount` carries the number shown: a loss is subtracted from it at once,
 * while a gain waits for the pick up, when `fillUp` takes over the true amount and animates the
 * bar to it. The limit is read afresh from the storage. Around a reload the subscriptions are
 * dropped and renewed, and the shown amount starts level with the true one again.
 */
#include "ui/hud/HudWarehouseCapacity.h"

#include "gui/Elements.h"
#include "gui/GUIUtil.h"
#include "gui/bars/GUIHorizontalProgressBar.h"
#include "gui/text/GUITextField.h"
#include "link/Content.h"
#include "platform/tween/Tweens.h"
#include "script/properties/PlayerProperties.h"
#include "shell/Enums.h"
#include "shell/EventBus.h"
#include "shell/G.h"
#include "shell/T.h"
#include "shell/TextIds.h"
#include "shell/events/WorldEvents.h"
#include "ui/hud/HUD.h"

namespace zanderly::ui {

using namespace gui;
using shell::RewardsEvent;
using shell::GameEnum::STORAGE;

namespace {

constexpr Point kBarMiddle{30, 134};
constexpr double kBarLength = 548;
constexpr int kBarEndLength = 18;
constexpr double kBarLabelHeight = 40;
// The bar is placed by its left end, at 30 - 548 / 2 = -244, and the icon 66 further left, at
// -310. Moving `kBarMiddle` moves both.
constexpr Point kBarAt{kBarMiddle.x - kBarLength / 2, kBarMiddle.y};
constexpr Point kIconAt{kBarAt.x - 66, kBarAt.y};
constexpr Point kIconScale{0.751, 0.75};
constexpr Size kTitleBox{673, 55};
constexpr Point kTitleAt{kBarMiddle.x - kTitleBox.width / 2, 42};

constexpr double kSecondsUntilHidden = 2;

const script::Storage& warehouse() {
    return G::property->getStorage(STORAGE);
}

/// Whether a property or an object template takes room in the warehouse.
bool isWarehouseGood(std::string_view id) {
    // One category that goes into the storage is enough. An id with none still counts if it names
    // an object template.
    for (const Value category : G::cnt->getData(T::PROPERTIES, id)["category"].items()) {
        if (G::cnt->getData(T::PROPERTY_CATEGORIES, category)["takes"][1] == STORAGE)
            return true;
    }
    return !G::cnt->getData(T::TEMPLATE, id).isNullish();
}

bool hasWarehouseGood(const RewardsEvent& event) {
    for (const Value reward : event.getRewards().items()) {
        if (isWarehouseGood(reward[0].toText()))
            return true;
    }
    return false;
}

} // namespace

void HudWarehouseCapacity::initialize() {
    // The graphics come first, because `reinitAfterReload` writes to the title and the bar. The
    // visibility flag starts out true, so it has to be cleared here.
    setupGraphics();
    setVisibility(false);
    reinitAfterReload();
}

void HudWarehouseCapacity::setupGraphics() {
    add(asset("progressbar_herohut_bkgd"), kBarMiddle);
    _bar = add(make<GUIHorizontalProgressBar>(kBarLength), kBarAt);
    _bar->setMultiStyle(G::cnt->getParameter("warehouse_progress_styles"), kBarEndLength, false).create();
    _bar->addTextField("buttons_orange_30", kBarLabelHeight);
    add(asset("progressbar_herohut_glass"), kBarMiddle);
    add(asset("progressbar_icon_bkgd"), kIconAt);
    GUIUtil::addTo(*this, *asset("gui_icon_flat_stash"), kIconAt.x, kIconAt.y, kIconScale.x, kIconScale.y);
    _title = add(label(TextIds::WAREHOUSE, "title_and_time", kTitleBox), kTitleAt);
    addDropDestination(HUD::DEFAULT_DROP_DESTINATION, kBarMiddle);
}

void HudWarehouseCapacity::cleanBeforeReload() {
    G::eventBus->removeEventListeners(this);
    G::property->changed.removeOwner(this);
    // The goods that are in the air will never arrive.
    hide();
}

void HudWarehouseCapacity::reinitAfterReload() {
    // The HUD outlives a reload, and a reload is how a new language arrives.
    _title->setText(G::cnt->getLockit(TextIds::WAREHOUSE));
    G::eventBus->addEventListener(RewardsEvent::REWARDS_DROPPED, this, &HudWarehouseCapacity::onRewardsDropped);
    G::eventBus->addEventListener(RewardsEvent::REWARDS_PICKED_UP, this, &HudWarehouseCapacity::onRewardsPickedUp);
    G::property->changed.add(this, &HudWarehouseCapacity::onPropertyChanged);

    // Nothing is treated as still in flight at this point, so the bar jumps to the true amount
    // without an animation.
    _displayedAmount = warehouse().getAmount();
    _bar->setValues(0, warehouse().getLimit(), _displayedAmount);
    showNumbers();
}

void HudWarehouseCapacity::onRewardsDropped(const RewardsEvent& event) {
    if (!hasWarehouseGood(event))
        return;
    // A hide may still be waiting from an earlier pick up. If goods were picked up at second 0 and
    // new ones drop at second 1, the hide due at second 2 would take the bar away while they fly.
    // Their own pick up sets a new one.
    platform::tweens().killAllOf(*this);
    setVisibility(true);
}

void HudWarehouseCapacity::onRewardsPickedUp(const RewardsEvent& event) {
    if (!hasWarehouseGood(event))
        return;
    fillUp();
    platform::delayedCall(this, kSecondsUntilHidden, &HudWarehouseCapacity::hide);
}

// Subtracts the loss instead of reading the true amount, which would give away goods still in the
// air. With 40 shown, 45 held and a good falling from 10 to 7, the bar goes to 37, not to 42. A
// gain changes nothing here.
void HudWarehouseCapacity::onPropertyChanged(std::string_view key, const Value& from, const Value& to) {
    if (key == STORAGE) {
        _bar->setMaximum(warehouse().getLimit());
    } else if (from.toInt32() > to.toInt32() && isWarehouseGood(key)) {
        _displayedAmount -= from.toInt32() - to.toInt32();
        _bar->setValue(_displayedAmount);
    }
    showNumbers();
}

void HudWarehouseCapacity::fillUp() {
    _displayedAmount = warehouse().getAmount();
    // Buildings raise the limit too, and that changes no property of the player.
    _bar->setMaximum(warehouse().getLimit());
    _bar->showGlow();
    // The number below changes at once, while the bar takes its time. The glow lasts until the
    // fill has ended.
    _bar->animateFillTo(_displayedAmount, [this] { _bar->hideGlow(); });
    showNumbers();
}

void HudWarehouseCapacity::showNumbers() {
    _bar->setText(text::format("{}/{}", _displayedAmount, toInt32(_bar->maximum())));
}

// Also puts the node back among the HUD's own, in case it was raised above the popups for the
// showing.
void HudWarehouseCapacity::hide() {
    setVisibility(false);
    moveToDefault();
}

} // namespace zanderly::ui
