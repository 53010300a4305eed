#pragma once

#include "base/Value.h"
#include "script/interfaces/IInterfaceDescriptor.h"

namespace zanderly::script {

/// A tap that opens a popup; a hint first flies the camera to the object. After its own arguments, the popup gets a
/// handle on the target and a list of handles on the initializers.
class PopupInterfaceDescriptor final : public IInterfaceDescriptor {
public:
    PopupInterfaceDescriptor(Ref<world::WorldObject> target, Initializers initializers);

    PopupInterfaceDescriptor& setInteractable(Ref<world::IInteractable> interactable);
    PopupInterfaceDescriptor& setPopupName(std::string_view name);
    PopupInterfaceDescriptor& setPopupArgs(const Value& args);

    void show(bool fromShowMe = false) override;
    void perform() override;
    Initializers getAllInitializers() const override { return _initializers; }
    Initializers getActiveInitializers() const override { return _initializers; }
    Ref<world::IInteractable> getInteractable() const override { return _interactable; }
    Ref<world::WorldObject> getTarget() const override { return _target; }
    void destroy() override;

private:
    Value popupArguments() const;

    Initializers _initializers;
    Ref<world::WorldObject> _target;
    Ref<world::IInteractable> _interactable;
    std::string _popupName;
    std::vector<Value> _popupArgs;
};

} // namespace zanderly::script
