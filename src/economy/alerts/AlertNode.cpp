/*
 * Maintains a tree of alerts in which marked nodes are alerts and virtual ones only lead to them.
 * Parents own their children, while a child refers back weakly, so the tree has no ownership
 * cycle. Marking works on a single node; remove works upwards and drops branches that no longer
 * lead anywhere. Counts, records and paths are computed by recursion on each call.
 */
#include "economy/alerts/AlertNode.h"

#include "base/Numbers.h"

namespace zanderly::economy {

// Merges into what is there: a virtual record does not unmark a node, and filling twice adds the
// rewards twice.
void AlertNode::fill(const Value& record) {
    if (!record["virtual"].truthy())
        mark(record["params"], record["rewards"]);
    for (const auto [tag, child] : record["children"].fields())
        at(tag.toText())->fill(child);
}

Value AlertNode::getRaw() const {
    const Value children = Value::record();
    for (const auto& [tag, child] : _children)
        children.set(tag, child->getRaw());
    return Value::record({
        {"virtual", _virtual},
        {"params", params().clone()},
        {"rewards", _rewards.clone()},
        {"children", children},
    });
}

void AlertNode::mark(const Value& params, const Value& rewards) {
    _virtual = false;
    _params = params;
    // The items are copied to a vector first, so the walk does not follow the list as it grows,
    // even if the node's own rewards are passed in.
    for (const Value& reward : rewards.items().toVector())
        _rewards.push(reward);
}

void AlertNode::unmark() {
    _virtual = true;
    _params = {};
    _rewards = Value::list();
}

Ref<AlertNode> AlertNode::at(std::string_view tag, bool eager) {
    if (const auto found = _children.find(tag); found != _children.end())
        return found->second;
    if (!eager)
        return nullptr;
    return _children.emplace(tag, make<AlertNode>(std::string(tag), *this)).first->second;
}

void AlertNode::remove(std::string_view tag) {
    // The reference keeps the child alive through dispose and erase, whose key is the child's own
    // tag. A child that has children stays as a virtual branch.
    if (const Ref<AlertNode> child = at(tag, false)) {
        child->unmark();
        if (child->_children.empty()) {
            child->dispose();
            _children.erase(child->_tag);
        }
    }
    // A node left virtual and childless has itself removed by its parent, and so on up to a marked
    // node, a node with other children, or the root.
    if (_virtual && _children.empty() && _parent)
        _parent->remove(_tag);
}

void AlertNode::dispose() {
    // The children are moved out first, so the member map is already empty while they are
    // disposed.
    for (const auto& [tag, child] : std::exchange(_children, {}))
        child->dispose();
    _parent.reset();
}

std::int32_t AlertNode::getCount() const {
    // A marked node counts at least once. With "count" 3 and one marked leaf below it with "count"
    // 0, the total is 3 + 1 = 4.
    double count = _virtual ? 0 : std::max(_params["count"].toInt32(), 1);
    for (const auto& [tag, child] : _children)
        count += child->getCount();
    return toInt32(count);
}

AlertPath AlertNode::getUri() const {
    // The root adds no segment. A disposed node has lost its parent and so gives an empty path.
    return _parent ? _parent->getUri().append({_tag}) : AlertPath();
}

} // namespace zanderly::economy
