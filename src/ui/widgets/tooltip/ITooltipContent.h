#pragma once

#include "gui/GUIContainer.h"

#include <string>

namespace zanderly::ui {

/// What a tooltip shows, and the balloon that it needs. It belongs to the tooltip that it is given to.
class ITooltipContent : public virtual Object {
public:
    /// One of the styles of `Tooltip`.
    virtual int getStyleType() const = 0;
    virtual Ref<gui::GUIContainer> getContainer() = 0;
    /// How far the balloon reaches from its anchor, in units.
    virtual int getSize() const = 0;
    /// One of the orientations of `Tooltip`.
    virtual int getOrientation() const = 0;
    // What stands in the circle at the far end; empty for nothing.
    virtual std::string getTypeIcon() const = 0;
    virtual std::string getTypeText() const = 0;
};

/// The base of a content that is its own container. Its origin is the tooltip's anchor.
class TooltipContent : public gui::GUIContainer, public ITooltipContent {
public:
    int getStyleType() const override { return _styleType; }
    Ref<gui::GUIContainer> getContainer() override { return this; }
    int getSize() const override { return _size; }
    int getOrientation() const override { return _orientation; }
    std::string getTypeIcon() const override { return _typeIcon; }
    std::string getTypeText() const override { return _typeText; }

protected:
    explicit TooltipContent(int styleType, int size = 0, int orientation = 0)
        : _styleType(styleType), _size(size), _orientation(orientation) {}

    int _styleType;
    int _size;
    int _orientation;
    std::string _typeIcon;
    std::string _typeText;
};

} // namespace zanderly::ui
