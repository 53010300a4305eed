#pragma once

#include "base/Geometry.h"
#include "base/Value.h"

#include <optional>
#include <string>
#include <vector>

namespace zanderly::vexlin {
class Clip;
class Node;
} // namespace zanderly::vexlin

namespace zanderly::interaction {
class BaseComponent;
}

namespace zanderly::world {

class WorldObject;

/// What the player sees and touches of a world object, as the object holds it. The views make it: they register the
/// one maker there is, and without it an object on the map has no view.
class IObjectView : public virtual Object {
public:
    /// Builds the view, once the object holds it.
    virtual void init() = 0;
    virtual void destroy() = 0;

    virtual WorldObject& getObject() const = 0;
    virtual Ref<vexlin::Clip> getClip() const = 0;
    virtual Ref<vexlin::Node> getNode() const = 0;

    /// The override, or else where the object's positioning is.
    virtual Point getPosition() const = 0;
    /// Shows at the next `updateView`; none goes back to the positioning.
    virtual void setPosition(std::optional<Point> position) = 0;
    virtual int getGuiX() const = 0;
    virtual int getGuiY() const = 0;
    virtual Point getIngameHudCameraPosition() const = 0;

    virtual std::vector<std::string> getAnimationsNames() const = 0;
    virtual void playAnimation(std::string_view name, bool force, const Value& params) = 0;
    /// The components of all of its assets.
    virtual std::vector<Ref<interaction::BaseComponent>> getComponents() const = 0;

    /// Draws every asset under that node, or with none on its own layer again.
    virtual void reattach(const Ref<vexlin::Node>& parent = {}) = 0;
    virtual void updateView() = 0;
    virtual void setVisibility(bool visible) = 0;
    virtual void setAlpha(double alpha) = 0;
    /// Shows the range of the map listener over the object until the next touch.
    virtual void showListener(const Value& listenerId) = 0;

    using Maker = Ref<IObjectView> (*)(WorldObject& object);

    /// A constant of this type in the view's source file registers it for the whole run.
    struct Registration {
        explicit Registration(Maker maker) { _maker = maker; }
    };

    /// A new view of the object from the registered maker; none if there is none.
    static Ref<IObjectView> makeFor(WorldObject& object) { return _maker ? _maker(object) : nullptr; }
    static bool canMake() { return _maker != nullptr; }

private:
    static inline Maker _maker = nullptr;
};

} // namespace zanderly::world
