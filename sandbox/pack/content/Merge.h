#pragma once

#include "sandbox/pack/content/Node.h"

namespace zanderly::pack {

/// Adds one file's share to a whole: records are joined field by field and lists grow. Two different values for one
/// field are refused.
void combine(Node& whole, const Node& share);

/// Writes changes over a copy: records change field by field, controllers by their `_type_`, and anything else is
/// replaced.
void overlay(Node& base, const Node& changes);

/// The item of a list whose field has that value, or null.
Node* findItem(Node& list, std::string_view field, const Value& value);

} // namespace zanderly::pack
