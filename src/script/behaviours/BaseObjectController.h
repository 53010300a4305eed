#pragma once

#include "script/Result.h"
#include "script/behaviours/BaseObjectBehaviour.h"

namespace zanderly::platform {
struct TouchEvent;
}

namespace zanderly::script {

class IInterfaceDescriptor;
class InitializerDescriptor;

/// The base of every controller: one piece of a world object's game logic. A kind names itself in a constant `kKind`,
/// by which `object.controller<Kind>()` finds it. `init` comes first, then `setData`.
class BaseObjectController : public BaseObjectBehaviour {
public:
    using BaseObjectBehaviour::BaseObjectBehaviour;

    /// As in "controller_hero"; empty after `destroy`.
    std::string_view kind() const;

    void init() override;
    /// Sets the controller up from its entry in the object's record, or from what `prepareData` built.
    virtual Result setData(const Value& data);
    /// Its present state as an entry of the object's record, from which `setData` would set it up again.
    virtual Value getStoredData() const { return Value::record({{"_type_", kind()}}); }

    /// Answers true to consume a tap on the object.
    virtual bool onClick(const platform::TouchEvent& event);
    /// What a tap on the object opens, if this controller decides that.
    virtual Ref<IInterfaceDescriptor> getInterfaceDescriptor();
    /// All that the kind offers, unfiltered.
    virtual std::vector<Ref<InitializerDescriptor>> getInitializerDescriptors() const;

protected:
    /// An entry of its kind with the fields of that record, for `getStoredData`.
    Value entryWith(const Value& fields) const;
};

} // namespace zanderly::script
