/*
 * Files learned actions in trees of path segments, one general tree and one for each key and value
 * on the data stack. Marks are set where recorded paths end, and since a child's group joins its
 * parent's, a query for a short path also covers the longer ones below it. To answer a
 * requirement, fetch picks the matching groups and has the category cache turn them into objects,
 * with offeringOnly as the filter. handleShow then points at one of them, first strictly and then
 * with the looser fallback.
 */
#include "quests/showme/UriCache.h"

#include "quests/showme/ShowInitializers.h"
#include "script/BehaviourManager.h"
#include "script/behaviours/BaseObjectController.h"
#include "script/behaviours/ControllerDescriptor.h"
#include "script/initializers/UserAction.h"
#include "script/requirements/RequirementTargetDescriptor.h"
#include "script/simulation/UriSet.h"
#include "shell/G.h"
#include "world/camera/CameraAnimation.h"
#include "world/categories/CategoryCache.h"
#include "world/objects/WorldObject.h"

namespace zanderly::quests {

using world::CacheGroup;

namespace {

/// Walks a recorded tree and the cache's side by side, and marks the cache where the recorded paths end.
void walk(const script::UriNode& recorded, UriCacheNode& cached, const std::function<void(UriCacheNode&)>& mark) {
    // Only the ends are marked. If a/b and a/b/c are both recorded, the mark goes to c alone, and
    // a query for a/b still finds it through the joined groups.
    if (recorded.getChildren().empty())
        return mark(cached);
    for (const auto& [segment, child] : recorded.getChildren())
        walk(*child, cached.child(segment), mark);
}

} // namespace

world::ObjectTree offeringOnly(CacheGroup::ItemType type, const world::ObjectTree& objects, const std::string& kind,
                               const Value& descriptors) {
    if (type == CacheGroup::ItemType::CATEGORY)
        return objects;
    const Ref<script::ControllerDescriptor> controllerKind = G::behaviours->controller(kind);
    // One offered action is enough to keep an object. An unknown kind leaves no controller to ask,
    // so nothing is kept.
    return objects.filter([&](std::int32_t, const Ref<world::WorldObject>& object) {
        const Ref<script::BaseObjectController> controller = controllerKind ? object->getController(kind) : nullptr;
        if (!controller)
            return false;
        for (const Value descriptor : descriptors.items()) {
            const auto offered = descriptor.as<script::InitializerDescriptor>();
            if (offered && controllerKind->filter(*controller, *offered))
                return true;
        }
        return false;
    });
}

UriCacheNode::UriCacheNode() : _group(make<CacheGroup>()) {
    // With a union, an object that fits one mark or one child is enough for the whole node.
    _group->setOperator(CacheGroup::Operator::UNION);
}

UriCacheNode& UriCacheNode::child(const std::string& segment) {
    // The lookup creates an empty entry for a new segment. The group is joined only at that
    // moment, so learning the same path again does not add it twice.
    Ref<UriCacheNode>& found = _children[segment];
    if (!found) {
        found = make<UriCacheNode>();
        _group->addChild(found->_group);
    }
    return *found;
}

Ref<UriCacheNode> UriCacheNode::find(const std::vector<std::string>& path) const {
    // The cast is needed because callers get a node they may change; the search itself changes
    // nothing. An empty path gives this node.
    Ref<UriCacheNode> node = const_cast<UriCacheNode*>(this);
    for (const std::string& segment : path) {
        const auto next = node->_children.find(segment);
        if (next == node->_children.end())
            return nullptr;
        node = next->second;
    }
    return node;
}

UriCacheNode& UriCache::stackRoot(const std::string& key, const std::string& value) {
    // Creates the entries for the key and the value at first use. fetch searches with find
    // instead, so a mere question leaves no empty trees behind.
    Ref<UriCacheNode>& root = _byStack[key][value];
    if (!root)
        root = make<UriCacheNode>();
    return *root;
}

void UriCache::record(const script::UriSet& uris, const std::function<Mark()>& markFor) {
    // markFor is called once for each tree, and the ends within a tree share its mark. A set with
    // two stack entries therefore calls it three times.
    walk(uris.getRootNode(), *_root, markFor());
    for (const auto& [key, byValue] : uris.getKVNodes()) {
        for (const auto& [value, recorded] : byValue)
            walk(*recorded, stackRoot(key, value), markFor());
    }
}

void UriCache::addUserAction(script::UserAction& action, const script::UriSet& uris) {
    const Value handle = Value::handle(action);
    record(uris, [&]() -> Mark {
        // The categories get a group of their own. Added straight to the node, whose group is a
        // union, any single category would be enough.
        const auto applies = make<CacheGroup>();
        for (const std::string& category : action.getCategories())
            applies->addItem(CacheGroup::ItemType::CATEGORY, category, handle);
        return [applies](UriCacheNode& node) { node.group().addChild(applies); };
    });
}

void UriCache::addController(script::InitializerDescriptor& descriptor, const script::ControllerDescriptor& controller,
                             const script::UriSet& uris) {
    const Value handle = Value::handle(descriptor);
    const std::string& kind = controller.getType();
    // A controller item can go straight into the node's union, since it stands for the action
    // alone. Its handle is what offeringOnly later checks against each object's controller.
    record(uris, [&]() -> Mark {
        return [handle, kind](UriCacheNode& node) {
            node.group().addItem(CacheGroup::ItemType::CONTROLLER, kind, handle);
        };
    });
}

std::optional<UriCache::Objects> UriCache::fetch(const script::RequirementTargetDescriptor& requirement) const {
    const std::vector<std::string>& uri = requirement.getUri();
    Ref<CacheGroup> query;
    // A requirement with stack details is looked up only in the trees for those entries, not in
    // the general one.
    if (const Value stackDetails = requirement.getStackKVs(); stackDetails.isRecord()) {
        query = make<CacheGroup>();
        for (const auto [key, values] : stackDetails.fields()) {
            const auto byValue = _byStack.find(key.text());
            // A key or value that was never recorded ends the search with none, even if others
            // match. A recorded value whose tree lacks the path merely adds nothing to the query.
            if (byValue == _byStack.end())
                return std::nullopt;
            // Only the field's name matters here; what it holds is not used.
            for (const auto [value, unused] : values.fields()) {
                const auto root = byValue->second.find(value.text());
                if (root == byValue->second.end())
                    return std::nullopt;
                if (const Ref<UriCacheNode> node = root->second->find(uri))
                    query->addChild(Ref<CacheGroup>(node->group()));
            }
        }
    } else if (const Ref<UriCacheNode> node = _root->find(uri)) {
        query = node->group();
    } else {
        return std::nullopt;
    }
    std::optional<Objects> objects = G::categories->getObjects(*query, offeringOnly);
    // An empty list becomes none, so a caller that gets a result has at least one object.
    if (!objects || objects->empty())
        return std::nullopt;
    return objects;
}

bool UriCache::handleShow(const shell::ShowMeEvent& event) {
    const auto requirement = event.getData().as<script::RequirementTargetDescriptor>();
    const std::optional<Objects> candidates = requirement ? fetch(*requirement) : std::nullopt;
    if (!candidates)
        return false;
    const auto pointing = make<world::CameraAnimation>();
    pointing->addAction(*make<ShowRequirement>(*requirement)).addPossibleTargets(*candidates);
    // The strict attempt wants an action that the object offers now. Only if that does not play
    // are the same candidates tried again with the looser test.
    if (pointing->play())
        return true;
    const auto lastResort = make<world::CameraAnimation>();
    lastResort->addAction(*make<ShowRequirementFallback>(*requirement)).addPossibleTargets(*candidates);
    // If this fails too, the request goes on to the handlers after this one.
    return lastResort->play();
}

} // namespace zanderly::quests
