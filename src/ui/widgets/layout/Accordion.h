#pragma once

#include "gui/GUIContainer.h"

namespace zanderly::ui {

/// The panel that unfolds beside a child of an `Accordion`.
class IAccordionDetailsDescriptor : public virtual Object {
public:
    /// Called at the child's first selection.
    virtual Ref<gui::GUIContainer> create() = 0;
    /// The room that it takes along the axis.
    virtual int getSize() const = 0;
};

/// A row or column around its origin, in which the selected child shows its details and the others slide aside.
class Accordion : public gui::GUIContainer {
public:
    enum class Axis { ORIENTATION_HORIZONTAL, ORIENTATION_VERTICAL };
    static constexpr int DETAILS_RIGHT_BOTTOM = 1;
    /// Also reverses the order of the children.
    static constexpr int DETAILS_LEFT_TOP = -1;

    explicit Accordion(int offset, Axis axis = Axis::ORIENTATION_HORIZONTAL, int detailsSide = DETAILS_RIGHT_BOTTOM)
        : _offset(std::abs(offset)), _axis(axis), _side(detailsSide) {}

    /// A tap on the child selects it.
    Accordion& addAccordionChild(gui::GUIContainer& child, IAccordionDetailsDescriptor& details);
    /// Selects the first child, of which there must be one.
    Accordion& create();

    void selectChild(int index);
    void hideDetails();

    void dispose() override;

private:
    struct Entry {
        /// Holds the child and its details.
        Ref<gui::GUIContainer> holder;
        Ref<IAccordionDetailsDescriptor> descriptor;
        Ref<gui::GUIContainer> details;
    };

    bool isRow() const { return _axis == Axis::ORIENTATION_HORIZONTAL; }
    std::vector<Point> places() const;
    void unfold(Entry& entry);
    void scaleDetails(gui::GUIContainer& details, double scale);
    void slideChildren();

    int _offset;
    Axis _axis;
    int _side;
    std::vector<Entry> _entries;
    int _selectedIndex = -1;
};

} // namespace zanderly::ui
