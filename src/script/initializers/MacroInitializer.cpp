/*
 * Turns the member categories of a macro into requirements, and the objects that meet them into
 * the macro's members. The constructor adds the requirements to the base class, whose perform
 * tests and charges them; only after that does the macro run, and getMembers asks the same
 * requirements for their objects.
 */
#include "script/initializers/MacroInitializer.h"

#include "base/Text.h"
#include "script/requirements/CategoriesRequirement.h"
#include "script/requirements/CustomSatisfiesRequirement.h"
#include "script/targets/TargetObject.h"
#include "shell/BehaviourConstants.h"
#include "world/objects/WorldObject.h"

namespace zanderly::script {

MacroInitializer::MacroInitializer(world::WorldObject& target, InitializerDescriptor& descriptor,
                                   const Value& membersData)
    : Initializer(target, descriptor) {
    const Value members = membersData.orElse(descriptor.getMembers());
    text::Map<Ref<CategoriesRequirement>> byCategories;
    // Starts at 1 because member 0 is the target itself, which needs no search.
    for (std::size_t member = 1; member < members.size(); ++member) {
        // Members [a, b, b, c] give two requirements, b for two objects and c for one, while
        // _membersRequirements holds b, b, c. The base list refers to the same objects, so raising
        // the count here also raises what perform tests.
        Ref<CategoriesRequirement>& shared = byCategories[members[member].toText()];
        if (shared) {
            shared->setRequired(shared->getRequired() + 1);
        } else {
            shared = make<CategoriesRequirement>(members[member], 1);
            addRequirements({shared});
        }
        _membersRequirements.push_back(shared);
    }
    // An object whose results wait to be collected ignores the action.
    addRequirements(
        {make<CustomSatisfiesRequirement>()->controllerType(shell::BehaviourConstants::CONTROLLER_COLLECT).negate()});
}

bool MacroInitializer::perform(const Ref<world::IInteractable>& interactable) {
    // The macro's id comes from the "target" field of the descriptor's row, so setData must have
    // filled the row before this.
    if (Initializer::perform(interactable))
        runMacro(getDescriptor().getData()["target"]);
    return false;
}

Ref<RequirementDescription> MacroInitializer::getTextUpdatingReq() const {
    for (const Ref<CategoriesRequirement>& requirement : _membersRequirements) {
        if (requirement->isDisplayingText())
            return requirement;
    }
    return nullptr;
}

std::vector<Ref<ITarget>> MacroInitializer::getMembers() {
    std::vector<Ref<ITarget>> members = Initializer::getMembers();
    // A shared requirement is asked once for each member it stands for, which keeps the members in
    // the order of the macro's categories.
    for (const Ref<CategoriesRequirement>& requirement : _membersRequirements)
        members.push_back(TargetObject::of(requirement->getObject()));
    return members;
}

} // namespace zanderly::script
