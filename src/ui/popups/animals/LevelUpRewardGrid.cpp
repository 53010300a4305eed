/*
 * Computes how many rewards fit in a row for the screen's aspect ratio, and the position of a
 * reward from its index.
 */
#include "ui/popups/animals/LevelUpRewardGrid.h"

#include "base/Numbers.h"

#include <algorithm>

namespace zanderly::ui {
namespace {

/// Times the screen's aspect ratio: the width of a row.
constexpr double kRowWidth = 750;

} // namespace

LevelUpRewardGrid::LevelUpRewardGrid(int count, double stageWidth, double stageHeight)
    : _count(std::max(0, count)), _perRow(std::max(1, toInt32(kRowWidth * (stageWidth / stageHeight) / kPitch.width))),
      _lastRow(_count == 0 ? 0 : (_count - 1) / _perRow) {}

// The index has to be below the count. With seven rewards, four to a row, the last row holds
// three, and indices 4, 5 and 6 take columns 1, 2 and 0.
Point LevelUpRewardGrid::at(int index) const {
    const int row = index / _perRow;
    const int inRow = std::min(_count, (row + 1) * _perRow) - row * _perRow;
    const int column = index % inRow;
    return {(column - (inRow - 1) / 2.0) * kPitch.width, rowY(row)};
}

double LevelUpRewardGrid::rowY(int row) const {
    return kMiddleY + (row - _lastRow / 2.0) * kPitch.height;
}

} // namespace zanderly::ui
