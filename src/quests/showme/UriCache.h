#pragma once

#include "quests/showme/ShowMeHandler.h"
#include "world/categories/CategoryCache.h"

#include <map>
#include <optional>

namespace zanderly::script {
class ControllerDescriptor;
class InitializerDescriptor;
class RequirementTargetDescriptor;
class UriNode;
class UriSet;
class UserAction;
} // namespace zanderly::script
namespace zanderly::world {
class CacheGroup;
class WorldObject;
} // namespace zanderly::world

namespace zanderly::quests {

/// Keeps, of a controller item's objects, those whose controller of that kind offers one of the item's actions: a kind
/// of controller serves many objects, and each offers only its own share of the kind's actions (a field sows, a bakery
/// bakes). Category items pass unchanged.
world::ObjectTree offeringOnly(world::CacheGroup::ItemType type, const world::ObjectTree& objects,
                               const std::string& kind, const Value& descriptors);

/// An address of the paths that learned actions announce. Its group stands for the objects on which some action
/// announces this path or one below it.
class UriCacheNode final : public virtual Object {
public:
    UriCacheNode();

    /// A new child's group joins this one's.
    UriCacheNode& child(const std::string& segment);
    /// Empty where there is none.
    Ref<UriCacheNode> find(const std::vector<std::string>& path) const;
    world::CacheGroup& group() const { return *_group; }

private:
    std::map<std::string, Ref<UriCacheNode>, std::less<>> _children;
    Ref<world::CacheGroup> _group;
};

/// Knows which actions announce which paths, also while which entry lies on the data stack, and answers a request for
/// a requirement by pointing at the nearest object on which such an action would meet it.
class UriCache final : public ShowMeHandler {
public:
    using Objects = std::vector<Ref<world::WorldObject>>;

    UriCache() : ShowMeHandler(0, shell::ShowMeKind::REQUIREMENT) {}

    void addUserAction(script::UserAction& action, const script::UriSet& uris);
    void addController(script::InitializerDescriptor& descriptor, const script::ControllerDescriptor& controller,
                       const script::UriSet& uris);
    /// The objects on which a learned action could meet the requirement now, or none.
    std::optional<Objects> fetch(const script::RequirementTargetDescriptor& requirement) const;

private:
    /// Gives each place where the set's paths end what the action stands for.
    using Mark = std::function<void(UriCacheNode&)>;

    bool handleShow(const shell::ShowMeEvent& event) override;
    void record(const script::UriSet& uris, const std::function<Mark()>& markFor);
    UriCacheNode& stackRoot(const std::string& key, const std::string& value);

    Ref<UriCacheNode> _root = make<UriCacheNode>();
    std::map<std::string, std::map<std::string, Ref<UriCacheNode>, std::less<>>, std::less<>> _byStack;
};

} // namespace zanderly::quests
