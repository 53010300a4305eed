#include "quests/showme/RewardCache.h"

#include "quests/showme/ShowInitializers.h"
#include "quests/showme/UriCache.h"
#include "script/behaviours/ControllerDescriptor.h"
#include "script/initializers/UserAction.h"
#include "script/properties/Properties.h"
#include "shell/BehaviourConstants.h"
#include "shell/G.h"
#include "world/camera/CameraAnimation.h"
#include "world/categories/CategoryCache.h"
#include "world/objects/WorldObject.h"
#include "world/objects/WorldObjectManager.h"

#include <algorithm>

namespace zanderly::quests {

using world::CacheGroup;
using world::WorldObject;

namespace {

/// The objects on which some of the property lies, waiting for a tap. Learning cannot know them: the tap that collects
/// pays what lies on its object, and what laid it there (the village's own content, or a macro that a countdown ran)
/// need be no action that can be learned.
std::vector<Ref<WorldObject>> holding(std::string_view property) {
    namespace Behaviour = shell::BehaviourConstants;
    std::vector<Ref<WorldObject>> found;
    for (const Ref<WorldObject>& object : G::objects->all()) {
        if (!object->getController(Behaviour::CONTROLLER_COLLECT))
            continue;
        for (const Value reward : object->properties->getValue(Behaviour::COLLECT_RESOURCES).items()) {
            if (reward[0].textOr() == property && reward[1].toNumber() > 0) {
                found.push_back(object);
                break;
            }
        }
    }
    return found;
}

} // namespace

world::CacheGroup& RewardCache::groupFor(const std::string& propertyId) {
    Ref<CacheGroup>& group = _groups[propertyId];
    if (!group) {
        group = make<CacheGroup>();
        group->setOperator(CacheGroup::Operator::UNION);
    }
    return *group;
}

void RewardCache::addUserAction(script::UserAction& action, const std::string& propertyId) {
    const auto applies = make<CacheGroup>();
    for (const std::string& category : action.getCategories())
        applies->addItem(CacheGroup::ItemType::CATEGORY, category, Value::handle(action));
    groupFor(propertyId).addChild(applies);
}

void RewardCache::addController(script::InitializerDescriptor& descriptor,
                                const script::ControllerDescriptor& controller, const std::string& propertyId) {
    groupFor(propertyId).addItem(CacheGroup::ItemType::CONTROLLER, controller.getType(), Value::handle(descriptor));
}

bool RewardCache::handleShow(const shell::ShowMeEvent& event) {
    const std::string property = event.getId().textOr();
    std::vector<Ref<WorldObject>> objects = holding(property);
    const auto group = _groups.find(property);
    // As for a requirement, an object counts through a controller only where its own controller offers the action.
    if (const auto learned =
            group != _groups.end() ? G::categories->getObjects(*group->second, offeringOnly) : std::nullopt) {
        for (const Ref<WorldObject>& object : *learned) {
            if (std::ranges::find(objects, object) == objects.end())
                objects.push_back(object);
        }
    }
    if (objects.empty())
        return false;
    const auto animation = make<world::CameraAnimation>();
    animation->addAction(*make<ShowResource>(property)).addPossibleTargets(objects);
    if (!animation->play()) {
        const Value candidates = Value::list();
        for (const Ref<WorldObject>& object : objects)
            candidates.push(Value::handle(*object));
        sendNestedShowMe(shell::ShowMeEvent(shell::ShowMeKind::INTERACTABLES, nullptr, candidates));
    }
    return true;
}

} // namespace zanderly::quests
