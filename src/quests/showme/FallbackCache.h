#pragma once

#include "quests/showme/ShowMeHandler.h"

#include <map>

namespace zanderly::script {
class RequirementTargetDescriptor;
}

namespace zanderly::quests {

/// What content says to show when nothing in the village helps: another requirement that leads there, a character's
/// tip, or a tip whose button asks for that requirement.
class ShowMeFallback final : public virtual Object {
public:
    /// The depth is the number of key entries that lead to it; the order is its place in the content.
    ShowMeFallback(Value row, int depth, int order) : _row(std::move(row)), _depth(depth), _order(order) {}

    /// Without a `target` of its own, the fallback applies its `type` to the requirement's target. Answers whether it
    /// showed or sent something.
    bool perform(const Ref<script::RequirementTargetDescriptor>& requirement) const;

    int depth() const { return _depth; }
    int order() const { return _order; }

private:
    Value _row;
    int _depth;
    int _order;
};

using Fallbacks = std::vector<Ref<ShowMeFallback>>;

/// A node of the key tree of requirement fallbacks, for one part of the key: type or target.
class FallbackCacheNode : public virtual Object {
public:
    /// The child for a segment, or for a detail entry [tag, key, value] by the written form of each.
    Ref<FallbackCacheNode> childFor(const Value& entry, bool create);

protected:
    virtual Ref<FallbackCacheNode> newChild() const = 0;

private:
    std::map<std::string, Ref<FallbackCacheNode>, std::less<>> _children;
    std::map<std::string, Ref<FallbackCacheNode>, std::less<>> _details;
};

/// Where the target part of a key ends, the fallbacks of that key.
class FallbackCacheTargetNode final : public FallbackCacheNode {
public:
    static constexpr std::string_view URI_PROPERTY_TARGET = "target";

    void insert(const Value& target, std::size_t from, int depth, const Value& row, int order);
    void lookup(const Value& target, std::size_t from, Fallbacks& found);

private:
    Ref<FallbackCacheNode> newChild() const override { return make<FallbackCacheTargetNode>(); }

    Fallbacks _fallbacks;
};

/// Where the type part of a key ends, a tree of its targets.
class FallbackCacheTypeNode final : public FallbackCacheNode {
public:
    static constexpr std::string_view URI_PROPERTY_TYPE = "type";

    void insert(const Value& type, std::size_t from, const Value& target, int depth, const Value& row, int order);
    void lookup(const Value& type, std::size_t from, const Value& target, Fallbacks& found);

private:
    Ref<FallbackCacheNode> newChild() const override { return make<FallbackCacheTypeNode>(); }

    Ref<FallbackCacheTargetNode> _targets = make<FallbackCacheTargetNode>();
};

/// Answers requests for a resource or a requirement that nothing else could answer, from the content's fallbacks. For a
/// requirement, the fallback with the longest key that begins its type and target is tried; among equals the first in
/// the content.
class FallbackCache final : public ShowMeHandler {
public:
    FallbackCache();

private:
    void constructed() override;
    bool handleShow(const shell::ShowMeEvent& event) override;

    Ref<FallbackCacheTypeNode> _requirements = make<FallbackCacheTypeNode>();
    std::map<std::string, Fallbacks, std::less<>> _rewards;
};

} // namespace zanderly::quests
