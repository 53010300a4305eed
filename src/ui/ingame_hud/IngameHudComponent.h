#pragma once

#include "gui/GUIContainer.h"

#include <map>

namespace zanderly::script {
class IHUDDescriptor;
class Initializer;
} // namespace zanderly::script

namespace zanderly::ui {

class InitializerButton;

/// One part of the panel, laid out in GUI units around the middle of the screen. It is made, asked `isRequired`, and
/// only then added and given `init`; so it builds and subscribes in `init`.
class IngameHudComponent : public gui::GUIContainer {
public:
    enum Type : unsigned {
        BUTTONS_COMPONENT = 1,
        OBJECT_SELECTION_COMPONENT = 2,
        TIME_COMPONENT = 4,
        MAP_BUTTONS_COMPONENT = 8,
        QUEUE_COMPONENT = 16,
        EQUIPMENT_COMPONENT = 32,
        EXPANSION_COMPONENT = 64,
        HEALTH_COMPONENT = 128,
        HERO_JOB_COMPONENT = 256,
        ANIMAL_DETAIL_COMPONENT = 512,
        UPGRADE_COMPONENT = 1024,
        MODIFIERS_COMPONENT = 2048,
        BOUT_COMPONENT = 4096,
    };

    virtual bool isRequired(script::IHUDDescriptor&) { return false; }
    /// An override calls this first.
    virtual void init(script::IHUDDescriptor& descriptor);

    /// Whether a drop at that point of the stage would be taken; it may show that. Without a point it stops showing.
    virtual bool acceptsInitializer(script::Initializer&, std::optional<Point>) { return false; }
    /// The button at that point of the stage, if it may be picked.
    virtual Ref<InitializerButton> initializerAt(Point);

    std::optional<Point> getDropDestination(std::string_view dropType) const;

protected:
    explicit IngameHudComponent(Type type) : _type(type) {}

    /// For a component of the lower half that has no minimized state: it is hidden while the gauges stand there.
    void giveWayToModifiers();

    /// Has drops of that type fly to a point of this component.
    void addDropDestination(std::string_view dropType, Point point);

    const Type _type;
    Ref<script::IHUDDescriptor> _descriptor;

private:
    std::map<std::string, Point, std::less<>> _dropDestination;
};

/// Whether a point of the stage lies on anything in the element.
inline bool isHit(const gui::GUIContainer& element, std::optional<Point> point) {
    return point && element.node().getHitNode(point->x, point->y);
}

/// Whether the stage point lies on the element as a player sees it: on what takes touches, and also on a control that
/// is switched off for the moment, since a grey arrow is still a part of the panel and not the map behind it.
bool covers(const gui::GUIContainer& element, Point point);

} // namespace zanderly::ui
