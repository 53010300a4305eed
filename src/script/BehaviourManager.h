#pragma once

#include "script/Result.h"
#include "script/behaviours/ActionKey.h"
#include "script/behaviours/IBehaviour.h"

#include <unordered_map>

namespace zanderly::script {

class Action;
class ActionDescriptor;
class BehaviourDescriptor;
class ControllerDescriptor;
class DirectAction;
class ExecutionContext;
class IBehaviour;
class ITarget;
class Sequence;

/// Knows every kind of behaviour and controller, and is the one way in which an action is run.
class BehaviourManager final : public virtual Object {
public:
    BehaviourManager() { ++gameBehavioursMade; }

    /// Makes all descriptors and the game's behaviours anew from the content and the player state, and sets
    /// `G::property`.
    void init();
    /// Makes a kind known until the next `init`, in place of any other of the same name.
    void add(BehaviourDescriptor& descriptor);

    // Empty for an unknown kind.
    Ref<BehaviourDescriptor> behaviour(std::string_view kind) const;
    Ref<ControllerDescriptor> controller(std::string_view kind) const;

    const std::vector<Ref<ControllerDescriptor>>& getControllerDescriptors() const { return _controllerDescriptors; }
    /// The action of that type and name of every kind that has one.
    std::vector<Ref<ActionDescriptor>> getActionDescriptors(const ActionKey& key) const;

    /// Runs the action on the first of the target's behaviours that has it; the target may be empty. Where none has, a
    /// "satisfies" pushes false and anything else fails.
    Result exec(const Ref<ITarget>& target, const ActionKey& key, ExecutionContext& context);
    Result action(const Ref<ITarget>& target, std::string_view name, ExecutionContext& context);
    Result satisfies(const Ref<ITarget>& target, std::string_view name, ExecutionContext& context);

    /// The action that `exec` runs on the game for that key, or none. It stays the one while `gameActionsVersion`
    /// stays the same, so that a caller may keep it.
    Ref<Action> gameAction(const ActionKey& key) const;
    /// Changes whenever `gameAction` may answer otherwise: the game's behaviours are made anew, any behaviour is
    /// given another descriptor, or another manager is made.
    std::uint64_t gameActionsVersion() const { return gameBehavioursMade + IBehaviour::descriptorsVersion(); }
    /// What `exec` does outside a simulation with an action of the game that `gameAction` gave, and is not a client's.
    Result execGameAction(const Ref<ITarget>& game, Action& action, ExecutionContext& context);
    /// The same with the action's direct form for a record in place of its handler, and no announcement: for an action
    /// that is known to go unheard.
    Result execDirect(const Ref<ITarget>& game, const DirectAction& direct, Action& action, ExecutionContext& context);

    // The same in a context of their own.
    Result exec(const Ref<ITarget>& target, const ActionKey& key);
    Result action(const Ref<ITarget>& target, std::string_view name);

    /// A script of the content tables, parsed only the first time. Take it over with `Sequence::addExpressions`.
    const Sequence& contentScript(const Value& records);
    /// The same for a row of the table "macros". An unknown id is a content error and gives none.
    Ref<const Sequence> macroScript(const Value& id);

private:
    struct ParsedScript {
        Value records;
        Ref<Sequence> sequence;
    };

    /// The action of the game's behaviours that was found last, while no behaviour changed its descriptor.
    struct KeptAction {
        std::optional<ActionKey> key;
        Ref<Action> action;
        std::uint64_t version = 0;
    };

    void initGameBehaviours();
    /// Runs `run` unless actions went too deep, one inside the other.
    template <class Run>
    Result guarded(Run run);
    Ref<Action> getAction(const Ref<ITarget>& target, const ActionKey& key) const;
    Result execTarget(const Ref<ITarget>& target, const ActionKey& key, ExecutionContext& context);
    Result execClient(Action& action, ExecutionContext& context);

    std::vector<Ref<BehaviourDescriptor>> _behaviourDescriptors;
    std::vector<Ref<ControllerDescriptor>> _controllerDescriptors;
    std::vector<Ref<IBehaviour>> _gameBehaviours;
    mutable KeptAction _keptGameAction;
    std::unordered_map<const void*, ParsedScript> _contentScripts;
    /// How many actions are under way, one inside the other.
    int _depth = 0;
    /// Set when they went too deep: every action fails until the outermost has returned.
    bool _unwinding = false;

    /// Counts up only, and is no state of the game.
    static inline std::uint64_t gameBehavioursMade = 0;
};

} // namespace zanderly::script
