/*
 * Builds a query tree by chained calls: each adder returns the group itself, and both item adders
 * end in one helper that files a value in the list under its name.
 */
#include "world/categories/CacheGroup.h"

namespace zanderly::world {

void CacheGroup::attach(ItemType type, const std::string& name, const Value& value) {
    Items& items = type == ItemType::CATEGORY ? _categories : _controllers;
    // A name that is already there keeps its list, so attaching 5, 5 and 7 to it leaves 5 and 7.
    if (const Value values = items.try_emplace(name, Value::list()).first->second; !values.contains(value))
        values.push(value);
}

CacheGroup& CacheGroup::addItem(ItemType type, const std::string& name, const Value& value) {
    if (!name.empty())
        attach(type, name, value);
    return *this;
}

CacheGroup& CacheGroup::addItems(ItemType type, const Value& names, const Value& value) {
    for (const Value name : names.items())
        attach(type, name.textOr(), value);
    return *this;
}

CacheGroup& CacheGroup::addChild(const Ref<CacheGroup>& child) {
    // An empty reference is passed over, so that a walk over the children may dereference each.
    if (child)
        _children.push_back(child);
    return *this;
}

CacheGroup& CacheGroup::addChildren(const std::vector<Ref<CacheGroup>>& children) {
    for (const Ref<CacheGroup>& child : children)
        addChild(child);
    return *this;
}

CacheGroup& CacheGroup::setOperator(Operator combination) {
    _operator = combination;
    return *this;
}

} // namespace zanderly::world
