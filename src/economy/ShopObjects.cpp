/*
 * Finds a shop object by the construction that its actions start, walking the table in order on
 * each call; callers that ask often should keep the result.
 */
#include "economy/ShopObjects.h"

#include "link/Content.h"
#include "link/content/ContentDataUtil.h"
#include "shell/G.h"
#include "shell/T.h"

namespace zanderly::economy::ShopObjects {

Value findByConstruction(const Value& constructionId) {
    for (Value row : G::cnt->getTable(T::SHOP_OBJECTS).items()) {
        if (looseEquals(link::ContentDataUtil::getFromArgs(row["actions"], "construction_id"), constructionId))
            return row;
    }
    return nullptr;
}

} // namespace zanderly::economy::ShopObjects
