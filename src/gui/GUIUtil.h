#pragma once

#include "gui/GUIContainer.h"
#include "gui/text/Alignment.h"

#include <span>

namespace zanderly::gui {

class GUITextField;

/// Places elements.
namespace GUIUtil {

// A scale of 1 leaves the child the scale it has.
void addTo(GUIContainer& parent, GUIContainer& child, double x, double y, double scaleX = 1, double scaleY = 1);
void addToAt(GUIContainer& parent, GUIContainer& child, double x, double y, double scaleX = 1, double scaleY = 1,
             int index = 0);

/// Adds a text that stands halfway down a box, and answers it.
Ref<GUITextField> addLabel(GUIContainer& parent, std::string_view text, std::string_view style, const Rect& box,
                           HAlign hAlign = HAlign::Center);

/// A card from a frame's square pieces, named `pieces` followed by "_fill", "_side" and "_corner", around the inner
/// box. A side is the top edge's piece with its origin at its bottom left; a corner is the top left one with its
/// origin where the sides meet it. It takes no touches.
void addCard(GUIContainer& parent, std::string_view pieces, const Rect& box);

/// A wooden-edged frame of "window_container_corner_out" corners and "window_container_side" sides, lying just inside
/// the box; the framed boxes of pages and rows have it.
void addBoxFrame(GUIContainer& parent, const Rect& box);

/// A picture of the screens' own art that only decorates: centred on its place, flipped or turned, and untouchable.
struct Decoration {
    const char* name;
    Point at;
    Point scale{1, 1};
    double rotation = 0;
};
void addDecorations(GUIContainer& parent, std::span<const Decoration> pieces);

/// The lower bound is tested first, and NaN passes.
constexpr double clamp(double value, double min, double max) {
    if (value < min)
        return min;
    return value > max ? max : value;
}

/// Lines texts up in a new container, `offset` apart. The container's x carries the horizontal alignment, so add it to
/// the x at which the row is placed.
Ref<GUIContainer> alignTexts(const std::vector<Ref<GUITextField>>& texts, HAlign hAlign = HAlign::Center,
                             VAlign vAlign = VAlign::Middle, double offset = 0);

} // namespace GUIUtil
} // namespace zanderly::gui
