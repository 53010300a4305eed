#pragma once

#include "quests/showme/ShowMeHandler.h"

#include <map>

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
    /// It counts on objects whose controller of that kind offers it.
    void addController(script::InitializerDescriptor& descriptor, const script::ControllerDescriptor& controller,
                       const std::string& propertyId);

private:
    bool handleShow(const shell::ShowMeEvent& event) override;
    world::CacheGroup& groupFor(const std::string& propertyId);

    std::map<std::string, Ref<world::CacheGroup>, std::less<>> _groups;
};

} // namespace zanderly::quests
