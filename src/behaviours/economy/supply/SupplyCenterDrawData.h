#pragma once

#include "base/Value.h"

#include <vector>

namespace zanderly::behaviours {

/// The rows of "supply_center_items" that are unlocked when it is made, for one occasion of drawing.
class SupplyCenterDrawData {
public:
    SupplyCenterDrawData();

    std::int32_t getWeightsSum() const { return _weightsSum; }
    /// The first row at which the running sum of weights reaches that weight; beyond the sum, the last that has any.
    /// Null if none has.
    Value getItemByWeight(std::int32_t weight, bool removeAfterwards = false);

private:
    Value getItemByIndex(std::size_t position, bool removeAfterwards);

    std::vector<Value> _items;
    std::int32_t _weightsSum = 0;
};

} // namespace zanderly::behaviours
