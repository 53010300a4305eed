#pragma once

#include "base/Geometry.h"
#include "sandbox/pack/content/Node.h"

namespace zanderly::pack {

/// Half the width and half the height of one map tile's diamond.
inline constexpr Point kHalfTile{37.1231, 17.819};

/// Reads the numbers of a recipe, which may be formulas over a box: "w/2 - 8", "40%". Refuses what it cannot read.
class Formula {
public:
    explicit Formula(Size box = {}) : _box(box) {}

    Size box() const { return _box; }

    /// A percentage is of the box's shorter side.
    double number(const Node& node) const;
    /// A record's field, which may be missing.
    double number(const Node& record, std::string_view field, double fallback) const;
    /// One number for both axes, or two.
    Point pair(const Node& node) const;
    /// [x, y], or [column, row, height] on the isometric map.
    Point point(const Node& node) const;
    Point point(const Node& record, std::string_view field) const;

private:
    double evaluate(const Node& node, double whole) const;

    Size _box;
};

/// Where a word such as "bottom-left" lies in a box, from (0, 0) at the top left to (1, 1).
Point shareOfBox(const Node& word);

/// Refuses a record with a field that is none of the blank-separated names.
void allowFields(const Node& record, std::string_view names);

} // namespace zanderly::pack
