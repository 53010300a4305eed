#pragma once

#include "script/interfaces/IInterfaceDescriptor.h"

namespace zanderly::script {

/// A tap that performs one initializer at once. A hint only points at the object.
class ClickDescriptor final : public IInterfaceDescriptor {
public:
    ClickDescriptor(world::WorldObject& target, Initializer& initializer);

    void show(bool fromShowMe = false) override;
    void perform() override;
    Initializers getAllInitializers() const override { return _initializers; }
    Initializers getActiveInitializers() const override { return _initializers; }
    Ref<world::IInteractable> getInteractable() const override;
    Ref<world::WorldObject> getTarget() const override { return _target; }
    void destroy() override;

private:
    Initializers _initializers;
    Ref<world::WorldObject> _target;
};

} // namespace zanderly::script
