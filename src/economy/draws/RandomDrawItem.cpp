/*
 * Finds the content row behind a drawable id, and answers from that row whether its locks are open
 * and what goes on the stack.
 */
#include "economy/draws/RandomDrawItem.h"

#include "interaction/locks/LockManager.h"
#include "link/Content.h"
#include "script/language/Stack.h"
#include "shell/G.h"
#include "shell/T.h"

namespace zanderly::economy {

Ref<RandomDrawItem> RandomDrawItem::getInstance(const Value& id) {
    // The order decides: an id that is in both tables is taken from the first.
    for (const std::string_view table : {T::RANDOM_SPAWNS, T::RANDOM_RESOURCES}) {
        if (const Value row = G::cnt->getData(table, id); !row.isNullish())
            return make<RandomDrawItem>(table, row);
    }
    return nullptr;
}

bool RandomDrawItem::isUnlocked() const {
    return G::unlockMgr->isUnlocked(_row["locks"]);
}

void RandomDrawItem::push(script::Stack& stack) const {
    stack.push(_table, _row["id"]);
}

} // namespace zanderly::economy
