/*
 * Selects the initializers of a kind that pass filter for a given controller and creates them on
 * that controller's target. By default all of them pass and prepareData gives null, so a kind
 * overrides these where it needs more.
 */
#include "script/behaviours/ControllerDescriptor.h"

#include "script/behaviours/BaseObjectController.h"
#include "script/initializers/Initializer.h"

namespace zanderly::script {

Ref<BaseObjectController> ControllerDescriptor::createController(ITarget& target) {
    // The kind's instantiate must make a BaseObjectController for this cast to succeed.
    return create(target).as<BaseObjectController>();
}

ControllerDescriptor::InitializerDescriptors
ControllerDescriptor::getInitializerDescriptors(BaseObjectController& controller) const {
    InitializerDescriptors applicable;
    for (const Ref<InitializerDescriptor>& descriptor : _initializerDescriptors) {
        if (filter(controller, *descriptor))
            applicable.push_back(descriptor);
    }
    return applicable;
}

Initializers ControllerDescriptor::getInitializers(BaseObjectController& controller) const {
    Initializers initializers;
    for (const Ref<InitializerDescriptor>& descriptor : getInitializerDescriptors(controller))
        initializers.push_back(descriptor->create(*controller.getTarget()));
    return initializers;
}

bool ControllerDescriptor::filter(BaseObjectController&, InitializerDescriptor&) const {
    return true;
}

Value ControllerDescriptor::prepareData(Action&, ExecutionContext&) {
    return nullptr;
}

void ControllerDescriptor::addInitializerDescriptors(const InitializerDescriptors& descriptors) {
    // The block keeps its own order: adding [a, b] to [c] gives [a, b, c]. Since base constructors
    // run first, what a derived kind adds precedes what its base added.
    _initializerDescriptors.insert(_initializerDescriptors.begin(), descriptors.begin(), descriptors.end());
}

} // namespace zanderly::script
