#pragma once

#include "script/Result.h"
#include "script/behaviours/ActionKey.h"
#include "script/behaviours/DirectAction.h"
#include "script/uris/UnheardPath.h"

#include <functional>

namespace zanderly::script {

class Action;
class BehaviourDescriptor;
class ExecutionContext;
class Notification;

/// Carries an action out: it takes its arguments from the context's data stack and leaves its answers there.
using ActionHandler = std::function<Result(Action&, ExecutionContext&)>;

/// One thing that scripts may call on a kind of behaviour.
class ActionDescriptor final : public virtual Object {
public:
    ActionDescriptor(BehaviourDescriptor& behaviour, ActionKey key, ActionHandler callback,
                     DirectActionMaker direct = nullptr);

    const ActionKey& key() const { return _key; }
    ActionType getType() const { return _key.type(); }
    std::string_view getName() const { return _key.name(); }
    BehaviourDescriptor& getBehaviour() const { return *_behaviour; }
    const ActionHandler& getCallback() const { return _callback; }
    /// The direct form of the handler for a record's arguments; none if the kind has none or they do not allow one.
    Ref<DirectAction> makeDirect(std::span<const Field> arguments) const {
        return _direct ? _direct(arguments) : nullptr;
    }

    /// The announcement of a run on the context's current target: [target type, action type, name].
    [[nodiscard]] Notification getNotification(ExecutionContext& context) const;
    /// Whether a run on a target of this type is known to be announced to nobody, as the last announcement found; one
    /// who answers in the action's place may then leave the announcement out.
    bool goesUnheard(std::string_view targetType) const;

private:
    Weak<BehaviourDescriptor> _behaviour;
    ActionKey _key;
    ActionHandler _callback;
    DirectActionMaker _direct;
    mutable UnheardPath _unheard;
};

} // namespace zanderly::script
