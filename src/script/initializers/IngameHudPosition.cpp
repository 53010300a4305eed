/*
 * Turns content data or a column and row into one slot index, from which the getters derive the
 * column, row and side again.
 */
#include "script/initializers/IngameHudPosition.h"

#include "base/Text.h"

namespace zanderly::script {

void IngameHudPosition::parse(const Value& data) {
    switch (data.size()) {
    case 0: return setIndex(INVALID_INDEX);
    case 1: return setIndex(data[0].toInt32());
    case 2: return setPosition(data[0].toInt32(), data[1].toInt32());
    default: throw std::invalid_argument(text::format("Could not parse position with length: {}", data.size()));
    }
}

void IngameHudPosition::setPosition(std::int32_t column, std::int32_t row) {
    // Columns are numbered -1, 1, -2, 2 and so on from 0, with three rows each. Column -2, row 1
    // gives (2 * 1 + 0) * 3 + 1 = 7, and column 2, row 1 gives 10. The column must not be 0 and
    // the row must be 0 to 2, or the getters give back another slot.
    const std::int32_t pairsInside = std::abs(column) - 1;
    _index = (2 * pairsInside + (column < 0 ? 0 : 1)) * kRows + row;
}

} // namespace zanderly::script
