/*
 * Stands between the supply centre's screens and the two controllers on the market object. Reads
 * go straight to the controllers and fall back to empty or zero values when there is none. Changes
 * check the price and, for goods, the storage, then charge, and then perform an initializer whose
 * action reaches the controller through the script system. Charging must stay ahead of performing,
 * because the controllers take no payment. After clean() the object is gone, and performing does
 * nothing.
 */
#include "behaviours/economy/supply/SupplyCenter.h"

#include "behaviours/economy/supply/ControllerSupplyTrader.h"
#include "economy/costs/CostUtil.h"
#include "economy/costs/IPacket.h"
#include "link/Content.h"
#include "link/analytics/PropertySourcesEnum.h"
#include "script/initializers/Initializer.h"
#include "script/schedules/MacroManager.h"
#include "script/schedules/Schedule.h"
#include "script/schedules/ScheduledTimeout.h"
#include "shell/Enums.h"
#include "shell/EventBus.h"
#include "shell/G.h"
#include "shell/T.h"
#include "shell/TimeManager.h"
#include "shell/events/ShowMeEvent.h"
#include "world/objects/Stash.h"
#include "world/objects/WorldObject.h"

namespace zanderly::behaviours {
namespace {

constexpr std::string_view kCentreSource = "supply_center";
constexpr std::string_view kTraderSource = "supply_trader";

// A reward is a list of [property, amount] pairs, here with a single pair. The item's id names a
// row, so the property has to be looked up.
Value rewardOf(const SupplyCenterItem& item) {
    const Value row = G::cnt->getData(T::SUPPLY_CENTER_ITEMS, item.getId());
    return Value::list({Value::list({row["property"], item.getAmount()})});
}

std::int64_t now() {
    return static_cast<std::int64_t>(G::timeMgr->getCurrentTime());
}

/// Performs it on the object with those stack values; an initializer that content does not offer is reported.
void performOn(world::WorldObject& object, const Ref<script::Initializer>& initializer, std::string_view id,
               const Value& args) {
    // A null initializer is reported as a content error together with its id, and nothing is
    // performed.
    if (!initializer) {
        G::handleContentError(shell::InfoType::SCRIPT_ERROR,
                              Value::record({{"object", object.getData()["id"]}, {"missingInitializer", id}}));
        return;
    }
    initializer->addArgs(args).perform(object);
}

} // namespace

SupplyCenter::SupplyCenter(world::WorldObject& object, Initializers initializers)
    : _object(object), _initializers(std::move(initializers)) {}

Ref<ControllerSupplyCenter> SupplyCenter::centre() const {
    return _object ? _object->controller<ControllerSupplyCenter>() : nullptr;
}

Ref<ControllerSupplyTrader> SupplyCenter::trader() const {
    return _object ? _object->controller<ControllerSupplyTrader>() : nullptr;
}

Ref<script::Initializer> SupplyCenter::initializer(std::string_view id) const {
    const auto found = _initializers.find(id);
    return found == _initializers.end() ? nullptr : found->second;
}

void SupplyCenter::perform(std::string_view id, const Value& args) {
    if (_object)
        performOn(*_object, initializer(id), id, args);
}

ControllerSupplyCenter::Offers SupplyCenter::getDrawnItems() {
    // The redraw has to come before the offers are read, or the caller would get the expired ones.
    // It is free because getRefreshCost gives an empty list once no time is left.
    if (getRemainingTime() <= 0)
        refreshItems();
    const Ref<ControllerSupplyCenter> controller = centre();
    return controller ? controller->getDrawnItems() : ControllerSupplyCenter::Offers{};
}

std::int32_t SupplyCenter::getSlotsAmount() const {
    const Ref<ControllerSupplyCenter> controller = centre();
    return controller ? controller->getSlotAmount() : 0;
}

// Worked out in signed 64 bits, so an overdue draw gives a negative number instead of wrapping. A
// draw at 10000 with a period of 3600 leaves 1600 at time 12000 and -400 at 14000.
std::int32_t SupplyCenter::getRemainingTime() const {
    const Ref<ControllerSupplyCenter> controller = centre();
    const std::int64_t lastDraw = controller ? controller->getLastDrawTime() : 0;
    const std::int64_t period = G::cnt->getParameter("supply_center_refresh_time").toUint32();
    return static_cast<std::int32_t>(lastDraw + period - now());
}

Value SupplyCenter::getRefreshCost() const {
    const std::int32_t remaining = getRemainingTime();
    return remaining > 0 ? script::ScheduledTimeout::calculateHastenCost(remaining) : Value::list();
}

bool SupplyCenter::refreshItems() {
    if (!economy::CostUtil::checkAndCharge(getRefreshCost(), kCentreSource))
        return false;
    perform(REDRAW_ITEMS);
    return true;
}

// The price list is indexed by the slots already there: with four slots, entry 4 is the price of
// the fifth. Past the end of the list the result is null, which addSlot takes as a refusal.
Value SupplyCenter::getCurrentSlotCost() const {
    const Value costs = G::cnt->getParameter("supply_center_slots_cost");
    const auto slots = static_cast<std::size_t>(std::max(getSlotsAmount(), 0));
    return slots < costs.size() ? costs[slots] : Value(nullptr);
}

bool SupplyCenter::addSlot() {
    const Value cost = getCurrentSlotCost();
    if (cost.isNullish() || !economy::CostUtil::checkAndCharge(cost, kCentreSource))
        return false;
    perform(ADD_SLOT);
    return true;
}

// This has a side effect: when the reward does not fit, an event is sent that points to the full
// warehouse. Call it just for an actual attempt to buy.
bool SupplyCenter::fits(const SupplyCenterItem& item) const {
    if (G::stash->canStore(rewardOf(item)))
        return true;
    G::eventBus->dispatchEvent(shell::ShowMeEvent(shell::ShowMeKind::WAREHOUSE, "", "full"));
    return false;
}

bool SupplyCenter::buyItem(const SupplyCenterItem& item) {
    // The order matters. An item without a price is refused before its storage is looked at, and
    // the payment comes last, so that nothing is charged for goods that cannot be stored.
    if (item.getCost().isNullish() || !fits(item) || !economy::CostUtil::checkAndCharge(item.getCost(), kCentreSource))
        return false;
    const Value property = G::cnt->getData(T::SUPPLY_CENTER_ITEMS, item.getId())["property"];
    // The controller picks the offer by "item_index". The property goes along as "item_id", the
    // argument that the popup's initializer names for the analytics.
    perform(BUY_ITEM, Value::list({Value::list({"item_index", item.getIndex()}), Value::list({"item_id", property})}));
    return true;
}

// The callback holds the initializer itself but the market only weakly. Clearing this model's map
// therefore does not take the initializer away, and a market that has gone by then ends the matter
// without a hire and without the callback.
void SupplyCenter::hireTrader(std::int32_t duration, economy::IPacket& cost, std::function<void()> callback) {
    if (!_object)
        return;
    // The payment may end in the missing-requirements popup, long after this model is gone.
    cost.charge(kTraderSource, [object = Weak(_object.get()), hire = initializer(HIRE_TRADER), duration,
                                callback = std::move(callback)] {
        const Ref<world::WorldObject> market = object.lock();
        if (!market)
            return;
        performOn(*market, hire, HIRE_TRADER, Value::list({Value::list({"hire_duration", duration})}));
        if (callback)
            callback();
    });
}

// The schedule is looked up by the market's id. One that has no timeout counts as no contract.
Ref<script::ScheduledTimeout> SupplyCenter::getTraderWorkingTimeout() const {
    if (!_object)
        return nullptr;
    const Ref<script::Schedule> schedule = G::macros->getScheduleForTarget(_object->getUId());
    return schedule ? schedule->getTimeout() : nullptr;
}

// Without a controller the result is 0, a time long past, so the trader does not appear to be
// resting.
std::uint32_t SupplyCenter::getTraderFinishRestTime() const {
    const Ref<ControllerSupplyTrader> controller = trader();
    return controller ? controller->getTraderFinishRestTime() : 0;
}

void SupplyCenter::hastenTraderResting() {
    perform(HASTEN_TRADER);
}

std::vector<SupplyCenterItem> SupplyCenter::getTraderItems(const Value& itemId) const {
    const Ref<ControllerSupplyTrader> controller = trader();
    return controller ? controller->getTraderItems(itemId) : std::vector<SupplyCenterItem>{};
}

bool SupplyCenter::buyTraderItem(const SupplyCenterItem& item) {
    if (item.getCost().isNullish() || !fits(item) || !economy::CostUtil::checkAndCharge(item.getCost(), kTraderSource))
        return false;
    // Here "item_id" is the row's id rather than its property, and "offer_index" is what the
    // controller uses to find the offer.
    perform(BUY_TRADER_ITEM,
            Value::list({Value::list({"item_id", item.getId()}), Value::list({"offer_index", item.getIndex()})}));
    return true;
}

void SupplyCenter::clean() {
    _object = nullptr;
    _initializers.clear();
}

} // namespace zanderly::behaviours
