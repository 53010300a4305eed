/*
 * Turns a row of construction data into an initializer that checks its costs and the other objects
 * it needs, and then runs the row's macro. The descriptor holds the row and supplies the time and
 * arguments; the initializer it creates reads the same row for requirements. Objects found by the
 * member requirements are handed on as further members of the run.
 */
#include "interaction/initializers/BuildingInitializerDescriptor.h"

#include "interaction/requirements/ResourceRequirement.h"
#include "link/content/ContentDataUtil.h"
#include "script/initializers/Initializer.h"
#include "script/requirements/CategoriesRequirement.h"
#include "script/targets/TargetObject.h"
#include "world/objects/WorldObject.h"

namespace zanderly::interaction {

namespace {

class BuildingInitializer final : public script::Initializer {
public:
    BuildingInitializer(world::WorldObject& target, script::InitializerDescriptor& descriptor)
        : Initializer(target, descriptor) {
        // Each cost is a pair of resource and amount, and becomes a requirement of its own.
        for (const Value cost : descriptor.getData()["cost"].items())
            addRequirements({make<ResourceRequirement>(cost[0].toText(), cost[1].toInt32())});
        const Value& members = descriptor.getMembers();
        // Starts at 1 because the first member gets no category requirement here. A list of three
        // members thus adds two requirements.
        for (std::size_t member = 1; member < members.size(); ++member) {
            _membersRequirements.push_back(make<script::CategoriesRequirement>(members[member], 1));
            addRequirements({_membersRequirements.back()});
        }
    }

    bool perform(const Ref<world::IInteractable>& interactable) override {
        if (Initializer::perform(interactable))
            runMacro(getDescriptor().getData()["macro"]);
        // The answer is false even when the macro has run, so a caller can't tell success from it.
        return false;
    }

    std::vector<Ref<script::ITarget>> getMembers() override {
        auto members = Initializer::getMembers();
        // Keeps the order of the descriptor's members, so each object lands in the order in which
        // its requirement was made.
        for (const auto& requirement : _membersRequirements)
            members.push_back(script::TargetObject::of(requirement->getObject()));
        return members;
    }

private:
    std::vector<Ref<script::CategoriesRequirement>> _membersRequirements;
};

} // namespace

BuildingInitializerDescriptor::BuildingInitializerDescriptor(const Value& row)
    : InitializerDescriptor("building", row["id"]) {
    setData(row).setLocks(row["lock"]).setTooltipDetails(row["visual"]["tooltip"]);
    setPosition(script::IngameHudPosition::invalid()).parseMacro(row["macro"]);
}

Ref<script::Initializer> BuildingInitializerDescriptor::create(script::ITarget& target) {
    return make<BuildingInitializer>(*target.worldObject(), *this);
}

std::uint32_t BuildingInitializerDescriptor::getActionTime() const {
    // The value is raised to 0 before the cast, since a negative one would wrap: -5 would become
    // 4294967291.
    return static_cast<std::uint32_t>(
        std::max(link::ContentDataUtil::getFromArgs(getData()["args"], "interval").wholeOrZero(), 0));
}

Value BuildingInitializerDescriptor::getArgs(const Ref<script::ITarget>&) const {
    return getData()["args"].orElse(Value::list());
}

} // namespace zanderly::interaction
