#pragma once

#include "script/behaviours/ActionDescriptor.h"
#include "script/behaviours/IBehaviour.h"

namespace zanderly::script {

/// An action bound to one behaviour and one property bag. In a simulation there is no behaviour, and the bag is the
/// dummy's.
class Action : public virtual Object {
public:
    Action(ActionDescriptor& descriptor, Weak<IBehaviour> behaviour);

    ActionDescriptor& getDescriptor() const { return *_descriptor; }
    Ref<IBehaviour> getBehaviour() const { return _behaviour.lock(); }

    /// The behaviour as its own class; empty in a simulation.
    template <class Kind>
    Ref<Kind> behaviour() const {
        return dynamic_cast<Kind*>(_behaviour.get());
    }

    /// The properties of the object acted on. Game behaviours have none: they use the context's.
    Ref<Properties> getProperties() const { return _properties.lock(); }
    Action& setProperties(Weak<Properties> properties);

    /// Runs the handler and, unless it failed, advances the listeners that accepted the target beforehand.
    virtual Result exec(ExecutionContext& context);

protected:
    /// Runs the handler alone.
    Result call(ExecutionContext& context) { return _descriptor->getCallback()(*this, context); }

private:
    Ref<ActionDescriptor> _descriptor;
    Weak<IBehaviour> _behaviour;
    Weak<Properties> _properties;
};

} // namespace zanderly::script
