/*
 * Supplies the neutral defaults of a controller: data is accepted and ignored, taps pass on and no
 * interface is offered. Kind and initializers come from the descriptor, so both are empty once
 * destroy has dropped it.
 */
#include "script/behaviours/BaseObjectController.h"

#include "script/behaviours/ControllerDescriptor.h"
#include "shell/ObjectUtil.h"

namespace zanderly::script {

std::string_view BaseObjectController::kind() const {
    return getDescriptor() ? std::string_view(getDescriptor()->getType()) : std::string_view();
}

// Asks the target again and replaces the owner stored by the constructor.
void BaseObjectController::init() {
    _owner = getTarget()->worldObject();
}

Result BaseObjectController::setData(const Value&) {
    return Result::Ok;
}

bool BaseObjectController::onClick(const platform::TouchEvent&) {
    return false;
}

Ref<IInterfaceDescriptor> BaseObjectController::getInterfaceDescriptor() {
    return nullptr;
}

std::vector<Ref<InitializerDescriptor>> BaseObjectController::getInitializerDescriptors() const {
    const auto descriptor = getDescriptor().as<ControllerDescriptor>();
    return descriptor ? descriptor->getInitializerDescriptors() : ControllerDescriptor::InitializerDescriptors();
}

Value BaseObjectController::entryWith(const Value& fields) const {
    // The qualified call bypasses overrides; a virtual one would recurse without end when an
    // override of getStoredData calls entryWith.
    return shell::ObjectUtil::merge({BaseObjectController::getStoredData(), fields});
}

} // namespace zanderly::script
