#pragma once

#include "economy/alerts/AlertPath.h"

#include <map>

namespace zanderly::economy {

/// One node of the alert tree. It is marked, and so an alert itself, or else virtual: only a branch.
class AlertNode final : public virtual Object {
public:
    /// A root.
    AlertNode() = default;
    AlertNode(std::string tag, AlertNode& parent) : _tag(std::move(tag)), _parent(parent) {}

    /// Reads a record {virtual, params, rewards, children} into this node and those below it.
    void fill(const Value& record);
    /// The record that `fill` reads.
    Value getRaw() const;

    /// Replaces the parameters, and adds to the rewards.
    void mark(const Value& params, const Value& rewards);
    void unmark();

    /// The child of that tag. A missing one is made if `eager`, and is empty otherwise.
    Ref<AlertNode> at(std::string_view tag, bool eager = true);
    /// Unmarks a child, and prunes the branches that are left without an alert.
    void remove(std::string_view tag);
    void dispose();

    /// The alerts here and below. One with the parameter "count" counts that many times.
    std::int32_t getCount() const;
    AlertPath getUri() const;

    /// Empty for the root.
    const std::string& tag() const { return _tag; }
    Ref<AlertNode> parent() const { return _parent.lock(); }
    bool isVirtual() const { return _virtual; }
    std::size_t numChildren() const { return _children.size(); }
    /// A resource list.
    const Value& rewards() const { return _rewards; }
    Value params() const { return _params.isNullish() ? Value::record() : _params; }

private:
    std::string _tag;
    Weak<AlertNode> _parent;
    std::map<std::string, Ref<AlertNode>, std::less<>> _children;
    bool _virtual = true;
    Value _params;
    Value _rewards = Value::list();
};

} // namespace zanderly::economy
