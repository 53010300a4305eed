/*
 * Turns what an action costs and yields into entries of icon, text and bonus. requirementsOf sets
 * prices and resource requirements against the amounts held, while rewardsOf picks a reader by the
 * initializer's type. The readers for jobs and user actions first bring their script arguments to
 * one form, a list of [id, amount] pairs, and make entries from that. User actions alone run a
 * simulation for bonuses and choose their own spacing; the others keep the default.
 */
#include "ui/widgets/tooltip/ResourceEntries.h"

#include "base/Text.h"
#include "behaviours/heroes/ControllerHeroHut.h"
#include "economy/costs/CostUtil.h"
#include "link/Content.h"
#include "link/content/ContentDataUtil.h"
#include "script/initializers/Initializer.h"
#include "script/initializers/InitializerDescriptor.h"
#include "script/properties/PlayerProperties.h"
#include "script/requirements/CostRequirement.h"
#include "script/simulation/DummyContext.h"
#include "script/targets/TargetObject.h"
#include "shell/BehaviourConstants.h"
#include "shell/G.h"
#include "shell/T.h"
#include "views/modifiers/Modifiers.h"
#include "world/objects/WorldObject.h"

namespace zanderly::ui {
namespace {

using Entry = ResourceEntries::Entry;

// TooltipActionContent divides its row width of 350 by the spacing, so these give three, two and
// one entries to a row. The last leaves room for a bonus, whose box ends at 140 + 93 = 233.
constexpr int kSpacingOfIcons = 100;
constexpr int kSpacingOfAmounts = 163;
constexpr int kSpacingOfBonuses = 233;

std::string iconOf(const Value& propertyId) {
    return G::cnt->getData(T::PROPERTIES, propertyId)["img"].textOr();
}

bool isIgnored(const Value& id) {
    return G::cnt->getParameter("tooltip_ignored_properties").contains(id);
}

// Holding exactly the needed amount is enough: 5 of 5 gives "5/5" in the normal style, 3 of 5
// gives "3/5" in the one for a shortage.
Entry requirementEntry(const Value& propertyId, std::int32_t needed) {
    const std::int32_t held = G::property->getValue(propertyId.toText()).toInt32();
    return {iconOf(propertyId), text::format("{}/{}", held, needed), held < needed ? "numbers_40" : "buttons_30"};
}

/// The resource list that one argument [name, value] of a script stands for.
Value resourcesIn(const Value& argument) {
    // A plain number makes the argument itself the only pair, so ["x", 5] becomes [["x", 5]]. Any
    // other value is passed on as the list that it should already be.
    if (argument[0] != "rewards_drop")
        return argument[1].isNumber() ? Value::list({argument}) : argument[1];
    // A drop counts with its guaranteed amount alone, under the id in its type.
    Value guaranteed = Value::list();
    for (const Value drop : argument[1].items())
        guaranteed.push(Value::list({drop["type"], drop["guaranteed_amount"]}));
    return guaranteed;
}

// The first argument with either name decides, and later ones are not looked at. Without one the
// list is empty, which leads to no entries.
Value jobRewards(const Value& job) {
    for (const Value argument : job["args"].items()) {
        if (argument[0] == "resources" || argument[0] == "rewards_drop")
            return resourcesIn(argument);
    }
    return Value::list();
}

/// An object has no icon of its own, so the row's picture stands for it.
ResourceEntries gains(const Value& rewards, const Value& row) {
    ResourceEntries list;
    for (const Value reward : rewards.items()) {
        if (isIgnored(reward[0]))
            continue;
        // An id found among the templates is an object; any other is looked up as a property.
        const bool isObject = G::cnt->getData(T::TEMPLATE, reward[0]).truthy();
        list.entries.push_back({isObject ? row["img"].textOr() : iconOf(reward[0]), text::format("+{}", reward[1])});
    }
    return list;
}

// Usables and macros take their number from the equipment's own arguments, boosts from the
// target's "add" list. A boost value of 10 reads "+10" or "+10%", depending on the argument type.
// Whatever matches no case gets an empty text, so that the entry shows its icon only.
std::string equipmentText(const Value& equipment, const Value& target) {
    using link::ContentDataUtil::getFromArgs;
    const Value details = equipment["tooltip_details"];
    const std::string argument = details["arg"].textOr();
    if (equipment["type"] == T::EQUIPMENT_USABLES)
        return text::format("+{}", getFromArgs(equipment["args"], "durability"));
    if (equipment["type"] == T::MACROS)
        return text::format("+{}", getFromArgs(equipment["args"], argument));
    if (equipment["type"] == T::EQUIPMENT_BOOSTS && details["arg_type"] == "numeric")
        return text::format("+{}", getFromArgs(target["add"], argument));
    if (equipment["type"] == T::EQUIPMENT_BOOSTS && details["arg_type"] == "percentage")
        return text::format("+{}%", getFromArgs(target["add"], argument));
    return {};
}

// The equipment's type names the table in which its target is looked up. The icon given in the
// tooltip details comes before that of the target.
ResourceEntries equipmentRewards(const Value& equipment) {
    const Value target = G::cnt->getData(equipment["type"].toText(), equipment["target"]);
    const std::string icon = equipment["tooltip_details"]["img"].orElse(target["img"]).textOr();
    return {.entries = {{icon, equipmentText(equipment, target)}}};
}

// Unlike jobRewards, this asks the initializer for its arguments, with its target wrapped if it
// has one, and the action's details say which argument holds the rewards.
Value namedRewards(const script::Initializer& initializer, const Value& name) {
    Ref<script::ITarget> target;
    if (initializer.getTarget())
        target = make<script::TargetObject>(*initializer.getTarget());
    for (const Value argument : initializer.getArgs(target).items()) {
        if (argument[0] == name)
            return resourcesIn(argument);
    }
    return Value::list();
}

/// By resource id, how much the modifiers around the target add to the rewards. Those without a bonus are left out.
Value bonusesFor(script::Initializer& initializer, const Value& rewards) {
    Value bonuses = Value::record();
    if (rewards.empty())
        return bonuses;
    const Ref<script::DummyContext> simulation = views::Modifiers::exploreModifiersActions(initializer, true);
    for (const Value reward : rewards.items()) {
        // The simulation leaves the modified total on its stack, so the bonus is the difference:
        // 12 against a base of 10 gives 2. An equal or missing total sets nothing, and
        // actionRewards relies on that to tell whether there are bonuses.
        const Value modified = simulation->getDataStack().pop(reward[0]);
        if (modified.truthy() && modified.toInt32() != reward[1].toNumber())
            bonuses.set(reward[0], modified.toInt32() - reward[1].toNumber());
    }
    simulation->destroy();
    return bonuses;
}

ResourceEntries actionRewards(script::Initializer& initializer, const Value& action) {
    const Value details = action["tooltip_details"];
    const Value rewards = namedRewards(initializer, details["reward"]);
    const Value bonuses = bonusesFor(initializer, rewards);
    const bool iconsOnly = details["hide_amount"].truthy();

    ResourceEntries list;
    // Hidden amounts take precedence over bonuses, as neither text is then written. One bonus is
    // enough to widen the spacing of the whole list, since all rows share it.
    list.spacing = iconsOnly ? kSpacingOfIcons : bonuses.empty() ? kSpacingOfAmounts : kSpacingOfBonuses;
    for (const Value reward : rewards.items()) {
        if (isIgnored(reward[0]))
            continue;
        Entry& entry = list.entries.emplace_back();
        // An icon in the details replaces that of every reward in the list.
        entry.icon = details["img"].truthy() ? details["img"].toText() : iconOf(reward[0]);
        if (iconsOnly)
            continue;
        entry.text = reward[1].toText();
        if (bonuses.has(reward[0]))
            entry.bonus = text::format("(+{})", bonuses[reward[0]]);
    }
    return list;
}

} // namespace

// Building initializers and equipments give an empty list whatever they require. For the rest, a
// price adds one entry for each resource in it, a resource requirement adds one, and other kinds
// are passed over.
ResourceEntries ResourceEntries::requirementsOf(const script::Initializer& initializer) {
    ResourceEntries list;
    const std::string& type = initializer.getDescriptor().getType();
    if (type == shell::BehaviourConstants::BUILDING_INITIALIZER || type == T::EQUIPMENTS)
        return list;
    for (const Ref<script::RequirementDescription>& requirement : initializer.getRequirements()) {
        if (const auto price = requirement.as<script::CostRequirement>()) {
            for (const Value pair : price->getCost().items())
                list.entries.push_back(requirementEntry(pair[0], pair[1].toInt32()));
        } else if (requirement->getType() == script::RequirementDescription::RESOURCE_REQUIREMENT) {
            list.entries.push_back(requirementEntry(requirement->getId(), requirement->getRequired()));
        }
    }
    return list;
}

ResourceEntries ResourceEntries::rewardsOf(script::Initializer& initializer) {
    const std::string& type = initializer.getDescriptor().getType();
    // A lambda, so that the row is looked up only in the branches that read it.
    const auto row = [&] { return G::cnt->getData(type, initializer.getDescriptor().getId()); };
    if (type == T::PRODUCTIONS)
        return gains(row()["reward"], row());
    if (type == T::HERO_JOBS) {
        const auto hut = initializer.getTarget()->controller<behaviours::ControllerHeroHut>();
        // A target without a hut controller leaves the multiplier at 1. Quest jobs below read the
        // same arguments but are not scaled.
        const double multiplier = hut ? hut->getRewardsMultiplier(row()["id"]) : 1;
        return gains(economy::CostUtil::multiplyResources(jobRewards(row()), multiplier), row());
    }
    if (type == T::HERO_QUEST_JOBS)
        return gains(jobRewards(row()), row());
    if (type == T::EQUIPMENTS)
        return equipmentRewards(row());
    return type == T::USER_ACTIONS ? actionRewards(initializer, row()) : ResourceEntries{};
}

} // namespace zanderly::ui
