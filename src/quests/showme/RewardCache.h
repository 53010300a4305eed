#pragma once

#include "quests/showme/ShowMeHandler.h"

#include <map>
#include <string>
#include <vector>

namespace zanderly::script {
class ControllerDescriptor;
class InitializerDescriptor;
class UserAction;
} // namespace zanderly::script
namespace zanderly::world {
class CacheGroup;
}

namespace zanderly::quests {

/// Knows which actions yield which resource, and answers a request for a resource by pointing at the nearest object on
/// which one of them can be done.
class RewardCache final : public ShowMeHandler {
public:
    RewardCache() : ShowMeHandler(0, shell::ShowMeKind::REWARD) {}

    /// It counts on objects that have all of the action's categories.
    void addUserAction(script::UserAction& action, const std::string& propertyId);
    /// It counts on objects whose controller of that kind offers it: a kind of controller serves many objects, and
    /// each offers only its own share of the kind's actions (a field sows, a bakery bakes).
    void addController(script::InitializerDescriptor& descriptor, script::ControllerDescriptor& controller,
                       const std::string& propertyId);

private:
    bool handleShow(const shell::ShowMeEvent& event) override;
    world::CacheGroup& groupFor(const std::string& propertyId);

    /// A controller's action that yields a property, and the objects whose controller of that kind offers actions.
    struct ControllerYield {
        Ref<script::ControllerDescriptor> controller;
        Ref<script::InitializerDescriptor> action;
        Ref<world::CacheGroup> objects;
    };

    std::map<std::string, Ref<world::CacheGroup>, std::less<>> _groups;
    std::map<std::string, std::vector<ControllerYield>, std::less<>> _controllerYields;
    static const std::vector<ControllerYield> kNoYields;
};

} // namespace zanderly::quests
