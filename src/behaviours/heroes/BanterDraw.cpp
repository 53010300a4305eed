/*
 * Decides by a seeded draw whether a banter appears and what it asks and gives. draw opens a
 * stream on the hero's seed, lets drawState spend its random numbers there, and hands the advanced
 * seed back. drawState tests the chance first, then draws either a request, whose reward follows
 * from its price, or the reward of a plain banter. The candidates are sorted, so the same holdings
 * and seed lead to the same request.
 */
#include "behaviours/heroes/BanterDraw.h"

#include "base/Text.h"
#include "economy/costs/CostUtil.h"
#include "economy/draws/RewardsDraw.h"
#include "interaction/locks/LockManager.h"
#include "link/Content.h"
#include "script/properties/PlayerProperties.h"
#include "shell/ConcurrentRandom.h"
#include "shell/G.h"
#include "shell/T.h"
#include "shell/TimeManager.h"

#include <algorithm>

namespace zanderly::behaviours::BanterDraw {
namespace {

using shell::ConcurrentRandom;

/// What the player holds of the things that heroes ask for: most first, then by name.
std::vector<std::string> requestCandidates() {
    const Value wanted = G::cnt->getParameter("hero_banter_resource_item_draw_categories");
    const auto held = [](std::string_view id) { return G::property->getValue(id).toNumber(); };
    std::vector<std::string> ids;
    for (const Value row : G::cnt->getTable(T::PROPERTIES).items()) {
        // One wanted category is enough for a property to qualify.
        bool isWanted = false;
        for (const Value category : row["category"].items())
            isWanted = isWanted || wanted.contains(category);
        if (isWanted && held(row["id"].toText()) > 0)
            ids.push_back(row["id"].toText());
    }
    // The negated amount puts the largest holding first, and the lower-cased id settles ties: wood
    // 5, Iron 9 and clay 5 give Iron, clay, wood. The draw picks by index, so a different order
    // would change its result.
    std::ranges::stable_sort(ids, {}, [&](const std::string& id) { return std::pair(-held(id), text::toLower(id)); });
    return ids;
}

/// A pair [property, amount].
std::optional<Value> drawRequests() {
    const std::vector<std::string> candidates = requestCandidates();
    // Only the head of the sorted list takes part: 12 candidates and a parameter of 5 leave the
    // first five.
    const int count = std::min(static_cast<int>(candidates.size()),
                               G::cnt->getParameter("hero_banter_resource_item_draw_count").toInt32());
    if (count <= 0)
        return std::nullopt;
    // The outer min keeps the index inside the list, whatever the upper end of the range yields.
    const int index = std::min(ConcurrentRandom::nextIntRange(0, count - 1), count - 1);
    const Value range = G::cnt->getParameter("hero_banter_resource_item_count");
    // The amount comes from the parameter's range alone and does not depend on how much the player
    // holds.
    return Value::list({candidates[static_cast<std::size_t>(index)],
                        ConcurrentRandom::nextIntRange(range[0].toNumber(), range[1].toNumber())});
}

Value priceOf(const Value& request) {
    const double multiplier = G::cnt->getParameter("hero_banter_resource_item_price_multiplier").toInt32();
    // A request of 4 with a multiplier of 3 pays the sell price 12 times.
    return economy::CostUtil::multiplyResources(G::cnt->getData(T::PROPERTIES, request[0])["sell_price"],
                                                request[1].toNumber() * multiplier);
}

std::optional<Value> drawState(Kind kind, const Value& row, const script::ExecutionContext& context) {
    const Value chance = G::cnt->getParameter("hero_banter_chance")[row["type"].textOr()];
    // The number is drawn before the chance is looked at, so a type without a chance moves the
    // seed as well. With a chance of 0.3, a draw of 0.3 or less passes.
    if (const double luck = ConcurrentRandom::nextFloat(); chance.isNullish() || luck > chance.toNumber())
        return std::nullopt;

    Value rewards = Value::list();
    const Value requests = Value::list();
    if (kind == Kind::Request) {
        const std::optional<Value> request = drawRequests();
        if (!request)
            return std::nullopt;
        requests.push(*request);
        rewards = priceOf(*request);
    } else if (const Value drawn = economy::RewardsDraw::draw(context, row["rewards"]); !drawn.empty()) {
        // A plain banter keeps a single one of the drawn rewards. If none was drawn it still
        // appears, with an empty list.
        rewards.push(drawn.pop());
    }
    return Value::record({{"id", row["id"]},
                          {"timeout", G::timeMgr->getCurrentTime() + row["timeout"].toInt32()},
                          {"rewards", rewards},
                          {"requests", requests}});
}

} // namespace

bool checkBanterLock(const Value& id) {
    const Value own = G::cnt->getData(T::HERO_BANTERS, id)["lock"];
    // The lock may be a text or a collection; an empty one of either kind falls back to the
    // general lock.
    const bool hasOwn = own.isText() ? own.truthy() : !own.empty();
    return G::unlockMgr->isUnlocked(hasOwn ? own : G::cnt->getParameter("hero_banter_lock"));
}

std::optional<Value> draw(Kind kind, const Value& id, std::uint32_t& seed, const script::ExecutionContext& context) {
    const ConcurrentRandom::OwnStream stream(static_cast<std::int32_t>(seed));
    // Mixing in the id gives different banters different draws from the same hero seed.
    ConcurrentRandom::modifySeed(text::hashString(id.toText()));
    std::optional<Value> state = drawState(kind, G::cnt->getData(T::HERO_BANTERS, id), context);
    // Has to be read while the stream is still in scope. It also runs when drawState returned
    // nothing, so a refusal is not repeated from the same seed.
    seed = static_cast<std::uint32_t>(ConcurrentRandom::seed());
    return state;
}

} // namespace zanderly::behaviours::BanterDraw
