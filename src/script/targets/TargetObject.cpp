/*
 * Tests a world object against a filter: first the category, if one is named, then each detail
 * until one fails. A category or a "satisfies" detail may run content scripts, each in a context
 * of its own, so that what one leaves behind does not reach the next.
 */
#include "script/targets/TargetObject.h"

#include "link/Content.h"
#include "script/BehaviourManager.h"
#include "script/language/Operators.h"
#include "script/language/ReusableContext.h"
#include "script/properties/Properties.h"
#include "shell/G.h"
#include "shell/T.h"
#include "world/categories/CategoryCache.h"
#include "world/objects/WorldObject.h"

namespace zanderly::script {

namespace {

using world::WorldObject;

bool isInCategory(WorldObject& object, const Value& category) {
    // The script of the category runs only for an object that the index does not list.
    if (G::categories->isIndexedIn(category.toText(), object))
        return true;
    const Value row = G::cnt->getData(T::CATEGORIES, category);
    if (row.isNullish())
        return false;
    const auto test = make<ReusableContext>();
    test->pushMacro().addExpressions(G::behaviours->contentScript(row["satisfies"]));
    return test->executeTargets({make<TargetObject>(object)}).pop("satisfies").truthy();
}

bool propertyHolds(WorldObject& object, const Value& detail) {
    const Value value = object.properties->getValue(detail[1].toText());
    if (detail.size() == 3)
        return looseEquals(value, detail[2]);
    // In ["properties", "level", ">=", 3] the current level is the left operand and 3 the right.
    // Details of other lengths fail.
    return detail.size() == 4 && Operators::evaluate(detail[2].toText(), value, detail[3]).truthy();
}

bool checkHolds(WorldObject& object, const Value& detail) {
    if (detail.size() < 2)
        return false;
    const auto context = make<ExecutionContext>();
    // A lone value is pushed under the name of the check: ["satisfies", "size", 2] gives size = 2.
    if (detail.size() == 3)
        context->push(detail[1], detail[2]);
    // Pairs start at index 2, so ["satisfies", "near", "x", 1, "y", 2] pushes x = 1 and y = 2.
    // With three elements the test 3 < 3 fails at once, and a last key without a value is left
    // out.
    for (std::size_t key = 2; key + 1 < detail.size(); key += 2)
        context->push(detail[key], detail[key + 1]);
    G::behaviours->satisfies(make<TargetObject>(object), detail[1].toText(), *context);
    return context->getDataStack().peek("satisfies") == true;
}

bool detailHolds(WorldObject& object, const Value& detail) {
    if (!detail.isList())
        return false;
    if (detail[0] == "properties")
        return propertyHolds(object, detail);
    return detail[0] == "satisfies" && checkHolds(object, detail);
}

} // namespace

TargetObject::TargetObject(WorldObject& object) : _object(object) {}

Ref<TargetObject> TargetObject::of(const Ref<WorldObject>& object) {
    return object ? make<TargetObject>(*object) : make<TargetObject>();
}

bool TargetObject::verify(const Value& filter) {
    const Ref<WorldObject> object = worldObject();
    // Without a live object only the empty filter matches.
    if (!object)
        return filter.empty();
    const bool namesCategory = filter[0] == CATEGORY;
    if (namesCategory && !isInCategory(*object, filter[1]))
        return false;
    for (std::size_t position = namesCategory ? 2 : 0; position < filter.size(); ++position) {
        if (!detailHolds(*object, filter[position]))
            return false;
    }
    return true;
}

Value TargetObject::instance() const {
    return worldObject();
}

Ref<WorldObject> TargetObject::worldObject() const {
    // A destroyed object may still be held elsewhere, so a live reference alone is not enough.
    return _object && !_object->isDestroyed() ? _object.lock() : nullptr;
}

} // namespace zanderly::script
