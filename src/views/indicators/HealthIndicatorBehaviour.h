/*
 * Declares the heart indicator, which reads two properties of a world object and owns the GUI
 * parts that show them.
 */
#pragma once

#include "views/indicators/IIndicatorBehaviour.h"

namespace zanderly::gui {
class GUIContainer;
class GUIImage;
class GUITextField;
} // namespace zanderly::gui

namespace zanderly::world {
class WorldObject;
}

namespace zanderly::views {

/// A heart over a fighter, which empties with their health.
class HealthIndicatorBehaviour final : public IIndicatorBehaviour {
public:
    static constexpr std::string_view HEALTH = "health";
    static constexpr std::string_view HEALTH_MAX = "health_max";

    explicit HealthIndicatorBehaviour(world::WorldObject& owner);

    vexlin::Node& setup() override;
    void destroy() override;
    // To be called after either property changes; before setup() and after destroy() it does
    // nothing.
    void update();

private:
    Weak<world::WorldObject> _owner;
    Ref<gui::GUIContainer> _container;
    // A child of _container, set only between setup() and destroy().
    Ref<gui::GUIImage> _heart;
    Ref<gui::GUITextField> _health;
};

} // namespace zanderly::views
