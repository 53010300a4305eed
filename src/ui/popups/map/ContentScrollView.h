#pragma once

#include "base/Text.h"
#include "gui/GUIContainer.h"

namespace zanderly::platform {
class Tween;
}

namespace zanderly::ui {

/// Drags content larger than its window along a direction, lets it glide on after a flick, holds it within its edges
/// and glides to a named place on it. The content is centred on the scrolled layer's origin.
class ContentScrollView final : public gui::GUIContainer {
public:
    static constexpr double OBJECTS_END_SPEED_REDUCTION = 0.1;
    static constexpr double MINIMUM_SPEED_FOR_INERTIA = 1;
    static constexpr double INERTIA_DISTANCE_MULTIPLIER = 0.1;
    static constexpr double INERTIA_TIME_MULTIPLIER = 33;
    static constexpr double INERTIA_SPEED_MULTIPLIER = 0.25;

    /// `offset` holds the window's length along each axis that scrolls, and 0 along the others. `places` gives named
    /// points of the content, as records of `x` and `y`.
    void initialize(gui::GUIContainer& content, Value places, Point offset);
    /// Glides so that the place comes to the window's middle, as far as the edges allow.
    void moveTo(std::string_view id);
    /// Follows a drag by that many units along the window's direction; beyond an edge, a tenth of it.
    void moveBy(double delta);
    /// Ends a drag whose last step covered `moveOffset` units in `time` milliseconds.
    void moveByWithInertia(double time, double moveOffset);
    void stop();

    /// Where the content stands.
    Point scrollPosition() const { return _container->position(); }
    /// How far the layer may stand from the middle along each axis; 0 where the content fits the window.
    Point maxPosition() const { return {getMaxContainerPosition(true), getMaxContainerPosition(false)}; }

    void dispose() override;

protected:
    void constructed() override;

private:
    double getMaxContainerPosition(bool alongX) const;
    Point snapToMaxPosition(Point position) const;
    void glideTo(Point target, double seconds);
    /// Content no larger than the window stays in its middle.
    bool fits() const;
    double length() const { return std::hypot(_offset.x, _offset.y); }

    const Ref<gui::GUIContainer> _container = make<gui::GUIContainer>();
    Ref<gui::GUIContainer> _content;
    Value _contentData;
    Point _offset;
    Ref<platform::Tween> _glide;
};

} // namespace zanderly::ui
