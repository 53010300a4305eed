#pragma once

#include "script/behaviours/ActionDescriptor.h"

namespace zanderly::script {

class IBehaviour;
class ITarget;

/// A kind of behaviour: its name, its actions, and how one is made. Descriptors are made anew at every start of the
/// game, so a constructor may read the content. See Kind.h for how to declare one.
class BehaviourDescriptor : public virtual Object {
public:
    const std::string& getType() const { return _type; }
    const std::vector<Ref<ActionDescriptor>>& getActions() const { return _actions; }
    Ref<ActionDescriptor> getActionDescriptor(const ActionKey& key) const;

    /// A new behaviour of this kind, not yet initialised.
    Ref<IBehaviour> create(ITarget& target);
    /// Binds one of the kind's actions to a behaviour, or to none in a simulation.
    virtual Ref<Action> getAction(ActionDescriptor& action, Weak<IBehaviour> behaviour);

protected:
    explicit BehaviourDescriptor(std::string_view type) : _type(type) {}

    void constructed() override;
    virtual Ref<IBehaviour> instantiate(ITarget& target) = 0;

    // For the constructor of a kind.
    void addAction(std::string_view name, ActionHandler handler, DirectActionMaker direct = nullptr);
    void addClient(std::string_view name, ActionHandler handler);
    void addObtain(std::string_view name, ActionHandler handler);
    void addSatisfies(std::string_view name, ActionHandler handler);

private:
    struct Declaration {
        ActionKey key;
        ActionHandler handler;
        DirectActionMaker direct = nullptr;
    };

    std::string _type;
    /// What the constructor added, until the actions can be given their owner.
    std::vector<Declaration> _declared;
    std::vector<Ref<ActionDescriptor>> _actions;
};

} // namespace zanderly::script
