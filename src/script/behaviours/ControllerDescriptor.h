#pragma once

#include "script/behaviours/BehaviourDescriptor.h"

namespace zanderly::script {

class BaseObjectController;
class Initializer;
class InitializerDescriptor;

/// A kind of controller: besides its actions, what it lets the player start and how a script creates one.
class ControllerDescriptor : public BehaviourDescriptor {
public:
    using InitializerDescriptors = std::vector<Ref<InitializerDescriptor>>;

    Ref<BaseObjectController> createController(ITarget& target);

    const InitializerDescriptors& getInitializerDescriptors() const { return _initializerDescriptors; }
    /// Those that apply to the controller.
    InitializerDescriptors getInitializerDescriptors(BaseObjectController& controller) const;
    /// An initializer of each of those, for the controller's object.
    std::vector<Ref<Initializer>> getInitializers(BaseObjectController& controller) const;

    virtual bool filter(BaseObjectController& controller, InitializerDescriptor& descriptor) const;
    /// Builds, from the data stack, the entry of a controller that a script creates. Also runs in a simulation.
    virtual Value prepareData(Action& action, ExecutionContext& context);

protected:
    using BehaviourDescriptor::BehaviourDescriptor;

    /// Puts them in front of those added before.
    void addInitializerDescriptors(const InitializerDescriptors& descriptors);

private:
    InitializerDescriptors _initializerDescriptors;
};

} // namespace zanderly::script
