#pragma once

#include "gui/GUIContainer.h"

namespace zanderly::ui {

/// The balloon of a tooltip.
class ITooltipStyle : public virtual Object {
public:
    virtual Ref<gui::GUIContainer> getBackground() const = 0;
    /// Where the type icon or text goes, moved by the offset.
    virtual Point getTypeChildPosition(Point offset = {}) const = 0;
    /// The breadth across the axis, in units.
    virtual double getGraphicWidth() const = 0;

protected:
    ITooltipStyle(int orientation, int size) : _orientation(orientation), _size(size) {}

    /// Adds a piece that far from the anchor, stretched by `along` on the axis and by `across` over it.
    void addPiece(gui::GUIContainer& balloon, std::string_view name, double turn, double reach, double along,
                  double across) const;

    int _orientation;
    int _size;
};

/// A broad balloon with a circle for the type marker at its far end.
class StandardTooltipStyle : public ITooltipStyle {
public:
    StandardTooltipStyle(int orientation, int size) : ITooltipStyle(orientation, size) {}

    Ref<gui::GUIContainer> getBackground() const override;
    Point getTypeChildPosition(Point offset) const override;
    double getGraphicWidth() const override;

protected:
    virtual std::string_view getTopStyle() const { return "tooltip_top"; }
};

/// The same without the circle.
class NoIconTooltipStyle final : public StandardTooltipStyle {
public:
    using StandardTooltipStyle::StandardTooltipStyle;

private:
    std::string_view getTopStyle() const override { return "tooltip_top_no_icon"; }
};

/// A narrow balloon for a label. It has no place for a type marker, and throws if asked for one.
class SmallTooltipStyle final : public ITooltipStyle {
public:
    SmallTooltipStyle(int orientation, int size) : ITooltipStyle(orientation, size) {}

    Ref<gui::GUIContainer> getBackground() const override;
    Point getTypeChildPosition(Point offset) const override;
    double getGraphicWidth() const override;
};

} // namespace zanderly::ui
