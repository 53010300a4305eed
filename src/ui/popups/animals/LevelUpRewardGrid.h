#pragma once

#include "base/Geometry.h"

namespace zanderly::ui {

/// Where the rewards of an animal's level stand: in rows as wide as the screen allows, each row centred, and the
/// block of rows centred on `kMiddleY`.
class LevelUpRewardGrid {
public:
    static constexpr double kMiddleY = 462;
    static constexpr Size kPitch{250, 140};

    LevelUpRewardGrid(int count, double stageWidth, double stageHeight);

    int perRow() const { return _perRow; }
    int rows() const { return _count == 0 ? 0 : _lastRow + 1; }
    /// The middle of reward `index`. In a shorter last row the rewards stand rotated: the first of them does not
    /// take the leftmost place.
    Point at(int index) const;
    /// The middle of the first row.
    double topY() const { return rowY(0); }

private:
    double rowY(int row) const;

    int _count;
    int _perRow;
    int _lastRow;
};

} // namespace zanderly::ui
