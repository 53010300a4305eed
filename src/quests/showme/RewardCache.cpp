#include "quests/showme/RewardCache.h"

#include "quests/showme/ShowInitializers.h"
#include "script/behaviours/ControllerDescriptor.h"
#include "script/initializers/UserAction.h"
#include "shell/G.h"
#include "world/camera/CameraAnimation.h"
#include "world/categories/CategoryCache.h"
#include "world/objects/WorldObject.h"

namespace zanderly::quests {

using world::CacheGroup;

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
    const auto group = _groups.find(event.getId().textOr());
    if (group == _groups.end())
        return false;
    const auto objects = G::categories->getObjects(*group->second);
    if (!objects || objects->empty())
        return false;
    const auto animation = make<world::CameraAnimation>();
    animation->addAction(*make<ShowResource>(event.getId().toText())).addPossibleTargets(*objects);
    if (!animation->play()) {
        const Value candidates = Value::list();
        for (const Ref<world::WorldObject>& object : *objects)
            candidates.push(Value::handle(*object));
        sendNestedShowMe(shell::ShowMeEvent(shell::ShowMeKind::INTERACTABLES, nullptr, candidates));
    }
    return true;
}

} // namespace zanderly::quests
