/*
 * Shows one shop entry with its picture, name, count and price, and turns a drag of the picture
 * onto the map into a placement. The data must be complete before the first `show`, which builds
 * the widgets from them once; `hide` keeps the widgets. Alerts follow a stricter rule than
 * showing: one is consumed only while `_fullyVisible` is set, which takes a shown slot with an
 * alpha above zero. The shop learns of a placement through `placementStarted`.
 */
#include "ui/hud/shop/ItemSlot.h"

#include "economy/alerts/AlertUri.h"
#include "economy/costs/CostUtil.h"
#include "gui/Elements.h"
#include "gui/MobileUIScale.h"
#include "gui/scroll/SwipeUtil.h"
#include "interaction/placement/Placement.h"
#include "link/Content.h"
#include "script/uris/PersistentSet.h"
#include "script/uris/Uris.h"
#include "shell/Enums.h"
#include "shell/EventBus.h"
#include "shell/G.h"
#include "shell/StageUtil.h"
#include "shell/T.h"
#include "shell/events/ScreenEvents.h"
#include "ui/hud/shop/HudShop.h"
#include "ui/widgets/drag/DragContainer.h"
#include "ui/widgets/drag/DragShopBehaviour.h"
#include "ui/widgets/rewards/ObjectPreview.h"
#include "ui/widgets/rewards/PriceTag.h"
#include "ui/widgets/tooltip/Tooltip.h"
#include "ui/widgets/tooltip/TooltipShopContent.h"
#include "views/Layers.h"

#include <limits>

