#pragma once

#include "views/indicators/IIndicatorBehaviour.h"

#include <string>

namespace zanderly::gui {
class GUIContainer;
}

namespace zanderly::shell {
class WorldObjectModifiedEvent;
}

namespace zanderly::world {
class WorldObject;
}

namespace zanderly::views {

/// A bouncing mark over somebody whose questline waits to be started. It hides while they are inside another object.
class QuestIndicatorBehaviour final : public IIndicatorBehaviour {
public:
    /// The type is "tutorial" or "fabular".
    QuestIndicatorBehaviour(world::WorldObject& owner, std::string questType);

    vexlin::Node& setup() override;
    void destroy() override;
    Ref<vexlin::Node> tapArea() const override;
    bool continuousUpdate() const override { return true; }

private:
    void bounce();
    void onModified(const shell::WorldObjectModifiedEvent& event);

    Weak<world::WorldObject> _owner;
    std::string _questType;
    Ref<gui::GUIContainer> _container;
    Ref<gui::GUIContainer> _icon;
};

} // namespace zanderly::views
