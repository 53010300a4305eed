#pragma once

#include "gui/GUIContainer.h"

namespace zanderly::ui {

/// Lines its children up in the middle of a width that starts at its origin, closer together if they would not fit.
class SqueezeContainer : public gui::GUIContainer {
public:
    SqueezeContainer(int width, int offset)
        : _width(width), _offset(offset), _maxNotSqueeze(offset == 0 ? 1 : width / offset + 1) {}

    /// With the first child leftmost.
    void updatePositionsBottomFirst() { updatePositions(0, 1); }
    /// With the last child leftmost.
    void updatePositionsTopFirst() { updatePositions(numChildren() - 1, -1); }

protected:
    virtual void updatePositions(int startIndex, int indexChange);

    int _width;
    /// The natural spacing, and the most children that get it.
    int _offset;
    int _maxNotSqueeze;
};

} // namespace zanderly::ui
