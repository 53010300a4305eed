/*
 * Makes a trader's offers from a stored seed, so that they can be drawn again instead of being
 * saved. Hiring takes a new seed, getTraderItems derives the offers for one item from it, and a
 * purchase moves the seed on and starts the rest. The offers and the seed reached after drawing
 * them live in memory only, so getTraderItems has to run before a purchase can find anything.
 */
#include "behaviours/economy/supply/ControllerSupplyTrader.h"

#include "base/Numbers.h"
#include "base/Text.h"
#include "behaviours/economy/FollowUpMacro.h"
#include "behaviours/economy/supply/SupplyCenterUtils.h"
#include "link/Content.h"
#include "script/Kind.h"
#include "shell/ConcurrentRandom.h"
#include "shell/G.h"
#include "shell/T.h"
#include "shell/TimeManager.h"

namespace zanderly::behaviours {

using script::Action;
using script::ExecutionContext;
using script::Result;
using shell::ConcurrentRandom;

namespace {

constexpr std::string_view TRADER_WORKING_MACRO = "trader_working";

std::uint32_t restSeconds() {
    return G::cnt->getParameter("supply_trader_rest_time").toUint32();
}

Result hireTrader(Action& action, ExecutionContext& context) {
    script::Stack& stack = context.getDataStack();
    // The popped duration is put back under the name "interval" before the macro is queued.
    stack.push("interval", stack.pop("hire_duration").toInt32());
    if (const auto trader = action.behaviour<ControllerSupplyTrader>())
        trader->updateSeed();
    queueMacroOnTarget(context, TRADER_WORKING_MACRO);
    return Result::Ok;
}

Result buyTraderItem(Action& action, ExecutionContext& context) {
    // The index alone decides what is bought. It refers to the row that getTraderItems was last
    // called for.
    const std::int32_t index = context.getDataStack().pop("offer_index").toInt32();
    if (const auto trader = action.behaviour<ControllerSupplyTrader>())
        trader->buyTraderItem(index);
    return Result::Ok;
}

Result hastenTrader(Action& action, ExecutionContext&) {
    if (const auto trader = action.behaviour<ControllerSupplyTrader>())
        trader->hastenTrader();
    return Result::Ok;
}

struct ControllerSupplyTraderDescriptor final : script::DescriptorOf<ControllerSupplyTrader> {
    ControllerSupplyTraderDescriptor() {
        addAction("hire_trader", hireTrader);
        addAction("buy_trader_item", buyTraderItem);
        addAction("hasten_trader", hastenTrader);
    }
};

const script::KindRegistration<ControllerSupplyTraderDescriptor> kRegistration;

} // namespace

Result ControllerSupplyTrader::setData(const Value& data) {
    _lastUseTime = data["last_use_time"].toUint32();
    _seed = data["seed"].toInt32();
    return Result::Ok;
}

Value ControllerSupplyTrader::getStoredData() const {
    return entryWith(Value::record({{"last_use_time", _lastUseTime}, {"seed", _seed}}));
}

std::vector<SupplyCenterItem> ControllerSupplyTrader::getTraderItems(const Value& itemId) {
    // The draws run on a stream of their own that starts from the stored seed, and the item's hash
    // is mixed in. Asking again for the same item thus repeats its offers, while another item gets
    // different draws from the same seed.
    const ConcurrentRandom::OwnStream stream(_seed);
    ConcurrentRandom::modifySeed(text::hashString(itemId.toText()));

    const Value row = G::cnt->getData(T::SUPPLY_CENTER_ITEMS, itemId);
    const Value costModifier = G::cnt->getParameter("supply_trader_cost_mod");
    const std::int32_t count = G::cnt->getParameter("supply_trader_offers_amount").toInt32();
    _offers.clear();
    for (std::int32_t index = 0; index < count; ++index) {
        const std::int32_t amount = SupplyCenterUtils::drawItemAmount(row["trader_amount"]);
        _offers.emplace_back(itemId, index, amount,
                             SupplyCenterUtils::drawItemCost(row["regular_cost"], costModifier, amount));
    }
    // Must be read while the own stream is still in force, since this is the seed that a purchase
    // carries on from.
    _drawSeed = ConcurrentRandom::seed();
    return _offers;
}

std::uint32_t ControllerSupplyTrader::getTraderFinishRestTime() const {
    return _lastUseTime + restSeconds();
}

void ControllerSupplyTrader::updateSeed() {
    _seed = ConcurrentRandom::seed();
}

void ControllerSupplyTrader::buyTraderItem(std::int32_t index) {
    if (index < 0 || index >= std::ssize(_offers))
        return;
    // A copy, because the list is cleared before the offer is used.
    SupplyCenterItem offer = _offers[index];
    _offers.clear();
    // Without this step the same item would show the same offers again after the sale.
    _seed = _drawSeed;
    _lastUseTime = toUint32(G::timeMgr->getCurrentTime());
    offer.itemBought();
}

void ControllerSupplyTrader::hastenTrader() {
    // Puts the end of the rest one second into the past. At time 10000 with a rest of 600, the
    // last use becomes 9399 and the rest ends at 9999.
    _lastUseTime = toUint32(G::timeMgr->getCurrentTime()) - restSeconds() - 1;
}

} // namespace zanderly::behaviours
