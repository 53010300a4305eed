#pragma once

#include "script/behaviours/ActionKey.h"

namespace zanderly::script {

class Action;
class BehaviourDescriptor;
class ITarget;
class Properties;

/// One facet of a target that offers named actions to scripts. Its descriptor makes it, and its owner then calls
/// `init`.
class IBehaviour : public virtual Object {
public:
    const Ref<BehaviourDescriptor>& getDescriptor() const { return _descriptor; }
    void setDescriptor(Ref<BehaviourDescriptor> descriptor);
    /// Changes whenever any behaviour is given another descriptor, and so may answer `getAction` otherwise.
    static std::uint64_t descriptorsVersion() { return descriptorsChanged; }

    /// The action of that type and name, or none. It is bound when first asked for, and stays the same from then on.
    virtual Ref<Action> getAction(const ActionKey& key);
    virtual Ref<ITarget> getTarget() const = 0;

    virtual void init() {}
    virtual void destroy() {}

protected:
    /// Makes the action of that key, or none.
    virtual Ref<Action> bind(const ActionKey& key);
    /// The bag that this behaviour's actions work on.
    virtual Ref<Properties> actionProperties() { return nullptr; }

private:
    /// Counts up only, and is no state of the game.
    static inline std::uint64_t descriptorsChanged = 0;

    Ref<BehaviourDescriptor> _descriptor;
    std::vector<Ref<Action>> _actions;
};

} // namespace zanderly::script
