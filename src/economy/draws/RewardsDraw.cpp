/*
 * Turns reward entries into pairs of type and amount, adding the extra amount to the guaranteed
 * one when its chance succeeds.
 */
#include "economy/draws/RewardsDraw.h"

#include "base/Numbers.h"
#include "script/language/ExecutionContext.h"
#include "shell/ConcurrentRandom.h"

namespace zanderly::economy::RewardsDraw {

namespace {

double drawAdditional(const Value& entry) {
    const Value chance = entry["additional_chance"];
    // The null test comes first so that an entry without a chance takes no random number; a chance
    // of 0 still takes one.
    const bool won = !chance.isNullish() && shell::ConcurrentRandom::nextFloat() < chance.toNumber();
    return won ? entry["additional_amount"].orElse(0).toNumber() : 0;
}

} // namespace

Value draw(const script::ExecutionContext& context, const Value& entries) {
    Value resources = Value::list();
    for (const Value entry : entries.items()) {
        const double additional = context.isSimulation() ? 0 : drawAdditional(entry);
        const std::int32_t total = toInt32(entry["guaranteed_amount"].orElse(0).toNumber() + additional);
        // Entries that come to nothing are left out, so the result may be shorter than the input
        // or empty.
        if (total > 0)
            resources.push(Value::list({entry["type"], total}));
    }
    return resources;
}

} // namespace zanderly::economy::RewardsDraw
