#pragma once

#include "gui/GUIContainer.h"
#include "gui/text/TextMarkup.h"

namespace zanderly::views {

/// A short text that drifts over the world or the screen, at the camera's zoom, fades and removes itself. Nobody needs
/// to hold it.
///
///     make<FloatingText>(hint)->setPosition(above).setStyle("numbers_50").show();
class FloatingText : public gui::GUIContainer {
public:
    enum class Direction {
        FLOAT_UP,   ///< Rises from its position.
        FLOAT_DOWN, ///< Sinks into its position.
    };

    explicit FloatingText(std::string_view text, gui::TextParameters parameters = {});

    FloatingText& setStyle(std::string_view style);
    /// In place of the in-game GUI layer.
    FloatingText& setLayer(vexlin::Node& layer);
    /// In the layer's space, in place of the middle of the stage.
    FloatingText& setPosition(Point position);
    FloatingText& setFloatDirection(Direction direction);
    /// In seconds; 0 keeps the default.
    FloatingText& setAnimationTimes(double allTime, double alphaTime);

    void show();
    /// Ends it early.
    void destroy();

private:
    void animate();
    void onZoomChanged();

    std::string _text;
    gui::TextParameters _parameters;
    std::string _style = "vignette_red_95";
    Weak<vexlin::Node> _layer;
    std::optional<Point> _position;
    Direction _floatDirection = Direction::FLOAT_UP;
    double _animationTime = 3;
    double _alphaTime = 0.5;
    Ref<gui::GUIContainer> _container;
};

} // namespace zanderly::views
