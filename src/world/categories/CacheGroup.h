#pragma once

#include "base/Value.h"

#include <map>

namespace zanderly::world {

/// A query of the category index: categories, controller kinds and further groups, united or intersected.
class CacheGroup : public virtual Object {
public:
    enum class Operator { INTERSECTION = 1, UNION = 2 };
    enum class ItemType { CATEGORY, CONTROLLER };
    /// By name, a list of whatever the builder attaches, for a filter to look at.
    using Items = std::map<std::string, Value>;

    /// Nothing is added for an empty name, and a value only once.
    CacheGroup& addItem(ItemType type, const std::string& name, const Value& value = nullptr);
    CacheGroup& addItems(ItemType type, const Value& names, const Value& value = nullptr);
    CacheGroup& addChild(const Ref<CacheGroup>& child);
    CacheGroup& addChildren(const std::vector<Ref<CacheGroup>>& children);
    CacheGroup& setOperator(Operator combination);

    Operator getOperator() const { return _operator; }
    const std::vector<Ref<CacheGroup>>& getChildren() const { return _children; }
    const Items& getItems(ItemType type) const { return type == ItemType::CATEGORY ? _categories : _controllers; }

private:
    void attach(ItemType type, const std::string& name, const Value& value);

    Items _categories;
    Items _controllers;
    std::vector<Ref<CacheGroup>> _children;
    Operator _operator = Operator::INTERSECTION;
};

} // namespace zanderly::world
