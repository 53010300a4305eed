/*
 * Runs a shop whose slots hold randomly drawn offers, and registers the script actions that change
 * them. A popup initializer starts an action, the action finds the controller on its object, and
 * the controller changes the vector of offers, where the position in the vector is the slot index.
 * Drawing is left to SupplyCenterUtils, which works on a pool of unlocked rows. No price is
 * charged here, so payment has to come before an action is performed. The slots and the time of
 * the last full draw are what gets stored.
 */
#include "behaviours/economy/supply/ControllerSupplyCenter.h"

#include "base/Numbers.h"
#include "behaviours/economy/ControllerPanel.h"
#include "behaviours/economy/supply/SupplyCenterUtils.h"
#include "interaction/initializers/PredefinedInitializers.h"
#include "link/Content.h"
#include "quests/showme/ShowMeInteractable.h"
#include "script/Kind.h"
#include "script/initializers/AnalyticsPerformArgs.h"
#include "script/interfaces/PopupInterfaceDescriptor.h"
#include "shell/ConcurrentRandom.h"
#include "shell/EventBus.h"
#include "shell/G.h"
#include "shell/Screens.h"
#include "shell/T.h"
#include "shell/TimeManager.h"
#include "shell/events/ShowMeEvent.h"
#include "world/camera/CameraAnimation.h"
#include "world/objects/WorldObject.h"

