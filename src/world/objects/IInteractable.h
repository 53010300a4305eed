#pragma once

#include "base/Geometry.h"
#include "base/Signal.h"
#include "base/Value.h"

#include <optional>
#include <vector>

namespace zanderly::interaction {
class BaseComponent;
}

namespace zanderly::script {
class IInterfaceDescriptor;
}

namespace zanderly::vexlin {
class Node;
}

namespace zanderly::world {

/// Whatever can be tapped, framed by the camera or given a panel: an object, an expansion, a thing being placed.
class IInteractable : public virtual Object {
public:
    /// May be empty.
    virtual Ref<vexlin::Node> getNode() const = 0;
    virtual const Value& getData() const = 0;
    virtual void playAnimation(std::string_view name, bool force = false, const Value& params = {}) = 0;
    /// In world space.
    virtual Point getPosition() const = 0;
    /// What makes it join paths and pavements.
    virtual std::vector<Ref<interaction::BaseComponent>> getComponents() const { return {}; }

    /// Fires once, if it is destroyed.
    Signal<IInteractable&>& getDestroyedSignal() { return _destroyedSignal; }

    /// What a tap on it opens. May be empty.
    virtual Ref<script::IInterfaceDescriptor> getInterfaceDescriptor() = 0;
    /// Where the camera looks while its panel is open.
    virtual Point getIngameHudCameraPosition() const = 0;

private:
    Signal<IInteractable&> _destroyedSignal;
};

} // namespace zanderly::world
