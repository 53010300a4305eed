/*
 * Looks up the action for a target and a key and runs it, either on the target's behaviours or, in
 * a simulation, on a dummy in its place. The exec calls with a context, execGameAction and
 * execDirect all pass through guarded, which shares one depth count between them. init has to come
 * first, since it fills the descriptor lists from which the game's behaviours are made. Parsed
 * content scripts and the last game action found are kept until init or, for the action, a change
 * of version.
 */
#include "script/BehaviourManager.h"

#include "base/ScopeGuard.h"
#include "link/Content.h"
#include "script/Kind.h"
#include "script/ScriptError.h"
#include "script/behaviours/DirectAction.h"
#include "script/properties/PlayerProperties.h"
#include "script/schedules/MacroManager.h"
#include "script/schedules/Schedule.h"
#include "script/simulation/DummyContext.h"
#include "script/targets/TargetGame.h"
#include "script/targets/TargetStack.h"
#include "shell/G.h"
#include "shell/T.h"
#include "shell/logging/Logger.h"
#include "world/objects/WorldObject.h"

namespace zanderly::script {

namespace {

/// In the order in which they are asked for an action.
constexpr std::string_view kGameBehaviours[] = {"properties", "dialog", "spawn", "statistics", "game"};

/// How deep actions may set off further actions, through handlers, listeners and their filters.
constexpr int kMaxDepth = 64;

template <class Descriptor>
Ref<Descriptor> findKind(const std::vector<Ref<Descriptor>>& descriptors, std::string_view kind) {
    for (const Ref<Descriptor>& descriptor : descriptors) {
        if (descriptor->getType() == kind)
            return descriptor;
    }
    return nullptr;
}

// A kind of the same name is taken out before the new one goes to the end of the list, so a name
// occurs once and the latest wins.
template <class Descriptor>
void addKind(std::vector<Ref<Descriptor>>& descriptors, Descriptor& added) {
    std::erase(descriptors, findKind(descriptors, added.getType()));
    descriptors.push_back(added);
}

Ref<Action> firstAction(const std::vector<Ref<IBehaviour>>& behaviours, const ActionKey& key) {
    for (const Ref<IBehaviour>& behaviour : behaviours) {
        if (Ref<Action> action = behaviour->getAction(key))
            return action;
    }
    return nullptr;
}

/// A question changes nothing, so a simulation may ask the real target. Only its properties are the dummy's own.
bool isForRealTarget(const ActionKey& key) {
    return (key.type() == ActionType::Obtain || key.type() == ActionType::Satisfies) && key.name() != "property";
}

} // namespace

void BehaviourManager::init() {
    _behaviourDescriptors.clear();
    _controllerDescriptors.clear();
    _contentScripts.clear();
    for (const KindRegistry::Entry& entry : KindRegistry::entries())
        add(*entry.makeDescriptor());
    initGameBehaviours();
}

void BehaviourManager::initGameBehaviours() {
    const auto game = make<TargetGame>();
    // The kept action belongs to the old behaviours and goes with them. The raised count tells
    // callers that hold an action of their own to ask again.
    _gameBehaviours.clear();
    _keptGameAction = {};
    ++gameBehavioursMade;
    for (const std::string_view kind : kGameBehaviours) {
        if (const auto descriptor = behaviour(kind))
            _gameBehaviours.push_back(descriptor->create(*game));
    }
    // The front is the player's properties only because "properties" stands first in
    // kGameBehaviours and its kind is registered. This is set before any init below runs, so each
    // of them can already use G::property.
    G::property = _gameBehaviours.front().as<PlayerProperties>();
    for (const Ref<IBehaviour>& made : _gameBehaviours)
        made->init();
}

// Controllers have a list of their own, so a controller and a plain behaviour of the same name do
// not replace each other.
void BehaviourManager::add(BehaviourDescriptor& descriptor) {
    if (auto* controllerKind = dynamic_cast<ControllerDescriptor*>(&descriptor))
        addKind(_controllerDescriptors, *controllerKind);
    else
        addKind(_behaviourDescriptors, descriptor);
}

Ref<BehaviourDescriptor> BehaviourManager::behaviour(std::string_view kind) const {
    return findKind(_behaviourDescriptors, kind);
}

Ref<ControllerDescriptor> BehaviourManager::controller(std::string_view kind) const {
    return findKind(_controllerDescriptors, kind);
}

std::vector<Ref<ActionDescriptor>> BehaviourManager::getActionDescriptors(const ActionKey& key) const {
    std::vector<Ref<ActionDescriptor>> actions;
    const auto appendActions = [&](const auto& descriptors) {
        for (const auto& descriptor : descriptors) {
            if (auto found = descriptor->getActionDescriptor(key))
                actions.push_back(std::move(found));
        }
    };
    appendActions(_behaviourDescriptors);
    appendActions(_controllerDescriptors);
    return actions;
}

template <class Run>
Result BehaviourManager::guarded(Run run) {
    // With 64 actions under way the next one is refused. The exchange sets the flag before the
    // report is made and lets only the first refusal report, however many follow while the actions
    // return.
    if (_depth == kMaxDepth && !std::exchange(_unwinding, true))
        reportScriptError("Actions set each other off without end");
    if (_unwinding)
        return Result::Failed;
    ++_depth;
    // Leaves the depth right on every way out of run. Only the outermost action, bringing it back
    // to 0, lets actions run again.
    const ScopeGuard leave([this] {
        if (--_depth == 0)
            _unwinding = false;
    });
    return run();
}

Result BehaviourManager::exec(const Ref<ITarget>& target, const ActionKey& key, ExecutionContext& context) {
    return guarded([&] {
        if (!context.isSimulation())
            return execTarget(target, key, context);

        // The cast relies on a context that calls itself a simulation being a DummyContext. A
        // target for which it has no dummy is run directly.
        auto& simulation = static_cast<DummyContext&>(context);
        const Ref<IDummy> dummy = simulation.getDummyFor(target);
        if (!dummy)
            return execTarget(target, key, context);
        const Ref<ITarget> real = isForRealTarget(key) ? dummy->mock() : nullptr;
        return real ? execTarget(real, key, context) : simulation.execDummy(*dummy, key);
    });
}

Result BehaviourManager::execGameAction(const Ref<ITarget>& game, Action& action, ExecutionContext& context) {
    return guarded([&] {
        context.setCurrentTarget(game);
        return action.exec(context);
    });
}

Result BehaviourManager::execDirect(const Ref<ITarget>& game, const DirectAction& direct, Action& action,
                                    ExecutionContext& context) {
    return guarded([&] {
        context.setCurrentTarget(game);
        return direct.run(action, context);
    });
}

Result BehaviourManager::action(const Ref<ITarget>& target, std::string_view name, ExecutionContext& context) {
    return exec(target, {ActionType::Action, name}, context);
}

Result BehaviourManager::satisfies(const Ref<ITarget>& target, std::string_view name, ExecutionContext& context) {
    return exec(target, {ActionType::Satisfies, name}, context);
}

// The lookup comes first so that no context is made in vain. A missing "satisfies" therefore fails
// here, where the form with a context pushes false and answers Ok.
Result BehaviourManager::exec(const Ref<ITarget>& target, const ActionKey& key) {
    return getAction(target, key) ? exec(target, key, *make<ExecutionContext>()) : Result::Failed;
}

Result BehaviourManager::action(const Ref<ITarget>& target, std::string_view name) {
    return exec(target, {ActionType::Action, name});
}

// The reference returned lasts until the next init, which clears the map.
const Sequence& BehaviourManager::contentScript(const Value& records) {
    // References into an unordered_map outlast a rehash, so this one holds even if parsing adds
    // further scripts. The records are stored beside the sequence because the key is no more than
    // their identity.
    ParsedScript& script = _contentScripts[records.identity()];
    if (!script.sequence)
        script = {records, make<Sequence>()->parseExpressions(records)};
    return *script.sequence;
}

Ref<const Sequence> BehaviourManager::macroScript(const Value& id) {
    const Value row = G::cnt->getData(T::MACROS, id);
    if (!row.isNullish())
        return contentScript(row["actions"]);
    reportScriptError(text::format("Unknown macro: {}", id));
    return nullptr;
}

// The kind of target decides where to look: the game's behaviours, those of a world object, or the
// target itself if it is a behaviour. A world object without the action gives none and the search
// ends there.
Ref<Action> BehaviourManager::getAction(const Ref<ITarget>& target, const ActionKey& key) const {
    if (target && target->type() == TargetGame::TYPE)
        return gameAction(key);
    if (const auto object = target ? target->worldObject() : nullptr)
        return firstAction(object->behaviours, key);
    if (const auto ownBehaviour = target.as<BaseTargetBehaviour>())
        return ownBehaviour->getAction(key);
    shell::Logger::debug("No behaviours for target!");
    return nullptr;
}

Ref<Action> BehaviourManager::gameAction(const ActionKey& key) const {
    // Scripts mostly ask the game for the same action again and again.
    KeptAction& kept = _keptGameAction;
    if (kept.key == key && kept.version == gameActionsVersion())
        return kept.action;
    Ref<Action> found = firstAction(_gameBehaviours, key);
    // Only a hit is kept. A miss is searched for again next time and leaves the earlier action in
    // place.
    if (found)
        kept = {key, found, gameActionsVersion()};
    return found;
}

Result BehaviourManager::execTarget(const Ref<ITarget>& target, const ActionKey& key, ExecutionContext& context) {
    const Ref<Action> found = getAction(target, key);
    if (!found) {
        if (key.type() != ActionType::Satisfies)
            return Result::Failed;
        // A script that asks reads its answer from the stack, so a question that no behaviour
        // knows must still leave one there.
        context.getDataStack().push("satisfies", false);
        return Result::Ok;
    }
    // Set only once an action is found, so a miss leaves the context's current target as it was.
    context.setCurrentTarget(target);
    return key.type() == ActionType::Client ? execClient(*found, context) : found->exec(context);
}

// Whatever a client action answers short of a failure becomes Paused, so the script stops there.
// The schedule is paused after the action has run, and a failed action does not pause it.
Result BehaviourManager::execClient(Action& action, ExecutionContext& context) {
    if (action.exec(context) == Result::Failed)
        return Result::Failed;
    if (const auto schedule = Schedule::of(context))
        G::macros->pause(*schedule);
    return Result::Paused;
}

} // namespace zanderly::script
