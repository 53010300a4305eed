/*
 * Interpolates the look of list items between whole positions. `set` stores one position's table
 * and records which properties have been named; `takeDefaultFrom` reads just those from the first
 * item, and `apply` blends the tables on either side of a fractional place. The default must be
 * taken after the tables are set and before `apply`, which reads it.
 */
#include "gui/scroll/PositionTables.h"

#include "gui/GUIContainer.h"
#include "gui/scroll/IScrollView.h"

#include <cmath>

namespace zanderly::gui {
namespace {

using Entry = std::optional<double> PositionParams::*;

/// A property that every element has.
struct Property {
    Entry entry;
    double (GUIContainer::*get)() const;
    void (GUIContainer::*set)(double);
};

constexpr Property kElementProperties[] = {
    {&PositionParams::scaleX, &GUIContainer::scaleX, &GUIContainer::setScaleX},
    {&PositionParams::scaleY, &GUIContainer::scaleY, &GUIContainer::setScaleY},
    {&PositionParams::alpha, &GUIContainer::alpha, &GUIContainer::setAlpha},
    {&PositionParams::y, &GUIContainer::y, &GUIContainer::setY},
};

} // namespace

void PositionTables::set(int position, const PositionParams& params) {
    _tables[position] = params;
    for (const Property& property : kElementProperties) {
        if (params.*property.entry)
            _changeableProperties.*property.entry = params.*property.entry;
    }
    if (params.offsetY)
        _changeableProperties.offsetY = params.offsetY;
}

void PositionTables::takeDefaultFrom(const GUIContainer& element, const IScrollableItem& item) {
    // The first look taken stands, even if tables are cleared or name more properties afterwards.
    if (_default)
        return;
    PositionParams look;
    for (const Property& property : kElementProperties) {
        if (_changeableProperties.*property.entry)
            look.*property.entry = (element.*property.get)();
    }
    if (_changeableProperties.offsetY)
        look.offsetY = item.offsetY();
    _default = look;
}

const PositionParams& PositionTables::at(double position) const {
    const auto found = _tables.find(toInt32(position));
    return found == _tables.end() ? _default.value() : found->second;
}

void PositionTables::apply(GUIContainer& element, IScrollableItem& item, double place) const {
    // At a whole place both are the same look and the fraction is 0, so its values are written
    // unchanged.
    const PositionParams& lower = at(std::floor(place));
    const PositionParams& upper = at(std::ceil(place));
    const auto blend = [&](Entry entry) {
        const double from = *(lower.*entry);
        // A property missing from the upper table heads for the default, or holds still if that
        // lacks it too. Going from 1 to 0.5 at place 2.25 gives 1 - 0.5 * 0.25 = 0.875.
        const double to = (upper.*entry).value_or(((*_default).*entry).value_or(from));
        return from + (to - from) * (place - std::floor(place));
    };
    for (const Property& property : kElementProperties) {
        if (lower.*property.entry)
            (element.*property.set)(blend(property.entry));
    }
    if (lower.offsetY)
        item.setOffsetY(blend(&PositionParams::offsetY));
}

} // namespace zanderly::gui
