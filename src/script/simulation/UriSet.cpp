/*
 * Keeps recorded paths as a tree in which equal beginnings share nodes, with a further tree for
 * each entry of the data stack. Recording makes the nodes that are missing, while a lookup leaves
 * the tree as it is.
 */
#include "script/simulation/UriSet.h"

#include "script/language/Stack.h"

namespace zanderly::script {

namespace {

void addPath(Ref<UriNode> node, UriPath path) {
    for (std::size_t depth = 0; depth < path.size(); ++depth)
        node = node->getChild(path[depth]);
}

} // namespace

Ref<UriNode> UriNode::getChild(std::string_view segment, bool create) {
    if (const auto found = _children.find(segment); found != _children.end())
        return found->second;
    return create ? _children.emplace(segment, newChild()).first->second : nullptr;
}

bool UriSet::hasUri(UriPath path) const {
    Ref<UriNode> node = _root;
    for (std::size_t depth = 0; node && depth < path.size(); ++depth)
        node = node->getChild(path[depth], false);
    // An empty path ends at the root, so it counts as recorded.
    return static_cast<bool>(node);
}

void UriSet::update(UriPath path, const Ref<Stack>& stack) {
    addPath(_root, path);
    if (!stack)
        return;
    for (const auto& [key, value] : stack->contents()) {
        // A reference, so that a node made for a new pair stays in the index.
        Ref<UriNode>& node = _stackIndex[key.toText()][value.toText()];
        if (!node)
            node = make<UriNode>();
        addPath(node, path);
    }
}

} // namespace zanderly::script
