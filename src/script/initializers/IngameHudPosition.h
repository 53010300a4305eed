#pragma once

#include "base/Value.h"

namespace zanderly::script {

/// One of the 18 slots for buttons around an object: three rows in the columns -1 to -3 on its left and 1 to 3 on its
/// right, counted outwards. A plain value.
class IngameHudPosition {
public:
    static constexpr std::int32_t INVALID_INDEX = -1;

    /// From nothing, [], [index] or [column, row]. A longer list throws `std::invalid_argument`.
    explicit IngameHudPosition(const Value& data = nullptr) { parse(data); }
    /// Leaves the choice of the slot to the in-game HUD.
    static IngameHudPosition invalid() { return IngameHudPosition(); }

    void parse(const Value& data);
    void setIndex(std::int32_t index) { _index = index; }
    void setPosition(std::int32_t column, std::int32_t row);

    bool valid() const { return _index != INVALID_INDEX; }
    std::int32_t getIndex() const { return _index; }
    /// Even on the left, odd on the right.
    std::int32_t columnIndex() const { return _index / kRows; }
    std::int32_t getColumn() const { return getSign() * (1 + columnIndex() / 2); }
    std::int32_t getRow() const { return _index % kRows; }
    std::int32_t getSign() const { return isLeft() ? -1 : 1; }
    bool isLeft() const { return columnIndex() % 2 == 0; }

private:
    static constexpr std::int32_t kRows = 3;

    std::int32_t _index = INVALID_INDEX;
};

} // namespace zanderly::script
