#pragma once

#include "base/Value.h"

/// Operations on untyped records and lists that `Value` does not have itself.
namespace zanderly::shell::ObjectUtil {

/// A new record with the fields of each in turn; later ones win.
Value merge(std::initializer_list<Value> records);
std::vector<std::string> getProperties(const Value& record);
/// The position of the first row with that id, or -1.
int getObjectPositionById(const Value& id, const Value& table);

// A tree is a record whose values are trees, or true for a leaf.

/// The subtree under the key, made if it is missing.
Value treeInsert(const Value& node, std::string_view item);
Value treeCopy(const Value& source);
/// Adds `rhs` to `lhs` and answers `lhs`. A leaf on either side stays a leaf.
Value treeMerge(const Value& lhs, const Value& rhs);

} // namespace zanderly::shell::ObjectUtil

namespace zanderly::shell::ArrayUtil {

/// The distinct items, in the order in which they first appear.
Value getUniqueArray(const Value& list);
/// Each item of a list of [item, count] pairs, repeated that many times.
Value flattenArray(const Value& pairs);
std::vector<std::string> arrayToStringVector(const Value& list);
std::vector<std::string> objectsToIds(const Value& rows);

} // namespace zanderly::shell::ArrayUtil
