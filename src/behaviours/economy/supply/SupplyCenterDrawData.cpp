/*
 * Gathers the unlocked rows into a pool and picks from it by weight, keeping the sum of weights in
 * step with the rows that remain.
 */
#include "behaviours/economy/supply/SupplyCenterDrawData.h"

#include "interaction/locks/LockManager.h"
#include "link/Content.h"
#include "shell/G.h"
#include "shell/T.h"

namespace zanderly::behaviours {

SupplyCenterDrawData::SupplyCenterDrawData() {
    for (const Value row : G::cnt->getTable(T::SUPPLY_CENTER_ITEMS).items()) {
        if (!G::unlockMgr->isUnlocked(row["lock"]))
            continue;
        _items.push_back(row);
        _weightsSum += row["weight"].toInt32();
    }
}

Value SupplyCenterDrawData::getItemByWeight(std::int32_t weight, bool removeAfterwards) {
    if (_weightsSum <= 0)
        return nullptr;
    // The generator overshoots its upper bound now and then.
    std::int32_t ahead = std::min(weight, _weightsSum);
    // With weights 10, 30 and 60, a draw of 35 leaves 25 after the first row and -5 after the
    // second, so the second is picked.
    for (std::size_t position = 0; position < _items.size(); ++position) {
        ahead -= _items[position]["weight"].toInt32();
        if (ahead <= 0)
            return getItemByIndex(position, removeAfterwards);
    }
    return nullptr;
}

Value SupplyCenterDrawData::getItemByIndex(std::size_t position, bool removeAfterwards) {
    // Copied before the erase, since its weight is still needed and it is returned.
    Value row = _items[position];
    if (removeAfterwards) {
        _items.erase(_items.begin() + static_cast<std::ptrdiff_t>(position));
        _weightsSum -= row["weight"].toInt32();
    }
    return row;
}

} // namespace zanderly::behaviours
