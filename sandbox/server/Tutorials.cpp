/*
 * Tutorial counts reach the stored village by two ways: a reported step is written at once, or
 * held in the exchange's waiting record when there is one, to be raised into a snapshot by
 * `merge`. Counts are changed through records that the village shares, so setting a chain in them
 * changes the village that is then encoded. On both ways a count can rise but not fall.
 */
#include "sandbox/server/Tutorials.h"

#include "base/Json.h"
#include "sandbox/server/Routes.h"

#include <cmath>

namespace zanderly::sandbox::Tutorials {
namespace {

constexpr std::string_view kTutorials = "tutorials";

// The upper bound keeps a count within 32 bits. NaN and infinity fail the comparisons, so neither
// gets through.
bool isCount(const Value& number) {
    return number.isNumber() && number.toNumber() >= 0 && std::trunc(number.toNumber()) == number.toNumber() &&
           number.toNumber() < 1e9;
}

/// Keeps the highest count heard for each chain.
void completeStep(Exchange& exchange) {
    const Value chain = exchange.data["chain_id"];
    const Value count = exchange.data["step_num"];
    // What content could send is left unkept; what none could is refused.
    if (!chain.isText() || chain.text().empty() || !isCount(count))
        return;
    if (chain.text().size() > kLongestContentId)
        throw Refusal("No tutorial chain has so long an id");
    const Value village = exchange.village();
    if (!village.isRecord())
        return;
    // A new record is put into the village before it is filled, so that the count set at the end
    // is part of what gets saved.
    Value counts = village[kTutorials];
    if (!counts.isRecord()) {
        counts = Value::record();
        village.set(kTutorials, counts);
    }
    const Value& waiting = exchange.waitingSteps;
    const bool snapshotted = waiting.isRecord();
    if (counts[chain.text()].toNumber() >= count.toNumber() ||
        (snapshotted && waiting[chain.text()].toNumber() >= count.toNumber()))
        return;
    // Counts the chains of both records together, each once: stored a and b with waiting b and c
    // make 2 + 1 = 3.
    std::size_t chains = counts.size();
    if (snapshotted)
        for (const auto [each, _] : waiting.fields())
            chains += counts.has(each.text()) ? 0 : 1;
    // A chain that is already kept may still rise when the limit is reached; a new one is refused.
    const bool known = counts.has(chain.text()) || (snapshotted && waiting.has(chain.text()));
    if (!known && chains >= kMostKeptIds)
        throw Refusal("No content has so many tutorial chains");
    // Nothing is saved here: the step goes to the store with the snapshot that it waits for.
    if (snapshotted) {
        waiting.set(chain.text(), count);
        return;
    }
    counts.set(chain.text(), count);
    exchange.accounts.saveVillage(exchange.session.village, json::encode(village));
}

constexpr Route kRoutes[] = {
    {"tutorial", "complete_step", completeStep},
};

} // namespace

std::string startingVillage(std::string village, const Value& finished) {
    if (!finished.isRecord())
        return village;
    const Value state = json::decode(village);
    if (!state["properties"].isRecord())
        state.set("properties", Value::record());
    for (const auto [key, value] : finished["properties"].fields())
        state["properties"].set(key.text(), value);
    // Cloned, so that later changes to this village leave the given record alone.
    state.set(kTutorials, finished[kTutorials].clone());
    return json::encode(state);
}

// With 5 stored, 2 incoming and 7 waiting for a chain, the result is 7; with nothing waiting it is
// 5. If the stored state has no counts, the incoming ones stand and are raised in the same way.
Value merge(const Value& stored, const Value& incoming, const Value& waiting) {
    if (incoming.isRecord() && stored.isRecord() && stored[kTutorials].isRecord())
        incoming.set(kTutorials, stored[kTutorials]);
    keepWaiting(incoming, waiting);
    return incoming;
}

Value counts(const std::map<std::string, std::int32_t, std::less<>>& steps) {
    const Value record = Value::record();
    for (const auto& [chain, count] : steps)
        record.set(chain, count);
    return record;
}

void keepWaiting(const Value& stored, const Value& waiting) {
    if (!stored.isRecord() || !waiting.isRecord() || waiting.empty())
        return;
    if (!stored[kTutorials].isRecord())
        stored.set(kTutorials, Value::record());
    const Value counts = stored[kTutorials];
    // Written as a negated `>=` so that a kept count that reads as NaN gives way to the waiting
    // one; a plain `<` would be false and leave it.
    for (const auto [chain, count] : waiting.fields())
        if (!(counts[chain.text()].toNumber() >= count.toNumber()))
            counts.set(chain.text(), count);
}

} // namespace zanderly::sandbox::Tutorials

namespace zanderly::sandbox {

std::span<const Route> tutorialRoutes() {
    return Tutorials::kRoutes;
}

} // namespace zanderly::sandbox