namespace zanderly::behaviours {

using script::Action;
using script::ExecutionContext;
using script::Result;

namespace {

/// Bounds what a damaged record can make the client allocate.
constexpr std::int32_t kMostSlots = 1000;

/// An action that the popup starts, and which of its arguments goes to the analytics.
struct Offered {
    std::string_view action;
    std::string_view analyticsArg{};
};

/// The last three are answered by the trader's controller on the same object.
constexpr Offered kOffered[] = {
    {"buy_item", "item_id"},        {"add_slot"},      {"redraw_items"}, {"hire_trader", "hire_duration"},
    {"buy_trader_item", "item_id"}, {"hasten_trader"},
};

Value costModifier(bool premium) {
    return G::cnt->getParameter(premium ? "supply_center_premium_cost_mod" : "supply_center_regular_cost_mod");
}

// The pool is new, so it knows nothing of the offers in the other slots, and the drawn item may
// repeat one of them.
std::optional<SupplyCenterItem> drawSingleOffer(std::int32_t index, bool premium) {
    SupplyCenterDrawData pool;
    return SupplyCenterUtils::drawItem(pool, true, index, premium, costModifier(premium));
}

// A simulated run leaves the offers as they are and still reports Ok.
Result redrawItems(Action& action, ExecutionContext& context) {
    if (const auto supplyCenter = action.behaviour<ControllerSupplyCenter>(); supplyCenter && !context.isSimulation())
        supplyCenter->redrawItems();
    return Result::Ok;
}

Result buyItem(Action& action, ExecutionContext& context) {
    // The index is popped before the controller is looked up, so the stack ends up the same
    // whether or not the object has one.
    const std::int32_t index = context.getDataStack().pop("item_index").toInt32();
    if (const auto supplyCenter = action.behaviour<ControllerSupplyCenter>())
        supplyCenter->buyItem(index);
    return Result::Ok;
}

Result addSlot(Action& action, ExecutionContext&) {
    if (const auto supplyCenter = action.behaviour<ControllerSupplyCenter>())
        supplyCenter->addSlot();
    return Result::Ok;
}

struct ControllerSupplyCenterDescriptor final : script::DescriptorOf<ControllerSupplyCenter> {
    ControllerSupplyCenterDescriptor() {
        addAction("redraw_items", redrawItems);
        addAction("buy_item", buyItem);
        addAction("add_slot", addSlot);

        InitializerDescriptors offered;
        // The popup offers the trader's actions too, although this descriptor adds handlers for
        // the first three alone. An entry without an analytics argument keeps the default.
        for (const auto& [action, analyticsArg] : kOffered) {
            offered.push_back(make<interaction::SingleActionInitializerDescriptor>(action));
            if (!analyticsArg.empty())
                offered.back()->setAnalyticsArgs({make<script::AnalyticsArgsArg>(analyticsArg)});
        }
        addInitializerDescriptors(offered);
    }
};

const script::KindRegistration<ControllerSupplyCenterDescriptor> kRegistration;

} // namespace

// The vector gets its full size first, and the records are then placed by their own index. A
// record whose index lies outside the slots is dropped, a later record for the same slot replaces
// an earlier one, and a slot without a record stays empty.
Result ControllerSupplyCenter::setData(const Value& data) {
    _lastDrawTime = data["last_draw_time"].toUint32();
    _offers.assign(std::clamp(data["slots_amount"].toInt32(), 0, kMostSlots), std::nullopt);
    for (const Value record : data["items"].items()) {
        const SupplyCenterItem offer(record);
        if (offer.getIndex() >= 0 && offer.getIndex() < getSlotAmount())
            _offers[offer.getIndex()] = offer;
    }
    G::eventBus->addEventListener(shell::ShowMeEvent::TYPE, this, &ControllerSupplyCenter::showSupplyCenter);
    return Result::Ok;
}

// Empty slots write no record, but they still count in "slots_amount": four slots with one empty
// give three items and an amount of 4. Loading needs both to restore the gaps.
Value ControllerSupplyCenter::getStoredData() const {
    const Value items = Value::list();
    for (const auto& offer : _offers) {
        if (offer)
            items.push(offer->getRaw());
    }
    return entryWith(
        Value::record({{"last_draw_time", _lastDrawTime}, {"slots_amount", getSlotAmount()}, {"items", items}}));
}

Ref<script::IInterfaceDescriptor> ControllerSupplyCenter::getInterfaceDescriptor() {
    return make<script::PopupInterfaceDescriptor>(getOwner(), offeredInitializers(*this))
        ->setPopupName(shell::PopupEnum::SUPPLY_CENTER_POPUP);
}

void ControllerSupplyCenter::destroy() {
    _offers.clear();
    endSubscriptions();
    BaseObjectController::destroy();
}

void ControllerSupplyCenter::redrawItems() {
    const double chance = G::cnt->getParameter("supply_center_premium_item_chance").toNumber();
    const bool allowRepetition = G::cnt->getParameter("supply_center_allow_repetition").truthy();
    // One pool serves the whole pass, so a row that is taken out of it for one slot is out of
    // reach for the slots after it.
    SupplyCenterDrawData pool;

    // Each regular offer makes a premium one likelier, and each premium one holds the next off.
    double accumulator = chance;
    for (std::int32_t slot = 0; slot < getSlotAmount(); ++slot) {
        // With a chance of 0.25, the first slot is tested against 0.25 and, after a regular offer,
        // the second against 0.5. A premium offer there leaves -0.5, so the next slots are tested
        // against -0.5, -0.25 and 0 before the value is positive again.
        const bool premium = shell::ConcurrentRandom::nextFloat() < accumulator;
        accumulator += premium ? -1 : chance;
        _offers[slot] = SupplyCenterUtils::drawItem(pool, allowRepetition, slot, premium, costModifier(premium));
    }
    // This restarts the refresh period. Buying an item or adding a slot leaves the time alone.
    _lastDrawTime = toUint32(G::timeMgr->getCurrentTime());
}

void ControllerSupplyCenter::buyItem(std::int32_t index) {
    if (index < 0 || index >= getSlotAmount() || !_offers[index] || _offers[index]->getCost().isNull())
        return;
    // Read before the offer is replaced, so that a renewed slot keeps its kind: premium stays
    // premium and regular stays regular.
    const bool premium = _offers[index]->isPremium();
    _offers[index]->itemBought();
    if (G::cnt->getParameter("supply_center_renew_at_purchase").truthy())
        _offers.at(index) = drawSingleOffer(index, premium);
}

void ControllerSupplyCenter::addSlot() {
    // The amount is read before the vector grows, so it is the index of the new slot: with three
    // slots the new offer gets index 3. An added slot starts with a regular offer.
    _offers.push_back(drawSingleOffer(getSlotAmount(), false));
}

// Answers a request to show where a reward comes from, if some row here sells that property. Other
// events pass through untouched. A handled one is stopped, so that no further listener answers it
// as well.
void ControllerSupplyCenter::showSupplyCenter(const shell::ShowMeEvent& event) {
    if (event.getType() != shell::ShowMeKind::REWARD ||
        G::cnt->getData(T::SUPPLY_CENTER_ITEMS, event.getId(), {}, "property").isNull())
        return;
    const auto pointing = make<world::CameraAnimation>();
    pointing->addAction(*make<quests::ShowMeInteractable>()).addPossibleTarget(*_owner);
    pointing->play();
    event.stopImmediatePropagation();
}

} // namespace zanderly::behaviours
