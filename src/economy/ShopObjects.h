#pragma once

#include "base/Value.h"

/// Questions about the table "shop_objects".
namespace zanderly::economy::ShopObjects {

/// The first row whose actions start that row of "object_constructions", or null.
Value findByConstruction(const Value& constructionId);

} // namespace zanderly::economy::ShopObjects
