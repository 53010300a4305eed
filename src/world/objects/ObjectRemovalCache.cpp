/*
 * Asks the player before the last object of a protected kind is removed. Each group from the
 * content has a set of categories and a list of the objects that are still available, which
 * registration and modification events keep up to date. Whether something removes an object is
 * found by simulating it against the configured removal actions. `isConfirmationRequired` joins
 * the two: it asks only if one object is left in the group and the action would remove it.
 */
#include "world/objects/ObjectRemovalCache.h"

#include "link/Content.h"
#include "script/initializers/Initializer.h"
#include "script/requirements/CategoriesRequirement.h"
#include "script/requirements/RequirementTargetDescriptor.h"
#include "script/schedules/MacroManager.h"
#include "script/schedules/Schedule.h"
#include "script/simulation/Simulation.h"
#include "script/targets/TargetObject.h"
#include "shell/BehaviourConstants.h"
#include "shell/Enums.h"
#include "shell/EventBus.h"
#include "shell/G.h"
#include "shell/Screens.h"
#include "shell/TextIds.h"
#include "shell/events/WorldEvents.h"
#include "world/categories/CategoryCache.h"
#include "world/objects/WorldObject.h"

namespace zanderly::world {

using shell::WorldObjectModifiedEvent;

namespace {

/// The categories must have heard of a change first.
constexpr std::int32_t kLastOfAll = std::numeric_limits<std::int32_t>::min();

// Such an object goes away when it is collected, so it does not count as one that the player
// keeps.
bool vanishesWhenCollected(const WorldObject& object) {
    return object.getController(shell::BehaviourConstants::CONTROLLER_COLLECT) &&
           object.properties->getValue("collect_macro_id") == "destroy";
}

} // namespace

ObjectRemovalCache::ObjectRemovalCache() : ManagerBase(shell::ManagerEnum::REMOVALS) {
    // Groups are looked up through the category index, and availability through the macros, so
    // these managers have to come first.
    addInitializationRequirement(shell::ManagerEnum::CATEGORIES, INIT_STATE);
    addRegisterRequirement(shell::ManagerEnum::MACROS, REGISTER_STATE);
    addRegisterRequirement(shell::ManagerEnum::VILLAGE, REGISTER_STATE);
}

void ObjectRemovalCache::abstractInitialize() {
    // Starting from empty lists keeps a repeated initialization from adding every requirement and
    // group twice.
    abstractUninitialize();
    for (const Value type : G::cnt->getParameter("removal_check_actions").items())
        _requirementsDescs.push_back(make<script::RequirementTargetDescriptor>(type, Value::list())->fillUriDetails());
    for (const Value categories : G::cnt->getParameter("removal_check_categories").items())
        _groups.push_back({script::toCategoryList(categories), {}});
}

void ObjectRemovalCache::abstractUninitialize() {
    _requirementsDescs.clear();
    _groups.clear();
}

void ObjectRemovalCache::abstractRegister() {
    G::eventBus->addEventListener(WorldObjectModifiedEvent::WORLD_OBJECT_MODIFIED, this,
                                  &ObjectRemovalCache::onModified, kLastOfAll);
    // Objects that came before registration were listed unchecked, because their schedules could
    // not be asked about yet. Those already on their way out are dropped here.
    for (Group& group : _groups)
        std::erase_if(group.available, [this](const Ref<WorldObject>& object) { return !isAvailable(*object); });
}

void ObjectRemovalCache::abstractUnregister() {
    // The lists stay as they are; only `abstractUninitialize` empties them.
    endSubscriptions();
}

void ObjectRemovalCache::registerObject(WorldObject& object) {
    const auto group = groupOf(object);
    // Before registration every object of a group is taken, and `abstractRegister` sorts them out
    // later.
    if (group != _groups.end() && (!registered() || isAvailable(object)))
        group->available.push_back(object);
}

void ObjectRemovalCache::unregisterObject(WorldObject& object) {
    // From every list, since it may have lost the categories under which it was listed.
    for (Group& group : _groups)
        std::erase(group.available, &object);
}

void ObjectRemovalCache::onModified(const WorldObjectModifiedEvent& event) {
    // Removing and adding again moves the object to the group that fits it now, drops it if it is
    // no longer available, and prevents double entries.
    unregisterObject(*event.getWorldObject());
    registerObject(*event.getWorldObject());
}

// True means that the question has been put and the caller must not go on: the action is performed
// from the callback if the player agrees.
bool ObjectRemovalCache::isConfirmationRequired(script::Initializer& initializer,
                                                const Ref<IInteractable>& interactable,
                                                const Ref<WorldObject>& object) {
    const auto group = object ? groupOf(*object) : _groups.end();
    // The simulation comes last, so it runs only when a single object is left. With two in the
    // list the answer is false at once.
    if (group == _groups.end() || group->available.size() != 1 || !removes(initializer, *object))
        return false;
    // The callback holds references of its own, since the answer comes after this method has
    // returned.
    G::screens->askTip(shell::HeroesEnum::JEFF, G::cnt->getLockit(TextIds::ARE_YOU_SURE),
                       G::cnt->getLockit(TextIds::REMOVE_LAST_ONE),
                       [confirmed = Ref(initializer), interactable] { confirmed->perform(interactable); });
    return true;
}

std::vector<ObjectRemovalCache::Group>::iterator ObjectRemovalCache::groupOf(WorldObject& object) {
    const auto isIn = [&object](const std::string& category) { return G::categories->isIndexedIn(category, object); };
    // An object must be in all categories of a group. If it fits several groups, the first one in
    // the content's order takes it, so it is never counted twice.
    return std::ranges::find_if(_groups,
                                [&](const Group& group) { return std::ranges::all_of(group.categories, isIn); });
}

bool ObjectRemovalCache::isAvailable(WorldObject& object) const {
    const Ref<script::Schedule> schedule = G::macros->getScheduleForTarget(object.getUId());
    return !(schedule && removes(*schedule)) && !vanishesWhenCollected(object);
}

bool ObjectRemovalCache::removes(const script::Schedule& schedule) const {
    const Ref<script::Macro> macro = schedule.currentMacro();
    // A schedule with no current macro has nothing left to simulate.
    if (!macro)
        return false;
    const script::Simulation simulation(schedule.getInitializer(), schedule.getId());
    simulation->testRequirements(_requirementsDescs);
    // The simulation works on a clone, so that it cannot change the data of the running schedule.
    simulation->setDataStack(*schedule.getDataStack().clone());
    simulation->initSequence(*macro, macro->getMembers()).execute();
    // One fulfilled requirement is enough. Of three removal actions, two left unfulfilled mean a
    // removal and three mean none; with none configured, 0 < 0 is false and nothing counts as
    // removing.
    return simulation->getUnfullfilled().size() < _requirementsDescs.size();
}

bool ObjectRemovalCache::removes(const script::Initializer& initializer, WorldObject& object) const {
    const script::InitializerDescriptor& descriptor = initializer.getDescriptor();
    const script::Simulation simulation(descriptor.getType(), descriptor.getId());
    simulation->testRequirements(_requirementsDescs);
    // Nothing is scheduled yet in this case, so the simulation starts from the descriptor, with
    // the object as its target.
    simulation->init(descriptor, {make<script::TargetObject>(object)}).execute();
    return simulation->getUnfullfilled().size() < _requirementsDescs.size();
}

} // namespace zanderly::world
