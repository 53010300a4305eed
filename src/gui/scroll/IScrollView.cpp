/*
 * The default `offsetY` accessors throw, so an item whose position tables name that property must
 * override both.
 */
#include "gui/scroll/IScrollView.h"

#include <stdexcept>

namespace zanderly::gui {
namespace {

constexpr auto kNoOffset = "A position table names offsetY, which this item lacks";

} // namespace

double IScrollableItem::offsetY() const {
    throw std::logic_error(kNoOffset);
}

void IScrollableItem::setOffsetY(double) {
    throw std::logic_error(kNoOffset);
}

} // namespace zanderly::gui