namespace zanderly::ui {

using namespace shell;

namespace {

constexpr Size kNameBox{277, 90};
constexpr Point kNameAt{-kNameBox.width / 2, 112};
constexpr Size kCountBox{218, 45};
constexpr Point kCountAt{-136, 52};
/// Over the picture's lower edge, right of the count, so that the price shows before the picture is taken.
constexpr double kPriceRight = 130;
constexpr double kPriceY = 74;
/// The new mark straddles the picture's upper right corner, clear of the price below it and of a name that fills the
/// line.
constexpr Point kMarkerAt{110, -70};
constexpr double kMarkerScale = 0.6;
constexpr Point kTooltipOffset{100, 0};
/// A picture that is dragged this far from the screen's left edge is on the map.
constexpr double kMapBegins = 500;

constexpr std::uint32_t kUnlimited = std::numeric_limits<std::uint32_t>::max();

/// Whether an object is placed many times in a row, as a path is.
bool isSequential(const Value& objectTemplate) {
    for (const Value asset : objectTemplate["assets"].items()) {
        if (asset["properties"].has("sequencial_type"))
            return true;
    }
    return false;
}

} // namespace

void ItemSlot::constructed() {
    AlertActiveReceiver::constructed();
    setVisible(false);
}

void ItemSlot::setTemplateData(const Value& objectTemplate) {
    _template = objectTemplate;
    if (objectTemplate["properties"].has("name_text_id"))
        _name = G::cnt->getLockit(objectTemplate["properties"]["name_text_id"]);
}

void ItemSlot::addShopData(const Value& shopRow, const Value& objectTemplate) {
    const std::string id = shopRow["id"].toText();
    // Must be read before this row is added to the sums. Take rows with limits 1 and 3 and one
    // object placed from the first: after row one the sums are 1 of 1, so row two replaces it and
    // the slot reads "1/4". With nothing placed, row one stays and the slot reads "0/4".
    const bool earlierRowsSoldOut = _limit <= _count;
    _limit += shopRow["limit"].toInt32();
    _count += static_cast<int>(G::uris->persistingAt({"object", T::SHOP_OBJECTS, id}).items("object").size());
    if (!earlierRowsSoldOut)
        return;
    _shopRow = shopRow;
    containerId = id;
    getUri().add(shopRow["category"].toText());
    setTemplateData(objectTemplate);
}

void ItemSlot::show() {
    setVisible(true);
    // The list can show a slot many times, and a filled `_lock` tells that its widgets exist.
    if (!_lock)
        build();
    G::eventBus->addEventListener(ClosingEvent::TYPE_HUD, this, &ItemSlot::onHudClosing);
}

void ItemSlot::hide() {
    setVisible(false);
    // Cleared so that the next alpha above zero counts as coming into view again and looks for an
    // alert.
    _fullyVisible = false;
    G::eventBus->removeEventListeners(this);
    removeMarker();
}

void ItemSlot::build() {
    // Made first because the drag behaviour needs it, but added after the other widgets so that it
    // lies over them.
    _lock = make<LockUIComponent>(_shopRow["lock"]);
    addDragging(*make<ObjectPreview>(_template["assets"], SLOT_RECTANGLE, true));
    add(gui::label(_name, "describe_30", kNameBox), kNameAt);
    if (_limit > 0) {
        const auto count = gui::label(text::format("{}/{}", _count, _limit), "currency_premium_34", kCountBox);
        add(count, kCountAt)->setHAlign(gui::HAlign::Left);
    }
    // The price overlaps the picture and must not take the touches that start a drag.
    add(make<PriceTag>(PriceTag::costOfPacket(_shopRow["cost"]), PriceTag::Anchor::Right), {kPriceRight, kPriceY})
        ->setMouseEnabled(false);
    add(_lock);
    update();
}

void ItemSlot::addDragging(gui::GUIContainer& picture) {
    // The last argument tells whether another object may be placed: true at 2 of 3 or without a
    // limit, false at 3 of 3.
    const auto drag = add(make<DragContainer>(*make<DragShopBehaviour>(*_lock, _limit == 0 || _count < _limit)));
    drag->add(picture);
    // The bound follows the interface scale: at a scale of 0.5 the map begins 250 from the left
    // edge.
    drag->setDraggable(picture.node(), SLOT_RECTANGLE)
        .setActivationRect({kMapBegins * G::uiScale->scale(), 0, StageUtil::stageWidth(), StageUtil::stageHeight()})
        .registerOn(*G::layers->guiLayer);
    drag->touched.add(this, &ItemSlot::showTooltip);
    drag->released.add(this, [] { Tooltip::removeCurrent(); });
    // From here on the finger moves the picture, so the list must stop following it.
    drag->dragged.add(this, [] {
        Tooltip::removeCurrent();
        G::swipeUtil->breakSwipe(HudShop::SHOP_CONTENT_SWIPE);
    });
    drag->activated.add(this, &ItemSlot::startPlacement);
}

void ItemSlot::setAlpha(double alpha) {
    AlertActiveReceiver::setAlpha(alpha);
    // Only crossing zero matters: a change from 0.2 to 0.7 returns here, while one from -0.5 to
    // 0.2 looks for an alert.
    if (!visible() || _fullyVisible == (alpha > 0))
        return;
    _fullyVisible = alpha > 0;
    if (_fullyVisible)
        update();
    else
        removeMarker();
}

void ItemSlot::update() {
    if (_fullyVisible)
        AlertActiveReceiver::onAlertAdded();
}

void ItemSlot::notify() {
    AlertActiveReceiver::notify();
    setMarker(kMarkerAt, kMarkerScale, kMarkerScale);
    _lock->tease();
}

void ItemSlot::onHudClosing(const ClosingEvent& event) {
    // An alert that arrives while the shop slides shut is not used up by a slot that is on its way
    // out.
    if (event.getTarget() == TargetEnum::SHOP)
        _fullyVisible = false;
}

void ItemSlot::showTooltip() const {
    make<Tooltip>()
        ->setContent(*make<TooltipShopContent>(_shopRow, _template, _name))
        .show(node().derivedPosition() + kTooltipOffset * G::uiScale->scale());
}

void ItemSlot::startPlacement() {
    G::placement->startPlace(_template, _shopRow, placementsCount());
    // Sent after the placement has started. The shop sets its reopening flag on this signal, and a
    // change of the game mode raised later would use that flag up.
    placementStarted.dispatch();
}

std::uint32_t ItemSlot::placementsCount() const {
    if (!isSequential(_template))
        return 1;
    const Value cost = _shopRow.isNullish() ? Value() : G::cnt->getData(T::PACKETS, _shopRow["cost"])["cost"];
    if (cost.empty())
        return kUnlimited;
    const std::uint32_t affordable = economy::CostUtil::canAffordListCount(cost);
    // If the cost can be paid 3 times, the result is 4. The largest value stands for no bound, and
    // adding 1 to it would wrap to 0.
    return affordable == kUnlimited ? kUnlimited : affordable + 1;
}

} // namespace zanderly::ui
