#pragma once

#include "base/Object.h"
#include "script/uris/UriPath.h"

#include <map>

namespace zanderly::script {

class Stack;

/// One address in a tree of recorded paths.
class UriNode : public virtual Object {
public:
    using Children = std::map<std::string, Ref<UriNode>, std::less<>>;

    /// A missing child is made if asked for, and is empty otherwise.
    Ref<UriNode> getChild(std::string_view segment, bool create = true);
    const Children& getChildren() const { return _children; }

protected:
    virtual Ref<UriNode> newChild() const { return make<UriNode>(); }

private:
    Children _children;
};

/// Everything that a simulation would have announced.
class UriSet final : public virtual Object {
public:
    /// By key, then by the written form of a value: the paths recorded while that entry lay on the data stack.
    using StackIndex = std::map<std::string, UriNode::Children, std::less<>>;

    UriNode& getRootNode() const { return *_root; }
    const StackIndex& getKVNodes() const { return _stackIndex; }
    /// Also true for the beginning of a recorded path.
    bool hasUri(UriPath path) const;

    void update(UriPath path, const Ref<Stack>& stack = nullptr);

private:
    Ref<UriNode> _root = make<UriNode>();
    StackIndex _stackIndex;
};

} // namespace zanderly::script
