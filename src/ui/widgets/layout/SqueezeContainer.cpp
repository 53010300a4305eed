/*
 * Spreads children along a width, centred at their natural offset or squeezed to fill it.
 */
#include "ui/widgets/layout/SqueezeContainer.h"

#include <algorithm>

namespace zanderly::ui {

void SqueezeContainer::updatePositions(int startIndex, int indexChange) {
    const int count = numChildren();
    // Width 300 and offset 100 allow 4 children; a fifth squeezes the spacing to 300 / 4 = 75.
    const int spacing = count <= _maxNotSqueeze ? _offset : _width / (count - 1);
    double x = std::max(0, (_width - (count - 1) * _offset) / 2);
    for (int index = startIndex; index >= 0 && index < count; index += indexChange) {
        getChildAt(index)->setPosition({x, 0});
        x += spacing;
    }
}

} // namespace zanderly::ui
