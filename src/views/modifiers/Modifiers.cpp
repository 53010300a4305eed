/*
 * Adds up each modifier's value over a macro's members and turns the sums into a sequence of
 * actions. The modifiers table drives this: a row names the macros it belongs to, the categories
 * it affects, its cap and its actions. `exploreModifiersActions` builds such a sequence for an
 * initializer's target, executes it in a dummy context and returns the context for inspection.
 */
#include "views/modifiers/Modifiers.h"

#include "base/Numbers.h"
#include "link/Content.h"
#include "script/BehaviourManager.h"
#include "script/initializers/Initializer.h"
#include "script/initializers/InitializerDescriptor.h"
#include "script/properties/Properties.h"
#include "script/simulation/DummyContext.h"
#include "script/targets/TargetObject.h"
#include "shell/G.h"
#include "shell/T.h"
#include "world/categories/CategoryCache.h"
#include "world/objects/WorldObject.h"
#include "world/ownerships/OwnershipsManager.h"

namespace zanderly::views::Modifiers {

namespace {

using script::Macro;

/// The object's own value, and with `recursive` those of its holder, its holder's holder and so on.
double chainValue(Ref<world::WorldObject> object, const Value& modifier, bool recursive) {
    double sum = 0;
    std::vector<Ref<world::WorldObject>> visited;
    // The list of visited objects ends the walk if holders form a ring: two objects that hold each
    // other count once each.
    while (object && std::ranges::find(visited, object) == visited.end()) {
        // An object that the modifier does not affect adds nothing, but the walk still goes on to
        // its holder.
        if (isAffectable(*object, modifier))
            sum += valueIn(object->properties->getRaw(), modifier);
        visited.push_back(object);
        object = recursive ? G::ownerships->getHolder(*object) : nullptr;
    }
    return sum;
}

/// The cap holds after every member, not only at the end.
double cappedSum(const Macro::Members& members, const Value& modifier, bool recursive) {
    // A row without `max_value` is not capped.
    const double cap = modifier["max_value"].orElse(kInfinity).toNumber();
    double sum = 0;
    for (const Ref<script::ITarget>& member : members) {
        // With a cap of 10, members worth 8, 5 and -3 give 8, 10 and then 7, whereas a cap at the
        // end alone would give 10. Members without a world object are skipped.
        if (const auto object = member ? member->worldObject() : nullptr)
            sum = std::min(sum + chainValue(object, modifier, recursive), cap);
    }
    return sum;
}

} // namespace

Ref<script::Sequence> getModifiersActions(const Macro::Members& members, const Value& macroId, bool recursive) {
    auto sequence = make<script::Sequence>();
    for (const Value modifier : G::cnt->getTable(T::MODIFIERS).items()) {
        if (!modifier["macros"].contains(macroId))
            continue;
        // A sum of 0, also one where values cancel out, leaves out the modifier's actions
        // altogether.
        if (const double sum = cappedSum(members, modifier, recursive); sum != 0) {
            // The id and the sum go into the sequence ahead of the actions that belong to them.
            sequence->parseExpressions(Value::listOf(std::vector{Value::list({modifier["id"], sum})}));
            sequence->addExpressions(G::behaviours->contentScript(modifier["actions"]));
        }
    }
    return sequence;
}

Ref<script::DummyContext> exploreModifiersActions(const script::Initializer& initializer, bool recursive) {
    const script::InitializerDescriptor& descriptor = initializer.getDescriptor();
    Ref<script::ITarget> target;
    if (initializer.getTarget())
        target = make<script::TargetObject>(*initializer.getTarget());
    // Without a target the list holds one null member, which `cappedSum` skips, so the sequence
    // stays empty.
    const auto actions = getModifiersActions({target}, descriptor.getData()["target"], recursive);
    auto context = make<script::DummyContext>(descriptor.getType(), descriptor.getId());
    context->initSequence(*actions, {target}, descriptor.getArgs(target)).execute();
    return context;
}

double valueIn(const Value& properties, const Value& modifier) {
    const Value value = properties[modifier["id"]];
    // A missing value, or one that is not a number, counts as 0.
    return value.isNumber() ? value.toNumber() : 0;
}

bool isAffectable(const world::WorldObject& object, const Value& modifier) {
    // One matching category is enough, and an empty list affects nothing.
    return std::ranges::any_of(modifier["affects"].items().toVector(), [&object](const Value& category) {
        return G::categories->isIndexedIn(category.text(), object);
    });
}

Value checkModifierArgs(const Value& pair) {
    const Value row = G::cnt->getData(T::MODIFIERS, pair[0]);
    // The id is exchanged for its row and the second element is kept; an unknown id gives null
    // instead of a pair.
    return row.isNullish() ? Value::null() : Value::list({row, pair[1]});
}

} // namespace zanderly::views::Modifiers
