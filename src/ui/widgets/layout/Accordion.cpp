/*
 * Lays out one holder per child along an axis, and animates them as details fold and unfold. A
 * selection grows the new details, shrinks the old ones, and slides every holder to a place
 * computed from the selected index.
 */
#include "ui/widgets/layout/Accordion.h"

#include "platform/tween/Tweens.h"

#include <cmath>

namespace zanderly::ui {
namespace {

constexpr double kSeconds = 0.3;

} // namespace

Accordion& Accordion::addAccordionChild(gui::GUIContainer& child, IAccordionDetailsDescriptor& details) {
    // The size before the entry is pushed is the index the child will have. A tap on the selected
    // child is ignored, as selecting it again would unfold its details from zero once more.
    child.onTap(this, [this, index = static_cast<int>(_entries.size())] {
        if (index != _selectedIndex)
            selectChild(index);
    });
    const auto holder = add(make<gui::GUIContainer>());
    holder->addChild(child);
    _entries.push_back({.holder = holder, .descriptor = details});
    return *this;
}

Accordion& Accordion::create() {
    const std::vector<Point> at = places();
    // Placed at once with nothing selected, so the first selection slides the holders from a
    // closed layout.
    for (std::size_t index = 0; index < _entries.size(); ++index)
        _entries[index].holder->setPosition(at[index]);
    selectChild(0);
    return *this;
}

void Accordion::selectChild(int index) {
    unfold(_entries.at(index));
    if (_selectedIndex >= 0 && _selectedIndex != index)
        scaleDetails(*_entries[_selectedIndex].details, 0);
    // Must be set before the slide, because the places depend on it, and after the old details
    // have been looked up.
    _selectedIndex = index;
    slideChildren();
}

void Accordion::hideDetails() {
    if (_selectedIndex < 0)
        return;
    scaleDetails(*_entries[std::exchange(_selectedIndex, -1)].details, 0);
    slideChildren();
}

void Accordion::unfold(Entry& entry) {
    // Details are built once and kept, folded to zero scale, for later selections. They go in at
    // the front of the holder's children, ahead of the child itself.
    if (!entry.details) {
        entry.details = entry.descriptor->create();
        entry.holder->addChildAt(*entry.details, 0);
    }
    isRow() ? entry.details->setScaleX(0) : entry.details->setScaleY(0);
    entry.details->setVisible(true);
    scaleDetails(*entry.details, 1);
}

void Accordion::scaleDetails(gui::GUIContainer& details, double scale) {
    // A fold and an unfold of the same details may overlap in time, and must not pull the scale
    // both ways.
    platform::tweens().killTweensOf(details);
    auto tween = platform::tween(details, kSeconds);
    isRow() ? tween.scaleX(scale) : tween.scaleY(scale);
}

std::vector<Point> Accordion::places() const {
    const int count = static_cast<int>(_entries.size());
    const int detailsSize = _selectedIndex < 0 ? 0 : _entries[_selectedIndex].descriptor->getSize();
    // Half the total length back from the origin. Three children 100 apart with the first one's
    // details of 50 start at -150 - 25 = -175, and stand at -175, -25 and 75. With the other side
    // the signs flip.
    double along = std::trunc(std::trunc(-count * _offset * _side / 2.0) - detailsSize * _side / 2.0);
    std::vector<Point> places;
    for (int index = 0; index < count; ++index) {
        places.push_back(isRow() ? Point{along, 0} : Point{0, along});
        along += (_offset + (index == _selectedIndex ? detailsSize : 0)) * _side;
    }
    return places;
}

void Accordion::slideChildren() {
    const std::vector<Point> at = places();
    for (std::size_t index = 0; index < _entries.size(); ++index) {
        platform::tweens().killTweensOf(*_entries[index].holder);
        platform::tween(*_entries[index].holder, kSeconds).position(at[index]);
    }
}

void Accordion::dispose() {
    GUIContainer::dispose();
    _entries.clear();
    // Keeps a later hide from looking into the emptied list.
    _selectedIndex = -1;
}

} // namespace zanderly::ui
