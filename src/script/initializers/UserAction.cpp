/*
 * Turns one table row into an action that can be offered and started. The constructor reads the
 * row and, for the type T::CUSTOM_ACTIONS, also collects the rows of that table that point back to
 * it. Both create and getArgs pass these through customActionsFor, which keeps those whose
 * categories the object holds. What is kept adds members, costs and arguments, so one action can
 * differ from object to object.
 */
#include "script/initializers/UserAction.h"

#include "link/Content.h"
#include "script/initializers/MacroInitializer.h"
#include "script/properties/Properties.h"
#include "script/requirements/CategoriesRequirement.h"
#include "script/requirements/CostRequirement.h"
#include "script/targets/ITarget.h"
#include "shell/G.h"
#include "shell/T.h"
#include "world/categories/CategoryCache.h"
#include "world/objects/WorldObject.h"

namespace zanderly::script {

namespace {

// Lets a lone category be joined like a list: "a" becomes ["a"], while ["a", "b"] stays as it is.
Value asList(const Value& categories) {
    return categories.isList() ? categories : Value::list({categories});
}

} // namespace

UserAction::UserAction(const Value& row) : InitializerDescriptor(TYPE, row["id"]) {
    setData(row).setLocks(row["lock"]).setVisibilityLocks(row["visual"]).setTooltipDetails(row["tooltip_details"]);
    parseMacro(row["target"]);
    _categories = toCategoryList(getMembers()[0]);
    std::ranges::sort(_categories);
    if (row["position"].truthy())
        parsePosition(row["position"]);
    if (row["img"].truthy())
        setWidgetDescriptor(WidgetDescriptor().setIcon(row["img"].toText()));
    // Rows of other types keep _customActions empty, which lets customActionsFor return at once.
    if (row["type"] != T::CUSTOM_ACTIONS)
        return;
    for (const Value custom : G::cnt->getTable(T::CUSTOM_ACTIONS).items()) {
        if (looseEquals(custom["user_action"], row["id"]))
            _customActions.push_back(custom);
    }
}

Ref<Initializer> UserAction::create(ITarget& target) {
    // Checked here and not in the constructor, so a row of another type still loads and throws
    // when it is started.
    if (const Value type = getData()["type"]; type != "macro" && type != T::CUSTOM_ACTIONS)
        throw std::invalid_argument("UserAction type " + type.toText() + " unimplemented");
    const Ref<world::WorldObject> object = target.worldObject();
    const std::vector<Value> customActions = customActionsFor(object);
    const auto initializer = make<MacroInitializer>(*object, *this, macroMembersData(customActions));

    Value cost = joinLists({getData()["cost"], object->properties->getValue("action_cost")});
    for (const Value& custom : customActions)
        cost = joinLists({cost, custom["cost"]});
    if (!cost.empty())
        initializer->addRequirements({make<CostRequirement>(cost)});
    return initializer;
}

std::uint32_t UserAction::getActionTime() const {
    // Looks at the row's own arguments alone; an interval given by a custom action does not change
    // the time.
    return findArg(getData()["args"], "interval").toUint32();
}

Value UserAction::getArgs(const Ref<ITarget>& target) const {
    Value args = getData()["args"];
    for (const Value& custom : customActionsFor(target ? target->worldObject() : nullptr))
        args = joinLists({args, custom["args"]});
    // So that the row's own pairs end on top.
    std::vector<Value> reversed = args.items().toVector();
    // The row's pairs were joined first, so the reversal puts them last: a, b and a custom c
    // become c, b, a.
    std::ranges::reverse(reversed);
    return Value::listOf(std::move(reversed));
}

std::vector<Value> UserAction::customActionsFor(const Ref<world::WorldObject>& object) const {
    if (_customActions.empty())
        return {};
    const std::vector<std::string> held = object ? G::categories->getObjectCategories(*object) : G::categories->all();
    const auto isHeld = [&held](const std::string& id) { return std::ranges::count(held, id) > 0; };
    std::vector<Value> applying = _customActions;
    // Tests the first member's categories alone, and all of them must be held. If there are none,
    // the custom action applies to every object.
    std::erase_if(applying, [&](const Value& custom) {
        return !std::ranges::all_of(toCategoryList(custom["category"][0]), isHeld);
    });
    return applying;
}

Value UserAction::macroMembersData(const std::vector<Value>& customActions) const {
    // A copy, because set below would otherwise change the descriptor's own members for later
    // objects.
    Value members = getMembers().shallowCopy();
    for (const Value& custom : customActions) {
        const Value added = custom["category"];
        // Joins position by position and ignores entries beyond the shorter list: members ["a",
        // "b"] with an added [["c"]] become [["a", "c"], "b"].
        for (std::size_t member = 0; member < std::min(added.size(), members.size()); ++member)
            members.set(member, joinLists({asList(members[member]), asList(added[member])}));
    }
    return members;
}

} // namespace zanderly::script
